#include <gtest/gtest.h>

#include "foundation/base/Chaine.h"
#include "foundation/system/OutilsAdresseMail.h"
#include "foundation/system/UtilitaireVerificationChaine.h"

using namespace cy;

TEST(OutilsAdresseMail, ListesDAdresses) {
  struct {
    const char16_t* Texte;
    bool Attendu;
  } Table[] = {
      {u"", true},
      {u"jean.dupont@exemple.fr", true},
      {u"j@a.b", true},
      {u"  jean@exemple.fr ; marie.curie@labo.exemple.org  ", true},
      {u"élève@école.fr", true},
      {u"jean@exemple", false},           // a single run after "@"
      {u"jean..dupont@exemple.fr", false},  // two dots in a row
      {u"jean@exemple..fr", false},
      {u"jean dupont@exemple.fr", false},   // space inside
      {u"@exemple.fr", false},              // nothing before "@"
      {u".jean@exemple.fr", false},
      {u"jean.@exemple.fr", false},
      {u"jean@exemple.fr.", false},
      {u"jean@@exemple.fr", false},
      {u"jean@exemple.fr;", false},          // the empty part after the final ";"
      {u"jean@exemple.fr;;marie@exemple.fr", false},
      {u"jean@exemple.fr;marie", false},
      {u";", false},
      {u"jean\t@exemple.fr", false},
  };
  for (const auto& C : Table) EXPECT_EQ(TOutilsAdresseMail::SontCorrectementFormees(C.Texte), C.Attendu) << UTF8Encode(C.Texte);
  // Long hostile input ends quickly, refused by the match limits or the pattern.
  String LLong(20000, u'a');
  LLong += u"@";
  EXPECT_FALSE(TOutilsAdresseMail::SontCorrectementFormees(LLong));
  // A lone surrogate is not an error, only an address that does not match.
  EXPECT_FALSE(TOutilsAdresseMail::SontCorrectementFormees(String(u"a@b.c") + Char(0xD800) + u"@"));
}

TEST(UtilitaireVerificationChaine, Urls) {
  struct {
    const char16_t* Texte;
    bool Attendu;
  } Table[] = {
      {u"", false},
      {u"www.exemple.fr", true},
      {u"WWW.Exemple.fr/page?x=1", true},
      {u"https://exemple.fr", true},
      {u"http://exemple.fr:8080/chemin/page.html?a=b#ancre", true},
      {u"HTTPS://user:motdepasse@exemple.fr/", true},
      {u"http://[::1]:443/", true},
      {u"http://192.168.1.10/", true},
      {u"exemple.fr", false},
      {u"exemple.fr:8080", false},
      {u"ftp://exemple.fr", false},
      {u"javascript:alert(1)", false},
      {u"https://", false},
      {u"https:exemple.fr", false},
      {u"http://exemple.fr:99999/", false},
      {u"http://exemple.fr:/", false},
      {u"http://exem ple.fr/", false},
      {u"http://exemple..fr/", false},
      {u"www.", false},
  };
  for (const auto& C : Table) EXPECT_EQ(TUtilitaireVerificationChaine::VerifierUrl(C.Texte), C.Attendu) << UTF8Encode(C.Texte);
}

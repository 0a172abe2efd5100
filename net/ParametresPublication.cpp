#include "net/ParametresPublication.h"

#include <algorithm>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Format.h"
#include "net/Type_UrlDecomposee.h"

namespace cy {

CY_DEFINIR_RECORD(TypeParametresPublication)

namespace detail_ParametresPublication {

Word PortDeTexte(const String& ATexte) {
  Integer R = 0;
  if (!TryStrToInt(ATexte, R) || R < 0 || R > 65535) return 0;
  return static_cast<Word>(R);
}

bool EstTousHotesTexte(const String& AHote) {
  return AHote.empty() || AHote == u"+" || AHote == u"*" || AHote == u"0.0.0.0" || AHote == u"::";
}

bool EstChiffre(char16_t C) { return C >= u'0' && C <= u'9'; }

inline char16_t MajAscii(char16_t C) { return (C >= u'a' && C <= u'z') ? static_cast<char16_t>(C - 32) : C; }

// A path and an upper-cased root agree on their first ANombre characters,
// ignoring the path's case.
bool DebutsEgauxMaj(std::u16string_view ARacineMaj, std::u16string_view AChemin, std::size_t ANombre) {
  for (std::size_t I = 0; I < ANombre; ++I)
    if (MajAscii(AChemin[I]) != ARacineMaj[I]) return false;
  return true;
}

// The root begins the path at a segment boundary, ignoring case; the path
// without the root's final slash matches too.
bool RacineCouvre(std::u16string_view ARacineMaj, std::u16string_view AChemin) {
  if (AChemin.size() >= ARacineMaj.size()) return DebutsEgauxMaj(ARacineMaj, AChemin, ARacineMaj.size());
  return AChemin.size() + 1 == ARacineMaj.size() && DebutsEgauxMaj(ARacineMaj, AChemin, AChemin.size());
}

}  // namespace detail_ParametresPublication

using namespace detail_ParametresPublication;

TypeParametresPublication::TypeParametresPublication(const TypeParametresPublicationV1& AV1)
    : AdresseIPEcoute(AV1.AdresseIPEcoute),
      PortTcpEcoute(PortDeTexte(AV1.PortTcpEcoute)),
      AdresseIPEcouteAdmin(AV1.AdresseIPEcouteAdmin),
      PortTcpAdmin(PortDeTexte(AV1.PortTcpAdmin)),
      Chiffre(AV1.Chiffre),
      Racine(AV1.Racine),
      AdressesIPLocale(AV1.AdressesIPLocale),
      NomMachineLocal(AV1.NomMachineLocal),
      AdressePublique(AV1.AdressePublique),
      PortTcpPublic(PortDeTexte(AV1.PortTcpPublic)),
      DateDerniereUtilisation(AV1.DateDerniereUtilisation) {}

String TypeParametresPublication::GetPrefixeUrl() const {
  String R = Chiffre ? u"https://" : u"http://";
  R += AdresseIPEcoute.empty() || AdresseIPEcoute == u"0.0.0.0" ? String(u"+") : AdresseIPEcoute;
  R += u":";
  R += UIntToStr(PortTcpEcoute);
  R += u"/";
  if (!Racine.empty()) R += Racine + u"/";
  return R;
}

String TypeParametresPublication::GetUrlLocale() const {
  if (NomMachineLocal.empty()) return String();
  TypeUrlDecomposee LUrl;
  LUrl.Https = Chiffre;
  LUrl.NomServeur = LowerCase(NomMachineLocal);
  LUrl.PortTcp = PortTcpEcoute == 0 ? Word(80) : PortTcpEcoute;
  if (!Racine.empty()) LUrl.ParamUrl = u"/" + Racine + u"/";
  return LUrl.GetUrlComplete();
}

String TypeParametresPublication::GetUrlPublique() const {
  return AdressePublique.empty() ? GetUrlLocale() : AdressePublique;
}

// ---- TypePrefixeUrl --------------------------------------------------------

Boolean TypePrefixeUrl::EssayerDecomposer(const String& APrefixe, TypePrefixeUrl& R) {
  String LReste;
  const String LMaj = LowerCase(APrefixe);
  if (LMaj.starts_with(u"http://")) {
    R.Https = false;
    LReste = APrefixe.substr(7);
  } else if (LMaj.starts_with(u"https://")) {
    R.Https = true;
    LReste = APrefixe.substr(8);
  } else {
    return false;
  }
  for (char16_t C : LReste)
    if (C < 0x21 || C == 0x7F || C == u'?' || C == u'#' || C == u'\\' || C == u'%') return false;
  // The host ends at the ":" of the port (after the "]" of an IPv6 address).
  std::size_t LFinHote;
  if (!LReste.empty() && LReste[0] == u'[') {
    const std::size_t LCrochet = LReste.find(u']');
    if (LCrochet == String::npos) return false;
    R.Hote = LReste.substr(1, LCrochet - 1);
    LFinHote = LCrochet + 1;
    if (LFinHote >= LReste.size() || LReste[LFinHote] != u':') return false;
  } else {
    LFinHote = LReste.find(u':');
    if (LFinHote == String::npos) return false;
    R.Hote = LReste.substr(0, LFinHote);
    if (R.Hote.find(u'/') != String::npos) return false;
  }
  const std::size_t LBarre = LReste.find(u'/', LFinHote);
  const String LPort = LReste.substr(LFinHote + 1, LBarre == String::npos ? String::npos : LBarre - LFinHote - 1);
  if (LPort.empty() || LPort.size() > 5 || !std::all_of(LPort.begin(), LPort.end(), EstChiffre)) return false;
  const Integer LValeurPort = StrToIntDef(LPort, 0);
  if (LValeurPort <= 0 || LValeurPort > 65535) return false;
  R.Port = static_cast<Word>(LValeurPort);
  R.Hote = EstTousHotesTexte(R.Hote) ? String(u"+") : LowerCase(R.Hote);
  R.Racine = LBarre == String::npos ? String(u"/") : LReste.substr(LBarre);
  if (R.Racine.back() != u'/') R.Racine += u'/';
  // Dot segments and empty segments would make two texts of one root.
  if (R.Racine.find(u"//") != String::npos || R.Racine.find(u"/./") != String::npos ||
      R.Racine.find(u"/../") != String::npos)
    return false;
  return true;
}

TypePrefixeUrl TypePrefixeUrl::Decomposer(const String& APrefixe) {
  TypePrefixeUrl R;
  if (!EssayerDecomposer(APrefixe, R)) throw EArgumentException(Format(LoadResString(SPrefixeUrlInvalide), APrefixe));
  return R;
}

// ---- TTablePrefixesUrl -----------------------------------------------------

void TTablePrefixesUrl::Ajouter(const String& APrefixe, UInt64 AContexte) {
  TypeEntree LEntree{TypePrefixeUrl::Decomposer(APrefixe), APrefixe, AContexte, String()};
  LEntree.RacineMaj = UpperCase(LEntree.Prefixe.Racine);
  for (const TypeEntree& E : FEntrees)
    if (E.Prefixe.Https == LEntree.Prefixe.Https && E.Prefixe.Port == LEntree.Prefixe.Port &&
        E.Prefixe.Hote == LEntree.Prefixe.Hote && SameText(E.Prefixe.Racine, LEntree.Prefixe.Racine))
      throw EListError(Format(LoadResString(SPrefixeUrlDejaEnregistre), APrefixe));
  FEntrees.push_back(std::move(LEntree));
}

Boolean TTablePrefixesUrl::Enlever(const String& APrefixe) {
  TypePrefixeUrl LPrefixe;
  if (!TypePrefixeUrl::EssayerDecomposer(APrefixe, LPrefixe)) return false;
  for (auto It = FEntrees.begin(); It != FEntrees.end(); ++It)
    if (It->Prefixe.Https == LPrefixe.Https && It->Prefixe.Port == LPrefixe.Port && It->Prefixe.Hote == LPrefixe.Hote &&
        SameText(It->Prefixe.Racine, LPrefixe.Racine)) {
      FEntrees.erase(It);
      return true;
    }
  return false;
}

const TTablePrefixesUrl::TypeEntree* TTablePrefixesUrl::Trouver(Boolean AHttps, const String& AAdresseLocale,
                                                                 Word APort, const String& ANomHote,
                                                                 const String& AChemin) const {
  // Compared in place, ignoring case: a lookup per request allocates nothing.
  const std::u16string_view LChemin = AChemin.empty() ? std::u16string_view(u"/") : std::u16string_view(AChemin);
  const TypeEntree* R = nullptr;
  for (const TypeEntree& E : FEntrees) {
    if (E.Prefixe.Https != AHttps || E.Prefixe.Port != APort) continue;
    const bool LTous = E.Prefixe.EstTousHotes();
    if (!LTous && !SameText(E.Prefixe.Hote, AAdresseLocale) &&
        (ANomHote.empty() || !SameText(E.Prefixe.Hote, ANomHote)))
      continue;
    if (!RacineCouvre(E.RacineMaj, LChemin)) continue;
    if (R == nullptr || E.Prefixe.Racine.size() > R->Prefixe.Racine.size() ||
        (E.Prefixe.Racine.size() == R->Prefixe.Racine.size() && R->Prefixe.EstTousHotes() && !LTous))
      R = &E;
  }
  return R;
}

}  // namespace cy

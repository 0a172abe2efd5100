#include "foundation/system/ChaineComposee.h"

#include "foundation/base/Exception.h"

namespace cy {

namespace {

CY_RESOURCESTRING(ChaineComposee, SErreurFormatChaineComposee, u"Erreur de format de chaine composée \"%s\"");

[[noreturn]] void ErreurFormatChaineComposee(const String& AFormat) { throw Exception(SErreurFormatChaineComposee, AFormat); }

// Cuts a pattern at its markers "$1", "$2"... (first occurrence of each,
// required in increasing order): the texts before, between and after them.
TArray<String> DecouperFormatChaineComposee(const String& AFormat, int ANombreMarqueurs) {
  TArray<String> R;
  std::size_t LDebut = 0;
  for (int I = 1; I <= ANombreMarqueurs; ++I) {
    const char16_t LMarqueur[] = {u'$', static_cast<char16_t>(u'0' + I), u'\0'};
    const std::size_t LPosition = AFormat.find(LMarqueur);
    if (LPosition == String::npos || LPosition < LDebut) ErreurFormatChaineComposee(AFormat);
    R.push_back(AFormat.substr(LDebut, LPosition - LDebut));
    LDebut = LPosition + 2;
  }
  R.push_back(AFormat.substr(LDebut));
  return R;
}

}  // namespace

TypeChaineComposee::TypeChaineComposee(const String& AFormatUneChaine, const String& AFormatDeuxChaines,
                                       const String& AFormatTroisChaines) {
  const TArray<String> LUne = DecouperFormatChaineComposee(AFormatUneChaine, 1);
  FPrefixeUnFragment = LUne[0];
  FSuffixeUnFragment = LUne[1];
  const TArray<String> LDeux = DecouperFormatChaineComposee(AFormatDeuxChaines, 2);
  FPrefixeDeuxFragments = LDeux[0];
  FSeparateurDeuxFragments = LDeux[1];
  FSuffixeDeuxFragments = LDeux[2];
  const TArray<String> LTrois = DecouperFormatChaineComposee(AFormatTroisChaines, 3);
  FPrefixeNFragments = LTrois[0];
  FSeparateurRepeteNFragments = LTrois[1];
  FSeparateurFinalNFragments = LTrois[2];
  FSuffixeNFragments = LTrois[3];
}

TypeChaineComposee::TypeChaineComposee(const TResourceString& AFormatUneChaine,
                                       const TResourceString& AFormatDeuxChaines,
                                       const TResourceString& AFormatTroisChaines)
    : TypeChaineComposee(LoadResString(AFormatUneChaine), LoadResString(AFormatDeuxChaines),
                         LoadResString(AFormatTroisChaines)) {}

void TypeChaineComposee::AjouterFragment(const String& AFragment) {
  ++FNombreDeFragments;
  switch (FNombreDeFragments) {
    case 1:
      FChaine1 = AFragment;
      break;
    case 2:
      FChaine2 = AFragment;
      break;
    case 3:
      FChaine3 = AFragment;
      break;
    default:
      FChaine1 += FSeparateurRepeteNFragments;
      FChaine1 += FChaine2;
      FChaine2 = std::move(FChaine3);
      FChaine3 = AFragment;
      break;
  }
}

String TypeChaineComposee::EnChaine() const {
  switch (FNombreDeFragments) {
    case 0:
      return String();
    case 1:
      return FPrefixeUnFragment + FChaine1 + FSuffixeUnFragment;
    case 2:
      return FPrefixeDeuxFragments + FChaine1 + FSeparateurDeuxFragments + FChaine2 + FSuffixeDeuxFragments;
    default:
      return FPrefixeNFragments + FChaine1 + FSeparateurRepeteNFragments + FChaine2 + FSeparateurFinalNFragments +
             FChaine3 + FSuffixeNFragments;
  }
}

void TypeChaineComposee::DeclencherExceptionSiNecessaire() const {
  if (FNombreDeFragments > 0) throw Exception(EnChaine());
}

}  // namespace cy

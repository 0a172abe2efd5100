#include "foundation/security/ChaineChiffree.h"

#include "foundation/base/Chaine.h"
#include "foundation/security/ComparaisonTextes.h"
#include "foundation/security/Offuscation.h"

namespace cy {

namespace {

constexpr std::size_t cTaillePrefixe = 4;

}  // namespace

namespace detail_chainechiffree {

IPtr<IChiffreur> Verifier(IPtr<IChiffreur> AChiffreur) {
  if (!AChiffreur) throw Exception(SChiffreurNonAssigne);
  return AChiffreur;
}

TBytes ChiffrerTexte(const String& ATexte, IChiffreur& AChiffreur) {
  String LTexte = Trim(ATexte);
  if (LTexte.empty()) return {};
  std::string LUtf8 = UTF8Encode(LTexte);
  EffacerTexte(LTexte);
  TBytes LClair(cTaillePrefixe + LUtf8.size());
  const Cardinal LPrefixe = AleatoireOrdinaire32();
  for (std::size_t I = 0; I < cTaillePrefixe; ++I) LClair[I] = static_cast<Byte>(LPrefixe >> (8 * I));
  std::copy(LUtf8.begin(), LUtf8.end(), LClair.begin() + cTaillePrefixe);
  Effacer(LUtf8.data(), LUtf8.size());
  TBytes R;
  try {
    R = AChiffreur.Chiffrer(LClair);
  } catch (...) {
    Effacer(LClair);
    throw;
  }
  Effacer(LClair);
  return R;
}

String DechiffrerTexte(const TBytes& AValeur, IChiffreur& AChiffreur) {
  if (AValeur.empty()) return {};
  TBytes LClair = AChiffreur.Dechiffrer(AValeur);
  if (LClair.size() < cTaillePrefixe) {
    Effacer(LClair);
    throw CreerExceptionEchecChiffrement();
  }
  String R = UTF8ToString(LClair.data() + cTaillePrefixe, LClair.size() - cTaillePrefixe);
  Effacer(LClair);
  return R;
}

TBytes RechiffrerTexte(const TBytes& AValeur, IChiffreur& AAncien, IChiffreur& ANouveau) {
  String LClair = DechiffrerTexte(AValeur, AAncien);
  TBytes R;
  try {
    R = ChiffrerTexte(LClair, ANouveau);
  } catch (...) {
    EffacerTexte(LClair);
    throw;
  }
  EffacerTexte(LClair);
  return R;
}

Integer ComparerValeurs(const TBytes& AGauche, const TBytes& ADroite, IChiffreur& AChiffreur, bool ASansCasse) {
  if (&AGauche == &ADroite || AGauche == ADroite) return 0;
  String LGauche = DechiffrerTexte(AGauche, AChiffreur);
  String LDroite;
  try {
    LDroite = DechiffrerTexte(ADroite, AChiffreur);
  } catch (...) {
    EffacerTexte(LGauche);
    throw;
  }
  const Integer R = ComparerTextesLocale(LGauche, LDroite,
                                         ASansCasse ? TypeModeComparaison{ocIgnorerCasse} : TypeModeComparaison{});
  EffacerTexte(LGauche);
  EffacerTexte(LDroite);
  return R;
}

}  // namespace detail_chainechiffree

using namespace detail_chainechiffree;

// ---------------------------------------------------------------- TypeChaineChiffree

TypeChaineChiffree TypeChaineChiffree::DepuisClairAvecChiffreur(const String& ATexte, IChiffreur& AChiffreur) {
  return CreateValChiffree(ChiffrerTexte(ATexte, AChiffreur));
}

String TypeChaineChiffree::EnClairAvecChiffreur(const TypeChaineChiffree& AValeur, IChiffreur& AChiffreur) {
  return DechiffrerTexte(AValeur.FValeurChiffree, AChiffreur);
}

Integer TypeChaineChiffree::Comparer(const TypeChaineChiffree& AGauche, const TypeChaineChiffree& ADroite,
                                     IChiffreur& AChiffreur) {
  return ComparerValeurs(AGauche.FValeurChiffree, ADroite.FValeurChiffree, AChiffreur, false);
}

Integer TypeChaineChiffree::ComparerSansCasse(const TypeChaineChiffree& AGauche, const TypeChaineChiffree& ADroite,
                                              IChiffreur& AChiffreur) {
  return ComparerValeurs(AGauche.FValeurChiffree, ADroite.FValeurChiffree, AChiffreur, true);
}

TypeChaineChiffree TypeChaineChiffree::DepuisClair(const String& ATexte, IFournisseurChiffreurs& AFournisseur,
                                                   bool APrecedent) {
  return DepuisClairAvecChiffreur(ATexte, *Verifier(AFournisseur.GetChiffreurNormal(APrecedent)));
}

String TypeChaineChiffree::EnClair(const TypeChaineChiffree& AValeur, IFournisseurChiffreurs& AFournisseur,
                                   bool APrecedent) {
  if (AValeur.IsEmpty()) return {};
  return EnClairAvecChiffreur(AValeur, *Verifier(AFournisseur.GetChiffreurNormal(APrecedent)));
}

bool TypeChaineChiffree::Egal(const TypeChaineChiffree& AGauche, const TypeChaineChiffree& ADroite,
                              IFournisseurChiffreurs& AFournisseur) {
  return Comparer(AGauche, ADroite, *Verifier(AFournisseur.GetChiffreurNormal(false))) == 0;
}

bool TypeChaineChiffree::EgalSansCasse(const TypeChaineChiffree& AGauche, const TypeChaineChiffree& ADroite,
                                       IFournisseurChiffreurs& AFournisseur) {
  return ComparerSansCasse(AGauche, ADroite, *Verifier(AFournisseur.GetChiffreurNormal(false))) == 0;
}

bool TypeChaineChiffree::EgalTexteSansCasse(const TypeChaineChiffree& AValeur, const String& ATexte,
                                            IFournisseurChiffreurs& AFournisseur) {
  String LClair = EnClair(AValeur, AFournisseur);
  const bool R = ComparerTextesLocale(LClair, Trim(ATexte), {ocIgnorerCasse}) == 0;
  EffacerTexte(LClair);
  return R;
}

// ---------------------------------------------------------------- TypeChaineChiffreeSensible

TypeChaineChiffreeSensible TypeChaineChiffreeSensible::DepuisClair(const String& ATexte,
                                                                   IFournisseurChiffreurs& AFournisseur,
                                                                   bool APrecedent) {
  return CreateValChiffree(ChiffrerTexte(ATexte, *Verifier(AFournisseur.GetChiffreurSensible(APrecedent))));
}

String TypeChaineChiffreeSensible::EnClair(const TypeChaineChiffreeSensible& AValeur,
                                           IFournisseurChiffreurs& AFournisseur, bool APrecedent) {
  if (AValeur.IsEmpty()) return {};
  return DechiffrerTexte(AValeur.FValeurChiffree, *Verifier(AFournisseur.GetChiffreurSensible(APrecedent)));
}

Integer TypeChaineChiffreeSensible::Comparer(const TypeChaineChiffreeSensible& AGauche,
                                             const TypeChaineChiffreeSensible& ADroite,
                                             IFournisseurChiffreurs& AFournisseur) {
  return ComparerValeurs(AGauche.FValeurChiffree, ADroite.FValeurChiffree,
                         *Verifier(AFournisseur.GetChiffreurSensible(false)), true);
}

bool TypeChaineChiffreeSensible::ComparerPourTri(const TypeChaineChiffreeSensible& AGauche,
                                                 const TypeChaineChiffreeSensible& ADroite,
                                                 IFournisseurChiffreurs& AFournisseur, Integer& AResultat) {
  AResultat = Comparer(AGauche, ADroite, AFournisseur);
  return AResultat != 0;
}

// ---------------------------------------------------------------- TypeTelephoneChiffre

// The texts go through the clear telephone's normalisation both ways.

TypeTelephoneChiffre TypeTelephoneChiffre::CreateDepuisTypeTelephone(const TypeTelephone& ATelephone,
                                                                     IFournisseurChiffreurs& AFournisseur) {
  TypeTelephoneChiffre R;
  R.SetIndicatif(ATelephone.GetIndicatif(), AFournisseur);
  R.SetNumero(ATelephone.GetNumero(), AFournisseur);
  return R;
}

TypeTelephone TypeTelephoneChiffre::EnTypeTelephone(IFournisseurChiffreurs& AFournisseur) const {
  return TypeTelephone::Create(GetIndicatif(AFournisseur), GetNumero(AFournisseur));
}

String TypeTelephoneChiffre::IndicatifFormate(IFournisseurChiffreurs& AFournisseur) const {
  return EnTypeTelephone(AFournisseur).IndicatifFormate();
}

String TypeTelephoneChiffre::NumeroFormate(IFournisseurChiffreurs& AFournisseur) const {
  return EnTypeTelephone(AFournisseur).NumeroFormate();
}

void TypeTelephoneChiffre::SetIndicatif(const String& ATexte, IFournisseurChiffreurs& AFournisseur) {
  TypeTelephone T;
  T.SetIndicatif(ATexte);
  FIndicatif = TypeChaineChiffreeSensible::DepuisClair(T.GetIndicatif(), AFournisseur);
}

String TypeTelephoneChiffre::GetIndicatif(IFournisseurChiffreurs& AFournisseur) const {
  TypeTelephone T;
  T.SetIndicatif(TypeChaineChiffreeSensible::EnClair(FIndicatif, AFournisseur));
  return T.GetIndicatif();
}

void TypeTelephoneChiffre::SetNumero(const String& ATexte, IFournisseurChiffreurs& AFournisseur) {
  TypeTelephone T;
  T.SetNumero(ATexte);
  FNumero = TypeChaineChiffreeSensible::DepuisClair(T.GetNumero(), AFournisseur);
}

String TypeTelephoneChiffre::GetNumero(IFournisseurChiffreurs& AFournisseur) const {
  TypeTelephone T;
  T.SetNumero(TypeChaineChiffreeSensible::EnClair(FNumero, AFournisseur));
  return T.GetNumero();
}

// ---------------------------------------------------------------- Type descriptors

// The enciphered bytes live in the shared base; the records hold nothing else.
#define CY_CHAMPS_TypeChaineChiffree(C) C(TBytes, FValeurChiffree)
#define CY_CHAMPS_TypeChaineChiffreeSensible(C) C(TBytes, FValeurChiffree)
#define CY_CHAMPS_TypeTelephoneChiffre(C) C(TypeChaineChiffreeSensible, FIndicatif) C(TypeChaineChiffreeSensible, FNumero)
CY_DEFINIR_RECORD(TypeChaineChiffree)
CY_DEFINIR_RECORD(TypeChaineChiffreeSensible)
CY_DEFINIR_RECORD(TypeTelephoneChiffre)

namespace detail_chainechiffree {
// A row's trace or field description never shows an enciphered value, even
// enciphered: an address or a recovery key reads as the mask.
const bool sTextesMasques = (DeclarerTexteMasque(TypeInfo<TypeChaineChiffree>()),
                             DeclarerTexteMasque(TypeInfo<TypeChaineChiffreeSensible>()), true);
}  // namespace detail_chainechiffree

// ---------------------------------------------------------------- TComparateurChaineChiffree_

Integer TComparateurChaineChiffree_::Comparer(const void* A, const void* B) {
  const IPtr<IChiffreur> LChiffreur = Verifier(GetChiffreur());
  return TypeChaineChiffree::ComparerSansCasse(*static_cast<const TypeChaineChiffree*>(A),
                                               *static_cast<const TypeChaineChiffree*>(B), *LChiffreur);
}

// ---------------------------------------------------------------- TFournisseurChiffreurNormale

IPtr<IChiffreur> TFournisseurChiffreurNormale::GetChiffreurNormal(bool) { return Verifier(FChiffreur); }

IPtr<IChiffreur> TFournisseurChiffreurNormale::GetChiffreurSensible(bool) { throw Exception(SAppelHorsDePropos); }

}  // namespace cy

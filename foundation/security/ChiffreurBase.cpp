#include "foundation/security/ChiffreurBase.h"

#include "foundation/base/OptionsLibrairies.h"
#include "foundation/security/Offuscation.h"

namespace cy {

using detail_chainechiffree::DechiffrerTexte;
using detail_chainechiffree::RechiffrerTexte;
using detail_chainechiffree::Verifier;

IPtr<IChiffreur> TChiffreurBase::GetChiffreurNormal(bool APrecedent) {
  return Verifier(GetChiffreur(APrecedent ? cUsageChiffreurLecture : cUsageChiffreurEcriture, SD_Normale));
}

IPtr<IChiffreur> TChiffreurBase::GetChiffreurSensible(bool APrecedent) {
  return Verifier(GetChiffreur(APrecedent ? cUsageChiffreurLecture : cUsageChiffreurEcriture, SD_Sensible));
}

bool TChiffreurBase::NecessiteRechiffrement() { return FGestionSecret && FGestionSecret->NecessiteRechiffrement(); }

IPtr<IChiffreur> TChiffreurBase::GetChiffreur(Integer AUsage, TypeSensibiliteDonnees ASensibilite) {
  if (!FGestionSecret) return nullptr;
  switch (AUsage) {
    case cUsageChiffreurLecture: return FGestionSecret->GetChiffreurLecture(ASensibilite);
    case cUsageChiffreurEcriture: return FGestionSecret->GetChiffreurEcriture(ASensibilite);
    default: return nullptr;
  }
}

void TChiffreurBase::OublierAnciensChiffreurs() {
  if (FGestionSecret) FGestionSecret->OublierAnciensChiffreurs();
}

TBytes TChiffreurBase::Dechiffrer(const TBytes& AOctets, Integer AUsage, TypeSensibiliteDonnees ASensibilite) {
  IPtr<IChiffreur> L;
  if (AUsage == cUsageChiffreurLecture) {
    L = GetChiffreur(cUsageChiffreurLecture, ASensibilite);
    if (!L) L = GetChiffreur(cUsageChiffreurEcriture, ASensibilite);
  } else if (AUsage == cUsageChiffreurEcriture) {
    L = GetChiffreur(cUsageChiffreurEcriture, ASensibilite);
  }
  return Verifier(L)->Dechiffrer(AOctets);
}

TBytes TChiffreurBase::Chiffrer(const TBytes& AOctets, TypeSensibiliteDonnees ASensibilite) {
  return Verifier(GetChiffreur(cUsageChiffreurEcriture, ASensibilite))->Chiffrer(AOctets);
}

namespace detail_chiffreurbase {

// The cipher stored values were written with: the reading cipher, or the
// writing one when the secret has none (a secret that was never renewed).
IPtr<IChiffreur> ChiffreurDesValeursStockees(IChiffreurBase& AChiffreurBase, TypeSensibiliteDonnees ASensibilite) {
  IPtr<IChiffreur> L = AChiffreurBase.GetChiffreur(cUsageChiffreurLecture, ASensibilite);
  return Verifier(L ? L : AChiffreurBase.GetChiffreur(cUsageChiffreurEcriture, ASensibilite));
}

// With the library option set, a value that does not decipher with the
// current cipher raises now rather than when it is shown.
void VerifierALaLecture(const TBytes& AValeur, IChiffreurBase& AChiffreurBase, TypeSensibiliteDonnees ASensibilite) {
  if (!OptionsLibrairies().netbase.VerifierDechiffrementALaLecture) return;
  String L = DechiffrerTexte(AValeur, *Verifier(AChiffreurBase.GetChiffreur(cUsageChiffreurEcriture, ASensibilite)));
  EffacerTexte(L);
}

}  // namespace detail_chiffreurbase

using namespace detail_chiffreurbase;

TypeNetChaineChiffree TypeNetChaineChiffree::DepuisChaineChiffree(const TypeChaineChiffree& AValeur) {
  return TypeNetChaineChiffree{AValeur.FValeurChiffree};
}

TypeChaineChiffree TypeNetChaineChiffree::EnChaineChiffree(IChiffreurBase& AChiffreurBase) const {
  TypeChaineChiffree R;
  if (AChiffreurBase.NecessiteRechiffrement() && !FValeurChiffree.empty()) {
    const IPtr<IChiffreur> LLecture = Verifier(AChiffreurBase.GetChiffreur(cUsageChiffreurLecture, SD_Normale));
    const IPtr<IChiffreur> LEcriture = Verifier(AChiffreurBase.GetChiffreur(cUsageChiffreurEcriture, SD_Normale));
    R.FValeurChiffree = RechiffrerTexte(FValeurChiffree, *LLecture, *LEcriture);
  } else {
    R.FValeurChiffree = FValeurChiffree;
  }
  VerifierALaLecture(R.FValeurChiffree, AChiffreurBase, SD_Normale);
  return R;
}

String TypeNetChaineChiffree::EnChaineEnClair(IChiffreurBase& AChiffreurBase) const {
  const TypeChaineChiffree L = EnChaineChiffree(AChiffreurBase);
  if (L.IsEmpty()) return {};
  return DechiffrerTexte(L.FValeurChiffree, *Verifier(AChiffreurBase.GetChiffreur(cUsageChiffreurEcriture, SD_Normale)));
}

TypeNetChaineChiffreeSensible TypeNetChaineChiffreeSensible::DepuisChaineChiffree(
    const TypeChaineChiffreeSensible& AValeur) {
  return TypeNetChaineChiffreeSensible{AValeur.FValeurChiffree};
}

TypeChaineChiffreeSensible TypeNetChaineChiffreeSensible::EnChaineChiffreeSensible(
    IChiffreurBase& AChiffreurBase, TypeSensibiliteDonnees AEcriteComme) const {
  TypeChaineChiffreeSensible R;
  if ((AChiffreurBase.NecessiteRechiffrement() || AEcriteComme == SD_Normale) && !FValeurChiffree.empty()) {
    // Written as sensitive: the sensitive reading cipher (a renewal); written
    // as ordinary: the ordinary cipher the value was stored with.
    const IPtr<IChiffreur> LLecture = AEcriteComme == SD_Sensible
                                          ? Verifier(AChiffreurBase.GetChiffreur(cUsageChiffreurLecture, SD_Sensible))
                                          : ChiffreurDesValeursStockees(AChiffreurBase, SD_Normale);
    const IPtr<IChiffreur> LEcriture = Verifier(AChiffreurBase.GetChiffreur(cUsageChiffreurEcriture, SD_Sensible));
    R.FValeurChiffree = RechiffrerTexte(FValeurChiffree, *LLecture, *LEcriture);
  } else {
    R.FValeurChiffree = FValeurChiffree;
  }
  VerifierALaLecture(R.FValeurChiffree, AChiffreurBase, SD_Sensible);
  return R;
}

TypeNetTelephoneChiffreSensible TypeNetTelephoneChiffreSensible::DepuisTelephoneChiffre(
    const TypeTelephoneChiffre& AValeur) {
  return {TypeNetChaineChiffreeSensible::DepuisChaineChiffree(AValeur.FIndicatif),
          TypeNetChaineChiffreeSensible::DepuisChaineChiffree(AValeur.FNumero)};
}

TypeTelephoneChiffre TypeNetTelephoneChiffreSensible::EnTelephoneChiffre(IChiffreurBase& AChiffreurBase,
                                                                         TypeSensibiliteDonnees AEcriteComme) const {
  TypeTelephoneChiffre R;
  R.FIndicatif = Indicatif.EnChaineChiffreeSensible(AChiffreurBase, AEcriteComme);
  R.FNumero = Numero.EnChaineChiffreeSensible(AChiffreurBase, AEcriteComme);
  return R;
}

}  // namespace cy

#include "dataengine/ListePatcheursNetBase.h"

#include <algorithm>

#include "foundation/base/OptionsLibrairies.h"

namespace cy {

Integer ComparerVersionsCompletees(const TypeVersion& A, const TypeVersion& B) {
  const Integer N = std::max(A.Count(), B.Count());
  for (Integer I = 0; I < N; ++I) {
    const Cardinal X = A.GetNumeroOuZero(I), Y = B.GetNumeroOuZero(I);
    if (X != Y) return X < Y ? -1 : 1;
  }
  return 0;
}

TListePatcheursNetBase::TListePatcheursNetBase(TBaseXi* ABase, TypeVersion AVersionBase, Byte AProduit,
                                               Byte AOption1, Byte AOption2)
    : FBaseACreation(ABase),
      FVersionBase(std::move(AVersionBase)),
      FProduit(AProduit),
      FOption1(AOption1),
      FOption2(AOption2) {}

void TListePatcheursNetBase::AfterConstruction() {
  inherited::AfterConstruction();
  SetBase(FBaseACreation);
  DeclarerPatcheurs();
}

void TListePatcheursNetBase::AjouterPatcheur(const TypeProduitsPatch& AProduits, const TypeVersion& AVersionMin,
                                             const TypeVersion& AVersionMax, TypeOptionsApplicationPatch AOptions,
                                             TypeProcedurePatch AFct) {
  FPatcheurs.push_back(TypePatcheur{AProduits, AVersionMin, AVersionMax, AOptions, std::move(AFct)});
}

void TListePatcheursNetBase::AjouterPatcheurSansVersion(const TypeProduitsPatch& AProduits,
                                                        TypeOptionsApplicationPatch AOptions,
                                                        TypeProcedurePatch AFct) {
  AjouterPatcheur(AProduits, TypeVersion(), TypeVersion(), AOptions, std::move(AFct));
}

void TListePatcheursNetBase::AjouterPatcheurAvantVersion(const TypeProduitsPatch& AProduits,
                                                         const TypeVersion& AVersionMax,
                                                         TypeOptionsApplicationPatch AOptions,
                                                         TypeProcedurePatch AFct) {
  AjouterPatcheur(AProduits, TypeVersion(), AVersionMax, AOptions, std::move(AFct));
}

void TListePatcheursNetBase::AjouterResultat(IResultat* AResultat) {
  if (!FResultat) FResultat = CreerErreur(ClassName());
  FResultat->AjouterResultat(AResultat);
}

bool TListePatcheursNetBase::Applicable(const TypePatcheur& P, bool ABaseConvertie) const {
  if (FProduit >= 32 || !P.Produits.Contains(static_cast<TypeProduitBrenva>(FProduit))) return false;
  if (P.Options.Contains(OAP_DebugSeulement) && !OptionsLibrairies().debug) return false;
  const bool LSansBornes = P.VersionMin.EstVide() && P.VersionMax.EstVide();
  const bool LConversion = P.Options.Contains(OAP_SurConversionBase);
  if (LSansBornes) return !LConversion || ABaseConvertie;
  // An empty upper version is no upper bound (it stands for "none").
  const bool LDansIntervalle = ComparerVersionsCompletees(FVersionBase, P.VersionMin) >= 0 &&
                               (P.VersionMax.EstVide() || ComparerVersionsCompletees(FVersionBase, P.VersionMax) < 0);
  return LConversion ? (LDansIntervalle || ABaseConvertie) : LDansIntervalle;
}

IPtr<IResultat> TListePatcheursNetBase::AppliquerPatchs(Boolean ABaseConvertie) {
  // A copy: a routine may declare further routines without disturbing the walk.
  const TArray<TypePatcheur> LPatcheurs = FPatcheurs;
  for (const TypePatcheur& P : LPatcheurs) {
    if (!Applicable(P, ABaseConvertie)) continue;
    FCompteur1 = 0;
    FCompteur2 = 0;
    if (P.FctPatch) P.FctPatch();
  }
  if (!FResultat) return nullptr;
  IPtr<IResultat> R = CreerErreur(String(CEnteteErreurs));
  R->AjouterResultat(FResultat.get());
  return R;
}

}  // namespace cy

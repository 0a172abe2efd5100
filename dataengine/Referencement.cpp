#include "dataengine/Referencement.h"

#include <algorithm>
#include <cstring>

#include "dataengine/XiClientServeur.h"
#include "foundation/base/Chaine.h"
#include "foundation/serialisation/InfosChamps.h"

namespace cy {

// ---- TReferencement -----------------------------------------------------------------------------

TReferencement::TReferencement(TXiClientServeur_* AOwner, const TInfoChamp* AChamp, Boolean ANullAutorise,
                               Boolean AParIdent)
    : FChamp(AChamp), FOwner(AOwner), FNullAutorise(ANullAutorise), FParIdent(AParIdent) {}

Cardinal TReferencement::ValeurChamp(const void* ALigne) const {
  Cardinal V;
  std::memcpy(&V, static_cast<const Byte*>(ALigne) + FChamp->Offset(), sizeof V);
  return V;
}

Boolean TReferencement::MemeValeur(const void* ALigne1, const void* ALigne2) const {
  return ValeurChamp(ALigne1) == ValeurChamp(ALigne2);
}

String TReferencement::ToString() const {
  String R = FOwner ? FOwner->ClassName() : String(u"NIL");
  R += u" : ";
  String LDrapeaux;
  if (FParIdent) LDrapeaux = u"par_ident";
  if (FNullAutorise) LDrapeaux += String(LDrapeaux.empty() ? u"" : u", ") + u"null_ok";
  if (!LDrapeaux.empty()) R += u"(" + LDrapeaux + u") ";
  R += FChamp->NomChamp() + u" -> " + TexteDestination();
  return R;
}

String TReferencement::ToStringAvecNumeros(const std::vector<Cardinal>& ANumeros) const {
  String R = ToString() + u"[";
  for (std::size_t I = 0; I < ANumeros.size(); ++I) {
    if (I) R += u", ";
    R += UIntToStr(ANumeros[I]);
  }
  return R + u"]";
}

// ---- TImplReferencement -------------------------------------------------------------------------

TImplReferencement::TImplReferencement(TXiClientServeur_* AOwner, const TInfoChamp* AChamp, Boolean ANullAutorise,
                                       Boolean AParIdent, const std::vector<String>& AChampsRecherche)
    : TReferencement(AOwner, AChamp, ANullAutorise, AParIdent),
      FIndexRecherche_(AOwner->GetIndexSurChamps(AChampsRecherche)),
      FNbChamps(static_cast<Integer>(AChampsRecherche.size())) {}

// ---- TReferencementSimple -----------------------------------------------------------------------

TReferencementSimple::TReferencementSimple(TXiClientServeur_* AOwner, const TInfoChamp* AChamp,
                                           TXiClientServeur_* ADestination, Boolean ANullAutorise, Boolean AParIdent)
    : TImplReferencement(AOwner, AChamp, ANullAutorise, AParIdent, {AChamp->NomChamp()}), FTableDest(ADestination) {}

Boolean TReferencementSimple::EstValide(const void* ALigne, Boolean AVecInterdites) {
  FErreurGenre = false;
  if (!FTableDest) return true;
  Cardinal V = ValeurChamp(ALigne);
  if (V == 0) return FNullAutorise;
  if (FParIdent) {
    V = FTableDest->IdentEnNumero(V);
    if (V == 0) return false;
  } else if (!FTableDest->ExisteArticle(V)) {
    return false;
  }
  if (AVecInterdites && std::find(FValsInterdites.begin(), FValsInterdites.end(), V) != FValsInterdites.end())
    return false;
  return true;
}

Cardinal TReferencementSimple::NumeroReference(const void* ALigne) const {
  const Cardinal V = ValeurChamp(ALigne);
  if (!FParIdent || V == 0 || !FTableDest) return V;
  return FTableDest->IdentEnNumero(V);
}

Boolean TReferencementSimple::EstAutoReference() const { return FTableDest == FOwner; }

void TReferencementSimple::Enregistrer() {
  if (FTableDest) FTableDest->AjouterReferencementEntrant(this);
}

std::vector<TXiClientServeur_*> TReferencementSimple::TablesDestination() const {
  return FTableDest ? std::vector<TXiClientServeur_*>{FTableDest} : std::vector<TXiClientServeur_*>{};
}

std::vector<Cardinal> TReferencementSimple::ListeNumerosReferencant(const TXiClientServeur_* ADestination,
                                                                    Cardinal ANumero,
                                                                    Boolean AIgnorerAutoReference) const {
  if (!FTableDest || FTableDest != ADestination) return {};
  Cardinal LValeur = ANumero;
  if (FParIdent && ANumero != 0) {
    LValeur = FTableDest->NumeroEnIdent(ANumero);
    // An article without Ident (or absent) is referenced by nobody: searching
    // 0 would answer the rows that reference nothing.
    if (LValeur == 0) return {};
  }
  void* LCle = FOwner->AllouerContenuTmp(true);
  std::vector<Cardinal> R;
  try {
    std::memcpy(static_cast<Byte*>(LCle) + FChamp->Offset(), &LValeur, sizeof LValeur);
    R = FIndexRecherche_->GetNumeros(LCle, FNbChamps);
  } catch (...) {
    FOwner->LibererContenuTmp(LCle);
    throw;
  }
  FOwner->LibererContenuTmp(LCle);
  if (AIgnorerAutoReference && ADestination == FOwner) R.erase(std::remove(R.begin(), R.end(), ANumero), R.end());
  return R;
}

void TReferencementSimple::OublierTable(const TXiClientServeur_* ATable) {
  if (FTableDest == ATable) FTableDest = nullptr;
}

String TReferencementSimple::TexteDestination() const { return FTableDest ? FTableDest->ClassName() : String(u"NIL"); }

}  // namespace cy

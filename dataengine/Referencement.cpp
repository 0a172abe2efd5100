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

void TReferencement::TransformerReference(void* ALigne, const TRappelTransformationReference& ARappel) {
  TXiClientServeur_* D = TableDestination(ALigne);
  if (!D) return;
  const Cardinal V = FParIdent ? NumeroReference(ALigne) : ValeurChamp(ALigne);
  const Cardinal LNouvelle = ARappel(TTransformationReference{FChamp->NomChamp(), D, V, FParIdent, FNullAutorise, this});
  std::memcpy(static_cast<Byte*>(ALigne) + FChamp->Offset(), &LNouvelle, sizeof LNouvelle);
}

Boolean TReferencement::ExisteReferencant(const TXiClientServeur_* ADestination, Cardinal ANumero,
                                          Boolean AIgnorerAutoReference) const {
  return !ListeNumerosReferencant(ADestination, ANumero, AIgnorerAutoReference).empty();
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

Boolean TReferencementSimple::ValeurRecherchee(Cardinal ANumero, Cardinal& AValeur) const {
  AValeur = ANumero;
  if (FParIdent && ANumero != 0) {
    AValeur = FTableDest->NumeroEnIdent(ANumero);
    // An article without Ident (or absent) is referenced by nobody: searching
    // 0 would answer the rows that reference nothing.
    if (AValeur == 0) return false;
  }
  return true;
}

// One count over the search index: the article itself is taken off when it
// references itself and self-references are ignored.
Boolean TReferencementSimple::ExisteReferencant(const TXiClientServeur_* ADestination, Cardinal ANumero,
                                                Boolean AIgnorerAutoReference) const {
  Cardinal LValeur;
  if (!FTableDest || FTableDest != ADestination || !ValeurRecherchee(ANumero, LValeur)) return false;
  Integer N;
  {
    TContenuTmpXi LCle(*FOwner);
    std::memcpy(static_cast<Byte*>(LCle.Ligne()) + FChamp->Offset(), &LValeur, sizeof LValeur);
    N = FIndexRecherche_->Compter(LCle.Ligne(), FNbChamps);
  }
  if (N > 0 && AIgnorerAutoReference && ADestination == FOwner && FOwner->ExisteArticle(ANumero) &&
      ValeurChamp(FOwner->GetPtrContenuNumero(ANumero)) == LValeur)
    --N;
  return N > 0;
}

std::vector<Cardinal> TReferencementSimple::ListeNumerosReferencant(const TXiClientServeur_* ADestination,
                                                                    Cardinal ANumero,
                                                                    Boolean AIgnorerAutoReference) const {
  Cardinal LValeur;
  if (!FTableDest || FTableDest != ADestination || !ValeurRecherchee(ANumero, LValeur)) return {};
  std::vector<Cardinal> R;
  {
    TContenuTmpXi LCle(*FOwner);
    std::memcpy(static_cast<Byte*>(LCle.Ligne()) + FChamp->Offset(), &LValeur, sizeof LValeur);
    R = FIndexRecherche_->GetNumeros(LCle.Ligne(), FNbChamps);
  }
  if (AIgnorerAutoReference && ADestination == FOwner) R.erase(std::remove(R.begin(), R.end(), ANumero), R.end());
  return R;
}

void TReferencementSimple::OublierTable(const TXiClientServeur_* ATable) {
  if (FTableDest == ATable) FTableDest = nullptr;
}

String TReferencementSimple::TexteDestination() const { return FTableDest ? FTableDest->ClassName() : String(u"NIL"); }

// ---- TAssocParGenreValeurEtTable ----------------------------------------------------------------

void TAssocParGenreValeurEtTable::Associer(PTypeInfo ATypeGenre, Integer AValeur, TXiClientServeur_* ATable) {
  std::vector<TXiClientServeur_*>& L = FAssoc[ATypeGenre];
  const std::size_t LTaille = static_cast<std::size_t>(std::max<Int64>(ATypeGenre->MaxValue + 1, AValeur + 1));
  if (L.size() < LTaille) L.resize(LTaille, nullptr);
  L[static_cast<std::size_t>(AValeur)] = ATable;
}

std::vector<TXiClientServeur_*> TAssocParGenreValeurEtTable::Tables(PTypeInfo ATypeGenre) const {
  const auto I = FAssoc.find(ATypeGenre);
  return I == FAssoc.end() ? std::vector<TXiClientServeur_*>{} : I->second;
}

// ---- TReferencementParGenre ---------------------------------------------------------------------

TReferencementParGenre::TReferencementParGenre(TXiClientServeur_* AOwner, const TInfoChamp* AChamp,
                                               const TInfoChamp* AChampGenre, PTypeInfo ATypeGenre,
                                               std::vector<TXiClientServeur_*> ATables, Boolean ANullAutorise,
                                               Boolean AParIdent)
    : TImplReferencement(AOwner, AChamp, ANullAutorise, AParIdent, {AChampGenre->NomChamp(), AChamp->NomChamp()}),
      FMaxValGenre(static_cast<Integer>(ATables.size())),
      FChampGenre(AChampGenre),
      FTypeInfoChampGenre(ATypeGenre),
      FTables(std::move(ATables)),
      FAutorises(FTables.size(), true),
      FValsInterdites(FTables.size()) {}

Integer TReferencementParGenre::Genre(const void* ALigne) const {
  return *(static_cast<const Byte*>(ALigne) + FChampGenre->Offset());
}

Boolean TReferencementParGenre::GenreAutorise(const void* ALigne) {
  const Integer G = Genre(ALigne);
  FErreurGenre = !(G < FMaxValGenre && FAutorises[static_cast<std::size_t>(G)]);
  return !FErreurGenre;
}

TXiClientServeur_* TReferencementParGenre::TableDestination(const void* ALigne) const {
  const Integer G = Genre(ALigne);
  return G < FMaxValGenre ? FTables[static_cast<std::size_t>(G)] : nullptr;
}

Boolean TReferencementParGenre::EstValide(const void* ALigne, Boolean AVecInterdites) {
  if (!GenreAutorise(ALigne)) return false;
  TXiClientServeur_* D = TableDestination(ALigne);
  if (!D) return true;  // a genre without table
  Cardinal V = ValeurChamp(ALigne);
  if (V == 0) return FNullAutorise;
  if (FParIdent) {
    V = D->IdentEnNumero(V);
    if (V == 0) return false;
  } else if (!D->ExisteArticle(V)) {
    return false;
  }
  if (AVecInterdites) {
    const std::vector<Cardinal>& L = FValsInterdites[static_cast<std::size_t>(Genre(ALigne))];
    if (std::find(L.begin(), L.end(), V) != L.end()) return false;
  }
  return true;
}

// By Ident, the Ident is the destination's: it converts through the table of the row's genre.
Cardinal TReferencementParGenre::NumeroReference(const void* ALigne) const {
  const Cardinal V = ValeurChamp(ALigne);
  if (!FParIdent || V == 0) return V;
  TXiClientServeur_* D = TableDestination(ALigne);
  return D ? D->IdentEnNumero(V) : 0;
}

void TReferencementParGenre::TransformerReference(void* ALigne, const TRappelTransformationReference& ARappel) {
  FAvecTransfo = false;
  TReferencement::TransformerReference(ALigne, ARappel);
  if (FAvecTransfo) *(static_cast<Byte*>(ALigne) + FChampGenre->Offset()) = FGenreCibleTransfo;
  FAvecTransfo = false;
}

Boolean TReferencementParGenre::TableCompatible(TClass, TClass ACible) {
  for (std::size_t G = 0; G < FTables.size(); ++G)
    if (FAutorises[G] && FTables[G] && FTables[G]->ClassType() == ACible) {
      FGenreCibleTransfo = static_cast<Byte>(G);
      FAvecTransfo = true;
      return true;
    }
  return false;
}

Boolean TReferencementParGenre::EstAutoReference() const {
  for (std::size_t G = 0; G < FTables.size(); ++G)
    if (FAutorises[G] && FTables[G] == FOwner) return true;
  return false;
}

std::vector<TXiClientServeur_*> TReferencementParGenre::TablesDestination() const {
  std::vector<TXiClientServeur_*> R;
  for (std::size_t G = 0; G < FTables.size(); ++G)
    if (FAutorises[G] && FTables[G] && std::find(R.begin(), R.end(), FTables[G]) == R.end()) R.push_back(FTables[G]);
  return R;
}

// Once per destination table, even when several genres lead to it: the
// search of the referencing articles goes through every genre of that table.
void TReferencementParGenre::Enregistrer() {
  for (TXiClientServeur_* T : TablesDestination()) T->AjouterReferencementEntrant(this);
}

Boolean TReferencementParGenre::MemeValeur(const void* ALigne1, const void* ALigne2) const {
  return ValeurChamp(ALigne1) == ValeurChamp(ALigne2) && Genre(ALigne1) == Genre(ALigne2);
}

void TReferencementParGenre::ViderValeursInterdites() {
  for (std::vector<Cardinal>& L : FValsInterdites) L.clear();
}

const std::vector<Cardinal>* TReferencementParGenre::ValeursInterdites(const void* ALigne) const {
  const Integer G = Genre(ALigne);
  return G < FMaxValGenre ? &FValsInterdites[static_cast<std::size_t>(G)] : nullptr;
}

std::vector<Cardinal> TReferencementParGenre::ListeNumerosReferencant(const TXiClientServeur_* ADestination,
                                                                      Cardinal ANumero,
                                                                      Boolean AIgnorerAutoReference) const {
  std::vector<Cardinal> R;
  if (!ADestination) return R;
  Cardinal LValeur = ANumero;
  if (FParIdent && ANumero != 0) {
    LValeur = ADestination->NumeroEnIdent(ANumero);
    if (LValeur == 0) return R;
  }
  {
    TContenuTmpXi LCle(*FOwner);
    Byte* const LOctets = static_cast<Byte*>(LCle.Ligne());
    std::memcpy(LOctets + FChamp->Offset(), &LValeur, sizeof LValeur);
    for (std::size_t G = 0; G < FTables.size(); ++G) {
      if (!FAutorises[G] || FTables[G] != ADestination) continue;
      LOctets[FChampGenre->Offset()] = static_cast<Byte>(G);
      const std::vector<Cardinal> L = FIndexRecherche_->GetNumeros(LOctets, FNbChamps);
      R.insert(R.end(), L.begin(), L.end());
    }
  }
  if (AIgnorerAutoReference && ADestination == FOwner) R.erase(std::remove(R.begin(), R.end(), ANumero), R.end());
  return R;
}

void TReferencementParGenre::OublierTable(const TXiClientServeur_* ATable) {
  for (TXiClientServeur_*& T : FTables)
    if (T == ATable) T = nullptr;
}

void TReferencementParGenre::DeclarerGenresAutorises(const std::vector<Integer>& AGenres) {
  const std::vector<TXiClientServeur_*> LAvant = TablesDestination();
  std::fill(FAutorises.begin(), FAutorises.end(), false);
  for (Integer G : AGenres)
    if (G >= 0 && G < FMaxValGenre) FAutorises[static_cast<std::size_t>(G)] = true;
  const std::vector<TXiClientServeur_*> LApres = TablesDestination();
  for (TXiClientServeur_* T : LAvant)
    if (std::find(LApres.begin(), LApres.end(), T) == LApres.end()) T->EnleverReferencementEntrant(this);
}

String TReferencementParGenre::TexteDestination() const { return u"Table du genre " + FChampGenre->NomChamp(); }

}  // namespace cy

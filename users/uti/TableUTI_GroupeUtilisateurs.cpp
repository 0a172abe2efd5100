#include "users/uti/TableUTI_GroupeUtilisateurs.h"

namespace cy {

CY_DEFINIR_RECORD(TypeGroupeUtilisateurs)

CY_DEFINIR_TABLE_CS(TXiGroupeUtilisateurs_Base)

Boolean TXiGroupeUtilisateurs::EstIndexable(const TypeGroupeUtilisateurs& ALigne) const {
  const Integer LOrigine = static_cast<Integer>(static_cast<TypeOrigineCreationGroupeUtilisateur>(ALigne.OrigineCreation));
  return LOrigine >= OCGU_Admin && LOrigine <= OCGU_Mairie;
}

Cardinal TXiGroupeUtilisateurs::NumeroDeNom(const String& ANom) const {
  TypeGroupeUtilisateurs L;
  L.Nom = TChainePartagee(ANom);
  return IndexNom->GetPremierNumero(L);
}

TArray<Cardinal> TXiGroupeUtilisateurs::GroupesDAutorisation(TypeGenreAutorisation AAutorisation) const {
  TypeGroupeUtilisateurs L;
  L.Autorisations = AAutorisation;
  const std::vector<Cardinal> N = IndexAutorisationNom->GetNumeros(L, 1);
  return TArray<Cardinal>(N.begin(), N.end());
}

TypeGenreAutorisation TXiGroupeUtilisateurs::GetAutorisation(Cardinal ANumero) const {
  if (ANumero == 0 || !ExisteArticle(ANumero)) return GA_Consult;
  return Ligne(ANumero).Autorisations;
}

Boolean TXiGroupeUtilisateurs::EstGroupeAdministrateur(Cardinal ANumero) const {
  TypeGroupeUtilisateurs L;
  Lire(ANumero, L);
  return static_cast<TypeGenreAutorisation>(L.Autorisations) == GA_Admin;
}

Cardinal TXiGroupeUtilisateurs::NumeroGroupeDOrigine(TypeOrigineCreationGroupeUtilisateur AOrigine) const {
  if (AOrigine < OCGU_Admin || AOrigine > OCGU_Mairie) return 0;
  TypeGroupeUtilisateurs L;
  L.OrigineCreation = AOrigine;
  return IndexOrigineCreation->GetPremierNumero(L);
}

void TXiGroupeUtilisateurs::SetNumeroGroupeAdministration(Cardinal ANumero) {
  if (!(FOptions & 1)) throw Exception(SAppelInterditDansCeContexte);
  FNumeroGroupeAdministration = ANumero;
  AjouterGroupeProtege(ANumero);
}

Cardinal TXiGroupeUtilisateurs::GetNumeroGroupeAdministration() const {
  if (FOptions & 1) return FNumeroGroupeAdministration;
  const TArray<Cardinal> L = GroupesDAutorisation(GA_Admin);
  return L.empty() ? 0 : L.front();
}

void TXiGroupeUtilisateurs::AjouterGroupeProtege(Cardinal ANumero) { FProteges.insert(ANumero); }

Boolean TXiGroupeUtilisateurs::EstModifiable(Cardinal ANumero) const {
  return !EstGroupeProtege(ANumero) && TXiGroupeUtilisateurs_Base::EstModifiable(ANumero);
}

Boolean TXiGroupeUtilisateurs::EstSupprimable(Cardinal ANumero) const {
  return !EstGroupeProtege(ANumero) && TXiGroupeUtilisateurs_Base::EstSupprimable(ANumero);
}

void TXiGroupeUtilisateurs::Vider() {
  TXiGroupeUtilisateurs_Base::Vider();
  FNumeroGroupeAdministration = 0;
}

void TXiGroupeUtilisateurs::CopierEtat(const TXiGroupeUtilisateurs& ASource) {
  FNumeroGroupeAdministration = ASource.FNumeroGroupeAdministration;
}

}  // namespace cy

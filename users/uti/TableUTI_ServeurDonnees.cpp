#include "users/uti/TableUTI_ServeurDonnees.h"

namespace cy {

CY_DEFINIR_RECORD(TypeServeurDonnees)
CY_DEFINIR_RECORD(TypeServeurSecondaire)
CY_DEFINIR_RECORD(TypeModeleServeurDonnees)
CY_DEFINIR_RECORD(TypeUtilisateurServeurDonnees)

// ---- Data servers ---------------------------------------------------------------------------------

namespace detail_TableUTI_ServeurDonnees {

// The published-name index asks the table that owns it, through the virtual
// mode of the data-servers tables.
Byte ModeNomPublie(const void* AContexte, const void* ALigne) {
  return static_cast<const TXiServeurDonnees_Base*>(AContexte)->ModeIndexNomPublie(
      *static_cast<const TypeServeurDonnees*>(ALigne));
}

}  // namespace detail_TableUTI_ServeurDonnees

TXiServeurDonnees_Base::TXiServeurDonnees_Base() {
  CY_TABLE_TXiServeurDonnees_Base(CY_XI_CREER_INDEX, CY_XI_RIEN, CY_XI_RIEN)
  TModeIndex LMode;
  LMode.Procedure = &detail_TableUTI_ServeurDonnees::ModeNomPublie;
  LMode.Contexte = static_cast<const TXiServeurDonnees_Base*>(this);
  IndexNomPublie = new TIndexComparaison<TypeServeurDonnees>(this, {String(u"NomPublie")}, LMode, u"IndexNomPublie");
}

void TXiServeurDonnees_Base::DeclarerReferencements(const TTablesXi& ATables) { (void)ATables; }

Byte TXiServeurDonnees::ModeIndexNomPublie(const TypeServeurDonnees& ALigne) const {
  return ALigne.NomPublie.Vue().empty() ? 0 : 1;
}

Cardinal TXiServeurDonnees::NumeroDeGUID(const String& AGUID) const {
  TypeServeurDonnees L;
  L.GUID = TChainePartagee(AGUID);
  return IndexGUID->GetPremierNumero(L);
}

Cardinal TXiServeurDonnees::NumeroDeNomSysteme(const String& ANomSysteme) const {
  TypeServeurDonnees L;
  L.NomSysteme = TChainePartagee(ANomSysteme);
  return IndexNomSysteme->GetPremierNumero(L);
}

Boolean TXiServeurDonnees::EstSupprimable(Cardinal ANumero) const {
  if (ANumero != 0 && ANumero == FNumeroServeurParDefaut) return false;
  return TXiServeurDonnees_Base::EstSupprimable(ANumero);
}

void TXiServeurDonnees::Vider() {
  TXiServeurDonnees_Base::Vider();
  FNumeroServeurParDefaut = 0;
}

void TXiServeurDonnees::CopierEtat(const TXiServeurDonnees& ASource) {
  if (FModeMonoServeur) FNumeroServeurParDefaut = ASource.FNumeroServeurParDefaut;
}

// ---- Secondary servers ----------------------------------------------------------------------------

CY_DEFINIR_TABLE_CS(TXiServeurSecondaire_Base)

Cardinal TXiServeurSecondaire::NumeroDeGUID(const String& AGUID) const {
  TypeServeurSecondaire L;
  L.GUID = TChainePartagee(AGUID);
  return IndexGUID->GetPremierNumero(L);
}

// ---- Data-server models and users of a data server ------------------------------------------------

CY_DEFINIR_TABLE_CS(TXiModeleServeurDonnees_Base)
CY_DEFINIR_TABLE_CS(TXiUtilisateurServeurDonnees_Base)

// ---- Display queries ------------------------------------------------------------------------------

String TRequetesVisuServeurSecondaire::GetNomPublie(Cardinal ANumeroServeurSecondaire) const {
  if (!FServeursSecondaires) return String();
  TypeServeurSecondaire L;
  if (!FServeursSecondaires->Lire(ANumeroServeurSecondaire, L) || ANumeroServeurSecondaire == 0) return String();
  return L.NomPublie.EnChaine();
}

}  // namespace cy

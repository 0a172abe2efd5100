#include "users/uti/NetTableUTI_ServeurDonnees.h"

#include "dataengine/ExceptionsNet.h"
#include "foundation/base/Chaine.h"
#include "foundation/serialisation/CustomFormateur.h"
#include "users/uti/BaseXiUTI.h"

namespace cy {

CY_DEFINIR_RECORD(TypeNetParametresPublicationV1)
CY_DEFINIR_RECORD(TypeNetServeurDonnees)
CY_DEFINIR_RECORD(TypeNetServeurDonneesAvant_8_0_3)
CY_DEFINIR_RECORD(TypeNetServeurSecondaire)
CY_DEFINIR_RECORD(TypeNetServeurSecondaireAvant_8_0_3)
CY_DEFINIR_RECORD(TypeNetModeleServeurDonnees)
CY_DEFINIR_RECORD(TypeNetUtilisateurServeurDonnees)

namespace detail_NetTableUTI_ServeurDonnees {

Word PortDeTexte(const String& ATexte) {
  return static_cast<Word>(static_cast<Cardinal>(StrToIntDef(ATexte, 0)) & 0xFFFFu);
}

template <class TLigneDonnees, class TNet>
void CopierServeurDonneesDepuisNet(const TNet& E, TLigneDonnees& A) {
  A.Ident = E.Ident;
  A.GUID = TChainePartagee(E.GUID);
  A.NomSysteme = TChainePartagee(E.NomSysteme);
  A.NomPublie = TChainePartagee(E.NomPublie);
  A.FichierBase = TChainePartagee(E.FichierBase);
  A.NbJetonsReserves = E.NbJetonsReserves;
  A.NbLimiteJetons = E.NbLimiteJetons;
}

// The run-time block of a server table: its head, then for each article in
// increasing number its Ident, its state and the GUID of its user.
template <class T>
void EcrireEtats(TNetXiBaseUtilisateurs& ANetXi, IFormatter* F) {
  auto* LXi = static_cast<TXiClientServeur<T>*>(ANetXi.GetXi());
  for (Cardinal N : LXi->NumerosArticles()) {
    const T& L = LXi->Ligne(N);
    F->WriteCardinal(L.Ident);
    EcrireValeur(F, L.Etat);
    F->WriteGUID(L.UtilisePar);
  }
}

// Each entry is read whole; one whose Ident designates no article is skipped.
template <class T>
void LireEtats(TNetXiBaseUtilisateurs& ANetXi, IFormatter* F, Integer ANombre) {
  auto* LXi = static_cast<TXiClientServeur<T>*>(ANetXi.GetXi());
  for (Integer I = 0; I < ANombre; ++I) {
    const Cardinal LIdent = F->ReadCardinal();
    TypeEtatServeur LEtat = ES_Arrete;
    LireValeur(F, LEtat);
    const TGUID LUtilisePar = F->ReadGUID();
    const Cardinal N = LIdent ? LXi->IdentEnNumero(LIdent) : 0;
    if (!N) continue;
    T L = LXi->GetValeur(N);
    L.Etat = LEtat;
    L.UtilisePar = LUtilisePar;
    LXi->ModifierArticle(N, &L);
  }
}

// The data servers of the user base the binding belongs to.
TXiClientServeur_* ServeursDonnees(TNetXiBaseUtilisateurs& ANetXi) {
  TBaseXiUTI* B = ANetXi.GetBaseUTI();
  return B ? static_cast<TXiClientServeur_*>(B->GetServeursDonnees()) : nullptr;
}

}  // namespace detail_NetTableUTI_ServeurDonnees

using namespace detail_NetTableUTI_ServeurDonnees;

TypeParametresPublication ConvertirParametresPublicationV1(const TypeNetParametresPublicationV1& V) {
  TypeParametresPublication R;
  R.AdresseIPEcoute = V.AdresseIPEcoute;
  R.PortTcpEcoute = PortDeTexte(V.PortTcpEcoute);
  R.AdresseIPEcouteAdmin = V.AdresseIPEcouteAdmin;
  R.PortTcpAdmin = PortDeTexte(V.PortTcpAdmin);
  R.Chiffre = V.Chiffre;
  R.Racine = V.Racine;
  R.AdressesIPLocale = V.AdressesIPLocale;
  R.NomMachineLocal = V.NomMachineLocal;
  R.AdressePublique = V.AdressePublique;
  R.PortTcpPublic = PortDeTexte(V.PortTcpPublic);
  R.DateDerniereUtilisation = V.DateDerniereUtilisation;
  return R;
}

// ---- Data servers ---------------------------------------------------------------------------------

IPtr<IResultat> TNetServeurDonnees::ConvertirDepuisNet(const TypeNetServeurDonnees& E, TypeServeurDonnees& A) {
  CopierServeurDonneesDepuisNet(E, A);
  A.ParametresPublication = E.ParametresPublication;
  return nullptr;
}

IPtr<IResultat> TNetServeurDonnees::ConvertirVersNet(const TypeServeurDonnees& A, TypeNetServeurDonnees& E) {
  E.Ident = A.Ident;
  E.GUID = A.GUID.EnChaine();
  E.NomSysteme = A.NomSysteme.EnChaine();
  E.NomPublie = A.NomPublie.EnChaine();
  E.FichierBase = A.FichierBase.EnChaine();
  E.NbJetonsReserves = A.NbJetonsReserves;
  E.NbLimiteJetons = A.NbLimiteJetons;
  E.ParametresPublication = A.ParametresPublication;
  return nullptr;
}

void TNetServeurDonnees::EcrireBlocExecution(IFormatter* F) {
  TNetXiBaseUtilisateurs::EcrireBlocExecution(F);
  EcrireEtats<TypeServeurDonnees>(*this, F);
}

Integer TNetServeurDonnees::LireBlocExecution(IFormatter* F) {
  const Integer N = TNetXiBaseUtilisateurs::LireBlocExecution(F);
  LireEtats<TypeServeurDonnees>(*this, F, N);
  return N;
}

IPtr<IResultat> TNetServeurDonneesAvant_8_0_3::ConvertirDepuisNet(const TypeNetServeurDonneesAvant_8_0_3& E,
                                                                  TypeServeurDonnees& A) {
  CopierServeurDonneesDepuisNet(E, A);
  A.ParametresPublication = ConvertirParametresPublicationV1(E.ParametresPublicationV1);
  return nullptr;
}

void TNetServeurDonneesAvant_8_0_3::EcrireBlocExecution(IFormatter* F) {
  TNetXiBaseUtilisateurs::EcrireBlocExecution(F);
  EcrireEtats<TypeServeurDonnees>(*this, F);
}

Integer TNetServeurDonneesAvant_8_0_3::LireBlocExecution(IFormatter* F) {
  const Integer N = TNetXiBaseUtilisateurs::LireBlocExecution(F);
  LireEtats<TypeServeurDonnees>(*this, F, N);
  return N;
}

// ---- Secondary servers ----------------------------------------------------------------------------

namespace detail_NetTableUTI_ServeurDonnees {

// The fields every stored layout of a secondary server shares; its data
// server from its Ident (a missing one reported in the answer).
template <class TNet, class TNetXiServeur>
IPtr<IResultat> CopierServeurSecondaireDepuisNet(TNetXiServeur& ANetXi, const TNet& E, TypeServeurSecondaire& A) {
  IPtr<IResultat> R;
  A.Ident = E.Ident;
  A.GUID = TChainePartagee(E.GUID);
  A.NomPublie = TChainePartagee(E.NomPublie);
  A.Genre = E.Genre;
  A.NumeroServeurDonnees = ConvertirIdentEnNumero(ServeursDonnees(ANetXi), E.IdentServeurDonnees, true, &ANetXi, R);
  return R;
}

}  // namespace detail_NetTableUTI_ServeurDonnees

IPtr<IResultat> TNetServeurSecondaire::ConvertirDepuisNet(const TypeNetServeurSecondaire& E,
                                                          TypeServeurSecondaire& A) {
  IPtr<IResultat> R = CopierServeurSecondaireDepuisNet(*this, E, A);
  A.ParametresPublication = E.ParametresPublication;
  return R;
}

IPtr<IResultat> TNetServeurSecondaire::ConvertirVersNet(const TypeServeurSecondaire& A, TypeNetServeurSecondaire& E) {
  IPtr<IResultat> R;
  E.Ident = A.Ident;
  E.GUID = A.GUID.EnChaine();
  E.NomPublie = A.NomPublie.EnChaine();
  E.Genre = A.Genre;
  E.IdentServeurDonnees = ConvertirNumeroEnIdent(ServeursDonnees(*this), A.NumeroServeurDonnees, true, this, R);
  E.ParametresPublication = A.ParametresPublication;
  return R;
}

void TNetServeurSecondaire::EcrireBlocExecution(IFormatter* F) {
  TNetXiBaseUtilisateurs::EcrireBlocExecution(F);
  EcrireEtats<TypeServeurSecondaire>(*this, F);
}

Integer TNetServeurSecondaire::LireBlocExecution(IFormatter* F) {
  const Integer N = TNetXiBaseUtilisateurs::LireBlocExecution(F);
  LireEtats<TypeServeurSecondaire>(*this, F, N);
  return N;
}

IPtr<IResultat> TNetServeurSecondaireAvant_8_0_3::ConvertirDepuisNet(const TypeNetServeurSecondaireAvant_8_0_3& E,
                                                                     TypeServeurSecondaire& A) {
  IPtr<IResultat> R = CopierServeurSecondaireDepuisNet(*this, E, A);
  A.ParametresPublication = ConvertirParametresPublicationV1(E.ParametresPublicationV1);
  return R;
}

void TNetServeurSecondaireAvant_8_0_3::EcrireBlocExecution(IFormatter* F) {
  TNetXiBaseUtilisateurs::EcrireBlocExecution(F);
  EcrireEtats<TypeServeurSecondaire>(*this, F);
}

Integer TNetServeurSecondaireAvant_8_0_3::LireBlocExecution(IFormatter* F) {
  const Integer N = TNetXiBaseUtilisateurs::LireBlocExecution(F);
  LireEtats<TypeServeurSecondaire>(*this, F, N);
  return N;
}

// ---- Data-server models and users of a data server ------------------------------------------------

IPtr<IResultat> TNetModeleServeurDonnees::ConvertirDepuisNet(const TypeNetModeleServeurDonnees& E,
                                                             TypeModeleServeurDonnees& A) {
  A.Ident = E.Ident;
  A.NomModeleServeurDonnees = TChainePartagee(E.NomModeleServeurDonnees);
  return nullptr;
}

IPtr<IResultat> TNetModeleServeurDonnees::ConvertirVersNet(const TypeModeleServeurDonnees& A,
                                                           TypeNetModeleServeurDonnees& E) {
  E.Ident = A.Ident;
  E.NomModeleServeurDonnees = A.NomModeleServeurDonnees.EnChaine();
  return nullptr;
}

IPtr<IResultat> TNetUtilisateurServeurDonnees::ConvertirDepuisNet(const TypeNetUtilisateurServeurDonnees& E,
                                                                  TypeUtilisateurServeurDonnees& A) {
  IPtr<IResultat> R;
  A.Ident = E.Ident;
  A.Identifiant = E.Identifiant;
  A.Nom = TChainePartagee(E.Nom);
  A.NumeroServeurDonnees = ConvertirIdentEnNumero(ServeursDonnees(*this), E.IdentServeurDonnees, true, this, R);
  return R;
}

IPtr<IResultat> TNetUtilisateurServeurDonnees::ConvertirVersNet(const TypeUtilisateurServeurDonnees& A,
                                                                TypeNetUtilisateurServeurDonnees& E) {
  IPtr<IResultat> R;
  E.Ident = A.Ident;
  E.Identifiant = A.Identifiant;
  E.Nom = A.Nom.EnChaine();
  E.IdentServeurDonnees = ConvertirNumeroEnIdent(ServeursDonnees(*this), A.NumeroServeurDonnees, true, this, R);
  return R;
}

// ---- Creation ---------------------------------------------------------------------------------------

namespace detail_NetTableUTI_ServeurDonnees {
Boolean Avant_8_0_3(const TypeCreationNetXi& C) {
  return C.NetBase && C.NetBase->GetVersionBase() < TypeVersion{8, 0, 3};
}
}  // namespace detail_NetTableUTI_ServeurDonnees

TNetXi* FabriqueNetServeurDonnees(const TypeCreationNetXi& C) {
  if (Avant_8_0_3(C)) return Construire<TNetServeurDonneesAvant_8_0_3>(C);
  return Construire<TNetServeurDonnees>(C);
}

TNetXi* FabriqueNetServeurSecondaire(const TypeCreationNetXi& C) {
  if (Avant_8_0_3(C)) return Construire<TNetServeurSecondaireAvant_8_0_3>(C);
  return Construire<TNetServeurSecondaire>(C);
}

TNetXi* FabriqueNetModeleServeurDonnees(const TypeCreationNetXi& C) {
  return Construire<TNetModeleServeurDonnees>(C);
}

TNetXi* FabriqueNetUtilisateurServeurDonnees(const TypeCreationNetXi& C) {
  return Construire<TNetUtilisateurServeurDonnees>(C);
}

}  // namespace cy

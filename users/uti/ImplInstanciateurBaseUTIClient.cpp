#include "users/uti/ImplInstanciateurBaseUTIClient.h"

#include <cstring>

#include "dataengine/GestionNotificationsCommandesModifications.h"
#include "domain/interfaces/ServiceCP_SignalementNetBaseDistante.h"
#include "foundation/serialisation/GestionGlobaleEvenements.h"
#include "foundation/serialisation/InvocateurMultiple.h"
#include "dataengine/FournisseurInterlocuteurPublic.h"
#include "users/uti/BaseXiUTI.h"
#include "users/uti/NetBaseUTI.h"
#include "users/uti/TableUTI_ServeurDonnees.h"

namespace cy {

namespace detail_ImplInstanciateurBaseUTIClient_enregistrement {
CY_ENREGISTRER_CLASSE(TAbonneModificationEtatServeursUTI);
}  // namespace detail_ImplInstanciateurBaseUTIClient_enregistrement

TGUID GUIDDepuisOctets(const TBytes& AOctets) {
  if (AOctets.size() != sizeof(TGUID))
    throw EArgumentException(STailleGUIDIncorrecte, static_cast<Integer>(sizeof(TGUID)),
                             static_cast<Integer>(AOctets.size()));
  TGUID R;
  std::memcpy(&R, AOctets.data(), sizeof(TGUID));
  return R;
}

namespace detail_ImplInstanciateurBaseUTIClient {

// The row ANumero of ATable, when the copy holds it, takes the state and the user.
template <class TTable, class TLigne>
void AppliquerEtat(TTable* ATable, Cardinal ANumero, TypeEtatServeur AEtat, const TBytes& AUtilisePar) {
  if (!ATable) return;
  TLigne L;
  if (!ATable->Lire(ANumero, L)) return;
  L.Etat = AEtat;
  L.UtilisePar = GUIDDepuisOctets(AUtilisePar);
  ATable->Modifier(ANumero, L);
}

}  // namespace detail_ImplInstanciateurBaseUTIClient

void TRelaisModificationEtatServeursUTI::SurModificationEtatServeurDonnees(Cardinal ANumeroServeurDonnees,
                                                                           TypeEtatServeur AEtat,
                                                                           const TBytes& AUtilisePar) {
  if (FProprietaire) FProprietaire->SurModificationEtatServeurDonnees(ANumeroServeurDonnees, AEtat, AUtilisePar);
}

void TRelaisModificationEtatServeursUTI::SurModificationEtatServeurSecondaire(Cardinal ANumeroServeurSecondaire,
                                                                              TypeEtatServeur AEtat,
                                                                              const TBytes& AUtilisePar) {
  if (FProprietaire) FProprietaire->SurModificationEtatServeurSecondaire(ANumeroServeurSecondaire, AEtat, AUtilisePar);
}

TAbonneModificationEtatServeursUTI::TAbonneModificationEtatServeursUTI(TBaseXiUTI* ABaseXi)
    : TObjetInterfacable(false), FBaseXi(ABaseXi) {
  FRelais = IPtr<TRelaisModificationEtatServeursUTI>(Construire<TRelaisModificationEtatServeursUTI>(this));
  if (TGestionnaireInvocateursMultiplesCS* G = FBaseXi->GetInvocateurs())
    FInvocateur = G->GetInvocateur<INotifieurCSModificationDonneesRAMUTI>();
  // Registered before listening: a refused registration leaves nothing subscribed.
  FBaseXi->EnregistrerObjet(&ClassInfo(), this, true);
  if (FInvocateur) {
    INotifieurCSModificationDonneesRAMUTI* LRelais = FRelais.get();
    FInvocateur->Abonner(LRelais, false);
  }
}

TAbonneModificationEtatServeursUTI::~TAbonneModificationEtatServeursUTI() {
  if (FInvocateur && FRelais) {
    INotifieurCSModificationDonneesRAMUTI* LRelais = FRelais.get();
    FInvocateur->Desabonner(LRelais);
  }
  if (FRelais) FRelais->Oublier();
}

void TAbonneModificationEtatServeursUTI::SurModificationEtatServeurDonnees(Cardinal ANumeroServeurDonnees,
                                                                           TypeEtatServeur AEtat,
                                                                           const TBytes& AUtilisePar) {
  detail_ImplInstanciateurBaseUTIClient::AppliquerEtat<TXiServeurDonnees, TypeServeurDonnees>(
      FBaseXi->GetServeursDonnees(), ANumeroServeurDonnees, AEtat, AUtilisePar);
}

void TAbonneModificationEtatServeursUTI::SurModificationEtatServeurSecondaire(Cardinal ANumeroServeurSecondaire,
                                                                              TypeEtatServeur AEtat,
                                                                              const TBytes& AUtilisePar) {
  detail_ImplInstanciateurBaseUTIClient::AppliquerEtat<TXiServeurSecondaire, TypeServeurSecondaire>(
      FBaseXi->GetServeursSecondaires(), ANumeroServeurSecondaire, AEtat, AUtilisePar);
}

TInstanciateurBaseUTIClient::TInstanciateurBaseUTIClient(const TypeExtensionsBaseAvecSession& AExtensions,
                                                         Byte AOption, Byte AOptionsGroupe,
                                                         IFournisseurInterlocuteur* AFournisseurInterlocuteur,
                                                         Integer ARoles, IAbonneInstanciationBaseUTI* AAbonne)
    : TInstanciateurBaseUTI(AExtensions, AOption),
      FFournisseurInterlocuteur(AFournisseurInterlocuteur),
      FRoles(ARoles),
      FOptionsGroupe(AOptionsGroupe),
      FAbonne(AAbonne) {}

TInstanciateurBaseUTIClient::~TInstanciateurBaseUTIClient() = default;

void TInstanciateurBaseUTIClient::Instancier(Integer ANumeroBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) {
  ABaseXi = nullptr;
  ANetBase = nullptr;
  IPtr<IAccesseurLectureSessionCourante> LAccesseur =
      GetGestionSessions() ? GetGestionSessions()->GetAccesseurSessionCourante() : nullptr;
  TBaseXiUTI* LBase = Construire<TBaseXiUTI>(ANumeroBase, LAccesseur.get(), GetNotifieurEventImpactantSession().get(),
                                             GetOptionBaseUtilisateurs(), FOptionsGroupe);
  TNetBaseUTI* LNetBase = nullptr;
  try {
    IPersonnalisationNetBase* LMoi = this;
    LNetBase = Construire<TNetBaseUTI>(ANumeroBase, LBase, Byte(0), GetInformationApplication().get(), LMoi);
    // Both are owned by the base: the command replay among its objects by
    // class, the subscriber as its object of its class.
    TGestionNotificationsCommandesModifications::Creer(LNetBase);
    Construire<TAbonneModificationEtatServeursUTI>(LBase);
    if (FAbonne) FAbonne->SurInstanciation(LBase, LNetBase);
  } catch (...) {
    if (LNetBase) LNetBase->Free();
    LBase->Free();
    throw;
  }
  ABaseXi = LBase;
  ANetBase = LNetBase;
}

void TInstanciateurBaseUTIClient::ConnecterNetBase(TNetBase* ANetBase) { TInstanciateurBaseUTI::ConnecterNetBase(ANetBase); }

void TInstanciateurBaseUTIClient::DeconnecterNetBase(TNetBase* ANetBase) {
  try {
    if (ANetBase && ANetBase->GetBaseXi()) {
      IPtr<IInterface> LService;
      if (ANetBase->GetBaseXi()->TryGetService(IServiceSignalementNetBaseDistante::IID, LService))
        if (IPtr<IServiceSignalementNetBaseDistante> LSignalement =
                InterfaceDe<IServiceSignalementNetBaseDistante>(LService))
          LSignalement->SignalerFermeture();
    }
  } catch (...) {
    // A main server that cannot be told still loses the link: the base is
    // unlinked, then the failure goes on.
    TInstanciateurBaseUTI::DeconnecterNetBase(ANetBase);
    throw;
  }
  TInstanciateurBaseUTI::DeconnecterNetBase(ANetBase);
}

IPtr<IInterlocuteur> TInstanciateurBaseUTIClient::GetInterlocuteur() {
  if (!FFournisseurInterlocuteur) throw Exception(SInterlocuteurNonTrouve);
  return FFournisseurInterlocuteur->GetInterlocuteur(FRoles);
}

}  // namespace cy

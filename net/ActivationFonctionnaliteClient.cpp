#include "net/ActivationFonctionnaliteClient.h"

#include "foundation/serialisation/GestionGlobaleEvenements.h"

namespace cy {

namespace detail_ActivationFonctionnaliteClient {

IPtr<IInvocateurMultiple> Invocateur(IInterlocuteur* AInterlocuteur) {
  if (!AInterlocuteur) return nullptr;
  return AInterlocuteur->GetGestionnaireInvocateurs().GetInvocateur<INotifCSActivationFonctionnalite>();
}

}  // namespace detail_ActivationFonctionnaliteClient

// ---- Subscriber ----------------------------------------------------------------------------------

void TAbonneActivationFonctionnaliteClient::SurChangementConnexion(Boolean AConnecte, IInterlocuteur* AInterlocuteur) {
  const IPtr<IInvocateurMultiple> I = detail_ActivationFonctionnaliteClient::Invocateur(AInterlocuteur);
  if (!I) return;
  INotifCSActivationFonctionnalite* LMoi = this;
  if (AConnecte) {
    if (FClient) I->Abonner(LMoi, false);
  } else {
    I->Desabonner(LMoi);
  }
}

void TAbonneActivationFonctionnaliteClient::SurModification(const TArray<String>& AFonctionnalitesActives) {
  if (FClient) FClient->RemplacerFonctionnalitesActives(AFonctionnalitesActives);
}

void TAbonneActivationFonctionnaliteClient::Detacher() {
  FClient = nullptr;
  if (const IPtr<IInvocateurMultiple> I = detail_ActivationFonctionnaliteClient::Invocateur(GetInterlocuteurConnecte().get())) {
    INotifCSActivationFonctionnalite* LMoi = this;
    I->Desabonner(LMoi);
  }
}

// ---- Client --------------------------------------------------------------------------------------

TActivationFonctionnaliteClient::TActivationFonctionnaliteClient(IAbonneurInterlocuteur* AAbonneur, Integer ARole,
                                                                 Integer ARoleSecours)
    : FAbonneur(AAbonneur), FAbonne(Construire<TAbonneActivationFonctionnaliteClient>(this)), FRole(ARole) {
  if (FAbonneur) FAbonneur->Abonner(ARole, ARoleSecours, FAbonne.get());
}

TActivationFonctionnaliteClient::~TActivationFonctionnaliteClient() {
  // Under the role of the subscription, so that the list really forgets it.
  if (FAbonneur) FAbonneur->Desabonner(FRole, FAbonne.get());
  FAbonne->Detacher();
}

void TActivationFonctionnaliteClient::RemplacerFonctionnalitesActives(const TArray<String>& ANoms) {
  for (const String& N : FActives) Activer(N, false);
  FActives.clear();
  for (const String& N : ANoms)
    if (Activer(N, true)) FActives.push_back(N);
}

}  // namespace cy

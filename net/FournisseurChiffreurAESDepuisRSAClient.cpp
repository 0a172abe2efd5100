#include "net/FournisseurChiffreurAESDepuisRSAClient.h"

#include "domain/interfaces/ServiceApp_GestionChiffrementASymCertificatBasNiveau.h"
#include "dataengine/FournisseurInterlocuteurPublic.h"

namespace cy {

namespace detail_FournisseurChiffreurAESDepuisRSAClient {

// The main server's certificate service, looked up anew for each call: the
// interlocutor of role 2, through role 1 when needed.
IPtr<IServiceGestionChiffrementAsymCertificatBasNiveau> ServiceCertificat() {
  const IPtr<IInterlocuteur> I = GetInterlocuteurDeRoleViaRelais(2, 1);
  return ServiceDeInterlocuteur<IServiceGestionChiffrementAsymCertificatBasNiveau>(*I);
}

}  // namespace detail_FournisseurChiffreurAESDepuisRSAClient

IPtr<IChiffreur> TFournisseurChiffreurAESDepuisRSAClient::RecupererChiffreurDechiffrement(
    const TBytes& AEmpreinte, const TBytes& AInfosChiffrees) {
  IPtr<IChiffreur> R;
  detail_FournisseurChiffreurAESDepuisRSAClient::ServiceCertificat()->RecupererInfosDechiffrementAESRSA(
      AEmpreinte, AInfosChiffrees, R);
  return R;
}

IPtr<IChiffreur> TFournisseurChiffreurAESDepuisRSAClient::RecupererChiffreurDechiffrementPourDestinataire(
    const String& ADestinataire, const TBytes& AInfosChiffrees) {
  IPtr<IChiffreur> R;
  detail_FournisseurChiffreurAESDepuisRSAClient::ServiceCertificat()
      ->RecupererInfosDechiffrementAESRSAPourDestinataire(ADestinataire, AInfosChiffrees, R);
  return R;
}

void TFournisseurChiffreurAESDepuisRSAClient::GetInfosChiffrement(IPtr<IChiffreur>& AChiffreur, TBytes& AEmpreinte,
                                                                  TBytes& AInfosChiffrees) {
  if (!FInfosChiffrementRecuperees) {
    IPtr<IChiffreur> LChiffreur;
    TBytes LEmpreinte, LInfos;
    detail_FournisseurChiffreurAESDepuisRSAClient::ServiceCertificat()->RecupererInfosChiffrementAESRSA(
        LChiffreur, LEmpreinte, LInfos);
    FChiffreur = std::move(LChiffreur);
    FEmpreinteCertificat = std::move(LEmpreinte);
    FInfosAESChiffrees = std::move(LInfos);
    FInfosChiffrementRecuperees = true;
  }
  TFournisseurChiffreurAESDepuisRSA::GetInfosChiffrement(AChiffreur, AEmpreinte, AInfosChiffrees);
}

void TRemplisseurSessionFournisseurChiffreurAES::Remplir(ISessionUtilisateur* ASession) {
  IPtr<IFournisseurChiffreurAESDepuisRSA> L(Construire<TFournisseurChiffreurAESDepuisRSAClient>());
  ASession->AjouterExtension(IFournisseurChiffreurAESDepuisRSA::IID, L.get());
}

}  // namespace cy

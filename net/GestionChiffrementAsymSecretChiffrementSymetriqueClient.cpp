#include "net/GestionChiffrementAsymSecretChiffrementSymetriqueClient.h"

#include "net/ServiceApp_ChiffrementAsymSecretChiffrementSymetrique.h"

namespace cy {

namespace detail_SecretSymClient {

TypeTableauTailleClesCS VersCS(const TypeTableauTailleCles& A) {
  TypeTableauTailleClesCS R{};
  R[SD_Normale] = A[0];
  R[SD_Sensible] = A[1];
  return R;
}

// A cipher received from the server; an object that is no cipher is refused
// rather than used as none.
IPtr<IChiffreur> Chiffreur(const IPtr<IInterface>& A) {
  if (!A) return nullptr;
  IPtr<IChiffreur> R = InterfaceDe<IChiffreur>(A);
  if (!R) throw Exception(SObjetNonChiffreur);
  return R;
}

TypeTableauChiffreurs DepuisCS(const TypeTableauChiffreursCS& A) {
  return TypeTableauChiffreurs{Chiffreur(A[SD_Normale]), Chiffreur(A[SD_Sensible])};
}

}  // namespace detail_SecretSymClient

namespace detail_SecretSymClient {
IPtr<IServiceChiffrementAsymSecretChiffrementSymetrique> Service(IFournisseurInterlocuteur& AFournisseur,
                                                                  Cardinal ARole) {
  const IPtr<IInterlocuteur> I = AFournisseur.GetInterlocuteur(static_cast<Integer>(ARole));
  return ServiceDeInterlocuteur<IServiceChiffrementAsymSecretChiffrementSymetrique>(*I);
}
}  // namespace detail_SecretSymClient

void TGestionChiffrementAsymSecretChiffrementSymetriqueClient::GetParametresRenouvellement(
    bool& ARenouvellementAutorise, Integer& AAgeMaximalSecondes) {
  ARenouvellementAutorise = false;
  AAgeMaximalSecondes = 0;
}

void TGestionChiffrementAsymSecretChiffrementSymetriqueClient::GenererSecretChiffrementSymetrique(
    const TypeTableauTailleCles& ATaillesCles, Integer ATailleVI, TypeStrategieCertificatChiffrement AStrategie,
    TBytes& AEmpreinteCertificat, TypeTableauChiffreurs& AChiffreurs, TBytes& ABlocClient, TBytes& ABlocSAV) {
  TypeTableauChiffreursCS L{};
  detail_SecretSymClient::Service(*FFournisseurInterlocuteur, FRole)
      ->GenererSecretChiffrementSymetrique(detail_SecretSymClient::VersCS(ATaillesCles), ATailleVI, AStrategie, AEmpreinteCertificat, L,
                                           ABlocClient, ABlocSAV);
  AChiffreurs = detail_SecretSymClient::DepuisCS(L);
}

void TGestionChiffrementAsymSecretChiffrementSymetriqueClient::DechiffrerBlocClient(
    Integer AVersion, const TBytes& AEmpreinteSecret, const TBytes& ABlocClient,
    const TypeTableauTailleCles& ATaillesCles, Integer ATailleVI, TBytes& AEmpreinteCertificat,
    TDateTime& ADateGeneration, TypeTableauChiffreurs& AChiffreurs) {
  TypeTableauChiffreursCS L{};
  detail_SecretSymClient::Service(*FFournisseurInterlocuteur, FRole)
      ->DechiffrerBlocClient(AVersion, AEmpreinteSecret, ABlocClient, detail_SecretSymClient::VersCS(ATaillesCles), ATailleVI,
                             AEmpreinteCertificat, ADateGeneration, L);
  AChiffreurs = detail_SecretSymClient::DepuisCS(L);
}

void TGestionChiffrementAsymSecretChiffrementSymetriqueClient::DechiffrerBlocSAV(
    Integer AVersion, const TBytes& ABlocSAV, const TypeTableauTailleCles& ATaillesCles, Integer ATailleVI,
    TypeTableauChiffreurs& AChiffreurs) {
  TypeTableauChiffreursCS L{};
  detail_SecretSymClient::Service(*FFournisseurInterlocuteur, FRole)->DechiffrerBlocSAV(AVersion, ABlocSAV, detail_SecretSymClient::VersCS(ATaillesCles), ATailleVI, L);
  AChiffreurs = detail_SecretSymClient::DepuisCS(L);
}

TBytes TGestionChiffrementAsymSecretChiffrementSymetriqueClient::ChiffrerBlocSAVDureeLimitee(
    const TBytes& ABlocClient, const TypeTableauTailleCles& ATaillesCles, Integer ATailleVI, TDateTime AFinValidite) {
  return detail_SecretSymClient::Service(*FFournisseurInterlocuteur, FRole)
      ->ChiffrerBlocSAVDureeLimitee(ABlocClient, detail_SecretSymClient::VersCS(ATaillesCles), ATailleVI, AFinValidite);
}

TBytes TGestionChiffrementAsymSecretChiffrementSymetriqueClient::ChiffrerBlocClient(
    TypeStrategieCertificatChiffrement AStrategie, const TBytes& ABlocClient, const TBytes&,
    const TypeTableauTailleCles& ATaillesCles, Integer ATailleVI, TBytes& AEmpreinteCertificat) {
  return detail_SecretSymClient::Service(*FFournisseurInterlocuteur, FRole)
      ->ChiffrerBlocClient(AStrategie, ABlocClient, detail_SecretSymClient::VersCS(ATaillesCles), ATailleVI, AEmpreinteCertificat);
}

bool TGestionChiffrementAsymSecretChiffrementSymetriqueClient::StrategieNecessiteRechiffrement(
    const TBytes& AEmpreinteCertificat, TypeStrategieCertificatChiffrement AStrategie) {
  return detail_SecretSymClient::Service(*FFournisseurInterlocuteur, FRole)->StrategieNecessiteRechiffrement(AEmpreinteCertificat, AStrategie);
}

bool TGestionChiffrementAsymSecretChiffrementSymetriqueClient::EstDansUnContexteEmploye() {
  return detail_SecretSymClient::Service(*FFournisseurInterlocuteur, FRole)->EstDansUnContexteEmploye();
}

}  // namespace cy

// The client of the main data server's management of symmetric secrets: each
// operation is carried out by that server's service, reached through the
// interlocutor of one role.
#pragma once

#include "foundation/security/GestionSecretChiffrementSymetrique.h"
#include "dataengine/FournisseurInterlocuteurPublic.h"

namespace cy {

CY_RESOURCESTRING(GestionChiffrementAsymSecretChiffrementSymetriqueClient, SObjetNonChiffreur,
                  u"Le serveur de données a renvoyé un objet qui n'est pas un chiffreur.");

class TGestionChiffrementAsymSecretChiffrementSymetriqueClient
    : public TObjetInterfacable,
      public virtual IGestionChiffrementAsymSecretChiffrementSymetrique {
  CY_CLASSE(TGestionChiffrementAsymSecretChiffrementSymetriqueClient, TObjetInterfacable)
  CY_INTERFACES(IGestionChiffrementAsymSecretChiffrementSymetrique)
 public:
  TGestionChiffrementAsymSecretChiffrementSymetriqueClient(IFournisseurInterlocuteur* AFournisseur, Cardinal ARole)
      : FFournisseurInterlocuteur(AFournisseur), FRole(ARole) {}

  // Answered here without asking the server: no renewal, no maximum age.
  void GetParametresRenouvellement(bool& ARenouvellementAutorise, Integer& AAgeMaximalSecondes) override;
  void GenererSecretChiffrementSymetrique(const TypeTableauTailleCles& ATaillesCles, Integer ATailleVI,
                                          TypeStrategieCertificatChiffrement AStrategie, TBytes& AEmpreinteCertificat,
                                          TypeTableauChiffreurs& AChiffreurs, TBytes& ABlocClient,
                                          TBytes& ABlocSAV) override;
  void DechiffrerBlocClient(Integer AVersion, const TBytes& AEmpreinteSecret, const TBytes& ABlocClient,
                            const TypeTableauTailleCles& ATaillesCles, Integer ATailleVI, TBytes& AEmpreinteCertificat,
                            TDateTime& ADateGeneration, TypeTableauChiffreurs& AChiffreurs) override;
  void DechiffrerBlocSAV(Integer AVersion, const TBytes& ABlocSAV, const TypeTableauTailleCles& ATaillesCles,
                         Integer ATailleVI, TypeTableauChiffreurs& AChiffreurs) override;
  TBytes ChiffrerBlocSAVDureeLimitee(const TBytes& ABlocClient, const TypeTableauTailleCles& ATaillesCles,
                                     Integer ATailleVI, TDateTime AFinValidite) override;
  // The server enciphers the client block alone: ABlocSAV does not travel.
  TBytes ChiffrerBlocClient(TypeStrategieCertificatChiffrement AStrategie, const TBytes& ABlocClient,
                            const TBytes& ABlocSAV, const TypeTableauTailleCles& ATaillesCles, Integer ATailleVI,
                            TBytes& AEmpreinteCertificat) override;
  bool StrategieNecessiteRechiffrement(const TBytes& AEmpreinteCertificat,
                                       TypeStrategieCertificatChiffrement AStrategie) override;
  bool EstDansUnContexteEmploye() override;

 private:
  IPtr<IFournisseurInterlocuteur> FFournisseurInterlocuteur;
  Cardinal FRole;
};

}  // namespace cy

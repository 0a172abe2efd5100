// The provider of AES ciphers whose keys the main data server wraps with its
// RSA certificate: every key is obtained from that server (this program holds
// none), and the session filler that gives each user session its own provider.
#pragma once

#include "foundation/security/ChiffreurCertificat.h"
#include "foundation/security/SessionUtilisateur.h"

namespace cy {

class TFournisseurChiffreurAESDepuisRSAClient : public TFournisseurChiffreurAESDepuisRSA {
  CY_CLASSE(TFournisseurChiffreurAESDepuisRSAClient, TFournisseurChiffreurAESDepuisRSA)
 public:
  TFournisseurChiffreurAESDepuisRSAClient() = default;
  // The first call asks the server; every later one gives the same triple, so
  // that one AES key serves for the provider's whole life. A failed first
  // call leaves nothing kept: the next call asks again.
  void GetInfosChiffrement(IPtr<IChiffreur>& AChiffreur, TBytes& AEmpreinte, TBytes& AInfosChiffrees) override;

 protected:
  IPtr<IChiffreur> RecupererChiffreurDechiffrement(const TBytes& AEmpreinte, const TBytes& AInfosChiffrees) override;
  IPtr<IChiffreur> RecupererChiffreurDechiffrementPourDestinataire(const String& ADestinataire,
                                                                   const TBytes& AInfosChiffrees) override;

 private:
  bool FInfosChiffrementRecuperees = false;
};

// Adds a new provider to each session it fills, under IFournisseurChiffreurAESDepuisRSA.
class TRemplisseurSessionFournisseurChiffreurAES : public TObjetInterfacable,
                                                   public virtual IRemplisseurSessionUtilisateur {
  CY_CLASSE(TRemplisseurSessionFournisseurChiffreurAES, TObjetInterfacable)
  CY_INTERFACES(IRemplisseurSessionUtilisateur)
 public:
  TRemplisseurSessionFournisseurChiffreurAES() = default;
  bool EstApplicable(ISessionUtilisateur*) override { return true; }
  bool PeutRemplir(ISessionUtilisateur*) override { return true; }
  void Remplir(ISessionUtilisateur* ASession) override;
};

}  // namespace cy

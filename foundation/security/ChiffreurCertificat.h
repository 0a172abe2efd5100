// A certificate's RSA key pair seen as a cipher (RSA-OAEP with SHA-1 in this
// system), and the provider of AES ciphers whose keys travel wrapped by RSA.
#pragma once

#include "foundation/security/Certificat.h"
#include "foundation/security/Chiffreur.h"

namespace cy {

// The padding used with a certificate's key.
struct IGestionBourrageChiffrementCertificat : virtual IInterface {
  CY_INTERFACE(IGestionBourrageChiffrementCertificat, "{075709C0-709E-4434-ABD0-F0883B687BAF}")
  virtual const TypeInfosBourrage* GetInfosBourrageChiffrement() = 0;
  virtual Cardinal GetFlagsChiffrement() = 0;
  virtual const TypeInfosBourrage* GetInfosBourrageDechiffrement() = 0;
  virtual Cardinal GetFlagsDechiffrement() = 0;
  virtual Cardinal GetFlagsCapi() = 0;
};

// RSA-OAEP with the named digest (for the mask generation as well).
class TGestionBourrageOaep : public TObjetInterfacable, public virtual IGestionBourrageChiffrementCertificat {
  CY_CLASSE(TGestionBourrageOaep, TObjetInterfacable)
  CY_INTERFACES(IGestionBourrageChiffrementCertificat)
 public:
  explicit TGestionBourrageOaep(String AAlgorithme) : FAlgorithme(std::move(AAlgorithme)) {
    FInfosOaep.AlgorithmeHachage = FAlgorithme;
  }
  const TypeInfosBourrage* GetInfosBourrageChiffrement() override { return &FInfosOaep; }
  Cardinal GetFlagsChiffrement() override { return BCRYPT_PAD_OAEP; }
  const TypeInfosBourrage* GetInfosBourrageDechiffrement() override { return &FInfosOaep; }
  Cardinal GetFlagsDechiffrement() override { return BCRYPT_PAD_OAEP; }
  Cardinal GetFlagsCapi() override { return CRYPT_OAEP; }

 private:
  String FAlgorithme;
  TypeInfosBourrage FInfosOaep;
};

class TChiffreurCertificat : public TChiffreur {
  CY_CLASSE(TChiffreurCertificat, TChiffreur)
 public:
  TChiffreurCertificat(IPtr<ICertificat> ACertificat, IPtr<IGestionBourrageChiffrementCertificat> ABourrage)
      : FCertificat(std::move(ACertificat)), FBourrage(std::move(ABourrage)) {}
  using TChiffreur::Chiffrer;
  using TChiffreur::TryDechiffrer;
  TBytes Chiffrer(const void* ABuffer, Integer ALongueur) override;
  bool PeutDechiffrer() override;
  bool TryDechiffrer(const void* ABuffer, Integer ALongueur, TBytes& AResultat) override;

 private:
  IPtr<ICertificat> FCertificat;
  IPtr<IGestionBourrageChiffrementCertificat> FBourrage;
};

CY_RESOURCESTRING(ChiffreurCertificat, SPasCertificatChiffrement, u"Ce certificat n'est pas un certificat de chiffrement.");

// Refuses a certificate without an enciphering usage (encipher only, data or key encipherment).
IPtr<IChiffreur> CreerChiffreurCertificat(const IPtr<ICertificat>& ACertificat,
                                          const IPtr<IGestionBourrageChiffrementCertificat>& ABourrage);
IPtr<IChiffreur> CreerChiffreurCertificatOaep(const IPtr<ICertificat>& ACertificat);

// The start-up test of the certificate path on the deployment's certificate
// of that thumbprint: OAEP encipherment of a fixed value checked by
// deciphering. False (never raising) when any step fails.
bool TesterChiffreurCertificat(const TBytes& AEmpreinte);
// The deployment certificate the start-up test uses: the SHA-1 thumbprint of
// one of the deployment's own certificates. None (the default): the test has
// nothing to try and leaves everything as it is.
void DefinirCertificatTestDemarrage(const TBytes& AEmpreinte);
// The start-up routine of the certificate path, on the process's chain of
// start-up routines before the symmetric cipher's: TesterChiffreurCertificat
// on the certificate above; when it fails, ModeApiCertificats becomes 2 and
// the calling thread's cache of deployment certificates is emptied, so that
// the next load reads the file again. Never raises.
void VerifierChiffreurCertificatAuDemarrage();

struct IInfosChiffrementAESDepuisRSA : virtual IInterface {
  CY_INTERFACE(IInfosChiffrementAESDepuisRSA, "{7971BC25-1A01-4E94-AF39-C7B0A1FA2734}")
  virtual IPtr<IChiffreur> GetChiffreur() = 0;
  virtual TBytes GetEmpreinteCertificat() = 0;
  virtual TBytes GetInfosAESChiffrees() = 0;
};

class TInfosChiffrementAESDepuisRSA : public TObjetInterfacable, public virtual IInfosChiffrementAESDepuisRSA {
  CY_CLASSE(TInfosChiffrementAESDepuisRSA, TObjetInterfacable)
  CY_INTERFACES(IInfosChiffrementAESDepuisRSA)
 public:
  TInfosChiffrementAESDepuisRSA(IPtr<IChiffreur> AChiffreur, TBytes AEmpreinte, TBytes AInfos)
      : FChiffreur(std::move(AChiffreur)), FEmpreinteCertificat(std::move(AEmpreinte)), FInfosAESChiffrees(std::move(AInfos)) {}
  IPtr<IChiffreur> GetChiffreur() override { return FChiffreur; }
  TBytes GetEmpreinteCertificat() override { return FEmpreinteCertificat; }
  TBytes GetInfosAESChiffrees() override { return FInfosAESChiffrees; }

 private:
  IPtr<IChiffreur> FChiffreur;
  TBytes FEmpreinteCertificat;
  TBytes FInfosAESChiffrees;
};

struct IFournisseurChiffreurAESDepuisRSA : virtual IInterface {
  CY_INTERFACE(IFournisseurChiffreurAESDepuisRSA, "{5107C73D-6F23-4BF6-A1F8-20523DF119BF}")
  virtual IPtr<IChiffreur> GetChiffreurDechiffrement(const TBytes& AEmpreinte, const TBytes& AInfosChiffrees) = 0;
  virtual IPtr<IChiffreur> GetChiffreurDechiffrementPourDestinataire(const String& ADestinataire,
                                                                     const TBytes& AInfosChiffrees) = 0;
  virtual void GetInfosChiffrement(IPtr<IChiffreur>& AChiffreur, TBytes& AEmpreinte, TBytes& AInfosChiffrees) = 0;
};

struct TypeInfosDechiffrementAESRSA {
  IPtr<IChiffreur> Chiffreur;
  TBytes EmpreinteInfosAES;
};

// Keeps each unwrapped cipher by the SHA-256 of its wrapped information, so
// that the key holder is asked once per wrapped key; subclasses ask it.
class TFournisseurChiffreurAESDepuisRSA : public TObjetInterfacable, public virtual IFournisseurChiffreurAESDepuisRSA {
  CY_CLASSE(TFournisseurChiffreurAESDepuisRSA, TObjetInterfacable)
  CY_INTERFACES(IFournisseurChiffreurAESDepuisRSA)
 public:
  IPtr<IChiffreur> GetChiffreurDechiffrement(const TBytes& AEmpreinte, const TBytes& AInfosChiffrees) override;
  IPtr<IChiffreur> GetChiffreurDechiffrementPourDestinataire(const String& ADestinataire,
                                                             const TBytes& AInfosChiffrees) override;
  void GetInfosChiffrement(IPtr<IChiffreur>& AChiffreur, TBytes& AEmpreinte, TBytes& AInfosChiffrees) override;

 protected:
  virtual IPtr<IChiffreur> RecupererChiffreurDechiffrement(const TBytes& AEmpreinte, const TBytes& AInfosChiffrees) = 0;
  virtual IPtr<IChiffreur> RecupererChiffreurDechiffrementPourDestinataire(const String& ADestinataire,
                                                                           const TBytes& AInfosChiffrees) = 0;

  TBytes FEmpreinteCertificat;
  TBytes FInfosAESChiffrees;
  IPtr<IChiffreur> FChiffreur;
  TArray<TypeInfosDechiffrementAESRSA> FInfosDechiffrement;
};

}  // namespace cy

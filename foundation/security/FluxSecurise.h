// The secured stream format ("FSFB"): any content enciphered with a fresh AES
// key, the key wrapped by a certificate's RSA key, with the digests, size and
// date of the clear content. Version 2 is written, versions 1 and 2 are read.
#pragma once

#include <memory>

#include "foundation/base/Stream.h"
#include "foundation/base/TypeInfo.h"
#include "foundation/security/Chiffreur.h"

namespace cy {

class TLecteurLE;

CY_ENUM(TypeStrategieCertificatChiffrement, SCC_CertificatConfigure, SCC_ForcerCertificatRessource,
        SCC_CertificatActuel);

// The RSA step, supplied by the caller: Dechiffrer must undo Chiffrer for the
// SHA-1 thumbprint (20 bytes) that Chiffrer returned.
struct IGestionChiffrementAsymCertificatBasNiveau : virtual IInterface {
  CY_INTERFACE(IGestionChiffrementAsymCertificatBasNiveau, "{DDD627FC-B5A7-4412-8B1C-32F1F198CFC4}")
  virtual TBytes Chiffrer(const TBytes& ADonnees, TypeStrategieCertificatChiffrement AStrategie,
                          TBytes& AEmpreinte) = 0;
  virtual TBytes Dechiffrer(const TBytes& ADonnees, const TBytes& AEmpreinte) = 0;
};

// Not a secured stream, or not in an accepted version.
class EFormatException : public EAbort { CY_EXCEPTION(EFormatException, EAbort) };

CY_RESOURCESTRING(FluxSecurise, SVersion1Insuffisante,
                  u"La version 1 est insuffisante : la version %0:d minimum est attendue");
CY_RESOURCESTRING(FluxSecurise, SEnteteInconnue, u"L'en-tête ne correspond pas à un format de fichier connu");
CY_RESOURCESTRING(FluxSecurise, SVersionInsuffisante,
                  u"La version %0:d est insuffisante : la version %1:d minimum est attendue");
CY_RESOURCESTRING(FluxSecurise, SVersionInconnue, u"FluxSecurise en version %d inconnu");
CY_RESOURCESTRING(FluxSecurise, SControleBlocRSA, u"Contrôle bloc RSA erroné");
CY_RESOURCESTRING(FluxSecurise, SDechiffrementContenuErrone, u"Déchiffrement contenu erroné");

// The AES ciphers of the last 10 wrapped key blocks, by SHA-256 of the block,
// so that the RSA step runs once per block. One thread at a time.
class TCacheChiffreur : public TObject {
  CY_CLASSE(TCacheChiffreur, TObject)
 public:
  struct TypeCacheChiffreur {
    TBytes EmpreinteSecret;
    TDateTime DateDernierAcces;
    IPtr<IChiffreur> Chiffreur;
    UInt64 OrdreAcces = 0;  // breaks ties of equal dates: the least recently used goes
  };
  static constexpr std::size_t cTailleMax = 10;

  // Appends, or replaces the least recently used entry when 10 are held.
  void AjouterChiffreur(const TBytes& AEmpreinte, const IPtr<IChiffreur>& AChiffreur);
  bool TryGetChiffreur(const TBytes& AEmpreinte, IPtr<IChiffreur>& AChiffreur);
  std::size_t Nombre() const { return FElements.size(); }

 private:
  TArray<TypeCacheChiffreur> FElements;
  UInt64 FCompteurAcces = 0;
};

// The manager's Chiffrer with its result reversed (CryptoAPI byte order), and the reverse.
TBytes ChiffrerCompatibleCapi(IGestionChiffrementAsymCertificatBasNiveau& AGestion, const TBytes& ADonnees,
                              TypeStrategieCertificatChiffrement AStrategie, TBytes& AEmpreinte);
TBytes DechiffrerCompatibleCapi(IGestionChiffrementAsymCertificatBasNiveau& AGestion, const TBytes& ADonnees,
                                const TBytes& AEmpreinte);

// The writer: its first write draws the AES key, which every later write of
// the same writer reuses with the same wrapped block and thumbprint.
class TFluxSecuriseChiffrement : public TObject {
  CY_CLASSE(TFluxSecuriseChiffrement, TObject)
 public:
  TFluxSecuriseChiffrement(IPtr<IGestionChiffrementAsymCertificatBasNiveau> AGestion,
                           TypeStrategieCertificatChiffrement AStrategie, bool ACompatibleCapi,
                           TCacheChiffreur* ACache);
  // Writes one secured stream of the whole source (read from its start).
  void ChiffrerDansStream(TStream& ACible, TStream& ASource, bool ACompresser);
  // Builds the stream in memory, creates the file's folders and writes the
  // file (mode 0600, through a temporary file renamed once complete); a
  // failure leaves no partial file.
  void ChiffrerDansFichier(const String& ANomFichier, TStream& ASource, bool ACompresser);

 private:
  void PreparerChiffreur();
  TBytes FEmpreinteCleChiffree;
  TBytes FCleChiffree;
  IPtr<IChiffreur> FChiffreur;
  String FInfoDechiffrement;
  bool FCompatibleCapi;
  TCacheChiffreur* FCacheChiffreur;
  IPtr<IGestionChiffrementAsymCertificatBasNiveau> FGestChiffAsymCertBasNiveau;
  TypeStrategieCertificatChiffrement FStrategieCertificatChiffrement;
};

// The reader; LireInfoDechiffrement and DechiffrerCle say how a wrapped key is unwrapped.
class TFluxSecuriseDechiffrement : public TObject {
  CY_CLASSE(TFluxSecuriseDechiffrement, TObject)
 public:
  // Without a cache the reader makes and frees its own.
  TFluxSecuriseDechiffrement(bool ACompatibleCapi, TCacheChiffreur* ACache, Integer AVersionMinimale);
  ~TFluxSecuriseDechiffrement() override;

  // The clear content positioned at 0; an empty file gives an empty stream.
  std::unique_ptr<TBytesStream> DechiffrerDepuisFichier(const String& ANomFichier);
  std::unique_ptr<TBytesStream> DechiffrerDepuisOctets(const TBytes& AImage);
  // Version 2 only: size, MD5 and local date of writing, without deciphering.
  bool TryGetInformationsDepuisFichier(const String& ANomFichier, Int64& ATaille, TBytes& AMD5, TDateTime& ADate);
  bool TryGetInformationsDepuisOctets(const TBytes& AImage, Int64& ATaille, TBytes& AMD5, TDateTime& ADate);
  const String& InfoDechiffrement() const { return FInfoDechiffrement; }

 protected:
  virtual void LireInfoDechiffrement(TLecteurLE& ALecteur) = 0;
  virtual TBytes DechiffrerCle(const TBytes& ACleChiffree) = 0;

  String FInfoDechiffrement;
  bool FCompatibleCapi;

 private:
  Integer LireVersion(TLecteurLE& ALecteur);
  IPtr<IChiffreur> ObtenirChiffreur(const TBytes& ACleChiffree, const TBytes& ACleCache);
  TBytes DechiffrerV1(TLecteurLE& ALecteur);
  TBytes DechiffrerV2(TLecteurLE& ALecteur);

  TCacheChiffreur* FCacheChiffreur;
  bool FDoitDetruireCacheChiffreur;
  Integer FVersionMinimale;
};

// The reader whose wrapped keys are unwrapped by the certificate of the stored thumbprint.
class TFluxSecuriseDechiffrementCertificat : public TFluxSecuriseDechiffrement {
  CY_CLASSE(TFluxSecuriseDechiffrementCertificat, TFluxSecuriseDechiffrement)
 public:
  TFluxSecuriseDechiffrementCertificat(IPtr<IGestionChiffrementAsymCertificatBasNiveau> AGestion,
                                       bool ACompatibleCapi, TCacheChiffreur* ACache, Integer AVersionMinimale);

 protected:
  void LireInfoDechiffrement(TLecteurLE& ALecteur) override;
  TBytes DechiffrerCle(const TBytes& ACleChiffree) override;

 private:
  IPtr<IGestionChiffrementAsymCertificatBasNiveau> FGestionChiffrementAsymCertificatBasNiveau;
};

}  // namespace cy

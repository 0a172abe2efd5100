// The per-base secret: the fixed-size secret block a base file carries after
// its canary GUID (keys enciphered by the main data server, never in clear),
// the ciphers read from it and the ciphers to write with, renewal of the
// secret, and the fixed keys that open base files of the older header variants.
#pragma once

#include <array>

#include "foundation/base/Guid.h"
#include "foundation/security/ChaineChiffree.h"
#include "foundation/security/FluxSecurise.h"

namespace cy {

class TStream;

// One cipher per TypeSensibiliteDonnees value (ordinary, sensitive).
using TypeTableauChiffreurs = std::array<IPtr<IChiffreur>, 2>;
// The key sizes of a base secret, per sensitivity.
using TypeTableauTailleCles = std::array<Integer, 2>;
inline constexpr TypeTableauTailleCles cTaillesClesBase{16, 32};
inline constexpr Integer cTailleVIBase = 16;

// The secret block: always exactly this size, stored in a base file as a byte
// array (32-bit length, then the bytes) right after the canary GUID.
inline constexpr Integer cTailleBlocSecret = 1024;
inline constexpr Integer cVersionBlocSecret = 1;
inline constexpr TGUID cCanaryChiffrement = GUID("{F4AFD291-3AA5-4C92-BC3F-CC16F3529D72}");

// Options of EcrireBlocSecret.
inline constexpr Integer cOptionConserverBourrage = 1;
inline constexpr Integer cOptionTransmettreBlocSAV = 2;

// Renewal requests of CreateDepuisBloc.
inline constexpr Integer cRenouvellementJamais = 0;
inline constexpr Integer cRenouvellementSiTropAncien = 1;
inline constexpr Integer cRenouvellementToujours = 2;

CY_RESOURCESTRING(GestionSecretChiffrementSymetrique, SVersionSecretInconnue,
                  u"La version du secret de chiffrement (%d) est inconnue");
CY_RESOURCESTRING(GestionSecretChiffrementSymetrique, SCanaryIntrouvable, u"Canary chiffrement introuvable");
CY_RESOURCESTRING(GestionSecretChiffrementSymetrique, SIncoherenceTaillesBloc,
                  u"Incohérence entre les tailles de bloc de chiffrement");
CY_RESOURCESTRING(GestionSecretChiffrementSymetrique, SBlocSecretAltere,
                  u"Le bloc du secret de chiffrement est altéré : son empreinte ne correspond pas à son contenu");
CY_RESOURCESTRING(GestionSecretChiffrementSymetrique, SBlocsSecretTropGrands,
                  u"Les blocs du secret de chiffrement (%d octets) dépassent la place du bloc de %d octets");
CY_RESOURCESTRING(GestionSecretChiffrementSymetrique, SSecretSansServeur,
                  u"Le secret de chiffrement de la base ne peut être géré sans le serveur de données");
CY_RESOURCESTRING(GestionSecretChiffrementSymetrique, SSecretDeploiementNonConfigure,
                  u"Cette base d'un format ancien ne peut être ouverte : aucun fichier de secret de déploiement n'est configuré");
CY_RESOURCESTRING(GestionSecretChiffrementSymetrique, SSecretDeploiementIntrouvable,
                  u"Cette base d'un format ancien ne peut être ouverte : le fichier de secret de déploiement \"%s\" est introuvable");
CY_RESOURCESTRING(GestionSecretChiffrementSymetrique, SSecretDeploiementNonProtege,
                  u"Le fichier de secret de déploiement \"%s\" doit n'être accessible qu'à son propriétaire (mode 0600).");
CY_RESOURCESTRING(GestionSecretChiffrementSymetrique, SSecretDeploiementNonOrdinaire,
                  u"Le fichier de secret de déploiement \"%s\" doit être un fichier ordinaire (ni lien, ni tube, ni périphérique, ni dossier).");
CY_RESOURCESTRING(GestionSecretChiffrementSymetrique, SSecretDeploiementProprietaire,
                  u"Le fichier de secret de déploiement \"%0:s\" appartient à l'uid %1:d : il doit appartenir à root ou au compte du service (uid %2:d).");
CY_RESOURCESTRING(GestionSecretChiffrementSymetrique, SSecretDeploiementMalForme,
                  u"Le fichier de secret de déploiement \"%s\" est mal formé : il doit donner \"cle=\" et \"vi=\" en hexadécimal");

// An expired support copy of a base.
class EExceptionBaseSAVPerimee : public Exception { CY_EXCEPTION(EExceptionBaseSAVPerimee, Exception) };

// The server side of the secret (the main data server, reached through the
// client manager): it generates the keys and enciphers and deciphers the
// client block (for a certificate it holds) and the support block. Dates are UTC.
struct IGestionChiffrementAsymSecretChiffrementSymetrique : virtual IInterface {
  CY_INTERFACE(IGestionChiffrementAsymSecretChiffrementSymetrique, "{E398A99B-5B04-460A-BC01-EF5518B2FBC3}")
  virtual void GetParametresRenouvellement(bool& ARenouvellementAutorise, Integer& AAgeMaximalSecondes) = 0;
  virtual void GenererSecretChiffrementSymetrique(const TypeTableauTailleCles& ATaillesCles, Integer ATailleVI,
                                                  TypeStrategieCertificatChiffrement AStrategie,
                                                  TBytes& AEmpreinteCertificat, TypeTableauChiffreurs& AChiffreurs,
                                                  TBytes& ABlocClient, TBytes& ABlocSAV) = 0;
  virtual void DechiffrerBlocClient(Integer AVersion, const TBytes& AEmpreinteSecret, const TBytes& ABlocClient,
                                    const TypeTableauTailleCles& ATaillesCles, Integer ATailleVI,
                                    TBytes& AEmpreinteCertificat, TDateTime& ADateGeneration,
                                    TypeTableauChiffreurs& AChiffreurs) = 0;
  virtual void DechiffrerBlocSAV(Integer AVersion, const TBytes& ABlocSAV, const TypeTableauTailleCles& ATaillesCles,
                                 Integer ATailleVI, TypeTableauChiffreurs& AChiffreurs) = 0;
  virtual TBytes ChiffrerBlocSAVDureeLimitee(const TBytes& ABlocClient, const TypeTableauTailleCles& ATaillesCles,
                                             Integer ATailleVI, TDateTime AFinValidite) = 0;
  virtual TBytes ChiffrerBlocClient(TypeStrategieCertificatChiffrement AStrategie, const TBytes& ABlocClient,
                                    const TBytes& ABlocSAV, const TypeTableauTailleCles& ATaillesCles,
                                    Integer ATailleVI, TBytes& AEmpreinteCertificat) = 0;
  virtual bool StrategieNecessiteRechiffrement(const TBytes& AEmpreinteCertificat,
                                               TypeStrategieCertificatChiffrement AStrategie) = 0;
  virtual bool EstDansUnContexteEmploye() = 0;
};

struct IGestionSecretChiffrementSymetrique : virtual IInterface {
  CY_INTERFACE(IGestionSecretChiffrementSymetrique, "{6E3761ED-F75D-447E-80AA-0B34C8B151A7}")
  // The 1024 bytes of the block. Client and support blocks too large for it
  // are refused before anything changes.
  virtual TBytes EcrireBlocSecret(TDateTime AFinValiditeSAV, TypeStrategieCertificatChiffrement AStrategie,
                                  Integer AOptions) = 0;
  // The 32-byte digest held in the block.
  virtual TBytes GetEmpreinteSecret() = 0;
  // The cipher the stored data was written with; none when not renewed.
  virtual IPtr<IChiffreur> GetChiffreurLecture(TypeSensibiliteDonnees ASensibilite) = 0;
  // The cipher to write with.
  virtual IPtr<IChiffreur> GetChiffreurEcriture(TypeSensibiliteDonnees ASensibilite) = 0;
  virtual bool NecessiteRechiffrement() = 0;
  virtual void OublierAnciensChiffreurs() = 0;
  virtual void GetBlocs(TBytes& ABlocClient, TBytes& ABlocSAV, TBytes& ABourrage, TBytes& AEmpreinteCertificat) = 0;
  virtual bool StrategieNecessiteRechiffrement(TypeStrategieCertificatChiffrement AStrategie) = 0;
  // A copy of the source whose block is replaced by a new one.
  virtual void RemplacerBlocDansFlux(TStream& ASource, TStream& ACible, TypeStrategieCertificatChiffrement AStrategie,
                                     TDateTime AFinValiditeSAV) = 0;
  // Rewrites the block in place when the strategy or a support validity asks
  // for it; False when nothing changed (or, when tolerated, no marker).
  virtual bool MettreAJourBlocDansFlux(TStream& AFlux, TypeStrategieCertificatChiffrement AStrategie,
                                       TDateTime AFinValiditeSAV, bool ATolererAbsenceMarqueur,
                                       bool AConserverBlocSAV) = 0;
};

class TGestionSecretChiffrementSymetrique : public TObjetInterfacable,
                                            public virtual IGestionSecretChiffrementSymetrique {
  CY_CLASSE(TGestionSecretChiffrementSymetrique, TObjetInterfacable)
  CY_INTERFACES(IGestionSecretChiffrementSymetrique)
 public:
  explicit TGestionSecretChiffrementSymetrique(IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> AGestionAsym);

  // Base files of the older header variants: a fixed key and initial vector,
  // both obfuscated. With ADeriver the key becomes the MD5 digest of the key
  // given. The stored data is read with them and a new secret is generated
  // for writing, so such a file is only ever read in its old form.
  static IPtr<IGestionSecretChiffrementSymetrique> CreateDepuisClesFixes(
      IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> AGestionAsym, const TBytes& ACleOffusquee,
      const TBytes& AVIOffusque, bool ADeriver);
  // Header variants 0 to 4: the product's fixed key and initial vector come
  // from the deployment secret file (DefinirFichierSecretDeploiement); without
  // it such a base is refused with a clear message.
  static IPtr<IGestionSecretChiffrementSymetrique> CreateDepuisClesDeploiement(
      IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> AGestionAsym);
  // A block read from a base file (or none) with a renewal request
  // (cRenouvellement...); a known secret whose digest is the block's gives its
  // ciphers without asking the server.
  static IPtr<IGestionSecretChiffrementSymetrique> CreateDepuisBloc(
      IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> AGestionAsym, const TBytes* ABloc,
      Integer ARenouvellement, IGestionSecretChiffrementSymetrique* ASecretConnu);
  static IPtr<IGestionSecretChiffrementSymetrique> CreateNouveau(
      IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> AGestionAsym,
      TypeStrategieCertificatChiffrement AStrategie);

  TBytes EcrireBlocSecret(TDateTime AFinValiditeSAV, TypeStrategieCertificatChiffrement AStrategie,
                          Integer AOptions) override;
  TBytes GetEmpreinteSecret() override { return FEmpreinteSecret; }
  IPtr<IChiffreur> GetChiffreurLecture(TypeSensibiliteDonnees ASensibilite) override;
  IPtr<IChiffreur> GetChiffreurEcriture(TypeSensibiliteDonnees ASensibilite) override;
  bool NecessiteRechiffrement() override;
  void OublierAnciensChiffreurs() override;
  void GetBlocs(TBytes& ABlocClient, TBytes& ABlocSAV, TBytes& ABourrage, TBytes& AEmpreinteCertificat) override;
  bool StrategieNecessiteRechiffrement(TypeStrategieCertificatChiffrement AStrategie) override;
  void RemplacerBlocDansFlux(TStream& ASource, TStream& ACible, TypeStrategieCertificatChiffrement AStrategie,
                             TDateTime AFinValiditeSAV) override;
  bool MettreAJourBlocDansFlux(TStream& AFlux, TypeStrategieCertificatChiffrement AStrategie,
                               TDateTime AFinValiditeSAV, bool ATolererAbsenceMarqueur,
                               bool AConserverBlocSAV) override;

  // Reads a block; ATropAncien tells whether its keys are older than the
  // server's maximum age.
  void LireBlocSecret(const TBytes& ABloc, IGestionSecretChiffrementSymetrique* ASecretConnu, bool& ATropAncien);
  void GenererSecret(TypeStrategieCertificatChiffrement AStrategie);

 private:
  IGestionChiffrementAsymSecretChiffrementSymetrique& Serveur();

  bool FRenouvellementAutorise = false;
  Integer FAgeMaximal = 0;
  bool FAvecBlocSAV = false;
  TBytes FEmpreinteSecret;
  IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> FGestionAsym;
  TBytes FBlocClient;
  TBytes FBlocSAV;
  TBytes FBourrage;
  TBytes FEmpreinteCertificat;
  TypeTableauChiffreurs FChiffreursLecture;
  TypeTableauChiffreurs FChiffreursEcriture;
};

// The offset just after the first canary GUID of the stream (a marker in its
// last 16 bytes is not looked at), or -1. The stream's position is kept.
Int64 ChercherMarqueurChiffrement(TStream& AFlux);

// The deployment secret file holding the fixed key and initial vector of the
// older header variants: lines "cle=<hexadecimal>" and "vi=<hexadecimal>",
// mode 0600. Empty: none configured.
void DefinirFichierSecretDeploiement(const String& AChemin);

// The base's folder: the file's folder followed by its name without extension
// and without surrounding spaces.
String DossierDeBase(const String& ANomFichierBase);
// The search mask of the base's users folder.
String MasqueFichiersUtilisateurs(const String& ANomFichierBase);

}  // namespace cy

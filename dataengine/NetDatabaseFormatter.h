// The base-file formatter: writes and reads the layout of a base file (file
// header with the NetBase header, canary and secret block; the "PARAM"
// section; one "DATA" section per netdonnee; "CMD" sections appended after
// the last save). Writes the current header variant 6 and reads variants 0
// to 6. Also lists the sections of a file in a skeleton without loading it,
// and rebuilds a file from a skeleton.
#pragma once

#include <vector>

#include "dataengine/NetFormatter.h"
#include "foundation/base/Guid.h"
#include "foundation/base/ResourceString.h"
// The base secret is held by every formatter (and by the constructors that
// derived formatters inherit): its type must be complete for all includers.
#include "foundation/security/GestionSecretChiffrementSymetrique.h"

namespace cy {

class TSqueletteNetFichier;
class TConstructeurSquelette;
struct IDecoupeurDonneesBrutes;

// The first 4 bytes of every base file.
struct TypeEnteteNetFichier {
  Word Signature = 0;
  Byte VersionFichier = 1;
  Byte SousVersionFichier = 6;
  bool operator==(const TypeEnteteNetFichier&) const = default;
};

// The NetBase header: 48 bytes written and read as one block.
inline constexpr Integer cTailleEnteteNetBase = 48;
inline constexpr Integer cLongueurMaxIdentifiantBase = 38;
struct TypeEnteteNetBase {
  Integer NombreNetDonnees = 0;
  Cardinal Flags = 0;
  // Length byte then up to 38 single-byte characters; the rest not significant.
  Byte IdentifiantBase[39] = {};
  Byte Bourrage = 0;

  // The identifier as text (single-byte characters, Windows-1252).
  String GetIdentifiant() const;
  // Cut to 38 characters; the bytes after the last one become 0.
  void SetIdentifiant(const String& AIdentifiant);
  void VersOctets(Byte* AOctets) const;  // 48 bytes
  void DepuisOctets(const Byte* AOctets);
  bool operator==(const TypeEnteteNetBase&) const = default;
};

// The canary written just before the secret block of header variant 6.
inline constexpr TGUID cCanaryBlocChiffrement = GUID("{F4AFD291-3AA5-4C92-BC3F-CC16F3529D72}");
inline constexpr Byte cSousVersionFichierCourante = 6;

CY_RESOURCESTRING(NetDatabaseFormatter, SSignatureInconnue, u"Erreur lecture Entete Signature inconnue");
CY_RESOURCESTRING(NetDatabaseFormatter, SCanaryNonVerifie, u"Canary bloc chiffrement non vérifié");
CY_RESOURCESTRING(NetDatabaseFormatter, SVersionNonRaisonnable, u"Erreur lecture Entete version non raisonnable");
CY_RESOURCESTRING(NetDatabaseFormatter, SSignatureParametres, u"Signature parametres incorrecte");
CY_RESOURCESTRING(NetDatabaseFormatter, STailleLueEcrite, u"Problème taille lue et écrite");
CY_RESOURCESTRING(NetDatabaseFormatter, SNombreTablesInferieur,
                  u"Nombre de tables lues inférieur au nombre de tables écrites");
CY_RESOURCESTRING(NetDatabaseFormatter, SNetDonneeInconnue,
                  u"La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)");
CY_RESOURCESTRING(NetDatabaseFormatter, SDifferenceTailleNetDonnee,
                  u"Différence de taille écrite et lue de la netdonnee %s");
CY_RESOURCESTRING(NetDatabaseFormatter, SErreurChargementCommande, u"LireCommande %s : Erreur chargement");
CY_RESOURCESTRING(NetDatabaseFormatter, SRetrograderSAV, u"Impossible de rétrograder une base SAV en base Client");
CY_RESOURCESTRING(NetDatabaseFormatter, STailleEcriteInvalide, u"Taille écrite non valide");
CY_RESOURCESTRING(NetDatabaseFormatter, SSectionHorsFichier,
                  u"La section %s annonce %d octets au-delà de la fin du fichier");

struct INetFormatterMonoFichier : virtual IInterface {
  CY_INTERFACE(INetFormatterMonoFichier, "{D8AE344D-0C41-4DD1-A594-E9D5D837969B}")
  virtual IPtr<IResultat> LireEnteteEtParametresSquelette(Byte AModeSecret, TConstructeurSquelette* ASquelette,
                                                          Boolean AEnteteSeule) = 0;
  virtual IPtr<IResultat> LireDonneeSquelette(TCustomNetDonnee*& ANetDonnee, TConstructeurSquelette* ASquelette) = 0;
  virtual IPtr<IResultat> LireCommandeSquelette(TCommandeModification*& ACommande,
                                                TConstructeurSquelette* ASquelette) = 0;
  // Owned by the caller.
  virtual TSqueletteNetFichier* ConstruireSquelette(IDecoupeurDonneesBrutes* ADecoupeur) = 0;
  // AGenres: bit N for kind N; 0 means everything.
  virtual void EcrireDepuisSquelette(TSqueletteNetFichier* ASquelette, IFormatter* ACible,
                                     const std::vector<String>& ANomsExclus, Byte AGenres) = 0;
};

class TNetDatabaseFormatter : public TNetFormatter, public virtual INetFormatterMonoFichier {
  CY_CLASSE(TNetDatabaseFormatter, TNetFormatter)
  CY_INTERFACES(INetFormatterMonoFichier)
 public:
  using TNetFormatter::TNetFormatter;
  ~TNetDatabaseFormatter() override;

  IPtr<IResultat> LireEnteteEtParametres(Byte AModeSecret) override {
    return LireEnteteEtParametresSquelette(AModeSecret, nullptr, false);
  }
  Boolean LireTagDonnee() override;
  IPtr<IResultat> LireDonnee(TCustomNetDonnee*& ANetDonnee) override { return LireDonneeSquelette(ANetDonnee, nullptr); }
  Boolean LireTagCommande() override;
  IPtr<IResultat> LireCommande(TCommandeModification*& ACommande) override {
    return LireCommandeSquelette(ACommande, nullptr);
  }
  IPtr<IResultat> EcrireEnteteEtParametres(Byte AOptionSecret, Double ADate) override;
  IPtr<IResultat> EcrireDonnee(TCustomNetDonnee* ANetDonnee) override;
  IPtr<IResultat> EcrireCommande(TCommandeModification* ACommande) override;
  Integer LireInfosEntete(Byte AModeSecret, TypeVersion& AVersion, TypeProduitBrenva& AProduit,
                          IPtr<IGestionSecretChiffrementSymetrique>& AGestionSecret) override;

  IPtr<IResultat> LireEnteteEtParametresSquelette(Byte AModeSecret, TConstructeurSquelette* ASquelette,
                                                  Boolean AEnteteSeule) override;
  IPtr<IResultat> LireDonneeSquelette(TCustomNetDonnee*& ANetDonnee, TConstructeurSquelette* ASquelette) override;
  IPtr<IResultat> LireCommandeSquelette(TCommandeModification*& ACommande,
                                        TConstructeurSquelette* ASquelette) override;
  TSqueletteNetFichier* ConstruireSquelette(IDecoupeurDonneesBrutes* ADecoupeur) override;
  void EcrireDepuisSquelette(TSqueletteNetFichier* ASquelette, IFormatter* ACible,
                             const std::vector<String>& ANomsExclus, Byte AGenres) override;

  // True: the file carries the NetBase header after the file header.
  virtual Boolean GetGestionEnteteNetBase() { return true; }
  static Boolean EstSignatureAcceptee(TNetFormatterClass AClasse, Word ASignature, const String&, IFormatter*) {
    return AClasse && ASignature == AClasse->Signature;
  }

  // Size bracketing of a section: the position of an Int32 0 written here;
  // then that size written back, answering the end position.
  Int64 DebuterTaille();
  Int64 TerminerTaille(Int64 APositionTaille);
  static Boolean VerifierTaille(Int64 ADebut, Int64 AFin, Int64 ATaille) { return ADebut + ATaille == AFin; }

  const TypeVersion& GetVersionBase() const noexcept { return FVersionBase; }
  TypeProduitBrenva GetProduit() const noexcept { return FProduit; }
  const TypeEnteteNetBase& GetEnteteNetBase() const noexcept { return FEnteteNetBase; }
  const TypeEnteteNetFichier& GetEnteteNetFichier() const noexcept { return FEnteteNetFichier; }
  TypeGenreApplicationBrenva GetGenreEcrivain() const noexcept { return FGenreEcrivain; }
  TypePaysDistribution GetPays() const noexcept { return FPays; }
  const IPtr<IGestionSecretChiffrementSymetrique>& GetGestionSecret() const noexcept { return FGestionSecret; }

 protected:
  INetBaseFichier* NetBase();
  String NomFichierMessages();
  // Reads one Int32 size and checks it against the bytes left of the stream.
  Integer LireTailleSection(const String& ASection);

  TypeVersion FVersionBase;
  TypeProduitBrenva FProduit = PBV_NONASSIGNE;
  IPtr<IGestionSecretChiffrementSymetrique> FGestionSecret;
  TypeEnteteNetBase FEnteteNetBase;
  Integer FNombreNetDonneesLues = 0;

 private:
  TypeEnteteNetFichier FEnteteNetFichier;
  TypeGenreApplicationBrenva FGenreEcrivain = GAI_Indefini;
  TypePaysDistribution FPays = FRANCE;
};

}  // namespace cy

// The base cache: an enciphered copy, on this server's own disk, of the last
// base stream received from the main data server, whose fingerprints let the
// server send only what changed at the next load.
#pragma once

#include <memory>

#include "dataengine/SqueletteNetFichier.h"
#include "foundation/base/Progression.h"
#include "net/AbonneGestionRetablissementConnexion.h"

namespace cy {

class TNetBase;
struct TEvenementNetBase;
struct IDossierSpecial;
struct IListeNetFormatterClass;
struct IAccesseurLectureSessionCourante;
struct IFournisseurChiffreurAESDepuisRSA;
struct IInfosChiffrementAESDepuisRSA;
struct IInvocateurMultiple;
class TStream;
class TGestionCacheNetBase;

CY_RESOURCESTRING(GestionCacheNetBase, SFormatCacheNonSupporte,
                  u"format de cache plus supporté, le prochain cache écrit sera bon");
CY_RESOURCESTRING(GestionCacheNetBase, SValeurHexaIncorrecte, u"Valeur héxadécimale incorrecte");
CY_RESOURCESTRING(GestionCacheNetBase, SFichierCacheTronque, u"Fichier de cache tronqué");
CY_RESOURCESTRING(GestionCacheNetBase, SEcritureCacheEnCours, u"Ecriture du cache en cours");

// The first 32-bit value of a cache file (the bytes 43 50 43 53).
inline constexpr Cardinal cMagicCacheNetBase = 0x53435043;

// The fields of a cache file, as the provider and the cipher give them.
struct TypeContenuFichierCacheNetBase {
  TBytes EmpreinteCertificat;  // raw digest; on disk as upper-case hexadecimal text
  TBytes InfosAESChiffrees;    // wrapped key in the provider's order; on disk reversed
  TBytes BaseChiffree;         // the zlib-compressed base stream, enciphered
  TBytes DefinitionsBlocs;     // to the end of the file, as written by the block definitions
};

// The bytes of a cache file.
TBytes CoderFichierCacheNetBase(const TypeContenuFichierCacheNetBase& AContenu);
// Reads them back; every length is checked against the bytes left. Raises
// on a wrong magic, a cut field or a digest that is not hexadecimal.
TypeContenuFichierCacheNetBase DecoderFichierCacheNetBase(const TBytes& AOctets);

// The name a base keeps its cache under: every separator, control character
// and character that a file name cannot hold becomes '_'; a name that stays
// empty, made of dots only or too long for a file name gives an empty name
// (no cache for it).
String NomSurFichierCacheNetBase(const String& ANomBase);

// One cache entry held in memory: the base stream and the block definitions,
// both owned by the entry.
class TFluxCacheNetBase {
 public:
  // Takes both streams over; the caller's references are left empty.
  TFluxCacheNetBase(std::unique_ptr<TStream>& AFluxBase, std::unique_ptr<TStream>& AFluxDefinitionBlocs);
  ~TFluxCacheNetBase();
  TFluxCacheNetBase(const TFluxCacheNetBase&) = delete;
  TFluxCacheNetBase& operator=(const TFluxCacheNetBase&) = delete;
  // Each positioned at 0.
  TStream* GetFluxBase();
  TStream* GetFluxDefinitionBlocs();

 private:
  std::unique_ptr<TStream> FFluxBase;
  std::unique_ptr<TStream> FFluxDefinitionBlocs;
};

// While the cache holds one, cached streams stay in it instead of files.
// No GUID is given for it by the system: the name-based (version 5) GUID of
// "cy:IDetenteurFluxCacheNetBase".
struct IDetenteurFluxCacheNetBase : virtual IInterface {
  CY_INTERFACE(IDetenteurFluxCacheNetBase, "{D0B30A75-4839-5601-B9A3-7622D6D8C265}")
  // The entry held, nil when none.
  virtual TFluxCacheNetBase* GetFlux() = 0;
  // Keeps AFlux (taken over, AFlux left empty) unless an entry is held
  // already (AFlux left as it was); true when kept.
  virtual Boolean SetFlux(std::unique_ptr<TFluxCacheNetBase>& AFlux) = 0;
};

class TDetenteurFluxCacheNetBase : public TObjetInterfacable, public virtual IDetenteurFluxCacheNetBase {
  CY_CLASSE(TDetenteurFluxCacheNetBase, TObjetInterfacable)
  CY_INTERFACES(IDetenteurFluxCacheNetBase)
 public:
  TFluxCacheNetBase* GetFlux() override { return FFlux.get(); }
  Boolean SetFlux(std::unique_ptr<TFluxCacheNetBase>& AFlux) override;

 private:
  std::unique_ptr<TFluxCacheNetBase> FFlux;
};

// Holds the cache in memory while the link to the main data server is being
// re-established: the base read again then is kept, not written to disk.
class TAbonneRCCacheNetBase : public TAbonneGestionRetablissementConnexion {
  CY_CLASSE(TAbonneRCCacheNetBase, TAbonneGestionRetablissementConnexion)
 public:
  // ACache is not counted: the cache unsubscribes and forgets this subscriber before it goes.
  TAbonneRCCacheNetBase(IInvocateurMultiple* AAbonnes, TGestionCacheNetBase* ACache);
  // Hands the cache a new memory holder.
  void SurEntreeModeRetablissementConnexion(const IPtr<IInfosRetablissementConnexion>& AInfosRetablissementConnexion,
                                            Integer ANbMaxSecondes) override;
  // Takes the memory holder back from the cache.
  void SurSortieModeRetablissementConnexion(TypeRaisonSortieModeRetablissementConnexion ARaison,
                                            const IPtr<IInfosRetablissementConnexion>& AInfosRetablissementConnexion) override;
  void Oublier() noexcept { FCache = nullptr; }

 private:
  TGestionCacheNetBase* FCache;
};

// No GUID is given for it by the system: the name-based (version 5) GUID of
// "cy:IGestionCacheNetBase".
struct IGestionCacheNetBase : virtual IInterface {
  CY_INTERFACE(IGestionCacheNetBase, "{EDDE3C78-9553-5D25-A395-14AF5095927E}")
  // The fingerprints, skeleton and formatter of the cached copy of a base;
  // false (outputs cleared) when there is none or it cannot be read.
  virtual Boolean ChargerCache(const String& AIdentifiantBase, TBytes& AEmpreintes,
                               std::unique_ptr<TSqueletteNetFichier>& ASquelette, IPtr<IFormatter>& AFormateur) = 0;
  // The full stream from the server's minimal one and the cached copy; empty when that fails.
  virtual TBytes ReconstituerBase(const TBytes& AFluxMinimalServeur, IFormatter* AFormatterCacheClient,
                                  TSqueletteNetFichier* ASqueletteClient) = 0;
  virtual void InitialiserChiffrement(TNetBase* ANetBase) = 0;
  virtual void EcrireCache(TNetBase* ANetBase, IProgression* AProgression) = 0;
  virtual String GetNomFichierBase(TNetBase* ANetBase) = 0;
};

class TGestionCacheNetBase : public TObjetInterfacable, public virtual IGestionCacheNetBase {
  CY_CLASSE(TGestionCacheNetBase, TObjetInterfacable)
  CY_INTERFACES(IGestionCacheNetBase)
 public:
  // The largest base kept in the cache once inflated.
  static constexpr std::size_t CTailleMaxBaseParDefaut = std::size_t(2) << 30;

  // ADossiers gives the cache folder; AFormateurs finds the class that reads
  // a cached stream; ASessions gives the current session; AFabriqueProgression
  // (may be nil) shows the writes the base's events start; with
  // ARetablissements (the subscribers to re-establishments of the
  // connection, may be nil) the cache holds its streams in memory while a
  // re-establishment lasts.
  TGestionCacheNetBase(IDossierSpecial* ADossiers, IListeNetFormatterClass* AFormateurs,
                       IAccesseurLectureSessionCourante* ASessions,
                       std::size_t ATailleMaxBase = CTailleMaxBaseParDefaut,
                       IFabriqueProgressionAsync* AFabriqueProgression = nullptr,
                       IInvocateurMultiple* ARetablissements = nullptr);
  ~TGestionCacheNetBase() override;

  Boolean ChargerCache(const String& AIdentifiantBase, TBytes& AEmpreintes,
                       std::unique_ptr<TSqueletteNetFichier>& ASquelette, IPtr<IFormatter>& AFormateur) override;
  TBytes ReconstituerBase(const TBytes& AFluxMinimalServeur, IFormatter* AFormatterCacheClient,
                          TSqueletteNetFichier* ASqueletteClient) override;
  void InitialiserChiffrement(TNetBase* ANetBase) override;
  void EcrireCache(TNetBase* ANetBase, IProgression* AProgression) override;
  String GetNomFichierBase(TNetBase* ANetBase) override;

  // The full name of the cache file of a base for a session kind, inside the
  // cache folder ("_xx.cnb" for the empty identifier of the published base);
  // empty on any failure.
  virtual String GetNomFichier(const String& AIdentifiantBase, Byte AGenre);

  // The identifier a base's cache is written under: the one the last load
  // asked for (the transfer names the base it fetches), so that a write and
  // the next load name the same file. Empty until a load asked.
  const String& GetIdentifiantCache() const noexcept { return FIdentifiantCache; }
  Boolean AvecIdentifiantCache() const noexcept { return FAvecIdentifiantCache; }

  // While set, cached streams are held by ADetenteur instead of files (nil: files again).
  void SetDetenteurMemoire(IDetenteurFluxCacheNetBase* ADetenteur);
  const IPtr<IDetenteurFluxCacheNetBase>& GetDetenteurMemoire() const noexcept { return FDetenteurMemoire; }
  // The re-establishment subscriber, present when subscribers were given.
  const IPtr<TAbonneRCCacheNetBase>& GetAbonneRetablissement() const noexcept { return FAbonneRetablissement; }

  // Writes the cache file of a base stream already in memory (the part of
  // EcrireCache after the base is written). False when nothing was written.
  Boolean EcrireFichierCache(const String& ANomBase, const TBytes& AFluxBase, const TBytes& ADefinitionsBlocs);
  // The base stream and block definitions of a cache file, deciphered and
  // inflated (bounded). Raises on any fault.
  void LireFichierCache(const String& ANomFichier, TBytes& AFluxBase, TBytes& ADefinitionsBlocs);

  // The cipher information and session kind, as InitialiserChiffrement sets them.
  void SetChiffrement(IFournisseurChiffreurAESDepuisRSA* AFournisseur, Byte AGenreSession);
  Byte GetGenreSession() const noexcept { return FGenreSession; }
  Boolean AvecChiffrement() const noexcept;

 private:
  void SurEvenementBase(TNetBase* ANetBase, Byte AEvenement);
  TEvenementNetBase GestionnaireEvenements();

  IPtr<IDossierSpecial> FDossiers;
  IPtr<IListeNetFormatterClass> FFormateurs;
  IPtr<IAccesseurLectureSessionCourante> FSessions;
  std::size_t FTailleMaxBase;
  IPtr<IFabriqueProgressionAsync> FFabriqueProgression;
  IPtr<TAbonneRCCacheNetBase> FAbonneRetablissement;
  IPtr<IDetenteurFluxCacheNetBase> FDetenteurMemoire;
  String FIdentifiantCache;
  Boolean FAvecIdentifiantCache = false;
  Byte FGenreSession = 0;
  IPtr<IFournisseurChiffreurAESDepuisRSA> FFournisseur;
  IPtr<IInfosChiffrementAESDepuisRSA> FInfosChiffrement;
};

}  // namespace cy

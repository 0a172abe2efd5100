// The client of the maker's update service, a separate local program that
// keeps the installed products up to date. This unit gives the remote
// contract (the interfaces the service and this client call on each other,
// their records), the client parameters with their XML form, the low-level
// client's interface (the link itself is built by the network layer) and the
// client objects that put the check, download and installation rules on top
// of it.
#pragma once

#include "foundation/base/TypeInfo.h"
#include "foundation/runtime/InformationApplication.h"
#include "foundation/runtime/ProduitBrenva.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/serialisation/InvocateurMultiple.h"
#include "foundation/system/DocumentXml.h"

namespace cy {

CY_ENUM(TypeOptionSvcMaj, osmMajAutomatique, osmMajHeureFixe, osmDerniereVersion);
using TypeOptionsSvcMaj = TSet<TypeOptionSvcMaj>;

// How close a scheduled update is: at most two hours, at most five minutes.
CY_ENUM(TypeNatureDelaiAvantMaj, ndmDelaiLong, ndmDelaiCourt);

// A version as the remote interfaces carry it: the byte form of TypeVersion.
using TypeVersionV1 = TBytes;
inline TypeVersionV1 VersionV1(const TypeVersion& AVersion) { return AVersion.EnOctets(); }
inline TypeVersion VersionDeV1(const TypeVersionV1& AVersion) { return TypeVersion::DepuisOctets(AVersion); }

// The description of a client that the service asks for.
#define CY_CHAMPS_TypeInfoMajSvcMaj(C)                                                                            \
  C(Cardinal, IdProcessus) C(String, NomProduit) C(String, NomComposant) C(String, PaysDistrib)                   \
  C(String, NomCommercial) C(String, NomExecutable) C(String, LigneDeCommande) C(String, CheminDemarrage)        \
  C(String, NomServiceNT) C(TBytes, Version) C(TypeOptionsSvcMaj, OptionsMaj) C(Integer, HeureMaj)
CY_DECLARER_RECORD(TypeInfoMajSvcMaj);

// The parameters the user sets; HeureMaj in minutes after midnight.
#define CY_CHAMPS_TypeParamClientSvcMaj(C) C(TypeOptionsSvcMaj, OptionsMaj) C(Integer, HeureMaj) C(Boolean, MajDemarrage)
struct TypeParamClientSvcMaj {
  CY_CHAMPS_RECORD(TypeParamClientSvcMaj)

  // The web service's defaults: automatic at a fixed hour, 02:00, installing at start-up.
  static TypeParamClientSvcMaj ParDefaut();
  // The options and hour the client sends: none and 0 when automatic updates are off.
  TypeOptionsSvcMaj OptionsEnVigueur() const;
  Integer HeureEnVigueur() const;

  // The attributes of the child "TypeParamClientSvcMajV1" of ANoeud, created
  // when missing.
  void SerialiserDansXml(TNoeudXml ANoeud) const;
  // False, and nothing changed, without that child; raises EConvertError for
  // an attribute that is not a Boolean or an hour that is not an integer.
  bool DeserialiserDepuisXml(const TNoeudXml& ANoeud);
  bool operator==(const TypeParamClientSvcMaj& A) const {
    return OptionsMaj == A.OptionsMaj && HeureMaj == A.HeureMaj && MajDemarrage == A.MajDemarrage;
  }
};
CY_DECLARER_TYPEINFO_RECORD(TypeParamClientSvcMaj);

// ---- The remote contract ----------------------------------------------------------------------

// Notices of the service to the client.
#define CY_SERVICE_INotifClientSvcMaj(M)                                              \
  M(3, PretAServir, void)                                                             \
  M(4, NouvelleVersionDisponible, void, (const, TypeVersionV1, AVersion))             \
  M(5, ProgressionTelechargement, void, (val, Integer, ATelecharge), (val, Integer, ATailleTotale))
CY_DECLARER_SERVICE(INotifClientSvcMaj, "{92180DCB-98DC-4A13-8AEB-40A137DC2289}");

// Questions of the service to the client.
#define CY_SERVICE_IServiceClientSvcMaj(M)                                  \
  M(3, GetInfoMaj, TypeInfoMajSvcMaj)                                       \
  M(4, ArretPossiblePourMaj, Boolean, (out, String, ARaisonRefus))          \
  M(5, ArretPourMaj, void, (out, Boolean, ARelancer))
CY_DECLARER_SERVICE(IServiceClientSvcMaj, "{3EC83DB8-3C0A-48DB-9B3C-A7CC4DCE44B1}");

// The operations of the service, in declaration order.
#define CY_SERVICE_IServiceSvcMaj(M)                                                                          \
  M(3, ChangerOptionsMaj, void, (val, Cardinal, AIdProcessus), (const, TypeOptionsSvcMaj, AOptionsMaj),       \
    (val, Integer, AHeureMaj))                                                                                \
  M(4, ChercherDerniereVersion, Integer, (val, Cardinal, AIdProcessus), (val, Boolean, AForcerInterrogation), \
    (out, TypeVersionV1, AVersion))                                                                           \
  M(5, VersionDisponible, Boolean, (val, Cardinal, AIdProcessus), (const, TypeVersionV1, AVersion))           \
  M(6, TelechargerVersion, void, (val, Cardinal, AIdProcessus), (const, TypeVersionV1, AVersion))             \
  M(7, NombreAutresClientsDeMemeExecutable, Integer, (val, Cardinal, AIdProcessus))                           \
  M(8, InstallerVersion, void, (val, Cardinal, AIdProcessus), (const, TypeVersionV1, AVersion))               \
  M(9, ValiderParametresWinhttp, void)                                                                        \
  M(10, ServiceTelechargementAccessible, Boolean)                                                             \
  M(11, DroitDEcrireDans, Boolean, (const, String, ACheminUnc))                                               \
  M(12, GetJournal, String, (const, String, ACategories), (val, Integer, AIndiceJournal))                     \
  M(13, InstallerVersionAEchoue, Boolean, (val, Cardinal, AIdProcessus), (const, TypeVersionV1, AVersion),    \
    (val, Integer, AIntervalle))                                                                              \
  M(14, ChercherDerniereVersionEx, void, (val, Cardinal, AIdProcessus), (val, Boolean, AForcerInterrogation), \
    (out, TypeVersionV1, AVersion))
CY_DECLARER_SERVICE(IServiceSvcMaj, "{44F0177D-9EA7-4DDC-902B-84F9A4D52C33}");

// Major versions; older services do not offer it.
#define CY_SERVICE_IServiceSvcMajMajeure(M)                                                                  \
  M(3, LaVersionEstInstallee, String, (const, TArray<String>, AIDsProduit), (const, String, AMeilleurIDProduit), \
    (const, String, AIDComposante), (const, String, AIDPaysDistribution), (const, TypeVersion, AVersion))     \
  M(4, InstallerVersionMajeure, String, (val, Cardinal, AIdProcessus), (const, String, AMeilleurIDProduit),   \
    (const, String, ANomCommercial), (const, TypeVersion, AVersion))
CY_DECLARER_SERVICE(IServiceSvcMajMajeure, "{D179921C-2953-4D32-8E20-D160B605DCD0}");

// A subscriber of the update client.
#define CY_SERVICE_IAbonneClientSvcMaj(M)                                                                      \
  M(3, SurArretPourMaj, void)                                                                                  \
  M(4, SurMajProgrammee, void, (val, TypeProduitBrenva, AProduit), (val, TypeGenreApplicationBrenva, AGenreApp), \
    (const, TypeVersion, AVersion), (val, Integer, ANbSecondesAvantMaj), (val, TypeNatureDelaiAvantMaj, ANatureDelai)) \
  M(5, SurMajAnnulee, void)
CY_DECLARER_SERVICE(IAbonneClientSvcMaj, "{CC45B503-9B47-4A66-A91B-C60F3A3BB02F}");

// Stores, for the update launcher, the server connection of a client; its
// operations come with the launcher.
struct IStockageConnexionServeurPourMaj : virtual IInterface {
  CY_INTERFACE(IStockageConnexionServeurPourMaj, "{9B3D9D9C-0A1D-4EA4-A6C0-9D50A67BCED6}")
};

// A journal this program can show: a page of events as an XML document.
struct ISourceJournalEvenements : virtual IInterface {
  CY_INTERFACE(ISourceJournalEvenements, "{745F9F05-2FA4-5E7A-B172-C1DDFEEC051C}")
  virtual TDocumentXml GetDocumentJournal(const String& ACategories, Integer AIndiceJournal) = 0;
  virtual String ExtraireJournal(const String& ADescripteur) = 0;
};

// ---- The low-level client ------------------------------------------------------------------

// Owns the link with the update service, the state it gives (connected, the
// available version and its ready mark, the stop asked for an update, the
// permission of the scheduled update), the subscribers and the scheduled
// update notifier. Every remote operation fails with the abort "La
// connexion avec le service de mise à jour n'est pas établie." while the
// service has not said it is ready.
struct IClientBasNiveauSvcMaj : virtual IInterface {
  CY_INTERFACE(IClientBasNiveauSvcMaj, "{9A12BEB0-CD40-58A4-BF25-AA9C8D5CFD7C}")
  virtual IPtr<IInformationApplication> GetInformationApplication() = 0;
  virtual TypeParamClientSvcMaj GetParametres() = 0;
  virtual void SetParametres(const TypeParamClientSvcMaj& AParametres) = 0;
  virtual bool EstConnecte() = 0;
  virtual bool LanceParMaj() = 0;
  virtual TypeVersion GetVersionDisponible() = 0;
  virtual void SetVersionDisponible(const TypeVersion& AVersion) = 0;
  virtual bool GetMajProgrammeeAutorisee() = 0;
  virtual void SetMajProgrammeeAutorisee(bool AAutorisee) = 0;
  virtual bool ArretPourMajDemande() = 0;
  virtual void ChercherDerniereVersion(TypeVersion& AVersion, bool AForcerInterrogation) = 0;
  virtual bool VersionDisponible(const TypeVersion& AVersion) = 0;
  virtual void TelechargerVersion(const TypeVersion& AVersion) = 0;
  virtual Integer NombreAutresClientsDeMemeExecutable() = 0;
  virtual bool ServiceTelechargementAccessible() = 0;
  virtual bool DroitDEcrireDans(const String& AChemin) = 0;
  virtual String GetJournal(const String& ACategories, Integer AIndiceJournal) = 0;
  virtual bool InstallerVersionAEchoue(const TypeVersion& AVersion) = 0;
  virtual void InstallerVersion(const TypeVersion& AVersion) = 0;
  virtual String LaVersionEstInstallee(const TArray<String>& AIDsProduit, const String& AMeilleurIDProduit,
                                       const String& AIDComposante, const String& AIDPaysDistribution,
                                       const TypeVersion& AVersion) = 0;
  virtual String InstallerVersionMajeure(const String& AMeilleurIDProduit, const String& ANomCommercial,
                                         const TypeVersion& AVersion) = 0;
  // Whether the application may stop now, with the reason when it may not.
  virtual bool ArretPossible(String& ARaison) = 0;
  virtual void Demarrer() = 0;
  virtual void Arreter() = 0;
  virtual void Connecter() = 0;
  // The subscribers, reached through one multiple invoker.
  virtual IPtr<IInvocateurMultiple> GetAbonnes() = 0;
  // The scheduled update that is close (within two hours), without side effect.
  virtual bool MajProgrammee(TypeProduitBrenva& AProduit, TypeGenreApplicationBrenva& AGenreApp,
                             TypeVersion& AVersion, Integer& ANbSecondesAvantMaj,
                             TypeNatureDelaiAvantMaj& ANatureDelai) = 0;
};

// ---- The client objects --------------------------------------------------------------------

struct IClientSvcMaj : virtual ISourceJournalEvenements {
  CY_INTERFACE(IClientSvcMaj, "{58DA1C67-183D-4814-A268-A8C518F3A919}")
  virtual bool EstConnecteAuService() = 0;
  virtual bool ServiceTelechargementAccessible() = 0;
  virtual TypeParamClientSvcMaj GetParametres() = 0;
  virtual void SetParametres(const TypeParamClientSvcMaj& AParametres) = 0;
  virtual IPtr<IInformationApplication> GetInformationApplication() = 0;
  virtual TypeVersion GetVersionDisponible() = 0;
  virtual void SetVersionDisponible(const TypeVersion& AVersion) = 0;
  virtual void Demarrer() = 0;
  virtual void Arreter() = 0;
  virtual void Connecter() = 0;
  virtual bool MettreAJour() = 0;
  virtual bool MajProgrammee(TypeProduitBrenva& AProduit, TypeGenreApplicationBrenva& AGenreApp,
                             TypeVersion& AVersion, Integer& ANbSecondesAvantMaj,
                             TypeNatureDelaiAvantMaj& ANatureDelai) = 0;
  virtual void Abonner(IAbonneClientSvcMaj* AAbonne) = 0;
  virtual void Desabonner(IAbonneClientSvcMaj* AAbonne) = 0;
  virtual IPtr<IClientBasNiveauSvcMaj> GetClientBasNiveau() = 0;
};

struct IClientSvcMajSecondaire : virtual IClientSvcMaj {
  CY_INTERFACE(IClientSvcMajSecondaire, "{C082FC95-59FE-437C-8CD9-1DE78707117F}")
  virtual bool TelechargerVersion(const TypeVersion& AVersion, bool AUniquementSiTelechargee, bool AAutomatique) = 0;
  virtual bool OperationSansArgument() = 0;
};

class TClientSvcMaj : public TObjetInterfacable, public virtual IClientSvcMaj {
  CY_CLASSE(TClientSvcMaj, TObjetInterfacable)
  CY_INTERFACES(IClientSvcMaj, ISourceJournalEvenements)
 public:
  explicit TClientSvcMaj(IClientBasNiveauSvcMaj* AClientBasNiveau);

  TDocumentXml GetDocumentJournal(const String& ACategories, Integer AIndiceJournal) override;
  // Always raises "Extraction sur ce journal non implémentée".
  String ExtraireJournal(const String& ADescripteur) override;
  bool EstConnecteAuService() override;
  bool ServiceTelechargementAccessible() override;
  TypeParamClientSvcMaj GetParametres() override;
  void SetParametres(const TypeParamClientSvcMaj& AParametres) override;
  IPtr<IInformationApplication> GetInformationApplication() override;
  TypeVersion GetVersionDisponible() override;
  void SetVersionDisponible(const TypeVersion& AVersion) override;
  void Demarrer() override;
  void Arreter() override;
  void Connecter() override;
  bool MettreAJour() override;
  bool MajProgrammee(TypeProduitBrenva& AProduit, TypeGenreApplicationBrenva& AGenreApp, TypeVersion& AVersion,
                     Integer& ANbSecondesAvantMaj, TypeNatureDelaiAvantMaj& ANatureDelai) override;
  void Abonner(IAbonneClientSvcMaj* AAbonne) override;
  void Desabonner(IAbonneClientSvcMaj* AAbonne) override;
  IPtr<IClientBasNiveauSvcMaj> GetClientBasNiveau() override { return FClientBasNiveau; }

  virtual bool VerifierMiseAJour(bool AAutomatique) = 0;
  virtual bool TelechargerVersion(const TypeVersion& AVersion, bool AUniquementSiTelechargee, bool AAutomatique) = 0;

 protected:
  // The version to fetch for an asked version; recorded as the available one.
  TypeVersion VersionCible(const TypeVersion& AVersion, bool AAutomatique);
  // Whether a stop for update was asked; when not, the scheduled update is allowed.
  bool ResultatFinal();
  IPtr<IClientBasNiveauSvcMaj> FClientBasNiveau;
};

// The check, download and installation without any user interface.
class TClientSvcMajNonGraphique : public TClientSvcMaj {
  CY_CLASSE(TClientSvcMajNonGraphique, TClientSvcMaj)
 public:
  using TClientSvcMaj::TClientSvcMaj;
  bool VerifierMiseAJour(bool AAutomatique) override;
  bool TelechargerVersion(const TypeVersion& AVersion, bool AUniquementSiTelechargee, bool AAutomatique) override;
};

// The client of a secondary server such as this web service.
class TClientSvcMajNonGraphiqueSecondaire : public TClientSvcMajNonGraphique, public virtual IClientSvcMajSecondaire {
  CY_CLASSE(TClientSvcMajNonGraphiqueSecondaire, TClientSvcMajNonGraphique)
  CY_INTERFACES(IClientSvcMajSecondaire)
 public:
  using TClientSvcMajNonGraphique::TClientSvcMajNonGraphique;
  bool TelechargerVersion(const TypeVersion& AVersion, bool AUniquementSiTelechargee, bool AAutomatique) override {
    return TClientSvcMajNonGraphique::TelechargerVersion(AVersion, AUniquementSiTelechargee, AAutomatique);
  }
  bool OperationSansArgument() override { return false; }
};

// Once the web service has started: the process environment variable
// "RelanceParSvcMaj" set to an empty value.
void EffacerIndicateurRelanceParSvcMaj();

CY_RESOURCESTRING(ClientSvcMaj, SConnexionSvcMajNonEtablie,
                  u"La connexion avec le service de mise à jour n'est pas établie.");
CY_RESOURCESTRING(ClientSvcMaj, SExtractionNonImplementee, u"Extraction sur ce journal non implémentée");
CY_RESOURCESTRING(ClientSvcMaj, SEcritureDossierImpossible,
                  u"Le service de mise à jour ne parvient pas à écrire dans le dossier %s.");
CY_RESOURCESTRING(ClientSvcMaj, SServiceSvcMajObsolete,
                  u"Le service de mise à jour est obsolète et ne permet pas des mises à jour majeures.");

}  // namespace cy

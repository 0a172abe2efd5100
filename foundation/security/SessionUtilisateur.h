// User sessions: the server-side state of one caller (who it is, the kind of
// client, its rights and other extensions by interface GUID, its reconnection
// token and last activity), the companions of a session (fillers, who-object
// instantiators, session-information objects) and the refusal of a call
// whose rights are missing.
#pragma once

#include <vector>

#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/base/TypeInfo.h"
#include "foundation/security/I_TraceurSessionsUtilisateurs.h"
#include "foundation/security/Qui.h"
#include "foundation/serialisation/ExceptionSerialisable.h"
#include "foundation/security/GenresSession.h"
#include "foundation/system/Version.h"

namespace cy {

// What the session manager knows of the connection; the session keeps it and
// gives it back unchanged.
struct TypeInfosConnexionSession {
  Byte StatutDemande = 0;
  Byte Statut = 0;
  Byte GenreIndividu = 0;
  Integer Numero = 0;
  Byte Categorie = 0;

  TypeInfosConnexionSession() = default;
  TypeInfosConnexionSession(Byte AStatutDemande, Byte AStatut, Byte AGenreIndividu, Integer ANumero, Byte ACategorie)
      : StatutDemande(AStatutDemande), Statut(AStatut), GenreIndividu(AGenreIndividu), Numero(ANumero),
        Categorie(ACategorie) {}
  friend bool operator==(const TypeInfosConnexionSession&, const TypeInfosConnexionSession&) = default;
};

struct TypeContexteImpersonnalisation {
  Integer NiveauImpersonnalisation = 0;
};

// An extension dictionary whose extensions can also be walked, in the order
// in which they were added.
class TDictExtensionsParcourable : public TDictionnaireExtensions {
  CY_CLASSE(TDictExtensionsParcourable, TDictionnaireExtensions)
 public:
  TDictExtensionsParcourable() = default;
  void AjouterExtension(const TGUID& AGuid, IInterface* AExtension) override;
  // SupprimerExtension of the base comes here too.
  void EnleverExtension(IInterface* AExtension) override;
  // Hides the base's: the walk list is emptied with the dictionary.
  void Vider();
  // One reference per registered GUID, in the order of registration.
  std::vector<IPtr<IInterface>> Values() const;

 private:
  struct TEntree {
    TGUID Guid;
    IPtr<IInterface> Extension;
  };
  std::vector<TEntree> FOrdre;
};

// ---- Companions of a session --------------------------------------------------------------

// Fills a new session with extensions (rights objects mostly).
struct IRemplisseurSessionUtilisateur : virtual IInterface {
  CY_INTERFACE(IRemplisseurSessionUtilisateur, "{FB978C08-984B-40D0-9800-9D06A2F2F4EE}")
  virtual bool EstApplicable(ISessionUtilisateur* ASession) = 0;
  virtual bool PeutRemplir(ISessionUtilisateur* ASession) = 0;
  virtual void Remplir(ISessionUtilisateur* ASession) = 0;
};

// Creates the who object of a new session. AContexte is passed through from
// the session manager's caller; ACode and ANumero are the third code and the
// number of the connection record.
struct IInstanciateurQui : virtual IInterface {
  CY_INTERFACE(IInstanciateurQui, "{0727C338-B8C5-47A7-9479-DD38626040C3}")
  virtual bool EstApplicable(TypeGenreSession AGenre, const TGUID& AIdentifiant, void* AContexte, Byte ACode,
                             Integer ANumero) = 0;
  // The caller (in the end the session) owns the who object.
  virtual TQui* Instancier(TypeGenreSession AGenre, const TGUID& AIdentifiant, void* AContexte, Byte ACode,
                           Integer ANumero, Integer AParametre) = 0;
};

// An extension told when a base has been loaded.
struct IDroitAbonneChargementBase : virtual IInterface {
  CY_INTERFACE(IDroitAbonneChargementBase, "{6A32F0F6-81E5-4E69-90A1-BA22B518D103}")
  virtual void SurChargementBase() = 0;
};

// An extension whose cached data the session's reset forgets.
struct IExtensionReinitialisable : virtual IInterface {
  CY_INTERFACE(IExtensionReinitialisable, "{709839F0-B72A-422A-8FB5-03C28C22B657}")
  virtual void Reinitialiser() = 0;
};

struct IAccesseurLectureSessionCourante : virtual IInterface {
  CY_INTERFACE(IAccesseurLectureSessionCourante, "{7709DBD2-3D9A-46E2-AEDB-C080106D0DA7}")
  virtual void GetSessionCourante(IPtr<ISessionUtilisateur>& ASession) = 0;
};

// An action run on a session.
struct IActionSurSession : virtual IInterface {
  CY_INTERFACE(IActionSurSession, "{8ECE32AF-22B1-4A69-B3C9-4687745C6645}")
  virtual void Executer(ISessionUtilisateur* ASession) = 0;
};

// ---- The session ---------------------------------------------------------------------------

inline constexpr Byte cEtatSessionInvalide = 0, cEtatSessionDesactivee = 1, cEtatSessionValide = 2;

struct ISessionUtilisateur : virtual IInterface {
  CY_INTERFACE(ISessionUtilisateur, "{435EF63C-5607-4459-8E52-2FA0C25F6C91}")
  virtual void Reinitialiser() = 0;
  virtual void Invalider() = 0;
  virtual void Revalider(const TGUID& ATokenReconnexion, const TGUID& AIdentifiantLocal,
                         const TypeInfosConnexionSession& AInfosConnexion) = 0;
  virtual void SurChargementBase() = 0;
  virtual TypeGenreSession GetGenre() = 0;
  virtual TGUID GetIdentifiant() = 0;
  virtual TGUID GetIdentifiantLocal() = 0;
  virtual void SetIdentifiantLocal(const TGUID& AGuid) = 0;
  // The last activity, in local time.
  virtual TDateTime GetDateDerniereActivite() = 0;
  virtual bool EstInvalideeAvant(Int64 ATick) = 0;
  virtual Integer GetParametre() = 0;
  virtual bool EstValide() = 0;
  virtual void Desactiver() = 0;
  virtual TQui* GetQui() = 0;
  virtual void AjouterExtension(const TGUID& AGuid, IInterface* AExtension) = 0;
  virtual void AjouterExtensionTemporaire(const TGUID& AGuid, IInterface* AExtension) = 0;
  virtual void SupprimerExtensionTemporaire(const TGUID& AGuid) = 0;
  virtual TDictExtensionsParcourable* GetExtensions() = 0;
  virtual TDictExtensionsParcourable* GetExtensionsTemporaires() = 0;
  virtual void ViderExtensionsTemporaires() = 0;
  // The information object of the session's kind and its interface GUID.
  virtual bool GetInformationsSession(TGUID& AGuid, IPtr<IInterface>& AInformations) = 0;
  virtual TypeInfosConnexionSession GetInfosConnexion() = 0;
  virtual TArray<IPtr<IInterface>> GetExtensionsInitiales() = 0;
  virtual TGUID GetTokenReconnexion() = 0;
  virtual IPtr<ISessionUtilisateur> DepilerSession() = 0;
  virtual void EmpilerSession(ISessionUtilisateur* ASession) = 0;
  virtual Integer NombreSessionsEmpilees() = 0;
  // The activity time now (milliseconds since 1601-01-01 UTC).
  virtual Int64 SignalerActivite() = 0;
  virtual bool ConnaitExtension(const TGUID& AGuid) = 0;
  virtual bool TryGetExtension(const TGUID& AGuid, IPtr<IInterface>& AExtension) = 0;
};

// The clocks of the sessions: milliseconds of the system's tick counter and
// milliseconds since 1601-01-01 UTC. Tests put their own.
using TFonctionHorlogeSession = Int64 (*)();

class TSessionUtilisateur : public TObjetInterfacable, public virtual ISessionUtilisateur {
  CY_CLASSE(TSessionUtilisateur, TObjetInterfacable)
  CY_INTERFACES(ISessionUtilisateur)
 public:
  // The session owns AQui from here on (also when the constructor fails). An
  // empty reconnection token is replaced by a fresh random one.
  TSessionUtilisateur(TypeGenreSession AGenre, const TGUID& AIdentifiant, const TGUID& ATokenReconnexion,
                      const TArray<IPtr<IInterface>>& AExtensionsInitiales, const TGUID& AIdentifiantLocal,
                      TQui* AQui, const TypeInfosConnexionSession& AInfosConnexion,
                      const TArray<IPtr<IRemplisseurSessionUtilisateur>>& ARemplisseurs, Integer AParametre);
  ~TSessionUtilisateur() override;

  void Reinitialiser() override;
  void Invalider() override;
  void Revalider(const TGUID& ATokenReconnexion, const TGUID& AIdentifiantLocal,
                 const TypeInfosConnexionSession& AInfosConnexion) override;
  void SurChargementBase() override;
  TypeGenreSession GetGenre() override;
  TGUID GetIdentifiant() override { return FIdentifiant; }
  TGUID GetIdentifiantLocal() override;
  void SetIdentifiantLocal(const TGUID& AGuid) override;
  TDateTime GetDateDerniereActivite() override;
  bool EstInvalideeAvant(Int64 ATick) override;
  Integer GetParametre() override;
  bool EstValide() override { return FEtat == cEtatSessionValide; }
  void Desactiver() override { FEtat = cEtatSessionDesactivee; }
  TQui* GetQui() override;
  void AjouterExtension(const TGUID& AGuid, IInterface* AExtension) override;
  void AjouterExtensionTemporaire(const TGUID& AGuid, IInterface* AExtension) override;
  void SupprimerExtensionTemporaire(const TGUID& AGuid) override;
  TDictExtensionsParcourable* GetExtensions() override;
  TDictExtensionsParcourable* GetExtensionsTemporaires() override;
  void ViderExtensionsTemporaires() override;
  bool GetInformationsSession(TGUID& AGuid, IPtr<IInterface>& AInformations) override;
  TypeInfosConnexionSession GetInfosConnexion() override;
  TArray<IPtr<IInterface>> GetExtensionsInitiales() override;
  TGUID GetTokenReconnexion() override { return FTokenReconnexion; }
  IPtr<ISessionUtilisateur> DepilerSession() override;
  void EmpilerSession(ISessionUtilisateur* ASession) override;
  Integer NombreSessionsEmpilees() override { return static_cast<Integer>(FSessionsEmpilees.size()); }
  Int64 SignalerActivite() override;
  bool ConnaitExtension(const TGUID& AGuid) override;
  bool TryGetExtension(const TGUID& AGuid, IPtr<IInterface>& AExtension) override;

  Byte Etat() const { return FEtat; }
  Integer NombreRemplisseursEnAttente() const { return static_cast<Integer>(FRemplisseursEnAttente.size()); }

  // The journal of every session (none: nothing is reported). Set once at
  // start-up by the session manager; released at the end of the application.
  static void SetTraceur(ITraceurSessionsUtilisateurs* ATraceur);
  static IPtr<ITraceurSessionsUtilisateurs> GetTraceur();
  // The clocks of every session; none puts back the system's.
  static void SetHorloges(TFonctionHorlogeSession ATickCount, TFonctionHorlogeSession AHeureUTCMs);
  static Int64 TickCourant();
  static Int64 HeureUTCMsCourante();

 private:
  // Raises "Session invalide" (after telling the journal) on an invalid session.
  void VerifierValidite();
  // Runs the fillers over ARemplisseurs; the ones not yet ready stay pending.
  void Remplir(const TArray<IPtr<IRemplisseurSessionUtilisateur>>& ARemplisseurs);

  TypeGenreSession FGenre;
  TGUID FIdentifiant;
  TArray<IPtr<IInterface>> FExtensionsInitiales;
  TGUID FIdentifiantLocal;
  Int64 FDerniereActivite = 0;
  Int64 FTickInvalidation = 0;
  Byte FEtat = cEtatSessionValide;
  Integer FParametre = 0;
  TGUID FTokenReconnexion;
  TDictExtensionsParcourable* FExtensions = nullptr;
  TDictExtensionsParcourable* FExtensionsTemporaires = nullptr;
  TArray<IPtr<IDroitAbonneChargementBase>> FAbonnesChargementBase;
  TQui* FQui = nullptr;
  TypeInfosConnexionSession FInfosConnexion;
  TArray<IPtr<IRemplisseurSessionUtilisateur>> FRemplisseursEnAttente;
  TArray<IPtr<ISessionUtilisateur>> FSessionsEmpilees;
  TArray<IPtr<IRemplisseurSessionUtilisateur>> FRemplisseurs;
};

// ---- Session-information objects, one per kind of session ------------------------------------

struct IInformationsSessionApplicative : virtual IInterface {
  CY_INTERFACE(IInformationsSessionApplicative, "{76A9EDBD-EE28-45B0-A161-A154380EED4D}")
  virtual Byte GetCode1() = 0;
  virtual Byte GetCode2() = 0;
  virtual TypeVersion GetVersion() = 0;
};

struct IInformationsSessionClientExecutable : virtual IInterface {
  CY_INTERFACE(IInformationsSessionClientExecutable, "{A0C68666-248B-4A29-BFD0-222A243F4864}")
  virtual Byte GetCode1() = 0;
  virtual Byte GetCode2() = 0;
  virtual TypeVersion GetVersion() = 0;
  virtual Byte GetCode3() = 0;
  virtual String GetNomPoste() = 0;
  virtual Byte GetIndicateur() = 0;
  virtual TGUID GetValeur() = 0;
  // Sets the 16-byte value and the flag to 1.
  virtual void SetValeur(const TGUID& AValeur) = 0;
};

struct IInformationsSessionClientHttp : virtual IInterface {
  CY_INTERFACE(IInformationsSessionClientHttp, "{99B1762A-5A9B-4344-A220-A40164787372}")
  virtual String GetTexte() = 0;
};

struct IInformationsSessionApi : virtual IInterface {
  CY_INTERFACE(IInformationsSessionApi, "{D2C1951F-616C-46F5-A230-ACFB7EE466B1}")
  virtual Byte GetProduit() = 0;
};

class TInformationsSessionApplicative : public TObjetInterfacable, public virtual IInformationsSessionApplicative {
  CY_CLASSE(TInformationsSessionApplicative, TObjetInterfacable)
  CY_INTERFACES(IInformationsSessionApplicative)
 public:
  TInformationsSessionApplicative(Byte ACode1, Byte ACode2, const TypeVersion& AVersion)
      : FCode1(ACode1), FCode2(ACode2), FVersion(AVersion) {}
  Byte GetCode1() override { return FCode1; }
  Byte GetCode2() override { return FCode2; }
  TypeVersion GetVersion() override { return FVersion; }

 private:
  Byte FCode1, FCode2;
  TypeVersion FVersion;
};

class TInformationsSessionClientExecutable : public TObjetInterfacable,
                                             public virtual IInformationsSessionClientExecutable {
  CY_CLASSE(TInformationsSessionClientExecutable, TObjetInterfacable)
  CY_INTERFACES(IInformationsSessionClientExecutable)
 public:
  TInformationsSessionClientExecutable(Byte ACode1, Byte ACode2, const TypeVersion& AVersion, Byte ACode3,
                                       const String& ANomPoste, Byte AIndicateur, const TGUID& AValeur)
      : FCode1(ACode1), FCode2(ACode2), FVersion(AVersion), FCode3(ACode3), FNomPoste(ANomPoste),
        FIndicateur(AIndicateur), FValeur(AValeur) {}
  Byte GetCode1() override { return FCode1; }
  Byte GetCode2() override { return FCode2; }
  TypeVersion GetVersion() override { return FVersion; }
  Byte GetCode3() override { return FCode3; }
  String GetNomPoste() override { return FNomPoste; }
  Byte GetIndicateur() override { return FIndicateur; }
  TGUID GetValeur() override { return FValeur; }
  void SetValeur(const TGUID& AValeur) override {
    FValeur = AValeur;
    FIndicateur = 1;
  }

 private:
  Byte FCode1, FCode2;
  TypeVersion FVersion;
  Byte FCode3;
  String FNomPoste;
  Byte FIndicateur;
  TGUID FValeur;
};

class TInformationsSessionClientHttp : public TObjetInterfacable, public virtual IInformationsSessionClientHttp {
  CY_CLASSE(TInformationsSessionClientHttp, TObjetInterfacable)
  CY_INTERFACES(IInformationsSessionClientHttp)
 public:
  explicit TInformationsSessionClientHttp(const String& ATexte) : FTexte(ATexte) {}
  String GetTexte() override { return FTexte; }

 private:
  String FTexte;
};

class TInformationsSessionApi : public TObjetInterfacable, public virtual IInformationsSessionApi {
  CY_CLASSE(TInformationsSessionApi, TObjetInterfacable)
  CY_INTERFACES(IInformationsSessionApi)
 public:
  // The product code of the application, read when the API session is created.
  explicit TInformationsSessionApi(Byte AProduit) : FProduit(AProduit) {}
  Byte GetProduit() override { return FProduit; }

 private:
  Byte FProduit;
};

// ---- Missing rights --------------------------------------------------------------------------

// Crosses the client-server channel; always "Droits insuffisants".
class EExceptionDroitsInsuffisants : public EExceptionSerialisable {
  CY_EXCEPTION(EExceptionDroitsInsuffisants, EExceptionSerialisable)
};
[[noreturn]] void LeverDroitsInsuffisants();

CY_RESOURCESTRING(SessionUtilisateur, SSessionInvalide, u"Session invalide");

}  // namespace cy

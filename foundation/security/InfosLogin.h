// What a client tells a server of the product when it logs in (texts, codes,
// and for a login by token the token itself), and the authentication service
// of the servers' clients: its records, the byte form of its answer and its
// two exceptions.
#pragma once

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/ResourceString.h"
#include "foundation/security/Offuscation.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/serialisation/ExceptionSerialisable.h"

namespace cy {

class TListeProxiesServicesInvocables;

struct IInfosLogin : virtual IInterface {
  CY_INTERFACE(IInfosLogin, "{205A16A1-158F-42CA-95FC-B45E72DAD9EE}")
  virtual String GetTexte1() = 0;
  virtual void SetTexte1(const String& AValeur) = 0;
  virtual Byte GetNombre() = 0;
  virtual void SetNombre(Byte AValeur) = 0;
  virtual String GetTexte2() = 0;
  virtual void SetTexte2(const String& AValeur) = 0;
  virtual Byte GetCode1() = 0;
  virtual void SetCode1(Byte AValeur) = 0;
  virtual Byte GetCode2() = 0;
  virtual void SetCode2(Byte AValeur) = 0;
  virtual Byte GetCode3() = 0;
  virtual void SetCode3(Byte AValeur) = 0;
  virtual Byte GetCode4() = 0;
  virtual void SetCode4(Byte AValeur) = 0;
  virtual String GetDescription() = 0;
  virtual String GetIdentifiant() = 0;
};

struct IInfosLoginParToken : virtual IInfosLogin {
  CY_INTERFACE(IInfosLoginParToken, "{C52B14BE-BCEF-43BA-9C1D-BA0CBD4EA3FC}")
  virtual Byte GetGenreToken() = 0;
  virtual TypeMotDePasseOffusque GetToken() = 0;
};

class TInfosLogin : public TObjetInterfacable, public virtual IInfosLogin {
  CY_CLASSE(TInfosLogin, TObjetInterfacable)
  CY_INTERFACES(IInfosLogin)
 public:
  TInfosLogin() = default;
  TInfosLogin(const String& ATexte1, Byte ANombre, const String& ATexte2, Byte ACode1, Byte ACode2, Byte ACode3,
              Byte ACode4);

  String GetTexte1() override { return FTexte1; }
  void SetTexte1(const String& AValeur) override { FTexte1 = AValeur; }
  Byte GetNombre() override { return FNombre; }
  void SetNombre(Byte AValeur) override { FNombre = AValeur; }
  String GetTexte2() override { return FTexte2; }
  void SetTexte2(const String& AValeur) override { FTexte2 = AValeur; }
  Byte GetCode1() override { return FCode1; }
  void SetCode1(Byte AValeur) override { FCode1 = AValeur; }
  Byte GetCode2() override { return FCode2; }
  void SetCode2(Byte AValeur) override { FCode2 = AValeur; }
  Byte GetCode3() override { return FCode3; }
  void SetCode3(Byte AValeur) override { FCode3 = AValeur; }
  Byte GetCode4() override { return FCode4; }
  void SetCode4(Byte AValeur) override { FCode4 = AValeur; }
  // The class name followed by " ()".
  String GetDescription() override;
  String GetIdentifiant() override { return {}; }

 protected:
  String FTexte1;
  Byte FNombre = 0;
  String FTexte2;
  Byte FCode1 = 0, FCode2 = 0, FCode3 = 0, FCode4 = 0;
};

// Texts of the token kinds: 0 "SAV", 1 "Mobile", 2 "SSO", 3 "SAVAppli", 4 "Relogin", other "???".
String TexteGenreToken(Byte AGenre);

class TInfosLoginParToken : public TInfosLogin, public virtual IInfosLoginParToken {
  CY_CLASSE(TInfosLoginParToken, TInfosLogin)
  CY_INTERFACES(IInfosLoginParToken)
 public:
  // A new login by token ("Relogin") after the first login AInfosLogin.
  TInfosLoginParToken(IInfosLogin* AInfosLogin, Byte AMode, const TypeMotDePasseOffusque& AToken);
  Byte GetGenreToken() override { return FGenreToken; }
  TypeMotDePasseOffusque GetToken() override { return FToken; }
  // The class name and "(token=" followed by a mask, never the token.
  String GetDescription() override;
  String GetIdentifiant() override { return TexteGenreToken(FGenreToken); }

 private:
  Byte FGenreToken = 4;
  TypeMotDePasseOffusque FToken;
};

// ---- Authentication service records ---------------------------------------------------------
#define CY_CHAMPS_TypeReponseIdentificationASUtilisateur(C) \
  C(TypeModeComparaison, ModeComparaisonLogin)              \
  C(TypeModeComparaison, ModeComparaisonMotDePasse)         \
  C(TypeMotDePasseOffusque, AleaPourEmpreinteMotDePasse)
CY_DECLARER_RECORD(TypeReponseIdentificationASUtilisateur);

struct TypeReponseAuthentificationASUtilisateur {
  Cardinal IdentUtilisateur = 0;
  Boolean NecessiteCreationSuperAdministrateur = false;
  TBytes SecretChiffrement;

  // Ident (4 bytes little-endian), the flag (0 or 1), then the secret.
  TBytes EnOctets() const;
  // The reverse; raises when fewer than 5 bytes are given.
  static TypeReponseAuthentificationASUtilisateur DepuisOctets(const TBytes& AOctets);
};

CY_ENUM(TypeEtatBaseUtilisateurPrete, EBUP_Prete, EBUP_NonConnecte, EBUP_EnAttente);

using TypeJetonLogin = TGUID;

// The authentication service of the servers' clients; implemented by the
// user base. The wire knows each operation by its slot, in declaration order.
#define CY_SERVICE_IServiceASAuthentification(M)                                                              \
  M(3, AuthentificationNecessaire, TBytes, (val, Boolean, ACasHeberge), (val, TBytes, ADonneesOpaques))       \
  M(4, InitialiserLogin, TBytes)                                                                              \
  M(5, IdentifierUtilisateur, TypeReponseIdentificationASUtilisateur, (val, TBytes, ADonneesOpaques),         \
    (val, TBytes, AEmpreinteLoginOffusquee))                                                                  \
  M(6, AuthentifierUtilisateur, TBytes, (val, TBytes, ADonneesOpaques), (val, TBytes, AReponseDefiAuthentification)) \
  M(7, SeLoguer, Boolean, (val, TBytes, ADonneesOpaques), (out, TypeJetonLogin, AJetonObtenu),                \
    (out, String, AMessageRefus))                                                                             \
  M(8, BaseUtilisateursPrete, TypeEtatBaseUtilisateurPrete)
CY_DECLARER_SERVICE(IServiceASAuthentification, "{35143BFD-4BAD-4E23-8AD2-11427289EE97}");

// Its asynchronous partner (no answer awaited).
#define CY_SERVICE_IServiceASAuthentificationAsync(M) M(3, SeDeloguer, void)
CY_DECLARER_SERVICE(IServiceASAuthentificationAsync, "{034C78DA-0657-49EB-A164-FBD8377FE47E}");

// Stands for the authentication service until the user base provides it:
// every operation raises "Service non disponible : <operation>", so that no
// login can pass through a service that is not there.
IPtr<IServiceASAuthentification> CreerServiceASAuthentificationNonConstruit();
IPtr<IServiceASAuthentificationAsync> CreerServiceASAuthentificationAsyncNonConstruit();
// The same stand-in as the server side of a channel: it registers the proxies
// of both interfaces in AServeur, so that calls received there reach it and
// its refusal travels back to the caller.
IPtr<IServiceASAuthentification> CreerServiceASAuthentificationNonConstruit(TListeProxiesServicesInvocables* AServeur);

CY_RESOURCESTRING(InfosLogin, SEchecAuthentificationDefaut, u"Identifiant ou mot de passe incorrect");
CY_RESOURCESTRING(InfosLogin, SNonAutorise, u"Vos droits sont insuffisants.");
CY_RESOURCESTRING(InfosLogin, SReponseAuthentificationTronquee, u"Réponse d'authentification tronquée");

// Authentication refused; an empty message becomes the default one.
class ESAEchecAuthentification : public EExceptionSerialisable {
  CY_EXCEPTION(ESAEchecAuthentification, EExceptionSerialisable)
 public:
  explicit ESAEchecAuthentification(String AMessage);
};

// Not allowed: always "Vos droits sont insuffisants.", whatever is given.
class ESANonAutorise : public EExceptionSerialisable {
  CY_EXCEPTION(ESANonAutorise, EExceptionSerialisable)
 public:
  explicit ESANonAutorise(String AMessage);
};

}  // namespace cy

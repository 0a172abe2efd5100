// Authentication secrets of the users: the login digests that identify a user
// without keeping the login in clear, the salted password digests, the
// password check, and the conversion of older stored forms. The digest
// formats are shared with the main data server and must not change.
#pragma once

#include "foundation/base/ResourceString.h"
#include "foundation/base/Types.h"
#include "foundation/security/ChaineChiffree.h"
#include "foundation/security/ChiffreurBase.h"
#include "foundation/security/Offuscation.h"

namespace cy {

CY_ENUM(TypeStatutMotDePasse, SMDP_Initial, SMDP_Personnalise, SMDP_ForcerModif, SMDP_PersonnaliseProjete);

// The text folded as logins are compared: dotless i and dotted capital I made
// plain, then the options of the mode (accents removed, invariant lower case).
String ReplierTexteAuthentification(const String& ATexte, const TypeModeComparaison& AMode);

// SHA-256 of the UTF-8 bytes of "$" + folded login + "$" (32 bytes); the login
// is always folded ignoring case and accents.
TBytes CalculerEmpreinteLogin(const TypeLoginOffusque& ALogin);
// SHA-256 of the login digest: what a user's secret and the lock-out keep.
TBytes CalculerEmpreinteEmpreinteLogin(const TypeLoginOffusque& ALogin);
// The login digest through the byte obfuscation, as the challenge login sends it.
TBytes CalculerEmpreinteLoginOffusquee(const TypeLoginOffusque& ALogin);
// 64 upper-case hexadecimal digits of SHA-256 of salt + password (UTF-8),
// the text folded ignoring case and accents first when AProjete.
TypeMotDePasseOffusque CalculerEmpreinteMotDePasse(const TypeMotDePasseOffusque& AMotDePasse,
                                                   const TypeMotDePasseOffusque& AAlea, bool AProjete);
// 16 bytes of the kernel's generator written as a braced upper-case GUID text.
TypeMotDePasseOffusque NouvelAleaMotDePasse();
// Constant-time equality of two obfuscated values' clear texts (same code
// units); the clear copies are wiped.
bool ValeursOffusqueesIdentiques(const TBytes& AGauche, const TBytes& ADroite);

// The mask that replaces the initial password once the user chose his own.
inline constexpr const char16_t* cMasqueMotDePasseInitial = u"\u25CC\u25CC\u25CC\u25CC\u25CC";

struct TypeSecretAuthentification {
  TypeStatutMotDePasse StatutMDP_ = SMDP_Initial;
  TypeMotDePasseOffusque EmpreinteMotDePasse_;
  TypeMotDePasseOffusque Alea_;
  TDateTime DateModif_;
  TDateTime DateSignalementMDPExpire_;
  TypeMotDePasseOffusque MotDePasseInitial_;
  TypeLoginOffusque Login;
  TBytes EmpreinteEmpreinteLogin;

  void Initialiser();
  void AffecterLogin(const TypeLoginOffusque& ALogin);
  void SurNouvelUtilisateurAvecMotDePasse(const TypeLoginOffusque& ALogin, const TypeMotDePasseOffusque& AMotDePasse);
  void AffecterMotDePasseInitial(const TypeMotDePasseOffusque& AMotDePasse);
  void AffecterMotDePassePersonnalise(const TypeMotDePasseOffusque& AMotDePasse);
  void ForcerPersonnalisation() { StatutMDP_ = SMDP_ForcerModif; }
  bool VerifierMotDePasse(const TypeMotDePasseOffusque& AMotDePasse) const;
  bool VerifierAvecEmpreinteMotDePasse(const TypeMotDePasseOffusque& AMotDePasse, bool AProjete) const;

  bool EstUnMotDePassePersonnalise() const { return StatutMDP_ != SMDP_Initial; }
  bool EstUnMotDePasseInitial() const { return StatutMDP_ == SMDP_Initial; }
  bool EstUnMotDePasseNonVide() const;
  bool EstUnMotDePasseVide() const { return !EstUnMotDePasseNonVide(); }
  String StrMotDePasseExport(bool AMasquerInitial, bool ANonPubliable) const;

  TypeMotDePasseOffusque GetEmpreinteMotDePasse() const { return EmpreinteMotDePasse_; }
  TypeMotDePasseOffusque GetAlea() const { return Alea_; }
  TypeModeComparaison GetModeComparaisonMotDePasse() const;

  // False with the reason in AMessage; never raises.
  bool ControlerNouveauLogin(const TypeLoginOffusque& ANouveauLogin, String& AMessage, bool AVerifierDifferent) const;
  // From an older form that held the password in clear.
  void Convertir(const TypeLoginOffusque& ALogin, const TypeMotDePasseOffusque& AMotDePasse, bool APersonnalise,
                 Integer ANumero);
};

// Stored forms of older bases, read by the converters below.
struct TypeNetSecretAuthentificationAvantExpirationMDP {
  TypeStatutMotDePasse StatutMDP = SMDP_Initial;
  TypeMotDePasseOffusque EmpreinteNumerique;
  TypeMotDePasseOffusque Alea;
  TDateTime DateModif;
  TypeMotDePasseOffusque MotDePasseInitial;
  TypeLoginOffusque Login;
};
struct TypeNetSecretAuthentificationAvantEmpreinteEmpreinteLogin {
  TypeStatutMotDePasse StatutMDP = SMDP_Initial;
  TypeMotDePasseOffusque EmpreinteNumerique;
  TypeMotDePasseOffusque Alea;
  TDateTime DateModif;
  TDateTime DateSignalementMDPExpire;
  TypeMotDePasseOffusque MotDePasseInitial;
  TypeLoginOffusque Login;
};
TypeSecretAuthentification CreateDepuisNetSecretAuthentificationAvantExpirationMDP(
    const TypeNetSecretAuthentificationAvantExpirationMDP& ASource);
TypeSecretAuthentification CreateDepuisNetSecretAuthentificationAvantEmpreinteEmpreinteLogin(
    const TypeNetSecretAuthentificationAvantEmpreinteEmpreinteLogin& ASource);

// What a remote check of a login and password needs.
struct TypeInfosPourVerifLoginEtMotDePasse {
  TypeLoginOffusque Login;
  TypeMotDePasseOffusque Alea;
  TypeMotDePasseOffusque EmpreinteMotDePasse;
  bool EstProjete = false;
  bool MdpVide = false;
};

// ---- Two-factor settings and account securing ---------------------------------------------
CY_ENUM(TypeModeGestionDoubleAuthentification, MGDA_PasEncoreChoisi, MGDA_Inactive, MGDA_NotificationSeulement,
        MGDA_SaisieCodePIN);
using TypeModesGestionDoubleAuthentification = TSet<TypeModeGestionDoubleAuthentification>;
CY_ENUM(TypeActionIHMSecurisationCompte, AIHMSC_PersonnalisationMotDePasse, AIHMSC_ChoixStrategie,
        AIHMSC_ChoixCodePINetSource, AIHMSC_SaisieCodePINetSource, AIHMSC_ReinitCodePINetSource,
        AIHMSC_SaisieSourcePourNotifSeulement);
using TypeActionsIHMSecurisationCompte = TSet<TypeActionIHMSecurisationCompte>;
CY_ENUM(TypeGenreSourceConnexion, GSC_ClientLourd, GSC_ApplicationMobile, GSC_Navigateur);
CY_ENUM(TypeContexteBaseClient, CBC_BaseClient, CBC_AuthentificationParTokenSAV);
using TypesContexteBaseClient = TSet<TypeContexteBaseClient>;

struct TypeGestionDoubleAuthentification {
  TypeChaineChiffreeSensible Alea_;
  TDateTime DateModif_;
  Boolean Temporaire_ = false;  // set by an administrator: to be replaced
  TypeModeGestionDoubleAuthentification Mode = MGDA_PasEncoreChoisi;
  TypeChaineChiffreeSensible EmpreinteCodePIN;

  void Initialiser() { *this = TypeGestionDoubleAuthentification{}; }
  // A PIN of more than 3 characters: a new 20-character salt, the digest of
  // salt + PIN, both enciphered as sensitive data; a shorter one changes nothing.
  void AffecterCodePIN(const TypeChaineChiffreeSensible& ACodePIN, IFournisseurChiffreurs& AChiffreur,
                       bool ATemporaire);
};

// Stored forms of the two-factor settings.
struct TypeNetGestionDoubleAuthentification {
  TypeModeGestionDoubleAuthentification Mode = MGDA_PasEncoreChoisi;
  TypeNetChaineChiffreeSensible Alea;
  TypeNetChaineChiffreeSensible EmpreinteCodePIN;
  TDateTime DateModif;
  Boolean Temporaire = false;

  // AEcriteComme: the sensitivity the stored values were written with; they
  // are enciphered again with the base cipher when needed.
  TypeGestionDoubleAuthentification Deserialiser(IChiffreurBase& AChiffreur,
                                                 TypeSensibiliteDonnees AEcriteComme) const;
  static TypeNetGestionDoubleAuthentification Depuis(const TypeGestionDoubleAuthentification& AValeur);
};
// The form before temporary PINs: values written as ordinary data.
struct TypeNetGestionDoubleAuthentificationAvantPINTemporaire {
  TypeModeGestionDoubleAuthentification Mode = MGDA_PasEncoreChoisi;
  TypeNetChaineChiffreeSensible Alea;
  TypeNetChaineChiffreeSensible EmpreinteCodePIN;
  TDateTime DateModif;

  TypeGestionDoubleAuthentification Deserialiser(IChiffreurBase& AChiffreur) const;
};

struct TypeInfosSecurisationCompte {
  TypeLoginOffusque FLogin;
  String FNom;
  String FEmailOcculte;
  TypeActionsIHMSecurisationCompte FActions;
  // A TypeRaisonPersonnalisationMotDePasse of the domain vocabulary.
  Byte FRaisonPersoMDP = 0;
  Boolean FReInitCodePINPossible = false;
  TypeMotDePasseOffusque FMotDePassePersonnalise;
  TypeModeGestionDoubleAuthentification FModeChoisi = MGDA_PasEncoreChoisi;
  TypeMotDePasseOffusque FCodePIN;
  TypeMotDePasseOffusque FCodeReinitPIN;
  TypeGenreSourceConnexion FGenreSourceConnexion = GSC_ClientLourd;
  TypeMotDePasseOffusque FIdentifiantSysteme;
  String FLibelleSysteme;
  String FLibelleSaisi;
  Boolean FAvecEnregistrementSource = false;
  Boolean FChangementStrategieImpose = false;
  TypeMotDePasseOffusque FJetonReconnexionDoubleAuth;

  bool ActionAFaire(TypeActionIHMSecurisationCompte AAction) const { return FActions.Contains(AAction); }
  bool AuMoinsUneActionEstNecessaire() const { return !FActions.Vide(); }
  void AffecterValeursSystemes(TypeGenreSourceConnexion AGenre, const TypeMotDePasseOffusque& AIdentifiant,
                               const String& ALibelle) {
    FGenreSourceConnexion = AGenre;
    FIdentifiantSysteme = AIdentifiant;
    FLibelleSysteme = ALibelle;
  }
};

struct TypeIdentifiantsSourceConnexion {
  TypeGenreSourceConnexion FGenreSourceConnexion = GSC_ClientLourd;
  TypeMotDePasseOffusque FIdentifiantSysteme;
  TArray<TypeMotDePasseOffusque> FAnciensIdentifiantsSysteme;
  String FLibelleSysteme;
  TypeMotDePasseOffusque FJetonReconnexionDoubleAuth;

  static TypeIdentifiantsSourceConnexion Create(TypeGenreSourceConnexion AGenre,
                                                const TypeMotDePasseOffusque& AIdentifiant,
                                                const TArray<TypeMotDePasseOffusque>& AAnciensIdentifiants,
                                                const String& ALibelle) {
    return {AGenre, AIdentifiant, AAnciensIdentifiants, ALibelle, {}};
  }
  void AffecterJetonReconnexionDoubleAuth(const TypeMotDePasseOffusque& AJeton) { FJetonReconnexionDoubleAuth = AJeton; }
  void SupprimerJetonReconnexionDoubleAuth() { FJetonReconnexionDoubleAuth = {}; }
};

// ---- Password policy ---------------------------------------------------------------------
// The options are the domain vocabulary's TypeOptionsGenerationMotDePasse, a
// one-byte set, given here as that byte: bit 0 at least one letter, bit 1 at
// least one digit, bit 2 at least one special character, bit 3 mixed lower
// and upper case, bit 4 identifier check.
using TypeOptionsGenerationMotDePasseOctet = Byte;
inline constexpr Byte cOGMDP_AvecAuMoinsUneLettre = 1 << 0;
inline constexpr Byte cOGMDP_AvecAuMoinsUnChiffre = 1 << 1;
inline constexpr Byte cOGMDP_AvecAuMoinsUnCaractereSpecial = 1 << 2;
inline constexpr Byte cOGMDP_AvecMelangeMinusculeMajuscule = 1 << 3;
inline constexpr Byte cOGMDP_AvecControleIdentifiantDifferent = 1 << 4;

struct TypeParametresSaisieMotsDePasse {
  Integer TailleMin = 0;
  TypeOptionsGenerationMotDePasseOctet CaracteresObligatoires = 0;
};

class TUtilitaireMotDePasse {
 public:
  static bool VerifContrainte(Integer ATailleMinMotDePasse, TypeOptionsGenerationMotDePasseOctet AOptions,
                              const String& AMotDePasse, const TArray<String>& AChainesInterdites,
                              bool AInterdireMDPIdentique, bool AMotDePasseIdentique);
  static bool VerifContrainte(Integer ATailleMinMotDePasse, TypeOptionsGenerationMotDePasseOctet AOptions,
                              const String& AMotDePasse, const TArray<String>& AChainesInterdites,
                              bool AInterdireMDPIdentique, bool AMotDePasseIdentique, bool& AErrTypesManquants,
                              bool& AErrTropCourt, bool& AErrRepetitions, bool& AErrChaines);
  static TypeMotDePasseOffusque GenererMotDePasseAleatoire(const TypeParametresSaisieMotsDePasse& AParametres);
  // A random code of digits only.
  static String GenererCodePIN(Integer ANombreCaracteres);
};

CY_RESOURCESTRING(SecretAuthentification, SMemeIdentifiant, u"Vous avez spécifié le même identifiant !");
CY_RESOURCESTRING(SecretAuthentification, SIdentifiantTropCourt,
                  u"Le nouvel identifiant doit avoir au minimum %d caractères.");
CY_RESOURCESTRING(SecretAuthentification, SIdentifiantEgalMotDePasse,
                  u"Le nouvel identifiant doit être différent du mot de passe.");
CY_RESOURCESTRING(SecretAuthentification, SNonPubliable, u"Non publiable");

}  // namespace cy

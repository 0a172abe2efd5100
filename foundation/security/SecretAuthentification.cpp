#include "foundation/security/SecretAuthentification.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "foundation/base/Aleatoire.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/Format.h"
#include "foundation/base/Guid.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/system/CustomCodage.h"
#include "foundation/system/Hachage.h"
#include "foundation/system/UtilitairesChaines.h"

namespace cy {

namespace detail_SecretAuthentification {

// The local date-time of now, as the system stamps changes of passwords.
TDateTime Maintenant() {
  timespec LTemps{};
  clock_gettime(CLOCK_REALTIME, &LTemps);
  tm LLocal{};
  localtime_r(&LTemps.tv_sec, &LLocal);
  const Int64 LMs = (static_cast<Int64>(LTemps.tv_sec) + LLocal.tm_gmtoff) * 1000 + LTemps.tv_nsec / 1000000;
  return UnixMsToDateTime(LMs);
}

Cardinal OptionsNormalisation(const TypeModeComparaison& AMode) {
  Cardinal R = 0;
  if (AMode.Contains(ocIgnorerCasse)) R |= coIgnoreCase;
  if (AMode.Contains(ocIgnorerAccents)) R |= coIgnoreNonSpace;
  return R;
}

const TypeModeComparaison cModeRepliComplet{ocIgnorerCasse, ocIgnorerAccents};

// The code units of the text as bytes, for a constant-time comparison.
TBytes OctetsTexte(const String& ATexte) {
  TBytes R(ATexte.size() * sizeof(Char));
  if (!R.empty()) std::memcpy(R.data(), ATexte.data(), R.size());
  return R;
}

// Compares two clear texts in constant time, then wipes both of them and
// every copy made for the comparison.
bool TextesIdentiquesPuisEffaces(String& AGauche, String& ADroite) {
  TBytes A = OctetsTexte(AGauche), B = OctetsTexte(ADroite);
  EffacerTexte(AGauche);
  EffacerTexte(ADroite);
  const bool R = OctetsIdentiques(A, B);
  Effacer(A);
  Effacer(B);
  return R;
}

}  // namespace detail_SecretAuthentification

using namespace detail_SecretAuthentification;

String ReplierTexteAuthentification(const String& ATexte, const TypeModeComparaison& AMode) {
  return NormaliserChaine(ATexte, OptionsNormalisation(AMode), true);
}

TBytes CalculerEmpreinteLogin(const TypeLoginOffusque& ALogin) {
  String LClair = ALogin.EnClair();
  // Appended rather than "$" + ...: the insertion at the front goes through
  // the overlap branch of basic_string::replace, whose length g++ -O3 cannot
  // bound (-Wstringop-overflow).
  String LTexte(u"$");
  LTexte += ReplierTexteAuthentification(LClair, cModeRepliComplet);
  LTexte += u'$';
  TBytes R;
  try {
    R = CalculerSHA256(LTexte);
  } catch (...) {
    EffacerTexte(LClair);
    EffacerTexte(LTexte);
    throw;
  }
  EffacerTexte(LClair);
  EffacerTexte(LTexte);
  return R;
}

TBytes CalculerEmpreinteEmpreinteLogin(const TypeLoginOffusque& ALogin) {
  TBytes LEmpreinte = CalculerEmpreinteLogin(ALogin);
  TBytes R = CalculerSHA256(LEmpreinte);
  Effacer(LEmpreinte);
  return R;
}

TBytes CalculerEmpreinteLoginOffusquee(const TypeLoginOffusque& ALogin) {
  TBytes LEmpreinte = CalculerEmpreinteLogin(ALogin);
  TBytes R = OffusquerOctets(LEmpreinte);
  Effacer(LEmpreinte);
  return R;
}

TypeMotDePasseOffusque CalculerEmpreinteMotDePasse(const TypeMotDePasseOffusque& AMotDePasse,
                                                   const TypeMotDePasseOffusque& AAlea, bool AProjete) {
  String LAlea = AAlea.EnClair();
  String LMotDePasse = AMotDePasse.EnClair();
  String LTexte = LAlea + LMotDePasse;
  EffacerTexte(LAlea);
  EffacerTexte(LMotDePasse);
  if (AProjete) {
    String LReplie = ReplierTexteAuthentification(LTexte, cModeRepliComplet);
    EffacerTexte(LTexte);
    LTexte = std::move(LReplie);
  }
  TBytes LEmpreinte = CalculerSHA256(LTexte);
  EffacerTexte(LTexte);
  String LHexa = OctetsEnHexa(LEmpreinte, true);
  Effacer(LEmpreinte);
  TypeMotDePasseOffusque R = TypeMotDePasseOffusque::Create(LHexa);
  EffacerTexte(LHexa);
  return R;
}

TypeMotDePasseOffusque NouvelAleaMotDePasse() {
  TGUID LGuid;
  static_assert(sizeof LGuid == 16);
  RemplirAleatoire(&LGuid, sizeof LGuid);
  return TypeMotDePasseOffusque::Create(GUIDToString(LGuid));
}

bool ValeursOffusqueesIdentiques(const TBytes& AGauche, const TBytes& ADroite) {
  String LGauche = DesoffusquerChaine(AGauche);
  String LDroite = DesoffusquerChaine(ADroite);
  return TextesIdentiquesPuisEffaces(LGauche, LDroite);
}

// ---- TypeSecretAuthentification -------------------------------------------------------------

void TypeSecretAuthentification::Initialiser() {
  *this = TypeSecretAuthentification{};
  DateModif_ = Maintenant();
}

void TypeSecretAuthentification::AffecterLogin(const TypeLoginOffusque& ALogin) {
  Login = ALogin;
  String LClair = ALogin.EnClair();
  const bool LVide = LClair.empty();
  EffacerTexte(LClair);
  if (LVide)
    EmpreinteEmpreinteLogin.clear();
  else
    EmpreinteEmpreinteLogin = CalculerEmpreinteEmpreinteLogin(ALogin);
}

void TypeSecretAuthentification::SurNouvelUtilisateurAvecMotDePasse(const TypeLoginOffusque& ALogin,
                                                                    const TypeMotDePasseOffusque& AMotDePasse) {
  Initialiser();
  AffecterLogin(ALogin);
  Alea_ = NouvelAleaMotDePasse();
  StatutMDP_ = SMDP_Initial;
  MotDePasseInitial_ = AMotDePasse;
  EmpreinteMotDePasse_ = CalculerEmpreinteMotDePasse(AMotDePasse, Alea_, false);
}

void TypeSecretAuthentification::AffecterMotDePasseInitial(const TypeMotDePasseOffusque& AMotDePasse) {
  Alea_ = NouvelAleaMotDePasse();
  StatutMDP_ = SMDP_Initial;
  EmpreinteMotDePasse_ = CalculerEmpreinteMotDePasse(AMotDePasse, Alea_, false);
  MotDePasseInitial_ = AMotDePasse;
  DateModif_ = Maintenant();
  DateSignalementMDPExpire_ = TDateTime{};
}

void TypeSecretAuthentification::AffecterMotDePassePersonnalise(const TypeMotDePasseOffusque& AMotDePasse) {
  Alea_ = NouvelAleaMotDePasse();
  StatutMDP_ = SMDP_Personnalise;
  EmpreinteMotDePasse_ = CalculerEmpreinteMotDePasse(AMotDePasse, Alea_, false);
  MotDePasseInitial_ = TypeMotDePasseOffusque::Create(cMasqueMotDePasseInitial);
  DateModif_ = Maintenant();
  DateSignalementMDPExpire_ = TDateTime{};
}

bool TypeSecretAuthentification::VerifierAvecEmpreinteMotDePasse(const TypeMotDePasseOffusque& AMotDePasse,
                                                                  bool AProjete) const {
  const TypeMotDePasseOffusque LEmpreinte = CalculerEmpreinteMotDePasse(AMotDePasse, Alea_, AProjete);
  return ValeursOffusqueesIdentiques(LEmpreinte.ValeurOffusquee, EmpreinteMotDePasse_.ValeurOffusquee);
}

bool TypeSecretAuthentification::VerifierMotDePasse(const TypeMotDePasseOffusque& AMotDePasse) const {
  if (StatutMDP_ == SMDP_Initial) {
    // Both clear texts folded under the union of both comparison modes, then
    // compared in constant time: how long the check takes says nothing of
    // how much of the password was right.
    const TypeModeComparaison LMode = AMotDePasse.ModeComparaison + MotDePasseInitial_.ModeComparaison;
    String LDonne = AMotDePasse.EnClair(), LInitial = MotDePasseInitial_.EnClair();
    if (!LMode.Vide()) {
      String A = ReplierTexteAuthentification(LDonne, LMode), B = ReplierTexteAuthentification(LInitial, LMode);
      EffacerTexte(LDonne);
      EffacerTexte(LInitial);
      LDonne = std::move(A);
      LInitial = std::move(B);
    }
    return TextesIdentiquesPuisEffaces(LDonne, LInitial);
  }
  return VerifierAvecEmpreinteMotDePasse(AMotDePasse, StatutMDP_ == SMDP_PersonnaliseProjete);
}

bool TypeSecretAuthentification::EstUnMotDePasseNonVide() const {
  if (EstUnMotDePassePersonnalise()) return true;
  String LClair = MotDePasseInitial_.EnClair();
  const bool R = !LClair.empty();
  EffacerTexte(LClair);
  return R;
}

String TypeSecretAuthentification::StrMotDePasseExport(bool AMasquerInitial, bool ANonPubliable) const {
  if (EstUnMotDePasseVide()) return {};
  if (!AMasquerInitial && !EstUnMotDePassePersonnalise()) return MotDePasseInitial_.EnClair();
  return ANonPubliable ? LoadResString(SNonPubliable) : String{};
}

TypeModeComparaison TypeSecretAuthentification::GetModeComparaisonMotDePasse() const {
  if (StatutMDP_ == SMDP_Initial) return MotDePasseInitial_.ModeComparaison;
  if (StatutMDP_ == SMDP_PersonnaliseProjete) return cModeRepliComplet;
  return {};
}

bool TypeSecretAuthentification::ControlerNouveauLogin(const TypeLoginOffusque& ANouveauLogin, String& AMessage,
                                                       bool AVerifierDifferent) const {
  AMessage.clear();
  try {
    if (AVerifierDifferent && TypeLoginOffusque::Comparer(ANouveauLogin, Login) == 0) {
      AMessage = LoadResString(SMemeIdentifiant);
      return false;
    }
    String LNouveau = ANouveauLogin.EnClair();
    const bool LTropCourt = LNouveau.size() <= 1;
    bool LEgalMotDePasse = false;
    if (!LTropCourt && StatutMDP_ == SMDP_Initial) {
      String LInitial = MotDePasseInitial_.EnClair();
      LEgalMotDePasse = ComparerTextesLocale(LNouveau, LInitial, {ocIgnorerCasse}) == 0;
      EffacerTexte(LInitial);
    }
    EffacerTexte(LNouveau);
    if (LTropCourt) {
      AMessage = Format(LoadResString(SIdentifiantTropCourt), 2);
      return false;
    }
    if (LEgalMotDePasse) {
      AMessage = LoadResString(SIdentifiantEgalMotDePasse);
      return false;
    }
  } catch (const Exception& E) {
    // A damaged obfuscated value: the login cannot be accepted.
    AMessage = E.Message();
    return false;
  }
  return true;
}

void TypeSecretAuthentification::Convertir(const TypeLoginOffusque& ALogin, const TypeMotDePasseOffusque& AMotDePasse,
                                           bool APersonnalise, Integer ANumero) {
  Initialiser();
  AffecterLogin(ALogin);
  String LClair = AMotDePasse.EnClair();
  String LSource = Format(u"%d-%s", ANumero, LClair);
  TBytes LMd5 = CalculerMD5(LSource);
  EffacerTexte(LSource);
  String LAlea = OctetsEnHexa(LMd5, true);
  Alea_ = TypeMotDePasseOffusque::Create(LAlea);
  const bool LVide = LClair.empty();
  EffacerTexte(LClair);
  const bool LProjete = !AMotDePasse.ModeComparaison.Vide();
  if (APersonnalise && !LVide) {
    StatutMDP_ = LProjete ? SMDP_PersonnaliseProjete : SMDP_Personnalise;
    MotDePasseInitial_ = TypeMotDePasseOffusque::Create(cMasqueMotDePasseInitial);
  } else {
    MotDePasseInitial_ = AMotDePasse;
    StatutMDP_ = SMDP_Initial;
  }
  EmpreinteMotDePasse_ = CalculerEmpreinteMotDePasse(AMotDePasse, Alea_, LProjete);
}

TypeSecretAuthentification CreateDepuisNetSecretAuthentificationAvantExpirationMDP(
    const TypeNetSecretAuthentificationAvantExpirationMDP& ASource) {
  TypeSecretAuthentification R;
  R.StatutMDP_ = ASource.StatutMDP;
  R.EmpreinteMotDePasse_ = ASource.EmpreinteNumerique;
  R.Alea_ = ASource.Alea;
  R.DateModif_ = ASource.DateModif;
  R.DateSignalementMDPExpire_ = TDateTime{};
  R.MotDePasseInitial_ = ASource.MotDePasseInitial;
  R.AffecterLogin(ASource.Login);
  return R;
}

TypeSecretAuthentification CreateDepuisNetSecretAuthentificationAvantEmpreinteEmpreinteLogin(
    const TypeNetSecretAuthentificationAvantEmpreinteEmpreinteLogin& ASource) {
  TypeSecretAuthentification R;
  R.StatutMDP_ = ASource.StatutMDP;
  R.EmpreinteMotDePasse_ = ASource.EmpreinteNumerique;
  R.Alea_ = ASource.Alea;
  R.DateModif_ = ASource.DateModif;
  R.DateSignalementMDPExpire_ = ASource.DateSignalementMDPExpire;
  R.MotDePasseInitial_ = ASource.MotDePasseInitial;
  R.AffecterLogin(ASource.Login);
  return R;
}

// ---- Two-factor settings ----------------------------------------------------------------

void TypeGestionDoubleAuthentification::AffecterCodePIN(const TypeChaineChiffreeSensible& ACodePIN,
                                                        IFournisseurChiffreurs& AChiffreur, bool ATemporaire) {
  String LPin = TypeChaineChiffreeSensible::EnClair(ACodePIN, AChiffreur);
  if (LPin.size() <= 3) {
    EffacerTexte(LPin);
    return;
  }
  String LAlea = TCustomCodage::GetRandomString(20, false, {tcNum, tcLet, tcMin, tcMaj}, {tcNum, tcLet, tcMin, tcMaj});
  String LTexte = LAlea + LPin;
  EffacerTexte(LPin);
  TBytes LEmpreinte = CalculerSHA256(LTexte);
  EffacerTexte(LTexte);
  String LHexa = OctetsEnHexa(LEmpreinte, true);
  Effacer(LEmpreinte);
  TypeChaineChiffreeSensible LAleaChiffre = TypeChaineChiffreeSensible::DepuisClair(LAlea, AChiffreur);
  TypeChaineChiffreeSensible LEmpreinteChiffree = TypeChaineChiffreeSensible::DepuisClair(LHexa, AChiffreur);
  EffacerTexte(LAlea);
  EffacerTexte(LHexa);
  Alea_ = std::move(LAleaChiffre);
  Mode = MGDA_SaisieCodePIN;
  Temporaire_ = ATemporaire;
  EmpreinteCodePIN = std::move(LEmpreinteChiffree);
}

TypeGestionDoubleAuthentification TypeNetGestionDoubleAuthentification::Deserialiser(
    IChiffreurBase& AChiffreur, TypeSensibiliteDonnees AEcriteComme) const {
  TypeGestionDoubleAuthentification R;
  R.Mode = Mode;
  R.DateModif_ = DateModif;
  R.Temporaire_ = Temporaire;
  R.Alea_ = Alea.EnChaineChiffreeSensible(AChiffreur, AEcriteComme);
  R.EmpreinteCodePIN = EmpreinteCodePIN.EnChaineChiffreeSensible(AChiffreur, AEcriteComme);
  return R;
}

TypeNetGestionDoubleAuthentification TypeNetGestionDoubleAuthentification::Depuis(
    const TypeGestionDoubleAuthentification& AValeur) {
  TypeNetGestionDoubleAuthentification R;
  R.Mode = AValeur.Mode;
  R.Alea = TypeNetChaineChiffreeSensible::DepuisChaineChiffree(AValeur.Alea_);
  R.EmpreinteCodePIN = TypeNetChaineChiffreeSensible::DepuisChaineChiffree(AValeur.EmpreinteCodePIN);
  R.DateModif = AValeur.DateModif_;
  R.Temporaire = AValeur.Temporaire_;
  return R;
}

TypeGestionDoubleAuthentification TypeNetGestionDoubleAuthentificationAvantPINTemporaire::Deserialiser(
    IChiffreurBase& AChiffreur) const {
  TypeNetGestionDoubleAuthentification LForme{Mode, Alea, EmpreinteCodePIN, DateModif, false};
  return LForme.Deserialiser(AChiffreur, SD_Normale);
}

// ---- Password policy -----------------------------------------------------------------------

namespace detail_SecretAuthentification {

TypesPwdChar ClassesObligatoires(TypeOptionsGenerationMotDePasseOctet AOptions) {
  TypesPwdChar R;
  if (AOptions & cOGMDP_AvecAuMoinsUneLettre) R.Include(tcLet);
  if (AOptions & cOGMDP_AvecAuMoinsUnChiffre) R.Include(tcNum);
  if (AOptions & cOGMDP_AvecAuMoinsUnCaractereSpecial) R.Include(tcSpe);
  if (AOptions & cOGMDP_AvecMelangeMinusculeMajuscule) {
    R.Include(tcMin);
    R.Include(tcMaj);
  }
  return R;
}

}  // namespace detail_SecretAuthentification

bool TUtilitaireMotDePasse::VerifContrainte(Integer ATailleMinMotDePasse,
                                            TypeOptionsGenerationMotDePasseOctet AOptions,
                                            const String& AMotDePasse, const TArray<String>& AChainesInterdites,
                                            bool AInterdireMDPIdentique, bool AMotDePasseIdentique,
                                            bool& AErrTypesManquants, bool& AErrTropCourt, bool& AErrRepetitions,
                                            bool& AErrChaines) {
  // The forbidden strings as a sorted set without duplicates.
  TArray<String> LInterdites = AChainesInterdites;
  std::sort(LInterdites.begin(), LInterdites.end());
  LInterdites.erase(std::unique(LInterdites.begin(), LInterdites.end()), LInterdites.end());
  TypesPwdChar LManquants;
  const bool LOk = TCustomCodage::VerifierString(AMotDePasse, ATailleMinMotDePasse, false,
                                                 ClassesObligatoires(AOptions), LInterdites,
                                                 cOccurencesIllimitees, LManquants, AErrTropCourt,
                                                 AErrRepetitions, AErrChaines);
  AErrTypesManquants = !LManquants.Vide();
  return LOk && !(AInterdireMDPIdentique && AMotDePasseIdentique);
}

bool TUtilitaireMotDePasse::VerifContrainte(Integer ATailleMinMotDePasse,
                                            TypeOptionsGenerationMotDePasseOctet AOptions,
                                            const String& AMotDePasse, const TArray<String>& AChainesInterdites,
                                            bool AInterdireMDPIdentique, bool AMotDePasseIdentique) {
  bool A = false, B = false, C = false, D = false;
  return VerifContrainte(ATailleMinMotDePasse, AOptions, AMotDePasse, AChainesInterdites, AInterdireMDPIdentique,
                         AMotDePasseIdentique, A, B, C, D);
}

TypeMotDePasseOffusque TUtilitaireMotDePasse::GenererMotDePasseAleatoire(
    const TypeParametresSaisieMotsDePasse& AParametres) {
  const TypeOptionsGenerationMotDePasseOctet LOptions = AParametres.CaracteresObligatoires;
  const bool LMelange = LOptions & cOGMDP_AvecMelangeMinusculeMajuscule;
  TypesPwdChar LPossibles;
  if (!(LOptions & cOGMDP_AvecAuMoinsUneLettre) || LMelange)
    LPossibles = {tcNum, tcMin};
  else
    LPossibles = {tcNum};
  TypesPwdChar LObligatoires =
      ClassesObligatoires(static_cast<Byte>(LOptions & ~cOGMDP_AvecMelangeMinusculeMajuscule));
  if (LMelange) {
    LObligatoires.Exclude(tcLet);
    LObligatoires.Include(tcMin);
    LObligatoires.Include(tcMaj);
  }
  String LTexte = TCustomCodage::GetRandomString(AParametres.TailleMin, true, LPossibles, LObligatoires);
  TypeMotDePasseOffusque R = TypeMotDePasseOffusque::Create(LTexte);
  EffacerTexte(LTexte);
  return R;
}

String TUtilitaireMotDePasse::GenererCodePIN(Integer ANombreCaracteres) {
  return TCustomCodage::GetRandomString(ANombreCaracteres, false, {tcNum}, {tcNum});
}

}  // namespace cy

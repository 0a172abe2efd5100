#include "foundation/security/SessionUtilisateur.h"

#include <atomic>
#include <mutex>

#include "foundation/base/DateUtils.h"
#include "foundation/security/Droits.h"
#include "foundation/system/BVPath.h"

namespace cy {

// ---- TDictExtensionsParcourable ----------------------------------------------------------------

void TDictExtensionsParcourable::AjouterExtension(const TGUID& AGuid, IInterface* AExtension) {
  if (!AExtension) return;
  TDictionnaireExtensions::AjouterExtension(AGuid, AExtension);
  FOrdre.push_back({AGuid, IPtr<IInterface>(AExtension)});
}

void TDictExtensionsParcourable::EnleverExtension(IInterface* AExtension) {
  // Released once both lists have dropped it.
  IPtr<IInterface> LGarde(AExtension);
  TDictionnaireExtensions::EnleverExtension(AExtension);
  std::erase_if(FOrdre, [&](const TEntree& E) { return !Connait(E.Guid); });
}

void TDictExtensionsParcourable::Vider() {
  // Released after both lists are empty: a destructor they run may come back here.
  std::vector<TEntree> LAnciennes;
  LAnciennes.swap(FOrdre);
  TDictionnaireExtensions::Vider();
}

std::vector<IPtr<IInterface>> TDictExtensionsParcourable::Values() const {
  std::vector<IPtr<IInterface>> R;
  R.reserve(FOrdre.size());
  for (const TEntree& E : FOrdre) R.push_back(E.Extension);
  return R;
}

// ---- Class-level journal and clocks -------------------------------------------------------------

namespace detail_SessionUtilisateur {

// The journal shared by every session: set once at start-up, read by every
// session event from whatever thread serves it.
class TTraceurSessions : public TClasseFinalisable {
  CY_CLASSE_FINALISABLE(TTraceurSessions)
 public:
  static void Set(ITraceurSessionsUtilisateurs* ATraceur) {
    IPtr<ITraceurSessionsUtilisateurs> LAncien;
    bool LEnregistrer = false;
    {
      std::lock_guard<std::mutex> L(Verrou());
      LAncien = Traceur();
      Traceur() = IPtr<ITraceurSessionsUtilisateurs>(ATraceur);
      LEnregistrer = ATraceur && !Enregistre();
      if (LEnregistrer) Enregistre() = true;
    }
    if (LEnregistrer) Enregistrer(ClasseFinalisable(), cfFinalisationPrecoce);
    // The old journal is released outside the lock.
  }
  static IPtr<ITraceurSessionsUtilisateurs> Get() {
    std::lock_guard<std::mutex> L(Verrou());
    return Traceur();
  }
  static void Finaliser() {
    IPtr<ITraceurSessionsUtilisateurs> LAncien;
    std::lock_guard<std::mutex> L(Verrou());
    LAncien.swap(Traceur());
    Enregistre() = false;
  }

 private:
  // Never destroyed: sessions released during the process's exit still find them.
  static std::mutex& Verrou() {
    static auto* sVerrou = new std::mutex;
    return *sVerrou;
  }
  static IPtr<ITraceurSessionsUtilisateurs>& Traceur() {
    static auto* sTraceur = new IPtr<ITraceurSessionsUtilisateurs>;
    return *sTraceur;
  }
  static bool& Enregistre() {
    static bool sEnregistre = false;
    return sEnregistre;
  }
};

std::atomic<TFonctionHorlogeSession> sTickCount{nullptr};
std::atomic<TFonctionHorlogeSession> sHeureUTCMs{nullptr};

TGUID GuidInformations(TypeGenreSession AGenre, bool& AConnu) {
  AConnu = true;
  switch (AGenre) {
    case gsApplicative:
      return IInformationsSessionApplicative::IID;
    case gsClientExecutable:
      return IInformationsSessionClientExecutable::IID;
    case gsClientHttp:
      return IInformationsSessionClientHttp::IID;
    case gsApi:
      return IInformationsSessionApi::IID;
  }
  AConnu = false;
  return TGUID();
}

// Missing rights can be read back from the client-server channel.
const bool sDeclarations = [] {
  TSectionCritiqueMetaInfo L;
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionDroitsInsuffisants>();
  return true;
}();

}  // namespace detail_SessionUtilisateur

void TSessionUtilisateur::SetTraceur(ITraceurSessionsUtilisateurs* ATraceur) { detail_SessionUtilisateur::TTraceurSessions::Set(ATraceur); }

IPtr<ITraceurSessionsUtilisateurs> TSessionUtilisateur::GetTraceur() { return detail_SessionUtilisateur::TTraceurSessions::Get(); }

void TSessionUtilisateur::SetHorloges(TFonctionHorlogeSession ATickCount, TFonctionHorlogeSession AHeureUTCMs) {
  detail_SessionUtilisateur::sTickCount.store(ATickCount);
  detail_SessionUtilisateur::sHeureUTCMs.store(AHeureUTCMs);
}

Int64 TSessionUtilisateur::TickCourant() {
  const TFonctionHorlogeSession F = detail_SessionUtilisateur::sTickCount.load();
  return F ? F() : TickCount64();
}

Int64 TSessionUtilisateur::HeureUTCMsCourante() {
  const TFonctionHorlogeSession F = detail_SessionUtilisateur::sHeureUTCMs.load();
  return F ? F() : HorodatageUTCEnMs();
}

// ---- TSessionUtilisateur ------------------------------------------------------------------------

TSessionUtilisateur::TSessionUtilisateur(TypeGenreSession AGenre, const TGUID& AIdentifiant,
                                         const TGUID& ATokenReconnexion,
                                         const TArray<IPtr<IInterface>>& AExtensionsInitiales,
                                         const TGUID& AIdentifiantLocal, TQui* AQui,
                                         const TypeInfosConnexionSession& AInfosConnexion,
                                         const TArray<IPtr<IRemplisseurSessionUtilisateur>>& ARemplisseurs,
                                         Integer AParametre)
    : FGenre(AGenre),
      FIdentifiant(AIdentifiant),
      FExtensionsInitiales(AExtensionsInitiales),
      FIdentifiantLocal(AIdentifiantLocal),
      FEtat(cEtatSessionValide),
      FParametre(AParametre),
      FQui(AQui),
      FInfosConnexion(AInfosConnexion) {
  bool LAnnonce = false;
  try {
    FExtensions = Construire<TDictExtensionsParcourable>();
    FExtensionsTemporaires = Construire<TDictExtensionsParcourable>();
    // The token is what a reconnecting client presents: never guessable.
    FTokenReconnexion = ATokenReconnexion.IsEmpty() ? CreateGUID() : ATokenReconnexion;
    FDerniereActivite = HeureUTCMsCourante();
    if (const auto LTraceur = GetTraceur()) {
      LAnnonce = true;
      LTraceur->SessionCreee(this);
    }
    FRemplisseurs = ARemplisseurs;
    Remplir(FRemplisseurs);
  } catch (...) {
    // No destructor runs for a failed constructor: what the session owns goes here.
    if (LAnnonce)
      if (const auto LTraceur = GetTraceur()) LTraceur->SessionSupprimee(FIdentifiant);
    FAbonnesChargementBase.clear();
    if (FExtensions) FExtensions->Vider();
    if (FExtensionsTemporaires) FExtensionsTemporaires->Vider();
    FreeAndNil(FExtensions);
    FreeAndNil(FExtensionsTemporaires);
    if (FQui) FQui->Liberer();
    FQui = nullptr;
    throw;
  }
}

TSessionUtilisateur::~TSessionUtilisateur() {
  try {
    if (const auto LTraceur = GetTraceur()) LTraceur->SessionSupprimee(FIdentifiant);
  } catch (...) {
  }
  FAbonnesChargementBase.clear();
  if (FExtensions) FExtensions->Vider();
  if (FExtensionsTemporaires) FExtensionsTemporaires->Vider();
  FreeAndNil(FExtensions);
  FreeAndNil(FExtensionsTemporaires);
  // Freed now, or at its last release when someone still holds it.
  if (FQui) FQui->Liberer();
  FQui = nullptr;
  FRemplisseurs.clear();
  FRemplisseursEnAttente.clear();
}

void TSessionUtilisateur::VerifierValidite() {
  if (FEtat != cEtatSessionInvalide) return;
  if (const auto LTraceur = GetTraceur()) LTraceur->SessionInvalideUtilisee(FIdentifiant);
  throw Exception(SSessionInvalide);
}

void TSessionUtilisateur::Remplir(const TArray<IPtr<IRemplisseurSessionUtilisateur>>& ARemplisseurs) {
  TArray<IPtr<IRemplisseurSessionUtilisateur>> LEnAttente;
  for (const auto& LRemplisseur : ARemplisseurs) {
    if (!LRemplisseur || !LRemplisseur->EstApplicable(this)) continue;
    if (LRemplisseur->PeutRemplir(this)) LRemplisseur->Remplir(this);
    else LEnAttente.push_back(LRemplisseur);
  }
  FRemplisseursEnAttente = std::move(LEnAttente);
  if (const auto LTraceur = GetTraceur())
    LTraceur->RemplissageSession(this, FQui, static_cast<Integer>(FRemplisseursEnAttente.size()));
}

void TSessionUtilisateur::Reinitialiser() {
  if (FQui) FQui->Reinitialiser();
  for (TDictExtensionsParcourable* LDict : {FExtensions, FExtensionsTemporaires})
    for (const auto& LExtension : LDict->Values()) {
      IPtr<IExtensionReinitialisable> LReinit;
      if (Supports<IExtensionReinitialisable>(LExtension.get(), LReinit)) LReinit->Reinitialiser();
    }
}

void TSessionUtilisateur::Invalider() {
  Reinitialiser();
  FEtat = cEtatSessionInvalide;
  FTickInvalidation = TickCourant();
  if (const auto LTraceur = GetTraceur()) LTraceur->SessionInvalide(FIdentifiant);
}

void TSessionUtilisateur::Revalider(const TGUID& ATokenReconnexion, const TGUID& AIdentifiantLocal,
                                   const TypeInfosConnexionSession& AInfosConnexion) {
  const bool LTokenChange = !(ATokenReconnexion == FTokenReconnexion);
  FIdentifiantLocal = AIdentifiantLocal;
  FEtat = cEtatSessionValide;
  FInfosConnexion = AInfosConnexion;
  FTokenReconnexion = ATokenReconnexion;
  FTickInvalidation = 0;
  if (FQui) FQui->Reinitialiser();
  FExtensions->Vider();
  FExtensionsTemporaires->Vider();
  if (const auto LTraceur = GetTraceur()) LTraceur->SessionRevalidee(this, LTokenChange);
  Remplir(FRemplisseurs);
}

void TSessionUtilisateur::SurChargementBase() {
  if (!FRemplisseursEnAttente.empty()) {
    TArray<IPtr<IRemplisseurSessionUtilisateur>> LEnAttente;
    // A copy: a filler may add extensions (and so subscribers) while it fills.
    const auto LRemplisseurs = FRemplisseursEnAttente;
    for (const auto& LRemplisseur : LRemplisseurs) {
      if (LRemplisseur->PeutRemplir(this)) LRemplisseur->Remplir(this);
      else LEnAttente.push_back(LRemplisseur);
    }
    FRemplisseursEnAttente = std::move(LEnAttente);
    if (const auto LTraceur = GetTraceur())
      LTraceur->FinRemplissageSession(this, FQui, static_cast<Integer>(FRemplisseursEnAttente.size()));
  }
  const auto LAbonnes = FAbonnesChargementBase;
  for (const auto& LAbonne : LAbonnes) LAbonne->SurChargementBase();
}

TypeGenreSession TSessionUtilisateur::GetGenre() {
  VerifierValidite();
  return FGenre;
}

TGUID TSessionUtilisateur::GetIdentifiantLocal() {
  VerifierValidite();
  return FIdentifiantLocal;
}

void TSessionUtilisateur::SetIdentifiantLocal(const TGUID& AGuid) {
  VerifierValidite();
  FIdentifiantLocal = AGuid;
}

TDateTime TSessionUtilisateur::GetDateDerniereActivite() {
  VerifierValidite();
  return HorodatageEnDateTime(FDerniereActivite, false);
}

bool TSessionUtilisateur::EstInvalideeAvant(Int64 ATick) {
  return FEtat == cEtatSessionInvalide && FTickInvalidation < ATick;
}

Integer TSessionUtilisateur::GetParametre() {
  VerifierValidite();
  return FParametre;
}

TQui* TSessionUtilisateur::GetQui() {
  VerifierValidite();
  return FQui;
}

void TSessionUtilisateur::AjouterExtension(const TGUID& AGuid, IInterface* AExtension) {
  VerifierValidite();
  FExtensions->AjouterExtension(AGuid, AExtension);
  IPtr<IDroitAbonneChargementBase> LAbonne;
  if (Supports<IDroitAbonneChargementBase>(AExtension, LAbonne)) FAbonnesChargementBase.push_back(LAbonne);
}

void TSessionUtilisateur::AjouterExtensionTemporaire(const TGUID& AGuid, IInterface* AExtension) {
  VerifierValidite();
  FExtensionsTemporaires->AjouterExtension(AGuid, AExtension);
}

void TSessionUtilisateur::SupprimerExtensionTemporaire(const TGUID& AGuid) {
  VerifierValidite();
  FExtensionsTemporaires->SupprimerExtension(AGuid);
}

TDictExtensionsParcourable* TSessionUtilisateur::GetExtensions() {
  VerifierValidite();
  return FExtensions;
}

TDictExtensionsParcourable* TSessionUtilisateur::GetExtensionsTemporaires() {
  VerifierValidite();
  return FExtensionsTemporaires;
}

void TSessionUtilisateur::ViderExtensionsTemporaires() {
  if (!FExtensionsTemporaires->EstVide()) FExtensionsTemporaires->Vider();
}

bool TSessionUtilisateur::GetInformationsSession(TGUID& AGuid, IPtr<IInterface>& AInformations) {
  bool LConnu = false;
  const TGUID LGuid = detail_SessionUtilisateur::GuidInformations(FGenre, LConnu);
  if (!LConnu) {
    AGuid = TGUID();
    AInformations = nullptr;
    return false;
  }
  AGuid = LGuid;
  AInformations = FExtensions->GetNonType(LGuid);
  return static_cast<bool>(AInformations);
}

TypeInfosConnexionSession TSessionUtilisateur::GetInfosConnexion() {
  VerifierValidite();
  return FInfosConnexion;
}

TArray<IPtr<IInterface>> TSessionUtilisateur::GetExtensionsInitiales() {
  VerifierValidite();
  return FExtensionsInitiales;
}

IPtr<ISessionUtilisateur> TSessionUtilisateur::DepilerSession() {
  if (FSessionsEmpilees.empty()) return nullptr;
  IPtr<ISessionUtilisateur> R = std::move(FSessionsEmpilees.back());
  FSessionsEmpilees.pop_back();
  return R;
}

void TSessionUtilisateur::EmpilerSession(ISessionUtilisateur* ASession) {
  FSessionsEmpilees.push_back(IPtr<ISessionUtilisateur>(ASession));
}

Int64 TSessionUtilisateur::SignalerActivite() {
  VerifierValidite();
  FDerniereActivite = HeureUTCMsCourante();
  return FDerniereActivite;
}

bool TSessionUtilisateur::ConnaitExtension(const TGUID& AGuid) {
  VerifierValidite();
  return FExtensionsTemporaires->Connait(AGuid) || FExtensions->Connait(AGuid);
}

bool TSessionUtilisateur::TryGetExtension(const TGUID& AGuid, IPtr<IInterface>& AExtension) {
  VerifierValidite();
  return FExtensionsTemporaires->TryGetNonType(AGuid, AExtension) || FExtensions->TryGetNonType(AGuid, AExtension);
}

void LeverDroitsInsuffisants() { throw EExceptionDroitsInsuffisants(SDroitsInsuffisants); }

}  // namespace cy

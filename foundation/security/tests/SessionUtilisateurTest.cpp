// User sessions: creation, the validity check, extensions and their order of
// lookup, fillers that wait for a base, invalidation and revalidation, the
// session-information objects, the anonymous server administrator's
// session, the service bound to the current session, and the frozen-session
// reserve (reconnection by a one-time token, expiry on an injected clock).
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "foundation/base/Stream.h"
#include "foundation/security/AdminServeurAnonyme.h"
#include "foundation/security/Droits.h"
#include "foundation/security/ReserveSessionsGelees.h"
#include "foundation/security/ServiceInvocableAvecSession.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/system/BVPath.h"
#include "foundation/system/Hachage.h"

namespace cy {
namespace test_SessionUtilisateurTest {

// ---- Injected clocks ---------------------------------------------------------------------------
std::atomic<Int64> sTick{1000};
std::atomic<Int64> sHeure{13'000'000'000'000};  // milliseconds since 1601
Int64 Tick() { return sTick.load(); }
Int64 Heure() { return sHeure.load(); }

// ---- A journal that keeps the events it receives -----------------------------------------------
class TTraceurMemoire : public TObjetInterfacable, public virtual ITraceurSessionsUtilisateurs {
  CY_CLASSE(TTraceurMemoire, TObjetInterfacable)
  CY_INTERFACES(ITraceurSessionsUtilisateurs)
 public:
  std::mutex Verrou;
  std::vector<std::string> Evenements;
  std::atomic<int> NbCreees{0}, NbSupprimees{0};

  void Noter(const std::string& A) {
    std::lock_guard<std::mutex> L(Verrou);
    Evenements.push_back(A);
  }
  std::vector<std::string> Lire() {
    std::lock_guard<std::mutex> L(Verrou);
    return Evenements;
  }
  void Vider() {
    std::lock_guard<std::mutex> L(Verrou);
    Evenements.clear();
  }
  void SessionCreee(ISessionUtilisateur*) override {
    ++NbCreees;
    Noter("Creee");
  }
  void SessionAffecteeSessionLocale(const TGUID&) override { Noter("Locale"); }
  void RemplissageSession(ISessionUtilisateur*, TQui*, Integer N) override { Noter("Remplissage " + std::to_string(N)); }
  void FinRemplissageSession(ISessionUtilisateur*, TQui*, Integer N) override {
    Noter("FinRemplissage " + std::to_string(N));
  }
  void NouvelleSessionMemorisee(const TGUID&, Integer, Integer) override { Noter("Memorisee"); }
  void PurgeVieillesSessionsGelees(Integer, Integer) override { Noter("Purge"); }
  void SessionInvalide(const TGUID&) override { Noter("Invalide"); }
  void SessionRevalidee(ISessionUtilisateur*, bool ATokenChange) override {
    Noter(ATokenChange ? "Revalidee nouveau" : "Revalidee inchange");
  }
  void SessionDegelee(const TGUID&, Integer, Integer) override { Noter("Degelee"); }
  void SessionGelee(const TGUID&, Integer, Integer) override { Noter("Gelee"); }
  void SessionNonEnregistree(const TGUID&, Integer, Integer) override { Noter("NonEnregistree"); }
  void SessionSupprimee(const TGUID&) override {
    ++NbSupprimees;
    Noter("Supprimee");
  }
  void ChangementSessionCourante(ISessionUtilisateur*, ISessionUtilisateur*, Integer) override { Noter("Courante"); }
  void SessionInvalideUtilisee(const TGUID&) override { Noter("InvalideUtilisee"); }
};

// ---- Who objects, fillers and extensions of the tests ------------------------------------------
class TQuiEssai : public TQui {
  CY_CLASSE(TQuiEssai, TQui)
 public:
  TQuiEssai(Integer ANumero, std::atomic<int>* ADetruits = nullptr) : FNumero(ANumero), FDetruits(ADetruits) {}
  ~TQuiEssai() override {
    if (FDetruits) ++*FDetruits;
  }
  Integer GetNumero() override { return FNumero; }
  Cardinal GetNumeroArticle() override { return 0; }
  Byte GetGenre() override { return GIAU_Administratif; }
  void Reinitialiser() override { ++NbReinit; }
  String GetLibelle() override { return u"Essai"; }
  TypeLoginOffusque GetLogin() override { return TypeLoginOffusque::Create(String()); }
  TypeMotDePasseOffusque GetMotDePasse() override { return TypeMotDePasseOffusque::Create(String()); }
  int NbReinit = 0;

 private:
  Integer FNumero;
  std::atomic<int>* FDetruits;
};

struct IEssaiA : virtual IInterface {
  CY_INTERFACE(IEssaiA, "{8A6B1E2F-1D2C-4E5F-9A0B-1C2D3E4F5A61}")
  virtual int Valeur() = 0;
};
struct IEssaiB : virtual IInterface {
  CY_INTERFACE(IEssaiB, "{8A6B1E2F-1D2C-4E5F-9A0B-1C2D3E4F5A62}")
};

// An extension that counts resets and base loads, and says who it is.
class TExtensionEssai : public TObjetInterfacable,
                        public virtual IEssaiA,
                        public virtual IExtensionReinitialisable,
                        public virtual IDroitAbonneChargementBase {
  CY_CLASSE(TExtensionEssai, TObjetInterfacable)
  CY_INTERFACES(IEssaiA, IExtensionReinitialisable, IDroitAbonneChargementBase)
 public:
  TExtensionEssai(int AValeur, std::vector<int>* AJournal = nullptr) : FValeur(AValeur), FJournal(AJournal) {}
  int Valeur() override { return FValeur; }
  void Reinitialiser() override { ++NbReinit; }
  void SurChargementBase() override {
    if (FJournal) FJournal->push_back(FValeur);
  }
  int NbReinit = 0;

 private:
  int FValeur;
  std::vector<int>* FJournal;
};

// A filler that adds an extension under AGuid when ready.
class TRemplisseurEssai : public TObjetInterfacable, public virtual IRemplisseurSessionUtilisateur {
  CY_CLASSE(TRemplisseurEssai, TObjetInterfacable)
  CY_INTERFACES(IRemplisseurSessionUtilisateur)
 public:
  TRemplisseurEssai(TGUID AGuid, bool AApplicable, bool APret) : Guid(AGuid), Applicable(AApplicable), Pret(APret) {}
  bool EstApplicable(ISessionUtilisateur*) override {
    ++NbApplicable;
    return Applicable;
  }
  bool PeutRemplir(ISessionUtilisateur*) override { return Pret; }
  void Remplir(ISessionUtilisateur* ASession) override {
    if (Echouer) throw Exception(u"remplissage impossible");
    ++NbRemplir;
    IPtr<IInterface> E(static_cast<IEssaiA*>(Construire<TExtensionEssai>(NbRemplir)));
    ASession->AjouterExtension(Guid, E.get());
  }
  TGUID Guid;
  bool Applicable, Pret, Echouer = false;
  int NbApplicable = 0, NbRemplir = 0;
};

using TRemplisseurs = TArray<IPtr<IRemplisseurSessionUtilisateur>>;

IPtr<ISessionUtilisateur> NouvelleSession(TypeGenreSession AGenre = gsClientHttp, TGUID AToken = TGUID(),
                                          const TRemplisseurs& ARemplisseurs = {}, TQui* AQui = nullptr,
                                          TArray<IPtr<IInterface>> AInitiales = {}) {
  return IPtr<ISessionUtilisateur>(Construire<TSessionUtilisateur>(
      AGenre, CreateGUID(), AToken, AInitiales, TGUID(), AQui ? AQui : Construire<TQuiEssai>(5),
      TypeInfosConnexionSession(3, 0, 0, 5, 4), ARemplisseurs, 77));
}

// Every test runs on the injected clocks with a journal in memory.
class SessionUtilisateur : public ::testing::Test {
 protected:
  void SetUp() override {
    sTick = 1000;
    sHeure = 13'000'000'000'000;
    TSessionUtilisateur::SetHorloges(&Tick, &Heure);
    FTraceur = Construire<TTraceurMemoire>();
    FRefTraceur = IPtr<ITraceurSessionsUtilisateurs>(FTraceur);
    TSessionUtilisateur::SetTraceur(FRefTraceur.get());
  }
  void TearDown() override {
    TSessionUtilisateur::SetTraceur(nullptr);
    TSessionUtilisateur::SetHorloges(nullptr, nullptr);
  }
  TTraceurMemoire* FTraceur = nullptr;
  IPtr<ITraceurSessionsUtilisateurs> FRefTraceur;
};

std::string MessageDe(const std::function<void()>& A) {
  try {
    A();
  } catch (const Exception& E) {
    return E.what();
  }
  return "(pas d'exception)";
}

// ---- Creation ----------------------------------------------------------------------------------

TEST_F(SessionUtilisateur, CreationGardeCeQuOnLuiDonne) {
  const TGUID LId = CreateGUID(), LLocal = CreateGUID(), LToken = CreateGUID();
  IPtr<IInterface> LInitiale(static_cast<IEssaiA*>(Construire<TExtensionEssai>(1)));
  TQuiEssai* LQui = Construire<TQuiEssai>(42);
  IPtr<ISessionUtilisateur> S(Construire<TSessionUtilisateur>(gsApi, LId, LToken, TArray<IPtr<IInterface>>{LInitiale},
                                                              LLocal, LQui, TypeInfosConnexionSession(3, 1, 2, -7, 5),
                                                              TRemplisseurs{}, -9));
  EXPECT_EQ(S->GetGenre(), gsApi);
  EXPECT_EQ(S->GetIdentifiant(), LId);
  EXPECT_EQ(S->GetIdentifiantLocal(), LLocal);
  EXPECT_EQ(S->GetTokenReconnexion(), LToken);
  EXPECT_EQ(S->GetQui(), LQui);
  EXPECT_EQ(S->GetParametre(), -9);
  EXPECT_EQ(S->GetInfosConnexion(), TypeInfosConnexionSession(3, 1, 2, -7, 5));
  ASSERT_EQ(S->GetExtensionsInitiales().size(), 1u);
  EXPECT_EQ(S->GetExtensionsInitiales()[0], LInitiale);
  EXPECT_TRUE(S->EstValide());
  // The initial extensions are not looked up as extensions.
  EXPECT_FALSE(S->ConnaitExtension(IEssaiA::IID));
  // The last activity is the creation time, in local time.
  EXPECT_EQ(S->GetDateDerniereActivite().Valeur, HorodatageEnDateTime(sHeure, false).Valeur);
  const TGUID LAutre = CreateGUID();
  S->SetIdentifiantLocal(LAutre);
  EXPECT_EQ(S->GetIdentifiantLocal(), LAutre);
  EXPECT_EQ(FTraceur->Lire(), (std::vector<std::string>{"Creee", "Remplissage 0"}));
}

TEST_F(SessionUtilisateur, TokenVideRemplaceParUnTokenAleatoire) {
  const auto S1 = NouvelleSession(), S2 = NouvelleSession();
  const TGUID T1 = S1->GetTokenReconnexion(), T2 = S2->GetTokenReconnexion();
  EXPECT_FALSE(T1.IsEmpty());
  EXPECT_FALSE(T1 == T2);
  // A version 4 GUID of the random source.
  EXPECT_EQ(T1.D3 >> 12, 4);
  EXPECT_EQ(T1.D4[0] & 0xC0, 0x80);
}

TEST_F(SessionUtilisateur, DestructionLibereLeQuiEtLeDit) {
  std::atomic<int> LDetruits{0};
  {
    auto S = NouvelleSession(gsClientHttp, TGUID(), {}, Construire<TQuiEssai>(1, &LDetruits));
    FTraceur->Vider();
  }
  EXPECT_EQ(LDetruits, 1);
  EXPECT_EQ(FTraceur->Lire(), (std::vector<std::string>{"Supprimee"}));
}

TEST_F(SessionUtilisateur, EchecDUnRemplisseurALaCreation) {
  std::atomic<int> LDetruits{0};
  auto* R = Construire<TRemplisseurEssai>(IEssaiA::IID, true, true);
  R->Echouer = true;
  const TRemplisseurs LR{IPtr<IRemplisseurSessionUtilisateur>(R)};
  EXPECT_EQ(MessageDe([&] { NouvelleSession(gsClientHttp, TGUID(), LR, Construire<TQuiEssai>(1, &LDetruits)); }),
            "remplissage impossible");
  // The who object given to the session is freed, and the journal sees the
  // session go as it saw it come.
  EXPECT_EQ(LDetruits, 1);
  EXPECT_EQ(FTraceur->Lire(), (std::vector<std::string>{"Creee", "Supprimee"}));
}

// ---- Validity -----------------------------------------------------------------------------------

TEST_F(SessionUtilisateur, SessionInvalideRefuseLesOperationsVerifiees) {
  auto S = NouvelleSession();
  auto* LQui = static_cast<TQuiEssai*>(S->GetQui());
  sTick = 5000;
  S->Invalider();
  EXPECT_EQ(LQui->NbReinit, 1);
  EXPECT_FALSE(S->EstValide());
  FTraceur->Vider();
  IPtr<IInterface> E(static_cast<IEssaiA*>(Construire<TExtensionEssai>(1)));
  IPtr<IInterface> LSortie;
  const std::pair<const char*, std::function<void()>> cVerifiees[] = {
      {"GetGenre", [&] { S->GetGenre(); }},
      {"GetIdentifiantLocal", [&] { S->GetIdentifiantLocal(); }},
      {"SetIdentifiantLocal", [&] { S->SetIdentifiantLocal(TGUID()); }},
      {"GetDateDerniereActivite", [&] { S->GetDateDerniereActivite(); }},
      {"GetParametre", [&] { S->GetParametre(); }},
      {"GetQui", [&] { S->GetQui(); }},
      {"AjouterExtension", [&] { S->AjouterExtension(IEssaiA::IID, E.get()); }},
      {"AjouterExtensionTemporaire", [&] { S->AjouterExtensionTemporaire(IEssaiA::IID, E.get()); }},
      {"SupprimerExtensionTemporaire", [&] { S->SupprimerExtensionTemporaire(IEssaiA::IID); }},
      {"GetExtensions", [&] { S->GetExtensions(); }},
      {"GetExtensionsTemporaires", [&] { S->GetExtensionsTemporaires(); }},
      {"GetInfosConnexion", [&] { S->GetInfosConnexion(); }},
      {"GetExtensionsInitiales", [&] { S->GetExtensionsInitiales(); }},
      {"SignalerActivite", [&] { S->SignalerActivite(); }},
      {"ConnaitExtension", [&] { S->ConnaitExtension(IEssaiA::IID); }},
      {"TryGetExtension", [&] { S->TryGetExtension(IEssaiA::IID, LSortie); }},
  };
  for (const auto& [LNom, LAppel] : cVerifiees) EXPECT_EQ(MessageDe(LAppel), "Session invalide") << LNom;
  // Each refusal is reported first.
  EXPECT_EQ(FTraceur->Lire().size(), std::size(cVerifiees));
  EXPECT_EQ(FTraceur->Lire().front(), "InvalideUtilisee");

  // The unchecked ones still answer.
  FTraceur->Vider();
  EXPECT_FALSE(S->GetIdentifiant().IsEmpty());
  EXPECT_FALSE(S->GetTokenReconnexion().IsEmpty());
  EXPECT_FALSE(S->EstValide());
  EXPECT_EQ(S->NombreSessionsEmpilees(), 0);
  EXPECT_EQ(S->DepilerSession(), nullptr);
  S->ViderExtensionsTemporaires();
  S->Reinitialiser();
  EXPECT_TRUE(FTraceur->Lire().empty());
  // Invalidated at tick 5000.
  EXPECT_FALSE(S->EstInvalideeAvant(5000));
  EXPECT_TRUE(S->EstInvalideeAvant(5001));
}

TEST_F(SessionUtilisateur, SessionDesactiveeResteUtilisable) {
  auto S = NouvelleSession();
  S->Desactiver();
  EXPECT_FALSE(S->EstValide());
  EXPECT_NE(S->GetQui(), nullptr);
  EXPECT_EQ(S->GetParametre(), 77);
  for (Int64 T : {Int64(0), Int64(1), Int64(1) << 62}) {
    EXPECT_FALSE(S->EstInvalideeAvant(T)) << T;
  }
  auto V = NouvelleSession();
  for (Int64 T : {Int64(0), Int64(1), Int64(1) << 62}) EXPECT_FALSE(V->EstInvalideeAvant(T)) << T;
}

TEST_F(SessionUtilisateur, ActiviteSurHorlogeInjectee) {
  auto S = NouvelleSession();
  sHeure += 31 * 60 * 1000;
  EXPECT_EQ(S->SignalerActivite(), sHeure.load());
  EXPECT_EQ(S->GetDateDerniereActivite().Valeur, HorodatageEnDateTime(sHeure, false).Valeur);
}

// ---- Extensions --------------------------------------------------------------------------------

TEST_F(SessionUtilisateur, ExtensionsTemporairesAvantPermanentes) {
  auto S = NouvelleSession();
  IPtr<IEssaiA> LPermanente(Construire<TExtensionEssai>(1));
  IPtr<IEssaiA> LTemporaire(Construire<TExtensionEssai>(2));
  S->AjouterExtension(IEssaiA::IID, LPermanente.get());
  S->AjouterExtensionTemporaire(IEssaiA::IID, LTemporaire.get());
  IPtr<IInterface> X;
  ASSERT_TRUE(S->TryGetExtension(IEssaiA::IID, X));
  EXPECT_EQ(InterfaceDe<IEssaiA>(X)->Valeur(), 2);
  S->ViderExtensionsTemporaires();
  ASSERT_TRUE(S->TryGetExtension(IEssaiA::IID, X));
  EXPECT_EQ(InterfaceDe<IEssaiA>(X)->Valeur(), 1);
  EXPECT_FALSE(S->TryGetExtension(IEssaiB::IID, X));
  EXPECT_EQ(X, nullptr);

  S->AjouterExtensionTemporaire(IEssaiB::IID, LTemporaire.get());
  EXPECT_TRUE(S->ConnaitExtension(IEssaiB::IID));
  S->SupprimerExtensionTemporaire(IEssaiB::IID);
  EXPECT_FALSE(S->ConnaitExtension(IEssaiB::IID));
  // A GUID registered twice in one dictionary is refused.
  EXPECT_EQ(MessageDe([&] { S->AjouterExtension(IEssaiA::IID, LTemporaire.get()); }), "Doublons non autorisés");
}

TEST_F(SessionUtilisateur, ReinitialisationEtChargementDeBase) {
  auto S = NouvelleSession();
  std::vector<int> LOrdre;
  auto* A = Construire<TExtensionEssai>(1, &LOrdre);
  auto* B = Construire<TExtensionEssai>(2, &LOrdre);
  auto* T = Construire<TExtensionEssai>(3, &LOrdre);
  IPtr<IEssaiA> RA(A), RB(B), RT(T);
  S->AjouterExtension(IEssaiB::IID, RB.get());
  S->AjouterExtension(IEssaiA::IID, RA.get());
  S->AjouterExtensionTemporaire(IEssaiA::IID, RT.get());
  S->Reinitialiser();
  EXPECT_EQ(static_cast<TQuiEssai*>(S->GetQui())->NbReinit, 1);
  EXPECT_EQ(A->NbReinit + B->NbReinit + T->NbReinit, 3);
  // Subscribers are the permanent extensions, in the order they were added.
  S->SurChargementBase();
  EXPECT_EQ(LOrdre, (std::vector<int>{2, 1}));
  // The walk of a dictionary follows the order of registration and its removals.
  auto* LDict = S->GetExtensions();
  ASSERT_EQ(LDict->Values().size(), 2u);
  EXPECT_EQ(LDict->Values()[0].get(), static_cast<IInterface*>(RB.get()));
  LDict->SupprimerExtension(IEssaiB::IID);
  ASSERT_EQ(LDict->Values().size(), 1u);
  EXPECT_EQ(LDict->Values()[0].get(), static_cast<IInterface*>(RA.get()));
}

// ---- Fillers -----------------------------------------------------------------------------------

TEST_F(SessionUtilisateur, RemplisseursEnAttenteDUneBase) {
  auto* R1 = Construire<TRemplisseurEssai>(IEssaiA::IID, true, true);
  auto* R2 = Construire<TRemplisseurEssai>(IEssaiB::IID, true, false);
  auto* R3 = Construire<TRemplisseurEssai>(GUID("{8A6B1E2F-1D2C-4E5F-9A0B-1C2D3E4F5A63}"), true, false);
  auto* R4 = Construire<TRemplisseurEssai>(GUID("{8A6B1E2F-1D2C-4E5F-9A0B-1C2D3E4F5A64}"), false, true);
  const TRemplisseurs LR{IPtr<IRemplisseurSessionUtilisateur>(R1), IPtr<IRemplisseurSessionUtilisateur>(R2),
                         IPtr<IRemplisseurSessionUtilisateur>(R3), IPtr<IRemplisseurSessionUtilisateur>(R4)};
  auto S = NouvelleSession(gsClientHttp, TGUID(), LR);
  auto* LSession = dynamic_cast<TSessionUtilisateur*>(S.get());
  EXPECT_EQ(R1->NbRemplir, 1);
  EXPECT_EQ(LSession->NombreRemplisseursEnAttente(), 2);
  EXPECT_EQ(FTraceur->Lire().back(), "Remplissage 2");
  EXPECT_FALSE(S->ConnaitExtension(IEssaiB::IID));

  // The base is loaded, one filler is ready: it fills, the other stays pending.
  R2->Pret = true;
  S->SurChargementBase();
  EXPECT_TRUE(S->ConnaitExtension(IEssaiB::IID));
  EXPECT_EQ(LSession->NombreRemplisseursEnAttente(), 1);
  EXPECT_EQ(FTraceur->Lire().back(), "FinRemplissage 1");
  R3->Pret = true;
  S->SurChargementBase();
  EXPECT_EQ(LSession->NombreRemplisseursEnAttente(), 0);
  EXPECT_EQ(FTraceur->Lire().back(), "FinRemplissage 0");
  // Nothing pending: nothing to report.
  const auto N = FTraceur->Lire().size();
  S->SurChargementBase();
  EXPECT_EQ(FTraceur->Lire().size(), N);
  // Applicability was asked once, at creation.
  EXPECT_EQ(R2->NbApplicable, 1);
  EXPECT_EQ(R4->NbRemplir, 0);
}

// ---- Invalidation and revalidation ---------------------------------------------------------------

TEST_F(SessionUtilisateur, RevalidationRemplitAneuf) {
  auto* R = Construire<TRemplisseurEssai>(IEssaiA::IID, true, true);
  const TRemplisseurs LR{IPtr<IRemplisseurSessionUtilisateur>(R)};
  auto S = NouvelleSession(gsClientHttp, TGUID(), LR);
  std::vector<int> LOrdre;
  IPtr<IEssaiA> LTemp(Construire<TExtensionEssai>(9, &LOrdre));
  S->AjouterExtensionTemporaire(IEssaiB::IID, LTemp.get());
  IPtr<IEssaiA> LPerm(Construire<TExtensionEssai>(8, &LOrdre));
  S->AjouterExtension(IEssaiB::IID, LPerm.get());
  const TGUID LAncien = S->GetTokenReconnexion();
  sTick = 2000;
  S->Invalider();
  EXPECT_TRUE(S->EstInvalideeAvant(2001));

  FTraceur->Vider();
  const TGUID LLocal = CreateGUID();
  S->Revalider(LAncien, LLocal, TypeInfosConnexionSession(5, 2, 0, 9, 0));
  EXPECT_TRUE(S->EstValide());
  EXPECT_FALSE(S->EstInvalideeAvant(Int64(1) << 62));
  EXPECT_EQ(S->GetIdentifiantLocal(), LLocal);
  EXPECT_EQ(S->GetInfosConnexion(), TypeInfosConnexionSession(5, 2, 0, 9, 0));
  // Extensions forgotten, then filled again.
  EXPECT_FALSE(S->GetExtensionsTemporaires()->Connait(IEssaiB::IID));
  EXPECT_FALSE(S->GetExtensions()->Connait(IEssaiB::IID));
  EXPECT_TRUE(S->GetExtensions()->Connait(IEssaiA::IID));
  EXPECT_EQ(R->NbRemplir, 2);
  EXPECT_EQ(FTraceur->Lire(), (std::vector<std::string>{"Revalidee inchange", "Remplissage 0"}));
  // The base-load subscribers stay subscribed.
  S->SurChargementBase();
  EXPECT_EQ(LOrdre, (std::vector<int>{8}));

  FTraceur->Vider();
  S->Revalider(CreateGUID(), LLocal, TypeInfosConnexionSession());
  EXPECT_FALSE(S->GetTokenReconnexion() == LAncien);
  EXPECT_EQ(FTraceur->Lire().front(), "Revalidee nouveau");
}

// ---- Session-information objects ---------------------------------------------------------------

TEST_F(SessionUtilisateur, InformationsSessionParGenre) {
  struct Cas {
    TypeGenreSession Genre;
    TGUID Guid;
    IInterface* Objet;
  };
  IPtr<IInterface> LApp(static_cast<IInformationsSessionApplicative*>(
      Construire<TInformationsSessionApplicative>(4, 14, TypeVersion{2026, 1})));
  IPtr<IInterface> LExe(static_cast<IInformationsSessionClientExecutable*>(
      Construire<TInformationsSessionClientExecutable>(4, 1, TypeVersion{1}, 2, u"poste", 0, TGUID())));
  IPtr<IInterface> LHttp(
      static_cast<IInformationsSessionClientHttp*>(Construire<TInformationsSessionClientHttp>(u"Espace")));
  IPtr<IInterface> LApi(static_cast<IInformationsSessionApi*>(Construire<TInformationsSessionApi>(4)));
  const Cas cCas[] = {{gsApplicative, IInformationsSessionApplicative::IID, LApp.get()},
                      {gsClientExecutable, IInformationsSessionClientExecutable::IID, LExe.get()},
                      {gsClientHttp, IInformationsSessionClientHttp::IID, LHttp.get()},
                      {gsApi, IInformationsSessionApi::IID, LApi.get()}};
  for (const Cas& C : cCas) {
    auto S = NouvelleSession(C.Genre);
    TGUID G;
    IPtr<IInterface> I;
    // Never added: the dictionary's error.
    EXPECT_EQ(MessageDe([&] { S->GetInformationsSession(G, I); }).rfind("Extension non recensée", 0), 0u);
    // Each genre finds its own object, not another genre's.
    for (const Cas& D : cCas) S->AjouterExtension(D.Guid, D.Objet);
    ASSERT_TRUE(S->GetInformationsSession(G, I));
    EXPECT_EQ(G, C.Guid);
    EXPECT_EQ(IdentiteInterface(I.get()), IdentiteInterface(InterfaceDe<IInterface>(C.Objet).get()));
  }
  // A genre outside the four gives nothing.
  auto S = NouvelleSession(static_cast<TypeGenreSession>(7));
  TGUID G = CreateGUID();
  IPtr<IInterface> I(LApi);
  EXPECT_FALSE(S->GetInformationsSession(G, I));
  EXPECT_TRUE(G.IsEmpty());
  EXPECT_EQ(I, nullptr);

  auto LExeI = InterfaceDe<IInformationsSessionClientExecutable>(LExe);
  EXPECT_EQ(LExeI->GetIndicateur(), 0);
  const TGUID V = CreateGUID();
  LExeI->SetValeur(V);
  EXPECT_EQ(LExeI->GetValeur(), V);
  EXPECT_EQ(LExeI->GetIndicateur(), 1);
  EXPECT_EQ(LExeI->GetNomPoste(), u"poste");
}

TEST_F(SessionUtilisateur, PileDesSessionsEmpilees) {
  auto S = NouvelleSession();
  auto A = NouvelleSession(), B = NouvelleSession();
  EXPECT_EQ(S->DepilerSession(), nullptr);
  S->EmpilerSession(A.get());
  S->EmpilerSession(B.get());
  EXPECT_EQ(S->NombreSessionsEmpilees(), 2);
  EXPECT_EQ(S->DepilerSession(), B);
  EXPECT_EQ(S->DepilerSession(), A);
  EXPECT_EQ(S->DepilerSession(), nullptr);
}

// ---- The anonymous server administrator ---------------------------------------------------------

TEST_F(SessionUtilisateur, InstanciateurAdminServeurAnonyme) {
  IPtr<IInstanciateurQui> I(Construire<TInstanciateurQuiAdminServeurAnonyme>());
  struct Cas {
    TypeGenreSession Genre;
    Byte Code;
    Integer Numero;
    bool Applicable;
  } const cCas[] = {{gsClientExecutable, 0, -2, true}, {gsClientHttp, 0, -2, true},  {gsApplicative, 0, -2, false},
                    {gsApi, 0, -2, false},            {gsClientExecutable, 1, -2, false},
                    {gsClientExecutable, 0, -1, false}, {gsClientHttp, 0, 2, false}};
  for (const Cas& C : cCas)
    EXPECT_EQ(I->EstApplicable(C.Genre, CreateGUID(), nullptr, C.Code, C.Numero), C.Applicable)
        << int(C.Genre) << " " << int(C.Code) << " " << C.Numero;

  // A desktop client of the anonymous administrator: "Admin", and only the fourth server right.
  TQui* Q = I->Instancier(gsClientExecutable, CreateGUID(), nullptr, 0, -2, 0);
  const TRemplisseurs LR{IPtr<IRemplisseurSessionUtilisateur>(Construire<TRemplisseurSessionAdminServeurAnonyme>())};
  auto S = IPtr<ISessionUtilisateur>(Construire<TSessionUtilisateur>(
      gsClientExecutable, CreateGUID(), TGUID(), TArray<IPtr<IInterface>>{}, TGUID(), Q,
      TypeInfosConnexionSession(3, 0, 0, -2, 0), LR, 0));
  EXPECT_EQ(S->GetQui()->GetLibelle(), u"Admin");
  EXPECT_FALSE(S->GetQui()->EstValide());
  IPtr<IInterface> X;
  ASSERT_TRUE(S->TryGetExtension(IDroitAdministrationServeur::IID, X));
  auto D = InterfaceDe<IDroitAdministrationServeur>(X);
  ASSERT_TRUE(D);
  EXPECT_FALSE(D->GetDroitBit0());
  EXPECT_FALSE(D->GetDroitBit1());
  EXPECT_FALSE(D->GetDroitBit2());
  EXPECT_TRUE(D->GetDroitBit3());
  EXPECT_FALSE(D->GetDroitBit4());

  // The filler passes by other who objects, an administrator of another number included.
  IPtr<IRemplisseurSessionUtilisateur> R(Construire<TRemplisseurSessionAdminServeurAnonyme>());
  auto S2 = NouvelleSession(gsClientExecutable, TGUID(), {}, Construire<TQuiAdminServeur>(3));
  EXPECT_FALSE(R->EstApplicable(S2.get()));
  auto S3 = NouvelleSession();
  EXPECT_FALSE(R->EstApplicable(S3.get()));
  EXPECT_TRUE(R->PeutRemplir(S3.get()));
}

// ---- The service bound to the current session ---------------------------------------------------

class TAccesseurEssai : public TObjetInterfacable, public virtual IAccesseurLectureSessionCourante {
  CY_CLASSE(TAccesseurEssai, TObjetInterfacable)
  CY_INTERFACES(IAccesseurLectureSessionCourante)
 public:
  void GetSessionCourante(IPtr<ISessionUtilisateur>& ASession) override { ASession = Courante; }
  IPtr<ISessionUtilisateur> Courante;
};

class TServiceEssai : public TServiceInvocableAvecSession {
  CY_CLASSE(TServiceEssai, TServiceInvocableAvecSession)
 public:
  using TServiceInvocableAvecSession::TServiceInvocableAvecSession;

 protected:
  void DefinirProxies() override {}
};

TEST_F(SessionUtilisateur, ServiceAvecSessionCherchePuisRefuse) {
  auto* A = Construire<TAccesseurEssai>();
  IPtr<IAccesseurLectureSessionCourante> RA(A);
  auto* S = Construire<TServiceEssai>(nullptr, A);
  IPtr<IInterface> LService(static_cast<IAvecConteneur*>(S));
  IPtr<IInterface> D;
  // No current session: refused.
  EXPECT_FALSE(S->TryGetDroit(IDroitZUR::IID, D));
  try {
    S->GetDroit(IDroitZUR::IID);
    ADD_FAILURE();
  } catch (const EExceptionDroitsInsuffisants& E) {
    EXPECT_EQ(E.Message(), u"Droits insuffisants");
  }
  A->Courante = NouvelleSession();
  IPtr<IDroitZUR> LPerm(Construire<TDroitZUR>()), LTemp(Construire<TDroitZUR>());
  A->Courante->AjouterExtension(IDroitZUR::IID, LPerm.get());
  EXPECT_EQ(IdentiteInterface(S->GetDroit(IDroitZUR::IID).get()), IdentiteInterface(LPerm.get()));
  A->Courante->AjouterExtensionTemporaire(IDroitZUR::IID, LTemp.get());
  EXPECT_EQ(IdentiteInterface(S->GetDroit(IDroitZUR::IID).get()), IdentiteInterface(LTemp.get()));
  EXPECT_THROW(S->GetDroit(IDroitAdministrationUtilisateurs::IID), EExceptionDroitsInsuffisants);
  // An invalidated session answers no right at all.
  A->Courante->Invalider();
  EXPECT_EQ(MessageDe([&] { S->TryGetDroit(IDroitZUR::IID, D); }), "Session invalide");
}

TEST_F(SessionUtilisateur, DroitsInsuffisantsTraversentLeCanal) {
  TBytesStream LFlux;
  TBinaryFormatter* F = Construire<TBinaryFormatter>(nullptr, &LFlux, false);
  try {
    LeverDroitsInsuffisants();
  } catch (const std::exception& E) {
    EcrireException(F, E);
  }
  F->Free();
  TBytesStream LLecture(LFlux.Bytes());
  TBinaryFormatter* G = Construire<TBinaryFormatter>(nullptr, &LLecture, false);
  try {
    LireEtRelancerException(G);
    ADD_FAILURE();
  } catch (const EExceptionDroitsInsuffisants& E) {
    EXPECT_EQ(E.Message(), u"Droits insuffisants");
  } catch (...) {
    ADD_FAILURE() << "autre classe";
  }
  G->Free();
}

// ---- Frozen sessions and reconnection -----------------------------------------------------------

TEST_F(SessionUtilisateur, VieDUneSessionEtReconnexion) {
  auto* R = Construire<TReserveSessionsGelees>(60000);
  IPtr<IInterface> LRefReserve(static_cast<IAvecConteneur*>(R));

  // Open and use.
  auto S = NouvelleSession();
  IPtr<IDroitZUR> LDroit(Construire<TDroitZUR>());
  S->AjouterExtension(IDroitZUR::IID, LDroit.get());
  sHeure += 1000;
  S->SignalerActivite();
  const TGUID LToken1 = S->GetTokenReconnexion();

  // The client goes away: frozen, unusable.
  EXPECT_TRUE(R->Geler(S.get()));
  EXPECT_EQ(MessageDe([&] { S->GetQui(); }), "Session invalide");
  EXPECT_EQ(R->Nombre(), 1);

  // A forged token finds nothing; the real one gives the same session back, valid, with a new token.
  EXPECT_EQ(R->Degeler(CreateGUID(), TGUID(), TypeInfosConnexionSession()), nullptr);
  EXPECT_EQ(R->Degeler(TGUID(), TGUID(), TypeInfosConnexionSession()), nullptr);
  sTick += 59999;
  auto LReprise = R->Degeler(LToken1, TGUID(), TypeInfosConnexionSession(3, 0, 0, 5, 4));
  ASSERT_EQ(LReprise, S);
  EXPECT_TRUE(S->EstValide());
  const TGUID LToken2 = S->GetTokenReconnexion();
  EXPECT_FALSE(LToken2 == LToken1);
  EXPECT_FALSE(LToken2.IsEmpty());
  // Its rights were forgotten at the thaw (the fillers give them again).
  EXPECT_FALSE(S->ConnaitExtension(IDroitZUR::IID));
  EXPECT_EQ(R->Nombre(), 0);

  // Frozen again: the token already used does not open it a second time.
  EXPECT_TRUE(R->Geler(S.get()));
  EXPECT_EQ(R->Degeler(LToken1, TGUID(), TypeInfosConnexionSession()), nullptr);

  // Expiry on the injected clock: kept for the delay, not a millisecond more.
  sTick += 60000;
  EXPECT_EQ(R->Degeler(LToken2, TGUID(), TypeInfosConnexionSession()), nullptr);
  EXPECT_EQ(R->Nombre(), 0);
  EXPECT_FALSE(S->EstValide());

  // Closed for good: its token opens nothing.
  auto S2 = NouvelleSession();
  const TGUID LToken3 = S2->GetTokenReconnexion();
  R->Geler(S2.get());
  EXPECT_TRUE(R->Fermer(S2->GetIdentifiant()));
  EXPECT_FALSE(R->Fermer(S2->GetIdentifiant()));
  EXPECT_EQ(R->Degeler(LToken3, TGUID(), TypeInfosConnexionSession()), nullptr);
}

TEST_F(SessionUtilisateur, PurgeEtDelaiNul) {
  auto* R = Construire<TReserveSessionsGelees>(100);
  IPtr<IInterface> LRef(static_cast<IAvecConteneur*>(R));
  auto A = NouvelleSession();
  R->Geler(A.get());
  sTick += 50;
  auto B = NouvelleSession();
  R->Geler(B.get());
  sTick += 50;  // A frozen for exactly the delay, B for half of it
  EXPECT_EQ(R->Purger(), 1);
  EXPECT_EQ(R->Nombre(), 1);
  EXPECT_NE(R->Degeler(B->GetTokenReconnexion(), TGUID(), TypeInfosConnexionSession()), nullptr);

  // No delay: nothing is kept, the session is invalidated all the same.
  auto* Z = Construire<TReserveSessionsGelees>(0);
  IPtr<IInterface> LRefZ(static_cast<IAvecConteneur*>(Z));
  auto C = NouvelleSession();
  EXPECT_FALSE(Z->Geler(C.get()));
  EXPECT_FALSE(C->EstValide());
  EXPECT_EQ(Z->Degeler(C->GetTokenReconnexion(), TGUID(), TypeInfosConnexionSession()), nullptr);
}

TEST_F(SessionUtilisateur, CleEtEmpreinteDuToken) {
  const TGUID T = GUID("{0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0}");
  const TBytes LAttendu = CalculerSHA256(std::string_view("{0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0}").data(), 38);
  EXPECT_EQ(CleTokenReconnexion(T), LAttendu);
  String LHexa;
  for (int I = 0; I < 4; ++I) LHexa += Format(u"%.2x", static_cast<Integer>(LAttendu[I]));
  EXPECT_EQ(EmpreinteTokenReconnexion(T), LHexa);
  EXPECT_EQ(EmpreinteTokenReconnexion(T).size(), 8u);
}

TEST_F(SessionUtilisateur, MilliersDeSessionsDePlusieursThreads) {
  auto* R = Construire<TReserveSessionsGelees>(Int64(1) << 40);
  IPtr<IInterface> LRef(static_cast<IAvecConteneur*>(R));
  std::atomic<int> LDetruits{0}, LReprises{0};
  constexpr int cThreads = 6, cParThread = 800;
  std::vector<std::thread> LThreads;
  for (int T = 0; T < cThreads; ++T)
    LThreads.emplace_back([&, T] {
      const TRemplisseurs LR{IPtr<IRemplisseurSessionUtilisateur>(Construire<TRemplisseurEssai>(IEssaiA::IID, true, true))};
      for (int I = 0; I < cParThread; ++I) {
        auto S = NouvelleSession(gsClientHttp, TGUID(), LR, Construire<TQuiEssai>(T * cParThread + I, &LDetruits));
        S->SignalerActivite();
        if (I % 2 == 0) {
          const TGUID LToken = S->GetTokenReconnexion();
          R->Geler(S.get());
          S = nullptr;
          auto LReprise = R->Degeler(LToken, TGUID(), TypeInfosConnexionSession());
          if (LReprise && LReprise->EstValide()) ++LReprises;
          // The same token, once more: refused.
          if (R->Degeler(LToken, TGUID(), TypeInfosConnexionSession())) ++LReprises;
        }
      }
    });
  for (auto& T : LThreads) T.join();
  EXPECT_EQ(LReprises, cThreads * cParThread / 2);
  EXPECT_EQ(R->Nombre(), 0);
  EXPECT_EQ(LDetruits, cThreads * cParThread);
  EXPECT_EQ(FTraceur->NbCreees, cThreads * cParThread);
  EXPECT_EQ(FTraceur->NbSupprimees, cThreads * cParThread);
}

}  // namespace test_SessionUtilisateurTest
}  // namespace cy

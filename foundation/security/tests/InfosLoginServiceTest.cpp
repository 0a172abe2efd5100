// The authentication service and the obfuscated logins and passwords across a
// loopback channel: the calling side's proxy, the request bytes, the answering
// side's dispatch, and the answer or the exception coming back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "foundation/base/Chaine.h"
#include "foundation/base/Stream.h"
#include "foundation/security/InfosLogin.h"
#include "foundation/serialisation/AttributsTypes.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/ExpansionServiceInvocable.h"
#include "foundation/serialisation/InfoServiceInvocableAuto.h"
#include "foundation/serialisation/JournalInvocations.h"
#include "foundation/serialisation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/serialisation/ServiceInvocable.h"

namespace cy {
namespace test_InfosLoginServiceTest {

// A service of the tests whose parameters are an obfuscated login and password.
#define CY_SERVICE_IServiceLoginEssaiAuth2(M)                                                          \
  M(3, Verifier, TypeMotDePasseOffusque, (const, TypeLoginOffusque, ALogin),                           \
    (val, TypeMotDePasseOffusque, AMotDePasse), (out, TypeLoginOffusque, ALoginLu))
CY_DECLARER_SERVICE(IServiceLoginEssaiAuth2, "{5B0E4C1A-7D2F-4E86-9A3B-C1D2E3F4A5B6}");
CY_IMPLEMENTER_SERVICE(IServiceLoginEssaiAuth2)

class TServiceLoginEssai : public TServiceInvocable, public virtual IServiceLoginEssaiAuth2 {
  CY_CLASSE(TServiceLoginEssai, TServiceInvocable)
  CY_INTERFACES(IServiceLoginEssaiAuth2)
 public:
  using TServiceInvocable::TServiceInvocable;
  TypeMotDePasseOffusque Verifier(const TypeLoginOffusque& ALogin, TypeMotDePasseOffusque AMotDePasse,
                                  TypeLoginOffusque& ALoginLu) override {
    FLogin = ALogin;
    FMotDePasse = AMotDePasse;
    ALoginLu = TypeLoginOffusque::Create(ALogin.EnClair() + u"-lu");
    if (AMotDePasse.EnClair() == u"refus") throw ESAEchecAuthentification(u"");
    return TypeMotDePasseOffusque::Create(u"réponse " + AMotDePasse.EnClair());
  }
  TypeLoginOffusque FLogin;
  TypeMotDePasseOffusque FMotDePasse;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceLoginEssaiAuth2>(); }
};

// A user base of the tests behind the real authentication interface.
class TServiceASAuthEssai : public TServiceInvocable, public virtual IServiceASAuthentification {
  CY_CLASSE(TServiceASAuthEssai, TServiceInvocable)
  CY_INTERFACES(IServiceASAuthentification)
 public:
  using TServiceInvocable::TServiceInvocable;
  TBytes AuthentificationNecessaire(Boolean ACasHeberge, TBytes ADonnees) override {
    ADonnees.push_back(ACasHeberge ? 1 : 0);
    return ADonnees;
  }
  TBytes InitialiserLogin() override { return {9, 8}; }
  TypeReponseIdentificationASUtilisateur IdentifierUtilisateur(TBytes, TBytes AEmpreinte) override {
    FEmpreinteRecue = AEmpreinte;
    TypeReponseIdentificationASUtilisateur R;
    R.ModeComparaisonLogin = {ocIgnorerCasse, ocIgnorerAccents};
    R.AleaPourEmpreinteMotDePasse = TypeMotDePasseOffusque::Create(u"sel-du-compte");
    return R;
  }
  TBytes AuthentifierUtilisateur(TBytes, TBytes) override {
    return TypeReponseAuthentificationASUtilisateur{0x01020304, true, {0xAA}}.EnOctets();
  }
  Boolean SeLoguer(TBytes ADonnees, TypeJetonLogin& AJeton, String& AMessageRefus) override {
    if (ADonnees.empty()) throw ESAEchecAuthentification(u"");
    AJeton = GUID("{11223344-5566-7788-99AA-BBCCDDEEFF00}");
    AMessageRefus = u"aucun";
    return true;
  }
  TypeEtatBaseUtilisateurPrete BaseUtilisateursPrete() override { return EBUP_EnAttente; }
  TBytes FEmpreinteRecue;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceASAuthentification>(); }
};

// The channel in memory: the request bytes go to the answering side's proxy
// list; a failure travels back as bytes and is raised again.
class TInvocateurMemoireAuth : public TObjetInterfacable, public virtual IInvocateurService {
  CY_CLASSE(TInvocateurMemoireAuth, TObjetInterfacable)
  CY_INTERFACES(IInvocateurService)
 public:
  explicit TInvocateurMemoireAuth(TListeProxiesServicesInvocables* AServeur)
      : FServeur(AServeur), FContexte(Construire<TContexteSerialisation>()) {}
  Integer GetValeurCreation1() override { return 0; }
  Integer GetValeurCreation2() override { return 0; }
  IPtr<IContexteSerialisation> GetContexteSerialisation() override { return FContexte; }
  TBytes Invoquer(const TGUID& AGuid, Integer AIndice, TBytes AParametres, Integer AOptions, bool AAsynchrone) override {
    FRequete = AParametres;
    FReponse.clear();
    FOctetsException.clear();
    try {
      FReponse = FServeur->InvoquerService(AGuid, AIndice, AParametres, {}, nullptr, FContexte.get(), AOptions);
    } catch (const std::exception& E) {
      FOctetsException = Ecrire([&](IFormatter* F) { EcrireException(F, E); });
      TBytesStream LFlux(FOctetsException);
      TBinaryFormatter* F = Construire<TBinaryFormatter>(nullptr, &LFlux, false);
      try {
        LireEtRelancerException(F);
      } catch (...) {
        F->Free();
        throw;
      }
    }
    return AAsynchrone ? TBytes() : FReponse;
  }
  template <class P>
  static TBytes Ecrire(P AEcriture) {
    TBytesStream LFlux;
    TBinaryFormatter* F = Construire<TBinaryFormatter>(nullptr, &LFlux, false);
    AEcriture(F);
    F->Free();
    return LFlux.Bytes();
  }
  TListeProxiesServicesInvocables* FServeur;
  IPtr<IContexteSerialisation> FContexte;
  TBytes FRequete, FReponse, FOctetsException;
};

class TTraceurMemoireAuth : public TObjetInterfacable, public virtual ITraceurJournal {
  CY_CLASSE(TTraceurMemoireAuth, TObjetInterfacable)
  CY_INTERFACES(ITraceurJournal)
 public:
  void Tracer(const String& ALigne) override { FLignes.push_back(ALigne); }
  TArray<String> FLignes;
};

// Both sides of a loopback channel for interface I; the answering side's
// service object is created by ACreer(list) and journals its calls.
template <class I>
struct Boucle {
  TListeProxiesServicesInvocables Serveur;
  TTraceurMemoireAuth* Traceur = nullptr;
  IPtr<IJournalInvocationsServices> Journal;
  IPtr<IInterface> Service;
  TInvocateurMemoireAuth* Invocateur = nullptr;
  IPtr<IInvocateurService> RefInvocateur;
  IPtr<IProxyServiceInvocable> Proxy;
  IPtr<I> Client;

  template <class F>
  explicit Boucle(F ACreer) {
    Traceur = Construire<TTraceurMemoireAuth>();
    Journal = IPtr<IJournalInvocationsServices>(
        Construire<TJournalInvocationsServices>(IPtr<ITraceurJournal>(Traceur)));
    Serveur.SetJournalInvocations(Journal.get());
    Service = ACreer(&Serveur);
    Invocateur = Construire<TInvocateurMemoireAuth>(&Serveur);
    RefInvocateur = IPtr<IInvocateurService>(Invocateur);
    const IPtr<IInfoServiceInvocable> LInfo = TInfoServiceInvocableAuto::Creer<I>();
    Proxy = IPtr<IProxyServiceInvocable>(Construire<TProxyGeneriqueServiceInvocable>(LInfo.get(), 0xFFFFFFFFu, false));
    Proxy->SetInvocateurService(RefInvocateur.get());
    Client = InterfaceDe<I>(Proxy);
  }
  // Everything the journal wrote, one line after the other.
  std::string TexteJournal() const {
    std::string R;
    for (const String& L : Traceur->FLignes) R += UTF8Encode(L) + "\n";
    return R;
  }
};

template <class TService>
auto CreerService() {
  return [](TListeProxiesServicesInvocables* L) {
    return IPtr<IInterface>(static_cast<IInterface*>(static_cast<TObjetInterfacable*>(Construire<TService>(L))));
  };
}

// Fixture helpers: int32 little-endian, raw bytes.
struct OctetsAuth {
  TBytes V;
  OctetsAuth& Int32(Integer N) {
    for (int I = 0; I < 4; ++I) V.push_back(static_cast<Byte>(static_cast<Cardinal>(N) >> (8 * I)));
    return *this;
  }
  OctetsAuth& Brut(const TBytes& A) {
    V.insert(V.end(), A.begin(), A.end());
    return *this;
  }
  OctetsAuth& Octet(int B) {
    V.push_back(static_cast<Byte>(B));
    return *this;
  }
  // A byte array as it travels: its count, then its bytes.
  OctetsAuth& Tableau(const TBytes& A) { return Int32(static_cast<Integer>(A.size())).Brut(A); }
};

std::string HexaAuth(const TBytes& A) {
  std::string R;
  char B[4];
  for (Byte O : A) {
    std::snprintf(B, sizeof B, "%02X ", O);
    R += B;
  }
  return R;
}

bool Contient(const TBytes& AOctets, const std::string& AMotif) {
  return std::search(AOctets.begin(), AOctets.end(), AMotif.begin(), AMotif.end()) != AOctets.end();
}

// The UTF-16 code units of a text, as bytes (little-endian).
std::string EnUtf16(const std::u16string& A) {
  std::string R;
  for (char16_t C : A) {
    R.push_back(static_cast<char>(C & 0xFF));
    R.push_back(static_cast<char>(C >> 8));
  }
  return R;
}

// ---- Type information ------------------------------------------------------------------------------

TEST(TypesOffusquesInfo, EnregistrementsDeuxChampsEtMasqueCommeTexte) {
  struct Cas {
    PTypeInfo Type;
    const char16_t* Nom;
  } const cCas[] = {{TypeInfo<TypeLoginOffusque>(), u"TypeLoginOffusque"},
                    {TypeInfo<TypeMotDePasseOffusque>(), u"TypeMotDePasseOffusque"}};
  const TypeLoginOffusque LLogin = TypeLoginOffusque::Create(u"Dupont");
  const TypeMotDePasseOffusque LMotDePasse = TypeMotDePasseOffusque::Create(u"Secret");
  const void* cValeurs[] = {&LLogin, &LMotDePasse};
  for (std::size_t K = 0; K < 2; ++K) {
    const PTypeInfo T = cCas[K].Type;
    ASSERT_TRUE(T);
    EXPECT_EQ(T->Kind, tkRecord);
    EXPECT_EQ(T->Nom, cCas[K].Nom);
    ASSERT_EQ(T->Champs.size(), 2u);
    EXPECT_EQ(T->Champs[0].Nom, u"ValeurOffusquee");
    EXPECT_EQ(T->Champs[0].Type, TypeInfo<TBytes>());
    EXPECT_EQ(T->Champs[0].Offset, 0u);
    EXPECT_EQ(T->Champs[1].Nom, u"ModeComparaison");
    EXPECT_EQ(T->Champs[1].Type, TypeInfo<TypeModeComparaison>());
    EXPECT_EQ(T->Champs[1].Offset, sizeof(TBytes));
    EXPECT_TRUE(T->Gere);
    // The text form is the mask, never the value.
    const DefaultStringRepr* A = PremierAttribut<DefaultStringRepr>(T);
    ASSERT_TRUE(A && A->StringRepr());
    EXPECT_EQ(A->StringRepr()->ToStringRepr(cValeurs[K]), u"********");
  }
  // The answer of identification is a record whose salt is an obfuscated password.
  const PTypeInfo R = TypeInfo<TypeReponseIdentificationASUtilisateur>();
  ASSERT_EQ(R->Champs.size(), 3u);
  EXPECT_EQ(R->Champs[2].Nom, u"AleaPourEmpreinteMotDePasse");
  EXPECT_EQ(R->Champs[2].Type, TypeInfo<TypeMotDePasseOffusque>());
}

TEST(TypesOffusquesInfo, OperationsDeValeurCopientEtVident) {
  const PTypeInfo T = TypeInfo<TypeLoginOffusque>();
  const TypeLoginOffusque LSource = TypeLoginOffusque::Create(u"Martin");
  alignas(TypeLoginOffusque) unsigned char LZone[sizeof(TypeLoginOffusque)];
  T->Operations.Construire(LZone);
  auto* P = reinterpret_cast<TypeLoginOffusque*>(LZone);
  EXPECT_TRUE(P->EstVide());
  T->Operations.Copier(P, &LSource);
  EXPECT_EQ(P->EnClair(), u"Martin");
  EXPECT_TRUE(P->ModeComparaison.Contains(ocIgnorerCasse));
  T->Operations.Detruire(P);
}

// ---- Byte form on the wire ---------------------------------------------------------------------------

TEST(TypesOffusquesAppel, RequeteEtReponseDansLaFormeObfusquee) {
  Boucle<IServiceLoginEssaiAuth2> B(CreerService<TServiceLoginEssai>());
  ASSERT_TRUE(B.Client);
  const TypeLoginOffusque LLogin = TypeLoginOffusque::Create(u"  Dupont ");
  const TypeMotDePasseOffusque LMotDePasse = TypeMotDePasseOffusque::Create(u"Secret");
  TypeLoginOffusque LLu;
  const TypeMotDePasseOffusque R = B.Client->Verifier(LLogin, LMotDePasse, LLu);

  // Received as sent, and the answers back.
  auto* S = dynamic_cast<TServiceLoginEssai*>(InterfaceDe<IServiceLoginEssaiAuth2>(B.Service).get());
  ASSERT_TRUE(S);
  EXPECT_EQ(S->FLogin.ValeurOffusquee, LLogin.ValeurOffusquee);
  EXPECT_EQ(S->FLogin.EnClair(), u"Dupont");
  EXPECT_TRUE(S->FLogin.ModeComparaison == TypeModeComparaison{ocIgnorerCasse});
  EXPECT_EQ(S->FMotDePasse.EnClair(), u"Secret");
  EXPECT_TRUE(S->FMotDePasse.ModeComparaison.Vide());
  EXPECT_EQ(R.EnClair(), u"réponse Secret");
  EXPECT_EQ(LLu.EnClair(), u"Dupont-lu");

  // Request: each record field by field, the obfuscated bytes as a byte
  // array then the mode's one-byte code (ignore case = 1, exact = 0).
  const TBytes LAttendu = OctetsAuth()
                              .Tableau(LLogin.ValeurOffusquee)
                              .Octet(1)
                              .Tableau(LMotDePasse.ValeurOffusquee)
                              .Octet(0)
                              .V;
  EXPECT_EQ(HexaAuth(B.Invocateur->FRequete), HexaAuth(LAttendu));
  // Neither side's bytes hold a clear text, in UTF-8 or UTF-16.
  for (const TBytes* O : {&B.Invocateur->FRequete, &B.Invocateur->FReponse})
    for (const char16_t* T : {u"Dupont", u"Secret", u"réponse"}) {
      EXPECT_FALSE(Contient(*O, UTF8Encode(T)));
      EXPECT_FALSE(Contient(*O, EnUtf16(T)));
    }
}

TEST(TypesOffusquesAppel, RequeteAssembleeALaMain) {
  Boucle<IServiceLoginEssaiAuth2> B(CreerService<TServiceLoginEssai>());
  // A login arriving with both options (code 3), a password with none.
  const TBytes LLogin = OffusquerChaine(u"Éloïse");
  const TBytes LMotDePasse = OffusquerChaine(u"mot");
  const TBytes LRequete = OctetsAuth().Tableau(LLogin).Octet(3).Tableau(LMotDePasse).Octet(0).V;
  IPtr<IContexteSerialisation> C(Construire<TContexteSerialisation>());
  const TBytes LReponse =
      B.Serveur.InvoquerService(IServiceLoginEssaiAuth2::IID, 3, LRequete, {}, nullptr, C.get(), 0);
  auto* S = dynamic_cast<TServiceLoginEssai*>(InterfaceDe<IServiceLoginEssaiAuth2>(B.Service).get());
  ASSERT_TRUE(S);
  EXPECT_EQ(S->FLogin.EnClair(), u"Éloïse");
  EXPECT_TRUE(S->FLogin.ModeComparaison == (TypeModeComparaison{ocIgnorerCasse, ocIgnorerAccents}));
  EXPECT_EQ(S->FMotDePasse.EnClair(), u"mot");
  // Out-parameters last to first (ALoginLu), then the result: each its
  // counted obfuscated bytes followed by its mode code.
  auto LireLE32 = [&](std::size_t AOffset) {
    return static_cast<std::size_t>(LReponse[AOffset] | LReponse[AOffset + 1] << 8 | LReponse[AOffset + 2] << 16 |
                                    LReponse[AOffset + 3] << 24);
  };
  ASSERT_GE(LReponse.size(), 4u);
  const std::size_t N1 = LireLE32(0);
  ASSERT_GE(LReponse.size(), 4u + N1 + 1u + 4u);
  const TBytes LLu(LReponse.begin() + 4, LReponse.begin() + 4 + static_cast<std::ptrdiff_t>(N1));
  EXPECT_EQ(DesoffusquerChaine(LLu), u"Éloïse-lu");
  EXPECT_EQ(LReponse[4 + N1], 1);  // ignore case
  const std::size_t N2 = LireLE32(4 + N1 + 1);
  ASSERT_EQ(LReponse.size(), 4u + N1 + 1u + 4u + N2 + 1u);
  const TBytes LResultat(LReponse.begin() + static_cast<std::ptrdiff_t>(9 + N1), LReponse.end() - 1);
  EXPECT_EQ(DesoffusquerChaine(LResultat), u"réponse mot");
  EXPECT_EQ(LReponse.back(), 0);  // exact
}

TEST(TypesOffusquesAppel, RequeteTronqueeRefuseeSansAppel) {
  Boucle<IServiceLoginEssaiAuth2> B(CreerService<TServiceLoginEssai>());
  auto* S = dynamic_cast<TServiceLoginEssai*>(InterfaceDe<IServiceLoginEssaiAuth2>(B.Service).get());
  ASSERT_TRUE(S);
  IPtr<IContexteSerialisation> C(Construire<TContexteSerialisation>());
  const TBytes LLogin = OffusquerChaine(u"x");
  const TBytes cRequetes[] = {
      OctetsAuth().Int32(1000).Brut({1, 2, 3}).V,                     // count beyond the bytes
      OctetsAuth().Tableau(LLogin).V,                                 // the mode and the password missing
      OctetsAuth().Tableau(LLogin).Octet(1).Int32(-5).V,              // negative count
  };
  for (const TBytes& R : cRequetes) {
    EXPECT_ANY_THROW(B.Serveur.InvoquerService(IServiceLoginEssaiAuth2::IID, 3, R, {}, nullptr, C.get(), 0))
        << HexaAuth(R);
    EXPECT_TRUE(S->FLogin.EstVide());
  }
}

TEST(TypesOffusquesAppel, ExceptionEtJournalSansTexteEnClair) {
  Boucle<IServiceLoginEssaiAuth2> B(CreerService<TServiceLoginEssai>());
  TypeLoginOffusque LLu;
  try {
    B.Client->Verifier(TypeLoginOffusque::Create(u"Dupont"), TypeMotDePasseOffusque::Create(u"refus"), LLu);
    FAIL();
  } catch (const ESAEchecAuthentification& E) {
    EXPECT_EQ(E.ClassName(), u"ESAEchecAuthentification");
    EXPECT_EQ(E.Message(), u"Identifiant ou mot de passe incorrect");
  }
  const std::string LJournal = B.TexteJournal();
  EXPECT_NE(LJournal.find("Verifier"), std::string::npos) << LJournal;
  EXPECT_NE(LJournal.find("ESAEchecAuthentification"), std::string::npos) << LJournal;
  EXPECT_EQ(LJournal.find("Dupont"), std::string::npos) << LJournal;
  EXPECT_EQ(LJournal.find("refus"), std::string::npos) << LJournal;
  for (const char16_t* T : {u"Dupont", u"refus"}) {
    EXPECT_FALSE(Contient(B.Invocateur->FRequete, UTF8Encode(T)));
    EXPECT_FALSE(Contient(B.Invocateur->FOctetsException, UTF8Encode(T)));
  }
  // The login by token describes itself with the mask.
  IPtr<IInfosLogin> LPremier(Construire<TInfosLogin>(u"poste", 1, u"client", 1, 0, 9, 4));
  IPtr<IInfosLogin> LToken(
      Construire<TInfosLoginParToken>(LPremier.get(), 0, TypeMotDePasseOffusque::Create(u"jeton-secret")));
  EXPECT_EQ(LToken->GetDescription(), u"TInfosLoginParToken (token=********)");
}

// ---- The authentication service --------------------------------------------------------------------

TEST(ServiceASAuthentification, SlotsEtDescription) {
  const IPtr<IInfoServiceInvocable> LInfo = TInfoServiceInvocableAuto::Creer<IServiceASAuthentification>();
  ASSERT_TRUE(LInfo);
  const TDescriptionInterfaceService& D = IServiceASAuthentification::EntreeService().Description();
  EXPECT_EQ(D.Nom, u"IServiceASAuthentification");
  EXPECT_TRUE(D.Guid == GUID("{35143BFD-4BAD-4E23-8AD2-11427289EE97}"));
  const char16_t* const cNoms[] = {u"AuthentificationNecessaire", u"InitialiserLogin", u"IdentifierUtilisateur",
                                   u"AuthentifierUtilisateur",   u"SeLoguer",         u"BaseUtilisateursPrete"};
  ASSERT_EQ(D.Methodes.size(), 6u);
  for (std::size_t K = 0; K < 6; ++K) {
    EXPECT_EQ(D.Methodes[K].Slot, static_cast<Integer>(K + 3));
    EXPECT_EQ(std::u16string_view(D.Methodes[K].Nom), std::u16string_view(cNoms[K]));
  }
  const TDescriptionInterfaceService& DA = IServiceASAuthentificationAsync::EntreeService().Description();
  EXPECT_TRUE(DA.Guid == GUID("{034C78DA-0657-49EB-A164-FBD8377FE47E}"));
  ASSERT_EQ(DA.Methodes.size(), 1u);
  EXPECT_EQ(std::u16string_view(DA.Methodes[0].Nom), u"SeDeloguer");
  EXPECT_EQ(DA.Methodes[0].Slot, 3);
}

TEST(ServiceASAuthentification, ServiceNonConstruitRefuseAuTraversDuCanal) {
  Boucle<IServiceASAuthentification> B(
      [](TListeProxiesServicesInvocables* L) { return IPtr<IInterface>(CreerServiceASAuthentificationNonConstruit(L)); });
  ASSERT_TRUE(B.Client);
  TypeJetonLogin LJeton{};
  String LRefus = u"avant";
  struct Cas {
    const char* Operation;
    std::function<void()> Appel;
  } const cCas[] = {
      {"AuthentificationNecessaire", [&] { B.Client->AuthentificationNecessaire(true, {1}); }},
      {"InitialiserLogin", [&] { B.Client->InitialiserLogin(); }},
      {"IdentifierUtilisateur", [&] { B.Client->IdentifierUtilisateur({1}, {2}); }},
      {"AuthentifierUtilisateur", [&] { B.Client->AuthentifierUtilisateur({1}, {2}); }},
      {"SeLoguer", [&] { B.Client->SeLoguer({1}, LJeton, LRefus); }},
      {"BaseUtilisateursPrete", [&] { B.Client->BaseUtilisateursPrete(); }},
  };
  for (const Cas& C : cCas) {
    try {
      C.Appel();
      ADD_FAILURE() << C.Operation;
    } catch (const Exception& E) {
      EXPECT_EQ(E.ClassName(), u"Exception") << C.Operation;
      EXPECT_EQ(UTF8Encode(E.Message()), std::string("Service non disponible : ") + C.Operation);
    }
  }
  EXPECT_EQ(LRefus, u"avant");  // a refused call changes no out-parameter
  // The asynchronous partner is offered on the same list.
  IPtr<IInterface> L;
  ASSERT_TRUE(B.Serveur.TryGetServiceDeGuid(IServiceASAuthentificationAsync::IID, L));
  EXPECT_THROW(InterfaceDe<IServiceASAuthentificationAsync>(L)->SeDeloguer(), Exception);
  EXPECT_ANY_THROW(CreerServiceASAuthentificationNonConstruit(nullptr));
}

TEST(ServiceASAuthentification, OperationsAuTraversDuCanal) {
  Boucle<IServiceASAuthentification> B(CreerService<TServiceASAuthEssai>());
  ASSERT_TRUE(B.Client);
  EXPECT_EQ(B.Client->AuthentificationNecessaire(true, {5, 6}), (TBytes{5, 6, 1}));
  // Boolean (1 byte) then the byte array.
  EXPECT_EQ(HexaAuth(B.Invocateur->FRequete), HexaAuth(OctetsAuth().Octet(1).Tableau({5, 6}).V));
  EXPECT_EQ(B.Client->InitialiserLogin(), (TBytes{9, 8}));

  const TBytes LEmpreinte = OffusquerOctets({0x10, 0x20, 0x30});
  const TypeReponseIdentificationASUtilisateur R = B.Client->IdentifierUtilisateur({}, LEmpreinte);
  auto* S = dynamic_cast<TServiceASAuthEssai*>(InterfaceDe<IServiceASAuthentification>(B.Service).get());
  ASSERT_TRUE(S);
  EXPECT_EQ(S->FEmpreinteRecue, LEmpreinte);
  EXPECT_TRUE(R.ModeComparaisonLogin == (TypeModeComparaison{ocIgnorerCasse, ocIgnorerAccents}));
  EXPECT_TRUE(R.ModeComparaisonMotDePasse.Vide());
  EXPECT_EQ(R.AleaPourEmpreinteMotDePasse.EnClair(), u"sel-du-compte");
  // The answer: both mode codes, then the salt's obfuscated bytes and its mode.
  EXPECT_EQ(HexaAuth(B.Invocateur->FReponse),
            HexaAuth(OctetsAuth().Octet(3).Octet(0).Tableau(R.AleaPourEmpreinteMotDePasse.ValeurOffusquee).Octet(0).V));
  EXPECT_FALSE(Contient(B.Invocateur->FReponse, "sel-du-compte"));

  const auto LAuth = TypeReponseAuthentificationASUtilisateur::DepuisOctets(B.Client->AuthentifierUtilisateur({}, {}));
  EXPECT_EQ(LAuth.IdentUtilisateur, 0x01020304u);
  EXPECT_TRUE(LAuth.NecessiteCreationSuperAdministrateur);

  TypeJetonLogin LJeton{};
  String LRefus;
  EXPECT_TRUE(B.Client->SeLoguer({1}, LJeton, LRefus));
  EXPECT_TRUE(LJeton == GUID("{11223344-5566-7788-99AA-BBCCDDEEFF00}"));
  EXPECT_EQ(LRefus, u"aucun");
  try {
    B.Client->SeLoguer({}, LJeton, LRefus);
    FAIL();
  } catch (const ESAEchecAuthentification& E) {
    EXPECT_EQ(E.Message(), u"Identifiant ou mot de passe incorrect");
  }
  EXPECT_EQ(B.Client->BaseUtilisateursPrete(), EBUP_EnAttente);
  EXPECT_EQ(B.Invocateur->FReponse, (TBytes{2}));
}

}  // namespace test_InfosLoginServiceTest
}  // namespace cy

// The declaration form of service interfaces: a derived interface whose
// parent's methods come first, a reserved slot that stays occupied, the
// result first in out mode, the six passing modes, and the compile-time
// checks of asynchronous interfaces; with a loopback through proxy and dispatch.
#include <gtest/gtest.h>

#include "OutilsTest.h"
#include "foundation/base/Chaine.h"
#include "foundation/serialisation/ExpansionServiceInvocable.h"
#include "foundation/serialisation/InfoServiceInvocableAuto.h"
#include "foundation/serialisation/ServiceInvocable.h"

namespace cy::test_DeclarationsServices {

#define CY_CHAMPS_TypeCleEssaiDecl(C) C(Cardinal, Numero, 0) C(String, Libelle)
CY_DECLARER_RECORD(TypeCleEssaiDecl);

#define CY_SERVICE_IServiceParentEssai(M)                                    \
  M(3, Ouvrir, Integer, (val, Integer, AValeur))                             \
  M(4, Fermer, void, (constref, TGUID, AId))
CY_DECLARER_SERVICE(IServiceParentEssai, "{0D7E4C21-93B5-4A0F-8E61-2C5B7A9D3E14}");

#define CY_SERVICE_IServiceDeriveEssai(M)                                                               \
  CY_SERVICE_IServiceParentEssai(M)                                                                     \
  M(5, Lire, String, (const, String, ATexte), (constref, TypeCleEssaiDecl, ACle), (constref, Double, AReel)) \
  CY_SVC_RESERVEE(M, 6)                                                                                 \
  M(7, Joindre, Integer, (ouvert, String, ATextes), (ouvert, Cardinal, ANombres), (var, String, ACumul), \
    (out, Boolean, AVide))
CY_DECLARER_SERVICE_DERIVE(IServiceDeriveEssai, IServiceParentEssai, "{6A1F0B83-2E47-4D9C-B5A3-71C8E2F4D096}");

#define CY_SERVICE_IServiceEssaiDeclAsync(M) \
  M(3, Signaler, void, (val, Integer, ACode), (ouvert, String, ATextes), (constref, TGUID, AId))
CY_DECLARER_SERVICE(IServiceEssaiDeclAsync, "{B3E1C9A7-5D2F-4E80-9A64-0C7B1D3F5E28}");

CY_DEFINIR_RECORD(TypeCleEssaiDecl)
CY_IMPLEMENTER_SERVICE(IServiceParentEssai)
CY_IMPLEMENTER_SERVICE(IServiceDeriveEssai)
CY_IMPLEMENTER_SERVICE(IServiceEssaiDeclAsync)

// The compile-time checks the declaration applies.
static_assert(detail_service::ProcedureEntreesSeules<void>({detail_service::kVal, detail_service::kConst,
                                                             detail_service::kConstRef, detail_service::kOuvert}));
static_assert(!detail_service::ProcedureEntreesSeules<void>({detail_service::kVal, detail_service::kOut}));
static_assert(!detail_service::ProcedureEntreesSeules<void>({detail_service::kVar}));
static_assert(!detail_service::ProcedureEntreesSeules<Integer>({}));
static_assert(detail_service::FinitPar("IServiceLoginBrenvaAsync", "Async"));
static_assert(!detail_service::FinitPar("IServiceAsyncLogin", "Async"));
static_assert(IServiceDeriveEssai::NombreMethodes_ == 5 && IServiceParentEssai::NombreMethodes_ == 2);
static_assert(std::is_base_of_v<IServiceParentEssai, IServiceDeriveEssai>);

class TServiceDeriveEssai : public TServiceInvocable, public virtual IServiceDeriveEssai {
  CY_CLASSE(TServiceDeriveEssai, TServiceInvocable)
  CY_INTERFACES(IServiceDeriveEssai)
 public:
  using TServiceInvocable::TServiceInvocable;
  Integer Ouvrir(Integer AValeur) override { return AValeur * 3; }
  void Fermer(TGUID const& AId) override { FIdFerme = AId; }
  String Lire(String const& ATexte, TypeCleEssaiDecl const& ACle, Double const& AReel) override {
    return ATexte + u"|" + IntToStr(static_cast<Integer>(ACle.Numero)) + u"|" + ACle.Libelle + u"|" +
           IntToStr(static_cast<Integer>(AReel * 4));
  }
  Integer Joindre(TTableauOuvert<String> const& ATextes, TTableauOuvert<Cardinal> const& ANombres, String& ACumul,
                  Boolean& AVide) override {
    FVideRecu = AVide;
    for (const String& T : ATextes) ACumul += T;
    Integer S = 0;
    for (Cardinal N : ANombres) S += static_cast<Integer>(N);
    AVide = ATextes.size() == 0;
    return S;
  }
  TGUID FIdFerme;
  Boolean FVideRecu = true;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceDeriveEssai>(); }
};

// The request bytes go straight to the answering side's proxy list.
class TInvocateurDecl : public TObjetInterfacable, public virtual IInvocateurService {
  CY_CLASSE(TInvocateurDecl, TObjetInterfacable)
  CY_INTERFACES(IInvocateurService)
 public:
  explicit TInvocateurDecl(TListeProxiesServicesInvocables* AServeur)
      : FServeur(AServeur), FContexte(Construire<TContexteSerialisation>()) {}
  Integer GetValeurCreation1() override { return 0; }
  Integer GetValeurCreation2() override { return 0; }
  IPtr<IContexteSerialisation> GetContexteSerialisation() override { return FContexte; }
  TBytes Invoquer(const TGUID& AGuid, Integer AIndice, TBytes AParametres, Integer AOptions, bool) override {
    FRequete = AParametres;
    return FServeur->InvoquerService(AGuid, AIndice, AParametres, {}, nullptr, FContexte.get(), AOptions);
  }
  TListeProxiesServicesInvocables* FServeur;
  IPtr<IContexteSerialisation> FContexte;
  TBytes FRequete;
};

struct BoucleDecl {
  TListeProxiesServicesInvocables Serveur;
  TServiceDeriveEssai* Service = nullptr;
  IPtr<IInvocateurService> Invocateur;
  IPtr<IProxyServiceInvocable> Proxy;
  IPtr<IServiceDeriveEssai> Client;
  BoucleDecl() {
    Service = Construire<TServiceDeriveEssai>(&Serveur);
    Invocateur = IPtr<IInvocateurService>(Construire<TInvocateurDecl>(&Serveur));
    const IPtr<IInfoServiceInvocable> LInfo = TInfoServiceInvocableAuto::Creer<IServiceDeriveEssai>();
    Proxy = IPtr<IProxyServiceInvocable>(Construire<TProxyGeneriqueServiceInvocable>(LInfo.get(), 0xFFFFFFFFu, false));
    Proxy->SetInvocateurService(Invocateur.get());
    Client = InterfaceDe<IServiceDeriveEssai>(Proxy);
  }
};

String NomsParametres(TInfoMethodeServiceInvocable* M) {
  String R;
  for (Integer K = 0; K < M->GetNombreParametres(); ++K) R += (K ? u"," : u"") + M->GetInfoParametre(K)->Nom;
  return R;
}

TEST(DeclarationsServices, PositionsParentEnPremierEtPositionReservee) {
  const IPtr<IInfoServiceInvocable> D = TInfoServiceInvocableAuto::Creer<IServiceDeriveEssai>();
  ASSERT_EQ(D->GetNombreMethodes(), 8);
  const char16_t* const LNoms[] = {u"QueryInterface", u"_AddRef", u"_Release", u"Ouvrir",
                                   u"Fermer",         u"Lire",    u"Reservee6", u"Joindre"};
  for (Integer I = 0; I < 8; ++I) EXPECT_EQ(D->GetMethode(I)->Nom, LNoms[I]) << I;
  EXPECT_EQ(D->GetGuid(), IServiceDeriveEssai::IID);
  // The parent's own description has the same first slots.
  const IPtr<IInfoServiceInvocable> P = TInfoServiceInvocableAuto::Creer<IServiceParentEssai>();
  ASSERT_EQ(P->GetNombreMethodes(), 5);
  for (Integer I = 3; I < 5; ++I) {
    EXPECT_EQ(P->GetMethode(I)->Nom, D->GetMethode(I)->Nom);
    EXPECT_EQ(NomsParametres(P->GetMethode(I)), NomsParametres(D->GetMethode(I)));
  }
  // The reserved slot: a procedure without parameters.
  EXPECT_FALSE(D->GetMethode(6)->AvecValeurRetour);
  EXPECT_EQ(D->GetMethode(6)->GetNombreParametres(), 0);
}

TEST(DeclarationsServices, ResultatEnPremierEtModesDePassage) {
  const IPtr<IInfoServiceInvocable> D = TInfoServiceInvocableAuto::Creer<IServiceDeriveEssai>();
  TInfoMethodeServiceInvocable* LLire = D->GetMethode(5);
  ASSERT_TRUE(LLire->AvecValeurRetour);
  EXPECT_EQ(NomsParametres(LLire), u"Result,ATexte,ACle,AReel");
  EXPECT_EQ(LLire->GetInfoParametre(0)->ModesAPriori, (TypeModesParametre{mpSortant, mpParReference}));
  EXPECT_EQ(LLire->GetInfoParametre(1)->ModesAPriori, (TypeModesParametre{mpEntrant, mpParReference}));  // const
  EXPECT_EQ(LLire->GetInfoParametre(2)->ModesAPriori, (TypeModesParametre{mpEntrant, mpParReference}));  // const ref
  // A real by "const ref" is still passed by reference (by "const" it is not).
  EXPECT_EQ(LLire->GetInfoParametre(3)->ModesAPriori, (TypeModesParametre{mpEntrant, mpParReference}));

  TInfoMethodeServiceInvocable* LJoindre = D->GetMethode(7);
  EXPECT_EQ(NomsParametres(LJoindre), u"Result,ATextes,ANombres,ACumul,AVide");
  EXPECT_EQ(LJoindre->GetInfoParametre(1)->ModesAPriori, TypeModesParametre{mpEntrant});  // open array
  EXPECT_EQ(LJoindre->GetInfoParametre(2)->ModesAPriori, TypeModesParametre{mpEntrant});
  EXPECT_EQ(LJoindre->GetInfoParametre(3)->ModesAPriori, (TypeModesParametre{mpEntrant, mpSortant, mpParReference}));
  EXPECT_EQ(LJoindre->GetInfoParametre(4)->ModesAPriori, (TypeModesParametre{mpSortant, mpParReference}));

  TInfoMethodeServiceInvocable* LOuvrir = D->GetMethode(3);
  EXPECT_EQ(NomsParametres(LOuvrir), u"Result,AValeur");
  EXPECT_EQ(LOuvrir->GetInfoParametre(1)->ModesAPriori, TypeModesParametre{mpEntrant});  // plain

  // The declaration's own flags.
  const TDescriptionInterfaceService& DD = IServiceDeriveEssai::EntreeService().Description();
  ASSERT_EQ(DD.Methodes.size(), 5u);
  EXPECT_EQ(DD.Methodes[1].Parametres[0].Drapeaux, CY_DRAPEAU_CONST | CY_DRAPEAU_REFERENCE);
  EXPECT_EQ(DD.Methodes[4].Parametres[0].Drapeaux, CY_DRAPEAU_CONST | CY_DRAPEAU_TABLEAU_OUVERT);
  EXPECT_EQ(DD.Methodes[4].Parametres[0].Type, TypeInfo<String>());
  EXPECT_EQ(DD.Methodes[3].Slot, 6);
}

TEST(DeclarationsServices, AsynchroneSansSortie) {
  const IPtr<IInfoServiceInvocable> D = TInfoServiceInvocableAuto::Creer<IServiceEssaiDeclAsync>();
  EXPECT_TRUE(D->EstSansSortie(true));
  EXPECT_FALSE(TInfoServiceInvocableAuto::Creer<IServiceDeriveEssai>()->EstSansSortie(false));
}

TEST(DeclarationsServices, BouclePassantParLeProxyEtLaRepartition) {
  BoucleDecl B;
  ASSERT_TRUE(B.Client);
  // The parent's methods through the derived interface's proxy.
  EXPECT_EQ(B.Client->Ouvrir(14), 42);
  const TGUID LId = GUID("{01020304-0506-0708-090A-0B0C0D0E0F10}");
  B.Client->Fermer(LId);
  EXPECT_EQ(B.Service->FIdFerme, LId);
  // A const ref record and real.
  EXPECT_EQ(B.Client->Lire(u"é", TypeCleEssaiDecl{7, u"clé"}, 2.5), u"é|7|clé|10");
  // Open arrays, var and out.
  const TArray<String> LTextes{u"a", u"bc", u""};
  const TArray<Cardinal> LNombres{1, 2, 40};
  String LCumul = u">";
  Boolean LVide = true;
  EXPECT_EQ(B.Client->Joindre(LTextes, LNombres, LCumul, LVide), 43);
  EXPECT_EQ(LCumul, u">abc");
  EXPECT_FALSE(LVide);
  EXPECT_FALSE(B.Service->FVideRecu);  // an out parameter arrives empty
  EXPECT_EQ(B.Client->Joindre(TTableauOuvert<String>(), TTableauOuvert<Cardinal>(), LCumul, LVide), 0);
  EXPECT_TRUE(LVide);
}

TEST(DeclarationsServices, PositionReserveeRefuseeALaRepartition) {
  BoucleDecl B;
  IPtr<IContexteSerialisation> C(Construire<TContexteSerialisation>());
  EXPECT_THROW(B.Serveur.InvoquerService(IServiceDeriveEssai::IID, 6, {}, {}, nullptr, C.get(), 0), ERangeError);
  // The methods after it keep their slot.
  const TBytes R = B.Serveur.InvoquerService(IServiceDeriveEssai::IID, 3, test::Octets().Int32(5).V, {}, nullptr,
                                             C.get(), 0);
  EXPECT_EQ(R, test::Octets().Int32(15).V);
}

}  // namespace cy::test_DeclarationsServices

#include <gtest/gtest.h>

#include <set>

#include "OutilsTest.h"
#include "ServiceEssai.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/UtilitairesBase.h"
#include "foundation/serialisation/ExpansionServiceInvocable.h"
#include "foundation/serialisation/InfoServiceInvocableAuto.h"
#include "foundation/serialisation/ServiceInvocable.h"

using namespace cy;
using namespace cy::test;

namespace cy {

// The service object of the tests.
class TServiceEssai : public TServiceInvocable, public virtual IServiceEssai, public virtual INotificationEssai {
  CY_CLASSE(TServiceEssai, TServiceInvocable)
  CY_INTERFACES(IServiceEssai, INotificationEssai)
 public:
  using TServiceInvocable::TServiceInvocable;

  Integer Additionner(Integer AA, Double const& AB) override {
    ++FAppels;
    return AA + static_cast<Integer>(AB * 10);
  }
  void Echanger(Integer AA, String& AB, Integer& AC) override {
    ++FAppels;
    FRecuAC = AC;
    AC = AA * 2 + static_cast<Integer>(AB.size());
    AB += u"!";
  }
  String Decrire(TypeCouleurEssai ACouleur, TypeCouleursEssai const& ACouleurs, TypeFicheEssai& AFiche) override {
    ++FAppels;
    AFiche.Numero += 1;
    AFiche.Nom += u"*";
    AFiche.Poids *= 2;
    return u"c=" + IntToStr(ACouleur) + u" s=" + IntToStr(ACouleurs.Octets[0]);
  }
  TArray<String> Sommer(TArray<Integer> const& AValeurs, TTableauOuvert<Integer> AOuvert,
                        TArray<String>& ATextes) override {
    ++FAppels;
    TArray<String> R;
    for (Integer V : AValeurs) R.push_back(IntToStr(V));
    ATextes.clear();
    Integer S = 0;
    for (Integer V : AOuvert) {
      ATextes.push_back(IntToStr(V));
      S += V;
    }
    ATextes.push_back(u"=" + IntToStr(S));
    return R;
  }
  IPtr<IParametreInteger> Doubler(IPtr<IParametreInteger> const& AEntree, IPtr<IParametreInteger>& ASortie) override {
    ++FAppels;
    if (!AEntree) return nullptr;
    ASortie = CreerParametreInteger(AEntree->GetValeur() * 2, u"double");
    return CreerParametreInteger(AEntree->GetValeur() + 1, u"suivant");
  }
  void Copier(TObjetEssaiService* const& AObjet, TObjetEssaiService*& ACopie) override {
    ++FAppels;
    FObjetRecu = AObjet ? AObjet->FTexte : u"<nil>";
    ACopie = Construire<TObjetEssaiService>(false);
    ACopie->FNombre = AObjet ? AObjet->FNombre + 1 : -1;
    ACopie->FTexte = u"copie de " + FObjetRecu;
  }
  void Echouer(Integer ACode) override {
    ++FAppels;
    if (ACode == 1) throw EServiceEssai(u"Refus n° " + IntToStr(ACode));
    throw EListError(u"Liste pleine");
  }
  void Rien() override { ++FAppels; }
  Integer Ouvrir(TTableauOuvert<String> const& ATextes, Int64& AGrand, Boolean& ADrapeau) override {
    ++FAppels;
    Integer N = 0;
    for (const String& S : ATextes) N += static_cast<Integer>(S.size());
    AGrand *= 3;
    ADrapeau = !ADrapeau;
    return N;
  }
  void Notifier(String const& ATexte) override { FNotification = ATexte; }

  Integer FAppels = 0;
  Integer FRecuAC = -1;
  String FObjetRecu;
  String FNotification;

 protected:
  void DefinirProxies() override {
    AjouterProxyGenerique<IServiceEssai>();
    AjouterProxyGenerique<INotificationEssai>();
  }
};

// The channel in memory: the request bytes go to the proxy list of the
// answering side; a failure travels back as bytes and is raised again.
class TInvocateurMemoire : public TObjetInterfacable, public virtual IInvocateurService {
  CY_CLASSE(TInvocateurMemoire, TObjetInterfacable)
  CY_INTERFACES(IInvocateurService)
 public:
  explicit TInvocateurMemoire(TListeProxiesServicesInvocables* AServeur)
      : FServeur(AServeur), FContexte(Construire<TContexteSerialisation>()) {}
  Integer GetValeurCreation1() override { return 0; }
  Integer GetValeurCreation2() override { return 0; }
  IPtr<IContexteSerialisation> GetContexteSerialisation() override { return FContexte; }
  TBytes Invoquer(const TGUID& AGuid, Integer AIndice, TBytes AParametres, Integer AOptions, bool AAsynchrone) override {
    FRequete = AParametres;
    FOptions = AOptions;
    FReponse.clear();
    try {
      FReponse = FServeur->InvoquerService(AGuid, AIndice, AParametres, {}, nullptr, FContexte.get(), AOptions);
    } catch (const std::exception& E) {
      const TBytes B = EcrireBinaire([&](TBinaryFormatter& F) { EcrireException(&F, E); });
      LireBinaire(B, [&](TBinaryFormatter& F) { LireEtRelancerException(&F); });
    }
    return AAsynchrone ? TBytes() : FReponse;
  }
  TListeProxiesServicesInvocables* FServeur;
  IPtr<IContexteSerialisation> FContexte;
  TBytes FRequete;
  TBytes FReponse;
  Integer FOptions = 0;
};

// The journal's lines, kept.
class TTraceurMemoire : public TObjetInterfacable, public virtual ITraceurJournal {
  CY_CLASSE(TTraceurMemoire, TObjetInterfacable)
  CY_INTERFACES(ITraceurJournal)
 public:
  void Tracer(const String& ALigne) override { FLignes.push_back(ALigne); }
  TArray<String> FLignes;
};

// Annex data of the tests: an Integer; its transaction records its life in a log.
class TTransactionAnnexeEssai : public TObjetInterfacable, public virtual ITransactionBackendServices {
  CY_CLASSE(TTransactionAnnexeEssai, TObjetInterfacable)
  CY_INTERFACES(ITransactionBackendServices)
 public:
  TTransactionAnnexeEssai(String* AJournal, Integer AValeur) : FJournal(AJournal), FValeur(AValeur) {}
  void Debuter(IJournalInvocationsServices* AJournal) override {
    *FJournal += u"debut" + IntToStr(FValeur) + (AJournal ? u"+journal;" : u";");
    if (FValeur < 0) throw Exception(u"annexe refusée");
  }
  void Terminer(bool ASucces) override { *FJournal += ASucces ? u"fin1;" : u"fin0;"; }
  String* FJournal;
  Integer FValeur;
};

class TGestionAnnexesEssai : public TObjetInterfacable, public virtual IGestionDonneesAnnexes {
  CY_CLASSE(TGestionAnnexesEssai, TObjetInterfacable)
  CY_INTERFACES(IGestionDonneesAnnexes)
 public:
  explicit TGestionAnnexesEssai(String* AJournal) : FJournal(AJournal) {}
  void EcrireDonneesAnnexes(IFormatter* F, Integer) override { F->WriteInteger(FValeurEcrite); }
  IPtr<ITransactionBackendServices> LireDonneesAnnexes(IFormatter* F, Integer) override {
    return IPtr<ITransactionBackendServices>(Construire<TTransactionAnnexeEssai>(FJournal, F->ReadInteger()));
  }
  String* FJournal;
  Integer FValeurEcrite = 0;
};

}  // namespace cy

namespace {

// Both sides of a loopback channel.
struct Boucle {
  TListeProxiesServicesInvocables Serveur;
  TServiceEssai* Service = nullptr;
  TInvocateurMemoire* Invocateur = nullptr;
  IPtr<IInvocateurService> RefInvocateur;
  IPtr<IProxyServiceInvocable> Proxy;
  IPtr<IServiceEssai> Client;

  Boucle() {
    Service = Construire<TServiceEssai>(&Serveur);
    Invocateur = Construire<TInvocateurMemoire>(&Serveur);
    RefInvocateur = IPtr<IInvocateurService>(Invocateur);
    const IPtr<IInfoServiceInvocable> LInfo = TInfoServiceInvocableAuto::Creer<IServiceEssai>();
    Proxy = IPtr<IProxyServiceInvocable>(Construire<TProxyGeneriqueServiceInvocable>(LInfo.get(), 0xFFFFFFFFu, false));
    Proxy->SetInvocateurService(RefInvocateur.get());
    Client = InterfaceDe<IServiceEssai>(Proxy);
  }
};

// ---- Loopback -------------------------------------------------------------------------------------

TEST(BoucleServices, ParametresSimplesParValeurConstVarOut) {
  Boucle B;
  ASSERT_TRUE(B.Client);
  EXPECT_EQ(B.Client->Additionner(2, 0.5), 7);

  String LTexte = u"été";
  Integer LSortie = 1234;  // an out-parameter's value never travels
  B.Client->Echanger(5, LTexte, LSortie);
  EXPECT_EQ(LTexte, u"été!");
  EXPECT_EQ(LSortie, 13);
  EXPECT_EQ(B.Service->FRecuAC, 0);

  Int64 LGrand = 1LL << 40;
  Boolean LDrapeau = false;
  const TArray<String> LTextes{u"ab", u"cde"};
  EXPECT_EQ(B.Client->Ouvrir(LTextes, LGrand, LDrapeau), 5);
  EXPECT_EQ(LGrand, 3LL << 40);
  EXPECT_TRUE(LDrapeau);

  B.Client->Rien();
  EXPECT_TRUE(B.Invocateur->FRequete.empty());
  EXPECT_TRUE(B.Invocateur->FReponse.empty());
}

TEST(BoucleServices, EnumerationEnsembleEtEnregistrement) {
  Boucle B;
  TypeFicheEssai F{41, u"Ö", 1.25};
  EXPECT_EQ(B.Client->Decrire(ceBleu, TypeCouleursEssai{ceRouge, ceBleu}, F), u"c=2 s=5");
  EXPECT_EQ(F.Numero, 42);
  EXPECT_EQ(F.Nom, u"Ö*");
  EXPECT_EQ(F.Poids, 2.5);
}

TEST(BoucleServices, TableauxDynamiquesEtOuverts) {
  Boucle B;
  const TArray<Integer> LValeurs{3, -1};
  const Integer LOuvert[] = {10, 20, 30};
  TArray<String> LTextes{u"ancien"};
  EXPECT_EQ(B.Client->Sommer(LValeurs, TTableauOuvert<Integer>(LOuvert, 3), LTextes), (TArray<String>{u"3", u"-1"}));
  EXPECT_EQ(LTextes, (TArray<String>{u"10", u"20", u"30", u"=60"}));
  // Empty arrays both ways.
  EXPECT_TRUE(B.Client->Sommer({}, TTableauOuvert<Integer>(), LTextes).empty());
  EXPECT_EQ(LTextes, (TArray<String>{u"=0"}));
}

TEST(BoucleServices, InterfacesEtObjets) {
  Boucle B;
  IPtr<IParametreInteger> LSortie = CreerParametreInteger(-5, u"à remplacer");
  const IPtr<IParametreInteger> R = B.Client->Doubler(CreerParametreInteger(20, u"vingt"), LSortie);
  ASSERT_TRUE(R);
  ASSERT_TRUE(LSortie);
  EXPECT_EQ(R->GetValeur(), 21);
  EXPECT_EQ(LSortie->GetValeur(), 40);
  EXPECT_FALSE(B.Client->Doubler(nullptr, LSortie));

  TObjetEssaiService* LObjet = Construire<TObjetEssaiService>(false);
  LObjet->FNombre = 8;
  LObjet->FTexte = u"original";
  TObjetEssaiService* LCopie = nullptr;
  B.Client->Copier(LObjet, LCopie);
  EXPECT_EQ(B.Service->FObjetRecu, u"original");
  ASSERT_NE(LCopie, nullptr);
  EXPECT_NE(LCopie, LObjet);
  EXPECT_EQ(LCopie->FNombre, 9);
  EXPECT_EQ(LCopie->FTexte, u"copie de original");
  EXPECT_EQ(LObjet->FTexte, u"original");  // the caller's object is left as it was
  LCopie->Free();
  LObjet->Free();
}

TEST(BoucleServices, ExceptionRelanceeChezLAppelantAvecSaClasseEtSonMessage) {
  Boucle B;
  try {
    B.Client->Echouer(1);
    FAIL();
  } catch (const EServiceEssai& E) {
    EXPECT_EQ(E.ClassName(), u"EServiceEssai");
    EXPECT_EQ(E.Message(), u"Refus n° 1");
  }
  try {
    B.Client->Echouer(2);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Liste pleine");
  }
}

TEST(BoucleServices, ServiceTrouveParGuidLocalOuDistant) {
  Boucle B;
  IPtr<IInterface> L;
  ASSERT_TRUE(B.Serveur.TryGetServiceDeGuid(IServiceEssai::IID, L));
  EXPECT_EQ(InterfaceDe<IServiceEssai>(L).get(), static_cast<IServiceEssai*>(B.Service));
  EXPECT_FALSE(B.Serveur.TryGetServiceDeGuid(GUID("{00000000-0000-0000-0000-00000000ABCD}"), L));
  EXPECT_FALSE(L);

  // A list holding the calling side's proxy (no service object) answers its interface.
  TListeProxiesServicesInvocables LClient;
  LClient.AjouterProxy(B.Proxy.get());
  ASSERT_TRUE(LClient.TryGetServiceDeGuid(IServiceEssai::IID, L));
  EXPECT_EQ(InterfaceDe<IServiceEssai>(L)->Additionner(1, 0.0), 1);
  EXPECT_EQ(LClient.TableauProxies(0).size(), 0u);
  EXPECT_EQ(B.Serveur.TableauProxies(0xFFFFFFFFu).size(), 2u);
}

// ---- Byte forms of calls ---------------------------------------------------------------------------

TEST(OctetsAppels, RequeteEtReponseDansLOrdreDocumente) {
  Boucle B;
  String LTexte = u"é";
  Integer LSortie = 0;
  B.Client->Echanger(5, LTexte, LSortie);
  // In-parameters first to last: AA then AB.
  EXPECT_EQ(Hexa(B.Invocateur->FRequete), Hexa(Octets().Int32(5).Chaine("\xC3\xA9")));
  // Out-parameters last to first: AC then AB.
  EXPECT_EQ(Hexa(B.Invocateur->FReponse), Hexa(Octets().Int32(11).Chaine("\xC3\xA9!")));

  B.Client->Additionner(2, 0.5);
  EXPECT_EQ(Hexa(B.Invocateur->FRequete), Hexa(Octets().Int32(2).Brut({0, 0, 0, 0, 0, 0, 0xE0, 0x3F})));
  EXPECT_EQ(Hexa(B.Invocateur->FReponse), Hexa(Octets().Int32(7)));
}

TEST(OctetsAppels, RequeteAssembleeALaMain) {
  Boucle B;
  IPtr<IContexteSerialisation> C(Construire<TContexteSerialisation>());
  // Decrire(ceVert, [ceRouge, ceVert], {7, "x", 0.25}): enumeration 1 byte, set 1 byte, record fields.
  const TBytes LRequete = Octets({1, 3}).Int32(7).Chaine("x").Brut({0, 0, 0, 0, 0, 0, 0xD0, 0x3F});
  const TBytes R = B.Serveur.InvoquerService(IServiceEssai::IID, 5, LRequete, {}, nullptr, C.get(), 0);
  // The record (in-out) then the result.
  EXPECT_EQ(Hexa(R), Hexa(Octets().Int32(8).Chaine("x*").Brut({0, 0, 0, 0, 0, 0, 0xE0, 0x3F}).Chaine("c=1 s=3")));
}

TEST(OctetsAppels, ValeursDesSerialisateurs) {
  // A dynamic array of Integer, an empty one, an interface without value, a record.
  auto Ecrire = [](PTypeInfo T, auto AValeur, bool AEnPlace = false) {
    const IPtr<ISerialisateurParametre> S = CreerSerialisateurParametre(T);
    TConteneurParametre* C = S->CreerConteneur(u"x");
    S->CopierValeur(&AValeur, C->AdresseValeur(), false);
    const TBytes R = EcrireBinaire([&](TBinaryFormatter& F) { S->SerialiserValeur(C, &F, TFSTout::Classe(), AEnPlace); });
    S->DetruireConteneur(C, false);
    return R;
  };
  EXPECT_EQ(Hexa(Ecrire(TypeInfo<TArray<Integer>>(), TArray<Integer>{1, 2})), Hexa(Octets().Int32(2).Int32(1).Int32(2)));
  EXPECT_EQ(Hexa(Ecrire(TypeInfo<TArray<Integer>>(), TArray<Integer>{})), Hexa(Octets().Int32(0)));
  EXPECT_EQ(Hexa(Ecrire(TypeInfo<IPtr<IParametreInteger>>(), IPtr<IInterface>())), Hexa(Octets().Chaine("NIL")));
  EXPECT_TRUE(Ecrire(TypeInfo<IPtr<IParametreInteger>>(), IPtr<IInterface>(), true).empty());
  EXPECT_EQ(Hexa(Ecrire(TypeInfo<TypeFicheEssai>(), TypeFicheEssai{5, u"é", 0})),
            Hexa(Octets().Int32(5).Chaine("\xC3\xA9").Brut({0, 0, 0, 0, 0, 0, 0, 0})));
}

// ---- Bytes from a peer are untrusted ----------------------------------------------------------------

TEST(OctetsNonFiables, BooleenRecuToujoursValide) {
  // A Boolean received as any non-zero byte reads as true, never as an invalid bool.
  const IPtr<ISerialisateurParametre> S = CreerSerialisateurParametre(TypeInfo<bool>());
  for (const Byte LOctet : {Byte(0), Byte(1), Byte(0x24), Byte(0xFF)}) {
    TConteneurParametre* C = S->CreerConteneur(u"b");
    LireBinaire(TBytes{LOctet}, [&](TBinaryFormatter& F) { S->DeserialiserValeur(C, &F, TFSTout::Classe(), false); });
    Byte LStocke;
    std::memcpy(&LStocke, C->AdresseValeur(), 1);
    EXPECT_EQ(LStocke, LOctet != 0 ? 1 : 0) << int(LOctet);
    S->DetruireConteneur(C, false);
  }
}

TEST(OctetsNonFiables, ErreursClairesEtServiceJamaisAtteint) {
  Boucle B;
  // A class is readable by name once declared (its first use, in a program).
  TObjetSerialisable::DeclarerMetaInfoClasse<TObjetEssaiService>();
  IPtr<IContexteSerialisation> C(Construire<TContexteSerialisation>());
  const TGUID LInconnu = GUID("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
  try {
    B.Serveur.InvoquerService(LInconnu, 3, {}, {}, nullptr, C.get(), 0);
    FAIL();
  } catch (const EProxyNonRecense_GraveNePasIgnorer& E) {
    EXPECT_EQ(E.Message(), u"Service non recensé {0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
  }
  struct Cas {
    Integer Indice;
    TBytes Parametres;
    Integer Options;
  };
  const Cas LCas[] = {
      {99, Octets().Int32(1), 0},                         // slot beyond the interface
      {-1, {}, 0},                                        // negative slot
      {1, {}, 0},                                         // IInterface's own slots never run remotely
      {3, Octets({1, 0}), 0},                             // truncated Integer
      {4, Octets().Int32(5).Int32(100).Brut({0x41}), 0},  // string announcing more bytes than sent
      {6, Octets().Int32(1000000).Int32(1), 0},           // array count beyond the stream
      {6, Octets().Int32(-5), 0},                         // negative array count
      {11, Octets().Int32(0x7FFFFFFF), 0},                // open array highest index beyond the stream
      {8, Octets().Chaine("TINCONNU"), 0},                // object of a class nobody registered
      {8, Octets().Chaine("TSERIALISATEURPARAMETRESTRING"), 0},  // object of another class than declared
      {3, Octets().Int32(2).Brut({0, 0, 0, 0, 0, 0, 0xE0, 0x3F}), 0x8000},  // flags differ
  };
  for (const Cas& X : LCas) {
    EXPECT_ANY_THROW(B.Serveur.InvoquerService(IServiceEssai::IID, X.Indice, X.Parametres, {}, nullptr, C.get(), X.Options))
        << X.Indice;
  }
  EXPECT_EQ(B.Service->FAppels, 0);
  // An object that lacks the declared interface arrives as none (and is dropped).
  const TBytes LSansInterface = B.Serveur.InvoquerService(
      IServiceEssai::IID, 7, Octets().Chaine("TOBJETESSAISERVICE").Int32(1).Chaine("x"), {}, nullptr, C.get(), 0);
  EXPECT_EQ(Hexa(LSansInterface), Hexa(Octets().Chaine("NIL").Chaine("NIL")));
  // Flags differing only in tolerated bits are accepted.
  const TBytes R = B.Serveur.InvoquerService(IServiceEssai::IID, 3, Octets().Int32(2).Brut({0, 0, 0, 0, 0, 0, 0xE0, 0x3F}),
                                             {}, nullptr, C.get(), 0x181090);
  EXPECT_EQ(Hexa(R), Hexa(Octets().Int32(7)));
}

TEST(OctetsNonFiables, MessagesDesRefus) {
  Boucle B;
  IPtr<IContexteSerialisation> C(Construire<TContexteSerialisation>());
  try {
    B.Serveur.InvoquerService(IServiceEssai::IID, 3, {}, {}, nullptr, C.get(), 0x8000);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Accès refusé, les options de sécurité de communication n'ont pas les valeurs attendues.");
  }
  EXPECT_THROW(B.Serveur.InvoquerService(IServiceEssai::IID, 3, Octets({1}), {}, nullptr, C.get(), 0), EReadError);
}

// ---- Journal ------------------------------------------------------------------------------------------

TEST(JournalInvocations, LignesDInvocationEtDException) {
  Boucle B;
  auto* T = Construire<TTraceurMemoire>();
  IPtr<ITraceurJournal> LTraceur(T);
  IPtr<IJournalInvocationsServices> J(Construire<TJournalInvocationsServices>(LTraceur));
  B.Serveur.SetJournalInvocations(J.get());
  B.Client->Rien();
  EXPECT_THROW(B.Client->Echouer(1), EServiceEssai);
  ASSERT_EQ(T->FLignes.size(), 3u);
  EXPECT_EQ(T->FLignes[0], u"Service invoqué : IServiceEssai.Rien");
  EXPECT_EQ(T->FLignes[1], u"Service invoqué : IServiceEssai.Echouer");
  EXPECT_EQ(T->FLignes[2], u"[EServiceEssai - {5B0E7C1A-93D2-4F6B-8E41-27C9D3A0F5B8}, 9 - 00000000] Refus n° 1");
  J->TracerException(EListError(u"m"), IServiceEssai::IID, 7, 32768);
  EXPECT_EQ(T->FLignes[3], u"[EListError - {5B0E7C1A-93D2-4F6B-8E41-27C9D3A0F5B8}, 7 - 00008000] m");
  J->TracerInformation(u"x");
  EXPECT_EQ(T->FLignes[4], u"Information complémentaire : x");
}

// ---- Descriptions -----------------------------------------------------------------------------------

TEST(Descriptions, MethodesEtDispositionCalculees) {
  const IPtr<IInfoServiceInvocable> I = TInfoServiceInvocableAuto::Creer<IServiceEssai>();
  ASSERT_EQ(I->GetNombreMethodes(), 12);
  EXPECT_EQ(I->GetNom(), u"IServiceEssai");
  EXPECT_EQ(I->GetMethode(0)->Nom, u"QueryInterface");
  EXPECT_EQ(I->GetMethode(2)->Nom, u"_Release");
  EXPECT_EQ(I->ChercherMethode(u"sOMMER"), I->GetMethode(6));
  TInfoMethodeServiceInvocable* M = I->GetMethode(3);
  EXPECT_TRUE(M->AvecValeurRetour);
  EXPECT_EQ(M->GetInfoParametre(0)->Offset, 0);
  EXPECT_EQ(M->GetInfoParametre(1)->Offset, 32);
  EXPECT_EQ(M->GetInfoParametre(2)->Offset, 40);
  EXPECT_EQ(M->MasqueSse, 4);
  EXPECT_EQ(M->TaillePile, 32);
  // A string result does not come back in the register.
  TInfoMethodeServiceInvocable* D = I->GetMethode(5);
  EXPECT_EQ(D->GetInfoParametre(0)->Offset, 32);
  EXPECT_EQ(D->GetInfoParametre(1)->Offset, 40);
  // The set parameter declared const: all four a-priori modes but out; by value once laid out.
  EXPECT_EQ(D->GetInfoParametre(2)->ModesAPriori.Octets[0], 1 | 4 | 8);
  EXPECT_EQ(D->GetInfoParametre(2)->Modes.Octets[0], 1);
  // The record (24 bytes of layout) passed by reference.
  EXPECT_EQ(D->GetInfoParametre(3)->Modes.Octets[0], 1 | 2 | 4);
  // Paths through an open array's index sub-parameter.
  EXPECT_EQ(I->GetMethode(6)->InfoParametres.GetCheminParametre(u"AOuvert.Elements.@Indice"), (TArray<Integer>{2, 1}));
  EXPECT_EQ(I->GetMethode(6)->GetInfoParametreParChemin(u"AOuvert.Elements.@Indice")->Nom, u"Elements.@Indice");
  EXPECT_THROW(I->GetMethode(6)->GetInfoParametreParChemin(u"Absent"), EArgumentException);
  EXPECT_THROW(I->GetMethode(12), ERangeError);
  EXPECT_FALSE(I->EstSansSortie(true));
  EXPECT_TRUE(TInfoServiceInvocableAuto::Creer<INotificationEssai>()->EstSansSortie(true));
}

TEST(Descriptions, DispositionDesEnregistrementsEtTaillesBrutes) {
  auto* R = Construire<TSerialisateurParametreRecord>();
  IPtr<ISerialisateurParametre> LRef(R);
  R->CreerInfoChamps(3);
  R->GetInfoChamp(0)->SetSerialisateur(Construire<TSerialisateurParametreRaw>(1));
  R->GetInfoChamp(1)->SetSerialisateur(Construire<TSerialisateurParametreRaw>(8));
  R->GetInfoChamp(2)->SetSerialisateur(Construire<TSerialisateurParametreRaw>(2));
  R->CalculerDisposition();
  EXPECT_EQ(R->GetInfoChamp(1)->Offset, 8);
  EXPECT_EQ(R->GetInfoChamp(2)->Offset, 16);
  EXPECT_EQ(R->Taille, 24);
  EXPECT_EQ(R->Alignement, 8);
  R->Compacte = true;
  R->CalculerDisposition();
  EXPECT_EQ(R->GetInfoChamp(1)->Offset, 1);
  EXPECT_EQ(R->GetInfoChamp(2)->Offset, 9);
  EXPECT_EQ(R->Taille, 11);
  const Integer LAttendus[][2] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {4, 4}, {5, 8}, {7, 8}, {8, 8}, {12, 12}};
  for (const auto& X : LAttendus) EXPECT_EQ(ArrondirTailleEnsemble(X[0]), X[1]) << X[0];
  // Compatibility of serialisers.
  IPtr<ISerialisateurParametre> A(Construire<TSerialisateurParametreInterface>(IServiceEssai::IID));
  IPtr<ISerialisateurParametre> B(Construire<TSerialisateurParametreInterface>(INotificationEssai::IID));
  EXPECT_FALSE(A->EstCompatibleAvec(B.get()));
  IPtr<ISerialisateurParametre> C(Construire<TSerialisateurParametreRaw>(4, 4));
  IPtr<ISerialisateurParametre> D(Construire<TSerialisateurParametreRaw>(4, 4));
  EXPECT_TRUE(C->EstCompatibleAvec(D.get()));
  auto* P = Construire<TInfoParametreServiceInvocable>();
  P->SetSerialisateur(C.get());
  EXPECT_THROW(P->SetSerialisateur(A.get()), Exception);
  EXPECT_EQ(P->Serialisateur.get(), C.get());
  P->Free();
}

// Method 3 of IServiceEssai: Additionner(AA: Integer; const AB: Double): Integer.
TBytes FormeCompleteAttendue() {
  return Octets()
      .Chaine("Additionner").Brut({1}).Int32(0).Int32(3)
      .Chaine("Result").Brut({6}).Chaine("TSERIALISATEURPARAMETRERAW").Int32(4).Int32(4).Brut({0, 0})
      .Chaine("AA").Brut({1}).Chaine("TSERIALISATEURPARAMETRERAW").Int32(4).Int32(4).Brut({0, 0})
      .Chaine("AB").Brut({1}).Chaine("TSERIALISATEURPARAMETREFLOTTANT").Int32(8).Int32(8).Brut({0, 0})
      .Int32(0);
}

TEST(Descriptions, DecalagesDesFormesVersion1) {
  auto* P = Construire<TInfoParametreServiceInvocable>();
  P->Nom = u"A";
  P->Offset = 40;
  P->Modes = TypeModesParametre{mpEntrant};
  const TBytes V1 = EcrireBinaire([&](TBinaryFormatter& F) { P->SerialiserGeneriqueV1(&F, TFSSerialisationGeneriqueV1::Classe()); });
  const TBytes SP = EcrireBinaire([&](TBinaryFormatter& F) {
    P->SerialiserGeneriqueV1SousParametre(&F, TFSSerialisationGeneriqueV1SousParametre::Classe());
  });
  EXPECT_EQ(Hexa(V1), Hexa(Octets().Chaine("A").Int32(32).Brut({1}).Chaine("NIL").Brut({0, 0})));
  EXPECT_EQ(Hexa(SP), Hexa(Octets().Chaine("A").Int32(40).Brut({1}).Chaine("NIL").Brut({0, 0})));
  P->Offset = 0;
  const TBytes Z = EcrireBinaire([&](TBinaryFormatter& F) { P->SerialiserGeneriqueV1(&F, TFSSerialisationGeneriqueV1::Classe()); });
  EXPECT_EQ(Hexa(Z), Hexa(Octets().Chaine("A").Int32(0).Brut({1}).Chaine("NIL").Brut({0, 0})));
  // Read back without serialiser.
  auto* Q = Construire<TInfoParametreServiceInvocable>();
  LireBinaire(Octets().Chaine("B").Brut({6}).Chaine("NIL").Brut({1, 0}),
              [&](TBinaryFormatter& F) { Q->Deserialiser(&F, TFSTout::Classe()); });
  EXPECT_EQ(Q->Nom, u"B");
  EXPECT_EQ(Q->ModesAPriori.Octets[0], 6);
  EXPECT_FALSE(Q->Serialisateur);
  EXPECT_TRUE(Q->NePasLibererLaValeur);
  P->Free();
  Q->Free();
}

TEST(Descriptions, FormesSerialiseesExactes) {
  const IPtr<IInfoServiceInvocable> I = TInfoServiceInvocableAuto::Creer<IServiceEssai>();
  TInfoMethodeServiceInvocable* M = I->GetMethode(3);
  const TBytes LTout = EcrireBinaire([&](TBinaryFormatter& F) { M->Serialiser(&F, TFSTout::Classe()); });
  EXPECT_EQ(Hexa(LTout), Hexa(FormeCompleteAttendue()));

  const TBytes LV1 = EcrireBinaire(
      [&](TBinaryFormatter& F) { M->SerialiserGeneriqueV1(&F, TFSSerialisationGeneriqueV1::Classe()); });
  EXPECT_EQ(Hexa(LV1), Hexa(Octets()
                                .Chaine("Additionner").Int32(32).Brut({1}).Int32(0).Int32(16).Int32(3)
                                .Chaine("Result").Int32(0).Brut({2}).Chaine("TSERIALISATEURPARAMETRERAW").Int32(4).Brut({0, 0})
                                .Chaine("AA").Int32(24).Brut({1}).Chaine("TSERIALISATEURPARAMETRERAW").Int32(4).Brut({0, 0})
                                .Chaine("AB").Int32(32).Brut({1}).Chaine("TSERIALISATEURPARAMETREFLOTTANT").Int32(8).Brut({0, 0})));

  // Read back: same names and modes, layout recomputed.
  auto* L = Construire<TInfoMethodeServiceInvocable>();
  LireBinaire(LTout, [&](TBinaryFormatter& F) { L->Deserialiser(&F, TFSTout::Classe()); });
  EXPECT_EQ(L->Nom, u"Additionner");
  EXPECT_TRUE(L->AvecValeurRetour);
  EXPECT_EQ(L->GetNombreParametres(), 3);
  EXPECT_EQ(L->GetInfoParametre(2)->Offset, 40);
  EXPECT_EQ(L->MasqueSse, 4);
  EXPECT_EQ(L->TaillePile, 32);
  L->Free();

  // Version 1: a first parameter named "result" in another letter case makes a procedure.
  TBytes LMin = LV1;
  LMin[4 + 11 + 4 + 1 + 4 + 4 + 4 + 4] = 'r';
  auto* V = Construire<TInfoMethodeServiceInvocable>();
  LireBinaire(LMin, [&](TBinaryFormatter& F) { V->DeserialiserGeneriqueV1(&F, TFSSerialisationGeneriqueV1::Classe()); });
  EXPECT_FALSE(V->AvecValeurRetour);
  V->Free();
}

TEST(Descriptions, ServiceEtProxyAllerRetour) {
  const IPtr<IInfoServiceInvocable> I = TInfoServiceInvocableAuto::Creer<IServiceEssai>(5);
  IPtr<IFSTout> T = InterfaceDe<IFSTout>(I);
  const TBytes LOctets = EcrireBinaire([&](TBinaryFormatter& F) { T->Serialiser(&F, TFSTout::Classe()); });
  // GUID, name, special authorisations, count, then each method (the three of IInterface first).
  TBytes LDebut(LOctets.begin(), LOctets.begin() + 16);
  EXPECT_EQ(Hexa(LDebut), Hexa(Octets({0x1A, 0x7C, 0x0E, 0x5B, 0xD2, 0x93, 0x6B, 0x4F, 0x8E, 0x41, 0x27, 0xC9, 0xD3, 0xA0,
                                      0xF5, 0xB8})));
  const TBytes LSuite = Octets().Chaine("IServiceEssai").Int32(5).Int32(12).Chaine("QueryInterface").Brut({0}).Int32(0).Int32(0).Int32(0);
  EXPECT_EQ(Hexa(TBytes(LOctets.begin() + 16, LOctets.begin() + 16 + static_cast<long>(LSuite.size()))), Hexa(LSuite));

  // A proxy written and read back keeps the GUID and the description.
  IPtr<IProxyServiceInvocable> P(Construire<TProxyGeneriqueServiceInvocable>(I.get(), 1u, true));
  const TBytes LProxy = EcrireBinaire([&](TBinaryFormatter& F) { F.WriteObjet(P.get(), TFSTout::Classe()); });
  IPtr<IInterface> O;
  LireBinaire(LProxy, [&](TBinaryFormatter& F) { O = F.ReadObjet(TFSTout::Classe()).Conserver(); });
  IPtr<IProxyServiceInvocable> Q = InterfaceDe<IProxyServiceInvocable>(O);
  ASSERT_TRUE(Q);
  EXPECT_EQ(Q->GetGuidService(), IServiceEssai::IID);
  EXPECT_TRUE(Q->GetAsynchronePossible());
  EXPECT_EQ(Q->GetTypeDeClient(), 0xFFFFFFFFu);  // the client kinds do not travel
  const IPtr<IInfoServiceInvocable> LInfo = InterfaceDe<IAvecInfoServiceInvocable>(Q)->GetInfoServiceInvocable();
  EXPECT_EQ(LInfo->GetMethode(6)->GetInfoParametre(2)->Offset, I->GetMethode(6)->GetInfoParametre(2)->Offset);
  EXPECT_EQ(LInfo->GetAutorisationsSpeciales(), 5);
  // Version 1 of the service: special authorisations read as 256.
  const TBytes LV1 = EcrireBinaire([&](TBinaryFormatter& F) {
    InterfaceDe<IFSSerialisationGeneriqueV1>(I)->SerialiserGeneriqueV1(&F, TFSSerialisationGeneriqueV1::Classe());
  });
  IPtr<IInfoServiceInvocable> W(Construire<TInfoServiceInvocable>(0));
  LireBinaire(LV1, [&](TBinaryFormatter& F) {
    InterfaceDe<IFSSerialisationGeneriqueV1>(W)->DeserialiserGeneriqueV1(&F, TFSSerialisationGeneriqueV1::Classe());
  });
  EXPECT_EQ(W->GetAutorisationsSpeciales(), 256);
  EXPECT_EQ(W->GetNombreMethodes(), 12);
}

TEST(Descriptions, DescriptionTronqueeOuDemesureeRefusee) {
  const IPtr<IInfoServiceInvocable> I = TInfoServiceInvocableAuto::Creer<IServiceEssai>();
  const TBytes LOctets = EcrireBinaire([&](TBinaryFormatter& F) { InterfaceDe<IFSTout>(I)->Serialiser(&F, TFSTout::Classe()); });
  for (std::size_t N : {std::size_t(10), std::size_t(40), LOctets.size() / 2, LOctets.size() - 1}) {
    IPtr<IInfoServiceInvocable> W(Construire<TInfoServiceInvocable>(0));
    TBytes LCourt(LOctets.begin(), LOctets.begin() + static_cast<long>(N));
    EXPECT_THROW(LireBinaire(LCourt, [&](TBinaryFormatter& F) { InterfaceDe<IFSTout>(W)->Deserialiser(&F, TFSTout::Classe()); }),
                 Exception)
        << N;
  }
  // A method count far beyond the bytes.
  IPtr<IInfoServiceInvocable> W(Construire<TInfoServiceInvocable>(0));
  const TBytes LEnorme = Octets().Brut({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).Chaine("X").Int32(0).Int32(0x7FFFFFFF);
  EXPECT_THROW(LireBinaire(LEnorme, [&](TBinaryFormatter& F) { InterfaceDe<IFSTout>(W)->Deserialiser(&F, TFSTout::Classe()); }),
               EReadError);
}

TEST(ListeProxies, DonneesAnnexesAutourDeLAppelEtJournal) {
  Boucle B;
  String J;
  IPtr<IGestionDonneesAnnexes> G(Construire<TGestionAnnexesEssai>(&J));
  auto* T = Construire<TTraceurMemoire>();
  IPtr<IJournalInvocationsServices> LJournal(Construire<TJournalInvocationsServices>(IPtr<ITraceurJournal>(T)));
  B.Serveur.SetJournalInvocations(LJournal.get());
  IPtr<IContexteSerialisation> C(Construire<TContexteSerialisation>());
  B.Serveur.InvoquerService(IServiceEssai::IID, 10, {}, Octets().Int32(4), G.get(), C.get(), 0);
  EXPECT_EQ(J, u"debut4+journal;fin1;");
  // A failing call: one journal line, the transaction ends with false, the exception passes.
  J.clear();
  EXPECT_THROW(B.Serveur.InvoquerService(IServiceEssai::IID, 9, Octets().Int32(1), Octets().Int32(5), G.get(), C.get(), 0),
               EServiceEssai);
  EXPECT_EQ(J, u"debut5+journal;fin0;");
  EXPECT_EQ(T->FLignes.back(), u"[EServiceEssai - {5B0E7C1A-93D2-4F6B-8E41-27C9D3A0F5B8}, 9 - 00000000] Refus n° 1");
  // A transaction that refuses to start: journalled, the call is not run, nothing ended.
  J.clear();
  const Integer LAppels = B.Service->FAppels;
  EXPECT_THROW(B.Serveur.InvoquerService(IServiceEssai::IID, 10, {}, Octets().Int32(-1), G.get(), C.get(), 0), Exception);
  EXPECT_EQ(J, u"debut-1+journal;");
  EXPECT_EQ(B.Service->FAppels, LAppels);
  EXPECT_EQ(T->FLignes.back(), u"[Exception - {5B0E7C1A-93D2-4F6B-8E41-27C9D3A0F5B8}, 10 - 00000000] annexe refusée");
  // Flag 0x8000: the annex data is ignored (the method expects no such flag, so it is refused after).
  J.clear();
  EXPECT_THROW(B.Serveur.InvoquerService(IServiceEssai::IID, 10, {}, Octets().Int32(4), G.get(), C.get(), 0x8000), Exception);
  EXPECT_TRUE(J.empty());
  // Annex bytes too short: the formatter's error, nothing run.
  EXPECT_THROW(B.Serveur.InvoquerService(IServiceEssai::IID, 10, {}, Octets({1}), G.get(), C.get(), 0), EReadError);
}

// ---- Declared interfaces ------------------------------------------------------------------------------

TEST(InterfacesDeclarees, GuidsUniquesDansLeProgramme) {
  const auto L = TRegistreInterfaces::Entrees();
  std::set<TGUID> LVus;
  bool LServiceVu = false;
  for (const auto& E : L) {
    EXPECT_TRUE(LVus.insert(E.Guid).second) << UTF8Encode(E.Nom) << " " << UTF8Encode(GUIDToString(E.Guid));
    if (E.Guid == IServiceEssai::IID) LServiceVu = true;
  }
  EXPECT_TRUE(LServiceVu);
  // Every declared service interface has its typed ends.
  EXPECT_NE(TRegistreInterfacesService::Chercher(IServiceEssai::IID), nullptr);
  EXPECT_NE(TRegistreInterfacesService::Chercher(INotificationEssai::IID), nullptr);
}

TEST(InterfacesDeclarees, DescriptionQuiNeCorrespondPasALaDeclarationRefusee) {
  // A description from elsewhere that would read the caller's Integer as a string.
  const IPtr<IInfoServiceInvocable> I = TInfoServiceInvocableAuto::Creer<IServiceEssai>();
  I->GetMethode(3)->GetInfoParametre(1)->Serialisateur =
      IPtr<ISerialisateurParametre>(Construire<TSerialisateurParametreString>());
  EXPECT_THROW(Construire<TProxyGeneriqueServiceInvocable>(I.get(), 0xFFFFFFFFu, false), Exception);
  // A refinement keeping the in-memory form (a raw value of the same size) is accepted.
  const IPtr<IInfoServiceInvocable> J = TInfoServiceInvocableAuto::Creer<IServiceEssai>();
  J->GetMethode(11)->DefinirSerialisateurParametre(u"AGrand", Construire<TSerialisateurParametreRaw>(8, 8));
  IPtr<IProxyServiceInvocable> P(Construire<TProxyGeneriqueServiceInvocable>(J.get(), 0xFFFFFFFFu, false));
  EXPECT_TRUE(InterfaceDe<IServiceEssai>(P));
}

TEST(InterfacesDeclarees, ProxyLocalRefuseLesAppelsDistants) {
  IPtr<IProxyServiceInvocable> P(Construire<TProxyServiceLocal>(IServiceEssai::IID));
  EXPECT_EQ(P->GetTypeDeClient(), 0x80000000u);
  try {
    P->Executer(3, nullptr, {}, 0, nullptr);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"L'invocation à distance n'est pas autorisée pour ce type de service");
  }
}

}  // namespace

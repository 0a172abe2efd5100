// Static arrays as parameters of services: the serialisers chosen from their
// type information, their byte form, and calls carried over a loopback.
#include <gtest/gtest.h>

#include "OutilsTest.h"
#include "foundation/base/Chaine.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/serialisation/ExceptionSerialisable.h"
#include "foundation/serialisation/ExpansionServiceInvocable.h"
#include "foundation/serialisation/InfoServiceInvocableAuto.h"
#include "foundation/serialisation/ServiceInvocable.h"
#include "foundation/serialisation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/serialisation/TableauStatique.h"

using namespace cy;
using namespace cy::test;

namespace cy {

CY_ENUM(TypeJourTableauEssai, jtLundi, jtMardi, jtMercredi);

using TypeQuatreEntiers = TTableauIntervalle<1, 4, Integer>;
using TypeTextesParJour = TTableauStatique<TypeJourTableauEssai, String>;
using TypeGrille = TTableauIntervalle2<0, 1, 0, 2, Word>;

#define CY_CHAMPS_TypeFicheTableau(C) \
  C(Integer, Numero)                  \
  C(TypeQuatreEntiers, Valeurs)
CY_DECLARER_RECORD(TypeFicheTableau);
CY_DEFINIR_RECORD(TypeFicheTableau)

#define CY_SERVICE_ITableauxEssai(M)                                                                         \
  M(3, Inverser, Integer, (const, TypeQuatreEntiers, AEntree), (out, TypeQuatreEntiers, ASortie))           \
  M(4, Completer, TypeTextesParJour, (var, TypeTextesParJour, ATextes), (var, TypeFicheTableau, AFiche))     \
  M(5, Transposer, void, (const, TypeGrille, AGrille), (out, TypeGrille, ATransposee))
CY_DECLARER_SERVICE(ITableauxEssai, "{3F9A2B71-6C4D-4E8F-A1B2-C3D4E5F60718}");
CY_IMPLEMENTER_SERVICE(ITableauxEssai)

class TServiceTableauxEssai : public TServiceInvocable, public virtual ITableauxEssai {
  CY_CLASSE(TServiceTableauxEssai, TServiceInvocable)
  CY_INTERFACES(ITableauxEssai)
 public:
  using TServiceInvocable::TServiceInvocable;
  Integer Inverser(TypeQuatreEntiers const& AEntree, TypeQuatreEntiers& ASortie) override {
    FSortieRecue = ASortie[1];
    Integer S = 0;
    for (Integer I = 1; I <= 4; ++I) {
      ASortie[I] = AEntree[5 - I];
      S += AEntree[I];
    }
    return S;
  }
  TypeTextesParJour Completer(TypeTextesParJour& ATextes, TypeFicheTableau& AFiche) override {
    TypeTextesParJour R;
    for (Integer J = jtLundi; J <= jtMercredi; ++J) {
      const auto D = static_cast<TypeJourTableauEssai>(J);
      R[D] = IntToStr(static_cast<Integer>(ATextes[D].size()));
      ATextes[D] += u"!";
    }
    AFiche.Numero += 1;
    for (Integer I = 1; I <= 4; ++I) AFiche.Valeurs[I] *= 10;
    return R;
  }
  void Transposer(TypeGrille const& AGrille, TypeGrille& ATransposee) override {
    // Rows and columns swapped within the same 2 x 3 shape: (i, j) <- (1 - i, 2 - j).
    for (Integer I = 0; I <= 1; ++I)
      for (Integer J = 0; J <= 2; ++J) ATransposee(I, J) = const_cast<TypeGrille&>(AGrille)(1 - I, 2 - J);
  }
  Integer FSortieRecue = -1;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<ITableauxEssai>(); }
};

namespace {

// The channel in memory: request bytes to the answering side's proxy list.
class TInvocateurBoucleTableaux : public TObjetInterfacable, public virtual IInvocateurService {
  CY_CLASSE(TInvocateurBoucleTableaux, TObjetInterfacable)
  CY_INTERFACES(IInvocateurService)
 public:
  explicit TInvocateurBoucleTableaux(TListeProxiesServicesInvocables* AServeur)
      : FServeur(AServeur), FContexte(Construire<TContexteSerialisation>()) {}
  Integer GetValeurCreation1() override { return 0; }
  Integer GetValeurCreation2() override { return 0; }
  IPtr<IContexteSerialisation> GetContexteSerialisation() override { return FContexte; }
  TBytes Invoquer(const TGUID& AGuid, Integer AIndice, TBytes AParametres, Integer AOptions, bool) override {
    FRequete = AParametres;
    FReponse = FServeur->InvoquerService(AGuid, AIndice, AParametres, {}, nullptr, FContexte.get(), AOptions);
    return FReponse;
  }
  TListeProxiesServicesInvocables* FServeur;
  IPtr<IContexteSerialisation> FContexte;
  TBytes FRequete, FReponse;
};

struct BoucleTableaux {
  TListeProxiesServicesInvocables Serveur;
  TServiceTableauxEssai* Service = nullptr;
  TInvocateurBoucleTableaux* Invocateur = nullptr;
  IPtr<IInvocateurService> RefInvocateur;
  IPtr<IProxyServiceInvocable> Proxy;
  IPtr<ITableauxEssai> Client;
  BoucleTableaux() {
    Service = Construire<TServiceTableauxEssai>(&Serveur);
    Invocateur = Construire<TInvocateurBoucleTableaux>(&Serveur);
    RefInvocateur = IPtr<IInvocateurService>(Invocateur);
    const IPtr<IInfoServiceInvocable> LInfo = TInfoServiceInvocableAuto::Creer<ITableauxEssai>();
    Proxy = IPtr<IProxyServiceInvocable>(Construire<TProxyGeneriqueServiceInvocable>(LInfo.get(), 0xFFFFFFFFu, false));
    Proxy->SetInvocateurService(RefInvocateur.get());
    Client = InterfaceDe<ITableauxEssai>(Proxy);
  }
};

TEST(TableauxStatiques, SerialisateursChoisisParLeType) {
  struct Cas {
    PTypeInfo Type;
    Integer NombreElements;
    Integer TailleMemoire;
  };
  const Cas kCas[] = {
      {TypeInfo<TypeQuatreEntiers>(), 4, 16},
      {TypeInfo<TypeTextesParJour>(), 3, static_cast<Integer>(sizeof(TypeTextesParJour))},
      {TypeInfo<TypeGrille>(), 6, 12},  // two dimensions: the product of the counts
  };
  for (const Cas& C : kCas) {
    SCOPED_TRACE(UTF8Encode(C.Type->Nom));
    const IPtr<ISerialisateurParametre> S = CreerSerialisateurParametre(C.Type);
    ASSERT_TRUE(S);
    auto* F = dynamic_cast<TSerialisateurParametreTableauTailleFixe*>(S.get());
    ASSERT_NE(F, nullptr);
    EXPECT_EQ(F->NombreElements, C.NombreElements);
    EXPECT_EQ(S->GetTailleMemoire(), C.TailleMemoire);
  }
  // A static array inside a record takes its place in the record's layout.
  EXPECT_TRUE(CreerSerialisateurParametre(TypeInfo<TypeFicheTableau>()));

  // An array whose element type is unknown travels as its raw bytes.
  TTypeInfo* LBrut = detail_typeinfo::NouveauTypeInfo(tkArray, u"array[0..5] of ?", 6, false);
  const IPtr<ISerialisateurParametre> R = CreerSerialisateurParametre(LBrut);
  ASSERT_TRUE(R);
  auto* LRaw = dynamic_cast<TSerialisateurParametreRaw*>(R.get());
  ASSERT_NE(LRaw, nullptr);
  EXPECT_EQ(LRaw->TailleUtile, 6);

  // A descriptor whose size disagrees with its elements is refused.
  TTypeInfo* LFaux = detail_typeinfo::NouveauTypeInfo(tkArray, u"array[1..4] of Integer", 12, false);
  LFaux->TypeElement = TypeInfo<Integer>();
  LFaux->Champs.push_back(TChampInfo{String(), TypeInfo<Integer>(), 4});
  try {
    CreerSerialisateurParametre(LFaux);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Erreur dans le calcul de la taille d'un tableau de taille fixe");
  }
}

TEST(TableauxStatiques, OctetsEtBoucle) {
  BoucleTableaux B;
  ASSERT_TRUE(B.Client);
  const TypeQuatreEntiers LEntree{{1, 2, 3, 40}};
  TypeQuatreEntiers LSortie{{9, 9, 9, 9}};
  EXPECT_EQ(B.Client->Inverser(LEntree, LSortie), 46);
  EXPECT_EQ(LSortie[1], 40);
  EXPECT_EQ(LSortie[2], 3);
  EXPECT_EQ(LSortie[3], 2);
  EXPECT_EQ(LSortie[4], 1);
  EXPECT_EQ(B.Service->FSortieRecue, 0);  // an out-array's value never travels
  // The elements one after the other, no count; then the out array, then the result.
  EXPECT_EQ(Hexa(B.Invocateur->FRequete), Hexa(Octets().Int32(1).Int32(2).Int32(3).Int32(40)));
  EXPECT_EQ(Hexa(B.Invocateur->FReponse), Hexa(Octets().Int32(40).Int32(3).Int32(2).Int32(1).Int32(46)));

  TypeTextesParJour LTextes;
  LTextes[jtLundi] = u"é";
  LTextes[jtMercredi] = u"abc";
  TypeFicheTableau LFiche{7, {{1, 2, 3, 4}}};
  const TypeTextesParJour R = B.Client->Completer(LTextes, LFiche);
  EXPECT_EQ(R[jtLundi], u"1");
  EXPECT_EQ(R[jtMardi], u"0");
  EXPECT_EQ(R[jtMercredi], u"3");
  EXPECT_EQ(LTextes[jtLundi], u"é!");
  EXPECT_EQ(LTextes[jtMardi], u"!");
  EXPECT_EQ(LTextes[jtMercredi], u"abc!");
  EXPECT_EQ(LFiche.Numero, 8);
  EXPECT_EQ(LFiche.Valeurs[4], 40);

  TypeGrille LGrille{};
  Word N = 1;
  for (Integer I = 0; I <= 1; ++I)
    for (Integer J = 0; J <= 2; ++J) LGrille(I, J) = N++;
  TypeGrille LTransposee{};
  B.Client->Transposer(LGrille, LTransposee);
  for (Integer I = 0; I <= 1; ++I)
    for (Integer J = 0; J <= 2; ++J) EXPECT_EQ(LTransposee(I, J), LGrille(1 - I, 2 - J)) << I << "," << J;
}

}  // namespace
}  // namespace cy

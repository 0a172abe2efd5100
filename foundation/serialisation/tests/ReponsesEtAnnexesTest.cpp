#include <gtest/gtest.h>

#include "OutilsTest.h"
#include "foundation/serialisation/DonneesAnnexes.h"
#include "foundation/serialisation/GestionnaireReponsesServicesInvocables.h"
#include "foundation/serialisation/SerialisateurTickCountRel.h"
#include "foundation/system/BVPath.h"

using namespace cy;
using namespace cy::test;

namespace cy {

// Keeps what a waiting caller receives.
class TAbonneEssai : public TObjetInterfacable, public virtual IAbonneReponseServiceInvocable {
  CY_CLASSE(TAbonneEssai, TObjetInterfacable)
  CY_INTERFACES(IAbonneReponseServiceInvocable)
 public:
  void RecevoirReponse(Integer ANumero, IContexteSerialisation*, const TBytes&, Integer) override {
    FMessages.push_back(ANumero);
  }
  void RecevoirException(std::unique_ptr<Exception> E) override { FException = E->Message(); }
  void Terminer(bool AAnnule, const String& AMessage) override {
    ++FTerminaisons;
    FAnnule = AAnnule;
    FMessage = AMessage;
  }
  TArray<Integer> FMessages;
  String FException;
  Integer FTerminaisons = 0;
  bool FAnnule = false;
  String FMessage;
};

// A transaction that records its calls in a shared log, and may refuse to start.
class TTransactionEssai : public TObjetInterfacable, public virtual ITransactionBackendServices {
  CY_CLASSE(TTransactionEssai, TObjetInterfacable)
  CY_INTERFACES(ITransactionBackendServices)
 public:
  TTransactionEssai(String* AJournal, char16_t ANom, bool AEchoue) : FJournal(AJournal), FNom(ANom), FEchoue(AEchoue) {}
  void Debuter(IJournalInvocationsServices*) override {
    if (FEchoue) throw Exception(u"refus");
    *FJournal += FNom;
    *FJournal += u'+';
  }
  void Terminer(bool ASucces) override {
    *FJournal += FNom;
    *FJournal += ASucces ? u'1' : u'0';
  }
  String* FJournal;
  char16_t FNom;
  bool FEchoue;
};

}  // namespace cy

namespace {

struct Gestionnaire {
  TGestionnaireReponsesServicesInvocables* G = Construire<TGestionnaireReponsesServicesInvocables>();
  IPtr<IGestionnaireReponsesServicesInvocables> R{G};
};

IPtr<IAbonneReponseServiceInvocable> Abonne(TAbonneEssai*& A) {
  A = Construire<TAbonneEssai>();
  return IPtr<IAbonneReponseServiceInvocable>(A);
}

TEST(GestionnaireReponses, IdentifiantsDe1AuMaximumPuisDeNouveau1) {
  Gestionnaire X;
  TAbonneEssai* A;
  EXPECT_EQ(X.R->AjouterAbonne(Abonne(A).get()), 1);
  X.G->SetDernierIdentifiant(2147483646);
  EXPECT_EQ(X.R->AjouterAbonne(Abonne(A).get()), 2147483647);
  // Wraps around; 1 is still waiting, so the next free number is given.
  EXPECT_EQ(X.R->AjouterAbonne(Abonne(A).get()), 2);
  EXPECT_EQ(X.R->AjouterAbonne(Abonne(A).get()), 3);
  X.R->Terminer(1, false, u"");
  X.G->SetDernierIdentifiant(2147483647);
  EXPECT_EQ(X.R->AjouterAbonne(Abonne(A).get()), 1);
}

TEST(GestionnaireReponses, AppelAncienEnAttenteApresLeTourDuCompteur) {
  // Calls 1, 2 and 4 wait since before the wrap-around: the counter skips
  // them, keeps advancing, and every new call gets a number of its own.
  Gestionnaire X;
  TAbonneEssai* A;
  TAbonneEssai* Ancien;
  auto RAncien = Abonne(Ancien);
  for (Integer I = 1; I <= 4; ++I) X.R->AjouterAbonne(I == 3 ? Abonne(A).get() : RAncien.get());
  X.R->Terminer(3, false, u"");
  X.R->ValiderEnvois();
  X.G->SetDernierIdentifiant(2147483646);
  TArray<Integer> LDonnes;
  TArray<TAbonneEssai*> LNouveaux;
  TArray<IPtr<IAbonneReponseServiceInvocable>> LGardes;
  for (int I = 0; I < 4; ++I) {
    TAbonneEssai* N;
    LGardes.push_back(Abonne(N));
    LNouveaux.push_back(N);
    LDonnes.push_back(X.R->AjouterAbonne(LGardes.back().get()));
  }
  EXPECT_EQ(LDonnes, (TArray<Integer>{2147483647, 3, 5, 6}));
  // Answers still reach the right callers, the old ones included.
  X.R->RecevoirReponse(3, -1, nullptr, {}, 0);
  EXPECT_EQ(LNouveaux[1]->FTerminaisons, 1);
  EXPECT_EQ(Ancien->FTerminaisons, 0);
  X.R->RecevoirReponse(2, -1, nullptr, {}, 0);
  EXPECT_EQ(Ancien->FTerminaisons, 1);
  // A failed send cancels only the calls it made.
  X.R->AnnulerEnvois(u"M");
  EXPECT_EQ(LNouveaux[0]->FTerminaisons, 1);
  EXPECT_EQ(LNouveaux[3]->FMessage, u"M");
  X.R->Terminer(0, true, u"fin");
  EXPECT_TRUE(X.R->EstVide());
}

TEST(GestionnaireReponses, AnnulationDesEnvoisNonValides) {
  Gestionnaire X;
  TAbonneEssai *A, *B;
  auto RA = Abonne(A);
  auto RB = Abonne(B);
  X.R->AjouterAbonne(RA.get());
  X.R->AjouterAbonne(RB.get());
  X.R->AnnulerEnvois(u"M");
  EXPECT_TRUE(X.R->EstVide());
  EXPECT_EQ(A->FTerminaisons, 1);
  EXPECT_TRUE(B->FAnnule);
  EXPECT_EQ(B->FMessage, u"M");
  // After validation, a cancellation does nothing.
  TAbonneEssai* C;
  auto RC = Abonne(C);
  X.R->AjouterAbonne(RC.get());
  X.R->ValiderEnvois();
  X.R->AnnulerEnvois(u"M");
  EXPECT_FALSE(X.R->EstVide());
  EXPECT_EQ(C->FTerminaisons, 0);
}

TEST(GestionnaireReponses, MessagesIntermediairesPuisFinal) {
  Gestionnaire X;
  TAbonneEssai* A;
  auto RA = Abonne(A);
  const Integer Id = X.R->AjouterAbonne(RA.get());
  X.R->RecevoirReponse(Id, 5, nullptr, {}, 0);
  X.R->RecevoirReponse(Id, -1, nullptr, {}, 0);
  X.R->RecevoirReponse(Id, -1, nullptr, {}, 0);  // already answered: ignored
  EXPECT_EQ(A->FMessages, (TArray<Integer>{5, -1}));
  EXPECT_EQ(A->FTerminaisons, 1);
  EXPECT_FALSE(A->FAnnule);
  // An exception for an identifier already answered is dropped (freed).
  X.R->RecevoirException(Id, std::make_unique<Exception>(u"tard"));
  EXPECT_TRUE(A->FException.empty());
  TAbonneEssai* B;
  auto RB = Abonne(B);
  X.R->RecevoirException(X.R->AjouterAbonne(RB.get()), std::make_unique<Exception>(u"échec"));
  EXPECT_EQ(B->FException, u"échec");
  EXPECT_EQ(B->FTerminaisons, 1);
}

TEST(DonneesAnnexes, CombinaisonsEtTransactionComposee) {
  String J;
  IPtr<ITransactionBackendServices> A(Construire<TTransactionEssai>(&J, u'a', false));
  IPtr<ITransactionBackendServices> B(Construire<TTransactionEssai>(&J, u'b', false));
  IPtr<ITransactionBackendServices> C(Construire<TTransactionEssai>(&J, u'c', true));
  EXPECT_EQ(CombinerTransactionsBackendServices({nullptr, A, nullptr}).get(), A.get());
  EXPECT_FALSE(CombinerTransactionsBackendServices({nullptr}));
  IPtr<ITransactionBackendServices> T = CombinerTransactionsBackendServices({A, B});
  T->Debuter(nullptr);
  T->Terminer(true);
  EXPECT_EQ(J, u"a+b+b1a1");
  J.clear();
  IPtr<ITransactionBackendServices> U = CombinerTransactionsBackendServices({A, B, C});
  EXPECT_THROW(U->Debuter(nullptr), Exception);
  EXPECT_EQ(J, u"a+b+b0a0");  // the started members end, last first, with false
}

TEST(SerialisateurTickCount, RelatifAMaintenantEtPrecision) {
  IPtr<ISerialisateurParametre> S(Construire<TSerialisateurParametreTickCountRel>(gctRelatifAMaintenant, 1000));
  TConteneurParametre* C = S->CreerConteneur(u"t");
  const Int64 LFutur = TickCount64() + 1500;
  std::memcpy(C->AdresseValeur(), &LFutur, 8);
  const TBytes B = EcrireBinaire([&](TBinaryFormatter& F) { S->SerialiserValeur(C, &F, TFSTout::Classe(), false); });
  ASSERT_EQ(B.size(), 8u);
  Int64 W;
  std::memcpy(&W, B.data(), 8);
  EXPECT_GE(W, 1400);
  EXPECT_LE(W, 1500);
  LireBinaire(B, [&](TBinaryFormatter& F) { S->DeserialiserValeur(C, &F, TFSTout::Classe(), false); });
  Int64 V;
  std::memcpy(&V, C->AdresseValeur(), 8);
  EXPECT_EQ(V % 1000, 0);
  EXPECT_LE(std::llabs(V - (TickCount64() + 1500)), 700);
  S->DetruireConteneur(C, false);
  // Its description: the raw form, the kind, the precision.
  const TBytes D = EcrireBinaire([&](TBinaryFormatter& F) { F.WriteObjet(S.get(), TFSTout::Classe()); });
  IPtr<IInterface> O;
  LireBinaire(D, [&](TBinaryFormatter& F) { O = F.ReadObjet(TFSTout::Classe()).Conserver(); });
  auto* L = dynamic_cast<TSerialisateurParametreTickCountRel*>(O.get());
  ASSERT_NE(L, nullptr);
  EXPECT_EQ(L->Genre, gctRelatifAMaintenant);
  EXPECT_EQ(L->Precision, 1000);
  EXPECT_EQ(L->TailleUtile, 8);
}

}  // namespace

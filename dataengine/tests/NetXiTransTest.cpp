// The transactional table binding: each creation, modification and deletion
// published before and after it happens (also for commands from the main
// server), nothing published while the publisher is inhibited, commands
// refused during a transaction and applied after the outermost one, and the
// conversions of the typed stored layouts.
#include <gtest/gtest.h>

#include "NetBaseTransEssai.h"
#include "foundation/base/Chaine.h"

using namespace cy;

namespace test_NetXiTransTest {

// Records each operation as "<operation> <numbers> [<name of the row given>]".
struct TJournalOperationsEssai {
  void Recevoir(const TypeOperationXi& O) {
    String L = CMotsOperations[static_cast<int>(O.Operation)];
    for (Cardinal N : O.Numeros) L += u" " + UIntToStr(N);
    for (const void* V : O.Valeurs) L += u" [" + static_cast<const TypeMatiereEssaiCS*>(V)->Nom + u"]";
    Journal.push_back(L);
  }
  TypeCallbackNotificationXi Callback() {
    return TypeCallbackNotificationXi::De<TJournalOperationsEssai, &TJournalOperationsEssai::Recevoir>(this);
  }
  std::vector<String> Journal;
};

}  // namespace test_NetXiTransTest

TEST(NetXiTrans, OperationsPubliees) {
  TNetBaseTransEssai N;
  test_NetXiTransTest::TJournalOperationsEssai J;
  N.Base->GetPublisher()->Abonner(J.Callback(), N.Base->Matieres);
  const Cardinal A = N.CreerMatiere(u"A");
  EXPECT_EQ(J.Journal, (std::vector<String>{u"AvantCreation 0 [A]", u"ApresCreation " + UIntToStr(A)}));
  const Cardinal B = N.CreerMatiere(u"B"), C = N.CreerMatiere(u"C");
  J.Journal.clear();
  TypeMatiereEssaiCS L = N.Base->Matieres->GetValeur(B);
  L.Nom = u"B2";
  N.Base->Matieres->Modifier(B, L);
  N.Base->Matieres->Supprimer({A, B, C});
  const String LTrois = UIntToStr(A) + u" " + UIntToStr(B) + u" " + UIntToStr(C);
  EXPECT_EQ(J.Journal, (std::vector<String>{u"AvantModification " + UIntToStr(B) + u" [B2]",
                                            u"ApresModification " + UIntToStr(B), u"AvantSuppression " + LTrois,
                                            u"ApresSuppression " + LTrois}));
  // Inhibited: the change happens, nothing is published.
  J.Journal.clear();
  N.Base->GetPublisher()->InhiberEvenementsBase();
  N.CreerMatiere(u"D");
  N.Base->GetPublisher()->DesinhiberEvenementsBase();
  EXPECT_TRUE(J.Journal.empty());
  EXPECT_EQ(N.Matieres(), std::vector<String>{u"D"});
  N.Base->GetPublisher()->Desabonner(J.Callback(), N.Base->Matieres);
}

TEST(NetXiTrans, CommandeRefuseePendantUneTransactionPuisAppliquee) {
  TNetBaseTransEssai N, LServeur;
  test_NetXiTransTest::TJournalOperationsEssai J;
  N.Base->GetPublisher()->Abonner(J.Callback(), N.Base->Matieres);
  const Cardinal LX = LServeur.CreerMatiere(u"X");
  auto* C = Construire<TCommandeModificationArticleElementaire>(LServeur.NetMatieres, 0, LX);
  const TBytes LFlux = TNetBaseTransEssai::Flux({C});

  // Straight to the binding: refused with its message, the outermost transaction marked.
  IPtr<ITransactionBase> T0 = N.Base->DemarrerTransaction(false);
  IPtr<ITransactionBase> T1 = T0->DemarrerTransaction();
  auto* LDirecte = Construire<TCommandeModificationArticleElementaire>(LServeur.NetMatieres, 0, LX);
  try {
    N.NetMatieres->TraiterCommande(LDirecte);
    ADD_FAILURE();
  } catch (const EExceptionTraitementCommandeSousTransaction& E) {
    EXPECT_EQ(E.Message(), u"Tentative de modification de la base pendant une transaction.");
  }
  LDirecte->Free();
  EXPECT_TRUE(dynamic_cast<TNetTransaction*>(T0.get())->GetCommandeRefusee());
  EXPECT_FALSE(dynamic_cast<TNetTransaction*>(T1.get())->GetCommandeRefusee());

  // Through the player: kept, then applied after the outermost transaction, and published.
  N.Recevoir(LFlux);
  T1->Commit();
  EXPECT_TRUE(N.Matieres().empty());
  EXPECT_TRUE(J.Journal.empty());
  T0->Commit();
  EXPECT_EQ(N.Matieres(), std::vector<String>{u"X"});
  const Cardinal LNumero = N.Base->Matieres->NumerosArticles()[0];
  EXPECT_EQ(J.Journal, (std::vector<String>{u"AvantCreation 0 [X]", u"ApresCreation " + UIntToStr(LNumero)}));
  EXPECT_EQ(N.Base->Matieres->GetValeur(LNumero).Ident, LServeur.Base->Matieres->GetValeur(LX).Ident);
  // Another kind of command is refused by a table binding.
  auto* LParam = Construire<TCommandeModificationParametreBase>(N.NetParametres, u"PARAMESSAI", 1);
  EXPECT_THROW(N.NetMatieres->TraiterCommande(LParam), EInvalidCast);
  LParam->Free();
  N.Base->GetPublisher()->Desabonner(J.Callback(), N.Base->Matieres);
}

TEST(NetXiTrans, ConversionsDuTypeStocke) {
  TNetBaseTransEssai N;
  TConteneurParametre* C = N.NetSalles->CreerConteneur();
  auto& E = *static_cast<TypeNetSalleXiEssai*>(C->AdresseValeur());
  E.Nom = u"reste d'un autre article";
  E.Active = true;
  TypeSalleEssaiCS S;
  S.Ident = 12;
  S.Nom = u"Salle 12";
  EXPECT_FALSE(N.NetSalles->ConvertirArticleEnEnregistrement(&S, C, 0, 0));
  EXPECT_EQ(E.Ident, 12u);
  EXPECT_EQ(E.Nom, u"Salle 12");
  EXPECT_FALSE(E.Active);  // emptied first, then filled
  TypeSalleEssaiCS R;
  EXPECT_FALSE(N.NetSalles->ConvertirEnregistrementEnArticle(C, &R, 0));
  EXPECT_EQ(R.Nom, u"Salle 12");
  EXPECT_EQ(R.Ident, 12u);
  N.NetSalles->LibererConteneur(C);
}

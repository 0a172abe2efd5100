// Client-server tables: indexes whose modes come from a mode procedure of the
// table's class, the walk over the articles in creation order, and the table
// seen through its interface (its persistence).
#include <gtest/gtest.h>

#include "TablesEssaiCS.h"

using namespace cy;

namespace test_XiClientServeurOperationsTest {

// Rooms whose name is unique among the active ones; inactive rooms are not indexed.
class TSallesModeEssai : public TTableSallesEssaiCS {
 public:
  explicit TSallesModeEssai(Boolean AIndexActives = true) {
    TTablesXi L;
    L.Ajouter(this);
    L.DeclarerReferencements();
    if (AIndexActives)
      IndexActives = CreerIndexAvecProcMode<&TSallesModeEssai::ModeActives>({String(u"Nom")}, u"IndexActives");
  }
  Byte ModeActives(const TypeSalleEssaiCS& ALigne) const { return ALigne.Active ? 1 : 0; }
  Byte ModeActivesDoublons(const TypeSalleEssaiCS& ALigne) const { return ALigne.Active ? 2 : 0; }
  Cardinal Salle(const String& ANom, Boolean AActive) {
    TypeSalleEssaiCS S;
    S.Nom = ANom;
    S.Active = AActive;
    return Creer(S);
  }
  TIndexComparaison<TypeSalleEssaiCS>* IndexActives = nullptr;
};

TypeSalleEssaiCS Cle(const String& ANom) {
  TypeSalleEssaiCS S;
  S.Nom = ANom;
  return S;
}

// A binding that only answers its name (the table's own operations are not called).
class TLiaisonNommee : public TObjetInterfacable, public virtual IPersistanceXi {
  CY_CLASSE(TLiaisonNommee, TObjetInterfacable)
  CY_INTERFACES(IPersistanceXi)
 public:
  Cardinal Creer(const void*) override { return 0; }
  void Modifier(Cardinal, const void*) override {}
  void Supprimer(const std::vector<Cardinal>&) override {}
  String GetNom() override { return u"Salles"; }
};

std::vector<String> NomsParEnumeration(const TTableSallesEssaiCS& T) {
  std::vector<String> R;
  for (const TypeSalleEssaiCS& S : T.GetEnumerator()) R.push_back(S.Nom);
  return R;
}

}  // namespace test_XiClientServeurOperationsTest

using namespace test_XiClientServeurOperationsTest;

// ---- Index over the table's own mode procedure --------------------------------------------------

TEST(XiClientServeurOperations, ProcModeIndexeSeulementLesLignesRetenues) {
  TSallesModeEssai T;
  const Cardinal A = T.Salle(u"A101", true);
  const Cardinal B = T.Salle(u"B202", false);
  const Cardinal C = T.Salle(u"B202", false);  // inactive rows escape the uniqueness
  EXPECT_NE(B, C);
  EXPECT_EQ(T.IndexActives->Nombre(), 1);
  EXPECT_EQ(T.IndexActives->GetPremierNumero(Cle(u"A101")), A);
  EXPECT_EQ(T.IndexActives->GetPremierNumero(Cle(u"B202")), 0u);

  // An active row with the name of an active one is refused; with that of inactive ones it enters.
  EXPECT_THROW(T.Salle(u"A101", true), EExceptionCreationImpossible);
  const Cardinal D = T.Salle(u"B202", true);
  EXPECT_EQ(T.IndexActives->GetNumeros(Cle(u"B202")), std::vector<Cardinal>{D});

  // A modification moves the row in or out of the index.
  TypeSalleEssaiCS L = T.GetValeur(A);
  L.Active = false;
  T.Modifier(A, L);
  EXPECT_EQ(T.IndexActives->GetPremierNumero(Cle(u"A101")), 0u);
  L = T.GetValeur(B);
  L.Active = true;
  EXPECT_THROW(T.Modifier(B, L), EExceptionModificationImpossible);  // D already holds B202
  EXPECT_FALSE(T.GetValeur(B).Active);
  EXPECT_EQ(T.IndexActives->Nombre(), 1);
}

TEST(XiClientServeurOperations, ProcModeSurArticlesExistantsEtDoublons) {
  TSallesModeEssai T(false);
  T.Salle(u"C1", true);
  const Cardinal B = T.Salle(u"C2", true);
  T.Salle(u"C2", false);
  // Built after the rows: the existing active rows are placed, duplicates allowed.
  auto* I = T.CreerIndexAvecProcMode<&TSallesModeEssai::ModeActivesDoublons>({String(u"Nom")});
  EXPECT_EQ(I->Nombre(), 2);
  const Cardinal D = T.Salle(u"C2", true);
  EXPECT_EQ(I->GetNumeros(Cle(u"C2")), (std::vector<Cardinal>{B, D}));
  EXPECT_TRUE(I->Mode().Procedure != nullptr);
  EXPECT_FALSE(I->Mode().EstPlain());
}

TEST(XiClientServeurOperations, ProcModeDUneAutreClasseRefusee) {
  // The procedure belongs to a class this table is not of: refused before any index is built.
  TTableSallesEssaiCS T;
  const std::size_t LHooks = T.Hooks().size();
  EXPECT_THROW(T.CreerIndexAvecProcMode<&TSallesModeEssai::ModeActives>({String(u"Nom")}), EInvalidOperation);
  EXPECT_EQ(T.Hooks().size(), LHooks);
}

// ---- Walk in creation order ---------------------------------------------------------------------

TEST(XiClientServeurOperations, EnumerateurSuitLOrdreDeCreation) {
  TSallesModeEssai T;
  EXPECT_TRUE(NomsParEnumeration(T).empty());
  const Cardinal A = T.Salle(u"Z", false);
  const Cardinal B = T.Salle(u"A", false);
  T.Salle(u"M", false);
  EXPECT_EQ(NomsParEnumeration(T), (std::vector<String>{u"Z", u"A", u"M"}));

  // A hole is skipped; the next creation fills it and takes its place in the order.
  T.Supprimer({B});
  EXPECT_EQ(NomsParEnumeration(T), (std::vector<String>{u"Z", u"M"}));
  EXPECT_EQ(T.Salle(u"N", false), B);
  EXPECT_EQ(NomsParEnumeration(T), (std::vector<String>{u"Z", u"N", u"M"}));

  // The explicit form answers the numbers.
  auto E = T.GetEnumerator();
  std::vector<Cardinal> LNumeros;
  while (E.MoveNext()) LNumeros.push_back(E.Numero());
  EXPECT_EQ(LNumeros, T.NumerosArticles());
  EXPECT_EQ(LNumeros.front(), A);
  EXPECT_FALSE(E.MoveNext());  // stays ended
}

TEST(XiClientServeurOperations, EnumerateurSurvitALaSuppressionDuCourant) {
  TSallesModeEssai T;
  for (const char16_t* N : {u"1", u"2", u"3", u"4"}) T.Salle(N, false);
  std::vector<String> LVus;
  auto E = T.GetEnumerator();
  while (E.MoveNext()) {
    LVus.push_back(E.Current().Nom);
    if (E.Current().Nom == u"2") {
      T.Supprimer({E.Numero()});
      EXPECT_THROW(E.Current(), EExceptionArticleInexistant);
    }
  }
  EXPECT_EQ(LVus, (std::vector<String>{u"1", u"2", u"3", u"4"}));
  EXPECT_EQ(T.GetNombreArticles(), 3u);
}

TEST(XiClientServeurOperations, NumeroSuivant) {
  TSallesModeEssai T;
  EXPECT_EQ(T.NumeroSuivant(0), 0u);
  const Cardinal A = T.Salle(u"a", false);
  const Cardinal B = T.Salle(u"b", false);
  const Cardinal C = T.Salle(u"c", false);
  T.Supprimer({B});
  EXPECT_EQ(T.NumeroSuivant(0), A);
  EXPECT_EQ(T.NumeroSuivant(A), C);
  EXPECT_EQ(T.NumeroSuivant(B), C);  // from a deleted number
  EXPECT_EQ(T.NumeroSuivant(C), 0u);
  EXPECT_EQ(T.NumeroSuivant(4294967295u), 0u);
}

// ---- The table through its interface -------------------------------------------------------------

TEST(XiClientServeurOperations, InterfaceDonneLaPersistance) {
  TSallesModeEssai T;
  IPtr<IXiClientServeur> LIntf;
  ASSERT_TRUE(Supports<IXiClientServeur>(static_cast<IInterface*>(&T), LIntf));
  EXPECT_FALSE(LIntf->GetPersistance());
  IPtr<IPersistanceXi> LLiaison(Construire<TLiaisonNommee>());
  LIntf->SetPersistance(LLiaison);
  EXPECT_EQ(T.GetPersistance().get(), LLiaison.get());
  EXPECT_EQ(LIntf->GetPersistance()->GetNom(), u"Salles");
  LIntf->SetPersistance(nullptr);
  EXPECT_FALSE(T.GetPersistance());
  // A table without client-server features does not answer it.
  IPtr<IXiClientServeur> LAutre;
  TXi<TypeSalleEssaiCS> LSimple;
  EXPECT_FALSE(Supports<IXiClientServeur>(static_cast<IInterface*>(&LSimple), LAutre));
}

// ---- The Ident counter is part of the state a transaction level keeps ----------------------------

TEST(XiClientServeurOperations, NiveauxPartagesRendentLeCompteur) {
  TSallesModeEssai T;
  T.Salle(u"A", false);
  T.DebuterTransaction();  // outer level
  T.Salle(u"B", false);
  T.DebuterTransaction();  // two levels opened without a change in between share one snapshot
  T.DebuterTransaction();
  T.Salle(u"C", false);
  EXPECT_EQ(T.CompteurIdent(), 3u);
  T.AnnulerTransaction();  // innermost: C and its Ident go back
  EXPECT_EQ(T.CompteurIdent(), 2u);
  EXPECT_EQ(T.IdentEnNumero(3), 0u);
  T.Salle(u"D", false);  // the middle level is again in force and keeps this change
  EXPECT_EQ(T.CompteurIdent(), 3u);
  T.AnnulerTransaction();
  EXPECT_EQ(T.CompteurIdent(), 2u);
  EXPECT_EQ(T.GetNombreArticles(), 2u);
  T.AnnulerTransaction();  // outer
  EXPECT_EQ(T.CompteurIdent(), 1u);
  EXPECT_EQ(T.GetNombreArticles(), 1u);
  EXPECT_FALSE(T.EnTransaction());
}

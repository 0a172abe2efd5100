// Comparison indexes: uniqueness, order, filters, key searches, walks.
#include <gtest/gtest.h>

#include "TablesEssaiXi.h"
#include "foundation/base/Chaine.h"
#include "foundation/serialisation/InfosChamps.h"

using namespace cy;

namespace test_IndexXiTest {

#define CY_CHAMPS_TypeDocumentIndexXi(C) \
  C(Cardinal, Ident)                     \
  C(String, Fichier)                     \
  C(Integer, Dossier)                    \
  C(Integer, Rang)
CY_DECLARER_LIGNE(TypeDocumentIndexXi);
CY_DEFINIR_RECORD(TypeDocumentIndexXi)

TypeDocumentIndexXi Document(const String& AFichier, Integer ADossier = 0, Integer ARang = 0) {
  TypeDocumentIndexXi R;
  R.Fichier = TChainePartagee(AFichier);
  R.Dossier = ADossier;
  R.Rang = ARang;
  return R;
}

void GererDoublons(void* AContexte, const std::vector<std::vector<Cardinal>>& AGroupes) {
  auto* T = static_cast<TXi<TypeDocumentIndexXi>*>(AContexte);
  for (const auto& G : AGroupes)
    for (std::size_t I = 1; I < G.size(); ++I) {
      TypeDocumentIndexXi D = T->Ligne(G[I]);
      D.Dossier += static_cast<Integer>(I) * 100;
      T->Modifier(G[I], D);
    }
}

}  // namespace test_IndexXiTest

using namespace test_IndexXiTest;

TEST(IndexXi, UniciteRefuseeDAbordPuisAcceptee) {
  TTableEssaiXi T;
  const Cardinal A = T.Creer(LigneEssaiXi(u"x", 1));
  EXPECT_EQ(T.Creer(LigneEssaiXi(u"x", 2)), 0u);
  EXPECT_EQ(T.DernierResultat(), cXiCreationRefusee);
  EXPECT_EQ(T.HookRefus(), T.IndexNom);
  EXPECT_EQ(T.ProchainNumero(), 2u);
  ASSERT_TRUE(T.Modifier(A, LigneEssaiXi(u"y", 1)));
  EXPECT_EQ(T.Creer(LigneEssaiXi(u"x", 2)), 2u);
  EXPECT_FALSE(T.Modifier(2, LigneEssaiXi(u"y", 5)));
  EXPECT_EQ(T.DernierResultat(), cXiModificationRefusee);
  EXPECT_EQ(T.HookRefus(), T.IndexNom);
}

// The refusing index is not the first one: the indexes that had accepted
// the change give it back, the table and all its indexes stay as they were.
TEST(IndexXi, RefusDUnIndexUniqueLaisseTableEtIndexIntacts) {
  TTableNueXi T;
  TIndexComparaison<TypeLigneEssaiXi>* LValeur = T.CreerIndex({u"Valeur", u"Nom"}, false);
  TIndexComparaison<TypeLigneEssaiXi>* LActifs = T.CreerIndex({u"Nom"}, false, u"Actif");
  TIndexComparaison<TypeLigneEssaiXi>* LNom = T.CreerIndex({u"Nom"}, true);
  for (int I = 0; I < 20; ++I) T.Creer(LigneEssaiXi(String(u"n").append(IntToStr(I)), I % 5, I % 3 == 0));
  const auto Photo = [&] {
    return std::vector<std::vector<Cardinal>>{T.NumerosArticles(), LValeur->Numeros(), LActifs->Numeros(),
                                              LNom->Numeros(), T.Trous()};
  };
  const auto LAvant = Photo();
  for (bool LEnTransaction : {false, true}) {
    if (LEnTransaction) T.DebuterTransaction();
    EXPECT_EQ(T.Creer(LigneEssaiXi(u"n7", 4, true)), 0u);
    EXPECT_EQ(T.HookRefus(), LNom);
    EXPECT_FALSE(T.Modifier(3, LigneEssaiXi(u"n9", 0, true)));
    EXPECT_EQ(T.HookRefus(), LNom);
    EXPECT_EQ(Photo(), LAvant);
    EXPECT_EQ(T.Ligne(3).Nom, u"n2");
    EXPECT_NO_THROW(LValeur->VerifierTri());
    EXPECT_NO_THROW(LActifs->VerifierTri());
    EXPECT_EQ(T.HooksRefusantCreation(&T.Ligne(1)), std::vector<THookXi*>{LNom});
    EXPECT_EQ(Photo(), LAvant);
    if (LEnTransaction) T.AnnulerTransaction();
    EXPECT_EQ(Photo(), LAvant);
  }
}

TEST(IndexXi, NonUniqueParNumerosCroissants) {
  TTableEssaiXi T;
  for (int I = 0; I < 6; ++I) T.Creer(LigneEssaiXi(String(u"n").append(IntToStr(I)), I % 2 ? 7 : 3));
  // "!Valeur" then "Nom": 7 before 3, names ascending inside.
  EXPECT_EQ(T.IndexValeur->Numeros(), (std::vector<Cardinal>{2, 4, 6, 1, 3, 5}));
  EXPECT_EQ(T.IndexValeur->GetNumeros(LigneEssaiXi(u"", 3), 1), (std::vector<Cardinal>{1, 3, 5}));
  EXPECT_EQ(T.IndexValeur->Compter(LigneEssaiXi(u"", 7), 1), 3);
  EXPECT_EQ(T.IndexValeur->Compter(LigneEssaiXi(u"", 5), 1), 0);
  EXPECT_EQ(T.IndexValeur->GetPremierNumero(LigneEssaiXi(u"n3", 7)), 4u);
  TypeLigneEssaiXi K = LigneEssaiXi(u"n4", 3);
  EXPECT_EQ(T.IndexValeur->ChercherEtLire(K), 5u);
  EXPECT_EQ(K.Nom, u"n4");

  // Equal keys: number order, whatever the order of creation.
  TTableNueXi U;
  auto* I = U.CreerIndex({u"Valeur"}, false);
  for (int N = 0; N < 5; ++N) U.Creer(LigneEssaiXi(u"", 1));
  U.SupprimerArticle(2);
  U.Creer(LigneEssaiXi(u"", 1));
  EXPECT_EQ(I->Numeros(), (std::vector<Cardinal>{1, 2, 3, 4, 5}));
  EXPECT_NO_THROW(I->VerifierTri());
  EXPECT_EQ(I->TrierNumeros({5, 3, 9, 3, 1}, true), (std::vector<Cardinal>{1, 3, 5}));
  EXPECT_EQ(I->TrierNumeros({5, 3, 3}, false), (std::vector<Cardinal>{3, 3, 5}));
}

TEST(IndexXi, FiltreSurChampBooleenSuitLesModifications) {
  TTableNueXi T;
  auto* LActifs = T.CreerIndex({u"Nom"}, false, u"Actif");
  auto* LInactifs = T.CreerIndex({u"Nom"}, true, u"!Actif");
  const Cardinal A = T.Creer(LigneEssaiXi(u"a", 0, true));
  const Cardinal B = T.Creer(LigneEssaiXi(u"b", 0, false));
  const Cardinal C = T.Creer(LigneEssaiXi(u"c", 0, false));
  EXPECT_EQ(LActifs->Numeros(), std::vector<Cardinal>{A});
  EXPECT_EQ(LInactifs->Numeros(), (std::vector<Cardinal>{B, C}));
  ASSERT_TRUE(T.Modifier(B, LigneEssaiXi(u"b", 0, true)));
  EXPECT_EQ(LActifs->Numeros(), (std::vector<Cardinal>{A, B}));
  EXPECT_EQ(LInactifs->Numeros(), std::vector<Cardinal>{C});
  EXPECT_EQ(LInactifs->PositionDeNumero(B), 0);
  ASSERT_TRUE(T.Modifier(A, LigneEssaiXi(u"a", 0, false)));
  EXPECT_EQ(LActifs->Numeros(), std::vector<Cardinal>{B});
  EXPECT_EQ(LInactifs->Numeros(), (std::vector<Cardinal>{A, C}));
  // Unique among the inactive rows only.
  EXPECT_EQ(T.Creer(LigneEssaiXi(u"c", 0, false)), 0u);
  EXPECT_NE(T.Creer(LigneEssaiXi(u"c", 0, true)), 0u);
  EXPECT_FALSE(T.Modifier(B, LigneEssaiXi(u"a", 0, false)));
  EXPECT_EQ(LActifs->Numeros().size(), 2u);
  EXPECT_THROW(T.CreerIndex({u"Nom"}, false, u"Valeur"), EExceptionErreurCreationIndex);
}

TEST(IndexXi, ModificationSansChangementDeCleNeBougePas) {
  TTableEssaiXi T;
  for (int I = 0; I < 5; ++I) T.Creer(LigneEssaiXi(String(u"n").append(IntToStr(I)), I));
  TEnumerateurIndexXi E;
  E.Initialiser(T.IndexNom);
  ASSERT_TRUE(E.MoveNext());
  ASSERT_TRUE(E.MoveNext());
  EXPECT_EQ(E.Courant, 2u);
  const UInt64 LCompteur = T.IndexNom->Compteur();
  ASSERT_TRUE(T.Modifier(2, LigneEssaiXi(u"n1", 1, true)));  // only a non-key field changes
  EXPECT_EQ(T.IndexNom->Compteur(), LCompteur);
  std::vector<Cardinal> LSuite;
  while (E.MoveNext()) LSuite.push_back(E.Courant);
  EXPECT_EQ(LSuite, (std::vector<Cardinal>{3, 4, 5}));
}

TEST(IndexXi, RechercheSurLePremierChampDUnIndexADeuxChamps) {
  TXi<TypeDocumentIndexXi> T;
  auto* I = T.CreerIndex({u"Dossier", u"!Rang"}, false);
  T.Creer(Document(u"a", 2, 1));
  T.Creer(Document(u"b", 1, 5));
  T.Creer(Document(u"c", 2, 9));
  T.Creer(Document(u"d", 2, 4));
  EXPECT_EQ(I->GetNumeros(Document(u"", 2), 1), (std::vector<Cardinal>{3, 4, 1}));
  EXPECT_EQ(I->GetNumeros(Document(u"", 2, 4)), std::vector<Cardinal>{4});
  EXPECT_TRUE(I->GetNumeros(Document(u"", 3), 1).empty());
  Integer P = 0;
  const TypeDocumentIndexXi D2 = Document(u"", 2), D3 = Document(u"", 3);
  EXPECT_EQ(I->ChercherPlage(&D2, 1, P), 3);
  EXPECT_EQ(P, 2);
  TEnumerateurIndexXi E;
  EXPECT_TRUE(E.InitialiserSurCle(I, &D2, 1));
  ASSERT_TRUE(E.MoveNext());
  EXPECT_EQ(E.Courant, 3u);
  EXPECT_FALSE(E.InitialiserSurCle(I, &D3, 1));
}

TEST(IndexXi, ParcoursInterrompuQuandLArticleCourantDisparait) {
  TTableEssaiXi T;
  for (int I = 0; I < 5; ++I) T.Creer(LigneEssaiXi(String(u"n").append(IntToStr(I)), I));
  TEnumerateurIndexXi E;
  E.Initialiser(T.IndexNom);
  ASSERT_TRUE(E.MoveNext());
  ASSERT_TRUE(E.MoveNext());
  ASSERT_TRUE(T.SupprimerArticle(E.Courant));
  EXPECT_FALSE(E.MoveNext());
  EXPECT_FALSE(E.MoveNext());

  // The current article moves further on: the walk follows it.
  E.Initialiser(T.IndexNom);
  ASSERT_TRUE(E.MoveNext());
  EXPECT_EQ(E.Courant, 1u);
  ASSERT_TRUE(T.Modifier(1, LigneEssaiXi(u"n35", 0)));
  ASSERT_TRUE(E.MoveNext());
  EXPECT_EQ(E.Courant, 5u);
  // Moved back: the walk ends.
  ASSERT_TRUE(T.Modifier(5, LigneEssaiXi(u"a", 4)));
  EXPECT_FALSE(E.MoveNext());
}

TEST(IndexXi, RendreContenuUnique) {
  TXi<TypeDocumentIndexXi> T;
  auto* I = T.CreerIndex({u"Fichier"}, true);
  T.Creer(Document(u"plan.doc"));
  TypeDocumentIndexXi D = Document(u"plan.doc");
  EXPECT_TRUE(I->RendreContenuUnique(&D));
  EXPECT_EQ(D.Fichier, u"plan_dupl.doc");
  T.Creer(D);
  D = Document(u"plan.doc");
  EXPECT_TRUE(I->RendreContenuUnique(&D));
  EXPECT_EQ(D.Fichier, u"plan_dupl_dupl.doc");
  T.Creer(Document(u"liste"));
  D = Document(u"liste");
  EXPECT_TRUE(I->RendreContenuUnique(&D));
  EXPECT_EQ(D.Fichier, u"liste_dupl");
  auto* J = T.CreerIndex({u"Dossier"}, false);
  EXPECT_FALSE(J->RendreContenuUnique(&D));
  // Four marked values taken: the fifth attempt finds a free one.
  String V = u"note";
  for (int K = 0; K < 5; ++K, V += u"_dupl") T.Creer(Document(V + u".txt"));
  D = Document(u"note.txt");
  EXPECT_TRUE(I->RendreContenuUnique(&D));
  EXPECT_EQ(D.Fichier, V + u".txt");
  // All five taken: the row keeps the value it came with.
  T.Creer(D);
  D = Document(u"note.txt");
  EXPECT_FALSE(I->RendreContenuUnique(&D));
  EXPECT_EQ(D.Fichier, u"note.txt");
}

TEST(IndexXi, RetirerMarqueDuplication) {
  struct TCas {
    String Avant;
    bool Retiree;
    String Apres;
  };
  const TCas LCas[] = {
      {u"plan_dupl.doc", true, u"plan.doc"},
      {u"plan_dupl_dupl.doc", true, u"plan_dupl.doc"},
      {u"liste_dupl", true, u"liste"},
      {u"_dupl", true, u""},
      {u"a.b_dupl.tar", true, u"a.b.tar"},
      {u"plan.doc", false, u"plan.doc"},
      {u"plan_dupl.doc.bak", false, u"plan_dupl.doc.bak"},  // the mark goes before the last "." only
      {u"plan.doc_dupl", false, u"plan.doc_dupl"},
      {u"dupl.doc", false, u"dupl.doc"},
      {u"", false, u""},
      {u".", false, u"."},
  };
  for (const TCas& C : LCas) {
    String V = C.Avant;
    EXPECT_EQ(RetirerMarqueDuplication(V), C.Retiree) << UTF8Encode(C.Avant);
    EXPECT_EQ(V, C.Apres) << UTF8Encode(C.Avant);
  }
  // What RendreContenuUnique marks, the mark's removal gives back.
  TXi<TypeDocumentIndexXi> T;
  auto* I = T.CreerIndex({u"Fichier"}, true);
  for (const String& N : {String(u"rapport.final.pdf"), String(u"sans_point")}) {
    T.Creer(Document(N));
    TypeDocumentIndexXi D = Document(N);
    ASSERT_TRUE(I->RendreContenuUnique(&D));
    String V = D.Fichier.EnChaine();
    EXPECT_TRUE(RetirerMarqueDuplication(V));
    EXPECT_EQ(V, N);
  }
}

TEST(IndexXi, RendreUniqueOuNonUnique) {
  TXi<TypeDocumentIndexXi> T;
  auto* I = T.CreerIndex({u"Dossier"}, false);
  T.Creer(Document(u"a", 1));
  T.Creer(Document(u"b", 1));
  T.Creer(Document(u"c", 2));
  EXPECT_EQ(I->Doublons(), (std::vector<std::vector<Cardinal>>{{1, 2}}));
  EXPECT_THROW(I->RendreUnique(), EExceptionDetectionDoublon);
  EXPECT_FALSE(I->Mode().EstPlainUnique());
  EXPECT_NE(T.Creer(Document(u"d", 2)), 0u);
  I->RendreUnique(&GererDoublons, &T);
  EXPECT_TRUE(I->Mode().EstPlainUnique());
  EXPECT_TRUE(I->Doublons().empty());
  EXPECT_EQ(T.Creer(Document(u"e", 1)), 0u);
  EXPECT_NO_THROW(I->VerifierTri());
  I->RendreNonUnique();
  EXPECT_NE(T.Creer(Document(u"e", 1)), 0u);
  EXPECT_THROW(I->RendreNonUnique(), Exception);
}

TEST(IndexXi, IndexConstruitSurUneTableRemplie) {
  TTableNueXi T;
  for (int I = 0; I < 50; ++I) T.Creer(LigneEssaiXi(String(u"n").append(IntToStr(I % 10)), I));
  auto* LNonUnique = T.CreerIndex({u"Nom", u"!Valeur"}, false);
  EXPECT_EQ(LNonUnique->Nombre(), 50);
  EXPECT_NO_THROW(LNonUnique->VerifierTri());
  EXPECT_EQ(LNonUnique->NumeroAPosition(1), 41u);
  EXPECT_EQ(LNonUnique->PositionDeNumero(41), 1);
  EXPECT_EQ(LNonUnique->NumeroAPosition(51), 0u);
  EXPECT_THROW(T.CreerIndex({u"Nom"}, true), EExceptionDetectionDoublon);
  EXPECT_EQ(T.Hooks().size(), 1u);
}

TEST(IndexXi, IndexUniquesEtTriParComparateur) {
  TTableEssaiXi T;
  EXPECT_EQ(IndexUniques(T), std::vector<TIndexComparaison_*>{T.IndexNom});
  for (int I = 0; I < 6; ++I) T.Creer(LigneEssaiXi(String(u"n").append(IntToStr(I)), I % 3, I % 2 == 0));
  auto ParValeur = [](const void* A, const void* B) -> Integer {
    return static_cast<const TypeLigneEssaiXi*>(A)->Valeur - static_cast<const TypeLigneEssaiXi*>(B)->Valeur;
  };
  auto Actifs = [](Cardinal, const void* L) -> Boolean { return static_cast<const TypeLigneEssaiXi*>(L)->Actif; };
  EXPECT_EQ(TrierNumerosParComparateur(T, {6, 5, 4, 3, 2, 1, 9, 1}, ParValeur, nullptr, true),
            (std::vector<Cardinal>{1, 4, 2, 5, 3, 6}));
  EXPECT_EQ(TrierNumerosParComparateur(T, {6, 5, 4, 3, 2, 1}, ParValeur, Actifs, false),
            (std::vector<Cardinal>{1, 5, 3}));
}

// Rows indexed with duplicates allowed wait in the pending set until a read
// of the index places them all at once; deletions, modifications and
// rollbacks of rows still pending leave the index as if they had been placed.
TEST(IndexXi, EnAttenteJusquALaLectureSuivante) {
  TTableNueXi T;
  TIndexComparaison<TypeLigneEssaiXi>* V = T.CreerIndex({u"Valeur"}, false);
  TIndexComparaison<TypeLigneEssaiXi>* Actifs = T.CreerIndex({u"Nom"}, false, u"Actif");
  for (Integer I = 0; I < 6; ++I) T.Creer(LigneEssaiXi(String(u"n").append(IntToStr(I)), 10 - I % 3, I % 2 == 0));
  EXPECT_EQ(V->NombreEnAttente(), 6);
  EXPECT_EQ(Actifs->NombreEnAttente(), 3);  // the inactive rows are not indexed at all
  // Deleting and modifying rows still pending.
  T.SupprimerArticle(2);
  ASSERT_TRUE(T.Modifier(4, LigneEssaiXi(u"n3", 1, true)));  // into the filter, new value
  ASSERT_TRUE(T.Modifier(5, LigneEssaiXi(u"n4", 11, false)));  // out of the filter
  EXPECT_EQ(V->NombreEnAttente(), 5);
  // Values: 1 -> 10, 3 -> 8, 4 -> 1, 5 -> 11, 6 -> 8; equal values by number.
  EXPECT_EQ(V->Numeros(), (std::vector<Cardinal>{4, 3, 6, 1, 5}));
  EXPECT_EQ(V->NombreEnAttente(), 0);
  EXPECT_EQ(Actifs->GetNumeros(LigneEssaiXi(u"n3")), (std::vector<Cardinal>{4}));
  EXPECT_EQ(Actifs->Numeros(), (std::vector<Cardinal>{1, 3, 4}));
  V->VerifierTri();

  // Pending rows created inside a level, placed by a read, then rolled back.
  T.DebuterTransaction();
  T.Creer(LigneEssaiXi(u"a", 8));   // takes the hole 2
  T.Creer(LigneEssaiXi(u"b", 0));   // 7
  EXPECT_EQ(V->NombreEnAttente(), 2);
  EXPECT_EQ(V->GetNumeros(LigneEssaiXi(u"", 8)), (std::vector<Cardinal>{2, 3, 6}));
  T.Creer(LigneEssaiXi(u"c", 8));   // 8, still pending when the level is rolled back
  T.AnnulerTransaction();
  EXPECT_EQ(V->NombreEnAttente(), 0);
  EXPECT_EQ(V->Numeros(), (std::vector<Cardinal>{4, 3, 6, 1, 5}));

  // Pending rows committed with their level, placed afterwards.
  T.DebuterTransaction();
  T.Creer(LigneEssaiXi(u"d", 8));
  T.ValiderTransaction();
  EXPECT_EQ(V->NombreEnAttente(), 1);
  EXPECT_EQ(V->GetNumeros(LigneEssaiXi(u"", 8)), (std::vector<Cardinal>{2, 3, 6}));
  V->VerifierTri();
}

// A unique row is tested against every row, pending ones included, and the
// walk of an index sees the rows that were pending when it started.
TEST(IndexXi, UniqueEtParcoursAvecNumerosEnAttente) {
  TTableNueXi T;
  TIndexComparaison<TypeLigneEssaiXi>* V = T.CreerIndex({u"Valeur"}, false);
  for (Integer I = 0; I < 4; ++I) T.Creer(LigneEssaiXi(u"x", 4 - I));
  TIndexComparaison<TypeLigneEssaiXi>* U = T.CreerIndex({u"Valeur"}, true);  // built over a filled table
  EXPECT_EQ(T.Creer(LigneEssaiXi(u"y", 3)), 0u);
  EXPECT_EQ(T.HookRefus(), U);
  EXPECT_EQ(V->NombreEnAttente(), 4);  // the refused row did not join the other index
  EXPECT_EQ(T.Creer(LigneEssaiXi(u"y", 9)), 5u);
  EXPECT_EQ(V->NombreEnAttente(), 5);
  TEnumerateurIndexXi E;
  E.Initialiser(V);
  std::vector<Cardinal> L;
  while (E.MoveNext()) L.push_back(E.Courant);
  EXPECT_EQ(L, (std::vector<Cardinal>{4, 3, 2, 1, 5}));
}

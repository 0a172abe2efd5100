// Client-server tables: Idents and their index, the guarded operations and
// their refusals with the system's messages, typed reads.
#include <gtest/gtest.h>

#include "TablesEssaiCS.h"
#include "foundation/base/OptionsLibrairies.h"
#include "foundation/security/ChaineChiffree.h"
#include "foundation/serialisation/InfosChamps.h"

using namespace cy;

namespace test_XiClientServeurTest {

// The three tables of a small base, references declared.
struct TBaseEssai {
  TTableMatieresEssaiCS Matieres;
  TTableSallesEssaiCS Salles;
  TTableCoursEssaiCS Cours;
  TBaseEssai() {
    TTablesXi L;
    L.Ajouter(&Matieres);
    L.Ajouter(&Salles);
    L.Ajouter(&Cours);
    L.DeclarerReferencements();
  }
  Cardinal Matiere(const String& ANom) {
    TypeMatiereEssaiCS M;
    M.Nom = ANom;
    return Matieres.Creer(M);
  }
  Cardinal Salle(const String& ANom) {
    TypeSalleEssaiCS S;
    S.Nom = ANom;
    return Salles.Creer(S);
  }
  TypeCoursEssaiCS Ligne(const String& ALibelle, Cardinal AMatiere, Cardinal ASalle = 0, Cardinal AParent = 0) {
    TypeCoursEssaiCS C;
    C.Libelle = ALibelle;
    C.Matiere = AMatiere;
    C.Salle = ASalle;
    C.Parent = AParent;
    return C;
  }
};

// Switches the library option debug for one test.
struct TOptionDebug {
  explicit TOptionDebug(bool AValeur) : FAvant(OptionsLibrairies().debug) { OptionsLibrairies().debug = AValeur; }
  ~TOptionDebug() { OptionsLibrairies().debug = FAvant; }
  bool FAvant;
};

}  // namespace test_XiClientServeurTest

using namespace test_XiClientServeurTest;

TEST(XiClientServeur, IdentsDonnesEtRenduSurRefus) {
  TBaseEssai B;
  TypeMatiereEssaiCS M;
  M.Nom = u"Maths";
  const Cardinal N1 = B.Matieres.Creer(M);
  EXPECT_EQ(M.Ident, 1u);  // the caller's row receives the Ident
  M.Nom = u"Physique";
  const Cardinal N2 = B.Matieres.Creer(M);
  EXPECT_EQ(M.Ident, 2u);
  EXPECT_EQ(B.Matieres.NumeroEnIdent(N1), 1u);
  EXPECT_EQ(B.Matieres.NumeroEnIdent(N2), 2u);
  EXPECT_EQ(B.Matieres.IdentEnNumero(2), N2);

  M.Nom = u"Maths";  // refused by the unique index on the name
  try {
    B.Matieres.Creer(M);
    FAIL() << "création acceptée";
  } catch (const EExceptionCreationImpossible& E) {
    EXPECT_EQ(E.Message(), u"Erreur : création de l'article impossible");
  }
  EXPECT_EQ(B.Matieres.CompteurIdent(), 2u);
  EXPECT_EQ(B.Matieres.DernierResultat(), cXiCreationRefusee);
  EXPECT_EQ(B.Matieres.HookRefus(), B.Matieres.IndexNom);
  EXPECT_EQ(B.Matieres.GetNombreArticles(), 2u);
  M.Nom = u"Chimie";
  B.Matieres.Creer(M);
  EXPECT_EQ(M.Ident, 3u);
}

TEST(XiClientServeur, MessageDeCreationImpossibleAvecDebug) {
  TOptionDebug D(true);
  TBaseEssai B;
  B.Matiere(u"Maths");
  TypeMatiereEssaiCS M;
  M.Nom = u"Maths";
  try {
    B.Matieres.Creer(M);
    FAIL();
  } catch (const EExceptionCreationImpossible& E) {
    EXPECT_EQ(E.Message(), u"Erreur : création de l'article impossible\n\rTTableMatieresEssaiCS");
  }
}

TEST(XiClientServeur, IndexIdentEtConversions) {
  TBaseEssai B;
  ASSERT_NE(B.Matieres.IndexIdent(), nullptr);
  EXPECT_TRUE(B.Matieres.IndexIdent()->Mode().EstPlainUnique());
  const Cardinal N1 = B.Matiere(u"A");
  const Cardinal N2 = B.Matiere(u"B");
  EXPECT_EQ(B.Matieres.IdentsEnNumeros({2, 9, 1, 0}), (std::vector<Cardinal>{N2, 0, N1, 0}));
  EXPECT_EQ(B.Matieres.NumerosEnIdents({N2, 0, N1, 999}), (std::vector<Cardinal>{2, 0, 1, 0}));
  EXPECT_EQ(B.Matieres.IdentEnNumeroExistant(0), 0u);
  EXPECT_EQ(B.Matieres.IdentEnNumeroExistant(1), N1);
  EXPECT_THROW(B.Matieres.IdentEnNumeroExistant(7), EExceptionArticleInexistant);
  EXPECT_EQ(B.Matieres.NumeroEnIdentExistant(0), 0u);
  EXPECT_THROW(B.Matieres.NumeroEnIdentExistant(N2 + 5), EExceptionArticleInexistant);
  // The Ident field is found whatever the case of its name.
  ASSERT_NE(B.Matieres.GetInfosChamps()->GetInfoChamp(u"ident"), nullptr);
  EXPECT_EQ(B.Matieres.GetInfosChamps()->GetInfoChamp(u"IDENT"), B.Matieres.GetInfosChamps()->GetInfoChamp(u"ident"));
}

TEST(XiClientServeur, IdentsLocaux) {
  EXPECT_FALSE(EstIdentLocal(4294767295u));
  EXPECT_TRUE(EstIdentLocal(4294767296u));
  EXPECT_TRUE(EstIdentNonLocal(4294767295u));
  TBaseEssai B;
  EXPECT_EQ(B.Matieres.PremierIdentLocalLibre(), 4294967295u);
  B.Matieres.SetCompteurIdent(4294967294u);
  B.Matiere(u"Locale");  // takes 4294967295
  EXPECT_EQ(B.Matieres.PremierIdentLocalLibre(), 4294967294u);
  EXPECT_EQ(B.Matieres.IdentLocalLibreDepuis(10), 10u);
}

TEST(XiClientServeur, TableSansChampIdent) {
  TTableSansIdentEssaiCS T;  // its Ident is a signed field: no Ident
  EXPECT_FALSE(T.AvecIdent());
  EXPECT_EQ(T.IndexParIdent(), nullptr);
  EXPECT_EQ(T.GenreIndexIdent(), 0);
  TypeSansIdentEssaiCS L;
  L.Ident = 77;
  const Cardinal N = T.Creer(L);
  EXPECT_EQ(L.Ident, 77);  // no Ident written
  EXPECT_EQ(T.NumeroEnIdent(N), 0u);
  EXPECT_EQ(T.IdentEnNumero(77), 0u);
  EXPECT_EQ(T.CompteurIdent(), 0u);
}

TEST(XiClientServeur, IndexIdentNonUnique) {
  TXiClientServeur<TypeMatiereEssaiCS> T(2);
  ASSERT_NE(T.IndexParIdent(), nullptr);
  EXPECT_FALSE(T.IndexParIdent()->Mode().EstPlainUnique());
  TXiClientServeur<TypeMatiereEssaiCS> T0(0);
  EXPECT_EQ(T0.IndexParIdent(), nullptr);
}

TEST(XiClientServeur, ModificationGardee) {
  TBaseEssai B;
  const Cardinal LMaths = B.Matiere(u"Maths");
  const Cardinal LPhysique = B.Matiere(u"Physique");
  TypeCoursEssaiCS C = B.Ligne(u"Cours 1", LMaths);
  const Cardinal N = B.Cours.Creer(C);

  // A reference changed to a valid value, through Modifier.
  C.Matiere = LPhysique;
  B.Cours.Modifier(N, C);
  EXPECT_EQ(B.Cours.GetValeur(N).Matiere, LPhysique);

  // A changed Ident.
  TypeCoursEssaiCS X = C;
  X.Ident = 99;
  try {
    B.Cours.Modifier(N, X);
    FAIL();
  } catch (const EExceptionModificationIdent& E) {
    EXPECT_EQ(E.Message(), u"Tentative de modification d'un champ protégé (ident)");
  }
  // An invalid reference.
  X = C;
  X.Matiere = 4242;
  try {
    B.Cours.Modifier(N, X);
    FAIL();
  } catch (const EExceptionReferencementInvalide& E) {
    EXPECT_EQ(E.Message(), u"Erreur de référencement");
    ASSERT_EQ(E.Referencements().size(), 1u);
    EXPECT_EQ(E.Referencements()[0], B.Cours.Referencements()[0]);
  }
  // A number that designates no article.
  EXPECT_THROW(B.Cours.Modifier(N + 100, C), EExceptionArticleInexistant);
  // Refused by an index: the unique name of the subjects.
  TypeMatiereEssaiCS M = B.Matieres.GetValeur(LPhysique);
  M.Nom = u"Maths";
  try {
    B.Matieres.Modifier(LPhysique, M);
    FAIL();
  } catch (const EExceptionModificationImpossible& E) {
    EXPECT_EQ(E.Message(), u"Erreur : modification de l'article impossible");
  }
  EXPECT_EQ(B.Matieres.GetValeur(LPhysique).Nom, u"Physique");
  EXPECT_EQ(B.Cours.GetValeur(N).Matiere, LPhysique);
}

// A plain modification never changes a reference field nor the Ident;
// the controlled one with flag 1 changes references to valid values.
TEST(XiClientServeur, ModificationSimpleNeChangeNiReferenceNiIdent) {
  TBaseEssai B;
  const Cardinal LMaths = B.Matiere(u"Maths");
  const Cardinal LPhysique = B.Matiere(u"Physique");
  TypeCoursEssaiCS C = B.Ligne(u"Cours", LMaths);
  const Cardinal N = B.Cours.Creer(C);
  const Integer LResultatAvant = B.Cours.DernierResultat();

  C.Matiere = LPhysique;
  EXPECT_FALSE(B.Cours.ModifierArticle(N, &C));
  EXPECT_EQ(B.Cours.GetValeur(N).Matiere, LMaths);
  EXPECT_EQ(B.Cours.DernierResultat(), LResultatAvant);
  EXPECT_TRUE(B.Cours.ModifierArticleControle(N, &C, 1));
  EXPECT_EQ(B.Cours.GetValeur(N).Matiere, LPhysique);

  C.Matiere = 4242;
  EXPECT_FALSE(B.Cours.ModifierArticleControle(N, &C, 1));
  C.Matiere = LPhysique;
  C.Libelle = u"Renommé";
  EXPECT_TRUE(B.Cours.ModifierArticle(N, &C));  // other fields change freely

  TypeCoursEssaiCS X = C;
  X.Ident = 50;
  EXPECT_FALSE(B.Cours.ModifierArticle(N, &X));
  EXPECT_TRUE(B.Cours.ModifierArticleControle(N, &X, 2));
  EXPECT_EQ(B.Cours.IdentEnNumero(50), N);

  EXPECT_FALSE(B.Cours.ModifierArticle(N + 100, &C));
  EXPECT_EQ(B.Cours.DernierResultat(), cXiModificationInexistant);
}

TEST(XiClientServeur, SuppressionDUnNumeroInexistant) {
  TBaseEssai B;
  B.Salle(u"S1");
  EXPECT_NO_THROW(B.Salles.Supprimer({999}));
  EXPECT_EQ(B.Salles.DernierResultat(), cXiSuppressionInexistant);
  EXPECT_EQ(B.Salles.GetNombreArticles(), 1u);
}

TEST(XiClientServeur, LecturesTypees) {
  TBaseEssai B;
  const Cardinal N = B.Matiere(u"Maths");
  TypeMatiereEssaiCS M;
  EXPECT_TRUE(B.Matieres.TrouverArticle(N, M));
  EXPECT_EQ(M.Nom, u"Maths");
  B.Matieres.Supprimer({N});
  EXPECT_THROW(B.Matieres.GetValeur(N), EExceptionArticleInexistant);
  M.Nom = u"reste";
  EXPECT_FALSE(B.Matieres.Lire(N, M));
  EXPECT_EQ(M.Nom, u"");
  EXPECT_EQ(M.Ident, 0u);
}

// A rolled-back transaction gives back the Idents it handed out.
TEST(XiClientServeur, TransactionRendLeCompteur) {
  TBaseEssai B;
  B.Matiere(u"A");
  B.Matieres.DebuterTransaction();
  B.Matiere(u"B");
  B.Matiere(u"C");
  EXPECT_EQ(B.Matieres.CompteurIdent(), 3u);
  B.Matieres.AnnulerTransaction();
  EXPECT_EQ(B.Matieres.CompteurIdent(), 1u);
  EXPECT_EQ(B.Matieres.IdentEnNumero(2), 0u);
  B.Matieres.DebuterTransaction();
  B.Matiere(u"B");
  B.Matieres.ValiderTransaction();
  EXPECT_EQ(B.Matieres.CompteurIdent(), 2u);
}

TEST(XiClientServeur, ChainesChiffreesParLeFournisseurDeLaTable) {
  TBaseEssai B;
  try {
    B.Matieres.ChiffrerChaine(u"Dupont");
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Chiffreur non assigné");
  }
  const TBytes LCle(32, 7), LIV(16, 3);
  B.Matieres.SetFournisseurChiffreurs(
      IPtr<IFournisseurChiffreurs>(Construire<TFournisseurChiffreurNormale>(CreerChiffreurAES(LCle, LIV))));
  const TypeChaineChiffree C = B.Matieres.ChiffrerChaine(u"Éloïse Dupont");
  EXPECT_FALSE(C.IsEmpty());
  EXPECT_EQ(B.Matieres.DechiffrerChaine(C), u"Éloïse Dupont");
  EXPECT_TRUE(B.Matieres.ChiffrerChaine(u"").IsEmpty());
  // This provider has no sensitive cipher.
  EXPECT_THROW(B.Matieres.ChiffrerChaineSensible(u"x"), Exception);
}

namespace test_XiClientServeurTest {

// The number IdentEnNumero must give, found by reading every article: the
// smallest number holding the Ident (the first one in the index's order when
// duplicates are allowed), 0 when none.
Cardinal IdentEnNumeroParParcours(const TXiClientServeur_& ATable, Cardinal AIdent) {
  Cardinal R = 0;
  ATable.EnumererNumeros([&](Cardinal N) {
    if (R == 0 && ATable.GetIdentContenu(ATable.GetPtrContenuNumero(N)) == AIdent) R = N;
  });
  return R;
}

Cardinal CreerAvecIdent(TXiClientServeur<TypeMatiereEssaiCS>& ATable, Cardinal AIdent) {
  TypeMatiereEssaiCS M;
  M.Ident = AIdent;
  return ATable.CreerArticle(&M);
}

void ChangerIdent(TXiClientServeur<TypeMatiereEssaiCS>& ATable, Cardinal ANumero, Cardinal AIdent) {
  TypeMatiereEssaiCS M;
  ASSERT_TRUE(ATable.Lire(ANumero, M));
  M.Ident = AIdent;
  ASSERT_TRUE(ATable.ModifierArticleControle(ANumero, &M, 2));
}

}  // namespace test_XiClientServeurTest

// Ident to number through the Ident index, unique and not, after each kind of
// change: every probed Ident against a reading of all articles, and the
// expected numbers of each step written out.
TEST(XiClientServeur, IdentEnNumeroSuitLesChangements) {
  const std::vector<Cardinal> LSondes{0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 4294967295u};
  for (const Integer LGenre : {1, 2}) {
    SCOPED_TRACE(LGenre);
    TXiClientServeur<TypeMatiereEssaiCS> T(LGenre);
    ASSERT_NE(T.IndexParIdent(), nullptr);
    auto Verifier = [&](const char* AEtape, const std::vector<std::pair<Cardinal, Cardinal>>& AAttendus) {
      SCOPED_TRACE(AEtape);
      for (Cardinal I : LSondes) EXPECT_EQ(T.IdentEnNumero(I), IdentEnNumeroParParcours(T, I)) << "Ident " << I;
      for (const auto& [I, N] : AAttendus) EXPECT_EQ(T.IdentEnNumero(I), N) << "Ident " << I;
    };
    Verifier("table vide", {{0, 0}, {1, 0}});
    const Cardinal N5 = CreerAvecIdent(T, 5), N3 = CreerAvecIdent(T, 3), N9 = CreerAvecIdent(T, 9),
                   N1 = CreerAvecIdent(T, 1), NMax = CreerAvecIdent(T, 4294967295u);
    Verifier("créés hors de l'ordre", {{5, N5}, {3, N3}, {9, N9}, {1, N1}, {4294967295u, NMax}, {0, 0}, {4, 0}, {10, 0}});
    T.SupprimerArticle(N3);
    Verifier("après suppression", {{3, 0}, {5, N5}, {1, N1}});
    T.DebuterTransaction();
    const Cardinal N7 = CreerAvecIdent(T, 7);
    ChangerIdent(T, N9, 4);
    T.SupprimerArticle(N5);
    Verifier("dans la transaction", {{7, N7}, {4, N9}, {9, 0}, {5, 0}});
    T.AnnulerTransaction();
    Verifier("après annulation", {{7, 0}, {4, 0}, {9, N9}, {5, N5}, {3, 0}});
    ChangerIdent(T, N9, 2);
    ChangerIdent(T, N1, 10);
    Verifier("Idents changés", {{2, N9}, {9, 0}, {10, N1}, {1, 0}});
    T.DebuterTransaction();
    ChangerIdent(T, N9, 6);
    T.ValiderTransaction();
    Verifier("après validation", {{6, N9}, {2, 0}});
    if (LGenre == 2) {
      // Duplicates: the smallest number holding the Ident, whatever the order
      // in which the rows came to hold it.
      const Cardinal N5Bis = CreerAvecIdent(T, 5);
      ChangerIdent(T, N1, 5);
      // The new row takes the number freed by the deletion: below N1.
      ASSERT_LT(N5Bis, N1);
      Verifier("Idents en double", {{5, std::min(N5, N5Bis)}, {10, 0}});
      T.SupprimerArticle(std::min(N5, N5Bis));
      Verifier("double supprimé", {{5, std::min(std::max(N5, N5Bis), N1)}});
    }
    T.Vider();
    Verifier("table vidée", {{5, 0}, {6, 0}});
    const Cardinal LRecree = CreerAvecIdent(T, 6);
    Verifier("recréée", {{6, LRecree}});
  }
}

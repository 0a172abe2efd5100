// References between client-server tables: validity at creation, refusal or
// grouped deletion of referenced articles with the system's messages, the
// queries of who references what, and the search index a reference shares.
#include <gtest/gtest.h>

#include <algorithm>

#include "TablesEssaiCS.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/OptionsLibrairies.h"
#include "foundation/serialisation/InfosChamps.h"

using namespace cy;

namespace test_ReferencementTest {

struct TBaseRef {
  TTableMatieresEssaiCS Matieres;
  TTableSallesEssaiCS Salles;
  TTableCoursEssaiCS Cours;
  TBaseRef() {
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
  // The new number; the course's Ident in AIdent when asked.
  Cardinal Cours1(const String& ALibelle, Cardinal AMatiere, Cardinal ASalle = 0, Cardinal AParent = 0,
                  Cardinal* AIdent = nullptr) {
    TypeCoursEssaiCS C;
    C.Libelle = ALibelle;
    C.Matiere = AMatiere;
    C.Salle = ASalle;
    C.Parent = AParent;
    const Cardinal N = Cours.Creer(C);
    if (AIdent) *AIdent = C.Ident;
    return N;
  }
  TReferencement* Ref(Integer I) const { return Cours.Referencements()[static_cast<std::size_t>(I)]; }
};

struct TOptionDebugRef {
  explicit TOptionDebugRef(bool AValeur) : FAvant(OptionsLibrairies().debug) { OptionsLibrairies().debug = AValeur; }
  ~TOptionDebugRef() { OptionsLibrairies().debug = FAvant; }
  bool FAvant;
};

std::vector<THookXi*> IndexDe(const TCustomXi& T) { return T.Hooks(); }

}  // namespace test_ReferencementTest

using namespace test_ReferencementTest;

TEST(Referencement, DeclarationDepuisLaListe) {
  TBaseRef B;
  ASSERT_EQ(B.Cours.Referencements().size(), 3u);
  EXPECT_EQ(B.Ref(0)->ToString(), u"TTableCoursEssaiCS : Matiere -> TTableMatieresEssaiCS");
  EXPECT_EQ(B.Ref(1)->ToString(), u"TTableCoursEssaiCS : (null_ok) Salle -> TTableSallesEssaiCS");
  EXPECT_EQ(B.Ref(2)->ToString(), u"TTableCoursEssaiCS : (par_ident, null_ok) Parent -> TTableCoursEssaiCS");
  EXPECT_EQ(B.Ref(2)->ToStringAvecNumeros({4, 7}),
            u"TTableCoursEssaiCS : (par_ident, null_ok) Parent -> TTableCoursEssaiCS[4, 7]");
  EXPECT_EQ(B.Matieres.ReferencementsEntrants(), std::vector<TReferencement*>{B.Ref(0)});
  EXPECT_EQ(B.Salles.ReferencementsEntrants(), std::vector<TReferencement*>{B.Ref(1)});
  EXPECT_EQ(B.Cours.ReferencementsEntrants(), std::vector<TReferencement*>{B.Ref(2)});
  EXPECT_TRUE(B.Ref(2)->EstAutoReference());
  EXPECT_FALSE(B.Ref(0)->EstAutoReference());
  EXPECT_EQ(B.Cours.TrouverTableReferencee(&TTableSallesEssaiCS::ClassInfo()), &B.Salles);
  EXPECT_EQ(B.Cours.ChampsAutoReference(),
            std::vector<const TInfoChamp*>{B.Cours.GetInfosChamps()->GetInfoChamp(u"Parent")});
  EXPECT_EQ(B.Cours.TablesReferencantes(), std::vector<TXiClientServeur_*>{&B.Cours});
}

// The subject's reference uses the list's index that starts with its field:
// the course table holds its Ident index, its two declared indexes and one
// search index for each of the two other references, no more.
TEST(Referencement, IndexDeRecherchePartage) {
  TBaseRef B;
  auto* LMatiere = static_cast<TImplReferencement*>(B.Ref(0));
  auto* LSalle = static_cast<TImplReferencement*>(B.Ref(1));
  auto* LParent = static_cast<TImplReferencement*>(B.Ref(2));
  EXPECT_EQ(LMatiere->IndexRecherche(), B.Cours.IndexMatiere);
  // The filtered index on the room leaves inactive rows out: not shared.
  EXPECT_NE(LSalle->IndexRecherche(), B.Cours.IndexSalleActifs);
  EXPECT_NE(LParent->IndexRecherche(), B.Cours.IndexIdent());
  EXPECT_EQ(IndexDe(B.Cours).size(), 5u);
  // Asked again, the index built for the room serves.
  EXPECT_EQ(B.Cours.GetIndexSurChamps({u"Salle"}), LSalle->IndexRecherche());
  EXPECT_EQ(IndexDe(B.Cours).size(), 5u);
}

TEST(Referencement, ValiditeALaCreation) {
  TBaseRef B;
  const Cardinal M = B.Matiere(u"Maths");
  const Cardinal S = B.Salle(u"S1");
  struct TCas {
    const char* Nom;
    Cardinal Matiere, Salle, Parent;
    std::vector<Integer> Invalides;  // positions of the declared references
  };
  const std::vector<TCas> LCas = {
      {"tout valide", M, S, 0, {}},
      {"matiere obligatoire a zero", 0, S, 0, {0}},
      {"matiere inexistante", M + 50, 0, 0, {0}},
      {"salle inexistante", M, S + 50, 0, {1}},
      {"parent par ident inexistant", M, 0, 777, {2}},
      {"trois invalides", 0, S + 9, 778, {0, 1, 2}},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    const Cardinal LAvant = B.Cours.GetNombreArticles();
    const Cardinal LCompteur = B.Cours.CompteurIdent();
    if (C.Invalides.empty()) {
      EXPECT_NE(B.Cours1(u"x", C.Matiere, C.Salle, C.Parent), 0u);
      continue;
    }
    try {
      B.Cours1(u"x", C.Matiere, C.Salle, C.Parent);
      FAIL() << "création acceptée";
    } catch (const EExceptionReferencementInvalide& E) {
      EXPECT_EQ(E.Message(), u"Erreur de référencement");
      std::vector<TReferencement*> LAttendues;
      for (Integer I : C.Invalides) LAttendues.push_back(B.Ref(I));
      EXPECT_EQ(E.Referencements(), LAttendues);
    }
    EXPECT_EQ(B.Cours.GetNombreArticles(), LAvant);
    EXPECT_EQ(B.Cours.CompteurIdent(), LCompteur);
  }
}

TEST(Referencement, ParIdentSurSoiMeme) {
  TBaseRef B;
  const Cardinal M = B.Matiere(u"Maths");
  B.Cours.SetCompteurIdent(100);  // Idents and numbers differ
  Cardinal LIdentPere = 0;
  const Cardinal LPere = B.Cours1(u"père", M, 0, 0, &LIdentPere);
  EXPECT_EQ(LIdentPere, 101u);
  const Cardinal LFils = B.Cours1(u"fils", M, 0, LIdentPere);
  EXPECT_NE(LFils, 0u);
  EXPECT_THROW(B.Cours1(u"orphelin", M, 0, LPere), EExceptionReferencementInvalide);  // a number is no Ident
  EXPECT_EQ(B.Ref(2)->NumeroReference(&B.Cours.Ligne(LFils)), LPere);
  TXiClientServeur_* T = nullptr;
  Cardinal N = 0;
  ASSERT_TRUE(B.Cours.GetReference(u"parent", &B.Cours.Ligne(LFils), T, N));
  EXPECT_EQ(T, &B.Cours);
  EXPECT_EQ(N, LPere);
  EXPECT_FALSE(B.Cours.GetReference(u"Libelle", &B.Cours.Ligne(LFils), T, N));
  EXPECT_EQ(B.Cours.NumerosArticlesReferencant(LPere, &B.Cours), std::vector<Cardinal>{LFils});
}

TEST(Referencement, SuppressionRefuseeDUnArticleReference) {
  TBaseRef B;
  const Cardinal M = B.Matiere(u"Maths");
  const Cardinal C1 = B.Cours1(u"c1", M);
  const Cardinal C2 = B.Cours1(u"c2", M);
  try {
    B.Matieres.Supprimer({M});
    FAIL() << "suppression acceptée";
  } catch (const EExceptionReferencementArticleSurSuppression& E) {
    EXPECT_EQ(E.Message(), u"Tentative de suppression d'un article référencé");
    EXPECT_EQ(E.Table(), &B.Matieres);
    EXPECT_EQ(E.NumeroArticle(), M);
    EXPECT_TRUE(E.Referencements().empty());  // filled with debug only
  }
  EXPECT_TRUE(B.Matieres.ExisteArticle(M));
  EXPECT_TRUE(B.Matieres.EstArticleReference(M));
  EXPECT_TRUE(B.Matieres.EstArticleReferenceParTable(M, &B.Cours));
  EXPECT_FALSE(B.Matieres.EstArticleReferenceParTable(M, &B.Salles));
  EXPECT_EQ(B.Matieres.NombreArticlesReferencant(M), 2);
  EXPECT_EQ(B.Matieres.NumerosArticlesReferencant(M, &B.Cours), (std::vector<Cardinal>{C1, C2}));
  // Several numbers at once: refused too, nothing deleted.
  const Cardinal M2 = B.Matiere(u"Libre");
  EXPECT_THROW(B.Matieres.Supprimer({M2, M}), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(B.Matieres.ExisteArticle(M2));
  // Once the courses are gone, the subject can go.
  B.Cours.Supprimer({C1, C2});
  B.Matieres.Supprimer({M});
  EXPECT_FALSE(B.Matieres.ExisteArticle(M));
}

TEST(Referencement, MessageDeSuppressionAvecDebug) {
  TOptionDebugRef D(true);
  TBaseRef B;
  const Cardinal M = B.Matiere(u"Maths");
  const Cardinal C1 = B.Cours1(u"c1", M);
  const Cardinal C2 = B.Cours1(u"c2", M);
  try {
    B.Matieres.Supprimer({M});
    FAIL();
  } catch (const EExceptionReferencementArticleSurSuppression& E) {
    EXPECT_EQ(E.Message(), u"Tentative de suppression d'un article référencé : TTableCoursEssaiCS : Matiere -> "
                           u"TTableMatieresEssaiCS[" +
                               UIntToStr(C1) + u", " + UIntToStr(C2) + u"]");
    EXPECT_EQ(E.Referencements(), std::vector<TReferencement*>{B.Ref(0)});
  }
  TypeCoursEssaiCS X;
  X.Libelle = u"x";
  try {
    B.Cours.Creer(X);
    FAIL();
  } catch (const EExceptionReferencementInvalide& E) {
    EXPECT_EQ(E.Message(), u"Erreur de référencement : TTableCoursEssaiCS : Matiere -> TTableMatieresEssaiCS");
  }
}

// Articles of one table that reference each other go together; alone, the
// parent is refused; an article that references itself goes alone.
TEST(Referencement, SuppressionGroupeeAvecAutoReference) {
  TBaseRef B;
  const Cardinal M = B.Matiere(u"Maths");
  Cardinal IP = 0, IF = 0;
  const Cardinal P = B.Cours1(u"père", M, 0, 0, &IP);
  const Cardinal F = B.Cours1(u"fils", M, 0, IP, &IF);
  const Cardinal PF = B.Cours1(u"petit-fils", M, 0, IF);
  EXPECT_THROW(B.Cours.Supprimer({P}), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(B.Cours.Supprimer({P, F}), EExceptionReferencementArticleSurSuppression);  // PF still references F
  EXPECT_EQ(B.Cours.GetNombreArticles(), 3u);
  B.Cours.Supprimer({PF, P, F});
  EXPECT_EQ(B.Cours.GetNombreArticles(), 0u);

  // A course that is its own parent.
  TypeCoursEssaiCS C;
  C.Libelle = u"seul";
  C.Matiere = M;
  const Cardinal S = B.Cours.Creer(C);
  C.Parent = C.Ident;
  B.Cours.Modifier(S, C);
  EXPECT_FALSE(B.Cours.EstArticleReference(S));
  EXPECT_EQ(B.Cours.NombreArticlesReferencant(S), 0);
  B.Cours.Supprimer({S});
  EXPECT_FALSE(B.Cours.ExisteArticle(S));
}

TEST(Referencement, ArticlesReferencesEtComptageParChamp) {
  TBaseRef B;
  const Cardinal M = B.Matiere(u"Maths");
  const Cardinal S = B.Salle(u"S1");
  const Cardinal C = B.Cours1(u"c", M, S);
  using TAR = TXiClientServeur_::TArticleReference;
  EXPECT_EQ(B.Cours.ArticlesReferences(C), (std::vector<TAR>{{&B.Matieres, M}, {&B.Salles, S}}));
  EXPECT_TRUE(B.Cours.ArticlesReferences(C + 40).empty());
  // A deleted room frees the course's optional field only through a modification.
  EXPECT_THROW(B.Salles.Supprimer({S}), EExceptionReferencementArticleSurSuppression);
}

// Two fields of one row that reference the same article count twice.
TEST(Referencement, DeuxChampsVersLeMemeArticle) {
  TTableMatieresEssaiCS Matieres;
  TXiClientServeur<TypeCoursEssaiCS> Cours;
  Cours.DeclarerReferencement(u"Matiere", &Matieres, false);
  Cours.DeclarerReferencement(u"Salle", &Matieres, true);
  TypeMatiereEssaiCS M;
  M.Nom = u"m";
  const Cardinal NM = Matieres.Creer(M);
  TypeCoursEssaiCS C;
  C.Matiere = NM;
  C.Salle = NM;
  Cours.Creer(C);
  EXPECT_EQ(Matieres.NombreArticlesReferencant(NM), 2);
}

TEST(Referencement, MasqueDeRecherche) {
  TBaseRef B;
  const Cardinal M = B.Matiere(u"Maths");
  TypeCoursEssaiCS C;
  C.Matiere = M;
  EXPECT_TRUE(B.Cours.VerifierValeursChamps(&C, 0));
  C.Matiere = 0;  // 0 in a search mask is accepted with the default options
  EXPECT_TRUE(B.Cours.VerifierValeursChamps(&C, 0));
  C.Matiere = M + 30;
  EXPECT_FALSE(B.Cours.VerifierValeursChamps(&C, 0));
  EXPECT_TRUE(B.Cours.VerifierValeursChamps(&C, 2));  // the field is beyond the first two
  EXPECT_FALSE(B.Cours.VerifierValeursChamps(&C, 3));
  const bool LAvant = OptionsLibrairies().xi.autoriseZeroDansMasqueRecherche;
  OptionsLibrairies().xi.autoriseZeroDansMasqueRecherche = false;
  C.Matiere = 0;
  EXPECT_FALSE(B.Cours.VerifierValeursChamps(&C, 0));
  OptionsLibrairies().xi.autoriseZeroDansMasqueRecherche = LAvant;
}

TEST(Referencement, ValeursInterdites) {
  TBaseRef B;
  const Cardinal M = B.Matiere(u"Maths");
  auto* R = static_cast<TReferencementSimple*>(B.Ref(0));
  R->ValsInterdites().push_back(M);
  EXPECT_THROW(B.Cours1(u"c", M), EExceptionReferencementInvalide);
  TypeCoursEssaiCS C;
  C.Matiere = M;
  EXPECT_TRUE(R->EstValide(&C, false));
  B.Cours.ViderValeursInterdites();
  EXPECT_NE(B.Cours1(u"c", M), 0u);
}

TEST(Referencement, ErreursDeDeclaration) {
  TTableMatieresEssaiCS Matieres;
  TTableRefAbsenteEssaiCS RefAbsente;
  TTableRefMalDeclareeEssaiCS RefMal;
  TTablesXi L;
  L.Ajouter(&Matieres);
  try {
    RefAbsente.DeclarerReferencements(L);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Table de destination absente : TTableSallesEssaiCS");
  }
  try {
    RefMal.DeclarerReferencements(L);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Reference champ invalide : Libelle");
  }
  EXPECT_TRUE(Matieres.ReferencementsEntrants().empty());
}

// Tables of a base may be destroyed in any order.
TEST(Referencement, DestructionDansUnOrdreQuelconque) {
  auto LMatieres = std::make_unique<TTableMatieresEssaiCS>();
  auto LCours = std::make_unique<TXiClientServeur<TypeCoursEssaiCS>>();
  LCours->DeclarerReferencement(u"Matiere", LMatieres.get(), false);
  LMatieres.reset();
  TypeCoursEssaiCS C;
  EXPECT_NE(LCours->Creer(C), 0u);  // the reference leads nowhere: no check
  auto LMatieres2 = std::make_unique<TTableMatieresEssaiCS>();
  auto LCours2 = std::make_unique<TXiClientServeur<TypeCoursEssaiCS>>();
  LCours2->DeclarerReferencement(u"Matiere", LMatieres2.get(), false);
  LCours2.reset();
  EXPECT_TRUE(LMatieres2->ReferencementsEntrants().empty());
}

TEST(Referencement, IndexUniquesPourLaFusion) {
  TBaseRef B;
  EXPECT_EQ(B.Matieres.IndexUniqueHorsIdent(), B.Matieres.IndexNom);
  EXPECT_EQ(B.Matieres.IndexUniqueSansAutoReference(), B.Matieres.IndexNom);
  EXPECT_EQ(B.Salles.IndexUniqueHorsIdent(), nullptr);
  // The courses' unique indexes: the Ident index only, and one over the self-reference.
  auto* LParParent = B.Cours.CreerIndex({u"Parent", u"Libelle"}, true);
  EXPECT_EQ(B.Cours.IndexUniqueHorsIdent(), LParParent);
  EXPECT_EQ(B.Cours.IndexUniqueSansAutoReference(), nullptr);
  auto* LParLibelle = B.Cours.CreerIndex({u"Libelle", u"Matiere"}, true);
  EXPECT_EQ(B.Cours.IndexUniqueSansAutoReference(), LParLibelle);
}

// A reference by Ident hands the callback the article number; a simple
// reference accepts only its own destination class.
TEST(Referencement, TransformationParIdent) {
  TBaseRef B;
  const Cardinal M = B.Matiere(u"Maths");
  B.Cours.SetCompteurIdent(500);
  Cardinal IP = 0;
  const Cardinal P = B.Cours1(u"père", M, 0, 0, &IP);
  TypeCoursEssaiCS C = B.Cours.GetValeur(P);
  C.Parent = IP;
  std::vector<std::pair<String, Cardinal>> LVus;
  B.Cours.TransformerReferences(
      &C,
      [&](const TTransformationReference& T) {
        LVus.push_back({T.NomChamp, T.Valeur});
        EXPECT_TRUE(T.Referencement->TableCompatible(T.Table->ClassType(), T.Table->ClassType()));
        EXPECT_FALSE(T.Referencement->TableCompatible(T.Table->ClassType(), &TObject::ClassInfo()));
        return T.Valeur;
      },
      false);
  EXPECT_EQ(LVus, (std::vector<std::pair<String, Cardinal>>{{u"Matiere", M}, {u"Salle", 0}, {u"Parent", P}}));
}

// An article that references itself and is referenced by another stays
// referenced; the count leaves out only the article itself.
TEST(Referencement, AutoReferenceEtAutreReferencant) {
  TBaseRef B;
  const Cardinal M = B.Matiere(u"Maths");
  TypeCoursEssaiCS C;
  C.Libelle = u"a";
  C.Matiere = M;
  const Cardinal A = B.Cours.Creer(C);
  C.Parent = C.Ident;
  B.Cours.Modifier(A, C);
  EXPECT_FALSE(B.Cours.EstArticleReference(A));
  const Cardinal F = B.Cours1(u"b", M, 0, C.Ident);
  EXPECT_TRUE(B.Cours.EstArticleReference(A));
  EXPECT_TRUE(B.Cours.EstArticleReferenceParTable(A, &B.Cours));
  EXPECT_EQ(B.Cours.NumerosArticlesReferencant(A, &B.Cours), std::vector<Cardinal>{F});
  EXPECT_THROW(B.Cours.Supprimer({A}), EExceptionReferencementArticleSurSuppression);
  B.Cours.Supprimer({F});
  B.Cours.Supprimer({A});
  EXPECT_EQ(B.Cours.GetNombreArticles(), 0u);
}

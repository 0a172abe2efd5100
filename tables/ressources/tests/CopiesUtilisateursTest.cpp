// The user copies and user-group copies: their place in the product base,
// the lookups by the user-base numbers and by name, the copy of the connected
// user for each kind of caller, the names they give, and the synchronisation
// with a renumbered user base.
#include <gtest/gtest.h>

#include <optional>
#include <type_traits>
#include <utility>

#include "BaseCopiesEssai.h"
#include "domain/vocabulaire/EnumerationsCours.h"
#include "foundation/runtime/QuiApplication.h"
#include "tables/ressources/AccesBaseUtilisateurs.h"

namespace test_CopiesUtilisateursTest {

using namespace ::cy;
using namespace ::cy::test_BaseCopiesEssai;

// ---- Place in the product base ---------------------------------------------------------------------

TEST(CopiesUtilisateurs, CreeesParLeRegistreAvecLeLecteurDeSessionDeLaBase) {
  TBaseProduitEssai P;
  EXPECT_EQ(P.Base->TableNom(u"TXiCopieUtilisateur")->ClassName(), u"TXiCopieUtilisateur");
  EXPECT_EQ(P.Base->TableNom(u"TXiCopieGroupeUtilisateur")->ClassName(), u"TXiCopieGroupeUtilisateur");
  EXPECT_EQ(P.Base->TableNom(u"TXiCompteExpediteur")->ClassName(), u"TXiCompteExpediteur");
  // The user copies were given the base's session reader: a user's session
  // is answered through it.
  TXiCopieUtilisateur& C = P.Copies();
  TypeCopieUtilisateur L = Copie(40, u"Martin", u"Anne", 0, 7);
  const Cardinal N = C.Creer(L);
  P.Accesseur->Session = SessionDe(Construire<TQuiUTIEssai>(7));
  EXPECT_EQ(C.GetNumeroCopieUtilisateurConnecte(), N);
  // The new row of a copy gives the web space.
  TypeCopieUtilisateur V;
  C.InitialiserValeur(V);
  EXPECT_EQ(V.EspacePNet, AccesEspaceNet);
}

// Rows change through Creer and Modifier only: the stored article, and the
// empty article a failed read of mode 2 or 3 answers, are read-only.
TEST(CopiesUtilisateurs, ArticlesEnLectureSeule) {
  using TTable = TXiCopieUtilisateur;
  EXPECT_TRUE((std::is_same_v<decltype(std::declval<const TTable&>().GetArticle(1, 2)), const TArticleXi_*>));
  EXPECT_TRUE((std::is_same_v<decltype(std::declval<const TTable&>().ArticleOuNul(1)), const TArticleXi_*>));
  EXPECT_TRUE((std::is_same_v<decltype(std::declval<const TTable&>().Ligne(1)), const TypeCopieUtilisateur&>));
  TBaseProduitEssai P;
  TypeCopieUtilisateur L = Copie(1, u"Nom", u"", 0, 1);
  const Cardinal N = P.Copies().Creer(L);
  // A found row is a copy: changing it leaves the table as it was.
  TypeCopieUtilisateur LTrouvee;
  ASSERT_TRUE(P.Copies().TrouverArticle(N, LTrouvee));
  LTrouvee.Nom = TChainePartagee(u"Autre");
  EXPECT_EQ(P.Copies().GetNomPrenom(N), u"Nom");
  EXPECT_EQ(P.Copies().GetArticle(N + 1, 2), P.Copies().ArticleVide());
  EXPECT_EQ(P.Copies().GetArticle(N + 1, 3), P.Copies().ArticleVide());
  TypeCopieUtilisateur LVide;
  EXPECT_FALSE(P.Copies().Lire(N + 1, LVide));
  EXPECT_EQ(LVide.IdentOriginal, 0u);
  EXPECT_TRUE(LVide.Nom.Vue().empty());
}

// ---- Lookups ---------------------------------------------------------------------------------------

struct TCasNom {
  const char* Cas;
  std::vector<TypeCopieUtilisateur> Lignes;
  String Nom, Prenom;
  Cardinal Attendu;  // article number
};

TEST(CopiesUtilisateurs, RechercheParNomEtPrenom) {
  const TCasNom cCas[] = {
      {"the linked one, though created second, read in lower case",
       {Copie(1, u"Durand", u"Luc"), Copie(2, u"Durand", u"Luc", 0, 5)}, u"durand", u"luc", 2},
      {"none linked: the highest number", {Copie(1, u"Durand", u"Luc"), Copie(2, u"Durand", u"Luc")}, u"Durand",
       u"Luc", 2},
      {"the first linked one when both are", {Copie(1, u"Durand", u"Luc", 0, 4), Copie(2, u"Durand", u"Luc", 0, 5)},
       u"DURAND", u"LUC", 1},
      {"accents count", {Copie(1, u"Hélène", u"Roy", 0, 4)}, u"Helene", u"Roy", 0},
      {"the first name counts", {Copie(1, u"Durand", u"Luc", 0, 4)}, u"Durand", u"Léa", 0},
      {"an empty name finds nothing, even a copy without name", {Copie(1, u"", u"", 0, 4)}, u"", u"", 0},
      {"no copy", {}, u"Durand", u"Luc", 0},
  };
  for (const TCasNom& C : cCas) {
    SCOPED_TRACE(C.Cas);
    TBaseProduitEssai P;
    for (TypeCopieUtilisateur L : C.Lignes) P.Copies().Creer(L);
    EXPECT_EQ(P.Copies().NumeroArticleDeNomEtPrenom(C.Nom, C.Prenom), C.Attendu);
  }
}

TEST(CopiesUtilisateurs, RechercheDeGroupeParNom) {
  TBaseProduitEssai P;
  TXiCopieGroupeUtilisateur& G = P.CopiesGroupes();
  TypeCopieGroupeUtilisateur A = CopieGroupe(1, u"Direction"), B = CopieGroupe(2, u"Direction", 9),
                             C = CopieGroupe(3, u"Secrétariat"), D = CopieGroupe(4, u"Secrétariat");
  G.Creer(A);
  const Cardinal NB = G.Creer(B);
  G.Creer(C);
  const Cardinal ND = G.Creer(D);
  EXPECT_EQ(G.NumeroArticleDeNom(u"direction"), NB);
  EXPECT_EQ(G.NumeroArticleDeNom(u"SECRÉTARIAT"), ND);
  EXPECT_EQ(G.NumeroArticleDeNom(u"Secretariat"), 0u);
  EXPECT_EQ(G.NumeroArticleDeNom(u""), 0u);
  EXPECT_EQ(G.GetNom(NB), u"Direction");
  EXPECT_EQ(G.GetNom(0), u"");
  EXPECT_EQ(G.GetNom(99), u"");
}

TEST(CopiesUtilisateurs, RecherchesParNumerosDeLaBaseUtilisateurs) {
  TBaseProduitEssai P;
  TXiCopieUtilisateur& C = P.Copies();
  TypeCopieUtilisateur L1 = Copie(11, u"Sans lien", u"", 3, 0), L2 = Copie(12, u"Lié", u"", 3, 5),
                       L3 = Copie(12, u"Lié bis", u"", 0, 5);
  const Cardinal N1 = C.Creer(L1), N2 = C.Creer(L2), N3 = C.Creer(L3);
  // The copy without a link is never the copy of "no user".
  EXPECT_EQ(C.NumeroArticleDeNoOriginal(0), 0u);
  EXPECT_EQ(C.NumeroArticleDeIdentOriginal(0), 0u);
  EXPECT_EQ(C.NumeroArticleDeNoOriginal(5), N2);
  EXPECT_EQ(C.NumeroArticleDeIdentOriginal(11), N1);
  EXPECT_EQ(C.NumeroArticleDeIdentOriginal(12), N2);
  EXPECT_EQ(C.NumeroArticleDeIdentOriginal(13), 0u);
  EXPECT_EQ(C.NumerosArticlesDeCopieGroupe(3), (TArray<Cardinal>{N1, N2}));
  EXPECT_EQ(C.NumerosArticlesDeCopieGroupe(0), (TArray<Cardinal>{N3}));
  EXPECT_EQ(C.NumerosArticlesDeNomEtPrenom(u"lié", u""), (TArray<Cardinal>{N2}));
  EXPECT_EQ(C.GetNoCopieGroupe(N2), 3u);
  EXPECT_EQ(C.GetNoOriginal(N2), 5u);
  EXPECT_EQ(C.GetNoCopieGroupe(99), 0u);
  EXPECT_EQ(C.GetNoOriginal(0), 0u);

  TXiCopieGroupeUtilisateur& G = P.CopiesGroupes();
  TypeCopieGroupeUtilisateur G1 = CopieGroupe(21, u"A", 0), G2 = CopieGroupe(22, u"B", 8);
  const Cardinal NG1 = G.Creer(G1), NG2 = G.Creer(G2);
  EXPECT_EQ(G.NumeroArticleDeNoOriginal(0), 0u);
  EXPECT_EQ(G.NumeroArticleDeNoOriginal(8), NG2);
  EXPECT_EQ(G.NumeroArticleDeIdentOriginal(21), NG1);
  EXPECT_EQ(G.NumeroArticleDeIdentOriginal(0), 0u);
}

// ---- Names ------------------------------------------------------------------------------------------

struct TCasNomPrenom {
  const char* Cas;
  String Nom, Prenom;
  Boolean UtilisateurPresent;
  String NomPrenom, CiviliteNomPrenom;
};

TEST(CopiesUtilisateurs, NomPrenomEtCivilite) {
  const TCasNomPrenom cCas[] = {
      {"name and first name", u"Martin", u"Anne", true, u"Martin Anne", u"Mme Martin Anne"},
      {"no first name: no trailing blank", u"Martin", u"", true, u"Martin", u"Mme Martin"},
      {"blanks and control characters at the ends", u" Martin\t", u"Anne\n", true, u"Martin\t Anne",
       u"Mme  Martin\t Anne"},
      {"a user the user base no longer has: no leading blank", u"Martin", u"Anne", false, u"Martin Anne",
       u"Martin Anne"},
      {"no name: nothing", u"", u"Anne", true, u"", u""},
  };
  for (const TCasNomPrenom& C : cCas) {
    SCOPED_TRACE(C.Cas);
    TBaseProduitEssai P;
    TBaseUtilisateursTenue U = NouvelleBaseUtilisateurs();
    P.ChargerBaseUtilisateurs(U.get());
    const Cardinal NU = U->Utilisateurs->Placer(100, u"Martin", u"Mme");
    TypeCopieUtilisateur L = Copie(100, C.Nom, C.Prenom, 0, C.UtilisateurPresent ? NU : 0);
    const Cardinal N = P.Copies().Creer(L);
    EXPECT_EQ(P.Copies().GetNomPrenom(N), C.NomPrenom);
    EXPECT_EQ(P.Copies().GetCiviliteNomPrenom(N), C.CiviliteNomPrenom);
  }
  TBaseProduitEssai P;
  EXPECT_EQ(P.Copies().GetNomPrenom(3), u"");
  EXPECT_EQ(P.Copies().GetCiviliteNomPrenom(3), u"");
}

// ---- The connected user's copy ----------------------------------------------------------------------

enum class TQuiCas { AucuneSession, Utilisateur, Application, AutreGenre };

struct TCasConnecte {
  const char* Cas;
  TQuiCas Qui;
  Cardinal NumeroUtilisateur;  // for a user of the user base
  Boolean BaseChargee;
  std::optional<Cardinal> Attendu;  // a rank in the copies created below; none: the refusal
};

TEST(CopiesUtilisateurs, CopieDeLUtilisateurConnecte) {
  // The user base: the initial user is article 2, user 1 has a copy, user 3 none.
  const TCasConnecte cCas[] = {
      {"a user of the user base", TQuiCas::Utilisateur, 1, true, 1},
      {"a user of the user base, none loaded: answered without it", TQuiCas::Utilisateur, 1, false, 1},
      {"a user without a copy", TQuiCas::Utilisateur, 3, true, 0},
      {"the application: the initial user's copy", TQuiCas::Application, 0, true, 2},
      {"a caller of another kind: the initial user's copy", TQuiCas::AutreGenre, 0, true, 2},
      {"no session: the initial user's copy", TQuiCas::AucuneSession, 0, true, 2},
      {"the application, no user base loaded", TQuiCas::Application, 0, false, std::nullopt},
      {"no session, no user base loaded", TQuiCas::AucuneSession, 0, false, std::nullopt},
  };
  for (const TCasConnecte& C : cCas) {
    SCOPED_TRACE(C.Cas);
    TBaseProduitEssai P;
    TBaseUtilisateursTenue U = NouvelleBaseUtilisateurs();
    const Cardinal NU1 = U->Utilisateurs->Placer(500, u"Un");
    U->Utilisateurs->NumeroInitial = U->Utilisateurs->Placer(501, u"Administrateur");
    U->Utilisateurs->Placer(502, u"Trois");
    if (C.BaseChargee) P.ChargerBaseUtilisateurs(U.get());
    TypeCopieGroupeUtilisateur LG = CopieGroupe(900, u"Groupe", 1);
    const Cardinal NG = P.CopiesGroupes().Creer(LG);
    TypeCopieUtilisateur L1 = Copie(500, u"Un", u"", NG, NU1), L2 = Copie(501, u"Administrateur", u"", 0, 2);
    const Cardinal cCopies[] = {0, P.Copies().Creer(L1), P.Copies().Creer(L2)};
    switch (C.Qui) {
      case TQuiCas::AucuneSession: break;
      case TQuiCas::Utilisateur: P.Accesseur->Session = SessionDe(Construire<TQuiUTIEssai>(C.NumeroUtilisateur)); break;
      case TQuiCas::Application: P.Accesseur->Session = SessionDe(Construire<TQuiApplication>(P.Information.get())); break;
      case TQuiCas::AutreGenre: P.Accesseur->Session = SessionDe(Construire<TQuiAdminServeur>(1)); break;
    }
    if (!C.Attendu) {
      try {
        P.Copies().GetNumeroCopieUtilisateurConnecte();
        ADD_FAILURE() << "no refusal";
      } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), u"Base utilisateurs non assignée");
      }
      continue;
    }
    const Cardinal LAttendu = cCopies[*C.Attendu];
    EXPECT_EQ(P.Copies().GetNumeroCopieUtilisateurConnecte(), LAttendu);
    EXPECT_EQ(P.Copies().GetNumeroCopieGroupeUtilisateurConnecte(), LAttendu == cCopies[1] ? NG : 0u);
    const TypeModifiant M = P.Copies().GetModifiantConnecte();
    EXPECT_EQ(M.Genre, dmUtilisateur);
    EXPECT_EQ(M.Numero, LAttendu);
  }
}

TEST(CopiesUtilisateurs, SansLecteurDeSessionAucuneCopieNEstConnectee) {
  TXiCopieUtilisateur* C = Construire<TXiCopieUtilisateur>();
  TypeCopieUtilisateur L = Copie(1, u"Seul", u"", 0, 1);
  C->Creer(L);
  EXPECT_EQ(C->GetNumeroCopieUtilisateurConnecte(), 0u);
  C->Free();
}

TEST(CopiesUtilisateurs, AccesALaBaseUtilisateurs) {
  TBaseProduitEssai P;
  const auto Message = [](auto&& AAppel) {
    try {
      AAppel();
    } catch (const Exception& E) {
      return E.Message();
    }
    return String(u"(no refusal)");
  };
  // No user base loaded.
  EXPECT_EQ(Message([&] { P.Copies().GetXiUtilisateurs(); }), u"Base utilisateurs non assignée");
  EXPECT_EQ(Message([&] { P.CopiesGroupes().GetXiGroupesUtilisateurs(); }), u"Base utilisateurs non assignée");
  EXPECT_EQ(Message([&] { P.Copies().SynchroniserNumerosOriginaux(); }), u"Base utilisateurs non assignée");
  EXPECT_EQ(Message([&] { P.CopiesGroupes().SynchroniserNumerosOriginaux(); }), u"Base utilisateurs non assignée");
  EXPECT_EQ(Message([&] { P.Copies().NumerosCopiesDeLUtilisateurInitial(); }), u"Base utilisateurs non assignée");
  TypeCopieUtilisateur L = Copie(1, u"Nom", u"", 0, 1);
  const Cardinal N = P.Copies().Creer(L);
  EXPECT_EQ(Message([&] { P.Copies().GetCiviliteNomPrenom(N); }), u"Base utilisateurs non assignée");
  // Loaded: the tables of that base, found by class.
  TBaseUtilisateursTenue U = NouvelleBaseUtilisateurs();
  P.ChargerBaseUtilisateurs(U.get());
  EXPECT_EQ(&P.Copies().GetXiUtilisateurs(), U->Utilisateurs);
  EXPECT_EQ(&P.CopiesGroupes().GetXiGroupesUtilisateurs(), U->Groupes);
  // A table outside any product base has no user-base management.
  TXiCopieGroupeUtilisateur* G = Construire<TXiCopieGroupeUtilisateur>();
  EXPECT_EQ(Message([&] { G->GetXiGroupesUtilisateurs(); }),
            u"Extension non recensée {56456DC1-F35D-45B6-9B82-E6DA9D29EDFE}");
  G->Free();
}

TEST(CopiesUtilisateurs, CopiesDeLUtilisateurInitial) {
  TBaseProduitEssai P;
  TBaseUtilisateursTenue U = NouvelleBaseUtilisateurs();
  P.ChargerBaseUtilisateurs(U.get());
  U->Utilisateurs->Placer(1, u"Autre");
  U->Utilisateurs->NumeroInitial = U->Utilisateurs->Placer(2, u"Initial");
  TypeCopieUtilisateur A = Copie(2, u"Initial", u"", 0, 2), B = Copie(1, u"Autre", u"", 0, 1),
                       C = Copie(2, u"Initial bis", u"", 0, 2), D = Copie(9, u"Sans lien", u"", 0, 0);
  const Cardinal NA = P.Copies().Creer(A);
  P.Copies().Creer(B);
  const Cardinal NC = P.Copies().Creer(C);
  P.Copies().Creer(D);
  EXPECT_EQ(P.Copies().NumerosCopiesDeLUtilisateurInitial(), (TArray<Cardinal>{NA, NC}));
  // A user base without an initial user: none, not the unlinked copies.
  U->Utilisateurs->NumeroInitial = 0;
  EXPECT_TRUE(P.Copies().NumerosCopiesDeLUtilisateurInitial().empty());
}

// ---- Synchronisation ------------------------------------------------------------------------------

TEST(CopiesUtilisateurs, SynchronisationNeReecritQueLesLignesChangees) {
  TBaseProduitEssai P;
  TJournalEcritures J;
  TBaseUtilisateursTenue U = NouvelleBaseUtilisateurs();
  P.ChargerBaseUtilisateurs(U.get());
  // The user base as it was read last time: users 10, 20, 30 at 1, 2, 3;
  // groups 70, 80, 90 at 1, 2, 3.
  U->Utilisateurs->Placer(10, u"A");
  U->Utilisateurs->Placer(20, u"B");
  U->Utilisateurs->Placer(30, u"C");
  U->Groupes->Placer(70, u"G1");
  U->Groupes->Placer(80, u"G2");
  U->Groupes->Placer(90, u"G3");
  TypeCopieUtilisateur C10 = Copie(10, u"A", u"", 0, 1), C20 = Copie(20, u"B", u"", 0, 2),
                       C30 = Copie(30, u"C", u"", 0, 3), C40 = Copie(40, u"Revenu", u"", 0, 0);
  const Cardinal N10 = P.Copies().Creer(C10), N20 = P.Copies().Creer(C20), N30 = P.Copies().Creer(C30),
                 N40 = P.Copies().Creer(C40);
  TypeCopieGroupeUtilisateur G70 = CopieGroupe(70, u"G1", 1), G80 = CopieGroupe(80, u"G2", 2),
                             G90 = CopieGroupe(90, u"G3", 3);
  const Cardinal NG70 = P.CopiesGroupes().Creer(G70), NG80 = P.CopiesGroupes().Creer(G80),
                 NG90 = P.CopiesGroupes().Creer(G90);
  P.Copies().SetPersistance(IPtr<IPersistanceXi>(Construire<TPersistanceEnregistreuse>(&P.Copies(), &J)));
  P.CopiesGroupes().SetPersistance(
      IPtr<IPersistanceXi>(Construire<TPersistanceEnregistreuse>(&P.CopiesGroupes(), &J)));

  // Nothing changed: nothing written.
  P.Copies().SynchroniserNumerosOriginaux();
  P.CopiesGroupes().SynchroniserNumerosOriginaux();
  EXPECT_TRUE(J.empty());

  // Read again, renumbered: user 10 is gone, 30 moved to 1, 20 stayed at 2,
  // 40 came back at 3; groups 70 and 80 swapped, 90 stayed.
  U->Utilisateurs->Vider();
  U->Groupes->Vider();
  U->Utilisateurs->Placer(30, u"C");
  U->Utilisateurs->Placer(20, u"B");
  U->Utilisateurs->Placer(40, u"Revenu");
  U->Groupes->Placer(80, u"G2");
  U->Groupes->Placer(70, u"G1");
  U->Groupes->Placer(90, u"G3");
  P.Copies().SynchroniserNumerosOriginaux();
  P.CopiesGroupes().SynchroniserNumerosOriginaux();
  const TJournalEcritures LAttendu = {{u"TXiCopieUtilisateur", N10},
                                      {u"TXiCopieUtilisateur", N30},
                                      {u"TXiCopieUtilisateur", N40},
                                      {u"TXiCopieGroupeUtilisateur", NG70},
                                      {u"TXiCopieGroupeUtilisateur", NG80}};
  EXPECT_EQ(J, LAttendu);
  const std::pair<Cardinal, Cardinal> cNumeros[] = {{N10, 0}, {N20, 2}, {N30, 1}, {N40, 3}};
  for (const auto& [N, LNoOriginal] : cNumeros) EXPECT_EQ(P.Copies().GetNoOriginal(N), LNoOriginal) << N;
  EXPECT_EQ(P.CopiesGroupes().GetValeur(NG70).NoOriginal, 2u);
  EXPECT_EQ(P.CopiesGroupes().GetValeur(NG80).NoOriginal, 1u);
  EXPECT_EQ(P.CopiesGroupes().GetValeur(NG90).NoOriginal, 3u);
  // The copy of the user that left keeps its data and is no copy of "no user".
  EXPECT_EQ(P.Copies().GetNomPrenom(N10), u"A");
  EXPECT_EQ(P.Copies().NumeroArticleDeNoOriginal(0), 0u);
  EXPECT_EQ(P.Copies().NumeroArticleDeNoOriginal(3), N40);
  // A second run writes nothing.
  J.clear();
  P.Copies().SynchroniserNumerosOriginaux();
  P.CopiesGroupes().SynchroniserNumerosOriginaux();
  EXPECT_TRUE(J.empty());
}

}  // namespace test_CopiesUtilisateursTest

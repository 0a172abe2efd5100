// The service base classes on a small base: the default-article checks, the
// transaction frame (an exception after changes leaves the base as it was),
// the end of a transaction by its result, and the loops of array operations
// under each array option.
#include <gtest/gtest.h>

#include <map>

#include "BaseServicesEssai.h"
#include "dataengine/ServiceBase.h"

namespace test_ServiceBaseTest {

using namespace ::cy;

class TServiceEssai : public TServiceBaseTransactionnel {
  CY_CLASSE(TServiceEssai, TServiceBaseTransactionnel)
 public:
  using TServiceBaseTransactionnel::TServiceBaseTransactionnel;

 protected:
  void DefinirProxies() override {}
};

// Rooms whose article FParDefaut is built in: neither deleted nor modified.
class TTableSallesParDefautEssai : public TTableSallesEssaiCS {
  CY_CLASSE(TTableSallesParDefautEssai, TTableSallesEssaiCS)
 public:
  Boolean EstSupprimable(Cardinal N) const override { return N != FParDefaut; }
  Boolean EstModifiable(Cardinal N) const override { return N != FParDefaut; }
  Cardinal FParDefaut = 0;
};

struct TFixture {
  std::unique_ptr<TBaseServicesEssai, void (*)(TBaseServicesEssai*)> Base{Construire<TBaseServicesEssai>(),
                                                                    [](TBaseServicesEssai* B) { B->Free(); }};
  IPtr<TPorteTransactionsServicesEssai> Porte{Construire<TPorteTransactionsServicesEssai>(Base.get())};
  IPtr<TServiceEssai> Service{Construire<TServiceEssai>(nullptr, Base.get())};
  TFixture() { TSetupBaseXi::SetBaseTrans(*Base, IPtr<IBaseTrans>(Porte.get())); }
  ~TFixture() { TSetupBaseXi::SetBaseTrans(*Base, nullptr); }
  Cardinal Matiere(const String& ANom) {
    TypeMatiereEssaiCS M;
    M.Nom = ANom;
    return Base->Matieres->Creer(M);
  }
  String Nom(Cardinal N) { return Base->Matieres->Ligne(N).Nom; }
  void Renommer(Cardinal N, const String& ANom) {
    TypeMatiereEssaiCS M = Base->Matieres->GetValeur(N);
    M.Nom = ANom;
    Base->Matieres->Modifier(N, M);
  }
};

TEST(ServiceBase, ArticlesParDefautEtInexistants) {
  TFixture X;
  TTableSallesParDefautEssai T;
  TypeSalleEssaiCS S;
  const Cardinal Ordinaire = T.Creer(S);
  T.FParDefaut = T.Creer(S);
  using TVerif = void (TServiceBase::*)(TCustomXi*, Cardinal);
  const TVerif LVerifs[] = {&TServiceBase::VerifierArticleSupprimable, &TServiceBase::VerifierArticleModifiable};
  for (TVerif V : LVerifs) {
    EXPECT_THROW((X.Service.get()->*V)(&T, 0), EExceptionArticleInexistant);
    EXPECT_THROW((X.Service.get()->*V)(&T, 999), EExceptionArticleInexistant);
    EXPECT_NO_THROW((X.Service.get()->*V)(&T, Ordinaire));
    try {
      (X.Service.get()->*V)(&T, T.FParDefaut);
      ADD_FAILURE() << "a default article passed";
    } catch (const EResultatAnnulation&) {
      ADD_FAILURE() << "a default article is an error, not a cancellation";
    } catch (const EResultat& E) {
      EXPECT_EQ(E.Message(), u"Le traitement n'est pas autorisé sur un article par défaut");
      IPtr<IResultat> R = const_cast<EResultat&>(E).GetResultat();
      EXPECT_TRUE(dynamic_cast<TResultatBaseArticleParDefaut*>(R.get()));
    }
  }
}

TEST(ServiceBase, CadreTransactionnel) {
  TFixture X;
  const Cardinal M = X.Matiere(u"Maths");
  // An exception after changes: the base as it was.
  EXPECT_THROW(X.Service->ExecuterEnTransaction([&] {
    X.Renommer(M, u"Physique");
    X.Matiere(u"Chimie");
    X.Service->VerifierArticleSupprimable(X.Base->Matieres, 0);
  }),
               EExceptionArticleInexistant);
  EXPECT_EQ(X.Nom(M), u"Maths");
  EXPECT_EQ(X.Base->Matieres->GetNombreArticles(), 1u);
  EXPECT_EQ(X.Porte->Ouvertes, 0);
  // Completed: kept.
  X.Service->ExecuterEnTransaction([&] { X.Renommer(M, u"Physique"); });
  EXPECT_EQ(X.Nom(M), u"Physique");
  EXPECT_EQ(X.Porte->Journal, (std::vector<String>{u"Debut", u"Rollback", u"Debut", u"Commit"}));
}

TEST(ServiceBase, TerminerTransactionSelonLeResultat) {
  struct TCas {
    const char* Nom;
    IPtr<IResultat> Resultat;
    const char16_t* Fin;
  };
  const TCas LCas[] = {
      {"sans résultat", nullptr, u"Commit"},
      {"annulation sans erreur", CreerResultat<TResultatBaseAnnulationTraitementSansErreur>(), u"Commit"},
      {"droits insuffisants", CreerResultat<TResultatBaseDroitsInsuffisants>(), u"Rollback"},
      {"erreur", CreerErreur(u"non"), u"Rollback"},
      {"résultat sans erreur", CreerResultat<TResultat>(), u"Commit"},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TFixture X;
    IPtr<ITransactionBase> T;
    X.Service->DemarrerTransaction(T, false);
    const Cardinal M = X.Matiere(u"Maths");
    X.Service->TerminerTransaction(T, C.Resultat.get());
    EXPECT_FALSE(T);
    EXPECT_EQ(X.Porte->Journal.back(), C.Fin);
    EXPECT_EQ(X.Base->Matieres->ExisteArticle(M), String(C.Fin) == u"Commit");
    // Nothing without a transaction.
    X.Service->TerminerTransaction(T, C.Resultat.get());
    EXPECT_EQ(X.Porte->Journal.size(), 2u);
  }
}

TEST(ServiceBase, TransactionRefuseeSansPorteOuSurBaseDistante) {
  TFixture X;
  IPtr<ITransactionBase> T;
  TSetupBaseXi::SetBaseTrans(*X.Base, nullptr);
  EXPECT_THROW(X.Service->DemarrerTransaction(T, false), EInvalidOperation);
  EXPECT_FALSE(T);
  TSetupBaseXi::SetBaseTrans(*X.Base, IPtr<IBaseTrans>(X.Porte.get()));

  IPtr<TInterlocuteurEssai> LImage(Construire<TInterlocuteurEssai>(4096, true));
  TSetupBaseXi::SetInterlocuteur(*X.Base, IPtr<IInterlocuteur>(LImage.get()), &LImage->GetGestionnaireInvocateurs());
  try {
    X.Service->DemarrerTransaction(T, false);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Il est impossible de démarrer une transaction sur une base distante.");
  }
  EXPECT_TRUE(X.Porte->Journal.empty());
  X.Service->DemarrerTransaction(T, true);
  ASSERT_TRUE(T);
  X.Service->TerminerTransaction(T, nullptr);
  TSetupBaseXi::SetInterlocuteur(*X.Base, nullptr, nullptr);
}

// ---- The array loop ----

enum TypeIssue { Reussit, Erreur, Droits, AnnuleSansErreur };

struct TCasBoucle {
  const char* Nom;
  TypeOptionOperationTableau Option;
  std::vector<int> Elements;            // positions of the subjects A, B, C (0, 1, 2)
  std::map<int, TypeIssue> Issues;      // by position in Elements
  bool Leve;                            // the operation raises
  bool ResultatNil;
  Integer Succes;
  std::vector<int> Echecs, Annulations; // subjects
  bool EstErreur, EstAnnulation;
  std::vector<const char16_t*> Noms;    // the subjects' names afterwards
};

TEST(ServiceBase, BoucleDesOperationsSurTableau) {
  const TCasBoucle LCas[] = {
      {"tout réussit, continuer", OOT_ContinuerSiErreur, {0, 1, 2}, {}, false, true, 0, {}, {}, false, false,
       {u"A*", u"B*", u"C*"}},
      {"tout réussit, retour succès", OOT_ContinuerSiErreurRetourSucces, {0, 1, 2}, {}, false, false, 3, {}, {}, false,
       false, {u"A*", u"B*", u"C*"}},
      {"annuler si erreur: rien ne reste", OOT_AnnulerSiErreur, {0, 1, 2}, {{1, Erreur}}, true, true, 0, {}, {},
       false, false, {u"A", u"B", u"C"}},
      {"annuler si erreur, tout réussit", OOT_AnnulerSiErreur, {0, 1}, {}, false, true, 0, {}, {}, false, false,
       {u"A*", u"B*", u"C"}},
      {"droits refusés partout", OOT_ContinuerSiErreur, {0, 1}, {{0, Droits}, {1, Droits}}, false, false, 0, {0, 1},
       {0, 1}, true, true, {u"A", u"B", u"C"}},
      {"un échec au milieu", OOT_ContinuerSiErreur, {0, 1, 2}, {{1, Erreur}}, false, false, 2, {1}, {}, true, false,
       {u"A*", u"B", u"C*"}},
      {"un numéro qui échoue deux fois", OOT_ContinuerSiErreur, {2, 0, 2}, {{0, Erreur}, {2, Erreur}}, false, false,
       1, {2, 2}, {}, true, false, {u"A*", u"B", u"C"}},
      // The loop never stops on a cancellation that is no error, and commits:
      // what the cancelled element changed before cancelling stays.
      {"annulation sans erreur ne s'arrête pas", OOT_AnnulerSiErreur, {0, 1}, {{0, AnnuleSansErreur}}, false,
       false, 1, {}, {0}, false, false, {u"A*", u"B*", u"C"}},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TFixture X;
    const Cardinal LSujets[] = {X.Matiere(u"A"), X.Matiere(u"B"), X.Matiere(u"C")};
    std::vector<Cardinal> LNumeros;
    for (int E : C.Elements) LNumeros.push_back(LSujets[E]);
    int LPosition = 0;
    auto LOperation = [&](Cardinal N) {
      const auto It = C.Issues.find(LPosition++);
      // The change happens first, then the check fails: the frame must undo it.
      X.Renommer(N, X.Nom(N) + u"*");
      if (It == C.Issues.end()) return;
      switch (It->second) {
        case Reussit: return;
        case Erreur: throw Exception(String(u"refus"));
        case Droits: CreerResultat<TResultatBaseDroitsInsuffisants>()->CreerException()->Relancer(); return;
        case AnnuleSansErreur: CreerResultat<TResultatBaseAnnulationTraitementSansErreur>()->CreerException()->Relancer();
      }
    };
    // Without a frame of its own, a continuing loop keeps what each element changed before failing:
    // run each element in its own transaction there, as the services do.
    auto LElement = [&](Cardinal N) {
      if (C.Option == OOT_AnnulerSiErreur) LOperation(N);
      else X.Service->ExecuterEnTransaction([&] { LOperation(N); });
    };
    IPtr<IResultat> R;
    if (C.Leve) {
      try {
        X.Service->OperationTableau(C.Option, CreerResultatModificationTableau(false).get(), X.Base->Matieres,
                                    LNumeros, LElement);
        ADD_FAILURE() << "no exception";
      } catch (const EResultat& E) {
        EXPECT_EQ(E.Message(), u"refus");
      }
    } else {
      R = X.Service->OperationTableau(C.Option, CreerResultatModificationTableau(false).get(), X.Base->Matieres,
                                      LNumeros, LElement);
    }
    EXPECT_EQ(X.Porte->Ouvertes, 0);
    for (int I = 0; I < 3; ++I) EXPECT_EQ(X.Nom(LSujets[I]), C.Noms[I]) << I;
    if (C.Leve) continue;
    EXPECT_EQ(!R, C.ResultatNil);
    if (!R) continue;
    IPtr<IResultatOperationTableau> T = InterfaceDe<IResultatOperationTableau>(R);
    ASSERT_TRUE(T);
    EXPECT_EQ(T->NombreSucces(), C.Succes);
    std::vector<Cardinal> LEchecs, LAnnulations;
    for (int E : C.Echecs) LEchecs.push_back(LSujets[E]);
    for (int E : C.Annulations) LAnnulations.push_back(LSujets[E]);
    EXPECT_EQ(T->NumerosEchecs(), LEchecs);
    EXPECT_EQ(T->NombreEchecs(), static_cast<Integer>(LEchecs.size()));
    EXPECT_EQ(T->NumerosAnnulations(), LAnnulations);
    EXPECT_EQ(R->EstErreur(), C.EstErreur);
    EXPECT_EQ(R->EstAnnulation(), C.EstAnnulation);
  }
}

TEST(ServiceBase, BouclePositionsSeuleLEntreeUnReussit) {
  TFixture X;
  IPtr<IResultat> R = X.Service->OperationTableauAvecIndices(
      OOT_ContinuerSiErreur, X.Base->Matieres, 3, [&](Integer I) -> Cardinal {
        if (I != 1) throw Exception(String(u"refus"));
        return X.Matiere(u"Nouvelle");
      });
  ASSERT_TRUE(R);
  IPtr<IResultatOperationTableau> T = InterfaceDe<IResultatOperationTableau>(R);
  EXPECT_EQ(T->NombreSucces(), 1);
  EXPECT_TRUE(R->EstErreur());
  EXPECT_FALSE(R->EstAnnulation());
  EXPECT_EQ(T->NumerosEchecs(), (TArray<Cardinal>{0, 2}));
  EXPECT_EQ(T->NombreEchecs(), 2);
  auto* A = dynamic_cast<TResultatOperationTableauAvecIndices*>(R.get());
  EXPECT_EQ(A->Etat(1), TResultatOperationTableauAvecIndices::Succes);
  EXPECT_NE(A->Numero(1), 0u);
  // Every element refused for rights: failures and cancellations both, the result both too.
  R = X.Service->OperationTableauAvecIndices(OOT_ContinuerSiErreurRetourSucces, X.Base->Matieres, 2,
                                             [&](Integer) -> Cardinal {
                                               CreerResultat<TResultatBaseDroitsInsuffisants>()->CreerException()->Relancer();
                                               return 0;
                                             });
  EXPECT_TRUE(R->EstErreur());
  EXPECT_EQ(InterfaceDe<IResultatOperationTableau>(R)->NombreEchecs(), 2);
  // Under OOT_AnnulerSiErreur the created article of entry 0 goes with the failure of entry 1.
  const Cardinal LAvant = X.Base->Matieres->GetNombreArticles();
  EXPECT_THROW(X.Service->OperationTableauAvecIndices(OOT_AnnulerSiErreur, X.Base->Matieres, 2,
                                                      [&](Integer I) -> Cardinal {
                                                        if (I == 1) throw Exception(String(u"refus"));
                                                        return X.Matiere(u"Temporaire");
                                                      }),
               EResultat);
  EXPECT_EQ(X.Base->Matieres->GetNombreArticles(), LAvant);
}

}  // namespace test_ServiceBaseTest

// Array-operation results: recording each element's outcome, the answers a
// caller reads, and the byte form against fixtures assembled by hand (stored
// table name, counts, Idents, states), read back through the serialisation
// context; truncated and lying streams are refused.
#include <gtest/gtest.h>

#include "TablesEssaiCS.h"
#include "dataengine/ResultatBase.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/FormatSerialisation.h"
#include "foundation/serialisation/tests/OutilsTest.h"

namespace test_ResultatOperationTableauTest {

using namespace ::cy;
using namespace ::cy::test;

// The stored binding of the test table: only its name is used.
class TStockageEssai : public TObjetInterfacable, public virtual IPersistanceXi {
  CY_CLASSE(TStockageEssai, TObjetInterfacable)
  CY_INTERFACES(IPersistanceXi)
 public:
  Cardinal Creer(const void*) override { throw EInvalidOperation(u"non prévu"); }
  void Modifier(Cardinal, const void*) override { throw EInvalidOperation(u"non prévu"); }
  void Supprimer(const std::vector<Cardinal>&) override { throw EInvalidOperation(u"non prévu"); }
  String GetNom() override { return u"MATIERES"; }
};

// Three subjects whose Idents (101, 102, 103) differ from their numbers.
struct TFixture {
  TTableMatieresEssaiCS Matieres;
  Cardinal N1 = 0, N2 = 0, N3 = 0;
  TFixture() {
    Matieres.SetCompteurIdent(100);
    N1 = Creer(u"a");
    N2 = Creer(u"b");
    N3 = Creer(u"c");
    Matieres.SetPersistance(IPtr<IPersistanceXi>(Construire<TStockageEssai>()));
  }
  Cardinal Creer(const String& ANom) {
    TypeMatiereEssaiCS M;
    M.Nom = ANom;
    return Matieres.Creer(M);
  }
  Integer Ident(Cardinal N) { return static_cast<Integer>(Matieres.NumeroEnIdent(N)); }
  TBytes Ecrire(IInterface* AObjet) {
    return EcrireBinaire([&](TBinaryFormatter& F) { F.WriteObjet(AObjet, TFSTout::Classe()); });
  }
  // Read with a context that knows the table under its stored name (or not).
  IPtr<IInterface> Lire(const TBytes& B, bool AAvecContexte = true) {
    IPtr<IInterface> R;
    LireBinaire(B, [&](TBinaryFormatter& F) {
      if (AAvecContexte) {
        IPtr<IContexteSerialisation> C(Construire<TContexteSerialisation>());
        C->SetValeur(u"MATIERES", &Matieres);
        F.SetContexteSerialisation(C.get());
      }
      R = F.ReadObjet(TFSTout::Classe()).Conserver();
      EXPECT_EQ(F.GetFlux()->Restant(), 0);
    });
    return R;
  }
};

IPtr<IResultat> Droits() { return CreerResultat<TResultatBaseDroitsInsuffisants>(); }

TEST(ResultatOperationTableau, EnregistrementEtFormeBinaire) {
  TFixture X;
  IPtr<IEditionResultatOperationTableau> E = CreerResultatSuppressionTableau(false);
  E->SetTable(&X.Matieres);
  E->AjouterSucces(X.N1, 0);
  EXPECT_FALSE(E->EnregistrerResultat(Droits().get(), X.N2, true));
  EXPECT_TRUE(E->AjouterException(Exception(String(u"boom")), X.N3, true));
  EXPECT_TRUE(E->AjouterException(Exception(String(u"boom2")), X.N3, true));
  EXPECT_TRUE(E->EnregistrerResultat(nullptr, X.N1, true));
  // An exception without result is left to the caller.
  EXPECT_FALSE(E->AjouterExceptionAvecResultat(Exception(String(u"sans")), X.N1, true));

  IPtr<IResultatOperationTableau> R = InterfaceDe<IResultatOperationTableau>(E);
  EXPECT_EQ(R->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_EQ(R->NombreSucces(), 2);
  EXPECT_EQ(R->NumerosEchecs(), (TArray<Cardinal>{X.N2, X.N3, X.N3}));
  EXPECT_EQ(R->NombreEchecs(), 3);
  EXPECT_EQ(R->NumerosAnnulations(), (TArray<Cardinal>{X.N2}));
  EXPECT_TRUE(R->EstErreur());
  EXPECT_FALSE(R->EstAnnulation());
  EXPECT_EQ(R->GetNombreResultats(), 3);

  const Octets O = Octets()
                       .Chaine("TRESULTATBASESUPPRESSIONTABLEAUPARTIELLE")
                       .Int32(3)
                       .Chaine("TRESULTATBASEDROITSINSUFFISANTS").Int32(0)
                       .Chaine("TERREUR").Int32(0).Chaine("boom")
                       .Chaine("TERREUR").Int32(0).Chaine("boom2")
                       .Chaine("MATIERES")
                       .Int32(2)
                       .Int32(3).Int32(X.Ident(X.N2)).Int32(X.Ident(X.N3)).Int32(X.Ident(X.N3))
                       .Int32(1).Int32(X.Ident(X.N2));
  const TBytes B = X.Ecrire(R.get());
  EXPECT_EQ(Hexa(B), Hexa(O));

  IPtr<IResultatOperationTableau> L = InterfaceDe<IResultatOperationTableau>(X.Lire(O));
  ASSERT_TRUE(L);
  EXPECT_EQ(dynamic_cast<TResultatOperationTableau*>(L.get())->GetTable(), &X.Matieres);
  EXPECT_EQ(L->NombreSucces(), 2);
  EXPECT_EQ(L->NumerosEchecs(), R->NumerosEchecs());
  EXPECT_EQ(L->NumerosAnnulations(), R->NumerosAnnulations());
  EXPECT_EQ(L->GetResultats()[1]->GetMessage(), u"boom");
  EXPECT_EQ(Hexa(X.Ecrire(L.get())), Hexa(O));
}

// Every class of array result is read back by its name from bytes assembled
// by hand, with its message; only the registration makes that possible.
TEST(ResultatOperationTableau, ChaqueClasseRelueParSonNom) {
  TFixture X;
  struct TCas {
    const char* Nom;
    const char16_t* Message;
  };
  const TCas LCas[] = {
      {"TResultatOperationTableau", u""},
      {"TResultatBaseSuppressionTableauPartielle", u"Erreur(s) lors de la suppression d'un tableau d'articles"},
      {"TResultatBaseModificationTableauPartielle", u"Erreur(s) lors de la modification d'un tableau d'articles"},
      {"TResultatBaseCreationTableauPartielle", u"Erreur(s) lors de la création d'un tableau d'articles"},
      {"TResultatBaseAJoutModifIndispoRencontreTableauPartielle",
       u"Erreur lors de la modification des indisponibilités rencontres"},
      {"TResultatBaseCreationConseilsTableauPartielle", u"Problème de construction de conseil pour classe"},
      {"TResultatBaseCreationTableauPartielleAPartirEleve", u"Erreur à l'affectation des options des élèves"},
      {"TResultatBaseAjouterAuParticipantConseilTableauPartielle",
       u"Erreur lors de l'ajout des indisponibilités participants conseil"},
      {"TResultatBaseEnleverAuParticipantConseilTableauPartielle",
       u"Erreur lors de la suppression des indisponibilités participants conseil"},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    const Octets O = Octets()
                         .Chaine(UTF8Encode(UpperCase(UTF8ToString(C.Nom))))
                         .Int32(0)
                         .Chaine("MATIERES")
                         .Int32(4)
                         .Int32(1).Int32(X.Ident(X.N1))
                         .Int32(0);
    IPtr<IInterface> L = X.Lire(O);
    IPtr<IResultatOperationTableau> R = InterfaceDe<IResultatOperationTableau>(L);
    ASSERT_TRUE(R);
    EXPECT_EQ(UTF8Encode(dynamic_cast<TObject*>(R.get())->ClassName()), C.Nom);
    EXPECT_EQ(R->GetMessage(), C.Message);
    EXPECT_EQ(R->NombreSucces(), 4);
    EXPECT_EQ(R->NumerosEchecs(), (TArray<Cardinal>{X.N1}));
    EXPECT_EQ(Hexa(X.Ecrire(R.get())), Hexa(O));
  }
}

TEST(ResultatOperationTableau, NumerosDisparusALEcriture) {
  TFixture X;
  IPtr<IEditionResultatOperationTableau> E = CreerResultatModificationTableau(false);
  E->SetTable(&X.Matieres);
  E->AjouterEchec(X.N1);
  E->AjouterEchec(999);
  EXPECT_THROW(X.Ecrire(E.get()), EExceptionArticleInexistant);
  // Allowed: written as Ident 0, read back as 0.
  E->SetAutoriserNumerosInexistants(true);
  const TBytes B = X.Ecrire(E.get());
  const Octets O = Octets()
                       .Chaine("TRESULTATBASEMODIFICATIONTABLEAUPARTIELLE")
                       .Int32(0)
                       .Chaine("MATIERES")
                       .Int32(0)
                       .Int32(2).Int32(X.Ident(X.N1)).Int32(0)
                       .Int32(0);
  EXPECT_EQ(Hexa(B), Hexa(O));
  IPtr<IResultatOperationTableau> L = InterfaceDe<IResultatOperationTableau>(X.Lire(B));
  ASSERT_TRUE(L);
  EXPECT_EQ(L->NumerosEchecs(), (TArray<Cardinal>{X.N1, 0}));
}

TEST(ResultatOperationTableau, FluxTronquesOuMensongersRefuses) {
  TFixture X;
  auto LDebut = [] {
    return Octets().Chaine("TRESULTATBASECREATIONTABLEAUPARTIELLE").Int32(0);
  };
  const Octets Bon = LDebut().Chaine("MATIERES").Int32(0).Int32(1).Int32(X.Ident(X.N1)).Int32(0);
  ASSERT_TRUE(X.Lire(Bon));
  // Every cut of a good stream.
  for (std::size_t N = 0; N < Bon.V.size(); ++N) {
    TBytes B(Bon.V.begin(), Bon.V.begin() + static_cast<std::ptrdiff_t>(N));
    EXPECT_THROW(X.Lire(B), Exception) << N;
  }
  struct TCas {
    const char* Nom;
    Octets Flux;
    bool AvecContexte;
  };
  const TCas LCas[] = {
      {"compte énorme", LDebut().Chaine("MATIERES").Int32(0).Int32(0x10000000).Int32(X.Ident(X.N1)).Int32(0), true},
      {"compte négatif", LDebut().Chaine("MATIERES").Int32(0).Int32(-1).Int32(0), true},
      {"succès négatifs", LDebut().Chaine("MATIERES").Int32(-5).Int32(0).Int32(0), true},
      {"nom inconnu", LDebut().Chaine("SALLES").Int32(0).Int32(0).Int32(0), true},
      {"sans contexte", Bon, false},
      {"Ident inconnu", LDebut().Chaine("MATIERES").Int32(0).Int32(1).Int32(999).Int32(0), true},
      {"longueur de nom mensongère", LDebut().Int32(0x7FFFFFFF).Brut({'M'}), true},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_THROW(X.Lire(C.Flux, C.AvecContexte), Exception);
  }
  try {
    X.Lire(LCas[3].Flux);
    FAIL();
  } catch (const EListError& E) {
    EXPECT_EQ(E.Message(), u"Élément introuvable");
  }
  EXPECT_THROW(X.Lire(LCas[5].Flux), EExceptionArticleInexistant);
}

TEST(ResultatOperationTableau, EstAnnulationSelonLesListes) {
  struct TCas {
    const char* Nom;
    Integer Succes;
    TArray<Cardinal> Echecs, Annulations;
    bool Annulation;
  };
  const TCas LCas[] = {
      {"rien", 0, {}, {}, false},
      {"tout annulé", 0, {}, {1, 2}, true},
      {"échecs tous annulés", 0, {1, 2}, {1, 2}, true},
      {"un échec non annulé", 0, {1, 3}, {1}, false},
      {"un succès", 1, {1}, {1}, false},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    IPtr<IEditionResultatOperationTableau> E = CreerResultatSuppressionTableau(false);
    for (Integer I = 0; I < C.Succes; ++I) E->AjouterSucces(9, 0);
    for (Cardinal N : C.Echecs) E->AjouterEchec(N);
    for (Cardinal N : C.Annulations) E->AjouterAnnulation(N);
    IPtr<IResultat> R = InterfaceDe<IResultat>(E);
    EXPECT_EQ(R->EstAnnulation(), C.Annulation);
    EXPECT_EQ(R->EstErreur(), !C.Echecs.empty());
  }
  // Extra successes counted in one go.
  IPtr<IEditionResultatOperationTableau> E = CreerResultatCreationTableau(false);
  E->AjouterSucces(1, 4);
  EXPECT_EQ(InterfaceDe<IResultatOperationTableau>(E)->NombreSucces(), 5);
  // Nothing recorded: nil unless the option asks for the result.
  EXPECT_FALSE(E->ResultatSelonOption(OOT_ContinuerSiErreur));
  EXPECT_FALSE(E->ResultatSelonOption(OOT_AnnulerSiErreur));
  EXPECT_TRUE(E->ResultatSelonOption(OOT_ContinuerSiErreurRetourSucces));
}

TEST(ResultatOperationTableau, EchecSansContinuerLeveLExceptionDeLElement) {
  IPtr<IEditionResultatOperationTableau> E = CreerResultatSuppressionTableau(false);
  EXPECT_THROW(E->EnregistrerResultat(Droits().get(), 4, false), EResultatAnnulation);
  try {
    E->AjouterException(Exception(String(u"boom")), 5, false);
    FAIL();
  } catch (const EResultatAnnulation&) {
    FAIL() << "an error that is no cancellation travels as EResultat";
  } catch (const EResultat& R) {
    EXPECT_EQ(R.Message(), u"boom");
  }
  // A cancellation that is not an error never stops.
  EXPECT_FALSE(E->EnregistrerResultat(CreerResultat<TResultatBaseAnnulationTraitementSansErreur>().get(), 6, false));
  IPtr<IResultatOperationTableau> R = InterfaceDe<IResultatOperationTableau>(E);
  EXPECT_EQ(R->NumerosEchecs(), (TArray<Cardinal>{4, 5}));
  EXPECT_EQ(R->NumerosAnnulations(), (TArray<Cardinal>{4, 6}));
}

TEST(ResultatOperationTableauAvecIndices, EtatsEtFormeBinaire) {
  TFixture X;
  IPtr<ICreationResultatOperationTableau> C = CreerResultatOperationTableauAvecIndices(3, &X.Matieres);
  // Three positions, only entry 1 succeeds.
  EXPECT_TRUE(C->AjouterException(EResultat(Droits().get()), 0, true));
  C->SetEchec(0);
  C->SetSucces(1, X.N2);
  EXPECT_FALSE(C->EnregistrerResultat(CreerResultat<TResultatBaseAnnulationTraitementSansErreur>().get(), 2, 0, true));
  // Positions outside the arrays are ignored.
  C->SetSucces(3, X.N1);
  C->SetSucces(-1, X.N1);
  C->SetEchec(7);
  Cardinal N = 0;
  EXPECT_FALSE(C->NumeroSiSucces(3, N));
  EXPECT_FALSE(C->NumeroSiSucces(-1, N));
  EXPECT_FALSE(C->NumeroSiSucces(0, N));
  EXPECT_TRUE(C->NumeroSiSucces(1, N));
  EXPECT_EQ(N, X.N2);

  IPtr<IResultatOperationTableau> R = InterfaceDe<IResultatOperationTableau>(C);
  EXPECT_EQ(R->NombreSucces(), 1);
  EXPECT_TRUE(R->EstErreur());
  EXPECT_FALSE(R->EstAnnulation());
  EXPECT_EQ(R->NumerosEchecs(), (TArray<Cardinal>{0}));
  EXPECT_EQ(R->NumerosAnnulations(), (TArray<Cardinal>{2}));
  EXPECT_EQ(R->NombreEchecs(), 1);

  const Octets O = Octets()
                       .Chaine("TRESULTATOPERATIONTABLEAUAVECINDICES")
                       .Int32(2)
                       .Chaine("TRESULTATBASEDROITSINSUFFISANTS").Int32(0)
                       .Chaine("TRESULTATBASEANNULATIONTRAITEMENTSANSERREUR").Int32(0)
                       .Chaine("MATIERES")
                       .Int32(3)
                       .Int32(0).Int32(2)
                       .Int32(X.Ident(X.N2)).Int32(1)
                       .Int32(0).Int32(3);
  EXPECT_EQ(Hexa(X.Ecrire(R.get())), Hexa(O));
  IPtr<IInterface> LLu = X.Lire(O);
  auto* L = dynamic_cast<TResultatOperationTableauAvecIndices*>(LLu.get());
  ASSERT_TRUE(L);
  EXPECT_EQ(L->Nombre(), 3);
  EXPECT_EQ(L->Numero(1), X.N2);
  EXPECT_EQ(L->Etat(0), TResultatOperationTableauAvecIndices::Echec);
  EXPECT_EQ(L->Etat(2), TResultatOperationTableauAvecIndices::Annulation);
  EXPECT_EQ(L->GetTable(), &X.Matieres);

  // A state outside 0..3, a lying count, every cut: refused.
  auto LDebut = [] { return Octets().Chaine("TRESULTATOPERATIONTABLEAUAVECINDICES").Int32(0).Chaine("MATIERES"); };
  EXPECT_THROW(X.Lire(LDebut().Int32(1).Int32(0).Int32(4)), EReadError);
  EXPECT_THROW(X.Lire(LDebut().Int32(2).Int32(0).Int32(1)), EReadError);
  EXPECT_THROW(X.Lire(LDebut().Int32(1).Int32(555).Int32(1)), EExceptionArticleInexistant);
  const Octets Bon = LDebut().Int32(1).Int32(X.Ident(X.N3)).Int32(1);
  ASSERT_TRUE(X.Lire(Bon));
  for (std::size_t K = 0; K < Bon.V.size(); ++K)
    EXPECT_THROW(X.Lire(TBytes(Bon.V.begin(), Bon.V.begin() + static_cast<std::ptrdiff_t>(K))), Exception) << K;
}

TEST(ResultatOperationTableauAvecIndices, AnnulationEtSuccesSelonLesArticles) {
  TFixture X;
  // Every entry cancelled: a cancellation and an error.
  auto* T = Construire<TResultatOperationTableauAvecIndices>(2, &X.Matieres);
  IPtr<IResultat> R(static_cast<IResultat*>(T));
  T->SetAnnulation(0);
  T->SetAnnulation(1);
  EXPECT_TRUE(R->EstAnnulation());
  EXPECT_TRUE(R->EstErreur());
  // A success whose article is gone is no success, and the entries are no
  // longer all cancelled; entry 0 still has no article.
  T->SetSucces(1, 999);
  EXPECT_EQ(InterfaceDe<IResultatOperationTableau>(R)->NombreSucces(), 0);
  EXPECT_FALSE(R->EstAnnulation());
  EXPECT_TRUE(R->EstErreur());
  T->SetSucces(1, X.N1);
  EXPECT_EQ(InterfaceDe<IResultatOperationTableau>(R)->NombreSucces(), 1);
  // All succeeded: no error, nil unless asked.
  T->SetSucces(0, X.N2);
  EXPECT_FALSE(R->EstErreur());
  EXPECT_FALSE(T->ResultatSelonOption(OOT_ContinuerSiErreur));
  EXPECT_TRUE(T->ResultatSelonOption(OOT_ContinuerSiErreurRetourSucces));
}

}  // namespace test_ResultatOperationTableauTest

// The verification framework over the test base: article checks tested and
// corrected within their bound, the first-error stop, broken references found
// and repaired with their texts, articles in reference error left out of the
// other checks, table and global checks, the service's pacing, and reports.
#include <gtest/gtest.h>

#include "BaseEssai.h"
#include "dataengine/CorrecteurArticle.h"
#include "dataengine/Verification.h"
#include "foundation/base/Format.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/Resultat.h"

using namespace cy;

namespace test_VerificationTest {

// A check that always fails; its correction answers a text and counts.
class TVerifToujoursFausse : public TVerificationArticle {
  CY_CLASSE(TVerifToujoursFausse, TVerificationArticle)
 public:
  IPtr<IResultat> Tester(Cardinal ANumero, TOptionsVerificationArticle*) override {
    ++Tests;
    return GenerationErreurStandard(u"faux " + IntToStr(ANumero), ANumero);
  }
  IPtr<IResultat> Corriger(Cardinal, TOptionsVerificationArticle*) override {
    ++Corrections;
    return CreerErreur(u"tentative");
  }
  Integer Tests = 0, Corrections = 0;
};

// A check refusing rooms named "X": its correction deletes the room.
class TVerifSalleX : public TVerificationArticle {
  CY_CLASSE(TVerifSalleX, TVerificationArticle)
 public:
  IPtr<IResultat> Tester(Cardinal ANumero, TOptionsVerificationArticle*) override {
    ++Tests;
    TypeSalleEssaiCS S;
    FXiObj->Lire(ANumero, &S);
    return S.Nom == u"X" ? CreerErreur(u"salle X") : nullptr;
  }
  IPtr<IResultat> Corriger(Cardinal ANumero, TOptionsVerificationArticle*) override {
    return SuppressionArticle(ANumero);
  }
  Integer Tests = 0;
};

// A check that raises.
class TVerifLevant : public TVerificationArticle {
  CY_CLASSE(TVerifLevant, TVerificationArticle)
 public:
  IPtr<IResultat> Tester(Cardinal, TOptionsVerificationArticle*) override { throw Exception(String(u"boum")); }
};

// A table check whose correction never repairs.
class TVerifTableFausse : public TVerificationTable {
  CY_CLASSE(TVerifTableFausse, TVerificationTable)
 public:
  IPtr<IResultat> Tester(TOptionsVerificationArticle*) override {
    ++Tests;
    return CreerErreur(u"table fausse");
  }
  IPtr<IResultat> Corriger(TOptionsVerificationArticle*) override { return nullptr; }
  Integer Tests = 0;
};

class TGlobalVerifEssai : public TVerificateurGlobal {
  CY_CLASSE(TGlobalVerifEssai, TVerificateurGlobal)
 public:
  using TVerificateurGlobal::TVerificateurGlobal;
  IPtr<IResultat> Tester(IOptionsVerification*) override {
    ++Tests;
    return Reparee ? nullptr : CreerErreur(u"global");
  }
  IPtr<IResultat> Corriger(IOptionsVerification*) override {
    Reparee = true;
    return nullptr;
  }
  Integer Tests = 0;
  Boolean Reparee = false;
};

class TRapporteurVerifEssai : public TObjetInterfacable, public virtual IRapporteurErreursBase {
  CY_CLASSE(TRapporteurVerifEssai, TObjetInterfacable)
  CY_INTERFACES(IRapporteurErreursBase)
 public:
  void SignalerErreur(const String& ATitre, IResultat*, const String&, Boolean, Boolean AParService) override {
    Titres.push_back(ATitre);
    ParService.push_back(AParService);
  }
  void OublierIdentifiant(const String& AId) override { Oublies.push_back(AId); }
  std::vector<String> Titres, Oublies;
  std::vector<Boolean> ParService;
};

// A base verifier declaring what each test puts in it.
class TVerificateurBaseEssai : public TVerificateurBase {
  CY_CLASSE(TVerificateurBaseEssai, TVerificateurBase)
 public:
  using TVerificateurBase::TVerificateurBase;
};

struct TVerificateurBaseVerifTenu {
  TVerificateurBaseEssai* V;
  explicit TVerificateurBaseVerifTenu(TBaseXi* B, IPtr<IRapporteurErreursBase> R = nullptr)
      : V(Construire<TVerificateurBaseEssai>(B, true, std::move(R))) {}
  ~TVerificateurBaseVerifTenu() { V->Free(); }
};

String TexteVerif(const IPtr<IResultat>& R) { return R ? TexteResultat(R.get(), false, u"\n") : String(); }

Cardinal SalleVerif(TBaseXiEssai& B, const String& ANom) {
  TypeSalleEssaiCS S;
  S.Nom = ANom;
  return B.Salles->Creer(S);
}

Cardinal MatiereVerif(TBaseXiEssai& B, const String& ANom) {
  TypeMatiereEssaiCS M;
  M.Nom = ANom;
  return B.Matieres->Creer(M);
}

// A course whose room reference is then broken in place (as a damaged file
// would leave it): the row points at a room that does not exist.
Cardinal CoursCasseVerif(TBaseXiEssai& B, Cardinal AMatiere, Cardinal ASalle) {
  TypeCoursEssaiCS C;
  C.Libelle = u"cassé";
  C.Matiere = AMatiere;
  C.Salle = ASalle;
  const Cardinal N = B.Cours->Creer(C);
  auto* L = static_cast<TypeCoursEssaiCS*>(const_cast<void*>(B.Cours->GetPtrContenuNumero(N)));
  L->Salle = 999;
  return N;
}

}  // namespace test_VerificationTest

using namespace test_VerificationTest;

TEST(Verification, VerificationArticleCorrigeeAuPlusTroisFois) {
  auto B = NouvelleBaseEssai();
  const Cardinal S = SalleVerif(*B, u"A");
  auto* V = Construire<TVerificateurTable>(B.get(), B->Salles);
  auto* C = Construire<TVerifToujoursFausse>();
  V->AjouterVerificationArticle(C);
  IPtr<IResultat> R = V->VerifierSpecifiques(CreerOptionsVerification(cVerifCorriger).get(), nullptr, nullptr);
  EXPECT_EQ(C->Tests, 3);
  EXPECT_EQ(C->Corrections, 3);
  const String LAttendu =
      Format(u"TVerifToujoursFausse>TTableSallesEssaiCS>%d> faux %d\r\ntentative\r\nfaux %d\r\ntentative\r\nfaux "
             u"%d\r\ntentative¤",
             static_cast<Integer>(S), static_cast<Integer>(S), static_cast<Integer>(S), static_cast<Integer>(S));
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), LAttendu);
  // Without bit 1: tested once, not corrected.
  C->Tests = C->Corrections = 0;
  R = V->VerifierSpecifiques(CreerOptionsVerification(cVerifJusquAuBout).get(), nullptr, nullptr);
  EXPECT_EQ(C->Tests, 1);
  EXPECT_EQ(C->Corrections, 0);
  V->Free();
}

TEST(Verification, ArticleSupprimeParSaCorrectionNonReteste) {
  auto B = NouvelleBaseEssai();
  SalleVerif(*B, u"A");
  const Cardinal X = SalleVerif(*B, u"X");
  auto* V = Construire<TVerificateurTable>(B.get(), B->Salles);
  auto* C = Construire<TVerifSalleX>();
  V->AjouterVerificationArticle(C);
  IPtr<IResultat> R = V->VerifierSpecifiques(CreerOptionsVerification(cVerifCorriger).get(), nullptr, nullptr);
  EXPECT_FALSE(B->Salles->ExisteArticle(X));
  EXPECT_EQ(C->Tests, 2);  // A once, X once: no test after its deletion
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), Format(u"TVerifSalleX>TTableSallesEssaiCS>%d> salle X\r\nSuppression article effectuée¤",
                                    static_cast<Integer>(X)));
  V->Free();
}

TEST(Verification, ExceptionsDesVerificationsDeviennentDesLignes) {
  auto B = NouvelleBaseEssai();
  const Cardinal S = SalleVerif(*B, u"A");
  auto* V = Construire<TVerificateurTable>(B.get(), B->Salles);
  V->AjouterVerificationArticle(Construire<TVerifLevant>());
  IPtr<IResultat> R = V->VerifierSpecifiques(CreerOptionsVerification(cVerifCorriger).get(), nullptr, nullptr);
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), Format(u"TVerifLevant>TTableSallesEssaiCS>%d> EXCEPTION SUR TEST VÉRIFICATEUR : boum¤",
                                    static_cast<Integer>(S)));
  V->Free();
}

TEST(Verification, VerificateurSansVerificationsDonneNil) {
  auto B = NouvelleBaseEssai();
  SalleVerif(*B, u"A");
  auto* V = Construire<TVerificateurTable>(B.get(), B->Salles);
  EXPECT_FALSE(V->VerifierSpecifiques(CreerOptionsVerification(cVerifCorriger).get(), nullptr, nullptr));
  EXPECT_FALSE(V->VerifierReferencements(CreerOptionsVerification(0).get(), nullptr, nullptr));
  V->Free();
}

// A broken reference is found, reported with its article number, and
// repaired by the corrector of its field; the article is then sound.
TEST(Verification, ReferenceCasseeTrouveeEtCorrigee) {
  auto B = NouvelleBaseEssai();
  const Cardinal M = MatiereVerif(*B, u"Maths");
  const Cardinal S = SalleVerif(*B, u"A");
  const Cardinal N = CoursCasseVerif(*B, M, S);
  TRapporteurVerifEssai* LRapporteur = Construire<TRapporteurVerifEssai>();
  IPtr<IRapporteurErreursBase> LRap(LRapporteur);
  TVerificateurBaseVerifTenu T(B.get(), LRap);
  auto* VC = Construire<TVerificateurTable>(B.get(), B->Cours);
  VC->DeclarerCorrecteurReference(IPtr<ICorrecteurArticle>(Construire<TCorrecteurModification>(u"Salle", 0u)));
  T.V->AjouterVerificateurTable(VC);

  // Detection only.
  IPtr<IResultat> R = T.V->Verifier(CreerOptionsVerification(cVerifJusquAuBout).get());
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), u"DETECTION DE PROBLEMES DE REFERENCEMENTS");
  ASSERT_EQ(R->GetNombreResultats(), 1);
  EXPECT_EQ(R->GetResultats()[0]->GetMessage(),
            Format(u"---------------------------\r\nTABLE TTableCoursEssaiCS\r\n---------------------------\r\n"
                   u"Article numéro %d : \r\n",
                   static_cast<Integer>(N)));
  EXPECT_EQ(LRapporteur->Titres, std::vector<String>{u"Erreur Base de données"});
  TypeCoursEssaiCS C;
  B->Cours->Lire(N, C);
  EXPECT_EQ(C.Salle, 999u);

  // Detection and correction.
  R = T.V->Verifier(CreerOptionsVerification(cVerifCorriger | cVerifJusquAuBout).get());
  ASSERT_TRUE(R);
  EXPECT_NE(TexteVerif(R).find(u"Modification article effectuée"), String::npos) << UTF8Encode(TexteVerif(R));
  B->Cours->Lire(N, C);
  EXPECT_EQ(C.Salle, 0u);
  EXPECT_FALSE(T.V->Verifier(CreerOptionsVerification(cVerifJusquAuBout).get()));
}

// Articles with broken references are not run through the other checks.
TEST(Verification, ArticleEnErreurDeReferenceNonVerifie) {
  auto B = NouvelleBaseEssai();
  const Cardinal M = MatiereVerif(*B, u"Maths");
  const Cardinal N = CoursCasseVerif(*B, M, SalleVerif(*B, u"A"));
  TVerificateurBaseVerifTenu T(B.get());
  auto* VC = Construire<TVerificateurTable>(B.get(), B->Cours);
  auto* C = Construire<TVerifToujoursFausse>();
  VC->AjouterVerificationArticle(C);
  T.V->AjouterVerificateurTable(VC);
  IPtr<IResultat> R = T.V->Verifier(CreerOptionsVerification(cVerifJusquAuBout).get());
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), u"DETECTION PROBLEMES !!");
  EXPECT_EQ(C->Tests, 0);
  EXPECT_NE(TexteVerif(R).find(Format(u"TVerificateurTable - Article n°%d non vérifié à cause d'erreurs de référencements",
                                 static_cast<Integer>(N))),
            String::npos);
}

// With bit 2 the first error ends the verification: only it is reported.
TEST(Verification, ArretALaPremiereErreur) {
  auto B = NouvelleBaseEssai();
  const Cardinal M = MatiereVerif(*B, u"Maths");
  CoursCasseVerif(*B, M, SalleVerif(*B, u"A"));
  CoursCasseVerif(*B, M, SalleVerif(*B, u"B"));
  TVerificateurBaseVerifTenu T(B.get());
  auto* VC = Construire<TVerificateurTable>(B.get(), B->Cours);
  T.V->AjouterVerificateurTable(VC);
  auto* VS = Construire<TVerificateurTable>(B.get(), B->Salles);
  auto* C = Construire<TVerifToujoursFausse>();
  VS->AjouterVerificationArticle(C);
  T.V->AjouterVerificateurTable(VS);
  IPtr<IResultat> R =
      T.V->Verifier(CreerOptionsVerification(cVerifArretPremiereErreur | cVerifJusquAuBout).get());
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), u"DETECTION DE PROBLEMES DE REFERENCEMENTS");
  ASSERT_EQ(R->GetNombreResultats(), 1);
  const String L = R->GetResultats()[0]->GetMessage();
  EXPECT_EQ(std::count(L.begin(), L.end(), u':'), 1) << UTF8Encode(L);  // one article line
  EXPECT_EQ(C->Tests, 0);
}

TEST(Verification, VerificationTableBorneeEtGlobale) {
  auto B = NouvelleBaseEssai();
  SalleVerif(*B, u"A");
  auto* V = Construire<TVerificateurTable>(B.get(), B->Salles);
  auto* C = Construire<TVerifTableFausse>();
  V->AjouterVerificationTable(C);
  IPtr<IResultat> R = V->VerifierSpecifiques(CreerOptionsVerification(cVerifCorriger).get(), nullptr, nullptr);
  EXPECT_EQ(C->Tests, 4);  // a test, then three corrections each tested again
  ASSERT_TRUE(R);
  V->Free();

  TGlobalVerifEssai G(B.get());
  EXPECT_FALSE(G.Verifier(CreerOptionsVerification(0).get()));
  EXPECT_EQ(G.Tests, 0);
  R = G.Verifier(CreerOptionsVerification(cVerifCorriger).get());
  EXPECT_EQ(G.Tests, 2);
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), u"global");
}

// The service runs only when the base changed, and at most every two seconds.
TEST(Verification, ServiceRythmeParLesChangements) {
  auto B = NouvelleBaseEssai();
  B->PublierLesChangements();
  SalleVerif(*B, u"A");
  TRapporteurVerifEssai* LRapporteur = Construire<TRapporteurVerifEssai>();
  IPtr<IRapporteurErreursBase> LRap(LRapporteur);
  TVerificateurBaseVerifTenu T(B.get(), LRap);
  auto* VS = Construire<TVerificateurTable>(B.get(), B->Salles);
  auto* C = Construire<TVerifToujoursFausse>();
  VS->AjouterVerificationArticle(C);
  T.V->AjouterVerificateurTable(VS);
  EXPECT_FALSE(T.V->GetActif());
  IPtr<IOptionsVerification> O = CreerOptionsVerification(cVerifService);
  EXPECT_FALSE(T.V->Verifier(O.get()));  // nothing changed yet
  T.V->SetActif(true);
  EXPECT_TRUE(T.V->GetService()->GetActif());
  SalleVerif(*B, u"B");
  EXPECT_TRUE(T.V->GetBaseModifiee());
  // Within two seconds of the previous run: nothing, even after a change.
  EXPECT_FALSE(T.V->Verifier(O.get()));
  EXPECT_EQ(C->Tests, 0);
  EXPECT_TRUE(T.V->GetBaseModifiee());
  // Forced, the run happens; the base verifier stays active after a result.
  IPtr<IResultat> R = T.V->Verifier(CreerOptionsVerification(cVerifJusquAuBout).get());
  ASSERT_TRUE(R);
  EXPECT_TRUE(T.V->GetActif());
  T.V->SetActif(false);
  EXPECT_FALSE(T.V->GetService()->GetActif());

  EXPECT_EQ(LRapporteur->ParService, std::vector<Boolean>{false});
}

TEST(Verification, VerificationFinLecture) {
  auto B = NouvelleBaseEssai();
  const Cardinal M = MatiereVerif(*B, u"Maths");
  CoursCasseVerif(*B, M, SalleVerif(*B, u"A"));
  TVerificateurBaseVerifTenu T(B.get());
  T.V->AjouterVerificateurTable(Construire<TVerificateurTable>(B.get(), B->Cours));
  IPtr<IResultat> R = T.V->VerifierFinLecture();
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), u"---------------------------------------\r\nERREURS VERIFICATIONS FIN LECTURE");
  auto* LSans = Construire<TVerificateurBaseEssai>(B.get(), false, nullptr);
  EXPECT_FALSE(LSans->VerifierFinLecture());
  LSans->Free();
}

TEST(Verification, CorrigerUnitaire) {
  auto B = NouvelleBaseEssai();
  SalleVerif(*B, u"A");
  const Cardinal X = SalleVerif(*B, u"X");
  IPtr<IResultat> LParent;
  TVerificateurTable::CorrigerUnitaire(B.get(), B->Salles, {Construire<TVerifSalleX>()}, LParent, nullptr);
  EXPECT_FALSE(B->Salles->ExisteArticle(X));
  ASSERT_TRUE(LParent);
  EXPECT_EQ(LParent->GetMessage(), u"RÉSUMÉ CORRECTIONS");
}

TEST(Verification, RapportListeNumerosParIdents) {
  auto B = NouvelleBaseEssai();
  B->PublierLesChangements();
  const Cardinal A = SalleVerif(*B, u"A");
  const Cardinal C = SalleVerif(*B, u"C");
  IPtr<TRapportVerificationListeNumeros> R(
      Construire<TRapportVerificationListeNumeros>(String(u"r"), B.get(), B->Salles));
  R->Ajouter(C);
  R->Ajouter(A);
  R->Ajouter(C);
  R->Ajouter(12345);
  R->Nettoyer();
  EXPECT_EQ(R->GetNumeros(), (std::vector<Cardinal>{A, C}));
  auto* LFlux = new TBytesStream();
  IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
  R->Serialiser(F.get(), nullptr);
  LFlux->SetPosition(0);
  IPtr<TRapportVerificationListeNumeros> L(Construire<TRapportVerificationListeNumeros>());
  L->SetBaseXi(B.get());
  L->Deserialiser(F.get(), nullptr);
  EXPECT_EQ(L->GetTable(), B->Salles);
  EXPECT_EQ(L->GetNumeros(), (std::vector<Cardinal>{A, C}));
  IPtr<IOptionsVerification> O = CreerOptionsVerification(cVerifCorriger, {IPtr<TRapportVerification>(R.get())});
  EXPECT_EQ(O->GetOptions(), cVerifCorriger | cVerifAvecRapports);
  EXPECT_EQ(O->GetRapport(u"r"), R.get());
  EXPECT_EQ(O->GetRapport(u"s"), nullptr);
}

// The report of an import: counters per table fed from the merge notices,
// the interrupted state, the subtraction of created articles the target no
// longer holds, and the product's texts per table.
#include <gtest/gtest.h>

#include "FusionEssai.h"
#include "dataengine/RapportFusion.h"

namespace cy {
namespace test_RapportFusionTest {

TClassXiCS Cat() { return &TXiCategoriesFusionEssai::ClassInfo(); }
TClassXiCS Noe() { return &TXiNoeudsFusionEssai::ClassInfo(); }
TClassXiCS Fic() { return &TXiFichesFusionEssai::ClassInfo(); }

// Tracks the creations of categories; the special handlings of nodes are not counted.
class TRapportEssai : public TProgressionImportAutreBaseAvecInfos {
  CY_CLASSE(TRapportEssai, TProgressionImportAutreBaseAvecInfos)
 public:
  using TProgressionImportAutreBaseAvecInfos::TProgressionImportAutreBaseAvecInfos;

 protected:
  std::vector<TClassXiCS> GetTablesCreationsSuivies() override { return {Cat()}; }
  std::vector<TClassXiCS> GetTablesTraitementSpecialIgnore() override { return {Noe()}; }
};

struct TRapport {
  TBaseFusionEssaiTenue Cible = NouvelleBaseFusionEssai(2);
  IPtr<TRapportEssai> Observateur;
  explicit TRapport(const std::vector<TClassXiCS>& AUniquementModifiees = {}) {
    auto I = std::make_unique<TInformationsImportations>(nullptr, true);
    I->AjouterTablesUniquementModifiees(AUniquementModifiees);
    Observateur = IPtr<TRapportEssai>(Construire<TRapportEssai>(Cible.get(), std::move(I)));
  }
  TInformationsImportations& Infos() const { return Observateur->Informations(); }
  TypeCompteurParClass Compteurs(TClassXiCS C) const { return Infos().GetCompteurs(C); }
};

IProgressionImport* Observateur_(TRapport& R) { return static_cast<IProgressionImport*>(R.Observateur.get()); }

TEST(RapportFusion, CompteursDepuisLesNotices) {
  TRapport R({Noe()});
  IProgressionImport& P = *Observateur_(R);
  EXPECT_EQ(R.Infos().MessageImportation(), u"Aucune donnée n'a été importée.");
  EXPECT_FALSE(R.Infos().MessageEstARecalculer());
  P.DebutTable(nullptr, 3);
  P.DebutTable(Fic(), 9);
  P.ResultatArticle(Fic(), 1, 10, rmaCreation);
  P.ResultatArticle(Fic(), 2, 0, rmaCreation);          // refused creation
  P.ResultatArticle(Fic(), 3, 5, rmaExistantMisAJour);
  P.ResultatArticle(Fic(), 4, 5, rmaExistantMisAJour);  // the same target article: counted once
  P.ResultatArticle(Fic(), 5, 0, rmaExistantMisAJour);  // refused update
  P.ResultatArticle(Fic(), 6, 0, rmaExistantMisAJour);  // a second refusal of the table: not counted
  P.ResultatArticle(Fic(), 7, 6, rmaExistantInchange);  // no counter
  P.ResultatArticle(Fic(), 8, 6, rmaArticleVide);       // no counter
  P.ResultatArticle(Fic(), 9, 0, rmaArticleVide);       // a refused creation
  P.ResultatArticle(Fic(), 10, 0, rmaTraitementSpecial);
  EXPECT_FALSE(P.ProblemesTranslation(Fic(), 11, {cTranslationRefsInconnues}));
  EXPECT_FALSE(P.ProblemesTranslation(Fic(), 12, {cTranslationAutoreference}));  // not counted
  EXPECT_FALSE(P.ProblemesTranslation(Fic(), 13, {cTranslationOkMaisProblemeEdition}));
  P.FinTable(Fic());
  EXPECT_EQ(R.Compteurs(Fic()), (TypeCompteurParClass{2, 1, 4, 1}));
  EXPECT_TRUE(R.Infos().MessageEstARecalculer());
  // A table whose creation errors count as modification errors.
  P.DebutTable(Noe(), 2);
  P.ResultatArticle(Noe(), 1, 0, rmaCreation);
  P.ResultatArticle(Noe(), 2, 0, rmaTraitementSpecial);  // not counted for this table
  EXPECT_FALSE(P.ProblemesTranslation(Noe(), 3, {cTranslationArticleSourceInexistant}));
  EXPECT_EQ(R.Compteurs(Noe()), (TypeCompteurParClass{0, 0, 0, 2}));
  // A table never met counts from zero.
  EXPECT_EQ(R.Compteurs(Cat()), TypeCompteurParClass{});
  EXPECT_FALSE(P.ConserverTranslationSurRefus(Fic(), 1, 1));
}

TEST(RapportFusion, UneInterruptionFigeLesCompteurs) {
  TRapport R;
  IProgressionImport& P = *Observateur_(R);
  P.DebutTable(Cat(), 2);
  P.ResultatArticle(Cat(), 1, 1, rmaCreation);
  P.MessageImport(false, u"rien");
  EXPECT_FALSE(R.Infos().ErreurInterruption());
  P.MessageImport(true, u"Cycle dans les autoréférences entre articles");
  P.ResultatArticle(Cat(), 2, 2, rmaCreation);
  EXPECT_EQ(R.Compteurs(Cat()).Creations, 1u);
  EXPECT_TRUE(R.Infos().ErreurInterruption());
  EXPECT_EQ(R.Infos().MessageImportation(), u"Cycle dans les autoréférences entre articles");
  EXPECT_FALSE(R.Infos().MessageEstARecalculer());
  // No subtraction at the end of an interrupted import.
  TLoggerFusionEnregistre LMerge;
  P.EtapeImport(2, 0, 0);
  EXPECT_TRUE(LMerge.Lignes().empty());
  // An empty message keeps the one there.
  R.Infos().IndiquerErreurGenerale(u"");
  EXPECT_EQ(R.Infos().MessageImportation(), u"Cycle dans les autoréférences entre articles");
  EXPECT_TRUE(R.Infos().MessageEstARecalculer());
}

TEST(RapportFusion, LesCreationsDisparuesSontRetireesALaFin) {
  TRapport R;
  IProgressionImport& P = *Observateur_(R);
  const Cardinal A = R.Cible->Categorie(u"a"), B = R.Cible->Categorie(u"b"), C = R.Cible->Categorie(u"c");
  const Cardinal N = R.Cible->Noeud(u"n");
  P.DebutTable(Cat(), 3);
  for (Cardinal X : {A, B, C}) P.ResultatArticle(Cat(), X, X, rmaCreation);
  P.DebutTable(Noe(), 1);
  P.ResultatArticle(Noe(), 1, N, rmaCreation);
  // Orphans deleted by the target before the end (an untracked table keeps counting).
  R.Cible->Categories->Supprimer({A, C});
  R.Cible->Noeuds->Supprimer({N});
  TLoggerFusionEnregistre LMerge;
  P.EtapeImport(0, 0, 0);
  EXPECT_EQ(R.Compteurs(Cat()).Creations, 3u);
  P.EtapeImport(2, 0, 0);
  EXPECT_EQ(R.Compteurs(Cat()).Creations, 1u);
  EXPECT_EQ(R.Compteurs(Noe()).Creations, 1u);
  EXPECT_EQ(LMerge.Lignes(),
            (std::vector<String>{u"*** Articles supprimés (orphelins, non complétements importés, ...)",
                                 u"TXiCategoriesFusionEssai : " + UIntToStr(A) + u" " + UIntToStr(C) + u" "}));
  // Subtracting from a table never counted, or a count that is not positive, does nothing.
  R.Infos().SoustraireCreations(Fic(), 2);
  R.Infos().SoustraireCreations(Cat(), 0);
  EXPECT_EQ(R.Compteurs(Fic()), TypeCompteurParClass{});
  EXPECT_EQ(R.Compteurs(Cat()).Creations, 1u);
}

const TClassInfo cEleve{u"TXiEleve", nullptr, nullptr, 0};
const TClassInfo cEntreprise{u"TXiEntreprise", nullptr, nullptr, 0};

TEST(RapportFusion, TextesDuProduitParTable) {
  TDictionnaireTableChainesCY D([](const String& N) -> TClassXiCS {
    if (N == u"TXiEleve") return &cEleve;
    if (N == u"TXiEntreprise") return &cEntreprise;
    return nullptr;
  });
  EXPECT_EQ(D.Nombre(), 2);
  TypeTableauChainesTable S, P;
  ASSERT_TRUE(D.GetChaines(&cEleve, TNC_Singulier, S));
  ASSERT_TRUE(D.GetChaines(&cEleve, TNC_Pluriel, P));
  EXPECT_EQ(S, (TypeTableauChainesTable{u"%d étudiant a été importé.", u"%d étudiant a été modifié.",
                                        u"%d étudiant n'a pas été importé.", u"%d étudiant n'a pas été modifié."}));
  EXPECT_EQ(P, (TypeTableauChainesTable{u"%d étudiants ont été importés.", u"%d étudiants ont été modifiés.",
                                        u"%d étudiants n'ont pas été importés.",
                                        u"%d étudiants n'ont pas été modifiés."}));
  ASSERT_TRUE(D.GetChaines(&cEntreprise, TNC_Singulier, S));
  ASSERT_TRUE(D.GetChaines(&cEntreprise, TNC_Pluriel, P));
  EXPECT_EQ(S.Importes, u"%d entreprise a été importée.");
  EXPECT_EQ(S.NonModifies, u"%d entreprise n'a pas été modifiée.");
  EXPECT_EQ(P.NonImportes, u"%d entreprises n'ont pas été importées.");
  EXPECT_EQ(P.Modifies, u"%d entreprises ont été modifiées.");
  // Every table of the product, each once, with its own plural.
  const std::vector<TypeNomTableRapport>& L = NomsTablesRapportCY();
  EXPECT_EQ(L.size(), 34u);
  for (std::size_t I = 0; I < L.size(); ++I)
    for (std::size_t J = I + 1; J < L.size(); ++J) EXPECT_NE(String(L[I].Table), String(L[J].Table));
  TypeNomTableRapport LQcm{};
  for (const TypeNomTableRapport& N : L)
    if (String(N.Table) == u"TXiQCM") LQcm = N;
  ChainesTableRapport(LQcm, S, P);
  EXPECT_EQ(P.Importes, u"%d QCM ont été importés.");

  // The texts filled with the counters, in the singular up to 1.
  TInformationsImportations I(std::make_unique<TDictionnaireTableChainesCY>([](const String& N) -> TClassXiCS {
                                return N == u"TXiEntreprise" ? &cEntreprise : nullptr;
                              }),
                              false);
  I.IncrementerCompteurs(&cEntreprise, 1, 0, 3, 0);
  EXPECT_EQ(I.TexteCompteur(&cEntreprise, 0), u"1 entreprise a été importée.");
  EXPECT_EQ(I.TexteCompteur(&cEntreprise, 2), u"3 entreprises n'ont pas été importées.");
  EXPECT_EQ(I.TexteCompteur(&cEntreprise, 1), u"0 entreprise a été modifiée.");
  EXPECT_EQ(I.TexteCompteur(&cEleve, 0), u"");
  I.AjouterTablesAffichees({&cEleve, &cEntreprise, &cEleve});
  EXPECT_EQ(I.TablesAffichees(), (std::vector<TClassXiCS>{&cEleve, &cEntreprise}));
}

}  // namespace test_RapportFusionTest
}  // namespace cy

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "domain/vocabulaire/EnumerationsEleves.h"
#include "foundation/base/Encodage.h"

using namespace cy;

namespace test_EnumerationsEleves {

// ---- Quizzes -------------------------------------------------------------------------------

TEST(EnumerationsEleves, GenresDeQuestionDesCodes) {
  const struct {
    const char16_t* Code;
    const char16_t* SousGenre;
    TypeGenreExerciceDeQuestionnaire Genre;
  } cCas[] = {{u"multichoice", u"", GEQ_SingleChoice},  // the first of the two kinds with this code
              {u"truefalse", u"", GEQ_TrueFalse},
              {u"numerical", u"", GEQ_NumericalAnswer},
              {u"shortanswer", u"", GEQ_ShortAnswer},
              {u"spellanswer", u"", GEQ_SpellAnswer},
              {u"matching", u"", GEQ_Matching},
              {u"cloze", u"", GEQ_ClozeField},
              {u"cloze", u"fixed", GEQ_ClozeFixed},
              {u"cloze", u"variable", GEQ_ClozeVariable},
              {u"cloze", u"Fixed", GEQ_ClozeField},  // exact comparison
              {u"cloze", u"autre", GEQ_ClozeField},
              {u"truefalse", u"fixed", GEQ_TrueFalse},  // only cloze questions are refined
              {u"description", u"", GEQ_Essay},
              {u"essay", u"", GEQ_Essay},
              {u"wordorder", u"", GEQ_WordOrder},
              {u"MultiChoice", u"", GEQ_Inconnu},
              {u"calculated", u"", GEQ_Inconnu},
              {u"", u"", GEQ_Inconnu},  // not the free slot of GEQ_SingleChoice
              {u"", u"fixed", GEQ_Inconnu}};
  for (const auto& C : cCas)
    EXPECT_EQ(GenreExerciceDeCode(C.Code, C.SousGenre), C.Genre) << UTF8Encode(C.Code) << "/" << UTF8Encode(C.SousGenre);
  EXPECT_EQ(CodesImportGenreExercice(GEQ_Essay)[1], u"essay");
  EXPECT_EQ(CodesImportGenreExercice(GEQ_Essay)[2], u"");
  EXPECT_EQ(CodesImportGenreExercice(GEQ_Inconnu)[0], u"");
  // Every kind but the unknown one comes back from its first code (cloze
  // refined, multichoice shared).
  for (int I = 1; I < NombreValeurs<TypeGenreExerciceDeQuestionnaire>(); ++I) {
    const auto G = static_cast<TypeGenreExerciceDeQuestionnaire>(I);
    const String LSous = G == GEQ_ClozeFixed ? u"fixed" : G == GEQ_ClozeVariable ? u"variable" : u"";
    const auto R = GenreExerciceDeCode(CodesImportGenreExercice(G)[0], LSous);
    EXPECT_EQ(R, G == GEQ_MultiChoice ? GEQ_SingleChoice : G) << I;
  }
}

TEST(EnumerationsEleves, EtatsDExecutionSaufARefaire) {
  constexpr auto S = EtatsExecutionQCMSaufARefaire();
  EXPECT_TRUE(S.Contains(EQR_EnCours));
  EXPECT_TRUE(S.Contains(EQR_Termine));
  EXPECT_TRUE(S.Contains(EQR_DureeMaxDepassee));
  EXPECT_FALSE(S.Contains(EQR_ARefaire));
}

// ---- Texts ---------------------------------------------------------------------------------

TEST(EnumerationsEleves, TextesFrancais) {
  EXPECT_EQ(TexteSexe(TS_Masculin), u"Masculin");
  EXPECT_EQ(TexteSexe(TS_Feminin), u"Féminin");
  EXPECT_EQ(TexteSexe(TS_Neutre), u"Neutre");
  EXPECT_EQ(LettreSexe(TS_Masculin), u"M");
  EXPECT_EQ(LettreSexe(TS_Feminin), u"F");
  EXPECT_EQ(LettreSexe(TS_Neutre), u"N");
  EXPECT_EQ(LettreSexe(static_cast<TypeSexe>(3)), u"");
  EXPECT_EQ(TexteModeEditionFamille(mefRubrique, u"x"), u"Rubriques prédéfinies");
  EXPECT_EQ(TexteModeEditionFamille(mefLibre), u"Rubriques libres");
  EXPECT_EQ(TexteModeEditionFamille(static_cast<TypeModeEditionFamille>(2), u"tel quel"), u"tel quel");
  const char16_t* const cBac[] = {u"Bac général", u"Bac technologique", u"Bac professionnel", u"Équivalence",
                                  u"Autre", u""};
  for (int I = 0; I < 6; ++I) EXPECT_EQ(TexteGenreDiplomeBAC(static_cast<TypeGenreDiplomeBAC>(I)), cBac[I]);
  const char16_t* const cActions[] = {u"Commentaire", u"E-mail", u"Courrier", u"SMS",
                                      u"Publipostage des ordres de missions", u"Envoi signature électronique"};
  for (int I = 0; I < 6; ++I)
    EXPECT_EQ(TexteNatureActionSuiviEtudiant(static_cast<TypeNatureActionSuiviEtudiant>(I)), cActions[I]);
  EXPECT_EQ(TexteOrigineCreationDecisionCompetence(OCDC_ValideParDefaut), u"Validé");
  EXPECT_EQ(TexteOrigineCreationDecisionCompetence(OCDC_NonValideParDefaut), u"Non validé");
  EXPECT_EQ(TexteOrigineCreationDecisionCompetence(OCDC_ArticleSupplementaire), u"");
  EXPECT_EQ(TexteModeAppel(ma_ParEnseignant), u"Par l'enseignant");
  EXPECT_EQ(TexteModeAppel(ma_QRCodeTournant), u"QR Code tournant");
  EXPECT_EQ(TexteModeAppel(ma_QRCodeFixe), u"QR Code fixe");
  EXPECT_EQ(TexteModeAppel(static_cast<TypeModeAppel>(3)), u"");
}

TEST(EnumerationsEleves, NationalitesLuesParPlusieursFils) {
  const char16_t* const cAttendus[] = {u"A définir", u"Francaise", u"Union Européenne", u"Etranger Hors UE"};
  std::vector<std::thread> LFils;
  std::vector<int> LBons(8, 0);
  for (int F = 0; F < 8; ++F)
    LFils.emplace_back([&, F] {
      for (int N = 0; N < 200; ++N)
        for (int I = 0; I < 4; ++I)
          if (TexteNationaliteCerfa(static_cast<TypeNationaliteCerfa>(I)) == cAttendus[I]) ++LBons[F];
    });
  for (auto& T : LFils) T.join();
  for (int B : LBons) EXPECT_EQ(B, 800);
  EXPECT_EQ(&TextesNationaliteCerfa(), &TextesNationaliteCerfa());  // one array for the program's life
  EXPECT_EQ(TexteNationaliteCerfa(static_cast<TypeNationaliteCerfa>(4)), u"");
}

TEST(EnumerationsEleves, DeclarationsDuCatalogue) {
  EXPECT_EQ(NombreValeurs<TypeGenreExerciceDeQuestionnaire>(), 13);
  EXPECT_EQ(NombreValeurs<TypeRegionsITA>(), 21);
  EXPECT_EQ(TypeInfo<TypeRegionsITA>()->NomValeur(19), u"ValledAosta");
  static_assert(TypePonderationsCalculateur::Nombre == 9);
  EXPECT_EQ(TypeInfo<TypePonderationsCalculateur>()->Kind, tkArray);
  EXPECT_EQ(TypeInfo<TypePonderationsCalculateur>()->Taille, 36u);
  static_assert(TypeGenreExerciceDeQuestionnaireArr::Nombre == 13);
  static_assert(sizeof(TypeParametresQCM) == 2);  // ten parameters
  const PTypeInfo P = TypeInfo<TypePaysITA>();
  ASSERT_EQ(P->Champs.size(), 2u);
  EXPECT_EQ(P->Champs[0].Nom, u"C");
  EXPECT_EQ(P->Champs[1].Nom, u"N");
  EXPECT_EQ(TypeInfo<TProvinceDetailITA>()->Champs[2].Type, TypeInfo<TypeRegionsITA>());
  // The averages engine declares these; the catalogue gives their module.
  const TInfoEnumeration* I = ChercherInfoEnumeration(TypeInfo<TypeOptionCalculMoyenne>());
  ASSERT_NE(I, nullptr);
  EXPECT_EQ(String(I->Module), u"Type_OptionsCalculMoyenne");
  EXPECT_EQ(String(I->Prefixe), u"TOCM_");
  EXPECT_EQ(TexteFormeNom(TOCM_AvecBonusFinal), u"AvecBonusFinal");
}

}  // namespace test_EnumerationsEleves

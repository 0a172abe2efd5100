// The extractor of the zips of a base's files: the descriptor must announce
// the expected kind, unless the check is tolerant; a refused or invalid
// archive raises the kind's message.
#include <gtest/gtest.h>

#include "domain/base/ExtracteurBasePreparationAnneeSuivante.h"
#include "foundation/base/Chaine.h"
#include "foundation/system/BVZipFile.h"

namespace cy {
namespace test_ExtracteurBasePreparationAnneeSuivanteTest {

TBytes ArchiveAvecRacine(const std::string& ARacine) {
  TBytesStream LFlux;
  TBVZipFile LZip;
  LZip.Open(&LFlux, zmWrite);
  const std::string D = "<?xml version=\"1.0\"?>" + ARacine;
  LZip.Add(TBytes(D.begin(), D.end()), cNomDescriptifArchive);
  LZip.Add(TBytes{'x'}, u"Docs/a.txt");
  LZip.Close();
  return LFlux.Bytes();
}

String Resultat(TypeClassificationZIPPAS AGenre, bool ATolerance, const std::string& ARacine) {
  TExtracteurBasePreparationAnneeSuivante X;
  X.FClassificationZIPPAS = AGenre;
  X.FToleranceClassificationZIPPAS = ATolerance;
  TBytesStream F(ArchiveAvecRacine(ARacine));
  X.OuvrirZipperSurFlux(&F);
  try {
    X.Extraire(true);
  } catch (const Exception& E) {
    return E.Message();
  }
  return u"accepté";
}

}  // namespace test_ExtracteurBasePreparationAnneeSuivanteTest

using namespace test_ExtracteurBasePreparationAnneeSuivanteTest;

TEST(ExtracteurBasePreparationAnneeSuivante, GenreAnnonceParLeDescriptif) {
  struct Cas {
    TypeClassificationZIPPAS Genre;
    const char* Attribut;
    const char16_t* Message;
  };
  const Cas LCas[] = {
      {CZP_Complet, "PAS_AnneeScolaire", u"Ce fichier n'est pas un fichier de préparation de rentrée"},
      {CZP_Professeur, "PAS_Prof_AnneeScolaire",
       u"Ce fichier n'est pas un fichier de sauvegarde des données du professeur"},
      {CZP_QCMProf, "QCM_Prof_AnneeScolaire", u"Ce fichier n'est pas un fichier de sauvegarde des QCM du professeur"},
      {CZP_Sondage, "Sondages_AnneeScolaire", u"Ce fichier n'est pas un fichier de sondages"},
      {CZP_Eleve, "Donnees_Eleves_AnneeScolaire",
       u"Ce fichier n'est pas un fichier de sauvegarde des données des élèves"},
      {CZP_Information, "Informations_AnneeScolaire", u"Ce fichier n'est pas un fichier d'informations"},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Attribut);
    const std::string A = C.Attribut;
    EXPECT_EQ(Resultat(C.Genre, false, "<InfosArchive " + A + "=\"2025\"/>"), u"accepté");
    // Empty or absent: refused with the kind's message.
    EXPECT_EQ(Resultat(C.Genre, false, "<InfosArchive " + A + "=\"\"/>"), C.Message);
    EXPECT_EQ(Resultat(C.Genre, false, "<InfosArchive/>"), C.Message);
    // Tolerant: any descriptor passes; an invalid archive still does not.
    EXPECT_EQ(Resultat(C.Genre, true, "<InfosArchive/>"), u"accepté");
    EXPECT_EQ(Resultat(C.Genre, true, "<Autre/>"), C.Message);
    EXPECT_EQ(Resultat(C.Genre, false, "<InfosArchive"), C.Message);
  }
  // A backup of students' data offered where a teacher's backup is expected.
  EXPECT_EQ(Resultat(CZP_Professeur, false, "<InfosArchive Donnees_Eleves_AnneeScolaire=\"2025\"/>"),
            u"Ce fichier n'est pas un fichier de sauvegarde des données du professeur");
}

}  // namespace cy

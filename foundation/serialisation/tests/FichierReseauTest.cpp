#include "foundation/serialisation/FichierReseau.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "foundation/base/Chaine.h"

using namespace cy;
namespace fs = std::filesystem;

namespace {
struct TDossier {
  fs::path Chemin;
  TDossier() {
    char M[] = "/tmp/cy_fichierreseau_XXXXXX";
    Chemin = ::mkdtemp(M);
  }
  ~TDossier() {
    std::error_code E;
    fs::remove_all(Chemin, E);
  }
  String F(const char* N) const { return UTF8ToString((Chemin / N).string()); }
  std::size_t NombreFichiers() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(Chemin), fs::directory_iterator()));
  }
};
}  // namespace

TEST(FichierReseau, CreationEcritureLecture) {
  TDossier D;
  const String N = D.F("sous/base.ndb");
  try {
    TFichierReseau R(N, TFichierReseau::goLectureEcriture, false, false, false);
    FAIL();
  } catch (const EFCreateError& E) {
    EXPECT_EQ(E.Message(), u"Impossible de créer le fichier " + N);
  }
  {
    IPtr<IFormatter> F;
    {
      IPtr<IInterface> LObjet(static_cast<IAvecConteneur*>(
          Construire<TFichierReseau>(N, TFichierReseau::goLectureEcriture, true, false, false)));
      ASSERT_EQ(LObjet->QueryInterface(IFormatter::IID, F.PourSortie()), S_OK);
    }
    // The formatter's reference keeps the file object alive.
    F->WriteString(u"bonjour");
    F->WriteInteger(42);
  }
  TFichierReseau L(N, TFichierReseau::goLecture, false, false, false);
  EXPECT_TRUE(L.EstAccessible());
  EXPECT_EQ(L.Formateur()->ReadString(), u"bonjour");
  EXPECT_EQ(L.Formateur()->ReadInteger(), 42);
  EXPECT_THROW(L.Formateur()->WriteInteger(1), Exception);  // opened for reading
}

TEST(FichierReseau, RemplacementEtCopie) {
  TDossier D;
  const String N = D.F("a.dat");
  std::ofstream(D.Chemin / "a.dat") << "ancien contenu";
  TFichierReseau* A = Construire<TFichierReseau>(N, TFichierReseau::goExclusif, false, true, false);
  EXPECT_EQ(A->Formateur()->GetFlux()->GetSize(), 0);
  EXPECT_EQ(D.NombreFichiers(), 1u);  // the temporary copy is gone
  A->Formateur()->WriteString(u"x");
  TFichierReseau* B = Construire<TFichierReseau>(A, D.F("b.dat"), TFichierReseau::goLectureEcriture, true, false, false);
  EXPECT_EQ(B->Formateur()->GetFlux()->GetSize(), A->Formateur()->GetFlux()->GetSize());
  B->Formateur()->GetFlux()->Seek(0, soBeginning);
  EXPECT_EQ(B->Formateur()->ReadString(), u"x");
  // A file deleted under an open handle is no longer accessible.
  ::unlink(UTF8Encode(D.F("b.dat")).c_str());
  EXPECT_FALSE(B->EstAccessible());
  B->Free();
  A->Free();
}

TEST(FichierReseau, EchecDOuvertureApresEssaisBornes) {
  TDossier D;
  // A folder under that name cannot be opened as a file, whoever runs the test.
  fs::create_directory(D.Chemin / "dossier.dat");
  TFichierReseau::DefinirReessais(1, 3);
  EXPECT_THROW(TFichierReseau(D.F("dossier.dat"), TFichierReseau::goLectureEcriture, false, false, true), EFOpenError);
  TFichierReseau::DefinirReessais(100, 50);
  EXPECT_TRUE(fs::is_directory(D.Chemin / "dossier.dat"));
}

TEST(FichierReseau, SurUnFlux) {
  TFichierReseau* F = Construire<TFichierReseau>(Construire<TBytesStream>(), true);
  F->Formateur()->WriteInteger(7);
  EXPECT_EQ(F->Formateur()->GetFlux()->GetSize(), 4);
  EXPECT_FALSE(F->EstAccessible());  // not a file
  F->Free();
}

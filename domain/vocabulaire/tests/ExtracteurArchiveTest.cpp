// The archive extractor: the descriptor "ContenuArchive.xml" read and checked
// (root, writer's version, refused XML, builder and reader), the locations
// run over their "Emplacement" elements in memory or into files, the one-file
// location of the import of external files, the reader's callbacks (count,
// operations journal), and hostile archives: names leaving the target folder,
// bombs, a fixture written by another ZIP implementation (python3's zipfile).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "domain/vocabulaire/ExtracteurArchive.h"
#include "domain/vocabulaire/I_AdminJournalEvenement.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/system/BVUnZipper.h"
#include "foundation/system/BVZipFile.h"

namespace cy {
namespace test_ExtracteurArchiveTest {

namespace fs = std::filesystem;

using TEntrees = std::vector<std::pair<String, std::string>>;

// An archive written by our ZIP writer.
TBytes Archive(const TEntrees& AEntrees) {
  TBytesStream LFlux;
  TBVZipFile LZip;
  LZip.Open(&LFlux, zmWrite);
  for (const auto& [N, C] : AEntrees) LZip.Add(TBytes(C.begin(), C.end()), N);
  LZip.Close();
  return LFlux.Bytes();
}

std::string Descriptif(const std::string& ACorps) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<InfosArchive>" + ACorps + "</InfosArchive>";
}

std::string Texte(TStream* AFlux) {
  if (!AFlux) return "(nil)";
  std::string S(static_cast<std::size_t>(AFlux->GetSize()), '\0');
  AFlux->SetPosition(0);
  if (!S.empty()) AFlux->ReadBuffer(S.data(), static_cast<Int64>(S.size()));
  return S;
}

std::string LireFichier(const fs::path& P) {
  std::ifstream F(P, std::ios::binary);
  std::stringstream S;
  S << F.rdbuf();
  return S.str();
}

String Message(const std::function<void()>& A) {
  try {
    A();
  } catch (const Exception& E) {
    return E.Message();
  }
  return u"(aucune exception)";
}

struct TDossier {
  fs::path Chemin;
  TDossier() {
    char LModele[] = "/tmp/cy_archive_XXXXXX";
    Chemin = ::mkdtemp(LModele);
  }
  ~TDossier() {
    std::error_code E;
    fs::remove_all(Chemin, E);
  }
  String S(const char* ASous = "") const { return UTF8ToString((Chemin / ASous).string()); }
};

// The files under a folder, relative, "/" separated, sorted.
std::vector<std::string> Fichiers(const fs::path& ARacine) {
  std::vector<std::string> R;
  for (const auto& E : fs::recursive_directory_iterator(ARacine))
    if (E.is_regular_file()) R.push_back(fs::relative(E.path(), ARacine).generic_string());
  std::sort(R.begin(), R.end());
  return R;
}

// The operations journal, registered in the process-wide dictionary while a test runs.
class TJournalEssai : public TObjetInterfacable, public virtual IAdminJournalEvenement {
  CY_CLASSE(TJournalEssai, TObjetInterfacable)
  CY_INTERFACES(IAdminJournalEvenement)
 public:
  void AjouterEvenement(const TArray<String>& ACategories, Integer AStatut, const String& AMessage) override {
    std::string L;
    for (const String& C : ACategories) L += UTF8Encode(C) + "|";
    Lignes.push_back(L + std::to_string(AStatut) + "|" + UTF8Encode(AMessage));
  }
  std::vector<std::string> Lignes;
};

class ExtracteurArchive : public ::testing::Test {
 protected:
  void SetUp() override {
    Journal = IPtr<TJournalEssai>(Construire<TJournalEssai>());
    TSingletonDictionnaireExtensions::AjouterExtension(IAdminJournalEvenement::IID,
                                                       static_cast<IAdminJournalEvenement*>(Journal.get()));
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IAdminJournalEvenement::IID); }
  IPtr<TJournalEssai> Journal;
};

// A location of the kind other parts of the product define: its files go to
// a physical extractor, with the hooks recorded.
class TEmplacementEssai : public TEmplacementAArchiver {
  CY_CLASSE(TEmplacementEssai, TEmplacementAArchiver)
 public:
  TEmplacementEssai(const String& ANom, IPtr<IExtracteurItemPersistancePhysique> APhysique) : FNom(ANom) {
    FExtracteurItemVersFichierPhysique = std::move(APhysique);
  }
  String GetNomNoeud() override { return FNom; }
  void AjouterALArchive(IZipper&) override {}
  void ExtraireFichiers(IUnZipper& Z, const String& ANomNoeud, const TNoeudXml& N, const String& E) override {
    Elements.push_back(UTF8Encode(ANomNoeud + u">" + N.NodeName() + u":" + E));
    inherited::ExtraireFichiers(Z, ANomNoeud, N, E);
  }
  void SelectionnerFichiers(IUnZipper& Z, const String&, const TNoeudXml&, const String& E) override {
    Selections.push_back(UTF8Encode(E));
    SelectionAvant = Z.IndicesSelectionnes().size();
  }
  void FinParcours(TypeParcoursExtraction AType, const TNoeudXml& N) override {
    Fins.push_back(std::to_string(AType) + ":" + UTF8Encode(N.NodeName()));
  }
  TArray<IPtr<IModificateurNomFichier>> GetModificateursNomFichier() override { return Modificateurs; }

  std::vector<std::string> Elements, Selections, Fins;
  std::size_t SelectionAvant = 99;
  TArray<IPtr<IModificateurNomFichier>> Modificateurs;

 private:
  String FNom;
};

// A physical extractor that records what it is asked.
class TPhysiqueEssai : public TObjetInterfacable, public virtual IExtracteurItemPersistancePhysique {
  CY_CLASSE(TPhysiqueEssai, TObjetInterfacable)
  CY_INTERFACES(IExtracteurItemPersistancePhysique)
 public:
  void ExtraireItem(IPersistancePhysique&, Cardinal, const String&) override {}
  void ExtraireOctets(const TBytes& O, const String& N) override {
    Ecrits.push_back(UTF8Encode(N) + "=" + std::string(O.begin(), O.end()));
  }
  void SimulerExtraction(const String& N) override { Simules.push_back(UTF8Encode(N)); }
  std::vector<std::string> Ecrits, Simules;
};

// The extractor as the product's subclasses use it: the descriptor's check
// and the invalid-archive signal recorded.
class TExtracteurEssai : public TExtracteurArchive {
  CY_CLASSE(TExtracteurEssai, TExtracteurArchive)
 public:
  explicit TExtracteurEssai(std::vector<std::string>* AOrdre = nullptr, TLecteurDescriptif* ALecteur = nullptr)
      : TExtracteurArchive(IPtr<IUnZipper>(), nullptr, ALecteur), Ordre(AOrdre ? AOrdre : &FOrdre) {}
  void VerifierDescriptif(const TNoeudXml& R) override {
    Ordre->push_back("verifier:" + UTF8Encode(R.NodeName()));
    if (Refuser) throw Exception(u"refusé");
  }
  void SignalerArchiveInvalide(bool ASimulation) override { Invalides.push_back(ASimulation); }
  std::vector<std::string>* Ordre;
  std::vector<bool> Invalides;
  bool Refuser = false;

 private:
  std::vector<std::string> FOrdre;
};

class TLecteurEssai : public TLecteurDescriptif {
  CY_CLASSE(TLecteurEssai, TLecteurDescriptif)
 public:
  explicit TLecteurEssai(std::vector<std::string>* AOrdre) : FOrdre(AOrdre) {}
  void LireDescriptif(const TNoeudXml& R) override { FOrdre->push_back("lecteur:" + UTF8Encode(R.NodeName())); }

 private:
  std::vector<std::string>* FOrdre;
};

class TConstructeurEssai : public TConstructeurDescriptif {
  CY_CLASSE(TConstructeurEssai, TConstructeurDescriptif)
 public:
  bool ConstruireDescriptif(IUnZipper& Z, TDocumentXml& D) override {
    ++Appels;
    Vide = !D.DocumentElement();
    Entrees = Z.NombreFichiers();
    if (!Valide) return false;
    TNoeudXml R = D.CreateElement(u"InfosArchive");
    D.SetDocumentElement(R);
    R.AppendChild(D.CreateElement(u"Photos")).SetAttribute(u"Emplacement", u"Photos\\");
    return true;
  }
  bool Valide = true;
  bool Vide = false;
  int Appels = 0;
  Integer Entrees = -1;
};

// A reader of another make: ours behind the interface only, so nothing can
// ask it the declared size of an entry before inflating it.
class TLecteurDelegue : public TObjetInterfacable, public virtual IUnZipper {
  CY_CLASSE(TLecteurDelegue, TObjetInterfacable)
  CY_INTERFACES(IUnZipper)
 public:
  TLecteurDelegue() : Z(CreerUnZipper()) {}
  void Ouvrir(const String& F) override { Z->Ouvrir(F); }
  void OuvrirFlux(TStream* F) override { Z->OuvrirFlux(F); }
  void OuvrirFluxLecture(TStream* F) override { Z->OuvrirFluxLecture(F); }
  void Fermer() override { Z->Fermer(); }
  void ExtraireTout() override { Z->ExtraireTout(); }
  void ExtraireMasques(const String& M) override { Z->ExtraireMasques(M); }
  void ExtraireFichier(const String& N) override { Z->ExtraireFichier(N); }
  void ExtraireIndice(Integer I) override { Z->ExtraireIndice(I); }
  void ExtraireVersFlux(const String& N, TStream* F) override { Z->ExtraireVersFlux(N, F); }
  void ExtraireIndiceVersFlux(Integer I, TStream* F) override { Z->ExtraireIndiceVersFlux(I, F); }
  void ExtraireIndiceSousNom(Integer I, const String& N) override { Z->ExtraireIndiceSousNom(I, N); }
  TMemoryStream* RecupererFluxCompresse(Integer I) override { return Z->RecupererFluxCompresse(I); }
  void Selectionner(const String& M, bool U) override { Z->Selectionner(M, U); }
  void ViderSelection() override { Z->ViderSelection(); }
  Integer NombreFichiers() override { return Z->NombreFichiers(); }
  Integer IndexOf(const String& N) override { return Z->IndexOf(N); }
  String NomFichier(Integer I) override { return Z->NomFichier(I); }
  String NomFichierWindows(Integer I) override { return Z->NomFichierWindows(I); }
  bool EstSelectionne(Integer I) override { return Z->EstSelectionne(I); }
  bool EstOuvert() override { return Z->EstOuvert(); }
  TArray<Integer> IndicesSelectionnes() override { return Z->IndicesSelectionnes(); }
  String GetRepertoireDestination() override { return Z->GetRepertoireDestination(); }
  void SetRepertoireDestination(const String& D) override { Z->SetRepertoireDestination(D); }
  void SetOptions(Byte O) override { Z->SetOptions(O); }
  TEvenementProgressionZip GetOnProgression() override { return Z->GetOnProgression(); }
  void SetOnProgression(const TEvenementProgressionZip& E) override { Z->SetOnProgression(E); }
  TEvenementProgressionZip GetEvenement2() override { return {}; }
  void SetEvenement2(const TEvenementProgressionZip&) override {}
  TEvenementProgressionZip GetEvenement3() override { return {}; }
  void SetEvenement3(const TEvenementProgressionZip&) override {}
  IPtr<IUnZipper> Z;
};

// The one-file extraction of the import, on a fresh extractor.
struct TUnFichier {
  TExtracteurArchive Extracteur;
  TEmplacementAArchiverUnFichier* Emplacement;
  TUnFichier() : Emplacement(TEmplacementAArchiverUnFichier::CreateForExtraction(u"Photos")) {
    Extracteur.AjouterEmplacement(Emplacement);
  }
  // The file's bytes, or the error's message.
  std::string Lire(const TBytes& AArchive, const String& ANoeud, const String& AFichier) {
    TBytesStream LFlux(AArchive);
    try {
      const TBytes R = ExtraireFichierDeLArchive(Extracteur, *Emplacement, LFlux, ANoeud, AFichier);
      return std::string(R.begin(), R.end());
    } catch (const Exception& E) {
      return "!" + UTF8Encode(E.Message());
    }
  }
};

const TBytes& ArchivePython() {
  // Written by python3's zipfile (ArchiveHostileEssai.py, an implementation independent of ours):
  // a descriptor, two good files, and names that lead outside the target
  // folder, are absolute, name a drive, hold a control character or use
  // backslashes.
  static const TBytes sOctets = [] {
    const fs::path P = fs::path(__FILE__).parent_path() / "ArchiveHostileEssai.zip";
    const std::string S = LireFichier(P);
    return TBytes(S.begin(), S.end());
  }();
  return sOctets;
}

}  // namespace test_ExtracteurArchiveTest

using namespace test_ExtracteurArchiveTest;

// ---- The descriptor ------------------------------------------------------------------------------

TEST_F(ExtracteurArchive, DescriptifLuOuRefuse) {
  struct Cas {
    const char* Nom;
    std::string Contenu;  // "" : no descriptor entry
    bool Valide;
    std::vector<Cardinal> Version;
  };
  const Cas LCas[] = {
      {"absent", "", false, {}},
      {"sans version", Descriptif("<Photos Emplacement=\"Photos\\\"/>"), true, {}},
      {"avec version",
       Descriptif("<VersionLogicielEcrivain><TypeVersion><Numero>2026</Numero><Numero>0</Numero>"
                  "<Numero>17</Numero></TypeVersion></VersionLogicielEcrivain>"),
       true,
       {2026, 0, 17}},
      {"racine en minuscules", "<infosarchive/>", false, {}},
      {"autre racine", "<ContenuArchive/>", false, {}},
      {"mal formé", "<InfosArchive><Photos></InfosArchive>", false, {}},
      {"vide", " ", false, {}},
      {"DTD et entité",
       "<?xml version=\"1.0\"?><!DOCTYPE InfosArchive [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
       "<InfosArchive>&e;</InfosArchive>",
       false,
       {}},
      {"version qui n'en est pas une",
       Descriptif("<VersionLogicielEcrivain><TypeVersion><Numero>x</Numero></TypeVersion>"
                  "</VersionLogicielEcrivain>"),
       false,
       {}},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TEntrees E{{u"Photos/x.jpg", "X"}};
    if (!C.Contenu.empty()) E.push_back({cNomDescriptifArchive, C.Contenu});
    const TBytes LArchive = Archive(E);
    for (const bool LSeulement : {true, false}) {
      TExtracteurArchive X;
      TBytesStream F(LArchive);
      X.OuvrirZipperSurFlux(&F);
      const String M = Message([&] { X.Extraire(LSeulement); });
      X.FermerZipper();
      EXPECT_EQ(M, C.Valide ? u"(aucune exception)" : u"Ce fichier n'est pas un fichier archive valide.");
      EXPECT_EQ(X.DescriptifValide(), C.Valide);
      EXPECT_EQ(X.VersionLogicielEcrivain().Numeros, C.Version);
    }
  }
}

TEST_F(ExtracteurArchive, VerificationLecteurEtSignalement) {
  const TBytes LValide =
      Archive({{cNomDescriptifArchive, Descriptif("<Photos Emplacement=\"Photos\\\"/>")}, {u"Photos/x.jpg", "X"}});
  const TBytes LSans = Archive({{u"Photos/x.jpg", "X"}});
  {
    // The check sees the root first, then the reader; the locations follow.
    std::vector<std::string> LOrdre;
    TExtracteurEssai Y(&LOrdre, Construire<TLecteurEssai>(&LOrdre));
    auto* E = TEmplacementAArchiverUnFichier::CreateForExtraction(u"Photos");
    E->SetNomFichierAExtraire(u"\\x.jpg");
    Y.AjouterEmplacement(E);
    TBytesStream F(LValide);
    Y.OuvrirZipperSurFlux(&F);
    Y.Extraire(false);
    EXPECT_EQ(LOrdre, (std::vector<std::string>{"verifier:InfosArchive", "lecteur:InfosArchive"}));
    EXPECT_EQ(Texte(E->GetStreamExtrait()), "X");
    // A check-only run leaves the locations alone.
    Y.Extraire(true);
    EXPECT_EQ(LOrdre.size(), 4u);
    EXPECT_EQ(Texte(E->GetStreamExtrait()), "X");
    // A refused descriptor stops the run before the reader and the locations.
    Y.Refuser = true;
    EXPECT_EQ(Message([&] { Y.Extraire(false); }), u"refusé");
    EXPECT_EQ(LOrdre.size(), 5u);
    EXPECT_EQ(LOrdre.back(), "verifier:InfosArchive");
  }
  {
    // No valid descriptor: the signal says whether the run was a dry run.
    TExtracteurEssai X;
    TBytesStream F(LSans);
    X.OuvrirZipperSurFlux(&F);
    X.Extraire(false);
    X.ExecuterParcours(TPE_PourSimulation);
    X.ExecuterParcours(TPE_PourMiseTags);
    EXPECT_EQ(X.Invalides, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(X.Ordre->empty());
  }
}

TEST_F(ExtracteurArchive, ConstructeurPourUneArchiveSansDescriptif) {
  const TBytes LSans = Archive({{u"Photos/x.jpg", "X"}, {u"Autre/y.txt", "Y"}});
  TConstructeurEssai C;
  {
    TExtracteurArchive X(IPtr<IUnZipper>(), &C);
    auto* E = TEmplacementAArchiverUnFichier::CreateForExtraction(u"Photos");
    E->SetNomFichierAExtraire(u"\\x.jpg");
    X.AjouterEmplacement(E);
    TBytesStream F(LSans);
    X.OuvrirZipperSurFlux(&F);
    X.Extraire(false);
    EXPECT_EQ(C.Appels, 1);
    EXPECT_TRUE(C.Vide);
    EXPECT_EQ(C.Entrees, 2);
    EXPECT_TRUE(X.DescriptifValide());
    EXPECT_TRUE(X.VersionLogicielEcrivain().EstVide());
    EXPECT_EQ(Texte(E->GetStreamExtrait()), "X");
    C.Valide = false;
    EXPECT_EQ(Message([&] { X.Extraire(false); }), u"Ce fichier n'est pas un fichier archive valide.");
  }
  {
    // A descriptor that is there but does not load is not rebuilt.
    C.Appels = 0;
    C.Valide = true;
    TExtracteurArchive X(IPtr<IUnZipper>(), &C);
    const TBytes LCasse = Archive({{cNomDescriptifArchive, "<InfosArchive>"}});
    TBytesStream F(LCasse);
    X.OuvrirZipperSurFlux(&F);
    EXPECT_EQ(Message([&] { X.Extraire(true); }), u"Ce fichier n'est pas un fichier archive valide.");
    EXPECT_EQ(C.Appels, 0);
  }
}

// ---- One file into memory ------------------------------------------------------------------------

TEST_F(ExtracteurArchive, UnFichierSousSonEmplacement) {
  const TBytes LArchive =
      Archive({{cNomDescriptifArchive, Descriptif("<Photos Emplacement=\"Photos\\\"/>"
                                                  "<Eleves><Dossier Emplacement=\"Base\\Eleves\\\"/></Eleves>"
                                                  "<Profs Emplacement=\"Archive\\Photos\\\"/>")},
               {u"x.jpg", "racine"},
               {u"Autres/x.jpg", "autres"},
               {u"Photos/sous/x.jpg", "sous-dossier"},
               {u"Photos/x.jpg", "photos"},
               {u"Base/Eleves/e.txt", "eleve"},
               {u"Archive/Photos/p.jpg", "archive"}});
  TUnFichier U;
  // Only the entry of that folder, not one of the same name elsewhere.
  EXPECT_EQ(U.Lire(LArchive, u"Photos", u"x.jpg"), "photos");
  EXPECT_EQ(U.Emplacement->NomFichierExtrait(), u"Photos\\x.jpg");
  EXPECT_EQ(U.Extracteur.NombreExtraits(), 1);
  // Descendant elements carry folders as well; names in "/" form work alike.
  EXPECT_EQ(U.Lire(LArchive, u"Eleves", u"e.txt"), "eleve");
  EXPECT_EQ(U.Lire(LArchive, u"Photos", u"sous/x.jpg"), "sous-dossier");
  // Absent: no stream, never the former one.
  EXPECT_EQ(U.Lire(LArchive, u"Photos", u"y.jpg"), "!Le fichier n'est pas présent dans le zip.");
  EXPECT_EQ(U.Lire(LArchive, u"Inconnu", u"x.jpg"), "!Le fichier n'est pas présent dans le zip.");
  EXPECT_EQ(U.Lire(LArchive, u"Eleves", u"x.jpg"), "!Le fichier n'est pas présent dans le zip.");
  // The node name is never read as an XPath expression.
  EXPECT_EQ(U.Lire(LArchive, u"Photos | //*", u"x.jpg"), "!Le fichier n'est pas présent dans le zip.");
  EXPECT_EQ(U.Extracteur.NombreExtraits(), 3);
  // Under the location "Photos", a file named with the folder that ends the
  // "Emplacement" is looked for from its parent.
  {
    TUnFichier V;
    V.Emplacement->SetNomNoeud(u"Photos");
    const TBytes LPhotos = Archive({{cNomDescriptifArchive, Descriptif("<Photos Emplacement=\"Archive\\Photos\\\"/>")},
                                    {u"Archive/Photos/p.jpg", "archive"}});
    TBytesStream F(LPhotos);
    V.Emplacement->SetNomFichierAExtraire(u"\\Photos\\p.jpg");
    V.Extracteur.OuvrirZipperSurFlux(&F);
    V.Extracteur.Extraire(false);
    V.Extracteur.FermerZipper();
    EXPECT_EQ(Texte(V.Emplacement->GetStreamExtrait()), "archive");
  }
  // Under another location the rule does not apply.
  EXPECT_EQ(U.Lire(LArchive, u"Profs", u"Photos/p.jpg"), "!Le fichier n'est pas présent dans le zip.");
  EXPECT_EQ(U.Lire(LArchive, u"Profs", u"p.jpg"), "archive");
  EXPECT_TRUE(Journal->Lignes.empty());
}

TEST_F(ExtracteurArchive, PremiereEntreeEtPremierElementSeulement) {
  const TBytes LArchive = Archive(
      {{cNomDescriptifArchive, Descriptif("<Photos Emplacement=\"P1\\\"><Sous Emplacement=\"P2\\\"/></Photos>")},
       {u"P1/b.jpg", "p1-b"},
       {u"P1/a.jpg", "p1-a"},
       {u"P2/a.jpg", "p2-a"},
       {u"P2/c.jpg", "p2-c"}});
  TUnFichier U;
  // Two entries match: the first in the reader's order.
  EXPECT_EQ(U.Lire(LArchive, u"Photos", u"*.jpg"), "p1-b");
  // The first element that gave the file ends the walk; the next one is
  // looked at when the first has none.
  EXPECT_EQ(U.Lire(LArchive, u"Photos", u"a.jpg"), "p1-a");
  EXPECT_EQ(U.Lire(LArchive, u"Photos", u"c.jpg"), "p2-c");
  // A sub-folder keeps only the folders that end with it (exact comparison).
  TBytesStream F(LArchive);
  U.Emplacement->SetNomFichierAExtraire(u"\\a.jpg");
  U.Emplacement->SetSousRepertoireEmplacement(u"P2\\");
  U.Extracteur.OuvrirZipperSurFlux(&F);
  U.Extracteur.Extraire(false);
  EXPECT_EQ(Texte(U.Emplacement->GetStreamExtrait()), "p2-a");
  U.Emplacement->SetSousRepertoireEmplacement(u"p2\\");
  U.Extracteur.Extraire(false);
  EXPECT_EQ(U.Emplacement->GetStreamExtrait(), nullptr);
  U.Extracteur.FermerZipper();
}

TEST_F(ExtracteurArchive, FluxDonneDeLExterieur) {
  const TBytes LArchive =
      Archive({{cNomDescriptifArchive, Descriptif("<Photos Emplacement=\"Photos\\\"/>")}, {u"Photos/x.jpg", "X"}});
  TBytesStream LMien;
  LMien.WriteBuffer("avant:", 6);
  {
    TExtracteurArchive X;
    auto* E = TEmplacementAArchiverUnFichier::CreateForExtraction(u"Photos");
    E->SetNomFichierAExtraire(u"\\x.jpg");
    E->SetStreamExtrait(&LMien);
    X.AjouterEmplacement(E);
    TBytesStream F(LArchive);
    X.OuvrirZipperSurFlux(&F);
    X.Extraire(false);
    EXPECT_EQ(E->GetStreamExtrait(), &LMien);
  }
  // Written after what the caller had; the stream outlives the location.
  EXPECT_EQ(Texte(&LMien), "avant:X");
  // Given back: the location extracts into a stream of its own again.
  TExtracteurArchive X;
  auto* E = TEmplacementAArchiverUnFichier::CreateForExtraction(u"Photos");
  E->SetNomFichierAExtraire(u"\\x.jpg");
  E->SetStreamExtrait(&LMien);
  E->SetStreamExtrait(nullptr);
  X.AjouterEmplacement(E);
  TBytesStream F(LArchive);
  X.OuvrirZipperSurFlux(&F);
  X.Extraire(false);
  EXPECT_EQ(Texte(E->GetStreamExtrait()), "X");
  EXPECT_EQ(Texte(&LMien), "avant:X");
}

// ---- Locations writing files ----------------------------------------------------------------------

TEST_F(ExtracteurArchive, EmplacementVersFichiers) {
  TDossier D;
  const TBytes LArchive = Archive(
      {{cNomDescriptifArchive,
        Descriptif(
            "<Docs Emplacement=\"B\\\"><Dossier Emplacement=\"A\\\"/><Rien/></Docs><Autre Emplacement=\"C\\\"/>")},
       {u"A/un.txt", "1"},
       {u"A/deux.txt", "2"},
       {u"B/trois.txt", "3"},
       {u"C/non.txt", "non"},
       {u"quatre.txt", "4"}});
  TExtracteurArchive X;
  auto* E = Construire<TEmplacementEssai>(
      u"Docs", IPtr<IExtracteurItemPersistancePhysique>(Construire<TExtracteurItemPersistancePhysiqueStd>(D.S())));
  X.AjouterEmplacement(E);
  TBytesStream F(LArchive);
  X.OuvrirZipperSurFlux(&F);
  X.Extraire(false);
  // The location element itself, then its descendants, in document order.
  EXPECT_EQ(E->Elements, (std::vector<std::string>{"Docs>Docs:B\\", "Docs>Dossier:A\\"}));
  EXPECT_EQ(E->Fins, (std::vector<std::string>{"1:Docs"}));
  EXPECT_EQ(Fichiers(D.Chemin), (std::vector<std::string>{"A/deux.txt", "A/un.txt", "B/trois.txt"}));
  EXPECT_EQ(LireFichier(D.Chemin / "A" / "un.txt"), "1");
  EXPECT_EQ(X.NombreExtraits(), 3);
  // Nothing for memory: the location writes files.
  EXPECT_EQ(E->StreamExtrait(), nullptr);
  EXPECT_EQ(E->NomFichierExtrait(), u"");
  // The default node of the descriptor when writing.
  TDocumentXml Doc = TDocumentXml::Creer();
  Doc.SetDocumentElement(Doc.CreateElement(u"InfosArchive"));
  EXPECT_EQ(E->AjouterAuDescriptif(Doc.DocumentElement()).NodeName(), u"Docs");
  EXPECT_EQ(Doc.DocumentElement().FirstChild().NodeName(), u"Docs");
}

TEST_F(ExtracteurArchive, SimulationEtSelection) {
  const TBytes LArchive =
      Archive({{cNomDescriptifArchive, Descriptif("<Docs Emplacement=\"A\\\"/><Photos Emplacement=\"A\\\"/>")},
               {u"A/bon.txt", "1"},
               {u"A/sous/", ""},
               {u"B/autre.txt", "2"}});
  auto P = IPtr<TPhysiqueEssai>(Construire<TPhysiqueEssai>());
  TExtracteurArchive X;
  auto* E = Construire<TEmplacementEssai>(u"Docs", IPtr<IExtracteurItemPersistancePhysique>(P.get()));
  E->Modificateurs.push_back(IPtr<IModificateurNomFichier>(Construire<TModificateurNomFichierStd>(u"bon", u"BIEN")));
  auto* M = TEmplacementAArchiverUnFichier::CreateForExtraction(u"Photos");
  M->SetNomFichierAExtraire(u"\\bon.txt");
  X.AjouterEmplacement(E);
  X.AjouterEmplacement(M);
  TBytesStream F(LArchive);
  X.OuvrirZipperSurFlux(&F);
  // Dry run: each selected name, renamed, goes to the physical extractor;
  // the location in memory does nothing and nothing is written.
  X.ExecuterParcours(TPE_PourSimulation);
  EXPECT_EQ(P->Simules, (std::vector<std::string>{"A/BIEN.txt", "A/sous/"}));
  EXPECT_TRUE(P->Ecrits.empty());
  EXPECT_EQ(M->GetStreamExtrait(), nullptr);
  EXPECT_EQ(E->Fins, (std::vector<std::string>{"3:Docs"}));
  // Selection run: the reader's selection is cleared first, the hook fills it, nothing is taken.
  X.UnZipper()->Selectionner(u"*.*", true);
  X.ExecuterParcours(TPE_PourMiseTags);
  EXPECT_EQ(E->Selections, (std::vector<std::string>{"A\\"}));
  EXPECT_EQ(E->SelectionAvant, 0u);
  EXPECT_TRUE(P->Ecrits.empty());
  EXPECT_TRUE(E->Elements.empty());
  // Extraction: renamed, folder entries left to the files' folders.
  X.Extraire(false);
  EXPECT_EQ(P->Ecrits, (std::vector<std::string>{"A/BIEN.txt=1"}));
  EXPECT_EQ(Texte(M->GetStreamExtrait()), "1");
  EXPECT_EQ(M->NomFichierExtrait(), u"A\\bon.txt");
}

// ---- Hostile archives ----------------------------------------------------------------------------

TEST_F(ExtracteurArchive, ArchiveDUneAutreImplementationEtNomsHostiles) {
  const TBytes& LArchive = ArchivePython();
  ASSERT_GT(LArchive.size(), 500u);
  // The good files are read from python's archive, the version too.
  {
    TUnFichier U;
    EXPECT_EQ(U.Lire(LArchive, u"Photos", u"x.jpg"), "PHOTO-X");
    EXPECT_EQ(U.Extracteur.VersionLogicielEcrivain().Numeros, (std::vector<Cardinal>{2025, 1, 3}));
  }
  // "Tout" takes every entry to files: the hostile ones are refused one by
  // one, reported to the journal, and the others are written; nothing
  // leaves the target folder.
  TDossier D;
  fs::create_directories(D.Chemin / "cible");
  TExtracteurArchive X;
  X.AjouterEmplacement(Construire<TEmplacementEssai>(
      u"Tout",
      IPtr<IExtracteurItemPersistancePhysique>(Construire<TExtracteurItemPersistancePhysiqueStd>(D.S("cible")))));
  TBytesStream F(LArchive);
  X.OuvrirZipperSurFlux(&F);
  X.Extraire(false);
  X.FermerZipper();
  EXPECT_EQ(Fichiers(D.Chemin), (std::vector<std::string>{"cible/ContenuArchive.xml", "cible/Docs/bon.txt",
                                                          "cible/Docs/sous/win.txt", "cible/Photos/x.jpg"}));
  EXPECT_EQ(X.NombreExtraits(), 3);
  const std::string P = "BASE|2|Extraction d'archive: Echec de l'extraction de ";
  EXPECT_EQ(Journal->Lignes,
            (std::vector<std::string>{P + "..\\evil.txt dans ", P + "\\abs.txt dans ", P + "..\\evil2.txt dans ",
                                      P + "C:\\drive.txt dans ", P + "ctl\x01.txt dans "}));
  // With a reader of the caller's, no callback is attached: the first
  // hostile entry stops the run with its reason.
  TDossier D2;
  TExtracteurArchive Y(CreerUnZipper());
  Y.AjouterEmplacement(Construire<TEmplacementEssai>(
      u"Tout", IPtr<IExtracteurItemPersistancePhysique>(Construire<TExtracteurItemPersistancePhysiqueStd>(D2.S()))));
  TBytesStream F2(LArchive);
  Y.OuvrirZipperSurFlux(&F2);
  EXPECT_EQ(Message([&] { Y.Extraire(false); }), u"Nom d'entrée refusé dans l'archive zip : ..\\evil.txt");
  EXPECT_EQ(Y.NombreExtraits(), 0);
}

TEST_F(ExtracteurArchive, EmplacementHostileNeSortPasDeLaCible) {
  // An "Emplacement" that climbs, is absolute or names a drive selects
  // entries by name only; their names are checked before any write.
  for (const char* LEmplacement : {"..\\", "\\", "C:\\", "..\\..\\etc\\", "Docs\\..\\..\\"}) {
    SCOPED_TRACE(LEmplacement);
    TDossier D;
    fs::create_directories(D.Chemin / "cible");
    const std::string LDescriptif = Descriptif(std::string("<Tout Emplacement=\"") + LEmplacement + "\"/>");
    {
      TExtracteurArchive X;
      X.AjouterEmplacement(Construire<TEmplacementEssai>(
          u"Tout",
          IPtr<IExtracteurItemPersistancePhysique>(Construire<TExtracteurItemPersistancePhysiqueStd>(D.S("cible")))));
      const TBytes LArchive = Archive({{cNomDescriptifArchive, LDescriptif}, {u"Docs/bon.txt", "bon"}});
      TBytesStream F(LArchive);
      X.OuvrirZipperSurFlux(&F);
      X.Extraire(false);
    }
    {
      // python's archive, with its hostile names, run under that folder.
      TExtracteurArchive Z;
      auto* E = Construire<TEmplacementEssai>(
          u"Tout",
          IPtr<IExtracteurItemPersistancePhysique>(Construire<TExtracteurItemPersistancePhysiqueStd>(D.S("cible"))));
      Z.AjouterEmplacement(E);
      TBytesStream F(ArchivePython());
      Z.OuvrirZipperSurFlux(&F);
      TDocumentXml Doc = TDocumentXml::Creer();
      Doc.LoadXml(UTF8ToString(LDescriptif));
      E->ExecuteExtraction(*Z.UnZipper(), Doc.DocumentElement(), TPE_PourExtraction);
    }
    for (const auto& Nom : Fichiers(D.Chemin)) EXPECT_EQ(Nom.rfind("cible/", 0), 0u) << Nom;
  }
}

TEST_F(ExtracteurArchive, TaillesBornees) {
  const std::string LGros(4 << 20, 'z');  // 4 MiB that deflate to a few kilobytes
  const TBytes LArchive = Archive({{cNomDescriptifArchive, Descriptif("<Photos Emplacement=\"Photos\\\"/>")},
                                   {u"Photos/bombe.jpg", LGros},
                                   {u"Photos/petit.jpg", "petit"}});
  {
    // With the standard reader the entry is refused and reported; the run goes on.
    TUnFichier U;
    U.Extracteur.SetTailleMaxEntree(1 << 20);
    EXPECT_EQ(U.Lire(LArchive, u"Photos", u"*.jpg"), "petit");
    EXPECT_EQ(U.Emplacement->NomFichierExtrait(), u"Photos\\petit.jpg");
    EXPECT_EQ(
        Journal->Lignes,
        (std::vector<std::string>{"BASE|2|Extraction d'archive: Echec de l'extraction de Photos\\bombe.jpg dans "}));
    EXPECT_EQ(U.Lire(LArchive, u"Photos", u"bombe.jpg"), "!Le fichier n'est pas présent dans le zip.");
    // Narrowed to the size of the file expected: the descriptor is still read.
    U.Extracteur.SetTailleMaxEntree(5);
    EXPECT_EQ(U.Lire(LArchive, u"Photos", u"petit.jpg"), "petit");
    // The limit is a setting: raised, the entry comes whole.
    U.Extracteur.SetTailleMaxEntree(8 << 20);
    EXPECT_EQ(U.Lire(LArchive, u"Photos", u"bombe.jpg").size(), LGros.size());
  }
  // Readers of the caller's: ours refuses by the declared size before
  // inflating, another one is stopped while inflating; nothing is kept.
  for (const bool LNotre : {true, false}) {
    SCOPED_TRACE(LNotre);
    TExtracteurArchive X(LNotre ? CreerUnZipper() : IPtr<IUnZipper>(Construire<TLecteurDelegue>()));
    X.SetTailleMaxEntree(1 << 20);
    auto* E = TEmplacementAArchiverUnFichier::CreateForExtraction(u"Photos");
    E->SetNomFichierAExtraire(u"\\bombe.jpg");
    X.AjouterEmplacement(E);
    TBytesStream F(LArchive);
    X.OuvrirZipperSurFlux(&F);
    EXPECT_EQ(Message([&] { X.Extraire(false); }),
              u"Entrée de l'archive zip plus grande que la taille permise (1048576 octets) : Photos\\bombe.jpg");
    EXPECT_EQ(E->GetStreamExtrait(), nullptr);
    EXPECT_EQ(E->StreamExtrait()->GetSize(), 0);
  }
  // Written to files: each entry under the entry limit, the run under the
  // total; the entry that would pass it is refused, the run goes on.
  {
    TDossier D;
    const std::string LMoyen(600 << 10, 'm');
    const TBytes LPlusieurs = Archive({{cNomDescriptifArchive, Descriptif("<Docs Emplacement=\"D\\\"/>")},
                                       {u"D/1.bin", LMoyen},
                                       {u"D/2.bin", LMoyen},
                                       {u"D/3.bin", "petit"}});
    TExtracteurArchive X;
    X.SetTailleMaxEntree(1 << 20);
    X.SetTailleMaxTotale(1 << 20);
    X.AjouterEmplacement(Construire<TEmplacementEssai>(
        u"Docs", IPtr<IExtracteurItemPersistancePhysique>(Construire<TExtracteurItemPersistancePhysiqueStd>(D.S()))));
    TBytesStream F(LPlusieurs);
    X.OuvrirZipperSurFlux(&F);
    Journal->Lignes.clear();
    X.Extraire(false);
    EXPECT_EQ(Fichiers(D.Chemin), (std::vector<std::string>{"D/1.bin", "D/3.bin"}));
    EXPECT_EQ(Journal->Lignes, (std::vector<std::string>{
                                   "BASE|2|Extraction d'archive: Echec de l'extraction de D\\2.bin dans "}));
    // Each run starts afresh.
    fs::remove_all(D.Chemin / "D");
    X.Extraire(false);
    EXPECT_EQ(Fichiers(D.Chemin), (std::vector<std::string>{"D/1.bin", "D/3.bin"}));
    EXPECT_EQ(TExtracteurArchive::cTailleMaxTotaleParDefaut, Int64(4) << 30);
  }
  // A descriptor of more than 16 MiB is not one.
  {
    const TBytes LEnorme =
        Archive({{cNomDescriptifArchive, "<InfosArchive>" + std::string(17 << 20, ' ') + "</InfosArchive>"}});
    TExtracteurArchive X;
    X.SetTailleMaxEntree(Int64(64) << 20);
    TBytesStream F(LEnorme);
    X.OuvrirZipperSurFlux(&F);
    EXPECT_EQ(Message([&] { X.Extraire(true); }), u"Ce fichier n'est pas un fichier archive valide.");
  }
}

TEST_F(ExtracteurArchive, EntreeCorrompueSignaleeEtRunPoursuivi) {
  // A stored entry whose bytes no longer match its CRC.
  const std::string LDesc = Descriptif("<Photos Emplacement=\"Photos\\\"/>");
  TBytesStream LFlux;
  TBVZipFile Z;
  Z.Open(&LFlux, zmWrite);
  Z.Add(TBytes(LDesc.begin(), LDesc.end()), cNomDescriptifArchive);
  const std::string LA = "AAAAAAAAAAAAAAAAAAAAAAAA";
  Z.Add(TBytes(LA.begin(), LA.end()), u"Photos/a.jpg", 0);
  Z.Add(TBytes{'b'}, u"Photos/b.jpg", 0);
  Z.Close();
  TBytes LArchive = LFlux.Bytes();
  const auto P = std::search(LArchive.begin(), LArchive.end(), LA.begin(), LA.end());
  ASSERT_NE(P, LArchive.end());
  P[5] ^= 0x55;
  TUnFichier U;
  EXPECT_EQ(U.Lire(LArchive, u"Photos", u"?.jpg"), "b");
  ASSERT_EQ(Journal->Lignes.size(), 1u);
  EXPECT_EQ(Journal->Lignes[0], "BASE|2|Extraction d'archive: Echec de l'extraction de Photos\\a.jpg dans ");
  EXPECT_EQ(U.Extracteur.NombreExtraits(), 1);
}

}  // namespace cy

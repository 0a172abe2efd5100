// libFuzzer target: any bytes as the descriptor "ContenuArchive.xml" of an
// archive whose other entries are fixed, so that the search reaches the
// reading of the descriptor (root, writer's version, "Emplacement" elements)
// and the locations' masks built from it. Every run kind is tried with a
// location in memory, a location handing its files to a physical extractor
// that keeps them in memory, and a one-file location. Each outcome is a
// result or an error of ours, never a crash; every name handed to the
// physical extractor is relative, without "..", without control characters.
//
// With CY_FUZZ_SEMENCES=<folder> in the environment, the program writes a few
// valid descriptors into that folder and stops.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "domain/vocabulaire/ExtracteurArchive.h"
#include "foundation/base/Chaine.h"
#include "foundation/system/BVZipFile.h"
#include "domain/vocabulaire/fuzz/NomsArchiveFuzz.h"
#include "foundation/base/fuzz/SemencesFuzz.h"

namespace cy::fuzz_ExtracteurArchiveDescriptif {

constexpr Int64 cLimiteEntree = 1 << 16;

using fuzz_NomsArchive::NomSur;

class TPhysiqueMemoire : public TObjetInterfacable, public virtual IExtracteurItemPersistancePhysique {
  CY_CLASSE(TPhysiqueMemoire, TObjetInterfacable)
  CY_INTERFACES(IExtracteurItemPersistancePhysique)
 public:
  void ExtraireItem(IPersistancePhysique&, Cardinal, const String&) override { std::abort(); }
  void ExtraireOctets(const TBytes& AOctets, const String& ANom) override {
    if (!NomSur(ANom, false) || static_cast<Int64>(AOctets.size()) > cLimiteEntree) std::abort();
  }
  void SimulerExtraction(const String& ANom) override {
    if (!NomSur(ANom, true)) std::abort();
  }
};

class TEmplacementFuzz : public TEmplacementAArchiver {
  CY_CLASSE(TEmplacementFuzz, TEmplacementAArchiver)
 public:
  TEmplacementFuzz(const String& ANom, IPtr<IExtracteurItemPersistancePhysique> APhysique) : FNom(ANom) {
    FExtracteurItemVersFichierPhysique = std::move(APhysique);
  }
  String GetNomNoeud() override { return FNom; }
  void AjouterALArchive(IZipper&) override {}

 private:
  String FNom;
};

// The fixed entries around the descriptor: files at the root, in folders,
// a folder entry, names with "..", an absolute name and a backslash. Written
// once; each run adds the descriptor to a copy (the writer's buffers are
// large, so one entry written per run keeps the search fast).
const TBytes& EntreesFixes() {
  static const TBytes sEntrees = [] {
    TBytesStream LFlux;
    TBVZipFile LZip;
    LZip.Open(&LFlux, zmWrite);
    const std::pair<const char16_t*, const char*> LEntrees[] = {
        {u"racine.txt", "r"},          {u"Photos/x.jpg", "photo x"}, {u"Photos/Eleves/e.jpg", "eleve"},
        {u"Docs/a.txt", "document a"}, {u"Docs/Annexes/", ""},       {u"Docs/Annexes/b.txt", "annexe b"},
        {u"Docs/../evade.txt", "non"}, {u"/absolu.txt", "non"},      {u"Docs\\c.txt", "oblique"},
    };
    for (const auto& [N, C] : LEntrees) LZip.Add(TBytes(C, C + std::char_traits<char>::length(C)), N);
    LZip.Close();
    return LFlux.Bytes();
  }();
  return sEntrees;
}

TBytes Archive(const TBytes& ADescriptif) {
  TBytesStream LFlux(EntreesFixes());
  TBVZipFile LZip;
  LZip.Open(&LFlux, zmReadWrite);
  LZip.Add(ADescriptif, u"ContenuArchive.xml", 0);
  LZip.Close();
  return LFlux.Bytes();
}

void Executer(const std::uint8_t* AData, std::size_t ATaille) {
  TBytesStream LFlux(Archive(TBytes(AData, AData + ATaille)));
  IPtr<TPhysiqueMemoire> LPhysique(Construire<TPhysiqueMemoire>());
  TExtracteurArchive X;
  X.SetTailleMaxEntree(cLimiteEntree);
  X.AjouterEmplacement(Construire<TEmplacementFuzz>(u"Photos", nullptr));
  X.AjouterEmplacement(
      Construire<TEmplacementFuzz>(u"Documents", IPtr<IExtracteurItemPersistancePhysique>(LPhysique.get())));
  TEmplacementAArchiverUnFichier* LUnFichier = TEmplacementAArchiverUnFichier::CreateForExtraction(u"Photos");
  LUnFichier->SetNomFichierAExtraire(u"\\Photos\\x.jpg");
  X.AjouterEmplacement(LUnFichier);
  X.OuvrirZipperSurFlux(&LFlux);
  for (const TypeParcoursExtraction LType :
       {TPE_PourAnalyseCoherence, TPE_PourMiseTags, TPE_PourSimulation, TPE_PourExtraction}) {
    try {
      X.ExecuterParcours(LType);
    } catch (const Exception&) {
    }
  }
  X.FermerZipper();
}

void EcrireSemences(const char* ADossier) {
  const std::string LSemences[] = {
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<InfosArchive>"
      "<VersionLogicielEcrivain>2026.1.0.0</VersionLogicielEcrivain>"
      "<Photos Emplacement=\"Photos\\\"><Eleves Emplacement=\"Photos\\Eleves\\\"/></Photos>"
      "<Documents Emplacement=\"Docs\\\"><Sous Emplacement=\"Docs\\Annexes\\\"/></Documents></InfosArchive>",
      "<InfosArchive><Photos Emplacement=\"\\\"/><Documents Emplacement=\"\"/></InfosArchive>",
      "<InfosArchive><Documents Emplacement=\"..\\\"><X Emplacement=\"/\"/></Documents></InfosArchive>",
      "<?xml version=\"1.0\" encoding=\"UTF-16\"?><InfosArchive/>",
  };
  std::vector<TBytes> L;
  for (const std::string& S : LSemences) L.emplace_back(S.begin(), S.end());
  EcrireSemencesFuzz(ADossier, L);
}

}  // namespace cy::fuzz_ExtracteurArchiveDescriptif

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  cy::SemencesFuzzSiDemandees(cy::fuzz_ExtracteurArchiveDescriptif::EcrireSemences);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATaille) {
  cy::fuzz_ExtracteurArchiveDescriptif::Executer(AData, ATaille);
  return 0;
}

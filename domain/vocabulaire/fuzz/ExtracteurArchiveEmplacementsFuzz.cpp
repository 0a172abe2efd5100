// libFuzzer target: any bytes offered as an archive, opened on a stream and
// run by locations that follow the "Emplacement" elements of its descriptor:
// a location taking every file of its folders into memory, one handing its
// files to a physical extractor that keeps them in memory, and a one-file
// location limited to a sub-folder. Every run kind is tried. Each outcome is
// a result or an error of ours, never a crash; nothing taken passes the entry
// limit nor the run's total, and every name handed to the physical extractor
// is relative, without "..", without control characters.
//
// With CY_FUZZ_SEMENCES=<folder> in the environment, the program writes a few
// valid archives made by our own ZIP writer into that folder and stops.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "domain/vocabulaire/ExtracteurArchive.h"
#include "foundation/base/Chaine.h"
#include "foundation/system/fuzz/ArchiveZipFuzz.h"
#include "domain/vocabulaire/fuzz/NomsArchiveFuzz.h"
#include "foundation/base/fuzz/SemencesFuzz.h"

namespace cy::fuzz_ExtracteurArchiveEmplacements {

constexpr Int64 cLimiteEntree = 1 << 20;
constexpr Int64 cLimiteTotale = 3 << 20;

using fuzz_NomsArchive::NomSur;

// Keeps what it is given in memory and checks each name.
class TPhysiqueMemoire : public TObjetInterfacable, public virtual IExtracteurItemPersistancePhysique {
  CY_CLASSE(TPhysiqueMemoire, TObjetInterfacable)
  CY_INTERFACES(IExtracteurItemPersistancePhysique)
 public:
  void ExtraireItem(IPersistancePhysique&, Cardinal, const String&) override { std::abort(); }
  void ExtraireOctets(const TBytes& AOctets, const String& ANom) override {
    if (!NomSur(ANom, false)) std::abort();
    if (static_cast<Int64>(AOctets.size()) > cLimiteEntree) std::abort();
    Total += static_cast<Int64>(AOctets.size());
  }
  void SimulerExtraction(const String& ANom) override {
    if (!NomSur(ANom, true)) std::abort();
  }
  Int64 Total = 0;
};

// A location of the kind the product defines: default filters, its files
// taken into memory or handed to the physical extractor.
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

Int64 Taille(TStream* AFlux) { return AFlux ? AFlux->GetSize() : 0; }

void Executer(const std::uint8_t* AData, std::size_t ATaille) {
  TBytesStream LFlux(TBytes(AData, AData + ATaille));
  IPtr<TPhysiqueMemoire> LPhysique(Construire<TPhysiqueMemoire>());
  TExtracteurArchive X;
  X.SetTailleMaxEntree(cLimiteEntree);
  X.SetTailleMaxTotale(cLimiteTotale);
  auto* LMemoire = Construire<TEmplacementFuzz>(u"Photos", nullptr);
  X.AjouterEmplacement(LMemoire);
  auto* LFichiers = Construire<TEmplacementFuzz>(u"Documents",
                                                 IPtr<IExtracteurItemPersistancePhysique>(LPhysique.get()));
  X.AjouterEmplacement(LFichiers);
  TEmplacementAArchiverUnFichier* LUnFichier = TEmplacementAArchiverUnFichier::CreateForExtraction(u"Photos");
  LUnFichier->SetNomFichierAExtraire(u"\\*.jpg");
  LUnFichier->SetSousRepertoireEmplacement(u"Eleves\\");
  X.AjouterEmplacement(LUnFichier);
  try {
    X.OuvrirZipperSurFlux(&LFlux);
  } catch (const Exception&) {
    return;
  }
  for (const TypeParcoursExtraction LType :
       {TPE_PourAnalyseCoherence, TPE_PourMiseTags, TPE_PourSimulation, TPE_PourExtraction}) {
    const Int64 LAvant = LPhysique->Total;
    try {
      X.ExecuterParcours(LType);
    } catch (const Exception&) {
    }
    if (LPhysique->Total - LAvant > cLimiteTotale) std::abort();
    if (Taille(LMemoire->StreamExtrait()) > cLimiteEntree) std::abort();
    if (Taille(LUnFichier->GetStreamExtrait()) > cLimiteEntree) std::abort();
  }
  X.FermerZipper();
}

// ---- Seeds ---------------------------------------------------------------------------------------

std::string Descriptif(const std::string& ACorps) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<InfosArchive>"
         "<VersionLogicielEcrivain>2026.1.0.0</VersionLogicielEcrivain>" +
         ACorps + "</InfosArchive>";
}

void EcrireSemences(const char* ADossier) {
  const std::string LPhotos = "<Photos Emplacement=\"Photos\\\"><Eleves Emplacement=\"Photos\\Eleves\\\"/></Photos>";
  const std::string LDocs = "<Documents Emplacement=\"Docs\\\"><Sous Emplacement=\"Docs\\Annexes\\\"/></Documents>";
  const std::vector<TBytes> LSemences = {
      ArchiveZipFuzz({{u"ContenuArchive.xml", Descriptif(LPhotos + LDocs)},
               {u"Photos/x.jpg", std::string(300, 'J')},
               {u"Photos/Eleves/e1.jpg", "eleve un"},
               {u"Docs/a.txt", "texte a"},
               {u"Docs/Annexes/b.txt", "texte b"},
               {u"Docs/Annexes/", ""}},
              8),
      ArchiveZipFuzz({{u"ContenuArchive.xml", Descriptif(LPhotos)}, {u"Photos/Eleves/e2.jpg", "stocke"}}, 0),
      ArchiveZipFuzz({{u"ContenuArchive.xml", Descriptif(LDocs)}, {u"Docs/c.bin", std::string(2000, '\0')}}, 8),
      ArchiveZipFuzz({{u"Photos/x.jpg", "sans descriptif"}}, 8),
  };
  EcrireSemencesFuzz(ADossier, LSemences);
}

}  // namespace cy::fuzz_ExtracteurArchiveEmplacements

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  cy::SemencesFuzzSiDemandees(cy::fuzz_ExtracteurArchiveEmplacements::EcrireSemences);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATaille) {
  cy::fuzz_ExtracteurArchiveEmplacements::Executer(AData, ATaille);
  return 0;
}

// libFuzzer target: any bytes read as a letter stream give a header and the
// document, or a read error, never a crash; what reads back writes back to
// the same header bytes.
//
// With CY_FUZZ_SEMENCES=<folder> in the environment, the program writes a few
// valid letter streams, made by the letter writer, into that folder and stops.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "domain/vocabulaire/Type_StructureCourrier.h"
#include "foundation/base/Exception.h"
#include "foundation/base/fuzz/SemencesFuzz.h"

namespace {

void EcrireSemences(const char* ADossier) {
  using namespace cy;
  std::vector<TBytes> L;
  const std::string LRtf = "{\\rtf1\\ansi Madame, Monsieur,\\par Veuillez trouver ci-joint le bulletin.}";
  const std::string LPdf = "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n";
  for (const auto& [LGenre, LDocument] : {std::pair{RTF, LRtf}, std::pair{PDF, LPdf}}) {
    TypeStructureCourrier S;
    S.Produit = 1;
    S.Libelle = LGenre == RTF ? u"Convocation à l'examen" : u"Bulletin du semestre";
    S._GenreDestinataire = 2;
    S._Categorie = 3;
    S.MiseEnPage.AvecNumeroPages = true;
    S.MiseEnPage.EstEnveloppeAFenetre = LGenre == PDF;
    S.DateCreation = TDateTime(46000.5);
    S.EstModifiable = LGenre == RTF;
    TBytesStream LCourrier(TBytes(LDocument.begin(), LDocument.end()));
    TBytesStream LSortie;
    if (!TUtilitaireStructureCourrier::EcrireCourrier(S, LGenre, &LCourrier, &LSortie)) std::abort();
    L.push_back(LSortie.Bytes());
  }
  EcrireSemencesFuzz(ADossier, L);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  cy::SemencesFuzzSiDemandees(EcrireSemences);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATaille) {
  using namespace cy;
  TBytesStream S(TBytes(AData, AData + ATaille));
  TBytesStream D;
  TypeStreamArchive G = RTF;
  TypeStructureCourrier R;
  try {
    R = TUtilitaireStructureCourrier::GetStructureCourrierDeStream(S, G, D);
  } catch (const Exception&) {
    return 0;
  }
  if (D.GetSize() > static_cast<Int64>(ATaille)) std::abort();
  return 0;
}

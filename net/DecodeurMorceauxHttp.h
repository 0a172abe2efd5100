// The reading of a request body sent with the chunked transfer coding, fed
// with the bytes as they arrive: chunk sizes, chunk data, the final chunk and
// the trailer section (read and dropped). Refuses what a lenient reader
// would have to guess at, and stops at the body cap.
#pragma once

#include <string>
#include <string_view>

#include "foundation/base/Types.h"

namespace cy {

class TDecodeurMorceauxHttp {
 public:
  enum class TypeEtat : Byte {
    Incomplet,  // every byte given was used; more are expected
    Termine,    // the body and its trailer are read
    Refuse      // answer Statut() and close the connection
  };

  // ATailleMax: the largest body (413 beyond); ATailleMaxLigne: the largest
  // chunk-size line, extensions included, and trailer line; ATailleMaxTrailer:
  // the whole trailer section.
  explicit TDecodeurMorceauxHttp(UInt64 ATailleMax, std::size_t ATailleMaxLigne = 4096,
                                 std::size_t ATailleMaxTrailer = 65536);

  // Appends the chunk data found in AOctets to ACorps. AUtilises: the bytes
  // read (less than the input only once Termine: the rest belongs to the
  // next request). Refusals: 400 for a bad size line (no hex digit, more than
  // 16 digits, bad characters, bare LF), missing CR LF after the data or a
  // bad trailer line, a size line over its limit; 413 when the body would
  // exceed the cap; 431 for a trailer line or section over its limit.
  TypeEtat Lire(std::string_view AOctets, TBytes& ACorps, std::size_t& AUtilises);

  TypeEtat Etat() const { return FEtat; }
  Word Statut() const { return FStatut; }
  UInt64 TailleLue() const { return FTailleLue; }

 private:
  enum class TypePhase : Byte { Taille, Donnees, FinDonnees, Trailer, Fin };
  TypeEtat Refuser(Word AStatut);
  bool AnalyserLigneTaille();

  UInt64 FTailleMax;
  std::size_t FTailleMaxLigne;
  std::size_t FTailleMaxTrailer;
  TypePhase FPhase = TypePhase::Taille;
  TypeEtat FEtat = TypeEtat::Incomplet;
  Word FStatut = 0;
  std::string FLigne;
  UInt64 FReste = 0;
  UInt64 FTailleLue = 0;
  std::size_t FTailleTrailer = 0;
};

}  // namespace cy

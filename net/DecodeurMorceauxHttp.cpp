#include "net/DecodeurMorceauxHttp.h"

#include <algorithm>

#include "foundation/base/Chaine.h"

namespace cy {

TDecodeurMorceauxHttp::TDecodeurMorceauxHttp(UInt64 ATailleMax, std::size_t ATailleMaxLigne,
                                             std::size_t ATailleMaxTrailer)
    : FTailleMax(ATailleMax), FTailleMaxLigne(ATailleMaxLigne), FTailleMaxTrailer(ATailleMaxTrailer) {}

TDecodeurMorceauxHttp::TypeEtat TDecodeurMorceauxHttp::Refuser(Word AStatut) {
  FStatut = AStatut;
  FEtat = TypeEtat::Refuse;
  return FEtat;
}

// "1A3F" followed by nothing, blanks or ";extensions"; FLigne holds the line
// without its CR LF.
bool TDecodeurMorceauxHttp::AnalyserLigneTaille() {
  std::size_t I = 0;
  UInt64 LTaille = 0;
  while (I < FLigne.size() && ValeurChiffreHexa(static_cast<unsigned char>(FLigne[I])) >= 0) {
    // More than 16 digits cannot be a size that fits in 64 bits.
    if (I == 16) return false;
    LTaille = LTaille * 16 + static_cast<UInt64>(ValeurChiffreHexa(static_cast<unsigned char>(FLigne[I])));
    ++I;
  }
  if (I == 0) return false;
  while (I < FLigne.size() && (FLigne[I] == ' ' || FLigne[I] == '\t')) ++I;
  if (I < FLigne.size() && FLigne[I] != ';') return false;
  for (; I < FLigne.size(); ++I) {
    const auto C = static_cast<unsigned char>(FLigne[I]);
    if ((C < 0x20 && C != '\t') || C == 0x7F) return false;
  }
  FReste = LTaille;
  return true;
}

TDecodeurMorceauxHttp::TypeEtat TDecodeurMorceauxHttp::Lire(std::string_view AOctets, TBytes& ACorps,
                                                             std::size_t& AUtilises) {
  AUtilises = 0;
  if (FEtat != TypeEtat::Incomplet) return FEtat;
  std::size_t I = 0;
  while (I < AOctets.size()) {
    if (FPhase == TypePhase::Donnees) {
      const std::size_t N = static_cast<std::size_t>(std::min<UInt64>(FReste, AOctets.size() - I));
      ACorps.insert(ACorps.end(), AOctets.begin() + static_cast<std::ptrdiff_t>(I),
                    AOctets.begin() + static_cast<std::ptrdiff_t>(I + N));
      I += N;
      FReste -= N;
      FTailleLue += N;
      if (FReste == 0) FPhase = TypePhase::FinDonnees;
      continue;
    }
    // A line: size line, the CR LF after the data, or a trailer line.
    const char C = AOctets[I++];
    if (C != '\n') {
      FLigne.push_back(C);
      if (FPhase == TypePhase::FinDonnees && FLigne.size() > 1) return Refuser(400);
      if (FLigne.size() > FTailleMaxLigne) return Refuser(FPhase == TypePhase::Trailer ? 431 : 400);
      continue;
    }
    if (FLigne.empty() || FLigne.back() != '\r') return Refuser(400);  // bare LF
    FLigne.pop_back();
    switch (FPhase) {
      case TypePhase::Taille:
        if (!AnalyserLigneTaille()) return Refuser(400);
        if (FReste > FTailleMax - FTailleLue) return Refuser(413);
        FPhase = FReste == 0 ? TypePhase::Trailer : TypePhase::Donnees;
        break;
      case TypePhase::FinDonnees:
        if (!FLigne.empty()) return Refuser(400);
        FPhase = TypePhase::Taille;
        break;
      case TypePhase::Trailer:
        if (FLigne.empty()) {
          FPhase = TypePhase::Fin;
          FEtat = TypeEtat::Termine;
          AUtilises = I;
          return FEtat;
        }
        if (FLigne[0] == ' ' || FLigne[0] == '\t' || FLigne.find(':') == std::string::npos ||
            FLigne.find('\r') != std::string::npos)
          return Refuser(400);
        FTailleTrailer += FLigne.size() + 2;
        if (FTailleTrailer > FTailleMaxTrailer) return Refuser(431);
        break;
      default:
        break;
    }
    FLigne.clear();
  }
  AUtilises = I;
  return FEtat;
}

}  // namespace cy

#include "net/AnalyseurRequeteHttp.h"

#include "foundation/base/Chaine.h"

namespace cy {

namespace detail_AnalyseurRequeteHttp {

bool EstTchar(unsigned char C) {
  if ((C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9')) return true;
  switch (C) {
    case '!': case '#': case '$': case '%': case '&': case '\'': case '*': case '+': case '-': case '.':
    case '^': case '_': case '`': case '|': case '~':
      return true;
    default:
      return false;
  }
}

bool EstJeton(std::string_view S) {
  if (S.empty()) return false;
  for (unsigned char C : S)
    if (!EstTchar(C)) return false;
  return true;
}

std::string_view SansBlancs(std::string_view S) {
  while (!S.empty() && (S.front() == ' ' || S.front() == '\t')) S.remove_prefix(1);
  while (!S.empty() && (S.back() == ' ' || S.back() == '\t')) S.remove_suffix(1);
  return S;
}

// Calls AFaire on each element of a comma-separated list, blanks removed;
// empty elements are skipped, as HTTP allows.
template <class F>
void PourChaqueElement(std::string_view AListe, F AFaire) {
  while (true) {
    const std::size_t LVirgule = AListe.find(',');
    const std::string_view LElement = SansBlancs(AListe.substr(0, LVirgule));
    if (!LElement.empty()) AFaire(LElement);
    if (LVirgule == std::string_view::npos) return;
    AListe.remove_prefix(LVirgule + 1);
  }
}

// Decimal digits only, without overflow of 64 bits.
bool LireTaille(std::string_view S, UInt64& R) {
  if (S.empty() || S.size() > 19) return false;
  R = 0;
  for (char C : S) {
    if (C < '0' || C > '9') return false;
    R = R * 10 + static_cast<UInt64>(C - '0');
  }
  return true;
}

int ValeurHexa(char C) { return ValeurChiffreHexa(static_cast<unsigned char>(C)); }

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool EstUtf8Valide(std::string_view S) {
  std::size_t I = 0;
  while (I < S.size()) {
    const auto C = static_cast<unsigned char>(S[I]);
    if (C < 0x80) {
      ++I;
      continue;
    }
    std::size_t N;
    char32_t V;
    if (C >= 0xC2 && C <= 0xDF) {
      N = 1;
      V = C & 0x1F;
    } else if (C >= 0xE0 && C <= 0xEF) {
      N = 2;
      V = C & 0x0F;
    } else if (C >= 0xF0 && C <= 0xF4) {
      N = 3;
      V = C & 0x07;
    } else {
      return false;
    }
    if (S.size() - I - 1 < N) return false;
    for (std::size_t J = 1; J <= N; ++J) {
      const auto K = static_cast<unsigned char>(S[I + J]);
      if ((K & 0xC0) != 0x80) return false;
      V = (V << 6) | (K & 0x3F);
    }
    if ((N == 2 && V < 0x800) || (N == 3 && V < 0x10000) || V > 0x10FFFF || (V >= 0xD800 && V <= 0xDFFF))
      return false;
    I += N + 1;
  }
  return true;
}

// The host[:port] of a Host header: no blanks, controls or URL delimiters.
bool EstHoteValide(std::string_view S) {
  for (unsigned char C : S)
    if (C <= 0x20 || C >= 0x7F || C == '/' || C == '?' || C == '#' || C == '@' || C == '\\') return false;
  return true;
}

// A "." or ".." between backslashes or a slash: the router reads a
// backslash as a slash, so such a path would climb once routed.
bool PointsEntreBarresInverses(std::string_view ASegment) {
  if (ASegment.find('\\') == std::string_view::npos) return false;
  while (true) {
    const std::size_t LBarre = ASegment.find('\\');
    const std::string_view LMorceau = ASegment.substr(0, LBarre);
    if (LMorceau == "." || LMorceau == "..") return true;
    if (LBarre == std::string_view::npos) return false;
    ASegment.remove_prefix(LBarre + 1);
  }
}

}  // namespace detail_AnalyseurRequeteHttp

using namespace detail_AnalyseurRequeteHttp;

Boolean DecoderCheminRequeteHttp(std::string_view AChemin, String& ACheminDecode) {
  if (AChemin.empty() || AChemin[0] != '/') return false;
  std::string LOctets;
  LOctets.reserve(AChemin.size());
  for (std::size_t I = 0; I < AChemin.size(); ++I) {
    char C = AChemin[I];
    if (C == '%') {
      if (I + 2 >= AChemin.size()) return false;
      const int H = ValeurHexa(AChemin[I + 1]), L = ValeurHexa(AChemin[I + 2]);
      if (H < 0 || L < 0) return false;
      C = static_cast<char>(H * 16 + L);
      I += 2;
    }
    const auto U = static_cast<unsigned char>(C);
    if (U < 0x20 || U == 0x7F) return false;
    LOctets.push_back(C);
  }
  if (!EstUtf8Valide(LOctets)) return false;
  // Dot segments resolved; a ".." at the root is refused rather than ignored,
  // since a client that sends one is probing for files above it.
  std::vector<std::string_view> LSegments;
  std::string_view LReste(LOctets);
  LReste.remove_prefix(1);
  bool LBarreFinale = false;
  while (true) {
    const std::size_t LBarre = LReste.find('/');
    const std::string_view LSegment = LReste.substr(0, LBarre);
    const bool LDernier = LBarre == std::string_view::npos;
    if (PointsEntreBarresInverses(LSegment)) return false;
    if (LSegment == ".") {
      LBarreFinale = LDernier;
    } else if (LSegment == "..") {
      if (LSegments.empty()) return false;
      LSegments.pop_back();
      LBarreFinale = LDernier;
    } else {
      LSegments.push_back(LSegment);
      LBarreFinale = false;
    }
    if (LDernier) break;
    LReste.remove_prefix(LBarre + 1);
  }
  std::string LResultat;
  LResultat.reserve(LOctets.size());
  for (const std::string_view S : LSegments) {
    LResultat += '/';
    LResultat += S;
  }
  if (LResultat.empty() || LBarreFinale) LResultat += '/';
  ACheminDecode = UTF8ToString(LResultat);
  return true;
}

TypeResultatAnalyseHttp AnalyserEnteteRequeteHttp(std::string_view ATampon, const TypeLimitesRequeteHttp& ALimites,
                                                  TypeEnteteRequeteHttp& AEntete, std::size_t& ATailleEntete,
                                                  Word& AStatut) {
  ATailleEntete = 0;
  AStatut = 0;
  const auto Refuser = [&AStatut](Word ACode) {
    AStatut = ACode;
    return TypeResultatAnalyseHttp::Refuse;
  };
  std::size_t LDebut = 0;
  while (ATampon.size() - LDebut >= 2 && ATampon[LDebut] == '\r' && ATampon[LDebut + 1] == '\n') LDebut += 2;
  const std::size_t LFin = ATampon.find("\r\n\r\n", LDebut);
  const std::size_t LTailleVue = LFin == std::string_view::npos ? ATampon.size() : LFin + 4;
  // A bare LF is refused as soon as it is seen, and the head may not grow
  // beyond its limit while the client takes its time.
  for (std::size_t I = LDebut; I < LTailleVue; ++I)
    if (ATampon[I] == '\n' && (I == 0 || ATampon[I - 1] != '\r')) return Refuser(400);
  if (LTailleVue > ALimites.TailleMaxEntetes) {
    // A request line alone beyond the limit is a target too long; a header
    // section, headers too large.
    const std::size_t LFinLigne = ATampon.find("\r\n", LDebut);
    const std::size_t LLigne = (LFinLigne == std::string_view::npos ? ATampon.size() : LFinLigne + 2) - LDebut;
    return Refuser(LLigne > ALimites.TailleMaxEntetes ? 414 : 431);
  }
  if (LFin == std::string_view::npos) return TypeResultatAnalyseHttp::Incomplet;

  AEntete = TypeEnteteRequeteHttp();
  std::string_view LTete = ATampon.substr(LDebut, LFin + 2 - LDebut);  // each line ends with CR LF

  // Request line: method SP target SP HTTP/x.y
  const std::size_t LFinLigne = LTete.find("\r\n");
  const std::string_view LLigne = LTete.substr(0, LFinLigne);
  LTete.remove_prefix(LFinLigne + 2);
  const std::size_t LEsp1 = LLigne.find(' ');
  if (LEsp1 == std::string_view::npos) return Refuser(400);
  const std::size_t LEsp2 = LLigne.find(' ', LEsp1 + 1);
  if (LEsp2 == std::string_view::npos || LLigne.find(' ', LEsp2 + 1) != std::string_view::npos) return Refuser(400);
  const std::string_view LMethode = LLigne.substr(0, LEsp1);
  const std::string_view LCible = LLigne.substr(LEsp1 + 1, LEsp2 - LEsp1 - 1);
  const std::string_view LVersion = LLigne.substr(LEsp2 + 1);
  if (!EstJeton(LMethode) || LCible.empty()) return Refuser(400);
  for (unsigned char C : LCible)
    if (C <= 0x20 || C >= 0x7F) return Refuser(400);
  if (LVersion.size() != 8 || LVersion.substr(0, 5) != "HTTP/" || LVersion[6] != '.' || LVersion[5] < '0' ||
      LVersion[5] > '9' || LVersion[7] < '0' || LVersion[7] > '9')
    return Refuser(400);
  AEntete.VersionMajeure = static_cast<Word>(LVersion[5] - '0');
  AEntete.VersionMineure = static_cast<Word>(LVersion[7] - '0');
  if (AEntete.VersionMajeure != 1) return Refuser(505);
  AEntete.Methode = LMethode;
  AEntete.Cible = LCible;

  // Header section.
  bool LTailleVue2 = false, LTransfert = false, LHoteVu = false;
  bool LFermer = false, LGarder = false;
  while (!LTete.empty()) {
    const std::size_t LFinL = LTete.find("\r\n");
    const std::string_view L = LTete.substr(0, LFinL);
    LTete.remove_prefix(LFinL + 2);
    if (L.empty()) break;
    if (L[0] == ' ' || L[0] == '\t') return Refuser(400);  // obsolete line folding
    const std::size_t LDeuxPoints = L.find(':');
    if (LDeuxPoints == std::string_view::npos) return Refuser(400);
    const std::string_view LNom = L.substr(0, LDeuxPoints);
    if (!EstJeton(LNom)) return Refuser(400);  // also refuses blanks before the colon
    const std::string_view LValeur = SansBlancs(L.substr(LDeuxPoints + 1));
    for (unsigned char C : LValeur)
      if ((C < 0x20 && C != '\t') || C == 0x7F) return Refuser(400);
    AEntete.Entetes.emplace_back(std::string(LNom), std::string(LValeur));

    if (SameTextAscii(LNom, "Content-Length")) {
      bool LValide = true, LLue = false;
      PourChaqueElement(LValeur, [&](std::string_view E) {
        UInt64 N = 0;
        if (!LireTaille(E, N) || (LTailleVue2 && N != AEntete.TailleCorps)) LValide = false;
        AEntete.TailleCorps = N;
        LTailleVue2 = LLue = true;
      });
      if (!LValide || !LLue) return Refuser(400);
    } else if (SameTextAscii(LNom, "Transfer-Encoding")) {
      bool LSeulementChunked = true;
      int LNombre = 0;
      PourChaqueElement(LValeur, [&](std::string_view E) {
        ++LNombre;
        if (!SameTextAscii(E, "chunked")) LSeulementChunked = false;
      });
      if (LNombre == 0 || LTransfert) return Refuser(400);
      if (!LSeulementChunked) return Refuser(501);
      if (LNombre > 1) return Refuser(400);  // chunked twice
      LTransfert = true;
    } else if (SameTextAscii(LNom, "Host")) {
      if (LHoteVu || !EstHoteValide(LValeur)) return Refuser(400);
      LHoteVu = true;
      AEntete.Hote = LValeur;
    } else if (SameTextAscii(LNom, "Expect")) {
      if (!SameTextAscii(LValeur, "100-continue")) return Refuser(417);
      AEntete.Continuer100 = true;
    } else if (SameTextAscii(LNom, "Connection")) {
      PourChaqueElement(LValeur, [&](std::string_view E) {
        if (SameTextAscii(E, "close")) LFermer = true;
        if (SameTextAscii(E, "keep-alive")) LGarder = true;
      });
    }
  }
  if (LTransfert && LTailleVue2) return Refuser(400);
  if (LTransfert && AEntete.VersionMineure == 0) return Refuser(400);
  if (AEntete.VersionMineure >= 1 && !LHoteVu) return Refuser(400);
  AEntete.Cadrage = LTransfert ? TypeCadrageCorpsHttp::Morceaux
                    : LTailleVue2 && AEntete.TailleCorps > 0 ? TypeCadrageCorpsHttp::Taille
                                                             : TypeCadrageCorpsHttp::Aucun;
  AEntete.GarderConnexion = !LFermer && (AEntete.VersionMineure >= 1 || LGarder);
  // 100-continue means nothing to an HTTP/1.0 client, nor without a body.
  if (AEntete.VersionMineure == 0 || AEntete.Cadrage == TypeCadrageCorpsHttp::Aucun) AEntete.Continuer100 = false;

  // Target: origin form, absolute form, or "*" for OPTIONS.
  std::string_view LChemin = LCible;
  if (LCible == "*") {
    if (LMethode != "OPTIONS") return Refuser(400);
    AEntete.Chemin = u"*";
    ATailleEntete = LFin + 4;
    return TypeResultatAnalyseHttp::Complet;
  }
  if (LCible[0] != '/') {
    std::size_t LSchema = 0;
    if (LCible.size() > 7 && SameTextAscii(LCible.substr(0, 7), "http://")) LSchema = 7;
    else if (LCible.size() > 8 && SameTextAscii(LCible.substr(0, 8), "https://")) LSchema = 8;
    else return Refuser(400);
    const std::size_t LBarre = LCible.find_first_of("/?", LSchema);
    if (LBarre == LSchema) return Refuser(400);
    LChemin = LBarre == std::string_view::npos ? std::string_view("/") : LCible.substr(LBarre);
    if (!LChemin.empty() && LChemin[0] == '?') {
      AEntete.Requete = LChemin;
      LChemin = "/";
    }
  }
  if (LChemin.find('#') != std::string_view::npos) return Refuser(400);
  const std::size_t LQuestion = LChemin.find('?');
  if (LQuestion != std::string_view::npos) {
    AEntete.Requete = LChemin.substr(LQuestion);
    LChemin = LChemin.substr(0, LQuestion);
  }
  if (!DecoderCheminRequeteHttp(LChemin, AEntete.Chemin)) return Refuser(400);
  ATailleEntete = LFin + 4;
  return TypeResultatAnalyseHttp::Complet;
}

}  // namespace cy

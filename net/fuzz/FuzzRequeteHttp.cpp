// libFuzzer target of the request readers of the HTTP server layer: any
// bytes either are refused with an error status, wait for more, or give a
// head whose size lies within the input and whose decoded path is rooted and
// free of dot segments, and whose service is found whatever the case of its
// host and path; the chunked-body reader gives the same result whether the
// bytes come at once or in two pieces.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/base/Chaine.h"
#include "net/AnalyseurRequeteHttp.h"
#include "net/DecodeurMorceauxHttp.h"
#include "net/ParametresPublication.h"

namespace {

void Verifier(bool ACondition) {
  if (!ACondition) std::abort();
}

// Several services on one port, one of them for a named host.
const cy::TTablePrefixesUrl& TablePrefixes() {
  static const cy::TTablePrefixesUrl T = [] {
    cy::TTablePrefixesUrl R;
    R.Ajouter(u"http://+:8080/", 1);
    R.Ajouter(u"http://+:8080/Svc/", 2);
    R.Ajouter(u"http://+:8080/Svc/api/", 3);
    R.Ajouter(u"http://127.0.0.1:8080/Svc/", 4);
    R.Ajouter(u"http://edt.exemple.fr:8080/Public/", 5);
    return R;
  }();
  return T;
}

// The lookup of a request ignores case: any casing of its host and path
// finds the same service, whose root begins the path (or is the path and a
// slash).
void VerifierPrefixe(const cy::String& AHote, const cy::String& AChemin) {
  using namespace cy;
  const TTablePrefixesUrl& T = TablePrefixes();
  const auto* E = T.Trouver(false, u"10.0.0.1", 8080, AHote, AChemin);
  const auto* EMaj = T.Trouver(false, u"10.0.0.1", 8080, UpperCase(AHote), LowerCase(AChemin));
  const auto* EMin = T.Trouver(false, u"10.0.0.1", 8080, LowerCase(AHote), UpperCase(AChemin));
  Verifier(E == EMaj && E == EMin && E != nullptr);
  const String LChemin = AChemin.empty() ? String(u"/") : AChemin;
  const String& LRacine = E->Prefixe.Racine;
  Verifier(SameText(std::u16string_view(LChemin).substr(0, LRacine.size()), LRacine) ||
           SameText(LChemin + u"/", LRacine));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  using namespace cy;
  const std::string_view LTexte(reinterpret_cast<const char*>(AData), ASize);
  TypeLimitesRequeteHttp LLimites;
  LLimites.TailleMaxEntetes = 4096;
  TypeEnteteRequeteHttp LEntete;
  std::size_t LTaille = 0;
  Word LStatut = 0;
  switch (AnalyserEnteteRequeteHttp(LTexte, LLimites, LEntete, LTaille, LStatut)) {
    case TypeResultatAnalyseHttp::Incomplet:
      Verifier(LStatut == 0 && LTexte.size() <= LLimites.TailleMaxEntetes);
      break;
    case TypeResultatAnalyseHttp::Refuse:
      Verifier(LStatut == 400 || LStatut == 414 || LStatut == 417 || LStatut == 431 || LStatut == 501 ||
               LStatut == 505);
      break;
    case TypeResultatAnalyseHttp::Complet: {
      Verifier(LTaille >= 4 && LTaille <= LTexte.size() && LTaille <= LLimites.TailleMaxEntetes);
      Verifier(LTexte.substr(LTaille - 4, 4) == "\r\n\r\n");
      const auto& C = LEntete.Chemin;
      Verifier(C == u"*" || (!C.empty() && C[0] == u'/'));
      Verifier(C.find(u"/../") == std::u16string::npos && C.find(u"/./") == std::u16string::npos);
      for (char16_t U : C) Verifier(U >= 0x20 && U != 0x7F);
      Verifier(!(LEntete.Cadrage == TypeCadrageCorpsHttp::Taille && LEntete.TailleCorps == 0));
      if (C != u"*") VerifierPrefixe(AsciiToString(LEntete.Hote), C);
      break;
    }
  }
  // The same bytes as a chunked body, fed in two pieces split where the first
  // byte says: the pieces give the same result as the whole, and the body
  // never exceeds its cap.
  {
    const std::size_t LCoupure = LTexte.empty() ? 0 : static_cast<unsigned char>(LTexte[0]) % (LTexte.size() + 1);
    TDecodeurMorceauxHttp LEntier(1000, 64, 256), LEnDeux(1000, 64, 256);
    TBytes LCorpsEntier, LCorpsEnDeux;
    std::size_t LUtilisesEntier = 0, LUtilises1 = 0, LUtilises2 = 0;
    const auto LEtatEntier = LEntier.Lire(LTexte, LCorpsEntier, LUtilisesEntier);
    auto LEtatEnDeux = LEnDeux.Lire(LTexte.substr(0, LCoupure), LCorpsEnDeux, LUtilises1);
    if (LEtatEnDeux == TDecodeurMorceauxHttp::TypeEtat::Incomplet)
      LEtatEnDeux = LEnDeux.Lire(LTexte.substr(LCoupure), LCorpsEnDeux, LUtilises2);
    Verifier(LEtatEntier == LEtatEnDeux && LCorpsEntier == LCorpsEnDeux && LEntier.Statut() == LEnDeux.Statut());
    Verifier(LCorpsEntier.size() <= 1000 && LUtilisesEntier <= LTexte.size());
    if (LEtatEntier == TDecodeurMorceauxHttp::TypeEtat::Termine) Verifier(LUtilises1 + LUtilises2 == LUtilisesEntier);
  }
  // The path reader alone, over the same bytes.
  String LChemin;
  if (DecoderCheminRequeteHttp(LTexte, LChemin)) Verifier(!LChemin.empty() && LChemin[0] == u'/');
  return 0;
}

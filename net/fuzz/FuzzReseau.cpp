// libFuzzer target of the network parsers of outside input: URLs, IP
// addresses and blocks, socket address texts, multipart form fields, HTTP
// dates, Accept-Encoding values, query parameters, paths and number sets.
// Each either refuses its input or gives a result that reads back the same;
// only the documented exceptions may leave them.
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "net/AdressesIp.h"
#include "net/HttpChaine.h"
#include "net/Type_UrlDecomposee.h"
#include "net/UtilitaireConnexionHttp.h"
#include "net/UtilitairesWinsock.h"

namespace {

using namespace cy;

void Verifier(bool ACondition) {
  if (!ACondition) std::abort();
}

void Url(const String& T) {
  TypeUrlDecomposee U;
  if (!U.TrySetUrlComplete(T)) return;
  String R;
  if (!U.TryGetUrlComplete(R)) return;
  TypeUrlDecomposee V;
  Verifier(V.TrySetUrlComplete(R));
  Verifier(V.NomServeur == U.NomServeur && V.PortTcp == U.PortTcp && V.Https == U.Https &&
           V.Identifiant == U.Identifiant && V.ParamUrl + V.ExtraInfo == U.ParamUrl + U.ExtraInfo);
  U.AuthentificationBasique();
}

void Adresses(const String& T) {
  TBytes A;
  if (EssayerTexteEnAdresseIp(T, A)) {
    Verifier(A.empty() || A.size() == 4 || A.size() == 16);
    for (TypeFormatIPv6 F : {FIP6_Complet, FIP6_SansZerosInitiaux, FIP6_Compresse}) {
      TBytes B;
      Verifier(EssayerTexteEnAdresseIp(AdresseIpEnTexte(A, F), B) && B == A);
    }
  }
  TypeBlocIp LBloc;
  if (EssayerTexteEnBlocIp(T, LBloc)) {
    TypeBlocIp LRelu;
    Verifier(EssayerTexteEnBlocIp(BlocIpEnTexte(LBloc), LRelu) && LRelu == LBloc);
    Verifier(LBloc.Plage.Debut.empty() || EstDansBlocsIp({LBloc}, LBloc.Plage.Fin));
    // The range of a block decomposes into that block alone.
    if (!LBloc.Plage.Debut.empty()) {
      const TypeBlocsIp L = DecomposerPlageIp(LBloc.Plage);
      Verifier(L.size() == 1 && L[0] == LBloc);
    }
  }
  for (int LFamille : {AF_INET, AF_INET6}) {
    TypeAdresseSocket S;
    if (!EssayerAdresseSocketDepuisTexte(LFamille, T, S)) continue;
    TypeAdresseSocket S2;
    Verifier(EssayerAdresseSocketDepuisTexte(LFamille, TexteDepuisAdresseSocket(S), S2));
    Verifier(TexteDepuisAdresseSocket(S2) == TexteDepuisAdresseSocket(S));
  }
}

// Ranges and merges over addresses taken from the bytes.
void Plages(const std::uint8_t* D, std::size_t N) {
  TypeBlocsIp LListe;
  std::size_t I = 0;
  while (I + 6 <= N) {
    const bool LV6 = D[I] & 1;
    const std::size_t L = LV6 ? 16 : 4;
    if (I + 2 + L > N) break;
    TBytes A(D + I + 2, D + I + 2 + L);
    const Integer LBits = D[I + 1] % (8 * static_cast<Integer>(L) + 1);
    const TypeBlocsIp LAvant = LListe;
    LListe = FusionnerBlocsIp(LListe, {CreerBlocIp(A, LBits)});
    // Still ordered, without overlap, holding the new block and the old ones.
    for (std::size_t K = 1; K < LListe.size(); ++K)
      Verifier(ComparerAdressesIp(LListe[K - 1].Plage.Fin, LListe[K].Plage.Debut) < 0);
    Verifier(EstDansBlocsIp(LListe, A));
    for (const TypeBlocIp& B : LAvant) Verifier(EstDansBlocsIp(LListe, B.Plage.Debut) && EstDansBlocsIp(LListe, B.Plage.Fin));
    // A range of two addresses decomposes into blocks that follow one another.
    TBytes B(A.rbegin(), A.rend());
    TypePlageIp P{ComparerAdressesIp(A, B) <= 0 ? A : B, ComparerAdressesIp(A, B) <= 0 ? B : A};
    const TypeBlocsIp LD = DecomposerPlageIp(P);
    Verifier(!LD.empty() && LD.size() <= 2 * 8 * L && LD.front().Plage.Debut == P.Debut && LD.back().Plage.Fin == P.Fin);
    I += 2 + L;
  }
}

void MultiParties(std::string_view B) {
  // The first line is the boundary, the rest the body.
  const std::size_t LFin = B.find('\n');
  if (LFin == std::string_view::npos) return;
  const String LFrontiere = UTF8ToString(B.substr(0, LFin));
  const std::string_view LCorps = B.substr(LFin + 1);
  String LFichier;
  TBytes LValeur;
  for (const char16_t* LNom : {u"a", u"fichier", u""}) {
    if (TUtilitaireConnexionHttp::ExtraireDonneeFormulaireMultiPartie(LNom, LFrontiere, LCorps, LFichier, LValeur) &&
        !LValeur.empty())
      Verifier(LCorps.find(std::string_view(reinterpret_cast<const char*>(LValeur.data()), LValeur.size())) !=
               std::string_view::npos);
  }
}

void Http(const String& T) {
  try {
    const TDateTime D = TUtilitaireConnexionHttp::RFC1123_StrToDate(T);
    TUtilitaireConnexionHttp::RFC1123_Date(D);
  } catch (const EConvertError&) {
  }
  const auto L = TUtilitaireConnexionHttp::GetFormatsCompressionAcceptes(T);
  for (Integer I = 1; I < L->Count(); ++I) Verifier(L->Items(I - 1).Poids() >= L->Items(I).Poids());
  String V;
  TUtilitaireConnexionHttp::ExtraireParametreHttp(T, u"a", V);
  TUtilitaireConnexionHttp::AbsolutisePath(T);
  TypeEnsemble<Cardinal> E;
  if (THttpChaine::StringToEnsembleCardinal(T, E)) {
    TypeEnsemble<Cardinal> E2;
    Verifier(THttpChaine::StringToEnsembleCardinal(THttpChaine::EnsembleCardinalToString(E), E2) && E2.IsEqual(E));
  }
  THttpChaine::StringToCardinal(T);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATaille) {
  if (ATaille > 1 << 16) return 0;
  const String T = UTF8ToString(AData, ATaille);
  const std::string_view B(reinterpret_cast<const char*>(AData), ATaille);
  Url(T);
  Adresses(T);
  Plages(AData, ATaille);
  MultiParties(B);
  Http(T);
  return 0;
}

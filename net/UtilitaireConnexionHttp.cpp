#include "net/UtilitaireConnexionHttp.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "foundation/base/Chaine.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Format.h"
#include "foundation/system/BVPath.h"

namespace cy {

namespace detail_utilitaireconnexionhttp {

constexpr std::u16string_view cJours = u"MonTueWedThuFriSatSun";
constexpr std::u16string_view cMois = u"JanFebMarAprMayJunJulAugSepOctNovDec";

TDateTime LocalEnUtc(TDateTime ADate) { return HorodatageEnDateTime(DateTimeEnHorodatage(ADate, false), true); }
TDateTime UtcEnLocal(TDateTime ADate) { return HorodatageEnDateTime(DateTimeEnHorodatage(ADate, true), false); }

// The date-time of the read values; an impossible one raises EConvertError.
TDateTime ConstruireDateHeure(Integer AAnnee, Integer AMois, Integer AJour, Integer AHeure, Integer AMinute, Integer ASeconde) {
  auto EnMot = [](Integer V) { return static_cast<Word>(V < 0 || V > 0xFFFF ? 0xFFFF : V); };
  const TDateTime D = EncodeDate(EnMot(AAnnee), EnMot(AMois), EnMot(AJour));
  const TDateTime T = EncodeTime(EnMot(AHeure), EnMot(AMinute), EnMot(ASeconde), 0);
  return TDateTime(D.Valeur + T.Valeur);
}

// 1 to 12 for a month's three letters (case counts), 0 otherwise.
Integer NumeroMois(std::u16string_view S) {
  if (S.size() != 3) return 0;
  for (std::size_t I = 0; I < 12; ++I)
    if (cMois.substr(3 * I, 3) == S) return static_cast<Integer>(I) + 1;
  return 0;
}

bool Chiffres(std::u16string_view S, Integer& V) {
  if (S.empty()) return false;
  V = 0;
  for (Char C : S) {
    if (C < u'0' || C > u'9') return false;
    V = V * 10 + (C - u'0');
  }
  return true;
}

bool Lettres(std::u16string_view S) {
  if (S.empty()) return false;
  for (Char C : S)
    if (!((C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z'))) return false;
  return true;
}

// "HH:MM:SS".
bool LireHeure(std::u16string_view S, Integer& H, Integer& M, Integer& Sec) {
  return S.size() == 8 && S[2] == u':' && S[5] == u':' && Chiffres(S.substr(0, 2), H) &&
         Chiffres(S.substr(3, 2), M) && Chiffres(S.substr(6, 2), Sec);
}

// "Sunday, 06-Nov-94 08:49:37 GMT": a two-digit year more than 50 years
// ahead of this year belongs to the previous century.
bool LireRfc850(std::u16string_view S, TDateTime& R) {
  const std::size_t LVirgule = S.find(u',');
  if (LVirgule == std::u16string_view::npos || !Lettres(S.substr(0, LVirgule))) return false;
  const std::u16string_view L = S.substr(LVirgule + 1);
  // " 06-Nov-94 08:49:37 GMT"
  if (L.size() != 23 || L[0] != u' ' || L[3] != u'-' || L[7] != u'-' || L[10] != u' ' || L.substr(19) != u" GMT")
    return false;
  Integer J, A, H, M, Sec;
  const Integer LMois = NumeroMois(L.substr(4, 3));
  if (!Chiffres(L.substr(1, 2), J) || LMois == 0 || !Chiffres(L.substr(8, 2), A) || !LireHeure(L.substr(11, 8), H, M, Sec))
    return false;
  const std::time_t LMaintenant = std::time(nullptr);
  std::tm LTm{};
  gmtime_r(&LMaintenant, &LTm);
  const Integer LAnneeCourante = LTm.tm_year + 1900;
  A += 2000;
  if (A > LAnneeCourante + 50) A -= 100;
  R = UtcEnLocal(ConstruireDateHeure(A, LMois, J, H, M, Sec));
  return true;
}

// "Sun Nov  6 08:49:37 1994", a UTC time by definition.
bool LireAsctime(std::u16string_view S, TDateTime& R) {
  if (S.size() != 24 || !Lettres(S.substr(0, 3)) || S[3] != u' ' || S[7] != u' ' || S[10] != u' ' || S[19] != u' ')
    return false;
  Integer J, A, H, M, Sec;
  const Integer LMois = NumeroMois(S.substr(4, 3));
  std::u16string_view LJour = S.substr(8, 2);
  if (LJour[0] == u' ') LJour.remove_prefix(1);
  if (LMois == 0 || !Chiffres(LJour, J) || !LireHeure(S.substr(11, 8), H, M, Sec) || !Chiffres(S.substr(20, 4), A))
    return false;
  R = UtcEnLocal(ConstruireDateHeure(A, LMois, J, H, M, Sec));
  return true;
}

// The split rule of header values: blanks before an item skipped; an item in
// double quotes runs to the matching quote (two quotes stand for one); any
// other item runs to the next blank or separator; a separator at the very end
// adds an empty last item.
TArray<String> DecouperEntete(std::u16string_view S, Char ASeparateur) {
  TArray<String> R;
  std::size_t I = 0;
  const std::size_t N = S.size();
  auto SauterBlancs = [&] {
    while (I < N && S[I] <= u' ') ++I;
  };
  while (I < N) {
    SauterBlancs();
    if (I >= N) break;
    String LItem;
    if (S[I] == u'"') {
      ++I;
      while (I < N) {
        if (S[I] == u'"') {
          if (I + 1 < N && S[I + 1] == u'"') {
            LItem.push_back(u'"');
            I += 2;
            continue;
          }
          ++I;
          break;
        }
        LItem.push_back(S[I++]);
      }
    } else {
      while (I < N && S[I] > u' ' && S[I] != ASeparateur) LItem.push_back(S[I++]);
    }
    R.push_back(std::move(LItem));
    SauterBlancs();
    if (I < N && S[I] == ASeparateur) {
      ++I;
      SauterBlancs();
      if (I >= N) R.emplace_back();
    }
  }
  return R;
}

}  // namespace detail_utilitaireconnexionhttp

using namespace detail_utilitaireconnexionhttp;

// ---- Paths ------------------------------------------------------------------

String TUtilitaireConnexionHttp::AbsolutisePath(const String& APath) {
  if (APath.empty() || APath == u"." || APath == u"..") return String();
  String S = APath;
  std::size_t LRacine = 0;
  if (StartsStr(u"\\\\", S)) {
    LRacine = S.find(u'\\', 2);
    if (LRacine == String::npos) LRacine = S.size();
  } else if (S.size() >= 2 && S[1] == u':') {
    LRacine = 2;
  }
  // The root alone, followed by a backslash and perhaps a dot.
  const String LApres = S.substr(LRacine);
  if (LApres == u"\\" || LApres == u"\\.") return S.substr(0, LRacine) + u"\\";
  if (S.size() > 2 && EndsStr(u"\\.", S)) S.resize(S.size() - 2);
  // A ".." that opens the path has nothing above it to go to: dropped.
  auto SupprimerParentsEnTete = [&S, LRacine] {
    for (;;) {
      const std::u16string_view LSuite = std::u16string_view(S).substr(LRacine);
      if (LSuite == u"..")
        S.erase(LRacine, 2);
      else if (LSuite.substr(0, 3) == u"..\\")
        S.erase(LRacine, 3);
      else
        return;
    }
  };
  SupprimerParentsEnTete();
  // "\.\" becomes "\".
  for (std::size_t P; (P = S.find(u"\\.\\", LRacine)) != String::npos;) S.erase(P, 2);
  // A "\.." segment takes the preceding segment with it; at the top it is dropped.
  for (std::size_t P = LRacine; (P = S.find(u"\\..", P)) != String::npos;) {
    const std::size_t LFinDoublePoint = P + 3;
    if (LFinDoublePoint < S.size() && S[LFinDoublePoint] != u'\\') {
      P = LFinDoublePoint;  // a name that begins with two dots
      continue;
    }
    std::size_t LDebutSegment = String::npos;
    for (std::size_t J = P; J-- > LRacine;)
      if (S[J] == u'\\') {
        LDebutSegment = J;
        break;
      }
    if (LDebutSegment != String::npos) {
      S.erase(LDebutSegment, LFinDoublePoint - LDebutSegment);
      P = LDebutSegment;
    } else if (P > LRacine) {
      // The preceding segment is the first one, written without a backslash.
      const std::size_t LFin = LFinDoublePoint < S.size() ? LFinDoublePoint + 1 : LFinDoublePoint;
      S.erase(LRacine, LFin - LRacine);
      P = LRacine;
    } else {
      const std::size_t LFin = LFinDoublePoint < S.size() ? LFinDoublePoint + 1 : LFinDoublePoint;
      S.erase(P + 1, LFin - (P + 1));
    }
  }
  SupprimerParentsEnTete();
  return S;
}

// ---- Dates ------------------------------------------------------------------

String TUtilitaireConnexionHttp::RFC1123_Date(TDateTime ADate) {
  const TDateTime U = LocalEnUtc(ADate);
  Word A, M, J, H, Mi, S, Ms;
  DecodeDateTime(U, A, M, J, H, Mi, S, Ms);
  const Int64 LJours = static_cast<Int64>(std::trunc(U.Valeur));  // the day part of a negative value is its whole part
  const std::size_t LJourSemaine = static_cast<std::size_t>(((LJours % 7) + 7 + 5) % 7);  // 1899-12-30 was a Saturday
  return String(cJours.substr(3 * LJourSemaine, 3)) + u", " +
         Format(u"%2.2d %s %4.4d %2.2d:%2.2d:%2.2d", J, String(cMois.substr(3 * (M - 1u), 3)), A, H, Mi, S) + u" GMT";
}

TDateTime TUtilitaireConnexionHttp::RFC1123_StrToDate(const String& ADate) {
  // The two older forms of the HTTP date, when the text is exactly one of them.
  if (!(ADate.size() > 3 && ADate[3] == u',')) {
    TDateTime R;
    if (LireRfc850(ADate, R) || LireAsctime(ADate, R)) return R;
  }
  auto Nombre = [&ADate](Integer ADebut, Integer ALongueur) {
    Integer V;
    return TryStrToInt(Copy(ADate, ADebut, ALongueur), V) ? V : 0;
  };
  const Integer J = Nombre(6, 2), A = Nombre(13, 4), H = Nombre(18, 2), Mi = Nombre(21, 2), S = Nombre(24, 2);
  const String LMois = Copy(ADate, 9, 3);
  const Integer M = LMois.empty() ? 0 : (Pos(LMois, cMois) + 2) / 3;
  const TDateTime R = ConstruireDateHeure(A, M, J, H, Mi, S);
  return Pos(u"GMT", ADate) > 0 ? UtcEnLocal(R) : R;
}

// ---- Multipart form fields ----------------------------------------------------

Boolean TUtilitaireConnexionHttp::ExtraireDonneeFormulaireMultiPartie(const String& ANomArg,
                                                                      const String& AFrontiereRequete,
                                                                      const TBytes& ABuffer, String& ANomFichier,
                                                                      TBytes& AValeur) {
  return ExtraireDonneeFormulaireMultiPartie(
      ANomArg, AFrontiereRequete, std::string_view(reinterpret_cast<const char*>(ABuffer.data()), ABuffer.size()),
      ANomFichier, AValeur);
}

Boolean TUtilitaireConnexionHttp::ExtraireDonneeFormulaireMultiPartie(const String& ANomArg,
                                                                      const String& AFrontiereRequete,
                                                                      std::string_view B, String& ANomFichier,
                                                                      TBytes& AValeur) {
  ANomFichier.clear();
  AValeur.clear();
  // A boundary is 1 to 70 characters; a longer one only costs search time.
  if (AFrontiereRequete.empty() || AFrontiereRequete.size() > 70) return false;
  const std::string LFrontiere = UTF8Encode(AFrontiereRequete);
  const std::string LDelimiteur = "--" + LFrontiere + "\r\n";
  const std::string LFinValeur = "\r\n--" + LFrontiere;
  const std::string LNom = UTF8Encode(ANomArg);
  constexpr std::string_view cDisposition = "content-disposition:";
  constexpr std::string_view cMarqueNom = " name=\"";
  constexpr std::string_view cMarqueFichier = " filename=\"";

  std::size_t P = B.find(LDelimiteur);
  if (P == std::string_view::npos) return false;
  P += LDelimiteur.size();
  for (;;) {
    bool LTrouve = false;
    std::string_view LLigneTrouvee;
    // The header lines of the part, up to the empty line.
    for (;;) {
      const std::size_t E = B.find("\r\n", P);
      if (E == std::string_view::npos) break;
      const std::string_view LLigne = B.substr(P, E - P);
      P = E + 2;
      if (LLigne.empty()) break;
      if (LTrouve || LLigne.size() < cDisposition.size() ||
          !SameTextAscii(LLigne.substr(0, cDisposition.size()), cDisposition))
        continue;
      const std::size_t N = LLigne.find(cMarqueNom);
      if (N == std::string_view::npos) continue;
      const std::size_t LDebutNom = N + cMarqueNom.size();
      const std::size_t LFinNom = LLigne.find('"', LDebutNom);
      if (LFinNom != std::string_view::npos && SameTextAscii(LLigne.substr(LDebutNom, LFinNom - LDebutNom), LNom)) {
        LTrouve = true;
        LLigneTrouvee = LLigne;
      }
    }
    if (LTrouve) {
      const std::size_t F = LLigneTrouvee.find(cMarqueFichier);
      if (F != std::string_view::npos) {
        const std::string_view LReste = LLigneTrouvee.substr(F + cMarqueFichier.size());
        ANomFichier = UTF8ToString(LReste.substr(0, LReste.find('"')));
      }
      const std::size_t LFin = B.find(LFinValeur, P);
      if (LFin != std::string_view::npos) AValeur.assign(B.begin() + static_cast<std::ptrdiff_t>(P), B.begin() + static_cast<std::ptrdiff_t>(LFin));
      return true;
    }
    const std::size_t LSuivant = P > B.size() ? std::string_view::npos : B.find(LDelimiteur, P);
    if (LSuivant == std::string_view::npos) return false;
    P = LSuivant + LDelimiteur.size();
  }
}

// ---- Accepted content codings -----------------------------------------------

Boolean TListeFormatsCompressionHttp::Contient(const String& ANom) const {
  return std::any_of(FFormats.begin(), FFormats.end(), [&ANom](const auto& F) { return SameText(F.Nom(), ANom); });
}

void TListeFormatsCompressionHttp::Inserer(const String& ANom, Double APoids) {
  const auto It = std::find_if(FFormats.begin(), FFormats.end(), [APoids](const auto& F) { return F.Poids() < APoids; });
  FFormats.insert(It, TFormatCompressionHttp(ANom, APoids));
}

std::unique_ptr<TListeFormatsCompressionHttp> TUtilitaireConnexionHttp::GetFormatsCompressionAcceptes(
    const String& ARequestAcceptEncoding) {
  auto R = std::make_unique<TListeFormatsCompressionHttp>();
  Double LPlusPetit = 1;
  bool LIdentite = false;
  for (const String& LItem : DecouperEntete(Trim(ARequestAcceptEncoding), u',')) {
    const TArray<String> LMorceaux = DecouperEntete(LItem, u';');
    if (LMorceaux.empty()) continue;
    const String LNom = Trim(LMorceaux[0]);
    Double LPoids = 1;
    if (LMorceaux.size() == 2) {
      const TArray<String> LParam = DecouperEntete(LMorceaux[1], u'=');
      Double V;
      if (LParam.size() == 2 && SameText(LParam[0], u"q") && TryStrToFloat(LParam[1], V, u'.') && std::isfinite(V))
        LPoids = V;
    }
    if (LPoids > 0 && LPoids < LPlusPetit) LPlusPetit = LPoids;
    if (SameText(LNom, u"identity") || LNom == u"*") LIdentite = true;
    R->FFormats.emplace_back(LNom, LPoids);
  }
  if (!LIdentite) R->FFormats.emplace_back(u"identity", LPlusPetit / 2);
  // Inserting each before the first entry of strictly lower weight is a
  // stable sort by decreasing weight.
  std::stable_sort(R->FFormats.begin(), R->FFormats.end(),
                   [](const auto& A, const auto& B) { return A.Poids() > B.Poids(); });
  return R;
}

// ---- Query parameters -------------------------------------------------------

Boolean TUtilitaireConnexionHttp::ExtraireParametreHttp(const String& AParametres, const String& ANomParametre,
                                                       String& AValeurParametre) {
  AValeurParametre.clear();
  if (AParametres.empty()) return false;
  std::size_t LDebut = 0;
  for (;;) {
    const std::size_t LFin = std::min(AParametres.find(u'&', LDebut), AParametres.size());
    const std::u16string_view LPartie = std::u16string_view(AParametres).substr(LDebut, LFin - LDebut);
    const std::size_t LEgal = LPartie.find(u'=');
    if (SameText(LPartie.substr(0, LEgal), ANomParametre)) {
      if (LEgal != std::u16string_view::npos) AValeurParametre = String(LPartie.substr(LEgal + 1));
      return true;
    }
    if (LFin >= AParametres.size()) return false;
    LDebut = LFin + 1;
  }
}

// ---- Status texts -------------------------------------------------------------

namespace detail_utilitaireconnexionhttp {

struct TStatut {
  Word Code;
  const char16_t* Description;
  const char16_t* Message;
};

constexpr TStatut cStatuts[] = {
    {100, u"Continue", u""},
    {101, u"Switching Protocols", u""},
    {200, u"OK", u""},
    {201, u"Created", u""},
    {202, u"Accepted", u""},
    {203, u"Non-Authoritative Information", u""},
    {204, u"No Content", u""},
    {205, u"Reset Content", u""},
    {206, u"Partial Content", u""},
    {300, u"Multiple Choices", u"The requested URI refers to more than one resource."},
    {301, u"Moved Permanently", u"The requested resource has been assigned a new permanent address (URI)."},
    {302, u"Moved Temporarily", u"The requested resource resides temporarily under a different URI."},
    {303, u"See Other",
     u"The requested URI can be found at a different URI (specified in the Location header) and should be retrieved "
     u"by a GET on that resource."},
    {304, u"Not Modified", u""},
    {305, u"Use Proxy", u"The requested URI must be accessed through the proxy in the Location header."},
    {306, u"Switch Proxy", u"Switch Proxy"},
    {307, u"Temporary Redirect", u"Temporary Redirect"},
    {400, u"Bad Request", u"The HTTP request could not be understood by the server due to malformed syntax."},
    {401, u"Unauthorized", u"The request requires user authentication."},
    {403, u"Forbidden", u"The HTTP server understood the request, but is refusing to fulfill it."},
    {404, u"Not Found", u"The server has not found anything matching the requested address (URI) ( not found )."},
    {405, u"Method Not Allowed",
     u"This code is given with the Allow header and indicates that the method used by the client is not supported "
     u"for this URI."},
    {406, u"Not Acceptable", u"The URI specified by the client exists, but not in a format preferred by the client."},
    {407, u"Proxy Authentication Required", u"The proxy server needs to authorize the request before forwarding it."},
    {409, u"Conflict",
     u"This code indicates that the request conflicts with another request or with the server's configuration."},
    {411, u"Length Required",
     u"The server will not accept the request without a Content-Length header supplied in the request."},
    {412, u"Precondition Failed",
     u"The condition specified by one or more If... headers in the request evaluated to false."},
    {413, u"Request Entity Too Large",
     u"The server will not process the request because its entity body is too large."},
    {414, u"Request-URI Too Long", u"The server will not process the request because its request URI is too large."},
    {415, u"Unsupported Media Type",
     u"The server will not process the request because its entity body is in an unsupported format."},
    {416, u"Requested range unsatifiable",
     u"The server will not process the request because the requested range is invalid."},
    {417, u"Expectation failed", u"The behavior expected for the server is not supported."},
    {422, u"Unprocessable Entity", u""},
    {451, u"Unavailable For Legal Reasons", u"This code indicates that the ressource is not available for legal reasons."},
    {500, u"Internal Server Error",
     u"The HTTP server encountered an unexpected condition which prevented it from fulfilling the request."},
    {501, u"Not Implemented", u"The HTTP server does not support the functionality required to fulfill the request."},
    {503, u"Service Unavailable",
     u"The HTTP server is currently unable to handle the request due to a temporary overloading or maintenance of "
     u"the server."},
    {504, u"Gateway Timeout",
     u"The server was acting as a gateway or proxy and did not receive a timely response from the upstream server."},
    {505, u"HTTP Version not supported", u"The server will not support the HTTP protocol version used in the request."},
};

const TStatut* ChercherStatut(Integer AStatut) {
  const Word LCode = static_cast<Word>(AStatut);  // compared as a 16-bit number
  for (const TStatut& S : cStatuts)
    if (S.Code == LCode) return &S;
  return nullptr;
}

}  // namespace detail_utilitaireconnexionhttp

String TUtilitaireConnexionHttp::DescriptionStatut(Integer AStatut) {
  const TStatut* S = ChercherStatut(AStatut);
  return S ? String(S->Description) : String();
}

String TUtilitaireConnexionHttp::MessageStatut(Integer AStatut) {
  const TStatut* S = ChercherStatut(AStatut);
  return S ? String(S->Message) : String();
}

}  // namespace cy

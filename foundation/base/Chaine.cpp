#include "foundation/base/Chaine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/base/Exception.h"

namespace cy {

namespace {
constexpr char16_t kRemplacement = 0xFFFD;
}  // namespace

void UTF8DansChaine(const Byte* P, std::size_t N, String& R) {
  // Each byte gives at most one UTF-16 unit (a four-byte sequence gives two),
  // so the units are written into a string sized for the worst case, then cut.
  R.clear();
  R.resize(N);
  char16_t* D = R.data();
  std::size_t O = 0;
  std::size_t I = 0;
  while (I < N) {
    const Byte B = P[I];
    if (B < 0x80) {
      D[O++] = B;
      ++I;
      continue;
    }
    int LSuite;
    char32_t C;
    char32_t LMin;
    if (B >= 0xC2 && B <= 0xDF) {
      LSuite = 1; C = B & 0x1F; LMin = 0x80;
    } else if (B >= 0xE0 && B <= 0xEF) {
      LSuite = 2; C = B & 0x0F; LMin = 0x800;
    } else if (B >= 0xF0 && B <= 0xF4) {
      LSuite = 3; C = B & 0x07; LMin = 0x10000;
    } else {
      D[O++] = kRemplacement;  // stray continuation byte or invalid lead
      ++I;
      continue;
    }
    // Consume the longest valid prefix of the sequence; one U+FFFD for a broken one.
    std::size_t J = I + 1;
    int K = 0;
    for (; K < LSuite && J < N && (P[J] & 0xC0) == 0x80; ++K, ++J) C = (C << 6) | (P[J] & 0x3F);
    if (K < LSuite || C < LMin || C > 0x10FFFF || (C >= 0xD800 && C <= 0xDFFF)) {
      D[O++] = kRemplacement;
      I = (K < LSuite) ? J : I + 1 + LSuite;
      continue;
    }
    if (C < 0x10000) {
      D[O++] = static_cast<char16_t>(C);
    } else {
      C -= 0x10000;
      D[O++] = static_cast<char16_t>(0xD800 + (C >> 10));
      D[O++] = static_cast<char16_t>(0xDC00 + (C & 0x3FF));
    }
    I = J;
  }
  R.resize(O);
}

String UTF8ToString(const Byte* P, std::size_t N) {
  String R;
  UTF8DansChaine(P, N, R);
  // Text of many multi-byte characters keeps no large unused tail.
  if (N - R.size() > 32) R.shrink_to_fit();
  return R;
}

String UTF8ToString(std::string_view S) {
  return UTF8ToString(reinterpret_cast<const Byte*>(S.data()), S.size());
}

std::string UTF8Encode(std::u16string_view S) {
  std::string R;
  R.reserve(S.size() + S.size() / 2);
  const std::size_t N = S.size();
  for (std::size_t I = 0; I < N; ++I) {
    char32_t C = S[I];
    if (C >= 0xD800 && C <= 0xDBFF && I + 1 < N && S[I + 1] >= 0xDC00 && S[I + 1] <= 0xDFFF) {
      C = 0x10000 + ((C - 0xD800) << 10) + (S[I + 1] - 0xDC00);
      ++I;
    } else if (C >= 0xD800 && C <= 0xDFFF) {
      C = kRemplacement;  // lone surrogate
    }
    if (C < 0x80) {
      R.push_back(static_cast<char>(C));
    } else if (C < 0x800) {
      R.push_back(static_cast<char>(0xC0 | (C >> 6)));
      R.push_back(static_cast<char>(0x80 | (C & 0x3F)));
    } else if (C < 0x10000) {
      R.push_back(static_cast<char>(0xE0 | (C >> 12)));
      R.push_back(static_cast<char>(0x80 | ((C >> 6) & 0x3F)));
      R.push_back(static_cast<char>(0x80 | (C & 0x3F)));
    } else {
      R.push_back(static_cast<char>(0xF0 | (C >> 18)));
      R.push_back(static_cast<char>(0x80 | ((C >> 12) & 0x3F)));
      R.push_back(static_cast<char>(0x80 | ((C >> 6) & 0x3F)));
      R.push_back(static_cast<char>(0x80 | (C & 0x3F)));
    }
  }
  return R;
}

String AsciiToString(std::string_view A) {
  String R(A.size(), u'\0');
  for (std::size_t I = 0; I < A.size(); ++I) R[I] = static_cast<Byte>(A[I]);
  return R;
}

Integer Pos(std::u16string_view ASous, std::u16string_view S, Integer AOffset) {
  if (ASous.empty() || AOffset < 1 || static_cast<std::size_t>(AOffset) > S.size()) return 0;
  const auto P = S.find(ASous, static_cast<std::size_t>(AOffset - 1));
  return P == std::u16string_view::npos ? 0 : static_cast<Integer>(P + 1);
}

String Copy(std::u16string_view S, Integer AIndex, Integer ANombre) {
  const Integer L = static_cast<Integer>(S.size());
  if (AIndex < 1) AIndex = 1;
  if (ANombre <= 0 || AIndex > L) return String();
  const Integer LReste = L - AIndex + 1;
  return String(S.substr(static_cast<std::size_t>(AIndex - 1), static_cast<std::size_t>(std::min(ANombre, LReste))));
}

String Copy(std::u16string_view S, Integer AIndex) { return Copy(S, AIndex, static_cast<Integer>(S.size())); }

void Delete(String& S, Integer AIndex, Integer ANombre) {
  const Integer L = static_cast<Integer>(S.size());
  if (AIndex < 1 || AIndex > L || ANombre <= 0) return;
  S.erase(static_cast<std::size_t>(AIndex - 1), static_cast<std::size_t>(std::min(ANombre, L - AIndex + 1)));
}

void Insert(std::u16string_view ASous, String& S, Integer AIndex) {
  if (AIndex < 1) AIndex = 1;
  const std::size_t P = std::min(static_cast<std::size_t>(AIndex - 1), S.size());
  S.insert(P, ASous);
}

String IntToStr(Int64 V) {
  char B[32];
  const int N = std::snprintf(B, sizeof B, "%lld", static_cast<long long>(V));
  return AsciiToString(std::string_view(B, static_cast<std::size_t>(N)));
}

String UIntToStr(UInt64 V) {
  char B[32];
  const int N = std::snprintf(B, sizeof B, "%llu", static_cast<unsigned long long>(V));
  return AsciiToString(std::string_view(B, static_cast<std::size_t>(N)));
}

String IntToHex(UInt64 V, Integer ADigits) {
  char B[40];
  const int N = std::snprintf(B, sizeof B, "%0*llX", std::clamp(ADigits, 0, 32), static_cast<unsigned long long>(V));
  return AsciiToString(std::string_view(B, static_cast<std::size_t>(N)));
}

bool TryStrToInt64(std::u16string_view S, Int64& AValeur) {
  std::size_t I = 0, N = S.size();
  while (I < N && S[I] <= u' ') ++I;
  while (N > I && S[N - 1] <= u' ') --N;
  if (I >= N) return false;
  bool LNegatif = false;
  if (S[I] == u'+' || S[I] == u'-') {
    LNegatif = S[I] == u'-';
    ++I;
  }
  unsigned LBase = 10;
  if (I < N && S[I] == u'$') {
    LBase = 16;
    ++I;
  } else if (I + 1 < N && S[I] == u'0' && (S[I + 1] == u'x' || S[I + 1] == u'X')) {
    LBase = 16;
    I += 2;
  }
  if (I >= N) return false;
  UInt64 LValeur = 0;
  const UInt64 LLimite = LNegatif ? UInt64(1) << 63 : (LBase == 16 ? ~UInt64(0) : (UInt64(1) << 63) - 1);
  for (; I < N; ++I) {
    const char16_t C = S[I];
    unsigned D;
    if (C >= u'0' && C <= u'9') D = C - u'0';
    else if (LBase == 16 && C >= u'a' && C <= u'f') D = C - u'a' + 10;
    else if (LBase == 16 && C >= u'A' && C <= u'F') D = C - u'A' + 10;
    else return false;
    if (LValeur > (LLimite - D) / LBase) return false;
    LValeur = LValeur * LBase + D;
  }
  AValeur = LNegatif ? static_cast<Int64>(~LValeur + 1) : static_cast<Int64>(LValeur);
  return true;
}

bool TryStrToInt(std::u16string_view S, Integer& AValeur) {
  Int64 V;
  if (!TryStrToInt64(S, V)) return false;
  // Hexadecimal forms may name the full 32-bit pattern ("$FFFFFFFF" is -1).
  const bool LHexa = S.find(u'$') != std::u16string_view::npos || S.find(u'x') != std::u16string_view::npos ||
                     S.find(u'X') != std::u16string_view::npos;
  if (LHexa && V >= 0 && V <= 0xFFFFFFFFll) {
    AValeur = static_cast<Integer>(static_cast<Cardinal>(V));
    return true;
  }
  if (V < INT32_MIN || V > INT32_MAX) return false;
  AValeur = static_cast<Integer>(V);
  return true;
}

Integer StrToInt(std::u16string_view S) {
  Integer V;
  if (!TryStrToInt(S, V)) throw EConvertError(SInvalidInteger, S);
  return V;
}

bool TryStrToBool(std::u16string_view S, bool& AValeur) {
  Int64 LNombre;
  if (TryStrToInt64(S, LNombre)) {
    AValeur = LNombre != 0;
    return true;
  }
  if (SameText(S, u"True")) {
    AValeur = true;
    return true;
  }
  if (SameText(S, u"False")) {
    AValeur = false;
    return true;
  }
  return false;
}

bool StrToBool(std::u16string_view S) {
  bool V;
  if (!TryStrToBool(S, V)) throw EConvertError(SInvalidBoolean, S);
  return V;
}

Int64 StrToInt64(std::u16string_view S) {
  Int64 V;
  if (!TryStrToInt64(S, V)) throw EConvertError(SInvalidInteger, S);
  return V;
}

Integer StrToIntDef(std::u16string_view S, Integer ADefaut) {
  Integer V;
  return TryStrToInt(S, V) ? V : ADefaut;
}

Int64 StrToInt64Def(std::u16string_view S, Int64 ADefaut) {
  Int64 V;
  return TryStrToInt64(S, V) ? V : ADefaut;
}

String FloatToStrGeneral(Double V, Integer APrecision, Char ASeparateur) {
  if (std::isnan(V)) return u"NAN";
  if (std::isinf(V)) return V > 0 ? u"INF" : u"-INF";
  if (V == 0) return u"0";
  APrecision = std::clamp(APrecision, 1, 18);
  char B[64];
  std::snprintf(B, sizeof B, "%.*e", APrecision - 1, V);
  // B is "-d.ddddde+XX": gather the significant digits and the exponent.
  const char* P = B;
  const bool LNegatif = *P == '-';
  if (LNegatif) ++P;
  std::string LChiffres;
  for (; *P && *P != 'e'; ++P)
    if (*P >= '0' && *P <= '9') LChiffres.push_back(*P);
  const int LExposant = std::atoi(P + 1);
  while (LChiffres.size() > 1 && LChiffres.back() == '0') LChiffres.pop_back();
  std::string R;
  if (LNegatif) R.push_back('-');
  if (LExposant >= APrecision || LExposant < -5) {
    R.push_back(LChiffres[0]);
    if (LChiffres.size() > 1) {
      R.push_back('.');
      R.append(LChiffres, 1);
    }
    R.push_back('E');
    if (LExposant < 0) R.push_back('-');
    R += std::to_string(std::abs(LExposant));
  } else if (LExposant < 0) {
    R += "0.";
    R.append(static_cast<std::size_t>(-LExposant - 1), '0');
    R += LChiffres;
  } else {
    const std::size_t LEntiers = static_cast<std::size_t>(LExposant) + 1;
    if (LChiffres.size() <= LEntiers) {
      R += LChiffres;
      R.append(LEntiers - LChiffres.size(), '0');
    } else {
      R.append(LChiffres, 0, LEntiers);
      R.push_back('.');
      R.append(LChiffres, LEntiers);
    }
  }
  String LResultat = AsciiToString(R);
  if (ASeparateur != u'.')
    std::replace(LResultat.begin(), LResultat.end(), u'.', ASeparateur);
  return LResultat;
}

bool TryStrToFloat(std::u16string_view S, Double& AValeur, Char ASeparateur) {
  std::size_t I = 0, N = S.size();
  while (I < N && S[I] <= u' ') ++I;
  while (N > I && S[N - 1] <= u' ') --N;
  if (I >= N || N - I > 400) return false;
  std::string A;
  for (; I < N; ++I) {
    const char16_t C = S[I];
    if (C == ASeparateur) A.push_back('.');
    else if ((C >= u'0' && C <= u'9') || C == u'+' || C == u'-' || C == u'e' || C == u'E') A.push_back(static_cast<char>(C));
    else return false;
  }
  char* LFin = nullptr;
  const double V = std::strtod(A.c_str(), &LFin);
  if (LFin != A.c_str() + A.size() || A.empty()) return false;
  AValeur = V;
  return true;
}

String UpperCase(std::u16string_view S) {
  String R(S);
  for (auto& C : R)
    if (C >= u'a' && C <= u'z') C = static_cast<char16_t>(C - 32);
  return R;
}

String LowerCase(std::u16string_view S) {
  String R(S);
  for (auto& C : R)
    if (C >= u'A' && C <= u'Z') C = static_cast<char16_t>(C + 32);
  return R;
}

namespace {
inline char16_t MinAscii(char16_t C) { return (C >= u'A' && C <= u'Z') ? static_cast<char16_t>(C + 32) : C; }
}  // namespace

Integer CompareText(std::u16string_view A, std::u16string_view B) {
  const std::size_t N = std::min(A.size(), B.size());
  for (std::size_t I = 0; I < N; ++I) {
    const char16_t X = MinAscii(A[I]), Y = MinAscii(B[I]);
    if (X != Y) return X < Y ? -1 : 1;
  }
  return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
}

bool SameText(std::u16string_view A, std::u16string_view B) { return A.size() == B.size() && CompareText(A, B) == 0; }

bool SameTextAscii(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (std::size_t I = 0; I < A.size(); ++I) {
    char X = A[I], Y = B[I];
    if (X >= 'A' && X <= 'Z') X = static_cast<char>(X - 'A' + 'a');
    if (Y >= 'A' && Y <= 'Z') Y = static_cast<char>(Y - 'A' + 'a');
    if (X != Y) return false;
  }
  return true;
}

Integer CompareStr(std::u16string_view A, std::u16string_view B) {
  const int R = A.compare(B);
  return R < 0 ? -1 : (R > 0 ? 1 : 0);
}

String TrimLeft(std::u16string_view S) {
  std::size_t I = 0;
  while (I < S.size() && S[I] <= u' ') ++I;
  return String(S.substr(I));
}

String TrimRight(std::u16string_view S) {
  std::size_t N = S.size();
  while (N > 0 && S[N - 1] <= u' ') --N;
  return String(S.substr(0, N));
}

String Trim(std::u16string_view S) {
  std::size_t I = 0, N = S.size();
  while (I < N && S[I] <= u' ') ++I;
  while (N > I && S[N - 1] <= u' ') --N;
  return String(S.substr(I, N - I));
}

bool StartsStr(std::u16string_view ASous, std::u16string_view S) { return S.substr(0, ASous.size()) == ASous; }
bool EndsStr(std::u16string_view ASous, std::u16string_view S) {
  return S.size() >= ASous.size() && S.substr(S.size() - ASous.size()) == ASous;
}
bool StartsText(std::u16string_view ASous, std::u16string_view S) {
  return S.size() >= ASous.size() && SameText(S.substr(0, ASous.size()), ASous);
}
bool EndsText(std::u16string_view ASous, std::u16string_view S) {
  return S.size() >= ASous.size() && SameText(S.substr(S.size() - ASous.size()), ASous);
}

String StringReplace(std::u16string_view S, std::u16string_view AAncien, std::u16string_view ANouveau, bool ATout,
                     bool AIgnorerCasse) {
  if (AAncien.empty()) return String(S);
  const String LCherche = AIgnorerCasse ? LowerCase(S) : String();
  const String LMotif = AIgnorerCasse ? LowerCase(AAncien) : String();
  const std::u16string_view LDans = AIgnorerCasse ? std::u16string_view(LCherche) : S;
  const std::u16string_view LQuoi = AIgnorerCasse ? std::u16string_view(LMotif) : AAncien;
  String R;
  std::size_t LDebut = 0;
  for (;;) {
    const std::size_t P = LDans.find(LQuoi, LDebut);
    if (P == std::u16string_view::npos) break;
    R.append(S.substr(LDebut, P - LDebut));
    R.append(ANouveau);
    LDebut = P + AAncien.size();
    if (!ATout) break;
  }
  R.append(S.substr(LDebut));
  return R;
}

String StringOfChar(Char C, Integer N) { return N > 0 ? String(static_cast<std::size_t>(N), C) : String(); }

}  // namespace cy

#include "foundation/base/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"

namespace cy {

TFormatSettings& FormatSettings() {
  static TFormatSettings sReglages;
  return sReglages;
}

namespace {

[[noreturn]] void FormatInvalide(std::u16string_view AFormat) { throw EConvertError(SInvalidFormat, AFormat); }

bool EstEntier(const TVarRec& A) {
  return A.Genre == TVarRec::vtInteger || A.Genre == TVarRec::vtInt64 || A.Genre == TVarRec::vtUInt64;
}

// Inserts the thousands separator into the integer part of a fixed-form number.
String AvecMilliers(const std::string& AFixe, Char ASepMilliers, Char ASepDecimal) {
  std::size_t LDebut = (!AFixe.empty() && AFixe[0] == '-') ? 1 : 0;
  std::size_t LPoint = AFixe.find('.');
  if (LPoint == std::string::npos) LPoint = AFixe.size();
  String R;
  if (LDebut) R.push_back(u'-');
  const std::size_t LEntiers = LPoint - LDebut;
  for (std::size_t I = LDebut; I < LPoint; ++I) {
    R.push_back(static_cast<char16_t>(AFixe[I]));
    const std::size_t LRestants = LPoint - I - 1;
    if (LRestants > 0 && LRestants % 3 == 0 && ASepMilliers != 0 && LEntiers > 3) R.push_back(ASepMilliers);
  }
  if (LPoint < AFixe.size()) {
    R.push_back(ASepDecimal);
    for (std::size_t I = LPoint + 1; I < AFixe.size(); ++I) R.push_back(static_cast<char16_t>(AFixe[I]));
  }
  return R;
}

// True when V lies exactly halfway between two neighbours rounded to ARang
// decimals (ARang below 0: to tens, hundreds...), judged on its exact binary
// value: 0.125 is a half at two decimals, 1.005 (1.00499999999999989...) is not.
bool EstDemiExact(Double V, int ARang) {
  V = std::fabs(V);
  if (!std::isfinite(V) || V == 0) return false;
  if (ARang >= 0) {
    // A binary fraction of exactly ARang + 1 digits has exactly ARang + 1
    // decimals, the last one a 5. Scaling by a power of two is exact.
    const Double A = std::ldexp(V, ARang + 1), B = std::ldexp(V, ARang);
    return A == std::trunc(A) && B != std::trunc(B);
  }
  // A half of 10^K is 5 x 10^(K-1): the value would need 5^K in its 53-bit
  // mantissa, impossible beyond K = 22, up to which 10^K is exact.
  const int K = -ARang;
  if (K > 22 || V != std::trunc(V)) return false;
  Double LPas = 1;
  for (int I = 0; I < K; ++I) LPas *= 10;
  return std::fmod(V, LPas) == LPas / 2;
}

// The digits of a decimal text, its last digit (a 5 of an exact half) dropped
// and the rest rounded away from zero: "2.5" gives "3", "-0.125" gives "-0.13",
// "9.95" gives "10.0". Signs and points stay where they are.
std::string DemiLoinDeZero(std::string S) {
  S.pop_back();
  if (!S.empty() && S.back() == '.') S.pop_back();
  std::size_t I = S.size();
  while (I > 0) {
    --I;
    if (S[I] == '.') continue;
    if (S[I] < '0' || S[I] > '9') {
      ++I;
      break;
    }
    if (S[I] != '9') {
      ++S[I];
      return S;
    }
    S[I] = '0';
    if (I == 0) break;
  }
  S.insert(I, 1, '1');  // every digit carried: one more in front
  return S;
}

// Fixed form with ADecimales decimals, exact halves away from zero (the
// C library rounds them to even).
std::string Fixe(Double V, int ADecimales) {
  char B[512];
  if (EstDemiExact(V, ADecimales)) {
    // One decimal more is the exact value.
    std::snprintf(B, sizeof B, "%.*f", ADecimales + 1, V);
    return DemiLoinDeZero(B);
  }
  std::snprintf(B, sizeof B, "%.*f", ADecimales, V);
  return B;
}

String Flottant(Char ATypeMin, Double V, int APrecision, const TFormatSettings& AReglages) {
  if (std::isnan(V)) return u"NAN";
  if (std::isinf(V)) return V > 0 ? u"INF" : u"-INF";
  char B[512];
  switch (ATypeMin) {
    case u'f': {
      String R = AsciiToString(Fixe(V, APrecision < 0 ? 2 : std::min(APrecision, 18)));
      for (auto& C : R)
        if (C == u'.') C = AReglages.DecimalSeparator;
      return R;
    }
    case u'n':
    case u'm': {
      const int LPrec = APrecision < 0 ? (ATypeMin == u'm' ? AReglages.CurrencyDecimals : 2) : std::min(APrecision, 18);
      String R = AvecMilliers(Fixe(V, LPrec), AReglages.ThousandSeparator, AReglages.DecimalSeparator);
      if (ATypeMin == u'm' && !AReglages.CurrencyString.empty()) {
        R.push_back(u' ');
        R += AReglages.CurrencyString;
      }
      return R;
    }
    case u'e': {
      // d.ddd...E+ddd: APrecision significant digits, an exponent of at least three digits.
      const int LPrec = APrecision < 0 ? 15 : std::clamp(APrecision, 1, 18);
      // The exponent of the exact value: 18 significant digits never carry
      // into the next power of ten for a double below it.
      std::snprintf(B, sizeof B, "%.17E", V);
      int LExp = std::atoi(std::strchr(B, 'E') + 1);
      const bool LDemi = EstDemiExact(V, LPrec - 1 - LExp);
      // For an exact half, one digit more is the exact value.
      std::snprintf(B, sizeof B, "%.*E", LDemi ? LPrec : LPrec - 1, V);
      std::string S = B;
      const auto LE = S.find('E');
      std::string LMantisse = S.substr(0, LE);
      LExp = std::atoi(S.c_str() + LE + 1);
      if (LDemi) {
        LMantisse = DemiLoinDeZero(LMantisse);
        // 9.5 gave 10: one digit fewer, one power of ten more.
        const std::size_t LPoint = LMantisse.find('.');
        const std::size_t LSigne = LMantisse[0] == '-' ? 1 : 0;
        if ((LPoint == std::string::npos ? LMantisse.size() : LPoint) - LSigne > 1) {
          std::string LChiffres;
          for (char C : LMantisse.substr(LSigne))
            if (C != '.') LChiffres.push_back(C);
          LChiffres.pop_back();
          LMantisse = LMantisse.substr(0, LSigne) + LChiffres.substr(0, 1);
          if (LChiffres.size() > 1) LMantisse += "." + LChiffres.substr(1);
          ++LExp;
        }
      }
      char LExpTexte[16];
      std::snprintf(LExpTexte, sizeof LExpTexte, "E%c%03d", LExp < 0 ? '-' : '+', std::abs(LExp));
      String R = AsciiToString(LMantisse + LExpTexte);
      for (auto& C : R)
        if (C == u'.') C = AReglages.DecimalSeparator;
      return R;
    }
    default:  // 'g'
      return FloatToStrGeneral(V, APrecision < 0 ? 15 : APrecision, AReglages.DecimalSeparator);
  }
}

}  // namespace

String FormatTableau(std::u16string_view F, const TVarRec* AArgs, std::size_t ANombre, const TFormatSettings& AReglages) {
  String R;
  R.reserve(F.size() + 16 * ANombre);
  std::size_t LArg = 0;
  const std::size_t N = F.size();
  std::size_t I = 0;

  auto LireNombre = [&](int& AValeur) -> bool {  // digits or '*'; false when none
    if (I < N && F[I] == u'*') {
      ++I;
      if (LArg >= ANombre) throw EConvertError(SArgumentMissing, F);
      const TVarRec& A = AArgs[LArg++];
      if (A.Genre != TVarRec::vtInteger) FormatInvalide(F);
      AValeur = static_cast<int>(A.VInt64);
      return true;
    }
    if (I < N && F[I] >= u'0' && F[I] <= u'9') {
      long V = 0;
      while (I < N && F[I] >= u'0' && F[I] <= u'9') {
        V = V * 10 + (F[I] - u'0');
        if (V > 100000) FormatInvalide(F);
        ++I;
      }
      AValeur = static_cast<int>(V);
      return true;
    }
    return false;
  };

  while (I < N) {
    const char16_t C = F[I];
    if (C != u'%') {
      R.push_back(C);
      ++I;
      continue;
    }
    ++I;
    if (I >= N) FormatInvalide(F);
    if (F[I] == u'%') {
      R.push_back(u'%');
      ++I;
      continue;
    }
    // [index ":"] ["-"] [width] ["." precision] type
    int LNombre = -1;
    bool LAvecNombre = LireNombre(LNombre);
    if (LAvecNombre && I < N && F[I] == u':') {
      if (LNombre < 0) FormatInvalide(F);
      LArg = static_cast<std::size_t>(LNombre);
      ++I;
      LAvecNombre = false;
    }
    bool LAGauche = false;
    if (!LAvecNombre && I < N && F[I] == u'-') {
      LAGauche = true;
      ++I;
    }
    int LLargeur = -1;
    if (LAvecNombre) LLargeur = LNombre;
    else LireNombre(LLargeur);
    if (LLargeur < 0) {  // "*" with a negative value aligns left, as a "-" would
      if (LLargeur != -1) LAGauche = true;
      LLargeur = LLargeur == -1 ? -1 : -LLargeur;
    }
    int LPrecision = -1;
    if (I < N && F[I] == u'.') {
      ++I;
      if (!LireNombre(LPrecision)) LPrecision = 0;
    }
    if (I >= N) FormatInvalide(F);
    char16_t LType = F[I++];
    if (LType >= u'A' && LType <= u'Z') LType = static_cast<char16_t>(LType + 32);
    if (LArg >= ANombre) throw EConvertError(SArgumentMissing, F);
    const TVarRec& A = AArgs[LArg++];

    String LTexte;
    switch (LType) {
      case u'd': {
        if (!EstEntier(A)) FormatInvalide(F);
        bool LNeg;
        UInt64 LAbs;
        if (A.Genre == TVarRec::vtUInt64) {
          LNeg = false;
          LAbs = A.VUInt64;
        } else {
          LNeg = A.VInt64 < 0;
          LAbs = LNeg ? (~static_cast<UInt64>(A.VInt64) + 1) : static_cast<UInt64>(A.VInt64);
        }
        String LChiffres = UIntToStr(LAbs);
        if (LPrecision > static_cast<int>(LChiffres.size()))
          LChiffres.insert(0, static_cast<std::size_t>(LPrecision) - LChiffres.size(), u'0');
        if (LNeg) LTexte.push_back(u'-');
        LTexte += LChiffres;
        break;
      }
      case u'u':
      case u'x': {
        if (!EstEntier(A)) FormatInvalide(F);
        UInt64 V;
        if (A.Genre == TVarRec::vtInteger) V = static_cast<Cardinal>(static_cast<Integer>(A.VInt64));
        else V = A.Genre == TVarRec::vtUInt64 ? A.VUInt64 : static_cast<UInt64>(A.VInt64);
        LTexte = LType == u'x' ? IntToHex(V, LPrecision < 0 ? 0 : LPrecision) : UIntToStr(V);
        if (LType == u'u' && LPrecision > static_cast<int>(LTexte.size()))
          LTexte.insert(0, static_cast<std::size_t>(LPrecision) - LTexte.size(), u'0');
        break;
      }
      case u'e':
      case u'f':
      case u'g':
      case u'n':
      case u'm':
        if (A.Genre != TVarRec::vtExtended) FormatInvalide(F);
        LTexte = Flottant(LType, A.VDouble, LPrecision, AReglages);
        break;
      case u's':
        if (A.Genre == TVarRec::vtString) LTexte = String(A.VString);
        else if (A.Genre == TVarRec::vtChar) LTexte = String(1, A.VChar);
        else FormatInvalide(F);
        if (LPrecision >= 0 && static_cast<std::size_t>(LPrecision) < LTexte.size()) LTexte.resize(static_cast<std::size_t>(LPrecision));
        break;
      case u'p':
        if (A.Genre != TVarRec::vtPointer) FormatInvalide(F);
        LTexte = IntToHex(reinterpret_cast<UInt64>(A.VPointer), 16);
        break;
      default:
        FormatInvalide(F);
    }
    if (LLargeur > static_cast<int>(LTexte.size())) {
      const std::size_t LPad = static_cast<std::size_t>(LLargeur) - LTexte.size();
      if (LAGauche) LTexte.append(LPad, u' ');
      else LTexte.insert(0, LPad, u' ');
    }
    R += LTexte;
  }
  return R;
}

}  // namespace cy

// Further encodings: UTF-16 big-endian, best-fit ASCII and ICU code pages.
#include "foundation/system/EncodagesSysteme.h"

#include <unicode/ucnv.h>
#include <unicode/uchar.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <string>

#include "foundation/base/Chaine.h"

namespace cy {

namespace {

class TEncodageBigEndian final : public TEncoding {
  CY_CLASSE(TEncodageBigEndian, TEncoding)
 public:
  void AjouterOctets(std::u16string_view ATexte, std::string& AOctets) const override {
    for (Char C : ATexte) {
      AOctets.push_back(static_cast<char>(C >> 8));
      AOctets.push_back(static_cast<char>(C & 0xFF));
    }
  }
  String GetString(const Byte* AOctets, std::size_t ANombre) const override {
    String R;
    R.reserve(ANombre / 2);
    for (std::size_t I = 0; I + 1 < ANombre; I += 2) R.push_back(static_cast<Char>((AOctets[I] << 8) | AOctets[I + 1]));
    return R;
  }
};

// The ASCII letter a character reduces to, 0 when none.
char MeilleurAscii(Char C) {
  if (C < 0x80) return static_cast<char>(C);
  UErrorCode E = U_ZERO_ERROR;
  const icu::Normalizer2* N = icu::Normalizer2::getNFKDInstance(E);
  if (U_SUCCESS(E)) {
    icu::UnicodeString D;
    // A letter with accents reduces to its base letter.
    if (N->getDecomposition(C, D) && D.length() > 0 && D.charAt(0) < 0x80) {
      bool LToutesMarques = true;
      for (int32_t I = 1; I < D.length(); ++I)
        if (u_getCombiningClass(D.charAt(I)) == 0) LToutesMarques = false;
      if (LToutesMarques) return static_cast<char>(D.charAt(0));
    }
  }
  switch (C) {
    case 0x00D8: return 'O';
    case 0x00F8: return 'o';
    case 0x0110: return 'D';
    case 0x0111: return 'd';
    case 0x0141: return 'L';
    case 0x0142: return 'l';
    case 0x00A0: return ' ';
    case 0x2018: case 0x2019: case 0x201A: return '\'';
    case 0x201C: case 0x201D: case 0x201E: case 0x00AB: case 0x00BB: return '"';
    case 0x2013: case 0x2014: return '-';
    default: return 0;
  }
}

class TEncodageAscii final : public TEncoding {
  CY_CLASSE(TEncodageAscii, TEncoding)
 public:
  void AjouterOctets(std::u16string_view ATexte, std::string& AOctets) const override {
    for (std::size_t I = 0; I < ATexte.size(); ++I) {
      const Char C = ATexte[I];
      // A surrogate pair is one character: one "?".
      if (C >= 0xD800 && C <= 0xDBFF && I + 1 < ATexte.size() && ATexte[I + 1] >= 0xDC00 && ATexte[I + 1] <= 0xDFFF) {
        AOctets.push_back('?');
        ++I;
        continue;
      }
      const char A = MeilleurAscii(C);
      AOctets.push_back(A ? A : '?');
    }
  }
  String GetString(const Byte* AOctets, std::size_t ANombre) const override {
    String R;
    R.reserve(ANombre);
    for (std::size_t I = 0; I < ANombre; ++I) R.push_back(AOctets[I] < 0x80 ? static_cast<Char>(AOctets[I]) : u'?');
    return R;
  }
};

// A code page through an ICU converter; one converter per call, so the
// object may be shared between threads.
class TEncodageIcu final : public TEncoding {
  CY_CLASSE(TEncodageIcu, TEncoding)
 public:
  TEncodageIcu() = default;
  TEncodageIcu(std::string ANom, Cardinal APage) : FNom(std::move(ANom)), FPage(APage) {}
  void AjouterOctets(std::u16string_view ATexte, std::string& AOctets) const override {
    if (ATexte.empty()) return;
    UErrorCode E = U_ZERO_ERROR;
    UConverter* C = ucnv_open(FNom.c_str(), &E);
    if (U_FAILURE(E)) return;
    ucnv_setSubstChars(C, "?", 1, &E);
    E = U_ZERO_ERROR;
    std::string LSortie(static_cast<std::size_t>(UCNV_GET_MAX_BYTES_FOR_STRING(ATexte.size(), ucnv_getMaxCharSize(C))), '\0');
    const int32_t N = ucnv_fromUChars(C, LSortie.data(), static_cast<int32_t>(LSortie.size()),
                                      reinterpret_cast<const UChar*>(ATexte.data()), static_cast<int32_t>(ATexte.size()), &E);
    ucnv_close(C);
    if (U_FAILURE(E)) return;
    AOctets.append(LSortie.data(), static_cast<std::size_t>(N));
  }
  String GetString(const Byte* AOctets, std::size_t ANombre) const override {
    if (ANombre == 0) return String();
    UErrorCode E = U_ZERO_ERROR;
    UConverter* C = ucnv_open(FNom.c_str(), &E);
    if (U_FAILURE(E)) return String();
    String R(ANombre * 2 + 2, u'\0');
    const int32_t N = ucnv_toUChars(C, reinterpret_cast<UChar*>(R.data()), static_cast<int32_t>(R.size()),
                                    reinterpret_cast<const char*>(AOctets), static_cast<int32_t>(ANombre), &E);
    ucnv_close(C);
    if (U_FAILURE(E)) return String();
    R.resize(static_cast<std::size_t>(N));
    return R;
  }
  Cardinal Page() const { return FPage; }

 private:
  std::string FNom;
  Cardinal FPage = 0;
};

}  // namespace

const TEncoding* EncodageBigEndianUnicode() {
  static const TEncodageBigEndian* s = new TEncodageBigEndian;  // lives to the end of the process
  return s;
}

const TEncoding* EncodageASCII() {
  static const TEncodageAscii* s = new TEncodageAscii;
  return s;
}

bool EstEncodageStandard(const TEncoding* AEncodage) {
  return AEncodage == TEncoding::UTF8() || AEncodage == TEncoding::Unicode() || AEncodage == TEncoding::ANSI() ||
         AEncodage == EncodageBigEndianUnicode() || AEncodage == EncodageASCII();
}

const TEncoding* GetEncodageParPageDeCode(Cardinal APageDeCode) {
  switch (APageDeCode) {
    case CP_UTF8: return TEncoding::UTF8();
    case CP_UTF16LE: return TEncoding::Unicode();
    case CP_UTF16BE: return EncodageBigEndianUnicode();
    case CP_ANSI: return TEncoding::ANSI();
    case CP_ASCII: return EncodageASCII();
    default: break;
  }
  std::string LNom;
  if (APageDeCode >= 28591 && APageDeCode <= 28605)
    LNom = "ISO-8859-" + std::to_string(APageDeCode - 28590);
  else if (APageDeCode >= 1250 && APageDeCode <= 1258)
    LNom = "windows-" + std::to_string(APageDeCode);
  else
    LNom = "cp" + std::to_string(APageDeCode);
  UErrorCode E = U_ZERO_ERROR;
  UConverter* C = ucnv_open(LNom.c_str(), &E);
  if (U_FAILURE(E)) return nullptr;
  ucnv_close(C);
  return Construire<TEncodageIcu>(LNom, APageDeCode);
}

Cardinal PageDeCode(const TEncoding* AEncodage) {
  if (AEncodage == TEncoding::UTF8()) return CP_UTF8;
  if (AEncodage == TEncoding::Unicode()) return CP_UTF16LE;
  if (AEncodage == EncodageBigEndianUnicode()) return CP_UTF16BE;
  if (AEncodage == TEncoding::ANSI()) return CP_ANSI;
  if (AEncodage == EncodageASCII()) return CP_ASCII;
  if (AEncodage && AEncodage->InheritsFrom(&TEncodageIcu::ClassInfo()))
    return static_cast<const TEncodageIcu*>(AEncodage)->Page();
  return 0;
}

TBytes Preambule(const TEncoding* AEncodage) {
  if (AEncodage == TEncoding::UTF8()) return {0xEF, 0xBB, 0xBF};
  if (AEncodage == TEncoding::Unicode()) return {0xFF, 0xFE};
  if (AEncodage == EncodageBigEndianUnicode()) return {0xFE, 0xFF};
  return {};
}

}  // namespace cy

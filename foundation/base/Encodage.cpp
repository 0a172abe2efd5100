#include "foundation/base/Encodage.h"

#include "foundation/base/Chaine.h"
#include "foundation/base/CodageLE.h"

namespace cy {

namespace {

class TEncodageUTF8 final : public TEncoding {
  CY_CLASSE(TEncodageUTF8, TEncoding)
 public:
  void AjouterOctets(std::u16string_view ATexte, std::string& AOctets) const override {
    AOctets += UTF8Encode(ATexte);
  }
  String GetString(const Byte* AOctets, std::size_t ANombre) const override { return UTF8ToString(AOctets, ANombre); }
};

class TEncodageUnicode final : public TEncoding {
  CY_CLASSE(TEncodageUnicode, TEncoding)
 public:
  void AjouterOctets(std::u16string_view ATexte, std::string& AOctets) const override {
    const std::size_t N = AOctets.size();
    AOctets.resize(N + ATexte.size() * 2);
    EcrireTableauLE(AOctets.data() + N, ATexte.data(), ATexte.size());
  }
  String GetString(const Byte* AOctets, std::size_t ANombre) const override {
    // An odd last byte is not half a code unit: it is dropped.
    String R(ANombre / 2, u'\0');
    LireTableauLE(AOctets, R.data(), R.size());
    return R;
  }
};

// Windows-1252: 0x80..0x9F carry typographic characters; the rest is Latin-1.
constexpr Char kCp1252[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                              0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                              0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                              0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

class TEncodageAnsi final : public TEncoding {
  CY_CLASSE(TEncodageAnsi, TEncoding)
 public:
  void AjouterOctets(std::u16string_view ATexte, std::string& AOctets) const override {
    for (Char C : ATexte) AOctets.push_back(static_cast<char>(Octet(C)));
  }
  String GetString(const Byte* AOctets, std::size_t ANombre) const override {
    String R;
    R.reserve(ANombre);
    for (std::size_t I = 0; I < ANombre; ++I) {
      const Byte B = AOctets[I];
      R.push_back(B >= 0x80 && B <= 0x9F ? kCp1252[B - 0x80] : static_cast<Char>(B));
    }
    return R;
  }

 private:
  static Byte Octet(Char C) {
    if (C < 0x80 || (C >= 0xA0 && C <= 0xFF)) return static_cast<Byte>(C);
    for (int I = 0; I < 32; ++I)
      if (kCp1252[I] == C && C != 0xFFFD) return static_cast<Byte>(0x80 + I);
    return '?';
  }
};

}  // namespace

TBytes TEncoding::GetBytes(std::u16string_view ATexte) const {
  std::string L;
  AjouterOctets(ATexte, L);
  return TBytes(L.begin(), L.end());
}

const TEncoding* TEncoding::UTF8() {
  static const TEncodageUTF8* s = new TEncodageUTF8;  // lives to the end of the process
  return s;
}

const TEncoding* TEncoding::Unicode() {
  static const TEncodageUnicode* s = new TEncodageUnicode;
  return s;
}

const TEncoding* TEncoding::ANSI() {
  static const TEncodageAnsi* s = new TEncodageAnsi;
  return s;
}

}  // namespace cy

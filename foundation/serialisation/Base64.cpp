#include "foundation/serialisation/Base64.h"

#include "foundation/base/Encodage.h"

namespace cy {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValeurBase64(Char C) {
  if (C >= u'A' && C <= u'Z') return C - u'A';
  if (C >= u'a' && C <= u'z') return C - u'a' + 26;
  if (C >= u'0' && C <= u'9') return C - u'0' + 52;
  if (C == u'+' || C == u'-') return 62;
  if (C == u'/' || C == u'_') return 63;
  return -1;
}

}  // namespace

String EncoderBase64(const Byte* AOctets, std::size_t ANombre, Integer ALongueurLigne) {
  const std::size_t LLongueur = (ANombre + 2) / 3 * 4;
  String R;
  R.reserve(LLongueur + (ALongueurLigne > 0 ? LLongueur / static_cast<std::size_t>(ALongueurLigne) * 2 : 0));
  Integer LColonne = 0;
  auto Ajouter = [&](char C) {
    if (ALongueurLigne > 0 && LColonne == ALongueurLigne) {
      R += u"\r\n";
      LColonne = 0;
    }
    R.push_back(static_cast<Char>(C));
    ++LColonne;
  };
  std::size_t I = 0;
  for (; I + 3 <= ANombre; I += 3) {
    const unsigned V = (AOctets[I] << 16) | (AOctets[I + 1] << 8) | AOctets[I + 2];
    Ajouter(kAlphabet[V >> 18]);
    Ajouter(kAlphabet[(V >> 12) & 63]);
    Ajouter(kAlphabet[(V >> 6) & 63]);
    Ajouter(kAlphabet[V & 63]);
  }
  if (ANombre - I == 1) {
    const unsigned V = AOctets[I] << 16;
    Ajouter(kAlphabet[V >> 18]);
    Ajouter(kAlphabet[(V >> 12) & 63]);
    Ajouter('=');
    Ajouter('=');
  } else if (ANombre - I == 2) {
    const unsigned V = (AOctets[I] << 16) | (AOctets[I + 1] << 8);
    Ajouter(kAlphabet[V >> 18]);
    Ajouter(kAlphabet[(V >> 12) & 63]);
    Ajouter(kAlphabet[(V >> 6) & 63]);
    Ajouter('=');
  }
  return R;
}

String EncoderBase64(const TBytes& AOctets, Integer ALongueurLigne) {
  return EncoderBase64(AOctets.data(), AOctets.size(), ALongueurLigne);
}

TBytes DecoderBase64(std::u16string_view ATexte) {
  TBytes R;
  R.reserve(ATexte.size() / 4 * 3);
  unsigned LAccumulateur = 0;
  int LBits = 0;
  for (Char C : ATexte) {
    if (C == u'=') break;
    const int V = ValeurBase64(C);
    if (V < 0) continue;
    LAccumulateur = (LAccumulateur << 6) | static_cast<unsigned>(V);
    LBits += 6;
    if (LBits >= 8) {
      LBits -= 8;
      R.push_back(static_cast<Byte>((LAccumulateur >> LBits) & 0xFF));
    }
  }
  return R;
}

String EncoderBase64Ansi(std::u16string_view S) { return EncoderBase64(TEncoding::ANSI()->GetBytes(S)); }

String DecoderBase64Ansi(std::u16string_view S) { return TEncoding::ANSI()->GetString(DecoderBase64(S)); }

String EncoderBase64Url(const TBytes& AOctets) {
  String R = EncoderBase64(AOctets);
  while (!R.empty() && R.back() == u'=') R.pop_back();
  for (Char& C : R) {
    if (C == u'+') C = u'-';
    else if (C == u'/') C = u'_';
  }
  return R;
}

}  // namespace cy

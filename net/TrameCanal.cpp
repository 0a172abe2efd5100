#include "net/TrameCanal.h"

#include <cstring>

namespace cy {

namespace {
constexpr Byte cMarqueur[8] = {0xA0, 'B', 'r', 'e', 'n', 'v', 'a', 'x'};
}  // namespace

void EncapsulerMessage(TBytes& AMessage) {
  const Int64 LTaille = static_cast<Integer>(AMessage.size());
  AMessage.insert(AMessage.begin(), CTailleEnteteTrameCanal, 0);
  std::memcpy(AMessage.data(), cMarqueur, sizeof cMarqueur);
  const UInt64 LLongueur = static_cast<UInt64>(LTaille * CMultiplicateurTrameCanal);
  for (int I = 0; I < 8; ++I) AMessage[8 + I] = static_cast<Byte>(LLongueur >> (8 * I));
}

bool ExtraireMessage(TBytes& ATampon, std::size_t& ATailleLecture, TBytes& AMessage, bool& AMauvaisEntete) {
  AMessage.clear();
  AMauvaisEntete = false;
  if (ATampon.size() <= CTailleEnteteTrameCanal) return false;
  if (std::memcmp(ATampon.data(), cMarqueur, sizeof cMarqueur) != 0) {
    AMauvaisEntete = true;
    return false;
  }
  UInt64 V = 0;
  for (int I = 0; I < 8; ++I) V |= UInt64(ATampon[8 + I]) << (8 * I);
  const UInt64 Q = V / static_cast<UInt64>(CMultiplicateurTrameCanal);
  const Integer LTaille = static_cast<Integer>(static_cast<Cardinal>(Q));
  if (LTaille < 0 || static_cast<UInt64>(static_cast<Int64>(LTaille) * CMultiplicateurTrameCanal) != V) {
    AMauvaisEntete = true;
    return false;
  }
  const Int64 LManque = static_cast<Int64>(LTaille) + static_cast<Int64>(CTailleEnteteTrameCanal) -
                        static_cast<Int64>(ATampon.size());
  if (LManque > 0) {
    ATailleLecture = static_cast<std::size_t>((LManque + 16383) & ~Int64(16383));
    return false;
  }
  const auto LDebut = ATampon.begin() + CTailleEnteteTrameCanal;
  AMessage.assign(LDebut, LDebut + LTaille);
  ATampon.erase(ATampon.begin(), LDebut + LTaille);
  ATailleLecture = CTailleLectureCanal;
  return true;
}

}  // namespace cy

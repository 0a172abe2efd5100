#include "foundation/system/AdresseMAC.h"

#include "foundation/base/Format.h"

namespace cy {

String AdresseMacEnChaine(const TypeAdresseMac& AAdresse) {
  // The pattern's "%x" writes upper case; the address is written in lower case.
  static const char16_t cChiffres[] = u"0123456789abcdef";
  String R;
  for (std::size_t I = 0; I < AAdresse.size(); ++I) {
    if (I > 0) R += u':';
    R += cChiffres[AAdresse[I] >> 4];
    R += cChiffres[AAdresse[I] & 15];
  }
  return R;
}

}  // namespace cy

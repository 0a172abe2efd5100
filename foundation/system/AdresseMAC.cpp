#include "foundation/system/AdresseMAC.h"

#include "foundation/base/Format.h"
#include "foundation/base/Hexadecimal.h"

namespace cy {

String AdresseMacEnChaine(const TypeAdresseMac& AAdresse) {
  // The pattern's "%x" writes upper case; the address is written in lower case.
  String R;
  for (std::size_t I = 0; I < AAdresse.size(); ++I) {
    if (I > 0) R += u':';
    R += BufferEnHexa(&AAdresse[I], 1, false);
  }
  return R;
}

}  // namespace cy

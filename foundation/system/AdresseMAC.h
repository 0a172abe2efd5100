// The text form of a network adapter's hardware (MAC) address.
#pragma once

#include <array>

#include "foundation/base/Types.h"

namespace cy {

using TypeAdresseMac = std::array<Byte, 6>;

// "00:1a:2b:3c:4d:5e": the bytes in order, two lower-case hexadecimal digits each.
String AdresseMacEnChaine(const TypeAdresseMac& AAdresse);

}  // namespace cy

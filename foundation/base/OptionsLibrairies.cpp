#include "foundation/base/OptionsLibrairies.h"

namespace cy {

TypeOptionsLibrairies& OptionsLibrairies() {
  // Built on first use, so that readers in other units' static
  // initialisation see the defaults.
  static TypeOptionsLibrairies sOptions;
  return sOptions;
}

}  // namespace cy

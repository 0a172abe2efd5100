// The collation manager made without an explicit choice follows the library
// option of ICU comparisons.
#include <gtest/gtest.h>

#include "foundation/base/OptionsLibrairies.h"
#include "foundation/system/GestionIcu.h"

namespace test_GestionIcuOption {

using namespace cy;

TEST(GestionIcuOption, SuitLOptionDesLibrairies) {
  const bool LAvant = OptionsLibrairies().ComparaisonsParIcu;
  for (const bool LOption : {false, true}) {
    SCOPED_TRACE(LOption);
    OptionsLibrairies().ComparaisonsParIcu = LOption;
    IPtr<IGestionIcu> G(Construire<TGestionIcu>());
    EXPECT_EQ(G->IcuChargee(), LOption);
    IPtr<IIntercepteurCompareString> LCourant = InstallerIntercepteurCompareString(nullptr);
    EXPECT_EQ(static_cast<bool>(LCourant), LOption);
    InstallerIntercepteurCompareString(LCourant);
    LCourant = nullptr;
    G = nullptr;
  }
  OptionsLibrairies().ComparaisonsParIcu = LAvant;
}

}  // namespace test_GestionIcuOption

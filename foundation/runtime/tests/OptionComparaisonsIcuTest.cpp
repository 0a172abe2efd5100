// The application's start-up follows the library option of ICU comparisons:
// switched off, the collation manager it registers keeps the native comparers
// and installs nothing into the comparison entry point.
#include <gtest/gtest.h>

#include "OutilsTestRuntime.h"
#include "foundation/base/OptionsLibrairies.h"
#include "foundation/runtime/ApplicationBrenva.h"
#include "foundation/system/GestionIcu.h"

namespace test_OptionComparaisonsIcu {

using namespace cy;

class TApplicationOptionIcu : public TApplicationBrenvaConsole {
  CY_CLASSE(TApplicationOptionIcu, TApplicationBrenvaConsole)
 public:
  TApplicationOptionIcu() : TApplicationBrenvaConsole(nullptr, nullptr, false) {}
  bool FVu = false;
  bool FIcuChargee = false;
  bool FIntercepteur = false;

 protected:
  void Lancer() override {
    const auto G = Get<IGestionIcu>(true);
    FVu = static_cast<bool>(G);
    FIcuChargee = G && G->IcuChargee();
    // Whether an interceptor answers the comparison entry point: put the
    // current one back at once.
    IPtr<IIntercepteurCompareString> LCourant = InstallerIntercepteurCompareString(nullptr);
    FIntercepteur = static_cast<bool>(LCourant);
    InstallerIntercepteurCompareString(LCourant);
  }
  void EcrireLigne(const String&) override {}
};

TEST(OptionComparaisonsIcu, DemarrageSuitLOption) {
  auto Corps = [] {
    for (const bool LOption : {false, true, false}) {
      SCOPED_TRACE(LOption);
      OptionsLibrairies().ComparaisonsParIcu = LOption;
      auto* A = Construire<TApplicationOptionIcu>();
      A->Execute();
      EXPECT_TRUE(A->FVu);
      EXPECT_EQ(A->FIcuChargee, LOption);
      EXPECT_EQ(A->FIntercepteur, LOption);
      A->Free();
    }
  };
  CY_DANS_UN_PROCESSUS_NEUF(Corps);
}

}  // namespace test_OptionComparaisonsIcu

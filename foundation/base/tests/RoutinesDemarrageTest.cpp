#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/base/Exception.h"
#include "foundation/base/RoutinesDemarrage.h"

using namespace cy;

namespace test_RoutinesDemarrageTest {

std::vector<std::string> gTrace;

void RoutineA() { gTrace.push_back("A"); }
void RoutineB() { gTrace.push_back("B"); }
void RoutineC() { gTrace.push_back("C"); }
void RoutineEchoue() {
  gTrace.push_back("E");
  throw EConvertError(u"échec au démarrage");
}
void RoutineQuiEnregistre() {
  gTrace.push_back("R");
  TRoutinesDemarrage::Enregistrer(RoutineC);
}

// Registered at static initialisation, as a module of a lower layer does.
void RoutineStatique() {}
const bool gEnregistree = (TRoutinesDemarrage::Enregistrer(RoutineStatique), true);

class RoutinesDemarrageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TRoutinesDemarrage::Vider();
    gTrace.clear();
  }
  void TearDown() override { TRoutinesDemarrage::Vider(); }
};


TEST(RoutinesDemarrageStatique, EnregistrementAvantLeProgrammePrincipal) {
  // Must run before any test empties the chain: tests run in file order.
  ASSERT_TRUE(gEnregistree);
  EXPECT_TRUE(TRoutinesDemarrage::Contient(RoutineStatique));
}

TEST_F(RoutinesDemarrageTest, OrdreDEnregistrementEtUneFoisParExecution) {
  EXPECT_TRUE(TRoutinesDemarrage::EstVide());
  TRoutinesDemarrage::Enregistrer(RoutineB);
  TRoutinesDemarrage::Enregistrer(nullptr);
  TRoutinesDemarrage::Enregistrer(RoutineA);
  EXPECT_FALSE(TRoutinesDemarrage::EstVide());
  EXPECT_TRUE(TRoutinesDemarrage::Contient(RoutineA));
  EXPECT_FALSE(TRoutinesDemarrage::Contient(RoutineC));
  TRoutinesDemarrage::Executer();
  EXPECT_EQ(gTrace, (std::vector<std::string>{"B", "A"}));
  // Running does not empty the chain (the windowed application keeps it); Vider does.
  TRoutinesDemarrage::Executer();
  EXPECT_EQ(gTrace, (std::vector<std::string>{"B", "A", "B", "A"}));
  TRoutinesDemarrage::Vider();
  EXPECT_TRUE(TRoutinesDemarrage::EstVide());
  TRoutinesDemarrage::Executer();
  EXPECT_EQ(gTrace.size(), 4u);
}

TEST_F(RoutinesDemarrageTest, UneExceptionArreteLaChaine) {
  TRoutinesDemarrage::Enregistrer(RoutineA);
  TRoutinesDemarrage::Enregistrer(RoutineEchoue);
  TRoutinesDemarrage::Enregistrer(RoutineB);
  EXPECT_THROW(TRoutinesDemarrage::Executer(), EConvertError);
  EXPECT_EQ(gTrace, (std::vector<std::string>{"A", "E"}));
}

TEST_F(RoutinesDemarrageTest, UneRoutineEnregistreePendantLExecutionAttendLaSuivante) {
  TRoutinesDemarrage::Enregistrer(RoutineQuiEnregistre);
  TRoutinesDemarrage::Executer();
  EXPECT_EQ(gTrace, (std::vector<std::string>{"R"}));
  EXPECT_TRUE(TRoutinesDemarrage::Contient(RoutineC));
}

}  // namespace test_RoutinesDemarrageTest

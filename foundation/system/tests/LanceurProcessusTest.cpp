// Starting programs: arguments reach the program as they are (no shell
// reads them), exit statuses come back, failures to start give -1.
#include <gtest/gtest.h>

#include "foundation/system/LanceurProcessus.h"

namespace test_LanceurProcessusTest {

using namespace cy;

TEST(LanceurProcessus, ArgumentsTelsQuelsEtSortie) {
  std::string LSortie;
  // Quotes, blanks, variables and separators would all be read by a shell.
  EXPECT_EQ(ExecuterProgramme({u"/bin/echo", u"a  b", u"$HOME;exit 4", u"'é'"}, &LSortie), 0);
  EXPECT_EQ(LSortie, "a  b $HOME;exit 4 'é'\n");
}

TEST(LanceurProcessus, StatutsEtEchecs) {
  struct TCas {
    TArray<String> Arguments;
    Integer Attendu;
  };
  const TCas LCas[] = {
      {{u"/bin/true"}, 0},
      {{u"/bin/false"}, 1},
      {{u"/bin/sh", u"-c", u"exit 7"}, 7},
      {{u"/bin/sh", u"-c", u"kill -9 $$"}, -1},  // killed, not exited
      {{u"/nonexistent/programme"}, -1},
      {{u"true"}, -1},  // no search path
      {{}, -1},
      {{u""}, -1},
  };
  for (const TCas& C : LCas) EXPECT_EQ(ExecuterProgramme(C.Arguments), C.Attendu) << C.Arguments.size();
}

TEST(LanceurProcessus, EntreeVideEtGrandeSortieLueJusquauBout) {
  // Standard input is /dev/null: cat ends at once.
  std::string LSortie;
  EXPECT_EQ(ExecuterProgramme({u"/bin/cat"}, &LSortie), 0);
  EXPECT_EQ(LSortie, "");
  // More than the kept MiB: the program still finishes, the first MiB is kept.
  EXPECT_EQ(ExecuterProgramme({u"/bin/sh", u"-c", u"head -c 3000000 /dev/zero"}, &LSortie), 0);
  EXPECT_GE(LSortie.size(), 1u << 20);
  EXPECT_LT(LSortie.size(), 3000000u);
}

}  // namespace test_LanceurProcessusTest

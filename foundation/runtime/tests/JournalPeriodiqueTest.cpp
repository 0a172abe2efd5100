// Periodic journals: the file of the day or month of the journals' clock,
// the stamps, the JSON lines.
#include <gtest/gtest.h>

#include "OutilsTestRuntime.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/DateUtils.h"
#include "foundation/runtime/Journal.h"
#include "foundation/system/JSON.h"

using namespace cy;
using namespace cy_test;

namespace test_JournalPeriodiqueTest {

// 15 December 2026, 23:59:58.250 UTC (the machine's zone is used for local time).
Int64 sHeure = 0;
Int64 Horloge() { return sHeure; }

struct HorlogeFixe {
  explicit HorlogeFixe(Int64 AMs) {
    sHeure = AMs;
    DefinirHorlogeJournaux(&Horloge);
  }
  ~HorlogeFixe() { DefinirHorlogeJournaux(nullptr); }
};

Int64 MsLocal(Word A, Word M, Word J, Word H, Word N, Word S, Word Z) {
  // The UTC instant whose local time is the one given.
  const Int64 LLocal = DateTimeToUnixMs(EncodeDateTime(A, M, J, H, N, S, Z));
  const time_t T = static_cast<time_t>(LLocal / 1000);
  tm L{};
  localtime_r(&T, &L);
  return LLocal - static_cast<Int64>(L.tm_gmtoff) * 1000;
}

String Txt(const std::string& A) { return UTF8ToString(A); }

}  // namespace test_JournalPeriodiqueTest

using namespace test_JournalPeriodiqueTest;

TEST(JournalPeriodique, FichierDuJourOuDuMois) {
  TDossierTemporaire D;
  HorlogeFixe H(MsLocal(2026, 12, 15, 23, 59, 58, 250));
  auto* LJour = Construire<TJournalHttpPeriodiqueSimple>(u"Exceptions", Txt(D.Chemin() + "/Traces/Exceptions.log"),
                                                         true, true, 0, false, 0, 0, String());
  IPtr<ICustomJournal> RJ(static_cast<ICustomJournal*>(LJour));
  auto* LMois = Construire<TJournalHttpPeriodiqueSimple>(u"Exceptions", Txt(D.Chemin() + "/Traces/Exceptions.log"),
                                                         true, false, 1, false, 0, 0, String());
  IPtr<ICustomJournal> RM(static_cast<ICustomJournal*>(LMois));
  EXPECT_EQ(LJour->GetNomFichier(), Txt(D.Chemin() + "/Traces/2026-12-15.log"));
  EXPECT_EQ(LMois->GetNomFichier(), Txt(D.Chemin() + "/Traces/2026-12.log"));
  EXPECT_EQ(LJour->GetNomFichierPourDate(EncodeDate(2027, 1, 2)), Txt(D.Chemin() + "/Traces/2027-01-02.log"));
  RJ->SetActif(true);
  RJ->Ecrire(u"sans horodatage");
  RM->SetActif(true);
  RM->Indenter();
  RM->Ecrire(u"avec");
  // Two seconds later it is the next day: a new daily file, the same monthly one.
  sHeure += 2000;
  RJ->Ecrire(u"lendemain");
  RM->Ecrire(u"encore");
  EXPECT_EQ(LireFichier(D.Chemin() + "/Traces/2026-12-15.log"), "sans horodatage\r\n");
  EXPECT_EQ(LireFichier(D.Chemin() + "/Traces/2026-12-16.log"), "lendemain\r\n");
  EXPECT_EQ(LireFichier(D.Chemin() + "/Traces/2026-12.log"),
            "15/12/2026 23:59:58:250 :   avec\r\n16/12/2026 00:00:00:250 :   encore\r\n");
  // Switching an active journal on again writes no activation line.
  auto* A = Construire<TJournalHttpPeriodiqueSimple>(u"A", Txt(D.Chemin() + "/A/a.txt"), true, true, 0, true, 0, 0,
                                                     u" !");
  IPtr<ICustomJournal> RA(static_cast<ICustomJournal*>(A));
  RA->SetActif(true);
  RA->SetActif(true);
  RA->SetActif(false);
  EXPECT_EQ(LireFichier(D.Chemin() + "/A/2026-12-16.txt"), "Trace activée !\r\nTrace désactivée !\r\n");
}

TEST(JournalPeriodique, LignesJSON) {
  TDossierTemporaire D;
  HorlogeFixe H(MsLocal(2026, 12, 15, 8, 5, 1, 7));
  auto* J = Construire<TJournalHttpPeriodiqueSimpleJSON>(u"Exceptions", Txt(D.Chemin() + "/E.json"), true, true, 5, 0);
  IPtr<ICustomJournal> R(static_cast<ICustomJournal*>(J));
  EXPECT_EQ(J->GetTypeContenu(), u"text/plain");
  R->SetActif(true);  // no activation line
  R->Ecrire(u"un \"message\"");
  auto* O = Construire<TJSONObject>();
  O->AddPair(u"statut", Construire<TJSONString>(u"500"));
  R->EcrireJSON(O);
  R->EcrireJSON(Construire<TJSONObject>());
  auto* P = Construire<TJSONObject>();
  P->AddPair(u"date", Construire<TJSONString>(u"hier"));
  P->AddPair(u"x", Construire<TJSONString>(u"y"));
  R->EcrireJSON(P);
  const std::string LContenu = LireFichier(D.Chemin() + "/2026-12-15.json");
  const std::string LDate = UTF8Encode(HorodatageLocalIso8601());
  ASSERT_EQ(LDate.substr(0, 23), "2026-12-15T08:05:01.007");
  EXPECT_EQ(LContenu, "{\"date\":\"" + LDate + "\",\"message\":\"un \\\"message\\\"\"}\r\n" +
                          "{\"date\":\"" + LDate + "\",\"statut\":\"500\"}\r\n" +
                          "{\"date\":\"" + LDate + "\"}\r\n" + "{\"date\":\"hier\",\"x\":\"y\"}\r\n");
}

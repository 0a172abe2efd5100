#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "OutilsTestRuntime.h"
#include "foundation/base/Chaine.h"
#include "foundation/runtime/JournalInvocationsAsync.h"

using namespace cy;
using cy_test::TDossierTemporaire;

namespace {

TEST(JournalInvocationsAsync, LesLignesArriventDansLeFichierDuJour) {
  TDossierTemporaire D;
  {
    IPtr<IJournalInvocationsServices> J =
        CreerJournalInvocationsAsync(Construire<TTraceurAsync>(UTF8ToString(D.Chemin()), 30));
    J->TracerInvocation(u"IServiceReservation", u"Reserver");
    J->TracerException(EListError(u"plein"), GUID("{5B0E7C1A-93D2-4F6B-8E41-27C9D3A0F5B8}"), 7, 32768);
  }  // the journal goes with its writer, which writes what is queued
  std::string LContenu;
  for (const auto& E : std::filesystem::directory_iterator(D.Chemin())) {
    std::ifstream F(E.path(), std::ios::binary);
    std::stringstream S;
    S << F.rdbuf();
    LContenu += S.str();
  }
  EXPECT_NE(LContenu.find("Z Service invoqué : IServiceReservation.Reserver\r\n"), std::string::npos) << LContenu;
  EXPECT_NE(LContenu.find("Z [EListError - {5B0E7C1A-93D2-4F6B-8E41-27C9D3A0F5B8}, 7 - 00008000] plein\r\n"),
            std::string::npos)
      << LContenu;
}

}  // namespace

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/system/AdresseMAC.h"
#include "foundation/system/DisqueVolumeInformations.h"
#include "foundation/system/GestionMessagesWindowsInterProcessus.h"
#include "foundation/system/I_DroitsWindows.h"
#include "foundation/system/InfosSysteme.h"
#include "foundation/system/RestrictionsApiWindows.h"

extern char** environ;

using namespace cy;

TEST(RestrictionsApiWindows, RempliUneSeuleFois) {
  TypeRestrictionsApiWindows& R = RestrictionsApiWindows();
  const TypeRestrictionsApiWindows LAvant = R;
  R = TypeRestrictionsApiWindows();
  InitialiserRestrictionsApiWindows();
  EXPECT_TRUE(R.Definies);
  // The digest layer has one-call hashing and accepts its pseudo-handles.
  EXPECT_FALSE(R.SansBCryptHash);
  EXPECT_FALSE(R.SansSupportPseudoHandlesBCrypt);
  EXPECT_FALSE(R.SansSupportChaCha20);
  EXPECT_TRUE(R.SansMasterkeyDPAPI);
  EXPECT_TRUE(R.InformationsComplementairesUserAgent.empty());
  // A second call changes nothing.
  R.SansGDIPlus = true;
  InitialiserRestrictionsApiWindows();
  EXPECT_TRUE(R.SansGDIPlus);
  R = LAvant;
}

TEST(InfosSysteme, DescriptionDuSysteme) {
  TypeInfoOS I;
  I.Version = u"6.1.0";
  I.ServicePack = u"Debian";
  I.ProductType = u"Linux";
  I.ProcesseurArchitecture = u"PROCESSOR_ARCHITECTURE_AMD64";
  EXPECT_EQ(I.EnChaine(), u"Version=6.1.0;ServicePack=Debian;Type=Linux;ArchitectureProcesseur=PROCESSOR_ARCHITECTURE_AMD64");
  I.InformationsComplementaires = u"WINE";
  EXPECT_TRUE(EndsStr(u";ArchitectureProcesseur=PROCESSOR_ARCHITECTURE_AMD64;RestrictionsApiWindows=WINE", I.EnChaine()));

  const TypeInfoOS R = GetInfoOS();
  EXPECT_EQ(R.ProductType, u"Linux");
  EXPECT_FALSE(R.Version.empty());
  EXPECT_NE(Pos(u".", R.Version), 0);
  for (Char C : R.Version) EXPECT_TRUE((C >= u'0' && C <= u'9') || C == u'.');
  EXPECT_LE(R.ServicePack.size(), 128u);
  EXPECT_EQ(InfoOSEnChaine(), R.EnChaine());
  EXPECT_EQ(NomArchitectureProcesseur(u"x86_64"), u"PROCESSOR_ARCHITECTURE_AMD64");
  EXPECT_EQ(NomArchitectureProcesseur(u"i686"), u"PROCESSOR_ARCHITECTURE_INTEL");
  EXPECT_EQ(NomArchitectureProcesseur(u"aarch64"), u"PROCESSOR_ARCHITECTURE_ARM64");
  EXPECT_EQ(NomArchitectureProcesseur(u"riscv64"), u"riscv64");
}

TEST(AdresseMAC, EnChaine) {
  EXPECT_EQ(AdresseMacEnChaine({0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}), u"00:1a:2b:3c:4d:5e");
  EXPECT_EQ(AdresseMacEnChaine({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), u"ff:ff:ff:ff:ff:ff");
}

TEST(DisqueVolumeInformations, Statuts) {
  const std::filesystem::path LDossier = std::filesystem::temp_directory_path() / ("cy_disque_" + std::to_string(getpid()));
  std::filesystem::create_directories(LDossier);
  const String LVide = UTF8ToString(LDossier.string());
  String LMessage = u"inchangé";
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(LVide, &LMessage, true), DS_DiskIsEmpty);
  EXPECT_TRUE(TDisqueInfos::LeDisqueEstPret(LVide, nullptr, true));
  EXPECT_EQ(LMessage, u"inchangé");
  std::FILE* F = std::fopen((LDossier / "a").c_str(), "w");
  ASSERT_NE(F, nullptr);
  std::fclose(F);
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(LVide, nullptr, true), DS_DiskHasFiles);

  const String LAbsent = LVide + u"/absent";
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(LAbsent, &LMessage, true), DS_PathNotFound);
  EXPECT_FALSE(TDisqueInfos::LeDisqueEstPret(LAbsent, nullptr, true));
  EXPECT_TRUE(EndsStr(u" (" + LAbsent + u"/)", LMessage)) << UTF8Encode(LMessage);
  std::filesystem::remove_all(LDossier);

  // A path stands for its volume: the mount point holding it.
  EXPECT_EQ(TDisqueInfos::LecteurDuChemin(u"/"), u"/");
  EXPECT_EQ(TDisqueInfos::LecteurDuChemin(u"/proc/self/status"), u"/proc");
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(u"/proc/self/status", nullptr, false), DS_DiskHasFiles);

  struct {
    EDiskStatus Statut;
    bool Pret;
  } Table[] = {{DS_Success, true},       {DS_FileNotFound, true},     {DS_DiskHasFiles, true},
               {DS_DiskIsEmpty, true},   {DS_DiskIsFull, true},       {DS_NoDiskInDrive, false},
               {DS_UnKnown, false},      {DS_PathNotFound, false},    {DS_DiskIsWriteProtected, false},
               {DS_NetworkUnReachable, false}};
  for (const auto& C : Table) EXPECT_EQ(TDisqueInfos::EstPret(C.Statut), C.Pret) << int(C.Statut);
  EXPECT_EQ(TDisqueInfos::StatutDErreur(ENOMEDIUM), DS_NoDiskInDrive);
  EXPECT_EQ(TDisqueInfos::StatutDErreur(EROFS), DS_DiskIsWriteProtected);
  EXPECT_EQ(TDisqueInfos::StatutDErreur(EHOSTUNREACH), DS_NetworkUnReachable);
  EXPECT_EQ(TDisqueInfos::StatutDErreur(EBADF), DS_UnKnown);
}

TEST(DroitsWindows, TextesSddl) {
  struct {
    const char16_t* Sddl;
    bool Groupe, Administrateur;
  } Table[] = {
      {u"D:NO_ACCESS_CONTROL", true, false},  // never open to every account
      {u"D:(A;;GA;;;OW)", false, false},
      {u"D:P(A;;GA;;;SY)(A;;GA;;;BA)(A;;GA;;;OW)", false, true},
      {u"D:(A;OICI;GRGW;;;WD)", true, false},
      {u"O:BAG:SYD:(A;;GA;;;AU)", true, false},
      {u"D:(D;;GA;;;WD)(A;;GA;;;CO)", false, false},
      {u"D:(A;;GA;;;S-1-5-21-1-2-3-1001)", false, false},
  };
  for (const auto& C : Table) {
    IPtr<IDroitsWindows> D = CreerDroitsWindows(C.Sddl, true);
    const TypeDescripteurSecurite* S = D->GetDescripteurSecurite();
    EXPECT_EQ(S->Groupe, C.Groupe) << UTF8Encode(C.Sddl);
    EXPECT_EQ(S->Administrateur, C.Administrateur) << UTF8Encode(C.Sddl);
    EXPECT_TRUE(S->Proprietaire);
    EXPECT_EQ(S->Mode(), C.Groupe ? 0660u : 0600u);
    EXPECT_EQ(D->GetAttributsSecurite()->Descripteur, S);
    EXPECT_TRUE(D->GetAttributsSecurite()->HeritageHandle);
    EXPECT_EQ(D->GetTailleDescripteurSecurite(), sizeof(TypeDescripteurSecurite));
  }
  for (const char16_t* LMalforme : {u"", u"n'importe quoi", u"D:(A;;GA;;OW)", u"D:(A;;GA;;;OW", u"D:(X;;GA;;;OW)",
                                    u"D:(A;;GA;;;PERSONNE)", u"D:Z(A;;GA;;;OW)"}) {
    try {
      CreerDroitsWindows(LMalforme, false);
      ADD_FAILURE() << UTF8Encode(LMalforme);
    } catch (const EOSError& E) {
      EXPECT_TRUE(E.ErrorCode == 87 || E.ErrorCode == 1337) << E.ErrorCode;
      EXPECT_EQ(E.Message(), Format(u"Le descripteur de sécurité n'a pas pu être créé [0x%.8x] : ", E.ErrorCode) +
                                 (E.ErrorCode == 87 ? u"Le paramètre est incorrect" : u"Le SID est incorrect ou n'est pas reconnu"));
    }
  }
  EXPECT_TRUE(DiagnosticControleurDomaineEnLectureSeule().empty());
}

TEST(DroitsWindows, PairVerifieParSesCertificats) {
  int LPaire[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, LPaire), 0);
  IPtr<IDroitsWindows> D = CreerDroitsWindows(u"D:(A;;GA;;;OW)", false);
  EXPECT_TRUE(D->AccepterPair(LPaire[0]));  // same account at both ends
  EXPECT_FALSE(D->AccepterPair(-1));        // no peer, no access
  close(LPaire[0]);
  close(LPaire[1]);
}

TEST(GestionMessagesWindowsInterProcessus, ArretDUneInstanceSoeur) {
  const TypeMessageInterProcessus M = MessageInterProcessus(u"MonAppli.exe", OIP_ArretDemande);
  EXPECT_EQ(M.Nom, u"monappli.exe#OIP_ArretDemande");
  EXPECT_EQ(M.NomApplication, u"monappli");

  // A sibling: a copy of sleep under a name no other process has.
  const std::string LNom = "cysoeur" + std::to_string(getpid());
  const std::filesystem::path LProgramme = std::filesystem::temp_directory_path() / LNom;
  std::error_code LErreur;
  std::filesystem::copy_file("/bin/sleep", LProgramme, std::filesystem::copy_options::overwrite_existing, LErreur);
  if (LErreur) GTEST_SKIP() << "no /bin/sleep to copy";
  chmod(LProgramme.c_str(), 0700);
  pid_t LPid = 0;
  const std::string LChemin = LProgramme.string();
  char* LArgs[] = {const_cast<char*>(LChemin.c_str()), const_cast<char*>("30"), nullptr};
  ASSERT_EQ(posix_spawn(&LPid, LChemin.c_str(), nullptr, nullptr, LArgs, environ), 0);
  // Wait until the kernel shows the new program.
  Integer LNombre = 0;
  const TypeMessageInterProcessus LArret = MessageInterProcessus(UTF8ToString(LNom), OIP_ArretDemande);
  for (int I = 0; I < 200 && LNombre == 0; ++I) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    LNombre = DiffuserMessageInterProcessus(LArret, true);
  }
  EXPECT_EQ(LNombre, 1);
  int LStatut = 0;
  ASSERT_EQ(waitpid(LPid, &LStatut, 0), LPid);
  EXPECT_TRUE(WIFSIGNALED(LStatut) && WTERMSIG(LStatut) == SIGTERM);
  std::filesystem::remove(LProgramme);
  EXPECT_EQ(DiffuserMessageInterProcessus(LArret, false), 0);
}

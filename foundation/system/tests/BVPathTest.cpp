#include "foundation/system/BVPath.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "foundation/base/Chaine.h"

using namespace cy;
namespace fs = std::filesystem;

namespace {

// A fresh temporary folder, removed with its content.
struct DossierTemp {
  fs::path Chemin;
  DossierTemp() {
    char LModele[] = "/tmp/cy_bvpath_XXXXXX";
    Chemin = ::mkdtemp(LModele);
  }
  ~DossierTemp() {
    std::error_code E;
    fs::remove_all(Chemin, E);
  }
  String S() const { return UTF8ToString(Chemin.string()); }
};

}  // namespace

TEST(BVPath, Make) {
  struct Cas { String Dossier, Nom, Attendu; } LCas[] = {
      {u"/a", u"b.txt", u"/a/b.txt"},
      {u"/a/", u"b.txt", u"/a/b.txt"},
      {u"/a/", u"/d/x.txt", u"/d/x.txt"},
      {u"", u"b", u"b"},
      {u"rel", u"sous/f", u"rel/sous/f"},
  };
  for (const auto& C : LCas) EXPECT_EQ(TPath::Make(C.Dossier, C.Nom, false), C.Attendu) << UTF8Encode(C.Nom);
  EXPECT_EQ(TPath::Make(u"/a/b", u"../c/./d", true), u"/a/c/d");
  EXPECT_TRUE(TPath::EstAbsolu(TPath::Make(u"x", u"y", true)));
}

TEST(BVPath, Combine) {
  EXPECT_EQ(TPath::Combine({u"/a", u"", u"b", u"c/"}), u"/a/b/c/");
  EXPECT_EQ(TPath::Combine({u"/a", u"/b", u"c"}), u"/b/c");
  EXPECT_EQ(TPath::Combine({u"a/", u"b"}), u"a/b");
  EXPECT_EQ(TPath::Combine({}), u"");
  for (const String& P : {String(u"x|y"), String(u"a\tb"), String(u"q\"")}) {
    try {
      TPath::Combine({u"a", P});
      FAIL() << "pas d'exception";
    } catch (const EArgumentException& E) {
      EXPECT_EQ(E.Message(), P + u" contient des caractères interdits.");
    }
  }
}

TEST(BVPath, PrefixeLongIneffectif) {
  const String L(300, u'a');
  EXPECT_EQ(TPath::AjouterExtendedPrefix(L), L);
  EXPECT_TRUE(LongPathsActives());
}

TEST(BVPath, Correspondent) {
  struct Cas { String Nom, Masques; bool Attendu; } LCas[] = {
      {u"Rapport.TXT", u"*.log;*.txt", true}, {u"ab", u"a?c", false},   {u"abc", u"abcd", false},
      {u"abc", u"a*", true},                  {u"abc", u"", false},     {u"abc", u";;", false},
      {u"abc", u"*.*", true},                 {u"a.b", u"?.?", true},  {u"Été.doc", u"été.*", true},
      {u"x/y/abc.txt", u"*.TXT", true},       {u"abc", u"ab", false},  {u"abcd", u"a*d", true},
      {u"abcd", u"a*e", false},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(TPath::Correspondent(C.Nom, C.Masques), C.Attendu) << UTF8Encode(C.Nom) << " " << UTF8Encode(C.Masques);
}

TEST(BVPath, Exists) {
  DossierTemp D;
  EXPECT_TRUE(TPath::Exists(D.S()));
  EXPECT_FALSE(TPath::Exists(D.S() + u"/absent"));
  EXPECT_FALSE(TPath::Exists(u""));
}

TEST(BVPath, DossierBin) {
  TypeNomEtPlateformeDossierBin R;
  R.InitDepuisDossier(u"/x/bin/Release/win64/");
  EXPECT_EQ(R.Nom, u"/x/bin/");
  EXPECT_EQ(R.Plateforme, u"win64");
  EXPECT_EQ(R.Configuration, u"Release");
  R.InitDepuisDossier(u"/x/bin/win64/");
  EXPECT_EQ(R.Nom, u"/x/bin/win64/");
  EXPECT_EQ(R.Configuration, u"");
  const String LBin = GetDossierBin();
  ASSERT_FALSE(LBin.empty());
  EXPECT_EQ(LBin.back(), u'/');
  EXPECT_TRUE(TPath::Exists(LBin + u"cy_system_tests"));
  EXPECT_EQ(GetDossierBinSousDossier(u"res"), LBin + u"res/");
}

TEST(BVPath, Horloges) {
  EXPECT_EQ(HorodatageEnDateTime(0, true).Valeur, -109205.0);
  EXPECT_EQ(DateTimeEnHorodatage(TDateTime(-109205.0), true), 0);
  EXPECT_EQ(DelaiAttenteWindows(0), 0xFFFFFFFFu);
  EXPECT_EQ(DelaiAttenteWindows(-5), 0xFFFFFFFFu);
  EXPECT_EQ(DelaiAttenteWindows(1500), 1500u);
  const Int64 LFt = 123456789012345LL;
  EXPECT_EQ(FileTimeEnHorodatage(&LFt), 12345678901LL);
  const Int64 T1 = TickCount64(), T2 = TickCount64();
  EXPECT_LE(T1, T2);
  // Local round trip: a date-time converted to UTC ms and back is unchanged.
  const Int64 H = DateTimeEnHorodatage(TDateTime(46000.5), false);
  EXPECT_NEAR(HorodatageEnDateTime(H, false).Valeur, 46000.5, 1e-7);
  // Ticks and timestamps convert back and forth within a few milliseconds.
  const Int64 LMaintenant = HorodatageUTCEnMs();
  EXPECT_LE(std::llabs(TickCountEnHorodatage(HorodatageEnTickCount(LMaintenant)) - LMaintenant), 5);
}

TEST(BVPath, JointureVerifiee) {
  DossierTemp D;
  fs::create_directories(D.Chemin / "racine/sous");
  fs::create_directories(D.Chemin / "dehors");
  std::ofstream(D.Chemin / "racine/sous/f.txt") << "x";
  fs::create_directory_symlink(D.Chemin / "dehors", D.Chemin / "racine/lien_dehors");
  fs::create_symlink(D.Chemin / "dehors/absent", D.Chemin / "racine/lien_pendant");
  fs::create_directory_symlink(D.Chemin / "racine/sous", D.Chemin / "racine/lien_dedans");
  const String R = D.S() + u"/racine";
  String LRacineReelle = UTF8ToString(fs::canonical(D.Chemin / "racine").string());

  struct Cas { String Relatif; bool Accepte; String Attendu; } LCas[] = {
      {u"sous/f.txt", true, LRacineReelle + u"/sous/f.txt"},
      {u"sous/nouveau.txt", true, LRacineReelle + u"/sous/nouveau.txt"},
      {u"./sous//f.txt", true, LRacineReelle + u"/sous/f.txt"},
      {u"lien_dedans/f.txt", true, LRacineReelle + u"/sous/f.txt"},
      {u"..", false, u""},
      {u"sous/../../dehors", false, u""},
      {u"sous/..", false, u""},
      {u"/etc/passwd", false, u""},
      {u"", false, u""},
      {u"a\nb", false, u""},
      {String(u"a\0b", 3), false, u""},
      {u"..\\dehors", false, u""},
      {u"lien_dehors/x", false, u""},
      {u"lien_dehors", false, u""},
      {u"lien_pendant", false, u""},
  };
  for (const auto& C : LCas) {
    String LResultat;
    EXPECT_EQ(TPath::TryJoindreSousRacine(R, C.Relatif, LResultat), C.Accepte) << UTF8Encode(C.Relatif);
    if (C.Accepte) {
      EXPECT_EQ(LResultat, C.Attendu);
    }
  }
  EXPECT_THROW(TPath::JoindreSousRacine(R, u"../x"), ECheminRefuse);
  EXPECT_THROW(TPath::JoindreSousRacine(D.S() + u"/absente", u"x"), ECheminRefuse);
}

#include <gtest/gtest.h>

#include <sstream>

#include "foundation/base/Exception.h"
#include "foundation/security/Offuscation.h"

namespace cy {
namespace {

TEST(Offuscation, TailleDeLaFormeSelonLaLongueurDesDonnees) {
  struct Cas {
    std::size_t Clair, Offusque;
  } const Cas[] = {{0, 20}, {1, 20}, {15, 20}, {16, 36}, {17, 36}, {31, 36}, {32, 52}};
  for (const auto& C : Cas) {
    const TBytes LClair(C.Clair, 0xA5);
    const TBytes LOff = OffusquerOctets(LClair);
    EXPECT_EQ(LOff.size(), C.Offusque) << C.Clair;
    EXPECT_EQ(DesoffusquerOctets(LOff), LClair) << C.Clair;
  }
}

TEST(Offuscation, LaFormeNeContientPasLeClair) {
  const TBytes LClair(64, 'x');
  const TBytes LOff = OffusquerOctets(LClair);
  int LIdentiques = 0;
  for (std::size_t I = 0; I < LClair.size(); ++I) LIdentiques += LOff[4 + I] == 'x';
  EXPECT_LT(LIdentiques, 8);
}

// Builds a form whose clear part (after the seed) is exactly AClair, so that
// damaged paddings can be tried.
TBytes FormeAvecClair(const TBytes& AClair) {
  TBytes R{1, 2, 3, 4};
  R.resize(4 + AClair.size());
  AppliquerMasqueOffuscation(AClair.data(), R.data() + 4, static_cast<Integer>(AClair.size()), R.data(), 4);
  return R;
}

TEST(Offuscation, FormesEndommageesRefusees) {
  TBytes LSortie{9};
  EXPECT_FALSE(TryDesoffusquerOctets(TBytes(19, 0), LSortie));
  EXPECT_TRUE(LSortie.empty());
  EXPECT_FALSE(TryDesoffusquerOctets(TBytes(4, 0), LSortie));
  EXPECT_FALSE(TryDesoffusquerOctets(TBytes(), LSortie));
  TBytes LBloc(16, 3);
  LBloc[15] = 0;
  EXPECT_FALSE(TryDesoffusquerOctets(FormeAvecClair(LBloc), LSortie));
  LBloc[15] = 17;
  EXPECT_FALSE(TryDesoffusquerOctets(FormeAvecClair(LBloc), LSortie));
  LBloc.assign(16, 3);
  LBloc[13] = 2;  // one padding byte differs
  EXPECT_FALSE(TryDesoffusquerOctets(FormeAvecClair(LBloc), LSortie));
  LBloc.assign(16, 3);
  ASSERT_TRUE(TryDesoffusquerOctets(FormeAvecClair(LBloc), LSortie));
  EXPECT_EQ(LSortie, TBytes(13, 3));
  try {
    DesoffusquerOctets(TBytes(19, 0));
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Erreur de déssoffuscation.");
  }
}

TEST(Offuscation, ChainesEtComparaison) {
  const TBytes A = OffusquerChaine(u"Élodie");
  const TBytes B = OffusquerChaine(u"Élodie");
  EXPECT_NE(A, B);  // different seeds
  EXPECT_EQ(DesoffusquerChaine(A), u"Élodie");
  EXPECT_EQ(ComparerValeursOffusquees(A, B, {}), 0);
  const TBytes C = OffusquerChaine(u"élodie");
  const TBytes D = OffusquerChaine(u"elodie");
  EXPECT_NE(ComparerValeursOffusquees(A, C, {}), 0);
  EXPECT_EQ(ComparerValeursOffusquees(A, C, {ocIgnorerCasse}), 0);
  EXPECT_NE(ComparerValeursOffusquees(C, D, {ocIgnorerCasse}), 0);
  EXPECT_EQ(ComparerValeursOffusquees(C, D, {ocIgnorerAccents}), 0);
  EXPECT_NE(ComparerValeursOffusquees(A, D, {ocIgnorerAccents}), 0);
  EXPECT_EQ(ComparerValeursOffusquees(A, D, {ocIgnorerCasse, ocIgnorerAccents}), 0);
  EXPECT_EQ(ComparerValeursOffusquees(OffusquerChaine(u"a"), OffusquerChaine(u"b"), {}), -1);
  EXPECT_EQ(ComparerValeursOffusquees(OffusquerChaine(u"b"), OffusquerChaine(u"a"), {}), 1);
  EXPECT_THROW(ComparerValeursOffusquees(A, TBytes(19, 0), {}), Exception);
  // Equal arrays compare without de-obfuscation, damaged or not.
  EXPECT_EQ(ComparerValeursOffusquees(TBytes(19, 0), TBytes(19, 0), {}), 0);
}

TEST(Offuscation, CodesDesModes) {
  EXPECT_EQ(CodeModeComparaison({}), 0);
  EXPECT_EQ(CodeModeComparaison({ocIgnorerCasse}), 1);
  EXPECT_EQ(CodeModeComparaison({ocIgnorerAccents}), 2);
  EXPECT_EQ(CodeModeComparaison({ocIgnorerCasse, ocIgnorerAccents}), 3);
  for (Byte C = 0; C < 4; ++C) EXPECT_EQ(CodeModeComparaison(ModeComparaisonDepuisCode(C)), C);
  EXPECT_EQ(ComparerModesComparaison({ocIgnorerCasse}, {ocIgnorerCasse}), 0);
  EXPECT_EQ(ComparerModesComparaison({}, {ocIgnorerCasse}), -1);
  EXPECT_EQ(ComparerModesComparaison({ocIgnorerAccents}, {ocIgnorerCasse}), 1);
}

TEST(LoginEtMotDePasseOffusques, CasseEtEspaces) {
  const auto L1 = TypeLoginOffusque::Create(u"  Dupont\t");
  const auto L2 = TypeLoginOffusque::Create(u"DUPONT");
  EXPECT_EQ(L1.EnClair(), u"Dupont");
  EXPECT_TRUE(L1.MemeValeurQue(L2));
  const auto P1 = TypeMotDePasseOffusque::Create(u" Secret ");
  const auto P2 = TypeMotDePasseOffusque::Create(u"SECRET");
  EXPECT_EQ(P1.EnClair(), u"Secret");
  EXPECT_FALSE(P1.MemeValeurQue(P2));
  EXPECT_TRUE(P1.MemeValeurQue(TypeMotDePasseOffusque::Create(u"Secret")));
  // Accents count for both, except in the index comparison of logins.
  const auto L3 = TypeLoginOffusque::Create(u"Hélène");
  const auto L4 = TypeLoginOffusque::Create(u"helene");
  EXPECT_FALSE(L3.MemeValeurQue(L4));
  EXPECT_EQ(ComparerLoginsPourIndex(L3, L4), 0);
  // A password compared with a login-mode value takes the union of the modes.
  EXPECT_NE(ComparerLoginsAvecMode(L1, L3), 0);
  const auto D = L1.Dupliquer();
  EXPECT_EQ(D.ValeurOffusquee, L1.ValeurOffusquee);
  EXPECT_NE(D.ValeurOffusquee.data(), L1.ValeurOffusquee.data());
}

TEST(LoginEtMotDePasseOffusques, FormeHexadecimale) {
  const auto L = TypeLoginOffusque::Create(u"martin");
  const String H = L.EnHexa();
  EXPECT_EQ(H.substr(H.size() - 8), u"01000000");
  const auto L2 = TypeLoginOffusque::CreateHexa(H);
  EXPECT_EQ(L2.ValeurOffusquee, L.ValeurOffusquee);
  EXPECT_EQ(CodeModeComparaison(L2.ModeComparaison), 1);
  const auto P = TypeMotDePasseOffusque::Create(u"x");
  const String HP = P.EnHexa();
  EXPECT_EQ(HP.substr(HP.size() - 8), u"00000000");
  EXPECT_EQ(TypeMotDePasseOffusque::CreateHexa(HP).EnClair(), u"x");
  EXPECT_THROW(TypeLoginOffusque::CreateHexa(u"0100000"), EConvertError);
  EXPECT_THROW(TypeLoginOffusque::CreateHexa(u"ZZ01000000"), EConvertError);
  // Login then password ordering by mode first.
  EXPECT_EQ(P.ComparerAvecMode(TypeMotDePasseOffusque::Create(u"x")), 0);
}

TEST(LoginEtMotDePasseOffusques, LesTracesNeMontrentQueLeMasque) {
  const auto P = TypeMotDePasseOffusque::Create(u"motdepasse");
  std::ostringstream LFlux;
  LFlux << P << ' ' << TypeLoginOffusque::Create(u"dupont");
  EXPECT_EQ(LFlux.str(), "******** ********");
  EXPECT_EQ(P.EnTrace(), u"********");
}

}  // namespace
}  // namespace cy

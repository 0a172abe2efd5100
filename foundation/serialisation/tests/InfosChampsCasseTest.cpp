// Field names found without regard to case: the invariant case mapping of the
// system, for letters outside ASCII as for ASCII ones.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/serialisation/InfosChamps.h"

namespace test_InfosChampsCasse {

using namespace cy;

std::unique_ptr<TInfoChamp> Champ(const String& ANom, Integer AOffset) {
  return std::make_unique<TInfoChamp>(nullptr, ANom, AOffset, -1, nullptr);
}

TEST(InfosChampsCasse, NomsSansCasseHorsAscii) {
  TInfosChamps I;
  I.AjouterChamp(Champ(u"Élève", 0));
  I.AjouterChamp(Champ(u"Ωμέγα", 8));
  I.AjouterChamp(Champ(u"Adresse.Ville", 16));
  I.AjouterChamp(Champ(u"Jours[Lundi]", 24));
  I.AjouterChamp(Champ(u"Straße", 32));
  struct TCas {
    String Nom;
    Integer Offset;  // -1: not found
  } LCas[] = {
      {u"Élève", 0},          {u"élève", 0},        {u"ÉLÈVE", 0},        {u"éLèVe", 0},
      {u"Eleve", -1},         {u"eleve", -1},       {u"ΩΜΈΓΑ", 8},        {u"ωμέγα", 8},
      {u"ΩΜΕΓΑ", -1},         {u"adresse.ville", 16}, {u"ADRESSE.VILLE", 16}, {u"jours[lundi]", 24},
      {u"JOURS[LUNDI]", 24},  {u"STRAßE", 32},      {u"straße", 32},      {u"Ville", -1},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(UTF8Encode(C.Nom));
    const TInfoChamp* P = I.GetInfoChamp(C.Nom);
    if (C.Offset < 0) {
      EXPECT_EQ(P, nullptr);
    } else {
      ASSERT_NE(P, nullptr);
      EXPECT_EQ(P->Offset(), C.Offset);
    }
  }
}

TEST(InfosChampsCasse, DoublonSansCasseHorsAsciiRefuse) {
  TInfosChamps I;
  I.AjouterChamp(Champ(u"Élève", 0));
  // Equal without case: refused, and the first description stays.
  EXPECT_THROW(I.AjouterChamp(Champ(u"ÉLÈVE", 8)), EListError);
  EXPECT_THROW(I.AjouterChamp(Champ(u"élève", 8)), EListError);
  ASSERT_NE(I.GetInfoChamp(u"élève"), nullptr);
  EXPECT_EQ(I.GetInfoChamp(u"élève")->Offset(), 0);
  EXPECT_EQ(I.GetListeChamps().size(), 1u);
  // Accents are not case: another name.
  I.AjouterChamp(Champ(u"Eleve", 8));
  EXPECT_EQ(I.GetInfoChamp(u"ELEVE")->Offset(), 8);
}

}  // namespace test_InfosChampsCasse

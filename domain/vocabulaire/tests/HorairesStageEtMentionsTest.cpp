#include <gtest/gtest.h>

#include "domain/vocabulaire/Type_HorairesDeStage.h"
#include "domain/vocabulaire/Type_Mention.h"

using namespace cy;

namespace test_HorairesStageEtMentionsTest {

constexpr Double kHeureHsm = 1.0 / 24.0;

void AttendrePlageHsm(const TypeIntervalDateTime& P, Double ADebutHeures, Double AFinHeures) {
  EXPECT_NEAR(P.DateDebut.Valeur, ADebutHeures * kHeureHsm, 1e-12);
  EXPECT_NEAR(P.DateFin.Valeur, AFinHeures * kHeureHsm, 1e-12);
}

}  // namespace test_HorairesStageEtMentionsTest

using namespace test_HorairesStageEtMentionsTest;

TEST(HorairesDeStage, DefaultHoursWhenSwitchedOn) {
  TypeHorairesDeStage H;
  H.ActiverDemiJournee(CY_Lundi, tpjMatin, true);
  H.ActiverDemiJournee(CY_Lundi, tpjApresMidi, true);
  H.ActiverDemiJournee(CY_Mardi, tpjSoir, true);
  AttendrePlageHsm(H.GetPlageHoraire(CY_Lundi, tpjMatin), 8, 12);
  AttendrePlageHsm(H.GetPlageHoraire(CY_Lundi, tpjApresMidi), 14, 17);
  AttendrePlageHsm(H.GetPlageHoraire(CY_Mardi, tpjSoir), 19, 23);
  EXPECT_EQ(H.StrHoraires(CY_Lundi, tpjMatin, u"à"), u"08h00 à 12h00");
  EXPECT_EQ(H.StrHoraires(CY_Mardi, tpjSoir, u"-"), u"19h00 - 23h00");

  // A start already set is kept; the missing end takes the default.
  TypeHorairesDeStage H2;
  H2.SetPlageHoraire(CY_Jeudi, tpjApresMidi,
                     TypeIntervalDateTime::Create(TDateTime(13.5 * kHeureHsm), TDateTime(0.0)));
  EXPECT_FALSE(H2.EstDemiJourneeActive(CY_Jeudi, tpjApresMidi));
  H2.ActiverDemiJournee(CY_Jeudi, tpjApresMidi, true);
  AttendrePlageHsm(H2.GetPlageHoraire(CY_Jeudi, tpjApresMidi), 13.5, 17);
  // Switched off: the hours stay stored but are hidden.
  H2.ActiverDemiJournee(CY_Jeudi, tpjApresMidi, false);
  AttendrePlageHsm(H2.GetPlageHoraire(CY_Jeudi, tpjApresMidi), 0, 0);
  AttendrePlageHsm(H2.FHoraires[3][tpjApresMidi].FPlageHoraire, 13.5, 17);
  EXPECT_EQ(H2.StrHoraires(CY_Jeudi, tpjApresMidi, u"à"), u"");
  H2.ActiverDemiJournee(CY_Jeudi, tpjApresMidi, true);
  AttendrePlageHsm(H2.GetPlageHoraire(CY_Jeudi, tpjApresMidi), 13.5, 17);
}

TEST(HorairesDeStage, ActiveDays) {
  TypeHorairesDeStage H;
  EXPECT_TRUE(H.AucunJourActif());
  EXPECT_EQ(H.NombreDeJoursActifs(), 0);
  H.ActiverDemiJournee(CY_Dimanche, tpjSoir, true);
  EXPECT_EQ(H.NombreDeJoursActifs(), 1);
  EXPECT_TRUE(H.AucunJourActif());  // Sunday is not looked at
  EXPECT_TRUE(H.EstJourActif(CY_Dimanche));
  EXPECT_TRUE(H.EstDemiJourneeActiveSurLaSemaine(tpjSoir));
  EXPECT_FALSE(H.EstDemiJourneeActiveSurLaSemaine(tpjMatin));
  H.ActiverDemiJournee(CY_Samedi, tpjMatin, true);
  H.ActiverDemiJournee(CY_Samedi, tpjApresMidi, true);
  EXPECT_FALSE(H.AucunJourActif());
  EXPECT_EQ(H.NombreDeJoursActifs(), 2);
  EXPECT_FALSE(H.EstJourActif(CY_Lundi));
}

TEST(Mention, DefaultsOnAScaleOfTwenty) {
  EXPECT_EQ(ToutesLesMentions(),
            (TArray<TypeMention>{MentionA, MentionB, MentionC, MentionD, MentionE, MentionFX, MentionF}));
  struct Cas {
    TypeMention Mention;
    Double Note;
    const char16_t* Libelle;
    Integer Pourcent;
  };
  for (const Cas& C : {Cas{MentionA, 18, u"Très Bien", 100}, Cas{MentionB, 16, u"Bien", 90},
                       Cas{MentionC, 14, u"Assez Bien", 65}, Cas{MentionD, 12, u"Passable", 35},
                       Cas{MentionE, 10, u"Passable", 10}, Cas{MentionFX, 5, u"Insuffisant", 0},
                       Cas{MentionF, 0, u"Insuffisant", -50}}) {
    SCOPED_TRACE(static_cast<int>(C.Mention));
    EXPECT_DOUBLE_EQ(NoteEquivMinParDefaut(C.Mention, TypeNote(20), TypeNote(10)).Valeur, C.Note);
    EXPECT_EQ(LibelleParDefaut(C.Mention), C.Libelle);
    EXPECT_EQ(PourcentMinParDefaut(C.Mention), C.Pourcent);
  }
  EXPECT_EQ(LibelleParDefaut(PasDeMention), u"");
  EXPECT_EQ(PourcentMinParDefaut(PasDeMention), 0);
  EXPECT_EQ(NoteEquivMinParDefaut(PasDeMention, TypeNote(20), TypeNote(10)).Bits(), TypeNote::kBitsVide);
}

TEST(Mention, NeighbourMentions) {
  EXPECT_EQ(MentionSuivante(MentionA), MentionB);
  EXPECT_EQ(MentionSuivante(MentionFX), MentionF);
  EXPECT_EQ(MentionSuivante(MentionF), MentionF);
  EXPECT_EQ(MentionSuivante(PasDeMention), PasDeMention);
  EXPECT_EQ(MentionPrecedente(MentionB), MentionA);
  EXPECT_EQ(MentionPrecedente(MentionA), MentionA);
  EXPECT_EQ(MentionPrecedente(PasDeMention), PasDeMention);
  EXPECT_EQ(MentionPrecedente(MentionF), MentionFX);
}

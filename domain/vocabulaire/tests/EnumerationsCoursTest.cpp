#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "domain/vocabulaire/EnumerationsCours.h"
#include "foundation/base/Encodage.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FormatSerialisation.h"
#include "foundation/serialisation/InfoServiceInvocable.h"
#include "foundation/serialisation/InfoServiceInvocableAuto.h"

using namespace cy;

namespace test_EnumerationsCours {

String Message(const std::function<void()>& A) {
  try {
    A();
  } catch (const Exception& E) {
    return E.Message();
  }
  return u"(pas d'exception)";
}

TBytes OctetsDe(TBytesStream& F) {
  return TBytes(static_cast<const Byte*>(F.Memory()), static_cast<const Byte*>(F.Memory()) + F.GetSize());
}

// ---- Days --------------------------------------------------------------------------

TEST(EnumerationsCours, JourCYNeTientQueLesSeptJours) {
  PTypeInfo B = TypeInfo<TypeJourCY_Base>();
  EXPECT_EQ(B->MinValue, 0);
  EXPECT_EQ(B->MaxValue, 7);
  EXPECT_EQ(B->NomValeur(0), u"CY_Bidon");
  PTypeInfo J = TypeInfo<TypeJourCY>();
  ASSERT_NE(J, B);
  EXPECT_EQ(J->Kind, tkEnumeration);
  EXPECT_EQ(J->Taille, 1u);
  EXPECT_EQ(J->MinValue, 1);
  EXPECT_EQ(J->MaxValue, 7);
  EXPECT_EQ(J->NomValeur(0), u"");  // CY_Bidon belongs to the base type alone
  EXPECT_EQ(J->NomValeur(1), u"CY_Lundi");
  EXPECT_EQ(J->NomValeur(7), u"CY_Dimanche");
  Int64 V = -1;
  EXPECT_TRUE(J->ValeurDeNom(u"CY_Mercredi", V));
  EXPECT_EQ(V, 3);
  EXPECT_FALSE(J->ValeurDeNom(u"CY_Bidon", V));
  // Converts freely, as a subrange.
  const TypeJourCY LJour = CY_Vendredi;
  const TypeJourCY_Base LBase = LJour;
  EXPECT_EQ(LBase, CY_Vendredi);
  EXPECT_EQ(static_cast<int>(LJour), 5);
  EXPECT_EQ(TypeJourCY().Valeur, CY_Lundi);
  const TInfoEnumeration* I = ChercherInfoEnumeration(J);
  ASSERT_NE(I, nullptr);
  EXPECT_EQ(String(I->Module), u"Type_JourCY");
}

TEST(EnumerationsCours, JourCYBinaireRefuseCYBidon) {
  TBytesStream LFlux;
  TBinaryFormatter* F = Construire<TBinaryFormatter>(nullptr, &LFlux, false);
  TypeJourCY LJour = CY_Dimanche;
  EcrireValeur(F, LJour);
  const TypeJourCY LBidon = CY_Bidon;
  EXPECT_EQ(Message([&] { EcrireValeur(F, LBidon); }), u"Erreur d'écriture dans le flux");
  F->Free();
  EXPECT_EQ(OctetsDe(LFlux), (TBytes{7, 0, 0, 0}));

  TBytesStream LLu(TBytes{2, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0});
  TBinaryFormatter* G = Construire<TBinaryFormatter>(nullptr, &LLu, false);
  TypeJourCY R;
  LireValeur(G, R);
  EXPECT_EQ(R, CY_Mardi);
  EXPECT_EQ(Message([&] { LireValeur(G, R); }), u"Erreur de lecture du flux");
  LireValeur(G, R, CY_OPTION_TOLERANT);
  EXPECT_EQ(R, CY_Lundi);  // the lowest day, not CY_Bidon
  G->Free();
}

TEST(EnumerationsCours, EnsembleDeJoursSurUnOctet) {
  static_assert(sizeof(TypeEnsembleJoursCY) == 1);
  const TypeEnsembleJoursCY LSemaine{CY_Lundi, CY_Mardi, CY_Mercredi, CY_Jeudi, CY_Vendredi, CY_Samedi};
  EXPECT_EQ(LSemaine.Octets[0], 126);
  TypeEnsembleJoursCY LTous = LSemaine;
  LTous.Include(CY_Dimanche);
  EXPECT_EQ(LTous.Octets[0], 254);
  EXPECT_TRUE(LTous.Contains(CY_Dimanche));
  EXPECT_FALSE(LSemaine.Contains(CY_Dimanche));

  TBytesStream LFlux;
  TBinaryFormatter* F = Construire<TBinaryFormatter>(nullptr, &LFlux, false);
  EcrireValeur(F, LTous);
  F->Free();
  EXPECT_EQ(OctetsDe(LFlux), (TBytes{254}));
  // Bit 0 (CY_Bidon) is outside the set's type.
  TBytesStream LLu(TBytes{0x06, 0x07});
  TBinaryFormatter* G = Construire<TBinaryFormatter>(nullptr, &LLu, false);
  TypeEnsembleJoursCY R;
  LireValeur(G, R);
  EXPECT_TRUE(R == (TypeEnsembleJoursCY{CY_Lundi, CY_Mardi}));
  EXPECT_EQ(Message([&] { LireValeur(G, R); }), u"Erreur de lecture du flux");
  G->Free();
}

// ---- Teacher rights of older bases -------------------------------------------------------

// A record read from its stored binary form (fields in order, a Boolean one
// byte, a Cardinal four bytes least significant first); every byte used.
template <class T>
T LireRecord(const TBytes& AOctets) {
  const IPtr<ISerialisateurParametre> S = CreerSerialisateurParametre(TypeInfo<T>());
  TConteneurParametre* C = S->CreerConteneur(u"x");
  TBytesStream LFlux(AOctets);
  TBinaryFormatter* F = Construire<TBinaryFormatter>(nullptr, &LFlux, false);
  S->DeserialiserValeur(C, F, TFSTout::Classe(), false);
  F->Free();
  EXPECT_EQ(LFlux.GetPosition(), static_cast<Int64>(AOctets.size()));
  T R = *static_cast<const T*>(C->AdresseValeur());
  S->DetruireConteneur(C, false);
  return R;
}

// The fields of a record of Booleans, by name, as 0 and 1.
template <class T>
std::map<String, int> Drapeaux(const T& AValeur) {
  std::map<String, int> R;
  for (const TChampInfo& C : TypeInfo<T>()->Champs)
    if (C.Type == TypeInfo<Boolean>()) R[C.Nom] = *(reinterpret_cast<const Byte*>(&AValeur) + C.Offset);
  return R;
}

// The form before 2024.0: 23 Booleans, ZIR and summary of teachers in one.
// Alternate bytes so that a field read from its neighbour shows.
TEST(EnumerationsCours, AutorisationsAutreAvant2024LuesEtConverties) {
  const TBytes LFixture = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const TypeAutorisationProfesseurAutre_Avant2024_0 A = LireRecord<TypeAutorisationProfesseurAutre_Avant2024_0>(LFixture);
  EXPECT_TRUE(A.ZIREtRecapProfesseurs);
  EXPECT_FALSE(A.ZIREtRecapClasses);
  EXPECT_TRUE(A.AccederLimiteProfesseurDePromotion);  // byte 12
  EXPECT_FALSE(A.InfoPersoEleves);
  const std::map<String, int> N = Drapeaux(A.Convert());
  const std::map<String, int> cAttendus = {
      // ZIREtRecapProfesseurs gives both rights.
      {u"ZIRProfesseurs", 1}, {u"RecapProfesseurs", 1},
      // Copied.
      {u"ZIREtRecapClasses", 0}, {u"ListeIntervenantsClasses", 1}, {u"TrombinoscopeClasses", 0},
      {u"TrombinoscopeEnseignants", 1}, {u"ZIREtRecapEleves", 0}, {u"ListeEleves", 1}, {u"ZIRSalles", 0},
      {u"SallesLibres", 1}, {u"ZIRMatieres", 0}, {u"AccederLimiteClassesElevesConcernes", 1},
      {u"AccederLimiteProfesseurDuCoordinateur", 0}, {u"AccederLimiteProfesseurDePromotion", 1},
      // Read as false, granted by the conversion.
      {u"InfoPersoEleves", 1}, {u"EleveAdresse", 1}, {u"EleveEMail", 1}, {u"EleveTelephone", 1},
      {u"EleveDateDeNaissance", 1}, {u"EleveNumeroINE", 1}, {u"EleveSexe", 1}, {u"VoirInfosResponsables", 1},
      {u"VoirFichesStagesAlternances", 1}, {u"RemplirRelevesCompPourPromoJeCoordonne", 1},
      {u"RemplirRelevesCompPourEtudiantsJeSuisTuteurResp", 1}};
  EXPECT_EQ(N, cAttendus);
}

// The form before 2025.0: 24 Booleans, no internship files.
TEST(EnumerationsCours, AutorisationsAutreAvant2025LuesEtConverties) {
  TBytes LFixture(24, 0);
  for (std::size_t I = 0; I < LFixture.size(); I += 3) LFixture[I] = 1;
  const TypeAutorisationProfesseurAutre_Avant2025_0 A = LireRecord<TypeAutorisationProfesseurAutre_Avant2025_0>(LFixture);
  const std::map<String, int> LAncien = Drapeaux(A);
  std::map<String, int> LNouveau = Drapeaux(A.Convert());
  EXPECT_EQ(LNouveau.at(u"VoirFichesStagesAlternances"), 1);  // the field the form lacks
  LNouveau.erase(u"VoirFichesStagesAlternances");
  EXPECT_EQ(LNouveau, LAncien);  // every other field copied by name
  EXPECT_EQ(LAncien.at(u"ZIRProfesseurs"), 1);
  EXPECT_EQ(LAncien.at(u"RecapProfesseurs"), 0);
  EXPECT_EQ(LAncien.at(u"RemplirRelevesCompPourEtudiantsJeSuisTuteurResp"), 0);  // byte 23
  EXPECT_EQ(LAncien.at(u"RemplirRelevesCompPourPromoJeCoordonne"), 0);           // byte 22
  EXPECT_EQ(LAncien.at(u"VoirInfosResponsables"), 1);                            // byte 21
}

// The absence rights before 2024.0: the reasons could not be refused apart.
TEST(EnumerationsCours, AutorisationsAbsenceAvant2024LuesEtConverties) {
  const TBytes LFixture = {
      1,           // AutoriserSaisie
      1,           // AutoriserSaisieAbsences
      0,           // AutoriserSaisieRetards
      1,           // AutoriserSaisieDispenses
      1,           // LimiterSaisieJoursPrecedents
      0x0F, 0x01, 0x00, 0x00,  // NombreLimiteJoursPrecedents = 271
      0,           // ConsulterReleveAbsences
      1,           // AutoriserSaisieSurAbsenceSecretaire
      0};          // InterdireSaisieAbsencesRetardsApresFinCours
  const TypeAutorisationProfesseurAbsence_Avant2024_0 A = LireRecord<TypeAutorisationProfesseurAbsence_Avant2024_0>(LFixture);
  EXPECT_EQ(A.NombreLimiteJoursPrecedents, 271u);
  const TypeAutorisationProfesseurAbsence N = A.Convert();
  EXPECT_TRUE(N.AutoriserSaisie);
  EXPECT_TRUE(N.AutoriserSaisieAbsences);
  EXPECT_TRUE(N.AutoriserSaisieMotifsAbsences);  // from AutoriserSaisieAbsences
  EXPECT_FALSE(N.AutoriserSaisieRetards);
  EXPECT_FALSE(N.AutoriserSaisieMotifsRetards);  // from AutoriserSaisieRetards
  EXPECT_TRUE(N.AutoriserSaisieDispenses);
  EXPECT_TRUE(N.LimiterSaisieJoursPrecedents);
  EXPECT_EQ(N.NombreLimiteJoursPrecedents, 271u);
  EXPECT_FALSE(N.ConsulterReleveAbsences);
  EXPECT_TRUE(N.AutoriserSaisieSurAbsenceSecretaire);
  EXPECT_FALSE(N.InterdireSaisieAbsencesRetardsApresFinCours);
  // And the other way round for lateness.
  TypeAutorisationProfesseurAbsence_Avant2024_0 B;
  B.AutoriserSaisieRetards = true;
  EXPECT_FALSE(B.Convert().AutoriserSaisieMotifsAbsences);
  EXPECT_TRUE(B.Convert().AutoriserSaisieMotifsRetards);
}

TEST(EnumerationsCours, RubriquesDesFormesAnciennesConverties) {
  TypeModeAutorisationProfesseur_Avant2024_0_0 A;
  A[MCP_CY].Acces = true;
  A[MCP_CY].Cours.AutoriserSaisieOraux = true;
  A[MCP_CY].Notation.SaisieNotes = true;
  A[MCP_CY].Absence.AutoriserSaisieAbsences = true;
  A[MCP_CY].Autre.ZIREtRecapProfesseurs = true;
  A[MCP_Net].Stage.ListeStagiaires = true;
  A[MCP_Net].Communication.SaisirInfosSondages = true;
  const TypeModeAutorisationProfesseur N = ConvertirModeAutorisationProfesseur(A);
  EXPECT_TRUE(N[MCP_CY].Acces);
  EXPECT_FALSE(N[MCP_Net].Acces);
  EXPECT_TRUE(N[MCP_CY].Cours.AutoriserSaisieOraux);
  EXPECT_TRUE(N[MCP_CY].Notation.SaisieNotes);
  EXPECT_TRUE(N[MCP_CY].Absence.AutoriserSaisieMotifsAbsences);
  EXPECT_TRUE(N[MCP_CY].Autre.RecapProfesseurs);
  EXPECT_FALSE(N[MCP_Net].Autre.ZIRProfesseurs);
  EXPECT_TRUE(N[MCP_Net].Autre.EleveSexe);
  EXPECT_TRUE(N[MCP_Net].Stage.ListeStagiaires);
  EXPECT_TRUE(N[MCP_Net].Communication.SaisirInfosSondages);
  // The competence group did not exist: the report is visible in both modes.
  EXPECT_TRUE(N[MCP_CY].Competence.ReleveDeCompetenceVisible);
  EXPECT_TRUE(N[MCP_Net].Competence.ReleveDeCompetenceVisible);

  TypeModeAutorisationProfesseur_Avant2025_0_0 B;
  B[MCP_Net].Competence.ReleveDeCompetenceVisible = false;
  B[MCP_CY].Competence.ReleveDeCompetenceVisible = true;
  B[MCP_CY].Absence.AutoriserSaisieMotifsRetards = true;
  B[MCP_Net].Autre.ZIRSalles = true;
  const TypeModeAutorisationProfesseur M = ConvertirModeAutorisationProfesseur(B);
  EXPECT_FALSE(M[MCP_Net].Competence.ReleveDeCompetenceVisible);  // copied, not granted
  EXPECT_TRUE(M[MCP_CY].Competence.ReleveDeCompetenceVisible);
  EXPECT_TRUE(M[MCP_CY].Absence.AutoriserSaisieMotifsRetards);
  EXPECT_TRUE(M[MCP_Net].Autre.ZIRSalles);
  EXPECT_TRUE(M[MCP_Net].Autre.VoirFichesStagesAlternances);
  EXPECT_TRUE(M[MCP_CY].Autre.VoirFichesStagesAlternances);
  EXPECT_FALSE(M[MCP_CY].Autre.EleveSexe);  // only the internship files are granted
}

// A whole rights array of the form before 2024.0, both connection modes,
// assembled field by field from the stored layout.
TBytes RubriqueAvant2024(Byte AAcces, Byte ANotes, Byte AAbsences, Byte ARetards, Cardinal AJours, Byte AZIRProfs) {
  TBytes R;
  auto Booleens = [&](int N, Byte V) { R.insert(R.end(), static_cast<std::size_t>(N), V); };
  auto Cardinal4 = [&](Cardinal V) {
    for (int I = 0; I < 4; ++I) R.push_back(static_cast<Byte>(V >> (8 * I)));
  };
  Booleens(1, AAcces);  // Acces
  Booleens(1, 1);       // Accueil.Afficher
  Booleens(20, 0);      // Cours: the twenty Booleans before the week count
  Cardinal4(3);         //   LimiterSaisieIndisponibilitesNombreSemaines
  Booleens(3, 0);       //   the last three
  Booleens(1, 0);       // Enseignements.SaisirProgressions
  Cardinal4(1024);      //   TailleMaxPieceJointe
  Booleens(1, 0);       //   AutoriserConsultationEvaluations
  Booleens(2, 0);       // InfoPerso
  Booleens(4, 0);       // Notation: CreerSousServices .. CreerDevoirs
  Booleens(1, ANotes);  //   SaisieNotes
  Booleens(7, 0);       //   the rest
  Booleens(1, 1);          // Absence (older form): AutoriserSaisie
  Booleens(1, AAbsences);  //   AutoriserSaisieAbsences
  Booleens(1, ARetards);   //   AutoriserSaisieRetards
  Booleens(2, 0);          //   AutoriserSaisieDispenses, LimiterSaisieJoursPrecedents
  Cardinal4(AJours);       //   NombreLimiteJoursPrecedents
  Booleens(3, 0);          //   the last three
  Booleens(1, AZIRProfs);  // Autre (older form): ZIREtRecapProfesseurs
  Booleens(22, 0);         //   the rest
  Booleens(2, 0);          // Communication
  Booleens(1, 1);          // Stage.ListeStagiaires
  return R;
}

TEST(EnumerationsCours, TableauDesRubriquesAvant2024LuEtConverti) {
  TBytes LFixture = RubriqueAvant2024(1, 1, 1, 0, 7, 0);   // MCP_CY
  const TBytes LNet = RubriqueAvant2024(0, 0, 0, 1, 0x01020304, 1);  // MCP_Net
  LFixture.insert(LFixture.end(), LNet.begin(), LNet.end());
  EXPECT_EQ(TypeInfo<TypeModeAutorisationProfesseur_Avant2024_0_0>()->Kind, tkArray);
  const auto A = LireRecord<TypeModeAutorisationProfesseur_Avant2024_0_0>(LFixture);
  EXPECT_EQ(A[MCP_CY].Cours.LimiterSaisieIndisponibilitesNombreSemaines, 3u);
  EXPECT_EQ(A[MCP_Net].Absence.NombreLimiteJoursPrecedents, 0x01020304u);
  const TypeModeAutorisationProfesseur N = ConvertirModeAutorisationProfesseur(A);
  const TypeRubriqueAutorisationProfesseur& C = N[MCP_CY];
  const TypeRubriqueAutorisationProfesseur& W = N[MCP_Net];
  EXPECT_TRUE(C.Acces);
  EXPECT_FALSE(W.Acces);
  EXPECT_TRUE(C.Accueil.Afficher);
  EXPECT_EQ(C.Enseignements.TailleMaxPieceJointe, 1024u);
  EXPECT_TRUE(C.Notation.SaisieNotes);
  EXPECT_FALSE(W.Notation.SaisieNotes);
  EXPECT_TRUE(C.Absence.AutoriserSaisieMotifsAbsences);
  EXPECT_FALSE(C.Absence.AutoriserSaisieMotifsRetards);
  EXPECT_FALSE(W.Absence.AutoriserSaisieMotifsAbsences);
  EXPECT_TRUE(W.Absence.AutoriserSaisieMotifsRetards);
  EXPECT_EQ(C.Absence.NombreLimiteJoursPrecedents, 7u);
  EXPECT_FALSE(C.Autre.ZIRProfesseurs);
  EXPECT_TRUE(W.Autre.ZIRProfesseurs);
  EXPECT_TRUE(W.Autre.RecapProfesseurs);
  EXPECT_TRUE(C.Autre.VoirInfosResponsables);
  EXPECT_TRUE(C.Stage.ListeStagiaires);
  EXPECT_TRUE(C.Competence.ReleveDeCompetenceVisible);
  EXPECT_TRUE(W.Competence.ReleveDeCompetenceVisible);
}

// ---- Course states, places ------------------------------------------------------------------

TEST(EnumerationsCours, CombinaisonDesEtatsDeCours) {
  // Rows: the first state; columns: the second, in ordinal order.
  const TypeEtatCours cTable[5][5] = {
      /* EnEchec */ {EnEchec, EnEchec, EnEchec, EnEchec, EnEchec},
      /* Impose  */ {EnEchec, Impose, TjsPose, Pose, APoser},
      /* TjsPose */ {EnEchec, TjsPose, TjsPose, Pose, APoser},
      /* Pose    */ {EnEchec, Pose, Pose, Pose, APoser},
      /* APoser  */ {EnEchec, APoser, APoser, APoser, APoser}};
  for (int I = 0; I < 5; ++I)
    for (int J = 0; J < 5; ++J)
      EXPECT_EQ(CombinerEtatsCours(static_cast<TypeEtatCours>(I), static_cast<TypeEtatCours>(J)), cTable[I][J])
          << I << ", " << J;
  const Integer cPriorites[] = {5, 1, 2, 3, 4};
  for (int I = 0; I < 5; ++I) EXPECT_EQ(PrioriteEtatCours(static_cast<TypeEtatCours>(I)), cPriorites[I]);
}

TEST(EnumerationsCours, TestDeLaDureeEnPlace) {
  const struct {
    TypeDureeEnPlace Duree;
    bool Attendu;
  } cCas[] = {{0, true},     {1, true},          {2, true},    {3, true},   {4, false},
              {0x800, false}, {0x1000, true},    {0x1003, true}, {0xFFC, false}, {-1, false},
              {-4096, true}, {-2147483647 - 1, true}, {2147483647, false}};
  for (const auto& C : cCas) EXPECT_EQ(TesterDureeEnPlace(C.Duree), C.Attendu) << C.Duree;
}

TEST(EnumerationsCours, CleDUnAdministre) {
  TypeNetAdministre A{User, 41};
  EXPECT_EQ(A.Hash(), 42u);
  A.IdentAdministre = 0xFFFFFFFFu;  // 32-bit arithmetic wraps
  EXPECT_EQ(A.Hash(), 0u);
  EXPECT_EQ((TypeNetAdministre{Grp, 7}).Hash(), 7u);
}

// ---- Codes and texts -------------------------------------------------------------------------

TEST(EnumerationsCours, CodesDesPanneaux) {
  const char16_t* const cCodes[] = {
      u"gap_Salle",         u"gap_SalleCode",        u"gap_SalleLibelle",     u"gap_Matiere",
      u"gap_MatiereCouleur", u"gap_MatiereCode",      u"gap_MatiereLibelle",   u"gap_EnseignantNom",
      u"gap_EnseignantPrenom", u"gap_EnseignantCivilite", u"gap_Public",       u"gap_PublicCouleur",
      u"gap_PublicCode",    u"gap_PublicNom",        u"gap_PublicPromotion",  u"gap_Site",
      u"gap_Type",          u"gap_MatiereLibelleLong", u"gap_Enseignant"};
  static_assert(std::size(cCodes) == static_cast<std::size_t>(NombreValeurs<TypeGenreAffichePanneau>()));
  for (int I = 0; I < NombreValeurs<TypeGenreAffichePanneau>(); ++I) {
    String LCode = u"avant";
    CodeGenreAffichePanneau(static_cast<TypeGenreAffichePanneau>(I), LCode);
    EXPECT_EQ(LCode, cCodes[I]) << I;
  }
  String LCode = u"inchangé";
  CodeGenreAffichePanneau(static_cast<TypeGenreAffichePanneau>(19), LCode);
  EXPECT_EQ(LCode, u"inchangé");
  EXPECT_EQ(TypeInfo<TypeGenreAffichePanneau>()->NomValeur(gap_SalleNom), u"gap_SalleNom");
}

TEST(EnumerationsCours, TextesDesRessourcesAImprimer) {
  const char16_t* const cTextes[] = {
      u"Professeur", u"Groupe",    u"Classe",    u"TD",          u"Option",      u"Partie",
      u"Salle",      u"Élève",     u"Parent",    u"Personnel",   u"Responsable Entreprise",
      u"Maitre de stage", u"Participant Conseil", u"Responsable", u"Président", u"Autre",
      u"Matière",    u"Partition", u"Aucun",     u"Matériel",    u"Utilisateur", u"Inspecteur",
      u"Entreprise", u"Cours",     u"",          u"",            u""};
  static_assert(std::size(cTextes) == static_cast<std::size_t>(NombreValeurs<TypeGenreRessourceImp>()));
  for (int I = 0; I < NombreValeurs<TypeGenreRessourceImp>(); ++I)
    EXPECT_EQ(TexteGenreRessourceImp(static_cast<TypeGenreRessourceImp>(I)), cTextes[I]) << I;
  EXPECT_EQ(TexteGenreRessourceImp(static_cast<TypeGenreRessourceImp>(200)), u"");
}

TEST(EnumerationsCours, TextesEtCodes) {
  EXPECT_EQ(TexteGenrePlageHoraire(PH_Custom), u"De");
  EXPECT_EQ(TexteGenrePlageHoraire(PH_Matin), u"Matin");
  EXPECT_EQ(TexteGenrePlageHoraire(PH_ApresMidi), u"Après-midi");
  EXPECT_EQ(TexteGenrePlageHoraire(PH_Journee), u"Journée");
  EXPECT_EQ(TexteCourtPeriodeJournee(tpjApresMidi), u"Ap. Midi");
  EXPECT_EQ(TexteLongPeriodeJournee(tpjApresMidi), u"Après-midi");
  EXPECT_EQ(TexteCourtPeriodeJournee(tpjSoir), u"Soir");
  EXPECT_EQ(TexteLongPeriodeJournee(tpjMatin), u"Matin");
  EXPECT_EQ(CodeModeDecompteDecharge(MDD_Annuel), u"Annuel");
  EXPECT_EQ(CodeModeDecompteDecharge(MDD_Hebdomadaire), u"Hebdomadaire");
  EXPECT_EQ(CodeModeDecompteDecharge(static_cast<TypeModeDecompteDecharge>(2)), u"");
  EXPECT_EQ(CodeParenteCours(CoursPere), u"CoursPere");
  EXPECT_EQ(CodeParenteCours(CoursFils), u"CoursFils");
  EXPECT_EQ(CodeParenteCours(CoursSimple), u"CoursSimple");
}

TEST(EnumerationsCours, PetitsRecords) {
  TypeOccupation O;
  InitialiserOccupation(O, 2, 3);
  ASSERT_EQ(O.size(), 3u);
  for (const auto& L : O) EXPECT_EQ(L, (std::vector<Integer>{0, 0, 0}));
  const TypeOptionsAffichageService S = TypeOptionsAffichageService::Create(true);
  for (const auto& [Nom, V] : Drapeaux(S)) EXPECT_EQ(V, 1) << UTF8Encode(Nom);
  TypeModifiant M = TypeModifiant::Create(dmParent, 9);
  EXPECT_EQ(M.Genre, dmParent);
  M.Init(dmEtudiant, 3);
  EXPECT_EQ(M.Genre, dmEtudiant);
  EXPECT_EQ(M.Numero, 3u);
  TypeResultChangementPremiereDate R{{1, 2}};
  R.Clear();
  EXPECT_TRUE(R.NbCoursDepositionnes.empty());
  TypeParametrageGenererOral P;
  P.Assign(5, ro_aleatoire);
  EXPECT_EQ(P.NumeroOralDetail, 5u);
  EXPECT_EQ(P.RepartitionOral, ro_aleatoire);
  const TypeRepartitionEtudiantDansTD T = TypeRepartitionEtudiantDansTD::Create();
  EXPECT_TRUE(T.OptionsCreationPartie.Vide());
  EXPECT_EQ(T.NombreARespecter, 0);
  static_assert(sizeof(TypeEnsembleOptionsCreationParties) == 1);
  static_assert(sizeof(TypeOptionsChangementPremiereDate) == 2);  // nine options
  EXPECT_EQ(TypeInfo<TypeRubriqueAutorisationProfesseur>()->Champs.size(), 11u);
  EXPECT_EQ(TypeInfo<TypeAutorisationProfesseurAutre>()->Champs.size(), 25u);
  EXPECT_EQ(TypeInfo<TypeAutorisationProfesseurCours>()->Champs.size(), 24u);
  EXPECT_EQ(NombreValeurs<TypeModeNomEtPrenom>(), 28);
  EXPECT_EQ(NombreValeurs<TypeGenreRessourceImp>(), 27);
  EXPECT_EQ(String(ChercherInfoEnumeration(TypeInfo<TypeGenreActivation>())->Module), u"Type_ParametresSite");
}

}  // namespace test_EnumerationsCours

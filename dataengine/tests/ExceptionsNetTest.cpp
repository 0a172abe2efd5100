// Storage and service exceptions: their texts, how they cross the channel,
// the conversions of stored references with their error results, and the text
// of a result with its details.
#include <gtest/gtest.h>

#include "BaseEssai.h"
#include "dataengine/ExceptionsNet.h"
#include "foundation/base/Stream.h"

using namespace cy;

namespace test_ExceptionsNetTest {

// Written and read back through the channel's form.
std::unique_ptr<Exception> AllerRetourException(const std::exception& E) {
  auto* LFlux = new TBytesStream();
  IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
  EcrireException(F.get(), E);
  LFlux->Seek(0, soBeginning);
  return LireException(F.get());
}

CY_ENUM(TypeEnumEssaiExceptionsNet, eenA, eenB, eenC);

}  // namespace test_ExceptionsNetTest

using namespace test_ExceptionsNetTest;

TEST(ExceptionsNet, ConversionsDesReferencesStockees) {
  auto B = NouvelleBaseEssai();
  TypeMatiereEssaiCS M;
  M.Nom = u"Maths";
  const Cardinal N = B->Matieres->Creer(M);
  TNetXisEssai X(*B);
  IPtr<IResultat> R;
  // 0 allowed: 0, nothing recorded.
  EXPECT_EQ(ConvertirIdentEnNumero(B->Matieres, 0, false, X.Cours, R), 0u);
  EXPECT_EQ(ConvertirNumeroEnIdent(B->Matieres, 0, false, X.Cours, R), 0u);
  EXPECT_FALSE(R);
  EXPECT_EQ(ConvertirIdentEnNumero(B->Matieres, M.Ident, true, X.Cours, R), N);
  EXPECT_EQ(ConvertirNumeroEnIdent(B->Matieres, N, true, X.Cours, R), M.Ident);
  // With a default: no error.
  EXPECT_EQ(ConvertirIdentEnNumero(B->Matieres, 99, false, X.Cours, R, true, 5), 5u);
  EXPECT_FALSE(R);
  // Two dangling Idents: one parent, two children.
  EXPECT_EQ(ConvertirIdentEnNumero(B->Matieres, 99, false, X.Cours, R), 0u);
  EXPECT_EQ(ConvertirIdentEnNumero(nullptr, 7, false, X.Cours, R), 0u);
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), u"Erreur conversion désérialisation TNetXiEssai");
  ASSERT_EQ(R->GetNombreResultats(), 2);
  EXPECT_EQ(R->GetResultats()[0]->GetMessage(), u"Article inexistant TTableMatieresEssaiCS - IDENT = 99");
  EXPECT_EQ(R->GetResultats()[1]->GetMessage(), u"Table inexistante - IDENT = 7");
  // 0 forbidden, and the writing side; without netdonnee the table is obsolete.
  IPtr<IResultat> R2;
  EXPECT_EQ(ConvertirIdentEnNumero(B->Matieres, 0, true, nullptr, R2), 0u);
  EXPECT_EQ(R2->GetMessage(), u"Erreur conversion désérialisation Table obsolète et supprimée");
  IPtr<IResultat> R3;
  EXPECT_EQ(ConvertirNumeroEnIdent(B->Matieres, 42, false, X.Cours, R3), 0u);
  EXPECT_EQ(R3->GetMessage(), u"Erreur conversion sérialisation TNetXiEssai");
  EXPECT_EQ(R3->GetResultats()[0]->GetMessage(), u"Article inexistant TTableMatieresEssaiCS - Numero = 42");
}

TEST(ExceptionsNet, ValeursEnumerees) {
  IPtr<IResultat> R;
  VerifierValeurEnumeree(2, TypeInfo<TypeEnumEssaiExceptionsNet>(), R);
  EXPECT_FALSE(R);
  VerifierValeurEnumeree(3, TypeInfo<TypeEnumEssaiExceptionsNet>(), R);
  VerifierValeurEnumeree(1, TypeInfo<Integer>(), R);
  ASSERT_TRUE(R);
  ASSERT_EQ(R->GetNombreResultats(), 2);
  EXPECT_EQ(R->GetResultats()[0]->GetMessage(), u"Valeur hors limites");
  EXPECT_EQ(R->GetResultats()[1]->GetMessage(), u"AValeur doit être un énuméré ou un ensemble");
}

TEST(ExceptionsNet, AbandonsDeLecture) {
  EExceptionAbandonLecture E(ErreurInconnue, nullptr);
  E.DeterminerMessageEtTitreSelonCause();
  EXPECT_EQ(E.Message(), u"Lecture de ce fichier de données impossible !");
  EXPECT_EQ(E.GetTitre(), u"Lecture de la base impossible");
  // A cause given with its message keeps it; a silent one changes nothing.
  EExceptionAbandonLecture P(CausePreRenseignee, CreerErreur(u"Fichier verrouillé").get());
  P.DeterminerMessageEtTitreSelonCause();
  EXPECT_EQ(P.Message(), u"Fichier verrouillé");
  EXPECT_TRUE(P.GetTitre().empty());
  EExceptionAbandonLecture S(ResterSilencieux, nullptr);
  S.DeterminerMessageEtTitreSelonCause();
  EXPECT_TRUE(S.Message().empty());

  EExceptionAbandonLectureVersionUlterieure V(u"Calyra", u"2026", u"https://exemple.invalid/maj", false, true, nullptr);
  V.DeterminerMessageEtTitreSelonCause();
  EXPECT_EQ(V.GetTitre(), u"Mettez à jour Calyra !");
  EXPECT_EQ(V.Message(),
            u"Pour pouvoir ouvrir cette base, vous devez installer la dernière version de 2026 (Assistance > Mise à jour...)");
  EExceptionAbandonLectureVersionUlterieure W(u"Calyra", u"2026", u"https://exemple.invalid/maj", true, false, nullptr);
  W.DeterminerMessageEtTitreSelonCause();
  EXPECT_EQ(W.GetTitre(), u"Mettez à jour votre version de consultation de Calyra !");
  EXPECT_EQ(W.Message(), u"Pour pouvoir ouvrir cette base, vous devez installer la dernière version de 2026 "
                         u"(<a href=\"https://exemple.invalid/maj\">https://exemple.invalid/maj</a>)");

  // Across the channel, as themselves with their fields.
  auto L = AllerRetourException(V);
  auto* LV = dynamic_cast<EExceptionAbandonLectureVersionUlterieure*>(L.get());
  ASSERT_TRUE(LV);
  EXPECT_EQ(LV->GetCause(), VersionUlterieure);
  EXPECT_EQ(LV->GetTitre(), V.GetTitre());
  EXPECT_EQ(LV->Message(), V.Message());
}

TEST(ExceptionsNet, ExceptionsDesServicesEtArrets) {
  EReferenceInvalide E(u"Référence invalide", &TTableSallesEssaiCS::ClassInfo(), 12);
  auto L = AllerRetourException(E);
  auto* LE = dynamic_cast<EReferenceInvalide*>(L.get());
  ASSERT_TRUE(LE);
  EXPECT_EQ(LE->ClasseXi, &TTableSallesEssaiCS::ClassInfo());
  EXPECT_EQ(LE->Numero, 12u);
  EXPECT_EQ(LE->Message(), u"Référence invalide");
  auto L2 = AllerRetourException(EEtapeRefusee(String(u"Étape refusée")));
  EXPECT_TRUE(dynamic_cast<EEtapeRefusee*>(L2.get()));
  EXPECT_TRUE(dynamic_cast<EOperationNonApplicable*>(L2.get()));
  // The conflicting weeks travel with the arrangement refusal, the first and last week included.
  const TypeNumerosCycles LSemaines = TypeNumerosCycles{}.Include(1).Include(40).Include(62);
  auto L4 = AllerRetourException(EAmenagementDomaineFerie(u"Aménagement en conflit avec les jours fériés", LSemaines));
  auto* LA = dynamic_cast<EAmenagementDomaineFerie*>(L4.get());
  ASSERT_TRUE(LA);
  EXPECT_TRUE(dynamic_cast<EOperationNonApplicable*>(L4.get()));
  EXPECT_EQ(LA->FCyclesConflit, LSemaines);
  EXPECT_EQ(LA->Message(), u"Aménagement en conflit avec les jours fériés");
  // The stops the link recognises.
  EExceptionArretServeurNecessaire A(CreerErreur(u"Écriture impossible").get());
  EXPECT_TRUE(Supports<IArretCommunicationNecessaire>(static_cast<IInterface*>(static_cast<IFSTout*>(&A))));
  EExceptionArretClientNecessaire C(CreerErreur(u"Arrêt").get());
  EXPECT_TRUE(Supports<IArretCommunicationNecessaire>(static_cast<IInterface*>(static_cast<IFSTout*>(&C))));
  EExceptionLectureFichier F(CreerErreur(u"Lecture").get());
  EXPECT_FALSE(Supports<IArretCommunicationNecessaire>(static_cast<IInterface*>(static_cast<IFSTout*>(&F))));
  auto L3 = AllerRetourException(EExceptionVerrouillageFichier(CreerErreur(u"Fichier en lecture seule").get()));
  ASSERT_TRUE(dynamic_cast<EExceptionVerrouillageFichier*>(L3.get()));
  EXPECT_EQ(L3->Message(), u"Fichier en lecture seule");
}

TEST(ExceptionsNet, TexteAvecDetails) {
  IPtr<IResultat> R = CreerErreur(u"Échec");
  EXPECT_EQ(TexteResultatAvecDetails(R.get(), 1), u"Échec");
  R->AjouterResultat(CreerErreur(u"a").get());
  R->AjouterResultat(CreerErreur(u"b").get());
  EXPECT_EQ(TexteResultatAvecDetails(R.get(), 1), u"Échec (Détail : a - b)");
  EXPECT_EQ(TexteResultatAvecDetails(R.get(), 0), u"Échec\r\n\r\nDétail :\r\n\r\na\r\nb");
}

#include <gtest/gtest.h>

#include <functional>

#include "domain/vocabulaire/EnumerationsDocuments.h"
#include "foundation/base/Encodage.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Stream.h"
#include "foundation/base/UtilitairesBase.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FormateurTexte.h"
#include "foundation/serialisation/InfoServiceInvocable.h"
#include "foundation/serialisation/InfoServiceInvocableAuto.h"

using namespace cy;

namespace test_EnumerationsDocuments {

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

// ---- The eight-byte set of 40 import and export filters -----------------------------------

TEST(EnumerationsDocuments, FiltresImportExportSurHuitOctets) {
  static_assert(NombreValeurs<TypeFiltreImportExport>() == 40);
  static_assert(sizeof(TypeFiltresImportExport) == 8);
  EXPECT_EQ(tfie_Optionnel_3, 39);
  EXPECT_EQ(ExpStd_MotifsAbsences, 36);
  PTypeInfo T = TypeInfo<TypeFiltresImportExport>();
  EXPECT_EQ(T->Kind, tkSet);
  EXPECT_EQ(T->Taille, 8u);
  // Bit n of the bytes for ordinal n; the last three bytes are padding.
  const TypeFiltresImportExport S{Modif_Zir, Imp_SansCreationEleve, ExpStd_Salles, tfie_Optionnel_3};
  const Byte cAttendu[8] = {0x21, 0, 0, 0, 0x88 /* 35 and 39 */, 0, 0, 0};
  EXPECT_EQ(std::memcmp(S.Octets, cAttendu, 8), 0);
  // In a stored record the set takes its eight bytes.
  const TChampInfo* C = TypeInfo<TypeNetConfigurationEDICP>()->ChercherChamp(u"GenreFiltres");
  ASSERT_NE(C, nullptr);
  EXPECT_EQ(C->Type, T);
  EXPECT_EQ(C->Offset + 8, offsetof(TypeNetConfigurationEDICP, FiltreSurDateModif));
  // A call parameter of this type moves its eight bytes.
  IPtr<ISerialisateurParametre> P = CreerSerialisateurParametre(T);
  ASSERT_TRUE(P);
  EXPECT_EQ(P->GetTailleValeur(), 8);
  // The text form lists the members.
  EXPECT_EQ(TexteValeurOrdinale(&S, T), u"[Modif_Zir, Imp_SansCreationEleve, ExpStd_Salles, tfie_Optionnel_3]");
}

TEST(EnumerationsDocuments, FiltresImportExportEnBinaire) {
  // The binary form writes the bytes that hold ordinals 0 to 39.
  TBytesStream LFlux;
  TBinaryFormatter* F = Construire<TBinaryFormatter>(nullptr, &LFlux, false);
  EcrireValeur(F, TypeFiltresImportExport{Modif_Abs, ExpStd_Eleves, tfie_Optionnel_1});
  // A padding bit set in memory is no value of the set: refused.
  TypeFiltresImportExport LAbime{Modif_Abs};
  LAbime.Octets[6] = 0x01;
  EXPECT_EQ(Message([&] { EcrireValeur(F, LAbime); }), u"Erreur d'écriture dans le flux");
  F->Free();
  EXPECT_EQ(OctetsDe(LFlux), (TBytes{0x02, 0x00, 0x00, 0x40 /* 30 */, 0x20 /* 37 */}));

  TBytesStream LLu(TBytes{0x02, 0x00, 0x00, 0x40, 0x20});
  TBinaryFormatter* G = Construire<TBinaryFormatter>(nullptr, &LLu, false);
  TypeFiltresImportExport R;
  std::memset(R.Octets, 0xFF, sizeof R.Octets);
  LireValeur(G, R);
  G->Free();
  EXPECT_TRUE(R == (TypeFiltresImportExport{Modif_Abs, ExpStd_Eleves, tfie_Optionnel_1}));
  EXPECT_EQ(R.Octets[5] | R.Octets[6] | R.Octets[7], 0);  // padding cleared

  // The text form carries the names.
  TBytesStream LTexte;
  TFormateurTexte* X = Construire<TFormateurTexte>(TEncoding::UTF8(), &LTexte, false, String(), u"  ");
  EcrireValeur(X, TypeFiltresImportExport{tfie_Optionnel_2});
  EXPECT_EQ(Message([&] { EcrireValeur(X, LAbime); }), u"Erreur d'écriture dans le flux");
  X->Free();
  const String T = UTF8ToString(LTexte.Memory(), static_cast<std::size_t>(LTexte.GetSize()));
  EXPECT_NE(T.find(u"tfie_Optionnel_2"), String::npos);
}

// ---- SMS, imports --------------------------------------------------------------------

TEST(EnumerationsDocuments, EtatsSMSDesCodesDuService) {
  const struct {
    Integer Code;
    TypeEtatSMS Etat;
  } cCas[] = {{-3, ES_Inconnu},
              {0, ES_NonEnvoye},
              {1, ES_SMSEnAttente},
              {2, ES_SMSEnvoye},
              {3, ES_SMSRecu},
              {4, ES_SMSInconnu},
              {5, ES_SMSRejeteAvantEnvoi},
              {6, ES_SMSAbandonne},
              {7, ES_DestinataireInjoignable},
              {8, ES_EnErreur},
              {100, ES_SMSServeurProduit},
              {101, ES_SMSServeurRetente},
              {102, ES_SMSFinPersistance},
              {103, ES_SMSServeurEchec},
              {9, ES_ErreurInconnue},
              {99, ES_ErreurInconnue},
              {-1, ES_ErreurInconnue},
              {104, ES_ErreurInconnue},
              {-2147483647 - 1, ES_ErreurInconnue}};
  for (const auto& C : cCas) EXPECT_EQ(EtatSMSDeCodeService(C.Code), C.Etat) << C.Code;
}

TEST(EnumerationsDocuments, RapportsImportConservesParSource) {
  const struct {
    TypeSourceImport Source;
    Integer Nombre;
  } cCas[] = {{tsiTexteAvecSeparateur, 1}, {tsiClipboard, 1}, {tsiLDAP, 1},       {tsiSQL, 1},
              {tsiBaseBrenva, 1},          {tsiStandard, 20}, {tsiLettreType, 20}, {tsiAPIRest, 20}};
  static_assert(std::size(cCas) == static_cast<std::size_t>(NombreValeurs<TypeSourceImport>()));
  for (const auto& C : cCas) EXPECT_EQ(NombreRapportsImportConserves(C.Source), C.Nombre) << int(C.Source);
}

// ---- Texts and codes --------------------------------------------------------------------

TEST(EnumerationsDocuments, TextesDesModelesDeMail) {
  const char16_t* const cAttendus[] = {u"Utilisateur",
                                       u"Cours déplacé",
                                       u"Salle modifiée",
                                       u"Enseignant modifié",
                                       u"Salle et enseignant modifiés",
                                       u"Horaires modifiés",
                                       u"Notification de sondage",
                                       u"Cours déplacé",
                                       u"Salle modifiée",
                                       u"Enseignant modifié",
                                       u"Salle et enseignant modifiés",
                                       u"Horaires modifiés",
                                       u"Séance de rattrapage d'un cours sur une semaine",
                                       u"Séance de rattrapage d'un cours sur une semaine",
                                       u"Cours annulé",
                                       u"Cours annulé",
                                       u"Dossier d'alternance saissable",
                                       u"Dossier de stage saissable",
                                       u"Annulation d'un cours sur une semaine",
                                       u"Annulation d'un cours sur une semaine",
                                       u"Séances de rattrapage d'un cours sur plusieurs semaines",
                                       u"Séances de rattrapage d'un cours sur plusieurs semaines",
                                       u"Annulation d'un cours sur plusieurs semaines",
                                       u"Annulation d'un cours sur plusieurs semaines",
                                       u"Nouveau document disponible",
                                       u"Programmation d'un devoir",
                                       u"Demande de saisie des notes d'un devoir",
                                       u"Demande de document à fournir",
                                       u"Demande de document à fournir",
                                       u"Notification de sondage",
                                       u"Ouverture de l'émargement par la Vie Scolaire",
                                       u"Prolongation du délai de l'émargement",
                                       u"Invalidation de la signature"};
  static_assert(std::size(cAttendus) == static_cast<std::size_t>(NombreValeurs<TypeOrigineCreationMailType>()));
  for (int I = 0; I < NombreValeurs<TypeOrigineCreationMailType>(); ++I)
    EXPECT_EQ(TexteOrigineCreationMailType(static_cast<TypeOrigineCreationMailType>(I)), cAttendus[I]) << I;
  EXPECT_EQ(TexteOrigineCreationMailType(OCMT_Notif_EvaluationObligatoire),
            TexteOrigineCreationMailType(OCMT_Notification_ServiceSondage));
  EXPECT_EQ(TexteOrigineCreationMailType(static_cast<TypeOrigineCreationMailType>(33)), u"");
}

TEST(EnumerationsDocuments, ModelesDeBanniere) {
  const struct {
    TypeOrigineCreationModeleBanniere Origine;
    const char16_t* Texte;
    const char16_t* Fichier;
  } cCas[] = {{OCMB_Utilisateur, u"", u""},
              {OCMB_Entete, u"En-tête bulletin", u"ENTETEIMP.BAN"},
              {OCMB_PiedDePage, u"Bannière horizontale", u"PIEDDEPAGE.BAN"},
              {OCMB_EnteteVerticale, u"Bannière verticale", u"ENTETEVERT.BAN"},
              {static_cast<TypeOrigineCreationModeleBanniere>(4), u"", u""}};
  for (const auto& C : cCas) {
    EXPECT_EQ(TexteOrigineCreationModeleBanniere(C.Origine), C.Texte) << int(C.Origine);
    EXPECT_EQ(NomFichierModeleBanniere(C.Origine), C.Fichier) << int(C.Origine);
  }
}

TEST(EnumerationsDocuments, TextesConstMessages) {
  const struct {
    const TResourceString& R;
    const char16_t* Texte;
  } cCas[] = {
      {SCorpsMailPartageDocument,
       u"Bonjour,<br />Veuillez trouver ci-joint votre document \"%s\"<br />Cordialement,<br />L'équipe de direction"},
      {SSujetMailPartageDocument, u"Partage du document \"%s\""},
      {SSujetMailNouveauDocument, u"Vous avez un nouveau document à télécharger"},
      {SCorpsMailNouveauDocument, u"Le document \"%s\" est disponible en téléchargement."},
      {SExpediteurSessionApplicative, u"Conversion depuis ancienne base"},
      {SRefuseSMS, u"N'accepte pas de recevoir des SMS"},
      {SRefuseEMails, u"N'accepte pas de recevoir des e-mails"},
      {SRefuseLettres, u"N'accepte pas de recevoir des lettres"},
      {SRefuseEMailsEtLettres, u"N'accepte ni de recevoir des e-mails ni les lettres"},
      {SRefuseEMailsEtLettresEMailInvalide,
       u"N'accepte ni de recevoir des e-mails ni les lettres et son e-mail est invalide"},
      {SEMailInvalide, u"L'e-mail est invalide"}};
  for (const auto& C : cCas) EXPECT_EQ(LoadResString(C.R), C.Texte) << UTF8Encode(C.R.Cle);
  const TypeAssocSousMenuLibellePrecision A = TypeAssocSousMenuLibellePrecision::Create(SRefuseSMS, SEMailInvalide);
  EXPECT_EQ(A.RS, &SRefuseSMS);
  EXPECT_EQ(A.LibellePrecision, &SEMailInvalide);
}

TEST(EnumerationsDocuments, CodesEtPetitesOperations) {
  EXPECT_EQ(CodeMailAUtiliser(mau_Aucun), u"Aucun");
  EXPECT_EQ(CodeMailAUtiliser(mau_Mail1), u"EMail1");
  EXPECT_EQ(CodeMailAUtiliser(mau_Mail2), u"EMail2");
  EXPECT_EQ(CodeMailAUtiliser(static_cast<TypeMailAUtiliser>(3)), u"");
  EXPECT_EQ(AffranchissementMailevaParDefaut(), AMBV_LETTRE_GRAND_COMPTE);
  EXPECT_FALSE(EstCategorieDocumentPredefinie(OCCD_Utilisateur));
  EXPECT_TRUE(EstCategorieDocumentPredefinie(OCCD_Administration));
  EXPECT_TRUE(EstCategorieDocumentPredefinie(OCCD_Pedagogie));
  EXPECT_FALSE(EstCategorieDocumentPredefinie(static_cast<TypeOrigineCreationCategorieDocument>(3)));
  const TypeOptionsVisibiliteMessage V = TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(511);
  EXPECT_EQ(TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(V), 255u);
  EXPECT_EQ(TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(TypeOptionsVisibiliteMessage{OVM_Client}), 2u);
  const TypeContextePublipostage C = TypeContextePublipostage::Create(12, CtxPbPst_Stage);
  EXPECT_EQ(C.Numero, 12u);
  EXPECT_EQ(C.Genre, CtxPbPst_Stage);
  const TypeRessourceInformationsExpediteur E = TypeRessourceInformationsExpediteur::Create(GRIE_Utilisateur, 7);
  EXPECT_EQ(E.Genre, GRIE_Utilisateur);
  EXPECT_EQ(E.Numero, 7u);
}

// Mail-template categories, banner models and the like are stored as plain integers.
TEST(EnumerationsDocuments, CategoriesStockeesEnEntier) {
  const TypeEnumereEntier E = TypeEnumereEntier::Creer(CMM_NotifEmargement);
  EXPECT_EQ(E.Valeur(), 24);
  EXPECT_EQ(ValeurDEnumereEntier<TypeCategorieModeleMail>(E), CMM_NotifEmargement);
  TypeEnumereEntier LHors;
  LHors.FValeur = 25;
  EXPECT_EQ(Message([&] { ValeurDEnumereEntier<TypeCategorieModeleMail>(LHors); }), u"Valeur hors limites");
  LHors.FValeur = -1;
  EXPECT_EQ(Message([&] { ValeurDEnumereEntier<TypeCategorieModeleMail>(LHors); }), u"Valeur hors limites");
  EXPECT_EQ(ValeurDEnumereEntier<TypeOrigineCreationModeleBanniere>(TypeEnumereEntier::Creer(OCMB_PiedDePage)),
            OCMB_PiedDePage);
}

// Names shared with other lists keep their exchanged form.
TEST(EnumerationsDocuments, NomsEchangesDesValeursHomonymes) {
  EXPECT_EQ(TypeInfo<TypeExportTache>()->NomValeur(ETA_Aucune), u"Aucune");
  EXPECT_EQ(TypeInfo<TypeExportTache>()->NomValeur(ETA_Automatique), u"Automatique");
  EXPECT_EQ(TypeInfo<TypeExportGenre>()->NomValeur(EGE_Aucune), u"Aucune");
  EXPECT_EQ(TypeInfo<TypeExportGenre>()->NomValeur(ImportSSO), u"ImportSSO");
  EXPECT_EQ(NombreValeurs<TypeExportGenre>(), 16);
  EXPECT_EQ(NombreValeurs<TypeEmailDestinataire>(), 33);
  EXPECT_EQ(NombreValeurs<TypeEtatSMS>(), 15);
  EXPECT_EQ(TypeInfo<TypeConditionImportanceRoleSignataire>()->NomValeur(2), u"TCRIS_NExistePas");
  const TInfoEnumeration* I = ChercherInfoEnumeration(TypeInfo<TypeFiltreImportExport>());
  ASSERT_NE(I, nullptr);
  EXPECT_EQ(String(I->Module), u"Type_ConfigurationEDI");
  static_assert(sizeof(TypeEmailDestinataire) == 1);
  static_assert(sizeof(TypeGenresRessourcesSourceIdentifiant) == 4);
  static_assert(TypeAffectationsIdParGenre::Nombre == 24);
  EXPECT_EQ(TypeInfo<TypeAffectationsIdParGenre>()->TypeElement->Kind, tkDynArray);
}

}  // namespace test_EnumerationsDocuments

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "domain/vocabulaire/EnumerationsApplication.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/Encodage.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FormateurTexte.h"
#include "foundation/serialisation/FormateurXml.h"
#include "foundation/security/ChaineChiffree.h"
#include "foundation/security/FluxSecurise.h"

using namespace cy;

namespace test_EnumerationsApplication {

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

// ---- Formatters --------------------------------------------------------------------

TEST(EnumerationsApplication, BinaireEcritLOrdinalSurQuatreOctets) {
  TBytesStream LFlux;
  TBinaryFormatter* F = Construire<TBinaryFormatter>(nullptr, &LFlux, false);
  TypeResultatReponseLogin V = RRL_UtilisateurDesactive;
  EcrireValeur(F, V);
  EXPECT_EQ(OctetsDe(LFlux), (TBytes{18, 0, 0, 0}));
  // Out of range: nothing is written, the formatter refuses.
  const TypeResultatReponseLogin LHors = static_cast<TypeResultatReponseLogin>(19);
  EXPECT_EQ(Message([&] { EcrireValeur(F, LHors); }),
            u"Erreur d'écriture dans le flux");
  F->Free();

  // Read back, and an ordinal the enumeration does not have.
  TBytesStream LLu(TBytes{10, 0, 0, 0, 19, 0, 0, 0, 19, 0, 0, 0});
  TBinaryFormatter* G = Construire<TBinaryFormatter>(nullptr, &LLu, false);
  TypeResultatReponseLogin R = RRL_LoginInconnu;
  LireValeur(G, R);
  EXPECT_EQ(R, RRL_ConnexionRefusee);
  EXPECT_EQ(Message([&] { LireValeur(G, R); }), u"Erreur de lecture du flux");
  LireValeur(G, R, CY_OPTION_TOLERANT);
  EXPECT_EQ(R, RRL_LoginOk);
  G->Free();
}

TEST(EnumerationsApplication, TexteEcritLeNom) {
  TBytesStream LFlux;
  TFormateurTexte* F = Construire<TFormateurTexte>(TEncoding::UTF8(), &LFlux, false, String(), u"  ");
  TypeModeDeconnexionApplicatif V = MDA_ServeurNonConnecteAuControleur;
  EcrireValeur(F, V);
  const TypeModeDeconnexionApplicatif LHors = static_cast<TypeModeDeconnexionApplicatif>(11);
  EXPECT_EQ(Message([&] { EcrireValeur(F, LHors); }),
            u"Erreur d'écriture dans le flux");
  F->Free();
  const String LTexte = UTF8ToString(LFlux.Memory(), static_cast<std::size_t>(LFlux.GetSize()));
  EXPECT_NE(LTexte.find(u"MDA_ServeurNonConnecteAuControleur"), String::npos) << UTF8Encode(LTexte);
}

std::string EcrireXml(const std::function<void(TFormateurXml&)>& AEcriture) {
  TBytesStream LFlux;
  TFormateurXml* F = Construire<TFormateurXml>(&LFlux, false);
  try {
    AEcriture(*F);
  } catch (...) {
    F->Free();
    throw;
  }
  F->Free();
  return std::string(reinterpret_cast<const char*>(LFlux.Memory()), static_cast<std::size_t>(LFlux.GetSize()));
}

void LireXml(const std::string& AOctets, const std::function<void(TFormateurXml&)>& ALecture) {
  TBytesStream LFlux(TBytes(AOctets.begin(), AOctets.end()));
  TFormateurXml* F = Construire<TFormateurXml>(&LFlux, false);
  try {
    ALecture(*F);
  } catch (...) {
    F->Free();
    throw;
  }
  F->Free();
}

TEST(EnumerationsApplication, XmlEcritEtLitLeNom) {
  const std::string X = EcrireXml([](TFormateurXml& F) {
    F.BeginWriteField(u"Symptome");
    EcrireValeur(&F, SYM_DHorsGrille);
    F.EndWriteField();
  });
  EXPECT_NE(X.find("<Symptome>_DHorsGrille</Symptome>"), std::string::npos) << X;
  LireXml(X, [](TFormateurXml& F) {
    TypeSymptome V = SYM_DAucune;
    F.BeginReadField(u"Symptome");
    LireValeur(&F, V);
    EXPECT_EQ(V, SYM_DHorsGrille);
  });
  // A name the enumeration does not have: refused, or the lowest value when lenient.
  std::string Inconnu = X;
  Inconnu.replace(Inconnu.find("_DHorsGrille"), 12, "_DInconnu");
  LireXml(Inconnu, [](TFormateurXml& F) {
    TypeSymptome V = SYM_DPauses;
    F.BeginReadField(u"Symptome");
    EXPECT_EQ(Message([&] { LireValeur(&F, V); }), u"Erreur de lecture du flux");
  });
  LireXml(Inconnu, [](TFormateurXml& F) {
    TypeSymptome V = SYM_DPauses;
    F.BeginReadField(u"Symptome");
    LireValeur(&F, V, CY_OPTION_TOLERANT);
    EXPECT_EQ(V, SYM_DAucune);
  });
  const TypeSymptome LHors = static_cast<TypeSymptome>(28);
  EXPECT_EQ(Message([&] {
              EcrireXml([&](TFormateurXml& F) {
                F.BeginWriteField(u"Symptome");
                EcrireValeur(&F, LHors);
              });
            }),
            u"Erreur d'écriture dans le flux");
}

// A set goes through the binary form as its bytes, in the declared width.
TEST(EnumerationsApplication, EnsembleBinaireSurSaLargeur) {
  TBytesStream LFlux;
  TBinaryFormatter* F = Construire<TBinaryFormatter>(nullptr, &LFlux, false);
  const TypePaysDistributions S{FRANCE, USA};
  EcrireValeur(F, S);
  F->Free();
  EXPECT_EQ(OctetsDe(LFlux), (TBytes{0x01, 0x02}));
  // Bits beyond the last country are refused on reading.
  TBytesStream LLu(TBytes{0x01, 0x02, 0x01, 0x04});
  TBinaryFormatter* G = Construire<TBinaryFormatter>(nullptr, &LLu, false);
  TypePaysDistributions R;
  LireValeur(G, R);
  EXPECT_TRUE(R == S);
  EXPECT_EQ(Message([&] { LireValeur(G, R); }), u"Erreur de lecture du flux");
  G->Free();
}

// ---- Declarations ------------------------------------------------------------------

TEST(EnumerationsApplication, PositionsReserveesGardentLeurOrdinal) {
  EXPECT_EQ(RRL_ConnexionRefusee, 10);
  EXPECT_EQ(RRL_UtilisateurDesactive, 18);
  EXPECT_EQ(MDA_ServeurNonConnecteAuControleur, 9);
  PTypeInfo T = TypeInfo<TypeResultatReponseLogin>();
  EXPECT_EQ(T->MaxValue, 18);
  EXPECT_EQ(T->NomValeur(10), u"RRL_ConnexionRefusee");
  EXPECT_EQ(TypeInfo<TypeModeDeconnexionApplicatif>()->MaxValue, 10);
  EXPECT_EQ(TypeInfo<TypeModeDeconnexionApplicatif>()->NomValeur(9), u"MDA_ServeurNonConnecteAuControleur");
}

TEST(EnumerationsApplication, DescriptionDesDeclarations) {
  struct {
    PTypeInfo Type;
    const char16_t* Nom;
    const char16_t* Module;
    Int64 Max;
    const char16_t* Dernier;
  } const cCas[] = {
      {TypeInfo<TypeProduitBrenva>(), u"TypeProduitBrenva", u"Type_ProduitBrenva", 17, u"PBV_CONSOLEHEBTO"},
      {TypeInfo<TypePaysDistribution>(), u"TypePaysDistribution", u"Type_PaysDistribution", 9, u"USA"},
      {TypeInfo<TypeSensibiliteDonnees>(), u"TypeSensibiliteDonnees", u"Type_SensibiliteDonnees", 1, u"SD_Sensible"},
      {TypeInfo<TypeStrategieCertificatChiffrement>(), u"TypeStrategieCertificatChiffrement",
       u"Type_StrategieCertificatChiffrement", 2, u"SCC_CertificatActuel"},
      {TypeInfo<TypeGenreTokenAuth>(), u"TypeGenreTokenAuth", u"Types_TokenAuthentification", 4, u"GTA_TokenRelogin"},
      {TypeInfo<TypeSymptome>(), u"TypeSymptome", u"_Symptome", 27, u"_DBloqueParCoursApres"},
      {TypeInfo<TypeErreurAuthentification>(), u"TypeErreurAuthentification", u"Type_ErreurAuthentification", 37,
       u"eCAS_ErreurFormatDateNaissance"},
      {TypeInfo<TypeGenreTableHistorique>(), u"TypeGenreTableHistorique", u"Type_GenreTableHistorique", 3,
       u"TH_PromoHistorique"},
      {TypeInfo<TypeEnumFlagCouleurs>(), u"TypeEnumFlagCouleurs", u"TypeJeuCouleur", 2, u"fcFoncee"},
  };
  for (const auto& C : cCas) {
    SCOPED_TRACE(UTF8Encode(C.Nom));
    EXPECT_EQ(C.Type->Kind, tkEnumeration);
    EXPECT_EQ(C.Type->Nom, C.Nom);
    EXPECT_EQ(C.Type->Taille, 1u);
    EXPECT_EQ(C.Type->MinValue, 0);
    EXPECT_EQ(C.Type->MaxValue, C.Max);
    EXPECT_EQ(C.Type->NomValeur(C.Max), C.Dernier);
    const TInfoEnumeration* I = ChercherInfoEnumeration(C.Type);
    ASSERT_NE(I, nullptr);
    EXPECT_EQ(String(I->Module), C.Module);
  }
  EXPECT_EQ(ChercherInfoEnumeration(TypeInfo<Integer>()), nullptr);
}

TEST(EnumerationsApplication, LargeursDesEnsembles) {
  EXPECT_EQ(LargeurEnsembleEnumeration(1), 1u);
  EXPECT_EQ(LargeurEnsembleEnumeration(8), 1u);
  EXPECT_EQ(LargeurEnsembleEnumeration(9), 2u);
  EXPECT_EQ(LargeurEnsembleEnumeration(16), 2u);
  EXPECT_EQ(LargeurEnsembleEnumeration(17), 4u);
  EXPECT_EQ(LargeurEnsembleEnumeration(32), 4u);
  EXPECT_EQ(LargeurEnsembleEnumeration(33), 8u);
  EXPECT_EQ(LargeurEnsembleEnumeration(40), 8u);
  EXPECT_EQ(sizeof(TypeOptionsArchivage), 1u);       // 3 values
  EXPECT_EQ(sizeof(TypePaysDistributions), 2u);      // 10 values
  EXPECT_EQ(sizeof(TypeProduitsBrenva), 4u);         // 18 values
  EXPECT_EQ(sizeof(TypeSymptomes), 4u);              // 28 values
  EXPECT_EQ(sizeof(TypeFonctionsUtilisateur), 1u);   // 8 values

  // 511 as a one-byte set: the low byte, all eight bits; back, 255.
  const TypeOptionsArchivage S = TMethodesOptionsArchivage::CardinalEnEnsemble(511);
  EXPECT_EQ(S.Octets[0], 0xFF);
  for (int I = 0; I < 3; ++I) EXPECT_TRUE(S.Contains(static_cast<TypeOptionArchivage>(I)));
  EXPECT_EQ(TMethodesOptionsArchivage::EnsembleEnCardinal(S), 255u);
  EXPECT_EQ(TMethodesOptionsArchivage::EnsembleEnCardinal(TypeOptionsArchivage{oaQuotidien}), 2u);
}

// ---- Conversions -------------------------------------------------------------------

TEST(EnumerationsApplication, CodesEtNomsDesProduits) {
  struct {
    TypeProduitBrenva Produit;
    const char16_t* Code;
    const char16_t* Affichage;
    const char16_t* Prefixe;
  } const cCas[] = {
      {PBV_NONASSIGNE, u"", u"", u""},
      {PBV_MERIDA, u"MERIDA", u"MERIDA", u"MER_"},
      {PBV_HORALIS, u"HORALIS", u"HORALIS", u"HOR_"},
      {PBV_TABULA, u"TABULA", u"TABULA", u"TABU_"},
      {PBV_CY, u"CALYRA", u"Tabula Ostrel", u"CY_"},
      {PBV_BASECOMPTES, u"BASECOMPTES", u"BASECOMPTES", u""},
      {PBV_SRVESSAI, u"SRVESSAI", u"SRVESSAI", u""},
      {PBV_TABULAPRIM, u"TABPRIM", u"Tabula Primaire", u"TABPRIM_"},
      {PBV_CONSOLEHEBTO, u"CONSOLEHEBTO", u"CONSOLEHEBTO", u""},
  };
  for (const auto& C : cCas) {
    SCOPED_TRACE(UTF8Encode(C.Code));
    EXPECT_EQ(CodeProduitBrenva(C.Produit), C.Code);
    EXPECT_EQ(NomAffichageProduitBrenva(C.Produit), C.Affichage);
    EXPECT_EQ(PrefixeFichierProduitBrenva(C.Produit), C.Prefixe);
    EXPECT_EQ(ProduitBrenvaDeCode(C.Code), C.Produit);
  }
  // The scan is exact and unknown codes give no product.
  EXPECT_EQ(ProduitBrenvaDeCode(u"CY"), PBV_NONASSIGNE);
  EXPECT_EQ(ProduitBrenvaDeCode(u"calyra"), PBV_NONASSIGNE);
  EXPECT_EQ(ProduitBrenvaDeCode(u"Tabula Ostrel"), PBV_NONASSIGNE);
  EXPECT_EQ(ProduitBrenvaDeCode(u"INCONNU"), PBV_NONASSIGNE);
}

TEST(EnumerationsApplication, FormeAncienneDesProduits) {
  EXPECT_EQ(ConvertirProduitBrenvaAvantMer2021(PBV_AvantMer2021_CY), PBV_CY);
  EXPECT_EQ(ConvertirProduitBrenvaAvantMer2021(PBV_AvantMer2021_INSTALLATEURBV), PBV_INSTALLATEURBV);
  EXPECT_EQ(sizeof(TypeProduitsBrenvaAvantMer2021), 2u);  // 16 values
  const TypeProduitsBrenva N = ConvertirProduitsBrenvaAvantMer2021(
      TypeProduitsBrenvaAvantMer2021{PBV_AvantMer2021_NONASSIGNE, PBV_AvantMer2021_TABULAPRIM,
                                     PBV_AvantMer2021_INSTALLATEURBV});
  EXPECT_TRUE(N == (TypeProduitsBrenva{PBV_NONASSIGNE, PBV_TABULAPRIM, PBV_INSTALLATEURBV}));
  EXPECT_TRUE(ConvertirProduitsBrenvaAvantMer2021({}).Vide());
}

TEST(EnumerationsApplication, GenresDeConnexionEnGenresAuthentifiables) {
  const std::pair<Byte, TypeGenreIndividuAuthentifiable> cCas[] = {
      {GConnex_Eleve, GIAU_Eleve},         {GConnex_Appariteur, GIAU_Appariteur},
      {GConnex_Professeur, GIAU_Professeur}, {GConnex_PanneauLumineux, GIAU_Administratif},
      {GConnex_Responsable, GIAU_Responsable}, {GConnex_Contact, GIAU_Contact},
      {6, GIAU_Administratif},              {200, GIAU_Administratif}};
  for (const auto& [LGenre, LAttendu] : cCas) {
    const auto G = static_cast<TypeGenreConnexion>(LGenre);  // values outside the list arrive from stored bytes
    EXPECT_EQ(GenreConnexionEnGenreIndividuAuthentifiable(G), LAttendu) << int(LGenre);
  }
  EXPECT_TRUE(EspacePointNetEnBooleen(AccesEspaceNet));
  EXPECT_FALSE(EspacePointNetEnBooleen(PasAccesEspaceNet));
  EXPECT_EQ(BooleenEnEspacePointNet(true), AccesEspaceNet);
  EXPECT_EQ(BooleenEnEspacePointNet(false), PasAccesEspaceNet);
}

TEST(EnumerationsApplication, ParametresDiagnostic) {
  TypeParametresDiagnostic P;
  P.TotalementLibres = true;
  P.Clear();
  EXPECT_FALSE(P.TotalementLibres);
  for (TypeSymptome S : {SYM_DAucune, SYM_DOccupe, SYM_DOccupeVerrouille, SYM_DOccupeVerrouilleSouple,
                         SYM_DOccupeProtege, SYM_DGroupeSature, SYM_DIndispoRessource, SYM_DVoeuCours,
                         SYM_DVoeuRessource, SYM_DHorsGrille})
    EXPECT_FALSE(P.FSymptomesAcceptes.Contains(S)) << int(S);
  for (TypeSymptome S : {SYM_DEspacementCours, SYM_DIndispoCours, SYM_DJourFerie, SYM_DPauses,
                         SYM_DBloqueParCoursApres})
    EXPECT_TRUE(P.FSymptomesAcceptes.Contains(S)) << int(S);
  int N = 0;
  for (int I = 0; I < NombreValeurs<TypeSymptome>(); ++I) N += P.FSymptomesAcceptes.Contains(static_cast<TypeSymptome>(I));
  EXPECT_EQ(N, 28 - 10);
  const TypeSymptomes C = P.SymptomesAcceptesAvecVoeux();
  EXPECT_TRUE(C.Contains(SYM_DAucune));
  EXPECT_TRUE(C.Contains(SYM_DVoeuCours));
  EXPECT_TRUE(C.Contains(SYM_DVoeuRessource));
  EXPECT_FALSE(C.Contains(SYM_DOccupe));
  EXPECT_FALSE(C.Contains(SYM_DHorsGrille));
  EXPECT_TRUE(P.FSymptomesAcceptes <= C);
}

TEST(EnumerationsApplication, CodesDesModesDeLogin) {
  EXPECT_EQ(CodeModeDeLogin(ML_ModeAdministratif), u"Administratif");
  EXPECT_EQ(CodeModeDeLogin(ML_ModeEnseignant), u"Enseignant");
  EXPECT_EQ(CodeModeDeLogin(ML_VieScolaire), u"Vie Scolaire");
  EXPECT_EQ(CodeModeDeLogin(static_cast<TypeModeDeLogin>(3)), u"???");
  EXPECT_EQ(ValeurParScan<TypeModeDeLogin>(CodeModeDeLogin, u"Vie Scolaire"), ML_VieScolaire);
  EXPECT_EQ(ValeurParScan<TypeModeDeLogin>(CodeModeDeLogin, u"vie scolaire"), ML_ModeAdministratif);
}

TEST(EnumerationsApplication, FormeNom) {
  EXPECT_EQ(TexteFormeNom(RRL_ErreurCas), u"ErreurCas");
  EXPECT_EQ(TexteFormeNom(SYM_DHorsGrille), u"DHorsGrille");
  EXPECT_EQ(TexteFormeNom(USA), u"USA");  // no prefix
  EXPECT_EQ(ValeurFormeNom<TypeResultatReponseLogin>(u"ErreurCas"), RRL_ErreurCas);
  EXPECT_EQ(ValeurFormeNom<TypeSymptome>(u"DPauses"), SYM_DPauses);
  EXPECT_EQ(ValeurFormeNom<TypePaysDistribution>(u"MAROC"), MAROC);
  // Unknown texts, and the full name, give no value rather than an out-of-range byte.
  EXPECT_FALSE(ValeurFormeNom<TypeResultatReponseLogin>(u"Inconnu").has_value());
  EXPECT_FALSE(ValeurFormeNom<TypeResultatReponseLogin>(u"RRL_ErreurCas").has_value());
  EXPECT_FALSE(ValeurFormeNom<TypeResultatReponseLogin>(u"erreurcas").has_value());
  EXPECT_FALSE(ValeurFormeNom<TypeResultatReponseLogin>(u"").has_value());
  // Every value goes there and back.
  for (int I = 0; I < NombreValeurs<TypeGenreProcess>(); ++I)
    EXPECT_EQ(ValeurFormeNom<TypeGenreProcess>(TexteFormeNom(static_cast<TypeGenreProcess>(I))),
              static_cast<TypeGenreProcess>(I));
}

// ---- TypeEnumereEntier -------------------------------------------------------------

TEST(EnumerationsApplication, EnumereEntier) {
  EXPECT_EQ(TypeEnumereEntier::Creer(RRL_UtilisateurDesactive).Valeur(), 18);
  EXPECT_EQ(TypeEnumereEntier::Creer(GA_Admin).Valeur(), 0);
  const Byte LHors = 19;
  EXPECT_EQ(Message([&] { TypeEnumereEntier::Creer(&LHors, TypeInfo<TypeResultatReponseLogin>()); }),
            u"Valeur hors limites");
  EXPECT_THROW(TypeEnumereEntier::Creer(&LHors, TypeInfo<TypeResultatReponseLogin>()), ERangeError);
  const TypeParametresConnexion R;
  EXPECT_EQ(Message([&] { TypeEnumereEntier::Creer(&R, TypeInfo<TypeParametresConnexion>()); }),
            u"AValeur doit être un énuméré ou un ensemble");
  EXPECT_THROW(TypeEnumereEntier::Creer(&R, TypeInfo<TypeParametresConnexion>()), EConvertError);
  const Integer I = 3;
  EXPECT_THROW(TypeEnumereEntier::Creer(&I, TypeInfo<Integer>()), EConvertError);
  PTypeInfo T = TypeInfo<TypeEnumereEntier>();
  ASSERT_EQ(T->Champs.size(), 1u);
  EXPECT_EQ(T->Champs[0].Type, TypeInfo<Integer>());
  EXPECT_EQ(sizeof(TypeEnumereEntier), 4u);
}

// ---- Texts -------------------------------------------------------------------------

TEST(EnumerationsApplication, TextesFrancais) {
  const char16_t* const cPays[] = {u"France", u"Italie", u"Belgique", u"Suisse", u"Pays-Bas",
                                   u"Allemagne", u"Angleterre", u"Maroc", u"Canada", u"Usa"};
  for (int I = 0; I < 10; ++I) EXPECT_EQ(TextePaysDistribution(static_cast<TypePaysDistribution>(I)), cPays[I]);
  EXPECT_EQ(TexteResultatReponseLogin(RRL_UtilisateurDesactive), u"Votre compte a été désactivé.");
  EXPECT_EQ(TexteResultatReponseLogin(RRL_LoginOk), u"");  // no text
  EXPECT_EQ(TexteResultatReponseLogin(RRL_Reserve8), u"");
  EXPECT_EQ(ValeurParScan<TypePaysDistribution>(TextePaysDistribution, u"Pays-Bas"), PAYSBAS);
  EXPECT_EQ(ValeurParScan<TypePaysDistribution>(TextePaysDistribution, u"Atlantide"), FRANCE);

  struct {
    const char16_t* Nom;
    Cardinal Claire, Moyen, Foncee, Sombre;
  } const cJeux[] = {{u"Bordeaux", 0xDBD5ED, 0x5F33B9, 0x412272, 0x271646},
                     {u"Vert", 0xE1EFCA, 0x558600, 0x345700, 0x253E00},
                     {u"Bleu", 0xFCE7C7, 0xD5780E, 0x7B4B00, 0x543300},
                     {u"Turquoise", 0xECEBB4, 0x888408, 0x504E0B, 0x322F06},
                     {u"Jaune", 0x9CD8FF, 0x0562B3, 0x002E4D, 0x001929},
                     {u"Violet", 0xFFDBEB, 0xC75E93, 0x7F1B4A, 0x5D1337},
                     {u"Theme Tabula Ostrel", 0xD2D2FF, 0x645CFF, 0x0F05CE, 0x2F2EA5}};
  ASSERT_EQ(kNombreJeuxCouleursContrastes, 7);
  for (int I = 0; I < 7; ++I) {
    const TJeuxCouleurs J = JeuCouleursContraste(I);
    EXPECT_EQ(J.Nom, cJeux[I].Nom);
    EXPECT_EQ(J.GetCouleur(fcClaire), cJeux[I].Claire);
    EXPECT_EQ(J.GetCouleur(fcMoyen), cJeux[I].Moyen);
    EXPECT_EQ(J.GetCouleur(fcFoncee), cJeux[I].Foncee);
    EXPECT_EQ(J.CouleurSombre, cJeux[I].Sombre);
  }
  EXPECT_THROW(JeuCouleursContraste(7), ERangeError);
  // Red is the low byte: the light shade of "Bordeaux" is mostly red.
  EXPECT_EQ(JeuCouleursContraste(0).CouleurClaire & 0xFF, 0xEDu);
}

// The texts follow the translation at each call.
String ChargeurEssai(const TResourceString& R) { return String(u"[") + R.Cle + u"]"; }

TEST(EnumerationsApplication, TextesChargesAChaqueAppel) {
  InstallerChargeurChaineRessource(ChargeurEssai);
  const String LPays = TextePaysDistribution(PAYSBAS);
  const String LResultat = TexteResultatReponseLogin(RRL_UtilisateurDesactive);
  const String LJeu = JeuCouleursContraste(6).Nom;
  InstallerChargeurChaineRessource(nullptr);
  EXPECT_EQ(LPays, u"[Type_PaysDistribution_PAYSBAS]");
  EXPECT_EQ(LResultat, u"[Type_ResultatReponseLogin_SUtilisateurDesactive]");
  EXPECT_EQ(LJeu, u"[BVJeuxCouleursContrastes_ThemeTabulaOstrel]");
  EXPECT_EQ(TextePaysDistribution(PAYSBAS), u"Pays-Bas");
  // Codes do not depend on the language.
  InstallerChargeurChaineRessource(ChargeurEssai);
  const String LCode = CodeModeDeLogin(ML_VieScolaire);
  InstallerChargeurChaineRessource(nullptr);
  EXPECT_EQ(LCode, u"Vie Scolaire");
}

// ---- Records -----------------------------------------------------------------------

TEST(EnumerationsApplication, RecordsDeclares) {
  struct {
    PTypeInfo Type;
    std::vector<const char16_t*> Champs;
  } const cCas[] = {
      {TypeInfo<TJeuxCouleurs>(), {u"CouleurClaire", u"CouleurMoyen", u"CouleurFoncee", u"CouleurSombre", u"Nom"}},
      {TypeInfo<TypeNomEtGUID>(), {u"Nom", u"GUID"}},
      {TypeInfo<TypeParametresConnexion>(), {u"AdresseIp", u"PortTcp"}},
      {TypeInfo<TypeParametresArchivage>(),
       {u"ArchivageActif", u"OptionsArchivage", u"HeureArchivage", u"NombreArchivesMax", u"RepertoireArchivage",
        u"DateProchainArchivage", u"AvecPhoto", u"AvecDocJoint", u"AvecLettreEnvoyee"}},
      {TypeInfo<TypeParametresSauvegarde>(),
       {u"SauvegardeActive", u"FrequenceSauvegarde", u"RepertoireSauvegarde", u"CompteurDerniereSauvegarde",
        u"DateDerniereSauvegarde"}},
      {TypeInfo<TypeInfoHintDiagnostique>(), {u"Symptome", u"Ressource", u"NombreGenants"}},
      {TypeInfo<TypeParametresDiagnostic>(), {u"FSymptomesAcceptes", u"TotalementLibres"}},
      {TypeInfo<TypeIBApplication>(), {u"Version", u"IDNomProduit", u"TypeAppli", u"PaysDistribution"}},
  };
  for (const auto& C : cCas) {
    SCOPED_TRACE(UTF8Encode(C.Type->Nom));
    ASSERT_EQ(C.Type->Kind, tkRecord);
    ASSERT_EQ(C.Type->Champs.size(), C.Champs.size());
    for (std::size_t I = 0; I < C.Champs.size(); ++I) EXPECT_EQ(C.Type->Champs[I].Nom, C.Champs[I]);
  }
  EXPECT_EQ(TypeInfo<TypeParametresArchivage>()->ChercherChamp(u"OptionsArchivage")->Type->Kind, tkSet);
  EXPECT_EQ(TypeInfo<TypeIBApplication>()->ChercherChamp(u"PaysDistribution")->Type,
            TypeInfo<TypePaysDistribution>());
}

}  // namespace test_EnumerationsApplication

// The history of the base (the default row with and without the application
// information, chronological order), the print formats (their indexes with
// the descending date, their external file, the name of that file), the
// translation changes (unique per text and language) and the default time
// grid on each day of the week.
#include <gtest/gtest.h>

#include "BaseReferentielsEssai.h"
#include "dataengine/XiClientServeur.h"
#include "domain/vocabulaire/SupJour.h"
#include "domain/base/ParametresTemps.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/runtime/InformationApplication.h"
#include "tables/referentiels/TableCY_FormatImpression.h"
#include "tables/referentiels/TableCY_InformationBase.h"
#include "tables/referentiels/TableCY_ModificationTraduction.h"

namespace cy {
namespace test_HistoriqueEtFormatsTest {

using test_BaseReferentielsEssai::TBaseReferentielsEssai;

// ---- History ---------------------------------------------------------------------------------------

TEST(InformationBase, LigneParDefautAvecEtSansInformationApplication) {
  const TDateTime LQuand = EncodeDateTime(2026, 12, 18, 4, 5, 6, 7);
  IPtr<IInformationApplication> LInfo(Construire<TInformationApplication>(
      String(u"Essai"), PBV_CY, GAI_ServiceWeb, TypeVersion{2026, 1, 2, 3}, linux64, ITALIE, Byte(0)));
  TDictionnaireExtensions LSansInfo;
  TXiInformationBase LHorsBase, LDictionnaireVide;
  LDictionnaireVide.SetExtensions(&LSansInfo);
  TBaseReferentielsEssai B(LInfo.get());
  auto* LDansBase = B.Table<TXiInformationBase>(u"TXiInformationBase");
  ASSERT_TRUE(LDansBase);
  struct {
    const char* Cas;
    const TXiInformationBase* Table;
    TypeVersion Version;
    String Produit;
    TypeGenreApplicationBrenva Genre;
    TypePaysDistribution Pays;
  } const kCas[] = {
      {"a table outside any base", &LHorsBase, TypeVersion(), u"", GAI_Indefini, FRANCE},
      {"a base without application information", &LDictionnaireVide, TypeVersion(), u"", GAI_Indefini, FRANCE},
      {"a base with it", LDansBase, TypeVersion{2026, 1, 2, 3}, LInfo->GetNomProduit(), GAI_ServiceWeb, ITALIE},
  };
  for (const auto& C : kCas) {
    SCOPED_TRACE(C.Cas);
    TypeInformationBase L;
    L.Operation = IBO_ConversionGrilleHoraire;
    L.BaseInfo = TypeVersion{1, 2};
    L.ApplicationInfo.IDNomProduit = u"reste";
    C.Table->ValeurVide(L, LQuand);
    EXPECT_EQ(L.Ident, 0u);
    EXPECT_EQ(L.Date, LQuand);
    EXPECT_EQ(L.Operation, IBO_NonDefini);
    EXPECT_EQ(L.ResultatOperation, IBR_Ok);
    EXPECT_EQ(L.ApplicationInfo.Version.Numeros, C.Version.Numeros);
    EXPECT_EQ(L.ApplicationInfo.IDNomProduit, C.Produit);
    EXPECT_EQ(L.ApplicationInfo.TypeAppli, C.Genre);
    EXPECT_EQ(L.ApplicationInfo.PaysDistribution, C.Pays);
    EXPECT_TRUE(L.BaseInfo.EstVide());
  }
  EXPECT_EQ(static_cast<Integer>(GAI_Indefini), 13);
  EXPECT_FALSE(LInfo->GetNomProduit().empty());
  // Without a date, now.
  TypeInformationBase L;
  LHorsBase.ValeurVide(L);
  EXPECT_GT(L.Date, EncodeDate(2026, 1, 1));
}

TEST(InformationBase, HistoriqueChronologiqueEtIdentsALaMemeDate) {
  TXiInformationBase T;
  const TDateTime D1 = EncodeDateTime(2025, 9, 1, 8, 0, 0, 0), D2 = EncodeDateTime(2024, 9, 1, 8, 0, 0, 0);
  const TDateTime LDates[] = {D1, D2, D1, D2};
  std::vector<Cardinal> N;
  for (const TDateTime D : LDates) {
    TypeInformationBase L;
    T.ValeurVide(L, D);
    N.push_back(T.Creer(L));
  }
  // Oldest first; at one date-time, by Ident (here the creation order).
  EXPECT_EQ(T.NumerosChronologiques(), (std::vector<Cardinal>{N[1], N[3], N[0], N[2]}));
}

// ---- Print formats ------------------------------------------------------------------------------------

// The external files, as the base's shared table names them (a stand-in of
// their rows: this folder does not see the shared tables).
#define CY_CHAMPS_TypeFichierEssai(C) C(Cardinal, Ident) C(String, Chemin)
CY_DECLARER_LIGNE(TypeFichierEssai);
#define CY_TABLE_TXiFichiersEssai(I, R, G)
CY_DECLARER_TABLE_CS(TXiFichiersEssai, TypeFichierEssai);
CY_DEFINIR_RECORD(TypeFichierEssai)
CY_DEFINIR_TABLE_CS(TXiFichiersEssai)

struct TFormats {
  TXiFichiersEssai Fichiers;
  TXiFormatImpression Formats{&Fichiers};
  TFormats() {
    TTablesXi L;
    L.Ajouter(&Fichiers);
    L.Ajouter(&Formats);
    L.DeclarerReferencements();
  }
  Cardinal Fichier() {
    TypeFichierEssai F;
    return Fichiers.Creer(F);
  }
  Cardinal Format(const String& ANom, TypeGenreFormatImpression AGenre, TDateTime ADate, Cardinal AFichier) {
    TypeFormatImpression L;
    L.NomDuFormat = TChainePartagee(ANom);
    L.GenreFormat = AGenre;
    L.DateModification = ADate;
    L.NumeroFichierExterne = AFichier;
    return Formats.Creer(L);
  }
};

TEST(FormatImpression, IndexParGenreEtDateDecroissante) {
  TFormats T;
  const Cardinal F = T.Fichier();
  const TDateTime D1 = EncodeDate(2026, 1, 5), D2 = EncodeDate(2026, 3, 1);
  const Cardinal A = T.Format(u"Bulletin", GFI_Modele, D1, F);
  const Cardinal B = T.Format(u"Relevé", GFI_Modele, D2, F);
  const Cardinal C = T.Format(u"Attestation", GFI_Modele, D1, F);
  const Cardinal P = T.Format(u"Bulletin", GFI_FormatPerso, D2, F);
  // The models, the most recent first, names breaking ties; the custom ones apart.
  EXPECT_EQ(T.Formats.NumerosArticlesDeGenreParDate(GFI_Modele), (std::vector<Cardinal>{B, C, A}));
  EXPECT_EQ(T.Formats.NumerosArticlesDeGenreParDate(GFI_FormatPerso), std::vector<Cardinal>{P});
  EXPECT_EQ(T.Formats.NumeroArticleDeGenreEtNom(GFI_Modele, u"BULLETIN"), A);
  EXPECT_EQ(T.Formats.NumeroArticleDeGenreEtNom(GFI_FormatPerso, u"bulletin"), P);
  EXPECT_EQ(T.Formats.NumeroArticleDeGenreEtNom(GFI_FormatPerso, u"Relevé"), 0u);
  EXPECT_EQ(T.Formats.IndexFichierExterne->GetNumeros(T.Formats.GetValeur(A), 1), (std::vector<Cardinal>{A, B, C, P}));

  struct {
    const char* Cas;
    const char16_t* Nom;
    TypeGenreFormatImpression Genre;
    TDateTime Date;
    Integer Fichier;  // 1: the file, 0: none, -1: a number that designates none
    bool Accepte;
  } const kCas[] = {
      {"same kind, same name", u"bulletin", GFI_Modele, EncodeDate(2026, 6, 1), 1, false},
      {"another kind, same name", u"Relevé", GFI_FormatPerso, D2, 1, true},
      {"without external file", u"Sans fichier", GFI_Modele, D1, 0, false},
      {"an external file that does not exist", u"Fichier absent", GFI_Modele, D1, -1, false},
  };
  for (const auto& K : kCas) {
    SCOPED_TRACE(K.Cas);
    const Cardinal LFichier = K.Fichier == 1 ? F : K.Fichier == 0 ? 0u : 99u;
    if (K.Accepte)
      EXPECT_NE(T.Format(K.Nom, K.Genre, K.Date, LFichier), 0u);
    else
      EXPECT_ANY_THROW(T.Format(K.Nom, K.Genre, K.Date, LFichier));
  }
  // The external file of a format cannot go while the format names it.
  EXPECT_THROW(T.Fichiers.Supprimer({F}), EExceptionReferencementArticleSurSuppression);
}

TEST(FormatImpression, NomFichierExterneSansRienDeDangereux) {
  struct {
    const char16_t* Nom;
    TypeGenreFormatImpression Genre;
    const char16_t* Attendu;
  } const kCas[] = {
      {u"Bulletin", GFI_Modele, u"Bulletin.mimp"},
      {u"Bulletin", GFI_FormatPerso, u"Bulletin"},
      {u"Relevé de notes v2.1", GFI_FormatPerso, u"Relevé de notes v2.1"},
      {u"../../etc/passwd", GFI_FormatPerso, u"_._.__etc_passwd"},
      {u"..", GFI_Modele, u"__.mimp"},
      {u".", GFI_FormatPerso, u"_"},
      {u".cache", GFI_FormatPerso, u"_cache"},
      {u"a..b", GFI_FormatPerso, u"a._b"},
      {u"Bulletin.", GFI_Modele, u"Bulletin_.mimp"},
      {u"C:\\Windows\\x", GFI_FormatPerso, u"C__Windows_x"},
      {u"ligne\nsuite\x01", GFI_FormatPerso, u"ligne_suite_"},
      {u"", GFI_Modele, u"_.mimp"},
  };
  for (const auto& C : kCas) {
    SCOPED_TRACE(UTF8Encode(C.Nom));
    const String R = TXiFormatImpression::NomFichierExterne(C.Nom, C.Genre);
    EXPECT_EQ(R, C.Attendu);
    EXPECT_EQ(R.find(u'/'), String::npos);
    EXPECT_EQ(R.find(u".."), String::npos);
  }
}

TEST(FormatImpression, ReferenceAuxFichiersExternesDeLaBase) {
  TBaseReferentielsEssai B;
  auto* F = B.Table<TXiFormatImpression>(u"TXiFormatImpression");
  ASSERT_TRUE(F);
  // The base handed it its shared external-file table, found by class name.
  ASSERT_TRUE(F->FichiersExternes());
  EXPECT_EQ(F->FichiersExternes(), B->TableNom(u"TXiFichierExterne"));
  ASSERT_EQ(F->Referencements().size(), 1u);
  TypeFormatImpression L;
  L.NomDuFormat = TChainePartagee(u"Bulletin");
  L.NumeroFichierExterne = 1;  // no external file yet
  EXPECT_THROW(F->Creer(L), EExceptionReferencementInvalide);
}

// ---- Translation changes ------------------------------------------------------------------------------

TEST(ModificationTraduction, UneModificationParTexteEtLangue) {
  TXiModificationTraduction T;
  auto Changement = [&T](const String& ADefaut, const String& ALangue) {
    TypeModificationTraduction L;
    L.ValeurDefaut = TChainePartagee(ADefaut);
    L.ValeurModifiee = TChainePartagee(u"x");
    L.IdLangue = TChainePartagee(ALangue);
    return T.Creer(L);
  };
  const Cardinal A = Changement(u"Élève", u"12");
  const Cardinal B = Changement(u"Élève", u"16");
  const Cardinal C = Changement(u"Classe", u"12");
  EXPECT_THROW(Changement(u"élève", u"12"), EExceptionCreationImpossible);  // case ignored
  EXPECT_NE(Changement(u"Eleve", u"12"), 0u);                               // accents count
  EXPECT_EQ(T.NumeroArticleDeValeurDefautEtLangue(u"ÉLÈVE", u"12"), A);
  EXPECT_EQ(T.NumeroArticleDeValeurDefautEtLangue(u"Élève", u"16"), B);
  EXPECT_EQ(T.NumeroArticleDeValeurDefautEtLangue(u"Élève", u"9"), 0u);
  EXPECT_EQ(T.NumerosArticlesDeLangue(u"16"), std::vector<Cardinal>{B});
  EXPECT_EQ(T.NumerosArticlesDeLangue(u"12").size(), 3u);
  EXPECT_EQ(T.NumerosArticlesDeLangue(u"12").front(), A);
  EXPECT_TRUE(T.NumerosArticlesDeLangue(u"7").empty());
  (void)C;
}

// ---- The default time grid ---------------------------------------------------------------------------

// The first Monday is the Monday of the week from Monday to Thursday, the
// next Monday from Friday to Sunday; the rest of the grid is fixed.
TEST(GrilleParDefaut, ChaqueJourDeLaSemaine) {
  const TDateTime LLundi = EncodeDate(2026, 12, 14), LLundiSuivant = EncodeDate(2026, 12, 21);
  struct {
    const char* Jour;
    Word Quantieme;
    TDateTime Attendu;
  } const kJours[] = {
      {"Monday", 14, LLundi},          {"Tuesday", 15, LLundi},         {"Wednesday", 16, LLundi},
      {"Thursday", 17, LLundi},        {"Friday", 18, LLundiSuivant},   {"Saturday", 19, LLundiSuivant},
      {"Sunday", 20, LLundiSuivant},
  };
  for (const auto& J : kJours) {
    SCOPED_TRACE(J.Jour);
    const TypeDescriptionGrille G = TBaseXiCY::DescriptionGrilleParDefaut(EncodeDate(2026, 12, J.Quantieme));
    EXPECT_EQ(G.PremierLundi, J.Attendu);
    EXPECT_EQ(G.JoursOuvres.Octets[0], 126);  // days 1 to 6, Monday to Saturday
    EXPECT_EQ(G.PlacesParHeure, 2);
    EXPECT_EQ(G.HeuresParJour, 10);
    EXPECT_EQ(G.NombreSemaines, 52);
    EXPECT_DOUBLE_EQ(G.DureeSequence.Valeur, 1.0 / 24.0);
  }
  // Across a month and a year.
  EXPECT_EQ(TBaseXiCY::DescriptionGrilleParDefaut(EncodeDate(2027, 1, 1)).PremierLundi, EncodeDate(2027, 1, 4));
  EXPECT_EQ(TBaseXiCY::DescriptionGrilleParDefaut(EncodeDate(2026, 10, 1)).PremierLundi, EncodeDate(2026, 9, 28));
}

// The product base gives its time parameters that grid (20 places a day).
TEST(GrilleParDefaut, ParametresDeTempsDeLaBase) {
  TBaseReferentielsEssai B;
  B->InitialiserParametres();
  auto* T = dynamic_cast<TParametresTemps*>(B->ParametresNom(u"TParametresTemps"));
  ASSERT_TRUE(T);
  EXPECT_EQ(T->GetPlacesParJour(), 20);
  EXPECT_EQ(T->GetHeuresParJour(), 10);
  EXPECT_EQ(T->GetNombreSemaines(), 52);
  EXPECT_EQ(T->JoursOuvres().Valeur().Octets[0], 126);
  EXPECT_DOUBLE_EQ(T->GetDureeSequence().Valeur, 1.0 / 24.0);
  EXPECT_EQ(TJourCY::JourCYDuJourDeDate(T->GetPremierLundiDeLAnnee()), CY_Lundi);
}

}  // namespace test_HistoriqueEtFormatsTest
}  // namespace cy

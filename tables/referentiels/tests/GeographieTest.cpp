// Countries, places and provinces: the nationality code unique only among
// the countries that have one, the unique names, the reference of a place to
// its country, the deletion rules (a province only when nothing references it
// and the users may change it), and the lookups that never raise.
#include <gtest/gtest.h>

#include <type_traits>

#include "BaseReferentielsEssai.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/base/Chaine.h"
#include "tables/referentiels/TableCY_Lieu.h"
#include "tables/referentiels/TableCY_Pays.h"
#include "tables/referentiels/TableCY_Province.h"

namespace cy {
namespace test_GeographieTest {

using test_BaseReferentielsEssai::TBaseReferentielsEssai;

TypePays Pays(const String& ANom, const String& ANationalite, const String& ACodeNationalite,
              Boolean AModifiable = true) {
  TypePays L;
  L.Nom = TChainePartagee(ANom);
  L.Nationalite = TChainePartagee(ANationalite);
  L.CodeNationalite = TChainePartagee(ACodeNationalite);
  L.Modifiable = AModifiable;
  return L;
}

// A table of the tests that names a province and a country, as addresses do.
#define CY_CHAMPS_TypeAdresseEssai(C) C(Cardinal, Ident) C(Cardinal, NumeroProvince) C(Cardinal, NumeroPays)
CY_DECLARER_LIGNE(TypeAdresseEssai);
#define CY_TABLE_TXiAdresseEssai(I, R, G)                     \
  R("NumeroProvince", TXiProvince, NulAutorise, ParNumero)   \
  R("NumeroPays", TXiPays, NulAutorise, ParNumero)
CY_DECLARER_TABLE_CS(TXiAdresseEssai, TypeAdresseEssai);
CY_DEFINIR_RECORD(TypeAdresseEssai)
CY_DEFINIR_TABLE_CS(TXiAdresseEssai)

// The three tables with the addresses that refer to them, references declared.
struct TGeographie {
  TXiPays PaysT;
  TXiLieu Lieux{&PaysT};
  TXiProvince Provinces;
  TXiAdresseEssai Adresses;
  TGeographie() {
    TTablesXi L;
    L.Ajouter(&PaysT);
    L.Ajouter(&Lieux);
    L.Ajouter(&Provinces);
    L.Ajouter(&Adresses);
    L.DeclarerReferencements();
  }
};

// ---- Countries ------------------------------------------------------------------------------------

// Each step creates a country or changes the nationality code of one; the
// code is unique among the countries that have one.
TEST(Pays, CodeNationaliteUniqueSeulementQuandIlEstRenseigne) {
  struct {
    const char* Cas;
    Integer Modifie;  // 0: create; n: change the code of the n-th country created
    const char16_t* Nom;
    const char16_t* Code;
    bool Accepte;
  } const kEtapes[] = {
      {"a first country without code", 0, u"Atlantide", u"", true},
      {"a second one without code", 0, u"Lémurie", u"", true},
      {"a third one without code", 0, u"Mu", u"", true},
      {"a country with a code", 0, u"France", u"FR", true},
      {"the same code on a new country", 0, u"Francie", u"FR", false},
      {"the same code in another case", 0, u"Francia", u"fr", false},
      {"another code", 0, u"Italie", u"IT", true},
      {"a country without code takes a used code", 2, nullptr, u"FR", false},
      {"a country without code takes a free code", 2, nullptr, u"MU", true},
      {"the code of France cleared", 4, nullptr, u"", true},
      {"its former code taken by another", 1, nullptr, u"FR", true},
  };
  TGeographie G;
  std::vector<Cardinal> LCrees;
  for (const auto& E : kEtapes) {
    SCOPED_TRACE(E.Cas);
    if (E.Modifie == 0) {
      TypePays L = Pays(E.Nom, String(E.Nom) + u"-nat", E.Code);
      if (E.Accepte) {
        LCrees.push_back(G.PaysT.Creer(L));
        EXPECT_NE(LCrees.back(), 0u);
      } else {
        EXPECT_THROW(G.PaysT.Creer(L), EExceptionCreationImpossible);
      }
    } else {
      const Cardinal N = LCrees.at(static_cast<std::size_t>(E.Modifie - 1));
      TypePays L = G.PaysT.GetValeur(N);
      L.CodeNationalite = TChainePartagee(E.Code);
      if (E.Accepte) {
        G.PaysT.Modifier(N, L);
        EXPECT_EQ(G.PaysT.GetValeur(N).CodeNationalite.EnChaine(), E.Code);
      } else {
        EXPECT_THROW(G.PaysT.Modifier(N, L), EExceptionModificationImpossible);
        EXPECT_TRUE(G.PaysT.GetValeur(N).CodeNationalite.empty());
      }
    }
  }
  // The index holds the countries with a code only.
  EXPECT_EQ(G.PaysT.IndexCodeNationalite->Nombre(), 3);
  EXPECT_EQ(G.PaysT.NumeroArticleDeCodeNationalite(u"FR"), LCrees[0]);
  EXPECT_EQ(G.PaysT.NumeroArticleDeCodeNationalite(u"MU"), LCrees[1]);
  EXPECT_EQ(G.PaysT.NumeroArticleDeCodeNationalite(u""), 0u);
}

TEST(Pays, NomsEtNationalitesUniquesRecherchesSansCasse) {
  TGeographie G;
  TypePays LFrance = Pays(u"France", u"Française", u"FR");
  const Cardinal NF = G.PaysT.Creer(LFrance);
  struct {
    const char* Cas;
    TypePays Ligne;
    bool Accepte;
  } const kCas[] = {
      {"same name in another case", Pays(u"FRANCE", u"autre", u""), false},
      {"same nationality in another case", Pays(u"Gaule", u"française", u""), false},
      {"the name with accents differs", Pays(u"Fránce", u"autre", u""), true},
  };
  for (const auto& C : kCas) {
    SCOPED_TRACE(C.Cas);
    TypePays L = C.Ligne;
    if (C.Accepte)
      EXPECT_NE(G.PaysT.Creer(L), 0u);
    else
      EXPECT_THROW(G.PaysT.Creer(L), EExceptionCreationImpossible);
  }
  EXPECT_EQ(G.PaysT.NumeroArticleDeNom(u"france"), NF);
  EXPECT_EQ(G.PaysT.NumeroArticleDeNationalite(u"FRANÇAISE"), NF);
  EXPECT_EQ(G.PaysT.GetNom(NF), u"France");
  EXPECT_EQ(G.PaysT.GetNationalite(NF), u"Française");
  // Absent countries: empty names, no number, no exception.
  EXPECT_EQ(G.PaysT.GetNom(0), u"");
  EXPECT_EQ(G.PaysT.GetNom(999), u"");
  EXPECT_EQ(G.PaysT.GetNationalite(999), u"");
  EXPECT_EQ(G.PaysT.NumeroArticleDeNom(u"Narnia"), 0u);
  // A new row is the zero row.
  TypePays LVide;
  G.PaysT.InitialiserValeur(LVide);
  EXPECT_FALSE(LVide.Modifiable);
  EXPECT_EQ(LVide.NationaliteCerfa, Indefini);
}

// ---- Places ---------------------------------------------------------------------------------------

TEST(Lieu, LibelleUniqueQuelQueSoitLePaysEtPaysExistant) {
  TGeographie G;
  TypePays LFrance = Pays(u"France", u"Française", u""), LSuisse = Pays(u"Suisse", u"Suisse", u"");
  const Cardinal NF = G.PaysT.Creer(LFrance), NS = G.PaysT.Creer(LSuisse);
  TypeLieu L;
  L.Libelle = TChainePartagee(u"Genève");
  L.Code = TChainePartagee(u"1200");
  L.NumeroPays = NS;
  const Cardinal NG = G.Lieux.Creer(L);
  EXPECT_EQ(G.Lieux.NumeroArticleDeLibelle(u"GENÈVE"), NG);
  EXPECT_EQ(G.Lieux.GetLibelle(NG), u"Genève");
  EXPECT_EQ(G.Lieux.GetCode(NG), u"1200");
  EXPECT_EQ(G.Lieux.GetLibelle(77), u"");
  EXPECT_EQ(G.Lieux.GetCode(77), u"");
  // The same name in another country, none, or a country that does not exist.
  TypeLieu LAutre = L;
  LAutre.NumeroPays = NF;
  EXPECT_THROW(G.Lieux.Creer(LAutre), EExceptionCreationImpossible);
  TypeLieu LSansPays;
  LSansPays.Libelle = TChainePartagee(u"Nulle part");
  EXPECT_NE(G.Lieux.Creer(LSansPays), 0u);
  TypeLieu LPaysInconnu;
  LPaysInconnu.Libelle = TChainePartagee(u"Ailleurs");
  LPaysInconnu.NumeroPays = 42;
  EXPECT_THROW(G.Lieux.Creer(LPaysInconnu), EExceptionReferencementInvalide);
  EXPECT_EQ(G.Lieux.IndexPays->GetNumeros(L, 1), std::vector<Cardinal>{NG});
}

// ---- Deletion rules ---------------------------------------------------------------------------------

// A province is deletable only when nothing references it and the users may
// change it; a country or a place only when nothing references it, whatever
// its Modifiable.
TEST(Geographie, SuppressionSeulementSansReferenceEtProvinceModifiable) {
  struct {
    const char* Cas;
    bool Modifiable;
    bool Reference;
    bool ProvinceSupprimable;
    bool PaysSupprimable;
  } const kCas[] = {
      {"modifiable, not referenced", true, false, true, true},
      {"built-in, not referenced", false, false, false, true},
      {"modifiable, referenced", true, true, false, false},
      {"built-in, referenced", false, true, false, false},
  };
  for (const auto& C : kCas) {
    SCOPED_TRACE(C.Cas);
    TGeographie G;
    TypeProvince LP;
    LP.Nom = TChainePartagee(u"Torino");
    LP.Region = Piemonte;
    LP.Modifiable = C.Modifiable;
    const Cardinal NP = G.Provinces.Creer(LP);
    TypePays LPays = Pays(u"Italia", u"italiana", u"IT", C.Modifiable);
    const Cardinal NPays = G.PaysT.Creer(LPays);
    if (C.Reference) {
      TypeAdresseEssai A;
      A.NumeroProvince = NP;
      A.NumeroPays = NPays;
      G.Adresses.Creer(A);
    }
    EXPECT_EQ(G.Provinces.EstSupprimable(NP), C.ProvinceSupprimable);
    EXPECT_EQ(G.PaysT.EstSupprimable(NPays), C.PaysSupprimable);
    EXPECT_TRUE(G.Provinces.EstModifiable(NP));
    EXPECT_TRUE(G.PaysT.EstModifiable(NPays));
    if (C.Reference) {
      try {
        G.Provinces.Supprimer({NP});
        ADD_FAILURE() << "a referenced province was deleted";
      } catch (const EExceptionReferencementArticleSurSuppression& E) {
        EXPECT_TRUE(StartsStr(u"Tentative de suppression d'un article référencé", E.Message()));
      }
    }
  }
  // A place referenced by nothing is deletable; an absent province is not.
  TGeographie G;
  TypeLieu L;
  L.Libelle = TChainePartagee(u"Aosta");
  EXPECT_TRUE(G.Lieux.EstSupprimable(G.Lieux.Creer(L)));
  EXPECT_FALSE(G.Provinces.EstSupprimable(5));
  // A country referenced by a place is not.
  TypePays LPays = Pays(u"Italia", u"italiana", u"");
  const Cardinal NI = G.PaysT.Creer(LPays);
  TypeLieu LRoma;
  LRoma.Libelle = TChainePartagee(u"Roma");
  LRoma.NumeroPays = NI;
  G.Lieux.Creer(LRoma);
  EXPECT_FALSE(G.PaysT.EstSupprimable(NI));
}

TEST(Province, NomUniqueEtLectures) {
  TGeographie G;
  TypeProvince L;
  L.Nom = TChainePartagee(u"Milano");
  L.Abreviation = TChainePartagee(u"MI");
  L.Region = Lombardia;
  const Cardinal N = G.Provinces.Creer(L);
  EXPECT_EQ(G.Provinces.NumeroArticleDeNom(u"MILANO"), N);
  EXPECT_EQ(G.Provinces.GetNom(N), u"Milano");
  EXPECT_EQ(G.Provinces.GetNom(3), u"");
  TypeProvince LMeme = L;
  LMeme.Nom = TChainePartagee(u"milano");
  EXPECT_THROW(G.Provinces.Creer(LMeme), EExceptionCreationImpossible);
  TypeProvince LVide;
  G.Provinces.InitialiserValeur(LVide);
  EXPECT_EQ(LVide.Region, Inconnu);
  EXPECT_FALSE(LVide.Modifiable);
}

// ---- Reads in place ------------------------------------------------------------------------------

// A stored row is reached in place only for reading: rows change through the
// table's changes, and the empty article that modes 2 and 3 hand out for an
// absent number is shared by every failed read.
static_assert(std::is_same_v<decltype(std::declval<const TXiPays&>().GetArticle(1, 0)), const TArticleXi_*>);
static_assert(std::is_same_v<decltype(std::declval<const TXiPays&>().ArticleOuNul(1)), const TArticleXi_*>);

TEST(Pays, ArticleVideDesModes2Et3) {
  TGeographie G;
  TypePays L = Pays(u"France", u"Française", u"FR", true);
  const Cardinal N = G.PaysT.Creer(L);
  EXPECT_EQ(static_cast<const TypePays*>(G.PaysT.GetArticle(N, 2)->Contenu())->Nom, u"France");
  for (const Integer LMode : {2, 3}) {
    const TArticleXi_* A = G.PaysT.GetArticle(77, LMode);
    ASSERT_EQ(A, G.PaysT.ArticleVide());
    const auto* R = static_cast<const TypePays*>(A->Contenu());
    EXPECT_TRUE(R->Nom.empty());
    EXPECT_FALSE(R->Modifiable);
  }
  EXPECT_EQ(G.PaysT.GetArticle(77, 0), nullptr);
  EXPECT_THROW(G.PaysT.GetArticle(77, 1), EExceptionArticleInexistant);
  // TrouverArticle copies.
  TypePays LCopie;
  ASSERT_TRUE(G.PaysT.TrouverArticle(N, LCopie));
  LCopie.Nom = TChainePartagee(u"Gaule");
  EXPECT_EQ(G.PaysT.GetNom(N), u"France");
}

// ---- In the product base ------------------------------------------------------------------------------

TEST(Geographie, TablesCreeesParLaBaseDuProduit) {
  TBaseReferentielsEssai B;
  auto* P = B.Table<TXiPays>(u"TXiPays");
  auto* L = B.Table<TXiLieu>(u"TXiLieu");
  ASSERT_TRUE(P && L && B.Table<TXiProvince>(u"TXiProvince"));
  // The places refer to the base's own countries.
  EXPECT_EQ(L->Pays(), P);
  TypePays LPays = Pays(u"Belgique", u"belge", u"BE");
  const Cardinal NB = P->Creer(LPays);
  TypeLieu LLieu;
  LLieu.Libelle = TChainePartagee(u"Liège");
  LLieu.NumeroPays = NB;
  L->Creer(LLieu);
  EXPECT_FALSE(P->EstSupprimable(NB));
  EXPECT_THROW(P->Supprimer({NB}), EExceptionReferencementArticleSurSuppression);
}

}  // namespace test_GeographieTest
}  // namespace cy

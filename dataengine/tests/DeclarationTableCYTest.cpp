// A product table unit declared by its lists: key, filtered and predicate
// indexes, the sort-order field, the three lookup shapes and the built-in
// lists, each case against a small table of places.
#include <gtest/gtest.h>

#include <functional>

#include "dataengine/ChampTri.h"
#include "dataengine/DeclarationTableCY.h"
#include "foundation/serialisation/TableauStatique.h"
#include "foundation/base/Chaine.h"
#include "foundation/serialisation/InfosChamps.h"

using namespace cy;

namespace cy {

#define CY_CHAMPS_TypeLieuEssaiCY(C) \
  C(Cardinal, Ident)                 \
  C(String, Nom)                     \
  C(String, Code)                    \
  C(Integer, Zone)                   \
  C(Boolean, Actif)                  \
  C(String, Siret)                   \
  C(Integer, Ordre)
CY_DECLARER_LIGNE(TypeLieuEssaiCY);

#define CY_TABLE_TXiLieuEssaiCY_Base(I, R, G)            \
  I(IndexNom, Unique, "", "Nom")                         \
  I(IndexCode, Unique, "", "Code^")                      \
  I(IndexZone, NonUnique, "", "Zone")                    \
  I(IndexZoneDecroissante, NonUnique, "", "!Zone", "Nom") \
  I(IndexZoneNom, Unique, "", "Zone", "Nom")             \
  I(IndexInactifs, NonUnique, "!Actif", "Nom")           \
  I(IndexSiret, Predicat(EstIndexable), "", "Siret")     \
  I(TriOrdre, Tri(ComparerOrdre), "", "Ordre")
#define CY_ACCES_TXiLieuEssaiCY_Base(N, L, V)   \
  N(NumeroArticleDeNom, IndexNom, Nom)          \
  N(NumeroArticleDeCode, IndexCode, Code)       \
  N(NumeroArticleDeSiret, IndexSiret, Siret)    \
  N(NumeroArticleDeZoneEtNom, IndexZoneNom, Zone, Nom) \
  L(NumerosArticlesDeZone, IndexZone, Zone)     \
  V(Nom)                                        \
  V(Zone)                                       \
  V(Actif)
CY_DECLARER_TABLE_CY(TXiLieuEssaiCY_Base, TypeLieuEssaiCY);

class TXiLieuEssaiCY : public TXiLieuEssaiCY_Base {
  CY_CLASSE(TXiLieuEssaiCY, TXiLieuEssaiCY_Base)
 public:
  // Only places with a SIRET number are in the SIRET index.
  Boolean EstIndexable(const TypeLieuEssaiCY& ALigne) const override { return ALigne.Siret.Vue().size() != 0; }
  // The sort field follows the codes.
  Integer ComparerOrdre(const TypeLieuEssaiCY& A, const TypeLieuEssaiCY& B) const override {
    return A.Code.Vue().compare(B.Code.Vue());
  }
  void ValeurVide(TypeLieuEssaiCY& ALigne) const override {
    TXiLieuEssaiCY_Base::ValeurVide(ALigne);
    ALigne.Actif = true;
  }
};

// A table without lookups and a row without Ident.
#define CY_CHAMPS_TypeSansIdentEssaiCY(C) C(Integer, Numero) C(String, Nom)
CY_DECLARER_LIGNE(TypeSansIdentEssaiCY);
#define CY_TABLE_TXiSansIdentEssaiCY(I, R, G) I(IndexNom, Unique, "", "Nom")
#define CY_ACCES_TXiSansIdentEssaiCY(N, L, V)
CY_DECLARER_TABLE_CY(TXiSansIdentEssaiCY, TypeSansIdentEssaiCY);

// Faulty declarations: a misspelt field, a field without comparer.
#define CY_TABLE_TXiChampInconnuEssaiCY(I, R, G) I(IndexNom, Unique, "", "Nmo")
#define CY_ACCES_TXiChampInconnuEssaiCY(N, L, V)
CY_DECLARER_TABLE_CY(TXiChampInconnuEssaiCY, TypeLieuEssaiCY);
#define CY_CHAMPS_TypeSansComparateurEssaiCY(C) C(Cardinal, Ident) C(Single, Poids)
CY_DECLARER_LIGNE(TypeSansComparateurEssaiCY);
#define CY_TABLE_TXiSansComparateurEssaiCY(I, R, G) I(IndexPoids, Unique, "", "Poids")
#define CY_ACCES_TXiSansComparateurEssaiCY(N, L, V)
CY_DECLARER_TABLE_CY(TXiSansComparateurEssaiCY, TypeSansComparateurEssaiCY);

// Stays that reference places by a path into a sub-record, through every
// element of an array, by Ident, and by genre.
CY_ENUM(TypeGenreEtapeEssaiCY, geEssaiLieu, geEssaiAutre);
#define CY_CHAMPS_TypeAdresseEssaiCY(C) C(String, Rue) C(Cardinal, Ville)
CY_DECLARER_RECORD(TypeAdresseEssaiCY);
using TypeEtapesEssaiCY = TTableauIntervalle<1, 3, Cardinal>;
#define CY_CHAMPS_TypeSejourEssaiCY(C)      \
  C(Cardinal, Ident)                        \
  C(String, Nom)                            \
  C(TypeAdresseEssaiCY, Adresse)            \
  C(TypeEtapesEssaiCY, Etapes)              \
  C(Cardinal, IdentLieu)                    \
  C(TypeGenreEtapeEssaiCY, Genre)           \
  C(Cardinal, NumeroDepart)
CY_DECLARER_LIGNE(TypeSejourEssaiCY);
#define CY_TABLE_TXiSejourEssaiCY(I, R, G)                                        \
  I(IndexNom, Unique, "", "Nom")                                                  \
  R("Adresse.Ville", TXiLieuEssaiCY, NulAutorise, ParNumero)                      \
  R("Etapes[*]", TXiLieuEssaiCY, NulAutorise, ParNumero)                          \
  R("IdentLieu", TXiLieuEssaiCY, NulAutorise, ParIdent)                           \
  G("NumeroDepart", "Genre", TypeGenreEtapeEssaiCY, NulAutorise, ParNumero, geEssaiLieu)
#define CY_ACCES_TXiSejourEssaiCY(N, L, V) N(NumeroArticleDeNom, IndexNom, Nom)
CY_DECLARER_TABLE_CY(TXiSejourEssaiCY, TypeSejourEssaiCY);

// Declarations that do not resolve against their row, one fault each.
#define CY_TABLE_TXiFautesEssaiCY(I, R, G)                                 \
  I(IndexNom, Unique, "", "Nom")                                           \
  I(IndexZone, NonUnique, "Nom", "Zone")                                   \
  I(TriOrdre, Tri(ComparerOrdre), "", "Nom")                               \
  R("Adresse.Ville", TXiLieuEssaiCY, NulAutorise, ParNumero)               \
  R("Nom", TXiLieuEssaiCY, NulAutorise, ParNumero)                         \
  G("Zone", "Actif", TypeGenreEtapeEssaiCY, NulAutorise, ParNumero)
#define CY_ACCES_TXiFautesEssaiCY(N, L, V) \
  N(NumeroArticleDeZone, IndexZone, Zone)   \
  L(NumerosArticlesDeNom, IndexNom, Nom)    \
  N(NumeroArticleDeCode, IndexNom, Code)
CY_DECLARER_TABLE_CY(TXiFautesEssaiCY, TypeLieuEssaiCY);

CY_DEFINIR_RECORD(TypeAdresseEssaiCY)
CY_DEFINIR_RECORD(TypeSejourEssaiCY)
CY_DEFINIR_TABLE_CY(TXiSejourEssaiCY)
CY_DEFINIR_TABLE_CY(TXiFautesEssaiCY)
CY_DEFINIR_RECORD(TypeLieuEssaiCY)
CY_DEFINIR_RECORD(TypeSansIdentEssaiCY)
CY_DEFINIR_RECORD(TypeSansComparateurEssaiCY)
CY_DEFINIR_TABLE_CY(TXiLieuEssaiCY_Base)
CY_DEFINIR_TABLE_CY(TXiSansIdentEssaiCY)
CY_DEFINIR_TABLE_CY(TXiChampInconnuEssaiCY)
CY_DEFINIR_TABLE_CY(TXiSansComparateurEssaiCY)

// Built-in lists of the unit.
CY_RESOURCESTRING(DeclarationTableCYTest, SLibelleTraduit, u"Groupement d'employeurs");
using TCodeLibEssai = TCodeLib<Integer>;
CY_DECLARER_LISTE_CODELIB(ListeCodesEssai, TCodeLibEssai);
#define CY_LISTE_ListeCodesEssai(E) E(3, u"CAP, BEP") E(2, SLibelleTraduit) E(0, u"Aucun de ces cas")
CY_DEFINIR_LISTE_CODELIB(ListeCodesEssai)
CY_DECLARER_LISTE_CODELIB(ListeCodesTexteEssai, TCodeLib<String>);
#define CY_LISTE_ListeCodesTexteEssai(E) E(u"01", u"Paris") E(u"02", u"Aix-Marseille")
CY_DEFINIR_LISTE_CODELIB(ListeCodesTexteEssai)
CY_DECLARER_LISTE_LIGNES(ListeLieuxEssai, TypeLieuEssaiCY);
#define CY_LISTE_ListeLieuxEssai(E) E((Code, u"00"), (Nom, u"Étranger")) E((Code, u"01"), (Nom, SLibelleTraduit), (Zone, 4))
CY_DEFINIR_LISTE_LIGNES(ListeLieuxEssai)
CY_RESOURCESTRING(DeclarationTableCYTest, SCiviliteM, u"M.");
CY_RESOURCESTRING(DeclarationTableCYTest, SCiviliteMme, u"Mme");
CY_DECLARER_LISTE_TEXTES(ListeCivilitesEssai);
#define CY_LISTE_ListeCivilitesEssai(E) E(SCiviliteM) E(SCiviliteMme)
CY_DEFINIR_LISTE_TEXTES(ListeCivilitesEssai)

}  // namespace cy

namespace test_DeclarationTableCYTest {

struct TLieuxEssai {
  TXiLieuEssaiCY T;
  Cardinal Creer(const String& ANom, const String& ACode, Integer AZone, Boolean AActif = true,
                 const String& ASiret = String()) {
    TypeLieuEssaiCY L;
    T.ValeurVide(L);
    L.Nom = TChainePartagee(ANom);
    L.Code = TChainePartagee(ACode);
    L.Zone = AZone;
    L.Actif = AActif;
    L.Siret = TChainePartagee(ASiret);
    return T.Creer(L);
  }
};

std::vector<Cardinal> V(std::initializer_list<Cardinal> A) { return A; }

// The message of the exception the action raises, its class name first;
// empty when it raises none.
String Refus(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const Exception& E) {
    return String(E.ClassType()->Nom) + u": " + E.Message();
  }
  return String();
}

TEST(DeclarationTableCY, CasDuMotif) {
  TLieuxEssai B;
  const Cardinal Paris = B.Creer(u"Paris", u"Été", 2, true, u"123");
  const Cardinal Lyon = B.Creer(u"Lyon", u"ete2", 1, false);
  const Cardinal Nice = B.Creer(u"Nice", u"", 2, true);
  const Cardinal Brest = B.Creer(u"Brest", u"b", 2, false);
  const Cardinal Ecole = B.Creer(u"École", u"c", 3, true);

  struct TCas {
    const char* Cas;
    std::function<std::vector<Cardinal>()> Obtenu;
    std::vector<Cardinal> Attendu;
  };
  auto Un = [](Cardinal N) { return std::vector<Cardinal>{N}; };
  const TCas LCas[] = {
      // Lire(0) answers False and the zero row.
      {"Lire(0)",
       [&] {
         TypeLieuEssaiCY L;
         L.Zone = 9;
         L.Nom = TChainePartagee(u"x");
         const Boolean R = B.T.Lire(0, L);
         return V({R ? 1u : 0u, static_cast<Cardinal>(L.Zone), static_cast<Cardinal>(L.Nom.Vue().size())});
       },
       V({0, 0, 0})},
      // Finders ignore case; accents count without "^".
      {"casse ignoree", [&] { return Un(B.T.NumeroArticleDeNom(u"PARIS")); }, V({Paris})},
      {"accent compte sans ^", [&] { return Un(B.T.NumeroArticleDeNom(u"Ecole")); }, V({0})},
      {"accent exact sans ^", [&] { return Un(B.T.NumeroArticleDeNom(u"école")); }, V({Ecole})},
      {"accent ignore avec ^", [&] { return Un(B.T.NumeroArticleDeCode(u"ETE")); }, V({Paris})},
      {"absent", [&] { return Un(B.T.NumeroArticleDeNom(u"Rome")); }, V({0})},
      // Several key fields, every one compared.
      {"cle a deux champs", [&] { return Un(B.T.NumeroArticleDeZoneEtNom(2, u"nice")); }, V({Nice})},
      {"cle a deux champs, second different", [&] { return Un(B.T.NumeroArticleDeZoneEtNom(1, u"Nice")); }, V({0})},
      // Equal keys in article order.
      {"cles egales par numero", [&] { return B.T.NumerosArticlesDeZone(2); }, V({Paris, Nice, Brest})},
      {"aucune cle", [&] { return B.T.NumerosArticlesDeZone(7); }, V({})},
      // "!" descending, then the name ascending.
      {"! decroissant", [&] { return B.T.IndexZoneDecroissante->Numeros(); }, V({Ecole, Brest, Nice, Paris, Lyon})},
      // "!Actif": only the inactive rows.
      {"filtre !Champ", [&] { return B.T.IndexInactifs->Numeros(); }, V({Brest, Lyon})},
      // The predicate index holds only the rows with a SIRET; an empty key finds nothing.
      {"index predicat", [&] { return B.T.IndexSiret->Numeros(); }, V({Paris})},
      {"predicat, cle trouvee", [&] { return Un(B.T.NumeroArticleDeSiret(u"123")); }, V({Paris})},
      {"predicat, cle refusee", [&] { return Un(B.T.NumeroArticleDeSiret(u"")); }, V({0})},
      // Getters: the field, its zero value when absent.
      {"Get present", [&] { return V({static_cast<Cardinal>(B.T.GetZone(Ecole)), B.T.GetActif(Lyon) ? 1u : 0u}); },
       V({3, 0})},
      {"Get absent",
       [&] {
         return V({static_cast<Cardinal>(B.T.GetZone(99)), B.T.GetActif(0) ? 1u : 0u,
                   static_cast<Cardinal>(B.T.GetNom(99).size())});
       },
       V({0, 0, 0})},
      // No Ident, no Ident index.
      {"sans Ident",
       [&] {
         TXiSansIdentEssaiCY S;
         return V({S.AvecIdent() ? 1u : 0u, S.IndexParIdent() ? 1u : 0u, B.T.IndexParIdent() ? 1u : 0u});
       },
       V({0, 0, 1})},
  };
  for (const TCas& C : LCas) EXPECT_EQ(C.Obtenu(), C.Attendu) << C.Cas;
  EXPECT_EQ(B.T.GetNom(Ecole), u"École");

  // Refusals, with the engine's French texts.
  const String LCreation = u"EExceptionCreationImpossible: Erreur : création de l'article impossible";
  const String LModification = u"EExceptionModificationImpossible: Erreur : modification de l'article impossible";
  struct TRefus {
    const char* Cas;
    std::function<void()> Action;
    String Attendu;
  };
  const TRefus LRefus[] = {
      // Two empty strings collide in a unique index (the code of Nice is empty).
      {"deux chaines vides", [&] { B.Creer(u"Rennes", u"", 5); }, LCreation},
      {"meme nom, autre casse", [&] { B.Creer(u"NICE", u"n", 5); }, LCreation},
      {"meme code, sans accents", [&] { B.Creer(u"Rouen", u"ete", 5); }, LCreation},
      {"meme SIRET", [&] { B.Creer(u"Rouen", u"r", 5, true, u"123"); }, LCreation},
      {"modification vers une cle prise",
       [&] {
         TypeLieuEssaiCY L = B.T.GetValeur(Lyon);
         L.Nom = TChainePartagee(u"paris");
         B.T.Modifier(Lyon, L);
       },
       LModification},
      {"GetValeur absent", [&] { B.T.GetValeur(99); }, u"EExceptionArticleInexistant: Article inexistant"},
      {"champ inconnu", [] { TXiChampInconnuEssaiCY T; },
       u"EExceptionErreurCreationIndex: Erreur lors de la création de l'index : Champ \"Nmo\" inexistant ou infos "
       u"RTTI non renseignées ! : "},
      {"champ sans comparateur", [] { TXiSansComparateurEssaiCY T; },
       u"EExceptionErreurCreationIndex: Erreur lors de la création de l'index : pas de comparateur pour le champ "
       u"\"Poids\""},
  };
  for (const TRefus& C : LRefus) EXPECT_EQ(Refus(C.Action), C.Attendu) << C.Cas;

  // Any number of rows without SIRET share the predicate index's empty key.
  EXPECT_NE(B.Creer(u"Rennes", u"rn", 5), 0u);
  EXPECT_EQ(B.T.GetNombreArticles(), 6u);
  EXPECT_EQ(B.T.IndexSiret->Nombre(), 1);
}

TEST(DeclarationTableCY, ValeurVideEtChampTri) {
  TLieuxEssai B;
  TypeLieuEssaiCY L;
  B.T.ValeurVide(L);
  EXPECT_TRUE(L.Actif);
  B.T.InitialiserValeur(L);
  EXPECT_FALSE(L.Actif);

  const Cardinal C = B.Creer(u"Caen", u"c", 1);
  const Cardinal A = B.Creer(u"Albi", u"a", 1);
  const Cardinal D = B.Creer(u"Dax", u"b", 1);
  ASSERT_TRUE(B.T.TriOrdre);
  B.T.TriOrdre->MettreAJour();
  EXPECT_EQ(B.T.TriOrdre->Ordre(), V({A, D, C}));
  EXPECT_EQ(B.T.GetValeur(A).Ordre, 1);
  EXPECT_EQ(B.T.GetValeur(D).Ordre, 2);
  EXPECT_EQ(B.T.GetValeur(C).Ordre, 3);
}

TEST(DeclarationTableCY, ListesIntegrees) {
  const std::vector<TCodeLibEssai> L = ListeCodesEssai();
  ASSERT_EQ(L.size(), 3u);
  EXPECT_EQ(L[0].Code, 3);
  EXPECT_EQ(L[0].Libelle, u"CAP, BEP");
  EXPECT_EQ(L[1].Libelle, u"Groupement d'employeurs");
  EXPECT_EQ(L[2].Code, 0);
  const auto LT = ListeCodesTexteEssai();
  ASSERT_EQ(LT.size(), 2u);
  EXPECT_EQ(LT[1].Code, u"02");
  EXPECT_EQ(LT[1].Libelle, u"Aix-Marseille");

  const std::vector<TypeLieuEssaiCY> LL = ListeLieuxEssai();
  ASSERT_EQ(LL.size(), 2u);
  EXPECT_EQ(LL[0].Ident, 0u);
  EXPECT_EQ(LL[0].Nom.EnChaine(), u"Étranger");
  EXPECT_EQ(LL[0].Zone, 0);
  EXPECT_EQ(LL[1].Code.EnChaine(), u"01");
  EXPECT_EQ(LL[1].Nom.EnChaine(), u"Groupement d'employeurs");
  EXPECT_EQ(LL[1].Zone, 4);

  EXPECT_EQ(ListeCivilitesEssai(), (std::vector<String>{u"M.", u"Mme"}));
}

// References by path, through an array, by Ident and by genre: each
// designates an existing place or is refused, and a referenced place cannot
// be deleted.
TEST(DeclarationTableCY, References) {
  TXiLieuEssaiCY Lieux;
  TXiSejourEssaiCY Sejours;
  TTablesXi LTables;
  LTables.Ajouter(&Lieux);
  LTables.Ajouter(&Sejours);
  LTables.Genres().Associer(TypeInfo<TypeGenreEtapeEssaiCY>(), geEssaiLieu, &Lieux);
  LTables.DeclarerReferencements();
  // Adresse.Ville, three Etapes, IdentLieu, NumeroDepart.
  ASSERT_EQ(Sejours.Referencements().size(), 6u);

  auto Lieu = [&](const String& ANom) {
    TypeLieuEssaiCY L;
    L.Nom = TChainePartagee(ANom);
    L.Code = TChainePartagee(ANom);
    return Lieux.Creer(L);
  };
  const Cardinal Paris = Lieu(u"Paris");
  const Cardinal Lyon = Lieu(u"Lyon");
  const Cardinal Nice = Lieu(u"Nice");
  const Cardinal Brest = Lieu(u"Brest");
  const Cardinal Libre = Lieu(u"Libre");
  const Cardinal Absent = 99;

  struct TCas {
    const char* Cas;
    std::function<void(TypeSejourEssaiCY&)> Remplir;
    Boolean Accepte;
  };
  const TCas LCas[] = {
      {"aucune reference", [](TypeSejourEssaiCY&) {}, true},
      {"chemin vers un lieu", [&](TypeSejourEssaiCY& S) { S.Adresse.Ville = Paris; }, true},
      {"chemin vers un absent", [&](TypeSejourEssaiCY& S) { S.Adresse.Ville = Absent; }, false},
      {"[*] : chaque etape", [&](TypeSejourEssaiCY& S) { S.Etapes[1] = Lyon; S.Etapes[3] = Nice; }, true},
      {"[*] : derniere etape absente", [&](TypeSejourEssaiCY& S) { S.Etapes[3] = Absent; }, false},
      {"par Ident", [&](TypeSejourEssaiCY& S) { S.IdentLieu = Lieux.NumeroEnIdent(Brest); }, true},
      {"par Ident absent", [&](TypeSejourEssaiCY& S) { S.IdentLieu = 777; }, false},
      {"par genre", [&](TypeSejourEssaiCY& S) { S.Genre = geEssaiLieu; S.NumeroDepart = Paris; }, true},
      {"par genre absent", [&](TypeSejourEssaiCY& S) { S.Genre = geEssaiLieu; S.NumeroDepart = Absent; }, false},
  };
  int K = 0;
  for (const TCas& C : LCas) {
    TypeSejourEssaiCY S;
    S.Nom = TChainePartagee(u"S" + String(1, static_cast<Char>(u'a' + K++)));
    C.Remplir(S);
    String LRefus;
    try {
      Sejours.Creer(S);
    } catch (const EExceptionReferencementInvalide& E) {
      LRefus = E.Message();
    }
    EXPECT_EQ(LRefus, C.Accepte ? String() : String(u"Erreur de référencement")) << C.Cas;
  }

  for (const Cardinal N : {Paris, Lyon, Nice, Brest}) {
    EXPECT_TRUE(Sejours.EstArticleReference(N) || Lieux.EstArticleReference(N)) << N;
    try {
      Lieux.Supprimer({N});
      ADD_FAILURE() << N;
    } catch (const EExceptionReferencementArticleSurSuppression& E) {
      EXPECT_EQ(E.Message(), u"Tentative de suppression d'un article référencé");
    }
  }
  EXPECT_FALSE(Lieux.EstArticleReference(Libre));
  Lieux.Supprimer({Libre});
  EXPECT_FALSE(Lieux.ExisteArticle(Libre));
}

// Every declared table resolves against its row; a faulty declaration names
// its file and line.
TEST(DeclarationTableCY, VerificationDesDeclarations) {
  const std::vector<const TypeDeclarationTableCY*> L = DeclarationsTablesCY();
  const TypeDeclarationTableCY* LFautes = nullptr;
  const TypeDeclarationTableCY* LInconnu = nullptr;
  for (const TypeDeclarationTableCY* D : L) {
    if (D->Classe == &TXiFautesEssaiCY::ClassInfo()) {
      LFautes = D;
    } else if (D->Classe == &TXiChampInconnuEssaiCY::ClassInfo()) {
      LInconnu = D;
    } else if (D->Classe != &TXiSansComparateurEssaiCY::ClassInfo()) {
      EXPECT_EQ(VerifierDeclarationTableCY(*D), std::vector<String>{}) << UTF8Encode(D->Classe->Nom);
    }
  }
  ASSERT_TRUE(LFautes && LInconnu);
  EXPECT_EQ(&TXiSejourEssaiCY::Declaration(), &TXiSejourEssaiCY::Declaration());
  EXPECT_EQ(TXiSejourEssaiCY::Declaration().References.size(), 4u);

  const String LLieu = UTF8ToString(__FILE__) + u":";
  auto Lieu = [&](const TypeDeclarationTableCY* D) {
    const std::string N = std::to_string(D->Ligne);
    return LLieu + String(N.begin(), N.end()) + u": " + D->Classe->Nom + u": ";
  };
  EXPECT_EQ(VerifierDeclarationTableCY(*LInconnu),
            std::vector<String>{Lieu(LInconnu) +
                                u"IndexNom: Erreur lors de la création de l'index : Champ \"Nmo\" inexistant ou infos "
                                u"RTTI non renseignées ! : "});
  const String F = Lieu(LFautes);
  EXPECT_EQ(VerifierDeclarationTableCY(*LFautes),
            (std::vector<String>{
                F + u"IndexZone: filtre \"Nom\" inexistant ou non booléen",
                F + u"TriOrdre: champ de tri \"Nom\" inexistant ou non entier",
                F + u"référence \"Adresse.Ville\" : chemin inexistant ou champ non cardinal",
                F + u"référence \"Nom\" : chemin inexistant ou champ non cardinal",
                F + u"référence \"Zone\" : chemin inexistant ou champ non cardinal",
                F + u"référence \"Zone\" : champ de genre \"Actif\" inexistant ou d'un autre type",
                F + u"NumeroArticleDeZone: l'index \"IndexZone\" n'est pas unique",
                F + u"NumerosArticlesDeNom: l'index \"IndexNom\" est unique",
                F + u"NumeroArticleDeCode: les champs ne sont pas les champs de tête de l'index \"IndexNom\"",
            }));
}

}  // namespace test_DeclarationTableCYTest

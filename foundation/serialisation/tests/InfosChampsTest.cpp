#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "OutilsTest.h"
#include "foundation/base/Chaine.h"
#include "foundation/serialisation/AttributsTypes.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/InfosChamps.h"
#include "foundation/serialisation/TableauStatique.h"

namespace cy {

CY_ENUM(TypeJourChamps, Lundi, Mardi, Mercredi, Jeudi, Vendredi, Samedi, Dimanche);
CY_ENUM(TypeCouleurChamps, cRouge, cVert, cBleu, cJaune, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16,
        c17, c18, c19, c20, c21, c22, c23, c24, c25, c26);  // a set of 4 bytes

#define CY_CHAMPS_TypeHoraireChamps(C)  \
  C(Integer, Debut)                     \
  C(Integer, Fin)                       \
  C(Cardinal, Pause)
CY_DECLARER_RECORD(TypeHoraireChamps);
CY_DEFINIR_RECORD(TypeHoraireChamps)

#define CY_CHAMPS_TypeAdresseChamps(C)  \
  C(String, Ville)                      \
  C(Integer, CodePostal)
CY_DECLARER_RECORD(TypeAdresseChamps);
CY_DEFINIR_RECORD(TypeAdresseChamps)

// A record that declares its own comparer (by X only) and its own string form.
#define CY_CHAMPS_TypePointChamps(C)  \
  C(Integer, X)                       \
  C(Integer, Y)
CY_DECLARER_RECORD(TypePointChamps);
CY_DEFINIR_RECORD(TypePointChamps)

using TypeHorairesParJourChamps = TTableauStatique<TypeJourChamps, TypeHoraireChamps>;
using TypeNotesChamps = TTableauIntervalle<1, 5, Word>;
using TypeGrilleChamps = TTableauIntervalle2<1, 2, 1, 2, Byte>;

#define CY_CHAMPS_TypeArticleChamps(C)                           \
  C(Integer, Numero)                                             \
  C(String, Libelle)                                             \
  C(TDateTime, Date)                                             \
  C(TGUID, Id)                                                   \
  C(TSet<TypeCouleurChamps>, Couleurs)                           \
  C(TypeAdresseChamps, Adresse)                                  \
  C(TypeHorairesParJourChamps, Jours)                            \
  C(TypeNotesChamps, Notes)                                      \
  C(TypeGrilleChamps, Grille)                                    \
  C(TBytes, Donnees)                                             \
  C(TArray<Integer>, Valeurs)                                    \
  C(TypeJourChamps, Jour)                                        \
  C(TypePointChamps, Point)                                      \
  C(Single, Petit)
CY_DECLARER_RECORD(TypeArticleChamps);
CY_DEFINIR_RECORD(TypeArticleChamps)

}  // namespace cy

using namespace cy;

namespace {

int gAppelsComparateurPoint = 0;

class TComparateurPointDecl : public TComparerDecl {
 public:
  IPtr<IComparateurNonType> GetComparateur() const override {
    ++gAppelsComparateurPoint;
    return ComparateurDeFonction([](const void* A, const void* B) {
      return TBaseComparer::ComparerInteger(&static_cast<const TypePointChamps*>(A)->X,
                                            &static_cast<const TypePointChamps*>(B)->X);
    });
  }
};

class TReprPointDecl : public TStringReprDecl {
 public:
  String ToStringRepr(const void* AValeur) const override {
    const auto* P = static_cast<const TypePointChamps*>(AValeur);
    if (P->X < 0) throw EConvertError(u"négatif");
    return u"(" + IntToStr(P->X) + u";" + IntToStr(P->Y) + u")";
  }
};

class TSerialiseurPointDecl : public TSerializerDecl {
 public:
  TSerialiseur_ GetSerialiseur() const override {
    return [](TypeModeSerialisation AMode, void* AContenu, IFormatter* F) {
      auto* P = static_cast<TypePointChamps*>(AContenu);
      TBaseSerialiseur::SerialiserInteger(AMode, &P->X, F);
      TBaseSerialiseur::SerialiserInteger(AMode, &P->Y, F);
    };
  }
};

// The attributes are placed before any description of the record is built.
const bool kAttributsPoint = [] {
  DeclarerComparateurType(TypeInfo<TypePointChamps>(), ClasseDeclaration<TComparateurPointDecl>());
  DeclarerStringReprType(TypeInfo<TypePointChamps>(), ClasseDeclaration<TReprPointDecl>());
  DeclarerSerialiseurType(TypeInfo<TypePointChamps>(), ClasseDeclaration<TSerialiseurPointDecl>());
  return true;
}();

Integer Cmp(TypeFoncComparaisonNonType F, const void* A, const void* B) { return F(A, B); }

// ---- Comparison functions -----------------------------------------------------------------------

TEST(AttributsTypesTest, FonctionsDeComparaison) {
  const TBytes LVide, LUn{1}, L357{3, 5, 5}, L357b{3, 5, 7};
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerBlob, &LVide, &LUn), -1);
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerBlob, &L357, &L357b), -1);
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerBlob, &L357b, &L357), 1);
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerBlob, &LVide, &LVide), 0);
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerBlob, &LUn, &L357), -1);  // shorter first

  const Byte E1[4] = {1, 0, 0xFF, 0}, E2[4] = {2, 0, 0, 0};
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerEnsembleQuatreOctets, E1, E2), -1);
  EXPECT_EQ(ComparerOctets(E1, E2, 0), 0);
  EXPECT_EQ(ComparerOctets(E1, E2, -3), 0);

  const Double NaN = std::numeric_limits<Double>::quiet_NaN(), Un = 1.0, Deux = 2.0;
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerDate, &NaN, &Un), 0);
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerDate, &Un, &Deux), -1);
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerDouble, &NaN, &Un), 1);  // a positive NaN is greater
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerDouble, &Deux, &Un), 1);

  const String A = u"Été", B = u"éTÉ", C = u"Hiver";
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerTexte, &A, &B), 0);
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerTexte, &A, &C), -1);

  const Integer IMoins = -1, IUn = 1;
  const Cardinal CGrand = 0xFFFFFFFFu, CUn = 1;
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerInteger, &IMoins, &IUn), -1);
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerCardinal, &CGrand, &CUn), 1);
  const Word W1 = 0x8000, W2 = 1;
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerWord, &W1, &W2), 1);
  const TGUID G1 = GUID("{00000001-0000-0000-0000-000000000000}"), G2 = GUID("{00000000-0000-0000-0000-000000000001}");
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerTGUID, &G1, &G2), 1);  // first byte first

  IPtr<IComparateurNonType> LEns(Construire<TComparateurEnsemble>(3));
  const Byte T1[3] = {0, 0, 1}, T2[3] = {0, 0, 2};
  EXPECT_EQ(LEns->Comparer(T1, T2), -1);
}

// ---- Serialisation functions --------------------------------------------------------------------

TEST(AttributsTypesTest, SerialiseursLisentCeQuIlsEcrivent) {
  Integer I = -5;
  Word W = 0xBEEF;
  Cardinal C = 0xFFFFFFF0u;
  Double D = 2.5;
  TDateTime T(45000.25);
  Boolean B = true;
  Char Ch = u'é';
  String S = u"chaîne";
  const TBytes LOctets = test::EcrireBinaire([&](TBinaryFormatter& F) {
    TBaseSerialiseur::SerialiserInteger(mSerialise, &I, &F);
    TBaseSerialiseur::SerialiserWord(mSerialise, &W, &F);
    TBaseSerialiseur::SerialiserCardinal(mSerialise, &C, &F);
    TBaseSerialiseur::SerialiserDouble(mSerialise, &D, &F);
    TBaseSerialiseur::SerialiserTDateTime(mSerialise, &T, &F);
    TBaseSerialiseur::SerialiserBool(mSerialise, &B, &F);
    TBaseSerialiseur::SerialiserChar(mSerialise, &Ch, &F);
    TBaseSerialiseur::SerialiserString(mSerialise, &S, &F);
  });
  // The same bytes as the formatter's own operations.
  const TBytes LAttendu = test::EcrireBinaire([&](TBinaryFormatter& F) {
    F.WriteNombre(I);
    F.WriteWord(W);
    F.WriteNombreCardinal(C);
    F.WriteDouble(D);
    F.WriteDateTime(T, false);
    F.WriteBoolean(B);
    F.WriteChar(Ch);
    F.WriteString(S);
  });
  EXPECT_EQ(LOctets, LAttendu);
  Integer I2 = 0;
  Word W2 = 0;
  Cardinal C2 = 0;
  Double D2 = 0;
  TDateTime T2;
  Boolean B2 = false;
  Char Ch2 = 0;
  String S2 = u"ancienne valeur";
  test::LireBinaire(LOctets, [&](TBinaryFormatter& F) {
    TBaseSerialiseur::SerialiserInteger(mDeserialise, &I2, &F);
    TBaseSerialiseur::SerialiserWord(mDeserialise, &W2, &F);
    TBaseSerialiseur::SerialiserCardinal(mDeserialise, &C2, &F);
    TBaseSerialiseur::SerialiserDouble(mDeserialise, &D2, &F);
    TBaseSerialiseur::SerialiserTDateTime(mDeserialise, &T2, &F);
    TBaseSerialiseur::SerialiserBool(mDeserialise, &B2, &F);
    TBaseSerialiseur::SerialiserChar(mDeserialise, &Ch2, &F);
    TBaseSerialiseur::SerialiserString(mDeserialise, &S2, &F);
  });
  EXPECT_EQ(I2, I);
  EXPECT_EQ(W2, W);
  EXPECT_EQ(C2, C);
  EXPECT_EQ(D2, D);
  EXPECT_EQ(T2, T);
  EXPECT_EQ(B2, B);
  EXPECT_EQ(Ch2, Ch);
  EXPECT_EQ(S2, S);
}

// ---- Declarations, attributes and caches -------------------------------------------------------

class TReprMinimaleDecl : public TStringReprDecl {
 public:
  String ToStringRepr(const void*) const override { return u"x"; }
};

TEST(AttributsTypesTest, DeclarationsEtAttributsTrouvesParLeCache) {
  Integer V = 7;
  EXPECT_FALSE(ClasseDeclaration<TReprMinimaleDecl>()->FromStrinRepr(&V, u"12"));
  EXPECT_EQ(V, 7);

  // The attribute's comparer is the type's comparer; the declaration ran once.
  const int LAvant = gAppelsComparateurPoint;
  IPtr<IComparateurNonType> C1 = GetComparateurType(TypeInfo<TypePointChamps>(), sizeof(TypePointChamps));
  IPtr<IComparateurNonType> C2 = GetComparateurType(TypeInfo<TypePointChamps>(), 1);
  ASSERT_TRUE(C1);
  EXPECT_EQ(C1.get(), C2.get());
  EXPECT_EQ(gAppelsComparateurPoint, LAvant);
  const TypePointChamps P1{1, 9}, P2{2, 0};
  EXPECT_EQ(C1->Comparer(&P1, &P2), -1);
  EXPECT_EQ(GetStringReprType(TypeInfo<TypePointChamps>(), 8), ClasseDeclaration<TReprPointDecl>());
  EXPECT_NE(GetSerialiseurType(TypeInfo<TypePointChamps>(), 8), nullptr);

  // Registered entries, kinds and sizes.
  const Integer IMoins = -1, IUn = 1;
  const Cardinal CMoins = 0xFFFFFFFFu, CUn = 1;
  EXPECT_EQ(GetComparateurType(TypeInfo<Integer>(), 4)->Comparer(&IMoins, &IUn), -1);
  EXPECT_EQ(GetComparateurType(TypeInfo<Cardinal>(), 4)->Comparer(&CMoins, &CUn), 1);
  EXPECT_FALSE(GetComparateurType(nullptr, 4));
  EXPECT_FALSE(GetComparateurType(TypeInfo<UInt64>(), 8));
  EXPECT_FALSE(GetComparateurType(TypeInfo<Single>(), 4));
  EXPECT_TRUE(GetComparateurType(TypeInfo<TSet<TypeCouleurChamps>>(), 4));
  EXPECT_EQ(GetSerialiseurType(TypeInfo<String>(), 0), &TBaseSerialiseur::SerialiserString);
  EXPECT_EQ(GetSerialiseurType(TypeInfo<Byte>(), 1), nullptr);  // no serialiser of another width
  EXPECT_EQ(GetStringReprType(TypeInfo<Integer>(), 4), nullptr);

  // A type already present is refused.
  try {
    TInfosGlobalesComparateurs::Ajouter(TypeInfo<Integer>(), nullptr);
    FAIL();
  } catch (const EListError& E) {
    EXPECT_EQ(E.Message(), u"Doublons non autorisés");
  }
}

// A cache that counts its computations.
int gCalculs = 0;
class TCacheEssai : public TSingletonInfosGlobales<TCacheEssai, Integer> {
 public:
  static Integer CalculerInfo(PTypeInfo T, Integer ASize) {
    ++gCalculs;
    return T ? ASize : -1;
  }
  static TArray<std::pair<PTypeInfo, Integer>> EntreesFixes() { return {{TypeInfo<Word>(), 99}}; }
};

TEST(AttributsTypesTest, UnCalculParType) {
  EXPECT_EQ(TCacheEssai::GetInfo(TypeInfo<Word>(), 2), 99);
  EXPECT_EQ(gCalculs, 0);
  EXPECT_EQ(TCacheEssai::GetInfo(TypeInfo<Integer>(), 4), 4);
  EXPECT_EQ(TCacheEssai::GetInfo(TypeInfo<Integer>(), 8), 4);  // the first size decides
  EXPECT_EQ(TCacheEssai::GetInfo(nullptr, 8), -1);
  EXPECT_EQ(TCacheEssai::GetInfo(nullptr, 9), -1);
  EXPECT_EQ(gCalculs, 2);
}

// ---- Field descriptions -------------------------------------------------------------------------

TEST(InfosChampsTest, DescriptionsParNomAvecSousRecordsEtTableaux) {
  ASSERT_TRUE(kAttributsPoint);
  auto I = ConstruireInfosChamps<TypeArticleChamps>();
  const std::size_t kJours = offsetof(TypeArticleChamps, Jours);

  TInfoChamp* V = I->GetInfoChamp(u"adresse.ville");
  ASSERT_TRUE(V);
  EXPECT_EQ(V->NomChamp(), u"Adresse.Ville");
  EXPECT_EQ(V->Offset(), static_cast<Integer>(offsetof(TypeArticleChamps, Adresse) + offsetof(TypeAdresseChamps, Ville)));
  EXPECT_EQ(V->Parent(), I->GetInfoChamp(u"Adresse"));
  EXPECT_EQ(I->GetInfoChamp(u"Absent"), nullptr);
  EXPECT_EQ(GetInfoChamp(nullptr, u"Numero"), nullptr);

  // A static array indexed by an enumeration of seven values, elements of 12 bytes.
  TInfoChamp* J = I->GetInfoChamp(u"Jours");
  ASSERT_TRUE(J);
  EXPECT_EQ(J->TypeKind(), tkArray);
  EXPECT_EQ(J->ValeursEnum().size(), 7u);
  ASSERT_TRUE(I->GetInfoChamp(u"Jours[Lundi]"));
  EXPECT_EQ(I->GetInfoChamp(u"Jours[Lundi]")->Offset(), static_cast<Integer>(kJours));
  EXPECT_EQ(I->GetInfoChamp(u"Jours[Dimanche]")->Offset(), static_cast<Integer>(kJours + 72));
  EXPECT_EQ(I->GetInfoChamp(u"Jours[Mardi].Fin")->Offset(), static_cast<Integer>(kJours + 12 + 4));
  const TArray<TInfoChamp*> LDebuts = I->GetChamps(u"Jours[*].Debut");
  ASSERT_EQ(LDebuts.size(), 7u);
  for (std::size_t K = 0; K < 7; ++K) {
    ASSERT_TRUE(LDebuts[K]);
    EXPECT_EQ(LDebuts[K]->Offset(), static_cast<Integer>(kJours + 12 * K));
  }
  EXPECT_EQ(LDebuts[6]->NomChamp(), u"Jours[Dimanche].Debut");
  EXPECT_EQ(I->GetChamps(u"Jours[*].Absent"), TArray<TInfoChamp*>(7, nullptr));
  EXPECT_TRUE(I->GetChamps(u"Numero[*]").empty());
  EXPECT_TRUE(I->GetChamps(u"Absent[*]").empty());
  EXPECT_EQ(I->GetChamps(u"Numero"), TArray<TInfoChamp*>{I->GetInfoChamp(u"Numero")});

  // An array indexed 1..5 gives [0] to [4]; a two-dimension array no element.
  EXPECT_TRUE(I->GetInfoChamp(u"Notes[0]"));
  EXPECT_TRUE(I->GetInfoChamp(u"Notes[4]"));
  EXPECT_FALSE(I->GetInfoChamp(u"Notes[5]"));
  EXPECT_EQ(I->GetInfoChamp(u"Notes[4]")->Offset(), static_cast<Integer>(offsetof(TypeArticleChamps, Notes) + 8));
  EXPECT_TRUE(I->GetInfoChamp(u"Grille"));
  EXPECT_TRUE(I->GetInfoChamp(u"Grille")->ValeursEnum().empty());
  EXPECT_FALSE(I->GetInfoChamp(u"Grille[0]"));

  // Byte arrays compare as blobs; other dynamic arrays have no comparer.
  EXPECT_TRUE(I->GetInfoChamp(u"Donnees")->Comparateur());
  EXPECT_FALSE(I->GetInfoChamp(u"Valeurs")->Comparateur());

  EXPECT_EQ(I->GetInfoChamp(u"Date")->ToString(),
            u"Date @" + IntToStr(offsetof(TypeArticleChamps, Date)) + u" : tkFloat");
  EXPECT_EQ(I->GetNomChamps().front(), u"Numero");
  EXPECT_EQ(I->GetListeChamps().size(), I->GetNomChamps().size());

  // A null type or another kind: no description.
  EXPECT_TRUE(ConstruireInfosChamps(nullptr)->GetListeChamps().empty());
  EXPECT_TRUE(ConstruireInfosChamps(TypeInfo<Integer>())->GetListeChamps().empty());
}

TypeArticleChamps Article(Integer ANumero, const String& ALibelle, Double ADate) {
  TypeArticleChamps A{};
  A.Numero = ANumero;
  A.Libelle = ALibelle;
  A.Date = TDateTime(ADate);
  return A;
}

TEST(InfosChampsTest, ComparateurSurUneListeOrdonneeDeChamps) {
  auto I = ConstruireInfosChamps<TypeArticleChamps>();
  auto C = TComparateurChamps::CreerDepuisChamps({u"!Date", u"Libelle^"}, I.get());
  EXPECT_EQ(C->ToString(), u"[!Date, Libelle]");
  const TypeArticleChamps A = Article(1, u"ÉTÉ", 100), B = Article(2, u"ete", 100), D = Article(3, u"automne", 200);
  EXPECT_EQ(C->ComparerArticles(&A, &B), 0);  // same date, texts equal without case or accents
  EXPECT_EQ(C->ComparerArticles(&A, &D), 1);  // descending dates
  EXPECT_EQ(C->ComparerArticles(&D, &A, 1), -1);

  // Sorting by an ordered key list: text in the locale's order, then number.
  TArray<TypeArticleChamps> L{Article(3, u"b", 0), Article(1, u"B", 0), Article(2, u"a", 0), Article(0, u"é", 0),
                             Article(4, u"e", 0)};
  auto CT = TComparateurChamps::CreerDepuisChamps({u"Libelle", u"Numero"}, I.get());
  std::sort(L.begin(), L.end(), [&](const auto& X, const auto& Y) { return CT->ComparerArticles(&X, &Y) < 0; });
  TArray<Integer> LOrdre;
  for (const auto& X : L) LOrdre.push_back(X.Numero);
  EXPECT_EQ(LOrdre, (TArray<Integer>{2, 1, 3, 4, 0}));

  // Level 1 compares the first key only.
  auto C2 = TComparateurChamps::CreerDepuisChamps({u"Libelle", u"!Numero"}, I.get());
  const TypeArticleChamps E = Article(1, u"x", 0), F = Article(2, u"x", 0);
  EXPECT_EQ(C2->ComparerArticles(&E, &F, 1), 0);
  EXPECT_EQ(C2->ComparerArticles(&E, &F, 0), 1);
  EXPECT_EQ(C2->ComparerArticles(&E, &F, 9), 1);  // above the count: all keys

  // GUIDs byte by byte, sets from their first byte, sub-record fields.
  TypeArticleChamps G1{}, G2{};
  G1.Id = GUID("{00000002-0000-0000-0000-000000000000}");
  G2.Id = GUID("{00000001-FFFF-0000-0000-000000000000}");
  G1.Couleurs = {cRouge, c26};
  G2.Couleurs = {cVert};
  G1.Adresse.CodePostal = 75000;
  G2.Adresse.CodePostal = 13000;
  EXPECT_EQ(TComparateurChamps::CreerDepuisChamps({u"Id"}, I.get())->ComparerArticles(&G1, &G2), 1);
  EXPECT_EQ(TComparateurChamps::CreerDepuisChamps({u"Couleurs"}, I.get())->ComparerArticles(&G1, &G2), -1);
  EXPECT_EQ(TComparateurChamps::CreerDepuisChamps({u"adresse.codepostal"}, I.get())->ComparerArticles(&G1, &G2), 1);
  G1.Jours[Mardi].Debut = 8;
  EXPECT_EQ(TComparateurChamps::CreerDepuisChamps({u"Jours[Mardi].Debut"}, I.get())->ComparerArticles(&G1, &G2), 1);
  G2.Donnees = {1};
  EXPECT_EQ(TComparateurChamps::CreerDepuisChamps({u"Donnees"}, I.get())->ComparerArticles(&G1, &G2), -1);

  // Keys from descriptions; a null description gives a key without field.
  auto CI = TComparateurChamps::CreerDepuisInfosChamps({I->GetInfoChamp(u"Numero"), nullptr});
  EXPECT_EQ(CI->ToString(), u"[Numero, (nil)]");
  EXPECT_EQ(CI->GetChamps(), (TArray<TInfoChamp*>{I->GetInfoChamp(u"Numero"), nullptr}));
}

TEST(InfosChampsTest, ErreursDeCreationDuComparateur) {
  auto I = ConstruireInfosChamps<TypeArticleChamps>();
  struct {
    const char16_t* Nom;
    const char16_t* Message;
  } const kCas[] = {
      {u"!Absent^",
       u"Erreur lors de la création de l'index : Champ \"Absent\" inexistant ou infos RTTI non renseignées ! : "},
      {u"Valeurs", u"Erreur lors de la création de l'index : pas de comparateur pour le champ \"Valeurs\""},
      {u"Petit", u"Erreur lors de la création de l'index : pas de comparateur pour le champ \"Petit\""},
  };
  for (const auto& K : kCas) {
    try {
      TComparateurChamps::CreerDepuisChamps({u"Numero", K.Nom}, I.get());
      ADD_FAILURE() << UTF8Encode(K.Nom);
    } catch (const EExceptionErreurCreationIndex& E) {
      EXPECT_EQ(E.Message(), K.Message);
    }
  }
  EXPECT_THROW(TComparateurChamps::CreerDepuisChamps({u"Numero"}, nullptr), EExceptionErreurCreationIndex);
  // "^" on a field that is not a text is ignored.
  EXPECT_EQ(TComparateurChamps::CreerDepuisChamps({u"Numero^"}, I.get())->NbChamps(), 1);
}

TEST(InfosChampsTest, ChampsQuiDifferentSaufCeuxCouvertsParLeurParent) {
  auto I = ConstruireInfosChamps<TypeArticleChamps>();
  auto C = TComparateurChamps::CreerDepuisChamps({u"Numero", u"Point.Y", u"Point", u"Libelle", u"Adresse.Ville"}, I.get());
  TypeArticleChamps A{}, B{};
  A.Numero = 1;
  B.Numero = 2;
  A.Point = {1, 1};
  B.Point = {1, 2};  // Y differs, but Point compares itself (by X only)
  A.Adresse.Ville = u"Lyon";
  B.Adresse.Ville = u"Nice";  // Adresse has no comparer of its own: reported
  EXPECT_EQ(C->CompareContenusGaranti_(&A, &B),
            (TArray<TInfoChamp*>{I->GetInfoChamp(u"Numero"), I->GetInfoChamp(u"Adresse.Ville")}));
  EXPECT_TRUE(AChampsEnCommun(C->GetChamps(), {I->GetInfoChamp(u"Libelle")}));
  EXPECT_FALSE(AChampsEnCommun(C->GetChamps(), {I->GetInfoChamp(u"Date")}));
  EXPECT_TRUE(ChampPresent(I->GetInfoChamp(u"Point"), C->GetChamps()));
}

TEST(InfosChampsTest, ValeursEnTexteEtFiltres) {
  auto I = ConstruireInfosChamps<TypeArticleChamps>();
  TypeArticleChamps A{};
  A.Numero = -12;
  A.Libelle = u"Été";
  A.Date = TDateTime(1.5);
  A.Jour = Mercredi;
  A.Couleurs = {cVert, cBleu};
  A.Point = {3, 4};
  A.Notes[2] = 7;
  auto Texte = [&](const char16_t* N) { return I->GetInfoChamp(N)->StrContenuChamp(&A); };
  EXPECT_EQ(Texte(u"Numero"), u"-12");
  EXPECT_EQ(Texte(u"Libelle"), u"Été");
  EXPECT_EQ(Texte(u"Date"), u"1.5");
  EXPECT_EQ(Texte(u"Jour"), u"Mercredi");
  EXPECT_EQ(Texte(u"Couleurs"), u"[cVert,cBleu]");
  EXPECT_EQ(Texte(u"Valeurs"), u"[]");
  A.Valeurs = {1, 2};
  EXPECT_EQ(Texte(u"Valeurs"), u"[1,2]");
  EXPECT_EQ(Texte(u"Notes"), u"[0,7,0,0,0]");
  EXPECT_EQ(Texte(u"Point"), u"(3;4)");
  EXPECT_EQ(Texte(u"Id"), u"{00000000-0000-0000-0000-000000000000}");
  A.Point.X = -1;  // the string form fails
  EXPECT_EQ(Texte(u"Point"), u"<Invalide, exception dans TInfoChamp.StrContenuChamp>");

  // With mfStd the sub-record with a string form is one column; with mfRaw its fields too.
  const TArray<String> LStd = I->NomsChamps(mfStd), LRaw = I->NomsChamps(mfRaw);
  auto Contient = [](const TArray<String>& L, const String& P) {
    return std::any_of(L.begin(), L.end(), [&](const String& S) { return StartsStr(P + u" @", S); });
  };
  EXPECT_TRUE(Contient(LStd, u"Point"));
  EXPECT_FALSE(Contient(LStd, u"Point.X"));
  EXPECT_TRUE(Contient(LRaw, u"Point.X"));
  EXPECT_FALSE(Contient(LStd, u"Adresse"));  // a record without string form shows through its fields
  EXPECT_TRUE(Contient(LStd, u"Adresse.Ville"));
  EXPECT_TRUE(Contient(LRaw, u"Adresse"));
  EXPECT_EQ(I->StrContenuSimple(&A, mfStd).size(), LStd.size());
  EXPECT_EQ(I->ContenuInexistant(mfStd), TArray<String>(LStd.size(), u"<>"));
  EXPECT_TRUE(StartsStr(u"Numero @0 : tkInteger; Libelle @", I->ToString()));

  // An enumeration value above its type's maximum.
  EXPECT_TRUE(I->GetInfoChamp(u"Jour")->CheckValue(&A));
  reinterpret_cast<Byte*>(&A)[offsetof(TypeArticleChamps, Jour)] = 7;
  EXPECT_FALSE(I->GetInfoChamp(u"Jour")->CheckValue(&A));
  EXPECT_TRUE(I->GetInfoChamp(u"Numero")->CheckValue(&A));
}

}  // namespace

// Row records whose texts are held as TChainePartagee: the same byte forms as
// the record written with String fields (binary, text and XML formatters,
// parameter serialisers, field serialisers), the same orders, and copies of
// rows that share the texts instead of duplicating them.
#include <gtest/gtest.h>

#include "dataengine/DeclarationTable.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/FormateurTexte.h"
#include "foundation/serialisation/FormateurXml.h"
#include "foundation/serialisation/InfoServiceInvocableAuto.h"
#include "foundation/serialisation/InfosChamps.h"
#include "foundation/serialisation/SerialisateursParametres.h"
#include "foundation/serialisation/tests/OutilsTest.h"
#include "foundation/base/Encodage.h"

namespace cy {

// The same field list, once as a row (texts shared) and once as a plain record.
#define CY_CHAMPS_TypeLigneTexteEssai(C) \
  C(Integer, Code)                      \
  C(String, Nom)                        \
  C(String, Titre, u"sans titre")       \
  C(Boolean, Actif)
CY_DECLARER_LIGNE(TypeLigneTexteEssai);
CY_DEFINIR_RECORD(TypeLigneTexteEssai)

#define CY_CHAMPS_TypeRecordTexteEssai(C) CY_CHAMPS_TypeLigneTexteEssai(C)
CY_DECLARER_RECORD(TypeRecordTexteEssai);
CY_DEFINIR_RECORD(TypeRecordTexteEssai)

#define CY_INDEX_TTableTexteEssai(I)   \
  I(IndexNom, Unique, "", "Nom")       \
  I(IndexTitre, NonUnique, "", "Titre^", "Code")
CY_DECLARER_TABLE(TTableTexteEssai, TypeLigneTexteEssai);
CY_DEFINIR_TABLE(TTableTexteEssai)

}  // namespace cy

using namespace cy;
using namespace cy::test;

namespace test_LigneChainePartagee {

TypeLigneTexteEssai Ligne(Integer ACode, const String& ANom, const String& ATitre = u"t") {
  TypeLigneTexteEssai R;
  R.Code = ACode;
  R.Nom = TChainePartagee(ANom);
  R.Titre = TChainePartagee(ATitre);
  R.Actif = true;
  return R;
}

TypeRecordTexteEssai Record(const TypeLigneTexteEssai& L) {
  return {L.Code, L.Nom.EnChaine(), L.Titre.EnChaine(), L.Actif};
}

// The bytes a parameter serialiser of the type writes for a value.
template <class T>
TBytes OctetsParametre(const T& AValeur) {
  const IPtr<ISerialisateurParametre> S = CreerSerialisateurParametre(TypeInfo<T>());
  TConteneurParametre* C = S->CreerConteneur(u"x");
  S->CopierValeur(&AValeur, C->AdresseValeur(), false);
  const TBytes R = EcrireBinaire([&](TBinaryFormatter& F) { S->SerialiserValeur(C, &F, TFSTout::Classe(), false); });
  S->DetruireConteneur(C, false);
  return R;
}

// Each field written through the formatter's type-driven Write.
template <class T>
TBytes OctetsChamps(const T& AValeur, TCustomFormateur& F, TBytesStream& AFlux) {
  for (const TChampInfo& C : TypeInfo<T>()->Champs) {
    F.BeginWriteField(C.Nom);
    F.Write(reinterpret_cast<const Byte*>(&AValeur) + C.Offset, 0, C.Type);
    F.EndWriteField();
  }
  return AFlux.Bytes();
}

template <class T>
TBytes EcrireTexte(const T& AValeur) {
  TBytesStream LFlux;
  TFormateurTexte* F = Construire<TFormateurTexte>(TEncoding::UTF8(), &LFlux, false);
  OctetsChamps(AValeur, *F, LFlux);
  F->Free();
  return LFlux.Bytes();
}

template <class T>
TBytes EcrireXml(const T& AValeur) {
  TBytesStream LFlux;
  TFormateurXml* F = Construire<TFormateurXml>(&LFlux, false);
  F->BeginWriteField(u"Ligne");
  OctetsChamps(AValeur, *F, LFlux);
  F->EndWriteField();
  F->Free();
  return LFlux.Bytes();
}

}  // namespace test_LigneChainePartagee

using namespace test_LigneChainePartagee;

TEST(LigneChainePartagee, ChampsTextesDeclaresCommeChainesPartagees) {
  static_assert(std::is_same_v<decltype(TypeLigneTexteEssai::Nom), TChainePartagee>);
  static_assert(std::is_same_v<decltype(TypeLigneTexteEssai::Code), Integer>);
  static_assert(sizeof(TypeLigneTexteEssai) < sizeof(TypeRecordTexteEssai));
  const PTypeInfo T = TypeInfo<TypeLigneTexteEssai>();
  ASSERT_EQ(T->Champs.size(), 4u);
  EXPECT_EQ(T->Champs[1].Type->Kind, tkChainePartagee);
  EXPECT_EQ(T->Champs[1].Offset, offsetof(TypeLigneTexteEssai, Nom));
  EXPECT_TRUE(T->Gere);
  // The default of the list holds in the row too.
  EXPECT_EQ(TypeLigneTexteEssai().Titre.EnChaine(), u"sans titre");
}

// Hand-assembled: Int32 code, then each text as an Int32 UTF-8 byte count and
// its bytes, then the Boolean; the String record writes the same bytes.
TEST(LigneChainePartagee, SerialisateurParametreMemeFormeQueString) {
  const TypeLigneTexteEssai L = Ligne(7, u"é", String());
  const TBytes LAttendu = Octets().Int32(7).Chaine("\xC3\xA9").Chaine("").Brut({1});
  EXPECT_EQ(Hexa(OctetsParametre(L)), Hexa(LAttendu));
  EXPECT_EQ(Hexa(OctetsParametre(Record(L))), Hexa(LAttendu));

  // Read back into a row: the texts come back, a record value is freed cleanly.
  const IPtr<ISerialisateurParametre> S = CreerSerialisateurParametre(TypeInfo<TypeLigneTexteEssai>());
  TConteneurParametre* C = S->CreerConteneur(u"x");
  LireBinaire(Octets().Int32(9).Chaine("Salle \xC3\xA9t\xC3\xA9").Chaine("x").Brut({0}), [&](TBinaryFormatter& F) {
    S->DeserialiserValeur(C, &F, TFSTout::Classe(), false);
  });
  const auto& R = *static_cast<const TypeLigneTexteEssai*>(C->AdresseValeur());
  EXPECT_EQ(R.Code, 9);
  EXPECT_EQ(R.Nom.EnChaine(), u"Salle été");
  EXPECT_EQ(R.Titre.EnChaine(), u"x");
  EXPECT_FALSE(R.Actif);
  S->DetruireConteneur(C, false);
}

TEST(LigneChainePartagee, FormateursMemeFormeQueString) {
  for (const TypeLigneTexteEssai& L : {Ligne(1, u"Nom", u"Titre <&>"), Ligne(-5, String(), u"Ünï")}) {
    EXPECT_EQ(EcrireBinaire([&](TBinaryFormatter& F) {
                for (const TChampInfo& C : TypeInfo<TypeLigneTexteEssai>()->Champs)
                  F.Write(reinterpret_cast<const Byte*>(&L) + C.Offset, 0, C.Type);
              }),
              EcrireBinaire([&](TBinaryFormatter& F) {
                const TypeRecordTexteEssai R = Record(L);
                for (const TChampInfo& C : TypeInfo<TypeRecordTexteEssai>()->Champs)
                  F.Write(reinterpret_cast<const Byte*>(&R) + C.Offset, 0, C.Type);
              }));
    EXPECT_EQ(EcrireTexte(L), EcrireTexte(Record(L)));
    EXPECT_EQ(EcrireXml(L), EcrireXml(Record(L)));
  }
  // Read back through the type-driven Read.
  TypeLigneTexteEssai R;
  LireBinaire(Octets().Chaine("lu"), [&](TBinaryFormatter& F) { F.Read(&R.Nom, 0, TypeInfo<TChainePartagee>()); });
  EXPECT_EQ(R.Nom.EnChaine(), u"lu");
}

TEST(LigneChainePartagee, DescriptionsDeChamps) {
  const auto I = ConstruireInfosChamps<TypeLigneTexteEssai>();
  const TypeLigneTexteEssai L = Ligne(3, u"Dupont", u"Élève");
  TInfoChamp* Nom = I->GetInfoChamp(u"Nom");
  ASSERT_TRUE(Nom);
  EXPECT_EQ(Nom->StrContenuChamp(&L), u"Dupont");
  EXPECT_EQ(Nom->ToString(), u"Nom @4 : tkChainePartagee");
  // The field serialiser writes what the String one writes.
  ASSERT_TRUE(Nom->Serialiseur());
  TypeLigneTexteEssai E = L;
  EXPECT_EQ(Hexa(EcrireBinaire([&](TBinaryFormatter& F) { Nom->Serialiseur()(mSerialise, &E.Nom, &F); })),
            Hexa(Octets().Chaine("Dupont")));
  TypeLigneTexteEssai M;
  LireBinaire(Octets().Chaine("Durand"), [&](TBinaryFormatter& F) { Nom->Serialiseur()(mDeserialise, &M.Nom, &F); });
  EXPECT_EQ(M.Nom.EnChaine(), u"Durand");
}

// The orders of String fields: without case in the locale; "^" without case
// nor accents; "!" reversed.
TEST(LigneChainePartagee, ComparateursCommeLesChaines) {
  const auto I = ConstruireInfosChamps<TypeLigneTexteEssai>();
  const auto IR = ConstruireInfosChamps<TypeRecordTexteEssai>();
  struct Cas {
    std::vector<String> Champs;
    String A, B;
  };
  const Cas LCas[] = {{{u"Nom"}, u"abc", u"ABD"},      {{u"Nom"}, u"b", u"A"},       {{u"Nom"}, u"x", u"X"},
                      {{u"Nom^"}, u"élève", u"Eleve"}, {{u"Nom^"}, u"", u"a"},       {{u"!Nom"}, u"a", u"b"},
                      {{u"Nom"}, u"", u""},            {{u"Nom"}, u"z", String()}};
  for (const Cas& C : LCas) {
    const auto K = TComparateurChamps::CreerDepuisChamps(C.Champs, I.get());
    const auto KR = TComparateurChamps::CreerDepuisChamps(C.Champs, IR.get());
    const TypeLigneTexteEssai A = Ligne(0, C.A), B = Ligne(0, C.B);
    const TypeRecordTexteEssai RA = Record(A), RB = Record(B);
    EXPECT_EQ(K->ComparerArticles(&A, &B), KR->ComparerArticles(&RA, &RB)) << C.Champs[0].size() << C.A.size();
    EXPECT_EQ(K->ComparerArticles(&A, &A), 0);
  }
}

// Rows copied into the table, read back, and backed up in a transaction
// share their texts; a rollback gives the old texts back.
TEST(LigneChainePartagee, LesCopiesDeLignesPartagentLesTextes) {
  TTableTexteEssai T;
  TypeLigneTexteEssai L = Ligne(1, u"Alpha", u"Premier");
  const Cardinal N = T.Creer(L);
  EXPECT_TRUE(T.Ligne(N).Nom.MemeBloc(L.Nom));
  EXPECT_EQ(L.Nom.NombreDetenteurs(), 2u);
  TypeLigneTexteEssai Lu;
  ASSERT_TRUE(T.Lire(N, Lu));
  EXPECT_TRUE(Lu.Titre.MemeBloc(L.Titre));

  T.DebuterTransaction();
  TypeLigneTexteEssai M = Lu;
  M.Nom = TChainePartagee(u"Beta");
  ASSERT_TRUE(T.Modifier(N, M));
  // The backup holds the old texts, the article the new name and the old title.
  EXPECT_EQ(L.Nom.NombreDetenteurs(), 3u);  // L, Lu, the backup
  EXPECT_TRUE(T.Ligne(N).Titre.MemeBloc(L.Titre));
  EXPECT_EQ(T.IndexNom->GetPremierNumero(Ligne(0, u"beta")), N);
  T.AnnulerTransaction();
  EXPECT_EQ(T.Ligne(N).Nom.EnChaine(), u"Alpha");
  EXPECT_TRUE(T.Ligne(N).Nom.MemeBloc(L.Nom));
  EXPECT_EQ(T.IndexNom->GetPremierNumero(Ligne(0, u"ALPHA")), N);
  EXPECT_EQ(T.IndexNom->GetPremierNumero(Ligne(0, u"Beta")), 0u);
  EXPECT_EQ(M.Nom.NombreDetenteurs(), 1u);  // nothing of the rolled-back change is kept

  EXPECT_EQ(L.Nom.NombreDetenteurs(), 3u);  // L, Lu, the article
  T.SupprimerArticle(N);
  EXPECT_EQ(L.Nom.NombreDetenteurs(), 2u);
}

TEST(LigneChainePartagee, IndexTexteEtContenuRenduUnique) {
  TTableTexteEssai T;
  ASSERT_NE(T.Creer(Ligne(1, u"plan.doc", u"Été")), 0u);
  ASSERT_NE(T.Creer(Ligne(2, u"plan_dupl.doc", u"ete")), 0u);
  EXPECT_EQ(T.Creer(Ligne(3, u"PLAN.DOC")), 0u);  // the unique name refuses, without case
  EXPECT_EQ(T.HookRefus(), T.IndexNom);
  // "^": the two titles are the same key, ordered by code.
  EXPECT_EQ(T.IndexTitre->GetNumeros(Ligne(0, String(), u"ETE"), 1), (std::vector<Cardinal>{1, 2}));
  TypeLigneTexteEssai L = Ligne(3, u"plan.doc");
  EXPECT_TRUE(T.IndexNom->RendreContenuUnique(&L));
  EXPECT_EQ(L.Nom.EnChaine(), u"plan_dupl_dupl.doc");
  EXPECT_NE(T.Creer(L), 0u);
}

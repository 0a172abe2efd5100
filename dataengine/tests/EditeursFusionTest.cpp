// Merge editors: field paths, fields kept from the existing target row, the
// comparison of rows (by fields, or in memory without padding bytes), the
// standard refusals turned into refused results, and the cache editor's
// pseudo numbers.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "FusionEssai.h"
#include "dataengine/ExceptionsNet.h"
#include "dataengine/ResultatBase.h"
#include "foundation/security/SessionUtilisateur.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

namespace test_EditeursFusionTest {
#define CY_CHAMPS_TypeAdresseEditeursEssai(C) C(String, Rue) C(String, Ville) C(Integer, Code)
CY_DECLARER_RECORD(TypeAdresseEditeursEssai);
#define CY_CHAMPS_TypeContactEditeursEssai(C) \
  C(Cardinal, Ident)                          \
  C(String, Nom)                              \
  C(TypeAdresseEditeursEssai, Adresse)        \
  C(Int64, Taille)                            \
  C(Double, Poids)
CY_DECLARER_RECORD(TypeContactEditeursEssai);
}  // namespace test_EditeursFusionTest

namespace test_EditeursFusionTest {
CY_DEFINIR_RECORD(TypeAdresseEditeursEssai)
CY_DEFINIR_RECORD(TypeContactEditeursEssai)

TClassXiCS Cat() { return &TXiCategoriesFusionEssai::ClassInfo(); }
TClassXiCS Fic() { return &TXiFichesFusionEssai::ClassInfo(); }

TEST(EditeursFusion, CheminsDeChamps) {
  const PTypeInfo T = TypeInfo<TypeContactEditeursEssai>();
  TRttiNode LVille(T, u"Adresse.Ville");
  ASSERT_TRUE(LVille.EstValide());
  EXPECT_EQ(LVille.Champs().size(), 2u);
  TypeContactEditeursEssai A, B;
  A.Adresse.Ville = u"Lyon";
  EXPECT_EQ(*static_cast<const String*>(LVille.GetValeur(&A)), u"Lyon");
  EXPECT_FALSE(LVille.EstVide(&A));
  EXPECT_TRUE(LVille.EstVide(&B));
  LVille.CopierValeur(&B, &A);
  EXPECT_EQ(B.Adresse.Ville, u"Lyon");
  const String LAutre = u"Nice";
  LVille.SetValeur(&B, &LAutre);
  EXPECT_EQ(B.Adresse.Ville, u"Nice");
  EXPECT_EQ(B.Adresse.Rue, u"");
  // Unknown first name, a name that resolves only in part, case differences,
  // a trailing dot and an empty path give no valid node.
  for (const char16_t* C : {u"Inconnu.Ville", u"Adresse.Inconnu", u"Nom.Ville", u"adresse.ville", u"Adresse.", u""})
    EXPECT_FALSE(TRttiNode(T, C).EstValide()) << String(C).size();
  // Emptiness per kind: 64-bit integers at 0, never for a real.
  TRttiNode LTaille(T, u"Taille"), LPoids(T, u"Poids"), LCode(T, u"Adresse.Code");
  EXPECT_TRUE(LTaille.EstVide(&A));
  EXPECT_TRUE(LCode.EstVide(&A));
  EXPECT_FALSE(LPoids.EstVide(&A));
  A.Taille = 5;
  EXPECT_FALSE(LTaille.EstVide(&A));
}

using TEditeurCategories = TEditeurFusionEssai<TypeCategorieFusionEssai>;

struct TCible {
  TBaseFusionEssaiTenue Base = NouvelleBaseFusionEssai(3);
  Cardinal Existant = 0;
  TCible() {
    Base->Categorie(u"autre");
    Existant = Base->Categorie(u"Beta", 0);
  }
  // The translated source row: same name (its own shared text), rank given.
  TypeCategorieFusionEssai Source(Integer ARang) const {
    TypeCategorieFusionEssai L;
    L.Ident = 77;
    L.Nom = TChainePartagee(String(u"Beta"));
    L.Rang = ARang;
    return L;
  }
};

TEST(EditeursFusion, ChampsConservesDeLArticleExistant) {
  {
    TCible C;
    TEditeurCategories E(Cat(), C.Base.get());
    E.ConserverChamps({u"Rang", u"Inconnu"});
    EXPECT_EQ(E.ChampsConserves().size(), 1u);  // the unknown path is dropped
    TypeCategorieFusionEssai L = C.Source(5);
    EXPECT_EQ(E.ModifierExistant(1, C.Existant, &L), reInchange);
    EXPECT_EQ(E.NombreModifications, 0);
    EXPECT_EQ(L.Rang, 0);
    EXPECT_EQ(L.Ident, C.Base->Categories->Ligne(C.Existant).Ident);
  }
  {
    // Kept when filled: the existing rank is 0, so the source's stays and differs.
    TCible C;
    TEditeurCategories E(Cat(), C.Base.get());
    E.ConserverChampsRenseignes({u"Rang"});
    TypeCategorieFusionEssai L = C.Source(5);
    EXPECT_EQ(E.ModifierExistant(1, C.Existant, &L), reModifie);
    EXPECT_EQ(C.Base->Categories->Ligne(C.Existant).Rang, 5);
    // Now filled in the target: kept, and the rows are the same.
    L = C.Source(8);
    EXPECT_EQ(E.ModifierExistant(1, C.Existant, &L), reInchange);
    EXPECT_EQ(E.NombreModifications, 1);
  }
  // An existing article that cannot be read: refused.
  TCible C;
  TEditeurCategories E(Cat(), C.Base.get());
  TypeCategorieFusionEssai L = C.Source(0);
  EXPECT_EQ(E.ModifierExistant(1, 99, &L), reRefuse);
}

TEST(EditeursFusion, ComparaisonEnMemoire) {
  TCible C;
  TEditeurCategories E(Cat(), C.Base.get(), true);
  // Same text in another shared text: not the same row in memory.
  TypeCategorieFusionEssai L = C.Source(0);
  EXPECT_EQ(E.ModifierExistant(1, C.Existant, &L), reModifie);
  // The stored row itself, padding bytes scrambled: the same row. (Since
  // texts are four bytes wide this row has no padding left after the Ident;
  // the bytes between the Ident and the text are scrambled whatever they are.)
  TypeCategorieFusionEssai LMeme = C.Base->Categories->GetValeur(C.Existant);
  std::memset(reinterpret_cast<Byte*>(&LMeme) + sizeof(Cardinal), 0xA5,
              offsetof(TypeCategorieFusionEssai, Nom) - sizeof(Cardinal));
  EXPECT_EQ(E.ModifierExistant(1, C.Existant, &LMeme), reInchange);
  EXPECT_EQ(E.NombreModifications, 1);
  // Compared field by field, the first row was the same already.
  TEditeurCategories EChamps(Cat(), C.Base.get(), false);
  L = C.Source(0);
  EXPECT_EQ(EChamps.ModifierExistant(1, C.Existant, &L), reInchange);
}

// References that the test declares equivalent whatever their numbers.
class TEditeurFichesEquivalentes : public TEditeurFusionEssai<TypeFicheFusionEssai> {
 public:
  using TEditeurFusionEssai<TypeFicheFusionEssai>::TEditeurFusionEssai;
  Boolean Equivalentes = true;
  Boolean ReferencesEquivalentes(TXiClientServeur_*, Cardinal, Cardinal) override { return Equivalentes; }
};

TEST(EditeursFusion, ArticlesIdentiquesAuxReferencesEquivalentesPres) {
  auto B = NouvelleBaseFusionEssai(3);
  const Cardinal C1 = B->Categorie(u"a"), C2 = B->Categorie(u"b");
  const Cardinal F = B->Fiche(u"Nom", u"s", C1, u"Lyon");
  TEditeurFichesEquivalentes E(Fic(), B.get(), false, {u"Ville"});
  TypeFicheFusionEssai L = B->Fiches->GetValeur(F);
  L.Categorie = C2;
  L.Ville = TChainePartagee(u"Paris");  // left out of the comparison
  L.Nom = B->Fiches->ChiffrerChaine(u"NOM");  // compared in clear, without case
  EXPECT_TRUE(E.ArticlesIdentiques(&L, &B->Fiches->Ligne(F)));
  E.Equivalentes = false;
  EXPECT_FALSE(E.ArticlesIdentiques(&L, &B->Fiches->Ligne(F)));
  E.Equivalentes = true;
  L.Secret = B->Fiches->ChiffrerChaineSensible(u"autre");
  EXPECT_FALSE(E.ArticlesIdentiques(&L, &B->Fiches->Ligne(F)));
}

struct TCasRefus {
  const char* Nom;
  std::function<void()> Lever;
  Boolean CreationRefusee;     // else it passes through
  Boolean ModificationRefusee;  // else it passes through
};

TEST(EditeursFusion, RefusStandards) {
  const TCasRefus LCas[] = {
      {"création impossible", [] { throw EExceptionCreationImpossible(u"x"); }, true, false},
      {"modification impossible", [] { throw EExceptionModificationImpossible(u"x"); }, false, true},
      {"opération non applicable", [] { throw EOperationNonApplicable(u"x"); }, true, true},
      {"droits insuffisants", [] { throw EExceptionDroitsInsuffisants(u"x"); }, true, false},
      {"résultat", [] { throw EResultat(u"x"); }, true, true},
      {"annulation", [] { throw EResultatAnnulation(u"x"); }, true, true},
      {"valeur obligatoire", [] { throw EExceptionValeurObligatoire(u"x"); }, true, true},
      {"cache", [] { throw EReferencementCacheInvalide(u"x"); }, true, true},
      {"référencement invalide", [] { throw EExceptionReferencementInvalide(std::vector<TReferencement*>{}); },
       false, false},
      {"autre", [] { throw EListError(u"x"); }, false, false},
  };
  for (const TCasRefus& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TCible LCible;
    TEditeurCategories E(Cat(), LCible.Base.get());
    E.Lever = C.Lever;
    TypeCategorieFusionEssai L = LCible.Source(1);
    if (C.CreationRefusee)
      EXPECT_EQ(E.Creer(1, &L), 0u);
    else
      EXPECT_ANY_THROW(E.Creer(1, &L));
    L = LCible.Source(1);
    if (C.ModificationRefusee)
      EXPECT_EQ(E.ModifierExistant(1, LCible.Existant, &L), reRefuse);
    else
      EXPECT_ANY_THROW(E.ModifierExistant(1, LCible.Existant, &L));
  }
  // The target engine's own refusal: a duplicate name.
  TCible LCible;
  TEditeurCategories E(Cat(), LCible.Base.get());
  TypeCategorieFusionEssai L = LCible.Source(1);
  EXPECT_EQ(E.Creer(1, &L), 0u);
}

class TCacheCategoriesEssai : public TEditeurXiCacheSimple<TypeCategorieFusionEssai> {
 public:
  using TEditeurXiCacheSimple<TypeCategorieFusionEssai>::TEditeurXiCacheSimple;
  std::size_t Capacite() const { return FLignes.size(); }
  void Vider() { ViderLignes(); }
};

TEST(EditeursFusion, CacheEtPseudoNumeros) {
  TCible C;
  TCacheCategoriesEssai E(Cat(), C.Base.get(), false, {});
  for (Integer I = 1; I <= 3; ++I) {
    TypeCategorieFusionEssai L = C.Source(I);
    EXPECT_EQ(E.Creer(10 + I, &L), static_cast<Cardinal>(I));
  }
  EXPECT_EQ(E.Nombre(), 3);
  EXPECT_EQ(E.Capacite(), 20u);
  TypeCategorieFusionEssai R;
  ASSERT_TRUE(E.LireLigneCache(2, R));
  EXPECT_EQ(R.Rang, 2);
  EXPECT_FALSE(E.LireLigneCache(0, R));
  try {
    E.LireLigneCache(4, R);
    FAIL();
  } catch (const EReferencementCacheInvalide& X) {
    EXPECT_EQ(X.Message(), u"Référencement custom introuvable");
  }
  EXPECT_NO_THROW(E.VerifierPseudoNumero(3));
  // Nothing is written in the target, and updates leave it alone.
  EXPECT_EQ(C.Base->Categories->GetNombreArticles(), 2u);
  TypeCategorieFusionEssai L = C.Source(9);
  EXPECT_EQ(E.ModifierExistant(1, C.Existant, &L), reInchange);
  E.Vider();
  EXPECT_EQ(E.Nombre(), 0);
  EXPECT_THROW(E.VerifierPseudoNumero(1), EReferencementCacheInvalide);
}

}  // namespace test_EditeursFusionTest
}  // namespace cy

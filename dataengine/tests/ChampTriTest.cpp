// Sort-order fields, plain and along a parent field.
#include <gtest/gtest.h>

#include "dataengine/ChampTri.h"
#include "dataengine/DeclarationTable.h"
#include "foundation/serialisation/InfosChamps.h"

using namespace cy;

namespace test_ChampTriTest {

#define CY_CHAMPS_TypeNoeudChampTri(C) \
  C(Cardinal, Ident)                   \
  C(String, Nom)                       \
  C(Cardinal, Parent)                  \
  C(Integer, Ordre)
CY_DECLARER_LIGNE(TypeNoeudChampTri);
CY_DEFINIR_RECORD(TypeNoeudChampTri)

TypeNoeudChampTri Noeud(const String& ANom, Cardinal AParent = 0) {
  TypeNoeudChampTri R;
  R.Nom = TChainePartagee(ANom);
  R.Parent = AParent;
  return R;
}

Integer ParNom(const void* A, const void* B) {
  return static_cast<const TypeNoeudChampTri*>(A)->Nom.Vue().compare(static_cast<const TypeNoeudChampTri*>(B)->Nom.Vue());
}

class TCompteurModifications : public THookXi {
 public:
  using THookXi::THookXi;
  void ApresModification(Cardinal) override { ++Nombre; }
  int Nombre = 0;
};

std::vector<Integer> Ordres(const TXi<TypeNoeudChampTri>& T) {
  std::vector<Integer> R;
  for (Cardinal N : T.NumerosArticles()) R.push_back(T.Ligne(N).Ordre);
  return R;
}

}  // namespace test_ChampTriTest

using namespace test_ChampTriTest;

TEST(ChampTri, NumeroteDansLOrdreDuComparateur) {
  TXi<TypeNoeudChampTri> T;
  auto* H = new TCompteurModifications(&T);
  T.AjouterHook(H);
  for (const char16_t* N : {u"c", u"a", u"b", u"a"}) T.Creer(Noeud(N));
  TChampTri C(T, u"Ordre", &ParNom);
  C.MettreAJour();
  EXPECT_EQ(Ordres(T), (std::vector<Integer>{4, 1, 3, 2}));  // equal names by number
  EXPECT_EQ(C.Ordre(), (std::vector<Cardinal>{2, 4, 3, 1}));
  const int LAvant = H->Nombre;
  C.MettreAJour();
  EXPECT_EQ(H->Nombre, LAvant);  // already in order: nothing written
  T.Modifier(1, Noeud(u"z"));  // its order value becomes 0
  T.SupprimerArticle(3);
  C.MettreAJour();
  EXPECT_EQ(Ordres(T), (std::vector<Integer>{3, 1, 2}));
  // Values that strictly increase along the order are kept as they are.
  T.Modifier(2, Noeud(u"a"));
  C.MettreAJour();
  EXPECT_EQ(Ordres(T), (std::vector<Integer>{3, 0, 2}));
  EXPECT_THROW(TChampTri(T, u"Nom", &ParNom), EExceptionErreurCreationIndex);
  EXPECT_THROW(TChampTri(T, u"Ordr", &ParNom), EExceptionErreurCreationIndex);
}

TEST(ChampTri, EnfantsApresLeurParentFreresParComparateur) {
  TXi<TypeNoeudChampTri> T;
  const Cardinal B = T.Creer(Noeud(u"b"));
  const Cardinal A = T.Creer(Noeud(u"a"));
  const Cardinal Z = T.Creer(Noeud(u"z", A));
  const Cardinal C = T.Creer(Noeud(u"c", B));
  const Cardinal Y = T.Creer(Noeud(u"y", Z));
  const Cardinal X = T.Creer(Noeud(u"x", A));
  TChampTriAvecParente LTri(T, u"Ordre", u"Parent", &ParNom);
  LTri.MettreAJour();
  EXPECT_EQ(LTri.Ordre(), (std::vector<Cardinal>{A, X, Z, Y, B, C}));
  EXPECT_THROW(TChampTriAvecParente(T, u"Ordre", u"Nom", &ParNom), EExceptionErreurCreationIndex);
}

TEST(ChampTri, BoucleDeParentsTerminee) {
  TXi<TypeNoeudChampTri> T;
  T.Creer(Noeud(u"a", 2));
  T.Creer(Noeud(u"b", 3));
  T.Creer(Noeud(u"c", 1));
  T.Creer(Noeud(u"d", 4));  // its own parent
  TChampTriAvecParente LTri(T, u"Ordre", u"Parent", &ParNom);
  LTri.MettreAJour();
  EXPECT_EQ(LTri.Ordre().size(), 4u);
  std::vector<Integer> O = Ordres(T);
  std::sort(O.begin(), O.end());
  EXPECT_EQ(O, (std::vector<Integer>{1, 2, 3, 4}));
}

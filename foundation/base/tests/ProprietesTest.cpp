#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "foundation/base/Proprietes.h"

using namespace cy;
using P = TProprietes;

TEST(Proprietes, CaseInsensitiveNamesAndExactKinds) {
  TProprietes T;
  T.Ajouter(u"reseau.port", Integer(8080));
  Integer port = 0;
  T.Lier(u"RESEAU.PORT", port, P::sLire);
  EXPECT_EQ(port, 8080);
  Cardinal c = 5;
  try {
    T.Lier(u"reseau.port", c, P::sLire);
    FAIL();
  } catch (const EExceptionProprieteTypeMismatch& e) {
    EXPECT_EQ(e.Message(), u"Type mismatch : 1 attendu 0 trouvé");
  }
  String nom = u"défaut";
  T.Lier(u"reseau.nom", nom, P::sLire);  // absent: unchanged
  EXPECT_EQ(nom, u"défaut");
  T.Lier(u"reseau.nom", nom, P::sEcrire);
  String relu;
  T.Lier(u"Reseau.Nom", relu, P::sLire);
  EXPECT_EQ(relu, u"défaut");
  try {
    T.Ajouter(u"RESEAU.port", Integer(1));
    FAIL();
  } catch (const EStringListError& e) {
    EXPECT_EQ(e.Message(), u"La liste de chaînes n'autorise pas les doublons");
  }
  T.Affecter(u"RESEAU.port", Integer(1));
  T.Lier(u"reseau.port", port, P::sLire);
  EXPECT_EQ(port, 1);
}

TEST(Proprietes, PathErrors) {
  TProprietes T;
  T.Affecter(u"a", Integer(1));
  const struct { const char16_t* chemin; bool lecture; const char16_t* message; } cas[] = {
      {u"a.b", false, u"Path invalide : sous-propriete de type 0 et non 6 (tvProprietes)"},
      {u"a.b", true, u"Path invalide : sous-propriété de type 0 et non 6 (tvProprietes)"},
      {u".a", false, u"Séparateur \".\" mal placé dans \".a\""},
      {u"x..y", false, u"Séparateur \".\" mal placé dans \".y\""},
  };
  for (const auto& c : cas) {
    try {
      if (c.lecture) {
        Integer v;
        T.Lier(c.chemin, v, P::sLire);
      } else {
        T.Affecter(c.chemin, Integer(2));
      }
      ADD_FAILURE() << std::string(c.chemin, c.chemin + 3);
    } catch (const EExceptionProprietePathInvalide& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  String n;
  P::TypeValeurProp v;
  EXPECT_THROW(T.GetPropNumero(5, n, v), EExceptionProprieteInexistante);
}

TEST(Proprietes, BlobsAreCopiedAndSetsEnumsBind) {
  TProprietes T;
  char source[] = "contenu";
  T.AjouterBlob(u"b", source, 8);
  {
    // A value owning its block: the stored copy is independent of it.
    auto propre = P::TValeurProp::CreateBlob(source, 8);
    T.Ajouter(u"c", propre->Valeur());
  }
  std::memset(source, 'x', 7);
  P::TypeValeurProp v;
  ASSERT_TRUE(T.Lire(u"c", v));
  EXPECT_EQ(std::memcmp(v.VBuffer, "contenu", 8), 0);
  ASSERT_TRUE(T.Lire(u"b", v));
  EXPECT_EQ(std::memcmp(v.VBuffer, "contenu", 8), 0);

  Byte ensemble[4] = {1, 2, 3, 4}, relu[4] = {};
  T.LierSet(u"s", ensemble, 4, P::sEcrire);
  T.LierSet(u"s", relu, 4, P::sLire);
  EXPECT_EQ(std::memcmp(ensemble, relu, 4), 0);

  enum class TypeCouleur : Byte { Rouge, Vert, Bleu };
  TypeCouleur couleur = TypeCouleur::Bleu;
  T.LierEnum(u"couleur", couleur, P::sEcrire);
  couleur = TypeCouleur::Rouge;
  T.LierEnum(u"couleur", couleur, P::sLire);
  EXPECT_EQ(couleur, TypeCouleur::Bleu);
}

TEST(Proprietes, NestedTreesAndFlattenedWalk) {
  TProprietes T;
  T.Ajouter(u"z", Integer(1));
  T.Ajouter(u"a.x", true);
  T.Ajouter(u"a.b.c", Int64(5));
  T.Ajouter(u"m", TDateTime(45000.5));
  auto sous = std::make_unique<TProprietes>();
  sous->Ajouter(u"k", Cardinal(3));
  T.AjouterProprietes(u"n", std::move(sous));
  std::map<String, P::TypeTypeProp> vus;
  auto e = T.GetEnumerator();
  while (e.MoveNext()) {
    auto [nom, valeur] = e.GetCurrent();
    vus[nom] = valeur.TypeProp;
  }
  EXPECT_EQ(vus, (std::map<String, P::TypeTypeProp>{
                     {u"a.b.c", P::tvInt64}, {u"a.x", P::tvBoolean}, {u"m", P::tvTDateTime}, {u"n.k", P::tvCardinal},
                     {u"z", P::tvInteger}}));
  EXPECT_EQ(T.NbProprietes(), 4);
  String nom;
  P::TypeValeurProp v;
  T.GetPropNumero(0, nom, v);
  EXPECT_EQ(nom, u"a");
  EXPECT_EQ(v.TypeProp, P::tvProprietes);
  // Adding a value read from the store copies its tree: no shared ownership.
  T.Ajouter(u"copie", v);
  T.Vider();
  EXPECT_EQ(T.NbProprietes(), 0);
}

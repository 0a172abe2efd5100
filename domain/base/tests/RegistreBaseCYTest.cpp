// The product base's registries as declared: their sizes, the kinds of
// tables, the arguments that each entry takes, and the kind values left
// without a table. Prints how many entries are built so far.
#include <gtest/gtest.h>

#include <iostream>
#include <set>

#include "domain/base/RegistreBaseCY.h"
#include "foundation/base/Chaine.h"

namespace cy {
namespace test_RegistreBaseCYTest {

using TArg = TypeArgumentRegistreBaseCY;

const TypeEntreeGenreBaseCY* Genre(std::u16string_view AType) {
  for (const TypeEntreeGenreBaseCY& G : RegistreBaseCY().Genres)
    if (AType == G.Type) return &G;
  return nullptr;
}

// The table class of a kind value; "none" when it has none, "?" when the value is not declared.
String TableDeValeur(std::u16string_view AType, std::u16string_view AValeur) {
  const TypeEntreeGenreBaseCY* G = Genre(AType);
  if (!G) return u"?";
  for (const TypeValeurGenreBaseCY& V : G->ListeValeurs())
    if (AValeur == V.Valeur) return V.RangTable < 0 ? String(u"none") : String(RegistreBaseCY().Tables[V.RangTable].Classe);
  return u"?";
}

TEST(RegistreBaseCY, TaillesDesRegistresEtEntreesConstruites) {
  const TypeRegistreBaseCY& R = RegistreBaseCY();
  EXPECT_EQ(R.Parametres.size(), 15u);
  EXPECT_EQ(R.Tables.size(), 329u);
  EXPECT_EQ(R.Genres.size(), 34u);
  EXPECT_EQ(R.Requetes.size(), 73u);
  EXPECT_EQ(R.Requetes.size() + R.RequetesVisu.size(), 124u);
  std::cout << "[ registry ] built: " << TypeRegistreBaseCY::NombreConstruites(R.Parametres) << "/15 parameter objects, "
            << TypeRegistreBaseCY::NombreConstruites(R.Tables) << "/329 tables, "
            << TypeRegistreBaseCY::NombreConstruites(R.Requetes) << "/73 query objects, "
            << TypeRegistreBaseCY::NombreConstruites(R.RequetesVisu) << "/51 display-query objects\n";
}

TEST(RegistreBaseCY, SortesDeTablesEtEnregistrements) {
  const TypeRegistreBaseCY& R = RegistreBaseCY();
  int LProduit = 0, LSurCP = 0, LCP = 0;
  for (const TypeEntreeRegistreBaseCY& E : R.Tables) {
    EXPECT_EQ(std::u16string_view(E.Classe).substr(0, 3), u"TXi");
    if (E.Marque == 0) ++LProduit;
    if (E.Marque == 1) {
      ++LSurCP;
      // The shared-products row keeps its own name, ending in CP.
      EXPECT_EQ(std::u16string_view(E.Enregistrement).substr(std::u16string_view(E.Enregistrement).size() - 2), u"CP");
    }
    if (E.Marque == 2) ++LCP;
  }
  EXPECT_EQ(LProduit, 287);
  EXPECT_EQ(LSurCP, 30);
  EXPECT_EQ(LCP, 12);
  EXPECT_EQ(String(R.Tables[8].Enregistrement), u"TypeCategorieDocumentCP");
  EXPECT_EQ(R.Tables[39].Marque, 2);  // the external files, shared unchanged
}

// Every argument is an object created before: an earlier table, a parameter
// object, an earlier query; the session accessor goes to the user copies only.
TEST(RegistreBaseCY, ChaqueArgumentPrecedeSonEntree) {
  const TypeRegistreBaseCY& R = RegistreBaseCY();
  std::vector<String> LAvecAccesseur;
  for (std::size_t I = 0; I < R.Tables.size(); ++I)
    for (const TArg& A : R.Tables[I].ListeArguments()) {
      if (A.Genre == TArg::arTable) {
        EXPECT_LT(A.Rang, static_cast<Integer>(I)) << UTF8Encode(R.Tables[I].Classe);
      }
      if (A.Genre == TArg::arParametres) {
        EXPECT_LT(A.Rang, 15);
      }
      if (A.Genre == TArg::arAccesseur) LAvecAccesseur.push_back(R.Tables[I].Classe);
      EXPECT_TRUE(A.Genre == TArg::arTable || A.Genre == TArg::arParametres || A.Genre == TArg::arAccesseur);
    }
  EXPECT_EQ(LAvecAccesseur, std::vector<String>{u"TXiCopieUtilisateur"});
  EXPECT_EQ(String(R.Tables[16].Classe), u"TXiCopieUtilisateur");

  const std::size_t NR = R.Requetes.size();
  int LGestion = 0, LGestionVisu = 0;
  for (std::size_t I = 0; I < NR + R.RequetesVisu.size(); ++I) {
    const TypeEntreeRegistreBaseCY& E = I < NR ? R.Requetes[I] : R.RequetesVisu[I - NR];
    for (const TArg& A : E.ListeArguments()) {
      if (A.Genre == TArg::arRequetes) {
        EXPECT_LT(A.Rang, static_cast<Integer>(I)) << UTF8Encode(E.Classe);
      }
      if (A.Genre == TArg::arGestionBaseUtilisateurs) ++(I < NR ? LGestion : LGestionVisu);
      EXPECT_NE(A.Genre, TArg::arAccesseur);
    }
  }
  EXPECT_EQ(LGestion, 7);
  EXPECT_EQ(LGestionVisu, 3);
  // The holiday query reads the holidays and the time grid.
  const TypeEntreeRegistreBaseCY& LJourFerie = R.Requetes[21];
  EXPECT_EQ(String(LJourFerie.Classe), u"TRequetesJourFerie");
  ASSERT_EQ(LJourFerie.NombreArguments, 2);
  EXPECT_EQ(String(R.Tables[LJourFerie.Arguments[0].Rang].Classe), u"TXiJourFerie");
  EXPECT_EQ(String(R.Parametres[LJourFerie.Arguments[1].Rang].Classe), u"TParametresTemps");
}

TEST(RegistreBaseCY, ValeursDeGenreEtLeursTables) {
  struct TCas {
    std::u16string_view Type, Valeur, Table;
  };
  const TCas LCas[] = {
      {u"TypeGenreContextePublipostage", u"CtxPbPst_SansContexte", u"none"},
      {u"TypeGenreContextePublipostage", u"CtxPbPst_Stage", u"TXiStage"},
      {u"TypeGenreRessourceSourceIdentifiant", u"RP_Materiel", u"none"},
      {u"TypeGenreRessourceSourceIdentifiant", u"RP_AjoutRetrait", u"none"},
      {u"TypeGenreRessourceSourceIdentifiant", u"RP_Signataire", u"TXiSignataire"},
      {u"TypeGenreDocumentObjetSignature", u"GDOS_MaquetteBulletin", u"none"},
      {u"TypeGenreDocumentObjetSignature", u"GDOS_ModeleDocument", u"TXiModeleDocument"},
      {u"TypeGenreFamilles", u"GF_Salles", u"TXiRessource"},
      {u"TypeGenreFamilles", u"GF_Groupes", u"TXiRessource"},
      {u"TypeGenreFamilles", u"GF_Alternance", u"TXiStage"},
      {u"TypeGenreRessourceIE", u"GRIE_Utilisateur", u"none"},
      {u"TypeMediaMessage", u"MM_Document", u"TXiArchivageDocument"},
  };
  for (const TCas& C : LCas)
    EXPECT_EQ(TableDeValeur(C.Type, C.Valeur), C.Table) << UTF8Encode(String(C.Valeur));
  // The document-signature kinds lead to a table for the document model only.
  int LAvecTable = 0;
  for (const TypeValeurGenreBaseCY& V : Genre(u"TypeGenreDocumentObjetSignature")->ListeValeurs())
    LAvecTable += V.RangTable >= 0 ? 1 : 0;
  EXPECT_EQ(LAvecTable, 1);
  // Ten identifier-source kinds have no table.
  int LSans = 0;
  for (const TypeValeurGenreBaseCY& V : Genre(u"TypeGenreRessourceSourceIdentifiant")->ListeValeurs())
    LSans += V.RangTable < 0 ? 1 : 0;
  EXPECT_EQ(LSans, 10);
  // No kind type is declared twice.
  std::set<String> LTypes;
  for (const TypeEntreeGenreBaseCY& G : RegistreBaseCY().Genres) EXPECT_TRUE(LTypes.insert(G.Type).second);
}

TObject* CreerParNom(const TContexteRegistreBaseCY&) { return nullptr; }

// A built class of a library above this one is created by the function that
// library registers under the class name; until it does, asking raises.
TEST(RegistreBaseCY, CreateurEnregistreParNom) {
  static constexpr TArg cAucun[] = {{TArg::arAucun, 0}};
  const TypeEntreeRegistreBaseCY LConstruite{u"TXiEssaiParNomRegistre", u"", u"", 0, 1, cAucun, 0, true, nullptr};
  const TypeEntreeRegistreBaseCY LAttente{u"TXiEssaiEnAttenteRegistre", u"", u"", 0, 2, cAucun, 0, false, nullptr};
  try {
    LConstruite.Createur();
    ADD_FAILURE() << "a class without creation function was created";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Classe de la base non construite : TXiEssaiParNomRegistre");
  }
  EnregistrerCreateurBaseCY(u"TXiEssaiParNomRegistre", &CreerParNom);
  EXPECT_EQ(LConstruite.Createur(), &CreerParNom);
  EXPECT_EQ(CreateurBaseCY(u"TXiEssaiParNomRegistre"), &CreerParNom);
  // An entry not built is never created, whatever is registered under its name.
  EnregistrerCreateurBaseCY(u"TXiEssaiEnAttenteRegistre", &CreerParNom);
  EXPECT_THROW(LAttente.Createur(), Exception);
}

}  // namespace test_RegistreBaseCYTest
}  // namespace cy

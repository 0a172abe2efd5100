// Running the managers of built-in articles over the tables of a base.
#include <gtest/gtest.h>

#include "TablesEssaiCS.h"
#include "dataengine/GestionnaireArticlesInitiaux.h"
#include "foundation/base/Chaine.h"

using namespace cy;

namespace test_GestionnaireArticlesInitiauxTest {

// Creates the named subjects the table lacks and records every call.
class TGestionnaireMatieres : public TGestionnaireArticlesInitiaux {
 public:
  TGestionnaireMatieres(TTableMatieresEssaiCS* ATable, std::vector<String>* AJournal, bool ALever = false)
      : FTable(ATable), FJournal(AJournal), FLever(ALever) {}
  void CreerArticlesInitiaux(Boolean ANouvelle) override {
    FJournal->push_back(String(u"Creer ") + (ANouvelle ? u"nouvelle" : u"existante"));
    for (const char16_t* N : {u"Français", u"Maths"}) {
      TypeMatiereEssaiCS M;
      M.Nom = N;
      if (FTable->IndexNom->GetPremierNumero(M, 0) == 0) FTable->Creer(M);
      if (FLever) throw Exception(String(u"échec du gestionnaire"));
    }
  }
  void CompleterArticlesInitiaux(Boolean) override { FJournal->push_back(u"Completer"); }
  void ApresArticlesInitiaux(Cardinal N) override { FJournal->push_back(u"Apres " + UIntToStr(N)); }
  void SetContexte(IContexteArticlesInitiaux* C) override {
    FJournal->push_back(C ? u"Contexte" : u"Contexte nil");
    TGestionnaireArticlesInitiaux::SetContexte(C);
  }

 private:
  TTableMatieresEssaiCS* FTable;
  std::vector<String>* FJournal;
  bool FLever;
};

class TGestionnaireSalles : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireSalles(TTableSallesEssaiCS* ATable) : FTable(ATable) {}
  void CreerArticlesInitiaux(Boolean) override {
    TypeSalleEssaiCS S;
    S.Nom = u"Salle par défaut";
    if (FTable->GetNombreArticles() == 0) FTable->Creer(S);
  }

 private:
  TTableSallesEssaiCS* FTable;
};

struct TBaseInit {
  TTableMatieresEssaiCS Matieres;
  TTableSallesEssaiCS Salles;
  TTableCoursEssaiCS Cours;
  TTablesXi Tables;
  TBaseInit() {
    Tables.Ajouter(&Matieres);
    Tables.Ajouter(&Salles);
    Tables.Ajouter(&Cours);
    Tables.DeclarerReferencements();
  }
};

}  // namespace test_GestionnaireArticlesInitiauxTest

using namespace test_GestionnaireArticlesInitiauxTest;

TEST(GestionnaireArticlesInitiaux, NouvelleBase) {
  TBaseInit B;
  std::vector<String> J;
  TGestionnairesArticlesInitiaux G;
  G.Enregistrer(&TTableMatieresEssaiCS::ClassInfo(), IPtr<IGestionnaireArticlesInitiaux>(Construire<TGestionnaireMatieres>(&B.Matieres, &J)));
  G.Enregistrer(&TTableSallesEssaiCS::ClassInfo(), IPtr<IGestionnaireArticlesInitiaux>(Construire<TGestionnaireSalles>(&B.Salles)));
  std::vector<TClass> LAgrandies;
  G.Executer(B.Tables, nullptr, true, nullptr, &LAgrandies);  // the courses have no manager: skipped
  EXPECT_EQ(J, (std::vector<String>{u"Contexte nil", u"Creer nouvelle", u"Completer"}));  // no Apres for a new base
  EXPECT_EQ(B.Matieres.GetNombreArticles(), 2u);
  EXPECT_EQ(B.Salles.GetNombreArticles(), 1u);
  EXPECT_EQ(LAgrandies, (std::vector<TClass>{&TTableMatieresEssaiCS::ClassInfo(), &TTableSallesEssaiCS::ClassInfo()}));
}

TEST(GestionnaireArticlesInitiaux, BaseExistanteEtUneSeuleClasse) {
  TBaseInit B;
  TypeMatiereEssaiCS M;
  M.Nom = u"Maths";
  B.Matieres.Creer(M);
  std::vector<String> J;
  TGestionnairesArticlesInitiaux G;
  G.Enregistrer(&TTableMatieresEssaiCS::ClassInfo(), IPtr<IGestionnaireArticlesInitiaux>(Construire<TGestionnaireMatieres>(&B.Matieres, &J)));
  G.Enregistrer(&TTableSallesEssaiCS::ClassInfo(), IPtr<IGestionnaireArticlesInitiaux>(Construire<TGestionnaireSalles>(&B.Salles)));
  G.Executer(B.Tables, &TTableMatieresEssaiCS::ClassInfo(), false);
  EXPECT_EQ(J, (std::vector<String>{u"Contexte nil", u"Creer existante", u"Completer", u"Apres 1"}));
  EXPECT_EQ(B.Matieres.GetNombreArticles(), 2u);  // only the missing one was created
  EXPECT_EQ(B.Salles.GetNombreArticles(), 0u);    // not asked
  // A class whose table the base does not hold, and a class without manager.
  G.Executer(B.Tables, &TTableSansIdentEssaiCS::ClassInfo(), true);
  G.Executer(B.Tables, &TTableCoursEssaiCS::ClassInfo(), true);
  EXPECT_EQ(J.size(), 4u);
}

// A manager that raises keeps what it created and does not stop the next tables.
TEST(GestionnaireArticlesInitiaux, EchecDUnGestionnaire) {
  TBaseInit B;
  std::vector<String> J;
  TGestionnairesArticlesInitiaux G;
  G.Enregistrer(&TTableMatieresEssaiCS::ClassInfo(),
                IPtr<IGestionnaireArticlesInitiaux>(Construire<TGestionnaireMatieres>(&B.Matieres, &J, true)));
  G.Enregistrer(&TTableSallesEssaiCS::ClassInfo(), IPtr<IGestionnaireArticlesInitiaux>(Construire<TGestionnaireSalles>(&B.Salles)));
  EXPECT_NO_THROW(G.Executer(B.Tables, nullptr, false));
  EXPECT_EQ(J, (std::vector<String>{u"Contexte nil", u"Creer existante"}));
  EXPECT_EQ(B.Matieres.GetNombreArticles(), 1u);
  EXPECT_EQ(B.Salles.GetNombreArticles(), 1u);
}

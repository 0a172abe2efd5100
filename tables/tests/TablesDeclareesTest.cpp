// Every product table declared under tables/, whatever its family: its
// declaration resolves against its row (each key field, filter, sort field,
// reference path, genre field and lookup), its class is listed in the base's
// registry with the header that declares it, the product base creates it,
// and each of its references reaches a table of that base. A fault is
// reported at the file and line of the table's declaration.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "dataengine/DeclarationTableCY.h"
#include "dataengine/Referencement.h"
#include "domain/base/CYBaseXi.h"
#include "domain/base/essai/BaseCYEssai.h"
#include "foundation/base/Chaine.h"
#include "foundation/runtime/InformationApplication.h"

namespace cy {
namespace test_TablesDeclareesTest {

// The classes listed under [classes] of the registry, with their headers.
std::map<String, std::string> ClassesDuRegistre() {
  std::string LChemin = CY_RACINE_SOURCES;
  LChemin.append("/domain/base/RegistreBaseCY.txt");
  std::ifstream F(LChemin);
  EXPECT_TRUE(F.good());
  std::map<String, std::string> R;
  std::string L;
  Boolean LDans = false;
  while (std::getline(F, L)) {
    if (L.starts_with("[")) {
      LDans = L.starts_with("[classes]");
      continue;
    }
    if (!LDans || L.empty() || L.starts_with("#")) continue;
    std::istringstream S(L);
    std::string LClasse, LEntete;
    if (S >> LClasse >> LEntete) R[UTF8ToString(LClasse)] = LEntete;
  }
  return R;
}

// The declaration's header relative to the sources ("tables/x/TableCY_X.h"):
// the compiler names it from the sources' folder, or relative to the build
// folder when ccache rewrites the include paths: "../../tables/x/..." from a
// build folder inside the sources, "../<sources>/tables/x/..." from one beside
// them.
std::string Relatif(const char* AFichier) {
  std::string L = AFichier;
  const std::string LRacine = CY_RACINE_SOURCES;
  if (L.starts_with(LRacine + "/")) return L.substr(LRacine.size() + 1);
  const std::string LNomRacine = LRacine.substr(LRacine.find_last_of('/') + 1) + "/";
  Boolean LRemonte = false;
  while (L.starts_with("../") || L.starts_with("./")) {
    LRemonte = LRemonte || L.starts_with("../");
    L.erase(0, L.find('/') + 1);
  }
  if (LRemonte && L.starts_with(LNomRacine) && !L.starts_with("tables/")) L.erase(0, LNomRacine.size());
  return L;
}

TEST(TablesDeclarees, ToutesResolventEtLaBaseLesCree) {
  const std::map<String, std::string> LClasses = ClassesDuRegistre();
  std::vector<const TypeDeclarationTableCY*> LDeclarations;
  for (const TypeDeclarationTableCY* D : DeclarationsTablesCY())
    if (Relatif(D->Fichier).starts_with("tables/")) LDeclarations.push_back(D);

  // The declarations against their rows.
  for (const TypeDeclarationTableCY* D : LDeclarations)
    for (const String& E : VerifierDeclarationTableCY(*D)) ADD_FAILURE_AT(D->Fichier, D->Ligne) << UTF8Encode(E);

  // The product base, with the product's factory: every built class of the registry.
  IPtr<IInformationApplication> LInformation = InformationApplicationEssai();
  TBaseCYEssai LBase({.Information = LInformation.get()});
  TBaseXiCY* B = LBase.Base();
  const TypeRegistreBaseCY& R = B->Registre();

  for (const TypeDeclarationTableCY* D : LDeclarations) {
    const std::string LEntete = Relatif(D->Fichier);
    // The class the base creates: the declared one or the hand-written class on it.
    TXiClientServeur_* LTable = nullptr;
    for (std::size_t I = 0; I < R.Tables.size(); ++I) {
      TXiClientServeur_* T = B->TableRang(static_cast<Integer>(I));
      if (T && T->ClassType()->HeriteDe(D->Classe)) LTable = T;
    }
    if (!LTable) {
      ADD_FAILURE_AT(D->Fichier, D->Ligne) << UTF8Encode(D->Classe->Nom)
                                           << ": no table of the base is of this class (is its class listed under "
                                              "[classes] of domain/base/RegistreBaseCY.txt?)";
      continue;
    }
    const String LNom = LTable->ClassType()->Nom;
    const auto C = LClasses.find(LNom);
    if (C == LClasses.end() || C->second != LEntete)
      ADD_FAILURE_AT(D->Fichier, D->Ligne) << UTF8Encode(LNom) << " is listed under [classes] with the header "
                                           << (C == LClasses.end() ? std::string("(none)") : C->second)
                                           << ", declared in " << LEntete;
    // Each reference reaches a table of this base (by genre: at least one).
    for (const TReferencement* Ref : LTable->Referencements())
      if (Ref->TablesDestination().empty())
        ADD_FAILURE_AT(D->Fichier, D->Ligne) << UTF8Encode(LNom) << ": a reference reaches no table of the base";
  }

  // Conversely, each class the registry lists in tables/ is a declared table.
  for (const auto& [LClasse, LEntete] : LClasses) {
    if (!LEntete.starts_with("tables/")) continue;
    const Integer LRang = TypeRegistreBaseCY::Rang(R.Tables, LClasse);
    if (LRang < 0) continue;  // a kind or a query object
    TXiClientServeur_* T = B->TableRang(LRang);
    EXPECT_NE(T, nullptr) << UTF8Encode(LClasse) << " is listed but the base did not create it";
    Boolean LDeclaree = false;
    for (const TypeDeclarationTableCY* D : LDeclarations) LDeclaree = LDeclaree || (T && T->ClassType()->HeriteDe(D->Classe));
    EXPECT_TRUE(LDeclaree) << UTF8Encode(LClasse) << " (" << LEntete << ") is not declared by CY_DECLARER_TABLE_CY";
  }
}

}  // namespace test_TablesDeclareesTest
}  // namespace cy

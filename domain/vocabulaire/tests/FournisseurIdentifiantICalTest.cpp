// Identifiers of the timetable feeds per resource.
#include <gtest/gtest.h>

#include <map>

#include "domain/vocabulaire/ImplFournisseurIdentifiantPourICal.h"
#include "foundation/base/Chaine.h"

using namespace cy;

namespace test_FournisseurIdentifiantICalTest {

// Resources and stored identifiers in memory.
class TGestionMemoire : public TGestionIdentifiantDeRessource {
 public:
  using TGestionIdentifiantDeRessource::TGestionIdentifiantDeRessource;
  std::map<Cardinal, std::pair<String, String>> Ressources;  // number -> (text, name)
  std::map<std::pair<Cardinal, Cardinal>, Cardinal> References;  // (source, resource) -> reference
  std::map<Cardinal, String> Identifiants;
  int Enregistrements = 0;

 protected:
  void GetTexteEtNom(Cardinal N, String& T, String& M) override {
    T = Ressources[N].first;
    M = Ressources[N].second;
  }
  TArray<Cardinal> GetRessourcesCommencantPar(Cardinal, const String& L) override {
    TArray<Cardinal> R;
    for (const auto& [N, TM] : Ressources)
      if (TM.second.rfind(L, 0) == 0) R.push_back(N);
    return R;
  }
  Cardinal GetIdentifiantExistant(Cardinal S, Cardinal N) override {
    const auto I = References.find({S, N});
    return I == References.end() ? 0 : I->second;
  }
  String GetTexteIdentifiant(Cardinal R) override { return Identifiants[R]; }
  void EnregistrerIdentifiant(Cardinal N, Cardinal S, const String& I) override {
    ++Enregistrements;
    const Cardinal R = static_cast<Cardinal>(Identifiants.size()) + 1;
    Identifiants[R] = I;
    References[{S, N}] = R;
  }
};

class TFournisseurMemoire : public TFournisseurIdentifiantPourICal {
 public:
  TGestionMemoire* Professeurs;
  TFournisseurMemoire() {
    Professeurs = new TGestionMemoire(RP_Professeur);
    FGestionsIdentifiants[RP_Professeur].reset(Professeurs);
  }

 protected:
  Cardinal GetNumeroSourceIdentifiant() override { return 7; }
};

}  // namespace test_FournisseurIdentifiantICalTest

using namespace test_FournisseurIdentifiantICalTest;

TEST(FournisseurIdentifiantICal, FormatCreationUniqueEtRenommage) {
  // Digests computed independently (Python hashlib).
  EXPECT_EQ(TGestionIdentifiantDeRessource::FormerIdentifiant(RP_Professeur, u"Martin", u"abc"),
            u"00M900150983CD24FB0D6963F7D28E17F72");
  // The text digested in UTF-8; the first character of a name beyond ASCII.
  EXPECT_EQ(TGestionIdentifiantDeRessource::FormerIdentifiant(RP_Salle, u"Été", u"é"), u"04É66DDCD97CFDEABB2F6FB8A999B4BC76F");
  TFournisseurMemoire F;
  F.Professeurs->Ressources[12] = {u"abc", u"Martin"};
  F.CreerIdentifiantDeRessource(RP_Professeur, 12);
  F.CreerIdentifiantDeRessource(RP_Professeur, 12);
  EXPECT_EQ(F.Professeurs->Enregistrements, 1);
  String L, H;
  EXPECT_TRUE(F.GetInformationsICalDeRessource(RP_Professeur, 12, L, H));
  EXPECT_EQ(L, u"M");
  EXPECT_EQ(H, u"00M900150983CD24FB0D6963F7D28E17F72");
  // Renamed: the identifier stays; the first letter follows the name.
  F.Professeurs->Ressources[12] = {u"autre", u"Durand"};
  F.CreerIdentifiantDeRessource(RP_Professeur, 12);
  EXPECT_TRUE(F.GetInformationsICalDeRessource(RP_Professeur, 12, L, H));
  EXPECT_EQ(H, u"00M900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(L, u"D");
  // No name: no identifier, no information.
  F.Professeurs->Ressources[13] = {u"x", u""};
  F.CreerIdentifiantDeRessource(RP_Professeur, 13);
  EXPECT_EQ(F.Professeurs->Enregistrements, 1);
  L = u"?";
  EXPECT_FALSE(F.GetInformationsICalDeRessource(RP_Professeur, 13, L, H));
  EXPECT_TRUE(L.empty() && H.empty());
  // Preparing by first letter creates for every resource of that letter.
  F.Professeurs->Ressources[20] = {u"t20", u"Dupont"};
  F.PreparerIdentifiantsDeRessources(RP_Professeur, u"Du");
  EXPECT_EQ(F.Professeurs->Enregistrements, 3);
  // A kind without manager.
  try {
    F.CreerIdentifiantDeRessource(RP_Salle, 1);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Genre non géré");
  }
  EXPECT_THROW(F.GetInformationsICalDeRessource(RP_Eleve, 1, L, H), Exception);
}

// A base saved to its file through the engine's own save path while the
// stand-in table is still bound to an older layout: the save fails naming the
// table and the previous file stays on disk byte for byte.
#include <gtest/gtest.h>

#include <filesystem>

#include "NetTableCY_EssaiStock.h"
#include "dataengine/tests/FichierNetBaseEssai.h"
#include "dataengine/tests/PersonnalisationNetBaseEssai.h"
#include "foundation/runtime/InformationApplication.h"
#include "storage/commun/NetXiCY.h"

namespace cy {
namespace test_EnregistrementNetTableCYTest {

using namespace test_EssaiStock;
using namespace test_FichierNetBaseEssai;

// A base file of the engine's formatter classes, its secret from a fixed server.
class TPersonnalisationStock : public test_PersonnalisationNetBaseEssai::TPersonnalisationNetBaseEssai {
  CY_CLASSE(TPersonnalisationStock, test_PersonnalisationNetBaseEssai::TPersonnalisationNetBaseEssai)
 public:
  IPtr<TServeurFixeFichierEssai> Serveur{Construire<TServeurFixeFichierEssai>()};
  IPtr<IFichierNetBase> CreerFichier(TNetBase* N) override {
    return IPtr<IFichierNetBase>(Construire<TFichierBaseEssai>(static_cast<INetBaseFichier*>(N), String(u".xnet")));
  }
  IPtr<IListeNetFormatterClass> GetListeFormateurs() override {
    if (!Liste)
      Liste = IPtr<IListeNetFormatterClass>(Construire<TListeFormateursEssai>(
          static_cast<IInterface*>(static_cast<IGestionChiffrementAsymSecretChiffrementSymetrique*>(Serveur.get())),
          false));
    return Liste;
  }

 private:
  IPtr<IListeNetFormatterClass> Liste;
};

// The NetBase of the stand-in base: the referenced tables are not stored;
// the stand-in table is, through its instantiator, unless told otherwise.
class TNetBaseFichierStock : public TNetBase {
  CY_CLASSE(TNetBaseFichierStock, TNetBase)
 public:
  using TNetBase::TNetBase;
  Boolean AvecEssai = true;
  void CreerNetDonnees() override {
    auto* B = static_cast<TBaseXiCY*>(GetBaseXi());
    for (const char16_t* LNom : {u"TXiSalleStock", u"TXiPersonneStock", u"TXiLieu"})
      CreerNetDonnee(nullptr, B->TableNom(LNom)->ClassType(), u"", {}, 20, 0, false, SD_Normale);
    if (AvecEssai)
      TInstanciateurEssaiStock::Instancier(this, 109, false);
    else
      CreerNetDonnee(nullptr, B->TableNom(u"TXiEssaiStock")->ClassType(), u"", {}, 20, 0, false, SD_Normale);
  }
  // The files of its formatter classes are read.
  Integer VerifierVersionOuverture(Integer ACode, const TypeVersion& AVersion, TypeProduitBrenva AProduit,
                                   IPtr<IResultat>& AResultat) override {
    const Integer R = TNetBase::VerifierVersionOuverture(ACode, AVersion, AProduit, AResultat);
    return R != 0 ? R : (ACode == 1 ? 1 : 0);
  }
  TNetBase* NouvelleInstance(Integer AParametre, TBaseXi* ABase, Byte AOptions, IInformationApplication* AInfo,
                             IPersonnalisationNetBase* APerso) override {
    return Construire<TNetBaseFichierStock>(AParametre, ABase, AOptions, AInfo, APerso);
  }
};

// A NetBase of a program of that version over a stand-in base, destroyed with the holder.
struct TNetBaseFichierTenue {
  TBaseStockEssai B;
  IPtr<TPersonnalisationStock> Perso{Construire<TPersonnalisationStock>()};
  IPtr<IInformationApplication> Information;
  TNetBaseFichierStock* N;
  TNetBaseFichierTenue(const TypeVersion& AVersionProgramme, Boolean AAvecEssai)
      : Information(Construire<TInformationApplication>(String(u"Essai"), PBV_CY, GAI_ServiceWeb, AVersionProgramme,
                                                        linux64, FRANCE, Byte(0))) {
    N = Construire<TNetBaseFichierStock>(1, B.Base, Byte(0), Information.get(), Perso.get());
    N->AvecEssai = AAvecEssai;
  }
  ~TNetBaseFichierTenue() { N->Detruire(); }
  String ClasseEssai() const {
    for (TNetXi* X : N->GetNetXi())
      if (X->GetNom() == u"EssaiStock") return X->ClassName();
    return String();
  }
};

String Texte(const IPtr<IResultat>& R) { return R ? TexteResultat(R.get(), true, u" | ") : String(); }

}  // namespace test_EnregistrementNetTableCYTest

using namespace test_EnregistrementNetTableCYTest;

TEST(EnregistrementNetTableCY, AncienneDispositionRefuseLEnregistrementEtGardeLeFichier) {
  TDossierEssai D;
  const String LNom = D.Nom("Stock.xnet");
  {
    // A base of 2024.0.2, written by a program that did not store the table.
    TNetBaseFichierTenue T(TypeVersion{2024, 0, 2}, false);
    ASSERT_FALSE(T.N->CreerBaseVide(nullptr, true, false));
    IPtr<IResultat> R = T.N->CreerBase(LNom, {}, nullptr);
    ASSERT_FALSE(R) << UTF8Encode(Texte(R));
  }
  const TBytes LAvant = LireFichier(LNom);
  ASSERT_FALSE(LAvant.empty());

  // Opened by a program of 2024.0.5: the same two numbers, so the table stays
  // bound to the layout below 2024.0.3 for the NetBase's life.
  TNetBaseFichierTenue T(TypeVersion{2024, 0, 5}, true);
  IPtr<IResultat> R;
  T.N->Ouvrir(R, LNom, {}, nullptr);
  ASSERT_FALSE(R) << UTF8Encode(Texte(R));
  ASSERT_EQ(T.ClasseEssai(), u"TNetEssaiStockAvant2024_0_3");

  String LEchec;
  try {
    T.N->Enregistrer(R, nullptr);
  } catch (const std::exception& E) {
    LEchec = TexteEchec(E);
  }
  LEchec += Texte(R);
  EXPECT_NE(LEchec.find(u"La table EssaiStock est encore lue par une ancienne disposition"), String::npos)
      << UTF8Encode(LEchec);
  // Nothing was written over the previous file, nor left beside it.
  EXPECT_EQ(LireFichier(LNom), LAvant);
  std::vector<std::string> LFichiers;
  for (const auto& F : std::filesystem::directory_iterator(D.Chemin)) LFichiers.push_back(F.path().filename().string());
  EXPECT_EQ(LFichiers, std::vector<std::string>{"Stock.xnet"});
}

}  // namespace cy

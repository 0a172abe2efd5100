#include <gtest/gtest.h>

#include "foundation/base/Exception.h"
#include "foundation/security/Droits.h"

namespace cy {
namespace test_DroitsTest {

TEST(Droits, AccesStandardParBit) {
  IPtr<IDroitAccesStandard> D(Construire<TDroitAccesStandard>(true, false, true));
  EXPECT_TRUE(D->EstAutorise(0));
  EXPECT_FALSE(D->EstAutorise(1));
  EXPECT_TRUE(D->EstAutorise(2));
  for (Byte A : {3, 7, 8, 200, 255}) EXPECT_FALSE(D->EstAutorise(A)) << int(A);
  IPtr<IDroitMatiere> M(Construire<TDroitMatiereApplication>());
  for (Byte A : {0, 1, 2}) EXPECT_TRUE(M->EstAutorise(A));
  EXPECT_FALSE(M->EstAutorise(8));
  IPtr<IDroitMatiere> MA(Construire<TDroitMatiereAdministratif>(false, true, false));
  EXPECT_FALSE(MA->EstAutorise(0));
  EXPECT_TRUE(MA->EstAutorise(1));
  // Found under the standard-access interface too.
  EXPECT_TRUE(AccesAutorise(MA.get(), 1));
}

TEST(Droits, VerificationIndecidableRefuse) {
  IPtr<IDroitZUR> LZur(Construire<TDroitZUR>());
  EXPECT_FALSE(AccesAutorise(nullptr, 0));       // no rights object
  EXPECT_FALSE(AccesAutorise(LZur.get(), 0));    // not an access right
  EXPECT_FALSE(PossedeDroit<IDroitZUR>(nullptr));
  EXPECT_TRUE(PossedeDroit<IDroitZUR>(LZur.get()));
  EXPECT_FALSE(PossedeDroit<IDroitAdministrationUtilisateurs>(LZur.get()));
  EXPECT_THROW(ExigerDroit(AccesAutorise(nullptr, 0)), Exception);
  try {
    ExigerDroit(false);
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Droits insuffisants");
  }
  EXPECT_NO_THROW(ExigerDroit(true));
}

TEST(Droits, AdministrationServeur) {
  struct Cas {
    Integer Valeur;
    bool Bits[5];
  } const cCas[] = {{8, {false, false, false, true, false}},
                    {15, {true, true, true, true, false}},
                    {16, {false, false, false, false, true}},
                    {-1, {true, true, true, true, true}}};
  for (const auto& C : cCas) {
    IPtr<IDroitAdministrationServeur> D(Construire<TDroitAdministrationServeur>(C.Valeur));
    const bool LBits[5] = {D->GetDroitBit0(), D->GetDroitBit1(), D->GetDroitBit2(), D->GetDroitBit3(),
                           D->GetDroitBit4()};
    for (int I = 0; I < 5; ++I) EXPECT_EQ(LBits[I], C.Bits[I]) << C.Valeur << " bit " << I;
  }
  IPtr<IDroitAdministrationServeur> S(Construire<TDroitAdministrationServeurSuperAdministrateur>());
  EXPECT_TRUE(S->GetDroitBit3());
  EXPECT_FALSE(S->GetDroitBit4());
  IPtr<IDroitSignatureElectronique> Sig(Construire<TDroitSignatureElectroniqueAdministratif>(true, false));
  EXPECT_TRUE(Sig->GetPremierDroit());
  EXPECT_FALSE(Sig->GetSecondDroit());
}

TEST(Droits, DroitsApiCopie) {
  TypeEnsemble<String> LDroits{u"lecture", u"ecriture"};
  IPtr<IDroitsApi> D = CreerDroitsApi(LDroits);
  LDroits.Add(u"admin");
  TypeEnsemble<String> LCopie = D->GetDroits();
  EXPECT_EQ(LCopie.Count(), 2);
  LCopie.Add(u"autre");
  EXPECT_EQ(D->GetDroits().Count(), 2);
}

// An enumeration laid out as the functional rights are (the registry only
// reads its names).
CY_ENUM(TypeDroitEssaiElever, dfeEssai_Cours, dfeEssai_Eleves, dfeEssai_Competences);

TEST(Droits, ElevationParDoublons) {
  TGestionnaireElevateurDroitsFonctionnels G(TypeInfo<TypeDroitEssaiElever>());
  const Word LDeux = (1 << dfeEssai_Cours) | (1 << dfeEssai_Competences);
  {
    IPtr<IElevateurDroitsFonctionnels> A(Construire<TElevateurDroitsFonctionnels>(&G, LDeux));
    EXPECT_EQ(G.Liste(), (TArray<String>{u"dfeEssai_Cours", u"dfeEssai_Competences"}));
    {
      IPtr<IElevateurDroitsFonctionnels> B(Construire<TElevateurDroitsFonctionnels>(&G, Word(1 << dfeEssai_Competences)));
      EXPECT_TRUE(G.EstUnDroitElever(dfeEssai_Competences));
      EXPECT_EQ(G.Liste().size(), 3u);
    }
    EXPECT_TRUE(G.EstUnDroitElever(dfeEssai_Competences));  // the first elevator still holds it
    EXPECT_FALSE(G.EstUnDroitElever(dfeEssai_Eleves));
    // Removing names no longer present changes nothing.
    G.SupprimerDroitsPourElevation(LDeux);
    EXPECT_TRUE(G.Liste().empty());
  }
  EXPECT_TRUE(G.Liste().empty());
  EXPECT_FALSE(G.EstUnDroitElever(dfeEssai_Cours));
  // Bits without a value of the enumeration name nothing.
  G.AjouterDroitsPourElevation(0xFFF8);
  EXPECT_TRUE(G.Liste().empty());
  EXPECT_FALSE(G.EstUnDroitElever(15));
}

}  // namespace test_DroitsTest
}  // namespace cy

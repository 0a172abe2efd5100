// The countries, regions and towns of the user base: lookups by name, the
// unique names and nationalities, the stored layouts against bytes
// assembled by hand.
#include <gtest/gtest.h>

#include "BaseUTIEssai.h"
#include "dataengine/NetDonnee.h"
#include "foundation/base/CodageLE.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/FormatSerialisation.h"
#include "foundation/serialisation/InfoServiceInvocable.h"
#include "users/uti/NetTableUTI_PaysBU.h"

namespace test_PaysBUTest {

using namespace ::cy;
using namespace ::cy::test_BaseUTIEssai;

TypePaysBU Pays(const String& ACode, const String& ANom, const String& ANationalite) {
  TypePaysBU L;
  L.Code = TChainePartagee(ACode);
  L.Nom = TChainePartagee(ANom);
  L.Nationalite = TChainePartagee(ANationalite);
  return L;
}

TEST(LieuxUTI, RecherchesEtUnicite) {
  TBaseUTITenue B = NouvelleBaseUTI();
  auto* P = dynamic_cast<TXiPaysBU*>(B->TableNom(u"TXiPaysBU"));
  auto* R = dynamic_cast<TXiRegionBU*>(B->TableNom(u"TXiRegionBU"));
  auto* V = dynamic_cast<TXiVilleBU*>(B->TableNom(u"TXiVilleBU"));
  ASSERT_TRUE(P && R && V);
  TypePaysBU LFrance = Pays(u"FR", u"France", u"française"), LBelgique = Pays(u"BE", u"Belgique", u"belge");
  const Cardinal NF = P->Creer(LFrance), NB = P->Creer(LBelgique);
  EXPECT_EQ(P->NumeroDeNom(u"France"), NF);
  EXPECT_EQ(P->NumeroDeNom(u"Belgique"), NB);
  EXPECT_EQ(P->NumeroDeNom(u"Italie"), 0u);
  EXPECT_EQ(P->NumeroDeNom(u""), 0u);
  // Another name with a nationality already taken, or a name already taken: refused.
  TypePaysBU LMemeNationalite = Pays(u"MC", u"Monaco", u"française"), LMemeNom = Pays(u"FX", u"France", u"autre");
  EXPECT_ANY_THROW(P->Creer(LMemeNationalite));
  EXPECT_ANY_THROW(P->Creer(LMemeNom));
  // The code is not indexed: two countries may share it.
  TypePaysBU LMemeCode = Pays(u"FR", u"Polynésie", u"polynésienne");
  EXPECT_NE(P->Creer(LMemeCode), 0u);
  // Two empty nationalities collide too.
  TypePaysBU LVide1 = Pays(u"", u"A", u""), LVide2 = Pays(u"", u"B", u"");
  P->Creer(LVide1);
  EXPECT_ANY_THROW(P->Creer(LVide2));

  TypeRegionBU LRegion;
  LRegion.Nom = TChainePartagee(u"Bretagne");
  const Cardinal NR = R->Creer(LRegion);
  EXPECT_EQ(R->NumeroDeNom(u"Bretagne"), NR);
  EXPECT_ANY_THROW(R->Creer(LRegion));
  TypeVilleBU LVille;
  LVille.Nom = TChainePartagee(u"Rennes");
  const Cardinal NV = V->Creer(LVille);
  EXPECT_EQ(V->NumeroDeNom(u"Rennes"), NV);
  EXPECT_EQ(V->NumeroDeNom(u"Brest"), 0u);
}

void AjouterChaine(TBytes& O, const std::string& AUtf8) {
  AjouterLE<Integer>(O, static_cast<Integer>(AUtf8.size()));
  O.insert(O.end(), AUtf8.begin(), AUtf8.end());
}

template <class TNet>
TBytes EcrireEnregistrement(TNetXi* N, const TNet& AValeur) {
  IPtr<ISerialisateurParametre> S = N->GetSerialisateur(TypeInfosArticle{});
  TConteneurParametre* C = S->CreerConteneur(String());
  *static_cast<TNet*>(C->AdresseValeur()) = AValeur;
  TBytesStream LFlux;
  {
    IPtr<IFormatter> F = CreerFormateurBinaire(&LFlux, false);
    S->SerialiserValeur(C, F.get(), TFSTout::Classe(), false);
  }
  S->DetruireConteneur(C, true);
  return LFlux.Bytes();
}

// Country: Ident, Code, Nom, Nationalite; region and town: Ident, Nom.
TEST(LieuxUTI, DispositionsOctets) {
  TBaseUTITenue B = NouvelleBaseUTI();
  TypeCreationNetXi C;
  C.BaseXi = B.get();
  C.Xi = B->TableNom(u"TXiPaysBU");
  TNetPaysBU* NP = Construire<TNetPaysBU>(C);
  TypePaysBU A = Pays(u"FR", u"France", u"française");
  A.Ident = 9;
  TypeNetPaysBU E;
  EXPECT_FALSE(NP->ConvertirVersNet(A, E));
  TBytes O;
  AjouterLE<Cardinal>(O, 9);
  AjouterChaine(O, "FR");
  AjouterChaine(O, "France");
  AjouterChaine(O, "française");
  EXPECT_EQ(EcrireEnregistrement(NP, E), O);
  TypePaysBU R;
  EXPECT_FALSE(NP->ConvertirDepuisNet(E, R));
  EXPECT_EQ(R.Ident, 9u);
  EXPECT_EQ(R.Code.EnChaine(), u"FR");
  EXPECT_EQ(R.Nationalite.EnChaine(), u"française");
  NP->Free();

  C.Xi = B->TableNom(u"TXiVilleBU");
  TNetVilleBU* NV = Construire<TNetVilleBU>(C);
  TypeVilleBU V;
  V.Ident = 3;
  V.Nom = TChainePartagee(u"Brest");
  TypeNetVilleBU EV;
  EXPECT_FALSE(NV->ConvertirVersNet(V, EV));
  TBytes OV;
  AjouterLE<Cardinal>(OV, 3);
  AjouterChaine(OV, "Brest");
  EXPECT_EQ(EcrireEnregistrement(NV, EV), OV);
  NV->Free();
}

}  // namespace test_PaysBUTest

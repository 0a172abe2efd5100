// Stream transfer descriptions, byte for byte: each class assembled by hand
// from its field list, written by the code and read back equal.
#include <gtest/gtest.h>

#include "dataengine/InfosFlux.h"
#include "dataengine/NetDonnee.h"
#include "foundation/base/CodageLE.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/CustomFormateur.h"

using namespace cy;

namespace test_InfosFluxTest {

TBytes Concat(std::initializer_list<TBytes> AParties) {
  TBytes R;
  for (const TBytes& P : AParties) R.insert(R.end(), P.begin(), P.end());
  return R;
}
TBytes I32(Integer V) {
  TBytes R;
  AjouterLE<Integer>(R, V);
  return R;
}
TBytes Chaine(const std::string& AUtf8) {
  TBytes R = I32(static_cast<Integer>(AUtf8.size()));
  R.insert(R.end(), AUtf8.begin(), AUtf8.end());
  return R;
}

TBytes Ecrire(TInfosFlux& AInfos) {
  auto* LFlux = new TBytesStream();
  IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
  AInfos.Serialiser(F.get(), nullptr);
  return LFlux->Bytes();
}

void Lire(TInfosFlux& AInfos, TBytes AOctets) {
  auto* LFlux = new TBytesStream(std::move(AOctets));
  IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
  AInfos.Deserialiser(F.get(), nullptr);
  EXPECT_EQ(LFlux->Restant(), 0);
}

}  // namespace test_InfosFluxTest

using namespace test_InfosFluxTest;

TEST(InfosFlux, ExploitationOctetPourOctet) {
  IPtr<TInfosExploitationFluxNetBase> I(Construire<TInfosExploitationFluxNetBase>());
  I->FNoms = {u"Cours", u"Élèves"};
  I->FOptionA = true;
  I->FOptionC = true;
  I->FTexte = u"été";
  const TBytes LAttendu =
      Concat({{0}, I32(2), Chaine("Cours"), Chaine("\xC3\x89l\xC3\xA8ves"), {1, 0, 1}, Chaine("\xC3\xA9t\xC3\xA9")});
  EXPECT_EQ(Ecrire(*I), LAttendu);
  IPtr<TInfosExploitationFluxNetBase> L(Construire<TInfosExploitationFluxNetBase>());
  Lire(*L, LAttendu);
  EXPECT_EQ(L->FNoms, I->FNoms);
  EXPECT_TRUE(L->FOptionA);
  EXPECT_FALSE(L->FOptionB);
  EXPECT_TRUE(L->FOptionC);
  EXPECT_EQ(L->FTexte, u"été");
}

TEST(InfosFlux, ExploitationSansNomEcritUnCompteNul) {
  IPtr<TInfosExploitationFluxNetBase> I(Construire<TInfosExploitationFluxNetBase>());
  EXPECT_EQ(Ecrire(*I), Concat({{0}, I32(0), {0, 0, 0}, I32(0)}));
}

TEST(InfosFlux, ExploitationCompteMensongerRefuse) {
  IPtr<TInfosExploitationFluxNetBase> L(Construire<TInfosExploitationFluxNetBase>());
  auto* LFlux = new TBytesStream(Concat({{0}, I32(1000000000), Chaine("x")}));
  IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
  EXPECT_ANY_THROW(L->Deserialiser(F.get(), nullptr));
  EXPECT_TRUE(L->FNoms.empty());
  auto* LFlux2 = new TBytesStream(I32(-1));
  IPtr<IFormatter> F2 = CreerFormateurBinaire(LFlux2, true);
  IPtr<TInfosExploitationFluxNetBase> L2(Construire<TInfosExploitationFluxNetBase>());
  EXPECT_ANY_THROW(L2->Deserialiser(F2.get(), nullptr));
}

TEST(InfosFlux, NetBaseProduitOctetPourOctet) {
  IPtr<TInfosFluxNetBaseProduit> I(Construire<TInfosFluxNetBaseProduit>());
  I->FTexte = u"Base 2024";
  I->FOption = true;
  const TBytes LAttendu = Concat({{0}, Chaine("Base 2024"), {1}});
  EXPECT_EQ(Ecrire(*I), LAttendu);
  IPtr<TInfosFluxNetBaseProduit> L(Construire<TInfosFluxNetBaseProduit>());
  Lire(*L, Concat({{1}, Chaine("Base 2024"), {1}}));
  EXPECT_TRUE(L->GetIndicateurFlux());
  EXPECT_EQ(L->FTexte, u"Base 2024");
  EXPECT_TRUE(L->FOption);
}

// Only its own fields travel; the indicator read back is False whatever the writer had.
TEST(InfosFlux, ParametresUtilisateurOctetPourOctet) {
  IPtr<TInfosFluxParametresUtilisateur> I(Construire<TInfosFluxParametresUtilisateur>(
      Byte(3), Cardinal(0x01020304), PBV_CY, GBD_BasePubliee, String(u"{ID}"), String()));
  EXPECT_FALSE(I->GetIndicateurFlux());
  const TBytes LAttendu =
      Concat({{3}, {4, 3, 2, 1}, {static_cast<Byte>(PBV_CY)}, {1}, Chaine("{ID}"), I32(0)});
  EXPECT_EQ(Ecrire(*I), LAttendu);
  IPtr<TInfosFluxParametresUtilisateur> L(Construire<TInfosFluxParametresUtilisateur>());
  Lire(*L, LAttendu);
  EXPECT_EQ(L->GenreUtilisateur, 3);
  EXPECT_EQ(L->IdentUtilisateur, 0x01020304u);
  EXPECT_EQ(L->GenreClient, PBV_CY);
  EXPECT_EQ(L->GenreBaseDemandee, GBD_BasePubliee);
  EXPECT_EQ(L->IdentifiantBase, u"{ID}");
  EXPECT_FALSE(L->GetIndicateurFlux());
  // An enumeration byte beyond the kinds is refused.
  IPtr<TInfosFluxParametresUtilisateur> M(Construire<TInfosFluxParametresUtilisateur>());
  auto* LFlux = new TBytesStream(Concat({{3}, {4, 3, 2, 1}, {static_cast<Byte>(PBV_CY)}, {7}, I32(0), I32(0)}));
  IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
  EXPECT_ANY_THROW(M->Deserialiser(F.get(), nullptr));
}

TEST(InfosFlux, Textes) {
  IPtr<TInfosFlux> A(Construire<TInfosFlux>(false, nullptr));
  IPtr<TInfosExploitationFluxNetBase> B(Construire<TInfosExploitationFluxNetBase>());
  IPtr<TInfosFluxNetBaseProduit> C(Construire<TInfosFluxNetBaseProduit>());
  IPtr<TInfosFluxParametresUtilisateur> D(Construire<TInfosFluxParametresUtilisateur>());
  EXPECT_EQ(A->GetTexteTransfert(), u"Transfert en cours...");
  EXPECT_EQ(B->GetTexteTransfert(), u"Transfert de la base en cours...");
  EXPECT_EQ(C->GetTexteTransfert(), u"Transfert en cours...");
  EXPECT_EQ(D->GetTexteTransfert(), u"Transfert des paramètres utilisateur en cours...");
  for (TInfosFlux* I : {static_cast<TInfosFlux*>(A.get()), static_cast<TInfosFlux*>(B.get()),
                        static_cast<TInfosFlux*>(C.get()), static_cast<TInfosFlux*>(D.get())})
    EXPECT_EQ(I->GetTexteInitialisation(), u"Initialisation du transfert ...");
}

// The product's netdonnee of parameter blocks: its name and version, and a
// base-parameter command replayed on the block stored under the command's name.
#include <gtest/gtest.h>

#include "dataengine/CommandeModification.h"
#include "domain/base/NetDonneeParametresBaseCY.h"
#include "domain/base/ParametresConfiguration.h"
#include "domain/base/ParametresNotation.h"
#include "foundation/serialisation/CustomParametre.h"

using namespace cy;

namespace test_NetDonneeParametresBaseCYTest {

TEST(NetDonneeParametresBaseCY, NomVersionEtCommandes) {
  TNetDonneeParametresBaseCY* D = Construire<TNetDonneeParametresBaseCY>(nullptr);
  EXPECT_EQ(D->GetNom(), u"PARAMBASE");
  EXPECT_EQ(D->GetVersion(), (TypeVersion{7, 0, 0}));
  TParametresConfiguration* C = Construire<TParametresConfiguration>();
  TParametresNotation* N = Construire<TParametresNotation>();
  D->AjouterNetParametres(Construire<TNetParametresBase>(nullptr, u"CFG", C));
  D->AjouterNetParametres(Construire<TNetParametresBase>(nullptr, u"Notation", N));

  TCommandeModificationParametreBase Commande(D, u"Notation", 10);
  Commande.GetArguments().Ajouter(u"AInvPrecisionNotation", CreerParametreInteger(1000, u"AInvPrecisionNotation"));
  D->TraiterCommande(&Commande);
  EXPECT_EQ(N->GetInvPrecisionNotation(), 1000);
  EXPECT_EQ(C->GetTailleMaximalePieceJointe(), 0);
  // A block name the netdonnee does not hold changes nothing.
  TCommandeModificationParametreBase Autre(D, u"TPS", 10);
  Autre.GetArguments().Ajouter(u"AInvPrecisionNotation", CreerParametreInteger(5, u"AInvPrecisionNotation"));
  D->TraiterCommande(&Autre);
  EXPECT_EQ(N->GetInvPrecisionNotation(), 1000);
  D->Free();
  C->Free();
  N->Free();
}

}  // namespace test_NetDonneeParametresBaseCYTest

// The sender accounts of the product base: one account per address, compared
// in clear through the base's cipher, and the login, address and recovery key
// never shown in clear by a trace or an error.
#include <gtest/gtest.h>

#include "foundation/base/Chaine.h"
#include "tables/ressources/tests/BaseCopiesEssai.h"

namespace test_CompteExpediteurTest {

using namespace ::cy;
using namespace ::cy::test_BaseCopiesEssai;

const String cLogin = u"compte.secret", cAdresse = u"secret.expediteur@exemple.fr", cCle = u"CLE-RECUP-7781";

TypeCompteExpediteur Compte(const TXiCompteExpediteur& ATable, const String& ALogin, const String& AAdresse,
                            const String& ACle) {
  TypeCompteExpediteur L;
  L.Nom = TypeLoginOffusque::Create(ALogin);
  L.Adresse = ATable.ChiffrerChaine(AAdresse);
  L.CleRecuperation = ATable.ChiffrerChaine(ACle);
  return L;
}

TEST(CompteExpediteur, UneAdresseParCompte) {
  TBaseProduitEssai P;
  TXiCompteExpediteur& T = P.Comptes();
  TypeCompteExpediteur A = Compte(T, cLogin, cAdresse, cCle), B = Compte(T, u"autre", u"autre@exemple.fr", u"K2");
  const Cardinal NA = T.Creer(A);
  const Cardinal NB = T.Creer(B);
  EXPECT_NE(NA, NB);
  // The same address enciphered again (other bytes) is the same key.
  struct TCas {
    const char* Cas;
    String Adresse;
    Boolean Refusee;
  } const cCas[] = {
      {"the same address", cAdresse, true},
      {"another address", u"troisieme@exemple.fr", false},
  };
  for (const TCas& C : cCas) {
    SCOPED_TRACE(C.Cas);
    TypeCompteExpediteur L = Compte(T, u"nouveau", C.Adresse, u"K3");
    ASSERT_NE(L.Adresse.FValeurChiffree, A.Adresse.FValeurChiffree);
    if (!C.Refusee) {
      EXPECT_NE(T.Creer(L), 0u);
      continue;
    }
    const Cardinal LAvant = T.GetNombreArticles();
    try {
      T.Creer(L);
      ADD_FAILURE() << "no refusal";
    } catch (const EExceptionCreationImpossible& E) {
      EXPECT_EQ(E.Message(), u"Erreur : création de l'article impossible");
    }
    EXPECT_EQ(T.GetNombreArticles(), LAvant);
  }
  // A change to another account's address is refused too.
  TypeCompteExpediteur LB = T.GetValeur(NB);
  LB.Adresse = T.ChiffrerChaine(cAdresse);
  EXPECT_THROW(T.Modifier(NB, LB), EExceptionModificationImpossible);
  EXPECT_EQ(T.DechiffrerChaine(T.GetValeur(NB).Adresse), u"autre@exemple.fr");
}

TEST(CompteExpediteur, SecretsMasquesDansLesTracesEtLesErreurs) {
  TBaseProduitEssai P;
  TXiCompteExpediteur& T = P.Comptes();
  TypeCompteExpediteur A = Compte(T, cLogin, cAdresse, cCle);
  A.EstPartage = true;
  T.Creer(A);
  String LErreur;
  try {
    TypeCompteExpediteur B = Compte(T, cLogin, cAdresse, cCle);
    T.Creer(B);
  } catch (const Exception& E) {
    LErreur = E.Message();
  }
  ASSERT_FALSE(LErreur.empty());
  const String LTrace = T.TraceContenu();
  SCOPED_TRACE(UTF8Encode(LTrace));
  // The login, the address and the key each read as the mask, not even as
  // their obfuscated or enciphered bytes.
  Integer LMasques = 0;
  for (Integer P = Pos(cMasqueValeurSecrete, LTrace); P != 0; P = Pos(cMasqueValeurSecrete, LTrace, P + 1)) ++LMasques;
  EXPECT_EQ(LMasques, 3);
  EXPECT_EQ(Pos(u"[", LTrace), 0);
  for (const String& S : {LTrace, LErreur}) {
    for (const String& LSecret : {cLogin, cAdresse, cCle, String(u"compte"), String(u"expediteur"), String(u"RECUP")})
      EXPECT_EQ(Pos(LSecret, S), 0) << UTF8Encode(LSecret);
  }
  // The rows keep them obfuscated and enciphered; the base's cipher gives them back.
  const TypeCompteExpediteur L = T.GetValeur(1);
  EXPECT_EQ(L.Nom.EnClair(), cLogin);
  EXPECT_EQ(T.DechiffrerChaine(L.Adresse), cAdresse);
  EXPECT_EQ(T.DechiffrerChaine(L.CleRecuperation), cCle);
  EXPECT_TRUE(L.EstPartage);
}

}  // namespace test_CompteExpediteurTest

// Client-server tables over rows with enciphered texts: the fields compare by
// their clear texts through the table's cipher provider, so indexes on them
// sort and search by clear text, with the cipher of the field's sensitivity.
#include <gtest/gtest.h>

#include "dataengine/XiClientServeur.h"
#include "foundation/security/ChaineChiffree.h"
#include "foundation/serialisation/InfosChamps.h"

namespace cy {
namespace test_ChainesChiffreesXiTest {

#define CY_CHAMPS_TypePersonneEssaiChiffre(C) \
  C(Cardinal, Ident)                         \
  C(TypeChaineChiffree, Nom)                 \
  C(TypeChaineChiffreeSensible, Secret)      \
  C(TypeTelephoneChiffre, Telephone)         \
  C(Integer, Age)
CY_DECLARER_LIGNE(TypePersonneEssaiChiffre);
CY_DEFINIR_RECORD(TypePersonneEssaiChiffre)

using TTablePersonnes = TXiClientServeur<TypePersonneEssaiChiffre>;

// Two ciphers of distinct keys: a field deciphered with the wrong one fails.
class TFournisseurDeuxCles : public TObjetInterfacable, public virtual IFournisseurChiffreurs {
  CY_CLASSE(TFournisseurDeuxCles, TObjetInterfacable)
  CY_INTERFACES(IFournisseurChiffreurs)
 public:
  TFournisseurDeuxCles()
      : FNormal(CreerChiffreurAES(TBytes(32, 1), TBytes(16, 2))),
        FSensible(CreerChiffreurAES(TBytes(32, 9), TBytes(16, 8))) {}
  IPtr<IChiffreur> GetChiffreurNormal(bool) override { return FNormal; }
  IPtr<IChiffreur> GetChiffreurSensible(bool) override { return FSensible; }

 private:
  IPtr<IChiffreur> FNormal, FSensible;
};

IPtr<IFournisseurChiffreurs> Fournisseur() { return IPtr<IFournisseurChiffreurs>(Construire<TFournisseurDeuxCles>()); }

struct TTableEssai {
  TTablePersonnes Table;
  TTableEssai() { Table.SetFournisseurChiffreurs(Fournisseur()); }
  Cardinal Creer(const String& ANom, const String& ASecret = String(), const String& ANumero = String()) {
    TypePersonneEssaiChiffre P;
    P.Nom = Table.ChiffrerChaine(ANom);
    P.Secret = Table.ChiffrerChaineSensible(ASecret);
    P.Telephone.SetNumero(ANumero, *Table.GetFournisseurChiffreurs());
    return Table.Creer(P);
  }
  std::vector<String> NomsDansLOrdre(TIndexComparaison<TypePersonneEssaiChiffre>* AIndex) {
    std::vector<String> R;
    for (Cardinal N : AIndex->Numeros()) R.push_back(Table.DechiffrerChaine(Table.Ligne(N).Nom));
    return R;
  }
};

TEST(ChainesChiffreesXi, LesTypesChiffresSontDesRecordsDUnChampDOctets) {
  for (const PTypeInfo T : {TypeInfo<TypeChaineChiffree>(), TypeInfo<TypeChaineChiffreeSensible>()}) {
    ASSERT_EQ(T->Kind, tkRecord);
    ASSERT_EQ(T->Champs.size(), 1u);
    EXPECT_EQ(T->Champs[0].Nom, u"FValeurChiffree");
    EXPECT_EQ(T->Champs[0].Type, TypeInfo<TBytes>());
    EXPECT_EQ(T->Champs[0].Offset, 0u);
    EXPECT_TRUE(T->Gere);
  }
  EXPECT_NE(TypeInfo<TypeChaineChiffree>(), TypeInfo<TypeChaineChiffreeSensible>());
  EXPECT_EQ(TypeInfo<TypeChaineChiffree>()->Nom, u"TypeChaineChiffree");
  const PTypeInfo LTel = TypeInfo<TypeTelephoneChiffre>();
  ASSERT_EQ(LTel->Champs.size(), 2u);
  EXPECT_EQ(LTel->Champs[1].Nom, u"FNumero");
  EXPECT_EQ(LTel->Champs[1].Offset, offsetof(TypeTelephoneChiffre, FNumero));

  // The value operations copy and release the bytes.
  TypeChaineChiffree A = TypeChaineChiffree::CreateValChiffree({1, 2, 3}), B;
  TypeInfo<TypeChaineChiffree>()->Operations.Copier(&B, &A);
  EXPECT_EQ(B.FValeurChiffree, (TBytes{1, 2, 3}));
}

TEST(ChainesChiffreesXi, ChaqueChampChiffreRecoitLeComparateurDeSaSensibilite) {
  TTableEssai E;
  const TInfosChamps* I = E.Table.GetInfosChamps();
  const IPtr<IComparateurNonType>& LNom = I->GetInfoChamp(u"nom")->Comparateur();
  const IPtr<IComparateurNonType>& LSecret = I->GetInfoChamp(u"Secret")->Comparateur();
  ASSERT_TRUE(LNom);
  ASSERT_TRUE(LSecret);
  EXPECT_NE(LNom.get(), LSecret.get());
  // Every sensitive field of the table shares one comparer, sub-records included.
  EXPECT_EQ(I->GetInfoChamp(u"Telephone.FNumero")->Comparateur().get(), LSecret.get());
  EXPECT_EQ(I->GetInfoChamp(u"Telephone.FIndicatif")->Comparateur().get(), LSecret.get());
  // The other fields keep their own comparers.
  EXPECT_EQ(I->GetInfoChamp(u"Age")->Comparateur().get(), GetComparateurType(TypeInfo<Integer>(), 4).get());
  EXPECT_FALSE(I->GetInfoChamp(u"Telephone")->Comparateur());
  // Two tables of one row type: each field compares with its own table's cipher.
  TTablePersonnes LAutre;
  EXPECT_NE(LAutre.GetInfosChamps()->GetInfoChamp(u"Nom")->Comparateur().get(), LNom.get());
}

TEST(ChainesChiffreesXi, UnIndexSurUnNomChiffreSuitLeTexteEnClair) {
  TTableEssai E;
  auto* LIndex = E.Table.CreerIndex({u"Nom"}, false);
  for (const char16_t* N : {u"martin", u"Dupont", u"Zoé", u"bernard", u"Éloïse", u"Durand"}) E.Creer(N);
  EXPECT_EQ(E.NomsDansLOrdre(LIndex),
            (std::vector<String>{u"bernard", u"Dupont", u"Durand", u"Éloïse", u"martin", u"Zoé"}));
  EXPECT_NO_THROW(LIndex->VerifierTri());
  // Descending, and an index built over existing rows.
  auto* LInverse = E.Table.CreerIndex({u"!Nom"}, false);
  EXPECT_EQ(E.NomsDansLOrdre(LInverse),
            (std::vector<String>{u"Zoé", u"martin", u"Éloïse", u"Durand", u"Dupont", u"bernard"}));
  // A modification moves the row to its new clear text's place.
  const Cardinal LNumero = LIndex->Numeros().front();
  TypePersonneEssaiChiffre P = E.Table.GetValeur(LNumero);
  P.Nom = E.Table.ChiffrerChaine(u"Roux");
  E.Table.Modifier(LNumero, P);
  EXPECT_EQ(E.NomsDansLOrdre(LIndex),
            (std::vector<String>{u"Dupont", u"Durand", u"Éloïse", u"martin", u"Roux", u"Zoé"}));
}

TEST(ChainesChiffreesXi, UneRechercheParCleTrouveLaLigneParSonNomEnClair) {
  TTableEssai E;
  auto* LIndex = E.Table.CreerIndex({u"Nom", u"Age"}, false);
  E.Creer(u"Martin");
  const Cardinal LDupont = E.Creer(u"Dupont");
  E.Creer(u"Durand");
  TypePersonneEssaiChiffre LCle;
  // A fresh encipherment: other bytes (a new random prefix), the same clear text.
  LCle.Nom = E.Table.ChiffrerChaine(u"Dupont");
  ASSERT_NE(LCle.Nom.FValeurChiffree, E.Table.Ligne(LDupont).Nom.FValeurChiffree);
  EXPECT_EQ(LIndex->GetPremierNumero(LCle, 1), LDupont);
  // Case does not count; the key receives the stored row.
  LCle.Nom = E.Table.ChiffrerChaine(u"DUPONT");
  EXPECT_EQ(LIndex->ChercherEtLire(LCle, 1), LDupont);
  EXPECT_EQ(LCle.Nom.FValeurChiffree, E.Table.Ligne(LDupont).Nom.FValeurChiffree);
  LCle.Nom = E.Table.ChiffrerChaine(u"Dupond");
  EXPECT_EQ(LIndex->GetPremierNumero(LCle, 1), 0u);
}

TEST(ChainesChiffreesXi, UnIndexUniqueRefuseUnMemeNomEnClair) {
  TTableEssai E;
  auto* LIndex = E.Table.CreerIndex({u"Nom"}, true);
  E.Creer(u"Dupont");
  // The bytes differ, the clear texts do not.
  EXPECT_THROW(E.Creer(u"  dupont "), EExceptionCreationImpossible);
  EXPECT_EQ(E.Table.GetNombreArticles(), 1u);
  EXPECT_EQ(LIndex->Nombre(), 1);
  EXPECT_NE(E.Creer(u"Durand"), 0u);
}

TEST(ChainesChiffreesXi, LesChampsSensiblesSeComparentAvecLeChiffreurSensible) {
  TTableEssai E;
  auto* LSecret = E.Table.CreerIndex({u"Secret"}, false);
  auto* LTelephone = E.Table.CreerIndex({u"Telephone.FNumero"}, false);
  const Cardinal A = E.Creer(u"A", u"zèbre", u"0600000003");
  const Cardinal B = E.Creer(u"B", u"Abricot", u"0600000001");
  const Cardinal C = E.Creer(u"C", u"mûre", u"0600000002");
  EXPECT_EQ(LSecret->Numeros(), (std::vector<Cardinal>{B, C, A}));
  EXPECT_EQ(LTelephone->Numeros(), (std::vector<Cardinal>{B, C, A}));
  TypePersonneEssaiChiffre LCle;
  LCle.Secret = E.Table.ChiffrerChaineSensible(u"MÛRE");
  EXPECT_EQ(LSecret->GetPremierNumero(LCle), C);
}

TEST(ChainesChiffreesXi, SansFournisseurLaComparaisonEchoueEnLeDisant) {
  TTablePersonnes LTable;
  auto LComparateur = LTable.CreerComparateurChamps({u"Nom"});
  TypePersonneEssaiChiffre A, B;
  A.Nom = TypeChaineChiffree::CreateValChiffree(TBytes(16, 1));
  B.Nom = TypeChaineChiffree::CreateValChiffree(TBytes(16, 2));
  try {
    LComparateur->ComparerArticles(&A, &B);
    FAIL();
  } catch (const Exception& X) {
    EXPECT_EQ(X.Message(), u"Chiffreur non assigné");
  }
  // The provider given afterwards serves the comparers made before it.
  LTable.SetFournisseurChiffreurs(Fournisseur());
  A.Nom = LTable.ChiffrerChaine(u"b");
  B.Nom = LTable.ChiffrerChaine(u"a");
  EXPECT_GT(LComparateur->ComparerArticles(&A, &B), 0);
}

}  // namespace test_ChainesChiffreesXiTest
}  // namespace cy

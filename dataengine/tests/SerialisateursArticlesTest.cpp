// Article parameters of service calls: numbers travel as Idents, rows as
// stored records, and come back as the receiving copy's own numbers.
#include <gtest/gtest.h>

#include "BaseEssai.h"
#include "dataengine/SerialisateursArticles.h"
#include "foundation/base/CodageLE.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/InfoServiceInvocable.h"

using namespace cy;

namespace test_SerialisateursArticlesTest {

// Two copies holding the same rooms under the same Idents but other numbers.
struct TDeuxCopies {
  TBaseXiEssaiTenue B1 = NouvelleBaseEssai();
  TBaseXiEssaiTenue B2 = NouvelleBaseEssai();
  TNetXisEssai X1{*B1};
  TNetXisEssai X2{*B2};
  Cardinal N1 = 0;  // room of Ident 2 on the first copy
  Cardinal N2 = 0;  // the same room on the second
  TDeuxCopies() {
    for (const char16_t* Nom : {u"A", u"B"}) {
      TypeSalleEssaiCS S;
      S.Nom = Nom;
      N1 = B1->Salles->Creer(S);
    }
    // The second copy holds one more room first, under an Ident of its own: numbers shift.
    TypeSalleEssaiCS L;
    L.Nom = u"Autre";
    const Cardinal NA = B2->Salles->Creer(L);
    L = B2->Salles->GetValeur(NA);
    L.Ident = 100;
    B2->Salles->ModifierArticleControle(NA, &L, 2);
    B2->Salles->SetCompteurIdent(0);
    for (const char16_t* Nom : {u"A", u"B"}) {
      TypeSalleEssaiCS S;
      S.Nom = Nom;
      N2 = B2->Salles->Creer(S);
    }
  }
};

IPtr<IFormatter> FormateurArticles(TNetXisEssai& X, TBytesStream* AFlux) {
  IPtr<IFormatter> F = CreerFormateurBinaire(AFlux, true);
  IPtr<TContexteSerialisation> C(Construire<TContexteSerialisation>());
  for (TNetXiEssai* N : X.OrdreLecture()) C->SetValeur(N->GetNom(), N);
  F->SetContexteSerialisation(C.get());
  return F;
}

template <class S>
void DetruireConteneurArticle(S* ASerialisateur, TConteneurParametre* C) {
  ASerialisateur->DetruireConteneur(C, true);
}

}  // namespace test_SerialisateursArticlesTest

using namespace test_SerialisateursArticlesTest;

TEST(SerialisateursArticles, NumeroEnIdentEtRetour) {
  TDeuxCopies D;
  ASSERT_NE(D.N1, D.N2);
  IPtr<TSerialisateurNumeroArticle> S1(Construire<TSerialisateurNumeroArticle>(D.B1->Salles));
  IPtr<TSerialisateurNumeroArticle> S2(Construire<TSerialisateurNumeroArticle>(D.B2->Salles));
  auto* LFlux = new TBytesStream();
  IPtr<IFormatter> F = FormateurArticles(D.X1, LFlux);
  TConteneurParametre* C = S1->CreerConteneur(u"ASalle");
  for (Cardinal N : {D.N1, Cardinal(0)}) {
    *static_cast<Cardinal*>(C->AdresseValeur()) = N;
    S1->SerialiserValeur(C, F.get(), nullptr, false);
  }
  EXPECT_EQ(OctetsEnHexa(LFlux->Bytes()), u"02000000" u"00000000");  // Ident 2, then 0
  // A number without article cannot leave.
  *static_cast<Cardinal*>(C->AdresseValeur()) = 999;
  EXPECT_THROW(S1->SerialiserValeur(C, F.get(), nullptr, false), EExceptionArticleInexistant);
  LFlux->Seek(0, soBeginning);
  LFlux->SetSize(8);
  S2->DeserialiserValeur(C, F.get(), nullptr, false);
  EXPECT_EQ(*static_cast<Cardinal*>(C->AdresseValeur()), D.N2);
  S2->DeserialiserValeur(C, F.get(), nullptr, false);
  EXPECT_EQ(*static_cast<Cardinal*>(C->AdresseValeur()), 0u);
  S1->DetruireConteneur(C, true);

  // The serialiser itself travels with its table's name and finds the table on the other side.
  auto* LFlux2 = new TBytesStream();
  IPtr<IFormatter> F2 = FormateurArticles(D.X2, LFlux2);
  S1->Serialiser(F2.get(), nullptr);
  LFlux2->Seek(0, soBeginning);
  IPtr<TSerialisateurNumeroArticle> S3(Construire<TSerialisateurNumeroArticle>());
  S3->Deserialiser(F2.get(), nullptr);
  EXPECT_EQ(S3->GetXi(), D.B2->Salles);
}

TEST(SerialisateursArticles, NumeroEtGenre) {
  TDeuxCopies D;
  // Genre 0: rooms; genre 1: no table, the value goes untouched.
  IPtr<TSerialisateurNumeroEtGenreArticle> S1(
      Construire<TSerialisateurNumeroEtGenreArticle>(std::vector<TXiClientServeur_*>{D.B1->Salles, nullptr}));
  IPtr<TSerialisateurNumeroEtGenreArticle> S2(
      Construire<TSerialisateurNumeroEtGenreArticle>(std::vector<TXiClientServeur_*>{D.B2->Salles, nullptr}));
  auto* LFlux = new TBytesStream();
  IPtr<IFormatter> F = FormateurArticles(D.X1, LFlux);
  TConteneurParametre* C = S1->CreerConteneur(u"ANumero");
  Byte LGenre = 0;
  TConteneurParametre LConteneurGenre(u"AGenre", &LGenre);
  C->CouplerAvec(&LConteneurGenre);
  *static_cast<Cardinal*>(C->AdresseValeur()) = D.N1;
  S1->SerialiserValeur(C, F.get(), nullptr, false);
  LGenre = 1;
  *static_cast<Cardinal*>(C->AdresseValeur()) = 12345;
  S1->SerialiserValeur(C, F.get(), nullptr, false);
  EXPECT_EQ(OctetsEnHexa(LFlux->Bytes()), u"00" u"02000000" u"01" u"39300000");
  LGenre = 5;  // beyond the tables: refused
  EXPECT_THROW(S1->SerialiserValeur(C, F.get(), nullptr, false), EArgumentOutOfRangeException);
  LFlux->Seek(0, soBeginning);
  LFlux->SetSize(10);
  S2->DeserialiserValeur(C, F.get(), nullptr, false);
  EXPECT_EQ(*static_cast<Cardinal*>(C->AdresseValeur()), D.N2);
  S2->DeserialiserValeur(C, F.get(), nullptr, false);
  EXPECT_EQ(*static_cast<Cardinal*>(C->AdresseValeur()), 12345u);
  S1->DetruireConteneur(C, true);

  // The serialiser with its tables' names ("" for nil).
  auto* LFlux2 = new TBytesStream();
  IPtr<IFormatter> F2 = FormateurArticles(D.X2, LFlux2);
  S1->Serialiser(F2.get(), nullptr);
  LFlux2->Seek(0, soBeginning);
  IPtr<TSerialisateurNumeroEtGenreArticle> S3(Construire<TSerialisateurNumeroEtGenreArticle>());
  S3->Deserialiser(F2.get(), nullptr);
  EXPECT_EQ(S3->GetTables(), (std::vector<TXiClientServeur_*>{D.B2->Salles, nullptr}));
}

// A row travels as the table's stored record; references in it as Idents.
TEST(SerialisateursArticles, LigneEntiere) {
  TDeuxCopies D;
  IPtr<TSerialisateurArticle> S1(Construire<TSerialisateurArticle>(D.B1->Salles));
  IPtr<TSerialisateurArticle> S2(Construire<TSerialisateurArticle>(D.B2->Salles));
  TConteneurParametre* C = S1->CreerConteneur(u"ASalle");
  auto& L = *static_cast<TypeSalleEssaiCS*>(C->AdresseValeur());
  L = D.B1->Salles->Ligne(D.N1);
  auto* LFlux = new TBytesStream();
  IPtr<IFormatter> F = FormateurArticles(D.X1, LFlux);
  S1->SerialiserValeur(C, F.get(), nullptr, false);
  TBytes LAttendu;
  AjouterLE<Cardinal>(LAttendu, 2);
  AjouterLE<Integer>(LAttendu, 1);
  LAttendu.push_back('B');
  LAttendu.push_back(0);
  EXPECT_EQ(OctetsEnHexa(LFlux->Bytes()), OctetsEnHexa(LAttendu));
  S1->DetruireConteneur(C, true);

  auto* LFlux2 = new TBytesStream(LAttendu);
  IPtr<IFormatter> F2 = FormateurArticles(D.X2, LFlux2);
  TConteneurParametre* C2 = S2->CreerConteneur(u"ASalle");
  S2->DeserialiserValeur(C2, F2.get(), nullptr, false);
  const auto& L2 = *static_cast<const TypeSalleEssaiCS*>(C2->AdresseValeur());
  EXPECT_EQ(L2.Ident, 2u);
  EXPECT_EQ(L2.Nom, u"B");
  S2->DetruireConteneur(C2, true);

  // The serialiser object: the netdonnee's name, resolved on the other side.
  auto* LFlux3 = new TBytesStream();
  IPtr<IFormatter> F3 = FormateurArticles(D.X2, LFlux3);
  S1->Serialiser(F3.get(), nullptr);
  LFlux3->Seek(0, soBeginning);
  IPtr<TSerialisateurArticle> S3(Construire<TSerialisateurArticle>());
  S3->Deserialiser(F3.get(), nullptr);
  EXPECT_EQ(S3->GetTailleMemoire(), static_cast<Integer>(sizeof(TypeSalleEssaiCS)));
  // A name the context cannot resolve.
  auto* LFlux4 = new TBytesStream();
  IPtr<IFormatter> F4 = FormateurArticles(D.X2, LFlux4);
  F4->WriteString(u"Inconnue");
  LFlux4->Seek(0, soBeginning);
  IPtr<TSerialisateurArticle> S4(Construire<TSerialisateurArticle>());
  EXPECT_THROW(S4->Deserialiser(F4.get(), nullptr), Exception);
}

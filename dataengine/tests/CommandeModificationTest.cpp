// Modification commands, byte for byte: one command of each kind assembled by
// hand from the layouts, written by the code and read back equal; applying
// the article commands; what a forged command does.
#include <gtest/gtest.h>

#include "BaseEssai.h"
#include "dataengine/CommandeModification.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/CodageLE.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/CustomParametre.h"

using namespace cy;

namespace test_CommandeModificationTest {

TBytes ConcatCmd(std::initializer_list<TBytes> AParties) {
  TBytes R;
  for (const TBytes& P : AParties) R.insert(R.end(), P.begin(), P.end());
  return R;
}
TBytes I32Cmd(Integer V) {
  TBytes R;
  AjouterLE<Integer>(R, V);
  return R;
}
TBytes ChaineCmd(const std::string& AUtf8) {
  TBytes R = I32Cmd(static_cast<Integer>(AUtf8.size()));
  R.insert(R.end(), AUtf8.begin(), AUtf8.end());
  return R;
}

// A formatter over bytes whose context finds the base's netdonnees by name.
struct TFluxCmd {
  TBytesStream* Flux;
  IPtr<IFormatter> F;
  explicit TFluxCmd(const TNetXisEssai& X, TBytes AOctets = {})
      : Flux(new TBytesStream(std::move(AOctets))), F(CreerFormateurBinaire(Flux, true)) {
    IPtr<TContexteSerialisation> C(Construire<TContexteSerialisation>());
    for (TNetXiEssai* N : X.OrdreLecture()) C->SetValeur(N->GetNom(), N);
    F->SetContexteSerialisation(C.get());
  }
};

}  // namespace test_CommandeModificationTest

using namespace test_CommandeModificationTest;

// "MA": alias, netdonnee name, genre, then the article written apart (Ident,
// stored record) framed by its Cardinal size.
TEST(CommandeModification, ArticleElementaireOctetPourOctet) {
  auto B = NouvelleBaseEssai();
  TNetXisEssai X(*B);
  TypeSalleEssaiCS S;
  S.Nom = u"B12";
  S.Active = true;
  const Cardinal N = B->Salles->Creer(S);
  const TBytes LArticle = ConcatCmd({I32Cmd(1), I32Cmd(1), ChaineCmd("B12"), {0x01}});
  const TBytes LAttendu = ConcatCmd({{0x02, 0x00, 0x00, 0x00, 0x4D, 0x41}, ChaineCmd("TTableSallesEssaiCS"), I32Cmd(0),
                                     I32Cmd(static_cast<Integer>(LArticle.size())), LArticle});
  auto* C = Construire<TCommandeModificationArticleElementaire>(X.Salles, 0, N);
  TFluxCmd W(X);
  EcrireCommande(W.F.get(), C);
  C->Free();
  EXPECT_EQ(OctetsEnHexa(W.Flux->Bytes()), OctetsEnHexa(LAttendu));

  // Read back into an empty base and applied: the same article under the same Ident.
  auto B2 = NouvelleBaseEssai();
  TNetXisEssai X2(*B2);
  TFluxCmd R(X2, LAttendu);
  auto L = LireCommande(R.F.get());
  auto* LMa = dynamic_cast<TCommandeModificationArticleElementaire*>(L.get());
  ASSERT_TRUE(LMa);
  EXPECT_EQ(LMa->GetNetDonnee(), X2.Salles);
  EXPECT_EQ(LMa->GetGenre(), 0);
  EXPECT_EQ(LMa->GetIdent(), 1u);
  EXPECT_FALSE(LMa->Executer(X2.Salles));
  ASSERT_EQ(B2->Salles->GetNombreArticles(), 1u);
  EXPECT_EQ(B2->Salles->Ligne(B2->Salles->IdentEnNumero(1)).Nom, u"B12");
  // Written again by the copy: the same bytes.
  TFluxCmd W2(X2);
  EcrireCommande(W2.F.get(), LMa);
  EXPECT_EQ(W2.Flux->Bytes(), LAttendu);
}

// An enciphered table's article holds its record as Bytes.
TEST(CommandeModification, ArticleDUneTableChiffree) {
  auto B = NouvelleBaseEssai();
  TNetXisEssai X(*B, true);
  TypeMatiereEssaiCS M;
  M.Nom = u"Maths";
  const Cardinal N = B->Matieres->Creer(M);
  const TBytes LChiffre = B->GetChiffreurBase()->Chiffrer(ConcatCmd({I32Cmd(1), ChaineCmd("Maths")}), SD_Normale);
  const TBytes LArticle = ConcatCmd({I32Cmd(1), I32Cmd(static_cast<Integer>(LChiffre.size())), LChiffre});
  const TBytes LAttendu = ConcatCmd({ChaineCmd("MA"), ChaineCmd("TTableMatieresEssaiCS"), I32Cmd(1),
                                     I32Cmd(static_cast<Integer>(LArticle.size())), LArticle});
  auto* C = Construire<TCommandeModificationArticleElementaire>(X.Matieres, 1, N);
  TFluxCmd W(X);
  EcrireCommande(W.F.get(), C);
  C->Free();
  EXPECT_EQ(OctetsEnHexa(W.Flux->Bytes()), OctetsEnHexa(LAttendu));
}

// "SB": alias, name, count, then the Ident of each article.
TEST(CommandeModification, SuppressionOctetPourOctet) {
  auto B = NouvelleBaseEssai();
  TNetXisEssai X(*B);
  std::vector<Cardinal> N;
  for (const char16_t* Nom : {u"A", u"B", u"C"}) {
    TypeSalleEssaiCS S;
    S.Nom = Nom;
    N.push_back(B->Salles->Creer(S));
  }
  const TBytes LAttendu =
      ConcatCmd({ChaineCmd("SB"), ChaineCmd("TTableSallesEssaiCS"), I32Cmd(2), I32Cmd(3), I32Cmd(1)});
  auto* C = Construire<TCommandeSuppressionArticles>(X.Salles, std::vector<Cardinal>{N[2], N[0]});
  TFluxCmd W(X);
  EcrireCommande(W.F.get(), C);
  EXPECT_EQ(OctetsEnHexa(W.Flux->Bytes()), OctetsEnHexa(LAttendu));
  C->Free();
  // A number without article is refused before anything is written.
  auto* C2 = Construire<TCommandeSuppressionArticles>(X.Salles, std::vector<Cardinal>{N[0], 999});
  TFluxCmd W2(X);
  EXPECT_THROW(C2->Serialiser(W2.F.get(), TFSFichierCommandes::Classe()), EExceptionArticleInexistant);
  C2->Free();

  // Three Idents, one of no article: the two known are deleted.
  TFluxCmd R(X, ConcatCmd({ChaineCmd("SB"), ChaineCmd("TTableSallesEssaiCS"), I32Cmd(3), I32Cmd(3), I32Cmd(77),
                           I32Cmd(1)}));
  auto L = LireCommande(R.F.get());
  auto* LSb = dynamic_cast<TCommandeSuppressionArticles*>(L.get());
  ASSERT_TRUE(LSb);
  EXPECT_EQ(LSb->GetNumeros(), (std::vector<Cardinal>{N[2], N[0]}));
  EXPECT_FALSE(LSb->Executer(X.Salles));
  EXPECT_EQ(B->Salles->NumerosArticles(), std::vector<Cardinal>{N[1]});
  // An Ident listed twice (a forged stream) deletes its article once.
  TFluxCmd R2(X, ConcatCmd({ChaineCmd("SB"), ChaineCmd("TTableSallesEssaiCS"), I32Cmd(3), I32Cmd(2), I32Cmd(2),
                            I32Cmd(2)}));
  auto L2 = LireCommande(R2.F.get());
  EXPECT_EQ(dynamic_cast<TCommandeSuppressionArticles*>(L2.get())->GetNumeros(), std::vector<Cardinal>{N[1]});
  EXPECT_FALSE(X.Salles->AppliquerCommandeSuppression({N[1], N[1]}));
  EXPECT_EQ(B->Salles->GetNombreArticles(), 0u);
}

// "MP": alias, name, block name, setter number, count, then each argument's
// name and the argument as an object (its meta-information name, its value).
TEST(CommandeModification, ParametreBaseOctetPourOctet) {
  auto B = NouvelleBaseEssai();
  TNetXisEssai X(*B);
  auto* C = Construire<TCommandeModificationParametreBase>(X.Salles, u"HORAIRES", 3);
  IPtr<IParametreInteger> P(Construire<TParametreInteger>());
  P->SetValeur(60);
  C->GetArguments().Ajouter(u"ADuree", InterfaceDe<ICustomParametre>(P));
  TFluxCmd W(X);
  EcrireCommande(W.F.get(), C);
  C->Free();
  const String LNomClasse = u"TPARAMETREINTEGER";  // meta-information names are upper case
  const TBytes LAttendu = ConcatCmd({ChaineCmd("MP"), ChaineCmd("TTableSallesEssaiCS"), ChaineCmd("HORAIRES"),
                                     I32Cmd(3), I32Cmd(1), ChaineCmd("ADuree"), ChaineCmd(UTF8Encode(LNomClasse)),
                                     I32Cmd(60)});
  EXPECT_EQ(OctetsEnHexa(W.Flux->Bytes()), OctetsEnHexa(LAttendu));

  TFluxCmd R(X, LAttendu);
  auto L = LireCommande(R.F.get());
  auto* LMp = dynamic_cast<TCommandeModificationParametreBase*>(L.get());
  ASSERT_TRUE(LMp);
  EXPECT_EQ(LMp->GetNomParametres(), u"HORAIRES");
  EXPECT_EQ(LMp->GetNumeroModification(), 3);
  IPtr<IParametreInteger> LLu = InterfaceDe<IParametreInteger>(LMp->GetArguments().GetParametre(u"ADuree"));
  ASSERT_TRUE(LLu);
  EXPECT_EQ(LLu->GetValeur(), 60);
  // The same argument name twice is refused.
  const TBytes LDouble = ConcatCmd({ChaineCmd("MP"), ChaineCmd("X"), ChaineCmd("HORAIRES"), I32Cmd(3), I32Cmd(2),
                                    ChaineCmd("ADuree"), ChaineCmd(UTF8Encode(LNomClasse)), I32Cmd(60),
                                    ChaineCmd("ADuree"), ChaineCmd(UTF8Encode(LNomClasse)), I32Cmd(61)});
  TFluxCmd R2(X, LDouble);
  EXPECT_THROW(LireCommande(R2.F.get()), EExceptionLectureStream);
}

// "NO": alias, name, interface GUID, method, parameters and annex data as
// count and raw bytes, flags, recipients as count and GUIDs, notified number.
TEST(CommandeModification, NotificationOctetPourOctet) {
  auto B = NouvelleBaseEssai();
  TNetXisEssai X(*B);
  auto* C = Construire<TCommandeNotification>(X.Salles);
  C->FInterface = GUID("{00112233-4455-6677-8899-AABBCCDDEEFF}");
  C->FNumeroMethode = 4;
  C->FParametres = {0xAA, 0xBB};
  C->FFlags = 16;
  C->FDestinataires = {GUID("{01010101-0202-0303-0404-050505050505}")};
  C->FNumeroNotifie = 9;
  TFluxCmd W(X);
  EcrireCommande(W.F.get(), C);
  C->Free();
  const TBytes LAttendu = ConcatCmd({ChaineCmd("NO"), ChaineCmd("TTableSallesEssaiCS"),
                                     HexaEnOctets(u"33221100554477668899AABBCCDDEEFF"), I32Cmd(4), I32Cmd(2),
                                     {0xAA, 0xBB}, I32Cmd(0), I32Cmd(16), I32Cmd(1),
                                     HexaEnOctets(u"01010101020203030404050505050505"), I32Cmd(9)});
  EXPECT_EQ(OctetsEnHexa(W.Flux->Bytes()), OctetsEnHexa(LAttendu));
  TFluxCmd R(X, LAttendu);
  auto L = LireCommande(R.F.get());
  auto* LNo = dynamic_cast<TCommandeNotification*>(L.get());
  ASSERT_TRUE(LNo);
  EXPECT_EQ(LNo->FInterface, GUID("{00112233-4455-6677-8899-AABBCCDDEEFF}"));
  EXPECT_EQ(LNo->FParametres, (TBytes{0xAA, 0xBB}));
  EXPECT_TRUE(LNo->FDonneesAnnexes.empty());
  EXPECT_EQ(LNo->FDestinataires.size(), 1u);
  EXPECT_EQ(LNo->FNumeroNotifie, 9);
}

// Forged or cut commands: the stream read error, no command, nothing applied.
TEST(CommandeModification, CommandesForgees) {
  auto B = NouvelleBaseEssai();
  TNetXisEssai X(*B);
  const std::vector<TBytes> LMauvaises = {
      ChaineCmd("ZZ"),
      TBytes{0x02, 0x00},
      ConcatCmd({ChaineCmd("MA"), ChaineCmd("TTableSallesEssaiCS"), I32Cmd(0), I32Cmd(0x7FFFFFF0), {0x01}}),
      ConcatCmd({ChaineCmd("SB"), ChaineCmd("TTableSallesEssaiCS"), I32Cmd(0x40000000), I32Cmd(1)}),
      ConcatCmd({ChaineCmd("SB"), ChaineCmd("TTableSallesEssaiCS"), I32Cmd(-1)}),
      ConcatCmd({ChaineCmd("NO"), ChaineCmd("T"), TBytes(16, 0), I32Cmd(1), I32Cmd(-4)}),
      ConcatCmd({ChaineCmd("NO"), ChaineCmd("T"), TBytes(16, 0), I32Cmd(1), I32Cmd(0), I32Cmd(0), I32Cmd(0),
                 I32Cmd(0x10000000)}),
      ConcatCmd({ChaineCmd("MP"), ChaineCmd("T"), ChaineCmd("P"), I32Cmd(1), I32Cmd(0x7FFFFFFF)}),
  };
  for (const TBytes& M : LMauvaises) {
    TFluxCmd R(X, M);
    EXPECT_THROW(LireCommande(R.F.get()), EExceptionLectureStream) << UTF8Encode(OctetsEnHexa(M));
  }
  // An article whose bytes cannot be decoded fails when applied, and the table is unchanged.
  TFluxCmd R(X, ConcatCmd({ChaineCmd("MA"), ChaineCmd("TTableSallesEssaiCS"), I32Cmd(0), I32Cmd(3), {1, 2, 3}}));
  auto L = LireCommande(R.F.get());
  auto* LMa = dynamic_cast<TCommandeModificationArticleElementaire*>(L.get());
  ASSERT_TRUE(LMa);
  EXPECT_THROW(LMa->Executer(X.Salles), Exception);
  EXPECT_EQ(B->Salles->GetNombreArticles(), 0u);
  // An unknown netdonnee name leaves none: applying fails.
  TFluxCmd R2(X, ConcatCmd({ChaineCmd("SB"), ChaineCmd("Inconnue"), I32Cmd(0)}));
  auto L2 = LireCommande(R2.F.get());
  EXPECT_FALSE(L2->GetNetDonnee());
}

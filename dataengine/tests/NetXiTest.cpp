// The stored binding of a table: the table content format byte for byte (a
// clear and an enciphered table), what a read refuses, the changes made
// through the binding, the commands it applies, the block list of a write,
// and the digest of a base across a write and a read.
#include <gtest/gtest.h>

#include "BaseEssai.h"
#include "dataengine/EmpreinteBaseXi.h"
#include "dataengine/GestionDefinitionBlocsNetXi.h"
#include "dataengine/ResultatsBase.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/CodageLE.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/BinaryFormatter.h"

using namespace cy;

namespace test_NetXiTest {

TBytes HexaNX(const String& ATexte) { return HexaEnOctets(ATexte); }

TBytes ConcatNX(std::initializer_list<TBytes> AParties) {
  TBytes R;
  for (const TBytes& P : AParties) R.insert(R.end(), P.begin(), P.end());
  return R;
}

TBytes Le32NX(Cardinal V) {
  TBytes R;
  AjouterLE<Cardinal>(R, V);
  return R;
}

// A string of the binary forms: Int32 byte count, then UTF-8.
TBytes ChaineNX(const std::string& AUtf8) {
  TBytes R = Le32NX(static_cast<Cardinal>(AUtf8.size()));
  R.insert(R.end(), AUtf8.begin(), AUtf8.end());
  return R;
}

const TBytes cArTiNX = {0x41, 0x72, 0x54, 0x69};
const TBytes cAnEcNX = {0x41, 0x6E, 0x45, 0x63};

Cardinal SalleNX(TBaseXiEssai& B, const String& ANom, Boolean AActive) {
  TypeSalleEssaiCS S;
  S.Nom = ANom;
  S.Active = AActive;
  return B.Salles->Creer(S);
}

Cardinal MatiereNX(TBaseXiEssai& B, const String& ANom) {
  TypeMatiereEssaiCS M;
  M.Nom = ANom;
  return B.Matieres->Creer(M);
}

void ForcerIdentNX(TXiClientServeur_* T, Cardinal N, Cardinal AIdent) {
  TContenuTmpXi L(*T);
  T->Lire(N, L.Ligne());
  T->SetIdentContenu(L.Ligne(), AIdent);
  ASSERT_TRUE(T->ModifierArticleControle(N, L.Ligne(), 2));
}

std::vector<String> MessagesNX(const IPtr<IResultat>& R) {
  std::vector<String> L;
  for (const auto& C : R->GetResultats()) L.push_back(C->GetMessage());
  return L;
}

// Counts the starts of the base's work session.
class TSessionEssaiNetXi : public TObjetInterfacable, public virtual ISessionDeTravail {
  CY_CLASSE(TSessionEssaiNetXi, TObjetInterfacable)
  CY_INTERFACES(ISessionDeTravail)
 public:
  void TerminerSession() override {}
  void DebuterSession() override { ++Debuts; }
  Boolean GetSessionActive() override { return Debuts > 0; }
  int Debuts = 0;
};

// A byte-array stream of another class: its bytes are read value by value
// through the formatter, never from its memory at once.
class TFluxOctetsNX : public TBytesStream {
  CY_CLASSE(TFluxOctetsNX, TBytesStream)
 public:
  using TBytesStream::TBytesStream;
};

// What one read of a section gave: the rows as text (Ident, name, flag),
// the error's class and message, and where the stream stood.
struct TIssueLectureNX {
  std::vector<String> Lignes;
  String Erreur;
  Int64 Position = 0;
  bool operator==(const TIssueLectureNX&) const = default;
};

TIssueLectureNX LireSectionNX(const TBytes& AOctets, bool AFluxMemoire) {
  TIssueLectureNX R;
  auto B = NouvelleBaseEssai();
  TNetXisEssai X(*B);
  TBytesStream* LFlux = AFluxMemoire ? new TBytesStream(AOctets) : new TFluxOctetsNX(AOctets);
  IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
  try {
    X.Salles->Deserialiser(F.get(), TFSTout::Classe());
  } catch (const Exception& E) {
    R.Erreur = E.ClassName() + u": " + E.Message();
  }
  R.Position = LFlux->GetPosition();
  B->Salles->EnumererNumeros([&](Cardinal N) {
    const auto& L = B->Salles->Ligne(N);
    R.Lignes.push_back(IntToStr(static_cast<Integer>(B->Salles->GetIdentContenu(&L))) + u"|" + L.Nom + u"|" +
                       (L.Active ? u"1" : u"0"));
  });
  return R;
}

}  // namespace test_NetXiTest

using namespace test_NetXiTest;

// Records read from the memory of a byte stream give what the value-by-value
// read gives: the same rows, the same refusal, the same stream position, for
// good sections and for cut or forged string lengths and fields.
TEST(NetXi, LectureEnMemoireCommeValeurParValeur) {
  const TBytes LBonne = ConcatNX({Le32NX(3), Le32NX(3), cArTiNX, Le32NX(1), ChaineNX("B12"), {0x01},
                                  cArTiNX, Le32NX(2), ChaineNX(""), {0x07},
                                  cArTiNX, Le32NX(3), ChaineNX("Lab \xC3\xA9 \xF0\x9D\x84\x9E \xFF"), {0x00}});
  const TBytes LEntete = ConcatNX({Le32NX(1), Le32NX(1), cArTiNX});
  const std::vector<TBytes> LSections = {
      LBonne,
      TBytes(LBonne.begin(), LBonne.end() - 1),                        // last flag missing
      TBytes(LBonne.begin(), LBonne.end() - 4),                        // name cut
      ConcatNX({LEntete, Le32NX(1), {0x03, 0x00}}),                    // length cut
      ConcatNX({LEntete, Le32NX(1), Le32NX(0xFFFFFFFF), {0x41}}),      // negative length
      ConcatNX({LEntete, Le32NX(1), Le32NX(70000), {0x41, 0x42}}),     // long length beyond the end
      ConcatNX({LEntete, Le32NX(1), Le32NX(100), {0x41, 0x42}}),       // short length beyond the end
      ConcatNX({LEntete, {0x01, 0x00}}),                               // Ident cut
  };
  for (const TBytes& S : LSections) {
    const TIssueLectureNX LMemoire = LireSectionNX(S, true);
    const TIssueLectureNX LValeurs = LireSectionNX(S, false);
    EXPECT_EQ(LMemoire.Lignes, LValeurs.Lignes) << UTF8Encode(OctetsEnHexa(S));
    EXPECT_EQ(LMemoire.Erreur, LValeurs.Erreur) << UTF8Encode(OctetsEnHexa(S));
    EXPECT_EQ(LMemoire.Position, LValeurs.Position) << UTF8Encode(OctetsEnHexa(S));
  }
  const TIssueLectureNX LLue = LireSectionNX(LBonne, true);
  EXPECT_EQ(LLue.Erreur, u"");
  EXPECT_EQ(LLue.Lignes, (std::vector<String>{u"1|B12|1", u"2||1", u"3|Lab é 𝄞 \uFFFD|0"}));
  EXPECT_EQ(LLue.Position, static_cast<Int64>(LBonne.size()));
}

// A clear table: Ident counter, count, then per article "ArTi" and its
// stored record field after field, in Ident order.
TEST(NetXi, ContenuDUneTableEnClairOctetPourOctet) {
  auto B = NouvelleBaseEssai();
  TNetXisEssai X(*B);
  SalleNX(*B, u"B12", true);    // Ident 1
  SalleNX(*B, u"Lab é", false);  // Ident 2
  const TBytes LAttendu = ConcatNX({Le32NX(2), Le32NX(2),                                   // header
                                  cArTiNX, Le32NX(1), ChaineNX("B12"), {0x01},              // Ident, Nom, Active
                                  cArTiNX, Le32NX(2), ChaineNX("Lab \xC3\xA9"), {0x00}});
  const TBytes LEcrit = EcrireNetDonnees({X.Salles});
  EXPECT_EQ(OctetsEnHexa(LEcrit), OctetsEnHexa(LAttendu));

  // Read back into an empty base: the same rows under the same Idents.
  auto B2 = NouvelleBaseEssai();
  TNetXisEssai X2(*B2);
  LireNetDonnees({X2.Salles}, LAttendu);
  ASSERT_EQ(B2->Salles->GetNombreArticles(), 2u);
  EXPECT_EQ(B2->Salles->CompteurIdent(), 2u);
  const Cardinal N = B2->Salles->IdentEnNumero(2);
  EXPECT_EQ(B2->Salles->Ligne(N).Nom, u"Lab é");
  EXPECT_FALSE(B2->Salles->Ligne(N).Active);
  EXPECT_EQ(EcrireNetDonnees({X2.Salles}), LAttendu);
}

// An enciphered table: each record is written as Bytes, the clear record of
// the layout enciphered by the base cipher; a clear table beside it.
TEST(NetXi, SectionAvecUneTableChiffreeEtUneTableEnClair) {
  auto B = NouvelleBaseEssai();
  TNetXisEssai X(*B, true);
  MatiereNX(*B, u"Maths");
  SalleNX(*B, u"B12", true);
  const TBytes LClair = ConcatNX({Le32NX(1), ChaineNX("Maths")});
  const TBytes LChiffre = B->GetChiffreurBase()->Chiffrer(LClair, SD_Normale);
  ASSERT_EQ(LChiffre.size(), 16u);  // AES: one block
  const TBytes LAttendu = ConcatNX({Le32NX(1), Le32NX(1), cArTiNX, Le32NX(16), LChiffre,  // subjects, enciphered
                                  Le32NX(1), Le32NX(1), cArTiNX, Le32NX(1), ChaineNX("B12"), {0x01}});
  const TBytes LEcrit = EcrireNetDonnees({X.Matieres, X.Salles});
  EXPECT_EQ(OctetsEnHexa(LEcrit), OctetsEnHexa(LAttendu));
  EXPECT_EQ(OctetsEnHexa(LEcrit).find(OctetsEnHexa(ChaineNX("Maths"))), String::npos);

  auto B2 = NouvelleBaseEssai();
  TNetXisEssai X2(*B2, true);
  LireNetDonnees({X2.Matieres, X2.Salles}, LAttendu);
  EXPECT_EQ(B2->Matieres->Ligne(B2->Matieres->IdentEnNumero(1)).Nom, u"Maths");
  EXPECT_EQ(B2->Salles->Ligne(B2->Salles->IdentEnNumero(1)).Nom, u"B12");
  EXPECT_EQ(EcrireNetDonnees({X2.Matieres, X2.Salles}), LAttendu);
  // Another base's secret cannot read the enciphered table.
  auto B3 = NouvelleBaseEssai(0, 7);
  TNetXisEssai X3(*B3, true);
  EXPECT_THROW(LireNetDonnees({X3.Matieres}, LAttendu), EExceptionLectureFichier);
  EXPECT_EQ(B3->Matieres->GetNombreArticles(), 0u);
}

TEST(NetXi, TableVideEtArticleLocal) {
  auto B = NouvelleBaseEssai();
  IPtr<TInfosNetBaseEssai> LInfos(Construire<TInfosNetBaseEssai>());
  TNetXisEssai X(*B, false, LInfos.get());
  EXPECT_EQ(EcrireNetDonnees({X.Salles}), ConcatNX({Le32NX(0), Le32NX(0)}));
  SalleNX(*B, u"B12", true);
  const Cardinal N = SalleNX(*B, u"Locale", true);
  ForcerIdentNX(B->Salles, N, cPremierIdentLocal);
  // The local article is written as the empty canary alone, and the write reports it.
  try {
    EcrireNetDonnees({X.Salles});
    FAIL();
  } catch (const EExceptionSerializationNetDonnee& E) {
    IPtr<IResultat> R = const_cast<EExceptionSerializationNetDonnee&>(E).GetResultat();
    ASSERT_EQ(R->GetNombreResultats(), 1);
    IPtr<IResultat> LTable = R->GetResultats()[0];
    EXPECT_EQ(LTable->GetMessage(), u"Erreur écriture données de la table TTableSallesEssaiCS");
    EXPECT_EQ(MessagesNX(LTable), std::vector<String>{u"Article local pour TTableSallesEssaiCS"});
  }
  const TBytes LSection = ConcatNX({Le32NX(2), Le32NX(2), cArTiNX, Le32NX(1), ChaineNX("B12"), {0x01}, cAnEcNX});
  // Reading it: state 14 on the NetBase, "Article non écrit", and the entry after it read from the next byte.
  const TBytes LAvecSuite = ConcatNX({Le32NX(3), Le32NX(3), cAnEcNX, cArTiNX, Le32NX(3), ChaineNX("C3"), {0x00}, cArTiNX, Le32NX(1),
                                    ChaineNX("B12"), {0x01}});
  auto B2 = NouvelleBaseEssai();
  IPtr<TInfosNetBaseEssai> LInfos2(Construire<TInfosNetBaseEssai>());
  TNetXisEssai X2(*B2, false, LInfos2.get());
  try {
    LireNetDonnees({X2.Salles}, LAvecSuite);
    FAIL();
  } catch (const EExceptionDeserializationNetDonnee& E) {
    IPtr<IResultat> R = const_cast<EExceptionDeserializationNetDonnee&>(E).GetResultat();
    EXPECT_EQ(R->GetMessage(), u"Erreur de désérialisation NetDonnee TTableSallesEssaiCS");
    ASSERT_EQ(R->GetNombreResultats(), 1);
    EXPECT_EQ(R->GetResultats()[0]->GetMessage(), u"LireDonnee TTableSallesEssaiCS : Erreur chargement");
    EXPECT_EQ(MessagesNX(R->GetResultats()[0]), std::vector<String>{u"TTableSallesEssaiCS - Article non écrit"});
  }
  EXPECT_NE(LInfos2->Etats & (1u << 14), 0u);
  EXPECT_EQ(B2->Salles->GetNombreArticles(), 2u);
  (void)LSection;
}

TEST(NetXi, LectureRefuseeSansChangerLaTable) {
  auto B = NouvelleBaseEssai();
  TNetXisEssai X(*B);
  // Into a table that holds articles: refused unless the section is empty.
  SalleNX(*B, u"B12", true);
  try {
    LireNetDonnees({X.Salles}, ConcatNX({Le32NX(9), Le32NX(1), cArTiNX, Le32NX(5), ChaineNX("X"), {0x01}}));
    FAIL();
  } catch (const EExceptionLectureFichier& E) {
    EXPECT_EQ(E.Message(), u"Lecture table contenant des articles TTableSallesEssaiCS");
  }
  EXPECT_EQ(B->Salles->CompteurIdent(), 1u);  // unchanged
  EXPECT_NO_THROW(LireNetDonnees({X.Salles}, ConcatNX({Le32NX(9), Le32NX(0)})));
  EXPECT_EQ(B->Salles->CompteurIdent(), 9u);

  // Wrong canary, cut record, forged count, cut header: the read error, nothing left in the table.
  const TBytes LBonne = ConcatNX({Le32NX(2), Le32NX(2), cArTiNX, Le32NX(1), ChaineNX("B12"), {0x01}, cArTiNX, Le32NX(2),
                                ChaineNX("C3"), {0x00}});
  std::vector<TBytes> LMauvaises = {
      ConcatNX({Le32NX(2), Le32NX(2), cArTiNX, Le32NX(1), ChaineNX("B12"), {0x01}, {0x41, 0x72, 0x54, 0x00}}),
      TBytes(LBonne.begin(), LBonne.end() - 3),
      ConcatNX({Le32NX(2), Le32NX(0x7FFFFFFF), cArTiNX, Le32NX(1), ChaineNX("B12"), {0x01}}),
      ConcatNX({Le32NX(2), Le32NX(-5), cArTiNX}),
      ConcatNX({Le32NX(2), Le32NX(2), cArTiNX, Le32NX(1), Le32NX(0x7FFFFFF0), {0x41}}),
      TBytes{0x02, 0x00, 0x00},
  };
  for (const TBytes& M : LMauvaises) {
    auto B2 = NouvelleBaseEssai();
    TNetXisEssai X2(*B2);
    EXPECT_THROW(LireNetDonnees({X2.Salles}, M), EExceptionLectureFichier) << UTF8Encode(OctetsEnHexa(M));
    EXPECT_EQ(B2->Salles->GetNombreArticles(), 0u);
    EXPECT_EQ(B2->Salles->CompteurIdent(), 0u);
  }
  auto B3 = NouvelleBaseEssai();
  TNetXisEssai X3(*B3);
  LireNetDonnees({X3.Salles}, LBonne);
  EXPECT_EQ(B3->Salles->GetNombreArticles(), 2u);
}

// Article errors are gathered, at most 1000 per section; all articles are read.
TEST(NetXi, MilleErreursAuPlusParSection) {
  TBytes S = ConcatNX({Le32NX(0), Le32NX(2001)});
  for (int I = 0; I < 2000; ++I) S = ConcatNX({S, cArTiNX, Le32NX(0), ChaineNX("Z"), {0x01}});  // Ident 0
  S = ConcatNX({S, cArTiNX, Le32NX(4), ChaineNX("Bonne"), {0x01}});
  auto B = NouvelleBaseEssai();
  TNetXisEssai X(*B);
  try {
    LireNetDonnees({X.Salles}, S);
    FAIL();
  } catch (const EExceptionDeserializationNetDonnee& E) {
    IPtr<IResultat> L = const_cast<EExceptionDeserializationNetDonnee&>(E).GetResultat()->GetResultats()[0];
    EXPECT_EQ(L->GetNombreResultats(), 1000);
    EXPECT_EQ(L->GetResultats()[0]->GetMessage(), u"LireArticle TTableSallesEssaiCS : Erreur de convertion");
    EXPECT_EQ(MessagesNX(L->GetResultats()[0]), std::vector<String>{u"LireArticle TTableSallesEssaiCS : Ident = 0"});
  }
  EXPECT_EQ(B->Salles->GetNombreArticles(), 1u);
  EXPECT_EQ(B->Salles->CompteurIdent(), 4u);
}

TEST(NetXi, ChangementsParLaPersistance) {
  auto B = NouvelleBaseEssai();
  TNetXisEssai X(*B);
  // The work session starts with every change made through a binding, not with commands.
  IPtr<TSessionEssaiNetXi> LSession(Construire<TSessionEssaiNetXi>());
  {
    auto* LNet = Construire<TNetXiEssai>(B.get(), B->Cours, nullptr, false, SD_Normale, 60,
                                         IPtr<ISessionDeTravail>(LSession.get()));
    TypeMatiereEssaiCS LM;
    LM.Nom = u"Physique";
    TypeCoursEssaiCS LC;
    LC.Libelle = u"Optique";
    LC.Matiere = B->Matieres->Creer(LM);
    const Cardinal LN = B->Cours->Creer(LC);
    B->Cours->Modifier(LN, LC);
    B->Cours->Supprimer({LN});
    EXPECT_EQ(LSession->Debuts, 3);
    LNet->Free();
    B->Matieres->Supprimer({LC.Matiere});
    B->Matieres->SetCompteurIdent(0);
    X.Matieres->Journal.clear();
  }
  EXPECT_EQ(B->Matieres->GetPersistance().get(), static_cast<IPersistanceXi*>(X.Matieres));
  B->Matieres->SetCompteurIdent(41);
  TypeMatiereEssaiCS M;
  M.Nom = u"Maths";
  const Cardinal N = B->Matieres->Creer(M);
  EXPECT_EQ(M.Ident, 42u);
  EXPECT_EQ(B->Matieres->CompteurIdent(), 42u);
  // A refused creation (unique name) leaves the counter and answers the base's result.
  TypeMatiereEssaiCS M2;
  M2.Nom = u"Maths";
  try {
    B->Matieres->Creer(M2);
    FAIL();
  } catch (const EResultat& E) {
    IPtr<IResultat> R = const_cast<EResultat&>(E).GetResultat();
    EXPECT_TRUE(Supports<IResultat>(static_cast<IInterface*>(R.get())));
    EXPECT_EQ(E.Message(), u"Cet article existe déjà");
  }
  EXPECT_EQ(B->Matieres->CompteurIdent(), 42u);
  M.Nom = u"Mathématiques";
  B->Matieres->Modifier(N, M);
  EXPECT_EQ(B->Matieres->Ligne(N).Nom, u"Mathématiques");
  // The typed deletion given the same number twice records and deletes it once.
  B->Matieres->Supprimer({N, N});
  EXPECT_EQ(B->Matieres->GetNombreArticles(), 0u);
  EXPECT_EQ(X.Matieres->Journal, (std::vector<String>{u"creation " + UIntToStr(N), u"modification " + UIntToStr(N),
                                                      u"suppression 1"}));
  // The binding lets go of the table when it goes.
  auto* LNet = Construire<TNetXiEssai>(B.get(), B->Matieres, nullptr);
  LNet->Free();
  EXPECT_FALSE(B->Matieres->GetPersistance());
  // A detached copy's netdonnees leave the table's persistence alone.
  IPtr<TInfosNetBaseEssai> LDetachee(Construire<TInfosNetBaseEssai>());
  LDetachee->Options = 1;
  auto* LNet2 = Construire<TNetXiEssai>(B.get(), B->Salles, LDetachee.get());
  EXPECT_FALSE(B->Salles->GetPersistance().get() == static_cast<IPersistanceXi*>(LNet2));
  LNet2->Free();
}

TEST(NetXi, CommandesAppliquees) {
  auto B = NouvelleBaseEssai();
  TNetXisEssai X(*B);
  // Creation with an Ident above the counter raises it.
  auto& S = *static_cast<TypeNetSalleXiEssai*>(X.Salles->GetConteneur()->AdresseValeur());
  S.Ident = 50;
  S.Nom = u"B12";
  S.Active = true;
  EXPECT_FALSE(X.Salles->AppliquerCommandeArticle(X.Salles->GetConteneur(), 0, 50));
  EXPECT_EQ(B->Salles->CompteurIdent(), 50u);
  const Cardinal N = B->Salles->IdentEnNumero(50);
  ASSERT_NE(N, 0u);
  // Modification of an unknown Ident: nothing, no error.
  S.Nom = u"Ailleurs";
  EXPECT_FALSE(X.Salles->AppliquerCommandeArticle(X.Salles->GetConteneur(), 1, 77));
  EXPECT_EQ(B->Salles->GetNombreArticles(), 1u);
  S.Ident = 50;
  S.Nom = u"B13";
  EXPECT_FALSE(X.Salles->AppliquerCommandeArticle(X.Salles->GetConteneur(), 1, 50));
  EXPECT_EQ(B->Salles->Ligne(N).Nom, u"B13");
  EXPECT_TRUE(X.Salles->Journal.empty());  // commands are not recorded as local changes
  // A creation the table refuses (same Ident twice) answers its error.
  IPtr<IResultat> R = X.Salles->AppliquerCommandeArticle(X.Salles->GetConteneur(), 0, 50);
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), u"Impossible de créer un article (TTableSallesEssaiCS) - Erreur = 2");
  EXPECT_FALSE(X.Salles->AppliquerCommandeSuppression({N}));
  EXPECT_EQ(B->Salles->GetNombreArticles(), 0u);
  R = X.Salles->AppliquerCommandeSuppression({N});
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), u"Impossible de supprimer un article (TTableSallesEssaiCS) - Erreur = 3");
}

TEST(NetXi, ArticlesParBloc) {
  auto B = NouvelleBaseEssai();
  for (auto [LTaille, LAttendu] : std::vector<std::pair<Integer, Integer>>{{16380, 1}, {100000, 1}, {0, 4096}, {4092, 4}}) {
    auto* N = Construire<TNetXiEssai>(B.get(), B->Salles, nullptr, false, SD_Normale, LTaille);
    EXPECT_EQ(N->GetNombreArticlesParBloc(), LAttendu) << LTaille;
    N->Free();
  }
}

// A table of 10 articles with 4 per block: three blocks, the last closed by the last article.
TEST(DefinitionBlocs, BlocsDUneEcriture) {
  auto B = NouvelleBaseEssai();
  auto* N = Construire<TNetXiEssai>(B.get(), B->Salles, nullptr, false, SD_Normale, 4092);
  for (int I = 0; I < 10; ++I) SalleNX(*B, u"S" + UIntToStr(I), true);
  IPtr<TGestionDefinitionBlocsNetXi> G(Construire<TGestionDefinitionBlocsNetXi>());
  N->SetGestionDefinitionsBlocs(IPtr<IGestionDefinitionsBlocsNetXi>(G.get()));
  const TBytes LSection = EcrireNetDonnees({N});
  const TArray<TypeBlocArticles> L = G->GetBlocs(u"TTableSallesEssaiCS");
  ASSERT_EQ(L.size(), 3u);
  // Entry sizes: canary 4 + Ident 4 + name 4 + 2 + Boolean 1 = 15 bytes, after the 8-byte header.
  EXPECT_EQ(L[0], (TypeBlocArticles{8, 1, 4}));
  EXPECT_EQ(L[1], (TypeBlocArticles{8 + 4 * 15, 5, 8}));
  EXPECT_EQ(L[2], (TypeBlocArticles{8 + 8 * 15, 9, 10}));
  EXPECT_EQ(LSection.size(), 8u + 10 * 15);
  EXPECT_TRUE(G->GetBlocs(u"Autre").empty());

  // The list's own stream: "Bloc", then the name, the count and the blocks.
  auto* LFlux = new TBytesStream();
  IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
  G->Ecrire(F.get());
  TBytes LAttendu = ConcatNX({HexaNX(u"426C6F63"), ChaineNX("TTableSallesEssaiCS"), Le32NX(3)});
  for (const auto& X : L) {
    TBytes P;
    AjouterLE<Cardinal>(P, X.IdentDebut);
    AjouterLE<Cardinal>(P, X.IdentFin);
    AjouterLE<Int64>(P, X.Debut);
    LAttendu = ConcatNX({LAttendu, P});
  }
  EXPECT_EQ(OctetsEnHexa(LFlux->Bytes()), OctetsEnHexa(LAttendu));
  IPtr<TGestionDefinitionBlocsNetXi> G2(Construire<TGestionDefinitionBlocsNetXi>());
  auto* LLu = new TBytesStream(LAttendu);
  IPtr<IFormatter> F2 = CreerFormateurBinaire(LLu, true);
  G2->Lire(F2.get());
  EXPECT_EQ(G2->GetBlocs(u"TTableSallesEssaiCS"), L);

  // After SetActif(False) nothing is recorded; one article per block: closed at once.
  G->SetActif(false);
  N->Free();
  N = Construire<TNetXiEssai>(B.get(), B->Salles, nullptr, false, SD_Normale, 20000);
  IPtr<TGestionDefinitionBlocsNetXi> G3(Construire<TGestionDefinitionBlocsNetXi>());
  N->SetGestionDefinitionsBlocs(IPtr<IGestionDefinitionsBlocsNetXi>(G3.get()));
  EcrireNetDonnees({N});
  const TArray<TypeBlocArticles> L3 = G3->GetBlocs(u"TTableSallesEssaiCS");
  ASSERT_EQ(L3.size(), 10u);
  for (const auto& X : L3) EXPECT_EQ(X.IdentDebut, X.IdentFin);
  G3->SetActif(false);
  const auto LAvant = G3->Definitions().size();
  EcrireNetDonnees({N});
  EXPECT_EQ(G3->Definitions().size(), LAvant);
  N->Free();
}

TEST(DefinitionBlocs, FluxRefuses) {
  IPtr<TGestionDefinitionBlocsNetXi> G(Construire<TGestionDefinitionBlocsNetXi>());
  for (const TBytes& M : {HexaNX(u"426C6F64"), ConcatNX({HexaNX(u"426C6F63"), ChaineNX("T"), Le32NX(1000), Le32NX(1)}),
                          ConcatNX({HexaNX(u"426C6F63"), ChaineNX("T"), Le32NX(-1)})}) {
    auto* LFlux = new TBytesStream(M);
    IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
    try {
      G->Lire(F.get());
      FAIL();
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), u"Problème canary- Flux invalide");
    }
  }
  // An empty list: the magic alone, read back empty.
  auto* LFlux = new TBytesStream();
  IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
  G->Ecrire(F.get());
  EXPECT_EQ(LFlux->Bytes(), HexaNX(u"426C6F63"));
  LFlux->Seek(0, soBeginning);
  G->Lire(F.get());
  EXPECT_TRUE(G->Definitions().empty());
}

// The digest is the same after the base is written and read into another
// copy, and changes when the Ident of one row changes.
TEST(EmpreinteBaseXi, StableApresEcritureEtRelecture) {
  auto B = NouvelleBaseEssai();
  TNetXisEssai X(*B, true);
  const Cardinal M1 = MatiereNX(*B, u"Maths");
  MatiereNX(*B, u"Latin");
  const Cardinal S1 = SalleNX(*B, u"B12", true);
  for (int I = 0; I < 5; ++I) {
    TypeCoursEssaiCS C;
    C.Libelle = u"Cours " + UIntToStr(I);
    C.Matiere = M1;
    C.Salle = I % 2 ? S1 : 0;
    B->Cours->Creer(C);
  }
  B->Matieres->Supprimer({B->Matieres->IdentEnNumero(2)});
  const TBytes E = CalculerEmpreinteBaseXiMinimale(*B);
  const TBytes LFichier = EcrireNetDonnees(X.OrdreLecture());

  auto B2 = NouvelleBaseEssai();
  TNetXisEssai X2(*B2, true);
  LireNetDonnees(X2.OrdreLecture(), LFichier);
  EXPECT_EQ(CalculerEmpreinteBaseXiMinimale(*B2), E);
  EXPECT_EQ(DecrireContenuBaseXi(*B2), DecrireContenuBaseXi(*B));
  EXPECT_EQ(B2->Cours->Ligne(B2->Cours->IdentEnNumero(2)).Salle, B2->Salles->IdentEnNumero(1));

  ForcerIdentNX(B2->Salles, B2->Salles->IdentEnNumero(1), 7);
  EXPECT_NE(CalculerEmpreinteBaseXiMinimale(*B2), E);
}

TEST(NetXi, PersistanceBidonPourIdentsAuto) {
  auto B = NouvelleBaseEssai();
  IPtr<TPersistanceBidonPourIdentsAuto> P(Construire<TPersistanceBidonPourIdentsAuto>(B->Matieres));
  B->Matieres->SetPersistance(IPtr<IPersistanceXi>(P.get()));
  EXPECT_EQ(P->GetNom(), u"TTableMatieresEssaiCS_tmp");
  TypeMatiereEssaiCS M;
  M.Nom = u"Maths";
  B->Matieres->Creer(M);
  EXPECT_EQ(M.Ident, 1u);
  TypeMatiereEssaiCS M2;
  M2.Nom = u"Maths";
  EXPECT_THROW(B->Matieres->Creer(M2), EExceptionCreationImpossible);
  EXPECT_EQ(B->Matieres->CompteurIdent(), 1u);
  EXPECT_THROW(P->Supprimer({99}), EExceptionArticleInexistant);
  B->Matieres->SetPersistance(nullptr);
}

// The seeds of the base-file and table-content fuzz targets, written by the
// engine on the targets' own classes: base files with and without command
// sections, table sections in clear and enciphered, a stream of commands.
// Each seed is checked to be read to its end without an error, so that the
// fuzzer starts from inputs that reach every stage of the readers. With the
// environment variable CY_GRAINES_FUZZ naming a folder, the seeds are also
// written there, one folder per target (the corpus folders of the sources).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "FichierNetBaseEssai.h"
#include "dataengine/fuzz/FuzzContenuTable.h"
#include "dataengine/fuzz/FuzzFichierNetBase.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/FichierReseau.h"

namespace cy {

CY_DEFINIR_RECORD(TypeLigneFuzzNetXi)
CY_DEFINIR_RECORD(TypeNetLigneFuzzNetXi)
CY_DEFINIR_TABLE_CS(TTableFuzzNetXi)

}  // namespace cy

using namespace cy;

namespace test_GrainesFuzzTest {

using TGraines = std::map<std::string, TBytes>;

// ---- Base files ----------------------------------------------------------------------------------

struct TBaseFuzzEssai {
  IPtr<fuzz_FichierNetBase::TServeurFuzz> Serveur{Construire<fuzz_FichierNetBase::TServeurFuzz>()};
  IPtr<fuzz_FichierNetBase::TNetBaseFuzz> NetBase{Construire<fuzz_FichierNetBase::TNetBaseFuzz>()};
  IPtr<fuzz_FichierNetBase::TFichierFuzz> Fichier;
  TBaseFuzzEssai() {
    IInterface* Source = static_cast<IGestionChiffrementAsymSecretChiffrementSymetrique*>(Serveur.get());
    NetBase->Liste = IPtr<IListeNetFormatterClass>(Construire<fuzz_FichierNetBase::TListeFuzz>(Source));
    Fichier = IPtr<fuzz_FichierNetBase::TFichierFuzz>(Construire<fuzz_FichierNetBase::TFichierFuzz>(NetBase.get(), u".xnet"));
    for (auto* T : NetBase->Tables) Fichier->AjouterNetDonnee(T);
  }
};

// A "CMD" section holding the notification AMethode of table ATable.
TBytes SectionNotification(TBaseFuzzEssai& B, int ATable, Integer AMethode) {
  TCommandeNotification* C = Construire<TCommandeNotification>(B.NetBase->Tables[ATable]);
  C->FNumeroMethode = AMethode;
  C->FParametres = {1, 2, 3};
  TBytesStream S;
  IPtr<IFormatter> F0 = CreerFormateurBinaire(&S, false);
  TNetFormatter* F = ClasseNetFormatter<fuzz_FichierNetBase::TFormateurFuzz>()->CreerSurFormateur(F0.get(), nullptr);
  F->EcrireCommande(C);
  F->Free();
  C->Free();
  return S.Bytes();
}

TBytes FichierBase(const TBytes& AMatieres, const TBytes& ASalles, std::initializer_list<std::pair<int, Integer>> ACommandes) {
  TBaseFuzzEssai B;
  const TBytes LBloc = test_FichierNetBaseEssai::BlocSecretFixe();
  B.NetBase->Secret = TGestionSecretChiffrementSymetrique::CreateDepuisBloc(B.Serveur, &LBloc, cRenouvellementJamais, nullptr);
  B.NetBase->Tables[0]->Octets = AMatieres;
  B.NetBase->Tables[1]->Octets = ASalles;
  B.Fichier->SetFichierOuvert(Construire<TFichierReseau>(Construire<TBytesStream>(), true));
  TBytesStream S;
  IPtr<IFormatter> F = CreerFormateurBinaire(&S, false);
  IPtr<IResultat> R;
  B.Fichier->Ecrire(R, F.get(), SCC_CertificatActuel, 0.0, false, false, false, nullptr);
  EXPECT_FALSE(R) << UTF8Encode(TexteResultat(R.get(), true));
  TBytes LFichier = S.Bytes();
  for (const auto& [T, M] : ACommandes) {
    const TBytes C = SectionNotification(B, T, M);
    LFichier.insert(LFichier.end(), C.begin(), C.end());
  }
  return LFichier;
}

TGraines GrainesFichierNetBase() {
  return {
      {"base-sans-commande", FichierBase({0x4D, 0x41}, {0x53, 0x41, 0x4C}, {})},
      {"base-deux-commandes", FichierBase({0x4D}, {}, {{0, 1}, {1, 2}})},
      {"base-tables-vides-une-commande", FichierBase({}, {}, {{1, 7}})},
  };
}

// ---- Table sections and commands -----------------------------------------------------------------

struct TTablesFuzzEssai {
  TBaseFuzzNetXi* Base = Construire<TBaseFuzzNetXi>();
  IPtr<IChiffreurBase> Chiffreur{static_cast<IChiffreurBase*>(Construire<TChiffreurFuzzNetXi>())};
  TNetXiFuzz* Clair = Construire<TNetXiFuzz>(Base, Base->Clair, Chiffreur, false);
  TNetXiFuzz* Chiffree = Construire<TNetXiFuzz>(Base, Base->Chiffree, Chiffreur, true);
  ~TTablesFuzzEssai() {
    Clair->Free();
    Chiffree->Free();
    Base->Free();
  }
  IPtr<IFormatter> Formateur(TBytesStream* AFlux) {
    IPtr<IFormatter> F = CreerFormateurBinaire(AFlux, true);
    IPtr<TContexteSerialisation> C(Construire<TContexteSerialisation>());
    C->SetValeur(Clair->GetNom(), Clair);
    C->SetValeur(Chiffree->GetNom(), Chiffree);
    F->SetContexteSerialisation(C.get());
    return F;
  }
  void Remplir(TTableFuzzNetXi* T) {
    const char16_t* Noms[] = {u"Salle A", u"Labo", u"Amphithéâtre"};
    for (int I = 0; I < 3; ++I) {
      TypeLigneFuzzNetXi L;
      L.Nom = Noms[I];
      L.Code = 10 * (I + 1);
      L.Actif = I != 1;
      T->Creer(L);
    }
  }
};

TBytes Section(bool AChiffree) {
  TTablesFuzzEssai X;
  X.Remplir(AChiffree ? X.Base->Chiffree : X.Base->Clair);
  auto* S = new TBytesStream();
  IPtr<IFormatter> F = X.Formateur(S);
  (AChiffree ? X.Chiffree : X.Clair)->Serialiser(F.get(), TFSTout::Classe());
  return S->Bytes();
}

// A creation, a modification and a deletion in each table.
TBytes Commandes() {
  TTablesFuzzEssai X;
  X.Remplir(X.Base->Clair);
  X.Remplir(X.Base->Chiffree);
  auto* S = new TBytesStream();
  IPtr<IFormatter> F = X.Formateur(S);
  for (TNetXiFuzz* N : {X.Clair, X.Chiffree}) {
    TCommandeModification* C[] = {
        Construire<TCommandeModificationArticleElementaire>(N, 0, N->GetXi()->NumerosArticles()[0]),
        Construire<TCommandeModificationArticleElementaire>(N, 1, N->GetXi()->NumerosArticles()[1]),
        Construire<TCommandeSuppressionArticles>(N, std::vector<Cardinal>{N->GetXi()->NumerosArticles()[2]}),
    };
    for (TCommandeModification* L : C) {
      EcrireCommande(F.get(), L);
      L->Free();
    }
  }
  return S->Bytes();
}

TGraines GrainesContenuTable() {
  return {{"section-claire", Section(false)}, {"section-chiffree", Section(true)}, {"commandes", Commandes()}};
}

void Ecrire(const char* ACible, const TGraines& AGraines) {
  const char* D = std::getenv("CY_GRAINES_FUZZ");
  if (!D || !*D) return;
  const std::filesystem::path P = std::filesystem::path(D) / ACible;
  std::filesystem::create_directories(P);
  for (const auto& [N, O] : AGraines) {
    std::ofstream F(P / N, std::ios::binary | std::ios::trunc);
    F.write(reinterpret_cast<const char*>(O.data()), static_cast<std::streamsize>(O.size()));
  }
}

}  // namespace test_GrainesFuzzTest

using namespace test_GrainesFuzzTest;

TEST(GrainesFuzz, FichiersDeBaseLusJusquAuBout) {
  const TGraines G = GrainesFichierNetBase();
  for (const auto& [N, O] : G) {
    SCOPED_TRACE(N);
    EXPECT_LT(O.size(), 4096u);
    TBaseFuzzEssai B;
    B.Fichier->SetFichierOuvert(Construire<TFichierReseau>(Construire<TBytesStream>(O), true));
    IPtr<IResultat> R;
    ASSERT_NO_THROW(B.Fichier->Lire(R, 0, nullptr, nullptr));
    EXPECT_FALSE(R) << UTF8Encode(TexteResultat(R.get(), true));
    EXPECT_EQ(B.Fichier->GetPositionCommandeTronquee(), -1);
  }
  Ecrire("FuzzFichierNetBase", G);
}

TEST(GrainesFuzz, SectionsEtCommandesLuesJusquAuBout) {
  const TGraines G = GrainesContenuTable();
  for (const char* N : {"section-claire", "section-chiffree"}) {
    SCOPED_TRACE(N);
    const TBytes& O = G.at(N);
    EXPECT_LT(O.size(), 4096u);
    TTablesFuzzEssai X;
    auto* S = new TBytesStream(O);
    IPtr<IFormatter> F = X.Formateur(S);
    TNetXiFuzz* L = std::string(N) == "section-claire" ? X.Clair : X.Chiffree;
    ASSERT_NO_THROW(L->Deserialiser(F.get(), TFSTout::Classe()));
    EXPECT_EQ(L->GetXi()->GetNombreArticles(), 3u);
    EXPECT_EQ(S->GetPosition(), S->GetSize());
  }
  // The commands applied to empty tables: one article left in each.
  TTablesFuzzEssai X;
  auto* S = new TBytesStream(G.at("commandes"));
  IPtr<IFormatter> F = X.Formateur(S);
  int LLues = 0;
  while (S->GetPosition() < S->GetSize()) {
    auto L = LireCommande(F.get());
    auto* A = dynamic_cast<TCommandeModificationArticle*>(L.get());
    ASSERT_TRUE(A);
    A->Executer(dynamic_cast<TNetXi*>(A->GetNetDonnee()));
    ++LLues;
  }
  EXPECT_EQ(LLues, 6);
  EXPECT_EQ(X.Base->Clair->GetNombreArticles(), 1u);
  EXPECT_EQ(X.Base->Chiffree->GetNombreArticles(), 1u);
  Ecrire("FuzzContenuTable", G);
}

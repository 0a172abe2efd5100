// Randomised comparison of a table with its indexes against a plain model:
// creations, modifications, deletions (numbers given twice, numbers of no
// article, numbers outside the table's range) and emptying inside nested
// transactions, committed or rolled back at random, with and without number
// shifting; rows, numbers, holes and every index are compared with the
// model after each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <tuple>

#include "TablesEssaiXi.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/OptionsLibrairies.h"

using namespace cy;

namespace test_ModeleXiTest {

struct TLigneModele {
  String Nom;
  Integer Valeur = 0;
  Boolean Actif = false;
  bool operator==(const TLigneModele&) const = default;
};

// Numbers and holes as the table's rules describe them, on ordinary sets,
// in local numbers (from 1, whatever the table's shift; 0 designates none).
struct TModele {
  std::map<Cardinal, TLigneModele> Lignes;
  std::set<Cardinal> Trous;

  Cardinal Prochain() const { return Trous.empty() ? static_cast<Cardinal>(Lignes.size()) + 1 : *Trous.begin(); }
  // The P-th number that is not a hole.
  Cardinal NumeroDePosition(Cardinal P) const {
    Cardinal N = P;
    for (Cardinal T : Trous) {
      if (T > N) break;
      ++N;
    }
    return N;
  }
  bool NomPris(const String& ANom, Cardinal ASauf) const {
    for (const auto& [N, L] : Lignes)
      if (N != ASauf && L.Nom == ANom) return true;
    return false;
  }
  Cardinal Creer(const TLigneModele& L) {
    if (NomPris(L.Nom, 0)) return 0;
    const Cardinal N = Prochain();
    Trous.erase(N);
    Lignes[N] = L;
    return N;
  }
  bool Modifier(Cardinal N, const TLigneModele& L) {
    if (!Lignes.count(N) || NomPris(L.Nom, N)) return false;
    Lignes[N] = L;
    return true;
  }
  bool Supprimer(const std::vector<Cardinal>& ANumerosRecus) {
    // A number given twice is deleted once.
    std::vector<Cardinal> ANumeros;
    for (Cardinal N : ANumerosRecus)
      if (std::find(ANumeros.begin(), ANumeros.end(), N) == ANumeros.end()) ANumeros.push_back(N);
    for (Cardinal N : ANumeros)
      if (!Lignes.count(N)) return false;
    const Cardinal LAvant = static_cast<Cardinal>(Lignes.size());
    for (Cardinal C : ANumeros) {
      const Cardinal E = NumeroDePosition(LAvant);
      if (C < E) {
        Trous.insert(C);
      } else if (C == E) {
        const Cardinal L = LAvant > 1 ? NumeroDePosition(LAvant - 1) : 0;
        Trous.erase(Trous.upper_bound(L), Trous.end());
      }
      Lignes.erase(C);
    }
    return true;
  }
};

TypeLigneEssaiXi VersLigne(const TLigneModele& L) { return LigneEssaiXi(L.Nom, L.Valeur, L.Actif); }

// The expected order of an index: the numbers sorted by a key, then number.
// The expected order of an index: the numbers (shifted by ADecalage) sorted
// by a key, then number.
template <class FCle>
std::vector<Cardinal> Ordre(const TModele& M, FCle ACle, bool AFiltreActif, Cardinal ADecalage) {
  std::vector<Cardinal> R;
  for (const auto& [N, L] : M.Lignes)
    if (!AFiltreActif || L.Actif) R.push_back(N);
  std::stable_sort(R.begin(), R.end(), [&](Cardinal A, Cardinal B) {
    return ACle(M.Lignes.at(A)) < ACle(M.Lignes.at(B));
  });
  for (Cardinal& N : R) N += ADecalage;
  return R;
}

void Comparer(const TTableEssaiXi& T, const TModele& M, const String& AEtape) {
  SCOPED_TRACE(testing::Message() << "after " << UTF8Encode(AEtape));
  const Cardinal D = T.TranslationNum();
  std::vector<Cardinal> LNumeros;
  for (const auto& [N, L] : M.Lignes) LNumeros.push_back(N + D);
  ASSERT_EQ(T.NumerosArticles(), LNumeros);
  ASSERT_EQ(T.GetNombreArticles(), LNumeros.size());
  ASSERT_EQ(T.Trous(), std::vector<Cardinal>(M.Trous.begin(), M.Trous.end()));  // local numbers
  ASSERT_EQ(T.ProchainNumero(), M.Prochain() + D);
  for (const auto& [N, L] : M.Lignes) {
    const TypeLigneEssaiXi& R = T.Ligne(N + D);
    ASSERT_EQ((TLigneModele{R.Nom.EnChaine(), R.Valeur, R.Actif}), L) << N;
    ASSERT_EQ(T.GetArticle(N + D, 1)->Contenu(), &R);
  }
  if (D > 0) {
    ASSERT_FALSE(T.ExisteArticle(D));
    ASSERT_FALSE(T.ExisteArticle(1));
  }
  const TIndexCreation_* C = T.IndexCreation();
  for (std::size_t P = 0; P < LNumeros.size(); ++P) {
    ASSERT_EQ(C->NumeroAPosition(static_cast<Integer>(P + 1)), LNumeros[P]);
    ASSERT_EQ(C->PositionDeNumero(LNumeros[P]), static_cast<Integer>(P + 1));
  }
  ASSERT_EQ(T.IndexNom->Numeros(), Ordre(M, [](const TLigneModele& L) { return L.Nom; }, false, D));
  ASSERT_EQ(T.IndexValeur->Numeros(),
            Ordre(M, [](const TLigneModele& L) { return std::make_tuple(-L.Valeur, L.Nom); }, false, D));
  ASSERT_EQ(T.IndexActifs->Numeros(), Ordre(M, [](const TLigneModele& L) { return L.Valeur; }, true, D));
  ASSERT_NO_THROW(T.IndexNom->VerifierTri());
  ASSERT_NO_THROW(T.IndexValeur->VerifierTri());
  ASSERT_NO_THROW(T.IndexActifs->VerifierTri());
  for (const auto& [N, L] : M.Lignes) {
    ASSERT_EQ(T.IndexNom->GetPremierNumero(LigneEssaiXi(L.Nom)), N + D);
    ASSERT_GT(T.IndexValeur->PositionDeNumero(N + D), 0);
  }
}

void Derouler(unsigned AGraine, int APas) {
  std::mt19937 G(AGraine);
  auto Tirage = [&](int AMax) { return static_cast<int>(G() % static_cast<unsigned>(AMax)); };
  auto LigneAuHasard = [&] {
    return TLigneModele{String(u"k").append(IntToStr(10 + Tirage(40))), Tirage(6), Tirage(2) == 0};
  };
  TTableEssaiXi T;
  // The table's numbers are the model's local numbers shifted by D; local
  // number 0 stands for a number outside the table's range (D itself, or
  // the number just below it when D > 0).
  const Cardinal D = T.TranslationNum();
  auto VersTable = [&](Cardinal N) { return N != 0 ? N + D : (D > 0 && Tirage(2) == 0 ? D - 1 : D); };
  auto VersTableListe = [&](std::vector<Cardinal> L) {
    for (Cardinal& N : L) N = VersTable(N);
    return L;
  };
  TModele M;
  std::vector<TModele> LPile;  // the model as each open level found it
  for (int I = 0; I < APas; ++I) {
    const int LChoix = Tirage(100);
    String LEtape;
    if (LChoix < 30) {
      const TLigneModele L = LigneAuHasard();
      const Cardinal LAttendu = M.Creer(L);
      const Cardinal N = T.Creer(VersLigne(L));
      ASSERT_EQ(N, LAttendu ? LAttendu + D : 0) << "creation " << I;
      ASSERT_EQ(T.DernierResultat(), N ? cXiCree : cXiCreationRefusee);
      LEtape = u"creation";
    } else if (LChoix < 55) {
      const Cardinal N = static_cast<Cardinal>(Tirage(static_cast<int>(M.Lignes.size()) + 4));
      TLigneModele L = LigneAuHasard();
      if (Tirage(4) == 0 && M.Lignes.count(N)) {
        L = M.Lignes[N];  // the same key: nothing moves
        L.Actif = !L.Actif;
      }
      const bool LAttendu = M.Modifier(N, L);
      ASSERT_EQ(T.Modifier(VersTable(N), VersLigne(L)), LAttendu) << "modification " << I;
      LEtape = u"modification";
    } else if (LChoix < 70) {
      std::vector<Cardinal> LExistants;
      for (const auto& [N, L] : M.Lignes) LExistants.push_back(N);
      std::shuffle(LExistants.begin(), LExistants.end(), G);
      LExistants.resize(std::min<std::size_t>(LExistants.size(), static_cast<std::size_t>(1 + Tirage(4))));
      // Some numbers given twice, in place or further on.
      if (!LExistants.empty() && Tirage(4) == 0) {
        const std::size_t LRepetes = 1 + static_cast<std::size_t>(Tirage(static_cast<int>(LExistants.size())));
        for (std::size_t K = 0; K < LRepetes; ++K)
          LExistants.insert(LExistants.begin() + Tirage(static_cast<int>(LExistants.size()) + 1),
                            LExistants[static_cast<std::size_t>(Tirage(static_cast<int>(LExistants.size())))]);
      }
      if (Tirage(10) == 0) LExistants.push_back(static_cast<Cardinal>(M.Lignes.size() + M.Trous.size() + 1));
      if (Tirage(20) == 0) LExistants.push_back(0);
      const bool LAttendu = M.Supprimer(LExistants);
      ASSERT_EQ(T.SupprimerArticles(VersTableListe(LExistants)), LAttendu) << "deletion " << I;
      LEtape = u"deletion";
    } else if (LChoix < 71) {
      T.Vider();
      M.Lignes.clear();
      M.Trous.clear();
      LEtape = u"emptying";
    } else if (LChoix < 82) {
      if (LPile.size() < 6) {
        T.DebuterTransaction();
        LPile.push_back(M);
      }
      LEtape = u"begin";
    } else if (LChoix < 91) {
      if (!LPile.empty()) {
        T.ValiderTransaction();
        LPile.pop_back();
      }
      LEtape = u"commit";
    } else {
      if (!LPile.empty()) {
        T.AnnulerTransaction();
        M = LPile.back();
        LPile.pop_back();
      }
      LEtape = u"rollback";
    }
    ASSERT_EQ(T.EnTransaction(), !LPile.empty());
    Comparer(T, M, LEtape + u" " + IntToStr(I));
    if (testing::Test::HasFatalFailure()) return;
  }
  while (!LPile.empty()) {
    T.AnnulerTransaction();
    M = LPile.back();
    LPile.pop_back();
    Comparer(T, M, u"final rollback");
  }
}

}  // namespace test_ModeleXiTest

TEST(ModeleXi, TransactionsImbriqueesAuHasardContreLeModele) {
  for (unsigned LGraine : {1u, 2u, 3u, 17u, 4242u}) {
    SCOPED_TRACE(LGraine);
    test_ModeleXiTest::Derouler(LGraine, 2500);
    if (HasFatalFailure()) return;
  }
}

// The same walk over tables whose numbers are shifted into a range of their own.
TEST(ModeleXi, TransactionsImbriqueesAuHasardAvecDecalageDesNumeros) {
  TypeOptionsLibrairies& O = OptionsLibrairies();
  const TypeOptionDecalage LAvant = O.xi.decalagenumeros;
  const Cardinal LCompteur = CompteurDecalageNumeros();
  O.xi.decalagenumeros = cDecalageFixe;
  CompteurDecalageNumeros() = 0;
  for (unsigned LGraine : {5u, 6u, 99u}) {
    SCOPED_TRACE(LGraine);
    test_ModeleXiTest::Derouler(LGraine, 2500);
    if (HasFatalFailure()) break;
  }
  O.xi.decalagenumeros = LAvant;
  CompteurDecalageNumeros() = LCompteur;
}

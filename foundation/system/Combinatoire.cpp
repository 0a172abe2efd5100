#include "foundation/system/Combinatoire.h"

#include "foundation/base/Aleatoire.h"

namespace cy {

namespace {

void PermuterNiveau(TArray<Integer>& ARestants, TArray<Integer>& AArrangement, const TRappelArrangement& ARappel) {
  const std::size_t M = ARestants.size();
  if (M == 0) {
    ARappel(AArrangement);
    return;
  }
  for (std::size_t I = 0; I < M; ++I) {
    const Integer LValeur = ARestants[I];
    AArrangement[M - 1] = LValeur;
    ARestants.erase(ARestants.begin() + static_cast<std::ptrdiff_t>(I));
    PermuterNiveau(ARestants, AArrangement, ARappel);
    ARestants.insert(ARestants.begin() + static_cast<std::ptrdiff_t>(I), LValeur);
  }
}

void CombinerPosition(Integer D, Integer K, Integer N, TArray<Integer>& AArrangement, const TRappelArrangement& ARappel) {
  if (D == K) {
    ARappel(AArrangement);
    return;
  }
  const Integer LDebut = D == 0 ? 0 : AArrangement[static_cast<std::size_t>(D - 1)] + 1;
  for (Integer V = LDebut; V < N; ++V) {
    AArrangement[static_cast<std::size_t>(D)] = V;
    CombinerPosition(D + 1, K, N, AArrangement, ARappel);
  }
}

// The key-stream generator works on 16-bit words; its constants must be the
// same wherever a stream is produced and consumed.
constexpr Word cMotInitialSuite1 = 0x3A5C;
constexpr Word cMotInitialSuite2 = 0xC1E7;
constexpr Word cMotInitialSuite3 = 0x5B92;
constexpr Word cMotInitialSuite4 = 0x9D0F;
constexpr std::size_t cTailleTableSuite = 61;

// X + Y + K (mod 65536); K advances; X takes the old Y and Y the sum with
// its two bytes swapped, which is also the result.
Word PasSuiteOctets(Word& X, Word& Y, Word& K) {
  const Word LSomme = static_cast<Word>(X + Y + K);
  K = static_cast<Word>(K + 1);
  X = Y;
  Y = static_cast<Word>((LSomme << 8) | (LSomme >> 8));
  return Y;
}

}  // namespace

Int64 Factorielle(Integer N) {
  Int64 R = 1;
  for (Integer I = 2; I <= N; ++I) R *= I;
  return R;
}

Integer NombreCombinaisons(Integer K, Integer N) {
  if (K == 0) return 0;
  if (K == 1) return N;
  Integer LProduit = 1;
  for (Integer I = 0; I < K; ++I) LProduit *= N - I;
  return LProduit / static_cast<Integer>(Factorielle(K));
}

void EnumererPermutations(Integer N, const TRappelArrangement& ARappel) {
  if (N < 0) N = 0;
  TArray<Integer> LRestants(static_cast<std::size_t>(N));
  for (Integer I = 0; I < N; ++I) LRestants[static_cast<std::size_t>(I)] = I;
  TArray<Integer> LArrangement(static_cast<std::size_t>(N));
  PermuterNiveau(LRestants, LArrangement, ARappel);
}

void EnumererCombinaisons(Integer K, Integer N, const TRappelArrangement& ARappel) {
  if (K <= 0 || K > N) return;
  TArray<Integer> LArrangement(static_cast<std::size_t>(K));
  CombinerPosition(0, K, N, LArrangement, ARappel);
}

TArray<Integer> PermutationAleatoire(Integer N) {
  if (N < 0) N = 0;
  TArray<Integer> LRestants(static_cast<std::size_t>(N));
  for (Integer I = 0; I < N; ++I) LRestants[static_cast<std::size_t>(I)] = I;
  TArray<Integer> R;
  R.reserve(LRestants.size());
  while (!LRestants.empty()) {
    const auto LIndice = static_cast<std::size_t>(EntierAleatoire(static_cast<Integer>(LRestants.size())));
    R.push_back(LRestants[LIndice]);
    LRestants.erase(LRestants.begin() + static_cast<std::ptrdiff_t>(LIndice));
  }
  return R;
}

TBytes SuiteOctetsPseudoAleatoire(const void* AGraine, std::size_t ALongueurGraine, std::size_t ANombre) {
  TBytes R;
  if (ANombre == 0) return R;
  Word W1 = cMotInitialSuite1, W2 = cMotInitialSuite2, W3 = cMotInitialSuite3, W4 = cMotInitialSuite4;
  Word C = 0, D = 1;
  const auto* LGraine = static_cast<const Byte*>(AGraine);
  for (std::size_t I = 0; I < ALongueurGraine; ++I) {
    const Byte B = LGraine[I];
    W1 = static_cast<Word>(B + PasSuiteOctets(W1, W3, C));
    W2 = static_cast<Word>(B + PasSuiteOctets(W1, W4, C));
    W3 = static_cast<Word>(B + PasSuiteOctets(W2, W3, C));
    W4 = static_cast<Word>(B + PasSuiteOctets(W2, W4, C));
  }
  Word LTable[cTailleTableSuite];
  for (Word& LMot : LTable) LMot = PasSuiteOctets(W1, W3, C);
  const std::size_t LMots = (ANombre + 1) / 2;
  R.resize(LMots * 2);
  for (std::size_t I = 0; I < LMots; ++I) {
    const std::size_t LIndice = PasSuiteOctets(W2, W4, D) % cTailleTableSuite;
    const Word LMot = LTable[LIndice];
    LTable[LIndice] = PasSuiteOctets(W1, W3, C);
    R[2 * I] = static_cast<Byte>(LMot & 0xFF);
    R[2 * I + 1] = static_cast<Byte>(LMot >> 8);
  }
  R.resize(ANombre);
  return R;
}

}  // namespace cy

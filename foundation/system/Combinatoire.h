// Counting and enumerating arrangements, drawing a random order, and the
// reproducible byte sequence derived from a seed (key stream of the value
// obfuscation; not a source of secrets).
#pragma once

#include <cstddef>
#include <functional>

#include "foundation/base/Types.h"

namespace cy {

// Receives the arrangement being built; the same array is overwritten between
// calls, so a callback that keeps an arrangement copies it.
using TRappelArrangement = std::function<void(const TArray<Integer>&)>;

// N!; 1 for any N of 1 or less. Exact up to N = 20.
Int64 Factorielle(Integer N);
// Ways of choosing K items among N: 0 when K is 0, N when K is 1, otherwise
// N x (N-1) x ... x (N-K+1) / K! in 32-bit integers.
Integer NombreCombinaisons(Integer K, Integer N);
// Every permutation of 0..N-1, positions filled from the last to the first
// (for N = 3: [2,1,0], [1,2,0], [2,0,1], [0,2,1], [1,0,2], [0,1,2]); once with
// an empty array for N = 0.
void EnumererPermutations(Integer N, const TRappelArrangement& ARappel);
// Every strictly increasing array of K values among 0..N-1, in lexicographic
// order; never called for K = 0 or K > N.
void EnumererCombinaisons(Integer K, Integer N, const TRappelArrangement& ARappel);
// 0..N-1 in a uniformly random order (kernel random source).
TArray<Integer> PermutationAleatoire(Integer N);
// ANombre bytes fully determined by the seed bytes.
TBytes SuiteOctetsPseudoAleatoire(const void* AGraine, std::size_t ALongueurGraine, std::size_t ANombre);

}  // namespace cy

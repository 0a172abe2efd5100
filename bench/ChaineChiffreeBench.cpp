// Enciphered field values: how many personal texts per second are enciphered
// (prefix + UTF-8 + AES-256-CBC) and deciphered back, for short and long texts.
#include <benchmark/benchmark.h>

#include "foundation/security/ChaineChiffree.h"

namespace {

using namespace cy;

String Texte(std::int64_t ALongueur) {
  String R;
  while (static_cast<std::int64_t>(R.size()) < ALongueur) R += u"Éloïse Durand, 12 rue de la Paix ";
  R.resize(static_cast<std::size_t>(ALongueur));
  R.back() = u'x';
  return R;
}

IPtr<IFournisseurChiffreurs> Fournisseur() {
  return IPtr<IFournisseurChiffreurs>(
      Construire<TFournisseurChiffreurNormale>(CreerChiffreurAESDepuisSecret(String(u"secret de la base"))));
}

void BM_ChaineChiffreeDepuisClair(benchmark::State& AEtat) {
  auto F = Fournisseur();
  const String LTexte = Texte(AEtat.range(0));
  for (auto _ : AEtat) {
    TypeChaineChiffree V = TypeChaineChiffree::DepuisClair(LTexte, *F);
    benchmark::DoNotOptimize(V.FValeurChiffree.data());
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_ChaineChiffreeDepuisClair)->Arg(12)->Arg(100);

void BM_ChaineChiffreeEnClair(benchmark::State& AEtat) {
  auto F = Fournisseur();
  const TypeChaineChiffree V = TypeChaineChiffree::DepuisClair(Texte(AEtat.range(0)), *F);
  for (auto _ : AEtat) {
    String L = TypeChaineChiffree::EnClair(V, *F);
    benchmark::DoNotOptimize(L.data());
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_ChaineChiffreeEnClair)->Arg(12)->Arg(100);

// A sort on an enciphered field deciphers both values of every comparison.
void BM_ChaineChiffreeComparerSansCasse(benchmark::State& AEtat) {
  auto F = Fournisseur();
  const TypeChaineChiffree A = TypeChaineChiffree::DepuisClair(u"Dupont", *F);
  const TypeChaineChiffree B = TypeChaineChiffree::DepuisClair(u"DUPONT", *F);
  for (auto _ : AEtat) benchmark::DoNotOptimize(TypeChaineChiffree::EgalSansCasse(A, B, *F));
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_ChaineChiffreeComparerSansCasse);

}  // namespace

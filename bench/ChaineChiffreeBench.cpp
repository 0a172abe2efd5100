// Enciphered field values: how many personal texts per second are enciphered
// (prefix + UTF-8 + AES-256-CBC) and deciphered back, for short and long texts.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include "foundation/base/Chaine.h"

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

// ---- Baselines: OpenSSL's AES-256-CBC called directly on the UTF-8 bytes of
// the same texts (the cipher alone, what the value type adds to), and the
// comparison ignoring case of the clear texts.

// One context per direction, its key prepared once, as the value type's
// provider keeps its cipher: each text only sets the initial vector again.
struct TAESBrut {
  EVP_CIPHER_CTX* Contexte = EVP_CIPHER_CTX_new();
  explicit TAESBrut(bool AChiffrer) {
    static const unsigned char cCle[32] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                                           17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
    EVP_CipherInit_ex(Contexte, EVP_aes_256_cbc(), nullptr, cCle, nullptr, AChiffrer ? 1 : 0);
  }
  ~TAESBrut() { EVP_CIPHER_CTX_free(Contexte); }
  TBytes Appliquer(const TBytes& AEntree) {
    static const unsigned char cVI[16] = {};
    EVP_CipherInit_ex(Contexte, nullptr, nullptr, nullptr, cVI, -1);
    TBytes R(AEntree.size() + 16);
    int N1 = 0, N2 = 0;
    EVP_CipherUpdate(Contexte, R.data(), &N1, AEntree.data(), static_cast<int>(AEntree.size()));
    EVP_CipherFinal_ex(Contexte, R.data() + N1, &N2);
    R.resize(static_cast<std::size_t>(N1 + N2));
    return R;
  }
};

TBytes OctetsUTF8(const String& ATexte) {
  const std::string U = UTF8Encode(ATexte);
  return TBytes(U.begin(), U.end());
}

void BM_AESDirectChiffrer(benchmark::State& AEtat) {
  const String LTexte = Texte(AEtat.range(0));
  TAESBrut LChiffreur(true);
  for (auto _ : AEtat) benchmark::DoNotOptimize(LChiffreur.Appliquer(OctetsUTF8(LTexte)).data());
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_AESDirectChiffrer)->Arg(12)->Arg(100);

void BM_AESDirectDechiffrer(benchmark::State& AEtat) {
  const TBytes C = TAESBrut(true).Appliquer(OctetsUTF8(Texte(AEtat.range(0))));
  TAESBrut LDechiffreur(false);
  for (auto _ : AEtat) {
    const TBytes B = LDechiffreur.Appliquer(C);
    String L = UTF8ToString(B.data(), B.size());
    benchmark::DoNotOptimize(L.data());
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_AESDirectDechiffrer)->Arg(12)->Arg(100);

void BM_ClairComparerSansCasse(benchmark::State& AEtat) {
  const String A = u"Dupont", B = u"DUPONT";
  for (auto _ : AEtat) benchmark::DoNotOptimize(SameText(A, B));
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_ClairComparerSansCasse);

}  // namespace

// ZIP archives: name look-up through the hash buckets against a scan of every
// entry, and deflate writing and checked reading throughput.
#include <benchmark/benchmark.h>

#include "foundation/base/Chaine.h"
#include "foundation/system/BVZipFile.h"

using namespace cy;

namespace {

// An archive of N small stored entries in memory.
struct TArchiveBench {
  TBytesStream Flux;
  TBVZipFile* Zip = Construire<TBVZipFile>();
  explicit TArchiveBench(int N) {
    Zip->Open(&Flux, zmWrite);
    for (int I = 0; I < N; ++I) Zip->Add(TBytes{1}, u"dossier/fichier" + IntToStr(I) + u".txt", 0);
  }
  ~TArchiveBench() {
    Zip->Close();
    Zip->Free();
  }
};

void BM_ZipIndexOfHache(benchmark::State& S) {
  TArchiveBench A(static_cast<int>(S.range(0)));
  const String N = u"DOSSIER\\fichier" + IntToStr(S.range(0) / 2) + u".TXT";
  for (auto _ : S) benchmark::DoNotOptimize(A.Zip->IndexOf(N));
}
BENCHMARK(BM_ZipIndexOfHache)->Arg(1000)->Arg(20000);

// What a look-up costs without buckets: every name decoded and compared.
void BM_ZipIndexOfParcours(benchmark::State& S) {
  TArchiveBench A(static_cast<int>(S.range(0)));
  const String N = u"dossier/fichier" + IntToStr(S.range(0) / 2) + u".txt";
  for (auto _ : S) {
    Integer R = -1;
    for (Integer I = A.Zip->FileCount() - 1; I >= 0 && R < 0; --I)
      if (SameText(A.Zip->FileName(I), N)) R = I;
    benchmark::DoNotOptimize(R);
  }
}
BENCHMARK(BM_ZipIndexOfParcours)->Arg(1000)->Arg(20000);

TBytes Donnees() {
  TBytes B;
  for (long long I = 0; B.size() < 8u * 1024 * 1024; ++I) {
    const std::string L = "ligne " + std::to_string(I * 7919 % 100003) + "\n";
    B.insert(B.end(), L.begin(), L.end());
  }
  return B;
}

void BM_ZipEcritureDeflate8Mio(benchmark::State& S) {
  const TBytes D = Donnees();
  for (auto _ : S) {
    TBytesStream F;
    TBVZipFile* Z = Construire<TBVZipFile>();
    Z->Open(&F, zmWrite);
    Z->Add(D, u"a.txt");
    Z->Close();
    Z->Free();
  }
  S.SetBytesProcessed(static_cast<int64_t>(S.iterations()) * static_cast<int64_t>(D.size()));
}
BENCHMARK(BM_ZipEcritureDeflate8Mio)->Unit(benchmark::kMillisecond);

void BM_ZipLectureVerifiee8Mio(benchmark::State& S) {
  const TBytes D = Donnees();
  TBytesStream F;
  TBVZipFile* Z = Construire<TBVZipFile>();
  Z->Open(&F, zmWrite);
  Z->Add(D, u"a.txt");
  Z->Close();
  Z->Open(&F, zmRead);
  for (auto _ : S) {
    TBytesStream Sortie;
    Z->Read(0, Sortie);
    benchmark::DoNotOptimize(Sortie.GetSize());
  }
  Z->Close();
  Z->Free();
  S.SetBytesProcessed(static_cast<int64_t>(S.iterations()) * static_cast<int64_t>(D.size()));
}
BENCHMARK(BM_ZipLectureVerifiee8Mio)->Unit(benchmark::kMillisecond);

}  // namespace

// ZIP archives: name look-up through the hash buckets against a scan of every
// entry, and deflate writing and checked reading throughput.
#include <benchmark/benchmark.h>

#include <zlib.h>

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

// ---- Baselines: zlib itself, raw deflate at the archive's settings, with the
// CRC-32 the archive computes; the floor of the archive's own cost.

TBytes DeflateBrut(const TBytes& AClair) {
  z_stream Z{};
  deflateInit2(&Z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  TBytes R(deflateBound(&Z, static_cast<uLong>(AClair.size())));
  Z.next_in = const_cast<Bytef*>(AClair.data());
  Z.avail_in = static_cast<uInt>(AClair.size());
  Z.next_out = R.data();
  Z.avail_out = static_cast<uInt>(R.size());
  deflate(&Z, Z_FINISH);
  R.resize(Z.total_out);
  deflateEnd(&Z);
  return R;
}

void BM_ZlibDeflate8Mio(benchmark::State& S) {
  const TBytes D = Donnees();
  for (auto _ : S) {
    benchmark::DoNotOptimize(crc32(0, D.data(), static_cast<uInt>(D.size())));
    benchmark::DoNotOptimize(DeflateBrut(D).size());
  }
  S.SetBytesProcessed(static_cast<int64_t>(S.iterations()) * static_cast<int64_t>(D.size()));
}
BENCHMARK(BM_ZlibDeflate8Mio)->Unit(benchmark::kMillisecond);

void BM_ZlibInflate8Mio(benchmark::State& S) {
  const TBytes D = Donnees();
  const TBytes C = DeflateBrut(D);
  for (auto _ : S) {
    TBytes Sortie(D.size());
    z_stream Z{};
    inflateInit2(&Z, -MAX_WBITS);
    Z.next_in = const_cast<Bytef*>(C.data());
    Z.avail_in = static_cast<uInt>(C.size());
    Z.next_out = Sortie.data();
    Z.avail_out = static_cast<uInt>(Sortie.size());
    inflate(&Z, Z_FINISH);
    inflateEnd(&Z);
    if (crc32(0, Sortie.data(), static_cast<uInt>(Sortie.size())) != crc32(0, D.data(), static_cast<uInt>(D.size())))
      S.SkipWithError("crc");
  }
  S.SetBytesProcessed(static_cast<int64_t>(S.iterations()) * static_cast<int64_t>(D.size()));
}
BENCHMARK(BM_ZlibInflate8Mio)->Unit(benchmark::kMillisecond);

}  // namespace

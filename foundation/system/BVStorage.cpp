// Text storages.
#include "foundation/system/BVStorage.h"

#include <cstdio>
#include <mutex>

#include "foundation/base/Chaine.h"

namespace cy {

namespace {
std::mutex gSortieVerrou;
TDebugStorage::TSortie gSortie;

// Lines as the platform's string list cuts a text: at CR LF, CR or LF, a
// final line break adding no empty line.
TArray<String> Lignes(const String& S) {
  TArray<String> R;
  std::size_t I = 0;
  while (I < S.size()) {
    std::size_t J = I;
    while (J < S.size() && S[J] != u'\r' && S[J] != u'\n') ++J;
    R.push_back(S.substr(I, J - I));
    if (J < S.size()) {
      if (S[J] == u'\r' && J + 1 < S.size() && S[J + 1] == u'\n') ++J;
      ++J;
    }
    I = J;
  }
  return R;
}
}  // namespace

void TStringBuffer::adln() {
  String LTexte = std::move(fBuffer);
  fBuffer.clear();
  flush(LTexte);
}

void TStringBuffer::BeforeDestruction() {
  if (!fBuffer.empty()) {
    String LTexte = std::move(fBuffer);
    fBuffer.clear();
    flush(LTexte);
  }
  TStringStorage::BeforeDestruction();
}

void TDebugStorage::ad(const String& ATexte) {
  const TArray<String> L = Lignes(ATexte);
  for (std::size_t I = 0; I < L.size(); ++I) {
    TStringBuffer::ad(L[I]);
    if (I + 1 < L.size()) adln();
  }
}

void TDebugStorage::flush(const String& ATexte) {
  std::lock_guard<std::mutex> G(gSortieVerrou);
  if (gSortie) {
    gSortie(ATexte);
    return;
  }
  const std::string U = UTF8Encode(ATexte) + "\n";
  std::fwrite(U.data(), 1, U.size(), stderr);
}

void TDebugStorage::DefinirSortie(TSortie ASortie) {
  std::lock_guard<std::mutex> G(gSortieVerrou);
  gSortie = std::move(ASortie);
}

void TUTF8StreamStorage::clear() {
  FStream->SetSize(0);
  FStream->Seek(0, soBeginning);
}

void TUTF8StreamStorage::ad(const String& ATexte) {
  if (ATexte.empty()) return;
  const std::string U = UTF8Encode(ATexte);
  FStream->WriteBuffer(U.data(), static_cast<Int64>(U.size()));
}

TFileStorage::TFileStorage(const String& aFileName, Word Mode) {
  FFileStream = Construire<TFileStream>(aFileName, Mode);
  if ((Mode & fmCreate) != fmCreate) FFileStream->Seek(0, soEnd);
  FStream = FFileStream;
}

TFileStorage::~TFileStorage() {
  if (FFileStream) FFileStream->Free();
}

}  // namespace cy

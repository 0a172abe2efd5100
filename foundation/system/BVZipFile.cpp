#include "foundation/system/BVZipFile.h"

#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>

#include "foundation/base/Chaine.h"
#include "foundation/base/CodageLE.h"
#include "foundation/base/ErreurSysteme.h"
#include "foundation/base/MethodesMathematique.h"
#include "foundation/base/DateUtils.h"

namespace cy {

namespace detail_BVZipFile {

constexpr Cardinal kSigLocal = 0x04034B50;
constexpr Cardinal kSigCentral = 0x02014B50;
constexpr Cardinal kSigFin = 0x06054B50;
constexpr Int64 kTailleTampon = 1024 * 1024;
constexpr Word kTagCheminUnicode = 0x7075;

void AjouterOctets(TBytes& B, const TBytes& A) { B.insert(B.end(), A.begin(), A.end()); }

// The fields shared by a central directory record and the compressed-entry
// stream, from the made-by version to the external attributes (38 bytes); the
// three lengths are those of the name, extra field and comment held.
void AjouterChampsEntete(TBytes& B, const TZipHeader& H) {
  AjouterLE<Word>(B, H.MadeByVersion);
  AjouterLE<Word>(B, H.RequiredVersion);
  AjouterLE<Word>(B, H.Flag);
  AjouterLE<Word>(B, H.CompressionMethod);
  AjouterLE<Cardinal>(B, H.ModifiedDateTime);
  AjouterLE<Cardinal>(B, H.CRC32);
  AjouterLE<Cardinal>(B, H.CompressedSize);
  AjouterLE<Cardinal>(B, H.UncompressedSize);
  AjouterLE<Word>(B, static_cast<Word>(H.FileName.size()));
  AjouterLE<Word>(B, static_cast<Word>(H.ExtraField.size()));
  AjouterLE<Word>(B, static_cast<Word>(H.FileComment.size()));
  AjouterLE<Word>(B, H.DiskNumberStart);
  AjouterLE<Word>(B, H.InternalAttributes);
  AjouterLE<Cardinal>(B, H.ExternalAttributes);
}

// Reads the same 38 bytes (the name, extra field and comment follow elsewhere).
void LireChampsEntete(const Byte* P, TZipHeader& H) {
  H.MadeByVersion = LireLE<Word>(P);
  H.RequiredVersion = LireLE<Word>(P + 2);
  H.Flag = LireLE<Word>(P + 4);
  H.CompressionMethod = LireLE<Word>(P + 6);
  H.ModifiedDateTime = LireLE<Cardinal>(P + 8);
  H.CRC32 = LireLE<Cardinal>(P + 12);
  H.CompressedSize = LireLE<Cardinal>(P + 16);
  H.UncompressedSize = LireLE<Cardinal>(P + 20);
  H.FileNameLength = LireLE<Word>(P + 24);
  H.ExtraFieldLength = LireLE<Word>(P + 26);
  H.FileCommentLength = LireLE<Word>(P + 28);
  H.DiskNumberStart = LireLE<Word>(P + 30);
  H.InternalAttributes = LireLE<Word>(P + 32);
  H.ExternalAttributes = LireLE<Cardinal>(P + 34);
}

// A local file header with the name and extra field held by H.
void AjouterEnteteLocal(TBytes& B, const TZipHeader& H) {
  AjouterLE<Cardinal>(B, kSigLocal);
  AjouterLE<Word>(B, H.RequiredVersion);
  AjouterLE<Word>(B, H.Flag);
  AjouterLE<Word>(B, H.CompressionMethod);
  AjouterLE<Cardinal>(B, H.ModifiedDateTime);
  AjouterLE<Cardinal>(B, H.CRC32);
  AjouterLE<Cardinal>(B, H.CompressedSize);
  AjouterLE<Cardinal>(B, H.UncompressedSize);
  AjouterLE<Word>(B, static_cast<Word>(H.FileName.size()));
  AjouterLE<Word>(B, static_cast<Word>(H.ExtraField.size()));
  AjouterOctets(B, H.FileName);
  AjouterOctets(B, H.ExtraField);
}

Cardinal DosDepuisTm(const std::tm& T) {
  int Annee = T.tm_year + 1900;
  if (Annee < 1980) return (1u << 21) | (1u << 16);  // 1980-01-01 00:00
  if (Annee > 2107) Annee = 2107;
  return (Cardinal(Annee - 1980) << 25) | (Cardinal(T.tm_mon + 1) << 21) | (Cardinal(T.tm_mday) << 16) |
         (Cardinal(T.tm_hour) << 11) | (Cardinal(T.tm_min) << 5) | Cardinal(T.tm_sec / 2);
}

// A folder entry: its name ends with a separator. It gets the Unix folder mode
// rwxr-xr-x and the MS-DOS directory bit, so that extraction tools create a
// folder that can be entered and written to.
constexpr Cardinal kAttributsDossier = (040755u << 16) | 0x10u;

bool EstNomDossier(const String& ANom) { return !ANom.empty() && (ANom.back() == u'/' || ANom.back() == u'\\'); }

Cardinal DosMaintenant() {
  const std::time_t T = std::time(nullptr);
  std::tm L{};
  localtime_r(&T, &L);
  return DosDepuisTm(L);
}

// The UTF-16 code units of a name as the bucket sees them: "\" as "/", ASCII upper case.
Char NormaliserCaractere(Char C) {
  if (C == u'\\') return u'/';
  if (C >= u'a' && C <= u'z') return static_cast<Char>(C - 32);
  return C;
}

bool NomsEgaux(const String& A, const String& B) {
  if (A.size() != B.size()) return false;
  for (std::size_t I = 0; I < A.size(); ++I)
    if (NormaliserCaractere(A[I]) != NormaliserCaractere(B[I])) return false;
  return true;
}

bool Utf8Valide(const Byte* P, std::size_t N) {
  std::size_t I = 0;
  while (I < N) {
    const Byte C = P[I];
    std::size_t L;
    Cardinal V;
    if (C < 0x80) {
      ++I;
      continue;
    } else if ((C & 0xE0) == 0xC0) {
      L = 1;
      V = C & 0x1F;
    } else if ((C & 0xF0) == 0xE0) {
      L = 2;
      V = C & 0x0F;
    } else if ((C & 0xF8) == 0xF0) {
      L = 3;
      V = C & 0x07;
    } else {
      return false;
    }
    if (I + L >= N) return false;
    for (std::size_t K = 1; K <= L; ++K) {
      if (I + K >= N || (P[I + K] & 0xC0) != 0x80) return false;
      V = (V << 6) | (P[I + K] & 0x3F);
    }
    if ((L == 1 && V < 0x80) || (L == 2 && V < 0x800) || (L == 3 && (V < 0x10000 || V > 0x10FFFF)) ||
        (V >= 0xD800 && V <= 0xDFFF))
      return false;
    I += L + 1;
  }
  return true;
}

}  // namespace detail_BVZipFile

using namespace detail_BVZipFile;

TBVZipFile::TBVZipFile() { Effacer(); }

TBVZipFile::~TBVZipFile() {
  // A destructor must not throw: an archive still open is closed on a best-effort basis.
  try {
    if (FMode != zmClosed) Close();
  } catch (...) {
  }
  if (FFluxPropre && FFlux) FFlux->Free();
}

void TBVZipFile::Effacer() {
  FEntetes.clear();
  FIsDirty = false;
  std::fill(std::begin(FSeaux), std::end(FSeaux), -1);
}

Integer TBVZipFile::Seau(const String& ANom) {
  const String U = UpperCase(StringReplace(ANom, u"\\", u"/", true));
  Cardinal H = 0;
  for (Char C : U) {
    H = (H << 4) + static_cast<Cardinal>(C);
    const Cardinal G = H & 0xF0000000u;
    if (G != 0) H ^= G >> 28;
    H &= 0x0FFFFFFFu;
  }
  return static_cast<Integer>(H % kNombreSeaux);
}

void TBVZipFile::MarquerEcritureEnCours() {
  // An addition writes where the central directory of an archive opened for
  // adding lies. The archive counts as changed from its first byte on, so that
  // closing rewrites the directory, with the entries fully added, whatever
  // happens to this addition.
  FIsDirty = true;
}

void TBVZipFile::StockerEntete(TZipHeader AEntete, bool AModifie) {
  const Integer I = static_cast<Integer>(FEntetes.size());
  const Integer S = Seau(UTF8ToString(AEntete.FileName.data(), AEntete.FileName.size()));
  AEntete.NextItemIndex = FSeaux[S];
  FEntetes.push_back(std::move(AEntete));
  FSeaux[S] = I;
  FIsDirty = FIsDirty || AModifie;
}

Integer TBVZipFile::IndexOf(const String& ANom) const {
  for (Integer I = FSeaux[Seau(ANom)]; I >= 0; I = FEntetes[static_cast<std::size_t>(I)].NextItemIndex)
    if (NomsEgaux(FileName(I), ANom)) return I;
  return -1;
}

void TBVZipFile::VerifierIndex(Integer AIndex) const {
  if (AIndex < 0 || AIndex >= FileCount()) throw EListError(SRangeError);
}

const TZipHeader& TBVZipFile::FileInfo(Integer AIndex) const {
  VerifierIndex(AIndex);
  return FEntetes[static_cast<std::size_t>(AIndex)];
}

String TBVZipFile::FileName(Integer AIndex) const {
  const TZipHeader& H = FileInfo(AIndex);
  return UTF8ToString(H.FileName.data(), H.FileName.size());
}

TBytes TBVZipFile::EncoderNom(const String& ANom) const {
  const std::string S = UTF8Encode(ANom);
  if (S.size() > 0xFFFF) throw EZipException(SZipInvalide, ANom);
  return TBytes(S.begin(), S.end());
}

void TBVZipFile::Ecrire(const void* ABuffer, Int64 ANombre) {
  if (FFlux->Write(ABuffer, ANombre) != ANombre) throw EZipException(SErreurEcritureZip);
}

void TBVZipFile::Lire(void* ABuffer, Int64 ANombre) {
  if (FFlux->Read(ABuffer, ANombre) != ANombre) throw EZipException(SErreurLectureZip);
}

void TBVZipFile::Progression(Int64 APosition, Int64 ATaille) {
  if (!OnProgression) return;
  Integer P = 0;
  if (APosition > 0 && ATaille > 0) P = APosition >= ATaille ? 100 : static_cast<Integer>(APosition * 100 / ATaille);
  OnProgression(this, P);
}

// ---- opening and closing ----

void TBVZipFile::Open(const String& AFichier, TZipMode AMode) {
  if (FMode != zmClosed) Close();
  Word LMode = fmOpenRead | fmShareDenyWrite;
  if (AMode == zmReadWrite) LMode = fmOpenReadWrite;
  if (AMode == zmWrite) LMode = fmCreate;
  TFileStream* F = Construire<TFileStream>(AFichier, LMode, 0644u);
  try {
    Open(F, AMode);
  } catch (...) {
    F->Free();
    throw;
  }
  FFluxPropre = true;
}

void TBVZipFile::Open(TStream* AFlux, TZipMode AMode) {
  if (FMode != zmClosed) Close();
  if (!AFlux || AMode == zmClosed) throw EArgumentException(SArgumentInvalid);
  Effacer();
  FFlux = AFlux;
  FFluxPropre = false;
  try {
    if (AMode == zmWrite) {
      FDebut = AFlux->GetPosition();
      FFinDonnees = 0;
      // A new archive gets its (possibly empty) directory written on close.
      FIsDirty = true;
    } else {
      LireRepertoireCentral();
    }
  } catch (...) {
    Effacer();
    FFlux = nullptr;
    throw;
  }
  FMode = AMode;
}

void TBVZipFile::Close() {
  if (FMode == zmClosed) return;
  // Prepare the close: an archive that did not change is not rewritten.
  if (!FIsDirty) FMode = zmRead;
  std::exception_ptr LErreur;
  try {
    if (FMode == zmWrite || FMode == zmReadWrite) EcrireRepertoireCentral();
  } catch (...) {
    LErreur = std::current_exception();
  }
  if (FFluxPropre && FFlux) FFlux->Free();
  FFlux = nullptr;
  FFluxPropre = false;
  FMode = zmClosed;
  Effacer();
  if (LErreur) std::rethrow_exception(LErreur);
}

void TBVZipFile::LireRepertoireCentral() {
  const Int64 LTaille = FFlux->GetSize();
  if (LTaille < 22) throw EZipException(SZipInvalide, u"fin du répertoire central introuvable");
  const Int64 LQueue = std::min<Int64>(LTaille, 22 + 0xFFFF);
  TBytes B(static_cast<std::size_t>(LQueue));
  FFlux->SetPosition(LTaille - LQueue);
  Lire(B.data(), LQueue);
  Int64 LFin = -1;
  for (Int64 I = LQueue - 22; I >= 0; --I) {
    const Byte* P = B.data() + I;
    if (LireLE<Cardinal>(P) == kSigFin && I + 22 + LireLE<Word>(P + 20) <= LQueue) {
      LFin = I;
      break;
    }
  }
  if (LFin < 0) throw EZipException(SZipInvalide, u"fin du répertoire central introuvable");
  const Byte* P = B.data() + LFin;
  const Word LDisque = LireLE<Word>(P + 4), LDisqueRep = LireLE<Word>(P + 6);
  const Word LNombreDisque = LireLE<Word>(P + 8), LNombre = LireLE<Word>(P + 10);
  const Cardinal LTailleRep = LireLE<Cardinal>(P + 12), LDecalageRep = LireLE<Cardinal>(P + 16);
  if (LNombre == 0xFFFF || LTailleRep == 0xFFFFFFFFu || LDecalageRep == 0xFFFFFFFFu)
    throw EZipException(SZipInvalide, u"format 64 bits non pris en charge");
  if (LDisque != 0 || LDisqueRep != 0 || LNombreDisque != LNombre)
    throw EZipException(SZipInvalide, u"archive sur plusieurs volumes");
  const Int64 LPositionFin = LTaille - LQueue + LFin;
  FDebut = LPositionFin - static_cast<Int64>(LTailleRep) - static_cast<Int64>(LDecalageRep);
  if (FDebut < 0) throw EZipException(SZipInvalide, u"répertoire central hors de l'archive");
  TBytes R(LTailleRep);
  FFlux->SetPosition(FDebut + LDecalageRep);
  Lire(R.data(), LTailleRep);
  std::size_t K = 0;
  for (Word N = 0; N < LNombre; ++N) {
    if (K + 46 > R.size() || LireLE<Cardinal>(R.data() + K) != kSigCentral)
      throw EZipException(SZipInvalide, u"en-tête central incorrect");
    const Byte* Q = R.data() + K;
    TZipHeader H;
    LireChampsEntete(Q + 4, H);
    H.LocalHeaderOffset = LireLE<Cardinal>(Q + 42);
    const std::size_t LVar = std::size_t(H.FileNameLength) + H.ExtraFieldLength + H.FileCommentLength;
    if (K + 46 + LVar > R.size()) throw EZipException(SZipInvalide, u"en-tête central incorrect");
    const Byte* V = Q + 46;
    H.FileName.assign(V, V + H.FileNameLength);
    H.ExtraField.assign(V + H.FileNameLength, V + H.FileNameLength + H.ExtraFieldLength);
    H.FileComment.assign(V + H.FileNameLength + H.ExtraFieldLength, V + LVar);
    if (static_cast<Int64>(H.LocalHeaderOffset) + 30 > LDecalageRep)
      throw EZipException(SZipInvalide, u"entrée hors de l'archive");
    K += 46 + LVar;
    StockerEntete(std::move(H), false);
  }
  FFinDonnees = LDecalageRep;
}

void TBVZipFile::EcrireRepertoireCentral() {
  if (FEntetes.size() > 0xFFFF) throw EZipException(SZipTropGrand);
  TBytes B;
  for (const TZipHeader& H : FEntetes) {
    AjouterLE<Cardinal>(B, kSigCentral);
    AjouterChampsEntete(B, H);
    AjouterLE<Cardinal>(B, H.LocalHeaderOffset);
    AjouterOctets(B, H.FileName);
    AjouterOctets(B, H.ExtraField);
    AjouterOctets(B, H.FileComment);
  }
  if (FFinDonnees + static_cast<Int64>(B.size()) > 0xFFFFFFFFll) throw EZipException(SZipTropGrand);
  const Cardinal LTailleRep = static_cast<Cardinal>(B.size());
  AjouterLE<Cardinal>(B, kSigFin);
  AjouterLE<Word>(B, 0);
  AjouterLE<Word>(B, 0);
  AjouterLE<Word>(B, static_cast<Word>(FEntetes.size()));
  AjouterLE<Word>(B, static_cast<Word>(FEntetes.size()));
  AjouterLE<Cardinal>(B, LTailleRep);
  AjouterLE<Cardinal>(B, static_cast<Cardinal>(FFinDonnees));
  AjouterLE<Word>(B, 0);
  FFlux->SetPosition(FDebut + FFinDonnees);
  Ecrire(B.data(), static_cast<Int64>(B.size()));
  FFlux->SetSize(FDebut + FFinDonnees + static_cast<Int64>(B.size()));
}

// ---- writing entries ----

void TBVZipFile::Add(const TBytes& AOctets, const String& ANom, Word ACompression) {
  TBytesStream S(AOctets);
  Add(S, ANom, ACompression);
}

void TBVZipFile::Add(TStream& AFlux, const String& ANom, Word ACompression) {
  if (FMode != zmWrite && FMode != zmReadWrite) throw EZipException(SZipOuvertEcriture);
  if (ACompression != 0 && ACompression != 8) throw EZipException(SZipMethodeNonGeree, Integer(ACompression), ANom);
  TZipHeader H;
  H.FileName = EncoderNom(ANom);
  H.FileNameLength = static_cast<Word>(H.FileName.size());
  H.Flag = UTF8Support ? kFlagUtf8 : 0;
  H.CompressionMethod = ACompression;
  H.ModifiedDateTime = DosMaintenant();
  if (EstNomDossier(ANom)) H.ExternalAttributes = kAttributsDossier;
  H.LocalHeaderOffset = static_cast<Cardinal>(FFinDonnees);
  if (FFinDonnees > 0xFFFFFFFFll) throw EZipException(SZipTropGrand);

  // Local header with the sizes patched once the data is written.
  TBytes L;
  AjouterEnteteLocal(L, H);  // CRC and sizes still 0, no extra field yet
  MarquerEcritureEnCours();
  FFlux->SetPosition(FDebut + FFinDonnees);
  Ecrire(L.data(), static_cast<Int64>(L.size()));

  AFlux.SetPosition(0);
  const Int64 LTotal = AFlux.GetSize();
  std::unique_ptr<Byte[]> Entree(new Byte[kTailleTampon]);
  std::unique_ptr<Byte[]> Sortie(new Byte[kTailleTampon]);
  UInt64 LLu = 0, LEcrit = 0;
  Cardinal LCrc = 0;
  z_stream Z{};
  if (ACompression == 8 && deflateInit2(&Z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw EOutOfMemory();
  try {
    while (true) {
      const Int64 N = AFlux.Read(Entree.get(), kTailleTampon);
      if (N < 0) throw EZipException(SErreurLectureZip);
      LCrc = TMethodesMathematique::Crc32(Entree.get(), static_cast<Integer>(N), LCrc);
      LLu += static_cast<UInt64>(N);
      if (ACompression == 0) {
        Ecrire(Entree.get(), N);
        LEcrit += static_cast<UInt64>(N);
      } else {
        Z.next_in = Entree.get();
        Z.avail_in = static_cast<uInt>(N);
        const int LFlush = N == 0 ? Z_FINISH : Z_NO_FLUSH;
        int R;
        do {
          Z.next_out = Sortie.get();
          Z.avail_out = static_cast<uInt>(kTailleTampon);
          R = deflate(&Z, LFlush);
          if (R == Z_STREAM_ERROR) throw EZipException(SErreurEcritureZip);
          const Int64 LProduit = kTailleTampon - Z.avail_out;
          Ecrire(Sortie.get(), LProduit);
          LEcrit += static_cast<UInt64>(LProduit);
        } while (Z.avail_out == 0 || (LFlush == Z_FINISH && R != Z_STREAM_END));
      }
      Progression(static_cast<Int64>(LLu), LTotal);
      if (N == 0) break;
      if (LLu > 0xFFFFFFFFull || LEcrit > 0xFFFFFFFFull) throw EZipException(SZipTropGrand);
    }
  } catch (...) {
    if (ACompression == 8) deflateEnd(&Z);
    throw;
  }
  if (ACompression == 8) deflateEnd(&Z);
  H.CRC32 = LCrc;
  H.CompressedSize = static_cast<Cardinal>(LEcrit);
  H.UncompressedSize = static_cast<Cardinal>(LLu);
  const Int64 LFinEntree = FFlux->GetPosition() - FDebut;
  TBytes P;
  AjouterLE<Cardinal>(P, H.CRC32);
  AjouterLE<Cardinal>(P, H.CompressedSize);
  AjouterLE<Cardinal>(P, H.UncompressedSize);
  FFlux->SetPosition(FDebut + FFinDonnees + 14);
  Ecrire(P.data(), 12);
  FFinDonnees = LFinEntree;
  StockerEntete(std::move(H), true);
}

void TBVZipFile::AddFile(const String& AFichier, const String& ANom, Word ACompression) {
  TFileStream* F = Construire<TFileStream>(AFichier, fmOpenRead | fmShareDenyWrite);
  struct stat S {};
  const bool LEtat = ::fstat(F->Handle(), &S) == 0;
  try {
    // A folder opens like a file here, but reading it fails: it would come
    // out as an empty entry instead of an error.
    if (LEtat && S_ISDIR(S.st_mode)) throw EFOpenError(SFOpenErrorEx, AFichier, MessageErreurSysteme(EISDIR));
    Add(*F, ANom, ACompression);
  } catch (...) {
    F->Free();
    throw;
  }
  if (LEtat) {
    std::tm L{};
    const std::time_t T = S.st_mtime;
    localtime_r(&T, &L);
    FEntetes.back().ModifiedDateTime = DosDepuisTm(L);
    // The local header carries the same stamp.
    TBytes D;
    AjouterLE<Cardinal>(D, FEntetes.back().ModifiedDateTime);
    FFlux->SetPosition(FDebut + FEntetes.back().LocalHeaderOffset + 10);
    Ecrire(D.data(), 4);
  }
  F->Free();
}

// ---- reading entries ----

Int64 TBVZipFile::DebutDonnees(const TZipHeader& AEntete) {
  Byte L[30];
  const Int64 LPosition = FDebut + AEntete.LocalHeaderOffset;
  const Int64 LTaille = FFlux->GetSize();
  if (LPosition + 30 > LTaille) throw EZipException(SZipInvalide, u"en-tête local hors de l'archive");
  FFlux->SetPosition(LPosition);
  Lire(L, 30);
  if (LireLE<Cardinal>(L) != kSigLocal) throw EZipException(SZipInvalide, u"en-tête local incorrect");
  const Int64 LDonnees = LPosition + 30 + LireLE<Word>(L + 26) + LireLE<Word>(L + 28);
  if (LDonnees + static_cast<Int64>(AEntete.CompressedSize) > LTaille)
    throw EZipException(SZipInvalide, u"données hors de l'archive");
  return LDonnees;
}

void TBVZipFile::Read(Integer AIndex, TStream& ADestination) {
  if (FMode == zmClosed || FMode == zmWrite) throw EZipException(SZipOuvertLecture);
  const TZipHeader H = FileInfo(AIndex);
  const String LNom = FileName(AIndex);
  if (H.Flag & 1) throw EZipException(SZipMethodeNonGeree, Integer(H.CompressionMethod), LNom);
  if (H.CompressionMethod != 0 && H.CompressionMethod != 8)
    throw EZipException(SZipMethodeNonGeree, Integer(H.CompressionMethod), LNom);
  if (H.CompressionMethod == 0 && H.CompressedSize != H.UncompressedSize)
    throw EZipException(SZipDonneesCorrompues, LNom);
  FFlux->SetPosition(DebutDonnees(H));
  std::unique_ptr<Byte[]> Entree(new Byte[kTailleTampon]);
  std::unique_ptr<Byte[]> Sortie(new Byte[kTailleTampon]);
  Int64 LReste = H.CompressedSize;
  UInt64 LProduit = 0;
  Cardinal LCrc = 0;
  z_stream Z{};
  if (H.CompressionMethod == 8 && inflateInit2(&Z, -MAX_WBITS) != Z_OK) throw EOutOfMemory();
  bool LFini = H.CompressionMethod == 0 && LReste == 0;
  try {
    while (!LFini) {
      if (LReste == 0) throw EZipException(SZipDonneesCorrompues, LNom);  // data ended early
      const Int64 N = std::min(LReste, kTailleTampon);
      Lire(Entree.get(), N);
      LReste -= N;
      if (H.CompressionMethod == 0) {
        LCrc = TMethodesMathematique::Crc32(Entree.get(), static_cast<Integer>(N), LCrc);
        ADestination.WriteBuffer(Entree.get(), N);
        LProduit += static_cast<UInt64>(N);
        LFini = LReste == 0;
      } else {
        Z.next_in = Entree.get();
        Z.avail_in = static_cast<uInt>(N);
        do {
          Z.next_out = Sortie.get();
          Z.avail_out = static_cast<uInt>(kTailleTampon);
          const int R = inflate(&Z, Z_NO_FLUSH);
          if (R != Z_OK && R != Z_STREAM_END && R != Z_BUF_ERROR) throw EZipException(SZipDonneesCorrompues, LNom);
          const UInt64 M = static_cast<UInt64>(kTailleTampon - Z.avail_out);
          // Never more than the declared size: a bomb or a lying header stops here.
          if (LProduit + M > H.UncompressedSize) throw EZipException(SZipDonneesCorrompues, LNom);
          LCrc = TMethodesMathematique::Crc32(Sortie.get(), static_cast<Integer>(M), LCrc);
          ADestination.WriteBuffer(Sortie.get(), static_cast<Int64>(M));
          LProduit += M;
          if (R == Z_STREAM_END) {
            LFini = true;
            break;
          }
          if (R == Z_BUF_ERROR && M == 0) break;
        } while (Z.avail_out == 0 || Z.avail_in > 0);
      }
      Progression(static_cast<Int64>(LProduit), H.UncompressedSize);
    }
  } catch (...) {
    if (H.CompressionMethod == 8) inflateEnd(&Z);
    throw;
  }
  if (H.CompressionMethod == 8) inflateEnd(&Z);
  if (LProduit != H.UncompressedSize || LCrc != H.CRC32) throw EZipException(SZipDonneesCorrompues, LNom);
}

TBytes TBVZipFile::Read(Integer AIndex) {
  TBytesStream S;
  Read(AIndex, S);
  return S.Extraire();
}

// ---- compressed exchange form ----

void TBVZipFile::GererPreAllocation(Int64 ATailleMajoreeProchainementAjoutee) {
  if (FFlux) FFlux->AjusterCapacite(FDebut + FFinDonnees + ATailleMajoreeProchainementAjoutee);
}

void TBVZipFile::AjouterFluxCompresse(const String& ANomFichier, TStream& AStream) {
  if (FMode != zmWrite && FMode != zmReadWrite) throw EZipException(SZipOuvertEcriture);
  auto LireTout = [&](void* B, Int64 N) {
    if (AStream.Read(B, N) != N) throw EZipException(SErreurLectureZip);
  };
  AStream.SetPosition(0);
  Byte E[42];
  LireTout(E, 42);
  TZipHeader H;
  const Cardinal LSignature = LireLE<Cardinal>(E);
  if (LSignature != kSigLocal) throw EZipException(SErreurLectureZip);
  LireChampsEntete(E + 4, H);
  H.FileName.resize(H.FileNameLength);
  LireTout(H.FileName.data(), H.FileNameLength);
  H.ExtraField.resize(H.ExtraFieldLength);
  LireTout(H.ExtraField.data(), H.ExtraFieldLength);
  H.FileComment.resize(H.FileCommentLength);
  LireTout(H.FileComment.data(), H.FileCommentLength);
  if (AStream.Restant() < static_cast<Int64>(H.CompressedSize)) throw EZipException(SErreurLectureZip);
  if (!H.FileName.empty()) {
    if (UTF8Support) H.Flag |= kFlagUtf8;
    if (!ANomFichier.empty()) {
      H.FileName = EncoderNom(ANomFichier);
      H.FileNameLength = static_cast<Word>(H.FileName.size());
    }
  }
  if (!H.ExtraField.empty() && !TesterExtraFields(H)) {
    TBytes R;
    std::size_t K = 0;
    while (K + 4 <= H.ExtraField.size()) {
      const Word LTag = LireLE<Word>(&H.ExtraField[K]), LTaille = LireLE<Word>(&H.ExtraField[K + 2]);
      if (K + 4 + LTaille > H.ExtraField.size()) break;  // a truncated block goes too
      if (LTag != kTagCheminUnicode)
        R.insert(R.end(), H.ExtraField.begin() + static_cast<std::ptrdiff_t>(K),
                 H.ExtraField.begin() + static_cast<std::ptrdiff_t>(K + 4 + LTaille));
      K += 4 + LTaille;
    }
    H.ExtraField = R;
    H.ExtraFieldLength = static_cast<Word>(R.size());
  }
  if (FFinDonnees > 0xFFFFFFFFll) throw EZipException(SZipTropGrand);
  TBytes L;
  AjouterEnteteLocal(L, H);
  MarquerEcritureEnCours();
  FFlux->SetPosition(FDebut + FFinDonnees);
  Ecrire(L.data(), static_cast<Int64>(L.size()));
  std::unique_ptr<Byte[]> T(new Byte[kTailleTampon]);
  for (Int64 LReste = H.CompressedSize; LReste > 0;) {
    const Int64 N = std::min(LReste, kTailleTampon);
    LireTout(T.get(), N);
    Ecrire(T.get(), N);
    LReste -= N;
  }
  H.LocalHeaderOffset = static_cast<Cardinal>(FFinDonnees);
  FFinDonnees += static_cast<Int64>(L.size()) + H.CompressedSize;
  StockerEntete(std::move(H), true);
}

TMemoryStream* TBVZipFile::RecupererFluxCompresse(Integer AIndex) {
  if (FMode == zmClosed) throw EZipException(SZipOuvertLecture);
  const TZipHeader H = FileInfo(AIndex);
  TBytes B;
  AjouterLE<Cardinal>(B, kSigLocal);
  AjouterChampsEntete(B, H);
  AjouterOctets(B, H.FileName);
  AjouterOctets(B, H.ExtraField);
  AjouterOctets(B, H.FileComment);
  // The data must lie inside the archive before anything is reserved for it.
  const Int64 LDonnees = DebutDonnees(H);
  TMemoryStream* M = Construire<TMemoryStream>();
  try {
    M->AjusterCapacite(static_cast<Int64>(B.size()) + H.CompressedSize);
    M->WriteBuffer(B.data(), static_cast<Int64>(B.size()));
    FFlux->SetPosition(LDonnees);
    std::unique_ptr<Byte[]> T(new Byte[kTailleTampon]);
    for (Int64 LReste = H.CompressedSize; LReste > 0;) {
      const Int64 N = std::min(LReste, kTailleTampon);
      Lire(T.get(), N);
      M->WriteBuffer(T.get(), N);
      LReste -= N;
    }
    M->SetPosition(0);
  } catch (...) {
    M->Free();
    throw;
  }
  return M;
}

void TBVZipFile::ChangerDateDerniereModification(Integer AIndex, Cardinal ADerniereModification) {
  if (FMode != zmReadWrite && FMode != zmWrite) throw EZipException(SZipOuvertEcriture);
  VerifierIndex(AIndex);
  FEntetes[static_cast<std::size_t>(AIndex)].ModifiedDateTime = ADerniereModification;
  FIsDirty = true;
}

void TBVZipFile::ChangerExternalAttributes(Integer AIndex, Cardinal AValeur) {
  if (FMode != zmReadWrite && FMode != zmWrite) throw EZipException(SZipOuvertEcriture);
  VerifierIndex(AIndex);
  FEntetes[static_cast<std::size_t>(AIndex)].ExternalAttributes = AValeur;
  FIsDirty = true;
}

bool TBVZipFile::TesterExtraFields(const TZipHeader& AEntete) {
  const TBytes& X = AEntete.ExtraField;
  std::size_t K = 0;
  while (K + 4 <= X.size()) {
    const Word LTag = LireLE<Word>(&X[K]), LTaille = LireLE<Word>(&X[K + 2]);
    if (K + 4 + LTaille > X.size()) return false;
    if (LTag == kTagCheminUnicode) {
      const Byte* D = &X[K + 4];
      if (LTaille < 5 || D[0] != 1) return false;
      if (!Utf8Valide(D + 5, LTaille - 5u)) return false;
      if (LireLE<Cardinal>(D + 1) != TMethodesMathematique::Crc32(AEntete.FileName.data(), static_cast<Integer>(AEntete.FileName.size()))) return false;
    }
    K += 4 + LTaille;
  }
  return true;
}

Cardinal TBVZipFile::DateTimeVersDos(TDateTime AValeur) {
  const Double V = AValeur.Valeur;
  const Int64 LJours = static_cast<Int64>(V);
  Int64 LMs = static_cast<Int64>((V - static_cast<Double>(LJours)) * static_cast<Double>(MSecsPerDay) + 0.5);
  if (LMs < 0) LMs = -LMs;
  Int64 Y;
  Cardinal M, D;
  DateCivileDepuisJours(LJours - UnixDateDelta, Y, M, D);
  std::tm T{};
  T.tm_year = static_cast<int>(Y - 1900);
  T.tm_mon = static_cast<int>(M) - 1;
  T.tm_mday = static_cast<int>(D);
  const Int64 S = LMs / 1000;
  T.tm_hour = static_cast<int>(S / 3600 % 24);
  T.tm_min = static_cast<int>(S / 60 % 60);
  T.tm_sec = static_cast<int>(S % 60);
  return DosDepuisTm(T);
}

TDateTime TBVZipFile::DosVersDateTime(Cardinal AValeur) {
  const unsigned M = std::clamp<unsigned>((AValeur >> 21) & 0x0F, 1, 12);
  const unsigned D = std::clamp<unsigned>((AValeur >> 16) & 0x1F, 1, 31);
  const Int64 LJours = JoursDepuisDateCivile(1980 + ((AValeur >> 25) & 0x7F), M, D) + UnixDateDelta;
  const Double LMs = (((AValeur >> 11) & 0x1F) * 3600.0 + ((AValeur >> 5) & 0x3F) * 60.0 + (AValeur & 0x1F) * 2.0) * 1000.0;
  return TDateTime(static_cast<Double>(LJours) + LMs / static_cast<Double>(MSecsPerDay));
}

}  // namespace cy

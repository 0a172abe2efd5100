#include "foundation/system/BVUnZipper.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>

#include "foundation/base/Chaine.h"
#include "foundation/base/DateUtils.h"
#include "foundation/system/BVPath.h"

namespace cy {

namespace detail_BVUnZipper {

String AvecAntislash(const String& S) { return StringReplace(S, u"/", u"\\", true); }

bool EstLienSymbolique(const TZipHeader& H) {
  // Entries made on Unix carry the file mode in the high word of the attributes.
  return (H.MadeByVersion >> 8) == 3 && ((H.ExternalAttributes >> 16) & 0170000u) == 0120000u;
}

bool CorrespondMotifDepuis(const String& P, std::size_t IP, const String& T, std::size_t IT) {
  while (IP < P.size()) {
    const Char C = P[IP];
    if (C == u'*') {
      for (std::size_t K = IT; K <= T.size(); ++K)
        if (CorrespondMotifDepuis(P, IP + 1, T, K)) return true;
      return false;
    }
    if (IT >= T.size()) return false;
    if (C != u'?' && C != T[IT]) return false;
    ++IP;
    ++IT;
  }
  return IT == T.size();
}

}  // namespace detail_BVUnZipper

using namespace detail_BVUnZipper;

TBVUnZipper::TBVUnZipper() : FZip(Construire<TBVZipFile>()) {}

TBVUnZipper::~TBVUnZipper() {
  // An archive on a caller's stream is never closed by the destruction's side effects on the stream.
  FZip->Free();
}

void TBVUnZipper::Ouvrir(const String& AFichier) {
  FZip->Open(AFichier, zmRead);
  FFluxAppelant = false;
}

void TBVUnZipper::OuvrirFlux(TStream* AFlux) {
  if (!AFlux) throw EArgumentException(SArgumentInvalid);
  AFlux->SetPosition(0);
  FZip->Open(AFlux, zmRead);
  FFluxAppelant = true;
}

void TBVUnZipper::Fermer() {
  if (!FFluxAppelant) FZip->Close();
}

void TBVUnZipper::VerifierLecture() {
  if (FZip->Mode() != zmRead && FZip->Mode() != zmReadWrite) throw EZipException(SZipOuvertLecture);
}

String TBVUnZipper::NomFichier(Integer AIndex) { return AvecAntislash(FZip->FileName(AIndex)); }

bool TBVUnZipper::EstRepertoire(Integer AIndex) {
  const String N = FZip->FileName(AIndex);
  return (FZip->FileInfo(AIndex).ExternalAttributes & 0x10) != 0 || (!N.empty() && (N.back() == u'/' || N.back() == u'\\'));
}

String TBVUnZipper::NomRelatifSur(const String& ANom) {
  const String S = StringReplace(ANom, u"\\", u"/", true);
  if (S.empty() || S[0] == u'/' || (S.size() >= 2 && S[1] == u':')) throw EZipException(SZipNomRefuse, ANom);
  String R;
  std::size_t I = 0;
  while (I <= S.size()) {
    std::size_t J = S.find(u'/', I);
    if (J == String::npos) J = S.size();
    const String C = S.substr(I, J - I);
    I = J + 1;
    if (C.empty() || C == u".") continue;
    if (C == u"..") throw EZipException(SZipNomRefuse, ANom);
    for (Char K : C)
      if (K < 0x20 || K == 0x7F) throw EZipException(SZipNomRefuse, ANom);
    if (!R.empty()) R += u'/';
    R += C;
  }
  if (R.empty()) throw EZipException(SZipNomRefuse, ANom);
  return R;
}

String TBVUnZipper::Cible(const String& ARelatif) {
  if (FDestination.empty()) throw EZipException(SZipNomRefuse, ARelatif);
  std::error_code E;
  std::filesystem::create_directories(std::filesystem::path(UTF8Encode(FDestination)), E);
  String R;
  // Resolves the symbolic links already on the disk: a link inside the
  // destination cannot lead the write outside it.
  if (!TPath::TryJoindreSousRacine(FDestination, ARelatif, R)) throw EZipException(SZipNomRefuse, ARelatif);
  const std::size_t P = ARelatif.rfind(u'/');
  if (P != String::npos) {
    String LDossier;
    if (!TPath::TryJoindreSousRacine(FDestination, ARelatif.substr(0, P), LDossier))
      throw EZipException(SZipNomRefuse, ARelatif);
    std::filesystem::create_directories(std::filesystem::path(UTF8Encode(LDossier)), E);
    // Checked again once created: the folders must still lie inside.
    if (!TPath::TryJoindreSousRacine(FDestination, ARelatif, R)) throw EZipException(SZipNomRefuse, ARelatif);
  }
  return R;
}

void TBVUnZipper::ExtraireVers(Integer AIndex, const String& ARelatif) {
  const TZipHeader& H = FZip->FileInfo(AIndex);
  if (EstLienSymbolique(H)) throw EZipException(SZipNomRefuse, FZip->FileName(AIndex));
  if (EstRepertoire(AIndex)) {
    const String D = Cible(ARelatif);
    std::error_code E;
    std::filesystem::create_directories(std::filesystem::path(UTF8Encode(D)), E);
    return;
  }
  const String LCible = Cible(ARelatif);
  const std::string LCibleU = UTF8Encode(LCible);
  std::string LTemporaire = LCibleU + ".cyzip-XXXXXX";
  const int F = ::mkstemp(LTemporaire.data());
  if (F < 0) throw EZipException(SErreurEcritureZip);
  ::fchmod(F, 0644);
  ::close(F);
  const Cardinal LDate = H.ModifiedDateTime;
  try {
    TFileStream* S = Construire<TFileStream>(UTF8ToString(LTemporaire), fmOpenReadWrite);
    try {
      FZip->Read(AIndex, *S);
    } catch (...) {
      S->Free();
      throw;
    }
    S->Free();
    // rename replaces a link at the target instead of writing through it.
    if (::rename(LTemporaire.c_str(), LCibleU.c_str()) != 0) throw EZipException(SErreurEcritureZip);
  } catch (...) {
    ::unlink(LTemporaire.c_str());
    throw;
  }
  const TDateTime D = TBVZipFile::DosVersDateTime(LDate);
  // The archive's time is local time: its fields go to the local calendar.
  Word LAnnee, LMois, LJour, LHeure, LMinute, LSeconde, LMilli;
  DecodeDateTime(D, LAnnee, LMois, LJour, LHeure, LMinute, LSeconde, LMilli);
  std::tm T{};
  T.tm_year = LAnnee - 1900;
  T.tm_mon = LMois - 1;
  T.tm_mday = LJour;
  T.tm_hour = LHeure;
  T.tm_min = LMinute;
  T.tm_sec = LSeconde + (LMilli >= 500 ? 1 : 0);
  T.tm_isdst = -1;
  const std::time_t LLocal = std::mktime(&T);
  if (LLocal != static_cast<std::time_t>(-1)) {
    struct timespec LTemps[2];
    LTemps[0].tv_sec = LLocal;
    LTemps[0].tv_nsec = 0;
    LTemps[1] = LTemps[0];
    ::utimensat(AT_FDCWD, LCibleU.c_str(), LTemps, AT_SYMLINK_NOFOLLOW);
  }
}

namespace {
String DernierComposant(const String& ARelatif) {
  const std::size_t P = ARelatif.rfind(u'/');
  return P == String::npos ? ARelatif : ARelatif.substr(P + 1);
}
}  // namespace

String TBVUnZipper::Relatif(Integer AIndex) {
  const String R = NomRelatifSur(FZip->FileName(AIndex));
  return (FOptions & cOptionUnZipRecreerArborescence) ? R : DernierComposant(R);
}

void TBVUnZipper::VerifierEntree(Integer AIndex, const String& ARelatif) {
  if (EstLienSymbolique(FZip->FileInfo(AIndex))) throw EZipException(SZipNomRefuse, FZip->FileName(AIndex));
  String R;
  std::error_code E;
  if (!FDestination.empty()) std::filesystem::create_directories(std::filesystem::path(UTF8Encode(FDestination)), E);
  if (FDestination.empty() || !TPath::TryJoindreSousRacine(FDestination, ARelatif, R))
    throw EZipException(SZipNomRefuse, FZip->FileName(AIndex));
}

void TBVUnZipper::ExtraireIndice(Integer AIndex) {
  VerifierLecture();
  ExtraireVers(AIndex, Relatif(AIndex));
}

void TBVUnZipper::ExtraireIndiceSousNom(Integer AIndex, const String& ANomImpose) {
  VerifierLecture();
  if (!ANomImpose.empty()) {
    ExtraireVers(AIndex, NomRelatifSur(ANomImpose));
    return;
  }
  ExtraireIndice(AIndex);
}

void TBVUnZipper::ExtraireTout() {
  VerifierLecture();
  TArray<Integer> L;
  for (Integer I = 0; I < FZip->FileCount(); ++I) {
    const String N = NomFichier(I);
    if (!N.empty() && N.back() == u'\\') continue;
    // Every entry is checked before anything is written.
    VerifierEntree(I, Relatif(I));
    L.push_back(I);
  }
  for (Integer I : L) ExtraireIndice(I);
}

void TBVUnZipper::ExtraireMasques(const String& AMasques) {
  VerifierLecture();
  TArray<Integer> L;
  for (Integer I = 0; I < FZip->FileCount(); ++I) {
    const bool R = EstRepertoire(I);
    if (R && !(FOptions & cOptionUnZipAvecRepertoires)) continue;
    if (!CorrespondListeMasques(AMasques, FZip->FileName(I), R)) continue;
    VerifierEntree(I, Relatif(I));
    L.push_back(I);
  }
  for (Integer I : L) ExtraireIndiceSousNom(I, String());
}

void TBVUnZipper::ExtraireVersFlux(const String& ANom, TStream* AFlux) {
  ExtraireIndiceVersFlux(FZip->IndexOf(ANom), AFlux);
}

void TBVUnZipper::ExtraireIndiceVersFlux(Integer AIndex, TStream* AFlux) {
  VerifierLecture();
  if (!AFlux) throw EArgumentException(SArgumentInvalid);
  FZip->Read(AIndex, *AFlux);
}

void TBVUnZipper::Selectionner(const String& AMasques, bool AMasqueUnique) {
  for (Integer I = 0; I < FZip->FileCount(); ++I) {
    const bool R = EstRepertoire(I);
    const String N = FZip->FileName(I);
    const bool C = AMasqueUnique ? CorrespondMasque(AMasques, N, R) : CorrespondListeMasques(AMasques, N, R);
    if (C && !EstSelectionne(I)) FSelection.push_back(I);
  }
}

bool TBVUnZipper::EstSelectionne(Integer AIndex) {
  return std::find(FSelection.begin(), FSelection.end(), AIndex) != FSelection.end();
}

void TBVUnZipper::SetOnProgression(const TEvenementProgressionZip& AEvenement) {
  FOnProgression = AEvenement;
  FZip->OnProgression = AEvenement;
}

bool TBVUnZipper::CorrespondMotif(const String& AMotif, const String& ATexte) {
  if (ATexte.empty()) return AMotif.empty();
  if (AMotif == u"*.*" || AMotif == u"*") return true;
  return CorrespondMotifDepuis(AMotif, 0, ATexte, 0);
}

bool TBVUnZipper::CorrespondMasque(const String& AMasque, const String& ANomEntree, bool AEstRepertoire) {
  String M = AvecAntislash(AMasque);
  String E = AvecAntislash(ANomEntree);
  if (M.size() >= 2 && M[1] == u':') {
    M.erase(0, 2);
    if (!M.empty() && M[0] == u'\\') M.erase(0, 1);
  } else if (M.size() >= 2 && M[0] == u'\\' && M[1] == u'\\') {
    // \\server\share\ : the share part goes with its backslash.
    std::size_t P = M.find(u'\\', 2);
    if (P != String::npos) P = M.find(u'\\', P + 1);
    M = P == String::npos ? String() : M.substr(P + 1);
  }
  if ((AEstRepertoire || (!E.empty() && E.back() == u'\\')) && !E.empty() && E.back() == u'\\') E.pop_back();
  M = UpperCase(M);
  E = UpperCase(E);
  const std::size_t PM = M.rfind(u'\\');
  const std::size_t PE = E.rfind(u'\\');
  const String EDossier = PE == String::npos ? String() : E.substr(0, PE);
  const String EFichier = PE == String::npos ? E : E.substr(PE + 1);
  if (PM != String::npos) {
    if (!CorrespondMotif(M.substr(0, PM), EDossier)) return false;
    return CorrespondMotif(M.substr(PM + 1), EFichier);
  }
  return CorrespondMotif(M, EFichier);
}

bool TBVUnZipper::CorrespondListeMasques(const String& AMasques, const String& ANomEntree, bool AEstRepertoire) {
  std::size_t I = 0;
  while (I <= AMasques.size()) {
    std::size_t J = AMasques.find(u';', I);
    if (J == String::npos) J = AMasques.size();
    const String M = Trim(AMasques.substr(I, J - I));
    if (CorrespondMasque(M, ANomEntree, AEstRepertoire)) return true;
    I = J + 1;
  }
  return false;
}

IPtr<IUnZipper> CreerUnZipper() { return IPtr<IUnZipper>(Construire<TBVUnZipper>()); }

}  // namespace cy

// Files read and written through the binary formatter.
#include "foundation/serialisation/FichierReseau.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "foundation/base/Chaine.h"
#include "foundation/base/Encodage.h"
#include "foundation/base/Guid.h"
#include "foundation/system/BVDirectory.h"
#include "foundation/system/BVFile.h"
#include "foundation/system/BVPath.h"

namespace cy {

namespace {

CY_RESOURCESTRING(FichierReseau, SImpossibleCreerFichier, u"Impossible de créer le fichier %s");

std::atomic<Integer> gPauseMs{100};
std::atomic<Integer> gNombreEssais{50};

Word ModeOuverture(Byte AGenre) {
  switch (AGenre) {
    case 0: return fmOpenRead | fmShareDenyWrite;
    case 1: return fmOpenRead | fmShareDenyNone;
    case 2: return fmOpenReadWrite | fmShareDenyWrite;
    default: return fmOpenReadWrite | 0x10;  // exclusive
  }
}

bool Renommer(const String& A, const String& B) { return ::rename(UTF8Encode(A).c_str(), UTF8Encode(B).c_str()) == 0; }
bool Supprimer(const String& A) { return ::unlink(UTF8Encode(A).c_str()) == 0; }

}  // namespace

void TFichierReseau::DefinirReessais(Integer APauseMs, Integer ANombreEssais) {
  gPauseMs = APauseMs;
  gNombreEssais = ANombreEssais < 1 ? 1 : ANombreEssais;
}

void TFichierReseau::Attacher(TStream* AFlux, bool AProprietaire) {
  // Owned by this object (not freed at its last release); counts on this object.
  FFormateur = Construire<TBinaryFormatter>(TEncoding::UTF8(), AFlux, AProprietaire);
  FFormateur->SetControleur(static_cast<IAvecConteneur*>(this), false);
}

TFichierReseau::TFichierReseau(TStream* AFlux, bool AProprietaire) { Attacher(AFlux, AProprietaire); }

TFichierReseau::TFichierReseau(const String& ANomFichier, Byte AGenreOuverture, bool ACreerSiAbsent, bool ARemplacer,
                               bool AReessayer) {
  Ouvrir(ANomFichier, AGenreOuverture, ACreerSiAbsent, ARemplacer, AReessayer);
}

TFichierReseau::TFichierReseau(TFichierReseau* ASource, const String& ANomFichier, Byte AGenreOuverture,
                               bool ACreerSiAbsent, bool ARemplacer, bool AReessayer) {
  Ouvrir(ANomFichier, AGenreOuverture, ACreerSiAbsent, ARemplacer, AReessayer);
  try {
    TStream* S = ASource && ASource->FFormateur ? ASource->FFormateur->GetFlux() : nullptr;
    if (S && S->GetSize() > 0) {
      TStream* D = FFormateur->GetFlux();
      S->Seek(0, soBeginning);
      TBytes LTampon(1024 * 1024);
      for (;;) {
        const Int64 N = S->Read(LTampon.data(), static_cast<Int64>(LTampon.size()));
        if (N <= 0) break;
        D->WriteBuffer(LTampon.data(), N);
      }
    }
  } catch (...) {
    FreeAndNil(FFormateur);
    throw;
  }
}

TFichierReseau::~TFichierReseau() {
  if (FFormateur) FFormateur->Free();
}

void TFichierReseau::Ouvrir(const String& ANomFichier, Byte AGenreOuverture, bool ACreerSiAbsent, bool ARemplacer,
                            bool AReessayer) {
  const String LNom = TPath::GetFullPath(ANomFichier);
  String LTemporaire;
  if (!TPath::Exists(LNom)) {
    if (!ACreerSiAbsent) throw EFCreateError(SImpossibleCreerFichier, LNom);
    TDirectory::CreateDirectory(TPath::GetDirectoryName(LNom));
    try {
      Construire<TFileStream>(LNom, fmCreate)->Free();
    } catch (const Exception&) {
      throw EFCreateError(SImpossibleCreerFichier, LNom);
    }
  } else if (ARemplacer) {
    LTemporaire = TPath::Make(TPath::GetDirectoryName(LNom), GUIDToString(CreateGUID()) + TPath::GetExtension(LNom));
    if (!Renommer(LNom, LTemporaire)) throw EFCreateError(SImpossibleCreerFichier, LNom);
    try {
      Construire<TFileStream>(LNom, fmCreate)->Free();
    } catch (const Exception&) {
      Renommer(LTemporaire, LNom);
      throw EFCreateError(SImpossibleCreerFichier, LNom);
    }
  }
  for (Integer LEssai = 1;; ++LEssai) {
    try {
      TFileStream* F = Construire<TFileStream>(LNom, ModeOuverture(AGenreOuverture));
      Attacher(F, true);
      if (!LTemporaire.empty() && !Supprimer(LTemporaire)) {
        FreeAndNil(FFormateur);
        Supprimer(LNom);
        throw EFCreateError(SImpossibleCreerFichier, LNom);
      }
      return;
    } catch (const EFCreateError&) {
      throw;
    } catch (const Exception&) {
      FreeAndNil(FFormateur);
      if (!AReessayer || LEssai >= gNombreEssais.load()) {
        if (!LTemporaire.empty()) {
          Supprimer(LNom);
          Renommer(LTemporaire, LNom);
        }
        throw;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(gPauseMs.load()));
    }
  }
}

bool TFichierReseau::ChercherInterface(const TGUID& AIID, void** AObj) {
  if (TObjetInterfacable::ChercherInterface(AIID, AObj)) return true;
  if (FFormateur && (AIID == IFormatter::IID || AIID == IBinaryFormatter::IID))
    return FFormateur->ChercherInterface(AIID, AObj);
  return false;
}

bool TFichierReseau::EstAccessible() {
  try {
    if (!FFormateur) return false;
    TStream* S = FFormateur->GetFlux();
    if (!S || !S->InheritsFrom(&TFileStream::ClassInfo())) return false;
    struct stat LSt;
    return ::fstat(static_cast<TFileStream*>(S)->Handle(), &LSt) == 0 && LSt.st_nlink > 0;
  } catch (...) {
    return false;
  }
}

}  // namespace cy

#include "foundation/serialisation/CacheFormateurFichierTexte.h"

#include <sys/file.h>

#include <cerrno>

#include "foundation/base/Encodage.h"
#include "foundation/system/ErreursWindows.h"

namespace cy {

TCacheFormateurFichierTexte::~TCacheFormateurFichierTexte() { Fermer(); }

void TCacheFormateurFichierTexte::Fermer() {
  if (FFormateur) {
    TFormateurTexte* F = FFormateur;
    FFormateur = nullptr;
    F->Free();  // closes the stream it owns
  }
  FNomFichier.clear();
}

IFormatter* TCacheFormateurFichierTexte::GetFormateur(const String& ANomFichier) {
  if (!FFormateur || ANomFichier != FNomFichier) {
    Fermer();
    TFileStream* LFlux = nullptr;
    try {
      // Created when missing (mode 0600 for a journal), opened for writing.
      LFlux = Construire<TFileStream>(ANomFichier, static_cast<Word>(fmOpenWrite | fmShareDenyWrite));
    } catch (const EFOpenError&) {
      TFileStream* LNouveau = Construire<TFileStream>(ANomFichier, static_cast<Word>(fmCreate));
      LNouveau->Free();
      LFlux = Construire<TFileStream>(ANomFichier, static_cast<Word>(fmOpenWrite | fmShareDenyWrite));
    }
    // Other writers excluded for as long as the formatter is open.
    if (::flock(LFlux->Handle(), LOCK_EX | LOCK_NB) != 0) {
      const Cardinal LCode = static_cast<Cardinal>(errno);
      LFlux->Free();
      throw EFOpenError(SFOpenErrorEx, ANomFichier, MessageErreurSysteme(LCode));
    }
    try {
      LFlux->Seek(0, soEnd);
      FFormateur = Construire<TFormateurTexte>(TEncoding::UTF8(), LFlux, true, FEntete, u"  ");
    } catch (...) {
      LFlux->Free();
      throw;
    }
    FNomFichier = ANomFichier;
  }
  return FFormateur;
}

}  // namespace cy

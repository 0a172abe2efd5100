#include "foundation/system/BVZipper.h"

#include "foundation/system/BVPath.h"

namespace cy {

TBVZipper::TBVZipper() : FZip(Construire<TBVZipFile>()) {}

TBVZipper::~TBVZipper() { FZip->Free(); }

void TBVZipper::Ouvrir(const String& AFichier) {
  FZip->Open(AFichier, TPath::Exists(AFichier) ? zmReadWrite : zmWrite);
}

void TBVZipper::AjouterFlux(const String& ANom, TStream* AFlux) {
  if (!AFlux) throw EArgumentException(SArgumentInvalid);
  FZip->Add(*AFlux, ANom);
}

void TBVZipper::AjouterFluxCompresse(const String& ANom, TStream* AFlux) {
  if (!AFlux) throw EArgumentException(SArgumentInvalid);
  FZip->AjouterFluxCompresse(ANom, *AFlux);
}

IPtr<IZipper> CreerZipper() { return IPtr<IZipper>(Construire<TBVZipper>()); }

}  // namespace cy

#include "foundation/system/CompresseurZipper.h"

#include <memory>

#include "foundation/base/Chaine.h"
#include "foundation/base/MethodesMathematique.h"
#include "foundation/system/BVPath.h"

namespace cy {

TCompresseurZipper::TCompresseurZipper(IZipper* AZipperReference)
    : FZipper(CreerZipper()), FZipperReference(AZipperReference) {}

String TCompresseurZipper::NomArchive(const String& AChemin, bool AForcerZip) {
  const String E = TPath::GetExtension(AChemin);
  if (AForcerZip) return UpperCase(E) == u".ZIP" ? AChemin : AChemin + u".zip";
  return E.empty() ? AChemin + u".zip" : AChemin;
}

void TCompresseurZipper::Ouvrir(const String& AChemin, bool AForcerZip) { FZipper->Ouvrir(NomArchive(AChemin, AForcerZip)); }

void TCompresseurZipper::Fermer() { FZipper->Fermer(); }

String TCompresseurZipper::NomDansArchive(const String& AFichier, const TypeInformationsArchiveStream& AInfos,
                                          ITransformateurNomFichierAAjouter* ATransformateur) {
  if (ATransformateur) return ATransformateur->Transformer(AFichier, AInfos.BaseDirectory, AInfos.AvecBaseDirectory);
  if (AInfos.AvecBaseDirectory && !AInfos.BaseDirectory.empty()) {
    String B = AInfos.BaseDirectory;
    if (B.back() != TPath::Separateur) B += TPath::Separateur;
    if (StartsText(B, AFichier)) return AFichier.substr(B.size());
  }
  return AFichier;
}

void TCompresseurZipper::Compter() {
  ++FNombreFichiersArchives;
  if (FProgression) FProgression->Avancer(1);
}

namespace {
// The CRC-32 of a file read in 16 KiB pieces; false when it cannot be read.
bool CrcFichier(const String& AFichier, Cardinal& ACrc) {
  try {
    TFileStream* F = Construire<TFileStream>(AFichier, fmOpenRead | fmShareDenyWrite);
    std::unique_ptr<TFileStream, void (*)(TFileStream*)> G(F, [](TFileStream* P) { P->Free(); });
    Byte B[16384];
    Cardinal C = 0;
    for (Int64 N; (N = F->Read(B, sizeof B)) > 0;) C = TMethodesMathematique::Crc32(B, static_cast<Integer>(N), C);
    ACrc = C;
    return true;
  } catch (const Exception&) {
    return false;
  }
}
}  // namespace

bool TCompresseurZipper::AjouterFichier(const String& AFichier, const TypeInformationsArchiveStream& AInfos,
                                        ITransformateurNomFichierAAjouter* ATransformateur) {
  if (!TPath::Exists(AFichier)) return false;
  const String LNom = NomDansArchive(AFichier, AInfos, ATransformateur);
  Integer LIndexReference = -1;
  if (FZipperReference && FZipperReference->EstOuvert() && FZipper->EstOuvert()) {
    LIndexReference = FZipperReference->IndexOf(LNom);
    Cardinal LCrc = 0;
    if (LIndexReference >= 0 &&
        !(CrcFichier(AFichier, LCrc) && LCrc == FZipperReference->CRC32Fichier(LIndexReference)))
      LIndexReference = -1;
  }
  if (LIndexReference >= 0) {
    TMemoryStream* M = FZipperReference->RecupererFluxCompresse(LIndexReference);
    try {
      FZipper->AjouterFluxCompresse(LNom, M);
    } catch (...) {
      M->Free();
      throw;
    }
    M->Free();
  } else {
    FZipper->AjouterFichierDisque(AFichier, LNom);
  }
  Compter();
  return true;
}

bool TCompresseurZipper::AjouterFichierDepuisStream(const String& ANom, TStream* AFlux,
                                                    const TypeInformationsArchiveStream& AInfos,
                                                    ITransformateurNomFichierAAjouter* ATransformateur) {
  FZipper->AjouterFlux(NomDansArchive(ANom, AInfos, ATransformateur), AFlux);
  const Integer LDernier = FZipper->NombreFichiers() - 1;
  if (AInfos.AvecDerniereModification)
    FZipper->ChangerDateDerniereModification(LDernier, static_cast<Cardinal>(AInfos.DerniereModification));
  if (AInfos.AvecAttributsExternes) FZipper->ChangerExternalAttributes(LDernier, AInfos.AttributsExternes);
  ++FNombreFichiersArchives;
  return true;
}

void TCompresseurZipper::SetProgression(IProgression* AProgression) {
  FProgression = IPtr<IProgression>(AProgression);
  if (FProgression) {
    FProgression->SetValeurMin(0);
    FProgression->SetValeur(0);
  }
}

}  // namespace cy

// The archive compressor over IZipper: counts the files, reports progress,
// and copies without recompressing the entries of a previous archive whose
// file did not change (same CRC).
#pragma once

#include "foundation/system/CompresseurZip.h"
#include "foundation/base/Progression.h"
#include "foundation/system/I_Zipper.h"

namespace cy {

class TCompresseurZipper : public TCompresseurZip {
  CY_CLASSE(TCompresseurZipper, TCompresseurZip)
 public:
  // AZipperReference: an open previous archive (may be null).
  explicit TCompresseurZipper(IZipper* AZipperReference = nullptr);

  // With AForcerZip, path + ".zip" unless the extension is already ".zip"
  // (any case); without it, + ".zip" only when the path has no extension.
  void Ouvrir(const String& AChemin, bool AForcerZip) override;
  static String NomArchive(const String& AChemin, bool AForcerZip);
  void Fermer();
  // False when the file does not exist.
  bool AjouterFichier(const String& AFichier, const TypeInformationsArchiveStream& AInfos,
                      ITransformateurNomFichierAAjouter* ATransformateur = nullptr) override;
  bool AjouterFichierDepuisStream(const String& ANom, TStream* AFlux, const TypeInformationsArchiveStream& AInfos,
                                  ITransformateurNomFichierAAjouter* ATransformateur = nullptr) override;
  void SetProgression(IProgression* AProgression);
  // The name a file gets in the archive.
  static String NomDansArchive(const String& AFichier, const TypeInformationsArchiveStream& AInfos,
                               ITransformateurNomFichierAAjouter* ATransformateur);

  Integer NombreFichiersArchives() const { return FNombreFichiersArchives; }
  IZipper* Zipper() { return FZipper.get(); }

 private:
  void Compter();

  IPtr<IZipper> FZipper;
  IPtr<IZipper> FZipperReference;
  Integer FNombreFichiersArchives = 0;
  IPtr<IProgression> FProgression;
};

}  // namespace cy

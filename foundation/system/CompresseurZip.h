// The abstract archive compressor: files added relative to a base folder,
// with their date and attributes, from disk or from a stream.
#pragma once

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/Stream.h"

namespace cy {

// What goes with a file added to an archive.
struct TypeInformationsArchiveStream {
  bool AvecBaseDirectory = false;
  bool AvecDerniereModification = false;
  bool AvecAttributsExternes = false;
  String BaseDirectory;
  Integer DerniereModification = 0;  // MS-DOS date and time
  Cardinal AttributsExternes = 0;

  void SetBaseDirectory(const String& ADossier) {
    AvecBaseDirectory = true;
    BaseDirectory = ADossier;
  }
  // The date of the file behind the stream, read through its handle.
  void SetDerniereModificationForFileStream(TFileStream* AFlux);
  // The same for a file reached by its descriptor.
  void SetDerniereModificationDepuisDescripteur(int ADescripteur);
};

struct TypeInformationsCheminRacine {
  String RepertoireBaseDirectory;
  String RepertoireComplet;
  static TypeInformationsCheminRacine Create(const String& ARepertoireBaseDirectory, const String& ARepertoireComplet) {
    return {ARepertoireBaseDirectory, ARepertoireComplet};
  }
};

// Chooses the name under which a file goes into the archive.
struct ITransformateurNomFichierAAjouter : virtual IInterface {
  CY_INTERFACE(ITransformateurNomFichierAAjouter, "{3A9A17F8-00A2-4B50-938B-DB1A4F17B75E}")
  virtual String Transformer(const String& AFichier, const String& ABaseDirectory, bool AAvecBase) = 0;
};

class TCompresseurZip : public TObjetInterfacable {
  CY_CLASSE(TCompresseurZip, TObjetInterfacable)
 public:
  TCompresseurZip() = default;
  virtual void Ouvrir(const String& AChemin, bool AForcerZip) = 0;
  virtual bool AjouterFichier(const String& AFichier, const TypeInformationsArchiveStream& AInfos,
                              ITransformateurNomFichierAAjouter* ATransformateur = nullptr) = 0;
  virtual bool AjouterFichierDepuisStream(const String&, TStream*, const TypeInformationsArchiveStream&,
                                          ITransformateurNomFichierAAjouter* = nullptr) {
    return false;
  }
};

}  // namespace cy

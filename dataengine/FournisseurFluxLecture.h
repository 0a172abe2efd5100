// Where the reading of a base gets its bytes: a memory copy of the locked
// base file, a base file carried as one sized block inside another stream,
// or the bytes of a stream as they stand. The provider puts its stream in
// place of the base file's open file for the reading, and puts the file back
// afterwards.
#pragma once

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/ResourceString.h"
#include "foundation/base/Stream.h"

namespace cy {

class TFichierReseau;
struct IFichierNetBase;
struct IFormatter;

CY_RESOURCESTRING(FournisseurFluxLecture, SFichierNonVerrouille, u"Fichier %s non verrouillé");
CY_RESOURCESTRING(FournisseurFluxLecture, STailleCopieFichier,
                  u"Fichier %s : %d octets copiés en mémoire au lieu de %d");
CY_RESOURCESTRING(FournisseurFluxLecture, SBlocTronque,
                  u"Base transmise dans un bloc de %d octets alors que le flux n'en contient que %d");
CY_RESOURCESTRING(FournisseurFluxLecture, SOctetsDejaRendus,
                  u"Lecture à la position %d d'une copie de base rendue jusqu'à %d");

// The memory copy of a base that a provider makes for the reading. The rows
// are built section after section, and a section once read is not read
// again: the reading gives back the whole pages of the bytes already read, so
// that the copy and the rows built from it are not both held whole at the
// peak of a loading. Reading or seeking back into what was given back raises
// (it would read zeros).
class TFluxCopieLecture : public TBytesStream {
  CY_CLASSE(TFluxCopieLecture, TBytesStream)
 public:
  TFluxCopieLecture() = default;
  Int64 Read(void* ABuffer, Int64 ANombre) override;
  Int64 Seek(Int64 ADecalage, TSeekOrigin AOrigine) override;
  // Gives back the whole pages before APosition (never past the current
  // position); the bytes before APosition can no longer be read.
  void RendreAvant(Int64 APosition);
  // The bytes before this offset can no longer be read.
  Int64 Rendus() const noexcept { return FRendus; }

 private:
  Int64 FRendus = 0;
};

struct IFournisseurFluxLecture : virtual IInterface {
  CY_INTERFACE(IFournisseurFluxLecture, "{9D8C2F1C-8C9D-4605-9FC1-1A874942EE6A}")
  // Puts the provider's stream (at its start) in place of the file's open
  // file, which is kept aside, still open.
  virtual void Preparer(IFichierNetBase* AFichier) = 0;
  // Puts the kept file back and frees the provider's wrapper.
  virtual void Terminer(IFichierNetBase* AFichier) = 0;
};

class TFournisseurFluxLecture : public TObjetInterfacable, public virtual IFournisseurFluxLecture {
  CY_CLASSE(TFournisseurFluxLecture, TObjetInterfacable)
  CY_INTERFACES(IFournisseurFluxLecture)
 public:
  TFournisseurFluxLecture() = default;
  ~TFournisseurFluxLecture() override;
  void Preparer(IFichierNetBase* AFichier) override;
  void Terminer(IFichierNetBase* AFichier) override;

 protected:
  // Fills the stream the reading will go through.
  virtual void CopierFlux(TStream* AFlux, IFichierNetBase* AFichier) { (void)AFlux, (void)AFichier; }
  // The stream to read (not owned); none: a new memory stream, owned.
  virtual TStream* GetFlux(IFichierNetBase* AFichier) {
    (void)AFichier;
    return nullptr;
  }

 private:
  TFichierReseau* FEnveloppe = nullptr;
  TFichierReseau* FPrecedent = nullptr;
  Boolean FEchange = false;
};

// The whole open (locked) base file copied into memory: the file stays open,
// and so locked, while the copy is read.
class TFournisseurFluxLectureFichiersVerrouilles : public TFournisseurFluxLecture {
  CY_CLASSE(TFournisseurFluxLectureFichiersVerrouilles, TFournisseurFluxLecture)
 public:
  TFournisseurFluxLectureFichiersVerrouilles() = default;

 protected:
  void CopierFlux(TStream* AFlux, IFichierNetBase* AFichier) override;
};

// A base file carried inside another stream as one sized block (an Int32 byte
// count, then the bytes), read from the formatter's position.
class TFournisseurFluxLectureFluxAgglomere : public TFournisseurFluxLecture {
  CY_CLASSE(TFournisseurFluxLectureFluxAgglomere, TFournisseurFluxLecture)
 public:
  TFournisseurFluxLectureFluxAgglomere() = default;
  explicit TFournisseurFluxLectureFluxAgglomere(IFormatter* AFormateur) : FFormateur(AFormateur) {}

 protected:
  void CopierFlux(TStream* AFlux, IFichierNetBase* AFichier) override;

 private:
  IFormatter* FFormateur = nullptr;
};

// The formatter's own stream, read from its start as it stands.
class TFournisseurFluxLectureFluxMemoireBrut : public TFournisseurFluxLecture {
  CY_CLASSE(TFournisseurFluxLectureFluxMemoireBrut, TFournisseurFluxLecture)
 public:
  TFournisseurFluxLectureFluxMemoireBrut() = default;
  explicit TFournisseurFluxLectureFluxMemoireBrut(IFormatter* AFormateur) : FFormateur(AFormateur) {}

 protected:
  TStream* GetFlux(IFichierNetBase* AFichier) override;

 private:
  IFormatter* FFormateur = nullptr;
};

}  // namespace cy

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
CY_RESOURCESTRING(FournisseurFluxLecture, SEcritureLectureSeule, u"Ecriture dans le flux de lecture du fichier %s");

// The locked base file read through a window: the reading gets the file's
// bytes as a stream, and only a window of them is held in memory at a time
// (about 1 MiB, or more for a value that does not fit), refilled from the file
// where the reading goes, backwards included. A loading then never holds the
// whole file beside the rows it builds from it, nor touches the pages of a
// whole copy. The file's size is the one seen when the window was made: a
// file that delivers fewer bytes than that is refused once the reading gets
// there (EExceptionLectureFichier, both counts).
class TFluxFenetreLecture : public TStream {
  CY_CLASSE(TFluxFenetreLecture, TStream)
 public:
  // The source stays the caller's and is left at its start after each fill.
  TFluxFenetreLecture(TStream* ASource, const String& ANomFichier);
  Int64 Read(void* ABuffer, Int64 ANombre) override;
  // Read only: writing raises.
  Int64 Write(const void* ABuffer, Int64 ANombre) override;
  Int64 Seek(Int64 ADecalage, TSeekOrigin AOrigine) override;
  Int64 GetSize() override { return FTaille; }
  void SetSize(Int64 ATaille) override;
  // The ANombre bytes from APosition (within the file), the window moved
  // or grown to hold them; valid until the next call.
  const Byte* Octets(Int64 APosition, Int64 ANombre);
  // The bytes held now, from their offset in the file.
  Int64 DebutFenetre() const noexcept { return FOrigine; }
  Int64 TailleFenetre() const noexcept { return static_cast<Int64>(FFenetre.size()); }

 private:
  // The window from APosition to at least AFin (capped by the file's size).
  void Remplir(Int64 APosition, Int64 AFin);

  TStream* FSource;
  String FNomFichier;
  Int64 FTaille;
  TBytes FFenetre;
  Int64 FOrigine = 0;
  Int64 FPosition = 0;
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
  // The stream made for the reading when GetFlux gives none (owned by the
  // wrapper): a memory stream that CopierFlux fills.
  virtual TStream* CreerFlux(IFichierNetBase* AFichier);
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

// The open (locked) base file read through a window (TFluxFenetreLecture):
// the file stays open, and so locked, while it is read.
class TFournisseurFluxLectureFichiersVerrouilles : public TFournisseurFluxLecture {
  CY_CLASSE(TFournisseurFluxLectureFichiersVerrouilles, TFournisseurFluxLecture)
 public:
  TFournisseurFluxLectureFichiersVerrouilles() = default;

 protected:
  TStream* CreerFlux(IFichierNetBase* AFichier) override;
  // The first window read at once (a file shorter than its size is refused
  // here when the window reaches its end).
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

// The byte streams the formatters and files work on: TStream with the added
// AjusterCapacite (a memory stream grows its buffer ahead of writing, other
// streams ignore it), memory and byte-array streams, and file streams.
#pragma once

#include "foundation/base/Classe.h"

namespace cy {

enum TSeekOrigin : Byte { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
  CY_CLASSE(TStream, TObject)
 public:
  // Reads up to ANombre bytes; returns how many were read (0 at the end).
  virtual Int64 Read(void* ABuffer, Int64 ANombre) = 0;
  // Writes up to ANombre bytes; returns how many were written.
  virtual Int64 Write(const void* ABuffer, Int64 ANombre) = 0;
  virtual Int64 Seek(Int64 ADecalage, TSeekOrigin AOrigine) = 0;
  virtual Int64 GetSize();
  virtual void SetSize(Int64 ATaille) = 0;
  // Grows the buffer ahead of writing; only memory streams do anything.
  virtual void AjusterCapacite(Int64 ATailleMinimale) {}

  Int64 GetPosition() { return Seek(0, soCurrent); }
  void SetPosition(Int64 APosition) { Seek(APosition, soBeginning); }
  Int64 Restant() { return GetSize() - GetPosition(); }

  // All ANombre bytes or EReadError "Erreur de lecture du flux".
  void ReadBuffer(void* ABuffer, Int64 ANombre);
  // All ANombre bytes or EWriteError "Erreur d'écriture du flux".
  void WriteBuffer(const void* ABuffer, Int64 ANombre);
  // Copies ANombre bytes from ASource's position (all of ASource from its start when 0).
  Int64 CopyFrom(TStream& ASource, Int64 ANombre);
};

// A stream over a growable byte buffer. The buffer holds exactly the content
// (its size is the stream's size); its capacity grows geometrically ahead of
// writing, and bytes are only ever zeroed where the content asks for zeros
// (a size raised by SetSize, a gap left by writing past the end), never ahead
// of bytes that are about to be written.
class TMemoryStream : public TStream {
  CY_CLASSE(TMemoryStream, TStream)
 public:
  TMemoryStream() = default;
  Int64 Read(void* ABuffer, Int64 ANombre) override;
  Int64 Write(const void* ABuffer, Int64 ANombre) override;
  Int64 Seek(Int64 ADecalage, TSeekOrigin AOrigine) override;
  Int64 GetSize() override { return Taille(); }
  // Bytes added by a larger size read as zero.
  void SetSize(Int64 ATaille) override;
  // The first call on an empty stream reserves exactly; later growth is
  // geometric, so a writer that announces each section stays linear.
  void AjusterCapacite(Int64 ATailleMinimale) override;
  // Appends up to ANombre bytes read from ASource's position, reserving
  // ANombre at once and reading through a small buffer (the new bytes are not
  // cleared first). Stops early at ASource's end; returns the count appended.
  // The stream's position is left where it was.
  Int64 AjouterDepuis(TStream& ASource, Int64 ANombre);

  Int64 Capacite() const { return static_cast<Int64>(FDonnees.capacity()); }
  Byte* Memory() { return FDonnees.data(); }
  const Byte* Memory() const { return FDonnees.data(); }
  // Empties the stream and gives its buffer back.
  void Clear();

 protected:
  TBytes FDonnees;  // the content; its capacity is the stream's
  Int64 FPosition = 0;

 private:
  // The content's size, whatever a derived stream makes GetSize say.
  Int64 Taille() const { return static_cast<Int64>(FDonnees.size()); }
  void Reserver(Int64 ATailleMinimale);
};

// A memory stream over a byte array (the default stream of the formatters).
class TBytesStream : public TMemoryStream {
  CY_CLASSE(TBytesStream, TMemoryStream)
 public:
  TBytesStream() = default;
  explicit TBytesStream(TBytes AOctets);
  // The content (a copy of the first Size bytes).
  TBytes Bytes() const;
  // Gives the content away, leaving the stream empty.
  TBytes Extraire();
};

// File opening modes.
enum : Word {
  fmOpenRead = 0x0000,
  fmOpenWrite = 0x0001,
  fmOpenReadWrite = 0x0002,
  fmShareDenyWrite = 0x0020,
  fmShareDenyNone = 0x0040,
  fmCreate = 0xFF00,
};

class TFileStream : public TStream {
  CY_CLASSE(TFileStream, TStream)
 public:
  // Raises EFOpenError / EFCreateError with the system's text on failure.
  // Files created here get mode 0600 unless ADroits says otherwise.
  TFileStream(const String& ANomFichier, Word AMode, unsigned ADroits = 0600);
  ~TFileStream() override;
  Int64 Read(void* ABuffer, Int64 ANombre) override;
  Int64 Write(const void* ABuffer, Int64 ANombre) override;
  Int64 Seek(Int64 ADecalage, TSeekOrigin AOrigine) override;
  Int64 GetSize() override;
  void SetSize(Int64 ATaille) override;
  // Forces the written bytes to the disk.
  void Synchroniser();
  const String& FileName() const { return FNomFichier; }
  int Handle() const { return FDescripteur; }

 private:
  String FNomFichier;
  int FDescripteur = -1;
};

}  // namespace cy

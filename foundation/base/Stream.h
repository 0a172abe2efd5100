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

// A stream over a growable byte buffer.
class TMemoryStream : public TStream {
  CY_CLASSE(TMemoryStream, TStream)
 public:
  TMemoryStream() = default;
  Int64 Read(void* ABuffer, Int64 ANombre) override;
  Int64 Write(const void* ABuffer, Int64 ANombre) override;
  Int64 Seek(Int64 ADecalage, TSeekOrigin AOrigine) override;
  Int64 GetSize() override { return FTaille; }
  void SetSize(Int64 ATaille) override;
  void AjusterCapacite(Int64 ATailleMinimale) override;

  Int64 Capacite() const { return static_cast<Int64>(FDonnees.size()); }
  Byte* Memory() { return FDonnees.data(); }
  const Byte* Memory() const { return FDonnees.data(); }
  void Clear();

 protected:
  TBytes FDonnees;  // capacity; the first FTaille bytes are the content
  Int64 FTaille = 0;
  Int64 FPosition = 0;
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

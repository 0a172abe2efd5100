// Whole texts in and out of streams, files, memory and the program's
// resources, with the encoding given by a byte-order mark or by the caller.
#pragma once

#include "foundation/base/Encodage.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Stream.h"

namespace cy {

class EResNotFound : public Exception { CY_EXCEPTION(EResNotFound, Exception) };

// Reads the whole stream as text: a byte-order mark (UTF-8, UTF-16 LE/BE)
// decides the encoding, else AEncodageParDefaut (ANSI when none). Returns the
// size in bytes (mark included).
Int64 LireTexte(TStream& AFlux, String& ATexte, const TEncoding* AEncodageParDefaut = nullptr);
// Replaces the whole content by the encoding's mark and the encoded text (an
// empty text writes nothing, no mark either). Returns the bytes written.
Int64 EcrireTexte(TStream& AFlux, const String& ATexte, const TEncoding* AEncodage);
// The bytes EcrireTexte would write.
TBytes OctetsTexte(const String& ATexte, const TEncoding* AEncodage);

// Writes a whole text file atomically (temporary name, fsync, rename), mode ADroits.
void EcrireFichierTexte(const String& AChemin, const String& ATexte, const TEncoding* AEncodage,
                        unsigned ADroits = 0600);
// Reads a whole text file; returns its size in bytes.
Int64 LireFichierTexte(const String& AChemin, String& ATexte, const TEncoding* AEncodageParDefaut = nullptr);

class TFichierTexte : public TFileStream {
  CY_CLASSE(TFichierTexte, TFileStream)
 public:
  using TFileStream::TFileStream;
  Int64 LireContenu(String& AContenu, const TEncoding* AEncodageParDefaut = nullptr) {
    return LireTexte(*this, AContenu, AEncodageParDefaut);
  }
  Int64 EcrireContenu(const String& AContenu, const TEncoding* AEncodage) { return EcrireTexte(*this, AContenu, AEncodage); }
};

class TFluxMemoireTexte : public TBytesStream {
  CY_CLASSE(TFluxMemoireTexte, TBytesStream)
 public:
  using TBytesStream::TBytesStream;
  Int64 LireContenu(String& AContenu, const TEncoding* AEncodageParDefaut = nullptr) {
    return LireTexte(*this, AContenu, AEncodageParDefaut);
  }
  Int64 EcrireContenu(const String& AContenu, const TEncoding* AEncodage) { return EcrireTexte(*this, AContenu, AEncodage); }
};

// The program's resources: registered by name and type (case-insensitive),
// or else read from the file "ressources/<type>/<name>" of the binaries folder.
void EnregistrerRessource(const String& ANom, const String& AType, TBytes AContenu);

// A read-only stream over one resource; EResNotFound when there is none.
class TRessourceTexte : public TStream {
  CY_CLASSE(TRessourceTexte, TStream)
 public:
  TRessourceTexte(const String& ANom, const String& AType);
  Int64 Read(void* ABuffer, Int64 ANombre) override;
  Int64 Write(const void* ABuffer, Int64 ANombre) override;  // raises EWriteError
  Int64 Seek(Int64 ADecalage, TSeekOrigin AOrigine) override;
  Int64 GetSize() override { return static_cast<Int64>(FDonnees.size()); }
  void SetSize(Int64 ATaille) override;  // raises EWriteError
  Int64 LireContenu(String& AContenu, const TEncoding* AEncodageParDefaut = nullptr) {
    return LireTexte(*this, AContenu, AEncodageParDefaut);
  }

 private:
  TBytes FDonnees;
  Int64 FPosition = 0;
};

}  // namespace cy

// The ZIP archive class of the program: reads and writes the published ZIP
// format (stored and deflate through zlib, 32-bit sizes, no ZIP64), finds
// entries by name through a hash table, copies entries between archives
// without recompressing them, and leaves an archive opened for writing but
// not changed untouched. Reading checks every offset and size against the
// bytes present, stops inflating at the declared size and checks the CRC.
#pragma once

#include <functional>

#include "foundation/base/Classe.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Stream.h"

namespace cy {

class EZipException : public Exception { CY_EXCEPTION(EZipException, Exception) };

enum TZipMode : Byte { zmClosed = 0, zmRead = 1, zmReadWrite = 2, zmWrite = 3 };

// One entry as the central directory describes it.
struct TZipHeader {
  // Made on Unix, format 2.0: readers then trust the UTF-8 flag of the names
  // and take the file mode from the high word of ExternalAttributes.
  Word MadeByVersion = 0x0314;
  Word RequiredVersion = 20;
  Word Flag = 0;
  Word CompressionMethod = 8;
  Cardinal ModifiedDateTime = 0;  // MS-DOS date (high word) and time (low word)
  Cardinal CRC32 = 0;
  Cardinal CompressedSize = 0;
  Cardinal UncompressedSize = 0;
  Word FileNameLength = 0;
  Word ExtraFieldLength = 0;
  Word FileCommentLength = 0;
  Word DiskNumberStart = 0;
  Word InternalAttributes = 0;
  Cardinal ExternalAttributes = 0100644u << 16;  // a regular file, rw-r--r--
  Cardinal LocalHeaderOffset = 0;
  TBytes FileName;
  TBytes ExtraField;
  TBytes FileComment;
  Integer NextItemIndex = -1;  // next entry of the same hash bucket
};

// Progress of an entry being read or written: the sender and a percentage.
using TEvenementProgressionZip = std::function<void(TObject* AEmetteur, Integer APourcentage)>;

class TBVZipFile : public TObject {
  CY_CLASSE(TBVZipFile, TObject)
 public:
  static constexpr Integer kNombreSeaux = 1021;
  static constexpr Word kFlagUtf8 = 0x800;

  TBVZipFile();
  ~TBVZipFile() override;

  // Opens a file: zmRead and zmReadWrite read its central directory, zmWrite
  // creates or empties it.
  void Open(const String& AFichier, TZipMode AMode);
  // Opens on a caller's stream (never freed here); zmWrite starts a new
  // archive at the stream's current position.
  void Open(TStream* AFlux, TZipMode AMode);
  // Writes the central directory when the archive changed, then closes.
  void Close();

  TZipMode Mode() const { return FMode; }
  bool UTF8Support = true;
  TEvenementProgressionZip OnProgression;

  Integer FileCount() const { return static_cast<Integer>(FEntetes.size()); }
  const TZipHeader& FileInfo(Integer AIndex) const;
  // The entry name as text ("/" separators as stored).
  String FileName(Integer AIndex) const;
  // Index of the entry of that name ("\" and "/" alike, ASCII letters without
  // case), -1 when absent. Walks only the name's hash bucket.
  Integer IndexOf(const String& ANom) const;
  // The hash bucket of a name.
  static Integer Seau(const String& ANom);

  // Adds an entry, deflated (ACompression 8) or stored (0). A name ending with
  // "/" or "\" is a folder entry and gets the folder mode. An addition that
  // fails leaves the archive as it was: closing writes the entries held before
  // it and those added since.
  void Add(const TBytes& AOctets, const String& ANom, Word ACompression = 8);
  void Add(TStream& AFlux, const String& ANom, Word ACompression = 8);
  void AddFile(const String& AFichier, const String& ANom, Word ACompression = 8);

  // Decompresses an entry into a stream: exactly UncompressedSize bytes, the
  // CRC checked; raises EZipException on any disagreement with the header.
  void Read(Integer AIndex, TStream& ADestination);
  TBytes Read(Integer AIndex);

  // Offset where the next entry would be written.
  Int64 Size() const { return FFinDonnees; }
  void GererPreAllocation(Int64 ATailleMajoreeProchainementAjoutee);
  // Appends an entry given in the compressed exchange form (see below).
  void AjouterFluxCompresse(const String& ANomFichier, TStream& AStream);
  // The entry in the compressed exchange form: signature, central header
  // fields, name, extra field, comment, then the compressed data. Owned by the caller.
  TMemoryStream* RecupererFluxCompresse(Integer AIndex);
  void ChangerDateDerniereModification(Integer AIndex, Cardinal ADerniereModification);
  void ChangerExternalAttributes(Integer AIndex, Cardinal AValeur);
  // False when an Info-ZIP Unicode path block (0x7075) is malformed or does not
  // describe the header's name.
  static bool TesterExtraFields(const TZipHeader& AEntete);

  // Date-time conversions of the MS-DOS stamps (local time).
  static Cardinal DateTimeVersDos(TDateTime AValeur);
  static TDateTime DosVersDateTime(Cardinal AValeur);

 private:
  void Effacer();
  void StockerEntete(TZipHeader AEntete, bool AModifie);
  void MarquerEcritureEnCours();
  void LireRepertoireCentral();
  void EcrireRepertoireCentral();
  void VerifierIndex(Integer AIndex) const;
  Int64 DebutDonnees(const TZipHeader& AEntete);
  TBytes EncoderNom(const String& ANom) const;
  void Ecrire(const void* ABuffer, Int64 ANombre);
  void Lire(void* ABuffer, Int64 ANombre);
  void Progression(Int64 APosition, Int64 ATaille);

  TStream* FFlux = nullptr;
  bool FFluxPropre = false;
  TZipMode FMode = zmClosed;
  Int64 FDebut = 0;       // offset of the archive in its stream
  Int64 FFinDonnees = 0;  // relative to FDebut: end of the entries' data
  TArray<TZipHeader> FEntetes;
  Integer FSeaux[kNombreSeaux];
  bool FIsDirty = false;
};

CY_RESOURCESTRING(BVZipFile, SErreurLectureZip, u"Erreur de lecture du fichier zip");
CY_RESOURCESTRING(BVZipFile, SErreurEcritureZip, u"Erreur d'écriture du fichier zip");
CY_RESOURCESTRING(BVZipFile, SZipOuvertEcriture, u"Le fichier doit être ouvert en écriture");
CY_RESOURCESTRING(BVZipFile, SZipOuvertLecture, u"Le fichier doit être ouvert en lecture");
CY_RESOURCESTRING(BVZipFile, SZipInvalide, u"Archive zip invalide : %s");
CY_RESOURCESTRING(BVZipFile, SZipMethodeNonGeree, u"Méthode de compression non prise en charge (%d) : %s");
CY_RESOURCESTRING(BVZipFile, SZipDonneesCorrompues, u"Données corrompues dans l'archive zip : %s");
CY_RESOURCESTRING(BVZipFile, SZipTropGrand, u"Archive zip trop grande pour le format sans extension 64 bits");

}  // namespace cy

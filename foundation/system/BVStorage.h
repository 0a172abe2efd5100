// Text storages: small write-only text sinks used by the loggers (a UTF-8
// stream or file, the debugger output, memory, nothing).
#pragma once

#include <functional>

#include "foundation/base/Stream.h"

namespace cy {

class TTextStorage : public TObject {
  CY_CLASSE(TTextStorage, TObject)
 public:
  virtual void clear() = 0;
  virtual void ad(const String& ATexte) = 0;
  // One space.
  virtual void ad_() = 0;
  // An end of line.
  virtual void adln() = 0;
};

class TNilStorage : public TTextStorage {
  CY_CLASSE(TNilStorage, TTextStorage)
 public:
  void clear() override {}
  void ad(const String&) override {}
  void ad_() override {}
  void adln() override {}
};

// Accumulates the text in memory; ends of line are CR LF.
class TStringStorage : public TTextStorage {
  CY_CLASSE(TStringStorage, TTextStorage)
 public:
  void clear() override { fBuffer.clear(); }
  void ad(const String& ATexte) override { fBuffer += ATexte; }
  void ad_() override { fBuffer += u' '; }
  void adln() override { fBuffer += u"\r\n"; }
  const String& Texte() const { return fBuffer; }

 protected:
  String fBuffer;
};

// Hands each complete line to flush; a buffer freed with text still in it
// flushes that text first.
class TStringBuffer : public TStringStorage {
  CY_CLASSE(TStringBuffer, TStringStorage)
 public:
  void adln() override;
  virtual void flush(const String& ATexte) = 0;
  void BeforeDestruction() override;
};

// Sends its lines to the debugger output (here: the installed sink, standard
// error unless replaced).
class TDebugStorage : public TStringBuffer {
  CY_CLASSE(TDebugStorage, TStringBuffer)
 public:
  using TSortie = std::function<void(const String&)>;
  // Splits at CR LF, CR or LF: each complete line is flushed, the last stays buffered.
  void ad(const String& ATexte) override;
  void flush(const String& ATexte) override;
  // Replaces the process-wide debugger output (none restores standard error).
  static void DefinirSortie(TSortie ASortie);
};

// Writes UTF-8 to a stream it does not own.
class TUTF8StreamStorage : public TTextStorage {
  CY_CLASSE(TUTF8StreamStorage, TTextStorage)
 public:
  TUTF8StreamStorage() = default;
  explicit TUTF8StreamStorage(TStream* aStream) : FStream(aStream) {}
  void clear() override;
  void ad(const String& ATexte) override;
  void ad_() override { ad(u" "); }
  void adln() override { ad(u"\r\n"); }

 protected:
  TStream* FStream = nullptr;
};

// A UTF-8 file it creates and owns. Opened without fmCreate, the file keeps
// its content and the text is appended at its end.
class TFileStorage : public TUTF8StreamStorage {
  CY_CLASSE(TFileStorage, TUTF8StreamStorage)
 public:
  TFileStorage() = default;
  TFileStorage(const String& aFileName, Word Mode);
  ~TFileStorage() override;

 private:
  TFileStream* FFileStream = nullptr;
};

}  // namespace cy

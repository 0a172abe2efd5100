// Loggers: lines of text written to a text storage (a new file, the
// debugger output, or nothing) behind a stack of line prefixes shared by all loggers,
// and a process-wide registry of loggers by name.
#pragma once

#include <initializer_list>
#include <mutex>

#include "foundation/base/Classe.h"
#include "foundation/base/Format.h"
#include "foundation/system/BVStorage.h"

namespace cy {

class TLogger : public TObject {
  CY_CLASSE(TLogger, TObject)
 public:
  TLogger() = default;
  ~TLogger() override;

  virtual void Clear();
  // Frees the logger, except the shared nil logger, which is kept silently:
  // whoever frees what Creer gave (directly or as an owned registered
  // logger) leaves it to the others.
  void Free();
  TLogger& ad(const String& AStr);
  TLogger& adln();
  TLogger& adln(const String& AStr);
  TLogger& adfln(const String& aFormatString, std::initializer_list<TVarRec> aArgs);
  TTextStorage* Storage() const { return FStorage; }

  static void PushPrefixe(const String& APrefixe);
  static void PopPrefixe();

  static TLogger* GetLogger(const String& ANom);
  static bool HasLogger(const String& ANom);
  static void SetLogger(const String& ANom, TLogger* ALogger, bool AOwned);
  static void UnsetLogger(const String& ANom);
  static void Log(const String& ANom, const String& AString);
  static void Log(const String& ANom, const String& AString, std::initializer_list<TVarRec> AFmtArgs);
  // Frees the owned loggers and empties the registry (the module's end).
  static void LibererRegistre();

 protected:
  void EcrirePrefixes();
  bool FPrefixWritten = false;
  TTextStorage* FStorage = nullptr;
};

class TFileLogger : public TLogger {
  CY_CLASSE(TFileLogger, TLogger)
 public:
  TFileLogger() = default;
  explicit TFileLogger(const String& AFileName) { FStorage = Construire<TFileStorage>(AFileName, fmCreate); }
};

class TDebugLogger : public TLogger {
  CY_CLASSE(TDebugLogger, TLogger)
 public:
  TDebugLogger() { FStorage = Construire<TDebugStorage>(); }
};

// Writes nothing; one instance for the whole run: Creer always answers it
// and freeing it leaves it alive.
class TNilLogger : public TLogger {
  CY_CLASSE(TNilLogger, TLogger)
 public:
  TNilLogger() { FStorage = Construire<TNilStorage>(); }
  static TNilLogger* Creer();
  // Reached only when the instance is freed as a plain object, which cannot
  // be refused: the instance is forgotten, and the next Creer makes another.
  void BeforeDestruction() override;
  // Really frees the instance (the module's end).
  static void LibererInstance();
};

}  // namespace cy

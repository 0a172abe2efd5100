// Loggers: lines of text written to a storage (a new file, a debugging
// buffer, or nothing) behind a stack of line prefixes shared by all loggers,
// and a process-wide registry of loggers by name.
#pragma once

#include <initializer_list>
#include <mutex>

#include "foundation/base/Classe.h"
#include "foundation/base/Format.h"

namespace cy {

// Where a logger's text goes.
class TTextStorage : public TObject {
  CY_CLASSE(TTextStorage, TObject)
 public:
  virtual void Ajouter(const String&) {}
  virtual void FinDeLigne() {}
  virtual void Vider() {}
};

// UTF-8 text into a new file (created anew).
class TFileStorage : public TTextStorage {
  CY_CLASSE(TFileStorage, TTextStorage)
 public:
  TFileStorage() = default;
  explicit TFileStorage(const String& ANomFichier);
  ~TFileStorage() override;
  void Ajouter(const String& ATexte) override;
  void FinDeLigne() override;
  void Vider() override;

 private:
  String FNomFichier;
  int FFichier = -1;
};

// A buffer kept for a debugger.
class TDebugStorage : public TTextStorage {
  CY_CLASSE(TDebugStorage, TTextStorage)
 public:
  void Ajouter(const String& ATexte) override { FTexte += ATexte; }
  void FinDeLigne() override { FTexte += u"\r\n"; }
  void Vider() override { FTexte.clear(); }
  const String& Texte() const { return FTexte; }

 private:
  String FTexte;
};

class TNilStorage : public TTextStorage {
  CY_CLASSE(TNilStorage, TTextStorage)
};

class TLogger : public TObject {
  CY_CLASSE(TLogger, TObject)
 public:
  TLogger() = default;
  ~TLogger() override;

  virtual void Clear();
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
  explicit TFileLogger(const String& AFileName) { FStorage = Construire<TFileStorage>(AFileName); }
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
  void BeforeDestruction() override;
  // Really frees the instance (the module's end).
  static void LibererInstance();
};

}  // namespace cy

// Asynchronous traces: producers queue time-stamped lines in memory and one
// writer thread appends them, every ten seconds or at the stop, to one file
// per UTC day ("yyyy-mm-dd.log"), keeping a bounded number of day files.
#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/runtime/Thread.h"

namespace cy {

// A UTC time as the system's SYSTEMTIME record: every field 16-bit.
struct TypeHeureSysteme {
  Word Annee = 0, Mois = 0, JourSemaine = 0, Jour = 0, Heure = 0, Minute = 0, Seconde = 0, Millisecondes = 0;
};
// The current UTC time.
TypeHeureSysteme HeureSystemeUTC();

struct TypeDateEtTrace {
  TypeHeureSysteme DateUtc;
  String Trace;
};

// The day file of a UTC date: "%.4d-%.2d-%.2d.log".
String NomFichierTraceJour(const TypeHeureSysteme& ADate);
// One line of a day file: "%.2d:%.2d:%.2d.%.3dZ %s" and CR LF.
String LigneTraceJour(const TypeDateEtTrace& ATrace);

class TThreadTraceurAsync : public TThread {
  CY_CLASSE(TThreadTraceurAsync, TThread)
 public:
  // ANbFichiersMax: the day files kept, the current one included.
  // ADelaiEcritureMs: the longest a queued trace waits before it is written.
  // ANbTracesMax: the queue's bound; traces beyond it are dropped and counted.
  TThreadTraceurAsync(const String& ANomDossier, Integer ANbFichiersMax, Int64 ADelaiEcritureMs = 10000,
                      std::size_t ANbTracesMax = 4000000);

  // Any thread: queues a private copy of the text; never touches the disk.
  void AjouterTrace(const TypeHeureSysteme& ADateUtc, const String& ATrace);
  void DemanderArret();
  const String& NomDossier() const { return FNomDossier; }
  // Traces dropped because the queue was full, or lost by a failed write.
  UInt64 NbTracesPerdues() const { return FNbPerdues.load(); }

 protected:
  void Execute() override;

 private:
  void EcrireLot(std::vector<TypeDateEtTrace>& ALot);
  void OuvrirFichier(const String& ANomFichier);
  void FermerFichier();
  void AppliquerRetention(const String& ANouveauFichier);
  bool EcrireTampon(const std::string& ATampon);

  String FNomDossier;
  Integer FNbFichiersMax;
  Int64 FDelaiEcritureMs;
  std::size_t FNbTracesMax;
  std::vector<TypeDateEtTrace> FDatesEtTraces;
  std::mutex FSectionCritique;
  std::atomic<bool> FArretDemande{false};
  TEvenement FEvenementArretDemande{true};
  std::atomic<UInt64> FNbPerdues{0};
  // The writer's own state.
  int FFichier = -1;
  String FFichierCourant;
  TypeHeureSysteme FDateCourante;
  bool FDateConnue = false;
};

// The owner of one writer thread: Tracer stamps the text with the UTC time
// and queues it; destruction writes what is queued and ends the thread.
class TTraceurAsync : public TObjetInterfacable {
  CY_CLASSE(TTraceurAsync, TObjetInterfacable)
 public:
  TTraceurAsync() : TTraceurAsync(String(), 1) {}
  TTraceurAsync(const String& ANomDossier, Integer ANbFichiersMax, Int64 ADelaiEcritureMs = 10000);
  ~TTraceurAsync() override;
  void Tracer(const String& ATrace);
  TThreadTraceurAsync* Thread() const { return FThread; }

 private:
  TThreadTraceurAsync* FThread = nullptr;
};

// A folder path with its final "/".
String AvecDelimiteur(const String& ADossier);

}  // namespace cy

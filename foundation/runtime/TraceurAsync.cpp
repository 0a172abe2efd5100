#include "foundation/runtime/TraceurAsync.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

#include "foundation/base/Chaine.h"
#include "foundation/base/Format.h"
#include "foundation/system/BVDirectory.h"
#include "foundation/system/BVFile.h"

namespace cy {


TypeHeureSysteme HeureSystemeUTC() {
  timespec T{};
  clock_gettime(CLOCK_REALTIME, &T);
  tm U{};
  gmtime_r(&T.tv_sec, &U);
  TypeHeureSysteme R;
  R.Annee = static_cast<Word>(U.tm_year + 1900);
  R.Mois = static_cast<Word>(U.tm_mon + 1);
  R.JourSemaine = static_cast<Word>(U.tm_wday);
  R.Jour = static_cast<Word>(U.tm_mday);
  R.Heure = static_cast<Word>(U.tm_hour);
  R.Minute = static_cast<Word>(U.tm_min);
  R.Seconde = static_cast<Word>(U.tm_sec);
  R.Millisecondes = static_cast<Word>(T.tv_nsec / 1000000);
  return R;
}

String NomFichierTraceJour(const TypeHeureSysteme& D) { return Format(u"%.4d-%.2d-%.2d.log", D.Annee, D.Mois, D.Jour); }

String LigneTraceJour(const TypeDateEtTrace& T) {
  const auto& D = T.DateUtc;
  return Format(u"%.2d:%.2d:%.2d.%.3dZ %s\r\n", D.Heure, D.Minute, D.Seconde, D.Millisecondes, T.Trace);
}

String AvecDelimiteur(const String& ADossier) {
  if (!ADossier.empty() && ADossier.back() == u'/') return ADossier;
  return ADossier + u"/";
}

TThreadTraceurAsync::TThreadTraceurAsync(const String& ANomDossier, Integer ANbFichiersMax, Int64 ADelaiEcritureMs,
                                         std::size_t ANbTracesMax)
    : FNomDossier(AvecDelimiteur(ANomDossier)),
      FNbFichiersMax(ANbFichiersMax),
      FDelaiEcritureMs(ADelaiEcritureMs),
      FNbTracesMax(ANbTracesMax) {}

void TThreadTraceurAsync::AjouterTrace(const TypeHeureSysteme& ADateUtc, const String& ATrace) {
  TypeDateEtTrace L{ADateUtc, ATrace};  // the copy is made outside the lock
  std::lock_guard<std::mutex> V(FSectionCritique);
  if (FDatesEtTraces.size() >= FNbTracesMax) {
    FNbPerdues.fetch_add(1);
    return;
  }
  FDatesEtTraces.push_back(std::move(L));
}

void TThreadTraceurAsync::DemanderArret() {
  FArretDemande.store(true);
  FEvenementArretDemande.Signaler();
}

void TThreadTraceurAsync::Execute() {
  NommerThread(u"TraceurAsync");
  TDirectory::CreateDirectory(FNomDossier, 0700);
  for (;;) {
    FEvenementArretDemande.Attendre(FDelaiEcritureMs);
    const bool LArret = FArretDemande.load();
    std::vector<TypeDateEtTrace> LLot;
    {
      std::lock_guard<std::mutex> V(FSectionCritique);
      LLot.swap(FDatesEtTraces);
    }
    if (!LLot.empty()) EcrireLot(LLot);
    if (LArret) break;
  }
  FermerFichier();
}

void TThreadTraceurAsync::FermerFichier() {
  if (FFichier >= 0) close(FFichier);
  FFichier = -1;
}

bool TThreadTraceurAsync::EcrireTampon(const std::string& ATampon) {
  if (ATampon.empty()) return true;
  if (FFichier < 0) return false;
  const char* P = ATampon.data();
  std::size_t LReste = ATampon.size();
  while (LReste > 0) {
    const ssize_t N = write(FFichier, P, LReste);
    if (N < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    P += N;
    LReste -= static_cast<std::size_t>(N);
  }
  return true;
}

void TThreadTraceurAsync::AppliquerRetention(const String& ANouveauFichier) {
  TArray<String> LNoms;
  for (const auto& E : TDirectory::GetEntrees(FNomDossier, u".log")) {
    const String LNom = FNomDossier + E.Nom;
    if (LNom != ANouveauFichier) LNoms.push_back(LNom);
  }
  if (LNoms.empty()) return;
  std::sort(LNoms.begin(), LNoms.end());
  if (static_cast<Integer>(LNoms.size()) >= FNbFichiersMax) {
    const std::size_t N = LNoms.size() - static_cast<std::size_t>(std::max(FNbFichiersMax, 1)) + 1;
    for (std::size_t I = 0; I < N && I < LNoms.size(); ++I) TFile::Delete(LNoms[I]);
  }
}

void TThreadTraceurAsync::OuvrirFichier(const String& ANomFichier) {
  FermerFichier();
  FFichierCourant = ANomFichier;
  const std::string L = UTF8Encode(ANomFichier);
  int D = open(L.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0640);
  bool LCree = D >= 0;
  if (D < 0 && errno == EEXIST) D = open(L.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
  if (D < 0) {
    // The folder may have gone since the start.
    TDirectory::CreateDirectory(FNomDossier, 0700);
    D = open(L.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0640);
    LCree = D >= 0;
  }
  if (D < 0) return;
  // Other writers are kept out while this writer holds the file; readers are not.
  flock(D, LOCK_EX | LOCK_NB);
  FFichier = D;
  if (LCree) EcrireTampon("\xEF\xBB\xBF");
}

void TThreadTraceurAsync::EcrireLot(std::vector<TypeDateEtTrace>& ALot) {
  std::string LTampon;
  std::size_t LNbDansTampon = 0;
  auto Vider = [&] {
    // A failed write loses this batch's lines for this file, not the writer:
    // the file is opened again for the next ones.
    if (!EcrireTampon(LTampon)) {
      FNbPerdues.fetch_add(LNbDansTampon);
      FermerFichier();
      FDateConnue = false;
    }
    LTampon.clear();
    LNbDansTampon = 0;
  };
  for (const auto& T : ALot) {
    const auto& D = T.DateUtc;
    if (!FDateConnue || D.Annee != FDateCourante.Annee || D.Mois != FDateCourante.Mois ||
        D.Jour != FDateCourante.Jour || FFichier < 0) {
      Vider();
      FermerFichier();
      const String LNom = FNomDossier + NomFichierTraceJour(D);
      AppliquerRetention(LNom);
      OuvrirFichier(LNom);
      FDateCourante = D;
      FDateConnue = FFichier >= 0;
    }
    LTampon += UTF8Encode(LigneTraceJour(T));
    ++LNbDansTampon;
  }
  Vider();
}

TTraceurAsync::TTraceurAsync(const String& ANomDossier, Integer ANbFichiersMax, Int64 ADelaiEcritureMs)
    : TObjetInterfacable(false) {
  FThread = Construire<TThreadTraceurAsync>(ANomDossier, ANbFichiersMax, ADelaiEcritureMs);
  FThread->Start();
}

TTraceurAsync::~TTraceurAsync() {
  if (FThread) {
    FThread->DemanderArret();
    FThread->WaitFor();
    FThread->Free();
  }
}

void TTraceurAsync::Tracer(const String& ATrace) {
  if (FThread) FThread->AjouterTrace(HeureSystemeUTC(), ATrace);
}

}  // namespace cy

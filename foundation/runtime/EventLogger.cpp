#include "foundation/runtime/EventLogger.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>

#include "foundation/base/Chaine.h"

namespace cy {

namespace {

std::mutex gVerrouSocketJournal;
std::string gSocketJournal = "/dev/log";

std::string SocketJournal() {
  std::lock_guard<std::mutex> L(gVerrouSocketJournal);
  return gSocketJournal;
}

}  // namespace

void TEventLogger::DefinirSocketJournalSysteme(const String& AChemin) {
  std::lock_guard<std::mutex> L(gVerrouSocketJournal);
  gSocketJournal = UTF8Encode(AChemin);
}

TEventLogger::TEventLogger(const String& ANomExecutable, const String& AMillesime) {
  String LNom = ANomExecutable;
  const auto P = LNom.find_last_of(u"/\\");
  if (P != String::npos) LNom.erase(0, P + 1);
  const auto E = LNom.rfind(u'.');
  if (E != String::npos && E > 0) LNom.resize(E);
  FNomSource = LNom + u" " + AMillesime;
}

TEventLogger::~TEventLogger() { Fermer(); }

int TEventLogger::PrioriteSyslog(Word AEventType) {
  switch (AEventType) {
    case EVENTLOG_ERROR_TYPE: return LOG_ERR | LOG_DAEMON;
    case EVENTLOG_WARNING_TYPE: return LOG_WARNING | LOG_DAEMON;
    case EVENTLOG_AUDIT_SUCCESS: return LOG_NOTICE | LOG_AUTHPRIV;
    case EVENTLOG_AUDIT_FAILURE: return LOG_WARNING | LOG_AUTHPRIV;
    default: return LOG_INFO | LOG_DAEMON;
  }
}

bool TEventLogger::Ouvrir() {
  if (FSocket >= 0) return true;
  const std::string LChemin = SocketJournal();
  sockaddr_un A{};
  A.sun_family = AF_UNIX;
  if (LChemin.empty() || LChemin.size() >= sizeof A.sun_path) return false;
  std::memcpy(A.sun_path, LChemin.data(), LChemin.size());
  const int S = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (S < 0) return false;
  if (connect(S, reinterpret_cast<const sockaddr*>(&A), sizeof A) != 0) {
    close(S);
    return false;
  }
  FSocket = S;
  return true;
}

void TEventLogger::Fermer() {
  if (FSocket >= 0) close(FSocket);
  FSocket = -1;
}

String TEventLogger::TexteLigne(const String& AMessage, Word AEventType, Cardinal AMessageID,
                                Word ACategorie) const {
  // The traditional syslog line (as the C library writes it), with this
  // writer's own source as its tag; month names do not depend on the locale.
  static const char* const cMois[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const time_t T = time(nullptr);
  tm L{};
  localtime_r(&T, &L);
  char LEntete[64];
  std::snprintf(LEntete, sizeof LEntete, "<%d>%s %2d %.2d:%.2d:%.2d ", PrioriteSyslog(AEventType),
                cMois[L.tm_mon % 12], L.tm_mday, L.tm_hour, L.tm_min, L.tm_sec);
  return UTF8ToString(LEntete) + FNomSource + u"[" + IntToStr(getpid()) + u"]: [" + IntToStr(ACategorie) + u"/" +
         UIntToStr(AMessageID) + u"] " + AMessage;
}

void TEventLogger::LogMessage(const String& AMessage, Word AEventType, Cardinal AMessageID, Word ACategorie) {
  try {
    if (!Ouvrir()) return;
    const std::string L = UTF8Encode(TexteLigne(AMessage, AEventType, AMessageID, ACategorie));
    if (send(FSocket, L.data(), L.size(), MSG_NOSIGNAL) >= 0) return;
    // The system log was restarted under us: connect again, once.
    if (errno == ECONNREFUSED || errno == ENOTCONN || errno == ECONNRESET) {
      Fermer();
      if (Ouvrir()) send(FSocket, L.data(), L.size(), MSG_NOSIGNAL);
    }
  } catch (...) {
  }
}

void TEventLogger::EcrireMessageErreur(const String& M, Cardinal I, Word C) { LogMessage(M, EVENTLOG_ERROR_TYPE, I, C); }
void TEventLogger::EcrireMessageAvertissement(const String& M, Cardinal I, Word C) {
  LogMessage(M, EVENTLOG_WARNING_TYPE, I, C);
}
void TEventLogger::EcrireMessageInformation(const String& M, Cardinal I, Word C) {
  LogMessage(M, EVENTLOG_INFORMATION_TYPE, I, C);
}
void TEventLogger::EcrireMessageSuccesSecurite(const String& M, Cardinal I, Word C) {
  LogMessage(M, EVENTLOG_AUDIT_SUCCESS, I, C);
}
void TEventLogger::EcrireMessageEchecSecurite(const String& M, Cardinal I, Word C) {
  LogMessage(M, EVENTLOG_AUDIT_FAILURE, I, C);
}

}  // namespace cy

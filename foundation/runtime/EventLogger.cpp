#include "foundation/runtime/EventLogger.h"

#include <syslog.h>

#include "foundation/base/Chaine.h"

namespace cy {

TEventLogger::TEventLogger(const String& ANomExecutable, const String& AMillesime) {
  String LNom = ANomExecutable;
  const auto P = LNom.find_last_of(u"/\\");
  if (P != String::npos) LNom.erase(0, P + 1);
  const auto E = LNom.rfind(u'.');
  if (E != String::npos && E > 0) LNom.resize(E);
  FNomSource = LNom + u" " + AMillesime;
}

TEventLogger::~TEventLogger() {
  if (FOuvert) closelog();
}

int TEventLogger::PrioriteSyslog(Word AEventType) {
  switch (AEventType) {
    case EVENTLOG_ERROR_TYPE: return LOG_ERR;
    case EVENTLOG_WARNING_TYPE: return LOG_WARNING;
    case EVENTLOG_AUDIT_SUCCESS: return LOG_NOTICE | LOG_AUTHPRIV;
    case EVENTLOG_AUDIT_FAILURE: return LOG_WARNING | LOG_AUTHPRIV;
    default: return LOG_INFO;
  }
}

void TEventLogger::LogMessage(const String& AMessage, Word AEventType, Cardinal AMessageID, Word ACategorie) {
  try {
    if (!FOuvert) {
      FIdentite = UTF8Encode(FNomSource);
      openlog(FIdentite.c_str(), LOG_PID, LOG_DAEMON);
      FOuvert = true;
    }
    const std::string L = UTF8Encode(AMessage);
    // The message as one argument: never read as a format.
    syslog(PrioriteSyslog(AEventType), "[%u/%u] %s", static_cast<unsigned>(ACategorie), AMessageID, L.c_str());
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

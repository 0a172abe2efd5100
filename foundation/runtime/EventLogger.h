// Messages to the system log (syslog) under a source named after the
// executable and its release year, with the five kinds of event.
#pragma once

#include "foundation/base/Classe.h"

namespace cy {

inline constexpr Word EVENTLOG_ERROR_TYPE = 1, EVENTLOG_WARNING_TYPE = 2, EVENTLOG_INFORMATION_TYPE = 4,
                      EVENTLOG_AUDIT_SUCCESS = 8, EVENTLOG_AUDIT_FAILURE = 16;

class TEventLogger : public TObject {
  CY_CLASSE(TEventLogger, TObject)
 public:
  TEventLogger() = default;
  // The source: the executable's name without folder and extension, a blank, the year.
  TEventLogger(const String& ANomExecutable, const String& AMillesime);
  ~TEventLogger() override;

  // Opens the log on first use; never raises.
  void LogMessage(const String& AMessage, Word AEventType, Cardinal AMessageID, Word ACategorie);
  void EcrireMessageErreur(const String& AMessage, Cardinal AMessageID, Word ACategorie);
  void EcrireMessageAvertissement(const String& AMessage, Cardinal AMessageID, Word ACategorie);
  void EcrireMessageInformation(const String& AMessage, Cardinal AMessageID, Word ACategorie);
  void EcrireMessageSuccesSecurite(const String& AMessage, Cardinal AMessageID, Word ACategorie);
  void EcrireMessageEchecSecurite(const String& AMessage, Cardinal AMessageID, Word ACategorie);

  const String& NomSource() const { return FNomSource; }
  bool EstOuvert() const { return FOuvert; }
  // The syslog priority of an event type.
  static int PrioriteSyslog(Word AEventType);

 private:
  String FNomSource;
  std::string FIdentite;  // kept alive: syslog keeps a pointer to it
  bool FOuvert = false;
};

}  // namespace cy

// Messages to the system log (syslog) under a source named after the
// executable and its release year, with the five kinds of event. Each writer
// has its own connection to the system log and names its source on every
// line, so that writers of different sources never take each other's name.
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

  // Connects to the system log on first use (again at the next message when
  // that fails); never raises.
  void LogMessage(const String& AMessage, Word AEventType, Cardinal AMessageID, Word ACategorie);
  void EcrireMessageErreur(const String& AMessage, Cardinal AMessageID, Word ACategorie);
  void EcrireMessageAvertissement(const String& AMessage, Cardinal AMessageID, Word ACategorie);
  void EcrireMessageInformation(const String& AMessage, Cardinal AMessageID, Word ACategorie);
  void EcrireMessageSuccesSecurite(const String& AMessage, Cardinal AMessageID, Word ACategorie);
  void EcrireMessageEchecSecurite(const String& AMessage, Cardinal AMessageID, Word ACategorie);

  const String& NomSource() const { return FNomSource; }
  bool EstOuvert() const { return FSocket >= 0; }
  // The syslog priority (facility and severity) of an event type.
  static int PrioriteSyslog(Word AEventType);
  // The line sent for a message: "<priority>Mmm dd hh:mm:ss source[pid]: [category/id] message".
  String TexteLigne(const String& AMessage, Word AEventType, Cardinal AMessageID, Word ACategorie) const;

  // The system log's datagram socket, "/dev/log" unless changed (tests).
  // Writers connect to the path in force at their first message.
  static void DefinirSocketJournalSysteme(const String& AChemin);

 private:
  bool Ouvrir();
  void Fermer();

  String FNomSource;
  int FSocket = -1;
};

}  // namespace cy

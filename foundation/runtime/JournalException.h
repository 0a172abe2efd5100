// The exception journal: exceptions caught and not reported to a caller, and
// short categorised messages, one line each, in monthly files under
// "JournalExceptions" of the data folder.
#pragma once

#include "foundation/base/Exception.h"
#include "foundation/runtime/Journal.h"

namespace cy {

struct IJournalException : virtual IInterface {
  CY_INTERFACE(IJournalException, "{62FC86AD-F2EC-4AE5-A066-EEBEB20FFAA8}")
  // AAdresse: the code address the record names; when none is given, where
  // the exception was raised (zero for one from outside the hierarchy).
  virtual void EcrireException(const std::exception& AException, const String& AContexte,
                               const void* AAdresse = nullptr) = 0;
  virtual void EcrireMessage(const String& ACategorie, const String& AMessage) = 0;
};

class TJournalException : public TObjetInterfacable, public virtual IJournalException {
  CY_CLASSE(TJournalException, TObjetInterfacable)
  CY_INTERFACES(IJournalException)
 public:
  TJournalException() = default;
  explicit TJournalException(const String& ADossier);
  void EcrireException(const std::exception& AException, const String& AContexte,
                       const void* AAdresse = nullptr) override;
  void EcrireMessage(const String& ACategorie, const String& AMessage) override;
  IPtr<ICustomJournal> Journal() const { return FJournal; }

  // "[%s][%s][%s] %s": context, class name, code address, message.
  static String TexteException(const std::exception& AException, const String& AContexte, const void* AAdresse);
  // The code address as "module+OFFSET" (module file name without folder,
  // upper-case hexadecimal offset from its base), or 16 hexadecimal digits.
  static String TexteAdresseCode(const void* AAdresse);
  // The message of an exception: the carried result's text on one line when
  // it carries one, else its message.
  static String MessageException(const std::exception& AException);

 private:
  IPtr<ICustomJournal> FJournal;
};

// Record through the journal registered in the process-wide extension
// dictionary; nothing without one.
void JournaliserException(const std::exception& AException, const String& AContexte);
void JournaliserMessage(const String& ACategorie, const String& AMessage);

CY_RESOURCESTRING(JournalException, SDetail, u"Détail :");

}  // namespace cy

// The invocation journal: one trace line per service call received from a
// channel and one per failed call, handed to a trace writer for diagnosis.
#pragma once

#include "foundation/base/Exception.h"
#include "foundation/base/ObjetInterfacable.h"

namespace cy {

// Where the journal's lines go: the asynchronous trace writer of the
// application runtime, which stamps each line with the UTC time and returns at
// once. The runtime layer (above this one) provides the implementation over
// its TTraceurAsync.
struct ITraceurJournal : virtual IInterface {
  CY_INTERFACE(ITraceurJournal, "{3A0F6C52-8E1D-4B7A-9C2E-5D4F7A1B9E63}")
  virtual void Tracer(const String& ALigne) = 0;
};

struct IJournalInvocationsServices : virtual IInterface {
  CY_INTERFACE(IJournalInvocationsServices, "{7812A69C-CBA2-4EAC-B44F-EE8B3F307E04}")
  // "Service invoqué : <service>.<method>"
  virtual void TracerInvocation(const String& ANomService, const String& ANomMethode) = 0;
  // "[<class> - <GUID>, <index> - <flags as 8 hex digits>] <message>"
  virtual void TracerException(const std::exception& AException, const TGUID& AGuidService, Integer AIndiceMethode,
                               Integer AAutorisations) = 0;
  // "Information complémentaire : <text>"
  virtual void TracerInformation(const String& ATexte) = 0;
};

// Free at zero; keeps its trace writer (none: nothing is written).
class TJournalInvocationsServices : public TObjetInterfacable, public virtual IJournalInvocationsServices {
  CY_CLASSE(TJournalInvocationsServices, TObjetInterfacable)
  CY_INTERFACES(IJournalInvocationsServices)
 public:
  explicit TJournalInvocationsServices(IPtr<ITraceurJournal> ATraceur) : FTraceur(std::move(ATraceur)) {}

  void TracerInvocation(const String& ANomService, const String& ANomMethode) override;
  void TracerException(const std::exception& AException, const TGUID& AGuidService, Integer AIndiceMethode,
                       Integer AAutorisations) override;
  void TracerInformation(const String& ATexte) override;

 private:
  void Tracer(const String& ALigne);
  IPtr<ITraceurJournal> FTraceur;
};

}  // namespace cy

// The invocation journal written by the asynchronous trace writer: the
// journal's lines stamped with the UTC time and appended to the daily trace
// files of a folder, the writer owned and freed with the journal.
#pragma once

#include "foundation/runtime/TraceurAsync.h"
#include "foundation/serialisation/JournalInvocations.h"

namespace cy {

// ITraceurJournal over a TTraceurAsync that it owns.
class TTraceurJournalAsync : public TObjetInterfacable, public virtual ITraceurJournal {
  CY_CLASSE(TTraceurJournalAsync, TObjetInterfacable)
  CY_INTERFACES(ITraceurJournal)
 public:
  // Takes ownership of the writer (already created).
  explicit TTraceurJournalAsync(TTraceurAsync* ATraceur) : FTraceur(ATraceur) {}
  ~TTraceurJournalAsync() override;
  void Tracer(const String& ALigne) override;

 private:
  TTraceurAsync* FTraceur;
};

// A journal whose lines go to the given writer, owned by the journal.
IPtr<IJournalInvocationsServices> CreerJournalInvocationsAsync(TTraceurAsync* ATraceur);

}  // namespace cy

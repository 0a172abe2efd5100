#include "foundation/runtime/JournalInvocationsAsync.h"

namespace cy {

TTraceurJournalAsync::~TTraceurJournalAsync() {
  if (FTraceur) FTraceur->Free();
}

void TTraceurJournalAsync::Tracer(const String& ALigne) {
  if (FTraceur) FTraceur->Tracer(ALigne);
}

IPtr<IJournalInvocationsServices> CreerJournalInvocationsAsync(TTraceurAsync* ATraceur) {
  const IPtr<ITraceurJournal> LTraceur(Construire<TTraceurJournalAsync>(ATraceur));
  return IPtr<IJournalInvocationsServices>(Construire<TJournalInvocationsServices>(LTraceur));
}

}  // namespace cy

// The operations journal that remote administration reads (failures of archive
// extraction, lock-outs...): components find it in the process-wide extension
// dictionary and add events to it. Only the adding of an event is declared so
// far; the journal's paging and extraction operations come with the journal.
#pragma once

#include "foundation/base/ObjetInterfacable.h"

namespace cy {

struct IAdminJournalEvenement : virtual IInterface {
  CY_INTERFACE(IAdminJournalEvenement, "{24A6FF4A-5EB8-4B68-8A9A-7972CABB2CAF}")
  // Adds an event under its categories (e.g. "BASE"), with its status (0
  // information, 2 error) and its message.
  virtual void AjouterEvenement(const TArray<String>& ACategories, Integer AStatut, const String& AMessage) = 0;
};

}  // namespace cy

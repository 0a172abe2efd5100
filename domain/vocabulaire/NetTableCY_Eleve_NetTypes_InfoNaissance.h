// The birth information of a student as stored by base version: before 2024
// (date, place, sex), before 2025.4.5 (then department and province of
// birth), and the current layout (then the country).
#pragma once

#include "domain/vocabulaire/EnumerationsEleves.h"

namespace cy {

#define CY_CHAMPS_TypeNetInfoNaissance_Avant2024(C) C(TDateTime, Date) C(Cardinal, IdentLieu) C(TypeSexe, Sexe)
CY_DECLARER_RECORD(TypeNetInfoNaissance_Avant2024);

#define CY_CHAMPS_TypeNetInfoNaissance_Avant2025_4_5(C) \
  CY_CHAMPS_TypeNetInfoNaissance_Avant2024(C) C(String, DepartementNaissance) C(Cardinal, IdentProvinceNaissance)
CY_DECLARER_RECORD(TypeNetInfoNaissance_Avant2025_4_5);

#define CY_CHAMPS_TypeNetInfoNaissance(C) CY_CHAMPS_TypeNetInfoNaissance_Avant2025_4_5(C) C(Cardinal, IdentPays)
CY_DECLARER_RECORD(TypeNetInfoNaissance);

}  // namespace cy

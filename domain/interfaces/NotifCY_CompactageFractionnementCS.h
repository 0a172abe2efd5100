// Notification to the connected clients that a course was split (its
// numbers and week sets inside and outside the split part) or that a
// course's identity continues as another course.
#pragma once

#include "domain/vocabulaire/Type_CardinalDomaine.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_INotifCompactageFractionnementCS(M)                                             \
  M(3, FractionnementCours, void, (val, Cardinal, AIdentCours),                                    \
    (const, TypeCardinalDomaine, AIdentEtDomaineDansFraction),                                     \
    (const, TypeCardinalDomaine, AIdentEtDomaineHorsFraction))                                     \
  M(4, CompactageCours, void, (val, Cardinal, AIdentCoursDepart), (val, Cardinal, AIdentCoursDest))
// No GUID is given for this interface: the name-based one (docs/GUIDS.md).
CY_DECLARER_SERVICE(INotifCompactageFractionnementCS, "{155A2885-A40D-54D9-AD43-15B6DE8C1A7F}");

}  // namespace cy

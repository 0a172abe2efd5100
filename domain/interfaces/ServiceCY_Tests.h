// The service interface IServiceTests, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "domain/vocabulaire/DeclarationEnumeration.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_ENUMERATIONS_SERVICECY_TESTS(E, N, X, S) E(ServiceCY_Tests, TypeGenreVerification, "", AvecReparation, AvecArret)
CY_DECLARER_ENUMERATIONS(CY_ENUMERATIONS_SERVICECY_TESTS)

#define CY_SERVICE_IServiceTests(M)                                            \
  M(3, VerifierBase, void, (const, TypeGenreVerification, AGenreVerification), \
    (out, TArray<Cardinal>, ATableauCoursRepares), (out, Boolean, AResult))
CY_DECLARER_SERVICE(IServiceTests, "{3C4B55D5-83D4-4CD4-953D-C3B6F196EA89}");

}  // namespace cy

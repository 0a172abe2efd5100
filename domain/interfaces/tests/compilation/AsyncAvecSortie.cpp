// Compiled by the build check beside it, never linked: an interface whose
// name ends in "Async" gets no answer to its calls, so a result, an out or a
// var parameter in it must stop the build. Without a case macro it declares
// a valid asynchronous interface (the control that the check's flags work).
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#if defined(CY_CAS_RESULTAT)
#define CY_SERVICE_IServiceEssaiAsync(M) \
  M(3, Signaler, void, (val, Integer, ANombre)) M(4, Lire, Integer, (val, Cardinal, ANumero))
#elif defined(CY_CAS_SORTIE)
#define CY_SERVICE_IServiceEssaiAsync(M) \
  M(3, Signaler, void, (val, Integer, ANombre)) M(4, Lire, void, (val, Cardinal, ANumero), (out, String, ATexte))
#elif defined(CY_CAS_VAR)
#define CY_SERVICE_IServiceEssaiAsync(M) M(3, Lire, void, (var, Cardinal, ANumero))
#else
#define CY_SERVICE_IServiceEssaiAsync(M)                                                        \
  M(3, Signaler, void, (val, Integer, ANombre), (const, String, ATexte), (ouvert, Cardinal, ANumeros), \
    (constref, TGUID, AId))
#endif
CY_DECLARER_SERVICE(IServiceEssaiAsync, "{0F6B2B8E-3C1D-4A55-9E0A-7B1C2D3E4F50}");

}  // namespace cy

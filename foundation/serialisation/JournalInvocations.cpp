#include "foundation/serialisation/JournalInvocations.h"

#include "foundation/base/Chaine.h"
#include "foundation/base/Format.h"

namespace cy {

namespace {
CY_RESOURCESTRING(JournalInvocations, SServiceInvoque, u"Service invoqué : %s.%s");
CY_RESOURCESTRING(JournalInvocations, SExceptionInvocation, u"[%0:s - %2:s, %3:d - %4:.8x] %1:s");
CY_RESOURCESTRING(JournalInvocations, SInformationComplementaire, u"Information complémentaire : %s");
}  // namespace

void TJournalInvocationsServices::Tracer(const String& ALigne) {
  if (FTraceur) FTraceur->Tracer(ALigne);
}

void TJournalInvocationsServices::TracerInvocation(const String& ANomService, const String& ANomMethode) {
  Tracer(Format(LoadResString(SServiceInvoque), ANomService, ANomMethode));
}

void TJournalInvocationsServices::TracerException(const std::exception& AException, const TGUID& AGuidService,
                                                  Integer AIndiceMethode, Integer AAutorisations) {
  String LClasse = u"Exception";
  String LMessage;
  if (const auto* E = dynamic_cast<const Exception*>(&AException)) {
    LClasse = E->ClassName();
    LMessage = E->Message();
  } else {
    LMessage = UTF8ToString(AException.what());
  }
  Tracer(Format(LoadResString(SExceptionInvocation), LClasse, LMessage, GUIDToString(AGuidService), AIndiceMethode,
                AAutorisations));
}

void TJournalInvocationsServices::TracerInformation(const String& ATexte) {
  Tracer(Format(LoadResString(SInformationComplementaire), ATexte));
}

}  // namespace cy

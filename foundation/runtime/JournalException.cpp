#include "foundation/runtime/JournalException.h"

#include <dlfcn.h>

#include <cstdint>

#include "foundation/base/Chaine.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

TJournalException::TJournalException(const String& ADossier) {
  const String LDossier = AvecDelimiteur(ADossier);
  FJournal = IPtr<ICustomJournal>(static_cast<ICustomJournal*>(Construire<TJournalHttpPeriodiqueSimple>(
      u"JournalExceptions", LDossier + u"JournalExceptions/.log", true, false, 1, false, 5, 1, String())));
  FJournal->SetActif(true);
}

String TJournalException::TexteAdresseCode(const void* AAdresse) {
  Dl_info I{};
  if (AAdresse && dladdr(AAdresse, &I) != 0 && I.dli_fname && I.dli_fbase) {
    String LModule = UTF8ToString(I.dli_fname);
    const auto P = LModule.rfind(u'/');
    if (P != String::npos) LModule.erase(0, P + 1);
    const auto LDecalage = reinterpret_cast<std::uintptr_t>(AAdresse) - reinterpret_cast<std::uintptr_t>(I.dli_fbase);
    return LModule + u"+" + IntToHex(LDecalage, 1);
  }
  return IntToHex(reinterpret_cast<std::uintptr_t>(AAdresse), 16);
}

String TJournalException::MessageException(const std::exception& AException) {
  if (const auto* E = dynamic_cast<const Exception*>(&AException)) {
    if (auto* LAvec = dynamic_cast<IExceptionAvecResultat*>(const_cast<Exception*>(E))) {
      if (IPtr<IResultat> R = LAvec->GetResultat()) {
        String LTexte = R->GetMessage();
        const auto LDetails = R->GetResultats();
        if (!LDetails.empty()) {
          LTexte += u" (" + LoadResString(SDetail) + u" ";
          for (std::size_t I = 0; I < LDetails.size(); ++I) {
            if (I) LTexte += u" - ";
            LTexte += LDetails[I]->GetMessage();
          }
          LTexte += u")";
        }
        return LTexte;
      }
    }
    return E->Message();
  }
  return UTF8ToString(AException.what());
}

String TJournalException::TexteException(const std::exception& AException, const String& AContexte,
                                         const void* AAdresse) {
  String LClasse;
  if (const auto* E = dynamic_cast<const Exception*>(&AException)) LClasse = E->ClassName();
  else LClasse = UTF8ToString(typeid(AException).name());
  return Format(u"[%s][%s][%s] %s", AContexte, LClasse, TexteAdresseCode(AAdresse), MessageException(AException));
}

void TJournalException::EcrireException(const std::exception& AException, const String& AContexte,
                                        const void* AAdresse) {
  try {
    // Where it was raised, as the exception root keeps it; unknown (zero)
    // for an exception from outside the hierarchy.
    if (!AAdresse)
      if (const auto* E = dynamic_cast<const Exception*>(&AException)) AAdresse = E->AdresseLancement();
    FJournal->Ecrire(TexteException(AException, AContexte, AAdresse));
  } catch (...) {
  }
}

void TJournalException::EcrireMessage(const String& ACategorie, const String& AMessage) {
  try {
    FJournal->Ecrire(Format(u"[%s] %s", ACategorie, AMessage));
  } catch (...) {
  }
}

void JournaliserException(const std::exception& AException, const String& AContexte) {
  try {
    if (auto J = TSingletonDictionnaireExtensions::Get<IJournalException>(true))
      J->EcrireException(AException, AContexte);
  } catch (...) {
  }
}

void JournaliserMessage(const String& ACategorie, const String& AMessage) {
  try {
    if (auto J = TSingletonDictionnaireExtensions::Get<IJournalException>(true)) J->EcrireMessage(ACategorie, AMessage);
  } catch (...) {
  }
}

}  // namespace cy

#include "foundation/base/Exception.h"

#include "foundation/base/Chaine.h"

namespace cy {

// Out of line and never inlined, so that the return address is the code
// that constructs the exception to raise it.
[[gnu::noinline]] Exception::Exception() : FAdresseLancement(__builtin_return_address(0)) {}

[[gnu::noinline]] Exception::Exception(String AMessage)
    : FMessage(std::move(AMessage)), FAdresseLancement(__builtin_return_address(0)) {
  MettreAJourUtf8();
}

Exception::Exception(String AMessage, TAdresse AAdresseLancement)
    : FMessage(std::move(AMessage)), FAdresseLancement(AAdresseLancement.Valeur) {
  MettreAJourUtf8();
}

[[gnu::noinline]] Exception::Exception(const TResourceString& ARes)
    : FMessage(LoadResString(ARes)), FAdresseLancement(__builtin_return_address(0)) {
  MettreAJourUtf8();
}

void Exception::SetMessage(String AMessage) {
  FMessage = std::move(AMessage);
  MettreAJourUtf8();
}

void Exception::MettreAJourUtf8() { FMessageUtf8 = UTF8Encode(FMessage); }

const char* Exception::what() const noexcept { return FMessageUtf8.c_str(); }

CY_ENREGISTRER_CLASSE(Exception);
CY_ENREGISTRER_CLASSE(EAbort);
CY_ENREGISTRER_CLASSE(EConvertError);
CY_ENREGISTRER_CLASSE(ERangeError);
CY_ENREGISTRER_CLASSE(EIntOverflow);
CY_ENREGISTRER_CLASSE(EListError);
CY_ENREGISTRER_CLASSE(EArgumentException);
CY_ENREGISTRER_CLASSE(EArgumentOutOfRangeException);
CY_ENREGISTRER_CLASSE(EArgumentNilException);
CY_ENREGISTRER_CLASSE(ENotSupportedException);
CY_ENREGISTRER_CLASSE(ENotImplemented);
CY_ENREGISTRER_CLASSE(EInvalidOperation);
CY_ENREGISTRER_CLASSE(EInvalidPointer);
CY_ENREGISTRER_CLASSE(EAssertionFailed);
CY_ENREGISTRER_CLASSE(EOutOfMemory);
CY_ENREGISTRER_CLASSE(EStreamError);
CY_ENREGISTRER_CLASSE(EReadError);
CY_ENREGISTRER_CLASSE(EWriteError);
CY_ENREGISTRER_CLASSE(EFOpenError);
CY_ENREGISTRER_CLASSE(EFCreateError);
CY_ENREGISTRER_CLASSE(EInOutError);
CY_ENREGISTRER_CLASSE(EOSError);

}  // namespace cy

// The exception hierarchy of the system: every failure is an Exception
// carrying a French message (UTF-16; what() gives it in UTF-8). Each class
// knows its name, can be re-created by name and raised again as its own type.
#pragma once

#include <exception>
#include <string>

#include "foundation/base/Classe.h"
#include "foundation/base/Format.h"
#include "foundation/base/ResourceString.h"

namespace cy {

class Exception : public TObject, public std::exception {
  CY_CLASSE(Exception, TObject)
 public:
  // Each constructor keeps the code address it returns to: where the
  // exception was raised (in optimised builds the classes' inherited
  // constructors melt into that place; a class's own out-of-line constructor
  // is named instead, in the same module). Copies keep it.
  Exception();
  explicit Exception(String AMessage);
  explicit Exception(const TResourceString& ARes);
  // The text of ARes used as a Format pattern.
  template <class A0, class... A>
  [[gnu::noinline]] Exception(const TResourceString& ARes, const A0& AArg0, const A&... AArgs)
      : Exception(FormatRes(ARes, AArg0, AArgs...), TAdresse{__builtin_return_address(0)}) {}

  const String& Message() const noexcept { return FMessage; }
  void SetMessage(String AMessage);
  const char* what() const noexcept override;

  // The code address at which the exception was raised (see the constructors).
  const void* AdresseLancement() const noexcept { return FAdresseLancement; }

  // Raises a copy of this exception as its own class.
  [[noreturn]] virtual void Relancer() const { throw *this; }
  // A heap copy of this exception with its own class, for keeping it: the
  // caller owns it (and usually hands it to a std::unique_ptr at once).
  virtual Exception* Cloner() const { return new Exception(*this); }

 private:
  template <class... A>
  static String FormatRes(const TResourceString& ARes, const A&... AArgs) {
    return Format(LoadResString(ARes), AArgs...);
  }
  // A distinct type, so that no (String, pointer) call of a derived class lands here.
  struct TAdresse {
    const void* Valeur;
  };
  Exception(String AMessage, TAdresse AAdresseLancement);
  void MettreAJourUtf8();

  String FMessage;
  std::string FMessageUtf8;
  const void* FAdresseLancement = nullptr;
};

// Declares an exception class: its identity, its constructors, raising again
// and copying as its own type.
#define CY_EXCEPTION(T, Parent)                                                                        \
  CY_CLASSE(T, Parent)                                                                                 \
 public:                                                                                               \
  using Parent::Parent;                                                                                \
  T() = default;                                                                                       \
  [[noreturn]] void Relancer() const override { throw *this; }                                         \
  ::cy::Exception* Cloner() const override { return new T(*this); }                                 \
                                                                                                       \
 private:

// The run-time's own exception classes, with their French messages.
class EAbort : public Exception { CY_EXCEPTION(EAbort, Exception) };
class EConvertError : public Exception { CY_EXCEPTION(EConvertError, Exception) };
class ERangeError : public Exception { CY_EXCEPTION(ERangeError, Exception) };
class EIntOverflow : public Exception { CY_EXCEPTION(EIntOverflow, Exception) };
class EListError : public Exception { CY_EXCEPTION(EListError, Exception) };
class EArgumentException : public Exception { CY_EXCEPTION(EArgumentException, Exception) };
class EArgumentOutOfRangeException : public EArgumentException {
  CY_EXCEPTION(EArgumentOutOfRangeException, EArgumentException)
};
class EArgumentNilException : public EArgumentException { CY_EXCEPTION(EArgumentNilException, EArgumentException) };
class ENotSupportedException : public Exception { CY_EXCEPTION(ENotSupportedException, Exception) };
class ENotImplemented : public Exception { CY_EXCEPTION(ENotImplemented, Exception) };
class EInvalidOperation : public Exception { CY_EXCEPTION(EInvalidOperation, Exception) };
class EInvalidPointer : public Exception { CY_EXCEPTION(EInvalidPointer, Exception) };
class EAssertionFailed : public Exception { CY_EXCEPTION(EAssertionFailed, Exception) };
class EOutOfMemory : public Exception { CY_EXCEPTION(EOutOfMemory, Exception) };
class EStreamError : public Exception { CY_EXCEPTION(EStreamError, Exception) };
class EReadError : public EStreamError { CY_EXCEPTION(EReadError, EStreamError) };
class EWriteError : public EStreamError { CY_EXCEPTION(EWriteError, EStreamError) };
class EFOpenError : public EStreamError { CY_EXCEPTION(EFOpenError, EStreamError) };
class EFCreateError : public EStreamError { CY_EXCEPTION(EFCreateError, EStreamError) };
class EInOutError : public Exception { CY_EXCEPTION(EInOutError, Exception) };
// A failed operating-system call; ErrorCode is the system's error number.
class EOSError : public Exception {
  CY_EXCEPTION(EOSError, Exception)
 public:
  Cardinal ErrorCode = 0;
};

// The run-time's texts.
CY_RESOURCESTRING(SysConst, SRangeError, u"Erreur de vérification d'étendue");
CY_RESOURCESTRING(SysConst, SArgumentInvalid, u"Argument non valide");
CY_RESOURCESTRING(SysConst, SInitialisationManquante, u"Initialisation manquante");
CY_RESOURCESTRING(SysConst, SDuplicateItem, u"Doublons non autorisés");
CY_RESOURCESTRING(SysConst, SReaffectationDouble, u"Réaffectation double non autorisée");
CY_RESOURCESTRING(SysConst, SInvalidInteger, u"'%s' n'est pas une valeur entière correcte");
CY_RESOURCESTRING(SysConst, SInvalidBoolean, u"'%s' n'est pas une valeur booléenne correcte");
CY_RESOURCESTRING(SysConst, SInvalidFloat, u"'%s' n'est pas une valeur en virgule flottante correcte");
CY_RESOURCESTRING(SysConst, SInvalidFormat, u"Format '%s' incorrect ou incompatible avec l'argument");
CY_RESOURCESTRING(SysConst, SArgumentMissing, u"Aucun argument pour le format '%s'");
CY_RESOURCESTRING(SysConst, SOperationAborted, u"Opération abandonnée");
CY_RESOURCESTRING(SysConst, SReadError, u"Erreur de lecture du flux");
CY_RESOURCESTRING(SysConst, SWriteError, u"Erreur d'écriture du flux");
CY_RESOURCESTRING(SysConst, SFOpenErrorEx, u"Impossible d'ouvrir le fichier \"%s\". %s");
CY_RESOURCESTRING(SysConst, SFCreateErrorEx, u"Impossible de créer le fichier \"%s\". %s");
CY_RESOURCESTRING(SysConst, SListIndexError, u"Indice de liste hors limites (%d)");
CY_RESOURCESTRING(SysConst, SClasseSansConstructeur, u"La classe %s ne peut pas être créée par son nom");

}  // namespace cy

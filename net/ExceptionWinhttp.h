// The error of a failed HTTP client call: a French message made of a fixed
// head, the failing call, the code in hexadecimal and the text of the code.
// The message builder is also used alone, where a failure is reported as text.
#pragma once

#include "foundation/base/Exception.h"

namespace cy {

CY_RESOURCESTRING(ExceptionWinhttp, SEchecRequeteHttp, u"Échec de la requête http");
CY_RESOURCESTRING(ExceptionWinhttp, SEnteteHttpInvalide, u"Entête HTTP invalide.");
CY_RESOURCESTRING(ExceptionWinhttp, SAucunProxy, u"Auncun proxy n'a pu être localisé pour l'URL spécifiée.");
CY_RESOURCESTRING(ExceptionWinhttp, SCertificatSansCle,
                  u"Le contexte pour le certificat SSL client ne dispose pas d'une clé privée associée.");
CY_RESOURCESTRING(ExceptionWinhttp, SCertificatSansPrivilege,
                  u"L'application n'a pas les privilèges requis pour accéder à la clé privée associée au certificat "
                  u"client.");
CY_RESOURCESTRING(ExceptionWinhttp, SErreurNonPrecisee, u"Erreur non précisée.");

// The client error codes the HTTP layer reports (the values the system stores).
inline constexpr Cardinal ERROR_WINHTTP_TIMEOUT = 12002;
inline constexpr Cardinal ERROR_WINHTTP_INVALID_URL = 12005;
inline constexpr Cardinal ERROR_WINHTTP_UNRECOGNIZED_SCHEME = 12006;
inline constexpr Cardinal ERROR_WINHTTP_NAME_NOT_RESOLVED = 12007;
inline constexpr Cardinal ERROR_WINHTTP_OPERATION_CANCELLED = 12017;
inline constexpr Cardinal ERROR_WINHTTP_CANNOT_CONNECT = 12029;
inline constexpr Cardinal ERROR_WINHTTP_CONNECTION_ERROR = 12030;
inline constexpr Cardinal ERROR_WINHTTP_RESEND_REQUEST = 12032;
inline constexpr Cardinal ERROR_WINHTTP_INVALID_SERVER_RESPONSE = 12152;
inline constexpr Cardinal ERROR_WINHTTP_INVALID_HEADER = 12153;
inline constexpr Cardinal ERROR_WINHTTP_AUTODETECTION_FAILED = 12180;
inline constexpr Cardinal ERROR_WINHTTP_SECURE_FAILURE = 12175;
inline constexpr Cardinal ERROR_WINHTTP_AUTO_PROXY_SERVICE_ERROR = 12178;
inline constexpr Cardinal ERROR_WINHTTP_CLIENT_CERT_NO_PRIVATE_KEY = 12185;
inline constexpr Cardinal ERROR_WINHTTP_CLIENT_CERT_NO_ACCESS_PRIVATE_KEY = 12186;

// "Échec de la requête http", then " (" complement " - 0x%.8X)" CR LF and the
// code's text; for code 0 only the complement in parentheses, when given.
String MessageErreurWinhttp(Cardinal ACode, const String& AComplInfo);

class EExceptionWinhttp : public Exception {
  CY_EXCEPTION(EExceptionWinhttp, Exception)
 public:
  EExceptionWinhttp(Cardinal ACode, const String& AComplInfo)
      : Exception(MessageErreurWinhttp(ACode, AComplInfo)), FCode(ACode) {}
  Cardinal Code() const noexcept { return FCode; }

 private:
  Cardinal FCode = 0;
};

}  // namespace cy

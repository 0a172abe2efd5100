#include "net/ExceptionWinhttp.h"

#include "foundation/base/Chaine.h"
#include "foundation/system/ErreursWindows.h"

namespace cy {

namespace detail_exceptionwinhttp {

// The texts of the client codes. This platform has no message table for them,
// so the client layer's own codes get theirs here.
CY_RESOURCESTRING(ExceptionWinhttp, SDelaiDepasse, u"Le délai d'attente de l'opération a expiré.");
CY_RESOURCESTRING(ExceptionWinhttp, SUrlInvalide, u"L'URL n'est pas valide.");
CY_RESOURCESTRING(ExceptionWinhttp, SSchemaNonReconnu, u"Le schéma de l'URL n'est pas reconnu ou n'est pas pris en charge.");
CY_RESOURCESTRING(ExceptionWinhttp, SNomNonResolu, u"Le nom ou l'adresse du serveur n'a pas pu être résolu.");
CY_RESOURCESTRING(ExceptionWinhttp, SOperationAnnulee, u"L'opération a été annulée.");
CY_RESOURCESTRING(ExceptionWinhttp, SConnexionImpossible, u"Impossible d'établir une connexion avec le serveur.");
CY_RESOURCESTRING(ExceptionWinhttp, SConnexionInterrompue,
                  u"La connexion avec le serveur a été réinitialisée ou interrompue.");
CY_RESOURCESTRING(ExceptionWinhttp, SReponseServeurInvalide, u"La réponse du serveur n'est pas valide.");
CY_RESOURCESTRING(ExceptionWinhttp, SEchecSecurise, u"Une erreur de sécurité s'est produite (certificat ou TLS).");

String TexteCodeClient(Cardinal ACode) {
  switch (ACode) {
    case ERROR_WINHTTP_TIMEOUT: return LoadResString(SDelaiDepasse);
    case ERROR_WINHTTP_INVALID_URL: return LoadResString(SUrlInvalide);
    case ERROR_WINHTTP_UNRECOGNIZED_SCHEME: return LoadResString(SSchemaNonReconnu);
    case ERROR_WINHTTP_NAME_NOT_RESOLVED: return LoadResString(SNomNonResolu);
    case ERROR_WINHTTP_OPERATION_CANCELLED: return LoadResString(SOperationAnnulee);
    case ERROR_WINHTTP_CANNOT_CONNECT: return LoadResString(SConnexionImpossible);
    case ERROR_WINHTTP_CONNECTION_ERROR: return LoadResString(SConnexionInterrompue);
    case ERROR_WINHTTP_INVALID_SERVER_RESPONSE: return LoadResString(SReponseServeurInvalide);
    case ERROR_WINHTTP_SECURE_FAILURE: return LoadResString(SEchecSecurise);
    default: return String();
  }
}

// The system's text of a code: client codes (12000 to 12999) from the table
// above, any other code as a system error.
String TexteSysteme(Cardinal ACode) {
  if (ACode >= 12000 && ACode < 13000) return TexteCodeClient(ACode);
  // Only the system's error numbers have a text; others are unknown.
  if (ACode >= 4096) return String();
  String R = MessageErreurSysteme(ACode);
  if (StartsStr(u"Unknown error", R)) R.clear();
  return R;
}

}  // namespace detail_exceptionwinhttp

String MessageErreurWinhttp(Cardinal ACode, const String& AComplInfo) {
  String R = LoadResString(SEchecRequeteHttp);
  if (ACode == 0) {
    if (!AComplInfo.empty()) R += u" (" + AComplInfo + u")";
    return R;
  }
  String LTexte = detail_exceptionwinhttp::TexteSysteme(ACode);
  if (LTexte.empty()) {
    switch (ACode) {
      case ERROR_WINHTTP_INVALID_HEADER: LTexte = LoadResString(SEnteteHttpInvalide); break;
      case ERROR_WINHTTP_AUTO_PROXY_SERVICE_ERROR: LTexte = LoadResString(SAucunProxy); break;
      case ERROR_WINHTTP_CLIENT_CERT_NO_PRIVATE_KEY: LTexte = LoadResString(SCertificatSansCle); break;
      case ERROR_WINHTTP_CLIENT_CERT_NO_ACCESS_PRIVATE_KEY: LTexte = LoadResString(SCertificatSansPrivilege); break;
      default: LTexte = LoadResString(SErreurNonPrecisee); break;
    }
  }
  R += u" (";
  if (!AComplInfo.empty()) R += AComplInfo + u" - ";
  R += u"0x" + IntToHex(ACode, 8) + u")\r\n" + LTexte;
  // Code 12186 would add the read-only domain controller diagnostic; this
  // platform has no Windows domain, so there is none to add.
  return R;
}

}  // namespace cy

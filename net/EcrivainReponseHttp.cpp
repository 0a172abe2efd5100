#include "net/EcrivainReponseHttp.h"

#include <cstdio>
#include <ctime>

#include "foundation/base/Chaine.h"
#include "net/UtilitaireConnexionHttp.h"

namespace cy {

namespace detail_EcrivainReponseHttp {

bool EstEnteteDeCadrage(std::string_view ANom) {
  return ANom == NomEnteteReponseHttp(HttpHeaderContentLength) ||
         ANom == NomEnteteReponseHttp(HttpHeaderTransferEncoding) ||
         ANom == NomEnteteReponseHttp(HttpHeaderConnection) || ANom == NomEnteteReponseHttp(HttpHeaderKeepAlive) ||
         ANom == NomAutreEnteteReponseHttp(erhProxyConnection);
}

}  // namespace detail_EcrivainReponseHttp

Boolean StatutAvecCorps(Word AStatut) { return AStatut >= 200 && AStatut != 204 && AStatut != 304; }

Boolean CorpsEnvoye(const TypeReponseHttpPreparee& AReponse, const TypeEcritureReponseHttp& AEcriture) {
  return !AEcriture.Head && StatutAvecCorps(AReponse.Statut) && AReponse.Corps != nullptr && !AReponse.Corps->empty();
}

std::string EcrireEnteteReponseHttp(const TypeReponseHttpPreparee& AReponse, const TypeEcritureReponseHttp& AEcriture) {
  std::string R;
  R.reserve(256);
  // A status outside 100-999 cannot be written in three digits.
  const Word LStatut = AReponse.Statut >= 100 && AReponse.Statut <= 999 ? AReponse.Statut : Word(500);
  R += "HTTP/1.1 ";
  R += std::to_string(LStatut);
  R += ' ';
  if (!AReponse.Raison.empty() && LStatut == AReponse.Statut) {
    R += AReponse.Raison;
  } else {
    for (char16_t C : TUtilitaireConnexionHttp::DescriptionStatut(LStatut))
      R += C < 0x80 ? static_cast<char>(C) : '?';
  }
  R += "\r\n";
  if (!AEcriture.Date.empty()) R += "Date: " + AEcriture.Date + "\r\n";
  for (const auto& [LNom, LValeur] : AReponse.Entetes) {
    if (detail_EcrivainReponseHttp::EstEnteteDeCadrage(LNom)) continue;
    if (LNom == "Date" && !AEcriture.Date.empty()) continue;
    R += LNom;
    R += ": ";
    R += LValeur;
    R += "\r\n";
  }
  if (StatutAvecCorps(LStatut)) {
    R += "Content-Length: ";
    R += std::to_string(AReponse.Corps ? AReponse.Corps->size() : 0);
    R += "\r\n";
  }
  if (AEcriture.Fermer) R += "Connection: close\r\n";
  else if (AEcriture.GarderHttp10) R += "Connection: keep-alive\r\n";
  R += "\r\n";
  return R;
}

std::string DateHttpActuelle() {
  static constexpr const char* cJours[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* cMois[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t LMaintenant = std::time(nullptr);
  std::tm LTm{};
  gmtime_r(&LMaintenant, &LTm);
  char LTexte[40];
  std::snprintf(LTexte, sizeof LTexte, "%s, %02d %s %04d %02d:%02d:%02d GMT", cJours[LTm.tm_wday % 7], LTm.tm_mday,
                cMois[LTm.tm_mon % 12], LTm.tm_year + 1900, LTm.tm_hour, LTm.tm_min, LTm.tm_sec);
  return LTexte;
}

}  // namespace cy

#include "net/JournalEchangesHttp.h"

#include "foundation/base/Chaine.h"
#include "foundation/system/JSON.h"
#include "net/EchangeServeurHttp.h"

namespace cy {

namespace {

constexpr const char16_t* cMasque = u"***";

bool ContientSansCasse(const String& ATexte, std::u16string_view AMot) {
  return LowerCase(ATexte).find(AMot) != String::npos;
}

// Names that tell a credential.
bool NomSensible(const String& ANom) {
  if (SameText(ANom, u"Authorization") || SameText(ANom, u"Proxy-Authorization") || SameText(ANom, u"Cookie") ||
      SameText(ANom, u"Set-Cookie"))
    return true;
  for (std::u16string_view M : {u"password", u"motdepasse", u"passwd", u"pwd", u"token", u"jeton", u"secret",
                                u"auth", u"apikey", u"api-key", u"session", u"cookie", u"icalsecurise"})
    if (ContientSansCasse(ANom, M)) return true;
  return false;
}

struct TEnteteJournal {
  String Nom;
  String Valeur;
};

// Every header of the request, known ones first, values masked.
TArray<TEnteteJournal> EntetesJournal(const TEchangeConnexionHttp& E) {
  TArray<TEnteteJournal> R;
  for (Integer I = 0; I < HttpHeaderRequestMaximum; ++I) {
    const String V = E.GetEnteteRequete(I);
    if (V.empty()) continue;
    const String N = AsciiToString(NomEnteteRequeteHttp(I));
    R.push_back({N, ValeurEnteteJournalisable(N, V)});
  }
  // Other headers come as "name : value" lines; a name holds no space.
  const String LAutres = E.GetTexteEntetesInconnus();
  std::size_t P = 0;
  while (P < LAutres.size()) {
    std::size_t Q = LAutres.find(u"\r\n", P);
    if (Q == String::npos) Q = LAutres.size();
    const String L = LAutres.substr(P, Q - P);
    const std::size_t S = L.find(u" : ");
    if (S != String::npos) R.push_back({L.substr(0, S), ValeurEnteteJournalisable(L.substr(0, S), L.substr(S + 3))});
    P = Q + 2;
  }
  return R;
}

String UrlEchangeJournal(const TEchangeConnexionHttp& E) {
  return UrlJournalisable(E.GetParamUrl(), E.GetExtraInfo());
}

bool AccepteEvenementEchange(const TEvenementHttp& AEvenement) {
  if (AEvenement.Genre() != GEH_EnteteRequete) return false;
  auto* C = dynamic_cast<const TEvenementConnexion*>(&AEvenement);
  return C && C->Connexion() && !SuiviConnexionHttp(*C->Connexion()).IgnorerSuivi;
}

}  // namespace

String ValeurEnteteJournalisable(const String& ANom, const String& AValeur) {
  return NomSensible(ANom) ? String(cMasque) : AValeur;
}

String UrlJournalisable(const String& AChemin, const String& AParametres) {
  if (AParametres.empty()) return AChemin;
  // Each "name=value" of the query, its value masked when the name tells a secret.
  String R = AChemin + u"?";
  std::size_t P = AParametres[0] == u'?' ? 1 : 0;
  bool LPremier = true;
  while (P <= AParametres.size()) {
    std::size_t Q = AParametres.find(u'&', P);
    if (Q == String::npos) Q = AParametres.size();
    const String LPaire = AParametres.substr(P, Q - P);
    const std::size_t LEgal = LPaire.find(u'=');
    const String LNom = LEgal == String::npos ? LPaire : LPaire.substr(0, LEgal);
    if (!LPremier) R += u"&";
    LPremier = false;
    R += (LEgal != String::npos && NomSensible(LNom)) ? LNom + u"=" + cMasque : LPaire;
    P = Q + 1;
  }
  return R;
}

bool TJournalEchangesHttp::AccepteEvenement(const TEvenementHttp& AEvenement) {
  return AccepteEvenementEchange(AEvenement);
}

void TJournalEchangesHttp::EnregistrerEvenement(const TEvenementHttp& AEvenement) {
  const TEchangeConnexionHttp& E = *static_cast<const TEvenementConnexion&>(AEvenement).Connexion();
  String L = E.GetVerbeTexte() + u" " + UrlEchangeJournal(E) + u" " + E.GetAdresseIpClient();
  for (const TEnteteJournal& H : EntetesJournal(E)) L += u" | " + H.Nom + u": " + H.Valeur;
  Ecrire(L);
}

bool TJournalEchangesHttpJSON::AccepteEvenement(const TEvenementHttp& AEvenement) {
  return AccepteEvenementEchange(AEvenement);
}

void TJournalEchangesHttpJSON::EnregistrerEvenement(const TEvenementHttp& AEvenement) {
  const TEchangeConnexionHttp& E = *static_cast<const TEvenementConnexion&>(AEvenement).Connexion();
  auto* O = Construire<TJSONObject>();
  O->AddPair(u"verbe", Construire<TJSONString>(E.GetVerbeTexte()));
  O->AddPair(u"url", Construire<TJSONString>(UrlEchangeJournal(E)));
  O->AddPair(u"client", Construire<TJSONString>(E.GetAdresseIpClient()));
  auto* LEntetes = Construire<TJSONObject>();
  for (const TEnteteJournal& H : EntetesJournal(E)) LEntetes->AddPair(H.Nom, Construire<TJSONString>(H.Valeur));
  O->AddPair(u"entetes", LEntetes);
  EcrireJSON(O);
}

}  // namespace cy

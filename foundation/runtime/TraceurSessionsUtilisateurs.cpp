#include "foundation/runtime/TraceurSessionsUtilisateurs.h"

#include "foundation/security/ReserveSessionsGelees.h"

namespace cy {

TTraceurSessionsUtilisateurs::TTraceurSessionsUtilisateurs(const String& ADossierDonnees)
    : TJournalHttpPeriodiqueSimple(u"SessionsUtilisateurs",
                                   AvecDelimiteur(ADossierDonnees) + u"Journaux/SessionsUtilisateurs/*.log", true, true,
                                   2, true, 10, 0, String()) {}

String TTraceurSessionsUtilisateurs::TexteSession(ISessionUtilisateur* ASession) {
  if (!ASession) return LoadResString(SNull);
  if (ASession->EstValide()) return GUIDToString(ASession->GetIdentifiant());
  return LoadResString(SSessionInvalide);
}

String TTraceurSessionsUtilisateurs::TexteGenreSession(TypeGenreSession AGenre) {
  switch (AGenre) {
    case gsApplicative:
      return u"Applicative";
    case gsClientExecutable:
      return u"ClientExecutable";
    case gsClientHttp:
      return u"ClientHttp";
    case gsApi:
      return u"ApiRest";
  }
  return u"???";
}

// The lines are only built while the journal is on: nothing is computed for
// a journal switched off.

void TTraceurSessionsUtilisateurs::SessionCreee(ISessionUtilisateur* ASession) {
  try {
    if (!GetActif() || !ASession) return;
    TQui* LQui = ASession->GetQui();
    EcrireFormat(LoadResString(SSessionCreee),
                 {TexteSession(ASession), TexteGenreSession(ASession->GetGenre()),
                  static_cast<Integer>(LQui ? LQui->GetGenre() : 0), LQui ? LQui->GetNumero() : 0,
                  EmpreinteTokenReconnexion(ASession->GetTokenReconnexion())});
  } catch (...) {
  }
}

void TTraceurSessionsUtilisateurs::SessionAffecteeSessionLocale(const TGUID& AIdentifiant) {
  if (!GetActif()) return;
  EcrireFormat(LoadResString(SSessionAffecteeSessionLocale), {GUIDToString(AIdentifiant)});
}

void TTraceurSessionsUtilisateurs::RemplissageSession(ISessionUtilisateur* ASession, TQui* AQui,
                                                      Integer ANombreEnAttente) {
  try {
    if (!GetActif()) return;
    if (ANombreEnAttente != 0)
      EcrireFormat(LoadResString(SRemplissageEnAttente), {TexteSession(ASession), ANombreEnAttente});
    else
      EcrireFormat(LoadResString(SRemplissage), {TexteSession(ASession), AQui ? AQui->GetLibelle() : String()});
  } catch (...) {
  }
}

void TTraceurSessionsUtilisateurs::FinRemplissageSession(ISessionUtilisateur* ASession, TQui* AQui,
                                                         Integer ANombreEnAttente) {
  try {
    if (!GetActif()) return;
    const bool LFin = ANombreEnAttente == 0;
    String LUtilisateur;
    if (LFin) LUtilisateur = AQui ? AQui->GetLibelle() : String();
    else
      LUtilisateur = Format(LoadResString(SGenreIdent), static_cast<Integer>(AQui ? AQui->GetGenre() : 0),
                            AQui ? AQui->GetNumero() : 0);
    const String LReste = LFin ? String() : Format(LoadResString(SResteRemplisseurs), ANombreEnAttente);
    EcrireFormat(LoadResString(SFinRemplissage),
                 {LoadResString(LFin ? SFin : SSuite), TexteSession(ASession), LUtilisateur, LReste});
  } catch (...) {
  }
}

void TTraceurSessionsUtilisateurs::NouvelleSessionMemorisee(const TGUID& AIdentifiant, Integer ANbOuvertes,
                                                            Integer ANbGelees) {
  if (!GetActif()) return;
  EcrireFormat(LoadResString(SNouvelleSessionMemorisee), {GUIDToString(AIdentifiant), ANbOuvertes, ANbGelees});
}

void TTraceurSessionsUtilisateurs::PurgeVieillesSessionsGelees(Integer ANbOuvertes, Integer ANbGelees) {
  if (!GetActif()) return;
  EcrireFormat(LoadResString(SPurgeVieillesSessionsGelees), {ANbOuvertes, ANbGelees});
}

void TTraceurSessionsUtilisateurs::SessionInvalide(const TGUID& AIdentifiant) {
  if (!GetActif()) return;
  EcrireFormat(LoadResString(SSessionEstInvalide), {GUIDToString(AIdentifiant)});
}

void TTraceurSessionsUtilisateurs::SessionRevalidee(ISessionUtilisateur* ASession, bool ATokenChange) {
  if (!GetActif() || !ASession) return;
  EcrireFormat(LoadResString(SSessionRevalidee),
               {TexteSession(ASession), ATokenChange ? LoadResString(SNouveau) : String(),
                EmpreinteTokenReconnexion(ASession->GetTokenReconnexion()),
                ATokenChange ? String() : LoadResString(SInchange)});
}

void TTraceurSessionsUtilisateurs::SessionDegelee(const TGUID& AIdentifiant, Integer ANbOuvertes, Integer ANbGelees) {
  if (!GetActif()) return;
  EcrireFormat(LoadResString(SSessionDegelee), {GUIDToString(AIdentifiant), ANbOuvertes, ANbGelees});
}

void TTraceurSessionsUtilisateurs::SessionGelee(const TGUID& AIdentifiant, Integer ANbOuvertes, Integer ANbGelees) {
  if (!GetActif()) return;
  EcrireFormat(LoadResString(SSessionGelee), {GUIDToString(AIdentifiant), ANbOuvertes, ANbGelees});
}

void TTraceurSessionsUtilisateurs::SessionNonEnregistree(const TGUID& AIdentifiant, Integer ANbOuvertes,
                                                         Integer ANbGelees) {
  if (!GetActif()) return;
  EcrireFormat(LoadResString(SSessionNonEnregistree), {GUIDToString(AIdentifiant), ANbOuvertes, ANbGelees});
}

void TTraceurSessionsUtilisateurs::SessionSupprimee(const TGUID& AIdentifiant) {
  if (!GetActif()) return;
  EcrireFormat(LoadResString(SSuppressionSession), {GUIDToString(AIdentifiant)});
}

void TTraceurSessionsUtilisateurs::ChangementSessionCourante(ISessionUtilisateur* AAncienne,
                                                             ISessionUtilisateur* ANouvelle,
                                                             Integer ANiveauImpersonnalisation) {
  try {
    if (GetDetail() == 0 || !GetActif()) return;
    EcrireFormat(LoadResString(SChangementSessionCourante),
                 {TexteSession(AAncienne), TexteSession(ANouvelle), ANiveauImpersonnalisation});
  } catch (...) {
  }
}

void TTraceurSessionsUtilisateurs::SessionInvalideUtilisee(const TGUID& AIdentifiant) {
  if (!GetActif()) return;
  EcrireFormat(LoadResString(SSessionInvalideUtilisee), {GUIDToString(AIdentifiant)});
}

}  // namespace cy

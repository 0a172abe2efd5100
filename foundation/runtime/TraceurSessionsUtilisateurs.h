// The session journal: the life of user sessions (creation, filling with
// rights, invalidation, freezing and thawing, purges, deletion, changes of
// the current session), one file per local day under
// "Journaux/SessionsUtilisateurs" of the data folder. Tokens are never
// written: their fingerprint stands in their place.
#pragma once

#include <atomic>

#include "foundation/runtime/Journal.h"
#include "foundation/security/SessionUtilisateur.h"

namespace cy {

class TTraceurSessionsUtilisateurs : public TJournalHttpPeriodiqueSimple, public virtual ITraceurSessionsUtilisateurs {
  CY_CLASSE(TTraceurSessionsUtilisateurs, TJournalHttpPeriodiqueSimple)
  CY_INTERFACES(ITraceurSessionsUtilisateurs)
 public:
  // Created switched off; freed when unreferenced.
  explicit TTraceurSessionsUtilisateurs(const String& ADossierDonnees);

  void SessionCreee(ISessionUtilisateur* ASession) override;
  void SessionAffecteeSessionLocale(const TGUID& AIdentifiant) override;
  void RemplissageSession(ISessionUtilisateur* ASession, TQui* AQui, Integer ANombreEnAttente) override;
  void FinRemplissageSession(ISessionUtilisateur* ASession, TQui* AQui, Integer ANombreEnAttente) override;
  void NouvelleSessionMemorisee(const TGUID& AIdentifiant, Integer ANbOuvertes, Integer ANbGelees) override;
  void PurgeVieillesSessionsGelees(Integer ANbOuvertes, Integer ANbGelees) override;
  void SessionInvalide(const TGUID& AIdentifiant) override;
  void SessionRevalidee(ISessionUtilisateur* ASession, bool ATokenChange) override;
  void SessionDegelee(const TGUID& AIdentifiant, Integer ANbOuvertes, Integer ANbGelees) override;
  void SessionGelee(const TGUID& AIdentifiant, Integer ANbOuvertes, Integer ANbGelees) override;
  void SessionNonEnregistree(const TGUID& AIdentifiant, Integer ANbOuvertes, Integer ANbGelees) override;
  void SessionSupprimee(const TGUID& AIdentifiant) override;
  // Written only while the detail switch is on.
  void ChangementSessionCourante(ISessionUtilisateur* AAncienne, ISessionUtilisateur* ANouvelle,
                                 Integer ANiveauImpersonnalisation) override;
  void SessionInvalideUtilisee(const TGUID& AIdentifiant) override;

  // The detail switch: non-zero writes the changes of the current session.
  void SetDetail(Byte ADetail) { FDetail.store(ADetail); }
  Byte GetDetail() const { return FDetail.load(); }

  // A session as the journal names it: its identifier when valid, "Session
  // invalide" when not, "null" for none.
  static String TexteSession(ISessionUtilisateur* ASession);
  static String TexteGenreSession(TypeGenreSession AGenre);

 private:
  std::atomic<Byte> FDetail{0};
};

CY_RESOURCESTRING(TraceurSessionsUtilisateurs, SSessionCreee,
                  u"Création de la session %s de genre %s (utilisateur : genre=%d, ident=%d) avec le token de reconnexion %s");
CY_RESOURCESTRING(TraceurSessionsUtilisateurs, SSessionAffecteeSessionLocale,
                  u"La session %s est affectée à la session locale");
CY_RESOURCESTRING(TraceurSessionsUtilisateurs, SRemplissageEnAttente,
                  u"Remplissage de la session %s (reste %d remplisseurs à appeler)");
CY_RESOURCESTRING(TraceurSessionsUtilisateurs, SRemplissage, u"Remplissage de la session %s (utilisateur : %s)");
CY_RESOURCESTRING(TraceurSessionsUtilisateurs, SFinRemplissage, u"%s du remplissage de la session %s de l'utilisateur %s%s");
CY_RESOURCESTRING(TraceurSessionsUtilisateurs, SFin, u"Fin");
CY_RESOURCESTRING(TraceurSessionsUtilisateurs, SSuite, u"Suite");
CY_RESOURCESTRING(TraceurSessionsUtilisateurs, SGenreIdent, u"genre=%d, ident=%d");
CY_RESOURCESTRING(TraceurSessionsUtilisateurs, SResteRemplisseurs, u" (il reste %d remplisseurs à appeler)");
CY_RESOURCESTRING(TraceurSessionsUtilisateurs, SNouvelleSessionMemorisee,
                  u"Nouvelle session mémorisée : %s (nb sessions ouvertes : %d; nb sessions gelées : %d)");
CY_RESOURCESTRING(TraceurSessionsUtilisateurs, SPurgeVieillesSessionsGelees,
                  u"Purge vieilles sessions gelées (nb sessions ouvertes : %d; nb sessions gelées : %d)");
CY_RESOURCESTRING(TraceurSessionsUtilisateurs, SSessionEstInvalide, u"La session %s est invalide");
CY_RESOURCESTRING(TraceurSessionsUtilisateurs, SSessionRevalidee,
                  u"La session %s est à nouveau valide. Le %stoken de reconnexion est %s%s");
CY_RESOURCESTRING(TraceurSessionsUtilisateurs, SNouveau, u"nouveau ");
CY_RESOURCESTRING(TraceurSessionsUtilisateurs, SInchange, u" (inchangé)");
CY_RESOURCESTRING(TraceurSessionsUtilisateurs, SSessionDegelee,
                  u"La session %s est dégelée (nb sessions ouvertes : %d; nb sessions gelées : %d)");
CY_RESOURCESTRING(TraceurSessionsUtilisateurs, SSessionGelee,
                  u"La session %s est gelée (nb sessions ouvertes : %d; nb sessions gelées : %d)");
CY_RESOURCESTRING(TraceurSessionsUtilisateurs, SSessionNonEnregistree,
                  u"La session %s n'est plus enregistrée (nb sessions ouvertes : %d; nb sessions gelées : %d)");
CY_RESOURCESTRING(TraceurSessionsUtilisateurs, SSuppressionSession, u"Suppression de la session %s");
CY_RESOURCESTRING(TraceurSessionsUtilisateurs, SChangementSessionCourante,
                  u"Changement de session courante : %s - > %s (niveau impersonnalisation = %d)");
CY_RESOURCESTRING(TraceurSessionsUtilisateurs, SSessionInvalideUtilisee, u"Session invalide : %s");
CY_RESOURCESTRING(TraceurSessionsUtilisateurs, SNull, u"null");

}  // namespace cy

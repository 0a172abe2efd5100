// The interface through which user sessions and their manager report the
// life of sessions to the session journal.
#pragma once

#include "foundation/base/Interfaces.h"

namespace cy {

struct ISessionUtilisateur;
class TQui;

struct ITraceurSessionsUtilisateurs : virtual IInterface {
  CY_INTERFACE(ITraceurSessionsUtilisateurs, "{FA6F8C2F-5FC8-449F-8308-87563947DF04}")
  virtual void SessionCreee(ISessionUtilisateur* ASession) = 0;
  virtual void SessionAffecteeSessionLocale(const TGUID& AIdentifiant) = 0;
  virtual void RemplissageSession(ISessionUtilisateur* ASession, TQui* AQui, Integer ANombreEnAttente) = 0;
  virtual void FinRemplissageSession(ISessionUtilisateur* ASession, TQui* AQui, Integer ANombreEnAttente) = 0;
  virtual void NouvelleSessionMemorisee(const TGUID& AIdentifiant, Integer ANbOuvertes, Integer ANbGelees) = 0;
  virtual void PurgeVieillesSessionsGelees(Integer ANbOuvertes, Integer ANbGelees) = 0;
  virtual void SessionInvalide(const TGUID& AIdentifiant) = 0;
  virtual void SessionRevalidee(ISessionUtilisateur* ASession, bool ATokenChange) = 0;
  virtual void SessionDegelee(const TGUID& AIdentifiant, Integer ANbOuvertes, Integer ANbGelees) = 0;
  virtual void SessionGelee(const TGUID& AIdentifiant, Integer ANbOuvertes, Integer ANbGelees) = 0;
  virtual void SessionNonEnregistree(const TGUID& AIdentifiant, Integer ANbOuvertes, Integer ANbGelees) = 0;
  virtual void SessionSupprimee(const TGUID& AIdentifiant) = 0;
  virtual void ChangementSessionCourante(ISessionUtilisateur* AAncienne, ISessionUtilisateur* ANouvelle,
                                         Integer ANiveauImpersonnalisation) = 0;
  virtual void SessionInvalideUtilisee(const TGUID& AIdentifiant) = 0;
};

}  // namespace cy

// TParametresDemiPension (unit ParametresCY_DemiPension): the lunch break of
// the time grid (the window of places of each day in which it must fit, its
// minimal length, the kinds of resources it applies to, minimal spacings) and
// four further pauses with their places; also the place that splits the day
// into two half-days. Stored as "DP". Defaults come from the grid and the
// hour labels.
#pragma once

#include <array>

#include "domain/vocabulaire/EnumerationsCours.h"
#include "domain/base/ParametresObjetsBase.h"
#include "domain/vocabulaire/RessourceEx.h"

namespace cy {

class TParametresLibelleHeure;
class TParametresTemps;

inline constexpr Integer cNombrePauses = 4;  // pauses 1 to 4

CY_RESOURCESTRING(ParametresDemiPension, SPauseHorsLimites, u"Numéro de pause hors limites : %d");

struct IParametresDemiPension : virtual IInterface {
  CY_INTERFACE(IParametresDemiPension, "{C7139B48-E77F-4724-9529-FE4A24AC7043}")
  virtual Integer GetDebut() = 0;
  virtual Integer GetFin() = 0;
  virtual Integer GetDuree() = 0;
  virtual TypeGenresRessourcesEx GetGenresRessources() = 0;
  virtual Boolean GetRegroupementAutourDP() = 0;
  virtual Integer GetEspacementMinimumClasse() = 0;
  virtual Integer GetEspacementMinimumProfesseur() = 0;
  virtual Boolean GetPauseActive(TypePause APause) = 0;
  virtual Integer GetPausePlace(TypePause APause) = 0;
};

struct IParametresDemiPensionRW : virtual IParametresDemiPension {
  CY_INTERFACE(IParametresDemiPensionRW, "{534F8243-0FDC-46B6-900C-9818B9A614EE}")
  virtual void SetDebut(Integer ADebut) = 0;
  virtual void SetFin(Integer AFin) = 0;
  virtual void SetDuree(Integer ADuree) = 0;
  virtual void SetGenresRessources(const TypeGenresRessourcesEx& AGenresRessources) = 0;
  virtual void SetRegroupementAutourDP(Boolean ARegroupementAutourDP) = 0;
  virtual void SetEspacementMinimumClasse(Integer AEspacementMinimumClasse) = 0;
  virtual void SetEspacementMinimumProfesseur(Integer AEspacementMinimumProfesseur) = 0;
  virtual void SetPauseActive(TypePause APause, Boolean APauseActive) = 0;
  virtual void SetPausePlace(TypePause APause, Integer APausePlace) = 0;
};

class _TParametresDemiPension : public TParametresBase, public virtual IParametresDemiPensionRW {
  CY_CLASSE(_TParametresDemiPension, TParametresBase)
  CY_INTERFACES(IParametresDemiPension, IParametresDemiPensionRW)
 public:
  struct TValeurs {
    Integer Debut = 0, Fin = 0, Duree = 0;
    TypeGenresRessourcesEx GenresRessources;
    Boolean RegroupementAutourDP = false;
    Integer EspacementMinimumClasse = 0, EspacementMinimumProfesseur = 0;
    std::array<Boolean, cNombrePauses> PauseActive{};
    std::array<Integer, cNombrePauses> PausePlace{};
  };

  Integer GetDebut() override { return FValeurs.Debut; }
  Integer GetFin() override { return FValeurs.Fin; }
  Integer GetDuree() override { return FValeurs.Duree; }
  TypeGenresRessourcesEx GetGenresRessources() override { return FValeurs.GenresRessources; }
  Boolean GetRegroupementAutourDP() override { return FValeurs.RegroupementAutourDP; }
  Integer GetEspacementMinimumClasse() override { return FValeurs.EspacementMinimumClasse; }
  Integer GetEspacementMinimumProfesseur() override { return FValeurs.EspacementMinimumProfesseur; }
  // A pause outside 1 to 4 is refused (ERangeError).
  Boolean GetPauseActive(TypePause APause) override;
  Integer GetPausePlace(TypePause APause) override;
  void SetDebut(Integer ADebut) override;
  void SetFin(Integer AFin) override;
  void SetDuree(Integer ADuree) override;
  void SetGenresRessources(const TypeGenresRessourcesEx& AGenresRessources) override;
  void SetRegroupementAutourDP(Boolean ARegroupementAutourDP) override;
  void SetEspacementMinimumClasse(Integer AEspacementMinimumClasse) override;
  void SetEspacementMinimumProfesseur(Integer AEspacementMinimumProfesseur) override;
  void SetPauseActive(TypePause APause, Boolean APauseActive) override;
  void SetPausePlace(TypePause APause, Integer APausePlace) override;

  // Debut, Fin, Duree, the kinds as a Cardinal, the grouping switch, both
  // spacings, the four pause switches, then the four pause places.
  virtual void EcrireValeurs(IFormatter* AFormateur);
  virtual void LireValeurs(IFormatter* AFormateur);
  void Serialiser(IFormatter* AFormateur) override { EcrireValeurs(AFormateur); }
  void Deserialiser(IFormatter* AFormateur) override { LireValeurs(AFormateur); }
  // A replayed pause number outside 1 to 4 is refused.
  void AppliquerModification(Integer ANumero, TDictionnaireParametres& AParametres) override;

 protected:
  TValeurs FValeurs;
};

class TParametresDemiPension : public _TParametresDemiPension {
  CY_CLASSE(TParametresDemiPension, _TParametresDemiPension)
 public:
  TParametresDemiPension(TParametresLibelleHeure* AParametresLibelleHeure = nullptr,
                         TParametresTemps* AParametresTemps = nullptr)
      : FParametresLibelleHeure(AParametresLibelleHeure), FParametresTemps(AParametresTemps) {}

  static constexpr Integer DebutMin() noexcept { return 0; }
  Integer DebutMax() const;
  Integer FinMax() const;
  // The first place whose start label begins with "12"; else the middle of
  // the day, an hour earlier when the day allows it.
  Integer DebutParDefaut() const;
  // Two hours after Debut, or Debut + 1 when that passes FinMax.
  Integer FinParDefaut() const;
  // An hour, half the window when it is shorter, at least 1.
  Integer DureeParDefaut() const;
  void Reinitialiser();
  Boolean DemiPensionActive() const { return !FValeurs.GenresRessources.Vide(); }
  Integer PlaceDemiJournee() const noexcept { return FValeurs.Debut; }
  Boolean EstDeuxiemeDemiJournee(Integer APlace) const noexcept { return APlace >= FValeurs.Debut; }

 private:
  Integer PlacesParHeure() const;
  TParametresLibelleHeure* FParametresLibelleHeure;
  TParametresTemps* FParametresTemps;
};

}  // namespace cy

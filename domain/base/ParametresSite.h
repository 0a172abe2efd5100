// Site parameters of the time grid: when teachers and students may change
// sites, three pauses with their places, and the largest number of site
// changes. The shared block (_TParametresSite, TParametresCPSite, stored as
// "SIT") is given here until the shared products' layer holds it;
// TParametresSite (unit ParametresCY_Site) gives it its defaults from the grid
// and the readings of the site constraints.
#pragma once

#include <array>

#include "domain/vocabulaire/EnumerationsCours.h"
#include "domain/base/ParametresObjetsBase.h"
#include "domain/vocabulaire/Type_GenreRessource.h"

namespace cy {

class TParametresTemps;

inline constexpr Integer cNombreGenresRessourceSite = 2;
inline constexpr Integer cNombrePausesSite = 3;

struct IParametresSite : virtual IInterface {
  CY_INTERFACE(IParametresSite, "{2BACCB69-8B10-4F3D-B4AE-658CE3E9D1FD}")
  virtual TypeGenreActivation GetGenreActivation(TypeGenreRessourceSite AGenreRessource) = 0;
  virtual Boolean GetActivationPause(TypeGenreRessourceSite AGenreRessource, TypeGenrePauseSite AGenrePause) = 0;
  virtual Integer GetPositionPause(TypeGenreRessourceSite AGenreRessource, TypeGenrePauseSite AGenre) = 0;
  virtual Integer GetMaxChangements(TypeGenreRessourceSite AGenre) = 0;
  virtual Integer GetMaxChangementsCycle(TypeGenreRessourceSite AGenre) = 0;
  virtual Boolean GetActivationSites() = 0;
};

struct IParametresSiteRW : virtual IParametresSite {
  CY_INTERFACE(IParametresSiteRW, "{66CFDEAC-1105-4D44-8EBC-4B04042182E7}")
  virtual void SetGenreActivation(TypeGenreRessourceSite AGenreRessource, TypeGenreActivation AGenreActivation) = 0;
  virtual void SetActivationPause(TypeGenreRessourceSite AGenreRessource, TypeGenrePauseSite AGenrePause,
                                  Boolean AActivationPause) = 0;
  virtual void SetPositionPause(TypeGenreRessourceSite AGenreRessource, TypeGenrePauseSite AGenre,
                                Integer APositionPause) = 0;
  virtual void SetMaxChangements(TypeGenreRessourceSite AGenre, Integer AMaxChangements) = 0;
  virtual void SetMaxChangementsCycle(TypeGenreRessourceSite AGenre, Integer AMaxChangementsCycle) = 0;
  virtual void SetActivationSites(Boolean AActivationSites) = 0;
};

class _TParametresSite : public TParametresBase, public virtual IParametresSiteRW {
  CY_CLASSE(_TParametresSite, TParametresBase)
  CY_INTERFACES(IParametresSite, IParametresSiteRW)
 public:
  struct TValeurs {
    std::array<TypeGenreActivation, cNombreGenresRessourceSite> GenreActivation{};
    std::array<std::array<Boolean, cNombrePausesSite>, cNombreGenresRessourceSite> ActivationPause{};
    std::array<std::array<Integer, cNombrePausesSite>, cNombreGenresRessourceSite> PositionPause{};
    std::array<Integer, cNombreGenresRessourceSite> MaxChangements{};
    std::array<Integer, cNombreGenresRessourceSite> MaxChangementsCycle{};
    Boolean ActivationSites = false;
  };

  // A kind or pause outside its type is refused (ERangeError).
  TypeGenreActivation GetGenreActivation(TypeGenreRessourceSite AGenreRessource) override;
  Boolean GetActivationPause(TypeGenreRessourceSite AGenreRessource, TypeGenrePauseSite AGenrePause) override;
  Integer GetPositionPause(TypeGenreRessourceSite AGenreRessource, TypeGenrePauseSite AGenre) override;
  Integer GetMaxChangements(TypeGenreRessourceSite AGenre) override;
  Integer GetMaxChangementsCycle(TypeGenreRessourceSite AGenre) override;
  Boolean GetActivationSites() override { return FValeurs.ActivationSites; }
  void SetGenreActivation(TypeGenreRessourceSite AGenreRessource, TypeGenreActivation AGenreActivation) override;
  void SetActivationPause(TypeGenreRessourceSite AGenreRessource, TypeGenrePauseSite AGenrePause,
                          Boolean AActivationPause) override;
  void SetPositionPause(TypeGenreRessourceSite AGenreRessource, TypeGenrePauseSite AGenre,
                        Integer APositionPause) override;
  void SetMaxChangements(TypeGenreRessourceSite AGenre, Integer AMaxChangements) override;
  void SetMaxChangementsCycle(TypeGenreRessourceSite AGenre, Integer AMaxChangementsCycle) override;
  void SetActivationSites(Boolean AActivationSites) override;

  // Kind by kind and pause by pause: the activations (Integers), the pause
  // switches, the pause places, both maxima, both cycle maxima, the switch.
  virtual void EcrireValeurs(IFormatter* AFormateur);
  virtual void LireValeurs(IFormatter* AFormateur);
  void Serialiser(IFormatter* AFormateur) override { EcrireValeurs(AFormateur); }
  void Deserialiser(IFormatter* AFormateur) override { LireValeurs(AFormateur); }
  // Indices and values read by their names; an index or ordinal outside its type is refused.
  void AppliquerModification(Integer ANumero, TDictionnaireParametres& AParametres) override;

 protected:
  TValeurs FValeurs;
};

class TParametresCPSite : public _TParametresSite {
  CY_CLASSE(TParametresCPSite, _TParametresSite)
};

class TParametresSite : public TParametresCPSite {
  CY_CLASSE(TParametresSite, TParametresCPSite)
 public:
  explicit TParametresSite(TParametresTemps* AParametresTemps = nullptr) : FParametresTemps(AParametresTemps) {}
  // No site change, pauses at 1, the middle of the day and its end, 3 changes.
  void Reinitialiser();
  Boolean GestionSitesActive() const noexcept { return FValeurs.GenreActivation[grsProfesseur] != Aucune; }
  Boolean ActivationSurPauses() const noexcept { return FValeurs.GenreActivation[grsProfesseur] == SurPauses; }
  Boolean ActivationPauseProfesseur(TypeGenrePauseSite APause) { return GetActivationPause(grsProfesseur, APause); }
  Integer PositionPauseProfesseur(TypeGenrePauseSite APause) { return GetPositionPause(grsProfesseur, APause); }
  Integer MaxChangementsPourGenreRessource(TypeGenreRessource AGenre) const;

 private:
  TParametresTemps* FParametresTemps;
};

}  // namespace cy

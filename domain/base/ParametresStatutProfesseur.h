// Three small parameter blocks of the product base: the default figures of a
// teacher's statutory service ("STPR"), the places a new teacher or class gets
// by default as unavailable or wished ("INDISPO"), and whether the base's own
// changes of the program's texts replace the standard ones ("ModifTraduction").
#pragma once

#include "domain/base/ParametresObjetsBase.h"
#include "domain/vocabulaire/RessourceEx.h"
#include "domain/vocabulaire/Type_Places.h"

namespace cy {

// Durations are days (one hour is 1/24).
#define CY_PARAMETRES_StatutProfesseur(P)                            \
  P(NbMoisParDefaut, Integer, 2, u"")                                \
  P(T3MinParDefaut, TypeDuree, 3, u"")                               \
  P(CycleT1, Integer, 4, u"")                                        \
  P(SeuilHSS, TypeDuree, 5, u"")                                     \
  P(MaxHSS, TypeDuree, 6, u"")                                       \
  P(SeuilHSA, TypeDuree, 7, u"")                                     \
  P(MaxHSA, TypeDuree, 8, u"")                                       \
  P(AncienApportParDefautProfesseur, TypeDuree, CY_PARAM_LOCAL, u"")

CY_DECLARER_PARAMETRES(StatutProfesseur, "{7FD9789D-756A-54AD-A2ED-9A84EC8FC3C1}",
                       "{C14F5923-2286-531A-81F2-434A336E6345}");

class TParametresStatutProfesseur : public _TParametresStatutProfesseur {
  CY_CLASSE(TParametresStatutProfesseur, _TParametresStatutProfesseur)
 public:
  // 12 months, 184 h 30 minimum, cycle 3, overtime thresholds and maxima.
  void Reinitialiser();
};

// Places of the week (TypePlace).
#define CY_PARAMETRES_IndispoParDefaut(P)                                \
  P(IndispoParDefautProfesseur, TTableauIntegerParametre, 0, u"")        \
  P(VoeuParDefautProfesseur, TTableauIntegerParametre, 1, u"")           \
  P(IndispoParDefautClasse, TTableauIntegerParametre, 2, u"")            \
  P(VoeuParDefautClasse, TTableauIntegerParametre, 3, u"")

CY_DECLARER_PARAMETRES(IndispoParDefaut, "{5C150165-D9AD-55C3-AFBE-E1F47BC021CF}",
                       "{15CE2DB7-39BF-5E5F-93CD-4817DD98ADCA}");

class TParametresIndispoParDefaut : public _TParametresIndispoParDefaut {
  CY_CLASSE(TParametresIndispoParDefaut, _TParametresIndispoParDefaut)
 public:
  void Reinitialiser();
  // The places as TypePlace; each setter goes through the recorded setter
  // with a new array, so it is always a change.
  TArray<TypePlace> PlacesIndispoParDefautProfesseur() const;
  void SetPlacesIndispoParDefautProfesseur(const TArray<TypePlace>& APlaces);
  TArray<TypePlace> PlacesVoeuParDefautProfesseur() const;
  void SetPlacesVoeuParDefautProfesseur(const TArray<TypePlace>& APlaces);
  TArray<TypePlace> PlacesIndispoParDefautClasse() const;
  void SetPlacesIndispoParDefautClasse(const TArray<TypePlace>& APlaces);
  TArray<TypePlace> PlacesVoeuParDefautClasse() const;
  void SetPlacesVoeuParDefautClasse(const TArray<TypePlace>& APlaces);
  // The teachers' or the classes' places; none for any other kind.
  TArray<TypePlace> PlacesIndispoParDefaut(TypeGenreRessourceEx AGenreRessourceEx) const;
  TArray<TypePlace> PlacesVoeuParDefaut(TypeGenreRessourceEx AGenreRessourceEx) const;
};

#define CY_PARAMETRES_ModificationTraduction(P) P(AvecRemplacement, Boolean, 0, u"")

CY_DECLARER_PARAMETRES(ModificationTraduction, "{71A4E9A1-2E0C-5B02-AE29-3AF1519F7FE3}",
                       "{2414B2EB-3241-5464-B512-579A89B10DE4}");

class TParametresModificationTraduction : public _TParametresModificationTraduction {
  CY_CLASSE(TParametresModificationTraduction, _TParametresModificationTraduction)
 public:
  void Reinitialiser() { FValeurs.AvecRemplacement = true; }
};

}  // namespace cy

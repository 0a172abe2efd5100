// Duration, hour and text utilities shared by the time grid, the services and
// the displays: hours read from and written as texts like 8h30, durations
// converted to places of the grid and back, safe divisions, a tolerance test
// on durations, the duration-format object handed out by the web service, the
// initials of a first name and one line of a memo text.
#pragma once

#include <memory>

#include "domain/vocabulaire/FormateurDuree.h"
#include "domain/vocabulaire/I_GestionFormatDuree.h"
#include "foundation/base/ObjetInterfacable.h"

namespace cy {

CY_RESOURCESTRING(Utilitaire_Duree, SUniteHeure, u"h");
CY_RESOURCESTRING(Utilitaire_Duree, SUniteMinute, u"mn");
CY_RESOURCESTRING(Utilitaire_Duree, SFormatHeureMinute, u"%sh%s");

// A tenth of a microsecond, in days.
inline constexpr Double CToleranceDuree = 1.1574074074074076e-12;

// ---- Hours and durations ----
// Cut at the first hour unit: hours before it, minutes after it (0 when
// nothing follows; all hours when there is no unit); a part that is not a
// decimal integer counts 0.
void ChaineEnHeuresEtMinutes(const String& AChaine, Integer& AHeures, Integer& AMinutes);
TypeDuree HeuresMinutesEnDuree(const String& AChaine);
// "08h05": minutes brought once into 0..59, hours below 0 once into the day,
// the hours padded to two characters with ARemplissage.
String HeureMinuteEnChaineAvecRemplissage(Integer AHeure, Integer AMinute, Char ARemplissage, Boolean AModulo24);
String HeureMinuteEnChaine(Integer AHeure, Integer AMinute, Boolean AModulo24);
// The months started between two dates (15 January to 20 March: 3).
Integer NombreMoisEntamesEntreDates(TDateTime ADateDebut, TDateTime ADateFin);
// Whole places in a duration for a sequence length and a number of places
// per hour (both counted in whole seconds); 0 when the sequence is shorter
// than a second or a duration is empty.
Integer DureeEnNombreDePlaces(TypeDuree ADuree, TypeDuree ADureeSequence, Integer APlacesParHeure);
// The duration of a number of places, in whole seconds; 0 without places per hour.
TypeDuree NombreDePlacesEnDuree(Double ANombre, TypeDuree ADureeSequence, Integer APlacesParHeure);
TypeDuree NombreDePlacesEnDuree(Integer ANombre, TypeDuree ADureeSequence, Integer APlacesParHeure);

// ---- Numbers ----
// A x B / C, or 0 when C is 0.
Double RegleDeTrois(Double A, Double B, Double C);
// A / B, or 0 when B is 0.
Double DivisionSure(Double A, Double B);
// 0 when strictly within the tolerance, the duration otherwise.
TypeDuree AnnulerSiNegligeable(TypeDuree ADuree, Double ATolerance = CToleranceDuree);
// |ADuree| at most the tolerance.
Boolean EstNegligeable(TypeDuree ADuree, Double ATolerance = CToleranceDuree);

// ---- Texts ----
// "J.-P." for "Jean-pierre Marie"; "" for an empty text.
String PrenomEnInitiales(const String& APrenom);
// One line of a memo: mode 1 every line break replaced, mode 2 the first line
// (ATronque when there was more), mode 3 line ANumeroLigne (from 0), any
// other mode the whole text.
String AdapterTexteMemo(const String& ATexte, Integer AMode, Boolean& ATronque, Integer ANumeroLigne = 0,
                        const String& ARemplacement = u" ");

namespace detail_utilitaireduree {
// Sets the minute unit of the time settings to the translated "mn"; run by
// the start-up chain.
void AppliquerUniteMinute();
}  // namespace detail_utilitaireduree

// ---- Duration format ----
// The duration formatter chosen by kind: 0 (and any kind other than 1 and 2)
// hours and minutes, 1 hours and hundredths, 2 timetable sequences.
class TImplGestionFormatDuree : public TObjetInterfacable, public virtual IGestionFormatDuree {
  CY_CLASSE(TImplGestionFormatDuree, TObjetInterfacable)
  CY_INTERFACES(IGestionFormatDuree, IOutilDureeCP)
 public:
  // Hours and minutes with "h", no minute unit, the locale's thousands
  // separator, sequences of one hour.
  TImplGestionFormatDuree();
  TImplGestionFormatDuree(Integer AGenre, const String& AUniteHeures, const String& AUniteMinutes,
                          const String& ASeparateurMilliers, TypeDuree ADureeSequence);
  ~TImplGestionFormatDuree() override;

  void ChoisirFormat(Integer AGenre, const String& AUniteHeures, const String& AUniteMinutes,
                     const String& ASeparateurMilliers, TypeDuree ADureeSequence);
  const TCustomFormateurDuree& Formateur() const { return *FFormateur; }

  String DureeEnChaine(TypeDuree ADuree) override;
  IPtr<IErreur> TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) override;
  String DureeEnTexte(TypeDuree ADuree) override;

 private:
  std::unique_ptr<TCustomFormateurDuree> FFormateur;
};

}  // namespace cy

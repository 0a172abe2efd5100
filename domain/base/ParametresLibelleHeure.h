// TParametresLibelleHeure (unit ParametresCY_LibelleHeure) and
// TParametresLibelleSequence (unit ParametresCY_LibelleSequence): the start
// and end labels of each place of a day ("08h30") and the labels of the
// school hours of a day, each with four switches telling where it is shown
// (timetable screen and printouts, planning screen and printouts). Stored as
// "LIBH" and "LIBS".
//
// Their values are tables indexed by position and place (0 to 288) or by hour
// (0 to 23): a setter or a replayed change naming a place or an hour outside
// its table is refused (ERangeError) and nothing is stored.
#pragma once

#include <array>

#include "domain/vocabulaire/EnumerationsCours.h"
#include "domain/base/ParametresObjetsBase.h"

namespace cy {

class TParametresTemps;

inline constexpr Integer cNombrePlacesLibelleHeure = 289;  // places 0 to 288
inline constexpr Integer cNombreHeuresLibelleSequence = 24;

CY_RESOURCESTRING(ParametresLibelleHeure, SIndiceLibelleHorsLimites, u"Libellé horaire hors limites : %s = %d");

struct IParametresLibelleHeure : virtual IInterface {
  CY_INTERFACE(IParametresLibelleHeure, "{934488E3-4B07-4A6E-A82F-911444FE4F38}")
  virtual String GetHoraire(TypePositionPlage APosition, TypePlaceLibelleHeure APlace) = 0;
  virtual Boolean GetVisibleEcranZir(TypePositionPlage APosition, TypePlaceLibelleHeure APlace) = 0;
  virtual Boolean GetVisibleImpressionZir(TypePositionPlage APosition, TypePlaceLibelleHeure APlace) = 0;
  virtual Boolean GetVisibleEcranPlanning(TypePositionPlage APosition, TypePlaceLibelleHeure APlace) = 0;
  virtual Boolean GetVisibleImpressionPlanning(TypePositionPlage APosition, TypePlaceLibelleHeure APlace) = 0;
};

struct IParametresLibelleHeureRW : virtual IParametresLibelleHeure {
  CY_INTERFACE(IParametresLibelleHeureRW, "{CB41887D-0758-40AE-94AC-61751ACC1D25}")
  virtual void SetHoraire(TypePositionPlage APosition, TypePlaceLibelleHeure APlace, const String& AHoraire) = 0;
  virtual void SetVisibleEcranZir(TypePositionPlage APosition, TypePlaceLibelleHeure APlace,
                                  Boolean AVisibleEcranZir) = 0;
  virtual void SetVisibleImpressionZir(TypePositionPlage APosition, TypePlaceLibelleHeure APlace,
                                       Boolean AVisibleImpressionZir) = 0;
  virtual void SetVisibleEcranPlanning(TypePositionPlage APosition, TypePlaceLibelleHeure APlace,
                                       Boolean AVisibleEcranPlanning) = 0;
  virtual void SetVisibleImpressionPlanning(TypePositionPlage APosition, TypePlaceLibelleHeure APlace,
                                            Boolean AVisibleImpressionPlanning) = 0;
};

// The four display switches, in their stored order (change numbers 1 to 4).
enum TypeVisibiliteLibelle : Byte { vlEcranZir, vlImpressionZir, vlEcranPlanning, vlImpressionPlanning };
inline constexpr Integer cNombreVisibilitesLibelle = 4;

class _TParametresLibelleHeure : public TParametresBase, public virtual IParametresLibelleHeureRW {
  CY_CLASSE(_TParametresLibelleHeure, TParametresBase)
  CY_INTERFACES(IParametresLibelleHeure, IParametresLibelleHeureRW)
 public:
  template <class T>
  using TTable = std::array<std::array<T, cNombrePlacesLibelleHeure>, 2>;
  struct TValeurs {
    TTable<String> Horaire;
    std::array<TTable<Boolean>, cNombreVisibilitesLibelle> Visible{};
  };

  String GetHoraire(TypePositionPlage APosition, TypePlaceLibelleHeure APlace) override;
  Boolean GetVisibleEcranZir(TypePositionPlage P, TypePlaceLibelleHeure L) override { return Visible(vlEcranZir, P, L); }
  Boolean GetVisibleImpressionZir(TypePositionPlage P, TypePlaceLibelleHeure L) override {
    return Visible(vlImpressionZir, P, L);
  }
  Boolean GetVisibleEcranPlanning(TypePositionPlage P, TypePlaceLibelleHeure L) override {
    return Visible(vlEcranPlanning, P, L);
  }
  Boolean GetVisibleImpressionPlanning(TypePositionPlage P, TypePlaceLibelleHeure L) override {
    return Visible(vlImpressionPlanning, P, L);
  }
  void SetHoraire(TypePositionPlage APosition, TypePlaceLibelleHeure APlace, const String& AHoraire) override;
  void SetVisibleEcranZir(TypePositionPlage P, TypePlaceLibelleHeure L, Boolean V) override {
    SetVisible(vlEcranZir, P, L, V);
  }
  void SetVisibleImpressionZir(TypePositionPlage P, TypePlaceLibelleHeure L, Boolean V) override {
    SetVisible(vlImpressionZir, P, L, V);
  }
  void SetVisibleEcranPlanning(TypePositionPlage P, TypePlaceLibelleHeure L, Boolean V) override {
    SetVisible(vlEcranPlanning, P, L, V);
  }
  void SetVisibleImpressionPlanning(TypePositionPlage P, TypePlaceLibelleHeure L, Boolean V) override {
    SetVisible(vlImpressionPlanning, P, L, V);
  }
  Boolean Visible(TypeVisibiliteLibelle AGenre, TypePositionPlage APosition, TypePlaceLibelleHeure APlace) const;
  void SetVisible(TypeVisibiliteLibelle AGenre, TypePositionPlage APosition, TypePlaceLibelleHeure APlace,
                  Boolean AValeur);

  // The labels, then the four switch tables, each position by position.
  virtual void EcrireValeurs(IFormatter* AFormateur);
  // Read whole before anything is stored.
  virtual void LireValeurs(IFormatter* AFormateur);
  void Serialiser(IFormatter* AFormateur) override { EcrireValeurs(AFormateur); }
  void Deserialiser(IFormatter* AFormateur) override { LireValeurs(AFormateur); }
  // A position, place or value read under its name; a place beyond 288 or a
  // position outside its type is refused.
  void AppliquerModification(Integer ANumero, TDictionnaireParametres& AParametres) override;

 protected:
  TValeurs FValeurs;
};

class TParametresLibelleHeure : public _TParametresLibelleHeure {
  CY_CLASSE(TParametresLibelleHeure, _TParametresLibelleHeure)
 public:
  explicit TParametresLibelleHeure(TParametresTemps* AParametresTemps = nullptr) : FParametresTemps(AParametresTemps) {}

  // 8 for a day of at most 16 hours, else 24 minus its hours.
  Integer HeureDebutParDefaut() const;
  // The default day from HeureDebutParDefaut ("8h").
  void Reinitialiser();
  // Labels and switches of the places from APlaceDepart up to PlacesParJour
  // inclusive, from the time AHeureDepart ("8h30"); written directly.
  void GenererLibelles(Integer APlaceDepart, const String& AHeureDepart);
  // The end of each place shown exactly when the start of the next one is;
  // the first start and the last end of the day shown.
  void HarmoniserVisibilites();
  TArray<Integer> PlacesDebutVisiblesEcranZir() const;
  TArray<Integer> PlacesDebutVisiblesEcranPlanning() const;

 private:
  TArray<Integer> PlacesDebutVisibles(TypeVisibiliteLibelle AGenre) const;
  // The last place of the day, within the tables.
  Integer DernierePlaceJour() const;
  TParametresTemps* FParametresTemps;
};

// ---- Sequence labels ----------------------------------------------------------------------------

struct IParametresLibelleSequence : virtual IInterface {
  CY_INTERFACE(IParametresLibelleSequence, "{6A934FAF-0995-4DAF-BDC8-94B649A5C04E}")
  virtual String GetHoraire(TypePlaceLibelleSequence AHeure) = 0;
  virtual Boolean GetVisibleEcranZir(TypePlaceLibelleSequence AHeure) = 0;
  virtual Boolean GetVisibleImpressionZir(TypePlaceLibelleSequence AHeure) = 0;
  virtual Boolean GetVisibleEcranPlanning(TypePlaceLibelleSequence AHeure) = 0;
  virtual Boolean GetVisibleImpressionPlanning(TypePlaceLibelleSequence AHeure) = 0;
};

struct IParametresLibelleSequenceRW : virtual IParametresLibelleSequence {
  CY_INTERFACE(IParametresLibelleSequenceRW, "{CBDC0517-1ECA-4BF2-BCDC-683F76A96F64}")
  virtual void SetHoraire(TypePlaceLibelleSequence AHeure, const String& AHoraire) = 0;
  virtual void SetVisibleEcranZir(TypePlaceLibelleSequence AHeure, Boolean AVisibleEcranZir) = 0;
  virtual void SetVisibleImpressionZir(TypePlaceLibelleSequence AHeure, Boolean AVisibleImpressionZir) = 0;
  virtual void SetVisibleEcranPlanning(TypePlaceLibelleSequence AHeure, Boolean AVisibleEcranPlanning) = 0;
  virtual void SetVisibleImpressionPlanning(TypePlaceLibelleSequence AHeure, Boolean AVisibleImpressionPlanning) = 0;
};

class _TParametresLibelleSequence : public TParametresBase, public virtual IParametresLibelleSequenceRW {
  CY_CLASSE(_TParametresLibelleSequence, TParametresBase)
  CY_INTERFACES(IParametresLibelleSequence, IParametresLibelleSequenceRW)
 public:
  struct TValeurs {
    std::array<String, cNombreHeuresLibelleSequence> Horaire;
    std::array<std::array<Boolean, cNombreHeuresLibelleSequence>, cNombreVisibilitesLibelle> Visible{};
  };

  String GetHoraire(TypePlaceLibelleSequence AHeure) override;
  Boolean GetVisibleEcranZir(TypePlaceLibelleSequence H) override { return Visible(vlEcranZir, H); }
  Boolean GetVisibleImpressionZir(TypePlaceLibelleSequence H) override { return Visible(vlImpressionZir, H); }
  Boolean GetVisibleEcranPlanning(TypePlaceLibelleSequence H) override { return Visible(vlEcranPlanning, H); }
  Boolean GetVisibleImpressionPlanning(TypePlaceLibelleSequence H) override { return Visible(vlImpressionPlanning, H); }
  void SetHoraire(TypePlaceLibelleSequence AHeure, const String& AHoraire) override;
  void SetVisibleEcranZir(TypePlaceLibelleSequence H, Boolean V) override { SetVisible(vlEcranZir, H, V); }
  void SetVisibleImpressionZir(TypePlaceLibelleSequence H, Boolean V) override { SetVisible(vlImpressionZir, H, V); }
  void SetVisibleEcranPlanning(TypePlaceLibelleSequence H, Boolean V) override { SetVisible(vlEcranPlanning, H, V); }
  void SetVisibleImpressionPlanning(TypePlaceLibelleSequence H, Boolean V) override {
    SetVisible(vlImpressionPlanning, H, V);
  }
  Boolean Visible(TypeVisibiliteLibelle AGenre, TypePlaceLibelleSequence AHeure) const;
  void SetVisible(TypeVisibiliteLibelle AGenre, TypePlaceLibelleSequence AHeure, Boolean AValeur);

  virtual void EcrireValeurs(IFormatter* AFormateur);
  virtual void LireValeurs(IFormatter* AFormateur);
  void Serialiser(IFormatter* AFormateur) override { EcrireValeurs(AFormateur); }
  void Deserialiser(IFormatter* AFormateur) override { LireValeurs(AFormateur); }
  void AppliquerModification(Integer ANumero, TDictionnaireParametres& AParametres) override;

 protected:
  TValeurs FValeurs;
};

class TParametresLibelleSequence : public _TParametresLibelleSequence {
  CY_CLASSE(TParametresLibelleSequence, _TParametresLibelleSequence)
 public:
  explicit TParametresLibelleSequence(TParametresTemps* AParametresTemps = nullptr)
      : FParametresTemps(AParametresTemps) {}
  // Each empty label of the hours of the day becomes its number from 1, shown everywhere.
  void CompleterLibelles();
  TArray<Integer> HeuresVisiblesEcranZir() const;
  TArray<Integer> HeuresVisiblesEcranPlanning() const;

 private:
  Integer HeuresParJour() const;
  TParametresTemps* FParametresTemps;
};

}  // namespace cy

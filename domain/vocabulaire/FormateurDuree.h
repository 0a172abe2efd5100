// Duration formatters: one class per form in which durations are shown and
// typed (hours and minutes, decimal hours, hours and hundredths matching whole
// minutes, timetable sequences), each writing a duration as text and reading
// a text back, with a French error when the text cannot be read.
#pragma once

#include "domain/vocabulaire/Duree.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

CY_RESOURCESTRING(FormateurDuree, SChaineEnDureeImpossible, u"Impossible de convertir en durée la chaîne \"%s\".");
CY_RESOURCESTRING(FormateurDuree, SCaractereInattendu, u"Caractère inattendu \"%0:s\" après \"%1:s\".");
CY_RESOURCESTRING(FormateurDuree, SNombreMinutesIncorrect, u"Nombre de minutes incorrect \"%d\".");
CY_RESOURCESTRING(FormateurDuree, SUniteInconnue,
                  u"Unité inconnue \"%0:s\", les unités connues sont \"%1:s\" et \"%2:s\".");
CY_RESOURCESTRING(FormateurDuree, SSeparateurHoraireInconnu, u"Séparateur horaire inconnu \"%0:s\" au lieu de \"%1:s\".");

// A text that could not be read as a duration; crosses the channel by class name.
class TErreurChaineEnDuree : public TErreur {
  CY_CLASSE(TErreurChaineEnDuree, TErreur)
 public:
  TErreurChaineEnDuree() = default;
  // The message names the whole text, then (when given) the detail.
  TErreurChaineEnDuree(const String& AChaine, const String& ADetail);
};

class TCustomFormateurDuree {
 public:
  virtual ~TCustomFormateurDuree() = default;
  // The empty text for the empty (or an infinite) duration.
  virtual String DureeEnChaine(TypeDuree ADuree) const = 0;
  // Never raises: none on success; on failure the error, and ADuree is the
  // empty duration.
  virtual IPtr<IErreur> TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) const = 0;

  // Groups the digits of the integer part (before the locale's decimal
  // separator) by three; a leading sign is not a digit.
  static String InsererSeparateurMilliers(const String& ANombre, const String& ASeparateur);
  static String EntierAvecSeparateurMilliers(Int64 AEntier, const String& ASeparateur);
  // "05" for 5; "12" for 12.
  static String DeuxChiffres(Int64 N);
  // Reads from APosition (1-based) while the character belongs to AEnsemble.
  static String LireSuite(const String& AChaine, const String& AEnsemble, Integer& APosition);
  // Same; keeps only the characters of ARetenus; APremierNonRetenu is the
  // position of the first accepted character not kept (0 when none).
  static String LireCaracteres(const String& AChaine, const String& AAcceptes, const String& ARetenus,
                               Integer& APosition, Integer& APremierNonRetenu);

 protected:
  static IPtr<IErreur> Erreur(const String& AChaine, const String& ADetail = String());
};

// 1:05, 1h05 or 1h05min: the hour unit between hours and minutes, the minute
// unit (possibly empty) after them; thousands separators in the hours. A
// duration whose minutes leave the 64-bit range is written as the empty text.
class TFormateurDureeEnHeuresEtMinutes : public TCustomFormateurDuree {
 public:
  TFormateurDureeEnHeuresEtMinutes(const String& AUniteHeures, const String& AUniteMinutes,
                                   const String& ASeparateurMilliers);
  String DureeEnChaine(TypeDuree ADuree) const override;
  IPtr<IErreur> TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) const override;

 private:
  String FUniteHeures;
  String FUniteMinutes;
  String FSeparateurMilliers;
  String FMasqueUnites;
  String FMasqueSeparateurMilliers;
};

// Hours with two decimals in the locale's form (1,50 for 90 minutes).
class TFormateurDureeEnNombreDecimalDHeures : public TCustomFormateurDuree {
 public:
  explicit TFormateurDureeEnNombreDecimalDHeures(const String& ASeparateurMilliers);
  String DureeEnChaine(TypeDuree ADuree) const override;
  IPtr<IErreur> TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) const override;

 protected:
  String FSeparateurMilliers;
  String FMasqueSeparateurMilliers;
};

// Decimal hours whose hundredths stand for whole minutes (1 minute is 0,02
// and 0,02 reads back as exactly 1 minute).
class TFormateurDureeEnHeuresEtCentiemes : public TFormateurDureeEnNombreDecimalDHeures {
 public:
  using TFormateurDureeEnNombreDecimalDHeures::TFormateurDureeEnNombreDecimalDHeures;
  String DureeEnChaine(TypeDuree ADuree) const override;
  IPtr<IErreur> TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) const override;
};

// A number of timetable sequences of DureeSequence minutes. Until a length is
// given (0), durations are written as the empty text and no text is read.
class TFormateurDureeEnSequences : public TCustomFormateurDuree {
 public:
  TFormateurDureeEnSequences() = default;
  Cardinal DureeSequence() const noexcept { return FDureeSequence; }
  void SetDureeSequence(Cardinal AMinutes) noexcept { FDureeSequence = AMinutes; }
  String DureeEnChaine(TypeDuree ADuree) const override;
  IPtr<IErreur> TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) const override;

 private:
  Cardinal FDureeSequence = 0;
};

}  // namespace cy

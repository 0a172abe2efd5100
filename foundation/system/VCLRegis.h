// TRegistre: the settings that the installation and administrators store for
// the program, read from a machine file and a user file, with a default for
// every read and a rule deciding which copy of a value wins. Reads never
// raise: a failed read leaves the default and records an error text.
//
// Files: machine "<machine root>/cyserviceweb/registre.conf" (root "/etc"
// unless set), user "<user root>/cyserviceweb/registre.conf" (root
// $XDG_CONFIG_HOME, else ~/.config). Both are UTF-8 text in this form:
//
//   ; comment (also "#")
//   [Software\Maker\Product]       a key path, compared without case
//   Port=dword:8080                a 32-bit integer (decimal, or 0x hexadecimal)
//   Nom=sz:texte                   a string ("sz:" may be left out when the text
//                                  starts with no other type prefix)
//   Liste=multi:a;b\;c;            a multi-string: items each ended by ";",
//                                  "\" escapes ";" and "\" inside an item
//
// Value names compare without case. In strings "\n", "\r" and "\\" stand for
// a line feed, a carriage return and a backslash. Files written here are
// written atomically with mode 0600.
#pragma once

#include "foundation/base/Classe.h"

namespace cy {

class TRegistre : public TObject {
  CY_CLASSE(TRegistre, TObject)
 public:
  TRegistre() = default;

  String Racine;  // the key path, e.g. "Software\\Maker\\Product"

  // Registry views (0 default, 1 32-bit, 2 64-bit): one store here, the view is ignored.
  String LireChaineMachine(const String& ANom, const String& ADefaut, Integer AVue = 0);
  String LireChaineUtilisateur(const String& ANom, const String& ADefaut, Integer AVue = 0);
  Integer LireEntierMachine(const String& ANom, Integer ADefaut, Integer AVue = 0);
  Integer LireEntierUtilisateur(const String& ANom, Integer ADefaut, Integer AVue = 0);
  // Cleared and filled with the non-empty strings of a multi-string; untouched on failure.
  void LireListeMachine(const String& ANom, TArray<String>& AListe, Integer AVue = 0);
  // True when the date stored under ANom in the machine copy is not earlier than the user copy's.
  bool MachinePlusRecente(const String& ANom);
  // 0: user, then machine, then ADefaut; 1: machine, then user, then ADefaut; other: ADefaut.
  Integer LireEntierSelonPriorite(const String& ANom, Integer ADefaut, Integer APriorite);

  bool ErreurSurvenue() const { return !FMessageErreur.empty(); }
  const String& MessageErreur() const { return FMessageErreur; }

  // Writing (administration tools and tests); raises on failure.
  void EcrireChaine(bool AMachine, const String& ANom, const String& AValeur);
  void EcrireEntier(bool AMachine, const String& ANom, Integer AValeur);
  void EcrireListe(bool AMachine, const String& ANom, const TArray<String>& AValeurs);

  // The roots of the two files (for deployment and tests); empty restores the defaults.
  static void DefinirRacineMachine(const String& ADossier);
  static void DefinirRacineUtilisateur(const String& ADossier);
  static String FichierMachine();
  static String FichierUtilisateur();

 private:
  String FMessageErreur;
};

}  // namespace cy

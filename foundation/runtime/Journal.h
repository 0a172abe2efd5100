// Journals: named text logs that components write lines to and that the
// administration lists, reads and purges. The base journal holds the name,
// file pattern, switch, indentation, size limit and listing; the periodic
// journal writes one file per day or month; the asynchronous journal writes
// through a daily trace writer.
#pragma once

#include <initializer_list>
#include <memory>
#include <mutex>

#include "foundation/base/Format.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/runtime/TraceurAsync.h"

namespace cy {

class TJSONValue;

struct TypeInfosFichier {
  String Nom;  // without folder
  TDateTime Date;
  Int64 Taille = 0;
};

struct ICustomJournal : virtual IInterface {
  CY_INTERFACE(ICustomJournal, "{D8DA38D5-0940-4F31-9FD5-9C02213CFD90}")
  virtual void Ecrire(const String& ATexte) = 0;
  // Takes ownership of the value (freed in every case).
  virtual void EcrireJSON(TJSONValue* AValeur) = 0;
  virtual void EcrireFormat(const String& AFormat, std::initializer_list<TVarRec> AArgs) = 0;
  virtual void Indenter() = 0;
  virtual void Desindenter() = 0;
  virtual bool GetActif() = 0;
  virtual void SetActif(bool AActif) = 0;
  virtual void SetEntete(const String& AEntete) = 0;
};

struct IAdministrationJournal : virtual ICustomJournal {
  CY_INTERFACE(IAdministrationJournal, "{2BF3E42F-59DB-414A-9778-8D6323870BFC}")
  virtual String GetNom() = 0;
  virtual String GetTypeContenu() = 0;
  virtual TArray<TypeInfosFichier> ListerFichiers() = 0;
  // The path of a listed file; names from outside are accepted only as bare
  // names among those listed (empty otherwise).
  virtual String GetCheminFichier(const String& ANom) = 0;
  virtual String GetNomFichier() = 0;
  virtual void SupprimerFichier(const String& ANom) = 0;
  virtual void SetTailleMaxMo(Integer ATaille) = 0;
  virtual Byte GetOptionAdministration() = 0;
};

class TCacheFormateurFichierTexte;

class TCustomJournal : public TObjetInterfacable, public virtual IAdministrationJournal {
  CY_CLASSE(TCustomJournal, TObjetInterfacable)
  CY_INTERFACES(ICustomJournal, IAdministrationJournal)
 public:
  TCustomJournal() : TCustomJournal(String(), String(), 0, true, false, 0, 0) {}
  // AModeTri: files listed by name (0) or by time stamp (1).
  TCustomJournal(const String& ANom, const String& ANomFichier, Byte AModeTri, bool ALibererAZero, bool AActif,
                 Integer ATailleMaxMo, Byte AOptionAdministration);
  ~TCustomJournal() override;

  void Ecrire(const String& ATexte) final;
  void EcrireJSON(TJSONValue* AValeur) final;
  void EcrireFormat(const String& AFormat, std::initializer_list<TVarRec> AArgs) final;
  void Indenter() override;
  void Desindenter() override;
  bool GetActif() override;
  void SetActif(bool AActif) override;
  void SetEntete(const String& AEntete) override;

  String GetNom() override { return FNom; }
  TArray<TypeInfosFichier> ListerFichiers() override;
  String GetCheminFichier(const String& ANom) override;
  String GetNomFichier() override { return FNomFichier; }
  void SupprimerFichier(const String& ANom) override;
  void SetTailleMaxMo(Integer ATaille) override;
  Byte GetOptionAdministration() override { return FOptionAdministration; }

  Integer Indentation() const { return FIndentation; }
  // Deletes the oldest files beyond the size limit; true when one was deleted.
  bool PurgerParTaille();

 protected:
  // The writing of one text, once the switch allowed it.
  virtual void DoEcrire(const String& ATexte) = 0;
  virtual void DoEcrireJSON(TJSONValue* AValeur);
  String TexteIndentation() const;
  // Writes the text as one line of the current file (through the formatter cache).
  void EcrireLigne(const String& ATexte);
  String DossierFichiers();
  String ExtensionFichiers();

  // Journals are written from several threads: one lock covers a write.
  std::recursive_mutex FVerrou;
  bool FActif;

 private:
  std::unique_ptr<TCacheFormateurFichierTexte> FCacheFormateur;
  String FNomFichierCourant;
  String FNom;
  String FNomFichier;
  Integer FTailleMaxMo;
  Byte FOptionAdministration;
  Integer FIndentation = 0;
  Byte FModeTri;
  String FEntete;
};

// The journal that writes through its own daily trace writer.
class TTraceurCustomJournalAsync : public TCustomJournal {
  CY_CLASSE(TTraceurCustomJournalAsync, TCustomJournal)
 public:
  TTraceurCustomJournalAsync() : TTraceurCustomJournalAsync(String(), String(), true, 1, false, 0, 0) {}
  TTraceurCustomJournalAsync(const String& ANom, const String& ANomDossier, bool ALibererAZero,
                             Integer ANbFichiersMax, bool AActif, Integer ATailleMaxMo, Byte AOptionAdministration,
                             Int64 ADelaiEcritureMs = 10000);
  ~TTraceurCustomJournalAsync() override;
  String GetTypeContenu() override { return u"text/plain"; }

 protected:
  void DoEcrire(const String& ATexte) override;

 private:
  TThreadTraceurAsync* FThread = nullptr;
};

// A journal with one file per local day ("yyyy-mm-dd") or month ("yyyy-mm")
// named around the folder and extension of its pattern.
class TJournalHttpPeriodiqueSimple : public TCustomJournal {
  CY_CLASSE(TJournalHttpPeriodiqueSimple, TCustomJournal)
 public:
  TJournalHttpPeriodiqueSimple() : TJournalHttpPeriodiqueSimple(String(), String(), true, true, 0, false, 0, 0, String()) {}
  // AGenreHorodatage: 0 none, 1 "dd/mm/yyyy hh:nn:ss:zzz", 2 local ISO 8601
  // with milliseconds and offset; the stamp is followed by " : ".
  TJournalHttpPeriodiqueSimple(const String& ANom, const String& ANomFichier, bool ALibererAZero, bool AJournalier,
                               Byte AGenreHorodatage, bool ATracerActivation, Integer ATailleMaxMo,
                               Byte AOptionAdministration, const String& ASuffixe);
  String GetNomFichier() override;
  // The file of a local date: the pattern's folder, "yyyy-mm-dd" (daily) or
  // "yyyy-mm" (monthly), and the pattern's extension.
  String GetNomFichierPourDate(TDateTime ADate);
  String GetTypeContenu() override { return u"text/plain"; }
  void SetActif(bool AActif) override;

 protected:
  void DoEcrire(const String& ATexte) override;

  bool FJournalier;
  Byte FGenreHorodatage;
  bool FTracerActivation;
  String FSuffixe;
};

// The same journal writing one JSON object per line, each with its "date"
// first (local ISO 8601); no activation lines.
class TJournalHttpPeriodiqueSimpleJSON : public TJournalHttpPeriodiqueSimple {
  CY_CLASSE(TJournalHttpPeriodiqueSimpleJSON, TJournalHttpPeriodiqueSimple)
 public:
  TJournalHttpPeriodiqueSimpleJSON() : TJournalHttpPeriodiqueSimpleJSON(String(), String(), true, true, 0, 0) {}
  TJournalHttpPeriodiqueSimpleJSON(const String& ANom, const String& ANomFichier, bool ALibererAZero, bool AJournalier,
                                   Integer ATailleMaxMo, Byte AOptionAdministration);

 protected:
  // {"date":..., "message":...}
  void DoEcrire(const String& ATexte) override;
  // The object's text, with "date" put first when it has none.
  void DoEcrireJSON(TJSONValue* AValeur) override;
};

// The clock of the journals' stamps and file names: milliseconds since
// 1970-01-01 UTC. None restores the system clock (tests give their own).
using TFonctionHeureJournaux = Int64 (*)();
void DefinirHorlogeJournaux(TFonctionHeureJournaux AHorloge);

// Local-time stamps of the journals.
String HorodatageLocalJournal();  // "dd/mm/yyyy hh:nn:ss:zzz"
String HorodatageLocalIso8601();  // "yyyy-mm-ddThh:nn:ss.zzz+hh:mm", "Z" for a zero offset

CY_RESOURCESTRING(Journal, STraceActivee, u"Trace activée");
CY_RESOURCESTRING(Journal, STraceDesactivee, u"Trace désactivée");

}  // namespace cy

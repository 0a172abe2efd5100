// The process-wide translation dictionary: built from the translation bases
// of the resource module and the resource-string definitions of the program's
// modules, it gives every text of the program in the calling thread's
// preferred languages, French when none of them is translated.
#pragma once

#include <memory>

#include "foundation/base/ClasseFinalisable.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/ResourceString.h"
#include "foundation/system/LanguesPreferees.h"

namespace cy {

// The neutral French language: the language in which the program's texts are written.
inline constexpr Word cIdLangueFrancais = 12;

CY_RESOURCESTRING(DictionnaireTraductions, SInstallationIncorrecte,
                  u"Installation incorrecte : impossible de charger le module de ressources.");
CY_RESOURCESTRING(DictionnaireTraductions, SCleTraductionEnDoublon, u"La clé de traduction %s est en doublon.");

// The resources of a module, by name and language ("CHAINES" in several languages).
struct IRessourcesModule : virtual IInterface {
  CY_INTERFACE(IRessourcesModule, "{5B0E1F7C-2D5A-4C11-9E63-7A1D2B3C4E51}")
  // The languages in which a resource of that name exists, in the module's order.
  virtual TArray<Word> LanguesRessource(const String& ANom) = 0;
  virtual bool LireRessource(const String& ANom, Word ALangue, TBytes& AOctets) = 0;
};

// Resources held in memory (the content of a resource archive, or a test's).
class TRessourcesEnMemoire : public TObjetInterfacable, public virtual IRessourcesModule {
  CY_CLASSE(TRessourcesEnMemoire, TObjetInterfacable)
  CY_INTERFACES(IRessourcesModule)
 public:
  TRessourcesEnMemoire() = default;
  // A second resource of the same name and language replaces the first.
  void AjouterRessource(const String& ANom, Word ALangue, TBytes AOctets);
  TArray<Word> LanguesRessource(const String& ANom) override;
  bool LireRessource(const String& ANom, Word ALangue, TBytes& AOctets) override;

 private:
  struct TRessource {
    String Nom;
    Word Langue;
    TBytes Octets;
  };
  TArray<TRessource> FRessources;
};

// The resource module attached to the program (none: the program keeps its
// own French texts). Set at start-up by the language configuration.
void AttacherModuleDeRessources(IPtr<IRessourcesModule> AModule);
IPtr<IRessourcesModule> ModuleDeRessourcesAttache();

// The modules of the program that carry resource-string definitions ("DRC"
// text, Windows-1252): each registered once with its handle.
void EnregistrerDefinitionsModule(UInt64 AModule, TBytes ADefinitions);
void OublierDefinitionsModules();

// Rewrites texts with a base's own vocabulary.
struct IPersonnalisationTraductions : virtual IInterface {
  CY_INTERFACE(IPersonnalisationTraductions, "{A35DF146-8576-4B6C-9356-0EA39E5B0831}")
  virtual void ModifierTraduction(String& ATexte, Word AIdLangue) = 0;
};

struct IDictionnaireTraductions : virtual IInterface {
  CY_INTERFACE(IDictionnaireTraductions, "{78D992CA-0BA9-4117-9B85-4B7B3A511AAF}")
  virtual TArray<Word> GetLangues() = 0;
  virtual TArray<Word> GetLanguesEvaluees() = 0;
  virtual String GetTraduction(const String& ACle) = 0;
  virtual String GetTraductionRessource(UInt64 AModule, UInt64 AIdRessource) = 0;
  virtual void PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation, Word AIdLangue) = 0;
  // Texts are known, and identifiers too when modules brought definitions.
  virtual bool EstValide() = 0;
};

// Key of a resource string in a module.
struct TypeModuleEtIdRessource {
  UInt64 Module = 0;
  UInt64 IdRessource = 0;
  friend bool operator==(const TypeModuleEtIdRessource&, const TypeModuleEtIdRessource&) = default;
};

// One translatable text: one element per language of the dictionary.
class TChaineMultilingue {
 public:
  explicit TChaineMultilingue(std::size_t ANombreLangues);
  // True and the text when that language's text is known.
  bool GetTraductionDeLangue(Integer AIndiceLangue, String& ATexte) const;
  void SetTraductionDeLangue(Integer AIndiceLangue, const String& ATexte);
  // True the first time, false afterwards.
  bool Referencer();
  // The text in the calling thread's languages; false when no known text
  // was found (the text is then empty).
  bool GetTraduction(const TArray<Word>& ALangues, Integer AIndiceDefaut, bool AAjouterPrefixe, String& ATexte) const;
  static TArray<Word> LanguesEvaluees(const TArray<Word>& ALangues, Integer AIndiceDefaut);
  void Personnaliser(Integer AIndiceLangue, IPersonnalisationTraductions* APersonnalisation, Word AIdLangue);

  const String& Prefixe() const { return FPrefixe; }
  void SetPrefixe(const String& APrefixe) { FPrefixe = APrefixe; }

 private:
  TArray<String> FTraductions;
  TArray<Boolean> FDefinies;
  TArray<String> FTraductionsInit;
  TArray<Boolean> FPersonnalisees;
  String FPrefixe;
  Boolean FDejaReferencee = false;
};

class TDictionnaireTraductions : public TObjetInterfacable, public virtual IDictionnaireTraductions {
  CY_CLASSE(TDictionnaireTraductions, TObjetInterfacable)
  CY_INTERFACES(IDictionnaireTraductions)
 public:
  // Built from the attached resource module; raises "Installation incorrecte..."
  // when none is attached.
  TDictionnaireTraductions();
  // Built from the given module (none raises the same error).
  explicit TDictionnaireTraductions(IRessourcesModule* AModule);
  ~TDictionnaireTraductions() override;

  TArray<Word> GetLangues() override;
  TArray<Word> GetLanguesEvaluees() override;
  String GetTraduction(const String& ACle) override;
  String GetTraductionRessource(UInt64 AModule, UInt64 AIdRessource) override;
  void PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation, Word AIdLangue) override;
  bool EstValide() override;

  // The text of a key in the calling thread's languages; false when the key
  // has no known text in any language that could be chosen.
  bool ChercherTraduction(const String& ACle, String& ATexte);
  bool LangueDevAjoutee() const;
  // Reads the resource-string definitions of a module (Windows-1252 text).
  void AnalyserDrc(UInt64 AModule, const String& ATexte);

  TDictionnaireTraductions(const TDictionnaireTraductions&) = delete;
  TDictionnaireTraductions& operator=(const TDictionnaireTraductions&) = delete;

 private:
  void Construire(IRessourcesModule* AModule);
  void ChargerLangues(IRessourcesModule* AModule);
  void ChargerChaines(IRessourcesModule* AModule, Integer AIndiceLangue);
  TChaineMultilingue& ChaineParCle(const String& ACle);

  // The languages, the texts by key and by module identifier and their lock,
  // kept in the .cpp: this header is included widely.
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
};

// The process-wide dictionary: created once, on the program's main thread, at
// the first request; released by its finalisation (which also allows a later
// creation, for tests and restarts).
class TSingletonDictionnaireTraductions : public TClasseFinalisable {
  CY_CLASSE_FINALISABLE(TSingletonDictionnaireTraductions)
 public:
  // The dictionary, or none (another thread before the creation, or a failed creation).
  static IPtr<IDictionnaireTraductions> GetDictionnaire();
  static void Finaliser();
};

// Every load of a resource string: the dictionary's text of its key, the
// compiled French text when the dictionary has none or there is no dictionary.
String ChargerChaineRessourceRec(const TResourceString& ARes);
// The text of a module's resource identifier through the dictionary, else
// the module's own definitions (French); empty when unknown.
String ChargerChaineRessource(UInt64 AModule, UInt64 AIdRessource);
String ChargerChaineModule(UInt64 AModule, UInt64 AIdRessource);
// Routes every LoadResString of the program through ChargerChaineRessourceRec.
void InstallerTraductions();
// Applies a base's vocabulary to one language of the process-wide dictionary.
void PersonnaliserToutesTraductions(IPersonnalisationTraductions* APersonnalisation, Word AIdLangue);
// The start-up check: raises "Installation incorrecte..." without a valid dictionary.
void VerifierTraductionsAuDemarrage();
// Puts VerifierTraductionsAuDemarrage on the process's start-up chain, after
// the routines registered before it (they run first); once, however often called.
void InstallerVerificationTraductions();

}  // namespace cy

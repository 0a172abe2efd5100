// The program's language and resource module, chosen at start-up from the
// language configuration file (".lng" beside the program), the command line
// and the settings store; the resource module (an archive of the translation
// bases and the module's version) is checked, kept up to date over HTTPS
// against an expected digest, loaded and attached for the translation dictionary.
#pragma once

#include <memory>

#include "foundation/base/Classe.h"
#include "foundation/base/TypeInfo.h"
#include "foundation/system/DictionnaireTraductions.h"
#include "foundation/system/Version.h"

namespace cy {

CY_RESOURCESTRING(ChangementDeLangue, SModuleRessourceIntrouvable, u"Module de ressource introuvable");

// One language offered by the resource module.
#define CY_CHAMPS_TypeDefinitionLangue(C)            \
  C(Word, IdLangue, 0)                               \
  C(Word, IdLangueNeutre, 0)                         \
  C(Boolean, SeuleLangueDeCetteLangueNeutre, false)  \
  C(String, Description)                             \
  C(Boolean, Actif, false)
CY_DECLARER_RECORD(TypeDefinitionLangue);
using TypeDefinitionsLangues = TArray<TypeDefinitionLangue>;

// Names inside the resource archive: "CHAINES/<language identifier in
// decimal>" holds the translation base of a language, "VERSION" the module's
// version as text ("2024.1.7.3").
inline constexpr const char16_t* cEntreeChaines = u"CHAINES/";
inline constexpr const char16_t* cEntreeVersion = u"VERSION";

// The resource module file while it is being loaded.
class TModuleDeRessources : public TObject {
  CY_CLASSE(TModuleDeRessources, TObject)
 public:
  explicit TModuleDeRessources(const String& ANomFichier) : FNomFichier(ANomFichier) {}
  const String& NomFichier() const { return FNomFichier; }

  // The module's content (loaded on first call); with AAppelantProprietaire
  // the caller takes it over and the module holds none afterwards. Raises when
  // the archive cannot be read.
  IPtr<IRessourcesModule> Handle(bool AAppelantProprietaire);
  // The version written in the archive; empty when it has none.
  TypeVersion Version();
  // Attaches the content as the program's resource module.
  void AttacherATousLesModules();

  // Brings the file up to date from ABaseUrl + its file name, over HTTPS
  // only. AEmpreinteAttendue is the SHA-256 (hexadecimal) the module must
  // have; it comes from the configuration, never from the download server.
  // True when the file on disk has that digest (already, or after the
  // download, written under a temporary name and renamed). A CA bundle
  // replaces the system's for the peer check when given.
  bool MettreAJour(const String& ABaseUrl, const String& AEmpreinteAttendue, const String& AFichierCA = String());

 private:
  String FNomFichier;
  IPtr<IRessourcesModule> FDernierHandle;
  bool FVersionLue = false;
  TypeVersion FVersion;
};

// The process's language configuration.
class TChangementDeLangue : public TObject {
  CY_CLASSE(TChangementDeLangue, TObject)
 public:
  // Reads the configuration file beside the program (its name with ".lng").
  TChangementDeLangue();
  // Reads that configuration file (its folder is the folder of the modules).
  explicit TChangementDeLangue(const String& AFichierConfiguration);

  const String& NomFichierDll() const { return FNomFichierDll; }
  const String& CheminMiseAJour() const { return FCheminMiseAJour; }
  const String& EmpreinteModule() const { return FEmpreinteModule; }
  const TypeDefinitionsLangues& DefinitionsLangues() const { return FDefinitionsLangues; }
  Word LangueChoisie() const { return FLangueChoisie; }

  // Updates or checks the version of the module, loads and attaches it.
  bool ChargerModuleDeRessources();

 private:
  void Lire(const String& AFichierConfiguration);
  String FNomFichierDll;
  String FCheminMiseAJour;
  String FEmpreinteModule;
  TypeDefinitionsLangues FDefinitionsLangues;
  Word FLangueChoisie = 0;
};

// The process-wide configuration, created at the first call (a failed
// creation raises and is tried again at the next call).
TChangementDeLangue& GetChangementDeLangue();
TypeDefinitionsLangues DefinitionsLangues();
bool ChargerModuleDeRessourcesGlobal();
void LibererChangementDeLangue();
// The integer value of that name under "Software\Brenva\Locales" of the
// user's (AUtilisateur) or the machine's settings; false when missing.
bool LireLangueRegistre(bool AUtilisateur, const String& ANomValeur, Word& AIdLangue);
// Start-up: loads and attaches the resource module (any failure leaves the
// program with its French texts) and routes the texts through the
// translation dictionary, then puts the check of the dictionary on the
// start-up chain (InstallerVerificationTraductions). True when a module was attached.
bool InitialiserTraductionsProgramme();

// The language identifiers of a "Langues" value: decimal numbers separated by
// ",", "\" escaping the next character.
TArray<Word> DecoderLangues(const String& ALangues);

}  // namespace cy

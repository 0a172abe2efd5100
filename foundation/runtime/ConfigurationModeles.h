// Three small stores of settings files: the configuration models that a new
// version recovers from the most recent older one, the process-wide list of
// settings persistences by folder level, and the per-user customisation
// streams that the server keeps for its clients.
#pragma once

#include <map>

#include "foundation/runtime/InformationApplication.h"

namespace cy {

struct IDossierSpecial;

// The levels of the program's settings folders.
CY_ENUM(TypeNiveauDossierSpecial, NDS_Societe, NDS_Produit, NDS_Application, NDS_ApplicationCommun,
        NDS_AppliVersionnee);

// A settings persistence of one folder level (the settings module provides them).
struct IPersistanceParametresApplicatif : virtual IInterface {
  CY_INTERFACE(IPersistanceParametresApplicatif, "{C73EF5D4-8812-41B2-8343-57367A639BC8}")
  virtual TypeNiveauDossierSpecial GetNiveauDossierSpecial() = 0;
};

struct IListePersistanceParametresApplicatif : virtual IInterface {
  CY_INTERFACE(IListePersistanceParametresApplicatif, "{034C19B5-540C-4EE5-919C-A86677BFBEC0}")
  virtual IPtr<IPersistanceParametresApplicatif> GetPersistance(TypeNiveauDossierSpecial ANiveau) = 0;
  // Raises "Doublons non autorisés" when the level already has one.
  virtual void AjouterPersistance(IPersistanceParametresApplicatif* APersistance) = 0;
};

class TListePersistanceParametresApplicatif : public TObjetInterfacable,
                                              public virtual IListePersistanceParametresApplicatif {
  CY_CLASSE(TListePersistanceParametresApplicatif, TObjetInterfacable)
  CY_INTERFACES(IListePersistanceParametresApplicatif)
 public:
  TListePersistanceParametresApplicatif() = default;
  IPtr<IPersistanceParametresApplicatif> GetPersistance(TypeNiveauDossierSpecial ANiveau) override;
  void AjouterPersistance(IPersistanceParametresApplicatif* APersistance) override;

 private:
  std::map<TypeNiveauDossierSpecial, IPtr<IPersistanceParametresApplicatif>> FPersistances;
};

// Configuration models: the XML settings document of a version saved as
// "<first>_<second>.mxcfg" (compatibility version), and the model of the most
// recent strictly older version found for a version that has none.
struct IRecuperateurConfiguration : virtual IInterface {
  CY_INTERFACE(IRecuperateurConfiguration, "{844C6D23-0112-42E6-B0D9-14833C146169}")
  // Saves the settings document (its XML text).
  virtual void EnregistrerConfiguration(const String& ADocumentXml) = 0;
  // The XML text of the model found, empty when none (never raises).
  virtual String LireConfiguration() = 0;
};

class TRecuperateurConfiguration : public TObjetInterfacable, public virtual IRecuperateurConfiguration {
  CY_CLASSE(TRecuperateurConfiguration, TObjetInterfacable)
  CY_INTERFACES(IRecuperateurConfiguration)
 public:
  TRecuperateurConfiguration() = default;
  // ADossierCommun: the application's settings folder common to all versions
  // (models go in its "Modeles" sub-folder); ADossierApplication: the
  // application's own folder, whose older models are moved into it.
  TRecuperateurConfiguration(IInformationApplication* AInformationApplication, const String& ADossierCommun,
                             const String& ADossierApplication);
  // The same folders taken from the special folders: the common settings
  // folder of all versions with the country (created), and the application's.
  TRecuperateurConfiguration(IInformationApplication* AInformationApplication, IDossierSpecial* ADossierSpecial);

  virtual String GetRepertoireModeles();
  virtual String GetNomFichierConfiguration();
  virtual bool ChercherFichierConfiguration(String& ANomFichier);
  void EnregistrerConfiguration(const String& ADocumentXml) override;
  String LireConfiguration() override;

  // "%d_%d.mxcfg" of the compatibility version.
  static String NomFichierModele(const TypeVersion& AVersion);

 private:
  IPtr<IInformationApplication> FInformationApplication;
  String FDossierCommun;
};

// Per-user customisation streams: one "util" file per base, user kind, user
// and client kind, with an older "imp" companion folded into it.
class TGestionnaireFluxPersonnalisationsUtilisateur {
 public:
  TGestionnaireFluxPersonnalisationsUtilisateur() = delete;
  static String NomFichier(const String& ANomBase, Byte AGenreUtilisateur, Cardinal AIdentUtilisateur,
                           Byte AGenreClient, const String& AExtension);
  static TBytes RecupererFlux(const String& ANomBase, Byte AGenreUtilisateur, Cardinal AIdentUtilisateur,
                              Byte AGenreClient);
  static void SauverFlux(const TBytes& AFlux, const String& ANomBase, Byte AGenreUtilisateur,
                         Cardinal AIdentUtilisateur, Byte AGenreClient);
  static void EffacerFlux(const String& ANomBase, Byte AGenreUtilisateur, Cardinal AIdentUtilisateur,
                          Byte AGenreClient, bool& AFluxInexistant);
};

// An optional directory manager that a component may register in an
// extension dictionary: the folder configured for a key ("ARCHIVAGE",
// "SAUVEGARDE", the external-file kinds), empty when none is configured.
// No component of this program registers one; users go through
// RepertoireDuGestionnaire, which accepts its absence.
struct IGestionnaireRepertoire : virtual IInterface {
  CY_INTERFACE(IGestionnaireRepertoire, "{4CB5C01A-2CE1-4A6D-A918-1B2FACA6E636}")
  virtual String GetRepertoire(const String& ACle) = 0;
};

// The folder that the manager gives for the key; the empty string without a manager.
String RepertoireDuGestionnaire(IGestionnaireRepertoire* AGestionnaire, const String& ACle);

}  // namespace cy

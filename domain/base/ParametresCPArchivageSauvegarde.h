// The archiving and backup parameter blocks shared by the maker's products:
// when and where the base is archived automatically, how often and where it is
// backed up. Each folder is held enciphered with the base's cipher; the
// default folder comes from the base's folder manager or, without one, from
// the folder of the base file joined with the block's folder name.
#pragma once

#include "domain/vocabulaire/EnumerationsApplication.h"
#include "domain/base/ParametresObjetsBase.h"
#include "foundation/security/ChaineChiffree.h"

namespace cy {

#define CY_PARAMETRES_Archivage(P)                                              \
  P(ArchivageActif, Boolean, 0, u"ARCHIVAGEACTIF")                              \
  P(OptionsArchivage, TypeOptionsArchivage, 1, u"OPTIONSARCHIVAGE")             \
  P(HeureArchivage, TDateTime, 2, u"HEUREARCHIVAGE")                            \
  P(NombreArchivesMax, Integer, 3, u"NOMBREARCHIVESMAX")                        \
  P(RepertoireArchivage, TypeChaineChiffree, 4, u"REPERTOIREARCHIVAGE")         \
  P(DateProchainArchivage, TDateTime, 5, u"DATEPROCHAINARCHIVAGE")              \
  P(AvecPhoto, Boolean, 6, u"AVECPHOTO")                                        \
  P(AvecDocJoint, Boolean, 7, u"AVECDOCJOINT")                                  \
  P(AvecLettreEnvoyee, Boolean, 8, u"AVECLETTREENVOYEE")

CY_DECLARER_PARAMETRES(Archivage, "{4BA9247E-B4AB-4520-A8A1-31EF281C1581}", "{F86027F3-19AD-41BE-8F85-A5EBFFC204D3}");

#define CY_PARAMETRES_Sauvegarde(P)                                                     \
  P(SauvegardeActive, Boolean, 0, u"SAUVEGARDEACTIVE")                                  \
  P(FrequenceSauvegarde, Integer, 1, u"FREQUENCESAUVEGARDE")                            \
  P(RepertoireSauvegarde, TypeChaineChiffree, 2, u"REPERTOIRESAUVEGARDE")               \
  P(CompteurDerniereSauvegarde, Integer, 3, u"COMPTEURDERNIERESAUVEGARDE")              \
  P(DateDerniereSauvegarde, TDateTime, 4, u"DATEDERNIERESAUVEGARDE")

CY_DECLARER_PARAMETRES(Sauvegarde, "{4B1AB3CD-45B9-4AA4-9C03-0BD107CDB4E4}", "{4C38ADE6-15E9-4A91-AAD8-8F645AA0782A}");

CY_RESOURCESTRING(ParametresCPArchivageSauvegarde, SRepertoireRefuse,
                  u"Le dossier « %s » ne peut pas être créé : il doit rester dans le dossier « %s », sans « .. » ni caractère de contrôle");

namespace detail_ParametresCPArchivageSauvegarde {

// What the archiving and backup blocks share: the folder name given by the
// product class, whether it is added to a folder the manager gives, and the
// default folder built from them.
class TRepertoireBloc {
 public:
  TRepertoireBloc(String ANomRepertoire, Boolean AAjouterNomRepertoire)
      : FNomRepertoire(std::move(ANomRepertoire)), FAjouterNomRepertoire(AAjouterNomRepertoire) {}
  const String& NomRepertoire() const noexcept { return FNomRepertoire; }
  Boolean AjouterNomRepertoire() const noexcept { return FAjouterNomRepertoire; }

 protected:
  // The manager's folder for AClef ("ARCHIVAGE", "SAUVEGARDE"); without one,
  // the base file's folder joined with the folder name.
  String RepertoireParDefautPour(const TParametresBase& ABloc, const String& AClef) const;
  // The folder the default comes from (the manager's, else the base file's):
  // a folder outside it is never created.
  String RacinePour(const TParametresBase& ABloc, const String& AClef) const;
  // Creates ARepertoire with its parents when it stays inside ARacine (no
  // "..", no control character); otherwise raises SRepertoireRefuse.
  static void CreerRepertoire(const String& ARepertoire, const String& ARacine);

 private:
  String FNomRepertoire;
  Boolean FAjouterNomRepertoire;
};

}  // namespace detail_ParametresCPArchivageSauvegarde

class TParametresCPArchivage : public _TParametresArchivage,
                               public detail_ParametresCPArchivageSauvegarde::TRepertoireBloc {
  CY_CLASSE(TParametresCPArchivage, _TParametresArchivage)
 public:
  // Every field zero; marked initialised.
  TParametresCPArchivage(const String& ANomRepertoire, Boolean AAjouterNomRepertoire);

  // A new object of the actual class holding the same values.
  virtual TParametresCPArchivage* Copier();

  // The defaults, written directly: active, daily, 08:00, 15 archives, the
  // default folder enciphered (left empty while the base's cipher is not ready), the
  // next archiving today at 08:00 (tomorrow when ADemainSiPasse and that
  // moment is already past), no photo, attachment or sent letter.
  void Reinitialiser(Boolean ADemainSiPasse = false);
  void ReinitialiserA(TDateTime AMaintenant, Boolean ADemainSiPasse);

  String RepertoireParDefaut() const;
  // The deciphered folder (empty when none is set).
  String RepertoireEnClair() const;
  // With AForcer or an empty folder, the default folder is stored; a
  // non-empty one is created with its parents.
  void InitialiserRepertoire(Boolean AForcer);

  // The enciphered folders compare by their clear texts when the base has a cipher.
  void SetRepertoireArchivage(const TypeChaineChiffree& ARepertoireArchivage) override;
  // The stored bytes of the folder are brought to the base's current cipher.
  void LireValeurs(IFormatter* AFormateur) override;

 protected:
  // The object Copier fills; the product classes give theirs.
  virtual TParametresCPArchivage* CreerInstance();
};

class TParametresCPSauvegarde : public _TParametresSauvegarde,
                                public detail_ParametresCPArchivageSauvegarde::TRepertoireBloc {
  CY_CLASSE(TParametresCPSauvegarde, _TParametresSauvegarde)
 public:
  TParametresCPSauvegarde(const String& ANomRepertoire, Boolean AAjouterNomRepertoire);

  virtual TParametresCPSauvegarde* Copier();

  // The defaults, written directly: active, every 24 hours, the default folder
  // enciphered (empty while the base's cipher is not ready), counter 0, no backup yet.
  void Reinitialiser();

  String RepertoireParDefaut() const;
  String RepertoireEnClair() const;
  // With AForcer or an empty folder, the default folder is stored; then a
  // non-empty folder that does not exist is created with its parents.
  void InitialiserRepertoire(Boolean AForcer);

  void SetRepertoireSauvegarde(const TypeChaineChiffree& ARepertoireSauvegarde) override;
  void LireValeurs(IFormatter* AFormateur) override;

 protected:
  virtual TParametresCPSauvegarde* CreerInstance();
};

}  // namespace cy

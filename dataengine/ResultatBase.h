// Results of the server-side services: the general results (insufficient
// rights, refused deletions and modifications, default articles, cancelled
// treatments...), the serialisable exceptions the services raise, and the
// results of operations on arrays of articles, which record each element's
// outcome under the array option the caller chose.
#pragma once

#include <vector>

#include "dataengine/DeclarationResultats.h"
#include "dataengine/ResultatsBase.h"

namespace cy {

class TCustomXi;
class TXiClientServeur_;

// How an operation on an array of articles treats a failed element.
//  OOT_AnnulerSiErreur: one base transaction; the first failure raises and rolls everything back.
//  OOT_ContinuerSiErreur: failures recorded, the loop goes on; a result only when something was recorded.
//  OOT_ContinuerSiErreurRetourSucces: the same, and the array result is always returned.
CY_ENUM(TypeOptionOperationTableau, OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces);

// Marks the results that report a lack of rights.
struct IResultatDroitsInsuffisant : virtual IInterface {
  CY_INTERFACE(IResultatDroitsInsuffisant, "{CFEC5AD5-A0C1-4902-93B7-CBCD2F51D278}")
};

// What a caller reads of an array result.
struct IResultatOperationTableau : virtual IResultat {
  CY_INTERFACE(IResultatOperationTableau, "{936599E3-72BD-4AD9-BECD-C4E00036497F}")
  virtual Integer NombreSucces() = 0;
  virtual TArray<Cardinal> NumerosEchecs() = 0;
  virtual TArray<Cardinal> NumerosAnnulations() = 0;
  virtual Integer NombreEchecs() = 0;
};

// How a service fills the result of an operation per article number.
struct IEditionResultatOperationTableau : virtual IInterface {
  CY_INTERFACE(IEditionResultatOperationTableau, "{FB5F824E-473C-45BC-8232-07B779DB1D13}")
  // The element raised: its carried result, or an error with its message, is
  // recorded. With AContinuer False a failure raises the element's exception.
  virtual Boolean AjouterException(const std::exception& AException, Cardinal ANumero, Boolean AContinuer) = 0;
  // False, and nothing recorded, when the exception carries no result.
  virtual Boolean AjouterExceptionAvecResultat(const std::exception& AObjet, Cardinal ANumero, Boolean AContinuer) = 0;
  // True when the element counts as a success.
  virtual Boolean EnregistrerResultat(IResultat* AResultat, Cardinal ANumero, Boolean AContinuer) = 0;
  // The result itself, or nil when the option does not ask for it and nothing was recorded.
  virtual IPtr<IResultat> ResultatSelonOption(TypeOptionOperationTableau AOption) = 0;
  virtual void AjouterSucces(Cardinal ANumero, Integer ANombreSupplementaire) = 0;
  virtual void AjouterEchec(Cardinal ANumero) = 0;
  virtual void AjouterAnnulation(Cardinal ANumero) = 0;
  virtual void AjouterSousResultat(IResultat* AResultat) = 0;
  virtual void SetAutoriserNumerosInexistants(Boolean AValeur) = 0;
  virtual void SetTable(TXiClientServeur_* ATable) = 0;
};

// How a service fills the result of an operation per position in its input array.
struct ICreationResultatOperationTableau : virtual IInterface {
  CY_INTERFACE(ICreationResultatOperationTableau, "{03A5D8ED-8E52-4C04-B991-ED62BC1E49E6}")
  virtual Boolean AjouterException(const std::exception& AException, Integer AIndice, Boolean AContinuer) = 0;
  virtual Boolean AjouterExceptionAvecResultat(const std::exception& AObjet, Integer AIndice, Boolean AContinuer) = 0;
  virtual Boolean EnregistrerResultat(IResultat* AResultat, Integer AIndice, Cardinal ANumero, Boolean AContinuer) = 0;
  virtual IPtr<IResultat> ResultatSelonOption(TypeOptionOperationTableau AOption) = 0;
  virtual void SetSucces(Integer AIndice, Cardinal ANumero) = 0;
  virtual void SetEchec(Integer AIndice) = 0;
  // False also for a position outside the array.
  virtual Boolean NumeroSiSucces(Integer AIndice, Cardinal& ANumero) = 0;
  virtual void AjouterSousResultat(IResultat* AResultat) = 0;
};

// The outcome of an operation per article number: successes counted,
// failures and cancellations listed in the order recorded.
class TResultatOperationTableau : public TResultat,
                                  public virtual IResultatOperationTableau,
                                  public virtual IEditionResultatOperationTableau {
  CY_CLASSE(TResultatOperationTableau, TResultat)
  CY_INTERFACES(IResultatOperationTableau, IEditionResultatOperationTableau)
 public:
  TResultatOperationTableau() = default;

  bool EstErreur() override { return !FEchecs.empty(); }
  bool EstAnnulation() override;

  Integer NombreSucces() override { return FNombreSucces; }
  TArray<Cardinal> NumerosEchecs() override { return FEchecs; }
  TArray<Cardinal> NumerosAnnulations() override { return FAnnulations; }
  Integer NombreEchecs() override { return static_cast<Integer>(FEchecs.size()); }

  Boolean AjouterException(const std::exception& AException, Cardinal ANumero, Boolean AContinuer) override;
  Boolean AjouterExceptionAvecResultat(const std::exception& AObjet, Cardinal ANumero, Boolean AContinuer) override;
  Boolean EnregistrerResultat(IResultat* AResultat, Cardinal ANumero, Boolean AContinuer) override;
  IPtr<IResultat> ResultatSelonOption(TypeOptionOperationTableau AOption) override;
  void AjouterSucces(Cardinal ANumero, Integer ANombreSupplementaire) override;
  void AjouterEchec(Cardinal ANumero) override { FEchecs.push_back(ANumero); }
  void AjouterAnnulation(Cardinal ANumero) override { FAnnulations.push_back(ANumero); }
  void AjouterSousResultat(IResultat* AResultat) override;
  void SetAutoriserNumerosInexistants(Boolean AValeur) override { FAutoriserNumerosInexistants = AValeur; }
  void SetTable(TXiClientServeur_* ATable) override { FTable = ATable; }

  TXiClientServeur_* GetTable() const noexcept { return FTable; }
  Boolean GetAutoriserNumerosInexistants() const noexcept { return FAutoriserNumerosInexistants; }

  // After the sub-results: the table's stored name, the success count, then
  // the failures and the cancellations, each a count and the articles' Idents.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

 protected:
  Integer FNombreSucces = 0;
  std::vector<Cardinal> FEchecs;
  std::vector<Cardinal> FAnnulations;
  TXiClientServeur_* FTable = nullptr;  // not owned
  Boolean FAutoriserNumerosInexistants = false;
};

// The outcome of an operation per position in its input array: the number of
// the article produced for each element and the element's state.
class TResultatOperationTableauAvecIndices : public TResultat,
                                             public virtual IResultatOperationTableau,
                                             public virtual ICreationResultatOperationTableau {
  CY_CLASSE(TResultatOperationTableauAvecIndices, TResultat)
  CY_INTERFACES(IResultatOperationTableau, ICreationResultatOperationTableau)
 public:
  enum TypeEtatOperation : Integer { NonDefini, Succes, Echec, Annulation };

  TResultatOperationTableauAvecIndices() = default;
  TResultatOperationTableauAvecIndices(Integer ANombre, TCustomXi* ATable);

  // An element without article (failed, cancelled or never filled) makes an error.
  bool EstErreur() override;
  bool EstAnnulation() override;

  // Successes whose article exists.
  Integer NombreSucces() override;
  // Positions of the failed, resp. cancelled, entries whose article does not exist.
  TArray<Cardinal> NumerosEchecs() override;
  TArray<Cardinal> NumerosAnnulations() override;
  Integer NombreEchecs() override;

  Boolean AjouterException(const std::exception& AException, Integer AIndice, Boolean AContinuer) override;
  Boolean AjouterExceptionAvecResultat(const std::exception& AObjet, Integer AIndice, Boolean AContinuer) override;
  Boolean EnregistrerResultat(IResultat* AResultat, Integer AIndice, Cardinal ANumero, Boolean AContinuer) override;
  IPtr<IResultat> ResultatSelonOption(TypeOptionOperationTableau AOption) override;
  // A position outside the arrays is ignored.
  void SetSucces(Integer AIndice, Cardinal ANumero) override;
  void SetEchec(Integer AIndice) override;
  void SetAnnulation(Integer AIndice);
  Boolean NumeroSiSucces(Integer AIndice, Cardinal& ANumero) override;
  void AjouterSousResultat(IResultat* AResultat) override;

  Integer Nombre() const noexcept { return static_cast<Integer>(FNumeros.size()); }
  TypeEtatOperation Etat(Integer AIndice) const { return FEtats.at(static_cast<std::size_t>(AIndice)); }
  Cardinal Numero(Integer AIndice) const { return FNumeros.at(static_cast<std::size_t>(AIndice)); }
  TCustomXi* GetTable() const noexcept { return FTable; }

  // After the sub-results: the table's stored name, the entry count, then
  // per entry the Ident of its article and its state.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

 protected:
  Boolean ArticleExiste(Cardinal ANumero) const;
  Boolean IndiceValide(Integer AIndice) const noexcept {
    return AIndice >= 0 && static_cast<std::size_t>(AIndice) < FNumeros.size();
  }

  std::vector<Cardinal> FNumeros;
  std::vector<TypeEtatOperation> FEtats;
  TCustomXi* FTable = nullptr;  // not owned
};

// The results of the services, their exceptions and the array results.
// TResultatErreurFichierPhoto reports a failure, so it is an error (an array
// result counts it among the failures).
#define CY_RESULTATS_ResultatBase(R, X, E, H)                                                                          \
  R(TResultatBaseAnnulationTraitementAvecErreur, TResultatBase, u"Erreur sur traitement comptabilisée dans les Echecs", \
    Oui, Oui)                                                                                                          \
  R(TResultatBaseAnnulationTraitementSansErreur, TResultat, u"Erreur sur traitement comptabilisée dans les Succes",     \
    Non, Oui)                                                                                                          \
  R(TResultatBaseDroitsInsuffisants, TResultatBaseAnnulationTraitementAvecErreur, u"Droits insuffisants", Oui, Oui,     \
    IResultatDroitsInsuffisant)                                                                                        \
  R(TResultatBaseSuppressionElementImpossible, TResultatBase, u"Erreur(s) lors de la suppression d'un article", Oui,   \
    Non)                                                                                                               \
  R(TResultatBaseModificationElementImpossible, TResultatBase, u"Modification impossible", Oui, Non)                   \
  R(TResultatBaseModificationElementParDefautImpossible, TResultatBase, u"C'est un article par défaut !!", Oui, Non)   \
  R(TResultatModeleDocumentOriginalInexistant, TResultatBase,                                                          \
    u"Le modèle de document original est introuvable sur le disque.", Oui, Non)                                        \
  R(TResultatModeleBanniereOriginalInexistant, TResultatBase,                                                          \
    u"Le modèle de document original est introuvable sur le disque.", Oui, Non)                                        \
  R(TResultatBaseLoginDejaUtilise, TResultatBase, u"Cet identifiant est déjà utilisé !", Oui, Non)                     \
  R(TResultatErreurFichierPhoto, TResultat, u"Erreur lors de la manipulation d'un fichier photo", Oui, Non)             \
  R(TResultatBaseClassePrevNonConcerne1ereChaire, TResultatBaseAnnulationTraitementSansErreur,                         \
    u"La classe n'est pas soumise à la pondération de 1ère chaire", Non, Oui)                                          \
  R(TResultatBaseMefNonConcerne1ereChaire, TResultatBaseAnnulationTraitementSansErreur,                                \
    u"Le mef n'est pas soumis à la pondération de 1ère chaire", Non, Oui)                                              \
  R(TResultatErreurModeleDocument, TResultatBaseAnnulationTraitementSansErreur,                                        \
    u"Erreur lors de la lecture du modèle de document", Oui, Oui)                                                      \
  H(TResultatOperationTableau)                                                                                         \
  H(TResultatOperationTableauAvecIndices)                                                                              \
  R(TResultatBaseSuppressionTableauPartielle, TResultatOperationTableau,                                               \
    u"Erreur(s) lors de la suppression d'un tableau d'articles", Herite, Herite)                                       \
  R(TResultatBaseModificationTableauPartielle, TResultatOperationTableau,                                              \
    u"Erreur(s) lors de la modification d'un tableau d'articles", Herite, Herite)                                      \
  R(TResultatBaseCreationTableauPartielle, TResultatOperationTableau,                                                  \
    u"Erreur(s) lors de la création d'un tableau d'articles", Herite, Herite)                                          \
  R(TResultatBaseAJoutModifIndispoRencontreTableauPartielle, TResultatOperationTableau,                                \
    u"Erreur lors de la modification des indisponibilités rencontres", Herite, Herite)                                 \
  R(TResultatBaseCreationConseilsTableauPartielle, TResultatOperationTableau,                                          \
    u"Problème de construction de conseil pour classe", Herite, Herite)                                                \
  R(TResultatBaseCreationTableauPartielleAPartirEleve, TResultatOperationTableau,                                      \
    u"Erreur à l'affectation des options des élèves", Herite, Herite)                                                  \
  R(TResultatBaseAjouterAuParticipantConseilTableauPartielle, TResultatOperationTableau,                               \
    u"Erreur lors de l'ajout des indisponibilités participants conseil", Herite, Herite)                               \
  R(TResultatBaseEnleverAuParticipantConseilTableauPartielle, TResultatOperationTableau,                               \
    u"Erreur lors de la suppression des indisponibilités participants conseil", Herite, Herite)                        \
  E(EExceptionValeurObligatoire, EExceptionSerialisableAvecTitre)                                                      \
  E(EExceptionDoublon, EExceptionSerialisableAvecTitre)                                                                \
  E(EErreurModificationImpossible, EExceptionSerialisableAvecTitre)                                                    \
  E(EErreurCreationImpossible, EExceptionSerialisableAvecTitre)                                                        \
  E(EErreurSuppressionImpossible, EExceptionSerialisableAvecTitre)

CY_DECLARER_RESULTATS(CY_RESULTATS_ResultatBase, ClassesResultatBase);

// The array results of each kind, with empty lists.
IPtr<IEditionResultatOperationTableau> CreerResultatSuppressionTableau(Boolean AAutoriserNumerosInexistants);
IPtr<IEditionResultatOperationTableau> CreerResultatModificationTableau(Boolean AAutoriserNumerosInexistants);
IPtr<IEditionResultatOperationTableau> CreerResultatCreationTableau(Boolean AAutoriserNumerosInexistants);
IPtr<ICreationResultatOperationTableau> CreerResultatOperationTableauAvecIndices(Integer ANombre, TCustomXi* ATable);

}  // namespace cy

// The answers of a copy of the main data server's base to the server's
// synchronisation checks: a fingerprint of the base, the list of its article
// numbers, or a copy of the base saved to a file. The comparison is the
// server's work; this side only produces and sends.
#pragma once

#include "dataengine/NetBase.h"
#include "net/ServiceApp_VerificationsSynchronisationBase.h"

namespace cy {

struct IConsultationEtatModeExclusif;
struct IInvocateurMultiple;
class TAbonneVerificationsSynchronisationBase;

CY_RESOURCESTRING(VerificationsSynchronisationBase, SSuffixeCopieRefuse,
                  u"Le suffixe demandé pour la copie de vérification de la base est refusé.");
CY_RESOURCESTRING(VerificationsSynchronisationBase, SDossierCopiesInutilisable,
                  u"Le dossier des copies de vérification de la base est inutilisable : %s");
CY_RESOURCESTRING(VerificationsSynchronisationBase, SDossierCopiesNonConfigure,
                  u"Aucun dossier n'est configuré pour les copies de vérification de la base.");
CY_RESOURCESTRING(VerificationsSynchronisationBase, SBaseSansBaseEnMemoire,
                  u"La base ne tient aucune base en mémoire.");

// What the base's invoker calls: forwards to its owner (not counted), so that
// the invoker's reference does not hold an object the base may own.
class TRelaisVerificationsSynchronisationBase : public TObjetInterfacable,
                                                public virtual INotifieurVerificationsSynchronisationBase {
  CY_CLASSE(TRelaisVerificationsSynchronisationBase, TObjetInterfacable)
  CY_INTERFACES(INotifieurVerificationsSynchronisationBase)
 public:
  explicit TRelaisVerificationsSynchronisationBase(TAbonneVerificationsSynchronisationBase* AProprietaire)
      : FProprietaire(AProprietaire) {}
  void SurDemandeSauvegardeBaseClient(const String& ARepertoire, const String& ASuffixe) override;
  void SurDemandeEmpreinteBase(const String& ADateAppel) override;
  void SurDemandeDetailIdentsBase(const String& ADateAppel) override;
  void Oublier() noexcept { FProprietaire = nullptr; }

 private:
  TAbonneVerificationsSynchronisationBase* FProprietaire;
};

class TAbonneVerificationsSynchronisationBase : public TObjetInterfacable,
                                               public virtual INotifieurVerificationsSynchronisationBase {
  CY_CLASSE(TAbonneVerificationsSynchronisationBase, TObjetInterfacable)
  CY_INTERFACES(INotifieurVerificationsSynchronisationBase)
 public:
  // ADossierCopies: the one folder under which saved copies may be written
  // (the server may name a folder only inside it). AEnregistrer: registered,
  // owned, among the in-memory base's objects; otherwise the creator frees it.
  // AEtatModeExclusif may be nil.
  TAbonneVerificationsSynchronisationBase(TNetBase* ANetBase, Boolean AEnregistrer,
                                          IConsultationEtatModeExclusif* AEtatModeExclusif,
                                          const String& ADossierCopies);
  ~TAbonneVerificationsSynchronisationBase() override;

  // The server's folder when it lies inside the configured folder and is
  // usable, else the configured folder; the name
  // "<base>_<machine>_<suffix>.arch"; the copy written while state 10 is set.
  void SurDemandeSauvegardeBaseClient(const String& ARepertoire, const String& ASuffixe) override;
  // Unanswered while this client is in exclusive mode or holds its lock.
  void SurDemandeEmpreinteBase(const String& ADateAppel) override;
  void SurDemandeDetailIdentsBase(const String& ADateAppel) override;

  // The host name (with its domain), followed by "_" and the instance
  // identifier when there is one.
  String IdentiteMachine() const;
  const TGUID& GetIdentifiantInstance() const noexcept { return FIdInstance; }
  TNetBase* GetNetBase() const noexcept { return FNetBase; }
  // The folder a copy would go to for ARepertoire (created when needed).
  String DossierCopie(const String& ARepertoire) const;

 protected:
  // Writes the copy (the base's save-as with option 2).
  virtual IPtr<IResultat> EnregistrerCopie(const String& ANomFichier);

 private:
  Boolean EnModeExclusif() const;
  IPtr<IServiceVerificationsSynchronisationBaseAsync> Service() const;
  void SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);
  void OublierNetBase();

  TNetBase* FNetBase;
  TBaseXi* FBaseXi;
  TGUID FIdInstance{};
  IPtr<IConsultationEtatModeExclusif> FEtatModeExclusif;
  String FDossierCopies;
  IPtr<TRelaisVerificationsSynchronisationBase> FRelais;
  IPtr<IInvocateurMultiple> FInvocateur;
};

// A suffix of a copy's name that the server may choose: no separator, no
// "..", no control character.
Boolean SuffixeCopieAcceptable(const String& ASuffixe);

}  // namespace cy

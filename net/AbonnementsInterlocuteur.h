// Components that follow the connection of the main data server subscribe
// here by role: the subscriber list of one watched interlocutor tells each
// of them about connections and disconnections of a matching interlocutor,
// including the connection that already exists when it subscribes.
#pragma once

#include <vector>

#include "dataengine/Interlocuteur.h"

namespace cy {

// Told of the connection and disconnection of an interlocutor of its role.
// No GUID is given for it by the system: the name-based (version 5) GUID of
// "cy:IAbonneNotifCS".
struct IAbonneNotifCS : virtual IInterface {
  CY_INTERFACE(IAbonneNotifCS, "{AD408438-A951-5612-AF7B-28C12D0AAC2C}")
  // AInterlocuteur may be nil on a disconnection (the one last connected is meant).
  virtual void SignalerConnexion(Boolean AConnecte, IInterlocuteur* AInterlocuteur) = 0;
};

// No GUID is given for it by the system: the name-based (version 5) GUID of
// "cy:IAbonneurInterlocuteur".
struct IAbonneurInterlocuteur : virtual IInterface {
  CY_INTERFACE(IAbonneurInterlocuteur, "{84F30D95-87BE-543D-B985-D279E246E81A}")
  // Appends the subscriber to the record of ARole, then tells it at once of
  // the interlocutor of ARole (through ARoleSecours) when one is connected.
  virtual void Abonner(Integer ARole, Integer ARoleSecours, IAbonneNotifCS* AAbonne) = 0;
  // Removes the first occurrence of that subscriber from the record of ARole.
  virtual void Desabonner(Integer ARole, IAbonneNotifCS* AAbonne) = 0;
  // Stops watching, tells every subscriber of a disconnection without
  // interlocutor and forgets them all.
  virtual void Liberer() = 0;
};

class TAbonneurInterlocuteur;

// The listener of the watched interlocutor: hands its connections and
// disconnections to the subscriber list; every other event is ignored.
class TAbonneInterlocuteur : public TObjetInterfacable, public virtual IAbonneInterlocuteur {
  CY_CLASSE(TAbonneInterlocuteur, TObjetInterfacable)
  CY_INTERFACES(IAbonneInterlocuteur)
 public:
  // AAbonneur is not counted: it forgets this listener before it goes.
  explicit TAbonneInterlocuteur(TAbonneurInterlocuteur* AAbonneur) : FAbonneur(AAbonneur) {}
  void SurConnexion(IInterlocuteur* AInterlocuteur) override;
  void SurDeconnexion(IInterlocuteur* AInterlocuteur) override;
  void SurVerificationContraintesApplicatives(const TGUID&, std::unique_ptr<Exception>&) override {}
  void SurAjoutIdentifiantImage(const TGUID&) override {}
  void SurSuppressionIdentifiantImage(const TGUID&) override {}
  void SurTrace(const String&) override {}
  void SurErreur(IInterlocuteur*, const String&, Boolean) override {}
  void SurEnvoiNotification(IInterlocuteur*, const TGUID&, Integer, Boolean&) override {}
  void SurActivationConnecteur() override {}
  void SurDesactivationConnecteur() override {}
  void Oublier() noexcept { FAbonneur = nullptr; }

 private:
  TAbonneurInterlocuteur* FAbonneur;
};

// The subscribers of one role mask, in subscription order.
struct TypeAbonnesParRole {
  Integer Role = 0;
  std::vector<IPtr<IAbonneNotifCS>> Abonnes;
};

class TAbonneurInterlocuteur : public TObjetInterfacable, public virtual IAbonneurInterlocuteur {
  CY_CLASSE(TAbonneurInterlocuteur, TObjetInterfacable)
  CY_INTERFACES(IAbonneurInterlocuteur)
 public:
  // Subscribes its listener to AInterlocuteur's listeners.
  explicit TAbonneurInterlocuteur(IInterlocuteur* AInterlocuteur);
  ~TAbonneurInterlocuteur() override;

  void Abonner(Integer ARole, Integer ARoleSecours, IAbonneNotifCS* AAbonne) override;
  void Desabonner(Integer ARole, IAbonneNotifCS* AAbonne) override;
  void Liberer() override;

  // Calls, record by record, the subscribers of every record whose role mask
  // is wholly held by the interlocutor's roles.
  void Diffuser(Boolean AConnecte, IInterlocuteur* AInterlocuteur);
  const std::vector<TypeAbonnesParRole>& GetAbonnements() const noexcept { return FAbonnements; }

 private:
  IPtr<IInterlocuteur> FInterlocuteur;
  IPtr<TAbonneInterlocuteur> FAbonne;
  std::vector<TypeAbonnesParRole> FAbonnements;
};

// Base of the components told of connections: a disconnection is passed on
// only after a connection, and always with that connection's interlocutor
// when none is given.
class TAbonneNotifCS : public TObjetInterfacable, public virtual IAbonneNotifCS {
  CY_CLASSE(TAbonneNotifCS, TObjetInterfacable)
  CY_INTERFACES(IAbonneNotifCS)
 public:
  void SignalerConnexion(Boolean AConnecte, IInterlocuteur* AInterlocuteur) override;
  const IPtr<IInterlocuteur>& GetInterlocuteurConnecte() const noexcept { return FInterlocuteur; }

 protected:
  virtual void SurChangementConnexion(Boolean AConnecte, IInterlocuteur* AInterlocuteur) = 0;

 private:
  IPtr<IInterlocuteur> FInterlocuteur;
};

}  // namespace cy

// The instantiator of a client copy of the user base: the in-memory user
// base and its stored base, the replay of the main server's commands, the
// subscriber that applies the server-state notifications to the copy, and
// the public interlocutor through which the copy reaches the main server.
#pragma once

#include "domain/interfaces/NotifUTI_ModificationsBaseUTI.h"
#include "users/uti/ImplInstanciateurBaseUTI.h"

namespace cy {

class TBaseXiUTI;
struct IFournisseurInterlocuteur;
struct IInvocateurMultiple;
class TAbonneModificationEtatServeursUTI;

// Told of each user base the instantiator has just built.
// No GUID is given for it by the system: the name-based (version 5) GUID of
// "cy:IAbonneInstanciationBaseUTI".
struct IAbonneInstanciationBaseUTI : virtual IInterface {
  CY_INTERFACE(IAbonneInstanciationBaseUTI, "{27CCC3F5-F802-557C-A999-E3E3DA201F14}")
  virtual void SurInstanciation(TBaseXi* ABaseXi, TNetBase* ANetBase) = 0;
};

// What the base's invoker calls: forwards to its owner, which the base owns
// (so the invoker's reference does not hold the owner).
class TRelaisModificationEtatServeursUTI : public TObjetInterfacable,
                                           public virtual INotifieurCSModificationDonneesRAMUTI {
  CY_CLASSE(TRelaisModificationEtatServeursUTI, TObjetInterfacable)
  CY_INTERFACES(INotifieurCSModificationDonneesRAMUTI)
 public:
  explicit TRelaisModificationEtatServeursUTI(TAbonneModificationEtatServeursUTI* AProprietaire)
      : FProprietaire(AProprietaire) {}
  void SurModificationEtatServeurDonnees(Cardinal ANumeroServeurDonnees, TypeEtatServeur AEtat,
                                         const TBytes& AUtilisePar) override;
  void SurModificationEtatServeurSecondaire(Cardinal ANumeroServeurSecondaire, TypeEtatServeur AEtat,
                                            const TBytes& AUtilisePar) override;
  void Oublier() noexcept { FProprietaire = nullptr; }

 private:
  TAbonneModificationEtatServeursUTI* FProprietaire;
};

CY_RESOURCESTRING(ImplInstanciateurBaseUTIClient, STailleGUIDIncorrecte,
                  u"Un GUID se lit dans exactement %d octets, pas %d");

// Applies the main server's notifications of server states to the rows of
// the user base it serves. Owned by that base, which frees it.
class TAbonneModificationEtatServeursUTI : public TObjetInterfacable,
                                           public virtual INotifieurCSModificationDonneesRAMUTI {
  CY_CLASSE(TAbonneModificationEtatServeursUTI, TObjetInterfacable)
  CY_INTERFACES(INotifieurCSModificationDonneesRAMUTI)
 public:
  // Registers itself, owned, as the base's object of its class, then listens
  // to the base's invoker of the notification.
  explicit TAbonneModificationEtatServeursUTI(TBaseXiUTI* ABaseXi);
  ~TAbonneModificationEtatServeursUTI() override;

  // The row of that number, when the copy holds it, takes the state and the
  // user (16 bytes in memory order; any other count raises EArgumentException).
  void SurModificationEtatServeurDonnees(Cardinal ANumeroServeurDonnees, TypeEtatServeur AEtat,
                                         const TBytes& AUtilisePar) override;
  void SurModificationEtatServeurSecondaire(Cardinal ANumeroServeurSecondaire, TypeEtatServeur AEtat,
                                            const TBytes& AUtilisePar) override;

  TBaseXiUTI* GetBaseXi() const noexcept { return FBaseXi; }

 private:
  TBaseXiUTI* FBaseXi;
  IPtr<TRelaisModificationEtatServeursUTI> FRelais;
  IPtr<IInvocateurMultiple> FInvocateur;
};

// The 16 bytes of a GUID in memory order; EArgumentException for any other count.
TGUID GUIDDepuisOctets(const TBytes& AOctets);

class TInstanciateurBaseUTIClient : public TInstanciateurBaseUTI {
  CY_CLASSE(TInstanciateurBaseUTIClient, TInstanciateurBaseUTI)
 public:
  // AOption: the first option of the user base; AOptionsGroupe: its second;
  // AFournisseurInterlocuteur gives the interlocutor of ARoles; AAbonne (may
  // be nil) is told of each base built. The web service gives 2 and the
  // role mask 4.
  TInstanciateurBaseUTIClient(const TypeExtensionsBaseAvecSession& AExtensions, Byte AOption, Byte AOptionsGroupe,
                              IFournisseurInterlocuteur* AFournisseurInterlocuteur, Integer ARoles,
                              IAbonneInstanciationBaseUTI* AAbonne);
  ~TInstanciateurBaseUTIClient() override;

  // The in-memory user base and its stored base (the caller owns both), the
  // command replay of the stored base, the server-state subscriber, then the
  // subscriber told. A failure frees what was built.
  void Instancier(Integer ANumeroBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override;
  void ConnecterNetBase(TNetBase* ANetBase) override;
  // Tells the main server of the closing first, when the in-memory base has
  // the closing-signal service, then unlinks as every instantiator does (also
  // when the signal fails, whose failure then goes on).
  void DeconnecterNetBase(TNetBase* ANetBase) override;
  // The provider's interlocutor of the instantiator's roles ("Interlocuteur
  // non trouvé." from the provider when it has none).
  IPtr<IInterlocuteur> GetInterlocuteur() override;

  Byte GetOptionsGroupe() const noexcept { return FOptionsGroupe; }
  Integer GetRoles() const noexcept { return FRoles; }

 private:
  IPtr<IFournisseurInterlocuteur> FFournisseurInterlocuteur;
  Integer FRoles;
  Byte FOptionsGroupe;
  IPtr<IAbonneInstanciationBaseUTI> FAbonne;
};

}  // namespace cy

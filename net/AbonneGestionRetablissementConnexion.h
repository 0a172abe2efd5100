// Subscribers to the re-establishment of the connection to the main data
// server: components derive from TAbonneGestionRetablissementConnexion to learn
// when the link enters its re-establishment mode and when it leaves it.
#pragma once

#include "foundation/base/DictionnaireObjetParClasse.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/TypeInfo.h"
#include "foundation/base/Types.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

struct IInvocateurMultiple;

CY_ENUM(TypeRaisonSortieModeRetablissementConnexion, RSMRC_Connecte, RSMRC_ReconnexionImpossible,
        RSMRC_AbandonUtilisateur);

// What the state machine knows of the re-establishment in progress: a
// dictionary in which subscribers keep objects of their own while it lasts.
struct IInfosRetablissementConnexion : virtual IInterface {
  CY_INTERFACE(IInfosRetablissementConnexion, "{740D4C7A-3961-4E96-A3A5-6364137EB913}")
  virtual TDictionnaireObjetParClasse* GetObjetsParClasse() = 0;
};

// Invokable: the state machine tells its subscribers through a batched invoker.
#define CY_SERVICE_IAbonneGestionRetablissementConnexion_(M)                                                   \
  M(3, SurEntreeModeRetablissementConnexion, void,                                                             \
    (const, IPtr<IInfosRetablissementConnexion>, AInfosRetablissementConnexion), (val, Integer, ANbMaxSecondes)) \
  M(4, SurSortieModeRetablissementConnexion, void, (val, TypeRaisonSortieModeRetablissementConnexion, ARaison), \
    (const, IPtr<IInfosRetablissementConnexion>, AInfosRetablissementConnexion))
CY_DECLARER_SERVICE(IAbonneGestionRetablissementConnexion_, "{6F08245F-C64A-4945-979A-0F06F4506120}");

// No GUID is given for it by the system: the name-based (version 5) GUID of
// "cy:IAbonneGestionRetablissementConnexion".
struct IAbonneGestionRetablissementConnexion : virtual IAbonneGestionRetablissementConnexion_ {
  CY_INTERFACE(IAbonneGestionRetablissementConnexion, "{C65D196D-4F5E-5A45-A08C-294F75474E0E}")
  // Leaves the subscribers it joined.
  virtual void Desabonner() = 0;
};

class TAbonneGestionRetablissementConnexion : public TObjetInterfacable,
                                              public virtual IAbonneGestionRetablissementConnexion {
  CY_CLASSE(TAbonneGestionRetablissementConnexion, TObjetInterfacable)
  CY_INTERFACES(IAbonneGestionRetablissementConnexion_, IAbonneGestionRetablissementConnexion)
 public:
  // Joins AAbonnes at its end when given (nil: joins nothing).
  explicit TAbonneGestionRetablissementConnexion(IInvocateurMultiple* AAbonnes);
  ~TAbonneGestionRetablissementConnexion() override;

  void Desabonner() override;

 private:
  IPtr<IInvocateurMultiple> FAbonnes;
};

}  // namespace cy

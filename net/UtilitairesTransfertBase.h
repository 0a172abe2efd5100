// The fetch of the published base and of the user parameters from the main
// data server: the request of the base stream with the fingerprints of the
// cached copy, the packet transfer, the rebuild from the cache when the
// server sent only what changed, and the downloader the link hands over.
#pragma once

#include <memory>

#include "dataengine/InfosFlux.h"
#include "dataengine/Interlocuteur.h"
#include "foundation/base/Progression.h"
#include "foundation/base/Stream.h"

namespace cy {

struct IGestionCacheNetBase;
struct IManipulationEtatModeExclusif;

// The request of a base stream: after the indicator, the requesting
// interlocutor, the fingerprints of the cached copy (empty: none), the
// stored tables the server filters out (count, then the names) and the
// disconnected client mode.
class TInfosProductionFluxNetBase : public TInfosFlux {
  CY_CLASSE(TInfosProductionFluxNetBase, TInfosFlux)
 public:
  TInfosProductionFluxNetBase() = default;
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  String GetTexteTransfert() override;

  TGUID IdentifiantInterlocuteur{};
  TBytes Empreintes;
  TArray<String> TablesFiltrees;
  Boolean ModeCBCDeconnecte = false;
};

class TUtilitairesTransfertBase {
 public:
  // The base, then the user parameters; both streams positioned at 0 and the
  // caller's. The exclusive-mode service is told of this client unless in
  // disconnected mode.
  static void RecupererBaseEtParametresUtilisateur(
      IManipulationEtatModeExclusif* AManipulationEtatModeExclusif, IProgression* AProgression,
      IGestionCacheNetBase* AGestionCacheNetBase, const String& AIdentifiantBase,
      const TArray<String>& ANetDonneesFiltrees, IInterlocuteur* AInterlocuteurDistantBase, Byte AGenreUtilisateur,
      Cardinal AIdentUtilisateur, TypeProduitBrenva AGenreClient, Boolean AModeCBCDeconnecte,
      std::unique_ptr<TStream>& AFluxBase, String& ANomBase, std::unique_ptr<TStream>& AFluxUtil,
      Boolean ANePasMemoriserLeFlux);
  static void RecupererParametresUtilisateur(IProgression* AProgression, Byte AGenreUtilisateur,
                                             Cardinal AIdentUtilisateur, TypeProduitBrenva AGenreClient,
                                             TypeGenreBaseDemandee AGenreBaseDemandee, const String& AIdentifiantBase,
                                             const String& AGuidServeurInstanceFrere,
                                             std::unique_ptr<TStream>& AFluxUtil, Boolean ANePasMemoriserLeFlux);

 private:
  static void RecupererBase(IProgression* AProgression, IGestionCacheNetBase* AGestionCacheNetBase,
                            const String& AIdentifiantBase, const TArray<String>& ANetDonneesFiltrees,
                            IInterlocuteur* AInterlocuteurDistantBase, Boolean AModeCBCDeconnecte,
                            std::unique_ptr<TStream>& AFluxBase, String& ANomBase, Boolean ANePasMemoriserLeFlux);
};

// No GUID is given for it by the system: the name-based (version 5) GUID of
// "cy:ITelechargeurNetBase".
struct ITelechargeurNetBase : virtual IInterface {
  CY_INTERFACE(ITelechargeurNetBase, "{9E3983FF-EF64-536C-A826-E4D13DDFE088}")
  virtual void Telecharger(IProgression* AProgression, Byte AGenreUtilisateur, Cardinal AIdentUtilisateur,
                           TypeProduitBrenva AGenreClient, std::unique_ptr<TStream>& AFluxBase, String& ANomBase,
                           std::unique_ptr<TStream>& AFluxUtil) = 0;
};

class TTelechargeurNetBaseServeurPublie : public TObjetInterfacable, public virtual ITelechargeurNetBase {
  CY_CLASSE(TTelechargeurNetBaseServeurPublie, TObjetInterfacable)
  CY_INTERFACES(ITelechargeurNetBase)
 public:
  TTelechargeurNetBaseServeurPublie(IManipulationEtatModeExclusif* AManipulationEtatModeExclusif,
                                    IGestionCacheNetBase* AGestionCacheNetBase, const String& AIdentifiantBase,
                                    const TArray<String>& ANetDonneesFiltrees, IInterlocuteur* AInterlocuteurDistant,
                                    Boolean AModeCBCDeconnecte);
  void Telecharger(IProgression* AProgression, Byte AGenreUtilisateur, Cardinal AIdentUtilisateur,
                   TypeProduitBrenva AGenreClient, std::unique_ptr<TStream>& AFluxBase, String& ANomBase,
                   std::unique_ptr<TStream>& AFluxUtil) override;

 private:
  IPtr<IManipulationEtatModeExclusif> FManipulationEtatModeExclusif;
  IPtr<IGestionCacheNetBase> FGestionCacheNetBase;
  String FIdentifiantBase;
  TArray<String> FNetDonneesFiltrees;
  IPtr<IInterlocuteur> FInterlocuteurDistant;
  Boolean FModeCBCDeconnecte;
};

}  // namespace cy

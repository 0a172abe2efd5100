#include "net/UtilitairesTransfertBase.h"

#include "domain/interfaces/ServiceApp_GestionModeExclusifAsync.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/runtime/EtatModeExclusif.h"
#include "foundation/serialisation/CustomFormateur.h"
#include "dataengine/FournisseurInterlocuteurPublic.h"
#include "net/GestionCacheNetBase.h"
#include "net/GestionnaireTransfertFluxClient.h"

namespace cy {

namespace detail_UtilitairesTransfertBase {

// The interlocutor roles of the main data server's streams: 2, found
// through 1 when none is registered for 2.
constexpr Integer cRoleServeurDonnees = 2;
constexpr Integer cRoleRelais = 1;

// A description sent to the server, freed with this holder.
template <class T>
struct TDescription {
  T* Objet;
  IPtr<IInterface> Reference;
  TDescription() : Objet(Construire<T>()), Reference(static_cast<IFSTout*>(Objet)) {}
};

std::unique_ptr<TStream> FluxSur(TBytes AOctets) {
  auto R = std::make_unique<TBytesStream>(std::move(AOctets));
  R->SetPosition(0);
  return R;
}

}  // namespace detail_UtilitairesTransfertBase

CY_ENREGISTRER_CLASSE(TInfosProductionFluxNetBase);
CY_ENREGISTRER_CLASSE(TTelechargeurNetBaseServeurPublie);

void TInfosProductionFluxNetBase::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TInfosFlux::Serialiser(AFormateur, AFormat);
  AFormateur->WriteGUID(IdentifiantInterlocuteur);
  AFormateur->WriteBytes(Empreintes);
  AFormateur->WriteInteger(static_cast<Integer>(TablesFiltrees.size()));
  for (const String& N : TablesFiltrees) AFormateur->WriteString(N);
  AFormateur->WriteBoolean(ModeCBCDeconnecte);
}

void TInfosProductionFluxNetBase::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TInfosFlux::Deserialiser(AFormateur, AFormat);
  IdentifiantInterlocuteur = AFormateur->ReadGUID();
  Empreintes = AFormateur->ReadBytes();
  const Integer LNombre = AFormateur->ReadInteger();
  // Every name takes at least its 4-byte length: a count beyond the bytes
  // left is refused before anything is reserved.
  TStream* LFlux = AFormateur->GetFlux();
  if (LNombre < 0 || (LFlux && static_cast<Int64>(LNombre) * 4 > LFlux->Restant()))
    throw EConvertError(u"Nombre de tables filtrées invalide");
  TArray<String> LNoms;
  LNoms.reserve(static_cast<std::size_t>(LNombre));
  for (Integer I = 0; I < LNombre; ++I) LNoms.push_back(AFormateur->ReadString());
  TablesFiltrees = std::move(LNoms);
  ModeCBCDeconnecte = AFormateur->ReadBoolean();
}

String TInfosProductionFluxNetBase::GetTexteTransfert() { return LoadResString(STransfertBaseEnCours); }

void TUtilitairesTransfertBase::RecupererBaseEtParametresUtilisateur(
    IManipulationEtatModeExclusif* AManipulationEtatModeExclusif, IProgression* AProgression,
    IGestionCacheNetBase* AGestionCacheNetBase, const String& AIdentifiantBase,
    const TArray<String>& ANetDonneesFiltrees, IInterlocuteur* AInterlocuteurDistantBase, Byte AGenreUtilisateur,
    Cardinal AIdentUtilisateur, TypeProduitBrenva AGenreClient, Boolean AModeCBCDeconnecte,
    std::unique_ptr<TStream>& AFluxBase, String& ANomBase, std::unique_ptr<TStream>& AFluxUtil,
    Boolean ANePasMemoriserLeFlux) {
  AFluxBase.reset();
  ANomBase.clear();
  AFluxUtil.reset();
  IPtr<IServiceGestionModeExclusifAsync> LModeExclusif;
  if (!AModeCBCDeconnecte) {
    const IPtr<IInterlocuteur> I = GetInterlocuteurDeRoleViaRelais(detail_UtilitairesTransfertBase::cRoleServeurDonnees,
                                                                   detail_UtilitairesTransfertBase::cRoleRelais);
    IPtr<IInterface> LService;
    if (I->GetListeProxies().TryGetServiceDeGuid(IServiceGestionModeExclusifAsync::IID, LService))
      Supports(LService.get(), LModeExclusif);
    if (LModeExclusif) {
      IPtr<ICallbackGestionModeExclusif> LCallback(
          Construire<TCallbackGestionModeExclusif>(AManipulationEtatModeExclusif));
      LModeExclusif->SignalerNouveauClientPourModeExclusif(LCallback);
    }
  }
  std::unique_ptr<TStream> LFluxBase;
  String LNomBase;
  RecupererBase(AProgression, AGestionCacheNetBase, AIdentifiantBase, ANetDonneesFiltrees, AInterlocuteurDistantBase,
                AModeCBCDeconnecte, LFluxBase, LNomBase, ANePasMemoriserLeFlux);
  if (LModeExclusif) LModeExclusif->SignalerBonneReceptionBasePubliee();
  std::unique_ptr<TStream> LFluxUtil;
  RecupererParametresUtilisateur(AProgression, AGenreUtilisateur, AIdentUtilisateur, AGenreClient, GBD_BasePubliee,
                                 String(), String(), LFluxUtil, ANePasMemoriserLeFlux);
  AFluxBase = std::move(LFluxBase);
  ANomBase = LNomBase;
  AFluxUtil = std::move(LFluxUtil);
}

void TUtilitairesTransfertBase::RecupererBase(IProgression* AProgression, IGestionCacheNetBase* AGestionCacheNetBase,
                                              const String& AIdentifiantBase, const TArray<String>& ANetDonneesFiltrees,
                                              IInterlocuteur* AInterlocuteurDistantBase, Boolean AModeCBCDeconnecte,
                                              std::unique_ptr<TStream>& AFluxBase, String& ANomBase,
                                              Boolean ANePasMemoriserLeFlux) {
  AFluxBase.reset();
  detail_UtilitairesTransfertBase::TDescription<TInfosProductionFluxNetBase> D;
  D.Objet->IdentifiantInterlocuteur = AInterlocuteurDistantBase ? AInterlocuteurDistantBase->GetIdentifiant() : TGUID{};
  D.Objet->TablesFiltrees = ANetDonneesFiltrees;
  D.Objet->ModeCBCDeconnecte = AModeCBCDeconnecte;
  std::unique_ptr<TSqueletteNetFichier> LSquelette;
  IPtr<IFormatter> LFormateurCache;
  bool LCacheUtilise = false;
  if (AGestionCacheNetBase) {
    TBytes LEmpreintes;
    if (AGestionCacheNetBase->ChargerCache(AIdentifiantBase, LEmpreintes, LSquelette, LFormateurCache)) {
      D.Objet->Empreintes = std::move(LEmpreintes);
      LCacheUtilise = true;
    }
  }
  IPtr<IGestionnaireTransfertFluxClient> LGestionnaire =
      TSingletonDictionnaireExtensions::Get<IGestionnaireTransfertFluxClient>();
  TInfosFluxPossede LProduit;
  TBytes LOctets = LGestionnaire->RecevoirFlux(D.Objet, detail_UtilitairesTransfertBase::cRoleServeurDonnees,
                                               detail_UtilitairesTransfertBase::cRoleRelais, AProgression, LProduit,
                                               ANePasMemoriserLeFlux, 0);
  auto* LReponse = dynamic_cast<TInfosFluxNetBaseProduit*>(LProduit.get());
  ANomBase = LReponse ? LReponse->FTexte : String();
  if (LCacheUtilise && LReponse && LReponse->FOption) {
    TBytes LComplet = AGestionCacheNetBase->ReconstituerBase(LOctets, LFormateurCache.get(), LSquelette.get());
    if (LComplet.empty()) {
      // The rebuild failed: the whole base is asked again, without the cache.
      LSquelette.reset();
      LFormateurCache = nullptr;
      RecupererBase(AProgression, nullptr, AIdentifiantBase, ANetDonneesFiltrees, AInterlocuteurDistantBase,
                    AModeCBCDeconnecte, AFluxBase, ANomBase, ANePasMemoriserLeFlux);
      return;
    }
    AFluxBase = detail_UtilitairesTransfertBase::FluxSur(std::move(LComplet));
    return;
  }
  AFluxBase = detail_UtilitairesTransfertBase::FluxSur(std::move(LOctets));
}

void TUtilitairesTransfertBase::RecupererParametresUtilisateur(
    IProgression* AProgression, Byte AGenreUtilisateur, Cardinal AIdentUtilisateur, TypeProduitBrenva AGenreClient,
    TypeGenreBaseDemandee AGenreBaseDemandee, const String& AIdentifiantBase, const String& AGuidServeurInstanceFrere,
    std::unique_ptr<TStream>& AFluxUtil, Boolean ANePasMemoriserLeFlux) {
  AFluxUtil.reset();
  IPtr<IGestionnaireTransfertFluxClient> LGestionnaire =
      TSingletonDictionnaireExtensions::Get<IGestionnaireTransfertFluxClient>();
  TInfosFluxParametresUtilisateur* LObjet =
      Construire<TInfosFluxParametresUtilisateur>(AGenreUtilisateur, AIdentUtilisateur, AGenreClient,
                                                  AGenreBaseDemandee, AIdentifiantBase, AGuidServeurInstanceFrere);
  IPtr<IInterface> LReference(static_cast<IFSTout*>(LObjet));
  TInfosFluxPossede LProduit;
  AFluxUtil = detail_UtilitairesTransfertBase::FluxSur(LGestionnaire->RecevoirFlux(
      LObjet, detail_UtilitairesTransfertBase::cRoleServeurDonnees, detail_UtilitairesTransfertBase::cRoleRelais,
      AProgression, LProduit, ANePasMemoriserLeFlux, 0));
}

TTelechargeurNetBaseServeurPublie::TTelechargeurNetBaseServeurPublie(
    IManipulationEtatModeExclusif* AManipulationEtatModeExclusif, IGestionCacheNetBase* AGestionCacheNetBase,
    const String& AIdentifiantBase, const TArray<String>& ANetDonneesFiltrees, IInterlocuteur* AInterlocuteurDistant,
    Boolean AModeCBCDeconnecte)
    : FManipulationEtatModeExclusif(AManipulationEtatModeExclusif),
      FGestionCacheNetBase(AGestionCacheNetBase),
      FIdentifiantBase(AIdentifiantBase),
      FNetDonneesFiltrees(ANetDonneesFiltrees),
      FInterlocuteurDistant(AInterlocuteurDistant),
      FModeCBCDeconnecte(AModeCBCDeconnecte) {}

void TTelechargeurNetBaseServeurPublie::Telecharger(IProgression* AProgression, Byte AGenreUtilisateur,
                                                    Cardinal AIdentUtilisateur, TypeProduitBrenva AGenreClient,
                                                    std::unique_ptr<TStream>& AFluxBase, String& ANomBase,
                                                    std::unique_ptr<TStream>& AFluxUtil) {
  TUtilitairesTransfertBase::RecupererBaseEtParametresUtilisateur(
      FManipulationEtatModeExclusif.get(), AProgression, FGestionCacheNetBase.get(), FIdentifiantBase,
      FNetDonneesFiltrees, FInterlocuteurDistant.get(), AGenreUtilisateur, AIdentUtilisateur, AGenreClient,
      FModeCBCDeconnecte, AFluxBase, ANomBase, AFluxUtil, false);
}

}  // namespace cy

// The descriptions sent ahead of a base or user-parameter stream between the
// main data server and this program: what the stream holds and the texts
// shown while it travels; and the kinds of base a client can ask for.
#pragma once

#include "foundation/runtime/ProduitBrenva.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/serialisation/ObjetSerialisable.h"

namespace cy {

CY_RESOURCESTRING(InfosFlux, STransfertEnCours, u"Transfert en cours...");
CY_RESOURCESTRING(InfosFlux, STransfertBaseEnCours, u"Transfert de la base en cours...");
CY_RESOURCESTRING(InfosFlux, STransfertParametresUtilisateurEnCours,
                  u"Transfert des paramètres utilisateur en cours...");
CY_RESOURCESTRING(InfosFlux, SInitialisationTransfert, u"Initialisation du transfert ...");

// The kinds of base a client can ask for (one byte when serialised).
CY_ENUM(TypeGenreBaseDemandee, GBD_Nul, GBD_BasePubliee, GBD_BaseAnneePrecedente, GBD_BaseArchive,
        GBD_BaseSauvegarde, GBD_BaseLocaleClient, GBD_BaseSnapshot);

// Told when the producing side has finished building the stream.
#define CY_SERVICE_TCallbackFinFabricationFluxNetBase(M) M(3, Invoke, void)
CY_DECLARER_REFERENCE_METHODE(TCallbackFinFabricationFluxNetBase);

// The base of the descriptions: the stream indicator (False in every
// description this program makes) and the callback, which is not serialised.
class TInfosFlux : public TObjetSerialisable {
  CY_CLASSE(TInfosFlux, TObjetSerialisable)
 public:
  TInfosFlux() = default;
  TInfosFlux(Boolean AIndicateurFlux, IPtr<TCallbackFinFabricationFluxNetBase> ACallbackFinFabrication);

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

  virtual String GetTexteInitialisation();
  virtual String GetTexteTransfert();

  Boolean GetIndicateurFlux() const noexcept { return FIndicateurFlux; }
  const IPtr<TCallbackFinFabricationFluxNetBase>& GetCallbackFinFabrication() const noexcept {
    return FCallbackFinFabrication;
  }

 protected:
  Boolean FIndicateurFlux = false;
  IPtr<TCallbackFinFabricationFluxNetBase> FCallbackFinFabrication;
};

// Declared for the serialisation layer only: nothing here creates one or
// reads its fields.
class TInfosExploitationFluxNetBase : public TInfosFlux {
  CY_CLASSE(TInfosExploitationFluxNetBase, TInfosFlux)
 public:
  TInfosExploitationFluxNetBase() = default;
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  String GetTexteTransfert() override;

  TArray<String> FNoms;
  Boolean FOptionA = false;
  Boolean FOptionB = false;
  Boolean FOptionC = false;
  String FTexte;
};

// What the main server sends ahead of a base stream: a text handed back to
// the caller of the download, and whether the content may be rebuilt with a
// locally cached copy.
class TInfosFluxNetBaseProduit : public TInfosFlux {
  CY_CLASSE(TInfosFluxNetBaseProduit, TInfosFlux)
 public:
  TInfosFluxNetBaseProduit() = default;
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

  String FTexte;
  Boolean FOption = false;
};

// The request of a user's parameters. Only its own fields travel: the
// inherited indicator is not part of its form.
class TInfosFluxParametresUtilisateur : public TInfosFlux {
  CY_CLASSE(TInfosFluxParametresUtilisateur, TInfosFlux)
 public:
  TInfosFluxParametresUtilisateur() = default;
  TInfosFluxParametresUtilisateur(Byte AGenreUtilisateur, Cardinal AIdentUtilisateur, TypeProduitBrenva AGenreClient,
                                  TypeGenreBaseDemandee AGenreBaseDemandee, const String& AIdentifiantBase,
                                  const String& AGuidServeurInstanceFrere);
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  String GetTexteTransfert() override;

  Byte GenreUtilisateur = 0;
  Cardinal IdentUtilisateur = 0;
  TypeProduitBrenva GenreClient{};
  TypeGenreBaseDemandee GenreBaseDemandee = GBD_Nul;
  String IdentifiantBase;
  String GuidServeurInstanceFrere;
};

}  // namespace cy

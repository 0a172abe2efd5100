// Descriptions built from the declaration of a service interface: every
// method with its parameters, their declared modes and the serialiser chosen
// from each parameter's type description; and the choice of those serialisers.
#pragma once

#include "foundation/serialisation/ConcentrateurInterface.h"
#include "foundation/serialisation/SerialisateursParametres.h"

namespace cy {

// The serialiser of a value of that type; none for a kind that does not
// travel. A type of AInterdits raises "Type interdit dans une structure de ce
// genre"; so do, inside records and arrays, interfaces other than IInterface
// and objects other than TObject, whose in-memory form the serialisers do not
// share.
IPtr<ISerialisateurParametre> CreerSerialisateurParametre(PTypeInfo ATypeInfo, const TArray<PTypeInfo>& AInterdits = {});
IPtr<ISerialisateurParametre> CreerSerialisateurTableauOuvert(PTypeInfo ATypeElement);

class TInfoServiceInvocableAuto : public TInfoServiceInvocable {
  CY_CLASSE(TInfoServiceInvocableAuto, TInfoServiceInvocable)
 public:
  TInfoServiceInvocableAuto() = default;
  TInfoServiceInvocableAuto(const TDescriptionInterfaceService& ADescription, Integer AAutorisationsSpeciales);
  // The description of a service interface declared in this program.
  template <class I>
  static IPtr<IInfoServiceInvocable> Creer(Integer AAutorisationsSpeciales = 0) {
    return IPtr<IInfoServiceInvocable>(
        Construire<TInfoServiceInvocableAuto>(I::EntreeService().Description(), AAutorisationsSpeciales));
  }

  static void DeclarerParametre(TInfoParametreServiceInvocable* AParametre, const String& ANom, Byte ADrapeaux,
                                PTypeInfo ATypeInfo);
};

CY_RESOURCESTRING(InfoServiceInvocableAuto, STypeInterdit, u"Type interdit dans une structure de ce genre");
CY_RESOURCESTRING(InfoServiceInvocableAuto, STailleEnregistrement,
                  u"La taille du type enregisrement %s n'a pas la valeur attendue.");
CY_RESOURCESTRING(InfoServiceInvocableAuto, STailleTableauFixe,
                  u"Erreur dans le calcul de la taille d'un tableau de taille fixe");
CY_RESOURCESTRING(InfoServiceInvocableAuto, SDecalageChamp, u"Le décalage du champ %s.%s n'a pas la valeur attendue.");

}  // namespace cy

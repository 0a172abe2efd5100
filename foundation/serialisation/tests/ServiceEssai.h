// A service interface of the tests that carries every kind of parameter.
#pragma once

#include "foundation/base/TypeInfo.h"
#include "foundation/serialisation/CustomParametre.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/serialisation/ExceptionSerialisable.h"
#include "foundation/serialisation/ObjetSerialisable.h"

namespace cy {

CY_ENUM(TypeCouleurEssai, ceRouge, ceVert, ceBleu);
using TypeCouleursEssai = TSet<TypeCouleurEssai>;

#define CY_CHAMPS_TypeFicheEssai(C)  \
  C(Integer, Numero, 0)              \
  C(String, Nom)                     \
  C(Double, Poids, 0)
CY_DECLARER_RECORD(TypeFicheEssai);

// A serialisable object passed as an object parameter.
class TObjetEssaiService : public TObjetSerialisable {
  CY_CLASSE(TObjetEssaiService, TObjetSerialisable)
 public:
  using TObjetSerialisable::TObjetSerialisable;
  TObjetEssaiService() = default;
  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation) override {
    F->WriteInteger(FNombre);
    F->WriteString(FTexte);
  }
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation) override {
    FNombre = F->ReadInteger();
    FTexte = F->ReadString();
  }
  Integer FNombre = 0;
  String FTexte;
};

// Raised by the service; travels back as itself.
class EServiceEssai : public EExceptionSerialisable {
  CY_EXCEPTION(EServiceEssai, EExceptionSerialisable)
};

#define CY_SERVICE_IServiceEssai(M)                                                                              \
  M(3, Additionner, Integer, (val, Integer, AA), (const, Double, AB))                                            \
  M(4, Echanger, void, (val, Integer, AA), (var, String, AB), (out, Integer, AC))                                \
  M(5, Decrire, String, (val, TypeCouleurEssai, ACouleur), (const, TypeCouleursEssai, ACouleurs),               \
    (var, TypeFicheEssai, AFiche))                                                                               \
  M(6, Sommer, TArray<String>, (const, TArray<Integer>, AValeurs), (val, TTableauOuvert<Integer>, AOuvert),     \
    (out, TArray<String>, ATextes))                                                                              \
  M(7, Doubler, IPtr<IParametreInteger>, (const, IPtr<IParametreInteger>, AEntree),                              \
    (out, IPtr<IParametreInteger>, ASortie))                                                                     \
  M(8, Copier, void, (const, TObjetEssaiService*, AObjet), (out, TObjetEssaiService*, ACopie))                   \
  M(9, Echouer, void, (val, Integer, ACode))                                                                     \
  M(10, Rien, void)                                                                                              \
  M(11, Ouvrir, Integer, (const, TTableauOuvert<String>, ATextes), (var, Int64, AGrand), (var, Boolean, ADrapeau))

CY_DECLARER_SERVICE(IServiceEssai, "{5B0E7C1A-93D2-4F6B-8E41-27C9D3A0F5B8}");

// Notifications only: no out-parameter anywhere.
#define CY_SERVICE_INotificationEssai(M) M(3, Notifier, void, (const, String, ATexte))
CY_DECLARER_SERVICE(INotificationEssai, "{E2A4C6B8-1D3F-4A5B-9C7D-8E0F2A4B6C8D}");

}  // namespace cy

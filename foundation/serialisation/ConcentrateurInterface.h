// The interface concentrator: an object that implements, for a service
// description, the described interface, so that every call of it lands in one
// operation (Invoquer) with the method's slot and the call's values; and that
// runs a call the other way on a real implementation. The typed ends of each
// interface come from its declaration (DeclarationServiceInvocable.h), found
// here by GUID: no machine code is generated at run time.
#pragma once

#include <vector>

#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/serialisation/InfoServiceInvocable.h"

namespace cy {

// What the declaration of an interface tells of its methods, for the builder
// of descriptions. Passing flags: in-out 1, const 2, open array 4, address 8,
// reference 16, out 32.
struct TDescriptionParametreService {
  const char16_t* Nom;
  Byte Drapeaux;
  PTypeInfo Type;               // the declared type (the element type for an open array)
};
struct TDescriptionMethodeService {
  Integer Slot;
  const char16_t* Nom;
  PTypeInfo TypeResultat;       // none for a procedure
  std::vector<TDescriptionParametreService> Parametres;
};
struct TDescriptionInterfaceService {
  TGUID Guid;
  String Nom;
  std::vector<TDescriptionMethodeService> Methodes;  // in slot order, from slot 3
};

inline constexpr Byte CY_DRAPEAU_VAR = 1;
inline constexpr Byte CY_DRAPEAU_CONST = 2;
inline constexpr Byte CY_DRAPEAU_TABLEAU_OUVERT = 4;
inline constexpr Byte CY_DRAPEAU_ADRESSE = 8;
inline constexpr Byte CY_DRAPEAU_REFERENCE = 16;
inline constexpr Byte CY_DRAPEAU_OUT = 32;

class TConcentrateurDInterface;

// The object that implements one service interface for a concentrator.
class TClientServiceInvocable {
 public:
  virtual ~TClientServiceInvocable() = default;
  // The interface of the service (I*), not counted.
  virtual void* InterfaceService() = 0;
  // The same implementation as IInterface (its counting reaches the concentrator).
  virtual IInterface* InterfaceIInterface() = 0;
};

// The typed ends of one declared service interface.
struct TInterfaceService {
  TGUID Guid;
  const char16_t* Nom;
  TClientServiceInvocable* (*CreerClient)(TConcentrateurDInterface* AConcentrateur);
  // Calls method AIndice (a slot from 3) of the service object's interface of
  // Guid with the values of ACadre; raises when the object lacks the interface.
  void (*Appeler)(IInterface* AService, Integer AIndice, TypeCadreAppel ACadre);
  const TDescriptionInterfaceService& (*Description)();
};

// Declared service interfaces by GUID (filled as their units are linked).
class TRegistreInterfacesService {
 public:
  // False when another entry already has the GUID.
  static bool Enregistrer(const TInterfaceService* AEntree);
  static const TInterfaceService* Chercher(const TGUID& AGuid);
  static std::vector<const TInterfaceService*> Entrees();
};

class TConcentrateurDInterface : public TObjetInterfacable {
  CY_CLASSE(TConcentrateurDInterface, TObjetInterfacable)
 public:
  // Owned by its creator unless told otherwise.
  explicit TConcentrateurDInterface(bool ALiberationAuto = false) : TObjetInterfacable(ALiberationAuto) {}
  ~TConcentrateurDInterface() override;

  // Once: keeps the description and creates the implementation of its
  // interface when that interface is declared in this program.
  void DefinirInfoService(IInfoServiceInvocable* AInfo);
  IPtr<IInfoServiceInvocable> InfoService() const { return FInfoService; }
  // The implementation of the described interface, as its IInterface; none
  // when the interface is not declared in this program.
  IPtr<IInterface> GetInterfaceDynamique();

  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
  // Every call of the implementation, with its slot (from 3) and its values;
  // answers the method's TaillePile. Nothing in this base.
  virtual Integer Invoquer(Integer AIndice, TypeCadreAppel ACadre);
  // Runs method AIndice of AService (an object giving the described interface).
  void AppelerMethode(IInterface* AService, Integer AIndice, TypeCadreAppel ACadre);

  const TInterfaceService* Entree() const { return FEntree; }

 private:
  IPtr<IInfoServiceInvocable> FInfoService;
  const TInterfaceService* FEntree = nullptr;
  TClientServiceInvocable* FClient = nullptr;
};

CY_RESOURCESTRING(ConcentrateurInterface, SInterfaceNonDeclaree,
                  u"L'interface de service %s n'est pas déclarée dans ce programme.");
CY_RESOURCESTRING(ConcentrateurInterface, SDescriptionIncompatible,
                  u"La description du service %s ne correspond pas à sa déclaration (méthode %d).");
CY_RESOURCESTRING(ConcentrateurInterface, SServiceSansInterface, u"L'objet de service ne donne pas l'interface %s.");
CY_RESOURCESTRING(ConcentrateurInterface, SMethodeHorsInterface, u"La méthode %d n'existe pas dans l'interface %s.");

}  // namespace cy

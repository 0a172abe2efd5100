// What service calls use to find and reach the base they work on: the
// serialisation context of a NetBase (its stored tables by name, the base,
// its in-memory base, the user sessions) and the providers of the open bases
// by position.
#pragma once

#include "foundation/serialisation/ContexteSerialisation.h"

namespace cy {

class TNetBase;
struct IListeNetBases;

// The names under which the context holds its values.
inline constexpr const char16_t* cValeurContexteNetBase = u"NetBase";
inline constexpr const char16_t* cValeurContexteBaseXi = u"BaseXi";
inline constexpr const char16_t* cValeurContexteGestionSessions = u"GestionSessionsUtilisateurs";

class TContexteSerialisationNetBase : public TContexteSerialisation {
  CY_CLASSE(TContexteSerialisationNetBase, TContexteSerialisation)
 public:
  // AGestionSessions (the process's user-session manager) may be nil.
  TContexteSerialisationNetBase(IInterface* AGestionSessions, TNetBase* ANetBase);

  // A stored table of the base by that name first (through the base's name
  // translator), then the named values.
  bool ChercherValeur(const String& ANom, TObject*& AObjet) override;

  TNetBase* GetNetBase() const noexcept { return FNetBase; }

 private:
  TNetBase* FNetBase;
};

// Yields the base at one position of the list of open bases while it is
// loaded. No GUID is given for it by the system: the name-based (version 5)
// GUID of "cy:IFournisseurBaseProduit".
struct IFournisseurBaseProduit : virtual IInterface {
  CY_INTERFACE(IFournisseurBaseProduit, "{7CD597BF-950F-5B3A-9FCF-0FAB14D1BC4E}")
  // Nil when the entry is not loaded, also beyond the list.
  virtual TNetBase* GetBase() = 0;
};

// No GUID is given for it by the system: the name-based (version 5) GUID of
// "cy:IFournisseursBaseProduit".
struct IFournisseursBaseProduit : virtual IInterface {
  CY_INTERFACE(IFournisseursBaseProduit, "{FB574F42-04EE-5784-AE7E-3CD396619782}")
  virtual IPtr<IFournisseurBaseProduit> GetFournisseur(Cardinal APosition) = 0;
};

class TFournisseurBaseProduitNetBase : public TObjetInterfacable, public virtual IFournisseurBaseProduit {
  CY_CLASSE(TFournisseurBaseProduitNetBase, TObjetInterfacable)
  CY_INTERFACES(IFournisseurBaseProduit)
 public:
  TFournisseurBaseProduitNetBase(IPtr<IListeNetBases> AListe, Cardinal APosition);
  TNetBase* GetBase() override;

 private:
  IPtr<IListeNetBases> FListe;
  Cardinal FPosition;
};

class TFournisseursBaseProduitNetBase : public TObjetInterfacable, public virtual IFournisseursBaseProduit {
  CY_CLASSE(TFournisseursBaseProduitNetBase, TObjetInterfacable)
  CY_INTERFACES(IFournisseursBaseProduit)
 public:
  explicit TFournisseursBaseProduitNetBase(IPtr<IListeNetBases> AListe);
  IPtr<IFournisseurBaseProduit> GetFournisseur(Cardinal APosition) override;

 private:
  IPtr<IListeNetBases> FListe;
};

}  // namespace cy

// What the transaction side of a NetBase (its transaction door, its
// transactions, the stored forms of its parameter blocks and its command
// player's replay) asks of the NetBase that holds it. The NetBase implements
// this interface and creates the door (TNetBaseTrans) over it.
//
// Wiring, as a NetBase with transactions does it:
//   - creates the door over itself and keeps it (IPtr<TNetBaseTrans>); when it
//     takes or leaves an in-memory base it calls DetacherBaseXi (old), does its
//     own attachment, then AttacherBaseXi (new); GetBaseTransHote answers the door;
//   - forwards ExisteTransaction and TransactionEnCours to the door (or uses
//     them in its own), and calls the door's TerminerEcriture before it ends
//     its writing; DefinirRecepteursCommandes goes to the door;
//   - creates its command player and gives it the door as its guard
//     (SetGardeTransactions); GetLectureEcritureCommandes answers the player;
//   - creates the netdonnee "PARAMBASE" (TNetDonneeParametresBase) and one
//     stored form per parameter block (TNetParametresBase over this host);
//   - binds its tables with TNetXiTrans layouts;
//   - in SurChangementSimulation gives its in-memory base its first
//     interlocutor while the counter is above 0, its secondary one otherwise.
#pragma once

#include "foundation/base/ObjetInterfacable.h"

namespace cy {

class TBaseXi;
class TDictionnaireConvertisseurs;
class TDictionnaireParametres;
class TLectureEcritureCommandesModifications;
struct IBaseTrans;

// The receiver of the parameter modifications made on a local base (a
// NetBase that would send them to its server as "MP" commands). No GUID is
// given for it by the system: the name-based (version 5) GUID of
// "cy:IGestionNetModifParametreBase".
struct IGestionNetModifParametreBase : virtual IInterface {
  CY_INTERFACE(IGestionNetModifParametreBase, "{66FC7379-67AF-5938-893A-9D1AA923BA15}")
  virtual void ModifierParametre(const String& ANomParametres, Integer AIndice, const TDictionnaireParametres& AArguments,
                                 Integer AOption) = 0;
};

// No GUID is given for it by the system: the name-based (version 5) GUID of
// "cy:IHoteNetBaseTrans".
struct IHoteNetBaseTrans : virtual IInterface {
  CY_INTERFACE(IHoteNetBaseTrans, "{96256DFF-E152-5316-81F2-F8B34DDD52F8}")
  // The in-memory base the NetBase holds (nil while none).
  virtual TBaseXi* GetBaseXiHote() = 0;
  // The NetBase is a detached copy (no door, no stored forms wired).
  virtual Boolean EstDetachee() = 0;
  // Local modifications are transmitted (the NetBase's control flag).
  virtual Boolean GetTransmissionModifications() = 0;
  // A base file is being read (state 0).
  virtual Boolean LectureFichierEnCours() = 0;
  // Starts the base's work session.
  virtual void DebuterSessionDeTravail() = 0;
  // The NetBase's own test of a transaction state in which events are held back.
  virtual Boolean TransactionEnCoursNetBase() = 0;
  // The simulation counter changed (the NetBase gives its in-memory base its
  // first interlocutor while it is above 0).
  virtual void SurChangementSimulation(Integer ACompteurSimulation) = 0;
  // Saves the base with the default options.
  virtual void EnregistrerBase() = 0;
  // The player of the command streams from the main server (nil: none).
  virtual TLectureEcritureCommandesModifications* GetLectureEcritureCommandes() = 0;
  // The 16-byte identifier of the NetBase's first interlocutor.
  virtual TGUID GetIdentifiantPremierInterlocuteur() = 0;
  // The NetBase's rank in the list of open bases, its file name, whether it is loaded.
  virtual Integer GetRangBase() = 0;
  virtual String GetNomFichierBase() = 0;
  virtual Boolean EstChargee() = 0;
  // The converters of blocks stored by older versions (nil: none).
  virtual TDictionnaireConvertisseurs* GetConvertisseurs() = 0;
  // The door of the NetBase's transactions and the receiver of parameter modifications.
  virtual IPtr<IBaseTrans> GetBaseTransHote() = 0;
  virtual IPtr<IGestionNetModifParametreBase> GetGestionNetModifParametreBase() = 0;
};

}  // namespace cy

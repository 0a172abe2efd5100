// The annex data of calls dispatched on a base: the refusals that exclusive
// mode and read-only (consultation) sessions impose, one flag carried from the
// calling side to the called side, and the base transaction around the call.
// The called side decides from its own state: the flag the caller writes
// about its checks is read but never trusted.
#pragma once

#include "foundation/runtime/EtatModeExclusif.h"
#include "foundation/security/SessionUtilisateur.h"
#include "foundation/serialisation/DonneesAnnexes.h"

namespace cy {

class TBaseXi;
class TNetBase;
struct ITransactionBase;

// The bits of an operation's authorisation word that the annex data reads.
inline constexpr Integer cAutorisationSansControleNiDonneesAnnexes = 0x10;
inline constexpr Integer cAutorisationModeExclusifAutreClient = 0x80;
inline constexpr Integer cAutorisationSansControleModeExclusifConsultation = 0x100;
inline constexpr Integer cAutorisationModeExclusifCeClient = 0x200;
inline constexpr Integer cAutorisationModeConsultation = 0x10000;
inline constexpr Integer cAutorisationSansDonneesAnnexesNiTransaction = 0x100000;

CY_RESOURCESTRING(GestionDonneesAnnexesNetBase, SInterditModeExclusif, u"Opération interdite en mode usage exclusif.");
CY_RESOURCESTRING(GestionDonneesAnnexesNetBase, SInterditServeurModeExclusif,
                  u"Opération interdite lorsque le serveur est en mode usage exclusif.");
CY_RESOURCESTRING(GestionDonneesAnnexesNetBase, SInterditModeConsultation, u"Opération interdite en mode consultation.");
CY_RESOURCESTRING(GestionDonneesAnnexesNetBase, SAnnexesTransactionBaseDistante,
                  u"Il est impossible de démarrer une transaction sur une base distante.");
CY_RESOURCESTRING(GestionDonneesAnnexesNetBase, SAppelSansBase, u"L'appel ne désigne aucune base.");
CY_RESOURCESTRING(GestionDonneesAnnexesNetBase, STransactionNonOuverte, u"La base n'a pas ouvert de transaction.");

// Whether a session is in consultation (read-only) mode: an extension of the
// session; a session without it is not. No GUID is given for it by the
// system: the name-based (version 5) GUID of "cy:IModeConsultationSession".
struct IModeConsultationSession : virtual IInterface {
  CY_INTERFACE(IModeConsultationSession, "{03E3B4C6-BB68-5D3E-9387-AD09594E9140}")
  virtual Boolean EstEnModeConsultation() = 0;
};

class TGestionDonneesAnnexesNetBase : public TObjetSerialisable, public virtual IGestionDonneesAnnexes {
  CY_CLASSE(TGestionDonneesAnnexesNetBase, TObjetSerialisable)
  CY_INTERFACES(IGestionDonneesAnnexes)
 public:
  // Read from a stream: the state comes from the serialisation context.
  TGestionDonneesAnnexesNetBase() = default;
  // On a base of this program: its in-memory base, its NetBase (may be nil),
  // the current-session accessor and the exclusive-mode state (may be nil).
  TGestionDonneesAnnexesNetBase(TBaseXi* ABaseXi, TNetBase* ANetBase, IAccesseurLectureSessionCourante* ASessions,
                                IConsultationEtatModeExclusif* AEtatModeExclusif);

  // Calling side: the refusals, then the carried flag (whether the caller's
  // current transaction is a simulation).
  void EcrireDonneesAnnexes(IFormatter* AFormateur, Integer AAutorisations) override;
  // Called side: the exclusive-mode refusal, then the transaction to run
  // around the call (none with 0x10 or 0x100000).
  IPtr<ITransactionBackendServices> LireDonneesAnnexes(IFormatter* AFormateur, Integer AAutorisations) override;

  // One Boolean: whether the writer had an exclusive-mode state.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  // Takes "BaseXi" and "NetBase" from the context, then this side's own
  // session accessor (process-wide manager) and exclusive-mode state (the
  // base's extensions), whatever the Boolean read says.
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

  Boolean ControlesApplicables(Integer AAutorisations) const;
  // Raises the consultation refusal unless 0x10000.
  void VerifierConsultation(Integer AAutorisations) const;
  Boolean GetControlesAnnonces() const noexcept { return FControlesAnnonces; }
  TBaseXi* GetBaseXi() const noexcept { return FBaseXi; }
  TNetBase* GetNetBase() const noexcept { return FNetBase; }

 private:
  TBaseXi* FBaseXi = nullptr;
  TNetBase* FNetBase = nullptr;
  IPtr<IAccesseurLectureSessionCourante> FSessions;
  IPtr<IConsultationEtatModeExclusif> FEtatModeExclusif;
  // What the writer said about its own checks (kept for traces only).
  Boolean FControlesAnnonces = false;
};

class TTransactionBackendServicesNetBase : public TObjetInterfacable, public virtual ITransactionBackendServices {
  CY_CLASSE(TTransactionBackendServicesNetBase, TObjetInterfacable)
  CY_INTERFACES(ITransactionBackendServices)
 public:
  TTransactionBackendServicesNetBase(IPtr<IGestionDonneesAnnexes> AGestion, Boolean AFlag, Integer AAutorisations,
                                     Boolean AControles);
  // The consultation check (when the checks apply), the NetBase opened for
  // writing and a base transaction; a refusal leaves nothing open.
  void Debuter(IJournalInvocationsServices* AJournal) override;
  // Commits when the call succeeded and the carried flag is false, otherwise
  // rolls back; then ends the writing.
  void Terminer(bool ASucces) override;

  Boolean GetFlag() const noexcept { return FFlag; }

 private:
  IPtr<IGestionDonneesAnnexes> FGestionIntf;
  TGestionDonneesAnnexesNetBase* FGestion;
  Boolean FFlag;
  Integer FAutorisations;
  Boolean FControles;
  Boolean FEcritureOuverte = false;
  IPtr<ITransactionBase> FTransaction;
};

}  // namespace cy

// The player of the command streams that the main data server sends to keep
// this copy of the base in step: each stream (a sequence of "CMD" sections)
// is played command by command through the commands' netdonnees, subscribers
// are told before and after each stream, streams are held back while updates
// are locked or another stream is being played, and streams that meet an open
// base transaction are kept whole and played once the transaction is over.
//
// A stream is checked against open transactions before its first command and
// is played inside one transaction of its own: a stream that fails part-way,
// or that a transaction refuses, leaves the base as it was before it, so a
// stream kept for later is applied exactly once.
#pragma once

#include <vector>

#include "dataengine/ExceptionsNet.h"
#include "foundation/base/ResourceString.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

class TBytesStream;
class TGestionnaireInvocateursMultiples;
struct IContexteSerialisation;
struct IFormatter;
struct IGardeCommandesTransaction;
struct IListeNetFormatterClass;
class TNetFormatter;

CY_RESOURCESTRING(LectureEcritureCommandesModifications, SModificationPendantTransaction,
                  u"Tentative de modification de la base pendant une transaction.");

// A command from the main server met an open base transaction.
class EExceptionTraitementCommandeSousTransaction : public EExceptionNet {
  CY_EXCEPTION(EExceptionTraitementCommandeSousTransaction, EExceptionNet)
};

// Told before and after each stream is played; AEstEmetteur: the stream
// holds changes that this client sent itself (GUID given by the system).
#define CY_SERVICE_IAbonneExecutionCommandesSurClient(M)                  \
  M(3, SurAvantExecutionCommandes, void, (val, Boolean, AEstEmetteur)) \
  M(4, SurApresExecutionCommandes, void, (val, Boolean, AEstEmetteur))
CY_DECLARER_SERVICE(IAbonneExecutionCommandesSurClient, "{B38C1CAD-FBC3-4393-B243-D9046B2B2EE1}");

// The client-side entry of the streams: the main server calls it with the
// stream and the identifier of the proxies that caused the changes (GUID
// given by the system). The base services framework answers it.
#define CY_SERVICE_INotifieurCSCommandesModifications(M) \
  M(3, SurNotificationCommandes, void, (const, TBytes, AFluxCommandes), (const, TGUID, AIdProxiesSource))
CY_DECLARER_SERVICE(INotifieurCSCommandesModifications, "{CCBFE932-8EE8-4D2B-B508-1F3C99D3E8D7}");

class TLectureEcritureCommandesModifications : public TObject {
  CY_CLASSE(TLectureEcritureCommandesModifications, TObject)
 public:
  // The commands are read by a formatter of the list's writer class over the
  // work stream, resolving netdonnee names through AContexte.
  TLectureEcritureCommandesModifications(IPtr<IListeNetFormatterClass> AListeNetFormatterClass,
                                         IPtr<IContexteSerialisation> AContexteSerialisation);
  ~TLectureEcritureCommandesModifications() override;

  // The door's guard against open transactions (not counted: the NetBase
  // owns both); nil: streams are played without that check.
  void SetGardeTransactions(IGardeCommandesTransaction* AGarde) noexcept { FGarde = AGarde; }

  void VerrouillerMAJ() noexcept { FMajVerrouillee = true; }
  // Replays the streams a transaction refused, then the held-back streams
  // with their notification commands dropped, then unlocks. A replay that
  // raises leaves updates locked and the streams not yet played kept.
  void DeverrouillerMAJ(TGestionnaireInvocateursMultiples* AGestionnaireEvenement);
  // Plays one stream, or holds it back. A failing command gives
  // EExceptionArretClientNecessaire (the copy can no longer be trusted);
  // a stream refused by an open transaction is kept whole for later.
  void LireCommandes(const TBytes& AFluxCommandes, TGestionnaireInvocateursMultiples* AGestionnaireEvenement,
                     Boolean AEstEmetteur);
  // The streams kept because of a transaction, then the held-back ones;
  // nothing while updates are locked or a stream is being played.
  void ExecuterCommandesNonTraiteesCarTransaction(TGestionnaireInvocateursMultiples* AGestionnaireEvenement);

  Boolean EstVerrouillee() const noexcept { return FMajVerrouillee; }
  Boolean EstEnLecture() const noexcept { return FEnLecture; }
  Integer NombreFluxRetenus() const noexcept { return static_cast<Integer>(FBufferCommandes.size()); }
  Integer NombreFluxNonJouesCarTransaction() const noexcept {
    return static_cast<Integer>(FBufferCommandesNonJoueesCarTransaction.size());
  }

 private:
  // Plays every stream of the buffer (streams added meanwhile too), removing
  // each one once played; a play that raises stops the replay, the streams
  // not yet played stay.
  void RejouerBuffer(std::vector<TBytes>& ABuffer, TGestionnaireInvocateursMultiples* G, Boolean ASauterNotifications);
  // Checks the open transactions first; the stream is played inside a
  // transaction of its own, rolled back when a command fails.
  void JouerFlux(const TBytes& AFlux, TGestionnaireInvocateursMultiples* G, Boolean AEstEmetteur,
                 Boolean ASauterNotifications);
  void AppliquerCommandes(Boolean ASauterNotifications);

  IPtr<IListeNetFormatterClass> FListeNetFormatterClass;
  TBytesStream* FStreamTravail;
  IPtr<IFormatter> FFormatter;
  TNetFormatter* FNetFormatter = nullptr;
  Boolean FEnLecture = false;
  IPtr<IContexteSerialisation> FContexteSerialisation;
  IGardeCommandesTransaction* FGarde = nullptr;
  Boolean FMajVerrouillee = false;
  std::vector<TBytes> FBufferCommandes;
  std::vector<TBytes> FBufferCommandesNonJoueesCarTransaction;
};

}  // namespace cy

#include "dataengine/LectureEcritureCommandesModifications.h"

#include <memory>

#include "dataengine/CommandeModification.h"
#include "dataengine/NetBaseTrans.h"
#include "dataengine/NetFormatter.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/ExpansionServiceInvocable.h"
#include "foundation/serialisation/InvocateurMultiple.h"

namespace cy {

CY_IMPLEMENTER_SERVICE(IAbonneExecutionCommandesSurClient)
CY_IMPLEMENTER_SERVICE(INotifieurCSCommandesModifications)

namespace detail_LectureEcritureCommandesModifications {

IPtr<IAbonneExecutionCommandesSurClient> Abonnes(TGestionnaireInvocateursMultiples* G) {
  return G ? G->Invocateur<IAbonneExecutionCommandesSurClient>() : nullptr;
}

}  // namespace detail_LectureEcritureCommandesModifications

TLectureEcritureCommandesModifications::TLectureEcritureCommandesModifications(
    IPtr<IListeNetFormatterClass> AListeNetFormatterClass, IPtr<IContexteSerialisation> AContexteSerialisation)
    : FListeNetFormatterClass(std::move(AListeNetFormatterClass)),
      FStreamTravail(new TBytesStream()),
      FContexteSerialisation(std::move(AContexteSerialisation)) {
  FFormatter = CreerFormateurBinaire(FStreamTravail, false);
  TNetFormatterClass LClasse = FListeNetFormatterClass->GetClasseEcriture();
  FNetFormatter = LClasse->CreerSurFormateur(FFormatter.get(), FListeNetFormatterClass->GetSource().get());
  FNetFormatter->SetContexteSerialisation(FContexteSerialisation.get());
}

TLectureEcritureCommandesModifications::~TLectureEcritureCommandesModifications() {
  FreeAndNil(FNetFormatter);
  FFormatter = nullptr;
  FStreamTravail->Free();
}

void TLectureEcritureCommandesModifications::DeverrouillerMAJ(TGestionnaireInvocateursMultiples* AGestionnaireEvenement) {
  // Streams that a transaction refused before the lock come first, as they arrived.
  if (!FBufferCommandesNonJoueesCarTransaction.empty())
    RejouerBuffer(FBufferCommandesNonJoueesCarTransaction, AGestionnaireEvenement, false);
  RejouerBuffer(FBufferCommandes, AGestionnaireEvenement, true);
  FMajVerrouillee = false;
}

void TLectureEcritureCommandesModifications::LireCommandes(const TBytes& AFluxCommandes,
                                                           TGestionnaireInvocateursMultiples* AGestionnaireEvenement,
                                                           Boolean AEstEmetteur) {
  if (FMajVerrouillee || FEnLecture) {
    FBufferCommandes.push_back(AFluxCommandes);
    return;
  }
  Boolean LJoue = false;
  try {
    ExecuterCommandesNonTraiteesCarTransaction(AGestionnaireEvenement);
    JouerFlux(AFluxCommandes, AGestionnaireEvenement, AEstEmetteur, false);
    LJoue = true;
    if (!FBufferCommandes.empty()) RejouerBuffer(FBufferCommandes, AGestionnaireEvenement, false);
  } catch (const EExceptionTraitementCommandeSousTransaction&) {
    // A stream already played is not kept again: only the stream that was
    // refused (the streams of the buffers stay where they were).
    if (!LJoue) FBufferCommandesNonJoueesCarTransaction.push_back(AFluxCommandes);
  } catch (const Exception& E) {
    throw ExceptionNetAvecErreur<EExceptionArretClientNecessaire>(E.Message());
  }
}

void TLectureEcritureCommandesModifications::ExecuterCommandesNonTraiteesCarTransaction(
    TGestionnaireInvocateursMultiples* AGestionnaireEvenement) {
  // Asked while a stream is being played (a transaction opened and ended by a
  // subscriber): the kept streams wait for the next stream.
  if (FEnLecture) return;
  // Updates locked: everything waits for the unlocking, which plays it.
  if (FMajVerrouillee) return;
  if (!FBufferCommandesNonJoueesCarTransaction.empty())
    RejouerBuffer(FBufferCommandesNonJoueesCarTransaction, AGestionnaireEvenement, false);
  if (!FBufferCommandes.empty()) RejouerBuffer(FBufferCommandes, AGestionnaireEvenement, false);
}

void TLectureEcritureCommandesModifications::RejouerBuffer(std::vector<TBytes>& ABuffer,
                                                           TGestionnaireInvocateursMultiples* G,
                                                           Boolean ASauterNotifications) {
  std::size_t I = 0;
  try {
    // The bound is read at each turn: streams held back during the replay are played too.
    for (; I < ABuffer.size(); ++I) {
      const TBytes L = ABuffer[I];  // a copy: the buffer may grow while the stream plays
      JouerFlux(L, G, false, ASauterNotifications);
    }
  } catch (...) {
    // The streams played are not played again.
    ABuffer.erase(ABuffer.begin(), ABuffer.begin() + static_cast<std::ptrdiff_t>(I));
    throw;
  }
  ABuffer.clear();
}

void TLectureEcritureCommandesModifications::JouerFlux(const TBytes& AFlux, TGestionnaireInvocateursMultiples* G,
                                                       Boolean AEstEmetteur, Boolean ASauterNotifications) {
  using namespace detail_LectureEcritureCommandesModifications;
  // An open transaction refuses the stream before anything of it is applied.
  if (FGarde && FGarde->ExisteTransaction()) {
    FGarde->MarquerCommandeRefusee();
    throw ExceptionNetAvecErreur<EExceptionTraitementCommandeSousTransaction>(
        LoadResString(SModificationPendantTransaction));
  }
  // Playing from the first subscriber call on: a stream that arrives meanwhile is held back.
  FEnLecture = true;
  try {
    if (IPtr<IAbonneExecutionCommandesSurClient> A = Abonnes(G)) A->SurAvantExecutionCommandes(AEstEmetteur);
    FStreamTravail->SetSize(0);
    FStreamTravail->SetPosition(0);
    if (!AFlux.empty()) FStreamTravail->WriteBuffer(AFlux.data(), static_cast<Int64>(AFlux.size()));
    FStreamTravail->SetPosition(0);
    IPtr<ITransactionBase> T = FGarde ? FGarde->DemarrerTransactionFlux() : nullptr;
    try {
      AppliquerCommandes(ASauterNotifications);
    } catch (...) {
      if (T) {
        try {
          T->Rollback();
        } catch (...) {
          // The command's failure is the one reported.
        }
      }
      throw;
    }
    if (T) T->Commit();
  } catch (...) {
    FStreamTravail->SetSize(0);
    FEnLecture = false;
    if (IPtr<IAbonneExecutionCommandesSurClient> A = Abonnes(G)) A->SurApresExecutionCommandes(AEstEmetteur);
    throw;
  }
  FStreamTravail->SetSize(0);
  FEnLecture = false;
  if (IPtr<IAbonneExecutionCommandesSurClient> A = Abonnes(G)) A->SurApresExecutionCommandes(AEstEmetteur);
}

void TLectureEcritureCommandesModifications::AppliquerCommandes(Boolean ASauterNotifications) {
  INetFormatter* F = FNetFormatter;
  while (F->LireTagCommande()) {
    TCommandeModification* LLue = nullptr;
    F->LireCommande(LLue);
    std::unique_ptr<TCommandeModification, void (*)(TCommandeModification*)> C(
        LLue, [](TCommandeModification* X) { X->Free(); });
    if (!C) continue;
    if (ASauterNotifications && dynamic_cast<ICommandeNotification*>(C.get())) continue;
    TCustomNetDonnee* N = C->GetNetDonnee();
    if (!N) throw Exception(SNetDonneeCommandeAbsente, C->GetNomNetDonnee());
    // A command that fails without raising does not stop the stream.
    N->TraiterCommande(C.get());
  }
}

}  // namespace cy

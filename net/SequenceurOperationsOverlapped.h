// The single-threaded operation loop on which the HTTP server and the channels
// run their input and output: one packet per started operation, completions
// routed back to their packet, a command packet that other threads post, and
// an optional periodic tick. On this platform the port is a Boost.Asio
// io_context owned by the loop; the asio objects of the loop's owner are made
// on it (in .cpp files) and report their completions with PosterCompletion.
#pragma once

#include <memory>

#include "foundation/base/Classe.h"

namespace boost::asio {
class io_context;
}

namespace cy {

// The status codes the loop's users branch on (the values the system stores).
inline constexpr Cardinal ERROR_OPERATION_ABORTED = 995;  // the operation was cancelled
inline constexpr Cardinal ERROR_IO_PENDING = 997;         // the completion will come through the port
inline constexpr Cardinal WAIT_TIMEOUT = 258;             // the tick of a loop with a maximum wait

// The record that stands for a started operation; its address identifies the
// operation in the port. Zero when its packet is created.
struct TypeOverlapped {
  NativeUInt Interne = 0;
  NativeUInt InterneHaut = 0;
  UInt64 Position = 0;
  void* Evenement = nullptr;
};

// One started operation. Owned by the loop once registered: the loop frees it
// right after its completion was handled.
class TParamOperationOverlapped : public TObject {
  CY_CLASSE(TParamOperationOverlapped, TObject)
 public:
  TParamOperationOverlapped() noexcept : FPtrOverlapped(&FOverlapped) {}
  TParamOperationOverlapped(const TParamOperationOverlapped&) = delete;
  TParamOperationOverlapped& operator=(const TParamOperationOverlapped&) = delete;

  TypeOverlapped* PtrOverlapped() const noexcept { return FPtrOverlapped; }
  HRESULT CodeDebut() const noexcept { return FCodeDebut; }
  void SetCodeDebut(HRESULT ACode) noexcept { FCodeDebut = ACode; }
  Cardinal NbOctetsDebut() const noexcept { return FNbOctetsDebut; }
  void SetNbOctetsDebut(Cardinal ANombre) noexcept { FNbOctetsDebut = ANombre; }
  Boolean OperationAnnulee() const noexcept { return FOperationAnnulee; }
  void SetOperationAnnulee(Boolean AValeur) noexcept { FOperationAnnulee = AValeur; }

  // The completion: the final error code (0 for success) and the number of
  // bytes transferred.
  virtual void Traiter(Cardinal ACode, Cardinal ANbOctets) = 0;

 protected:
  TypeOverlapped FOverlapped{};

 private:
  HRESULT FCodeDebut = 0;
  Cardinal FNbOctetsDebut = 0;
  Boolean FOperationAnnulee = false;
  TypeOverlapped* FPtrOverlapped;
};

class TSequenceurOperationsOverlapped : public TObject {
  CY_CLASSE(TSequenceurOperationsOverlapped, TObject)
 public:
  TSequenceurOperationsOverlapped();
  // Packets still registered are not freed here: the owner drains them first.
  ~TSequenceurOperationsOverlapped() override;
  TSequenceurOperationsOverlapped(const TSequenceurOperationsOverlapped&) = delete;
  TSequenceurOperationsOverlapped& operator=(const TSequenceurOperationsOverlapped&) = delete;

  // The context the owner's asio objects are made on; driven by Boucler only.
  boost::asio::io_context& PortTerminaison() noexcept;
  // Puts a descriptor (socket, pipe) in the non-blocking mode the loop's asio
  // objects expect; an invalid descriptor raises the internal error.
  void AttacherAPortTerminaison(int ADescripteur);

  // Registers the packet under its PtrOverlapped; done before starting the operation.
  void AjouterParamOperation(TParamOperationOverlapped* AParam);
  void EnleverParamOperation(TParamOperationOverlapped* AParam);

  // Any thread: queue a completion of 0 bytes with code 0 for that record.
  void SignalerPtrOverlapped(TypeOverlapped* APtr);
  void SignalerParamOperation(TParamOperationOverlapped* AParam);
  // Any thread: makes the loop run the command packet's Traiter.
  void SignalerCommandes();
  // Any thread: queue the completion of an operation with its final code and
  // byte count (what the kernel queues on other platforms). Completions
  // posted from other threads in a burst reach the loop together, with one
  // wake-up of its thread.
  void PosterCompletion(TypeOverlapped* APtr, Cardinal ACode, Cardinal ANbOctets);

  // Runs turns until no packet is registered (returns at once when none is).
  void Boucler();
  // Any thread: whether the caller is the thread running Boucler, now.
  Boolean SurThreadBoucle() const noexcept;

  TParamOperationOverlapped* ParamCommandes() const noexcept { return FParamCommandes; }
  // The sequencer owns the command packet once assigned.
  void SetParamCommandes(TParamOperationOverlapped* AParam) noexcept { FParamCommandes = AParam; }
  void DetruireParamCommandes();

  // Maximum wait of one turn in milliseconds; 0 or negative: no limit.
  Int64 AttenteMax() const noexcept { return FAttenteMax; }
  void SetAttenteMax(Int64 AValeur) noexcept { FAttenteMax = AValeur; }

  // Number of registered packets.
  Integer NombreOperations() const noexcept;

 protected:
  // A completion whose record is neither registered nor the command packet's.
  virtual void TraiterOverlappedInconnu(TypeOverlapped* APtr, Cardinal ACode, Cardinal ANbOctets) {}

 private:
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
  TParamOperationOverlapped* FParamCommandes = nullptr;
  Int64 FAttenteMax = 0;
};

}  // namespace cy

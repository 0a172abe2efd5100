#include "dataengine/FournisseurFluxLecture.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "dataengine/ExceptionsNet.h"
#include "dataengine/FichierNetBase.h"
#include "foundation/base/Format.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/FichierReseau.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

// A wrapper still in place belongs to the file from then on (it frees it
// when it closes).
TFournisseurFluxLecture::~TFournisseurFluxLecture() = default;

// ---- Copy given back as it is read ---------------------------------------------------------------

Int64 TFluxCopieLecture::Read(void* ABuffer, Int64 ANombre) {
  if (ANombre > 0 && FPosition < FRendus)
    throw EReadError(Format(LoadResString(SOctetsDejaRendus), FPosition, FRendus));
  return TBytesStream::Read(ABuffer, ANombre);
}

Int64 TFluxCopieLecture::Seek(Int64 ADecalage, TSeekOrigin AOrigine) {
  const Int64 LAvant = FPosition;
  const Int64 R = TBytesStream::Seek(ADecalage, AOrigine);
  if (R < FRendus) {
    FPosition = LAvant;
    throw EReadError(Format(LoadResString(SOctetsDejaRendus), R, FRendus));
  }
  return R;
}

void TFluxCopieLecture::RendreAvant(Int64 APosition) {
  APosition = std::min(APosition, FPosition);
  if (APosition <= FRendus) return;
  FRendus = APosition;
  // Only the pages wholly inside the buffer, and wholly read, go: the
  // allocator's own bytes around the buffer are never touched. The system
  // takes the pages back at once; a later touch would find them zeroed,
  // which is why reads below FRendus raise.
  static const std::uintptr_t sPage = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto LDebut = reinterpret_cast<std::uintptr_t>(FDonnees.data());
  const std::uintptr_t LPremiere = (LDebut + sPage - 1) & ~(sPage - 1);
  const std::uintptr_t LFin = (LDebut + static_cast<std::uintptr_t>(APosition)) & ~(sPage - 1);
  if (LFin > LPremiere) ::madvise(reinterpret_cast<void*>(LPremiere), LFin - LPremiere, MADV_DONTNEED);
}

// ---- Providers ---------------------------------------------------------------------------------

void TFournisseurFluxLecture::Preparer(IFichierNetBase* AFichier) {
  // Prepared twice: the first stream goes before the second comes.
  if (FEchange) Terminer(AFichier);
  TStream* LFlux = GetFlux(AFichier);
  const Boolean LProprietaire = LFlux == nullptr;
  if (!LFlux) LFlux = new TFluxCopieLecture();
  TFichierReseau* LEnveloppe = Construire<TFichierReseau>(LFlux, LProprietaire);
  try {
    CopierFlux(LFlux, AFichier);
    LFlux->SetPosition(0);
  } catch (...) {
    LEnveloppe->Free();
    throw;
  }
  FEnveloppe = LEnveloppe;
  FPrecedent = AFichier->EchangerFichierOuvert(FEnveloppe);
  FEchange = true;
}

void TFournisseurFluxLecture::Terminer(IFichierNetBase* AFichier) {
  if (!FEchange) return;
  FEchange = false;
  TFichierReseau* LEnveloppe = AFichier->EchangerFichierOuvert(FPrecedent);
  FPrecedent = nullptr;
  if (LEnveloppe == FEnveloppe) FEnveloppe = nullptr;
  if (LEnveloppe) LEnveloppe->Free();
}

void TFournisseurFluxLectureFichiersVerrouilles::CopierFlux(TStream* AFlux, IFichierNetBase* AFichier) {
  IFormatter* F = AFichier->GetFormateurOuvert();
  TStream* S = F ? F->GetFlux() : nullptr;
  if (!S)
    throw EExceptionLectureFichier(
        CreerErreur(Format(LoadResString(SFichierNonVerrouille), AFichier->GetNomFichier())).get());
  const Int64 LTaille = S->GetSize();
  S->SetPosition(0);
  Int64 LCopies = 0;
  // The file is the largest thing a loading reads: its size is reserved once
  // and the bytes appended as they are read, without clearing the memory
  // first (it would be written twice).
  if (auto* M = dynamic_cast<TMemoryStream*>(AFlux)) {
    M->SetSize(0);
    LCopies = M->AjouterDepuis(*S, LTaille);
  } else {
    LCopies = AFlux->CopyFrom(*S, LTaille);
  }
  S->SetPosition(0);
  if (LCopies != LTaille)
    throw EExceptionLectureFichier(CreerErreur(Format(LoadResString(STailleCopieFichier), AFichier->GetNomFichier(),
                                                      LCopies, LTaille))
                                       .get());
}

void TFournisseurFluxLectureFluxAgglomere::CopierFlux(TStream* AFlux, IFichierNetBase*) {
  const Integer LTaille = FFormateur->ReadInteger();
  TStream* S = FFormateur->GetFlux();
  const Int64 LReste = S ? S->Restant() : 0;
  // The count comes from outside: checked against the bytes there before
  // anything is allocated.
  if (LTaille < 0 || (S && LTaille > LReste))
    throw EExceptionLectureStream(CreerErreur(Format(LoadResString(SBlocTronque), LTaille, LReste)).get());
  if (auto* M = dynamic_cast<TMemoryStream*>(AFlux)) {
    M->SetSize(LTaille);
    if (LTaille > 0) FFormateur->ReadBuffer(M->Memory(), LTaille);
  } else if (LTaille > 0) {
    TBytes L(static_cast<std::size_t>(LTaille));
    FFormateur->ReadBuffer(L.data(), LTaille);
    AFlux->WriteBuffer(L.data(), LTaille);
  }
}

TStream* TFournisseurFluxLectureFluxMemoireBrut::GetFlux(IFichierNetBase*) {
  return FFormateur ? FFormateur->GetFlux() : nullptr;
}

}  // namespace cy

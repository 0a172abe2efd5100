#include "dataengine/FournisseurFluxLecture.h"

#include <algorithm>
#include <cstring>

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

// ---- Window over the locked file ---------------------------------------------------------------

namespace detail_FournisseurFluxLecture {

// Large enough that refills cost little beside the rows built from them,
// small beside a base.
constexpr Int64 kOctetsFenetre = Int64(1) << 20;

}  // namespace detail_FournisseurFluxLecture

TFluxFenetreLecture::TFluxFenetreLecture(TStream* ASource, const String& ANomFichier)
    : FSource(ASource), FNomFichier(ANomFichier), FTaille(ASource->GetSize()) {}

void TFluxFenetreLecture::Remplir(Int64 APosition, Int64 AFin) {
  AFin = std::min(AFin, FTaille);
  const Int64 LFinFenetre = FOrigine + TailleFenetre();
  if (APosition < FOrigine || APosition > LFinFenetre) {
    FFenetre.clear();
    FOrigine = APosition;
  } else if (APosition > FOrigine) {
    // What lies before the position goes; the rest moves to the front.
    FFenetre.erase(FFenetre.begin(), FFenetre.begin() + static_cast<std::ptrdiff_t>(APosition - FOrigine));
    FOrigine = APosition;
  }
  const Int64 LVoulu = std::min(std::max(AFin, FOrigine + detail_FournisseurFluxLecture::kOctetsFenetre), FTaille);
  Int64 LFin = FOrigine + TailleFenetre();
  if (LFin >= LVoulu) return;
  // The window's room is taken once (the file's size bounds it, checked
  // before), then the bytes are appended as the file hands them out.
  if (static_cast<std::size_t>(LVoulu - FOrigine) > FFenetre.capacity())
    FFenetre.reserve(static_cast<std::size_t>(LVoulu - FOrigine));
  struct TRetourDebut {
    TStream* S;
    ~TRetourDebut() {
      try {
        S->SetPosition(0);
      } catch (...) {
      }
    }
  } LRetour{FSource};
  FSource->SetPosition(LFin);
  Byte LTampon[65536];
  while (LFin < LVoulu) {
    const Int64 N = FSource->Read(LTampon, std::min<Int64>(LVoulu - LFin, sizeof LTampon));
    if (N <= 0)
      throw EExceptionLectureFichier(
          CreerErreur(Format(LoadResString(STailleCopieFichier), FNomFichier, LFin, FTaille)).get());
    FFenetre.insert(FFenetre.end(), LTampon, LTampon + N);
    LFin += N;
  }
}

const Byte* TFluxFenetreLecture::Octets(Int64 APosition, Int64 ANombre) {
  if (APosition < FOrigine || APosition + ANombre > FOrigine + TailleFenetre()) Remplir(APosition, APosition + ANombre);
  return FFenetre.data() + (APosition - FOrigine);
}

Int64 TFluxFenetreLecture::Read(void* ABuffer, Int64 ANombre) {
  const Int64 N = std::min(ANombre, FTaille - FPosition);
  if (N <= 0) return 0;
  std::memcpy(ABuffer, Octets(FPosition, N), static_cast<std::size_t>(N));
  FPosition += N;
  return N;
}

Int64 TFluxFenetreLecture::Write(const void*, Int64) {
  throw EWriteError(Format(LoadResString(SEcritureLectureSeule), FNomFichier));
}

void TFluxFenetreLecture::SetSize(Int64) { throw EWriteError(Format(LoadResString(SEcritureLectureSeule), FNomFichier)); }

Int64 TFluxFenetreLecture::Seek(Int64 ADecalage, TSeekOrigin AOrigine) {
  switch (AOrigine) {
    case soBeginning: FPosition = ADecalage; break;
    case soCurrent: FPosition += ADecalage; break;
    case soEnd: FPosition = FTaille + ADecalage; break;
  }
  if (FPosition < 0) FPosition = 0;
  return FPosition;
}

// ---- Providers ---------------------------------------------------------------------------------

void TFournisseurFluxLecture::Preparer(IFichierNetBase* AFichier) {
  // Prepared twice: the first stream goes before the second comes.
  if (FEchange) Terminer(AFichier);
  TStream* LFlux = GetFlux(AFichier);
  const Boolean LProprietaire = LFlux == nullptr;
  if (!LFlux) LFlux = CreerFlux(AFichier);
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

TStream* TFournisseurFluxLecture::CreerFlux(IFichierNetBase*) { return new TBytesStream(); }

TStream* TFournisseurFluxLectureFichiersVerrouilles::CreerFlux(IFichierNetBase* AFichier) {
  IFormatter* F = AFichier->GetFormateurOuvert();
  TStream* S = F ? F->GetFlux() : nullptr;
  if (!S)
    throw EExceptionLectureFichier(
        CreerErreur(Format(LoadResString(SFichierNonVerrouille), AFichier->GetNomFichier())).get());
  return new TFluxFenetreLecture(S, AFichier->GetNomFichier());
}

void TFournisseurFluxLectureFichiersVerrouilles::CopierFlux(TStream* AFlux, IFichierNetBase*) {
  if (auto* W = dynamic_cast<TFluxFenetreLecture*>(AFlux)) W->Octets(0, std::min<Int64>(W->GetSize(), 1));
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

#include "foundation/base/AllocateurParBloc.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "foundation/base/Exception.h"

namespace cy {

namespace {
Integer Arrondir8(Integer ATaille) { return (ATaille + 7) & ~7; }
}  // namespace

TAllocateurParBloc::TAllocateurParBloc(Integer ATailleElement, Integer ANbElemsPremierBloc)
    : FTailleBloc(Arrondir8(ATailleElement < 8 ? 8 : ATailleElement)),
      FNbElementsProchaineAlloc(ANbElemsPremierBloc < 1 ? 1 : ANbElemsPremierBloc) {}

TAllocateurParBloc::~TAllocateurParBloc() {
  // The derived destructors have run their own Clear already; this one
  // only frees what is left.
  TAllocateurParBloc::Clear();
}

void TAllocateurParBloc::NouveauBloc() {
  const std::size_t LTaille = CTailleEntete + std::size_t(FTailleBloc) * std::size_t(FNbElementsProchaineAlloc);
  void* LMem = std::malloc(LTaille);
  if (!LMem) throw std::bad_alloc();
  auto* LBloc = ::new (LMem) TypeBlocMemoire;
  LBloc->Adresse = static_cast<Byte*>(LMem) + CTailleEntete;
  LBloc->NbElems = FNbElementsProchaineAlloc;
  LBloc->BlocPrecedent = FDernierBloc;
  FDernierBloc = LBloc;
  FAddrElementLibre = LBloc->Adresse;
  FNbElemsAvantNouvelleAlloc = LBloc->NbElems;
  FNbElementsProchaineAlloc = FNbElementsProchaineAlloc + FNbElementsProchaineAlloc / 2 + 1;
  if (FNbElemsMaxParBloc > 0 && FNbElementsProchaineAlloc > FNbElemsMaxParBloc)
    FNbElementsProchaineAlloc = std::max(FNbElemsMaxParBloc, LBloc->NbElems);
}

Integer TAllocateurParBloc::AgrandirElement(Integer ANbOctets) {
  const Integer LAncienne = FTailleBloc;
  FTailleBloc = Arrondir8(FTailleBloc + ANbOctets);
  return LAncienne;
}

void TAllocateurParBloc::Clear() {
  while (FDernierBloc) {
    TypeBlocMemoire* LBloc = FDernierBloc;
    FDernierBloc = LBloc->BlocPrecedent;
    FNbElementsProchaineAlloc = LBloc->NbElems;
    std::free(LBloc);
  }
  FAddrRecyclage = nullptr;
  FAddrElementLibre = nullptr;
  FNbElemsAvantNouvelleAlloc = 0;
  FNbElemsAlloues = 0;
}

UInt64 TAllocateurParBloc::OctetsReserves() const noexcept {
  UInt64 LTotal = 0;
  for (const TypeBlocMemoire* LBloc = FDernierBloc; LBloc; LBloc = LBloc->BlocPrecedent)
    LTotal += CTailleEntete + UInt64(FTailleBloc) * UInt64(LBloc->NbElems);
  return LTotal;
}

TAllocateurRawObjects::TAllocateurRawObjects(TClass AClass, Integer ATailleBlocInitial,
                                             Boolean ADestructeurNecessaire, Boolean ACleanupNecessaire)
    : TAllocateurParBloc(static_cast<Integer>(AClass->Taille), ATailleBlocInitial),
      FClass(AClass),
      FDestructeurNecessaire(ADestructeurNecessaire),
      FCleanupNecessaire(ACleanupNecessaire) {
  if (FDestructeurNecessaire || FCleanupNecessaire) FOffsetOwner = AgrandirElement(8);
}

TAllocateurRawObjects::~TAllocateurRawObjects() { TAllocateurRawObjects::Clear(); }

void* TAllocateurRawObjects::AllouerObjet() {
  void* LMem = Allouer();
  std::memset(LMem, 0, static_cast<std::size_t>(FOffsetOwner ? FOffsetOwner : FTailleBloc));
  return LMem;
}

void TAllocateurRawObjects::DetruireEtRestituer(TObject* AObjet) {
  FElementEnDestruction = AObjet;
  try {
    AObjet->~TObject();
  } catch (...) {
    FElementEnDestruction = nullptr;
    throw;
  }
  FElementEnDestruction = nullptr;
  if (Proprietaire(AObjet) == nullptr)
    EmpilerLibre(AObjet);  // its destructor gave it back already
  else
    Restituer(AObjet);
}

void TAllocateurRawObjects::DetruireObjet(TObject* AObjet) {
  if (!AObjet) return;
  if (FDestructeurNecessaire || FCleanupNecessaire)
    DetruireEtRestituer(AObjet);
  else
    Restituer(AObjet);
}

void TAllocateurRawObjects::DetruireTousLesObjets() {
  if (!FOffsetOwner) return;
  for (TypeBlocMemoire* LBloc = FDernierBloc; LBloc; LBloc = LBloc->BlocPrecedent) {
    // In the newest block only the elements handed out from it are visited.
    const Integer LNb = LBloc == FDernierBloc ? LBloc->NbElems - FNbElemsAvantNouvelleAlloc : LBloc->NbElems;
    Byte* LElem = static_cast<Byte*>(LBloc->Adresse);
    for (Integer i = 0; i < LNb; ++i, LElem += FTailleBloc)
      if (Proprietaire(LElem) == this) DetruireEtRestituer(reinterpret_cast<TObject*>(LElem));
  }
}

void TAllocateurRawObjects::Clear() {
  if (FNbElemsAlloues > 0 && (FDestructeurNecessaire || FCleanupNecessaire)) DetruireTousLesObjets();
  TAllocateurParBloc::Clear();
}

}  // namespace cy

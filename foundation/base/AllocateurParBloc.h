// Block allocators: many small items of one size served from large blocks
// with a free list (an allocation is a pointer bump or a pop), and the
// raw-object allocator that serves instances of one class from them.
#pragma once

#include <exception>
#include <new>
#include <type_traits>
#include <utility>

#include "foundation/base/Classe.h"
#include "foundation/base/Types.h"

namespace cy {

// Header at the start of every block; the elements follow it.
struct TypeBlocMemoire {
  void* Adresse;                    // first element of the block
  Integer NbElems;                  // elements in the block
  TypeBlocMemoire* BlocPrecedent;   // block allocated before this one
};

class TAllocateurParBloc {
 public:
  TAllocateurParBloc(Integer ATailleElement, Integer ANbElemsPremierBloc);
  TAllocateurParBloc(const TAllocateurParBloc&) = delete;
  TAllocateurParBloc& operator=(const TAllocateurParBloc&) = delete;
  virtual ~TAllocateurParBloc();

  // One element; its content is not cleared (except the owner slot).
  void* Allouer() {
    void* LElem;
    if (FAddrRecyclage) {
      LElem = FAddrRecyclage;
      FAddrRecyclage = *static_cast<void**>(LElem);
    } else {
      if (FNbElemsAvantNouvelleAlloc == 0) NouveauBloc();
      LElem = FAddrElementLibre;
      FAddrElementLibre = static_cast<Byte*>(FAddrElementLibre) + FTailleBloc;
      --FNbElemsAvantNouvelleAlloc;
    }
    ++FNbElemsAlloues;
    if (FOffsetOwner) *reinterpret_cast<TAllocateurParBloc**>(static_cast<Byte*>(LElem) + FOffsetOwner) = this;
    return LElem;
  }
  // Gives an element back: it is the next one served.
  void Restituer(void* AElem) {
    if (FOffsetOwner) {
      *reinterpret_cast<TAllocateurParBloc**>(static_cast<Byte*>(AElem) + FOffsetOwner) = nullptr;
      if (AElem == FElementEnDestruction) [[unlikely]] {
        // Given back by its own destructor: its memory still holds the object
        // being destroyed, so it joins the free list once the destruction is over.
        --FNbElemsAlloues;
        return;
      }
    }
    EmpilerLibre(AElem);
    --FNbElemsAlloues;
  }
  // Grows every slot by ANbOctets (rounded up to 8) before the first
  // allocation; answers the previous slot size, the offset of the new field.
  Integer AgrandirElement(Integer ANbOctets);
  // Frees every block; the next block is again of the initial count.
  virtual void Clear();
  // Blocks stop growing once they hold ANbElems elements (0: they always
  // grow by half), so that a large owner reserves at most one block beyond
  // what it uses instead of up to a third more.
  void LimiterTailleBlocs(Integer ANbElems) noexcept { FNbElemsMaxParBloc = ANbElems; }

  Integer NbElemsAlloues() const noexcept { return FNbElemsAlloues; }
  Integer TailleBloc() const noexcept { return FTailleBloc; }
  Integer NbElementsProchaineAlloc() const noexcept { return FNbElementsProchaineAlloc; }
  // Bytes held in blocks (headers included).
  UInt64 OctetsReserves() const noexcept;
  // The owner slot of an element: this allocator while it is handed out, none once given back.
  TAllocateurParBloc* Proprietaire(const void* AElem) const noexcept {
    return FOffsetOwner ? *reinterpret_cast<TAllocateurParBloc* const*>(static_cast<const Byte*>(AElem) + FOffsetOwner)
                        : nullptr;
  }

 protected:
  static constexpr Integer CTailleEntete = 32;  // header rounded so elements stay 16-aligned
  void NouveauBloc();
  void EmpilerLibre(void* AElem) noexcept {
    *static_cast<void**>(AElem) = FAddrRecyclage;
    FAddrRecyclage = AElem;
  }

  TypeBlocMemoire* FDernierBloc = nullptr;
  Integer FNbElemsAlloues = 0;
  Integer FTailleBloc;
  Integer FOffsetOwner = 0;
  Integer FNbElementsProchaineAlloc;
  Integer FNbElemsMaxParBloc = 0;
  Integer FNbElemsAvantNouvelleAlloc = 0;
  void* FAddrRecyclage = nullptr;
  void* FAddrElementLibre = nullptr;
  void* FElementEnDestruction = nullptr;  // the raw object whose destructor is running
};

// Serves instances of one class (derived from TObject) from blocks. The
// caller builds the object in the memory given by AllouerObjet (placement
// construction, see Creer); destroying it runs its destructor in place, which
// never gives memory back to the heap. A destructor may hand its element back
// itself (Restituer), in which case DetruireObjet does not do it again.
class TAllocateurRawObjects : public TAllocateurParBloc {
 public:
  // ACleanupNecessaire: the class holds fields that need finalisation. In C++
  // a field is finalised by the object's destructor, so both flags make the
  // allocator run the (virtual) destructor of live objects; without either,
  // objects are given back without it (trivial classes only).
  TAllocateurRawObjects(TClass AClass, Integer ATailleBlocInitial, Boolean ADestructeurNecessaire,
                        Boolean ACleanupNecessaire = true);
  ~TAllocateurRawObjects() override;

  // Zeroed memory for one instance, owner slot set; no constructor is run.
  virtual void* AllouerObjet();
  virtual void DetruireObjet(TObject* AObjet);
  // Allocates and constructs an instance of T (which must be FClass or
  // share its size) in one element.
  template <class T, class... A>
  T* Creer(A&&... AArgs) {
    static_assert(std::is_base_of_v<TObject, T>);
    void* LMem = AllouerObjet();
    try {
      T* LObjet = ::new (LMem) T(std::forward<A>(AArgs)...);
      // The allocator finds its objects by the address of their element.
      if (static_cast<void*>(static_cast<TObject*>(LObjet)) != LMem) std::terminate();
      return LObjet;
    } catch (...) {
      Restituer(LMem);
      throw;
    }
  }
  // Destroys every live element (newest block first), then gives it back.
  void DetruireTousLesObjets();
  void Clear() override;

  TClass Classe() const noexcept { return FClass; }

 private:
  // Runs the destructor of a live object and gives its element back (unless
  // it was handed back by the destructor itself, then it is only pushed).
  void DetruireEtRestituer(TObject* AObjet);

  TClass FClass;
  Boolean FDestructeurNecessaire;
  Boolean FCleanupNecessaire;
};

}  // namespace cy

// An intrusive first-in, first-out queue of reusable objects, used as pools
// of packets and actions by the network layers.
#pragma once

#include "foundation/base/Classe.h"

namespace cy {

// An object that can wait in a queue; descendants carry the payload.
class TObjetEmpilable : public TObject {
  CY_CLASSE(TObjetEmpilable, TObject)
 public:
  // The next object in the queue; none when last or in no queue.
  TObjetEmpilable* Suivant() const { return FSuivant; }

 private:
  friend class TPileObjetsEmpilables;
  TObjetEmpilable* FSuivant = nullptr;
};

// Not locked: a queue belongs to one thread at a time. It owns the objects
// it holds (they are freed with it).
class TPileObjetsEmpilables : public TObject {
  CY_CLASSE(TPileObjetsEmpilables, TObject)
 public:
  TPileObjetsEmpilables() = default;
  TPileObjetsEmpilables(const TPileObjetsEmpilables&) = delete;
  TPileObjetsEmpilables& operator=(const TPileObjetsEmpilables&) = delete;
  ~TPileObjetsEmpilables() override;

  // Appends after the last object; none is ignored. An object still linked to
  // a following one raises EArgumentException "Argument non valide".
  void Empiler(TObjetEmpilable* AObjetEmpilable);
  // Takes the first object out (detached); false, AObjetEmpilable untouched,
  // when the queue is empty or its first object is APasLui.
  bool TryDepiler(TObjetEmpilable*& AObjetEmpilable, const TObjetEmpilable* APasLui = nullptr);
  bool EstVide() const { return FPremierObjetEmpilable == nullptr; }
  // Empties the queue, detaching every object; ADetruireObjets frees them,
  // first to last.
  void Vider(bool ADetruireObjets);
  // Moves all of APile's objects, in their order, after this queue's last
  // one; APile is left empty.
  void TransfererDepuis(TPileObjetsEmpilables& APile);

  TObjetEmpilable* Premier() const { return FPremierObjetEmpilable; }
  TObjetEmpilable* Dernier() const { return FDernierObjetEmpilable; }

 private:
  TObjetEmpilable* FPremierObjetEmpilable = nullptr;
  TObjetEmpilable* FDernierObjetEmpilable = nullptr;
};

}  // namespace cy

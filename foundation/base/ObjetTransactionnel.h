// Whole objects under the nested-transaction protocol: a copy of the object
// is kept before its first change in a transaction, put back on rollback and
// dropped or handed to the enclosing transaction on commit.
#pragma once

#include <vector>

#include "foundation/base/ObjetInterfacable.h"

namespace cy {

class TObjetTransactionnel : public TObjetInterfacable {
  CY_CLASSE(TObjetTransactionnel, TObjetInterfacable)
 public:
  explicit TObjetTransactionnel(bool ALiberationAuto = true) : TObjetInterfacable(ALiberationAuto) {}
  ~TObjetTransactionnel() override;

  virtual void AnnulerSansSauvegarde() {}
  // Called on a copy before it is released.
  virtual void LibererEtat() {}
  // Copies the state of ASource (same class) into this object; each class
  // copies its own fields and calls the inherited form.
  virtual void CopierEtat(const TObjetTransactionnel& ASource);
  virtual void Vider() {}
  virtual void DebuterTransaction();
  virtual void ValiderTransaction();
  virtual void AnnulerTransaction();

  Boolean EnTransaction() const noexcept { return FProfondeur > 0 || FSauvegarde != nullptr; }
  Integer Profondeur() const noexcept { return FProfondeur; }
  const TObjetTransactionnel* Sauvegarde() const noexcept { return FSauvegarde; }

 protected:
  // Called by a class before it changes its state: inside a transaction in
  // which the object has not changed yet, keeps a copy of it.
  void AvantModification();
  // A blank instance of the same class for the copy; by default through the
  // class's virtual constructor.
  virtual TObjetTransactionnel* CreerCopieVide() const;
  void BeforeDestruction() override;

 private:
  void LibererCopie(TObjetTransactionnel* ACopie);

  Integer FProfondeur = 0;
  TObjetTransactionnel* FSauvegarde = nullptr;
};

// Objects (not owned) to which the in-memory base broadcasts the transaction
// operations, in list order.
class TListeObjetsTransactionnels {
 public:
  void Ajouter(TObjetTransactionnel* AObjet) { FObjets.push_back(AObjet); }
  Boolean Retirer(TObjetTransactionnel* AObjet);
  Integer Count() const noexcept { return static_cast<Integer>(FObjets.size()); }
  void Vider();
  void DebuterTransaction();
  void ValiderTransaction();
  void AnnulerTransaction();

 private:
  std::vector<TObjetTransactionnel*> FObjets;
};

}  // namespace cy

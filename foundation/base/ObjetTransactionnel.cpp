#include "foundation/base/ObjetTransactionnel.h"

#include <algorithm>

#include "foundation/base/Exception.h"

namespace cy {

TObjetTransactionnel::~TObjetTransactionnel() {
  // Rolled back in BeforeDestruction; copies left (none normally) are freed.
  while (FSauvegarde) {
    TObjetTransactionnel* LCopie = FSauvegarde;
    FSauvegarde = LCopie->FSauvegarde;
    LCopie->FSauvegarde = nullptr;
    LibererCopie(LCopie);
  }
}

void TObjetTransactionnel::BeforeDestruction() {
  TObjetInterfacable::BeforeDestruction();
  while (EnTransaction()) AnnulerTransaction();
}

void TObjetTransactionnel::CopierEtat(const TObjetTransactionnel&) {}

TObjetTransactionnel* TObjetTransactionnel::CreerCopieVide() const {
  TObject* LObjet = ClassType()->Creer();
  return static_cast<TObjetTransactionnel*>(LObjet);
}

void TObjetTransactionnel::LibererCopie(TObjetTransactionnel* ACopie) {
  ACopie->LibererEtat();
  ACopie->FProfondeur = 0;
  ACopie->FSauvegarde = nullptr;
  ACopie->Free();
}

void TObjetTransactionnel::AvantModification() {
  if (FProfondeur <= 0) return;
  TObjetTransactionnel* LCopie = CreerCopieVide();
  LCopie->CopierEtat(*this);
  LCopie->FProfondeur = FProfondeur - 1;
  LCopie->FSauvegarde = FSauvegarde;
  FSauvegarde = LCopie;
  FProfondeur = 0;
}

void TObjetTransactionnel::DebuterTransaction() { ++FProfondeur; }

void TObjetTransactionnel::ValiderTransaction() {
  if (FProfondeur > 0) {
    --FProfondeur;
    return;
  }
  if (!FSauvegarde) return;
  if (FSauvegarde->FProfondeur > 0) {
    --FSauvegarde->FProfondeur;
    return;
  }
  TObjetTransactionnel* LCopie = FSauvegarde;
  FSauvegarde = LCopie->FSauvegarde;
  LibererCopie(LCopie);
}

void TObjetTransactionnel::AnnulerTransaction() {
  if (FProfondeur > 0) {
    --FProfondeur;
    return;
  }
  if (FSauvegarde) {
    TObjetTransactionnel* LCopie = FSauvegarde;
    CopierEtat(*LCopie);
    FProfondeur = LCopie->FProfondeur;
    FSauvegarde = LCopie->FSauvegarde;
    LibererCopie(LCopie);
    return;
  }
  AnnulerSansSauvegarde();
}

Boolean TListeObjetsTransactionnels::Retirer(TObjetTransactionnel* AObjet) {
  auto LIt = std::find(FObjets.begin(), FObjets.end(), AObjet);
  if (LIt == FObjets.end()) return false;
  FObjets.erase(LIt);
  return true;
}

void TListeObjetsTransactionnels::Vider() {
  for (auto* LObjet : FObjets) LObjet->Vider();
}
void TListeObjetsTransactionnels::DebuterTransaction() {
  for (auto* LObjet : FObjets) LObjet->DebuterTransaction();
}
void TListeObjetsTransactionnels::ValiderTransaction() {
  for (auto* LObjet : FObjets) LObjet->ValiderTransaction();
}
void TListeObjetsTransactionnels::AnnulerTransaction() {
  for (auto* LObjet : FObjets) LObjet->AnnulerTransaction();
}

}  // namespace cy

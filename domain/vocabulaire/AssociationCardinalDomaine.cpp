#include "domain/vocabulaire/AssociationCardinalDomaine.h"

#include <algorithm>
#include <bit>

namespace cy {

Integer ComparerDomainesParCycles(TypeDomaine A, TypeDomaine B) noexcept {
  const UInt64 LDiff = (A.Valeur ^ B.Valeur) & TypeDomaine::CMasqueSemaines;
  if (LDiff == 0) return 0;
  const UInt64 LPremiere = LDiff & (~LDiff + 1);
  return (A.Valeur & LPremiere) ? -1 : 1;
}

namespace detail_associationcardinaldomaine {

Integer ComparerCles(Cardinal A, Cardinal B) { return A < B ? -1 : (A > B ? 1 : 0); }

// The storage, the indexes and the lists grow by 20 entries when full.
template <class T>
void ReserverPar20(std::vector<T>& A) {
  if (A.size() == A.capacity()) A.reserve(A.capacity() + 20);
}

}  // namespace detail_associationcardinaldomaine

namespace dacd = detail_associationcardinaldomaine;

TAssociationCardinalDomaine_BASE::TAssociationCardinalDomaine_BASE(TypeDomaine AValeurDefaut, Boolean AClesUniques,
                                                                   Boolean ANotifierElements,
                                                                   Boolean AAvecIndexValeurs)
    : TObjetInterfacable(false),
      FClesUniques(AClesUniques),
      FNotifierElements(ANotifierElements),
      FAvecIndexValeurs(AAvecIndexValeurs),
      FValeurDefaut(AValeurDefaut) {}

void TAssociationCardinalDomaine_BASE::BeforeDestruction() {
  inherited::BeforeDestruction();
  Vider();
}

// ---- Searches: lower bounds over the entries of an index ----

Boolean TAssociationCardinalDomaine_BASE::ChercherCle(Cardinal ACle, Integer& APosition) const {
  const auto It = std::lower_bound(FIndexParCle.begin(), FIndexParCle.end(), ACle, [&](Integer ASlot, Cardinal K) {
    return FAssocs[static_cast<std::size_t>(ASlot)].Cle < K;
  });
  APosition = static_cast<Integer>(It - FIndexParCle.begin());
  return It != FIndexParCle.end() && FAssocs[static_cast<std::size_t>(*It)].Cle == ACle;
}

Boolean TAssociationCardinalDomaine_BASE::ChercherCleValeur(Cardinal ACle, TypeDomaine AValeur,
                                                            Integer& APosition) const {
  auto Comparer = [&](Integer ASlot) {
    const TAssoc& A = FAssocs[static_cast<std::size_t>(ASlot)];
    const Integer C = dacd::ComparerCles(A.Cle, ACle);
    return C != 0 ? C : ComparerDomainesParCycles(A.Valeur, AValeur);
  };
  const auto It = std::lower_bound(FIndexParCle.begin(), FIndexParCle.end(), 0,
                                   [&](Integer ASlot, int) { return Comparer(ASlot) < 0; });
  APosition = static_cast<Integer>(It - FIndexParCle.begin());
  return It != FIndexParCle.end() && Comparer(*It) == 0;
}

Boolean TAssociationCardinalDomaine_BASE::ChercherValeurCle(TypeDomaine AValeur, Cardinal ACle,
                                                            Integer& APosition) const {
  auto Comparer = [&](Integer ASlot) {
    const TAssoc& A = FAssocs[static_cast<std::size_t>(ASlot)];
    const Integer C = ComparerDomainesParCycles(A.Valeur, AValeur);
    return C != 0 ? C : dacd::ComparerCles(A.Cle, ACle);
  };
  const auto It = std::lower_bound(FIndexParValeur.begin(), FIndexParValeur.end(), 0,
                                   [&](Integer ASlot, int) { return Comparer(ASlot) < 0; });
  APosition = static_cast<Integer>(It - FIndexParValeur.begin());
  return It != FIndexParValeur.end() && Comparer(*It) == 0;
}

// ---- Changes ----

void TAssociationCardinalDomaine_BASE::Inserer(Cardinal ACle, TypeDomaine AValeur, Integer APosition) {
  Integer LSlot;
  if (!FTrous.empty()) {
    LSlot = FTrous.back();
    FTrous.pop_back();
  } else {
    dacd::ReserverPar20(FAssocs);
    FAssocs.push_back(TAssoc{});
    LSlot = FNbAssocs++;
  }
  FAssocs[static_cast<std::size_t>(LSlot)] = TAssoc{ACle, AValeur};
  Integer LPosValeur = 0;
  if (FAvecIndexValeurs) ChercherValeurCle(AValeur, ACle, LPosValeur);
  dacd::ReserverPar20(FIndexParCle);
  FIndexParCle.insert(FIndexParCle.begin() + APosition, LSlot);
  ++FNbAssocsIndexees;
  if (FAvecIndexValeurs) {
    dacd::ReserverPar20(FIndexParValeur);
    FIndexParValeur.insert(FIndexParValeur.begin() + LPosValeur, LSlot);
  }
}

void TAssociationCardinalDomaine_BASE::SupprimerPosition(Integer APosition) {
  const Integer LSlot = FIndexParCle[static_cast<std::size_t>(APosition)];
  TAssoc& A = FAssocs[static_cast<std::size_t>(LSlot)];
  if (FAvecIndexValeurs) {
    Integer Q;
    if (ChercherValeurCle(A.Valeur, A.Cle, Q)) {
      // Among equal (value, key) pairs, the one of this slot.
      while (Q < static_cast<Integer>(FIndexParValeur.size()) && FIndexParValeur[static_cast<std::size_t>(Q)] != LSlot) ++Q;
      if (Q < static_cast<Integer>(FIndexParValeur.size())) FIndexParValeur.erase(FIndexParValeur.begin() + Q);
    }
  }
  FIndexParCle.erase(FIndexParCle.begin() + APosition);
  --FNbAssocsIndexees;
  const TypeDomaine LSortante = FNotifierElements ? A.Valeur : FValeurDefaut;
  A.Valeur = FValeurDefaut;
  dacd::ReserverPar20(FTrous);
  FTrous.push_back(LSlot);
  if (LSortante != FValeurDefaut) {
    bool LEncoreTenue = false;
    if (FAvecIndexValeurs) {
      Integer Q;
      ChercherValeurCle(LSortante, 0, Q);
      LEncoreTenue = Q < static_cast<Integer>(FIndexParValeur.size()) &&
                     FAssocs[static_cast<std::size_t>(FIndexParValeur[static_cast<std::size_t>(Q)])].Valeur == LSortante;
    }
    if (!LEncoreTenue) ElementModifie(LSortante);
  }
}

void TAssociationCardinalDomaine_BASE::Remplacer(Integer APosition, TypeDomaine AValeur) {
  const Integer LSlot = FIndexParCle[static_cast<std::size_t>(APosition)];
  TAssoc& A = FAssocs[static_cast<std::size_t>(LSlot)];
  if (!FClesUniques || FAvecIndexValeurs) {
    // Out of both indexes, then back at the places of the new value.
    if (FAvecIndexValeurs) {
      const auto It = std::find(FIndexParValeur.begin(), FIndexParValeur.end(), LSlot);
      if (It != FIndexParValeur.end()) FIndexParValeur.erase(It);
    }
    FIndexParCle.erase(FIndexParCle.begin() + APosition);
    Integer LPosCle, LPosValeur = 0;
    ChercherCleValeur(A.Cle, AValeur, LPosCle);
    if (FAvecIndexValeurs) ChercherValeurCle(AValeur, A.Cle, LPosValeur);
    FIndexParCle.insert(FIndexParCle.begin() + LPosCle, LSlot);
    if (FAvecIndexValeurs) FIndexParValeur.insert(FIndexParValeur.begin() + LPosValeur, LSlot);
  }
  A.Valeur = AValeur;
}

void TAssociationCardinalDomaine_BASE::SetValeur(Cardinal ACle, TypeDomaine AValeur) {
  Integer P;
  const Boolean LPresente = ChercherCle(ACle, P);
  if (AValeur == FValeurDefaut) {
    if (LPresente) SupprimerPosition(P);
  } else if (!LPresente) {
    Inserer(ACle, AValeur, P);
  } else if (SlotCle(P).Valeur != AValeur) {
    Remplacer(P, AValeur);
  }
}

TypeDomaine TAssociationCardinalDomaine_BASE::GetValeur(Cardinal ACle) const {
  Integer P;
  return ChercherCle(ACle, P) ? SlotCle(P).Valeur : FValeurDefaut;
}

TypeDomaine TAssociationCardinalDomaine_BASE::AjouterDomaine(Cardinal ACle, TypeDomaine ADomaine) {
  const TypeDomaine V = GetValeur(ACle) + ADomaine;
  SetValeur(ACle, V);
  return V;
}

Integer TAssociationCardinalDomaine_BASE::SupprimerCle(Cardinal ACle) {
  Integer N = 0, P;
  while (ChercherCle(ACle, P)) {
    SupprimerPosition(P);
    ++N;
  }
  return N;
}

Integer TAssociationCardinalDomaine_BASE::EnleverDomaineDeTous(TypeDomaine ADomaine) {
  FASupprimer.clear();
  for (Integer P = 0; P < FNbAssocsIndexees; ++P) {
    TAssoc& A = FAssocs[static_cast<std::size_t>(FIndexParCle[static_cast<std::size_t>(P)])];
    A.Valeur = A.Valeur - ADomaine;
    if (A.Valeur.EstVide()) {
      dacd::ReserverPar20(FASupprimer);
      FASupprimer.push_back(TAssoc{A.Cle, TypeDomaine()});
    }
  }
  FNbASupprimer = static_cast<Integer>(FASupprimer.size());
  // The values changed in place: the orders that depend on them are restored.
  auto ParCleValeur = [&](Integer X, Integer Y) {
    const TAssoc& A = FAssocs[static_cast<std::size_t>(X)];
    const TAssoc& B = FAssocs[static_cast<std::size_t>(Y)];
    const Integer C = dacd::ComparerCles(A.Cle, B.Cle);
    return (C != 0 ? C : ComparerDomainesParCycles(A.Valeur, B.Valeur)) < 0;
  };
  if (!FClesUniques) std::stable_sort(FIndexParCle.begin(), FIndexParCle.end(), ParCleValeur);
  if (FAvecIndexValeurs)
    std::stable_sort(FIndexParValeur.begin(), FIndexParValeur.end(), [&](Integer X, Integer Y) {
      const TAssoc& A = FAssocs[static_cast<std::size_t>(X)];
      const TAssoc& B = FAssocs[static_cast<std::size_t>(Y)];
      const Integer C = ComparerDomainesParCycles(A.Valeur, B.Valeur);
      return (C != 0 ? C : dacd::ComparerCles(A.Cle, B.Cle)) < 0;
    });

  Integer N = 0;
  for (const TAssoc& LPaire : FASupprimer) {
    // Only the entries that were emptied leave: another entry of the same key
    // that still holds weeks stays.
    Integer P;
    if (ChercherCleValeur(LPaire.Cle, LPaire.Valeur, P)) {
      SupprimerPosition(P);
      ++N;
    }
  }
  FASupprimer.clear();
  FNbASupprimer = 0;
  return N;
}

// ---- Walks ----

Integer TAssociationCardinalDomaine_BASE::NombreCles() const {
  if (FClesUniques) return FNbAssocsIndexees;
  Integer N = 0;
  for (Integer P = 0; P < FNbAssocsIndexees; ++P)
    if (P == 0 || SlotCle(P).Cle != SlotCle(P - 1).Cle) ++N;
  return N;
}

Boolean TAssociationCardinalDomaine_BASE::PremiereCle(Cardinal& ACle) {
  FPositionCle = -1;
  if (FNbAssocsIndexees == 0) return false;
  FPositionCle = 0;
  ACle = SlotCle(0).Cle;
  return true;
}

Boolean TAssociationCardinalDomaine_BASE::CleSuivante(Cardinal& ACle) {
  if (FPositionCle < 0) return false;
  const Cardinal LCourante = SlotCle(FPositionCle).Cle;
  ++FPositionCle;
  if (!FClesUniques)
    while (FPositionCle < FNbAssocsIndexees && SlotCle(FPositionCle).Cle == LCourante) ++FPositionCle;
  if (FPositionCle >= FNbAssocsIndexees) {
    FPositionCle = -1;
    return false;
  }
  ACle = SlotCle(FPositionCle).Cle;
  return true;
}

Boolean TAssociationCardinalDomaine_BASE::PremierCouple(Cardinal& ACle, TypeDomaine& AValeur) {
  FPositionCle = -1;
  if (FNbAssocsIndexees == 0) return false;
  FPositionCle = 0;
  ACle = SlotCle(0).Cle;
  AValeur = SlotCle(0).Valeur;
  return true;
}

Boolean TAssociationCardinalDomaine_BASE::CoupleSuivant(Cardinal& ACle, TypeDomaine& AValeur) {
  if (FPositionCle < 0) return false;
  if (++FPositionCle >= FNbAssocsIndexees) {
    FPositionCle = -1;
    return false;
  }
  ACle = SlotCle(FPositionCle).Cle;
  AValeur = SlotCle(FPositionCle).Valeur;
  return true;
}

Boolean TAssociationCardinalDomaine_BASE::PremiereValeur(TypeDomaine& AValeur) {
  FPositionValeur = -1;
  if (FIndexParValeur.empty()) return false;
  FPositionValeur = 0;
  AValeur = FAssocs[static_cast<std::size_t>(FIndexParValeur[0])].Valeur;
  return true;
}

Boolean TAssociationCardinalDomaine_BASE::ValeurSuivante(TypeDomaine& AValeur) {
  if (FPositionValeur < 0) return false;
  const auto N = static_cast<Integer>(FIndexParValeur.size());
  auto ValeurA = [&](Integer Q) { return FAssocs[static_cast<std::size_t>(FIndexParValeur[static_cast<std::size_t>(Q)])].Valeur; };
  const TypeDomaine LCourante = ValeurA(FPositionValeur);
  ++FPositionValeur;
  while (FPositionValeur < N && ValeurA(FPositionValeur) == LCourante) ++FPositionValeur;
  if (FPositionValeur >= N) {
    FPositionValeur = -1;
    return false;
  }
  AValeur = ValeurA(FPositionValeur);
  return true;
}

TArray<TypeCardinalDomaine> TAssociationCardinalDomaine_BASE::EnTableau() const {
  TArray<TypeCardinalDomaine> R;
  R.reserve(static_cast<std::size_t>(FNbAssocsIndexees));
  for (Integer P = 0; P < FNbAssocsIndexees; ++P) R.push_back(TypeCardinalDomaine::Create(SlotCle(P).Cle, SlotCle(P).Valeur));
  return R;
}

void TAssociationCardinalDomaine_BASE::Vider() {
  if (FNotifierElements) {
    if (FAvecIndexValeurs) {
      for (std::size_t Q = 0; Q < FIndexParValeur.size(); ++Q) {
        const TypeDomaine V = FAssocs[static_cast<std::size_t>(FIndexParValeur[Q])].Valeur;
        if (Q > 0 && FAssocs[static_cast<std::size_t>(FIndexParValeur[Q - 1])].Valeur == V) continue;
        ElementModifie(V);
      }
    } else {
      for (Integer S = 0; S < FNbAssocs; ++S) {
        const TypeDomaine V = FAssocs[static_cast<std::size_t>(S)].Valeur;
        if (V != FValeurDefaut) ElementModifie(V);
      }
    }
  }
  // The arrays keep their capacity.
  FAssocs.clear();
  FTrous.clear();
  FIndexParCle.clear();
  FIndexParValeur.clear();
  FASupprimer.clear();
  FNbAssocsIndexees = 0;
  FNbAssocs = 0;
  FNbASupprimer = 0;
  FPositionCle = -1;
  FPositionValeur = -1;
}

}  // namespace cy

#include "foundation/base/AssociationObjet.h"

#include "foundation/base/Dichotomie.h"

namespace cy::detail_association {

template <class K>
TAssociationObjetCoeur<K>::~TAssociationObjetCoeur() {
  // The owning variants clear in their own destructor, while their
  // LibererObjet still exists.
  Clear();
}

template <class K>
Integer TAssociationObjetCoeur<K>::ComparerCleObjet(const K& ACle, const TObject* AObjet, Integer ASlot) const {
  const TAssoc& A = Assocs[static_cast<std::size_t>(ASlot)];
  const Integer C = ComparerCles(ACle, A.Cle);
  return C != 0 ? C : ComparerObjets(AObjet, A.Objet);
}

template <class K>
Integer TAssociationObjetCoeur<K>::ComparerObjetCle(const TObject* AObjet, const K& ACle, Integer ASlot) const {
  const TAssoc& A = Assocs[static_cast<std::size_t>(ASlot)];
  const Integer C = ComparerObjets(AObjet, A.Objet);
  return C != 0 ? C : ComparerCles(ACle, A.Cle);
}

template <class K>
Boolean TAssociationObjetCoeur<K>::ChercherCle(const K& ACle, Integer& APos) const {
  Integer LBas = 0, LHaut = FNbAssocsIndexees - 1;
  Boolean LTrouve = false;
  while (LBas <= LHaut) {
    const Integer M = (LBas + LHaut) >> 1;
    const Integer C = ComparerCles(ACle, Assocs[static_cast<std::size_t>(IndexParCle[static_cast<std::size_t>(M)])].Cle);
    if (C <= 0) {
      LHaut = M - 1;
      if (C == 0) {
        LTrouve = true;
        if (FClesUniques) {
          LBas = M;
          break;
        }
      }
    } else {
      LBas = M + 1;
    }
  }
  APos = LBas;
  return LTrouve;
}

template <class K>
Boolean TAssociationObjetCoeur<K>::ChercherCleObjet(const K& ACle, const TObject* AObjet, Integer& APos) const {
  // The comparison is of the key against the element: its sign is turned round.
  return ChercherDichotomie(
      FNbAssocsIndexees, [&](Integer M) { return SigneInverse(ComparerCleObjet(ACle, AObjet, IndexParCle[static_cast<std::size_t>(M)])); }, APos);
}

template <class K>
Boolean TAssociationObjetCoeur<K>::ChercherObjetCle(const TObject* AObjet, const K& ACle, Integer& APos) const {
  // The comparison is of the key against the element: its sign is turned round.
  return ChercherDichotomie(
      FNbAssocsIndexees, [&](Integer M) { return SigneInverse(ComparerObjetCle(AObjet, ACle, IndexParObjet[static_cast<std::size_t>(M)])); }, APos);
}

template <class K>
Boolean TAssociationObjetCoeur<K>::Retenir(TObject* AObjet, Integer ADelta) {
  if (!FAvecLiberation || AObjet == FObjetNul || !AObjet) return false;
  auto LIt = FDetentions.try_emplace(AObjet, 0).first;
  LIt->second += ADelta;
  if (LIt->second > 0) return false;
  FDetentions.erase(LIt);
  return true;  // the last association of the object is gone
}

template <class K>
void TAssociationObjetCoeur<K>::AjouterA(const K& ACle, TObject* AObjet, Integer APosCle) {
  Integer LSlot;
  if (FNbAssocs == FNbAssocsIndexees) {
    if (static_cast<Integer>(Assocs.size()) <= FNbAssocs) Assocs.resize(Assocs.size() + 20);
    LSlot = FNbAssocs++;
  } else {
    LSlot = Trous[static_cast<std::size_t>(FNbAssocs - FNbAssocsIndexees - 1)];
  }
  Assocs[static_cast<std::size_t>(LSlot)] = TAssoc{ACle, AObjet};
  Integer LPosObjet = 0;
  if (FAvecLookupInverse) ChercherObjetCle(AObjet, ACle, LPosObjet);
  IndexParCle.resize(static_cast<std::size_t>(FNbAssocsIndexees));
  IndexParCle.insert(IndexParCle.begin() + APosCle, LSlot);
  if (FAvecLookupInverse) {
    IndexParObjet.resize(static_cast<std::size_t>(FNbAssocsIndexees));
    IndexParObjet.insert(IndexParObjet.begin() + LPosObjet, LSlot);
  }
  ++FNbAssocsIndexees;
  Retenir(AObjet, 1);
}

template <class K>
void TAssociationObjetCoeur<K>::SupprimerA(Integer APosCle) {
  const Integer LSlot = IndexParCle[static_cast<std::size_t>(APosCle)];
  TAssoc& A = Assocs[static_cast<std::size_t>(LSlot)];
  if (FAvecLookupInverse) {
    Integer Q;
    if (ChercherObjetCle(A.Objet, A.Cle, Q)) IndexParObjet.erase(IndexParObjet.begin() + Q);
  }
  IndexParCle.erase(IndexParCle.begin() + APosCle);
  --FNbAssocsIndexees;
  TObject* LObjet = A.Objet;
  A = TAssoc{K{}, FObjetNul};
  const auto LNbTrous = static_cast<std::size_t>(FNbAssocs - FNbAssocsIndexees - 1);
  if (Trous.size() > LNbTrous)
    Trous[LNbTrous] = LSlot;
  else
    Trous.push_back(LSlot);
  if (Retenir(LObjet, -1)) LibererObjet(LObjet);
}

template <class K>
void TAssociationObjetCoeur<K>::RemplacerA(Integer APosCle, TObject* AObjet) {
  const Integer LSlot = IndexParCle[static_cast<std::size_t>(APosCle)];
  TAssoc& A = Assocs[static_cast<std::size_t>(LSlot)];
  if (A.Objet == AObjet) return;
  if (!FClesUniques || FAvecLookupInverse) {
    if (FAvecLookupInverse) {
      Integer Q;
      if (ChercherObjetCle(A.Objet, A.Cle, Q)) IndexParObjet.erase(IndexParObjet.begin() + Q);
    }
    IndexParCle.erase(IndexParCle.begin() + APosCle);
    --FNbAssocsIndexees;
    Integer P = APosCle;
    if (!FClesUniques) ChercherCleObjet(A.Cle, AObjet, P);
    Integer Q = 0;
    if (FAvecLookupInverse) ChercherObjetCle(AObjet, A.Cle, Q);
    IndexParCle.insert(IndexParCle.begin() + P, LSlot);
    if (FAvecLookupInverse) IndexParObjet.insert(IndexParObjet.begin() + Q, LSlot);
    ++FNbAssocsIndexees;
  }
  // The previous object is not released: a caller that replaces releases it.
  if (FAvecLiberation) {
    if (A.Objet && A.Objet != FObjetNul) {
      auto LIt = FDetentions.find(A.Objet);
      if (LIt != FDetentions.end() && --LIt->second <= 0) FDetentions.erase(LIt);
    }
  }
  A.Objet = AObjet;
  Retenir(AObjet, 1);
}

template <class K>
void TAssociationObjetCoeur<K>::SetValue(const K& ACle, TObject* AObjet) {
  Integer P;
  const Boolean LTrouve = ChercherCle(ACle, P);
  if (AObjet == FObjetNul) {
    if (LTrouve) SupprimerA(P);
    return;
  }
  if (LTrouve)
    RemplacerA(P, AObjet);
  else
    AjouterA(ACle, AObjet, P);
}

template <class K>
void TAssociationObjetCoeur<K>::Ajouter(const K& ACle, TObject* AObjet) {
  if (FClesUniques) {
    SetValue(ACle, AObjet);
    return;
  }
  if (AObjet == FObjetNul) return;
  Integer P;
  if (!ChercherCleObjet(ACle, AObjet, P)) AjouterA(ACle, AObjet, P);
}

template <class K>
Boolean TAssociationObjetCoeur<K>::Supprimer(const K& ACle) {
  Integer P;
  if (!ChercherCle(ACle, P)) return false;
  SupprimerA(P);
  return true;
}

template <class K>
TObject* TAssociationObjetCoeur<K>::GetValue(const K& ACle) const {
  Integer P;
  if (!ChercherCle(ACle, P)) return FObjetNul;
  return Assocs[static_cast<std::size_t>(IndexParCle[static_cast<std::size_t>(P)])].Objet;
}

template <class K>
void TAssociationObjetCoeur<K>::Clear() {
  if (FAvecLiberation) {
    // Each held object once, whatever the number of its keys.
    std::unordered_map<const TObject*, Integer> LDetentions;
    LDetentions.swap(FDetentions);
    for (auto& [LObjetConst, LNb] : LDetentions) {
      (void)LNb;
      TObject* LObjet = const_cast<TObject*>(LObjetConst);
      LibererObjet(LObjet);
    }
  }
  for (Integer i = 0; i < FNbAssocs; ++i) Assocs[static_cast<std::size_t>(i)] = TAssoc{K{}, FObjetNul};
  FNbAssocs = 0;
  FNbAssocsIndexees = 0;
  FCompteur = 0;
  FCurseurCle = FCurseurObjet = FCurseur3 = FCurseur4 = -1;
}

template <class K>
Boolean TAssociationObjetCoeur<K>::Premier(K& ACle, TObject*& AObjet) {
  FCurseurCle = -1;
  return Suivant(ACle, AObjet);
}

template <class K>
Boolean TAssociationObjetCoeur<K>::Suivant(K& ACle, TObject*& AObjet) {
  if (FCurseurCle + 1 >= FNbAssocsIndexees) {
    FCurseurCle = -1;
    return false;
  }
  ++FCurseurCle;
  const TAssoc& A = Assocs[static_cast<std::size_t>(IndexParCle[static_cast<std::size_t>(FCurseurCle)])];
  ACle = A.Cle;
  AObjet = A.Objet;
  return true;
}

template <class K>
Boolean TAssociationObjetCoeur<K>::PremiereCle(K& ACle) {
  FCurseurCle = -1;
  return CleSuivante(ACle);
}

template <class K>
Boolean TAssociationObjetCoeur<K>::CleSuivante(K& ACle) {
  Integer i = FCurseurCle + 1;
  if (FCurseurCle >= 0 && !FClesUniques) {
    const K& LDerniere = Assocs[static_cast<std::size_t>(IndexParCle[static_cast<std::size_t>(FCurseurCle)])].Cle;
    while (i < FNbAssocsIndexees &&
           ComparerCles(Assocs[static_cast<std::size_t>(IndexParCle[static_cast<std::size_t>(i)])].Cle, LDerniere) == 0)
      ++i;
  }
  if (i >= FNbAssocsIndexees) {
    FCurseurCle = -1;
    return false;
  }
  FCurseurCle = i;
  ACle = Assocs[static_cast<std::size_t>(IndexParCle[static_cast<std::size_t>(i)])].Cle;
  return true;
}

template <class K>
Integer TAssociationObjetCoeur<K>::NombreCles() {
  if (FClesUniques) return FNbAssocsIndexees;
  Integer LNb = 0;
  K LCle;
  for (Boolean LOk = PremiereCle(LCle); LOk; LOk = CleSuivante(LCle)) ++LNb;
  return LNb;
}

template <class K>
Boolean TAssociationObjetCoeur<K>::PremierObjet(TObject*& AObjet) {
  FCurseurObjet = -1;
  return ObjetSuivant(AObjet);
}

template <class K>
Boolean TAssociationObjetCoeur<K>::ObjetSuivant(TObject*& AObjet) {
  if (!FAvecLookupInverse) return false;
  Integer i = FCurseurObjet + 1;
  if (FCurseurObjet >= 0) {
    const TObject* LDernier = Assocs[static_cast<std::size_t>(IndexParObjet[static_cast<std::size_t>(FCurseurObjet)])].Objet;
    while (i < FNbAssocsIndexees && Assocs[static_cast<std::size_t>(IndexParObjet[static_cast<std::size_t>(i)])].Objet == LDernier) ++i;
  }
  if (i >= FNbAssocsIndexees) {
    FCurseurObjet = -1;
    return false;
  }
  FCurseurObjet = i;
  AObjet = Assocs[static_cast<std::size_t>(IndexParObjet[static_cast<std::size_t>(i)])].Objet;
  return true;
}

template class TAssociationObjetCoeur<Cardinal>;
template class TAssociationObjetCoeur<String>;

}  // namespace cy::detail_association

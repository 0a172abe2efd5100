#include "dataengine/IndexXi.h"

#include <algorithm>
#include <cstring>

#include "foundation/base/BTreeSet.h"
#include "foundation/base/ChainePartagee.h"
#include "foundation/base/Format.h"
#include "foundation/serialisation/InfosChamps.h"

namespace cy {

// The ordered set of numbers; its counter moves with every change, so that
// walks and caches know when to look again.
class TIndexComparaison_::TEnsembleOrdonne : public BTreeSet {
 public:
  using BTreeSet::BTreeSet;
  void AvantModification() override { ++Compteur; }
  UInt64 Compteur = 0;
};

TIndexComparaison_::TIndexComparaison_(TCustomXi* ATable, const std::vector<String>& AChamps, const TModeIndex& AMode,
                                       const String& ANom)
    : TIndexXi(ATable), FNom(ANom), FComparateur(ATable->CreerComparateurChamps(AChamps)), FMode(AMode) {
  if (AChamps.size() == 1) {
    const TInfoChamp* C = ATable->GetInfosChamps()->GetInfoChamp(AChamps[0]);  // no "!" nor "^": found as named
    if (C && C->TypeInfo() == TypeInfo<Integer>()) FGenreEntier = 1;
    if (C && C->TypeInfo() == TypeInfo<Cardinal>()) FGenreEntier = 2;
    if (C) FOffsetEntier = C->Offset();
  }
  FEnsemble = std::make_unique<TEnsembleOrdonne>(32, NodeComparer{&ComparerNumeros, this});
  FEnAttente = std::make_unique<BTreeSet>(32);
  PlacerExistants();
  ATable->AjouterHook(this);
}

TIndexComparaison_::~TIndexComparaison_() = default;

const void* TIndexComparaison_::Ligne(Cardinal N) const noexcept {
  return N == FNumeroSonde ? FLigneSonde : FTable->GetPtrContenuNumero(N);
}

Integer TIndexComparaison_::ComparerLignes(const void* A, const void* B, Integer ANiveau) const {
  switch (FGenreEntier) {
    case 1: {
      Integer X, Y;
      std::memcpy(&X, static_cast<const Byte*>(A) + FOffsetEntier, sizeof X);
      std::memcpy(&Y, static_cast<const Byte*>(B) + FOffsetEntier, sizeof Y);
      return X < Y ? -1 : (X > Y ? 1 : 0);
    }
    case 2: {
      Cardinal X, Y;
      std::memcpy(&X, static_cast<const Byte*>(A) + FOffsetEntier, sizeof X);
      std::memcpy(&Y, static_cast<const Byte*>(B) + FOffsetEntier, sizeof Y);
      return X < Y ? -1 : (X > Y ? 1 : 0);
    }
    default: return FComparateur->ComparerArticles(A, B, ANiveau);
  }
}

// The key field of article N against the searched value (sign as row minus value).
Integer TIndexComparaison_::ComparerValeurCle(Cardinal N) const {
  Cardinal X;
  std::memcpy(&X, static_cast<const Byte*>(Ligne(N)) + FOffsetEntier, sizeof X);
  return X < FValeurCle ? -1 : (X > FValeurCle ? 1 : 0);
}

// Rows by the key fields, then mode, then number; two rows of mode 1 with
// equal keys are the same element (which is how a unique index refuses).
// Number 0 stands for the key of a search, placed before the rows it matches.
Integer TIndexComparaison_::ComparerNumeros(void* AContexte, Cardinal A, Cardinal B) {
  const auto* I = static_cast<const TIndexComparaison_*>(AContexte);
  if (A == 0 || B == 0) {
    if (A == B) return 0;
    if (I->FCleEstValeur) {
      const Integer R = I->ComparerValeurCle(A == 0 ? B : A);
      if (A == 0) return R ? -R : -1;
      return R ? R : 1;
    }
    if (A == 0) {
      const Integer R = I->ComparerLignes(I->FCle, I->Ligne(B), I->FNiveauCle);
      return R ? R : -1;
    }
    const Integer R = I->ComparerLignes(I->Ligne(A), I->FCle, I->FNiveauCle);
    return R ? R : 1;
  }
  const void* LA = I->Ligne(A);
  const void* LB = I->Ligne(B);
  if (const Integer R = I->ComparerLignes(LA, LB, 0)) return R;
  const Byte MA = I->FMode.Mode(LA);
  const Byte MB = I->FMode.Mode(LB);
  if (MA != MB) return MA < MB ? -1 : 1;
  if (MA == 1) return 0;
  return A < B ? -1 : (A > B ? 1 : 0);
}

void TIndexComparaison_::PlacerExistants() {
  FTable->EnumererNumeros([&](Cardinal N) {
    switch (FMode.Mode(FTable->GetPtrContenuNumero(N))) {
      case 0: break;
      case 1:
        if (!FEnsemble->Add(N)) throw EExceptionDetectionDoublon(String());
        break;
      default: FEnAttente->AjouterALaFin(N); break;  // numbers come in increasing order
    }
  });
  PlacerEnAttente();
}

// The pending rows sorted once by the order (rows, mode, number), then
// inserted in that order: into an empty order, or once one of them falls
// past the last element, each goes at the end without a search; otherwise
// at the place a search finds.
void TIndexComparaison_::PlacerEnAttente() const {
  if (FEnAttente->GetCount() == 0) return;
  void* LContexte = const_cast<TIndexComparaison_*>(this);
  std::vector<Cardinal> L = FEnAttente->GetItems();
  L.erase(std::remove_if(L.begin(), L.end(),
                         [&](Cardinal N) { return FMode.Mode(FTable->GetPtrContenuNumero(N)) == 0; }),
          L.end());
  // The order is total (numbers break ties), so any sort gives the same result.
  std::sort(L.begin(), L.end(), [&](Cardinal A, Cardinal B) { return ComparerNumeros(LContexte, A, B) < 0; });
  FEnAttente->Clear();
  bool LALaFin = FEnsemble->GetCount() == 0;
  for (Cardinal N : L) {
    if (!LALaFin) LALaFin = ComparerNumeros(LContexte, N, FEnsemble->GetMax()) > 0;
    if (LALaFin)
      FEnsemble->AjouterALaFin(N);
    else
      FEnsemble->Add(N);
  }
}

Integer TIndexComparaison_::NombreEnAttente() const noexcept { return FEnAttente->GetCount(); }

// ---- Hook ---------------------------------------------------------------------------------------

Boolean TIndexComparaison_::AvantCreation(Cardinal N, const void* ALigne) {
  FInsere = FAjoutAttente = false;
  switch (FMode.Mode(ALigne)) {
    case 0: return true;
    case 1: break;
    default: FAjoutAttente = true; return true;  // placed by the next read
  }
  // A unique row is tested against the whole order at once; a row past the
  // last element (rows created in the index's order, as a table is read)
  // goes at the end after one comparison.
  PlacerEnAttente();
  FNumeroSonde = N;
  FLigneSonde = ALigne;
  if (FEnsemble->GetCount() != 0 && ComparerNumeros(this, N, FEnsemble->GetMax()) > 0) {
    FEnsemble->AjouterALaFin(N);
  } else if (!FEnsemble->Add(N)) {
    FNumeroSonde = 0;
    return false;
  }
  FInsere = true;
  return true;
}

void TIndexComparaison_::ApresCreation(Cardinal N) {
  // New articles mostly take the next number: appended without a search.
  if (FAjoutAttente) {
    if (FEnAttente->GetCount() == 0 || N > FEnAttente->GetMax())
      FEnAttente->AjouterALaFin(N);
    else
      FEnAttente->Add(N);
  }
  FNumeroSonde = 0;
  FInsere = FAjoutAttente = false;
}

void TIndexComparaison_::AbandonnerCreation(Cardinal N) {
  if (FInsere) FEnsemble->Remove(N);
  FNumeroSonde = 0;
  FInsere = FAjoutAttente = false;
}

// The number leaves its place with its old row while that row is still
// stored (the pending set, or the order), and a unique row takes its new place
// at once, which is how a duplicate is refused; a row with duplicates allowed
// joins the pending set once the change is made.
Boolean TIndexComparaison_::AvantModification(Cardinal N, const void* AAncienne, const void* ANouvelle) {
  FRetire = FInsere = FRetireAttente = FAjoutAttente = false;
  const Byte MO = FMode.Mode(AAncienne);
  const Byte MN = FMode.Mode(ANouvelle);
  // Neither key nor mode changes: the index does not move.
  if (MO == MN && (MO == 0 || FComparateur->ComparerArticles(AAncienne, ANouvelle, 0) == 0)) return true;
  if (MO != 0) {
    if (FEnAttente->Remove(N)) {
      FRetireAttente = true;
    } else {
      FEnsemble->Remove(N);
      FRetire = true;
    }
  }
  if (MN == 1) {
    PlacerEnAttente();
    FNumeroSonde = N;
    FLigneSonde = ANouvelle;
    if (!FEnsemble->Add(N)) {
      FNumeroSonde = 0;
      RemettreApresRefus(N);
      return false;
    }
    FInsere = true;
  } else if (MN != 0) {
    FAjoutAttente = true;
  }
  return true;
}

void TIndexComparaison_::RemettreApresRefus(Cardinal N) {
  if (FRetire) FEnsemble->Add(N);
  if (FRetireAttente) FEnAttente->Add(N);
  FRetire = FRetireAttente = FAjoutAttente = FInsere = false;
}

void TIndexComparaison_::ApresModification(Cardinal N) {
  if (FAjoutAttente) FEnAttente->Add(N);
  FNumeroSonde = 0;
  FRetire = FInsere = FRetireAttente = FAjoutAttente = false;
}

void TIndexComparaison_::AbandonnerModification(Cardinal N) {
  if (FInsere) FEnsemble->Remove(N);
  FNumeroSonde = 0;
  RemettreApresRefus(N);
}

void TIndexComparaison_::Supprimer(const std::vector<Cardinal>& ANumeros) {
  for (Cardinal N : ANumeros)
    if (!FEnAttente->Remove(N) && FMode.Mode(FTable->GetPtrContenuNumero(N)) != 0) FEnsemble->Remove(N);
}

void TIndexComparaison_::Vider() {
  FEnAttente->Clear();
  FEnsemble->Clear();
}

void* TIndexComparaison_::Cloner() {
  FEnsemble->InitTrans();
  FEnAttente->InitTrans();
  return nullptr;
}

void TIndexComparaison_::ValiderTransaction(void*) {
  FEnAttente->Commit();
  FEnsemble->Commit();
}

void TIndexComparaison_::AnnulerTransaction(void*) {
  FEnAttente->Rollback();
  FEnsemble->Rollback();
  ++FEnsemble->Compteur;
}

String TIndexComparaison_::ToString() const {
  return u"TIndexComparaison_ " + (FNom.empty() ? FComparateur->ToString() : FNom);
}

// ---- Positions ----------------------------------------------------------------------------------

Cardinal TIndexComparaison_::NumeroAPosition(Integer P) const {
  PlacerEnAttente();
  if (P <= 0 || P > FEnsemble->GetCount()) return 0;
  return FEnsemble->FindNThElement(P);
}

Integer TIndexComparaison_::PositionDeNumero(Cardinal N) const {
  if (!FTable->ExisteArticle(N)) return 0;
  PlacerEnAttente();
  return FEnsemble->Rang(N);
}

std::vector<Cardinal> TIndexComparaison_::Numeros() const {
  PlacerEnAttente();
  return FEnsemble->GetItems();
}
Integer TIndexComparaison_::Nombre() const {
  PlacerEnAttente();
  return FEnsemble->GetCount();
}
UInt64 TIndexComparaison_::Compteur() const {
  PlacerEnAttente();
  return FEnsemble->Compteur;
}
UInt64 TIndexComparaison_::OctetsOccupes() const { return FEnsemble->OctetsReserves() + FEnAttente->OctetsReserves(); }

std::vector<TInfoChamp*> TIndexComparaison_::ChampsCle() const { return FComparateur->GetChamps(); }

// ---- Key searches -------------------------------------------------------------------------------

Boolean TIndexComparaison_::CleEgale(const void* ACle, Cardinal N, Integer ANiveau) const {
  return ComparerLignes(ACle, Ligne(N), ANiveau) == 0;
}

Integer TIndexComparaison_::PremierePositionNonInferieure(const void* ACle, Integer ANiveau) const {
  PlacerEnAttente();
  FCle = ACle;
  FNiveauCle = ANiveau;
  LeafNodeRef R = FEnsemble->FindNodeRef(0);
  R.NextRealRef();
  return R.IsValid() ? R.GetOrder(FEnsemble->GetCount()) : FEnsemble->GetCount() + 1;
}

std::vector<Cardinal> TIndexComparaison_::GetNumeros(const void* ACle, Integer ANiveau) const {
  std::vector<Cardinal> R;
  PlacerEnAttente();
  FCle = ACle;
  FNiveauCle = ANiveau;
  LeafNodeRef P = FEnsemble->FindNodeRef(0);
  P.NextRealRef();
  while (P.IsValid()) {
    const Cardinal N = P.Value();
    if (!CleEgale(ACle, N, ANiveau)) break;
    R.push_back(N);
    if (!P.Next()) break;
  }
  return R;
}

Cardinal TIndexComparaison_::GetPremierNumero(const void* ACle, Integer ANiveau) const {
  PlacerEnAttente();
  FCle = ACle;
  FNiveauCle = ANiveau;
  LeafNodeRef P = FEnsemble->FindNodeRef(0);
  P.NextRealRef();
  if (!P.IsValid()) return 0;
  const Cardinal N = P.Value();
  return CleEgale(ACle, N, ANiveau) ? N : 0;
}

Cardinal TIndexComparaison_::GetPremierNumeroCardinal(Cardinal AValeur) const {
  FValeurCle = AValeur;
  // Every stored row is in a plain unique index, outside a change under way
  // (whose row is not the stored one yet).
  if (FMode.EstPlainUnique() && FNumeroSonde == 0) {
    const Cardinal G = AValeur + FEcartValeur;
    if (FTable->ExisteArticle(G) && ComparerValeurCle(G) == 0) return G;
  }
  PlacerEnAttente();
  FCleEstValeur = true;
  LeafNodeRef P = FEnsemble->FindNodeRef(0);
  FCleEstValeur = false;
  P.NextRealRef();
  if (!P.IsValid()) return 0;
  const Cardinal N = P.Value();
  if (ComparerValeurCle(N) != 0) return 0;
  FEcartValeur = N - AValeur;
  return N;
}

Integer TIndexComparaison_::Compter(const void* ACle, Integer ANiveau) const {
  return static_cast<Integer>(GetNumeros(ACle, ANiveau).size());
}

Cardinal TIndexComparaison_::ChercherEtLire(void* ACle, Integer ANiveau) const {
  const Cardinal N = GetPremierNumero(ACle, ANiveau);
  if (N) FTable->CopierContenu(FTable->GetPtrContenuNumero(N), ACle);
  return N;
}

Integer TIndexComparaison_::ChercherPlage(const void* ACle, Integer ANiveau, Integer& APosition) const {
  APosition = PremierePositionNonInferieure(ACle, ANiveau);
  return Compter(ACle, ANiveau);
}

// ---- Order tools --------------------------------------------------------------------------------

std::vector<Cardinal> TIndexComparaison_::TrierNumeros(const std::vector<Cardinal>& ANumeros,
                                                       Boolean ASansDoublons) const {
  std::vector<Cardinal> R;
  for (Cardinal N : ANumeros)
    if (FTable->ExisteArticle(N) && FMode.Mode(FTable->GetPtrContenuNumero(N)) != 0) R.push_back(N);
  std::stable_sort(R.begin(), R.end(), [&](Cardinal A, Cardinal B) {
    if (const Integer C = FComparateur->ComparerArticles(Ligne(A), Ligne(B), 0)) return C < 0;
    const Byte MA = FMode.Mode(Ligne(A)), MB = FMode.Mode(Ligne(B));
    if (MA != MB) return MA < MB;
    return A < B;
  });
  if (ASansDoublons) R.erase(std::unique(R.begin(), R.end()), R.end());
  return R;
}

std::vector<std::vector<Cardinal>> TIndexComparaison_::Doublons() const {
  std::vector<std::vector<Cardinal>> R;
  const std::vector<Cardinal> L = Numeros();
  std::size_t I = 0;
  while (I < L.size()) {
    std::size_t J = I + 1;
    while (J < L.size() && FComparateur->ComparerArticles(Ligne(L[I]), Ligne(L[J]), 0) == 0) ++J;
    if (J - I > 1) R.emplace_back(L.begin() + static_cast<std::ptrdiff_t>(I), L.begin() + static_cast<std::ptrdiff_t>(J));
    I = J;
  }
  return R;
}

void TIndexComparaison_::VerifierTri() const {
  const std::vector<Cardinal> L = Numeros();
  for (std::size_t I = 1; I < L.size(); ++I) {
    const void* P = Ligne(L[I - 1]);
    const void* C = Ligne(L[I]);
    const Integer R = FComparateur->ComparerArticles(P, C, 0);
    if (R > 0) throw Exception(SErreurTri);
    if (R < 0) continue;
    const Byte MP = FMode.Mode(P), MC = FMode.Mode(C);
    if (MP > MC) throw Exception(SErreurTriMode);
    if (MP == MC && MP == 1) throw Exception(SErreurTriDoublon);
    if (MP == MC && L[I - 1] >= L[I]) throw Exception(SErreurTriNumeros);
  }
}

void TIndexComparaison_::RendreUnique(void (*AGestionDoublons)(void*, const std::vector<std::vector<Cardinal>>&),
                                      void* AContexte) {
  std::vector<std::vector<Cardinal>> D = Doublons();
  if (!D.empty() && AGestionDoublons) {
    AGestionDoublons(AContexte, D);
    D = Doublons();
  }
  if (!D.empty()) throw EExceptionDetectionDoublon(String());
  // Without duplicates the order of the elements is the same under both modes.
  FMode = TModeIndex::Unique();
}

void TIndexComparaison_::RendreNonUnique() {
  if (!FMode.EstPlainUnique()) throw Exception(SIndexNonUniformes);
  FMode = TModeIndex::NonUnique();
}

// The first string key field gets "_dupl" before its last "." (or at its
// end) until no article has the same key, five attempts at most. A row that
// stays a duplicate gets its value back: the caller reports the row it gave.
Boolean TIndexComparaison_::RendreContenuUnique(void* ALigne) {
  TInfoChamp* LChamp = nullptr;
  for (TInfoChamp* C : ChampsCle())
    if (C && (C->TypeKind() == tkUString || C->TypeKind() == tkChainePartagee)) {
      LChamp = C;
      break;
    }
  if (!LChamp) return false;
  void* LValeur = static_cast<Byte*>(ALigne) + LChamp->Offset();
  const bool LPartagee = LChamp->TypeKind() == tkChainePartagee;
  const String LOrigine =
      LPartagee ? static_cast<TChainePartagee*>(LValeur)->EnChaine() : *static_cast<String*>(LValeur);
  auto Ecrire = [&](const String& AValeur) {
    if (LPartagee)
      *static_cast<TChainePartagee*>(LValeur) = TChainePartagee(AValeur);
    else
      *static_cast<String*>(LValeur) = AValeur;
  };
  String V = LOrigine;
  for (Integer I = 0; I < 5; ++I) {
    const std::size_t P = V.rfind(u'.');
    V.insert(P == String::npos ? V.size() : P, cMarqueDuplication);
    Ecrire(V);
    if (GetPremierNumero(ALigne, 0) == 0) return true;
  }
  Ecrire(LOrigine);
  return false;
}

Boolean RetirerMarqueDuplication(String& AValeur) {
  const std::size_t P = AValeur.rfind(u'.');
  const std::size_t LFin = P == String::npos ? AValeur.size() : P;
  const std::size_t LLongueur = cMarqueDuplication.size();
  if (LFin < LLongueur || AValeur.compare(LFin - LLongueur, LLongueur, cMarqueDuplication) != 0) return false;
  AValeur.erase(LFin - LLongueur, LLongueur);
  return true;
}

TModeIndex CreerFiltreChampBooleen(const TCustomXi& ATable, const String& AChamp, Boolean AUnique) {
  TModeIndex M = AUnique ? TModeIndex::Unique() : TModeIndex::NonUnique();
  if (AChamp.empty()) return M;
  String LNom = AChamp;
  const bool LInverse = LNom[0] == u'!';
  if (LInverse) LNom.erase(0, 1);
  const TInfoChamp* C = ATable.GetInfosChamps()->GetInfoChamp(LNom);
  if (!C || C->TypeInfo() != TypeInfo<Boolean>()) throw EExceptionErreurCreationIndex(SChampInexistant, LNom);
  M.OffsetBooleen = C->Offset();
  const Byte LIndexe = AUnique ? 1 : 2;
  M.SiVrai = LInverse ? 0 : LIndexe;
  M.SiFaux = LInverse ? LIndexe : 0;
  return M;
}

std::vector<TIndexComparaison_*> IndexUniques(const TCustomXi& ATable) {
  std::vector<TIndexComparaison_*> R;
  for (THookXi* H : ATable.Hooks())
    if (auto* I = dynamic_cast<TIndexComparaison_*>(H); I && I->Mode().EstPlainUnique()) R.push_back(I);
  return R;
}

std::vector<Cardinal> TrierNumerosParComparateur(const TCustomXi& ATable, const std::vector<Cardinal>& ANumeros,
                                                 Integer (*AComparer)(const void*, const void*),
                                                 Boolean (*AFiltre)(Cardinal, const void*), Boolean ASansDoublons) {
  std::vector<Cardinal> R;
  for (Cardinal N : ANumeros)
    if (ATable.ExisteArticle(N) && (!AFiltre || AFiltre(N, ATable.GetPtrContenuNumero(N)))) R.push_back(N);
  std::stable_sort(R.begin(), R.end(), [&](Cardinal A, Cardinal B) {
    if (const Integer C = AComparer(ATable.GetPtrContenuNumero(A), ATable.GetPtrContenuNumero(B))) return C < 0;
    return A < B;
  });
  if (ASansDoublons) R.erase(std::unique(R.begin(), R.end()), R.end());
  return R;
}

// ---- Walks --------------------------------------------------------------------------------------

void TEnumerateurIndexXi::Initialiser(const TIndexComparaison_* AIndex) {
  Index = AIndex;
  Etat = 0;
  Position = 0;
  Courant = 0;
  Compteur = AIndex->Compteur();
}

Boolean TEnumerateurIndexXi::InitialiserSurCle(const TIndexComparaison_* AIndex, const void* ACle, Integer ANiveau) {
  Initialiser(AIndex);
  Position = AIndex->PremierePositionNonInferieure(ACle, ANiveau) - 1;
  const Cardinal N = AIndex->NumeroAPosition(Position + 1);
  return N != 0 && AIndex->CleEgale(ACle, N, ANiveau);
}

Boolean TEnumerateurIndexXi::MoveNext() {
  if (Etat == 2 || !Index) return false;
  if (Etat == 1 && Compteur != Index->Compteur()) {
    const Integer R = Index->PositionDeNumero(Courant);
    if (R == 0 || R < Position) {
      Etat = 2;
      return false;
    }
    Position = R;
  }
  ++Position;
  Courant = Index->NumeroAPosition(Position);
  Compteur = Index->Compteur();
  if (!Courant) {
    Etat = 2;
    return false;
  }
  Etat = 1;
  return true;
}

}  // namespace cy

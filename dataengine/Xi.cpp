#include "dataengine/Xi.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "foundation/base/AllocateurParBloc.h"
#include "foundation/base/CollectionTransactionnelle.h"
#include "foundation/base/Format.h"
#include "foundation/base/OptionsLibrairies.h"
#include "foundation/serialisation/InfoServiceInvocableAuto.h"
#include "foundation/serialisation/InfosChamps.h"
#include "foundation/serialisation/SerialisateursParametres.h"
#include "foundation/base/Aleatoire.h"

namespace cy {

namespace detail_xi {

constexpr Integer kOctetsBlocArticles = 64 * 1024;

Cardinal TranslationNouvelleTable() {
  Cardinal& LCompteur = CompteurDecalageNumeros();
  const TypeOptionDecalage LOption = OptionsLibrairies().xi.decalagenumeros;
  if (LOption == cDecalageAucun) return 0;
  if (LCompteur == 0 || LCompteur >= (1u << 30)) {
    LCompteur = 10000;
    if (LOption == cDecalageAleatoire) LCompteur += static_cast<Cardinal>(EntierAleatoire(99)) * 1000;
  }
  LCompteur += 1000;
  return LCompteur;
}

}  // namespace detail_xi

const std::vector<Cardinal>& NumerosDistincts(const std::vector<Cardinal>& ANumeros, std::vector<Cardinal>& ACopie) {
  // The usual call repeats nothing and must not pay for a copy it keeps.
  bool LRepete = false;
  if (ANumeros.size() <= 16) {
    for (std::size_t I = 1; I < ANumeros.size() && !LRepete; ++I)
      LRepete = std::find(ANumeros.begin(), ANumeros.begin() + static_cast<std::ptrdiff_t>(I), ANumeros[I]) !=
                ANumeros.begin() + static_cast<std::ptrdiff_t>(I);
  } else {
    std::vector<Cardinal> LTries(ANumeros);
    std::sort(LTries.begin(), LTries.end());
    LRepete = std::adjacent_find(LTries.begin(), LTries.end()) != LTries.end();
  }
  if (!LRepete) return ANumeros;
  ACopie.clear();
  ACopie.reserve(ANumeros.size());
  std::unordered_set<Cardinal> LVus;
  for (Cardinal N : ANumeros)
    if (LVus.insert(N).second) ACopie.push_back(N);
  return ACopie;
}

// Only touched while tables are built, by the thread that builds them.
Cardinal& CompteurDecalageNumeros() {
  static Cardinal sCompteur = 0;
  return sCompteur;
}

// ---- Exception ----------------------------------------------------------------------------------

EExceptionArticleInexistant::EExceptionArticleInexistant(const TCustomXi* ATable, Cardinal ANumero)
    : Exception(OptionsLibrairies().debug && ATable ? ATable->ClassName() + u" " + LoadResString(SArticleInexistant)
                                                     : LoadResString(SArticleInexistant)),
      FTable(ATable),
      FNumero(ANumero) {}

// ---- Row descriptor -----------------------------------------------------------------------------

TDescripteurLigne TDescripteurLigne::De(PTypeInfo ATypeLigne) {
  if (!ATypeLigne || !ATypeLigne->Operations.Construire)
    throw EArgumentException(u"Type de ligne sans description");
  TDescripteurLigne R;
  R.TypeLigne = ATypeLigne;
  R.Gere = ATypeLigne->Gere;
  R.Taille = static_cast<Integer>(ATypeLigne->Taille);
  return R;
}

// ---- Hooks --------------------------------------------------------------------------------------

Boolean THookXi::AvantCreation(Cardinal, const void*) { return true; }
void THookXi::ApresCreation(Cardinal) {}
Boolean THookXi::AvantModification(Cardinal, const void*, const void*) { return true; }
void THookXi::ApresModification(Cardinal) {}
Boolean THookXi::AvantSuppression(const std::vector<Cardinal>&) { return true; }
void THookXi::Supprimer(const std::vector<Cardinal>&) {}
void THookXi::ApresSuppression(const std::vector<Cardinal>&) {}
void THookXi::Vider() {}
void THookXi::AbandonnerCreation(Cardinal) {}
void THookXi::AbandonnerModification(Cardinal) {}
void* THookXi::Cloner() { return nullptr; }
void THookXi::AnnulerTransaction(void*) {}
void THookXi::ValiderTransaction(void*) {}
Boolean THookXi::RendreContenuUnique(void*) { return false; }
String THookXi::ToString() const { return u"THookXi"; }

Cardinal TIndexCreation_::NumeroAPosition(Integer APosition) const { return FTable->NumeroAPositionCreation(APosition); }
Integer TIndexCreation_::PositionDeNumero(Cardinal ANumero) const { return FTable->PositionCreationDeNumero(ANumero); }
std::vector<Cardinal> TIndexCreation_::Numeros() const { return FTable->NumerosArticles(); }
Integer TIndexCreation_::Nombre() const { return static_cast<Integer>(FTable->GetNombreArticles()); }

// ---- Article list journal -----------------------------------------------------------------------

// Records the changes of the article list while levels are open, with
// enough to undo them: an appended slot, a replaced slot, or the whole list
// kept when it is emptied.
class TCustomXi::TListeArticlesXi {
 public:
  explicit TListeArticlesXi(std::vector<TArticleXi_*>& AItems) : FItems(AItems) {}

  bool Actif() const noexcept { return !FNiveaux.empty(); }
  void Ajouter(TArticleXi_* A) {
    if (FItems.size() == FItems.capacity()) FItems.reserve(CapaciteSuivante(FItems.capacity()));
    if (Actif()) FJournal.push_back({kAjout, FItems.size(), nullptr});
    FItems.push_back(A);
  }
  // The list grows by an eighth (at least 16 slots) rather than doubling:
  // a table of a million rows then reserves about one slot in nine beyond
  // its articles instead of up to one in two. Copying the slots on growth
  // stays linear overall.
  static std::size_t CapaciteSuivante(std::size_t ACapacite) { return ACapacite + std::max<std::size_t>(ACapacite / 8, 16); }
  void Remplacer(std::size_t I, TArticleXi_* A) {
    if (Actif()) FJournal.push_back({kRemplacement, I, FItems[I]});
    FItems[I] = A;
  }
  void Vider() {
    if (Actif()) {
      FJournal.push_back({kVidage, FSauvegardes.size(), nullptr});
      FSauvegardes.push_back(std::move(FItems));
    }
    // Outside a level nothing refers to the old slots: their memory goes too.
    std::vector<TArticleXi_*>().swap(FItems);
  }
  void Debuter() { FNiveaux.push_back(FJournal.size()); }
  void Valider() {
    FNiveaux.pop_back();
    if (FNiveaux.empty()) {
      FJournal.clear();
      FSauvegardes.clear();
    }
  }
  void Annuler() {
    const std::size_t LDebut = FNiveaux.back();
    FNiveaux.pop_back();
    while (FJournal.size() > LDebut) {
      const TOp Op = FJournal.back();
      FJournal.pop_back();
      switch (Op.Genre) {
        case kAjout: FItems.resize(Op.Indice); break;
        case kRemplacement: FItems[Op.Indice] = Op.Ancien; break;
        case kVidage:
          FItems = std::move(FSauvegardes[Op.Indice]);
          FSauvegardes.pop_back();
          break;
      }
    }
  }
  std::size_t Octets() const { return FJournal.capacity() * sizeof(TOp); }

 private:
  enum TGenre : Integer { kAjout = 1, kVidage = 3, kRemplacement = 4 };
  struct TOp {
    TGenre Genre;
    std::size_t Indice;
    TArticleXi_* Ancien;
  };
  std::vector<TArticleXi_*>& FItems;
  std::vector<TOp> FJournal;
  std::vector<std::size_t> FNiveaux;
  std::vector<std::vector<TArticleXi_*>> FSauvegardes;
};

// ---- Table --------------------------------------------------------------------------------------

TCustomXi::TCustomXi(const TDescripteurLigne& ADescripteur)
    : TObjetInterfacable(false), FTranslationNum(detail_xi::TranslationNouvelleTable()), FDescripteur(ADescripteur) {
  const Integer LTailleArticle = FDescripteur.Taille;
  const Integer LTailleBackup = static_cast<Integer>(sizeof(TEnteteBackup)) + LTailleArticle;
  static_assert(sizeof(TEnteteBackup) % 8 == 0, "the row of a backup stays 8-byte aligned");
  FAllocArticles = std::make_unique<TAllocateurParBloc>(LTailleArticle, 10);
  FAllocBackups = std::make_unique<TAllocateurParBloc>(LTailleBackup, 5);
  // Blocks grow by half up to about 64 KiB, then keep that size: a large
  // table reserves at most one block beyond its articles.
  const Integer LMaxParBloc = std::max(16, detail_xi::kOctetsBlocArticles / LTailleArticle);
  FAllocArticles->LimiterTailleBlocs(LMaxParBloc);
  FAllocBackups->LimiterTailleBlocs(std::max(16, detail_xi::kOctetsBlocArticles / LTailleBackup));
  FAllocTmp = std::make_unique<TAllocateurParBloc>(std::max(FDescripteur.Taille, 8), 1);
  FItems.reserve(20);
  FJournalItems = std::make_unique<TListeArticlesXi>(FItems);
  FTableauTrous = std::make_unique<TEnsemble_Transactionnel>();
  FIndexCreation = std::make_unique<TIndexCreation_>(this);
  FArticleVide = static_cast<TArticleXi_*>(::operator new(static_cast<std::size_t>(std::max(LTailleArticle, 1))));
  FDescripteur.TypeLigne->Operations.Construire(FArticleVide->Contenu());
}

TCustomXi::~TCustomXi() {
  while (EnTransaction()) AnnulerTransaction();
  FIndexCreation.reset();
  for (auto I = FHooks.rbegin(); I != FHooks.rend(); ++I) delete *I;
  FHooks.clear();
  if (FDescripteur.Gere)
    for (TArticleXi_* A : FItems)
      if (A) FDescripteur.TypeLigne->Operations.Detruire(A->Contenu());
  FItems.clear();
  FDescripteur.TypeLigne->Operations.Detruire(FArticleVide->Contenu());
  ::operator delete(FArticleVide);
}

// ---- Articles -----------------------------------------------------------------------------------

TArticleXi_* TCustomXi::NouvelArticle() {
  auto* A = static_cast<TArticleXi_*>(FAllocArticles->Allouer());
  try {
    FDescripteur.TypeLigne->Operations.Construire(A->Contenu());
  } catch (...) {
    FAllocArticles->Restituer(A);
    throw;
  }
  return A;
}

void TCustomXi::DetruireArticle(TArticleXi_* A) {
  FDescripteur.TypeLigne->Operations.Detruire(A->Contenu());
  if (!FEtats.empty()) FEtats.erase(A);
  FAllocArticles->Restituer(A);
}

void TCustomXi::LibererBackup(TArticleXi_* B) {
  FDescripteur.TypeLigne->Operations.Detruire(B->Contenu());
  FAllocBackups->Restituer(&EnteteBackup(B));
}

void TCustomXi::RetirerDesCreees(TInfosTransaction* T, TArticleXi_* A) { T->Creees.erase(A); }

Integer TCustomXi::Etat(const TArticleXi_* A) const {
  if (FEtats.empty()) return 0;
  const auto I = FEtats.find(A);
  return I == FEtats.end() ? 0 : I->second;
}

void TCustomXi::SetEtat(const TArticleXi_* A, Integer AEtat) {
  if (AEtat > 0)
    FEtats[A] = AEtat;
  else if (!FEtats.empty())
    FEtats.erase(A);
}

// Deletion and emptying: destroyed at once outside a transaction and when
// the current level created it, otherwise kept alive for a rollback.
void TCustomXi::LibererArticle(TArticleXi_* A) {
  if (!FTransaction) {
    DetruireArticle(A);
  } else if (Etat(A) == FTransaction->Niveau + 1) {
    RetirerDesCreees(FTransaction, A);
    DetruireArticle(A);
  } else {
    FTransaction->Supprimees.push_back(A);
  }
}

void TCustomXi::PlacerArticle(Cardinal ALocal, TArticleXi_* A) {
  const std::size_t I = ALocal - 1;
  if (I < FItems.size())
    FJournalItems->Remplacer(I, A);
  else
    FJournalItems->Ajouter(A);
}

void TCustomXi::ReserverArticles(Cardinal ANombre) {
  const std::size_t LVoulu = FItems.size() + ANombre;
  if (LVoulu > FItems.capacity()) FItems.reserve(LVoulu);
}

// ---- Numbers ------------------------------------------------------------------------------------

Cardinal TCustomXi::ProchainNumero() const {
  if (FTableauTrous->Count() > 0) return FTableauTrous->Item(0) + FTranslationNum;
  return FTranslationNum + FNombreArticles + 1;
}

Cardinal TCustomXi::NumeroDePositionSansBorne(Cardinal P) const {
  const Integer H = FTableauTrous->Count();
  if (H == 0) return P + FTranslationNum;
  if (P >= FTableauTrous->Item(H - 1)) return P + static_cast<Cardinal>(H) + FTranslationNum;
  if (H <= 7) {
    Cardinal LCandidat = P;
    for (Integer I = 0; I < H; ++I) {
      if (FTableauTrous->Item(I) > LCandidat) break;
      ++LCandidat;
    }
    return LCandidat + FTranslationNum;
  }
  // Hole k (from 0) lies below the answer when hole - k <= position; that
  // quantity never decreases along the holes, so a bisection counts them.
  Integer LBas = 0, LHaut = H;
  while (LBas < LHaut) {
    const Integer M = (LBas + LHaut) / 2;
    if (FTableauTrous->Item(M) - static_cast<Cardinal>(M) <= P)
      LBas = M + 1;
    else
      LHaut = M;
  }
  return P + static_cast<Cardinal>(LBas) + FTranslationNum;
}

Cardinal TCustomXi::NumeroAPositionCreation(Integer APosition) const {
  if (APosition <= 0 || static_cast<Cardinal>(APosition) > FNombreArticles) return 0;
  return NumeroDePositionSansBorne(static_cast<Cardinal>(APosition));
}

Integer TCustomXi::PositionCreationDeNumero(Cardinal ANumero) const {
  if (!ExisteArticle(ANumero)) return 0;
  const Cardinal L = ANumero - FTranslationNum;
  Integer LPos;
  FTableauTrous->Chercher(L, LPos);  // holes below L
  return static_cast<Integer>(L) - LPos;
}

std::vector<Cardinal> TCustomXi::NumerosArticles() const {
  std::vector<Cardinal> R;
  R.reserve(FNombreArticles);
  EnumererNumeros([&](Cardinal N) { R.push_back(N); });
  return R;
}

std::vector<Cardinal> TCustomXi::FiltrerNumerosExistants(const std::vector<Cardinal>& ANumeros) const {
  std::vector<Cardinal> R;
  for (Cardinal N : ANumeros)
    if (ExisteArticle(N)) R.push_back(N);
  return R;
}

std::vector<Cardinal> TCustomXi::Trous() const {
  std::vector<Cardinal> R;
  for (Integer I = 0; I < FTableauTrous->Count(); ++I) R.push_back(FTableauTrous->Item(I));
  return R;
}

// ---- Reads --------------------------------------------------------------------------------------

const TArticleXi_* TCustomXi::GetArticle(Cardinal ANumero, Integer AMode) const {
  if (const TArticleXi_* A = ArticleOuNul(ANumero)) return A;
  switch (AMode) {
    case 0: return nullptr;
    case 1: throw EExceptionArticleInexistant(this, ANumero);
    default: return FArticleVide;
  }
}

Boolean TCustomXi::Lire(Cardinal ANumero, void* ALigne) const {
  const TArticleXi_* A = ANumero ? ArticleOuNul(ANumero) : nullptr;
  CopierContenu(A ? A->Contenu() : FArticleVide->Contenu(), ALigne);
  return A != nullptr;
}

void TCustomXi::VerifierExistenceArticle(Cardinal ANumero, Boolean AAccepterZero) const {
  if (ANumero == 0 && AAccepterZero) return;
  if (!ExisteArticle(ANumero)) throw EExceptionArticleInexistant(this, ANumero);
}

// ---- Rows and fields ----------------------------------------------------------------------------

void TCustomXi::CopierContenu(const void* ASource, void* ADestination) const {
  if (ASource == ADestination) return;
  if (!FDescripteur.Gere || !FDescripteur.TypeLigne->Operations.Copier)
    std::memcpy(ADestination, ASource, static_cast<std::size_t>(FDescripteur.Taille));
  else
    FDescripteur.TypeLigne->Operations.Copier(ADestination, ASource);
}

void TCustomXi::InitialiserContenu(void* ALigne) const { CopierContenu(FArticleVide->Contenu(), ALigne); }

void* TCustomXi::AllouerContenuTmp(Boolean AMettreAZero) {
  void* P = FAllocTmp->Allouer();
  if (AMettreAZero) std::memset(P, 0, static_cast<std::size_t>(FDescripteur.Taille));
  FDescripteur.TypeLigne->Operations.Construire(P);
  return P;
}

void TCustomXi::LibererContenuTmp(void* ALigne, Boolean AFinaliser) {
  if (!ALigne) return;
  if (AFinaliser) InitialiserContenu(ALigne);
  FDescripteur.TypeLigne->Operations.Detruire(ALigne);
  FAllocTmp->Restituer(ALigne);
}

const TInfosChamps* TCustomXi::GetInfosChamps() const {
  if (!FInfosChamps) FInfosChamps = ConstruireInfosChamps(FDescripteur.TypeLigne);
  return FInfosChamps.get();
}

std::vector<String> TCustomXi::GetNomsChamps() const { return GetInfosChamps()->GetNomChamps(); }

std::unique_ptr<TComparateurChamps> TCustomXi::CreerComparateurChamps(const std::vector<String>& AChamps) const {
  return TComparateurChamps::CreerDepuisChamps(AChamps, GetInfosChamps());
}

IPtr<ISerialisateurParametre> TCustomXi::GetSerialisateur() const {
  if (!FSerialisateur) FSerialisateur = CreerSerialisateurParametre(FDescripteur.TypeLigne);
  return FSerialisateur;
}

Boolean TCustomXi::VerifierValeursChamps(const void* ALigne, Integer ANiveau) const {
  const TArray<TInfoChamp*> LChamps = GetInfosChamps()->GetListeChamps();
  const std::size_t N =
      (ANiveau > 0 && static_cast<std::size_t>(ANiveau) < LChamps.size()) ? static_cast<std::size_t>(ANiveau) : LChamps.size();
  for (std::size_t I = 0; I < N; ++I)
    if (!LChamps[I]->CheckValue(ALigne)) return false;
  return true;
}

// ---- Hooks --------------------------------------------------------------------------------------

void TCustomXi::AjouterHook(THookXi* AHook) { FHooks.push_back(AHook); }

void TCustomXi::EnleverHook(THookXi* AHook) {
  auto I = std::find(FHooks.begin(), FHooks.end(), AHook);
  if (I != FHooks.end()) FHooks.erase(I);
}

void TCustomXi::AbandonnerHooks(std::size_t AJusqua, Cardinal ANumero, Boolean ACreation) {
  for (std::size_t I = AJusqua; I-- > 0;) {
    if (ACreation)
      FHooks[I]->AbandonnerCreation(ANumero);
    else
      FHooks[I]->AbandonnerModification(ANumero);
  }
}

std::vector<THookXi*> TCustomXi::HooksRefusantCreation(const void* ALigne) {
  std::vector<THookXi*> R;
  const Cardinal N = ProchainNumero();
  for (THookXi* H : FHooks) {
    if (H->AvantCreation(N, ALigne))
      H->AbandonnerCreation(N);
    else
      R.push_back(H);
  }
  return R;
}

// ---- Changes ------------------------------------------------------------------------------------

// The level is materialised before the hooks are asked: indexes place the
// number as they accept it, and what they change must be journalled in the
// level it belongs to.
Cardinal TCustomXi::CreerArticle(const void* ALigne) {
  FHookRefus = nullptr;
  const Cardinal N = ProchainNumero();
  Materialiser();
  for (std::size_t I = 0; I < FHooks.size(); ++I) {
    if (!FHooks[I]->AvantCreation(N, ALigne)) {
      AbandonnerHooks(I, N, true);
      FHookRefus = FHooks[I];
      FDernierResultat = cXiCreationRefusee;
      return 0;
    }
  }
  TArticleXi_* A;
  try {
    A = NouvelArticle();
    CopierContenu(ALigne, A->Contenu());
  } catch (...) {
    AbandonnerHooks(FHooks.size(), N, true);
    throw;
  }
  const Cardinal L = N - FTranslationNum;
  if (FTableauTrous->Count() > 0) FTableauTrous->Supprimer(0);  // the smallest hole is N
  if (FTransaction) {
    SetEtat(A, FTransaction->Niveau + 1);
    FTransaction->Creees.insert(A);
  }
  PlacerArticle(L, A);
  ++FNombreArticles;
  for (THookXi* H : FHooks) H->ApresCreation(N);
  FDernierResultat = cXiCree;
  return N;
}

Boolean TCustomXi::ModifierArticle(Cardinal ANumero, const void* ALigne) {
  FHookRefus = nullptr;
  TArticleXi_* A = ArticleModifiable(ANumero);
  if (!A) {
    FDernierResultat = cXiModificationInexistant;
    return false;
  }
  Materialiser();
  for (std::size_t I = 0; I < FHooks.size(); ++I) {
    if (!FHooks[I]->AvantModification(ANumero, A->Contenu(), ALigne)) {
      AbandonnerHooks(I, ANumero, false);
      FHookRefus = FHooks[I];
      FDernierResultat = cXiModificationRefusee;
      return false;
    }
  }
  try {
    if (FTransaction) {
      const Integer L = FTransaction->Niveau;
      const Integer LEtat = Etat(A);
      if (LEtat != L + 1 && LEtat != L + 2) {
        auto* LEntete = static_cast<TEnteteBackup*>(FAllocBackups->Allouer());
        auto* B = reinterpret_cast<TArticleXi_*>(LEntete + 1);
        LEntete->Vivant = A;
        LEntete->Etat = LEtat;
        try {
          FDescripteur.TypeLigne->Operations.Construire(B->Contenu());
        } catch (...) {
          FAllocBackups->Restituer(LEntete);
          throw;
        }
        try {
          CopierContenu(A->Contenu(), B->Contenu());
          FTransaction->Backups.push_back(B);
        } catch (...) {
          LibererBackup(B);
          throw;
        }
        SetEtat(A, L + 2);
      }
    }
    CopierContenu(ALigne, A->Contenu());
  } catch (...) {
    AbandonnerHooks(FHooks.size(), ANumero, false);
    throw;
  }
  for (THookXi* H : FHooks) H->ApresModification(ANumero);
  FDernierResultat = cXiFait;
  return true;
}

Boolean TCustomXi::SupprimerArticles(const std::vector<Cardinal>& ANumerosRecus) {
  // A repeated number would free its article twice and count twice.
  std::vector<Cardinal> LCopie;
  const std::vector<Cardinal>& ANumeros = NumerosDistincts(ANumerosRecus, LCopie);
  FDernierResultat = cXiFait;
  FHookRefus = nullptr;
  if (ANumeros.empty()) return true;
  for (Cardinal N : ANumeros)
    if (!ExisteArticle(N)) {
      FDernierResultat = cXiSuppressionInexistant;
      return false;
    }
  for (THookXi* H : FHooks)
    if (!H->AvantSuppression(ANumeros)) {
      // No hook of the system refuses; the table stays as it was.
      FHookRefus = H;
      return false;
    }
  Materialiser();
  for (THookXi* H : FHooks) H->Supprimer(ANumeros);
  const Cardinal LNombreAvant = FNombreArticles;
  for (Cardinal C : ANumeros) {
    const Cardinal E = NumeroDePositionSansBorne(LNombreAvant);
    const Cardinal LLocal = C - FTranslationNum;
    if (C < E) {
      FTableauTrous->Ajouter(LLocal);
    } else if (C == E) {
      const Cardinal LDernier =
          LNombreAvant > 1 ? NumeroDePositionSansBorne(LNombreAvant - 1) - FTranslationNum : 0;
      while (FTableauTrous->Count() > 0 && FTableauTrous->Item(FTableauTrous->Count() - 1) > LDernier)
        FTableauTrous->Supprimer(FTableauTrous->Count() - 1);
    }
    TArticleXi_* A = FItems[LLocal - 1];
    FJournalItems->Remplacer(LLocal - 1, nullptr);
    LibererArticle(A);
  }
  FNombreArticles -= static_cast<Cardinal>(ANumeros.size());
  for (THookXi* H : FHooks) H->ApresSuppression(ANumeros);
  return true;
}

void TCustomXi::Vider() {
  Materialiser();
  for (THookXi* H : FHooks) H->Vider();
  if (FTransaction) {
    // What this level created goes at once; the rest stays for a rollback.
    const Integer L = FTransaction->Niveau;
    for (TArticleXi_* A : FItems) {
      if (!A) continue;
      if (Etat(A) == L + 1)
        DetruireArticle(A);
      else
        FTransaction->Supprimees.push_back(A);
    }
    FTransaction->Creees.clear();
  } else {
    if (FDescripteur.Gere)
      for (TArticleXi_* A : FItems)
        if (A) FDescripteur.TypeLigne->Operations.Detruire(A->Contenu());
    FAllocArticles->Clear();
  }
  FTableauTrous->Vider();
  FJournalItems->Vider();
  FNombreArticles = 0;
}

Cardinal TCustomXi::NumeroSuivant(Cardinal ANumero) const noexcept {
  // Slot i holds local number i + 1: the slot after ANumero's is its local number.
  std::size_t I = ANumero <= FTranslationNum ? 0 : static_cast<std::size_t>(ANumero - FTranslationNum);
  for (; I < FItems.size(); ++I)
    if (FItems[I]) return static_cast<Cardinal>(I + 1) + FTranslationNum;
  return 0;
}

// ---- Transactions -------------------------------------------------------------------------------

void TCustomXi::SauverEtat(TEtatXi& AEtat) const {
  AEtat.Englobante = FTransaction;
  AEtat.EnAttente = FEnAttente;
  AEtat.NombreArticles = FNombreArticles;
  AEtat.TranslationNum = FTranslationNum;
}

void TCustomXi::RestaurerEtat(const TEtatXi& AEtat) {
  FTransaction = AEtat.Englobante;
  FEnAttente = AEtat.EnAttente;
  FNombreArticles = AEtat.NombreArticles;
  FTranslationNum = AEtat.TranslationNum;
}

void TCustomXi::DebuterTransaction() { ++FEnAttente; }

// Levels opened without a change in between share one snapshot: the
// innermost is materialised, the others are counted in it.
void TCustomXi::Materialiser() {
  if (FEnAttente <= 0) return;
  --FEnAttente;
  auto T = std::make_unique<TInfosTransaction>();
  SauverEtat(T->Sauvegarde);
  T->Niveau = FTransaction ? FTransaction->Niveau + 4 : 4;
  T->ClonesHooks.reserve(FHooks.size());
  for (THookXi* H : FHooks) T->ClonesHooks.push_back(H->Cloner());
  FTableauTrous->DebuterTransaction();
  FJournalItems->Debuter();
  FTransaction = T.release();
  FEnAttente = 0;
}

void TCustomXi::ValiderTransaction() {
  if (FEnAttente > 0) {
    --FEnAttente;
    return;
  }
  TInfosTransaction* T = FTransaction;
  if (!T) throw EInvalidOperation(u"Aucune transaction ouverte");
  if (T->Sauvegarde.EnAttente > 0) {
    --T->Sauvegarde.EnAttente;
    return;
  }
  TInfosTransaction* E = T->Sauvegarde.Englobante;
  for (TArticleXi_* B : T->Backups) {
    TArticleXi_* A = EnteteBackup(B).Vivant;
    const Integer LEtat = EnteteBackup(B).Etat;
    SetEtat(A, LEtat);
    if (!E || LEtat == E->Niveau + 1 || LEtat == E->Niveau + 2) {
      LibererBackup(B);
    } else {
      E->Backups.push_back(B);
      SetEtat(A, E->Niveau + 2);
    }
  }
  for (TArticleXi_* D : T->Supprimees) {
    if (!E) {
      DetruireArticle(D);
    } else if (Etat(D) == E->Niveau + 1) {
      RetirerDesCreees(E, D);
      DetruireArticle(D);
    } else {
      E->Supprimees.push_back(D);
    }
  }
  for (TArticleXi_* C : T->Creees) {
    if (E) {
      SetEtat(C, E->Niveau + 1);
      E->Creees.insert(C);
    } else {
      SetEtat(C, 0);
    }
  }
  FTransaction = E;
  FTableauTrous->ValiderTransaction();
  FJournalItems->Valider();
  for (std::size_t I = 0; I < FHooks.size() && I < T->ClonesHooks.size(); ++I)
    FHooks[I]->ValiderTransaction(T->ClonesHooks[I]);
  delete T;
}

void TCustomXi::AnnulerTransaction() {
  if (FEnAttente > 0) {
    --FEnAttente;
    return;
  }
  TInfosTransaction* T = FTransaction;
  if (!T) throw EInvalidOperation(u"Aucune transaction ouverte");
  for (TArticleXi_* B : T->Backups) {
    TArticleXi_* A = EnteteBackup(B).Vivant;
    CopierContenu(B->Contenu(), A->Contenu());
    SetEtat(A, EnteteBackup(B).Etat);
    LibererBackup(B);
  }
  for (TArticleXi_* C : T->Creees) DetruireArticle(C);
  for (std::size_t I = 0; I < FHooks.size() && I < T->ClonesHooks.size(); ++I)
    FHooks[I]->AnnulerTransaction(T->ClonesHooks[I]);
  FTableauTrous->AnnulerTransaction();
  RestaurerEtat(T->Sauvegarde);
  FJournalItems->Annuler();
  delete T;
}

void ValiderTransactionTable(TCustomXi*& ATable) {
  if (!ATable) return;
  TCustomXi* T = ATable;
  ATable = nullptr;
  T->ValiderTransaction();
}

void AnnulerTransactionTable(TCustomXi*& ATable) {
  if (!ATable) return;
  TCustomXi* T = ATable;
  ATable = nullptr;
  T->AnnulerTransaction();
}

// ---- Texts for debugging ------------------------------------------------------------------------

namespace detail_xi {

String Joindre(const TArray<String>& ATextes) {
  String R;
  for (std::size_t I = 0; I < ATextes.size(); ++I) {
    if (I) R += u"; ";
    R += ATextes[I];
  }
  return R;
}

}  // namespace detail_xi

// The names of the fields whose texts TexteArticle gives, in the same order.
String TCustomXi::TexteNomsChamps() const {
  TArray<String> LNoms;
  for (const TInfoChamp* C : GetInfosChamps()->GetListeChamps())
    if (C->EstRetenu(mfStd)) LNoms.push_back(C->NomChamp());
  return detail_xi::Joindre(LNoms);
}

String TCustomXi::TexteArticle(Cardinal ANumero) const {
  const TArticleXi_* A = ANumero ? ArticleOuNul(ANumero) : nullptr;
  if (!A) return Format(LoadResString(SNumeroArticleNil), static_cast<Int64>(ANumero));
  return Format(LoadResString(SNumeroArticle), static_cast<Int64>(ANumero),
                detail_xi::Joindre(GetInfosChamps()->StrContenuSimple(A->Contenu(), mfStd)));
}

String TCustomXi::TraceContenu(Integer AMaximum) const {
  String R = LoadResString(STraceContenuTable) + u" " + ClassName() + u"\r\n" + TexteNomsChamps() + u"\r\n";
  Integer LNombre = 0;
  bool LTronque = false;
  EnumererNumeros([&](Cardinal N) {
    if (AMaximum >= 0 && LNombre >= AMaximum) {
      LTronque = true;
      return;
    }
    R += TexteArticle(N) + u"\r\n";
    ++LNombre;
  });
  if (LTronque) R += u"...\r\n";
  return R;
}

UInt64 TCustomXi::OctetsOccupes() const {
  return FAllocArticles->OctetsReserves() + FAllocBackups->OctetsReserves() +
         FItems.capacity() * sizeof(TArticleXi_*) + static_cast<UInt64>(FTableauTrous->Capacite()) * sizeof(Cardinal) +
         FJournalItems->Octets();
}

UInt64 TCustomXi::OctetsUtilises() const {
  return static_cast<UInt64>(FAllocArticles->NbElemsAlloues()) * static_cast<UInt64>(FAllocArticles->TailleBloc()) +
         FItems.size() * sizeof(TArticleXi_*) + static_cast<UInt64>(FTableauTrous->Count()) * sizeof(Cardinal);
}

}  // namespace cy

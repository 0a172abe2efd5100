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

namespace detail_Xi {

// The rows a level copies out before deleting them, for a rollback to put
// back: freed with their holder if the step is left by an exception, until
// they join the level's deleted rows. Versees reserves first, so that the
// hand-over itself cannot fail once the rows are gone.
template <class FLiberer>
struct TCopiesRetenues {
  FLiberer Liberer;
  std::vector<TArticleXi_*> Copies{};
  ~TCopiesRetenues() {
    for (TArticleXi_* C : Copies) Liberer(C);
  }
  void Reserver(std::vector<TArticleXi_*>& ADestination) const {
    ADestination.reserve(ADestination.size() + Copies.size());
  }
  void Verser(std::vector<TArticleXi_*>& ADestination) {
    Reserver(ADestination);
    ADestination.insert(ADestination.end(), Copies.begin(), Copies.end());
    Copies.clear();
  }
};

}  // namespace detail_Xi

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

// ---- Table --------------------------------------------------------------------------------------

TCustomXi::TCustomXi(const TDescripteurLigne& ADescripteur)
    : TObjetInterfacable(false), FTranslationNum(detail_xi::TranslationNouvelleTable()), FDescripteur(ADescripteur) {
  const Integer LTailleArticle = FDescripteur.Taille;
  // Rows 8-byte aligned, as an allocator would place them.
  FPas = (static_cast<std::size_t>(std::max(LTailleArticle, 1)) + 7) & ~std::size_t(7);
  while (FBlocsCroissants < 16 &&
         (std::size_t(1) << (kBitsPremierBloc + FBlocsCroissants + 1)) * FPas <= std::size_t(detail_xi::kOctetsBlocArticles))
    ++FBlocsCroissants;
  FBitsBlocFixe = kBitsPremierBloc + FBlocsCroissants;
  FDebutBlocsFixes = ((Cardinal(1) << FBlocsCroissants) - 1) << kBitsPremierBloc;
  const Integer LTailleBackup = static_cast<Integer>(sizeof(TEnteteBackup)) + LTailleArticle;
  static_assert(sizeof(TEnteteBackup) % 8 == 0, "the row of a backup stays 8-byte aligned");
  FAllocBackups = std::make_unique<TAllocateurParBloc>(LTailleBackup, 5);
  FAllocBackups->LimiterTailleBlocs(std::max(16, detail_xi::kOctetsBlocArticles / LTailleBackup));
  FAllocTmp = std::make_unique<TAllocateurParBloc>(std::max(FDescripteur.Taille, 8), 1);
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
    EnumererNumeros([&](Cardinal N) { FDescripteur.TypeLigne->Operations.Detruire(Emplacement(N - FTranslationNum - 1)->Contenu()); });
  LibererBlocs();
  FDescripteur.TypeLigne->Operations.Detruire(FArticleVide->Contenu());
  ::operator delete(FArticleVide);
}

// ---- Articles -----------------------------------------------------------------------------------

TArticleXi_* TCustomXi::EmplacementCroissant(Cardinal I) const noexcept {
  const std::size_t X = static_cast<std::size_t>(I) + (std::size_t(1) << kBitsPremierBloc);
  const unsigned H = static_cast<unsigned>(std::bit_width(X)) - 1;  // X in [2^H, 2^(H+1)): block H - 4
  return reinterpret_cast<TArticleXi_*>(FBlocs[H - kBitsPremierBloc] + (X - (std::size_t(1) << H)) * FPas);
}

void TCustomXi::AssurerEmplacement(Cardinal I) {
  if ((static_cast<std::size_t>(I) >> 6) >= FPresents.size()) {
    // The bits grow with the blocks they describe.
    const std::size_t LMots = (static_cast<std::size_t>(I) >> 6) + 1;
    if (LMots > FPresents.capacity()) FPresents.reserve(std::max(LMots, FPresents.capacity() + FPresents.capacity() / 2));
    FPresents.resize(LMots, 0);
  }
  for (;;) {
    const std::size_t K = FBlocs.size();
    // Slots covered by the K blocks there are.
    const std::size_t LCouverts =
        K <= FBlocsCroissants
            ? ((std::size_t(1) << K) - 1) << kBitsPremierBloc
            : FDebutBlocsFixes + ((K - FBlocsCroissants) << FBitsBlocFixe);
    if (I < LCouverts) return;
    const std::size_t LLignes = K < FBlocsCroissants ? std::size_t(1) << (kBitsPremierBloc + K) : std::size_t(1) << FBitsBlocFixe;
    FBlocs.reserve(K + 1);
    FBlocs.push_back(static_cast<Byte*>(::operator new(LLignes * FPas)));
  }
}

void TCustomXi::LibererBlocs() noexcept {
  for (Byte* B : FBlocs) ::operator delete(B);
  std::vector<Byte*>().swap(FBlocs);
  std::vector<UInt64>().swap(FPresents);
  FEmplacements = 0;
}

void TCustomXi::DetruireArticle(Cardinal I) {
  FDescripteur.TypeLigne->Operations.Detruire(Emplacement(I)->Contenu());
  MarquerAbsent(I);
  if (!FEtats.empty()) FEtats.erase(I);
}

TArticleXi_* TCustomXi::CopieAvecEntete(Cardinal I, Integer AEtat) {
  auto* LEntete = static_cast<TEnteteBackup*>(FAllocBackups->Allouer());
  auto* B = reinterpret_cast<TArticleXi_*>(LEntete + 1);
  LEntete->Emplacement = I;
  LEntete->Etat = AEtat;
  try {
    FDescripteur.TypeLigne->Operations.Construire(B->Contenu());
  } catch (...) {
    FAllocBackups->Restituer(LEntete);
    throw;
  }
  try {
    CopierContenu(Emplacement(I)->Contenu(), B->Contenu());
  } catch (...) {
    LibererBackup(B);
    throw;
  }
  return B;
}

void TCustomXi::LibererBackup(TArticleXi_* B) {
  FDescripteur.TypeLigne->Operations.Detruire(B->Contenu());
  FAllocBackups->Restituer(&EnteteBackup(B));
}

Integer TCustomXi::Etat(Cardinal I) const {
  if (FEtats.empty()) return 0;
  const auto E = FEtats.find(I);
  return E == FEtats.end() ? 0 : E->second;
}

void TCustomXi::SetEtat(Cardinal I, Integer AEtat) {
  if (AEtat > 0)
    FEtats[I] = AEtat;
  else if (!FEtats.empty())
    FEtats.erase(I);
}

void TCustomXi::ReserverArticles(Cardinal ANombre) {
  // The bits of the rows announced, and room for the blocks' addresses.
  const std::size_t LMots = ((static_cast<std::size_t>(FEmplacements) + ANombre) >> 6) + 1;
  if (LMots > FPresents.capacity()) FPresents.reserve(LMots);
  const std::size_t LBlocs = FBlocsCroissants + (((static_cast<std::size_t>(FEmplacements) + ANombre) >> FBitsBlocFixe) + 1);
  if (LBlocs > FBlocs.capacity()) FBlocs.reserve(LBlocs);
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
  // The slot of a new number is free: a deletion destroys the row in place
  // (a level that may bring it back keeps a copy).
  const Cardinal I = N - FTranslationNum - 1;
  try {
    AssurerEmplacement(I);
    void* P = Emplacement(I)->Contenu();
    FDescripteur.TypeLigne->Operations.Construire(P);
    try {
      CopierContenu(ALigne, P);
    } catch (...) {
      FDescripteur.TypeLigne->Operations.Detruire(P);
      throw;
    }
  } catch (...) {
    AbandonnerHooks(FHooks.size(), N, true);
    throw;
  }
  if (FTableauTrous->Count() > 0) FTableauTrous->Supprimer(0);  // the smallest hole is N
  if (FTransaction) {
    SetEtat(I, FTransaction->Niveau + 1);
    FTransaction->Creees.insert(I);
  }
  MarquerPresent(I);
  if (I >= FEmplacements) FEmplacements = I + 1;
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
      const Cardinal I = ANumero - FTranslationNum - 1;
      const Integer LEtat = Etat(I);
      if (LEtat != L + 1 && LEtat != L + 2) {
        TArticleXi_* B = CopieAvecEntete(I, LEtat);
        try {
          FTransaction->Backups.push_back(B);
        } catch (...) {
          LibererBackup(B);
          throw;
        }
        SetEtat(I, L + 2);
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
  // Inside a level, a row the level did not create is copied out before
  // anything changes (a copy may fail): a rollback puts it back in its slot,
  // which a creation may take meanwhile.
  if (FTransaction) {
    detail_Xi::TCopiesRetenues LCopies{[this](TArticleXi_* C) { LibererBackup(C); }};
    const Integer L = FTransaction->Niveau;
    for (Cardinal C : ANumeros) {
      const Cardinal I = C - FTranslationNum - 1;
      const Integer LEtat = Etat(I);
      if (LEtat != L + 1) LCopies.Copies.push_back(CopieAvecEntete(I, LEtat));
    }
    LCopies.Verser(FTransaction->Supprimees);
  }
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
    // Created by the current level: nothing brings it back.
    if (FTransaction && Etat(LLocal - 1) == FTransaction->Niveau + 1) FTransaction->Creees.erase(LLocal - 1);
    DetruireArticle(LLocal - 1);
  }
  FNombreArticles -= static_cast<Cardinal>(ANumeros.size());
  for (THookXi* H : FHooks) H->ApresSuppression(ANumeros);
  return true;
}

void TCustomXi::Vider() {
  Materialiser();
  if (FTransaction) {
    // What this level created goes at once; the rest is copied out for a
    // rollback (first, as a copy may fail).
    detail_Xi::TCopiesRetenues LCopies{[this](TArticleXi_* C) { LibererBackup(C); }};
    const Integer L = FTransaction->Niveau;
    EnumererNumeros([&](Cardinal N) {
      const Cardinal I = N - FTranslationNum - 1;
      const Integer LEtat = Etat(I);
      if (LEtat != L + 1) LCopies.Copies.push_back(CopieAvecEntete(I, LEtat));
    });
    LCopies.Reserver(FTransaction->Supprimees);
    for (THookXi* H : FHooks) H->Vider();
    LCopies.Verser(FTransaction->Supprimees);
    EnumererNumeros([&](Cardinal N) { DetruireArticle(N - FTranslationNum - 1); });
    FTransaction->Creees.clear();
    // The blocks stay: the rows a rollback brings back go into them.
    FEmplacements = 0;
  } else {
    for (THookXi* H : FHooks) H->Vider();
    if (FDescripteur.Gere)
      EnumererNumeros([&](Cardinal N) { FDescripteur.TypeLigne->Operations.Detruire(Emplacement(N - FTranslationNum - 1)->Contenu()); });
    LibererBlocs();
    FEtats.clear();
  }
  FTableauTrous->Vider();
  FNombreArticles = 0;
}

Cardinal TCustomXi::NumeroSuivant(Cardinal ANumero) const noexcept {
  // Slot i holds local number i + 1: the slot after ANumero's is its local number.
  std::size_t I = ANumero <= FTranslationNum ? 0 : static_cast<std::size_t>(ANumero - FTranslationNum);
  if (I >= FEmplacements) return 0;
  std::size_t M = I >> 6;
  UInt64 B = FPresents[M] & (~UInt64(0) << (I & 63));
  for (;;) {
    if (B != 0) {
      const std::size_t R = M * 64 + static_cast<std::size_t>(std::countr_zero(B));
      return R < FEmplacements ? static_cast<Cardinal>(R + 1) + FTranslationNum : 0;
    }
    if (++M >= FPresents.size()) return 0;
    B = FPresents[M];
  }
}

// ---- Transactions -------------------------------------------------------------------------------

void TCustomXi::SauverEtat(TEtatXi& AEtat) const {
  AEtat.Englobante = FTransaction;
  AEtat.EnAttente = FEnAttente;
  AEtat.NombreArticles = FNombreArticles;
  AEtat.TranslationNum = FTranslationNum;
  AEtat.Emplacements = FEmplacements;
}

void TCustomXi::RestaurerEtat(const TEtatXi& AEtat) {
  FTransaction = AEtat.Englobante;
  FEnAttente = AEtat.EnAttente;
  FNombreArticles = AEtat.NombreArticles;
  FTranslationNum = AEtat.TranslationNum;
  FEmplacements = AEtat.Emplacements;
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
  // A row saved by this level and deleted in it is now its deletion copy,
  // which carries its state (its slot may hold an article created since).
  std::unordered_map<Cardinal, TArticleXi_*> LCopieDeSlot;
  if (!T->Backups.empty())
    for (TArticleXi_* D : T->Supprimees) LCopieDeSlot.emplace(EnteteBackup(D).Emplacement, D);
  for (TArticleXi_* B : T->Backups) {
    const Cardinal I = EnteteBackup(B).Emplacement;
    const Integer LEtat = EnteteBackup(B).Etat;
    const auto C = LCopieDeSlot.find(I);
    TArticleXi_* D = C == LCopieDeSlot.end() ? nullptr : C->second;
    Integer LNouvelEtat = LEtat;
    if (!E || LEtat == E->Niveau + 1 || LEtat == E->Niveau + 2) {
      LibererBackup(B);
    } else {
      E->Backups.push_back(B);
      LNouvelEtat = E->Niveau + 2;
    }
    if (D)
      EnteteBackup(D).Etat = LNouvelEtat;
    else
      SetEtat(I, LNouvelEtat);
  }
  for (TArticleXi_* D : T->Supprimees) {
    if (!E) {
      LibererBackup(D);
    } else if (EnteteBackup(D).Etat == E->Niveau + 1) {
      E->Creees.erase(EnteteBackup(D).Emplacement);
      LibererBackup(D);
    } else {
      E->Supprimees.push_back(D);
    }
  }
  for (Cardinal C : T->Creees) {
    if (E) {
      SetEtat(C, E->Niveau + 1);
      E->Creees.insert(C);
    } else {
      SetEtat(C, 0);
    }
  }
  FTransaction = E;
  FTableauTrous->ValiderTransaction();
  for (std::size_t I = 0; I < FHooks.size() && I < T->ClonesHooks.size(); ++I)
    FHooks[I]->ValiderTransaction(T->ClonesHooks[I]);
  delete T;
}

// What the level created goes first: the rows it deleted come back into
// their slots, then the saved rows over them.
void TCustomXi::AnnulerTransaction() {
  if (FEnAttente > 0) {
    --FEnAttente;
    return;
  }
  TInfosTransaction* T = FTransaction;
  if (!T) throw EInvalidOperation(u"Aucune transaction ouverte");
  for (Cardinal C : T->Creees) DetruireArticle(C);
  for (TArticleXi_* D : T->Supprimees) {
    const Cardinal I = EnteteBackup(D).Emplacement;
    void* P = Emplacement(I)->Contenu();
    FDescripteur.TypeLigne->Operations.Construire(P);
    CopierContenu(D->Contenu(), P);
    MarquerPresent(I);
    SetEtat(I, EnteteBackup(D).Etat);
    LibererBackup(D);
  }
  for (TArticleXi_* B : T->Backups) {
    const Cardinal I = EnteteBackup(B).Emplacement;
    CopierContenu(B->Contenu(), Emplacement(I)->Contenu());
    SetEtat(I, EnteteBackup(B).Etat);
    LibererBackup(B);
  }
  for (std::size_t I = 0; I < FHooks.size() && I < T->ClonesHooks.size(); ++I)
    FHooks[I]->AnnulerTransaction(T->ClonesHooks[I]);
  FTableauTrous->AnnulerTransaction();
  RestaurerEtat(T->Sauvegarde);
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
  UInt64 LBlocs = 0;
  for (std::size_t K = 0; K < FBlocs.size(); ++K)
    LBlocs += (K < FBlocsCroissants ? UInt64(1) << (kBitsPremierBloc + K) : UInt64(1) << FBitsBlocFixe) * FPas;
  return LBlocs + FAllocBackups->OctetsReserves() + FBlocs.capacity() * sizeof(Byte*) +
         FPresents.capacity() * sizeof(UInt64) + static_cast<UInt64>(FTableauTrous->Capacite()) * sizeof(Cardinal);
}

UInt64 TCustomXi::OctetsUtilises() const {
  return static_cast<UInt64>(FNombreArticles) * FPas + FPresents.size() * sizeof(UInt64) +
         static_cast<UInt64>(FTableauTrous->Count()) * sizeof(Cardinal);
}

}  // namespace cy

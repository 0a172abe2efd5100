#include "dataengine/XiClientServeur.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "foundation/base/OptionsLibrairies.h"
#include "foundation/security/ChaineChiffree.h"
#include "foundation/serialisation/InfosChamps.h"

namespace cy {

// ---- Exceptions ---------------------------------------------------------------------------------

namespace detail_XiClientServeur {

String TexteReferencementInvalide(const std::vector<TReferencement*>& AReferencements) {
  String R = LoadResString(SErreurReferencement);
  if (OptionsLibrairies().debug) {
    R += u" :";
    for (std::size_t I = 0; I < AReferencements.size(); ++I) R += (I ? u", " : u" ") + AReferencements[I]->ToString();
  }
  return R;
}

// With debug: the incoming references that have referencing articles, with their numbers.
String TexteSuppression(const TXiClientServeur_* ATable, Cardinal ANumero, const std::vector<TReferencement*>& AEntrants,
                        std::vector<TReferencement*>& AReferencements) {
  String R = LoadResString(STentativeSuppressionArticleReference);
  if (OptionsLibrairies().debug) {
    R += u" :";
    Boolean LPremier = true;
    for (TReferencement* E : AEntrants) {
      const std::vector<Cardinal> L = E->ListeNumerosReferencant(ATable, ANumero, true);
      if (L.empty()) continue;
      AReferencements.push_back(E);
      R += (LPremier ? u" " : u", ") + E->ToStringAvecNumeros(L);
      LPremier = false;
    }
  }
  return R;
}

const TInfoChamp* ChampCardinal(const TCustomXi& ATable, const String& AChamp) {
  const TInfoChamp* C = ATable.GetInfosChamps()->GetInfoChamp(AChamp);
  if (!C || C->TypeInfo() != TypeInfo<Cardinal>()) throw Exception(SReferenceChampInvalide, AChamp);
  return C;
}

std::vector<const TInfoChamp*> ChampsCardinaux(const TCustomXi& ATable, const String& AChamp) {
  std::vector<const TInfoChamp*> R;
  for (const TInfoChamp* C : ATable.GetInfosChamps()->GetChamps(AChamp)) {
    if (!C || C->TypeInfo() != TypeInfo<Cardinal>()) throw Exception(SReferenceChampInvalide, AChamp);
    R.push_back(C);
  }
  if (R.empty()) throw Exception(SReferenceChampInvalide, AChamp);
  return R;
}

}  // namespace detail_XiClientServeur

using namespace detail_XiClientServeur;

EExceptionReferencementInvalide::EExceptionReferencementInvalide(std::vector<TReferencement*> AReferencements)
    : EOperationImpossibleCS(TexteReferencementInvalide(AReferencements)), FReferencements(std::move(AReferencements)) {}

EExceptionReferencementArticleSurSuppression::EExceptionReferencementArticleSurSuppression(
    const TXiClientServeur_* ATable, Cardinal ANumero, const std::vector<TReferencement*>& AEntrants)
    : FTable(ATable), FNumeroArticle(ANumero) {
  SetMessage(TexteSuppression(ATable, ANumero, AEntrants, FReferencements));
}

EExceptionCreationImpossible::EExceptionCreationImpossible(const TCustomXi* ATable)
    : EOperationImpossibleCS(OptionsLibrairies().debug && ATable
                                 ? LoadResString(SCreationArticleImpossible) + u"\n\r" + ATable->ClassName()
                                 : LoadResString(SCreationArticleImpossible)) {}

// ---- Tables of a base ---------------------------------------------------------------------------

TXiClientServeur_* TTablesXi::Trouver(TClass AClasse) const {
  for (TXiClientServeur_* T : FTables)
    if (T->ClassType() == AClasse) return T;
  return nullptr;
}

void TTablesXi::DeclarerReferencements() const {
  for (TXiClientServeur_* T : FTables) T->SetAssocGenres(FGenres);
  for (TXiClientServeur_* T : FTables) T->DeclarerReferencements(*this);
}

// The comparer a table gives its fields of enciphered texts, ordinary or
// sensitive: clear texts ignoring case, with the table's cipher of that
// sensitivity. Held by the table's field descriptions and indexes only, so
// it never outlives its table.
class TComparateurChaineChiffreeXi : public TComparateurChaineChiffree_ {
  CY_CLASSE(TComparateurChaineChiffreeXi, TComparateurChaineChiffree_)
 public:
  TComparateurChaineChiffreeXi(const TXiClientServeur_* ATable, TypeSensibiliteDonnees ASensibilite);
  // Sensitive values are read as their own type (the base reads ordinary ones).
  Integer Comparer(const void* A, const void* B) override;

 protected:
  IPtr<IChiffreur> GetChiffreur() override;

 private:
  const TXiClientServeur_* FTable;
  TypeSensibiliteDonnees FSensibilite;
};

// ---- Construction -------------------------------------------------------------------------------

TXiClientServeur_::TXiClientServeur_(const TDescripteurLigne& ADescripteur, Integer AGenreIndexIdent)
    : TCustomXi(ADescripteur), FGenreIndexIdent(AGenreIndexIdent) {
  const TInfoChamp* C = GetInfosChamps()->GetInfoChamp(u"Ident");
  if (C && C->TypeInfo() == TypeInfo<Cardinal>()) {
    FOffsetIdent = C->Offset();
    FChampIdent = C;
  }
  if (!AvecIdent()) FGenreIndexIdent = 0;
  DonnerComparateursChainesChiffrees();
}

// Enciphered bytes carry a random prefix, so their order means nothing: the
// fields of enciphered texts (sub-record fields and array cells included) are
// compared by their clear texts, deciphered through this table's cipher
// provider at the time of the comparison (the base gives the provider after
// the table is built). A field that already has a comparer keeps it. Done
// before any index is built, since indexes copy the comparers of their keys.
void TXiClientServeur_::DonnerComparateursChainesChiffrees() {
  IPtr<IComparateurNonType> LNormal, LSensible;
  for (TInfoChamp* C : GetInfosChamps()->GetListeChamps()) {
    if (C->Comparateur()) continue;
    if (C->TypeInfo() == TypeInfo<TypeChaineChiffree>()) {
      if (!LNormal) LNormal = IPtr<IComparateurNonType>(Construire<TComparateurChaineChiffreeXi>(this, SD_Normale));
      C->SetComparateur(LNormal);
    } else if (C->TypeInfo() == TypeInfo<TypeChaineChiffreeSensible>()) {
      if (!LSensible)
        LSensible = IPtr<IComparateurNonType>(Construire<TComparateurChaineChiffreeXi>(this, SD_Sensible));
      C->SetComparateur(LSensible);
    }
  }
}

// Destruction in any order of the tables of a base: the destinations stop
// listing this table's references, and the references into this table lead
// nowhere from then on.
TXiClientServeur_::~TXiClientServeur_() {
  for (TReferencement* R : FReferencementsEntrants)
    if (R->Owner() != this) R->OublierTable(this);
  FReferencementsEntrants.clear();
  for (TReferencement* R : FReferencements) {
    for (TXiClientServeur_* D : R->TablesDestination())
      if (D != this) D->EnleverReferencementEntrant(R);
    delete R;
  }
  FReferencements.clear();
}

void TXiClientServeur_::DeclarerReferencements(const TTablesXi&) {}

void TXiClientServeur_::ViderValeursInterdites() {
  for (TReferencement* R : FReferencements) R->ViderValeursInterdites();
}

// A name may designate several fields (an array field with "[*]"): one
// reference on each; the first is answered. Every field is checked before
// any reference is made.
TReferencement* TXiClientServeur_::DeclarerReferencement(const String& AChamp, TXiClientServeur_* ADestination,
                                                         Boolean ANullAutorise) {
  TReferencement* LPremiere = nullptr;
  for (const TInfoChamp* C : ChampsCardinaux(*this, AChamp)) {
    auto* R = new TReferencementSimple(this, C, ADestination, ANullAutorise, false);
    AjouterReferencement(R);
    if (!LPremiere) LPremiere = R;
  }
  return LPremiere;
}

TReferencement* TXiClientServeur_::DeclarerReferencementParIdent(const String& AChamp, TXiClientServeur_* ADestination,
                                                                 Boolean ANullAutorise) {
  TReferencement* LPremiere = nullptr;
  for (const TInfoChamp* C : ChampsCardinaux(*this, AChamp)) {
    auto* R = new TReferencementSimple(this, C, ADestination, ANullAutorise, true);
    AjouterReferencement(R);
    if (!LPremiere) LPremiere = R;
  }
  return LPremiere;
}

TReferencement* TXiClientServeur_::DeclarerReferencementParGenre(PTypeInfo ATypeGenre, Boolean AParIdent,
                                                                 const String& AChamp, const String& AChampGenre,
                                                                 Boolean ANullAutorise) {
  const TInfoChamp* LChamp = ChampCardinal(*this, AChamp);
  const TInfoChamp* LGenre = GetInfosChamps()->GetInfoChamp(AChampGenre);
  if (!LGenre || LGenre->TypeKind() != tkEnumeration || LGenre->Size() != 1 || LGenre->TypeInfo() != ATypeGenre)
    throw Exception(SReferenceChampInvalide, AChampGenre);
  auto* R = new TReferencementParGenre(this, LChamp, LGenre, ATypeGenre,
                                       FAssocGenres ? FAssocGenres->Tables(ATypeGenre) : std::vector<TXiClientServeur_*>{},
                                       ANullAutorise, AParIdent);
  AjouterReferencement(R);
  return R;
}

void TXiClientServeur_::DeclarerGenresAutorises(const String& AChamp, const std::vector<Integer>& AGenres) {
  const TInfoChamp* C = GetInfosChamps()->GetInfoChamp(AChamp);
  if (!C) throw Exception(SReferenceChampInvalide, AChamp);
  for (TReferencement* R : FReferencements)
    if (R->Champ() == C)
      if (auto* G = dynamic_cast<TReferencementParGenre*>(R)) {
        G->DeclarerGenresAutorises(AGenres);
        return;
      }
  throw Exception(SReferencementNonDeclare, AChamp);
}

void TXiClientServeur_::AjouterReferencement(TReferencement* AReferencement) {
  FReferencements.push_back(AReferencement);
  AReferencement->Enregistrer();
}

void TXiClientServeur_::AjouterReferencementEntrant(TReferencement* AReferencement) {
  FReferencementsEntrants.push_back(AReferencement);
}

void TXiClientServeur_::EnleverReferencementEntrant(TReferencement* AReferencement) {
  FReferencementsEntrants.erase(
      std::remove(FReferencementsEntrants.begin(), FReferencementsEntrants.end(), AReferencement),
      FReferencementsEntrants.end());
}

// A filtered index leaves rows out, so it cannot answer who references an
// article; a plain one (unique or not) whose first key fields are the wanted
// ones can, whatever its direction or further fields.
TIndexComparaison_* TXiClientServeur_::GetIndexSurChamps(const std::vector<String>& AChamps) {
  std::vector<const TInfoChamp*> LVoulus;
  for (const String& N : AChamps) {
    const TInfoChamp* C = GetInfosChamps()->GetInfoChamp(N);
    if (!C) throw Exception(SReferenceChampInvalide, N);
    LVoulus.push_back(C);
  }
  for (THookXi* H : Hooks()) {
    auto* I = dynamic_cast<TIndexComparaison_*>(H);
    if (!I || !I->Mode().EstPlain()) continue;
    const std::vector<TInfoChamp*> LCle = I->ChampsCle();
    if (LCle.size() < LVoulus.size()) continue;
    if (std::equal(LVoulus.begin(), LVoulus.end(), LCle.begin())) return I;
  }
  return new TIndexComparaison_(this, AChamps, TModeIndex::NonUnique(), u"IndexReferencement");
}

// ---- Transactions keep the Ident counter --------------------------------------------------------

void TXiClientServeur_::SauverEtat(TEtatXi& AEtat) const {
  TCustomXi::SauverEtat(AEtat);
  // A level opened before a creation is materialised by that creation, after
  // the Ident was taken: it keeps the counter as it stood before.
  AEtat.Supplementaire = FCreationEnCours ? FCompteurAvantCreation : FCompteurIdent;
}

void TXiClientServeur_::RestaurerEtat(const TEtatXi& AEtat) {
  TCustomXi::RestaurerEtat(AEtat);
  FCompteurIdent = static_cast<Cardinal>(AEtat.Supplementaire);
}

// ---- Guarded operations -------------------------------------------------------------------------

Cardinal TXiClientServeur_::Creer(void* ALigne) {
  VerifierReferences(ALigne);
  if (FPersistance) {
    // The binding hands out the Ident and creates the article itself; the
    // caller's row receives the Ident as it does without a binding.
    const Cardinal N = FPersistance->Creer(ALigne);
    if (FIndexParIdent_ && ExisteArticle(N)) SetIdentContenu(ALigne, NumeroEnIdent(N));
    return N;
  }
  FCompteurAvantCreation = FCompteurIdent;
  if (FIndexParIdent_) SetIdentContenu(ALigne, ProchainIdent());
  FCreationEnCours = true;
  Cardinal N;
  try {
    N = CreerArticle(ALigne);
  } catch (...) {
    FCreationEnCours = false;
    if (FIndexParIdent_) FCompteurIdent = FCompteurAvantCreation;
    throw;
  }
  FCreationEnCours = false;
  if (N != 0) return N;
  if (FIndexParIdent_) --FCompteurIdent;
  throw EExceptionCreationImpossible(this);
}

Boolean TXiClientServeur_::IdentChange(const void* AAncienne, const void* ANouvelle) const {
  return AvecIdent() && GetIdentContenu(AAncienne) != GetIdentContenu(ANouvelle);
}

void TXiClientServeur_::VerifierModification(Cardinal ANumero, const void* ALigne) {
  const TArticleXi_* A = ArticleOuNul(ANumero);
  if (!A) throw EExceptionArticleInexistant(this, ANumero);
  std::vector<TReferencement*> LInvalides;
  for (TReferencement* R : FReferencements)
    if (!R->MemeValeur(A->Contenu(), ALigne) && !R->EstValide(ALigne)) LInvalides.push_back(R);
  if (!LInvalides.empty()) throw EExceptionReferencementInvalide(std::move(LInvalides));
  if (IdentChange(A->Contenu(), ALigne))
    throw EExceptionModificationIdent(LoadResString(STentativeModificationChampProtege) + u" (ident)");
}

void TXiClientServeur_::Modifier(Cardinal ANumero, const void* ALigne) {
  VerifierModification(ANumero, ALigne);
  if (FPersistance) {
    FPersistance->Modifier(ANumero, ALigne);
    return;
  }
  if (!ModifierArticleControle(ANumero, ALigne, 1)) throw EExceptionModificationImpossible(SModificationArticleImpossible);
}

Boolean TXiClientServeur_::ModifierArticle(Cardinal ANumero, const void* ALigne) {
  return ModifierArticleControle(ANumero, ALigne, 0);
}

Boolean TXiClientServeur_::ModifierArticleControle(Cardinal ANumero, const void* ALigne, Integer AFlags) {
  if (const TArticleXi_* A = ArticleOuNul(ANumero)) {
    for (TReferencement* R : FReferencements) {
      if (R->MemeValeur(A->Contenu(), ALigne)) continue;
      if (!(AFlags & 1) || !R->EstValide(ALigne)) return false;
    }
    if (!(AFlags & 2) && IdentChange(A->Contenu(), ALigne)) return false;
  }
  return TCustomXi::ModifierArticle(ANumero, ALigne);
}

void TXiClientServeur_::Supprimer(const std::vector<Cardinal>& ANumerosRecus) {
  // A number given twice is checked, recorded and deleted once.
  std::vector<Cardinal> LCopie;
  const std::vector<Cardinal>& ANumeros = NumerosDistincts(ANumerosRecus, LCopie);
  VerifierReferencesSuppression(ANumeros);
  if (FPersistance)
    FPersistance->Supprimer(ANumeros);
  else
    SupprimerArticles(ANumeros);
}

Boolean TXiClientServeur_::VerifierValeursChamps(const void* ALigne, Integer ANiveau) const {
  if (!TCustomXi::VerifierValeursChamps(ALigne, ANiveau)) return false;
  const TArray<TInfoChamp*> LChamps = GetInfosChamps()->GetListeChamps();
  const std::size_t N =
      (ANiveau > 0 && static_cast<std::size_t>(ANiveau) < LChamps.size()) ? static_cast<std::size_t>(ANiveau) : LChamps.size();
  const auto& LOptions = OptionsLibrairies().xi;
  for (TReferencement* R : FReferencements) {
    const auto P = std::find(LChamps.begin(), LChamps.end(), R->Champ());
    if (P == LChamps.end() || static_cast<std::size_t>(P - LChamps.begin()) >= N) continue;
    if (R->EstValide(ALigne, false)) continue;
    if (LOptions.autoriseZeroDansMasqueRecherche && R->NumeroReference(ALigne) == 0) continue;
    if (LOptions.autoriseErreurGenreDansMasqueRecherche && R->ErreurGenre()) continue;
    return false;
  }
  return true;
}

// ---- Idents -------------------------------------------------------------------------------------

Cardinal TXiClientServeur_::GetIdentContenu(const void* ALigne) const {
  if (!FIndexParIdent_) return 0;
  Cardinal V;
  std::memcpy(&V, static_cast<const Byte*>(ALigne) + FOffsetIdent, sizeof V);
  return V;
}

void TXiClientServeur_::SetIdentContenu(void* ALigne, Cardinal AIdent) const {
  if (FIndexParIdent_) std::memcpy(static_cast<Byte*>(ALigne) + FOffsetIdent, &AIdent, sizeof AIdent);
}

Cardinal TXiClientServeur_::IdentEnNumero(Cardinal AIdent) {
  if (!FIndexParIdent_) return 0;
  // Every reference read goes through here: the Ident is searched as a value.
  if (FIndexParIdent_->CleCardinale()) return FIndexParIdent_->GetPremierNumeroCardinal(AIdent);
  void* L = AllouerContenuTmp(true);
  std::memcpy(static_cast<Byte*>(L) + FOffsetIdent, &AIdent, sizeof AIdent);
  const Cardinal N = FIndexParIdent_->GetPremierNumero(L, 0);
  LibererContenuTmp(L, false);
  return N;
}

Cardinal TXiClientServeur_::NumeroEnIdent(Cardinal ANumero) const {
  if (!FIndexParIdent_) return 0;
  const TArticleXi_* A = ArticleOuNul(ANumero);
  return A ? GetIdentContenu(A->Contenu()) : 0;
}

std::vector<Cardinal> TXiClientServeur_::IdentsEnNumeros(const std::vector<Cardinal>& AIdents) {
  std::vector<Cardinal> R;
  R.reserve(AIdents.size());
  for (Cardinal I : AIdents) R.push_back(IdentEnNumero(I));
  return R;
}

std::vector<Cardinal> TXiClientServeur_::NumerosEnIdents(const std::vector<Cardinal>& ANumeros) const {
  std::vector<Cardinal> R;
  R.reserve(ANumeros.size());
  for (Cardinal N : ANumeros) R.push_back(NumeroEnIdent(N));
  return R;
}

Cardinal TXiClientServeur_::IdentEnNumeroExistant(Cardinal AIdent) {
  if (AIdent == 0) return 0;
  const Cardinal N = IdentEnNumero(AIdent);
  if (N == 0) throw EExceptionArticleInexistant(this, AIdent);
  return N;
}

Cardinal TXiClientServeur_::NumeroEnIdentExistant(Cardinal ANumero) const {
  if (ANumero == 0) return 0;
  const Cardinal I = NumeroEnIdent(ANumero);
  if (I == 0) throw EExceptionArticleInexistant(this, ANumero);
  return I;
}

Cardinal TXiClientServeur_::IdentLocalLibreDepuis(Cardinal AIdent) {
  while (AIdent != 0 && IdentEnNumero(AIdent) != 0) --AIdent;
  return AIdent;
}

// ---- Ciphers ------------------------------------------------------------------------------------

TComparateurChaineChiffreeXi::TComparateurChaineChiffreeXi(const TXiClientServeur_* ATable,
                                                           TypeSensibiliteDonnees ASensibilite)
    : FTable(ATable), FSensibilite(ASensibilite) {}

Integer TComparateurChaineChiffreeXi::Comparer(const void* A, const void* B) {
  if (FSensibilite != SD_Sensible) return inherited::Comparer(A, B);
  const IPtr<IChiffreur> LChiffreur = detail_chainechiffree::Verifier(GetChiffreur());
  return detail_chainechiffree::ComparerValeurs(static_cast<const TypeChaineChiffreeSensible*>(A)->FValeurChiffree,
                                                static_cast<const TypeChaineChiffreeSensible*>(B)->FValeurChiffree,
                                                *LChiffreur, true);
}

// The table's current cipher of the field's sensitivity; none without a
// provider, which the comparison reports as "Chiffreur non assigné".
IPtr<IChiffreur> TComparateurChaineChiffreeXi::GetChiffreur() {
  const IPtr<IFournisseurChiffreurs>& F = FTable->GetFournisseurChiffreurs();
  if (!F) return nullptr;
  return FSensibilite == SD_Sensible ? F->GetChiffreurSensible(false) : F->GetChiffreurNormal(false);
}

void TXiClientServeur_::SetFournisseurChiffreurs(IPtr<IFournisseurChiffreurs> AFournisseur) {
  FFournisseurChiffreurs = std::move(AFournisseur);
}

namespace detail_XiClientServeur {
IFournisseurChiffreurs& Fournisseur(const IPtr<IFournisseurChiffreurs>& AFournisseur) {
  if (!AFournisseur) throw Exception(SChiffreurNonAssigne);
  return *AFournisseur;
}
}  // namespace detail_XiClientServeur

TypeChaineChiffree TXiClientServeur_::ChiffrerChaine(const String& ATexte) const {
  return TypeChaineChiffree::DepuisClair(ATexte, Fournisseur(FFournisseurChiffreurs));
}

String TXiClientServeur_::DechiffrerChaine(const TypeChaineChiffree& AValeur) const {
  return TypeChaineChiffree::EnClair(AValeur, Fournisseur(FFournisseurChiffreurs));
}

TypeChaineChiffreeSensible TXiClientServeur_::ChiffrerChaineSensible(const String& ATexte) const {
  return TypeChaineChiffreeSensible::DepuisClair(ATexte, Fournisseur(FFournisseurChiffreurs));
}

String TXiClientServeur_::DechiffrerChaineSensible(const TypeChaineChiffreeSensible& AValeur) const {
  return TypeChaineChiffreeSensible::EnClair(AValeur, Fournisseur(FFournisseurChiffreurs));
}

// ---- Reference checks and queries ---------------------------------------------------------------

std::vector<TReferencement*> TXiClientServeur_::ReferencesInvalides(const void* ALigne) {
  std::vector<TReferencement*> R;
  for (TReferencement* Ref : FReferencements)
    if (!Ref->EstValide(ALigne, true)) R.push_back(Ref);
  return R;
}

void TXiClientServeur_::VerifierReferences(const void* ALigne) {
  std::vector<TReferencement*> R = ReferencesInvalides(ALigne);
  if (!R.empty()) throw EExceptionReferencementInvalide(std::move(R));
}

void TXiClientServeur_::VerifierReferencesSuppression(const std::vector<Cardinal>& ANumeros) {
  if (ANumeros.empty()) return;
  if (ANumeros.size() == 1) {
    const Cardinal N = ANumeros[0];
    if (N != 0 && EstArticleReference(N))
      throw EExceptionReferencementArticleSurSuppression(this, N, FReferencementsEntrants);
    return;
  }
  // Articles deleted together may reference each other through a self-reference.
  std::unordered_set<Cardinal> LSupprimes;
  if (std::any_of(FReferencementsEntrants.begin(), FReferencementsEntrants.end(),
                  [](const TReferencement* R) { return R->EstAutoReference(); }))
    LSupprimes.insert(ANumeros.begin(), ANumeros.end());
  for (TReferencement* R : FReferencementsEntrants)
    for (Cardinal V : ANumeros)
      for (Cardinal A : R->ListeNumerosReferencant(this, V, true))
        if (R->Owner() != this || LSupprimes.count(A) == 0)
          throw EExceptionReferencementArticleSurSuppression(this, V, FReferencementsEntrants);
}

Boolean TXiClientServeur_::EstArticleReference(Cardinal ANumero) const {
  for (TReferencement* R : FReferencementsEntrants)
    if (R->ExisteReferencant(this, ANumero, true)) return true;
  return false;
}

Boolean TXiClientServeur_::EstArticleReferenceParTable(Cardinal ANumero, const TXiClientServeur_* ATable) const {
  for (TReferencement* R : FReferencementsEntrants)
    if (R->Owner() == ATable && R->ExisteReferencant(this, ANumero, true)) return true;
  return false;
}

Integer TXiClientServeur_::NombreArticlesReferencant(Cardinal ANumero) const {
  Integer N = 0;
  for (TReferencement* R : FReferencementsEntrants)
    N += static_cast<Integer>(R->ListeNumerosReferencant(this, ANumero, true).size());
  return N;
}

std::vector<Cardinal> TXiClientServeur_::NumerosArticlesReferencant(Cardinal ANumero,
                                                                   const TXiClientServeur_* ATable) const {
  std::vector<Cardinal> Res;
  for (TReferencement* R : FReferencementsEntrants)
    if (R->Owner() == ATable) {
      const std::vector<Cardinal> L = R->ListeNumerosReferencant(this, ANumero, true);
      Res.insert(Res.end(), L.begin(), L.end());
    }
  return Res;
}

std::vector<TXiClientServeur_*> TXiClientServeur_::TablesReferencantes() const {
  std::vector<TXiClientServeur_*> R;
  for (TReferencement* Ref : FReferencementsEntrants) R.push_back(Ref->Owner());
  return R;
}

std::vector<TXiClientServeur_::TArticleReference> TXiClientServeur_::ArticlesReferences(Cardinal ANumero) const {
  std::vector<TArticleReference> Res;
  const TArticleXi_* A = ArticleOuNul(ANumero);
  if (!A) return Res;
  for (TReferencement* R : FReferencements) {
    TXiClientServeur_* D = R->TableDestination(A->Contenu());
    const Cardinal N = R->NumeroReference(A->Contenu());
    if (D && N) Res.push_back({D, N});
  }
  return Res;
}

Boolean TXiClientServeur_::GetReference(const String& AChamp, const void* ALigne, TXiClientServeur_*& ATable,
                                        Cardinal& ANumero) const {
  const TInfoChamp* C = GetInfosChamps()->GetInfoChamp(AChamp);
  for (TReferencement* R : FReferencements)
    if (C && R->Champ() == C) {
      ATable = R->TableDestination(ALigne);
      ANumero = R->NumeroReference(ALigne);
      return true;
    }
  ATable = nullptr;
  ANumero = 0;
  return false;
}

TXiClientServeur_* TXiClientServeur_::TrouverTableReferencee(TClass AClasse) const {
  for (TReferencement* R : FReferencements)
    for (TXiClientServeur_* D : R->TablesDestination())
      if (D->ClassType() == AClasse) return D;
  return nullptr;
}

std::vector<const TInfoChamp*> TXiClientServeur_::ChampsAutoReference() const {
  std::vector<const TInfoChamp*> R;
  for (TReferencement* Ref : FReferencements)
    if (Ref->EstAutoReference()) R.push_back(Ref->Champ());
  return R;
}

void TXiClientServeur_::TransformerReferences(void* ALigne, const TRappelTransformationReference& ARappel,
                                              Boolean AVerifier) {
  if (AVerifier) VerifierReferences(ALigne);
  for (TReferencement* R : FReferencements) R->TransformerReference(ALigne, ARappel);
}

TIndexComparaison_* TXiClientServeur_::IndexUniqueHorsIdent() const {
  for (TIndexComparaison_* I : IndexUniques(*this))
    if (I != FIndexParIdent_) return I;
  return nullptr;
}

TIndexComparaison_* TXiClientServeur_::IndexUniqueSansAutoReference() const {
  const std::vector<const TInfoChamp*> LAuto = ChampsAutoReference();
  for (TIndexComparaison_* I : IndexUniques(*this)) {
    if (I == FIndexParIdent_) continue;
    const std::vector<TInfoChamp*> LCle = I->ChampsCle();
    if (std::none_of(LCle.begin(), LCle.end(), [&](const TInfoChamp* C) {
          return std::find(LAuto.begin(), LAuto.end(), C) != LAuto.end();
        }))
      return I;
  }
  return nullptr;
}

}  // namespace cy

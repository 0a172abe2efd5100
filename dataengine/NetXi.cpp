#include "dataengine/NetXi.h"

#include <algorithm>
#include <optional>

#include "dataengine/BaseXi.h"
#include "dataengine/DictionnaireConvertisseurs.h"
#include "dataengine/GestionDefinitionBlocsNetXi.h"
#include "dataengine/NetSessionDeTravail.h"
#include "dataengine/ResultatsBase.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/CodageLE.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/base/Format.h"
#include "foundation/base/Stream.h"
#include "foundation/security/ChiffreurBase.h"
#include "foundation/serialisation/InfoServiceInvocable.h"

namespace cy {

namespace detail_NetXi {

// At most this many article errors are kept per section.
constexpr Integer cMaxErreursLecture = 1000;
// Each entry holds at least its canary.
constexpr Int64 cTailleMinEntree = 4;

void RassemblerNetXi(IResultat* AResultat, IPtr<IResultat>& AErreur, const String& ATexte) {
  if (!AResultat) return;
  if (!AErreur) AErreur = CreerErreur(ATexte);
  AErreur->AjouterResultat(AResultat);
}

// The same, the gathering text made only when a first failure needs it (the
// per-article reading path must not format a text for every article).
template <class F>
void RassemblerNetXiDiffere(IResultat* AResultat, IPtr<IResultat>& AErreur, F&& ATexte) {
  if (!AResultat) return;
  if (!AErreur) AErreur = CreerErreur(ATexte());
  AErreur->AjouterResultat(AResultat);
}

[[noreturn]] void LeverResultatNetXi(const IPtr<IResultat>& R) {
  std::unique_ptr<EResultat> E = R->CreerException();
  E->Relancer();
  throw EResultat(R.get());  // Relancer never returns
}

// Where the stream stands (0 without stream).
Int64 PositionFluxNetXi(IFormatter* F) {
  TStream* L = F->GetFlux();
  return L ? L->GetPosition() : 0;
}

Int64 OctetsRestantsNetXi(IFormatter* F) {
  TStream* L = F->GetFlux();
  return L ? L->GetSize() - L->GetPosition() : 0;
}

}  // namespace detail_NetXi

// ---- Post-read actions ------------------------------------------------------------------------------

IPtr<IErreur> TActionPostLectureArticle::DoExecuter(Cardinal ANumeroArticle) {
  if (!FActif) return nullptr;
  IPtr<IErreur> R;
  try {
    Executer(R, ANumeroArticle);
  } catch (const std::exception& E) {
    R = InterfaceDe<IErreur>(CreerErreur(LoadResString(SExceptionActionPostLecture) + TexteException(E)));
  }
  return R;
}

// ---- Binding ---------------------------------------------------------------------------------------

TNetXi::TNetXi(TNetBase* ANetBase, IInfosNetBase* AInfosNetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi,
               const String& ANom, IPtr<ISessionDeTravail> ASignalModification, const TArray<Cardinal>& AVersion, Integer ATailleMoyenne, Integer ACacheServeur,
               IPtr<IChiffreurBase> AChiffreurBase, Boolean APersistanceChiffree, TypeSensibiliteDonnees ASensibilite)
    : TCustomNetTable(ANetBase, ANom, AVersion, std::move(AChiffreurBase), APersistanceChiffree, ASensibilite,
                      AInfosNetBase),
      FXi(AXi),
      FBaseXi(ABaseXi),
      FSignalModification(std::move(ASignalModification)),
      FNombreArticlesParBloc(std::max<Integer>(16384 / (std::max<Integer>(ATailleMoyenne, 0) + 4), 1)),
      FTailleMoyenne(std::max<Integer>(ATailleMoyenne, 0)),
      FCacheServeur(ACacheServeur) {}

void TNetXi::AfterConstruction() {
  TCustomNetTable::AfterConstruction();
  if (FXi && !EstCopieDetachee()) FXi->SetPersistance(IPtr<IPersistanceXi>(static_cast<IPersistanceXi*>(this)));
}

void TNetXi::BeforeDestruction() {
  if (FXi && !EstCopieDetachee() && FXi->GetPersistance().get() == static_cast<IPersistanceXi*>(this))
    FXi->SetPersistance(nullptr);
  TCustomNetTable::BeforeDestruction();
}

void TNetXi::SignalerModification() {
  if (FSignalModification) FSignalModification->DebuterSession();
}

TNetXi::~TNetXi() {
  for (TActionPostLectureArticle* A : FActionsPostLecture) A->Free();
  FActionsPostLecture.clear();
}

Boolean TNetXi::LectureFichierEnCours() {
  const IPtr<IInfosNetBase>& L = GetInfosNetBase();
  return L && (L->GetEtats() & (1u << cEtatNetBaseLectureFichier)) != 0;
}

Boolean TNetXi::EstCopieDetachee() {
  const IPtr<IInfosNetBase>& L = GetInfosNetBase();
  return L && (L->GetOptions() & cOptionNetBaseDetachee) != 0;
}

String TNetXi::MessageArticleInexistant() {
  return Format(LoadResString(SArticleInexistantNetXi), GetNom(), ClassName());
}

String TNetXi::GetNomClasseXi() { return FXi ? FXi->ClassName() : String(); }

Integer TNetXi::GetNombreArticles() { return FXi ? static_cast<Integer>(FXi->GetNombreArticles()) : 0; }

void TNetXi::SetGestionDefinitionsBlocs(IPtr<IGestionDefinitionsBlocsNetXi> AGestion) {
  FGestionDefinitionsBlocs = std::move(AGestion);
}

void TNetXi::AjouterActionPostLecture(TActionPostLectureArticle* AAction) { FActionsPostLecture.push_back(AAction); }

Integer TNetXi::CompterArticlesAEcrire() {
  if (!GetEnvoiPartiel()) return GetNombreArticles();
  // Only the Idents that still have an article give an entry: the header
  // counts the entries written.
  if (!FXi) return 0;
  Integer N = 0;
  for (Cardinal I : FIdentsEnvoiPartiel)
    if (FXi->IdentEnNumero(I) != 0) ++N;
  return N;
}

void TNetXi::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  FNombreArticles = CompterArticlesAEcrire();
  TCustomNetTable::Serialiser(AFormateur, AFormat);
}

// ---- Writing -----------------------------------------------------------------------------------------

IPtr<IResultat> TNetXi::EcrireEntete(IFormatter* AFormateur) {
  Byte L[8];
  EcrireLE<Cardinal>(L, FXi ? FXi->CompteurIdent() : 0);
  EcrireLE<Integer>(L + 4, FNombreArticles);
  AFormateur->WriteBuffer(L, 8);
  return nullptr;
}

IPtr<IResultat> TNetXi::EcrireDonnee(IFormatter* AFormateur, IContexteSerialisation* AContexte) {
  if (!AFormateur || !FXi) return nullptr;
  IPtr<IResultat> LErreur;
  const String LTexte = Format(LoadResString(SErreurEcritureDonneesTable), GetNom());
  if (GetEnvoiPartiel()) {
    for (Cardinal I : FIdentsEnvoiPartiel)
      if (const Cardinal N = FXi->IdentEnNumero(I)) detail_NetXi::RassemblerNetXi(EcrireArticle(AFormateur, AContexte, N, 0).get(), LErreur, LTexte);
    return LErreur;
  }
  const TIndexComparaison_* LIndex = FXi->IndexParIdent();
  const std::vector<Cardinal> LNumeros = LIndex ? LIndex->Numeros() : FXi->NumerosArticles();
  // The section's room reserved at once from the layout's average size
  // (canary included), instead of growing the stream entry after entry.
  AFormateur->AjusterCapacite(static_cast<Int64>(LNumeros.size()) * (FTailleMoyenne + 8));
  Integer LIndice = 0;
  for (Cardinal N : LNumeros) {
    ++LIndice;
    detail_NetXi::RassemblerNetXi(EcrireArticle(AFormateur, AContexte, N, LIndice).get(), LErreur, LTexte);
  }
  if (LIndice != FNombreArticles)
    throw ExceptionNetAvecErreur<EExceptionEcritureFichier>(LoadResString(SErreurNombreArticlesEcrits));
  return LErreur;
}

IPtr<IResultat> TNetXi::EcrireArticle(IFormatter* AFormateur, IContexteSerialisation* AContexte, Cardinal ANumero,
                                      Integer AIndice) {
  const Int64 LDebut = detail_NetXi::PositionFluxNetXi(AFormateur);
  const TArticleXi_* A = FXi->ArticleOuNul(ANumero);
  if (!A) {
    AFormateur->WriteCardinal(cCanaryArticleNonEcrit);
    if (TDictionnaireExtensions* X = FXi->GetExtensions()) {
      if (IPtr<ITraceurArticleNonEcrit> T = X->Get<ITraceurArticleNonEcrit>(true)) {
        try {
          T->TracerArticleNonEcrit(FXi, ANumero);
        } catch (...) {
          // Tracing never stops a write.
        }
      }
    }
    return CreerErreur(LoadResString(SDemandeEcritureArticleInexistant));
  }
  const Cardinal LIdent = FXi->GetIdentContenu(A->Contenu());
  IPtr<IResultat> R;
  if (EstIdentLocal(LIdent)) {
    R = CreerErreur(LoadResString(SArticleLocalPour) + FXi->ClassName());
  } else {
    try {
      R = ConvertirVersConteneur(A->Contenu(), 1, ANumero);
    } catch (const EExceptionSerialisationArticle& E) {
      R = CreerErreur(E.Message());
    } catch (const std::exception& E) {
      R = CreerErreur(LoadResString(SExceptionEgal) + TexteException(E));
    }
  }
  if (R) {
    AFormateur->WriteCardinal(cCanaryArticleNonEcrit);
  } else {
    AFormateur->WriteCardinal(cCanaryArticleEcrit);
    EcrireEnregistrement(AFormateur, AContexte, GetConteneur());
  }
  if (FGestionDefinitionsBlocs)
    FGestionDefinitionsBlocs->EnregistrerPositionArticle(this, LDebut, detail_NetXi::PositionFluxNetXi(AFormateur), LIdent, AIndice,
                                                         FNombreArticles);
  return R;
}

// ---- Reading -----------------------------------------------------------------------------------------

IPtr<IResultat> TNetXi::LireEntete(IFormatter* AFormateur) {
  Byte L[8];
  try {
    AFormateur->ReadBuffer(L, 8);
  } catch (const EExceptionNet&) {
    throw;
  } catch (const std::exception& E) {
    throw ExceptionNetAvecErreur<EExceptionLectureFichier>(TexteException(E));
  }
  const Cardinal LCompteur = LireLE<Cardinal>(L);
  const Integer LNombre = LireLE<Integer>(L + 4);
  // Checked before anything changes: the table keeps its counter when refused.
  if (FXi && FXi->GetNombreArticles() > 0 && LNombre != 0)
    throw ExceptionNetAvecErreur<EExceptionLectureFichier>(Format(LoadResString(SLectureTableContenantArticles), GetNom()));
  if (FXi) {
    FCompteurAvantLecture = FXi->CompteurIdent();
    FXi->SetCompteurIdent(LCompteur);
  }
  FNombreArticles = LNombre;
  return nullptr;
}

IPtr<IResultat> TNetXi::LireDonnee(IFormatter* AFormateur, IContexteSerialisation* AContexte) {
  if (!AFormateur) return nullptr;
  const Boolean LTableVide = FXi && FXi->GetNombreArticles() == 0;
  // A count the section cannot hold is a forged or cut section: refused
  // before any article is read, the table as it was.
  if (FNombreArticles < 0 || FNombreArticles > detail_NetXi::OctetsRestantsNetXi(AFormateur) / detail_NetXi::cTailleMinEntree) {
    if (LTableVide) FXi->SetCompteurIdent(FCompteurAvantLecture);
    throw ExceptionNetAvecErreur<EExceptionLectureFichier>(Format(LoadResString(SCanaryArticleNonVerifie), GetNom()));
  }
  if (FXi) FXi->ReserverArticles(static_cast<Cardinal>(FNombreArticles));
  IPtr<IResultat> LErreur;
  const String LTexte = Format(LoadResString(SLireDonneeErreurChargement), GetNom());
  // One scratch row serves every article of the section: each article starts
  // from a copy of the empty row, and the row keeps the capacity of its
  // strings from one article to the next instead of being built and freed
  // for each. It is given back (cleared) when the section ends, also on failure.
  std::optional<TContenuTmpXi> LLigneLecture;
  if (FXi) LLigneLecture.emplace(*FXi);
  struct TLectureEnCours {
    TNetXi& Net;
    ~TLectureEnCours() {
      Net.FLigneLecture = nullptr;
      Net.TerminerLectureDirecte();
    }
  } LEnCours{*this};
  FLigneLecture = LLigneLecture ? LLigneLecture->Ligne() : nullptr;
  DebuterLectureDirecte(AFormateur);
  try {
    for (Integer I = 1; I <= FNombreArticles; ++I) {
      IPtr<IResultat> R = LireArticle(AFormateur, AContexte, I);
      if (!R) continue;
      if (LErreur && LErreur->GetNombreResultats() >= detail_NetXi::cMaxErreursLecture) continue;
      detail_NetXi::RassemblerNetXi(R.get(), LErreur, LTexte);
    }
  } catch (...) {
    // A section that cannot be read to its end leaves the table as it was.
    if (LTableVide) {
      FXi->Vider();
      FXi->SetCompteurIdent(FCompteurAvantLecture);
    }
    throw;
  }
  return LErreur;
}

IPtr<IResultat> TNetXi::LireArticle(IFormatter* AFormateur, IContexteSerialisation* AContexte, Integer AIndice) {
  const Int64 LDebut = detail_NetXi::PositionFluxNetXi(AFormateur);
  Cardinal LCanary;
  try {
    LCanary = AFormateur->ReadCardinal();
  } catch (const EExceptionNet&) {
    throw;
  } catch (const std::exception& E) {
    throw ExceptionNetAvecErreur<EExceptionLectureFichier>(TexteException(E));
  }
  if (LCanary == cCanaryArticleNonEcrit) {
    if (FGestionDefinitionsBlocs) FGestionDefinitionsBlocs->SetActif(false);
    if (const IPtr<IInfosNetBase>& L = GetInfosNetBase()) L->AjouterEtat(cEtatNetBaseArticleNonEcrit);
    return CreerErreur(Format(LoadResString(SArticleNonEcrit), GetNom()));
  }
  if (LCanary != cCanaryArticleEcrit)
    throw ExceptionNetAvecErreur<EExceptionLectureFichier>(Format(LoadResString(SCanaryArticleNonVerifie), GetNom()));
  LireEnregistrement(AFormateur, AContexte, GetConteneur());
  if (!FXi) return nullptr;  // a layout kept to read an old section: the record is passed over

  const auto LTexteConversion = [this] { return Format(LoadResString(SLireArticleErreurConversion), GetNom()); };
  // The section's scratch row, or one of its own when read on its own.
  std::optional<TContenuTmpXi> LTmp;
  void* LLigne = FLigneLecture;
  if (!LLigne) LLigne = LTmp.emplace(*FXi).Ligne();
  IPtr<IResultat> LErreur;
  try {
    FXi->CopierContenu(FXi->ArticleVide()->Contenu(), LLigne);
    for (TActionPostLectureArticle* A : FActionsPostLecture) A->Init();
    IPtr<IResultat> R = Convertir(LLigne, 0);
    const Cardinal LIdent = FXi->GetIdentContenu(LLigne);
    if (FGestionDefinitionsBlocs)
      FGestionDefinitionsBlocs->EnregistrerPositionArticle(this, LDebut, detail_NetXi::PositionFluxNetXi(AFormateur), LIdent, AIndice,
                                                           FNombreArticles);
    if (R) {
      if (Supports<IAbandonLectureArticle>(static_cast<IInterface*>(R.get()))) return nullptr;
      detail_NetXi::RassemblerNetXiDiffere(R.get(), LErreur, LTexteConversion);
    }
    if (LIdent == 0) {
      detail_NetXi::RassemblerNetXiDiffere(CreerErreur(Format(LoadResString(SLireArticleIdentZero), GetNom())).get(), LErreur, LTexteConversion);
      return LErreur;
    }
    if (FXi->CompteurIdent() < LIdent) FXi->SetCompteurIdent(LIdent);
    Cardinal N = FXi->CreerArticle(LLigne);
    if (N == 0 && FXi->HookRefus() && FXi->HookRefus()->RendreContenuUnique(LLigne)) N = FXi->CreerArticle(LLigne);
    if (N == 0) {
      const String LHook = FXi->HookRefus() ? FXi->HookRefus()->ToString() : String();
      detail_NetXi::RassemblerNetXiDiffere(CreerErreur(Format(LoadResString(SLireArticleErreurCreation), GetNom(), LHook)).get(), LErreur,
                 LTexteConversion);
      return LErreur;
    }
    detail_NetXi::RassemblerNetXiDiffere(ApresLectureArticle(GetConteneur(), N, LLigne).get(), LErreur, LTexteConversion);
    for (TActionPostLectureArticle* A : FActionsPostLecture) {
      IPtr<IErreur> E = A->DoExecuter(N);
      if (E) detail_NetXi::RassemblerNetXiDiffere(E.get(), LErreur, LTexteConversion);
    }
  } catch (const EExceptionDeserialisationArticle& E) {
    detail_NetXi::RassemblerNetXiDiffere(CreerErreur(E.Message()).get(), LErreur, LTexteConversion);
  }
  return LErreur;
}

IPtr<IResultat> TNetXi::ApresLecture() {
  if (!FXi) return nullptr;
  const IPtr<IInfosNetBase>& L = GetInfosNetBase();
  if (FBaseXi) FBaseXi->InitialiserArticlesInitiaux(FXi->ClassType(), L ? L->GetValeurArticlesInitiaux() : false);
  if (!FConvertisseurs) return nullptr;
  IPtr<IErreur> E;
  FConvertisseurs->TraiterPostTable(E, FXi->ClassType());
  IPtr<IResultat> R;
  if (E) detail_NetXi::RassemblerNetXi(E.get(), R, Format(LoadResString(SErreurConvertisseursPostTable), GetNom()));
  return R;
}

// ---- Changes through the persistence -------------------------------------------------------------------

IPtr<IResultat> TNetXi::CreerArticle(void* AContenu, Cardinal& ANumero) {
  ANumero = 0;
  const Cardinal I = FXi->CompteurIdent() + 1;
  FXi->SetIdentContenu(AContenu, I);
  AvantCreation(AContenu, I);
  ANumero = FXi->CreerArticle(AContenu);
  if (ANumero == 0) {
    const String LHook =
        FXi->DernierResultat() == cXiCreationRefusee && FXi->HookRefus() ? FXi->HookRefus()->ToString() : String();
    return IPtr<IResultat>(static_cast<IResultat*>(
        Construire<TResultatBaseCreationImpossible>(static_cast<IPersistanceXi*>(this), LHook)));
  }
  FXi->SetCompteurIdent(I);
  EnregistrerCreation(ANumero);
  SignalerModification();
  ApresCreation(ANumero);
  FXi->Lire(ANumero, AContenu);
  return nullptr;
}

IPtr<IResultat> TNetXi::ModifierArticle(Cardinal ANumero, void* AContenu) {
  AvantModification(ANumero, AContenu);
  if (!FXi->ModifierArticleControle(ANumero, AContenu, 1)) {
    const String LHook = FXi->DernierResultat() == cXiModificationRefusee && FXi->HookRefus()
                             ? FXi->HookRefus()->ToString()
                             : String();
    return IPtr<IResultat>(static_cast<IResultat*>(
        Construire<TResultatBaseModificationImpossible>(static_cast<IPersistanceXi*>(this), LHook)));
  }
  EnregistrerModification(ANumero);
  SignalerModification();
  ApresModification(ANumero);
  FXi->Lire(ANumero, AContenu);
  return nullptr;
}

IPtr<IResultat> TNetXi::SupprimerArticles(const std::vector<Cardinal>& ANumerosRecus) {
  // A number given twice is recorded and deleted once.
  std::vector<Cardinal> LCopie;
  const std::vector<Cardinal>& ANumeros = NumerosDistincts(ANumerosRecus, LCopie);
  // A failing before-hook does not keep the deletion from running.
  std::exception_ptr LEchec;
  try {
    AvantSuppression(ANumeros);
  } catch (...) {
    LEchec = std::current_exception();
  }
  EnregistrerSuppression(ANumeros);
  IPtr<IResultat> R;
  if (FXi->SupprimerArticles(ANumeros)) {
    SignalerModification();
    ApresSuppression(ANumeros);
  } else
    R = IPtr<IResultat>(
        static_cast<IResultat*>(Construire<TResultatBaseSuppressionImpossible>(static_cast<IPersistanceXi*>(this))));
  if (LEchec) std::rethrow_exception(LEchec);
  return R;
}

Cardinal TNetXi::Creer(const void* ALigne) {
  Cardinal N = 0;
  // The guarded creation hands over the caller's own row, which receives its Ident.
  if (IPtr<IResultat> R = CreerArticle(const_cast<void*>(ALigne), N)) detail_NetXi::LeverResultatNetXi(R);
  return N;
}

void TNetXi::Modifier(Cardinal ANumero, const void* ALigne) {
  TContenuTmpXi LTmp(*FXi);
  FXi->CopierContenu(ALigne, LTmp.Ligne());
  if (IPtr<IResultat> R = ModifierArticle(ANumero, LTmp.Ligne())) detail_NetXi::LeverResultatNetXi(R);
}

void TNetXi::Supprimer(const std::vector<Cardinal>& ANumeros) {
  if (IPtr<IResultat> R = SupprimerArticles(ANumeros)) detail_NetXi::LeverResultatNetXi(R);
}

// ---- Commands ----------------------------------------------------------------------------------------

IPtr<IResultat> TNetXi::AppliquerCommandeArticle(TConteneurParametre* AConteneur, Byte AGenre, Cardinal AIdent) {
  if (!FXi) return nullptr;
  const Boolean LLecture = LectureFichierEnCours();
  if (LLecture && AGenre == 0 && FBaseXi) {
    TGestionArticlesInitiauxEtCommandes* L = nullptr;
    if (FBaseXi->ObjetsParClasse().TryGet(L) && L && !L->EstSansArticlesInitiauxCrees(FXi->ClassType()))
      throw EExceptionLectureConflitCommandeCreationArticleInitial(static_cast<IResultat*>(nullptr));
  }
  Cardinal N = 0;
  if (AGenre == 1) {
    N = FXi->IdentEnNumero(AIdent);
    if (N == 0) return nullptr;
  }
  TContenuTmpXi LTmp(*FXi);
  void* LLigne = LTmp.Ligne();
  FXi->CopierContenu(AGenre == 1 ? FXi->GetPtrContenuNumero(N) : FXi->ArticleVide()->Contenu(), LLigne);
  IPtr<IResultat> LConversion = ConvertirEnregistrementEnArticle(AConteneur, LLigne, AGenre);
  if (!LLecture && AGenre == 0 && LConversion)
    throw EExceptionArretClientNecessaire(CreerErreur(TexteResultat(LConversion.get())).get());
  if (!LLecture) {
    try {
      if (AGenre == 0) AvantCreation(LLigne, FXi->GetIdentContenu(LLigne));
      else AvantModification(N, LLigne);
    } catch (...) {
      // The command comes from the main server: the hooks cannot refuse it.
    }
  }
  const Cardinal LIdent = FXi->GetIdentContenu(LLigne);
  if (AGenre == 0) {
    const Cardinal LNumero = FXi->CreerArticle(LLigne);
    if (LNumero == 0)
      return CreerErreur(Format(LoadResString(SImpossibleCreerArticle), GetNom(), -FXi->DernierResultat()));
    if (FXi->CompteurIdent() < LIdent) FXi->SetCompteurIdent(LIdent);
    if (LLecture) {
      ApresLectureArticle(AConteneur, LNumero, LLigne);
    } else {
      try {
        ApresCreation(LNumero);
      } catch (...) {
      }
    }
    return nullptr;
  }
  if (FXi->CompteurIdent() < LIdent) FXi->SetCompteurIdent(LIdent);
  if (!FXi->ModifierArticleControle(N, LLigne, 1))
    return CreerErreur(Format(LoadResString(SImpossibleModifierArticle), GetNom(), -FXi->DernierResultat()));
  if (LLecture) {
    ApresLectureArticle(AConteneur, N, LLigne);
  } else {
    try {
      ApresModification(N);
    } catch (...) {
    }
  }
  return nullptr;
}

IPtr<IResultat> TNetXi::AppliquerCommandeSuppression(const std::vector<Cardinal>& ANumerosRecus) {
  if (!FXi) return nullptr;
  // A number given twice counts once, for the hooks as for the table.
  std::vector<Cardinal> LCopie;
  const std::vector<Cardinal>& ANumeros = NumerosDistincts(ANumerosRecus, LCopie);
  const Boolean LLecture = LectureFichierEnCours();
  if (!LLecture) {
    try {
      AvantSuppression(ANumeros);
    } catch (...) {
    }
  }
  if (!FXi->SupprimerArticles(ANumeros))
    return CreerErreur(Format(LoadResString(ANumeros.size() == 1 ? SImpossibleSupprimerArticle : SImpossibleSupprimerArticles),
                              GetNom(), -FXi->DernierResultat()));
  if (!LLecture) {
    try {
      ApresSuppression(ANumeros);
    } catch (...) {
    }
  }
  return nullptr;
}

// ---- Conversion helpers ------------------------------------------------------------------------------

TypeChaineChiffree TNetXi::ConvertirEnChaineChiffree(const TypeNetChaineChiffree& AValeurStockee) {
  return AValeurStockee.EnChaineChiffree(*GetInfosArticle().ChiffreurBase);
}

TypeChaineChiffreeSensible TNetXi::ConvertirEnChaineChiffreeSensible(const TypeNetChaineChiffreeSensible& AValeurStockee,
                                                                     Boolean AOption) {
  return AValeurStockee.EnChaineChiffreeSensible(*GetInfosArticle().ChiffreurBase, AOption ? SD_Sensible : SD_Normale);
}

void TNetXi::ErreurConversionDeserialisation(IPtr<IResultat>& AResultat, const String& ATexte) {
  detail_NetXi::RassemblerNetXi(CreerErreur(ATexte).get(), AResultat,
             Format(LoadResString(SErreurConversionDeserialisation), GetNom(), ClassName()));
}

void TNetXi::ErreurConversionSerialisation(IPtr<IResultat>& AResultat, const String& ATexte) {
  detail_NetXi::RassemblerNetXi(CreerErreur(ATexte).get(), AResultat, Format(LoadResString(SErreurConversionSerialisation), GetNom()));
}

// ---- Persistence of a table without netdonnee ---------------------------------------------------------

Cardinal TPersistanceBidonPourIdentsAuto::Creer(const void* ALigne) {
  void* L = const_cast<void*>(ALigne);
  FTable->SetIdentContenu(L, FTable->ProchainIdent());
  const Cardinal N = FTable->CreerArticle(L);
  if (N == 0) {
    FTable->SetCompteurIdent(FTable->CompteurIdent() - 1);
    throw EExceptionCreationImpossible(FTable);
  }
  return N;
}

void TPersistanceBidonPourIdentsAuto::Modifier(Cardinal ANumero, const void* ALigne) {
  if (!FTable->ModifierArticleControle(ANumero, ALigne, 1))
    throw EExceptionModificationImpossible(SModificationArticleImpossible);
}

void TPersistanceBidonPourIdentsAuto::Supprimer(const std::vector<Cardinal>& ANumeros) {
  if (!FTable->SupprimerArticles(ANumeros))
    throw EExceptionArticleInexistant(FTable, ANumeros.empty() ? 0 : ANumeros.front());
}

String TPersistanceBidonPourIdentsAuto::GetNom() { return FTable->ClassName() + u"_tmp"; }

}  // namespace cy

#include "dataengine/EditeursFusion.h"

#include <cstring>

#include "dataengine/BaseXi.h"
#include "dataengine/ExceptionsNet.h"
#include "dataengine/ResultatBase.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/base/ChainePartagee.h"
#include "foundation/base/Chaine.h"
#include "foundation/security/SessionUtilisateur.h"
#include "foundation/serialisation/InfosChamps.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

namespace detail_EditeursFusion {

const Byte* Decaler(const void* A, std::size_t AOffset) { return static_cast<const Byte*>(A) + AOffset; }

// Two values of a managed leaf compared by the identity of their storage, as
// references are: equal when both are empty or share the same storage.
Boolean MemeStockage(PTypeInfo T, const void* A, const void* B) {
  switch (T->Kind) {
    case tkChainePartagee:
      return static_cast<const TChainePartagee*>(A)->MemeBloc(*static_cast<const TChainePartagee*>(B));
    case tkInterface:
    case tkClass:
      return std::memcmp(A, B, sizeof(void*)) == 0;
    case tkUString: {
      const String& SA = *static_cast<const String*>(A);
      const String& SB = *static_cast<const String*>(B);
      return (SA.empty() && SB.empty()) || SA.data() == SB.data();
    }
    case tkDynArray: {
      const std::size_t LA = T->OperationsTableau.Longueur(A), LB = T->OperationsTableau.Longueur(B);
      if (LA == 0 && LB == 0) return true;
      return LA == LB && T->OperationsTableau.ElementConst(A, 0) == T->OperationsTableau.ElementConst(B, 0);
    }
    default:
      return false;
  }
}

Boolean ValeursIdentiquesEnMemoire(PTypeInfo T, const void* A, const void* B) {
  if (!T->Gere) return std::memcmp(A, B, T->Taille) == 0;
  if (T->Kind == tkRecord) {
    // Field by field: the padding bytes between fields are never looked at.
    for (const TChampInfo& C : T->Champs)
      if (!ValeursIdentiquesEnMemoire(C.Type, Decaler(A, C.Offset), Decaler(B, C.Offset))) return false;
    return true;
  }
  if (T->Kind == tkArray && T->TypeElement && T->TypeElement->Taille > 0) {
    const std::size_t LPas = T->TypeElement->Taille;
    for (std::size_t O = 0; O + LPas <= T->Taille; O += LPas)
      if (!ValeursIdentiquesEnMemoire(T->TypeElement, Decaler(A, O), Decaler(B, O))) return false;
    return true;
  }
  return MemeStockage(T, A, B);
}

// The values of a field that has no comparer of its own.
Boolean ValeursEgales(PTypeInfo T, const void* A, const void* B, std::size_t ATaille) {
  if (!T || !T->Gere) return std::memcmp(A, B, ATaille) == 0;
  switch (T->Kind) {
    case tkUString:
      return *static_cast<const String*>(A) == *static_cast<const String*>(B);
    case tkChainePartagee:
      return static_cast<const TChainePartagee*>(A)->Vue() == static_cast<const TChainePartagee*>(B)->Vue();
    case tkDynArray: {
      const std::size_t LA = T->OperationsTableau.Longueur(A), LB = T->OperationsTableau.Longueur(B);
      if (LA != LB) return false;
      if (LA == 0) return true;
      const PTypeInfo E = T->TypeElement;
      for (std::size_t I = 0; I < LA; ++I)
        if (!E || !ValeursEgales(E, T->OperationsTableau.ElementConst(A, I), T->OperationsTableau.ElementConst(B, I),
                                 E->Taille))
          return false;
      return true;
    }
    case tkRecord:
      for (const TChampInfo& C : T->Champs)
        if (!ValeursEgales(C.Type, Decaler(A, C.Offset), Decaler(B, C.Offset), C.Type->Taille)) return false;
      return true;
    default:
      return MemeStockage(T, A, B);
  }
}

Boolean ChampDifferent(const TInfoChamp* C, const void* A, const void* B) {
  const void* VA = Decaler(A, static_cast<std::size_t>(C->Offset()));
  const void* VB = Decaler(B, static_cast<std::size_t>(C->Offset()));
  if (C->Comparateur()) return C->Comparateur()->Comparer(VA, VB) != 0;
  return !ValeursEgales(C->TypeInfo(), VA, VB, static_cast<std::size_t>(C->Size()));
}

Boolean EstExclu(const std::set<String>& AExclus, const String& ANom) {
  for (const String& E : AExclus)
    if (SameText(E, ANom)) return true;
  return false;
}

// The compared fields below a field without comparer of its own: its
// sub-fields (recursively); a leaf is compared by value.
void AjouterChampsCompares(const TInfosChamps& AInfos, const TInfoChamp* AChamp, std::vector<const TInfoChamp*>& R) {
  if (AChamp->Comparateur() || AChamp->TypeKind() != tkRecord) {
    R.push_back(AChamp);
    return;
  }
  Boolean LEnfant = false;
  for (const TInfoChamp* E : AInfos.GetListeChamps())
    if (E->Parent() == AChamp) {
      LEnfant = true;
      AjouterChampsCompares(AInfos, E, R);
    }
  if (!LEnfant) R.push_back(AChamp);
}

TXiClientServeur_* TableEditee(TBaseXi* ABase, TClassXiCS AClass) {
  TXiClientServeur_* R = ABase ? ABase->GetTable(AClass) : nullptr;
  if (!R) throw Exception(STableAbsenteFusion, AClass ? String(AClass->Nom) : String(u"nil"));
  return R;
}

}  // namespace detail_EditeursFusion

// ---- TRttiNode ------------------------------------------------------------------------------------------

TRttiNode::TRttiNode(PTypeInfo ATypeLigne, const String& AChemin) {
  PTypeInfo LType = ATypeLigne;
  String LReste = AChemin;
  while (!LReste.empty()) {
    const std::size_t P = LReste.find(u'.');
    const String LNom = LReste.substr(0, P);
    const TChampInfo* LChamp = nullptr;
    if (LType && LType->Kind == tkRecord)
      for (const TChampInfo& C : LType->Champs)
        if (C.Nom == LNom) {
          LChamp = &C;
          break;
        }
    if (!LChamp) return;  // FComplet stays False
    FChamps.push_back(LChamp);
    FOffset += LChamp->Offset;
    LType = LChamp->Type;
    if (P == String::npos) break;
    LReste = LReste.substr(P + 1);
    if (LReste.empty()) return;  // a trailing "." names nothing
  }
  FComplet = !FChamps.empty();
}

const void* TRttiNode::GetValeur(const void* AArticle) const { return detail_EditeursFusion::Decaler(AArticle, FOffset); }

void TRttiNode::SetValeur(void* AArticle, const void* AValeur) const {
  void* D = static_cast<Byte*>(AArticle) + FOffset;
  const PTypeInfo T = TypeValeur();
  if (T->Operations.Copier)
    T->Operations.Copier(D, AValeur);
  else
    std::memmove(D, AValeur, T->Taille);
}

void TRttiNode::CopierValeur(void* ADestination, const void* ASource) const {
  SetValeur(ADestination, GetValeur(ASource));
}

Boolean TRttiNode::EstVide(const void* AArticle) const {
  const PTypeInfo T = TypeValeur();
  const void* V = GetValeur(AArticle);
  switch (T->Kind) {
    case tkInteger:
    case tkEnumeration:
    case tkInt64:
      return T->LireOrdinal(V) == 0;
    case tkUString:
      return static_cast<const String*>(V)->empty();
    case tkChainePartagee:
      return static_cast<const TChainePartagee*>(V)->Vue().empty();
    default:
      return false;
  }
}

// ---- TEditeurXi_ -------------------------------------------------------------------------------------

TEditeurXi_::TEditeurXi_(TClassXiCS AClass, TBaseXi* ABase, Boolean AComparaisonMemoire,
                         const std::vector<String>& AChampsExclus)
    : TTraiteurXiAvecBase_(detail_EditeursFusion::TableEditee(ABase, AClass), ABase), FComparaisonMemoire(AComparaisonMemoire) {
  FChampsExclus.insert(u"Ident");
  for (const String& N : AChampsExclus) FChampsExclus.insert(N);
}

TEditeurXi_::~TEditeurXi_() = default;

void TEditeurXi_::ConserverChamps(const std::vector<String>& AChemins) {
  for (const String& C : AChemins) {
    auto N = std::make_unique<TRttiNode>(FXi->Descripteur().TypeLigne, C);
    if (N->EstValide()) FChampsConserves.push_back(std::move(N));
  }
}

void TEditeurXi_::ConserverChampsRenseignes(const std::vector<String>& AChemins) {
  for (const String& C : AChemins) {
    auto N = std::make_unique<TRttiNode>(FXi->Descripteur().TypeLigne, C);
    if (N->EstValide()) FChampsConservesRenseignes.push_back(std::move(N));
  }
}

Boolean TEditeurXi_::ReferencesEquivalentes(TXiClientServeur_*, Cardinal ANumero1, Cardinal ANumero2) {
  return ANumero1 == ANumero2;
}

Boolean TEditeurXi_::ArticlesIdentiques(const void* AArticle1, const void* AArticle2) {
  if (!FComparateurCree) {
    const TInfosChamps& LInfos = *FXi->GetInfosChamps();
    for (const TChampInfo& C : FXi->Descripteur().TypeLigne->Champs) {
      if (detail_EditeursFusion::EstExclu(FChampsExclus, C.Nom)) continue;
      if (const TInfoChamp* I = LInfos.GetInfoChamp(C.Nom)) detail_EditeursFusion::AjouterChampsCompares(LInfos, I, FComparateur);
    }
    FComparateurCree = true;
  }
  for (const TInfoChamp* C : FComparateur) {
    if (!detail_EditeursFusion::ChampDifferent(C, AArticle1, AArticle2)) continue;
    TReferencement* LRef = nullptr;
    for (TReferencement* R : FXi->Referencements())
      if (R->Champ() == C) {
        LRef = R;
        break;
      }
    if (!LRef) return false;
    if (!ReferencesEquivalentes(LRef->TableDestination(AArticle1), LRef->NumeroReference(AArticle1),
                                LRef->NumeroReference(AArticle2)))
      return false;
  }
  return true;
}

Boolean TEditeurXi_::LignesIdentiquesEnMemoire(const void* A, const void* B) const {
  const TDescripteurLigne& D = FXi->Descripteur();
  if (!D.Gere) return std::memcmp(A, B, static_cast<std::size_t>(D.Taille)) == 0;
  return detail_EditeursFusion::ValeursIdentiquesEnMemoire(D.TypeLigne, A, B);
}

// ---- TEditeurXi_ExceptionsStd --------------------------------------------------------------------

Cardinal TEditeurXi_ExceptionsStd::Creer(Cardinal ANumeroSource, void* AArticle) {
  try {
    return CreerArticle(ANumeroSource, AArticle);
  } catch (const EExceptionReferencementInvalide&) {
    throw;  // an invalid reference met while creating stops the merge
  } catch (const EExceptionCreationImpossible&) {
  } catch (const EOperationNonApplicable&) {
  } catch (const EExceptionDroitsInsuffisants&) {
  } catch (const EResultat&) {  // EResultatAnnulation included
  } catch (const EExceptionValeurObligatoire&) {
  } catch (const EReferencementCacheInvalide&) {
  }
  return 0;
}

TypeResultatEdition TEditeurXi_ExceptionsStd::ModifierExistant(Cardinal ANumeroSource, Cardinal ANumeroCible,
                                                               void* AArticle) {
  {
    TContenuTmpXi LExistant(*FXi);
    const void* E = LExistant.Ligne();
    if (!FXi->Lire(ANumeroCible, LExistant.Ligne())) return reRefuse;
    if (FXi->AvecIdent()) FXi->SetIdentContenu(AArticle, FXi->GetIdentContenu(E));
    for (const std::unique_ptr<TRttiNode>& N : FChampsConserves) N->CopierValeur(AArticle, E);
    for (const std::unique_ptr<TRttiNode>& N : FChampsConservesRenseignes)
      if (!N->EstVide(E)) N->CopierValeur(AArticle, E);
    if (FComparaisonMemoire ? LignesIdentiquesEnMemoire(AArticle, E) : ArticlesIdentiques(AArticle, E))
      return reInchange;
  }
  try {
    return ModifierArticle(ANumeroSource, ANumeroCible, AArticle);
  } catch (const EExceptionModificationImpossible&) {
  } catch (const EOperationNonApplicable&) {
  } catch (const EResultat&) {  // EResultatAnnulation included
  } catch (const EExceptionValeurObligatoire&) {
  } catch (const EReferencementCacheInvalide&) {
  }
  return reRefuse;
}

// ---- TEditeurXiCacheSimple_ -------------------------------------------------------------------------

void TEditeurXiCacheSimple_::VerifierPseudoNumero(Cardinal ANumero) const {
  if (ANumero != 0 && ANumero > static_cast<Cardinal>(FNombre)) throw EReferencementCacheInvalide(SReferencementCacheIntrouvable);
}

Cardinal TEditeurXiCacheSimple_::CreerArticle(Cardinal, void* AArticle) {
  StockerDansCache(FNombre, AArticle);
  ++FNombre;
  return static_cast<Cardinal>(FNombre);
}

}  // namespace cy

#include "domain/base/FichiersExternesFusion.h"

#include <algorithm>
#include <cstring>

#include "dataengine/BaseXi.h"
#include "dataengine/XiClientServeur.h"
#include "domain/base/ExtracteurBasePreparationAnneeSuivante.h"
#include "domain/interfaces/ServiceCP_FichierExterne.h"
#include "domain/interfaces/ServiceCP_FichierExterneServeur.h"
#include "domain/vocabulaire/UtilitairesZLib.h"
#include "foundation/base/ChainePartagee.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/InfosChamps.h"
#include "foundation/system/BVZipFile.h"
#include "foundation/system/Hachage.h"

namespace cy {

TXiClientServeur_* TableFichiersExternes(const TBaseXi* ABase) {
  if (!ABase) return nullptr;
  for (TXiClientServeur_* T : ABase->Tables())
    if (T->ClassName() == cNomClasseXiFichierExterne) return T;
  return nullptr;
}

// ---- Descriptions --------------------------------------------------------------------------------

namespace detail_FichiersExternesFusion {

const TInfoChamp* Champ(const TXiClientServeur_& AXi, const char16_t* ANom) {
  return AXi.GetInfosChamps()->GetInfoChamp(ANom);
}

const void* Adresse(const void* ALigne, const TInfoChamp* C) {
  return static_cast<const Byte*>(ALigne) + C->Offset();
}

String Texte(const void* ALigne, const TInfoChamp* C) {
  if (!C) return String();
  if (C->TypeKind() == tkChainePartagee) return static_cast<const TChainePartagee*>(Adresse(ALigne, C))->EnChaine();
  if (C->TypeKind() == tkUString) return *static_cast<const String*>(Adresse(ALigne, C));
  return String();
}

Int64 Entier(const void* ALigne, const TInfoChamp* C) {
  if (!C || !C->TypeInfo()) return 0;
  switch (C->TypeKind()) {
    case tkInteger:
    case tkInt64:
    case tkEnumeration:
      return C->TypeInfo()->LireOrdinal(Adresse(ALigne, C));
    default:
      return 0;
  }
}

TBytes Octets(const void* ALigne, const TInfoChamp* C) {
  if (!C || C->TypeInfo() != TypeInfo<TBytes>()) return {};
  return *static_cast<const TBytes*>(Adresse(ALigne, C));
}

Boolean EstCaractereControle(Char C) { return C < 0x20 || C == 0x7F; }

// One part of a relative path: not empty, not "." nor "..", no drive, no control character.
void VerifierPartie(const String& APartie, const String& AChemin) {
  if (APartie.empty() || APartie == u"." || APartie == u".." || APartie.find(u':') != String::npos)
    throw EProblemeFichierExterneException(SNomEntreeRefuse, AChemin);
  for (Char C : APartie)
    if (EstCaractereControle(C)) throw EProblemeFichierExterneException(SNomEntreeRefuse, AChemin);
}

std::vector<String> Parties(const String& AChemin) {
  std::vector<String> R;
  String P;
  for (Char C : AChemin) {
    if (C == u'/' || C == u'\\') {
      R.push_back(P);
      P.clear();
    } else {
      P += C;
    }
  }
  R.push_back(P);
  return R;
}

}  // namespace detail_FichiersExternesFusion

Boolean LireDescriptionFichier(const TXiClientServeur_& AXi, const void* ALigne, TDescriptionFichierExterne& AD) {
  if (!ALigne) return false;
  AD.Genre = static_cast<Cardinal>(detail_FichiersExternesFusion::Entier(ALigne, detail_FichiersExternesFusion::Champ(AXi, u"Genre")));
  AD.CheminRelatif = detail_FichiersExternesFusion::Texte(ALigne, detail_FichiersExternesFusion::Champ(AXi, u"CheminRelatif_"));
  AD.Taille = detail_FichiersExternesFusion::Entier(ALigne, detail_FichiersExternesFusion::Champ(AXi, u"Taille"));
  AD.Checksum = detail_FichiersExternesFusion::Octets(ALigne, detail_FichiersExternesFusion::Champ(AXi, u"Checksum"));
  return true;
}

Boolean LireDescriptionFichier(const TXiClientServeur_& AXi, Cardinal ANumero, TDescriptionFichierExterne& AD) {
  const TArticleXi_* A = ANumero ? AXi.GetArticle(ANumero, 0) : nullptr;
  return A && LireDescriptionFichier(AXi, A->Contenu(), AD);
}

String NomEntreeZipFichier(const String& ANomNoeud, const String& ACheminRelatif) {
  String R;
  for (const String& P : detail_FichiersExternesFusion::Parties(ANomNoeud)) {
    detail_FichiersExternesFusion::VerifierPartie(P, ANomNoeud);
    R += P + u"/";
  }
  const std::vector<String> L = detail_FichiersExternesFusion::Parties(ACheminRelatif);
  for (std::size_t I = 0; I < L.size(); ++I) {
    detail_FichiersExternesFusion::VerifierPartie(L[I], ACheminRelatif);
    R += L[I];
    if (I + 1 < L.size()) R += u'/';
  }
  return R;
}

TBytes ExtraireEntreeZip(TStream& AFluxZip, const String& ANomEntree, Int64 ATailleMax) {
  TBVZipFile LZip;
  LZip.Open(&AFluxZip, zmRead);
  try {
    const Integer I = LZip.IndexOf(ANomEntree);
    if (I < 0) throw EProblemeFichierExterneException(SFichierAbsentDuZip);
    // The inflation stops at the size the entry declares: an entry declared
    // larger than its description is refused before anything is read.
    // The process-wide limit of inflated sizes bounds it too: the description
    // comes from the other base as well.
    const Int64 LBorne = std::min<Int64>(ATailleMax, static_cast<Int64>(TailleMaxDecompression()));
    if (LBorne < 0 || static_cast<Int64>(LZip.FileInfo(I).UncompressedSize) > LBorne)
      throw EProblemeFichierExterneException(SZipNonConforme);
    TBytes R = LZip.Read(I);
    LZip.Close();
    return R;
  } catch (...) {
    LZip.Close();
    throw;
  }
}

// ---- TEditeurFichierExterne_ ------------------------------------------------------------------

namespace detail_FichiersExternesFusion {
TClassXiCS ClasseFichiers(TBaseXi* ABase) {
  TXiClientServeur_* T = TableFichiersExternes(ABase);
  if (!T) throw Exception(STableAbsenteFusion, String(cNomClasseXiFichierExterne));
  return T->ClassType();
}
}  // namespace detail_FichiersExternesFusion

TEditeurFichierExterne_::TEditeurFichierExterne_(TBaseXi* ABase)
    : TEditeurXiCacheSimple_(detail_FichiersExternesFusion::ClasseFichiers(ABase), ABase, false, {u"CheminRelatif_"}) {}

TEditeurFichierExterne_::~TEditeurFichierExterne_() = default;

void TEditeurFichierExterne_::ViderCache() {
  FContenus.clear();
  ViderLignesCache();
  FNombre = 0;
}

Cardinal TEditeurFichierExterne_::AjouterFichier(Cardinal ANumeroSource, const void* AFichier,
                                                 const TBytes& AContenu) {
  const Cardinal P = CreerArticle(ANumeroSource, const_cast<void*>(AFichier));
  if (P != 0) {
    if (FContenus.size() < P) FContenus.resize(FContenus.size() + 20 < P ? P : FContenus.size() + 20);
    FContenus[P - 1] = AContenu;
  }
  return P;
}

Boolean TEditeurFichierExterne_::LireCacheLigne(Cardinal ANumero, const void*& AFichier, TBytes& AContenu) const {
  VerifierPseudoNumero(ANumero);
  if (ANumero == 0 || FContenus.size() < ANumero) return false;
  AFichier = LigneCache(static_cast<Integer>(ANumero - 1));
  AContenu = FContenus[ANumero - 1];
  return true;
}

Boolean TEditeurFichierExterne_::LireFichierCache(const TEditeurFichierExterne_* AEditeur, Cardinal ANumero,
                                                  TBytes& AContenu) {
  const void* L = nullptr;
  return AEditeur && AEditeur->LireCacheLigne(ANumero, L, AContenu);
}

TEditeurFichierExterne_* TEditeurFichierExterne_::Editeur(const TDictionnaireTraiteursXi& ATraiteurs) {
  for (const auto& [C, T] : ATraiteurs)
    if (C && String(C->Nom) == cNomClasseXiFichierExterne) return dynamic_cast<TEditeurFichierExterne_*>(T.get());
  return nullptr;
}

Boolean TEditeurFichierExterne_::FichierAbsent(TBaseXi* ABase, Cardinal ANumero) {
  IPtr<IInterface> LService;
  if (ABase && ABase->TryGetService(GetGuidInterface<IServiceFichierExterneServeur>(), LService)) {
    try {
      return !InterfaceDe<IServiceFichierExterneServeur>(LService)->FichierExisteSynchroniseServeur(ANumero);
    } catch (const std::exception&) {
      return true;
    }
  }
  TXiClientServeur_* T = TableFichiersExternes(ABase);
  const auto* E = dynamic_cast<const IEtatFichiersExternesXi*>(T);
  return !(E && E->EstExistantEtSynchronise(ANumero));
}

Boolean TEditeurFichierExterne_::FichierARecuperer(const TDictionnaireTraiteursXi& ATraiteurs, TBaseXi* ABaseCible,
                                                   Cardinal ANumero, Cardinal ANumeroCible,
                                                   Boolean AUniquementAbsents, TBytes& AContenu) {
  const TEditeurFichierExterne_* E = Editeur(ATraiteurs);
  const void* LLigne = nullptr;
  if (!E || !E->LireCacheLigne(ANumero, LLigne, AContenu)) return false;
  if (FichierAbsent(ABaseCible, ANumeroCible)) return true;
  if (AUniquementAbsents) return false;
  TXiClientServeur_* T = TableFichiersExternes(ABaseCible);
  TDescriptionFichierExterne LCible, LCache;
  if (!T || !LireDescriptionFichier(*T, ANumeroCible, LCible)) return true;
  LireDescriptionFichier(*E->Xi(), LLigne, LCache);
  if (LCache.Taille <= 0 || LCache.Checksum.empty()) return false;
  return LCible.Taille != LCache.Taille || LCible.Checksum != LCache.Checksum;
}

// ---- TMatcheurXiAvecFichierExterne_ -------------------------------------------------------------

TMatcheurXiAvecFichierExterne_::TMatcheurXiAvecFichierExterne_(
    TClassXiCS AClass, TBaseXi* ABaseSource, TBaseXi* ABaseCible, const TDictionnaireTraiteursXi* ATraiteurs,
    const std::vector<String>& AChampsFichiers, Boolean AAvecFichiers, Boolean ANePasRecuperer, TStream* AFluxZip,
    TypeClassificationZIPPAS AClassification, const std::vector<String>& ANomsNoeuds)
    : TMatcheurXiMinimal_(AClass, ABaseSource, ABaseCible),
      FAvecFichiers(AAvecFichiers),
      FFluxZip(AFluxZip),
      FClassificationZIPPAS(AClassification),
      FChampsFichiers(AChampsFichiers),
      FNomsNoeuds(ANomsNoeuds),
      FTraiteurs(ATraiteurs),
      FNePasRecuperer(ANePasRecuperer),
      FXiFichiersSource(TableFichiersExternes(ABaseSource)) {
  FNomsNoeuds.resize(FChampsFichiers.size());
  if (FAvecFichiers && !FFluxZip) {
    IPtr<IInterface> L;
    if (ABaseSource->TryGetService(GetGuidInterface<IServiceFichierExterne>(), L))
      FServiceFichiers = InterfaceDe<IServiceFichierExterne>(L);
  }
  // The extractor of the zip, with its one-file location (which it owns);
  // made last, so that no later failure of the construction leaves it behind.
  FExtracteur = Construire<TExtracteurBasePreparationAnneeSuivante>();
  try {
    FEmplacement = TEmplacementAArchiverUnFichier::CreateForExtraction(String());
    FExtracteur->AjouterEmplacement(FEmplacement);
  } catch (...) {
    FreeAndNil(FExtracteur);
    throw;
  }
  FExtracteur->FClassificationZIPPAS = AClassification;
}

TMatcheurXiAvecFichierExterne_::~TMatcheurXiAvecFichierExterne_() { FreeAndNil(FExtracteur); }

TypeProblemesTranslation TMatcheurXiAvecFichierExterne_::Translater(Cardinal ANumeroSource, void* AArticle,
                                                                    TTranslateurReference& ATranslateur) {
  FAcceptes.clear();
  if (FAvecFichiers && !FNePasRecuperer) RecupererFichiers(ANumeroSource, AArticle, ATranslateur);
  const TypeProblemesTranslation P = TranslaterArticle(AArticle, ATranslateur);
  // An accepted file is designated by its pseudo number in the cache: a
  // correspondence recorded for an earlier article (whose cache is gone)
  // must not stand for it.
  for (const auto& [LChamp, LPseudo] : FAcceptes)
    if (TReferencement* R = ReferenceFichier(LChamp); R && !R->ParIdent())
      std::memcpy(static_cast<Byte*>(AArticle) + R->Champ()->Offset(), &LPseudo, sizeof LPseudo);
  FAcceptes.clear();
  return P;
}

TReferencement* TMatcheurXiAvecFichierExterne_::ReferenceFichier(const String& AChamp) const {
  if (!FXiFichiersSource) return nullptr;
  for (TReferencement* R : FXiSource->Referencements()) {
    if (R->Champ()->NomChamp() != AChamp) continue;
    for (TXiClientServeur_* D : R->TablesDestination())
      if (D == FXiFichiersSource) return R;
  }
  return nullptr;
}

void TMatcheurXiAvecFichierExterne_::OublierFichier(void* AArticle, const String& ANomChamp) {
  const TInfoChamp* C = FXiSource->GetInfosChamps()->GetInfoChamp(ANomChamp);
  if (!C || C->Size() != static_cast<Integer>(sizeof(Cardinal))) return;
  const Cardinal LZero = 0;
  std::memcpy(static_cast<Byte*>(AArticle) + C->Offset(), &LZero, sizeof LZero);
}

String TMatcheurXiAvecFichierExterne_::PreparerExtraction(Cardinal, Cardinal ANumeroFichier, const String&) {
  TDescriptionFichierExterne D;
  if (!FXiFichiersSource || !LireDescriptionFichier(*FXiFichiersSource, ANumeroFichier, D))
    throw EProblemeFichierExterneException(SFichierSourceInexistant);
  return D.CheminRelatif;
}

void TMatcheurXiAvecFichierExterne_::RecupererFichiers(Cardinal ANumeroSource, void* AArticle,
                                                       TTranslateurReference& ATranslateur) {
  if (!FAvecFichiers || FNePasRecuperer) return;
  TEditeurFichierExterne_* E = nullptr;
  try {
    E = FTraiteurs ? TEditeurFichierExterne_::Editeur(*FTraiteurs) : nullptr;
    if (!E) throw EProblemeFichierExterneException(SFichiersNonRecuperables);
  } catch (const EProblemeFichierExterneException&) {
    return;  // no file is fetched: the references are translated as they are
  }
  E->ViderCache();
  for (std::size_t I = 0; I < FChampsFichiers.size(); ++I) {
    const Cardinal P = RecupererFichier(I, ANumeroSource, AArticle, ATranslateur, *E);
    if (P) FAcceptes.emplace_back(FChampsFichiers[I], P);
  }
}

TBytes TMatcheurXiAvecFichierExterne_::ContenuFichier(std::size_t I, Cardinal ANumeroSource, Cardinal R,
                                                      const String& AChamp, const TDescriptionFichierExterne& AD,
                                                      const String*& ATexteNonConforme) {
  static const String sZip = LoadResString(SZipNonConforme);
  static const String sService = LoadResString(SServiceNonConforme);
  if (FFluxZip) {
    ATexteNonConforme = &sZip;
    const String LChemin = PreparerExtraction(ANumeroSource, R, AChamp);
    // The stored path comes from the other base: a hostile one is refused
    // before it becomes a name mask in the archive.
    NomEntreeZipFichier(FNomsNoeuds[I], LChemin);
    // No entry is inflated beyond the size its description gives.
    const Int64 LBorne = std::min<Int64>(AD.Taille, static_cast<Int64>(TailleMaxDecompression()));
    if (LBorne <= 0) throw EProblemeFichierExterneException(SZipNonConforme);
    FExtracteur->SetTailleMaxEntree(LBorne);
    return ExtraireFichierDeLArchive(*FExtracteur, *FEmplacement, *FFluxZip, FNomsNoeuds[I], LChemin);
  }
  ATexteNonConforme = &sService;
  if (!FServiceFichiers) throw EProblemeFichierExterneException(SFichiersNonRecuperables);
  return FServiceFichiers->GetContenu(R);
}

Cardinal TMatcheurXiAvecFichierExterne_::RecupererFichier(std::size_t I, Cardinal ANumeroSource, void* AArticle,
                                                          TTranslateurReference& ATranslateur,
                                                          TEditeurFichierExterne_& AEditeur) {
  const String& F = FChampsFichiers[I];
  Cardinal R = 0, P = 0;
  try {
    TReferencement* LRef = ReferenceFichier(F);
    if (LRef) R = LRef->NumeroReference(AArticle);
    if (R != 0 && !FXiFichiersSource->ExisteArticle(R)) R = 0;
    if (R != 0) {
      TDescriptionFichierExterne D;
      if (!LireDescriptionFichier(*FXiFichiersSource, R, D))
        throw EProblemeFichierExterneException(SFichierSourceInexistant);
      const String* LNonConforme = nullptr;
      const TBytes C = ContenuFichier(I, ANumeroSource, R, F, D, LNonConforme);
      const Boolean LAccepte = !C.empty() && static_cast<Int64>(C.size()) == D.Taille &&
                               CalculerMD5(C) == D.Checksum;
      if (!LAccepte) throw EProblemeFichierExterneException(*LNonConforme);
      const void* LDescription = FXiFichiersSource->GetArticle(R, 1)->Contenu();
      ApresRecuperationFichier(C, LDescription, AArticle, F);
      P = AEditeur.AjouterFichier(R, LDescription, C);
      if (P != 0)
        ATranslateur.AjouterReference(FXiFichiersSource->ClassType(), R, P);
      else
        R = 0;
    }
  } catch (const std::exception&) {
    R = 0;
    P = 0;
  }
  if (R == 0) OublierFichier(AArticle, F);
  return P;
}

}  // namespace cy

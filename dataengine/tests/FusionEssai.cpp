#include "FusionEssai.h"

#include "foundation/base/Chaine.h"
#include "foundation/security/ChiffreurBase.h"

namespace cy {

CY_DEFINIR_RECORD(TypeCategorieFusionEssai)
CY_DEFINIR_TABLE_CS(TXiCategoriesFusionEssai_)
CY_DEFINIR_RECORD(TypeNoeudFusionEssai)
CY_DEFINIR_TABLE_CS(TXiNoeudsFusionEssai)
CY_DEFINIR_RECORD(TypeFicheFusionEssai)
CY_DEFINIR_TABLE_CS(TXiFichesFusionEssai)

TBaseFusionEssai::TBaseFusionEssai(Byte AGraineChiffreur) : TBaseXi(0) {
  GetChiffreurBase()->SetGestionSecret(
      IPtr<IGestionSecretChiffrementSymetrique>(Construire<TSecretEssai>(AGraineChiffreur)));
}

void TBaseFusionEssai::CreerTables() {
  Categories = Construire<TXiCategoriesFusionEssai>();
  AjouterTable(Categories);
  Noeuds = Construire<TXiNoeudsFusionEssai>();
  AjouterTable(Noeuds);
  Fiches = Construire<TXiFichesFusionEssai>();
  AjouterTable(Fiches);
}

Cardinal TBaseFusionEssai::Categorie(const String& ANom, Integer ARang) {
  TypeCategorieFusionEssai L;
  L.Nom = TChainePartagee(ANom);
  L.Rang = ARang;
  return Categories->Creer(L);
}

Cardinal TBaseFusionEssai::Noeud(const String& ACode, Cardinal AParent, Cardinal ACategorie, Integer AValeur) {
  TypeNoeudFusionEssai L;
  L.Code = TChainePartagee(ACode);
  L.Parent = AParent ? Noeuds->NumeroEnIdent(AParent) : 0;
  L.Categorie = ACategorie;
  L.Valeur = AValeur;
  return Noeuds->Creer(L);
}

Cardinal TBaseFusionEssai::Fiche(const String& ANom, const String& ASecret, Cardinal ACategorie, const String& AVille,
                                Cardinal ANoeud) {
  TypeFicheFusionEssai L;
  L.Nom = Fiches->ChiffrerChaine(ANom);
  L.Secret = Fiches->ChiffrerChaineSensible(ASecret);
  L.Categorie = ACategorie;
  L.Ville = TChainePartagee(AVille);
  L.Noeud = ANoeud;
  return Fiches->Creer(L);
}

String TBaseFusionEssai::NomFiche(Cardinal N) const { return Fiches->DechiffrerChaine(Fiches->Ligne(N).Nom); }
String TBaseFusionEssai::SecretFiche(Cardinal N) const {
  return Fiches->DechiffrerChaineSensible(Fiches->Ligne(N).Secret);
}

// ---- Observer ----------------------------------------------------------------------------------------

namespace {
String NomClasse(TClassXiCS C) { return C ? String(C->Nom) : String(u"nil"); }
}  // namespace

String TexteProblemesFusionEssai(TypeProblemesTranslation P) {
  String R = u"[ ";
  for (Integer V = 0; V <= MaxEnumeration(static_cast<const TypeProblemeTranslation*>(nullptr)); ++V)
    if (P.Contains(static_cast<TypeProblemeTranslation>(V)))
      R += TypeInfo<TypeProblemeTranslation>()->NomValeur(V) + u" ";
  return R + u"]";
}

void TProgressionFusionEssai::FinTable(TClassXiCS AClass) { Lignes.push_back(u"Fin " + NomClasse(AClass)); }
void TProgressionFusionEssai::DebutTable(TClassXiCS AClass, Integer ANombre) {
  Lignes.push_back(u"Debut " + NomClasse(AClass) + u" " + IntToStr(ANombre));
}
void TProgressionFusionEssai::ResultatArticle(TClassXiCS AClass, Cardinal S, Cardinal C,
                                              TypeResultatMergeArticle AGenre) {
  Lignes.push_back(NomClasse(AClass) + u" " + UIntToStr(S) + u" -> " + UIntToStr(C) + u" " +
                   TypeInfo<TypeResultatMergeArticle>()->NomValeur(AGenre));
}
Boolean TProgressionFusionEssai::ProblemesTranslation(TClassXiCS AClass, Cardinal S, TypeProblemesTranslation P) {
  Lignes.push_back(u"Problemes " + NomClasse(AClass) + u" " + UIntToStr(S) + u" " + TexteProblemesFusionEssai(P));
  return ReponseProblemes;
}
void TProgressionFusionEssai::MessageImport(Boolean AInterruption, const String& AMessage) {
  Lignes.push_back(String(AInterruption ? u"Interruption " : u"Message ") + AMessage);
}
void TProgressionFusionEssai::EtapeImport(Byte AEtape, Integer, std::uintptr_t) {
  Lignes.push_back(u"Etape " + IntToStr(AEtape));
}
void TProgressionFusionEssai::OriginesArticles(const TArticlesOrigine* AOrigines) {
  Lignes.push_back(u"Origines");
  if (AOrigines) Origines = AOrigines->Entrees();
}
Boolean TProgressionFusionEssai::ConserverTranslationSurRefus(TClassXiCS AClass, Cardinal S, Cardinal C) {
  Lignes.push_back(u"Conserver " + NomClasse(AClass) + u" " + UIntToStr(S) + u" " + UIntToStr(C));
  return ReponseConserver;
}

// ---- Logger --------------------------------------------------------------------------------------

std::vector<String> TLoggerMemoireFusionEssai::Lignes() const {
  std::vector<String> R;
  const String T = Texte();
  std::size_t D = 0;
  while (D < T.size()) {
    const std::size_t F = T.find(u"\r\n", D);
    if (F == String::npos) {
      R.push_back(T.substr(D));
      break;
    }
    R.push_back(T.substr(D, F - D));
    D = F + 2;
  }
  return R;
}

TLoggerFusionEnregistre::TLoggerFusionEnregistre(const String& ANom)
    : FNom(ANom), FLogger(Construire<TLoggerMemoireFusionEssai>()) {
  TLogger::SetLogger(FNom, FLogger, false);
}

TLoggerFusionEnregistre::~TLoggerFusionEnregistre() {
  TLogger::UnsetLogger(FNom);
  FLogger->Free();
}

}  // namespace cy

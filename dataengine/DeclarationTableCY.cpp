#include "dataengine/DeclarationTableCY.h"

#include <mutex>

#include "dataengine/ChampTri.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/Format.h"
#include "foundation/serialisation/InfosChamps.h"

namespace cy {

Cardinal NumeroArticleDeCle(const TIndexComparaison_& AIndex, const void* ACle) {
  // A predicate index holds no row that its predicate refuses: such a key
  // can designate nothing (the empty SIRET of any number of companies).
  const TModeIndex& LMode = AIndex.Mode();
  if (LMode.Procedure && LMode.Mode(ACle) == 0) return 0;
  return AIndex.GetPremierNumero(ACle, 0);
}

TArray<Cardinal> NumerosArticlesDeCle(const TIndexComparaison_& AIndex, const void* ACle, Integer ANiveau) {
  return AIndex.GetNumeros(ACle, ANiveau);
}

const void* LigneOuNul(const TCustomXi& ATable, Cardinal ANumero) noexcept {
  const TArticleXi_* LArticle = ATable.ArticleOuNul(ANumero);
  return LArticle ? LArticle->Contenu() : nullptr;
}

std::shared_ptr<TChampTri> TXiClientServeur_::CreerChampTri(const String& AChamp, const String& AChampParent,
                                                            Integer (*ACompare)(const void*, const void*, const void*),
                                                            const void* AContexte) {
  TComparaisonLignes LComparer = [ACompare, AContexte](const void* A, const void* B) {
    return ACompare(AContexte, A, B);
  };
  if (AChampParent.empty()) return std::make_shared<TChampTri>(*this, AChamp, std::move(LComparer));
  return std::make_shared<TChampTriAvecParente>(*this, AChamp, AChampParent, std::move(LComparer));
}

// ---- Declarations of the tables --------------------------------------------------------------

namespace detail_DeclarationTableCY {

struct TRecensement {
  std::mutex Verrou;
  std::vector<TFonctionDeclarationTableCY> Fonctions;
};

TRecensement& Recensement() {
  static TRecensement R;
  return R;
}

// A key field's name without its marks: "!" in front (descending), "^" at
// the end (text without case or accents).
String NomSansMarques(const String& ANom) {
  String L = ANom;
  if (!L.empty() && L.front() == u'!') L.erase(0, 1);
  if (!L.empty() && L.back() == u'^') L.pop_back();
  return L;
}

Boolean MemeNom(const String& A, const String& B) {
  if (A.size() != B.size()) return false;
  for (std::size_t I = 0; I < A.size(); ++I) {
    const auto Min = [](Char C) { return C >= u'A' && C <= u'Z' ? static_cast<Char>(C + 32) : C; };
    if (Min(A[I]) != Min(B[I])) return false;
  }
  return true;
}

class TVerification {
 public:
  explicit TVerification(const TypeDeclarationTableCY& AD)
      : FD(AD), FInfos(ConstruireInfosChamps(AD.TypeLigne)) {
    FPrefixe = UTF8ToString(AD.Fichier ? AD.Fichier : "?") + u":" + String(IntToStrU(AD.Ligne)) + u": " +
               String(AD.Classe ? AD.Classe->Nom : u"?") + u": ";
  }

  std::vector<String> Executer() {
    for (const TypeDeclarationIndexCY& I : FD.Index) VerifierIndex(I);
    for (const TypeDeclarationReferenceCY& R : FD.References) VerifierReference(R);
    for (const TypeDeclarationAccesCY& A : FD.Acces) VerifierAcces(A);
    return std::move(FErreurs);
  }

 private:
  static String IntToStrU(Integer A) {
    const std::string L = std::to_string(A);
    return String(L.begin(), L.end());
  }
  void Erreur(const String& ATexte) { FErreurs.push_back(FPrefixe + ATexte); }
  const TInfoChamp* Champ(const String& ANom) const { return FInfos->GetInfoChamp(ANom); }

  void VerifierIndex(const TypeDeclarationIndexCY& I) {
    const String LSorte = I.Sorte;
    const String LNom = I.Nom;
    if (LSorte.starts_with(u"Tri")) {
      // The sort field is an Integer field; the parent an article number.
      const TInfoChamp* C = I.Champs.empty() ? nullptr : Champ(I.Champs[0]);
      if (!C || C->TypeInfo() != TypeInfo<Integer>())
        Erreur(Format(LoadResString(SChampTriInvalide), LNom, String(I.Champs.empty() ? u"" : I.Champs[0])));
      if (I.Champs.size() > 1) {
        const TInfoChamp* P = Champ(I.Champs[1]);
        if (!P || P->TypeInfo() != TypeInfo<Cardinal>())
          Erreur(Format(LoadResString(SChampParentInvalide), LNom, String(I.Champs[1])));
      }
      return;
    }
    // The key: the engine's own construction of the comparer, with its texts.
    TArray<String> LChamps(I.Champs.begin(), I.Champs.end());
    try {
      TComparateurChamps::CreerDepuisChamps(LChamps, FInfos.get());
    } catch (const Exception& E) {
      Erreur(LNom + u": " + E.Message());
    }
    const String LFiltre = I.Filtre;
    if (!LFiltre.empty()) {
      const String LChampFiltre = LFiltre.front() == u'!' ? LFiltre.substr(1) : LFiltre;
      const TInfoChamp* C = Champ(LChampFiltre);
      if (!C || C->TypeInfo() != TypeInfo<Boolean>())
        Erreur(Format(LoadResString(SFiltreInvalide), LNom, LFiltre));
    }
  }

  void VerifierReference(const TypeDeclarationReferenceCY& R) {
    const String LChamp = R.Champ;
    const TArray<TInfoChamp*> LChamps = FInfos->GetChamps(LChamp);
    Boolean LBon = !LChamps.empty();
    for (const TInfoChamp* C : LChamps) LBon = LBon && C && C->TypeInfo() == TypeInfo<Cardinal>();
    if (!LBon) Erreur(Format(LoadResString(SCheminReferenceInvalide), LChamp));
    if (R.TypeGenre) {
      const TInfoChamp* G = R.ChampGenre ? Champ(R.ChampGenre) : nullptr;
      if (!G || G->TypeInfo() != R.TypeGenre || G->Size() != 1)
        Erreur(Format(LoadResString(SChampGenreInvalide), LChamp, String(R.ChampGenre ? R.ChampGenre : u"")));
    } else if (!R.Destination) {
      Erreur(Format(LoadResString(SReferenceSansDestination), LChamp));
    }
  }

  void VerifierAcces(const TypeDeclarationAccesCY& A) {
    if (A.Sorte == u'V') return;  // the compiler has checked the field
    const String LFonction = A.Fonction;
    const TypeDeclarationIndexCY* LIndex = nullptr;
    for (const TypeDeclarationIndexCY& I : FD.Index)
      if (String(I.Nom) == A.Index) LIndex = &I;
    if (!LIndex || String(LIndex->Sorte).starts_with(u"Tri")) {
      Erreur(Format(LoadResString(SIndexAccesNonDeclare), LFonction, String(A.Index)));
      return;
    }
    const String LSorte = LIndex->Sorte;
    const Boolean LUnique = LSorte == u"Unique" || LSorte.starts_with(u"Predicat");
    // A finder on a unique index compares every key field, so it names them
    // all; a finder on a non-unique index names its leading ones.
    if (A.Sorte == u'N' && !LUnique) Erreur(Format(LoadResString(SIndexAccesNonUnique), LFonction, String(LIndex->Nom)));
    if (A.Sorte == u'L' && LUnique) Erreur(Format(LoadResString(SIndexAccesUnique), LFonction, String(LIndex->Nom)));
    Boolean LCles = A.Sorte == u'N' ? A.Champs.size() == LIndex->Champs.size() : A.Champs.size() <= LIndex->Champs.size();
    for (std::size_t K = 0; LCles && K < A.Champs.size(); ++K)
      LCles = MemeNom(A.Champs[K], NomSansMarques(LIndex->Champs[K]));
    if (!LCles) Erreur(Format(LoadResString(SChampsAccesHorsCle), LFonction, String(LIndex->Nom)));
  }

  const TypeDeclarationTableCY& FD;
  std::unique_ptr<TInfosChamps> FInfos;
  String FPrefixe;
  std::vector<String> FErreurs;
};

}  // namespace detail_DeclarationTableCY

using namespace detail_DeclarationTableCY;

void RecenserDeclarationTableCY(TFonctionDeclarationTableCY ADeclaration) {
  TRecensement& R = Recensement();
  std::lock_guard<std::mutex> L(R.Verrou);
  R.Fonctions.push_back(ADeclaration);
}

std::vector<const TypeDeclarationTableCY*> DeclarationsTablesCY() {
  std::vector<TFonctionDeclarationTableCY> LFonctions;
  {
    TRecensement& R = Recensement();
    std::lock_guard<std::mutex> L(R.Verrou);
    LFonctions = R.Fonctions;
  }
  std::vector<const TypeDeclarationTableCY*> LResultat;
  for (TFonctionDeclarationTableCY F : LFonctions) LResultat.push_back(&F());
  return LResultat;
}

std::vector<String> VerifierDeclarationTableCY(const TypeDeclarationTableCY& ADeclaration) {
  return TVerification(ADeclaration).Executer();
}

}  // namespace cy

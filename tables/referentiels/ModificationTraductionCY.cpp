#include "tables/referentiels/ModificationTraductionCY.h"

#include <unicode/uchar.h>

#include "domain/base/CYBaseXi.h"
#include "domain/base/ParametresStatutProfesseur.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/Progression.h"
#include "tables/referentiels/TableCY_ModificationTraduction.h"

namespace cy {

namespace detail_ModificationTraductionCY {

// Case folded unit by unit (simple mapping), so that positions in the folded
// text are positions in the text.
String Plier(std::u16string_view ATexte) {
  String L(ATexte);
  for (Char& C : L) {
    if (C < 0x80) {
      if (C >= u'A' && C <= u'Z') C = static_cast<Char>(C + 32);
    } else if (C < 0xD800 || C > 0xDFFF) {
      const UChar32 M = u_tolower(C);
      if (M <= 0xFFFF && (M < 0xD800 || M > 0xDFFF)) C = static_cast<Char>(M);
    }
  }
  return L;
}

bool EstBorne(Char C) {
  switch (C) {
    case u' ': case u'!': case u'"': case u'\'': case u'(': case u')': case u',': case u'.':
    case u'/': case u':': case u';': case u'<': case u'>': case u'?':
      return true;
    default:
      return false;
  }
}

// The replacement on folded forms given by the caller; AValeurPliee follows AValeur.
void Remplacer(const String& ADefaut, const String& ADefautPlie, const String& ADefautNettoyePlie,
               const String& AModifiee, Boolean AAvecRemplacement, String& AValeur, String& AValeurPliee) {
  if (ADefautPlie.empty() || AValeurPliee.find(ADefautPlie) == String::npos) return;
  String LRemplacement;
  if (AValeurPliee == ADefautNettoyePlie) {
    LRemplacement = AModifiee;
  } else {
    if (!AAvecRemplacement) LRemplacement.append(ADefaut).append(u" ");
    LRemplacement.append(u"[").append(AModifiee).append(u"]");
  }
  String R;
  std::size_t I = 0, P;
  bool LChange = false;
  while ((P = AValeurPliee.find(ADefautPlie, I)) != String::npos) {
    const std::size_t F = P + ADefautPlie.size();
    if ((P == 0 || EstBorne(AValeur[P - 1])) && (F == AValeur.size() || EstBorne(AValeur[F]))) {
      // Between markers, which are no bounds: a later change of the same
      // language never matches inside a text already replaced.
      R.append(AValeur, I, P - I);
      R += cMarqueurRemplacement;
      R += LRemplacement;
      R += cMarqueurRemplacement;
      I = F;
      LChange = true;
    } else {
      R.append(AValeur, I, P + 1 - I);
      I = P + 1;
    }
  }
  if (!LChange) return;
  R.append(AValeur, I, String::npos);
  AValeur = std::move(R);
  AValeurPliee = Plier(AValeur);
}

}  // namespace detail_ModificationTraductionCY

void RemplacerValeurDefaut(const String& AValeurDefaut, const String& AValeurModifiee, Boolean AAvecRemplacement,
                           String& AValeur) {
  using namespace detail_ModificationTraductionCY;
  String LPliee = Plier(AValeur);
  Remplacer(AValeurDefaut, Plier(AValeurDefaut), Plier(Trim(AValeurDefaut)), AValeurModifiee, AAvecRemplacement,
            AValeur, LPliee);
}

void RetirerMarqueurRemplacement(String& AValeur) {
  const std::u16string_view M(cMarqueurRemplacement);
  for (std::size_t P = AValeur.find(M); P != String::npos; P = AValeur.find(M, P)) AValeur.erase(P, M.size());
}

// ---- The application to the dictionary --------------------------------------------------------------

void TModificationTraductionCY::ModifierTraductions(TBaseXiCY* ABaseXiCY, IProgression* AProgression) {
  const IPtr<IDictionnaireTraductions> D = TSingletonDictionnaireTraductions::GetDictionnaire();
  if (!D) return;
  ModifierTraductions(ABaseXiCY, AProgression, D.get(), DefinitionsLangues());
}

void TModificationTraductionCY::ModifierTraductions(TBaseXiCY* ABaseXiCY, IProgression* AProgression,
                                                    IDictionnaireTraductions* ADictionnaire,
                                                    const TypeDefinitionsLangues& ALangues) {
  if (!ADictionnaire) return;
  struct TOccupe {
    IProgression* P;
    explicit TOccupe(IProgression* A) : P(A) {
      if (P) P->Afficher();
    }
    ~TOccupe() {
      if (P) P->Masquer();
    }
  } LOccupe(AProgression);
  const IPtr<IPersonnalisationTraductions> LAppel(Construire<TAppelModifierValeur>(ABaseXiCY));
  for (const TypeDefinitionLangue& L : ALangues) ADictionnaire->PersonnaliserTraductions(LAppel.get(), L.IdLangue);
}

TAppelModifierValeur::TAppelModifierValeur(TBaseXiCY* ABaseXiCY)
    : FTable(ABaseXiCY ? dynamic_cast<TXiModificationTraduction*>(ABaseXiCY->TableNom(u"TXiModificationTraduction"))
                       : nullptr),
      FAvecRemplacement(false) {
  if (!FTable) throw Exception(SClasseNonConstruite, String(u"TXiModificationTraduction"));
  auto* P = dynamic_cast<TParametresModificationTraduction*>(ABaseXiCY->ParametresNom(u"TParametresModificationTraduction"));
  if (!P) throw Exception(SClasseNonConstruite, String(u"TParametresModificationTraduction"));
  FAvecRemplacement = P->GetAvecRemplacement();
}

const std::vector<TAppelModifierValeur::TChangement>& TAppelModifierValeur::Changements(Word AIdLangue) {
  using namespace detail_ModificationTraductionCY;
  const auto I = FChangements.find(AIdLangue);
  if (I != FChangements.end()) return I->second;
  std::vector<TChangement>& L = FChangements[AIdLangue];
  TypeModificationTraduction R;
  for (const Cardinal N : FTable->NumerosArticlesDeLangue(IntToStr(AIdLangue))) {
    FTable->Lire(N, R);
    const String LDefaut = R.ValeurDefaut.EnChaine();
    // A blank default would match the spaces of every text.
    if (Trim(LDefaut).empty()) continue;
    L.push_back({LDefaut, Plier(LDefaut), Plier(Trim(LDefaut)), R.ValeurModifiee.EnChaine()});
  }
  return L;
}

void TAppelModifierValeur::ModifierTraduction(String& AValeur, Word AIdLangue) {
  const std::vector<TChangement>& L = Changements(AIdLangue);
  if (L.empty()) return;
  String LPliee = detail_ModificationTraductionCY::Plier(AValeur);
  for (const TChangement& C : L)
    detail_ModificationTraductionCY::Remplacer(C.Defaut, C.DefautPlie, C.DefautNettoyePlie, C.Modifiee,
                                               FAvecRemplacement, AValeur, LPliee);
  RetirerMarqueurRemplacement(AValeur);
}

}  // namespace cy

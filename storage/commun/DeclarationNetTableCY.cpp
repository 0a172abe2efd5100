#include "storage/commun/DeclarationNetTableCY.h"

#include <map>

#include "dataengine/BaseXi.h"
#include "dataengine/DictionnaireConvertisseurs.h"
#include "dataengine/GestionnaireArticlesInitiaux.h"
#include "dataengine/NetBase.h"
#include "dataengine/NetXi.h"
#include "foundation/base/Chaine.h"

namespace cy {

namespace detail_DeclarationNetTableCY {

std::map<String, TInstancierNetCY, std::less<>>& Instanciateurs() {
  static std::map<String, TInstancierNetCY, std::less<>> sInstanciateurs;
  return sInstanciateurs;
}

// A declaration whose older layouts are not in increasing order would pick
// a layout no base was ever written with: refused on its first use.
void VerifierOrdre(const TypeDeclarationNetTableCY& D) {
  for (std::size_t I = 1; I < D.Anciennes.size(); ++I)
    if (!(D.Anciennes[I - 1].Version < D.Anciennes[I].Version))
      throw EInvalidOperation(SVersionsDispositionsDesordre, String(D.Nom));
}

void EnregistrerConvertisseurs(const TypeDeclarationNetTableCY& D, TNetBase& N) {
  TDictionnaireConvertisseurs* Dico = N.GetConvertisseurs();
  // The dictionary exists only while an older base is being read.
  if (!Dico || D.Convertisseurs.empty()) return;
  for (const TypeConvertisseurCY& C : D.Convertisseurs) {
    if (!(N.GetVersionBase() < C.Version)) continue;
    switch (C.Genre) {
      case GCvt_TranslateurCardinal: Dico->AjouterTranslateurCardinal(C.Nom); break;
      case GCvt_PostTable: Dico->AjouterConvertisseurPostTable(C.Nom, C.Creer(N.GetBaseXi()), C.ExecuterApres); break;
      case GCvt_Objet:
      case GCvt_PostLecture: Dico->AjouterConvertisseur(C.Nom, C.Creer(N.GetBaseXi())); break;
    }
  }
}

}  // namespace detail_DeclarationNetTableCY

using namespace detail_DeclarationNetTableCY;

TFabriqueNetCY ChoisirDispositionCY(const TypeDeclarationNetTableCY& D, const TypeVersion& AVersionBase) {
  VerifierOrdre(D);
  for (const TypeDispositionAncienneCY& A : D.Anciennes)
    if (AVersionBase < A.Version) return A.Fabrique;
  return D.Courante;
}

TNetXi* InstancierNetTableCY(const TypeDeclarationNetTableCY& D, TNetBase* N, Integer ATailleMoyenne,
                             Boolean ACacheServeurOptimise) {
  const TypeVersion& LVersion = N->GetVersionBase();
  const TFabriqueNetCY LFabrique = ChoisirDispositionCY(D, LVersion);
  Boolean LChiffre = D.Chiffre;
  Boolean LOption = D.OptionChiffrement;
  if (D.RegleChiffrement) D.RegleChiffrement(LVersion, LChiffre, LOption);
  TNetXi* R = N->CreerNetDonnee(LFabrique, D.ClasseXi, D.Nom, D.PremiereVersion.Numeros, ATailleMoyenne,
                                ACacheServeurOptimise ? 1 : 0, LChiffre, LOption ? SD_Sensible : SD_Normale);
  // Whether or not the table is stored in this version, its built-in
  // articles are made.
  if (D.CreerGestionnaire)
    if (TBaseXi* B = N->GetBaseXi()) B->DeclarerGestionnaireArticlesInitiaux(D.ClasseXi, D.CreerGestionnaire(B));
  EnregistrerConvertisseurs(D, *N);
  return R;
}

void EnregistrerInstanciateurNetCY(const char16_t* AClasseXi, TInstancierNetCY AInstancier) {
  auto& L = Instanciateurs();
  const auto [I, LNouveau] = L.emplace(String(AClasseXi), AInstancier);
  if (!LNouveau && I->second != AInstancier) throw EInvalidOperation(SInstanciateurDejaDeclare, String(AClasseXi));
}

TInstancierNetCY InstanciateurNetCY(std::u16string_view AClasseXi) {
  const auto& L = Instanciateurs();
  const auto I = L.find(AClasseXi);
  return I == L.end() ? nullptr : I->second;
}

}  // namespace cy

#include "tables/ressources/AccesBaseUtilisateurs.h"

#include "dataengine/BaseXi.h"
#include "dataengine/XiClientServeur.h"
#include "domain/interfaces/I_ExtensionsBaseCY.h"
#include "foundation/base/DictionnaireExtensions.h"

namespace cy {

TBaseXi& BaseUtilisateursChargee(const TDictionnaireExtensions* AExtensions) {
  // A table outside any base has no dictionary: it is refused as the empty
  // dictionary refuses, with the same text.
  const IPtr<IGestionBaseUtilisateurs> LGestion = AExtensions
                                                      ? AExtensions->Get<IGestionBaseUtilisateurs>()
                                                      : TDictionnaireExtensions().Get<IGestionBaseUtilisateurs>();
  TBaseXi* LBase = LGestion->GetBaseUtilisateurs();
  if (!LBase) throw Exception(SBaseUtilisateursNonAssignee);
  return *LBase;
}

TXiClientServeur_& TableBaseUtilisateurs(const TDictionnaireExtensions* AExtensions, std::u16string_view AClasse) {
  for (TXiClientServeur_* T : BaseUtilisateursChargee(AExtensions).Tables())
    if (T->ClassName() == AClasse) return *T;
  throw Exception(STableBaseUtilisateursNonConstruite, String(AClasse));
}

IAccesUtilisateursBaseUtilisateurs& AccesUtilisateurs(TXiClientServeur_& AUtilisateurs) {
  auto* L = dynamic_cast<IAccesUtilisateursBaseUtilisateurs*>(&AUtilisateurs);
  if (!L) throw Exception(STableBaseUtilisateursNonConstruite, AUtilisateurs.ClassName());
  return *L;
}

}  // namespace cy

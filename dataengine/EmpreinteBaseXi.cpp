#include "dataengine/EmpreinteBaseXi.h"

#include "dataengine/BaseXi.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/CodageLE.h"
#include "foundation/base/Format.h"
#include "foundation/serialisation/InfosChamps.h"
#include "foundation/system/Hachage.h"

namespace cy {

namespace detail_EmpreinteBaseXi {

// The table's article numbers in the order of its Ident index (creation order
// for a table without one).
std::vector<Cardinal> NumerosOrdreIdentEmpreinte(const TXiClientServeur_& ATable) {
  if (const TIndexComparaison_* L = ATable.IndexParIdent()) return L->Numeros();
  return ATable.NumerosArticles();
}

// The article's fields as "name = value", one per line.
String TexteArticleEmpreinte(const TXiClientServeur_& ATable, Cardinal ANumero) {
  const TInfosChamps* L = ATable.GetInfosChamps();
  const void* LLigne = ATable.GetPtrContenuNumero(ANumero);
  const TArray<String> LNoms = L->NomsChamps(mfStd);
  const TArray<String> LValeurs = L->StrContenuSimple(LLigne, mfStd);
  String R;
  for (std::size_t I = 0; I < LNoms.size() && I < LValeurs.size(); ++I) {
    if (I) R += u"\r\n";
    R += LNoms[I] + u" = " + LValeurs[I];
  }
  return R;
}

}  // namespace detail_EmpreinteBaseXi

TBytes CalculerEmpreinteBaseXiMinimale(const TBaseXi& ABaseXi) {
  TBytes S;
  for (const TXiClientServeur_* T : ABaseXi.Tables()) {
    if (T->GetNombreArticles() > 0)
      for (Cardinal I : T->NumerosEnIdents(detail_EmpreinteBaseXi::NumerosOrdreIdentEmpreinte(*T)))
        if (!EstIdentLocal(I)) AjouterLE<Cardinal>(S, I);
    AjouterLE<Cardinal>(S, 0x58425453u);  // "STBX"
  }
  return CalculerSHA256(S);
}

String DecrireContenuBaseXi(const TBaseXi& ABaseXi) {
  const String LFin = u"\r\n";
  const String LEtoiles(24, u'*');
  String R;
  for (const TXiClientServeur_* T : ABaseXi.Tables()) {
    const String LClasse = T->ClassName();
    R += LClasse + LFin;
    if (T->GetNombreArticles() > 0)
      for (Cardinal N : detail_EmpreinteBaseXi::NumerosOrdreIdentEmpreinte(*T)) {
        const Cardinal I = T->NumeroEnIdent(N);
        R += UIntToStr(I) + LFin;
        if (I == 0) R += LEtoiles + LFin + detail_EmpreinteBaseXi::TexteArticleEmpreinte(*T, N) + LFin + LEtoiles + LFin;
      }
    R += Format(LoadResString(SFinDeTable), LClasse) + LClasse + LFin;
  }
  return R;
}

}  // namespace cy

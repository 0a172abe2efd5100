#include "foundation/base/Domaine.h"

#include <bit>

namespace cy {

namespace detail_domaine {

void AjouterNombre(String& ATexte, Integer ANombre) {
  Char LChiffres[4];
  Integer N = 0;
  do {
    LChiffres[N++] = static_cast<Char>(u'0' + ANombre % 10);
    ANombre /= 10;
  } while (ANombre > 0);
  while (N > 0) ATexte += LChiffres[--N];
}

}  // namespace detail_domaine

String TypeDomaine::ToString() const {
  String R;
  R.reserve(24);
  R += u'[';
  // Bits 1..63, run by run. A run that reaches bit 63 is written too, so
  // that week 62 never vanishes from the text when bit 63 is set as well.
  UInt64 V = Valeur & ~UInt64(1);
  Boolean LPremier = true;
  while (V != 0) {
    const Integer LDebut = std::countr_zero(V);
    const Integer LLongueur = std::countr_one(V >> LDebut);
    const Integer LFin = LDebut + LLongueur - 1;
    if (!LPremier) R += u',';
    LPremier = false;
    detail_domaine::AjouterNombre(R, LDebut);
    if (LLongueur > 1) {
      R += u"..";
      detail_domaine::AjouterNombre(R, LFin);
    }
    V &= ~MasqueIntervalle(LDebut, LFin);
  }
  R += u']';
  return R;
}

TArray<Integer> TypeDomaine::ToDynArray() const {
  UInt64 V = Valeur & ~UInt64(1);
  TArray<Integer> R;
  R.reserve(static_cast<std::size_t>(std::popcount(V)));
  while (V != 0) {
    R.push_back(std::countr_zero(V));
    V &= V - 1;
  }
  return R;
}

}  // namespace cy

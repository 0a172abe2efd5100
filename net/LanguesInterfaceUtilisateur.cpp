#include "net/LanguesInterfaceUtilisateur.h"

#include "foundation/base/Chaine.h"

namespace cy {

String MultiChaineDeLangues(const TypeLanguesPreferees& ALangues) {
  String R;
  for (Word L : ALangues) {
    R += IntToHex(L, 4);
    R.push_back(u'\0');
  }
  R.push_back(u'\0');
  if (ALangues.empty()) R.push_back(u'\0');
  return R;
}

TypeLanguesPreferees LanguesDeMultiChaine(const String& AMultiChaine, Integer ANombre) {
  TypeLanguesPreferees R;
  for (Integer I = 0; I < ANombre; ++I) {
    const std::size_t P = static_cast<std::size_t>(I) * 5;
    if (P + 4 > AMultiChaine.size()) break;
    Word V = 0;
    bool LOk = true;
    for (std::size_t K = P; K < P + 4; ++K) {
      const int D = ValeurChiffreHexa(AMultiChaine[K]);
      if (D < 0) {
        LOk = false;
        break;
      }
      V = static_cast<Word>(V * 16 + D);
    }
    if (!LOk) break;
    R.push_back(V);
  }
  std::erase_if(R, [](Word L) { return LanguePrimaire(L) == 0; });
  return R;
}

}  // namespace cy

#include "dataengine/TriPereFils.h"

#include <unordered_map>

namespace cy {

namespace detail_TriPereFils {

// One article being visited: its children and the next one to look at.
struct TCadre {
  Cardinal Numero;
  std::vector<Cardinal> Fils;
  std::size_t Suivant;
};

}  // namespace detail_TriPereFils

std::vector<Cardinal> TTriPereFils::TrierArticles(const std::vector<Cardinal>& ASource, TypeOrdreTri AOrdre) {
  using detail_TriPereFils::TCadre;
  FSommetOrdonnes.clear();
  FSommetMarques.assign(ASource.size(), false);
  const Integer LNombre = static_cast<Integer>(ASource.size());

  // A child is visited at the position of its first occurrence in the source.
  std::unordered_map<Cardinal, Integer> LPremierePosition;
  LPremierePosition.reserve(ASource.size());
  for (Integer P = 0; P < LNombre; ++P) LPremierePosition.emplace(ASource[static_cast<std::size_t>(P)], P);

  std::vector<TCadre> LPile;
  // Marks the position and opens its frame; False when the article does not
  // take part (outside the source, already placed, or not valid).
  auto Entrer = [&](Cardinal N, Integer P) {
    if (P < 0 || P >= LNombre || FSommetMarques[static_cast<std::size_t>(P)]) return;
    if (!EstSommetValide(N, P, LNombre)) return;
    FSommetMarques[static_cast<std::size_t>(P)] = true;
    if (AOrdre == OT_PereFils) FSommetOrdonnes.push_back(N);
    LPile.push_back(TCadre{N, GetFils(N), 0});
  };

  for (Integer P = 0; P < LNombre; ++P) {
    Entrer(ASource[static_cast<std::size_t>(P)], P);
    while (!LPile.empty()) {
      TCadre& C = LPile.back();
      if (C.Suivant < C.Fils.size()) {
        const Cardinal F = C.Fils[C.Suivant++];
        const auto I = LPremierePosition.find(F);
        if (I != LPremierePosition.end()) Entrer(F, I->second);  // may reallocate the stack: C not used after
      } else {
        if (AOrdre == OT_FilsPere) FSommetOrdonnes.push_back(C.Numero);
        LPile.pop_back();
      }
    }
  }
  return FSommetOrdonnes;
}

}  // namespace cy

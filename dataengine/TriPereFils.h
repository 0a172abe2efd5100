// Orders article numbers along a hierarchy: every article before its
// children, or after them. Subclasses say what the children of an article are
// and which articles take part.
#pragma once

#include <vector>

#include "foundation/base/Types.h"

namespace cy {

enum TypeOrdreTri : Byte {
  OT_PereFils = 0,  // parents first
  OT_FilsPere = 1,  // children first
};

class TTriPereFils {
 public:
  TTriPereFils() = default;
  TTriPereFils(const TTriPereFils&) = delete;
  TTriPereFils& operator=(const TTriPereFils&) = delete;
  virtual ~TTriPereFils() = default;

  // The source numbers in the requested order. Each position of the source
  // is placed at most once, so a hierarchy holding cycles still ends; the
  // walk keeps its own stack, so a deep hierarchy never exhausts the call
  // stack. Children absent from the source are ignored.
  std::vector<Cardinal> TrierArticles(const std::vector<Cardinal>& ASource, TypeOrdreTri AOrdre);

 protected:
  // The numbers of the article's children.
  virtual std::vector<Cardinal> GetFils(Cardinal ANumero) = 0;
  // Whether the article at that position of the source (count ANombre) takes part.
  virtual Boolean EstSommetValide(Cardinal ANumero, Integer APosition, Integer ANombre) = 0;

  std::vector<Cardinal> FSommetOrdonnes;
  std::vector<Boolean> FSommetMarques;
};

}  // namespace cy

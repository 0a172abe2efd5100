// The process-wide table of the HTML named character references, used where
// the web layer turns text into HTML and back.
#pragma once

#include "foundation/system/EntitesSgml.h"

namespace cy {

// The base table ("quot", "amp", "lt", "gt") and the 248 other named
// references of HTML 4.01, in increasing code-point order.
class TEntitesHtml : public TEntitesSgml {
  CY_CLASSE(TEntitesHtml, TEntitesSgml)
 public:
  TEntitesHtml();
  // The single instance, created on first use and kept to the end of the
  // process; only read afterwards, so any thread may use it.
  static const TEntitesHtml& ParDefaut();
  static constexpr Integer cNombreEntitesHtml = 248;
};

}  // namespace cy

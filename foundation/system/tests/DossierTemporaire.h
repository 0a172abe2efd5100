// A fresh temporary folder for one test, removed with its content.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "foundation/base/Chaine.h"

namespace cy::test {

struct TDossierTemporaire {
  std::filesystem::path Chemin;
  TDossierTemporaire() {
    char LModele[] = "/tmp/cy_system_XXXXXX";
    Chemin = ::mkdtemp(LModele);
  }
  ~TDossierTemporaire() {
    std::error_code E;
    // Give back write permission first, so read-only leftovers go too.
    for (auto I = std::filesystem::recursive_directory_iterator(Chemin, E);
         I != std::filesystem::recursive_directory_iterator(); I.increment(E))
      if (I->is_directory(E) && !I->is_symlink(E))
        std::filesystem::permissions(I->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, E);
    std::filesystem::remove_all(Chemin, E);
  }
  String S() const { return UTF8ToString(Chemin.string()); }
  String F(const char* ANom) const { return UTF8ToString((Chemin / ANom).string()); }
};

}  // namespace cy::test

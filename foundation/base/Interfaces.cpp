#include "foundation/base/Interfaces.h"

#include <mutex>
#include <vector>

namespace cy {

namespace {
struct TTableInterfaces {
  std::mutex Verrou;
  std::vector<TRegistreInterfaces::TEntree> Entrees;
};
TTableInterfaces& TableInterfaces() {
  static TTableInterfaces* sTable = new TTableInterfaces;  // filled during static initialisation, kept to the end
  return *sTable;
}
}  // namespace

bool TRegistreInterfaces::Enregistrer(const char16_t* ANom, const TGUID& AGuid) {
  auto& T = TableInterfaces();
  std::lock_guard<std::mutex> L(T.Verrou);
  T.Entrees.push_back({ANom, AGuid});
  return true;
}

std::vector<TRegistreInterfaces::TEntree> TRegistreInterfaces::Entrees() {
  auto& T = TableInterfaces();
  std::lock_guard<std::mutex> L(T.Verrou);
  return T.Entrees;
}

}  // namespace cy

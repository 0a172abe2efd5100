#include "foundation/base/Classe.h"

#include <mutex>
#include <unordered_map>

#include "foundation/base/Exception.h"

namespace cy {

String TClassInfo::ClassName() const { return String(Nom); }

bool TClassInfo::HeriteDe(const TClassInfo* AAncetre) const {
  for (const TClassInfo* C = this; C; C = C->Parent)
    if (C == AAncetre) return true;
  return false;
}

TObject* TClassInfo::Creer() const {
  if (!Constructeur) throw EInvalidOperation(SClasseSansConstructeur, ClassName());
  return Constructeur();
}

TObject::~TObject() = default;

const TClassInfo& TObject::ClassInfo() noexcept {
  static const TClassInfo sInfo{u"TObject", nullptr, &detail_classe::ConstruireParDefaut<TObject>, sizeof(TObject)};
  return sInfo;
}

String TObject::ClassName() const { return ClassType()->ClassName(); }

void TObject::Free() {
  BeforeDestruction();
  delete this;
}

namespace {
struct TTableClasses {
  std::mutex Verrou;
  std::unordered_map<String, TClass> ParNom;
};
TTableClasses& Table() {
  static TTableClasses* sTable = new TTableClasses;  // lives to the end of the process
  return *sTable;
}
}  // namespace

void TRegistreClasses::Enregistrer(TClass AClasse) {
  auto& T = Table();
  std::lock_guard<std::mutex> L(T.Verrou);
  T.ParNom[AClasse->ClassName()] = AClasse;
}

TClass TRegistreClasses::Chercher(const String& ANom) {
  auto& T = Table();
  std::lock_guard<std::mutex> L(T.Verrou);
  const auto It = T.ParNom.find(ANom);
  return It == T.ParNom.end() ? nullptr : It->second;
}

}  // namespace cy

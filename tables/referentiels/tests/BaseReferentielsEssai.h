// The product base of the tests of the reference lists: the product's own
// registry, its built parameter objects and tables (the shared-products
// tables linked in), with stand-ins for the base's surroundings.
#pragma once

#include "domain/base/CYBaseXi.h"

namespace cy {

struct IInformationApplication;

namespace test_BaseReferentielsEssai {

// A product base over the product's registry, freed with the holder; the
// week-and-place factory, not built yet, is left out.
class TBaseReferentielsEssai {
 public:
  // AInformation: the application information the base registers (none: none).
  explicit TBaseReferentielsEssai(IInformationApplication* AInformation = nullptr);
  ~TBaseReferentielsEssai();
  TBaseReferentielsEssai(const TBaseReferentielsEssai&) = delete;
  TBaseReferentielsEssai& operator=(const TBaseReferentielsEssai&) = delete;

  TBaseXiCY* operator->() const noexcept { return FBase; }
  TBaseXiCY* Base() const noexcept { return FBase; }
  template <class T>
  T* Table(const char16_t* AClasse) const {
    return dynamic_cast<T*>(FBase->TableNom(AClasse));
  }

 private:
  struct TInterne;
  TInterne* FInterne;
  TBaseXiCY* FBase = nullptr;
};

}  // namespace test_BaseReferentielsEssai
}  // namespace cy

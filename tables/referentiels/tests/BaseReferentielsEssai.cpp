#include "BaseReferentielsEssai.h"

#include "domain/base/essai/BaseCYEssai.h"

namespace cy {
namespace test_BaseReferentielsEssai {

struct TBaseReferentielsEssai::TInterne {
  explicit TInterne(IInformationApplication* AInformation) : Base(TOptionsBaseCYEssai{.Information = AInformation}) {}
  TBaseCYEssai Base;
};

TBaseReferentielsEssai::TBaseReferentielsEssai(IInformationApplication* AInformation)
    : FInterne(new TInterne(AInformation)), FBase(FInterne->Base.Base()) {}

TBaseReferentielsEssai::~TBaseReferentielsEssai() { delete FInterne; }

}  // namespace test_BaseReferentielsEssai
}  // namespace cy

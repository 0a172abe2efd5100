#include "tables/referentiels/TableCY_InformationBase.h"

#include <chrono>
#include <ctime>

#include "foundation/base/DateUtils.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/runtime/InformationApplication.h"

namespace cy {

CY_DEFINIR_RECORD(TypeInformationBase)
CY_DEFINIR_TABLE_CY(TXiInformationBase_Base)

namespace detail_TableCY_InformationBase {

// Now, local time, to the millisecond.
TDateTime Maintenant() {
  const auto LMaintenant = std::chrono::system_clock::now();
  const std::time_t LSecondes = std::chrono::system_clock::to_time_t(LMaintenant);
  const auto LMs = std::chrono::duration_cast<std::chrono::milliseconds>(LMaintenant.time_since_epoch()).count() % 1000;
  std::tm L{};
  localtime_r(&LSecondes, &L);
  return EncodeDateTime(static_cast<Word>(L.tm_year + 1900), static_cast<Word>(L.tm_mon + 1),
                        static_cast<Word>(L.tm_mday), static_cast<Word>(L.tm_hour), static_cast<Word>(L.tm_min),
                        static_cast<Word>(L.tm_sec), static_cast<Word>(LMs));
}

}  // namespace detail_TableCY_InformationBase

void TXiInformationBase::ValeurVide(TypeInformationBase& ALigne) const {
  ValeurVide(ALigne, detail_TableCY_InformationBase::Maintenant());
}

void TXiInformationBase::ValeurVide(TypeInformationBase& ALigne, TDateTime ADate) const {
  TXiInformationBase_Base::ValeurVide(ALigne);
  ALigne.Date = ADate;
  ALigne.Operation = IBO_NonDefini;
  ALigne.ResultatOperation = IBR_Ok;
  // Asked without raising: a base created outside an application keeps the defaults.
  IPtr<IInformationApplication> LInfo;
  if (TDictionnaireExtensions* E = GetExtensions()) LInfo = E->Get<IInformationApplication>(true);
  if (LInfo) {
    ALigne.ApplicationInfo.Version = LInfo->GetVersion();
    ALigne.ApplicationInfo.IDNomProduit = LInfo->GetNomProduit();
    ALigne.ApplicationInfo.TypeAppli = LInfo->GetGenre();
    ALigne.ApplicationInfo.PaysDistribution = LInfo->GetPaysDistribution();
  } else {
    ALigne.ApplicationInfo.Version = TypeVersion();
    ALigne.ApplicationInfo.IDNomProduit.clear();
    ALigne.ApplicationInfo.TypeAppli = GAI_Indefini;
    ALigne.ApplicationInfo.PaysDistribution = FRANCE;
  }
  ALigne.BaseInfo = TypeVersion();
}

std::vector<Cardinal> TXiInformationBase::NumerosChronologiques() const { return IndexDate->Numeros(); }

}  // namespace cy

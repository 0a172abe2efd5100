#include "net/FiltreSocketsParAdresseIp.h"

#include <netinet/in.h>

#include <algorithm>
#include <iterator>
#include <mutex>

namespace cy {

struct TFiltreSocketsParAdresseIp::TEtat {
  std::mutex FSectionCritique;
  TypeBlocsIp FBlocs;
  Boolean FIpAutorisees = false;
};

TFiltreSocketsParAdresseIp::TFiltreSocketsParAdresseIp() : FEtat(std::make_unique<TEtat>()) {}

TFiltreSocketsParAdresseIp::~TFiltreSocketsParAdresseIp() = default;

void TFiltreSocketsParAdresseIp::AffecterBlocs(const TypeBlocsIp& ABlocs, Boolean AAutorisees) {
  // The copy is made before taking the lock: the accepting thread waits only
  // for the exchange of the lists.
  TypeBlocsIp LCopie = CopierBlocsIp(ABlocs);
  std::lock_guard L(FEtat->FSectionCritique);
  FEtat->FBlocs.swap(LCopie);
  FEtat->FIpAutorisees = AAutorisees;
}

namespace {

Boolean EstIPv4EnIPv6(const TBytes& A) {
  static constexpr Byte cPrefixe[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
  return A.size() == 16 && std::equal(std::begin(cPrefixe), std::end(cPrefixe), A.begin());
}

}  // namespace

Boolean TFiltreSocketsParAdresseIp::Accepter(const TypeAdresseSocket& AAdressePair) {
  TBytes LAdresse;
  TBytes LAdresseIPv4;
  switch (AAdressePair.ss_family) {
    case AF_INET:
      LAdresse = GetOctetsIPv4(AAdressePair);
      break;
    case AF_INET6:
      LAdresse = GetOctetsIPv6(AAdressePair);
      if (EstIPv4EnIPv6(LAdresse)) LAdresseIPv4.assign(LAdresse.begin() + 12, LAdresse.end());
      break;
    default:
      return false;
  }
  std::lock_guard L(FEtat->FSectionCritique);
  const Boolean LTrouvee = EstDansBlocsIp(FEtat->FBlocs, LAdresse) ||
                           (!LAdresseIPv4.empty() && EstDansBlocsIp(FEtat->FBlocs, LAdresseIPv4));
  return FEtat->FIpAutorisees ? LTrouvee : !LTrouvee;
}

IPtr<IFiltreSocketsParAdresseIp> CreerFiltreSocketsParAdresseIp() {
  return IPtr<IFiltreSocketsParAdresseIp>(Construire<TFiltreSocketsParAdresseIp>());
}

}  // namespace cy

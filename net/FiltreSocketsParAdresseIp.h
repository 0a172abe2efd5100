// The guard of a listening point that keeps or drops each accepted connection
// by its peer's address, against a list of IP blocks (allowed or refused)
// that another thread may replace at any time.
#pragma once

#include <memory>

#include "foundation/base/ObjetInterfacable.h"
#include "net/AdressesIp.h"
#include "net/UtilitairesWinsock.h"

namespace cy {

// Decides whether an accepted connection may stay open; called by the
// listening point with the peer's address, on its own thread.
struct IFiltreSockets : virtual IInterface {
  CY_INTERFACE(IFiltreSockets, "{77282D2E-BF77-5AAB-9405-1BD452CCE792}")
  virtual Boolean Accepter(const TypeAdresseSocket& AAdressePair) = 0;
};

struct IFiltreSocketsParAdresseIp : virtual IFiltreSockets {
  CY_INTERFACE(IFiltreSocketsParAdresseIp, "{7A3A2B72-9482-5E82-8EF9-585111BCDF4B}")
  // AAutorisees True: the blocks list the allowed addresses; False: the
  // refused ones. A private copy is kept.
  virtual void AffecterBlocs(const TypeBlocsIp& ABlocs, Boolean AAutorisees) = 0;
};

// A new filter has no blocks and lists refused addresses: it refuses nothing.
class TFiltreSocketsParAdresseIp : public TObjetInterfacable, public virtual IFiltreSocketsParAdresseIp {
  CY_CLASSE(TFiltreSocketsParAdresseIp, TObjetInterfacable)
  CY_INTERFACES(IFiltreSockets, IFiltreSocketsParAdresseIp)
 public:
  TFiltreSocketsParAdresseIp();
  ~TFiltreSocketsParAdresseIp() override;

  void AffecterBlocs(const TypeBlocsIp& ABlocs, Boolean AAutorisees) override;
  // AF_INET peers are looked up among the IPv4 blocks and AF_INET6 peers
  // among the IPv6 blocks; any other family is refused. An IPv4 client that
  // reached a dual-stack socket arrives as an IPv4-mapped IPv6 address
  // (::ffff:a.b.c.d): it is looked up under its IPv4 address as well, so a
  // listener on "::" applies the IPv4 blocks to IPv4 clients too.
  Boolean Accepter(const TypeAdresseSocket& AAdressePair) override;

 private:
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
};

IPtr<IFiltreSocketsParAdresseIp> CreerFiltreSocketsParAdresseIp();

}  // namespace cy

// Test tools shared by the tests of service interface declarations: the
// description of an interface against a table written from the catalogue,
// and an in-memory channel that carries calls from a proxy to a dispatch.
#pragma once

#include <gtest/gtest.h>

#include <type_traits>

#include "foundation/base/Chaine.h"
#include "foundation/serialisation/InfoServiceInvocableAuto.h"
#include "foundation/serialisation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/serialisation/ServiceInvocable.h"

namespace cy::test_OutilsServices {

// ---- Descriptions against the catalogue ----------------------------------------------------------

template <class I>
IPtr<IInfoServiceInvocable> Desc() {
  return TInfoServiceInvocableAuto::Creer<I>();
}

// The parent IInvokable of the catalogue is the root of every invocable
// interface; a derived interface gives its parent's description.
struct IInvokable;
template <class I, class P>
IPtr<IInfoServiceInvocable> DescParent() {
  if constexpr (std::is_same_v<P, IInvokable>) {
    return nullptr;
  } else {
    static_assert(std::is_base_of_v<P, I>);
    return Desc<P>();
  }
}

// The operations from slot 3 as Name(parameters): ">" marks a parameter that
// only comes back (out, and the result of a function), "<>" one that goes and
// comes back (var).
inline String Signature(const IPtr<IInfoServiceInvocable>& D) {
  String R;
  for (Integer I = 3; I < D->GetNombreMethodes(); ++I) {
    TInfoMethodeServiceInvocable* M = D->GetMethode(I);
    R += (I > 3 ? u" " : u"") + M->Nom + u"(";
    for (Integer K = 0; K < M->GetNombreParametres(); ++K) {
      const TInfoParametreServiceInvocable* P = M->GetInfoParametre(K);
      const bool LEntre = P->ModesAPriori.Contains(mpEntrant), LSort = P->ModesAPriori.Contains(mpSortant);
      R += (K ? u"," : u"") + String(LSort ? (LEntre ? u"<>" : u">") : u"") + P->Nom;
    }
    R += u")";
  }
  return R;
}

struct CasService {
  const char16_t* Nom;
  IPtr<IInfoServiceInvocable> (*Description)();
  TGUID Declare;
  TGUID Guid;
  const char16_t* Parent;
  IPtr<IInfoServiceInvocable> (*DescriptionParent)();
  Integer NombreOperations;
  const char16_t* Premiere;
  const char16_t* Derniere;
  const char16_t* Operations;
};
#define CY_CAS_SERVICE(I, Guid, Parent, N, Premiere, Derniere, Operations)                                   \
  CasService {                                                                                               \
    u"" #I, &Desc<I>, I::IID, GUID(Guid), u"" #Parent, &DescParent<I, Parent>, N, u"" Premiere, u"" Derniere,      \
        Operations                                                                                           \
  }

inline void VerifierCatalogue(const CasService* ACas, std::size_t ANombre) {
  for (std::size_t K = 0; K < ANombre; ++K) {
    const CasService& C = ACas[K];
    SCOPED_TRACE(UTF8Encode(C.Nom));
    const IPtr<IInfoServiceInvocable> D = C.Description();
    ASSERT_TRUE(D);
    EXPECT_EQ(D->GetNom(), C.Nom);
    EXPECT_EQ(GUIDToString(C.Declare), GUIDToString(C.Guid));
    EXPECT_EQ(GUIDToString(D->GetGuid()), GUIDToString(C.Guid));
    EXPECT_EQ(D->GetMethode(0)->Nom, u"QueryInterface");
    EXPECT_EQ(D->GetMethode(1)->Nom, u"_AddRef");
    EXPECT_EQ(D->GetMethode(2)->Nom, u"_Release");
    ASSERT_EQ(D->GetNombreMethodes(), 3 + C.NombreOperations);
    EXPECT_EQ(D->GetMethode(3)->Nom, C.Premiere);
    EXPECT_EQ(D->GetMethode(2 + C.NombreOperations)->Nom, C.Derniere);
    EXPECT_EQ(Signature(D), C.Operations);
    // A derived interface starts with its parent's operations, in the same slots.
    if (const IPtr<IInfoServiceInvocable> P = C.DescriptionParent()) {
      EXPECT_EQ(UTF8Encode(P->GetNom()), UTF8Encode(C.Parent));
      ASSERT_LE(P->GetNombreMethodes(), D->GetNombreMethodes());
      for (Integer I = 3; I < P->GetNombreMethodes(); ++I) EXPECT_EQ(D->GetMethode(I)->Nom, P->GetMethode(I)->Nom);
    } else {
      EXPECT_EQ(String(C.Parent), u"IInvokable");
    }
  }
}

// ---- Loopback through proxy and dispatch ----------------------------------------------------------

// The channel in memory: the request bytes go to the answering side's proxy list.
class TInvocateurBoucleServices : public TObjetInterfacable, public virtual IInvocateurService {
  CY_CLASSE(TInvocateurBoucleServices, TObjetInterfacable)
  CY_INTERFACES(IInvocateurService)
 public:
  explicit TInvocateurBoucleServices(TListeProxiesServicesInvocables* AServeur)
      : FServeur(AServeur), FContexte(Construire<TContexteSerialisation>()) {}
  Integer GetValeurCreation1() override { return 0; }
  Integer GetValeurCreation2() override { return 0; }
  IPtr<IContexteSerialisation> GetContexteSerialisation() override { return FContexte; }
  TBytes Invoquer(const TGUID& AGuid, Integer AIndice, TBytes AParametres, Integer AOptions, bool) override {
    return FServeur->InvoquerService(AGuid, AIndice, AParametres, {}, nullptr, FContexte.get(), AOptions);
  }
  TListeProxiesServicesInvocables* FServeur;
  IPtr<IContexteSerialisation> FContexte;
};

// The client side of interface I whose calls reach AServeur as bytes.
template <class I>
struct Boucle {
  IPtr<IInvocateurService> Invocateur;
  IPtr<IProxyServiceInvocable> Proxy;
  IPtr<I> Client;
  explicit Boucle(TListeProxiesServicesInvocables* AServeur) {
    Invocateur = IPtr<IInvocateurService>(Construire<TInvocateurBoucleServices>(AServeur));
    Proxy = IPtr<IProxyServiceInvocable>(
        Construire<TProxyGeneriqueServiceInvocable>(Desc<I>().get(), 0xFFFFFFFFu, false));
    Proxy->SetInvocateurService(Invocateur.get());
    Client = InterfaceDe<I>(Proxy);
  }
};

}  // namespace cy::test_OutilsServices

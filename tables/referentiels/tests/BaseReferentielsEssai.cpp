#include "BaseReferentielsEssai.h"

#include "domain/interfaces/I_ExtensionsBaseCY.h"
#include "domain/interfaces/I_InfosPublicationEnCours.h"
#include "domain/base/RegistreBaseCY.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/runtime/InformationApplication.h"
#include "foundation/security/SessionUtilisateur.h"

namespace cy {
namespace test_BaseReferentielsEssai {

namespace detail_BaseReferentielsEssai {

struct TDroits : TObjetInterfacable, IGestionDroitsFonctionnelsBase {
  CY_CLASSE(TDroits, TObjetInterfacable)
  CY_INTERFACES(IGestionDroitsFonctionnelsBase)
};
struct TGestionBaseUti : TObjetInterfacable, IGestionBaseUtilisateurs {
  CY_CLASSE(TGestionBaseUti, TObjetInterfacable)
  CY_INTERFACES(IGestionBaseUtilisateurs)
  TBaseXi* GetBaseUtilisateurs() override { return nullptr; }  // no user base loaded
};
struct TInfosPublication : TObjetInterfacable, IInfosPublicationEnCours {
  CY_CLASSE(TInfosPublication, TObjetInterfacable)
  CY_INTERFACES(IInfosPublicationEnCours)
};
struct TAccesseur : TObjetInterfacable, IAccesseurLectureSessionCourante {
  CY_CLASSE(TAccesseur, TObjetInterfacable)
  CY_INTERFACES(IAccesseurLectureSessionCourante)
 public:
  void GetSessionCourante(IPtr<ISessionUtilisateur>& ASession) override { ASession = nullptr; }
};

// The product's factory without the week-and-place factory.
class TFabrique : public TFabriqueBaseCY {
 public:
  TObject* CreerUsineSemaineEtPlace(TParametresBase*, TParametresBase*) override { return nullptr; }
};

}  // namespace detail_BaseReferentielsEssai

struct TBaseReferentielsEssai::TInterne {
  IPtr<IGestionDroitsFonctionnelsBase> Droits{Construire<detail_BaseReferentielsEssai::TDroits>()};
  IPtr<IGestionBaseUtilisateurs> GestionBaseUti{Construire<detail_BaseReferentielsEssai::TGestionBaseUti>()};
  IPtr<IInfosPublicationEnCours> InfosPublication{Construire<detail_BaseReferentielsEssai::TInfosPublication>()};
  IPtr<IAccesseurLectureSessionCourante> Accesseur{Construire<detail_BaseReferentielsEssai::TAccesseur>()};
};

TBaseReferentielsEssai::TBaseReferentielsEssai(IInformationApplication* AInformation) : FInterne(new TInterne) {
  try {
    FBase = Construire<TBaseXiCY>(0, FInterne->Accesseur.get(), nullptr, AInformation, FInterne->Droits.get(),
                                  FInterne->GestionBaseUti.get(), FInterne->InfosPublication.get(), nullptr,
                                  std::make_shared<detail_BaseReferentielsEssai::TFabrique>());
  } catch (...) {
    delete FInterne;
    throw;
  }
}

TBaseReferentielsEssai::~TBaseReferentielsEssai() {
  if (FBase) FBase->Free();
  delete FInterne;
}

}  // namespace test_BaseReferentielsEssai
}  // namespace cy

#include "storage/commun/NetHelperCY_Adresse.h"

#include "dataengine/ExceptionsNet.h"
#include "dataengine/XiClientServeur.h"
#include "domain/base/CYBaseXi.h"
#include "storage/commun/NetXiCY.h"

namespace cy {

CY_DEFINIR_RECORD(TypeNetAdresse)
CY_DEFINIR_RECORD(TypeNetAdresse_Avant2025)

namespace detail_NetHelperCY_Adresse {

// The tables of places, countries and provinces are found by class name: the
// address helper serves every family and knows none of their units.
struct TTablesAdresse {
  TXiClientServeur_* Lieux;
  TXiClientServeur_* Pays;
  TXiClientServeur_* Provinces;
  explicit TTablesAdresse(TBaseXiCY* B)
      : Lieux(B ? B->TableNom(u"TXiLieu") : nullptr),
        Pays(B ? B->TableNom(u"TXiPays") : nullptr),
        Provinces(B ? B->TableNom(u"TXiProvince") : nullptr) {}
};

TypeChaineChiffree EnChaine(TBaseXiCY* B, const TypeNetChaineChiffree& V) {
  if (B && B->GetChiffreurBase()) return V.EnChaineChiffree(*B->GetChiffreurBase());
  return TypeChaineChiffree{V.FValeurChiffree};
}

template <class TNet>
IPtr<IResultat> LignesEtReferences(TBaseXiCY* B, TXiClientServeur_* AXiObj, const TNet& N, TypeAdresse& A) {
  IPtr<IResultat> R;
  const TTablesAdresse T(B);
  A.Adresse1 = EnChaine(B, N.Adresse1);
  A.Adresse2 = EnChaine(B, N.Adresse2);
  A.Adresse3 = EnChaine(B, N.Adresse3);
  A.Adresse4 = EnChaine(B, N.Adresse4);
  A.CodePostal = EnChaine(B, N.CodePostal);
  A.Ville = ConvertirIdentEnNumero(T.Lieux, N.IdentLieu, false, AXiObj, R, true, 0);
  A.NumeroPays = ConvertirIdentEnNumero(T.Pays, N.IdentPays, false, AXiObj, R, true, 0);
  A.NumeroProvince = ConvertirIdentEnNumero(T.Provinces, N.IdentProvince, false, AXiObj, R, true, 0);
  return R;
}

}  // namespace detail_NetHelperCY_Adresse

using namespace detail_NetHelperCY_Adresse;

IPtr<IResultat> TAdresseNetHelper::NetAdresseToAdresse(TBaseXiCY* B, TXiClientServeur_* AXiObj,
                                                       const TypeNetAdresse& N, TypeAdresse& A) {
  IPtr<IResultat> R = LignesEtReferences(B, AXiObj, N, A);
  A.Coordonnees_X = EnChaine(B, N.Coordonnees_X);
  A.Coordonnees_Y = EnChaine(B, N.Coordonnees_Y);
  return R;
}

IPtr<IResultat> TAdresseNetHelper::NetAdresse_Avant2025ToAdresse(TBaseXiCY* B, TXiClientServeur_* AXiObj,
                                                                 const TypeNetAdresse_Avant2025& N, TypeAdresse& A) {
  IPtr<IResultat> R = LignesEtReferences(B, AXiObj, N, A);
  // Before 2025 an address of one line held it first; it is the third line now.
  if (!A.Adresse1.IsEmpty() && A.Adresse2.IsEmpty() && A.Adresse3.IsEmpty() && A.Adresse4.IsEmpty())
    std::swap(A.Adresse1, A.Adresse3);
  const TypeChaineChiffree LVide = B ? B->ChiffrerChaine(String()) : TypeChaineChiffree{};
  A.Coordonnees_X = LVide;
  A.Coordonnees_Y = LVide;
  return R;
}

IPtr<IResultat> TAdresseNetHelper::AdresseToNetAdresse(TBaseXiCY* B, TXiClientServeur_* AXiObj,
                                                       const TypeAdresse& A, TypeNetAdresse& N) {
  IPtr<IResultat> R;
  const TTablesAdresse T(B);
  N.Adresse1 = TypeNetChaineChiffree::DepuisChaineChiffree(A.Adresse1);
  N.Adresse2 = TypeNetChaineChiffree::DepuisChaineChiffree(A.Adresse2);
  N.Adresse3 = TypeNetChaineChiffree::DepuisChaineChiffree(A.Adresse3);
  N.Adresse4 = TypeNetChaineChiffree::DepuisChaineChiffree(A.Adresse4);
  N.Coordonnees_X = TypeNetChaineChiffree::DepuisChaineChiffree(A.Coordonnees_X);
  N.Coordonnees_Y = TypeNetChaineChiffree::DepuisChaineChiffree(A.Coordonnees_Y);
  N.CodePostal = TypeNetChaineChiffree::DepuisChaineChiffree(A.CodePostal);
  N.IdentLieu = ConvertirNumeroEnIdent(T.Lieux, A.Ville, false, AXiObj, R, false, 0);
  N.IdentPays = ConvertirNumeroEnIdent(T.Pays, A.NumeroPays, false, AXiObj, R, false, 0);
  N.IdentProvince = ConvertirNumeroEnIdent(T.Provinces, A.NumeroProvince, false, AXiObj, R, false, 0);
  return R;
}

}  // namespace cy

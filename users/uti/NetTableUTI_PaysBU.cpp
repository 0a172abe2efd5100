#include "users/uti/NetTableUTI_PaysBU.h"

namespace cy {

CY_DEFINIR_RECORD(TypeNetPaysBU)
CY_DEFINIR_RECORD(TypeNetRegionBU)
CY_DEFINIR_RECORD(TypeNetVilleBU)

IPtr<IResultat> TNetPaysBU::ConvertirDepuisNet(const TypeNetPaysBU& E, TypePaysBU& A) {
  A.Ident = E.Ident;
  A.Code = TChainePartagee(E.Code);
  A.Nom = TChainePartagee(E.Nom);
  A.Nationalite = TChainePartagee(E.Nationalite);
  return nullptr;
}

IPtr<IResultat> TNetPaysBU::ConvertirVersNet(const TypePaysBU& A, TypeNetPaysBU& E) {
  E.Ident = A.Ident;
  E.Code = A.Code.EnChaine();
  E.Nom = A.Nom.EnChaine();
  E.Nationalite = A.Nationalite.EnChaine();
  return nullptr;
}

IPtr<IResultat> TNetRegionBU::ConvertirDepuisNet(const TypeNetRegionBU& E, TypeRegionBU& A) {
  A.Ident = E.Ident;
  A.Nom = TChainePartagee(E.Nom);
  return nullptr;
}

IPtr<IResultat> TNetRegionBU::ConvertirVersNet(const TypeRegionBU& A, TypeNetRegionBU& E) {
  E.Ident = A.Ident;
  E.Nom = A.Nom.EnChaine();
  return nullptr;
}

IPtr<IResultat> TNetVilleBU::ConvertirDepuisNet(const TypeNetVilleBU& E, TypeVilleBU& A) {
  A.Ident = E.Ident;
  A.Nom = TChainePartagee(E.Nom);
  return nullptr;
}

IPtr<IResultat> TNetVilleBU::ConvertirVersNet(const TypeVilleBU& A, TypeNetVilleBU& E) {
  E.Ident = A.Ident;
  E.Nom = A.Nom.EnChaine();
  return nullptr;
}

TNetXi* FabriqueNetPaysBU(const TypeCreationNetXi& C) { return Construire<TNetPaysBU>(C); }
TNetXi* FabriqueNetRegionBU(const TypeCreationNetXi& C) { return Construire<TNetRegionBU>(C); }
TNetXi* FabriqueNetVilleBU(const TypeCreationNetXi& C) { return Construire<TNetVilleBU>(C); }

}  // namespace cy

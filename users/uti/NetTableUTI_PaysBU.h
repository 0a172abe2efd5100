// The stored layouts of the countries, regions and towns of the user base,
// one layout each, every field copied both ways.
#pragma once

#include "users/uti/NetBaseUTI.h"
#include "users/uti/TableUTI_PaysBU.h"

namespace cy {

#define CY_CHAMPS_TypeNetPaysBU(C) C(Cardinal, Ident) C(String, Code) C(String, Nom) C(String, Nationalite)
CY_DECLARER_RECORD(TypeNetPaysBU);
#define CY_CHAMPS_TypeNetRegionBU(C) C(Cardinal, Ident) C(String, Nom)
CY_DECLARER_RECORD(TypeNetRegionBU);
#define CY_CHAMPS_TypeNetVilleBU(C) C(Cardinal, Ident) C(String, Nom)
CY_DECLARER_RECORD(TypeNetVilleBU);

class TNetPaysBU : public TNetXiBaseUtilisateursType<TypePaysBU, TypeNetPaysBU> {
  CY_CLASSE(TNetPaysBU, TNetXiBaseUtilisateurs)
 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  IPtr<IResultat> ConvertirDepuisNet(const TypeNetPaysBU& E, TypePaysBU& A) override;
  IPtr<IResultat> ConvertirVersNet(const TypePaysBU& A, TypeNetPaysBU& E) override;
};

class TNetRegionBU : public TNetXiBaseUtilisateursType<TypeRegionBU, TypeNetRegionBU> {
  CY_CLASSE(TNetRegionBU, TNetXiBaseUtilisateurs)
 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  IPtr<IResultat> ConvertirDepuisNet(const TypeNetRegionBU& E, TypeRegionBU& A) override;
  IPtr<IResultat> ConvertirVersNet(const TypeRegionBU& A, TypeNetRegionBU& E) override;
};

class TNetVilleBU : public TNetXiBaseUtilisateursType<TypeVilleBU, TypeNetVilleBU> {
  CY_CLASSE(TNetVilleBU, TNetXiBaseUtilisateurs)
 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  IPtr<IResultat> ConvertirDepuisNet(const TypeNetVilleBU& E, TypeVilleBU& A) override;
  IPtr<IResultat> ConvertirVersNet(const TypeVilleBU& A, TypeNetVilleBU& E) override;
};

TNetXi* FabriqueNetPaysBU(const TypeCreationNetXi& ACreation);
TNetXi* FabriqueNetRegionBU(const TypeCreationNetXi& ACreation);
TNetXi* FabriqueNetVilleBU(const TypeCreationNetXi& ACreation);

}  // namespace cy

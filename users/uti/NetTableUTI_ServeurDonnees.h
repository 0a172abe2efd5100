// The stored layouts of the user base's server tables, current and older
// (before 8.0.3 the publication ports were texts), the choice of a layout by
// the opened base's version, and the run-time block that carries the state
// and user of each data server and secondary server beside the stored rows.
#pragma once

#include "users/uti/NetBaseUTI.h"
#include "users/uti/TableUTI_ServeurDonnees.h"

namespace cy {

// The stored form of the publication parameters before 8.0.3: the three ports are texts.
#define CY_CHAMPS_TypeNetParametresPublicationV1(C)                                                              \
  C(String, AdresseIPEcoute) C(String, PortTcpEcoute) C(String, AdresseIPEcouteAdmin) C(String, PortTcpAdmin)  \
  C(Boolean, Chiffre) C(String, Racine) C(TArray<String>, AdressesIPLocale) C(String, NomMachineLocal)         \
  C(String, AdressePublique) C(String, PortTcpPublic) C(TDateTime, DateDerniereUtilisation)
CY_DECLARER_RECORD(TypeNetParametresPublicationV1);

#define CY_CHAMPS_TypeNetServeurDonnees(C)                                                                    \
  C(Cardinal, Ident) C(String, GUID) C(String, NomSysteme) C(String, NomPublie) C(String, FichierBase)      \
  C(TypeNbJetons, NbJetonsReserves) C(TypeNbJetons, NbLimiteJetons)                                         \
  C(TypeParametresPublication, ParametresPublication)
CY_DECLARER_RECORD(TypeNetServeurDonnees);

#define CY_CHAMPS_TypeNetServeurDonneesAvant_8_0_3(C)                                                         \
  C(Cardinal, Ident) C(String, GUID) C(String, NomSysteme) C(String, NomPublie) C(String, FichierBase)      \
  C(TypeNbJetons, NbJetonsReserves) C(TypeNbJetons, NbLimiteJetons)                                         \
  C(TypeNetParametresPublicationV1, ParametresPublicationV1)
CY_DECLARER_RECORD(TypeNetServeurDonneesAvant_8_0_3);

#define CY_CHAMPS_TypeNetServeurSecondaire(C)                                                                 \
  C(Cardinal, Ident) C(String, GUID) C(String, NomPublie) C(TypeGenreServeurSecondaire, Genre)              \
  C(Cardinal, IdentServeurDonnees) C(TypeParametresPublication, ParametresPublication)
CY_DECLARER_RECORD(TypeNetServeurSecondaire);

#define CY_CHAMPS_TypeNetServeurSecondaireAvant_8_0_3(C)                                                      \
  C(Cardinal, Ident) C(String, GUID) C(String, NomPublie) C(TypeGenreServeurSecondaire, Genre)              \
  C(Cardinal, IdentServeurDonnees) C(TypeNetParametresPublicationV1, ParametresPublicationV1)
CY_DECLARER_RECORD(TypeNetServeurSecondaireAvant_8_0_3);

#define CY_CHAMPS_TypeNetModeleServeurDonnees(C) C(Cardinal, Ident) C(String, NomModeleServeurDonnees)
CY_DECLARER_RECORD(TypeNetModeleServeurDonnees);

#define CY_CHAMPS_TypeNetUtilisateurServeurDonnees(C) \
  C(Cardinal, Ident) C(TGUID, Identifiant) C(String, Nom) C(Cardinal, IdentServeurDonnees)
CY_DECLARER_RECORD(TypeNetUtilisateurServeurDonnees);

// The publication parameters of an older layout: texts and arrays copied,
// each port text read as a 32-bit integer (0 when it is not one) and kept
// as its low 16 bits.
TypeParametresPublication ConvertirParametresPublicationV1(const TypeNetParametresPublicationV1& AV1);

// ---- Layouts -------------------------------------------------------------------------------------

class TNetServeurDonnees : public TNetXiBaseUtilisateursType<TypeServeurDonnees, TypeNetServeurDonnees> {
  CY_CLASSE(TNetServeurDonnees, TNetXiBaseUtilisateurs)
 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  IPtr<IResultat> ConvertirDepuisNet(const TypeNetServeurDonnees& E, TypeServeurDonnees& A) override;
  IPtr<IResultat> ConvertirVersNet(const TypeServeurDonnees& A, TypeNetServeurDonnees& E) override;
  void EcrireBlocExecution(IFormatter* AFormateur) override;
  Integer LireBlocExecution(IFormatter* AFormateur) override;
};

class TNetServeurDonneesAvant_8_0_3
    : public TNetXiBaseUtilisateursType<TypeServeurDonnees, TypeNetServeurDonneesAvant_8_0_3> {
  CY_CLASSE(TNetServeurDonneesAvant_8_0_3, TNetXiBaseUtilisateurs)
 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  IPtr<IResultat> ConvertirDepuisNet(const TypeNetServeurDonneesAvant_8_0_3& E, TypeServeurDonnees& A) override;
  void EcrireBlocExecution(IFormatter* AFormateur) override;
  Integer LireBlocExecution(IFormatter* AFormateur) override;
};

class TNetServeurSecondaire : public TNetXiBaseUtilisateursType<TypeServeurSecondaire, TypeNetServeurSecondaire> {
  CY_CLASSE(TNetServeurSecondaire, TNetXiBaseUtilisateurs)
 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  IPtr<IResultat> ConvertirDepuisNet(const TypeNetServeurSecondaire& E, TypeServeurSecondaire& A) override;
  IPtr<IResultat> ConvertirVersNet(const TypeServeurSecondaire& A, TypeNetServeurSecondaire& E) override;
  void EcrireBlocExecution(IFormatter* AFormateur) override;
  Integer LireBlocExecution(IFormatter* AFormateur) override;
};

class TNetServeurSecondaireAvant_8_0_3
    : public TNetXiBaseUtilisateursType<TypeServeurSecondaire, TypeNetServeurSecondaireAvant_8_0_3> {
  CY_CLASSE(TNetServeurSecondaireAvant_8_0_3, TNetXiBaseUtilisateurs)
 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  IPtr<IResultat> ConvertirDepuisNet(const TypeNetServeurSecondaireAvant_8_0_3& E, TypeServeurSecondaire& A) override;
  void EcrireBlocExecution(IFormatter* AFormateur) override;
  Integer LireBlocExecution(IFormatter* AFormateur) override;
};

class TNetModeleServeurDonnees
    : public TNetXiBaseUtilisateursType<TypeModeleServeurDonnees, TypeNetModeleServeurDonnees> {
  CY_CLASSE(TNetModeleServeurDonnees, TNetXiBaseUtilisateurs)
 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  IPtr<IResultat> ConvertirDepuisNet(const TypeNetModeleServeurDonnees& E, TypeModeleServeurDonnees& A) override;
  IPtr<IResultat> ConvertirVersNet(const TypeModeleServeurDonnees& A, TypeNetModeleServeurDonnees& E) override;
};

class TNetUtilisateurServeurDonnees
    : public TNetXiBaseUtilisateursType<TypeUtilisateurServeurDonnees, TypeNetUtilisateurServeurDonnees> {
  CY_CLASSE(TNetUtilisateurServeurDonnees, TNetXiBaseUtilisateurs)
 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  IPtr<IResultat> ConvertirDepuisNet(const TypeNetUtilisateurServeurDonnees& E,
                                     TypeUtilisateurServeurDonnees& A) override;
  IPtr<IResultat> ConvertirVersNet(const TypeUtilisateurServeurDonnees& A,
                                   TypeNetUtilisateurServeurDonnees& E) override;
};

// The creation of each table's binding, the layout chosen by the opened
// base's version (the older server layouts below 8.0.3).
TNetXi* FabriqueNetServeurDonnees(const TypeCreationNetXi& ACreation);
TNetXi* FabriqueNetServeurSecondaire(const TypeCreationNetXi& ACreation);
TNetXi* FabriqueNetModeleServeurDonnees(const TypeCreationNetXi& ACreation);
TNetXi* FabriqueNetUtilisateurServeurDonnees(const TypeCreationNetXi& ACreation);

}  // namespace cy

// The stored layouts of the user groups (current, and the two older ones
// whose rights were one array per kind of business client) and of the
// security policy, with the choice of a layout by the opened base's version.
#pragma once

#include "users/uti/NetBaseUTI.h"
#include "users/uti/TableUTI_GroupeUtilisateurs.h"
#include "users/uti/TableUTI_PolitiqueSecurite.h"

namespace cy {

// The rights before 9.0.0: one array per kind of business client, GCM_ZIR first.
using TypeDroitsClientMetierAvant_9_0_0 = TTableauStatique<TypeGenreClientMetier, TBytes>;

#define CY_CHAMPS_TypeNetGroupeUtilisateurs(C)                                                              \
  C(Cardinal, Ident) C(String, Nom) C(Cardinal, Autorisations) C(TypeConnexionAutoriseeClientMetier, ConnexionAutorisee) \
  C(TBytes, Droits) C(Boolean, DeconnexionAuto) C(Cardinal, DelaiDeconnexion)                                \
  C(TypeOrigineCreationGroupeUtilisateur, OrigineCreation)
CY_DECLARER_RECORD(TypeNetGroupeUtilisateurs);

#define CY_CHAMPS_TypeNetGroupeUtilisateursAvant_9_0_0(C)                                                   \
  C(Cardinal, Ident) C(String, Nom) C(Cardinal, Autorisations) C(TypeConnexionAutoriseeClientMetier, ConnexionAutorisee) \
  C(TypeDroitsClientMetierAvant_9_0_0, Droits) C(Boolean, DeconnexionAuto) C(Cardinal, DelaiDeconnexion)       \
  C(TypeOrigineCreationGroupeUtilisateur, OrigineCreation)
CY_DECLARER_RECORD(TypeNetGroupeUtilisateursAvant_9_0_0);

#define CY_CHAMPS_TypeNetGroupeUtilisateursAvant_8_0_4(C)                                                   \
  C(Cardinal, Ident) C(String, Nom) C(Cardinal, Autorisations) C(TypeConnexionAutoriseeClientMetier, ConnexionAutorisee) \
  C(TypeDroitsClientMetierAvant_9_0_0, Droits) C(Boolean, DeconnexionAuto) C(Cardinal, DelaiDeconnexion)       \
  C(Cardinal, IdentO365) C(TypeOrigineCreationGroupeUtilisateur, OrigineCreation)
CY_DECLARER_RECORD(TypeNetGroupeUtilisateursAvant_8_0_4);

#define CY_CHAMPS_TypeNetPolitiqueSecurite(C)                                                               \
  C(Cardinal, Ident) C(TypeGenreIndividuAuthentifiable, GenreIndividuAuthentifiable)                      \
  C(Integer, TailleMinMotDePasse) C(TypeOptionsGenerationMotDePasse, OptionsGenerationMotDePasse)         \
  C(TDateTime, DateModificationComplexiteMotDePasse) C(Boolean, AutoriserReInitialisationMotDePasse)      \
  C(Integer, DureeMaximumMotDePasse) C(TypePolitiqueChangementMotDePassePerime, PolitiqueChangementMotDePassePerime) \
  C(Boolean, ActiverEnvoiCodePINParSMS) C(Boolean, AutoriseChoixStrategieDoubleAuth)                      \
  C(TypeModesGestionDoubleAuthentification, ModesDoubleAuthentification)                                  \
  C(Boolean, AutoriserReInitialisationCodePIN)
CY_DECLARER_RECORD(TypeNetPolitiqueSecurite);

class TNetGroupeUtilisateurs
    : public TNetXiBaseUtilisateursType<TypeGroupeUtilisateurs, TypeNetGroupeUtilisateurs> {
  CY_CLASSE(TNetGroupeUtilisateurs, TNetXiBaseUtilisateurs)
 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  IPtr<IResultat> ConvertirDepuisNet(const TypeNetGroupeUtilisateurs& E, TypeGroupeUtilisateurs& A) override;
  IPtr<IResultat> ConvertirVersNet(const TypeGroupeUtilisateurs& A, TypeNetGroupeUtilisateurs& E) override;
};

// The older layouts are read only. Their rights are kept only for a base of
// this product (the array of GCM_ZIR); another product's rights mean
// nothing here and are left empty.
class TNetGroupeUtilisateursAvant_9_0_0
    : public TNetXiBaseUtilisateursType<TypeGroupeUtilisateurs, TypeNetGroupeUtilisateursAvant_9_0_0> {
  CY_CLASSE(TNetGroupeUtilisateursAvant_9_0_0, TNetXiBaseUtilisateurs)
 public:
  explicit TNetGroupeUtilisateursAvant_9_0_0(const TypeCreationNetXi& C)
      : TNetXiBaseUtilisateursType(C), FNetBase(C.NetBase) {}
  IPtr<IResultat> ConvertirDepuisNet(const TypeNetGroupeUtilisateursAvant_9_0_0& E, TypeGroupeUtilisateurs& A) override;

 private:
  TNetBase* FNetBase;
};

class TNetGroupeUtilisateursAvant_8_0_4
    : public TNetXiBaseUtilisateursType<TypeGroupeUtilisateurs, TypeNetGroupeUtilisateursAvant_8_0_4> {
  CY_CLASSE(TNetGroupeUtilisateursAvant_8_0_4, TNetXiBaseUtilisateurs)
 public:
  explicit TNetGroupeUtilisateursAvant_8_0_4(const TypeCreationNetXi& C)
      : TNetXiBaseUtilisateursType(C), FNetBase(C.NetBase) {}
  IPtr<IResultat> ConvertirDepuisNet(const TypeNetGroupeUtilisateursAvant_8_0_4& E, TypeGroupeUtilisateurs& A) override;

 private:
  TNetBase* FNetBase;
};

class TNetPolitiqueSecurite : public TNetXiBaseUtilisateursType<TypePolitiqueSecurite, TypeNetPolitiqueSecurite> {
  CY_CLASSE(TNetPolitiqueSecurite, TNetXiBaseUtilisateurs)
 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  // A stored maximum password age of 365 days is read as 372.
  IPtr<IResultat> ConvertirDepuisNet(const TypeNetPolitiqueSecurite& E, TypePolitiqueSecurite& A) override;
  IPtr<IResultat> ConvertirVersNet(const TypePolitiqueSecurite& A, TypeNetPolitiqueSecurite& E) override;
};

// The groups' layout by the opened base's version (below 8.0.4, below
// 9.0.0, current); the policy has one layout.
TNetXi* FabriqueNetGroupeUtilisateurs(const TypeCreationNetXi& ACreation);
TNetXi* FabriqueNetPolitiqueSecurite(const TypeCreationNetXi& ACreation);

}  // namespace cy

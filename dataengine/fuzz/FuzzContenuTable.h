// The base of the table-content fuzz target: a table of Ident, name, code
// and flag with a unique name index, bound once in clear and once
// enciphered (fixed keys), its stored record holding an array. The seed
// writer of the tests builds its sections and commands on the same classes.
// Each program that includes this file defines the records and the table
// once (CY_DEFINIR_RECORD of both records, CY_DEFINIR_TABLE_CS).
#pragma once

#include "dataengine/BaseXi.h"
#include "dataengine/CommandeModification.h"
#include "dataengine/NetXi.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/security/Chiffreur.h"
#include "foundation/security/ChiffreurBase.h"
#include "foundation/serialisation/InfoServiceInvocable.h"

namespace cy {

#define CY_CHAMPS_TypeLigneFuzzNetXi(C) C(Cardinal, Ident) C(String, Nom) C(Integer, Code) C(Boolean, Actif)
CY_DECLARER_RECORD(TypeLigneFuzzNetXi);

// The stored record holds an array too, so that its count is read from the
// input. Its flag is a byte: a Boolean field read by the record serialiser
// takes the stream's byte as it is, and a byte other than 0 and 1 is no bool
// (a fault of the shared serialiser, reported; kept out of this target).
using TypeCodesFuzzNetXi = TArray<Integer>;
#define CY_CHAMPS_TypeNetLigneFuzzNetXi(C) \
  C(Cardinal, Ident) C(String, Nom) C(Integer, Code) C(Byte, Actif) C(TypeCodesFuzzNetXi, Codes)
CY_DECLARER_RECORD(TypeNetLigneFuzzNetXi);

#define CY_TABLE_TTableFuzzNetXi(I, R, G) I(IndexNom, Unique, "", "Nom")
CY_DECLARER_TABLE_CS(TTableFuzzNetXi, TypeLigneFuzzNetXi);

class TTableFuzzNetXiChiffree : public TTableFuzzNetXi {
  CY_CLASSE(TTableFuzzNetXiChiffree, TTableFuzzNetXi)
};

class TBaseFuzzNetXi : public TBaseXi {
  CY_CLASSE(TBaseFuzzNetXi, TBaseXi)
 public:
  TBaseFuzzNetXi() : TBaseXi(0) {}
  void CreerTables() override {
    Clair = Construire<TTableFuzzNetXi>();
    AjouterTable(Clair);
    Chiffree = Construire<TTableFuzzNetXiChiffree>();
    AjouterTable(Chiffree);
  }
  TTableFuzzNetXi* Clair = nullptr;
  TTableFuzzNetXi* Chiffree = nullptr;
};

// A base cipher of fixed keys.
class TChiffreurFuzzNetXi : public TObjetInterfacable, public virtual IFournisseurChiffreurs, public virtual IChiffreurBase {
  CY_CLASSE(TChiffreurFuzzNetXi, TObjetInterfacable)
  CY_INTERFACES(IFournisseurChiffreurs, IChiffreurBase)
 public:
  TChiffreurFuzzNetXi() : F(CreerChiffreurAES(TBytes(32, 5), TBytes(16, 6))) {}
  IPtr<IChiffreur> GetChiffreurNormal(bool) override { return F; }
  IPtr<IChiffreur> GetChiffreurSensible(bool) override { return F; }
  void SetGestionSecret(IPtr<IGestionSecretChiffrementSymetrique>) override {}
  IPtr<IGestionSecretChiffrementSymetrique> GetGestionSecret() override { return nullptr; }
  bool NecessiteRechiffrement() override { return false; }
  IPtr<IChiffreur> GetChiffreur(Integer, TypeSensibiliteDonnees) override { return F; }
  void OublierAnciensChiffreurs() override {}
  TBytes Dechiffrer(const TBytes& A, Integer, TypeSensibiliteDonnees) override { return F->Dechiffrer(A); }
  TBytes Chiffrer(const TBytes& A, TypeSensibiliteDonnees) override { return F->Chiffrer(A); }
  IPtr<IChiffreur> F;
};

class TNetXiFuzz : public TNetXi {
  CY_CLASSE(TNetXiFuzz, TNetXi)
 public:
  TNetXiFuzz(TBaseXi* ABase, TXiClientServeur_* ATable, IPtr<IChiffreurBase> AChiffreur, Boolean AChiffree)
      : TNetXi(nullptr, nullptr, ABase, ATable, ATable->ClassName(), nullptr, {1}, 40, 0, std::move(AChiffreur), AChiffree,
               SD_Normale) {}
  IPtr<ISerialisateurParametre> GetSerialisateur(const TypeInfosArticle&) override {
    return CreerSerialisateurEnregistrement(TypeInfo<TypeNetLigneFuzzNetXi>(), 0);
  }
  IPtr<IResultat> ConvertirEnregistrementEnArticle(TConteneurParametre* C, void* A, Integer) override {
    const auto& S = *static_cast<const TypeNetLigneFuzzNetXi*>(C->AdresseValeur());
    auto& L = *static_cast<TypeLigneFuzzNetXi*>(A);
    L.Ident = S.Ident;
    L.Nom = S.Nom;
    L.Code = S.Code;
    L.Actif = S.Actif != 0;
    return nullptr;
  }
  IPtr<IResultat> ConvertirArticleEnEnregistrement(const void* A, TConteneurParametre* C, Integer, Cardinal) override {
    const auto& L = *static_cast<const TypeLigneFuzzNetXi*>(A);
    auto& S = *static_cast<TypeNetLigneFuzzNetXi*>(C->AdresseValeur());
    S.Ident = L.Ident;
    S.Nom = L.Nom;
    S.Code = L.Code;
    S.Actif = L.Actif ? 1 : 0;
    return nullptr;
  }
  void EnregistrerCreation(Cardinal) override {}
  void EnregistrerModification(Cardinal) override {}
  void EnregistrerSuppression(const std::vector<Cardinal>&) override {}
};

}  // namespace cy

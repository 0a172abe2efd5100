// The base of the base-file fuzz target: two tables of raw bytes, the
// current file format, a fixed secret, a parameters section of one string
// and one number. The seed writer of the tests builds its files on the same
// classes, so that the seeds are files this base reads to their end.
#pragma once

#include "dataengine/CommandeModification.h"
#include "dataengine/FichierNetBase.h"
#include "dataengine/NetDatabaseFormatter.h"
#include "dataengine/tests/ServeurSecretFixeEssai.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"
#include "foundation/serialisation/ContexteSerialisation.h"

namespace cy::fuzz_FichierNetBase {

// The server side of the secret: accepts the client block C1 C2 C3.
using TServeurFuzz = test_ServeurSecretFixeEssai::TServeurFixeFichierEssai;

class TNetDonneeFuzz : public TCustomNetDonnee {
  CY_CLASSE(TNetDonneeFuzz, TCustomNetDonnee)
 public:
  using TCustomNetDonnee::TCustomNetDonnee;
  TBytes Octets;
  IPtr<IResultat> LireEntete(IFormatter* F) override {
    return F->ReadByte() == 1 ? nullptr : CreerErreur(u"entête");
  }
  IPtr<IResultat> LireDonnee(IFormatter* F, IContexteSerialisation*) override {
    Octets = F->ReadBytes();
    return nullptr;
  }
  IPtr<IResultat> EcrireEntete(IFormatter* F) override {
    F->WriteByte(1);
    return nullptr;
  }
  IPtr<IResultat> EcrireDonnee(IFormatter* F, IContexteSerialisation*) override {
    F->WriteBytes(Octets);
    return nullptr;
  }
};

class TFormateurFuzz : public TNetDatabaseFormatter {
  CY_CLASSE(TFormateurFuzz, TNetDatabaseFormatter)
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static Word GetSignatureFichier() { return 2120; }
  static TypeProduitBrenva GetProduitFichier() { return PBV_CY; }
};

class TListeFuzz : public TListeNetFormatterClass {
  CY_CLASSE(TListeFuzz, TListeNetFormatterClass)
 public:
  using TListeNetFormatterClass::TListeNetFormatterClass;

 protected:
  void DeclarerClasses() override {
    FClasseEcriture = ClasseNetFormatter<TFormateurFuzz>();
    FClassesLecture = {FClasseEcriture};
  }
};

class TNetBaseFuzz : public TObjetInterfacable, public virtual INetBaseFichier {
  CY_CLASSE(TNetBaseFuzz, TObjetInterfacable)
  CY_INTERFACES(INetBaseFichier)
 public:
  IPtr<IListeNetFormatterClass> Liste;
  IPtr<TContexteSerialisation> Contexte{Construire<TContexteSerialisation>()};
  TNetDonneeFuzz* Tables[2] = {};
  IPtr<IGestionSecretChiffrementSymetrique> Secret;
  Cardinal Etats = 0;
  TNetBaseFuzz() {
    const char16_t* Noms[2] = {u"MATIERES", u"SALLES"};
    for (int I = 0; I < 2; ++I) {
      Tables[I] = Construire<TNetDonneeFuzz>(nullptr, Noms[I]);
      Contexte->SetValeur(Noms[I], Tables[I]);
    }
  }
  ~TNetBaseFuzz() override {
    for (TNetDonneeFuzz* T : Tables) T->Free();
  }
  IPtr<IListeNetFormatterClass> GetListeFormateurs() override { return Liste; }
  IPtr<IContexteSerialisation> GetContexteSerialisation() override {
    return IPtr<IContexteSerialisation>(Contexte.get());
  }
  TCustomNetDonnee* ChercherNetDonneeFichier(const String& N) override {
    for (TNetDonneeFuzz* T : Tables)
      if (T->GetNom() == N) return T;
    return nullptr;
  }
  void SetFormateurTraduction(TNetFormatter*) override {}
  Integer GetNombreNetDonnees() override { return 2; }
  String GetIdentifiantBase() override { return u"FUZZ"; }
  void SetIdentifiantBase(const String&) override {}
  Cardinal GetOptionsBase() override { return 1; }
  void SetOptionsBase(Cardinal) override {}
  TypeProduitBrenva GetProduit() override { return PBV_CY; }
  void SetProduit(TypeProduitBrenva) override {}
  TypeGenreApplicationBrenva GetGenreApplication() override { return GAI_ServiceWeb; }
  TypePaysDistribution GetPaysDistribution() override { return FRANCE; }
  void SetPaysDistribution(TypePaysDistribution) override {}
  TypeVersion GetVersionApplication() override { return TypeVersion{2024, 1, 0}; }
  IPtr<IGestionSecretChiffrementSymetrique> GetGestionSecret() override { return Secret; }
  void SetGestionSecret(IGestionSecretChiffrementSymetrique* A) override { Secret = A; }
  Cardinal GetEtats() override { return Etats; }
  void AjouterEtat(Byte A) override { Etats |= 1u << A; }
  void PreparerConversion(const TypeVersion&, Boolean) override {}
  void ApresLectureEntete() override {}
  Boolean CommandesSurConversionPermises() override { return true; }
  void FinLectureParametresBase() override {}
  Byte GetModeOuverture() override { return cModeOuvertureLectureSeule; }
  IPtr<IResultat> ExecuterCommandeLue(TCommandeModification*) override { return nullptr; }
};

class TFichierFuzz : public TFichierNetBase {
  CY_CLASSE(TFichierFuzz, TFichierNetBase)
 public:
  using TFichierNetBase::TFichierNetBase;
  IPtr<IResultat> LireParametres(IFormatter* F) override {
    F->ReadString();
    F->ReadInteger();
    return nullptr;
  }
  IPtr<IResultat> EcrireParametres(IFormatter* F) override {
    F->WriteString(u"FUZZ");
    F->WriteInteger(1);
    return nullptr;
  }
};

}  // namespace cy::fuzz_FichierNetBase

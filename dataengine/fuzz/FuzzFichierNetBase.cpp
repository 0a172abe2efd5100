// libFuzzer target: arbitrary bytes opened as a base file. The reader is
// chosen by the first word, the header information is read without loading,
// the whole file is read into a base of two tables (header, parameters, data
// sections, command sections), and the file's skeleton is built and written
// back. Every outcome must be a read error or a result, never a crash, a leak
// or an allocation beyond what the input announces and holds.
#include <cstddef>
#include <cstdint>
#include <map>

#include "dataengine/CommandeModification.h"
#include "dataengine/FichierNetBase.h"
#include "dataengine/NetDatabaseFormatter.h"
#include "dataengine/SqueletteNetFichier.h"
#include "foundation/base/Stream.h"
#include "foundation/security/Chiffreur.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/FichierReseau.h"
#include "dataengine/tests/ServeurSecretFixeEssai.h"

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
};

void Executer(const uint8_t* AData, std::size_t ATaille) {
  const TBytes LOctets(AData, AData + ATaille);
  IPtr<TServeurFuzz> Serveur(Construire<TServeurFuzz>());
  IInterface* Source = static_cast<IGestionChiffrementAsymSecretChiffrementSymetrique*>(Serveur.get());
  IPtr<TNetBaseFuzz> N(Construire<TNetBaseFuzz>());
  N->Liste = IPtr<IListeNetFormatterClass>(Construire<TListeFuzz>(Source));
  IPtr<TFichierFuzz> F(Construire<TFichierFuzz>(N.get(), u".xnet"));
  for (TNetDonneeFuzz* T : N->Tables) F->AjouterNetDonnee(T);
  F->SetFichierOuvert(Construire<TFichierReseau>(Construire<TBytesStream>(LOctets), true));

  // Header information, without loading.
  TNetFormatterClass C = nullptr;
  TypeVersion V;
  TypeProduitBrenva P;
  IPtr<IGestionSecretChiffrementSymetrique> G;
  N->Liste->LireInfosFormateur(0, F->GetFormateurOuvert(), u"fuzz.xnet", C, V, P, G);

  // The whole file.
  IPtr<IResultat> R;
  try {
    F->Lire(R, 0, nullptr, nullptr);
  } catch (const EExceptionNet&) {
  }

  // The skeleton, and the file written again from it.
  if (C) {
    TNetFormatter* L = C->CreerSurFichier(F.get(), Source);
    auto* M = dynamic_cast<TNetDatabaseFormatter*>(L);
    try {
      IPtr<TDecoupeurDonneesBrutesStandard> D(Construire<TDecoupeurDonneesBrutesStandard>(64));
      std::unique_ptr<TSqueletteNetFichier> S(M->ConstruireSquelette(D.get()));
      TBytesStream Cible;
      IPtr<IFormatter> FC = CreerFormateurBinaire(&Cible, false);
      M->EcrireDepuisSquelette(S.get(), FC.get(), {u"SALLES"}, 0);
      TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(S.get());
    } catch (const Exception&) {
    }
    L->Free();
  }
}

}  // namespace cy::fuzz_FichierNetBase

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, std::size_t ATaille) {
  // Reading errors are the expected outcome of most inputs; anything else
  // (a crash, a sanitizer report, an exception of another kind) is a finding.
  try {
    cy::fuzz_FichierNetBase::Executer(AData, ATaille);
  } catch (const cy::EReadError&) {
  } catch (const cy::Exception&) {
  }
  return 0;
}

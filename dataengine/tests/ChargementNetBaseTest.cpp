// Loading and saving a NetBase through its base file: a base created, saved,
// closed and reopened equal; the verification after reading finds and repairs
// a broken reference; files refused by their header; an older file whose
// commands cannot be replayed left byte-identical with the reason; events of
// an opening; a failed save reported.
#include <gtest/gtest.h>

#include "BaseEssai.h"
#include "FichierNetBaseEssai.h"
#include "PersonnalisationNetBaseEssai.h"
#include "dataengine/CompactageNetBase.h"
#include "dataengine/CorrecteurArticle.h"
#include "dataengine/ExceptionsNet.h"
#include "dataengine/FournisseurFluxLecture.h"
#include "dataengine/LectureEcritureCommandesModifications.h"
#include "dataengine/ListePatcheursNetBase.h"
#include "dataengine/NetBase.h"
#include "dataengine/OuvertureFichierNetBase.h"
#include "dataengine/NetSessionDeTravail.h"
#include "dataengine/Verification.h"
#include "foundation/base/Progression.h"
#include "foundation/runtime/ConfigurationModeles.h"
#include "foundation/runtime/InformationApplication.h"
#include "foundation/serialisation/ContexteSerialisation.h"

using namespace cy;

namespace test_ChargementNetBaseTest {

using namespace cy::test_FichierNetBaseEssai;

TNetXi* FabriqueChargementEssai(const TypeCreationNetXi& C) {
  return Construire<TNetXiEssai>(static_cast<TBaseXiEssai*>(C.BaseXi), C.Xi, C.InfosNetBase, C.PersistanceChiffree,
                                 C.Sensibilite, C.TailleMoyenne, C.SignalModification);
}

class TPersonnalisationChargementEssai : public test_PersonnalisationNetBaseEssai::TPersonnalisationNetBaseEssai {
  CY_CLASSE(TPersonnalisationChargementEssai, test_PersonnalisationNetBaseEssai::TPersonnalisationNetBaseEssai)
 public:
  IPtr<TServeurFixeFichierEssai> Serveur{Construire<TServeurFixeFichierEssai>()};
  Boolean AvecVerif = false;
  // The corrective patches of a base (none when not set).
  std::function<IPtr<IInterface>(TNetBase*)> Patcheurs;
  Integer VerrouillagesMAJ = 0;

  IPtr<IFichierNetBase> CreerFichier(TNetBase* N) override {
    return IPtr<IFichierNetBase>(Construire<TFichierBaseEssai>(static_cast<INetBaseFichier*>(N), String(u".xnet")));
  }
  IPtr<IInterface> GetPatcheurs(TNetBase* N) override { return Patcheurs ? Patcheurs(N) : nullptr; }
  IPtr<IListeNetFormatterClass> GetListeFormateurs() override {
    if (!Liste)
      Liste = IPtr<IListeNetFormatterClass>(Construire<TListeFormateursEssai>(
          static_cast<IInterface*>(static_cast<IGestionChiffrementAsymSecretChiffrementSymetrique*>(Serveur.get())),
          false));
    return Liste;
  }
  TVerificateurBase* CreerVerificateur(TBaseXi* B) override;
  Boolean AvecVerificateur() override { return AvecVerif; }
  void ApresVerrouillageMAJ(TNetBase*) override { ++VerrouillagesMAJ; }

 private:
  IPtr<IListeNetFormatterClass> Liste;
};

// The verifier of the courses, repairing a room reference by clearing it.
class TVerificateurChargementEssai : public TVerificateurBase {
  CY_CLASSE(TVerificateurChargementEssai, TVerificateurBase)
 public:
  using TVerificateurBase::TVerificateurBase;
  void DeclarerVerificateursTables() override {
    auto* B = static_cast<TBaseXiEssai*>(GetBaseXi());
    auto* V = Construire<TVerificateurTable>(GetBaseXi(), B->Cours);
    V->DeclarerCorrecteurReference(IPtr<ICorrecteurArticle>(Construire<TCorrecteurModification>(u"Salle", 0u)));
    AjouterVerificateurTable(V);
  }
};

TVerificateurBase* TPersonnalisationChargementEssai::CreerVerificateur(TBaseXi* B) {
  return Construire<TVerificateurChargementEssai>(B, true, nullptr);
}

class TNetBaseChargementEssai : public TNetBase {
  CY_CLASSE(TNetBaseChargementEssai, TNetBase)
 public:
  using TNetBase::TNetBase;
  void CreerNetDonnees() override {
    auto* B = static_cast<TBaseXiEssai*>(GetBaseXi());
    CreerNetDonnee(&FabriqueChargementEssai, B->Matieres->ClassType(), u"Matieres", {1, 0}, 40, 0, false, SD_Normale);
    CreerNetDonnee(&FabriqueChargementEssai, B->Salles->ClassType(), u"Salles", {1, 0}, 40, 0, false, SD_Normale);
    CreerNetDonnee(&FabriqueChargementEssai, B->Cours->ClassType(), u"Cours", {1, 0}, 60, 0, false, SD_Normale);
  }
  // This NetBase reads the files of its formatter classes.
  Integer VerifierVersionOuverture(Integer ACode, const TypeVersion& AVersion, TypeProduitBrenva AProduit,
                                   IPtr<IResultat>& AResultat) override {
    const Integer R = TNetBase::VerifierVersionOuverture(ACode, AVersion, AProduit, AResultat);
    return R != 0 ? R : (ACode == 1 && Accepter ? 1 : 0);
  }
  Boolean Accepter = true;

  // User parameters: one text, "défaut" when initialised.
  Boolean AvecParams = false;
  String Preferences;
  Integer Initialisations = 0;
  Boolean AvecParametresUtilisateur(Boolean) override { return AvecParams; }
  IPtr<IResultat> InitialiserParametresUtilisateur() override {
    ++Initialisations;
    Preferences = u"défaut";
    return nullptr;
  }
  void LireParametresUtilisateur(IFormatter* F, IProgression*) override { Preferences = F->ReadString(); }
  IPtr<IResultat> EcrireParametresUtilisateur(IFormatter* F) override {
    TNetBase::EcrireParametresUtilisateur(F);
    F->WriteString(Preferences);
    return nullptr;
  }
  TNetBase* NouvelleInstance(Integer AParametre, TBaseXi* ABase, Byte AOptions, IInformationApplication* AInfo,
                             IPersonnalisationNetBase* APerso) override {
    return Construire<TNetBaseChargementEssai>(AParametre, ABase, AOptions, AInfo, APerso);
  }
};

struct TJournalChargement {
  std::vector<TypeEvenementNetBase> Recus;
  void Sur(TNetBase*, TypeEvenementNetBase E) { Recus.push_back(E); }
};

// One NetBase over its in-memory base, freed with the holder.
struct TNetBaseChargementTenue {
  TBaseXiEssaiTenue Base = NouvelleBaseEssai();
  IPtr<TPersonnalisationChargementEssai> Perso;
  TNetBaseChargementEssai* N;
  explicit TNetBaseChargementTenue(TypeVersion AVersion = {2024, 1, 0, 0},
                                   IPtr<TPersonnalisationChargementEssai> APerso = nullptr)
      : Perso(APerso ? APerso : IPtr<TPersonnalisationChargementEssai>(Construire<TPersonnalisationChargementEssai>())) {
    IPtr<IInformationApplication> I(Construire<TInformationApplication>(
        String(u"Essai"), PBV_CY, GAI_ServiceWeb, AVersion, TypePlateforme{}, FRANCE, Byte(0)));
    N = Construire<TNetBaseChargementEssai>(1, Base.get(), Byte(0), I.get(), Perso.get());
  }
  ~TNetBaseChargementTenue() { N->Detruire(); }
};

void RemplirBaseChargement(TBaseXiEssai& B, Integer ANombre, const String& APrefixe = String()) {
  std::vector<Cardinal> LMatieres, LSalles;
  for (Integer I = 0; I < 5; ++I) {
    TypeMatiereEssaiCS M;
    M.Nom = APrefixe + u"Matière " + IntToStr(I);
    LMatieres.push_back(B.Matieres->Creer(M));
    TypeSalleEssaiCS S;
    S.Nom = u"Salle " + IntToStr(I);
    S.Active = (I % 2) == 0;
    LSalles.push_back(B.Salles->Creer(S));
  }
  for (Integer I = 0; I < ANombre; ++I) {
    TypeCoursEssaiCS C;
    C.Libelle = u"Cours " + IntToStr(I);
    C.Matiere = LMatieres[static_cast<std::size_t>(I) % LMatieres.size()];
    C.Salle = (I % 3) == 0 ? 0 : LSalles[static_cast<std::size_t>(I) % LSalles.size()];
    C.Actif = (I % 2) == 0;
    B.Cours->Creer(C);
  }
}

String ContenuChargement(TBaseXiEssai& B) {
  return B.Matieres->TraceContenu() + B.Salles->TraceContenu() + B.Cours->TraceContenu();
}

}  // namespace test_ChargementNetBaseTest

using namespace test_ChargementNetBaseTest;

// Created, filled, saved, closed and reopened: the same content, the same
// identifier, and the events of an opening in their order.
TEST(ChargementNetBase, CreeEnregistreFermeRouvreEgal) {
  TDossierEssai D;
  const String LNom = D.Nom("Lycee.xnet");
  String LAvant, LIdentifiant;
  {
    TNetBaseChargementTenue T;
    ASSERT_FALSE(T.N->CreerBaseVide(nullptr, true, false));
    RemplirBaseChargement(*T.Base, 200);
    IPtr<IResultat> R = T.N->CreerBase(LNom, {}, nullptr);
    EXPECT_FALSE(R) << (R ? UTF8Encode(TexteResultat(R.get())) : "");
    // CreerBase read it back: the content stands.
    EXPECT_TRUE(T.N->EstChargee());
    LAvant = ContenuChargement(*T.Base);
    LIdentifiant = T.N->GetIdentifiant();
    RemplirBaseChargement(*T.Base, 3, u"B");
    LAvant = ContenuChargement(*T.Base);
    R = nullptr;
    T.N->Enregistrer(R, nullptr);
    EXPECT_FALSE(R);
    EXPECT_FALSE(T.N->GetSignalModification()->GetSessionActive());
  }
  TNetBaseChargementTenue T;
  TJournalChargement J;
  T.N->AjouterEvenement(TEvenementNetBase::De<TJournalChargement, &TJournalChargement::Sur>(&J));
  IPtr<IResultat> R;
  T.N->Ouvrir(R, LNom, {}, nullptr);
  EXPECT_FALSE(R) << (R ? UTF8Encode(TexteResultat(R.get())) : "");
  EXPECT_TRUE(T.N->EstChargee());
  EXPECT_EQ(T.N->GetIdentifiant(), LIdentifiant);
  EXPECT_EQ(ContenuChargement(*T.Base), LAvant);
  EXPECT_EQ(T.Base->Cours->GetNombreArticles(), 203u);
  EXPECT_EQ(T.Base->Matieres->GetNombreArticles(), 10u);
  const std::vector<TypeEvenementNetBase> LOrdre{evt_NomBaseChange,       evt_GestionProxiesSurOuvertureBase,
                                                 evt_AvantLectureDonnees, evt_FinLectureParametresBase,
                                                 evt_FinLectureDonnees,   evt_ChargementBaseChange,
                                                 evt_InitialisationParametresUtilisateurs, evt_FinLectureBase};
  std::vector<TypeEvenementNetBase> LRecus;
  for (TypeEvenementNetBase E : J.Recus)
    if (std::find(LOrdre.begin(), LOrdre.end(), E) != LOrdre.end()) LRecus.push_back(E);
  EXPECT_EQ(LRecus, LOrdre);
  T.N->EnleverEvenement(TEvenementNetBase::De<TJournalChargement, &TJournalChargement::Sur>(&J));
}

// The verifier the customisation gives is installed by the reading and run
// at its end; a broken reference planted in the loaded base (as damage would
// leave it) is found with its message, then repaired by a correcting pass.
TEST(ChargementNetBase, VerificationTrouveEtCorrigeUneReferenceCassee) {
  TDossierEssai D;
  const String LNom = D.Nom("Casse.xnet");
  {
    TNetBaseChargementTenue T;
    T.N->CreerBaseVide(nullptr, true, false);
    RemplirBaseChargement(*T.Base, 10);
    ASSERT_FALSE(T.N->CreerBase(LNom, {}, nullptr));
  }
  IPtr<TPersonnalisationChargementEssai> P(Construire<TPersonnalisationChargementEssai>());
  P->AvecVerif = true;
  TNetBaseChargementTenue T({2024, 1, 0, 0}, P);
  IPtr<IResultat> R;
  T.N->Ouvrir(R, LNom, {}, nullptr);
  EXPECT_FALSE(R) << (R ? UTF8Encode(TexteResultat(R.get())) : "");  // a sound base: nothing to say
  ASSERT_NE(T.N->GetVerificateur(), nullptr);
  const Cardinal N = T.Base->Cours->NumerosArticles()[1];
  auto* L = static_cast<TypeCoursEssaiCS*>(const_cast<void*>(T.Base->Cours->GetPtrContenuNumero(N)));
  ASSERT_NE(L->Salle, 0u);
  L->Salle = 4000;
  R = T.N->GetVerificateur()->VerifierFinLecture();
  ASSERT_TRUE(R);
  const String LTexte = TexteResultat(R.get(), false, u"\n");
  EXPECT_NE(LTexte.find(u"ERREURS VERIFICATIONS FIN LECTURE"), String::npos) << UTF8Encode(LTexte);
  EXPECT_NE(LTexte.find(u"DETECTION DE PROBLEMES DE REFERENCEMENTS"), String::npos);
  EXPECT_NE(LTexte.find(u"Article numéro " + IntToStr(N) + u" : "), String::npos);
  IPtr<IResultat> C = T.N->GetVerificateur()->VerifierFinLecture(true);
  ASSERT_TRUE(C);
  EXPECT_NE(TexteResultat(C.get()).find(u"Modification article effectuée"), String::npos);
  TypeCoursEssaiCS LLigne;
  T.Base->Cours->Lire(N, LLigne);
  EXPECT_EQ(LLigne.Salle, 0u);
  EXPECT_FALSE(T.N->GetVerificateur()->VerifierFinLecture());
}

TEST(ChargementNetBase, FichiersRefusesParLeurEntete) {
  TDossierEssai D;
  {
    TNetBaseChargementTenue T;
    IPtr<IResultat> R;
    try {
      T.N->Ouvrir(R, D.Nom("Absent.xnet"), {}, nullptr);
      FAIL();
    } catch (const EExceptionNet& E) {
      EXPECT_EQ(E.Message(), u"Le fichier n'existe pas !");
    }
    EcrireFichier(D.Nom("Bruit.xnet"), TBytes(100, 0x42));
    try {
      T.N->Ouvrir(R, D.Nom("Bruit.xnet"), {}, nullptr);
      FAIL();
    } catch (const EExceptionNet& E) {
      EXPECT_EQ(E.Message(), u"Fichier invalide");
    }
  }
  // Saved by a later version: refused before any data is read.
  {
    TNetBaseChargementTenue T({2025, 2, 0, 0});
    T.N->CreerBaseVide(nullptr, true, false);
    ASSERT_FALSE(T.N->CreerBase(D.Nom("Futur.xnet"), {}, nullptr));
  }
  TNetBaseChargementTenue T({2024, 1, 0, 0});
  IPtr<IResultat> R;
  try {
    T.N->Ouvrir(R, D.Nom("Futur.xnet"), {}, nullptr);
    FAIL();
  } catch (const EExceptionNet& E) {
    EXPECT_EQ(E.Message(), u"La base que vous souhaitez ouvrir a été enregistrée avec une version supérieure");
  }
  // A header read well that the NetBase does not accept.
  T.N->Accepter = false;
  {
    TNetBaseChargementTenue U({2024, 1, 0, 0});
    U.N->CreerBaseVide(nullptr, true, false);
    ASSERT_FALSE(U.N->CreerBase(D.Nom("Courant.xnet"), {}, nullptr));
  }
  try {
    T.N->Ouvrir(R, D.Nom("Courant.xnet"), {}, nullptr);
    FAIL();
  } catch (const EExceptionNet& E) {
    EXPECT_EQ(E.Message(), u"Fichier invalide");
  }
  T.N->Accepter = true;
  T.N->Ouvrir(R, D.Nom("Courant.xnet"), {}, nullptr);
  EXPECT_TRUE(T.N->EstChargee());
}

// A file of an older version holding appended commands this version cannot
// replay: without a converter it is left byte for byte as it was, and the
// reason is given.
TEST(ChargementNetBase, AncienneVariantePasDeConvertisseurFichierIntact) {
  TDossierEssai D;
  const String LNom = D.Nom("Ancienne.xnet");
  {
    TNetBaseChargementTenue T({2022, 1, 0, 0});
    T.N->CreerBaseVide(nullptr, true, false);
    RemplirBaseChargement(*T.Base, 5);
    ASSERT_FALSE(T.N->CreerBase(LNom, {}, nullptr));
  }
  EcrireFichier(LNom, Concatener(LireFichier(LNom), TOctetsEssai().Texte("CMD").Section(
                                                        CorpsCommandeNotification("NOTIFICATIONS", 1)).O));
  const TBytes LAvant = LireFichier(LNom);
  TNetBaseChargementTenue T({2024, 1, 0, 0});
  T.N->SetCompactage(IPtr<ICompactageNetBase>(Construire<TCompactageNetBase>()));
  IPtr<IResultat> R;
  try {
    T.N->Ouvrir(R, LNom, {}, nullptr);
    FAIL() << "the commands of an older version cannot be replayed";
  } catch (const EExceptionAbandonLecture& E) {
    EXPECT_EQ(E.GetTitre(), u"Ouverture impossible");
    EXPECT_NE(E.Message().find(u"La base n'est pas correctement compactée."), String::npos)
        << UTF8Encode(E.Message());
  }
  EXPECT_FALSE(T.N->EstChargee());
  EXPECT_EQ(LireFichier(LNom), LAvant);
  // Without a compaction component: the standard abandon.
  TNetBaseChargementTenue U({2024, 1, 0, 0});
  try {
    U.N->Ouvrir(R, LNom, {}, nullptr);
    FAIL();
  } catch (const EExceptionAbandonLecture& E) {
    EXPECT_EQ(E.GetCause(), ErreurInconnue);
  }
  EXPECT_EQ(LireFichier(LNom), LAvant);
}

// A converter that accepts the file rewrites it (here: drops the appended
// commands), a backup keeps the former content, and the opening starts again.
class TConvertisseurChargementEssai : public TObjetInterfacable, public virtual IConvertisseurBase {
  CY_CLASSE(TConvertisseurChargementEssai, TObjetInterfacable)
  CY_INTERFACES(IConvertisseurBase)
 public:
  explicit TConvertisseurChargementEssai(std::size_t ATaille) : FTaille(ATaille) {}
  String GetNom() override { return u"essai"; }
  Boolean VersionEstGeree(Byte, Cardinal AV1, Cardinal, Cardinal, Cardinal) override { return AV1 == 2022; }
  Boolean Convertir(Integer, const String& ASource, const String& ACible) override {
    TBytes L = LireFichier(ASource);
    L.resize(FTaille);
    EcrireFichier(ACible, L);
    return true;
  }

 private:
  std::size_t FTaille;
};

class TCompactageChargementEssai : public TCompactageNetBase {
  CY_CLASSE(TCompactageChargementEssai, TCompactageNetBase)
 public:
  explicit TCompactageChargementEssai(std::size_t ATaille) : FTaille(ATaille) {}
  std::vector<IPtr<IConvertisseurBase>> GetCandidats() override {
    return {IPtr<IConvertisseurBase>(Construire<TConvertisseurChargementEssai>(FTaille))};
  }

 private:
  std::size_t FTaille;
};

TEST(ChargementNetBase, AncienneVarianteCompacteeParUnConvertisseurPuisOuverte) {
  TDossierEssai D;
  const String LNom = D.Nom("Ancienne.xnet");
  {
    TNetBaseChargementTenue T({2022, 1, 0, 0});
    T.N->CreerBaseVide(nullptr, true, false);
    RemplirBaseChargement(*T.Base, 5);
    ASSERT_FALSE(T.N->CreerBase(LNom, {}, nullptr));
  }
  const TBytes LPropre = LireFichier(LNom);
  const TBytes LAvecCommandes = Concatener(
      LPropre, TOctetsEssai().Texte("CMD").Section(CorpsCommandeNotification("NOTIFICATIONS", 1)).O);
  EcrireFichier(LNom, LAvecCommandes);
  TNetBaseChargementTenue T({2024, 1, 0, 0});
  T.N->SetCompactage(IPtr<ICompactageNetBase>(Construire<TCompactageChargementEssai>(LPropre.size())));
  IPtr<IResultat> R;
  T.N->Ouvrir(R, LNom, {}, nullptr);
  EXPECT_TRUE(T.N->EstChargee());
  EXPECT_EQ(T.Base->Cours->GetNombreArticles(), 5u);
  EXPECT_EQ(LireFichier(D.Nom("Ancienne_CMD.bak")), LAvecCommandes);
}

class TProgressionChargementEssai : public TObjetInterfacable, public virtual IProgression {
  CY_CLASSE(TProgressionChargementEssai, TObjetInterfacable)
  CY_INTERFACES(IProgression)
 public:
  bool EstInterrompu() override { return false; }
  void NettoyerInterruption() override {}
  void SetTitre(const String& A) override { Titres.push_back(A); }
  void SetTexteInfo(const String&) override {}
  Integer GetValeur() override { return Valeurs.empty() ? 0 : Valeurs.back(); }
  void SetValeur(Integer A) override { Valeurs.push_back(A); }
  Integer GetValeurMin() override { return 0; }
  void SetValeurMin(Integer) override {}
  Integer GetValeurMax() override { return Max; }
  void SetValeurMax(Integer A) override { Max = A; }
  void Avancer(Integer A) override { Valeurs.push_back(GetValeur() + A); }
  TBVPatienceOptions GetOptions() override { return {}; }
  void SetOptions(TBVPatienceOptions) override {}
  bool EstVisible() override { return Visible; }
  TRectEcran GetScreenRect() override { return {}; }
  void Afficher() override { Visible = true; }
  void Masquer() override { Visible = false; }
  std::vector<String> Titres;
  std::vector<Integer> Valeurs;
  Integer Max = 0;
  bool Visible = false;
};

// The progress of an opening is the percent of the file's bytes read.
TEST(ChargementNetBase, ProgressionEnPourcentDesOctetsLus) {
  TDossierEssai D;
  const String LNom = D.Nom("Progres.xnet");
  {
    TNetBaseChargementTenue T;
    T.N->CreerBaseVide(nullptr, true, false);
    RemplirBaseChargement(*T.Base, 300);
    ASSERT_FALSE(T.N->CreerBase(LNom, {}, nullptr));
  }
  TNetBaseChargementTenue T;
  auto* P = Construire<TProgressionChargementEssai>();
  IPtr<IProgression> LTenue(P);
  IPtr<IResultat> R;
  T.N->Ouvrir(R, LNom, {}, P);
  ASSERT_FALSE(P->Titres.empty());
  EXPECT_EQ(P->Titres[0], u"Lecture de la base " + T.N->GetNomFichier());
  EXPECT_EQ(P->Max, 100);
  ASSERT_GE(P->Valeurs.size(), 3u);
  EXPECT_TRUE(std::is_sorted(P->Valeurs.begin(), P->Valeurs.end()));
  EXPECT_GE(P->Valeurs.back(), 90);
  EXPECT_LE(P->Valeurs.back(), 100);
  EXPECT_FALSE(P->Visible);
}

TEST(ChargementNetBase, FluxMemoireEtCopie) {
  TNetBaseChargementTenue T;
  T.N->CreerBaseVide(nullptr, true, false);
  RemplirBaseChargement(*T.Base, 20);
  const String LAvant = ContenuChargement(*T.Base);
  TBytesStream LFlux;
  IPtr<IResultat> R;
  T.N->EcrireDansFlux(R, &LFlux, 0, 2, 0.0, nullptr);
  EXPECT_FALSE(R);
  TNetBaseChargementTenue U({2024, 1, 0, 0}, T.Perso);
  LFlux.SetPosition(0);
  IPtr<IFormatter> F = CreerFormateurBinaire(&LFlux, false);
  U.N->LireDepuisFlux(R, F.get(), nullptr, 0);
  EXPECT_FALSE(R);
  EXPECT_EQ(ContenuChargement(*U.Base), LAvant);
  EXPECT_FALSE(U.N->AvecEtat(cEtatNetBaseLectureDepuisFlux));
}

namespace test_ChargementNetBaseTest {

// Records the opening attempts as "echec:<mode>:<next>" and "ouverture:<mode>".
class TObservateurVerrouEssai : public TObjetInterfacable, public virtual IGestionResultatVerrouillageFichier {
  CY_CLASSE(TObservateurVerrouEssai, TObjetInterfacable)
  CY_INTERFACES(IGestionResultatVerrouillageFichier)
 public:
  std::vector<std::string> Recus;
  String Fichier;
  void SignalerEchecOuverture(TNetBase*, Byte AMode, Byte AModeSuivant, const String& AFichier) override {
    Recus.push_back("echec:" + std::to_string(AMode) + ":" + std::to_string(AModeSuivant));
    Fichier = AFichier;
  }
  void SignalerOuverture(TNetBase*, Byte AMode) override { Recus.push_back("ouverture:" + std::to_string(AMode)); }
};

class TRecuperationEssai : public TObjetInterfacable, public virtual IRecuperationBackupNetBase {
  CY_CLASSE(TRecuperationEssai, TObjetInterfacable)
  CY_INTERFACES(IRecuperationBackupNetBase)
 public:
  Boolean Reponse = true;
  std::vector<String> Demandes;
  Boolean RecupererBackup(const String& AFichier, String& ANomBackup) override {
    Demandes.push_back(AFichier);
    ANomBackup = AFichier + u".bak";
    return Reponse;
  }
};

// Patches of the tests' product: one run only on a converted base, which
// reports what it corrected.
class TPatcheursChargementEssai : public TListePatcheursNetBase {
  CY_CLASSE(TPatcheursChargementEssai, TListePatcheursNetBase)
 public:
  using TListePatcheursNetBase::TListePatcheursNetBase;
  Integer* Conversions = nullptr;

 protected:
  void DeclarerPatcheurs() override {
    AjouterPatcheurSansVersion(TypeProduitsPatch{PBV_CY}, TypeOptionsApplicationPatch{OAP_SurConversionBase}, [this] {
      if (Conversions) ++*Conversions;
      AjouterResultat(CreerErreur(u"Salles recalculées").get());
    });
  }
};

String CreerBaseFichierChargement(const TDossierEssai& D, const std::string& ANom, TypeVersion AVersion = {2024, 1, 0, 0},
                                  Integer ANombre = 10) {
  const String LNom = D.Nom(ANom);
  TNetBaseChargementTenue T(AVersion);
  T.N->CreerBaseVide(nullptr, true, false);
  RemplirBaseChargement(*T.Base, ANombre);
  EXPECT_FALSE(T.N->CreerBase(LNom, {}, nullptr));
  return T.N->GetNomFichier();
}

std::string TexteRes(const IPtr<IResultat>& R) { return R ? UTF8Encode(TexteResultat(R.get(), false, u"\n")) : ""; }

}  // namespace test_ChargementNetBaseTest

// The user parameters are stored per base, user kind, user and client kind
// in one owner-only file beside the base, and read back for that user only;
// a user with none, or with bytes that cannot be read, gets them initialised.
TEST(ChargementNetBase, ParametresUtilisateurParUtilisateur) {
  TDossierEssai D;
  const String LNom = D.Nom("Lycee.xnet");
  {
    TNetBaseChargementTenue T;
    T.N->AvecParams = true;
    T.N->CreerBaseVide(nullptr, true, false);
    ASSERT_FALSE(T.N->CreerBase(LNom, {}, nullptr, 1, 42, 3));
    T.N->Preferences = u"vue été";
    IPtr<IResultat> R;
    T.N->Enregistrer(R, nullptr, 2, 0, 1, 1, 42, 3);
    EXPECT_FALSE(R);
  }
  // The store's name: "<base folder>/<base name>/UTILISATEURS/<kind>_<user>_<client>.util", in hexadecimal.
  const String LFichier = TGestionnaireFluxPersonnalisationsUtilisateur::NomFichier(LNom, 1, 42, 3, u"util");
  EXPECT_EQ(LFichier, D.Nom("Lycee/UTILISATEURS/01_0000002a_03.util"));
  EXPECT_EQ(LireFichier(LFichier), TOctetsEssai().Texte("vue \xC3\xA9t\xC3\xA9").O);
  struct stat S {};
  ASSERT_EQ(::stat(UTF8Encode(LFichier).c_str(), &S), 0);
  EXPECT_EQ(S.st_mode & 0777, 0600u);
  {
    TNetBaseChargementTenue T;
    T.N->AvecParams = true;
    TJournalChargement J;
    T.N->AjouterEvenement(TEvenementNetBase::De<TJournalChargement, &TJournalChargement::Sur>(&J));
    IPtr<IResultat> R;
    T.N->Ouvrir(R, LNom, {}, nullptr, 1, 42, 3);
    EXPECT_EQ(T.N->Preferences, u"vue été");
    auto Position = [&](TypeEvenementNetBase E) { return std::find(J.Recus.begin(), J.Recus.end(), E) - J.Recus.begin(); };
    EXPECT_LT(Position(evt_InitialisationParametresUtilisateurs), Position(evt_FinLectureParametresUtilisateurs));
    EXPECT_LT(Position(evt_FinLectureParametresUtilisateurs), Position(evt_FinLectureBase));
    T.N->EnleverEvenement(TEvenementNetBase::De<TJournalChargement, &TJournalChargement::Sur>(&J));
  }
  struct TCas {
    Integer Ident;
    TBytes Octets;  // written over the user's file first (empty: left alone)
  };
  for (const TCas& C : {TCas{7, {}}, TCas{42, TBytes{0xFF, 0xFF, 0xFF, 0x7F, 0x41}}, TCas{42, TBytes{}}}) {
    if (!C.Octets.empty()) EcrireFichier(LFichier, C.Octets);
    if (C.Ident == 42 && C.Octets.empty()) EcrireFichier(LFichier, TBytes{});
    TNetBaseChargementTenue T;
    T.N->AvecParams = true;
    IPtr<IResultat> R;
    T.N->Ouvrir(R, LNom, {}, nullptr, 1, C.Ident, 3);
    EXPECT_TRUE(T.N->EstChargee());
    EXPECT_EQ(T.N->Preferences, u"défaut") << C.Ident;
    EXPECT_EQ(T.N->Initialisations, 2) << C.Ident;  // once by the opening, once for want of parameters
  }
}

// A base carried as one sized block inside another stream, followed by the
// user parameters: both read from the same formatter, in that order.
TEST(ChargementNetBase, FluxAgglomereSuiviDesParametresUtilisateur) {
  TNetBaseChargementTenue T;
  T.N->CreerBaseVide(nullptr, true, false);
  RemplirBaseChargement(*T.Base, 12);
  T.N->Preferences = u"transmises";
  const String LAvant = ContenuChargement(*T.Base);
  TBytesStream LBase;
  IPtr<IResultat> R;
  T.N->EcrireDansFlux(R, &LBase, 0, 2, 0.0, nullptr);
  TBytesStream LTout;
  IPtr<IFormatter> F = CreerFormateurBinaire(&LTout, false);
  F->WriteInteger(static_cast<Integer>(LBase.GetSize()));
  LTout.WriteBuffer(LBase.Memory(), LBase.GetSize());
  T.N->EcrireInfosUtilisateurDansFlux(R, &LTout);
  EXPECT_FALSE(R);
  TNetBaseChargementTenue U({2024, 1, 0, 0}, T.Perso);
  LTout.SetPosition(0);
  U.N->LireDepuisFlux(R, F.get(), nullptr, 2, F.get());
  EXPECT_FALSE(R) << TexteRes(R);
  EXPECT_EQ(ContenuChargement(*U.Base), LAvant);
  EXPECT_EQ(U.N->Preferences, u"transmises");
  EXPECT_EQ(LTout.Restant(), 0);
}

// The count of a sized block comes from outside: a block longer than the
// stream, or of a negative size, is refused before anything is allocated.
TEST(ChargementNetBase, FluxAgglomereTailleRefusee) {
  for (Integer LTaille : {1000, -1, 0x7FFFFFFF}) {
    TNetBaseChargementTenue T;
    TBytesStream LFlux(TOctetsEssai().Int32(LTaille).Brut(TBytes(10, 0x42)).O);
    IPtr<IFormatter> F = CreerFormateurBinaire(&LFlux, false);
    IPtr<IResultat> R;
    try {
      T.N->LireDepuisFlux(R, F.get(), nullptr, 2);
      FAIL() << LTaille;
    } catch (const EExceptionLectureStream& E) {
      EXPECT_EQ(E.Message(), Format(u"Base transmise dans un bloc de %d octets alors que le flux n'en contient que %d",
                                    LTaille, Int64(10)));
    }
    EXPECT_FALSE(T.N->EstChargee());
    EXPECT_FALSE(T.N->AvecEtat(cEtatNetBaseLectureDepuisFlux));
  }
}

// The provider of the locked file: the open file is set aside (still open)
// for a memory copy of it and put back afterwards; without an open file the
// reading is refused.
TEST(ChargementNetBase, FournisseurFichierVerrouille) {
  TBaseEssai B(u"/tmp/absent-fournisseur.xnet");
  IPtr<IFournisseurFluxLecture> P(Construire<TFournisseurFluxLectureFichiersVerrouilles>());
  try {
    P->Preparer(B.Fichier.get());
    FAIL();
  } catch (const EExceptionLectureFichier& E) {
    EXPECT_EQ(E.Message(), u"Fichier /tmp/absent-fournisseur.xnet non verrouillé");
  }
  TBytesStream* LDisque = B.SurMemoire(TBytes{1, 2, 3, 4, 5});
  TFichierReseau* LOuvert = B.Fichier->GetFichierOuvert();
  LDisque->SetPosition(3);
  P->Preparer(B.Fichier.get());
  ASSERT_NE(B.Fichier->GetFichierOuvert(), LOuvert);
  TStream* LCopie = B.Fichier->GetFormateurOuvert()->GetFlux();
  EXPECT_NE(LCopie, LDisque);
  EXPECT_EQ(LCopie->GetPosition(), 0);
  TBytes LLus(5);
  LCopie->ReadBuffer(LLus.data(), 5);
  EXPECT_EQ(LLus, (TBytes{1, 2, 3, 4, 5}));
  EXPECT_EQ(LCopie->Read(LLus.data(), 1), 0);
  P->Terminer(B.Fichier.get());
  EXPECT_EQ(B.Fichier->GetFichierOuvert(), LOuvert);
  EXPECT_EQ(LDisque->GetPosition(), 0);
  // The raw provider reads the formatter's own stream from its start.
  TBytesStream LFlux(TBytes{9, 8, 7});
  LFlux.SetPosition(2);
  IPtr<IFormatter> F = CreerFormateurBinaire(&LFlux, false);
  IPtr<IFournisseurFluxLecture> Q(Construire<TFournisseurFluxLectureFluxMemoireBrut>(F.get()));
  Q->Preparer(B.Fichier.get());
  EXPECT_EQ(B.Fichier->GetFormateurOuvert()->GetFlux(), &LFlux);
  EXPECT_EQ(LFlux.GetPosition(), 0);
  Q->Terminer(B.Fichier.get());
  EXPECT_EQ(B.Fichier->GetFichierOuvert(), LOuvert);
}

// The corrective patches run after the reading, forced on a base older than
// the program (two numbers), and what they report is gathered under
// "PATCHS CORRECTIFS".
TEST(ChargementNetBase, PatchsCorrectifsForcesSurUneBaseAncienne) {
  TDossierEssai D;
  const String LCourante = CreerBaseFichierChargement(D, "Courante.xnet");
  const String LAncienne = CreerBaseFichierChargement(D, "Ancienne.xnet", {2022, 1, 0, 0});
  Integer LConversions = 0;
  IPtr<TPersonnalisationChargementEssai> P(Construire<TPersonnalisationChargementEssai>());
  P->Patcheurs = [&LConversions](TNetBase* N) {
    auto* L = Construire<TPatcheursChargementEssai>(N->GetBaseXi(), N->GetVersionBase(),
                                                     static_cast<Byte>(N->GetProduit()), Byte(0), Byte(0));
    L->Conversions = &LConversions;
    return IPtr<IInterface>(static_cast<IListePatcheursNetBase*>(L));
  };
  {
    TNetBaseChargementTenue T({2024, 1, 0, 0}, P);
    IPtr<IResultat> R;
    T.N->Ouvrir(R, LCourante, {}, nullptr);
    EXPECT_FALSE(R) << TexteRes(R);
    EXPECT_EQ(LConversions, 0);
  }
  TNetBaseChargementTenue T({2024, 1, 0, 0}, P);
  IPtr<IResultat> R;
  T.N->Ouvrir(R, LAncienne, {}, nullptr);
  EXPECT_TRUE(T.N->EstChargee());
  EXPECT_EQ(LConversions, 1);
  const std::string L = TexteRes(R);
  EXPECT_NE(L.find("PATCHS CORRECTIFS"), std::string::npos) << L;
  EXPECT_NE(L.find("Salles recalculées"), std::string::npos) << L;
}

// Command streams from the main server that arrive while a base is read are
// held back, and played once the base stands.
TEST(ChargementNetBase, MisesAJourRetenuesPendantLaLecture) {
  TDossierEssai D;
  const String LNom = CreerBaseFichierChargement(D, "Commandes.xnet");
  TNetBaseChargementTenue T;
  TLectureEcritureCommandesModifications* L = T.N->GetLectureEcritureCommandes();
  ASSERT_NE(L, nullptr);
  struct TTemoin {
    TNetBase* N;
    std::vector<std::pair<Boolean, Integer>> Vus;  // locked, streams held, at the end of the base parameters
    void Sur(TNetBase*, TypeEvenementNetBase E) {
      if (E != evt_FinLectureParametresBase) return;
      TLectureEcritureCommandesModifications* L = N->GetLectureEcritureCommandes();
      L->LireCommandes(TBytes{}, nullptr, false);
      Vus.emplace_back(L->EstVerrouillee(), L->NombreFluxRetenus());
    }
  } W{T.N, {}};
  T.N->AjouterEvenement(TEvenementNetBase::De<TTemoin, &TTemoin::Sur>(&W));
  IPtr<IResultat> R;
  T.N->Ouvrir(R, LNom, {}, nullptr);
  T.N->EnleverEvenement(TEvenementNetBase::De<TTemoin, &TTemoin::Sur>(&W));
  ASSERT_EQ(W.Vus.size(), 1u);
  EXPECT_TRUE(W.Vus[0].first);
  EXPECT_EQ(W.Vus[0].second, 1);
  EXPECT_FALSE(L->EstVerrouillee());
  EXPECT_EQ(L->NombreFluxRetenus(), 0);
  // Locking by hand tells the customisation.
  T.N->VerrouillerMAJ();
  EXPECT_TRUE(L->EstVerrouillee());
  EXPECT_EQ(T.Perso->VerrouillagesMAJ, 1);
  T.N->DeverrouillerMAJ();
  EXPECT_FALSE(L->EstVerrouillee());
  // With transactions, the player checks each stream against the open ones:
  // a stream that meets one is kept for later.
  T.N->InstallerTransactions();
  IPtr<ITransactionBase> X = T.Base->GetBaseTrans()->DemarrerTransaction(false);
  L->LireCommandes(TBytes{}, nullptr, false);
  EXPECT_EQ(L->NombreFluxNonJouesCarTransaction(), 1);
  X->Rollback();
  X = nullptr;
  L->ExecuterCommandesNonTraiteesCarTransaction(nullptr);
  EXPECT_EQ(L->NombreFluxNonJouesCarTransaction(), 0);
}

// Modes (read-write exclusive, read-only) with the file held open for writing
// elsewhere: the first attempt fails, the observer is told with the next
// mode, and the base opens read-only. With no mode left, the observer hears
// "none next" and the opening fails.
TEST(ChargementNetBase, ModesEssayesDansLOrdreAvecObservateurDeVerrou) {
  TDossierEssai D;
  const String LNom = CreerBaseFichierChargement(D, "Verrou.xnet");
  TNetBaseChargementTenue LAutre;
  IPtr<IResultat> R;
  LAutre.N->Ouvrir(R, LNom, {cModeOuvertureLectureEcriture}, nullptr);
  ASSERT_TRUE(LAutre.N->EstChargee());
  {
    TNetBaseChargementTenue T;
    auto* O = Construire<TObservateurVerrouEssai>();
    IPtr<IGestionResultatVerrouillageFichier> LTenue(O);
    T.N->Ouvrir(R, LNom, {cModeOuvertureLectureEcritureExclusive, cModeOuvertureLectureSeule}, nullptr, 0, 0, 0, false,
                O);
    EXPECT_TRUE(T.N->EstChargee());
    EXPECT_EQ(T.N->GetModeOuverture(), cModeOuvertureLectureSeule);
    EXPECT_EQ(O->Recus, (std::vector<std::string>{"echec:3:1", "ouverture:1"}));
    EXPECT_EQ(O->Fichier, LNom);
    EXPECT_EQ(T.Base->Cours->GetNombreArticles(), 10u);
  }
  // The base's own observer when the opening names none.
  TNetBaseChargementTenue T;
  auto* O = Construire<TObservateurVerrouEssai>();
  T.N->SetObservateurVerrou(IPtr<IGestionResultatVerrouillageFichier>(O));
  try {
    T.N->Ouvrir(R, LNom, {cModeOuvertureLectureEcritureExclusive, cModeOuvertureLectureEcriture}, nullptr);
    FAIL();
  } catch (const EExceptionNet& E) {
    EXPECT_EQ(E.Message(), u"La base est en cours d'utilisation ou vos droits sur le fichier sont insuffisants.");
  }
  EXPECT_EQ(O->Recus, (std::vector<std::string>{"echec:3:2", "echec:2:0"}));
  EXPECT_FALSE(T.N->EstChargee());
}

// Once the file is open in a mode that allows writing, the recovery is asked
// whether a backup must be restored; a yes abandons the opening with the
// backup's name and leaves the base closed. A read-only opening asks nothing.
TEST(ChargementNetBase, RecuperationDUnBackupAbandonneLOuverture) {
  TDossierEssai D;
  const String LNom = CreerBaseFichierChargement(D, "Backup.xnet");
  auto* P = Construire<TRecuperationEssai>();
  IPtr<IRecuperationBackupNetBase> LTenue(P);
  {
    TNetBaseChargementTenue T;
    IPtr<IResultat> R;
    try {
      T.N->Ouvrir(R, LNom, {cModeOuvertureLectureEcriture}, nullptr, 0, 0, 0, false, nullptr, P);
      FAIL();
    } catch (const EExceptionAbandonPourRecuperationBackup& E) {
      EXPECT_EQ(E.GetNomFichierBackup(), LNom + u".bak");
    }
    EXPECT_FALSE(T.N->EstChargee());
    EXPECT_EQ(T.N->GetFichier()->GetFichierOuvert(), nullptr);
    EXPECT_EQ(P->Demandes, std::vector<String>{LNom});
  }
  P->Demandes.clear();
  IPtr<IResultat> R;
  {
    TNetBaseChargementTenue T;
    T.N->Ouvrir(R, LNom, {cModeOuvertureLectureSeule}, nullptr, 0, 0, 0, false, nullptr, P);
    EXPECT_TRUE(T.N->EstChargee());
    EXPECT_TRUE(P->Demandes.empty());
  }
  P->Reponse = false;
  TNetBaseChargementTenue U;
  U.N->Ouvrir(R, D.Nom("Backup.xnet"), {cModeOuvertureLectureEcritureExclusive}, nullptr, 0, 0, 0, false, nullptr, P);
  EXPECT_TRUE(U.N->EstChargee());
}

// A copy under another name is written by a detached copy of the NetBase:
// the copy opens equal, the base itself stays as it was (its file, its
// interlocutor, its serialisation context), and the base's user files follow
// the copy when asked. The base's own name, in another case, is refused.
TEST(ChargementNetBase, EnregistrerSousParUneCopieDetachee) {
  TDossierEssai D;
  const String LNom = D.Nom("Source.xnet");
  TNetBaseChargementTenue T;
  T.N->AvecParams = true;
  T.N->CreerBaseVide(nullptr, true, false);
  RemplirBaseChargement(*T.Base, 25);
  ASSERT_FALSE(T.N->CreerBase(LNom, {}, nullptr, 2, 5, 1));
  const String LContenu = ContenuChargement(*T.Base);
  T.N->SetInterlocuteur(IPtr<IInterlocuteur>(Construire<TInterlocuteurEssai>()));
  IPtr<IInterlocuteur> LInterlocuteur = T.Base->GetInterlocuteur();
  ASSERT_TRUE(LInterlocuteur);
  auto* LContexte = dynamic_cast<TContexteSerialisation*>(T.N->GetContexteSerialisation().get());
  ASSERT_NE(LContexte, nullptr);
  const String LNomCours = T.N->GetNetDonnees().back()->GetNom();
  TObject* LCours = nullptr;
  ASSERT_TRUE(LContexte->ChercherValeur(LNomCours, LCours));
  ASSERT_NE(LCours, nullptr);

  const IPtr<IResultat> LRefus = T.N->EnregistrerSous(D.Nom("SOURCE.XNET"), 2, 0.0);
  EXPECT_EQ(TexteRes(LRefus), UTF8Encode(Format(u"Il est impossible de créer une copie de la base courante sous le nom de la base d'origine (%s)",
                                               D.Nom("SOURCE.XNET"))));

  const String LCopie = D.Nom("Copie.xnet");
  IPtr<IResultat> R = T.N->EnregistrerSous(LCopie, 2, 0.0, true, true);
  EXPECT_FALSE(R) << TexteRes(R);
  EXPECT_EQ(T.N->GetNomFichier(), LNom);
  EXPECT_TRUE(T.N->GetFichier()->EstOuvertValide());
  EXPECT_TRUE(T.N->EstChargee());
  EXPECT_EQ(T.Base->GetInterlocuteur().get(), LInterlocuteur.get());
  TObject* LApres = nullptr;
  EXPECT_TRUE(LContexte->ChercherValeur(LNomCours, LApres));
  EXPECT_EQ(LApres, LCours);
  const TBytes LParametres = LireFichier(D.Nom("Source/UTILISATEURS/02_00000005_01.util"));
  EXPECT_FALSE(LParametres.empty());
  EXPECT_EQ(LireFichier(D.Nom("Copie/UTILISATEURS/02_00000005_01.util")), LParametres);
  // The base still saves to its own file.
  R = nullptr;
  T.N->Enregistrer(R, nullptr);
  EXPECT_FALSE(R);

  TNetBaseChargementTenue U({2024, 1, 0, 0}, T.Perso);
  U.N->Ouvrir(R, LCopie, {}, nullptr);
  EXPECT_FALSE(R) << TexteRes(R);
  EXPECT_EQ(ContenuChargement(*U.Base), LContenu);
  EXPECT_EQ(U.N->GetIdentifiant(), T.N->GetIdentifiant());
}

// Repairing opens the base, writes it into memory and reads it back while the
// base file stays open aside: the content stands, the repair states are gone
// and the base still saves to its file.
TEST(ChargementNetBase, ReparerRelitLaBaseDepuisLaMemoire) {
  TDossierEssai D;
  const String LNom = CreerBaseFichierChargement(D, "Reparee.xnet", {2024, 1, 0, 0}, 30);
  String LAvant;
  {
    TNetBaseChargementTenue T;
    IPtr<IResultat> R;
    T.N->Ouvrir(R, LNom, {}, nullptr);
    LAvant = ContenuChargement(*T.Base);
  }
  TNetBaseChargementTenue T;
  TJournalChargement J;
  T.N->AjouterEvenement(TEvenementNetBase::De<TJournalChargement, &TJournalChargement::Sur>(&J));
  auto* P = Construire<TProgressionChargementEssai>();
  IPtr<IProgression> LTenue(P);
  IPtr<IResultat> R;
  T.N->Reparer(R, LNom, {}, P);
  T.N->EnleverEvenement(TEvenementNetBase::De<TJournalChargement, &TJournalChargement::Sur>(&J));
  EXPECT_FALSE(R) << TexteRes(R);
  EXPECT_TRUE(T.N->EstChargee());
  EXPECT_EQ(ContenuChargement(*T.Base), LAvant);
  EXPECT_EQ(std::count(J.Recus.begin(), J.Recus.end(), evt_FinLectureBase), 2);
  for (Byte E : {Byte(7), Byte(8), Byte(9), Byte(17), Byte(18), Byte(19), Byte(20), Byte(21)})
    EXPECT_FALSE(T.N->AvecEtat(E)) << int(E);
  ASSERT_GE(P->Titres.size(), 2u);
  EXPECT_EQ(P->Titres.front(), u"Chargement base en cours ...");
  EXPECT_EQ(P->Titres.back(), u"Chargement base en cours ...");
  EXPECT_TRUE(T.N->GetFichier()->EstOuvertValide());
  R = nullptr;
  T.N->Enregistrer(R, nullptr);
  EXPECT_FALSE(R);
  TNetBaseChargementTenue U;
  U.N->Ouvrir(R, LNom, {cModeOuvertureLectureSeule}, nullptr);
  EXPECT_EQ(ContenuChargement(*U.Base), LAvant);
}

// The open base file copied into a formatter as one sized block reads back
// as the same base; a base file that is gone cannot be copied.
TEST(ChargementNetBase, CopieDuFichierVersUnFormateur) {
  TDossierEssai D;
  const String LNom = CreerBaseFichierChargement(D, "Copiee.xnet", {2024, 1, 0, 0}, 15);
  TNetBaseChargementTenue T;
  IPtr<IResultat> R;
  T.N->Ouvrir(R, LNom, {}, nullptr);
  TBytesStream LFlux;
  IPtr<IFormatter> F = CreerFormateurBinaire(&LFlux, false);
  T.N->CopierFichierVersFormateur(F.get(), true);
  EXPECT_EQ(LFlux.GetSize(), 4 + static_cast<Int64>(LireFichier(LNom).size()));
  TNetBaseChargementTenue U({2024, 1, 0, 0}, T.Perso);
  LFlux.SetPosition(0);
  U.N->LireDepuisFlux(R, F.get(), nullptr, 2);
  EXPECT_FALSE(R) << TexteRes(R);
  EXPECT_EQ(ContenuChargement(*U.Base), ContenuChargement(*T.Base));
  std::filesystem::remove(UTF8Encode(LNom));
  try {
    T.N->CopierFichierVersFormateur(F.get(), true);
    FAIL();
  } catch (const EExceptionEcritureFichier& E) {
    EXPECT_EQ(E.Message(), u"Echec VerifierValiditeFichiersOuverts");
  }
}

// The verifier of a loaded base waits while the base is read again (the main
// loop runs during a reading), and is active again afterwards when the
// reading installs no other.
TEST(ChargementNetBase, VerificateurInactifPendantLaLecture) {
  TDossierEssai D;
  const String LNom = CreerBaseFichierChargement(D, "Verifiee.xnet");
  IPtr<TPersonnalisationChargementEssai> P(Construire<TPersonnalisationChargementEssai>());
  P->AvecVerif = true;
  TNetBaseChargementTenue T({2024, 1, 0, 0}, P);
  IPtr<IResultat> R;
  T.N->Ouvrir(R, LNom, {}, nullptr);
  TVerificateurBase* V = T.N->GetVerificateur();
  ASSERT_NE(V, nullptr);
  V->SetActif(true);
  P->AvecVerif = false;
  struct TTemoin {
    TNetBase* N;
    std::vector<Boolean> Actifs;
    void Sur(TNetBase*, TypeEvenementNetBase E) {
      if (E == evt_FinLectureParametresBase && N->GetVerificateur()) Actifs.push_back(N->GetVerificateur()->GetActif());
    }
  } W{T.N, {}};
  T.N->AjouterEvenement(TEvenementNetBase::De<TTemoin, &TTemoin::Sur>(&W));
  T.N->Ouvrir(R, LNom, {}, nullptr);
  T.N->EnleverEvenement(TEvenementNetBase::De<TTemoin, &TTemoin::Sur>(&W));
  EXPECT_EQ(W.Actifs, std::vector<Boolean>{false});
  ASSERT_EQ(T.N->GetVerificateur(), V);
  EXPECT_TRUE(V->GetActif());
}

// A NetBase class that does not say how to make its copies cannot save a
// copy: refused with the reason, nothing written.
TEST(ChargementNetBase, CopieRefuseePourUneClasseSansNouvelleInstance) {
  class TNetBaseSansCopie : public TNetBaseChargementEssai {
    CY_CLASSE(TNetBaseSansCopie, TNetBaseChargementEssai)
   public:
    using TNetBaseChargementEssai::TNetBaseChargementEssai;
    TNetBase* NouvelleInstance(Integer AParametre, TBaseXi* ABase, Byte AOptions, IInformationApplication* AInfo,
                               IPersonnalisationNetBase* APerso) override {
      return TNetBase::NouvelleInstance(AParametre, ABase, AOptions, AInfo, APerso);
    }
  };
  TDossierEssai D;
  TBaseXiEssaiTenue B = NouvelleBaseEssai();
  IPtr<TPersonnalisationChargementEssai> P(Construire<TPersonnalisationChargementEssai>());
  IPtr<IInformationApplication> I(Construire<TInformationApplication>(
      String(u"Essai"), PBV_CY, GAI_ServiceWeb, TypeVersion{2024, 1, 0, 0}, TypePlateforme{}, FRANCE, Byte(0)));
  auto* N = Construire<TNetBaseSansCopie>(1, B.get(), Byte(0), I.get(), P.get());
  N->CreerBaseVide(nullptr, true, false);
  ASSERT_FALSE(N->CreerBase(D.Nom("Base.xnet"), {}, nullptr));
  const IPtr<IResultat> R = N->EnregistrerSous(D.Nom("Copie.xnet"), 2, 0.0);
  EXPECT_EQ(TexteRes(R), "Copie de la base impossible : la classe TNetBaseSansCopie ne crée pas ses copies");
  EXPECT_FALSE(std::filesystem::exists(D.Chemin / "Copie.xnet"));
  N->Detruire();
}

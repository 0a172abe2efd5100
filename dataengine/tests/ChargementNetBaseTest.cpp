// Loading and saving a NetBase through its base file: a base created, saved,
// closed and reopened equal; the verification after reading finds and repairs
// a broken reference; files refused by their header; an older file whose
// commands cannot be replayed left byte-identical with the reason; events of
// an opening; a failed save reported.
#include <gtest/gtest.h>

#include "BaseEssai.h"
#include "FichierNetBaseEssai.h"
#include "dataengine/CompactageNetBase.h"
#include "dataengine/CorrecteurArticle.h"
#include "dataengine/ExceptionsNet.h"
#include "dataengine/NetBase.h"
#include "dataengine/NetSessionDeTravail.h"
#include "dataengine/Verification.h"
#include "foundation/base/Progression.h"
#include "foundation/runtime/InformationApplication.h"
#include "foundation/serialisation/ContexteSerialisation.h"

using namespace cy;

namespace test_ChargementNetBaseTest {

using namespace cy::test_FichierNetBaseEssai;

TNetXi* FabriqueChargementEssai(const TypeCreationNetXi& C) {
  return Construire<TNetXiEssai>(static_cast<TBaseXiEssai*>(C.BaseXi), C.Xi, C.InfosNetBase, C.PersistanceChiffree,
                                 C.Sensibilite, C.TailleMoyenne, C.SignalModification);
}

class TPersonnalisationChargementEssai : public TObjetInterfacable, public virtual IPersonnalisationNetBase {
  CY_CLASSE(TPersonnalisationChargementEssai, TObjetInterfacable)
  CY_INTERFACES(IPersonnalisationNetBase)
 public:
  IPtr<TServeurFixeFichierEssai> Serveur{Construire<TServeurFixeFichierEssai>()};
  Boolean AvecVerif = false;

  IPtr<IContexteSerialisation> CreerContexteSerialisation(TNetBase*) override {
    return IPtr<IContexteSerialisation>(Construire<TContexteSerialisation>());
  }
  IPtr<IFichierNetBase> CreerFichier(TNetBase* N) override {
    return IPtr<IFichierNetBase>(Construire<TFichierBaseEssai>(static_cast<INetBaseFichier*>(N), String(u".xnet")));
  }
  void GetModesOuverture(std::vector<Byte>& AModes, TNetBase*) override { AModes = {cModeOuvertureLectureEcriture}; }
  IPtr<ISessionDeTravail> CreerSignalModification(TGestionnaireInvocateursMultiples* I, TNetBase* N) override {
    return IPtr<ISessionDeTravail>(Construire<TNetSessionDeTravail>(N->GetBaseXi(), I, nullptr));
  }
  IPtr<IInterface> GetPatcheurs(TNetBase*) override { return nullptr; }
  void AjouterProxies(TNetBase*) override {}
  void ApresChargementDepuisFlux(TNetBase*, Boolean) override {}
  void RetirerProxies(TNetBase*) override {}
  void AvantFermeture(TNetBase*) override {}
  IPtr<IListeNetFormatterClass> GetListeFormateurs() override {
    if (!Liste)
      Liste = IPtr<IListeNetFormatterClass>(Construire<TListeFormateursEssai>(
          static_cast<IInterface*>(static_cast<IGestionChiffrementAsymSecretChiffrementSymetrique*>(Serveur.get())),
          false));
    return Liste;
  }
  TVerificateurBase* CreerVerificateur(TBaseXi* B) override;
  Boolean AvecVerificateur() override { return AvecVerif; }
  void PreparerProxies(TNetBase*) override {}
  IPtr<IObservateurFichierNetBase> GetObservateurFichier() override { return nullptr; }
  void ApresVerrouillageMAJ(TNetBase*) override {}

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

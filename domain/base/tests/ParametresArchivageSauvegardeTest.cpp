// Archiving and backup parameters: defaults and default folders, setters that
// record and announce, the byte forms against hand-made fixtures, rollback,
// the product's folder names and copies, the stored blocks and the stored
// layouts that refuse to read or write, and the folder creation kept inside
// its root.
#include <gtest/gtest.h>

#include "OctetsParametresEssai.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <unistd.h>

#include "dataengine/BaseXi.h"
#include "dataengine/CommandeModification.h"
#include "domain/base/NetParametresStockes.h"
#include "domain/base/ParametresArchivageSauvegarde.h"
#include "domain/base/ParametresProprietes.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/CodageLE.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/base/Stream.h"
#include "foundation/runtime/ConfigurationModeles.h"
#include "foundation/security/Chiffreur.h"
#include "foundation/security/ChiffreurBase.h"
#include "foundation/security/essai/SecretFixeEssai.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/CustomParametre.h"

using namespace cy;

namespace test_ParametresArchivageSauvegardeTest {

using test_OctetsParametres::Ecrire;
using test_OctetsParametres::Lire;
using test_OctetsParametres::TOctets;

class TBaseArchivageEssai : public TBaseXi {
  CY_CLASSE(TBaseArchivageEssai, TBaseXi)
 public:
  TBaseArchivageEssai() : TBaseXi(0) {}
  void CreerTables() override {}
};

// The stored form of a block as a journal of the changes handed to it.
class TPersistanceArchivageEssai : public TObjetInterfacable, public virtual IPersistanceParametresBase {
  CY_CLASSE(TPersistanceArchivageEssai, TObjetInterfacable)
  CY_INTERFACES(IPersistanceParametresBase)
 public:
  struct TChangement {
    Integer Numero;
    String Nom;
    IPtr<ICustomParametre> Valeur;
  };
  TPersistanceArchivageEssai() : TObjetInterfacable(true) {}
  void ModifierParametre(Integer AIndice, const TDictionnaireParametres& AArguments, Integer) override {
    for (const auto& [N, V] : AArguments.Elements()) Changements.push_back({AIndice, N, V});
  }
  Boolean EstModificationLocale() override { return false; }
  Integer GetRangBase() override { return 0; }
  String GetNomFichierBase() override { return NomFichier; }
  Boolean EstBaseChargee() override { return true; }
  std::vector<TChangement> Changements;
  String NomFichier = u"/srv/bases/Ecole.cyb";
};

class TGestionnaireRepertoireEssai : public TObjetInterfacable, public virtual IGestionnaireRepertoire {
  CY_CLASSE(TGestionnaireRepertoireEssai, TObjetInterfacable)
  CY_INTERFACES(IGestionnaireRepertoire)
 public:
  String GetRepertoire(const String& ACle) override {
    Cles.push_back(ACle);
    return Repertoire;
  }
  String Repertoire;
  std::vector<String> Cles;
};

struct TEcouteArchivage {
  void Recevoir(TPublisher*, const TArray<String>& AEvenement, void*) {
    String L;
    for (const String& M : AEvenement) L += (L.empty() ? u"" : u"/") + M;
    Recus.push_back(L);
  }
  TypeCallbackNotification Callback() {
    return TypeCallbackNotification::De<TEcouteArchivage, &TEcouteArchivage::Recevoir>(this);
  }
  std::vector<String> Recus;
};

IPtr<IChiffreurBase> ChiffreurArchivageEssai() {
  IPtr<IChiffreurBase> L(static_cast<IChiffreurBase*>(Construire<TChiffreurBase>()));
  L->SetGestionSecret(IPtr<IGestionSecretChiffrementSymetrique>(Construire<TSecretFixeEssai>(5, 3, 5, 3)));
  return L;
}

// A base holding the block (with a cipher, a stored-form journal and a
// listener of every event of the base).
template <class T>
struct TFixtureArchivage {
  explicit TFixtureArchivage(T* ABloc, Boolean AChiffreur = true)
      : Base(Construire<TBaseArchivageEssai>()), Bloc(ABloc) {
    Base->AjouterParametres(Bloc);
    if (AChiffreur) Bloc->SetChiffreurBase(ChiffreurArchivageEssai());
    Persistance = IPtr<TPersistanceArchivageEssai>(Construire<TPersistanceArchivageEssai>());
    Bloc->SetPersistance(IPtr<IPersistanceParametresBase>(Persistance.get()));
    Base->GetPublisher()->Abonner(Ecoute.Callback(), {});
  }
  ~TFixtureArchivage() {
    Base->GetPublisher()->Desabonner(Ecoute.Callback(), {});
    Bloc->SetPersistance(nullptr);
    Base->Free();
  }
  TBaseArchivageEssai* Base;
  T* Bloc;
  IPtr<TPersistanceArchivageEssai> Persistance;
  TEcouteArchivage Ecoute;
};


const String cCheminArchivage = u"PARAMBASE/TParametresArchivage/ApresModification/";

// ---- Defaults -----------------------------------------------------------------------------------

TEST(ParametresArchivageSauvegarde, DefautsArchivage) {
  TParametresProprietes* Proprietes = Construire<TParametresProprietes>();
  TFixtureArchivage<TParametresArchivage> F(Construire<TParametresArchivage>(Proprietes));
  auto* A = F.Bloc;
  EXPECT_TRUE(A->EstInitialise());
  EXPECT_EQ(A->ParametresProprietes(), Proprietes);
  // 45000.5 is noon: 08:00 is past, so the flag moves the next archiving to tomorrow.
  struct TCas {
    Double Maintenant;
    Boolean Demain;
    Double Prochain;
  };
  for (const TCas& K : {TCas{45000.5, false, 45000 + 1.0 / 3}, TCas{45000.5, true, 45001 + 1.0 / 3},
                        TCas{45000.25, true, 45000 + 1.0 / 3}}) {
    A->ReinitialiserA(TDateTime(K.Maintenant), K.Demain);
    EXPECT_DOUBLE_EQ(A->GetDateProchainArchivage().Valeur, K.Prochain) << K.Maintenant << K.Demain;
  }
  EXPECT_TRUE(A->GetArchivageActif());
  EXPECT_EQ(A->GetOptionsArchivage(), TypeOptionsArchivage{oaQuotidien});
  EXPECT_DOUBLE_EQ(A->GetHeureArchivage().Valeur, 1.0 / 3);
  EXPECT_EQ(A->GetNombreArchivesMax(), 15);
  EXPECT_FALSE(A->GetAvecPhoto());
  EXPECT_FALSE(A->GetAvecDocJoint());
  EXPECT_FALSE(A->GetAvecLettreEnvoyee());
  // The folder is held enciphered: the bytes are not the clear text.
  EXPECT_FALSE(A->GetRepertoireArchivage().IsEmpty());
  EXPECT_EQ(A->RepertoireEnClair(), u"/srv/bases/Archives");
  // Reset records and announces nothing.
  EXPECT_TRUE(F.Persistance->Changements.empty());
  EXPECT_TRUE(F.Ecoute.Recus.empty());
  Proprietes->Free();
}

TEST(ParametresArchivageSauvegarde, DefautsSauvegarde) {
  TFixtureArchivage<TParametresSauvegarde> F(Construire<TParametresSauvegarde>(nullptr));
  auto* S = F.Bloc;
  S->Reinitialiser();
  EXPECT_TRUE(S->GetSauvegardeActive());
  EXPECT_EQ(S->GetFrequenceSauvegarde(), 24);
  EXPECT_EQ(S->GetCompteurDerniereSauvegarde(), 0);
  EXPECT_EQ(S->GetDateDerniereSauvegarde().Valeur, 0);
  EXPECT_EQ(S->RepertoireEnClair(), u"/srv/bases/Sauvegardes");
  EXPECT_TRUE(F.Persistance->Changements.empty());

  // A base whose cipher has no secret yet: the reset leaves the folder empty,
  // an explicit initialisation of the folder reports the missing cipher.
  TParametresSauvegardeMonoposte* M = Construire<TParametresSauvegardeMonoposte>(nullptr);
  F.Base->AjouterParametres(M);
  M->SetChiffreurBase(IPtr<IChiffreurBase>(static_cast<IChiffreurBase*>(Construire<TChiffreurBase>())));
  M->Reinitialiser();
  EXPECT_TRUE(M->GetRepertoireSauvegarde().IsEmpty());
  EXPECT_EQ(M->GetFrequenceSauvegarde(), 24);
  EXPECT_THROW(M->InitialiserRepertoire(false), Exception);
}

TEST(ParametresArchivageSauvegarde, RepertoireParDefautDuGestionnaire) {
  TFixtureArchivage<TParametresArchivage> F(Construire<TParametresArchivage>(nullptr));
  IPtr<TGestionnaireRepertoireEssai> G(Construire<TGestionnaireRepertoireEssai>());
  F.Base->Extensions().AjouterExtension(GetGuidInterface<IGestionnaireRepertoire>(), G.get());
  // The manager has no folder: the base file's folder with the folder name.
  EXPECT_EQ(F.Bloc->RepertoireParDefaut(), u"/srv/bases/Archives");
  // A folder from the manager is used alone (the product never adds its name).
  G->Repertoire = u"/srv/arch";
  EXPECT_EQ(F.Bloc->RepertoireParDefaut(), u"/srv/arch");
  EXPECT_EQ(G->Cles.back(), u"ARCHIVAGE");
  // The shared class with its Boolean set adds the folder name.
  TParametresCPArchivage* Ajout = Construire<TParametresCPArchivage>(u"Archives", true);
  F.Base->AjouterParametres(Ajout);
  EXPECT_EQ(Ajout->RepertoireParDefaut(), u"/srv/arch/Archives");
  TParametresSauvegarde* S = Construire<TParametresSauvegarde>(nullptr);
  F.Base->AjouterParametres(S);
  EXPECT_EQ(S->RepertoireParDefaut(), u"/srv/arch");
  EXPECT_EQ(G->Cles.back(), u"SAUVEGARDE");
  F.Base->Extensions().SupprimerExtension(GetGuidInterface<IGestionnaireRepertoire>());
}

// ---- Setters ------------------------------------------------------------------------------------

TEST(ParametresArchivageSauvegarde, SettersEnregistrentEtAnnoncent) {
  TFixtureArchivage<TParametresArchivage> F(Construire<TParametresArchivage>(nullptr));
  auto* A = F.Bloc;
  A->ReinitialiserA(TDateTime(45000.5), false);
  auto& J = F.Persistance->Changements;

  // Equal values: nothing recorded nor announced.
  A->SetHeureArchivage(TDateTime(1.0 / 3));
  A->SetOptionsArchivage(TypeOptionsArchivage{oaQuotidien});
  // The same folder enciphered again (other bytes, same clear text).
  const TypeChaineChiffree Meme = A->ChiffrerChaine(u"/srv/bases/Archives");
  EXPECT_FALSE(Meme == A->GetRepertoireArchivage());
  A->SetRepertoireArchivage(Meme);
  EXPECT_TRUE(J.empty());
  EXPECT_TRUE(F.Ecoute.Recus.empty());

  struct TCas {
    std::function<void()> Changer;
    Integer Numero;
    const char16_t* Nom;
    const char16_t* Cle;
  };
  const TypeChaineChiffree Autre = A->ChiffrerChaine(u"/srv/autre");
  const TCas Cas[] = {
      {[&] { A->SetArchivageActif(false); }, 0, u"AArchivageActif", u"ARCHIVAGEACTIF"},
      {[&] { A->SetOptionsArchivage(TypeOptionsArchivage{oaAChaqueOuverture, oaAPremiereOuverture}); }, 1,
       u"AOptionsArchivage", u"OPTIONSARCHIVAGE"},
      {[&] { A->SetHeureArchivage(TDateTime(0.75)); }, 2, u"AHeureArchivage", u"HEUREARCHIVAGE"},
      {[&] { A->SetNombreArchivesMax(3); }, 3, u"ANombreArchivesMax", u"NOMBREARCHIVESMAX"},
      {[&] { A->SetRepertoireArchivage(Autre); }, 4, u"ARepertoireArchivage", u"REPERTOIREARCHIVAGE"},
      {[&] { A->SetDateProchainArchivage(TDateTime(45002)); }, 5, u"ADateProchainArchivage", u"DATEPROCHAINARCHIVAGE"},
      {[&] { A->SetAvecPhoto(true); }, 6, u"AAvecPhoto", u"AVECPHOTO"},
      {[&] { A->SetAvecDocJoint(true); }, 7, u"AAvecDocJoint", u"AVECDOCJOINT"},
      {[&] { A->SetAvecLettreEnvoyee(true); }, 8, u"AAvecLettreEnvoyee", u"AVECLETTREENVOYEE"},
  };
  for (const TCas& K : Cas) {
    J.clear();
    F.Ecoute.Recus.clear();
    K.Changer();
    ASSERT_EQ(J.size(), 1u) << String(K.Nom).size();
    EXPECT_EQ(J[0].Numero, K.Numero);
    EXPECT_EQ(J[0].Nom, K.Nom);
    EXPECT_EQ(F.Ecoute.Recus, std::vector<String>{cCheminArchivage + K.Cle});
  }
  // The options travel as a Cardinal whose low byte is the set; the folder as its enciphered bytes.
  J.clear();
  A->SetOptionsArchivage(TypeOptionsArchivage{oaQuotidien});
  IPtr<IParametreCardinal> C;
  ASSERT_TRUE(Supports<IParametreCardinal>(J[0].Valeur, C));
  EXPECT_EQ(C->GetValeur(), 2u);
  J.clear();
  A->SetRepertoireArchivage(A->ChiffrerChaine(u"/srv/encore"));
  IPtr<IParametreBytes> O;
  ASSERT_TRUE(Supports<IParametreBytes>(J[0].Valeur, O));
  EXPECT_EQ(O->GetValeur(), A->GetRepertoireArchivage().FValeurChiffree);
}

TEST(ParametresArchivageSauvegarde, RejeuEtValeursHorsType) {
  TFixtureArchivage<TParametresArchivage> F(Construire<TParametresArchivage>(nullptr));
  auto* A = F.Bloc;
  TDictionnaireParametres P;
  P.Ajouter(u"AOptionsArchivage", CreerParametreCardinal(0x105, u"AOptionsArchivage"));
  A->AppliquerModification(1, P);
  // Higher bytes are dropped: the low byte holds the first and third options.
  EXPECT_EQ(A->GetOptionsArchivage(), (TypeOptionsArchivage{oaAChaqueOuverture, oaAPremiereOuverture}));
  // A bit naming no option is refused and nothing changes.
  TDictionnaireParametres Hors;
  Hors.Ajouter(u"AOptionsArchivage", CreerParametreCardinal(0x08, u"AOptionsArchivage"));
  EXPECT_THROW(A->AppliquerModification(1, Hors), EConvertError);
  EXPECT_EQ(A->GetOptionsArchivage(), (TypeOptionsArchivage{oaAChaqueOuverture, oaAPremiereOuverture}));
  // An unknown number does nothing.
  F.Persistance->Changements.clear();
  A->AppliquerModification(9, P);
  EXPECT_TRUE(F.Persistance->Changements.empty());
  // The backup's counter replayed through its setter.
  TParametresSauvegardeMonoposte* S = Construire<TParametresSauvegardeMonoposte>(nullptr);
  F.Base->AjouterParametres(S);
  TDictionnaireParametres Compteur;
  Compteur.Ajouter(u"ACompteurDerniereSauvegarde", CreerParametreInteger(7, u"ACompteurDerniereSauvegarde"));
  S->AppliquerModification(3, Compteur);
  EXPECT_EQ(S->GetCompteurDerniereSauvegarde(), 7);
}

// ---- Byte forms ---------------------------------------------------------------------------------

TEST(ParametresArchivageSauvegarde, FormesOctetsArchivage) {
  // Without cipher the folder bytes are kept as they are.
  TFixtureArchivage<TParametresArchivage> F(Construire<TParametresArchivage>(nullptr), false);
  auto* A = F.Bloc;
  const TBytes Dossier{0xDE, 0xAD, 0xBE};
  const TBytes Attendu = TOctets()
                             .Bool(true)
                             .Card(0x05)
                             .Dbl(0.75)
                             .Int(9)
                             .Octets(Dossier)
                             .Dbl(45001.25)
                             .Bool(false)
                             .Bool(true)
                             .Bool(false)
                             .B;
  Lire(Attendu, [&](IFormatter* Fo) { A->LireValeurs(Fo); });
  EXPECT_TRUE(A->GetArchivageActif());
  EXPECT_EQ(A->GetOptionsArchivage(), (TypeOptionsArchivage{oaAChaqueOuverture, oaAPremiereOuverture}));
  EXPECT_DOUBLE_EQ(A->GetHeureArchivage().Valeur, 0.75);
  EXPECT_EQ(A->GetNombreArchivesMax(), 9);
  EXPECT_EQ(A->GetRepertoireArchivage().FValeurChiffree, Dossier);
  EXPECT_DOUBLE_EQ(A->GetDateProchainArchivage().Valeur, 45001.25);
  EXPECT_TRUE(A->GetAvecDocJoint());
  EXPECT_EQ(Ecrire([&](IFormatter* Fo) { A->EcrireValeurs(Fo); }), Attendu);
  // No local property: the rollback form is the same.
  EXPECT_EQ(Ecrire([&](IFormatter* Fo) { A->EcrireValeursRollback(Fo); }), Attendu);
  // Options naming no option, or a truncated stream: refused, nothing stored.
  TBytes Hors = Attendu;
  Hors[1] = 0x10;
  EXPECT_THROW(Lire(Hors, [&](IFormatter* Fo) { A->LireValeurs(Fo); }), EConvertError);
  const TBytes Court(Attendu.begin(), Attendu.end() - 2);
  EXPECT_THROW(Lire(Court, [&](IFormatter* Fo) { A->LireValeurs(Fo); }), Exception);
  EXPECT_EQ(Ecrire([&](IFormatter* Fo) { A->EcrireValeurs(Fo); }), Attendu);
  EXPECT_TRUE(F.Persistance->Changements.empty());
  // Without a cipher the folder can be neither stored nor created.
  EXPECT_THROW(A->InitialiserRepertoire(true), Exception);
  EXPECT_EQ(A->GetRepertoireArchivage().FValeurChiffree, Dossier);
}

TEST(ParametresArchivageSauvegarde, FormesOctetsSauvegardeEtBlocStocke) {
  TFixtureArchivage<TParametresSauvegarde> F(Construire<TParametresSauvegarde>(nullptr));
  auto* S = F.Bloc;
  S->Reinitialiser();
  S->SetFrequenceSauvegarde(12);
  S->SetCompteurDerniereSauvegarde(4);
  S->SetDateDerniereSauvegarde(TDateTime(45010.5));
  const TBytes Dossier = S->GetRepertoireSauvegarde().FValeurChiffree;
  const TBytes Attendu = TOctets().Bool(true).Int(12).Octets(Dossier).Int(4).Dbl(45010.5).B;
  EXPECT_EQ(Ecrire([&](IFormatter* Fo) { S->EcrireValeurs(Fo); }), Attendu);

  // The stored block: its name, then the values; read back into another block
  // of the same base, whose folder deciphers to the same text.
  TNetParametresSauvegarde* N = Construire<TNetParametresSauvegarde>(nullptr, S);
  EXPECT_EQ(N->GetNom(), u"PRMSAUV");
  const TBytes Stocke = Ecrire([&](IFormatter* Fo) { N->Ecrire(Fo); });
  TBytes AttenduStocke = TOctets().Str("PRMSAUV").B;
  AttenduStocke.insert(AttenduStocke.end(), Attendu.begin(), Attendu.end());
  EXPECT_EQ(Stocke, AttenduStocke);
  TParametresSauvegarde* Relu = Construire<TParametresSauvegarde>(nullptr);
  F.Base->AjouterParametres(Relu);
  Relu->SetChiffreurBase(S->GetChiffreurBase());
  TNetParametresSauvegarde* NR = Construire<TNetParametresSauvegarde>(nullptr, Relu);
  Lire(Stocke, [&](IFormatter* Fo) { NR->Lire(Fo); });
  EXPECT_EQ(Relu->GetFrequenceSauvegarde(), 12);
  EXPECT_EQ(Relu->RepertoireEnClair(), u"/srv/bases/Sauvegardes");
  // Another block's name is refused.
  TNetParametresSauvegardeMonoposte* NM = Construire<TNetParametresSauvegardeMonoposte>(nullptr, nullptr);
  EXPECT_EQ(NM->GetNom(), u"PRMSAUVMONO");
  EXPECT_THROW(Lire(Stocke, [&](IFormatter* Fo) { NM->Lire(Fo); }), Exception);
  N->Free();
  NR->Free();
  NM->Free();
}

// ---- Rollback -----------------------------------------------------------------------------------

TEST(ParametresArchivageSauvegarde, RollbackRestaureLeBloc) {
  TFixtureArchivage<TParametresArchivage> F(Construire<TParametresArchivage>(nullptr));
  auto* A = F.Bloc;
  A->ReinitialiserA(TDateTime(45000.5), false);
  const TBytes Avant = Ecrire([&](IFormatter* Fo) { A->EcrireValeursRollback(Fo); });
  TInfosRollbackParametresBase Instantane(TInfosRollbackParametresBase::NomPour(A), A);
  Instantane.SerialiserParametres();
  A->SetNombreArchivesMax(2);
  A->SetRepertoireArchivage(A->ChiffrerChaine(u"/ailleurs"));
  A->SetAvecPhoto(true);
  EXPECT_EQ(F.Persistance->Changements.size(), 3u);
  Instantane.Rollback(TypeCasSimuRollback{});
  EXPECT_EQ(Ecrire([&](IFormatter* Fo) { A->EcrireValeursRollback(Fo); }), Avant);
  EXPECT_EQ(A->GetNombreArchivesMax(), 15);
  EXPECT_EQ(A->RepertoireEnClair(), u"/srv/bases/Archives");
}

// ---- Product classes ----------------------------------------------------------------------------

TEST(ParametresArchivageSauvegarde, NomsDeDossierEtCopies) {
  TParametresProprietes* P = Construire<TParametresProprietes>();
  TParametresArchivage* A = Construire<TParametresArchivage>(P);
  TParametresSauvegarde* S = Construire<TParametresSauvegarde>(P);
  TParametresSauvegardeMonoposte* M = Construire<TParametresSauvegardeMonoposte>(P);
  EXPECT_EQ(A->NomRepertoire(), u"Archives");
  EXPECT_EQ(S->NomRepertoire(), u"Sauvegardes");
  EXPECT_EQ(M->NomRepertoire(), u"SauvegardesMonoposte");
  for (const Boolean B : {A->AjouterNomRepertoire(), S->AjouterNomRepertoire(), M->AjouterNomRepertoire()})
    EXPECT_FALSE(B);

  A->SetNombreArchivesMax(4);
  M->SetFrequenceSauvegarde(6);
  TParametresCPArchivage* CA = A->Copier();
  TParametresCPSauvegarde* CS = S->Copier();
  TParametresCPSauvegarde* CM = M->Copier();
  EXPECT_EQ(CA->ClassName(), u"TParametresArchivage");
  EXPECT_EQ(CS->ClassName(), u"TParametresSauvegarde");
  EXPECT_EQ(CM->ClassName(), u"TParametresSauvegardeMonoposte");
  EXPECT_EQ(dynamic_cast<TParametresArchivage*>(CA)->ParametresProprietes(), P);
  EXPECT_EQ(dynamic_cast<TParametresSauvegardeMonoposte*>(CM)->ParametresProprietes(), P);
  EXPECT_EQ(CA->GetNombreArchivesMax(), 4);
  EXPECT_EQ(CM->GetFrequenceSauvegarde(), 6);
  EXPECT_NE(CA, A);
  // The shared classes copy as themselves.
  TParametresCPSauvegarde* Partage = Construire<TParametresCPSauvegarde>(u"Copies", true);
  TParametresCPSauvegarde* CP = Partage->Copier();
  EXPECT_EQ(CP->ClassName(), u"TParametresCPSauvegarde");
  EXPECT_EQ(CP->NomRepertoire(), u"Copies");
  EXPECT_TRUE(CP->AjouterNomRepertoire());
  for (TParametresBase* O : std::initializer_list<TParametresBase*>{A, S, M, CA, CS, CM, Partage, CP, P}) O->Free();
}

// ---- Stored layouts not built --------------------------------------------------------------------

TEST(ParametresArchivageSauvegarde, FormesStockeesNonDisponibles) {
  struct TCas {
    TNetParametresNonDisponible* Forme;
    const char16_t* Nom;
  };
  const TCas Cas[] = {
      {Construire<TNetParametresConfiguration>(nullptr, nullptr), u"CFG"},
      {Construire<TNetParametresCompetences>(nullptr, nullptr), u"Competences"},
      {Construire<TNetParametresIndispoParDefaut>(nullptr, nullptr), u"INDISPO"},
      {Construire<TNetParametresModificationTraduction>(nullptr, nullptr), u"ModifTraduction"},
      {Construire<TNetParametresNotation>(nullptr, nullptr), u"Notation"},
      {Construire<TNetParametresProprietes>(nullptr, nullptr), u"PROPRIETES"},
      {Construire<TNetParametresStatutProfesseur>(nullptr, nullptr), u"STPR"},
      {Construire<TNetParametresTemps>(nullptr, nullptr), u"TPS"},
      {Construire<TNetParametresLibelleHeure>(nullptr, nullptr), u"LIBH"},
      {Construire<TNetParametresDemiPension>(nullptr, nullptr), u"DP"},
      {Construire<TNetParametresLibelleSequence>(nullptr, nullptr), u"LIBS"},
      {Construire<TNetParametresSite>(nullptr, nullptr), u"SIT"},
  };
  for (const TCas& K : Cas) {
    EXPECT_EQ(K.Forme->GetNom(), K.Nom);
    const String Message = String(u"Lecture et écriture du bloc de paramètres « ") + K.Nom +
                           u" » non disponibles dans cette version";
    try {
      Ecrire([&](IFormatter* Fo) { K.Forme->Ecrire(Fo); });
      ADD_FAILURE() << "writing succeeded";
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), Message);
    }
    EXPECT_THROW(Lire(TOctets().Str("CFG").B, [&](IFormatter* Fo) { K.Forme->Lire(Fo); }),
                 Exception);
    K.Forme->Free();
  }
}

// ---- Folder creation ----------------------------------------------------------------------------

TEST(ParametresArchivageSauvegarde, CreationDuDossierConfinee) {
  namespace fs = std::filesystem;
  const fs::path Racine = fs::temp_directory_path() / ("cy_archivage_" + std::to_string(::getpid()));
  fs::remove_all(Racine);
  fs::create_directories(Racine);
  {
    TFixtureArchivage<TParametresArchivage> F(Construire<TParametresArchivage>(nullptr));
    F.Persistance->NomFichier = UTF8ToString((Racine / "Ecole.cyb").string());
    auto* A = F.Bloc;
    // An empty folder takes the default one, created beside the base file.
    A->InitialiserRepertoire(false);
    EXPECT_TRUE(fs::is_directory(Racine / "Archives"));
    // A stored folder inside the root is created with its parents.
    A->SetRepertoireArchivage(A->ChiffrerChaine(UTF8ToString((Racine / "a" / "b").string())));
    A->InitialiserRepertoire(false);
    EXPECT_TRUE(fs::is_directory(Racine / "a" / "b"));
    // Outside the root, through "..", or with a control character: refused, nothing created.
    for (const std::string& Hostile : {(Racine / ".." / "evade").string(), std::string("/etc/cy_evade"),
                                       (Racine / "c\nd").string()}) {
      A->SetRepertoireArchivage(A->ChiffrerChaine(UTF8ToString(Hostile)));
      EXPECT_THROW(A->InitialiserRepertoire(false), Exception) << Hostile;
      EXPECT_FALSE(fs::exists(Hostile)) << Hostile;
    }
    // Forced: back to the default folder.
    A->InitialiserRepertoire(true);
    EXPECT_EQ(A->RepertoireEnClair(), UTF8ToString((Racine / "Archives").string()));

    TParametresSauvegarde* S = Construire<TParametresSauvegarde>(nullptr);
    F.Base->AjouterParametres(S);
    S->SetChiffreurBase(A->GetChiffreurBase());
    S->SetPersistance(IPtr<IPersistanceParametresBase>(F.Persistance.get()));
    S->InitialiserRepertoire(false);
    EXPECT_TRUE(fs::is_directory(Racine / "Sauvegardes"));
    S->SetPersistance(nullptr);
  }
  fs::remove_all(Racine);
}

}  // namespace test_ParametresArchivageSauvegardeTest

// The NetBase of the user base: format version and products, the refusal of
// too old a base, its stored tables and their layouts by version, the
// managers registered for their tables, the run-time blocks in order, the
// password-entry block of older files, and a user-base file written, read
// back, and refused for another product.
#include <gtest/gtest.h>

#include "BaseUTIEssai.h"
#include "dataengine/NetDonnee.h"
#include "dataengine/NetSessionDeTravail.h"
#include "dataengine/tests/FichierNetBaseEssai.h"
#include "foundation/base/CodageLE.h"
#include "foundation/runtime/InformationApplication.h"
#include "users/uti/GestionnairesArticlesInitiauxUTI.h"
#include "users/uti/NetTableUTI_ServeurDonnees.h"

namespace test_NetBaseUTITest {

using namespace ::cy;
using namespace ::cy::test_BaseUTIEssai;

using namespace cy::test_FichierNetBaseEssai;

// A user base's NetBase over a base, destroyed with its holder.
struct TNetBaseUTITenue {
  TNetBaseUTI* N;
  explicit TNetBaseUTITenue(TBaseXiUTI* B, IPersonnalisationNetBase* P = nullptr,
                            IInformationApplication* I = nullptr, IPtr<IInterlocuteur> ALocal = nullptr) {
    N = Construire<TNetBaseUTI>(1, B, Byte(0), I, P, std::move(ALocal));
  }
  ~TNetBaseUTITenue() { N->Detruire(); }
};

std::vector<String> NomsEtClasses(const TNetBase& N) {
  std::vector<String> R;
  for (TNetXi* X : N.GetNetXi()) R.push_back(X->GetNom() + u":" + X->ClassName());
  return R;
}

IPtr<IInformationApplication> InformationEssai() {
  return IPtr<IInformationApplication>(Construire<TInformationApplication>(
      String(u"Essai"), PBV_CY, GAI_ServiceWeb, TypeVersion{2026, 1, 0, 0}, TypePlateforme{}, FRANCE, Byte(0)));
}

// Format 13 once the product is set; a product is accepted when it is the
// NetBase's or one of the further ones; opening options 1 at creation.
TEST(NetBaseUTI, ProduitsEtVersionFormat) {
  TBaseUTITenue B = NouvelleBaseUTI();
  TNetBaseUTITenue T(B.get());
  EXPECT_EQ(T.N->GetOptionsOuverture(), 1);
  EXPECT_TRUE(T.N->GetVersionFormat().EstVide());
  EXPECT_EQ(T.N->GetBaseUTI(), B.get());
  T.N->DefinirProduitBaseUtilisateurs(PBV_CY, TypeProduitsBrenva{});
  EXPECT_EQ(T.N->GetVersionFormat(), TypeVersion{13});
  EXPECT_EQ(T.N->GetVersionApplication(), TypeVersion{13});
  EXPECT_EQ(T.N->GetProduit(), PBV_CY);
  struct TCas {
    TypeProduitBrenva Produit;
    Boolean Accepte;
  };
  for (const TCas& C : {TCas{PBV_CY, true}, TCas{PBV_TABULAPRIM, false}, TCas{PBV_BASEUTILISATEUR, false},
                        TCas{PBV_NONASSIGNE, false}})
    EXPECT_EQ(T.N->ProduitAccepte(C.Produit), C.Accepte) << C.Produit;
  T.N->DefinirProduitBaseUtilisateurs(PBV_CY, TypeProduitsBrenva{PBV_TABULAPRIM, PBV_MERIDA});
  EXPECT_TRUE(T.N->ProduitAccepte(PBV_TABULAPRIM));
  EXPECT_TRUE(T.N->ProduitAccepte(PBV_MERIDA));
  EXPECT_FALSE(T.N->ProduitAccepte(PBV_HORALIS));
}

// The engine's 0 becomes 1 for a header read; a newer file's refusal passes unchanged.
TEST(NetBaseUTI, VerificationVersionOuverture) {
  TBaseUTITenue B = NouvelleBaseUTI();
  TNetBaseUTITenue T(B.get());
  T.N->DefinirProduitBaseUtilisateurs(PBV_CY, TypeProduitsBrenva{});
  IPtr<IResultat> R;
  EXPECT_EQ(T.N->VerifierVersionOuverture(1, TypeVersion{12}, PBV_CY, R), 1);
  EXPECT_FALSE(R);
  // A file whose header could not be read (-1), could not be opened (-2) or
  // does not exist (-3) is not accepted: the opening says why.
  for (Integer LCode : {-1, -2, -3}) EXPECT_EQ(T.N->VerifierVersionOuverture(LCode, TypeVersion{}, PBV_CY, R), 0);
  EXPECT_FALSE(R);
  EXPECT_EQ(T.N->VerifierVersionOuverture(1, TypeVersion{14}, PBV_CY, R), -1);
  ASSERT_TRUE(R);
}

// Below version 6 the base is refused and no table is stored; from 6 on the
// four server tables are, with the older layouts below 8.0.3.
TEST(NetBaseUTI, TablesStockeesParVersion) {
  struct TCas {
    TypeVersion Version;
    std::vector<String> Attendu;
  };
  const TCas LCas[] = {
      {TypeVersion{5, 9}, {}},
      {TypeVersion{6, 0},
       {u"GroupeUtilisateurs:TNetGroupeUtilisateursAvant_8_0_4", u"ModeleServeurDonnees:TNetModeleServeurDonnees",
        u"PAYSBU:TNetPaysBU", u"REGIONBU:TNetRegionBU", u"ServeurDonnees:TNetServeurDonneesAvant_8_0_3",
        u"ServeurSecondaire:TNetServeurSecondaireAvant_8_0_3",
        u"UTILISATEURSERVEURDONNEES:TNetUtilisateurServeurDonnees", u"VILLEBU:TNetVilleBU"}},
      {TypeVersion{8, 0, 3},
       {u"GroupeUtilisateurs:TNetGroupeUtilisateursAvant_8_0_4", u"ModeleServeurDonnees:TNetModeleServeurDonnees",
        u"PAYSBU:TNetPaysBU", u"REGIONBU:TNetRegionBU", u"ServeurDonnees:TNetServeurDonnees", u"ServeurSecondaire:TNetServeurSecondaire",
        u"UTILISATEURSERVEURDONNEES:TNetUtilisateurServeurDonnees", u"VILLEBU:TNetVilleBU"}},
      {TypeVersion{8, 0, 4},
       {u"GroupeUtilisateurs:TNetGroupeUtilisateursAvant_9_0_0", u"ModeleServeurDonnees:TNetModeleServeurDonnees",
        u"PAYSBU:TNetPaysBU", u"REGIONBU:TNetRegionBU", u"ServeurDonnees:TNetServeurDonnees", u"ServeurSecondaire:TNetServeurSecondaire",
        u"UTILISATEURSERVEURDONNEES:TNetUtilisateurServeurDonnees", u"VILLEBU:TNetVilleBU"}},
      // A base of version "10" holds the policy, which first appeared in 10.0.0.
      {TypeVersion{10},
       {u"GroupeUtilisateurs:TNetGroupeUtilisateurs", u"ModeleServeurDonnees:TNetModeleServeurDonnees",
        u"PAYSBU:TNetPaysBU", u"POLITIQUESECURITE:TNetPolitiqueSecurite", u"REGIONBU:TNetRegionBU",
        u"ServeurDonnees:TNetServeurDonnees",
        u"ServeurSecondaire:TNetServeurSecondaire", u"UTILISATEURSERVEURDONNEES:TNetUtilisateurServeurDonnees", u"VILLEBU:TNetVilleBU"}},
      {TypeVersion{13},
       {u"GroupeUtilisateurs:TNetGroupeUtilisateurs", u"ModeleServeurDonnees:TNetModeleServeurDonnees",
        u"PAYSBU:TNetPaysBU", u"POLITIQUESECURITE:TNetPolitiqueSecurite", u"REGIONBU:TNetRegionBU",
        u"ServeurDonnees:TNetServeurDonnees",
        u"ServeurSecondaire:TNetServeurSecondaire", u"UTILISATEURSERVEURDONNEES:TNetUtilisateurServeurDonnees", u"VILLEBU:TNetVilleBU"}},
  };
  for (const TCas& C : LCas) {
    TBaseUTITenue B = NouvelleBaseUTI();
    TNetBaseUTITenue T(B.get());
    T.N->SetVersions(C.Version, C.Version, C.Version);
    if (C.Attendu.empty()) {
      try {
        T.N->CreerNetDonnees();
        ADD_FAILURE();
      } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), u"La version de la base utilisateurs est trop ancienne.");
      }
      EXPECT_TRUE(T.N->GetNetXi().empty());
      continue;
    }
    T.N->CreerNetDonnees();
    EXPECT_EQ(NomsEtClasses(*T.N), C.Attendu) << UTF8Encode(C.Version.EnChaine());
    EXPECT_TRUE(T.N->ChercherNetDonnee(u"NOTIFICATIONS"));
  }
}

// The managers given to the NetBase are registered with the in-memory base
// for their table; one whose table is not built stays unregistered.
TEST(NetBaseUTI, GestionnairesEnregistres) {
  TBaseAvecServiceEssai E;
  // The user base reaches its services through the NetBase's own interlocutor.
  TNetBaseUTITenue T(E.Base.get(), nullptr, nullptr, IPtr<IInterlocuteur>(E.Interlocuteur.get()));
  EXPECT_EQ(T.N->GetInterlocuteur().get(), static_cast<IInterlocuteur*>(E.Interlocuteur.get()));
  T.N->SetVersions(TypeVersion{13}, TypeVersion{13}, TypeVersion{13});
  T.N->SetGestionnaireServeursDonnees(IPtr<IGestionnaireArticlesInitiaux>(
      Construire<TGestionnaireServeursDonneesInitiauxMonoServeur>(E.Base.get())));
  T.N->SetGestionnaireUtilisateurs(
      IPtr<IGestionnaireArticlesInitiaux>(Construire<TGestionnaireUtilisateursInitiaux>(E.Base.get(), 1)));
  T.N->CreerNetDonnees();
  E.Base->InitialiserArticlesInitiaux(nullptr, false);
  EXPECT_EQ(E.Service->Appels, std::vector<String>{u"MonoServeur"});
  EXPECT_NE(E.Base->GetServeursDonnees()->GetNumeroServeurParDefaut(), 0u);
}

// The data servers' block, then the secondary servers'.
TEST(NetBaseUTI, BlocsExecutionDansLOrdre) {
  TBaseUTITenue B = NouvelleBaseUTI();
  TNetBaseUTITenue T(B.get());
  T.N->SetVersions(TypeVersion{13}, TypeVersion{13}, TypeVersion{13});
  T.N->CreerNetDonnees();
  TypeServeurDonnees D = ServeurDonnees(u"{D}", u"S");
  const Cardinal ND = B->GetServeursDonnees()->Creer(D);
  for (const char16_t* G : {u"{1}", u"{2}"}) {
    TypeServeurSecondaire S = ServeurSecondaire(G, ND, GSS_Relais, G);
    B->GetServeursSecondaires()->Creer(S);
  }
  TBytesStream LFlux;
  {
    IPtr<IFormatter> F = CreerFormateurBinaire(&LFlux, false);
    T.N->EcrireBlocsExecution(F.get());
  }
  const TBytes O = LFlux.Bytes();
  ASSERT_EQ(O.size(), 8u + 24u + 8u + 2u * 24u);
  EXPECT_EQ(LireLE<Cardinal>(O.data() + 4), 1u);
  EXPECT_EQ(LireLE<Cardinal>(O.data() + 32), 0x01020304u);
  EXPECT_EQ(LireLE<Cardinal>(O.data() + 36), 2u);
  TBytesStream LLecture(O);
  IPtr<IFormatter> F = CreerFormateurBinaire(&LLecture, false);
  EXPECT_NO_THROW(T.N->LireBlocsExecution(F.get()));
  EXPECT_EQ(LLecture.GetPosition(), LLecture.GetSize());
}

// The "PSM" block of older files: the values of each version range read and
// dropped, so that what follows is read at its place.
TEST(NetBaseUTI, BlocSaisieMotsDePasseAncien) {
  enum TValeur { vI, vC, vB };
  struct TCas {
    TypeVersion Version;
    std::vector<TValeur> Valeurs;
  };
  const TCas LCas[] = {
      {TypeVersion{5, 9}, {vI, vC}},
      {TypeVersion{6, 0, 1}, {vI, vC, vI, vB}},
      {TypeVersion{7, 9}, {vI, vC, vI, vB}},
      {TypeVersion{8, 0, 0}, {vI, vC, vI, vB, vB, vC}},
      {TypeVersion{8, 0, 1}, {vI, vC, vI, vI, vB, vC}},
      {TypeVersion{8, 0, 6}, {vI, vC, vI, vI, vB, vC}},
      {TypeVersion{8, 0, 7}, {vI, vC, vI, vI, vB, vC, vB}},
      {TypeVersion{9, 9}, {vI, vC, vI, vI, vB, vC, vB}},
      {TypeVersion{10}, {}},
  };
  for (const TCas& C : LCas) {
    TBytesStream LFlux;
    {
      IPtr<IFormatter> F = CreerFormateurBinaire(&LFlux, false);
      F->WriteString(u"PSM");
      for (TValeur V : C.Valeurs) {
        if (V == vI) F->WriteInteger(-3);
        if (V == vC) F->WriteCardinal(5);
        if (V == vB) F->WriteBoolean(true);
      }
      F->WriteInteger(0x7777);
    }
    LFlux.SetPosition(0);
    IPtr<IFormatter> F = CreerFormateurBinaire(&LFlux, false);
    const TObjetPossede<TNetParametresSaisieMotsDePasseAvantV10> L(
      Construire<TNetParametresSaisieMotsDePasseAvantV10>(nullptr));
    L->Lire(F.get(), C.Version);
    EXPECT_EQ(F->ReadInteger(), 0x7777) << UTF8Encode(C.Version.EnChaine());
  }
  // Another block name is refused.
  TBytesStream LFlux;
  {
    IPtr<IFormatter> F = CreerFormateurBinaire(&LFlux, false);
    F->WriteString(u"XYZ");
  }
  LFlux.SetPosition(0);
  IPtr<IFormatter> F = CreerFormateurBinaire(&LFlux, false);
  const TObjetPossede<TNetParametresSaisieMotsDePasseAvantV10> L(
      Construire<TNetParametresSaisieMotsDePasseAvantV10>(nullptr));
  EXPECT_ANY_THROW(L->Lire(F.get(), TypeVersion{8, 0, 7}));
}

// One formatter class, signature 341, product 5, for writing and reading.
TEST(NetBaseUTI, ListeFormateurs) {
  IPtr<TListeNetFormatterClassBaseUtilisateurs> L(Construire<TListeNetFormatterClassBaseUtilisateurs>(nullptr));
  TNetFormatterClass C = L->GetClasseEcriture();
  ASSERT_TRUE(C);
  EXPECT_EQ(C->Signature, 341);
  EXPECT_EQ(C->GetProduitFichier(), PBV_BASEUTILISATEUR);
  EXPECT_EQ(static_cast<Integer>(PBV_BASEUTILISATEUR), 5);
  for (const auto& [LMot, LTrouve] : {std::pair<Word, bool>{341, true}, {2120, false}, {3342, false}}) {
    TBytesStream LFlux;
    TBytes O;
    AjouterLE<Word>(O, LMot);
    O.resize(64, 0);
    LFlux.WriteBuffer(O.data(), static_cast<Integer>(O.size()));
    LFlux.SetPosition(0);
    IPtr<IFormatter> F = CreerFormateurBinaire(&LFlux, false);
    EXPECT_EQ(L->GetClasseLecture(F.get(), u"x.profils") == C, LTrouve) << LMot;
  }
}

// A user base written to its file and read back by another NetBase holds the
// same servers; a NetBase of another product refuses the file.
TEST(NetBaseUTI, FichierEcritRelu) {
  TDossierEssai D;
  const String LNom = D.Nom("Utilisateurs.profils");
  IPtr<IInformationApplication> I = InformationEssai();
  String LAvant;
  {
    TBaseUTITenue B = NouvelleBaseUTI();
    IPtr<TPersonnalisationUTIEssai> P(Construire<TPersonnalisationUTIEssai>());
    TNetBaseUTITenue T(B.get(), P.get(), I.get());
    T.N->DefinirProduitBaseUtilisateurs(PBV_CY, TypeProduitsBrenva{});
    ASSERT_FALSE(T.N->CreerBaseVide(nullptr, true, false));
    TypeServeurDonnees L = ServeurDonnees(u"{D}", u"MonoServeur", u"Lycée");
    L.ParametresPublication.PortTcpEcoute = 8080;
    const Cardinal N = B->GetServeursDonnees()->Creer(L);
    TypeServeurSecondaire S = ServeurSecondaire(u"{S}", N, GSS_ServeurServiceWeb, u"Web");
    B->GetServeursSecondaires()->Creer(S);
    IPtr<IResultat> R = T.N->CreerBase(LNom, {}, nullptr);
    ASSERT_FALSE(R) << (R ? UTF8Encode(TexteResultat(R.get())) : "");
    LAvant = B->GetServeursDonnees()->TraceContenu() + B->GetServeursSecondaires()->TraceContenu();
  }
  {
    TBaseUTITenue B = NouvelleBaseUTI();
    IPtr<TPersonnalisationUTIEssai> P(Construire<TPersonnalisationUTIEssai>());
    TNetBaseUTITenue T(B.get(), P.get(), I.get());
    T.N->DefinirProduitBaseUtilisateurs(PBV_CY, TypeProduitsBrenva{});
    IPtr<IResultat> R;
    T.N->Ouvrir(R, LNom, {}, nullptr);
    ASSERT_FALSE(R) << (R ? UTF8Encode(TexteResultat(R.get())) : "");
    EXPECT_EQ(B->GetServeursDonnees()->TraceContenu() + B->GetServeursSecondaires()->TraceContenu(), LAvant);
    EXPECT_EQ(T.N->GetVersionBase(), TypeVersion{13});
  }
  TBaseUTITenue B = NouvelleBaseUTI();
  IPtr<TPersonnalisationUTIEssai> P(Construire<TPersonnalisationUTIEssai>());
  TNetBaseUTITenue T(B.get(), P.get(), I.get());
  T.N->DefinirProduitBaseUtilisateurs(PBV_TABULAPRIM, TypeProduitsBrenva{});
  IPtr<IResultat> R;
  String LMessage;
  try {
    T.N->Ouvrir(R, LNom, {}, nullptr);
  } catch (const std::exception& E) {
    LMessage = TexteEchec(E);
  }
  if (R) LMessage += TexteResultat(R.get());
  EXPECT_NE(LMessage.find(u"Fichier profils avec mauvais nom de produit"), String::npos) << UTF8Encode(LMessage)
                                                                                        << (R ? UTF8Encode(TexteResultat(R.get(), true)) : "");
  EXPECT_EQ(B->GetServeursDonnees()->GetNombreArticles(), 0u);
}

// A user base saved under another name is written by a copy of its own class:
// the copy opens as a user-base file of the same product, rows equal.
TEST(NetBaseUTI, EnregistrerSousRelu) {
  TDossierEssai D;
  const String LNom = D.Nom("Utilisateurs.profils"), LCopie = D.Nom("Copie.profils");
  IPtr<IInformationApplication> I = InformationEssai();
  String LAvant;
  {
    TBaseUTITenue B = NouvelleBaseUTI();
    IPtr<TPersonnalisationUTIEssai> P(Construire<TPersonnalisationUTIEssai>());
    TNetBaseUTITenue T(B.get(), P.get(), I.get());
    T.N->DefinirProduitBaseUtilisateurs(PBV_CY, TypeProduitsBrenva{});
    ASSERT_FALSE(T.N->CreerBaseVide(nullptr, true, false));
    TypeServeurDonnees L = ServeurDonnees(u"{D}", u"MonoServeur", u"Lycée");
    B->GetServeursDonnees()->Creer(L);
    IPtr<IResultat> R = T.N->CreerBase(LNom, {}, nullptr);
    ASSERT_FALSE(R) << (R ? UTF8Encode(TexteResultat(R.get())) : "");
    R = T.N->EnregistrerSous(LCopie, 2, 0.0);
    ASSERT_FALSE(R) << (R ? UTF8Encode(TexteResultat(R.get())) : "");
    LAvant = B->GetServeursDonnees()->TraceContenu();
  }
  TBaseUTITenue B = NouvelleBaseUTI();
  IPtr<TPersonnalisationUTIEssai> P(Construire<TPersonnalisationUTIEssai>());
  TNetBaseUTITenue T(B.get(), P.get(), I.get());
  T.N->DefinirProduitBaseUtilisateurs(PBV_CY, TypeProduitsBrenva{});
  IPtr<IResultat> R;
  T.N->Ouvrir(R, LCopie, {}, nullptr);
  ASSERT_FALSE(R) << (R ? UTF8Encode(TexteResultat(R.get())) : "");
  EXPECT_EQ(B->GetServeursDonnees()->TraceContenu(), LAvant);
  EXPECT_EQ(T.N->GetVersionBase(), TypeVersion{13});
}

// The user-parameters file reads the "PSM" block of a file older than
// version 10 (the values dropped, the rest read at its place) and nothing
// from a later one.
TEST(NetBaseUTI, FichierParametresUtilisateursSelonVersion) {
  struct TCas {
    TypeVersion Version;
    Boolean AvecBloc;
  };
  for (const TCas& C : {TCas{TypeVersion{8, 0, 7}, true}, TCas{TypeVersion{10}, false}, TCas{TypeVersion{13}, false}}) {
    TBaseUTITenue B = NouvelleBaseUTI();
    TNetBaseUTITenue T(B.get());
    T.N->SetVersions(C.Version, C.Version, C.Version);
    IPtr<TNetFichierParametresUtilisateurs> F(
        Construire<TNetFichierParametresUtilisateurs>(static_cast<INetBaseFichier*>(T.N)));
    EXPECT_EQ(F->GetExtension(), u".profils");
    TBytesStream LFlux;
    {
      IPtr<IFormatter> W = CreerFormateurBinaire(&LFlux, false);
      if (C.AvecBloc) {
        W->WriteString(u"PSM");
        W->WriteInteger(1);
        W->WriteCardinal(2);
        W->WriteInteger(3);
        W->WriteInteger(4);
        W->WriteBoolean(true);
        W->WriteCardinal(6);
        W->WriteBoolean(false);
      }
      W->WriteInteger(0x7777);
    }
    LFlux.SetPosition(0);
    IPtr<IFormatter> R = CreerFormateurBinaire(&LFlux, false);
    EXPECT_FALSE(F->LireParametres(R.get()));
    EXPECT_EQ(R->ReadInteger(), 0x7777) << UTF8Encode(C.Version.EnChaine());
  }
}

// A whole user base copied into a stream and back, as the user-base file
// manager does: the base (one sized block), then the run-time block of its
// servers; the copy
// holds the same rows, states and users, and a stream cut inside the block
// fails.
TEST(NetBaseUTI, CopieDansUnFluxAvecBlocsExecution) {
  IPtr<IInformationApplication> I = InformationEssai();
  TBytes LOctets;
  String LAvant;
  {
    TBaseUTITenue B = NouvelleBaseUTI();
    IPtr<TPersonnalisationUTIEssai> P(Construire<TPersonnalisationUTIEssai>());
    TNetBaseUTITenue T(B.get(), P.get(), I.get());
    T.N->DefinirProduitBaseUtilisateurs(PBV_CY, TypeProduitsBrenva{});
    ASSERT_FALSE(T.N->CreerBaseVide(nullptr, true, false));
    TypeServeurDonnees L = ServeurDonnees(u"{D}", u"ServeurClair");
    const Cardinal N = B->GetServeursDonnees()->Creer(L);
    TypeServeurSecondaire S = ServeurSecondaire(u"{S}", N, GSS_ServeurServiceWeb, u"Web");
    const Cardinal NS = B->GetServeursSecondaires()->Creer(S);
    TypeUtilisateurServeurDonnees U;
    U.Identifiant = CreateGUID();
    U.Nom = TChainePartagee(u"Martin");
    U.NumeroServeurDonnees = N;
    B->GetUtilisateursServeurDonnees()->Creer(U);
    L = B->GetServeursDonnees()->GetValeur(N);
    L.Etat = ES_EnService;
    L.UtilisePar = GUID("{11223344-5566-7788-99AA-BBCCDDEEFF00}");
    B->GetServeursDonnees()->ModifierArticle(N, &L);
    S = B->GetServeursSecondaires()->GetValeur(NS);
    S.Etat = ES_Lance;
    B->GetServeursSecondaires()->ModifierArticle(NS, &S);
    LAvant = B->GetServeursDonnees()->TraceContenu() + B->GetServeursSecondaires()->TraceContenu() +
             B->GetUtilisateursServeurDonnees()->TraceContenu();
    TBytesStream LBase;
    IPtr<IResultat> R;
    T.N->EcrireDansFlux(R, &LBase, 0, 2, 0.0, nullptr);
    ASSERT_FALSE(R) << UTF8Encode(TexteResultat(R.get()));
    TBytesStream LFlux;
    IPtr<IFormatter> F = CreerFormateurBinaire(&LFlux, false);
    F->WriteBytes(LBase.Bytes());
    T.N->EcrireBlocsExecution(F.get());
    LOctets = LFlux.Bytes();
    // The users of a data server are stored enciphered: their names never
    // appear in clear.
    const std::string LOctetsTexte(LOctets.begin(), LOctets.end());
    auto Trouve = [&](const std::u16string& ATexte) {
      const std::string L16(reinterpret_cast<const char*>(ATexte.data()), ATexte.size() * 2);
      return LOctetsTexte.find(UTF8Encode(ATexte)) != std::string::npos || LOctetsTexte.find(L16) != std::string::npos;
    };
    EXPECT_FALSE(Trouve(u"Martin"));
    EXPECT_TRUE(Trouve(u"ServeurClair"));
  }
  {
    TBaseUTITenue B = NouvelleBaseUTI();
    IPtr<TPersonnalisationUTIEssai> P(Construire<TPersonnalisationUTIEssai>());
    TNetBaseUTITenue T(B.get(), P.get(), I.get());
    T.N->DefinirProduitBaseUtilisateurs(PBV_CY, TypeProduitsBrenva{});
    TBytesStream LFlux(LOctets);
    IPtr<IFormatter> F = CreerFormateurBinaire(&LFlux, false);
    IPtr<IResultat> R;
    T.N->LireDepuisFlux(R, F.get(), nullptr, 2);
    ASSERT_FALSE(R) << UTF8Encode(TexteResultat(R.get()));
    T.N->LireBlocsExecution(F.get());
    EXPECT_EQ(B->GetServeursDonnees()->TraceContenu() + B->GetServeursSecondaires()->TraceContenu() +
                  B->GetUtilisateursServeurDonnees()->TraceContenu(),
              LAvant);
    EXPECT_EQ(LFlux.GetPosition(), LFlux.GetSize());
  }
  TBaseUTITenue B = NouvelleBaseUTI();
  IPtr<TPersonnalisationUTIEssai> P(Construire<TPersonnalisationUTIEssai>());
  TNetBaseUTITenue T(B.get(), P.get(), I.get());
  T.N->DefinirProduitBaseUtilisateurs(PBV_CY, TypeProduitsBrenva{});
  LOctets.resize(LOctets.size() - 10);
  TBytesStream LFlux(LOctets);
  IPtr<IFormatter> F = CreerFormateurBinaire(&LFlux, false);
  IPtr<IResultat> R;
  T.N->LireDepuisFlux(R, F.get(), nullptr, 2);
  EXPECT_ANY_THROW(T.N->LireBlocsExecution(F.get()));
}

// Copying the settings of another user base's NetBase takes its format version.
TEST(NetBaseUTI, CopieEtatVersionFormat) {
  TBaseUTITenue A = NouvelleBaseUTI(), B = NouvelleBaseUTI();
  TNetBaseUTITenue SA(A.get()), SB(B.get());
  SA.N->DefinirProduitBaseUtilisateurs(PBV_CY, TypeProduitsBrenva{});
  SB.N->CopierEtat(SA.N);
  EXPECT_EQ(SB.N->GetVersionFormat(), TypeVersion{13});
}

// Opening a file that does not exist fails with the engine's reason.
TEST(NetBaseUTI, OuvertureFichierAbsent) {
  TDossierEssai D;
  IPtr<IInformationApplication> I = InformationEssai();
  TBaseUTITenue B = NouvelleBaseUTI();
  IPtr<TPersonnalisationUTIEssai> P(Construire<TPersonnalisationUTIEssai>());
  TNetBaseUTITenue T(B.get(), P.get(), I.get());
  T.N->DefinirProduitBaseUtilisateurs(PBV_CY, TypeProduitsBrenva{});
  IPtr<IResultat> R;
  String LMessage;
  try {
    T.N->Ouvrir(R, D.Nom("Absent.profils"), {}, nullptr);
  } catch (const std::exception& E) {
    LMessage = TexteEchec(E);
  }
  EXPECT_NE(LMessage.find(u"Le fichier n'existe pas !"), String::npos) << UTF8Encode(LMessage);
}

}  // namespace test_NetBaseUTITest

// Stored layouts of the server tables: the older publication ports read as
// integers, the secondary server's data server stored by its Ident, and the
// run-time block of the server states against bytes assembled by hand.
#include <gtest/gtest.h>

#include "BaseUTIEssai.h"
#include "dataengine/NetDonnee.h"
#include "foundation/base/CodageLE.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/CustomFormateur.h"
#include "users/uti/NetTableUTI_ServeurDonnees.h"

namespace test_NetTableUTI_ServeurDonneesTest {

using namespace ::cy;
using namespace ::cy::test_BaseUTIEssai;

// A binding of one table of the base, outside any NetBase; freed with its holder.
template <class TNet>
struct TLiaison {
  TNet* N;
  TLiaison(TBaseXiUTI& B, TXiClientServeur_* AXi, const String& ANom) {
    TypeCreationNetXi C;
    C.BaseXi = &B;
    C.Xi = AXi;
    C.Nom = ANom;
    N = Construire<TNet>(C);
  }
  ~TLiaison() { N->Free(); }
};

// A base with three data servers and two secondary servers.
struct TServeursEssai {
  TBaseUTITenue Base = NouvelleBaseUTI();
  TLiaison<TNetServeurDonnees> NetDonnees{*Base, Base->GetServeursDonnees(), u"ServeurDonnees"};
  TLiaison<TNetServeurSecondaire> NetSecondaires{*Base, Base->GetServeursSecondaires(), u"ServeurSecondaire"};
  Cardinal D[3] = {};
  Cardinal S[2] = {};
  TServeursEssai() {
    for (int I = 0; I < 3; ++I) {
      TypeServeurDonnees L = ServeurDonnees(u"{D" + IntToStr(I) + u"}", u"S" + IntToStr(I));
      D[I] = Base->GetServeursDonnees()->Creer(L);
    }
    for (int I = 0; I < 2; ++I) {
      TypeServeurSecondaire L = ServeurSecondaire(u"{S" + IntToStr(I) + u"}", D[I], GSS_ServeurServiceWeb, u"W");
      S[I] = Base->GetServeursSecondaires()->Creer(L);
    }
  }
};

void AjouterGUID(TBytes& O, const TGUID& G) {
  AjouterLE<Cardinal>(O, G.D1);
  AjouterLE<Word>(O, G.D2);
  AjouterLE<Word>(O, G.D3);
  O.insert(O.end(), G.D4, G.D4 + 8);
}

constexpr TGUID cG1 = GUID("{11223344-5566-7788-99AA-BBCCDDEEFF00}");
constexpr TGUID cG2 = GUID("{0F0E0D0C-0B0A-0908-0706-050403020100}");


// Ports of a layout older than 8.0.3 are texts: an integer keeps its low 16
// bits, anything else gives 0; the other fields are copied.
TEST(NetServeursUTI, PortsTextesAnciens) {
  struct TCas {
    const char16_t* Texte;
    Word Port;
  };
  const TCas LCas[] = {{u"8080", 8080}, {u"", 0}, {u"port", 0}, {u"443", 443}, {u"70000", 4464}, {u"-1", 65535}};
  for (const TCas& C : LCas) {
    TypeNetParametresPublicationV1 V;
    V.PortTcpEcoute = C.Texte;
    V.PortTcpAdmin = C.Texte;
    V.PortTcpPublic = C.Texte;
    V.Racine = u"Svc";
    V.AdressesIPLocale = {u"10.0.0.1", u"10.0.0.2"};
    V.Chiffre = true;
    const TypeParametresPublication P = ConvertirParametresPublicationV1(V);
    EXPECT_EQ(P.PortTcpEcoute, C.Port) << UTF8Encode(C.Texte);
    EXPECT_EQ(P.PortTcpAdmin, C.Port);
    EXPECT_EQ(P.PortTcpPublic, C.Port);
    EXPECT_EQ(P.Racine, u"Svc");
    EXPECT_TRUE(P.Chiffre);
    EXPECT_EQ(P.AdressesIPLocale.size(), 2u);
  }
}

// The current layouts carry every stored field both ways; the secondary
// server's data server travels as its Ident, and 0 or an unknown Ident is
// an error of the conversion.
TEST(NetServeursUTI, ConversionsDispositionsCourantes) {
  TServeursEssai E;
  TypeServeurDonnees A = E.Base->GetServeursDonnees()->GetValeur(E.D[1]);
  A.FichierBase = TChainePartagee(u"Lycee.cnb");
  A.NbJetonsReserves[3] = 7;
  A.ParametresPublication.PortTcpEcoute = 8443;
  A.Etat = ES_EnService;
  TypeNetServeurDonnees N;
  EXPECT_FALSE(E.NetDonnees.N->ConvertirVersNet(A, N));
  EXPECT_EQ(N.Ident, A.Ident);
  EXPECT_EQ(N.GUID, u"{D1}");
  EXPECT_EQ(N.FichierBase, u"Lycee.cnb");
  EXPECT_EQ(N.NbJetonsReserves[3], 7);
  EXPECT_EQ(N.ParametresPublication.PortTcpEcoute, 8443);
  TypeServeurDonnees R;
  E.Base->GetServeursDonnees()->InitialiserValeur(R);
  EXPECT_FALSE(E.NetDonnees.N->ConvertirDepuisNet(N, R));
  EXPECT_EQ(R.NomSysteme.EnChaine(), u"S1");
  EXPECT_EQ(R.FichierBase.EnChaine(), u"Lycee.cnb");
  // The run-time fields keep the empty row's values.
  EXPECT_EQ(R.Etat, ES_Arrete);
  EXPECT_TRUE(R.Synchronise);

  const TypeServeurSecondaire S = E.Base->GetServeursSecondaires()->GetValeur(E.S[1]);
  TypeNetServeurSecondaire NS;
  EXPECT_FALSE(E.NetSecondaires.N->ConvertirVersNet(S, NS));
  EXPECT_EQ(NS.IdentServeurDonnees, E.Base->GetServeursDonnees()->NumeroEnIdent(E.D[1]));
  EXPECT_EQ(NS.Genre, GSS_ServeurServiceWeb);
  TypeServeurSecondaire RS;
  EXPECT_FALSE(E.NetSecondaires.N->ConvertirDepuisNet(NS, RS));
  EXPECT_EQ(RS.NumeroServeurDonnees, E.D[1]);
  NS.IdentServeurDonnees = 0;
  EXPECT_TRUE(E.NetSecondaires.N->ConvertirDepuisNet(NS, RS));
  NS.IdentServeurDonnees = 123456;
  EXPECT_TRUE(E.NetSecondaires.N->ConvertirDepuisNet(NS, RS));
  TypeServeurSecondaire SansServeur = S;
  SansServeur.NumeroServeurDonnees = 0;
  EXPECT_TRUE(E.NetSecondaires.N->ConvertirVersNet(SansServeur, NS));
}

// An older layout converts its text ports and is never written.
TEST(NetServeursUTI, DispositionAncienneLueSeulement) {
  TBaseUTITenue B = NouvelleBaseUTI();
  TLiaison<TNetServeurDonneesAvant_8_0_3> L(*B, B->GetServeursDonnees(), u"ServeurDonnees");
  TypeNetServeurDonneesAvant_8_0_3 V;
  V.Ident = 5;
  V.NomSysteme = u"Ancien";
  V.ParametresPublicationV1.PortTcpEcoute = u"8080";
  V.ParametresPublicationV1.PortTcpPublic = u"x";
  TypeServeurDonnees R;
  EXPECT_FALSE(L.N->ConvertirDepuisNet(V, R));
  EXPECT_EQ(R.Ident, 5u);
  EXPECT_EQ(R.NomSysteme.EnChaine(), u"Ancien");
  EXPECT_EQ(R.ParametresPublication.PortTcpEcoute, 8080);
  EXPECT_EQ(R.ParametresPublication.PortTcpPublic, 0);
  TypeNetServeurDonneesAvant_8_0_3 W;
  EXPECT_ANY_THROW(L.N->ConvertirVersNet(R, W));
}

// The block of three data servers: marker, 3, then Ident, state (32-bit) and
// user (16 bytes) of each in article order; read back into the same servers
// it restores each state and user.
TEST(NetServeursUTI, BlocExecutionOctets) {
  TServeursEssai E;
  TXiServeurDonnees& T = *E.Base->GetServeursDonnees();
  const TypeEtatServeur LEtats[3] = {ES_Lance, ES_Arrete, ES_EnService};
  const TGUID LGuids[3] = {cG1, TGUID{}, cG2};
  for (int I = 0; I < 3; ++I) {
    TypeServeurDonnees L = T.GetValeur(E.D[I]);
    L.Etat = LEtats[I];
    L.UtilisePar = LGuids[I];
    T.ModifierArticle(E.D[I], &L);
  }
  TBytes LAttendu;
  AjouterLE<Cardinal>(LAttendu, 0x01020304u);
  AjouterLE<Cardinal>(LAttendu, 3);
  for (int I = 0; I < 3; ++I) {
    AjouterLE<Cardinal>(LAttendu, T.NumeroEnIdent(E.D[I]));
    AjouterLE<Integer>(LAttendu, static_cast<Integer>(LEtats[I]));
    AjouterGUID(LAttendu, LGuids[I]);
  }
  TBytesStream LFlux;
  {
    IPtr<IFormatter> F = CreerFormateurBinaire(&LFlux, false);
    E.NetDonnees.N->EcrireBlocExecution(F.get());
  }
  ASSERT_EQ(LFlux.Bytes(), LAttendu);
  EXPECT_EQ(LAttendu.size(), 8u + 3u * 24u);

  // Read into the same servers, all stopped and unused.
  for (int I = 0; I < 3; ++I) {
    TypeServeurDonnees L = T.GetValeur(E.D[I]);
    L.Etat = ES_Arrete;
    L.UtilisePar = TGUID{};
    T.ModifierArticle(E.D[I], &L);
  }
  TBytesStream LLecture(LAttendu);
  IPtr<IFormatter> F = CreerFormateurBinaire(&LLecture, false);
  EXPECT_EQ(E.NetDonnees.N->LireBlocExecution(F.get()), 3);
  for (int I = 0; I < 3; ++I) {
    EXPECT_EQ(T.GetValeur(E.D[I]).Etat, LEtats[I]);
    EXPECT_EQ(T.GetValeur(E.D[I]).UtilisePar, LGuids[I]);
  }
  EXPECT_EQ(LLecture.GetPosition(), LLecture.GetSize());
}

// An entry whose Ident designates no server is consumed and skipped; the
// following entries still apply. A wrong marker or count stops the read.
TEST(NetServeursUTI, BlocExecutionEntreeInconnueEtDecalages) {
  TServeursEssai E;
  TXiServeurDonnees& T = *E.Base->GetServeursDonnees();
  auto Bloc = [&](Cardinal AMarqueur, Cardinal ANombre, std::vector<Cardinal> AIdents) {
    TBytes O;
    AjouterLE<Cardinal>(O, AMarqueur);
    AjouterLE<Cardinal>(O, ANombre);
    for (Cardinal I : AIdents) {
      AjouterLE<Cardinal>(O, I);
      AjouterLE<Integer>(O, 2);
      AjouterGUID(O, cG1);
    }
    return O;
  };
  const Cardinal I0 = T.NumeroEnIdent(E.D[0]), I2 = T.NumeroEnIdent(E.D[2]);
  {
    TBytesStream LFlux(Bloc(0x01020304u, 3, {I0, 999999, I2}));
    IPtr<IFormatter> F = CreerFormateurBinaire(&LFlux, false);
    EXPECT_EQ(E.NetDonnees.N->LireBlocExecution(F.get()), 3);
    EXPECT_EQ(T.GetValeur(E.D[0]).Etat, ES_EnService);
    EXPECT_EQ(T.GetValeur(E.D[1]).Etat, ES_Arrete);
    EXPECT_EQ(T.GetValeur(E.D[2]).Etat, ES_EnService);
    EXPECT_EQ(T.GetValeur(E.D[2]).UtilisePar, cG1);
    EXPECT_EQ(LFlux.GetPosition(), LFlux.GetSize());
  }
  struct TCas {
    Cardinal Marqueur, Nombre;
    const char16_t* Message;
  };
  const TCas LCas[] = {{0x04030201u, 3, u"décalage"}, {0x01020304u, 2, u"décalage entre nombre d'articles"},
                       {0x01020304u, 4, u"décalage entre nombre d'articles"}};
  for (const TCas& C : LCas) {
    TBytesStream LFlux(Bloc(C.Marqueur, C.Nombre, {I0, I0, I0}));
    IPtr<IFormatter> F = CreerFormateurBinaire(&LFlux, false);
    try {
      E.NetDonnees.N->LireBlocExecution(F.get());
      ADD_FAILURE() << UTF8Encode(C.Message);
    } catch (const Exception& X) {
      EXPECT_EQ(X.Message(), C.Message);
    }
  }
  // A block cut inside an entry fails rather than half-applies silently.
  TBytes LCoupe = Bloc(0x01020304u, 3, {I0, I0, I0});
  LCoupe.resize(LCoupe.size() - 5);
  TBytesStream LFlux(LCoupe);
  IPtr<IFormatter> F = CreerFormateurBinaire(&LFlux, false);
  EXPECT_ANY_THROW(E.NetDonnees.N->LireBlocExecution(F.get()));
}

// The secondary servers' block has the same shape.
TEST(NetServeursUTI, BlocExecutionServeursSecondaires) {
  TServeursEssai E;
  TXiServeurSecondaire& S = *E.Base->GetServeursSecondaires();
  TypeServeurSecondaire L = S.GetValeur(E.S[1]);
  L.Etat = ES_Lance;
  L.UtilisePar = cG2;
  S.ModifierArticle(E.S[1], &L);
  TBytesStream LFlux;
  {
    IPtr<IFormatter> F = CreerFormateurBinaire(&LFlux, false);
    E.NetSecondaires.N->EcrireBlocExecution(F.get());
  }
  TBytes LAttendu;
  AjouterLE<Cardinal>(LAttendu, 0x01020304u);
  AjouterLE<Cardinal>(LAttendu, 2);
  AjouterLE<Cardinal>(LAttendu, S.NumeroEnIdent(E.S[0]));
  AjouterLE<Integer>(LAttendu, 0);
  AjouterGUID(LAttendu, TGUID{});
  AjouterLE<Cardinal>(LAttendu, S.NumeroEnIdent(E.S[1]));
  AjouterLE<Integer>(LAttendu, 1);
  AjouterGUID(LAttendu, cG2);
  EXPECT_EQ(LFlux.Bytes(), LAttendu);
}

}  // namespace test_NetTableUTI_ServeurDonneesTest

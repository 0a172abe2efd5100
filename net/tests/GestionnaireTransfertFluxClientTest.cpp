// The stream transfer client against a fake main server reached through
// proxies and dispatch: packets asked, end of transfer, inflation and the
// refusals of a peer that lies about sizes or sends a zlib bomb.
#include <zlib.h>

#include <cstring>
#include <optional>

#include <unistd.h>

#include "ServeurDonneesEssai.h"
#include "foundation/base/Chaine.h"
#include "foundation/serialisation/ServiceInvocable.h"
#include "net/GestionnaireTransfertFluxClient.h"
#include "net/ServiceApp_GestionTransfertFlux.h"

namespace cy {
namespace test_GestionnaireTransfertFluxClient {

using test_ServeurDonneesEssai::TRegistreEssai;

TBytes Compresser(const TBytes& A) {
  uLongf N = compressBound(static_cast<uLong>(A.size()));
  TBytes R(N);
  compress2(R.data(), &N, A.data(), static_cast<uLong>(A.size()), Z_DEFAULT_COMPRESSION);
  R.resize(N);
  return R;
}

TBytes Decompresser(const TBytes& A, std::size_t ATaille) {
  TBytes R(ATaille);
  uLongf N = ATaille;
  if (uncompress(R.data(), &N, A.data(), static_cast<uLong>(A.size())) != Z_OK) return {};
  R.resize(N);
  return R;
}

TBytes Motif(std::size_t N) {
  TBytes R(N);
  for (std::size_t I = 0; I < N; ++I) R[I] = static_cast<Byte>((I * 7 + I / 13) & 0xFF);
  return R;
}

// Descriptions handed over as objects are plain objects, freed by whoever
// receives them (not at their last interface reference).
template <class T>
T* CreerDescription() {
  return static_cast<T*>(TObjetSerialisable::CreerObjet(&T::ClassInfo(), false));
}

// The main server's side: it serves AContenu (as stored, compressed or not)
// and records every call.
class TServeurTransfertEssai : public TServiceInvocable, public virtual IServiceGestionTransfertFlux {
  CY_CLASSE(TServeurTransfertEssai, TServiceInvocable)
  CY_INTERFACES(IServiceGestionTransfertFlux)
 public:
  using TServiceInvocable::TServiceInvocable;
  void DemanderInfosFlux(TInfosFlux* AInfos, IPtr<ICallbackFinFabricationFlux> const&, TypeIdentTransfert& AIdent,
                         Int64& ATaille, TInfosFlux*& AProduit) override {
    Journal += u"Infos(" + String(AInfos && AInfos->GetIndicateurFlux() ? u"brut" : u"zlib") + u") ";
    AIdent = 42;
    ATaille = TailleAnnoncee ? *TailleAnnoncee : static_cast<Int64>(Contenu.size());
    auto* P = CreerDescription<TInfosFluxNetBaseProduit>();
    P->FTexte = u"Planning";
    P->FOption = true;
    AProduit = P;
  }
  TBytes DemanderFlux(TypeIdentTransfert AIdent, Int64 ADebut, Int64 ANombre) override {
    Journal += u"Flux(" + IntToStr(AIdent) + u"," + IntToStr(ADebut) + u"," + IntToStr(ANombre) + u") ";
    TBytes R;
    for (Int64 I = ADebut; I < ADebut + ANombre && I < static_cast<Int64>(Contenu.size()); ++I)
      R.push_back(Contenu[static_cast<std::size_t>(I)]);
    if (PaquetCourt && !R.empty()) R.pop_back();
    if (PaquetLong) R.push_back(0);
    return R;
  }
  TInfosFlux* SignalerTransfertFluxTermine(TypeIdentTransfert AIdent, Boolean AReussi) override {
    Journal += u"Fin(" + IntToStr(AIdent) + u"," + String(AReussi ? u"ok" : u"echec") + u") ";
    if (EchecFin && AReussi) throw Exception(String(u"fin refusée"));
    auto* P = CreerDescription<TInfosFluxNetBaseProduit>();
    P->FTexte = u"Reçu";
    return P;
  }
  TypeIdentTransfert EnvoyerInfosFlux(TInfosFlux* AInfos, Int64 ATaille) override {
    Journal += u"EnvoyerInfos(" + String(AInfos && AInfos->GetIndicateurFlux() ? u"brut" : u"zlib") + u"," +
               IntToStr(ATaille) + u") ";
    Recu.clear();
    return 7;
  }
  void EnvoyerFlux(TypeIdentTransfert AIdent, Int64 ADebut, Int64 ANombre, TBytes const& AFlux) override {
    Journal += u"Envoyer(" + IntToStr(AIdent) + u"," + IntToStr(ADebut) + u"," + IntToStr(ANombre) + u") ";
    if (static_cast<Int64>(Recu.size()) != ADebut || static_cast<Int64>(AFlux.size()) != ANombre)
      throw Exception(String(u"paquet hors d'ordre"));
    Recu.insert(Recu.end(), AFlux.begin(), AFlux.end());
  }

  TBytes Contenu;
  std::optional<Int64> TailleAnnoncee;
  bool PaquetCourt = false;
  bool PaquetLong = false;
  bool EchecFin = false;
  TBytes Recu;
  String Journal;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceGestionTransfertFlux>(); }
};

struct Banc {
  TRegistreEssai Registre;
  TListeProxiesServicesInvocables Serveur;
  TServeurTransfertEssai* Pair = Construire<TServeurTransfertEssai>(&Serveur);
  Banc() {
    // The main server is reached through the relay of role 1, as in the web service.
    auto LRelais = Registre.Publier(1);
    IPtr<test_ServeurDonneesEssai::TInterlocuteurEssai> LServeurDonnees(
        Construire<test_ServeurDonneesEssai::TInterlocuteurEssai>(2));
    LServeurDonnees->AjouterServiceDistant<IServiceGestionTransfertFlux>(&Serveur);
    LRelais->FConnectes.push_back(IPtr<IInterlocuteur>(LServeurDonnees.get()));
  }
};

// The caller's description, held through an interface reference.
struct Description {
  TInfosFlux* Objet;
  IPtr<IInterface> Reference;
  explicit Description(bool ABrut)
      : Objet(Construire<TInfosFlux>(ABrut, nullptr)), Reference(static_cast<IFSTout*>(Objet)) {}
  TInfosFlux* get() const { return Objet; }
};

struct CasReception {
  const char* Nom;
  std::size_t Taille;
  bool Brut;           // the description marks the stream uncompressed
  bool Ignorer;        // ANePasMemoriser
  Integer Paquet;
  const char16_t* Journal;
};

TEST(GestionnaireTransfertFluxClient, ReceptionContreUnPairFictif) {
  const CasReception LCas[] = {
      {"vide: aucun paquet", 0, false, false, 4, u"Infos(zlib) Fin(42,ok) "},
      {"dernier paquet court", 10, true, false, 4, u"Infos(brut) Flux(42,0,4) Flux(42,4,4) Flux(42,8,2) Fin(42,ok) "},
      {"paquet unique", 3, true, false, 0, u"Infos(brut) Flux(42,0,3) Fin(42,ok) "},
      {"sans mémoriser", 10, true, true, 4, u"Infos(brut) Flux(42,0,4) Flux(42,4,4) Flux(42,8,2) Fin(42,echec) "},
      {"compressé", 5000, false, false, 1000, nullptr},
  };
  for (const CasReception& C : LCas) {
    SCOPED_TRACE(C.Nom);
    Banc B;
    const TBytes LClair = Motif(C.Taille);
    B.Pair->Contenu = C.Brut || C.Taille == 0 ? LClair : Compresser(LClair);
    IPtr<TGestionnaireTransfertFluxClient> G(Construire<TGestionnaireTransfertFluxClient>());
    TInfosFluxPossede LProduit;
    const Description D(C.Brut);
    const TBytes R = G->RecevoirFlux(D.get(), 2, 1, nullptr, LProduit, C.Ignorer, C.Paquet);
    EXPECT_EQ(R, C.Ignorer ? TBytes(C.Taille, 0) : LClair);
    if (C.Journal) {
      EXPECT_EQ(UTF8Encode(B.Pair->Journal), UTF8Encode(C.Journal));
    }
    ASSERT_TRUE(LProduit);
    auto* P = dynamic_cast<TInfosFluxNetBaseProduit*>(LProduit.get());
    ASSERT_NE(P, nullptr);
    EXPECT_EQ(P->FTexte, u"Planning");
    EXPECT_TRUE(P->FOption);
  }
}

TEST(GestionnaireTransfertFluxClient, CompresseParPaquetsDeLaTailleParDefaut) {
  Banc B;
  const TBytes LClair = Motif(300000);
  B.Pair->Contenu = Compresser(LClair);
  IPtr<TGestionnaireTransfertFluxClient> G(Construire<TGestionnaireTransfertFluxClient>());
  EXPECT_EQ(G->GetTaillePaquetParDefaut(), 65536);
  TInfosFluxPossede LProduit;
  const Description D(false);
  EXPECT_EQ(G->RecevoirFlux(D.get(), 2, 1, nullptr, LProduit, false, 0), LClair);
  // Every packet but the last one has the default size.
  const std::size_t N = B.Pair->Contenu.size();
  String LAttendu = u"Infos(zlib) ";
  for (std::size_t P = 0; P < N; P += 65536)
    LAttendu += u"Flux(42," + IntToStr(static_cast<Int64>(P)) + u"," +
                IntToStr(static_cast<Int64>(std::min<std::size_t>(65536, N - P))) + u") ";
  EXPECT_EQ(UTF8Encode(B.Pair->Journal), UTF8Encode(LAttendu + u"Fin(42,ok) "));
}

// A peer that lies is refused, and told that the transfer failed.
struct CasRefus {
  const char* Nom;
  bool Brut;
  void (*Preparer)(TServeurTransfertEssai&);
  const char* Message;  // a part of the message
  const char16_t* Journal;
};

TEST(GestionnaireTransfertFluxClient, PairHostileRefuseEtTransfertEchoue) {
  const CasRefus LCas[] = {
      {"taille énorme", true, [](TServeurTransfertEssai& S) { S.TailleAnnoncee = Int64(1) << 40; },
       "hors des limites acceptées", u"Infos(brut) Fin(42,echec) "},
      {"taille négative", true, [](TServeurTransfertEssai& S) { S.TailleAnnoncee = -1; },
       "hors des limites acceptées", u"Infos(brut) Fin(42,echec) "},
      {"paquet court", true,
       [](TServeurTransfertEssai& S) {
         S.Contenu = Motif(10);
         S.PaquetCourt = true;
       },
       "paquet de 9 octets au lieu des 10 demandés", u"Infos(brut) Flux(42,0,10) Fin(42,echec) "},
      {"paquet long", true,
       [](TServeurTransfertEssai& S) {
         S.Contenu = Motif(10);
         S.PaquetLong = true;
       },
       "paquet de 11 octets au lieu des 10 demandés", u"Infos(brut) Flux(42,0,10) Fin(42,echec) "},
      {"bombe zlib", false, [](TServeurTransfertEssai& S) { S.Contenu = Compresser(TBytes(16u << 20, 0)); },
       "dépasse la taille maximale acceptée (1048576 octets)", nullptr},
      {"zlib tronqué", false,
       [](TServeurTransfertEssai& S) {
         S.Contenu = Compresser(Motif(5000));
         S.Contenu.resize(S.Contenu.size() / 2);
       },
       "tronqué", nullptr},
      {"données après la fin", false,
       [](TServeurTransfertEssai& S) {
         S.Contenu = Compresser(Motif(50));
         S.Contenu.push_back(1);
       },
       "suivi de données", nullptr},
      {"zlib invalide", false, [](TServeurTransfertEssai& S) { S.Contenu = Motif(100); },
       "Erreur de décompression du flux", nullptr},
  };
  for (const CasRefus& C : LCas) {
    SCOPED_TRACE(C.Nom);
    Banc B;
    C.Preparer(*B.Pair);
    IPtr<TGestionnaireTransfertFluxClient> G(Construire<TGestionnaireTransfertFluxClient>(Int64(1) << 30, Int64(1) << 20));
    TInfosFluxPossede LProduit;
    const Description D(C.Brut);
    try {
      G->RecevoirFlux(D.get(), 2, 1, nullptr, LProduit, false, 4096);
      ADD_FAILURE() << "accepted";
    } catch (const Exception& E) {
      EXPECT_NE(std::string(E.what()).find(C.Message), std::string::npos) << E.what();
    }
    if (C.Journal) {
      EXPECT_EQ(UTF8Encode(B.Pair->Journal), UTF8Encode(C.Journal));
    }
    // Exactly one end of transfer, as a failure, and last.
    const std::string J = UTF8Encode(B.Pair->Journal);
    EXPECT_EQ(J.find("Fin("), J.rfind("Fin("));
    EXPECT_NE(J.find("Fin(42,echec) "), std::string::npos);
    EXPECT_EQ(J.size() - J.find("Fin(42,echec) "), std::string("Fin(42,echec) ").size());
    EXPECT_FALSE(LProduit);
  }
}

TEST(GestionnaireTransfertFluxClient, EchecDeLaFinReussieRemonteSansSecondeFin) {
  Banc B;
  B.Pair->Contenu = Motif(8);
  B.Pair->EchecFin = true;
  IPtr<TGestionnaireTransfertFluxClient> G(Construire<TGestionnaireTransfertFluxClient>());
  TInfosFluxPossede LProduit;
  const Description D(true);
  EXPECT_THROW(G->RecevoirFlux(D.get(), 2, 1, nullptr, LProduit, false, 0), Exception);
  EXPECT_EQ(UTF8Encode(B.Pair->Journal), "Infos(brut) Flux(42,0,8) Fin(42,ok) ");
}

TEST(GestionnaireTransfertFluxClient, SansInterlocuteurDuServeur) {
  TRegistreEssai LRegistre;
  IPtr<TGestionnaireTransfertFluxClient> G(Construire<TGestionnaireTransfertFluxClient>());
  TInfosFluxPossede LProduit;
  const Description D(true);
  try {
    G->RecevoirFlux(D.get(), 2, 1, nullptr, LProduit, false, 0);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Interlocuteur non trouvé.");
  }
}

TEST(GestionnaireTransfertFluxClient, ReceptionDansUnFichier) {
  Banc B;
  const TBytes LClair = Motif(70000);
  B.Pair->Contenu = Compresser(LClair);
  char LModele[] = "/tmp/cy_transfert_XXXXXX";
  const int F = mkstemp(LModele);
  ASSERT_GE(F, 0);
  ::close(F);
  {
    TFileStream LAncien(UTF8ToString(LModele), fmOpenWrite);
    const TBytes LVieux(200000, 9);
    LAncien.WriteBuffer(LVieux.data(), static_cast<Int64>(LVieux.size()));
  }
  IPtr<TGestionnaireTransfertFluxClient> G(Construire<TGestionnaireTransfertFluxClient>());
  TInfosFluxPossede LProduit;
  const Description D(false);
  G->RecevoirFluxDansFichier(D.get(), 2, 1, nullptr, LProduit, UTF8ToString(LModele), 0);
  TFileStream L(UTF8ToString(LModele), fmOpenRead);
  TBytes LLu(static_cast<std::size_t>(L.GetSize()));
  L.ReadBuffer(LLu.data(), L.GetSize());
  EXPECT_EQ(LLu, LClair);
  // A failed transfer leaves the file empty, not cut short.
  B.Pair->Contenu = Motif(70000);
  B.Pair->PaquetCourt = true;
  const Description LBrut(true);
  EXPECT_THROW(G->RecevoirFluxDansFichier(LBrut.get(), 2, 1, nullptr, LProduit, UTF8ToString(LModele), 0), Exception);
  TFileStream L2(UTF8ToString(LModele), fmOpenRead);
  EXPECT_EQ(L2.GetSize(), 0);
  ::unlink(LModele);
}

struct CasEnvoi {
  const char* Nom;
  std::size_t Taille;
  bool Brut;
};

TEST(GestionnaireTransfertFluxClient, EnvoiAvecEtSansCompression) {
  const CasEnvoi LCas[] = {{"brut", 150000, true}, {"compressé", 150000, false}, {"vide brut", 0, true}};
  for (const CasEnvoi& C : LCas) {
    SCOPED_TRACE(C.Nom);
    Banc B;
    const TBytes LClair = Motif(C.Taille);
    TBytesStream LFlux(LClair);
    LFlux.SetPosition(LFlux.GetSize());  // sent from its start whatever its position
    IPtr<TGestionnaireTransfertFluxClient> G(Construire<TGestionnaireTransfertFluxClient>());
    const Description D(C.Brut);
    const TInfosFluxPossede R = G->TransmettreFlux(D.get(), 2, 1, nullptr, LFlux);
    ASSERT_TRUE(R);
    EXPECT_EQ(dynamic_cast<TInfosFluxNetBaseProduit*>(R.get())->FTexte, u"Reçu");
    if (C.Brut) {
      EXPECT_EQ(B.Pair->Recu, LClair);
    } else {
      EXPECT_NE(B.Pair->Recu, LClair);
      EXPECT_EQ(Decompresser(B.Pair->Recu, LClair.size()), LClair);
    }
    const std::size_t N = B.Pair->Recu.size();
    String LAttendu = u"EnvoyerInfos(" + String(C.Brut ? u"brut" : u"zlib") + u"," + IntToStr(static_cast<Int64>(N)) + u") ";
    for (std::size_t P = 0; P < N; P += 65536)
      LAttendu += u"Envoyer(7," + IntToStr(static_cast<Int64>(P)) + u"," +
                  IntToStr(static_cast<Int64>(std::min<std::size_t>(65536, N - P))) + u") ";
    EXPECT_EQ(UTF8Encode(B.Pair->Journal), UTF8Encode(LAttendu + u"Fin(7,ok) "));
  }
}

TEST(GestionnaireTransfertFluxClient, EchecDEnvoiSignaleEtPremiereErreurRemonte) {
  Banc B;
  B.Pair->EchecFin = true;  // the successful end fails, the failed end is accepted
  TBytesStream LFlux(Motif(10));
  IPtr<TGestionnaireTransfertFluxClient> G(Construire<TGestionnaireTransfertFluxClient>());
  const Description D(true);
  try {
    G->TransmettreFlux(D.get(), 2, 1, nullptr, LFlux);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_NE(std::string(E.what()).find("fin refusée"), std::string::npos) << E.what();
  }
  EXPECT_EQ(UTF8Encode(B.Pair->Journal), "EnvoyerInfos(brut,10) Envoyer(7,0,10) Fin(7,ok) Fin(7,echec) ");
}

TEST(GestionnaireTransfertFluxClient, DescriptionNonTenueRefuseeSansRienDemander) {
  Banc B;
  IPtr<TGestionnaireTransfertFluxClient> G(Construire<TGestionnaireTransfertFluxClient>());
  TInfosFluxPossede LProduit;
  TInfosFluxPossede D(Construire<TInfosFlux>(true, nullptr));
  EXPECT_THROW(G->RecevoirFlux(D.get(), 2, 1, nullptr, LProduit, false, 0), Exception);
  EXPECT_THROW(G->RecevoirFlux(nullptr, 2, 1, nullptr, LProduit, false, 0), Exception);
  EXPECT_EQ(B.Pair->Journal, u"");
  // A plain object, freed by its caller, is taken as it is.
  TInfosFluxPossede LSimple(CreerDescription<TInfosFlux>());
  B.Pair->Contenu = Compresser(Motif(3));
  EXPECT_EQ(G->RecevoirFlux(LSimple.get(), 2, 1, nullptr, LProduit, false, 0), Motif(3));
}

// Records what a transfer shows.
class TProgressionEssai : public TObjetInterfacable, public virtual IProgression {
  CY_CLASSE(TProgressionEssai, TObjetInterfacable)
  CY_INTERFACES(IProgression)
 public:
  bool EstInterrompu() override { return false; }
  void NettoyerInterruption() override {}
  void SetTitre(const String&) override {}
  void SetTexteInfo(const String& A) override { Journal += u"[" + A + u"]"; }
  Integer GetValeur() override { return 0; }
  void SetValeur(Integer A) override { Journal += IntToStr(A) + u" "; }
  Integer GetValeurMin() override { return 0; }
  void SetValeurMin(Integer) override {}
  Integer GetValeurMax() override { return 0; }
  void SetValeurMax(Integer A) override { Journal += u"max" + IntToStr(A) + u" "; }
  void Avancer(Integer) override {}
  TBVPatienceOptions GetOptions() override { return {}; }
  void SetOptions(TBVPatienceOptions A) override { Options = A; }
  bool EstVisible() override { return false; }
  TRectEcran GetScreenRect() override { return {}; }
  void Afficher() override {}
  void Masquer() override {}
  String Journal;
  TBVPatienceOptions Options;
};

TEST(GestionnaireTransfertFluxClient, ProgressionDesTransferts) {
  Banc B;
  B.Pair->Contenu = Motif(12);
  IPtr<TGestionnaireTransfertFluxClient> G(Construire<TGestionnaireTransfertFluxClient>());
  IPtr<TProgressionEssai> P(Construire<TProgressionEssai>());
  TInfosFluxPossede LProduit;
  const Description D(true);
  G->RecevoirFlux(D.get(), 2, 1, P.get(), LProduit, false, 5);
  EXPECT_EQ(UTF8Encode(P->Journal),
            "[Initialisation du transfert ...]max100 0 [Transfert en cours...]41 83 100 ");
  EXPECT_TRUE(P->Options.Contains(BVPOPourcentageProgression));  // display options 16
  TBVPatienceOptions LSeize;
  LSeize.Include(BVPOPourcentageProgression);
  EXPECT_EQ(std::memcmp(P->Options.Octets, LSeize.Octets, sizeof LSeize.Octets), 0);
  P->Journal.clear();
  TBytesStream LFlux(Motif(200000));
  G->TransmettreFlux(D.get(), 2, 1, P.get(), LFlux);
  EXPECT_EQ(UTF8Encode(P->Journal), "max100 0 [Transfert en cours...]32 65 98 100 ");
}

TEST(FluxTrouNoir, PositionBorneeEtContenuNul) {
  TFluxTrouNoir F;
  F.SetSize(10);
  EXPECT_EQ(F.GetSize(), 10);
  Byte B[4] = {1, 2, 3, 4};
  EXPECT_EQ(F.Write(B, 4), 4);
  EXPECT_EQ(F.GetPosition(), 4);
  EXPECT_EQ(F.Read(B, 20), 20);
  EXPECT_EQ(F.GetPosition(), 10);
  EXPECT_EQ(B[0], 1);  // nothing copied
  EXPECT_EQ(F.Seek(-3, soEnd), 7);
  EXPECT_EQ(F.Seek(2, soCurrent), 9);
  EXPECT_EQ(F.Seek(50, soBeginning), 10);
  EXPECT_EQ(F.Contenu(), TBytes(10, 0));
}

}  // namespace test_GestionnaireTransfertFluxClient
}  // namespace cy

// The fetch of the base and of the user parameters against a fake main
// server: the request sent, the cache's fingerprints, the rebuild and its
// fallback to the full base, and the exclusive-mode registration.
#include <zlib.h>

#include "ServeurDonneesEssai.h"
#include "dataengine/NetDonnee.h"
#include "domain/interfaces/ServiceApp_GestionModeExclusifAsync.h"
#include "foundation/base/Chaine.h"
#include "foundation/serialisation/ServiceInvocable.h"
#include "net/GestionCacheNetBase.h"
#include "net/GestionnaireTransfertFluxClient.h"
#include "net/ServiceApp_GestionTransfertFlux.h"
#include "net/UtilitairesTransfertBase.h"

namespace cy {
namespace test_UtilitairesTransfertBase {

using test_ServeurDonneesEssai::TRegistreEssai;

TBytes Octets(const char* A) { return TBytes(A, A + std::strlen(A)); }

TBytes Zlib(const TBytes& A) {
  uLongf N = compressBound(static_cast<uLong>(A.size()));
  TBytes R(N);
  compress2(R.data(), &N, A.data(), static_cast<uLong>(A.size()), Z_DEFAULT_COMPRESSION);
  R.resize(N);
  return R;
}

template <class T>
T* CreerDescription() {
  return static_cast<T*>(TObjetSerialisable::CreerObjet(&T::ClassInfo(), false));
}

// The main server: a base stream (transfer 1) and user parameters (transfer 2).
class TServeurEssai : public TServiceInvocable, public virtual IServiceGestionTransfertFlux {
  CY_CLASSE(TServeurEssai, TServiceInvocable)
  CY_INTERFACES(IServiceGestionTransfertFlux)
 public:
  using TServiceInvocable::TServiceInvocable;
  void DemanderInfosFlux(TInfosFlux* AInfos, IPtr<ICallbackFinFabricationFlux> const&, TypeIdentTransfert& AIdent,
                         Int64& ATaille, TInfosFlux*& AProduit) override {
    if (auto* P = dynamic_cast<TInfosProductionFluxNetBase*>(AInfos)) {
      Demandes.push_back({P->IdentifiantInterlocuteur, P->Empreintes, P->TablesFiltrees, P->ModeCBCDeconnecte});
      Journal += u"Base ";
      const bool LMinimal = !P->Empreintes.empty();
      AIdent = 1;
      ATaille = static_cast<Int64>((LMinimal ? Minimal : Complet).size());
      auto* R = CreerDescription<TInfosFluxNetBaseProduit>();
      R->FTexte = u"Planning 2026";
      R->FOption = LMinimal;
      AProduit = R;
    } else if (auto* U = dynamic_cast<TInfosFluxParametresUtilisateur*>(AInfos)) {
      Journal += u"Util ";
      Util = {U->GenreUtilisateur, U->IdentUtilisateur, U->GenreBaseDemandee, U->IdentifiantBase,
              U->GuidServeurInstanceFrere};
      AIdent = 2;
      ATaille = static_cast<Int64>(Parametres.size());
      AProduit = CreerDescription<TInfosFlux>();
    } else {
      throw Exception(String(u"description inattendue"));
    }
  }
  TBytes DemanderFlux(TypeIdentTransfert AIdent, Int64 ADebut, Int64 ANombre) override {
    const TBytes& C = AIdent == 2 ? Parametres : (Demandes.back().Empreintes.empty() ? Complet : Minimal);
    return TBytes(C.begin() + ADebut, C.begin() + ADebut + ANombre);
  }
  TInfosFlux* SignalerTransfertFluxTermine(TypeIdentTransfert, Boolean) override {
    return CreerDescription<TInfosFlux>();
  }
  TypeIdentTransfert EnvoyerInfosFlux(TInfosFlux*, Int64) override { return 0; }
  void EnvoyerFlux(TypeIdentTransfert, Int64, Int64, const TBytes&) override {}

  struct TDemande {
    TGUID Interlocuteur;
    TBytes Empreintes;
    TArray<String> Tables;
    Boolean Deconnecte;
  };
  struct TUtil {
    Byte Genre = 0;
    Cardinal Ident = 0;
    TypeGenreBaseDemandee GenreBase = GBD_Nul;
    String IdentifiantBase, GuidFrere;
  };
  std::vector<TDemande> Demandes;
  TUtil Util;
  TBytes Complet = Zlib(Octets("BASE COMPLETE")), Minimal = Zlib(Octets("DIFF")), Parametres = Zlib(Octets("PARAMS"));
  String Journal;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceGestionTransfertFlux>(); }
};

// The exclusive-mode service, offered locally by the main server's
// interlocutor.
class TModeExclusifEssai : public TServiceInvocable, public virtual IServiceGestionModeExclusifAsync {
  CY_CLASSE(TModeExclusifEssai, TServiceInvocable)
  CY_INTERFACES(IServiceGestionModeExclusifAsync)
 public:
  TModeExclusifEssai(TListeProxiesServicesInvocables* AListe, String* AJournal)
      : TServiceInvocable(AListe), FJournal(AJournal) {}
  void SignalerNouveauClientPourModeExclusif(const IPtr<ICallbackGestionModeExclusif>& ACallback) override {
    *FJournal += ACallback ? u"NouveauClient " : u"NouveauClient(nil) ";
  }
  void SignalerBonneReceptionBasePubliee() override { *FJournal += u"BonneReception "; }

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceGestionModeExclusifAsync>(); }

 private:
  String* FJournal;
};

// A cache whose load and rebuild answer what the test sets.
class TCacheEssai : public TObjetInterfacable, public virtual IGestionCacheNetBase {
  CY_CLASSE(TCacheEssai, TObjetInterfacable)
  CY_INTERFACES(IGestionCacheNetBase)
 public:
  Boolean ChargerCache(const String& AIdentifiant, TBytes& AEmpreintes,
                       std::unique_ptr<TSqueletteNetFichier>& ASquelette, IPtr<IFormatter>& AFormateur) override {
    Identifiants.push_back(AIdentifiant);
    if (!Present) return false;
    AEmpreintes = Octets("EMPREINTES");
    ASquelette = std::make_unique<TSqueletteNetFichier>();
    AFormateur = CreerFormateurBinaire(new TBytesStream(), true);
    return true;
  }
  TBytes ReconstituerBase(const TBytes& AMinimal, IFormatter* AFormateur, TSqueletteNetFichier* ASquelette) override {
    ++Reconstitutions;
    EXPECT_EQ(AMinimal, Octets("DIFF")) << "the minimal stream arrives inflated";
    EXPECT_NE(AFormateur, nullptr);
    EXPECT_NE(ASquelette, nullptr);
    return Reconstitue;
  }
  void InitialiserChiffrement(TNetBase*) override {}
  void EcrireCache(TNetBase*, IProgression*) override {}
  String GetNomFichierBase(TNetBase*) override { return String(); }

  bool Present = true;
  TBytes Reconstitue;
  int Reconstitutions = 0;
  std::vector<String> Identifiants;
};

struct Banc {
  TRegistreEssai Registre;
  TListeProxiesServicesInvocables Serveur;
  TServeurEssai* Pair = Construire<TServeurEssai>(&Serveur);
  IPtr<test_ServeurDonneesEssai::TInterlocuteurEssai> ServeurDonnees{
      Construire<test_ServeurDonneesEssai::TInterlocuteurEssai>(2)};
  IPtr<TGestionnaireTransfertFluxClient> Gestionnaire{Construire<TGestionnaireTransfertFluxClient>()};
  IPtr<IInterlocuteur> Distant{Construire<test_ServeurDonneesEssai::TInterlocuteurEssai>(
      4096, TGUID{0x01020304, 0x0506, 0x0708, {9, 10, 11, 12, 13, 14, 15, 16}})};
  String JournalModeExclusif;
  explicit Banc(bool AModeExclusif = true) {
    auto LRelais = Registre.Publier(1);
    ServeurDonnees->AjouterServiceDistant<IServiceGestionTransfertFlux>(&Serveur);
    if (AModeExclusif) Construire<TModeExclusifEssai>(&ServeurDonnees->GetListeProxies(), &JournalModeExclusif);
    LRelais->FConnectes.push_back(IPtr<IInterlocuteur>(ServeurDonnees.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionnaireTransfertFluxClient::IID, static_cast<IGestionnaireTransfertFluxClient*>(Gestionnaire.get()));
  }
  ~Banc() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireTransfertFluxClient::IID); }

  void Recuperer(IGestionCacheNetBase* ACache, bool ADeconnecte, std::unique_ptr<TStream>& ABase, String& ANom,
                 std::unique_ptr<TStream>& AUtil) {
    TUtilitairesTransfertBase::RecupererBaseEtParametresUtilisateur(nullptr, nullptr, ACache, u"BASE-ID",
                                                                    {u"TABLE_A", u"TABLE_B"}, Distant.get(), 3, 77,
                                                                    PBV_CY, ADeconnecte, ABase, ANom, AUtil, false);
  }
};

TBytes Contenu(TStream& AFlux) {
  EXPECT_EQ(AFlux.GetPosition(), 0);
  TBytes R(static_cast<std::size_t>(AFlux.GetSize()));
  AFlux.Read(R.data(), static_cast<Int64>(R.size()));
  return R;
}

// ---- The request
// ----------------------------------------------------------------------------------

TEST(UtilitairesTransfertBase, DemandeOctetPourOctet) {
  TInfosProductionFluxNetBase D;
  D.IdentifiantInterlocuteur = TGUID{0x01020304, 0x0506, 0x0708, {9, 10, 11, 12, 13, 14, 15, 16}};
  D.Empreintes = {0xE1, 0xE2};
  D.TablesFiltrees = {u"AB", u"C"};
  D.ModeCBCDeconnecte = true;
  TBytesStream S;
  {
    IPtr<IFormatter> F = CreerFormateurBinaire(&S, false);
    D.Serialiser(F.get(), TypeClasseFormatSerialisation{});
  }
  // The indicator, the GUID, the fingerprints with their length, the count
  // then each name, the disconnected mode.
  const TBytes LAttendu{0,                                                                //
                        4, 3, 2, 1, 6,    5,    8, 7, 9,   10,  11, 12, 13, 14, 15,  16,  //
                        2, 0, 0, 0, 0xE1, 0xE2,                                           //
                        2, 0, 0, 0, 2,    0,    0, 0, 'A', 'B', 1,  0,  0,  0,  'C',      //
                        1};
  EXPECT_EQ(S.Bytes(), LAttendu);
  TInfosProductionFluxNetBase L;
  S.SetPosition(0);
  {
    IPtr<IFormatter> F = CreerFormateurBinaire(&S, false);
    L.Deserialiser(F.get(), TypeClasseFormatSerialisation{});
  }
  EXPECT_EQ(L.IdentifiantInterlocuteur, D.IdentifiantInterlocuteur);
  EXPECT_EQ(L.Empreintes, D.Empreintes);
  EXPECT_EQ(L.TablesFiltrees, D.TablesFiltrees);
  EXPECT_TRUE(L.ModeCBCDeconnecte);
  EXPECT_EQ(L.GetTexteTransfert(), u"Transfert de la base en cours...");
  EXPECT_EQ(L.GetTexteInitialisation(), u"Initialisation du transfert ...");
  // A count of names beyond the bytes left is refused.
  TBytes LFaux = LAttendu;
  LFaux[23] = 0xFF;
  TBytesStream SF(LFaux);
  IPtr<IFormatter> FF = CreerFormateurBinaire(&SF, false);
  EXPECT_THROW(L.Deserialiser(FF.get(), TypeClasseFormatSerialisation{}), Exception);
}

// ---- The fetch
// -------------------------------------------------------------------------------------

TEST(UtilitairesTransfertBase, SansCacheEmpreintesVides) {
  std::unique_ptr<TStream> LBase, LUtil;
  String LNom;
  {
    Banc B;
    B.Recuperer(nullptr, false, LBase, LNom, LUtil);
    ASSERT_EQ(B.Pair->Demandes.size(), 1u);
    EXPECT_TRUE(B.Pair->Demandes[0].Empreintes.empty());
    EXPECT_EQ(B.Pair->Demandes[0].Interlocuteur, B.Distant->GetIdentifiant());
    EXPECT_EQ(B.Pair->Demandes[0].Tables, (TArray<String>{u"TABLE_A", u"TABLE_B"})) << "in the order given";
    EXPECT_FALSE(B.Pair->Demandes[0].Deconnecte);
    EXPECT_EQ(Contenu(*LBase), Octets("BASE COMPLETE"));
    EXPECT_EQ(LNom, u"Planning 2026");
    EXPECT_EQ(Contenu(*LUtil), Octets("PARAMS"));
    EXPECT_EQ(UTF8Encode(B.Pair->Journal), "Base Util ");
    EXPECT_EQ(UTF8Encode(B.JournalModeExclusif), "NouveauClient BonneReception ");
    // The user parameters: always the published base, no identifier.
    EXPECT_EQ(B.Pair->Util.Genre, 3);
    EXPECT_EQ(B.Pair->Util.Ident, 77u);
    EXPECT_EQ(B.Pair->Util.GenreBase, GBD_BasePubliee);
    EXPECT_TRUE(B.Pair->Util.IdentifiantBase.empty());
    EXPECT_TRUE(B.Pair->Util.GuidFrere.empty());
  }

  // A cache with no copy: the same full request.
  Banc B2;
  IPtr<TCacheEssai> C(Construire<TCacheEssai>());
  C->Present = false;
  B2.Recuperer(C.get(), false, LBase, LNom, LUtil);
  EXPECT_EQ(C->Identifiants, std::vector<String>{u"BASE-ID"});
  ASSERT_EQ(B2.Pair->Demandes.size(), 1u);
  EXPECT_TRUE(B2.Pair->Demandes[0].Empreintes.empty());
  EXPECT_EQ(C->Reconstitutions, 0);
  EXPECT_EQ(Contenu(*LBase), Octets("BASE COMPLETE"));
}

TEST(UtilitairesTransfertBase, ReconstitutionDepuisLeCache) {
  Banc B;
  IPtr<TCacheEssai> C(Construire<TCacheEssai>());
  C->Reconstitue = Octets("BASE RECONSTITUEE");
  std::unique_ptr<TStream> LBase, LUtil;
  String LNom;
  B.Recuperer(C.get(), false, LBase, LNom, LUtil);
  ASSERT_EQ(B.Pair->Demandes.size(), 1u);
  EXPECT_EQ(B.Pair->Demandes[0].Empreintes, Octets("EMPREINTES"));
  EXPECT_EQ(C->Reconstitutions, 1);
  EXPECT_EQ(Contenu(*LBase), Octets("BASE RECONSTITUEE"));
  EXPECT_EQ(LNom, u"Planning 2026");
}

TEST(UtilitairesTransfertBase, ReconstitutionEchoueeDeuxTransferts) {
  Banc B;
  IPtr<TCacheEssai> C(Construire<TCacheEssai>());  // the rebuild yields nothing
  std::unique_ptr<TStream> LBase, LUtil;
  String LNom;
  B.Recuperer(C.get(), false, LBase, LNom, LUtil);
  ASSERT_EQ(B.Pair->Demandes.size(), 2u);
  EXPECT_EQ(B.Pair->Demandes[0].Empreintes, Octets("EMPREINTES"));
  EXPECT_TRUE(B.Pair->Demandes[1].Empreintes.empty()) << "the second transfer carries no fingerprints";
  EXPECT_EQ(C->Identifiants.size(), 1u) << "the cache is not asked again";
  EXPECT_EQ(C->Reconstitutions, 1);
  EXPECT_EQ(Contenu(*LBase), Octets("BASE COMPLETE"));
  EXPECT_EQ(UTF8Encode(B.Pair->Journal), "Base Base Util ");
}

TEST(UtilitairesTransfertBase, ModeDeconnecteSansModeExclusif) {
  std::unique_ptr<TStream> LBase, LUtil;
  String LNom;
  {
    Banc B;
    B.Recuperer(nullptr, true, LBase, LNom, LUtil);
    EXPECT_TRUE(B.JournalModeExclusif.empty());
    ASSERT_EQ(B.Pair->Demandes.size(), 1u);
    EXPECT_TRUE(B.Pair->Demandes[0].Deconnecte);
  }
  // A main server without the exclusive-mode service: the fetch goes on.
  Banc B2(false);
  B2.Recuperer(nullptr, false, LBase, LNom, LUtil);
  EXPECT_EQ(Contenu(*LBase), Octets("BASE COMPLETE"));
}

TEST(UtilitairesTransfertBase, SansInterlocuteurRienNEstDemande) {
  TRegistreEssai R;
  std::unique_ptr<TStream> LBase, LUtil;
  String LNom;
  try {
    TUtilitairesTransfertBase::RecupererBaseEtParametresUtilisateur(nullptr, nullptr, nullptr, u"B", {}, nullptr, 0, 0,
                                                                    PBV_CY, false, LBase, LNom, LUtil, false);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Interlocuteur non trouvé.");
  }
  EXPECT_FALSE(LBase);
  EXPECT_FALSE(LUtil);
}

TEST(UtilitairesTransfertBase, Telechargeur) {
  Banc B;
  IPtr<ITelechargeurNetBase> T(Construire<TTelechargeurNetBaseServeurPublie>(
      nullptr, nullptr, u"BASE-ID", TArray<String>{u"X"}, B.Distant.get(), false));
  std::unique_ptr<TStream> LBase, LUtil;
  String LNom;
  T->Telecharger(nullptr, 1, 2, PBV_CY, LBase, LNom, LUtil);
  EXPECT_EQ(Contenu(*LBase), Octets("BASE COMPLETE"));
  EXPECT_EQ(Contenu(*LUtil), Octets("PARAMS"));
  ASSERT_EQ(B.Pair->Demandes.size(), 1u);
  EXPECT_EQ(B.Pair->Demandes[0].Tables, TArray<String>{u"X"});
}

}  // namespace test_UtilitairesTransfertBase
}  // namespace cy

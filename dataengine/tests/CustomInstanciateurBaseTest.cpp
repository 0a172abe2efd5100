// Base instantiation: publishing one NetBase by linking interlocutors both
// ways (a failed half undone), the peer of base 0 after reading, unlinking
// that unpublishes first, and what the NetBase gets from its instantiator.
#include <gtest/gtest.h>

#include <deque>

#include "BaseEssai.h"
#include "dataengine/ContexteSerialisationNetBase.h"
#include "dataengine/CustomInstanciateurBase.h"
#include "dataengine/NetBase.h"
#include "foundation/base/Chaine.h"
#include "foundation/runtime/AfficheurTrace.h"
#include "foundation/serialisation/GestionGlobaleEvenements.h"

namespace cy {
namespace test_CustomInstanciateurBase {

// An interlocutor that can be linked, writing what happens to it in a journal.
class TInterlocuteurLie : public TObjetInterfacable,
                          public virtual IInterlocuteur,
                          public virtual IInterlocuteurConnectable {
  CY_CLASSE(TInterlocuteurLie, TObjetInterfacable)
  CY_INTERFACES(IInterlocuteur, IInterlocuteurConnectable)
 public:
  TInterlocuteurLie(String ANom, Integer ARoles, String* AJournal)
      : Nom(std::move(ANom)), Roles(ARoles), Journal(AJournal), Id(CreateGUID()) {}
  Integer GetRoles() override { return Roles; }
  TListeProxiesServicesInvocables& GetListeProxies() override { return FInvocateurs.ListeProxies(); }
  TGestionnaireInvocateursMultiplesCS& GetGestionnaireInvocateurs() override { return FInvocateurs; }
  IPtr<IContexteSerialisation> GetContexteSerialisationBase() override { return Contexte; }
  void SetContexteSerialisationBase(IContexteSerialisation* A) override {
    Contexte = IPtr<IContexteSerialisation>(A);
    *Journal += Nom + (A ? u".contexte " : u".sanscontexte ");
  }
  Boolean EstActif() override { return Actif; }
  void SetActif(Boolean A) override { Actif = A; }
  Boolean EstImage() override { return false; }
  TGUID GetIdentifiant() override { return Id; }
  TArray<IPtr<IInterlocuteur>> GetInterlocuteursConnectes() override { return Connectes; }
  Boolean AjouterAbonne(IAbonneInterlocuteur*) override { return false; }
  Boolean EnleverAbonne(IAbonneInterlocuteur*) override { return false; }
  void ConnecterServices() override {}
  void DeconnecterServices() override {}
  Boolean ServicesConnectes() override { return true; }

  void AjouterInterlocuteurConnecte(IInterlocuteur* A) override {
    if (RefuserConnexion) throw Exception(String(u"connexion refusée"));
    Connectes.emplace_back(A);
    *Journal += Nom + u"+" + NomDe(A) + u" ";
  }
  void RetirerInterlocuteurConnecte(IInterlocuteur* A) override {
    std::erase_if(Connectes, [&](const IPtr<IInterlocuteur>& C) { return C.get() == A; });
    *Journal += Nom + u"-" + NomDe(A) + u" ";
  }
  void AjouterIdentifiantPair(const TGUID& A) override {
    Identifiants.push_back(A);
    *Journal += Nom + u".id+ ";
  }
  void RetirerIdentifiantPair(const TGUID& A) override {
    std::erase(Identifiants, A);
    *Journal += Nom + u".id- ";
  }

  static String NomDe(IInterlocuteur* A) {
    auto* L = dynamic_cast<TInterlocuteurLie*>(A);
    return L ? L->Nom : String(u"?");
  }
  String Nom;
  Integer Roles;
  String* Journal;
  TGUID Id;
  Boolean Actif = false;
  bool RefuserConnexion = false;
  IPtr<IContexteSerialisation> Contexte;
  TArray<IPtr<IInterlocuteur>> Connectes;
  TArray<TGUID> Identifiants;
  TGestionnaireInvocateursMultiplesCS FInvocateurs;
};

class TAfficheurEssai : public TObjetInterfacable, public virtual IAfficheurTrace {
  CY_CLASSE(TAfficheurEssai, TObjetInterfacable)
  CY_INTERFACES(IAfficheurTrace)
 public:
  void AfficherTexte(const String&, const String&, const String&, bool, Integer) override {}
  void AfficherResultat(const String&, IResultat*, const String&, bool, Integer) override {}
  void Oublier(const String&) override {}
  void Suspendre() override { ++Suspensions; }
  void Reprendre() override { --Suspensions; }
  int Suspensions = 0;
};

class TInstanciateurEssai : public TCustomInstanciateurBase {
  CY_CLASSE(TInstanciateurEssai, TCustomInstanciateurBase)
 public:
  using TCustomInstanciateurBase::TCustomInstanciateurBase;
  void Instancier(Integer AParametre, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    ABaseXi = Construire<TBaseXiEssai>(AParametre);
    ANetBase = Construire<TNetBase>(AParametre, ABaseXi, Byte(0), nullptr,
                                    static_cast<IPersonnalisationNetBase*>(this));
  }
  IPtr<IFichierNetBase> CreerFichier(TNetBase*) override { return nullptr; }
  IPtr<IInterlocuteur> GetInterlocuteur() override { return Interlocuteur; }
  IPtr<IInterlocuteur> Interlocuteur;
};

// One instantiator with its interlocutor (roles 1) and bases with their own
// interlocutor (roles 4096).
struct Banc {
  String Journal;
  IPtr<TAfficheurEssai> Afficheur{Construire<TAfficheurEssai>()};
  IPtr<TInstanciateurEssai> Inst{Construire<TInstanciateurEssai>(nullptr, Afficheur.get())};
  IPtr<TInterlocuteurLie> Lien{Construire<TInterlocuteurLie>(u"lien", 1, &Journal)};
  struct Base {
    TBaseXi* Xi = nullptr;
    TNetBase* Net = nullptr;
    IPtr<TInterlocuteurLie> Propre;
  };
  std::deque<Base> Bases;  // references stay valid as bases are added
  Banc() { Inst->Interlocuteur = IPtr<IInterlocuteur>(Lien.get()); }
  Base& Nouvelle(Integer ANumero, const String& ANom) {
    Base B;
    Inst->Instancier(ANumero, B.Xi, B.Net);
    B.Propre = IPtr<TInterlocuteurLie>(Construire<TInterlocuteurLie>(ANom, 4096, &Journal));
    B.Net->SetInterlocuteur(IPtr<IInterlocuteur>(B.Propre.get()));
    Bases.push_back(B);
    return Bases.back();
  }
  ~Banc() {
    for (Base& B : Bases) {
      B.Net->Free();
      B.Xi->Free();
    }
  }
};

TEST(CustomInstanciateurBase, PublicationDUneSeuleBase) {
  Banc B;
  auto& A = B.Nouvelle(0, u"a");
  auto& C = B.Nouvelle(1, u"c");
  B.Inst->PublierNetBase(nullptr, true);  // nothing published: nothing happens
  EXPECT_EQ(B.Journal, u"");
  B.Inst->PublierNetBase(A.Net, true);
  EXPECT_EQ(B.Journal, u"a.contexte a+lien lien+a ");
  EXPECT_EQ(A.Propre->Contexte.get(), A.Net->GetContexteSerialisation().get());
  EXPECT_TRUE(dynamic_cast<TContexteSerialisationNetBase*>(A.Propre->Contexte.get()));
  EXPECT_TRUE(A.Net->GetPubliee());
  EXPECT_EQ(B.Inst->GetNetBase(), A.Net);
  B.Journal.clear();
  B.Inst->PublierNetBase(A.Net, true);  // the same again: a no-op
  EXPECT_EQ(B.Journal, u"");
  try {
    B.Inst->PublierNetBase(C.Net, true);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Impossible de publier deux bases");
  }
  EXPECT_EQ(B.Journal, u"");
  EXPECT_FALSE(C.Net->GetPubliee());
  EXPECT_EQ(B.Inst->GetNetBase(), A.Net);
  // Unpublishing unlinks.
  B.Inst->PublierNetBase(nullptr, true);
  EXPECT_EQ(B.Journal, u"a.sanscontexte a-lien lien-a ");
  EXPECT_FALSE(A.Net->GetPubliee());
  EXPECT_EQ(B.Inst->GetNetBase(), nullptr);
  EXPECT_TRUE(B.Lien->Connectes.empty());
  // Then another one may be published, without linking.
  B.Journal.clear();
  B.Inst->PublierNetBase(C.Net, false);
  EXPECT_EQ(B.Journal, u"");
  EXPECT_TRUE(C.Net->GetPubliee());
}

TEST(CustomInstanciateurBase, DemiConnexionEchoueeDefaite) {
  Banc B;
  auto& A = B.Nouvelle(0, u"a");
  B.Lien->RefuserConnexion = true;
  EXPECT_THROW(B.Inst->PublierNetBase(A.Net, true), Exception);
  EXPECT_EQ(B.Journal, u"a.contexte a+lien a-lien a.sanscontexte ");
  EXPECT_TRUE(A.Propre->Connectes.empty());
  EXPECT_FALSE(A.Net->GetPubliee());
  EXPECT_EQ(B.Inst->GetNetBase(), nullptr);
}

TEST(CustomInstanciateurBase, SansInterlocuteurRienNEstPublie) {
  Banc B;
  auto& A = B.Nouvelle(0, u"a");
  B.Inst->Interlocuteur.reset();
  try {
    B.Inst->PublierNetBase(A.Net, true);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Interlocuteur non trouvé.");
  }
  EXPECT_EQ(B.Journal, u"");
  EXPECT_FALSE(A.Net->GetPubliee());
}

TEST(CustomInstanciateurBase, ConnexionDeLaBaseZeroSeulement) {
  Banc B;
  auto& Z = B.Nouvelle(0, u"z");
  auto& U = B.Nouvelle(1, u"u");
  IPtr<TInterlocuteurLie> Autre(Construire<TInterlocuteurLie>(u"autre", 2, &B.Journal));
  IPtr<TInterlocuteurLie> Pair(Construire<TInterlocuteurLie>(u"pair", 4096 | 8, &B.Journal));
  IPtr<TInterlocuteurLie> Second(Construire<TInterlocuteurLie>(u"second", 4096, &B.Journal));
  B.Lien->Connectes = {IPtr<IInterlocuteur>(Autre.get()), IPtr<IInterlocuteur>(Pair.get()),
                       IPtr<IInterlocuteur>(Second.get())};
  B.Inst->ApresChargementDepuisFlux(U.Net, false);  // a base of another number is left alone
  EXPECT_EQ(B.Journal, u"");
  EXPECT_FALSE(U.Net->GetInterlocuteurSecondaire());
  B.Inst->ApresChargementDepuisFlux(Z.Net, false);
  EXPECT_EQ(B.Journal, u"pair.contexte pair.id+ ");
  EXPECT_EQ(Z.Net->GetInterlocuteurSecondaire().get(), static_cast<IInterlocuteur*>(Pair.get()));
  ASSERT_EQ(Pair->Identifiants.size(), 1u);
  EXPECT_EQ(Pair->Identifiants[0], Z.Propre->Id);
  // The modification commands of the in-memory base now go to the peer.
  EXPECT_EQ(Z.Xi->GetInterlocuteur().get(), static_cast<IInterlocuteur*>(Pair.get()));
  // After locking incoming updates, only the context is given again.
  B.Journal.clear();
  B.Inst->ApresVerrouillageMAJ(Z.Net);
  EXPECT_EQ(B.Journal, u"pair.contexte ");
  // No connected interlocutor shares a role.
  B.Lien->Connectes = {IPtr<IInterlocuteur>(Autre.get())};
  EXPECT_THROW(B.Inst->ApresChargementDepuisFlux(Z.Net, false), Exception);
}

TEST(CustomInstanciateurBase, DeconnexionDepublieDAbord) {
  Banc B;
  auto& Z = B.Nouvelle(0, u"z");
  IPtr<TInterlocuteurLie> Pair(Construire<TInterlocuteurLie>(u"pair", 4096, &B.Journal));
  B.Lien->Connectes = {IPtr<IInterlocuteur>(Pair.get())};
  B.Inst->AjouterProxies(Z.Net);
  EXPECT_TRUE(Z.Propre->Actif);
  B.Inst->PublierNetBase(Z.Net, true);
  B.Inst->ApresChargementDepuisFlux(Z.Net, false);
  B.Journal.clear();
  B.Inst->RetirerProxies(Z.Net);
  EXPECT_EQ(B.Journal, u"z.sanscontexte z-lien lien-z pair.id- pair.sanscontexte ");
  EXPECT_FALSE(Z.Net->GetPubliee());
  EXPECT_EQ(B.Inst->GetNetBase(), nullptr);
  EXPECT_FALSE(Z.Net->GetInterlocuteurSecondaire());
  EXPECT_TRUE(Pair->Identifiants.empty());
  EXPECT_FALSE(Z.Propre->Actif);
  EXPECT_EQ(Z.Xi->GetInterlocuteur().get(), static_cast<IInterlocuteur*>(Z.Propre.get()));
}

TEST(CustomInstanciateurBase, CeQueLaNetBaseRecoit) {
  Banc B;
  auto& Z = B.Nouvelle(0, u"z");
  std::vector<Byte> M{9, 9};
  B.Inst->GetModesOuverture(M, Z.Net);
  EXPECT_EQ(M, std::vector<Byte>{cModeOuvertureLectureEcriture});
  EXPECT_FALSE(B.Inst->GetPatcheurs(Z.Net));
  EXPECT_FALSE(B.Inst->GetListeFormateurs());
  EXPECT_EQ(B.Inst->CreerVerificateur(Z.Xi), nullptr);
  EXPECT_TRUE(B.Inst->AvecVerificateur());
  const IPtr<IContexteSerialisation> C = Z.Net->GetContexteSerialisation();
  ASSERT_TRUE(C);
  EXPECT_EQ(C->GetValeur(u"NetBase"), Z.Net);
  EXPECT_EQ(C->GetValeur(u"BaseXi"), Z.Xi);
  B.Inst->SuspendreAfficheurTrace();
  B.Inst->SuspendreAfficheurTrace();
  B.Inst->ReprendreAfficheurTrace();
  EXPECT_EQ(B.Afficheur->Suspensions, 1);
}

TEST(ConnexionInterlocuteurs, UnInterlocuteurNonLiableRefuseSansRienChanger) {
  String J;
  IPtr<TInterlocuteurLie> A(Construire<TInterlocuteurLie>(u"a", 1, &J));
  IPtr<TInterlocuteurEssai> N(Construire<TInterlocuteurEssai>(2));
  EXPECT_NO_THROW(ConnecterInterlocuteurs(A.get(), nullptr));  // only two given interlocutors are linked
  EXPECT_THROW(ConnecterInterlocuteurs(A.get(), N.get()), EServiceNonDisponible);
  EXPECT_THROW(ConnecterInterlocuteurs(N.get(), A.get()), EServiceNonDisponible);
  EXPECT_EQ(J, u"");
  EXPECT_NO_THROW(DeconnecterInterlocuteurs(A.get(), N.get()));
  EXPECT_EQ(J, u"a-? ");
}

}  // namespace test_CustomInstanciateurBase
}  // namespace cy

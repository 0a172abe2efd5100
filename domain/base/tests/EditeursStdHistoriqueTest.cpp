// The standard merge editors of the history tables: each creates its article
// through its table's service with the fields of the translated row, a
// service refusal is a refused creation, and a base without the service
// raises instead of answering a number.
#include <gtest/gtest.h>

#include "dataengine/BaseXi.h"
#include "dataengine/Interlocuteur.h"
#include "dataengine/XiClientServeur.h"
#include "dataengine/tests/InterlocuteurEssai.h"
#include "domain/base/EditeursStdHistorique.h"
#include "foundation/base/Chaine.h"
#include "foundation/security/ChiffreurBase.h"
#include "foundation/serialisation/GestionGlobaleEvenements.h"
#include "foundation/serialisation/ListeProxies.h"
#include "foundation/serialisation/ServiceInvocable.h"

namespace cy {
namespace test_EditeursStdHistoriqueTest {

#define CY_CHAMPS_TypeAnneeHistoriqueEssai(C) C(Cardinal, Ident) C(TDateTime, DateDebut) C(TDateTime, DateFin)
CY_DECLARER_LIGNE(TypeAnneeHistoriqueEssai);
#define CY_TABLE_TXiAnneeHistoriqueEssai(I, R, G)
CY_DECLARER_TABLE_CS(TXiAnneeHistoriqueEssai, TypeAnneeHistoriqueEssai);

#define CY_CHAMPS_TypeEleveHistoriqueEssai(C) \
  C(Cardinal, Ident)                          \
  C(String, Nom)                              \
  C(String, Prenom)                           \
  C(String, NomJF)                            \
  C(TDateTime, DateNaissance)                 \
  C(TypeChaineChiffree, NumeroNational)
CY_DECLARER_LIGNE(TypeEleveHistoriqueEssai);
#define CY_TABLE_TXiEleveHistoriqueEssai(I, R, G)
CY_DECLARER_TABLE_CS(TXiEleveHistoriqueEssai, TypeEleveHistoriqueEssai);

#define CY_CHAMPS_TypePartitionHistoriqueEssai(C) \
  C(Cardinal, Ident)                              \
  C(Cardinal, NumeroAnnee)                        \
  C(String, Nom)                                  \
  C(Cardinal, NumeroPromotion)                    \
  C(TypeGenreTableHistorique, GenrePromotionHistorique)
CY_DECLARER_LIGNE(TypePartitionHistoriqueEssai);
#define CY_TABLE_TXiPartitionHistoriqueEssai(I, R, G)
CY_DECLARER_TABLE_CS(TXiPartitionHistoriqueEssai, TypePartitionHistoriqueEssai);

#define CY_CHAMPS_TypeRessourceHistoriqueEssai(C) \
  C(Cardinal, Ident)                              \
  C(TypeGenreRessource, Genre)                    \
  C(String, Nom)                                  \
  C(String, Prenom)                               \
  C(String, Code)
CY_DECLARER_LIGNE(TypeRessourceHistoriqueEssai);
#define CY_TABLE_TXiRessourceHistoriqueEssai(I, R, G)
CY_DECLARER_TABLE_CS(TXiRessourceHistoriqueEssai, TypeRessourceHistoriqueEssai);

CY_DEFINIR_RECORD(TypeAnneeHistoriqueEssai)
CY_DEFINIR_TABLE_CS(TXiAnneeHistoriqueEssai)
CY_DEFINIR_RECORD(TypeEleveHistoriqueEssai)
CY_DEFINIR_TABLE_CS(TXiEleveHistoriqueEssai)
CY_DEFINIR_RECORD(TypePartitionHistoriqueEssai)
CY_DEFINIR_TABLE_CS(TXiPartitionHistoriqueEssai)
CY_DEFINIR_RECORD(TypeRessourceHistoriqueEssai)
CY_DEFINIR_TABLE_CS(TXiRessourceHistoriqueEssai)

class TBaseHistoriqueEssai : public TBaseXi {
  CY_CLASSE(TBaseHistoriqueEssai, TBaseXi)
 public:
  TBaseHistoriqueEssai() : TBaseXi(0) {}
  void CreerTables() override {
    AjouterTable(Construire<TXiAnneeHistoriqueEssai>());
    AjouterTable(Construire<TXiEleveHistoriqueEssai>());
    AjouterTable(Construire<TXiPartitionHistoriqueEssai>());
    AjouterTable(Construire<TXiRessourceHistoriqueEssai>());
  }
};

// The four history services: each creation is recorded; a name "refus" is refused.
class TServicesHistoriqueEssai : public TServiceInvocable,
                                 public virtual IServiceAnneeHistorique,
                                 public virtual IServiceEleveHistorique,
                                 public virtual IServicePartitionHistorique,
                                 public virtual IServiceRessourceHistorique {
  CY_CLASSE(TServicesHistoriqueEssai, TServiceInvocable)
  CY_INTERFACES(IServiceAnneeHistorique, IServiceEleveHistorique, IServicePartitionHistorique,
                IServiceRessourceHistorique)
 public:
  using TServiceInvocable::TServiceInvocable;
  std::vector<String> Appels;

  void Creer(const TDateTime& ADebut, const TDateTime& AFin, Cardinal& N) override {
    Appels.push_back(u"Annee " + IntToStr(static_cast<Integer>(static_cast<Double>(ADebut))) + u" " +
                     IntToStr(static_cast<Integer>(static_cast<Double>(AFin))));
    N = 11;
  }
  void ModifierDates(Cardinal, const TDateTime&, const TDateTime&) override {}
  IPtr<IResultat> SupprimerAffectationsEleveDAnneesHistoriques(const TTableauOuvert<Cardinal>&,
                                                                TypeOptionOperationTableau) override {
    return nullptr;
  }
  void SupprimerNotationDePromotionEtAnnee(Cardinal, TypeGenreTableHistorique, Cardinal) override {}

  void Creer(const String& ANom, const String& APrenom, const TDateTime& ANaissance, const TypeChaineChiffree& ANumero,
             Cardinal& N) override {
    if (ANom == u"refus") throw EExceptionCreationImpossible(u"refus");
    Appels.push_back(u"Eleve " + ANom + u" " + APrenom + u" " + IntToStr(static_cast<Integer>(static_cast<Double>(ANaissance))) + u" " +
                     IntToStr(static_cast<Integer>(ANumero.FValeurChiffree.size())));
    N = 12;
  }
  IPtr<IResultat> Supprimer(const TTableauOuvert<Cardinal>&, TypeOptionOperationTableau) override { return nullptr; }

  void Creer(Cardinal AAnnee, const String& ANom, Cardinal APromotion, TypeGenreTableHistorique AGenre,
             Cardinal& N) override {
    Appels.push_back(u"Partition " + UIntToStr(AAnnee) + u" " + ANom + u" " + UIntToStr(APromotion) + u" " +
                     IntToStr(static_cast<Integer>(AGenre)));
    N = 13;
  }
  void AjouterTDOptionALaPartition(Cardinal, TypeGenreTableHistorique, Cardinal, Cardinal& N) override { N = 0; }

  void Creer(TypeGenreRessource AGenre, const String& ANom, const String& APrenom, const String& ACode,
             Cardinal& N) override {
    Appels.push_back(u"Ressource " + IntToStr(static_cast<Integer>(AGenre)) + u" " + ANom + u" " + APrenom + u" " +
                     ACode);
    N = 14;
  }
  void ModifierParametreNotationAnnuelDeLaRessource(Cardinal, TypeGenreTableHistorique, Cardinal,
                                                    TypeMethodeCalculMoyenneGenerale, TypeMethodeCalculMoyenneAnnuelle,
                                                    Boolean, Boolean, Boolean, const TypeNote&, const String&) override {}
  void AffecterEleveALaRessource(Cardinal, TypeGenreTableHistorique, Cardinal, TypeGenreTableHistorique, Cardinal,
                                 TypeGenreTableHistorique, Cardinal, Cardinal& N) override {
    N = 0;
  }
  void EnleverLesElevesDeLaRessource(Cardinal, TypeGenreTableHistorique) override {}
  void HistoriserLaRessource(Cardinal, Cardinal& N) override { N = 0; }
  void RemplacerLaRessourceHistoriqueEquivalente(Cardinal) override {}

 protected:
  void DefinirProxies() override {
    AjouterProxyGenerique<IServiceAnneeHistorique>();
    AjouterProxyGenerique<IServiceEleveHistorique>();
    AjouterProxyGenerique<IServicePartitionHistorique>();
    AjouterProxyGenerique<IServiceRessourceHistorique>();
  }
};

struct TBaseAvecServices {
  TBaseHistoriqueEssai* Base = Construire<TBaseHistoriqueEssai>();
  IPtr<TInterlocuteurEssai> Interlocuteur{Construire<TInterlocuteurEssai>()};
  IPtr<TServicesHistoriqueEssai> Services;
  explicit TBaseAvecServices(Boolean AAvecServices = true) {
    if (AAvecServices) {
      Services = IPtr<TServicesHistoriqueEssai>(Construire<TServicesHistoriqueEssai>(&Interlocuteur->GetListeProxies()));
      TSetupBaseXi::SetInterlocuteur(*Base, IPtr<IInterlocuteur>(Interlocuteur.get()),
                                     &Interlocuteur->GetGestionnaireInvocateurs());
    }
  }
  ~TBaseAvecServices() {
    TSetupBaseXi::SetInterlocuteur(*Base, nullptr, nullptr);
    Interlocuteur->GetListeProxies().Vider();
    Base->Free();
  }
};

TEST(EditeursStdHistorique, ChaqueEditeurAppelleSonServiceAvecLesChampsDeLaLigne) {
  TBaseAvecServices B;
  {
    TEditeurStd_AnneeHistorique<TXiAnneeHistoriqueEssai> E(B.Base);
    TypeAnneeHistoriqueEssai L;
    L.DateDebut = TDateTime(45170.0);
    L.DateFin = TDateTime(45500.0);
    EXPECT_EQ(E.Creer(1, &L), 11u);
  }
  {
    TEditeurStd_EleveHistorique<TXiEleveHistoriqueEssai> E(B.Base);
    TypeEleveHistoriqueEssai L;
    L.Nom = TChainePartagee(u"Durand");
    L.Prenom = TChainePartagee(u"Léa");
    L.NomJF = TChainePartagee(u"Martin");  // not passed
    L.DateNaissance = TDateTime(38000.0);
    L.NumeroNational = TypeChaineChiffree::CreateValChiffree(TBytes(20, 7));
    EXPECT_EQ(E.Creer(2, &L), 12u);
    L.Nom = TChainePartagee(u"refus");  // a service refusal is a refused creation
    EXPECT_EQ(E.Creer(3, &L), 0u);
  }
  {
    TEditeurStd_PartitionHistorique<TXiPartitionHistoriqueEssai> E(B.Base);
    TypePartitionHistoriqueEssai L;
    L.NumeroAnnee = 4;
    L.Nom = TChainePartagee(u"Groupe A");
    L.NumeroPromotion = 6;
    L.GenrePromotionHistorique = TH_Promo;
    EXPECT_EQ(E.Creer(4, &L), 13u);
  }
  {
    TEditeurStd_RessourceHistorique<TXiRessourceHistoriqueEssai> E(B.Base);
    TypeRessourceHistoriqueEssai L;
    L.Genre = Classe;
    L.Nom = TChainePartagee(u"3e B");
    L.Prenom = TChainePartagee(u"");
    L.Code = TChainePartagee(u"3B");
    EXPECT_EQ(E.Creer(5, &L), 14u);
    // Updates leave the history rows as they are.
    EXPECT_EQ(E.ModifierExistant(5, 1, &L), reRefuse);  // no article 1 to read
  }
  EXPECT_EQ(B.Services->Appels,
            (std::vector<String>{u"Annee 45170 45500", u"Eleve Durand Léa 38000 20",
                                 u"Partition 4 Groupe A 6 " + IntToStr(static_cast<Integer>(TH_Promo)),
                                 u"Ressource " + IntToStr(static_cast<Integer>(Classe)) + u" 3e B  3B"}));
}

TEST(EditeursStdHistorique, SansServiceLaCreationLeve) {
  TBaseAvecServices B(false);
  TEditeurStd_AnneeHistorique<TXiAnneeHistoriqueEssai> E(B.Base);
  TypeAnneeHistoriqueEssai L;
  EXPECT_THROW(E.Creer(1, &L), EProxyNonRecense_GraveNePasIgnorer);
}

}  // namespace test_EditeursStdHistoriqueTest
}  // namespace cy

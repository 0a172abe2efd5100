// The in-memory base shared by the tests of the base, its stored items and
// its digest: three client-server tables (subjects, rooms, courses), two
// parameter blocks, a query object with a transactional object, a base cipher
// of fixed keys, an interlocutor holding one local service, and a stand-in of
// the stored binding that publishes every guarded change as the transactional
// binding does.
#pragma once

#include <memory>
#include <vector>

#include "InterlocuteurEssai.h"
#include "TablesEssaiCS.h"
#include "dataengine/BaseXi.h"
#include "dataengine/Interlocuteur.h"
#include "dataengine/NetSessionDeTravail.h"
#include "dataengine/NetXi.h"
#include "foundation/base/Chaine.h"
#include "dataengine/TransactionBase.h"
#include "foundation/base/ObjetTransactionnel.h"
#include "foundation/security/ChiffreurBase.h"
#include "foundation/security/essai/SecretFixeEssai.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/serialisation/GestionGlobaleEvenements.h"
#include "foundation/serialisation/ListeProxies.h"
#include "foundation/serialisation/ServiceInvocable.h"

namespace cy {

// The base secret of the tests: key bytes of the seed for ordinary data and
// of the seed plus 8 for sensitive data (the fixtures were written with them).
class TSecretEssai : public TSecretFixeEssai {
  CY_CLASSE(TSecretEssai, TSecretFixeEssai)
 public:
  explicit TSecretEssai(Byte AGraine = 1) : TSecretFixeEssai(AGraine, 2, static_cast<Byte>(AGraine + 8), 8) {}
};

// A parameter block with two settings; each setter follows the modification
// protocol's publishing step.
class TParametresEssaiHoraires : public TParametresBase {
  CY_CLASSE(TParametresEssaiHoraires, TParametresBase)
 public:
  void Serialiser(IFormatter* F) override;
  void Deserialiser(IFormatter* F) override;
  void SetDuree(Integer ADuree);
  Integer FDuree = 55;
};

class TParametresEssaiSite : public TParametresBase {
  CY_CLASSE(TParametresEssaiSite, TParametresBase)
 public:
  void Serialiser(IFormatter* F) override;
  void Deserialiser(IFormatter* F) override;
  void SetNom(const String& ANom);
  String FNom = u"Site";
};

// A transactional object that records what it is told.
class TObjetTransactionnelEssai : public TObjetTransactionnel {
  CY_CLASSE(TObjetTransactionnelEssai, TObjetTransactionnel)
 public:
  explicit TObjetTransactionnelEssai(std::vector<String>* AJournal)
      : TObjetTransactionnel(false), FJournal(AJournal) {}
  void DebuterTransaction() override;
  void ValiderTransaction() override;
  void AnnulerTransaction() override;
  void Vider() override;

 private:
  std::vector<String>* FJournal;
};

class TRequetesEssai : public TRequetesXi {
  CY_CLASSE(TRequetesEssai, TRequetesXi)
 public:
  explicit TRequetesEssai(std::vector<String>* AJournal);
  ~TRequetesEssai() override;
  std::vector<TObjetTransactionnel*> GetObjetsTransactionnels() override { return {FObjet}; }
  TObjetTransactionnelEssai* FObjet;
};

// What the stored binding of a NetBase does around a guarded change, as far
// as subscribers see it: the operation is published before and after the
// change, through the base's publisher.
class TPersistanceEssaiPublication : public TObjetInterfacable, public virtual IPersistanceXi {
  CY_CLASSE(TPersistanceEssaiPublication, TObjetInterfacable)
  CY_INTERFACES(IPersistanceXi)
 public:
  TPersistanceEssaiPublication(TBaseXi* ABase, TXiClientServeur_* ATable) : FBase(ABase), FTable(ATable) {}
  Cardinal Creer(const void* ALigne) override;
  void Modifier(Cardinal ANumero, const void* ALigne) override;
  void Supprimer(const std::vector<Cardinal>& ANumeros) override;
  String GetNom() override { return FTable->ClassName(); }

 private:
  TBaseXi* FBase;
  TXiClientServeur_* FTable;
};

// The base of the tests. The journal records its set-up steps and what its
// transactional object is told.
class TBaseXiEssai : public TBaseXi {
  CY_CLASSE(TBaseXiEssai, TBaseXi)
 public:
  explicit TBaseXiEssai(Integer ARang = 0, Byte AGraineChiffreur = 1);
  void CreerParametres() override;
  void CreerTables() override;
  void DeclarerGenres() override;
  void CreerRequetes() override;
  void CreerRequetesVisu() override;
  std::vector<TClass> TablesANettoyer() override { return FTablesANettoyer; }

  // Each table's guarded changes published as by the stored binding.
  void PublierLesChangements();

  TTableMatieresEssaiCS* Matieres = nullptr;
  TTableSallesEssaiCS* Salles = nullptr;
  TTableCoursEssaiCS* Cours = nullptr;
  TParametresEssaiHoraires* Horaires = nullptr;
  TParametresEssaiSite* Site = nullptr;
  TRequetesEssai* Requetes = nullptr;
  std::vector<String> Journal;
  std::vector<TClass> FTablesANettoyer;
};

// A test base, freed at the end of the scope.
using TBaseXiEssaiTenue = std::unique_ptr<TBaseXiEssai, void (*)(TBaseXiEssai*)>;
inline TBaseXiEssaiTenue NouvelleBaseEssai(Integer ARang = 0, Byte AGraineChiffreur = 1) {
  return {Construire<TBaseXiEssai>(ARang, AGraineChiffreur), [](TBaseXiEssai* B) { B->Free(); }};
}

// ---- Stored bindings ------------------------------------------------------------------------------

// What a NetBase tells its netdonnees, set by the test.
class TInfosNetBaseEssai : public TObjetInterfacable, public virtual IInfosNetBase {
  CY_CLASSE(TInfosNetBaseEssai, TObjetInterfacable)
  CY_INTERFACES(IInfosNetBase)
 public:
  Cardinal GetEtats() override { return Etats; }
  Byte GetOptions() override { return Options; }
  void AjouterEtat(Byte AEtat) override { Etats |= 1u << AEtat; }
  Boolean RetirerEtat(Byte AEtat) override {
    const Boolean R = (Etats & (1u << AEtat)) != 0;
    Etats &= ~(1u << AEtat);
    return R;
  }
  Integer GetParametreCreation() override { return 0; }
  Boolean GetValeurArticlesInitiaux() override { return false; }
  Cardinal Etats = 0;
  Byte Options = 0;
};

// Stored records: references travel as Idents.
#define CY_CHAMPS_TypeNetMatiereXiEssai(C) C(Cardinal, Ident) C(String, Nom)
CY_DECLARER_RECORD(TypeNetMatiereXiEssai);
#define CY_CHAMPS_TypeNetSalleXiEssai(C) C(Cardinal, Ident) C(String, Nom) C(Boolean, Active)
CY_DECLARER_RECORD(TypeNetSalleXiEssai);
#define CY_CHAMPS_TypeNetCoursXiEssai(C) \
  C(Cardinal, Ident)                     \
  C(String, Libelle)                     \
  C(Cardinal, IdentMatiere)              \
  C(Cardinal, IdentSalle)                \
  C(Cardinal, Parent)                    \
  C(Boolean, Actif)
CY_DECLARER_RECORD(TypeNetCoursXiEssai);

// The stored layouts of the three tables; the change hooks record their calls.
class TNetXiEssai : public TNetXi {
  CY_CLASSE(TNetXiEssai, TNetXi)
 public:
  TNetXiEssai(TBaseXiEssai* ABase, TXiClientServeur_* ATable, IInfosNetBase* AInfos, Boolean AChiffree = false,
              TypeSensibiliteDonnees ASensibilite = SD_Normale, Integer ATailleMoyenne = 60,
              IPtr<ISessionDeTravail> ASession = nullptr);
  IPtr<ISerialisateurParametre> GetSerialisateur(const TypeInfosArticle&) override;
  IPtr<IResultat> ConvertirEnregistrementEnArticle(TConteneurParametre* C, void* A, Integer AMode) override;
  IPtr<IResultat> ConvertirArticleEnEnregistrement(const void* A, TConteneurParametre* C, Integer AMode,
                                                   Cardinal ANumero) override;
  void EnregistrerCreation(Cardinal N) override { Journal.push_back(u"creation " + UIntToStr(N)); }
  void EnregistrerModification(Cardinal N) override { Journal.push_back(u"modification " + UIntToStr(N)); }
  void EnregistrerSuppression(const std::vector<Cardinal>& L) override {
    Journal.push_back(u"suppression " + UIntToStr(L.size()));
  }
  std::vector<String> Journal;

 private:
  TBaseXiEssai* FBase;
};

// The three bindings of a base, freed with the holder.
struct TNetXisEssai {
  TNetXisEssai(TBaseXiEssai& ABase, Boolean AMatieresChiffrees = false, IInfosNetBase* AInfos = nullptr);
  ~TNetXisEssai();
  TNetXiEssai* Matieres;
  TNetXiEssai* Salles;
  TNetXiEssai* Cours;
  // Subjects, rooms, then courses (whose references need the other two).
  std::vector<TNetXiEssai*> OrdreLecture() const { return {Matieres, Salles, Cours}; }
};

// Each binding of the list written (Serialiser) one after the other.
TBytes EcrireNetDonnees(const std::vector<TNetXiEssai*>& ANetXis);
// Read back in the same order.
void LireNetDonnees(const std::vector<TNetXiEssai*>& ANetXis, const TBytes& AOctets);

// ---- Services and interlocutor ---------------------------------------------------------------------

#define CY_SERVICE_IServiceEssaiBaseXi(M) M(3, Doubler, Integer, (val, Integer, AValeur))
CY_DECLARER_SERVICE(IServiceEssaiBaseXi, "{3C7E9D41-8F26-4B0A-9E13-5D2A6C7B8E90}");

class TServiceEssaiBaseXi : public TServiceInvocable, public virtual IServiceEssaiBaseXi {
  CY_CLASSE(TServiceEssaiBaseXi, TServiceInvocable)
  CY_INTERFACES(IServiceEssaiBaseXi)
 public:
  using TServiceInvocable::TServiceInvocable;
  Integer Doubler(Integer AValeur) override { return 2 * AValeur; }

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceEssaiBaseXi>(); }
};

}  // namespace cy

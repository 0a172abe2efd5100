#include "BaseEssai.h"

#include "foundation/security/Chiffreur.h"
#include "foundation/serialisation/ExpansionServiceInvocable.h"

namespace cy {

CY_IMPLEMENTER_SERVICE(IServiceEssaiBaseXi)

// ---- Secret ---------------------------------------------------------------------------------------

TSecretEssai::TSecretEssai(Byte AGraine)
    : FNormal(CreerChiffreurAES(TBytes(32, AGraine), TBytes(16, 2))),
      FSensible(CreerChiffreurAES(TBytes(32, static_cast<Byte>(AGraine + 8)), TBytes(16, 8))) {}

// ---- Parameter blocks -----------------------------------------------------------------------------

void TParametresEssaiHoraires::Serialiser(IFormatter* F) { F->WriteInteger(FDuree); }
void TParametresEssaiHoraires::Deserialiser(IFormatter* F) { FDuree = F->ReadInteger(); }
void TParametresEssaiHoraires::SetDuree(Integer ADuree) {
  if (ADuree == FDuree) return;
  FDuree = ADuree;
  Notifier(cNotifApresModification, u"DUREE", &FDuree);
}

void TParametresEssaiSite::Serialiser(IFormatter* F) { F->WriteString(FNom); }
void TParametresEssaiSite::Deserialiser(IFormatter* F) { FNom = F->ReadString(); }
void TParametresEssaiSite::SetNom(const String& ANom) {
  if (ANom == FNom) return;
  FNom = ANom;
  Notifier(cNotifApresModification, u"NOM", &FNom);
}

// ---- Query object ---------------------------------------------------------------------------------

void TObjetTransactionnelEssai::DebuterTransaction() { FJournal->push_back(u"objet debut"); }
void TObjetTransactionnelEssai::ValiderTransaction() { FJournal->push_back(u"objet validation"); }
void TObjetTransactionnelEssai::AnnulerTransaction() { FJournal->push_back(u"objet annulation"); }
void TObjetTransactionnelEssai::Vider() { FJournal->push_back(u"objet vider"); }

TRequetesEssai::TRequetesEssai(std::vector<String>* AJournal) : FObjet(Construire<TObjetTransactionnelEssai>(AJournal)) {}
TRequetesEssai::~TRequetesEssai() { FObjet->Free(); }

// ---- Publishing stand-in of the stored binding -------------------------------------------------------

Cardinal TPersistanceEssaiPublication::Creer(const void* ALigne) {
  FBase->GetPublisher()->NotifierOperationXi(FTable, cNotifAvantCreation, {0}, {ALigne});
  FTable->SetIdentContenu(const_cast<void*>(ALigne), FTable->ProchainIdent());
  const Cardinal N = FTable->CreerArticle(ALigne);
  if (N == 0) throw EExceptionCreationImpossible(FTable);
  FBase->GetPublisher()->NotifierOperationXi(FTable, cNotifApresCreation, {N}, {});
  return N;
}

void TPersistanceEssaiPublication::Modifier(Cardinal ANumero, const void* ALigne) {
  FBase->GetPublisher()->NotifierOperationXi(FTable, cNotifAvantModification, {ANumero}, {ALigne});
  if (!FTable->ModifierArticleControle(ANumero, ALigne, 1)) throw EExceptionModificationImpossible(SModificationArticleImpossible);
  FBase->GetPublisher()->NotifierOperationXi(FTable, cNotifApresModification, {ANumero}, {});
}

void TPersistanceEssaiPublication::Supprimer(const std::vector<Cardinal>& ANumeros) {
  FBase->GetPublisher()->NotifierOperationXi(FTable, cNotifAvantSuppression, ANumeros, {});
  FTable->SupprimerArticles(ANumeros);
  FBase->GetPublisher()->NotifierOperationXi(FTable, cNotifApresSuppression, ANumeros, {});
}

// ---- Base -----------------------------------------------------------------------------------------

TBaseXiEssai::TBaseXiEssai(Integer ARang, Byte AGraineChiffreur) : TBaseXi(ARang) {
  // A fixed secret stands in for the one a base file carries.
  GetChiffreurBase()->SetGestionSecret(
      IPtr<IGestionSecretChiffrementSymetrique>(Construire<TSecretEssai>(AGraineChiffreur)));
}

void TBaseXiEssai::CreerParametres() {
  Journal.push_back(u"CreerParametres");
  Horaires = Construire<TParametresEssaiHoraires>();
  AjouterParametres(Horaires);
  Site = Construire<TParametresEssaiSite>();
  AjouterParametres(Site);
}

void TBaseXiEssai::CreerTables() {
  Journal.push_back(u"CreerTables");
  // The courses come first: their references find tables registered after them.
  Cours = Construire<TTableCoursEssaiCS>();
  AjouterTable(Cours);
  Matieres = Construire<TTableMatieresEssaiCS>();
  AjouterTable(Matieres);
  Salles = Construire<TTableSallesEssaiCS>();
  AjouterTable(Salles);
}

void TBaseXiEssai::DeclarerGenres() { Journal.push_back(u"DeclarerGenres"); }

void TBaseXiEssai::CreerRequetes() {
  Journal.push_back(u"CreerRequetes");
  Requetes = Construire<TRequetesEssai>(&Journal);
  AjouterRequetes(Requetes);
}

void TBaseXiEssai::CreerRequetesVisu() { Journal.push_back(u"CreerRequetesVisu"); }

void TBaseXiEssai::PublierLesChangements() {
  for (TXiClientServeur_* T : Tables())
    T->SetPersistance(IPtr<IPersistanceXi>(Construire<TPersistanceEssaiPublication>(this, T)));
}

}  // namespace cy

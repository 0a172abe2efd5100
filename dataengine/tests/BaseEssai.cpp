#include "BaseEssai.h"

#include "foundation/base/Stream.h"
#include "foundation/security/Chiffreur.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/InfoServiceInvocable.h"
#include "foundation/serialisation/ExpansionServiceInvocable.h"

namespace cy {

CY_IMPLEMENTER_SERVICE(IServiceEssaiBaseXi)
CY_DEFINIR_RECORD(TypeNetMatiereXiEssai)
CY_DEFINIR_RECORD(TypeNetSalleXiEssai)
CY_DEFINIR_RECORD(TypeNetCoursXiEssai)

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

// ---- Stored bindings --------------------------------------------------------------------------------

TNetXiEssai::TNetXiEssai(TBaseXiEssai* ABase, TXiClientServeur_* ATable, IInfosNetBase* AInfos, Boolean AChiffree,
                         TypeSensibiliteDonnees ASensibilite, Integer ATailleMoyenne, IPtr<ISessionDeTravail> ASession)
    : TNetXi(nullptr, AInfos, ABase, ATable, ATable->ClassName(), std::move(ASession), {1, 0}, ATailleMoyenne, 0, ABase->GetChiffreurBase(),
             AChiffree, ASensibilite),
      FBase(ABase) {}

IPtr<ISerialisateurParametre> TNetXiEssai::GetSerialisateur(const TypeInfosArticle&) {
  if (GetXi() == FBase->Matieres) return CreerSerialisateurEnregistrement(TypeInfo<TypeNetMatiereXiEssai>(), 0);
  if (GetXi() == FBase->Salles) return CreerSerialisateurEnregistrement(TypeInfo<TypeNetSalleXiEssai>(), 0);
  return CreerSerialisateurEnregistrement(TypeInfo<TypeNetCoursXiEssai>(), 0);
}

IPtr<IResultat> TNetXiEssai::ConvertirEnregistrementEnArticle(TConteneurParametre* C, void* A, Integer) {
  const void* E = C->AdresseValeur();
  if (GetXi() == FBase->Matieres) {
    const auto& S = *static_cast<const TypeNetMatiereXiEssai*>(E);
    auto& M = *static_cast<TypeMatiereEssaiCS*>(A);
    M.Ident = S.Ident;
    M.Nom = S.Nom;
    return nullptr;
  }
  if (GetXi() == FBase->Salles) {
    const auto& S = *static_cast<const TypeNetSalleXiEssai*>(E);
    auto& L = *static_cast<TypeSalleEssaiCS*>(A);
    L.Ident = S.Ident;
    L.Nom = S.Nom;
    L.Active = S.Active;
    return nullptr;
  }
  const auto& S = *static_cast<const TypeNetCoursXiEssai*>(E);
  auto& L = *static_cast<TypeCoursEssaiCS*>(A);
  L.Ident = S.Ident;
  L.Libelle = S.Libelle;
  L.Matiere = FBase->Matieres->IdentEnNumero(S.IdentMatiere);
  L.Salle = FBase->Salles->IdentEnNumero(S.IdentSalle);
  L.Parent = S.Parent;
  L.Actif = S.Actif;
  IPtr<IResultat> R;
  if (S.IdentMatiere != 0 && L.Matiere == 0) ErreurConversionDeserialisation(R, u"Matière inconnue");
  return R;
}

IPtr<IResultat> TNetXiEssai::ConvertirArticleEnEnregistrement(const void* A, TConteneurParametre* C, Integer,
                                                             Cardinal) {
  void* E = C->AdresseValeur();
  if (GetXi() == FBase->Matieres) {
    const auto& M = *static_cast<const TypeMatiereEssaiCS*>(A);
    auto& S = *static_cast<TypeNetMatiereXiEssai*>(E);
    S.Ident = M.Ident;
    S.Nom = M.Nom;
    return nullptr;
  }
  if (GetXi() == FBase->Salles) {
    const auto& L = *static_cast<const TypeSalleEssaiCS*>(A);
    auto& S = *static_cast<TypeNetSalleXiEssai*>(E);
    S.Ident = L.Ident;
    S.Nom = L.Nom;
    S.Active = L.Active;
    return nullptr;
  }
  const auto& L = *static_cast<const TypeCoursEssaiCS*>(A);
  auto& S = *static_cast<TypeNetCoursXiEssai*>(E);
  S.Ident = L.Ident;
  S.Libelle = L.Libelle;
  S.IdentMatiere = FBase->Matieres->NumeroEnIdent(L.Matiere);
  S.IdentSalle = FBase->Salles->NumeroEnIdent(L.Salle);
  S.Parent = L.Parent;
  S.Actif = L.Actif;
  return nullptr;
}

TNetXisEssai::TNetXisEssai(TBaseXiEssai& ABase, Boolean AMatieresChiffrees, IInfosNetBase* AInfos)
    : Matieres(Construire<TNetXiEssai>(&ABase, ABase.Matieres, AInfos, AMatieresChiffrees)),
      Salles(Construire<TNetXiEssai>(&ABase, ABase.Salles, AInfos)),
      Cours(Construire<TNetXiEssai>(&ABase, ABase.Cours, AInfos)) {}

TNetXisEssai::~TNetXisEssai() {
  for (TNetXiEssai* N : {Matieres, Salles, Cours}) N->Free();
}

TBytes EcrireNetDonnees(const std::vector<TNetXiEssai*>& ANetXis) {
  auto* LFlux = new TBytesStream();
  IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
  for (TNetXiEssai* N : ANetXis) N->Serialiser(F.get(), TFSTout::Classe());
  return LFlux->Bytes();
}

void LireNetDonnees(const std::vector<TNetXiEssai*>& ANetXis, const TBytes& AOctets) {
  auto* LFlux = new TBytesStream(AOctets);
  IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
  for (TNetXiEssai* N : ANetXis) N->Deserialiser(F.get(), TFSTout::Classe());
}

}  // namespace cy

#include "dataengine/ResultatBase.h"

#include <algorithm>

#include "dataengine/XiClientServeur.h"
#include "foundation/base/Chaine.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/ContexteSerialisation.h"

namespace cy {

CY_DEFINIR_RESULTATS(CY_RESULTATS_ResultatBase, ClassesResultatBase);

namespace detail_ResultatBase {

CY_RESOURCESTRING(ResultatBase, STableSansNomStocke, u"La table %s n'a pas de nom de stockage");
CY_RESOURCESTRING(ResultatBase, STableSansIdent, u"La table %s ne porte pas d'Ident");

// The result an element's exception carries; none when it carries none.
IPtr<IResultat> ResultatPorte(const std::exception& AException) {
  if (const auto* E = dynamic_cast<const IExceptionAvecResultat*>(&AException))
    return const_cast<IExceptionAvecResultat*>(E)->GetResultat();
  return nullptr;
}

// The carried result, or an error holding the exception's message.
IPtr<IResultat> ResultatDeException(const std::exception& AException) {
  if (IPtr<IResultat> R = ResultatPorte(AException)) return R;
  if (const auto* E = dynamic_cast<const Exception*>(&AException)) return CreerErreur(E->Message());
  return CreerErreur(UTF8ToString(AException.what()));
}

[[noreturn]] void LeverExceptionDe(IResultat* AResultat) {
  std::unique_ptr<EResultat> E = AResultat->CreerException();
  E->Relancer();  // raises a copy of its own class
  __builtin_unreachable();
}

// The same object, whatever interface it is seen through.
bool EstLuiMeme(IResultat* AResultat, TObject* ASoi) { return dynamic_cast<void*>(AResultat) == dynamic_cast<void*>(ASoi); }

String NomStocke(TCustomXi* ATable) {
  auto* CS = dynamic_cast<TXiClientServeur_*>(ATable);
  if (!CS) throw EInvalidOperation(STableSansIdent, ATable ? ATable->ClassName() : String(u"nil"));
  IPtr<IPersistanceXi> P = CS->GetPersistance();
  if (!P) throw EInvalidOperation(STableSansNomStocke, CS->ClassName());
  return P->GetNom();
}

// The table the reader's serialisation context holds under a stored name.
// The context's own error ("Élément introuvable") for an unknown name.
TXiClientServeur_* TableDuContexte(IFormatter* AFormateur, const String& ANom) {
  IPtr<IContexteSerialisation> C = AFormateur->GetContexteSerialisation();
  if (!C) C = IPtr<IContexteSerialisation>(Construire<TContexteSerialisation>());
  TObject* O = C->GetValeur(ANom);
  auto* T = dynamic_cast<TXiClientServeur_*>(O);
  if (!T) throw EReadError(SErreurLectureFlux);
  return T;
}

// A count read from the stream, checked against the bytes left before
// anything is made of it: AOctets bytes per element in the binary form, at
// least one in any other.
Integer LireNombre(IFormatter* AFormateur, Integer AOctets) {
  const Integer N = AFormateur->ReadNombre();
  if (N < 0) throw EReadError(SErreurLectureFlux);
  const Int64 LReste = AFormateur->GetFlux()->Restant();
  const Int64 LParElement = Supports<IBinaryFormatter>(static_cast<IInterface*>(AFormateur)) ? AOctets : 1;
  if (static_cast<Int64>(N) * LParElement > LReste) throw EReadError(SErreurLectureFlux);
  return N;
}

}  // namespace detail_ResultatBase


// ---- TResultatOperationTableau ----

bool TResultatOperationTableau::EstAnnulation() {
  if (FNombreSucces != 0 || FAnnulations.empty()) return false;
  for (Cardinal N : FEchecs)
    if (std::find(FAnnulations.begin(), FAnnulations.end(), N) == FAnnulations.end()) return false;
  return true;
}

Boolean TResultatOperationTableau::AjouterException(const std::exception& AException, Cardinal ANumero,
                                                    Boolean AContinuer) {
  IPtr<IResultat> R = detail_ResultatBase::ResultatDeException(AException);
  EnregistrerResultat(R.get(), ANumero, AContinuer);
  return true;
}

Boolean TResultatOperationTableau::AjouterExceptionAvecResultat(const std::exception& AObjet, Cardinal ANumero,
                                                                Boolean AContinuer) {
  IPtr<IResultat> R = detail_ResultatBase::ResultatPorte(AObjet);
  if (!R) return false;
  EnregistrerResultat(R.get(), ANumero, AContinuer);
  return true;
}

Boolean TResultatOperationTableau::EnregistrerResultat(IResultat* AResultat, Cardinal ANumero, Boolean AContinuer) {
  if (AResultat) {
    if (!detail_ResultatBase::EstLuiMeme(AResultat, this)) AjouterSousResultat(AResultat);
    const bool E = AResultat->EstErreur();
    const bool A = AResultat->EstAnnulation();
    if (A) AjouterAnnulation(ANumero);
    if (E) {
      AjouterEchec(ANumero);
      if (!AContinuer) detail_ResultatBase::LeverExceptionDe(AResultat);
    }
    if (A || E) return false;
  }
  AjouterSucces(ANumero, 0);
  return true;
}

IPtr<IResultat> TResultatOperationTableau::ResultatSelonOption(TypeOptionOperationTableau AOption) {
  if (AOption == OOT_ContinuerSiErreurRetourSucces || GetNombreResultats() > 0)
    return IPtr<IResultat>(static_cast<IResultat*>(this));
  return nullptr;
}

void TResultatOperationTableau::AjouterSucces(Cardinal, Integer ANombreSupplementaire) {
  FNombreSucces += 1 + ANombreSupplementaire;
}

void TResultatOperationTableau::AjouterSousResultat(IResultat* AResultat) {
  if (AResultat) AjouterResultat(AResultat);
}

void TResultatOperationTableau::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TResultat::Serialiser(AFormateur, AFormat);
  AFormateur->WriteString(detail_ResultatBase::NomStocke(FTable));
  AFormateur->WriteInteger(FNombreSucces);
  auto LEcrire = [&](const std::vector<Cardinal>& ANumeros) {
    AFormateur->WriteNombre(static_cast<Integer>(ANumeros.size()));
    for (Cardinal N : ANumeros)
      AFormateur->WriteCardinal(FAutoriserNumerosInexistants ? FTable->NumeroEnIdent(N) : FTable->NumeroEnIdentExistant(N));
  };
  LEcrire(FEchecs);
  LEcrire(FAnnulations);
}

void TResultatOperationTableau::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TResultat::Deserialiser(AFormateur, AFormat);
  FTable = detail_ResultatBase::TableDuContexte(AFormateur, AFormateur->ReadString());
  FNombreSucces = AFormateur->ReadInteger();
  if (FNombreSucces < 0) throw EReadError(SErreurLectureFlux);
  auto LLire = [&](std::vector<Cardinal>& ANumeros) {
    ANumeros.clear();
    const Integer N = detail_ResultatBase::LireNombre(AFormateur, 4);
    for (Integer I = 0; I < N; ++I) ANumeros.push_back(FTable->IdentEnNumeroExistant(AFormateur->ReadCardinal()));
  };
  LLire(FEchecs);
  LLire(FAnnulations);
}

// ---- TResultatOperationTableauAvecIndices ----

TResultatOperationTableauAvecIndices::TResultatOperationTableauAvecIndices(Integer ANombre, TCustomXi* ATable)
    : FNumeros(static_cast<std::size_t>(std::max(ANombre, 0)), 0u),
      FEtats(static_cast<std::size_t>(std::max(ANombre, 0)), NonDefini),
      FTable(ATable) {}

Boolean TResultatOperationTableauAvecIndices::ArticleExiste(Cardinal ANumero) const {
  return FTable && ANumero != 0 && FTable->ExisteArticle(ANumero);
}

bool TResultatOperationTableauAvecIndices::EstErreur() {
  return std::find(FNumeros.begin(), FNumeros.end(), 0u) != FNumeros.end();
}

bool TResultatOperationTableauAvecIndices::EstAnnulation() {
  for (std::size_t I = 0; I < FEtats.size(); ++I)
    if (FEtats[I] == Succes && ArticleExiste(FNumeros[I])) return false;
  return std::all_of(FEtats.begin(), FEtats.end(), [](TypeEtatOperation E) { return E == Annulation; });
}

Integer TResultatOperationTableauAvecIndices::NombreSucces() {
  Integer R = 0;
  for (std::size_t I = 0; I < FEtats.size(); ++I)
    if (FEtats[I] == Succes && ArticleExiste(FNumeros[I])) ++R;
  return R;
}

TArray<Cardinal> TResultatOperationTableauAvecIndices::NumerosEchecs() {
  TArray<Cardinal> R;
  for (std::size_t I = 0; I < FEtats.size(); ++I)
    if (FEtats[I] == Echec && !ArticleExiste(FNumeros[I])) R.push_back(static_cast<Cardinal>(I));
  return R;
}

TArray<Cardinal> TResultatOperationTableauAvecIndices::NumerosAnnulations() {
  TArray<Cardinal> R;
  for (std::size_t I = 0; I < FEtats.size(); ++I)
    if (FEtats[I] == Annulation && !ArticleExiste(FNumeros[I])) R.push_back(static_cast<Cardinal>(I));
  return R;
}

Integer TResultatOperationTableauAvecIndices::NombreEchecs() {
  return static_cast<Integer>(std::count(FEtats.begin(), FEtats.end(), Echec));
}

Boolean TResultatOperationTableauAvecIndices::AjouterException(const std::exception& AException, Integer AIndice,
                                                               Boolean AContinuer) {
  IPtr<IResultat> R = detail_ResultatBase::ResultatDeException(AException);
  EnregistrerResultat(R.get(), AIndice, 0, AContinuer);
  return true;
}

Boolean TResultatOperationTableauAvecIndices::AjouterExceptionAvecResultat(const std::exception& AObjet, Integer AIndice,
                                                                           Boolean AContinuer) {
  IPtr<IResultat> R = detail_ResultatBase::ResultatPorte(AObjet);
  if (!R) return false;
  EnregistrerResultat(R.get(), AIndice, 0, AContinuer);
  return true;
}

Boolean TResultatOperationTableauAvecIndices::EnregistrerResultat(IResultat* AResultat, Integer AIndice, Cardinal ANumero,
                                                                  Boolean AContinuer) {
  if (AResultat) {
    if (!detail_ResultatBase::EstLuiMeme(AResultat, this)) AjouterSousResultat(AResultat);
    const bool E = AResultat->EstErreur();
    const bool A = AResultat->EstAnnulation();
    if (A) SetAnnulation(AIndice);
    if (E) {
      SetEchec(AIndice);
      if (!AContinuer) detail_ResultatBase::LeverExceptionDe(AResultat);
    }
    if (A || E) return false;
  }
  SetSucces(AIndice, ANumero);
  return true;
}

IPtr<IResultat> TResultatOperationTableauAvecIndices::ResultatSelonOption(TypeOptionOperationTableau AOption) {
  if (AOption == OOT_ContinuerSiErreurRetourSucces || GetNombreResultats() > 0)
    return IPtr<IResultat>(static_cast<IResultat*>(this));
  return nullptr;
}

void TResultatOperationTableauAvecIndices::SetSucces(Integer AIndice, Cardinal ANumero) {
  if (!IndiceValide(AIndice)) return;
  FNumeros[static_cast<std::size_t>(AIndice)] = ANumero;
  FEtats[static_cast<std::size_t>(AIndice)] = Succes;
}

void TResultatOperationTableauAvecIndices::SetEchec(Integer AIndice) {
  if (IndiceValide(AIndice)) FEtats[static_cast<std::size_t>(AIndice)] = Echec;
}

void TResultatOperationTableauAvecIndices::SetAnnulation(Integer AIndice) {
  if (IndiceValide(AIndice)) FEtats[static_cast<std::size_t>(AIndice)] = Annulation;
}

Boolean TResultatOperationTableauAvecIndices::NumeroSiSucces(Integer AIndice, Cardinal& ANumero) {
  if (!IndiceValide(AIndice) || FEtats[static_cast<std::size_t>(AIndice)] != Succes) return false;
  ANumero = FNumeros[static_cast<std::size_t>(AIndice)];
  return true;
}

void TResultatOperationTableauAvecIndices::AjouterSousResultat(IResultat* AResultat) {
  if (AResultat) AjouterResultat(AResultat);
}

void TResultatOperationTableauAvecIndices::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TResultat::Serialiser(AFormateur, AFormat);
  AFormateur->WriteString(detail_ResultatBase::NomStocke(FTable));
  auto* CS = static_cast<TXiClientServeur_*>(FTable);  // checked by NomStocke
  AFormateur->WriteNombre(Nombre());
  for (std::size_t I = 0; I < FNumeros.size(); ++I) {
    AFormateur->WriteCardinal(CS->NumeroEnIdent(FNumeros[I]));
    AFormateur->WriteInteger(static_cast<Integer>(FEtats[I]));
  }
}

void TResultatOperationTableauAvecIndices::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TResultat::Deserialiser(AFormateur, AFormat);
  TXiClientServeur_* CS = detail_ResultatBase::TableDuContexte(AFormateur, AFormateur->ReadString());
  FTable = CS;
  FNumeros.clear();
  FEtats.clear();
  const Integer N = detail_ResultatBase::LireNombre(AFormateur, 8);
  for (Integer I = 0; I < N; ++I) {
    const Cardinal LNumero = CS->IdentEnNumeroExistant(AFormateur->ReadCardinal());
    const Integer LEtat = AFormateur->ReadInteger();
    if (LEtat < NonDefini || LEtat > Annulation) throw EReadError(SErreurLectureFlux);
    FNumeros.push_back(LNumero);
    FEtats.push_back(static_cast<TypeEtatOperation>(LEtat));
  }
}

// ---- Factories ----

namespace detail_ResultatBase {
template <class T>
IPtr<IEditionResultatOperationTableau> CreerEdition(Boolean AAutoriserNumerosInexistants) {
  T* R = Construire<T>();
  IPtr<IEditionResultatOperationTableau> I(static_cast<IEditionResultatOperationTableau*>(R));
  I->SetAutoriserNumerosInexistants(AAutoriserNumerosInexistants);
  return I;
}
}  // namespace detail_ResultatBase

IPtr<IEditionResultatOperationTableau> CreerResultatSuppressionTableau(Boolean AAutoriserNumerosInexistants) {
  return detail_ResultatBase::CreerEdition<TResultatBaseSuppressionTableauPartielle>(AAutoriserNumerosInexistants);
}

IPtr<IEditionResultatOperationTableau> CreerResultatModificationTableau(Boolean AAutoriserNumerosInexistants) {
  return detail_ResultatBase::CreerEdition<TResultatBaseModificationTableauPartielle>(AAutoriserNumerosInexistants);
}

IPtr<IEditionResultatOperationTableau> CreerResultatCreationTableau(Boolean AAutoriserNumerosInexistants) {
  return detail_ResultatBase::CreerEdition<TResultatBaseCreationTableauPartielle>(AAutoriserNumerosInexistants);
}

IPtr<ICreationResultatOperationTableau> CreerResultatOperationTableauAvecIndices(Integer ANombre, TCustomXi* ATable) {
  return IPtr<ICreationResultatOperationTableau>(
      static_cast<ICreationResultatOperationTableau*>(Construire<TResultatOperationTableauAvecIndices>(ANombre, ATable)));
}

}  // namespace cy

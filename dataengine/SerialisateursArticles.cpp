#include "dataengine/SerialisateursArticles.h"

#include "dataengine/NetXi.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/base/Format.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/ContexteSerialisation.h"

namespace cy {

namespace detail_SerialisateursArticles {

// The persistence name of a table (empty without table or persistence).
String NomPersistance(TXiClientServeur_* ATable) {
  if (!ATable) return String();
  IPtr<IPersistanceXi> L = ATable->GetPersistance();
  return L ? L->GetNom() : String();
}

// The table binding the formatter's context knows under that name.
TNetXi* LiaisonNommee(IFormatter* F, const String& ANom) {
  IPtr<IContexteSerialisation> C = F->GetContexteSerialisation();
  TObject* L = nullptr;
  if (!C || !C->ChercherValeur(ANom, L) || !L) throw Exception(SLiaisonTableIntrouvable, ANom);
  auto* N = dynamic_cast<TNetXi*>(L);
  if (!N) throw EInvalidCast(SInvalidCast);
  return N;
}

[[noreturn]] void LeverResultatArticle(const IPtr<IResultat>& R) {
  std::unique_ptr<EResultat> E = R->CreerException();
  E->Relancer();
  throw EResultat(R.get());  // Relancer never returns
}

}  // namespace detail_SerialisateursArticles

// ---- Article number -----------------------------------------------------------------------------------

void TSerialisateurNumeroArticle::SerialiserValeur(TConteneurParametre* C, IFormatter* F,
                                                   TypeClasseFormatSerialisation, bool) {
  const Cardinal N = *static_cast<const Cardinal*>(C->AdresseValeur());
  F->WriteCardinal(N == 0 ? 0 : FXi->NumeroEnIdentExistant(N));
}

void TSerialisateurNumeroArticle::DeserialiserValeur(TConteneurParametre* C, IFormatter* F,
                                                     TypeClasseFormatSerialisation, bool) {
  const Cardinal I = F->ReadCardinal();
  *static_cast<Cardinal*>(C->AdresseValeur()) = I == 0 ? 0 : FXi->IdentEnNumeroExistant(I);
}

void TSerialisateurNumeroArticle::Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreRaw::Serialiser(F, AFormat);
  F->WriteString(detail_SerialisateursArticles::NomPersistance(FXi));
}

void TSerialisateurNumeroArticle::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreRaw::Deserialiser(F, AFormat);
  FXi = detail_SerialisateursArticles::LiaisonNommee(F, F->ReadString())->GetXi();
}

void TSerialisateurNumeroArticle::SerialiserDescription(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreRaw::SerialiserDescription(F, AFormat);
  EcrireChamp(F, u"NomTable", [&] { F->WriteString(detail_SerialisateursArticles::NomPersistance(FXi)); });
}

// ---- Number and genre ----------------------------------------------------------------------------------

TXiClientServeur_* TSerialisateurNumeroEtGenreArticle::TableDuGenre(Byte AGenre) const {
  if (AGenre >= FTables.size()) throw EArgumentOutOfRangeException(SRangeError);
  return FTables[AGenre];
}

void TSerialisateurNumeroEtGenreArticle::SerialiserValeur(TConteneurParametre* C, IFormatter* F,
                                                          TypeClasseFormatSerialisation, bool) {
  const Byte G = C->NombreConteneursCouples() > 0 ? *static_cast<const Byte*>(C->ConteneursCouples(0)->AdresseValeur()) : 0;
  TXiClientServeur_* T = TableDuGenre(G);
  const Cardinal N = *static_cast<const Cardinal*>(C->AdresseValeur());
  F->WriteByte(G);
  F->WriteCardinal(T && N != 0 ? T->NumeroEnIdentExistant(N) : N);
}

void TSerialisateurNumeroEtGenreArticle::DeserialiserValeur(TConteneurParametre* C, IFormatter* F,
                                                            TypeClasseFormatSerialisation, bool) {
  const Byte G = F->ReadByte();
  const Cardinal V = F->ReadCardinal();
  TXiClientServeur_* T = TableDuGenre(G);
  *static_cast<Cardinal*>(C->AdresseValeur()) = T && V != 0 ? T->IdentEnNumeroExistant(V) : V;
}

void TSerialisateurNumeroEtGenreArticle::Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreRaw::Serialiser(F, AFormat);
  F->WriteInteger(static_cast<Integer>(FTables.size()));
  for (TXiClientServeur_* T : FTables) F->WriteString(detail_SerialisateursArticles::NomPersistance(T));
}

void TSerialisateurNumeroEtGenreArticle::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreRaw::Deserialiser(F, AFormat);
  const Integer N = F->ReadInteger();
  TStream* L = F->GetFlux();
  // Each name takes at least its 4-byte count.
  if (N < 0 || (L && N > (L->GetSize() - L->GetPosition()) / 4)) throw EReadError(SReadError);
  FTables.clear();
  for (Integer I = 0; I < N; ++I) {
    const String LNom = F->ReadString();
    FTables.push_back(LNom.empty() ? nullptr : detail_SerialisateursArticles::LiaisonNommee(F, LNom)->GetXi());
  }
}

void TSerialisateurNumeroEtGenreArticle::SerialiserDescription(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreRaw::SerialiserDescription(F, AFormat);
  EcrireChamp(F, u"Tables", [&] {
    for (TXiClientServeur_* T : FTables)
      EcrireChamp(F, u"Table", [&] { F->WriteString(T ? detail_SerialisateursArticles::NomPersistance(T) : u"NIL"); });
  });
}

// ---- Whole row ---------------------------------------------------------------------------------------------

TSerialisateurArticle::TSerialisateurArticle(TXiClientServeur_* AXi) : FXi(AXi), FSerialisateurLigne(AXi->GetSerialisateur()) {}

TConteneurParametre* TSerialisateurArticle::CreerConteneur(const String& ANom) { return FSerialisateurLigne->CreerConteneur(ANom); }
void TSerialisateurArticle::DetruireConteneur(TConteneurParametre* AConteneur, bool ALiberer) {
  FSerialisateurLigne->DetruireConteneur(AConteneur, ALiberer);
}
void TSerialisateurArticle::CopierValeur(const void* ASource, void* ADestination, bool ALiberer) {
  FSerialisateurLigne->CopierValeur(ASource, ADestination, ALiberer);
}
void TSerialisateurArticle::ViderValeur(void* AValeur, bool ALiberer) { FSerialisateurLigne->ViderValeur(AValeur, ALiberer); }
Integer TSerialisateurArticle::GetTailleValeur() { return FSerialisateurLigne->GetTailleValeur(); }
Integer TSerialisateurArticle::GetTaillePassage() { return FSerialisateurLigne->GetTaillePassage(); }
bool TSerialisateurArticle::NecessiteFinalisation() { return FSerialisateurLigne->NecessiteFinalisation(); }
bool TSerialisateurArticle::EstFlottant() { return FSerialisateurLigne->EstFlottant(); }
Integer TSerialisateurArticle::GetTailleMemoire() { return FSerialisateurLigne->GetTailleMemoire(); }
Integer TSerialisateurArticle::GetAlignementMemoire() { return FSerialisateurLigne->GetAlignementMemoire(); }
void TSerialisateurArticle::InitialiserValeur(void* AValeur) { FSerialisateurLigne->InitialiserValeur(AValeur); }
void TSerialisateurArticle::FinaliserValeur(void* AValeur) { FSerialisateurLigne->FinaliserValeur(AValeur); }

TNetXi* TSerialisateurArticle::Liaison(IFormatter* F) {
  if (!FNetXi) FNetXi = detail_SerialisateursArticles::LiaisonNommee(F, detail_SerialisateursArticles::NomPersistance(FXi));
  return FNetXi;
}

void TSerialisateurArticle::SerialiserValeur(TConteneurParametre* C, IFormatter* F, TypeClasseFormatSerialisation,
                                             bool) {
  TNetXi* N = Liaison(F);
  if (IPtr<IResultat> R = N->ConvertirVersConteneur(C->AdresseValeur(), 0, 0))
    detail_SerialisateursArticles::LeverResultatArticle(R);
  N->EcrireEnregistrement(F, F->GetContexteSerialisation().get(), N->GetConteneur());
}

void TSerialisateurArticle::DeserialiserValeur(TConteneurParametre* C, IFormatter* F, TypeClasseFormatSerialisation,
                                               bool) {
  TNetXi* N = Liaison(F);
  N->LireEnregistrement(F, F->GetContexteSerialisation().get(), N->GetConteneur());
  if (IPtr<IResultat> R = N->ConvertirEnregistrementEnArticle(N->GetConteneur(), C->AdresseValeur(), 0))
    detail_SerialisateursArticles::LeverResultatArticle(R);
}

void TSerialisateurArticle::Serialiser(IFormatter* F, TypeClasseFormatSerialisation) {
  F->WriteString(Liaison(F)->GetNom());
}

void TSerialisateurArticle::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation) {
  FNetXi = detail_SerialisateursArticles::LiaisonNommee(F, F->ReadString());
  FXi = FNetXi->GetXi();
  if (!FXi) throw EInvalidCast(SInvalidCast);
  FSerialisateurLigne = FXi->GetSerialisateur();
}

void TSerialisateurArticle::SerialiserDescription(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::SerialiserDescription(F, AFormat);
  EcrireChamp(F, u"NomNetTable", [&] { F->WriteString(detail_SerialisateursArticles::NomPersistance(FXi)); });
}

CY_ENREGISTRER_CLASSE(TSerialisateurNumeroArticle);
CY_ENREGISTRER_CLASSE(TSerialisateurNumeroEtGenreArticle);
CY_ENREGISTRER_CLASSE(TSerialisateurArticle);

}  // namespace cy

#include "dataengine/CommandeModification.h"

#include <algorithm>
#include <unordered_set>

#include "dataengine/NetXi.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/base/Format.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/CustomParametre.h"

namespace cy {

namespace detail_CommandeModification {

Int64 OctetsRestantsCommande(IFormatter* F) {
  TStream* L = F->GetFlux();
  return L ? L->GetSize() - L->GetPosition() : 0;
}

// A count read from the input that cannot fit in what is left of it.
void VerifierNombreCommande(Int64 ANombre, Int64 ATailleElement, IFormatter* F) {
  if (ANombre < 0 || ANombre > OctetsRestantsCommande(F) / ATailleElement) throw EReadError(SReadError);
}

}  // namespace detail_CommandeModification

// ---- Common part ----------------------------------------------------------------------------------

void TCommandeModification::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  AFormateur->WriteString(FNetDonnee ? FNetDonnee->GetNom() : FNomNetDonnee);
}

void TCommandeModification::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  FNomNetDonnee = AFormateur->ReadString();
  FNetDonnee = nullptr;
  TObject* L = nullptr;
  IPtr<IContexteSerialisation> C = AFormateur->GetContexteSerialisation();
  if (C && C->ChercherValeur(FNomNetDonnee, L)) FNetDonnee = dynamic_cast<TCustomNetDonnee*>(L);
}

TNetXi* TCommandeModification::NetXi() const {
  if (!FNetDonnee) throw Exception(SNetDonneeCommandeAbsente, FNomNetDonnee);
  auto* L = dynamic_cast<TNetXi*>(FNetDonnee);
  if (!L) throw EInvalidCast(SInvalidCast);
  return L;
}

// ---- Article as a stored record -----------------------------------------------------------------

TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi* ANetXi, Cardinal ANumero)
    : TObjetSerialisable(false), FNetXi(ANetXi), FConteneur(ANetXi->CreerConteneur()) {
  if (ANumero == 0 || !FNetXi->GetXi()) return;
  TXiClientServeur_* T = FNetXi->GetXi();
  const TArticleXi_* A = T->ArticleOuNul(ANumero);
  if (!A) return;
  FIdent = T->GetIdentContenu(A->Contenu());
  FNetXi->ConvertirArticleEnEnregistrement(A->Contenu(), FConteneur, 1, ANumero);  // an error is not reported
}

TArticleNetXiSerialise::~TArticleNetXiSerialise() { FNetXi->LibererConteneur(FConteneur); }

void TArticleNetXiSerialise::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  AFormateur->WriteCardinal(FIdent);
  FNetXi->EcrireEnregistrement(AFormateur, AFormateur->GetContexteSerialisation().get(), FConteneur);
}

void TArticleNetXiSerialise::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  FIdent = AFormateur->ReadCardinal();
  FNetXi->LireEnregistrement(AFormateur, AFormateur->GetContexteSerialisation().get(), FConteneur);
}

// ---- "MA" -------------------------------------------------------------------------------------------

TCommandeModificationArticleElementaire::TCommandeModificationArticleElementaire(TNetXi* ANetXi, Integer AGenre,
                                                                                 Cardinal ANumero)
    : TCommandeModificationArticle(ANetXi), FGenre(AGenre), FArticle(Construire<TArticleNetXiSerialise>(ANetXi, ANumero)) {}

TCommandeModificationArticleElementaire::~TCommandeModificationArticleElementaire() {
  if (FArticle) FArticle->Free();
}

TGUID TCommandeModificationArticleElementaire::GetGuidAlias() const {
  return GUID("{51FE3DCF-49BA-482C-843B-55AB0950D83A}");
}

void TCommandeModificationArticleElementaire::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TCommandeModification::Serialiser(AFormateur, AFormat);
  AFormateur->WriteInteger(FGenre);
  Decoder();
  auto* LFlux = new TBytesStream();
  IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true, AFormateur->GetEncodage());
  F->SetContexteSerialisation(AFormateur->GetContexteSerialisation().get());
  if (!FArticle) FArticle = Construire<TArticleNetXiSerialise>(NetXi(), 0);
  FArticle->Serialiser(F.get(), AFormat);
  const TBytes L = LFlux->Bytes();
  AFormateur->WriteCardinal(static_cast<Cardinal>(L.size()));
  if (!L.empty()) AFormateur->WriteBuffer(L.data(), static_cast<Integer>(L.size()));
}

void TCommandeModificationArticleElementaire::Deserialiser(IFormatter* AFormateur,
                                                           TypeClasseFormatSerialisation AFormat) {
  TCommandeModification::Deserialiser(AFormateur, AFormat);
  FGenre = AFormateur->ReadInteger();
  const Cardinal S = AFormateur->ReadCardinal();
  detail_CommandeModification::VerifierNombreCommande(S, 1, AFormateur);
  TBytes L(S);
  if (S) AFormateur->ReadBuffer(L.data(), static_cast<Integer>(S));
  auto* LFlux = new TBytesStream(std::move(L));
  FFormateurDiffere = CreerFormateurBinaire(LFlux, true, AFormateur->GetEncodage());
  FFormateurDiffere->SetContexteSerialisation(AFormateur->GetContexteSerialisation().get());
  FFiltreDiffere = AFormat;
  if (FArticle) {
    FArticle->Free();
    FArticle = nullptr;
  }
}

void TCommandeModificationArticleElementaire::Decoder() {
  if (!FFormateurDiffere) return;
  IPtr<IFormatter> F = std::move(FFormateurDiffere);
  FFormateurDiffere = nullptr;
  if (!FArticle) FArticle = Construire<TArticleNetXiSerialise>(NetXi(), 0);
  FArticle->Deserialiser(F.get(), FFiltreDiffere);
}

TConteneurParametre* TCommandeModificationArticleElementaire::GetConteneur() {
  Decoder();
  if (!FArticle) FArticle = Construire<TArticleNetXiSerialise>(NetXi(), 0);
  return FArticle->GetConteneur();
}

Cardinal TCommandeModificationArticleElementaire::GetIdent() {
  Decoder();
  return FArticle ? FArticle->GetIdent() : 0;
}

IPtr<IResultat> TCommandeModificationArticleElementaire::Executer(TNetXi* ANetXi) {
  TConteneurParametre* C = GetConteneur();
  return ANetXi->AppliquerCommandeArticle(C, GetGenre(), GetIdent());
}

// ---- "SB" -------------------------------------------------------------------------------------------

TCommandeSuppressionArticles::TCommandeSuppressionArticles(TNetXi* ANetXi, std::vector<Cardinal> ANumeros)
    : TCommandeModificationArticle(ANetXi), FNumeros(std::move(ANumeros)) {}

TGUID TCommandeSuppressionArticles::GetGuidAlias() const { return GUID("{69DECF60-36C0-41A3-B2EF-A677B394C15C}"); }

void TCommandeSuppressionArticles::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TCommandeModification::Serialiser(AFormateur, AFormat);
  TXiClientServeur_* T = NetXi()->GetXi();
  // Every Ident is found before anything is written.
  std::vector<Cardinal> LIdents;
  LIdents.reserve(FNumeros.size());
  for (Cardinal N : FNumeros) LIdents.push_back(T->NumeroEnIdentExistant(N));
  AFormateur->WriteInteger(static_cast<Integer>(LIdents.size()));
  for (Cardinal I : LIdents) AFormateur->WriteCardinal(I);
}

void TCommandeSuppressionArticles::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TCommandeModification::Deserialiser(AFormateur, AFormat);
  const Integer K = AFormateur->ReadInteger();
  detail_CommandeModification::VerifierNombreCommande(K, 4, AFormateur);
  FNumeros.clear();
  std::unordered_set<Cardinal> LVus;
  TNetXi* L = dynamic_cast<TNetXi*>(FNetDonnee);
  TXiClientServeur_* T = L ? L->GetXi() : nullptr;
  for (Integer I = 0; I < K; ++I) {
    const Cardinal LIdent = AFormateur->ReadCardinal();
    if (!T) continue;
    // An Ident listed twice deletes its article once.
    if (const Cardinal N = T->IdentEnNumero(LIdent))
      if (LVus.insert(N).second) FNumeros.push_back(N);
  }
}

IPtr<IResultat> TCommandeSuppressionArticles::Executer(TNetXi* ANetXi) {
  return ANetXi->AppliquerCommandeSuppression(FNumeros);
}

// ---- "MP" -------------------------------------------------------------------------------------------

void TDictionnaireParametres::Ajouter(const String& ANom, IPtr<ICustomParametre> AParametre) {
  if (GetParametre(ANom)) throw EListError(SDuplicateItem);
  FElements.emplace_back(ANom, std::move(AParametre));
}

IPtr<ICustomParametre> TDictionnaireParametres::GetParametre(const String& ANom) const {
  for (const auto& [N, P] : FElements)
    if (N == ANom) return P;
  return nullptr;
}

namespace detail_CommandeModification {

// The value registered under the name, as the typed interface I.
template <class I, class T>
Boolean LireValeurTypee(const TDictionnaireParametres& ADictionnaire, const String& ANom, T& AValeur, Boolean AObligatoire) {
  IPtr<ICustomParametre> P = ADictionnaire.GetParametre(ANom);
  if (!P) {
    if (AObligatoire) throw ExceptionNetAvecErreur<EExceptionLectureFichier>(LoadResString(SNomParametresInconnu));
    return false;
  }
  IPtr<I> L;
  if (!Supports<I>(P, L)) throw EInvalidCast(SInvalidCast);
  AValeur = L->GetValeur();
  return true;
}

}  // namespace detail_CommandeModification

#define CY_GETTERS_DICTIONNAIRE_PARAMETRES(Nom, Interface, Type)                                         \
  Type TDictionnaireParametres::Get##Nom(const String& ANom) const {                                    \
    Type R{};                                                                                           \
    detail_CommandeModification::LireValeurTypee<Interface>(*this, ANom, R, true);                      \
    return R;                                                                                           \
  }                                                                                                     \
  Boolean TDictionnaireParametres::TryGet##Nom(const String& ANom, Type& AValeur) const {               \
    return detail_CommandeModification::LireValeurTypee<Interface>(*this, ANom, AValeur, false);        \
  }
CY_GETTERS_DICTIONNAIRE_PARAMETRES(Booleen, IParametreBooleen, Boolean)
CY_GETTERS_DICTIONNAIRE_PARAMETRES(Integer, IParametreInteger, Integer)
CY_GETTERS_DICTIONNAIRE_PARAMETRES(Cardinal, IParametreCardinal, Cardinal)
CY_GETTERS_DICTIONNAIRE_PARAMETRES(String, IParametreString, String)
CY_GETTERS_DICTIONNAIRE_PARAMETRES(Double, IParametreDouble, Double)
CY_GETTERS_DICTIONNAIRE_PARAMETRES(DateTime, IParametreDateTime, TDateTime)
CY_GETTERS_DICTIONNAIRE_PARAMETRES(Int64, IParametreInt64, Int64)
CY_GETTERS_DICTIONNAIRE_PARAMETRES(IntegerDynArray, IParametreIntegerDynArray, TArray<Integer>)
CY_GETTERS_DICTIONNAIRE_PARAMETRES(Bytes, IParametreBytes, TBytes)
#undef CY_GETTERS_DICTIONNAIRE_PARAMETRES

TCommandeModificationParametreBase::TCommandeModificationParametreBase(TCustomNetDonnee* ANetDonnee,
                                                                       String ANomParametres,
                                                                       Integer ANumeroModification)
    : TCommandeModification(ANetDonnee),
      FNomParametres(std::move(ANomParametres)),
      FNumeroModification(ANumeroModification) {}

TCommandeModificationParametreBase::~TCommandeModificationParametreBase() = default;

TGUID TCommandeModificationParametreBase::GetGuidAlias() const {
  return GUID("{D3580BD0-AD6B-4EFC-9406-D80C72135C16}");
}

TDictionnaireParametres& TCommandeModificationParametreBase::GetArguments() {
  if (!FArguments) FArguments = std::make_unique<TDictionnaireParametres>();
  return *FArguments;
}

void TCommandeModificationParametreBase::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TCommandeModification::Serialiser(AFormateur, AFormat);
  AFormateur->WriteString(FNomParametres);
  AFormateur->WriteInteger(FNumeroModification);
  const TDictionnaireParametres& A = GetArguments();
  AFormateur->WriteInteger(A.Nombre());
  for (const auto& [N, P] : A.Elements()) {
    AFormateur->WriteString(N);
    AFormateur->WriteObjet(P.get(), TFSElements::Classe());
  }
}

void TCommandeModificationParametreBase::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TCommandeModification::Deserialiser(AFormateur, AFormat);
  FNomParametres = AFormateur->ReadString();
  FNumeroModification = AFormateur->ReadInteger();
  const Integer P = AFormateur->ReadInteger();
  // A name and an object name at least: two counts of 4 bytes.
  detail_CommandeModification::VerifierNombreCommande(P, 8, AFormateur);
  TDictionnaireParametres& A = GetArguments();
  for (Integer I = 0; I < P; ++I) {
    const String N = AFormateur->ReadString();
    IPtr<ICustomParametre> L = AFormateur->ReadObjet(TFSElements::Classe()).Conserver<ICustomParametre>();
    if (!L) throw EInvalidCast(SInvalidCast);
    L->SetNom(N);
    A.Ajouter(N, L);
  }
}

// ---- "NO" -------------------------------------------------------------------------------------------

TGUID TCommandeNotification::GetGuidAlias() const { return GUID("{5F6D5B7A-1ABB-449E-8317-69ADDCC5DD77}"); }

void TCommandeNotification::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TCommandeModification::Serialiser(AFormateur, AFormat);
  AFormateur->WriteGUID(FInterface);
  AFormateur->WriteInteger(FNumeroMethode);
  for (const TBytes* B : {&FParametres, &FDonneesAnnexes}) {
    AFormateur->WriteInteger(static_cast<Integer>(B->size()));
    if (!B->empty()) AFormateur->WriteBuffer(B->data(), static_cast<Integer>(B->size()));
  }
  AFormateur->WriteInteger(FFlags);
  AFormateur->WriteInteger(static_cast<Integer>(FDestinataires.size()));
  for (const TGUID& G : FDestinataires) AFormateur->WriteGUID(G);
  AFormateur->WriteInteger(FNumeroNotifie);
}

void TCommandeNotification::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TCommandeModification::Deserialiser(AFormateur, AFormat);
  FInterface = AFormateur->ReadGUID();
  FNumeroMethode = AFormateur->ReadInteger();
  for (TBytes* B : {&FParametres, &FDonneesAnnexes}) {
    const Integer L = AFormateur->ReadInteger();
    detail_CommandeModification::VerifierNombreCommande(L, 1, AFormateur);
    B->assign(static_cast<std::size_t>(L), 0);
    if (L) AFormateur->ReadBuffer(B->data(), L);
  }
  FFlags = AFormateur->ReadInteger();
  const Integer C = AFormateur->ReadInteger();
  detail_CommandeModification::VerifierNombreCommande(C, 16, AFormateur);
  FDestinataires.clear();
  FDestinataires.reserve(static_cast<std::size_t>(C));
  for (Integer I = 0; I < C; ++I) FDestinataires.push_back(AFormateur->ReadGUID());
  FNumeroNotifie = AFormateur->ReadInteger();
}

// ---- Alias and sections -----------------------------------------------------------------------------

TClass ClasseDAliasCommande(const String& AAlias) {
  if (AAlias == u"MA") return &TCommandeModificationArticleElementaire::ClassInfo();
  if (AAlias == u"SB") return &TCommandeSuppressionArticles::ClassInfo();
  if (AAlias == u"MP") return &TCommandeModificationParametreBase::ClassInfo();
  if (AAlias == u"NO") return &TCommandeNotification::ClassInfo();
  return nullptr;
}

void EcrireCommande(IFormatter* AFormateur, TCommandeModification* ACommande) {
  AFormateur->WriteString(ACommande->GetAlias());
  ACommande->Serialiser(AFormateur, TFSFichierCommandes::Classe());
}

std::unique_ptr<TCommandeModification, void (*)(TCommandeModification*)> LireCommande(IFormatter* AFormateur) {
  std::unique_ptr<TCommandeModification, void (*)(TCommandeModification*)> R(nullptr,
                                                                            [](TCommandeModification* C) { C->Free(); });
  String LAlias;
  try {
    LAlias = AFormateur->ReadString();
  } catch (const std::exception& E) {
    throw ExceptionNetAvecErreur<EExceptionLectureStream>(TexteException(E));
  }
  TCommandeModification* C = nullptr;
  if (LAlias == u"MA") C = Construire<TCommandeModificationArticleElementaire>();
  else if (LAlias == u"SB") C = Construire<TCommandeSuppressionArticles>();
  else if (LAlias == u"MP") C = Construire<TCommandeModificationParametreBase>();
  else if (LAlias == u"NO") C = Construire<TCommandeNotification>();
  else throw ExceptionNetAvecErreur<EExceptionLectureStream>(Format(LoadResString(SCommandeInconnue), LAlias));
  R.reset(C);
  try {
    C->Deserialiser(AFormateur, TFSFichierCommandes::Classe());
  } catch (const EExceptionNet&) {
    throw;
  } catch (const std::exception& E) {
    throw ExceptionNetAvecErreur<EExceptionLectureStream>(
        Format(LoadResString(SCommandeIllisible), LAlias) + u" : " + TexteException(E));
  }
  return R;
}

}  // namespace cy

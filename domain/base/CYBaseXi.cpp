#include "domain/base/CYBaseXi.h"

#include <unicode/ustring.h>

#include <ctime>
#include <string>

#include "dataengine/Referencement.h"
#include "dataengine/XiClientServeur.h"
#include "domain/vocabulaire/Calendrier.h"
#include "domain/vocabulaire/EnumerationsDocuments.h"
#include "domain/vocabulaire/EnumerationsPersonnes.h"
#include "domain/interfaces/I_ExtensionsBaseCY.h"
#include "domain/interfaces/I_InfosPublicationEnCours.h"
#include "domain/base/ParametresArchivageSauvegarde.h"
#include "domain/base/ParametresConfiguration.h"
#include "domain/base/ParametresDemiPension.h"
#include "domain/base/ParametresLibelleHeure.h"
#include "domain/base/ParametresNotation.h"
#include "domain/base/ParametresProprietes.h"
#include "domain/base/ParametresSite.h"
#include "domain/base/ParametresStatutProfesseur.h"
#include "domain/base/ParametresTemps.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/runtime/InformationApplication.h"
#include "foundation/system/GestionIcu.h"

namespace cy {

namespace detail_CYBaseXi {

// The order in which an emptied base resets its parameter objects (the
// competence parameters keep what they hold).
constexpr const char16_t* cOrdreReinitialisation[] = {
    u"TParametresTemps",          u"TParametresLibelleHeure",           u"TParametresLibelleSequence",
    u"TParametresDemiPension",    u"TParametresSite",                   u"TParametresConfiguration",
    u"TParametresProprietes",     u"TParametresModificationTraduction", u"TParametresStatutProfesseur",
    u"TParametresArchivage",      u"TParametresSauvegarde",             u"TParametresSauvegardeMonoposte",
    u"TParametresIndispoParDefaut", u"TParametresNotation",
};

// Today at midnight, local time.
TDateTime AujourdHui() {
  const std::time_t LMaintenant = std::time(nullptr);
  std::tm L{};
  localtime_r(&LMaintenant, &L);
  return EncodeDate(static_cast<Word>(L.tm_year + 1900), static_cast<Word>(L.tm_mon + 1), static_cast<Word>(L.tm_mday));
}

// The Unicode white-space characters (none lies outside the basic plane, so
// code units are enough).
constexpr bool EstEspace(char16_t C) noexcept {
  return (C >= 0x0009 && C <= 0x000D) || C == 0x0020 || C == 0x0085 || C == 0x00A0 || C == 0x1680 ||
         (C >= 0x2000 && C <= 0x200A) || C == 0x2028 || C == 0x2029 || C == 0x202F || C == 0x205F || C == 0x3000;
}

// Frees an object a creation function made that is not of the kind its list holds.
[[noreturn]] void RefuserObjet(TObject* AObjet, const TypeEntreeRegistreBaseCY& AEntree) {
  if (AObjet) AObjet->Free();
  throw Exception(SObjetRegistreMauvaiseClasse, String(AEntree.Classe));
}

}  // namespace detail_CYBaseXi

// ---- The product's factory ------------------------------------------------------------------------

TFabriqueBaseCY::~TFabriqueBaseCY() = default;

const TypeRegistreBaseCY& TFabriqueBaseCY::Registre() const { return RegistreBaseCY(); }

TParametresBase* TFabriqueBaseCY::CreerParametres(const TypeEntreeRegistreBaseCY& AEntree,
                                                  const TContexteRegistreBaseCY& AContexte) {
  TObject* L = AEntree.Createur()(AContexte);
  auto* P = dynamic_cast<TParametresBase*>(L);
  if (!P) detail_CYBaseXi::RefuserObjet(L, AEntree);
  return P;
}

void TFabriqueBaseCY::ReinitialiserParametres(const TypeEntreeRegistreBaseCY& AEntree, TParametresBase* AParametres,
                                              const TypeDescriptionGrille& ADescription) {
  if (auto* P = dynamic_cast<TParametresTemps*>(AParametres)) return P->Reinitialiser(ADescription);
  if (auto* P = dynamic_cast<TParametresLibelleHeure*>(AParametres)) return P->Reinitialiser();
  // The sequence labels are completed from the new grid's hours.
  if (auto* P = dynamic_cast<TParametresLibelleSequence*>(AParametres)) return P->CompleterLibelles();
  if (auto* P = dynamic_cast<TParametresDemiPension*>(AParametres)) return P->Reinitialiser();
  if (auto* P = dynamic_cast<TParametresSite*>(AParametres)) return P->Reinitialiser();
  if (auto* P = dynamic_cast<TParametresConfiguration*>(AParametres)) return P->Reinitialiser();
  if (auto* P = dynamic_cast<TParametresProprietes*>(AParametres)) return P->Reinitialiser();
  if (auto* P = dynamic_cast<TParametresModificationTraduction*>(AParametres)) return P->Reinitialiser();
  if (auto* P = dynamic_cast<TParametresStatutProfesseur*>(AParametres)) return P->Reinitialiser();
  if (auto* P = dynamic_cast<TParametresCPArchivage*>(AParametres)) return P->Reinitialiser();
  if (auto* P = dynamic_cast<TParametresCPSauvegarde*>(AParametres)) return P->Reinitialiser();
  if (auto* P = dynamic_cast<TParametresIndispoParDefaut*>(AParametres)) return P->Reinitialiser();
  if (auto* P = dynamic_cast<TParametresNotation*>(AParametres)) return P->Reinitialiser();
  // A class whose reset is not built: never skipped silently.
  throw Exception(SClasseNonConstruite, String(AEntree.Classe));
}

TObject* TFabriqueBaseCY::CreerUsineSemaineEtPlace(TParametresBase*, TParametresBase*) {
  throw Exception(SClasseNonConstruite, String(u"TFactoryTypeSemaineEtPlace"));
}

String TFabriqueBaseCY::ProprieteTexte(TParametresBase* AParametresProprietes) {
  auto* P = dynamic_cast<TParametresProprietes*>(AParametresProprietes);
  if (!P) throw Exception(SClasseNonConstruite, String(u"TParametresProprietes"));
  return P->GetCarteIdentite();
}

Integer TFabriqueBaseCY::ProprieteNombre(TParametresBase* AParametresProprietes) {
  auto* P = dynamic_cast<TParametresProprietes*>(AParametresProprietes);
  if (!P) throw Exception(SClasseNonConstruite, String(u"TParametresProprietes"));
  return P->ReferenceClientConnue() ? 1 : 0;
}

// ---- What the creation functions receive -----------------------------------------------------------

class TBaseXiCY::TContexte final : public TContexteRegistreBaseCY {
 public:
  explicit TContexte(TBaseXiCY& ABase) : FBase(ABase) {}
  TObject* Table(Integer ARang) const override { return FBase.TableRang(ARang); }
  TObject* Parametres(Integer ARang) const override { return FBase.ParametresRang(ARang); }
  TObject* Requetes(Integer ARang) const override { return FBase.RequetesRang(ARang); }
  TObject* Usine() const override { return FBase.FUsineSemaineEtPlace; }
  IAccesseurLectureSessionCourante* AccesseurSessionCourante() const override {
    return FBase.GetAccesseurSessionCourante().get();
  }
  IGestionBaseUtilisateurs* GestionBaseUtilisateurs() const override { return FBase.FGestionBaseUtilisateurs; }

 private:
  TBaseXiCY& FBase;
};

// ---- Base ---------------------------------------------------------------------------------------

TBaseXiCY::TBaseXiCY(Integer ANumeroBase, IAccesseurLectureSessionCourante* AAccesseurSessionCourante,
                     IInterface* ANotifieurEventImpactantSession, IInformationApplication* AInformationApplication,
                     IGestionDroitsFonctionnelsBase* AGestionDroitsFonctionnelsBase,
                     IGestionBaseUtilisateurs* AGestionBaseUtilisateurs,
                     IInfosPublicationEnCours* AInfosPublicationEnCours, TAjouterExtensions AAjouterExtensions,
                     std::shared_ptr<TFabriqueBaseCY> AFabrique)
    : TBaseXiAvecSession(ANumeroBase, AAccesseurSessionCourante, ANotifieurEventImpactantSession),
      FFabrique(AFabrique ? std::move(AFabrique) : std::make_shared<TFabriqueBaseCY>()),
      FRegistre(&FFabrique->Registre()),
      FContexte(std::make_unique<TContexte>(*this)) {
  // Before any parameter, table or query exists: those fetch the extensions
  // in their constructors. Each is registered under the GUID its interface
  // carries, the one consumers ask for.
  TDictionnaireExtensions& L = Extensions();
  L.AjouterExtension(IInformationApplication::IID, AInformationApplication);
  L.AjouterExtension(IGestionDroitsFonctionnelsBase::IID, AGestionDroitsFonctionnelsBase);
  L.AjouterExtension(IGestionBaseUtilisateurs::IID, AGestionBaseUtilisateurs);
  L.AjouterExtension(IInfosPublicationEnCours::IID, AInfosPublicationEnCours);
  if (AAjouterExtensions) AAjouterExtensions(L);
}

TBaseXiCY::~TBaseXiCY() {
  // The factory is the one member the base lists do not own.
  TObject* L = FUsineSemaineEtPlace;
  FUsineSemaineEtPlace = nullptr;
  if (L) L->Free();
}

TObject* TBaseXiCY::CreerEntree(const TypeEntreeRegistreBaseCY& AEntree) { return AEntree.Createur()(*FContexte); }

void TBaseXiCY::CreerParametres() {
  TBaseXiAvecSession::CreerParametres();
  FParametresCY.assign(FRegistre->Parametres.size(), nullptr);
  for (std::size_t I = 0; I < FRegistre->Parametres.size(); ++I) {
    const TypeEntreeRegistreBaseCY& E = FRegistre->Parametres[I];
    TParametresBase* P = FFabrique->CreerParametres(E, *FContexte);
    if (!P) throw Exception(SClasseNonConstruite, String(E.Classe));
    AjouterParametres(P);
    FParametresCY[I] = P;
  }
}

void TBaseXiCY::CreerTables() {
  FTablesCY.assign(FRegistre->Tables.size(), nullptr);
  for (std::size_t I = 0; I < FRegistre->Tables.size(); ++I) {
    const TypeEntreeRegistreBaseCY& E = FRegistre->Tables[I];
    if (!E.EstConstruite()) continue;
    TObject* O = CreerEntree(E);
    auto* T = dynamic_cast<TXiClientServeur_*>(O);
    if (!T) detail_CYBaseXi::RefuserObjet(O, E);
    AjouterTable(T);
    FTablesCY[I] = T;
  }
}

void TBaseXiCY::DeclarerGenres() {
  TBaseXiAvecSession::DeclarerGenres();
  for (const TypeEntreeGenreBaseCY& G : FRegistre->Genres) {
    if (!G.TypeInfoGenre) continue;
    const PTypeInfo LType = G.TypeInfoGenre();
    for (const TypeValeurGenreBaseCY& V : G.ListeValeurs()) {
      if (V.RangTable < 0 || V.Ordinal < 0) continue;
      if (TXiClientServeur_* T = TableRang(V.RangTable)) AssocGenres().Associer(LType, V.Ordinal, T);
    }
  }
}

void TBaseXiCY::CreerRequetes() {
  TBaseXiAvecSession::CreerRequetes();
  FGestionBaseUtilisateurs = Extensions().Get<IGestionBaseUtilisateurs>(true).get();
  FUsineSemaineEtPlace = FFabrique->CreerUsineSemaineEtPlace(ParametresNom(u"TParametresTemps"),
                                                            ParametresNom(u"TParametresLibelleHeure"));
  FRequetesCY.assign(FRegistre->Requetes.size() + FRegistre->RequetesVisu.size(), nullptr);
  for (std::size_t I = 0; I < FRegistre->Requetes.size(); ++I) {
    const TypeEntreeRegistreBaseCY& E = FRegistre->Requetes[I];
    if (!E.EstConstruite()) continue;
    TObject* O = CreerEntree(E);
    auto* R = dynamic_cast<TRequetesXi*>(O);
    if (!R) detail_CYBaseXi::RefuserObjet(O, E);
    AjouterRequetes(R);
    FRequetesCY[I] = R;
  }
}

void TBaseXiCY::CreerRequetesVisu() {
  TBaseXiAvecSession::CreerRequetesVisu();
  FGestionBaseUtilisateurs = Extensions().Get<IGestionBaseUtilisateurs>(true).get();
  const std::size_t LDecalage = FRegistre->Requetes.size();
  for (std::size_t I = 0; I < FRegistre->RequetesVisu.size(); ++I) {
    const TypeEntreeRegistreBaseCY& E = FRegistre->RequetesVisu[I];
    if (!E.EstConstruite()) continue;
    TObject* O = CreerEntree(E);
    auto* R = dynamic_cast<TRequetesXi*>(O);
    if (!R) detail_CYBaseXi::RefuserObjet(O, E);
    AjouterRequetes(R);
    FRequetesCY[LDecalage + I] = R;
  }
}

// ---- Parameters ------------------------------------------------------------------------------------

TypeDescriptionGrille TBaseXiCY::DescriptionGrilleParDefaut(TDateTime ADate) {
  TypeDescriptionGrille L;
  L.PremierLundi = TMethodesCalendrier::LundiLePlusProche(ADate);
  for (TypeJourCY_Base J = CY_Lundi; J <= CY_Samedi; J = static_cast<TypeJourCY_Base>(J + 1)) L.JoursOuvres.Include(J);
  L.PlacesParHeure = 2;
  L.HeuresParJour = 10;
  L.NombreSemaines = 52;
  L.DureeSequence = TypeDuree(1.0 / 24.0);
  return L;
}

void TBaseXiCY::ReinitialiserParametres() { InitialiserParametres(); }

void TBaseXiCY::InitialiserParametres() {
  ReinitialiserParametres(DescriptionGrilleParDefaut(detail_CYBaseXi::AujourdHui()));
}

void TBaseXiCY::ReinitialiserParametres(const TypeDescriptionGrille& ADescriptionGrille) {
  for (const char16_t* LClasse : detail_CYBaseXi::cOrdreReinitialisation) {
    const Integer R = TypeRegistreBaseCY::Rang(FRegistre->Parametres, LClasse);
    if (R < 0 || !FParametresCY.at(static_cast<std::size_t>(R))) continue;
    FFabrique->ReinitialiserParametres(FRegistre->Parametres[static_cast<std::size_t>(R)],
                                       FParametresCY[static_cast<std::size_t>(R)], ADescriptionGrille);
  }
}

String TBaseXiCY::GetProprieteTexte(const String&) {
  return FFabrique->ProprieteTexte(ParametresNom(u"TParametresProprietes"));
}

Integer TBaseXiCY::GetProprieteNombre(const String&) {
  return FFabrique->ProprieteNombre(ParametresNom(u"TParametresProprietes"));
}

std::vector<TClass> TBaseXiCY::TablesANettoyer() {
  if (TXiClientServeur_* T = TableNom(u"TXiFichierExterne")) return {T->ClassType()};
  return {};
}

// ---- Members ------------------------------------------------------------------------------------------

TParametresBase* TBaseXiCY::ParametresRang(Integer ARang) const {
  return ARang >= 0 && static_cast<std::size_t>(ARang) < FParametresCY.size() ? FParametresCY[ARang] : nullptr;
}

TXiClientServeur_* TBaseXiCY::TableRang(Integer ARang) const {
  return ARang >= 0 && static_cast<std::size_t>(ARang) < FTablesCY.size() ? FTablesCY[ARang] : nullptr;
}

TRequetesXi* TBaseXiCY::RequetesRang(Integer ARang) const {
  return ARang >= 0 && static_cast<std::size_t>(ARang) < FRequetesCY.size() ? FRequetesCY[ARang] : nullptr;
}

TParametresBase* TBaseXiCY::ParametresNom(std::u16string_view AClasse) const {
  return ParametresRang(TypeRegistreBaseCY::Rang(FRegistre->Parametres, AClasse));
}

TXiClientServeur_* TBaseXiCY::TableNom(std::u16string_view AClasse) const {
  return TableRang(TypeRegistreBaseCY::Rang(FRegistre->Tables, AClasse));
}

TRequetesXi* TBaseXiCY::RequetesNom(std::u16string_view AClasse) const {
  return RequetesRang(FRegistre->RangRequetes(AClasse));
}

// ---- Kinds ---------------------------------------------------------------------------------------------

TXiClientServeur_* TBaseXiCY::GetTableGenre(PTypeInfo ATypeGenre, Integer AValeur) const {
  const std::vector<TXiClientServeur_*> L = AssocGenres().Tables(ATypeGenre);
  return AValeur >= 0 && static_cast<std::size_t>(AValeur) < L.size() ? L[static_cast<std::size_t>(AValeur)] : nullptr;
}

TXiClientServeur_* TBaseXiCY::GetTableGenreFamille(TypeGenreFamilles AGenre) const { return GetTableGenre(AGenre); }

TXiClientServeur_* TBaseXiCY::GetTableGenreRessourceSourceIdentifiant(TypeGenreRessourceSourceIdentifiant AGenre) const {
  return GetTableGenre(AGenre);
}

// ---- Distribution country --------------------------------------------------------------------------------

TypePaysDistribution TBaseXiCY::GetPaysDistribution() const {
  return Extensions().Get<IInformationApplication>()->GetPaysDistribution();
}

Boolean TBaseXiCY::EstPaysDistributionFrance() const { return GetPaysDistribution() == FRANCE; }
Boolean TBaseXiCY::EstPaysDistributionItalie() const { return GetPaysDistribution() == ITALIE; }

// ---- Labels ------------------------------------------------------------------------------------------------

String TBaseXiCY::SupprimerEspaces(std::u16string_view ATexte) {
  String R;
  R.reserve(ATexte.size());
  for (char16_t C : ATexte)
    if (!detail_CYBaseXi::EstEspace(C)) R.push_back(C);
  return R;
}

String TBaseXiCY::NormaliserLibelle(std::u16string_view ATexte) {
  String L;
  L.reserve(ATexte.size());
  for (char16_t C : ATexte)
    if (!detail_CYBaseXi::EstEspace(C) && C != u'-' && C != u'\'') L.push_back(C);
  if (L.empty()) return L;
  // Linguistic upper case of the user's locale (ICU takes its name in ASCII).
  std::string LLocale;
  for (char16_t C : NomLocaleUtilisateur()) LLocale.push_back(C < 0x80 ? static_cast<char>(C) : '_');
  const auto* LSource = reinterpret_cast<const UChar*>(L.data());
  const auto LLongueur = static_cast<int32_t>(L.size());
  UErrorCode LErreur = U_ZERO_ERROR;
  const int32_t LTaille = u_strToUpper(nullptr, 0, LSource, LLongueur, LLocale.c_str(), &LErreur);
  if (LErreur != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(LErreur)) throw Exception(SCasseImpossible);
  String R(static_cast<std::size_t>(LTaille), u'\0');
  LErreur = U_ZERO_ERROR;
  u_strToUpper(reinterpret_cast<UChar*>(R.data()), LTaille, LSource, LLongueur, LLocale.c_str(), &LErreur);
  if (U_FAILURE(LErreur)) throw Exception(SCasseImpossible);
  return R;
}

}  // namespace cy

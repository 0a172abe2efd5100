#include "users/uti/BaseXiUTI.h"

#include <exception>

#include "dataengine/Referencement.h"
#include "dataengine/XiClientServeur.h"
#include "domain/vocabulaire/EnumerationsApplication.h"
#include "domain/interfaces/ServiceUTI_ServeurSecondaire.h"
#include "foundation/base/Classe.h"
#include "users/uti/ServiceUTI_ServeurDonnees.h"
#include "users/uti/TableUTI_GroupeUtilisateurs.h"
#include "users/uti/TableUTI_ServeurDonnees.h"

namespace cy {

CY_RESOURCESTRING(BaseXiUTI, SObjetRegistreUTIMauvaiseClasse, u"Objet de la base utilisateurs d'une autre sorte que déclarée : %s");

namespace detail_BaseXiUTI {

// Frees an object a creation function made that is not of the kind its list holds.
[[noreturn]] void RefuserObjet(TObject* AObjet, const TypeEntreeRegistreBaseCY& AEntree) {
  if (AObjet) AObjet->Free();
  throw Exception(SObjetRegistreUTIMauvaiseClasse, String(AEntree.Classe));
}

template <class T>
T* Verifier(TObject* AObjet, const TypeEntreeRegistreBaseCY& AEntree) {
  auto* L = dynamic_cast<T*>(AObjet);
  if (!L) RefuserObjet(AObjet, AEntree);
  return L;
}

}  // namespace detail_BaseXiUTI

// ---- What the creation functions receive -----------------------------------------------------------

class TBaseXiUTI::TContexte final : public TContexteRegistreBaseCY {
 public:
  explicit TContexte(TBaseXiUTI& ABase) : FBase(ABase) {}
  TObject* Table(Integer ARang) const override { return FBase.TableRang(ARang); }
  // The user base has no parameter objects, factory nor user-base extension.
  TObject* Parametres(Integer) const override { return nullptr; }
  TObject* Requetes(Integer ARang) const override { return FBase.RequetesRang(ARang); }
  TObject* Usine() const override { return nullptr; }
  IAccesseurLectureSessionCourante* AccesseurSessionCourante() const override {
    return FBase.GetAccesseurSessionCourante().get();
  }
  IGestionBaseUtilisateurs* GestionBaseUtilisateurs() const override { return nullptr; }

 private:
  TBaseXiUTI& FBase;
};

// ---- Base ---------------------------------------------------------------------------------------

TBaseXiUTI::TBaseXiUTI(Integer ANumeroBase, IAccesseurLectureSessionCourante* AAccesseurSessionCourante,
                       IInterface* ANotifieurEventImpactantSession, Byte AOption, Byte AOptionsGroupe)
    : TBaseXiAvecSession(ANumeroBase, AAccesseurSessionCourante, ANotifieurEventImpactantSession),
      FOption(AOption),
      FOptionsGroupe(AOptionsGroupe),
      FRegistre(&RegistreBaseUTI()),
      FContexte(std::make_unique<TContexte>(*this)) {}

TBaseXiUTI::~TBaseXiUTI() = default;

void TBaseXiUTI::CreerTables() {
  FTablesUTI.assign(FRegistre->Tables.size(), nullptr);
  FRequetesUTI.assign(FRegistre->Requetes.size() + FRegistre->RequetesVisu.size(), nullptr);
  for (std::size_t I = 0; I < FRegistre->Tables.size(); ++I) {
    const TypeEntreeRegistreBaseCY& E = FRegistre->Tables[I];
    if (!E.EstConstruite()) continue;
    auto* T = detail_BaseXiUTI::Verifier<TXiClientServeur_>(E.Createur()(*FContexte), E);
    AjouterTable(T);
    FTablesUTI[I] = T;
  }
  // The groups table is created without arguments; it takes the base's group options here.
  if (auto* G = dynamic_cast<TXiGroupeUtilisateurs*>(TableNom(u"TXiGroupeUtilisateurs"))) G->SetOptions(FOptionsGroupe);
  FServeursDonnees = dynamic_cast<TXiServeurDonnees*>(TableNom(u"TXiServeurDonnees"));
  FServeursSecondaires = dynamic_cast<TXiServeurSecondaire*>(TableNom(u"TXiServeurSecondaire"));
  FModelesServeurDonnees = dynamic_cast<TXiModeleServeurDonnees*>(TableNom(u"TXiModeleServeurDonnees"));
  FUtilisateursServeurDonnees =
      dynamic_cast<TXiUtilisateurServeurDonnees*>(TableNom(u"TXiUtilisateurServeurDonnees"));
}

void TBaseXiUTI::DeclarerGenres() {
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

void TBaseXiUTI::CreerRequetes() {
  TBaseXiAvecSession::CreerRequetes();
  for (std::size_t I = 0; I < FRegistre->Requetes.size(); ++I) {
    const TypeEntreeRegistreBaseCY& E = FRegistre->Requetes[I];
    if (!E.EstConstruite()) continue;
    auto* R = detail_BaseXiUTI::Verifier<TRequetesXi>(E.Createur()(*FContexte), E);
    AjouterRequetes(R);
    FRequetesUTI[I] = R;
  }
}

void TBaseXiUTI::CreerRequetesVisu() {
  TBaseXiAvecSession::CreerRequetesVisu();
  const std::size_t LDecalage = FRegistre->Requetes.size();
  for (std::size_t I = 0; I < FRegistre->RequetesVisu.size(); ++I) {
    const TypeEntreeRegistreBaseCY& E = FRegistre->RequetesVisu[I];
    if (!E.EstConstruite()) continue;
    auto* R = detail_BaseXiUTI::Verifier<TRequetesXi>(E.Createur()(*FContexte), E);
    AjouterRequetes(R);
    FRequetesUTI[LDecalage + I] = R;
  }
}

TXiClientServeur_* TBaseXiUTI::TableRang(Integer ARang) const {
  return ARang >= 0 && static_cast<std::size_t>(ARang) < FTablesUTI.size() ? FTablesUTI[ARang] : nullptr;
}

TRequetesXi* TBaseXiUTI::RequetesRang(Integer ARang) const {
  return ARang >= 0 && static_cast<std::size_t>(ARang) < FRequetesUTI.size() ? FRequetesUTI[ARang] : nullptr;
}

TXiClientServeur_* TBaseXiUTI::TableNom(std::u16string_view AClasse) const {
  return TableRang(TypeRegistreBaseCY::Rang(FRegistre->Tables, AClasse));
}

TRequetesXi* TBaseXiUTI::RequetesNom(std::u16string_view AClasse) const {
  return RequetesRang(FRegistre->RangRequetes(AClasse));
}

// ---- Services ---------------------------------------------------------------------------------------

IPtr<IServiceServeurDonnees> GetServiceServeurDonnees(const TBaseXi* ABase) {
  return ABase->GetService<IServiceServeurDonnees>();
}

IPtr<IServiceServeurSecondaire> GetServiceServeurSecondaire(const TBaseXi* ABase) {
  return ABase->GetService<IServiceServeurSecondaire>();
}

Boolean ModifierAdresseIpEcouteDonneesServeurSecondaire(const TBaseXi* ABase, Cardinal ANumeroServeurSecondaire,
                                                        const String& AAdresseIp) {
  try {
    GetServiceServeurSecondaire(ABase)->ModifierAdresseIpEcouteDonnees(ANumeroServeurSecondaire, AAdresseIp);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

Boolean SupprimerAssociationPosteHoteServeurSecondaire(const TBaseXi* ABase, Cardinal ANumeroServeurSecondaire) {
  try {
    GetServiceServeurSecondaire(ABase)->SupprimerAssociationPosteHote(ANumeroServeurSecondaire);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace cy

// The user base's registries, expanded at build time from users/uti/RegistreBaseUTI.txt.
#include "RegistreBaseUTI_Genere.inc"

// The product's in-memory base: one object per loaded product base, holding its
// fifteen parameter objects, its tables, the tables of each kind value, its
// query and display-query objects, and the extensions they fetch by GUID.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "domain/base/RegistreBaseCY.h"
#include "dataengine/session/BaseXiAvecSession.h"

namespace cy {

struct IInformationApplication;
struct IGestionDroitsFonctionnelsBase;
struct IGestionBaseUtilisateurs;
struct IInfosPublicationEnCours;
class TDictionnaireExtensions;
struct TypeDescriptionGrille;
enum TypeGenreFamilles : Byte;
enum TypeGenreRessourceSourceIdentifiant : Byte;
enum TypePaysDistribution : Byte;

CY_RESOURCESTRING(CYBaseXi, SCasseImpossible, u"Mise en majuscules impossible");
CY_RESOURCESTRING(CYBaseXi, SObjetRegistreMauvaiseClasse, u"Objet de la base d'une autre sorte que déclarée : %s");

// What the base object asks of its surroundings for the objects it creates:
// the registries, the parameter objects and their reset, the week-and-place
// factory and what the properties parameters derive. The product's own one
// creates the built classes of the product registry and refuses the others.
class TFabriqueBaseCY {
 public:
  virtual ~TFabriqueBaseCY();
  virtual const TypeRegistreBaseCY& Registre() const;
  virtual TParametresBase* CreerParametres(const TypeEntreeRegistreBaseCY& AEntree,
                                           const TContexteRegistreBaseCY& AContexte);
  // Gives the parameter object its defaults (the time parameters from the
  // grid description); the product's one resets the built classes and
  // refuses the others.
  virtual void ReinitialiserParametres(const TypeEntreeRegistreBaseCY& AEntree, TParametresBase* AParametres,
                                       const TypeDescriptionGrille& ADescription);
  virtual TObject* CreerUsineSemaineEtPlace(TParametresBase* AParametresTemps,
                                            TParametresBase* AParametresLibelleHeure);
  // The identity card kept by the properties parameters, and the byte derived from it.
  virtual String ProprieteTexte(TParametresBase* AParametresProprietes);
  virtual Integer ProprieteNombre(TParametresBase* AParametresProprietes);
};

class TBaseXiCY : public TBaseXiAvecSession {
  CY_CLASSE(TBaseXiCY, TBaseXiAvecSession)
 public:
  using TAjouterExtensions = std::function<void(TDictionnaireExtensions&)>;

  // Registers the four extensions, then lets AAjouterExtensions (when given)
  // add the creator's own; the parameters, tables, kinds and queries follow
  // once construction completes (Construire). AFabrique nil: the product's.
  TBaseXiCY(Integer ANumeroBase, IAccesseurLectureSessionCourante* AAccesseurSessionCourante,
            IInterface* ANotifieurEventImpactantSession, IInformationApplication* AInformationApplication,
            IGestionDroitsFonctionnelsBase* AGestionDroitsFonctionnelsBase,
            IGestionBaseUtilisateurs* AGestionBaseUtilisateurs, IInfosPublicationEnCours* AInfosPublicationEnCours,
            TAjouterExtensions AAjouterExtensions, std::shared_ptr<TFabriqueBaseCY> AFabrique = nullptr);
  ~TBaseXiCY() override;

  // ---- Construction slots ----------------------------------------------------------------------
  void CreerParametres() override;
  void CreerTables() override;
  void DeclarerGenres() override;
  void CreerRequetes() override;
  void CreerRequetesVisu() override;
  // The slot run when the base is emptied: InitialiserParametres.
  void ReinitialiserParametres() override;
  String GetProprieteTexte(const String& ANom) override;
  Integer GetProprieteNombre(const String& ANom) override;
  std::vector<TClass> TablesANettoyer() override;

  // ---- Parameters ------------------------------------------------------------------------------
  // Builds the default grid description (from today) and resets every parameter object with it.
  void InitialiserParametres();
  void ReinitialiserParametres(const TypeDescriptionGrille& ADescriptionGrille);
  // 20 places a day (2 an hour, 10 hours), days 1 to 6, 52 weeks, sequences of
  // an hour, the first Monday the Monday nearest to ADate.
  static TypeDescriptionGrille DescriptionGrilleParDefaut(TDateTime ADate);

  // ---- Members by rank in their registry (nil while their class is not built) ----------------
  const TypeRegistreBaseCY& Registre() const noexcept { return *FRegistre; }
  TParametresBase* ParametresRang(Integer ARang) const;
  TXiClientServeur_* TableRang(Integer ARang) const;
  // The query objects, then the display-query objects.
  TRequetesXi* RequetesRang(Integer ARang) const;
  // By class name.
  TParametresBase* ParametresNom(std::u16string_view AClasse) const;
  TXiClientServeur_* TableNom(std::u16string_view AClasse) const;
  TRequetesXi* RequetesNom(std::u16string_view AClasse) const;
  TObject* GetUsineSemaineEtPlace() const noexcept { return FUsineSemaineEtPlace; }

  // ---- Kinds -----------------------------------------------------------------------------------
  // The table of that value of the kind type; nil when the value has none.
  TXiClientServeur_* GetTableGenre(PTypeInfo ATypeGenre, Integer AValeur) const;
  template <class E>
  TXiClientServeur_* GetTableGenre(E AValeur) const {
    return GetTableGenre(TypeInfo<E>(), static_cast<Integer>(AValeur));
  }
  TXiClientServeur_* GetTableGenreFamille(TypeGenreFamilles AGenre) const;
  TXiClientServeur_* GetTableGenreRessourceSourceIdentifiant(TypeGenreRessourceSourceIdentifiant AGenre) const;

  // ---- Distribution country --------------------------------------------------------------------
  // Asked of the application-information extension each time.
  TypePaysDistribution GetPaysDistribution() const;
  Boolean EstPaysDistributionFrance() const;
  Boolean EstPaysDistributionItalie() const;

  // ---- Labels of places (countries, provinces...) ----------------------------------------------
  // The text without any white-space character (Unicode white space).
  static String SupprimerEspaces(std::u16string_view ATexte);
  // Without white space, "-" and "'", upper-cased in the user's locale: two
  // labels name the same place when these forms are equal.
  static String NormaliserLibelle(std::u16string_view ATexte);

 private:
  class TContexte;

  TObject* CreerEntree(const TypeEntreeRegistreBaseCY& AEntree);

  std::shared_ptr<TFabriqueBaseCY> FFabrique;
  const TypeRegistreBaseCY* FRegistre;
  std::unique_ptr<TContexte> FContexte;
  std::vector<TParametresBase*> FParametresCY;
  std::vector<TXiClientServeur_*> FTablesCY;
  std::vector<TRequetesXi*> FRequetesCY;
  TObject* FUsineSemaineEtPlace = nullptr;
  IGestionBaseUtilisateurs* FGestionBaseUtilisateurs = nullptr;
};

}  // namespace cy

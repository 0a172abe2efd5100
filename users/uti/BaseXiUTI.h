// The user base in memory: a session-aware base of its own, separate from the
// product base, that creates its tables, kind associations and query objects
// from its registry (users/uti/RegistreBaseUTI.txt); and the typed getters of
// the user-base services registered with it.
#pragma once

#include <memory>
#include <vector>

#include "domain/base/RegistreBaseCY.h"
#include "dataengine/session/BaseXiAvecSession.h"

namespace cy {

class TXiServeurDonnees;
class TXiServeurSecondaire;
class TXiModeleServeurDonnees;
class TXiUtilisateurServeurDonnees;
struct IServiceServeurDonnees;
struct IServiceServeurSecondaire;

// The user base's registries, expanded at build time.
const TypeRegistreBaseCY& RegistreBaseUTI();

class TBaseXiUTI : public TBaseXiAvecSession {
  CY_CLASSE(TBaseXiUTI, TBaseXiAvecSession)
 public:
  // AOption: kept, read by nothing here (the web service gives 2).
  // AOptionsGroupe: bit 0 set when the administrator group is one fixed group
  // whose number the groups table records (the web service gives 2).
  TBaseXiUTI(Integer ANumeroBase, IAccesseurLectureSessionCourante* AAccesseurSessionCourante,
             IInterface* ANotifieurEventImpactantSession, Byte AOption, Byte AOptionsGroupe);
  ~TBaseXiUTI() override;

  // ---- Construction hooks ----------------------------------------------------------------------
  // The tables in registration order, each given the earlier ones it takes.
  void CreerTables() override;
  void DeclarerGenres() override;
  void CreerRequetes() override;
  void CreerRequetesVisu() override;

  Byte GetOption() const noexcept { return FOption; }
  Byte GetOptionsGroupe() const noexcept { return FOptionsGroupe; }

  // ---- Members by rank in their registry (nil while their class is not built) ----------------
  const TypeRegistreBaseCY& Registre() const noexcept { return *FRegistre; }
  TXiClientServeur_* TableRang(Integer ARang) const;
  // The query objects, then the display-query objects.
  TRequetesXi* RequetesRang(Integer ARang) const;
  TXiClientServeur_* TableNom(std::u16string_view AClasse) const;
  TRequetesXi* RequetesNom(std::u16string_view AClasse) const;

  // ---- The tables built so far -------------------------------------------------------------------
  TXiServeurDonnees* GetServeursDonnees() const noexcept { return FServeursDonnees; }
  TXiServeurSecondaire* GetServeursSecondaires() const noexcept { return FServeursSecondaires; }
  TXiModeleServeurDonnees* GetModelesServeurDonnees() const noexcept { return FModelesServeurDonnees; }
  TXiUtilisateurServeurDonnees* GetUtilisateursServeurDonnees() const noexcept { return FUtilisateursServeurDonnees; }

 private:
  class TContexte;

  Byte FOption;
  Byte FOptionsGroupe;
  const TypeRegistreBaseCY* FRegistre;
  std::unique_ptr<TContexte> FContexte;
  std::vector<TXiClientServeur_*> FTablesUTI;
  std::vector<TRequetesXi*> FRequetesUTI;
  TXiServeurDonnees* FServeursDonnees = nullptr;
  TXiServeurSecondaire* FServeursSecondaires = nullptr;
  TXiModeleServeurDonnees* FModelesServeurDonnees = nullptr;
  TXiUtilisateurServeurDonnees* FUtilisateursServeurDonnees = nullptr;
};

// The services of the user base registered with a base ("Service non
// recensé %s" when none is).
IPtr<IServiceServeurDonnees> GetServiceServeurDonnees(const TBaseXi* ABase);
IPtr<IServiceServeurSecondaire> GetServiceServeurSecondaire(const TBaseXi* ABase);

// The two changes of its own row the secondary-server state machine asks the
// main data server for: True when the service call succeeded, False when it
// raised (the service missing included).
Boolean ModifierAdresseIpEcouteDonneesServeurSecondaire(const TBaseXi* ABase, Cardinal ANumeroServeurSecondaire,
                                                        const String& AAdresseIp);
Boolean SupprimerAssociationPosteHoteServeurSecondaire(const TBaseXi* ABase, Cardinal ANumeroServeurSecondaire);

}  // namespace cy

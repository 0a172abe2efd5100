// The managers of the user base's built-in articles: the data server of a
// one-server installation ("MonoServeur"), the administrator group, and the
// place of the manager of the users, whose table other work builds.
#pragma once

#include "dataengine/GestionnaireArticlesInitiaux.h"
#include "foundation/base/ResourceString.h"
#include "users/uti/TableUTI_GroupeUtilisateurs.h"

namespace cy {

class TBaseXiUTI;

CY_RESOURCESTRING(GestionnairesArticlesInitiauxUTI, STableArticlesInitiauxNonConstruite,
                  u"Articles initiaux de la base utilisateurs : table non construite (%s)");
CY_RESOURCESTRING(GestionnairesArticlesInitiauxUTI, SNomGroupeAdministration, u"Administration");

// The base of the user base's managers: it keeps the user base (not counted:
// the base outlives the managers it registers).
class TGestionnaireArticlesInitiauxUTI : public TGestionnaireArticlesInitiaux {
  CY_CLASSE(TGestionnaireArticlesInitiauxUTI, TGestionnaireArticlesInitiaux)
 public:
  explicit TGestionnaireArticlesInitiauxUTI(TBaseXiUTI* ABaseUTI) : FBaseUTI(ABaseUTI) {}
  TBaseXiUTI* GetBaseUTI() const noexcept { return FBaseUTI; }

 protected:
  TBaseXiUTI* FBaseUTI;
};

// Registered for the data servers; adds nothing.
class TGestionnaireServeursDonneesInitiaux : public TGestionnaireArticlesInitiauxUTI {
  CY_CLASSE(TGestionnaireServeursDonneesInitiaux, TGestionnaireArticlesInitiauxUTI)
 public:
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
};

// The built-in data server: looked up by its system name "MonoServeur",
// created through the user base's data-server service when missing (unless
// the run only looks articles up), and recorded as the data-servers table's
// built-in server. A failed creation leaves the number at 0.
class TGestionnaireServeursDonneesInitiauxMonoServeur : public TGestionnaireServeursDonneesInitiaux {
  CY_CLASSE(TGestionnaireServeursDonneesInitiauxMonoServeur, TGestionnaireServeursDonneesInitiaux)
 public:
  using TGestionnaireServeursDonneesInitiaux::TGestionnaireServeursDonneesInitiaux;
  // ARechercheSeule: look existing articles up, create none.
  void CompleterArticlesInitiaux(Boolean ARechercheSeule) override;
};

// Registered for the users. Its table is not built yet: a run raises
// STableArticlesInitiauxNonConstruite rather than succeed without the supervisor.
class TGestionnaireUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
  CY_CLASSE(TGestionnaireUtilisateursInitiaux, TGestionnaireArticlesInitiauxUTI)
 public:
  // AOptionCreationSuperviseur: 0 off.
  TGestionnaireUtilisateursInitiaux(TBaseXiUTI* ABaseUTI, Integer AOptionCreationSuperviseur)
      : TGestionnaireArticlesInitiauxUTI(ABaseUTI), FOptionCreationSuperviseur(AOptionCreationSuperviseur) {}
  // The functions of the supervisor: {FU_UtilisateurBase, FU_AdministrateurReseau,
  // FU_AdminBasePotentiel, FU_SuperAdministrateur, FU_SPRHistorique}, the byte 199.
  virtual Byte GetFonctionsSuperviseur() const { return 199; }
  Integer GetOptionCreationSuperviseur() const noexcept { return FOptionCreationSuperviseur; }
  void CompleterArticlesInitiaux(Boolean ARechercheSeule) override;

 private:
  Integer FOptionCreationSuperviseur;
};

// Registered for the user groups: makes sure the administrator group
// "Administration" (GA_Admin, both kinds of business client) exists. With the
// fixed-administrator-group option (bit 0 of the base's group options) it is
// the group of origin OCGU_Admin, recorded and protected by the groups table;
// otherwise any group of authorisation GA_Admin stands for it. The product's
// descendant gives the initial rights of each authorisation.
class TGestionnaireGroupesUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
  CY_CLASSE(TGestionnaireGroupesUtilisateursInitiaux, TGestionnaireArticlesInitiauxUTI)
 public:
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
  // The initial rights of a group of that authorisation.
  virtual TBytes GetDroitsInitiaux(TypeGenreAutorisation AAutorisation) const = 0;
  // ARechercheSeule: look existing groups up, create none.
  void CompleterArticlesInitiaux(Boolean ARechercheSeule) override;

 protected:
  // Creates a group through the user base's groups service unless a group of
  // that name exists; a refusal is swallowed. The new group's number, 0 when
  // none was made.
  Cardinal CreerGroupe(TypeGenreAutorisation AAutorisation, const String& ANom,
                       const TypeConnexionAutoriseeClientMetier& AConnexions, const TBytes& ADroits);
  // The group of a built-in origin, found, taken over by name (it receives
  // the origin) or created; with AModifierDroits an existing group also
  // receives the rights. 0 when there is none.
  Cardinal TrouverOuCreerGroupeDOrigine(TypeOrigineCreationGroupeUtilisateur AOrigine,
                                        TypeGenreAutorisation AAutorisation, const String& ANom,
                                        const TypeConnexionAutoriseeClientMetier& AConnexions, const TBytes& ADroits,
                                        Boolean ARechercheSeule, Boolean AModifierDroits);
};

}  // namespace cy

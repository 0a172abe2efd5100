// The managers of the user base's built-in articles: the data server of a
// one-server installation ("MonoServeur"), and the places of the managers of
// the users, user groups and security policy, whose tables other work builds.
#pragma once

#include "dataengine/GestionnaireArticlesInitiaux.h"
#include "foundation/base/ResourceString.h"

namespace cy {

class TBaseXiUTI;

CY_RESOURCESTRING(GestionnairesArticlesInitiauxUTI, STableArticlesInitiauxNonConstruite,
                  u"Articles initiaux de la base utilisateurs : table non construite (%s)");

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

// Registered for the user groups; the product's descendant gives the default
// rights of the administrator group. Its table is not built yet: a run raises.
class TGestionnaireGroupesUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
  CY_CLASSE(TGestionnaireGroupesUtilisateursInitiaux, TGestionnaireArticlesInitiauxUTI)
 public:
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
  virtual TArray<Byte> GetDroitsParDefautAdministrateur() const = 0;
  void CompleterArticlesInitiaux(Boolean ARechercheSeule) override;
};

}  // namespace cy

// The product's managers of the built-in records of a new user base: the
// groups "Modification" and "Consultation" beside the administrator group,
// and one password and two-factor policy per kind of person who logs in.
#pragma once

#include "users/uti/GestionnairesArticlesInitiauxUTI.h"

namespace cy {

CY_RESOURCESTRING(GestionnairesArticlesInitiauxCY, SNomGroupeModification, u"Modification");
CY_RESOURCESTRING(GestionnairesArticlesInitiauxCY, SNomGroupeConsultation, u"Consultation");

// The number of bytes of a group's functional rights in this product.
inline constexpr std::size_t cTailleDroitsInitiauxCY = 32;

class TGestionnaireGroupesUtilisateursInitiauxCY : public TGestionnaireGroupesUtilisateursInitiaux {
  CY_CLASSE(TGestionnaireGroupesUtilisateursInitiauxCY, TGestionnaireGroupesUtilisateursInitiaux)
 public:
  using TGestionnaireGroupesUtilisateursInitiaux::TGestionnaireGroupesUtilisateursInitiaux;
  // The 32 bytes of rights of a new group. The table of the product's
  // functional rights is not part of this program yet: until it is, a new
  // group receives no right (every byte 0) rather than rights nobody checked.
  TBytes GetDroitsInitiaux(TypeGenreAutorisation AAutorisation) const override;
  // A table that was empty before the run receives "Modification" (GA_Modif)
  // and "Consultation" (GA_Consult), both allowed for GCM_ZIR only; the
  // groups of a table that held rows are left alone.
  void ApresArticlesInitiaux(Cardinal ANombreArticlesAvant) override;
};

class TGestionnairePolitiqueSecuriteCY : public TGestionnaireArticlesInitiauxUTI {
  CY_CLASSE(TGestionnairePolitiqueSecuriteCY, TGestionnaireArticlesInitiauxUTI)
 public:
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
  // Unless ARechercheSeule, each kind of person in GenresAvecPolitique that
  // has no policy receives the initial one through the user base's policy
  // service; an existing policy is kept unchanged.
  void CreerArticlesInitiaux(Boolean ARechercheSeule) override;
  // The kinds of person that receive a policy, in the order of creation.
  static const TArray<TypeGenreIndividuAuthentifiable>& GenresAvecPolitique();
};

}  // namespace cy

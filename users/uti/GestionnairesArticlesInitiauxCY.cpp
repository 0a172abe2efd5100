#include "users/uti/GestionnairesArticlesInitiauxCY.h"

#include <exception>

#include "domain/interfaces/ServiceUTI_PolitiqueSecurite.h"
#include "users/uti/BaseXiUTI.h"
#include "users/uti/TableUTI_PolitiqueSecurite.h"

namespace cy {

TBytes TGestionnaireGroupesUtilisateursInitiauxCY::GetDroitsInitiaux(TypeGenreAutorisation) const {
  return TBytes(cTailleDroitsInitiauxCY, 0);
}

void TGestionnaireGroupesUtilisateursInitiauxCY::ApresArticlesInitiaux(Cardinal ANombreArticlesAvant) {
  TGestionnaireGroupesUtilisateursInitiaux::ApresArticlesInitiaux(ANombreArticlesAvant);
  if (ANombreArticlesAvant != 0) return;
  TypeConnexionAutoriseeClientMetier LConnexions;
  LConnexions[GCM_ZIR] = true;
  LConnexions[GCM_VIESCOLAIRE] = false;
  CreerGroupe(GA_Modif, LoadResString(SNomGroupeModification), LConnexions, GetDroitsInitiaux(GA_Modif));
  CreerGroupe(GA_Consult, LoadResString(SNomGroupeConsultation), LConnexions, GetDroitsInitiaux(GA_Consult));
}

const TArray<TypeGenreIndividuAuthentifiable>& TGestionnairePolitiqueSecuriteCY::GenresAvecPolitique() {
  static const TArray<TypeGenreIndividuAuthentifiable> sGenres = {
      GIAU_Administratif, GIAU_Appariteur, GIAU_Contact,    GIAU_Eleve,
      GIAU_Professeur,    GIAU_Responsable, GIAU_MaitreDeStage};
  return sGenres;
}

void TGestionnairePolitiqueSecuriteCY::CreerArticlesInitiaux(Boolean ARechercheSeule) {
  if (ARechercheSeule) return;
  auto* LTable = FBaseUTI ? dynamic_cast<TXiPolitiqueSecurite*>(FBaseUTI->TableNom(u"TXiPolitiqueSecurite")) : nullptr;
  if (!LTable) throw Exception(STableArticlesInitiauxNonConstruite, String(u"TXiPolitiqueSecurite"));
  const TypeOptionsGenerationMotDePasse LOptions = {OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecAuMoinsUnChiffre,
                                                    OGMDP_AvecAuMoinsUnCaractereSpecial,
                                                    OGMDP_AvecMelangeMinusculeMajuscule};
  const TypeModesGestionDoubleAuthentification LModes = {MGDA_Inactive, MGDA_NotificationSeulement,
                                                         MGDA_SaisieCodePIN};
  IPtr<IServicePolitiqueSecurite> LService = FBaseUTI->GetService<IServicePolitiqueSecurite>();
  for (TypeGenreIndividuAuthentifiable G : GenresAvecPolitique()) {
    if (LTable->ExistePolitiqueDeGenre(G)) continue;
    // A refusal for one kind leaves it without policy; the others still get theirs.
    try {
      LService->CreerPolitiqueSecurite(G, 12, LOptions, false, 365, PCMPP_ForcerChangement, true, LModes, true,
                                       false);
    } catch (const std::exception&) {
    }
  }
}

}  // namespace cy

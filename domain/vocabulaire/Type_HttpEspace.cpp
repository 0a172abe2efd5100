#include "domain/vocabulaire/Type_HttpEspace.h"

namespace cy {

TypeHttpEspace THttpEspace::EspaceMobileToEspace(TypeHttpEspace AHttpEspace) noexcept {
  switch (AHttpEspace) {
    case HttpMobile_Enseignants: return HttpEspace_Enseignants;
    case HttpMobile_Etudiants: return HttpEspace_Etudiants;
    case HttpMobile_Appariteur: return HttpEspace_Appariteur;
    case HttpMobile_ZIR: return HttpEspace_ZIR;
    case HttpMobile_Accueil: return HttpEspace_Accueil;
    case HttpMobile_Parents: return HttpEspace_Parents;
    case HttpMobile_Entreprise: return HttpEspace_Entreprise;
    default: return AHttpEspace;
  }
}

}  // namespace cy

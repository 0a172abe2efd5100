#include "domain/vocabulaire/SupNotificationUtilitaire.h"

namespace cy {

std::array<String, 3> TEvenementUtilitaire::EvenementParametreUtilisateur(
    TypeEvemementParametreUtilisateur ANomParametre, TypeOperation AOperation) {
  return {u"ParametreUtilisateur", CMotsOperations[AOperation],
          TypeInfo<TypeEvemementParametreUtilisateur>()->NomValeur(ANomParametre).substr(1)};
}

}  // namespace cy

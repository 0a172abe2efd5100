#include "domain/interfaces/ServiceApp_LoginBrenva.h"

#include "foundation/base/CodageLE.h"

namespace cy {

CY_DEFINIR_RECORD(TypeReponseIdentificationUtilisateurLoginBrenva)

TBytes TypeReponseAuthentificationUtilisateur::EnOctets() const {
  TBytes R;
  R.reserve(5 + SecretChiffrement.size());
  R.push_back(GenreUtilisateur);
  AjouterLE<Cardinal>(R, IdentUtilisateur);
  R.insert(R.end(), SecretChiffrement.begin(), SecretChiffrement.end());
  return R;
}

bool TypeReponseAuthentificationUtilisateur::DepuisOctets(const TBytes& AOctets) {
  Vider();
  if (AOctets.size() < 5) return false;
  GenreUtilisateur = AOctets[0];
  IdentUtilisateur = LireLE<Cardinal>(AOctets.data() + 1);
  SecretChiffrement.assign(AOctets.begin() + 5, AOctets.end());
  return true;
}

void TypeReponseAuthentificationUtilisateur::Vider() {
  EffacerEtVider(SecretChiffrement);
  GenreUtilisateur = 0;
  IdentUtilisateur = 0;
}

}  // namespace cy

// The records of the product's login service: the answer to the identification
// of a user (how logins and passwords compare, the salt of the password's
// fingerprint) and the answer to the authentication, with its byte form.
#pragma once

#include "foundation/base/TypeInfo.h"
#include "foundation/security/ComparaisonTextes.h"
#include "foundation/security/Offuscation.h"

namespace cy {

// The comparison modes are the platform's text-comparison options (ignore
// case, ignore accents), held as TypeModeComparaison.
#define CY_CHAMPS_TypeReponseIdentificationUtilisateurLoginBrenva(C)                                \
  C(TypeModeComparaison, ModeComparaisonLogin) C(TypeModeComparaison, ModeComparaisonMotDePasse) \
  C(TypeMotDePasseOffusque, AleaPourEmpreinteMotDePasse)
CY_DECLARER_RECORD(TypeReponseIdentificationUtilisateurLoginBrenva);

// The answer to an authentication. It carries the secret of the channel's
// cipher, so it travels only as bytes and has no descriptor: no formatter or
// trace can write it out, and the secret is wiped when the record is cleared
// or destroyed.
struct TypeReponseAuthentificationUtilisateur {
  TBytes SecretChiffrement;
  Byte GenreUtilisateur = 0;
  Cardinal IdentUtilisateur = 0;

  TypeReponseAuthentificationUtilisateur() = default;
  TypeReponseAuthentificationUtilisateur(const TypeReponseAuthentificationUtilisateur&) = default;
  TypeReponseAuthentificationUtilisateur& operator=(const TypeReponseAuthentificationUtilisateur&) = default;
  ~TypeReponseAuthentificationUtilisateur() { Effacer(SecretChiffrement); }

  // Byte 0 the kind of user, bytes 1 to 4 the user's Ident (little-endian),
  // then the secret to the end.
  TBytes EnOctets() const;
  // The reverse. Fewer than 5 bytes: false, and the record is left cleared;
  // exactly 5 give an empty secret.
  bool DepuisOctets(const TBytes& AOctets);
  // Wipes the secret and empties the record.
  void Vider();
};

}  // namespace cy

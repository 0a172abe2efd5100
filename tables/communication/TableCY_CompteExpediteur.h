// The e-mail sender accounts of the product base (the user base has its own
// table of the same names, a distinct class). The login is held obfuscated and
// the address and recovery key enciphered: none of the three is ever clear in
// a row, a trace or an error text.
#pragma once

#include "dataengine/DeclarationTableCY.h"
#include "foundation/security/ChaineChiffree.h"
#include "foundation/security/Offuscation.h"

namespace cy {

#define CY_CHAMPS_TypeCompteExpediteur(C)                                                                  \
  C(Cardinal, Ident) C(TypeLoginOffusque, Nom) C(TypeChaineChiffree, Adresse) C(TypeChaineChiffree, CleRecuperation) \
  C(Boolean, EstPartage)
CY_DECLARER_LIGNE(TypeCompteExpediteur);

// One address per account: the index compares the clear addresses through
// the comparer the table gives its enciphered fields.
#define CY_TABLE_TXiCompteExpediteur_Base(I, R, G) I(IndexAdresse, Unique, "", "Adresse")
#define CY_ACCES_TXiCompteExpediteur_Base(N, L, V)
CY_DECLARER_TABLE_CY(TXiCompteExpediteur_Base, TypeCompteExpediteur);

class TXiCompteExpediteur : public TXiCompteExpediteur_Base {
  CY_CLASSE(TXiCompteExpediteur, TXiCompteExpediteur_Base)
 public:
  TXiCompteExpediteur() = default;
};

}  // namespace cy

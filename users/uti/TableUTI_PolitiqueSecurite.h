// The security policy of the user base: one row per kind of person who
// authenticates, holding the password rules and the two-factor options of
// that kind; and the generation of a password by that policy.
#pragma once

#include "dataengine/XiClientServeur.h"
#include "domain/vocabulaire/EnumerationsApplication.h"
#include "foundation/security/SecretAuthentification.h"

namespace cy {

class TBaseXiUTI;

// The default row is the engine's empty row: every field zero, empty sets.
#define CY_CHAMPS_TypePolitiqueSecurite(C)                                                                  \
  C(Cardinal, Ident) C(TypeGenreIndividuAuthentifiable, GenreIndividuAuthentifiable)                      \
  C(Integer, TailleMinMotDePasse) C(TypeOptionsGenerationMotDePasse, OptionsGenerationMotDePasse)         \
  C(TDateTime, DateModificationComplexiteMotDePasse) C(Boolean, AutoriserReInitialisationMotDePasse)      \
  C(Integer, DureeMaximumMotDePasse) C(TypePolitiqueChangementMotDePassePerime, PolitiqueChangementMotDePassePerime) \
  C(Boolean, ActiverEnvoiCodePINParSMS) C(Boolean, AutoriseChoixStrategieDoubleAuth)                      \
  C(TypeModesGestionDoubleAuthentification, ModesDoubleAuthentification)                                  \
  C(Boolean, AutoriserReInitialisationCodePIN)
CY_DECLARER_LIGNE(TypePolitiqueSecurite);

#define CY_TABLE_TXiPolitiqueSecurite_Base(I, R, G) I(IndexGenre, Unique, "", "GenreIndividuAuthentifiable")
CY_DECLARER_TABLE_CS(TXiPolitiqueSecurite_Base, TypePolitiqueSecurite);

class TXiPolitiqueSecurite : public TXiPolitiqueSecurite_Base {
  CY_CLASSE(TXiPolitiqueSecurite, TXiPolitiqueSecurite_Base)
 public:
  TXiPolitiqueSecurite() = default;
  // The policy row of that kind of person; 0 when none.
  Cardinal NumeroPolitiqueDeGenre(TypeGenreIndividuAuthentifiable AGenre) const;
  // The policy row of that kind; the empty row when there is none.
  TypePolitiqueSecurite GetPolitiqueDeGenre(TypeGenreIndividuAuthentifiable AGenre) const;
  Boolean ExistePolitiqueDeGenre(TypeGenreIndividuAuthentifiable AGenre) const {
    return NumeroPolitiqueDeGenre(AGenre) != 0;
  }
};

// The process-wide password-entry parameters: 8 characters at least, no
// required kind of character.
TypeParametresSaisieMotsDePasse ParametresSaisieMotsDePasseProcessus();

// A random password following the policy of that kind of person in the user
// base (the process-wide parameters when no base, no policy table or no row
// of that kind is there). The password leaves obfuscated; it is never traced.
TypeMotDePasseOffusque GenererMotDePasseParPolitique(const TBaseXiUTI* ABase, TypeGenreIndividuAuthentifiable AGenre);

}  // namespace cy

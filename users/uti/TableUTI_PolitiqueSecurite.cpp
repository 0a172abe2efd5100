#include "users/uti/TableUTI_PolitiqueSecurite.h"

#include "users/uti/BaseXiUTI.h"

namespace cy {

CY_DEFINIR_RECORD(TypePolitiqueSecurite)
CY_DEFINIR_TABLE_CS(TXiPolitiqueSecurite_Base)

Cardinal TXiPolitiqueSecurite::NumeroPolitiqueDeGenre(TypeGenreIndividuAuthentifiable AGenre) const {
  TypePolitiqueSecurite L;
  L.GenreIndividuAuthentifiable = AGenre;
  return IndexGenre->GetPremierNumero(L);
}

TypePolitiqueSecurite TXiPolitiqueSecurite::GetPolitiqueDeGenre(TypeGenreIndividuAuthentifiable AGenre) const {
  TypePolitiqueSecurite L;
  Lire(NumeroPolitiqueDeGenre(AGenre), L);
  return L;
}

TypeParametresSaisieMotsDePasse ParametresSaisieMotsDePasseProcessus() {
  TypeParametresSaisieMotsDePasse P;
  P.TailleMin = 8;
  P.CaracteresObligatoires = 0;
  return P;
}

TypeMotDePasseOffusque GenererMotDePasseParPolitique(const TBaseXiUTI* ABase, TypeGenreIndividuAuthentifiable AGenre) {
  TypeParametresSaisieMotsDePasse P = ParametresSaisieMotsDePasseProcessus();
  const auto* LTable = ABase ? dynamic_cast<const TXiPolitiqueSecurite*>(ABase->TableNom(u"TXiPolitiqueSecurite")) : nullptr;
  // A kind without policy keeps the process-wide parameters: the empty row's
  // length 0 would give an empty password.
  if (LTable && LTable->ExistePolitiqueDeGenre(AGenre)) {
    const TypePolitiqueSecurite L = LTable->GetPolitiqueDeGenre(AGenre);
    P.TailleMin = L.TailleMinMotDePasse;
    const TypeOptionsGenerationMotDePasse LOptions = L.OptionsGenerationMotDePasse;
    P.CaracteresObligatoires = LOptions.Octets[0];
  }
  return TUtilitaireMotDePasse::GenererMotDePasseAleatoire(P);
}

}  // namespace cy

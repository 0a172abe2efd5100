#include "foundation/security/ChiffreurAESSerialisable.h"

#include "foundation/security/ChaineChiffree.h"
#include "foundation/security/Offuscation.h"

namespace cy {

void TChiffreurAESSerialisable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur->WriteBytes(FCleOffusquee);
  AFormateur->WriteBytes(FIVOffusque);
}

void TChiffreurAESSerialisable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::Deserialiser(AFormateur, AFormat);
  TBytes LCleOffusquee = AFormateur->ReadBytes();
  TBytes LIVOffusque = AFormateur->ReadBytes();
  TBytes LCle = DesoffusquerOctets(LCleOffusquee);
  TBytes LIV;
  try {
    LIV = DesoffusquerOctets(LIVOffusque);
    FChiffreur = CreerChiffreurAES(LCle, LIV);
  } catch (...) {
    Effacer(LCle);
    throw;
  }
  Effacer(LCle);
  FCleOffusquee = std::move(LCleOffusquee);
  FIVOffusque = std::move(LIVOffusque);
}

void TChiffreurAESSerialisable::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  AFormateur->WriteString(cMasqueValeurSecrete);
}

IChiffreur& TChiffreurAESSerialisable::Chiffreur() {
  if (!FChiffreur) throw Exception(SChiffreurNonAssigne);
  return *FChiffreur;
}

TBytes TChiffreurAESSerialisable::Chiffrer(const void* ABuffer, Integer ALongueur) {
  return Chiffreur().Chiffrer(ABuffer, ALongueur);
}
TBytes TChiffreurAESSerialisable::Chiffrer(const TBytes& AOctets) { return Chiffreur().Chiffrer(AOctets); }
bool TChiffreurAESSerialisable::PeutDechiffrer() { return Chiffreur().PeutDechiffrer(); }
bool TChiffreurAESSerialisable::TryDechiffrer(const void* ABuffer, Integer ALongueur, TBytes& AResultat) {
  return Chiffreur().TryDechiffrer(ABuffer, ALongueur, AResultat);
}
bool TChiffreurAESSerialisable::TryDechiffrer(const TBytes& AOctets, TBytes& AResultat) {
  return Chiffreur().TryDechiffrer(AOctets, AResultat);
}
TBytes TChiffreurAESSerialisable::Dechiffrer(const void* ABuffer, Integer ALongueur) {
  return Chiffreur().Dechiffrer(ABuffer, ALongueur);
}
TBytes TChiffreurAESSerialisable::Dechiffrer(const TBytes& AOctets) { return Chiffreur().Dechiffrer(AOctets); }
bool TChiffreurAESSerialisable::EstChiffrementDe(const TBytes& AClair, const TBytes& AChiffre) {
  return Chiffreur().EstChiffrementDe(AClair, AChiffre);
}
bool TChiffreurAESSerialisable::VerifierChiffrementDe(const TBytes& AClair, const TBytes& AChiffre) {
  return Chiffreur().VerifierChiffrementDe(AClair, AChiffre);
}

}  // namespace cy

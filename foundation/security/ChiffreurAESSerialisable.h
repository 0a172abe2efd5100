// An AES cipher that travels inside serialised objects: its key and initial
// vector cross the wire in obfuscated form and the cipher is rebuilt on
// reading. The program only ever builds one by reading it from a peer.
#pragma once

#include "foundation/security/Chiffreur.h"
#include "foundation/serialisation/ObjetSerialisable.h"

namespace cy {

class TChiffreurAESSerialisable : public TObjetSerialisable, public virtual IChiffreur, public virtual IFSPourTrace {
  CY_CLASSE(TChiffreurAESSerialisable, TObjetSerialisable)
  CY_INTERFACES(IChiffreur, IFSPourTrace)
 public:
  TChiffreurAESSerialisable() = default;

  // The inherited part, then the obfuscated key and initial vector as byte arrays.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  // Reads them back, de-obfuscates them and builds the AES cipher (the clear
  // copies are wiped once it exists).
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  // Traces show a mask, never the key.
  void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

  // The nine cipher operations, forwarded to the rebuilt cipher ("Chiffreur
  // non assigné" before one was read).
  TBytes Chiffrer(const void* ABuffer, Integer ALongueur) override;
  TBytes Chiffrer(const TBytes& AOctets) override;
  bool PeutDechiffrer() override;
  bool TryDechiffrer(const void* ABuffer, Integer ALongueur, TBytes& AResultat) override;
  bool TryDechiffrer(const TBytes& AOctets, TBytes& AResultat) override;
  TBytes Dechiffrer(const void* ABuffer, Integer ALongueur) override;
  TBytes Dechiffrer(const TBytes& AOctets) override;
  bool EstChiffrementDe(const TBytes& AClair, const TBytes& AChiffre) override;
  bool VerifierChiffrementDe(const TBytes& AClair, const TBytes& AChiffre) override;

 private:
  IChiffreur& Chiffreur();
  TBytes FCleOffusquee;
  TBytes FIVOffusque;
  IPtr<IChiffreur> FChiffreur;
};

}  // namespace cy

// The cipher side of the base cache's tests and fuzz target: a provider that
// gives one cipher (every byte XORed with 0xA5), its certificate digest and
// its wrapped key, and unwraps only that key. No test framework here.
#pragma once

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/security/Chiffreur.h"
#include "foundation/security/ChiffreurCertificat.h"

namespace cy::test_ChiffreurCacheEssai {

// A cipher that XORs every byte with 0xA5: enough to see that the base is
// enciphered and deciphered with the provider's cipher.
class TChiffreurEssai : public TChiffreur {
  CY_CLASSE(TChiffreurEssai, TChiffreur)
 public:
  using TChiffreur::Chiffrer;
  using TChiffreur::TryDechiffrer;
  TBytes Chiffrer(const void* ABuffer, Integer ALongueur) override {
    TBytes R(static_cast<const Byte*>(ABuffer), static_cast<const Byte*>(ABuffer) + ALongueur);
    for (Byte& B : R) B ^= 0xA5;
    return R;
  }
  bool PeutDechiffrer() override { return true; }
  bool TryDechiffrer(const void* ABuffer, Integer ALongueur, TBytes& AResultat) override {
    AResultat = Chiffrer(ABuffer, ALongueur);
    return true;
  }
};

inline const TBytes cEmpreinte{0xAB, 0x01, 0xFE};
inline const TBytes cCle{1, 2, 3, 4};

// Gives the cipher, its certificate digest and its wrapped key; unwraps only that key.
class TFournisseurEssai : public TObjetInterfacable, public virtual IFournisseurChiffreurAESDepuisRSA {
  CY_CLASSE(TFournisseurEssai, TObjetInterfacable)
  CY_INTERFACES(IFournisseurChiffreurAESDepuisRSA)
 public:
  IPtr<IChiffreur> GetChiffreurDechiffrement(const TBytes& AEmpreinte, const TBytes& AInfos) override {
    ++Demandes;
    if (AEmpreinte != cEmpreinte || AInfos != cCle) return nullptr;
    return IPtr<IChiffreur>(Chiffreur.get());
  }
  IPtr<IChiffreur> GetChiffreurDechiffrementPourDestinataire(const String&, const TBytes&) override { return nullptr; }
  void GetInfosChiffrement(IPtr<IChiffreur>& AChiffreur, TBytes& AEmpreinte, TBytes& AInfos) override {
    AChiffreur = IPtr<IChiffreur>(Chiffreur.get());
    AEmpreinte = cEmpreinte;
    AInfos = cCle;
  }
  IPtr<TChiffreurEssai> Chiffreur{Construire<TChiffreurEssai>()};
  int Demandes = 0;
};

}  // namespace cy::test_ChiffreurCacheEssai

#include <gtest/gtest.h>

#include "foundation/security/ChiffreurAESSerialisable.h"
#include "foundation/security/Offuscation.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace cy {
namespace {

// What a peer sends: the obfuscated key and vector as two byte arrays.
TBytes FormePair(const TBytes& ACle, const TBytes& AIV) {
  TBytesStream LFlux;
  {
    IPtr<IFormatter> F(Construire<TBinaryFormatter>(nullptr, &LFlux, false));
    F->WriteBytes(OffusquerOctets(ACle));
    F->WriteBytes(OffusquerOctets(AIV));
  }
  return LFlux.Bytes();
}

TEST(ChiffreurAESSerialisable, LuDepuisUnPairPuisRenvoye) {
  const TBytes LCle(32, 0x5C), LIV(16, 0x21);
  TBytesStream LEntree(FormePair(LCle, LIV));
  IPtr<IFormatter> LLecteur(Construire<TBinaryFormatter>(nullptr, &LEntree, false));
  auto* LObjet = Construire<TChiffreurAESSerialisable>();
  IPtr<IChiffreur> LChiffreur(LObjet);
  LObjet->Deserialiser(LLecteur.get(), nullptr);
  const TBytes LClair{1, 2, 3, 4, 5};
  EXPECT_EQ(LChiffreur->Chiffrer(LClair), CreerChiffreurAES(LCle, LIV)->Chiffrer(LClair));
  EXPECT_TRUE(LChiffreur->PeutDechiffrer());
  EXPECT_EQ(LChiffreur->Dechiffrer(LChiffreur->Chiffrer(LClair)), LClair);
  // Written again, it carries the same obfuscated bytes it received.
  TBytesStream LSortie;
  IPtr<IFormatter> LEcrivain(Construire<TBinaryFormatter>(nullptr, &LSortie, false));
  LObjet->Serialiser(LEcrivain.get(), nullptr);
  EXPECT_EQ(LSortie.Bytes(), LEntree.Bytes());
}

TEST(ChiffreurAESSerialisable, FormesRefusees) {
  IPtr<IChiffreur> LVide(Construire<TChiffreurAESSerialisable>());
  try {
    LVide->Chiffrer(TBytes{1});
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Chiffreur non assigné");
  }
  // A key of a size AES does not take.
  TBytesStream LMauvaiseCle(FormePair(TBytes(20, 1), TBytes(16, 0)));
  IPtr<IFormatter> F1(Construire<TBinaryFormatter>(nullptr, &LMauvaiseCle, false));
  auto* O1 = Construire<TChiffreurAESSerialisable>();
  IPtr<IChiffreur> R1(O1);
  EXPECT_THROW(O1->Deserialiser(F1.get(), nullptr), EExceptionChiffrement);
  // Damaged obfuscation.
  TBytesStream LAbime;
  {
    IPtr<IFormatter> F(Construire<TBinaryFormatter>(nullptr, &LAbime, false));
    F->WriteBytes(TBytes(19, 0));
    F->WriteBytes(TBytes(19, 0));
  }
  LAbime.SetPosition(0);
  IPtr<IFormatter> F2(Construire<TBinaryFormatter>(nullptr, &LAbime, false));
  auto* O2 = Construire<TChiffreurAESSerialisable>();
  IPtr<IChiffreur> R2(O2);
  try {
    O2->Deserialiser(F2.get(), nullptr);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Erreur de déssoffuscation.");
  }
}

}  // namespace
}  // namespace cy

#include <gtest/gtest.h>

#include "foundation/security/ChiffreurAESSerialisable.h"
#include "foundation/security/Offuscation.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace cy {
namespace {

// Formatters are freed by their creator.
struct TFormateur {
  TBinaryFormatter* F;
  explicit TFormateur(TStream& AFlux) : F(Construire<TBinaryFormatter>(nullptr, &AFlux, false)) {}
  ~TFormateur() { F->Free(); }
  TBinaryFormatter* operator->() const { return F; }
};

// What a peer sends: the obfuscated key and vector as two byte arrays.
TBytes FormePair(const TBytes& ACle, const TBytes& AIV) {
  TBytesStream LFlux;
  {
    TFormateur F(LFlux);
    F->WriteBytes(OffusquerOctets(ACle));
    F->WriteBytes(OffusquerOctets(AIV));
  }
  return LFlux.Bytes();
}

TEST(ChiffreurAESSerialisable, LuDepuisUnPairPuisRenvoye) {
  const TBytes LCle(32, 0x5C), LIV(16, 0x21);
  TBytesStream LEntree(FormePair(LCle, LIV));
  TFormateur LLecteur(LEntree);
  auto* LObjet = Construire<TChiffreurAESSerialisable>();
  IPtr<IChiffreur> LChiffreur(LObjet);
  LObjet->Deserialiser(LLecteur.F, nullptr);
  const TBytes LClair{1, 2, 3, 4, 5};
  EXPECT_EQ(LChiffreur->Chiffrer(LClair), CreerChiffreurAES(LCle, LIV)->Chiffrer(LClair));
  EXPECT_TRUE(LChiffreur->PeutDechiffrer());
  EXPECT_EQ(LChiffreur->Dechiffrer(LChiffreur->Chiffrer(LClair)), LClair);
  // Written again, it carries the same obfuscated bytes it received.
  TBytesStream LSortie;
  TFormateur LEcrivain(LSortie);
  LObjet->Serialiser(LEcrivain.F, nullptr);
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
  TFormateur F1(LMauvaiseCle);
  auto* O1 = Construire<TChiffreurAESSerialisable>();
  IPtr<IChiffreur> R1(O1);
  EXPECT_THROW(O1->Deserialiser(F1.F, nullptr), EExceptionChiffrement);
  // Damaged obfuscation.
  TBytesStream LAbime;
  {
    TFormateur F(LAbime);
    F->WriteBytes(TBytes(19, 0));
    F->WriteBytes(TBytes(19, 0));
  }
  LAbime.SetPosition(0);
  TFormateur F2(LAbime);
  auto* O2 = Construire<TChiffreurAESSerialisable>();
  IPtr<IChiffreur> R2(O2);
  try {
    O2->Deserialiser(F2.F, nullptr);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Erreur de déssoffuscation.");
  }
}

}  // namespace
}  // namespace cy

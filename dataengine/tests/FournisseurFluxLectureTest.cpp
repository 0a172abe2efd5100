// The locked-file provider's stream: every byte of the open file, read in as
// many pieces as the file hands out, through a window that stays small; a
// file that delivers fewer bytes than its size announced is refused with both
// counts, and the open file is left in place.
#include <gtest/gtest.h>

#include <algorithm>

#include "FichierNetBaseEssai.h"
#include "dataengine/ExceptionsNet.h"
#include "dataengine/FournisseurFluxLecture.h"
#include "foundation/serialisation/FichierReseau.h"

using namespace cy;

namespace test_FournisseurFluxLectureTest {

using namespace cy::test_FichierNetBaseEssai;

// An open file that hands out at most 4000 bytes per read and announces
// AEnPlus bytes more than it holds (a file cut short while it is read).
class TDisqueEssaiFFL : public TBytesStream {
 public:
  TDisqueEssaiFFL(TBytes AOctets, Int64 AEnPlus) : TBytesStream(std::move(AOctets)), FEnPlus(AEnPlus) {}
  Int64 Read(void* ABuffer, Int64 ANombre) override { return TBytesStream::Read(ABuffer, std::min<Int64>(ANombre, 4000)); }
  Int64 GetSize() override { return TBytesStream::GetSize() + FEnPlus; }

 private:
  Int64 FEnPlus;
};

TBytes OctetsFFL(std::size_t ANombre) {
  TBytes R(ANombre);
  for (std::size_t K = 0; K < ANombre; ++K) R[K] = static_cast<Byte>(K * 7 + K / 1000);
  return R;
}

TEST(FournisseurFluxLecture, CopieCompleteEnPlusieursLectures) {
  TBaseEssai B(u"/tmp/copie-fournisseur.xnet");
  const TBytes LOctets = OctetsFFL(150'001);
  auto* LDisque = Construire<TDisqueEssaiFFL>(LOctets, 0);
  B.Fichier->SetFichierOuvert(Construire<TFichierReseau>(LDisque, true));
  TFichierReseau* LOuvert = B.Fichier->GetFichierOuvert();
  LDisque->SetPosition(77);
  IPtr<IFournisseurFluxLecture> P(Construire<TFournisseurFluxLectureFichiersVerrouilles>());
  P->Preparer(B.Fichier.get());
  TStream* LCopie = B.Fichier->GetFormateurOuvert()->GetFlux();
  ASSERT_NE(LCopie, LDisque);
  EXPECT_EQ(LCopie->GetPosition(), 0);
  EXPECT_EQ(LCopie->GetSize(), static_cast<Int64>(LOctets.size()));
  TBytes LLus(LOctets.size());
  LCopie->ReadBuffer(LLus.data(), static_cast<Int64>(LLus.size()));
  EXPECT_EQ(LLus, LOctets);
  P->Terminer(B.Fichier.get());
  EXPECT_EQ(B.Fichier->GetFichierOuvert(), LOuvert);
}

TEST(FournisseurFluxLecture, CopiePlusCourteQueAnnonceeRefusee) {
  struct Cas {
    std::size_t Taille;
    Int64 EnPlus;
  };
  for (const Cas C : {Cas{5, 1}, Cas{150'001, 1000}, Cas{0, 3}}) {
    TBaseEssai B(u"/tmp/courte-fournisseur.xnet");
    auto* LDisque = Construire<TDisqueEssaiFFL>(OctetsFFL(C.Taille), C.EnPlus);
    B.Fichier->SetFichierOuvert(Construire<TFichierReseau>(LDisque, true));
    TFichierReseau* LOuvert = B.Fichier->GetFichierOuvert();
    IPtr<IFournisseurFluxLecture> P(Construire<TFournisseurFluxLectureFichiersVerrouilles>());
    try {
      P->Preparer(B.Fichier.get());
      FAIL() << C.Taille;
    } catch (const EExceptionLectureFichier& E) {
      EXPECT_EQ(E.Message(), Format(u"Fichier /tmp/courte-fournisseur.xnet : %d octets copiés en mémoire au lieu de %d",
                                    static_cast<Int64>(C.Taille), static_cast<Int64>(C.Taille) + C.EnPlus));
    }
    // Nothing was swapped: the open file is still the file's, back at its start.
    EXPECT_EQ(B.Fichier->GetFichierOuvert(), LOuvert);
    EXPECT_EQ(LDisque->GetPosition(), 0);
  }
}

// A file larger than the window, read forwards, in place, and backwards:
// every byte as in the file, a window that stays about 1 MiB, the file left
// at its start; a file that delivers fewer bytes than its size is refused
// once the reading gets there, with both counts; writing is refused.
TEST(FournisseurFluxLecture, FenetreSurUnFichierPlusGrandQuElle) {
  const std::size_t LTaille = 3 * (std::size_t(1) << 20) + 4321;
  const TBytes LOctets = OctetsFFL(LTaille);
  auto* LDisque = Construire<TDisqueEssaiFFL>(LOctets, 0);
  TFichierReseau* LFichier = Construire<TFichierReseau>(LDisque, true);
  TFluxFenetreLecture W(LDisque, u"/tmp/fenetre.xnet");
  EXPECT_EQ(W.GetSize(), static_cast<Int64>(LTaille));
  TBytes LLus(LTaille);
  for (std::size_t K = 0; K < LTaille; K += 100'003)
    W.ReadBuffer(LLus.data() + K, static_cast<Int64>(std::min<std::size_t>(100'003, LTaille - K)));
  EXPECT_EQ(LLus, LOctets);
  EXPECT_LE(W.TailleFenetre(), Int64(1) << 21);
  EXPECT_EQ(LDisque->GetPosition(), 0);
  // In place, across the window's end, then back to the start.
  const Int64 LMilieu = static_cast<Int64>(LTaille / 2);
  const Byte* P = W.Octets(LMilieu, 300'000);
  EXPECT_TRUE(std::equal(P, P + 300'000, LOctets.begin() + LMilieu));
  W.SetPosition(7);
  Byte LDebut[3];
  W.ReadBuffer(LDebut, 3);
  EXPECT_TRUE(std::equal(LDebut, LDebut + 3, LOctets.begin() + 7));
  EXPECT_EQ(W.Read(LDebut, 3), 3);
  W.Seek(-1, soEnd);
  EXPECT_EQ(W.Read(LDebut, 3), 1);
  EXPECT_EQ(LDebut[0], LOctets.back());
  EXPECT_THROW(W.Write(LDebut, 1), EWriteError);
  LFichier->Free();

  // The file announces 1000 bytes more than it holds.
  auto* LCourt = Construire<TDisqueEssaiFFL>(LOctets, 1000);
  TFichierReseau* LFichierCourt = Construire<TFichierReseau>(LCourt, true);
  TFluxFenetreLecture C(LCourt, u"/tmp/fenetre.xnet");
  C.ReadBuffer(LLus.data(), static_cast<Int64>(LTaille - 10));
  try {
    C.ReadBuffer(LLus.data(), 20);
    FAIL();
  } catch (const EExceptionLectureFichier& E) {
    EXPECT_EQ(E.Message(), Format(u"Fichier /tmp/fenetre.xnet : %d octets copiés en mémoire au lieu de %d",
                                  static_cast<Int64>(LTaille), static_cast<Int64>(LTaille) + 1000));
  }
  EXPECT_EQ(LCourt->GetPosition(), 0);
  LFichierCourt->Free();
}

}  // namespace test_FournisseurFluxLectureTest

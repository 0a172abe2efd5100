// The locked-file provider's memory copy: every byte of the open file, read
// in as many pieces as the file hands out; a file that delivers fewer bytes
// than its size announced is refused with both counts, and the open file is
// left in place.
#include <gtest/gtest.h>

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
  EXPECT_EQ(static_cast<TBytesStream*>(LCopie)->Bytes(), LOctets);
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

}  // namespace test_FournisseurFluxLectureTest

// The locked-file provider's memory copy: every byte of the open file, read
// in as many pieces as the file hands out; a file that delivers fewer bytes
// than its size announced is refused with both counts, and the open file is
// left in place.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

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

// A reading's copy gives back the whole pages already read: they leave the
// memory, what follows reads as it was, and a read or a seek back into what
// was given back raises instead of reading zeros.
TEST(FournisseurFluxLecture, CopieRendueAuFilDeLaLecture) {
  const std::size_t LPage = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const TBytes LOctets = OctetsFFL(10 * LPage + 123);
  TFluxCopieLecture C;
  C.Write(LOctets.data(), static_cast<Int64>(LOctets.size()));
  C.SetPosition(0);
  TBytes LLus(5 * LPage + 7);
  ASSERT_EQ(C.Read(LLus.data(), static_cast<Int64>(LLus.size())), static_cast<Int64>(LLus.size()));
  // Never past the current position.
  C.RendreAvant(8 * static_cast<Int64>(LPage));
  EXPECT_EQ(C.Rendus(), static_cast<Int64>(LLus.size()));
  // The pages wholly before the position are no longer resident.
  const auto LDebut = reinterpret_cast<std::uintptr_t>(C.Memory());
  const std::uintptr_t LPremiere = (LDebut + LPage - 1) / LPage * LPage;
  unsigned char LResidentes[4] = {1, 1, 1, 1};
  ASSERT_EQ(::mincore(reinterpret_cast<void*>(LPremiere), 4 * LPage, LResidentes), 0);
  for (unsigned char R : LResidentes) EXPECT_EQ(R & 1, 0);
  // What follows is intact, read by a read or in place.
  Byte LSuivant = 0;
  ASSERT_EQ(C.Read(&LSuivant, 1), 1);
  EXPECT_EQ(LSuivant, LOctets[LLus.size()]);
  EXPECT_EQ(C.Memory()[LLus.size() + 1], LOctets[LLus.size() + 1]);
  EXPECT_THROW(C.SetPosition(static_cast<Int64>(LLus.size()) - 1), EReadError);
  EXPECT_EQ(C.GetPosition(), static_cast<Int64>(LLus.size()) + 1);
  EXPECT_THROW(C.Seek(-2, soCurrent), EReadError);
  C.SetPosition(static_cast<Int64>(LLus.size()));
  EXPECT_EQ(C.Read(&LSuivant, 1), 1);
  // Giving back less than already given changes nothing.
  C.RendreAvant(3);
  EXPECT_EQ(C.Rendus(), static_cast<Int64>(LLus.size()));
}

}  // namespace test_FournisseurFluxLectureTest

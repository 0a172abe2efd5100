// A class declared before the class-level declaration function of its chain
// is registered (static initialisers of another library that ran first) gets
// its instantiator as soon as that function is registered.
#include <gtest/gtest.h>

#include "foundation/serialisation/ObjetSerialisable.h"

namespace test_DeclarationsEnAttenteTest {

using namespace cy;

class TRacineAttente : public TObjetInterfacable {
  CY_CLASSE(TRacineAttente, TObjetInterfacable)
 public:
  static void DeclarerMetaInfo(TClass AClasse, IMetaInfoClasse* AMetaInfo) {
    AttacherInstanciateur(AMetaInfo, IInstanciateur::IID, Construire<TInstanciateurObjetSerialisable>(AClasse));
  }
};

class TDeriveeAttente : public TRacineAttente {
  CY_CLASSE(TDeriveeAttente, TRacineAttente)
};

TEST(DeclarationsMetaInfo, ClasseDeclareeAvantSaFonctionEstCompleteeEnsuite) {
  TSectionCritiqueMetaInfo LSection;
  IPtr<IMetaInfoClasse> M = TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TDeriveeAttente::ClassInfo());
  ASSERT_TRUE(M);
  EXPECT_FALSE(Supports<IInstanciateur>(static_cast<IInterface*>(M.get())));
  TDeclarationsMetaInfo::Enregistrer(&TRacineAttente::ClassInfo(), &TRacineAttente::DeclarerMetaInfo);
  EXPECT_TRUE(Supports<IInstanciateur>(static_cast<IInterface*>(M.get())));
}

}  // namespace test_DeclarationsEnAttenteTest

// The registrations every foundation layer makes at start-up, looked up the way
// a program finds them at run time: by class name, by meta-information name, by
// interface name and by service GUID. This program deliberately includes none
// of the headers that declare the names it looks for and references none of
// their code, so a registration only counts if the library's own object files
// are in the program, whatever the program itself uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "foundation/base/Classe.h"
#include "foundation/base/Interfaces.h"
#include "foundation/base/MetaInfo.h"
#include "foundation/serialisation/ConcentrateurInterface.h"

namespace cy {
namespace test_RecensementCouches {

struct TCasNom {
  const char* Couche;
  const char16_t* Nom;
};

std::string Utf8(const char16_t* S) {
  std::string R;
  for (; *S; ++S) R += static_cast<char>(*S < 0x80 ? *S : '?');
  return R;
}

// Classes created by name (exceptions re-raised from a stream, serialisers and
// proxies named in service descriptions).
const TCasNom kClasses[] = {
    {"base", u"Exception"},
    {"base", u"EConvertError"},
    {"base", u"EOSError"},
    {"base", u"EExtensionNonSupportee_GraveNePasIgnorer"},
    {"serialisation", u"TProxyServiceLocal"},
    {"serialisation", u"TProxyGeneriqueServiceInvocable"},
    {"serialisation", u"TSerialisateurParametreRecord"},
    {"serialisation", u"TSerialisateurParametreTableauTailleFixe"},
    {"serialisation", u"TSerialisateurParametreTickCountRel"},
};

TEST(RecensementCouches, ClassesCreeesParNom) {
  for (const auto& C : kClasses) {
    SCOPED_TRACE(std::string(C.Couche) + " " + Utf8(C.Nom));
    const TClass LClasse = TRegistreClasses::Chercher(C.Nom);
    ASSERT_NE(LClasse, nullptr);
    EXPECT_EQ(LClasse->ClassName(), String(C.Nom));
  }
}

// A created instance is of the class asked for: the registry holds the class's
// own virtual constructor, not a stand-in.
TEST(RecensementCouches, InstanceDeLaClasseTrouvee) {
  for (const char16_t* LNom : {u"EConvertError", u"TSerialisateurParametreRecord"}) {
    SCOPED_TRACE(Utf8(LNom));
    const TClass LClasse = TRegistreClasses::Chercher(LNom);
    ASSERT_NE(LClasse, nullptr);
    TObject* LObjet = LClasse->Creer();
    ASSERT_NE(LObjet, nullptr);
    EXPECT_EQ(LObjet->ClassName(), String(LNom));
    LObjet->Free();
  }
}

// Meta-information the serialisation layer declares at start-up, so that a
// stream can name these classes before any of them has been written.
TEST(RecensementCouches, MetaInfoParNom) {
  for (const char16_t* LNom :
       {u"EExceptionSerialisable", u"EExceptionSerialisableAvecTitre", u"EExceptionRendueSerialisable"}) {
    SCOPED_TRACE(Utf8(LNom));
    TSectionCritiqueMetaInfo LSection;
    EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(LNom));
  }
}

// Interfaces declared by each layer's headers and used by its own code.
const TCasNom kInterfaces[] = {
    {"base", u"IInstanciateur"},
    {"base", u"IAvecMetaInfoClasse"},
    {"system", u"IDictionnaireTraductions"},
    {"system", u"IGestionIcu"},
    {"serialisation", u"IAvecInfoServiceInvocable"},
    {"security", u"IChiffreur"},
    {"security", u"ICertificat"},
    {"runtime", u"IAfficheurTrace"},
    {"runtime", u"INotifFermetureApplication"},
};

TEST(RecensementCouches, InterfacesParNom) {
  const auto LEntrees = TRegistreInterfaces::Entrees();
  for (const auto& C : kInterfaces) {
    SCOPED_TRACE(std::string(C.Couche) + " " + Utf8(C.Nom));
    const auto It = std::find_if(LEntrees.begin(), LEntrees.end(),
                                 [&](const TRegistreInterfaces::TEntree& E) { return String(E.Nom) == C.Nom; });
    EXPECT_NE(It, LEntrees.end());
  }
}

// A service interface of the runtime, found by the GUID a peer sends.
TEST(RecensementCouches, ServiceParGuid) {
  const TInterfaceService* LEntree =
      TRegistreInterfacesService::Chercher(StringToGUID(u"{58751B48-A0C2-40A0-90D9-822D6154E869}"));
  ASSERT_NE(LEntree, nullptr);
  EXPECT_EQ(String(LEntree->Nom), u"INotifFermetureApplication");
}

}  // namespace test_RecensementCouches
}  // namespace cy

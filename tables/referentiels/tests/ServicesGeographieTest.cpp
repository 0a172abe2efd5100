// The service interfaces of countries, places and provinces against one table
// written from their declarations: GUID, number of operations, first and
// last, and every operation in slot order with its parameters.
#include <gtest/gtest.h>

#include "domain/interfaces/tests/OutilsServicesTest.h"
#include "foundation/base/Chaine.h"
#include "foundation/serialisation/InfoServiceInvocableAuto.h"
#include "tables/referentiels/ServiceCY_Lieu.h"
#include "tables/referentiels/ServiceCY_Pays.h"
#include "tables/referentiels/ServiceCY_Province.h"

namespace cy {
namespace test_ServicesGeographieTest {

using test_OutilsServices::Signature;

struct TCas {
  const char16_t* Nom;
  IPtr<IInfoServiceInvocable> (*Description)();
  TGUID Declare;
  const char* Guid;
  Integer NombreOperations;
  const char16_t* Premiere;
  const char16_t* Derniere;
  const char16_t* Operations;
};
template <class I>
IPtr<IInfoServiceInvocable> Desc() {
  return TInfoServiceInvocableAuto::Creer<I>();
}
#define CY_CAS(I, Guid, N, Premiere, Derniere, Operations) \
  TCas { u"" #I, &Desc<I>, I::IID, Guid, N, u"" Premiere, u"" Derniere, Operations }

TEST(ServicesGeographie, InterfacesSelonLeurDeclaration) {
  const TCas kCas[] = {
      CY_CAS(IServicePays, "{15B164AB-976E-43F3-A412-CD2221F87899}", 10, "Creer", "ModifierITA",
             u"Creer(ANom,ANationalite,ACode,>ANumeroCree) "
             u"ModifierNom(ANumeroPays,ANomPays) "
             u"ModifierNationalite(ANumeroPays,ANationalitePays) "
             u"ModifierNationaliteCerfa(ANumeroPays,ANationaliteCerfa) "
             u"ModifierCode(ANumeroPays,ACodePays) "
             u"ModifierCodeNationalite(ANumeroPays,ACodeNationalite) "
             u"Supprimer(ANumeroPays) "
             u"SupprimerTableau(>Result,ATableauPays,AOption) "
             u"CreerITA(ANom,ACode,AModifiable,>ANumeroCree) "
             u"ModifierITA(ANumeroPays,ANom,ACode,AModifiable)"),
      CY_CAS(IServiceLieu, "{0563B111-8A78-4063-97FD-7126BEBDF7D4}", 9, "Creer", "ModifierITA",
             u"Creer(ALibelle,ANumeroPays,>ANumeroCree) "
             u"ModifierLibelle(ANumeroLieu,ALibelle) "
             u"ModifierCode(ANumeroLieu,ACode) "
             u"ModifierPays(ANumeroLieu,ANumeroPays) "
             u"ModifierPaysTableau(>Result,ATableauLieux,ANumeroPays,AOption) "
             u"Supprimer(ANumeroLieu) "
             u"SupprimerTableau(>Result,ATableauLieu,AOption) "
             u"CreerITA(ALibelle,ACode,AModifiable,>ANumeroCree) "
             u"ModifierITA(ANumeroLieu,ALibelle,ACode,AModifiable)"),
      CY_CAS(IServiceProvince, "{718E1DA2-3071-4B38-BEEA-DC3E90ADA3CF}", 8, "Creer", "SupprimerTableau",
             u"Creer(ANom,>ANumeroCree) "
             u"CreerITA(ANom,AAbreviation,ARegion,AModifiable,>ANumeroCree) "
             u"Modifier(ANumeroProvince,ANomProvince) "
             u"ModifierAbreviation(ANumeroProvince,AAbreviation) "
             u"ModifierRegion(ANumeroProvince,ARegion) "
             u"ModifierITA(ANumeroProvince,ANomProvince,AAbreviation,ARegion,AModifiable) "
             u"Supprimer(ANumeroProvince) "
             u"SupprimerTableau(>Result,ATableauProvince,AOption)"),
  };
  for (const TCas& C : kCas) {
    SCOPED_TRACE(UTF8Encode(C.Nom));
    const IPtr<IInfoServiceInvocable> D = C.Description();
    ASSERT_TRUE(D);
    EXPECT_EQ(D->GetNom(), C.Nom);
    EXPECT_EQ(GUIDToString(C.Declare), UTF8ToString(C.Guid));
    EXPECT_EQ(GUIDToString(D->GetGuid()), UTF8ToString(C.Guid));
    ASSERT_EQ(D->GetNombreMethodes(), 3 + C.NombreOperations);
    EXPECT_EQ(D->GetMethode(3)->Nom, C.Premiere);
    EXPECT_EQ(D->GetMethode(2 + C.NombreOperations)->Nom, C.Derniere);
    EXPECT_EQ(Signature(D), C.Operations);
  }
}

}  // namespace test_ServicesGeographieTest
}  // namespace cy

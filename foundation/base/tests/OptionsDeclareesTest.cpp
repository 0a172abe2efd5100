// Option records described by attributes and listed through their type
// information, group by group, as the options tooling reads them.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <iterator>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/base/OptionsLibrairies.h"

namespace cy {
namespace {

#define CY_CHAMPS_TypeOptionsEssaiGroupe(C)  \
  C(Boolean, actif, false)                   \
  C(Integer, seuil, 7)                       \
  C(Integer, sansDescription, 0)
CY_DECLARER_RECORD(TypeOptionsEssaiGroupe);
CY_DEFINIR_RECORD(TypeOptionsEssaiGroupe)

#define CY_CHAMPS_TypeOptionsEssai(C)  \
  C(Boolean, debug, false)             \
  C(TypeOptionsEssaiGroupe, groupe)    \
  C(Cardinal, taille, 64)
CY_DECLARER_RECORD(TypeOptionsEssai);
CY_DEFINIR_RECORD(TypeOptionsEssai)

const bool GOptionsEssaiDeclarees = [] {
  DeclarerNomOptions(TypeInfo<TypeOptionsEssai>(), u"Essai");
  DeclarerOption(TypeInfo<TypeOptionsEssai>(), u"debug", u"Mode de mise au point");
  DeclarerOption(TypeInfo<TypeOptionsEssai>(), u"taille", u"Taille des paquets");
  DeclarerOption(TypeInfo<TypeOptionsEssaiGroupe>(), u"actif", u"Groupe actif");
  DeclarerOption(TypeInfo<TypeOptionsEssaiGroupe>(), u"seuil", u"Seuil du groupe");
  return true;
}();

struct TEntreeOption {
  String Chemin;
  String Description;
  std::size_t Offset;
  PTypeInfo Type;
};

// The listing rule of the options tooling: fields in declaration order, a
// described field is an entry, a record field is walked under its name.
void ListerOptions(PTypeInfo ARecord, const String& APrefixe, std::size_t AOffset, TArray<TEntreeOption>& AListe) {
  for (const TChampInfo& C : ARecord->Champs) {
    if (const DeclOption* O = OptionDuChamp(ARecord, C.Nom))
      AListe.push_back({APrefixe + C.Nom, O->Description(), AOffset + C.Offset, C.Type});
    if (C.Type->Kind == tkRecord) ListerOptions(C.Type, APrefixe + C.Nom + u".", AOffset + C.Offset, AListe);
  }
}

TEST(OptionsDeclarees, ListeeParInformationDeType) {
  ASSERT_TRUE(GOptionsEssaiDeclarees);
  EXPECT_EQ(NomOptions(TypeInfo<TypeOptionsEssai>()), u"Essai");
  EXPECT_EQ(NomOptions(TypeInfo<TypeOptionsEssaiGroupe>()), u"");

  TArray<TEntreeOption> L;
  ListerOptions(TypeInfo<TypeOptionsEssai>(), String(), 0, L);
  struct Attendu {
    const char16_t* Chemin;
    const char16_t* Description;
    std::size_t Offset;
    PTypeInfo Type;
  };
  const Attendu kAttendus[] = {
      {u"debug", u"Mode de mise au point", offsetof(TypeOptionsEssai, debug), TypeInfo<Boolean>()},
      {u"groupe.actif", u"Groupe actif", offsetof(TypeOptionsEssai, groupe) + offsetof(TypeOptionsEssaiGroupe, actif),
       TypeInfo<Boolean>()},
      {u"groupe.seuil", u"Seuil du groupe",
       offsetof(TypeOptionsEssai, groupe) + offsetof(TypeOptionsEssaiGroupe, seuil), TypeInfo<Integer>()},
      {u"taille", u"Taille des paquets", offsetof(TypeOptionsEssai, taille), TypeInfo<Cardinal>()},
  };
  ASSERT_EQ(L.size(), std::size(kAttendus));  // the field without description is not an option
  for (std::size_t I = 0; I < L.size(); ++I) {
    SCOPED_TRACE(UTF8Encode(L[I].Chemin));
    EXPECT_EQ(L[I].Chemin, kAttendus[I].Chemin);
    EXPECT_EQ(L[I].Description, kAttendus[I].Description);
    EXPECT_EQ(L[I].Offset, kAttendus[I].Offset);
    EXPECT_EQ(L[I].Type, kAttendus[I].Type);
  }

  // The offsets read the values of a record in memory.
  TypeOptionsEssai V;
  V.groupe.seuil = 42;
  Integer LSeuil = 0;
  std::memcpy(&LSeuil, reinterpret_cast<const Byte*>(&V) + L[2].Offset, sizeof LSeuil);
  EXPECT_EQ(LSeuil, 42);
}

TEST(OptionsDeclarees, AttributsParTypeEtParChamp) {
  ASSERT_TRUE(GOptionsEssaiDeclarees);
  // A field of the same name in another record carries nothing.
  EXPECT_EQ(OptionDuChamp(TypeInfo<TypeOptionsTrace>(), u"actif"), nullptr);
  EXPECT_EQ(OptionDuChamp(TypeInfo<TypeOptionsEssaiGroupe>(), u"sansDescription"), nullptr);
  EXPECT_TRUE(TypeInfo<TypeOptionsEssaiGroupe>()->AttributsChamp(u"inconnu").empty());
  // Field attributes are not type attributes, and the other way round.
  EXPECT_EQ(TypeInfo<TypeOptionsEssaiGroupe>()->Attributs().size(), 0u);
  EXPECT_TRUE(TypeInfo<TypeOptionsEssai>()->AttributsChamp(u"groupe").empty());

  EXPECT_THROW(DeclarerOption(TypeInfo<TypeOptionsEssai>(), u"inconnu", u"x"), EArgumentException);
  EXPECT_THROW(DeclarerOption(TypeInfo<Integer>(), u"x", u"x"), EArgumentException);
  EXPECT_THROW(TypeInfo<TypeOptionsEssai>()->AjouterAttributChamp(u"debug", nullptr), EArgumentException);
}

}  // namespace
}  // namespace cy

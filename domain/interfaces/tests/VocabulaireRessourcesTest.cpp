#include <gtest/gtest.h>

#include <cstring>

#include "domain/interfaces/NotifCY_SignatureElecCS.h"
#include "domain/vocabulaire/Type_HeureConvocationOral.h"
#include "domain/vocabulaire/Type_ParametresAffichage.h"
#include "domain/vocabulaire/Type_ParametresECTS.h"
#include "domain/vocabulaire/Type_ParametresMalusAbsences.h"
#include "domain/vocabulaire/Types_VisioCY.h"

using namespace cy;

TEST(VocabulaireRessources, EnumerationsWidthsAndNames) {
  EXPECT_EQ(NombreValeurs<TypeParametreAffichage>(), 33);
  EXPECT_EQ(sizeof(TypeParametresAffichage), 8u);
  EXPECT_EQ(NombreValeurs<TypeParamChampTri>(), 16);
  EXPECT_EQ(sizeof(TypeParamsChampTri), 2u);
  EXPECT_EQ(sizeof(TypeCaracteristiquesContexteVisio), 1u);
  EXPECT_EQ(sizeof(TypeParamsChoixChampTri), 36u * 2);
  EXPECT_EQ(sizeof(TypeParamsChoixLibelles), 36u * 8);
  EXPECT_EQ(TexteFormeNom(PAI_NomNaissanceEnMajuscule), u"NomNaissanceEnMajuscule");
  EXPECT_EQ(TexteFormeNom(CR_Entreprises), u"Entreprises");
  EXPECT_EQ(TexteFormeNom(GA_Selection), u"Selection");
  EXPECT_EQ(TexteFormeNom(CT_Activite), u"Activite");
  EXPECT_EQ(TexteFormeNom(hco_HeureFixe), u"HeureFixe");
  EXPECT_EQ(TexteFormeNom(GES_DocumentFinalDispo), u"DocumentFinalDispo");
  EXPECT_EQ(TexteFormeNom(GCV_Programme), u"Programme");
  EXPECT_EQ(ValeurFormeNom<TypeGenreEvenementSignature>(u"DocumentAFinaliser"), GES_DocumentAFinaliser);
}

TEST(VocabulaireRessources, RecordsAndTheirDescriptors) {
  const TypeCreationContexteVisio C =
      TypeCreationContexteVisio::Create(GCV_Programme, 42, TypeCaracteristiquesContexteVisio{CCV_FournisseurDocument});
  EXPECT_EQ(C.GenreContexte, GCV_Programme);
  EXPECT_EQ(C.NumeroContexte, 42u);
  EXPECT_TRUE(C.Caracteristiques.Contains(CCV_FournisseurDocument));
  EXPECT_FALSE(C.Caracteristiques.Contains(CCV_FournisseurParticipant));
  // Two records made alike are alike byte for byte, padding included.
  const TypeCreationContexteVisio D =
      TypeCreationContexteVisio::Create(GCV_Programme, 42, TypeCaracteristiquesContexteVisio{CCV_FournisseurDocument});
  EXPECT_EQ(std::memcmp(&C, &D, sizeof C), 0);

  EXPECT_NE(TypeInfo<TypeHeureConvocationOral>(), nullptr);
  EXPECT_NE(TypeInfo<TypeCreationContexteVisio>(), nullptr);
  EXPECT_NE(TypeInfo<TypeParametresECTS>(), nullptr);
  EXPECT_NE(TypeInfo<TypeParametresMalusAbsences>(), nullptr);
  const TypeHeureConvocationOral H;
  EXPECT_EQ(H.GenreHeureConvocationOral, hco_Aucun);
  const TypeParametresMalusAbsences M;
  EXPECT_FALSE(M.AvecAbsencesJustifiees);
  EXPECT_EQ(M.RatioAbsences, 0);
}

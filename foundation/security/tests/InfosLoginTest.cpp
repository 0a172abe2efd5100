#include <gtest/gtest.h>

#include "foundation/base/MetaInfo.h"
#include "foundation/security/InfosLogin.h"

namespace cy {
namespace test_InfosLoginTest {

TEST(InfosLogin, ChampsEtDescription) {
  IPtr<IInfosLogin> I(Construire<TInfosLogin>(u"poste", 7, u"client", 1, 2, 9, 4));
  EXPECT_EQ(I->GetTexte1(), u"poste");
  EXPECT_EQ(I->GetNombre(), 7);
  EXPECT_EQ(I->GetCode3(), 9);
  EXPECT_EQ(I->GetDescription(), u"TInfosLogin ()");
  EXPECT_EQ(I->GetIdentifiant(), u"");
  I->SetCode2(5);
  EXPECT_EQ(I->GetCode2(), 5);
}

TEST(InfosLogin, LoginParToken) {
  IPtr<IInfosLogin> LPremier(Construire<TInfosLogin>(u"poste", 7, u"client", 1, 0, 9, 4));
  struct Cas {
    Byte Code3, Mode, Attendu;
  } const cCas[] = {{9, 0, 3}, {9, 2, 5}, {9, 1, 9}, {6, 0, 6}, {6, 2, 6}};
  for (const auto& C : cCas) {
    LPremier->SetCode3(C.Code3);
    IPtr<IInfosLoginParToken> T(
        Construire<TInfosLoginParToken>(LPremier.get(), C.Mode, TypeMotDePasseOffusque::Create(u"jeton-secret")));
    EXPECT_EQ(T->GetCode3(), C.Attendu) << int(C.Code3) << " " << int(C.Mode);
    EXPECT_EQ(T->GetTexte1(), u"");
    EXPECT_EQ(T->GetTexte2(), u"client");
    EXPECT_EQ(T->GetNombre(), 7);
    EXPECT_EQ(T->GetCode1(), 1);
    EXPECT_EQ(T->GetCode2(), 2);
    EXPECT_EQ(T->GetCode4(), 4);
    EXPECT_EQ(T->GetGenreToken(), 4);
    EXPECT_EQ(T->GetIdentifiant(), u"Relogin");
    EXPECT_EQ(T->GetToken().EnClair(), u"jeton-secret");
    EXPECT_EQ(T->GetDescription().find(u"jeton"), String::npos);
    EXPECT_EQ(T->GetDescription(), u"TInfosLoginParToken (token=********)");
  }
  const char16_t* cTextes[] = {u"SAV", u"Mobile", u"SSO", u"SAVAppli", u"Relogin", u"???"};
  for (int G = 0; G < 6; ++G) EXPECT_EQ(TexteGenreToken(static_cast<Byte>(G)), cTextes[G]);
  EXPECT_EQ(TexteGenreToken(255), u"???");
}

TEST(InfosLogin, FormeOctetsDeLaReponse) {
  TypeReponseAuthentificationASUtilisateur R;
  EXPECT_EQ(R.EnOctets(), (TBytes{0, 0, 0, 0, 0}));
  R.IdentUtilisateur = 0x12345678;
  R.NecessiteCreationSuperAdministrateur = true;
  R.SecretChiffrement = {0xAA, 0xBB};
  const TBytes LAttendu{0x78, 0x56, 0x34, 0x12, 0x01, 0xAA, 0xBB};
  EXPECT_EQ(R.EnOctets(), LAttendu);
  const auto L = TypeReponseAuthentificationASUtilisateur::DepuisOctets(LAttendu);
  EXPECT_EQ(L.IdentUtilisateur, 0x12345678u);
  EXPECT_TRUE(L.NecessiteCreationSuperAdministrateur);
  EXPECT_EQ(L.SecretChiffrement, (TBytes{0xAA, 0xBB}));
  EXPECT_THROW(TypeReponseAuthentificationASUtilisateur::DepuisOctets({1, 2, 3, 4}), Exception);
}

TEST(InfosLogin, Exceptions) {
  EXPECT_EQ(ESAEchecAuthentification(u"").Message(), u"Identifiant ou mot de passe incorrect");
  EXPECT_EQ(ESAEchecAuthentification(u"Compte suspendu").Message(), u"Compte suspendu");
  EXPECT_EQ(ESANonAutorise(u"autre chose").Message(), u"Vos droits sont insuffisants.");
  try {
    throw ESAEchecAuthentification(u"");
  } catch (const EExceptionSerialisable& E) {
    EXPECT_EQ(E.ClassName(), u"ESAEchecAuthentification");
  }
  // Both are known by name, so the channel can raise them again on arrival.
  TSectionCritiqueMetaInfo L;
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(u"ESAEchecAuthentification"));
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(u"ESANonAutorise"));
}

TEST(InfosLogin, ServiceNonConstruitRefuse) {
  IPtr<IServiceASAuthentification> S = CreerServiceASAuthentificationNonConstruit();
  TypeJetonLogin LJeton{};
  String LRefus;
  EXPECT_THROW(S->SeLoguer({}, LJeton, LRefus), Exception);
  EXPECT_THROW(S->IdentifierUtilisateur({}, {}), Exception);
  EXPECT_THROW(S->AuthentifierUtilisateur({}, {}), Exception);
  EXPECT_THROW(S->BaseUtilisateursPrete(), Exception);
  EXPECT_THROW(CreerServiceASAuthentificationAsyncNonConstruit()->SeDeloguer(), Exception);
  try {
    S->InitialiserLogin();
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Service non disponible : InitialiserLogin");
  }
}

}  // namespace test_InfosLoginTest
}  // namespace cy

#include <gtest/gtest.h>

#include "foundation/base/Hexadecimal.h"
#include "foundation/security/Chiffreur.h"
#include "foundation/system/Hachage.h"
#include "foundation/security/SecretAuthentification.h"

namespace cy {
namespace test_SecretAuthentificationTest {

TypeLoginOffusque L(const String& S) { return TypeLoginOffusque::Create(S); }
TypeMotDePasseOffusque M(const String& S) { return TypeMotDePasseOffusque::Create(S); }

// Each digest below was computed from the recipe: "$" + the login folded by
// hand (dotless and dotted I made plain, accents dropped, lower case; the
// ligatures stay, having no canonical decomposition) + "$", SHA-256 of its
// UTF-8 bytes; then SHA-256 of that digest.
struct CasLogin {
  const char16_t* Login;
  const char* Replie;  // for the reader
  const char* Empreinte;
  const char* EmpreinteEmpreinte;
};
const CasLogin cCasLogins[] = {
    {u"Émile ZOLA", "$emile zola$", "775546A484D577FDB995CF87F2076C08A13226A835C235C8DED9C59231FDDA29",
     "6BF1B59B992BC26C9CBDA7A5F358B243E16E56CB446D18F2C60E794D474BFD67"},
    {u"émile zola", "$emile zola$", "775546A484D577FDB995CF87F2076C08A13226A835C235C8DED9C59231FDDA29",
     "6BF1B59B992BC26C9CBDA7A5F358B243E16E56CB446D18F2C60E794D474BFD67"},
    {u"Niccolò", "$niccolo$", "C7C4D9CBC263D9960B082F4DF55308BB8C8E7145082BC39957D6951013D493E8",
     "87B4EB4B6C5E8B71367B89712C32CFF13B5F7A754040610C32D4D933BA092139"},
    {u"FRANÇOIS", "$francois$", "012E4A807F113C95C0E5AFE95FAD0471098E4F0A041D7D5F1E1948231B11736C",
     "88F34029326A2D7B50F8FABBB7444E67E4A9BB44A3DFA33C5B36D33F92FE0CCD"},
    {u"Œdipe", "$\xC5\x93" "dipe$", "F80A52BDC9CC578692A3DF88B3E99811D81A3242C2AB8C80F1D07DB7CE2133B9",
     "F2DC41A6D7657E53DCE2D58233122F7C9882F8B82E3E371612BB7A9B4C27BBA9"},
    {u"Oedipe", "$oedipe$", "C2CCD64F3E45443173EBC2119DB43576F2A5463307F850284ECAE4185A5CF21F",
     "5B5B292F50DF341A1E409B4680F3147A1D1111D739A454E149F58DB9A5207259"},
    {u"\uFB01lippo", "$\xEF\xAC\x81lippo$", "DD6CAE567DE9958BAAD83DD48703DD7586C2AB7DC146B35D499E88DABED7BFA9",
     "CF01A16BCF3A0D5B894C3CF24050B5C2D45D3FB168502CE57716F1255C2036BF"},
    {u"\u0130lkay", "$ilkay$", "1EA78C7303F7783077EE8977E430E1EAC3DF64858410B84A7C625471467DCD47",
     "42DB693DB84613C123EC21038A62C3922D4020622732BB20CC98EA86D07F5E11"},
    {u"\u0131lkay", "$ilkay$", "1EA78C7303F7783077EE8977E430E1EAC3DF64858410B84A7C625471467DCD47",
     "42DB693DB84613C123EC21038A62C3922D4020622732BB20CC98EA86D07F5E11"},
    {u"ILKAY", "$ilkay$", "1EA78C7303F7783077EE8977E430E1EAC3DF64858410B84A7C625471467DCD47",
     "42DB693DB84613C123EC21038A62C3922D4020622732BB20CC98EA86D07F5E11"},
    // Decomposed input (e + combining diaeresis) and a blank around it.
    {u"  Gae\u0308lle ", "$gaelle$", "664BAF728F010EA66038938FAD3B79EC54A332F051C238606DF36B97F80F985D",
     "AA96ECFA2C5EF0342809514C5FCE4B5862F9D246512D4F1D864E7A5C42CA8BE8"},
};

TEST(SecretAuthentification, EmpreintesDeLoginVecteursDeReference) {
  for (const auto& C : cCasLogins) {
    EXPECT_EQ(OctetsEnHexa(CalculerEmpreinteLogin(L(C.Login))), String(C.Empreinte, C.Empreinte + 64)) << C.Replie;
    EXPECT_EQ(OctetsEnHexa(CalculerEmpreinteEmpreinteLogin(L(C.Login))),
              String(C.EmpreinteEmpreinte, C.EmpreinteEmpreinte + 64))
        << C.Replie;
  }
}

// The other way: logins whose folded forms differ never share a digest, and
// the obfuscated digest gives back the digest.
TEST(SecretAuthentification, EmpreintesDeLoginDifferentesSiReplisDifferents) {
  EXPECT_NE(CalculerEmpreinteLogin(L(u"Œdipe")), CalculerEmpreinteLogin(L(u"Oedipe")));
  EXPECT_NE(CalculerEmpreinteLogin(L(u"Niccolò")), CalculerEmpreinteLogin(L(u"Nicolo")));
  EXPECT_NE(CalculerEmpreinteLogin(L(u"emile")), CalculerEmpreinteLogin(L(u"emile zola")));
  EXPECT_EQ(DesoffusquerOctets(CalculerEmpreinteLoginOffusquee(L(u"Niccolò"))), CalculerEmpreinteLogin(L(u"niccolo")));
}

TypeSecretAuthentification SecretAvecAlea(TypeStatutMotDePasse AStatut, const String& AMotDePasse) {
  TypeSecretAuthentification S;
  S.Initialiser();
  S.AffecterLogin(L(u"Niccolò"));
  S.StatutMDP_ = AStatut;
  S.Alea_ = M(u"{00112233-4455-6677-8899-AABBCCDDEEFF}");
  S.EmpreinteMotDePasse_ = CalculerEmpreinteMotDePasse(M(AMotDePasse), S.Alea_, AStatut == SMDP_PersonnaliseProjete);
  S.MotDePasseInitial_ = M(cMasqueMotDePasseInitial);
  return S;
}

TEST(SecretAuthentification, EmpreinteMotDePasseVecteursDeReference) {
  const auto A = M(u"{00112233-4455-6677-8899-AABBCCDDEEFF}");
  // SHA-256 of "{00112233-4455-6677-8899-AABBCCDDEEFF}Pâté".
  EXPECT_EQ(CalculerEmpreinteMotDePasse(M(u"Pâté"), A, false).EnClair(),
            u"34EF0D808EDA76403CC761A65DAB9CCC18FCDB792DD77EF59528BD98FB1738A8");
  // Folded: salt and password both, "{00112233-4455-6677-8899-aabbccddeeff}pate".
  EXPECT_EQ(CalculerEmpreinteMotDePasse(M(u"Pâté"), A, true).EnClair(),
            u"3F56B3BD78B11379AA77A00DBFA3903FC36E85F4F72B00998F1D5290A7503A62");
  EXPECT_EQ(CalculerEmpreinteMotDePasse(M(u"PATE"), A, true).EnClair(),
            u"3F56B3BD78B11379AA77A00DBFA3903FC36E85F4F72B00998F1D5290A7503A62");
}

TEST(SecretAuthentification, VerificationSelonLeStatut) {
  struct Cas {
    TypeStatutMotDePasse Statut;
    const char16_t* Tape;
    bool Accepte;
  } const cCas[] = {
      {SMDP_Personnalise, u"Pâté", true},          {SMDP_Personnalise, u"pâté", false},
      {SMDP_Personnalise, u"Pate", false},         {SMDP_ForcerModif, u"Pâté", true},
      {SMDP_PersonnaliseProjete, u"Pâté", true},   {SMDP_PersonnaliseProjete, u"PATE", true},
      {SMDP_PersonnaliseProjete, u"pâte", true},   {SMDP_PersonnaliseProjete, u"pates", false},
      {SMDP_Personnalise, u"", false},
  };
  for (const auto& C : cCas)
    EXPECT_EQ(SecretAvecAlea(C.Statut, u"Pâté").VerifierMotDePasse(M(C.Tape)), C.Accepte)
        << int(C.Statut) << " " << String(C.Tape).size();
}

TEST(SecretAuthentification, DeuxAleasDeuxEmpreintes) {
  TypeSecretAuthentification A, B;
  A.SurNouvelUtilisateurAvecMotDePasse(L(u"jean"), M(u"secret"));
  B.SurNouvelUtilisateurAvecMotDePasse(L(u"jean"), M(u"secret"));
  A.AffecterMotDePassePersonnalise(M(u"Motdepasse1"));
  B.AffecterMotDePassePersonnalise(M(u"Motdepasse1"));
  EXPECT_NE(A.Alea_.EnClair(), B.Alea_.EnClair());
  EXPECT_NE(A.EmpreinteMotDePasse_.EnClair(), B.EmpreinteMotDePasse_.EnClair());
  EXPECT_TRUE(A.VerifierMotDePasse(M(u"Motdepasse1")));
  EXPECT_TRUE(B.VerifierMotDePasse(M(u"Motdepasse1")));
  EXPECT_FALSE(A.VerifierMotDePasse(M(u"motdepasse1")));
  // Salt: a braced upper-case GUID text.
  const String LAlea = A.Alea_.EnClair();
  ASSERT_EQ(LAlea.size(), 38u);
  EXPECT_EQ(LAlea.front(), u'{');
  EXPECT_EQ(LAlea.back(), u'}');
  for (Char C : LAlea) EXPECT_FALSE(C >= u'a' && C <= u'z');
  EXPECT_EQ(A.MotDePasseInitial_.EnClair(), cMasqueMotDePasseInitial);
  EXPECT_EQ(A.StatutMDP_, SMDP_Personnalise);
}

TEST(SecretAuthentification, MotDePasseInitial) {
  TypeSecretAuthentification S;
  S.SurNouvelUtilisateurAvecMotDePasse(L(u"Émile"), M(u"Initial"));
  EXPECT_EQ(S.StatutMDP_, SMDP_Initial);
  EXPECT_EQ(S.EmpreinteEmpreinteLogin, CalculerEmpreinteEmpreinteLogin(L(u"emile")));
  EXPECT_TRUE(S.VerifierMotDePasse(M(u"Initial")));
  EXPECT_FALSE(S.VerifierMotDePasse(M(u"initial")));  // exact: a password is created without options
  EXPECT_FALSE(S.VerifierMotDePasse(M(u"Initia")));
  // The digest of the initial password is kept too, unfolded.
  EXPECT_EQ(S.EmpreinteMotDePasse_.EnClair(), CalculerEmpreinteMotDePasse(M(u"Initial"), S.Alea_, false).EnClair());
  // An initial password compared ignoring case.
  TypeMotDePasseOffusque LInsensible = M(u"Initial");
  LInsensible.ModeComparaison = {ocIgnorerCasse};
  S.AffecterMotDePasseInitial(LInsensible);
  EXPECT_TRUE(S.VerifierMotDePasse(M(u"INITIAL")));
  EXPECT_EQ(S.GetModeComparaisonMotDePasse(), TypeModeComparaison{ocIgnorerCasse});
  S.ForcerPersonnalisation();
  EXPECT_EQ(S.StatutMDP_, SMDP_ForcerModif);
}

TEST(SecretAuthentification, ExportDuMotDePasse) {
  TypeSecretAuthentification S;
  S.SurNouvelUtilisateurAvecMotDePasse(L(u"jean"), M(u"Initial"));
  EXPECT_EQ(S.StrMotDePasseExport(false, true), u"Initial");
  EXPECT_EQ(S.StrMotDePasseExport(true, true), u"Non publiable");
  EXPECT_EQ(S.StrMotDePasseExport(true, false), u"");
  S.AffecterMotDePassePersonnalise(M(u"Perso"));
  EXPECT_EQ(S.StrMotDePasseExport(false, true), u"Non publiable");
  EXPECT_EQ(S.StrMotDePasseExport(false, false), u"");
  TypeSecretAuthentification V;
  V.SurNouvelUtilisateurAvecMotDePasse(L(u"jean"), M(u""));
  EXPECT_TRUE(V.EstUnMotDePasseVide());
  EXPECT_EQ(V.StrMotDePasseExport(false, true), u"");
}

TEST(SecretAuthentification, ControleDuNouveauLogin) {
  TypeSecretAuthentification S;
  S.SurNouvelUtilisateurAvecMotDePasse(L(u"jean"), M(u"Dupont"));
  String LMessage;
  EXPECT_FALSE(S.ControlerNouveauLogin(L(u"JEAN"), LMessage, true));
  EXPECT_EQ(LMessage, u"Vous avez spécifié le même identifiant !");
  EXPECT_TRUE(S.ControlerNouveauLogin(L(u"JEAN"), LMessage, false));
  EXPECT_FALSE(S.ControlerNouveauLogin(L(u"j"), LMessage, true));
  EXPECT_EQ(LMessage, u"Le nouvel identifiant doit avoir au minimum 2 caractères.");
  EXPECT_FALSE(S.ControlerNouveauLogin(L(u"dupont"), LMessage, true));
  EXPECT_EQ(LMessage, u"Le nouvel identifiant doit être différent du mot de passe.");
  EXPECT_TRUE(S.ControlerNouveauLogin(L(u"jdupont"), LMessage, true));
  EXPECT_EQ(LMessage, u"");
}

TEST(SecretAuthentification, ConversionDeLAncienneForme) {
  TypeSecretAuthentification S;
  TypeMotDePasseOffusque LInsensible = M(u"Secret");
  LInsensible.ModeComparaison = {ocIgnorerCasse};
  S.Convertir(L(u"jean"), LInsensible, true, 12);
  // Salt: upper-case hexadecimal MD5 of "12-Secret".
  EXPECT_EQ(S.Alea_.EnClair(), u"BE5EBF32F1B2DFFB86DBCE7D86D52A06");
  EXPECT_EQ(S.StatutMDP_, SMDP_PersonnaliseProjete);
  EXPECT_TRUE(S.VerifierMotDePasse(M(u"SECRET")));
  EXPECT_EQ(S.MotDePasseInitial_.EnClair(), cMasqueMotDePasseInitial);

  S.Convertir(L(u"jean"), M(u"Secret"), true, 12);
  EXPECT_EQ(S.StatutMDP_, SMDP_Personnalise);
  EXPECT_FALSE(S.VerifierMotDePasse(M(u"SECRET")));
  EXPECT_TRUE(S.VerifierMotDePasse(M(u"Secret")));

  S.Convertir(L(u"jean"), M(u"Secret"), false, 12);
  EXPECT_EQ(S.StatutMDP_, SMDP_Initial);
  EXPECT_EQ(S.MotDePasseInitial_.EnClair(), u"Secret");

  TypeNetSecretAuthentificationAvantExpirationMDP LAncien;
  LAncien.StatutMDP = SMDP_Personnalise;
  LAncien.Alea = M(u"sel");
  LAncien.EmpreinteNumerique = CalculerEmpreinteMotDePasse(M(u"abc"), LAncien.Alea, false);
  LAncien.Login = L(u"Zoé");
  const auto R = CreateDepuisNetSecretAuthentificationAvantExpirationMDP(LAncien);
  EXPECT_EQ(R.EmpreinteEmpreinteLogin, CalculerEmpreinteEmpreinteLogin(L(u"zoe")));
  EXPECT_TRUE(R.VerifierMotDePasse(M(u"abc")));
}

TEST(SecretAuthentification, LoginVideSansEmpreinte) {
  TypeSecretAuthentification S;
  S.Initialiser();
  S.AffecterLogin(L(u"   "));
  EXPECT_TRUE(S.EmpreinteEmpreinteLogin.empty());
}

TEST(UtilitaireMotDePasse, ContraintesEtGeneration) {
  const Byte LOptions = cOGMDP_AvecAuMoinsUnChiffre | cOGMDP_AvecMelangeMinusculeMajuscule;
  EXPECT_TRUE(TUtilitaireMotDePasse::VerifContrainte(8, LOptions, u"Abcdefg7", {}, false, false));
  EXPECT_FALSE(TUtilitaireMotDePasse::VerifContrainte(8, LOptions, u"Abcdefg7", {}, true, true));
  bool T = false, C = false, R = false, I = false;
  EXPECT_FALSE(TUtilitaireMotDePasse::VerifContrainte(8, LOptions, u"abcdefg7", {}, false, false, T, C, R, I));
  EXPECT_TRUE(T);
  EXPECT_FALSE(TUtilitaireMotDePasse::VerifContrainte(12, LOptions, u"Abcdefg7", {}, false, false, T, C, R, I));
  EXPECT_TRUE(C);
  const String LGenere =
      TUtilitaireMotDePasse::GenererMotDePasseAleatoire({10, LOptions}).EnClair();
  EXPECT_EQ(LGenere.size(), 10u);
  EXPECT_TRUE(TUtilitaireMotDePasse::VerifContrainte(10, LOptions, LGenere, {}, false, false)) << LGenere.size();
  const String LPin = TUtilitaireMotDePasse::GenererCodePIN(6);
  ASSERT_EQ(LPin.size(), 6u);
  for (Char X : LPin) EXPECT_TRUE(X >= u'0' && X <= u'9');
}

}  // namespace test_SecretAuthentificationTest
}  // namespace cy


namespace cy {
namespace test_SecretAuthentificationTest {

class TFournisseurEssai : public TObjetInterfacable, public virtual IFournisseurChiffreurs {
  CY_CLASSE(TFournisseurEssai, TObjetInterfacable)
  CY_INTERFACES(IFournisseurChiffreurs)
 public:
  IPtr<IChiffreur> GetChiffreurNormal(bool) override { return FNormal; }
  IPtr<IChiffreur> GetChiffreurSensible(bool) override { return FSensible; }
  IPtr<IChiffreur> FNormal = CreerChiffreurAESAleatoire();
  IPtr<IChiffreur> FSensible = CreerChiffreurAESAleatoire();
};

TEST(DoubleAuthentification, CodePIN) {
  auto* LObjet = Construire<TFournisseurEssai>();
  IPtr<IFournisseurChiffreurs> LRef(LObjet);
  TypeGestionDoubleAuthentification G;
  G.Initialiser();
  EXPECT_EQ(G.Mode, MGDA_PasEncoreChoisi);
  // Three characters or fewer: nothing changes.
  G.AffecterCodePIN(TypeChaineChiffreeSensible::DepuisClair(u"123", *LObjet), *LObjet, true);
  EXPECT_EQ(G.Mode, MGDA_PasEncoreChoisi);
  EXPECT_TRUE(G.Alea_.IsEmpty());
  EXPECT_TRUE(G.EmpreinteCodePIN.IsEmpty());
  EXPECT_FALSE(G.Temporaire_);

  G.AffecterCodePIN(TypeChaineChiffreeSensible::DepuisClair(u"4321", *LObjet), *LObjet, true);
  EXPECT_EQ(G.Mode, MGDA_SaisieCodePIN);
  EXPECT_TRUE(G.Temporaire_);
  const String LAlea = TypeChaineChiffreeSensible::EnClair(G.Alea_, *LObjet);
  ASSERT_EQ(LAlea.size(), 20u);
  EXPECT_EQ(TypeChaineChiffreeSensible::EnClair(G.EmpreinteCodePIN, *LObjet),
            OctetsEnHexa(CalculerSHA256(LAlea + u"4321")));
  // Enciphered with the sensitive cipher, not the ordinary one.
  EXPECT_THROW(TypeChaineChiffree::EnClairAvecChiffreur(TypeChaineChiffree::CreateValChiffree(G.Alea_.FValeurChiffree),
                                                       *LObjet->FNormal),
               Exception);
  const TypeChaineChiffreeSensible LAvant = G.Alea_;
  G.AffecterCodePIN(TypeChaineChiffreeSensible::DepuisClair(u"4321", *LObjet), *LObjet, false);
  EXPECT_NE(TypeChaineChiffreeSensible::EnClair(G.Alea_, *LObjet), TypeChaineChiffreeSensible::EnClair(LAvant, *LObjet));
  EXPECT_FALSE(G.Temporaire_);
}

TEST(DoubleAuthentification, EnregistrementsDeSecurisation) {
  TypeInfosSecurisationCompte I;
  EXPECT_FALSE(I.AuMoinsUneActionEstNecessaire());
  I.FActions.Include(AIHMSC_ChoixStrategie);
  EXPECT_TRUE(I.AuMoinsUneActionEstNecessaire());
  EXPECT_TRUE(I.ActionAFaire(AIHMSC_ChoixStrategie));
  EXPECT_FALSE(I.ActionAFaire(AIHMSC_SaisieCodePINetSource));
  I.AffecterValeursSystemes(GSC_Navigateur, TypeMotDePasseOffusque::Create(u"id"), u"Firefox");
  EXPECT_EQ(I.FGenreSourceConnexion, GSC_Navigateur);
  EXPECT_EQ(I.FIdentifiantSysteme.EnClair(), u"id");
  auto S = TypeIdentifiantsSourceConnexion::Create(GSC_ApplicationMobile, TypeMotDePasseOffusque::Create(u"x"), {},
                                                   u"Téléphone");
  EXPECT_TRUE(S.FJetonReconnexionDoubleAuth.EstVide());
  S.AffecterJetonReconnexionDoubleAuth(TypeMotDePasseOffusque::Create(u"jeton"));
  EXPECT_EQ(S.FJetonReconnexionDoubleAuth.EnClair(), u"jeton");
  S.SupprimerJetonReconnexionDoubleAuth();
  EXPECT_TRUE(S.FJetonReconnexionDoubleAuth.EstVide());
}

}  // namespace test_SecretAuthentificationTest
}  // namespace cy

namespace cy {
namespace test_SecretAuthentificationTest {

// A base cipher whose secret was never renewed: one ordinary and one
// sensitive cipher, for reading and writing alike.
class TChiffreurBaseEssai : public TFournisseurEssai, public virtual IChiffreurBase {
  CY_CLASSE(TChiffreurBaseEssai, TFournisseurEssai)
  CY_INTERFACES(IChiffreurBase)
 public:
  void SetGestionSecret(IPtr<IGestionSecretChiffrementSymetrique>) override {}
  IPtr<IGestionSecretChiffrementSymetrique> GetGestionSecret() override { return {}; }
  bool NecessiteRechiffrement() override { return false; }
  IPtr<IChiffreur> GetChiffreur(Integer, TypeSensibiliteDonnees S) override {
    return S == SD_Sensible ? FSensible : FNormal;
  }
  void OublierAnciensChiffreurs() override {}
  TBytes Dechiffrer(const TBytes& A, Integer U, TypeSensibiliteDonnees S) override {
    return GetChiffreur(U, S)->Dechiffrer(A);
  }
  TBytes Chiffrer(const TBytes& A, TypeSensibiliteDonnees S) override { return GetChiffreur(1, S)->Chiffrer(A); }
};

TEST(DoubleAuthentification, FormesStockees) {
  auto* B = Construire<TChiffreurBaseEssai>();
  IPtr<IChiffreurBase> LRef(B);
  TypeGestionDoubleAuthentification G;
  G.AffecterCodePIN(TypeChaineChiffreeSensible::DepuisClair(u"98765", *B), *B, true);
  const auto LStocke = TypeNetGestionDoubleAuthentification::Depuis(G);
  const auto LRelu = LStocke.Deserialiser(*B, SD_Sensible);
  EXPECT_EQ(LRelu.Mode, MGDA_SaisieCodePIN);
  EXPECT_TRUE(LRelu.Temporaire_);
  EXPECT_EQ(LRelu.Alea_, G.Alea_);
  EXPECT_EQ(LRelu.EmpreinteCodePIN, G.EmpreinteCodePIN);
  // The older form held its values as ordinary data: enciphered again as sensitive.
  TypeNetGestionDoubleAuthentificationAvantPINTemporaire LAncien;
  LAncien.Mode = MGDA_SaisieCodePIN;
  LAncien.Alea.FValeurChiffree = TypeChaineChiffree::DepuisClairAvecChiffreur(u"sel-ancien", *B->FNormal).FValeurChiffree;
  const auto LConverti = LAncien.Deserialiser(*B);
  EXPECT_FALSE(LConverti.Temporaire_);
  EXPECT_EQ(LConverti.Mode, MGDA_SaisieCodePIN);
  EXPECT_EQ(TypeChaineChiffreeSensible::EnClair(LConverti.Alea_, *B), u"sel-ancien");
  EXPECT_TRUE(LConverti.EmpreinteCodePIN.IsEmpty());
}

}  // namespace test_SecretAuthentificationTest
}  // namespace cy

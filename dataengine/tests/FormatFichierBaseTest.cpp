// The base-file formatters: the choice of a reader by the file's first word,
// header information without loading, and the layout of a base file (header
// variants, version checks, data and command sections), byte for byte.
#include "FichierNetBaseEssai.h"

namespace cy::test_FormatFichierBaseTest {

using namespace cy::test_FichierNetBaseEssai;

// Reads a whole image through the base file; answers the gathered result.
IPtr<IResultat> LireImage(TBaseEssai& B, const TBytes& AImage) {
  B.SurMemoire(AImage);
  IPtr<IResultat> R;
  B.Fichier->Lire(R, cRenouvellementJamais, nullptr, nullptr);
  return R;
}

// The message of the failure of reading an image.
String EchecLecture(const TBytes& AImage) {
  TBaseEssai B;
  try {
    LireImage(B, AImage);
  } catch (const std::exception& E) {
    return TexteEchec(E);
  }
  return u"(aucune erreur)";
}

// The current-variant header with a given version and NetBase header, then
// PARAM and the given body.
TOctetsEssai EnteteCourante(const TArray<Cardinal>& AVersion, Integer ANombre = 2) {
  TOctetsEssai F;
  F.Mot(2120).Octet(1).Octet(6).Int32(4).Int32(6).Int32(0).Int32(static_cast<Integer>(AVersion.size()));
  for (Cardinal N : AVersion) F.Int32(static_cast<Integer>(N));
  F.Brut(EnteteNetBase(ANombre, 1, "BASE-ESSAI")).Hexa(u"91D2AFF4A53A924CBC3FCC16F3529D72").Octets(BlocSecretFixe());
  F.Texte("PARAM").Section(TOctetsEssai().Texte("PARAMS").Int32(2026));
  return F;
}

TOctetsEssai& Donnee(TOctetsEssai& F, const std::string& ANom, const TBytes& AOctets) {
  return F.Texte("DATA").Texte(ANom).Texte("TNetDonneeOctetsEssai").Section(TOctetsEssai().Octets(AOctets));
}

// ---- Choosing the reader -----------------------------------------------------------------------

TEST(ListeNetFormatterClass, LecteurChoisiParLePremierMot) {
  TBaseEssai B;
  struct TCas {
    TBytes Image;
    TNetFormatterClass Attendu;
  } LCas[] = {
      {{0x48, 0x08, 1, 6}, ClasseNetFormatter<TFormateurBaseEssai>()},    // 2120
      {{0x0E, 0x0D, 1, 6}, ClasseNetFormatter<TFormateurAncienEssai>()},  // 3342
      {{0x48}, nullptr},                                                   // one byte: word 0
      {{}, nullptr},
      {{0x07, 0x00, 1, 6}, nullptr},
  };
  for (const TCas& C : LCas) {
    TBytesStream S(C.Image);
    S.SetPosition(C.Image.empty() ? 0 : 1);
    IPtr<IFormatter> F = CreerFormateurBinaire(&S, false);
    EXPECT_EQ(B.NetBase->Liste->GetClasseLecture(F.get(), u"x.xnet"), C.Attendu) << UTF8Encode(OctetsEnHexa(C.Image));
    EXPECT_EQ(S.GetPosition(), C.Image.empty() ? 0 : 1) << "the position is put back";
  }
  EXPECT_EQ(B.NetBase->Liste->GetClasseEcriture(), ClasseNetFormatter<TFormateurBaseEssai>());
}

TEST(ListeNetFormatterClass, FormateurDeBaseNeLitNiNEcritRien) {
  TBaseEssai B;
  B.SurMemoire(FichierCourantFixe(true));
  TNetFormatter* F = ClasseNetFormatter<TFormateurMuetEssai>()->CreerSurFichier(B.Fichier.get(), nullptr);
  TCustomNetDonnee* N = reinterpret_cast<TCustomNetDonnee*>(1);
  TCommandeModification* C = reinterpret_cast<TCommandeModification*>(1);
  EXPECT_FALSE(F->LireEnteteEtParametres(0));
  EXPECT_FALSE(F->LireTagDonnee());
  EXPECT_FALSE(F->LireDonnee(N));
  EXPECT_EQ(N, nullptr);
  EXPECT_FALSE(F->LireTagCommande());
  EXPECT_FALSE(F->LireCommande(C));
  EXPECT_EQ(C, nullptr);
  EXPECT_FALSE(F->EcrireEnteteEtParametres(2, 0.0));
  EXPECT_EQ(F->TraduireNomNetDonnee(u"SMS", TypeVersion{7, 9}), u"SMS");
  EXPECT_EQ(F->GetFlux()->GetPosition(), 0);
  EXPECT_EQ(F->GetFlux()->GetSize(), static_cast<Int64>(FichierCourantFixe(true).size()));
  F->Free();
}

TEST(ListeNetFormatterClass, InfosDeFichierSansOuvrirLaBase) {
  TDossierEssai D;
  TBaseEssai B;
  TNetFormatterClass C = nullptr;
  TypeVersion V;
  TypeProduitBrenva P = PBV_NONASSIGNE;
  IPtr<IGestionSecretChiffrementSymetrique> G;
  EXPECT_EQ(B.NetBase->Liste->LireInfosFichier(0, D.Nom("absent.xnet"), C, V, P, G), -3);

  EcrireFichier(D.Nom("base.xnet"), FichierCourantFixe(true));
  EXPECT_EQ(B.NetBase->Liste->LireInfosFichier(0, D.Nom("base.xnet"), C, V, P, G), 1);
  EXPECT_EQ(C, ClasseNetFormatter<TFormateurBaseEssai>());
  EXPECT_EQ(V, (TypeVersion{2024, 1, 0}));
  EXPECT_EQ(P, PBV_CY);
  ASSERT_TRUE(G);
  const TBytes LBloc = BlocSecretFixe();
  EXPECT_EQ(G->GetEmpreinteSecret(), TBytes(LBloc.begin() + 16, LBloc.begin() + 48));

  // A header that reads well with an empty version is no valid file.
  TOctetsEssai E = EnteteCourante({});
  EcrireFichier(D.Nom("vide.xnet"), E.O);
  EXPECT_EQ(B.NetBase->Liste->LireInfosFichier(0, D.Nom("vide.xnet"), C, V, P, G), -1);
  // A first word that no class reads.
  EcrireFichier(D.Nom("autre.xnet"), {0x01});
  EXPECT_EQ(B.NetBase->Liste->LireInfosFichier(0, D.Nom("autre.xnet"), C, V, P, G), -1);
  EXPECT_EQ(C, nullptr);
  // A damaged canary: the reader's failure.
  TBytes LAbime = FichierCourantFixe(false);
  LAbime[68 + 12 + 3] ^= 1;
  EcrireFichier(D.Nom("abime.xnet"), LAbime);
  EXPECT_EQ(B.NetBase->Liste->LireInfosFichier(0, D.Nom("abime.xnet"), C, V, P, G), -1);
}

// ---- The current variant, byte for byte -------------------------------------------------------

TEST(FormatFichierBase, FichierAssembleALaMainLuPuisReecritOctetPourOctet) {
  TDossierEssai D;
  const TBytes LFixe = FichierCourantFixe(true);
  EcrireFichier(D.Nom("base.xnet"), LFixe);
  {
    TBaseEssai B(D.Nom("base.xnet"));
    B.Table(0)->Octets.clear();
    B.Table(1)->Octets.clear();
    ASSERT_FALSE(B.Fichier->Ouvrir(cModeOuvertureLectureEcriture, false));
    IPtr<IResultat> R;
    B.Fichier->Lire(R, cRenouvellementJamais, nullptr, nullptr);
    EXPECT_FALSE(R) << UTF8Encode(TexteResultat(R.get(), true));
    EXPECT_EQ(B.NetBase->Identifiant, u"BASE-ESSAI");
    EXPECT_EQ(B.NetBase->Options, 1u);
    EXPECT_EQ(B.NetBase->Produit, PBV_CY);
    EXPECT_EQ(B.NetBase->Pays, FRANCE);
    EXPECT_EQ(B.NetBase->VersionPreparee, (TypeVersion{2024, 1, 0}));
    EXPECT_EQ(B.Fichier->ParametresLus, u"PARAMS/2026");
    EXPECT_EQ(B.Table(0)->Octets, (TBytes{0x4D, 0x41}));
    EXPECT_EQ(B.Table(1)->Octets, (TBytes{0x53, 0x41, 0x4C}));
    EXPECT_EQ(B.NetBase->CommandesExecutees, (std::vector<String>{u"NO:SALLES:41", u"NO:MATIERES:42"}));
    EXPECT_TRUE(B.NetBase->Etats & (1u << cEtatNetBaseCommandesLues));
    EXPECT_EQ(B.NetBase->FinsParametres, 1);
    EXPECT_EQ(B.Serveur->FNbDechiffrerClient, 1);

    // The code's own file: a full save (same secret, current certificate),
    // then the two commands appended as the code writes them.
    B.Fichier->Ecrire(R, nullptr, SCC_CertificatActuel, 0.0, false, false, false, nullptr);
    EXPECT_FALSE(R) << UTF8Encode(TexteResultat(R.get(), true));
    EXPECT_EQ(OctetsEnHexa(LireFichier(D.Nom("base.xnet"))), OctetsEnHexa(FichierCourantFixe(false)));

    std::vector<TypeCommandeSerialisee> LCommandes;
    for (auto [LTable, LMethode] : {std::pair<int, Integer>{1, 41}, std::pair<int, Integer>{0, 42}}) {
      TCommandeNotification* C = Construire<TCommandeNotification>(B.Table(LTable));
      C->FInterface = GUID("{33221100-5544-7766-8899-AABBCCDDEEFF}");
      C->FNumeroMethode = LMethode;
      C->FParametres = {0x0A, 0x0B};
      C->FFlags = 5;
      C->FNumeroNotifie = 9;
      TBytesStream S;
      IPtr<IFormatter> F0 = CreerFormateurBinaire(&S, false);
      TNetFormatter* F = ClasseNetFormatter<TFormateurBaseEssai>()->CreerSurFormateur(F0.get(), nullptr);
      F->EcrireCommande(C);
      F->Free();
      C->Free();
      LCommandes.push_back({S.Bytes(), static_cast<Byte>(1u << ACS_EcritureDansFichier)});
    }
    EXPECT_FALSE(B.Fichier->EcrireCommandes(LCommandes));
    B.Fichier->Vider();
  }
  EXPECT_EQ(OctetsEnHexa(LireFichier(D.Nom("base.xnet"))), OctetsEnHexa(LFixe));
  struct stat S;
  ASSERT_EQ(::stat(UTF8Encode(D.Nom("base.xnet")).c_str(), &S), 0);
  EXPECT_EQ(S.st_mode & 0777, 0600u) << "a base file is its owner's only";
}

TEST(FormatFichierBase, EnteteEcriteEtRelue) {
  TBaseEssai B;
  B.SecretFixe();
  B.NetBase->Identifiant = u"Établissement-de-formation-professionnelle-Nord";  // 47 characters
  B.NetBase->Options = 2;
  B.NetBase->Pays = SUISSE;
  B.NetBase->VersionApplication = TypeVersion{2099, 9, 39, 7};
  TBytesStream LCible;
  IPtr<IFormatter> F = CreerFormateurBinaire(&LCible, false);
  B.SurMemoire({});
  IPtr<IResultat> R;
  B.Fichier->Ecrire(R, F.get(), SCC_CertificatActuel, 0.0, false, false, false, nullptr);
  EXPECT_FALSE(R);
  const TBytes O = LCible.Bytes();
  ASSERT_GT(O.size(), 100u);
  EXPECT_EQ(OctetsEnHexa(TBytes(O.begin(), O.begin() + 4)), u"48080106");
  // Identifier cut to its first 38 characters, in the single-byte code page.
  EXPECT_EQ(O[36 + 8], 38);
  EXPECT_EQ(O[36 + 8 + 1], 0xC9);

  TBaseEssai L;
  L.Table(0)->Octets.clear();
  EXPECT_FALSE(LireImage(L, O));
  EXPECT_EQ(L.NetBase->Identifiant, u"Établissement-de-formation-professionn");
  EXPECT_EQ(L.NetBase->Options, 2u);
  EXPECT_EQ(L.NetBase->Pays, SUISSE);
  EXPECT_EQ(L.NetBase->Produit, PBV_CY);
  EXPECT_EQ(L.NetBase->VersionPreparee, (TypeVersion{2099, 9, 39, 7}));
  EXPECT_EQ(L.Table(0)->Octets, (TBytes{0x4D, 0x41}));

  // Written for a client: kind of software 1.
  B.NetBase->Etats |= 1u << cEtatNetBaseEcritureClient;
  TBytesStream LClient;
  IPtr<IFormatter> FC = CreerFormateurBinaire(&LClient, false);
  B.Fichier->Ecrire(R, FC.get(), SCC_CertificatActuel, 0.0, false, false, false, nullptr);
  EXPECT_EQ(LireLE<Integer>(LClient.Bytes().data() + 8), GAI_Client);
}

TEST(FormatFichierBase, BaseSAVNonRetrogradableEnClient) {
  TBaseEssai B;
  B.SecretFixe();
  B.NetBase->Options = 0;
  TBytesStream LCible;
  IPtr<IFormatter> F = CreerFormateurBinaire(&LCible, false);
  B.SurMemoire({});
  IPtr<IResultat> R;
  try {
    B.Fichier->Ecrire(R, F.get(), SCC_CertificatActuel, 1.0, false, false, false, nullptr);
    ADD_FAILURE();
  } catch (const EExceptionEcritureFichier& E) {
    EXPECT_NE(TexteEchec(E).find(u"Impossible de rétrograder une base SAV en base Client"), String::npos) << UTF8Encode(TexteEchec(E));
  }
  EXPECT_EQ(LCible.GetSize(), 0) << "nothing reaches the target";
}

TEST(FormatFichierBase, VersionsRaisonnables) {
  struct TCas {
    TArray<Cardinal> Version;
    bool Acceptee;
  } LCas[] = {{{2099, 9, 39}, true}, {{2100, 0, 0}, false}, {{1, 10, 0}, false}, {{1, 0, 40}, false},
              {{2024, 9}, true},     {{2100}, false},      {{7}, true},          {{2024, 1, 0, 4000000000u}, true}};
  for (const TCas& C : LCas) {
    TOctetsEssai F = EnteteCourante(C.Version);
    Donnee(F, "MATIERES", {1});
    Donnee(F, "SALLES", {2});
    const String M = EchecLecture(F.O);
    if (C.Acceptee) {
      EXPECT_EQ(M, u"(aucune erreur)") << C.Version.size();
    } else {
      EXPECT_NE(M.find(u"Erreur lecture Entete version non raisonnable"), String::npos) << UTF8Encode(M);
    }
  }
}

TEST(FormatFichierBase, DefautsStructurelsArretentLaLecture) {
  auto Courant = [](auto AModifier) {
    TBytes O = FichierCourantFixe(true);
    AModifier(O);
    return O;
  };
  struct TCas {
    const char* Nom;
    TBytes Image;
    String Message;
  } LCas[] = {
      {"version de fichier 2", Courant([](TBytes& O) { O[2] = 2; }), u"Erreur lecture Entete Signature inconnue"},
      {"variante 7", Courant([](TBytes& O) { O[3] = 7; }), u"Erreur lecture Entete Signature inconnue"},
      {"canary", Courant([](TBytes& O) { O[20 + 12 + 48 + 5] ^= 0x40; }), u"Canary bloc chiffrement non vérifié"},
      {"produit hors énumération", Courant([](TBytes& O) { O[4] = 99; }), u"Erreur de lecture du flux"},
      {"pays hors énumération", Courant([](TBytes& O) { O[12] = 10; }), u"Erreur de lecture du flux"},
      {"PARAM absent", Courant([](TBytes& O) { O[20 + 12 + 48 + 16 + 4 + 1024 + 4] = 'X'; }),
       u"Signature parametres incorrecte"},
      {"fichier coupé dans l'entête", Courant([](TBytes& O) { O.resize(60); }), u"Erreur de lecture du flux"},
  };
  for (const TCas& C : LCas) {
    const String M = EchecLecture(C.Image);
    EXPECT_NE(M.find(C.Message), String::npos) << C.Nom << " : " << UTF8Encode(M);
    EXPECT_NE(M.find(u"TNetFichier.Lire : Erreur de lecture"), String::npos) << C.Nom;
  }
  // The canary is checked before any secret is built.
  TBaseEssai B;
  EXPECT_THROW(LireImage(B, LCas[2].Image), EExceptionLectureFichier);
  EXPECT_EQ(B.Serveur->FNbDechiffrerClient, 0);
}

TEST(FormatFichierBase, NombreDeTablesDeclareEtLu) {
  TOctetsEssai Moins = EnteteCourante({2024, 1}, 3);
  Donnee(Moins, "MATIERES", {1});
  Donnee(Moins, "SALLES", {2});
  EXPECT_NE(EchecLecture(Moins.O).find(u"Nombre de tables lues inférieur au nombre de tables écrites"), String::npos);
  TOctetsEssai Plus = EnteteCourante({2024, 1}, 1);
  Donnee(Plus, "MATIERES", {1});
  Donnee(Plus, "SALLES", {2});
  EXPECT_NE(EchecLecture(Plus.O).find(u"Nombre de tables lues inférieur au nombre de tables écrites"), String::npos);
}

TEST(FormatFichierBase, TableInconnueSauteeEtComptee) {
  TOctetsEssai F = EnteteCourante({2024, 1}, 3);
  Donnee(F, "MATIERES", {1});
  Donnee(F, "DISPARUE", {7, 7, 7});
  Donnee(F, "SALLES", {2});
  TBaseEssai B;
  std::vector<String> LClasses;
  B.SurMemoire(F.O);
  IPtr<IResultat> R;
  B.Fichier->Lire(R, 0, &LClasses, nullptr);
  ASSERT_TRUE(R);
  EXPECT_NE(TexteResultat(R.get(), true).find(
                u"La netdonnee DISPARUE est écrite dans le fichier mais n'est plus connue (peut-être normal)"),
            String::npos);
  EXPECT_EQ(B.Table(1)->Octets, TBytes{2}) << "reading went on after the unknown table";
  EXPECT_EQ(LClasses, (std::vector<String>{u"TXiMATIERES", u"TXiSALLES"}));
}

TEST(FormatFichierBase, TableLueDUneAutreTailleQueSaSection) {
  TOctetsEssai F = EnteteCourante({2024, 1});
  Donnee(F, "MATIERES", {1, 2, 3});
  Donnee(F, "SALLES", {2});
  TBaseEssai B;
  B.Table(0)->LectureCourte = true;
  try {
    LireImage(B, F.O);
    ADD_FAILURE();
  } catch (const EExceptionLectureFichier& E) {
    EXPECT_NE(TexteEchec(E).find(u"Différence de taille écrite et lue de la netdonnee MATIERES"), String::npos);
  }
}

TEST(FormatFichierBase, SectionAnnonceePlusGrandeQueLeFichier) {
  TOctetsEssai F = EnteteCourante({2024, 1});
  F.Texte("DATA").Texte("MATIERES").Texte("T").Int32(0x7FFFFFF0);
  const String M = EchecLecture(F.O);
  EXPECT_NE(M.find(u"La section MATIERES annonce"), String::npos) << UTF8Encode(M);
}

TEST(FormatFichierBase, AncienFormatNomsTraduitsEtTextesANSI) {
  // The older layout (3342) of this product: the same sections, texts in the
  // single-byte code page, a table stored under its old name.
  TOctetsEssai F;
  F.Mot(3342).Octet(1).Octet(6).Int32(4).Int32(6).Int32(0).Int32(2).Int32(7).Int32(9);
  F.Brut(EnteteNetBase(2, 0, "ANCIENNE")).Hexa(u"91D2AFF4A53A924CBC3FCC16F3529D72").Octets(BlocSecretFixe());
  F.Texte("PARAM").Section(TOctetsEssai().Octets(TBytes{0xC9, 't', 'e'}).Int32(7));
  Donnee(F, "MATIERES", {1});
  Donnee(F, "SMS", {5, 5});
  TBaseEssai B;
  B.NetBase->Ajouter(u"SMSENVOYE", {});
  const IPtr<IResultat> R = LireImage(B, F.O);
  EXPECT_FALSE(R) << UTF8Encode(TexteResultat(R.get(), true));
  EXPECT_EQ(B.Fichier->ParametresLus, u"Éte/7");
  EXPECT_EQ(B.NetBase->NetDonnees.back()->Octets, (TBytes{5, 5}));
  EXPECT_EQ(B.NetBase->Traducteur, nullptr) << "the translator is cleared after the read";
}

TEST(FormatFichierBase, VariantesAnciennesDEntete) {
  namespace fs = std::filesystem;
  TDossierEssai D;
  {
    const fs::path P = D.Chemin / "anciennes.secret";
    std::ofstream(P) << "cle=000102030405060708090A0B0C0D0E0F\nvi=0F0E0D0C0B0A09080706050403020100\n";
    fs::permissions(P, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    DefinirFichierSecretDeploiement(UTF8ToString(P.string()));
  }
  auto BlocNom = [](const std::string& ANom) {
    TBytes B(256, 0x20);
    B[0] = static_cast<Byte>(ANom.size());
    std::copy(ANom.begin(), ANom.end(), B.begin() + 1);
    return B;
  };
  auto Suite = [](TOctetsEssai& F) {
    F.Texte("PARAM").Section(TOctetsEssai().Texte("PARAMS").Int32(1));
    Donnee(F, "MATIERES", {1});
    Donnee(F, "SALLES", {2});
    return F.O;
  };
  struct TCas {
    const char* Nom;
    TBytes Image;
    TypeProduitBrenva Produit;
    TypeVersion Version;
    String Identifiant;
    TypePaysDistribution Pays;
  };
  std::vector<TCas> LCas;
  {
    TOctetsEssai F;
    F.Mot(2120).Octet(1).Octet(0).Brut(BlocNom("Tabula")).Int32(5).Int32(2).Int32(1).Int32(0).Int32(2);
    LCas.push_back({"variante 0", Suite(F), PBV_TABULA, TypeVersion{5, 2, 1, 0}, u"", FRANCE});
  }
  {
    TOctetsEssai F;
    TBytes H(44, 0);
    H[0] = 2;
    H[4] = 45;  // longer than the 39 places: at most 38 kept
    for (int I = 0; I < 39; ++I) H[static_cast<std::size_t>(5 + I)] = static_cast<Byte>('a' + I % 26);
    F.Mot(2120).Octet(1).Octet(1).Brut(BlocNom("calyra")).Int32(6).Int32(0).Int32(3).Int32(0).Brut(H);
    LCas.push_back({"variante 1", Suite(F), PBV_CY, TypeVersion{6, 0, 3, 0}, u"abcdefghijklmnopqrstuvwxyzabcdefghijkl", FRANCE});
  }
  {
    TOctetsEssai F;
    F.Mot(2120).Octet(1).Octet(2).Brut(BlocNom("ClientServeurTest")).Int32(7).Int32(1).Int32(0).Int32(0);
    F.Brut(EnteteNetBase(2, 3, "V2"));
    LCas.push_back({"variante 2", Suite(F), PBV_SRVESSAI, TypeVersion{7, 1, 0, 0}, u"V2", FRANCE});
  }
  {
    TOctetsEssai F;
    F.Mot(2120).Octet(1).Octet(3).Int32(2).Int32(2).Int32(8).Int32(1).Brut(EnteteNetBase(2, 0, "V3"));
    LCas.push_back({"variante 3", Suite(F), PBV_HORALIS, TypeVersion{8, 1}, u"V3", FRANCE});
  }
  {
    TOctetsEssai F;
    F.Mot(2120).Octet(1).Octet(4).Int32(4).Int32(2).Int32(1).Int32(2).Int32(9).Int32(2).Brut(EnteteNetBase(2, 0, "V4"));
    LCas.push_back({"variante 4", Suite(F), PBV_CY, TypeVersion{9, 2}, u"V4", ITALIE});
  }
  for (const TCas& C : LCas) {
    TBaseEssai B;
    IPtr<IResultat> R;
    try {
      R = LireImage(B, C.Image);
    } catch (const std::exception& E) {
      ADD_FAILURE() << C.Nom << " : " << UTF8Encode(TexteEchec(E));
      continue;
    }
    EXPECT_FALSE(R) << C.Nom;
    EXPECT_EQ(B.NetBase->Produit, C.Produit) << C.Nom;
    EXPECT_EQ(B.NetBase->VersionPreparee, C.Version) << C.Nom;
    EXPECT_EQ(B.NetBase->Identifiant, C.Identifiant) << C.Nom;
    EXPECT_EQ(B.NetBase->Pays, C.Pays) << C.Nom;
    EXPECT_EQ(B.Table(1)->Octets, TBytes{2}) << C.Nom;
    ASSERT_TRUE(B.NetBase->Secret) << C.Nom;
  }
  DefinirFichierSecretDeploiement(u"");
  // Without the deployment secret such a base is refused with a clear message.
  TBaseEssai B;
  try {
    LireImage(B, LCas[0].Image);
    ADD_FAILURE();
  } catch (const EExceptionLectureFichier& E) {
    EXPECT_NE(TexteEchec(E).find(u"aucun fichier de secret de déploiement"), String::npos) << UTF8Encode(TexteEchec(E));
  }
}

TEST(FormatFichierBase, CommandesSurBaseConvertie) {
  // A file of an older version holding commands, read by a program that does
  // not allow commands on a converted file.
  TOctetsEssai F = EnteteCourante({2023, 4});
  Donnee(F, "MATIERES", {1});
  Donnee(F, "SALLES", {2});
  F.Texte("CMD").Section(CorpsCommandeNotification("SALLES", 41));
  TBaseEssai B;
  EXPECT_THROW(LireImage(B, F.O), EExceptionLectureCommandesSurConversion);
  TBaseEssai A;
  A.NetBase->CommandesSurConversion = true;
  EXPECT_FALSE(LireImage(A, F.O));
  EXPECT_EQ(A.NetBase->CommandesExecutees.size(), 1u);
  // The same version: allowed.
  TBaseEssai M;
  M.NetBase->VersionApplication = TypeVersion{2023, 4, 9};
  EXPECT_FALSE(LireImage(M, F.O));
}

}  // namespace cy::test_FormatFichierBaseTest

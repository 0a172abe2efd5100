// Skeletons of base files: the cutting of elements into fingerprinted parts,
// the walk of a file, the rebuilt file, the fingerprint message and the
// rebuilding of a full stream from a minimal one and a cached copy.
#include "FichierNetBaseEssai.h"

namespace cy::test_SqueletteNetFichierTest {

using namespace cy::test_FichierNetBaseEssai;

TBytes Sha(const TBytes& O, std::size_t ADebut, std::size_t ATaille) {
  return CalculerSHA256(O.data() + ADebut, static_cast<Cardinal>(ATaille));
}

TBytes Motif(std::size_t N, Byte AGraine = 0) {
  TBytes R(N);
  for (std::size_t I = 0; I < N; ++I) R[I] = static_cast<Byte>(I * 7 + AGraine);
  return R;
}

// The articles of one table: idents 10, 20 .. 60, 5 bytes each from
// position 100, two articles per block.
class TFournisseurOffsetsEssai : public TObjetInterfacable, public virtual IFournisseurOffsetsArticles {
  CY_CLASSE(TFournisseurOffsetsEssai, TObjetInterfacable)
  CY_INTERFACES(IFournisseurOffsetsArticles)
 public:
  TArray<TypeBlocArticles> Blocs;
  TArray<TypeBlocArticles> GetBlocs(const String& ANom) override { return ANom == u"T" ? Blocs : TArray<TypeBlocArticles>(); }
  Boolean GetOffsetsDArticle(const String& ANom, TypeOffsetsDArticle& O) override {
    if (ANom != u"T") return false;
    O.NomNetDonnees = ANom;
    O.NombreArticlesParBloc = 2;
    O.PositionPremierArticle = 100;
    O.OffsetApresDernier = 30;
    O.Offsets = {{10, 0}, {20, 5}, {30, 10}, {40, 15}, {50, 20}, {60, 25}};
    return true;
  }
};

TEST(DecoupeurDonneesBrutes, DecoupageStatique) {
  IPtr<TDecoupeurDonneesBrutesStandard> D(Construire<TDecoupeurDonneesBrutesStandard>());
  EXPECT_TRUE(D->CalculerInfos(GES_NetDonnee, u"T", 10, TBytes()).empty());
  const TBytes O = Motif(65537);
  const auto P = D->CalculerInfos(GES_ParametresBase, u"PARAMETRES", 1000, O);
  ASSERT_EQ(P.size(), 3u);
  const Int64 LTailles[] = {32768, 32768, 1};
  for (std::size_t I = 0; I < 3; ++I) {
    EXPECT_EQ(P[I].Ordre, static_cast<Integer>(I));
    EXPECT_EQ(P[I].Debut, 1000 + static_cast<Int64>(I) * 32768);
    EXPECT_EQ(P[I].Taille, LTailles[I]);
    EXPECT_EQ(P[I].IdentDebut, 0u);
    EXPECT_EQ(P[I].Empreinte, Sha(O, I * 32768, static_cast<std::size_t>(LTailles[I])));
  }
  EXPECT_EQ(D->GetModeDecoupage(GES_NetDonnee, u"T"), MD_Statique) << "no offsets provider";
}

TEST(DecoupeurDonneesBrutes, DecoupageParBlocsDArticles) {
  IPtr<TFournisseurOffsetsEssai> F(Construire<TFournisseurOffsetsEssai>());
  F->Blocs = {{100, 10, 20}, {110, 30, 40}, {120, 50, 60}};
  IPtr<TDecoupeurDonneesBrutesStandard> D(Construire<TDecoupeurDonneesBrutesStandard>(32768, F.get()));
  const TBytes O = Motif(50);  // the element: 80 .. 130
  const auto P = D->CalculerInfos(GES_NetDonnee, u"T", 80, O);
  ASSERT_EQ(P.size(), 4u);
  struct {
    Integer Ordre;
    Int64 Debut, Taille;
    Cardinal De, A;
  } LAttendu[] = {{0, 80, 20, 0, 0}, {1, 100, 10, 10, 20}, {2, 110, 10, 30, 40}, {3, 120, 10, 50, 60}};
  for (std::size_t I = 0; I < 4; ++I) {
    EXPECT_EQ(P[I].Ordre, LAttendu[I].Ordre);
    EXPECT_EQ(P[I].Debut, LAttendu[I].Debut);
    EXPECT_EQ(P[I].Taille, LAttendu[I].Taille);
    EXPECT_EQ(P[I].IdentDebut, LAttendu[I].De);
    EXPECT_EQ(P[I].IdentFin, LAttendu[I].A);
    EXPECT_EQ(P[I].Empreinte, Sha(O, static_cast<std::size_t>(LAttendu[I].Debut - 80), static_cast<std::size_t>(LAttendu[I].Taille)));
  }
  EXPECT_EQ(D->GetModeDecoupage(GES_NetDonnee, u"T"), MD_FonctionInfosClient);
  EXPECT_EQ(D->GetModeDecoupage(GES_ParametresBase, u"T"), MD_Statique);
  // Blocks that do not lie in the element (another file's list): static cutting.
  F->Blocs = {{500, 10, 20}};
  EXPECT_EQ(D->CalculerInfos(GES_NetDonnee, u"T", 80, O).size(), 1u);
}

TEST(TypeOffsetsDArticle, ChercherIdentProche) {
  TypeOffsetsDArticle O;
  Integer K = 3;
  EXPECT_FALSE(O.ChercherIdentProche(5, K)) << "empty";
  O.Offsets = {{10, 0}, {20, 5}, {30, 10}, {40, 15}};
  struct {
    Cardinal Ident;
    Integer Depart;
    bool Trouve;
    Integer Fin;
  } LCas[] = {{30, 0, true, 2}, {30, 3, true, 2}, {25, 0, false, 2}, {25, 3, false, 2}, {45, 1, false, 4},
              {5, 2, false, 0},  {10, 9, true, 0},  {40, -4, true, 3}};
  for (const auto& C : LCas) {
    Integer J = C.Depart;
    EXPECT_EQ(O.ChercherIdentProche(C.Ident, J), C.Trouve) << C.Ident << " from " << C.Depart;
    EXPECT_EQ(J, C.Fin) << C.Ident << " from " << C.Depart;
  }
}

TEST(DecoupeurDonneesBrutes, PartsAligneesSurLesBlocsDuClient) {
  IPtr<TFournisseurOffsetsEssai> F(Construire<TFournisseurOffsetsEssai>());
  IPtr<TDecoupeurDonneesBrutesStandard> D(Construire<TDecoupeurDonneesBrutesStandard>(32768, F.get()));
  const TBytes LFichier = Motif(140, 3);
  TBytesStream S(LFichier);
  IPtr<IFormatter> Fo = CreerFormateurBinaire(&S, false);
  TElementSquelette E(u"T", GES_NetDonnee, 80, 50, &S, D.get());
  ASSERT_EQ(E.FModeDecoupage, MD_FonctionInfosClient);
  // The client: its part 0, articles 10-20, then 40-50 (it lacks 30 and 60).
  const std::vector<TypeEmpreinte> C = {{TBytes(32, 1), 0, 0}, {TBytes(32, 2), 10, 20}, {TBytes(32, 3), 40, 50}};
  const auto P = E.GetInfosDonneesBrute(Fo.get(), &C);
  struct {
    Integer Ordre;
    Cardinal De, A;
    Int64 Debut, Taille;
    bool Empreinte;
  } LAttendu[] = {{0, 0, 0, 80, 50, true},          {1, 10, 20, 100, 10, true}, {-3, 30, 30, 110, 5, false},
                  {2, 40, 50, 115, 10, true},       {-4, 60, 60, 125, 5, false}};
  ASSERT_EQ(P.size(), 5u);
  for (std::size_t I = 0; I < 5; ++I) {
    EXPECT_EQ(P[I].Ordre, LAttendu[I].Ordre) << I;
    EXPECT_EQ(P[I].IdentDebut, LAttendu[I].De) << I;
    EXPECT_EQ(P[I].IdentFin, LAttendu[I].A) << I;
    if (I > 0) {
      EXPECT_EQ(P[I].Debut, LAttendu[I].Debut) << I;
      EXPECT_EQ(P[I].Taille, LAttendu[I].Taille) << I;
    }
    if (I > 0 && LAttendu[I].Empreinte) {
      EXPECT_EQ(P[I].Empreinte, Sha(LFichier, static_cast<std::size_t>(LAttendu[I].Debut), static_cast<std::size_t>(LAttendu[I].Taille)));
    }
    if (!LAttendu[I].Empreinte) {
      EXPECT_TRUE(P[I].Empreinte.empty()) << I;
    }
  }
  S.SetPosition(7);
  const std::size_t LCache = D->GetNombreEmpreintesEnCache();
  EXPECT_EQ(E.GetInfosDonneesBrute(Fo.get(), &C).size(), 5u);
  EXPECT_EQ(D->GetNombreEmpreintesEnCache(), LCache) << "fingerprints of known parts come from the cache";
  EXPECT_EQ(S.GetPosition(), 7);
  // Without its offsets the cutter fails and the stored parts are answered.
  TElementSquelette E2(u"T", GES_NetDonnee, 80, 50, &S, D.get());
  E2.FNom = u"U";
  EXPECT_EQ(E2.GetInfosDonneesBrute(Fo.get(), &C).size(), E2.FInfosDonneesBrute.size());
}

// ---- Walking a base file -----------------------------------------------------------------------

TEST(SqueletteNetFichier, ElementsDUnFichierEtFichierRefait) {
  const TBytes LFixe = FichierCourantFixe(true);
  TBaseEssai B;
  B.SurMemoire(LFixe);
  IPtr<TDecoupeurDonneesBrutesStandard> D(Construire<TDecoupeurDonneesBrutesStandard>(16));
  IPtr<IResultat> R;
  TNetDatabaseFormatter* F = static_cast<TNetDatabaseFormatter*>(ClasseNetFormatter<TFormateurBaseEssai>()->CreerSurFichier(
      B.Fichier.get(), static_cast<IInterface*>(static_cast<IGestionChiffrementAsymSecretChiffrementSymetrique*>(B.Serveur.get()))));
  F->GetFlux()->SetPosition(5);
  std::unique_ptr<TSqueletteNetFichier> S(F->ConstruireSquelette(D.get()));
  EXPECT_EQ(F->GetFlux()->GetPosition(), 5);
  EXPECT_EQ(S->FEnteteNetFichier, (TypeEnteteNetFichier{2120, 1, 6}));
  EXPECT_TRUE(S->FGestionEnteteNetBase);
  EXPECT_EQ(S->FProduitEcrivain, PBV_CY);
  EXPECT_EQ(S->FTypeLogicielEcrivain, GAI_ServiceWeb);
  EXPECT_EQ(S->FVersionBase, (TypeVersion{2024, 1, 0}));
  EXPECT_EQ(S->FEnteteNetBase.GetIdentifiant(), u"BASE-ESSAI");
  EXPECT_EQ(S->FTailleEmpreinte, 32);
  EXPECT_TRUE(B.NetBase->Identifiant.empty()) << "the NetBase is not touched";
  // PARAM at 1124 (tag 9, size 4, body 14), the two tables, the commands.
  struct {
    const char16_t* Nom;
    TypeGenreElementSquelette Genre;
    Int64 Debut, Taille;
  } LAttendu[] = {{u"PARAMETRES", GES_ParametresBase, 1124, 27},
                  {u"MATIERES", GES_NetDonnee, 1151, 8 + 12 + 25 + 4 + 6},
                  {u"SALLES", GES_NetDonnee, 1206, 8 + 10 + 25 + 4 + 7},
                  {u"COMMANDES", GES_Commandes, 1260, static_cast<Int64>(LFixe.size()) - 1260}};
  ASSERT_EQ(S->GetNombreElements(), 4);
  for (Integer I = 0; I < 4; ++I) {
    TElementSquelette* E = S->GetElement(I);
    EXPECT_EQ(E->FNom, LAttendu[I].Nom);
    EXPECT_EQ(E->FGenre, LAttendu[I].Genre);
    EXPECT_EQ(E->FDebut, LAttendu[I].Debut) << I;
    EXPECT_EQ(E->FTaille, LAttendu[I].Taille) << I;
  }
  EXPECT_EQ(S->GetElement(0)->FInfosDonneesBrute.size(), 2u) << "27 bytes in parts of 16";
  EXPECT_TRUE(S->GetElement(3)->FInfosDonneesBrute.empty()) << "the commands are not cut";
  EXPECT_EQ(S->GetNombreElements(GenreDansEnsemble(GES_NetDonnee)), 2);
  EXPECT_EQ(S->GetNombreElements(GenreDansEnsemble(GES_NetDonnee) | GenreDansEnsemble(GES_Commandes)), 3);
  EXPECT_EQ(S->GetElementDeNom(u"SALLES", 1)->FNom, u"SALLES");
  EXPECT_EQ(S->GetElementDeNom(u"SALLES", 0), S->GetElement(2));
  try {
    S->GetElementDeNom(u"ABSENTE", 0);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Element de squelette introuvable ABSENTE");
  }

  // Rebuilt whole: the same file, with the secret block written again.
  TBytesStream LCible;
  IPtr<IFormatter> C = CreerFormateurBinaire(&LCible, false);
  F->EcrireDepuisSquelette(S.get(), C.get(), {}, 0);
  EXPECT_EQ(OctetsEnHexa(LCible.Bytes()), OctetsEnHexa(LFixe));
  EXPECT_EQ(F->GetFlux()->GetPosition(), 5);

  // Without a table (and a name the file does not hold): one table declared, one written.
  TBytesStream LSans;
  IPtr<IFormatter> CS = CreerFormateurBinaire(&LSans, false);
  F->EcrireDepuisSquelette(S.get(), CS.get(), {u"SALLES", u"ABSENTE"}, 0);
  TBaseEssai L;
  L.Table(1)->Octets = {9};
  L.SurMemoire(LSans.Bytes());
  L.Fichier->Lire(R, 0, nullptr, nullptr);
  EXPECT_FALSE(R) << UTF8Encode(TexteResultat(R.get(), true));
  EXPECT_EQ(L.Table(0)->Octets, (TBytes{0x4D, 0x41}));
  EXPECT_EQ(L.Table(1)->Octets, TBytes{9});
  EXPECT_EQ(L.NetBase->CommandesExecutees.size(), 2u);

  // Only the data sections.
  TBytesStream LDonnees;
  IPtr<IFormatter> CD = CreerFormateurBinaire(&LDonnees, false);
  F->EcrireDepuisSquelette(S.get(), CD.get(), {}, GenreDansEnsemble(GES_NetDonnee));
  EXPECT_EQ(LDonnees.Bytes(), TBytes(LFixe.begin() + 1151, LFixe.begin() + 1260));
  F->Free();
}

// ---- Fingerprint message -----------------------------------------------------------------------

TEST(SqueletteNetFichier, MessageDesEmpreintes) {
  const TBytes O = Motif(200);
  TBytesStream S(O);
  IPtr<TDecoupeurDonneesBrutesStandard> D(Construire<TDecoupeurDonneesBrutesStandard>(16));
  TSqueletteNetFichier Sq;
  TConstructeurSquelette Co(&Sq, D.get());
  Sq.AjouterElement(std::make_unique<TElementSquelette>(u"PARAMETRES", GES_ParametresBase, 0, 20, &S, D.get()));
  Sq.AjouterElement(std::make_unique<TElementSquelette>(u"COMMANDES", GES_Commandes, 20, 30, nullptr, nullptr));
  Sq.AjouterElement(std::make_unique<TElementSquelette>(u"T", GES_NetDonnee, 50, 0, &S, D.get()));
  auto E = std::make_unique<TElementSquelette>(u"U", GES_NetDonnee, 50, 10, nullptr, nullptr);
  TypeInfosDonneesBrute P;
  P.IdentDebut = 3;
  P.IdentFin = 8;
  P.Empreinte = {0xAB};  // a part without a full fingerprint is sent padded with zeros
  E->FInfosDonneesBrute = {P};
  Sq.AjouterElement(std::move(E));

  TOctetsEssai M;
  M.Int32(2).Int32(32).Int32(3);
  M.Texte("PARAMETRES").Int32(2).Int32(2).Brut(Sha(O, 0, 16)).Octet(0).Brut(Sha(O, 16, 4)).Octet(0);
  M.Texte("T").Int32(3).Int32(0);
  TBytes H(32, 0);
  H[0] = 0xAB;
  M.Texte("U").Int32(3).Int32(1).Brut(H).Octet(1).Int32(3).Int32(8);
  EXPECT_EQ(OctetsEnHexa(TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(&Sq)), OctetsEnHexa(M.O));

  const auto L = TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(M.O);
  ASSERT_EQ(L.size(), 3u);
  EXPECT_EQ(L[0].Nom, u"PARAMETRES");
  EXPECT_EQ(L[0].Empreintes.size(), 2u);
  EXPECT_EQ(L[2].Empreintes[0].IdentFin, 8u);
  // Hostile counts are refused before anything is allocated.
  TOctetsEssai Faux;
  Faux.Int32(2).Int32(32).Int32(0x7FFFFFFF);
  EXPECT_THROW(TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(Faux.O), EReadError);
}

// ---- Rebuilding from a minimal stream ----------------------------------------------------------

struct TCacheClient {
  // The cached file: 10 bytes of head, element A (40 bytes: parts 16, 16, 8)
  // and element B (12 bytes).
  TBytes Fichier = Motif(62, 11);
  TBytesStream Flux{Fichier};
  IPtr<IFormatter> F = CreerFormateurBinaire(&Flux, false);
  IPtr<TDecoupeurDonneesBrutesStandard> D{Construire<TDecoupeurDonneesBrutesStandard>(16)};
  TSqueletteNetFichier S;
  TCacheClient() {
    S.AjouterElement(std::make_unique<TElementSquelette>(u"A", GES_NetDonnee, 10, 40, &Flux, D.get()));
    S.AjouterElement(std::make_unique<TElementSquelette>(u"B", GES_NetDonnee, 50, 12, &Flux, D.get()));
  }
  TBytes Part(std::size_t ADebut, std::size_t ATaille) const {
    return TBytes(Fichier.begin() + static_cast<std::ptrdiff_t>(ADebut), Fichier.begin() + static_cast<std::ptrdiff_t>(ADebut + ATaille));
  }
};

TOctetsEssai& Morceau(TOctetsEssai& M, const TBytes& O) { return M.Int32(static_cast<Integer>(O.size())).Brut(O); }

TOctetsEssai& Fin(TOctetsEssai& M, const TBytes& ARefait, bool AAvecMD5, bool AFausserMD5 = false) {
  M.Int32(static_cast<Integer>(ARefait.size())).Octet(AAvecMD5 ? 1 : 0);
  if (AAvecMD5) {
    TBytes H = CalculerMD5(ARefait.data(), static_cast<Cardinal>(ARefait.size()));
    if (AFausserMD5) H[0] ^= 1;
    M.Brut(H);
  }
  return M;
}

TBytes Concat(std::initializer_list<TBytes> L) {
  TBytes R;
  for (const TBytes& B : L) R.insert(R.end(), B.begin(), B.end());
  return R;
}

TEST(ReconstitutionFlux, ElementsCompletsDuClient) {
  TCacheClient C;
  const TBytes T = {0xF0, 0xF1};
  const TBytes LRefait = Concat({T, C.Part(50, 12), C.Part(10, 40)});
  TOctetsEssai M;
  Morceau(M, T).Int32(2).Texte("B").Int32(SFES_CompletClient).Texte("A").Int32(SFES_CompletClient);
  Fin(M, LRefait, true);
  EXPECT_EQ(TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(M.O, C.F.get(), &C.S), LRefait);
}

TEST(ReconstitutionFlux, PartsDuClientEtMorceauxDuServeur) {
  TCacheClient C;
  const TBytes X = {0xAA, 0xAA, 0xAA}, Y = {0xBB}, Z = {0xCC, 0xCC};
  // A: client part 0, X in place of part 1, Y inserted, then part 2; B
  // filtered out; a new element Z from the server.
  const TBytes LRefait = Concat({C.Part(10, 16), X, Y, C.Part(42, 8), Z});
  TOctetsEssai M;
  Morceau(M, {});
  M.Int32(3).Texte("A").Int32(SFES_PartielClient).Int32(4).Int32(2);
  M.Int32(1);
  Morceau(M, X);
  M.Int32(-3);
  Morceau(M, Y);
  M.Texte("B").Int32(SFES_FiltrerServeur);
  M.Texte("N").Int32(SFES_CompletServeur);
  Morceau(M, Z);
  TOctetsEssai Bon = M;
  Fin(Bon, LRefait, true);
  EXPECT_EQ(OctetsEnHexa(TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(Bon.O, C.F.get(), &C.S)),
            OctetsEnHexa(LRefait));

  // The size is always checked, the digest only when flagged.
  TOctetsEssai SansMD5 = M;
  Fin(SansMD5, LRefait, false);
  EXPECT_EQ(TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(SansMD5.O, C.F.get(), &C.S), LRefait);
  TOctetsEssai LMD5Faux = M;
  Fin(LMD5Faux, LRefait, true, true);
  struct {
    const char* Nom;
    TBytes Message;
  } LFaux[] = {{"MD5", LMD5Faux.O},
               {"taille", TOctetsEssai(M).Int32(static_cast<Integer>(LRefait.size() + 1)).Octet(0).O}};
  for (const auto& F : LFaux) {
    try {
      TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(F.Message, C.F.get(), &C.S);
      ADD_FAILURE() << F.Nom;
    } catch (const EExceptionLectureStream& E) {
      EXPECT_EQ(TexteEchec(E), u"Problème d'intégrité du flux reconstitué") << F.Nom;
    }
  }
}

TEST(ReconstitutionFlux, FluxMinimalIncoherent) {
  TCacheClient C;
  TOctetsEssai Inconnu;
  Morceau(Inconnu, {}).Int32(1).Texte("Q").Int32(SFES_CompletClient);
  Fin(Inconnu, {}, false);
  try {
    TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(Inconnu.O, C.F.get(), &C.S);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Element de squelette introuvable Q");
  }
  TOctetsEssai HorsParts;  // a chunk in place of a part A does not have
  Morceau(HorsParts, {}).Int32(1).Texte("A").Int32(SFES_PartielClient).Int32(1).Int32(1).Int32(7);
  Morceau(HorsParts, {1});
  Fin(HorsParts, {}, false);
  EXPECT_THROW(TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(HorsParts.O, C.F.get(), &C.S),
               EExceptionLectureStream);
  TOctetsEssai Long;  // a chunk longer than the stream
  Long.Int32(1000);
  EXPECT_THROW(TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(Long.O, C.F.get(), &C.S), EReadError);
  TOctetsEssai Statut;
  Morceau(Statut, {}).Int32(1).Texte("A").Int32(9);
  EXPECT_THROW(TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(Statut.O, C.F.get(), &C.S), EReadError);
}

}  // namespace cy::test_SqueletteNetFichierTest

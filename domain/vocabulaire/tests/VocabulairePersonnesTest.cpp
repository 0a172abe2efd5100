#include <gtest/gtest.h>

#include "domain/vocabulaire/EnumerationsPersonnes.h"
#include "domain/vocabulaire/NetTableCY_Eleve_NetTypes_InfoNaissance.h"
#include "domain/vocabulaire/Type_Administre.h"
#include "domain/vocabulaire/Type_Adresse.h"
#include "foundation/base/Chaine.h"
#include "foundation/security/Chiffreur.h"

namespace test_VocabulairePersonnesTest {

using namespace cy;

// ---- Administered users --------------------------------------------------------------------

TEST(Administres, ConstruitsGroupesDAbordSansRepetition) {
  const Cardinal LUtilisateurs[] = {5, 3, 5};
  const Cardinal LGroupes[] = {9, 9};
  const TArray<TypeAdministre> R = ConstruireAdministres(LUtilisateurs, LGroupes);
  EXPECT_EQ(R, (TArray<TypeAdministre>{{Grp, 9}, {User, 3}, {User, 5}}));
  // Numbers are ordered as numbers, not by their bytes.
  const Cardinal LGrands[] = {256, 1};
  EXPECT_EQ(ConstruireAdministres(LGrands, {}), (TArray<TypeAdministre>{{User, 1}, {User, 256}}));

  TypeEnsemble<Cardinal> LU{77}, LG{78};
  SeparerAdministres(R, LU, LG);
  EXPECT_EQ(LU.Items(), (TArray<Cardinal>{3, 5}));
  EXPECT_EQ(LG.Items(), (TArray<Cardinal>{9}));
  SeparerAdministres({}, LU, LG);
  EXPECT_TRUE(LU.IsEmpty());
  EXPECT_TRUE(LG.IsEmpty());

  const IComparer<TypeAdministre>& C = TComparerAdministre::GetComparateur();
  EXPECT_EQ(C.Compare({Grp, 100}, {User, 1}), -1);
  EXPECT_EQ(C.Compare({User, 2}, {User, 1}), 1);
  EXPECT_EQ(C.Compare({User, 0x100}, {User, 0x2}), 1);
  EXPECT_EQ(C.Compare({Grp, 4}, {Grp, 4}), 0);
}

// ---- Addresses ---------------------------------------------------------------------------------

class FournisseurEssai : public TObjetInterfacable, public virtual IFournisseurChiffreurs {
  CY_CLASSE(FournisseurEssai, TObjetInterfacable)
  CY_INTERFACES(IFournisseurChiffreurs)
 public:
  IPtr<IChiffreur> Normal = CreerChiffreurAESDepuisSecret(String(u"adresses"));
  IPtr<IChiffreur> GetChiffreurNormal(bool) override { return Normal; }
  IPtr<IChiffreur> GetChiffreurSensible(bool) override { return Normal; }
};

TEST(Adresses, EgalesAuxClairsPresAucasse) {
  FournisseurEssai* LF = Construire<FournisseurEssai>();
  IPtr<IFournisseurChiffreurs> LGarde(static_cast<IFournisseurChiffreurs*>(LF));
  auto Adresse = [&](const char* ALigne1, const char* ACodePostal, Cardinal AVille) {
    TypeAdresse A;
    A.Adresse1 = TypeChaineChiffree::DepuisClair(UTF8ToString(ALigne1), *LF);
    A.Adresse3 = TypeChaineChiffree::DepuisClair(u"Bâtiment B", *LF);
    A.CodePostal = TypeChaineChiffree::DepuisClair(UTF8ToString(ACodePostal), *LF);
    A.Ville = AVille;
    A.NumeroPays = 1;
    return A;
  };
  const TypeAdresse A = Adresse("12 rue des Écoles", "75005", 7);
  // Enciphered twice with a fresh prefix: the bytes differ, the clear texts do not.
  const TypeAdresse B = Adresse("12 RUE DES ÉCOLES", "75005", 7);
  EXPECT_NE(A.Adresse1.FValeurChiffree, B.Adresse1.FValeurChiffree);
  EXPECT_TRUE(TypeAdresse::EgalDansContexte(A, B, *LF));
  EXPECT_FALSE(TypeAdresse::EgalDansContexte(A, Adresse("14 rue des Écoles", "75005", 7), *LF));
  EXPECT_FALSE(TypeAdresse::EgalDansContexte(A, Adresse("12 rue des Écoles", "75006", 7), *LF));
  EXPECT_FALSE(TypeAdresse::EgalDansContexte(A, Adresse("12 rue des Écoles", "75005", 8), *LF));
  TypeAdresse C = B;
  C.NumeroProvince = 3;
  EXPECT_FALSE(TypeAdresse::EgalDansContexte(A, C, *LF));
  EXPECT_TRUE(TypeAdresse::EgalDansContexte(TypeAdresse(), TypeAdresse(), *LF));
}

// ---- Trend of an average -------------------------------------------------------------------

TEST(EvolutionMoyenne, ToleranceBorneeEtTextes) {
  struct Cas {
    Double Valeur, Attendu;
  };
  const Cas LCas[] = {{49.99, 49.99}, {50.0, 50.0}, {80.0, 50.0}, {-1.0, 0.0}, {0.0, 0.0}, {0.5, 0.5}};
  for (const Cas& C : LCas) {
    TypeParamsEvolutionMoyenne P;
    P.SetTolerance(TypeNote(C.Valeur));
    EXPECT_DOUBLE_EQ(P.GetTolerance().Valeur, C.Attendu) << C.Valeur;
  }
  TypeParamsEvolutionMoyenne P;
  P.SetTolerance(TypeNote(std::numeric_limits<Double>::quiet_NaN()));
  EXPECT_EQ(P.GetTolerance().Valeur, 0.0);
  EXPECT_EQ(TexteEvolutionMoyenne(EM_NonRenseigne), u"Aucune");
  EXPECT_EQ(TexteEvolutionMoyenne(EM_EnBaisse), u"En Baisse");
}

// ---- Kinds of families -------------------------------------------------------------------------

TEST(GenresFamilles, IdentifiantsEtTextes) {
  EXPECT_EQ(TexteGenreFamilles(GF_GroupeUtilisateurs), u"Profils d'utilisation");
  EXPECT_EQ(TexteGenreFamilles(GF_Eleves), UTF8ToString("Étudiants"));
  EXPECT_EQ(TexteGenreFamilles(GF_PeriodesNotation), UTF8ToString("Périodes de notation"));
  EXPECT_EQ(TexteGenreFamilles(static_cast<TypeGenreFamilles>(21)), String());
  EXPECT_EQ(IdentifiantGenreFamilles(GF_TypologiesCours), u"GF_TypologiesCours");
  EXPECT_EQ(IdentifiantGenreFamilles(static_cast<TypeGenreFamilles>(21)), String());
  // Every identifier reads back to its value.
  for (int I = 0; I < NombreValeurs<TypeGenreFamilles>(); ++I) {
    TypeGenreFamilles G = GF_Cours;
    EXPECT_TRUE(TryGenreFamilleDepuisChaine(IdentifiantGenreFamilles(static_cast<TypeGenreFamilles>(I)), G)) << I;
    EXPECT_EQ(G, I);
  }
  struct Cas {
    const char16_t* Texte;
    bool Reconnu;
  };
  const Cas LCas[] = {{u"gf_matieres", false}, {u"GF_Inconnu", false}, {u"", false}, {u"GF_Salles ", false},
                      {u"GF_Matieres", true}};
  for (const Cas& C : LCas) {
    TypeGenreFamilles G = GF_Cours;
    EXPECT_EQ(TryGenreFamilleDepuisChaine(C.Texte, G), C.Reconnu);
    EXPECT_EQ(G, GF_Matieres);
    EXPECT_EQ(GenreFamilleDepuisChaine(C.Texte), GF_Matieres);
  }

  const TypeGenresFamilles S = GenresFamillesStandards();
  for (int I = 0; I < NombreValeurs<TypeGenreFamilles>(); ++I)
    EXPECT_EQ(S.Contains(static_cast<TypeGenreFamilles>(I)), I <= 15 && I != 8) << I;
  EXPECT_EQ(sizeof(TypeGenresFamilles), 4u);

  EXPECT_EQ(GenreFamilleUtilisateur(GF_GroupeUtilisateurs), GFBU_GroupeUtilisateurs);
  EXPECT_EQ(GenreFamilleUtilisateur(GF_Utilisateurs), GFBU_Utilisateur);
  EXPECT_EQ(GenreFamilleUtilisateur(GF_Salles), GFBU_Utilisateur);
  const TypeGenresFamillesBU LBU = GenresFamillesUtilisateurs({GF_Salles, GF_GroupeUtilisateurs});
  EXPECT_TRUE(LBU.Contains(GFBU_GroupeUtilisateurs));
  EXPECT_FALSE(LBU.Contains(GFBU_Utilisateur));
  EXPECT_TRUE(GenresFamillesUtilisateurs({GF_Salles}).Vide());
}

// ---- Visibility --------------------------------------------------------------------------------

TEST(Visibilite, GenresFamillesEtModesDeFiltre) {
  struct Cas {
    TypeGenreVisibilite Genre;
    bool Trouve;
    TypeGenresFamilles Familles;
    TypeModesFiltreVisibilite Modes;
  };
  const TypeModesFiltreVisibilite Oeil{MF_Oeil}, Acces{MF_AccesLimiteFamille}, Les2{MF_Oeil, MF_AccesLimiteFamille};
  const Cas LCas[] = {
      {GV_Matiere, true, {GF_Matieres}, Les2},
      {GV_Module, true, {GF_Modules}, Les2},
      {GV_Cursus, true, {GF_Cursus}, Les2},
      {GV_PanneauLumineux, true, {GF_PanneauLumineux}, Les2},
      {GV_Ressource, true, {GF_Professeurs, GF_Classes, GF_Groupes, GF_Salles}, Les2},
      {GV_Eleve, true, {GF_Eleves}, Les2},
      {GV_ModeleCours, false, {GF_Matieres}, Oeil},
      {GV_Famille, false, {GF_Matieres}, Oeil},
      {GV_Calendrier, true, {GF_Calendriers}, Les2},
      {GV_Entreprise, true, {GF_Entreprises}, Les2},
      {GV_Contact, true, {GF_Contacts}, Les2},
      {GV_PeriodeNotation, false, {GF_Matieres}, Les2},
      {GV_CalendrierNotation, true, {GF_CalendriersNotation}, Les2},
      {GV_TypologieCours, true, {GF_TypologiesCours}, Les2},
      {GV_Cours, true, {GF_Cours}, Acces},
      {GV_Appariteur, true, {GF_Appariteurs}, Acces},
      {GV_StageAlternance, true, {GF_Stage, GF_Alternance}, Acces},
  };
  ASSERT_EQ(std::size(LCas), static_cast<std::size_t>(NombreValeurs<TypeGenreVisibilite>()));
  for (const Cas& C : LCas) {
    SCOPED_TRACE(static_cast<int>(C.Genre));
    TypeGenresFamilles G{GF_Utilisateurs};
    EXPECT_EQ(GenresFamillesDeVisibilite(C.Genre, G), C.Trouve);
    EXPECT_EQ(memcmp(G.Octets, C.Familles.Octets, sizeof G.Octets), 0);
    EXPECT_EQ(ModesFiltreVisibilite(C.Genre).Octets[0], C.Modes.Octets[0]);
  }
}

// ---- Authors and levels ------------------------------------------------------------------------

TEST(IndividusAuteur, EnsemblesParGenre) {
  TypeTableauEnsemblesIndividusAuteur T;
  T.AjouterIndividu(TypeIndividuAuteur::Create(GIA_Parent, 8));
  T.AjouterIndividu(GIA_Parent, 2);
  T.AjouterIndividu(GIA_Parent, 8);
  TypeTableauIndividusAuteur LAutre;
  LAutre[GIA_Parent] = {5, 2};
  LAutre[GIA_Utilisateur] = {1};
  T.UnionAvec(LAutre);
  const TypeTableauIndividusAuteur R = T.VersTableau();
  EXPECT_EQ(R[GIA_Parent], (TArray<Cardinal>{2, 5, 8}));
  EXPECT_EQ(R[GIA_Utilisateur], (TArray<Cardinal>{1}));
  EXPECT_TRUE(R[GIA_Enseignant].empty());
  EXPECT_EQ(GenresEnTableau({GIA_Utilisateur, GIA_Enseignant, GIA_Parent}),
            (TArray<TypeGenreIndividuAuteur>{GIA_Enseignant, GIA_Parent, GIA_Utilisateur}));
  EXPECT_TRUE(GenresEnTableau({}).empty());
}

TEST(MaximiserNiveau, NiveauPuisValeur) {
  struct Cas {
    TypeNiveauEtValeur Cible, Source, Attendu;
  };
  const Cas LCas[] = {
      {{1, 50}, {2, 3}, {2, 3}},    // higher level: level and value taken
      {{2, 3}, {2, 7}, {2, 7}},     // equal level, greater value
      {{2, 7}, {2, 3}, {2, 7}},     // equal level, smaller value
      {{3, -1}, {2, 100}, {3, -1}}, // lower level
      {{0, -5}, {0, -2}, {0, -2}},
  };
  for (const Cas& C : LCas) {
    TypeNiveauEtValeur T = C.Cible;
    MaximiserNiveau(T, C.Source);
    EXPECT_EQ(T, C.Attendu) << int(C.Cible.Niveau) << " " << C.Cible.Valeur;
  }
}

TEST(InfoNaissance, DispositionsParVersion) {
  const PTypeInfo T = TypeInfo<TypeNetInfoNaissance>();
  ASSERT_NE(T, nullptr);
  TypeNetInfoNaissance L;
  L.Sexe = TS_Feminin;
  L.DepartementNaissance = u"69";
  L.IdentPays = 4;
  EXPECT_EQ(L.IdentLieu, 0u);
  TypeNetInfoNaissance_Avant2024 A;
  EXPECT_EQ(A.Sexe, TS_Masculin);
}

}  // namespace test_VocabulairePersonnesTest

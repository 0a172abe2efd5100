// The rows of the external files: one per kind and path, the lookups that
// never raise, the print formats that refer to them, and the shared table
// handed by class name to the tables below it.
#include <gtest/gtest.h>

#include "CommunProduits/fichiers/TableCP_FichierExterne.h"
#include "domain/base/RegistreBaseCY.h"
#include "tables/referentiels/TableCY_FormatImpression.h"
#include "tables/referentiels/TableCY_Pays.h"

namespace cy {
namespace test_FichierExterneTest {

TypeFichierExterne Fichier(Cardinal AGenre, const String& AChemin) {
  TypeFichierExterne L;
  L.Genre = AGenre;
  L.CheminRelatif_ = TChainePartagee(AChemin);
  L.Taille = 3;
  L.Checksum = TBytes(16, 7);
  return L;
}

TEST(FichierExterne, UnArticleParGenreEtChemin) {
  TXiFichierExterne T;
  TypeFichierExterne A = Fichier(2, u"logos/ecole.png"), B = Fichier(2, u"fonds/bleu.jpg"), C = Fichier(5, u"logos/ecole.png");
  const Cardinal NA = T.Creer(A), NB = T.Creer(B), NC = T.Creer(C);
  struct {
    const char* Cas;
    Cardinal Genre;
    const char16_t* Chemin;
    bool Accepte;
  } const kCas[] = {
      {"same kind and path", 2, u"logos/ecole.png", false},
      {"same path in another case", 2, u"LOGOS/Ecole.PNG", false},
      {"same path, another kind", 3, u"logos/ecole.png", true},
  };
  for (const auto& K : kCas) {
    SCOPED_TRACE(K.Cas);
    TypeFichierExterne L = Fichier(K.Genre, K.Chemin);
    if (K.Accepte)
      EXPECT_NE(T.Creer(L), 0u);
    else
      EXPECT_THROW(T.Creer(L), EExceptionCreationImpossible);
  }
  EXPECT_EQ(T.NumeroDeChemin(2, u"Logos/Ecole.png"), NA);
  EXPECT_EQ(T.NumeroDeChemin(5, u"logos/ecole.png"), NC);
  EXPECT_EQ(T.NumeroDeChemin(4, u"logos/ecole.png"), 0u);
  Cardinal N = 0;
  EXPECT_TRUE(T.TrouverChemin(2, u"fonds/bleu.jpg", N));
  EXPECT_EQ(N, NB);
  EXPECT_FALSE(T.ExisteChemin(2, u"fonds/rouge.jpg"));
  // Kind 2 in path order.
  EXPECT_EQ(T.NumerosDuGenre(2), (std::vector<Cardinal>{NB, NA}));
  EXPECT_EQ(T.GetGenre(NC), 5u);
  EXPECT_EQ(T.GetChecksum(NA), TBytes(16, 7));
  EXPECT_EQ(T.GetNomFichier(NA), u"ecole.png");
  // Absent files: 0 and empty, no exception.
  EXPECT_EQ(T.GetGenre(99), 0u);
  EXPECT_TRUE(T.GetChecksum(99).empty());
  EXPECT_EQ(T.GetNomFichier(0), u"");
}

TEST(FichierExterne, FormatsDImpressionQuiLeNomment) {
  TXiFichierExterne F;
  TXiFormatImpression Formats(&F);
  TTablesXi L;
  L.Ajouter(&F);
  L.Ajouter(&Formats);
  L.DeclarerReferencements();
  TypeFichierExterne LFichier = Fichier(1, u"modeles/Bulletin.mimp");
  const Cardinal NF = F.Creer(LFichier);
  TypeFormatImpression LFormat;
  LFormat.NomDuFormat = TChainePartagee(u"Bulletin");
  LFormat.NumeroFichierExterne = NF;
  Formats.Creer(LFormat);
  EXPECT_THROW(F.Supprimer({NF}), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(F.EstArticleReference(NF));
}

// What a creation function receives, over one table.
class TContexteUneTable : public TContexteRegistreBaseCY {
 public:
  explicit TContexteUneTable(TObject* ATable) : FTable(ATable) {}
  TObject* Table(Integer) const override { return FTable; }
  TObject* Parametres(Integer) const override { return nullptr; }
  TObject* Requetes(Integer) const override { return nullptr; }
  TObject* Usine() const override { return nullptr; }
  IAccesseurLectureSessionCourante* AccesseurSessionCourante() const override { return nullptr; }
  IGestionBaseUtilisateurs* GestionBaseUtilisateurs() const override { return nullptr; }

 private:
  TObject* FTable;
};

// Derived from the external files, as a product may do.
class TXiFichierExterneDerive : public TXiFichierExterne {
  CY_CLASSE(TXiFichierExterneDerive, TXiFichierExterne)
};

TEST(FichierExterne, RemisParSonNomDeClasse) {
  TXiFichierExterne F;
  TXiFichierExterneDerive D;
  TXiPays P;
  EXPECT_EQ(TContexteUneTable(&F).TableNommeeDe<TXiClientServeur_>(39, u"TXiFichierExterne"), &F);
  EXPECT_EQ(TContexteUneTable(&D).TableNommeeDe<TXiClientServeur_>(39, u"TXiFichierExterne"), &D);
  // Another table under that rank, or none: refused, never handed out.
  for (TObject* O : {static_cast<TObject*>(&P), static_cast<TObject*>(nullptr)}) {
    try {
      TContexteUneTable(O).TableNommeeDe<TXiClientServeur_>(39, u"TXiFichierExterne");
      ADD_FAILURE() << "a table of another class was handed out";
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), u"Objet de la base absent : TXiFichierExterne (rang 39)");
    }
  }
}

}  // namespace test_FichierExterneTest
}  // namespace cy

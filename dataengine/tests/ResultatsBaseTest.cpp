// Results of refused table operations: messages (with the debug detail of
// index refusals), error and cancellation answers, the byte form and the
// registration that lets the other side of a call read them back; and the
// article correctors that repair a bad reference field.
#include <gtest/gtest.h>

#include "TablesEssaiCS.h"
#include "dataengine/CorrecteurArticle.h"
#include "dataengine/ResultatsBase.h"
#include "foundation/base/OptionsLibrairies.h"
#include "foundation/serialisation/FormatSerialisation.h"
#include "foundation/serialisation/tests/OutilsTest.h"

namespace test_ResultatsBaseTest {

using namespace ::cy;
using namespace ::cy::test;

// A table binding that only gives its stored name.
class TNetXiResultatsEssai : public TObjetInterfacable, public virtual IPersistanceXi {
  CY_CLASSE(TNetXiResultatsEssai, TObjetInterfacable)
  CY_INTERFACES(IPersistanceXi)
 public:
  explicit TNetXiResultatsEssai(String ANom) : FNom(std::move(ANom)) {}
  Cardinal Creer(const void*) override { throw EInvalidOperation(u"non prévu"); }
  void Modifier(Cardinal, const void*) override { throw EInvalidOperation(u"non prévu"); }
  void Supprimer(const std::vector<Cardinal>&) override { throw EInvalidOperation(u"non prévu"); }
  String GetNom() override { return FNom; }
  String FNom;
};

struct TOptionDebug {
  explicit TOptionDebug(bool AValeur) : FAvant(OptionsLibrairies().debug) { OptionsLibrairies().debug = AValeur; }
  ~TOptionDebug() { OptionsLibrairies().debug = FAvant; }
  bool FAvant;
};

IPtr<IResultat> Relire(const TBytes& AOctets) {
  IPtr<IResultat> R;
  LireBinaire(AOctets, [&](TBinaryFormatter& F) {
    R = F.ReadObjet(TFSTout::Classe()).Conserver<IResultat>();
    ASSERT_TRUE(R);
    EXPECT_EQ(F.GetFlux()->Restant(), 0);
  });
  return R;
}

struct TTablesResultatsEssai {
  TTableMatieresEssaiCS Matieres;
  TTableSallesEssaiCS Salles;
  TTableCoursEssaiCS Cours;
  TTablesResultatsEssai() {
    TTablesXi L;
    L.Ajouter(&Matieres);
    L.Ajouter(&Salles);
    L.Ajouter(&Cours);
    L.DeclarerReferencements();
  }
  Cardinal Matiere(const String& ANom) {
    TypeMatiereEssaiCS M;
    M.Nom = ANom;
    return Matieres.Creer(M);
  }
  Cardinal Salle(const String& ANom) {
    TypeSalleEssaiCS S;
    S.Nom = ANom;
    return Salles.Creer(S);
  }
  Cardinal Cours_(const String& ALibelle, Cardinal AMatiere, Cardinal ASalle) {
    TypeCoursEssaiCS C;
    C.Libelle = ALibelle;
    C.Matiere = AMatiere;
    C.Salle = ASalle;
    return Cours.Creer(C);
  }
};


TEST(ResultatsBase, MessagesErreursEtAnnulations) {
  struct TCas {
    IPtr<IResultat> R;
    const char16_t* Message;
    bool Annulation;
  };
  const TCas LCas[] = {
      {CreerResultat<TResultatBase>(), u"", false},
      {CreerResultat<TResultatBaseOperationTable>(), u"", false},
      {CreerResultat<TResultatBaseArticleInexistant>(), u"Article Inexistant", false},
      {CreerResultat<TResultatBaseInfosIndex>(), u"", false},
      {CreerResultat<TResultatBaseCreationImpossible>(), u"Cet article existe déjà", false},
      {CreerResultat<TResultatBaseModificationImpossible>(), u"Modification impossible", false},
      {CreerResultat<TResultatBaseSuppressionImpossible>(), u"Suppression impossible", false},
      {CreerResultat<TResultatBaseArticleParDefaut>(), u"Le traitement n'est pas autorisé sur un article par défaut",
       false},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(UTF8Encode(dynamic_cast<TObject*>(C.R.get())->ClassName()));
    EXPECT_EQ(C.R->GetMessage(), C.Message);
    EXPECT_TRUE(C.R->EstErreur());
    EXPECT_EQ(C.R->EstAnnulation(), C.Annulation);
  }
  EXPECT_TRUE(Supports<IBaseArticleInexistant>(LCas[2].R.get()));
  EXPECT_FALSE(Supports<IBaseArticleInexistant>(LCas[6].R.get()));
}

TEST(ResultatsBase, RefusParIndexEstUneAnnulationAvecDetailEnDebug) {
  IPtr<IPersistanceXi> N(static_cast<IPersistanceXi*>(Construire<TNetXiResultatsEssai>(u"COURS")));
  IPtr<IResultat> C = CreerResultat<TResultatBaseCreationImpossible>(N.get(), String(u"IndexNom"));
  IPtr<IResultat> M = CreerResultat<TResultatBaseModificationImpossible>(N.get(), String(u"IndexNom"));
  IPtr<IResultat> SansBinding = CreerResultat<TResultatBaseCreationImpossible>(nullptr, String(u"IndexNom"));
  {
    TOptionDebug D(false);
    EXPECT_EQ(C->GetMessage(), u"Cet article existe déjà");
    EXPECT_EQ(M->GetMessage(), u"Modification impossible");
  }
  {
    TOptionDebug D(true);
    EXPECT_EQ(C->GetMessage(), u"Cet article existe déjà: IndexNom (COURS)");
    EXPECT_EQ(M->GetMessage(), u"Modification impossible: IndexNom (COURS)");
    EXPECT_EQ(SansBinding->GetMessage(), u"Cet article existe déjà: IndexNom (?\?\?)");
    // No index text: no detail, and an ordinary error.
    EXPECT_EQ(CreerResultat<TResultatBaseCreationImpossible>(N.get())->GetMessage(), u"Cet article existe déjà");
  }
  EXPECT_TRUE(C->EstAnnulation());
  EXPECT_TRUE(C->EstErreur());
  EXPECT_TRUE(M->EstAnnulation());
  EXPECT_FALSE(CreerResultat<TResultatBaseCreationImpossible>(N.get())->EstAnnulation());
  // A cancellation travels as the cancellation exception.
  EXPECT_TRUE(dynamic_cast<EResultatAnnulation*>(C->CreerException().get()));
  EXPECT_FALSE(dynamic_cast<EResultatAnnulation*>(CreerResultat<TResultatBaseSuppressionImpossible>()->CreerException().get()));
}

// The byte form, assembled by hand: the class name, the sub-results, then the
// index text for the index refusals. Read back without writing first, so
// that only the registration can make the class known.
TEST(ResultatsBase, FormeBinaireEtEnregistrement) {
  struct TCas {
    const char* Nom;
    bool AvecIndex;
  };
  const TCas LCas[] = {{"TRESULTATBASEARTICLEINEXISTANT", false},
                       {"TRESULTATBASESUPPRESSIONIMPOSSIBLE", false},
                       {"TRESULTATBASECREATIONIMPOSSIBLE", true},
                       {"TRESULTATBASEMODIFICATIONIMPOSSIBLE", true},
                       {"TRESULTATBASEARTICLEPARDEFAUT", false}};
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    Octets O;
    O.Chaine(C.Nom).Int32(1).Chaine("TERREUR").Int32(0).Chaine("sous");
    if (C.AvecIndex) O.Chaine("IndexNom");
    IPtr<IResultat> R = Relire(O);
    ASSERT_TRUE(R);
    EXPECT_EQ(UpperCase(dynamic_cast<TObject*>(R.get())->ClassName()), UTF8ToString(C.Nom));
    ASSERT_EQ(R->GetNombreResultats(), 1);
    EXPECT_EQ(R->GetResultats()[0]->GetMessage(), u"sous");
    if (C.AvecIndex) {
      EXPECT_EQ(dynamic_cast<TResultatBaseInfosIndex*>(R.get())->GetInfosIndex(), u"IndexNom");
      EXPECT_TRUE(R->EstAnnulation());
    }
    // Written again, the same bytes.
    EXPECT_EQ(Hexa(EcrireBinaire([&](TBinaryFormatter& F) { F.WriteObjet(R.get(), TFSTout::Classe()); })), Hexa(O));
  }
  // A stream cut inside the index text is refused.
  Octets Tronque;
  Tronque.Chaine("TRESULTATBASECREATIONIMPOSSIBLE").Int32(0).Int32(20).Brut({'I', 'n'});
  EXPECT_THROW(Relire(Tronque), Exception);
}

// ---- Article correctors ----

TEST(CorrecteurArticle, PreparerNAccepteQuUnChampReference) {
  TTablesResultatsEssai B;
  struct TCas {
    const char16_t* Champ;
    bool Accepte;
  };
  const TCas LCas[] = {{u"Salle", true}, {u"Matiere", true}, {u"Libelle", false}, {u"Actif", false}, {u"Absent", false}};
  for (const auto& C : LCas) {
    SCOPED_TRACE(UTF8Encode(C.Champ));
    IPtr<ICorrecteurArticle> K(static_cast<ICorrecteurArticle*>(Construire<TCorrecteurModification>(String(C.Champ), 0u)));
    EXPECT_EQ(K->Preparer(nullptr, &B.Cours), C.Accepte);
    EXPECT_EQ(K->GetInfoChamp() != nullptr, C.Accepte);
  }
}

TEST(CorrecteurArticle, CorrectionsEtLeursTextes) {
  TTablesResultatsEssai B;
  const Cardinal M = B.Matiere(u"Maths");
  const Cardinal S = B.Salle(u"A1");
  const Cardinal C1 = B.Cours_(u"c1", M, S);
  const Cardinal C2 = B.Cours_(u"c2", M, S);

  // The corrector that does nothing.
  IPtr<ICorrecteurArticle> Rien(static_cast<ICorrecteurArticle*>(Construire<TCorrecteurArticle>(String(u"Salle"))));
  ASSERT_TRUE(Rien->Preparer(nullptr, &B.Cours));
  IPtr<IErreur> E = InterfaceDe<IErreur>(CreerErreur(u"avant"));
  Rien->Corriger(E, C1);
  EXPECT_FALSE(E);

  // A fixed value written into the field.
  IPtr<ICorrecteurArticle> Modif(static_cast<ICorrecteurArticle*>(Construire<TCorrecteurModification>(String(u"Salle"), 0u)));
  ASSERT_TRUE(Modif->Preparer(nullptr, &B.Cours));
  Modif->Corriger(E, C1);
  ASSERT_TRUE(E);
  EXPECT_TRUE(E->EstErreur());
  EXPECT_EQ(E->GetMessage(), u"Modification article effectuée");
  EXPECT_EQ(B.Cours.Ligne(C1).Salle, 0u);
  EXPECT_EQ(B.Cours.Ligne(C1).Libelle, u"c1");
  Modif->Corriger(E, 999);
  EXPECT_EQ(E->GetMessage(), u"Modification article impossible - Numero invalide");

  // A value the table refuses (a required reference set to none).
  IPtr<ICorrecteurArticle> ModifRefusee(
      static_cast<ICorrecteurArticle*>(Construire<TCorrecteurModification>(String(u"Matiere"), 0u)));
  ASSERT_TRUE(ModifRefusee->Preparer(nullptr, &B.Cours));
  ModifRefusee->Corriger(E, C2);
  EXPECT_EQ(E->GetMessage(), u"Modification article impossible (Erreur de référencement)");
  EXPECT_EQ(B.Cours.Ligne(C2).Matiere, M);

  // Deletion, then deletion of what is gone, then of a referenced article.
  IPtr<ICorrecteurArticle> Suppr(static_cast<ICorrecteurArticle*>(Construire<TCorrecteurSuppression>(String(u"Salle"))));
  ASSERT_TRUE(Suppr->Preparer(nullptr, &B.Cours));
  Suppr->Corriger(E, C1);
  EXPECT_EQ(E->GetMessage(), u"Suppression article effectuée");
  EXPECT_FALSE(B.Cours.ExisteArticle(C1));
  Suppr->Corriger(E, C1);
  EXPECT_EQ(E->GetMessage(), u"Suppression article impossible (Article inexistant)");
  IPtr<ICorrecteurArticle> SupprMatiere(
      static_cast<ICorrecteurArticle*>(Construire<TCorrecteurSuppression>(String(u"Ident"))));
  ASSERT_TRUE(SupprMatiere->Preparer(nullptr, &B.Matieres));
  SupprMatiere->Corriger(E, M);
  EXPECT_EQ(E->GetMessage(), u"Suppression article impossible (Tentative de suppression d'un article référencé)");
  EXPECT_TRUE(B.Matieres.ExisteArticle(M));
}

}  // namespace test_ResultatsBaseTest

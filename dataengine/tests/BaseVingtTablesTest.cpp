// The generated base of the loading work: 20 tables, 500,000 rows in all,
// each table with an index on a number field and the nineteen others with a
// reference to the first one. Created, saved, closed, reopened and found
// equal (rows and indexes), with the main loop served during the loading;
// then a broken reference planted in the saved base is found by the
// verification at the end of the reading, with its message, and corrected.
#include <gtest/gtest.h>

#include "BaseVingtTablesEssai.h"
#include "FichierNetBaseEssai.h"
#include "PersonnalisationNetBaseEssai.h"
#include "dataengine/BaseXi.h"
#include "dataengine/CorrecteurArticle.h"
#include "dataengine/FichierNetBase.h"
#include "dataengine/IndexXi.h"
#include "dataengine/NetBase.h"
#include "dataengine/NetSessionDeTravail.h"
#include "dataengine/NetXi.h"
#include "dataengine/Verification.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/base/Chaine.h"
#include "foundation/runtime/BouclePrincipale.h"
#include "foundation/runtime/InformationApplication.h"
#include "foundation/runtime/ServicesApplication.h"
#include "foundation/serialisation/ContexteSerialisation.h"

namespace test_BaseVingtTablesTest {

using namespace ::cy;
using namespace ::cy::test_FichierNetBaseEssai;

// The verifier of the nineteen referring tables: a broken parent is cleared.
class TVerificateurVingtTables : public TVerificateurBase {
  CY_CLASSE(TVerificateurVingtTables, TVerificateurBase)
 public:
  using TVerificateurBase::TVerificateurBase;
  void DeclarerVerificateursTables() override {
    for (Integer T = 1; T < kTablesVingt; ++T) {
      auto* V = Construire<TVerificateurTable>(GetBaseXi(), GetBaseXi()->GetTableIndice(T));
      V->DeclarerCorrecteurReference(IPtr<ICorrecteurArticle>(Construire<TCorrecteurModification>(u"Parent", 0u)));
      AjouterVerificateurTable(V);
    }
  }
};

class TPersonnalisationVingtTables : public test_PersonnalisationNetBaseEssai::TPersonnalisationNetBaseEssai {
  CY_CLASSE(TPersonnalisationVingtTables, test_PersonnalisationNetBaseEssai::TPersonnalisationNetBaseEssai)
 public:
  IPtr<TServeurFixeFichierEssai> Serveur{Construire<TServeurFixeFichierEssai>()};
  IPtr<IListeNetFormatterClass> Liste{Construire<TListeFormateursEssai>(
      static_cast<IInterface*>(static_cast<IGestionChiffrementAsymSecretChiffrementSymetrique*>(Serveur.get())),
      false)};
  Boolean AvecVerif = false;

  IPtr<IListeNetFormatterClass> GetListeFormateurs() override { return Liste; }
  TVerificateurBase* CreerVerificateur(TBaseXi* B) override {
    return Construire<TVerificateurVingtTables>(B, true, nullptr);
  }
  Boolean AvecVerificateur() override { return AvecVerif; }
};

// A base of the twenty tables and its NetBase, freed with the holder.
struct TBaseVingtTables {
  IPtr<TPersonnalisationVingtTables> Perso{Construire<TPersonnalisationVingtTables>()};
  TBaseXiVingtTables* Base = Construire<TBaseXiVingtTables>();
  TNetBaseVingtTables* N;
  explicit TBaseVingtTables(Boolean AAvecVerif = false) {
    Perso->AvecVerif = AAvecVerif;
    IPtr<IInformationApplication> I(Construire<TInformationApplication>(
        String(u"Essai"), PBV_CY, GAI_ServiceWeb, TypeVersion{2024, 1, 0, 0}, TypePlateforme{}, FRANCE, Byte(0)));
    N = Construire<TNetBaseVingtTables>(1, Base, Byte(0), I.get(), Perso.get());
  }
  ~TBaseVingtTables() {
    N->Detruire();
    Base->Free();
  }
  TypeLigneVingtTables* Ligne(Integer T, Cardinal ANumero) {
    return static_cast<TypeLigneVingtTables*>(
        const_cast<void*>(Base->GetTableIndice(T)->GetPtrContenuNumero(ANumero)));
  }
};

// Each table's rows by Ident, each row reduced to one digest of its fields.
std::vector<std::vector<std::pair<Cardinal, UInt64>>> EmpreintesVingtTables(TBaseVingtTables& B) {
  std::vector<std::vector<std::pair<Cardinal, UInt64>>> R(kTablesVingt);
  for (Integer T = 0; T < kTablesVingt; ++T) {
    TXiClientServeur_* X = B.Base->GetTableIndice(T);
    for (Cardinal N : X->NumerosArticles()) {
      const auto& L = *static_cast<const TypeLigneVingtTables*>(X->GetPtrContenuNumero(N));
      UInt64 H = 1469598103934665603ull;
      auto Melanger = [&H](UInt64 V) { H = (H ^ V) * 1099511628211ull; };
      for (char16_t C : L.Nom.EnChaine()) Melanger(C);
      Melanger(static_cast<UInt64>(static_cast<Cardinal>(L.Code)));
      Melanger(static_cast<UInt64>(L.Poids * 2));
      Melanger(L.Actif ? 1 : 0);
      Melanger(L.Parent);
      R[static_cast<std::size_t>(T)].emplace_back(L.Ident, H);
    }
    std::sort(R[static_cast<std::size_t>(T)].begin(), R[static_cast<std::size_t>(T)].end());
  }
  return R;
}

// A main-loop service that notes whether it ran while a base was being read.
class TServiceTemoinChargement : public TServiceBrenvaNonReentrant {
  CY_CLASSE(TServiceTemoinChargement, TServiceBrenvaNonReentrant)
 public:
  TNetBase* NetBase = nullptr;
  Integer PendantLecture = 0;
  String Refus;  // what saving the base answered during the reading
  bool Executer() override {
    if (!NetBase || !NetBase->AvecEtat(cEtatNetBaseLectureFichier)) return true;
    ++PendantLecture;
    try {
      IPtr<IResultat> R;
      NetBase->Enregistrer(R, nullptr);
    } catch (const Exception& E) {
      Refus = E.Message();
    }
    return true;
  }
};

// This thread stands for the main loop's for a scope.
struct TBouclePrincipaleSimulee {
  TBouclePrincipaleSimulee() {
    MarquerThreadBouclePrincipale(true);
    TServicesApplication::SetBouclePrincipaleActive(true);
  }
  ~TBouclePrincipaleSimulee() {
    TServicesApplication::SetBouclePrincipaleActive(false);
    MarquerThreadBouclePrincipale(false);
  }
};

std::string TexteResultatVingtTables(const IPtr<IResultat>& R) { return R ? UTF8Encode(TexteResultat(R.get(), false, u"\n")) : ""; }

TEST(BaseVingtTables, CreeeEnregistreeRouverteEgalePuisReferenceCasseeCorrigee) {
  TDossierEssai D;
  const String LNom = D.Nom("Generee.cyb");
  std::vector<std::vector<std::pair<Cardinal, UInt64>>> LAvant;
  {
    TBaseVingtTables B;
    ASSERT_FALSE(B.N->CreerBaseVide(nullptr, true, false));
    GenererVingtTables(B.Base);
    LAvant = EmpreintesVingtTables(B);
    IPtr<IResultat> R = B.N->CreerBase(LNom, {}, nullptr);
    ASSERT_FALSE(R) << TexteResultatVingtTables(R);
  }
  Cardinal LNumeroCasse = 0, LIdentCasse = 0;
  {
    // Reopened while this thread stands for the main loop: its services run
    // during the reading.
    TBaseVingtTables B;
    IPtr<TServiceTemoinChargement> S(Construire<TServiceTemoinChargement>());
    S->NetBase = B.N;
    IPtr<IResultat> R;
    {
      TBouclePrincipaleSimulee LBoucle;
      TServicesApplication::Ajouter(S.get(), dsiBouclePrincApp, psiIndifferent, true);
      B.N->Ouvrir(R, LNom, {}, nullptr);
      TServicesApplication::Enlever(S.get());
    }
    ASSERT_FALSE(R) << TexteResultatVingtTables(R);
    EXPECT_GE(S->PendantLecture, 1);
    EXPECT_EQ(S->Refus, u"Opération impossible : la base est en cours de lecture");
    ASSERT_EQ(B.Base->GetNombreTables(), kTablesVingt);
    Cardinal LTotal = 0;
    for (Integer T = 0; T < kTablesVingt; ++T) LTotal += B.Base->GetTableIndice(T)->GetNombreArticles();
    EXPECT_EQ(LTotal, static_cast<Cardinal>(kLignesVingt));
    EXPECT_TRUE(EmpreintesVingtTables(B) == LAvant);
    // The indexes stand again: a row found by its code in every table.
    for (Integer T = 0; T < kTablesVingt; ++T) {
      TypeLigneVingtTables L;
      L.Code = (1234 * 7919) % 100003;
      auto* X = static_cast<TTableVingtTables01*>(B.Base->GetTableIndice(T));
      const Cardinal N = X->IndexCode->GetPremierNumero(L);
      ASSERT_NE(N, 0u) << T;
      EXPECT_EQ(B.Ligne(T, N)->Nom.EnChaine(), NomLigneVingtTables(T, 1234));
    }
    // A parent that does not exist, saved as damage would leave it.
    TXiClientServeur_* X = B.Base->GetTableIndice(7);
    LNumeroCasse = X->NumerosArticles()[5];
    LIdentCasse = B.Ligne(7, LNumeroCasse)->Ident;
    ASSERT_NE(B.Ligne(7, LNumeroCasse)->Parent, 0u);
    B.Ligne(7, LNumeroCasse)->Parent = 9999999;
    R = nullptr;
    B.N->Enregistrer(R, nullptr);
    ASSERT_FALSE(R) << TexteResultatVingtTables(R);
  }
  TBaseVingtTables B(true);
  IPtr<IResultat> R;
  B.N->Ouvrir(R, LNom, {}, nullptr);
  ASSERT_TRUE(B.N->EstChargee());
  ASSERT_TRUE(R) << "the broken reference is reported at the end of the reading";
  const std::string L = TexteResultatVingtTables(R);
  EXPECT_NE(L.find("Erreur lecture base"), std::string::npos) << L;
  EXPECT_NE(L.find("ERREURS VERIFICATIONS FIN LECTURE"), std::string::npos) << L;
  EXPECT_NE(L.find("DETECTION DE PROBLEMES DE REFERENCEMENTS"), std::string::npos) << L;
  TXiClientServeur_* X = B.Base->GetTableIndice(7);
  const Cardinal N = X->IdentEnNumero(LIdentCasse);
  ASSERT_NE(N, 0u);
  EXPECT_NE(L.find(UTF8Encode(u"Article numéro " + IntToStr(N) + u" : ")), std::string::npos) << L;
  ASSERT_NE(B.N->GetVerificateur(), nullptr);
  const IPtr<IResultat> C = B.N->GetVerificateur()->VerifierFinLecture(true);
  ASSERT_TRUE(C);
  EXPECT_NE(TexteResultatVingtTables(C).find("Modification article effectuée"), std::string::npos) << TexteResultatVingtTables(C);
  EXPECT_EQ(B.Ligne(7, N)->Parent, 0u);
  EXPECT_FALSE(B.N->GetVerificateur()->VerifierFinLecture()) << TexteResultatVingtTables(B.N->GetVerificateur()->VerifierFinLecture());
}

}  // namespace test_BaseVingtTablesTest

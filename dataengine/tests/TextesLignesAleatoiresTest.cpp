// Rows whose texts are of every form the compact text holds (empty, ASCII,
// Latin-1 only, other BMP units, surrogate pairs, unpaired surrogates, long
// texts), created, modified and deleted at random in nested transactions that
// are committed or rolled back, checked at every step against a plain model
// holding Strings; then saved in a base file, reopened and checked again.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "BaseVingtTablesEssai.h"
#include "FichierNetBaseEssai.h"
#include "PersonnalisationNetBaseEssai.h"
#include "dataengine/FichierNetBase.h"
#include "dataengine/NetBase.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/base/Chaine.h"
#include "foundation/runtime/InformationApplication.h"

namespace test_TextesLignesAleatoires {

using namespace ::cy;
using namespace ::cy::test_FichierNetBaseEssai;

class TPersonnalisationTextes : public test_PersonnalisationNetBaseEssai::TPersonnalisationNetBaseEssai {
  CY_CLASSE(TPersonnalisationTextes, test_PersonnalisationNetBaseEssai::TPersonnalisationNetBaseEssai)
 public:
  IPtr<TServeurFixeFichierEssai> Serveur{Construire<TServeurFixeFichierEssai>()};
  IPtr<IListeNetFormatterClass> Liste{Construire<TListeFormateursEssai>(
      static_cast<IInterface*>(static_cast<IGestionChiffrementAsymSecretChiffrementSymetrique*>(Serveur.get())),
      false)};
  IPtr<IListeNetFormatterClass> GetListeFormateurs() override { return Liste; }
};

struct TBaseTextes {
  IPtr<TPersonnalisationTextes> Perso{Construire<TPersonnalisationTextes>()};
  TBaseXiVingtTables* Base = Construire<TBaseXiVingtTables>();
  TNetBaseVingtTables* N;
  TBaseTextes() {
    IPtr<IInformationApplication> I(Construire<TInformationApplication>(
        String(u"Essai"), PBV_CY, GAI_ServiceWeb, TypeVersion{2024, 1, 0, 0}, TypePlateforme{}, FRANCE, Byte(0)));
    N = Construire<TNetBaseVingtTables>(1, Base, Byte(0), I.get(), Perso.get());
  }
  ~TBaseTextes() {
    N->Detruire();
    Base->Free();
  }
};

// A text of the given form (0 .. 7).
String Texte(std::mt19937& G, int AForme) {
  auto Entre = [&G](unsigned A, unsigned B) { return static_cast<Char>(A + G() % (B - A + 1)); };
  const std::size_t N = 1 + G() % 20;
  String R;
  switch (AForme) {
    case 0: break;
    case 1:
      for (std::size_t I = 0; I < N; ++I) R += Entre(0x20, 0x7E);
      break;
    case 2:  // Latin-1, at least one unit above 0x7F
      for (std::size_t I = 0; I < N; ++I) R += G() % 2 ? Entre(0x80, 0xFF) : Entre(0x20, 0x7E);
      R += u'é';
      break;
    case 3:  // a BMP unit above 255 anywhere
      for (std::size_t I = 0; I < N; ++I) R += Entre(0x20, 0xFF);
      R.insert(G() % (R.size() + 1), 1, Entre(0x100, 0xD7FF));
      break;
    case 4:  // surrogate pairs
      for (std::size_t I = 0; I < N; ++I) {
        if (G() % 2) {
          R += Entre(0xD800, 0xDBFF);
          R += Entre(0xDC00, 0xDFFF);
        } else {
          R += Entre(0x41, 0x5A);
        }
      }
      break;
    case 5:  // unpaired surrogates, high or low, at either end or inside
      for (std::size_t I = 0; I < N; ++I) R += Entre(0x61, 0x7A);
      R.insert(R.begin() + static_cast<std::ptrdiff_t>(G() % (R.size() + 1)),
               G() % 2 ? Entre(0xD800, 0xDBFF) : Entre(0xDC00, 0xDFFF));
      break;
    case 6:  // longer than the short length form, Latin-1 or wide
      for (std::size_t I = 0; I < 60 + N * 3; ++I) R += Entre(0x20, G() % 4 ? 0xFF : 0x3000);
      break;
    default:  // longer than a block carved from a page
      R = String(3000 + G() % 3000, Entre(0x41, 0x5A));
      R[G() % R.size()] = G() % 2 ? u'Ω' : u'ÿ';
      break;
  }
  return R;
}

struct TModeleLigne {
  String Nom;
  Integer Code = 0;
  Cardinal Ident = 0;
};
using TModele = std::map<Cardinal, TModeleLigne>;  // by number

// The table holds exactly the model: rows (by number, or by Ident once the
// base was read again), texts unit for unit, codes.
void VerifierTable(TXiClientServeur_* X, const TModele& M, const char* AEtape, bool AParIdent = false) {
  ASSERT_EQ(X->GetNombreArticles(), M.size()) << AEtape;
  for (const auto& [LNumero, E] : M) {
    const Cardinal N = AParIdent ? X->IdentEnNumero(E.Ident) : LNumero;
    ASSERT_TRUE(X->ExisteArticle(N)) << AEtape << " " << N;
    const auto& L = *static_cast<const TypeLigneVingtTables*>(X->GetPtrContenuNumero(N));
    ASSERT_EQ(L.Nom.EnChaine(), E.Nom) << AEtape << " " << N;
    ASSERT_EQ(L.Nom.size(), E.Nom.size());
    ASSERT_TRUE(L.Nom == std::u16string_view(E.Nom));
    ASSERT_EQ(L.Code, E.Code);
  }
}

TEST(TextesLignesAleatoires, TransactionsImbriqueesPuisEnregistrementEtRelecture) {
  TDossierEssai D;
  const String LNom = D.Nom("Textes.cyb");
  std::mt19937 G(20261218);
  TModele M;
  {
    TBaseTextes B;
    ASSERT_FALSE(B.N->CreerBaseVide(nullptr, true, false));
    TXiClientServeur_* X = B.Base->GetTableIndice(0);
    std::vector<TModele> LNiveaux;  // the model as each open level found it
    for (int Pas = 0; Pas < 6000; ++Pas) {
      const unsigned Op = G() % 100;
      if (Op < 40 || M.empty()) {
        TypeLigneVingtTables L;
        const String S = Texte(G, static_cast<int>(G() % 8));
        L.Nom = TChainePartagee(S);
        L.Code = static_cast<Integer>(G() % 1000);
        const Cardinal N = X->Creer(&L);
        M[N] = {S, L.Code, X->NumeroEnIdent(N)};
      } else if (Op < 70) {
        auto I = std::next(M.begin(), static_cast<long>(G() % M.size()));
        TypeLigneVingtTables L = *static_cast<const TypeLigneVingtTables*>(X->GetPtrContenuNumero(I->first));
        if (G() % 4) {
          I->second.Nom = Texte(G, static_cast<int>(G() % 8));
          L.Nom = TChainePartagee(I->second.Nom);
        }
        L.Code = I->second.Code = static_cast<Integer>(G() % 1000);
        X->Modifier(I->first, &L);
      } else if (Op < 80) {
        auto I = std::next(M.begin(), static_cast<long>(G() % M.size()));
        X->Supprimer({I->first});
        M.erase(I);
      } else if (Op < 88 && LNiveaux.size() < 4) {
        X->DebuterTransaction();
        LNiveaux.push_back(M);
      } else if (!LNiveaux.empty()) {
        if (Op < 94) {
          X->ValiderTransaction();
        } else {
          X->AnnulerTransaction();
          M = LNiveaux.back();
        }
        LNiveaux.pop_back();
        VerifierTable(X, M, "fin de niveau");
        if (HasFatalFailure()) return;
      }
    }
    while (!LNiveaux.empty()) {
      X->ValiderTransaction();
      LNiveaux.pop_back();
    }
    VerifierTable(X, M, "fin");
    if (HasFatalFailure()) return;
    IPtr<IResultat> R = B.N->CreerBase(LNom, {}, nullptr);
    ASSERT_FALSE(R);
  }
  // The file holds texts as UTF-8, where an unpaired surrogate reads back as
  // U+FFFD: the model goes through the same codec; every other text comes
  // back unit for unit.
  for (auto& [N, E] : M) E.Nom = UTF8ToString(UTF8Encode(E.Nom));
  TBaseTextes B;
  IPtr<IResultat> R;
  B.N->Ouvrir(R, LNom, {}, nullptr);
  ASSERT_FALSE(R);
  VerifierTable(B.Base->GetTableIndice(0), M, "relue", true);
}

}  // namespace test_TextesLignesAleatoires

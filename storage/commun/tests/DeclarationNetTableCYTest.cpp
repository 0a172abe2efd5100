// The declaration form of a stored layout on a stand-in table: the layout
// chosen by base version, a hand-assembled DATA section read and written byte
// for byte, the older layout read and never written, the reference rules,
// addresses, refused rows and dropped articles, corrupt sections, managers
// and converters.
#include <gtest/gtest.h>

#include "NetTableCY_EssaiStock.h"
#include "dataengine/DictionnaireConvertisseurs.h"
#include "dataengine/ExceptionsNet.h"
#include "dataengine/NetXi.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/CodageLE.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "storage/commun/GestionnaireArticlesInitiauxCY.h"
#include "storage/commun/NetXiCY.h"

namespace cy {
namespace test_DeclarationNetTableCYTest {

using namespace test_EssaiStock;

// A DATA section assembled by hand, little-endian, strings as a 32-bit byte
// count and their UTF-8 bytes, byte arrays as a 32-bit count and the bytes.
struct TOctets {
  TBytes B;
  TOctets& U32(Cardinal V) {
    AjouterLE<Cardinal>(B, V);
    return *this;
  }
  TOctets& I32(Integer V) {
    AjouterLE<Integer>(B, V);
    return *this;
  }
  TOctets& U8(Byte V) {
    B.push_back(V);
    return *this;
  }
  TOctets& Chaine(const String& S) {
    const std::string U = UTF8Encode(S);
    I32(static_cast<Integer>(U.size()));
    B.insert(B.end(), U.begin(), U.end());
    return *this;
  }
  TOctets& Octets(const TBytes& O) {
    I32(static_cast<Integer>(O.size()));
    B.insert(B.end(), O.begin(), O.end());
    return *this;
  }
};

// The fields of one entry of the current layout, in their stored order.
struct TEntreeCourante {
  Cardinal Ident = 0;
  String Libelle;
  Integer Rang = 0;
  Byte Actif = 0;
  TBytes Nom, Mail;
  Cardinal IdentSalle = 0, IdentSalleDefaut = 0;
  Byte GenreAuteur = 0;
  Cardinal IdentAuteur = 0;
  TBytes Adresse1, Adresse2, Adresse3, Adresse4, CoordX, CoordY, CodePostal;
  Cardinal IdentLieu = 0, IdentPays = 0, IdentProvince = 0;
  TBytes Indicatif, Numero;
  Integer RangDouble = 0;

  void Ecrire(TOctets& O) const {
    O.U32(cCanaryArticleEcrit).U32(Ident).Chaine(Libelle).I32(Rang).U8(Actif).Octets(Nom).Octets(Mail);
    O.U32(IdentSalle).U32(IdentSalleDefaut).U8(GenreAuteur).U32(IdentAuteur);
    O.Octets(Adresse1).Octets(Adresse2).Octets(Adresse3).Octets(Adresse4).Octets(CoordX).Octets(CoordY);
    O.Octets(CodePostal).U32(IdentLieu).U32(IdentPays).U32(IdentProvince);
    O.Octets(Indicatif).Octets(Numero).I32(RangDouble);
  }
};

String Textes(IResultat* R) {
  if (!R) return String();
  String S = R->GetMessage();
  for (const IPtr<IResultat>& F : R->GetTousLesResultats()) S += u" | " + F->GetMessage();
  return S;
}

// A product base with two rooms, one person and one place (Idents 1, 2, 1,
// 1), its NetBase in the given version and the stand-in table's stored table.
struct TCasStock {
  TBaseStockEssai B;
  TNetBase* N;
  TNetXi* Net;
  Cardinal Salle1, Salle2, Personne1, Lieu1;

  explicit TCasStock(const TypeVersion& AVersion = TypeVersion{2026, 0, 0, 0}, Boolean AFichierLu = true,
                     Integer ATailleMoyenne = 109) {
    N = B.NetBase(AVersion, AFichierLu);
    // The referenced tables are not stored here: they still hand out Idents.
    for (TClass C : {B.Salles->ClassType(), B.Personnes->ClassType(), B.Lieux->ClassType()})
      N->CreerNetDonnee(nullptr, C, u"", {}, 20, 0, false, SD_Normale);
    Salle1 = Creer(*B.Salles, u"S1");
    Salle2 = Creer(*B.Salles, u"S2");
    Personne1 = Creer(*B.Personnes, u"P1");
    Lieu1 = Creer(*B.Lieux, u"Paris");
    Net = TInstanciateurEssaiStock::Instancier(N, ATailleMoyenne, false);
  }
  template <class T>
  static Cardinal Creer(T& ATable, const String& ANom) {
    TypeSalleStock L;
    L.Nom = TChainePartagee(ANom);
    return ATable.Creer(L);
  }
  TypeEssaiStock LigneComplete() const {
    TypeEssaiStock L;
    L.Libelle = TChainePartagee(u"Été 2026");
    L.Rang = 21;
    L.Actif = true;
    L.Nom = B.Base->ChiffrerChaine(u"Durand");
    L.Mail = B.Base->ChiffrerChaineSensible(u"durand@exemple.fr");
    L.NumeroSalle = Salle2;
    L.NumeroSalleDefaut = Salle1;
    L.GenreAuteur = GIA_Etudiant;
    L.NumeroAuteur = Personne1;
    L.Adresse.Adresse1 = B.Base->ChiffrerChaine(u"1 rue des Écoles");
    L.Adresse.CodePostal = B.Base->ChiffrerChaine(u"75005");
    L.Adresse.Ville = Lieu1;
    L.Telephone.FIndicatif = B.Base->ChiffrerChaineSensible(u"+33");
    L.Telephone.FNumero = B.Base->ChiffrerChaineSensible(u"0102030405");
    L.Origine = 5;
    L.Cache = 9;
    return L;
  }
  // The entry the current layout must write for that row (Ident 1).
  static TEntreeCourante EntreeDe(const TypeEssaiStock& L) {
    TEntreeCourante E;
    E.Ident = L.Ident;
    E.Libelle = L.Libelle.EnChaine();
    E.Rang = L.Rang;
    E.Actif = L.Actif ? 1 : 0;
    E.Nom = L.Nom.FValeurChiffree;
    E.Mail = L.Mail.FValeurChiffree;
    E.IdentSalle = 2;
    E.IdentSalleDefaut = 1;
    E.GenreAuteur = 1;
    E.IdentAuteur = 1;
    E.Adresse1 = L.Adresse.Adresse1.FValeurChiffree;
    E.CodePostal = L.Adresse.CodePostal.FValeurChiffree;
    E.IdentLieu = 1;
    E.Indicatif = L.Telephone.FIndicatif.FValeurChiffree;
    E.Numero = L.Telephone.FNumero.FValeurChiffree;
    E.RangDouble = L.Rang * 2;
    return E;
  }
  TBytes Ecrire() {
    auto* LFlux = new TBytesStream();
    IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
    Net->Serialiser(F.get(), TFSTout::Classe());
    return LFlux->Extraire();
  }
  // Reads a section; the read result, or the text of what was raised.
  String Lire(const TBytes& ASection, IPtr<IResultat>* AResultat = nullptr) {
    auto* LFlux = new TBytesStream(ASection);
    IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
    try {
      Net->LireEntete(F.get());
      IPtr<IResultat> R = Net->LireDonnee(F.get(), nullptr);
      if (AResultat) *AResultat = R;
      return Textes(R.get());
    } catch (const std::exception& E) {
      return u"exception: " + TexteException(E);
    }
  }
};

Boolean Contient(const String& ATexte, const String& AMorceau) { return ATexte.find(AMorceau) != String::npos; }

}  // namespace test_DeclarationNetTableCYTest

using namespace test_DeclarationNetTableCYTest;
using namespace test_EssaiStock;

// ---- Version choice ------------------------------------------------------------------------------------

namespace test_DeclarationNetTableCYTest {
TNetXi* FabriqueA(const TypeCreationNetXi&) { return nullptr; }
TNetXi* FabriqueB(const TypeCreationNetXi&) { return nullptr; }
TNetXi* FabriqueC(const TypeCreationNetXi&) { return nullptr; }
TNetXi* FabriqueCourante(const TypeCreationNetXi&) { return nullptr; }
}  // namespace test_DeclarationNetTableCYTest

TEST(DeclarationNetTableCY, ChoixDeLaDispositionParVersion) {
  TypeDeclarationNetTableCY D;
  D.Nom = u"COURS";
  D.Anciennes = {{TypeVersion{2024, 0, 0}, &FabriqueA},
                 {TypeVersion{2024, 0, 3}, &FabriqueB},
                 {TypeVersion{2025, 7}, &FabriqueC}};
  D.Courante = &FabriqueCourante;
  const struct {
    TypeVersion Base;
    TFabriqueNetCY Attendue;
  } LCas[] = {
      {{2024, 0, 2}, &FabriqueB},        // below 2024.0.3, not below 2024.0.0
      {{2025, 7, 0}, &FabriqueCourante}, // not below 2025.7
      {{2025, 7}, &FabriqueCourante},
      {{2025, 6, 9}, &FabriqueC},
      {{2024, 0}, &FabriqueA},           // the shorter is the lower
      {{2024}, &FabriqueA},
      {{2024, 0, 0}, &FabriqueB},
      {{2024, 0, 3}, &FabriqueC},
      {{2023, 9, 9, 9}, &FabriqueA},
      {{2026}, &FabriqueCourante},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(UTF8Encode(C.Base.EnChaine()));
    EXPECT_EQ(ChoisirDispositionCY(D, C.Base), C.Attendue);
  }
  // Constants out of order would choose a layout no base was written with.
  std::swap(D.Anciennes[0], D.Anciennes[1]);
  EXPECT_THROW(ChoisirDispositionCY(D, TypeVersion{2026}), EInvalidOperation);
}

TEST(DeclarationNetTableCY, LInstanciateurChoisitLaDispositionDeLaVersionDeLaBase) {
  TCasStock LAncienne(TypeVersion{2024, 0, 2});
  ASSERT_NE(LAncienne.Net, nullptr);
  EXPECT_EQ(LAncienne.Net->ClassName(), u"TNetEssaiStockAvant2024_0_3");
  TCasStock LCourante(TypeVersion{2024, 0, 3});
  ASSERT_NE(LCourante.Net, nullptr);
  EXPECT_EQ(LCourante.Net->ClassName(), u"TNetEssaiStock");
  EXPECT_EQ(LCourante.Net->GetNom(), u"EssaiStock");
  // The product NetBase finds the instantiator by the table class.
  EXPECT_EQ(InstanciateurNetCY(u"TXiEssaiStock"), &TInstanciateurEssaiStock::Instancier);
  EXPECT_EQ(InstanciateurNetCY(u"TXiInconnue"), nullptr);
}

TEST(DeclarationNetTableCY, TableAbsenteAvantSaPremiereVersion) {
  JournalEssaiStock() = {};
  TBaseStockEssai B;
  TNetBase* N = B.NetBase(TypeVersion{9, 1, 0, 0});
  EXPECT_EQ(TInstanciateurEssaiStockDepuis10::Instancier(N, 109, false), nullptr);
  EXPECT_TRUE(N->GetNetXi().empty());
  // Its new articles still receive Idents, and its manager still runs.
  TypeEssaiStock L;
  const Cardinal LNumero = B.Essais->Creer(L);
  ASSERT_NE(LNumero, 0u);
  EXPECT_NE(B.Essais->GetValeur(LNumero).Ident, 0u);
  B.Base->InitialiserArticlesInitiaux(B.Essais->ClassType(), true);
  EXPECT_EQ(JournalEssaiStock().ArticlesPermanents, 1);
  // From 10.0.0.0 on it is stored.
  TBaseStockEssai B2;
  EXPECT_NE(TInstanciateurEssaiStockDepuis10::Instancier(B2.NetBase(TypeVersion{10, 0, 0, 0}), 109, false), nullptr);
}

TEST(DeclarationNetTableCY, ConvertisseurEnregistreSeulementPourUneBaseAncienneEtSousSaVersion) {
  const struct {
    TypeVersion Version;
    Boolean FichierLu;
    Boolean Enregistre;
  } LCas[] = {
      {{2024, 5}, true, true},           // an older base read, below 2025.0.0
      {{2025}, true, true},              // 2025 < 2025.0.0
      {{2025, 0, 0}, true, false},       // not below its version
      {{2025, 1}, true, false},
      {{2024, 5}, false, false},         // a new base: no converters dictionary
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(UTF8Encode(C.Version.EnChaine()));
    JournalEssaiStock() = {};
    TCasStock T(C.Version, C.FichierLu);
    TDictionnaireConvertisseurs* D = T.N->GetConvertisseurs();
    EXPECT_EQ(D && D->Get(u"ConvertisseurEssaiStock"), C.Enregistre);
    EXPECT_EQ(JournalEssaiStock().ConvertisseursCrees, C.Enregistre ? 1 : 0);
  }
}

// ---- The stored bytes --------------------------------------------------------------------------------

TEST(DeclarationNetTableCY, SectionDeLaDispositionCouranteOctetPourOctet) {
  TCasStock T;
  TypeEssaiStock LComplete = T.LigneComplete();
  const Cardinal LNumero = T.B.Essais->Creer(LComplete);
  ASSERT_NE(LNumero, 0u);
  const TypeEssaiStock LLigne = T.B.Essais->GetValeur(LNumero);
  ASSERT_EQ(LLigne.Ident, 1u);
  TOctets O;
  O.U32(T.B.Essais->CompteurIdent()).I32(1);
  TCasStock::EntreeDe(LLigne).Ecrire(O);
  // The enciphered texts, addresses and telephones (records of byte arrays)
  // take the engine's per-field path, with the record serialiser's bytes.
  EXPECT_TRUE(T.Net->AvecEcritureDirecte());
  EXPECT_EQ(T.Ecrire(), O.B);

  // Read into another base with the same referenced articles.
  TCasStock T2;
  IPtr<IResultat> R;
  EXPECT_EQ(T2.Lire(O.B, &R), u"");
  ASSERT_EQ(T2.B.Essais->GetNombreArticles(), 1);
  const TypeEssaiStock L = T2.B.Essais->GetValeur(T2.B.Essais->IdentEnNumero(1));
  EXPECT_EQ(L.Libelle.EnChaine(), u"Été 2026");
  EXPECT_EQ(L.Rang, 21);
  EXPECT_TRUE(L.Actif);
  EXPECT_EQ(T2.B.Base->DechiffrerChaine(L.Nom), u"Durand");
  EXPECT_EQ(T2.B.Base->DechiffrerChaineSensible(L.Mail), u"durand@exemple.fr");
  EXPECT_EQ(L.NumeroSalle, T2.Salle2);
  EXPECT_EQ(L.NumeroSalleDefaut, T2.Salle1);
  EXPECT_EQ(L.GenreAuteur, GIA_Etudiant);
  EXPECT_EQ(L.NumeroAuteur, T2.Personne1);
  EXPECT_EQ(T2.B.Base->DechiffrerChaine(L.Adresse.Adresse1), u"1 rue des Écoles");
  EXPECT_EQ(T2.B.Base->DechiffrerChaine(L.Adresse.CodePostal), u"75005");
  EXPECT_EQ(L.Adresse.Ville, T2.Lieu1);
  EXPECT_EQ(T2.B.Base->DechiffrerChaineSensible(L.Telephone.FNumero), u"0102030405");
  // Not stored: the empty row's values.
  EXPECT_EQ(L.Origine, 0);
  EXPECT_EQ(L.Cache, 0u);
}

TEST(DeclarationNetTableCY, BooleenStockeAutreQueZeroOuUnLuCommeVrai) {
  TCasStock T;
  TEntreeCourante E;
  E.Ident = 3;
  E.Libelle = u"x";
  E.Actif = 7;
  TOctets O;
  O.U32(3).I32(1);
  E.Ecrire(O);
  EXPECT_EQ(T.Lire(O.B), u"");
  const TypeEssaiStock L = T.B.Essais->GetValeur(T.B.Essais->IdentEnNumero(3));
  EXPECT_EQ(static_cast<int>(reinterpret_cast<const Byte&>(L.Actif)), 1);
}

TEST(DeclarationNetTableCY, AncienneDispositionLueEtJamaisEcrite) {
  TCasStock T(TypeVersion{2024, 0, 2});
  const TypeChaineChiffree LLigneSeule = T.B.Base->ChiffrerChaine(u"Seule ligne");
  const TypeChaineChiffree LCodePostal = T.B.Base->ChiffrerChaine(u"69001");
  TOctets O;
  O.U32(5).I32(1);
  O.U32(cCanaryArticleEcrit).U32(5).Chaine(u"Ancien").U32(99);  // a room that no longer exists: default 0
  O.Octets(LLigneSeule.FValeurChiffree).Octets({}).Octets({}).Octets({}).Octets(LCodePostal.FValeurChiffree);
  O.U32(1).U32(0).U32(0);
  EXPECT_EQ(T.Lire(O.B), u"");
  ASSERT_EQ(T.B.Essais->GetNombreArticles(), 1);
  const TypeEssaiStock L = T.B.Essais->GetValeur(T.B.Essais->IdentEnNumero(5));
  EXPECT_EQ(L.Libelle.EnChaine(), u"Ancien");
  EXPECT_EQ(L.NumeroSalle, 0u);
  // The single line of a pre-2025 address is its third line now.
  EXPECT_TRUE(L.Adresse.Adresse1.IsEmpty());
  EXPECT_EQ(T.B.Base->DechiffrerChaine(L.Adresse.Adresse3), u"Seule ligne");
  EXPECT_EQ(T.B.Base->DechiffrerChaine(L.Adresse.CodePostal), u"69001");
  EXPECT_EQ(T.B.Base->DechiffrerChaine(L.Adresse.Coordonnees_X), u"");
  EXPECT_EQ(L.Adresse.Ville, T.Lieu1);
  EXPECT_EQ(L.Origine, 2023);  // the constant the older layout sets

  // Writing the table through the older layout is refused before anything
  // is written, naming the table.
  auto* LFlux = new TBytesStream();
  IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
  try {
    T.Net->Serialiser(F.get(), TFSTout::Classe());
    ADD_FAILURE() << "an older layout wrote its table";
  } catch (const EExceptionEcritureFichier& E) {
    EXPECT_TRUE(Contient(TexteException(E), u"EssaiStock")) << UTF8Encode(TexteException(E));
  }
  EXPECT_EQ(LFlux->GetSize(), 0);
}

TEST(DeclarationNetTableCY, AdresseAvant2025DePlusieursLignesGardeSesLignes) {
  TCasStock T(TypeVersion{2024});
  const TypeChaineChiffree L1 = T.B.Base->ChiffrerChaine(u"Bâtiment A");
  const TypeChaineChiffree L2 = T.B.Base->ChiffrerChaine(u"2 place du Marché");
  TOctets O;
  O.U32(5).I32(1);
  O.U32(cCanaryArticleEcrit).U32(5).Chaine(u"x").U32(0);
  O.Octets(L1.FValeurChiffree).Octets(L2.FValeurChiffree).Octets({}).Octets({}).Octets({}).U32(0).U32(0).U32(0);
  EXPECT_EQ(T.Lire(O.B), u"");
  const TypeEssaiStock L = T.B.Essais->GetValeur(T.B.Essais->IdentEnNumero(5));
  EXPECT_EQ(T.B.Base->DechiffrerChaine(L.Adresse.Adresse1), u"Bâtiment A");
  EXPECT_EQ(T.B.Base->DechiffrerChaine(L.Adresse.Adresse2), u"2 place du Marché");
  EXPECT_TRUE(L.Adresse.Adresse3.IsEmpty());
}

// ---- References ---------------------------------------------------------------------------------------

TEST(DeclarationNetTableCY, ReglesDesReferencesALaLecture) {
  TCasStock T;
  TXiClientServeur_* S = T.B.Salles;
  TXiClientServeur_* X = T.B.Essais;
  const struct {
    const char* Nom;
    TXiClientServeur_* Reference;
    TXiClientServeur_* Table;
    Cardinal Ident;
    Boolean ZeroAResoudre, AvecDefaut;
    Cardinal Defaut;
    Cardinal Attendu;
    String Erreur;  // empty: no error
  } LCas[] = {
      {"existant", S, X, 2, false, false, 0, T.Salle2, u""},
      {"manquant, défaut 0", S, X, 99, false, true, 0, 0, u""},
      {"manquant, défaut de la table", S, X, 99, false, true, T.Salle1, T.Salle1, u""},
      {"manquant, erreur", S, X, 99, false, false, 0, 0,
       u"Erreur conversion désérialisation TXiEssaiStock | Article inexistant TXiSalleStock - IDENT = 99"},
      {"0 ne désigne rien", S, X, 0, false, false, 0, 0, u""},
      {"0 résolu, erreur", S, X, 0, true, false, 0, 0,
       u"Erreur conversion désérialisation TXiEssaiStock | Article inexistant TXiSalleStock - IDENT = 0"},
      {"0 résolu, défaut", S, X, 0, true, true, T.Salle1, T.Salle1, u""},
      {"table inexistante", nullptr, X, 5, false, false, 0, 0,
       u"Erreur conversion désérialisation TXiEssaiStock | Table inexistante - IDENT = 5"},
      {"table obsolète", S, nullptr, 99, false, false, 0, 0,
       u"Erreur conversion désérialisation Table obsolète et supprimée | Article inexistant TXiSalleStock - IDENT = 99"},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    IPtr<IResultat> R;
    EXPECT_EQ(ConvertirIdentEnNumero(C.Reference, C.Ident, C.ZeroAResoudre, C.Table, R, C.AvecDefaut, C.Defaut),
              C.Attendu);
    EXPECT_EQ(Textes(R.get()), C.Erreur);
  }
  // Writing: the same rules from the article number.
  IPtr<IResultat> R;
  EXPECT_EQ(ConvertirNumeroEnIdent(S, T.Salle2, false, X, R, false, 0), 2u);
  EXPECT_EQ(ConvertirNumeroEnIdent(S, 99, false, X, R, false, 0), 0u);
  EXPECT_EQ(Textes(R.get()), u"Erreur conversion sérialisation TXiEssaiStock | Article inexistant TXiSalleStock - Numero = 99");
  R = nullptr;
  EXPECT_EQ(ConvertirNumeroEnIdent(nullptr, 4, false, X, R, false, 0), 0u);
  EXPECT_EQ(Textes(R.get()), u"Erreur conversion sérialisation TXiEssaiStock | Table inexistante - Numero = 4");
}

TEST(DeclarationNetTableCY, ArticleGardeAvecSaReferenceManquanteEtSonErreur) {
  TCasStock T;
  TEntreeCourante E;
  E.Ident = 4;
  E.Libelle = u"orphelin";
  E.IdentSalle = 77;        // missing article -> error
  E.IdentSalleDefaut = 78;  // missing article -> the table's default (the first room)
  TOctets O;
  O.U32(4).I32(1);
  E.Ecrire(O);
  const String LTexte = T.Lire(O.B);
  EXPECT_TRUE(Contient(LTexte, u"LireArticle EssaiStock : Erreur de convertion")) << UTF8Encode(LTexte);
  EXPECT_TRUE(Contient(LTexte, u"Erreur conversion désérialisation TXiEssaiStock")) << UTF8Encode(LTexte);
  EXPECT_TRUE(Contient(LTexte, u"Article inexistant TXiSalleStock - IDENT = 77")) << UTF8Encode(LTexte);
  EXPECT_FALSE(Contient(LTexte, u"IDENT = 78")) << UTF8Encode(LTexte);
  ASSERT_EQ(T.B.Essais->GetNombreArticles(), 1);
  const TypeEssaiStock L = T.B.Essais->GetValeur(T.B.Essais->IdentEnNumero(4));
  EXPECT_EQ(L.NumeroSalle, 0u);
  EXPECT_EQ(L.NumeroSalleDefaut, T.Salle1);
}

// The stand-in's reference by genre admits the teachers (rooms), the students
// (people) and the parents (a genre the base gives no table).
TEST(DeclarationNetTableCY, ReferenceParGenreSelonLesGenresAdmis) {
  const String LPasAdmis = u"Erreur conversion désérialisation EssaiStock (TNetEssaiStock) | "
                           u"Article IndividuAuteur inexistant pour le genre";
  const struct {
    const char* Nom;
    Byte Genre;
    Cardinal Ident;
    Cardinal Attendu;  // 1: the second room, 2: the first person
    String Erreur;     // the read result's conversion texts (empty: none)
  } LCas[] = {
      {"genre des salles", GIA_Enseignant, 2, 1, u""},
      {"genre des personnes", GIA_Etudiant, 1, 2, u""},
      {"aucun article", GIA_Enseignant, 0, 0, u""},
      {"article manquant", GIA_Etudiant, 99, 0,
       u"Erreur conversion désérialisation TXiEssaiStock | Article inexistant TXiPersonneStock - IDENT = 99"},
      {"genre admis sans table", GIA_Parent, 1, 0,
       u"Erreur conversion désérialisation TXiEssaiStock | Table inexistante - IDENT = 1"},
      {"genre du type non admis", GIA_Personnel, 1, 0, LPasAdmis},
      {"dernier genre du type, non admis", GIA_Utilisateur, 1, 0, LPasAdmis},
      {"valeur hors du type", 200, 1, 0, LPasAdmis},
      {"valeur hors du type, Ident 0", 200, 0, 0, LPasAdmis},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TCasStock T;
    TEntreeCourante E;
    E.Ident = 4;
    E.GenreAuteur = C.Genre;
    E.IdentAuteur = C.Ident;
    TOctets O;
    O.U32(4).I32(1);
    E.Ecrire(O);
    IPtr<IResultat> R;
    T.Lire(O.B, &R);
    String LTexte;
    if (R)
      for (const IPtr<IResultat>& F : R->GetResultats()) LTexte += Textes(F.get());
    EXPECT_EQ(LTexte, C.Erreur.empty() ? String() : u"LireArticle EssaiStock : Erreur de convertion | " + C.Erreur);
    ASSERT_EQ(T.B.Essais->GetNombreArticles(), 1);
    const TypeEssaiStock L = T.B.Essais->GetValeur(T.B.Essais->IdentEnNumero(4));
    // The value is kept in its field, whatever it is; never used as an index.
    EXPECT_EQ(static_cast<Byte>(L.GenreAuteur), C.Genre);
    EXPECT_EQ(L.NumeroAuteur, C.Attendu == 1 ? T.Salle2 : C.Attendu == 2 ? T.Personne1 : 0u);
  }
}

TEST(DeclarationNetTableCY, ReferenceParGenreEcriteSeulementPourUnGenreAdmis) {
  const struct {
    const char* Nom;
    TypeGenreIndividuAuteur Genre;
    Cardinal IdentAttendu;
    Boolean Erreur;
  } LCas[] = {
      {"genre admis", GIA_Etudiant, 1, false},
      {"genre non admis", GIA_Personnel, 0, true},
      {"genre admis sans table", GIA_Parent, 0, true},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TCasStock T;
    TypeEssaiStock L = T.LigneComplete();
    L.GenreAuteur = C.Genre;
    const Cardinal N = T.B.Essais->Creer(L);
    String LTexte;
    TBytes LSection;
    auto* LFlux = new TBytesStream();
    IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
    try {
      T.Net->Serialiser(F.get(), TFSTout::Classe());
    } catch (const EResultat& X) {
      LTexte = Textes(const_cast<EResultat&>(X).GetResultat().get());
    }
    LSection = LFlux->Extraire();
    const Boolean LAdmis = C.Genre != GIA_Personnel;
    EXPECT_EQ(Contient(LTexte, u"Erreur conversion sérialisation EssaiStock | Article IndividuAuteur inexistant pour le genre"),
              !LAdmis)
        << UTF8Encode(LTexte);
    EXPECT_EQ(Contient(LTexte, u"Erreur conversion sérialisation TXiEssaiStock | Table inexistante - Numero = "),
              LAdmis && C.Erreur)
        << UTF8Encode(LTexte);
    // A conversion error leaves the article out of the section (the engine's
    // not-written marker), its reason in the write result.
    TEntreeCourante E = TCasStock::EntreeDe(T.B.Essais->GetValeur(N));
    E.GenreAuteur = static_cast<Byte>(C.Genre);
    E.IdentAuteur = C.IdentAttendu;
    TOctets O;
    O.U32(T.B.Essais->CompteurIdent()).I32(1);
    if (C.Erreur)
      O.U32(cCanaryArticleNonEcrit);
    else
      E.Ecrire(O);
    EXPECT_EQ(LSection, O.B);
  }
}

// The rules for 0 and a default, on the conversion itself.
TEST(DeclarationNetTableCY, ReferenceParGenreZeroEtDefaut) {
  TCasStock T;
  auto& N = static_cast<TNetXiCY&>(*T.Net);
  const TypeGenresAdmisCY LAdmis = TypeGenresAdmisCY::De<TypeGenreIndividuAuteur>({GIA_Enseignant, GIA_Etudiant});
  const TypeManquantCY LErreur{};
  const TypeManquantCY LDefaut{true, 7, nullptr};
  const struct {
    const char* Nom;
    TypeZeroGenreCY Zero;
    Integer Genre;
    Cardinal Ident;
    const TypeManquantCY& Manquant;
    Cardinal Attendu;  // 1: the second room
    String Erreur;
  } LCas[] = {
      {"0 ne désigne rien", ZGenre_Aucun, GIA_Enseignant, 0, LErreur, 0, u""},
      {"0 et genre non admis", ZGenre_Aucun, GIA_Parent, 0, LErreur, 0,
       u"Erreur conversion désérialisation EssaiStock (TNetEssaiStock) | Article Auteur inexistant pour le genre"},
      {"0 sans regarder le genre", ZGenre_AucunToutGenre, 200, 0, LErreur, 0, u""},
      {"article et genre non admis", ZGenre_AucunToutGenre, 200, 2, LErreur, 0,
       u"Erreur conversion désérialisation EssaiStock (TNetEssaiStock) | Article Auteur inexistant pour le genre"},
      {"0 résolu", ZGenre_Resolu, GIA_Enseignant, 0, LErreur, 0,
       u"Erreur conversion désérialisation TXiEssaiStock | Article inexistant TXiSalleStock - IDENT = 0"},
      {"0 résolu, défaut", ZGenre_Resolu, GIA_Enseignant, 0, LDefaut, 7, u""},
      {"article manquant, défaut", ZGenre_Aucun, GIA_Enseignant, 99, LDefaut, 7, u""},
      {"article existant", ZGenre_Resolu, GIA_Enseignant, 2, LErreur, 1, u""},
      {"genre négatif", ZGenre_Aucun, -1, 2, LErreur, 0,
       u"Erreur conversion désérialisation EssaiStock (TNetEssaiStock) | Article Auteur inexistant pour le genre"},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    const TypeReferenceGenreCY G{&TypeInfo<TypeGenreIndividuAuteur>, LAdmis, u"Auteur", C.Zero};
    IPtr<IResultat> R;
    EXPECT_EQ(N.GenreIdentEnNumero(G, C.Genre, C.Ident, R, C.Manquant), C.Attendu == 1 ? T.Salle2 : C.Attendu);
    EXPECT_EQ(Textes(R.get()), C.Erreur);
  }
}

// A hand-written conversion computes on values read from the file without overflowing.
TEST(DeclarationNetTableCY, CrochetSurValeursLuesSansDepassement) {
  TCasStock T;
  TEntreeCourante E;
  E.Ident = 4;
  E.Rang = 1080229892;
  E.RangDouble = static_cast<Integer>(static_cast<Cardinal>(E.Rang) * 2u);  // the double wrapped to 32 bits
  TOctets O;
  O.U32(4).I32(1);
  E.Ecrire(O);
  EXPECT_TRUE(Contient(T.Lire(O.B), u"RangDouble"));
}

TEST(DeclarationNetTableCY, AbandonDeLecturePasseSousSilence) {
  TCasStock T;
  TEntreeCourante E;
  E.Ident = 4;
  E.RangDouble = -1;
  TOctets O;
  O.U32(4).I32(1);
  E.Ecrire(O);
  EXPECT_EQ(T.Lire(O.B), u"");
  EXPECT_EQ(T.B.Essais->GetNombreArticles(), 0);
}

TEST(DeclarationNetTableCY, LigneRefuseeAbsenteDuFichierAvecSaRaison) {
  TCasStock T;
  TypeEssaiStock L = T.LigneComplete();
  const Cardinal LBonne = T.B.Essais->Creer(L);
  L.Rang = -3;
  T.B.Essais->Creer(L);
  ASSERT_EQ(T.B.Essais->GetNombreArticles(), 2);
  String LTexte;
  TBytes LSection;
  auto* LFlux = new TBytesStream();
  IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
  try {
    T.Net->Serialiser(F.get(), TFSTout::Classe());
  } catch (const std::exception& E) {
    LTexte = TexteException(E);
    if (auto* X = dynamic_cast<const EResultat*>(&E)) LTexte += u" | " + Textes(const_cast<EResultat*>(X)->GetResultat().get());
  }
  LSection = LFlux->Extraire();
  EXPECT_TRUE(Contient(LTexte, u"Rang négatif")) << UTF8Encode(LTexte);
  // The refused article is written as the not-written marker alone.
  TOctets O;
  O.U32(T.B.Essais->CompteurIdent()).I32(2);
  TCasStock::EntreeDe(T.B.Essais->GetValeur(LBonne)).Ecrire(O);
  O.U32(cCanaryArticleNonEcrit);
  EXPECT_EQ(LSection, O.B);
}

// ---- Creation and blocks ---------------------------------------------------------------------------------

TEST(DeclarationNetTableCY, TypeChiffreEnMemoireInterditDansUnEnregistrementStocke) {
  TCasStock T;
  try {
    T.N->CreerNetDonnee(FabriqueNetInterditStock(), T.B.Essais->ClassType(), u"INTERDIT", {}, 20, 0, false,
                        SD_Normale);
    ADD_FAILURE() << "a stored record holding a TypeChaineChiffree was accepted";
  } catch (const std::exception& E) {
    EXPECT_TRUE(Contient(TexteException(E), u"Type interdit dans une structure de ce genre"))
        << UTF8Encode(TexteException(E));
  }
}

TEST(DeclarationNetTableCY, ArticlesParBlocSelonLaTailleMoyenne) {
  for (const auto& [LTaille, LAttendu] : {std::pair{109, 144}, std::pair{20000, 1}, std::pair{0, 4096}}) {
    TCasStock T(TypeVersion{2026, 0, 0, 0}, true, LTaille);
    ASSERT_NE(T.Net, nullptr);
    EXPECT_EQ(T.Net->GetNombreArticlesParBloc(), LAttendu) << LTaille;
  }
}

TEST(DeclarationNetTableCY, BaseQuiNEstPasLaBaseProduitRefusee) {
  EXPECT_THROW(Construire<TGestionnaireArticlesInitiauxCY>(nullptr), EInvalidCast);
}

// ---- Corrupt sections --------------------------------------------------------------------------------------

TEST(DeclarationNetTableCY, SectionsCorrompuesRefuseesSansPlantage) {
  TCasStock T0;
  const TypeEssaiStock LLigne = [&] {
    TypeEssaiStock L = T0.LigneComplete();
    L.Ident = 1;
    return L;
  }();
  const TEntreeCourante E = TCasStock::EntreeDe(LLigne);
  auto Section = [](const TEntreeCourante& AEntree) {
    TOctets O;
    O.U32(1).I32(1);
    AEntree.Ecrire(O);
    return O.B;
  };
  const TBytes LBonne = Section(E);
  std::vector<std::pair<const char*, TBytes>> LCas;
  LCas.emplace_back("article coupé", TBytes(LBonne.begin(), LBonne.begin() + 40));
  {
    TBytes L = LBonne;
    // The Libelle's byte count (after the header, canary and Ident) past the end.
    EcrireLE<Integer>(L.data() + 16, 1000000);
    LCas.emplace_back("longueur de chaîne au-delà de la fin", L);
  }
  {
    TBytes L = LBonne;
    EcrireLE<Integer>(L.data() + 16, -5);
    LCas.emplace_back("longueur négative", L);
  }
  {
    TBytes L = LBonne;
    EcrireLE<Cardinal>(L.data() + 8, 0x12345678u);
    LCas.emplace_back("marqueur inconnu", L);
  }
  {
    TEntreeCourante F = E;
    F.Nom.clear();
    TBytes L = Section(F);
    // The enciphered name claims 100 bytes where 3 are left.
    const std::size_t P = 8 + 4 + 4 + 4 + UTF8Encode(E.Libelle).size() + 4 + 1;
    L.resize(P);
    TOctets O;
    O.I32(100).U8(1).U8(2).U8(3);
    L.insert(L.end(), O.B.begin(), O.B.end());
    LCas.emplace_back("bloc chiffré trop court", L);
  }
  {
    TBytes L = LBonne;
    EcrireLE<Integer>(L.data() + 4, 3);  // three articles announced, one present
    LCas.emplace_back("nombre d'articles au-delà de la fin", L);
  }
  for (const auto& [LNom, LSection] : LCas) {
    SCOPED_TRACE(LNom);
    TCasStock T;
    const String LTexte = T.Lire(LSection);
    EXPECT_FALSE(LTexte.empty());
    if (std::string(LNom) == "marqueur inconnu") {
      EXPECT_TRUE(Contient(LTexte, u"EssaiStock - Canary article non vérifié (décalage ?)")) << UTF8Encode(LTexte);
    }
  }
}

// ---- Initial-articles managers --------------------------------------------------------------------------------

TEST(DeclarationNetTableCY, EchecDUnGestionnaireTraceEtAvale) {
  JournalEssaiStock() = {};
  JournalEssaiStock().EchecVoulu = true;
  std::vector<String> LTraces;
  TGestionnaireArticlesInitiauxCY::SetTraceurEchecs([&](const String& S) { LTraces.push_back(S); });
  {
    TCasStock T;
    EXPECT_NO_THROW(T.B.Base->InitialiserArticlesInitiaux(T.B.Essais->ClassType(), true));
  }
  TGestionnaireArticlesInitiauxCY::SetTraceurEchecs(nullptr);
  JournalEssaiStock() = {};
  ASSERT_EQ(LTraces.size(), 1u);
  EXPECT_EQ(LTraces[0], u"Articles initiaux de TXiEssaiStock : TGestionnaireArticlesInitiauxEssaiStock."
                        u"CreerArticlesPermanents a échoué (salle permanente impossible)");
}

}  // namespace cy

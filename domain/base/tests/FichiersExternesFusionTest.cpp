// The external files of merged articles: fetched from a zip of the source
// base's files or from its external-file service, checked against their
// description (size, MD5), kept in the editor's cache under pseudo numbers
// (emptied for each article), hostile entry names refused, and the question
// whether a cached file is to be written into the target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "dataengine/BaseXi.h"
#include "dataengine/Interlocuteur.h"
#include "dataengine/XiClientServeur.h"
#include "dataengine/tests/InterlocuteurEssai.h"
#include "domain/base/FichiersExternesFusion.h"
#include "domain/interfaces/ServiceCP_FichierExterne.h"
#include "domain/interfaces/ServiceCP_FichierExterneServeur.h"
#include "domain/vocabulaire/UtilitairesZLib.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/Encodage.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/GestionGlobaleEvenements.h"
#include "foundation/serialisation/ListeProxies.h"
#include "foundation/serialisation/ServiceInvocable.h"
#include "foundation/system/BVZipFile.h"
#include "foundation/system/Hachage.h"

namespace cy {
namespace test_FichiersExternesFusionTest {

#define CY_CHAMPS_TypeFichierExterneEssai(C) \
  C(Cardinal, Ident)                         \
  C(Cardinal, Genre)                         \
  C(String, CheminRelatif_)                  \
  C(Int64, Taille)                           \
  C(TBytes, Checksum)
CY_DECLARER_LIGNE(TypeFichierExterneEssai);
#define CY_TABLE_TXiFichierExterneEssai_(I, R, G)
CY_DECLARER_TABLE_CS(TXiFichierExterneEssai_, TypeFichierExterneEssai);

// The external-file table (known in every base by its class name), with the
// files marked existing and synchronised.
class TXiFichierExterne : public TXiFichierExterneEssai_, public IEtatFichiersExternesXi {
  CY_CLASSE(TXiFichierExterne, TXiFichierExterneEssai_)
 public:
  Boolean EstExistantEtSynchronise(Cardinal N) const override {
    return std::find(Synchronises.begin(), Synchronises.end(), N) != Synchronises.end();
  }
  std::vector<Cardinal> Synchronises;
};

#define CY_CHAMPS_TypeDocumentEssai(C) C(Cardinal, Ident) C(String, Nom) C(Cardinal, Fichier) C(Cardinal, Annexe)
CY_DECLARER_LIGNE(TypeDocumentEssai);
#define CY_TABLE_TXiDocumentsEssai(I, R, G)                  \
  R("Fichier", TXiFichierExterne, NulAutorise, ParNumero)    \
  R("Annexe", TXiFichierExterne, NulAutorise, ParNumero)
CY_DECLARER_TABLE_CS(TXiDocumentsEssai, TypeDocumentEssai);

CY_DEFINIR_RECORD(TypeFichierExterneEssai)
CY_DEFINIR_TABLE_CS(TXiFichierExterneEssai_)
CY_DEFINIR_RECORD(TypeDocumentEssai)
CY_DEFINIR_TABLE_CS(TXiDocumentsEssai)

TBytes Octets(const char* ATexte) { return TBytes(ATexte, ATexte + std::strlen(ATexte)); }

// The external-file services of a source base: contents by number; the
// target's server side answers from a list.
class TServicesFichiersEssai : public TServiceInvocable,
                               public virtual IServiceFichierExterne,
                               public virtual IServiceFichierExterneServeur {
  CY_CLASSE(TServicesFichiersEssai, TServiceInvocable)
  CY_INTERFACES(IServiceFichierExterne, IServiceFichierExterneServeur)
 public:
  using TServiceInvocable::TServiceInvocable;
  std::map<Cardinal, TBytes> Contenus;
  std::vector<Cardinal> SynchronisesServeur;
  Boolean Lever = false;

  void CreerFichier(const String&, Cardinal, const TBytes&, Cardinal& N) override { N = 0; }
  void CreerEnregistrement(const String&, Cardinal, Int64, const TBytes&, Cardinal& N) override { N = 0; }
  void ModifierNomFichier(Cardinal, const String&, Boolean) override {}
  void ModifierFichier(Cardinal, const TBytes&, Boolean) override {}
  Boolean ModifierEnregistrement(Cardinal, const TBytes&) override { return false; }
  Boolean RenommerFichierPhysique(const String&, const String&, Cardinal) override { return false; }
  void GestionFichierPhysiqueAbsent(Cardinal) override {}
  void SupprimerFichier(Cardinal) override {}
  Boolean SupprimerFichierPhysique(Cardinal) override { return false; }
  void SupprimerArticle(Cardinal) override {}
  void SupprimerFichiersObsoletes() override {}
  void SupprimerRollBackInformations() override {}
  void RollBack() override {}
  Boolean FichierExiste(Cardinal) override { return false; }
  Boolean FichierExisteSynchronise(Cardinal) override { return false; }
  TBytes GetContenu(Cardinal N) override {
    auto It = Contenus.find(N);
    return It == Contenus.end() ? TBytes{} : It->second;
  }
  void SynchroniserAvecFichierPhysique() override {}
  Integer NombreFichiersExistantEtSynchronises(const TTableauOuvert<Cardinal>&) override { return 0; }
  Boolean AuMoinsUnFichierExistantEtSynchronise(const TTableauOuvert<Cardinal>&) override { return false; }

  Boolean FichierExisteServeur(Cardinal) override { return false; }
  Boolean FichierExisteSynchroniseServeur(Cardinal N) override {
    if (Lever) throw EAbort(u"injoignable");
    return std::find(SynchronisesServeur.begin(), SynchronisesServeur.end(), N) != SynchronisesServeur.end();
  }
  TBytes GetContenuServeur(Cardinal) override { return {}; }
  Integer NombreFichiersExistantEtSynchronisesServeur(const TTableauOuvert<Cardinal>&) override { return 0; }
  void CorrectionTailleZeroEtChecksumVide() override {}
  Boolean AuMoinsUnFichierExistantEtSynchroniseServeur(const TTableauOuvert<Cardinal>&) override { return false; }

 protected:
  void DefinirProxies() override {
    AjouterProxyGenerique<IServiceFichierExterne>();
    AjouterProxyGenerique<IServiceFichierExterneServeur>();
  }
};

class TBaseFichiersEssai : public TBaseXi {
  CY_CLASSE(TBaseFichiersEssai, TBaseXi)
 public:
  TBaseFichiersEssai() : TBaseXi(0) {}
  void CreerTables() override {
    Fichiers = Construire<TXiFichierExterne>();
    AjouterTable(Fichiers);
    Documents = Construire<TXiDocumentsEssai>();
    AjouterTable(Documents);
  }
  Cardinal Fichier(const String& AChemin, const TBytes& AContenu, Int64 ATaille = -1, TBytes ASomme = {}) {
    TypeFichierExterneEssai L;
    L.Genre = 1;
    L.CheminRelatif_ = TChainePartagee(AChemin);
    L.Taille = ATaille < 0 ? static_cast<Int64>(AContenu.size()) : ATaille;
    L.Checksum = ASomme.empty() ? CalculerMD5(AContenu) : ASomme;
    return Fichiers->Creer(L);
  }
  Cardinal Document(const String& ANom, Cardinal AFichier, Cardinal AAnnexe = 0) {
    TypeDocumentEssai L;
    L.Nom = TChainePartagee(ANom);
    L.Fichier = AFichier;
    L.Annexe = AAnnexe;
    return Documents->Creer(L);
  }
  TXiFichierExterne* Fichiers = nullptr;
  TXiDocumentsEssai* Documents = nullptr;
};

// A base with its interlocutor and services, freed with the holder.
struct TBaseAvecServices {
  TBaseFichiersEssai* Base = Construire<TBaseFichiersEssai>();
  IPtr<TInterlocuteurEssai> Interlocuteur{Construire<TInterlocuteurEssai>()};
  IPtr<TServicesFichiersEssai> Services;
  explicit TBaseAvecServices(Boolean AAvecServices) {
    if (!AAvecServices) return;
    Services = IPtr<TServicesFichiersEssai>(Construire<TServicesFichiersEssai>(&Interlocuteur->GetListeProxies()));
    TSetupBaseXi::SetInterlocuteur(*Base, IPtr<IInterlocuteur>(Interlocuteur.get()),
                                   &Interlocuteur->GetGestionnaireInvocateurs());
  }
  ~TBaseAvecServices() {
    TSetupBaseXi::SetInterlocuteur(*Base, nullptr, nullptr);
    Interlocuteur->GetListeProxies().Vider();
    Base->Free();
  }
};

using TEditeurFichiers = TEditeurStd_FichierExterne<TypeFichierExterneEssai>;

struct TFusionFichiers {
  TBaseAvecServices Source;
  TBaseAvecServices Cible;
  TTranslateurReference Translateur{false};
  TDictionnaireTraiteursXi Traiteurs;
  TEditeurFichiers* Editeur = nullptr;
  TBytesStream Zip;

  explicit TFusionFichiers(Boolean AServices = false) : Source(AServices), Cible(AServices) {
    auto E = std::make_unique<TEditeurFichiers>(Cible.Base);
    Editeur = E.get();
    Traiteurs[Editeur->Classe()] = std::move(E);
  }
  // The descriptor of the zip of the source base's files: its kind (by default
  // a whole base, "PAS_AnneeScolaire") and the folder of each location.
  static std::string Descriptif(const std::string& ARacine = "InfosArchive PAS_AnneeScolaire=\"2025\"",
                                const std::string& ADocs = "Docs") {
    return "<" + ARacine + "><Docs Emplacement=\"" + ADocs + "\\\"/><Annexes Emplacement=\"Annexes\\\"/></" +
           ARacine.substr(0, ARacine.find(' ')) + ">";
  }
  void AjouterAuZip(const std::vector<std::pair<String, TBytes>>& AEntrees,
                    const std::string& ADescriptif = Descriptif()) {
    TBVZipFile Z;
    Z.Open(&Zip, zmWrite);
    Z.Add(Octets(ADescriptif.c_str()), u"ContenuArchive.xml");
    for (const auto& [N, C] : AEntrees) Z.Add(C, N);
    Z.Close();
  }
  std::unique_ptr<TMatcheurXiAvecFichierExterne_> Matcheur(Boolean AAvecZip) {
    return std::make_unique<TMatcheurXiAvecFichierExterne_>(
        &TXiDocumentsEssai::ClassInfo(), Source.Base, Cible.Base, &Traiteurs, std::vector<String>{u"Fichier", u"Annexe"},
        true, false, AAvecZip ? &Zip : nullptr, CZP_Complet, std::vector<String>{u"Docs", u"Annexes"});
  }
  TypeDocumentEssai Traduire(TMatcheurXiAvecFichierExterne_& M, Cardinal N, TypeProblemesTranslation& P) {
    TypeDocumentEssai L = Source.Base->Documents->GetValeur(N);
    P = M.Translater(N, &L, Translateur);
    return L;
  }
};

TEST(FichiersExternesFusion, DepuisUnZip) {
  TFusionFichiers F;
  const TBytes LBonjour = Octets("bonjour");
  const Cardinal A = F.Source.Base->Fichier(u"docs\\a.txt", LBonjour);
  const Cardinal B = F.Source.Base->Fichier(u"b.bin", Octets("court"), 6);  // one byte short
  const Cardinal C = F.Source.Base->Fichier(u"c.bin", Octets("autre"), -1, CalculerMD5(Octets("AUTRE")));
  const Cardinal D = F.Source.Base->Fichier(u"d.bin", Octets("grand"), 3);  // larger than described
  F.AjouterAuZip({{u"Docs/docs/a.txt", LBonjour}, {u"Annexes/b.bin", Octets("court")},
                  {u"Annexes/docs/a.txt", LBonjour}, {u"Docs/c.bin", Octets("autre")},
                  {u"Annexes/d.bin", Octets("grand")}});
  const Cardinal D1 = F.Source.Base->Document(u"un", A, B);
  const Cardinal D2 = F.Source.Base->Document(u"deux", C, D);
  const Cardinal D3 = F.Source.Base->Document(u"trois", 0, A);
  auto M = F.Matcheur(true);
  TypeProblemesTranslation P;

  // The accepted file is translated to its pseudo number; the short one is dropped.
  TypeDocumentEssai L = F.Traduire(*M, D1, P);
  EXPECT_TRUE(P.Vide());
  EXPECT_EQ(L.Fichier, 1u);
  EXPECT_EQ(L.Annexe, 0u);
  EXPECT_EQ(F.Editeur->Nombre(), 1);
  TypeFichierExterneEssai LFichier;
  TBytes LContenu;
  ASSERT_TRUE(F.Editeur->LireCache(1, LFichier, LContenu));
  EXPECT_EQ(LContenu, LBonjour);
  EXPECT_EQ(LFichier.CheminRelatif_.EnChaine(), u"docs\\a.txt");
  Cardinal LPseudo = 0;
  EXPECT_TRUE(F.Translateur.GetReference(&TXiFichierExterne::ClassInfo(), A, LPseudo));
  EXPECT_EQ(LPseudo, 1u);

  // Another digest, and an entry larger than its description: both dropped;
  // the cache was emptied for this article.
  L = F.Traduire(*M, D2, P);
  EXPECT_EQ(L.Fichier, 0u);
  EXPECT_EQ(L.Annexe, 0u);
  EXPECT_EQ(F.Editeur->Nombre(), 0);

  // The same file for a third article: pseudo number 1 again, in the annex field.
  L = F.Traduire(*M, D3, P);
  EXPECT_EQ(L.Fichier, 0u);
  EXPECT_EQ(L.Annexe, 1u);
  ASSERT_TRUE(F.Editeur->LireCache(1, LFichier, LContenu));
  EXPECT_EQ(LContenu, LBonjour);
}

TEST(FichiersExternesFusion, ZipDUnAutreGenreOuSansDescriptifRefuse) {
  // The zip must announce the expected kind (here a whole base): a backup of
  // students' data, or a zip without descriptor, gives no file.
  for (const char* LRacine : {"InfosArchive Donnees_Eleves_AnneeScolaire=\"2025\"", "InfosArchive", "Autre"}) {
    SCOPED_TRACE(LRacine);
    TFusionFichiers F;
    const TBytes LBonjour = Octets("bonjour");
    const Cardinal A = F.Source.Base->Fichier(u"a.txt", LBonjour);
    F.AjouterAuZip({{u"Docs/a.txt", LBonjour}}, TFusionFichiers::Descriptif(LRacine));
    const Cardinal D = F.Source.Base->Document(u"doc", A);
    auto M = F.Matcheur(true);
    TypeProblemesTranslation P;
    EXPECT_EQ(F.Traduire(*M, D, P).Fichier, 0u);
    EXPECT_EQ(F.Editeur->Nombre(), 0);
  }
  // The file lies where the descriptor says, not merely under the node's name.
  TFusionFichiers F;
  const TBytes LBonjour = Octets("bonjour");
  const Cardinal A = F.Source.Base->Fichier(u"a.txt", LBonjour);
  F.AjouterAuZip({{u"Ailleurs/a.txt", LBonjour}, {u"Docs/a.txt", Octets("autre")}},
                 TFusionFichiers::Descriptif("InfosArchive PAS_AnneeScolaire=\"2025\"", "Ailleurs"));
  const Cardinal D = F.Source.Base->Document(u"doc", A);
  auto M = F.Matcheur(true);
  TypeProblemesTranslation P;
  EXPECT_EQ(F.Traduire(*M, D, P).Fichier, 1u);
}

TEST(FichiersExternesFusion, DepuisLeService) {
  TFusionFichiers F(true);
  const TBytes LContenu = Octets("contenu du service");
  const Cardinal A = F.Source.Base->Fichier(u"a.txt", LContenu);
  const Cardinal B = F.Source.Base->Fichier(u"b.txt", Octets("xyz"));
  F.Source.Services->Contenus[A] = LContenu;
  F.Source.Services->Contenus[B] = Octets("xy");  // one byte short
  const Cardinal D = F.Source.Base->Document(u"doc", A, B);
  auto M = F.Matcheur(false);
  TypeProblemesTranslation P;
  const TypeDocumentEssai L = F.Traduire(*M, D, P);
  EXPECT_EQ(L.Fichier, 1u);
  EXPECT_EQ(L.Annexe, 0u);
  TBytes C;
  ASSERT_TRUE(TEditeurFichierExterne_::LireFichierCache(F.Editeur, 1, C));
  EXPECT_EQ(C, LContenu);
  EXPECT_THROW(TEditeurFichierExterne_::LireFichierCache(F.Editeur, 2, C), EReferencementCacheInvalide);
}

TEST(FichiersExternesFusion, SansEditeurDeFichiersRienNEstRecupere) {
  TFusionFichiers F;
  const Cardinal A = F.Source.Base->Fichier(u"a.txt", Octets("a"));
  const Cardinal D = F.Source.Base->Document(u"doc", A);
  F.Traiteurs.clear();
  auto M = F.Matcheur(true);
  TypeProblemesTranslation P;
  // The reference stays and is translated like any other (here unknown).
  const TypeDocumentEssai L = F.Traduire(*M, D, P);
  EXPECT_EQ(P, TypeProblemesTranslation{cTranslationRefsInconnuesNullAutorise});
  EXPECT_EQ(L.Fichier, 0u);
}

TEST(FichiersExternesFusion, NomsDEntreeHostilesRefuses) {
  EXPECT_EQ(NomEntreeZipFichier(u"Docs", u"dossier\\a.txt"), u"Docs/dossier/a.txt");
  EXPECT_EQ(NomEntreeZipFichier(u"Docs", u"a.txt"), u"Docs/a.txt");
  for (const char16_t* C : {u"../a.txt", u"a/../../b", u"/etc/passwd", u"\\racine", u"C:/a.txt", u"a/./b", u"a//b",
                            u"", u"a\u0001b", u"a/"})
    EXPECT_THROW(NomEntreeZipFichier(u"Docs", C), EProblemeFichierExterneException) << String(C).size();
  EXPECT_THROW(NomEntreeZipFichier(u"..", u"a.txt"), EProblemeFichierExterneException);

  // A source file whose stored path is hostile is dropped, nothing is read.
  TFusionFichiers F;
  const TBytes LSecret = Octets("secret");
  const Cardinal A = F.Source.Base->Fichier(u"../secret.txt", LSecret);
  F.AjouterAuZip({{u"secret.txt", LSecret}});
  const Cardinal D = F.Source.Base->Document(u"doc", A);
  auto M = F.Matcheur(true);
  TypeProblemesTranslation P;
  EXPECT_EQ(F.Traduire(*M, D, P).Fichier, 0u);
  EXPECT_EQ(F.Editeur->Nombre(), 0);
}

struct TCasARecuperer {
  const char* Nom;
  Boolean AvecEditeur;
  Cardinal Pseudo;
  Boolean CibleSynchronisee;
  Boolean UniquementAbsents;
  Int64 TailleCible;     // -1: no target article
  Boolean CacheSansTaille;
  Boolean Attendu;
};

TEST(FichiersExternesFusion, FichierARecuperer) {
  const TCasARecuperer LCas[] = {
      {"sans éditeur", false, 1, false, false, 4, false, false},
      {"pseudo 0", true, 0, false, false, 4, false, false},
      {"absent de la cible", true, 1, false, true, 4, false, true},
      {"présent, seulement les absents", true, 1, true, true, 4, false, false},
      {"présent et identique", true, 1, true, false, 4, false, false},
      {"présent, autre taille", true, 1, true, false, 9, false, true},
      {"marqué mais sans article", true, 1, true, false, -1, false, true},
      {"cache sans taille", true, 1, true, false, 9, true, false},
  };
  for (const TCasARecuperer& K : LCas) {
    SCOPED_TRACE(K.Nom);
    TFusionFichiers F;
    const TBytes LContenu = Octets("abcd");
    TypeFichierExterneEssai LCache;
    LCache.CheminRelatif_ = TChainePartagee(u"a.txt");
    LCache.Taille = K.CacheSansTaille ? 0 : 4;
    LCache.Checksum = CalculerMD5(LContenu);
    ASSERT_EQ(F.Editeur->AjouterFichier(1, &LCache, LContenu), 1u);
    Cardinal N = 7;
    if (K.TailleCible >= 0) N = F.Cible.Base->Fichier(u"cible.txt", LContenu, K.TailleCible, CalculerMD5(LContenu));
    if (K.CibleSynchronisee) F.Cible.Base->Fichiers->Synchronises.push_back(N);
    TDictionnaireTraiteursXi LVide;
    TBytes C;
    EXPECT_EQ(TEditeurFichierExterne_::FichierARecuperer(K.AvecEditeur ? F.Traiteurs : LVide, F.Cible.Base, K.Pseudo,
                                                         N, K.UniquementAbsents, C),
              K.Attendu);
    if (K.Attendu) {
      EXPECT_EQ(C, LContenu);
    }
  }
}

TEST(FichiersExternesFusion, FichierAbsentSelonLeServiceDuServeur) {
  TFusionFichiers F(true);
  const Cardinal N = F.Cible.Base->Fichier(u"a.txt", Octets("a"));
  // The server's answer wins over the table's mark.
  F.Cible.Base->Fichiers->Synchronises.push_back(N);
  EXPECT_TRUE(TEditeurFichierExterne_::FichierAbsent(F.Cible.Base, N));
  F.Cible.Services->SynchronisesServeur.push_back(N);
  EXPECT_FALSE(TEditeurFichierExterne_::FichierAbsent(F.Cible.Base, N));
  F.Cible.Services->Lever = true;  // an unreachable server: absent
  EXPECT_TRUE(TEditeurFichierExterne_::FichierAbsent(F.Cible.Base, N));
  // The cache grows by 20 entries and empties.
  F.Editeur->ViderCache();
  EXPECT_EQ(F.Editeur->Nombre(), 0);
  TBytes C;
  EXPECT_FALSE(TEditeurFichierExterne_::LireFichierCache(F.Editeur, 0, C));
}


TEST(FichiersExternesFusion, ExtractionBornee) {
  TBytesStream LZip;
  {
    TBVZipFile Z;
    Z.Open(&LZip, zmWrite);
    Z.Add(TBytes(1000, 'a'), u"Docs/a.txt");
    Z.Close();
  }
  EXPECT_EQ(ExtraireEntreeZip(LZip, u"Docs/a.txt", 1000).size(), 1000u);
  EXPECT_THROW(ExtraireEntreeZip(LZip, u"Docs/a.txt", 999), EProblemeFichierExterneException);
  EXPECT_THROW(ExtraireEntreeZip(LZip, u"Docs/b.txt", 1000), EProblemeFichierExterneException);
  // The process-wide limit bounds a description that claims more.
  const std::size_t LAvant = TailleMaxDecompression();
  DefinirTailleMaxDecompression(500);
  EXPECT_THROW(ExtraireEntreeZip(LZip, u"Docs/a.txt", 1000), EProblemeFichierExterneException);
  DefinirTailleMaxDecompression(LAvant);
}

}  // namespace test_FichiersExternesFusionTest
}  // namespace cy

#include <gtest/gtest.h>

#include <sys/file.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "OutilsTest.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/MetaInfo.h"
#include "foundation/base/UtilitairesBase.h"
#include "foundation/serialisation/CacheFormateurFichierTexte.h"
#include "foundation/serialisation/FiltresSerialisationComplementaires.h"
#include "foundation/serialisation/PreferencesLinguistiques.h"
#include "foundation/system/DictionnaireTraductions.h"
#include "foundation/system/LanguesPreferees.h"

using namespace cy;

namespace {

CY_RESOURCESTRING(PreferencesEtFiltresTest, SAppelTermine, u"Appel terminé");

struct TGardeLangues {
  TGardeLangues() { DefinirLangueUtilisateur(0x040C); }
  ~TGardeLangues() {
    DefinirLanguesPrefereesThread({});
    DefinirLangueUtilisateur(0);
  }
};

// ---- Language annex data -----------------------------------------------------------------

TEST(PreferencesLinguistiquesTest, LanguesDeLAppelantSurLeFilEtDansLeThreadServeur) {
  TGardeLangues G;
  TRessourcesEnMemoire* M = Construire<TRessourcesEnMemoire>();
  IPtr<IRessourcesModule> LModule(M);
  const std::string LFr = "<chaine cle=\"PreferencesEtFiltresTest_SAppelTermine\">Appel terminé</chaine>";
  const std::string LEn = "<chaine cle=\"PreferencesEtFiltresTest_SAppelTermine\">Call done</chaine>";
  M->AjouterRessource(u"CHAINES", 12, TBytes(LFr.begin(), LFr.end()));
  M->AjouterRessource(u"CHAINES", 9, TBytes(LEn.begin(), LEn.end()));
  AttacherModuleDeRessources(LModule);
  InstallerTraductions();

  IPtr<IGestionDonneesAnnexes> LGestion(Construire<TGestionDonneesAnnexesPreferencesLinguistiques>());
  // The caller prefers English (United States).
  DefinirLanguesPrefereesThread({0x0409});
  const TBytes LOctets = test::EcrireBinaire([&](TBinaryFormatter& F) { LGestion->EcrireDonneesAnnexes(&F, 0); });
  EXPECT_EQ(LOctets, test::Octets().Int32(4).Brut({0x09, 0x04, 0x09, 0x00, 0x0C, 0x04, 0x0C, 0x00}).V);

  // The serving thread has its own language.
  DefinirLanguesPrefereesThread({0x040C});
  IPtr<ITransactionBackendServices> LTransaction;
  test::LireBinaire(LOctets, [&](TBinaryFormatter& F) { LTransaction = LGestion->LireDonneesAnnexes(&F, 0); });
  ASSERT_TRUE(LTransaction);
  LTransaction->Debuter(nullptr);
  EXPECT_EQ(LanguesPrefereesThreadSeules(), (TArray<Word>{0x0409, 9, 0x040C, 12}));
  EXPECT_EQ(Exception(SAppelTermine).Message(), u"Call done");
  LTransaction->Terminer(true);
  EXPECT_EQ(LanguesPrefereesThreadSeules(), (TArray<Word>{0x040C}));
  EXPECT_EQ(LoadResString(SAppelTermine), u"Appel terminé");

  // With the bit 0x10, nothing written, nothing read.
  const TBytes LRien = test::EcrireBinaire([&](TBinaryFormatter& F) { LGestion->EcrireDonneesAnnexes(&F, 0x10); });
  EXPECT_TRUE(LRien.empty());
  test::LireBinaire(LOctets, [&](TBinaryFormatter& F) {
    EXPECT_FALSE(LGestion->LireDonneesAnnexes(&F, 0x11));
    EXPECT_EQ(F.ReadNombre(), 4);  // the stream was not touched
  });

  // A caller with no language of its own sends the user's language and its primary language.
  DefinirLanguesPrefereesThread({});
  EXPECT_EQ(test::EcrireBinaire([&](TBinaryFormatter& F) { LGestion->EcrireDonneesAnnexes(&F, 0); }),
            test::Octets().Int32(2).Brut({0x0C, 0x04, 0x0C, 0x00}).V);

  // A malformed count is refused before anything is allocated.
  EXPECT_THROW(test::LireBinaire(test::Octets().Int32(-1).V,
                                 [&](TBinaryFormatter& F) { LGestion->LireDonneesAnnexes(&F, 0); }),
               EReadError);

  InstallerChargeurChaineRessource(nullptr);
  TSingletonDictionnaireTraductions::Finaliser();
  AttacherModuleDeRessources(nullptr);
}

// ---- Filters ----------------------------------------------------------------------------------

// Records which form wrote or read it.
class TObjetTousFormes : public TObjetSerialisable, public virtual IFSRollbackTransaction,
                         public virtual IFSPersistanceParametresBase, public virtual IFSFichierCommandes {
  CY_CLASSE(TObjetTousFormes, TObjetSerialisable)
  CY_INTERFACES(IFSRollbackTransaction, IFSPersistanceParametresBase, IFSElements, IFSFichierCommandes)
 public:
  String Trace;
  void Serialiser(IFormatter*, TypeClasseFormatSerialisation) override { Trace += u"Tout;"; }
  void Deserialiser(IFormatter*, TypeClasseFormatSerialisation) override { Trace += u"-Tout;"; }
  void SerialiserValeur(IFormatter*, TypeClasseFormatSerialisation) override { Trace += u"Elements;"; }
  void DeserialiserValeur(IFormatter*, TypeClasseFormatSerialisation) override { Trace += u"-Elements;"; }
  void SerialiserRollback(IFormatter*, TypeClasseFormatSerialisation) override { Trace += u"Rollback;"; }
  void DeserialiserRollback(IFormatter*, TypeClasseFormatSerialisation) override { Trace += u"-Rollback;"; }
  void DeserialiserPersistance(IFormatter*, TypeClasseFormatSerialisation) override { Trace += u"-Persistance;"; }
  void SerialiserFichierCommandes(IFormatter*, TypeClasseFormatSerialisation) override { Trace += u"Commandes;"; }
  void DeserialiserFichierCommandes(IFormatter*, TypeClasseFormatSerialisation) override { Trace += u"-Commandes;"; }
};

class TObjetElements : public TObjetSerialisable, public virtual IFSElements {
  CY_CLASSE(TObjetElements, TObjetSerialisable)
  CY_INTERFACES(IFSElements)
 public:
  String Trace;
  void Serialiser(IFormatter*, TypeClasseFormatSerialisation) override { Trace += u"Tout;"; }
  void Deserialiser(IFormatter*, TypeClasseFormatSerialisation) override { Trace += u"-Tout;"; }
  void SerialiserValeur(IFormatter*, TypeClasseFormatSerialisation) override { Trace += u"Elements;"; }
  void DeserialiserValeur(IFormatter*, TypeClasseFormatSerialisation) override { Trace += u"-Elements;"; }
};

class TObjetToutSeul : public TObjetSerialisable {
  CY_CLASSE(TObjetToutSeul, TObjetSerialisable)
 public:
  String Trace;
  void Serialiser(IFormatter*, TypeClasseFormatSerialisation) override { Trace += u"Tout;"; }
  void Deserialiser(IFormatter*, TypeClasseFormatSerialisation) override { Trace += u"-Tout;"; }
};

template <class T>
String TraceDe(TypeClasseFormatSerialisation AFiltre) {
  T* O = Construire<T>();
  IPtr<IInterface> L(static_cast<IFSTout*>(O));
  AFiltre->Serialiser(AFiltre, L.get(), nullptr);
  AFiltre->Deserialiser(AFiltre, L.get(), nullptr);
  return O->Trace;
}

TEST(FiltresSerialisationTest, ChaqueFiltreChercheSaFormePuisSeReplie) {
  struct {
    TypeClasseFormatSerialisation Filtre;
    const char16_t* Tous;
    const char16_t* Elements;
    const char16_t* Seul;
  } const kCas[] = {
      {TFSRollbackTransaction::Classe(), u"Rollback;-Rollback;", u"Elements;-Elements;", u"Tout;-Tout;"},
      {TFSPersistanceParametresBase::Classe(), u"Elements;-Persistance;", u"Elements;-Elements;", u"Tout;-Tout;"},
      {TFSFichierCommandes::Classe(), u"Commandes;-Commandes;", u"Tout;-Tout;", u"Tout;-Tout;"},
  };
  for (const auto& K : kCas) {
    SCOPED_TRACE(UTF8Encode(K.Filtre->Nom));
    EXPECT_EQ(TraceDe<TObjetTousFormes>(K.Filtre), K.Tous);
    EXPECT_EQ(TraceDe<TObjetElements>(K.Filtre), K.Elements);
    EXPECT_EQ(TraceDe<TObjetToutSeul>(K.Filtre), K.Seul);
  }
  EXPECT_TRUE(TFSRollbackTransaction::Classe()->HeriteDe(TFSElements::Classe()));
  EXPECT_TRUE(TFSFichierCommandes::Classe()->HeriteDe(TFSTout::Classe()));
  // The form interfaces are known by name.
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfo(IFSRollbackTransaction::IID, u"IFSRollbackTransaction")->GetNom(),
            u"IFSRollbackTransaction");
}

class TEvenementXml : public TObjetSerialisable, public virtual IFSSerialisableXml {
  CY_CLASSE(TEvenementXml, TObjetSerialisable)
  CY_INTERFACES(IFSSerialisableXml)
 public:
  void SerialiserDansXml(TNoeudXml AElement) override {
    AElement.AppendChild(AElement.OwnerDocument().CreateElement(u"Detail"));
    AElement.SetAttribute(u"valeur", FValeur);
  }
  void DeserialiserDepuisXml(TNoeudXml AElement) override { FValeur = AElement.GetAttribute(u"valeur"); }
  String FValeur = u"v";
};

TEST(FiltresSerialisationTest, ObjetDansUnElementXml) {
  const String LNomMetaInfo = TObjetSerialisable::DeclarerMetaInfoClasse<TEvenementXml>()->GetNom();
  ASSERT_FALSE(LNomMetaInfo.empty());
  TDocumentXml D = TDocumentXml::Creer();
  TNoeudXml E = D.CreateElement(u"Evenement");
  D.SetDocumentElement(E);
  IPtr<IInterface> O(static_cast<IFSTout*>(Construire<TEvenementXml>()));
  TFSSerialisationXml::SerialiserDansXml(E, O.get());
  EXPECT_EQ(E.GetAttribute(u"metainfo"), LNomMetaInfo);
  EXPECT_EQ(E.FirstChild().NodeName(), u"Detail");
  TFSSerialisationXml::SerialiserDansXml(E, nullptr);  // nothing
  IPtr<IInterface> LAutre(static_cast<IFSTout*>(Construire<TObjetToutSeul>()));
  EXPECT_THROW(TFSSerialisationXml::SerialiserDansXml(E, LAutre.get()), EInvalidCast);
  // Read back by its meta-information name.
  E.SetAttribute(u"valeur", u"relu");
  const IPtr<IFSSerialisableXml> LRelu = TFSSerialisationXml::DeserialiserDepuisXml(E);
  ASSERT_TRUE(LRelu);
  EXPECT_EQ(dynamic_cast<TEvenementXml*>(LRelu.get())->FValeur, u"relu");
  // A missing, unknown or not readable class is refused.
  for (const char16_t* LNom : {u"", u"TClasseQuiNExistePas", u"TObjetToutSeul"}) {
    E.SetAttribute(u"metainfo", LNom);
    EXPECT_THROW(TFSSerialisationXml::DeserialiserDepuisXml(E), EClasseXmlInconnue) << UTF8Encode(LNom);
  }
}

// ---- Journal formatter cache ---------------------------------------------------------------

std::string Contenu(const std::filesystem::path& P) {
  std::ifstream F(P, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(F), {});
}

TEST(CacheFormateurFichierTexteTest, UnFichierOuvertALaFoisEnteteAuDebutSeulement) {
  char LModele[] = "/tmp/cy_cache_XXXXXX";
  const std::filesystem::path D = ::mkdtemp(LModele);
  const String J1 = UTF8ToString((D / "j1.txt").string()), J2 = UTF8ToString((D / "j2.txt").string());
  {
    std::ofstream(D / "j2.txt", std::ios::binary) << "ancien\r\n";
  }
  {
    TCacheFormateurFichierTexte C(u"# Journal\r\n");
    IFormatter* F1 = C.GetFormateur(J1);
    F1->WriteString(u"un");
    EXPECT_EQ(C.GetFormateur(J1), F1);  // same file: same formatter, no second header
    F1->WriteString(u"deux");
    // Other writers are excluded while it is open.
    const int LAutre = ::open((D / "j1.txt").c_str(), O_WRONLY);
    ASSERT_GE(LAutre, 0);
    EXPECT_NE(::flock(LAutre, LOCK_EX | LOCK_NB), 0);
    ::close(LAutre);
    IFormatter* F2 = C.GetFormateur(J2);  // an existing, non-empty file: appended, no header
    F2->WriteString(u"trois");
    // A file that cannot be opened: the error, no formatter left, the next call opens again.
    EXPECT_THROW(C.GetFormateur(UTF8ToString((D / "absent" / "j3.txt").string())), Exception);
    EXPECT_TRUE(C.NomFichier().empty());
    C.GetFormateur(J2)->WriteString(u"quatre");
  }
  const std::string L1 = Contenu(D / "j1.txt"), L2 = Contenu(D / "j2.txt");
  EXPECT_EQ(L1.rfind("# Journal\r\n", 0), 0u);
  EXPECT_EQ(L1.find("# Journal", 1), std::string::npos);
  EXPECT_NE(L1.find("un"), std::string::npos);
  EXPECT_NE(L1.find("deux"), std::string::npos);
  EXPECT_EQ(L2.rfind("ancien\r\n", 0), 0u);
  EXPECT_EQ(L2.find("# Journal"), std::string::npos);
  EXPECT_LT(L2.find("trois"), L2.find("quatre"));
  std::filesystem::remove_all(D);
}

}  // namespace

// The users' wordings pushed into the process's translations: the rule of a
// replacement as a table, then a real dictionary: with AvecRemplacement on and
// off, the marker removed, twice the same as once, a language without changes
// untouched, no dictionary no effect, blank defaults ignored, the progress
// shown for the time of the work.
#include <gtest/gtest.h>

#include "BaseReferentielsEssai.h"
#include "domain/base/ParametresStatutProfesseur.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/Progression.h"
#include "foundation/system/LanguesPreferees.h"
#include "tables/referentiels/ModificationTraductionCY.h"
#include "tables/referentiels/TableCY_ModificationTraduction.h"

namespace cy {
namespace test_ModificationTraductionCYTest {

using test_BaseReferentielsEssai::TBaseReferentielsEssai;

TEST(RemplacerValeurDefaut, RegleDeRemplacement) {
  struct {
    const char16_t* Texte;
    const char16_t* Defaut;
    bool AvecRemplacement;
    const char16_t* Attendu;
  } const kCas[] = {
      // The whole text is the default (case ignored, the default trimmed).
      {u"Élève", u"Élève", true, u"Étudiant"},
      {u"élève", u"Élève", false, u"Étudiant"},
      {u"Élève", u" Élève", true, u"Élève"},  // the default with its space does not occur
      {u"Élève", u"Élève ", true, u"Élève"},
      // Inside a text, bounded by the ends or a separator.
      {u"Fiche de l'élève", u"Élève", true, u"Fiche de l'[Étudiant]"},
      {u"Fiche de l'élève", u"Élève", false, u"Fiche de l'Élève [Étudiant]"},
      {u"Élève (absent), élève? ÉLÈVE!", u"élève", true, u"[Étudiant] (absent), [Étudiant]? [Étudiant]!"},
      {u"<élève>/élève;élève:élève.", u"Élève", true, u"<[Étudiant]>/[Étudiant];[Étudiant]:[Étudiant]."},
      {u"\"élève\"", u"Élève", true, u"\"[Étudiant]\""},
      // Not bounded: inside a word.
      {u"Les élèves", u"Élève", true, u"Les élèves"},
      {u"Sous-élève", u"Élève", true, u"Sous-élève"},
      {u"élèveélève", u"Élève", true, u"élèveélève"},
      // Absent, and the empty default that would match everything.
      {u"Classe", u"Élève", true, u"Classe"},
      {u"Classe", u"", true, u"Classe"},
      {u"", u"", true, u""},
  };
  for (const auto& C : kCas) {
    SCOPED_TRACE(UTF8Encode(C.Texte) + " / " + UTF8Encode(C.Defaut));
    String L = C.Texte;
    RemplacerValeurDefaut(C.Defaut, u"Étudiant", C.AvecRemplacement, L);
    RetirerMarqueurRemplacement(L);
    EXPECT_EQ(L, C.Attendu);
  }
  // Each replaced text stands between markers, which bound nothing: a second
  // change does not reach into the first one's text.
  String LTexte = u"Élève";
  RemplacerValeurDefaut(u"Élève", u"Étudiant", true, LTexte);
  EXPECT_EQ(LTexte, u"$R§Étudiant$R§");
  RemplacerValeurDefaut(u"Étudiant", u"Apprenant", true, LTexte);
  EXPECT_EQ(LTexte, u"$R§Étudiant$R§");
  String L = u"$R§Cours$R§ et $R§";
  RetirerMarqueurRemplacement(L);
  EXPECT_EQ(L, u"Cours et ");
}

// ---- Through the dictionary ----------------------------------------------------------------------

TBytes Octets(const std::string& S) { return TBytes(S.begin(), S.end()); }

// French (12), Italian (16) and English (9) texts of three keys.
IPtr<IDictionnaireTraductions> Dictionnaire() {
  TRessourcesEnMemoire* M = Construire<TRessourcesEnMemoire>();
  IPtr<IRessourcesModule> R(M);
  M->AjouterRessource(u"CHAINES", 12, Octets(
      "<chaines>"
      "<chaine cle=\"Essai_SEleve\">Élève</chaine>"
      "<chaine cle=\"Essai_SFiche\">$R§Fiche de l'élève</chaine>"
      "<chaine cle=\"Essai_SClasse\">Classe</chaine>"
      "</chaines>"));
  M->AjouterRessource(u"CHAINES", 16, Octets(
      "<chaines>"
      "<chaine cle=\"Essai_SEleve\">Alunno</chaine>"
      "<chaine cle=\"Essai_SFiche\">$R§Scheda dell'alunno</chaine>"
      "<chaine cle=\"Essai_SClasse\">Classe</chaine>"
      "</chaines>"));
  M->AjouterRessource(u"CHAINES", 9, Octets(
      "<chaines>"
      "<chaine cle=\"Essai_SEleve\">Pupil</chaine>"
      "<chaine cle=\"Essai_SFiche\">Pupil record</chaine>"
      "<chaine cle=\"Essai_SClasse\">Class</chaine>"
      "</chaines>"));
  return IPtr<IDictionnaireTraductions>(Construire<TDictionnaireTraductions>(R.get()));
}

TypeDefinitionsLangues Langues() {
  TypeDefinitionsLangues L;
  for (const Word W : {Word(12), Word(16), Word(9)}) {
    TypeDefinitionLangue D;
    D.IdLangue = W;
    D.IdLangueNeutre = W;
    D.Actif = true;
    L.push_back(D);
  }
  return L;
}

// The texts of the three keys in a language.
String Textes(IDictionnaireTraductions* D, Word ALangue) {
  DefinirLanguesPrefereesThread({ALangue});
  const String R = D->GetTraduction(u"Essai_SEleve") + u"|" + D->GetTraduction(u"Essai_SFiche") + u"|" +
                   D->GetTraduction(u"Essai_SClasse");
  DefinirLanguesPrefereesThread({});
  return R;
}

// Changes in French; in English a blank default only; none in Italian.
void AjouterChangements(TBaseReferentielsEssai& B) {
  auto* T = B.Table<TXiModificationTraduction>(u"TXiModificationTraduction");
  ASSERT_TRUE(T);
  const struct {
    const char16_t* Defaut;
    const char16_t* Modifiee;
    const char16_t* Langue;
  } kLignes[] = {{u"Élève", u"Étudiant", u"12"}, {u"Classe", u"Groupe", u"12"}, {u"Étudiant", u"Apprenant", u"12"},
                 {u"", u"vide", u"9"}, {u"  ", u"blanc", u"9"}};
  for (const auto& K : kLignes) {
    TypeModificationTraduction L;
    L.ValeurDefaut = TChainePartagee(K.Defaut);
    L.ValeurModifiee = TChainePartagee(K.Modifiee);
    L.IdLangue = TChainePartagee(K.Langue);
    T->Creer(L);
  }
}

struct TGardeLangues {
  ~TGardeLangues() { DefinirLanguesPrefereesThread({}); }
};

TEST(ModificationTraductionCY, AppliqueeAuDictionnaire) {
  TGardeLangues LGarde;
  struct {
    const char* Cas;
    bool AvecRemplacement;
    Integer Fois;
    const char16_t* Francais;
  } const kCas[] = {
      {"with replacement", true, 1, u"Étudiant|Fiche de l'[Étudiant]|Groupe"},
      {"without replacement", false, 1, u"Étudiant|Fiche de l'Élève [Étudiant]|Groupe"},
      {"twice, with replacement", true, 2, u"Étudiant|Fiche de l'[Étudiant]|Groupe"},
      {"twice, without replacement", false, 2, u"Étudiant|Fiche de l'Élève [Étudiant]|Groupe"},
  };
  for (const auto& C : kCas) {
    SCOPED_TRACE(C.Cas);
    TBaseReferentielsEssai B;
    AjouterChangements(B);
    auto* P = dynamic_cast<TParametresModificationTraduction*>(B->ParametresNom(u"TParametresModificationTraduction"));
    ASSERT_TRUE(P);
    P->SetAvecRemplacement(C.AvecRemplacement);
    IPtr<IDictionnaireTraductions> D = Dictionnaire();
    for (Integer I = 0; I < C.Fois; ++I) TModificationTraductionCY::ModifierTraductions(B.Base(), nullptr, D.get(), Langues());
    // French changed, its marker removed; Italian (no change) and English (a
    // blank default only) untouched, marker included.
    EXPECT_EQ(Textes(D.get(), 12), C.Francais);
    EXPECT_EQ(Textes(D.get(), 16), u"Alunno|$R§Scheda dell'alunno|Classe");
    EXPECT_EQ(Textes(D.get(), 9), u"Pupil|Pupil record|Class");
  }
}

TEST(ModificationTraductionCY, LesChangementsSuiventLaBaseAChaqueApplication) {
  TGardeLangues LGarde;
  TBaseReferentielsEssai B;
  AjouterChangements(B);
  dynamic_cast<TParametresModificationTraduction*>(B->ParametresNom(u"TParametresModificationTraduction"))
      ->SetAvecRemplacement(true);
  IPtr<IDictionnaireTraductions> D = Dictionnaire();
  TModificationTraductionCY::ModifierTraductions(B.Base(), nullptr, D.get(), Langues());
  EXPECT_EQ(Textes(D.get(), 12), u"Étudiant|Fiche de l'[Étudiant]|Groupe");
  // A change removed from the base: the next application starts from the
  // program's text again.
  auto* T = B.Table<TXiModificationTraduction>(u"TXiModificationTraduction");
  T->Supprimer({T->NumeroArticleDeValeurDefautEtLangue(u"Classe", u"12")});
  TModificationTraductionCY::ModifierTraductions(B.Base(), nullptr, D.get(), Langues());
  EXPECT_EQ(Textes(D.get(), 12), u"Étudiant|Fiche de l'[Étudiant]|Classe");
}

// Shows and hides, and counts.
class TProgressionEssai : public TObjetInterfacable, public virtual IProgression {
  CY_CLASSE(TProgressionEssai, TObjetInterfacable)
  CY_INTERFACES(IProgression)
 public:
  bool EstInterrompu() override { return false; }
  void NettoyerInterruption() override {}
  void SetTitre(const String&) override {}
  void SetTexteInfo(const String&) override {}
  Integer GetValeur() override { return 0; }
  void SetValeur(Integer) override {}
  Integer GetValeurMin() override { return 0; }
  void SetValeurMin(Integer) override {}
  Integer GetValeurMax() override { return 0; }
  void SetValeurMax(Integer) override {}
  void Avancer(Integer) override {}
  TBVPatienceOptions GetOptions() override { return {}; }
  void SetOptions(TBVPatienceOptions) override {}
  bool EstVisible() override { return FAffichages > FMasquages; }
  TRectEcran GetScreenRect() override { return {}; }
  void Afficher() override { ++FAffichages; }
  void Masquer() override { ++FMasquages; }
  Integer FAffichages = 0, FMasquages = 0;
};

TEST(ModificationTraductionCY, SansDictionnaireRienEtProgressionRefermee) {
  TGardeLangues LGarde;
  TBaseReferentielsEssai B;
  AjouterChangements(B);
  IPtr<IProgression> LProgression(Construire<TProgressionEssai>());
  auto* P = dynamic_cast<TProgressionEssai*>(LProgression.get());
  // No dictionary: nothing, not even the progress.
  EXPECT_NO_THROW(TModificationTraductionCY::ModifierTraductions(B.Base(), LProgression.get(), nullptr, Langues()));
  EXPECT_EQ(P->FAffichages, 0);
  // The process's dictionary: none without a resource module.
  AttacherModuleDeRessources(nullptr);
  TSingletonDictionnaireTraductions::Finaliser();
  ASSERT_FALSE(TSingletonDictionnaireTraductions::GetDictionnaire());
  EXPECT_NO_THROW(TModificationTraductionCY::ModifierTraductions(B.Base(), LProgression.get()));
  TSingletonDictionnaireTraductions::Finaliser();
  // With a dictionary, shown then hidden; also when the work fails (a base
  // without the changes table).
  IPtr<IDictionnaireTraductions> D = Dictionnaire();
  TModificationTraductionCY::ModifierTraductions(B.Base(), LProgression.get(), D.get(), Langues());
  EXPECT_EQ(P->FAffichages, 1);
  EXPECT_EQ(P->FMasquages, 1);
  EXPECT_THROW(TModificationTraductionCY::ModifierTraductions(nullptr, LProgression.get(), D.get(), Langues()),
               Exception);
  EXPECT_EQ(P->FAffichages, 2);
  EXPECT_EQ(P->FMasquages, 2);
}

}  // namespace test_ModificationTraductionCYTest
}  // namespace cy

// Base properties: defaults with a random identifier, local properties
// restored by a rollback and never recorded, the byte forms, and the
// customer reference read from the identity card (hostile or malformed cards
// give False without raising).
#include <gtest/gtest.h>

#include <set>

#include "dataengine/BaseXi.h"
#include "domain/vocabulaire/CarteIdentiteCP.h"
#include "domain/base/ParametresProprietes.h"
#include "foundation/base/CodageLE.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/BinaryFormatter.h"

using namespace cy;

namespace test_ParametresProprietesTest {

class TPersistanceProprietes : public TObjetInterfacable, public virtual IPersistanceParametresBase {
  CY_CLASSE(TPersistanceProprietes, TObjetInterfacable)
  CY_INTERFACES(IPersistanceParametresBase)
 public:
  TPersistanceProprietes() : TObjetInterfacable(true) {}
  void ModifierParametre(Integer AIndice, const TDictionnaireParametres&, Integer) override { Numeros.push_back(AIndice); }
  Boolean EstModificationLocale() override { return false; }
  Integer GetRangBase() override { return 0; }
  String GetNomFichierBase() override { return String(); }
  Boolean EstBaseChargee() override { return true; }
  std::vector<Integer> Numeros;
};

String Carte(const String& AReference) {
  return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><CarteIdentite><VERSION>Millesime2018</VERSION>"
         u"<NOMBASEORIGINAL>Ecole</NOMBASEORIGINAL><REFERENCECLIENT>" +
         AReference + u"</REFERENCECLIENT></CarteIdentite>";
}

TEST(ParametresProprietes, DefautsEtIdentifiantAleatoire) {
  std::set<Cardinal> Tires;
  for (Integer I = 0; I < 20; ++I) {
    TParametresProprietes* P = Construire<TParametresProprietes>();
    P->Reinitialiser();
    EXPECT_LT(P->GetIdentificateurBase(), 65535u);
    EXPECT_TRUE(P->GetVerificationBaseNecessaire());
    EXPECT_FALSE(P->GetVersionHebergee());
    EXPECT_TRUE(P->EstInitialise());
    Tires.insert(P->GetIdentificateurBase());
    P->Free();
  }
  // Independent draws: twenty resets do not all give the same identifier.
  EXPECT_GT(Tires.size(), 1u);
}

TEST(ParametresProprietes, ProprietesLocalesEtFormes) {
  TParametresProprietes* P = Construire<TParametresProprietes>();
  IPtr<TPersistanceProprietes> J(Construire<TPersistanceProprietes>());
  P->SetPersistance(IPtr<IPersistanceParametresBase>(J.get()));
  P->SetIdentificateurBase(513);
  TInfosRollbackParametresBase Instantane(TInfosRollbackParametresBase::NomPour(P), P);
  Instantane.SerialiserParametres();
  P->SetDateDerniereModification(TDateTime(45000.5));
  P->SetCarteIdentite(u"<x/>");
  EXPECT_EQ(J->Numeros, std::vector<Integer>{2});
  TBytesStream Flux;
  TBinaryFormatter F(nullptr, &Flux, false);
  P->EcrireValeursRollback(&F);
  TBytes Attendu{0, 0, 1, 2, 0, 0};  // Boolean, Boolean, Cardinal 513
  AjouterLE<UInt64>(Attendu, std::bit_cast<UInt64>(45000.5));
  AjouterLE<Integer>(Attendu, 4);
  Attendu.insert(Attendu.end(), {'<', 'x', '/', '>'});
  EXPECT_EQ(Flux.Bytes(), Attendu);
  Instantane.Rollback(cRollbackHorsSimu);
  EXPECT_EQ(P->GetDateDerniereModification().Valeur, 0);
  EXPECT_EQ(P->GetCarteIdentite(), String());
  EXPECT_EQ(P->GetIdentificateurBase(), 513u);
  P->SetPersistance(nullptr);
  P->Free();
}

TEST(ParametresProprietes, ReferenceClientDeLaCarte) {
  struct TCas {
    String Texte;
    bool Connue;
  };
  for (const TCas& K : {
           TCas{Carte(u"C-042871"), true},
           TCas{Carte(u"AUCUNEVALEUR"), false},
           TCas{Carte(u"-"), false},
           TCas{Carte(u"00001"), false},
           TCas{Carte(u"99999"), false},
           TCas{Carte(u""), false},
           TCas{u"", false},
           TCas{u"<CarteIdentite><REFERENCECLIENT>C-1</CarteIdentite>", false},
           TCas{u"<!DOCTYPE c [<!ENTITY r \"C-042871\">]><CarteIdentite><REFERENCECLIENT>&r;</REFERENCECLIENT>"
                u"</CarteIdentite>",
                false},
       }) {
    TParametresProprietes* P = Construire<TParametresProprietes>();
    P->SetCarteIdentite(K.Texte);
    EXPECT_FALSE(P->ReferenceClientConnue());  // not yet analysed
    EXPECT_NO_THROW(P->AnalyserCarteIdentite(0));
    EXPECT_EQ(P->ReferenceClientConnue(), K.Connue) << K.Texte.size();
    P->Free();
  }
  // Changing the card through its setter does not recompute the indicator.
  TParametresProprietes* P = Construire<TParametresProprietes>();
  P->SetCarteIdentite(Carte(u"C-042871"));
  P->AnalyserCarteIdentite(0);
  EXPECT_TRUE(P->ReferenceClientConnue());
  P->SetCarteIdentite(Carte(u"AUCUNEVALEUR"));
  EXPECT_TRUE(P->ReferenceClientConnue());
  P->Free();
  TCarteIdentiteCP C;
  EXPECT_THROW(C.LireXml(u"<pas fini"), Exception);
}

}  // namespace test_ParametresProprietesTest

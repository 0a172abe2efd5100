#include <gtest/gtest.h>

#include "OutilsTest.h"
#include "foundation/base/Exception.h"
#include "foundation/serialisation/ExceptionSerialisable.h"
#include "foundation/serialisation/Resultat.h"

using namespace cy;
using namespace cy::test;

namespace cy {

// A serialisable object with a number, a text and a nested object.
class TObjetEssai : public TObjetSerialisable {
  CY_CLASSE(TObjetEssai, TObjetSerialisable)
 public:
  using TObjetSerialisable::TObjetSerialisable;
  TObjetEssai() = default;
  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override {
    F->WriteInteger(FA);
    F->WriteString(FB);
    F->WriteObjet(FEnfant.get(), AFormat);
  }
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override {
    FA = F->ReadInteger();
    FB = F->ReadString();
    FEnfant = F->ReadObjet(AFormat).Conserver();
  }
  Integer FA = 0;
  String FB;
  IPtr<IInterface> FEnfant;
};

// Counts its destructions, to tell what the reader of an object let go.
class TObjetCompteEssai : public TObjetSerialisable {
  CY_CLASSE(TObjetCompteEssai, TObjetSerialisable)
 public:
  ~TObjetCompteEssai() override { ++Detruits; }
  static inline int Detruits = 0;
};

// Without overrides: written as its name alone.
class TObjetVideEssai : public TObjetSerialisable {
  CY_CLASSE(TObjetVideEssai, TObjetSerialisable)
};

// Gives the whole form and the trace form, to check the filters' choice.
class TObjetFormesEssai : public TObjetSerialisable, public virtual IFSPourTrace {
  CY_CLASSE(TObjetFormesEssai, TObjetSerialisable)
  CY_INTERFACES(IFSPourTrace)
 public:
  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override {
    F->WriteString(u"tout");
    FFormatRecu = AFormat;
  }
  void SerialiserPourTrace(IFormatter* F, TypeClasseFormatSerialisation AFormat) override {
    F->WriteString(u"trace");
    FFormatRecu = AFormat;
  }
  TypeClasseFormatSerialisation FFormatRecu = nullptr;
};

// A business exception of another subsystem.
class EDroitsInsuffisantsEssai : public EExceptionSerialisable {
  CY_EXCEPTION(EDroitsInsuffisantsEssai, EExceptionSerialisable)
};
// An ordinary exception, registered for creation by name.
class EOrdinaireEssai : public Exception {
  CY_EXCEPTION(EOrdinaireEssai, Exception)
};
CY_ENREGISTRER_CLASSE(EOrdinaireEssai);

}  // namespace cy

namespace test_ObjetsTest {

IPtr<IInterface> Interface(TObjetInterfacable* O) { return IPtr<IInterface>(static_cast<IAvecConteneur*>(O)); }

// ---- Objects ----------------------------------------------------------------------------------

TEST(Objets, ObjetAvecNomDeMetaInfoEtNil) {
  TObjetEssai* O = Construire<TObjetEssai>();
  IPtr<IInterface> I = Interface(O);
  O->FA = 7;
  O->FB = u"é";
  const TBytes B = EcrireBinaire([&](TBinaryFormatter& F) { F.WriteObjet(I.get(), TFSTout::Classe()); });
  EXPECT_EQ(Hexa(B), Hexa(Octets().Chaine("TOBJETESSAI").Int32(7).Chaine("\xC3\xA9").Chaine("NIL")));

  EXPECT_EQ(Hexa(EcrireBinaire([&](TBinaryFormatter& F) { F.WriteObjet(nullptr, TFSTout::Classe()); })),
            Hexa(Octets().Chaine("NIL")));
  LireBinaire(Octets().Chaine("NIL"), [](TBinaryFormatter& F) { EXPECT_FALSE(F.ReadObjet(TFSTout::Classe())); });
}

// An object read belongs to the handle ReadObjet gives until its reader
// keeps it: left alone, or of the wrong kind, it is destroyed with the
// handle (a reader creates it without free-at-zero); kept, it is freed with
// its last reference.
TEST(Objets, ObjetLuConserveOuDetruit) {
  TObjetSerialisable::DeclarerMetaInfoClasse<TObjetCompteEssai>();
  const TBytes B = Octets().Chaine("TOBJETCOMPTEESSAI");
  const int LAvant = TObjetCompteEssai::Detruits;
  LireBinaire(B, [](TBinaryFormatter& F) {
    const TObjetLu L = F.ReadObjet(TFSTout::Classe());
    ASSERT_TRUE(L);
    EXPECT_FALSE(dynamic_cast<TObjetInterfacable*>(dynamic_cast<TObject*>(L.get()))->LiberationAuto());
  });
  EXPECT_EQ(TObjetCompteEssai::Detruits, LAvant + 1);
  LireBinaire(B, [](TBinaryFormatter& F) { EXPECT_FALSE(F.ReadObjet(TFSTout::Classe()).Conserver<IResultat>()); });
  EXPECT_EQ(TObjetCompteEssai::Detruits, LAvant + 2);
  IPtr<IInterface> K;
  LireBinaire(B, [&](TBinaryFormatter& F) { K = F.ReadObjet(TFSTout::Classe()).Conserver(); });
  EXPECT_EQ(TObjetCompteEssai::Detruits, LAvant + 2);
  IPtr<IAvecMetaInfoClasse> A;
  LireBinaire(B, [&](TBinaryFormatter& F) { A = F.ReadObjet(TFSTout::Classe()).Conserver<IAvecMetaInfoClasse>(); });
  ASSERT_TRUE(K && A);
  EXPECT_EQ(TObjetCompteEssai::Detruits, LAvant + 2);
  K.reset();
  A.reset();
  EXPECT_EQ(TObjetCompteEssai::Detruits, LAvant + 4);
  // A handle moved on owns the object alone.
  LireBinaire(B, [](TBinaryFormatter& F) {
    TObjetLu L = F.ReadObjet(TFSTout::Classe());
    TObjetLu M = std::move(L);
    EXPECT_FALSE(L);
    EXPECT_TRUE(M);
  });
  EXPECT_EQ(TObjetCompteEssai::Detruits, LAvant + 5);
}

TEST(Objets, ArbreRelu) {
  TObjetEssai* Racine = Construire<TObjetEssai>();
  IPtr<IInterface> I = Interface(Racine);
  TObjetEssai* Enfant = Construire<TObjetEssai>(true);
  Racine->FEnfant = Interface(Enfant);
  Racine->FA = 1;
  Enfant->FA = 2;
  Enfant->FB = u"enfant";
  const TBytes B = EcrireBinaire([&](TBinaryFormatter& F) { F.WriteObjet(I.get(), TFSTout::Classe()); });
  EXPECT_EQ(Hexa(B), Hexa(Octets()
                              .Chaine("TOBJETESSAI").Int32(1).Chaine("")
                              .Chaine("TOBJETESSAI").Int32(2).Chaine("enfant").Chaine("NIL")));
  // Objects created by a reader are not freed at zero: whoever receives them frees them.
  TObject* Lu = nullptr;
  LireBinaire(B, [&](TBinaryFormatter& F) { Lu = F.ReadInstance(TFSTout::Classe()); });
  auto* R = dynamic_cast<TObjetEssai*>(Lu);
  ASSERT_NE(R, nullptr);
  EXPECT_FALSE(R->LiberationAuto());
  EXPECT_EQ(R->FA, 1);
  auto* E = dynamic_cast<TObjetEssai*>(dynamic_cast<TObject*>(R->FEnfant.get()));
  ASSERT_NE(E, nullptr);
  EXPECT_EQ(E->FB, u"enfant");
  // The child, kept under its reference, goes with its parent.
  EXPECT_TRUE(E->LiberationAuto());
  R->Free();
}

TEST(Objets, ObjetSansSurchargeRecreeDansSonEtatConstruit) {
  TObjetVideEssai* O = Construire<TObjetVideEssai>();
  IPtr<IInterface> I = Interface(O);
  const TBytes B = EcrireBinaire([&](TBinaryFormatter& F) { F.WriteObjet(I.get(), TFSTout::Classe()); });
  EXPECT_EQ(Hexa(B), Hexa(Octets().Chaine("TOBJETVIDEESSAI")));
  TObject* Lu = nullptr;
  LireBinaire(B, [&](TBinaryFormatter& F) { Lu = F.ReadInstance(TFSTout::Classe()); });
  ASSERT_NE(dynamic_cast<TObjetVideEssai*>(Lu), nullptr);
  Lu->Free();
}

TEST(Objets, MetaInfoDeclareeUneFoisAvecDeuxInstanciateurs) {
  TObjetEssai* O = Construire<TObjetEssai>();
  IPtr<IInterface> I = Interface(O);
  IPtr<IMetaInfoClasse> M1 = O->GetMetaInfoClasse();
  IPtr<IMetaInfoClasse> M2 = O->GetMetaInfoClasse();
  EXPECT_EQ(M1, M2);
  EXPECT_EQ(M1->GetNom(), u"TOBJETESSAI");
  IPtr<IInstanciateur> LInst;
  ASSERT_TRUE(Supports<IInstanciateur>(static_cast<IInterface*>(M1.get()), LInst));
  IPtr<IInstanciateurObjetSerialisable> LInstObj;
  ASSERT_TRUE(Supports<IInstanciateurObjetSerialisable>(static_cast<IInterface*>(M1.get()), LInstObj));
  // Instancier: not freed at zero; InstancierObjet(true): freed at zero.
  TObject* A = LInst->Instancier();
  EXPECT_FALSE(dynamic_cast<TObjetInterfacable*>(A)->LiberationAuto());
  A->Free();
  TObject* B = LInstObj->InstancierObjet(true);
  EXPECT_TRUE(dynamic_cast<TObjetInterfacable*>(B)->LiberationAuto());
  IPtr<IInterface> LRef = Interface(dynamic_cast<TObjetInterfacable*>(B));
  LRef.reset();  // frees it (checked by the sanitizer builds)
  // The parent class is not declared by declaring the derived one.
  IPtr<IMetaInfoClasse> P = M1->GetMetaInfoParent();
  ASSERT_TRUE(P);
  EXPECT_EQ(P->GetNom(), u"TOBJETSERIALISABLE");
}

TEST(Objets, NomInconnuEtGenresRefuses) {
  try {
    LireBinaire(Octets().Chaine("TJAMAISENREGISTREE"), [](TBinaryFormatter& F) { (void)F.ReadObjet(TFSTout::Classe()); });
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Les méta-informations de nom \"TJAMAISENREGISTREE\" sont incomplètes ou manquantes.");
  }
  // A registered name without instantiator (a form interface).
  try {
    LireBinaire(Octets().Chaine("IFSTout"), [](TBinaryFormatter& F) { (void)F.ReadObjet(TFSTout::Classe()); });
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Pas d'instanciateur pour les méta-informations de nom IFSTout");
  }
  try {
    LireBinaire(Octets().Chaine("IFSTout"), [](TBinaryFormatter& F) { F.ReadClass(); });
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Le type IFSTout n'est pas une classe");
  }
}

TEST(Objets, ClassesParLeurNom) {
  const TBytes B = EcrireBinaire([](TBinaryFormatter& F) {
    F.WriteClass(&TObjetEssai::ClassInfo());
    F.WriteClass(nullptr);
  });
  EXPECT_EQ(Hexa(B), Hexa(Octets().Chaine("TOBJETESSAI").Chaine("NIL")));
  LireBinaire(B, [](TBinaryFormatter& F) {
    EXPECT_EQ(F.ReadClass(), &TObjetEssai::ClassInfo());
    EXPECT_EQ(F.ReadClass(), nullptr);
  });
}

TEST(Objets, ImbricationBorneeEtFluxTronque) {
  // A class is readable by name once declared (its first use, in a program).
  TObjetSerialisable::DeclarerMetaInfoClasse<TObjetEssai>();
  // 10000 nested objects, each announcing a child: refused at the nesting bound.
  Octets O;
  for (int I = 0; I < 10000; ++I) O.Chaine("TOBJETESSAI").Int32(0).Chaine("");
  EXPECT_THROW(LireBinaire(O, [](TBinaryFormatter& F) { (void)F.ReadObjet(TFSTout::Classe()); }), EReadError);
  // A truncated object: the object made so far is freed and the read error goes on.
  EXPECT_THROW(LireBinaire(Octets().Chaine("TOBJETESSAI").Int32(1), [](TBinaryFormatter& F) {
                 F.ReadInstance(TFSTout::Classe());
               }),
               EReadError);
}

// ---- Filters -------------------------------------------------------------------------------------

TEST(Filtres, ChoixDeLaFormeEtFormatTransmis) {
  TObjetFormesEssai* O = Construire<TObjetFormesEssai>();
  IPtr<IInterface> I = Interface(O);
  auto Contenu = [&](TypeClasseFormatSerialisation AFormat) {
    return EcrireBinaire([&](TBinaryFormatter& F) { AFormat->Serialiser(AFormat, I.get(), &F); });
  };
  EXPECT_EQ(Contenu(TFSPourTrace::Classe()), TBytes(Octets().Chaine("trace")));
  EXPECT_EQ(O->FFormatRecu, TFSPourTrace::Classe());
  EXPECT_EQ(Contenu(TFSTout::Classe()), TBytes(Octets().Chaine("tout")));
  EXPECT_EQ(Contenu(TFSSerialisationGeneriqueV1SousParametre::Classe()), TBytes(Octets().Chaine("tout")));
  // The fallback keeps the class through which the filter was called.
  EXPECT_EQ(O->FFormatRecu, TFSSerialisationGeneriqueV1SousParametre::Classe());
  // A trace is never read back: nothing consumed.
  LireBinaire(Octets{1, 2}, [&](TBinaryFormatter& F) {
    TFSPourTrace::Classe()->Deserialiser(TFSPourTrace::Classe(), I.get(), &F);
    EXPECT_EQ(F.GetFlux()->GetPosition(), 0);
  });
  // Content only, for an object whose class the reader knows.
  EXPECT_EQ(EcrireBinaire([&](TBinaryFormatter& F) {
              TCustomFormatSerialisation::SerialiserParInterface(TFSTout::Classe(), O, &F);
            }),
            TBytes(Octets().Chaine("tout")));
  TObject LSansInterface;
  EXPECT_TRUE(EcrireBinaire([&](TBinaryFormatter& F) {
                TCustomFormatSerialisation::SerialiserParInterface(TFSTout::Classe(), &LSansInterface, &F);
              }).empty());
}

// ---- Exceptions -----------------------------------------------------------------------------------

TEST(Exceptions, OctetsDUneExceptionAvecTitre) {
  EExceptionSerialisableAvecTitre E(u"M", u"T");
  const TBytes B = EcrireBinaire([&](TBinaryFormatter& F) { EcrireException(&F, E); });
  EXPECT_EQ(Hexa(B), Hexa(Octets().Chaine("EEXCEPTIONSERIALISABLEAVECTITRE").Chaine("M").Chaine("T")));
  std::unique_ptr<Exception> L;
  LireBinaire(B, [&](TBinaryFormatter& F) { L = LireException(&F); });
  auto* T = dynamic_cast<EExceptionSerialisableAvecTitre*>(L.get());
  ASSERT_NE(T, nullptr);
  EXPECT_EQ(T->Message(), u"M");
  EXPECT_EQ(T->FTitre, u"T");
}

TEST(Exceptions, RelanceeAvecSaClasseEtSonMessage) {
  // A serialisable business exception: raised again as its own class.
  EDroitsInsuffisantsEssai LDroits(u"Droits insuffisants");
  TBytes B = EcrireBinaire([&](TBinaryFormatter& F) { EcrireException(&F, LDroits); });
  try {
    LireBinaire(B, [](TBinaryFormatter& F) { LireEtRelancerException(&F); });
    FAIL();
  } catch (const EDroitsInsuffisantsEssai& E) {
    EXPECT_EQ(E.Message(), u"Droits insuffisants");
  }
  // An ordinary exception travels as its substitute, with its class name...
  EOrdinaireEssai LOrdinaire(u"Échec");
  B = EcrireBinaire([&](TBinaryFormatter& F) { EcrireException(&F, LOrdinaire); });
  EXPECT_EQ(Hexa(B), Hexa(Octets().Chaine("EEXCEPTIONRENDUESERIALISABLE").Chaine("\xC3\x89" "chec").Chaine("EOrdinaireEssai")));
  std::unique_ptr<Exception> L;
  LireBinaire(B, [&](TBinaryFormatter& F) { L = LireException(&F); });
  auto* R = dynamic_cast<EExceptionRendueSerialisable*>(L.get());
  ASSERT_NE(R, nullptr);
  EXPECT_EQ(R->FNomClasseExceptionOrigine, u"EOrdinaireEssai");
  // ...and is raised again as that class when the class registry knows it.
  try {
    LireBinaire(B, [](TBinaryFormatter& F) { LireEtRelancerException(&F); });
    FAIL();
  } catch (const EOrdinaireEssai& E) {
    EXPECT_EQ(E.Message(), u"Échec");
  }
  // A kernel exception and a standard one.
  B = EcrireBinaire([&](TBinaryFormatter& F) { EcrireException(&F, EConvertError(u"x")); });
  EXPECT_THROW(LireBinaire(B, [](TBinaryFormatter& F) { LireEtRelancerException(&F); }), EConvertError);
  B = EcrireBinaire([&](TBinaryFormatter& F) { EcrireException(&F, std::runtime_error("standard")); });
  try {
    LireBinaire(B, [](TBinaryFormatter& F) { LireEtRelancerException(&F); });
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.ClassName(), u"Exception");
    EXPECT_EQ(E.Message(), u"standard");
  }
}

TEST(Exceptions, MessageVideEtInterfacesNonComptees) {
  EExceptionSerialisable E;
  const TBytes B = EcrireBinaire([&](TBinaryFormatter& F) { EcrireException(&F, E); });
  EXPECT_EQ(Hexa(B), Hexa(Octets().Chaine("EEXCEPTIONSERIALISABLE").Chaine("")));
  {
    IPtr<IInterface> I(static_cast<IFSTout*>(&E));
    IPtr<IInterface> J = I;
  }  // no counting: the exception on the stack stays alive
  EXPECT_EQ(E.Message(), u"");
  // A stream holding an object that is not an exception.
  TObjetVideEssai* O = Construire<TObjetVideEssai>();
  IPtr<IInterface> I = Interface(O);
  const TBytes BO = EcrireBinaire([&](TBinaryFormatter& F) { F.WriteObjet(I.get(), TFSTout::Classe()); });
  EXPECT_THROW(LireBinaire(BO, [](TBinaryFormatter& F) { LireException(&F); }), EInvalidCast);
}

// ---- Results ---------------------------------------------------------------------------------------

TEST(Resultats, ArbreEtTousLesResultats) {
  IPtr<IResultat> Parent = CreerErreur(u"Erreurs");
  IPtr<IResultat> Premier = CreerErreur(u"premier");
  IPtr<IResultat> Enfant = CreerErreur(u"enfant");
  IPtr<IResultat> Second = CreerErreur(u"second");
  Premier->AjouterResultat(Enfant.get());
  Parent->AjouterResultat(Premier.get());
  Second->AjouterDans(Parent.get());
  Second->AjouterDans(nullptr);
  EXPECT_EQ(Parent->GetNombreResultats(), 2);
  const auto Tous = Parent->GetTousLesResultats();
  ASSERT_EQ(Tous.size(), 3u);
  EXPECT_EQ(Tous[0], Premier);
  EXPECT_EQ(Tous[1], Enfant);
  EXPECT_EQ(Tous[2], Second);
  EXPECT_EQ(TexteResultat(Parent.get(), false, u" | "), u"Erreurs | premier | enfant | second");

  IPtr<IResultat> Nu(static_cast<IResultat*>(Construire<TResultat>()));
  EXPECT_EQ(Nu->GetMessage(), u"");
  EXPECT_FALSE(Nu->EstErreur());
  EXPECT_TRUE(Parent->EstErreur());
}

TEST(Resultats, AjouterErreurCreeLeParentALaDemande) {
  IPtr<IResultat> Parent;
  AjouterErreur(static_cast<IResultat*>(nullptr), Parent, u"Erreurs");
  EXPECT_FALSE(Parent);
  IPtr<IResultat> A = CreerErreur(u"a");
  AjouterErreur(A.get(), Parent, u"Erreurs");
  ASSERT_TRUE(Parent);
  EXPECT_EQ(Parent->GetMessage(), u"Erreurs");
  IPtr<IResultat> B = CreerErreur(u"b");
  AjouterErreur(static_cast<IInterface*>(B.get()), Parent, u"autre");
  EXPECT_EQ(Parent->GetNombreResultats(), 2);
  IPtr<IResultat> P2;
  AjouterErreurFmt(A.get(), P2, u"%s : Erreur de lecture", u"base");
  EXPECT_EQ(P2->GetMessage(), u"base : Erreur de lecture");
  TObjetVideEssai* O = Construire<TObjetVideEssai>();
  IPtr<IInterface> I = Interface(O);
  EXPECT_THROW(AjouterErreur(I.get(), Parent, u"x"), EInvalidCast);
  // IErreur.AjouterDansErreur.
  IPtr<IErreur> E;
  ASSERT_TRUE(Supports<IErreur>(static_cast<IInterface*>(B.get()), E));
  IPtr<IResultat> P3;
  E->AjouterDansErreur(P3, u"Erreur lecture base");
  EXPECT_EQ(P3->GetMessage(), u"Erreur lecture base");
  EXPECT_EQ(P3->GetNombreResultats(), 1);
}

TEST(Resultats, ExceptionsDesResultats) {
  IPtr<IResultat> Annule = CreerErreur<TErreurAnnulation>(u"Annulé");
  std::unique_ptr<EResultat> E = Annule->CreerException();
  EXPECT_NE(dynamic_cast<EResultatAnnulation*>(E.get()), nullptr);
  EXPECT_EQ(E->Message(), u"Annulé");
  IPtr<IResultat> R = CreerErreur(u"R");
  std::unique_ptr<EResultat> ER = R->CreerException();
  EXPECT_EQ(dynamic_cast<EResultatAnnulation*>(ER.get()), nullptr);
  IPtr<IResultat> P = CreerErreur(u"Suppression impossible");
  ER->AjouterResultatParent(P.get());
  EXPECT_EQ(ER->GetResultat(), P);
  EXPECT_EQ(ER->Message(), u"Suppression impossible");
  EXPECT_EQ(P->GetResultats().back(), R);
  IPtr<IExceptionAvecResultat> AvecResultat;
  EXPECT_TRUE(Supports<IExceptionAvecResultat>(static_cast<IInterface*>(static_cast<IFSTout*>(ER.get())), AvecResultat));
}

TEST(Resultats, ErreurEcriteEtRelueOctetParOctet) {
  IPtr<IResultat> Parent = CreerErreur(u"P");
  IPtr<IResultat> Enfant = CreerErreur<TErreurAnnulation>(u"E");
  Parent->AjouterResultat(Enfant.get());
  const TBytes B = EcrireBinaire([&](TBinaryFormatter& F) { F.WriteObjet(Parent.get(), TFSTout::Classe()); });
  EXPECT_EQ(Hexa(B), Hexa(Octets()
                              .Chaine("TERREUR").Int32(1)
                              .Chaine("TERREURANNULATION").Int32(0).Chaine("E")
                              .Chaine("P")));
  IPtr<IInterface> L;
  LireBinaire(B, [&](TBinaryFormatter& F) { L = F.ReadObjet(TFSTout::Classe()).Conserver(); });
  IPtr<IResultat> R;
  ASSERT_TRUE(Supports<IResultat>(L.get(), R));
  EXPECT_EQ(R->GetMessage(), u"P");
  ASSERT_EQ(R->GetNombreResultats(), 1);
  EXPECT_TRUE(R->GetResultats()[0]->EstAnnulation());
  EXPECT_EQ(R->GetResultats()[0]->GetMessage(), u"E");
}

TEST(Resultats, EResultatTraverseLeCanal) {
  IPtr<IResultat> R = CreerErreur(u"Erreur lecture base");
  R->AjouterResultat(CreerErreur(u"détail").get());
  EResultat E(R.get());
  TBytes B = EcrireBinaire([&](TBinaryFormatter& F) { EcrireException(&F, E); });
  EXPECT_EQ(Hexa(B), Hexa(Octets()
                              .Chaine("ERESULTAT").Chaine("Erreur lecture base")
                              .Chaine("TERREUR").Int32(1).Chaine("TERREUR").Int32(0).Chaine("d\xC3\xA9tail")
                              .Chaine("Erreur lecture base")));
  try {
    LireBinaire(B, [](TBinaryFormatter& F) { LireEtRelancerException(&F); });
    FAIL();
  } catch (const EResultat& L) {
    EXPECT_EQ(L.Message(), u"Erreur lecture base");
    EXPECT_EQ(TexteResultat(const_cast<EResultat&>(L).GetResultat().get(), false, u"/"),
              u"Erreur lecture base/détail");
  }
  // Without a result: "NIL", and the message as written.
  EResultat Sans(nullptr);
  Sans.SetMessage(u"seul");
  B = EcrireBinaire([&](TBinaryFormatter& F) { EcrireException(&F, Sans); });
  EXPECT_EQ(Hexa(B), Hexa(Octets().Chaine("ERESULTAT").Chaine("seul").Chaine("NIL")));
  std::unique_ptr<Exception> L;
  LireBinaire(B, [&](TBinaryFormatter& F) { L = LireException(&F); });
  auto* LR = dynamic_cast<EResultat*>(L.get());
  ASSERT_NE(LR, nullptr);
  EXPECT_FALSE(LR->GetResultat());
  EXPECT_EQ(LR->Message(), u"seul");
}

}  // namespace test_ObjetsTest

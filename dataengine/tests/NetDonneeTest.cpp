// Persistent data items: the write and read sequences with their gathered
// failures, partial sending, and the stored records of a persisted table,
// written in clear or enciphered by the base cipher.
#include <gtest/gtest.h>

#include "BaseEssai.h"
#include "dataengine/NetDonnee.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/base/Stream.h"
#include "foundation/security/Chiffreur.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/InfoServiceInvocable.h"
#include "foundation/serialisation/InfoServiceInvocableAuto.h"

namespace cy {

// The stored record of a subject (its own record type: a layout is declared
// apart from the row it fills).
#define CY_CHAMPS_TypeNetMatiereEssai(C) C(Cardinal, Ident) C(String, Nom) C(Integer, Coefficient)
CY_DECLARER_RECORD(TypeNetMatiereEssai);
CY_DEFINIR_RECORD(TypeNetMatiereEssai)

// A stored record that holds an enciphered text, which a stored layout may not.
#define CY_CHAMPS_TypeNetInterditEssai(C) C(Cardinal, Ident) C(TypeChaineChiffree, Nom)
CY_DECLARER_RECORD(TypeNetInterditEssai);
CY_DEFINIR_RECORD(TypeNetInterditEssai)

CY_ENUM(TypeCouleurNetDonneeEssai, cndRouge, cndVert);
#define CY_CHAMPS_TypeNetToutesSortesEssai(C) \
  C(Byte, Octet) C(Word, Mot) C(SmallInt, Petit) C(Integer, Entier) C(Cardinal, Naturel) C(Int64, Grand) \
  C(Double, Reel) C(Single, ReelCourt) C(Boolean, Drapeau) C(TypeCouleurNetDonneeEssai, Couleur) C(String, Texte)
CY_DECLARER_RECORD(TypeNetToutesSortesEssai);
CY_DEFINIR_RECORD(TypeNetToutesSortesEssai)

namespace test_NetDonneeTest {

// A netdonnee whose steps write one marker byte each and fail on demand.
class TNetDonneeEssai : public TCustomNetDonnee {
  CY_CLASSE(TNetDonneeEssai, TCustomNetDonnee)
 public:
  using TCustomNetDonnee::TCustomNetDonnee;
  std::vector<String> Appels;
  std::vector<String> Echecs;  // the steps that answer an error
  String Leve;                 // the step that raises

  IPtr<IResultat> Etape(const String& ANom) {
    Appels.push_back(ANom);
    if (ANom == Leve) throw Exception(String(u"levée dans ") + ANom);
    for (const String& E : Echecs)
      if (E == ANom) return CreerErreur(u"Échec de " + ANom);
    return nullptr;
  }
  IPtr<IResultat> LireEntete(IFormatter* F) override {
    if (F->ReadByte() != 0xE1) return CreerErreur(u"Entête illisible");
    return Etape(u"LireEntete");
  }
  IPtr<IResultat> LireDonnee(IFormatter* F, IContexteSerialisation*) override {
    if (F->ReadByte() != 0xD2) return CreerErreur(u"Données illisibles");
    return Etape(u"LireDonnee");
  }
  IPtr<IResultat> AvantLecture() override { return Etape(u"AvantLecture"); }
  IPtr<IResultat> ApresLecture() override { return Etape(u"ApresLecture"); }
  IPtr<IResultat> EcrireEntete(IFormatter* F) override {
    F->WriteByte(0xE1);
    return Etape(u"EcrireEntete");
  }
  IPtr<IResultat> EcrireDonnee(IFormatter* F, IContexteSerialisation*) override {
    F->WriteByte(0xD2);
    return Etape(u"EcrireDonnee");
  }
  IPtr<IResultat> AvantEcriture() override { return Etape(u"AvantEcriture"); }
  IPtr<IResultat> ApresEcriture() override { return Etape(u"ApresEcriture"); }
  void DebuterEnvoiPartiel() override { Appels.push_back(u"Debuter"); }
  void TerminerEnvoiPartiel() override { Appels.push_back(u"Terminer"); }
};

struct TFluxNetDonnee {
  TBytesStream* Flux = new TBytesStream();
  IPtr<IFormatter> F = CreerFormateurBinaire(Flux, true);
  TBytes Octets() { return Flux->Bytes(); }
  void Relire(const TBytes& AOctets) {
    Flux->SetSize(0);
    Flux->Write(AOctets.data(), static_cast<Int64>(AOctets.size()));
    Flux->Seek(0, soBeginning);
  }
};

// A persisted table of subjects: the stored record holds the Ident, the name
// and a coefficient the row lacks (always 7 when written).
class TNetMatieresEssai : public TCustomNetTable {
  CY_CLASSE(TNetMatieresEssai, TCustomNetTable)
 public:
  TNetMatieresEssai(IPtr<IChiffreurBase> AChiffreur, Boolean AChiffree, TypeSensibiliteDonnees ASensibilite = SD_Normale)
      : TCustomNetTable(nullptr, u"Matieres", {3, 1}, std::move(AChiffreur), AChiffree, ASensibilite) {}
  IPtr<ISerialisateurParametre> GetSerialisateur(const TypeInfosArticle&) override {
    return CreerSerialisateurEnregistrement(TypeInfo<TypeNetMatiereEssai>(), sizeof(TypeNetMatiereEssai));
  }
  IPtr<IResultat> ConvertirEnregistrementEnArticle(TConteneurParametre* C, void* A, Integer) override {
    const auto& E = *static_cast<const TypeNetMatiereEssai*>(C->AdresseValeur());
    auto& M = *static_cast<TypeMatiereEssaiCS*>(A);
    M.Ident = E.Ident;
    M.Nom = E.Nom;
    if (E.Coefficient != 7) return CreerErreur(u"Coefficient inattendu");
    return nullptr;
  }
  IPtr<IResultat> ConvertirArticleEnEnregistrement(const void* A, TConteneurParametre* C, Integer, Cardinal) override {
    const auto& M = *static_cast<const TypeMatiereEssaiCS*>(A);
    auto& E = *static_cast<TypeNetMatiereEssai*>(C->AdresseValeur());
    E.Ident = M.Ident;
    E.Nom = M.Nom;
    E.Coefficient = 7;
    return nullptr;
  }
  Integer GetNombreArticles() override { return 0; }
  IPtr<IResultat> LireEntete(IFormatter*) override { return nullptr; }
  IPtr<IResultat> LireDonnee(IFormatter*, IContexteSerialisation*) override { return nullptr; }
  IPtr<IResultat> EcrireEntete(IFormatter*) override { return nullptr; }
  IPtr<IResultat> EcrireDonnee(IFormatter*, IContexteSerialisation*) override { return nullptr; }
};

class TNetInterditEssai : public TNetMatieresEssai {
  CY_CLASSE(TNetInterditEssai, TNetMatieresEssai)
 public:
  using TNetMatieresEssai::TNetMatieresEssai;
  IPtr<ISerialisateurParametre> GetSerialisateur(const TypeInfosArticle&) override {
    return CreerSerialisateurEnregistrement(TypeInfo<TypeNetInterditEssai>(), sizeof(TypeNetInterditEssai));
  }
};

// A layout whose fields are all written directly.
class TNetToutesSortesEssai : public TNetMatieresEssai {
  CY_CLASSE(TNetToutesSortesEssai, TNetMatieresEssai)
 public:
  using TNetMatieresEssai::TNetMatieresEssai;
  IPtr<ISerialisateurParametre> GetSerialisateur(const TypeInfosArticle&) override {
    return CreerSerialisateurEnregistrement(TypeInfo<TypeNetToutesSortesEssai>(), sizeof(TypeNetToutesSortesEssai));
  }
};

IPtr<IChiffreurBase> ChiffreurBaseEssai(Byte AGraine = 1) {
  IPtr<IChiffreurBase> L(static_cast<IChiffreurBase*>(Construire<TChiffreurBase>()));
  L->SetGestionSecret(IPtr<IGestionSecretChiffrementSymetrique>(Construire<TSecretEssai>(AGraine)));
  return L;
}

template <class T>
std::unique_ptr<T, void (*)(T*)> CreerTenu(auto&&... AArgs) {
  return {Construire<T>(AArgs...), [](T* P) { P->Free(); }};
}

// The clear stored record of subject 12 "Maths", coefficient 7, from the
// layout: Cardinal, then the string as an Int32 byte count and UTF-8, then Int32.
const char16_t* const cEnregistrementMaths = u"0C000000" u"05000000" u"4D61746873" u"07000000";

}  // namespace test_NetDonneeTest
}  // namespace cy

using namespace cy;
using namespace cy::test_NetDonneeTest;

TEST(NetDonnee, EcritureSansEchecEcritEnteteEtDonnee) {
  auto D = CreerTenu<TNetDonneeEssai>(nullptr, String(u"COURS"));
  TFluxNetDonnee S;
  D->Serialiser(S.F.get(), TFSTout::Classe());
  EXPECT_EQ(S.Octets(), (TBytes{0xE1, 0xD2}));
  EXPECT_EQ(D->Appels, (std::vector<String>{u"AvantEcriture", u"EcrireEntete", u"EcrireDonnee", u"ApresEcriture"}));
  S.Relire(S.Octets());
  D->Appels.clear();
  D->Deserialiser(S.F.get(), TFSTout::Classe());
  EXPECT_EQ(D->Appels, (std::vector<String>{u"AvantLecture", u"LireEntete", u"LireDonnee", u"ApresLecture"}));
}

// A read that fails in two places reports both, in step order, under one
// result with the French gathering text.
TEST(NetDonnee, DeuxEchecsDeLectureSousUnSeulResultat) {
  auto D = CreerTenu<TNetDonneeEssai>(nullptr, String(u"COURS"));
  D->Echecs = {u"AvantLecture", u"ApresLecture"};
  TFluxNetDonnee S;
  S.Relire({0xE1, 0x00});  // the data byte is wrong as well: three failures in all
  try {
    D->Deserialiser(S.F.get(), TFSTout::Classe());
    FAIL();
  } catch (const EExceptionDeserializationNetDonnee& E) {
    IPtr<IResultat> R = const_cast<EExceptionDeserializationNetDonnee&>(E).GetResultat();
    ASSERT_TRUE(R);
    EXPECT_TRUE(R->EstErreur());
    EXPECT_EQ(R->GetMessage(), u"Erreur de désérialisation NetDonnee COURS");
    EXPECT_EQ(E.Message(), u"Erreur de désérialisation NetDonnee COURS");
    std::vector<String> LMessages;
    for (const auto& C : R->GetResultats()) LMessages.push_back(C->GetMessage());
    EXPECT_EQ(LMessages, (std::vector<String>{u"Échec de AvantLecture", u"Données illisibles", u"Échec de ApresLecture"}));
  }
  // Every step ran although the first failed.
  EXPECT_EQ(D->Appels, (std::vector<String>{u"AvantLecture", u"LireEntete", u"ApresLecture"}));

  D->Echecs = {u"EcrireEntete", u"ApresEcriture"};
  TFluxNetDonnee W;
  try {
    D->Serialiser(W.F.get(), TFSTout::Classe());
    FAIL();
  } catch (const EExceptionSerializationNetDonnee& E) {
    IPtr<IResultat> R = const_cast<EExceptionSerializationNetDonnee&>(E).GetResultat();
    EXPECT_EQ(R->GetMessage(), u"Erreur de sérialisation NetDonnee COURS");
    ASSERT_EQ(R->GetNombreResultats(), 2);
    EXPECT_EQ(R->GetResultats()[0]->GetMessage(), u"Échec de EcrireEntete");
    EXPECT_EQ(R->GetResultats()[1]->GetMessage(), u"Échec de ApresEcriture");
  }
  EXPECT_EQ(W.Octets(), (TBytes{0xE1, 0xD2}));  // the later steps still wrote
}

// An exception raised inside a step leaves at once, unchanged.
TEST(NetDonnee, ExceptionDansUneEtape) {
  auto D = CreerTenu<TNetDonneeEssai>(nullptr, String(u"COURS"));
  D->Leve = u"EcrireEntete";
  D->Echecs = {u"AvantEcriture"};
  TFluxNetDonnee S;
  try {
    D->Serialiser(S.F.get(), TFSTout::Classe());
    FAIL();
  } catch (const EExceptionSerializationNetDonnee&) {
    FAIL() << "the step's own exception must pass";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"levée dans EcrireEntete");
  }
  EXPECT_EQ(D->Appels, (std::vector<String>{u"AvantEcriture", u"EcrireEntete"}));
}

TEST(NetDonnee, EnvoiPartielEtDestruction) {
  auto* D = Construire<TNetDonneeEssai>(nullptr, String(u"PARAMBASE"));
  D->SetEnvoiPartiel(false);
  D->SetEnvoiPartiel(true);
  D->SetEnvoiPartiel(true);
  EXPECT_TRUE(D->GetEnvoiPartiel());
  D->SetEnvoiPartiel(false);
  EXPECT_EQ(D->Appels, (std::vector<String>{u"Debuter", u"Terminer"}));
  D->SetVersion({2024, 1});
  EXPECT_EQ(D->GetVersion().Numeros, (TArray<Cardinal>{2024, 1}));
  EXPECT_EQ(D->GetNom(), u"PARAMBASE");
  EXPECT_FALSE(D->TraiterCommande(nullptr));
  String LDetruite;
  D->AjouterOnDelete([&](TCustomNetDonnee* N) { LDetruite = N->GetNom(); });
  D->Free();
  EXPECT_EQ(LDetruite, u"PARAMBASE");
}

TEST(NetTable, TypeInterditRefuseALaConstruction) {
  try {
    CreerTenu<TNetInterditEssai>(ChiffreurBaseEssai(), false);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Type interdit dans une structure de ce genre");
  }
  auto T = CreerTenu<TNetMatieresEssai>(ChiffreurBaseEssai(), false);
  EXPECT_EQ(T->GetTypesInterdits(), (TArray<PTypeInfo>{TypeInfo<TypeChaineChiffree>(), TypeInfo<TypeChaineChiffreeSensible>()}));
  EXPECT_EQ(T->GetVersion().Numeros, (TArray<Cardinal>{3, 1}));
}

TEST(NetTable, EnregistrementEnClairOctetPourOctet) {
  auto T = CreerTenu<TNetMatieresEssai>(ChiffreurBaseEssai(), false);
  TypeMatiereEssaiCS M;
  M.Ident = 12;
  M.Nom = u"Maths";
  EXPECT_FALSE(T->ConvertirVersConteneur(&M, 1, 1));
  TFluxNetDonnee S;
  T->EcrireEnregistrement(S.F.get(), nullptr, T->GetConteneur());
  EXPECT_EQ(OctetsEnHexa(S.Octets()), cEnregistrementMaths);

  // Read back into a second container, then into a row.
  TConteneurParametre* C = T->CreerConteneur();
  S.Relire(S.Octets());
  T->LireEnregistrement(S.F.get(), nullptr, C);
  TypeMatiereEssaiCS L;
  EXPECT_FALSE(T->ConvertirEnregistrementEnArticle(C, &L, 0));
  EXPECT_EQ(L.Ident, 12u);
  EXPECT_EQ(L.Nom, u"Maths");
  T->LibererConteneur(C);
  // A record cut short is a file that cannot be read.
  S.Relire(HexaEnOctets(u"0C000000" u"05000000" u"4D61"));
  EXPECT_THROW(T->LireEnregistrement(S.F.get(), nullptr, T->GetConteneur()), EExceptionLectureFichier);
}

// Enciphered: the clear record of the layout, enciphered whole by the base
// cipher of the table's sensitivity, written as Bytes.
TEST(NetTable, EnregistrementChiffreParLeChiffreurDeLaBase) {
  for (TypeSensibiliteDonnees LSensibilite : {SD_Normale, SD_Sensible}) {
    IPtr<IChiffreurBase> LChiffreur = ChiffreurBaseEssai();
    auto T = CreerTenu<TNetMatieresEssai>(LChiffreur, true, LSensibilite);
    TypeMatiereEssaiCS M;
    M.Ident = 12;
    M.Nom = u"Maths";
    T->ConvertirVersConteneur(&M, 1, 1);
    TFluxNetDonnee S;
    T->EcrireEnregistrement(S.F.get(), nullptr, T->GetConteneur());
    const TBytes LEcrit = S.Octets();
    // Int32 length, then the cipher text, which deciphers to the clear layout.
    ASSERT_GE(LEcrit.size(), 4u);
    const TBytes LChiffre(LEcrit.begin() + 4, LEcrit.end());
    EXPECT_EQ(LEcrit[0] + (LEcrit[1] << 8), static_cast<int>(LChiffre.size()));
    EXPECT_EQ(OctetsEnHexa(LChiffreur->Dechiffrer(LChiffre, cUsageChiffreurLecture, LSensibilite)), cEnregistrementMaths);
    EXPECT_EQ(LChiffre, LChiffreur->Chiffrer(HexaEnOctets(cEnregistrementMaths), LSensibilite));  // CBC with a fixed vector
    EXPECT_EQ(OctetsEnHexa(LEcrit).find(u"4D61746873"), String::npos);  // no clear name in the section

    S.Relire(LEcrit);
    T->LireEnregistrement(S.F.get(), nullptr, T->GetConteneur());
    TypeMatiereEssaiCS L;
    EXPECT_FALSE(T->Convertir(&L, 0));
    EXPECT_EQ(L.Nom, u"Maths");

    // Another base's key, or the other sensitivity, cannot read it.
    auto LAutre = CreerTenu<TNetMatieresEssai>(ChiffreurBaseEssai(9), true, LSensibilite);
    S.Relire(LEcrit);
    EXPECT_THROW(LAutre->LireEnregistrement(S.F.get(), nullptr, LAutre->GetConteneur()), EExceptionLectureFichier);
    auto LAutreSens = CreerTenu<TNetMatieresEssai>(LChiffreur, true, LSensibilite == SD_Normale ? SD_Sensible : SD_Normale);
    S.Relire(LEcrit);
    EXPECT_THROW(LAutreSens->LireEnregistrement(S.F.get(), nullptr, LAutreSens->GetConteneur()), EExceptionLectureFichier);
  }
}

TEST(NetTable, EcritureSansChiffreurEchoueProprement) {
  auto T = CreerTenu<TNetMatieresEssai>(IPtr<IChiffreurBase>(static_cast<IChiffreurBase*>(Construire<TChiffreurBase>())), true);
  TypeMatiereEssaiCS M;
  M.Nom = u"Maths";
  T->ConvertirVersConteneur(&M, 1, 1);
  TFluxNetDonnee S;
  try {
    T->EcrireEnregistrement(S.F.get(), nullptr, T->GetConteneur());
    FAIL();
  } catch (const EExceptionEcritureFichier& E) {
    EXPECT_EQ(E.Message(), u"Chiffreur non assigné");
  }
  EXPECT_TRUE(S.Octets().empty());
}

// Fields written one by one give the bytes of the record serialiser, and a
// stored Boolean byte other than 0 and 1 reads as True.
TEST(NetTable, EcritureDirecteMemesOctetsQueLeSerialiseur) {
  auto T = CreerTenu<TNetToutesSortesEssai>(ChiffreurBaseEssai(), false);
  ASSERT_TRUE(T->AvecEcritureDirecte());
  EXPECT_FALSE(CreerTenu<TNetMatieresEssai>(ChiffreurBaseEssai(), false)->AvecEcritureDirecte() == false);
  auto& E = *static_cast<TypeNetToutesSortesEssai*>(T->GetConteneur()->AdresseValeur());
  E.Octet = 0xA1;
  E.Mot = 0xB2C3;
  E.Petit = -5;
  E.Entier = -123456;
  E.Naturel = 4000000000u;
  E.Grand = -(Int64(1) << 40);
  E.Reel = 2.5;
  E.ReelCourt = -1.25f;
  E.Drapeau = true;
  E.Couleur = cndVert;
  E.Texte = u"Été";
  TFluxNetDonnee D, G;
  T->EcrireEnregistrement(D.F.get(), nullptr, T->GetConteneur());
  T->GetSerialisateurEnregistrement()->SerialiserValeur(T->GetConteneur(), G.F.get(), TFSTout::Classe(), false);
  EXPECT_EQ(OctetsEnHexa(D.Octets()), OctetsEnHexa(G.Octets()));
  EXPECT_EQ(OctetsEnHexa(D.Octets()), u"A1" u"C3B2" u"FBFF" u"C01DFEFF" u"00286BEE"
                                      u"0000000000FFFFFF" u"0000000000000440" u"0000A0BF" u"01" u"01"
                                      u"05000000C38974C3A9");
  // Read back, with the Boolean byte forged to 0x24.
  TBytes L = D.Octets();
  L[1 + 2 + 2 + 4 + 4 + 8 + 8 + 4] = 0x24;
  D.Relire(L);
  TConteneurParametre* C = T->CreerConteneur();
  T->LireEnregistrement(D.F.get(), nullptr, C);
  const auto& R = *static_cast<const TypeNetToutesSortesEssai*>(C->AdresseValeur());
  EXPECT_EQ(R.Naturel, 4000000000u);
  EXPECT_EQ(R.Grand, E.Grand);
  EXPECT_EQ(R.ReelCourt, -1.25f);
  EXPECT_EQ(static_cast<int>(*reinterpret_cast<const Byte*>(&R.Drapeau)), 1);
  EXPECT_EQ(R.Couleur, cndVert);
  EXPECT_EQ(R.Texte, u"Été");
  T->LibererConteneur(C);
}


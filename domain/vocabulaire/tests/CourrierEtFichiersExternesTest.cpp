// The letter stream against hand-made headers, the external-file results and
// the document-model exceptions.
#include <gtest/gtest.h>

#include <cstring>

#include "domain/vocabulaire/ExceptionsModeleDocument.h"
#include "domain/vocabulaire/SupNotificationUtilitaire.h"
#include "domain/vocabulaire/Type_GestionFichiersExternes.h"
#include "domain/vocabulaire/Type_StructureCourrier.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/runtime/InformationApplication.h"
#include "foundation/serialisation/BinaryFormatter.h"

using namespace cy;

namespace test_CourrierEtFichiersExternesTest {

// Little-endian bytes assembled by hand.
struct OctetsCourrier {
  TBytes B;
  OctetsCourrier& I32(Integer V) {
    for (int I = 0; I < 4; ++I) B.push_back(static_cast<Byte>(static_cast<Cardinal>(V) >> (8 * I)));
    return *this;
  }
  OctetsCourrier& U8(Byte V) {
    B.push_back(V);
    return *this;
  }
  OctetsCourrier& F64(double V) {
    Byte X[8];
    std::memcpy(X, &V, 8);
    B.insert(B.end(), X, X + 8);
    return *this;
  }
  OctetsCourrier& Brut(const std::string& S) {
    B.insert(B.end(), S.begin(), S.end());
    return *this;
  }
};

}  // namespace test_CourrierEtFichiersExternesTest

using namespace test_CourrierEtFichiersExternesTest;

TEST(StructureCourrier, EnteteVersion313EcritOctetPourOctet) {
  TypeStructureCourrier S;
  S.Produit = 4;
  S.Libelle = u"Réunion";
  S._GenreDestinataire = 2;
  S._Categorie = 7;
  S.MiseEnPage = {true, false, true};
  S.DateCreation = TDateTime(46000.5);
  S.EstModifiable = true;
  TBytesStream LDocument(TBytes{'%', 'P', 'D', 'F', 0, 1});
  TBytesStream LSortie;
  ASSERT_TRUE(TUtilitaireStructureCourrier::EcrireCourrier(S, PDF, &LDocument, &LSortie));
  const TBytes LAttendu = OctetsCourrier()
                              .I32(313)
                              .I32(0)
                              .I32(4)
                              .I32(8)
                              .Brut("R\xC3\xA9union")
                              .I32(2)
                              .I32(7)
                              .U8(1)
                              .U8(0)
                              .U8(1)
                              .F64(46000.5)
                              .U8(1)
                              .I32(1)
                              .Brut(std::string("%PDF\0\1", 6))
                              .B;
  EXPECT_EQ(LSortie.Bytes(), LAttendu);
  // Read back: the same fields and the document's bytes unchanged.
  TypeStreamArchive G = RTF;
  TBytesStream LDoc;
  const TypeStructureCourrier R = TUtilitaireStructureCourrier::GetStructureCourrierDeStream(LSortie, G, LDoc);
  EXPECT_EQ(R.NumeroVersion, 313);
  EXPECT_EQ(R.NumeroSousVersion, 0);
  EXPECT_EQ(R.Libelle, u"Réunion");
  EXPECT_EQ(R._Categorie, 7);
  EXPECT_TRUE(R.MiseEnPage.EstEnveloppeAFenetre && !R.MiseEnPage.AvecEnteteEtablissement);
  EXPECT_EQ(R.DateCreation.Valeur, 46000.5);
  EXPECT_EQ(G, PDF);
  EXPECT_EQ(LDoc.Bytes(), LDocument.Bytes());
  // Missing streams: false, nothing written.
  EXPECT_FALSE(TUtilitaireStructureCourrier::EcrireCourrier(S, PDF, nullptr, &LSortie));
}

TEST(StructureCourrier, Version300SansGenreEtTitreVide) {
  const TBytes LFlux =
      OctetsCourrier().I32(300).I32(0).I32(4).I32(0).I32(1).I32(0).U8(0).U8(1).U8(0).F64(1.25).U8(0).Brut("{\\rtf1}").B;
  TBytesStream S(LFlux);
  TypeStreamArchive G = PDF;
  TBytesStream D;
  const TypeStructureCourrier R = TUtilitaireStructureCourrier::GetStructureCourrierDeStream(S, G, D);
  EXPECT_EQ(G, RTF);
  EXPECT_TRUE(R.Libelle.empty());
  EXPECT_TRUE(R.MiseEnPage.AvecEnteteEtablissement);
  const TBytes LDoc = D.Bytes();
  EXPECT_EQ(std::string(LDoc.begin(), LDoc.end()), "{\\rtf1}");
}

TEST(StructureCourrier, EntetesTronquesOuMenteursRefuses) {
  // A title count beyond the bytes left, a stream ending in the header, an unknown kind.
  const TBytes LCas[] = {
      OctetsCourrier().I32(313).I32(0).I32(4).I32(1000000).Brut("abc").B,
      OctetsCourrier().I32(313).I32(0).I32(4).I32(-5).B,
      OctetsCourrier().I32(313).I32(0).I32(4).I32(0).I32(1).I32(0).U8(0).U8(1).B,
      OctetsCourrier().I32(313).I32(0).I32(4).I32(0).I32(1).I32(0).U8(0).U8(1).U8(0).F64(1).U8(0).I32(9).B,
  };
  for (const TBytes& B : LCas) {
    TBytesStream S(B);
    TypeStreamArchive G;
    TBytesStream D;
    EXPECT_ANY_THROW(TUtilitaireStructureCourrier::GetStructureCourrierDeStream(S, G, D));
    EXPECT_EQ(D.GetSize(), 0);
  }
}

TEST(StructureCourrier, ProduitZeroPrisDeLApplication) {
  if (!TSingletonDictionnaireExtensions::Connait(IInformationApplication::IID))
    TSingletonDictionnaireExtensions::AjouterExtension(
        IInformationApplication::IID,
        Construire<TInformationApplication>(u"Essai", PBV_CY, GAI_ServiceWeb, TypeVersion{1}, linux64, FRANCE, 0));
  TypeStructureCourrier S;
  TBytesStream LDoc(TBytes{1});
  TBytesStream LSortie;
  ASSERT_TRUE(TUtilitaireStructureCourrier::EcrireCourrier(S, RTF, &LDoc, &LSortie));
  const TBytes B = LSortie.Bytes();
  EXPECT_EQ(B[8], 4);  // PBV_CY
}

TEST(FichiersExternes, MessagesCodesEtAllerRetour) {
  const struct {
    Byte Code;
    const char16_t* Detail;
    const char16_t* Message;
    bool Erreur;
  } LCas[] = {
      {0, u"", u"Succès", false},
      {0, u"copie faite", u"Succès (copie faite)", false},
      {1, u"", u"Erreur indéterminée", true},
      {2, u"", u"Le fichier externe n'existe pas dans la base", true},
      {3, u"/srv/doc.pdf", u"Le fichier externe est utilisé par un autre processus (/srv/doc.pdf)", true},
      {4, u"", u"Le fichier physique est desynchronisé des informations de la base", true},
      {5, u"", u"Erreur de copie de flux", true},
      {6, u"", u"L'article n'existe pas dans la base", true},
      {7, u"", u"Erreur lors de la création des répertoires", true},
      {8, u"", u"Erreur lors du renommage du fichier physique", true},
      {9, u"", u"Erreur lors de la suppression du fichier physique", true},
      {10, u"", u"Erreur indéterminée", true},
      {255, u"x", u"Erreur indéterminée (x)", true},
  };
  for (const auto& C : LCas) {
    const IPtr<IResultat> R(Construire<TResultatFichierExterne>(C.Code, C.Detail));
    EXPECT_EQ(R->GetMessage(), C.Message);
    EXPECT_EQ(R->EstErreur(), C.Erreur);
  }
  // Written and read back by its class name.
  const IPtr<IResultat> R(Construire<TResultatFichierExterne>(9, u"/tmp/a"));
  TBytesStream F;
  {
    TBinaryFormatter* W = Construire<TBinaryFormatter>(nullptr, &F, false);
    W->WriteObjet(R.get(), TFSTout::Classe());
    W->Free();
  }
  F.SetPosition(0);
  IPtr<IInterface> L;
  {
    TBinaryFormatter* W = Construire<TBinaryFormatter>(nullptr, &F, false);
    L = W->ReadObjet(TFSTout::Classe()).Conserver();
    W->Free();
  }
  const IPtr<IResultatFichierExterne> LRelu = InterfaceDe<IResultatFichierExterne>(L);
  ASSERT_TRUE(LRelu);
  EXPECT_EQ(LRelu->GetCode(), 9);
  EXPECT_EQ(InterfaceDe<IResultat>(L)->GetMessage(), u"Erreur lors de la suppression du fichier physique (/tmp/a)");
  // Raised as the result-carrying exception.
  try {
    LeverErreurFichierExterne(2, u"");
  } catch (const EResultat& E) {
    EXPECT_EQ(E.Message(), u"Le fichier externe n'existe pas dans la base");
    EXPECT_EQ(InterfaceDe<IResultatFichierExterne>(const_cast<EResultat&>(E).GetResultat())->GetCode(), 2);
  }
}

TEST(ExceptionsModeleDocument, Messages) {
  EXPECT_EQ(EExceptionModeleDocumentTypeProduitIncorrect(42, TypeInfo<TypeProduitBrenva>()).Message(),
            u"Valeur 42 non valide pour le type : TypeProduitBrenva");
  EXPECT_EQ(EExceptionDeserialisationModeleDocumentNoeudManquant(u"Entete").Message(),
            u"Information manquante dans le fichier modèle : Entete");
  EXPECT_EQ(EExceptionLectureFichierModele().Message(), u"Une erreur est survenue pendant la lecture du fichier modèle");
  EXPECT_EQ(EExceptionDeserialisationModeleDocument().Message(), u"Une erreur est survenur lors de la lecture du fichier");
  EXPECT_EQ(EExceptionModeleDocumentOrigineCreation_AIgnorer().Message(),
            u"L'Origine création n'est pas correctement traité");
  EXPECT_EQ(EExceptionGestionnaireDeVersionNonRenseigne().Message(),
            u"L' Article lu est osbsolète mais le gestionnaire de version n'a pas été renseigné pour assurer la "
            u"relecture");
  try {
    EExceptionDeserialisationModeleDocumentNoeudManquant(u"N").Relancer();
  } catch (const EExceptionDeserialisationModeleDocument& E) {
    EXPECT_EQ(E.ClassName(), u"EExceptionDeserialisationModeleDocumentNoeudManquant");
  }
}

TEST(EvenementsParametreUtilisateur, Chemins) {
  EXPECT_EQ(TEvenementUtilitaire::EvenementParametreUtilisateur(cDomaineAffichage, cNotifApresModification),
            (std::array<String, 3>{u"ParametreUtilisateur", u"ApresModification", u"DomaineAffichage"}));
  EXPECT_EQ(TEvenementUtilitaire::EvenementParametreUtilisateur(cSemaineCalendaire, cNotifGenerique)[2],
            u"SemaineCalendaire");
  EXPECT_EQ(TEvenementUtilitaire::EvenementParametreUtilisateur(cAfficheListeEleveDesGrilles, cNotifAvantSuppression)[1],
            u"AvantSuppression");
}

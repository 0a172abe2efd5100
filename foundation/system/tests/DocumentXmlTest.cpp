#include <gtest/gtest.h>

#include <string>

#include "DossierTemporaire.h"
#include "foundation/base/Chaine.h"
#include "foundation/system/ExtensionsMsxml.h"

using namespace cy;

namespace {

String Message(const std::function<void()>& A) {
  try {
    A();
  } catch (const Exception& E) {
    return E.Message();
  }
  return u"(aucune exception)";
}

TDocumentXml Charger(const std::string& ATexte, bool AAutoriserDtd = false) {
  TDocumentXml D = TDocumentXml::Creer();
  TExtensionsMsxml::SetProhibitDTD(D, !AAutoriserDtd);
  D.LoadFromBytes(ATexte.data(), ATexte.size());
  return D;
}

TEST(DocumentXml, ConstructionSelectionEtRetrait) {
  TDocumentXml D = TDocumentXml::Creer();
  TNoeudXml R = D.CreateElement(u"Racine");
  D.SetDocumentElement(R);
  TNoeudXml A = R.AppendChild(D.CreateElement(u"A"));
  A.AppendChild(D.CreateTextNode(u"x<y"));
  A.AppendChild(D.CreateTextNode(u"z"));  // stays a second text node
  R.AppendChild(D.CreateElement(u"B")).SetAttribute(u"n", u"1\"2");
  EXPECT_EQ(D.SaveToUtf8(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Racine><A>x&lt;yz</A><B n=\"1&quot;2\"/></Racine>\n");
  EXPECT_EQ(R.SelectNodes(u"A/text()").Length(), 2);
  EXPECT_EQ(R.SelectSingleNode(u"B").GetAttribute(u"n"), u"1\"2");
  EXPECT_EQ(R.SelectSingleNode(u"A").Text(), u"x<yz");
  EXPECT_EQ(R.SelectSingleNode(u"A/text()").NodeType(), TypeNoeudXml::Texte);
  EXPECT_EQ(R.SelectSingleNode(u"A").OwnerDocument().DocumentElement(), R);
  EXPECT_TRUE(R.SelectSingleNode(u"C").EstNul());
  TListeNoeudsXml L = D.AsNode().SelectNodes(u"//*|//text()");
  ASSERT_EQ(L.Length(), 5);
  EXPECT_EQ(L.Item(0).NodeName(), u"Racine");
  EXPECT_EQ(L.Item(2).NodeName(), u"#text");
  EXPECT_TRUE(L.Item(5).EstNul());
  // A removed node stays usable through the handles that hold it.
  R.RemoveChild(A);
  EXPECT_EQ(A.Text(), u"x<yz");
  EXPECT_EQ(R.SelectNodes(u"*").Length(), 1);
  EXPECT_THROW(R.RemoveChild(A), EXmlErreur);
  EXPECT_THROW(R.SelectNodes(u"A[["), EXmlErreur);
  EXPECT_THROW(D.CreateElement(u"a b"), EXmlErreur);
}

TEST(DocumentXml, EspacesDeNomsDesSelections) {
  TDocumentXml D = Charger("<e:Env xmlns:e=\"urn:env\"><e:Corps>1</e:Corps></e:Env>");
  EXPECT_THROW(D.AsNode().SelectSingleNode(u"s:Env"), EXmlErreur);  // unknown prefix
  TExtensionsMsxml::SetSelectionNamespaces(D, u"xmlns:s='urn:env' xmlns:t=\"urn:autre\"");
  EXPECT_EQ(D.AsNode().SelectSingleNode(u"s:Env/s:Corps").Text(), u"1");
  EXPECT_EQ(D.DocumentElement().NodeName(), u"e:Env");
}

TEST(DocumentXml, TexteMalFormeOuHostileRefuse) {
  // (text, DTD allowed, expected message)
  struct Cas {
    std::string Texte;
    bool Dtd;
    const char16_t* Message;
  };
  const std::string Rires =
      "<!DOCTYPE l [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]><l>&d;&d;</l>";
  const Cas LCas[] = {
      {"", false, u"XML mal formé"},
      {"<a><b></a>", false, u"XML mal formé"},
      {"<a/><b/>", false, u"XML mal formé"},
      {"<a>&inconnue;</a>", false, u"XML mal formé"},
      {Rires, false, u"Document XML refusé : les définitions de type de document (DTD) ne sont pas admises"},
      {Rires, true, u"Document XML refusé : les déclarations d'entités ne sont pas admises"},
      {"<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><a>&x;</a>", true,
       u"Document XML refusé : les déclarations d'entités ne sont pas admises"},
      {"<!DOCTYPE a [<!ENTITY % p SYSTEM \"http://127.0.0.1:1/p\"> %p;]><a/>", true,
       u"Document XML refusé : les déclarations d'entités ne sont pas admises"},
      {"<!DOCTYPE a SYSTEM \"http://127.0.0.1:1/a.dtd\"><a/>", false,
       u"Document XML refusé : les définitions de type de document (DTD) ne sont pas admises"},
  };
  for (const Cas& C : LCas) EXPECT_EQ(Message([&] { Charger(C.Texte, C.Dtd); }), C.Message) << C.Texte;
  // A DOCTYPE naming an outside DTD is accepted when DTDs are allowed, and the DTD is never read.
  cy::test::TDossierTemporaire T;
  {
    std::FILE* F = std::fopen((T.Chemin / "a.dtd").c_str(), "w");
    std::fputs("<!ENTITY secret \"lu\">", F);
    std::fclose(F);
  }
  const std::string LDtdLocale = "<!DOCTYPE a SYSTEM \"" + (T.Chemin / "a.dtd").string() + "\"><a>&secret;</a>";
  // The reference to an entity of the unread DTD stays unresolved: nothing of the file gets in.
  EXPECT_EQ(Charger(LDtdLocale, true).DocumentElement().Text(), u"");
  EXPECT_EQ(Charger("<!DOCTYPE a SYSTEM \"" + (T.Chemin / "a.dtd").string() + "\"><a>t</a>", true)
                .DocumentElement()
                .Text(),
            u"t");
  // Predefined and character entities are decoded.
  EXPECT_EQ(Charger("<a>&lt;&amp;&#233;</a>").DocumentElement().Text(), u"<&é");
}

TEST(DocumentXml, ValidationParSchemas) {
  const std::string Xsd =
      "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:t\" "
      "xmlns=\"urn:t\" elementFormDefault=\"qualified\">"
      "<xs:element name=\"N\" type=\"xs:int\"/></xs:schema>";
  const std::string SansEspace =
      "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element name=\"M\" type=\"xs:string\"/></xs:schema>";
  TBytesStream S1(TBytes(Xsd.begin(), Xsd.end())), S2(TBytes(SansEspace.begin(), SansEspace.end()));
  TSchemasXml L = TExtensionsMsxml::ConstruireListeSchemas({&S1, &S2});
  EXPECT_EQ(L.Espaces(), (TArray<String>{u"urn:t", u""}));
  TDocumentXml D = TDocumentXml::Creer();
  EXPECT_TRUE(TExtensionsMsxml::AffecterSchemas(D, L).EstVide());
  EXPECT_EQ(TExtensionsMsxml::AffecterSchemas(D, L).Nombre(), 2);
  const std::string Bon = "<N xmlns=\"urn:t\">12</N>", Mauvais = "<N xmlns=\"urn:t\">douze</N>";
  D.LoadFromBytes(Bon.data(), Bon.size());
  EXPECT_EQ(D.DocumentElement().Text(), u"12");
  EXPECT_TRUE(StartsStr(u"Le document XML n'est pas valide : ",
                        Message([&] { D.LoadFromBytes(Mauvais.data(), Mauvais.size()); })));
  EXPECT_EQ(D.DocumentElement().Text(), u"12");  // the refused text did not replace the document
  const std::string M = "<M>x</M>";
  D.LoadFromBytes(M.data(), M.size());
  // A schema stream that is not a schema, or that imports from outside.
  const std::string Faux = "<a/>";
  const std::string Import =
      "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
      "<xs:include schemaLocation=\"http://127.0.0.1:1/x.xsd\"/></xs:schema>";
  for (const std::string& X : {Faux, Import, std::string("<xs:schema")}) {
    TBytesStream S(TBytes(X.begin(), X.end()));
    EXPECT_EQ(Message([&] { TExtensionsMsxml::ConstruireListeSchemas({&S}); }), u"Schéma XML invalide.") << X;
  }
}

}  // namespace

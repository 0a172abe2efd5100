#include <gtest/gtest.h>

#include <string>

#include "foundation/base/Chaine.h"
#include "foundation/serialisation/FormateurXml.h"
#include "foundation/serialisation/ObjetSerialisable.h"

using namespace cy;

namespace cy {

// A serialisable object that writes each value in its own field, as the XML
// form needs to read values back one by one.
class TObjetXmlEssai : public TObjetSerialisable {
  CY_CLASSE(TObjetXmlEssai, TObjetSerialisable)
 public:
  using TObjetSerialisable::TObjetSerialisable;
  TObjetXmlEssai() = default;
  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override {
    F->BeginWriteField(u"A");
    F->WriteInteger(FA);
    F->EndWriteField();
    F->BeginWriteField(u"B");
    F->WriteString(FB);
    F->EndWriteField();
    F->BeginWriteField(u"Enfant");
    F->WriteObjet(FEnfant.get(), AFormat);
    F->EndWriteField();
  }
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override {
    F->BeginReadField(u"A");
    FA = F->ReadInteger();
    F->EndReadField();
    F->BeginReadField(u"B");
    FB = F->ReadString();
    F->EndReadField();
    F->BeginReadField(u"Enfant");
    FEnfant = F->ReadObjet(AFormat).Conserver();
    F->EndReadField();
  }
  Integer FA = 0;
  String FB;
  IPtr<IInterface> FEnfant;
};

}  // namespace cy

namespace {

const std::string kEntete = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

std::string Ecrire(const std::function<void(TFormateurXml&)>& AEcriture) {
  TBytesStream LFlux;
  TFormateurXml* F = Construire<TFormateurXml>(&LFlux, false);
  try {
    AEcriture(*F);
  } catch (...) {
    F->Free();
    throw;
  }
  F->Free();
  return std::string(reinterpret_cast<const char*>(LFlux.Memory()), static_cast<std::size_t>(LFlux.GetSize()));
}

void Lire(const std::string& AOctets, const std::function<void(TFormateurXml&)>& ALecture) {
  TBytesStream LFlux(TBytes(AOctets.begin(), AOctets.end()));
  TFormateurXml* F = Construire<TFormateurXml>(&LFlux, false);
  try {
    ALecture(*F);
  } catch (...) {
    F->Free();
    throw;
  }
  F->Free();
}

String Message(const std::function<void()>& A) {
  try {
    A();
  } catch (const Exception& E) {
    return E.Message();
  }
  return u"(aucune exception)";
}

IPtr<IInterface> Interface(TObjetInterfacable* O) { return IPtr<IInterface>(static_cast<IAvecConteneur*>(O)); }

TEST(FormateurXml, ArbreDObjetsEcritOctetParOctetEtRelu) {
  TObjetXmlEssai* Racine = Construire<TObjetXmlEssai>();
  IPtr<IInterface> I = Interface(Racine);
  TObjetXmlEssai* Enfant = Construire<TObjetXmlEssai>(true);
  Racine->FEnfant = Interface(Enfant);
  Racine->FA = -12;
  Racine->FB = u"a<b&c \"é\"";
  Enfant->FA = 2;
  const std::string X = Ecrire([&](TFormateurXml& F) { F.WriteObjet(I.get(), TFSTout::Classe()); });
  EXPECT_EQ(X, kEntete +
                   "<Objet><NomMetaInfo>TOBJETXMLESSAI</NomMetaInfo><A>-12</A><B>a&lt;b&amp;c \"\xC3\xA9\"</B>"
                   "<Enfant><Objet><NomMetaInfo>TOBJETXMLESSAI</NomMetaInfo><A>2</A><B></B>"
                   "<Enfant><Objet><NomMetaInfo>NIL</NomMetaInfo></Objet></Enfant></Objet></Enfant></Objet>");
  TObject* Lu = nullptr;
  Lire(X, [&](TFormateurXml& F) { Lu = F.ReadInstance(TFSTout::Classe()); });
  auto* R = dynamic_cast<TObjetXmlEssai*>(Lu);
  ASSERT_NE(R, nullptr);
  EXPECT_EQ(R->FA, -12);
  EXPECT_EQ(R->FB, u"a<b&c \"é\"");
  auto* E = dynamic_cast<TObjetXmlEssai*>(dynamic_cast<TObject*>(R->FEnfant.get()));
  ASSERT_NE(E, nullptr);
  EXPECT_EQ(E->FA, 2);
  EXPECT_EQ(E->FB, u"");
  EXPECT_FALSE(E->FEnfant);
  // The child, kept under its reference, goes with its parent.
  EXPECT_TRUE(E->LiberationAuto());
  R->Free();
}

TEST(FormateurXml, ChampsValeursEtTextesVides) {
  const std::string X = Ecrire([](TFormateurXml& F) {
    F.BeginWriteField(u"R");
    F.BeginWriteField(u"Nom");
    F.WriteString(u"a<b&c");
    F.EndWriteField();
    F.BeginWriteField(u"Vide");
    F.WriteString(u"");
    F.EndWriteField();
    F.BeginWriteField(u"D");
    F.WriteDouble(2.5);
    F.EndWriteField();
    F.BeginWriteField(u"O");
    F.WriteBoolean(true);
    F.EndWriteField();
    F.BeginWriteField(u"Espaces");
    F.WriteString(u"  ");
    F.EndWriteField();
    F.EndWriteField();
  });
  EXPECT_EQ(X, kEntete + "<R><Nom>a&lt;b&amp;c</Nom><Vide></Vide><D>2.5</D><O>true</O><Espaces>  </Espaces></R>");
  Lire(X, [](TFormateurXml& F) {
    F.BeginReadField(u"R");
    F.BeginReadField(u"Nom");
    EXPECT_EQ(F.ReadString(), u"a<b&c");
    F.EndReadField();
    F.BeginReadField(u"Vide");
    EXPECT_EQ(F.ReadString(), u"");
    F.BeginReadField(u"D");
    EXPECT_EQ(F.ReadDouble(), 2.5);
    F.BeginReadField(u"O");
    EXPECT_TRUE(F.ReadBoolean());
    F.BeginReadField(u"Espaces");
    EXPECT_EQ(F.ReadString(), u"  ");  // a text of spaces alone is kept
    // Nothing left: no further element.
    EXPECT_EQ(Message([&] { F.BeginReadField(u"X"); }), u"Type de noeud inattendu");
  });
}

TEST(FormateurXml, ErreursDeBalisesEtDeLecture) {
  EXPECT_EQ(Message([] { Ecrire([](TFormateurXml& F) { F.EndWriteField(); }); }),
            u"Des balises XML ouvrantes et fermantes ne concordent pas.");
  // Two values without a field between them make one text node.
  const std::string X = Ecrire([](TFormateurXml& F) {
    F.BeginWriteField(u"N");
    F.WriteInteger(1);
    F.WriteInteger(2);
    F.EndWriteField();
  });
  EXPECT_EQ(X, kEntete + "<N>12</N>");
  Lire(X, [](TFormateurXml& F) {
    // Case counts in element names.
    EXPECT_EQ(Message([&] { F.BeginReadField(u"n"); }), u"Type de noeud inattendu");
    F.BeginReadField(u"N");
    EXPECT_EQ(F.ReadInteger(), 12);
  });
  // Two fields at the top level, an empty stream, a truncated document.
  const std::string Deux = Ecrire([](TFormateurXml& F) {
    F.BeginWriteField(u"A");
    F.EndWriteField();
    F.BeginWriteField(u"B");
    F.EndWriteField();
  });
  for (const std::string& Mauvais : {Deux, std::string(), kEntete + "<A><B></A>"})
    EXPECT_EQ(Message([&] { Lire(Mauvais, [](TFormateurXml& F) { F.BeginReadField(u"A"); }); }), u"XML mal formé");
}

TEST(FormateurXml, DocumentHostileRefuse) {
  const std::string Milliard =
      "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">"
      "<!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
      "<!ENTITY lol2 \"&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;\">]><A>&lol2;</A>";
  const std::string Externe =
      "<?xml version=\"1.0\"?><!DOCTYPE A SYSTEM \"http://127.0.0.1:1/x.dtd\"><A>x</A>";
  // The reader allows no DTD at all: both stop at their DOCTYPE.
  EXPECT_EQ(Message([&] { Lire(Milliard, [](TFormateurXml& F) { F.BeginReadField(u"A"); }); }),
            u"Document XML refusé : les définitions de type de document (DTD) ne sont pas admises");
  EXPECT_EQ(Message([&] { Lire(Externe, [](TFormateurXml& F) { F.BeginReadField(u"A"); }); }),
            u"Document XML refusé : les définitions de type de document (DTD) ne sont pas admises");
}

}  // namespace

#include "foundation/serialisation/FormateurXml.h"

#include "foundation/base/Encodage.h"
#include "foundation/system/EntitesSgml.h"

namespace cy {

TFormateurXml::TFormateurXml(TStream* AFlux, bool AProprietaireFlux)
    : TCustomFormateurTexte(TEncoding::UTF8(), AFlux, AProprietaireFlux,
                            String(u"\uFEFF") + u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>") {}

void TFormateurXml::WriteString(const String& AValeur) {
  if (AValeur.empty()) return;
  WriteText(EncoderEntitesXml(AValeur));
}

void TFormateurXml::BeginWriteField(const String& ANom) {
  WriteText(u"<" + ANom + u">");
  FBalisesOuvertes.push_back(ANom);
}

void TFormateurXml::EndWriteField() {
  if (FBalisesOuvertes.empty()) throw Exception(SBalisesNonConcordantes);
  const String LNom = FBalisesOuvertes.back();
  FBalisesOuvertes.pop_back();
  WriteText(u"</" + LNom + u">");
}

void TFormateurXml::AnalyserDocument() {
  TDocumentXml D = TDocumentXml::Creer();
  FFlux->SetPosition(0);
  try {
    D.LoadFromStream(*FFlux);
  } catch (const EXmlErreur& E) {
    // A refused DTD or entity keeps its own message; anything else is malformed text.
    if (E.Message() == LoadResString(SXmlDtdInterdite) || E.Message() == LoadResString(SXmlEntiteInterdite)) throw;
    throw EXmlErreur(SXmlMalForme);
  }
  FNoeuds = D.AsNode().SelectNodes(u"//*|//text()");
  FIndiceNoeud = 0;
  FAnalyse = true;
}

void TFormateurXml::BeginReadField(const String& ANom) {
  if (!FAnalyse || FFlux->GetPosition() == 0) AnalyserDocument();
  const TNoeudXml N = FNoeuds.Item(FIndiceNoeud);
  if (N.NodeType() != TypeNoeudXml::Element || N.NodeName() != ANom) throw Exception(STypeNoeudInattendu);
  ++FIndiceNoeud;
}

String TFormateurXml::ReadText() {
  if (!FAnalyse || FFlux->GetPosition() == 0) AnalyserDocument();
  const TNoeudXml N = FNoeuds.Item(FIndiceNoeud);
  const TypeNoeudXml T = N.NodeType();
  if (T != TypeNoeudXml::Texte && T != TypeNoeudXml::CData) return String();
  ++FIndiceNoeud;
  return N.NodeValue();
}

}  // namespace cy

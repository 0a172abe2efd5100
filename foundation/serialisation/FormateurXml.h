// The XML form of the formatter: every field is an element, every value the
// element's text. Objects are written in this form for object traces and for
// the identity card of a base; the reader parses the whole document safely
// (no DTD, no entity, no network) at its first read.
#pragma once

#include "foundation/serialisation/FormateurTexte.h"
#include "foundation/system/DocumentXml.h"

namespace cy {

class TFormateurXml : public TCustomFormateurTexte {
  CY_CLASSE(TFormateurXml, TCustomFormateurTexte)
 public:
  // UTF-8, with the byte order mark and the XML declaration in front of the
  // first piece written.
  TFormateurXml(TStream* AFlux, bool AProprietaireFlux);

  void WriteString(const String& AValeur) override;
  String ReadString() override { return ReadText(); }
  String ReadText() override;
  void BeginWriteField(const String& ANom) override;
  void BeginReadField(const String& ANom) override;
  void EndWriteField() override;
  void EndReadField() override {}

 protected:
  // Parses the stream from its start into the list of its elements and text nodes.
  void AnalyserDocument();

 private:
  TArray<String> FBalisesOuvertes;
  TListeNoeudsXml FNoeuds;
  Integer FIndiceNoeud = 0;
  bool FAnalyse = false;
};

CY_RESOURCESTRING(FormateurXml, SBalisesNonConcordantes,
                  u"Des balises XML ouvrantes et fermantes ne concordent pas.");
CY_RESOURCESTRING(FormateurXml, STypeNoeudInattendu, u"Type de noeud inattendu");

}  // namespace cy

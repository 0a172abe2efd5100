#include "foundation/system/ExtensionsMsxml.h"

namespace cy {

namespace {
// The handle is a copy: settings reach the document it designates.
TDocumentXml Document(const TDocumentXml& ADocument) {
  if (ADocument.EstNul()) throw EArgumentException(SArgumentInvalid);
  return ADocument;
}
}  // namespace

void TExtensionsMsxml::SetProhibitDTD(const TDocumentXml& ADocument, bool AValeur) {
  Document(ADocument).SetProhibitDTD(AValeur);
}

void TExtensionsMsxml::SetSelectionNamespaces(const TDocumentXml& ADocument, const String& AValeur) {
  Document(ADocument).SetSelectionNamespaces(AValeur);
}

void TExtensionsMsxml::SetAllowDocumentFunction(const TDocumentXml& ADocument, bool AValeur) {
  Document(ADocument).SetAllowDocumentFunction(AValeur);
}

TSchemasXml TExtensionsMsxml::ConstruireListeSchemas(const TArray<TStream*>& ASchemas) {
  return TSchemasXml::Construire(ASchemas);
}

TSchemasXml TExtensionsMsxml::AffecterSchemas(const TDocumentXml& ADocument, const TSchemasXml& ASchemas) {
  TDocumentXml D = Document(ADocument);
  TSchemasXml LAnciens = D.GetSchemas();
  D.SetSchemas(ASchemas);
  return LAnciens;
}

}  // namespace cy

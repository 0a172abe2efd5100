// Settings of an XML document that go beyond the plain document model:
// refusing DTDs, the namespace prefixes known to XPath selections, the XSLT
// document() function, and validation against XML schemas held in memory.
#pragma once

#include "foundation/system/DocumentXml.h"

namespace cy {

// Class operations only. Each takes a document that must not be null.
class TExtensionsMsxml {
 public:
  TExtensionsMsxml() = delete;

  // True (the default of every document) refuses any DOCTYPE when loading.
  // Entity declarations are refused in every case.
  static void SetProhibitDTD(const TDocumentXml& ADocument, bool AValeur);
  // Declarations such as "xmlns:s='http://...'" (quotes of either kind,
  // separated by spaces) whose prefixes XPath selections on the document may use.
  static void SetSelectionNamespaces(const TDocumentXml& ADocument, const String& AValeur);
  // Whether style sheets applied with this document may call document().
  static void SetAllowDocumentFunction(const TDocumentXml& ADocument, bool AValeur);
  // A schema collection from schema documents, each under its targetNamespace.
  static TSchemasXml ConstruireListeSchemas(const TArray<TStream*>& ASchemas);
  // Answers the document's current schemas and replaces them; the document
  // is then validated against them when loaded or validated.
  static TSchemasXml AffecterSchemas(const TDocumentXml& ADocument, const TSchemasXml& ASchemas);
};

}  // namespace cy

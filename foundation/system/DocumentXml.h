// The XML document model of the program (documents, elements, text nodes,
// XPath selections) over libxml2, with safe reading: no DTD, no entity
// declaration, no external resource, no network.
#pragma once

#include <memory>

#include "foundation/base/Exception.h"
#include "foundation/base/Stream.h"
#include "foundation/base/Types.h"

namespace cy {

// A document refused or not readable as XML.
class EXmlErreur : public Exception { CY_EXCEPTION(EXmlErreur, Exception) };

// Node kinds, numbered as the usual DOM numbers them.
enum class TypeNoeudXml : Byte {
  Aucun = 0,
  Element = 1,
  Attribut = 2,
  Texte = 3,
  CData = 4,
  InstructionTraitement = 7,
  Commentaire = 8,
  Document = 9,
  Autre = 255
};

struct TDonneesDocumentXml;
struct TArbreXml;
class TDocumentXml;
class TListeNoeudsXml;
class TSchemasXml;

// A node of a document. A handle: copies designate the same node and keep its
// document alive. A null handle designates nothing.
class TNoeudXml {
 public:
  TNoeudXml() = default;
  bool EstNul() const { return FNoeud == nullptr; }
  explicit operator bool() const { return FNoeud != nullptr; }
  bool operator==(const TNoeudXml& A) const { return FNoeud == A.FNoeud; }

  String NodeName() const;
  // The text of a text, comment or attribute node; empty for an element.
  String NodeValue() const;
  // The concatenated text of the node and its descendants.
  String Text() const;
  TypeNoeudXml NodeType() const;
  TDocumentXml OwnerDocument() const;
  TNoeudXml ParentNode() const;
  TNoeudXml FirstChild() const;
  TNoeudXml NextSibling() const;
  // Appends a node of the same document (moving it when it already has a parent).
  TNoeudXml AppendChild(const TNoeudXml& AEnfant);
  // Unlinks a child of this node and frees it; raises when it is not a child.
  void RemoveChild(const TNoeudXml& AEnfant);
  void SetAttribute(const String& ANom, const String& AValeur);
  String GetAttribute(const String& ANom) const;
  // The first node, or all nodes in document order, that the XPath
  // expression designates relative to this node; raises on a bad expression.
  TNoeudXml SelectSingleNode(const String& AExpression) const;
  TListeNoeudsXml SelectNodes(const String& AExpression) const;

 private:
  friend class TDocumentXml;
  friend struct TAccesNoeudXml;
  TNoeudXml(std::shared_ptr<TDonneesDocumentXml> ADocument, std::shared_ptr<TArbreXml> AArbre, void* ANoeud)
      : FDocument(std::move(ADocument)), FArbre(std::move(AArbre)), FNoeud(ANoeud) {}
  // The document's settings, and the tree the node belongs to (a document
  // loaded again gets a new tree; nodes of the former one stay valid).
  std::shared_ptr<TDonneesDocumentXml> FDocument;
  std::shared_ptr<TArbreXml> FArbre;
  void* FNoeud = nullptr;
};

class TListeNoeudsXml {
 public:
  TListeNoeudsXml() = default;
  Integer Length() const { return static_cast<Integer>(FNoeuds.size()); }
  // Null for a position outside the list.
  TNoeudXml Item(Integer AIndice) const {
    return AIndice >= 0 && AIndice < Length() ? FNoeuds[static_cast<std::size_t>(AIndice)] : TNoeudXml();
  }
  void Ajouter(const TNoeudXml& ANoeud) { FNoeuds.push_back(ANoeud); }

 private:
  TArray<TNoeudXml> FNoeuds;
};

// A set of XML schemas held in memory, each under its target namespace.
class TSchemasXml {
 public:
  struct TDonnees;  // the parsed schemas (opaque)
  TSchemasXml() = default;
  bool EstVide() const { return !FDonnees; }
  Integer Nombre() const;
  // The namespaces of the schemas, in order of addition.
  TArray<String> Espaces() const;
  // The schemas read from the streams (each from its current position), in
  // order, each under the targetNamespace of its root element (empty when
  // absent). Raises EXmlErreur "Schéma XML invalide." for one that does not load.
  static TSchemasXml Construire(const TArray<TStream*>& AFlux);

 private:
  friend class TDocumentXml;
  std::shared_ptr<TDonnees> FDonnees;
};

// A document. A handle: copies designate the same document.
class TDocumentXml {
 public:
  // A new empty document (no root element yet).
  static TDocumentXml Creer();
  TDocumentXml() = default;
  bool EstNul() const { return !FDocument; }
  explicit operator bool() const { return static_cast<bool>(FDocument); }

  // Replaces the content with the document parsed from the bytes of the
  // stream (from its current position) or of the text. Raises EXmlErreur when
  // the text is not well-formed, holds a DTD (unless allowed) or any entity
  // declaration, or does not validate against the document's schemas.
  void LoadFromStream(TStream& AFlux);
  void LoadFromBytes(const void* AOctets, std::size_t ANombre);
  void LoadXml(const String& ATexte);
  // The document as UTF-8 text with its declaration.
  std::string SaveToUtf8() const;

  TNoeudXml AsNode() const;
  TNoeudXml DocumentElement() const;
  // Sets (or replaces) the root element.
  void SetDocumentElement(const TNoeudXml& AElement);
  TNoeudXml CreateElement(const String& ANom);
  TNoeudXml CreateTextNode(const String& ATexte);

  // Validates against the schemas assigned; raises EXmlErreur when invalid.
  void Valider() const;

  // Settings read by the parser and the selections (see TExtensionsMsxml).
  bool GetProhibitDTD() const;
  void SetProhibitDTD(bool AValeur);
  String GetSelectionNamespaces() const;
  void SetSelectionNamespaces(const String& AValeur);
  bool GetAllowDocumentFunction() const;
  void SetAllowDocumentFunction(bool AValeur);
  TSchemasXml GetSchemas() const;
  void SetSchemas(const TSchemasXml& ASchemas);

 private:
  friend class TNoeudXml;
  friend struct TAccesNoeudXml;
  explicit TDocumentXml(std::shared_ptr<TDonneesDocumentXml> ADocument) : FDocument(std::move(ADocument)) {}
  void Verifier() const;
  std::shared_ptr<TDonneesDocumentXml> FDocument;
};

CY_RESOURCESTRING(DocumentXml, SXmlMalForme, u"XML mal formé");
CY_RESOURCESTRING(DocumentXml, SXmlDtdInterdite,
                  u"Document XML refusé : les définitions de type de document (DTD) ne sont pas admises");
CY_RESOURCESTRING(DocumentXml, SXmlEntiteInterdite,
                  u"Document XML refusé : les déclarations d'entités ne sont pas admises");
CY_RESOURCESTRING(DocumentXml, SXmlNonValide, u"Le document XML n'est pas valide : %s");
CY_RESOURCESTRING(DocumentXml, SXmlExpressionInvalide, u"Expression XPath invalide : %s");
CY_RESOURCESTRING(DocumentXml, SXmlSchemaInvalide, u"Schéma XML invalide.");
CY_RESOURCESTRING(DocumentXml, SXmlNoeudNul, u"Noeud XML absent");

}  // namespace cy

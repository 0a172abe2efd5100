#include "foundation/system/DocumentXml.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <mutex>
#include <unordered_set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/base/Chaine.h"

namespace cy {

// One parsed or built tree: the libxml2 document and the nodes created for it
// that may still hang outside it (created and not appended, or removed).
struct TArbreXml {
  xmlDocPtr Doc = nullptr;
  std::unordered_set<xmlNodePtr> Detaches;

  TArbreXml() = default;
  TArbreXml(const TArbreXml&) = delete;
  TArbreXml& operator=(const TArbreXml&) = delete;
  ~TArbreXml() {
    // Decide which detached nodes are roots of their own before freeing any:
    // a node appended since then belongs to a tree freed with its root.
    std::vector<xmlNodePtr> LRacines;
    for (xmlNodePtr N : Detaches)
      if (N->parent == nullptr) LRacines.push_back(N);
    for (xmlNodePtr N : LRacines) xmlFreeNode(N);
    if (Doc) xmlFreeDoc(Doc);
  }
};

struct TSchemasXml::TDonnees {
  struct TSchema {
    String Espace;
    xmlDocPtr Doc = nullptr;
    xmlSchemaPtr Schema = nullptr;
  };
  std::vector<TSchema> Schemas;
  ~TDonnees() {
    for (auto& S : Schemas) {
      if (S.Schema) xmlSchemaFree(S.Schema);
      if (S.Doc) xmlFreeDoc(S.Doc);
    }
  }
};

struct TDonneesDocumentXml {
  std::shared_ptr<TArbreXml> Arbre;
  // XML from outside carries no DTD unless a caller allows one explicitly.
  bool ProhibitDTD = true;
  String SelectionNamespaces;
  bool AllowDocumentFunction = false;
  TSchemasXml Schemas;
};

// Access to the handles' inner parts for this file's helpers.
struct TAccesNoeudXml {
  static xmlNodePtr Noeud(const TNoeudXml& N) { return static_cast<xmlNodePtr>(N.FNoeud); }
  static TNoeudXml Creer(const TNoeudXml& AModele, xmlNodePtr N) {
    return N ? TNoeudXml(AModele.FDocument, AModele.FArbre, N) : TNoeudXml();
  }
  static TNoeudXml Creer(const std::shared_ptr<TDonneesDocumentXml>& D, xmlNodePtr N) {
    return N ? TNoeudXml(D, D->Arbre, N) : TNoeudXml();
  }
};

namespace detail_DocumentXml {

const xmlChar* X(const std::string& S) { return reinterpret_cast<const xmlChar*>(S.c_str()); }

String DeXml(const xmlChar* S) { return S ? UTF8ToString(reinterpret_cast<const char*>(S)) : String(); }

// Takes a text that libxml2 allocated.
String PrendreXml(xmlChar* S) {
  String R = DeXml(S);
  if (S) xmlFree(S);
  return R;
}

// No external resource is ever fetched: DTDs, entities, schema imports and
// includes all come through this loader, which refuses them.
xmlParserInputPtr ChargeurRefuse(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

void ErreurMuette(void*, xmlErrorPtr) {}

void InitialiserLibXml() {
  static std::once_flag LFait;
  std::call_once(LFait, [] {
    xmlInitParser();
    xmlSetExternalEntityLoader(ChargeurRefuse);
  });
}

// What a parse ran into that stops it at once.
struct TRefusAnalyse {
  bool ProhibitDTD = true;
  bool DtdVue = false;
  bool EntiteVue = false;
  internalSubsetSAXFunc SousEnsembleInterne = nullptr;
};

void SurSousEnsembleInterne(void* ACtx, const xmlChar* ANom, const xmlChar* AExterne, const xmlChar* ASysteme) {
  auto Ctxt = static_cast<xmlParserCtxtPtr>(ACtx);
  auto R = static_cast<TRefusAnalyse*>(Ctxt->_private);
  if (R->ProhibitDTD) {
    R->DtdVue = true;
    xmlStopParser(Ctxt);
    return;
  }
  if (R->SousEnsembleInterne) R->SousEnsembleInterne(ACtx, ANom, AExterne, ASysteme);
}

// Any entity declaration stops the parse: no expansion bomb, no external entity.
void SurDeclarationEntite(void* ACtx, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*) {
  auto Ctxt = static_cast<xmlParserCtxtPtr>(ACtx);
  static_cast<TRefusAnalyse*>(Ctxt->_private)->EntiteVue = true;
  xmlStopParser(Ctxt);
}

// Parses bytes safely; raises EXmlErreur on a refusal or malformed text.
xmlDocPtr Analyser(const void* AOctets, std::size_t ANombre, bool AProhibitDTD) {
  InitialiserLibXml();
  if (ANombre > static_cast<std::size_t>(INT32_MAX)) throw EXmlErreur(SXmlMalForme);
  xmlParserCtxtPtr Ctxt = xmlNewParserCtxt();
  if (!Ctxt) throw EOutOfMemory();
  TRefusAnalyse LRefus;
  LRefus.ProhibitDTD = AProhibitDTD;
  LRefus.SousEnsembleInterne = Ctxt->sax->internalSubset;
  Ctxt->_private = &LRefus;
  Ctxt->sax->internalSubset = SurSousEnsembleInterne;
  Ctxt->sax->entityDecl = SurDeclarationEntite;
  const int LOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOBLANKS;
  xmlDocPtr D = xmlCtxtReadMemory(Ctxt, static_cast<const char*>(AOctets), static_cast<int>(ANombre), nullptr,
                                  nullptr, LOptions);
  const bool LBienForme = Ctxt->wellFormed != 0;
  xmlFreeParserCtxt(Ctxt);
  if (LRefus.DtdVue || LRefus.EntiteVue || !LBienForme || !D) {
    if (D) xmlFreeDoc(D);
    if (LRefus.EntiteVue) throw EXmlErreur(SXmlEntiteInterdite);
    if (LRefus.DtdVue) throw EXmlErreur(SXmlDtdInterdite);
    throw EXmlErreur(SXmlMalForme);
  }
  return D;
}

// "xmlns:s='uri' xmlns:t="uri"" -> the pairs (prefix, uri).
std::vector<std::pair<std::string, std::string>> LireEspaces(const String& ATexte) {
  std::vector<std::pair<std::string, std::string>> R;
  const std::string S = UTF8Encode(ATexte);
  std::size_t I = 0;
  while (true) {
    I = S.find("xmlns:", I);
    if (I == std::string::npos) break;
    I += 6;
    const std::size_t LEgal = S.find('=', I);
    if (LEgal == std::string::npos) break;
    std::string LPrefixe = S.substr(I, LEgal - I);
    while (!LPrefixe.empty() && LPrefixe.back() == ' ') LPrefixe.pop_back();
    std::size_t J = LEgal + 1;
    while (J < S.size() && S[J] == ' ') ++J;
    if (J >= S.size() || (S[J] != '\'' && S[J] != '"')) break;
    const char LQuote = S[J];
    const std::size_t LFin = S.find(LQuote, J + 1);
    if (LFin == std::string::npos) break;
    R.emplace_back(LPrefixe, S.substr(J + 1, LFin - J - 1));
    I = LFin + 1;
  }
  return R;
}

std::vector<xmlNodePtr> Selectionner(const TDonneesDocumentXml* ADoc, xmlNodePtr ANoeud, const String& AExpression,
                                     bool APremier) {
  std::vector<xmlNodePtr> R;
  xmlXPathContextPtr C = xmlXPathNewContext(ANoeud->doc);
  if (!C) throw EOutOfMemory();
  C->node = ANoeud;
  if (ADoc)
    for (const auto& [P, U] : LireEspaces(ADoc->SelectionNamespaces)) xmlXPathRegisterNs(C, X(P), X(U));
  xmlSetStructuredErrorFunc(nullptr, ErreurMuette);
  const std::string E = UTF8Encode(AExpression);
  xmlXPathObjectPtr O = xmlXPathEvalExpression(X(E), C);
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  xmlXPathFreeContext(C);
  if (!O) throw EXmlErreur(SXmlExpressionInvalide, AExpression);
  if (O->type == XPATH_NODESET && O->nodesetval) {
    for (int I = 0; I < O->nodesetval->nodeNr; ++I) {
      xmlNodePtr N = O->nodesetval->nodeTab[I];
      if (!N || N->type == XML_NAMESPACE_DECL) continue;
      R.push_back(N);
      if (APremier) break;
    }
  }
  xmlXPathFreeObject(O);
  return R;
}

void ErreurStructuree(void* AMessage, xmlErrorPtr AErreur) {
  auto M = static_cast<std::string*>(AMessage);
  if (M->empty() && AErreur && AErreur->message) {
    *M = AErreur->message;
    while (!M->empty() && (M->back() == '\n' || M->back() == ' ')) M->pop_back();
  }
}

void ValiderDocument(const TSchemasXml::TDonnees* ASchemas, xmlDocPtr ADoc) {
  if (!ASchemas || ASchemas->Schemas.empty()) return;
  xmlNodePtr R = xmlDocGetRootElement(ADoc);
  const String LEspace = (R && R->ns) ? DeXml(R->ns->href) : String();
  const TSchemasXml::TDonnees::TSchema* S = nullptr;
  for (const auto& C : ASchemas->Schemas)
    if (C.Espace == LEspace) S = &C;
  if (!S) throw EXmlErreur(SXmlNonValide, String(u"aucun schéma pour l'espace de noms \"") + LEspace + u"\"");
  xmlSchemaValidCtxtPtr V = xmlSchemaNewValidCtxt(S->Schema);
  if (!V) throw EOutOfMemory();
  std::string LMessage;
  xmlSchemaSetValidStructuredErrors(V, ErreurStructuree, &LMessage);
  const int LResultat = xmlSchemaValidateDoc(V, ADoc);
  xmlSchemaFreeValidCtxt(V);
  if (LResultat != 0) throw EXmlErreur(SXmlNonValide, UTF8ToString(LMessage));
}

}  // namespace detail_DocumentXml

using namespace detail_DocumentXml;

// ---- TNoeudXml ----

namespace {
xmlNodePtr NoeudVerifie(const TNoeudXml& N) {
  if (N.EstNul()) throw EXmlErreur(SXmlNoeudNul);
  return TAccesNoeudXml::Noeud(N);
}
}  // namespace

String TNoeudXml::NodeName() const {
  xmlNodePtr N = NoeudVerifie(*this);
  switch (N->type) {
    case XML_TEXT_NODE:
      return u"#text";
    case XML_CDATA_SECTION_NODE:
      return u"#cdata-section";
    case XML_COMMENT_NODE:
      return u"#comment";
    case XML_DOCUMENT_NODE:
      return u"#document";
    default:
      break;
  }
  String LNom = DeXml(N->name);
  if ((N->type == XML_ELEMENT_NODE || N->type == XML_ATTRIBUTE_NODE) && N->ns && N->ns->prefix)
    LNom = DeXml(N->ns->prefix) + u":" + LNom;
  return LNom;
}

String TNoeudXml::NodeValue() const {
  xmlNodePtr N = NoeudVerifie(*this);
  if (N->type == XML_ELEMENT_NODE || N->type == XML_DOCUMENT_NODE) return String();
  return PrendreXml(xmlNodeGetContent(N));
}

String TNoeudXml::Text() const { return PrendreXml(xmlNodeGetContent(NoeudVerifie(*this))); }

TypeNoeudXml TNoeudXml::NodeType() const {
  if (EstNul()) return TypeNoeudXml::Aucun;
  switch (TAccesNoeudXml::Noeud(*this)->type) {
    case XML_ELEMENT_NODE:
      return TypeNoeudXml::Element;
    case XML_ATTRIBUTE_NODE:
      return TypeNoeudXml::Attribut;
    case XML_TEXT_NODE:
      return TypeNoeudXml::Texte;
    case XML_CDATA_SECTION_NODE:
      return TypeNoeudXml::CData;
    case XML_PI_NODE:
      return TypeNoeudXml::InstructionTraitement;
    case XML_COMMENT_NODE:
      return TypeNoeudXml::Commentaire;
    case XML_DOCUMENT_NODE:
      return TypeNoeudXml::Document;
    default:
      return TypeNoeudXml::Autre;
  }
}

TDocumentXml TNoeudXml::OwnerDocument() const { return EstNul() ? TDocumentXml() : TDocumentXml(FDocument); }

TNoeudXml TNoeudXml::ParentNode() const {
  xmlNodePtr N = NoeudVerifie(*this);
  return TAccesNoeudXml::Creer(*this, N->type == XML_DOCUMENT_NODE ? nullptr : N->parent);
}

TNoeudXml TNoeudXml::FirstChild() const {
  xmlNodePtr N = NoeudVerifie(*this);
  return TAccesNoeudXml::Creer(*this, N->type == XML_ATTRIBUTE_NODE ? nullptr : N->children);
}

TNoeudXml TNoeudXml::NextSibling() const { return TAccesNoeudXml::Creer(*this, NoeudVerifie(*this)->next); }

TNoeudXml TNoeudXml::AppendChild(const TNoeudXml& AEnfant) {
  xmlNodePtr P = NoeudVerifie(*this);
  xmlNodePtr E = NoeudVerifie(AEnfant);
  if (AEnfant.FArbre != FArbre || E->type == XML_DOCUMENT_NODE || E->type == XML_ATTRIBUTE_NODE ||
      P->type == XML_ATTRIBUTE_NODE)
    throw EXmlErreur(SArgumentInvalid);
  for (xmlNodePtr A = P; A; A = A->parent)
    if (A == E) throw EXmlErreur(SArgumentInvalid);  // a node cannot hold its own ancestor
  if (E->parent) {
    xmlUnlinkNode(E);
    FArbre->Detaches.insert(E);
  }
  // Two adjacent text nodes must stay two nodes: xmlAddChild would merge them.
  E->parent = nullptr;
  if (P->last == nullptr) {
    P->children = P->last = E;
  } else {
    P->last->next = E;
    E->prev = P->last;
    P->last = E;
  }
  E->parent = P;
  return AEnfant;
}

void TNoeudXml::RemoveChild(const TNoeudXml& AEnfant) {
  xmlNodePtr P = NoeudVerifie(*this);
  xmlNodePtr E = NoeudVerifie(AEnfant);
  if (E->parent != P) throw EXmlErreur(SArgumentInvalid);
  xmlUnlinkNode(E);
  // Kept until the tree goes: other handles may still designate it.
  FArbre->Detaches.insert(E);
}

void TNoeudXml::SetAttribute(const String& ANom, const String& AValeur) {
  xmlNodePtr N = NoeudVerifie(*this);
  if (N->type != XML_ELEMENT_NODE) throw EXmlErreur(SArgumentInvalid);
  const std::string LNom = UTF8Encode(ANom), LValeur = UTF8Encode(AValeur);
  xmlSetProp(N, X(LNom), X(LValeur));
}

String TNoeudXml::GetAttribute(const String& ANom) const {
  xmlNodePtr N = NoeudVerifie(*this);
  if (N->type != XML_ELEMENT_NODE) return String();
  const std::string LNom = UTF8Encode(ANom);
  return PrendreXml(xmlGetProp(N, X(LNom)));
}

TNoeudXml TNoeudXml::SelectSingleNode(const String& AExpression) const {
  const auto R = Selectionner(FDocument.get(), NoeudVerifie(*this), AExpression, true);
  return R.empty() ? TNoeudXml() : TAccesNoeudXml::Creer(*this, R.front());
}

TListeNoeudsXml TNoeudXml::SelectNodes(const String& AExpression) const {
  TListeNoeudsXml L;
  for (xmlNodePtr N : Selectionner(FDocument.get(), NoeudVerifie(*this), AExpression, false))
    L.Ajouter(TAccesNoeudXml::Creer(*this, N));
  return L;
}

// ---- TSchemasXml ----

Integer TSchemasXml::Nombre() const { return FDonnees ? static_cast<Integer>(FDonnees->Schemas.size()) : 0; }

TArray<String> TSchemasXml::Espaces() const {
  TArray<String> R;
  if (FDonnees)
    for (const auto& S : FDonnees->Schemas) R.push_back(S.Espace);
  return R;
}

TSchemasXml TSchemasXml::Construire(const TArray<TStream*>& AFlux) {
  auto D = std::make_shared<TDonnees>();
  for (TStream* F : AFlux) {
    TDonnees::TSchema S;
    try {
      if (!F) throw EXmlErreur(SXmlMalForme);
      const Int64 N = F->Restant();
      if (N < 0 || N > INT32_MAX) throw EXmlErreur(SXmlMalForme);
      std::string LOctets(static_cast<std::size_t>(N), '\0');
      F->ReadBuffer(LOctets.data(), N);
      S.Doc = Analyser(LOctets.data(), LOctets.size(), true);
    } catch (const EXmlErreur&) {
      throw EXmlErreur(SXmlSchemaInvalide);
    }
    xmlNodePtr R = xmlDocGetRootElement(S.Doc);
    S.Espace = R ? PrendreXml(xmlGetProp(R, reinterpret_cast<const xmlChar*>("targetNamespace"))) : String();
    xmlSchemaParserCtxtPtr P = xmlSchemaNewDocParserCtxt(S.Doc);
    if (P) {
      std::string LMessage;
      xmlSchemaSetParserStructuredErrors(P, ErreurStructuree, &LMessage);
      S.Schema = xmlSchemaParse(P);
      xmlSchemaFreeParserCtxt(P);
    }
    if (!S.Schema) {
      xmlFreeDoc(S.Doc);
      throw EXmlErreur(SXmlSchemaInvalide);
    }
    D->Schemas.push_back(S);
  }
  TSchemasXml R;
  R.FDonnees = D;
  return R;
}

// ---- TDocumentXml ----

namespace {
std::shared_ptr<TArbreXml> NouvelArbre(xmlDocPtr ADoc) {
  auto A = std::make_shared<TArbreXml>();
  A->Doc = ADoc;
  return A;
}
}  // namespace

TDocumentXml TDocumentXml::Creer() {
  InitialiserLibXml();
  auto D = std::make_shared<TDonneesDocumentXml>();
  xmlDocPtr LDoc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
  if (!LDoc) throw EOutOfMemory();
  D->Arbre = NouvelArbre(LDoc);
  return TDocumentXml(D);
}

void TDocumentXml::Verifier() const {
  if (!FDocument) throw EXmlErreur(SXmlNoeudNul);
}

void TDocumentXml::LoadFromStream(TStream& AFlux) {
  const Int64 N = AFlux.Restant();
  if (N < 0 || N > INT32_MAX) throw EXmlErreur(SXmlMalForme);
  std::string LOctets(static_cast<std::size_t>(N), '\0');
  AFlux.ReadBuffer(LOctets.data(), N);
  LoadFromBytes(LOctets.data(), LOctets.size());
}

void TDocumentXml::LoadFromBytes(const void* AOctets, std::size_t ANombre) {
  Verifier();
  xmlDocPtr D = Analyser(AOctets, ANombre, FDocument->ProhibitDTD);
  auto A = NouvelArbre(D);
  ValiderDocument(FDocument->Schemas.FDonnees.get(), D);
  FDocument->Arbre = A;
}

void TDocumentXml::LoadXml(const String& ATexte) {
  // The text is already decoded: its bytes are UTF-8 whatever the declaration says.
  std::string S = UTF8Encode(ATexte);
  if (S.rfind("<?xml", 0) == 0) {
    const std::size_t LFin = S.find("?>");
    if (LFin != std::string::npos) S = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + S.substr(LFin + 2);
  }
  LoadFromBytes(S.data(), S.size());
}

std::string TDocumentXml::SaveToUtf8() const {
  Verifier();
  xmlChar* LTexte = nullptr;
  int LTaille = 0;
  xmlDocDumpFormatMemoryEnc(FDocument->Arbre->Doc, &LTexte, &LTaille, "UTF-8", 0);
  std::string R = LTexte ? std::string(reinterpret_cast<const char*>(LTexte), static_cast<std::size_t>(LTaille)) : "";
  if (LTexte) xmlFree(LTexte);
  return R;
}

TNoeudXml TDocumentXml::AsNode() const {
  Verifier();
  return TAccesNoeudXml::Creer(FDocument, reinterpret_cast<xmlNodePtr>(FDocument->Arbre->Doc));
}

TNoeudXml TDocumentXml::DocumentElement() const {
  Verifier();
  return TAccesNoeudXml::Creer(FDocument, xmlDocGetRootElement(FDocument->Arbre->Doc));
}

void TDocumentXml::SetDocumentElement(const TNoeudXml& AElement) {
  Verifier();
  xmlNodePtr E = NoeudVerifie(AElement);
  if (AElement.FArbre != FDocument->Arbre || E->type != XML_ELEMENT_NODE) throw EXmlErreur(SArgumentInvalid);
  if (E->parent) xmlUnlinkNode(E);
  xmlNodePtr LAncien = xmlDocSetRootElement(FDocument->Arbre->Doc, E);
  if (LAncien && LAncien != E) FDocument->Arbre->Detaches.insert(LAncien);
}

TNoeudXml TDocumentXml::CreateElement(const String& ANom) {
  Verifier();
  const std::string LNom = UTF8Encode(ANom);
  if (xmlValidateNameValue(X(LNom)) == 0) throw EXmlErreur(SArgumentInvalid);
  xmlNodePtr N = xmlNewDocNode(FDocument->Arbre->Doc, nullptr, X(LNom), nullptr);
  if (!N) throw EOutOfMemory();
  FDocument->Arbre->Detaches.insert(N);
  return TAccesNoeudXml::Creer(FDocument, N);
}

TNoeudXml TDocumentXml::CreateTextNode(const String& ATexte) {
  Verifier();
  const std::string LTexte = UTF8Encode(ATexte);
  xmlNodePtr N = xmlNewDocTextLen(FDocument->Arbre->Doc, X(LTexte), static_cast<int>(LTexte.size()));
  if (!N) throw EOutOfMemory();
  FDocument->Arbre->Detaches.insert(N);
  return TAccesNoeudXml::Creer(FDocument, N);
}

void TDocumentXml::Valider() const {
  Verifier();
  ValiderDocument(FDocument->Schemas.FDonnees.get(), FDocument->Arbre->Doc);
}

bool TDocumentXml::GetProhibitDTD() const {
  Verifier();
  return FDocument->ProhibitDTD;
}
void TDocumentXml::SetProhibitDTD(bool AValeur) {
  Verifier();
  FDocument->ProhibitDTD = AValeur;
}
String TDocumentXml::GetSelectionNamespaces() const {
  Verifier();
  return FDocument->SelectionNamespaces;
}
void TDocumentXml::SetSelectionNamespaces(const String& AValeur) {
  Verifier();
  FDocument->SelectionNamespaces = AValeur;
}
bool TDocumentXml::GetAllowDocumentFunction() const {
  Verifier();
  return FDocument->AllowDocumentFunction;
}
void TDocumentXml::SetAllowDocumentFunction(bool AValeur) {
  Verifier();
  FDocument->AllowDocumentFunction = AValeur;
}
TSchemasXml TDocumentXml::GetSchemas() const {
  Verifier();
  return FDocument->Schemas;
}
void TDocumentXml::SetSchemas(const TSchemasXml& ASchemas) {
  Verifier();
  FDocument->Schemas = ASchemas;
}

}  // namespace cy

// Character entities: the tables of named and numeric references of SGML,
// XML and HTML, and the encoding and decoding of texts with them.
#pragma once

#include <memory>

#include "foundation/base/Encodage.h"
#include "foundation/base/ObjetInterfacable.h"

namespace cy {

struct IEntiteSgml : virtual IInterface {
  CY_INTERFACE(IEntiteSgml, "{E1265D89-4288-477E-87DF-36A585748A28}")
  virtual Cardinal GetCode() = 0;
  // One code unit, or a surrogate pair above U+FFFF.
  virtual String GetCaractere() = 0;
  // "&name;", or the numeric form when the entity has no name.
  virtual String GetEntiteNommee() = 0;
  // "&#" + decimal code + ";".
  virtual String GetEntiteNumerique() = 0;
};

class TEntiteSgml : public TObjetInterfacable, public virtual IEntiteSgml {
  CY_CLASSE(TEntiteSgml, TObjetInterfacable)
  CY_INTERFACES(IEntiteSgml)
 public:
  TEntiteSgml() = default;
  TEntiteSgml(Cardinal ACode, const String& ANom);
  Cardinal GetCode() override { return FCode; }
  String GetCaractere() override { return FCaractere; }
  String GetEntiteNommee() override { return FNommee; }
  String GetEntiteNumerique() override { return FNumerique; }

 private:
  Cardinal FCode = 0;
  String FCaractere, FNommee, FNumerique;
};

// A table of entities by code point and by exact name; filled at creation,
// only read afterwards (safe to read from several threads).
class TEntitesSgml : public TObject {
  CY_CLASSE(TEntitesSgml, TObject)
 public:
  // quot, amp, lt and gt.
  TEntitesSgml();
  ~TEntitesSgml() override;
  // A code or a name already present raises EListError "Doublons non autorisés".
  void AjouterEntite(Cardinal ACode, const String& ANom);
  // The table's entity, or a new unnamed one (not added).
  IPtr<IEntiteSgml> ChercherEntiteParCaractere(Cardinal ACaractere) const;
  // "#233", "#xE9", "#0xE9", "#$E9" are numeric references; other names are looked up.
  bool TryChercherEntiteParNom(const String& ANom, IPtr<IEntiteSgml>& AEntite) const;
  // Raises Exception "L'entité '%s' est inconnue".
  IPtr<IEntiteSgml> ChercherEntiteParNom(const String& ANom) const;

 private:
  struct TDictionnaires;
  std::unique_ptr<TDictionnaires> FDict;
};

// The base entities plus apos.
class TEntitesXml : public TEntitesSgml {
  CY_CLASSE(TEntitesXml, TEntitesSgml)
 public:
  TEntitesXml();
};

// "&" first, then "<" and ">", then (when asked) '"'.
String EncoderEntitesXml(const String& ATexte, bool AAvecGuillemets = false);
// The reverse, "&amp;" last.
String DecoderEntitesXml(const String& ATexte, bool AAvecGuillemets = false);
// Replaces the references of the table; AUniquementAuDela127 keeps those of
// characters below 128. Raises on an unknown name or an unterminated "&".
String DecoderEntites(const String& ATexte, const TEntitesSgml& ATable, bool AUniquementAuDela127 = false);
// Replaces the characters the encoding cannot carry by their entities.
String EncoderCaracteresHorsEncodage(const String& ATexte, const TEncoding* AEncodage, const TEntitesSgml& ATable);
// Every CR LF becomes "<br>" CR LF.
String SautsDeLigneEnHtml(const String& ATexte);

}  // namespace cy

// The print formats of the base: models and custom formats, each kept in an
// external file of the base.
#pragma once

#include "dataengine/DeclarationTableCY.h"
#include "domain/vocabulaire/EnumerationsDocuments.h"

namespace cy {

// The extension of the file of a model.
inline constexpr const char16_t* cExtensionModeleImpression = u".mimp";

#define CY_CHAMPS_TypeFormatImpression(C)                                                          \
  C(Cardinal, Ident) C(String, NomDuFormat) C(TypeGenreFormatImpression, GenreFormat)              \
  C(Cardinal, NumeroFichierExterne) C(TDateTime, DateModification)
CY_DECLARER_LIGNE(TypeFormatImpression);

// The formats of one kind by name, and from the most recently modified to
// the oldest, names breaking ties. The reference to the external files is
// declared by TXiFormatImpression (see there).
#define CY_TABLE_TXiFormatImpression_Base(I, R, G)                                           \
  I(IndexGenreNom, Unique, "", "GenreFormat", "NomDuFormat")                                 \
  I(IndexGenreDate, Unique, "", "GenreFormat", "!DateModification", "NomDuFormat")           \
  I(IndexFichierExterne, NonUnique, "", "NumeroFichierExterne")
#define CY_ACCES_TXiFormatImpression_Base(N, L, V) \
  N(NumeroArticleDeGenreEtNom, IndexGenreNom, GenreFormat, NomDuFormat)
CY_DECLARER_TABLE_CY(TXiFormatImpression_Base, TypeFormatImpression);

// The external files are a shared-products table, above this folder: the
// table receives it as a client-server table (the base checks its class name,
// TXiFichierExterne) and declares the reference on it by hand, the list's
// references naming a class.
class TXiFormatImpression : public TXiFormatImpression_Base {
  CY_CLASSE(TXiFormatImpression, TXiFormatImpression_Base)
 public:
  explicit TXiFormatImpression(TXiClientServeur_* AFichiersExternes) : FFichiersExternes(AFichiersExternes) {}
  // NumeroFichierExterne must designate an external file (0 refused).
  void DeclarerReferencements(const TTablesXi& ATables) override;
  TXiClientServeur_* FichiersExternes() const noexcept { return FFichiersExternes; }

  // The name of the external file of a format: the format's name for a custom
  // format, followed by ".mimp" for a model. The name comes from a user and
  // ends in a path: separators and control characters become "_", and so do a
  // leading or trailing dot and a dot after a dot, so that no "." or ".." and
  // no hidden name can come out; an empty name gives "_". Ordinary names are
  // kept as they are.
  static String NomFichierExterne(const String& ANomDuFormat, TypeGenreFormatImpression AGenreFormat);
  // The formats of a kind, the most recently modified first (the leading
  // field of a unique index, which the list's lookups keep for whole keys).
  TArray<Cardinal> NumerosArticlesDeGenreParDate(TypeGenreFormatImpression AGenreFormat) const;

 private:
  TXiClientServeur_* FFichiersExternes;
};

}  // namespace cy

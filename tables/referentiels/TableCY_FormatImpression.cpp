#include "tables/referentiels/TableCY_FormatImpression.h"

namespace cy {

CY_DEFINIR_RECORD(TypeFormatImpression)
CY_DEFINIR_TABLE_CY(TXiFormatImpression_Base)

void TXiFormatImpression::DeclarerReferencements(const TTablesXi& ATables) {
  TXiFormatImpression_Base::DeclarerReferencements(ATables);
  if (!FFichiersExternes) throw Exception(STableDestinationAbsente, String(u"TXiFichierExterne"));
  DeclarerReferencement(u"NumeroFichierExterne", FFichiersExternes, false);
}

String TXiFormatImpression::NomFichierExterne(const String& ANomDuFormat, TypeGenreFormatImpression AGenreFormat) {
  String L;
  L.reserve(ANomDuFormat.size() + 5);
  for (const Char C : ANomDuFormat) {
    const bool LInterdit = C < 0x20 || C == 0x7F || C == u'/' || C == u'\\' || C == u':' ||
                           (C == u'.' && (L.empty() || L.back() == u'.'));
    L.push_back(LInterdit ? u'_' : C);
  }
  // A trailing dot would meet the dot of the extension.
  if (!L.empty() && L.back() == u'.') L.back() = u'_';
  if (L.empty()) L.push_back(u'_');
  if (AGenreFormat == GFI_Modele) L += cExtensionModeleImpression;
  return L;
}

TArray<Cardinal> TXiFormatImpression::NumerosArticlesDeGenreParDate(TypeGenreFormatImpression AGenreFormat) const {
  TypeFormatImpression L;
  L.GenreFormat = AGenreFormat;
  return IndexGenreDate->GetNumeros(L, 1);
}

}  // namespace cy

// The kinds of the web publication settings (a category, or the type of the
// setting's value): stored by their ordinal, so the order is part of the format.
#pragma once

#include "domain/vocabulaire/DeclarationEnumeration.h"

// Three kinds withdrawn long ago keep their ordinals; their exchanged names
// begin with an underscore and a capital, which C++ reserves, so the C++
// names drop the underscore.
#define CY_ENUMERATIONS_PUBLICATION(E, N, X, S)                                                              \
  N(Type_HttpVariable, TypeHttpVariable, "",                                                                 \
    u"TypeHttpCategorie, TypeHttpCardinal, TypeHttpBoolean, TypeHttpString, TypeHttpColor, "                 \
    u"TypeHttpAlignment_Inutilise, TypeHttpFontStyles_Inutilise, TypeHttpDateTime, TypeHttpDomaine, "        \
    u"TypeHttpTraduction, TypeHttpNote, TypeHttpEnsembleCardinal, _TypeHttpLongNote_Inutilise, "             \
    u"TypeHttpDouble, TypeHttpArrondi, TypeHttpEnsemble, TypeHttpIP, TypeHttpUrl, TypeHttpSetOf_MrFiche, "   \
    u"_TypeHttpDoubleNote_Inutilise, TypeHttpInteger, TypeHttpHtml, _TypeHttpJSON_Inutilise, "               \
    u"TypeHttpChaineBrute, TypeHttpElement, TypeHttpFichierBase64, TypeHttpEnsembleNombre, TypeHttpHtmlSafe", \
    TypeHttpCategorie, TypeHttpCardinal, TypeHttpBoolean, TypeHttpString, TypeHttpColor,                     \
    TypeHttpAlignment_Inutilise, TypeHttpFontStyles_Inutilise, TypeHttpDateTime, TypeHttpDomaine,            \
    TypeHttpTraduction, TypeHttpNote, TypeHttpEnsembleCardinal, TypeHttpLongNote_Inutilise, TypeHttpDouble,  \
    TypeHttpArrondi, TypeHttpEnsemble, TypeHttpIP, TypeHttpUrl, TypeHttpSetOf_MrFiche,                       \
    TypeHttpDoubleNote_Inutilise, TypeHttpInteger, TypeHttpHtml, TypeHttpJSON_Inutilise, TypeHttpChaineBrute, \
    TypeHttpElement, TypeHttpFichierBase64, TypeHttpEnsembleNombre, TypeHttpHtmlSafe)

namespace cy {

CY_DECLARER_ENUMERATIONS(CY_ENUMERATIONS_PUBLICATION)

}  // namespace cy

// A letter as it is archived or sent: a small binary header describing it,
// then the letter document itself (rich text or PDF), in one stream.
#pragma once

#include "foundation/base/Stream.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

struct TypeMiseEnPageCourrier {
  bool AvecNumeroPages = false;
  bool AvecEnteteEtablissement = false;
  bool EstEnveloppeAFenetre = false;
};

struct TypeStructureCourrier {
  Integer NumeroVersion = 0;
  Integer NumeroSousVersion = 0;
  // Ordinal of TypeProduitBrenva; 0 when writing stands for the running product.
  Integer Produit = 0;
  String Libelle;
  Integer _GenreDestinataire = 0;
  Integer _Categorie = 0;
  TypeMiseEnPageCourrier MiseEnPage;
  TDateTime DateCreation;
  bool EstModifiable = false;
};

CY_ENUM(TypeStreamArchive, RTF, PDF);

class TUtilitaireStructureCourrier {
 public:
  static constexpr Integer CVersion = 313;

  // The header (version 313, sub-version 0, the document kind) at the start
  // of AStreamSortie, then the whole document. False, nothing written, when a
  // stream is missing. A product of 0 takes the running application's, asked
  // of the process's application information.
  static bool EcrireCourrier(const TypeStructureCourrier& AStructure, TypeStreamArchive ATypeStream,
                             TStream* AStreamCourrier, TStream* AStreamSortie);
  // Reads the header from the start of AStream (a header before version 301
  // has no document kind: RTF) and copies the rest into AStreamPDF. A stream
  // that ends inside the header raises the formatter's read error and copies nothing.
  static TypeStructureCourrier GetStructureCourrierDeStream(TStream& AStream, TypeStreamArchive& ATypeStream,
                                                           TStream& AStreamPDF);
};

}  // namespace cy

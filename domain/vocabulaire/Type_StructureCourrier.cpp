#include "domain/vocabulaire/Type_StructureCourrier.h"

#include <algorithm>

#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/base/Exception.h"
#include "foundation/runtime/InformationApplication.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace cy {

namespace {

constexpr Int64 cTailleCopieCourrier = 1048576;

void CopierFluxCourrier(TStream& ASource, TStream& ADestination, Int64 ANombre) {
  TBytes LTampon(static_cast<std::size_t>(std::min(ANombre, cTailleCopieCourrier)));
  while (ANombre > 0) {
    const Int64 N = ASource.Read(LTampon.data(), std::min(ANombre, static_cast<Int64>(LTampon.size())));
    if (N <= 0) break;
    ADestination.WriteBuffer(LTampon.data(), N);
    ANombre -= N;
  }
}

// A binary formatter over a stream, freed at the end of the scope.
struct TFormateurCourrier {
  TBinaryFormatter* F;
  explicit TFormateurCourrier(TStream* AFlux) : F(Construire<TBinaryFormatter>(nullptr, AFlux, false)) {}
  ~TFormateurCourrier() { F->Free(); }
  TBinaryFormatter* operator->() const { return F; }
};

}  // namespace

bool TUtilitaireStructureCourrier::EcrireCourrier(const TypeStructureCourrier& AStructure,
                                                  TypeStreamArchive ATypeStream, TStream* AStreamCourrier,
                                                  TStream* AStreamSortie) {
  if (!AStreamSortie || !AStreamCourrier) return false;
  AStreamSortie->SetPosition(0);
  {
    TFormateurCourrier F(AStreamSortie);
    F->WriteInteger(CVersion);
    F->WriteInteger(0);
    F->WriteInteger(AStructure.Produit != 0
                        ? AStructure.Produit
                        : static_cast<Integer>(
                              TSingletonDictionnaireExtensions::Get<IInformationApplication>()->GetProduit()));
    F->WriteString(AStructure.Libelle);
    F->WriteInteger(AStructure._GenreDestinataire);
    F->WriteInteger(AStructure._Categorie);
    F->WriteBoolean(AStructure.MiseEnPage.AvecNumeroPages);
    F->WriteBoolean(AStructure.MiseEnPage.AvecEnteteEtablissement);
    F->WriteBoolean(AStructure.MiseEnPage.EstEnveloppeAFenetre);
    F->WriteDouble(AStructure.DateCreation.Valeur);
    F->WriteBoolean(AStructure.EstModifiable);
    F->WriteInteger(static_cast<Integer>(ATypeStream));
  }
  AStreamCourrier->SetPosition(0);
  CopierFluxCourrier(*AStreamCourrier, *AStreamSortie, AStreamCourrier->GetSize());
  return true;
}

TypeStructureCourrier TUtilitaireStructureCourrier::GetStructureCourrierDeStream(TStream& AStream,
                                                                                 TypeStreamArchive& ATypeStream,
                                                                                 TStream& AStreamPDF) {
  TypeStructureCourrier R;
  AStream.SetPosition(0);
  {
    TFormateurCourrier F(&AStream);
    R.NumeroVersion = F->ReadInteger();
    R.NumeroSousVersion = F->ReadInteger();
    R.Produit = F->ReadInteger();
    // The title's byte count is checked against the bytes left by the formatter.
    R.Libelle = F->ReadString();
    R._GenreDestinataire = F->ReadInteger();
    R._Categorie = F->ReadInteger();
    R.MiseEnPage = TypeMiseEnPageCourrier();
    R.MiseEnPage.AvecNumeroPages = F->ReadBoolean();
    R.MiseEnPage.AvecEnteteEtablissement = F->ReadBoolean();
    R.MiseEnPage.EstEnveloppeAFenetre = F->ReadBoolean();
    R.DateCreation = TDateTime(F->ReadDouble());
    R.EstModifiable = F->ReadBoolean();
    if (R.NumeroVersion < 301) {
      ATypeStream = RTF;
    } else {
      // A kind this program does not know is a damaged header.
      const Integer LGenre = F->ReadInteger();
      if (LGenre != RTF && LGenre != PDF) throw EReadError(SReadError);
      ATypeStream = static_cast<TypeStreamArchive>(LGenre);
    }
  }
  CopierFluxCourrier(AStream, AStreamPDF, AStream.GetSize() - AStream.GetPosition());
  return R;
}

}  // namespace cy

#include "dataengine/ListeNetFormatterClassCY.h"

#include "foundation/base/Chaine.h"
#include "foundation/base/CodageLE.h"
#include "foundation/base/Encodage.h"
#include "foundation/base/Stream.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"

namespace cy {

namespace detail_ListeNetFormatterClassCY {

// The 24-byte legacy header from position 0, the stream's position put back;
// false when the stream is shorter or cannot be read.
bool LireEnteteAncien(TStream* AFlux, Word (&AMots)[12]) {
  if (!AFlux) return false;
  const Int64 LPosition = AFlux->GetPosition();
  bool R = false;
  try {
    if (AFlux->GetSize() >= TSupFormatterSMPMultiFichier::CTailleEntete) {
      Byte B[TSupFormatterSMPMultiFichier::CTailleEntete];
      AFlux->SetPosition(0);
      AFlux->ReadBuffer(B, sizeof B);
      for (int I = 0; I < 12; ++I) AMots[I] = LireLE<Word>(B + 2 * I);
      R = true;
    }
  } catch (const std::exception&) {
    R = false;
  }
  AFlux->SetPosition(LPosition);
  return R;
}

// Versions compared number by number, a missing number counting as 0.
bool AvantVersion(const TypeVersion& A, const TypeVersion& B) {
  const Integer N = std::max(A.Count(), B.Count());
  for (Integer I = 0; I < N; ++I) {
    const Cardinal X = A.GetNumeroOuZero(I), Y = B.GetNumeroOuZero(I);
    if (X != Y) return X < Y;
  }
  return false;
}

}  // namespace detail_ListeNetFormatterClassCY

// ---- Legacy multi-file format ----------------------------------------------------------------

Boolean TSupFormatterSMPMultiFichier::EstSignatureAcceptee(TNetFormatterClass, Word, const String&,
                                                            IFormatter* AFormateur) {
  Word H[12];
  if (!AFormateur || !detail_ListeNetFormatterClassCY::LireEnteteAncien(AFormateur->GetFlux(), H)) return false;
  return H[0] <= 7 && H[1] <= 1 && H[2] < 100 && H[11] < 100;
}

Integer TSupFormatterSMPMultiFichier::LireInfosEntete(Byte, TypeVersion& AVersion, TypeProduitBrenva& AProduit,
                                                      IPtr<IGestionSecretChiffrementSymetrique>& AGestionSecret) {
  AProduit = PBV_CY;
  AGestionSecret = nullptr;
  Word H[12];
  if (!detail_ListeNetFormatterClassCY::LireEnteteAncien(GetFlux(), H)) {
    AVersion = TypeVersion();
    return -1;
  }
  AVersion = TypeVersion{H[0], H[1], H[2], 0};
  if (!detail_ListeNetFormatterClassCY::AvantVersion(AVersion, TypeVersion{3, 1})) AVersion.Numeros[3] = H[11];
  return 1;
}

const TEncoding* TSupFormatterSMPMultiFichier::GetEncodingBase() { return TEncoding::ANSI(); }

// ---- Current one-file format -----------------------------------------------------------------

String TSupFormatterClyMonoFichier::TraduireNomNetDonnee(const String& ANom, const TypeVersion& AVersion) {
  if (detail_ListeNetFormatterClassCY::AvantVersion(AVersion, TypeVersion{2024}) &&
      UpperCase(ANom) == u"CLIENTSRESTOAUTH2")
    return u"JETONOAUTH2";
  return TNetDatabaseFormatter::TraduireNomNetDonnee(ANom, AVersion);
}

// ---- Generation 7 ----------------------------------------------------------------------------

String TNetDataBaseFormatterCY7::TraduireNomNetDonnee(const String& ANom, const TypeVersion& AVersion) {
  if (detail_ListeNetFormatterClassCY::AvantVersion(AVersion, TypeVersion{8, 0, 0})) {
    const String N = UpperCase(ANom);
    if (N == u"COURRIERENVOYE") return u"LETTREENVOYEE";
    if (N == u"SMS") return u"SMSENVOYE";
  }
  return TNetDatabaseFormatter::TraduireNomNetDonnee(ANom, AVersion);
}

const TEncoding* TNetDataBaseFormatterCY7::GetEncodingBase() { return TEncoding::ANSI(); }

// ---- The product's list ----------------------------------------------------------------------

void TListeNetFormatterClassCY::DeclarerClasses() {
  FClasseEcriture = ClasseNetFormatter<TSupFormatterClyMonoFichier>();
  FClassesLecture = {ClasseNetFormatter<TSupFormatterSMPMultiFichier>(),
                     ClasseNetFormatter<TSupFormatterClyMonoFichier>(), ClasseNetFormatter<TNetDataBaseFormatterCY7>()};
}

}  // namespace cy

// Base-file formatters: the common base and the list of formatter classes.
#include "dataengine/NetFormatter.h"

#include "dataengine/ExceptionsNet.h"
#include "dataengine/NetDonnee.h"
#include "foundation/base/Encodage.h"
#include "foundation/base/Stream.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"
#include "foundation/serialisation/FichierReseau.h"
#include "foundation/system/BVFile.h"

namespace cy {

namespace detail_NetFormatter {

// The stream of the base file's own formatter, given the encoding of the class.
TStream* FluxDuFichier(TNetFormatterClass AClasse, IFichierNetBase* AFichier) {
  IFormatter* F = AFichier ? AFichier->GetFormateurOuvert() : nullptr;
  if (!F) throw EExceptionEcritureFichier(CreerErreur(LoadResString(SFichierOuvertInvalide)).get());
  F->SetEncodage(AClasse->GetEncodingBase());
  return F->GetFlux();
}

// Puts a stream's position back when the scope ends.
class TPositionGardee {
 public:
  explicit TPositionGardee(TStream* AFlux) : FFlux(AFlux), FPosition(AFlux ? AFlux->GetPosition() : 0) {}
  ~TPositionGardee() {
    if (FFlux) FFlux->SetPosition(FPosition);
  }
  TPositionGardee(const TPositionGardee&) = delete;
  TPositionGardee& operator=(const TPositionGardee&) = delete;

 private:
  TStream* FFlux;
  Int64 FPosition;
};

}  // namespace detail_NetFormatter

TNetFormatter::TNetFormatter(TNetFormatterClass AClasse, IFichierNetBase* AFichier, IInterface* ASource)
    : TBinaryFormatter(AClasse->GetEncodingBase(), detail_NetFormatter::FluxDuFichier(AClasse, AFichier), false),
      FClasse(AClasse),
      FSourceNetBase(ASource),
      FFichier(AFichier) {}

TNetFormatter::TNetFormatter(TNetFormatterClass AClasse, IFormatter* AFormateur, IInterface* ASource)
    : TBinaryFormatter(AFormateur->GetEncodage(), AFormateur->GetFlux(), false),
      FClasse(AClasse),
      FSourceNetBase(ASource) {}

String TNetFormatter::TraduireNomNetDonnee(const String& ANom, const TypeVersion&) { return ANom; }

const TEncoding* TNetFormatter::GetEncodingBase() { return TEncoding::UTF8(); }

// ---- TListeNetFormatterClass -------------------------------------------------------------------

void TListeNetFormatterClass::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  DeclarerClasses();
}

TNetFormatterClass TListeNetFormatterClass::GetClasseLectureFichier(IFichierNetBase* AFichier) {
  IFormatter* F = AFichier ? AFichier->GetFormateurOuvert() : nullptr;
  if (!F) return nullptr;
  return GetClasseLecture(F, AFichier->GetNomFichier());
}

TNetFormatterClass TListeNetFormatterClass::GetClasseLecture(IFormatter* AFormateur, const String& ANomFichier) {
  Word S = 0;
  TStream* LFlux = AFormateur->GetFlux();
  if (LFlux->GetSize() >= 2) {
    detail_NetFormatter::TPositionGardee LGarde(LFlux);
    LFlux->SetPosition(0);
    Byte B[2];
    LFlux->ReadBuffer(B, 2);
    S = LireLE<Word>(B);
  }
  for (TNetFormatterClass C : FClassesLecture)
    if (C && C->EstSignatureAcceptee(C, S, ANomFichier, AFormateur)) return C;
  return nullptr;
}

Integer TListeNetFormatterClass::LireInfosFormateur(Byte AModeSecret, IFormatter* AFormateur,
                                                    const String& ANomFichier, TNetFormatterClass& AClasse,
                                                    TypeVersion& AVersion, TypeProduitBrenva& AProduit,
                                                    IPtr<IGestionSecretChiffrementSymetrique>& AGestionSecret) {
  AVersion = TypeVersion();
  AGestionSecret = nullptr;
  AProduit = PBV_NONASSIGNE;
  AClasse = GetClasseLecture(AFormateur, ANomFichier);
  if (!AClasse) return -1;
  Integer R;
  {
    detail_NetFormatter::TPositionGardee LGarde(AFormateur->GetFlux());
    TNetFormatter* F = AClasse->CreerSurFormateur(AFormateur, FSource.get());
    try {
      R = F->LireInfosEntete(AModeSecret, AVersion, AProduit, AGestionSecret);
    } catch (...) {
      F->Free();
      throw;
    }
    F->Free();
  }
  if (R == 1 && (AVersion.Numeros.empty() || AVersion.Numeros[0] == 0)) R = -1;
  return R;
}

Integer TListeNetFormatterClass::LireInfosFichier(Byte AModeSecret, const String& ANomFichier,
                                                  TNetFormatterClass& AClasse, TypeVersion& AVersion,
                                                  TypeProduitBrenva& AProduit,
                                                  IPtr<IGestionSecretChiffrementSymetrique>& AGestionSecret) {
  AClasse = nullptr;
  AVersion = TypeVersion();
  AGestionSecret = nullptr;
  AProduit = PBV_NONASSIGNE;
  if (!TFile::Exists(ANomFichier)) return -3;
  try {
    // Read only: nothing here writes, and a file held by its base stays usable.
    TFileStream* LFlux = Construire<TFileStream>(ANomFichier, fmOpenRead | fmShareDenyNone);
    IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true, TEncoding::UTF8());
    return LireInfosFormateur(AModeSecret, F.get(), ANomFichier, AClasse, AVersion, AProduit, AGestionSecret);
  } catch (const std::exception&) {
    return -2;
  }
}

}  // namespace cy

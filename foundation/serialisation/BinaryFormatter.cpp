#include "foundation/serialisation/BinaryFormatter.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "foundation/base/Encodage.h"
#include "foundation/base/Exception.h"

namespace cy {

namespace {

constexpr Int64 kTailleBlocCopie = 1048576;  // streams are copied by blocks of 1 MiB
constexpr Int64 kSeuilVerificationTaille = 65536;

}  // namespace

TBinaryFormatter::TBinaryFormatter(const TEncoding* AEncodage, TStream* AFlux, bool AProprietaireFlux)
    : TCustomFormateur(AEncodage ? AEncodage : TEncoding::UTF8(), AFlux, AProprietaireFlux) {}

void TBinaryFormatter::Ecrire(const void* ABloc, Int64 ANombre) {
  if (ANombre > 0 && FFlux->Write(ABloc, ANombre) != ANombre) throw EWriteError(SErreurEcritureFlux);
}

void TBinaryFormatter::Lire(void* ABloc, Int64 ANombre) {
  if (ANombre > 0 && FFlux->Read(ABloc, ANombre) != ANombre) throw EReadError(SErreurLectureFlux);
}

void TBinaryFormatter::VerifierCompte(Int64 ANombre, Int64 AOctetsMinParElement) {
  if (ANombre < 0) throw EReadError(SErreurLectureFlux);
  // Small counts need no look at the stream's size (a file stream pays a few
  // system calls for it): a short stream fails at the read itself, after a
  // small allocation at most.
  if (ANombre * AOctetsMinParElement <= kSeuilVerificationTaille) return;
  if (AOctetsMinParElement > 0 && ANombre > FFlux->Restant() / AOctetsMinParElement)
    throw EReadError(SErreurLectureFlux);
}

Integer TBinaryFormatter::LireLongueur() {
  const Integer N = ReadInteger();
  VerifierCompte(N, 1);
  return N;
}

void TBinaryFormatter::WriteBoolean(Boolean AValeur) {
  const Byte B = AValeur ? 1 : 0;
  Ecrire(&B, 1);
}

Boolean TBinaryFormatter::ReadBoolean() {
  // Any non-zero byte is true; the byte is not stored as a bool as it is, so
  // that no invalid bool value can come from the stream.
  return LireValeur<Byte>() != 0;
}

void TBinaryFormatter::WriteString(const String& AValeur) {
  FTampon.clear();
  FEncodage->AjouterOctets(AValeur, FTampon);
  if (FTampon.size() > static_cast<std::size_t>(INT32_MAX)) throw Exception(SElementTropGrand, 2);
  const Integer N = static_cast<Integer>(FTampon.size());
  WriteInteger(N);
  Ecrire(FTampon.data(), N);
}

String TBinaryFormatter::ReadString() {
  const Integer N = LireLongueur();
  if (N == 0) return String();
  FTampon.resize(static_cast<std::size_t>(N));
  Lire(FTampon.data(), N);
  return FEncodage->GetString(reinterpret_cast<const Byte*>(FTampon.data()), FTampon.size());
}

void TBinaryFormatter::WriteGUID(const TGUID& AValeur) {
  Byte O[16];
  EcrireLE<Cardinal>(O, AValeur.D1);
  EcrireLE<Word>(O + 4, AValeur.D2);
  EcrireLE<Word>(O + 6, AValeur.D3);
  std::memcpy(O + 8, AValeur.D4, 8);
  Ecrire(O, 16);
}

TGUID TBinaryFormatter::ReadGUID() {
  Byte O[16];
  Lire(O, 16);
  TGUID G;
  G.D1 = LireLE<Cardinal>(O);
  G.D2 = LireLE<Word>(O + 4);
  G.D3 = LireLE<Word>(O + 6);
  std::memcpy(G.D4, O + 8, 8);
  return G;
}

void TBinaryFormatter::WriteBytes(const TBytes& AValeur) {
  if (AValeur.size() > static_cast<std::size_t>(INT32_MAX)) throw Exception(SElementTropGrand, 2);
  WriteInteger(static_cast<Integer>(AValeur.size()));
  Ecrire(AValeur.data(), static_cast<Int64>(AValeur.size()));
}

TBytes TBinaryFormatter::ReadBytes() {
  const Integer N = LireLongueur();
  TBytes R(static_cast<std::size_t>(N));
  Lire(R.data(), N);
  return R;
}

void TBinaryFormatter::WriteBuffer(const void* ABloc, Integer ANombre) { Ecrire(ABloc, ANombre); }

void TBinaryFormatter::ReadBuffer(void* ABloc, Integer ANombre) {
  if (ANombre < 0) throw EReadError(SErreurLectureFlux);
  Lire(ABloc, ANombre);
}

// ---- Streams and probes ----

void TBinaryFormatter::WriteStream(TStream* ASource) {
  const Int64 N = ASource->GetSize();
  if (N > static_cast<Int64>(UINT32_MAX)) throw Exception(SElementTropGrand, 4);
  WriteCardinal(static_cast<Cardinal>(N));
  ASource->SetPosition(0);
  std::vector<Byte> LBloc(static_cast<std::size_t>(std::min(N, kTailleBlocCopie)));
  Int64 LReste = N;
  while (LReste > 0) {
    const Int64 T = std::min(LReste, kTailleBlocCopie);
    if (ASource->Read(LBloc.data(), T) != T) throw EWriteError(SErreurEcritureFlux);
    Ecrire(LBloc.data(), T);
    LReste -= T;
  }
}

void TBinaryFormatter::ReadStream(TStream* ADestination) {
  const Cardinal N = ReadCardinal();
  VerifierCompte(N, 1);
  std::vector<Byte> LBloc(static_cast<std::size_t>(std::min<Int64>(N, kTailleBlocCopie)));
  Int64 LReste = N;
  while (LReste > 0) {
    const Int64 T = std::min(LReste, kTailleBlocCopie);
    Lire(LBloc.data(), T);
    if (ADestination->Write(LBloc.data(), T) != T) throw EWriteError(SErreurEcritureFlux);
    LReste -= T;
  }
}

bool TBinaryFormatter::ReadBytesIfEqual(const TBytes& AAttendu) {
  const Int64 LPosition = FFlux->GetPosition();
  Byte LLongueur[4];
  const bool LLue = FFlux->Read(LLongueur, 4) == 4;
  const Integer N = LLue ? LireLE<Integer>(LLongueur) : 0;
  bool R = LLue && N >= 0 && static_cast<std::size_t>(N) == AAttendu.size();
  if (R && N > 0) {
    if (FFlux->Restant() < N) {
      R = false;
    } else {
      TBytes L(static_cast<std::size_t>(N));
      R = FFlux->Read(L.data(), N) == N && L == AAttendu;
    }
  }
  if (!R) FFlux->SetPosition(LPosition);
  return R;
}

bool TBinaryFormatter::ReadStringIfEqual(const String& AAttendu) {
  return ReadBytesIfEqual(FEncodage->GetBytes(AAttendu));
}

bool TBinaryFormatter::ReadIntegerIfEqual(Integer AAttendu) {
  const Int64 LPosition = FFlux->GetPosition();
  Byte LValeur[4];
  const bool R = FFlux->Read(LValeur, 4) == 4 && LireLE<Integer>(LValeur) == AAttendu;
  if (!R) FFlux->SetPosition(LPosition);
  return R;
}

// ---- Type-driven values ----

Int64 TBinaryFormatter::TailleMinimale(PTypeInfo T, Byte AOptions) {
  switch (T->Kind) {
    case tkInteger:
      switch (T->OrdType) {
        case otSByte:
        case otUByte: return 1;
        case otSWord:
        case otUWord: return 2;
        default: return 4;
      }
    case tkWChar: return 2;
    case tkEnumeration: return 4;
    case tkFloat: return T->FloatType == ftSingle ? 4 : 8;
    case tkSet:
      return (AOptions & CY_OPTION_PAR_NOM) ? 4 : TypeDispositionEnsemble::De(T).NombreOctets;
    case tkInt64: return 8;
    default: return 4;  // strings, classes and arrays start with a 4-byte count
  }
}

void TBinaryFormatter::Write(const void* AValeur, Byte AOptions, PTypeInfo ATypeInfo) {
  switch (ATypeInfo->Kind) {
    case tkEnumeration: {
      const Int64 V = ATypeInfo->LireOrdinal(AValeur);
      if (V < ATypeInfo->MinValue || V > ATypeInfo->MaxValue) throw ERangeError(SErreurEcritureFlux);
      if (AOptions & CY_OPTION_PAR_NOM) WriteString(ATypeInfo->NomValeur(V));
      else WriteInteger(static_cast<Integer>(V));
      break;
    }
    case tkSet: {
      if (AOptions & CY_OPTION_PAR_NOM) {
        TCustomFormateur::Write(AValeur, AOptions, ATypeInfo);
        break;
      }
      const TypeDispositionEnsemble D = TypeDispositionEnsemble::De(ATypeInfo);
      if (D.ContientHorsBornes(static_cast<const Byte*>(AValeur), ATypeInfo->Taille)) throw ERangeError(SErreurEcritureFlux);
      Ecrire(AValeur, D.NombreOctets);
      break;
    }
    case tkDynArray: {
      const PTypeInfo E = ATypeInfo->TypeElement;
      if (!E || !ATypeInfo->OperationsTableau.ElementConst) throw Exception(STableauSansTypeInfo, ATypeInfo->Nom);
      const std::size_t N = ATypeInfo->OperationsTableau.Longueur(AValeur);
      if (N > static_cast<std::size_t>(INT32_MAX)) throw Exception(SElementTropGrand, 2);
      WriteInteger(static_cast<Integer>(N));
      for (std::size_t I = 0; I < N; ++I) Write(ATypeInfo->OperationsTableau.ElementConst(AValeur, I), AOptions, E);
      break;
    }
    default: TCustomFormateur::Write(AValeur, AOptions, ATypeInfo);
  }
}

void TBinaryFormatter::Read(void* AValeur, Byte AOptions, PTypeInfo ATypeInfo) {
  switch (ATypeInfo->Kind) {
    case tkEnumeration: {
      Int64 V;
      if (AOptions & CY_OPTION_PAR_NOM) {
        TCustomFormateur::Read(AValeur, AOptions, ATypeInfo);
        break;
      }
      V = ReadInteger();
      if (V < ATypeInfo->MinValue || V > ATypeInfo->MaxValue) {
        if (!(AOptions & CY_OPTION_TOLERANT)) throw ERangeError(SErreurLectureFlux);
        V = ATypeInfo->MinValue;
      }
      ATypeInfo->EcrireOrdinal(AValeur, V);
      break;
    }
    case tkSet: {
      if (AOptions & CY_OPTION_PAR_NOM) {
        TCustomFormateur::Read(AValeur, AOptions, ATypeInfo);
        break;
      }
      const TypeDispositionEnsemble D = TypeDispositionEnsemble::De(ATypeInfo);
      if (D.NombreOctets > 32 || static_cast<std::size_t>(D.NombreOctets) > ATypeInfo->Taille)
        ErreurGenreLecture(ATypeInfo);
      Byte* O = static_cast<Byte*>(AValeur);
      Byte LLus[32] = {};
      Lire(LLus, D.NombreOctets);
      if (D.ContientHorsBornes(LLus)) {
        if (!(AOptions & CY_OPTION_TOLERANT)) throw ERangeError(SErreurLectureFlux);
        D.EffacerHorsBornes(LLus);
      }
      // The bytes of the set in memory beyond those read are cleared.
      std::memset(O, 0, ATypeInfo->Taille);
      std::memcpy(O, LLus, static_cast<std::size_t>(D.NombreOctets));
      break;
    }
    case tkDynArray: {
      const PTypeInfo E = ATypeInfo->TypeElement;
      if (!E || !ATypeInfo->OperationsTableau.Element) throw Exception(STableauSansTypeInfo, ATypeInfo->Nom);
      TNiveauLecture LNiveau(this);
      const Integer N = ReadInteger();
      VerifierCompte(N, TailleMinimale(E, AOptions));
      ATypeInfo->OperationsTableau.Redimensionner(AValeur, static_cast<std::size_t>(N));
      for (Integer I = 0; I < N; ++I)
        Read(ATypeInfo->OperationsTableau.Element(AValeur, static_cast<std::size_t>(I)), AOptions, E);
      break;
    }
    default: TCustomFormateur::Read(AValeur, AOptions, ATypeInfo);
  }
}

}  // namespace cy

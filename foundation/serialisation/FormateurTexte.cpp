#include "foundation/serialisation/FormateurTexte.h"

#include <cmath>
#include <ctime>
#include <limits>

#include "foundation/base/Chaine.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/Encodage.h"
#include "foundation/base/Exception.h"
#include "foundation/serialisation/Base64.h"

namespace cy {

namespace {

// Offset from UTC, in seconds, of the local zone at the UTC instant.
long DecalageLocal(Int64 ASecondesUtc) {
  const std::time_t T = static_cast<std::time_t>(ASecondesUtc);
  std::tm L{};
  if (!localtime_r(&T, &L)) return 0;
  return L.tm_gmtoff;
}

Int64 FloorDiv(Int64 a, Int64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool LireChiffres(std::u16string_view S, std::size_t& I, int N, int& V) {
  V = 0;
  for (int K = 0; K < N; ++K, ++I) {
    if (I >= S.size() || S[I] < u'0' || S[I] > u'9') return false;
    V = V * 10 + (S[I] - u'0');
  }
  return true;
}

UInt64 LireNonSigne(const String& S) {
  const String T = Trim(S);
  UInt64 V = 0;
  if (T.empty()) throw EConvertError(SInvalidInteger, S);
  for (Char C : T) {
    if (C < u'0' || C > u'9') throw EConvertError(SInvalidInteger, S);
    const UInt64 D = static_cast<UInt64>(C - u'0');
    if (V > (std::numeric_limits<UInt64>::max() - D) / 10) throw EConvertError(SDebordementEntier);
    V = V * 10 + D;
  }
  return V;
}

template <class T>
T Borne(Int64 V) {
  if (V < std::numeric_limits<T>::min() || V > std::numeric_limits<T>::max()) throw EConvertError(SDebordementEntier);
  return static_cast<T>(V);
}

template <class T>
T BorneNonSigne(UInt64 V) {
  if (V > std::numeric_limits<T>::max()) throw EConvertError(SDebordementEntier);
  return static_cast<T>(V);
}

}  // namespace

// ---- TCustomFormateurTexte ----

TCustomFormateurTexte::TCustomFormateurTexte(const TEncoding* AEncodage, TStream* AFlux, bool AProprietaireFlux,
                                             String AEntete)
    : TCustomFormateur(AEncodage ? AEncodage : TEncoding::UTF8(), AFlux, AProprietaireFlux),
      FEntete(std::move(AEntete)) {
  FFormatSettings.DecimalSeparator = u'.';
  FFormatSettings.ThousandSeparator = 0;
  FFormatSettings.CurrencyString.clear();
}

void TCustomFormateurTexte::WriteText(const String& ATexte) {
  if (ATexte.empty()) return;
  std::string LOctets;
  if (FFlux->GetPosition() == 0) FEncodage->AjouterOctets(FEntete, LOctets);
  FEncodage->AjouterOctets(ATexte, LOctets);
  const Int64 N = static_cast<Int64>(LOctets.size());
  if (FFlux->Write(LOctets.data(), N) != N) throw EWriteError(SErreurEcritureFlux);
}

void TCustomFormateurTexte::WriteBoolean(Boolean AValeur) { WriteText(AValeur ? u"true" : u"false"); }

Boolean TCustomFormateurTexte::ReadBoolean() {
  const String T = ReadText();
  if (T == u"true") return true;
  if (T == u"false") return false;
  throw EConvertError(SPasBooleen, T);
}

ShortInt TCustomFormateurTexte::ReadShortInt() { return Borne<ShortInt>(ReadInt64()); }
SmallInt TCustomFormateurTexte::ReadSmallInt() { return Borne<SmallInt>(ReadInt64()); }
Integer TCustomFormateurTexte::ReadInteger() { return Borne<Integer>(ReadInt64()); }
Byte TCustomFormateurTexte::ReadByte() { return BorneNonSigne<Byte>(ReadUInt64()); }
Word TCustomFormateurTexte::ReadWord() { return BorneNonSigne<Word>(ReadUInt64()); }
Cardinal TCustomFormateurTexte::ReadCardinal() { return BorneNonSigne<Cardinal>(ReadUInt64()); }

void TCustomFormateurTexte::WriteInt64(Int64 AValeur) { WriteText(IntToStr(AValeur)); }

Int64 TCustomFormateurTexte::ReadInt64() { return StrToInt64(ReadText()); }

void TCustomFormateurTexte::WriteUInt64(UInt64 AValeur) { WriteText(UIntToStr(AValeur)); }

UInt64 TCustomFormateurTexte::ReadUInt64() { return LireNonSigne(ReadText()); }

void TCustomFormateurTexte::WriteDouble(Double AValeur) {
  WriteText(FloatToStrGeneral(AValeur, 15, FFormatSettings.DecimalSeparator));
}

Double TCustomFormateurTexte::ReadDouble() {
  const String T = ReadText();
  Double V;
  if (TryStrToFloat(T, V, FFormatSettings.DecimalSeparator)) return V;
  // The general floating form writes the values without digits as "NAN",
  // "INF" and "-INF": they read back as what was written.
  const String U = UpperCase(Trim(T));
  if (U == u"NAN") return std::numeric_limits<Double>::quiet_NaN();
  if (U == u"INF" || U == u"+INF") return std::numeric_limits<Double>::infinity();
  if (U == u"-INF") return -std::numeric_limits<Double>::infinity();
  throw EConvertError(SInvalidFloat, T);
}

String TCustomFormateurTexte::TexteDateTime(TDateTime AValeur, Boolean AUtc) {
  if (std::fabs(AValeur.Valeur) <= 1e-12) return u"0";
  const Int64 LMs = DateTimeToUnixMs(AValeur);
  long LDecalage = 0;
  if (!AUtc) {
    // The value is local time: the offset is the one in force at that moment.
    const Int64 LSecondes = FloorDiv(LMs, 1000);
    LDecalage = DecalageLocal(LSecondes - DecalageLocal(LSecondes));
  }
  const Int64 LJours = FloorDiv(LMs, MSecsPerDay);
  const Int64 LDansJour = LMs - LJours * MSecsPerDay;
  Int64 Y;
  Cardinal M, D;
  DateCivileDepuisJours(LJours, Y, M, D);
  String R = Format(u"%.4d-%.2d-%.2dT%.2d:%.2d:%.2d.%.3dZ", Y, M, D, LDansJour / 3600000, LDansJour / 60000 % 60,
                    LDansJour / 1000 % 60, LDansJour % 1000);
  if (LDecalage != 0) {
    R.pop_back();
    const long A = std::labs(LDecalage) / 60;
    R += Format(u"%s%.2d:%.2d", LDecalage > 0 ? u"+" : u"-", A / 60, A % 60);
  }
  return R;
}

TDateTime TCustomFormateurTexte::DateTimeDeTexte(const String& ATexte, Boolean AUtc) {
  if (ATexte == u"0") return TDateTime(0);
  const std::u16string_view S = ATexte;
  std::size_t I = 0;
  int Y, M, D, H = 0, Mi = 0, Se = 0, Ms = 0;
  auto Erreur = [&]() { return EConvertError(SDateIncorrecte, ATexte); };
  if (!LireChiffres(S, I, 4, Y) || I >= S.size() || S[I++] != u'-' || !LireChiffres(S, I, 2, M) || I >= S.size() ||
      S[I++] != u'-' || !LireChiffres(S, I, 2, D))
    throw Erreur();
  if (M < 1 || M > 12 || D < 1 || D > 31) throw Erreur();
  if (I < S.size() && (S[I] == u'T' || S[I] == u' ')) {
    ++I;
    if (!LireChiffres(S, I, 2, H) || I >= S.size() || S[I++] != u':' || !LireChiffres(S, I, 2, Mi)) throw Erreur();
    if (I < S.size() && S[I] == u':') {
      ++I;
      if (!LireChiffres(S, I, 2, Se)) throw Erreur();
      if (I < S.size() && (S[I] == u'.' || S[I] == u',')) {
        ++I;
        int LChiffres = 0;
        Ms = 0;
        while (I < S.size() && S[I] >= u'0' && S[I] <= u'9') {
          if (LChiffres < 3) Ms = Ms * 10 + (S[I] - u'0');
          ++LChiffres;
          ++I;
        }
        if (LChiffres == 0) throw Erreur();
        for (; LChiffres < 3; ++LChiffres) Ms *= 10;
      }
    }
  }
  if (H > 24 || Mi > 59 || Se > 60) throw Erreur();
  long LDecalage = 0;
  bool LZone = false;
  if (I < S.size()) {
    if (S[I] == u'Z') {
      ++I;
      LZone = true;
    } else if (S[I] == u'+' || S[I] == u'-') {
      const int LSigne = S[I++] == u'+' ? 1 : -1;
      int HH, MM = 0;
      if (!LireChiffres(S, I, 2, HH)) throw Erreur();
      if (I < S.size() && S[I] == u':') ++I;
      if (I < S.size() && !LireChiffres(S, I, 2, MM)) throw Erreur();
      LDecalage = LSigne * (HH * 3600L + MM * 60L);
      LZone = true;
    }
  }
  if (I != S.size()) throw Erreur();
  Int64 LMs = JoursDepuisDateCivile(Y, static_cast<Cardinal>(M), static_cast<Cardinal>(D)) * MSecsPerDay +
              (H * 3600000LL + Mi * 60000LL + Se * 1000LL + Ms);
  // A text without zone is local time.
  if (!LZone) LMs -= static_cast<Int64>(DecalageLocal(FloorDiv(LMs, 1000))) * 1000;
  else LMs -= static_cast<Int64>(LDecalage) * 1000;
  if (!AUtc) LMs += static_cast<Int64>(DecalageLocal(FloorDiv(LMs, 1000))) * 1000;
  return UnixMsToDateTime(LMs);
}

void TCustomFormateurTexte::WriteDateTime(TDateTime AValeur, Boolean AUtc) { WriteText(TexteDateTime(AValeur, AUtc)); }

TDateTime TCustomFormateurTexte::ReadDateTime(Boolean AUtc) { return DateTimeDeTexte(ReadText(), AUtc); }

Char TCustomFormateurTexte::ReadChar() {
  const String T = ReadText();
  if (T.size() != 1) throw EConvertError(SNombreCaracteres, T);
  return T[0];
}

void TCustomFormateurTexte::WriteGUID(const TGUID& AValeur) { WriteText(GUIDToString(AValeur)); }

TGUID TCustomFormateurTexte::ReadGUID() { return StringToGUID(ReadText()); }

void TCustomFormateurTexte::WriteBytes(const TBytes& AValeur) { WriteText(EncoderBase64(AValeur, 76)); }

TBytes TCustomFormateurTexte::ReadBytes() { return DecoderBase64(ReadText()); }

void TCustomFormateurTexte::WriteBuffer(const void* ABloc, Integer ANombre) {
  WriteText(EncoderBase64(static_cast<const Byte*>(ABloc), ANombre > 0 ? static_cast<std::size_t>(ANombre) : 0, 76));
}

void TCustomFormateurTexte::ReadBuffer(void* ABloc, Integer ANombre) {
  const TBytes L = DecoderBase64(ReadText());
  if (ANombre < 0 || L.size() != static_cast<std::size_t>(ANombre)) throw EReadError(SErreurLectureFlux);
  if (ANombre > 0) std::memcpy(ABloc, L.data(), L.size());
}

// ---- TFormateurTexte ----

TFormateurTexte::TFormateurTexte(const TEncoding* AEncodage, TStream* AFlux, bool AProprietaireFlux, String AEntete,
                                 String AIndentation)
    : TCustomFormateurTexte(AEncodage, AFlux, AProprietaireFlux, std::move(AEntete)),
      FIndentation(std::move(AIndentation)) {}

void TFormateurTexte::WriteText(const String& ATexte) {
  TCustomFormateurTexte::WriteText(FIndentationCourante + ATexte + u"\r\n");
}

void TFormateurTexte::BeginWriteField(const String& ANom) {
  WriteText(ANom);
  FIndentationCourante += FIndentation;
}

void TFormateurTexte::BeginReadField(const String&) { FIndentationCourante += FIndentation; }

void TFormateurTexte::EndWriteField() {
  FIndentationCourante.resize(FIndentationCourante.size() - std::min(FIndentationCourante.size(), FIndentation.size()));
}

void TFormateurTexte::EndReadField() { EndWriteField(); }

}  // namespace cy

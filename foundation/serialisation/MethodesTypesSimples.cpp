#include "foundation/serialisation/MethodesTypesSimples.h"

#include <unicode/ucol.h>

#include <memory>
#include <string>

#include "foundation/base/Chaine.h"
#include "foundation/base/ComparaisonLocale.h"

namespace cy {

namespace {

IPtr<IMetaInfo> MetaInfo(const TGUID& AGuid, const char16_t* ANom, TArray<String> AAutresNoms = {}) {
  TSectionCritiqueMetaInfo LSection;
  return TSingletonMetaInfo::GetMetaInfo(AGuid, ANom, AAutresNoms);
}

// One collator per thread, at secondary strength: accents count, case does not.
struct TCollateurSansCasse {
  UCollator* Collateur = nullptr;
  std::string Locale;
  ~TCollateurSansCasse() {
    if (Collateur) ucol_close(Collateur);
  }
  UCollator* Pour(const std::string& ALocale) {
    if (!Collateur || Locale != ALocale) {
      if (Collateur) ucol_close(Collateur);
      UErrorCode E = U_ZERO_ERROR;
      Collateur = ucol_open(ALocale.c_str(), &E);
      if (U_FAILURE(E)) {
        Collateur = nullptr;
        return nullptr;
      }
      ucol_setStrength(Collateur, UCOL_SECONDARY);
      Locale = ALocale;
    }
    return Collateur;
  }
};

}  // namespace

#define CY_METHODES_CORPS(Famille, Type, Ecrire, Lire, Guid, ...)                                               \
  void Famille::Serialiser(const Type& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) { Ecrire; } \
  Type Famille::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) { return Lire; }              \
  IPtr<IMetaInfo> Famille::DeclarerMetaInfo() { return MetaInfo(GUID(Guid), __VA_ARGS__); }

CY_METHODES_CORPS(TMethodesBooleen, Boolean, AFormateur->WriteBoolean(AValeur), AFormateur->ReadBoolean(),
                  "{D5381AE6-CC50-4DE4-A078-91796D74706F}", u"BOOLEAN")
// Registered by its GUID only: under "INTEGER" it would make that name
// ambiguous, and lookups of integers by name would find nothing.
CY_METHODES_CORPS(TMethodesByte, Byte, AFormateur->WriteNombre(AValeur), static_cast<Byte>(AFormateur->ReadNombre()),
                  "{40AAC242-CA51-4E20-A92A-2B46AC8CCF5E}", u"")
CY_METHODES_CORPS(TMethodesBytes, TBytes, AFormateur->WriteBytes(AValeur), AFormateur->ReadBytes(),
                  "{CF6E2D22-3BF4-4CC6-8AF9-BBE5E0682370}", u"TBYTES", {u"TBYTEDYNARRAY"})
CY_METHODES_CORPS(TMethodesCardinal, Cardinal, AFormateur->WriteNombreCardinal(AValeur),
                  AFormateur->ReadNombreCardinal(), "{D4B4E294-DF27-413D-9616-D75D69765B60}", u"CARDINAL",
                  {u"LONGWORD", u"LONGCARD", u"UINT32"})
CY_METHODES_CORPS(TMethodesDateTime, TDateTime, AFormateur->WriteDateTime(AValeur, false),
                  AFormateur->ReadDateTime(false), "{C975B4F3-007D-4FC7-BC86-0EF14028FD5D}", u"TDateTime")
CY_METHODES_CORPS(TMethodesDouble, Double, AFormateur->WriteDouble(AValeur), AFormateur->ReadDouble(),
                  "{D7216D02-09B3-4B38-9C83-F7435A77B025}", u"DOUBLE", {u"REAL"})
CY_METHODES_CORPS(TMethodesInt64, Int64, AFormateur->WriteInt64(AValeur), AFormateur->ReadInt64(),
                  "{D15B85B0-D6DE-4430-BC7C-300B6B69116C}", u"INT64")
CY_METHODES_CORPS(TMethodesInteger, Integer, AFormateur->WriteNombre(AValeur), AFormateur->ReadNombre(),
                  "{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}", u"INTEGER", {u"LONGINT"})
CY_METHODES_CORPS(TMethodesIntegerDynArray, TArray<Integer>, AFormateur->WriteTableauInteger(AValeur),
                  AFormateur->ReadTableauInteger(), "{E60715E5-D9CB-49C8-804A-4D3EEBEE38BE}", u"TINTEGERDYNARRAY")
CY_METHODES_CORPS(TMethodesString, String, AFormateur->WriteString(AValeur), AFormateur->ReadString(),
                  "{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}", u"STRING")

#undef CY_METHODES_CORPS

ShortInt TMethodesString::Comparer(const String& A, const String& B, Integer AMode, IInterface*) {
  ShortInt R = 0;
  if (&A != &B && A != B) {
    thread_local TCollateurSansCasse tCollateur;
    if (UCollator* C = tCollateur.Pour(UTF8Encode(LocaleComparaison()))) {
      const UCollationResult U = ucol_strcoll(C, reinterpret_cast<const UChar*>(A.data()), static_cast<int32_t>(A.size()),
                                              reinterpret_cast<const UChar*>(B.data()), static_cast<int32_t>(B.size()));
      R = U == UCOL_LESS ? -1 : (U == UCOL_GREATER ? 1 : 0);
    } else {
      const Integer C2 = CompareText(A, B);
      R = C2 < 0 ? -1 : (C2 > 0 ? 1 : 0);
    }
  }
  return AMode == 1 ? static_cast<ShortInt>(-R) : R;
}

}  // namespace cy

#include "foundation/base/TypeInfo.h"

#include <cfloat>
#include <climits>
#include <deque>
#include <memory>
#include <mutex>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"

namespace cy {

namespace {

const char16_t* const kNomsGenres[] = {
    u"tkUnknown", u"tkInteger", u"tkChar",   u"tkEnumeration", u"tkFloat",   u"tkString",    u"tkSet",
    u"tkClass",   u"tkMethod",  u"tkWChar",  u"tkLString",     u"tkWString", u"tkVariant",   u"tkArray",
    u"tkRecord",  u"tkInterface", u"tkInt64", u"tkDynArray",   u"tkUString", u"tkClassRef",  u"tkPointer",
    u"tkProcedure", u"tkMRecord", u"tkChainePartagee"};

// Descriptors live as long as the process; they are made on first use.
struct TStockage {
  std::mutex Verrou;
  std::deque<std::unique_ptr<TTypeInfo>> Infos;
  std::mutex VerrouAttributs;
  std::vector<std::pair<PTypeInfo, const TObject*>> Attributs;
  // Field attributes: the field's entry in its record's descriptor.
  std::vector<std::pair<const TChampInfo*, const TObject*>> AttributsChamps;
};
TStockage& Stockage() {
  static TStockage* s = new TStockage;
  return *s;
}

TTypeInfo* Ordinal(TTypeKind K, const char16_t* N, std::size_t Taille, TOrdType O, Int64 Min, Int64 Max) {
  TTypeInfo* R = detail_typeinfo::NouveauTypeInfo(K, N, Taille, false);
  R->OrdType = O;
  R->MinValue = Min;
  R->MaxValue = Max;
  return R;
}

template <class T>
void AvecOperations(TTypeInfo* R) {
  R->Operations = detail_typeinfo::OperationsDe<T>();
}

}  // namespace

String NomGenreType(TTypeKind AGenre) {
  return AGenre <= tkChainePartagee ? String(kNomsGenres[AGenre]) : String(u"tkUnknown");
}

namespace detail_typeinfo {

TTypeInfo* NouveauTypeInfo(TTypeKind AKind, const char16_t* ANom, std::size_t ATaille, bool AGere) {
  auto L = std::make_unique<TTypeInfo>();
  L->Kind = AKind;
  if (ANom) L->Nom = ANom;
  L->Taille = ATaille;
  L->Gere = AGere;
  auto& S = Stockage();
  std::lock_guard<std::mutex> G(S.Verrou);
  S.Infos.push_back(std::move(L));
  return S.Infos.back().get();
}

PTypeInfo CreerRecordListe(const char16_t* ANom, std::size_t ATaille, bool AGere, const TChampListe* AChamps,
                           std::size_t ANombre, TOperationsValeur AOperations) {
  // The fields' descriptors first, as a record's fields are described before it.
  std::vector<TChampInfo> L;
  L.reserve(ANombre);
  for (std::size_t I = 0; I < ANombre; ++I) L.push_back({String(AChamps[I].Nom), AChamps[I].Type(), AChamps[I].Offset});
  TTypeInfo* R = NouveauTypeInfo(tkRecord, ANom, ATaille, AGere);
  R->Champs = std::move(L);
  R->Operations = AOperations;
  return R;
}

PTypeInfo CreerEnumeration(const char16_t* ANom, std::size_t ATaille, std::u16string_view ANoms) {
  TTypeInfo* R = NouveauTypeInfo(tkEnumeration, ANom, ATaille, false);
  R->OrdType = ATaille == 1 ? otUByte : (ATaille == 2 ? otUWord : otULong);
  std::size_t LDebut = 0;
  while (LDebut <= ANoms.size()) {
    std::size_t LFin = ANoms.find(u',', LDebut);
    if (LFin == std::u16string_view::npos) LFin = ANoms.size();
    R->NomsValeurs.push_back(Trim(ANoms.substr(LDebut, LFin - LDebut)));
    LDebut = LFin + 1;
  }
  R->MinValue = 0;
  R->MaxValue = static_cast<Int64>(R->NomsValeurs.size()) - 1;
  switch (ATaille) {
    case 1: AvecOperations<Byte>(R); break;
    case 2: AvecOperations<Word>(R); break;
    default: AvecOperations<Cardinal>(R); break;
  }
  return R;
}

PTypeInfo CreerEnsemble(const char16_t* ANom, std::size_t ATaille, PTypeInfo AElement) {
  TTypeInfo* R = NouveauTypeInfo(tkSet, ANom, ATaille, false);
  if (!ANom) R->Nom = u"set of " + AElement->Nom;
  R->TypeElement = AElement;
  R->Operations.Construire = [](void*) {};
  R->Operations.Detruire = [](void*) {};
  R->Operations.Copier = nullptr;  // sets are copied as bytes (Taille)
  return R;
}

}  // namespace detail_typeinfo

String TTypeInfo::NomValeur(Int64 AValeur) const {
  if (Kind != tkEnumeration || AValeur < MinValue || AValeur > MaxValue) return String();
  return NomsValeurs[static_cast<std::size_t>(AValeur - MinValue)];
}

bool TTypeInfo::ValeurDeNom(std::u16string_view ANom, Int64& AValeur) const {
  for (std::size_t I = 0; I < NomsValeurs.size(); ++I)
    if (SameText(NomsValeurs[I], ANom)) {
      AValeur = MinValue + static_cast<Int64>(I);
      return true;
    }
  return false;
}

Int64 TTypeInfo::LireOrdinal(const void* P) const {
  if (Kind == tkInt64) {
    Int64 V;
    std::memcpy(&V, P, 8);
    return V;
  }
  switch (OrdType) {
    case otSByte: return *static_cast<const ShortInt*>(P);
    case otUByte: return *static_cast<const Byte*>(P);
    case otSWord: { SmallInt V; std::memcpy(&V, P, 2); return V; }
    case otUWord: { Word V; std::memcpy(&V, P, 2); return V; }
    case otSLong: { Integer V; std::memcpy(&V, P, 4); return V; }
    default: { Cardinal V; std::memcpy(&V, P, 4); return V; }
  }
}

void TTypeInfo::EcrireOrdinal(void* P, Int64 V) const {
  if (Kind == tkInt64) {
    std::memcpy(P, &V, 8);
    return;
  }
  switch (OrdType) {
    case otSByte:
    case otUByte: { const Byte B = static_cast<Byte>(V); std::memcpy(P, &B, 1); break; }
    case otSWord:
    case otUWord: { const Word W = static_cast<Word>(V); std::memcpy(P, &W, 2); break; }
    default: { const Cardinal C = static_cast<Cardinal>(V); std::memcpy(P, &C, 4); break; }
  }
}

const TChampInfo* TTypeInfo::ChercherChamp(std::u16string_view ANom) const {
  for (const auto& C : Champs)
    if (C.Nom == ANom) return &C;
  return nullptr;
}

std::vector<const TObject*> TTypeInfo::Attributs() const {
  auto& S = Stockage();
  std::lock_guard<std::mutex> G(S.VerrouAttributs);
  std::vector<const TObject*> R;
  for (const auto& [T, A] : S.Attributs)
    if (T == this) R.push_back(A);
  return R;
}

void TTypeInfo::AjouterAttribut(const TObject* AAttribut) const {
  auto& S = Stockage();
  std::lock_guard<std::mutex> G(S.VerrouAttributs);
  S.Attributs.emplace_back(this, AAttribut);
}

std::vector<const TObject*> TTypeInfo::AttributsChamp(std::u16string_view AChamp) const {
  std::vector<const TObject*> R;
  const TChampInfo* C = ChercherChamp(AChamp);
  if (!C) return R;
  auto& S = Stockage();
  std::lock_guard<std::mutex> G(S.VerrouAttributs);
  for (const auto& [LChamp, A] : S.AttributsChamps)
    if (LChamp == C) R.push_back(A);
  return R;
}

void TTypeInfo::AjouterAttributChamp(std::u16string_view AChamp, const TObject* AAttribut) const {
  // Descriptors never change once built, so the field's entry identifies it.
  const TChampInfo* C = ChercherChamp(AChamp);
  if (!C || !AAttribut) throw EArgumentException(SArgumentInvalid);
  auto& S = Stockage();
  std::lock_guard<std::mutex> G(S.VerrouAttributs);
  S.AttributsChamps.emplace_back(C, AAttribut);
}

// ---- Simple types -------------------------------------------------------------

PTypeInfo TypeInfoDe(const bool*) {
  static const PTypeInfo s = [] {
    TTypeInfo* R = detail_typeinfo::NouveauTypeInfo(tkEnumeration, u"Boolean", 1, false);
    R->OrdType = otUByte;
    R->MinValue = 0;
    R->MaxValue = 1;
    R->NomsValeurs = {u"False", u"True"};
    AvecOperations<bool>(R);
    return R;
  }();
  return s;
}

#define CY_TYPEINFO_ORDINAL(T, Genre, NomT, Ord, Min, Max)         \
  PTypeInfo TypeInfoDe(const T*) {                                 \
    static const PTypeInfo s = [] {                                \
      TTypeInfo* R = Ordinal(Genre, NomT, sizeof(T), Ord, Min, Max); \
      AvecOperations<T>(R);                                        \
      return R;                                                    \
    }();                                                           \
    return s;                                                      \
  }

CY_TYPEINFO_ORDINAL(ShortInt, tkInteger, u"ShortInt", otSByte, -128, 127)
CY_TYPEINFO_ORDINAL(Byte, tkInteger, u"Byte", otUByte, 0, 255)
CY_TYPEINFO_ORDINAL(SmallInt, tkInteger, u"SmallInt", otSWord, -32768, 32767)
CY_TYPEINFO_ORDINAL(Word, tkInteger, u"Word", otUWord, 0, 65535)
CY_TYPEINFO_ORDINAL(Integer, tkInteger, u"Integer", otSLong, INT32_MIN, INT32_MAX)
CY_TYPEINFO_ORDINAL(Cardinal, tkInteger, u"Cardinal", otULong, 0, UINT32_MAX)
CY_TYPEINFO_ORDINAL(Int64, tkInt64, u"Int64", otSLong, INT64_MIN, INT64_MAX)
CY_TYPEINFO_ORDINAL(UInt64, tkInt64, u"UInt64", otULong, 0, -1)  // the platform keeps -1 as its highest value
CY_TYPEINFO_ORDINAL(Char, tkWChar, u"Char", otUWord, 0, 65535)

PTypeInfo TypeInfoDe(const Single*) {
  static const PTypeInfo s = [] {
    TTypeInfo* R = detail_typeinfo::NouveauTypeInfo(tkFloat, u"Single", sizeof(Single), false);
    R->FloatType = ftSingle;
    AvecOperations<Single>(R);
    return R;
  }();
  return s;
}

PTypeInfo TypeInfoDe(const Double*) {
  static const PTypeInfo s = [] {
    TTypeInfo* R = detail_typeinfo::NouveauTypeInfo(tkFloat, u"Double", sizeof(Double), false);
    R->FloatType = ftDouble;
    AvecOperations<Double>(R);
    return R;
  }();
  return s;
}

PTypeInfo TypeInfoDe(const TDateTime*) {
  static const PTypeInfo s = [] {
    TTypeInfo* R = detail_typeinfo::NouveauTypeInfo(tkFloat, u"TDateTime", sizeof(TDateTime), false);
    R->FloatType = ftDouble;
    AvecOperations<TDateTime>(R);
    return R;
  }();
  return s;
}

PTypeInfo TypeInfoDe(const String*) {
  static const PTypeInfo s = [] {
    TTypeInfo* R = detail_typeinfo::NouveauTypeInfo(tkUString, u"string", sizeof(String), true);
    AvecOperations<String>(R);
    return R;
  }();
  return s;
}

PTypeInfo TypeInfoDe(const TGUID*) {
  static const PTypeInfo s = [] {
    TTypeInfo* R = detail_typeinfo::NouveauTypeInfo(tkRecord, u"TGUID", sizeof(TGUID), false);
    R->Champs = {{u"D1", TypeInfo<Cardinal>(), offsetof(TGUID, D1)},
                 {u"D2", TypeInfo<Word>(), offsetof(TGUID, D2)},
                 {u"D3", TypeInfo<Word>(), offsetof(TGUID, D3)}};
    AvecOperations<TGUID>(R);
    return R;
  }();
  return s;
}

PTypeInfo TypeInfoDe(const TClass*) {
  static const PTypeInfo s = [] {
    TTypeInfo* R = detail_typeinfo::NouveauTypeInfo(tkClass, u"TClass", sizeof(TClass), false);
    AvecOperations<TClass>(R);
    return R;
  }();
  return s;
}

}  // namespace cy

#include "domain/vocabulaire/DeclarationEnumeration.h"

#include <mutex>
#include <vector>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"

namespace cy {

namespace {

// Descriptions of every declared enumeration, registered at start-up by
// each catalogue and read afterwards.
struct TRegistreEnumerations {
  std::mutex Verrou;
  std::vector<const TInfoEnumeration*> Infos;
};
TRegistreEnumerations& Registre() {
  static TRegistreEnumerations* s = new TRegistreEnumerations;
  return *s;
}

}  // namespace

namespace detail_enumeration {

void EnregistrerCatalogue(const TInfoEnumeration* const* AInfos, std::size_t ANombre) {
  auto& R = Registre();
  std::lock_guard<std::mutex> G(R.Verrou);
  R.Infos.insert(R.Infos.end(), AInfos, AInfos + ANombre);
}

}  // namespace detail_enumeration

const TInfoEnumeration* ChercherInfoEnumeration(PTypeInfo AType) {
  auto& R = Registre();
  std::lock_guard<std::mutex> G(R.Verrou);
  for (const TInfoEnumeration* I : R.Infos)
    if (I->Type == AType) return I;
  return nullptr;
}

String TexteDeTable(const TResourceString* ATable, std::size_t ANombre, Int64 AOrdinal) {
  if (AOrdinal < 0 || static_cast<std::size_t>(AOrdinal) >= ANombre) return String();
  const TResourceString& R = ATable[AOrdinal];
  if (!R.Texte) return String();
  return LoadResString(R);
}

String TexteFormeNom(PTypeInfo AType, Int64 AOrdinal) {
  const String LNom = AType->NomValeur(AOrdinal);
  const TInfoEnumeration* I = ChercherInfoEnumeration(AType);
  if (LNom.empty() || !I || !*I->Prefixe) return LNom;
  return StringReplace(LNom, I->Prefixe, u"", true);
}

std::optional<Int64> OrdinalFormeNom(PTypeInfo AType, std::u16string_view ATexte) {
  if (AType->Kind != tkEnumeration) return std::nullopt;
  const TInfoEnumeration* I = ChercherInfoEnumeration(AType);
  String LNom = I ? String(I->Prefixe) : String();
  LNom += ATexte;
  for (std::size_t N = 0; N < AType->NomsValeurs.size(); ++N)
    if (AType->NomsValeurs[N] == LNom) return AType->MinValue + static_cast<Int64>(N);
  return std::nullopt;
}

TypeEnumereEntier TypeEnumereEntier::Creer(const void* AValeur, PTypeInfo AType) {
  if (!AType || AType->Kind != tkEnumeration) throw EConvertError(SEnumerationAttendue);
  // Every width is read as the type lays it out (a wider enumeration read as
  // 0 would store the wrong value without a word).
  const Int64 V = AType->LireOrdinal(AValeur);
  if (V < AType->MinValue || V > AType->MaxValue) throw ERangeError(SValeurEnumerationHorsLimites);
  TypeEnumereEntier R;
  R.FValeur = static_cast<Integer>(V);
  return R;
}

CY_DEFINIR_RECORD(TypeEnumereEntier)

}  // namespace cy

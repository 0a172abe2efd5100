#include "foundation/system/CustomCodage.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <string>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Aleatoire.h"

namespace cy {

namespace {

CY_RESOURCESTRING(CustomCodage, STropDeCaracteresSansDoublons,
                  u"Le nombre de caractères demandé sans doublons (%d) dépasse l'ensemble des caractères disponibles (%d)");
CY_RESOURCESTRING(CustomCodage, SPasAssezDeCaracteres,
                  u"Le nombre de caractères demandé (%d) doit être supérieur ou égal aux nombres d'éléments obligatoires à insérer (%d)");
CY_RESOURCESTRING(CustomCodage, SAucuneClasseDisponible,
                  u"Le code de %d caractères ne peut pas être produit avec les classes de caractères et les limites données");

constexpr TypePwdChar cClassesPwdChar[] = {tcNum, tcLet, tcMin, tcMaj, tcSpe};

// Characters easy to confuse (0 1 i l o I L O) are left out of generation.
const char16_t* const cAlphabetsGeneration[] = {
    u"23456789",
    u"abcdefghjkmnpqrstuvwxyzABCDEFGHJKMNPQRSTUVWXYZ",
    u"abcdefghjkmnpqrstuvwxyz",
    u"ABCDEFGHJKMNPQRSTUVWXYZ",
    u"&$*%!?#@+=",
};
// Special characters have no alphabet for checks: whatever is in none of the others.
const char16_t* const cAlphabetsVerification[] = {
    u"0123456789",
    u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    u"abcdefghijklmnopqrstuvwxyz",
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    nullptr,
};

Char TirerCaractereCode(const String& AAlphabet) {
  return AAlphabet[static_cast<std::size_t>(EntierAleatoire(static_cast<Integer>(AAlphabet.size())))];
}

// Without repetition a character drawn leaves every working alphabet: a
// letter may sit in two of them (tcLet and tcMin), and must still come once.
void RetirerDesAlphabets(String* AAlphabets, std::size_t ANombre, Char C) {
  for (std::size_t I = 0; I < ANombre; ++I) std::erase(AAlphabets[I], C);
}

bool ChaineInterditeEgale(const String& A, const String& B) {
  UErrorCode LStatut = U_ZERO_ERROR;
  const int R = u_strCaseCompare(reinterpret_cast<const UChar*>(A.data()), static_cast<int32_t>(A.size()),
                                 reinterpret_cast<const UChar*>(B.data()), static_cast<int32_t>(B.size()),
                                 U_FOLD_CASE_DEFAULT, &LStatut);
  return U_SUCCESS(LStatut) ? R == 0 : SameText(A, B);
}

[[noreturn]] void ErreurCodeImpossible(Integer ANombre) {
  throw EArgumentOutOfRangeException(SAucuneClasseDisponible, ANombre);
}

}  // namespace

String TCustomCodage::GetRandomString(Integer ANombreCaracteres, bool ASansRepetition, TypesPwdChar APossibles,
                                      TypesPwdChar AObligatoires) {
  return GetRandomString(ANombreCaracteres, ASansRepetition, APossibles, AObligatoires, cOccurencesIllimitees);
}

String TCustomCodage::GetRandomString(Integer ANombreCaracteres, bool ASansRepetition, TypesPwdChar APossibles,
                                      TypesPwdChar AObligatoires, const TypeOccurences& AOccurencesMax) {
  String R;
  if (ANombreCaracteres <= 0) return R;
  const TypesPwdChar LToutes = APossibles + AObligatoires;
  if (ASansRepetition) {
    // Distinct characters: letters shared by tcLet and tcMin/tcMaj count once.
    String LDistincts;
    for (TypePwdChar C : cClassesPwdChar)
      if (LToutes.Contains(C))
        for (const char16_t* P = cAlphabetsGeneration[C]; *P; ++P)
          if (LDistincts.find(*P) == String::npos) LDistincts += *P;
    const Integer LTotal = Length(LDistincts);
    if (LTotal < ANombreCaracteres) throw EArgumentOutOfRangeException(STropDeCaracteresSansDoublons, ANombreCaracteres, LTotal);
  }

  const bool LAvecLimites = std::any_of(AOccurencesMax.begin(), AOccurencesMax.end(), [](Integer L) { return L >= 0; });
  if (AObligatoires.Vide() && !LAvecLimites) {
    // Letters may come twice in the pool (tcLet with tcMin or tcMaj), which
    // doubles their weight, as the rule describes.
    String LReserve;
    for (TypePwdChar C : cClassesPwdChar)
      if (APossibles.Contains(C)) LReserve += cAlphabetsGeneration[C];
    for (Integer I = 0; I < ANombreCaracteres; ++I) {
      if (LReserve.empty()) ErreurCodeImpossible(ANombreCaracteres);
      const Char C = TirerCaractereCode(LReserve);
      R += C;
      if (ASansRepetition) std::erase(LReserve, C);
    }
    return R;
  }

  Integer LNombreObligatoires = 0;
  for (TypePwdChar C : cClassesPwdChar)
    if (AObligatoires.Contains(C)) ++LNombreObligatoires;
  if (ANombreCaracteres < LNombreObligatoires)
    throw EArgumentOutOfRangeException(SPasAssezDeCaracteres, ANombreCaracteres, LNombreObligatoires);

  TArray<TypePwdChar> LTirables;
  String LAlphabets[5];
  Integer LLimites[5];
  TypesPwdChar LManquantes = AObligatoires;
  for (TypePwdChar C : cClassesPwdChar) {
    LAlphabets[C] = cAlphabetsGeneration[C];
    LLimites[C] = AOccurencesMax[C];
    if (LToutes.Contains(C) && LLimites[C] != 0) LTirables.push_back(C);
  }
  for (Integer LPosition = 0; LPosition < ANombreCaracteres; ++LPosition) {
    Integer LNombreManquantes = 0;
    for (TypePwdChar C : cClassesPwdChar)
      if (LManquantes.Contains(C)) ++LNombreManquantes;
    if (LNombreManquantes == ANombreCaracteres - LPosition) {
      for (TypePwdChar C : cClassesPwdChar)
        if (LManquantes.Contains(C)) {
          if (LAlphabets[C].empty()) ErreurCodeImpossible(ANombreCaracteres);
          const Char LCar = TirerCaractereCode(LAlphabets[C]);
          R += LCar;
          if (ASansRepetition) RetirerDesAlphabets(LAlphabets, 5, LCar);
        }
      return R;
    }
    if (LTirables.empty()) ErreurCodeImpossible(ANombreCaracteres);
    const auto LIndice = static_cast<std::size_t>(EntierAleatoire(static_cast<Integer>(LTirables.size())));
    const TypePwdChar C = LTirables[LIndice];
    if (LAlphabets[C].empty()) ErreurCodeImpossible(ANombreCaracteres);
    const Char LCar = TirerCaractereCode(LAlphabets[C]);
    R += LCar;
    LManquantes.Exclude(C);
    if (ASansRepetition) RetirerDesAlphabets(LAlphabets, 5, LCar);
    if (LLimites[C] >= 0) --LLimites[C];
    // A class whose limit is reached, or whose alphabet is used up, is no
    // longer drawn; so are the other classes emptied by the same removal.
    std::erase_if(LTirables, [&](TypePwdChar K) { return LLimites[K] == 0 || LAlphabets[K].empty(); });
  }
  return R;
}

bool TCustomCodage::VerifierString(const String& AString, Integer ANbCaracteresMin, bool ASansRepetition,
                                   TypesPwdChar AObligatoires, const TArray<String>& AChainesInterdites,
                                   const TypeOccurences& AOccurencesMin, TypesPwdChar& AErrTypesManquants,
                                   bool& AErrTropCourt, bool& AErrRepetitions, bool& AErrChaines) {
  AErrTypesManquants = TypesPwdChar();
  AErrTropCourt = false;
  AErrRepetitions = false;
  AErrChaines = false;
  Integer LCompteurs[5] = {0, 0, 0, 0, 0};

  if (ASansRepetition)
    for (std::size_t I = 0; I < AString.size() && !AErrRepetitions; ++I)
      if (AString.find(AString[I], I + 1) != String::npos) AErrRepetitions = true;

  AErrTropCourt = Length(AString) < ANbCaracteresMin;

  if (!AObligatoires.Vide())
    for (Char C : AString) {
      bool LTrouve = false;
      for (TypePwdChar LClasse : {tcNum, tcLet, tcMin, tcMaj})
        if (std::u16string_view(cAlphabetsVerification[LClasse]).find(C) != std::u16string_view::npos) {
          ++LCompteurs[LClasse];
          LTrouve = true;
        }
      if (!LTrouve) ++LCompteurs[tcSpe];
    }

  for (TypePwdChar C : cClassesPwdChar)
    if ((AObligatoires.Contains(C) && LCompteurs[C] == 0) ||
        (AOccurencesMin[C] != -1 && AOccurencesMin[C] < LCompteurs[C]))
      AErrTypesManquants.Include(C);

  for (const String& LInterdite : AChainesInterdites)
    if (ChaineInterditeEgale(AString, LInterdite)) {
      AErrChaines = true;
      break;
    }

  return AErrTypesManquants.Vide() && !AErrTropCourt && !AErrRepetitions && !AErrChaines;
}

}  // namespace cy

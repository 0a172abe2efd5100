#include "foundation/base/UtilitairesBase.h"

#include <dlfcn.h>
#include <pwd.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <iostream>

#include "foundation/base/Aleatoire.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Guid.h"
#include "foundation/base/Hexadecimal.h"

namespace cy {

namespace {
CY_RESOURCESTRING(UtilitairesBase, SDebutApresFin, u"fromIndex > toIndex");
CY_RESOURCESTRING(UtilitairesBase, SDebutNegatif, u"fromIndex < 0");
CY_RESOURCESTRING(UtilitairesBase, SFinApresLongueur, u"toIndex > arrayLen");
CY_RESOURCESTRING(UtilitairesBase, SContratComparaison, u"Comparison method violates its general contract!");
CY_RESOURCESTRING(UtilitairesBase, SAppelSysteme, u"Échec de l'appel système %s");
}  // namespace

// ---- Reals ----

UInt64 DoubleEnBits(Double AValeur) {
  UInt64 R;
  std::memcpy(&R, &AValeur, 8);
  return R;
}

Double DoubleDepuisBits(UInt64 ABits) {
  Double R;
  std::memcpy(&R, &ABits, 8);
  return R;
}

Integer CategorieDouble(UInt64 B) {
  if (B < 0x7FF0000000000000ull) return 2;
  if (B == 0x7FF0000000000000ull) return 3;
  if (B < 0x8000000000000000ull) return 4;
  if (B < 0xFFF0000000000000ull) return 2;
  if (B == 0xFFF0000000000000ull) return 1;
  return 0;
}

Integer ComparerDoubles(Double A, Double B) {
  const UInt64 BA = DoubleEnBits(A), BB = DoubleEnBits(B);
  if (BA == BB) return 0;
  const Integer CA = CategorieDouble(BA), CB = CategorieDouble(BB);
  if (CA != CB) return CA < CB ? -1 : 1;
  switch (CA) {
    case 2: return A < B ? -1 : (A > B ? 1 : 0);
    case 0: return BA > BB ? -1 : 1;  // sign-set NaNs: larger bits are smaller
    default: return BA < BB ? -1 : 1;
  }
}

// ---- Text ----

String TNumerotation::IntToTypeNumerotation(Integer AValue, TypeNumerotation AFormat) {
  switch (AFormat) {
    case n123: return IntToStr(AValue);
    case nABC: {
      if (AValue == 0) return String();
      unsigned V = static_cast<Word>(AValue);
      String R;
      while (V != 0) {
        const unsigned Rr = V % 26;
        if (Rr != 0) {
          R.insert(R.begin(), static_cast<Char>(u'A' + Rr - 1));
          V -= Rr;
        } else {
          R.insert(R.begin(), u'Z');
          V -= 26;
        }
        V /= 26;
      }
      return R;
    }
    case NRoman: {
      if (AValue <= 0) return String();
      auto Chiffre = [](Integer D, Char Un, Char Cinq, Char Dix) {
        static const char* const kFormes[] = {"", "1", "11", "111", "15", "5", "51", "511", "5111", "1X"};
        String R;
        for (const char* P = kFormes[D]; *P; ++P) R.push_back(*P == '1' ? Un : (*P == '5' ? Cinq : Dix));
        return R;
      };
      const Integer C = AValue / 100, D = AValue % 100 / 10, U = AValue % 10;
      String R;
      if (C < 10) R += Chiffre(C, u'C', u'D', u'M');
      R += Chiffre(D, u'X', u'L', u'C');
      R += Chiffre(U, u'I', u'V', u'X');
      return R;
    }
  }
  return String();
}

String AjusterSautsDeLigne(const String& ATexte, TypeStyleSautLigne AStyle) {
  const std::u16string_view LSaut = AStyle == TypeStyleSautLigne::slLF ? u"\n" : u"\r\n";
  String R;
  R.reserve(ATexte.size());
  bool LChange = false;
  for (std::size_t I = 0; I < ATexte.size(); ++I) {
    const Char C = ATexte[I];
    if (C == u'\r' || C == u'\n') {
      const bool LCrLf = C == u'\r' && I + 1 < ATexte.size() && ATexte[I + 1] == u'\n';
      const std::u16string_view LTrouve = LCrLf ? u"\r\n" : (C == u'\r' ? u"\r" : u"\n");
      if (LTrouve != LSaut) LChange = true;
      R += LSaut;
      if (LCrLf) ++I;
    } else {
      R.push_back(C);
    }
  }
  return LChange ? R : ATexte;
}

String EntierAvecSeparateurMilliers(Int64 AValeur) {
  const UInt64 LAbs = AValeur < 0 ? 0 - static_cast<UInt64>(AValeur) : static_cast<UInt64>(AValeur);
  const String LChiffres = UIntToStr(LAbs);
  const Char LSep = FormatSettings().ThousandSeparator;
  String R;
  for (std::size_t I = 0; I < LChiffres.size(); ++I) {
    if (I > 0 && (LChiffres.size() - I) % 3 == 0 && LSep) R.push_back(LSep);
    R.push_back(LChiffres[I]);
  }
  return AValeur < 0 ? u"-" + R : R;
}

String TexteValeurOrdinale(const void* AValeur, PTypeInfo ATypeInfo) {
  if (!ATypeInfo) return String();
  if (ATypeInfo->Kind == tkEnumeration) return ATypeInfo->NomValeur(*static_cast<const Byte*>(AValeur));
  if (ATypeInfo->Kind == tkSet && ATypeInfo->TypeElement) {
    const PTypeInfo E = ATypeInfo->TypeElement;
    const Integer LPremier = static_cast<Integer>(E->MinValue) & ~7;
    const Byte* O = static_cast<const Byte*>(AValeur);
    String R = u"[";
    bool LPremierNom = true;
    for (std::size_t I = 0; I < ATypeInfo->Taille * 8; ++I)
      if ((O[I >> 3] >> (I & 7)) & 1) {
        const String N = E->NomValeur(LPremier + static_cast<Int64>(I));
        if (N.empty()) continue;
        if (!LPremierNom) R += u", ";
        R += N;
        LPremierNom = false;
      }
    return R + u"]";
  }
  return u"Unknown type";
}

String AdresseEnHexa(const void* AAdresse) { return IntToHex(reinterpret_cast<UInt64>(AAdresse), 16); }

String TexteAdresseCode(const void* AAdresse, bool AAdresseSinon) {
  Dl_info LInfo{};
  if (AAdresse && dladdr(AAdresse, &LInfo) && LInfo.dli_fname) {
    std::string LNom = LInfo.dli_fname;
    if (const auto P = LNom.rfind('/'); P != std::string::npos) LNom.erase(0, P + 1);
    const UInt64 LDecalage = reinterpret_cast<UInt64>(AAdresse) - reinterpret_cast<UInt64>(LInfo.dli_fbase);
    return UTF8ToString(LNom) + u"+" + IntToHex(LDecalage, 1);
  }
  return AAdresseSinon ? AdresseEnHexa(AAdresse) : String();
}

String JoindreNonVides(std::span<const String> AChaines, const String& ASeparateur) {
  String R;
  for (const String& S : AChaines) {
    if (S.empty()) continue;
    if (!R.empty()) R += ASeparateur;
    R += S;
  }
  return R;
}

String JoindreNonVides(std::initializer_list<String> AChaines, const String& ASeparateur) {
  return JoindreNonVides(std::span<const String>(AChaines.begin(), AChaines.size()), ASeparateur);
}

void TracerDebogueur(const String& ATexte) { std::cerr << UTF8Encode(ATexte) << '\n'; }

// ---- Arrays and numbers ----

bool ContientCardinal(const TArray<Cardinal>& ATableau, Cardinal AValeur) {
  for (Cardinal V : ATableau)
    if (V == AValeur) return true;
  return false;
}

Double ArrondirAuPlusProche(Double AX, Double APas) { return std::nearbyint(AX / APas) * APas; }

TDateTime ArrondirALaSeconde(TDateTime AValeur) { return TDateTime(ArrondirAuPlusProche(AValeur.Valeur, 1.0 / 86400)); }

// ---- Sets ----

PTypeInfo TypeElementEnsemble(PTypeInfo AEnsemble) { return AEnsemble ? AEnsemble->TypeElement : nullptr; }

Integer TailleEnsemble(PTypeInfo AEnsemble, bool AArrondi) {
  const PTypeInfo E = TypeElementEnsemble(AEnsemble);
  const Integer N = static_cast<Integer>(E->MaxValue / 8 - E->MinValue / 8 + 1);
  return AArrondi ? ArrondirTailleEnsemble(N) : N;
}

Integer ArrondirTailleEnsemble(Integer N) {
  if (N >= 8) return N;
  Integer P = 1;
  while (P < N) P <<= 1;
  return P;
}

Byte RegrouperValeurEnTrois(Byte AValeur) { return AValeur <= 1 ? AValeur : 2; }

Byte RegrouperEnsembleEnTrois(Byte AEnsemble) {
  Byte R = 0;
  for (Byte V = 0; V < 8; ++V)
    if ((AEnsemble >> V) & 1) R = static_cast<Byte>(R | (1u << RegrouperValeurEnTrois(V)));
  return R;
}

// ---- Identifiers, random values, session ----

String TBVFactoryGUID::CreateGUID() { return GUIDToString(cy::CreateGUID()); }

String TBVFactoryGUID::CreateGUIDHexa() {
  const TGUID G = cy::CreateGUID();
  return BufferEnHexa(&G, sizeof G);
}

Cardinal TRandomObjet::GetCardinal(Cardinal AMaxElement, const TArray<Cardinal>& AInterdits) {
  if (AMaxElement == 0) throw EArgumentException(SArgumentInvalid);
  // Enough attempts for any reasonable share of forbidden values; all of them
  // forbidden is a caller's error rather than an endless loop.
  for (int LEssai = 0; LEssai < 100000; ++LEssai) {
    const Cardinal V = CardinalAleatoire(AMaxElement) + 1;
    if (!ContientCardinal(AInterdits, V)) return V;
  }
  throw EArgumentException(SArgumentInvalid);
}

String NomUtilisateurCourant() {
  struct passwd LEntree {};
  struct passwd* LResultat = nullptr;
  char LTampon[4096];
  if (getpwuid_r(geteuid(), &LEntree, LTampon, sizeof LTampon, &LResultat) == 0 && LResultat && LResultat->pw_name)
    return UTF8ToString(LResultat->pw_name);
  return String();
}

Cardinal SessionProcessusCourant() {
  const pid_t S = getsid(0);
  if (S < 0) throw EOSError(SAppelSysteme, u"getsid");
  return static_cast<Cardinal>(S);
}

// ---- Handles ----

void TObjHandle::SetHandle(THandle AHandle) {
  if (AHandle == FHandle) return;
  if (FHandle != INVALID_HANDLE_VALUE) ::close(FHandle);
  FHandle = AHandle;
}

IPtr<IHandle> CreerHandle(THandle AHandle) { return IPtr<IHandle>(Construire<TObjHandle>(AHandle)); }

// ---- Features ----

bool TActivationFonctionnalite::Activer(const String& ANom, bool AActive) {
  return AActive ? FNoms.Add(ANom) : FNoms.Remove(ANom);
}

// ---- Merge sort pieces ----

Integer LongueurRunMinimale(Integer N) {
  Integer R = 0;
  while (N >= 32) {
    R |= N & 1;
    N >>= 1;
  }
  return N + R;
}

void TEtatTriFusion::EmpilerRun(Integer ADebut, Integer ALongueur) {
  DebutsRuns.push_back(ADebut);
  LongueursRuns.push_back(ALongueur);
}

void TEtatTriFusion::AssurerCapaciteTampon(Integer AMinimum, Integer ATailleElement) {
  if (TailleElementTampon == ATailleElement && CapaciteTampon() >= AMinimum) return;
  Integer N = 1;
  while (N <= AMinimum && N < (1 << 30)) N <<= 1;
  if (N <= AMinimum) N = AMinimum;
  Tampon.assign(static_cast<std::size_t>(N) * static_cast<std::size_t>(ATailleElement), 0);
  TailleElementTampon = ATailleElement;
}

void VerifierIntervalle(Integer ALongueurTableau, Integer ADe, Integer AA) {
  if (ADe > AA) throw Exception(SDebutApresFin);
  if (ADe < 0) throw Exception(SDebutNegatif);
  if (AA > ALongueurTableau) throw Exception(SFinApresLongueur);
}

void ErreurContratComparaison() { throw Exception(SContratComparaison); }

}  // namespace cy

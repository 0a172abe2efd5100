// Small utilities shared by many layers: the total order of 64-bit reals by
// their bits (NaN payloads carry special marks), numbering styles, text forms
// of values, array and rounding helpers, set sizes, identifiers and random
// draws, a counted file handle, the activated feature names, and the shared
// pieces of the stable merge sort of the tables.
#pragma once

#include <span>
#include <string_view>

#include "foundation/base/Ensemble.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Format.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

// The run-time's invalid-cast error: an object or interface is not of the
// class or does not give the interface that the caller requires.
class EInvalidCast : public Exception { CY_EXCEPTION(EInvalidCast, Exception) };
CY_RESOURCESTRING(SysConst, SInvalidCast, u"Transtypage de classe incorrect");

// ---- Reals by their bits ----
UInt64 DoubleEnBits(Double AValeur);
Double DoubleDepuisBits(UInt64 ABits);
// 0: NaN with the sign set, 1: -infinity, 2: finite (either zero), 3: +infinity, 4: NaN with the sign clear.
Integer CategorieDouble(UInt64 ABits);
// -1, 0 or 1: sign-set NaN < -infinity < finite < +infinity < sign-clear NaN;
// finite values numerically (+0 = -0); NaNs by their bits.
Integer ComparerDoubles(Double A, Double B);
inline bool DoublesEgaux(Double A, Double B) { return ComparerDoubles(A, B) == 0; }
inline bool DoublesDifferents(Double A, Double B) { return ComparerDoubles(A, B) != 0; }

// ---- Text ----
CY_ENUM(TypeNumerotation, n123, nABC, NRoman);

struct TNumerotation {
  // n123: decimal; nABC: bijective base 26 of the value as a 16-bit number
  // (1 = A, 27 = AA); NRoman: 1 to 999 in Roman numerals. 0 gives "" except in n123.
  static String IntToTypeNumerotation(Integer AValue, TypeNumerotation AFormat);
};

enum class TypeStyleSautLigne : Byte { slLF, slCRLF };
// Every line break (CR, LF or CR LF) becomes the style's break.
String AjusterSautsDeLigne(const String& ATexte, TypeStyleSautLigne AStyle = TypeStyleSautLigne::slCRLF);
// Digits grouped by three with the settings' thousands separator.
String EntierAvecSeparateurMilliers(Int64 AValeur);
// An enumeration's value name, a set as "[a, b]", "Unknown type" otherwise,
// "" without type information.
String TexteValeurOrdinale(const void* AValeur, PTypeInfo ATypeInfo);
String AdresseEnHexa(const void* AAdresse);
// "module+offset" of a code address, or "" (the hexadecimal address with AAdresseSinon).
String TexteAdresseCode(const void* AAdresse, bool AAdresseSinon);
// The non-empty strings joined by the separator.
String JoindreNonVides(std::span<const String> AChaines, const String& ASeparateur);
String JoindreNonVides(std::initializer_list<String> AChaines, const String& ASeparateur);
// Debugging traces on the standard error (the debugger's output).
void TracerDebogueur(const String& ATexte);
template <class... A>
void TracerDebogueurFmt(std::u16string_view AFormat, const A&... AArgs) {
  TracerDebogueur(Format(AFormat, AArgs...));
}

// ---- Arrays and numbers ----
inline TArray<Cardinal> TableauCardinaux(std::initializer_list<Cardinal> A) { return TArray<Cardinal>(A); }
inline TArray<String> TableauChaines(std::initializer_list<String> A) { return TArray<String>(A); }
// Strings share nothing in this representation: a copy is already deep.
inline TArray<String> CopieProfondeChaines(const TArray<String>& A) { return A; }
template <class T>
Integer LongueurTableau(const TArray<T>& A) {
  return static_cast<Integer>(A.size());
}
bool ContientCardinal(const TArray<Cardinal>& ATableau, Cardinal AValeur);
// round(x / step) * step, halves to the even neighbour.
Double ArrondirAuPlusProche(Double AX, Double APas);
TDateTime ArrondirALaSeconde(TDateTime AValeur);

// ---- Sets ----
PTypeInfo TypeElementEnsemble(PTypeInfo AEnsemble);
// Bytes covering the elements: max div 8 - min div 8 + 1; rounded with AArrondi.
Integer TailleEnsemble(PTypeInfo AEnsemble, bool AArrondi);
// n from 8 up; below, the smallest power of two not below n.
Integer ArrondirTailleEnsemble(Integer N);
// 0 -> 0, 1 -> 1, 2..7 -> 2; for sets of an eight-value enumeration (one byte).
Byte RegrouperValeurEnTrois(Byte AValeur);
Byte RegrouperEnsembleEnTrois(Byte AEnsemble);

// ---- Identifiers, random values, session ----
struct TBVFactoryGUID {
  static String CreateGUID();      // "{8-4-4-4-12}" upper case
  static String CreateGUIDHexa();  // 32 hexadecimal digits of the 16 bytes in memory order
};

struct TRandomObjet {
  // Uniform in 1..AMaxElement, avoiding AInterdits; raises EArgumentException
  // after a bounded number of attempts (every value forbidden).
  static Cardinal GetCardinal(Cardinal AMaxElement, const TArray<Cardinal>& AInterdits);
};

// The account name of the current user; "" when unknown.
String NomUtilisateurCourant();
// The session of the current process (its session id).
Cardinal SessionProcessusCourant();

// ---- Counted handle ----
using THandle = int;  // a file descriptor
inline constexpr THandle INVALID_HANDLE_VALUE = -1;

struct IHandle : virtual IInterface {
  CY_INTERFACE(IHandle, "{AD9C2B7A-7D89-4872-9E95-5E5D01FB0FC9}")
  virtual THandle GetHandle() = 0;
  virtual void SetHandle(THandle AHandle) = 0;
};

class TObjHandle : public TObjetInterfacable, public virtual IHandle {
  CY_CLASSE(TObjHandle, TObjetInterfacable)
  CY_INTERFACES(IHandle)
 public:
  explicit TObjHandle(THandle AHandle = INVALID_HANDLE_VALUE) : FHandle(AHandle) {}
  ~TObjHandle() override { SetHandle(INVALID_HANDLE_VALUE); }
  THandle GetHandle() override { return FHandle; }
  // Closes the current handle (unless invalid) when it is replaced.
  void SetHandle(THandle AHandle) override;

 private:
  THandle FHandle;
};
IPtr<IHandle> CreerHandle(THandle AHandle);

// ---- Activated features ----
struct IActivationFonctionnalite : virtual IInterface {
  CY_INTERFACE(IActivationFonctionnalite, "{7417C0E1-3CBC-42CD-A761-08127457C3E6}")
  virtual bool Activer(const String& ANom, bool AActive) = 0;
  virtual bool EstActive(const String& ANom) = 0;
};

class TActivationFonctionnalite : public TObjetInterfacable, public virtual IActivationFonctionnalite {
  CY_CLASSE(TActivationFonctionnalite, TObjetInterfacable)
  CY_INTERFACES(IActivationFonctionnalite)
 public:
  // True when the name was added (AActive) or was present and removed.
  bool Activer(const String& ANom, bool AActive) override;
  bool EstActive(const String& ANom) override { return FNoms.Contains(ANom); }

 private:
  TypeEnsemble<String> FNoms;
};

// ---- Stable merge sort pieces ----
Integer LongueurRunMinimale(Integer N);
// The runs and the temporary buffer of one sort.
struct TEtatTriFusion {
  TArray<Integer> DebutsRuns;
  TArray<Integer> LongueursRuns;
  TBytes Tampon;
  Integer TailleElementTampon = 0;
  void EmpilerRun(Integer ADebut, Integer ALongueur);
  // Makes the buffer hold at least AMinimum items of ATailleElement bytes.
  void AssurerCapaciteTampon(Integer AMinimum, Integer ATailleElement);
  Integer CapaciteTampon() const {
    return TailleElementTampon ? static_cast<Integer>(Tampon.size()) / TailleElementTampon : 0;
  }
};
// Raises "fromIndex > toIndex", "fromIndex < 0" or "toIndex > arrayLen".
void VerifierIntervalle(Integer ALongueurTableau, Integer ADe, Integer AA);
[[noreturn]] void ErreurContratComparaison();

}  // namespace cy

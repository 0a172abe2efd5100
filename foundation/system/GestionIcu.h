// Collation through ICU: the process-wide string comparison entry point (the
// platform's locale comparison with its flags), its replaceable interceptor,
// the string comparers of a locale and strength, and the manager that installs
// ICU comparers when the library option asks for them.
#pragma once

#include "foundation/base/ComparaisonLocale.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/Types.h"

namespace cy {

// A locale identifier of the platform (its LCID numbers).
using TypeIdLocale = Cardinal;
inline constexpr TypeIdLocale LOCALE_INVARIANT = 0x007F;
inline constexpr TypeIdLocale LOCALE_USER_DEFAULT = 0x0400;
inline constexpr TypeIdLocale LOCALE_SYSTEM_DEFAULT = 0x0800;

// Comparison flags of the platform; the others are accepted and ignored.
inline constexpr Cardinal NORM_IGNORECASE = 0x00000001;
inline constexpr Cardinal NORM_IGNORENONSPACE = 0x00000002;

// Results of the platform's comparison: 1 less, 2 equal, 3 greater (0 failure).
inline constexpr Integer CSTR_LESS_THAN = 1;
inline constexpr Integer CSTR_EQUAL = 2;
inline constexpr Integer CSTR_GREATER_THAN = 3;

// ICU's strength values, as the comparers take them.
inline constexpr Integer cForcePrimaire = 0;     // letters only
inline constexpr Integer cForceSecondaire = 1;   // accents count, case ignored
inline constexpr Integer cForceIdentique = 15;   // everything counts

// Takes over the comparison entry point. Lengths below 0 mean "up to the
// terminating null"; results 1, 2, 3 as the platform's.
struct IIntercepteurCompareString : virtual IInterface {
  CY_INTERFACE(IIntercepteurCompareString, "{236458ae-f0c9-41f0-b0ff-8abf9ed6b0e2}")
  virtual Integer ComparerAvecIdLocale(TypeIdLocale ALocale, Cardinal AOptions, const Char* A, Integer ALongueurA,
                                       const Char* B, Integer ALongueurB) = 0;
  virtual Integer ComparerAvecNomLocale(const String& ANomLocale, Cardinal AOptions, const Char* A,
                                        Integer ALongueurA, const Char* B, Integer ALongueurB) = 0;
};

// A comparer of strings: -1, 0 or 1.
struct IComparateurChaines : virtual IInterface {
  CY_INTERFACE(IComparateurChaines, "{4cba2f67-38af-48bc-ba80-7499d9f4c46d}")
  virtual Integer Compare(const String& A, const String& B) = 0;
  virtual Integer ComparerTampons(const Char* A, Integer ALongueurA, const Char* B, Integer ALongueurB) = 0;
};

struct IGestionIcu : virtual IInterface {
  CY_INTERFACE(IGestionIcu, "{44b5eef8-e09e-4ec9-befb-d4f22bdc7fa6}")
  // True when ICU comparers are in use.
  virtual bool IcuChargee() = 0;
  virtual void CreerComparateurPourIdLocale(IPtr<IComparateurChaines>& AComparateur, Integer AForce,
                                            TypeIdLocale ALocale) = 0;
  // An ICU comparer when ICU is in use, else a native comparer.
  virtual void CreerComparateur(IPtr<IComparateurChaines>& AComparateur, Integer AForce,
                                const String& ANomLocale) = 0;
};

// ---- The comparison entry point ---------------------------------------------
// Every locale-aware comparison with flags goes through these two functions:
// the installed interceptor answers when there is one, else the native
// comparison. Results 1, 2, 3.
Integer CompareStringPlateforme(TypeIdLocale ALocale, Cardinal AOptions, const Char* A, Integer ALongueurA,
                                const Char* B, Integer ALongueurB);
Integer CompareStringExPlateforme(const String& ANomLocale, Cardinal AOptions, const Char* A, Integer ALongueurA,
                                  const Char* B, Integer ALongueurB);
// Installs the interceptor (none removes it); answers the one it replaces.
// Meant for start-up and the end of the process, when no other thread compares.
IPtr<IIntercepteurCompareString> InstallerIntercepteurCompareString(IPtr<IIntercepteurCompareString> AIntercepteur);

// The native comparison, used without interceptor: an ICU collator of the
// locale configured as the platform's comparison (tertiary; secondary with
// NORM_IGNORECASE; primary with case level with NORM_IGNORENONSPACE; primary
// with both). Results 1, 2, 3.
Integer ComparerNatif(const String& ANomLocale, Cardinal AOptions, const Char* A, Integer ALongueurA, const Char* B,
                      Integer ALongueurB);

// The locale name of a locale identifier ("" for the invariant locale; the
// user's locale for the default identifiers). Raises EOSError when unknown.
String NomLocaleDeLCID(TypeIdLocale ALocale);
// A locale name that is given and empty: ICU's root locale.
inline bool EstLocaleInvariante(const String* ANomLocale) { return ANomLocale && ANomLocale->empty(); }
// The user's locale: the one of the process's locale comparison ("fr" unless set).
String NomLocaleUtilisateur();

// The collation manager. With AComparaisonsParIcu it installs the ICU
// interceptor into the comparison entry point and into the process's locale
// comparison of lists and sets, and removes both when destroyed.
class TGestionIcu : public TObjetInterfacable, public virtual IGestionIcu {
  CY_CLASSE(TGestionIcu, TObjetInterfacable)
  CY_INTERFACES(IGestionIcu)
 public:
  // As the library option ComparaisonsParIcu asks.
  TGestionIcu();
  explicit TGestionIcu(bool AComparaisonsParIcu);
  ~TGestionIcu() override;
  void AfterConstruction() override;

  bool IcuChargee() override { return FIcuChargee; }
  void CreerComparateurPourIdLocale(IPtr<IComparateurChaines>& AComparateur, Integer AForce,
                                    TypeIdLocale ALocale) override;
  void CreerComparateur(IPtr<IComparateurChaines>& AComparateur, Integer AForce, const String& ANomLocale) override;

 private:
  bool FIcuChargee = false;
  bool FInstallee = false;
  TFonctionComparaisonLocale FComparaisonPrecedente = nullptr;  // restored at the end
};

}  // namespace cy

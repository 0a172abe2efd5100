#include "foundation/system/GestionIcu.h"

#include <unicode/ucol.h>
#include <unicode/uloc.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/base/OptionsLibrairies.h"

namespace cy {

namespace {

CY_RESOURCESTRING(GestionIcu, SErreurIcu, u"Erreur dans le composant ICU (%1:s, code %0:d)");
CY_RESOURCESTRING(GestionIcu, SErreurInterneLocale, u"Erreur interne (%2:s, 0x%0:.8x) : %1:s");
CY_RESOURCESTRING(GestionIcu, SLocaleInconnue, u"Identificateur de paramètres régionaux inconnu");

Exception CreerExceptionIcu(UErrorCode AStatut, const char16_t* AFonction) {
  return Exception(SErreurIcu, static_cast<Integer>(AStatut), AFonction);
}

Integer SigneComparaison(Integer A) { return A < 0 ? -1 : (A > 0 ? 1 : 0); }

Integer LongueurJusquAuNulIcu(const Char* A) { return A ? static_cast<Integer>(std::char_traits<Char>::length(A)) : 0; }

std::string NomLocaleIcu(const String& ANomLocale) {
  // ICU takes "fr_FR" and "fr-FR" alike; the root locale is the empty name.
  return UTF8Encode(ANomLocale);
}

const UChar* TamponIcu(const Char* A) { return reinterpret_cast<const UChar*>(A); }

// Attributes chosen once for every collator, so that the order stays as close
// as ICU allows to the platform's comparison: canonically equivalent forms
// (a precomposed "é" and "e" + combining acute) compare equal, as they do on
// the platform. The remaining attributes keep the locale's defaults: lower
// case before upper case at equal letters, punctuation and spaces not
// ignorable, no numeric ordering of digits, French accents read forwards.
void ReglerAttributsCommunsIcu(UCollator* ACollateur, UErrorCode& AStatut) {
  ucol_setAttribute(ACollateur, UCOL_NORMALIZATION_MODE, UCOL_ON, &AStatut);
}

struct TFermeurCollateurIcu {
  void operator()(UCollator* C) const { ucol_close(C); }
};
using TCollateurIcu = std::unique_ptr<UCollator, TFermeurCollateurIcu>;

// Opens a collator of the locale at the given ICU strength.
TCollateurIcu OuvrirCollationneur(Integer AForce, const String& ANomLocale) {
  UErrorCode LStatut = U_ZERO_ERROR;
  TCollateurIcu L(ucol_open(NomLocaleIcu(ANomLocale).c_str(), &LStatut));
  if (U_FAILURE(LStatut) || !L) throw CreerExceptionIcu(LStatut, u"ucol_open");
  ucol_setAttribute(L.get(), UCOL_STRENGTH, static_cast<UColAttributeValue>(AForce), &LStatut);
  ReglerAttributsCommunsIcu(L.get(), LStatut);
  if (U_FAILURE(LStatut)) throw CreerExceptionIcu(LStatut, u"ucol_setAttribute");
  return L;
}

Integer ComparerAvecCollationneur(const UCollator* ACollateur, const Char* A, Integer ALongueurA, const Char* B,
                                  Integer ALongueurB) {
  return static_cast<Integer>(ucol_strcoll(ACollateur, TamponIcu(A), ALongueurA, TamponIcu(B), ALongueurB));
}

// ---- Native comparison: collators configured as the platform compares -------

TCollateurIcu OuvrirCollateurNatif(const String& ANomLocale, Cardinal AOptions) {
  UErrorCode LStatut = U_ZERO_ERROR;
  TCollateurIcu L(ucol_open(NomLocaleIcu(ANomLocale).c_str(), &LStatut));
  if (U_FAILURE(LStatut) || !L) throw CreerExceptionIcu(LStatut, u"ucol_open");
  UColAttributeValue LForce = UCOL_TERTIARY;
  UColAttributeValue LNiveauCasse = UCOL_OFF;
  if ((AOptions & NORM_IGNORENONSPACE) && (AOptions & NORM_IGNORECASE)) {
    LForce = UCOL_PRIMARY;
  } else if (AOptions & NORM_IGNORENONSPACE) {
    LForce = UCOL_PRIMARY;  // accents ignored, case still counts
    LNiveauCasse = UCOL_ON;
  } else if (AOptions & NORM_IGNORECASE) {
    LForce = UCOL_SECONDARY;
  }
  ucol_setAttribute(L.get(), UCOL_STRENGTH, LForce, &LStatut);
  ucol_setAttribute(L.get(), UCOL_CASE_LEVEL, LNiveauCasse, &LStatut);
  ReglerAttributsCommunsIcu(L.get(), LStatut);
  if (U_FAILURE(LStatut)) throw CreerExceptionIcu(LStatut, u"ucol_setAttribute");
  return L;
}

// Native collators are made once per locale and flags and kept until the end
// of the process; comparing with them needs no lock (ICU collators may be
// shared by threads for comparison).
class TCacheCollateursNatifs {
 public:
  const UCollator* Collateur(const String& ANomLocale, Cardinal AOptions) {
    const Cardinal LOptions = AOptions & (NORM_IGNORECASE | NORM_IGNORENONSPACE);
    std::lock_guard<std::mutex> L(FVerrou);
    auto& LEntree = FCollateurs[{ANomLocale, LOptions}];
    if (!LEntree) LEntree = OuvrirCollateurNatif(ANomLocale, LOptions);
    return LEntree.get();
  }

 private:
  std::mutex FVerrou;
  std::map<std::pair<String, Cardinal>, TCollateurIcu> FCollateurs;
};

TCacheCollateursNatifs& CacheNatif() {
  static auto* sCache = new TCacheCollateursNatifs;  // used by late destructors too
  return *sCache;
}

// ---- The entry point -------------------------------------------------------

struct TPointEntree {
  std::mutex Verrou;
  IPtr<IIntercepteurCompareString> Proprietaire;
  std::atomic<IIntercepteurCompareString*> Courant{nullptr};
};

TPointEntree& PointEntree() {
  static auto* sPoint = new TPointEntree;
  return *sPoint;
}

// ---- Comparers ---------------------------------------------------------------

class TComparateurChainesNatif : public TObjetInterfacable, public virtual IComparateurChaines {
  CY_CLASSE(TComparateurChainesNatif, TObjetInterfacable)
  CY_INTERFACES(IComparateurChaines)
 public:
  TComparateurChainesNatif() = default;
  TComparateurChainesNatif(const String& ALocale, Integer AForce) : FLocale(ALocale) {
    if (AForce == cForcePrimaire)
      FOptions = NORM_IGNORENONSPACE | NORM_IGNORECASE;
    else if (AForce == cForceSecondaire)
      FOptions = NORM_IGNORECASE;
    FCollateur = CacheNatif().Collateur(FLocale, FOptions);
  }
  Integer Compare(const String& A, const String& B) override {
    return ComparerTampons(A.data(), Length(A), B.data(), Length(B));
  }
  Integer ComparerTampons(const Char* A, Integer ALongueurA, const Char* B, Integer ALongueurB) override {
    if (!FCollateur) FCollateur = CacheNatif().Collateur(FLocale, FOptions);
    return ComparerAvecCollationneur(FCollateur, A, ALongueurA, B, ALongueurB);
  }

 private:
  String FLocale;
  Cardinal FOptions = 0;
  const UCollator* FCollateur = nullptr;  // owned by the cache
};

class TComparateurChainesIcu : public TObjetInterfacable, public virtual IComparateurChaines {
  CY_CLASSE(TComparateurChainesIcu, TObjetInterfacable)
  CY_INTERFACES(IComparateurChaines)
 public:
  TComparateurChainesIcu() = default;
  TComparateurChainesIcu(IGestionIcu* AGestionIcu, Integer AForce, const String& ALocale)
      : FGestionIcu(AGestionIcu), FCollationneur(OuvrirCollationneur(AForce, ALocale)) {
    if (AForce != cForceIdentique) FComparateurNatif = Construire<TComparateurChainesNatif>(ALocale, AForce);
  }
  Integer Compare(const String& A, const String& B) override {
    return ComparerTampons(A.data(), Length(A), B.data(), Length(B));
  }
  Integer ComparerTampons(const Char* A, Integer ALongueurA, const Char* B, Integer ALongueurB) override {
    if (ALongueurA == 0 || ALongueurB == 0 || A == B) return SigneComparaison(ALongueurA - ALongueurB);
    if (!FCollationneur) return SigneComparaison(CompareStr(std::u16string_view(A, static_cast<std::size_t>(ALongueurA)),
                                                 std::u16string_view(B, static_cast<std::size_t>(ALongueurB))));
    const Integer R = ComparerAvecCollationneur(FCollationneur.get(), A, ALongueurA, B, ALongueurB);
    if (R != 0) return R;
    if (ALongueurA != ALongueurB && FComparateurNatif)
      return FComparateurNatif->ComparerTampons(A, ALongueurA, B, ALongueurB);
    return 0;
  }

 private:
  IGestionIcu* FGestionIcu = nullptr;  // not owned
  TCollateurIcu FCollationneur;
  IPtr<IComparateurChaines> FComparateurNatif;
};

// The three comparers of one locale.
class TJeuComparateursChaines : public TObject {
  CY_CLASSE(TJeuComparateursChaines, TObject)
 public:
  TJeuComparateursChaines() = default;
  TJeuComparateursChaines(IGestionIcu* AGestionIcu, const String& ALocale) {
    AGestionIcu->CreerComparateur(FComparateurPrimaire, cForcePrimaire, ALocale);
    AGestionIcu->CreerComparateur(FComparateurSecondaire, cForceSecondaire, ALocale);
    AGestionIcu->CreerComparateur(FComparateurIdentique, cForceIdentique, ALocale);
  }
  // Ignoring non-spacing characters: primary; else ignoring case: secondary;
  // else identical. Other flags are ignored.
  IComparateurChaines* GetComparateur(Cardinal AOptions) const {
    if (AOptions & NORM_IGNORENONSPACE) return FComparateurPrimaire.get();
    if (AOptions & NORM_IGNORECASE) return FComparateurSecondaire.get();
    return FComparateurIdentique.get();
  }

 private:
  IPtr<IComparateurChaines> FComparateurPrimaire;
  IPtr<IComparateurChaines> FComparateurSecondaire;
  IPtr<IComparateurChaines> FComparateurIdentique;
};

class TIntercepteurCompareStringIcu : public TObjetInterfacable, public virtual IIntercepteurCompareString {
  CY_CLASSE(TIntercepteurCompareStringIcu, TObjetInterfacable)
  CY_INTERFACES(IIntercepteurCompareString)
 public:
  TIntercepteurCompareStringIcu() = default;
  explicit TIntercepteurCompareStringIcu(IGestionIcu* AGestionIcu)
      : FLocaleUtilisateur(NomLocaleUtilisateur()),
        FJeuUtilisateur(AGestionIcu, FLocaleUtilisateur),
        FJeuInvariant(AGestionIcu, String()) {
    FIdLocaleUtilisateur = uloc_getLCID(NomLocaleIcu(FLocaleUtilisateur).c_str());
  }

  Integer ComparerAvecIdLocale(TypeIdLocale ALocale, Cardinal AOptions, const Char* A, Integer ALongueurA,
                               const Char* B, Integer ALongueurB) override {
    return Comparer(ALocale == LOCALE_INVARIANT, AOptions, A, ALongueurA, B, ALongueurB);
  }
  Integer ComparerAvecNomLocale(const String& ANomLocale, Cardinal AOptions, const Char* A, Integer ALongueurA,
                                const Char* B, Integer ALongueurB) override {
    return Comparer(EstLocaleInvariante(&ANomLocale), AOptions, A, ALongueurA, B, ALongueurB);
  }

 private:
  // Any locale other than the invariant one is answered with the user's.
  Integer Comparer(bool AInvariante, Cardinal AOptions, const Char* A, Integer ALongueurA, const Char* B,
                   Integer ALongueurB) {
    if (ALongueurA < 0) ALongueurA = LongueurJusquAuNulIcu(A);
    if (ALongueurB < 0) ALongueurB = LongueurJusquAuNulIcu(B);
    if (ALongueurA == 0 || ALongueurB == 0 || A == B) return CSTR_EQUAL + SigneComparaison(ALongueurA - ALongueurB);
    const TJeuComparateursChaines& LJeu = AInvariante ? FJeuInvariant : FJeuUtilisateur;
    return CSTR_EQUAL + LJeu.GetComparateur(AOptions)->ComparerTampons(A, ALongueurA, B, ALongueurB);
  }

  TypeIdLocale FIdLocaleUtilisateur = 0;
  String FLocaleUtilisateur;
  TJeuComparateursChaines FJeuUtilisateur;
  TJeuComparateursChaines FJeuInvariant;
};

// Behind the process's locale comparison of lists and sets while the manager
// is installed: the user's locale, case-sensitive.
Integer ComparaisonLocaleParIntercepteur(const Char* A, Integer ALongueurA, const Char* B, Integer ALongueurB) {
  return CompareStringPlateforme(LOCALE_USER_DEFAULT, 0, A, ALongueurA, B, ALongueurB) - CSTR_EQUAL;
}

}  // namespace

// ---- Entry point -------------------------------------------------------------

Integer ComparerNatif(const String& ANomLocale, Cardinal AOptions, const Char* A, Integer ALongueurA, const Char* B,
                      Integer ALongueurB) {
  if (ALongueurA < 0) ALongueurA = LongueurJusquAuNulIcu(A);
  if (ALongueurB < 0) ALongueurB = LongueurJusquAuNulIcu(B);
  const UCollator* L = CacheNatif().Collateur(ANomLocale, AOptions);
  return CSTR_EQUAL + ComparerAvecCollationneur(L, A, ALongueurA, B, ALongueurB);
}

Integer CompareStringPlateforme(TypeIdLocale ALocale, Cardinal AOptions, const Char* A, Integer ALongueurA,
                                const Char* B, Integer ALongueurB) {
  if (IIntercepteurCompareString* I = PointEntree().Courant.load(std::memory_order_acquire))
    return I->ComparerAvecIdLocale(ALocale, AOptions, A, ALongueurA, B, ALongueurB);
  return ComparerNatif(NomLocaleDeLCID(ALocale), AOptions, A, ALongueurA, B, ALongueurB);
}

Integer CompareStringExPlateforme(const String& ANomLocale, Cardinal AOptions, const Char* A, Integer ALongueurA,
                                  const Char* B, Integer ALongueurB) {
  if (IIntercepteurCompareString* I = PointEntree().Courant.load(std::memory_order_acquire))
    return I->ComparerAvecNomLocale(ANomLocale, AOptions, A, ALongueurA, B, ALongueurB);
  return ComparerNatif(ANomLocale, AOptions, A, ALongueurA, B, ALongueurB);
}

IPtr<IIntercepteurCompareString> InstallerIntercepteurCompareString(IPtr<IIntercepteurCompareString> AIntercepteur) {
  TPointEntree& P = PointEntree();
  std::lock_guard<std::mutex> L(P.Verrou);
  IPtr<IIntercepteurCompareString> LAncien = std::move(P.Proprietaire);
  P.Proprietaire = std::move(AIntercepteur);
  P.Courant.store(P.Proprietaire.get(), std::memory_order_release);
  return LAncien;
}

String NomLocaleUtilisateur() { return LocaleComparaison(); }

String NomLocaleDeLCID(TypeIdLocale ALocale) {
  if (ALocale == LOCALE_INVARIANT) return String();
  if (ALocale == LOCALE_USER_DEFAULT || ALocale == LOCALE_SYSTEM_DEFAULT || ALocale == 0)
    return NomLocaleUtilisateur();
  char LNom[85];
  UErrorCode LStatut = U_ZERO_ERROR;
  const int32_t N = uloc_getLocaleForLCID(ALocale, LNom, sizeof LNom, &LStatut);
  if (U_FAILURE(LStatut) || N <= 0 || N >= static_cast<int32_t>(sizeof LNom)) {
    EOSError E(SErreurInterneLocale, static_cast<Cardinal>(87), LoadResString(SLocaleInconnue), u"LCIDToLocaleName");
    E.ErrorCode = 87;  // the platform's "invalid parameter"
    throw E;
  }
  return AsciiToString(std::string_view(LNom, static_cast<std::size_t>(N)));
}

// ---- Manager -------------------------------------------------------------------

TGestionIcu::TGestionIcu() : TGestionIcu(OptionsLibrairies().ComparaisonsParIcu) {}

TGestionIcu::TGestionIcu(bool AComparaisonsParIcu) {
  if (!AComparaisonsParIcu) return;
  // ICU is linked with the program: it is present whenever the option asks for it.
  FIcuChargee = true;
}

void TGestionIcu::AfterConstruction() {
  inherited::AfterConstruction();
  if (!FIcuChargee) return;
  IPtr<IIntercepteurCompareString> LIntercepteur(
      Construire<TIntercepteurCompareStringIcu>(static_cast<IGestionIcu*>(this)));
  InstallerIntercepteurCompareString(LIntercepteur);
  FComparaisonPrecedente = InstallerComparaisonLocale(&ComparaisonLocaleParIntercepteur);
  FInstallee = true;
}

void TGestionIcu::CreerComparateurPourIdLocale(IPtr<IComparateurChaines>& AComparateur, Integer AForce,
                                               TypeIdLocale ALocale) {
  CreerComparateur(AComparateur, AForce, NomLocaleDeLCID(ALocale));
}

void TGestionIcu::CreerComparateur(IPtr<IComparateurChaines>& AComparateur, Integer AForce,
                                   const String& ANomLocale) {
  if (FIcuChargee)
    AComparateur = Construire<TComparateurChainesIcu>(static_cast<IGestionIcu*>(this), AForce, ANomLocale);
  else
    AComparateur = Construire<TComparateurChainesNatif>(ANomLocale, AForce);
}

TGestionIcu::~TGestionIcu() {
  if (FInstallee) {
    InstallerComparaisonLocale(FComparaisonPrecedente);
    InstallerIntercepteurCompareString(nullptr);
  }
  // ICU itself stays initialised: other units of the process (time zones,
  // the built-in locale comparison) keep using it until the end.
}

}  // namespace cy

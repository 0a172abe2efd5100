// String utilities: plain code-unit operations, ICU for folding and casing.
#include "foundation/system/UtilitairesChaines.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <cmath>
#include <cstring>

#include "foundation/base/Chaine.h"
#include "foundation/base/ComparaisonLocale.h"
#include "foundation/base/Exception.h"
#include "foundation/base/UtilitairesBase.h"
#include "foundation/system/EncodagesSysteme.h"

namespace cy {

namespace {

CY_RESOURCESTRING(UtilitairesChaines, SChaineTronquee, u"Chaîne de caractères tronquée");
CY_RESOURCESTRING(UtilitairesChaines, SErreurInterne, u"Erreur interne (%2:s, 0x%0:.8x) : %1:s");

icu::UnicodeString VersIcu(const String& S) {
  return icu::UnicodeString(reinterpret_cast<const UChar*>(S.data()), static_cast<int32_t>(S.size()));
}

String DepuisIcu(const icu::UnicodeString& U) {
  return String(reinterpret_cast<const Char*>(U.getBuffer()), static_cast<std::size_t>(U.length()));
}

[[noreturn]] void ErreurIcu(UErrorCode AErreur, const char16_t* AFonction) {
  throw Exception(SErreurInterne, static_cast<Cardinal>(AErreur), UTF8ToString(u_errorName(AErreur)), AFonction);
}

const icu::Normalizer2& Normaliseur(bool ACompose, bool ACompatibilite) {
  UErrorCode E = U_ZERO_ERROR;
  const icu::Normalizer2* N = ACompatibilite ? (ACompose ? icu::Normalizer2::getNFKCInstance(E)
                                                          : icu::Normalizer2::getNFKDInstance(E))
                                              : (ACompose ? icu::Normalizer2::getNFCInstance(E)
                                                          : icu::Normalizer2::getNFDInstance(E));
  if (U_FAILURE(E)) ErreurIcu(E, u"FoldString");
  return *N;
}

String Normaliser(const String& S, bool ACompose, bool ACompatibilite) {
  UErrorCode E = U_ZERO_ERROR;
  icu::UnicodeString R = Normaliseur(ACompose, ACompatibilite).normalize(VersIcu(S), E);
  if (U_FAILURE(E)) ErreurIcu(E, u"FoldString");
  return DepuisIcu(R);
}

const char16_t* Ligature(Char C) {
  switch (C) {
    case 0x00C6: return u"AE";
    case 0x00E6: return u"ae";
    case 0x0152: return u"OE";
    case 0x0153: return u"oe";
    case 0x00DF: return u"ss";
    case 0x0132: return u"IJ";
    case 0x0133: return u"ij";
    case 0xFB00: return u"ff";
    case 0xFB01: return u"fi";
    case 0xFB02: return u"fl";
    case 0xFB03: return u"ffi";
    case 0xFB04: return u"ffl";
    case 0xFB05: return u"st";
    case 0xFB06: return u"st";
    default: return nullptr;
  }
}

String Minuscules(const String& S, const char* ALocale) {
  if (S.empty()) return S;
  UErrorCode E = U_ZERO_ERROR;
  String R(S.size() + 4, u'\0');
  int32_t N = u_strToLower(reinterpret_cast<UChar*>(R.data()), static_cast<int32_t>(R.size()),
                           reinterpret_cast<const UChar*>(S.data()), static_cast<int32_t>(S.size()), ALocale, &E);
  if (E == U_BUFFER_OVERFLOW_ERROR) {
    E = U_ZERO_ERROR;
    R.assign(static_cast<std::size_t>(N), u'\0');
    N = u_strToLower(reinterpret_cast<UChar*>(R.data()), N, reinterpret_cast<const UChar*>(S.data()),
                     static_cast<int32_t>(S.size()), ALocale, &E);
  }
  if (U_FAILURE(E)) ErreurIcu(E, u"LCMapString");
  R.resize(static_cast<std::size_t>(N));
  return R;
}

inline Integer Signe(bool AInferieur, bool AEgal) { return AEgal ? 0 : (AInferieur ? -1 : 1); }

}  // namespace

String AnsiLowerCase(const String& ATexte) { return Minuscules(ATexte, ""); }

// ---- Searching -------------------------------------------------------------------

Integer PositionDerniereOccurrence(const String& AMotif, const String& ATexte, Integer ALimiteDebut) {
  if (AMotif.empty() || AMotif.size() > ATexte.size()) return 0;
  Integer LDebut = static_cast<Integer>(ATexte.size() - AMotif.size()) + 1;
  if (ALimiteDebut > 0 && ALimiteDebut < LDebut) LDebut = ALimiteDebut;
  for (Integer P = LDebut; P >= 1; --P)
    if (ATexte.compare(static_cast<std::size_t>(P - 1), AMotif.size(), AMotif) == 0) return P;
  return 0;
}

String ExtraireJeton(String& ATexte, const String& ASeparateur) {
  if (ATexte.empty()) return String();
  const auto P = ASeparateur.empty() ? String::npos : ATexte.find(ASeparateur);
  String LResultat;
  if (P == String::npos) {
    LResultat = std::move(ATexte);
    ATexte.clear();
  } else {
    LResultat = ATexte.substr(0, P);
    ATexte.erase(0, P + ASeparateur.size());
  }
  return LResultat;
}

String ExtraireJeton(String& ATexte, Char ASeparateur) { return ExtraireJeton(ATexte, String(1, ASeparateur)); }

String ExtraireEntre(const String& ATexte, const String& ADebut, const String& AFin) {
  std::size_t LDebut = 0;
  if (!ADebut.empty()) {
    const auto P = ATexte.find(ADebut);
    if (P == String::npos) return String();
    LDebut = P + ADebut.size();
  }
  const auto LFin = AFin.empty() ? String::npos : ATexte.find(AFin, LDebut);
  return LFin == String::npos ? ATexte.substr(LDebut) : ATexte.substr(LDebut, LFin - LDebut);
}

bool CaractereDansChaine(Char ACaractere, const String& ATexte) { return ATexte.find(ACaractere) != String::npos; }

bool ContientNonAscii(const String& ATexte) {
  for (Char C : ATexte)
    if (C > 127) return true;
  return false;
}

// ---- Splitting and editing ------------------------------------------------------------

TArray<String> DecouperChaine(const String& ATexte, const String& ASeparateur, Integer ANombreMax, bool ATrim) {
  TArray<String> LResultat;
  if (ANombreMax == 0) return LResultat;
  std::size_t LDebut = 0;
  Integer LReste = ANombreMax;
  for (;;) {
    std::size_t LFin = String::npos;
    if (LReste != 1 && !ASeparateur.empty()) LFin = ATexte.find(ASeparateur, LDebut);
    String LPartie = LFin == String::npos ? ATexte.substr(LDebut) : ATexte.substr(LDebut, LFin - LDebut);
    LResultat.push_back(ATrim ? Trim(LPartie) : std::move(LPartie));
    if (LFin == String::npos) break;
    LDebut = LFin + ASeparateur.size();
    --LReste;
  }
  return LResultat;
}

String JoindreChaines(const String& ASeparateur, const TArray<String>& AItems, Integer AIndiceHaut) {
  String LResultat;
  const Integer LHaut = std::min<Integer>(AIndiceHaut, static_cast<Integer>(AItems.size()) - 1);
  for (Integer I = 0; I <= LHaut; ++I) {
    if (I > 0) LResultat += ASeparateur;
    LResultat += AItems[static_cast<std::size_t>(I)];
  }
  return LResultat;
}

String JoindreChaines(const String& ASeparateur, const TArray<String>& AItems) {
  return JoindreChaines(ASeparateur, AItems, static_cast<Integer>(AItems.size()) - 1);
}

String CompleterAvecEspaces(const String& ATexte, Integer ALargeur) {
  if (static_cast<Integer>(ATexte.size()) >= ALargeur) return ATexte;
  return ATexte + String(static_cast<std::size_t>(ALargeur) - ATexte.size(), u' ');
}

void SupprimerCaracteres(String& ATexte, const String& ACaracteres) {
  for (Char C : ACaracteres) std::erase(ATexte, C);
}

String SupprimerCaractere(const String& ATexte, Char ACaractere) {
  String R = ATexte;
  std::erase(R, ACaractere);
  return R;
}

void RemplacerCaracteres(String& ATexte, const String& ACaracteres, const String& ARemplacement) {
  for (Char C : ACaracteres) {
    String R;
    R.reserve(ATexte.size());
    for (Char X : ATexte) {
      if (X == C)
        R += ARemplacement;
      else
        R += X;
    }
    ATexte = std::move(R);
  }
}

String PremiereLettreEnMajuscule(const String& ATexte) {
  if (ATexte.empty()) return ATexte;
  String R = ATexte;
  R[0] = static_cast<Char>(u_toupper(R[0]));
  return R;
}

void ConcatenerAvecSeparateur(String& ATexte, const String& AValeur, const String& ASeparateur) {
  if (AValeur.empty()) return;
  if (ATexte.empty())
    ATexte = AValeur;
  else
    ATexte += ASeparateur + AValeur;
}

// ---- Folding ------------------------------------------------------------------------------

String ReplierChaine(const String& ATexte, Cardinal AFlags) {
  if (ATexte.empty()) return String();
  String R = ATexte;
  if (AFlags & MAP_EXPAND_LIGATURES) {
    String L;
    L.reserve(R.size());
    for (Char C : R) {
      if (const char16_t* E = Ligature(C))
        L += E;
      else
        L += C;
    }
    R = std::move(L);
  }
  if (AFlags & MAP_FOLDCZONE) R = Normaliser(R, true, true);
  if (AFlags & MAP_FOLDDIGITS) {
    for (Char& C : R) {
      if (C >= u'0' && C <= u'9') continue;
      if (u_charType(C) == U_DECIMAL_DIGIT_NUMBER) C = static_cast<Char>(u'0' + u_charDigitValue(C));
    }
  }
  if (AFlags & MAP_COMPOSITE)
    R = Normaliser(R, false, false);
  else if (AFlags & MAP_PRECOMPOSED)
    R = Normaliser(R, true, false);
  return R;
}

String DevelopperLigatures(const String& ATexte) { return ReplierChaine(ATexte, MAP_EXPAND_LIGATURES); }

String SupprimerDiacritiques(const String& ATexte) {
  String R = ReplierChaine(ATexte, MAP_COMPOSITE);
  std::erase_if(R, [](Char C) { return C >= 0x0300 && C <= 0x036F; });
  return ReplierChaine(R, MAP_PRECOMPOSED);
}

String RemplacerITurcs(const String& ATexte) {
  String R = ATexte;
  for (Char& C : R) {
    if (C == 0x0131)
      C = u'i';
    else if (C == 0x0130)
      C = u'I';
  }
  return R;
}

String NormaliserChaine(const String& ATexte, Cardinal AOptions, bool ARemplacerITurcs) {
  String R = ATexte;
  if (ARemplacerITurcs && AOptions != 0) R = RemplacerITurcs(R);
  if (AOptions & coIgnoreNonSpace) R = SupprimerDiacritiques(R);
  if (AOptions & coIgnoreCase) R = Minuscules(R, "root");
  return R;
}

String ConvertirEnNomFichierAscii(const String& ATexte) {
  String R = ConvertirParEncodage(DevelopperLigatures(ATexte), EncodageASCII());
  for (Char& C : R)
    if (C == u' ') C = u'_';
  SupprimerCaracteres(R, u"?*,\"~/\\<>:|");
  return R;
}

// ---- Encodings ------------------------------------------------------------------------------

String ConvertirParEncodage(const String& ATexte, const TEncoding* AEncodage) {
  if (!AEncodage) return ATexte;
  return AEncodage->GetString(AEncodage->GetBytes(ATexte));
}

Integer DetecterEncodage(const Byte* AOctets, std::size_t ANombre, const TEncoding*& AEncodage,
                         const TEncoding* ADefaut) {
  if (ANombre >= 3 && AOctets[0] == 0xEF && AOctets[1] == 0xBB && AOctets[2] == 0xBF) {
    AEncodage = TEncoding::UTF8();
    return 3;
  }
  if (ANombre >= 2 && AOctets[0] == 0xFF && AOctets[1] == 0xFE) {
    AEncodage = TEncoding::Unicode();
    return 2;
  }
  if (ANombre >= 2 && AOctets[0] == 0xFE && AOctets[1] == 0xFF) {
    AEncodage = EncodageBigEndianUnicode();
    return 2;
  }
  AEncodage = ADefaut ? ADefaut : TEncoding::ANSI();
  return 0;
}

Integer DetecterEncodage(const TBytes& AOctets, const TEncoding*& AEncodage, const TEncoding* ADefaut) {
  return DetecterEncodage(AOctets.data(), AOctets.size(), AEncodage, ADefaut);
}

void LibererEncodage(const TEncoding*& AEncodage) {
  const TEncoding* E = AEncodage;
  AEncodage = nullptr;
  if (E && !EstEncodageStandard(E)) const_cast<TEncoding*>(E)->Free();
}

String OctetsEnChaine(const TBytes& AOctets) { return String(AOctets.begin(), AOctets.end()); }

TBytes ChaineEnOctets(const String& ATexte) {
  TBytes R(ATexte.size());
  for (std::size_t I = 0; I < ATexte.size(); ++I) R[I] = static_cast<Byte>(ATexte[I] & 0xFF);
  return R;
}

// ---- Escaped lists -----------------------------------------------------------------------------

String EncoderListeEchappee(const TArray<String>& AItems, Integer AIndiceHaut, Char ASeparateur, Char AEchappement) {
  String R;
  const Integer LHaut = std::min<Integer>(AIndiceHaut, static_cast<Integer>(AItems.size()) - 1);
  for (Integer I = 0; I <= LHaut; ++I) {
    for (Char C : AItems[static_cast<std::size_t>(I)]) {
      if (C == ASeparateur || C == AEchappement) R += AEchappement;
      R += C;
    }
    R += ASeparateur;
  }
  return R;
}

TArray<String> DecoderListeEchappee(const String& ATexte, Char ASeparateur, Char AEchappement) {
  TArray<String> R;
  String LCourant;
  bool LEnCours = false;
  for (std::size_t I = 0; I < ATexte.size(); ++I) {
    const Char C = ATexte[I];
    if (C == AEchappement) {
      if (I + 1 >= ATexte.size()) throw Exception(SChaineTronquee);
      LCourant += ATexte[++I];
      LEnCours = true;
    } else if (C == ASeparateur) {
      R.push_back(std::move(LCourant));
      LCourant.clear();
      LEnCours = false;
    } else {
      LCourant += C;
      LEnCours = true;
    }
  }
  if (LEnCours) throw Exception(SChaineTronquee);
  return R;
}

// ---- Comparers -------------------------------------------------------------------------------------

bool ComparerEntiers(Integer A, Integer B, Integer& AResultat) {
  AResultat = Signe(A < B, A == B);
  return AResultat != 0;
}

bool ComparerCardinaux(Cardinal A, Cardinal B, Integer& AResultat) {
  AResultat = Signe(A < B, A == B);
  return AResultat != 0;
}

bool ComparerInt64(Int64 A, Int64 B, Integer& AResultat) {
  AResultat = Signe(A < B, A == B);
  return AResultat != 0;
}

bool ComparerBooleens(Boolean A, Boolean B, Integer& AResultat) {
  AResultat = static_cast<Integer>(A) - static_cast<Integer>(B);
  return AResultat != 0;
}

bool ComparerOctets(Byte A, Byte B, Integer& AResultat) {
  AResultat = Signe(A < B, A == B);
  return AResultat != 0;
}

bool ComparerReels(Double A, Double B, Integer& AResultat) {
  AResultat = A == B ? 0 : (A < B ? -1 : 1);
  return AResultat != 0;
}

bool ComparerReelsOrdreTotal(Double A, Double B, Integer& AResultat) {
  AResultat = ComparerDoubles(A, B);
  return AResultat != 0;
}

bool ComparerTextes(const String& A, const String& B, Integer& AResultat) {
  AResultat = ComparerChainesLocale(Minuscules(A, ""), Minuscules(B, ""));
  return AResultat != 0;
}

bool ComparerMemoire(const void* A, const void* B, std::size_t ANombre, Integer& AResultat) {
  const int R = ANombre == 0 ? 0 : std::memcmp(A, B, ANombre);
  AResultat = R == 0 ? 0 : (R < 0 ? -1 : 1);
  return AResultat != 0;
}

bool ComparerTableauxCardinaux(const Cardinal* A, Integer AIndiceHautA, const Cardinal* B, Integer AIndiceHautB,
                               Integer& AResultat) {
  const Integer LCommun = std::min(AIndiceHautA, AIndiceHautB);
  for (Integer I = 0; I <= LCommun; ++I)
    if (ComparerCardinaux(A[I], B[I], AResultat)) return true;
  return ComparerEntiers(AIndiceHautA, AIndiceHautB, AResultat);
}

bool ComparerTableauxCardinaux(const TArray<Cardinal>& A, const TArray<Cardinal>& B, Integer& AResultat) {
  return ComparerTableauxCardinaux(A.data(), static_cast<Integer>(A.size()) - 1, B.data(),
                                   static_cast<Integer>(B.size()) - 1, AResultat);
}

Integer ComparerTableauxOctets(const TBytes& A, const TBytes& B) {
  if (&A == &B) return 0;
  if (A.size() != B.size()) {
    const Int64 D = static_cast<Int64>(A.size()) - static_cast<Int64>(B.size());
    return D > INT32_MAX ? INT32_MAX : (D < INT32_MIN ? INT32_MIN : static_cast<Integer>(D));
  }
  Integer R;
  ComparerMemoire(A.data(), B.data(), A.size(), R);
  return R;
}

Integer ComparerSansCasseNiAccents(const String& A, const String& B) {
  if (A.empty() || B.empty()) return A.empty() ? (B.empty() ? 0 : -1) : 1;
  const Cardinal O = coIgnoreCase | coIgnoreNonSpace;
  return ComparerChainesLocale(NormaliserChaine(A, O, true), NormaliserChaine(B, O, true));
}

}  // namespace cy

#include "foundation/security/RemplacementTermes.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include "foundation/base/Chaine.h"

namespace cy {

namespace detail_RemplacementTermes {

// Linguistic case mapping in the user's locale (ICU's default locale). The
// result may be longer or shorter than the text (ß gives SS).
String ChangerCasse(const String& S, bool AMajuscules) {
  if (S.empty()) return S;
  String R(S.size() + 8, u'\0');
  UErrorCode E = U_ZERO_ERROR;
  auto Appliquer = [&] {
    return AMajuscules ? u_strToUpper(reinterpret_cast<UChar*>(R.data()), static_cast<int32_t>(R.size()),
                                      reinterpret_cast<const UChar*>(S.data()), static_cast<int32_t>(S.size()), "", &E)
                       : u_strToLower(reinterpret_cast<UChar*>(R.data()), static_cast<int32_t>(R.size()),
                                      reinterpret_cast<const UChar*>(S.data()), static_cast<int32_t>(S.size()), "", &E);
  };
  int32_t N = Appliquer();
  if (E == U_BUFFER_OVERFLOW_ERROR) {
    E = U_ZERO_ERROR;
    R.assign(static_cast<std::size_t>(N), u'\0');
    N = Appliquer();
  }
  if (U_FAILURE(E)) return S;
  R.resize(static_cast<std::size_t>(N));
  return R;
}
String Majuscules(const String& S) { return ChangerCasse(S, true); }
String Minuscules(const String& S) { return ChangerCasse(S, false); }

// Upper case one code unit for one, so that positions found in the result
// are positions in the text (full mappings such as ß → SS would shift them).
String MajusculesAlignees(const String& S) {
  String R = S;
  for (Char& C : R)
    if (C < 0xD800 || C > 0xDFFF) C = static_cast<Char>(u_toupper(C));
  return R;
}

}  // namespace detail_RemplacementTermes

using namespace detail_RemplacementTermes;

bool EstSeparateur(const String& ATexte, Integer APos) {
  if (APos < 1 || APos > static_cast<Integer>(ATexte.size())) return false;
  switch (ATexte[static_cast<std::size_t>(APos - 1)]) {
    case u' ': case u'!': case u'"': case u'\'': case u'(': case u')': case u',':
    case u'.': case u'/': case u':': case u';': case u'<': case u'>': case u'?':
      return true;
    default:
      return false;
  }
}

bool EstMotEntier(Integer APos, const String& ATexte, const String& AMot) {
  const Integer AFin = APos + static_cast<Integer>(AMot.size());
  return (APos == 1 || EstSeparateur(ATexte, APos - 1)) &&
         (AFin == static_cast<Integer>(ATexte.size()) + 1 || EstSeparateur(ATexte, AFin));
}

String AdapterCasse(const String& AOccurrence, const String& ARemplacement) {
  if (AOccurrence == u"TD") return ARemplacement;
  if (AOccurrence == Majuscules(AOccurrence)) return Majuscules(ARemplacement);
  if (AOccurrence != Minuscules(AOccurrence)) {
    Integer P = Pos(u"[", ARemplacement);
    if (P != 1 && P != 2) P = 0;
    return Majuscules(Copy(ARemplacement, 1, P + 1)) + Minuscules(Copy(ARemplacement, P + 2));
  }
  return Minuscules(ARemplacement);
}

String RemplacerMotsEntiers(const String& ATexte, const String& AMot, const String& ARemplacement) {
  // An empty term has no occurrence (searching it would never advance).
  if (AMot.empty()) return ATexte;
  const String LTexte = MajusculesAlignees(ATexte);
  const String LMot = MajusculesAlignees(AMot);
  String R;
  std::size_t LDebut = 0;
  for (std::size_t P = LTexte.find(LMot); P != String::npos; P = LTexte.find(LMot, P)) {
    if (EstMotEntier(static_cast<Integer>(P) + 1, ATexte, AMot)) {
      R.append(ATexte, LDebut, P - LDebut);
      R += AdapterCasse(ATexte.substr(P, AMot.size()), ARemplacement);
      LDebut = P + AMot.size();
    }
    // Without overlap: the next occurrence starts after this one.
    P += AMot.size();
  }
  R.append(ATexte, LDebut, String::npos);
  return R;
}

void RemplacerTerme(const String& AMot, const String& ARemplacement, bool AEntreCrochets, String& ATexte) {
  if (AMot.empty() || MajusculesAlignees(ATexte).find(MajusculesAlignees(AMot)) == String::npos) return;
  String LRemplacement;
  if (MajusculesAlignees(ATexte) == MajusculesAlignees(Trim(AMot)))
    LRemplacement = ARemplacement;
  else if (AEntreCrochets)
    LRemplacement = u"[" + ARemplacement + u"]";
  else
    LRemplacement = AMot + u" [" + ARemplacement + u"]";
  ATexte = RemplacerMotsEntiers(ATexte, AMot, LRemplacement);
}

void SupprimerMarqueurRemplacement(String& ATexte) {
  const String LMarqueur = cMarqueurRemplacement;
  for (std::size_t P = ATexte.find(LMarqueur); P != String::npos; P = ATexte.find(LMarqueur, P))
    ATexte.erase(P, LMarqueur.size());
}

}  // namespace cy

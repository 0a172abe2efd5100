// Character entity tables and the texts that use them.
#include "foundation/system/EntitesSgml.h"

#include <unordered_map>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/system/UtilitairesChaines.h"

namespace cy {

namespace {

CY_RESOURCESTRING(EntitesSgml, SEntiteInconnue, u"L'entité '%s' est inconnue");
CY_RESOURCESTRING(EntitesSgml, SEntiteNonTerminee, u"Une entité n'est pas terminée dans la chaîne \"%0:s\".");
CY_RESOURCESTRING(EntitesSgml, SErreurUcs4, u"Erreur de conversion UTF-16 vers UCS-4.");

String CaractereDe(Cardinal ACode) {
  if (ACode > 0xFFFF && ACode <= 0x10FFFF) {
    const Cardinal V = ACode - 0x10000;
    return String{static_cast<Char>(0xD800 + (V >> 10)), static_cast<Char>(0xDC00 + (V & 0x3FF))};
  }
  if (ACode > 0x10FFFF) return String(1, u'\uFFFD');
  return String(1, static_cast<Char>(ACode));
}

TArray<Cardinal> EnUcs4(const String& S) {
  TArray<Cardinal> R;
  R.reserve(S.size());
  for (std::size_t I = 0; I < S.size(); ++I) {
    const Char C = S[I];
    if (C >= 0xD800 && C <= 0xDBFF && I + 1 < S.size() && S[I + 1] >= 0xDC00 && S[I + 1] <= 0xDFFF) {
      R.push_back(0x10000 + ((static_cast<Cardinal>(C) - 0xD800) << 10) + (S[I + 1] - 0xDC00));
      ++I;
    } else {
      R.push_back(C);
    }
  }
  return R;
}

bool LireNumero(const String& ATexte, Cardinal& AValeur) {
  String S = ATexte;
  int LBase = 10;
  if (StartsText(u"0x", S)) {
    S.erase(0, 2);
    LBase = 16;
  } else if (!S.empty() && (S[0] == u'x' || S[0] == u'X' || S[0] == u'$')) {
    S.erase(0, 1);
    LBase = 16;
  }
  if (S.empty()) return false;
  UInt64 V = 0;
  for (Char C : S) {
    int D;
    if (C >= u'0' && C <= u'9')
      D = C - u'0';
    else if (LBase == 16 && C >= u'a' && C <= u'f')
      D = C - u'a' + 10;
    else if (LBase == 16 && C >= u'A' && C <= u'F')
      D = C - u'A' + 10;
    else
      return false;
    V = V * static_cast<UInt64>(LBase) + static_cast<UInt64>(D);
    if (V >= 4294967296ULL) return false;
  }
  AValeur = static_cast<Cardinal>(V);
  return true;
}

}  // namespace

TEntiteSgml::TEntiteSgml(Cardinal ACode, const String& ANom)
    : FCode(ACode), FCaractere(CaractereDe(ACode)), FNumerique(u"&#" + UIntToStr(ACode) + u";") {
  FNommee = ANom.empty() ? FNumerique : u"&" + ANom + u";";
}

struct TEntitesSgml::TDictionnaires {
  std::unordered_map<Cardinal, IPtr<IEntiteSgml>> FDictParCaractere;
  std::unordered_map<String, IPtr<IEntiteSgml>> FDictParNom;
};

TEntitesSgml::TEntitesSgml() : FDict(std::make_unique<TDictionnaires>()) {
  AjouterEntite(34, u"quot");
  AjouterEntite(38, u"amp");
  AjouterEntite(60, u"lt");
  AjouterEntite(62, u"gt");
}

TEntitesSgml::~TEntitesSgml() = default;

void TEntitesSgml::AjouterEntite(Cardinal ACode, const String& ANom) {
  if (FDict->FDictParCaractere.count(ACode) || FDict->FDictParNom.count(ANom)) throw EListError(SDuplicateItem);
  IPtr<IEntiteSgml> E(Construire<TEntiteSgml>(ACode, ANom));
  FDict->FDictParCaractere.emplace(ACode, E);
  FDict->FDictParNom.emplace(ANom, E);
}

IPtr<IEntiteSgml> TEntitesSgml::ChercherEntiteParCaractere(Cardinal ACaractere) const {
  auto I = FDict->FDictParCaractere.find(ACaractere);
  if (I != FDict->FDictParCaractere.end()) return I->second;
  return IPtr<IEntiteSgml>(Construire<TEntiteSgml>(ACaractere, String()));
}

bool TEntitesSgml::TryChercherEntiteParNom(const String& ANom, IPtr<IEntiteSgml>& AEntite) const {
  AEntite = nullptr;
  if (!ANom.empty() && ANom[0] == u'#') {
    Cardinal V;
    if (!LireNumero(ANom.substr(1), V)) return false;
    AEntite = ChercherEntiteParCaractere(V);
    return true;
  }
  auto I = FDict->FDictParNom.find(ANom);
  if (I == FDict->FDictParNom.end()) return false;
  AEntite = I->second;
  return true;
}

IPtr<IEntiteSgml> TEntitesSgml::ChercherEntiteParNom(const String& ANom) const {
  IPtr<IEntiteSgml> E;
  if (!TryChercherEntiteParNom(ANom, E)) throw Exception(SEntiteInconnue, ANom);
  return E;
}

TEntitesXml::TEntitesXml() { AjouterEntite(39, u"apos"); }

String EncoderEntitesXml(const String& ATexte, bool AAvecGuillemets) {
  String R = StringReplace(ATexte, u"&", u"&amp;");
  R = StringReplace(R, u"<", u"&lt;");
  R = StringReplace(R, u">", u"&gt;");
  if (AAvecGuillemets) R = StringReplace(R, u"\"", u"&quot;");
  return R;
}

String DecoderEntitesXml(const String& ATexte, bool AAvecGuillemets) {
  String R = ATexte;
  if (AAvecGuillemets) R = StringReplace(R, u"&quot;", u"\"");
  R = StringReplace(R, u"&gt;", u">");
  R = StringReplace(R, u"&lt;", u"<");
  return StringReplace(R, u"&amp;", u"&");
}

String DecoderEntites(const String& ATexte, const TEntitesSgml& ATable, bool AUniquementAuDela127) {
  struct TNom {
    String Nom;
    String Caractere;
  };
  TArray<TNom> LNoms;
  std::unordered_map<String, bool> LVus;
  std::size_t P = ATexte.find(u'&');
  while (P != String::npos) {
    const std::size_t LFin = ATexte.find(u';', P + 1);
    if (LFin == String::npos) throw Exception(SEntiteNonTerminee, ATexte);
    const String LNom = ATexte.substr(P + 1, LFin - P - 1);
    if (LVus.emplace(LNom, true).second) {
      IPtr<IEntiteSgml> E = ATable.ChercherEntiteParNom(LNom);
      if (!AUniquementAuDela127 || E->GetCode() > 127) LNoms.push_back({LNom, E->GetCaractere()});
    }
    P = ATexte.find(u'&', LFin + 1);
  }
  String R = ATexte;
  bool LEsperluette = false;
  for (const TNom& N : LNoms) {
    if (N.Caractere == u"&") {
      LEsperluette = true;
      continue;
    }
    R = StringReplace(R, u"&" + N.Nom + u";", N.Caractere);
  }
  if (LEsperluette) {
    for (const TNom& N : LNoms)
      if (N.Caractere == u"&" && N.Nom != u"amp") R = StringReplace(R, u"&" + N.Nom + u";", u"&amp;");
    R = StringReplace(R, u"&amp;", u"&");
  }
  return R;
}

String EncoderCaracteresHorsEncodage(const String& ATexte, const TEncoding* AEncodage, const TEntitesSgml& ATable) {
  String R = ATexte;
  for (;;) {
    const String LConverti = ConvertirParEncodage(R, AEncodage);
    if (LConverti == R) return R;
    const TArray<Cardinal> A = EnUcs4(R), B = EnUcs4(LConverti);
    const std::size_t N = std::min(A.size(), B.size());
    std::size_t I = 0;
    while (I < N && A[I] == B[I]) ++I;
    if (I == N) throw Exception(SErreurUcs4);
    IPtr<IEntiteSgml> E = ATable.ChercherEntiteParCaractere(A[I]);
    const String LSuivant = StringReplace(R, E->GetCaractere(), E->GetEntiteNommee());
    // An encoding that cannot carry the entity text itself would loop forever.
    if (LSuivant == R) throw Exception(SErreurUcs4);
    R = LSuivant;
  }
}

String SautsDeLigneEnHtml(const String& ATexte) { return StringReplace(ATexte, u"\r\n", u"<br>\r\n"); }

}  // namespace cy

#include "net/HttpChaine.h"

#include <algorithm>

#include "foundation/base/Chaine.h"
#include "foundation/system/JSONUtilitaire.h"

namespace cy {

String THttpChaine::BooleanToString(Boolean AValeur) { return AValeur ? u"true" : u"false"; }

String THttpChaine::TypeDomaineCycleToString(TypeDomaine ADomaine) {
  String R(62, u'0');
  for (Byte C = TypeDomaine::CPremierCycle; C <= TypeDomaine::CDernierCycle; ++C)
    if (ADomaine.Contient(C)) R[C - 1u] = u'1';
  return R;
}

Cardinal THttpChaine::StringToCardinal(const String& ATexte) {
  Int64 V;
  if (!TryStrToInt64(ATexte, V) || V < 0) return 0;
  return static_cast<Cardinal>(static_cast<UInt64>(V) & 0xFFFFFFFFu);
}

String THttpChaine::CardinalToString(Cardinal AValeur, Integer ALargeur) {
  String R = UIntToStr(AValeur);
  if (ALargeur > static_cast<Integer>(R.size())) R.insert(0, static_cast<std::size_t>(ALargeur) - R.size(), u'0');
  return R;
}

Cardinal THttpChaine::StringToTColor(const String& ATexte) { return TJSONUtilitaire::StringToTColor(ATexte); }

String THttpChaine::TColorToString(Cardinal ACouleur) { return TJSONUtilitaire::TColorToString(ACouleur); }

Boolean THttpChaine::StringToEnsembleCardinal(const String& ATexte, TypeEnsemble<Cardinal>& AEnsemble) {
  AEnsemble.Clear();
  TArray<Cardinal> LValeurs;
  auto Ajouter = [&LValeurs](Int64 ADebut, Int64 AFin) {
    if (AFin < ADebut) return true;
    if (AFin - ADebut + 1 > cMaxValeursEnsemble - static_cast<Int64>(LValeurs.size())) return false;
    for (Int64 V = ADebut; V <= AFin; ++V) LValeurs.push_back(static_cast<Cardinal>(V));
    return true;
  };
  auto LireEntier = [](const String& S, Int64& V) {
    Integer I;
    if (!TryStrToInt(S, I) || I < 0) return false;
    V = I;
    return true;
  };
  if (ATexte.size() >= 2 && ATexte.front() == u'[' && ATexte.back() == u']') {
    const String LInterieur = ATexte.substr(1, ATexte.size() - 2);
    std::size_t LDebut = 0;
    // "[]" is the empty set, as it is written.
    while (!LInterieur.empty() && LDebut <= LInterieur.size()) {
      const std::size_t LFin = std::min(LInterieur.find(u',', LDebut), LInterieur.size());
      const String LItem = LInterieur.substr(LDebut, LFin - LDebut);
      const std::size_t LPoints = LItem.find(u"..");
      Int64 A, B;
      bool LOk;
      if (LPoints != String::npos)
        LOk = LireEntier(LItem.substr(0, LPoints), A) && LireEntier(LItem.substr(LPoints + 2), B) && Ajouter(A, B);
      else
        LOk = LireEntier(LItem, A) && Ajouter(A, A);
      if (!LOk) return false;
      LDebut = LFin + 1;
    }
  } else {
    for (std::size_t P = 0; P < ATexte.size(); ++P)
      if (ATexte[P] == u'1' && !Ajouter(static_cast<Int64>(P), static_cast<Int64>(P))) return false;
  }
  std::sort(LValeurs.begin(), LValeurs.end());
  LValeurs.erase(std::unique(LValeurs.begin(), LValeurs.end()), LValeurs.end());
  AEnsemble.Assign(std::span<const Cardinal>(LValeurs));
  return true;
}

String THttpChaine::EnsembleCardinalToString(const TypeEnsemble<Cardinal>& AEnsemble) {
  const TArray<Cardinal> V = AEnsemble.Items();
  String R = u"[";
  for (std::size_t I = 0; I < V.size();) {
    std::size_t J = I;
    while (J + 1 < V.size() && V[J + 1] == V[J] + 1) ++J;
    if (I > 0) R += u",";
    if (J - I >= 2) {
      R += UIntToStr(V[I]);
      R += u"..";
      R += UIntToStr(V[J]);
    } else {
      R += UIntToStr(V[I]);
      if (J > I) {
        R += u",";
        R += UIntToStr(V[J]);
      }
    }
    I = J + 1;
  }
  return R + u"]";
}

}  // namespace cy

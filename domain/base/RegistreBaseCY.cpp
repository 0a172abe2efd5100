#include "domain/base/RegistreBaseCY.h"

#include <map>

#include "foundation/base/Classe.h"

namespace cy {

namespace detail_RegistreBaseCY {

std::map<String, TCreateurRegistreBaseCY, std::less<>>& Createurs() {
  static std::map<String, TCreateurRegistreBaseCY, std::less<>> sCreateurs;
  return sCreateurs;
}

}  // namespace detail_RegistreBaseCY

void EnregistrerCreateurBaseCY(const char16_t* AClasse, TCreateurRegistreBaseCY ACreateur) {
  detail_RegistreBaseCY::Createurs()[String(AClasse)] = ACreateur;
}

TCreateurRegistreBaseCY CreateurBaseCY(std::u16string_view AClasse) {
  const auto& L = detail_RegistreBaseCY::Createurs();
  const auto I = L.find(AClasse);
  return I == L.end() ? nullptr : I->second;
}

TCreateurRegistreBaseCY TypeEntreeRegistreBaseCY::Createur() const {
  TCreateurRegistreBaseCY L = Construite ? (Creer ? Creer : CreateurBaseCY(Classe)) : nullptr;
  if (!L) throw Exception(SClasseNonConstruite, String(Classe));
  return L;
}

Integer TypeRegistreBaseCY::Rang(std::span<const TypeEntreeRegistreBaseCY> AListe, std::u16string_view AClasse) {
  for (std::size_t I = 0; I < AListe.size(); ++I)
    if (AListe[I].Classe && AClasse == AListe[I].Classe) return static_cast<Integer>(I);
  return -1;
}

Integer TypeRegistreBaseCY::RangRequetes(std::u16string_view AClasse) const {
  const Integer R = Rang(Requetes, AClasse);
  if (R >= 0) return R;
  const Integer V = Rang(RequetesVisu, AClasse);
  return V >= 0 ? static_cast<Integer>(Requetes.size()) + V : -1;
}

bool TContexteRegistreBaseCY::DeLaClasse(const TObject* AObjet, std::u16string_view AClasse) {
  for (TClass C = AObjet->ClassType(); C; C = C->Parent)
    if (AClasse == C->Nom) return true;
  return false;
}

Integer TypeRegistreBaseCY::NombreConstruites(std::span<const TypeEntreeRegistreBaseCY> AListe) {
  Integer N = 0;
  for (const TypeEntreeRegistreBaseCY& E : AListe) N += E.EstConstruite() ? 1 : 0;
  return N;
}

}  // namespace cy

// The product's registries, expanded at build time from domain/base/RegistreBaseCY.txt.
#include "RegistreBaseCY_Genere.inc"

#include "domain/vocabulaire/EnumerationsStages.h"

#include "foundation/base/Format.h"

namespace cy {

CY_DEFINIR_ENUMERATIONS(CY_ENUMERATIONS_STAGES)

namespace {

CY_RESOURCESTRING(Type_Devise, SEuro, u"euro");
CY_RESOURCESTRING(Type_Devise, SEuros, u"euros");
CY_RESOURCESTRING(Type_Devise, SRoupie, u"rupee");

constexpr TResourceString cTextesContratAlternance[] = {
    {u"Type_TypeContratAlternance_Professionnalisation", u"Professionnalisation"},
    {u"Type_TypeContratAlternance_Apprentissage", u"Apprentissage"},
    {u"Type_TypeContratAlternance_Indefini", u"Indéfini"},
    {u"Type_TypeContratAlternance_Autre", u"Autre contrat"}};
static_assert(std::size(cTextesContratAlternance) == static_cast<std::size_t>(NombreValeurs<TypeTypeContratAlternance>()));

constexpr TResourceString cTextesRupture[] = {{u"Type_RuptureALinitiative_Entreprise", u"Entreprise"},
                                              {u"Type_RuptureALinitiative_Etudiant", u"Etudiant"}};

constexpr TResourceString cTextesCotisation[] = {
    {nullptr, nullptr}, {u"Type_Cotisation_Oui", u"Oui"}, {u"Type_Cotisation_Non", u"Non"}};

}  // namespace

String TexteDevise(TypeDevise ADevise, Double AMontant) {
  switch (ADevise) {
    case DCH_Euro: return u"€";
    case DCH_Dollar: return u"$";
    case DCH_LivreSterling: return u"£";
    case DCH_EuroEnLettres: return LoadResString(AMontant > 0 && AMontant <= 1 ? SEuro : SEuros);
    case DCH_FrancSuisse: return u"CHF";
    case DCH_FrancPacifique: return u"XPF";
    case DCH_RoupieIndienne: return LoadResString(SRoupie);
    case DCH_RealBresilien: return u"R$";
  }
  return String();
}

String MontantEnTexte(Double AMontant, TypeDevise ADevise, bool AGrandEspace) {
  return Format(u"%.2n", AMontant) + (AGrandEspace ? u"   " : u" ") + TexteDevise(ADevise, AMontant);
}

String TexteTypeContratAlternance(TypeTypeContratAlternance AType) {
  return TexteDeTable(cTextesContratAlternance, std::size(cTextesContratAlternance), AType);
}

String TexteRuptureALInitiative(TypeRuptureALInitiative AInitiative) {
  return TexteDeTable(cTextesRupture, std::size(cTextesRupture), AInitiative);
}

String TexteCotisation(TypeCotisation ACotisation) {
  return TexteDeTable(cTextesCotisation, std::size(cTextesCotisation), ACotisation);
}

String TexteRemuneration(TypeRemuneration ARemuneration) {
  return TypeInfo<TypeRemuneration>()->NomValeur(ARemuneration);
}

}  // namespace cy

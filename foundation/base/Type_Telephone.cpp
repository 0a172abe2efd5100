#include "foundation/base/Type_Telephone.h"

namespace cy {

namespace {
constexpr std::size_t cChiffresNumeroMax = 12;
constexpr std::size_t cLargeurIndicatif = 3;
}  // namespace

String ChiffresSeulement(const String& AChaine) {
  String R;
  R.reserve(AChaine.size());
  for (Char C : AChaine)
    if (C >= u'0' && C <= u'9') R.push_back(C);
  return R;
}

TypeTelephone TypeTelephone::Create(const String& AIndicatif, const String& ANumero) {
  TypeTelephone R;
  R.SetIndicatif(AIndicatif);
  R.SetNumero(ANumero);
  return R;
}

void TypeTelephone::SetNumero(const String& AValeur) {
  FNumero = ChiffresSeulement(AValeur);
  if (FNumero.size() > cChiffresNumeroMax) FNumero.erase(0, FNumero.size() - cChiffresNumeroMax);
}

String TypeTelephone::NumeroFormate() const {
  const String LChiffres = GetNumero();
  String R;
  // The first group holds one digit when the count is odd.
  for (std::size_t I = 0; I < LChiffres.size(); ++I) {
    if (I > 0 && (LChiffres.size() - I) % 2 == 0) R.push_back(u' ');
    R.push_back(LChiffres[I]);
  }
  return R;
}

String TypeTelephone::IndicatifFormate() const {
  const String LChiffres = GetIndicatif();
  String R = u"(+ ";
  if (LChiffres.size() < cLargeurIndicatif) R.append(cLargeurIndicatif - LChiffres.size(), u' ');
  R += LChiffres;
  R.push_back(u')');
  return R;
}

}  // namespace cy

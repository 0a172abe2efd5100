#include "foundation/base/Type_Telephone.h"

#include "foundation/base/Chaine.h"
#include "foundation/base/Format.h"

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

bool EstNumeroValide(const TypeTelephone& ATelephone) {
  const String LNumero = ATelephone.GetNumero();
  if (LNumero.empty() || ATelephone.GetIndicatif().empty()) return false;
  Int64 V = 0;
  return TryStrToInt64(LNumero, V) && V != 0;
}

TypeTelephone TypeTelephone::AvecIndicatifParDefaut(const TypeTelephone& ATelephone, const String& AIndicatifParDefaut) {
  TypeTelephone R = ATelephone;
  if (!R.GetNumero().empty() && R.GetIndicatif().empty()) R.SetIndicatif(AIndicatifParDefaut);
  return R;
}

TypeTelephone TypeTelephone::AvecIndicatifParDefautEtAvertissement(const TypeTelephone& ATelephone,
                                                                   const String& AIndicatifParDefaut,
                                                                   String& AAvertissement) {
  AAvertissement.clear();
  TypeTelephone R = ATelephone;
  if (!R.GetNumero().empty() && R.GetIndicatif().empty()) {
    R.SetIndicatif(AIndicatifParDefaut);
    AAvertissement = Format(LoadResString(SIndicatifParDefaut), AIndicatifParDefaut);
  }
  return R;
}

String TypeTelephone::NumeroTelephoneFormatePourSMS(const String& ATelIndicatif, const String& ATelNumero) {
  if (ATelIndicatif.empty() || !EstNumeroValide(Create(ATelIndicatif, ATelNumero))) return ATelNumero;
  String R;
  if (ATelNumero.empty() || ATelNumero[0] != u'0' || ATelIndicatif == CIndicatifZeroConserve)
    R = ATelIndicatif + Trim(ATelNumero);
  else
    R = ATelIndicatif + ATelNumero.substr(1);
  if (ATelIndicatif.rfind(u"+", 0) != 0 && ATelIndicatif.rfind(u"00", 0) != 0) R.insert(R.begin(), u'+');
  return R;
}

}  // namespace cy

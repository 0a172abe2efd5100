#include "foundation/runtime/InfosBrenva.h"

#include "foundation/base/ResourceString.h"

namespace cy {

// The language of the user interface, as the translations give it.
CY_RESOURCESTRING(InfosBrenva, SCodeLangueRedirection, u"fr");

namespace {

// Contact values of the maker and its distributors. They are configuration
// data of this installation of the product; the choice rules below are fixed.
struct TContact {
  const char16_t* Nom;
  const char16_t* Adresse1;
  const char16_t* Adresse2;
  const char16_t* SiteWEB;
  const char16_t* Telephone;
  const char16_t* Fax;
  const char16_t* MailSAV;
  const char16_t* MailCode;  // empty: the after-sales address is repeated
  const char16_t* SiteWEBML;
  const char16_t* UrlAssistance;
};

constexpr const char16_t* cNomMaker = u"Brenva";
constexpr const char16_t* cSiteMaker = u"https://www.brenva.example";
constexpr const char16_t* cSiteMakerUSA = u"https://www.brenva.example/us";
constexpr const char16_t* cMentionsMaker = u"https://www.brenva.example/mentions-legales";
constexpr const char16_t* cAssistanceMaker = u"https://assistance.brenva.example";
constexpr const char16_t* cMailSAVMaker = u"support@brenva.example";
constexpr const char16_t* cMailCodeMaker = u"codes@brenva.example";
constexpr const char16_t* cRue = u"1 rue des Glaciers";
constexpr const char16_t* cVille = u"74400 Chamonix";
constexpr const char16_t* cTelNational = u"04 50 00 00 00";
constexpr const char16_t* cFaxNational = u"04 50 00 00 01";
constexpr const char16_t* cTelInternational = u"+33 4 50 00 00 00";
constexpr const char16_t* cFaxInternational = u"+33 4 50 00 00 01";

const TContact cItalie{u"Brenva Italia", u"Via dei Ghiacciai 1", u"11013 Courmayeur", u"https://www.brenva-italia.example",
                       u"+39 0165 000000", u"+39 0165 000001", u"assistenza@brenva-italia.example", u"",
                       u"https://www.brenva-italia.example/note-legali", u"https://assistenza.brenva-italia.example"};
const TContact cBelgique{u"Distribution Belgique", u"1 avenue des Arts", u"1000 Bruxelles", cSiteMaker,
                         u"+32 2 000 00 00", u"+32 2 000 00 01", u"support@distribution-belgique.example", u"",
                         cMentionsMaker, u""};
const TContact cPaysBas{u"Distributie Nederland", u"Kerkstraat 1", u"1017 Amsterdam", u"https://www.distributie-nl.example",
                        u"+31 20 000 0000", u"+31 20 000 0001", u"support@distributie-nl.example", u"", cMentionsMaker, u""};
const TContact cCanada{u"Distribution Canada", u"1 rue Sainte-Catherine", u"Montréal QC H2X 1K4",
                       u"https://www.distribution-canada.example", u"+1 514 000 0000", u"+1 514 000 0001",
                       u"support@distribution-canada.example", u"", cMentionsMaker, u""};

// The products that have an after-sales address, and those that also have a
// second address, by ordinal.
constexpr int cProduitsSAV[] = {2, 3, 4, 9, 10, 16, 17};
constexpr int cProduitsCode[] = {2, 3, 4};

void Remplir(TypeInfosBrenva& R, const TContact& C) {
  R.Nom = C.Nom;
  R.Adresse1 = C.Adresse1;
  R.Adresse2 = C.Adresse2;
  R.SiteWEB = C.SiteWEB;
  R.Telephone = C.Telephone;
  R.Fax = C.Fax;
  R.SiteWEBML = C.SiteWEBML;
  R.UrlAssistance = C.UrlAssistance;
  const String LCode = *C.MailCode ? C.MailCode : C.MailSAV;
  for (int P : cProduitsSAV) R.AdresseMailSAV[P] = C.MailSAV;
  for (int P : cProduitsCode) R.AdresseMailCode[P] = LCode;
}

// The maker's head office, in the national or the international form.
TContact Maker(bool AInternational, const char16_t* APays, bool AUSA) {
  TContact C{cNomMaker, cRue, cVille, AUSA ? cSiteMakerUSA : cSiteMaker,
             AInternational ? cTelInternational : cTelNational, AInternational ? cFaxInternational : cFaxNational,
             cMailSAVMaker, cMailCodeMaker, cMentionsMaker, cAssistanceMaker};
  if (APays) {
    // The international record: postcode and town first, then the country.
    C.Adresse1 = cVille;
    C.Adresse2 = APays;
  }
  return C;
}

}  // namespace

TypeInfosBrenva GetInfosBrenvaPays(TypePaysDistribution APays) {
  TypeInfosBrenva R;
  switch (APays) {
    case FRANCE:
      Remplir(R, Maker(false, nullptr, false));
      R.Adresse1.clear();
      R.AdresseMailSAV[11] = u"hebergement@brenva.example";
      R.AdresseMailSAV[12] = cMailSAVMaker;
      R.AdresseMailCode[11] = cMailCodeMaker;
      break;
    case ITALIE: Remplir(R, cItalie); break;
    case BELGIQUE: Remplir(R, cBelgique); break;
    case SUISSE: Remplir(R, Maker(true, u"France", false)); break;
    case ALLEMAGNE: Remplir(R, Maker(true, u"France", false)); break;
    case ANGLETERRE: Remplir(R, Maker(true, u"France", false)); break;
    case MAROC: Remplir(R, Maker(true, u"France", false)); break;
    case PAYSBAS: Remplir(R, cPaysBas); break;
    case CANADA:
      Remplir(R, cCanada);
      // One product only.
      for (String& A : R.AdresseMailSAV) A.clear();
      for (String& A : R.AdresseMailCode) A.clear();
      R.AdresseMailSAV[2] = cCanada.MailSAV;
      R.AdresseMailCode[2] = cCanada.MailSAV;
      break;
    case USA:
      Remplir(R, Maker(true, u"France", true));
      R.Adresse1.clear();
      R.Adresse2 = cVille;
      break;
  }
  R.FaxCode = R.Fax;
  R.UrlServiceWebRGPD = GetUrlServiceWebRGPD(APays);
  return R;
}

TypeInfosBrenva GetInfosBrenva(IInformationApplication* AInformationApplication) {
  return GetInfosBrenvaPays(AInformationApplication->GetPaysDistribution());
}

String GetUrlServiceWebRGPD(TypePaysDistribution APays) {
  switch (APays) {
    case ITALIE: return u"https://sav.brenva.example/it/rgpd";
    case BELGIQUE:
    case PAYSBAS:
    case CANADA: return {};
    default: return u"https://sav.brenva.example/rgpd";
  }
}

String GetUrlRedirectionTelechargement(TypeProduitBrenva AProduit, TypeGenreApplicationBrenva AGenreApp,
                                       const TypeVersion& AVersion, TypePaysDistribution APays, const String& AFlag) {
  return String(cSiteMaker) + u"/redirect.php?composant=" + CodeGenreApplicationBrenva(AGenreApp) +
         u"&produit=" + CodeProduitBrenva(AProduit) + u"&distrib=" + CodePaysDistribution(APays) +
         u"&version=" + AVersion.EnChaine(u".") + u"&lg=" + LoadResString(SCodeLangueRedirection) +
         u"&page=TelechargementCible&flag=" + AFlag;
}

}  // namespace cy

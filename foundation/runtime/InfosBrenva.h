// The contact details of the party that serves the customer (the maker or,
// in some countries, a distributor), chosen from the distribution country of
// the running program, and the maker's download-redirection address.
#pragma once

#include "foundation/runtime/InformationApplication.h"
#include "foundation/runtime/ProduitBrenva.h"

namespace cy {

constexpr std::size_t NombreProduitsBrenva = MaxEnumeration(static_cast<const TypeProduitBrenva*>(nullptr)) + 1;

struct TypeInfosBrenva {
  String Nom;
  String Adresse1;
  String Adresse2;
  String SiteWEB;
  String Telephone;
  String Fax;
  String FaxCode;  // always equal to Fax
  // One address per product; empty for products without one.
  String AdresseMailSAV[NombreProduitsBrenva];
  String AdresseMailCode[NombreProduitsBrenva];
  String SiteWEBML;
  String UrlAssistance;
  String UrlServiceWebRGPD;
};

// The record for the distribution country of the application.
TypeInfosBrenva GetInfosBrenva(IInformationApplication* AInformationApplication);
TypeInfosBrenva GetInfosBrenvaPays(TypePaysDistribution APays);
// The after-sales web service that handles personal-data requests; empty for
// the distributors' countries.
String GetUrlServiceWebRGPD(TypePaysDistribution APays);
// The maker's redirection towards the download of a product's version; the
// values are inserted as they are.
String GetUrlRedirectionTelechargement(TypeProduitBrenva AProduit, TypeGenreApplicationBrenva AGenreApp,
                                       const TypeVersion& AVersion, TypePaysDistribution APays, const String& AFlag);

}  // namespace cy

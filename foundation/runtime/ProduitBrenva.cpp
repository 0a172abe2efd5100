#include "foundation/runtime/ProduitBrenva.h"

#include "foundation/base/Format.h"
#include "foundation/base/ResourceString.h"

namespace cy {

namespace {
CY_RESOURCESTRING(ProduitBrenva, SMonoposte, u"Monoposte");
CY_RESOURCESTRING(ProduitBrenva, SClient, u"Client");
CY_RESOURCESTRING(ProduitBrenva, SServeur, u"Serveur");
CY_RESOURCESTRING(ProduitBrenva, SRelais, u"Relais");
CY_RESOURCESTRING(ProduitBrenva, SPointNet, u".net");
CY_RESOURCESTRING(ProduitBrenva, SControleur, u"Contrôleur");
CY_RESOURCESTRING(ProduitBrenva, SServiceWeb, u"Service web");
CY_RESOURCESTRING(ProduitBrenva, SAdminServeur, u"Administration Serveur");
CY_RESOURCESTRING(ProduitBrenva, SAdminRelais, u"Administration Relais");
CY_RESOURCESTRING(ProduitBrenva, SAdminColle, u"Administration %s%s");
CY_RESOURCESTRING(ProduitBrenva, SAdminControleur, u"Administration Contrôleur");
CY_RESOURCESTRING(ProduitBrenva, SAdminEspace, u"Administration %s %s");
CY_RESOURCESTRING(ProduitBrenva, SSurveillant, u"Surveillant");
CY_RESOURCESTRING(ProduitBrenva, SPointData, u".data");
CY_RESOURCESTRING(ProduitBrenva, SApplication, u"Application");

String Mot(const TResourceString& R) { return LoadResString(R); }
}  // namespace

String CodeProduitBrenva(TypeProduitBrenva AProduit) {
  if (AProduit == PBV_NONASSIGNE) return String();
  if (AProduit == PBV_CY) return u"CALYRA";
  if (AProduit == PBV_TABULAPRIM) return u"TABPRIM";
  return TypeInfo<TypeProduitBrenva>()->NomValeur(AProduit).substr(4);
}

String NomAffichageProduitBrenva(TypeProduitBrenva AProduit) {
  if (AProduit == PBV_CY) return u"Tabula Ostrel";
  if (AProduit == PBV_TABULAPRIM) return u"Tabula Primaire";
  return CodeProduitBrenva(AProduit);
}

String CodeGenreApplicationBrenva(TypeGenreApplicationBrenva AGenre) {
  static const char16_t* const cCodes[] = {
      u"MONOPOSTE",    u"CLIENT",      u"SERVEUR",         u"RELAIS",          u"POINTNET",        u"CONTROLEUR",
      u"SERVICEWEB",   u"ADMINSERVEUR", u"ADMINRELAIS",    u"ADMINSERVEURHTTP", u"ADMINCONTROLEUR", u"ADMINSERVICEWEB",
      u"Docenta",      u"INDEFINI",    u"SURVEILLANT",     u"ADMINCLIENTECHANGEDATA", u"CLIENTECHANGEDATA"};
  return cCodes[AGenre];
}

String LibelleGenreApplicationBrenva(TypeGenreApplicationBrenva AGenre, const String& N) {
  switch (AGenre) {
    case GAI_Monoposte: return N + u" " + Mot(SMonoposte);
    case GAI_Client: return Mot(SClient) + u" " + N;
    case GAI_ServeurDonnees: return Mot(SServeur) + u" " + N;
    case GAI_Relais: return Mot(SRelais) + u" " + N;
    case GAI_ServeurHttp: return N + Mot(SPointNet);
    case GAI_Controleur: return Mot(SControleur) + u" " + N;
    case GAI_ServiceWeb: return Mot(SServiceWeb) + u" " + N;
    case GAI_AdminServeurDonnees: return Mot(SAdminServeur) + u" " + N;
    case GAI_AdminRelais: return Mot(SAdminRelais) + u" " + N;
    case GAI_AdminServeurHttp: return Format(Mot(SAdminColle), N, Mot(SPointNet));
    case GAI_AdminControleur: return Mot(SAdminControleur) + u" " + N;
    case GAI_AdminServiceWeb: return Format(Mot(SAdminEspace), Mot(SServiceWeb), N);
    case GAI_Docenta: return Mot(SApplication) + u" " + N;
    case GAI_Indefini: return Mot(SApplication) + u" " + N;
    case GAI_Surveillant: return Mot(SSurveillant) + u" " + N;
    case GAI_AdminClientEchangeData: return Format(Mot(SAdminColle), N, Mot(SPointData));
    case GAI_ClientEchangeData: return N + Mot(SPointData);
  }
  return N;
}

String CodePaysDistribution(TypePaysDistribution APays) {
  static const char16_t* const cCodes[] = {u"FR", u"IT", u"BE", u"CH", u"NL", u"DE", u"GB", u"MA", u"CA", u"US"};
  return cCodes[APays];
}

String MotPlateforme(TypePlateforme APlateforme) { return APlateforme == win32 ? u"32bit" : u"64bit"; }

TypePlateforme PlateformeProgramme() { return sizeof(void*) == 8 ? linux64 : win32; }

}  // namespace cy

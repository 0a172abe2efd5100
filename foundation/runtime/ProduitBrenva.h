// The product vocabulary the runtime describes the running program with: the
// maker's products, the kinds of module, the distribution countries and the
// platforms, with their code texts and display names.
#pragma once

#include "foundation/base/TypeInfo.h"
#include "foundation/system/Version.h"

namespace cy {

CY_ENUM(TypeProduitBrenva, PBV_NONASSIGNE, PBV_MERIDA, PBV_HORALIS, PBV_TABULA, PBV_CY, PBV_BASECOMPTES,
        PBV_SRVESSAI, PBV_GARDIEN, PBV_ATELIER, PBV_CONSOLEHEBCY, PBV_CONSOLEHEBTAB, PBV_TABULAPRIM,
        PBV_CONSOLEHEBTABPRIM, PBV_PASSERELLESUPPORT, PBV_MASQUEUR, PBV_INSTALLATEURBV, PBV_CONSOLEHEBHOR,
        PBV_CONSOLEHEBTO);

// The product's code: the value name without "PBV_", "CALYRA" for this
// product, "TABPRIM" for the primary-school product, empty for none.
String CodeProduitBrenva(TypeProduitBrenva AProduit);
// "Tabula Ostrel" for this product, "Tabula Primaire" for the primary-school one, else the code.
String NomAffichageProduitBrenva(TypeProduitBrenva AProduit);

CY_ENUM(TypeGenreApplicationBrenva, GAI_Monoposte, GAI_Client, GAI_ServeurDonnees, GAI_Relais, GAI_ServeurHttp,
        GAI_Controleur, GAI_ServiceWeb, GAI_AdminServeurDonnees, GAI_AdminRelais, GAI_AdminServeurHttp,
        GAI_AdminControleur, GAI_AdminServiceWeb, GAI_Docenta, GAI_Indefini, GAI_Surveillant,
        GAI_AdminClientEchangeData, GAI_ClientEchangeData);

// The kind's code text (not translated), used in names and files.
String CodeGenreApplicationBrenva(TypeGenreApplicationBrenva AGenre);
// The label of a kind of module of the product whose display name is ANomProduit.
String LibelleGenreApplicationBrenva(TypeGenreApplicationBrenva AGenre, const String& ANomProduit);

CY_ENUM(TypePaysDistribution, FRANCE, ITALIE, BELGIQUE, SUISSE, PAYSBAS, ALLEMAGNE, ANGLETERRE, MAROC, CANADA, USA);

// The two-letter code (FR, IT, BE, CH, NL, DE, GB, MA, CA, US).
String CodePaysDistribution(TypePaysDistribution APays);

// The platform the program was built for (TypePlateforme comes with the
// versions); this system runs on 64-bit Linux.
String MotPlateforme(TypePlateforme APlateforme);  // "32bit" / "64bit"
TypePlateforme PlateformeProgramme();

}  // namespace cy

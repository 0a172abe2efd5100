#include "users/uti/GestionnairesArticlesInitiauxUTI.h"

#include <exception>

#include "users/uti/BaseXiUTI.h"
#include "users/uti/ServiceUTI_ServeurDonnees.h"
#include "users/uti/TableUTI_ServeurDonnees.h"

namespace cy {

void TGestionnaireServeursDonneesInitiauxMonoServeur::CompleterArticlesInitiaux(Boolean ARechercheSeule) {
  TXiServeurDonnees* LTable = FBaseUTI ? FBaseUTI->GetServeursDonnees() : nullptr;
  if (!LTable) throw Exception(STableArticlesInitiauxNonConstruite, String(u"TXiServeurDonnees"));
  Cardinal LNumero = LTable->NumeroDeNomSysteme(cNomSystemeMonoServeur);
  if (LNumero == 0 && !ARechercheSeule) {
    // The creation travels like any other change of the user base; its
    // failure leaves the installation without built-in server (number 0).
    try {
      Cardinal LCree = 0;
      GetServiceServeurDonnees(FBaseUTI)->Creer(cNomSystemeMonoServeur, false, LCree);
      LNumero = LTable->ExisteArticle(LCree) ? LCree : LTable->NumeroDeNomSysteme(cNomSystemeMonoServeur);
    } catch (const std::exception&) {
      LNumero = 0;
    }
  }
  LTable->SetNumeroServeurParDefaut(LNumero);
}

void TGestionnaireUtilisateursInitiaux::CompleterArticlesInitiaux(Boolean) {
  throw Exception(STableArticlesInitiauxNonConstruite, String(u"TXiUtilisateur"));
}

void TGestionnaireGroupesUtilisateursInitiaux::CompleterArticlesInitiaux(Boolean) {
  throw Exception(STableArticlesInitiauxNonConstruite, String(u"TXiGroupeUtilisateurs"));
}

}  // namespace cy

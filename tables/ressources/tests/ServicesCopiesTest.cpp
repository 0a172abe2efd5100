// The service interfaces of the user copies and user-group copies against
// the catalogue: GUID, parent, number of operations, first and last, and every
// operation with its parameters (Supprimer answers a result in both).
#include <gtest/gtest.h>

#include "domain/interfaces/tests/OutilsServicesTest.h"
#include "tables/ressources/ServiceCY_CopieGroupeUtilisateur.h"
#include "tables/ressources/ServiceCY_CopieUtilisateur.h"

namespace test_ServicesCopiesTest {

using namespace ::cy;
using namespace ::cy::test_OutilsServices;

TEST(ServicesCopies, DeclarationsSelonLeCatalogue) {
  const CasService cCas[] = {
      CY_CAS_SERVICE(IServiceCopieGroupeUtilisateur, "{118478B5-5B4F-4B01-9CC3-575A827A8975}", IInvokable, 4, "Creer",
                     "SupprimerTableau",
                     u"Creer(AOriginal,ANom,>ANumeroCree) ModifierNom(ANumeroCopieGroupeUtilisateur,ANom) "
                     u"Supprimer(>Result,ANumeroCopieGroupeUtilisateur) "
                     u"SupprimerTableau(>Result,ATableauCopieGroupeUtilisateur,AOption)"),
      CY_CAS_SERVICE(IServiceCopieUtilisateur, "{0C3EA7A0-D00A-45BA-92CC-E4CEFE52C2F0}", IInvokable, 6, "Creer",
                     "ModifierEspacePNetDuTableau",
                     u"Creer(AOriginal,ANom,>ANumeroCree) Supprimer(>Result,ANumeroCopieUtilisateur) "
                     u"SupprimerTableau(>Result,ATableauCopieUtilisateur,AOption) "
                     u"TransfererLesDonneesProprietairesA(ANumeroCopieUtilisateur,ANumeroRemplacant) "
                     u"ModifierEspacePNet(ANumeroCopieUtilisateur,AEspacePNet) "
                     u"ModifierEspacePNetDuTableau(>Result,ATableauCopieUtilisateur,AEspacePNet,AOption)"),
  };
  VerifierCatalogue(cCas, std::size(cCas));
}

}  // namespace test_ServicesCopiesTest

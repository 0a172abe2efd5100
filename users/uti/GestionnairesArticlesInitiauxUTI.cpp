#include "users/uti/GestionnairesArticlesInitiauxUTI.h"

#include <exception>

#include "users/uti/BaseXiUTI.h"
#include "users/uti/ServiceUTI_GroupeUtilisateurs.h"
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

namespace detail_GestionnairesArticlesInitiauxUTI {

TXiGroupeUtilisateurs* TableGroupes(TBaseXiUTI* ABase) {
  auto* L = ABase ? dynamic_cast<TXiGroupeUtilisateurs*>(ABase->TableNom(u"TXiGroupeUtilisateurs")) : nullptr;
  if (!L) throw Exception(STableArticlesInitiauxNonConstruite, String(u"TXiGroupeUtilisateurs"));
  return L;
}

}  // namespace detail_GestionnairesArticlesInitiauxUTI

using detail_GestionnairesArticlesInitiauxUTI::TableGroupes;

Cardinal TGestionnaireGroupesUtilisateursInitiaux::CreerGroupe(TypeGenreAutorisation AAutorisation, const String& ANom,
                                                              const TypeConnexionAutoriseeClientMetier& AConnexions,
                                                              const TBytes& ADroits) {
  TXiGroupeUtilisateurs* LTable = TableGroupes(FBaseUTI);
  if (LTable->NumeroDeNom(ANom) != 0) return 0;
  try {
    Cardinal LCree = 0;
    FBaseUTI->GetService<IServiceGroupeUtilisateurs>()->Creer(AAutorisation, ANom, AConnexions, ADroits, LCree);
    return LTable->ExisteArticle(LCree) ? LCree : LTable->NumeroDeNom(ANom);
  } catch (const std::exception&) {
    return 0;
  }
}

Cardinal TGestionnaireGroupesUtilisateursInitiaux::TrouverOuCreerGroupeDOrigine(
    TypeOrigineCreationGroupeUtilisateur AOrigine, TypeGenreAutorisation AAutorisation, const String& ANom,
    const TypeConnexionAutoriseeClientMetier& AConnexions, const TBytes& ADroits, Boolean ARechercheSeule,
    Boolean AModifierDroits) {
  TXiGroupeUtilisateurs* LTable = TableGroupes(FBaseUTI);
  Cardinal LNumero = LTable->NumeroGroupeDOrigine(AOrigine);
  if (LNumero == 0 && !ARechercheSeule) {
    try {
      LNumero = LTable->NumeroDeNom(ANom);
      if (LNumero != 0) {
        // A group of that name made before the origin existed becomes the
        // built-in group rather than a second group beside it.
        TypeGroupeUtilisateurs L = LTable->GetValeur(LNumero);
        L.OrigineCreation = AOrigine;
        LTable->Modifier(LNumero, L);
      } else {
        Cardinal LCree = 0;
        FBaseUTI->GetService<IServiceGroupeUtilisateurs>()->CreerAvecOrigineCreation(AAutorisation, AOrigine, ANom,
                                                                                    AConnexions, ADroits, LCree);
        LNumero = LTable->ExisteArticle(LCree) ? LCree : LTable->NumeroGroupeDOrigine(AOrigine);
      }
    } catch (const std::exception&) {
      LNumero = LTable->NumeroGroupeDOrigine(AOrigine);
    }
  }
  if (LNumero != 0 && !ARechercheSeule && AModifierDroits) {
    try {
      FBaseUTI->GetService<IServiceGroupeUtilisateurs>()->ModifierDroits(LNumero, ADroits);
    } catch (const std::exception&) {
    }
  }
  return LNumero;
}

void TGestionnaireGroupesUtilisateursInitiaux::CompleterArticlesInitiaux(Boolean ARechercheSeule) {
  TXiGroupeUtilisateurs* LTable = TableGroupes(FBaseUTI);
  const TBytes LDroits = GetDroitsInitiaux(GA_Admin);
  TypeConnexionAutoriseeClientMetier LConnexions;
  LConnexions[GCM_ZIR] = true;
  LConnexions[GCM_VIESCOLAIRE] = true;
  const String LNom = LoadResString(SNomGroupeAdministration);
  if (LTable->GetOptions() & 1) {
    const Cardinal N =
        TrouverOuCreerGroupeDOrigine(OCGU_Admin, GA_Admin, LNom, LConnexions, LDroits, ARechercheSeule, false);
    LTable->SetNumeroGroupeAdministration(N);
    return;
  }
  if (!LTable->GroupesDAutorisation(GA_Admin).empty() || ARechercheSeule) return;
  CreerGroupe(GA_Admin, LNom, LConnexions, LDroits);
}

}  // namespace cy

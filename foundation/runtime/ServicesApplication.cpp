#include "foundation/runtime/ServicesApplication.h"

#include <algorithm>
#include <vector>

namespace cy {

namespace {

using TListeServices = std::vector<IPtr<IServiceBrenva>>;

constexpr int cNbDeclenchements = 2;
constexpr int cNbPriorites = 3;

// The six lists; null until set up.
TListeServices (*gListesServices)[cNbPriorites] = nullptr;
bool gArretEnCours[cNbDeclenchements] = {false, false};
bool gBouclePrincipaleActive = false;

TypeDeclenchementServiceBrenva Rediriger(TypeDeclenchementServiceBrenva A) {
  return (A == dsiBouclePrincApp && !gBouclePrincipaleActive) ? dsiIdle : A;
}

void InstallerListes() {
  if (gListesServices) return;
  TClasseFinalisable::Enregistrer(TServicesApplication::ClasseFinalisable(), cfFinalisationPrecoce);
  gListesServices = new TListeServices[cNbDeclenchements][cNbPriorites];
}

IInterface* Identite(IServiceBrenva* A) { return static_cast<IInterface*>(A); }

}  // namespace

void TServicesApplication::Finaliser() {
  delete[] gListesServices;
  gListesServices = nullptr;
}

bool TServicesApplication::Ajouter(IServiceBrenva* AServiceBrenva, TypeDeclenchementServiceBrenva ADeclenchement,
                                   TypePrioriteServiceBrenva APriorite, bool AActiverService) {
  if (gArretEnCours[ADeclenchement]) throw CreerExceptionArretApplication();
  ADeclenchement = Rediriger(ADeclenchement);
  InstallerListes();
  IPtr<IServiceBrenva> LService(AServiceBrenva);  // kept while it moves between lists
  const bool LTrouve = Enlever(AServiceBrenva);
  gListesServices[ADeclenchement][APriorite].push_back(LService);
  if (AActiverService) LService->SetActif(true);
  return !LTrouve;
}

bool TServicesApplication::Enlever(IServiceBrenva* AServiceBrenva) {
  if (!gListesServices) return false;
  bool LResultat = false;
  for (int D = 0; D < cNbDeclenchements; ++D)
    for (int P = 0; P < cNbPriorites; ++P) {
      auto& L = gListesServices[D][P];
      auto It = std::find_if(L.begin(), L.end(),
                             [&](const IPtr<IServiceBrenva>& S) { return Identite(S.get()) == Identite(AServiceBrenva); });
      if (It != L.end()) {
        // Kept until the list no longer holds it, in case this was the last reference.
        IPtr<IServiceBrenva> LGarde = *It;
        L.erase(It);
        LResultat = true;
        break;
      }
    }
  return LResultat;
}

bool TServicesApplication::Invoquer(TypeDeclenchementServiceBrenva ADeclenchement) {
  ADeclenchement = Rediriger(ADeclenchement);
  InstallerListes();
  bool LResultat = true;
  for (int P = 0; P < cNbPriorites; ++P) {
    if (!gListesServices) break;  // finalised by a service of this pass
    const TListeServices LCopie = gListesServices[ADeclenchement][P];
    for (const auto& S : LCopie) {
      if (!S->GetActif() || !S->EssayerEntrer()) continue;
      try {
        const bool R = S->Executer();
        S->Sortir();
        LResultat = LResultat && R;
      } catch (const Exception&) {
        S->Sortir();
      } catch (...) {
        S->Sortir();
        throw;
      }
    }
  }
  return LResultat;
}

void TServicesApplication::Arreter(TypeDeclenchementServiceBrenva ADeclenchement) {
  gArretEnCours[ADeclenchement] = true;
  if (!gListesServices) return;
  for (int P = 0; P < cNbPriorites; ++P) {
    auto& L = gListesServices[ADeclenchement][P];
    // SetActif(false) may wait for a thread, but never touches the lists of this trigger.
    for (std::size_t I = 0; I < L.size(); ++I) {
      IPtr<IServiceBrenva> S = L[I];
      S->SetActif(false);
    }
    TListeServices LAncienne;
    LAncienne.swap(L);
  }
}

bool TServicesApplication::GetArretEnCours(TypeDeclenchementServiceBrenva ADeclenchement) {
  return gArretEnCours[ADeclenchement];
}

bool TServicesApplication::GetBouclePrincipaleActive() { return gBouclePrincipaleActive; }
void TServicesApplication::SetBouclePrincipaleActive(bool AActive) { gBouclePrincipaleActive = AActive; }

std::size_t TServicesApplication::Nombre(TypeDeclenchementServiceBrenva ADeclenchement) {
  if (!gListesServices) return 0;
  std::size_t N = 0;
  for (int P = 0; P < cNbPriorites; ++P) N += gListesServices[ADeclenchement][P].size();
  return N;
}

bool TConditionAttenteBouclePrincipale::EstAtteinte(bool, bool AApresAttente) {
  if (!AApresAttente) return false;
  return !TServicesApplication::Invoquer(dsiBouclePrincApp);
}

IPtr<IConditionFinDAttente> CreerConditionAttenteBouclePrincipale() {
  return IPtr<IConditionFinDAttente>(Construire<TConditionAttenteBouclePrincipale>());
}

TAttenteApplicationConsole::TAttenteApplicationConsole() { DefinirReveilThreadPrincipal(this); }

TAttenteApplicationConsole::~TAttenteApplicationConsole() {
  try {
    TServicesApplication::Arreter(dsiIdle);
  } catch (...) {
  }
  if (GetReveilThreadPrincipal() == static_cast<IReveilThread*>(this)) DefinirReveilThreadPrincipal(nullptr);
}

void TAttenteApplicationConsole::EtatAttente(bool& APeutBloquer, bool& AVerifierApres) {
  // Blocks only when every idle service is done. The condition is asked
  // after every idle cycle, busy or not: it is what runs the main-loop
  // services, which an idle service that keeps reporting work would
  // otherwise starve.
  APeutBloquer = TServicesApplication::Invoquer(dsiIdle);
  AVerifierApres = true;
}

}  // namespace cy

#include "dataengine/NetBaseTrans.h"

#include "dataengine/FichierNetBase.h"
#include "dataengine/Interlocuteur.h"
#include "dataengine/LectureEcritureCommandesModifications.h"
#include "foundation/serialisation/GestionGlobaleEvenements.h"

namespace cy {

// ---- NetBase transaction ---------------------------------------------------------------------------

TNetTransaction::TNetTransaction(TNetBaseTrans* ANetBaseTrans, TBaseXi* ABaseXi, Boolean ASimulation)
    : TTransactionBaseMemoire(static_cast<INetBaseTrans*>(ANetBaseTrans), ABaseXi, ASimulation),
      FNetBaseTrans(static_cast<INetBaseTrans*>(ANetBaseTrans)) {}

TNetTransaction::~TNetTransaction() {
  // A refused command must not wait for ever because its transaction went away unended.
  if (FCommandeRefusee) {
    FCommandeRefusee = false;
    try {
      FNetBaseTrans->RejouerCommandesEnAttente();
    } catch (...) {
      // A destructor does not raise; the streams stay kept for the next replay.
    }
  }
}

void TNetTransaction::Demarrer() {
  TTransactionBaseMemoire::Demarrer();
  FCommandes.clear();
  if (EstSimulation()) {
    FSimulationComptee = true;
    try {
      FNetBaseTrans->DebuterSimulation();
    } catch (...) {
      Rollback();  // counts the simulation down again and makes the parent current
      throw;
    }
  }
}

void TNetTransaction::AjouterCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes) {
  FCommandes.insert(FCommandes.end(), ACommandes.begin(), ACommandes.end());
}

void TNetTransaction::EtapeRollback() {
  try {
    TTransactionBaseMemoire::EtapeRollback();
  } catch (...) {
    FCommandes.clear();
    throw;
  }
  FCommandes.clear();
}

void TNetTransaction::EtapeCommit() {
  TTransactionBaseMemoire::EtapeCommit();
  if (FCommandes.empty()) return;
  std::vector<TypeCommandeSerialisee> L;
  L.swap(FCommandes);
  IPtr<ITransactionNetBase> LParente;
  if (IPtr<ITransactionBase> P = GetTransactionParente()) Supports<ITransactionNetBase>(P, LParente);
  if (LParente) LParente->AjouterCommandes(L);
  else FNetBaseTrans->TransmettreCommandes(L, false);
}

void TNetTransaction::EtapeFin() {
  TTransactionBaseMemoire::EtapeFin();
  if (FSimulationComptee) {
    FSimulationComptee = false;
    FNetBaseTrans->TerminerSimulation();
  }
  RejouerSiRefusee();
}

void TNetTransaction::RejouerSiRefusee() {
  if (!FCommandeRefusee) return;
  FCommandeRefusee = false;
  FNetBaseTrans->RejouerCommandesEnAttente();
}

// ---- Door ---------------------------------------------------------------------------------------------

TNetBaseTrans::TNetBaseTrans(IHoteNetBaseTrans* AHote) : FHote(AHote), FEvenements(geiPoursuivre) {}

TNetBaseTrans::~TNetBaseTrans() = default;

void TNetBaseTrans::BeforeDestruction() {
  FRecepteurCommandes = nullptr;
  FRecepteurCommandesSecondaire = nullptr;
  TObjetInterfacable::BeforeDestruction();
}

IPtr<INetBaseTrans> TNetBaseTrans::Moi() { return IPtr<INetBaseTrans>(static_cast<INetBaseTrans*>(this)); }

IPtr<ITransactionBase> TNetBaseTrans::DemarrerTransaction(Boolean ASimulation) {
  if (!ASimulation) {
    TBaseXi* B = FHote->GetBaseXiHote();
    if (B && B->GetInterlocuteur() && B->GetInterlocuteur()->EstImage()) throw Exception(STransactionBaseDistante);
  }
  return CreerTransaction(ASimulation);
}

IPtr<ITransactionBase> TNetBaseTrans::CreerTransaction(Boolean ASimulation) {
  TNetTransaction* L = Construire<TNetTransaction>(this, FHote->GetBaseXiHote(), ASimulation);
  IPtr<ITransactionBase> R(static_cast<ITransactionNetBase*>(L));
  L->Demarrer();
  return R;
}

IPtr<ITransactionBase> TNetBaseTrans::GetTransactionEnCours() {
  return IPtr<ITransactionBase>(static_cast<ITransactionBase*>(FTransactionEnCours.get()));
}

void TNetBaseTrans::SetTransactionEnCours(ITransactionBase* ATransaction) {
  IPtr<ITransactionNetBase> L;
  if (ATransaction) Supports<ITransactionNetBase>(ATransaction, L);
  FTransactionEnCours = std::move(L);
}

Boolean TNetBaseTrans::TransactionEnCours() {
  return FHote->TransactionEnCoursNetBase() || (FTransactionEnCours && FTransactionEnCours->EstSimulation());
}

void TNetBaseTrans::DebuterSimulation() {
  ++FCompteurSimulation;
  FHote->SurChangementSimulation(FCompteurSimulation);
}

void TNetBaseTrans::TerminerSimulation() {
  if (FCompteurSimulation == 0) return;
  --FCompteurSimulation;
  FHote->SurChangementSimulation(FCompteurSimulation);
}

void TNetBaseTrans::TransmettreCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes, Boolean AForcer) {
  if (ACommandes.empty()) return;
  const Boolean LTransmises = FHote->GetTransmissionModifications();
  if ((AForcer || LTransmises) && FRecepteurCommandes) FRecepteurCommandes->EcrireCommandes(ACommandes);
  if (LTransmises && FRecepteurCommandesSecondaire)
    FRecepteurCommandesSecondaire->NotifierCommandes(ACommandes, FHote->GetIdentifiantPremierInterlocuteur());
}

void TNetBaseTrans::Enregistrer() { FHote->EnregistrerBase(); }

void TNetBaseTrans::RejouerCommandesEnAttente() {
  TLectureEcritureCommandesModifications* P = FHote->GetLectureEcritureCommandes();
  if (!P) return;
  TBaseXi* B = FHote->GetBaseXiHote();
  P->ExecuterCommandesNonTraiteesCarTransaction(B ? B->GetInvocateurs() : nullptr);
}

namespace detail_NetBaseTrans {

Boolean EstTransactionFlux(ITransactionBase* ATransaction) {
  auto* L = dynamic_cast<TNetTransaction*>(ATransaction);
  return L && L->EstFlux();
}

}  // namespace detail_NetBaseTrans

Boolean TNetBaseTrans::ExisteTransaction() {
  return FTransactionEnCours && !detail_NetBaseTrans::EstTransactionFlux(FTransactionEnCours.get());
}

void TNetBaseTrans::MarquerCommandeRefusee() {
  // The outermost open transaction below the one a stream is played in.
  IPtr<ITransactionBase> T = GetTransactionEnCours();
  if (!T || detail_NetBaseTrans::EstTransactionFlux(T.get())) return;
  for (IPtr<ITransactionBase> P = T->GetTransactionParente(); P && !detail_NetBaseTrans::EstTransactionFlux(P.get());
       P = P->GetTransactionParente())
    T = P;
  IPtr<ITransactionNetBase> L;
  if (Supports<ITransactionNetBase>(T, L)) L->MarquerCommandeRefusee();
}

IPtr<ITransactionBase> TNetBaseTrans::DemarrerTransactionFlux() {
  if (!FHote->GetBaseXiHote()) return nullptr;
  IPtr<ITransactionBase> L = CreerTransaction(false);
  if (auto* T = dynamic_cast<TNetTransaction*>(L.get())) T->MarquerFlux();
  return L;
}

void TNetBaseTrans::DefinirRecepteursCommandes(IPtr<IEcrivainDirectCommandesModifications> ARecepteur,
                                               IPtr<INotifiantCommandesModifications> ARecepteurSecondaire) {
  FRecepteurCommandes = std::move(ARecepteur);
  FRecepteurCommandesSecondaire = std::move(ARecepteurSecondaire);
}

void TNetBaseTrans::DetacherBaseXi(TBaseXi* AAncienne) {
  if (AAncienne && !FHote->EstDetachee()) TSetupBaseXi::SetBaseTrans(*AAncienne, nullptr);
}

void TNetBaseTrans::AttacherBaseXi(TBaseXi* ANouvelle) {
  if (ANouvelle && !FHote->EstDetachee()) TSetupBaseXi::SetBaseTrans(*ANouvelle, IPtr<IBaseTrans>(static_cast<IBaseTrans*>(this)));
}

void TNetBaseTrans::TerminerEcriture() {
  for (IPtr<ITransactionBase> T = GetTransactionEnCours(); T;) {
    T->Rollback();
    IPtr<ITransactionBase> LSuivante = GetTransactionEnCours();
    if (LSuivante == T) break;
    T = LSuivante;
  }
}

}  // namespace cy

#include "dataengine/NetXiTrans.h"

#include "dataengine/BaseXi.h"
#include "dataengine/CommandeModification.h"
#include "dataengine/LectureEcritureCommandesModifications.h"
#include "dataengine/NetBaseTrans.h"

namespace cy {

// The command classes, known by name before any command is read.
CY_ENREGISTRER_CLASSE(TCommandeModificationArticleElementaire);
CY_ENREGISTRER_CLASSE(TCommandeSuppressionArticles);
CY_ENREGISTRER_CLASSE(TCommandeModificationParametreBase);
CY_ENREGISTRER_CLASSE(TCommandeNotification);

IPtr<IResultat> TNetXiTrans::TraiterCommande(TCommandeModification* ACommande) {
  IPtr<IGardeCommandesTransaction> G;
  if (TBaseXi* B = GetBaseXi()) G = InterfaceDe<IGardeCommandesTransaction>(B->GetBaseTrans());
  if (G && G->ExisteTransaction()) {
    G->MarquerCommandeRefusee();
    throw ExceptionNetAvecErreur<EExceptionTraitementCommandeSousTransaction>(
        LoadResString(SModificationPendantTransaction));
  }
  auto* L = dynamic_cast<TCommandeModificationArticle*>(ACommande);
  if (!L) throw EInvalidCast(SInvalidCast);
  L->Executer(this);
  return nullptr;
}

void TNetXiTrans::Publier(TypeOperation AOperation, const std::vector<Cardinal>& ANumeros,
                          const std::vector<const void*>& AValeurs) {
  TBaseXi* B = GetBaseXi();
  if (B && B->GetPublisher()) B->GetPublisher()->NotifierOperationXi(GetXi(), AOperation, ANumeros, AValeurs);
}

void TNetXiTrans::AvantCreation(void* AContenu, Cardinal) { Publier(cNotifAvantCreation, {0}, {AContenu}); }

void TNetXiTrans::ApresCreation(Cardinal ANumero) { Publier(cNotifApresCreation, {ANumero}, {}); }

void TNetXiTrans::AvantModification(Cardinal ANumero, const void* AContenu) {
  Publier(cNotifAvantModification, {ANumero}, {AContenu});
}

void TNetXiTrans::ApresModification(Cardinal ANumero) { Publier(cNotifApresModification, {ANumero}, {}); }

void TNetXiTrans::AvantSuppression(const std::vector<Cardinal>& ANumeros) {
  Publier(cNotifAvantSuppression, ANumeros, {});
}

void TNetXiTrans::ApresSuppression(const std::vector<Cardinal>& ANumeros) {
  Publier(cNotifApresSuppression, ANumeros, {});
}

}  // namespace cy

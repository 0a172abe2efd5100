#include "domain/NetParametresStockes.h"

#include "domain/ParametresArchivageSauvegarde.h"
#include "domain/ParametresCompetences.h"
#include "domain/ParametresConfiguration.h"
#include "domain/ParametresDemiPension.h"
#include "domain/ParametresLibelleHeure.h"
#include "domain/ParametresNotation.h"
#include "domain/ParametresProprietes.h"
#include "domain/ParametresSite.h"
#include "domain/ParametresStatutProfesseur.h"
#include "domain/ParametresTemps.h"

namespace cy {

TCustomNetParametresSauvegardeArchivage::TCustomNetParametresSauvegardeArchivage(IHoteNetBaseTrans* ANetBase,
                                                                                 const String& ANom,
                                                                                 TParametresBase* AParametres)
    : TNetParametresBase(ANetBase, ANom, AParametres) {}

void TCustomNetParametresSauvegardeArchivage::Ecrire(IFormatter* AFormateur) {
  EcrireNom(AFormateur);
  GetParametres()->Serialiser(AFormateur);
}

void TCustomNetParametresSauvegardeArchivage::Lire(IFormatter* AFormateur) {
  LireEtVerifierNom(AFormateur);
  GetParametres()->Deserialiser(AFormateur);
}

TNetParametresArchivage::TNetParametresArchivage(IHoteNetBaseTrans* ANetBase, TParametresArchivage* AParametres)
    : TCustomNetParametresSauvegardeArchivage(ANetBase, u"PRMARCHV", AParametres) {}

TNetParametresSauvegarde::TNetParametresSauvegarde(IHoteNetBaseTrans* ANetBase, TParametresSauvegarde* AParametres)
    : TCustomNetParametresSauvegardeArchivage(ANetBase, u"PRMSAUV", AParametres) {}

TNetParametresSauvegardeMonoposte::TNetParametresSauvegardeMonoposte(IHoteNetBaseTrans* ANetBase,
                                                                     TParametresSauvegardeMonoposte* AParametres)
    : TCustomNetParametresSauvegardeArchivage(ANetBase, u"PRMSAUVMONO", AParametres) {}

TNetParametresNonDisponible::TNetParametresNonDisponible(IHoteNetBaseTrans* ANetBase, const String& ANom,
                                                         TParametresBase* AParametres)
    : TNetParametresBase(ANetBase, ANom, AParametres) {}

void TNetParametresNonDisponible::Ecrire(IFormatter*) { throw Exception(SFormeStockeeNonDisponible, GetNom()); }

void TNetParametresNonDisponible::Lire(IFormatter*) { throw Exception(SFormeStockeeNonDisponible, GetNom()); }

#define CY_NET_PARAMETRES_CONSTRUCTEUR_(Bloc, Nom, Classe)                                      \
  TNetParametres##Bloc::TNetParametres##Bloc(IHoteNetBaseTrans* ANetBase, Classe* AParametres) \
      : TNetParametresNonDisponible(ANetBase, cNom, AParametres) {}
CY_NET_PARAMETRES_STOCKES(CY_NET_PARAMETRES_CONSTRUCTEUR_)
#undef CY_NET_PARAMETRES_CONSTRUCTEUR_

}  // namespace cy

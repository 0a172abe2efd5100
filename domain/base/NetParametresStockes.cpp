#include "domain/base/NetParametresStockes.h"

#include "domain/base/ParametresArchivageSauvegarde.h"
#include "domain/base/ParametresCompetences.h"
#include "domain/base/ParametresConfiguration.h"
#include "domain/base/ParametresDemiPension.h"
#include "domain/base/ParametresLibelleHeure.h"
#include "domain/base/ParametresNotation.h"
#include "domain/base/ParametresProprietes.h"
#include "domain/base/ParametresSite.h"
#include "domain/base/ParametresStatutProfesseur.h"
#include "domain/base/ParametresTemps.h"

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

// The stored blocks of the product's parameter objects in the base file's
// "PARAMBASE" container: the archiving and backup blocks (their name, then
// the block as it serialises itself) and the stored layouts of the other
// blocks, declared with their names; a layout whose reading and writing are
// not built refuses both with a clear error instead of doing nothing.
#pragma once

#include "dataengine/NetParametresBase.h"

namespace cy {

class TParametresArchivage;
class TParametresSauvegarde;
class TParametresSauvegardeMonoposte;
class TParametresConfiguration;
class TParametresCompetences;
class TParametresNotation;
class TParametresProprietes;
class TParametresStatutProfesseur;
class TParametresIndispoParDefaut;
class TParametresModificationTraduction;
class TParametresLibelleSequence;
class TParametresTemps;
class TParametresLibelleHeure;
class TParametresDemiPension;
class TParametresSite;

CY_RESOURCESTRING(NetParametresStockes, SFormeStockeeNonDisponible,
                  u"Lecture et écriture du bloc de paramètres « %s » non disponibles dans cette version");

// A stored block written as its name, then the block's serialised values; read
// back in the same order, the name checked first.
class TCustomNetParametresSauvegardeArchivage : public TNetParametresBase {
  CY_CLASSE(TCustomNetParametresSauvegardeArchivage, TNetParametresBase)
 public:
  TCustomNetParametresSauvegardeArchivage(IHoteNetBaseTrans* ANetBase, const String& ANom,
                                          TParametresBase* AParametres);
  virtual void Ecrire(IFormatter* AFormateur);
  virtual void Lire(IFormatter* AFormateur);
};

class TNetParametresArchivage : public TCustomNetParametresSauvegardeArchivage {
  CY_CLASSE(TNetParametresArchivage, TCustomNetParametresSauvegardeArchivage)
 public:
  TNetParametresArchivage(IHoteNetBaseTrans* ANetBase, TParametresArchivage* AParametres);
};

class TNetParametresSauvegarde : public TCustomNetParametresSauvegardeArchivage {
  CY_CLASSE(TNetParametresSauvegarde, TCustomNetParametresSauvegardeArchivage)
 public:
  TNetParametresSauvegarde(IHoteNetBaseTrans* ANetBase, TParametresSauvegarde* AParametres);
};

class TNetParametresSauvegardeMonoposte : public TCustomNetParametresSauvegardeArchivage {
  CY_CLASSE(TNetParametresSauvegardeMonoposte, TCustomNetParametresSauvegardeArchivage)
 public:
  TNetParametresSauvegardeMonoposte(IHoteNetBaseTrans* ANetBase, TParametresSauvegardeMonoposte* AParametres);
};

// A stored layout of a block whose own order and version conversions are not
// built here: declared with its name, its reading and writing raise
// SFormeStockeeNonDisponible.
class TNetParametresNonDisponible : public TNetParametresBase {
  CY_CLASSE(TNetParametresNonDisponible, TNetParametresBase)
 public:
  TNetParametresNonDisponible(IHoteNetBaseTrans* ANetBase, const String& ANom, TParametresBase* AParametres);
  [[noreturn]] virtual void Ecrire(IFormatter* AFormateur);
  [[noreturn]] virtual void Lire(IFormatter* AFormateur);
};

// Each stored layout with its block name and the parameter object it stores.
#define CY_NET_PARAMETRES_STOCKES(L)                                 \
  L(Configuration, "CFG", TParametresConfiguration)                  \
  L(Competences, "Competences", TParametresCompetences)              \
  L(IndispoParDefaut, "INDISPO", TParametresIndispoParDefaut)        \
  L(ModificationTraduction, "ModifTraduction", TParametresModificationTraduction) \
  L(Notation, "Notation", TParametresNotation)                       \
  L(Proprietes, "PROPRIETES", TParametresProprietes)                 \
  L(StatutProfesseur, "STPR", TParametresStatutProfesseur)           \
  L(Temps, "TPS", TParametresTemps)                                  \
  L(LibelleHeure, "LIBH", TParametresLibelleHeure)                   \
  L(DemiPension, "DP", TParametresDemiPension)                       \
  L(LibelleSequence, "LIBS", TParametresLibelleSequence)            \
  L(Site, "SIT", TParametresSite)

#define CY_NET_PARAMETRES_CLASSE_(Bloc, Nom, Classe)                                   \
  class TNetParametres##Bloc : public TNetParametresNonDisponible {                     \
    CY_CLASSE(TNetParametres##Bloc, TNetParametresNonDisponible)                        \
   public:                                                                              \
    static constexpr const char16_t* cNom = u"" Nom;                                    \
    TNetParametres##Bloc(IHoteNetBaseTrans* ANetBase, Classe* AParametres);             \
  };
CY_NET_PARAMETRES_STOCKES(CY_NET_PARAMETRES_CLASSE_)
#undef CY_NET_PARAMETRES_CLASSE_

}  // namespace cy

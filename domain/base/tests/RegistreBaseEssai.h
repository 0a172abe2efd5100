// Test classes of a small product-base registry (registre/RegistreBaseEssai.txt):
// tables, a parameter object and query objects that note their creation and
// keep what they were given, so that the tests see the order and the
// arguments of the base's construction.
#pragma once

#include <vector>

#include "dataengine/BaseXi.h"
#include "dataengine/XiClientServeur.h"
#include "domain/interfaces/I_ExtensionsBaseCY.h"
#include "domain/base/RegistreBaseCY.h"
#include "foundation/security/SessionUtilisateur.h"

namespace cy {

// The fixture registry, expanded from registre/RegistreBaseEssai.txt.
const TypeRegistreBaseCY& RegistreBaseEssai();

namespace test_RegistreBaseEssai {

// The class names of the objects created, in creation order.
std::vector<String>& Journal();
// When set, the table C raises in its constructor.
extern bool gEchecTableC;

#define CY_CHAMPS_TypeLigneRegistreEssai(C) C(Cardinal, Ident) C(Integer, Valeur)
CY_DECLARER_RECORD(TypeLigneRegistreEssai);

class TParametresRegistreEssai : public TParametresBase {
  CY_CLASSE(TParametresRegistreEssai, TParametresBase)
 public:
  TParametresRegistreEssai() { Journal().push_back(u"TParametresRegistreEssai"); }
  void Serialiser(IFormatter*) override {}
  void Deserialiser(IFormatter*) override {}
};

class TXiRegistreEssai : public TXiClientServeur<TypeLigneRegistreEssai> {
  CY_CLASSE(TXiRegistreEssai, TXiClientServeur<TypeLigneRegistreEssai>)
 public:
  explicit TXiRegistreEssai(const char16_t* ANom) {
    Journal().push_back(ANom);
    ++sVivantes;
  }
  ~TXiRegistreEssai() override { --sVivantes; }
  // The test tables alive.
  static inline int sVivantes = 0;
};

class TXiRegistreEssaiA : public TXiRegistreEssai {
  CY_CLASSE(TXiRegistreEssaiA, TXiRegistreEssai)
 public:
  TXiRegistreEssaiA() : TXiRegistreEssai(u"TXiRegistreEssaiA") {}
};

class TXiRegistreEssaiB : public TXiRegistreEssai {
  CY_CLASSE(TXiRegistreEssaiB, TXiRegistreEssai)
 public:
  TXiRegistreEssaiB(TXiRegistreEssaiA* AA, TParametresRegistreEssai* AParametres)
      : TXiRegistreEssai(u"TXiRegistreEssaiB"), FA(AA), FParametres(AParametres) {}
  TXiRegistreEssaiA* FA;
  TParametresRegistreEssai* FParametres;
};

class TXiRegistreEssaiC : public TXiRegistreEssai {
  CY_CLASSE(TXiRegistreEssaiC, TXiRegistreEssai)
 public:
  TXiRegistreEssaiC(IAccesseurLectureSessionCourante* AAccesseur, TXiRegistreEssaiB* AB);
  IAccesseurLectureSessionCourante* FAccesseur;
  TXiRegistreEssaiB* FB;
};

class TXiFichierExterne : public TXiRegistreEssai {
  CY_CLASSE(TXiFichierExterne, TXiRegistreEssai)
 public:
  TXiFichierExterne() : TXiRegistreEssai(u"TXiFichierExterne") {}
};

class TRequetesRegistreEssaiA : public TRequetesXi {
  CY_CLASSE(TRequetesRegistreEssaiA, TRequetesXi)
 public:
  TRequetesRegistreEssaiA(TXiRegistreEssaiA* AA, IGestionBaseUtilisateurs* AGestion)
      : FA(AA), FGestion(AGestion) {
    Journal().push_back(u"TRequetesRegistreEssaiA");
  }
  TXiRegistreEssaiA* FA;
  IGestionBaseUtilisateurs* FGestion;
};

class TRequetesRegistreEssaiB : public TRequetesXi {
  CY_CLASSE(TRequetesRegistreEssaiB, TRequetesXi)
 public:
  TRequetesRegistreEssaiB(TRequetesRegistreEssaiA* AA, TParametresRegistreEssai* AParametres, TXiRegistreEssaiC* AC)
      : FA(AA), FParametres(AParametres), FC(AC) {
    Journal().push_back(u"TRequetesRegistreEssaiB");
  }
  TRequetesRegistreEssaiA* FA;
  TParametresRegistreEssai* FParametres;
  TXiRegistreEssaiC* FC;
};

class TRequetesVisuRegistreEssai : public TRequetesXi {
  CY_CLASSE(TRequetesVisuRegistreEssai, TRequetesXi)
 public:
  TRequetesVisuRegistreEssai(TRequetesRegistreEssaiB* AB, IGestionBaseUtilisateurs* AGestion)
      : FB(AB), FGestion(AGestion) {
    Journal().push_back(u"TRequetesVisuRegistreEssai");
  }
  TRequetesRegistreEssaiB* FB;
  IGestionBaseUtilisateurs* FGestion;
};

}  // namespace test_RegistreBaseEssai
}  // namespace cy

// The server side of the secret of stored bases, with fixed keys and one
// fixed client block (C1 C2 C3), for the tests, fuzz targets and benchmarks
// that store bases without a main data server. No test framework here.
#pragma once

#include "foundation/base/DateUtils.h"
#include "foundation/base/Exception.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/security/Chiffreur.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"

namespace cy::test_ServeurSecretFixeEssai {

// The server side of the secret: one fixed client block C1 C2 C3, fixed AES
// keys; counts the decipherings so that tests see when it was asked.
class TServeurFixeFichierEssai : public TObjetInterfacable,
                                 public virtual IGestionChiffrementAsymSecretChiffrementSymetrique {
  CY_CLASSE(TServeurFixeFichierEssai, TObjetInterfacable)
  CY_INTERFACES(IGestionChiffrementAsymSecretChiffrementSymetrique)
 public:
  TypeTableauChiffreurs FChiffreurs{CreerChiffreurAES(TBytes(16, 1), TBytes(16, 2)),
                                    CreerChiffreurAES(TBytes(32, 3), TBytes(16, 2))};
  Integer FNbDechiffrerClient = 0;
  void GetParametresRenouvellement(bool& AAutorise, Integer& AAge) override {
    AAutorise = false;
    AAge = 0;
  }
  void GenererSecretChiffrementSymetrique(const TypeTableauTailleCles&, Integer, TypeStrategieCertificatChiffrement,
                                          TBytes& AEmpreinte, TypeTableauChiffreurs& AChiffreurs, TBytes& ABlocClient,
                                          TBytes& ABlocSAV) override {
    AEmpreinte = TBytes(20, 0xAB);
    AChiffreurs = FChiffreurs;
    ABlocClient = {0xC1, 0xC2, 0xC3};
    ABlocSAV.clear();
  }
  void DechiffrerBlocClient(Integer, const TBytes&, const TBytes& ABlocClient, const TypeTableauTailleCles&, Integer,
                            TBytes& AEmpreinte, TDateTime& ADate, TypeTableauChiffreurs& AChiffreurs) override {
    ++FNbDechiffrerClient;
    if (ABlocClient != TBytes{0xC1, 0xC2, 0xC3}) throw Exception(u"Le serveur ne peut déchiffrer ce bloc");
    AEmpreinte = TBytes(20, 0xAB);
    ADate = TDateTime(45000.0);
    AChiffreurs = FChiffreurs;
  }
  void DechiffrerBlocSAV(Integer, const TBytes&, const TypeTableauTailleCles&, Integer, TypeTableauChiffreurs&) override {
    throw Exception(u"bloc SAV inattendu");
  }
  TBytes ChiffrerBlocSAVDureeLimitee(const TBytes&, const TypeTableauTailleCles&, Integer, TDateTime) override {
    return {0x5A, 0x5B};
  }
  TBytes ChiffrerBlocClient(TypeStrategieCertificatChiffrement, const TBytes& ABlocClient, const TBytes&,
                            const TypeTableauTailleCles&, Integer, TBytes& AEmpreinte) override {
    AEmpreinte = TBytes(20, 0xAB);
    return ABlocClient;
  }
  bool StrategieNecessiteRechiffrement(const TBytes&, TypeStrategieCertificatChiffrement) override { return false; }
  bool EstDansUnContexteEmploye() override { return false; }
};

}  // namespace cy::test_ServeurSecretFixeEssai

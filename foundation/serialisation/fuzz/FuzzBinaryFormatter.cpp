// libFuzzer target: arbitrary bytes read through the binary form, as an
// object, an exception or typed values. Every outcome must be a value or an
// exception of the system, never a crash, a leak or a huge allocation.
//
// With CY_FUZZ_SEMENCES=<folder> in the environment, the program writes a few
// valid inputs, made by the binary formatter itself, into that folder and stops.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "foundation/base/Exception.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/CustomArray.h"
#include "foundation/serialisation/CustomParametre.h"
#include "foundation/serialisation/ExceptionSerialisable.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/base/fuzz/SemencesFuzz.h"

namespace cy {
CY_ENUM(TypeFuzzCouleur, fcRouge, fcVert, fcBleu);
}  // namespace cy

using namespace cy;

namespace {

// Makes sure the classes that can be read are linked and declared.
const bool sClasses = [] {
  TSectionCritiqueMetaInfo LSection;
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TErreur::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TResultat::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TArrayOfString::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TParametreString::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&EResultat::ClassInfo());
  return true;
}();

void LireTypes(TBinaryFormatter& F, Byte AOptions) {
  TArray<TArray<String>> LChaines;
  LireValeur(&F, LChaines, AOptions);
  TSet<TypeFuzzCouleur> LEnsemble;
  LireValeur(&F, LEnsemble, AOptions);
  TArray<TypeFuzzCouleur> LCouleurs;
  LireValeur(&F, LCouleurs, AOptions);
  F.ReadTableauCardinal();
  F.ReadGUID();
  F.ReadBytes();
  TBytesStream LDest;
  F.ReadStream(&LDest);
  F.ReadClass();
}

// ---- Seeds: one input per reading mode, written by the formatter ----------------------------------

TBytes Ecrire(Byte AMode, const std::function<void(TBinaryFormatter&)>& AEcriture) {
  TBytesStream LFlux;
  TBinaryFormatter* F = Construire<TBinaryFormatter>(nullptr, &LFlux, false);
  AEcriture(*F);
  F->Free();
  TBytes R{AMode};
  const TBytes& B = LFlux.Bytes();
  R.insert(R.end(), B.begin(), B.end());
  return R;
}

IPtr<IResultat> ResultatImbrique() {
  IPtr<IResultat> R(static_cast<IResultat*>(Construire<TResultat>()));
  R->AjouterResultat(CreerErreur(u"Salle occupée").get());
  R->AjouterResultat(CreerErreur(u"Droits insuffisants").get());
  return R;
}

void EcrireSemences(const char* ADossier) {
  std::vector<TBytes> L;
  L.push_back(Ecrire(0, [](TBinaryFormatter& F) { F.WriteObjet(ResultatImbrique().get(), TFSTout::Classe()); }));
  L.push_back(Ecrire(1, [](TBinaryFormatter& F) { F.WriteObjet(ResultatImbrique().get(), TFSElements::Classe()); }));
  L.push_back(Ecrire(0, [](TBinaryFormatter& F) {
    // An array is not freed by its last reference: its owner frees it.
    TArrayOfString* T = Construire<TArrayOfString>();
    T->Ajouter(u"premier");
    T->Ajouter(u"");
    T->Ajouter(u"été");
    F.WriteObjet(static_cast<IInterface*>(T), TFSTout::Classe());
    T->Free();
  }));
  L.push_back(Ecrire(2, [](TBinaryFormatter& F) { EcrireException(&F, EResultat(ResultatImbrique().get())); }));
  L.push_back(Ecrire(2, [](TBinaryFormatter& F) { EcrireException(&F, Exception(u"Erreur interne")); }));
  for (Byte LOptions = 0; LOptions < 4; ++LOptions) {
    L.push_back(Ecrire(static_cast<Byte>(3 | (LOptions << 2)), [LOptions](TBinaryFormatter& F) {
      EcrireValeur(&F, TArray<TArray<String>>{{u"a", u"été"}, {}, {u"z"}}, LOptions);
      EcrireValeur(&F, TSet<TypeFuzzCouleur>{fcRouge, fcBleu}, LOptions);
      EcrireValeur(&F, TArray<TypeFuzzCouleur>{fcVert, fcBleu}, LOptions);
      F.WriteTableauCardinal({1, 2, 4294967295u});
      F.WriteGUID(TGUID{});
      F.WriteBytes(TBytes{1, 2, 3});
      TBytesStream LSource(TBytes{9, 8, 7});
      F.WriteStream(&LSource);
      F.WriteClass(&TErreur::ClassInfo());
    }));
  }
  EcrireSemencesFuzz(ADossier, L);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  cy::SemencesFuzzSiDemandees(EcrireSemences);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATaille) {
  if (ATaille == 0) return 0;
  const Byte LMode = AData[0];
  TBytesStream LFlux(TBytes(AData + 1, AData + ATaille));
  TBinaryFormatter* F = Construire<TBinaryFormatter>(nullptr, &LFlux, false);
  try {
    switch (LMode % 4) {
      case 0: (void)F->ReadObjet(TFSTout::Classe()); break;
      case 1: (void)F->ReadObjet(TFSElements::Classe()); break;
      case 2: LireException(F); break;
      default: LireTypes(*F, static_cast<Byte>(LMode >> 2) & 3); break;
    }
  } catch (const Exception&) {
    // A malformed stream is refused with an exception of the system.
  }
  F->Free();
  return 0;
}

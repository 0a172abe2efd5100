// libFuzzer target: arbitrary bytes read as the data section of a table
// netdonnee, once by a binding of clear records and once by a binding of
// enciphered records, into empty tables; then the same bytes read as a stream
// of modification commands, each applied to its table. Every outcome must be
// the read error or a result, never a crash, a leak or a huge allocation; a
// section that cannot be read to its end leaves its table empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "dataengine/BaseXi.h"
#include "dataengine/CommandeModification.h"
#include "dataengine/NetXi.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/base/Stream.h"
#include "foundation/security/Chiffreur.h"
#include "foundation/security/ChiffreurBase.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/InfoServiceInvocable.h"

namespace cy {

#define CY_CHAMPS_TypeLigneFuzzNetXi(C) C(Cardinal, Ident) C(String, Nom) C(Integer, Code) C(Boolean, Actif)
CY_DECLARER_RECORD(TypeLigneFuzzNetXi);
CY_DEFINIR_RECORD(TypeLigneFuzzNetXi)

// The stored record holds an array too, so that its count is read from the
// input. Its flag is a byte: a Boolean field read by the record serialiser
// takes the stream's byte as it is, and a byte other than 0 and 1 is no bool
// (a fault of the shared serialiser, reported; kept out of this target).
using TypeCodesFuzzNetXi = TArray<Integer>;
#define CY_CHAMPS_TypeNetLigneFuzzNetXi(C) \
  C(Cardinal, Ident) C(String, Nom) C(Integer, Code) C(Byte, Actif) C(TypeCodesFuzzNetXi, Codes)
CY_DECLARER_RECORD(TypeNetLigneFuzzNetXi);
CY_DEFINIR_RECORD(TypeNetLigneFuzzNetXi)

#define CY_TABLE_TTableFuzzNetXi(I, R, G) I(IndexNom, Unique, "", "Nom")
CY_DECLARER_TABLE_CS(TTableFuzzNetXi, TypeLigneFuzzNetXi);
CY_DEFINIR_TABLE_CS(TTableFuzzNetXi)

class TTableFuzzNetXiChiffree : public TTableFuzzNetXi {
  CY_CLASSE(TTableFuzzNetXiChiffree, TTableFuzzNetXi)
};

class TBaseFuzzNetXi : public TBaseXi {
  CY_CLASSE(TBaseFuzzNetXi, TBaseXi)
 public:
  TBaseFuzzNetXi() : TBaseXi(0) {}
  void CreerTables() override {
    Clair = Construire<TTableFuzzNetXi>();
    AjouterTable(Clair);
    Chiffree = Construire<TTableFuzzNetXiChiffree>();
    AjouterTable(Chiffree);
  }
  TTableFuzzNetXi* Clair = nullptr;
  TTableFuzzNetXi* Chiffree = nullptr;
};

// A base cipher of fixed keys.
class TChiffreurFuzzNetXi : public TObjetInterfacable, public virtual IFournisseurChiffreurs, public virtual IChiffreurBase {
  CY_CLASSE(TChiffreurFuzzNetXi, TObjetInterfacable)
  CY_INTERFACES(IFournisseurChiffreurs, IChiffreurBase)
 public:
  TChiffreurFuzzNetXi() : F(CreerChiffreurAES(TBytes(32, 5), TBytes(16, 6))) {}
  IPtr<IChiffreur> GetChiffreurNormal(bool) override { return F; }
  IPtr<IChiffreur> GetChiffreurSensible(bool) override { return F; }
  void SetGestionSecret(IPtr<IGestionSecretChiffrementSymetrique>) override {}
  IPtr<IGestionSecretChiffrementSymetrique> GetGestionSecret() override { return nullptr; }
  bool NecessiteRechiffrement() override { return false; }
  IPtr<IChiffreur> GetChiffreur(Integer, TypeSensibiliteDonnees) override { return F; }
  void OublierAnciensChiffreurs() override {}
  TBytes Dechiffrer(const TBytes& A, Integer, TypeSensibiliteDonnees) override { return F->Dechiffrer(A); }
  TBytes Chiffrer(const TBytes& A, TypeSensibiliteDonnees) override { return F->Chiffrer(A); }
  IPtr<IChiffreur> F;
};

class TNetXiFuzz : public TNetXi {
  CY_CLASSE(TNetXiFuzz, TNetXi)
 public:
  TNetXiFuzz(TBaseXi* ABase, TXiClientServeur_* ATable, IPtr<IChiffreurBase> AChiffreur, Boolean AChiffree)
      : TNetXi(nullptr, nullptr, ABase, ATable, ATable->ClassName(), nullptr, {1}, 40, 0, std::move(AChiffreur), AChiffree,
               SD_Normale) {}
  IPtr<ISerialisateurParametre> GetSerialisateur(const TypeInfosArticle&) override {
    return CreerSerialisateurEnregistrement(TypeInfo<TypeNetLigneFuzzNetXi>(), 0);
  }
  IPtr<IResultat> ConvertirEnregistrementEnArticle(TConteneurParametre* C, void* A, Integer) override {
    const auto& S = *static_cast<const TypeNetLigneFuzzNetXi*>(C->AdresseValeur());
    auto& L = *static_cast<TypeLigneFuzzNetXi*>(A);
    L.Ident = S.Ident;
    L.Nom = S.Nom;
    L.Code = S.Code;
    L.Actif = S.Actif != 0;
    return nullptr;
  }
  IPtr<IResultat> ConvertirArticleEnEnregistrement(const void* A, TConteneurParametre* C, Integer, Cardinal) override {
    const auto& L = *static_cast<const TypeLigneFuzzNetXi*>(A);
    auto& S = *static_cast<TypeNetLigneFuzzNetXi*>(C->AdresseValeur());
    S.Ident = L.Ident;
    S.Nom = L.Nom;
    S.Code = L.Code;
    S.Actif = L.Actif ? 1 : 0;
    return nullptr;
  }
  void EnregistrerCreation(Cardinal) override {}
  void EnregistrerModification(Cardinal) override {}
  void EnregistrerSuppression(const std::vector<Cardinal>&) override {}
};

}  // namespace cy

using namespace cy;

namespace {

void Lire(TNetXiFuzz* N, TXiClientServeur_* T, const uint8_t* AData, size_t ASize) {
  auto* LFlux = new TBytesStream(TBytes(AData, AData + ASize));
  IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
  try {
    N->Deserialiser(F.get(), TFSTout::Classe());
  } catch (const EExceptionLectureFichier&) {
    if (T->GetNombreArticles() != 0) std::abort();  // a refused section leaves nothing behind
  } catch (const EExceptionDeserializationNetDonnee&) {
    // Article errors gathered: the others were read.
  }
  T->Vider();
}

// Commands one after the other until the bytes end or one cannot be read.
void LireCommandes(TNetXiFuzz* AClair, TNetXiFuzz* AChiffree, const uint8_t* AData, size_t ASize) {
  auto* LFlux = new TBytesStream(TBytes(AData, AData + ASize));
  IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
  IPtr<TContexteSerialisation> C(Construire<TContexteSerialisation>());
  C->SetValeur(AClair->GetNom(), AClair);
  C->SetValeur(AChiffree->GetNom(), AChiffree);
  F->SetContexteSerialisation(C.get());
  for (int I = 0; I < 64 && LFlux->GetPosition() < LFlux->GetSize(); ++I) {
    try {
      auto L = LireCommande(F.get());
      auto* A = dynamic_cast<TCommandeModificationArticle*>(L.get());
      auto* N = A ? dynamic_cast<TNetXi*>(A->GetNetDonnee()) : nullptr;
      if (N) A->Executer(N);
    } catch (const EExceptionLectureStream&) {
      break;
    } catch (const Exception&) {
      // A command that cannot be applied: the next one is read.
    }
  }
  AClair->GetXi()->Vider();
  AChiffree->GetXi()->Vider();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  static TBaseFuzzNetXi* sBase = Construire<TBaseFuzzNetXi>();
  static IPtr<IChiffreurBase> sChiffreur(static_cast<IChiffreurBase*>(Construire<TChiffreurFuzzNetXi>()));
  static TNetXiFuzz* sClair = Construire<TNetXiFuzz>(sBase, sBase->Clair, sChiffreur, false);
  static TNetXiFuzz* sChiffree = Construire<TNetXiFuzz>(sBase, sBase->Chiffree, sChiffreur, true);
  Lire(sClair, sBase->Clair, AData, ASize);
  Lire(sChiffree, sBase->Chiffree, AData, ASize);
  LireCommandes(sClair, sChiffree, AData, ASize);
  return 0;
}

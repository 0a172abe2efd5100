#include "foundation/security/ChiffreurCertificat.h"

#include <mutex>

#include "foundation/system/Hachage.h"

namespace cy {

TBytes TChiffreurCertificat::Chiffrer(const void* ABuffer, Integer ALongueur) {
  return FCertificat->Chiffrer(ABuffer, ALongueur, FBourrage->GetInfosBourrageChiffrement(),
                               FBourrage->GetFlagsChiffrement(), FBourrage->GetFlagsCapi());
}

bool TChiffreurCertificat::PeutDechiffrer() { return FCertificat->PossedeClePrivee(); }

bool TChiffreurCertificat::TryDechiffrer(const void* ABuffer, Integer ALongueur, TBytes& AResultat) {
  return FCertificat->TryDechiffrer(ABuffer, ALongueur, FBourrage->GetInfosBourrageDechiffrement(),
                                    FBourrage->GetFlagsDechiffrement(), FBourrage->GetFlagsCapi(), AResultat);
}

IPtr<IChiffreur> CreerChiffreurCertificat(const IPtr<ICertificat>& ACertificat,
                                          const IPtr<IGestionBourrageChiffrementCertificat>& ABourrage) {
  constexpr Cardinal cUsagesChiffrement = cUsageChiffrementSeul | cUsageChiffrementDonnees | cUsageChiffrementCle;
  if (!ACertificat || (ACertificat->GetUsagesCle() & cUsagesChiffrement) == 0)
    throw Exception(SPasCertificatChiffrement);
  return IPtr<IChiffreur>(Construire<TChiffreurCertificat>(ACertificat, ABourrage));
}

IPtr<IChiffreur> CreerChiffreurCertificatOaep(const IPtr<ICertificat>& ACertificat) {
  return CreerChiffreurCertificat(
      ACertificat, IPtr<IGestionBourrageChiffrementCertificat>(Construire<TGestionBourrageOaep>(String(u"SHA1"))));
}

bool TesterChiffreurCertificat(const TBytes& AEmpreinte) {
  try {
    IPtr<ICertificat> LCertificat =
        TSingletonCacheChargementCertificatsEnRessource::ChargerCertificatPrive(AEmpreinte, oscProcessus, false);
    if (!LCertificat) return false;
    IPtr<IChiffreur> LChiffreur = CreerChiffreurCertificatOaep(LCertificat);
    const TBytes LValeur{0x43, 0x61, 0x6C, 0x79, 0x72, 0x61, 0x2D, 0x74, 0x65, 0x73,
                         0x74, 0x2D, 0x52, 0x53, 0x41, 0x2D, 0x4F, 0x41, 0x45, 0x50};
    return LChiffreur->VerifierChiffrementDe(LValeur, LChiffreur->Chiffrer(LValeur));
  } catch (const std::exception&) {
    return false;
  }
}

namespace {
std::mutex gVerrouCertificatTest;
TBytes gCertificatTest;
}  // namespace

void DefinirCertificatTestDemarrage(const TBytes& AEmpreinte) {
  std::lock_guard L(gVerrouCertificatTest);
  gCertificatTest = AEmpreinte;
}

void VerifierChiffreurCertificatAuDemarrage() {
  TBytes LEmpreinte;
  {
    std::lock_guard L(gVerrouCertificatTest);
    LEmpreinte = gCertificatTest;
  }
  if (LEmpreinte.empty()) return;
  if (TesterChiffreurCertificat(LEmpreinte)) return;
  DefinirModeApiCertificats(2);
  TSingletonCacheChargementCertificatsEnRessource::ViderCache();
}

IPtr<IChiffreur> TFournisseurChiffreurAESDepuisRSA::GetChiffreurDechiffrement(const TBytes& AEmpreinte,
                                                                              const TBytes& AInfosChiffrees) {
  const TBytes LEmpreinteInfos = CalculerHachage(BCRYPT_SHA256_ALG_HANDLE, AInfosChiffrees);
  for (const auto& E : FInfosDechiffrement)
    if (OctetsIdentiques(E.EmpreinteInfosAES, LEmpreinteInfos)) return E.Chiffreur;
  IPtr<IChiffreur> R = RecupererChiffreurDechiffrement(AEmpreinte, AInfosChiffrees);
  FInfosDechiffrement.push_back({R, LEmpreinteInfos});
  return R;
}

IPtr<IChiffreur> TFournisseurChiffreurAESDepuisRSA::GetChiffreurDechiffrementPourDestinataire(
    const String& ADestinataire, const TBytes& AInfosChiffrees) {
  return RecupererChiffreurDechiffrementPourDestinataire(ADestinataire, AInfosChiffrees);
}

void TFournisseurChiffreurAESDepuisRSA::GetInfosChiffrement(IPtr<IChiffreur>& AChiffreur, TBytes& AEmpreinte,
                                                            TBytes& AInfosChiffrees) {
  AChiffreur = FChiffreur;
  AEmpreinte = FEmpreinteCertificat;
  AInfosChiffrees = FInfosAESChiffrees;
}

}  // namespace cy

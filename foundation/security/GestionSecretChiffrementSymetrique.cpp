#include "foundation/security/GestionSecretChiffrementSymetrique.h"


#include <algorithm>
#include <cerrno>
#include <mutex>
#include <sstream>

#include "foundation/base/Chaine.h"
#include "foundation/base/CodageLE.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/base/Stream.h"
#include "foundation/security/Aleatoire.h"
#include "foundation/security/FichierSecretDeploiement.h"
#include "foundation/security/Offuscation.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/system/BVPath.h"
#include "foundation/system/Hachage.h"

namespace cy {

namespace detail_gestionsecret {

constexpr std::size_t cTailleEmpreinteSecret = 32;
// Version, support flag and the two length prefixes, then the digest.
constexpr std::size_t cTailleFixeBloc = 4 + 1 + 4 + 4 + cTailleEmpreinteSecret;

// The canary GUID in its binary form (fields little-endian, then the 8 bytes).
std::array<Byte, 16> OctetsMarqueur() {
  const TGUID& G = cCanaryChiffrement;
  std::array<Byte, 16> R{};
  for (int I = 0; I < 4; ++I) R[I] = static_cast<Byte>(G.D1 >> (8 * I));
  for (int I = 0; I < 2; ++I) R[4 + I] = static_cast<Byte>(G.D2 >> (8 * I));
  for (int I = 0; I < 2; ++I) R[6 + I] = static_cast<Byte>(G.D3 >> (8 * I));
  std::copy(std::begin(G.D4), std::end(G.D4), R.begin() + 8);
  return R;
}

TDateTime MaintenantUTC() { return HorodatageEnDateTime(HorodatageUTCEnMs(), true); }

std::size_t Indice(TypeSensibiliteDonnees ASensibilite) { return ASensibilite == SD_Sensible ? 1 : 0; }

// Reads the length-prefixed block at the stream's position.
TBytes LireBlocDansFlux(TStream& AFlux) {
  TBinaryFormatter LLecteur(nullptr, &AFlux, false);
  return LLecteur.ReadBytes();
}

std::mutex gVerrouSecretDeploiement;
String gFichierSecretDeploiement;

// The fixed key and initial vector of the deployment secret file, obfuscated
// as soon as they are read; clear copies are wiped.
void LireSecretDeploiement(TBytes& ACleOffusquee, TBytes& AVIOffusque) {
  String LChemin;
  {
    std::lock_guard L(gVerrouSecretDeploiement);
    LChemin = gFichierSecretDeploiement;
  }
  if (LChemin.empty()) throw Exception(SSecretDeploiementNonConfigure);
  std::vector<TBytes> LValeurs = LireFichierSecretDeploiement(
      LChemin, {u"cle", u"vi"},
      {SSecretDeploiementIntrouvable, SSecretDeploiementNonProtege, SSecretDeploiementMalForme,
       SSecretDeploiementNonOrdinaire, SSecretDeploiementProprietaire});
  TBytes& LCle = LValeurs[0];
  TBytes& LVI = LValeurs[1];
  // AES-128, -192 or -256 keys; a 16-byte initial vector.
  if ((LCle.size() != 16 && LCle.size() != 24 && LCle.size() != 32) ||
      LVI.size() != 16) {
    Effacer(LCle);
    Effacer(LVI);
    throw Exception(SSecretDeploiementMalForme, LChemin);
  }
  ACleOffusquee = OffusquerOctets(LCle);
  AVIOffusque = OffusquerOctets(LVI);
  Effacer(LCle);
  Effacer(LVI);
}

}  // namespace detail_gestionsecret

using namespace detail_gestionsecret;

TGestionSecretChiffrementSymetrique::TGestionSecretChiffrementSymetrique(
    IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> AGestionAsym)
    : FGestionAsym(std::move(AGestionAsym)) {
  if (FGestionAsym) FGestionAsym->GetParametresRenouvellement(FRenouvellementAutorise, FAgeMaximal);
}

IGestionChiffrementAsymSecretChiffrementSymetrique& TGestionSecretChiffrementSymetrique::Serveur() {
  if (!FGestionAsym) throw Exception(SSecretSansServeur);
  return *FGestionAsym;
}

IPtr<IGestionSecretChiffrementSymetrique> TGestionSecretChiffrementSymetrique::CreateDepuisClesFixes(
    IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> AGestionAsym, const TBytes& ACleOffusquee,
    const TBytes& AVIOffusque, bool ADeriver) {
  IPtr<TGestionSecretChiffrementSymetrique> R(Construire<TGestionSecretChiffrementSymetrique>(std::move(AGestionAsym)));
  TBytes LCle = DesoffusquerOctets(ACleOffusquee);
  TBytes LVI;
  try {
    LVI = DesoffusquerOctets(AVIOffusque);
    if (ADeriver) {
      TBytes LDerivee = CalculerMD5(LCle.data(), LCle.size());
      Effacer(LCle);
      LCle = std::move(LDerivee);
    }
    R->FChiffreursLecture[Indice(SD_Normale)] = CreerChiffreurAES(LCle, LVI);
  } catch (...) {
    Effacer(LCle);
    Effacer(LVI);
    throw;
  }
  Effacer(LCle);
  Effacer(LVI);
  R->GenererSecret(SCC_CertificatConfigure);
  return IPtr<IGestionSecretChiffrementSymetrique>(R.get());
}

IPtr<IGestionSecretChiffrementSymetrique> TGestionSecretChiffrementSymetrique::CreateDepuisClesDeploiement(
    IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> AGestionAsym) {
  TBytes LCle, LVI;
  LireSecretDeploiement(LCle, LVI);
  return CreateDepuisClesFixes(std::move(AGestionAsym), LCle, LVI, false);
}

IPtr<IGestionSecretChiffrementSymetrique> TGestionSecretChiffrementSymetrique::CreateDepuisBloc(
    IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> AGestionAsym, const TBytes* ABloc,
    Integer ARenouvellement, IGestionSecretChiffrementSymetrique* ASecretConnu) {
  IPtr<TGestionSecretChiffrementSymetrique> R(Construire<TGestionSecretChiffrementSymetrique>(std::move(AGestionAsym)));
  bool LTropAncien = false;
  if (ABloc) R->LireBlocSecret(*ABloc, ASecretConnu, LTropAncien);
  if (R->FRenouvellementAutorise &&
      (ARenouvellement == cRenouvellementToujours || (ARenouvellement == cRenouvellementSiTropAncien && LTropAncien))) {
    R->GenererSecret(SCC_CertificatConfigure);
  } else {
    for (std::size_t I = 0; I < 2; ++I)
      if (!R->FChiffreursEcriture[I]) R->FChiffreursEcriture[I] = R->FChiffreursLecture[I];
  }
  return IPtr<IGestionSecretChiffrementSymetrique>(R.get());
}

IPtr<IGestionSecretChiffrementSymetrique> TGestionSecretChiffrementSymetrique::CreateNouveau(
    IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> AGestionAsym,
    TypeStrategieCertificatChiffrement AStrategie) {
  IPtr<TGestionSecretChiffrementSymetrique> R(Construire<TGestionSecretChiffrementSymetrique>(std::move(AGestionAsym)));
  R->GenererSecret(AStrategie);
  return IPtr<IGestionSecretChiffrementSymetrique>(R.get());
}

void TGestionSecretChiffrementSymetrique::GenererSecret(TypeStrategieCertificatChiffrement AStrategie) {
  IGestionChiffrementAsymSecretChiffrementSymetrique& LServeur = Serveur();
  FEmpreinteCertificat.clear();
  FChiffreursEcriture = {};
  FBlocClient.clear();
  FBlocSAV.clear();
  // The reading ciphers stay: after the renewal of a secret that was read,
  // the stored data is enciphered again as it is read.
  LServeur.GenererSecretChiffrementSymetrique(cTaillesClesBase, cTailleVIBase, AStrategie, FEmpreinteCertificat,
                                              FChiffreursEcriture, FBlocClient, FBlocSAV);
}

void TGestionSecretChiffrementSymetrique::LireBlocSecret(const TBytes& ABloc,
                                                         IGestionSecretChiffrementSymetrique* ASecretConnu,
                                                         bool& ATropAncien) {
  ATropAncien = false;
  if (ABloc.size() != static_cast<std::size_t>(cTailleBlocSecret)) throw Exception(SIncoherenceTaillesBloc);
  TBytesStream LFlux(ABloc);
  TBinaryFormatter LLecteur(nullptr, &LFlux, false);
  const Integer LVersion = LLecteur.ReadInteger();
  if (LVersion != cVersionBlocSecret) throw Exception(SVersionSecretInconnue, LVersion);
  const bool LAvecBlocSAV = LLecteur.ReadBoolean();
  TBytes LBlocClient = LLecteur.ReadBytes();
  TBytes LBlocSAV = LLecteur.ReadBytes();
  const std::size_t LTailleContenu = static_cast<std::size_t>(LFlux.GetPosition());
  TBytes LEmpreinte(cTailleEmpreinteSecret);
  LLecteur.ReadBuffer(LEmpreinte.data(), static_cast<Integer>(LEmpreinte.size()));
  // The digest covers the four fields as written: a changed byte in any of
  // them (the support flag included) is refused here rather than handed to
  // the server or, worse, accepted.
  if (!OctetsIdentiques(CalculerSHA256(ABloc.data(), LTailleContenu), LEmpreinte))
    throw Exception(SBlocSecretAltere);
  TBytes LBourrage(ABloc.begin() + static_cast<std::ptrdiff_t>(LFlux.GetPosition()), ABloc.end());

  FAvecBlocSAV = LAvecBlocSAV;
  FBlocClient = std::move(LBlocClient);
  FBlocSAV = std::move(LBlocSAV);
  FEmpreinteSecret = std::move(LEmpreinte);
  FBourrage = std::move(LBourrage);

  if (ASecretConnu && OctetsIdentiques(ASecretConnu->GetEmpreinteSecret(), FEmpreinteSecret)) {
    for (TypeSensibiliteDonnees S : {SD_Normale, SD_Sensible}) {
      FChiffreursLecture[Indice(S)] = ASecretConnu->GetChiffreurLecture(S);
      FChiffreursEcriture[Indice(S)] = ASecretConnu->GetChiffreurEcriture(S);
    }
    ASecretConnu->GetBlocs(FBlocClient, FBlocSAV, FBourrage, FEmpreinteCertificat);
    return;
  }
  if (!FGestionAsym) return;
  FChiffreursLecture = {};
  if (FAvecBlocSAV && FGestionAsym->EstDansUnContexteEmploye()) {
    FGestionAsym->DechiffrerBlocSAV(LVersion, FBlocSAV, cTaillesClesBase, cTailleVIBase, FChiffreursLecture);
    return;
  }
  TDateTime LDateGeneration;
  FGestionAsym->DechiffrerBlocClient(LVersion, FEmpreinteSecret, FBlocClient, cTaillesClesBase, cTailleVIBase,
                                     FEmpreinteCertificat, LDateGeneration, FChiffreursLecture);
  ATropAncien = FAgeMaximal >= 1 &&
                (MaintenantUTC().Valeur - LDateGeneration.Valeur) * 86400.0 > static_cast<double>(FAgeMaximal);
}

TBytes TGestionSecretChiffrementSymetrique::EcrireBlocSecret(TDateTime AFinValiditeSAV,
                                                             TypeStrategieCertificatChiffrement AStrategie,
                                                             Integer AOptions) {
  const double D = AFinValiditeSAV.Valeur;
  const bool LAvecBlocSAV = D != 1.0 && (D != 0.0 || FAvecBlocSAV);
  // The new blocks are made first, the manager's fields changed only once the
  // block is known to fit: a refused write leaves the secret as it was.
  TBytes LBlocClient = FBlocClient;
  TBytes LEmpreinteCertificat = FEmpreinteCertificat;
  const bool LGarderBlocClient =
      AStrategie == SCC_CertificatActuel ||
      (LAvecBlocSAV && AStrategie == SCC_CertificatConfigure && Serveur().EstDansUnContexteEmploye());
  if (!LGarderBlocClient && (AStrategie == SCC_CertificatConfigure || AStrategie == SCC_ForcerCertificatRessource))
    LBlocClient = Serveur().ChiffrerBlocClient(AStrategie, FBlocClient,
                                               (AOptions & cOptionTransmettreBlocSAV) ? FBlocSAV : TBytes(),
                                               cTaillesClesBase, cTailleVIBase, LEmpreinteCertificat);
  TBytes LBlocSAV = D != 0.0 ? Serveur().ChiffrerBlocSAVDureeLimitee(LBlocClient, cTaillesClesBase, cTailleVIBase,
                                                                      AFinValiditeSAV)
                             : FBlocSAV;
  const std::size_t LTailleBlocs = LBlocClient.size() + LBlocSAV.size();
  if (LTailleBlocs > static_cast<std::size_t>(cTailleBlocSecret) - cTailleFixeBloc)
    throw Exception(SBlocsSecretTropGrands, static_cast<Integer>(std::min<std::size_t>(LTailleBlocs, INT32_MAX)),
                    static_cast<Integer>(static_cast<std::size_t>(cTailleBlocSecret) - cTailleFixeBloc));

  TBytesStream LFlux;
  TBinaryFormatter LEcrivain(nullptr, &LFlux, false);
  LEcrivain.WriteInteger(cVersionBlocSecret);
  LEcrivain.WriteBoolean(LAvecBlocSAV);
  LEcrivain.WriteBytes(LBlocClient);
  LEcrivain.WriteBytes(LBlocSAV);
  TBytes LContenu = LFlux.Bytes();
  TBytes LEmpreinte = CalculerSHA256(LContenu.data(), LContenu.size());
  LEcrivain.WriteBuffer(LEmpreinte.data(), static_cast<Integer>(LEmpreinte.size()));
  const std::size_t LTailleBourrage = static_cast<std::size_t>(cTailleBlocSecret) - LContenu.size() - LEmpreinte.size();
  TBytes LBourrage = FBourrage;
  if (AOptions & cOptionConserverBourrage) LBourrage.resize(LTailleBourrage, 0);
  else if (LBourrage.size() != LTailleBourrage) LBourrage = GenererOctetsAleatoires(static_cast<Integer>(LTailleBourrage));
  LEcrivain.WriteBuffer(LBourrage.data(), static_cast<Integer>(LBourrage.size()));
  TBytes R = LFlux.Extraire();
  if (R.size() != static_cast<std::size_t>(cTailleBlocSecret)) throw Exception(SIncoherenceTaillesBloc);

  FAvecBlocSAV = LAvecBlocSAV;
  FBlocClient = std::move(LBlocClient);
  FEmpreinteCertificat = std::move(LEmpreinteCertificat);
  FBlocSAV = std::move(LBlocSAV);
  FEmpreinteSecret = std::move(LEmpreinte);
  FBourrage = std::move(LBourrage);
  return R;
}

IPtr<IChiffreur> TGestionSecretChiffrementSymetrique::GetChiffreurLecture(TypeSensibiliteDonnees ASensibilite) {
  return FChiffreursLecture[Indice(ASensibilite)];
}

IPtr<IChiffreur> TGestionSecretChiffrementSymetrique::GetChiffreurEcriture(TypeSensibiliteDonnees ASensibilite) {
  return FChiffreursEcriture[Indice(ASensibilite)];
}

bool TGestionSecretChiffrementSymetrique::NecessiteRechiffrement() {
  const auto& L = FChiffreursLecture[Indice(SD_Normale)];
  return L && L.get() != FChiffreursEcriture[Indice(SD_Normale)].get();
}

void TGestionSecretChiffrementSymetrique::OublierAnciensChiffreurs() { FChiffreursLecture = {}; }

void TGestionSecretChiffrementSymetrique::GetBlocs(TBytes& ABlocClient, TBytes& ABlocSAV, TBytes& ABourrage,
                                                   TBytes& AEmpreinteCertificat) {
  ABlocClient = FBlocClient;
  ABlocSAV = FBlocSAV;
  ABourrage = FBourrage;
  AEmpreinteCertificat = FEmpreinteCertificat;
}

bool TGestionSecretChiffrementSymetrique::StrategieNecessiteRechiffrement(
    TypeStrategieCertificatChiffrement AStrategie) {
  return Serveur().StrategieNecessiteRechiffrement(FEmpreinteCertificat, AStrategie);
}

Int64 ChercherMarqueurChiffrement(TStream& AFlux) {
  const std::array<Byte, 16> LMarqueur = OctetsMarqueur();
  const Int64 LPosition = AFlux.GetPosition();
  const Int64 LTaille = AFlux.GetSize();
  Int64 R = -1;
  // Read in pieces that overlap by 15 bytes, so a marker across two pieces is seen.
  constexpr Int64 cMorceau = 1 << 16;
  TBytes LTampon(static_cast<std::size_t>(cMorceau + 15));
  Int64 LDebut = 0;  // offset of LTampon[0] in the stream
  std::size_t LGarde = 0;
  AFlux.SetPosition(0);
  while (R < 0) {
    const Int64 LLus = AFlux.Read(LTampon.data() + LGarde, cMorceau);
    if (LLus <= 0) break;
    const std::size_t N = LGarde + static_cast<std::size_t>(LLus);
    for (std::size_t I = 0; I + 16 <= N; ++I) {
      const Int64 LOffset = LDebut + static_cast<Int64>(I);
      if (LOffset > LTaille - 17) break;
      if (std::equal(LMarqueur.begin(), LMarqueur.end(), LTampon.begin() + static_cast<std::ptrdiff_t>(I))) {
        R = LOffset + 16;
        break;
      }
    }
    LGarde = std::min<std::size_t>(15, N);
    std::copy(LTampon.begin() + static_cast<std::ptrdiff_t>(N - LGarde), LTampon.begin() + static_cast<std::ptrdiff_t>(N),
              LTampon.begin());
    LDebut += static_cast<Int64>(N - LGarde);
  }
  AFlux.SetPosition(LPosition);
  return R;
}

void TGestionSecretChiffrementSymetrique::RemplacerBlocDansFlux(TStream& ASource, TStream& ACible,
                                                                TypeStrategieCertificatChiffrement AStrategie,
                                                                TDateTime AFinValiditeSAV) {
  const Int64 LPosition = ASource.GetPosition();
  struct TRestaurer {
    TStream& Flux;
    Int64 Position;
    ~TRestaurer() { Flux.SetPosition(Position); }
  } LRestaurer{ASource, LPosition};
  const Int64 LOffset = ChercherMarqueurChiffrement(ASource);
  if (LOffset < 0) throw Exception(SCanaryIntrouvable);
  // The old block must be a whole one: skipping a length that is not the
  // block's would cut the rest of the file at the wrong place.
  ASource.SetPosition(LOffset);
  Byte LLongueur[4];
  if (ASource.GetSize() - LOffset < 4 + cTailleBlocSecret) throw Exception(SIncoherenceTaillesBloc);
  ASource.ReadBuffer(LLongueur, 4);
  const Cardinal LAncienne = LireLE<Cardinal>(LLongueur);
  if (LAncienne != static_cast<Cardinal>(cTailleBlocSecret)) throw Exception(SIncoherenceTaillesBloc);
  // Everything that can fail comes before the target is touched.
  const TBytes LBloc = EcrireBlocSecret(AFinValiditeSAV, AStrategie, 0);
  ACible.SetSize(0);
  ACible.SetPosition(0);
  ASource.SetPosition(0);
  ACible.CopyFrom(ASource, LOffset);
  TBinaryFormatter LEcrivain(nullptr, &ACible, false);
  LEcrivain.WriteBytes(LBloc);
  ASource.SetPosition(LOffset + 4 + cTailleBlocSecret);
  const Int64 LReste = ASource.GetSize() - ASource.GetPosition();
  if (LReste > 0) ACible.CopyFrom(ASource, LReste);
}

bool TGestionSecretChiffrementSymetrique::MettreAJourBlocDansFlux(TStream& AFlux,
                                                                  TypeStrategieCertificatChiffrement AStrategie,
                                                                  TDateTime AFinValiditeSAV,
                                                                  bool ATolererAbsenceMarqueur,
                                                                  bool AConserverBlocSAV) {
  const Int64 LPosition = AFlux.GetPosition();
  struct TRestaurer {
    TStream& Flux;
    Int64 Position;
    ~TRestaurer() { Flux.SetPosition(Position); }
  } LRestaurer{AFlux, LPosition};
  const Int64 LOffset = ChercherMarqueurChiffrement(AFlux);
  if (LOffset < 0) {
    if (ATolererAbsenceMarqueur) return false;
    throw Exception(SCanaryIntrouvable);
  }
  AFlux.SetPosition(LOffset);
  const TBytes LAncien = LireBlocDansFlux(AFlux);
  bool LTropAncien = false;
  LireBlocSecret(LAncien, nullptr, LTropAncien);
  if (!StrategieNecessiteRechiffrement(AStrategie) && AFinValiditeSAV.Valeur == 0.0) return false;
  const TBytes LNouveau =
      EcrireBlocSecret(AFinValiditeSAV, AStrategie, AConserverBlocSAV ? cOptionTransmettreBlocSAV : 0);
  if (LNouveau.size() != LAncien.size()) throw Exception(SIncoherenceTaillesBloc);
  AFlux.SetPosition(LOffset + 4);
  AFlux.WriteBuffer(LNouveau.data(), static_cast<Int64>(LNouveau.size()));
  return true;
}

void DefinirFichierSecretDeploiement(const String& AChemin) {
  std::lock_guard L(gVerrouSecretDeploiement);
  gFichierSecretDeploiement = AChemin;
}

String DossierDeBase(const String& ANomFichierBase) {
  const String LNom = TPath::GetFileName(ANomFichierBase);
  const String LExtension = TPath::GetExtension(ANomFichierBase);
  return TPath::GetDirectoryName(ANomFichierBase) + Trim(LNom.substr(0, LNom.size() - LExtension.size()));
}

String MasqueFichiersUtilisateurs(const String& ANomFichierBase) {
  return DossierDeBase(ANomFichierBase) + u"/UTILISATEURS/*.*";
}

}  // namespace cy

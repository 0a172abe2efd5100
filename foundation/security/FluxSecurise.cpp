#include "foundation/security/FluxSecurise.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "foundation/base/Chaine.h"
#include "foundation/base/CodageLE.h"
#include "foundation/base/ErreurSysteme.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/security/Offuscation.h"
#include "foundation/system/BVFile.h"
#include "foundation/system/BVPath.h"
#include "foundation/system/Hachage.h"

namespace cy {

namespace {

constexpr Integer cMagie = 0x42465346;  // "FSFB" read as a little-endian integer
constexpr Integer cVersionEcrite = 2;
constexpr std::size_t cTailleBlocCle = 48;

TBytes LireTout(TStream& ASource) {
  const Int64 LTaille = ASource.GetSize();
  if (LTaille < 0) throw EReadError(SReadError);
  TBytes R(static_cast<std::size_t>(LTaille));
  ASource.SetPosition(0);
  if (LTaille) ASource.ReadBuffer(R.data(), LTaille);
  return R;
}

TBytes LireFichier(const String& ANomFichier) {
  TFileStream LFichier(ANomFichier, fmOpenRead | fmShareDenyWrite);
  return LireTout(LFichier);
}

// The first bytes of a file, enough for the header of version 2.
TBytes LireDebutFichier(const String& ANomFichier, std::size_t AMax) {
  TFileStream LFichier(ANomFichier, fmOpenRead | fmShareDenyWrite);
  TBytes R(static_cast<std::size_t>(std::min<Int64>(LFichier.GetSize(), static_cast<Int64>(AMax))));
  if (!R.empty()) LFichier.ReadBuffer(R.data(), static_cast<Int64>(R.size()));
  return R;
}

void EcrireBytes(TBytes& ACible, const TBytes& AOctets) {
  AjouterLE<Cardinal>(ACible, static_cast<Cardinal>(AOctets.size()));
  ACible.insert(ACible.end(), AOctets.begin(), AOctets.end());
}

TBytes Utf8(const String& ATexte) {
  const std::string L = UTF8Encode(ATexte);
  return TBytes(L.begin(), L.end());
}

String TexteUtf8(const TBytes& AOctets) { return UTF8ToString(AOctets.data(), AOctets.size()); }

TBytes Compresser(const TBytes& AOctets) {
  uLongf LTaille = compressBound(static_cast<uLong>(AOctets.size()));
  TBytes R(LTaille);
  static const Byte sVide = 0;
  if (compress2(R.data(), &LTaille, AOctets.empty() ? &sVide : AOctets.data(), static_cast<uLong>(AOctets.size()),
                Z_DEFAULT_COMPRESSION) != Z_OK)
    throw CreerExceptionEchecChiffrement();
  R.resize(LTaille);
  return R;
}

// Inflates a zlib stream into at most AMax bytes; false for a damaged stream
// or one that would exceed the bound (nothing is allocated beyond it).
bool Decompresser(const TBytes& AOctets, std::size_t AMax, TBytes& AResultat) {
  z_stream Z{};
  if (inflateInit(&Z) != Z_OK) return false;
  AResultat.clear();
  static Byte sVide = 0;
  Z.next_in = AOctets.empty() ? &sVide : const_cast<Byte*>(AOctets.data());
  Z.avail_in = static_cast<uInt>(AOctets.size());
  int LStatut = Z_OK;
  Byte LTampon[65536];
  while (LStatut == Z_OK) {
    Z.next_out = LTampon;
    Z.avail_out = sizeof LTampon;
    LStatut = inflate(&Z, Z_NO_FLUSH);
    const std::size_t LProduit = sizeof LTampon - Z.avail_out;
    if (LStatut != Z_OK && LStatut != Z_STREAM_END) break;
    if (AResultat.size() + LProduit > AMax) {
      LStatut = Z_DATA_ERROR;
      break;
    }
    AResultat.insert(AResultat.end(), LTampon, LTampon + LProduit);
    if (LStatut == Z_OK && LProduit == 0 && Z.avail_in == 0) {
      LStatut = Z_DATA_ERROR;  // truncated stream
      break;
    }
  }
  inflateEnd(&Z);
  const bool LSucces = LStatut == Z_STREAM_END && Z.avail_in == 0;
  if (!LSucces) AResultat.clear();
  return LSucces;
}

}  // namespace

// ---------------------------------------------------------------- TCacheChiffreur

void TCacheChiffreur::AjouterChiffreur(const TBytes& AEmpreinte, const IPtr<IChiffreur>& AChiffreur) {
  TypeCacheChiffreur LEntree{AEmpreinte, HorodatageEnDateTime(HorodatageUTCEnMs(), true), AChiffreur, ++FCompteurAcces};
  if (FElements.size() < cTailleMax) {
    FElements.push_back(std::move(LEntree));
    return;
  }
  auto LPlusAncien = std::min_element(FElements.begin(), FElements.end(), [](const auto& A, const auto& B) {
    return A.OrdreAcces < B.OrdreAcces;
  });
  *LPlusAncien = std::move(LEntree);
}

bool TCacheChiffreur::TryGetChiffreur(const TBytes& AEmpreinte, IPtr<IChiffreur>& AChiffreur) {
  for (auto& E : FElements)
    if (OctetsIdentiques(E.EmpreinteSecret, AEmpreinte)) {
      E.DateDernierAcces = HorodatageEnDateTime(HorodatageUTCEnMs(), true);
      E.OrdreAcces = ++FCompteurAcces;
      AChiffreur = E.Chiffreur;
      return true;
    }
  AChiffreur.reset();
  return false;
}

TBytes ChiffrerCompatibleCapi(IGestionChiffrementAsymCertificatBasNiveau& AGestion, const TBytes& ADonnees,
                              TypeStrategieCertificatChiffrement AStrategie, TBytes& AEmpreinte) {
  TBytes R = AGestion.Chiffrer(ADonnees, AStrategie, AEmpreinte);
  std::reverse(R.begin(), R.end());
  return R;
}

TBytes DechiffrerCompatibleCapi(IGestionChiffrementAsymCertificatBasNiveau& AGestion, const TBytes& ADonnees,
                                const TBytes& AEmpreinte) {
  TBytes LInverse(ADonnees.rbegin(), ADonnees.rend());
  return AGestion.Dechiffrer(LInverse, AEmpreinte);
}

// ---------------------------------------------------------------- writer

TFluxSecuriseChiffrement::TFluxSecuriseChiffrement(IPtr<IGestionChiffrementAsymCertificatBasNiveau> AGestion,
                                                   TypeStrategieCertificatChiffrement AStrategie,
                                                   bool ACompatibleCapi, TCacheChiffreur* ACache)
    : FCompatibleCapi(ACompatibleCapi),
      FCacheChiffreur(ACache),
      FGestChiffAsymCertBasNiveau(std::move(AGestion)),
      FStrategieCertificatChiffrement(AStrategie) {}

void TFluxSecuriseChiffrement::PreparerChiffreur() {
  if (FChiffreur) return;
  TBytes LBloc = GenererOctetsAleatoires(32);  // key (16) then initial vector (16)
  IPtr<IChiffreur> LChiffreur = CreerChiffreurAES(TBytes(LBloc.begin(), LBloc.begin() + 16),
                                                  TBytes(LBloc.begin() + 16, LBloc.end()));
  const TBytes LControle = CalculerHachage(BCRYPT_MD5_ALG_HANDLE, LBloc);
  LBloc.insert(LBloc.end(), LControle.begin(), LControle.end());
  TBytes LEmpreinte;
  TBytes LCleChiffree;
  try {
    LCleChiffree = FCompatibleCapi ? ChiffrerCompatibleCapi(*FGestChiffAsymCertBasNiveau, LBloc,
                                                            FStrategieCertificatChiffrement, LEmpreinte)
                                   : FGestChiffAsymCertBasNiveau->Chiffrer(LBloc, FStrategieCertificatChiffrement,
                                                                          LEmpreinte);
  } catch (...) {
    Effacer(LBloc);
    throw;
  }
  Effacer(LBloc);
  FCleChiffree = std::move(LCleChiffree);
  FEmpreinteCleChiffree = CalculerHachage(BCRYPT_SHA256_ALG_HANDLE, FCleChiffree);
  FInfoDechiffrement = OctetsEnHexa(LEmpreinte, true);
  FChiffreur = LChiffreur;
  if (FCacheChiffreur) FCacheChiffreur->AjouterChiffreur(FEmpreinteCleChiffree, FChiffreur);
}

void TFluxSecuriseChiffrement::ChiffrerDansStream(TStream& ACible, TStream& ASource, bool ACompresser) {
  PreparerChiffreur();
  const TBytes LSource = LireTout(ASource);
  TBytes R;
  AjouterLE<Cardinal>(R, static_cast<Cardinal>(cMagie));
  AjouterLE<Cardinal>(R, cVersionEcrite);
  const TBytes LSha = CalculerHachage(BCRYPT_SHA256_ALG_HANDLE, LSource);
  const TBytes LMd5 = CalculerHachage(BCRYPT_MD5_ALG_HANDLE, LSource);
  R.insert(R.end(), LSha.begin(), LSha.end());
  R.insert(R.end(), LMd5.begin(), LMd5.end());
  R.push_back(ACompresser ? 1 : 0);
  AjouterLE<UInt64>(R, static_cast<UInt64>(LSource.size()));
  AjouterLE<UInt64>(R, static_cast<UInt64>(HorodatageUTCEnMs()));
  EcrireBytes(R, Utf8(FInfoDechiffrement));
  if (FEmpreinteCleChiffree.size() != 32) throw Exception(SValeurHachageTaille);
  R.insert(R.end(), FEmpreinteCleChiffree.begin(), FEmpreinteCleChiffree.end());
  EcrireBytes(R, FCleChiffree);
  EcrireBytes(R, FChiffreur->Chiffrer(ACompresser ? Compresser(LSource) : LSource));
  ACible.WriteBuffer(R.data(), static_cast<Int64>(R.size()));
}

void TFluxSecuriseChiffrement::ChiffrerDansFichier(const String& ANomFichier, TStream& ASource, bool ACompresser) {
  TBytesStream LImage;
  ChiffrerDansStream(LImage, ASource, ACompresser);
  // The file's folders are created first. A folder that cannot be made is
  // reported as the file not being created, with the system's reason, in
  // the program's own exception (never the library's filesystem_error).
  const std::filesystem::path LChemin(UTF8Encode(ANomFichier));
  if (LChemin.has_parent_path()) {
    std::error_code LErreur;
    std::filesystem::create_directories(LChemin.parent_path(), LErreur);
    if (LErreur) throw EFCreateError(SFCreateErrorEx, ANomFichier, MessageErreurSysteme(static_cast<Cardinal>(LErreur.value())));
  }
  // Written through a temporary file and renamed: a failure never leaves a
  // partial file under the name.
  TFile::EcrireAtomique(ANomFichier, LImage.Bytes(), 0600);
}

// ---------------------------------------------------------------- readers

TFluxSecuriseDechiffrement::TFluxSecuriseDechiffrement(bool ACompatibleCapi, TCacheChiffreur* ACache,
                                                       Integer AVersionMinimale)
    : FCompatibleCapi(ACompatibleCapi),
      FCacheChiffreur(ACache ? ACache : Construire<TCacheChiffreur>()),
      FDoitDetruireCacheChiffreur(ACache == nullptr),
      FVersionMinimale(AVersionMinimale) {}

TFluxSecuriseDechiffrement::~TFluxSecuriseDechiffrement() {
  if (FDoitDetruireCacheChiffreur) FreeAndNil(FCacheChiffreur);
}

Integer TFluxSecuriseDechiffrement::LireVersion(TLecteurLE& ALecteur) {
  const Integer LPremier = ALecteur.Lire<Integer>();
  if (LPremier == 1) {
    if (1 < FVersionMinimale) throw EFormatException(SVersion1Insuffisante, FVersionMinimale);
    return 1;
  }
  if (LPremier != cMagie) throw EFormatException(SEnteteInconnue);
  const Integer LVersion = ALecteur.Lire<Integer>();
  if (LVersion < FVersionMinimale) throw EFormatException(SVersionInsuffisante, LVersion, FVersionMinimale);
  if (LVersion != 2) throw EFormatException(SVersionInconnue, LVersion);
  return 2;
}

IPtr<IChiffreur> TFluxSecuriseDechiffrement::ObtenirChiffreur(const TBytes& ACleChiffree, const TBytes& ACleCache) {
  IPtr<IChiffreur> R;
  if (FCacheChiffreur->TryGetChiffreur(ACleCache, R)) return R;
  TBytes LBloc = DechiffrerCle(ACleChiffree);
  if (LBloc.size() < cTailleBlocCle) {
    Effacer(LBloc);
    throw CreerExceptionEchecChiffrement();
  }
  const TBytes LControle = CalculerHachage(BCRYPT_MD5_ALG_HANDLE, LBloc.data(), 32);
  if (!std::equal(LControle.begin(), LControle.end(), LBloc.begin() + 32)) {
    Effacer(LBloc);
    throw EExceptionChiffrement(SControleBlocRSA);
  }
  try {
    R = CreerChiffreurAES(TBytes(LBloc.begin(), LBloc.begin() + 16), TBytes(LBloc.begin() + 16, LBloc.begin() + 32));
  } catch (...) {
    Effacer(LBloc);
    throw;
  }
  Effacer(LBloc);
  FCacheChiffreur->AjouterChiffreur(ACleCache, R);
  return R;
}

TBytes TFluxSecuriseDechiffrement::DechiffrerV2(TLecteurLE& L) {
  const TBytes LSha = L.LireBuffer(32);
  const TBytes LMd5 = L.LireBuffer(16);
  const Byte LCompresse = L.Lire<Byte>();
  const Int64 LTaille = L.Lire<Int64>();
  L.Lire<Int64>();  // date of writing
  LireInfoDechiffrement(L);
  const TBytes LEmpreinteCle = L.LireBuffer(32);
  const TBytes LCleChiffree = L.LireBytes();
  // The stored digest must be that of the block it guards.
  if (!OctetsIdentiques(CalculerHachage(BCRYPT_SHA256_ALG_HANDLE, LCleChiffree), LEmpreinteCle))
    throw EExceptionChiffrement(SControleBlocRSA);
  IPtr<IChiffreur> LChiffreur = ObtenirChiffreur(LCleChiffree, LEmpreinteCle);
  const TBytes LContenu = L.LireBytes();
  if (LCompresse > 1 || LTaille < 0) throw EExceptionChiffrement(SDechiffrementContenuErrone);
  TBytes LClair = LChiffreur->Dechiffrer(LContenu);
  if (LCompresse) {
    TBytes LInflate;
    const bool LSucces = Decompresser(LClair, static_cast<std::size_t>(LTaille), LInflate);
    Effacer(LClair);
    if (!LSucces) throw EExceptionChiffrement(SDechiffrementContenuErrone);
    LClair = std::move(LInflate);
  }
  if (static_cast<Int64>(LClair.size()) != LTaille || CalculerHachage(BCRYPT_SHA256_ALG_HANDLE, LClair) != LSha ||
      CalculerHachage(BCRYPT_MD5_ALG_HANDLE, LClair) != LMd5) {
    Effacer(LClair);
    throw EExceptionChiffrement(SDechiffrementContenuErrone);
  }
  return LClair;
}

TBytes TFluxSecuriseDechiffrement::DechiffrerV1(TLecteurLE& L) {
  LireInfoDechiffrement(L);
  const TBytes LCleChiffree = L.LireBytes();
  IPtr<IChiffreur> LChiffreur = ObtenirChiffreur(LCleChiffree, CalculerHachage(BCRYPT_SHA256_ALG_HANDLE, LCleChiffree));
  const Byte LCompresse = L.Lire<Byte>();
  const TBytes LContenu = L.LireBytes();
  const String LShaTexte = TexteUtf8(L.LireBytes());
  if (LCompresse > 1) throw EExceptionChiffrement(SDechiffrementContenuErrone);
  TBytes LClair = LChiffreur->Dechiffrer(LContenu);
  if (LCompresse) {
    // No stored size in this version: bounded by deflate's largest ratio.
    TBytes LInflate;
    const bool LSucces = Decompresser(LClair, LClair.size() * 1032 + 1024, LInflate);
    Effacer(LClair);
    if (!LSucces) throw EExceptionChiffrement(SDechiffrementContenuErrone);
    LClair = std::move(LInflate);
  }
  if (!SameText(OctetsEnHexa(CalculerHachage(BCRYPT_SHA256_ALG_HANDLE, LClair)), LShaTexte)) {
    Effacer(LClair);
    throw EExceptionChiffrement(SDechiffrementContenuErrone);
  }
  return LClair;
}

std::unique_ptr<TBytesStream> TFluxSecuriseDechiffrement::DechiffrerDepuisOctets(const TBytes& AImage) {
  if (AImage.empty()) return std::make_unique<TBytesStream>();
  TLecteurLE L(AImage);
  TBytes LClair = LireVersion(L) == 1 ? DechiffrerV1(L) : DechiffrerV2(L);
  auto R = std::make_unique<TBytesStream>(std::move(LClair));
  R->SetPosition(0);
  return R;
}

std::unique_ptr<TBytesStream> TFluxSecuriseDechiffrement::DechiffrerDepuisFichier(const String& ANomFichier) {
  return DechiffrerDepuisOctets(LireFichier(ANomFichier));
}

bool TFluxSecuriseDechiffrement::TryGetInformationsDepuisOctets(const TBytes& AImage, Int64& ATaille, TBytes& AMD5,
                                                                TDateTime& ADate) {
  ATaille = 0;
  AMD5.clear();
  ADate = TDateTime();
  try {
    TLecteurLE L(AImage);
    if (LireVersion(L) != 2) return false;
    L.LireBuffer(32);
    TBytes LMd5 = L.LireBuffer(16);
    L.Lire<Byte>();
    const Int64 LTaille = L.Lire<Int64>();
    const Int64 LDate = L.Lire<Int64>();
    AMD5 = std::move(LMd5);
    ATaille = LTaille;
    ADate = HorodatageEnDateTime(LDate, false);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

bool TFluxSecuriseDechiffrement::TryGetInformationsDepuisFichier(const String& ANomFichier, Int64& ATaille,
                                                                 TBytes& AMD5, TDateTime& ADate) {
  TBytes LImage;
  try {
    LImage = LireDebutFichier(ANomFichier, 1024);
  } catch (const Exception&) {
    ATaille = 0;
    AMD5.clear();
    ADate = TDateTime();
    return false;
  }
  return TryGetInformationsDepuisOctets(LImage, ATaille, AMD5, ADate);
}

TFluxSecuriseDechiffrementCertificat::TFluxSecuriseDechiffrementCertificat(
    IPtr<IGestionChiffrementAsymCertificatBasNiveau> AGestion, bool ACompatibleCapi, TCacheChiffreur* ACache,
    Integer AVersionMinimale)
    : TFluxSecuriseDechiffrement(ACompatibleCapi, ACache, AVersionMinimale),
      FGestionChiffrementAsymCertificatBasNiveau(std::move(AGestion)) {}

void TFluxSecuriseDechiffrementCertificat::LireInfoDechiffrement(TLecteurLE& ALecteur) {
  FInfoDechiffrement = TexteUtf8(ALecteur.LireBytes());
}

TBytes TFluxSecuriseDechiffrementCertificat::DechiffrerCle(const TBytes& ACleChiffree) {
  const TBytes LEmpreinte = HexaEnOctets(FInfoDechiffrement);
  return FCompatibleCapi
             ? DechiffrerCompatibleCapi(*FGestionChiffrementAsymCertificatBasNiveau, ACleChiffree, LEmpreinte)
             : FGestionChiffrementAsymCertificatBasNiveau->Dechiffrer(ACleChiffree, LEmpreinte);
}

}  // namespace cy

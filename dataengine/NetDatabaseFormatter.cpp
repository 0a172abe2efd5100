// The base-file layout: header variants, sections, skeleton walk and rebuild.
#include "dataengine/NetDatabaseFormatter.h"

#include <algorithm>
#include <cstring>

#include "dataengine/CommandeModification.h"
#include "dataengine/FichierNetBase.h"
#include "dataengine/SqueletteNetFichier.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/Encodage.h"
#include "foundation/base/Format.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"
#include "foundation/serialisation/FormatSerialisation.h"

namespace cy {

namespace detail_NetDatabaseFormatter {

[[noreturn]] void ErreurStructure(const String& AMessage) {
  throw ExceptionNetAvecErreur<EExceptionLectureStream>(AMessage);
}

// An enumerated value: an Int32 ordinal within the enumeration's range.
template <class E>
E LireEnumere(IFormatter* F) {
  const Integer V = F->ReadInteger();
  if (V < 0 || V > static_cast<Integer>(MaxEnumeration(static_cast<const E*>(nullptr))))
    throw EReadError(SErreurLectureFlux);
  return static_cast<E>(V);
}

// A version: Int32 count, then that many Cardinals, checked against the bytes left.
TypeVersion LireVersion(IFormatter* F) {
  const Integer K = F->ReadInteger();
  TStream* S = F->GetFlux();
  if (K < 0 || static_cast<Int64>(K) * 4 > S->Restant()) throw EReadError(SErreurLectureFlux);
  TypeVersion V;
  V.Numeros.resize(static_cast<std::size_t>(K));
  for (Integer I = 0; I < K; ++I) V.Numeros[static_cast<std::size_t>(I)] = F->ReadCardinal();
  return V;
}

void EcrireVersion(IFormatter* F, const TypeVersion& V) {
  F->WriteInteger(static_cast<Integer>(V.Numeros.size()));
  for (Cardinal N : V.Numeros) F->WriteCardinal(N);
}

// The product of the name block of header variants 0 to 2.
TypeProduitBrenva ProduitDeNom(const Byte (&ABloc)[256]) {
  const std::size_t L = ABloc[0];
  String N;
  for (std::size_t I = 1; I <= L; ++I) N.push_back(static_cast<Char>(ABloc[I] >= 'a' && ABloc[I] <= 'z' ? ABloc[I] - 32 : ABloc[I]));
  if (N == u"HORALIS") return PBV_HORALIS;
  if (N == u"TABULA") return PBV_TABULA;
  if (N == u"CALYRA") return PBV_CY;
  if (N == u"APPLICATIONCSTEST" || N == u"CLIENTSERVEURTEST") return PBV_SRVESSAI;
  return PBV_NONASSIGNE;
}

// First three numbers of a base version (missing ones 0) within the bounds
// a real base can have.
bool VersionRaisonnable(const TypeVersion& V) {
  auto N = [&](std::size_t I) -> Cardinal { return I < V.Numeros.size() ? V.Numeros[I] : 0; };
  return N(0) < 2100 && N(1) <= 9 && N(2) < 40;
}

IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> ServeurSecret(IInterface* ASource) {
  IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> R;
  if (ASource) Supports<IGestionChiffrementAsymSecretChiffrementSymetrique>(ASource, R);
  return R;
}

// Copies ATaille bytes of ASource from ADebut to ACible, 1 MiB at a time.
void CopierOctets(TStream* ASource, Int64 ADebut, Int64 ATaille, TStream* ACible) {
  ASource->SetPosition(ADebut);
  TBytes LTampon(static_cast<std::size_t>(std::min<Int64>(ATaille, 1 << 20)));
  Int64 LReste = ATaille;
  while (LReste > 0) {
    const Int64 N = std::min<Int64>(LReste, static_cast<Int64>(LTampon.size()));
    const Int64 Lus = ASource->Read(LTampon.data(), N);
    const Int64 Ecrits = Lus > 0 ? ACible->Write(LTampon.data(), Lus) : 0;
    if (Lus != N || Ecrits != N)
      throw ExceptionNetAvecErreur<EExceptionEcritureFichier>(LoadResString(STailleEcriteInvalide));
    LReste -= N;
  }
}

}  // namespace detail_NetDatabaseFormatter

// ---- TypeEnteteNetBase -------------------------------------------------------------------------

String TypeEnteteNetBase::GetIdentifiant() const {
  const std::size_t L = std::min<std::size_t>(IdentifiantBase[0], cLongueurMaxIdentifiantBase);
  return TEncoding::ANSI()->GetString(IdentifiantBase + 1, L);
}

void TypeEnteteNetBase::SetIdentifiant(const String& AIdentifiant) {
  std::memset(IdentifiantBase, 0, sizeof IdentifiantBase);
  // One byte per character in this code page: cutting the bytes cuts the characters.
  TBytes O = TEncoding::ANSI()->GetBytes(Copy(AIdentifiant, 1, cLongueurMaxIdentifiantBase));
  const std::size_t L = std::min<std::size_t>(O.size(), cLongueurMaxIdentifiantBase);
  IdentifiantBase[0] = static_cast<Byte>(L);
  if (L > 0) std::memcpy(IdentifiantBase + 1, O.data(), L);
}

void TypeEnteteNetBase::VersOctets(Byte* O) const {
  EcrireLE<Integer>(O, NombreNetDonnees);
  EcrireLE<Cardinal>(O + 4, Flags);
  std::memcpy(O + 8, IdentifiantBase, sizeof IdentifiantBase);
  O[47] = 0;
}

void TypeEnteteNetBase::DepuisOctets(const Byte* O) {
  NombreNetDonnees = LireLE<Integer>(O);
  Flags = LireLE<Cardinal>(O + 4);
  std::memcpy(IdentifiantBase, O + 8, sizeof IdentifiantBase);
  Bourrage = O[47];
}

// ---- TNetDatabaseFormatter ---------------------------------------------------------------------

TNetDatabaseFormatter::~TNetDatabaseFormatter() = default;

INetBaseFichier* TNetDatabaseFormatter::NetBase() {
  INetBaseFichier* N = GetFichier() ? GetFichier()->GetNetBase() : nullptr;
  if (!N) throw ExceptionNetAvecErreur<EExceptionNet>(LoadResString(SFichierOuvertInvalide));
  return N;
}

String TNetDatabaseFormatter::NomFichierMessages() { return GetFichier() ? GetFichier()->GetNomFichier() : String(); }

Integer TNetDatabaseFormatter::LireTailleSection(const String& ASection) {
  const Integer S = ReadInteger();
  const Int64 LReste = FFlux->Restant();
  if (S < 0 || S > LReste)
    throw ExceptionNetAvecErreur<EExceptionLectureStream>(
        Format(LoadResString(SSectionHorsFichier), ASection, static_cast<Int64>(S) - std::max<Int64>(LReste, 0)));
  return S;
}

Int64 TNetDatabaseFormatter::DebuterTaille() {
  const Int64 P = FFlux->GetPosition();
  WriteInteger(0);
  return P;
}

Int64 TNetDatabaseFormatter::TerminerTaille(Int64 APositionTaille) {
  const Int64 LFin = FFlux->GetPosition();
  const Int64 LTaille = LFin - APositionTaille - 4;
  if (LTaille > INT32_MAX) {
    FFlux->SetPosition(LFin);
    throw EWriteError(Format(LoadResString(SElementTropGrand), 2));
  }
  if (FFlux->Seek(APositionTaille, soBeginning) != APositionTaille)
    throw ExceptionNetAvecErreur<EExceptionEcritureFichier>(LoadResString(STailleEcriteInvalide));
  WriteInteger(static_cast<Integer>(LTaille));
  FFlux->SetPosition(LFin);
  return LFin;
}

// ---- Reading -----------------------------------------------------------------------------------

IPtr<IResultat> TNetDatabaseFormatter::LireEnteteEtParametresSquelette(Byte AModeSecret,
                                                                       TConstructeurSquelette* ASquelette,
                                                                       Boolean AEnteteSeule) {
  using namespace detail_NetDatabaseFormatter;
  FNombreNetDonneesLues = 0;
  FEnteteNetFichier.Signature = ReadWord();
  FEnteteNetFichier.VersionFichier = ReadByte();
  FEnteteNetFichier.SousVersionFichier = ReadByte();
  FEnteteNetBase = TypeEnteteNetBase();
  FGenreEcrivain = GAI_Indefini;
  FPays = FRANCE;
  IPtr<IGestionSecretChiffrementSymetrique> LSecret;
  if (GetGestionEnteteNetBase()) {
    const Byte V = FEnteteNetFichier.SousVersionFichier;
    if (FEnteteNetFichier.VersionFichier != 1 || V > cSousVersionFichierCourante) ErreurStructure(LoadResString(SSignatureInconnue));
    IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> LServeur = ServeurSecret(GetSourceNetBase().get());
    if (V <= 2) {
      Byte LNom[256];
      ReadBuffer(LNom, 256);
      FProduit = ProduitDeNom(LNom);
      FVersionBase = TypeVersion();
      for (int I = 0; I < 4; ++I) FVersionBase.Numeros.push_back(ReadCardinal());
      if (V == 0) {
        FEnteteNetBase.NombreNetDonnees = ReadInteger();
      } else if (V == 1) {
        Byte B[44];
        ReadBuffer(B, 44);
        FEnteteNetBase.NombreNetDonnees = LireLE<Integer>(B);
        const std::size_t L = std::min<std::size_t>(B[4], cLongueurMaxIdentifiantBase);
        FEnteteNetBase.IdentifiantBase[0] = static_cast<Byte>(L);
        std::memcpy(FEnteteNetBase.IdentifiantBase + 1, B + 5, L);
      } else {
        Byte B[cTailleEnteteNetBase];
        ReadBuffer(B, cTailleEnteteNetBase);
        FEnteteNetBase.DepuisOctets(B);
      }
    } else {
      FProduit = LireEnumere<TypeProduitBrenva>(this);
      if (V >= 4) {
        FGenreEcrivain = LireEnumere<TypeGenreApplicationBrenva>(this);
        FPays = LireEnumere<TypePaysDistribution>(this);
      }
      FVersionBase = LireVersion(this);
      Byte B[cTailleEnteteNetBase];
      ReadBuffer(B, cTailleEnteteNetBase);
      FEnteteNetBase.DepuisOctets(B);
    }
    if (V == 5) {
      const TBytes LCle = ReadBytes();
      const TBytes LVI = ReadBytes();
      LSecret = TGestionSecretChiffrementSymetrique::CreateDepuisClesFixes(LServeur, LCle, LVI, true);
    } else if (V == 6) {
      if (ReadGUID() != cCanaryBlocChiffrement) ErreurStructure(LoadResString(SCanaryNonVerifie));
      const TBytes LBloc = ReadBytes();
      IPtr<IGestionSecretChiffrementSymetrique> LConnu;
      if (!ASquelette && GetFichier() && GetFichier()->GetNetBase()) LConnu = GetFichier()->GetNetBase()->GetGestionSecret();
      LSecret = TGestionSecretChiffrementSymetrique::CreateDepuisBloc(LServeur, &LBloc, AModeSecret, LConnu.get());
    } else {
      LSecret = TGestionSecretChiffrementSymetrique::CreateDepuisClesDeploiement(LServeur);
    }
  }
  if (!VersionRaisonnable(FVersionBase)) ErreurStructure(LoadResString(SVersionNonRaisonnable));
  FGestionSecret = LSecret;
  if (AEnteteSeule) return nullptr;

  if (!ASquelette) {
    INetBaseFichier* N = NetBase();
    N->SetIdentifiantBase(FEnteteNetBase.GetIdentifiant());
    N->SetOptionsBase(FEnteteNetBase.Flags);
    N->SetProduit(FProduit);
    N->SetPaysDistribution(FPays);
    N->SetGestionSecret(FGestionSecret.get());
    N->PreparerConversion(FVersionBase, true);
    if (N->GetEtats() & (1u << cEtatNetBaseLectureFlux)) N->ApresLectureEntete();
  } else {
    ASquelette->GererEnteteFichier(FEnteteNetFichier, GetGestionEnteteNetBase(), FEnteteNetBase, FGestionSecret.get(),
                                   FProduit, FGenreEcrivain, FPays, FVersionBase);
  }

  const Int64 D = FFlux->GetPosition();
  if (!ReadStringIfEqual(u"PARAM")) ErreurStructure(LoadResString(SSignatureParametres));
  const Integer S = LireTailleSection(u"PARAM");
  const Int64 P = FFlux->GetPosition();
  IPtr<IResultat> R;
  if (!ASquelette) {
    if (GetFichier()) R = GetFichier()->LireParametres(this);
  } else {
    ASquelette->GererParametresBase(this, D, P - D, S);
  }
  if (FFlux->GetPosition() != P + S) ErreurStructure(LoadResString(STailleLueEcrite));
  return R;
}

Boolean TNetDatabaseFormatter::LireTagDonnee() {
  if (ReadStringIfEqual(u"DATA")) return true;
  if (GetGestionEnteteNetBase() && FNombreNetDonneesLues != FEnteteNetBase.NombreNetDonnees)
    detail_NetDatabaseFormatter::ErreurStructure(LoadResString(SNombreTablesInferieur));
  return false;
}

IPtr<IResultat> TNetDatabaseFormatter::LireDonneeSquelette(TCustomNetDonnee*& ANetDonnee,
                                                           TConstructeurSquelette* ASquelette) {
  ANetDonnee = nullptr;
  const Int64 H = FFlux->GetPosition();
  const String LNom = ReadString();
  ReadString();  // the class name of the writer, for information
  const Integer S = LireTailleSection(LNom);
  const Int64 P = FFlux->GetPosition();
  IPtr<IResultat> R;
  if (ASquelette) {
    ASquelette->GererNetDonnee(this, LNom, H, P - H, S);
  } else {
    TCustomNetDonnee* N = NetBase()->ChercherNetDonneeFichier(LNom);
    if (!N) {
      FFlux->SetPosition(P + S);
      R = CreerErreur(Format(LoadResString(SNetDonneeInconnue), LNom));
    } else {
      try {
        N->Deserialiser(this, TFSTout::Classe());
      } catch (EExceptionDeserializationNetDonnee& E) {
        R = E.GetResultat();
      }
      ANetDonnee = N;
    }
  }
  ++FNombreNetDonneesLues;
  if (FFlux->GetPosition() != P + S)
    detail_NetDatabaseFormatter::ErreurStructure(Format(LoadResString(SDifferenceTailleNetDonnee), LNom));
  return R;
}

Boolean TNetDatabaseFormatter::LireTagCommande() { return ReadStringIfEqual(u"CMD"); }

IPtr<IResultat> TNetDatabaseFormatter::LireCommandeSquelette(TCommandeModification*& ACommande,
                                                             TConstructeurSquelette* ASquelette) {
  ACommande = nullptr;
  const Int64 C = FFlux->GetPosition();
  const Integer S = LireTailleSection(u"CMD");
  const Int64 P = FFlux->GetPosition();
  if (ASquelette) {
    ASquelette->GererCommande(this, C, P - C, S);
  } else {
    auto L = cy::LireCommande(this);
    if (FFlux->GetPosition() != P + S)
      detail_NetDatabaseFormatter::ErreurStructure(Format(LoadResString(SErreurChargementCommande), NomFichierMessages()));
    ACommande = L.release();
    return nullptr;
  }
  if (FFlux->GetPosition() != P + S)
    detail_NetDatabaseFormatter::ErreurStructure(Format(LoadResString(SErreurChargementCommande), NomFichierMessages()));
  return nullptr;
}

Integer TNetDatabaseFormatter::LireInfosEntete(Byte AModeSecret, TypeVersion& AVersion, TypeProduitBrenva& AProduit,
                                               IPtr<IGestionSecretChiffrementSymetrique>& AGestionSecret) {
  AVersion = TypeVersion();
  AGestionSecret = nullptr;
  AProduit = GetClasse() ? GetClasse()->GetProduitFichier() : PBV_NONASSIGNE;
  const Int64 LPosition = FFlux->GetPosition();
  Integer R;
  try {
    FFlux->SetPosition(0);
    LireEnteteEtParametresSquelette(AModeSecret, nullptr, true);
    AVersion = FVersionBase;
    AGestionSecret = FGestionSecret;
    R = 1;
  } catch (const EExceptionBaseSAVPerimee&) {
    R = -5;
  } catch (...) {
    R = -1;
  }
  FFlux->SetPosition(LPosition);
  return R;
}

// ---- Writing -----------------------------------------------------------------------------------

IPtr<IResultat> TNetDatabaseFormatter::EcrireEnteteEtParametres(Byte AOptionSecret, Double ADate) {
  using namespace detail_NetDatabaseFormatter;
  INetBaseFichier* N = NetBase();
  WriteWord(GetClasse()->Signature);
  WriteByte(1);
  WriteByte(cSousVersionFichierCourante);
  FVersionBase = N->GetVersionApplication();
  const Boolean LPourClient = (N->GetEtats() >> cEtatNetBaseEcritureClient) & 1;
  FProduit = N->GetProduit();
  FGenreEcrivain = LPourClient ? GAI_Client : N->GetGenreApplication();
  FPays = N->GetPaysDistribution();
  WriteInteger(FProduit);
  WriteInteger(FGenreEcrivain);
  WriteInteger(FPays);
  EcrireVersion(this, FVersionBase);
  if (GetGestionEnteteNetBase()) {
    FEnteteNetBase = TypeEnteteNetBase();
    FEnteteNetBase.NombreNetDonnees = N->GetNombreNetDonnees();
    FEnteteNetBase.SetIdentifiant(N->GetIdentifiantBase());
    FEnteteNetBase.Flags = N->GetOptionsBase();
    Byte B[cTailleEnteteNetBase];
    FEnteteNetBase.VersOctets(B);
    WriteBuffer(B, cTailleEnteteNetBase);
    WriteGUID(cCanaryBlocChiffrement);
    Integer LOptions = LPourClient ? cOptionConserverBourrage : 0;
    if (ADate == 1.0) {
      if ((FEnteteNetBase.Flags & 3) == 0) throw Exception(SRetrograderSAV);
      LOptions |= cOptionTransmettreBlocSAV;
    }
    IPtr<IGestionSecretChiffrementSymetrique> LSecret = N->GetGestionSecret();
    if (!LSecret) throw Exception(SSecretSansServeur);
    if (AOptionSecret > MaxEnumeration(static_cast<const TypeStrategieCertificatChiffrement*>(nullptr)))
      throw EArgumentException(SValeurHorsLimites);
    WriteBytes(LSecret->EcrireBlocSecret(TDateTime(ADate), static_cast<TypeStrategieCertificatChiffrement>(AOptionSecret),
                                         LOptions));
  }
  WriteString(u"PARAM");
  const Int64 P = DebuterTaille();
  IPtr<IResultat> R;
  try {
    R = GetFichier()->EcrireParametres(this);
  } catch (...) {
    FFlux->Seek(0, soEnd);
    TerminerTaille(P);
    throw;
  }
  TerminerTaille(P);
  return R;
}

IPtr<IResultat> TNetDatabaseFormatter::EcrireDonnee(TCustomNetDonnee* ANetDonnee) {
  WriteString(u"DATA");
  WriteString(ANetDonnee->GetNom());
  WriteString(ANetDonnee->ClassName());
  const Int64 P = DebuterTaille();
  IPtr<IResultat> R;
  try {
    ANetDonnee->Serialiser(this, TFSTout::Classe());
  } catch (EExceptionSerializationNetDonnee& E) {
    R = E.GetResultat();
  } catch (...) {
    TerminerTaille(P);
    throw;
  }
  TerminerTaille(P);
  return R;
}

IPtr<IResultat> TNetDatabaseFormatter::EcrireCommande(TCommandeModification* ACommande) {
  try {
    FFlux->Seek(0, soEnd);
    WriteString(u"CMD");
    const Int64 P = DebuterTaille();
    cy::EcrireCommande(this, ACommande);
    TerminerTaille(P);
  } catch (const std::exception& E) {
    throw ExceptionNetAvecErreur<EExceptionEcritureCommande>(TexteException(E));
  }
  return nullptr;
}

// ---- Skeleton ----------------------------------------------------------------------------------

TSqueletteNetFichier* TNetDatabaseFormatter::ConstruireSquelette(IDecoupeurDonneesBrutes* ADecoupeur) {
  const Int64 LPosition = FFlux->GetPosition();
  auto LSquelette = std::make_unique<TSqueletteNetFichier>();
  try {
    TConstructeurSquelette LConstructeur(LSquelette.get(), ADecoupeur);
    FFlux->SetPosition(0);
    LConstructeur.FPositionSignature = 0;
    LireEnteteEtParametresSquelette(cRenouvellementJamais, &LConstructeur, false);
    TCustomNetDonnee* N = nullptr;
    for (;;) {
      LConstructeur.FPositionSignature = FFlux->GetPosition();
      if (!LireTagDonnee()) break;
      LireDonneeSquelette(N, &LConstructeur);
    }
    TCommandeModification* C = nullptr;
    for (;;) {
      LConstructeur.FPositionSignature = FFlux->GetPosition();
      if (!LireTagCommande()) break;
      LireCommandeSquelette(C, &LConstructeur);
    }
  } catch (...) {
    FFlux->SetPosition(LPosition);
    throw;
  }
  FFlux->SetPosition(LPosition);
  return LSquelette.release();
}

void TNetDatabaseFormatter::EcrireDepuisSquelette(TSqueletteNetFichier* ASquelette, IFormatter* ACible,
                                                  const std::vector<String>& ANomsExclus, Byte AGenres) {
  const Int64 LPosition = FFlux->GetPosition();
  auto Demande = [&](TypeGenreElementSquelette G) { return AGenres == 0 || (AGenres & GenreDansEnsemble(G)); };
  auto Exclu = [&](const String& ANom) {
    return std::find(ANomsExclus.begin(), ANomsExclus.end(), ANom) != ANomsExclus.end();
  };
  try {
    if (Demande(GES_EnteteNetFichier)) {
      ACible->WriteWord(ASquelette->FEnteteNetFichier.Signature);
      ACible->WriteByte(ASquelette->FEnteteNetFichier.VersionFichier);
      ACible->WriteByte(ASquelette->FEnteteNetFichier.SousVersionFichier);
      ACible->WriteInteger(ASquelette->FProduitEcrivain);
      ACible->WriteInteger(ASquelette->FTypeLogicielEcrivain);
      ACible->WriteInteger(ASquelette->FPaysDistribution);
      detail_NetDatabaseFormatter::EcrireVersion(ACible, ASquelette->FVersionBase);
    }
    if (Demande(GES_EnteteNetBase) && ASquelette->FGestionEnteteNetBase) {
      // Only the excluded names that are tables of this file lower the count:
      // a name the file does not hold excludes nothing.
      Integer LNombre = 0;
      for (const auto& E : ASquelette->FElementsSquelette)
        if (E->FGenre == GES_NetDonnee && !Exclu(E->FNom)) ++LNombre;
      TypeEnteteNetBase H = ASquelette->FEnteteNetBase;
      H.NombreNetDonnees = LNombre;
      Byte B[cTailleEnteteNetBase];
      H.VersOctets(B);
      ACible->WriteBuffer(B, cTailleEnteteNetBase);
      ACible->WriteGUID(cCanaryBlocChiffrement);
      if (!ASquelette->FGestionSecretChiffrement) throw Exception(SSecretSansServeur);
      ACible->WriteBytes(ASquelette->FGestionSecretChiffrement->EcrireBlocSecret(TDateTime(0.0), SCC_CertificatActuel, 0));
    }
    for (const auto& E : ASquelette->FElementsSquelette) {
      if (!Demande(E->FGenre)) continue;
      if (E->FGenre == GES_NetDonnee && Exclu(E->FNom)) continue;
      detail_NetDatabaseFormatter::CopierOctets(FFlux, E->FDebut, E->FTaille, ACible->GetFlux());
    }
  } catch (...) {
    FFlux->SetPosition(LPosition);
    throw;
  }
  FFlux->SetPosition(LPosition);
}

}  // namespace cy

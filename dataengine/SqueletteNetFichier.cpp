// Skeletons of base files, their cutting into fingerprinted parts, and the
// rebuilding of a full file from a minimal stream and a cached copy.
#include "dataengine/SqueletteNetFichier.h"

#include <algorithm>

#include "dataengine/ExceptionsNet.h"
#include "dataengine/NetDonnee.h"
#include "foundation/base/Encodage.h"
#include "foundation/base/Format.h"
#include "foundation/base/OptionsLibrairies.h"
#include "foundation/base/Stream.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"
#include "foundation/system/Hachage.h"

namespace cy {

namespace detail_SqueletteNetFichier {

// The bytes [ADebut, ADebut + ATaille) of the stream; the position is kept.
TBytes LireOctets(TStream* AFlux, Int64 ADebut, Int64 ATaille) {
  const Int64 LPosition = AFlux->GetPosition();
  if (ADebut < 0 || ATaille < 0 || ADebut + ATaille > AFlux->GetSize()) throw EReadError(SErreurLectureFlux);
  TBytes R(static_cast<std::size_t>(ATaille));
  AFlux->SetPosition(ADebut);
  try {
    if (ATaille > 0) AFlux->ReadBuffer(R.data(), ATaille);
  } catch (...) {
    AFlux->SetPosition(LPosition);
    throw;
  }
  AFlux->SetPosition(LPosition);
  return R;
}

TBytes Sha256(const Byte* A, std::size_t N) { return CalculerSHA256(A, static_cast<Cardinal>(N)); }

[[noreturn]] void ErreurIntegrite() {
  throw ExceptionNetAvecErreur<EExceptionLectureStream>(LoadResString(SIntegriteFluxReconstitue));
}

}  // namespace detail_SqueletteNetFichier

// ---- TypeOffsetsDArticle -----------------------------------------------------------------------

Boolean TypeOffsetsDArticle::ChercherIdentProche(Cardinal AIdent, Integer& AIndice) const {
  const Integer N = static_cast<Integer>(Offsets.size());
  if (N == 0) return false;
  AIndice = std::clamp(AIndice, 0, N - 1);
  if (Offsets[static_cast<std::size_t>(AIndice)].Ident < AIdent) {
    for (;;) {
      ++AIndice;
      if (AIndice >= N) {
        AIndice = N;
        return false;
      }
      const Cardinal I = Offsets[static_cast<std::size_t>(AIndice)].Ident;
      if (I == AIdent) return true;
      if (I > AIdent) return false;
    }
  }
  while (AIndice > 0 && Offsets[static_cast<std::size_t>(AIndice - 1)].Ident >= AIdent) --AIndice;
  return Offsets[static_cast<std::size_t>(AIndice)].Ident == AIdent;
}

// ---- TDecoupeurDonneesBrutesStandard -----------------------------------------------------------

TDecoupeurDonneesBrutesStandard::TDecoupeurDonneesBrutesStandard(Integer ATaillePart,
                                                                 IFournisseurOffsetsArticles* AFournisseur)
    : FTaillePart(ATaillePart > 0 ? ATaillePart : cTaillePartStandard), FFournisseurOffsets(AFournisseur) {}

TypeModeDecoupage TDecoupeurDonneesBrutesStandard::GetModeDecoupage(TypeGenreElementSquelette AGenre,
                                                                    const String& ANom) {
  if (!OptionsLibrairies().GestionTransfertFlux.OptimisationCacheActivee || AGenre != GES_NetDonnee ||
      !FFournisseurOffsets)
    return MD_Statique;
  TypeOffsetsDArticle O;
  return FFournisseurOffsets->GetOffsetsDArticle(ANom, O) && !O.Offsets.empty() ? MD_FonctionInfosClient
                                                                                : MD_Statique;
}

std::vector<TypeInfosDonneesBrute> TDecoupeurDonneesBrutesStandard::CalculerInfos(TypeGenreElementSquelette AGenre,
                                                                                  const String& ANom, Int64 ADebut,
                                                                                  const TBytes& AOctets) {
  const Int64 L = static_cast<Int64>(AOctets.size());
  std::vector<TypeInfosDonneesBrute> R;
  TArray<TypeBlocArticles> LBlocs;
  if (AGenre == GES_NetDonnee && OptionsLibrairies().GestionTransfertFlux.OptimisationCacheActivee &&
      FFournisseurOffsets)
    LBlocs = FFournisseurOffsets->GetBlocs(ANom);
  // Blocks must lie in the element, in increasing order; a list that does not
  // (from another file) is ignored and the element cut statically.
  bool LBlocsValides = !LBlocs.empty();
  for (std::size_t B = 0; LBlocsValides && B < LBlocs.size(); ++B)
    LBlocsValides = LBlocs[B].Debut >= ADebut && LBlocs[B].Debut <= ADebut + L &&
                    (B == 0 || LBlocs[B].Debut >= LBlocs[B - 1].Debut);
  if (LBlocsValides) {
    TypeInfosDonneesBrute P0;
    P0.Ordre = 0;
    P0.Debut = ADebut;
    P0.Taille = LBlocs[0].Debut - ADebut;
    R.push_back(P0);
    for (std::size_t B = 0; B < LBlocs.size(); ++B) {
      TypeInfosDonneesBrute P;
      P.Ordre = static_cast<Integer>(B + 1);
      P.Debut = LBlocs[B].Debut;
      P.IdentDebut = LBlocs[B].IdentDebut;
      P.IdentFin = LBlocs[B].IdentFin;
      P.Taille = (B + 1 < LBlocs.size() ? LBlocs[B + 1].Debut : ADebut + L) - P.Debut;
      R.push_back(P);
    }
  } else {
    const Int64 T = FTaillePart;
    for (Int64 I = 0; I * T < L; ++I) {
      TypeInfosDonneesBrute P;
      P.Ordre = static_cast<Integer>(I);
      P.Debut = ADebut + I * T;
      P.Taille = std::min(T, L - I * T);
      R.push_back(P);
    }
  }
  for (TypeInfosDonneesBrute& P : R)
    P.Empreinte = detail_SqueletteNetFichier::Sha256(AOctets.data() + (P.Debut - ADebut), static_cast<std::size_t>(P.Taille));
  return R;
}

void TDecoupeurDonneesBrutesStandard::MemoriserInfos(TypeGenreElementSquelette AGenre, const String& ANom,
                                                     const std::vector<TypeInfosDonneesBrute>& AInfos) {
  for (auto It = FCache.begin(); It != FCache.end();) {
    if (std::get<0>(It->first) == AGenre && std::get<1>(It->first) == ANom) It = FCache.erase(It);
    else ++It;
  }
  for (const TypeInfosDonneesBrute& P : AInfos) FCache[TCle(AGenre, ANom, P.IdentDebut, P.IdentFin)] = P;
}

TBytes TDecoupeurDonneesBrutesStandard::GetEmpreintePart(TypeGenreElementSquelette AGenre, const String& ANom,
                                                         IFormatter* AFormateur, const TypeInfosDonneesBrute& APart) {
  const TCle LCle(AGenre, ANom, APart.IdentDebut, APart.IdentFin);
  auto It = FCache.find(LCle);
  if (It != FCache.end()) return It->second.Empreinte;
  TBytes O = detail_SqueletteNetFichier::LireOctets(AFormateur->GetFlux(), APart.Debut, APart.Taille);
  TypeInfosDonneesBrute P = APart;
  P.Empreinte = detail_SqueletteNetFichier::Sha256(O.data(), O.size());
  FCache[LCle] = P;
  return P.Empreinte;
}

std::vector<TypeInfosDonneesBrute> TDecoupeurDonneesBrutesStandard::GetInfosClient(
    TypeGenreElementSquelette AGenre, const String& ANom, IFormatter* AFormateur,
    const std::vector<TypeEmpreinte>& C, const TypeInfosDonneesBrute& AInfosStockees) {
  TypeOffsetsDArticle O;
  if (!FFournisseurOffsets || !FFournisseurOffsets->GetOffsetsDArticle(ANom, O))
    throw Exception(LoadResString(SOffsetsIntrouvables));
  const Integer N = static_cast<Integer>(O.Offsets.size());
  std::vector<TypeInfosDonneesBrute> R;
  // The part of the articles a..b.
  auto Part = [&](Integer A, Integer B, Integer AOrdre) -> TypeInfosDonneesBrute& {
    TypeInfosDonneesBrute P;
    P.Ordre = AOrdre;
    P.IdentDebut = O.Offsets[static_cast<std::size_t>(A)].Ident;
    P.IdentFin = B >= 0 ? O.Offsets[static_cast<std::size_t>(B)].Ident : 0;
    P.Debut = O.PositionPremierArticle + O.Offsets[static_cast<std::size_t>(A)].Offset;
    if (B < A || P.IdentFin < P.IdentDebut) P.Taille = 0;
    else
      P.Taille = static_cast<Int64>(B + 1 < N ? O.Offsets[static_cast<std::size_t>(B + 1)].Offset : O.OffsetApresDernier) -
                 O.Offsets[static_cast<std::size_t>(A)].Offset;
    R.push_back(P);
    return R.back();
  };
  Integer K = 0;
  for (std::size_t I = 0; I < C.size(); ++I) {
    if (I == 0 && C[0].IdentDebut == 0 && C[0].IdentFin == 0) {
      R.push_back(AInfosStockees);
      continue;
    }
    if (K >= N) continue;
    Integer J = K;
    O.ChercherIdentProche(C[I].IdentDebut, J);
    if (J > K) {
      Part(K, J - 1, -static_cast<Integer>(I + 1));
      K = J;
    }
    if (K >= N) continue;
    J += static_cast<Integer>(O.NombreArticlesParBloc);
    if (O.ChercherIdentProche(C[I].IdentFin, J)) {
      TypeInfosDonneesBrute& P = Part(K, J, static_cast<Integer>(I));
      if (P.IdentDebut == C[I].IdentDebut) P.Empreinte = GetEmpreintePart(AGenre, ANom, AFormateur, P);
      K = J + 1;
    } else {
      Part(K, J - 1, static_cast<Integer>(I));
      K = std::max(J, K);
    }
  }
  if (K < N) Part(K, N - 1, -static_cast<Integer>(C.size() + 1));
  return R;
}

// ---- TElementSquelette -------------------------------------------------------------------------

TElementSquelette::TElementSquelette(const String& ANom, TypeGenreElementSquelette AGenre, Int64 ADebut, Int64 ATaille,
                                     TStream* AFlux, IDecoupeurDonneesBrutes* ADecoupeur)
    : FDebut(ADebut), FTaille(ATaille), FNom(ANom), FGenre(AGenre), FDecoupeurDonneesBrutes(ADecoupeur) {
  if (!ADecoupeur || !AFlux) return;
  const TBytes O = detail_SqueletteNetFichier::LireOctets(AFlux, ADebut, ATaille);
  FModeDecoupage = ADecoupeur->GetModeDecoupage(AGenre, ANom);
  FInfosDonneesBrute = ADecoupeur->CalculerInfos(AGenre, ANom, ADebut, O);
  if (FModeDecoupage == MD_FonctionInfosClient) ADecoupeur->MemoriserInfos(AGenre, ANom, FInfosDonneesBrute);
}

std::vector<TypeInfosDonneesBrute> TElementSquelette::GetInfosDonneesBrute(
    IFormatter* AFormateur, const std::vector<TypeEmpreinte>* AEmpreintesClient) {
  if (FModeDecoupage != MD_FonctionInfosClient || !AEmpreintesClient || !FDecoupeurDonneesBrutes)
    return FInfosDonneesBrute;
  try {
    const TypeInfosDonneesBrute P0 = FInfosDonneesBrute.empty() ? TypeInfosDonneesBrute() : FInfosDonneesBrute[0];
    return FDecoupeurDonneesBrutes->GetInfosClient(FGenre, FNom, AFormateur, *AEmpreintesClient, P0);
  } catch (const std::exception&) {
    return FInfosDonneesBrute;
  }
}

// ---- TSqueletteNetFichier ----------------------------------------------------------------------

TSqueletteNetFichier::TSqueletteNetFichier() = default;
TSqueletteNetFichier::~TSqueletteNetFichier() = default;

Integer TSqueletteNetFichier::GetNombreElements(TypeGenresElementSquelette AGenres) const {
  if (AGenres == 0) return static_cast<Integer>(FElementsSquelette.size());
  Integer R = 0;
  for (const auto& E : FElementsSquelette)
    if (AGenres & GenreDansEnsemble(E->FGenre)) ++R;
  return R;
}

TElementSquelette* TSqueletteNetFichier::GetElementDeNom(const String& ANom, Integer AIndexServeur) const {
  if (AIndexServeur >= 0 && static_cast<std::size_t>(AIndexServeur) < FElementsSquelette.size() &&
      FElementsSquelette[static_cast<std::size_t>(AIndexServeur)]->FNom == ANom)
    return FElementsSquelette[static_cast<std::size_t>(AIndexServeur)].get();
  for (const auto& E : FElementsSquelette)
    if (E->FNom == ANom) return E.get();
  throw Exception(Format(LoadResString(SElementSqueletteIntrouvable), ANom));
}

// ---- TConstructeurSquelette --------------------------------------------------------------------

TConstructeurSquelette::TConstructeurSquelette(TSqueletteNetFichier* ASquelette, IDecoupeurDonneesBrutes* ADecoupeur)
    : FSquelette(ASquelette), FDecoupeurDonneesBrutes(ADecoupeur) {
  if (ADecoupeur) FSquelette->FTailleEmpreinte = ADecoupeur->GetTailleEmpreinte();
}

void TConstructeurSquelette::GererEnteteFichier(const TypeEnteteNetFichier& AEnteteFichier,
                                                Boolean AGestionEnteteNetBase, const TypeEnteteNetBase& AEnteteNetBase,
                                                IGestionSecretChiffrementSymetrique* AGestionSecret,
                                                TypeProduitBrenva AProduitEcrivain,
                                                TypeGenreApplicationBrenva ATypeLogicielEcrivain,
                                                TypePaysDistribution APaysDistribution,
                                                const TypeVersion& AVersionBase) {
  FSquelette->FEnteteNetFichier = AEnteteFichier;
  FSquelette->FGestionEnteteNetBase = AGestionEnteteNetBase;
  FSquelette->FEnteteNetBase = AEnteteNetBase;
  FSquelette->FGestionSecretChiffrement = AGestionSecret;
  FSquelette->FProduitEcrivain = AProduitEcrivain;
  FSquelette->FTypeLogicielEcrivain = ATypeLogicielEcrivain;
  FSquelette->FPaysDistribution = APaysDistribution;
  FSquelette->FVersionBase = AVersionBase;
}

void TConstructeurSquelette::GererParametresBase(IFormatter* AFormateur, Int64 ADebut, Int64 ATailleEntete,
                                                 Int64 ATaille) {
  FSquelette->AjouterElement(std::make_unique<TElementSquelette>(u"PARAMETRES", GES_ParametresBase, ADebut,
                                                                 ATailleEntete + ATaille, AFormateur->GetFlux(),
                                                                 FDecoupeurDonneesBrutes.get()));
  AFormateur->GetFlux()->Seek(ATaille, soCurrent);
}

void TConstructeurSquelette::GererNetDonnee(IFormatter* AFormateur, const String& ANomDonnee, Int64 APositionEntete,
                                            Int64 ATailleEntete, Int64 ATailleNetDonnee) {
  const Int64 LFin = APositionEntete + ATailleEntete + ATailleNetDonnee;
  FSquelette->AjouterElement(std::make_unique<TElementSquelette>(ANomDonnee, GES_NetDonnee, FPositionSignature,
                                                                 LFin - FPositionSignature, AFormateur->GetFlux(),
                                                                 FDecoupeurDonneesBrutes.get()));
  AFormateur->GetFlux()->Seek(ATailleNetDonnee, soCurrent);
}

void TConstructeurSquelette::GererCommande(IFormatter* AFormateur, Int64 APosition, Int64 ATailleEntete,
                                           Int64 ATailleCommande) {
  const Int64 LFin = APosition + ATailleEntete + ATailleCommande;
  if (!FElementCommandes) {
    auto E = std::make_unique<TElementSquelette>(u"COMMANDES", GES_Commandes, FPositionSignature,
                                                 LFin - FPositionSignature, nullptr, nullptr);
    FElementCommandes = E.get();
    FSquelette->AjouterElement(std::move(E));
  } else {
    FElementCommandes->FTaille = LFin - FElementCommandes->FDebut;
  }
  AFormateur->GetFlux()->Seek(ATailleCommande, soCurrent);
}

// ---- Fingerprint message and rebuilding --------------------------------------------------------

TBytes TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(TSqueletteNetFichier* ASquelette) {
  TBytesStream LFlux;
  TBinaryFormatter F(TEncoding::UTF8(), &LFlux, false);
  const Integer S = ASquelette->FTailleEmpreinte;
  const TypeGenresElementSquelette LGenres = GenreDansEnsemble(GES_ParametresBase) | GenreDansEnsemble(GES_NetDonnee);
  F.WriteCardinal(2);
  F.WriteInteger(S);
  F.WriteInteger(ASquelette->GetNombreElements(LGenres));
  for (const auto& E : ASquelette->FElementsSquelette) {
    if (!(LGenres & GenreDansEnsemble(E->FGenre))) continue;
    F.WriteString(E->FNom);
    F.WriteInteger(E->FGenre);
    const std::vector<TypeInfosDonneesBrute> P = E->GetInfosDonneesBrute(nullptr, nullptr);
    F.WriteInteger(static_cast<Integer>(P.size()));
    for (const TypeInfosDonneesBrute& I : P) {
      // A part without a fingerprint of the right size sends zeros, which no
      // SHA-256 of real content is expected to match.
      TBytes H = I.Empreinte;
      H.resize(static_cast<std::size_t>(std::max(S, 0)), 0);
      if (!H.empty()) F.WriteBuffer(H.data(), static_cast<Integer>(H.size()));
      F.WriteBoolean(I.IdentFin != 0);
      if (I.IdentFin != 0) {
        F.WriteCardinal(I.IdentDebut);
        F.WriteCardinal(I.IdentFin);
      }
    }
  }
  return LFlux.Extraire();
}

std::vector<TypeEmpreinteElementSquelette> TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(
    const TBytes& AMessage) {
  TBytesStream LFlux(AMessage);
  TBinaryFormatter F(TEncoding::UTF8(), &LFlux, false);
  if (F.ReadCardinal() != 2) throw EReadError(SErreurLectureFlux);
  const Integer S = F.ReadInteger();
  const Integer N = F.ReadInteger();
  // Each element takes at least 12 bytes, each part at least S + 1.
  if (S < 0 || S > 1024 || N < 0 || static_cast<Int64>(N) * 12 > LFlux.Restant()) throw EReadError(SErreurLectureFlux);
  std::vector<TypeEmpreinteElementSquelette> R;
  for (Integer E = 0; E < N; ++E) {
    TypeEmpreinteElementSquelette L;
    L.Nom = F.ReadString();
    const Integer G = F.ReadInteger();
    if (G < 0 || G >= cNombreGenresElementSquelette) throw EReadError(SErreurLectureFlux);
    L.Genre = static_cast<TypeGenreElementSquelette>(G);
    const Integer P = F.ReadInteger();
    if (P < 0 || static_cast<Int64>(P) * (S + 1) > LFlux.Restant()) throw EReadError(SErreurLectureFlux);
    for (Integer I = 0; I < P; ++I) {
      TypeEmpreinte H;
      H.Hash.resize(static_cast<std::size_t>(S));
      if (S > 0) F.ReadBuffer(H.Hash.data(), S);
      if (F.ReadBoolean()) {
        H.IdentDebut = F.ReadCardinal();
        H.IdentFin = F.ReadCardinal();
      }
      L.Empreintes.push_back(std::move(H));
    }
    R.push_back(std::move(L));
  }
  return R;
}

TBytes TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(const TBytes& AFluxMinimalServeur,
                                                                IFormatter* AFormatterCacheClient,
                                                                TSqueletteNetFichier* ASqueletteClient) {
  using detail_SqueletteNetFichier::ErreurIntegrite;
  TBytesStream LFlux(AFluxMinimalServeur);
  TBinaryFormatter F(TEncoding::UTF8(), &LFlux, false);
  TStream* LCache = AFormatterCacheClient->GetFlux();
  TBytes R;
  auto Morceau = [&]() {
    const Cardinal N = F.ReadCardinal();
    if (N > LFlux.Restant()) throw EReadError(SErreurLectureFlux);
    const std::size_t D = R.size();
    R.resize(D + N);
    if (N > 0) F.ReadBuffer(R.data() + D, static_cast<Integer>(N));
  };
  auto CopierClient = [&](Int64 ADebut, Int64 ATaille) {
    const TBytes O = detail_SqueletteNetFichier::LireOctets(LCache, ADebut, ATaille);
    R.insert(R.end(), O.begin(), O.end());
  };
  Morceau();
  const Cardinal E = F.ReadCardinal();
  if (static_cast<Int64>(E) * 8 > LFlux.Restant()) throw EReadError(SErreurLectureFlux);
  for (Cardinal I = 0; I < E; ++I) {
    const String LNom = F.ReadString();
    const Integer LStatut = F.ReadInteger();
    switch (LStatut) {
      case SFES_CompletClient: {
        TElementSquelette* L = ASqueletteClient->GetElementDeNom(LNom, static_cast<Integer>(I));
        CopierClient(L->FDebut, L->FTaille);
        break;
      }
      case SFES_PartielClient: {
        TElementSquelette* L = ASqueletteClient->GetElementDeNom(LNom, static_cast<Integer>(I));
        const std::vector<TypeInfosDonneesBrute> P = L->GetInfosDonneesBrute(nullptr, nullptr);
        const Int64 NP = static_cast<Int64>(P.size());
        const Cardinal LTotal = F.ReadCardinal();
        const Cardinal K = F.ReadCardinal();
        if (static_cast<Int64>(K) * 8 > LFlux.Restant()) throw EReadError(SErreurLectureFlux);
        Int64 LIndice = 0;
        Int64 LEcrits = 0;
        auto CopierParts = [&](Int64 ADe, Int64 AJusque) {  // AJusque included
          if (ADe < 0 || AJusque >= NP) ErreurIntegrite();
          for (Int64 X = ADe; X <= AJusque; ++X) {
            CopierClient(P[static_cast<std::size_t>(X)].Debut, P[static_cast<std::size_t>(X)].Taille);
            ++LEcrits;
          }
        };
        for (Cardinal C = 0; C < K; ++C) {
          const Integer X = F.ReadInteger();
          if (X >= 0) {
            CopierParts(LIndice, static_cast<Int64>(X) - 1);
            Morceau();
            ++LEcrits;
            LIndice = static_cast<Int64>(X) + 1;
          } else {
            const Int64 LDernier = -static_cast<Int64>(X) - 2;
            CopierParts(LIndice, LDernier);
            Morceau();
            ++LEcrits;
            LIndice = std::max(LIndice, LDernier + 1);
          }
        }
        while (LEcrits < LTotal && LIndice < NP) CopierParts(LIndice, LIndice), ++LIndice;
        break;
      }
      case SFES_CompletServeur:
        Morceau();
        break;
      case SFES_FiltrerServeur:
        break;
      default:
        throw EReadError(SErreurLectureFlux);
    }
  }
  const Cardinal T = F.ReadCardinal();
  const Boolean LAvecMD5 = F.ReadBoolean();
  TBytes LMD5(16);
  if (LAvecMD5) F.ReadBuffer(LMD5.data(), 16);
  if (R.size() != T) ErreurIntegrite();
  if (LAvecMD5 && !OctetsIdentiques(CalculerMD5(R.data(), static_cast<Cardinal>(R.size())), LMD5)) ErreurIntegrite();
  return R;
}

}  // namespace cy

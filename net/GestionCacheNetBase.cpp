#include "net/GestionCacheNetBase.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "dataengine/NetBase.h"
#include "dataengine/NetFormatter.h"
#include "dataengine/NetXi.h"
#include "domain/vocabulaire/OptionsCommunProduits.h"
#include "domain/vocabulaire/UtilitairesZLib.h"
#include "foundation/base/Chaine.h"
#include "foundation/serialisation/InvocateurMultiple.h"
#include "foundation/runtime/ConfigurationModeles.h"
#include "foundation/runtime/I_DossiersProgramme.h"
#include "foundation/security/ChiffreurCertificat.h"
#include "foundation/security/SessionUtilisateur.h"
#include "foundation/system/BVFile.h"

namespace cy {

namespace detail_GestionCacheNetBase {

// A cache file as it lies on disk: every read is checked against the bytes left.
class TLecteur {
 public:
  explicit TLecteur(const TBytes& AOctets) : FOctets(AOctets) {}
  std::size_t Restant() const noexcept { return FOctets.size() - FPosition; }
  Cardinal LireCardinal() {
    if (Restant() < 4) throw EReadError(SFichierCacheTronque);
    Cardinal V = 0;
    for (int I = 3; I >= 0; --I) V = (V << 8) | FOctets[FPosition + static_cast<std::size_t>(I)];
    FPosition += 4;
    return V;
  }
  TBytes LireTableau() {
    const Integer LLongueur = static_cast<Integer>(LireCardinal());
    if (LLongueur < 0 || static_cast<std::size_t>(LLongueur) > Restant()) throw EReadError(SFichierCacheTronque);
    TBytes R(FOctets.begin() + static_cast<std::ptrdiff_t>(FPosition),
             FOctets.begin() + static_cast<std::ptrdiff_t>(FPosition + static_cast<std::size_t>(LLongueur)));
    FPosition += static_cast<std::size_t>(LLongueur);
    return R;
  }
  TBytes LireReste() {
    TBytes R(FOctets.begin() + static_cast<std::ptrdiff_t>(FPosition), FOctets.end());
    FPosition = FOctets.size();
    return R;
  }

 private:
  const TBytes& FOctets;
  std::size_t FPosition = 0;
};

void EcrireCardinal(TBytes& ACible, Cardinal AValeur) {
  for (int I = 0; I < 4; ++I) ACible.push_back(static_cast<Byte>(AValeur >> (8 * I)));
}

void EcrireTableau(TBytes& ACible, const TBytes& AOctets) {
  if (AOctets.size() > 0x7FFFFFFFu) throw EWriteError(u"Champ de cache trop grand");
  EcrireCardinal(ACible, static_cast<Cardinal>(AOctets.size()));
  ACible.insert(ACible.end(), AOctets.begin(), AOctets.end());
}

TBytes EnHexaMajuscules(const TBytes& AOctets) {
  static const char cChiffres[] = "0123456789ABCDEF";
  TBytes R;
  R.reserve(AOctets.size() * 2);
  for (Byte B : AOctets) {
    R.push_back(static_cast<Byte>(cChiffres[B >> 4]));
    R.push_back(static_cast<Byte>(cChiffres[B & 15]));
  }
  return R;
}

int ValeurHexa(Byte C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  return -1;
}

TBytes DepuisHexa(const TBytes& ATexte) {
  if (ATexte.size() % 2 != 0) throw EConvertError(SValeurHexaIncorrecte);
  TBytes R(ATexte.size() / 2);
  for (std::size_t I = 0; I < R.size(); ++I) {
    const int H = ValeurHexa(ATexte[2 * I]), L = ValeurHexa(ATexte[2 * I + 1]);
    if (H < 0 || L < 0) throw EConvertError(SValeurHexaIncorrecte);
    R[I] = static_cast<Byte>((H << 4) | L);
  }
  return R;
}

// zlib at the default level (the cache favours size over speed).
TBytes Compresser(const TBytes& AOctets) {
  uLongf LTaille = compressBound(static_cast<uLong>(AOctets.size()));
  TBytes R(LTaille);
  if (compress2(R.data(), &LTaille, AOctets.data(), static_cast<uLong>(AOctets.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
    throw Exception(SErreurCompression);
  R.resize(LTaille);
  return R;
}

// The block definitions as the standard cutter wants them; articles offsets
// are not kept in the cache, so parts fall back to their stored cut.
class TFournisseurOffsetsCache : public TObjetInterfacable, public virtual IFournisseurOffsetsArticles {
  CY_CLASSE(TFournisseurOffsetsCache, TObjetInterfacable)
  CY_INTERFACES(IFournisseurOffsetsArticles)
 public:
  explicit TFournisseurOffsetsCache(IPtr<IGestionDefinitionsBlocsNetXi> ADefinitions)
      : FDefinitions(std::move(ADefinitions)) {}
  TArray<TypeBlocArticles> GetBlocs(const String& ANomNetDonnees) override {
    return FDefinitions->GetBlocs(ANomNetDonnees);
  }
  Boolean GetOffsetsDArticle(const String&, TypeOffsetsDArticle&) override { return false; }

 private:
  IPtr<IGestionDefinitionsBlocsNetXi> FDefinitions;
};

void AttacherDefinitions(TNetBase* ANetBase, const IPtr<IGestionDefinitionsBlocsNetXi>& ADefinitions) {
  for (TNetXi* X : ANetBase->GetNetXi())
    if (X) X->SetGestionDefinitionsBlocs(ADefinitions);
}

// The whole content of a stream, read from its start.
TBytes ContenuFlux(TStream* AFlux) {
  AFlux->SetPosition(0);
  TBytes R(static_cast<std::size_t>(AFlux->GetSize()));
  if (!R.empty()) AFlux->ReadBuffer(R.data(), static_cast<Int64>(R.size()));
  AFlux->SetPosition(0);
  return R;
}

}  // namespace detail_GestionCacheNetBase

CY_ENREGISTRER_CLASSE(TGestionCacheNetBase);
CY_ENREGISTRER_CLASSE(TDetenteurFluxCacheNetBase);
CY_ENREGISTRER_CLASSE(TAbonneRCCacheNetBase);

TFluxCacheNetBase::TFluxCacheNetBase(std::unique_ptr<TStream>& AFluxBase,
                                     std::unique_ptr<TStream>& AFluxDefinitionBlocs)
    : FFluxBase(std::move(AFluxBase)), FFluxDefinitionBlocs(std::move(AFluxDefinitionBlocs)) {}

TFluxCacheNetBase::~TFluxCacheNetBase() = default;

TStream* TFluxCacheNetBase::GetFluxBase() {
  if (FFluxBase) FFluxBase->SetPosition(0);
  return FFluxBase.get();
}

TStream* TFluxCacheNetBase::GetFluxDefinitionBlocs() {
  if (FFluxDefinitionBlocs) FFluxDefinitionBlocs->SetPosition(0);
  return FFluxDefinitionBlocs.get();
}

Boolean TDetenteurFluxCacheNetBase::SetFlux(std::unique_ptr<TFluxCacheNetBase>& AFlux) {
  if (FFlux || !AFlux) return false;
  FFlux = std::move(AFlux);
  return true;
}

TAbonneRCCacheNetBase::TAbonneRCCacheNetBase(IInvocateurMultiple* AAbonnes, TGestionCacheNetBase* ACache)
    : TAbonneGestionRetablissementConnexion(AAbonnes), FCache(ACache) {}

void TAbonneRCCacheNetBase::SurEntreeModeRetablissementConnexion(const IPtr<IInfosRetablissementConnexion>&, Integer) {
  if (FCache)
    FCache->SetDetenteurMemoire(
        IPtr<IDetenteurFluxCacheNetBase>(Construire<TDetenteurFluxCacheNetBase>()).get());
}

void TAbonneRCCacheNetBase::SurSortieModeRetablissementConnexion(TypeRaisonSortieModeRetablissementConnexion,
                                                                 const IPtr<IInfosRetablissementConnexion>&) {
  if (FCache) FCache->SetDetenteurMemoire(nullptr);
}

TBytes CoderFichierCacheNetBase(const TypeContenuFichierCacheNetBase& AContenu) {
  TBytes R;
  R.reserve(16 + AContenu.EmpreinteCertificat.size() * 2 + AContenu.InfosAESChiffrees.size() +
            AContenu.BaseChiffree.size() + AContenu.DefinitionsBlocs.size());
  detail_GestionCacheNetBase::EcrireCardinal(R, cMagicCacheNetBase);
  detail_GestionCacheNetBase::EcrireTableau(R,
                                            detail_GestionCacheNetBase::EnHexaMajuscules(AContenu.EmpreinteCertificat));
  TBytes LCle = AContenu.InfosAESChiffrees;
  std::reverse(LCle.begin(), LCle.end());
  detail_GestionCacheNetBase::EcrireTableau(R, LCle);
  detail_GestionCacheNetBase::EcrireTableau(R, AContenu.BaseChiffree);
  R.insert(R.end(), AContenu.DefinitionsBlocs.begin(), AContenu.DefinitionsBlocs.end());
  return R;
}

TypeContenuFichierCacheNetBase DecoderFichierCacheNetBase(const TBytes& AOctets) {
  detail_GestionCacheNetBase::TLecteur L(AOctets);
  if (L.Restant() < 4 || L.LireCardinal() != cMagicCacheNetBase) throw EReadError(SFormatCacheNonSupporte);
  TypeContenuFichierCacheNetBase R;
  R.EmpreinteCertificat = detail_GestionCacheNetBase::DepuisHexa(L.LireTableau());
  R.InfosAESChiffrees = L.LireTableau();
  std::reverse(R.InfosAESChiffrees.begin(), R.InfosAESChiffrees.end());
  R.BaseChiffree = L.LireTableau();
  R.DefinitionsBlocs = L.LireReste();
  return R;
}

String NomSurFichierCacheNetBase(const String& ANomBase) {
  String R = ANomBase;
  bool LQueDesPoints = true;
  for (Char& C : R) {
    if (C < 0x20 || C == 0x7F || C == u'/' || C == u'\\' || C == u':' || C == u'*' || C == u'?' || C == u'"' ||
        C == u'<' || C == u'>' || C == u'|')
      C = u'_';
    if (C != u'.') LQueDesPoints = false;
  }
  if (R.empty() || LQueDesPoints) return String();
  // The name, its "_xx.cnb" end and a temporary suffix must fit a file name.
  if (UTF8Encode(R).size() > 200) return String();
  return R;
}

TGestionCacheNetBase::TGestionCacheNetBase(IDossierSpecial* ADossiers, IListeNetFormatterClass* AFormateurs,
                                           IAccesseurLectureSessionCourante* ASessions, std::size_t ATailleMaxBase,
                                           IFabriqueProgressionAsync* AFabriqueProgression,
                                           IInvocateurMultiple* ARetablissements)
    : FDossiers(ADossiers),
      FFormateurs(AFormateurs),
      FSessions(ASessions),
      FTailleMaxBase(ATailleMaxBase),
      FFabriqueProgression(AFabriqueProgression) {
  if (ARetablissements)
    FAbonneRetablissement =
        IPtr<TAbonneRCCacheNetBase>(Construire<TAbonneRCCacheNetBase>(ARetablissements, this));
}

TGestionCacheNetBase::~TGestionCacheNetBase() {
  if (FAbonneRetablissement) {
    FAbonneRetablissement->Oublier();
    FAbonneRetablissement->Desabonner();
  }
}

void TGestionCacheNetBase::SetDetenteurMemoire(IDetenteurFluxCacheNetBase* ADetenteur) {
  FDetenteurMemoire = IPtr<IDetenteurFluxCacheNetBase>(ADetenteur);
}

Boolean TGestionCacheNetBase::AvecChiffrement() const noexcept { return static_cast<bool>(FInfosChiffrement); }

void TGestionCacheNetBase::SetChiffrement(IFournisseurChiffreurAESDepuisRSA* AFournisseur, Byte AGenreSession) {
  FFournisseur = IPtr<IFournisseurChiffreurAESDepuisRSA>(AFournisseur);
  FGenreSession = AGenreSession;
  FInfosChiffrement = nullptr;
  if (!AFournisseur) return;
  IPtr<IChiffreur> LChiffreur;
  TBytes LEmpreinte, LInfos;
  AFournisseur->GetInfosChiffrement(LChiffreur, LEmpreinte, LInfos);
  // Kept in the provider's order; the file holds the key reversed.
  FInfosChiffrement =
      IPtr<IInfosChiffrementAESDepuisRSA>(Construire<TInfosChiffrementAESDepuisRSA>(LChiffreur, LEmpreinte, LInfos));
}

String TGestionCacheNetBase::GetNomFichier(const String& AIdentifiantBase, Byte AGenre) {
  try {
    if (!FDossiers) return String();
    // The empty identifier names the published base: its file is "_xx.cnb".
    // Any other name that reduces to nothing has no cache.
    const String LNom = NomSurFichierCacheNetBase(AIdentifiantBase);
    if (LNom.empty() && !AIdentifiantBase.empty()) return String();
    const String LDossier = FDossiers->GetDossier(0, NDS_AppliVersionnee, 2, u"Cache");
    if (LDossier.empty()) return String();
    static const char16_t cHexa[] = u"0123456789abcdef";
    const String LFichier = LNom + u'_' + cHexa[AGenre >> 4] + cHexa[AGenre & 15] + u".cnb";
    namespace fs = std::filesystem;
    fs::path LRacine = fs::path(UTF8Encode(LDossier)).lexically_normal();
    if (!LRacine.has_filename()) LRacine = LRacine.parent_path();
    const fs::path LChemin = (LRacine / UTF8Encode(LFichier)).lexically_normal();
    // The reduced name holds no separator; this check keeps the file in the folder whatever comes.
    if (LChemin.parent_path() != LRacine || LChemin.filename() != fs::path(UTF8Encode(LFichier))) return String();
    return UTF8ToString(LChemin.string());
  } catch (...) {
    return String();
  }
}

String TGestionCacheNetBase::GetNomFichierBase(TNetBase* ANetBase) {
  // The base is cached under the identifier its load asked for, never under
  // its own file name, which the next load cannot know.
  return ANetBase && FAvecIdentifiantCache ? GetNomFichier(FIdentifiantCache, FGenreSession) : String();
}

Boolean TGestionCacheNetBase::EcrireFichierCache(const String& ANomBase, const TBytes& AFluxBase,
                                                 const TBytes& ADefinitionsBlocs) {
  if (!FInfosChiffrement) return false;
  const String LNom = GetNomFichier(ANomBase, FGenreSession);
  if (LNom.empty()) return false;
  namespace fs = std::filesystem;
  const fs::path LDossier = fs::path(UTF8Encode(LNom)).parent_path();
  std::error_code E;
  fs::create_directories(LDossier, E);
  if (!fs::is_directory(LDossier, E)) return false;
  IPtr<IChiffreur> LChiffreur = FInfosChiffrement->GetChiffreur();
  if (!LChiffreur) return false;
  TypeContenuFichierCacheNetBase C;
  C.EmpreinteCertificat = FInfosChiffrement->GetEmpreinteCertificat();
  C.InfosAESChiffrees = FInfosChiffrement->GetInfosAESChiffrees();
  C.BaseChiffree = LChiffreur->Chiffrer(detail_GestionCacheNetBase::Compresser(AFluxBase));
  C.DefinitionsBlocs = ADefinitionsBlocs;
  TFile::EcrireAtomique(LNom, CoderFichierCacheNetBase(C), 0600);
  return true;
}

void TGestionCacheNetBase::LireFichierCache(const String& ANomFichier, TBytes& AFluxBase, TBytes& ADefinitionsBlocs) {
  AFluxBase.clear();
  ADefinitionsBlocs.clear();
  // A file larger than the largest base it may hold is not read.
  if (TFile::GetSize(ANomFichier) > static_cast<Int64>(FTailleMaxBase) + (Int64(64) << 20))
    throw EReadError(SFichierCacheTronque);
  TypeContenuFichierCacheNetBase C = DecoderFichierCacheNetBase(TFile::LireTout(ANomFichier));
  if (!FFournisseur) throw Exception(u"Aucun fournisseur de chiffrement pour le cache");
  IPtr<IChiffreur> LChiffreur = FFournisseur->GetChiffreurDechiffrement(C.EmpreinteCertificat, C.InfosAESChiffrees);
  if (!LChiffreur) throw Exception(u"Clé du cache impossible à obtenir");
  TBytes LBase = LChiffreur->Dechiffrer(C.BaseChiffree);
  DecompresserOctets(LBase, 1, FTailleMaxBase);
  AFluxBase = std::move(LBase);
  ADefinitionsBlocs = std::move(C.DefinitionsBlocs);
}

Boolean TGestionCacheNetBase::ChargerCache(const String& AIdentifiantBase, TBytes& AEmpreintes,
                                           std::unique_ptr<TSqueletteNetFichier>& ASquelette,
                                           IPtr<IFormatter>& AFormateur) {
  AEmpreintes.clear();
  ASquelette.reset();
  AFormateur = nullptr;
  // The base fetched now is written back under the same identifier.
  FIdentifiantCache = AIdentifiantBase;
  FAvecIdentifiantCache = true;
  if (OptionsCommunProduits().DesactiverCacheBase) return false;
  try {
    TBytes LBase, LDefinitions;
    String LNom;
    if (FDetenteurMemoire) {
      TFluxCacheNetBase* LEntree = FDetenteurMemoire->GetFlux();
      if (!LEntree || !LEntree->GetFluxBase() || !LEntree->GetFluxDefinitionBlocs()) return false;
      // Copies: the formatter handed out outlives the holder when the
      // re-establishment ends meanwhile.
      LBase = detail_GestionCacheNetBase::ContenuFlux(LEntree->GetFluxBase());
      LDefinitions = detail_GestionCacheNetBase::ContenuFlux(LEntree->GetFluxDefinitionBlocs());
      LNom = AIdentifiantBase;
    } else {
      LNom = GetNomFichier(AIdentifiantBase, FGenreSession);
      if (LNom.empty() || !TFile::Exists(LNom)) return false;
      LireFichierCache(LNom, LBase, LDefinitions);
    }
    if (!FFormateurs) return false;
    auto* LFluxBase = new TBytesStream(std::move(LBase));
    IPtr<IFormatter> LFormateurBase = CreerFormateurBinaire(LFluxBase, true);
    TBytesStream LFluxDefinitions(std::move(LDefinitions));
    IPtr<IFormatter> LFormateurDefinitions = CreerFormateurBinaire(&LFluxDefinitions, false);
    TNetFormatterClass LClasse = FFormateurs->GetClasseLecture(LFormateurBase.get(), LNom);
    if (!LClasse) return false;
    LFluxBase->SetPosition(0);
    IPtr<TGestionDefinitionBlocsNetXi> LDefinitionsBlocs(Construire<TGestionDefinitionBlocsNetXi>());
    LDefinitionsBlocs->Lire(LFormateurDefinitions.get());
    IPtr<IDecoupeurDonneesBrutes> LDecoupeur(Construire<TDecoupeurDonneesBrutesStandard>(
        32768, IPtr<IFournisseurOffsetsArticles>(Construire<detail_GestionCacheNetBase::TFournisseurOffsetsCache>(
                                                     IPtr<IGestionDefinitionsBlocsNetXi>(LDefinitionsBlocs.get())))
                   .get()));
    TNetFormatter* LNetFormateur = LClasse->CreerSurFormateur(LFormateurBase.get(), FFormateurs->GetSource().get());
    std::unique_ptr<TSqueletteNetFichier> LSquelette;
    try {
      // Not counted: the formatter is freed by Free below, never at a last release.
      auto* LMono = dynamic_cast<INetFormatterMonoFichier*>(LNetFormateur);
      if (!LMono) {
        LNetFormateur->Free();
        return false;
      }
      LSquelette.reset(LMono->ConstruireSquelette(LDecoupeur.get()));
    } catch (...) {
      LNetFormateur->Free();
      throw;
    }
    LNetFormateur->Free();
    if (!LSquelette) return false;
    AEmpreintes = TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(LSquelette.get());
    ASquelette = std::move(LSquelette);
    LFluxBase->SetPosition(0);
    AFormateur = LFormateurBase;
    return true;
  } catch (...) {
    AEmpreintes.clear();
    ASquelette.reset();
    AFormateur = nullptr;
    return false;
  }
}

TBytes TGestionCacheNetBase::ReconstituerBase(const TBytes& AFluxMinimalServeur, IFormatter* AFormatterCacheClient,
                                              TSqueletteNetFichier* ASqueletteClient) {
  if (!AFormatterCacheClient || !ASqueletteClient) return TBytes();
  try {
    return TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(AFluxMinimalServeur, AFormatterCacheClient,
                                                                    ASqueletteClient);
  } catch (...) {
    return TBytes();
  }
}

// One handler value for subscribing and unsubscribing: the base tells
// handlers apart by their code and object.
TEvenementNetBase TGestionCacheNetBase::GestionnaireEvenements() {
  return TEvenementNetBase{[](void* O, TNetBase* N, TypeEvenementNetBase E) {
                             static_cast<TGestionCacheNetBase*>(O)->SurEvenementBase(N, static_cast<Byte>(E));
                           },
                           this};
}

void TGestionCacheNetBase::InitialiserChiffrement(TNetBase* ANetBase) {
  if (OptionsCommunProduits().DesactiverCacheBase) return;
  ANetBase->AjouterEvenement(GestionnaireEvenements());
  IPtr<ISessionUtilisateur> LSession;
  FSessions->GetSessionCourante(LSession);
  if (!LSession) throw Exception(u"Aucune session courante");
  IPtr<IFournisseurChiffreurAESDepuisRSA> LFournisseur =
      LSession->GetExtensions()->Get<IFournisseurChiffreurAESDepuisRSA>();
  SetChiffrement(LFournisseur.get(), static_cast<Byte>(LSession->GetGenre()));
}

void TGestionCacheNetBase::SurEvenementBase(TNetBase* ANetBase, Byte AEvenement) {
  try {
    if (AEvenement == static_cast<Byte>(evt_ChargementBaseChange)) {
      if (ANetBase->AvecEtat(cEtatNetBaseChargee) || ANetBase->GetVersionBase().EstVide()) return;
      if (!FFabriqueProgression) {
        EcrireCache(ANetBase, nullptr);
        return;
      }
      IPtr<IProgression> LProgression(Construire<TProgressionFabriqueAsync>(
          FFabriqueProgression.get(), TBVPatienceOptions{BVPOPourcentageProgression},
          LoadResString(SEcritureCacheEnCours)));
      LProgression->Afficher();
      try {
        EcrireCache(ANetBase, LProgression.get());
      } catch (...) {
        LProgression->Masquer();
        throw;
      }
      LProgression->Masquer();
    } else if (AEvenement == static_cast<Byte>(evt_DestructionBase)) {
      FInfosChiffrement = nullptr;
      FFournisseur = nullptr;
      ANetBase->EnleverEvenement(GestionnaireEvenements());
    }
  } catch (...) {
  }
}

void TGestionCacheNetBase::EcrireCache(TNetBase* ANetBase, IProgression* AProgression) {
  if (!FInfosChiffrement || !ANetBase) return;
  // No load named the base: no file name to write it under.
  if (!FDetenteurMemoire && !FAvecIdentifiantCache) return;
  IPtr<TGestionDefinitionBlocsNetXi> LDefinitions(Construire<TGestionDefinitionBlocsNetXi>());
  IPtr<IGestionDefinitionsBlocsNetXi> LInterface(LDefinitions.get());
  try {
    detail_GestionCacheNetBase::AttacherDefinitions(ANetBase, LInterface);
    TBytesStream LFlux;
    IPtr<IResultat> R;
    ANetBase->EcrireDansFlux(R, &LFlux, 12, 2, 0, AProgression);
    detail_GestionCacheNetBase::AttacherDefinitions(ANetBase, nullptr);
    if (R) return;
    TBytesStream LFluxDefinitions;
    {
      IPtr<IFormatter> F = CreerFormateurBinaire(&LFluxDefinitions, false);
      LDefinitions->Ecrire(F.get());
    }
    if (FDetenteurMemoire) {
      // Held in memory while the connection is re-established; no file.
      if (FDetenteurMemoire->GetFlux()) return;
      std::unique_ptr<TStream> LBase(new TBytesStream(LFlux.Extraire()));
      std::unique_ptr<TStream> LBlocs(new TBytesStream(LFluxDefinitions.Extraire()));
      auto LEntree = std::make_unique<TFluxCacheNetBase>(LBase, LBlocs);
      FDetenteurMemoire->SetFlux(LEntree);
      return;
    }
    if (!FAvecIdentifiantCache) return;
    EcrireFichierCache(FIdentifiantCache, LFlux.Bytes(), LFluxDefinitions.Bytes());
  } catch (...) {
    // The cache never affects the base: a failed write leaves the older file.
    detail_GestionCacheNetBase::AttacherDefinitions(ANetBase, nullptr);
  }
}

}  // namespace cy

#include "net/AiguilleurHttp.h"

#include <algorithm>

#include "foundation/base/ComparaisonLocale.h"
#include "foundation/base/EchappementUrl.h"
#include "foundation/system/UtilitairesChaines.h"
#include "net/EchangeServeurHttp.h"

namespace cy {

TypeGenreRequeteHttp GenreRequeteHttpDeEchange(const TEchangeConnexionHttp& AEchange) {
  switch (AEchange.GetVerbe()) {
    case HttpVerbHEAD: return GRH_Head;
    case HttpVerbPOST: return GRH_Post;
    case HttpVerbPUT: return GRH_Put;
    case HttpVerbDELETE: return GRH_Delete;
    default: return GRH_Get;
  }
}

// ---- Handlers ---------------------------------------------------------------------------------

TTraitementRequeteHttp::TTraitementRequeteHttp(IImpersonnalisationUtilisateur* AImpersonnalisation)
    : FBlocsIpAutorises(BlocsIpTous()), FImpersonnalisation(AImpersonnalisation) {}

bool TTraitementRequeteHttp::VerifierPost(TEchangeConnexionHttp&) { return true; }

bool TTraitementRequeteHttp::VerifierAdresseIp(TEchangeConnexionHttp& AEchange) {
  if (!FVerifierAdresseIp || AEchange.EstAdresseIpAutorisee(FBlocsIpAutorises, FBlocsProxysDeConfiance)) return true;
  AEchange.RepondreIntrouvable();
  return false;
}

void TTraitementRequeteHttp::ExecuterTraitement(TEchangeConnexionHttp& AEchange,
                                                IImpersonnalisationUtilisateur* AImpersonnalisation) {
  if (!VerifierAdresseIp(AEchange)) return;
  IImpersonnalisationUtilisateur* LFournisseur = FImpersonnalisation ? FImpersonnalisation.get() : AImpersonnalisation;
  IPtr<IInterface> LContexte;
  if (LFournisseur) LContexte = LFournisseur->Impersonnaliser(AEchange);
  try {
    TraiterRequete(AEchange);
  } catch (...) {
    if (LContexte) LFournisseur->LibererImpersonnalisation(LContexte);
    throw;
  }
  if (LContexte) LFournisseur->LibererImpersonnalisation(LContexte);
}

void TTraitementRequeteHttpAvecReponsePrechargee::TraiterRequete(TEchangeConnexionHttp& AEchange) {
  AEchange.AffecterTexteReponse(FReponse);
}

// ---- Routes -------------------------------------------------------------------------------------

TLienUrlTraitementRequeteHttp::TLienUrlTraitementRequeteHttp(TypeGenreRequeteHttp AGenre, const String& AUrl,
                                                             ITraitementRequeteHttp* ATraitement)
    : TAiguillageTraitementRequeteHttp(AGenre), FUrl(TransformerUrl(AUrl)) {
  SetTraitementRequeteHttp(ATraitement);
}

String TLienUrlTraitementRequeteHttp::TransformerUrl(const String& AUrl) {
  String R = AUrl;
  std::replace(R.begin(), R.end(), u'\\', u'/');
  R = AnsiLowerCase(R);
  if (R.empty() || R[0] != u'/') R.insert(R.begin(), u'/');
  return R;
}

// The routes of one kind of request.
struct TAiguilleurHttp::TGenre {
  // Sorted by URL, no two equal.
  std::vector<std::unique_ptr<TLienUrlTraitementRequeteHttp>> Liens;
  std::vector<std::unique_ptr<TFiltreTraitementRequeteHttp>> Filtres;
  IPtr<ITraitementRequeteHttp> ParDefaut;

  // Binary search of a normalised URL; when absent, APosition is the last
  // link ordered before it (-1 when none).
  bool Indice(const String& AUrl, Integer& APosition) const {
    Integer LBas = 0, LHaut = static_cast<Integer>(Liens.size()) - 1;
    while (LBas <= LHaut) {
      const Integer LMilieu = (LBas + LHaut) / 2;
      const Integer C = ComparerChainesLocale(Liens[static_cast<std::size_t>(LMilieu)]->Url(), AUrl);
      if (C == 0) {
        APosition = LMilieu;
        return true;
      }
      if (C < 0) LBas = LMilieu + 1;
      else LHaut = LMilieu - 1;
    }
    APosition = LHaut;
    return false;
  }

  void Ajouter(std::unique_ptr<TLienUrlTraitementRequeteHttp> ALien) {
    Integer P;
    // The first registration of a URL stays.
    if (Indice(ALien->Url(), P)) return;
    Liens.insert(Liens.begin() + (P + 1), std::move(ALien));
  }
};

TAiguilleurHttp::TAiguilleurHttp() {
  for (int I = GRH_Get; I <= GRH_Head; ++I) FGenres.push_back(std::make_unique<TGenre>());
}

TAiguilleurHttp::~TAiguilleurHttp() { Vider(); }

void TAiguilleurHttp::AjouterLienUrl(TypeGenreRequeteHttp AGenre, const String& AUrl,
                                     ITraitementRequeteHttp* ATraitement) {
  AjouterAiguillage(new TLienUrlTraitementRequeteHttp(AGenre, AUrl, ATraitement));
}

void TAiguilleurHttp::AjouterFiltre(TFiltreTraitementRequeteHttp* AFiltre, ITraitementRequeteHttp* ATraitement) {
  AFiltre->SetTraitementRequeteHttp(ATraitement);
  AjouterAiguillage(AFiltre);
}

void TAiguilleurHttp::AjouterAiguillage(TAiguillageTraitementRequeteHttp* AAiguillage) {
  TGenre& G = *FGenres[AAiguillage->GenreRequete()];
  if (auto* LLien = dynamic_cast<TLienUrlTraitementRequeteHttp*>(AAiguillage)) {
    G.Ajouter(std::unique_ptr<TLienUrlTraitementRequeteHttp>(LLien));
  } else if (auto* LFiltre = dynamic_cast<TFiltreTraitementRequeteHttp*>(AAiguillage)) {
    G.Filtres.emplace_back(LFiltre);
  } else {
    delete AAiguillage;  // neither a link nor a filter: nothing could ever match it
  }
}

void TAiguilleurHttp::AffecterTraitementParDefaut(TypeGenreRequeteHttp AGenre, ITraitementRequeteHttp* ATraitement) {
  FGenres[AGenre]->ParDefaut = IPtr<ITraitementRequeteHttp>(ATraitement);
}

void TAiguilleurHttp::Vider() {
  for (auto& G : FGenres) {
    G->Liens.clear();
    G->Filtres.clear();
    G->ParDefaut = nullptr;
  }
}

namespace {

// A "." or ".." segment in a normalised URL.
bool ContientSegmentPoint(const String& AUrl) {
  std::u16string_view R(AUrl);
  while (true) {
    const std::size_t LBarre = R.find(u'/');
    const std::u16string_view S = R.substr(0, LBarre);
    if (S == u"." || S == u"..") return true;
    if (LBarre == std::u16string_view::npos) return false;
    R.remove_prefix(LBarre + 1);
  }
}

}  // namespace

bool TAiguilleurHttp::TrouverTraitement(TEchangeConnexionHttp& AEchange, IPtr<ITraitementRequeteHttp>& ATraitement) {
  const TGenre& G = *FGenres[GenreRequeteHttpDeEchange(AEchange)];
  const String LUrl = AEchange.GetUrl();
  const String LNormale = TLienUrlTraitementRequeteHttp::TransformerUrl(DecoderUrl(LUrl));
  // Decoded again and its backslashes read as slashes, the URL may show dot
  // segments the server's own check could not see ("%255C", "%252E"): no
  // handler gets it.
  if (ContientSegmentPoint(LNormale)) {
    AEchange.RepondreStatut(400);
    ATraitement = nullptr;
    return false;
  }
  // Calls of functions are never matched by a link, even an identical one.
  if (LUrl.find(u"/appelfonction/") == String::npos) {
    Integer P;
    if (G.Indice(LNormale, P)) {
      ATraitement = G.Liens[static_cast<std::size_t>(P)]->TraitementRequeteHttp();
      return true;
    }
  }
  for (const auto& F : G.Filtres) {
    if (F->EstConcernePar(AEchange, LUrl)) {
      ATraitement = F->TraitementRequeteHttp();
      return true;
    }
  }
  ATraitement = G.ParDefaut;
  return static_cast<bool>(G.ParDefaut);
}

}  // namespace cy

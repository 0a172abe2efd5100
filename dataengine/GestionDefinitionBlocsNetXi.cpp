#include "dataengine/GestionDefinitionBlocsNetXi.h"

#include "dataengine/DeclarationTable.h"
#include "dataengine/ExceptionsNet.h"
#include "dataengine/NetXi.h"
#include "foundation/base/Stream.h"

namespace cy {

CY_DEFINIR_RECORD(TypeArticleDefinitionBlocNetXi)

// The rows of the list, kept sorted by name then first Ident.
class TXiDefinitionBloc : public TXi<TypeArticleDefinitionBlocNetXi> {
 public:
  TXiDefinitionBloc() { Cle = CreerIndex({u"NomNetDonnees", u"IdentDebut"}, false, String(), u"Cle"); }
  TIndexComparaison<TypeArticleDefinitionBlocNetXi>* Cle;
};

namespace detail_GestionDefinitionBlocsNetXi {
constexpr Cardinal cMagieBlocs = 0x636F6C42u;  // "Bloc"
// One block in the stream: IdentDebut, IdentFin, PositionDebutArticle.
constexpr Int64 cTailleBloc = 16;
}  // namespace detail_GestionDefinitionBlocsNetXi

TGestionDefinitionBlocsNetXi::TGestionDefinitionBlocsNetXi() : FDefinitions(std::make_unique<TXiDefinitionBloc>()) {}
TGestionDefinitionBlocsNetXi::~TGestionDefinitionBlocsNetXi() = default;

void TGestionDefinitionBlocsNetXi::EnregistrerPositionArticle(TNetXi* ANetDonnee, Int64 ADebut, Int64, Cardinal AIdent,
                                                              Integer AIndice, Integer ANombre) {
  if (!FActif || !ANetDonnee) return;
  const Integer B = std::max<Integer>(ANetDonnee->GetNombreArticlesParBloc(), 1);
  const Integer R = AIndice % B;
  if (R == 1 || B == 1) {
    TypeArticleDefinitionBlocNetXi L;
    L.NomNetDonnees = ANetDonnee->GetNom();
    L.IdentDebut = AIdent;
    L.IdentFin = 0;
    L.PositionDebutArticle = ADebut;
    FNumeroBlocCourant = FDefinitions->Creer(L);
  }
  if (R == 0 || AIndice == ANombre) {
    TypeArticleDefinitionBlocNetXi L = FDefinitions->Ligne(FNumeroBlocCourant);
    L.IdentFin = AIdent;
    FDefinitions->Modifier(FNumeroBlocCourant, L);
    FNumeroBlocCourant = 0;
  }
}

std::vector<TypeArticleDefinitionBlocNetXi> TGestionDefinitionBlocsNetXi::Definitions() const {
  std::vector<TypeArticleDefinitionBlocNetXi> R;
  for (Cardinal N : FDefinitions->Cle->Numeros()) R.push_back(FDefinitions->Ligne(N));
  return R;
}

void TGestionDefinitionBlocsNetXi::Ecrire(IFormatter* AFormateur) {
  AFormateur->WriteCardinal(detail_GestionDefinitionBlocsNetXi::cMagieBlocs);
  const std::vector<TypeArticleDefinitionBlocNetXi> L = Definitions();
  for (std::size_t I = 0; I < L.size();) {
    std::size_t J = I;
    while (J < L.size() && L[J].NomNetDonnees == L[I].NomNetDonnees) ++J;
    AFormateur->WriteString(L[I].NomNetDonnees);
    AFormateur->WriteInteger(static_cast<Integer>(J - I));
    for (; I < J; ++I) {
      AFormateur->WriteCardinal(L[I].IdentDebut);
      AFormateur->WriteCardinal(L[I].IdentFin);
      AFormateur->WriteInt64(L[I].PositionDebutArticle);
    }
  }
}

void TGestionDefinitionBlocsNetXi::Lire(IFormatter* AFormateur) {
  FDefinitions->Vider();
  FNumeroBlocCourant = 0;
  TStream* F = AFormateur->GetFlux();
  if (AFormateur->ReadCardinal() != detail_GestionDefinitionBlocsNetXi::cMagieBlocs) throw Exception(SProblemeCanaryFlux);
  while (F->GetPosition() < F->GetSize()) {
    TypeArticleDefinitionBlocNetXi L;
    L.NomNetDonnees = AFormateur->ReadString();
    const Integer N = AFormateur->ReadInteger();
    if (N < 0 || N > (F->GetSize() - F->GetPosition()) / detail_GestionDefinitionBlocsNetXi::cTailleBloc) throw Exception(SProblemeCanaryFlux);
    for (Integer I = 0; I < N; ++I) {
      L.IdentDebut = AFormateur->ReadCardinal();
      L.IdentFin = AFormateur->ReadCardinal();
      L.PositionDebutArticle = AFormateur->ReadInt64();
      FDefinitions->Creer(L);
    }
  }
}

TArray<TypeBlocArticles> TGestionDefinitionBlocsNetXi::GetBlocs(const String& ANomNetDonnees) {
  TypeArticleDefinitionBlocNetXi LCle;
  LCle.NomNetDonnees = ANomNetDonnees;
  TArray<TypeBlocArticles> R;
  for (Cardinal N : FDefinitions->Cle->GetNumeros(LCle, 1)) {
    const TypeArticleDefinitionBlocNetXi& L = FDefinitions->Ligne(N);
    R.push_back({L.PositionDebutArticle, L.IdentDebut, L.IdentFin});
  }
  return R;
}

}  // namespace cy

#include "dataengine/ChampTri.h"

#include <algorithm>
#include <cstring>

#include "foundation/serialisation/InfosChamps.h"

namespace cy {

namespace {

const TInfoChamp* ChampDeType(const TCustomXi& ATable, const String& ANom, PTypeInfo AType) {
  const TInfoChamp* C = ATable.GetInfosChamps()->GetInfoChamp(ANom);
  if (!C || C->TypeInfo() != AType) throw EExceptionErreurCreationIndex(SChampInexistant, ANom);
  return C;
}

}  // namespace

TChampTri::TChampTri(TCustomXi& ATable, const String& AChamp, TComparaisonLignes AComparer)
    : FTable(ATable), FChamp(ChampDeType(ATable, AChamp, TypeInfo<Integer>())), FComparer(std::move(AComparer)) {}

TChampTri::~TChampTri() = default;

Integer TChampTri::Valeur(const void* ALigne) const {
  Integer V;
  std::memcpy(&V, static_cast<const Byte*>(ALigne) + FChamp->Offset(), sizeof V);
  return V;
}

Integer TChampTri::Comparer(Cardinal A, Cardinal B) const {
  if (const Integer R = FComparer(FTable.GetPtrContenuNumero(A), FTable.GetPtrContenuNumero(B))) return R;
  return A < B ? -1 : (A > B ? 1 : 0);
}

void TChampTri::MettreAJour() {
  if (FTable.GetNombreArticles() <= 1) return;
  bool LReconstruire = FNumeros.size() != FTable.GetNombreArticles();
  for (std::size_t I = 0; !LReconstruire && I < FNumeros.size(); ++I)
    LReconstruire = !FTable.ExisteArticle(FNumeros[I]);
  if (LReconstruire) FNumeros = FTable.NumerosArticles();
  bool LEnOrdre = true;
  for (std::size_t I = 1; LEnOrdre && I < FNumeros.size(); ++I)
    LEnOrdre = Comparer(FNumeros[I - 1], FNumeros[I]) < 0 &&
               Valeur(FTable.GetPtrContenuNumero(FNumeros[I - 1])) < Valeur(FTable.GetPtrContenuNumero(FNumeros[I]));
  if (LEnOrdre) return;
  std::stable_sort(FNumeros.begin(), FNumeros.end(), [&](Cardinal A, Cardinal B) { return Comparer(A, B) < 0; });
  TContenuTmpXi LLigne(FTable);
  for (std::size_t I = 0; I < FNumeros.size(); ++I) {
    const Integer LRang = static_cast<Integer>(I + 1);
    if (Valeur(FTable.GetPtrContenuNumero(FNumeros[I])) == LRang) continue;
    FTable.CopierContenu(FTable.GetPtrContenuNumero(FNumeros[I]), LLigne.Ligne());
    std::memcpy(static_cast<Byte*>(LLigne.Ligne()) + FChamp->Offset(), &LRang, sizeof LRang);
    FTable.ModifierArticle(FNumeros[I], LLigne.Ligne());
  }
}

TChampTriAvecParente::TChampTriAvecParente(TCustomXi& ATable, const String& AChamp, const String& AChampParent,
                                           TComparaisonLignes AComparer)
    : TChampTri(ATable, AChamp, std::move(AComparer)),
      FChampParent(ChampDeType(ATable, AChampParent, TypeInfo<Cardinal>())) {}

Cardinal TChampTriAvecParente::Parent(Cardinal N) const {
  Cardinal P;
  std::memcpy(&P, static_cast<const Byte*>(FTable.GetPtrContenuNumero(N)) + FChampParent->Offset(), sizeof P);
  return P;
}

void TChampTriAvecParente::Chaine(Cardinal N, std::vector<Cardinal>& AChaine) const {
  AChaine.clear();
  while (N != 0 && FTable.ExisteArticle(N) &&
         std::find(AChaine.begin(), AChaine.end(), N) == AChaine.end()) {
    AChaine.push_back(N);
    N = Parent(N);
  }
  std::reverse(AChaine.begin(), AChaine.end());
}

Integer TChampTriAvecParente::ComparerFreres(Cardinal A, Cardinal B) const { return TChampTri::Comparer(A, B); }

Integer TChampTriAvecParente::Comparer(Cardinal A, Cardinal B) const {
  if (A == B) return 0;
  if (Parent(A) == Parent(B)) return ComparerFreres(A, B);
  Chaine(A, FChaineA);
  Chaine(B, FChaineB);
  if (std::find(FChaineA.begin(), FChaineA.end(), B) != FChaineA.end()) return 1;   // B is above A
  if (std::find(FChaineB.begin(), FChaineB.end(), A) != FChaineB.end()) return -1;  // A is above B
  std::size_t I = 0;
  while (I < FChaineA.size() && I < FChaineB.size() && FChaineA[I] == FChaineB[I]) ++I;
  if (I < FChaineA.size() && I < FChaineB.size()) return ComparerFreres(FChaineA[I], FChaineB[I]);
  return A < B ? -1 : 1;
}

}  // namespace cy

#include "storage/commun/NetXiCY.h"

#include "dataengine/ExceptionsNet.h"
#include "dataengine/NetBase.h"
#include "dataengine/BaseXi.h"
#include "dataengine/Referencement.h"
#include "domain/base/CYBaseXi.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/UtilitairesBase.h"
// A stored table is created from a TypeCreationNetXi, which holds the base cipher.
#include "foundation/security/ChiffreurBase.h"

namespace cy {

namespace detail_NetXiCY {

TBaseXiCY* BaseProduit(TBaseXi* ABaseXi) {
  auto* B = dynamic_cast<TBaseXiCY*>(ABaseXi);
  if (!B) throw EInvalidCast(SBaseNonProduit);
  return B;
}

}  // namespace detail_NetXiCY

TNetXiCY::TNetXiCY(const TypeCreationNetXi& C)
    : TNetXiTrans(C.NetBase, C.InfosNetBase, C.BaseXi, C.Xi, C.Nom, C.SignalModification, C.PremiereVersion,
                  C.TailleMoyenne, C.CacheServeur, C.ChiffreurBase, C.PersistanceChiffree, C.Sensibilite),
      FBaseXiCY(detail_NetXiCY::BaseProduit(C.BaseXi)) {}

TXiClientServeur_* TNetXiCY::TableReferencee(TClass AClasse) {
  // A layout names a handful of tables: a short list searched by pointer
  // costs less per article than any map.
  for (const auto& P : FTablesReferencees)
    if (P.first == AClasse) return P.second;
  TXiClientServeur_* T = FBaseXiCY->ChercherTable(AClasse);
  FTablesReferencees.emplace_back(AClasse, T);
  return T;
}

const std::vector<TXiClientServeur_*>& TNetXiCY::TablesGenre(PTypeInfo ATypeGenre) {
  for (const auto& P : FTablesGenres)
    if (P.first == ATypeGenre) return P.second;
  FTablesGenres.emplace_back(ATypeGenre, FBaseXiCY->AssocGenres().Tables(ATypeGenre));
  return FTablesGenres.back().second;
}

namespace detail_NetXiCY {

void AjouterErreurReference(IPtr<IResultat>& AResultat, Boolean ALecture, TXiClientServeur_* AXiTable,
                            const String& ADetail) {
  if (!AResultat)
    AResultat = CreerErreur(Format(LoadResString(ALecture ? SErreurConversionDeserialisationClasse
                                                          : SErreurConversionSerialisationClasse),
                                   AXiTable ? AXiTable->ClassName() : LoadResString(STableObsoleteSupprimee)));
  AResultat->AjouterResultat(CreerErreur(ADetail).get());
}

String ArticleInexistant(TXiClientServeur_* AXiReference) {
  return AXiReference ? Format(LoadResString(SArticleInexistantTable), AXiReference->ClassName())
                      : LoadResString(STableInexistante);
}

}  // namespace detail_NetXiCY

Cardinal ConvertirIdentEnNumeroCY(TXiClientServeur_* AXiReference, Cardinal AIdent, Boolean AZeroAResoudre,
                                  TXiClientServeur_* AXiTable, IPtr<IResultat>& AResultat, Boolean AAvecDefaut,
                                  Cardinal ADefaut) {
  if (AIdent == 0 && !AZeroAResoudre) return 0;
  if (AIdent != 0 && AXiReference)
    if (const Cardinal N = AXiReference->IdentEnNumero(AIdent)) return N;
  if (AAvecDefaut) return ADefaut;
  detail_NetXiCY::AjouterErreurReference(
      AResultat, true, AXiTable,
      Format(LoadResString(SIdentEgal), detail_NetXiCY::ArticleInexistant(AXiReference), AIdent));
  return 0;
}

Cardinal ConvertirNumeroEnIdentCY(TXiClientServeur_* AXiReference, Cardinal ANumero, Boolean AZeroAResoudre,
                                  TXiClientServeur_* AXiTable, IPtr<IResultat>& AResultat, Boolean AAvecDefaut,
                                  Cardinal ADefaut) {
  if (ANumero == 0 && !AZeroAResoudre) return 0;
  if (ANumero != 0 && AXiReference && AXiReference->ExisteArticle(ANumero))
    if (const Cardinal I = AXiReference->NumeroEnIdent(ANumero)) return I;
  if (AAvecDefaut) return ADefaut;
  detail_NetXiCY::AjouterErreurReference(
      AResultat, false, AXiTable,
      Format(LoadResString(SNumeroEgal), detail_NetXiCY::ArticleInexistant(AXiReference), ANumero));
  return 0;
}

TXiClientServeur_* TNetXiCY::TableGenre(PTypeInfo ATypeGenre, Integer AGenre) {
  // A value read from a file may lie outside its type: never an index unchecked.
  const std::vector<TXiClientServeur_*>& L = TablesGenre(ATypeGenre);
  if (AGenre < 0 || static_cast<std::size_t>(AGenre) >= L.size()) return nullptr;
  return L[static_cast<std::size_t>(AGenre)];
}

Cardinal TNetXiCY::GenreIdentEnNumero(PTypeInfo ATypeGenre, Integer AGenre, Cardinal AIdent,
                                      IPtr<IResultat>& AResultat, Boolean AAvecDefaut, Cardinal ADefaut) {
  if (AIdent == 0) return 0;
  if (TXiClientServeur_* T = TableGenre(ATypeGenre, AGenre))
    return ConvertirIdentEnNumeroCY(T, AIdent, false, GetXi(), AResultat, AAvecDefaut, ADefaut);
  detail_NetXiCY::AjouterErreurReference(AResultat, true, GetXi(),
                                         Format(LoadResString(SArticleInexistantPourGenre), IntToStr(AIdent)));
  return 0;
}

Cardinal TNetXiCY::GenreNumeroEnIdent(PTypeInfo ATypeGenre, Integer AGenre, Cardinal ANumero,
                                      IPtr<IResultat>& AResultat) {
  if (ANumero == 0) return 0;
  if (TXiClientServeur_* T = TableGenre(ATypeGenre, AGenre))
    return ConvertirNumeroEnIdentCY(T, ANumero, false, GetXi(), AResultat, false, 0);
  detail_NetXiCY::AjouterErreurReference(AResultat, false, GetXi(),
                                         Format(LoadResString(SArticleInexistantPourGenre), IntToStr(ANumero)));
  return 0;
}

void RefuserEcritureAncienneDisposition(TNetXiCY& ANetXi) {
  throw ExceptionNetAvecErreur<EExceptionEcritureFichier>(
      Format(LoadResString(SAncienneDispositionNonEcrite), ANetXi.GetNom(), ANetXi.ClassName()));
}

}  // namespace cy

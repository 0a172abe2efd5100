#include "BaseVingtTablesEssai.h"

#include "foundation/base/Chaine.h"
#include "foundation/security/ChiffreurBase.h"
#include "foundation/serialisation/InfoServiceInvocable.h"

namespace cy {

CY_DEFINIR_RECORD(TypeLigneVingtTables)
CY_DEFINIR_RECORD(TypeNetLigneVingtTables)
CY_DEFINIR_TABLE_CS(TTableVingtTables00)
#define CY_VINGT_TABLES_DEFINIR(N) CY_DEFINIR_TABLE_CS(TTableVingtTables##N)
CY_VINGT_TABLES_FILLES(CY_VINGT_TABLES_DEFINIR)
#undef CY_VINGT_TABLES_DEFINIR

void TBaseXiVingtTables::CreerTables() {
  AjouterTable(Construire<TTableVingtTables00>());
#define CY_VINGT_TABLES_AJOUTER(N) AjouterTable(Construire<TTableVingtTables##N>());
  CY_VINGT_TABLES_FILLES(CY_VINGT_TABLES_AJOUTER)
#undef CY_VINGT_TABLES_AJOUTER
}

IPtr<ISerialisateurParametre> TNetXiVingtTables::GetSerialisateur(const TypeInfosArticle&) {
  return CreerSerialisateurEnregistrement(TypeInfo<TypeNetLigneVingtTables>(), 0);
}

IPtr<IResultat> TNetXiVingtTables::ConvertirEnregistrementEnArticle(TConteneurParametre* C, void* A, Integer) {
  const auto& S = *static_cast<const TypeNetLigneVingtTables*>(C->AdresseValeur());
  auto& L = *static_cast<TypeLigneVingtTables*>(A);
  L.Ident = S.Ident;
  L.Nom = TChainePartagee(S.Nom);
  L.Code = S.Code;
  L.Poids = S.Poids;
  L.Actif = S.Actif;
  L.Parent = S.Parent;
  return nullptr;
}

IPtr<IResultat> TNetXiVingtTables::ConvertirArticleEnEnregistrement(const void* A, TConteneurParametre* C, Integer,
                                                                    Cardinal) {
  const auto& L = *static_cast<const TypeLigneVingtTables*>(A);
  auto& S = *static_cast<TypeNetLigneVingtTables*>(C->AdresseValeur());
  S.Ident = L.Ident;
  S.Nom = L.Nom.EnChaine();
  S.Code = L.Code;
  S.Poids = L.Poids;
  S.Actif = L.Actif;
  S.Parent = L.Parent;
  return nullptr;
}

namespace {
TNetXi* FabriqueNetXiVingtTables(const TypeCreationNetXi& C) {
  return Construire<TNetXiVingtTables>(C.NetBase, C.InfosNetBase, C.BaseXi, C.Xi, C.Nom, C.SignalModification,
                                       C.PremiereVersion, C.TailleMoyenne, C.CacheServeur, C.ChiffreurBase,
                                       C.PersistanceChiffree, C.Sensibilite);
}
}  // namespace

void TNetBaseVingtTables::CreerNetDonnees() {
  for (TXiClientServeur_* T : GetBaseXi()->Tables())
    CreerNetDonnee(&FabriqueNetXiVingtTables, T->ClassType(), T->ClassName(), {1, 0}, 40, 0, false, SD_Normale);
}

Integer TNetBaseVingtTables::VerifierVersionOuverture(Integer ACode, const TypeVersion& AVersion,
                                                      TypeProduitBrenva AProduit, IPtr<IResultat>& AResultat) {
  const Integer R = TNetBase::VerifierVersionOuverture(ACode, AVersion, AProduit, AResultat);
  return R != 0 ? R : (ACode == 1 ? 1 : 0);
}

String NomLigneVingtTables(Integer T, Integer I) { return u"Élément " + IntToStr(T) + u"-" + IntToStr(I); }

void GenererVingtTables(TBaseXi* ABase) {
  std::vector<Cardinal> LParents;
  for (Integer T = 0; T < kTablesVingt; ++T) {
    TXiClientServeur_* X = ABase->GetTableIndice(T);
    for (Integer I = 0; I < kParTableVingt; ++I) {
      TypeLigneVingtTables L;
      L.Nom = TChainePartagee(NomLigneVingtTables(T, I));
      L.Code = (I * 7919) % 100003;
      L.Poids = I * 0.5;
      L.Actif = (I % 3) != 0;
      L.Parent = T == 0 || I % 4 == 0 ? 0 : LParents[static_cast<std::size_t>(I) % LParents.size()];
      const Cardinal N = X->Creer(&L);
      if (T == 0) LParents.push_back(X->NumeroEnIdent(N));
    }
  }
}

Int64 OctetsBrutsVingtTables() {
  Int64 R = 0;
  for (Integer T = 0; T < kTablesVingt; ++T)
    for (Integer I = 0; I < kParTableVingt; ++I)
      R += 4 + 4 + static_cast<Int64>(UTF8Encode(NomLigneVingtTables(T, I)).size()) + 4 + 8 + 1 + 4;
  return R;
}

}  // namespace cy

#include "NetTableCY_EssaiStock.h"

#include <cstdint>

#include "dataengine/DictionnaireConvertisseurs.h"
#include "dataengine/ExceptionsNet.h"
#include "domain/base/RegistreBaseCY.h"
#include "domain/base/essai/BaseCYEssai.h"
#include "foundation/security/essai/SecretFixeEssai.h"
#include "storage/commun/ConversionsNetCY.h"
#include "storage/commun/GestionnaireArticlesInitiauxCY.h"

namespace cy {
namespace test_EssaiStock {

CY_DEFINIR_RECORD(TypeSalleStock)
CY_DEFINIR_TABLE_CS(TXiSalleStock)
CY_DEFINIR_TABLE_CS(TXiPersonneStock)
CY_DEFINIR_TABLE_CS(TXiLieuStock)
CY_DEFINIR_RECORD(TypeEssaiStock)
CY_DEFINIR_TABLE_CS(TXiEssaiStock)

// ---- Stored records -------------------------------------------------------------------------------

#define CY_CHAMPS_TypeNetEssaiStock(C)                                                                         \
  C(Cardinal, Ident) C(String, Libelle) C(Integer, Rang) C(Boolean, Actif) C(TypeNetChaineChiffree, Nom)      \
  C(TypeNetChaineChiffreeSensible, Mail) C(Cardinal, IdentSalle) C(Cardinal, IdentSalleDefaut)                 \
  C(TypeGenreIndividuAuteur, GenreAuteur) C(Cardinal, IdentAuteur) C(TypeNetAdresse, Adresse)                  \
  C(TypeNetTelephoneChiffreSensible, Telephone) C(Integer, RangDouble)
CY_DECLARER_RECORD(TypeNetEssaiStock);
CY_DEFINIR_RECORD(TypeNetEssaiStock)

#define CY_CHAMPS_TypeNetEssaiStockAvant2024_0_3(C) \
  C(Cardinal, Ident) C(String, Libelle) C(Cardinal, IdentSalle) C(TypeNetAdresse_Avant2025, Adresse)
CY_DECLARER_RECORD(TypeNetEssaiStockAvant2024_0_3);
CY_DEFINIR_RECORD(TypeNetEssaiStockAvant2024_0_3)

// ---- Hooks ------------------------------------------------------------------------------------------

// The stored record keeps the rank twice over, as a check of the hook; -1
// there drops the article, and a negative rank is never stored.
void RangDouble(TNetXiCY& ANetXi, const TypeNetEssaiStock& E, TypeEssaiStock&, Boolean, IPtr<IResultat>& R) {
  if (E.RangDouble == -1)
    R = IPtr<IResultat>(Construire<TErreurAbandonLectureArticle>(String(u"abandon")));
  // Both come from the file: the double is computed where it cannot overflow.
  else if (static_cast<Int64>(E.RangDouble) != static_cast<Int64>(E.Rang) * 2)
    ANetXi.ErreurConversionDeserialisation(R, u"RangDouble");
}
void RangDouble(TNetXiCY&, const TypeEssaiStock& A, TypeNetEssaiStock& E, IPtr<IResultat>&) {
  if (A.Rang < 0) throw ExceptionNetAvecErreur<EExceptionSerialisationArticle>(u"Rang négatif");
  if (A.Rang > INT32_MAX / 2) throw ExceptionNetAvecErreur<EExceptionSerialisationArticle>(u"Rang trop grand");
  E.RangDouble = A.Rang * 2;
}

// ---- Layouts ----------------------------------------------------------------------------------------

#define CY_CONVERSIONS_TNetEssaiStock(V)                                                                       \
  V(Copie, Ident, Ident) V(Copie, Libelle, Libelle) V(Copie, Rang, Rang) V(Copie, Actif, Actif)               \
  V(Chiffree, Nom, Nom) V(Sensible, Mail, Mail, true)                                                          \
  V(Reference, IdentSalle, NumeroSalle, TXiSalleStock, ZeroAucun, Erreur)                                      \
  V(Reference, IdentSalleDefaut, NumeroSalleDefaut, TXiSalleStock, ZeroResolu,                                 \
    DefautTable(SalleParDefautEssai))                                                                          \
  V(Copie, GenreAuteur, GenreAuteur)                                                                           \
  V(ReferenceGenre, IdentAuteur, NumeroAuteur, GenreAuteur, TypeGenreIndividuAuteur,                          \
    (GIA_Enseignant, GIA_Etudiant, GIA_Parent), IndividuAuteur, ZeroAucun, Erreur)                             \
  V(Adresse, Adresse, Adresse) V(Telephone, Telephone, Telephone, true) V(NonStocke, Origine)                 \
  V(NonStocke, Cache) V(Crochet, RangDouble)
CY_DEFINIR_NET_CY(TNetEssaiStock, TypeEssaiStock, TypeNetEssaiStock);

#define CY_CONVERSIONS_TNetEssaiStockAvant2024_0_3(V)                                                       \
  V(Copie, Ident, Ident) V(Copie, Libelle, Libelle)                                                         \
  V(Reference, IdentSalle, NumeroSalle, TXiSalleStock, ZeroAucun, Defaut(0))                                \
  V(AdresseAvant2025, Adresse, Adresse) V(Constante, Origine, 2023)
CY_DEFINIR_NET_CY_ANCIEN(TNetEssaiStockAvant2024_0_3, TypeEssaiStock, TypeNetEssaiStockAvant2024_0_3);

// A layout whose stored record holds an in-memory enciphered text.
#define CY_CHAMPS_TypeNetInterditStock(C) C(Cardinal, Ident) C(TypeChaineChiffree, Nom)
CY_DECLARER_RECORD(TypeNetInterditStock);
CY_DEFINIR_RECORD(TypeNetInterditStock)
#define CY_CONVERSIONS_TNetInterditStock(V) V(Copie, Ident, Ident) V(Copie, Nom, Nom)
CY_DEFINIR_NET_CY(TNetInterditStock, TypeEssaiStock, TypeNetInterditStock);

TFabriqueNetCY FabriqueNetInterditStock() { return &FabriqueNetCY<TNetInterditStock>; }

// ---- Manager and converter --------------------------------------------------------------------------

TJournalEssaiStock& JournalEssaiStock() {
  static TJournalEssaiStock sJournal;
  return sJournal;
}

class TGestionnaireArticlesInitiauxEssaiStock : public TGestionnaireArticlesInitiauxCY {
  CY_CLASSE(TGestionnaireArticlesInitiauxEssaiStock, TGestionnaireArticlesInitiauxCY)
 public:
  using TGestionnaireArticlesInitiauxCY::TGestionnaireArticlesInitiauxCY;
  void CreerArticlesPermanents(Boolean) override {
    ++JournalEssaiStock().ArticlesPermanents;
    if (JournalEssaiStock().EchecVoulu) throw Exception(String(u"salle permanente impossible"));
  }
};

class TConvertisseurEssaiStock : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
  CY_CLASSE(TConvertisseurEssaiStock, TObjetInterfacable)
  CY_INTERFACES(IConvertisseurPostLecture)
 public:
  TConvertisseurEssaiStock() { ++JournalEssaiStock().ConvertisseursCrees; }
  void TraiterPostLecture(IPtr<IErreur>&) override {}
};

Cardinal SalleParDefautEssai(TBaseXiCY* ABase) {
  auto* T = static_cast<TXiSalleStock*>(ABase->TableNom(u"TXiSalleStock"));
  return T && T->GetNombreArticles() ? T->NumerosArticles().front() : 0;
}

// ---- Declaration ------------------------------------------------------------------------------------

const TypeDeclarationNetTableCY& DeclarationEssaiStock() {
  static const TypeDeclarationNetTableCY sDeclaration{
      .Nom = u"EssaiStock",
      .ClasseXi = &TXiEssaiStock::ClassInfo(),
      .PremiereVersion = {},
      .Anciennes = {{TypeVersion{2024, 0, 3}, &FabriqueNetCY<TNetEssaiStockAvant2024_0_3>}},
      .Courante = &FabriqueNetCY<TNetEssaiStock>,
      .CreerGestionnaire = [](TBaseXi* B) -> IPtr<IGestionnaireArticlesInitiaux> {
        return IPtr<IGestionnaireArticlesInitiaux>(
            Construire<TGestionnaireArticlesInitiauxEssaiStock>(B, &TXiEssaiStock::ClassInfo()));
      },
      .Convertisseurs = {{u"ConvertisseurEssaiStock", GCvt_PostLecture, TypeVersion{2025, 0, 0},
                          [](TBaseXi*) -> TObject* { return Construire<TConvertisseurEssaiStock>(); }}}};
  return sDeclaration;
}

const TypeDeclarationNetTableCY& DeclarationEssaiStockDepuis10() {
  static const TypeDeclarationNetTableCY sDeclaration = [] {
    TypeDeclarationNetTableCY D = DeclarationEssaiStock();
    D.PremiereVersion = TypeVersion{10, 0, 0, 0};
    return D;
  }();
  return sDeclaration;
}

CY_DEFINIR_INSTANCIATEUR_NET_CY(EssaiStock, u"TXiEssaiStock", DeclarationEssaiStock);
// Registered under another name: a class has one instantiator.
CY_DEFINIR_INSTANCIATEUR_NET_CY(EssaiStockDepuis10, u"TXiEssaiStock (depuis 10)", DeclarationEssaiStockDepuis10);

// ---- The product base of the tests ------------------------------------------------------------------

namespace {

template <class T>
TObject* CreerTable(const TContexteRegistreBaseCY&) {
  return Construire<T>();
}

const TypeEntreeRegistreBaseCY cTablesStock[] = {
    {u"TXiSalleStock", nullptr, nullptr, 0, 1, nullptr, 0, true, &CreerTable<TXiSalleStock>},
    {u"TXiPersonneStock", nullptr, nullptr, 0, 2, nullptr, 0, true, &CreerTable<TXiPersonneStock>},
    {u"TXiLieu", nullptr, nullptr, 0, 3, nullptr, 0, true, &CreerTable<TXiLieuStock>},
    {u"TXiEssaiStock", nullptr, nullptr, 0, 4, nullptr, 0, true, &CreerTable<TXiEssaiStock>},
};
const TypeValeurGenreBaseCY cValeursAuteur[] = {
    {u"GIA_Enseignant", 0, 0}, {u"GIA_Etudiant", 1, 1}, {u"GIA_Parent", 2, -1}};
const TypeEntreeGenreBaseCY cGenresStock[] = {
    {u"TypeGenreIndividuAuteur", u"EnumerationsPersonnes", 1, [] { return TypeInfo<TypeGenreIndividuAuteur>(); },
     cValeursAuteur, 3}};
const TypeRegistreBaseCY cRegistreStock{u"essai", {}, cTablesStock, cGenresStock, {}, {}};

class TNetBaseStock : public TNetBase {
  CY_CLASSE(TNetBaseStock, TNetBase)
 public:
  using TNetBase::TNetBase;
};

}  // namespace

struct TBaseStockEssai::TInterne {
  IPtr<IInformationApplication> Information = InformationApplicationEssai();
  // The keys the stored fixtures of these tests were enciphered with.
  TBaseCYEssai Base{{.Rang = 1,
                     .Information = Information.get(),
                     .Fabrique = std::make_shared<TFabriqueRegistreEssai>(cRegistreStock),
                     .Secret = IPtr<IGestionSecretChiffrementSymetrique>(Construire<TSecretFixeEssai>(1, 2, 9, 8))}};
  std::vector<TNetBase*> NetBases;
};

TBaseStockEssai::TBaseStockEssai() : FInterne(std::make_unique<TInterne>()) {
  Base = FInterne->Base.Base();
  Salles = static_cast<TXiSalleStock*>(Base->TableNom(u"TXiSalleStock"));
  Personnes = static_cast<TXiPersonneStock*>(Base->TableNom(u"TXiPersonneStock"));
  Lieux = static_cast<TXiLieuStock*>(Base->TableNom(u"TXiLieu"));
  Essais = static_cast<TXiEssaiStock*>(Base->TableNom(u"TXiEssaiStock"));
}

// The bindings go before the base (freed with FInterne).
TBaseStockEssai::~TBaseStockEssai() {
  for (TNetBase* N : FInterne->NetBases) N->Detruire();
}

TNetBase* TBaseStockEssai::NetBase(const TypeVersion& AVersion, Boolean AFichierLu) {
  TNetBase* N = Construire<TNetBaseStock>(1, Base, Byte(0), FInterne->Information.get());
  FInterne->NetBases.push_back(N);
  N->PreparerConversion(AVersion, AFichierLu);
  return N;
}

}  // namespace test_EssaiStock
}  // namespace cy

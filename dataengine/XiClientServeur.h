// The client-server table: an in-memory table whose rows carry an Ident shared
// with the main data server and its copies, with the Ident index, the counter
// that hands out Idents, declared references to other tables, and the guarded
// operations Creer, Modifier and Supprimer that raise instead of answering codes.
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "dataengine/DeclarationTable.h"
#include "dataengine/Referencement.h"

namespace cy {

class TChampTri;
class TDictionnaireExtensions;
struct IFournisseurChiffreurs;
struct TypeChaineChiffree;
struct TypeChaineChiffreeSensible;

CY_RESOURCESTRING(XiClientServeur, SErreurReferencement, u"Erreur de référencement");
CY_RESOURCESTRING(XiClientServeur, STentativeSuppressionArticleReference,
                  u"Tentative de suppression d'un article référencé");
CY_RESOURCESTRING(XiClientServeur, STentativeModificationChampProtege, u"Tentative de modification d'un champ protégé");
CY_RESOURCESTRING(XiClientServeur, SModificationArticleImpossible, u"Erreur : modification de l'article impossible");
CY_RESOURCESTRING(XiClientServeur, SCreationArticleImpossible, u"Erreur : création de l'article impossible");
CY_RESOURCESTRING(XiClientServeur, STableDestinationAbsente, u"Table de destination absente : %s");
CY_RESOURCESTRING(XiClientServeur, SReferenceChampInvalide, u"Reference champ invalide : %s");
CY_RESOURCESTRING(XiClientServeur, SReferencementNonDeclare, u"Referencement non declare sur champ : %s");

// The common base of the refusals of the guarded operations.
class EOperationImpossibleCS : public Exception {
  CY_EXCEPTION(EOperationImpossibleCS, Exception)
};

class EExceptionReferencementInvalide : public EOperationImpossibleCS {
  CY_EXCEPTION(EExceptionReferencementInvalide, EOperationImpossibleCS)
 public:
  explicit EExceptionReferencementInvalide(std::vector<TReferencement*> AReferencements);
  const std::vector<TReferencement*>& Referencements() const { return FReferencements; }

 private:
  std::vector<TReferencement*> FReferencements;
};

class EExceptionReferencementArticleSurSuppression : public EOperationImpossibleCS {
  CY_EXCEPTION(EExceptionReferencementArticleSurSuppression, EOperationImpossibleCS)
 public:
  EExceptionReferencementArticleSurSuppression(const TXiClientServeur_* ATable, Cardinal ANumero,
                                               const std::vector<TReferencement*>& AEntrants);
  // Filled with the library option debug only.
  const std::vector<TReferencement*>& Referencements() const { return FReferencements; }
  const TXiClientServeur_* Table() const { return FTable; }
  Cardinal NumeroArticle() const { return FNumeroArticle; }

 private:
  std::vector<TReferencement*> FReferencements;
  const TXiClientServeur_* FTable = nullptr;
  Cardinal FNumeroArticle = 0;
};

class EExceptionModificationIdent : public Exception {
  CY_EXCEPTION(EExceptionModificationIdent, Exception)
};

class EExceptionModificationImpossible : public EOperationImpossibleCS {
  CY_EXCEPTION(EExceptionModificationImpossible, EOperationImpossibleCS)
};

class EExceptionCreationImpossible : public EOperationImpossibleCS {
  CY_EXCEPTION(EExceptionCreationImpossible, EOperationImpossibleCS)
 public:
  explicit EExceptionCreationImpossible(const TCustomXi* ATable);
};

// Idents from 2^32 - 200000 up are given to articles made locally.
inline constexpr Cardinal cPremierIdentLocal = 4294767296u;
inline Boolean EstIdentLocal(Cardinal AIdent) { return AIdent > 4294767295u; }
inline Boolean EstIdentNonLocal(Cardinal AIdent) { return !EstIdentLocal(AIdent); }

// The stored binding of a table, through which the guarded operations pass
// when it is attached: it hands out the Ident, makes the change in the table
// itself and raises when the change is refused. No GUID is given for it by the
// system: the name-based (version 5) GUID of "cy:IPersistanceXi" under the URL namespace.
struct IPersistanceXi : virtual IInterface {
  CY_INTERFACE(IPersistanceXi, "{96D8F662-D36E-5157-A51E-32282EB2F7C4}")
  // The number of the created article.
  virtual Cardinal Creer(const void* ALigne) = 0;
  virtual void Modifier(Cardinal ANumero, const void* ALigne) = 0;
  virtual void Supprimer(const std::vector<Cardinal>& ANumeros) = 0;
  // The name under which the table is stored.
  virtual String GetNom() = 0;
};

// What other units see of a client-server table: its persistence. No GUID is
// given for it by the system: the name-based (version 5) GUID of
// "cy:IXiClientServeur" under the URL namespace.
struct IXiClientServeur : virtual IInterface {
  CY_INTERFACE(IXiClientServeur, "{20F84DBB-A858-5AB0-943F-E37774B47ED6}")
  // Nil when none is attached.
  virtual IPtr<IPersistanceXi> GetPersistance() = 0;
  virtual void SetPersistance(IPtr<IPersistanceXi> APersistance) = 0;
};

// The tables of one base, where a table finds the destinations of its references.
class TTablesXi {
 public:
  void Ajouter(TXiClientServeur_* ATable) { FTables.push_back(ATable); }
  // The first table of exactly that class; nil when none.
  TXiClientServeur_* Trouver(TClass AClasse) const;
  const std::vector<TXiClientServeur_*>& Tables() const noexcept { return FTables; }
  // The tables of each genre value, filled before the references are declared.
  TAssocParGenreValeurEtTable& Genres() noexcept { return *FGenres; }
  const TAssocParGenreValeurEtTable& Genres() const noexcept { return *FGenres; }
  // Asks each table to declare its references, in the order of the list.
  void DeclarerReferencements() const;

 private:
  std::vector<TXiClientServeur_*> FTables;
  // Shared with the tables, which may outlive this list.
  std::shared_ptr<TAssocParGenreValeurEtTable> FGenres = std::make_shared<TAssocParGenreValeurEtTable>();
};

class TXiClientServeur_ : public TCustomXi, public virtual IXiClientServeur {
  CY_CLASSE(TXiClientServeur_, TCustomXi)
  CY_INTERFACES(IXiClientServeur)
 public:
  // AGenreIndexIdent: 0 no Ident index, 1 unique, 2 non-unique. The typed
  // table builds the index (CreerIndexIdent).
  TXiClientServeur_(const TDescripteurLigne& ADescripteur, Integer AGenreIndexIdent);
  ~TXiClientServeur_() override;

  // ---- Declarations ---------------------------------------------------------------------------
  // Table classes declare their references here, finding their destinations in ATables.
  virtual void DeclarerReferencements(const TTablesXi& ATables);
  void ViderValeursInterdites();
  Integer GenreIndexIdent() const noexcept { return FGenreIndexIdent; }
  // A simple reference on the named field (an unsigned 32-bit field, else
  // "Reference champ invalide : " and the name).
  TReferencement* DeclarerReferencement(const String& AChamp, TXiClientServeur_* ADestination, Boolean ANullAutorise);
  TReferencement* DeclarerReferencementParIdent(const String& AChamp, TXiClientServeur_* ADestination,
                                                Boolean ANullAutorise);
  // A reference into the table of the row's genre (the one-byte field
  // AChampGenre, of type ATypeGenre), taken from the base's association.
  TReferencement* DeclarerReferencementParGenre(PTypeInfo ATypeGenre, Boolean AParIdent, const String& AChamp,
                                                const String& AChampGenre, Boolean ANullAutorise);
  // Restricts the by-genre reference of that field to the given genres.
  void DeclarerGenresAutorises(const String& AChamp, const std::vector<Integer>& AGenres);
  // The base's association of genre values to tables (nil before the base gives it).
  void SetAssocGenres(std::shared_ptr<const TAssocParGenreValeurEtTable> AAssoc) noexcept {
    FAssocGenres = std::move(AAssoc);
  }
  // The table owns it from then on; it is registered on its destinations.
  void AjouterReferencement(TReferencement* AReferencement);
  void AjouterReferencementEntrant(TReferencement* AReferencement);
  void EnleverReferencementEntrant(TReferencement* AReferencement);
  const std::vector<TReferencement*>& Referencements() const noexcept { return FReferencements; }
  const std::vector<TReferencement*>& ReferencementsEntrants() const noexcept { return FReferencementsEntrants; }
  // A comparison index whose first key fields are the named ones, indexing
  // every row: an existing one when it fits, else a new non-unique one.
  TIndexComparaison_* GetIndexSurChamps(const std::vector<String>& AChamps);
  // A sort-order field over the named Integer field (with AChampParent: the
  // rank among the rows of the same parent), ordered by ACompare called with
  // AContexte; the table keeps it with its indexes. Declared by an entry
  // I(Tri, Tri(Comparer), "", "Champ") of the table's list.
  std::shared_ptr<TChampTri> CreerChampTri(const String& AChamp, const String& AChampParent,
                                           Integer (*ACompare)(const void* AContexte, const void* A, const void* B),
                                           const void* AContexte);

  // ---- Guarded operations ---------------------------------------------------------------------
  // With a persistence attached, the guarded operations pass the change through it.
  IPtr<IPersistanceXi> GetPersistance() override { return FPersistance; }
  void SetPersistance(IPtr<IPersistanceXi> APersistance) override { FPersistance = std::move(APersistance); }
  // The new number; the row receives its Ident.
  Cardinal Creer(void* ALigne);
  void Modifier(Cardinal ANumero, const void* ALigne);
  void Supprimer(const std::vector<Cardinal>& ANumeros);
  // A plain modification never changes a reference field nor the Ident.
  Boolean ModifierArticle(Cardinal ANumero, const void* ALigne) override;
  // Flag 1: changed references must be valid (else refused); flag 2: the Ident may change.
  Boolean ModifierArticleControle(Cardinal ANumero, const void* ALigne, Integer AFlags);
  Boolean VerifierValeursChamps(const void* ALigne, Integer ANiveau) const override;

  // ---- Idents ---------------------------------------------------------------------------------
  Boolean AvecIdent() const noexcept { return FOffsetIdent >= 0; }
  TIndexComparaison_* IndexParIdent() const noexcept { return FIndexParIdent_; }
  Cardinal GetIdentContenu(const void* ALigne) const;
  void SetIdentContenu(void* ALigne, Cardinal AIdent) const;
  Cardinal IdentEnNumero(Cardinal AIdent);
  Cardinal NumeroEnIdent(Cardinal ANumero) const;
  std::vector<Cardinal> IdentsEnNumeros(const std::vector<Cardinal>& AIdents);
  std::vector<Cardinal> NumerosEnIdents(const std::vector<Cardinal>& ANumeros) const;
  Cardinal IdentEnNumeroExistant(Cardinal AIdent);
  Cardinal NumeroEnIdentExistant(Cardinal ANumero) const;
  Cardinal ProchainIdent() { return ++FCompteurIdent; }
  Cardinal CompteurIdent() const noexcept { return FCompteurIdent; }
  void SetCompteurIdent(Cardinal AValeur) { FCompteurIdent = AValeur; }
  Cardinal IdentLocalLibreDepuis(Cardinal AIdent);
  Cardinal PremierIdentLocalLibre() { return IdentLocalLibreDepuis(4294967295u); }

  // ---- Base's extensions and ciphers --------------------------------------------------------
  void SetExtensions(TDictionnaireExtensions* AExtensions) noexcept { FExtensions = AExtensions; }
  TDictionnaireExtensions* GetExtensions() const noexcept { return FExtensions; }
  void SetFournisseurChiffreurs(IPtr<IFournisseurChiffreurs> AFournisseur);
  const IPtr<IFournisseurChiffreurs>& GetFournisseurChiffreurs() const noexcept { return FFournisseurChiffreurs; }
  // Clear texts to and from the enciphered field values, through the table's
  // cipher provider ("Chiffreur non assigné" without one).
  TypeChaineChiffree ChiffrerChaine(const String& ATexte) const;
  String DechiffrerChaine(const TypeChaineChiffree& AValeur) const;
  TypeChaineChiffreeSensible ChiffrerChaineSensible(const String& ATexte) const;
  String DechiffrerChaineSensible(const TypeChaineChiffreeSensible& AValeur) const;

  // ---- Reference checks and queries -----------------------------------------------------------
  std::vector<TReferencement*> ReferencesInvalides(const void* ALigne);
  void VerifierReferences(const void* ALigne);
  void VerifierReferencesSuppression(const std::vector<Cardinal>& ANumeros);
  Boolean EstArticleReference(Cardinal ANumero) const;
  Boolean EstArticleReferenceParTable(Cardinal ANumero, const TXiClientServeur_* ATable) const;
  Integer NombreArticlesReferencant(Cardinal ANumero) const;
  std::vector<Cardinal> NumerosArticlesReferencant(Cardinal ANumero, const TXiClientServeur_* ATable) const;
  std::vector<TXiClientServeur_*> TablesReferencantes() const;
  struct TArticleReference {
    TXiClientServeur_* Table;
    Cardinal Numero;
    bool operator==(const TArticleReference&) const = default;
  };
  std::vector<TArticleReference> ArticlesReferences(Cardinal ANumero) const;
  // The destination table and number of the reference on that field; False when it has none.
  Boolean GetReference(const String& AChamp, const void* ALigne, TXiClientServeur_*& ATable, Cardinal& ANumero) const;
  TXiClientServeur_* TrouverTableReferencee(TClass AClasse) const;
  std::vector<const TInfoChamp*> ChampsAutoReference() const;
  // Rewrites every declared reference of the row through the callback; with
  // AVerifier, invalid references raise EExceptionReferencementInvalide first.
  void TransformerReferences(void* ALigne, const TRappelTransformationReference& ARappel, Boolean AVerifier);
  // The first plain unique index other than the Ident index; the first such
  // one none of whose key fields is a self-reference field. Nil when none.
  // (Idents differ between two bases, so neither answers the Ident index.)
  TIndexComparaison_* IndexUniqueHorsIdent() const;
  TIndexComparaison_* IndexUniqueSansAutoReference() const;

 protected:
  // Builds the Ident index over the field "ident", unique or not (typed tables).
  void CreerIndexIdent(TIndexComparaison_* AIndex) { FIndexParIdent_ = AIndex; }
  void SauverEtat(TEtatXi& AEtat) const override;
  void RestaurerEtat(const TEtatXi& AEtat) override;

 private:
  void DonnerComparateursChainesChiffrees();
  void VerifierModification(Cardinal ANumero, const void* ALigne);
  Boolean IdentChange(const void* AAncienne, const void* ANouvelle) const;

  Integer FOffsetIdent = -1;
  Cardinal FCompteurIdent = 0;
  Cardinal FCompteurAvantCreation = 0;
  Boolean FCreationEnCours = false;
  Integer FGenreIndexIdent;
  TIndexComparaison_* FIndexParIdent_ = nullptr;
  std::vector<TReferencement*> FReferencements;
  std::vector<TReferencement*> FReferencementsEntrants;
  const TInfoChamp* FChampIdent = nullptr;
  std::shared_ptr<const TAssocParGenreValeurEtTable> FAssocGenres;
  IPtr<IPersistanceXi> FPersistance;
  TDictionnaireExtensions* FExtensions = nullptr;
  IPtr<IFournisseurChiffreurs> FFournisseurChiffreurs;
};

// A walk over a table's articles in creation order (increasing number), typed
// by the row. It survives changes of the table: the next article is the first
// existing one after the current number, even when the current one was
// deleted. Usable in a range-for over the rows.
template <class T>
struct TEnumerateurCreationXi {
  Integer Etat = 0;  // 0 not started, 1 running, 2 ended
  Cardinal Courant = 0;
  const TCustomXi* Table = nullptr;

  explicit TEnumerateurCreationXi(const TCustomXi* ATable) : Table(ATable) {}
  Boolean MoveNext() {
    if (Etat == 2) return false;
    Courant = Table->NumeroSuivant(Courant);
    Etat = Courant ? 1 : 2;
    return Etat == 1;
  }
  // The current row; raises EExceptionArticleInexistant when it was deleted meanwhile.
  const T& Current() const { return *static_cast<const T*>(Table->GetArticle(Courant, 1)->Contenu()); }
  Cardinal Numero() const noexcept { return Courant; }

  struct TFin {};
  struct TIterateur {
    TEnumerateurCreationXi* Enumerateur;
    const T& operator*() const { return Enumerateur->Current(); }
    TIterateur& operator++() {
      Enumerateur->MoveNext();
      return *this;
    }
    bool operator!=(TFin) const { return Enumerateur->Etat != 2; }
  };
  TIterateur begin() {
    MoveNext();
    return TIterateur{this};
  }
  TFin end() const noexcept { return {}; }
};

namespace detail_XiClientServeur {
template <class M>
struct TClasseMembre;
template <class C, class R, class A>
struct TClasseMembre<R (C::*)(A) const> {
  using Type = C;
};
}  // namespace detail_XiClientServeur

// A client-server table of rows of type T.
template <class T>
class TXiClientServeur : public TXiClientServeur_ {
  static_assert(alignof(T) <= 8, "rows are placed 8-byte aligned after their article header");

 public:
  using TLigne = T;
  explicit TXiClientServeur(Integer AGenreIndexIdent = 1)
      : TXiClientServeur_(TDescripteurLigne::De(TypeInfo<T>()), AGenreIndexIdent) {
    if (AvecIdent() && AGenreIndexIdent != 0)
      CreerIndexIdent(new TIndexComparaison<T>(this, {String(u"ident")},
                                               AGenreIndexIdent == 2 ? TModeIndex::NonUnique() : TModeIndex::Unique(),
                                               u"IndexParIdent"));
  }

  // The row receives its Ident.
  Cardinal Creer(T& ALigne) { return TXiClientServeur_::Creer(&ALigne); }
  void Modifier(Cardinal ANumero, const T& ALigne) { TXiClientServeur_::Modifier(ANumero, &ALigne); }
  Boolean Lire(Cardinal ANumero, T& ALigne) const { return TCustomXi::Lire(ANumero, &ALigne); }
  Boolean TrouverArticle(Cardinal ANumero, T& ALigne) const { return Lire(ANumero, ALigne); }
  // The row; raises EExceptionArticleInexistant when the number designates none.
  T GetValeur(Cardinal ANumero) const { return *static_cast<const T*>(GetArticle(ANumero, 1)->Contenu()); }
  const T& Ligne(Cardinal ANumero) const { return *static_cast<const T*>(GetArticle(ANumero, 1)->Contenu()); }
  void InitialiserValeur(T& ALigne) const { InitialiserContenu(&ALigne); }
  TIndexComparaison<T>* IndexIdent() const { return static_cast<TIndexComparaison<T>*>(IndexParIdent()); }
  TIndexComparaison<T>* CreerIndex(const std::vector<String>& AChamps, Boolean AUnique,
                                   const String& AFiltre = String(), const String& ANom = String()) {
    return new TIndexComparaison<T>(this, AChamps, CreerFiltreChampBooleen(*this, AFiltre, AUnique), ANom);
  }
  // An index over the named fields whose rows take their mode from a mode
  // procedure of the table's own class, AProcMode (a const member taking the
  // row and answering 0 not indexed, 1 indexed uniquely, 2 duplicates
  // allowed): T.CreerIndexAvecProcMode<&TTableCours::ModeIndexActifs>({u"Nom"}).
  template <auto AProcMode>
  TIndexComparaison<T>* CreerIndexAvecProcMode(const std::vector<String>& AChamps, const String& ANom = String()) {
    using TClasse = typename detail_XiClientServeur::TClasseMembre<decltype(AProcMode)>::Type;
    static_assert(std::is_base_of_v<TXiClientServeur, TClasse>, "the mode procedure is one of the table's class");
    // The procedure is called on this table: it must be of the procedure's class.
    if (!dynamic_cast<const TClasse*>(this))
      throw EInvalidOperation(u"Procédure de mode d'une autre classe que la table");
    TModeIndex LMode;
    LMode.Procedure = &AppelerProcMode<TClasse, AProcMode>;
    LMode.Contexte = static_cast<const TXiClientServeur*>(this);
    return new TIndexComparaison<T>(this, AChamps, LMode, ANom);
  }
  // The predicate index: a unique index over the named fields holding only
  // the rows for which APredicat, a const member of the table's own class
  // taking the row and answering a Boolean, answers True; the others are left
  // out, so any number of them may share a key. Declared by an entry
  // I(Index, Predicat(EstIndexable), "", "Champ") of the table's list.
  template <auto APredicat>
  TIndexComparaison<T>* CreerIndexAvecMode(const std::vector<String>& AChamps, const String& ANom = String()) {
    using TClasse = typename detail_XiClientServeur::TClasseMembre<decltype(APredicat)>::Type;
    static_assert(std::is_base_of_v<TXiClientServeur, TClasse>, "the predicate is one of the table's class");
    if (!dynamic_cast<const TClasse*>(this))
      throw EInvalidOperation(u"Procédure de mode d'une autre classe que la table");
    TModeIndex LMode;
    LMode.Procedure = &AppelerPredicat<TClasse, APredicat>;
    LMode.Contexte = static_cast<const TXiClientServeur*>(this);
    return new TIndexComparaison<T>(this, AChamps, LMode, ANom);
  }
  // The default new row: the zero row, unless the table's class gives its
  // defaults (it calls this one, then sets its fields).
  virtual void ValeurVide(T& ALigne) const { InitialiserValeur(ALigne); }
  void CopierValeurVide(T& ALigne) const { ValeurVide(ALigne); }
  // The articles in creation order.
  TEnumerateurCreationXi<T> GetEnumerator() const { return TEnumerateurCreationXi<T>(this); }

 private:
  template <class TClasse, auto APredicat>
  static Byte AppelerPredicat(const void* AContexte, const void* ALigne) {
    const auto* LTable = static_cast<const TClasse*>(static_cast<const TXiClientServeur*>(AContexte));
    return (LTable->*APredicat)(*static_cast<const T*>(ALigne)) ? 1 : 0;
  }
  template <class TClasse, auto AProcMode>
  static Byte AppelerProcMode(const void* AContexte, const void* ALigne) {
    const auto* LTable = static_cast<const TClasse*>(static_cast<const TXiClientServeur*>(AContexte));
    return (LTable->*AProcMode)(*static_cast<const T*>(ALigne));
  }
};

}  // namespace cy

// ---- Declaration of a client-server table ------------------------------------------------------
//
// One list holds the table's indexes and its references, a line each:
//
//   #define CY_TABLE_TTableCours(I, R, G)                        (continued with backslashes)
//     I(IndexNom, Unique, "", "Nom^")
//     R("Matiere", TTableMatieres, NonNul, ParNumero)     must designate an article of TTableMatieres
//     R("Salle", TTableSalles, NulAutorise, ParNumero)    0 allowed
//     R("Parent", TTableCours, NulAutorise, ParIdent)     the Ident of an article of the same table
//   CY_DECLARER_TABLE_CS(TTableCours, TypeCours);
//
// A by-genre reference names the one-byte genre field and its enumeration,
// then the genres allowed (all when none is given):
//
//     G("Ressource", "Genre", TypeGenreRessource, NonNul, ParNumero, grSalle, grMateriel)
//
// and in the .cpp: CY_DEFINIR_TABLE_CS(TTableCours). A reference searches the
// articles that reference a number through an index whose first key field is
// its own: an index of the list that starts with the field serves, so a table
// that already indexes the field builds no second index for it.

// The two kinds of index entries that only a client-server table knows: the
// predicate index and the sort-order field, each with its procedure, a const
// member that the table's own class answers.
#define CY_XI_MEMBRE_XiPredicat(Proc, Nom)                              \
  virtual ::cy::Boolean Proc(const TLigne& ALigne) const = 0;            \
  ::cy::TIndexComparaison<TLigne>* Nom = nullptr;
#define CY_XI_CREER_XiPredicat(Drapeau, Proc, Nom, Filtre, ...) \
  Nom = CreerIndexAvecMode<&TClasseTable::Proc>(CY_XI_LISTE_CHAMPS(__VA_ARGS__), ::cy::String(u"" #Nom));
#define CY_XI_MEMBRE_XiTri(Proc, Nom)                                                      \
  virtual ::cy::Integer Proc(const TLigne& ALigne1, const TLigne& ALigne2) const = 0;      \
  std::shared_ptr<::cy::TChampTri> Nom;
#define CY_XI_CHAMP_TRI_false(Champ, ...) ::cy::String(u"" Champ), ::cy::String()
#define CY_XI_CHAMP_TRI_true(Champ, Parent) ::cy::String(u"" Champ), ::cy::String(u"" Parent)
#define CY_XI_CREER_XiTri(AvecParent, Proc, Nom, Filtre, ...)                                            \
  Nom = CreerChampTri(CY_XI_CHAMP_TRI_##AvecParent(__VA_ARGS__),                                          \
                      [](const void* AContexte, const void* A, const void* B) -> ::cy::Integer {          \
                        return static_cast<const TClasseTable*>(AContexte)->Proc(*static_cast<const TLigne*>(A), \
                                                                                 *static_cast<const TLigne*>(B)); \
                      },                                                                                   \
                      static_cast<const TClasseTable*>(this));

#define CY_XI_NUL_NulAutorise true
#define CY_XI_NUL_NonNul false
#define CY_XI_PAR_ParNumero false
#define CY_XI_PAR_ParIdent true
#define CY_XI_RIEN(...)
#define CY_XI_DECLARER_REF(Champ, Destination, Nul, Par)                                                   \
  {                                                                                                        \
    ::cy::TXiClientServeur_* LDest = ATables.Trouver(&Destination::ClassInfo());                           \
    if (!LDest && &Destination::ClassInfo() == ClassType()) LDest = this;                                   \
    if (!LDest) throw ::cy::Exception(::cy::STableDestinationAbsente, ::cy::String(u"" #Destination));      \
    if (CY_XI_PAR_##Par)                                                                                   \
      DeclarerReferencementParIdent(::cy::String(u"" Champ), LDest, CY_XI_NUL_##Nul);                       \
    else                                                                                                   \
      DeclarerReferencement(::cy::String(u"" Champ), LDest, CY_XI_NUL_##Nul);                               \
  }

#define CY_XI_GENRE_ENTIER(ctx, Genre) static_cast<::cy::Integer>(Genre),
#define CY_XI_DECLARER_REF_GENRE(Champ, ChampGenre, TypeGenre, Nul, Par, ...)                              \
  DeclarerReferencementParGenre(::cy::TypeInfo<TypeGenre>(), CY_XI_PAR_##Par, ::cy::String(u"" Champ),      \
                                ::cy::String(u"" ChampGenre), CY_XI_NUL_##Nul);                            \
  __VA_OPT__(DeclarerGenresAutorises(::cy::String(u"" Champ),                                              \
                                     std::vector<::cy::Integer>{CY_FOR_EACH(CY_XI_GENRE_ENTIER, _, __VA_ARGS__)});)

#define CY_DECLARER_TABLE_CS(T, Ligne)                                          \
  class T : public ::cy::TXiClientServeur<Ligne> {                              \
    CY_CLASSE(T, ::cy::TXiClientServeur<Ligne>)                                 \
   public:                                                                      \
    using TClasseTable = T;                                                     \
    T();                                                                        \
    void DeclarerReferencements(const ::cy::TTablesXi& ATables) override;       \
    CY_TABLE_##T(CY_XI_MEMBRE_INDEX, CY_XI_RIEN, CY_XI_RIEN)                                \
  }

#define CY_DEFINIR_TABLE_CS(T)                                                  \
  T::T() { CY_TABLE_##T(CY_XI_CREER_INDEX, CY_XI_RIEN, CY_XI_RIEN) }                        \
  void T::DeclarerReferencements(const ::cy::TTablesXi& ATables) {              \
    (void)ATables;                                                              \
    CY_TABLE_##T(CY_XI_RIEN, CY_XI_DECLARER_REF, CY_XI_DECLARER_REF_GENRE)                                \
  }

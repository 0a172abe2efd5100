// The stored form of a product table declared once, as data: its stored
// name, in-memory class, first version, cipher flags, layouts chosen by base
// version, initial-articles manager and converters; the one instantiator that
// every table unit calls with its declaration; and the registry of the
// instantiators by table class, which the product NetBase switches on.
//
// A table unit (NetTableCY_X.cpp) declares, in this order:
//   - each stored record as a field list (CY_CHAMPS_TypeNetX, CY_DECLARER_RECORD
//     and CY_DEFINIR_RECORD): the one source of the record, its descriptor and
//     so of its reader and writer;
//   - each layout's conversions, one word per row field (ConversionsNetCY.h),
//     expanded by CY_DEFINIR_NET_CY / CY_DEFINIR_NET_CY_ANCIEN into the
//     layout's data (its class name and table of conversions), which the
//     product's stored table classes (NetXiCY.h) convert by;
//   - its TypeDeclarationNetTableCY, and TInstanciateurX::Instancier over it.
// Only TInstanciateurX is declared in the unit's header.
#pragma once

#include <initializer_list>
#include <vector>

#include "foundation/base/Classe.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/ResourceString.h"
#include "foundation/system/Version.h"

namespace cy {

class TBaseXi;
class TNetBase;
class TNetXi;
struct TypeCreationNetXi;
struct IGestionnaireArticlesInitiaux;

CY_RESOURCESTRING(DeclarationNetTableCY, SVersionsDispositionsDesordre,
                  u"Table %s : les versions de ses anciennes dispositions ne sont pas croissantes");
CY_RESOURCESTRING(DeclarationNetTableCY, SInstanciateurDejaDeclare, u"Instanciateur déjà déclaré pour la table %s");

// The virtual constructor of a layout class, as the engine takes it.
using TFabriqueNetCY = TNetXi* (*)(const TypeCreationNetXi& ACreation);

// That of the layout TNet declared by CY_DEFINIR_NET_CY (ConversionsNetCY.h).
template <class TNet>
TNetXi* FabriqueNetCY(const TypeCreationNetXi& ACreation);

// An older layout: chosen for a base whose version is below AVersion.
struct TypeDispositionAncienneCY {
  TypeVersion Version;
  TFabriqueNetCY Fabrique;
};

enum TypeGenreConvertisseurCY : Byte {
  GCvt_Objet,          // a named object that layouts fetch from the dictionary
  GCvt_PostTable,      // run after the tables of given classes are read
  GCvt_PostLecture,    // run once the whole base is read
  GCvt_TranslateurCardinal,
};

// A converter of older bases, registered only below its version.
struct TypeConvertisseurCY {
  const char16_t* Nom = nullptr;
  TypeGenreConvertisseurCY Genre = GCvt_Objet;
  TypeVersion Version = {};
  // The converter object (nil for a Cardinal translator).
  TObject* (*Creer)(TBaseXi* ABaseXi) = nullptr;
  // Post-table converters: the classes after whose reading it runs.
  std::vector<TClass> ExecuterApres = {};
};

struct TypeDeclarationNetTableCY {
  // The stored name, byte for byte.
  const char16_t* Nom = nullptr;
  TClass ClasseXi = nullptr;
  // The version from which the table is stored; empty: always.
  TypeVersion PremiereVersion = {};
  // Each stored record enciphered as a whole; the sensitive cipher for it.
  Boolean Chiffre = false;
  Boolean OptionChiffrement = false;
  // When given, decides the two cipher flags from the base version instead.
  void (*RegleChiffrement)(const TypeVersion& AVersionBase, Boolean& AChiffre, Boolean& AOption) = nullptr;
  // Oldest first.
  std::vector<TypeDispositionAncienneCY> Anciennes = {};
  TFabriqueNetCY Courante = nullptr;
  IPtr<IGestionnaireArticlesInitiaux> (*CreerGestionnaire)(TBaseXi* ABaseXi) = nullptr;
  std::vector<TypeConvertisseurCY> Convertisseurs = {};
};

// The layout class a base of that version reads and writes the table with:
// the first older layout whose version the base's is below, else the current.
TFabriqueNetCY ChoisirDispositionCY(const TypeDeclarationNetTableCY& ADeclaration, const TypeVersion& AVersionBase);

// The instantiation of one table: the layout chosen by the base version, the
// stored table created by the NetBase (or, below the first version, none:
// the table's articles still receive Idents), the manager registered for
// the table class whether or not it is stored, and, only while an older base
// is read, the converters below whose version it is. Answers the stored table or nil.
TNetXi* InstancierNetTableCY(const TypeDeclarationNetTableCY& ADeclaration, TNetBase* ANetBase,
                             Integer ATailleMoyenne, Boolean ACacheServeurOptimise);

// The instantiators by in-memory table class name, registered by the table
// units when the program starts; the product NetBase calls them in its order.
using TInstancierNetCY = TNetXi* (*)(TNetBase* ANetBase, Integer ATailleMoyenne, Boolean ACacheServeurOptimise);
void EnregistrerInstanciateurNetCY(const char16_t* AClasseXi, TInstancierNetCY AInstancier);
// Nil when no unit registered one.
TInstancierNetCY InstanciateurNetCY(std::u16string_view AClasseXi);

// Declares the instantiator class of a table unit (in its header).
#define CY_DECLARER_INSTANCIATEUR_NET_CY(X)                                                            \
  class TInstanciateur##X {                                                                            \
   public:                                                                                             \
    static ::cy::TNetXi* Instancier(::cy::TNetBase* ANetBase, ::cy::Integer ATailleMoyenne,            \
                                    ::cy::Boolean ACacheServeurOptimise);                              \
  }

// Defines it over the unit's declaration (in its .cpp) and registers it
// under the in-memory class name.
#define CY_DEFINIR_INSTANCIATEUR_NET_CY(X, AClasseXi, ADeclaration)                                     \
  ::cy::TNetXi* TInstanciateur##X::Instancier(::cy::TNetBase* ANetBase, ::cy::Integer ATailleMoyenne,   \
                                              ::cy::Boolean ACacheServeurOptimise) {                    \
    return ::cy::InstancierNetTableCY(ADeclaration(), ANetBase, ATailleMoyenne, ACacheServeurOptimise); \
  }                                                                                                     \
  [[maybe_unused]] static const bool sInstanciateurEnregistre##X =                                      \
      (::cy::EnregistrerInstanciateurNetCY(AClasseXi, &TInstanciateur##X::Instancier), true)

}  // namespace cy

// The shape every parameter block of the product base follows, declared once
// as the block's property table (name, type, change number or local, key):
// from it come the read and read-write interfaces, the generated class
// `_TParametres<Bloc>` with one field per property, its getters and setters
// (compare, snapshot, record, announce), its serialised forms and the replay
// of a recorded change. The hand-written class `TParametres<Bloc>` derives
// from the generated one and adds the defaults and the derived operations.
//
// A block is declared in its header as a list of entries
//   P(Nom, Type, Numero, Cle)
// where Numero is the change number (or CY_PARAM_LOCAL for a property never
// recorded nor announced) and Cle the notification key (u"" for none):
//
//   #define CY_PARAMETRES_Exemple(P)  (each line but the last ends in a backslash)
//     P(Actif, Boolean, 0, u"ACTIF")
//     P(Libelle, String, 3, u"")
//     P(DateLocale, TDateTime, CY_PARAM_LOCAL, u"")
//   CY_DECLARER_PARAMETRES(Exemple, "{...}", "{...}");
//
// and expanded once in its .cpp with CY_DEFINIR_PARAMETRES(Exemple)
// (domain/base/ParametresObjetsBaseImpl.h). Supported types: Boolean, Integer,
// Cardinal, String, Double, TypeNote, TypeDuree, TDateTime, TypeDomaine (its
// 64 bits, recorded as an Int64 parameter), the catalogue
// enumerations (held in one byte, recorded as their ordinal) and
// TTableauIntegerParametre.
#pragma once

#include <memory>

#include "dataengine/ParametresBase.h"
#include "domain/vocabulaire/Duree.h"
#include "domain/vocabulaire/Notes.h"

namespace cy {

class TDictionnaireParametres;
struct ICustomParametre;

// The change number of a local property.
inline constexpr Integer CY_PARAM_LOCAL = -1;

// A dynamic array of Integer as a parameter holds it: shared between the
// field and whoever read it through the getter, never copied. Two values are
// the same only when they are the same array instance, so that setting a new
// array whose content equals the current one still counts as a change.
class TTableauIntegerParametre {
 public:
  TTableauIntegerParametre() noexcept = default;
  // A new instance holding these elements.
  explicit TTableauIntegerParametre(TArray<Integer> AElements);
  TTableauIntegerParametre(std::initializer_list<Integer> AElements)
      : TTableauIntegerParametre(TArray<Integer>(AElements)) {}

  const TArray<Integer>& Elements() const noexcept;
  Integer Longueur() const noexcept { return static_cast<Integer>(Elements().size()); }
  Boolean EstVide() const noexcept { return Elements().empty(); }
  Boolean MemeInstance(const TTableauIntegerParametre& AAutre) const noexcept { return FElements == AAutre.FElements; }

 private:
  std::shared_ptr<const TArray<Integer>> FElements;
};

// One property of a block, as its table declares it, with the operations
// that the generated code runs on its field (given by address).
struct TDescriptionProprieteParametre {
  const char16_t* Nom;     // "GestionDesStages"
  const char16_t* Type;    // the type as declared ("Boolean", "TypeDevise")
  Integer Numero;          // change number, CY_PARAM_LOCAL for a local property
  const char16_t* Cle;     // notification key, empty for none
  // The setter's rule of equality (NaN is never equal; arrays by instance).
  Boolean (*Egal)(const void* AChamp, const void* AValeur);
  void (*Affecter)(void* AChamp, const void* AValeur);
  // The call parameter of a recorded change, named "A" + Nom.
  IPtr<ICustomParametre> (*CreerParametre)(const void* AValeur, const String& ANom);

  Boolean EstLocale() const noexcept { return Numero == CY_PARAM_LOCAL; }
  Boolean AvecCle() const noexcept { return Cle != nullptr && Cle[0] != 0; }
  // "A" + Nom.
  String NomArgument() const;
};

struct TDescriptionParametres {
  const char16_t* Bloc;  // "Configuration"
  const TDescriptionProprieteParametre* Proprietes;
  Integer Nombre;
  // The property recorded under ANumero; none for a number of no property
  // (local properties have no number).
  const TDescriptionProprieteParametre* ParNumero(Integer ANumero) const noexcept;
  const TDescriptionProprieteParametre* ParNom(const String& ANom) const noexcept;
};

namespace detail_parametres {
// The steps of a recorded setter shared by every block (ParametresObjetsBase.cpp).
void ModifierPropriete(TParametresBase* ABloc, const TDescriptionProprieteParametre& ADescription, void* AChamp,
                       const void* AValeur);
}  // namespace detail_parametres

#define CY_PARAM_GET_(Nom, Type, Numero, Cle) virtual Type Get##Nom() = 0;
#define CY_PARAM_SET_(Nom, Type, Numero, Cle) virtual void Set##Nom(const Type& A##Nom) = 0;
#define CY_PARAM_CHAMP_(Nom, Type, Numero, Cle) Type Nom{};
#define CY_PARAM_INDICE_(Nom, Type, Numero, Cle) cIndice##Nom,
#define CY_PARAM_GET_IMPL_(Nom, Type, Numero, Cle) \
  Type Get##Nom() override { return FValeurs.Nom; }
#define CY_PARAM_SET_IMPL_(Nom, Type, Numero, Cle)                                                     \
  void Set##Nom(const Type& A##Nom) override {                                                         \
    VerifierModification(cIndice##Nom, &A##Nom);                                                       \
    ::cy::detail_parametres::ModifierPropriete(this, Description().Proprietes[cIndice##Nom], &FValeurs.Nom, \
                                               &A##Nom);                                               \
  }

// The two interfaces and the generated class of a block whose property table
// is the macro CY_PARAMETRES_<Bloc>.
#define CY_DECLARER_PARAMETRES(Bloc, GuidLecture, GuidEcriture)                                   \
  struct IParametres##Bloc : virtual ::cy::IInterface {                                           \
    CY_INTERFACE(IParametres##Bloc, GuidLecture)                                                  \
    CY_PARAMETRES_##Bloc(CY_PARAM_GET_)                                                           \
  };                                                                                              \
  struct IParametres##Bloc##RW : virtual IParametres##Bloc {                                      \
    CY_INTERFACE(IParametres##Bloc##RW, GuidEcriture)                                             \
    CY_PARAMETRES_##Bloc(CY_PARAM_SET_)                                                           \
  };                                                                                              \
  class _TParametres##Bloc : public ::cy::TParametresBase, public virtual IParametres##Bloc##RW { \
    CY_CLASSE(_TParametres##Bloc, ::cy::TParametresBase)                                          \
    CY_INTERFACES(IParametres##Bloc, IParametres##Bloc##RW)                                       \
   public:                                                                                        \
    enum : ::cy::Integer { CY_PARAMETRES_##Bloc(CY_PARAM_INDICE_) cNombreProprietes };            \
    struct TValeurs {                                                                             \
      CY_PARAMETRES_##Bloc(CY_PARAM_CHAMP_)                                                       \
    };                                                                                            \
    _TParametres##Bloc() = default;                                                               \
    CY_PARAMETRES_##Bloc(CY_PARAM_GET_IMPL_)                                                      \
    CY_PARAMETRES_##Bloc(CY_PARAM_SET_IMPL_)                                                      \
    /* The recorded properties in declaration order. */                                          \
    virtual void EcrireValeurs(::cy::IFormatter* AFormateur);                                     \
    /* Read back in the same order, stored only once all are read. */                             \
    virtual void LireValeurs(::cy::IFormatter* AFormateur);                                       \
    virtual void LireValeursPersistance(::cy::IFormatter* AFormateur) { LireValeurs(AFormateur); } \
    /* EcrireValeurs, then the local properties in declaration order. */                          \
    virtual void EcrireValeursRollback(::cy::IFormatter* AFormateur);                             \
    virtual void LireValeursRollback(::cy::IFormatter* AFormateur);                               \
    /* Replays a recorded change through its setter; an unknown number does nothing. */          \
    void AppliquerModification(::cy::Integer ANumero, ::cy::TDictionnaireParametres& AParametres) override; \
    /* The common base's forms are these operations. */                                          \
    void Serialiser(::cy::IFormatter* AFormateur) override { EcrireValeurs(AFormateur); }         \
    void Deserialiser(::cy::IFormatter* AFormateur) override { LireValeurs(AFormateur); }         \
    void LirePersistance(::cy::IFormatter* AFormateur) override { LireValeursPersistance(AFormateur); } \
    void SerialiserRollback(::cy::IFormatter* AFormateur) override { EcrireValeursRollback(AFormateur); } \
    void DeserialiserRollback(::cy::IFormatter* AFormateur) override { LireValeursRollback(AFormateur); } \
    static const ::cy::TDescriptionParametres& Description();                                     \
    const TValeurs& Valeurs() const noexcept { return FValeurs; }                                 \
                                                                                                  \
   protected:                                                                                     \
    /* A block whose values hold together refuses here (by raising) a new value */               \
    /* of property AIndice, given by address, before anything changes. */                        \
    virtual void VerifierModification(::cy::Integer AIndice, const void* AValeur) {}              \
    /* The same for a whole set of values read from a stream, before any is stored. */           \
    virtual void VerifierValeurs(const TValeurs& AValeurs) {}                                     \
    TValeurs FValeurs;                                                                            \
  }

}  // namespace cy

// The expansion of a parameter block's declaration (ParametresObjetsBase.h):
// included only by the .cpp of a block, which writes CY_DEFINIR_PARAMETRES
// once. Per property type, how a value is compared, written, read, recorded
// and read back from a recorded change.
#pragma once

#include <cmath>
#include <type_traits>

#include "dataengine/CommandeModification.h"
#include "domain/vocabulaire/DeclarationEnumeration.h"
#include "domain/base/ParametresObjetsBase.h"
#include "foundation/base/Domaine.h"
#include "foundation/serialisation/CustomParametre.h"

namespace cy {

CY_RESOURCESTRING(ParametresObjetsBase, SValeurEnumerationHorsType,
                  u"Valeur %d hors du type %s pour le paramètre %s");

namespace detail_parametres {

// An ordinal read from outside for an enumeration of ANombre values:
// refused (EConvertError naming the value, the type and the property) when
// outside it, so that no invalid value reaches a field.
void VerifierOrdinal(Integer AOrdinal, Integer ANombre, const char16_t* AType, const String& ANom);

inline Boolean DoublesEgaux(Double A, Double B) noexcept { return !std::isnan(A) && !std::isnan(B) && A == B; }

template <class T, class = void>
struct TTraits;

// The value of a recorded change is read by the dictionary's typed getters:
// an absent name raises "Nom de paramètres inconnu", another type EInvalidCast.
template <class T, class I, IPtr<I> (*Creation)(const T&, const String&),
          T (TDictionnaireParametres::*Getter)(const String&) const>
struct TTraitsSimple {
  static Boolean Egal(const T& A, const T& B) { return A == B; }
  static IPtr<ICustomParametre> Creer(const T& V, const String& N) { return Creation(V, N); }
  static T Argument(const TDictionnaireParametres& P, const String& N) { return (P.*Getter)(N); }
};

template <>
struct TTraits<Boolean> : TTraitsSimple<Boolean, IParametreBooleen, &CreerParametreBooleen, &TDictionnaireParametres::GetBooleen> {
  static void Ecrire(IFormatter* F, Boolean V) { F->WriteBoolean(V); }
  static Boolean Lire(IFormatter* F, const char16_t*) { return F->ReadBoolean(); }
};
template <>
struct TTraits<Integer> : TTraitsSimple<Integer, IParametreInteger, &CreerParametreInteger, &TDictionnaireParametres::GetInteger> {
  static void Ecrire(IFormatter* F, Integer V) { F->WriteInteger(V); }
  static Integer Lire(IFormatter* F, const char16_t*) { return F->ReadInteger(); }
};
template <>
struct TTraits<Cardinal> : TTraitsSimple<Cardinal, IParametreCardinal, &CreerParametreCardinal, &TDictionnaireParametres::GetCardinal> {
  static void Ecrire(IFormatter* F, Cardinal V) { F->WriteCardinal(V); }
  static Cardinal Lire(IFormatter* F, const char16_t*) { return F->ReadCardinal(); }
};
template <>
struct TTraits<String> : TTraitsSimple<String, IParametreString, &CreerParametreString, &TDictionnaireParametres::GetString> {
  static void Ecrire(IFormatter* F, const String& V) { F->WriteString(V); }
  static String Lire(IFormatter* F, const char16_t*) { return F->ReadString(); }
};

// The 64-bit floating types: Double, TypeNote, TypeDuree, TDateTime.
template <class T>
Double EnDouble(const T& V) {
  if constexpr (std::is_same_v<T, Double>) return V;
  else return V.Valeur;
}
template <class T>
struct TTraitsFlottant {
  static Boolean Egal(const T& A, const T& B) { return DoublesEgaux(EnDouble(A), EnDouble(B)); }
  static void Ecrire(IFormatter* F, const T& V) {
    if constexpr (std::is_same_v<T, TDateTime>) F->WriteDateTime(V, false);
    else F->WriteDouble(EnDouble(V));
  }
  static T Lire(IFormatter* F, const char16_t*) {
    if constexpr (std::is_same_v<T, TDateTime>) return F->ReadDateTime(false);
    else return T(F->ReadDouble());
  }
  static IPtr<ICustomParametre> Creer(const T& V, const String& N) {
    if constexpr (std::is_same_v<T, TDateTime>) return CreerParametreDateTime(V, N);
    else return CreerParametreDouble(EnDouble(V), N);
  }
  static T Argument(const TDictionnaireParametres& P, const String& N) {
    if constexpr (std::is_same_v<T, TDateTime>) return P.GetDateTime(N);
    else return T(P.GetDouble(N));
  }
};
template <>
struct TTraits<Double> : TTraitsFlottant<Double> {};
template <>
struct TTraits<TypeNote> : TTraitsFlottant<TypeNote> {};
template <>
struct TTraits<TypeDuree> : TTraitsFlottant<TypeDuree> {};
template <>
struct TTraits<TDateTime> : TTraitsFlottant<TDateTime> {};

// A catalogue enumeration: one byte in memory, its ordinal as an Integer
// outside; an ordinal outside the type is refused.
template <class E>
struct TTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static_assert(sizeof(E) == 1, "the enumerations of parameter blocks are held in one byte");
  static Boolean Egal(E A, E B) { return A == B; }
  static void Ecrire(IFormatter* F, E V) { F->WriteInteger(static_cast<Integer>(V)); }
  static E Verifier(Integer O, const String& ANom, const char16_t* AType) {
    VerifierOrdinal(O, NombreValeurs<E>(), AType, ANom);
    return static_cast<E>(O);
  }
  static E Lire(IFormatter* F, const char16_t* ANom) {
    return Verifier(F->ReadInteger(), ANom, TypeInfo<E>()->Nom.c_str());
  }
  static IPtr<ICustomParametre> Creer(E V, const String& N) { return CreerParametreInteger(static_cast<Integer>(V), N); }
  static E Argument(const TDictionnaireParametres& P, const String& N) {
    return Verifier(P.GetInteger(N), N, TypeInfo<E>()->Nom.c_str());
  }
};

// A set of weeks: its 64 bits as an unsigned value, recorded as an Int64
// parameter holding the same bits.
template <>
struct TTraits<TypeDomaine> {
  static Boolean Egal(TypeDomaine A, TypeDomaine B) { return A == B; }
  static void Ecrire(IFormatter* F, TypeDomaine V) { F->WriteUInt64(V.Valeur); }
  static TypeDomaine Lire(IFormatter* F, const char16_t*) { return TypeDomaine(F->ReadUInt64()); }
  static IPtr<ICustomParametre> Creer(TypeDomaine V, const String& N) {
    return CreerParametreInt64(static_cast<Int64>(V.Valeur), N);
  }
  static TypeDomaine Argument(const TDictionnaireParametres& P, const String& N) {
    return TypeDomaine(static_cast<UInt64>(P.GetInt64(N)));
  }
};

template <>
struct TTraits<TTableauIntegerParametre> {
  static Boolean Egal(const TTableauIntegerParametre& A, const TTableauIntegerParametre& B) {
    return A.MemeInstance(B);
  }
  // Count, then each element (the formatter checks the count against the bytes left).
  static void Ecrire(IFormatter* F, const TTableauIntegerParametre& V) { F->WriteTableauInteger(V.Elements()); }
  static TTableauIntegerParametre Lire(IFormatter* F, const char16_t*) {
    return TTableauIntegerParametre(F->ReadTableauInteger());
  }
  static IPtr<ICustomParametre> Creer(const TTableauIntegerParametre& V, const String& N) {
    return CreerParametreIntegerDynArray(V.Elements(), N);
  }
  static TTableauIntegerParametre Argument(const TDictionnaireParametres& P, const String& N) {
    return TTableauIntegerParametre(P.GetIntegerDynArray(N));
  }
};

template <class T>
Boolean Egal(const void* A, const void* B) {
  return TTraits<T>::Egal(*static_cast<const T*>(A), *static_cast<const T*>(B));
}
template <class T>
void Affecter(void* A, const void* V) {
  *static_cast<T*>(A) = *static_cast<const T*>(V);
}
template <class T>
IPtr<ICustomParametre> Creer(const void* V, const String& N) {
  return TTraits<T>::Creer(*static_cast<const T*>(V), N);
}

// No two recorded properties of a block share a change number.
template <std::size_t N>
constexpr bool NumerosUniques(const Integer (&ANumeros)[N]) {
  for (std::size_t I = 0; I < N; ++I)
    for (std::size_t J = I + 1; J < N; ++J)
      if (ANumeros[I] >= 0 && ANumeros[I] == ANumeros[J]) return false;
  return true;
}

}  // namespace detail_parametres

#define CY_PARAM_DESC_(Nom, Type, Numero, Cle)                                                        \
  {u"" #Nom, u"" #Type, Numero, Cle, &::cy::detail_parametres::Egal<Type>,                          \
   &::cy::detail_parametres::Affecter<Type>, &::cy::detail_parametres::Creer<Type>},
#define CY_PARAM_NUMERO_(Nom, Type, Numero, Cle) Numero,
#define CY_PARAM_ECRIRE_(Nom, Type, Numero, Cle) \
  if ((Numero) != ::cy::CY_PARAM_LOCAL) ::cy::detail_parametres::TTraits<Type>::Ecrire(AFormateur, FValeurs.Nom);
#define CY_PARAM_ECRIRE_LOCAL_(Nom, Type, Numero, Cle) \
  if ((Numero) == ::cy::CY_PARAM_LOCAL) ::cy::detail_parametres::TTraits<Type>::Ecrire(AFormateur, FValeurs.Nom);
#define CY_PARAM_LIRE_(Nom, Type, Numero, Cle) \
  if ((Numero) != ::cy::CY_PARAM_LOCAL) L.Nom = ::cy::detail_parametres::TTraits<Type>::Lire(AFormateur, u"" #Nom);
#define CY_PARAM_LIRE_LOCAL_(Nom, Type, Numero, Cle) \
  if ((Numero) == ::cy::CY_PARAM_LOCAL) L.Nom = ::cy::detail_parametres::TTraits<Type>::Lire(AFormateur, u"" #Nom);
#define CY_PARAM_REJOUER_(Nom, Type, Numero, Cle)                                                     \
  if ((Numero) != ::cy::CY_PARAM_LOCAL && ANumero == (Numero)) {                                      \
    Set##Nom(::cy::detail_parametres::TTraits<Type>::Argument(AParametres, u"A" #Nom));              \
    return;                                                                                           \
  }

// The generated operations of a block declared with CY_DECLARER_PARAMETRES,
// in exactly one .cpp, inside namespace cy.
#define CY_DEFINIR_PARAMETRES(Bloc)                                                                   \
  static_assert(::cy::detail_parametres::NumerosUniques({CY_PARAMETRES_##Bloc(CY_PARAM_NUMERO_)}),    \
                "two properties of the block share a change number");                                 \
  const ::cy::TDescriptionParametres& _TParametres##Bloc::Description() {                             \
    static const ::cy::TDescriptionProprieteParametre sProprietes[] = {CY_PARAMETRES_##Bloc(CY_PARAM_DESC_)}; \
    static const ::cy::TDescriptionParametres sDescription{u"" #Bloc, sProprietes, cNombreProprietes}; \
    return sDescription;                                                                              \
  }                                                                                                   \
  void _TParametres##Bloc::EcrireValeurs(::cy::IFormatter* AFormateur) {                              \
    CY_PARAMETRES_##Bloc(CY_PARAM_ECRIRE_)                                                            \
  }                                                                                                   \
  void _TParametres##Bloc::LireValeurs(::cy::IFormatter* AFormateur) {                                \
    TValeurs L = FValeurs;                                                                            \
    CY_PARAMETRES_##Bloc(CY_PARAM_LIRE_)                                                              \
    VerifierValeurs(L);                                                                               \
    FValeurs = std::move(L);                                                                          \
  }                                                                                                   \
  void _TParametres##Bloc::EcrireValeursRollback(::cy::IFormatter* AFormateur) {                      \
    EcrireValeurs(AFormateur);                                                                        \
    CY_PARAMETRES_##Bloc(CY_PARAM_ECRIRE_LOCAL_)                                                      \
  }                                                                                                   \
  void _TParametres##Bloc::LireValeursRollback(::cy::IFormatter* AFormateur) {                        \
    TValeurs L = FValeurs;                                                                            \
    CY_PARAMETRES_##Bloc(CY_PARAM_LIRE_)                                                              \
    CY_PARAMETRES_##Bloc(CY_PARAM_LIRE_LOCAL_)                                                        \
    VerifierValeurs(L);                                                                               \
    FValeurs = std::move(L);                                                                          \
  }                                                                                                   \
  void _TParametres##Bloc::AppliquerModification(::cy::Integer ANumero,                               \
                                                 ::cy::TDictionnaireParametres& AParametres) {        \
    CY_PARAMETRES_##Bloc(CY_PARAM_REJOUER_)                                                           \
    (void)AParametres;                                                                                \
  }

}  // namespace cy

#include "foundation/serialisation/AttributsTypes.h"

#include <cmath>
#include <cstring>

#include "foundation/base/UtilitairesBase.h"
#include "foundation/system/UtilitairesChaines.h"

namespace cy {

namespace {

template <class T>
T Lire(const void* P) {
  T V;
  std::memcpy(&V, P, sizeof V);
  return V;
}

template <class T>
Integer Ordre(T A, T B) {
  return A < B ? -1 : (B < A ? 1 : 0);
}

}  // namespace

Integer ComparerOctets(const void* A, const void* B, Integer ANombre) {
  if (ANombre <= 0) return 0;
  const Integer R = std::memcmp(A, B, static_cast<std::size_t>(ANombre));
  return R < 0 ? -1 : (R > 0 ? 1 : 0);
}

Integer TComparateurEnsemble::Comparer(const void* A, const void* B) { return ComparerOctets(A, B, FSize); }

IPtr<IComparateurNonType> ComparateurDeFonction(TypeFoncComparaisonNonType AFonction) {
  return IPtr<IComparateurNonType>(Construire<TComparateurNonTypeFoncComparaison>(AFonction));
}

// ---- Comparison functions ------------------------------------------------------------------------

Integer TBaseComparer::ComparerAnsiChar(const void* A, const void* B) { return Ordre(Lire<Byte>(A), Lire<Byte>(B)); }
Integer TBaseComparer::ComparerBoolean(const void* A, const void* B) { return Ordre(Lire<Byte>(A), Lire<Byte>(B)); }
Integer TBaseComparer::ComparerByte(const void* A, const void* B) { return Ordre(Lire<Byte>(A), Lire<Byte>(B)); }
Integer TBaseComparer::ComparerChar(const void* A, const void* B) { return Ordre(Lire<Word>(A), Lire<Word>(B)); }
Integer TBaseComparer::ComparerWord(const void* A, const void* B) { return Ordre(Lire<Word>(A), Lire<Word>(B)); }
Integer TBaseComparer::ComparerCardinal(const void* A, const void* B) {
  return Ordre(Lire<Cardinal>(A), Lire<Cardinal>(B));
}
Integer TBaseComparer::ComparerInteger(const void* A, const void* B) { return Ordre(Lire<Integer>(A), Lire<Integer>(B)); }
Integer TBaseComparer::ComparerInt64(const void* A, const void* B) { return Ordre(Lire<Int64>(A), Lire<Int64>(B)); }

Integer TBaseComparer::ComparerDate(const void* A, const void* B) {
  const Double X = Lire<Double>(A), Y = Lire<Double>(B);
  if (X < Y) return -1;
  if (X > Y) return 1;
  return 0;  // equal, or a NaN on either side
}

Integer TBaseComparer::ComparerDouble(const void* A, const void* B) {
  return ComparerDoubles(Lire<Double>(A), Lire<Double>(B));
}

Integer TBaseComparer::ComparerTexte(const void* A, const void* B) {
  if (A == B) return 0;
  const String& X = *static_cast<const String*>(A);
  const String& Y = *static_cast<const String*>(B);
  if (X.data() == Y.data() && X.size() == Y.size()) return 0;
  Integer R = 0;
  ComparerTextes(X, Y, R);
  return R;
}

Integer TBaseComparer::ComparerObjet(const void* A, const void* B) {
  return Ordre(reinterpret_cast<std::uintptr_t>(Lire<const void*>(A)),
               reinterpret_cast<std::uintptr_t>(Lire<const void*>(B)));
}

Integer TBaseComparer::ComparerTGUID(const void* A, const void* B) { return ComparerOctets(A, B, 16); }

Integer TBaseComparer::ComparerBlob(const void* A, const void* B) {
  const TBytes& X = *static_cast<const TBytes*>(A);
  const TBytes& Y = *static_cast<const TBytes*>(B);
  if (X.empty() && Y.empty()) return 0;
  if (X.size() != Y.size()) return X.size() < Y.size() ? -1 : 1;
  return ComparerOctets(X.data(), Y.data(), static_cast<Integer>(X.size()));
}

Integer TBaseComparer::ComparerEnsembleDeuxOctets(const void* A, const void* B) { return ComparerOctets(A, B, 2); }
Integer TBaseComparer::ComparerEnsembleQuatreOctets(const void* A, const void* B) { return ComparerOctets(A, B, 4); }
Integer TBaseComparer::ComparerEnsembleCinqOctets(const void* A, const void* B) { return ComparerOctets(A, B, 5); }
Integer TBaseComparer::ComparerEnsembleSixOctets(const void* A, const void* B) { return ComparerOctets(A, B, 6); }
Integer TBaseComparer::ComparerEnsembleSeptOctets(const void* A, const void* B) { return ComparerOctets(A, B, 7); }
Integer TBaseComparer::ComparerEnsembleHuitOctets(const void* A, const void* B) { return ComparerOctets(A, B, 8); }
Integer TBaseComparer::ComparerEnsembleNeufOctets(const void* A, const void* B) { return ComparerOctets(A, B, 9); }

// ---- Serialisation functions ---------------------------------------------------------------------

#define CY_SERIALISEUR_SIMPLE(Nom, T, Ecrire, LireF)                                      \
  void TBaseSerialiseur::Nom(TypeModeSerialisation AMode, void* AContenu, IFormatter* F) { \
    if (AMode == mSerialise) {                                                            \
      F->Ecrire(Lire<T>(AContenu));                                                       \
    } else {                                                                              \
      const T LValeur = F->LireF();                                                       \
      std::memcpy(AContenu, &LValeur, sizeof LValeur);                                    \
    }                                                                                     \
  }

CY_SERIALISEUR_SIMPLE(SerialiserBool, Boolean, WriteBoolean, ReadBoolean)
CY_SERIALISEUR_SIMPLE(SerialiserChar, Char, WriteChar, ReadChar)
CY_SERIALISEUR_SIMPLE(SerialiserInteger, Integer, WriteNombre, ReadNombre)
CY_SERIALISEUR_SIMPLE(SerialiserWord, Word, WriteWord, ReadWord)
CY_SERIALISEUR_SIMPLE(SerialiserCardinal, Cardinal, WriteNombreCardinal, ReadNombreCardinal)
CY_SERIALISEUR_SIMPLE(SerialiserDouble, Double, WriteDouble, ReadDouble)
#undef CY_SERIALISEUR_SIMPLE

void TBaseSerialiseur::SerialiserTDateTime(TypeModeSerialisation AMode, void* AContenu, IFormatter* F) {
  if (AMode == mSerialise) {
    F->WriteDateTime(Lire<TDateTime>(AContenu), false);
  } else {
    const TDateTime LValeur = F->ReadDateTime(false);
    std::memcpy(AContenu, &LValeur, sizeof LValeur);
  }
}

void TBaseSerialiseur::SerialiserString(TypeModeSerialisation AMode, void* AContenu, IFormatter* F) {
  String& S = *static_cast<String*>(AContenu);
  if (AMode == mSerialise)
    F->WriteString(S);
  else
    S = F->ReadString();
}

// ---- Declarations and attributes -----------------------------------------------------------------

bool TStringReprDecl::FromStrinRepr(void*, const String&) const { return false; }

DefaultComparer::DefaultComparer(TClassComparerDecl ADecl) {
  if (ADecl) FComparateur_ = ADecl->GetComparateur();
}

DefaultSerializer::DefaultSerializer(TClassSerializerDecl ADecl) {
  if (ADecl) FSerialiseur_ = ADecl->GetSerialiseur();
}

void DeclarerComparateurType(PTypeInfo AType, TClassComparerDecl ADecl) {
  if (!AType) throw EArgumentNilException(SArgumentInvalid);
  AType->AjouterAttribut(Construire<DefaultComparer>(ADecl));
}

void DeclarerSerialiseurType(PTypeInfo AType, TClassSerializerDecl ADecl) {
  if (!AType) throw EArgumentNilException(SArgumentInvalid);
  AType->AjouterAttribut(Construire<DefaultSerializer>(ADecl));
}

void DeclarerStringReprType(PTypeInfo AType, TClassStringReprDecl ADecl) {
  if (!AType) throw EArgumentNilException(SArgumentInvalid);
  AType->AjouterAttribut(Construire<DefaultStringRepr>(ADecl));
}

}  // namespace cy

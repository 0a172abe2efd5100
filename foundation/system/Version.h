// TypeVersion, the version value of the whole system (product, program,
// stored layouts, peers...): its numbers, ordering, and its text, byte, XML
// and formatter forms.
#pragma once

#include <initializer_list>

#include "foundation/base/Exception.h"
#include "foundation/base/TypeInfo.h"
#include "foundation/system/DocumentXml.h"

namespace cy {

struct TypeVersion {
  // Most significant first: 2024.0.3 is {2024, 0, 3}. Empty: the empty version.
  TArray<Cardinal> Numeros;

  TypeVersion() = default;
  TypeVersion(std::initializer_list<Cardinal> ANumeros) : Numeros(ANumeros) {}
  explicit TypeVersion(const TArray<Cardinal>& ANumeros) : Numeros(ANumeros) {}
  // The first ANombreNumeros numbers of AVersion; when it has fewer, completed
  // with zeros with AAgrandirSiNecessaire, else as it is.
  static TypeVersion Create(const TypeVersion& AVersion, Integer ANombreNumeros, bool AAgrandirSiNecessaire);

  Integer Count() const { return static_cast<Integer>(Numeros.size()); }
  bool EstVide() const { return Numeros.empty(); }
  // The first number; 0 for the empty version.
  Cardinal VersionMajeure() const { return Numeros.empty() ? 0 : Numeros[0]; }
  // The number at AIndice (from 0); 0 where the version has none.
  Cardinal GetNumeroOuZero(Integer AIndice) const;
  // 2024.0.0 becomes 2024; 0.0 the empty version.
  void EnleverZerosALaFin();

  // The numbers from ACommencerA on, in decimal, joined with ASeparateur.
  String EnChaine(const String& ASeparateur = u".", Integer ACommencerA = 0) const;
  // The numbers are the runs of digits of the text, anything else separates
  // them. False (and the empty version) when a run has more than 9 digits.
  static bool TryDepuisChaine(const String& AChaine, TypeVersion& AVersion);

  // -1, 0 or 1: number by number as unsigned values, then the shorter is lower
  // (1.2 < 1.2.0; the empty version is below every other).
  static Integer Comparer(const TypeVersion& AGauche, const TypeVersion& ADroite);
  bool operator==(const TypeVersion& A) const { return Comparer(*this, A) == 0; }
  bool operator!=(const TypeVersion& A) const { return Comparer(*this, A) != 0; }
  bool operator<(const TypeVersion& A) const { return Comparer(*this, A) < 0; }
  bool operator>(const TypeVersion& A) const { return Comparer(*this, A) > 0; }
  bool operator<=(const TypeVersion& A) const { return Comparer(*this, A) <= 0; }
  bool operator>=(const TypeVersion& A) const { return Comparer(*this, A) >= 0; }

  // Byte form: empty for the empty version; one byte per number when the first
  // is at most 254 and the others at most 255; else 0xFF then each number on
  // 4 bytes, most significant byte first.
  TBytes EnOctets() const;
  // Raises EConvertError "Numéros de version invalides." on a long form of wrong length.
  static TypeVersion DepuisOctets(const TBytes& AOctets);

  // Formatter form: the count (WriteNombre), then each number (WriteNombreCardinal).
  // Templates so that this unit does not depend on the serialisation layer.
  template <class TFormateur>
  void Serialiser(TFormateur* AFormateur) const {
    AFormateur->WriteNombre(Count());
    for (Cardinal N : Numeros) AFormateur->WriteNombreCardinal(N);
  }
  template <class TFormateur>
  void Deserialiser(TFormateur* AFormateur);

  // XML form: an element "TypeVersion" holding one "Numero" element per
  // number, appended to ANoeud after removing its former "TypeVersion" child.
  TNoeudXml SerialiserDansXml(TNoeudXml ANoeud) const;
  // Reads the "TypeVersion" child of ANoeud (empty version without one); a
  // Numero text that is not an unsigned 32-bit decimal raises EConvertError.
  void DeserialiserDepuisXml(const TNoeudXml& ANoeud);

 private:
  static void VerifierCompte(Integer ANombre);
};

template <class TFormateur>
void TypeVersion::Deserialiser(TFormateur* AFormateur) {
  const Integer N = AFormateur->ReadNombre();
  VerifierCompte(N);
  TArray<Cardinal> L;
  // Grown as the numbers come: a count read from a stream is never trusted for allocation.
  for (Integer I = 0; I < N; ++I) L.push_back(AFormateur->ReadNombreCardinal());
  Numeros = std::move(L);
}

// The descriptor lists the one field; the comparer that version fields of row
// records use (TComparerVersion, attached as the type's DefaultComparer) is
// declared by the serialisation layer, which owns the comparer vocabulary.
// Written out rather than with CY_RECORD: the list constructor makes every
// brace initialisation valid, so the field count cannot be checked that way.
inline PTypeInfo TypeInfoDe(const TypeVersion*) {
  static const PTypeInfo sInfo = detail_typeinfo::CreerRecord<TypeVersion>(
      u"TypeVersion", {TChampInfo{u"Numeros", TypeInfo<TArray<Cardinal>>(), offsetof(TypeVersion, Numeros)}});
  return sInfo;
}

// The platform a program was built for.
CY_ENUM(TypePlateforme, win32, win64, osx64, linux64);

// Exactly two numbers: the first, and the second divided by 256 (missing ones count as 0).
TypeVersion VersionDeCompatibilite(const TypeVersion& AVersion);
// Four numbers with the fourth above 127.
bool EstVersionSpeciale(const TypeVersion& AVersion);

// The version of a program file. Files of this platform carry no version
// block: the reading raises "Impossible de lire les informations de version du
// fichier %s\r\n%s (%d)" with the file, the system's text and its code.
TypeVersion VersionFichier(const String& AFichier);
// The running program's version, as its main routine declared it from the
// build (empty until then).
TypeVersion VersionExecutable();
void DefinirVersionExecutable(const TypeVersion& AVersion);
// The platform of the running program and the one its platform-specific
// file and application names are chosen for: both linux64 here, fixed at
// the first call of either or of VersionExecutable, as the version is.
TypePlateforme PlateformeExecutable();
TypePlateforme PlateformeCourante();

class EVersionInvalide : public EConvertError { CY_EXCEPTION(EVersionInvalide, EConvertError) };

CY_RESOURCESTRING(Version, SNumerosVersionInvalides, u"Numéros de version invalides.");
CY_RESOURCESTRING(Version, SLectureVersionFichier,
                  u"Impossible de lire les informations de version du fichier %s\r\n%s (%d)");

}  // namespace cy

#include "foundation/system/Version.h"

#include <sys/stat.h>

#include <cerrno>
#include <mutex>

#include "foundation/base/Chaine.h"
#include "foundation/system/ErreursWindows.h"

namespace cy {

TypeVersion TypeVersion::Create(const TypeVersion& AVersion, Integer ANombreNumeros, bool AAgrandirSiNecessaire) {
  const std::size_t N = ANombreNumeros < 0 ? 0 : static_cast<std::size_t>(ANombreNumeros);
  TypeVersion R;
  if (AVersion.Numeros.size() >= N)
    R.Numeros.assign(AVersion.Numeros.begin(), AVersion.Numeros.begin() + static_cast<std::ptrdiff_t>(N));
  else {
    R.Numeros = AVersion.Numeros;
    if (AAgrandirSiNecessaire) R.Numeros.resize(N, 0);
  }
  return R;
}

Cardinal TypeVersion::GetNumeroOuZero(Integer AIndice) const {
  return AIndice >= 0 && AIndice < Count() ? Numeros[static_cast<std::size_t>(AIndice)] : 0;
}

void TypeVersion::EnleverZerosALaFin() {
  while (!Numeros.empty() && Numeros.back() == 0) Numeros.pop_back();
}

String TypeVersion::EnChaine(const String& ASeparateur, Integer ACommencerA) const {
  String R;
  const Integer LDebut = ACommencerA < 0 ? 0 : ACommencerA;
  for (Integer I = LDebut; I < Count(); ++I) {
    if (I > LDebut) R += ASeparateur;
    R += UIntToStr(Numeros[static_cast<std::size_t>(I)]);
  }
  return R;
}

bool TypeVersion::TryDepuisChaine(const String& AChaine, TypeVersion& AVersion) {
  AVersion = TypeVersion();
  TArray<Cardinal> L;
  std::size_t I = 0;
  while (I < AChaine.size()) {
    if (AChaine[I] < u'0' || AChaine[I] > u'9') {
      ++I;
      continue;
    }
    Cardinal V = 0;
    int LChiffres = 0;
    for (; I < AChaine.size() && AChaine[I] >= u'0' && AChaine[I] <= u'9'; ++I) {
      if (++LChiffres > 9) return false;
      V = V * 10 + static_cast<Cardinal>(AChaine[I] - u'0');
    }
    L.push_back(V);
  }
  AVersion.Numeros = std::move(L);
  return true;
}

Integer TypeVersion::Comparer(const TypeVersion& AGauche, const TypeVersion& ADroite) {
  const std::size_t N = std::min(AGauche.Numeros.size(), ADroite.Numeros.size());
  for (std::size_t I = 0; I < N; ++I)
    if (AGauche.Numeros[I] != ADroite.Numeros[I]) return AGauche.Numeros[I] < ADroite.Numeros[I] ? -1 : 1;
  if (AGauche.Numeros.size() == ADroite.Numeros.size()) return 0;
  return AGauche.Numeros.size() < ADroite.Numeros.size() ? -1 : 1;
}

TBytes TypeVersion::EnOctets() const {
  TBytes R;
  if (Numeros.empty()) return R;
  bool LCompacte = Numeros[0] <= 254;
  for (std::size_t I = 1; LCompacte && I < Numeros.size(); ++I) LCompacte = Numeros[I] <= 255;
  if (LCompacte) {
    for (Cardinal N : Numeros) R.push_back(static_cast<Byte>(N));
    return R;
  }
  R.reserve(1 + 4 * Numeros.size());
  R.push_back(0xFF);
  for (Cardinal N : Numeros)
    for (int K = 3; K >= 0; --K) R.push_back(static_cast<Byte>(N >> (8 * K)));
  return R;
}

TypeVersion TypeVersion::DepuisOctets(const TBytes& AOctets) {
  TypeVersion R;
  if (AOctets.empty()) return R;
  if (AOctets[0] == 0xFF) {
    if ((AOctets.size() - 1) % 4 != 0) throw EVersionInvalide(SNumerosVersionInvalides);
    for (std::size_t I = 1; I < AOctets.size(); I += 4)
      R.Numeros.push_back((Cardinal(AOctets[I]) << 24) | (Cardinal(AOctets[I + 1]) << 16) |
                          (Cardinal(AOctets[I + 2]) << 8) | Cardinal(AOctets[I + 3]));
    return R;
  }
  R.Numeros.assign(AOctets.begin(), AOctets.end());
  return R;
}

void TypeVersion::VerifierCompte(Integer ANombre) {
  if (ANombre < 0) throw EReadError(SReadError);
}

TNoeudXml TypeVersion::SerialiserDansXml(TNoeudXml ANoeud) const {
  const TNoeudXml LAncien = ANoeud.SelectSingleNode(u"TypeVersion");
  if (LAncien) ANoeud.RemoveChild(LAncien);
  TDocumentXml D = ANoeud.OwnerDocument();
  TNoeudXml R = ANoeud.AppendChild(D.CreateElement(u"TypeVersion"));
  for (Cardinal N : Numeros) R.AppendChild(D.CreateElement(u"Numero")).AppendChild(D.CreateTextNode(UIntToStr(N)));
  return R;
}

namespace {
Cardinal CardinalDeTexte(const String& S) {
  const String T = Trim(S);
  UInt64 V = 0;
  if (T.empty() || T.size() > 10) throw EConvertError(SInvalidInteger, S);
  for (Char C : T) {
    if (C < u'0' || C > u'9') throw EConvertError(SInvalidInteger, S);
    V = V * 10 + static_cast<UInt64>(C - u'0');
  }
  if (V > 0xFFFFFFFFull) throw EConvertError(SInvalidInteger, S);
  return static_cast<Cardinal>(V);
}
}  // namespace

void TypeVersion::DeserialiserDepuisXml(const TNoeudXml& ANoeud) {
  TArray<Cardinal> L;
  const TNoeudXml V = ANoeud.SelectSingleNode(u"TypeVersion");
  if (V) {
    const TListeNoeudsXml T = V.SelectNodes(u"Numero/text()");
    for (Integer I = 0; I < T.Length(); ++I) L.push_back(CardinalDeTexte(T.Item(I).NodeValue()));
  }
  Numeros = std::move(L);
}

TypeVersion VersionDeCompatibilite(const TypeVersion& AVersion) {
  return TypeVersion{AVersion.GetNumeroOuZero(0), AVersion.GetNumeroOuZero(1) / 256};
}

bool EstVersionSpeciale(const TypeVersion& AVersion) { return AVersion.Count() == 4 && AVersion.Numeros[3] > 127; }

TypeVersion VersionFichier(const String& AFichier) {
  struct stat S {};
  const std::string F = UTF8Encode(AFichier);
  // ENODATA: the file exists but holds no version block (none on this platform).
  const Cardinal LCode = ::stat(F.c_str(), &S) != 0 ? static_cast<Cardinal>(errno) : static_cast<Cardinal>(ENODATA);
  throw Exception(SLectureVersionFichier, AFichier, MessageErreurSysteme(LCode), static_cast<Integer>(LCode));
}

namespace {
std::mutex GVerrouVersion;
TypeVersion GVersionExecutable;
// Filled with the version's state: a program built for this system runs on
// 64-bit Linux and picks its platform-specific names for it.
bool GPlateformesFixees = false;
TypePlateforme GPlateformeExecutable = linux64;
TypePlateforme GPlateformeCourante = linux64;

void FixerPlateformes() {
  if (GPlateformesFixees) return;
  GPlateformeExecutable = sizeof(void*) == 8 ? linux64 : win32;
  GPlateformeCourante = GPlateformeExecutable;
  GPlateformesFixees = true;
}
}  // namespace

TypeVersion VersionExecutable() {
  std::lock_guard<std::mutex> L(GVerrouVersion);
  FixerPlateformes();
  return GVersionExecutable;
}

TypePlateforme PlateformeExecutable() {
  std::lock_guard<std::mutex> L(GVerrouVersion);
  FixerPlateformes();
  return GPlateformeExecutable;
}

TypePlateforme PlateformeCourante() {
  std::lock_guard<std::mutex> L(GVerrouVersion);
  FixerPlateformes();
  return GPlateformeCourante;
}

void DefinirVersionExecutable(const TypeVersion& AVersion) {
  std::lock_guard<std::mutex> L(GVerrouVersion);
  GVersionExecutable = AVersion;
}

}  // namespace cy

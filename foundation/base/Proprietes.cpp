#include "foundation/base/Proprietes.h"

#include <cstdlib>
#include <cstring>

#include "foundation/base/Chaine.h"
#include "foundation/base/Dichotomie.h"

namespace cy {

namespace {
CY_RESOURCESTRING(Proprietes, SSeparateurMalPlace, u"Séparateur \"%s\" mal placé dans \"%s\"");
CY_RESOURCESTRING(Proprietes, SPathInvalideEcriture, u"Path invalide : sous-propriete de type %d et non %d (tvProprietes)");
CY_RESOURCESTRING(Proprietes, SPathInvalideLecture, u"Path invalide : sous-propriété de type %d et non %d (tvProprietes)");
CY_RESOURCESTRING(Proprietes, STypeMismatch, u"Type mismatch : %d attendu %d trouvé");
CY_RESOURCESTRING(Proprietes, SIndexHorsLimites, u"Index propriété hors limites (%d)");
CY_RESOURCESTRING(Proprietes, SDuplicateString, u"La liste de chaînes n'autorise pas les doublons");

constexpr Char CSeparateur = u'.';

// The name at this level and the rest of the path.
void Decouper(const String& APath, String& ANom, String& AReste) {
  if (!APath.empty() && APath[0] == CSeparateur)
    throw EExceptionProprietePathInvalide(SSeparateurMalPlace, String(1, CSeparateur), APath);
  const auto P = APath.find(CSeparateur);
  if (P == String::npos) {
    ANom = APath;
    AReste.clear();
  } else {
    ANom = APath.substr(0, P);
    AReste = APath.substr(P + 1);
  }
}
}  // namespace

// ---------------------------------------------------------------------------
// TypeValeurProp

TProprietes::TypeValeurProp::TypeValeurProp(const String& A) : VSet{} {
  TypeProp = tvString;
  VString = UTF8Encode(A);
}

void TProprietes::TypeValeurProp::VerifierType(TypeTypeProp AAttendu) const {
  if (TypeProp != AAttendu) throw EExceptionProprieteTypeMismatch(STypeMismatch, Integer(AAttendu), Integer(TypeProp));
}
Integer TProprietes::TypeValeurProp::AsInteger() const {
  VerifierType(tvInteger);
  return VInteger;
}
Cardinal TProprietes::TypeValeurProp::AsCardinal() const {
  VerifierType(tvCardinal);
  return VCardinal;
}
Int64 TProprietes::TypeValeurProp::AsInt64() const {
  VerifierType(tvInt64);
  return VInt64;
}
Double TProprietes::TypeValeurProp::AsDouble() const {
  VerifierType(tvDouble);
  return VDouble;
}
TDateTime TProprietes::TypeValeurProp::AsDateTime() const {
  VerifierType(tvTDateTime);
  return TDateTime(VTDateTime);
}
String TProprietes::TypeValeurProp::AsString() const {
  VerifierType(tvString);
  return UTF8ToString(VString);
}
Boolean TProprietes::TypeValeurProp::AsBoolean() const {
  VerifierType(tvBoolean);
  return VBoolean;
}
TProprietes* TProprietes::TypeValeurProp::AsProprietes() const {
  VerifierType(tvProprietes);
  return VProprietes;
}

// ---------------------------------------------------------------------------
// TValeurProp

namespace {
// A deep copy of a tree.
std::unique_ptr<TProprietes> CopierArbre(const TProprietes& ASource) {
  auto R = std::make_unique<TProprietes>();
  for (Integer i = 0; i < ASource.NbProprietes(); ++i) {
    String LNom;
    TProprietes::TypeValeurProp LValeur;
    ASource.GetPropNumero(i, LNom, LValeur);
    R->SetValeur(LNom, std::make_unique<TProprietes::TValeurProp>(LValeur), false);
  }
  return R;
}
}  // namespace

TProprietes::TValeurProp::TValeurProp(const TypeValeurProp& AVal) : FValeur(AVal) {
  FValeur.SeraFinalise = true;
  if (FValeur.TypeProp == tvBlob && FValeur.VBuffer) {
    // Never share a block: this value frees its own.
    void* L = std::malloc(static_cast<std::size_t>(FValeur.VTaille > 0 ? FValeur.VTaille : 1));
    if (!L) throw std::bad_alloc();
    if (FValeur.VTaille > 0) std::memcpy(L, AVal.VBuffer, static_cast<std::size_t>(FValeur.VTaille));
    FValeur.VBuffer = L;
  } else if (FValeur.TypeProp == tvProprietes && FValeur.VProprietes) {
    FValeur.VProprietes = CopierArbre(*AVal.VProprietes).release();
  }
}

std::unique_ptr<TProprietes::TValeurProp> TProprietes::TValeurProp::CreateSet(Integer ATaille, const void* ASet) {
  std::unique_ptr<TValeurProp> R(new TValeurProp());
  R->FValeur.SeraFinalise = true;
  R->FValeur.TypeProp = tvSet;
  std::memset(R->FValeur.VSet, 0, sizeof(R->FValeur.VSet));
  if (ATaille > 32) ATaille = 32;
  if (ATaille > 0) std::memcpy(R->FValeur.VSet, ASet, static_cast<std::size_t>(ATaille));
  return R;
}

std::unique_ptr<TProprietes::TValeurProp> TProprietes::TValeurProp::CreateBlob(const void* ABuffer, Integer ATaille) {
  std::unique_ptr<TValeurProp> R(new TValeurProp());
  R->FValeur.SeraFinalise = true;
  R->FValeur.TypeProp = tvBlob;
  R->FValeur.VBuffer = std::malloc(static_cast<std::size_t>(ATaille > 0 ? ATaille : 1));
  if (!R->FValeur.VBuffer) throw std::bad_alloc();
  if (ATaille > 0) std::memcpy(R->FValeur.VBuffer, ABuffer, static_cast<std::size_t>(ATaille));
  R->FValeur.VTaille = ATaille;
  return R;
}

std::unique_ptr<TProprietes::TValeurProp> TProprietes::TValeurProp::CreateBlobVide() {
  std::unique_ptr<TValeurProp> R(new TValeurProp());
  R->FValeur.SeraFinalise = true;
  R->FValeur.TypeProp = tvBlob;
  R->FValeur.VBuffer = nullptr;
  R->FValeur.VTaille = 0;
  return R;
}

std::unique_ptr<TProprietes::TValeurProp> TProprietes::TValeurProp::CreateProprietes(
    std::unique_ptr<TProprietes> AProps) {
  std::unique_ptr<TValeurProp> R(new TValeurProp());
  R->FValeur.SeraFinalise = true;
  R->FValeur.TypeProp = tvProprietes;
  R->FValeur.VProprietes = AProps.release();
  return R;
}

TProprietes::TValeurProp::~TValeurProp() { Finaliser(); }

void TProprietes::TValeurProp::Finaliser() {
  if (!FValeur.SeraFinalise) return;
  if (FValeur.TypeProp == tvProprietes) {
    delete FValeur.VProprietes;
    FValeur.VProprietes = nullptr;
  } else if (FValeur.TypeProp == tvBlob) {
    std::free(FValeur.VBuffer);
    FValeur.VBuffer = nullptr;
    FValeur.VTaille = 0;
  }
}

TProprietes::TypeValeurProp TProprietes::TValeurProp::Vue() const {
  TypeValeurProp L = FValeur;
  L.SeraFinalise = false;
  return L;
}

// ---------------------------------------------------------------------------
// TProprietes

TProprietes::~TProprietes() { Vider(); }

void TProprietes::Vider() { FProps.clear(); }

Boolean TProprietes::Chercher(const String& ANom, Integer& APos) const {
  return ChercherDichotomie(
      NbProprietes(), [&](Integer M) { return CompareText(FProps[static_cast<std::size_t>(M)].first, ANom); }, APos);
}

void TProprietes::SetValeur(const String& APathProp, std::unique_ptr<TValeurProp> AValeur, Boolean AModifiable) {
  String LNom, LReste;
  Decouper(APathProp, LNom, LReste);
  Integer P;
  const Boolean LExiste = Chercher(LNom, P);
  if (!LReste.empty()) {
    TProprietes* LSous;
    if (LExiste) {
      const TypeValeurProp& V = FProps[static_cast<std::size_t>(P)].second->Valeur();
      if (V.TypeProp != tvProprietes)
        throw EExceptionProprietePathInvalide(SPathInvalideEcriture, Integer(V.TypeProp), Integer(tvProprietes));
      LSous = V.VProprietes;
    } else {
      auto LNouveau = std::make_unique<TProprietes>();
      LSous = LNouveau.get();
      FProps.insert(FProps.begin() + P, TEntree(LNom, TValeurProp::CreateProprietes(std::move(LNouveau))));
    }
    LSous->SetValeur(LReste, std::move(AValeur), AModifiable);
    return;
  }
  if (LExiste) {
    if (!AModifiable) throw EStringListError(SDuplicateString);
    FProps[static_cast<std::size_t>(P)].second = std::move(AValeur);
    return;
  }
  FProps.insert(FProps.begin() + P, TEntree(LNom, std::move(AValeur)));
}

void TProprietes::Ajouter(const String& APathProp, const TypeValeurProp& AVal) {
  SetValeur(APathProp, std::make_unique<TValeurProp>(AVal), false);
}

void TProprietes::Affecter(const String& APathProp, const TypeValeurProp& AVal) {
  SetValeur(APathProp, std::make_unique<TValeurProp>(AVal), true);
}

void TProprietes::AjouterSet(const String& APathProp, const void* ASet, Integer ATaille) {
  SetValeur(APathProp, TValeurProp::CreateSet(ATaille, ASet), false);
}

void TProprietes::AjouterBlob(const String& APathProp, const void* ABuffer, Integer ATaille) {
  SetValeur(APathProp, TValeurProp::CreateBlob(ABuffer, ATaille), false);
}

void TProprietes::AjouterProprietes(const String& APathProp, std::unique_ptr<TProprietes> AProps) {
  SetValeur(APathProp, TValeurProp::CreateProprietes(std::move(AProps)), false);
}

Boolean TProprietes::Lire(const String& APathProp, TypeValeurProp& AValeur) const {
  String LNom, LReste;
  Decouper(APathProp, LNom, LReste);
  Integer P;
  if (!Chercher(LNom, P)) return false;
  const TValeurProp& V = *FProps[static_cast<std::size_t>(P)].second;
  if (LReste.empty()) {
    AValeur = V.Vue();
    return true;
  }
  if (V.Valeur().TypeProp != tvProprietes)
    throw EExceptionProprietePathInvalide(SPathInvalideLecture, Integer(V.Valeur().TypeProp), Integer(tvProprietes));
  return V.Valeur().VProprietes->Lire(LReste, AValeur);
}

template <class T, class F>
void TProprietes::LierValeur(const String& APathProp, T& AVal, TypeSensLiaison AMode, F ALecture) {
  if (AMode == sEcrire) {
    Ajouter(APathProp, TypeValeurProp(AVal));
    return;
  }
  TypeValeurProp L;
  if (Lire(APathProp, L)) AVal = ALecture(L);
}

void TProprietes::Lier(const String& APathProp, Integer& AVal, TypeSensLiaison AMode) {
  LierValeur(APathProp, AVal, AMode, [](const TypeValeurProp& V) { return V.AsInteger(); });
}
void TProprietes::Lier(const String& APathProp, Cardinal& AVal, TypeSensLiaison AMode) {
  LierValeur(APathProp, AVal, AMode, [](const TypeValeurProp& V) { return V.AsCardinal(); });
}
void TProprietes::Lier(const String& APathProp, Int64& AVal, TypeSensLiaison AMode) {
  LierValeur(APathProp, AVal, AMode, [](const TypeValeurProp& V) { return V.AsInt64(); });
}
void TProprietes::Lier(const String& APathProp, TDateTime& AVal, TypeSensLiaison AMode) {
  LierValeur(APathProp, AVal, AMode, [](const TypeValeurProp& V) { return V.AsDateTime(); });
}
void TProprietes::Lier(const String& APathProp, String& AVal, TypeSensLiaison AMode) {
  LierValeur(APathProp, AVal, AMode, [](const TypeValeurProp& V) { return V.AsString(); });
}
void TProprietes::Lier(const String& APathProp, Boolean& AVal, TypeSensLiaison AMode) {
  LierValeur(APathProp, AVal, AMode, [](const TypeValeurProp& V) { return V.AsBoolean(); });
}

void TProprietes::LierOctet(const String& APathProp, Byte& AVal, TypeSensLiaison AMode) {
  if (AMode == sEcrire) {
    Ajouter(APathProp, TypeValeurProp(Integer(AVal)));
    return;
  }
  TypeValeurProp L;
  if (Lire(APathProp, L)) std::memcpy(&AVal, static_cast<const void*>(&L.VInt64), 1);  // the low byte of the stored value
}

void TProprietes::LierSet(const String& APathProp, void* AVal, Integer ATaille, TypeSensLiaison AMode) {
  if (AMode == sEcrire)
    AjouterSet(APathProp, AVal, ATaille);
  else
    GetSet(APathProp, AVal, ATaille);
}

Boolean TProprietes::GetSet(const String& APathProp, void* ASet, Integer ATaille) const {
  TypeValeurProp L;
  if (!Lire(APathProp, L)) return false;
  if (ATaille > 32) ATaille = 32;
  if (ATaille > 0) std::memcpy(ASet, static_cast<const void*>(&L.VSet), static_cast<std::size_t>(ATaille));
  return true;
}

void TProprietes::GetPropNumero(Integer ANumero, String& ANom, TypeValeurProp& AValeur) const {
  if (ANumero < 0 || ANumero >= NbProprietes()) throw EExceptionProprieteInexistante(SIndexHorsLimites, ANumero);
  const TEntree& E = FProps[static_cast<std::size_t>(ANumero)];
  ANom = E.first;
  AValeur = E.second->Vue();
}

// ---------------------------------------------------------------------------
// TEnumerateurProprietes

TProprietes::TEnumerateurProprietes::TEnumerateurProprietes(const TProprietes* AProps, String APrefixe)
    : Props(AProps), Prefixe(std::move(APrefixe)) {}

TProprietes::TEnumerateurProprietes::~TEnumerateurProprietes() = default;

Boolean TProprietes::TEnumerateurProprietes::MoveNext() {
  for (;;) {
    if (Fils) {
      if (Fils->MoveNext()) return true;
      Fils.reset();
    }
    if (++Indice >= Props->NbProprietes()) return false;
    const TEntree& E = Props->FProps[static_cast<std::size_t>(Indice)];
    if (E.second->Valeur().TypeProp != tvProprietes) return true;
    const String LNom = Prefixe.empty() ? E.first : Prefixe + CSeparateur + E.first;
    Fils = std::make_unique<TEnumerateurProprietes>(E.second->Valeur().VProprietes, LNom);
  }
}

std::pair<String, TProprietes::TypeValeurProp> TProprietes::TEnumerateurProprietes::GetCurrent() const {
  if (Fils) return Fils->GetCurrent();
  const TEntree& E = Props->FProps[static_cast<std::size_t>(Indice)];
  return {Prefixe.empty() ? E.first : Prefixe + CSeparateur + E.first, E.second->Vue()};
}

}  // namespace cy

#include "foundation/serialisation/SerialisateursParametres.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "foundation/base/ChainePartagee.h"
#include "foundation/base/Exception.h"
#include "foundation/base/UtilitairesBase.h"
#include "foundation/serialisation/ExceptionSerialisable.h"

namespace cy {

namespace {

// A description read from a peer may not ask for absurd value sizes.
constexpr Integer kTailleRawMaximale = 1 << 16;

// A container whose storage, sized and aligned for the value's in-memory
// form, it allocates itself.
class TConteneurStockage : public TConteneurParametre {
 public:
  TConteneurStockage(const String& ANom, Integer ATaille, Integer AAlignement)
      : TConteneurParametre(ANom, nullptr), FAlignement(std::max<std::size_t>(static_cast<std::size_t>(AAlignement), 16)) {
    const std::size_t LTaille = std::max<std::size_t>(static_cast<std::size_t>(ATaille), 1);
    FAdresseValeur = ::operator new(LTaille, std::align_val_t(FAlignement));
    std::memset(FAdresseValeur, 0, LTaille);
  }
  ~TConteneurStockage() override { ::operator delete(FAdresseValeur, std::align_val_t(FAlignement)); }

 private:
  std::size_t FAlignement;
};

// The elements read for an open array, owned by its container.
class TConteneurParametreTableauOuvert : public TConteneurStockage {
 public:
  explicit TConteneurParametreTableauOuvert(const String& ANom)
      : TConteneurStockage(ANom, sizeof(TypeTableauOuvertBrut), alignof(TypeTableauOuvertBrut)) {
    new (FAdresseValeur) TypeTableauOuvertBrut();
  }
  ~TConteneurParametreTableauOuvert() override { LibererElements(); }

  // Replaces the storage with n empty elements of the serialiser's kind.
  void* AllouerElements(ISerialisateurParametre* AElement, Integer N) {
    LibererElements();
    FElement = IPtr<ISerialisateurParametre>(AElement);
    FTailleElement = AElement->GetTailleMemoire();
    FAlignement = std::max<std::size_t>(static_cast<std::size_t>(AElement->GetAlignementMemoire()), 16);
    const std::size_t LTaille = std::max<std::size_t>(static_cast<std::size_t>(N) * static_cast<std::size_t>(FTailleElement), 1);
    FElements = static_cast<Byte*>(::operator new(LTaille, std::align_val_t(FAlignement)));
    std::memset(FElements, 0, LTaille);
    for (FNombre = 0; FNombre < N; ++FNombre) AElement->InitialiserValeur(FElements + FNombre * FTailleElement);
    return FElements;
  }

 private:
  void LibererElements() {
    if (!FElements) return;
    for (Integer I = 0; I < FNombre; ++I) FElement->FinaliserValeur(FElements + I * FTailleElement);
    ::operator delete(FElements, std::align_val_t(FAlignement));
    FElements = nullptr;
    FNombre = 0;
  }

  IPtr<ISerialisateurParametre> FElement;
  Byte* FElements = nullptr;
  Integer FNombre = 0;
  Integer FTailleElement = 0;
  std::size_t FAlignement = 16;
};

Integer LireTailleDescription(IFormatter* F) {
  const Integer N = F->ReadNombre();
  if (N < 0 || N > kTailleRawMaximale) throw EReadError(SReadError);
  return N;
}

}  // namespace

// ---- Base --------------------------------------------------------------------------------------

TConteneurParametre* TSerialisateurParametre::CreerConteneur(const String& ANom) {
  auto* C = new TConteneurStockage(ANom, GetTailleMemoire(), GetAlignementMemoire());
  try {
    InitialiserValeur(C->AdresseValeur());
  } catch (...) {
    delete C;
    throw;
  }
  return C;
}

void TSerialisateurParametre::DetruireConteneur(TConteneurParametre* C, bool ALiberer) {
  if (!C) return;
  try {
    ViderValeur(C->AdresseValeur(), ALiberer);
  } catch (...) {
    FinaliserValeur(C->AdresseValeur());
    delete C;
    throw;
  }
  FinaliserValeur(C->AdresseValeur());
  delete C;
}

bool TSerialisateurParametre::EstCompatibleAvec(ISerialisateurParametre* AAutre) {
  return AAutre && GetTailleValeur() == AAutre->GetTailleValeur() && GetTaillePassage() == AAutre->GetTaillePassage();
}

void TSerialisateurParametre::InitialiserValeur(void* AValeur) {
  std::memset(AValeur, 0, static_cast<std::size_t>(GetTailleMemoire()));
}

void TSerialisateurParametre::SerialiserDescription(IFormatter* F, TypeClasseFormatSerialisation) {
  EcrireChamp(F, u"Classe", [&] { F->WriteString(ClassName()); });
}

// ---- Interface ---------------------------------------------------------------------------------

IPtr<IInterface> TSerialisateurParametreInterface::GetValeurConteneur(TConteneurParametre* C) {
  return *static_cast<IPtr<IInterface>*>(C->AdresseValeur());
}

void TSerialisateurParametreInterface::SetValeurConteneur(TConteneurParametre* C, IInterface* AValeur) {
  auto& V = *static_cast<IPtr<IInterface>*>(C->AdresseValeur());
  // The value is kept as the object's IInterface once it is known to give the
  // interface of Guid; the typed ends query that interface when they need it.
  // The reference that the test query counted is given back on the same
  // object, whose interfaces share one count.
  void* P = nullptr;
  if (AValeur && AValeur->QueryInterface(Guid, &P) == S_OK) {
    AValeur->_Release();
    V = IPtr<IInterface>(AValeur);
  } else {
    V.reset();
  }
}

void TSerialisateurParametreInterface::CopierValeur(const void* ASource, void* ADestination, bool) {
  *static_cast<IPtr<IInterface>*>(ADestination) = *static_cast<const IPtr<IInterface>*>(ASource);
}

void TSerialisateurParametreInterface::ViderValeur(void* AValeur, bool) { static_cast<IPtr<IInterface>*>(AValeur)->reset(); }

void TSerialisateurParametreInterface::InitialiserValeur(void* AValeur) { new (AValeur) IPtr<IInterface>(); }
void TSerialisateurParametreInterface::FinaliserValeur(void* AValeur) {
  static_cast<IPtr<IInterface>*>(AValeur)->~IPtr<IInterface>();
}

void TSerialisateurParametreInterface::SerialiserValeur(TConteneurParametre* C, IFormatter* F,
                                                        TypeClasseFormatSerialisation AFormat, bool AEnPlace) {
  const IPtr<IInterface> V = GetValeurConteneur(C);
  if (!AEnPlace)
    F->WriteObjet(V.get(), AFormat);
  else if (V)
    AFormat->Serialiser(AFormat, V.get(), F);
}

void TSerialisateurParametreInterface::DeserialiserValeur(TConteneurParametre* C, IFormatter* F,
                                                          TypeClasseFormatSerialisation AFormat, bool AEnPlace) {
  if (AEnPlace) {
    if (const IPtr<IInterface> V = GetValeurConteneur(C)) AFormat->Deserialiser(AFormat, V.get(), F);
    return;
  }
  TObjetLu O = F->ReadObjet(AFormat);
  SetValeurConteneur(C, O.get());
  // Kept: freed with its last reference; refused: dropped with the handle.
  if (O && GetValeurConteneur(C)) (void)O.Conserver();
}

bool TSerialisateurParametreInterface::EstCompatibleAvec(ISerialisateurParametre* AAutre) {
  IPtr<ISerialisateurParametreInterface> L;
  return TSerialisateurParametre::EstCompatibleAvec(AAutre) &&
         Supports<ISerialisateurParametreInterface>(AAutre, L) && L->GetGuid() == Guid;
}

void TSerialisateurParametreInterface::SerialiserDescription(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::SerialiserDescription(F, AFormat);
  EcrireChamp(F, u"Guid", [&] { F->WriteGUID(Guid); });
}

// ---- Object --------------------------------------------------------------------------------------

void TSerialisateurParametreObject::CopierValeur(const void* ASource, void* ADestination, bool ALiberer) {
  TObject* S = *static_cast<TObject* const*>(ASource);
  TObject*& D = *static_cast<TObject**>(ADestination);
  if (D == S) return;
  if (ALiberer && D) D->Free();
  D = S;
}

void TSerialisateurParametreObject::ViderValeur(void* AValeur, bool ALiberer) {
  TObject*& V = *static_cast<TObject**>(AValeur);
  TObject* L = V;
  V = nullptr;
  if (ALiberer && L) L->Free();
}

void TSerialisateurParametreObject::SerialiserValeur(TConteneurParametre* C, IFormatter* F,
                                                     TypeClasseFormatSerialisation AFormat, bool AEnPlace) {
  TObject* V = *static_cast<TObject**>(C->AdresseValeur());
  if (!AEnPlace)
    F->WriteInstance(V, AFormat);
  else if (V)
    TCustomFormatSerialisation::SerialiserParInterface(AFormat, V, F);
}

void TSerialisateurParametreObject::DeserialiserValeur(TConteneurParametre* C, IFormatter* F,
                                                       TypeClasseFormatSerialisation AFormat, bool AEnPlace) {
  TObject*& V = *static_cast<TObject**>(C->AdresseValeur());
  if (AEnPlace) {
    if (V) TCustomFormatSerialisation::DeserialiserParInterface(AFormat, V, F);
    return;
  }
  V = F->ReadInstance(AFormat);
}

// ---- Raw bytes -------------------------------------------------------------------------------------

TSerialisateurParametreRaw::TSerialisateurParametreRaw(Integer ATailleUtile, Integer AAlignement)
    : TailleUtile(ATailleUtile),
      Taille(ArrondirTailleEnsemble(ATailleUtile)),
      Alignement(AAlignement == -1 ? ATailleUtile : AAlignement) {}

Integer TSerialisateurParametreRaw::GetAlignementMemoire() {
  Integer A = 1;
  while (A < 8 && A * 2 <= Alignement) A *= 2;
  return A;
}

// Only the useful bytes are copied and emptied: the caller's variable may be
// no larger than them; the storage of a container is zero beyond.
void TSerialisateurParametreRaw::CopierValeur(const void* ASource, void* ADestination, bool) {
  std::memmove(ADestination, ASource, static_cast<std::size_t>(TailleUtile));
}

void TSerialisateurParametreRaw::ViderValeur(void* AValeur, bool) {
  std::memset(AValeur, 0, static_cast<std::size_t>(TailleUtile));
}

void TSerialisateurParametreRaw::SerialiserValeur(TConteneurParametre* C, IFormatter* F, TypeClasseFormatSerialisation,
                                                  bool) {
  F->WriteBuffer(C->AdresseValeur(), TailleUtile);
}

void TSerialisateurParametreRaw::DeserialiserValeur(TConteneurParametre* C, IFormatter* F,
                                                    TypeClasseFormatSerialisation, bool) {
  F->ReadBuffer(C->AdresseValeur(), TailleUtile);
  if (Booleen) {
    Byte* B = static_cast<Byte*>(C->AdresseValeur());
    *B = *B != 0 ? 1 : 0;
  }
  if (Taille > TailleUtile)
    std::memset(static_cast<Byte*>(C->AdresseValeur()) + TailleUtile, 0, static_cast<std::size_t>(Taille - TailleUtile));
}

void TSerialisateurParametreRaw::Serialiser(IFormatter* F, TypeClasseFormatSerialisation) {
  F->WriteNombre(TailleUtile);
  F->WriteNombre(Alignement);
}

void TSerialisateurParametreRaw::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation) {
  TailleUtile = LireTailleDescription(F);
  Alignement = F->ReadNombre();
  Taille = ArrondirTailleEnsemble(TailleUtile);
}

void TSerialisateurParametreRaw::SerialiserGeneriqueV1(IFormatter* F, TypeClasseFormatSerialisation) {
  F->WriteNombre(TailleUtile);
}

void TSerialisateurParametreRaw::DeserialiserGeneriqueV1(IFormatter* F, TypeClasseFormatSerialisation) {
  TailleUtile = LireTailleDescription(F);
  Taille = ArrondirTailleEnsemble(TailleUtile);
  Alignement = Taille;
}

void TSerialisateurParametreRaw::SerialiserDescription(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::SerialiserDescription(F, AFormat);
  EcrireChamp(F, u"TailleUtile", [&] { F->WriteNombre(TailleUtile); });
  EcrireChamp(F, u"Taille", [&] { F->WriteNombre(Taille); });
  EcrireChamp(F, u"Alignement", [&] { F->WriteNombre(Alignement); });
}

// ---- String --------------------------------------------------------------------------------------

void TSerialisateurParametreString::CopierValeur(const void* ASource, void* ADestination, bool) {
  *static_cast<String*>(ADestination) = *static_cast<const String*>(ASource);
}
void TSerialisateurParametreString::ViderValeur(void* AValeur, bool) { static_cast<String*>(AValeur)->clear(); }
void TSerialisateurParametreString::InitialiserValeur(void* AValeur) { new (AValeur) String(); }
void TSerialisateurParametreString::FinaliserValeur(void* AValeur) {
  using S = String;
  static_cast<S*>(AValeur)->~S();
}
void TSerialisateurParametreString::SerialiserValeur(TConteneurParametre* C, IFormatter* F,
                                                     TypeClasseFormatSerialisation, bool) {
  F->WriteString(*static_cast<String*>(C->AdresseValeur()));
}
void TSerialisateurParametreString::DeserialiserValeur(TConteneurParametre* C, IFormatter* F,
                                                       TypeClasseFormatSerialisation, bool) {
  *static_cast<String*>(C->AdresseValeur()) = F->ReadString();
}

// ---- Compact text of row fields ------------------------------------------------------------------

void TSerialisateurParametreChainePartagee::CopierValeur(const void* ASource, void* ADestination, bool) {
  *static_cast<TChainePartagee*>(ADestination) = *static_cast<const TChainePartagee*>(ASource);
}
void TSerialisateurParametreChainePartagee::ViderValeur(void* AValeur, bool) {
  static_cast<TChainePartagee*>(AValeur)->clear();
}
void TSerialisateurParametreChainePartagee::InitialiserValeur(void* AValeur) { new (AValeur) TChainePartagee(); }
void TSerialisateurParametreChainePartagee::FinaliserValeur(void* AValeur) {
  static_cast<TChainePartagee*>(AValeur)->~TChainePartagee();
}
void TSerialisateurParametreChainePartagee::SerialiserValeur(TConteneurParametre* C, IFormatter* F,
                                                            TypeClasseFormatSerialisation, bool) {
  F->WriteString(static_cast<const TChainePartagee*>(C->AdresseValeur())->EnChaine());
}
void TSerialisateurParametreChainePartagee::DeserialiserValeur(TConteneurParametre* C, IFormatter* F,
                                                              TypeClasseFormatSerialisation, bool) {
  *static_cast<TChainePartagee*>(C->AdresseValeur()) = TChainePartagee(F->ReadString());
}

// ---- Record -------------------------------------------------------------------------------------

TSerialisateurParametreRecord::~TSerialisateurParametreRecord() { InfoChamps.Vider(); }

void TSerialisateurParametreRecord::CalculerDisposition(bool AOffsetsMemoireConnus) {
  Integer T = 0;
  if (Compacte) {
    for (auto* P : InfoChamps.FInfoParametres) {
      P->Offset = T;
      T += P->GetTailleValeur();
    }
    Taille = T;
    Alignement = 1;
  } else {
    Integer A = 0;
    for (auto* P : InfoChamps.FInfoParametres) {
      const Integer LPassage = P->GetTaillePassage();
      P->Offset = Arrondir(T, LPassage);
      T = P->Offset + P->GetTailleValeur();
      A = std::max(A, LPassage);
    }
    if (A <= 0) {
      Taille = 0;
      Alignement = 1;
    } else {
      Alignement = A;
      Taille = Arrondir(T, A);
    }
  }
  if (AOffsetsMemoireConnus) return;
  // The in-memory record as the C++ rules lay out its fields.
  Integer M = 0;
  Integer LAlign = 1;
  for (auto* P : InfoChamps.FInfoParametres) {
    ISerialisateurParametre* S = P->Serialisateur.get();
    if (!S) throw Exception(SParametreSansSerialisateur, P->Nom);
    const Integer LA = S->GetAlignementMemoire();
    P->OffsetMemoire = Arrondir(M, LA);
    M = P->OffsetMemoire + S->GetTailleMemoire();
    LAlign = std::max(LAlign, LA);
  }
  FAlignementMemoire = LAlign;
  FTailleMemoire = Arrondir(M, LAlign);
}

bool TSerialisateurParametreRecord::NecessiteFinalisation() {
  return std::any_of(InfoChamps.FInfoParametres.begin(), InfoChamps.FInfoParametres.end(),
                     [](TInfoParametreServiceInvocable* P) { return P->NecessiteFinalisation(); });
}

TConteneurParametre* TSerialisateurParametreRecord::CreerConteneur(const String& ANom) {
  TConteneurParametre* C = TSerialisateurParametre::CreerConteneur(ANom);
  C->SetNombreSousConteneurs(InfoChamps.GetNombre());
  try {
    for (Integer I = 0; I < InfoChamps.GetNombre(); ++I) C->SousConteneurs(I) = GetInfoChamp(I)->CreerConteneur();
  } catch (...) {
    DetruireConteneur(C, false);
    throw;
  }
  return C;
}

void TSerialisateurParametreRecord::DetruireConteneur(TConteneurParametre* C, bool ALiberer) {
  if (!C) return;
  // The field containers only hold copies of the record's values: the record
  // value owns them, so they are dropped without releasing anything (objects
  // would otherwise be destroyed twice).
  for (Integer I = 0; I < C->NombreSousConteneurs() && I < InfoChamps.GetNombre(); ++I) {
    TConteneurParametre*& S = C->SousConteneurs(I);
    if (S) GetInfoChamp(I)->DetruireConteneur(S, false);
    S = nullptr;
  }
  C->SetNombreSousConteneurs(0);
  TSerialisateurParametre::DetruireConteneur(C, ALiberer);
}

void TSerialisateurParametreRecord::CopierValeur(const void* ASource, void* ADestination, bool ALiberer) {
  for (auto* P : InfoChamps.FInfoParametres)
    P->CopierValeur(static_cast<const Byte*>(ASource) + P->OffsetMemoire,
                    static_cast<Byte*>(ADestination) + P->OffsetMemoire, ALiberer);
}

void TSerialisateurParametreRecord::ViderValeur(void* AValeur, bool ALiberer) {
  for (auto* P : InfoChamps.FInfoParametres) P->ViderValeur(static_cast<Byte*>(AValeur) + P->OffsetMemoire, ALiberer);
}

void TSerialisateurParametreRecord::InitialiserValeur(void* AValeur) {
  std::memset(AValeur, 0, static_cast<std::size_t>(FTailleMemoire));
  for (auto* P : InfoChamps.FInfoParametres) P->Serialisateur->InitialiserValeur(static_cast<Byte*>(AValeur) + P->OffsetMemoire);
}

void TSerialisateurParametreRecord::FinaliserValeur(void* AValeur) {
  for (auto* P : InfoChamps.FInfoParametres) P->Serialisateur->FinaliserValeur(static_cast<Byte*>(AValeur) + P->OffsetMemoire);
}

void TSerialisateurParametreRecord::SerialiserValeur(TConteneurParametre* C, IFormatter* F,
                                                     TypeClasseFormatSerialisation AFormat, bool AEnPlace) {
  const Integer N = InfoChamps.GetNombre();
  for (Integer I = 0; I < N; ++I) {
    auto* P = GetInfoChamp(I);
    P->CopierValeur(static_cast<Byte*>(C->AdresseValeur()) + P->OffsetMemoire, C->SousConteneurs(I)->AdresseValeur(),
                    false);
  }
  for (Integer I = 0; I < N; ++I) GetInfoChamp(I)->SerialiserValeur(C->SousConteneurs(I), F, AFormat, AEnPlace);
}

void TSerialisateurParametreRecord::DeserialiserValeur(TConteneurParametre* C, IFormatter* F,
                                                       TypeClasseFormatSerialisation AFormat, bool AEnPlace) {
  for (Integer I = 0; I < InfoChamps.GetNombre(); ++I) {
    auto* P = GetInfoChamp(I);
    P->DeserialiserValeur(C->SousConteneurs(I), F, AFormat, AEnPlace);
    P->CopierValeur(C->SousConteneurs(I)->AdresseValeur(), static_cast<Byte*>(C->AdresseValeur()) + P->OffsetMemoire,
                    false);
  }
}

void TSerialisateurParametreRecord::Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  F->WriteBoolean(Compacte);
  InfoChamps.Serialiser(F, AFormat);
}

void TSerialisateurParametreRecord::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  Compacte = F->ReadBoolean();
  InfoChamps.Deserialiser(F, AFormat);
  CalculerDisposition();
}

void TSerialisateurParametreRecord::SerialiserGeneriqueV1(IFormatter* F, TypeClasseFormatSerialisation) {
  F->WriteNombre(Taille);
  InfoChamps.Serialiser(F, TFSSerialisationGeneriqueV1SousParametre::Classe());
}

void TSerialisateurParametreRecord::DeserialiserGeneriqueV1(IFormatter* F, TypeClasseFormatSerialisation) {
  F->ReadNombre();
  Compacte = false;
  InfoChamps.Deserialiser(F, TFSSerialisationGeneriqueV1SousParametre::Classe());
  CalculerDisposition();
}

void TSerialisateurParametreRecord::SerialiserDescription(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::SerialiserDescription(F, AFormat);
  EcrireChamp(F, u"Taille", [&] { F->WriteNombre(Taille); });
  EcrireChamp(F, u"InfoChamps", [&] { InfoChamps.SerialiserPourTrace(F, AFormat); });
}

// ---- Arrays, common part -------------------------------------------------------------------------

TSerialisateurParametreTableau::TSerialisateurParametreTableau() {
  FSousParametres.CreerInfoParametres(2);
  auto* E = FSousParametres.GetInfoParametre(0);
  E->Nom = u"Elements";
  E->PlusieursParametres = true;
  auto* I = FSousParametres.GetInfoParametre(1);
  I->Nom = u"Elements.@Indice";
  I->PlusieursParametres = true;
  I->EstIndiceElement = true;
  I->SetSerialisateur(Construire<TSerialisateurParametreRaw>(4, 4));
}

TSerialisateurParametreTableau::~TSerialisateurParametreTableau() { FSousParametres.Vider(); }

void TSerialisateurParametreTableau::SetSerialisateurElements(ISerialisateurParametre* ASerialisateur) {
  InfoElements()->SetSerialisateur(ASerialisateur);
}

ISerialisateurParametre* TSerialisateurParametreTableau::SerialisateurElements() {
  ISerialisateurParametre* S = InfoElements()->Serialisateur.get();
  if (!S) throw Exception(SParametreSansSerialisateur, InfoElements()->Nom);
  return S;
}

Integer TSerialisateurParametreTableau::TailleElementMemoire() { return SerialisateurElements()->GetTailleMemoire(); }

TConteneurParametre* TSerialisateurParametreTableau::CreerConteneur(const String& ANom) {
  TConteneurParametre* C = TSerialisateurParametre::CreerConteneur(ANom);
  C->SetNombreSousConteneurs(2);
  try {
    C->SousConteneurs(0) = InfoElements()->CreerConteneur();
    C->SousConteneurs(1) = InfoIndices()->CreerConteneur();
  } catch (...) {
    DetruireConteneur(C, false);
    throw;
  }
  return C;
}

void TSerialisateurParametreTableau::DetruireConteneur(TConteneurParametre* C, bool ALiberer) {
  if (!C) return;
  if (C->NombreSousConteneurs() == 2) {
    if (C->SousConteneurs(1)) InfoIndices()->DetruireConteneur(C->SousConteneurs(1), false);
    if (C->SousConteneurs(0)) InfoElements()->DetruireConteneur(C->SousConteneurs(0), false);
  }
  C->SetNombreSousConteneurs(0);
  TSerialisateurParametre::DetruireConteneur(C, ALiberer);
}

void TSerialisateurParametreTableau::SerialiserElements(TConteneurParametre* C, IFormatter* F,
                                                        TypeClasseFormatSerialisation AFormat, bool AEnPlace,
                                                        void* AContexte, TypeAdresseElement AElement, Integer N) {
  auto* E = InfoElements();
  auto* I = InfoIndices();
  F->AjusterCapacite(static_cast<Int64>(N) * E->GetTailleValeur());
  TConteneurParametre* CE = C->SousConteneurs(0);
  TConteneurParametre* CI = C->SousConteneurs(1);
  for (Integer K = 0; K < N; ++K) {
    I->CopierValeur(&K, CI->AdresseValeur(), false);
    E->CopierValeur(AElement(AContexte, K), CE->AdresseValeur(), false);
    E->SerialiserValeur(CE, F, AFormat, AEnPlace);
  }
}

void TSerialisateurParametreTableau::DeserialiserElements(TConteneurParametre* C, IFormatter* F,
                                                          TypeClasseFormatSerialisation AFormat, bool AEnPlace,
                                                          void* AContexte, TypeAdresseElement AElement, Integer N) {
  auto* E = InfoElements();
  auto* I = InfoIndices();
  TConteneurParametre* CE = C->SousConteneurs(0);
  TConteneurParametre* CI = C->SousConteneurs(1);
  for (Integer K = 0; K < N; ++K) {
    I->CopierValeur(&K, CI->AdresseValeur(), false);
    E->DeserialiserValeur(CE, F, AFormat, AEnPlace);
    E->CopierValeur(CE->AdresseValeur(), AElement(AContexte, K), false);
  }
}

void TSerialisateurParametreTableau::VerifierNombreElements(IFormatter* F, Int64 N) {
  TStream* S = F->GetFlux();
  const Int64 LTailleFlux = S ? S->GetSize() : 0;
  const Int64 LTailleElement = std::max<Int64>(InfoElements()->GetTailleValeur(), 1);
  if (N < 0 || N > (4 * LTailleFlux) / LTailleElement) throw EReadError(SReadError);
}

void TSerialisateurParametreTableau::Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  TCustomFormatSerialisation::SerialiserParInterface(AFormat, InfoElements(), F);
}

void TSerialisateurParametreTableau::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  TCustomFormatSerialisation::DeserialiserParInterface(AFormat, InfoElements(), F);
}

void TSerialisateurParametreTableau::SerialiserGeneriqueV1(IFormatter* F, TypeClasseFormatSerialisation) {
  TCustomFormatSerialisation::SerialiserParInterface(TFSSerialisationGeneriqueV1SousParametre::Classe(), InfoElements(), F);
}

void TSerialisateurParametreTableau::DeserialiserGeneriqueV1(IFormatter* F, TypeClasseFormatSerialisation) {
  TCustomFormatSerialisation::DeserialiserParInterface(TFSSerialisationGeneriqueV1SousParametre::Classe(),
                                                       InfoElements(), F);
}

void TSerialisateurParametreTableau::SerialiserDescription(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::SerialiserDescription(F, AFormat);
  EcrireChamp(F, u"SousParametreElements",
              [&] { TCustomFormatSerialisation::SerialiserParInterface(AFormat, InfoElements(), F); });
  EcrireChamp(F, u"SousParametreIndices",
              [&] { TCustomFormatSerialisation::SerialiserParInterface(AFormat, InfoIndices(), F); });
}

// ---- Dynamic arrays ------------------------------------------------------------------------------

PTypeInfo TSerialisateurParametreTableauDynamique::TypeTableau() {
  if (FTypeTableau) return FTypeTableau;
  // A description read from a stream: the vectors of the simple element kinds.
  ISerialisateurParametre* S = SerialisateurElements();
  PTypeInfo R = nullptr;
  const Integer T = S->GetTailleMemoire();
  if (auto* O = dynamic_cast<TSerialisateurParametreFlottant*>(S)) {
    R = O->TailleUtile == 4 ? TypeInfo<TArray<Single>>() : O->TailleUtile == 8 ? TypeInfo<TArray<Double>>() : nullptr;
  } else if (auto* W = dynamic_cast<TSerialisateurParametreRaw*>(S)) {
    (void)W;
    R = T == 1   ? TypeInfo<TArray<Byte>>()
        : T == 2 ? TypeInfo<TArray<Word>>()
        : T == 4 ? TypeInfo<TArray<Integer>>()
        : T == 8 ? TypeInfo<TArray<Int64>>()
        : T == 16 ? TypeInfo<TArray<TGUID>>()
                  : nullptr;
  } else if (dynamic_cast<TSerialisateurParametreString*>(S)) {
    R = TypeInfo<TArray<String>>();
  } else if (dynamic_cast<TSerialisateurParametreInterface*>(S)) {
    R = TypeInfo<TArray<IPtr<IInterface>>>();
  } else if (dynamic_cast<TSerialisateurParametreObject*>(S)) {
    R = TypeInfo<TArray<TObject*>>();
  }
  if (!R || !R->OperationsTableau.Element) throw Exception(SValeurSansRepresentation, u"TArray");
  FTypeTableau = R;
  return R;
}

Integer TSerialisateurParametreTableauDynamique::GetTailleMemoire() {
  return static_cast<Integer>(TypeTableau()->Taille);
}
Integer TSerialisateurParametreTableauDynamique::GetAlignementMemoire() { return alignof(TArray<Integer>); }
void TSerialisateurParametreTableauDynamique::InitialiserValeur(void* AValeur) {
  TypeTableau()->Operations.Construire(AValeur);
}
void TSerialisateurParametreTableauDynamique::FinaliserValeur(void* AValeur) { TypeTableau()->Operations.Detruire(AValeur); }

void TSerialisateurParametreTableauDynamique::CopierValeur(const void* ASource, void* ADestination, bool ALiberer) {
  if (ASource == ADestination) return;
  if (ALiberer) ViderValeur(ADestination, true);
  TypeTableau()->Operations.Copier(ADestination, ASource);
}

void TSerialisateurParametreTableauDynamique::ViderValeur(void* AValeur, bool ALiberer) {
  PTypeInfo T = TypeTableau();
  if (ALiberer) {
    const std::size_t N = T->OperationsTableau.Longueur(AValeur);
    auto* E = InfoElements();
    for (std::size_t I = 0; I < N; ++I) E->ViderValeur(T->OperationsTableau.Element(AValeur, I), true);
  }
  T->OperationsTableau.Redimensionner(AValeur, 0);
}

namespace {
struct TContexteVecteur {
  PTypeInfo Type;
  void* Vecteur;
};
void* ElementVecteur(void* AContexte, Integer I) {
  auto* C = static_cast<TContexteVecteur*>(AContexte);
  return C->Type->OperationsTableau.Element(C->Vecteur, static_cast<std::size_t>(I));
}
struct TContexteBloc {
  Byte* Debut;
  Integer Pas;
};
void* ElementBloc(void* AContexte, Integer I) {
  auto* C = static_cast<TContexteBloc*>(AContexte);
  return C->Debut + static_cast<std::size_t>(I) * static_cast<std::size_t>(C->Pas);
}
}  // namespace

void TSerialisateurParametreTableauDynamique::SerialiserValeur(TConteneurParametre* C, IFormatter* F,
                                                               TypeClasseFormatSerialisation AFormat, bool AEnPlace) {
  PTypeInfo T = TypeTableau();
  const std::size_t N = T->OperationsTableau.Longueur(C->AdresseValeur());
  if (N > static_cast<std::size_t>(INT32_MAX)) throw ERangeError(SRangeError);
  F->WriteNombre(static_cast<Integer>(N));
  TContexteVecteur L{T, C->AdresseValeur()};
  SerialiserElements(C, F, AFormat, AEnPlace, &L, &ElementVecteur, static_cast<Integer>(N));
}

void TSerialisateurParametreTableauDynamique::DeserialiserValeur(TConteneurParametre* C, IFormatter* F,
                                                                 TypeClasseFormatSerialisation AFormat, bool AEnPlace) {
  PTypeInfo T = TypeTableau();
  ViderValeur(C->AdresseValeur(), false);
  const Integer N = F->ReadNombre();
  VerifierNombreElements(F, N);
  T->OperationsTableau.Redimensionner(C->AdresseValeur(), static_cast<std::size_t>(N));
  TContexteVecteur L{T, C->AdresseValeur()};
  DeserialiserElements(C, F, AFormat, AEnPlace, &L, &ElementVecteur, N);
}

// ---- Open arrays ---------------------------------------------------------------------------------

TConteneurParametre* TSerialisateurParametreTableauOuvert::CreerConteneur(const String& ANom) {
  auto* C = new TConteneurParametreTableauOuvert(ANom);
  C->SetNombreSousConteneurs(2);
  try {
    C->SousConteneurs(0) = InfoElements()->CreerConteneur();
    C->SousConteneurs(1) = InfoIndices()->CreerConteneur();
  } catch (...) {
    DetruireConteneur(C, false);
    throw;
  }
  return C;
}

void TSerialisateurParametreTableauOuvert::CopierValeur(const void* ASource, void* ADestination, bool) {
  *static_cast<TypeTableauOuvertBrut*>(ADestination) = *static_cast<const TypeTableauOuvertBrut*>(ASource);
}

void TSerialisateurParametreTableauOuvert::ViderValeur(void* AValeur, bool ALiberer) {
  if (!ALiberer) return;
  auto* V = static_cast<TypeTableauOuvertBrut*>(AValeur);
  if (!V->Elements) return;
  const Integer LPas = TailleElementMemoire();
  for (Int64 I = 0; I <= V->IndiceMax; ++I)
    InfoElements()->ViderValeur(static_cast<Byte*>(V->Elements) + I * LPas, true);
}

void TSerialisateurParametreTableauOuvert::SerialiserValeur(TConteneurParametre* C, IFormatter* F,
                                                            TypeClasseFormatSerialisation AFormat, bool AEnPlace) {
  auto* V = static_cast<TypeTableauOuvertBrut*>(C->AdresseValeur());
  if (V->IndiceMax < -1 || V->IndiceMax >= INT32_MAX || (V->IndiceMax >= 0 && !V->Elements))
    throw ERangeError(SRangeError);
  F->WriteNombre(static_cast<Integer>(V->IndiceMax));
  TContexteBloc L{static_cast<Byte*>(V->Elements), TailleElementMemoire()};
  SerialiserElements(C, F, AFormat, AEnPlace, &L, &ElementBloc, static_cast<Integer>(V->IndiceMax + 1));
}

void TSerialisateurParametreTableauOuvert::DeserialiserValeur(TConteneurParametre* C, IFormatter* F,
                                                              TypeClasseFormatSerialisation AFormat, bool AEnPlace) {
  const Integer H = F->ReadNombre();
  const Int64 N = static_cast<Int64>(H) + 1;
  VerifierNombreElements(F, N);
  auto* LConteneur = dynamic_cast<TConteneurParametreTableauOuvert*>(C);
  if (!LConteneur) throw EInvalidCast(SInvalidCast);
  Byte* LElements = static_cast<Byte*>(LConteneur->AllouerElements(SerialisateurElements(), static_cast<Integer>(N)));
  auto* V = static_cast<TypeTableauOuvertBrut*>(C->AdresseValeur());
  V->Elements = N > 0 ? LElements : nullptr;
  V->IndiceMax = H;
  TContexteBloc L{LElements, TailleElementMemoire()};
  DeserialiserElements(C, F, AFormat, AEnPlace, &L, &ElementBloc, static_cast<Integer>(N));
}

// ---- Fixed-size arrays ---------------------------------------------------------------------------

Integer TSerialisateurParametreTableauTailleFixe::GetTailleValeur() {
  return NombreElements * InfoElements()->GetTailleValeur();
}
Integer TSerialisateurParametreTableauTailleFixe::GetTaillePassage() { return InfoElements()->GetTaillePassage(); }
Integer TSerialisateurParametreTableauTailleFixe::GetTailleMemoire() { return NombreElements * TailleElementMemoire(); }
Integer TSerialisateurParametreTableauTailleFixe::GetAlignementMemoire() {
  return SerialisateurElements()->GetAlignementMemoire();
}

void TSerialisateurParametreTableauTailleFixe::InitialiserValeur(void* AValeur) {
  const Integer LPas = TailleElementMemoire();
  for (Integer I = 0; I < NombreElements; ++I) SerialisateurElements()->InitialiserValeur(static_cast<Byte*>(AValeur) + I * LPas);
}

void TSerialisateurParametreTableauTailleFixe::FinaliserValeur(void* AValeur) {
  const Integer LPas = TailleElementMemoire();
  for (Integer I = 0; I < NombreElements; ++I) SerialisateurElements()->FinaliserValeur(static_cast<Byte*>(AValeur) + I * LPas);
}

void TSerialisateurParametreTableauTailleFixe::CopierValeur(const void* ASource, void* ADestination, bool ALiberer) {
  const Integer LPas = TailleElementMemoire();
  for (Integer I = 0; I < NombreElements; ++I)
    InfoElements()->CopierValeur(static_cast<const Byte*>(ASource) + I * LPas, static_cast<Byte*>(ADestination) + I * LPas,
                                 ALiberer);
}

void TSerialisateurParametreTableauTailleFixe::ViderValeur(void* AValeur, bool ALiberer) {
  const Integer LPas = TailleElementMemoire();
  for (Integer I = 0; I < NombreElements; ++I) InfoElements()->ViderValeur(static_cast<Byte*>(AValeur) + I * LPas, ALiberer);
}

void TSerialisateurParametreTableauTailleFixe::SerialiserValeur(TConteneurParametre* C, IFormatter* F,
                                                                TypeClasseFormatSerialisation AFormat, bool AEnPlace) {
  TContexteBloc L{static_cast<Byte*>(C->AdresseValeur()), TailleElementMemoire()};
  SerialiserElements(C, F, AFormat, AEnPlace, &L, &ElementBloc, NombreElements);
}

void TSerialisateurParametreTableauTailleFixe::DeserialiserValeur(TConteneurParametre* C, IFormatter* F,
                                                                  TypeClasseFormatSerialisation AFormat, bool AEnPlace) {
  TContexteBloc L{static_cast<Byte*>(C->AdresseValeur()), TailleElementMemoire()};
  DeserialiserElements(C, F, AFormat, AEnPlace, &L, &ElementBloc, NombreElements);
}

void TSerialisateurParametreTableauTailleFixe::Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreTableau::Serialiser(F, AFormat);
  F->WriteNombre(NombreElements);
}

void TSerialisateurParametreTableauTailleFixe::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreTableau::Deserialiser(F, AFormat);
  NombreElements = LireTailleDescription(F);
}

void TSerialisateurParametreTableauTailleFixe::SerialiserDescription(IFormatter* F,
                                                                     TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreTableau::SerialiserDescription(F, AFormat);
  EcrireChamp(F, u"NombreElements", [&] { F->WriteNombre(NombreElements); });
}

// ---- Compatibility of in-memory forms ---------------------------------------------------------

bool RepresentationsCompatibles(ISerialisateurParametre* A, ISerialisateurParametre* B) {
  if (!A || !B) return A == B;
  auto* OA = dynamic_cast<TObject*>(A);
  auto* OB = dynamic_cast<TObject*>(B);
  if (!OA || !OB) return false;
  if (A->GetTailleMemoire() != B->GetTailleMemoire()) return false;
  // Raw bytes of any kind (integers, floating values, tick counts...) share one form.
  if (dynamic_cast<TSerialisateurParametreRaw*>(OA) || dynamic_cast<TSerialisateurParametreRaw*>(OB))
    return dynamic_cast<TSerialisateurParametreRaw*>(OA) && dynamic_cast<TSerialisateurParametreRaw*>(OB);
  if (OA->ClassType() != OB->ClassType()) return false;
  if (auto* RA = dynamic_cast<TSerialisateurParametreRecord*>(OA)) {
    auto* RB = static_cast<TSerialisateurParametreRecord*>(OB);
    if (RA->InfoChamps.GetNombre() != RB->InfoChamps.GetNombre()) return false;
    for (Integer I = 0; I < RA->InfoChamps.GetNombre(); ++I) {
      auto* CA = RA->GetInfoChamp(I);
      auto* CB = RB->GetInfoChamp(I);
      if (CA->OffsetMemoire != CB->OffsetMemoire ||
          !RepresentationsCompatibles(CA->Serialisateur.get(), CB->Serialisateur.get()))
        return false;
    }
    return true;
  }
  if (auto* TA = dynamic_cast<TSerialisateurParametreTableau*>(OA)) {
    auto* TB = static_cast<TSerialisateurParametreTableau*>(OB);
    if (auto* FA = dynamic_cast<TSerialisateurParametreTableauTailleFixe*>(TA))
      if (FA->NombreElements != static_cast<TSerialisateurParametreTableauTailleFixe*>(TB)->NombreElements) return false;
    return RepresentationsCompatibles(TA->InfoElements()->Serialisateur.get(), TB->InfoElements()->Serialisateur.get());
  }
  return true;
}

// ---- Registration ---------------------------------------------------------------------------------

CY_ENREGISTRER_CLASSE(TSerialisateurParametreInterface);
CY_ENREGISTRER_CLASSE(TSerialisateurParametreObject);
CY_ENREGISTRER_CLASSE(TSerialisateurParametreRaw);
CY_ENREGISTRER_CLASSE(TSerialisateurParametreFlottant);
CY_ENREGISTRER_CLASSE(TSerialisateurParametreString);
CY_ENREGISTRER_CLASSE(TSerialisateurParametreRecord);
CY_ENREGISTRER_CLASSE(TSerialisateurParametreTableauDynamique);
CY_ENREGISTRER_CLASSE(TSerialisateurParametreTableauOuvert);
CY_ENREGISTRER_CLASSE(TSerialisateurParametreTableauTailleFixe);

namespace {
// The serialisers travel inside descriptions: their meta-information is known from start-up.
const bool sDeclarationSerialisateurs = [] {
  TSectionCritiqueMetaInfo LSection;
  TSingletonMetaInfo::GetMetaInfo(ISerialisateurParametre::IID, u"ISerialisateurParametre");
  TSingletonMetaInfo::GetMetaInfo(ISerialisateurParametreInterface::IID, u"ISerialisateurParametreInterface");
  TSingletonMetaInfo::GetMetaInfo(ISerialisateurAvecSousParametres::IID, u"ISerialisateurAvecSousParametres");
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TSerialisateurParametreInterface::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TSerialisateurParametreObject::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TSerialisateurParametreRaw::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TSerialisateurParametreFlottant::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TSerialisateurParametreString::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TSerialisateurParametreChainePartagee::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TSerialisateurParametreRecord::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TSerialisateurParametreTableauDynamique::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TSerialisateurParametreTableauOuvert::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TSerialisateurParametreTableauTailleFixe::ClassInfo());
  return true;
}();
}  // namespace

}  // namespace cy

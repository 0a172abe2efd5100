#include "foundation/serialisation/InfoServiceInvocable.h"

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/serialisation/ExceptionSerialisable.h"

namespace cy {

namespace {

constexpr TypeModesParametre kE{mpEntrant};
constexpr TypeModesParametre kER{mpEntrant, mpParReference};
constexpr TypeModesParametre kER32{mpEntrant, mpRegles32En64};
constexpr TypeModesParametre kERR32{mpEntrant, mpParReference, mpRegles32En64};
constexpr TypeModesParametre kS{mpSortant};
constexpr TypeModesParametre kSR{mpSortant, mpParReference};
constexpr TypeModesParametre kES{mpEntrant, mpSortant};

// A count read from a peer: never negative, never more items than bytes left.
void VerifierNombreLu(IFormatter* F, Integer N) {
  TStream* S = F->GetFlux();
  const Int64 LReste = S ? S->GetSize() - S->Seek(0, soCurrent) : 0;
  if (N < 0 || N > LReste) throw EReadError(SReadError);
}

void EcrireModes(IFormatter* F, const TypeModesParametre& AModes) {
  for (int V = mpEntrant; V <= mpRegles32En64; ++V) {
    const auto LMode = static_cast<TypeModeParametre>(V);
    if (!AModes.Contains(LMode)) continue;
    EcrireChamp(F, u"Mode", [&] { F->GetMethodesParametrees()->Write(&LMode, 0, TypeInfo<TypeModeParametre>()); });
  }
}

TypeModesParametre ModesDeOctet(Byte B) {
  TypeModesParametre R;
  R.Octets[0] = B;
  return R;
}

}  // namespace

// ---- Lists -------------------------------------------------------------------------------------------

Integer TypeListeInfoParametresServiceInvocable::CreerInfoParametres(Integer N) {
  const Integer LAvant = GetNombre();
  for (Integer I = 0; I < N; ++I) FInfoParametres.push_back(Construire<TInfoParametreServiceInvocable>());
  return LAvant;
}

void TypeListeInfoParametresServiceInvocable::Vider() {
  std::vector<TInfoParametreServiceInvocable*> L;
  L.swap(FInfoParametres);
  for (auto* P : L) P->Free();
}

TInfoParametreServiceInvocable* TypeListeInfoParametresServiceInvocable::GetInfoParametre(Integer I) const {
  if (I < 0 || I >= GetNombre()) throw ERangeError(SRangeError);
  return FInfoParametres[static_cast<std::size_t>(I)];
}

TArray<Integer> TypeListeInfoParametresServiceInvocable::GetCheminParametre(const String& AStrChemin) const {
  TArray<Integer> R;
  const std::size_t LPoint = AStrChemin.find(u'.');
  const bool LUnSeulNom = LPoint == String::npos || (LPoint + 1 < AStrChemin.size() && AStrChemin[LPoint + 1] == u'@');
  const String LNom = LUnSeulNom ? AStrChemin : AStrChemin.substr(0, LPoint);
  Integer LIndice = -1;
  for (Integer I = 0; I < GetNombre(); ++I)
    if (SameText(FInfoParametres[static_cast<std::size_t>(I)]->Nom, LNom)) {
      LIndice = I;
      break;
    }
  R.push_back(LIndice);
  if (!LUnSeulNom && LIndice >= 0) {
    IPtr<ISerialisateurAvecSousParametres> LSous;
    if (Supports<ISerialisateurAvecSousParametres>(FInfoParametres[static_cast<std::size_t>(LIndice)]->Serialisateur.get(),
                                                   LSous)) {
      const TArray<Integer> LReste = LSous->GetSousParametres().GetCheminParametre(AStrChemin.substr(LPoint + 1));
      R.insert(R.end(), LReste.begin(), LReste.end());
    }
  }
  return R;
}

std::vector<TInfoParametreServiceInvocable*> TypeListeInfoParametresServiceInvocable::GetTabInfoParametresTraverses(
    const TArray<Integer>& AChemin) const {
  std::vector<TInfoParametreServiceInvocable*> R;
  if (AChemin.empty() || AChemin[0] < 0 || AChemin[0] >= GetNombre()) throw EArgumentException(SCheminParametreInconnu, u"");
  R.push_back(GetInfoParametre(AChemin[0]));
  for (std::size_t K = 1; K < AChemin.size(); ++K) {
    IPtr<ISerialisateurAvecSousParametres> LSous;
    if (!Supports<ISerialisateurAvecSousParametres>(R.back()->Serialisateur.get(), LSous))
      throw EInvalidCast(SPasDeSousParametres, R.back()->Nom);
    const TypeListeInfoParametresServiceInvocable L = LSous->GetSousParametres();
    if (AChemin[K] < 0 || AChemin[K] >= L.GetNombre()) throw EArgumentException(SCheminParametreInconnu, R.back()->Nom);
    R.push_back(L.GetInfoParametre(AChemin[K]));
  }
  return R;
}

void TypeListeInfoParametresServiceInvocable::Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) const {
  F->WriteNombre(GetNombre());
  for (auto* P : FInfoParametres) TCustomFormatSerialisation::SerialiserParInterface(AFormat, P, F);
}

void TypeListeInfoParametresServiceInvocable::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  const Integer N = F->ReadNombre();
  VerifierNombreLu(F, N);
  Vider();
  CreerInfoParametres(N);
  for (auto* P : FInfoParametres) TCustomFormatSerialisation::DeserialiserParInterface(AFormat, P, F);
}

void TypeListeInfoParametresServiceInvocable::SerialiserPourTrace(IFormatter* F,
                                                                  TypeClasseFormatSerialisation AFormat) const {
  for (auto* P : FInfoParametres)
    EcrireChamp(F, u"Parametre", [&] { TCustomFormatSerialisation::SerialiserParInterface(AFormat, P, F); });
}

// ---- Couplings -----------------------------------------------------------------------------------------

TConteneurParametre* GetConteneurParChemin(const std::vector<TConteneurParametre*>& AConteneurs,
                                           const TArray<Integer>& AChemin) {
  if (AChemin.empty() || AChemin[0] < 0 || static_cast<std::size_t>(AChemin[0]) >= AConteneurs.size())
    throw ERangeError(SRangeError);
  TConteneurParametre* C = AConteneurs[static_cast<std::size_t>(AChemin[0])];
  for (std::size_t K = 1; K < AChemin.size(); ++K) C = C->SousConteneurs(AChemin[K]);
  return C;
}

void TypeInfoCouplageParametresServiceInvocable::CouplerConteneurs(
    const std::vector<TConteneurParametre*>& AConteneurs) const {
  GetConteneurParChemin(AConteneurs, CheminParamUtilisateur)
      ->CouplerAvec(GetConteneurParChemin(AConteneurs, CheminParamUtilise));
}

void TypeInfoCouplageParametresServiceInvocable::SerialiserTout(IFormatter* F) const {
  F->WriteTableauInteger(CheminParamUtilisateur);
  F->WriteTableauInteger(CheminParamUtilise);
}

void TypeInfoCouplageParametresServiceInvocable::DeserialiserTout(IFormatter* F) {
  CheminParamUtilisateur = F->ReadTableauInteger();
  CheminParamUtilise = F->ReadTableauInteger();
}

void TypeInfoCouplageParametresServiceInvocable::SerialiserPourTrace(IFormatter* F) const {
  EcrireChamp(F, u"CheminParamUtilisateur", [&] { F->WriteTableauInteger(CheminParamUtilisateur); });
  EcrireChamp(F, u"CheminParamUtilise", [&] { F->WriteTableauInteger(CheminParamUtilise); });
}

// ---- Containers ----------------------------------------------------------------------------------------

TConteneurParametre::~TConteneurParametre() = default;

TConteneurParametre*& TConteneurParametre::SousConteneurs(Integer I) {
  if (I < 0 || I >= NombreSousConteneurs()) throw ERangeError(SRangeError);
  return FSousConteneurs[static_cast<std::size_t>(I)];
}

TConteneurParametre* TConteneurParametre::ConteneursCouples(Integer I) const {
  if (I < 0 || I >= NombreConteneursCouples()) throw ERangeError(SRangeError);
  return FConteneursCouples[static_cast<std::size_t>(I)];
}

// ---- Parameter description ---------------------------------------------------------------------------

ISerialisateurParametre* TInfoParametreServiceInvocable::SerialisateurRequis() {
  if (!Serialisateur) throw Exception(SParametreSansSerialisateur, Nom);
  return Serialisateur.get();
}

void TInfoParametreServiceInvocable::SetSerialisateur(ISerialisateurParametre* ASerialisateur) {
  if (ASerialisateur && Serialisateur && !ASerialisateur->EstCompatibleAvec(Serialisateur.get()))
    throw Exception(SSerialisateursIncompatibles);
  Serialisateur = IPtr<ISerialisateurParametre>(ASerialisateur);
}

TConteneurParametre* TInfoParametreServiceInvocable::CreerConteneur() { return SerialisateurRequis()->CreerConteneur(Nom); }
void TInfoParametreServiceInvocable::SerialiserValeur(TConteneurParametre* C, IFormatter* F,
                                                      TypeClasseFormatSerialisation AFormat, bool AEnPlace) {
  SerialisateurRequis()->SerialiserValeur(C, F, AFormat, AEnPlace);
}
void TInfoParametreServiceInvocable::DeserialiserValeur(TConteneurParametre* C, IFormatter* F,
                                                        TypeClasseFormatSerialisation AFormat, bool AEnPlace) {
  SerialisateurRequis()->DeserialiserValeur(C, F, AFormat, AEnPlace);
}
Integer TInfoParametreServiceInvocable::GetTailleValeur() { return SerialisateurRequis()->GetTailleValeur(); }
Integer TInfoParametreServiceInvocable::GetTaillePassage() { return SerialisateurRequis()->GetTaillePassage(); }
bool TInfoParametreServiceInvocable::NecessiteFinalisation() { return SerialisateurRequis()->NecessiteFinalisation(); }
bool TInfoParametreServiceInvocable::EstFlottant() {
  return !Modes.Contains(mpParReference) && SerialisateurRequis()->EstFlottant();
}
Integer TInfoParametreServiceInvocable::NombreArguments() { return SerialisateurRequis()->NombreArguments(); }
void TInfoParametreServiceInvocable::CopierValeur(const void* ASource, void* ADestination, bool ALiberer) {
  SerialisateurRequis()->CopierValeur(ASource, ADestination, ALiberer && !NePasLibererLaValeur);
}
void TInfoParametreServiceInvocable::ViderValeur(void* AValeur, bool ALiberer) {
  SerialisateurRequis()->ViderValeur(AValeur, ALiberer && !NePasLibererLaValeur);
}
void TInfoParametreServiceInvocable::DetruireConteneur(TConteneurParametre* C, bool ALiberer) {
  SerialisateurRequis()->DetruireConteneur(C, ALiberer && !NePasLibererLaValeur);
}

bool TInfoParametreServiceInvocable::EstEntrantSortant() const { return Modes == kES; }

Integer Arrondir(Integer AValeur, Integer AMultiple) {
  return AMultiple <= 1 ? AValeur : (AValeur + AMultiple - 1) / AMultiple * AMultiple;
}

Integer TInfoParametreServiceInvocable::GetTailleAlignee() { return Arrondir(GetTailleValeur(), 8); }
bool TInfoParametreServiceInvocable::EstTailleRegistre() {
  const Integer S = GetTailleValeur();
  return S == 1 || S == 2 || S == 4 || S == 8;
}
bool TInfoParametreServiceInvocable::EstTailleRegistre32() {
  const Integer S = GetTailleValeur();
  return S >= 1 && S <= 4;
}
bool TInfoParametreServiceInvocable::EstRetourEnRegistre() { return EstTailleRegistre() && !NecessiteFinalisation(); }

void TInfoParametreServiceInvocable::Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  F->WriteString(Nom);
  F->WriteByte(ModesAPriori.Octets[0]);
  F->WriteObjet(Serialisateur.get(), AFormat);
  F->WriteBoolean(NePasLibererLaValeur);
  F->WriteBoolean(PlusieursParametres);
}

namespace {
IPtr<ISerialisateurParametre> LireSerialisateur(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  TObjetLu O = F->ReadObjet(AFormat);
  if (!O) return nullptr;
  IPtr<ISerialisateurParametre> R = O.Conserver<ISerialisateurParametre>();
  if (!R) throw EInvalidCast(SInvalidCast);
  return R;
}
}  // namespace

void TInfoParametreServiceInvocable::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  Nom = F->ReadString();
  ModesAPriori = ModesDeOctet(F->ReadByte());
  Serialisateur = LireSerialisateur(F, AFormat);
  NePasLibererLaValeur = F->ReadBoolean();
  PlusieursParametres = F->ReadBoolean();
}

void TInfoParametreServiceInvocable::EcrireV1(IFormatter* F, TypeClasseFormatSerialisation AFormat, Integer AOffset) {
  F->WriteString(Nom);
  F->WriteNombre(AOffset);
  F->WriteByte(Modes.Octets[0]);
  F->WriteObjet(Serialisateur.get(), AFormat);
  F->WriteBoolean(NePasLibererLaValeur);
  F->WriteBoolean(PlusieursParametres);
}

void TInfoParametreServiceInvocable::SerialiserGeneriqueV1(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  EcrireV1(F, AFormat, Offset == 0 ? 0 : Offset - 8);
}

void TInfoParametreServiceInvocable::DeserialiserGeneriqueV1(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  Nom = F->ReadString();
  F->ReadNombre();
  ModesAPriori = ModesDeOctet(F->ReadByte());
  Serialisateur = LireSerialisateur(F, AFormat);
  NePasLibererLaValeur = F->ReadBoolean();
  PlusieursParametres = F->ReadBoolean();
}

void TInfoParametreServiceInvocable::SerialiserGeneriqueV1SousParametre(IFormatter* F,
                                                                        TypeClasseFormatSerialisation AFormat) {
  EcrireV1(F, AFormat, Offset);
}

void TInfoParametreServiceInvocable::DeserialiserGeneriqueV1SousParametre(IFormatter* F,
                                                                          TypeClasseFormatSerialisation AFormat) {
  DeserialiserGeneriqueV1(F, AFormat);
}

void TInfoParametreServiceInvocable::SerialiserPourTrace(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  EcrireChamp(F, u"Classe", [&] { F->WriteString(ClassName()); });
  EcrireChamp(F, u"Nom", [&] { F->WriteString(Nom); });
  EcrireChamp(F, u"Offset", [&] { F->WriteNombre(Offset); });
  EcrireChamp(F, u"ModesAPriori", [&] { EcrireModes(F, ModesAPriori); });
  EcrireChamp(F, u"Modes", [&] { EcrireModes(F, Modes); });
  EcrireChamp(F, u"Serialisateur", [&] {
    IPtr<IFSPourTrace> T;
    if (Supports<IFSPourTrace>(Serialisateur.get(), T)) T->SerialiserPourTrace(F, AFormat);
  });
  EcrireChamp(F, u"NePasLibererLaValeur", [&] { F->WriteBoolean(NePasLibererLaValeur); });
  EcrireChamp(F, u"PlusieursParametres", [&] { F->WriteBoolean(PlusieursParametres); });
}

// ---- Method description -------------------------------------------------------------------------------

TInfoMethodeServiceInvocable::~TInfoMethodeServiceInvocable() { InfoParametres.Vider(); }

bool TInfoMethodeServiceInvocable::EstRetourEnRegistre() {
  return AvecValeurRetour && GetNombreParametres() > 0 && GetInfoParametre(0)->EstRetourEnRegistre();
}

void TInfoMethodeServiceInvocable::CalculerDisposition() {
  // Effective modes.
  for (auto* P : InfoParametres.FInfoParametres) {
    const Integer S = P->GetTailleValeur();
    const TypeModesParametre A = P->ModesAPriori;
    const bool LRegistre = S == 1 || S == 2 || S == 4 || S == 8;
    if (A == kE && S < 8 && !LRegistre)
      P->Modes = kER;
    else if (A == kER32 && S < 8 && !(S >= 1 && S <= 4))
      P->Modes = kER;
    else if (A == kER && LRegistre)
      P->Modes = kE;
    else if (A == kERR32 && S >= 1 && S <= 4)
      P->Modes = kE;
    else
      P->Modes = A - TypeModesParametre{mpRegles32En64};
  }
  // Offsets and stack size.
  OffsetInterface = 24;
  Integer T = 8;
  std::size_t LPremier = 0;
  bool LResultatEnRegistre = false;
  if (AvecValeurRetour && GetNombreParametres() > 0) {
    auto* R = GetInfoParametre(0);
    LPremier = 1;
    if (R->EstRetourEnRegistre()) {
      R->Offset = 0;
      if (R->Modes == kSR) R->Modes = kS;
      LResultatEnRegistre = true;
    } else {
      R->Offset = T + 24;
      T += R->Modes.Contains(mpParReference) ? 8 : R->GetTailleAlignee();
    }
  }
  for (std::size_t I = LPremier; I < InfoParametres.FInfoParametres.size(); ++I) {
    auto* P = InfoParametres.FInfoParametres[I];
    P->Offset = T + 24;
    T += P->Modes.Contains(mpParReference) ? 8 : P->GetTailleAlignee();
  }
  TaillePile = T < 32 ? 32 : Arrondir(T, 16);
  // Floating-point argument registers.
  MasqueSse = 0;
  unsigned B = 2;
  for (std::size_t I = LResultatEnRegistre ? 1 : 0; I < InfoParametres.FInfoParametres.size() && B <= 8; ++I) {
    auto* P = InfoParametres.FInfoParametres[I];
    if (P->EstFlottant()) MasqueSse = static_cast<Byte>(MasqueSse | B);
    B <<= P->NombreArguments();
  }
}

TInfoParametreServiceInvocable* TInfoMethodeServiceInvocable::GetInfoParametreParChemin(const String& AChemin) const {
  const TArray<Integer> L = InfoParametres.GetCheminParametre(AChemin);
  if (L.empty() || L[0] < 0) throw EArgumentException(SCheminParametreInconnu, AChemin);
  return InfoParametres.GetTabInfoParametresTraverses(L).back();
}

void TInfoMethodeServiceInvocable::DefinirSerialisateurParametre(const String& AChemin,
                                                                 ISerialisateurParametre* ASerialisateur) {
  GetInfoParametreParChemin(AChemin)->SetSerialisateur(ASerialisateur);
}

void TInfoMethodeServiceInvocable::CouplerParametres(const String& ACheminUtilisateur, const String& ACheminUtilise) {
  // Both paths must name parameters: checked now rather than at the first call.
  GetInfoParametreParChemin(ACheminUtilisateur);
  GetInfoParametreParChemin(ACheminUtilise);
  InfoCouplages.push_back({InfoParametres.GetCheminParametre(ACheminUtilisateur),
                           InfoParametres.GetCheminParametre(ACheminUtilise)});
}

void TInfoMethodeServiceInvocable::Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  F->WriteString(Nom);
  F->WriteBoolean(AvecValeurRetour);
  F->WriteNombre(AutorisationsSpeciales);
  InfoParametres.Serialiser(F, AFormat);
  F->WriteNombre(static_cast<Integer>(InfoCouplages.size()));
  for (const auto& C : InfoCouplages) C.SerialiserTout(F);
}

void TInfoMethodeServiceInvocable::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  Nom = F->ReadString();
  AvecValeurRetour = F->ReadBoolean();
  AutorisationsSpeciales = F->ReadNombre();
  InfoParametres.Deserialiser(F, AFormat);
  CalculerDisposition();
  const Integer N = F->ReadNombre();
  VerifierNombreLu(F, N);
  InfoCouplages.clear();
  for (Integer I = 0; I < N; ++I) {
    TypeInfoCouplageParametresServiceInvocable C;
    C.DeserialiserTout(F);
    InfoCouplages.push_back(std::move(C));
  }
}

void TInfoMethodeServiceInvocable::SerialiserGeneriqueV1(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  F->WriteString(Nom);
  F->WriteNombre(TaillePile);
  F->WriteBoolean(EstRetourEnRegistre());
  F->WriteNombre(AutorisationsSpeciales);
  F->WriteNombre(OffsetInterface == 0 ? 0 : OffsetInterface - 8);
  InfoParametres.Serialiser(F, AFormat);
}

void TInfoMethodeServiceInvocable::DeserialiserGeneriqueV1(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  Nom = F->ReadString();
  F->ReadNombre();
  F->ReadBoolean();
  AutorisationsSpeciales = F->ReadNombre();
  F->ReadNombre();
  InfoParametres.Deserialiser(F, AFormat);
  AvecValeurRetour = GetNombreParametres() > 0 && GetInfoParametre(0)->Nom == u"Result";
  InfoCouplages.clear();
  CalculerDisposition();
}

void TInfoMethodeServiceInvocable::SerialiserPourTrace(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  EcrireChamp(F, u"Classe", [&] { F->WriteString(ClassName()); });
  EcrireChamp(F, u"Nom", [&] { F->WriteString(Nom); });
  EcrireChamp(F, u"AvecValeurRetour", [&] { F->WriteBoolean(AvecValeurRetour); });
  EcrireChamp(F, u"TaillePile", [&] { F->WriteNombre(TaillePile); });
  EcrireChamp(F, u"AutorisationsSpeciales", [&] { F->WriteNombre(AutorisationsSpeciales); });
  EcrireChamp(F, u"OffsetInterface", [&] { F->WriteNombre(OffsetInterface); });
  EcrireChamp(F, u"MasqueSse", [&] { F->WriteByte(MasqueSse); });
  EcrireChamp(F, u"Parametres", [&] { InfoParametres.SerialiserPourTrace(F, AFormat); });
  EcrireChamp(F, u"InfoCouplages", [&] {
    for (const auto& C : InfoCouplages) EcrireChamp(F, u"InfoCouplage", [&] { C.SerialiserPourTrace(F); });
  });
}

// ---- Service description ------------------------------------------------------------------------------

TInfoServiceInvocable::~TInfoServiceInvocable() { SetNombreMethodes(0); }

void TInfoServiceInvocable::SetNombreMethodes(Integer N) {
  if (N < 0) throw ERangeError(SRangeError);
  const auto LN = static_cast<std::size_t>(N);
  while (Methodes.size() > LN) {
    Methodes.back()->Free();
    Methodes.pop_back();
  }
  Methodes.reserve(LN);
  while (Methodes.size() < LN) Methodes.push_back(Construire<TInfoMethodeServiceInvocable>());
}

TInfoMethodeServiceInvocable* TInfoServiceInvocable::GetMethode(Integer AIndice) {
  if (AIndice < 0 || AIndice >= GetNombreMethodes()) throw ERangeError(SRangeError);
  return Methodes[static_cast<std::size_t>(AIndice)];
}

TInfoMethodeServiceInvocable* TInfoServiceInvocable::ChercherMethode(const String& ANom) {
  for (auto* M : Methodes)
    if (SameText(M->Nom, ANom)) return M;
  return nullptr;
}

bool TInfoServiceInvocable::EstSansSortie(bool AStrict) {
  for (auto* M : Methodes)
    for (auto* P : M->InfoParametres.FInfoParametres) {
      if (!P->Modes.Contains(mpSortant)) continue;
      if (!AStrict && P->Modes.Contains(mpEntrant)) continue;
      return false;
    }
  return true;
}

void TInfoServiceInvocable::Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  F->WriteGUID(GuidService);
  F->WriteString(NomService);
  F->WriteNombre(AutorisationsSpeciales);
  F->WriteNombre(GetNombreMethodes());
  for (auto* M : Methodes) TCustomFormatSerialisation::SerialiserParInterface(AFormat, M, F);
}

void TInfoServiceInvocable::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  GuidService = F->ReadGUID();
  NomService = F->ReadString();
  AutorisationsSpeciales = F->ReadNombre();
  const Integer N = F->ReadNombre();
  VerifierNombreLu(F, N);
  SetNombreMethodes(N);
  for (auto* M : Methodes) TCustomFormatSerialisation::DeserialiserParInterface(AFormat, M, F);
}

void TInfoServiceInvocable::SerialiserGeneriqueV1(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  F->WriteGUID(GuidService);
  F->WriteString(NomService);
  F->WriteNombre(GetNombreMethodes());
  for (auto* M : Methodes) TCustomFormatSerialisation::SerialiserParInterface(AFormat, M, F);
}

void TInfoServiceInvocable::DeserialiserGeneriqueV1(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  GuidService = F->ReadGUID();
  NomService = F->ReadString();
  AutorisationsSpeciales = 256;
  const Integer N = F->ReadNombre();
  VerifierNombreLu(F, N);
  SetNombreMethodes(N);
  for (auto* M : Methodes) TCustomFormatSerialisation::DeserialiserParInterface(AFormat, M, F);
}

void TInfoServiceInvocable::SerialiserPourTrace(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  EcrireChamp(F, u"GuidService", [&] { F->WriteGUID(GuidService); });
  EcrireChamp(F, u"NomService", [&] { F->WriteString(NomService); });
  EcrireChamp(F, u"AutorisationsSpeciales", [&] { F->WriteNombre(AutorisationsSpeciales); });
  EcrireChamp(F, u"Methodes", [&] {
    for (auto* M : Methodes)
      EcrireChamp(F, u"Methode", [&] { TCustomFormatSerialisation::SerialiserParInterface(AFormat, M, F); });
  });
}

}  // namespace cy

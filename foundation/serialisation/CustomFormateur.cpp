#include "foundation/serialisation/CustomFormateur.h"

#include "foundation/base/Chaine.h"
#include "foundation/base/ChainePartagee.h"
#include "foundation/base/Encodage.h"
#include "foundation/base/Exception.h"
#include "foundation/base/MetaInfo.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/FormatSerialisation.h"

namespace cy {

namespace {

CY_RESOURCESTRING(CustomFormateur, SNeSaitPasEcrire, u"%s.Write () ne sait pas écrire une donnée de type %s");
CY_RESOURCESTRING(CustomFormateur, SNeSaitPasLire, u"%s.Read () ne sait pas lire une donnée de type %s");
CY_RESOURCESTRING(CustomFormateur, SMetaInfoManquante,
                  u"Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.");
CY_RESOURCESTRING(CustomFormateur, SPasUneClasse, u"Le type %s n'est pas une classe");
CY_RESOURCESTRING(CustomFormateur, SPasIAvecMetaInfoClasse, u"L'interface ne supporte pas IAvecMetaInfoClasse");
CY_RESOURCESTRING(CustomFormateur, SPasDInstanciateur, u"Pas d'instanciateur pour les méta-informations de nom %s");
CY_RESOURCESTRING(CustomFormateur, SPasInterfacable, u"On ne sait desérialiser que des objets interfaçables");
CY_RESOURCESTRING(CustomFormateur, SPasIInterface, u"La classe %s n'implémente pas IInterface");

CY_RESOURCESTRING(CustomFormateur, SInstanceLibereeAZero,
                  u"La classe %s est libérée à zéro : ses objets se lisent avec ReadObjet");

const String kNil = u"NIL";

using TSectionMetaInfo = TSectionCritiqueMetaInfo;

}  // namespace

// ---- TypeDispositionEnsemble ------------------------------------------------------

void TypeDispositionEnsemble::Initialiser(Integer L, Integer H) {
  Min = L;
  Max = H;
  PremierBit = L & ~7;
  NombreOctets = ((H - PremierBit) >> 3) + 1;
  MasqueDebut = static_cast<Byte>((1u << (L & 7)) - 1);
  MasqueFin = static_cast<Byte>(~((1u << ((H & 7) + 1)) - 1));
}

TypeDispositionEnsemble TypeDispositionEnsemble::De(PTypeInfo AEnsemble) {
  TypeDispositionEnsemble R;
  const PTypeInfo E = AEnsemble->TypeElement;
  R.Initialiser(static_cast<Integer>(E->MinValue), static_cast<Integer>(E->MaxValue));
  return R;
}

bool TypeDispositionEnsemble::ContientHorsBornes(const Byte* AOctets) const {
  return (AOctets[0] & MasqueDebut) != 0 || (AOctets[NombreOctets - 1] & MasqueFin) != 0;
}

bool TypeDispositionEnsemble::ContientHorsBornes(const Byte* AOctets, std::size_t ATaille) const {
  if (ContientHorsBornes(AOctets)) return true;
  for (std::size_t I = static_cast<std::size_t>(NombreOctets); I < ATaille; ++I)
    if (AOctets[I] != 0) return true;
  return false;
}

void TypeDispositionEnsemble::EffacerHorsBornes(Byte* AOctets) const {
  AOctets[0] = static_cast<Byte>(AOctets[0] & ~MasqueDebut);
  AOctets[NombreOctets - 1] = static_cast<Byte>(AOctets[NombreOctets - 1] & ~MasqueFin);
}

bool TypeDispositionEnsemble::Contient(const Byte* AOctets, Integer AValeur) const {
  const Integer B = AValeur - PremierBit;
  if (B < 0 || B > 255 || (B >> 3) >= NombreOctets) return false;
  return (AOctets[B >> 3] >> (B & 7)) & 1;
}

void TypeDispositionEnsemble::Inclure(Byte* AOctets, Integer AValeur) const {
  const Integer B = AValeur - PremierBit;
  if (B < 0 || B > 255 || (B >> 3) >= NombreOctets) return;
  AOctets[B >> 3] = static_cast<Byte>(AOctets[B >> 3] | (1u << (B & 7)));
}

// ---- TMethodesParametreesCustomFormateur -------------------------------------------

void TMethodesParametreesCustomFormateur::Write(const void* AValeur, Byte AOptions, PTypeInfo ATypeInfo) {
  FFormateur->Write(AValeur, AOptions, ATypeInfo);
}

void TMethodesParametreesCustomFormateur::Read(void* AValeur, Byte AOptions, PTypeInfo ATypeInfo) {
  FFormateur->Read(AValeur, AOptions, ATypeInfo);
}

// ---- TCustomFormateur -----------------------------------------------------------------

TCustomFormateur::TCustomFormateur(const TEncoding* AEncodage, TStream* AFlux, bool AProprietaireFlux)
    : TObjetInterfacable(false), FFlux(AFlux), FProprietaireFlux(AProprietaireFlux), FEncodage(AEncodage) {
  if (!FFlux) {
    FFlux = Construire<TBytesStream>();
    FProprietaireFlux = true;
  }
}

TCustomFormateur::~TCustomFormateur() {
  if (FProprietaireFlux) FreeAndNil(FFlux);
}

IPtr<IContexteSerialisation> TCustomFormateur::GetContexteSerialisation() { return FContexteSerialisation; }

void TCustomFormateur::SetContexteSerialisation(IContexteSerialisation* AContexte) {
  FContexteSerialisation = IPtr<IContexteSerialisation>(AContexte);
}

TCustomFormateur::TNiveauLecture::TNiveauLecture(TCustomFormateur* AFormateur) : FFormateur(AFormateur) {
  if (++FFormateur->FProfondeurLecture > kProfondeurMaximale) {
    --FFormateur->FProfondeurLecture;
    throw EReadError(SErreurLectureFlux);
  }
}

void TCustomFormateur::VerifierCompte(Int64 ANombre, Int64) {
  if (ANombre < 0) throw EReadError(SErreurLectureFlux);
}

void TCustomFormateur::ErreurGenreEcriture(PTypeInfo ATypeInfo) {
  throw Exception(SNeSaitPasEcrire, ClassName(), NomGenreType(ATypeInfo ? ATypeInfo->Kind : tkUnknown));
}

void TCustomFormateur::ErreurGenreLecture(PTypeInfo ATypeInfo) {
  throw Exception(SNeSaitPasLire, ClassName(), NomGenreType(ATypeInfo ? ATypeInfo->Kind : tkUnknown));
}

void TCustomFormateur::WriteTableauInteger(const TArray<Integer>& AValeur) {
  WriteNombre(static_cast<Integer>(AValeur.size()));
  for (Integer V : AValeur) WriteNombre(V);
}

TArray<Integer> TCustomFormateur::ReadTableauInteger() {
  const Integer N = ReadNombre();
  VerifierCompte(N, 4);
  TArray<Integer> R(static_cast<std::size_t>(N));
  for (Integer& V : R) V = ReadNombre();
  return R;
}

void TCustomFormateur::WriteTableauCardinal(const TArray<Cardinal>& AValeur) {
  WriteNombre(static_cast<Integer>(AValeur.size()));
  for (Cardinal V : AValeur) WriteNombreCardinal(V);
}

TArray<Cardinal> TCustomFormateur::ReadTableauCardinal() {
  const Integer N = ReadNombre();
  VerifierCompte(N, 4);
  TArray<Cardinal> R(static_cast<std::size_t>(N));
  for (Cardinal& V : R) V = ReadNombreCardinal();
  return R;
}

void TCustomFormateur::AjusterCapacite(Int64 ANombreOctets) {
  FFlux->AjusterCapacite(FFlux->GetPosition() + ANombreOctets);
}

// ---- Type-driven values ---------------------------------------------------------------

void TCustomFormateur::Write(const void* AValeur, Byte, PTypeInfo ATypeInfo) {
  switch (ATypeInfo->Kind) {
    case tkInteger:
      switch (ATypeInfo->OrdType) {
        case otSByte: WriteShortInt(static_cast<ShortInt>(ATypeInfo->LireOrdinal(AValeur))); break;
        case otUByte: WriteByte(static_cast<Byte>(ATypeInfo->LireOrdinal(AValeur))); break;
        case otSWord: WriteSmallInt(static_cast<SmallInt>(ATypeInfo->LireOrdinal(AValeur))); break;
        case otUWord: WriteWord(static_cast<Word>(ATypeInfo->LireOrdinal(AValeur))); break;
        case otSLong: WriteInteger(static_cast<Integer>(ATypeInfo->LireOrdinal(AValeur))); break;
        case otULong: WriteCardinal(static_cast<Cardinal>(ATypeInfo->LireOrdinal(AValeur))); break;
      }
      break;
    case tkWChar: WriteChar(static_cast<Char>(ATypeInfo->LireOrdinal(AValeur))); break;
    case tkEnumeration: {
      const Int64 V = ATypeInfo->LireOrdinal(AValeur);
      if (V < ATypeInfo->MinValue || V > ATypeInfo->MaxValue) throw ERangeError(SErreurEcritureFlux);
      WriteString(ATypeInfo->NomValeur(V));
      break;
    }
    case tkFloat:
      if (ATypeInfo->FloatType == ftSingle) {
        Single V;
        std::memcpy(&V, AValeur, sizeof V);
        WriteSingle(V);
      } else if (ATypeInfo->FloatType == ftDouble) {
        Double V;
        std::memcpy(&V, AValeur, sizeof V);
        WriteDouble(V);
      }
      break;
    case tkSet: {
      const TypeDispositionEnsemble D = TypeDispositionEnsemble::De(ATypeInfo);
      const Byte* O = static_cast<const Byte*>(AValeur);
      if (D.ContientHorsBornes(O, ATypeInfo->Taille)) throw ERangeError(SErreurEcritureFlux);
      Integer N = 0;
      for (Integer V = D.Min; V <= D.Max; ++V)
        if (D.Contient(O, V)) ++N;
      WriteNombre(N);
      if (N != 0)
        for (Integer V = D.Min; V <= D.Max; ++V)
          if (D.Contient(O, V)) WriteString(ATypeInfo->TypeElement->NomValeur(V));
      break;
    }
    case tkClass:
      // Only class references travel as a value of this kind; an object
      // reference travels with WriteObjet.
      if (ATypeInfo->Classe) ErreurGenreEcriture(ATypeInfo);
      WriteClass(*static_cast<const TClass*>(AValeur));
      break;
    case tkInt64:
      if (ATypeInfo->MinValue == 0) {
        UInt64 V;
        std::memcpy(&V, AValeur, 8);
        WriteUInt64(V);
      } else {
        Int64 V;
        std::memcpy(&V, AValeur, 8);
        WriteInt64(V);
      }
      break;
    case tkUString: WriteString(*static_cast<const String*>(AValeur)); break;
    case tkChainePartagee: WriteString(static_cast<const TChainePartagee*>(AValeur)->EnChaine()); break;
    default: ErreurGenreEcriture(ATypeInfo);
  }
}

void TCustomFormateur::Read(void* AValeur, Byte AOptions, PTypeInfo ATypeInfo) {
  switch (ATypeInfo->Kind) {
    case tkInteger:
      switch (ATypeInfo->OrdType) {
        case otSByte: ATypeInfo->EcrireOrdinal(AValeur, ReadShortInt()); break;
        case otUByte: ATypeInfo->EcrireOrdinal(AValeur, ReadByte()); break;
        case otSWord: ATypeInfo->EcrireOrdinal(AValeur, ReadSmallInt()); break;
        case otUWord: ATypeInfo->EcrireOrdinal(AValeur, ReadWord()); break;
        case otSLong: ATypeInfo->EcrireOrdinal(AValeur, ReadInteger()); break;
        case otULong: ATypeInfo->EcrireOrdinal(AValeur, ReadCardinal()); break;
      }
      break;
    case tkWChar: ATypeInfo->EcrireOrdinal(AValeur, ReadChar()); break;
    case tkEnumeration: {
      const String LNom = ReadString();
      Int64 V;
      if (!ATypeInfo->ValeurDeNom(LNom, V)) {
        if (!(AOptions & CY_OPTION_TOLERANT)) throw ERangeError(SErreurLectureFlux);
        V = ATypeInfo->MinValue;
      }
      ATypeInfo->EcrireOrdinal(AValeur, V);
      break;
    }
    case tkFloat:
      if (ATypeInfo->FloatType == ftSingle) {
        const Single V = ReadSingle();
        std::memcpy(AValeur, &V, sizeof V);
      } else if (ATypeInfo->FloatType == ftDouble) {
        const Double V = ReadDouble();
        std::memcpy(AValeur, &V, sizeof V);
      }
      break;
    case tkSet: {
      const TypeDispositionEnsemble D = TypeDispositionEnsemble::De(ATypeInfo);
      const Integer N = ReadNombre();
      VerifierCompte(N, 4);
      Byte* O = static_cast<Byte*>(AValeur);
      std::memset(O, 0, static_cast<std::size_t>(D.NombreOctets));
      for (Integer I = 0; I < N; ++I) {
        const String LNom = ReadString();
        Int64 V;
        if (ATypeInfo->TypeElement->ValeurDeNom(LNom, V)) D.Inclure(O, static_cast<Integer>(V));
        else if (!(AOptions & CY_OPTION_TOLERANT)) throw ERangeError(SErreurLectureFlux);
      }
      break;
    }
    case tkClass:
      if (ATypeInfo->Classe) ErreurGenreLecture(ATypeInfo);
      *static_cast<TClass*>(AValeur) = ReadClass();
      break;
    case tkInt64:
      if (ATypeInfo->MinValue == 0) {
        const UInt64 V = ReadUInt64();
        std::memcpy(AValeur, &V, 8);
      } else {
        const Int64 V = ReadInt64();
        std::memcpy(AValeur, &V, 8);
      }
      break;
    case tkUString: *static_cast<String*>(AValeur) = ReadString(); break;
    case tkChainePartagee: *static_cast<TChainePartagee*>(AValeur) = TChainePartagee(ReadString()); break;
    default: ErreurGenreLecture(ATypeInfo);
  }
}

// ---- Classes and objects -----------------------------------------------------------------

void TCustomFormateur::WriteMetaInfo(IMetaInfo* AMetaInfo) {
  const String LNom = AMetaInfo ? AMetaInfo->GetNom() : kNil;
  BeginWriteField(u"NomMetaInfo");
  WriteString(LNom);
  EndWriteField();
}

IPtr<IMetaInfo> TCustomFormateur::ReadMetaInfo() {
  BeginReadField(u"NomMetaInfo");
  const String LNom = ReadString();
  EndReadField();
  if (LNom == kNil) return nullptr;
  IPtr<IMetaInfo> R = TSingletonMetaInfo::GetMetaInfoParNom(LNom);
  if (!R) throw Exception(SMetaInfoManquante, LNom);
  return R;
}

void TCustomFormateur::WriteClass(TClass AClasse) {
  TSectionMetaInfo LSection;
  IPtr<IMetaInfoClasse> M = TSingletonMetaInfo::GetMetaInfoClasse(AClasse);
  WriteMetaInfo(M.get());
}

TClass TCustomFormateur::ReadClass() {
  TSectionMetaInfo LSection;
  IPtr<IMetaInfo> M = ReadMetaInfo();
  if (!M) return nullptr;
  IPtr<IMetaInfoClasse> C;
  if (!Supports<IMetaInfoClasse>(M.get(), C)) throw Exception(SPasUneClasse, M->GetNom());
  return C->GetClasse();
}

void TCustomFormateur::WriteObjet(IInterface* AObjet, TypeClasseFormatSerialisation AFormat) {
  BeginWriteField(u"Objet");
  if (!AObjet) {
    WriteMetaInfo(nullptr);
  } else {
    IPtr<IAvecMetaInfoClasse> LAvec;
    if (!Supports<IAvecMetaInfoClasse>(AObjet, LAvec)) throw Exception(SPasIAvecMetaInfoClasse);
    {
      TSectionMetaInfo LSection;
      IPtr<IMetaInfoClasse> M = LAvec->GetMetaInfoClasse();
      WriteMetaInfo(M.get());
    }
    AFormat->Serialiser(AFormat, AObjet, this);
  }
  EndWriteField();
}

namespace {

// Creates the object named by the meta-information just read (none for "NIL").
TObject* Instancier(IMetaInfo* M) {
  IPtr<IInstanciateur> LInstanciateur;
  if (!Supports<IInstanciateur>(M, LInstanciateur)) throw Exception(SPasDInstanciateur, M->GetNom());
  return LInstanciateur->Instancier();
}

// Drops an object read: an object freed at zero goes with the reference; any
// other (created by a reader without free-at-zero, or an exception) is
// destroyed, so that malformed or unexpected input leaks nothing.
void AbandonnerObjetLu(IPtr<IInterface>& AObjet) {
  if (!AObjet) return;
  TObject* O = dynamic_cast<TObject*>(AObjet.get());
  auto* OI = dynamic_cast<TObjetInterfacable*>(O);
  if (OI && OI->LiberationAuto()) {
    AObjet.reset();
    return;
  }
  AObjet.reset();
  if (O && (!OI || OI->RefCount() == 0)) O->Free();
}

}  // namespace

void TObjetLu::Abandonner() noexcept { AbandonnerObjetLu(FObjet); }

bool TObjetLu::EstCompte() const noexcept {
  return dynamic_cast<TObjetInterfacable*>(dynamic_cast<TObject*>(FObjet.get())) != nullptr;
}

// An interfaced object created by the reader without free-at-zero is handed
// to its references (freed with the last one).
IPtr<IInterface> TObjetLu::Conserver() {
  if (!EstCompte()) {
    Abandonner();
    return nullptr;
  }
  dynamic_cast<TObjetInterfacable*>(dynamic_cast<TObject*>(FObjet.get()))->Liberer();
  return std::move(FObjet);
}

TObjetLu TCustomFormateur::ReadObjet(TypeClasseFormatSerialisation AFormat) {
  TNiveauLecture LNiveau(this);
  BeginReadField(u"Objet");
  TObject* LObjet = nullptr;
  {
    TSectionMetaInfo LSection;
    IPtr<IMetaInfo> M = ReadMetaInfo();
    if (M) LObjet = Instancier(M.get());
  }
  TObjetLu R;
  if (LObjet) {
    IInterface* LInterface = dynamic_cast<IInterface*>(LObjet);
    if (!LInterface) {
      LObjet->Free();
      throw Exception(SPasInterfacable);
    }
    // From here the handle owns it: a failed reading drops it.
    R = TObjetLu(IPtr<IInterface>(LInterface));
    AFormat->Deserialiser(AFormat, R.get(), this);
  }
  EndReadField();
  return R;
}

void TCustomFormateur::WriteInstance(TObject* AObjet, TypeClasseFormatSerialisation AFormat) {
  if (!AObjet) {
    WriteObjet(nullptr, AFormat);
    return;
  }
  IInterface* LInterface = dynamic_cast<IInterface*>(AObjet);
  if (!LInterface) throw Exception(SPasIInterface, AObjet->ClassName());
  WriteObjet(LInterface, AFormat);
}

TObject* TCustomFormateur::ReadInstance(TypeClasseFormatSerialisation AFormat) {
  TNiveauLecture LNiveau(this);
  BeginReadField(u"Objet");
  TObject* LObjet = nullptr;
  {
    TSectionMetaInfo LSection;
    IPtr<IMetaInfo> M = ReadMetaInfo();
    if (M) LObjet = Instancier(M.get());
  }
  if (LObjet) {
    IInterface* LInterface = dynamic_cast<IInterface*>(LObjet);
    if (!LInterface) {
      LObjet->Free();
      throw Exception(SPasInterfacable);
    }
    IPtr<IInterface> LReference(LInterface);
    try {
      // An object freed at zero would die with the reference taken here and
      // leave the caller a dangling pointer: such objects are read with ReadObjet.
      if (auto* OI = dynamic_cast<TObjetInterfacable*>(LObjet); OI && OI->LiberationAuto())
        throw Exception(SInstanceLibereeAZero, LObjet->ClassName());
      AFormat->Deserialiser(AFormat, LInterface, this);
    } catch (...) {
      AbandonnerObjetLu(LReference);
      throw;
    }
    // The reference taken while reading is dropped before the object is
    // handed over; the object is not freed at zero.
    LReference.reset();
  }
  EndReadField();
  return LObjet;
}

}  // namespace cy

// The formatter interface through which every value is written to a byte
// stream and read back, and the base formatter that carries what does not
// depend on the form: typed values driven by type information, classes and
// objects with their meta-information name, arrays of integers.
#pragma once

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/Stream.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

class TEncoding;
struct IMetaInfo;
struct IContexteSerialisation;
struct TInfoFormatSerialisation;
// A serialisation filter class (see FormatSerialisation.h).
using TypeClasseFormatSerialisation = const TInfoFormatSerialisation*;

// Options of the type-driven Write and Read.
inline constexpr Byte CY_OPTION_PAR_NOM = 1;   // enumerations and sets by the names of their values
inline constexpr Byte CY_OPTION_TOLERANT = 2;  // the reader tolerates unknown names and values

// The two type-driven operations of a formatter, for generic code.
class TMethodesParametreesFormateur {
 public:
  virtual ~TMethodesParametreesFormateur() = default;
  virtual void Write(const void* AValeur, Byte AOptions, PTypeInfo ATypeInfo) = 0;
  virtual void Read(void* AValeur, Byte AOptions, PTypeInfo ATypeInfo) = 0;
};

// An object read from a stream, owned by its reader until it decides:
// Conserver hands it to counted references (freed with the last one);
// otherwise it goes with the handle, destroyed unless something else counts
// it. An object read and not kept thus leaks nothing, even when its reader
// created it without free-at-zero or the reading fails after it.
class [[nodiscard]] TObjetLu {
 public:
  TObjetLu() = default;
  explicit TObjetLu(IPtr<IInterface> AObjet) noexcept : FObjet(std::move(AObjet)) {}
  TObjetLu(TObjetLu&& A) noexcept = default;
  TObjetLu& operator=(TObjetLu&& A) noexcept {
    if (this != &A) {
      Abandonner();
      FObjet = std::move(A.FObjet);
    }
    return *this;
  }
  TObjetLu(const TObjetLu&) = delete;
  TObjetLu& operator=(const TObjetLu&) = delete;
  ~TObjetLu() { Abandonner(); }

  // The object, still owned by the handle (none for "NIL").
  IInterface* get() const noexcept { return FObjet.get(); }
  explicit operator bool() const noexcept { return FObjet != nullptr; }

  // Keeps the object under counted references; none when there is none, or
  // when it counts nothing (an exception): that one is dropped.
  IPtr<IInterface> Conserver();
  // The same as I; none when the object does not offer I or counts nothing,
  // then left to the handle, which drops it.
  template <class I>
  IPtr<I> Conserver() {
    IPtr<I> R;
    if (!EstCompte() || !Supports<I>(FObjet.get(), R)) return nullptr;
    (void)Conserver();
    return R;
  }
  // Drops the object now.
  void Abandonner() noexcept;

 private:
  bool EstCompte() const noexcept;
  IPtr<IInterface> FObjet;
};

struct IFormatter : virtual IInterface {
  CY_INTERFACE(IFormatter, "{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}")
  virtual TStream* GetFlux() = 0;
  virtual TMethodesParametreesFormateur* GetMethodesParametrees() = 0;
  virtual const TEncoding* GetEncodage() = 0;
  virtual void SetEncodage(const TEncoding* AEncodage) = 0;
  virtual IPtr<IContexteSerialisation> GetContexteSerialisation() = 0;
  virtual void SetContexteSerialisation(IContexteSerialisation* AContexte) = 0;
  virtual void WriteBoolean(Boolean AValeur) = 0;
  virtual Boolean ReadBoolean() = 0;
  virtual void WriteShortInt(ShortInt AValeur) = 0;
  virtual ShortInt ReadShortInt() = 0;
  virtual void WriteSmallInt(SmallInt AValeur) = 0;
  virtual SmallInt ReadSmallInt() = 0;
  virtual void WriteInteger(Integer AValeur) = 0;
  virtual Integer ReadInteger() = 0;
  virtual void WriteInt64(Int64 AValeur) = 0;
  virtual Int64 ReadInt64() = 0;
  virtual void WriteNombre(Integer AValeur) = 0;
  virtual Integer ReadNombre() = 0;
  virtual void WriteByte(Byte AValeur) = 0;
  virtual Byte ReadByte() = 0;
  virtual void WriteWord(Word AValeur) = 0;
  virtual Word ReadWord() = 0;
  virtual void WriteCardinal(Cardinal AValeur) = 0;
  virtual Cardinal ReadCardinal() = 0;
  virtual void WriteUInt64(UInt64 AValeur) = 0;
  virtual UInt64 ReadUInt64() = 0;
  virtual void WriteNombreCardinal(Cardinal AValeur) = 0;
  virtual Cardinal ReadNombreCardinal() = 0;
  virtual void WriteSingle(Single AValeur) = 0;
  virtual Single ReadSingle() = 0;
  virtual void WriteDouble(Double AValeur) = 0;
  virtual Double ReadDouble() = 0;
  virtual void WriteDateTime(TDateTime AValeur, Boolean AUtc) = 0;
  virtual TDateTime ReadDateTime(Boolean AUtc) = 0;
  virtual void WriteChar(Char AValeur) = 0;
  virtual Char ReadChar() = 0;
  virtual void WriteString(const String& AValeur) = 0;
  virtual String ReadString() = 0;
  virtual void WriteClass(TClass AClasse) = 0;
  virtual TClass ReadClass() = 0;
  virtual void WriteGUID(const TGUID& AValeur) = 0;
  virtual TGUID ReadGUID() = 0;
  virtual void WriteBytes(const TBytes& AValeur) = 0;
  virtual TBytes ReadBytes() = 0;
  virtual void WriteTableauInteger(const TArray<Integer>& AValeur) = 0;
  virtual TArray<Integer> ReadTableauInteger() = 0;
  virtual void WriteTableauCardinal(const TArray<Cardinal>& AValeur) = 0;
  virtual TArray<Cardinal> ReadTableauCardinal() = 0;
  virtual void WriteBuffer(const void* ABloc, Integer ANombre) = 0;
  virtual void ReadBuffer(void* ABloc, Integer ANombre) = 0;
  virtual void BeginWriteField(const String& ANom) = 0;
  virtual void BeginReadField(const String& ANom) = 0;
  virtual void EndWriteField() = 0;
  virtual void EndReadField() = 0;
  // The object (none allowed) as the field "Objet": its meta-information
  // name, then its content as the filter class writes it.
  virtual void WriteObjet(IInterface* AObjet, TypeClasseFormatSerialisation AFormat) = 0;
  // The object read, which its reader keeps (Conserver) or lets go.
  virtual TObjetLu ReadObjet(TypeClasseFormatSerialisation AFormat) = 0;
  // For objects whose life interface references do not govern.
  virtual void WriteInstance(TObject* AObjet, TypeClasseFormatSerialisation AFormat) = 0;
  // The object read, owned by the caller (none for "NIL").
  virtual TObject* ReadInstance(TypeClasseFormatSerialisation AFormat) = 0;
  virtual void AjusterCapacite(Int64 ANombreOctets) = 0;
};

// Writes one named field: its start, what AEcriture writes, its end.
template <class F>
void EcrireChamp(IFormatter* AFormateur, const char16_t* ANom, F&& AEcriture) {
  AFormateur->BeginWriteField(ANom);
  AEcriture();
  AFormateur->EndWriteField();
}

// Writes / reads a value of any described type through a formatter.
template <class T>
void EcrireValeur(IFormatter* AFormateur, const T& AValeur, Byte AOptions = 0) {
  AFormateur->GetMethodesParametrees()->Write(&AValeur, AOptions, TypeInfo<T>());
}
template <class T>
void LireValeur(IFormatter* AFormateur, T& AValeur, Byte AOptions = 0) {
  AFormateur->GetMethodesParametrees()->Read(&AValeur, AOptions, TypeInfo<T>());
}

// The byte layout of a set over the element ordinals Min..Max.
struct TypeDispositionEnsemble {
  Integer Min = 0;
  Integer Max = 0;
  Integer PremierBit = 0;   // Min rounded down to a multiple of 8: the first byte starts there
  Integer NombreOctets = 0;
  Byte MasqueDebut = 0;     // bits of the first byte below Min
  Byte MasqueFin = 0;       // bits of the last byte above Max

  void Initialiser(Integer L, Integer H);
  static TypeDispositionEnsemble De(PTypeInfo AEnsemble);
  bool ContientHorsBornes(const Byte* AOctets) const;
  // The same over a set of ATaille bytes in memory: the bytes beyond
  // NombreOctets (the padding of an eight-byte set of 40 values) must be 0 too.
  bool ContientHorsBornes(const Byte* AOctets, std::size_t ATaille) const;
  void EffacerHorsBornes(Byte* AOctets) const;
  bool Contient(const Byte* AOctets, Integer AValeur) const;
  void Inclure(Byte* AOctets, Integer AValeur) const;
};

class TCustomFormateur;

class TMethodesParametreesCustomFormateur final : public TMethodesParametreesFormateur {
 public:
  explicit TMethodesParametreesCustomFormateur(TCustomFormateur* AFormateur) : FFormateur(AFormateur) {}
  void Write(const void* AValeur, Byte AOptions, PTypeInfo ATypeInfo) override;
  void Read(void* AValeur, Byte AOptions, PTypeInfo ATypeInfo) override;

 private:
  TCustomFormateur* FFormateur;  // not counted: the formatter owns this object
};

// Base of every formatter. Created without free-at-zero: its creator destroys
// it (Free), also after handing it out as IFormatter.
class TCustomFormateur : public TObjetInterfacable, public virtual IFormatter {
  CY_CLASSE(TCustomFormateur, TObjetInterfacable)
  CY_INTERFACES(IFormatter)
 public:
  // Without a stream the formatter creates and owns an empty TBytesStream.
  TCustomFormateur(const TEncoding* AEncodage, TStream* AFlux, bool AProprietaireFlux);
  ~TCustomFormateur() override;

  // ---- fixed operations ----
  TStream* GetFlux() final { return FFlux; }
  TMethodesParametreesFormateur* GetMethodesParametrees() final { return &FMethodesParametrees; }
  const TEncoding* GetEncodage() final { return FEncodage; }
  void SetEncodage(const TEncoding* AEncodage) final { FEncodage = AEncodage; }
  IPtr<IContexteSerialisation> GetContexteSerialisation() final;
  void SetContexteSerialisation(IContexteSerialisation* AContexte) final;
  void WriteNombre(Integer AValeur) final { WriteInteger(AValeur); }
  Integer ReadNombre() final { return ReadInteger(); }
  void WriteNombreCardinal(Cardinal AValeur) final { WriteCardinal(AValeur); }
  Cardinal ReadNombreCardinal() final { return ReadCardinal(); }
  void WriteTableauInteger(const TArray<Integer>& AValeur) final;
  TArray<Integer> ReadTableauInteger() final;
  void WriteTableauCardinal(const TArray<Cardinal>& AValeur) final;
  TArray<Cardinal> ReadTableauCardinal() final;
  void WriteObjet(IInterface* AObjet, TypeClasseFormatSerialisation AFormat) final;
  TObjetLu ReadObjet(TypeClasseFormatSerialisation AFormat) final;
  void WriteInstance(TObject* AObjet, TypeClasseFormatSerialisation AFormat) final;
  TObject* ReadInstance(TypeClasseFormatSerialisation AFormat) final;
  void AjusterCapacite(Int64 ANombreOctets) final;

  // ---- virtual operations ----
  // Type-driven writer and reader; this base writes enumerations and sets by name.
  virtual void Write(const void* AValeur, Byte AOptions, PTypeInfo ATypeInfo);
  virtual void Read(void* AValeur, Byte AOptions, PTypeInfo ATypeInfo);
  virtual void WriteMetaInfo(IMetaInfo* AMetaInfo);
  virtual IPtr<IMetaInfo> ReadMetaInfo();
  void WriteClass(TClass AClasse) override;
  TClass ReadClass() override;

  // Nesting of objects and arrays allowed while reading; deeper input is refused
  // as a malformed stream.
  static constexpr Integer kProfondeurMaximale = 200;

 protected:
  // Counts one level of nesting while reading; raises EReadError past the bound.
  class TNiveauLecture {
   public:
    explicit TNiveauLecture(TCustomFormateur* AFormateur);
    ~TNiveauLecture() { --FFormateur->FProfondeurLecture; }
    TNiveauLecture(const TNiveauLecture&) = delete;
    TNiveauLecture& operator=(const TNiveauLecture&) = delete;

   private:
    TCustomFormateur* FFormateur;
  };
  // Raises the "does not know how to write / read this kind" errors.
  [[noreturn]] void ErreurGenreEcriture(PTypeInfo ATypeInfo);
  [[noreturn]] void ErreurGenreLecture(PTypeInfo ATypeInfo);
  // Checks a count read from the stream before anything is allocated for it:
  // a negative count, or (in the forms that can tell) more items than the bytes
  // left could hold at AOctetsMinParElement bytes each, raises EReadError.
  virtual void VerifierCompte(Int64 ANombre, Int64 AOctetsMinParElement);

  TStream* FFlux;
  bool FProprietaireFlux;
  const TEncoding* FEncodage;
  Integer FProfondeurLecture = 0;

 private:
  TMethodesParametreesCustomFormateur FMethodesParametrees{this};
  IPtr<IContexteSerialisation> FContexteSerialisation;
};

// Texts shared by the formatters.
CY_RESOURCESTRING(CustomFormateur, SErreurEcritureFlux, u"Erreur d'écriture dans le flux");
CY_RESOURCESTRING(CustomFormateur, SErreurLectureFlux, u"Erreur de lecture du flux");

}  // namespace cy

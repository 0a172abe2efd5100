// The binary form: every value as raw little-endian bytes, with no names, no
// type tags and no field markers. The form of remote calls, of exceptions sent
// back and of stored bases. Everything read is untrusted: counts and lengths
// are checked against the bytes left before anything is allocated.
#pragma once

#include "foundation/base/CodageLE.h"
#include "foundation/serialisation/CustomFormateur.h"

namespace cy {

struct IBinaryFormatter : virtual IFormatter {
  CY_INTERFACE(IBinaryFormatter, "{8108BB82-8C3D-43F2-9B13-B5E18CE1B96A}")
  // uint32 size, then the whole content of the source from its start.
  virtual void WriteStream(TStream* ASource) = 0;
  // Copies the announced bytes to the destination at its position.
  virtual void ReadStream(TStream* ADestination) = 0;
  // Probes: true and consumed when the next bytes are exactly the expected
  // block (int32 length then bytes), string or Integer; otherwise false and
  // the position restored. A short stream is not an error here.
  virtual bool ReadBytesIfEqual(const TBytes& AAttendu) = 0;
  virtual bool ReadStringIfEqual(const String& AAttendu) = 0;
  virtual bool ReadIntegerIfEqual(Integer AAttendu) = 0;
};

class TBinaryFormatter : public TCustomFormateur, public virtual IBinaryFormatter {
  CY_CLASSE(TBinaryFormatter, TCustomFormateur)
  CY_INTERFACES(IBinaryFormatter)
 public:
  // Without an encoding, UTF-8.
  explicit TBinaryFormatter(const TEncoding* AEncodage = nullptr, TStream* AFlux = nullptr,
                            bool AProprietaireFlux = false);

  void Write(const void* AValeur, Byte AOptions, PTypeInfo ATypeInfo) override;
  void Read(void* AValeur, Byte AOptions, PTypeInfo ATypeInfo) override;

  void WriteBoolean(Boolean AValeur) override;
  Boolean ReadBoolean() override;
  void WriteShortInt(ShortInt AValeur) override { EcrireValeur(AValeur); }
  ShortInt ReadShortInt() override { return LireValeur<ShortInt>(); }
  void WriteSmallInt(SmallInt AValeur) override { EcrireValeur(AValeur); }
  SmallInt ReadSmallInt() override { return LireValeur<SmallInt>(); }
  void WriteInteger(Integer AValeur) override { EcrireValeur(AValeur); }
  Integer ReadInteger() override { return LireValeur<Integer>(); }
  void WriteInt64(Int64 AValeur) override { EcrireValeur(AValeur); }
  Int64 ReadInt64() override { return LireValeur<Int64>(); }
  void WriteByte(Byte AValeur) override { EcrireValeur(AValeur); }
  Byte ReadByte() override { return LireValeur<Byte>(); }
  void WriteWord(Word AValeur) override { EcrireValeur(AValeur); }
  Word ReadWord() override { return LireValeur<Word>(); }
  void WriteCardinal(Cardinal AValeur) override { EcrireValeur(AValeur); }
  Cardinal ReadCardinal() override { return LireValeur<Cardinal>(); }
  void WriteUInt64(UInt64 AValeur) override { EcrireValeur(AValeur); }
  UInt64 ReadUInt64() override { return LireValeur<UInt64>(); }
  void WriteSingle(Single AValeur) override { EcrireValeur(AValeur); }
  Single ReadSingle() override { return LireValeur<Single>(); }
  void WriteDouble(Double AValeur) override { EcrireValeur(AValeur); }
  Double ReadDouble() override { return LireValeur<Double>(); }
  void WriteDateTime(TDateTime AValeur, Boolean) override { WriteDouble(AValeur.Valeur); }
  TDateTime ReadDateTime(Boolean) override { return TDateTime(ReadDouble()); }
  void WriteChar(Char AValeur) override { EcrireValeur(AValeur); }
  Char ReadChar() override { return LireValeur<Char>(); }
  void WriteString(const String& AValeur) override;
  String ReadString() override;
  void WriteGUID(const TGUID& AValeur) override;
  TGUID ReadGUID() override;
  void WriteBytes(const TBytes& AValeur) override;
  TBytes ReadBytes() override;
  void WriteBuffer(const void* ABloc, Integer ANombre) override;
  void ReadBuffer(void* ABloc, Integer ANombre) override;
  void BeginWriteField(const String&) override {}
  void BeginReadField(const String&) override {}
  void EndWriteField() override {}
  void EndReadField() override {}

  void WriteStream(TStream* ASource) override;
  void ReadStream(TStream* ADestination) override;
  bool ReadBytesIfEqual(const TBytes& AAttendu) override;
  bool ReadStringIfEqual(const String& AAttendu) override;
  bool ReadIntegerIfEqual(Integer AAttendu) override;

 protected:
  void VerifierCompte(Int64 ANombre, Int64 AOctetsMinParElement) override;
  // Every write goes through here: a short write raises "Erreur d'écriture dans le flux".
  void Ecrire(const void* ABloc, Int64 ANombre);
  // Every read goes through here: a short read raises EReadError "Erreur de lecture du flux".
  void Lire(void* ABloc, Int64 ANombre);
  // Numbers travel little-endian whatever the host's order.
  template <class T>
  T LireValeur() {
    Byte B[sizeof(T)];
    Lire(B, sizeof B);
    return LireLE<T>(B);
  }
  template <class T>
  void EcrireValeur(T AValeur) {
    Byte B[sizeof(T)];
    EcrireLE<T>(B, AValeur);
    Ecrire(B, sizeof B);
  }
  // The int32 length of a string or byte block, checked against the bytes left.
  Integer LireLongueur();
  // Fewest bytes one value of the type occupies in this form (for count checks).
  static Int64 TailleMinimale(PTypeInfo ATypeInfo, Byte AOptions);

 private:
  std::string FTampon;  // encoded bytes of the string being written
};

CY_RESOURCESTRING(BinaryFormatter, SElementTropGrand, u"Les éléments de plus de %d Go ne sont pas gérés.");
CY_RESOURCESTRING(BinaryFormatter, STableauSansTypeInfo,
                  u"Les éléments d'un tableau de type %s n'ont pas d'informations de type à l'exécution");

}  // namespace cy

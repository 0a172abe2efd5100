// Text forms of the formatter: every value as a short piece of text (numbers
// with "." as decimal separator, ISO 8601 dates, Base64 bytes), and
// TFormateurTexte, which writes each piece on its own line indented by the
// depth of the fields around it (traces of objects and call parameters,
// journal files). TFormateurTexte only writes.
#pragma once

#include "foundation/base/Format.h"
#include "foundation/serialisation/CustomFormateur.h"

namespace cy {

class TCustomFormateurTexte : public TCustomFormateur {
  CY_CLASSE(TCustomFormateurTexte, TCustomFormateur)
 public:
  // AEntete is written in front of the first piece written at position 0.
  TCustomFormateurTexte(const TEncoding* AEncodage, TStream* AFlux, bool AProprietaireFlux, String AEntete = String());

  // Writes one piece of text: nothing for an empty text.
  virtual void WriteText(const String& ATexte);
  // Reads one piece of text; the empty text in this form.
  virtual String ReadText() { return String(); }

  void WriteBoolean(Boolean AValeur) override;
  Boolean ReadBoolean() override;
  void WriteShortInt(ShortInt AValeur) override { WriteInt64(AValeur); }
  ShortInt ReadShortInt() override;
  void WriteSmallInt(SmallInt AValeur) override { WriteInt64(AValeur); }
  SmallInt ReadSmallInt() override;
  void WriteInteger(Integer AValeur) override { WriteInt64(AValeur); }
  Integer ReadInteger() override;
  void WriteInt64(Int64 AValeur) override;
  Int64 ReadInt64() override;
  void WriteByte(Byte AValeur) override { WriteUInt64(AValeur); }
  Byte ReadByte() override;
  void WriteWord(Word AValeur) override { WriteUInt64(AValeur); }
  Word ReadWord() override;
  void WriteCardinal(Cardinal AValeur) override { WriteUInt64(AValeur); }
  Cardinal ReadCardinal() override;
  void WriteUInt64(UInt64 AValeur) override;
  UInt64 ReadUInt64() override;
  void WriteSingle(Single AValeur) override { WriteDouble(AValeur); }
  Single ReadSingle() override { return static_cast<Single>(ReadDouble()); }
  void WriteDouble(Double AValeur) override;
  Double ReadDouble() override;
  void WriteDateTime(TDateTime AValeur, Boolean AUtc) override;
  TDateTime ReadDateTime(Boolean AUtc) override;
  void WriteChar(Char AValeur) override { WriteText(String(1, AValeur)); }
  Char ReadChar() override;
  void WriteString(const String& AValeur) override { WriteText(AValeur); }
  String ReadString() override { return ReadText(); }
  void WriteGUID(const TGUID& AValeur) override;
  TGUID ReadGUID() override;
  void WriteBytes(const TBytes& AValeur) override;
  TBytes ReadBytes() override;
  void WriteBuffer(const void* ABloc, Integer ANombre) override;
  void ReadBuffer(void* ABloc, Integer ANombre) override;

  // ISO 8601 text of a date-time ("0" for zero), and its reading.
  static String TexteDateTime(TDateTime AValeur, Boolean AUtc);
  static TDateTime DateTimeDeTexte(const String& ATexte, Boolean AUtc);

 protected:
  TFormatSettings FFormatSettings;
  String FEntete;
};

class TFormateurTexte : public TCustomFormateurTexte {
  CY_CLASSE(TFormateurTexte, TCustomFormateurTexte)
 public:
  TFormateurTexte(const TEncoding* AEncodage, TStream* AFlux, bool AProprietaireFlux, String AEntete = String(),
                  String AIndentation = u"  ");

  // The current indentation, the text and CR LF: every piece is one line.
  void WriteText(const String& ATexte) override;
  // A field is its name on a line and its value one level deeper.
  void BeginWriteField(const String& ANom) override;
  void BeginReadField(const String& ANom) override;
  void EndWriteField() override;
  void EndReadField() override;

 private:
  String FIndentation;
  String FIndentationCourante;
};

CY_RESOURCESTRING(FormateurTexte, SPasBooleen, u"'%s' n'est pas une valeur booléenne");
CY_RESOURCESTRING(FormateurTexte, SDebordementEntier, u"Débordement d'entier");
CY_RESOURCESTRING(FormateurTexte, SNombreCaracteres, u"L'expression \"%s\" n'a pas le nombre de caractères attendu.");
CY_RESOURCESTRING(FormateurTexte, SDateIncorrecte, u"'%s' n'est pas une date correcte");

}  // namespace cy

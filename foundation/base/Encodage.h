// Text encodings through which strings become bytes and back: UTF-8 (the
// form of every string that crosses a boundary), UTF-16 little-endian and the
// ANSI code page (Windows-1252, the code page the system's texts assume).
#pragma once

#include <string>
#include <string_view>

#include "foundation/base/Classe.h"

namespace cy {

class TEncoding : public TObject {
  CY_CLASSE(TEncoding, TObject)
 public:
  // The bytes of the text, without byte-order mark or terminator.
  virtual TBytes GetBytes(std::u16string_view ATexte) const;
  // Appends the bytes of the text to AOctets (no intermediate copy).
  virtual void AjouterOctets(std::u16string_view ATexte, std::string& AOctets) const = 0;
  virtual String GetString(const Byte* AOctets, std::size_t ANombre) const = 0;
  String GetString(const TBytes& AOctets) const { return GetString(AOctets.data(), AOctets.size()); }

  // Shared instances, alive for the whole process; never freed by their users.
  static const TEncoding* UTF8();
  static const TEncoding* Unicode();  // UTF-16 little-endian
  static const TEncoding* ANSI();     // Windows-1252; unmapped characters become '?'
};

}  // namespace cy

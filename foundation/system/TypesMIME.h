// MIME types: the table from file extension to MIME type used when files and
// resources are served or attached, and the named types the code refers to.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/base/Types.h"

namespace cy {

class TTypesMIME {
 public:
  class TSousTypeMIME {
   public:
    TSousTypeMIME(String aNom, std::vector<String> aExtensions);
    // One of the extensions equals aExtension, ignoring case.
    bool ContientLExtension(std::u16string_view aExtension) const;
    const String& Nom() const { return FNom; }

   private:
    String FNom;
    std::vector<String> FExtensions;
  };

  class TTypeMIMEPrincipal {
   public:
    explicit TTypeMIMEPrincipal(String aNom, std::vector<std::unique_ptr<TSousTypeMIME>> aSousTypes = {});
    void AjouterSousType(std::unique_ptr<TSousTypeMIME> aSousType);
    // The first subtype holding the extension, none otherwise.
    bool SousTypeDeLExtension(std::u16string_view aExtension, const TSousTypeMIME*& aSousType) const;
    const String& Nom() const { return FNom; }

   private:
    String FNom;
    std::vector<std::unique_ptr<TSousTypeMIME>> FSousTypes;
  };

  explicit TTypesMIME(std::vector<std::unique_ptr<TTypeMIMEPrincipal>> aTypes = {});
  void AjouterTypeMIME(std::unique_ptr<TTypeMIMEPrincipal> aTypeMIME);
  // The first main type, in order, one of whose subtypes holds the extension;
  // both none when no subtype does.
  bool GetTypeEtSousTypeMIMEPourLExtension(std::u16string_view aExtension, const TTypeMIMEPrincipal*& aType,
                                          const TSousTypeMIME*& aSousType) const;
  // "type/subtype" for the extension (a leading dot is ignored);
  // C_ApplicationOctetStream when the table does not know it.
  String StrMIMEPourLExtension(std::u16string_view aExtension) const;

  static String C_ApplicationMsWord();
  static String C_ApplicationOctetStream();
  static String C_ApplicationMsExcel();
  static String C_ApplicationMsPowerPoint();
  static String C_ApplicationJavascript();
  static String C_ApplicationJSON();
  static String C_ImageBmp();
  static String C_ImageJpeg();
  static String C_ImageTiff();
  static String C_ImagePng();
  static String C_ImageXIcon();
  static String C_TexteCss();
  static String C_TexteHtml();
  static String C_TextePlain();

 private:
  std::vector<std::unique_ptr<TTypeMIMEPrincipal>> FTypesMIME;
};

// The process-wide table, built once on first use (safe across threads) and
// never changed afterwards.
class TTypesMIMECourants {
 public:
  static String StrMIMEPourLExtension(std::u16string_view aExtension);
  static const TTypesMIME& Table();
};

}  // namespace cy

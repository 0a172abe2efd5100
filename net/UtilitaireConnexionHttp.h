// The small pieces of HTTP the server side needs besides its HTTP server:
// file paths taken from URLs, HTTP dates, multipart form fields, accepted
// content codings, query parameters and status texts. Pure functions of their
// arguments, except the dates, which use the machine's local time zone.
#pragma once

#include <memory>
#include <string_view>

#include "foundation/base/Classe.h"

namespace cy {

// One content coding of an Accept-Encoding header with its q weight.
class TFormatCompressionHttp : public TObject {
  CY_CLASSE(TFormatCompressionHttp, TObject)
 public:
  TFormatCompressionHttp() = default;
  TFormatCompressionHttp(const String& ANom, Double APoids) : FNom(ANom), FPoids(APoids) {}
  const String& Nom() const noexcept { return FNom; }
  Double Poids() const noexcept { return FPoids; }

 private:
  String FNom;
  Double FPoids = 1;
};

// The client's codings by decreasing weight (equal weights in the header's order).
class TListeFormatsCompressionHttp : public TObject {
  CY_CLASSE(TListeFormatsCompressionHttp, TObject)
 public:
  Integer Count() const noexcept { return static_cast<Integer>(FFormats.size()); }
  const TFormatCompressionHttp& Items(Integer AIndice) const { return FFormats.at(static_cast<std::size_t>(AIndice)); }
  // An entry's name equals ANom ignoring case.
  Boolean Contient(const String& ANom) const;
  // Inserted before the first entry of strictly lower weight.
  void Inserer(const String& ANom, Double APoids);

 private:
  friend class TUtilitaireConnexionHttp;
  TArray<TFormatCompressionHttp> FFormats;
};

class TUtilitaireConnexionHttp {
 public:
  TUtilitaireConnexionHttp() = delete;

  // A Windows path taken from a URL with its "." and ".." segments resolved,
  // never above its root (drive or UNC server).
  static String AbsolutisePath(const String& APath);
  // "Sun, 06 Nov 1994 08:49:37 GMT" from a local date-time.
  static String RFC1123_Date(TDateTime ADate);
  // Reads the three HTTP date forms: "Sun, 06 Nov 1994 08:49:37 GMT" (fixed
  // positions), "Sunday, 06-Nov-94 08:49:37 GMT" and "Sun Nov  6 08:49:37 1994".
  // A text with "GMT" is converted to local time. An impossible date or time
  // raises EConvertError.
  static TDateTime RFC1123_StrToDate(const String& ADate);
  // The field named ANomArg of a multipart/form-data body: its file name (read
  // as UTF-8) and its value bytes; False when the field is not found, the
  // boundary is empty or longer than 70 characters.
  static Boolean ExtraireDonneeFormulaireMultiPartie(const String& ANomArg, const String& AFrontiereRequete,
                                                     std::string_view ABuffer, String& ANomFichier, TBytes& AValeur);
  static Boolean ExtraireDonneeFormulaireMultiPartie(const String& ANomArg, const String& AFrontiereRequete,
                                                     const TBytes& ABuffer, String& ANomFichier, TBytes& AValeur);
  // The codings of an Accept-Encoding value, "identity" added at half the
  // lowest positive weight when neither it nor "*" is named.
  static std::unique_ptr<TListeFormatsCompressionHttp> GetFormatsCompressionAcceptes(
      const String& ARequestAcceptEncoding);
  // The value of the first "name=value" part of a query (without its "?")
  // whose name equals ANomParametre ignoring case; no percent-decoding.
  static Boolean ExtraireParametreHttp(const String& AParametres, const String& ANomParametre,
                                       String& AValeurParametre);
  // The reason phrase of a status code; empty outside the table.
  static String DescriptionStatut(Integer AStatut);
  // An English sentence explaining an error status, for error pages.
  static String MessageStatut(Integer AStatut);
};

}  // namespace cy

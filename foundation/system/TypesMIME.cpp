#include "foundation/system/TypesMIME.h"

#include "foundation/base/Chaine.h"
#include "foundation/base/Format.h"

namespace cy {

namespace {

String Joindre(const char16_t* AType, const char16_t* ASousType) { return Format(u"%s/%s", AType, ASousType); }

struct TLigne {
  const char16_t* Type;
  const char16_t* SousType;
  std::initializer_list<const char16_t*> Extensions;
};

// Order matters: the first main type and subtype holding an extension win.
const TLigne kTable[] = {
    {u"application", u"msword", {u"doc", u"dot"}},
    {u"application", u"octet-stream", {u"bin", u"class", u"exe"}},
    {u"application", u"pdf", {u"pdf"}},
    {u"application", u"vnd.ms-excel", {u"xla", u"xlc", u"xlm", u"xls", u"xlt", u"xlw"}},
    {u"application", u"vnd.ms-powerpoint", {u"pot", u"pps", u"ppt"}},
    {u"application", u"x-compress", {u"z"}},
    {u"application", u"x-compressed", {u"tgz"}},
    {u"application", u"x-gtar", {u"gtar"}},
    {u"application", u"x-windows-gadget", {u"gadget"}},
    {u"application", u"x-gzip", {u"gz"}},
    {u"application", u"x-javascript", {u"js"}},
    {u"application", u"x-shockwave-flash", {u"swf"}},
    {u"application", u"x-tar", {u"tar"}},
    {u"application", u"zip", {u"zip"}},
    {u"application", u"json", {u"json"}},
    {u"application", u"vnd.wap.wmlc", {u"wmlc"}},
    {u"application", u"vnd.wap.wmlscriptc", {u"wmlscriptc"}},
    {u"application", u"xml", {u"xml"}},
    {u"application", u"wasm", {u"wasm"}},
    {u"application", u"ogg", {u"ogg"}},
    {u"audio", u"basic", {u"au", u"snd"}},
    {u"audio", u"mid", {u"mid", u"rmi"}},
    {u"audio", u"mpeg", {u"mp3"}},
    {u"audio", u"x-aiff", {u"aif", u"aifc", u"aiff"}},
    {u"audio", u"x-mpegurl", {u"m3u"}},
    {u"audio", u"x-pn-realaudio", {u"ra", u"ram"}},
    {u"audio", u"x-wav", {u"wav"}},
    {u"audio", u"ogg", {u"oga"}},
    {u"audio", u"webm", {u"weba"}},
    {u"audio", u"mp4", {u"m4a"}},
    {u"image", u"bmp", {u"bmp", u"cur"}},
    {u"image", u"gif", {u"gif"}},
    {u"image", u"jpeg", {u"jpe", u"jpeg", u"jpg"}},
    {u"image", u"pipeg", {u"jfif"}},
    {u"image", u"tiff", {u"tif", u"tiff"}},
    {u"image", u"png", {u"png"}},
    {u"image", u"ico", {u"ico"}},
    {u"image", u"svg+xml", {u"svg"}},
    {u"text", u"css", {u"css"}},
    {u"text", u"html", {u"htm", u"html"}},
    {u"text", u"plain", {u"txt"}},
    {u"text", u"vnd.wap.wml", {u"wml"}},
    {u"text", u"vnd.wap.wmlscript", {u"wmlscript"}},
    {u"text", u"csv", {u"csv"}},
    {u"video", u"mpeg", {u"mpeg"}},
    {u"video", u"quicktime", {u"quicktime"}},
    {u"video", u"x-msvideo", {u"x-msvideo"}},
    {u"video", u"x-sgi-movie", {u"x-sgi-movie"}},
    {u"video", u"ogg", {u"ogv"}},
    {u"video", u"webm", {u"webm"}},
    {u"video", u"mp4", {u"m4v", u"mp4"}},
};

}  // namespace

TTypesMIME::TSousTypeMIME::TSousTypeMIME(String aNom, std::vector<String> aExtensions)
    : FNom(std::move(aNom)), FExtensions(std::move(aExtensions)) {}

bool TTypesMIME::TSousTypeMIME::ContientLExtension(std::u16string_view aExtension) const {
  for (const String& E : FExtensions)
    if (SameText(E, aExtension)) return true;
  return false;
}

TTypesMIME::TTypeMIMEPrincipal::TTypeMIMEPrincipal(String aNom, std::vector<std::unique_ptr<TSousTypeMIME>> aSousTypes)
    : FNom(std::move(aNom)), FSousTypes(std::move(aSousTypes)) {}

void TTypesMIME::TTypeMIMEPrincipal::AjouterSousType(std::unique_ptr<TSousTypeMIME> aSousType) {
  FSousTypes.push_back(std::move(aSousType));
}

bool TTypesMIME::TTypeMIMEPrincipal::SousTypeDeLExtension(std::u16string_view aExtension,
                                                          const TSousTypeMIME*& aSousType) const {
  for (const auto& S : FSousTypes)
    if (S->ContientLExtension(aExtension)) {
      aSousType = S.get();
      return true;
    }
  aSousType = nullptr;
  return false;
}

TTypesMIME::TTypesMIME(std::vector<std::unique_ptr<TTypeMIMEPrincipal>> aTypes) : FTypesMIME(std::move(aTypes)) {}

void TTypesMIME::AjouterTypeMIME(std::unique_ptr<TTypeMIMEPrincipal> aTypeMIME) {
  FTypesMIME.push_back(std::move(aTypeMIME));
}

bool TTypesMIME::GetTypeEtSousTypeMIMEPourLExtension(std::u16string_view aExtension, const TTypeMIMEPrincipal*& aType,
                                                    const TSousTypeMIME*& aSousType) const {
  for (const auto& T : FTypesMIME)
    if (T->SousTypeDeLExtension(aExtension, aSousType)) {
      aType = T.get();
      return true;
    }
  aType = nullptr;
  aSousType = nullptr;
  return false;
}

String TTypesMIME::StrMIMEPourLExtension(std::u16string_view aExtension) const {
  if (aExtension.size() > 1 && aExtension.front() == u'.') aExtension.remove_prefix(1);
  const TTypeMIMEPrincipal* LType;
  const TSousTypeMIME* LSousType;
  if (!aExtension.empty() && GetTypeEtSousTypeMIMEPourLExtension(aExtension, LType, LSousType))
    return Format(u"%s/%s", LType->Nom(), LSousType->Nom());
  return C_ApplicationOctetStream();
}

String TTypesMIME::C_ApplicationMsWord() { return Joindre(u"application", u"msword"); }
String TTypesMIME::C_ApplicationOctetStream() { return Joindre(u"application", u"octet-stream"); }
String TTypesMIME::C_ApplicationMsExcel() { return Joindre(u"application", u"vnd.ms-excel"); }
String TTypesMIME::C_ApplicationMsPowerPoint() { return Joindre(u"application", u"vnd.ms-powerpoint"); }
String TTypesMIME::C_ApplicationJavascript() { return Joindre(u"application", u"x-javascript"); }
String TTypesMIME::C_ApplicationJSON() { return Joindre(u"application", u"json"); }
String TTypesMIME::C_ImageBmp() { return Joindre(u"image", u"bmp"); }
String TTypesMIME::C_ImageJpeg() { return Joindre(u"image", u"jpeg"); }
String TTypesMIME::C_ImageTiff() { return Joindre(u"image", u"tiff"); }
String TTypesMIME::C_ImagePng() { return Joindre(u"image", u"png"); }
String TTypesMIME::C_ImageXIcon() { return Joindre(u"image", u"ico"); }
String TTypesMIME::C_TexteCss() { return Joindre(u"text", u"css"); }
String TTypesMIME::C_TexteHtml() { return Joindre(u"text", u"html"); }
String TTypesMIME::C_TextePlain() { return Joindre(u"text", u"plain"); }

const TTypesMIME& TTypesMIMECourants::Table() {
  // Built completely before it is published (static initialisation is
  // thread-safe); lives to the end of the process.
  static const TTypesMIME* sTable = [] {
    auto* T = new TTypesMIME;
    TTypesMIME::TTypeMIMEPrincipal* LCourant = nullptr;
    std::vector<std::unique_ptr<TTypesMIME::TTypeMIMEPrincipal>> LTypes;
    for (const TLigne& L : kTable) {
      if (!LCourant || LCourant->Nom() != L.Type) {
        LTypes.push_back(std::make_unique<TTypesMIME::TTypeMIMEPrincipal>(String(L.Type)));
        LCourant = LTypes.back().get();
      }
      std::vector<String> LExtensions;
      for (const char16_t* E : L.Extensions) LExtensions.emplace_back(E);
      LCourant->AjouterSousType(std::make_unique<TTypesMIME::TSousTypeMIME>(String(L.SousType), std::move(LExtensions)));
    }
    for (auto& LType : LTypes) T->AjouterTypeMIME(std::move(LType));
    return T;
  }();
  return *sTable;
}

String TTypesMIMECourants::StrMIMEPourLExtension(std::u16string_view aExtension) {
  return Table().StrMIMEPourLExtension(aExtension);
}

}  // namespace cy

// Compression of response bodies: the client's accepted codings (from
// Accept-Encoding, by decreasing weight) choose identity, gzip or deflate;
// no acceptable coding lets the caller answer 406.
#pragma once

#include <memory>

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/Stream.h"

namespace cy {

class TEchangeConnexionHttp;
class TListeFormatsCompressionHttp;

struct ICompresseurHttp : virtual IInterface {
  CY_INTERFACE(ICompresseurHttp, "{94C41E0E-9691-518F-BB75-32A727AEDCFD}")
  virtual bool Accepte(const String& ANom) = 0;
  // Asked for the entry "*": true when the client named none of the codings
  // this compressor accepts (whatever the weight it gave them).
  virtual bool AccepteTout(const TListeFormatsCompressionHttp& AFormats) = 0;
  virtual void Compresser(TBytes& AOctets) = 0;
};

class TCompresseurHttp : public TObjetInterfacable, public virtual ICompresseurHttp {
  CY_CLASSE(TCompresseurHttp, TObjetInterfacable)
  CY_INTERFACES(ICompresseurHttp)
 public:
  bool Accepte(const String&) override { return false; }
  bool AccepteTout(const TListeFormatsCompressionHttp& AFormats) override;
  // The coding this compressor produces ("gzip", "deflate").
  virtual String Codage() const = 0;
};

class TCompresseurGZip : public TCompresseurHttp {
  CY_CLASSE(TCompresseurGZip, TCompresseurHttp)
 public:
  bool Accepte(const String& ANom) override;
  void Compresser(TBytes& AOctets) override;
  String Codage() const override { return u"gzip"; }
};

// Raw deflate, without zlib header.
class TCompresseurDeflate : public TCompresseurHttp {
  CY_CLASSE(TCompresseurDeflate, TCompresseurHttp)
 public:
  bool Accepte(const String& ANom) override;
  void Compresser(TBytes& AOctets) override;
  String Codage() const override { return u"deflate"; }
};

class TGestionnaireCompresseursHttp {
 public:
  void AjouterCompresseur(TCompresseurHttp* ACompresseur);
  // While off nothing is compressed.
  bool Actif = false;

  // AEntree read from its start. True when a response can be sent: the body
  // in ASortie (always created, the caller's), compressed or not, with the
  // coding in ACodage; false when the client accepts no coding we have.
  bool CompresserStream(TStream& AEntree, std::unique_ptr<TBytesStream>& ASortie,
                        const TEchangeConnexionHttp& AEchange, String& ACodage, bool& ACompresse);
  // The same from the value of Accept-Encoding.
  bool CompresserStream(TStream& AEntree, std::unique_ptr<TBytesStream>& ASortie,
                        const TListeFormatsCompressionHttp& AFormats, String& ACodage, bool& ACompresse);

 private:
  TArray<IPtr<TCompresseurHttp>> FCompresseurs;
};

}  // namespace cy

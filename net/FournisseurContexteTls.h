// The TLS side of the HTTPS listeners: one OpenSSL server context per
// address and port, built from the certificate bindings file (TLS 1.2 at
// least, the certificate chosen by the name the client asks for among the
// host-name bindings of the port, else the address binding).
#pragma once

#include <memory>

#include "net/ApiServeurHttp.h"

namespace cy {

class TFournisseurContexteTls : public IFournisseurContexteTls {
 public:
  // Reads the bindings now (AFichier, or FichierLiaisonsCertificats() when
  // empty); raises the messages of TAdminConfigHttp::ListerLiaisonsCertificats.
  explicit TFournisseurContexteTls(const String& AFichier = String());
  ~TFournisseurContexteTls() override;
  TFournisseurContexteTls(const TFournisseurContexteTls&) = delete;
  TFournisseurContexteTls& operator=(const TFournisseurContexteTls&) = delete;

  // The SSL_CTX of the listener on that address (empty, "+", "*", "0.0.0.0"
  // or "::" for every address) and port, built on the first call and kept
  // while the provider lives. Its certificate is the binding of that exact
  // address, else the default binding of the port (0.0.0.0, then [::]); the
  // host-name bindings of the port are offered by server name. Each binding
  // used is checked first (VerifierCertificatServeur). None when the port has
  // no binding or one of them is invalid: ARaison and MessageErreur then
  // say why.
  void* ContexteTls(const String& AAdresse, Word APort, String& ARaison) override;
  void* ContexteTls(const String& AAdresse, Word APort);
  // The reason of the last refusal of ContexteTls; empty after a success.
  String MessageErreur() const;

 private:
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
};

}  // namespace cy

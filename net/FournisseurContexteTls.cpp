#include "net/FournisseurContexteTls.h"

#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <map>
#include <mutex>
#include <string>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "net/AdminConfigHttp.h"
#include "net/AdressesIp.h"
#include "net/VerificationCertificatServeur.h"

namespace cy {

namespace detail_FournisseurContexteTls {
struct TLibererContexte {
  void operator()(SSL_CTX* P) const { SSL_CTX_free(P); }
};
using TContexte = std::unique_ptr<SSL_CTX, TLibererContexte>;
}  // namespace detail_FournisseurContexteTls
using detail_FournisseurContexteTls::TContexte;

CY_RESOURCESTRING(FournisseurContexteTls, SContexteTlsImpossible,
                  u"Le contexte TLS de la liaison pour %0:s:%1:s n'a pas pu être créé (%2:s) : %3:s");

namespace {

// The contexts of the host-name bindings of one listener, by lower-case name.
// Owned by the listener's context (released with it), so a handshake under
// way never outlives the table it reads.
struct TTableSni {
  std::map<std::string, SSL_CTX*> Hotes;
  bool AvecCertificatParDefaut = false;
  ~TTableSni() {
    for (auto& [LNom, LContexte] : Hotes) SSL_CTX_free(LContexte);
  }
};

void LibererTableSni(void*, void* APtr, CRYPTO_EX_DATA*, int, long, void*) { delete static_cast<TTableSni*>(APtr); }

int IndexTableSni() {
  static const int sIndex = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, &LibererTableSni);
  return sIndex;
}

// Called on every handshake, with or without a server name.
int ChoisirParNomServeur(SSL* ASsl, int* AAlerte, void* AArg) {
  const auto* LTable = static_cast<const TTableSni*>(AArg);
  if (const char* LNom = SSL_get_servername(ASsl, TLSEXT_NAMETYPE_host_name)) {
    std::string LMinuscules(LNom);
    for (char& C : LMinuscules)
      if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
    if (!LMinuscules.empty() && LMinuscules.back() == '.') LMinuscules.pop_back();
    const auto It = LTable->Hotes.find(LMinuscules);
    if (It != LTable->Hotes.end()) {
      if (!SSL_set_SSL_CTX(ASsl, It->second)) {
        *AAlerte = SSL_AD_INTERNAL_ERROR;
        return SSL_TLSEXT_ERR_ALERT_FATAL;
      }
      return SSL_TLSEXT_ERR_OK;
    }
  }
  if (LTable->AvecCertificatParDefaut) return SSL_TLSEXT_ERR_OK;
  // No certificate for this name and no address binding to fall back on.
  *AAlerte = SSL_AD_UNRECOGNIZED_NAME;
  return SSL_TLSEXT_ERR_ALERT_FATAL;
}

[[noreturn]] void LeverOpenSsl(const TypeLiaisonCertificat* ALiaison, const char16_t* AFonction) {
  const unsigned long LCode = ERR_peek_last_error();
  char LTexte[256] = "";
  if (LCode != 0) ERR_error_string_n(LCode, LTexte, sizeof LTexte);
  ERR_clear_error();
  throw Exception(SContexteTlsImpossible, ALiaison ? ALiaison->StrHote : String(),
                  ALiaison ? ALiaison->StrPortTcp : String(), String(AFonction), UTF8ToString(LTexte));
}

// A server context with the settings every listener shares.
SSL_CTX* NouveauContexte(const TypeLiaisonCertificat* ALiaison) {
  SSL_CTX* C = SSL_CTX_new(TLS_server_method());
  if (!C) LeverOpenSsl(ALiaison, u"SSL_CTX_new");
  if (SSL_CTX_set_min_proto_version(C, TLS1_2_VERSION) != 1) {
    SSL_CTX_free(C);
    LeverOpenSsl(ALiaison, u"SSL_CTX_set_min_proto_version");
  }
  SSL_CTX_set_options(C, SSL_OP_NO_RENEGOTIATION | SSL_OP_CIPHER_SERVER_PREFERENCE | SSL_OP_NO_COMPRESSION);
  SSL_CTX_set_mode(C, SSL_MODE_RELEASE_BUFFERS);
  return C;
}

// Checks the binding and puts its certificate, key and chain in the context.
void ChargerLiaison(SSL_CTX* C, const TypeLiaisonCertificat& L) {
  TypeFichiersLiaison F;
  try {
    F = L.LireFichiers();
    VerifierCertificatServeur(F.Certificat, F.Chaine);
  } catch (Exception& E) {
    E.SetMessage(Format(LoadResString(SLiaisonInvalide), L.StrHote, L.StrPortTcp, E.Message()));
    throw;
  }
  if (SSL_CTX_use_certificate(C, F.Certificat->GetContexte(false)) != 1) LeverOpenSsl(&L, u"SSL_CTX_use_certificate");
  if (SSL_CTX_use_PrivateKey(C, F.ClePrivee.get()) != 1) LeverOpenSsl(&L, u"SSL_CTX_use_PrivateKey");
  if (SSL_CTX_check_private_key(C) != 1) LeverOpenSsl(&L, u"SSL_CTX_check_private_key");
  for (const IPtr<ICertificat>& X : F.Chaine)
    if (SSL_CTX_add1_chain_cert(C, X->GetContexte(false)) != 1) LeverOpenSsl(&L, u"SSL_CTX_add1_chain_cert");
}

bool EstTousHotes(const String& A) {
  return A.empty() || A == u"+" || A == u"*" || A == u"0.0.0.0" || A == u"::" || A == u"[::]";
}

bool EstAdresseNulle(const TypeAdresseSocket& A) {
  const TBytes O = A.ss_family == AF_INET ? GetOctetsIPv4(A) : GetOctetsIPv6(A);
  return std::all_of(O.begin(), O.end(), [](Byte B) { return B == 0; });
}

}  // namespace

struct TFournisseurContexteTls::TEtat {
  std::mutex Verrou;
  TArray<TypeLiaisonCertificat> Liaisons;
  std::map<std::string, TContexte> Contextes;
  String MessageErreur;

  SSL_CTX* Construire(const String& AAdresse, Word APort) {
    const String LPort = UIntToStr(APort);
    TBytes LIp;
    const bool LTous = EstTousHotes(AAdresse);
    if (!LTous && !EssayerTexteEnAdresseIp(AAdresse.size() > 2 && AAdresse.front() == u'[' && AAdresse.back() == u']'
                                               ? AAdresse.substr(1, AAdresse.size() - 2)
                                               : AAdresse,
                                           LIp))
      throw Exception(STexteAdresseIpInvalide, AAdresse);

    // The address binding: the listener's own address first, then the
    // default host of its family (of IPv4 first for every address).
    const TypeLiaisonCertificat* LParAdresse = nullptr;
    int LRang = 3;
    std::vector<const TypeLiaisonCertificat*> LParNom;
    for (const TypeLiaisonCertificat& L : Liaisons) {
      if (L.StrPortTcp != LPort) continue;
      if (!L.Hote.empty()) {
        LParNom.push_back(&L);
        continue;
      }
      const bool LIPv4 = L.MasqueReseau.ss_family == AF_INET;
      int R = 3;
      if (EstAdresseNulle(L.MasqueReseau)) {
        if (LTous)
          R = LIPv4 ? 1 : 2;
        else if (LIPv4 == (LIp.size() == 4))
          R = 1;
      } else if (!LTous) {
        const TBytes O = LIPv4 ? GetOctetsIPv4(L.MasqueReseau) : GetOctetsIPv6(L.MasqueReseau);
        if (O == LIp) R = 0;
      }
      if (R < LRang) {
        LRang = R;
        LParAdresse = &L;
      }
    }
    if (!LParAdresse && LParNom.empty()) throw Exception(SAucuneLiaisonPort, Integer(APort));

    TContexte LDefaut(NouveauContexte(LParAdresse));
    if (LParAdresse) ChargerLiaison(LDefaut.get(), *LParAdresse);
    auto* LTable = new TTableSni;
    LTable->AvecCertificatParDefaut = LParAdresse != nullptr;
    if (SSL_CTX_set_ex_data(LDefaut.get(), IndexTableSni(), LTable) != 1) {
      delete LTable;
      LeverOpenSsl(LParAdresse, u"SSL_CTX_set_ex_data");
    }
    for (const TypeLiaisonCertificat* L : LParNom) {
      TContexte LHote(NouveauContexte(L));
      ChargerLiaison(LHote.get(), *L);
      LTable->Hotes.emplace(UTF8Encode(L->Hote), LHote.release());
    }
    SSL_CTX_set_tlsext_servername_callback(LDefaut.get(), &ChoisirParNomServeur);
    SSL_CTX_set_tlsext_servername_arg(LDefaut.get(), LTable);
    return LDefaut.release();
  }
};

TFournisseurContexteTls::TFournisseurContexteTls(const String& AFichier) : FEtat(std::make_unique<TEtat>()) {
  FEtat->Liaisons = TAdminConfigHttp(AFichier).ListerLiaisonsCertificats();
}

TFournisseurContexteTls::~TFournisseurContexteTls() = default;

void* TFournisseurContexteTls::ContexteTls(const String& AAdresse, Word APort) {
  String LRaison;
  return ContexteTls(AAdresse, APort, LRaison);
}

void* TFournisseurContexteTls::ContexteTls(const String& AAdresse, Word APort, String& ARaison) {
  std::lock_guard L(FEtat->Verrou);
  ARaison.clear();
  const std::string LCle = UTF8Encode(EstTousHotes(AAdresse) ? String() : AAdresse) + "#" + std::to_string(APort);
  if (const auto It = FEtat->Contextes.find(LCle); It != FEtat->Contextes.end()) {
    FEtat->MessageErreur.clear();
    return It->second.get();
  }
  try {
    TContexte C(FEtat->Construire(AAdresse, APort));
    SSL_CTX* R = C.get();
    FEtat->Contextes.emplace(LCle, std::move(C));
    FEtat->MessageErreur.clear();
    return R;
  } catch (const Exception& E) {
    FEtat->MessageErreur = E.Message();
  } catch (const std::exception& E) {
    FEtat->MessageErreur = UTF8ToString(E.what());
  }
  ERR_clear_error();
  ARaison = FEtat->MessageErreur;
  return nullptr;
}

String TFournisseurContexteTls::MessageErreur() const {
  std::lock_guard L(FEtat->Verrou);
  return FEtat->MessageErreur;
}

}  // namespace cy

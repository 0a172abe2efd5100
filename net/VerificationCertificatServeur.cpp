#include "net/VerificationCertificatServeur.h"

#include <openssl/err.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Format.h"

namespace cy {

namespace {

constexpr Int64 cMsEntre1601Et1970 = 11644473600000LL;

Int64 MaintenantDepuis1601() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + cMsEntre1601Et1970;
}

[[noreturn]] void LeverErreurOpenSsl(const char16_t* AFonction) {
  const unsigned long LCode = ERR_peek_last_error();
  char LTexte[256] = "";
  if (LCode != 0) ERR_error_string_n(LCode, LTexte, sizeof LTexte);
  ERR_clear_error();
  throw Exception(SCertificatNeConvientPas, Cardinal(LCode), UTF8ToString(LTexte), String(AFonction));
}

struct TLibererMagasin {
  void operator()(X509_STORE* P) const { X509_STORE_free(P); }
};
struct TLibererContexteMagasin {
  void operator()(X509_STORE_CTX* P) const { X509_STORE_CTX_free(P); }
};
struct TLibererPile {
  void operator()(STACK_OF(X509) * P) const { sk_X509_pop_free(P, X509_free); }
};

// The chain is built as far as it goes: trust and policy errors are not ours
// to judge here, so the verification goes on past each of them.
int ContinuerMalgreErreur(int, X509_STORE_CTX*) { return 1; }

// Adds the certificates of a machine store that may be missing (an absent
// store folder is an empty store).
void AjouterMagasinMachine(X509_STORE* AMagasin, const char16_t* ANom) {
  TArray<IPtr<ICertificat>> LCertificats;
  try {
    LCertificats = OuvrirMagasinSysteme(ANom, true)->GetCertificats();
  } catch (const Exception&) {
    return;
  }
  for (const IPtr<ICertificat>& C : LCertificats)
    if (X509* X = C->GetContexte(false)) X509_STORE_add_cert(AMagasin, X);  // an already present one is ignored
  ERR_clear_error();
}

void VerifierChaine(const IPtr<ICertificat>& ACertificat, const TArray<IPtr<ICertificat>>& AChaine) {
  std::unique_ptr<X509_STORE, TLibererMagasin> LMagasin(X509_STORE_new());
  if (!LMagasin) LeverErreurOpenSsl(u"X509_STORE_new");
  X509_STORE_set_default_paths(LMagasin.get());
  ERR_clear_error();  // a system without a trust store is only a store without roots
  AjouterMagasinMachine(LMagasin.get(), u"ROOT");
  AjouterMagasinMachine(LMagasin.get(), u"CA");

  std::unique_ptr<STACK_OF(X509), TLibererPile> LIntermediaires(sk_X509_new_null());
  if (!LIntermediaires) LeverErreurOpenSsl(u"sk_X509_new_null");
  for (const IPtr<ICertificat>& C : AChaine) {
    X509* X = C ? C->GetContexte(false) : nullptr;
    if (!X) continue;
    X509_up_ref(X);
    if (!sk_X509_push(LIntermediaires.get(), X)) {
      X509_free(X);
      LeverErreurOpenSsl(u"sk_X509_push");
    }
  }

  std::unique_ptr<X509_STORE_CTX, TLibererContexteMagasin> LContexte(X509_STORE_CTX_new());
  if (!LContexte) LeverErreurOpenSsl(u"X509_STORE_CTX_new");
  if (X509_STORE_CTX_init(LContexte.get(), LMagasin.get(), ACertificat->GetContexte(false), LIntermediaires.get()) != 1)
    LeverErreurOpenSsl(u"X509_STORE_CTX_init");
  X509_STORE_CTX_set_verify_cb(LContexte.get(), &ContinuerMalgreErreur);
  if (X509_verify_cert(LContexte.get()) < 0) LeverErreurOpenSsl(u"X509_verify_cert");
  ERR_clear_error();

  // The chain reaches a root when its last element is self-issued (subject
  // and issuer alike; its key usages are not in question here); otherwise the
  // issuer of that element is on neither the machine nor the binding.
  STACK_OF(X509)* LElements = X509_STORE_CTX_get0_chain(LContexte.get());
  const int N = LElements ? sk_X509_num(LElements) : 0;
  if (N == 0) LeverErreurOpenSsl(u"X509_STORE_CTX_get0_chain");
  X509* LDernier = sk_X509_value(LElements, N - 1);
  if (X509_NAME_cmp(X509_get_subject_name(LDernier), X509_get_issuer_name(LDernier)) != 0) throw Exception(SCertificatChaineIncomplete);
}

}  // namespace

String DateHeureLocaleDepuis1601(Int64 AMsDepuis1601) {
  Int64 LSecondes = AMsDepuis1601 / 1000 - cMsEntre1601Et1970 / 1000;
  if (AMsDepuis1601 % 1000 < 0) --LSecondes;  // before 1601: floor, not truncation
  const std::time_t T = static_cast<std::time_t>(LSecondes);
  std::tm L{};
  if (!::localtime_r(&T, &L)) return String();
  return Format(u"%.2d/%.2d/%.4d %.2d:%.2d:%.2d", Integer(L.tm_mday), Integer(L.tm_mon + 1),
                Integer(L.tm_year + 1900), Integer(L.tm_hour), Integer(L.tm_min), Integer(L.tm_sec));
}

void VerifierCertificatServeur(const IPtr<ICertificat>& ACertificat, const TArray<IPtr<ICertificat>>& AChaine) {
  if (!ACertificat) throw Exception(SCertificatIntrouvable);
  if ((ACertificat->GetUsagesEtendus() & cUsageEtenduAuthentificationServeur) == 0)
    throw Exception(SCertificatPasServeur);
  if (!ACertificat->PossedeClePrivee()) throw Exception(SCertificatSansClePrivee);
  const Int64 LMaintenant = MaintenantDepuis1601();
  const Int64 LDebut = ACertificat->GetDebutValidite();
  const Int64 LFin = ACertificat->GetFinValidite();
  if (LMaintenant < LDebut || LMaintenant > LFin)
    throw Exception(SCertificatValiditeLimitee, DateHeureLocaleDepuis1601(LDebut), DateHeureLocaleDepuis1601(LFin));
  VerifierChaine(ACertificat, AChaine);
}

}  // namespace cy

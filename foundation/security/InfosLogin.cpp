#include "foundation/security/InfosLogin.h"

#include "foundation/base/CodageLE.h"
#include "foundation/base/Format.h"
#include "foundation/base/MetaInfo.h"
#include "foundation/serialisation/ExpansionServiceInvocable.h"
#include "foundation/serialisation/ServiceInvocable.h"

namespace cy {

CY_DEFINIR_RECORD(TypeReponseIdentificationASUtilisateur)
CY_IMPLEMENTER_SERVICE(IServiceASAuthentification)
CY_IMPLEMENTER_SERVICE(IServiceASAuthentificationAsync)

TInfosLogin::TInfosLogin(const String& ATexte1, Byte ANombre, const String& ATexte2, Byte ACode1, Byte ACode2,
                         Byte ACode3, Byte ACode4)
    : FTexte1(ATexte1), FNombre(ANombre), FTexte2(ATexte2), FCode1(ACode1), FCode2(ACode2), FCode3(ACode3),
      FCode4(ACode4) {}

String TInfosLogin::GetDescription() { return Format(u"%s ()", ClassName()); }

String TexteGenreToken(Byte AGenre) {
  switch (AGenre) {
    case 0: return u"SAV";
    case 1: return u"Mobile";
    case 2: return u"SSO";
    case 3: return u"SAVAppli";
    case 4: return u"Relogin";
    default: return u"???";
  }
}

TInfosLoginParToken::TInfosLoginParToken(IInfosLogin* AInfosLogin, Byte AMode, const TypeMotDePasseOffusque& AToken)
    : FToken(AToken) {
  if (AInfosLogin) {
    FNombre = AInfosLogin->GetNombre();
    FTexte2 = AInfosLogin->GetTexte2();
    FCode1 = AInfosLogin->GetCode1();
    FCode4 = AInfosLogin->GetCode4();
    FCode3 = AInfosLogin->GetCode3();
  }
  FCode2 = 2;
  if (FCode3 == 9) {
    if (AMode == 0)
      FCode3 = 3;
    else if (AMode == 2)
      FCode3 = 5;
  }
  FGenreToken = 4;
}

String TInfosLoginParToken::GetDescription() {
  return Format(u"%s (token=%s)", ClassName(), String(cMasqueValeurSecrete));
}

TBytes TypeReponseAuthentificationASUtilisateur::EnOctets() const {
  TBytes R;
  R.reserve(5 + SecretChiffrement.size());
  AjouterLE<Cardinal>(R, IdentUtilisateur);
  R.push_back(NecessiteCreationSuperAdministrateur ? 1 : 0);
  R.insert(R.end(), SecretChiffrement.begin(), SecretChiffrement.end());
  return R;
}

TypeReponseAuthentificationASUtilisateur TypeReponseAuthentificationASUtilisateur::DepuisOctets(const TBytes& AOctets) {
  if (AOctets.size() < 5) throw Exception(SReponseAuthentificationTronquee);
  TypeReponseAuthentificationASUtilisateur R;
  R.IdentUtilisateur = LireLE<Cardinal>(AOctets.data());
  R.NecessiteCreationSuperAdministrateur = AOctets[4] != 0;
  R.SecretChiffrement.assign(AOctets.begin() + 5, AOctets.end());
  return R;
}

ESAEchecAuthentification::ESAEchecAuthentification(String AMessage)
    : EExceptionSerialisable(AMessage.empty() ? LoadResString(SEchecAuthentificationDefaut) : std::move(AMessage)) {}

ESANonAutorise::ESANonAutorise(String) : EExceptionSerialisable(LoadResString(SNonAutorise)) {}

// Declared here rather than in the header: the interlocutors of the data engine
// have a text of the same name.
CY_RESOURCESTRING(InfosLogin, SServiceNonDisponible, u"Service non disponible : %s");

namespace detail_InfosLogin {

[[noreturn]] void NonDisponible(const char16_t* AOperation) { throw Exception(SServiceNonDisponible, String(AOperation)); }

class TServiceASAuthentificationNonConstruit : public TServiceInvocable,
                                               public virtual IServiceASAuthentification,
                                               public virtual IServiceASAuthentificationAsync {
  CY_CLASSE(TServiceASAuthentificationNonConstruit, TServiceInvocable)
  CY_INTERFACES(IServiceASAuthentification, IServiceASAuthentificationAsync)
 public:
  // Without a proxy list it answers direct calls only.
  explicit TServiceASAuthentificationNonConstruit(TListeProxiesServicesInvocables* AServeur = nullptr)
      : TServiceInvocable(AServeur) {}
  TBytes AuthentificationNecessaire(Boolean, TBytes) override { NonDisponible(u"AuthentificationNecessaire"); }
  TBytes InitialiserLogin() override { NonDisponible(u"InitialiserLogin"); }
  TypeReponseIdentificationASUtilisateur IdentifierUtilisateur(TBytes, TBytes) override {
    NonDisponible(u"IdentifierUtilisateur");
  }
  TBytes AuthentifierUtilisateur(TBytes, TBytes) override { NonDisponible(u"AuthentifierUtilisateur"); }
  Boolean SeLoguer(TBytes, TypeJetonLogin&, String&) override { NonDisponible(u"SeLoguer"); }
  TypeEtatBaseUtilisateurPrete BaseUtilisateursPrete() override { NonDisponible(u"BaseUtilisateursPrete"); }
  void SeDeloguer() override { NonDisponible(u"SeDeloguer"); }

 protected:
  void DefinirProxies() override {
    if (!Liste()) return;
    AjouterProxyGenerique<IServiceASAuthentification>();
    // Logging out awaits no answer.
    AjouterProxyGenerique<IServiceASAuthentificationAsync>(0xFFFFFFFFu, true);
  }
};

// Both exceptions can be read back from the client-server channel.
const bool sDeclarations = [] {
  TSectionCritiqueMetaInfo L;
  EExceptionSerialisable::DeclarerMetaInfoClasse<ESAEchecAuthentification>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<ESANonAutorise>();
  return true;
}();
}  // namespace detail_InfosLogin

IPtr<IServiceASAuthentification> CreerServiceASAuthentificationNonConstruit() {
  return IPtr<IServiceASAuthentification>(Construire<detail_InfosLogin::TServiceASAuthentificationNonConstruit>());
}

IPtr<IServiceASAuthentificationAsync> CreerServiceASAuthentificationAsyncNonConstruit() {
  return IPtr<IServiceASAuthentificationAsync>(
      Construire<detail_InfosLogin::TServiceASAuthentificationNonConstruit>());
}

IPtr<IServiceASAuthentification> CreerServiceASAuthentificationNonConstruit(TListeProxiesServicesInvocables* AServeur) {
  if (!AServeur) throw EArgumentNilException(SArgumentInvalid);
  return IPtr<IServiceASAuthentification>(Construire<detail_InfosLogin::TServiceASAuthentificationNonConstruit>(AServeur));
}

}  // namespace cy

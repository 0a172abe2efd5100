#include "foundation/security/ChiffreurDefiLogin.h"

#include <mutex>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/security/Chiffreur.h"
#include "foundation/security/FichierSecretDeploiement.h"
#include "foundation/security/SecretAuthentification.h"

namespace cy {

namespace detail_ChiffreurDefiLogin {

std::mutex gVerrouCle;
TBytes gCleOffusquee;  // empty: none configured

bool TailleCleValide(std::size_t N) { return N == 16 || N == 24 || N == 32; }

}  // namespace detail_ChiffreurDefiLogin

using namespace detail_ChiffreurDefiLogin;

IPtr<IChiffreur> CreerChiffreurDefiLogin(const TypeLoginOffusque& ALogin, const TypeMotDePasseOffusque& AMotDePasse) {
  return CreerChiffreurDefiLogin(ALogin, ALogin.ModeComparaison, AMotDePasse);
}

IPtr<IChiffreur> CreerChiffreurDefiLogin(const TypeLoginOffusque& ALogin, const TypeModeComparaison& AModeComparaison,
                                         const TypeMotDePasseOffusque& AMotDePasse) {
  String LLogin = ALogin.EnClair();
  String LReplie = ReplierTexteAuthentification(LLogin, AModeComparaison);
  EffacerTexte(LLogin);
  String LMotDePasse = AMotDePasse.EnClair();
  String LSecret = u"$" + LReplie + u"-" + LMotDePasse + u"$";
  EffacerTexte(LReplie);
  EffacerTexte(LMotDePasse);
  IPtr<IChiffreur> R;
  try {
    R = CreerChiffreurAESDepuisSecret(LSecret);
  } catch (...) {
    EffacerTexte(LSecret);
    throw;
  }
  EffacerTexte(LSecret);
  return R;
}

void DefinirCleChiffrementUrlICal(const TBytes& ACle) {
  if (!TailleCleValide(ACle.size())) throw Exception(SCleICalMalFormee, String(u"-"));
  TBytes LOffusquee = OffusquerOctets(ACle);
  std::lock_guard L(gVerrouCle);
  gCleOffusquee = std::move(LOffusquee);
}

void ChargerCleChiffrementUrlICal(const String& AChemin) {
  std::vector<TBytes> LValeurs =
      LireFichierSecretDeploiement(AChemin, {u"cle"},
                                   {SCleICalIntrouvable, SCleICalNonProtegee, SCleICalMalFormee, SCleICalNonOrdinaire,
                                    SCleICalProprietaire});
  TBytes& LCle = LValeurs[0];
  if (!TailleCleValide(LCle.size())) {
    EffacerEtVider(LCle);
    throw Exception(SCleICalMalFormee, AChemin);
  }
  DefinirCleChiffrementUrlICal(LCle);
  EffacerEtVider(LCle);
}

bool CleChiffrementUrlICalDefinie() {
  std::lock_guard L(gVerrouCle);
  return !gCleOffusquee.empty();
}

void OublierCleChiffrementUrlICal() {
  std::lock_guard L(gVerrouCle);
  EffacerEtVider(gCleOffusquee);
}

String CalculerJetonICalSecurise(Byte AGenreEspace, Byte AGenreRessourceInternet, const String& APremiereLettre,
                                 const String& AHashCle) {
  TBytes LOffusquee;
  {
    std::lock_guard L(gVerrouCle);
    LOffusquee = gCleOffusquee;
  }
  if (LOffusquee.empty()) throw Exception(SCleICalNonConfiguree);
  const String LTexte = IntToStr(AGenreEspace) + u"\u25CC" + IntToStr(AGenreRessourceInternet) + u"\u25CC" +
                        APremiereLettre + u"\u25CC" + AHashCle;
  TBytes LCle = DesoffusquerOctets(LOffusquee);
  IPtr<IChiffreur> LChiffreur;
  try {
    LChiffreur = CreerChiffreurAES(LCle, TBytes());
  } catch (...) {
    EffacerEtVider(LCle);
    throw;
  }
  EffacerEtVider(LCle);
  const std::string LUtf8 = UTF8Encode(LTexte);
  const TBytes LChiffre = LChiffreur->Chiffrer(LUtf8.data(), static_cast<Integer>(LUtf8.size()));
  return OctetsEnHexa(LChiffre, true);
}

}  // namespace cy

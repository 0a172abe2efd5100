#include "domain/vocabulaire/ImplFournisseurIdentifiantPourICal.h"

#include "foundation/base/Chaine.h"
#include "foundation/base/Format.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/system/Hachage.h"

namespace cy {

String TGestionIdentifiantDeRessource::FormerIdentifiant(TypeGenreRessourceSourceIdentifiant AGenre,
                                                         const String& ANom, const String& ATexte) {
  const std::string LUtf8 = UTF8Encode(ATexte);
  const TBytes LEmpreinte = CalculerMD5(LUtf8.data(), static_cast<Cardinal>(LUtf8.size()));
  if (LEmpreinte.size() != 16) throw ErreurTailleHachage();
  return Format(u"%0:.2d%1:.1s%2:s", static_cast<Integer>(AGenre), ANom, OctetsEnHexa(LEmpreinte, true));
}

void TGestionIdentifiantDeRessource::CreerIdentifiant(Cardinal ANumeroSourceIdentifiant, Cardinal ANumeroRessource) {
  String LTexte, LNom;
  GetTexteEtNom(ANumeroRessource, LTexte, LNom);
  if (LNom.empty()) return;
  EnregistrerIdentifiant(ANumeroRessource, ANumeroSourceIdentifiant, FormerIdentifiant(FGenreRessource, LNom, LTexte));
}

void TGestionIdentifiantDeRessource::CreerIdentifiantDeRessourceEtSourceIdentifiant(Cardinal ANumeroRessource,
                                                                                    Cardinal ANumeroSourceIdentifiant) {
  if (GetIdentifiantExistant(ANumeroSourceIdentifiant, ANumeroRessource) == 0)
    CreerIdentifiant(ANumeroSourceIdentifiant, ANumeroRessource);
}

bool TGestionIdentifiantDeRessource::GetIdentifiantsDeRessource(Cardinal ANumeroRessource,
                                                                Cardinal ANumeroSourceIdentifiant,
                                                                String& APremiereLettre, String& AHash) {
  APremiereLettre.clear();
  AHash.clear();
  const Cardinal R = GetIdentifiantExistant(ANumeroSourceIdentifiant, ANumeroRessource);
  if (R == 0) return false;
  AHash = GetTexteIdentifiant(R);
  String LTexte, LNom;
  GetTexteEtNom(ANumeroRessource, LTexte, LNom);
  if (LNom.empty()) return false;
  APremiereLettre = LNom.substr(0, 1);
  return true;
}

void TGestionIdentifiantDeRessource::PreparerIdentifiants(Cardinal ANumeroSourceIdentifiant,
                                                          const String& APremiereLettre) {
  for (Cardinal N : GetRessourcesCommencantPar(ANumeroSourceIdentifiant, APremiereLettre))
    CreerIdentifiant(ANumeroSourceIdentifiant, N);
}

TGestionIdentifiantDeRessource& TFournisseurIdentifiantPourICal::Gestion(TypeGenreRessourceSourceIdentifiant AGenre) {
  if (AGenre > RP_AjoutRetrait || !FGestionsIdentifiants[AGenre]) throw Exception(SGenreNonGere);
  return *FGestionsIdentifiants[AGenre];
}

void TFournisseurIdentifiantPourICal::CreerIdentifiantDeRessource(TypeGenreRessourceSourceIdentifiant AGenre,
                                                                  Cardinal ANumeroRessource) {
  Gestion(AGenre).CreerIdentifiantDeRessourceEtSourceIdentifiant(ANumeroRessource, GetNumeroSourceIdentifiant());
}

bool TFournisseurIdentifiantPourICal::GetInformationsICalDeRessource(TypeGenreRessourceSourceIdentifiant AGenre,
                                                                     Cardinal ANumeroRessource,
                                                                     String& APremiereLettre, String& AHashCle) {
  APremiereLettre.clear();
  AHashCle.clear();
  return Gestion(AGenre).GetIdentifiantsDeRessource(ANumeroRessource, GetNumeroSourceIdentifiant(), APremiereLettre,
                                                    AHashCle);
}

void TFournisseurIdentifiantPourICal::PreparerIdentifiantsDeRessources(TypeGenreRessourceSourceIdentifiant AGenre,
                                                                       const String& APremiereLettre) {
  Gestion(AGenre).PreparerIdentifiants(GetNumeroSourceIdentifiant(), APremiereLettre);
}

}  // namespace cy

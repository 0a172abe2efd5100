#include "foundation/runtime/ConfigurationModeles.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <stdio.h>

#include "foundation/base/Chaine.h"
#include "foundation/base/CodageLE.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Format.h"
#include "foundation/runtime/I_DossiersProgramme.h"
#include "foundation/system/BVDirectory.h"
#include "foundation/system/BVFile.h"
#include "foundation/system/BVPath.h"

namespace cy {


namespace {

const char16_t* const cExtensionModele = u".mxcfg";

String AvecSeparateur(const String& ADossier) {
  if (ADossier.empty() || ADossier.back() == u'/') return ADossier;
  return ADossier + u"/";
}

// Whether an XML text is a settings document: well formed, root "ROOT". No
// DTD, no entity expansion, no network.
bool EstDocumentConfiguration(const std::string& ATexte) {
  xmlDocPtr D = xmlReadMemory(ATexte.data(), static_cast<int>(ATexte.size()), nullptr, nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!D) return false;
  const xmlNode* R = xmlDocGetRootElement(D);
  const bool LOk = R && xmlStrcmp(R->name, reinterpret_cast<const xmlChar*>("ROOT")) == 0 && !D->intSubset;
  xmlFreeDoc(D);
  return LOk;
}

bool LireEntierPositif(const String& S, Cardinal& AValeur) {
  if (S.empty() || S.size() > 9) return false;
  Cardinal V = 0;
  for (Char C : S) {
    if (C < u'0' || C > u'9') return false;
    V = V * 10 + (C - u'0');
  }
  AValeur = V;
  return true;
}

}  // namespace

// ---- Persistence list ---------------------------------------------------------

IPtr<IPersistanceParametresApplicatif> TListePersistanceParametresApplicatif::GetPersistance(
    TypeNiveauDossierSpecial ANiveau) {
  auto It = FPersistances.find(ANiveau);
  return It == FPersistances.end() ? nullptr : It->second;
}

void TListePersistanceParametresApplicatif::AjouterPersistance(IPersistanceParametresApplicatif* APersistance) {
  IPtr<IPersistanceParametresApplicatif> L(APersistance);
  const auto LNiveau = APersistance->GetNiveauDossierSpecial();
  if (FPersistances.count(LNiveau)) throw EListError(SDuplicateItem);
  FPersistances[LNiveau] = L;
}

// ---- Models -------------------------------------------------------------------

TRecuperateurConfiguration::TRecuperateurConfiguration(IInformationApplication* AInformationApplication,
                                                       const String& ADossierCommun,
                                                       const String& ADossierApplication)
    : FInformationApplication(AInformationApplication), FDossierCommun(ADossierCommun) {
  // Models of older releases lay in the application's own folder.
  try {
    const String LSource = AvecSeparateur(ADossierApplication);
    if (LSource.empty()) return;
    const String LCible = GetRepertoireModeles();
    if (LCible.empty()) return;
    for (const auto& E : TDirectory::GetEntrees(LSource, cExtensionModele)) {
      if (E.EstDossier) continue;
      TDirectory::CreateDirectory(LCible, 0700);
      std::rename(UTF8Encode(LSource + E.Nom).c_str(), UTF8Encode(LCible + E.Nom).c_str());
    }
  } catch (...) {
  }
}

namespace {
String DossierModelesCommun(IDossierSpecial* D) {
  try {
    return D->GetDossier(cBaseDonneesCommunes, NDS_ApplicationCommun, cOptionDossierCreer | cOptionDossierAvecPays,
                         String());
  } catch (const Exception&) {
    // Without the special folders: the models are kept nowhere and none is found.
    return String();
  }
}
String DossierApplication(IDossierSpecial* D) {
  try {
    return D->GetDossier(cBaseDonneesCommunes, NDS_Application, 0, String());
  } catch (const Exception&) {
    return String();
  }
}
}  // namespace

TRecuperateurConfiguration::TRecuperateurConfiguration(IInformationApplication* AInformationApplication,
                                                       IDossierSpecial* ADossierSpecial)
    : TRecuperateurConfiguration(AInformationApplication, DossierModelesCommun(ADossierSpecial),
                                 DossierApplication(ADossierSpecial)) {}

String TRecuperateurConfiguration::NomFichierModele(const TypeVersion& AVersion) {
  const TypeVersion V = VersionDeCompatibilite(AVersion);
  return Format(u"%d_%d%s", V.GetNumeroOuZero(0), V.GetNumeroOuZero(1), cExtensionModele);
}

String TRecuperateurConfiguration::GetRepertoireModeles() {
  if (FDossierCommun.empty()) return String();  // no settings folder: no models
  return AvecSeparateur(AvecSeparateur(FDossierCommun) + u"Modeles");
}

String TRecuperateurConfiguration::GetNomFichierConfiguration() {
  if (!FInformationApplication) return GetRepertoireModeles();
  return GetRepertoireModeles() + NomFichierModele(FInformationApplication->GetVersion());
}

bool TRecuperateurConfiguration::ChercherFichierConfiguration(String& ANomFichier) {
  const TypeVersion LReference = FInformationApplication
                                         ? VersionDeCompatibilite(FInformationApplication->GetVersion())
                                         : TypeVersion();
  TypeVersion LMeilleure;
  bool LResultat = false;
  const String LDossier = GetRepertoireModeles();
  if (LDossier.empty()) return false;
  for (const auto& E : TDirectory::GetEntrees(LDossier, cExtensionModele)) {
    if (E.EstDossier) continue;
    const String LBase = E.Nom.substr(0, E.Nom.size() - String(cExtensionModele).size());
    const auto P = LBase.find(u'_');
    if (P == String::npos || LBase.find(u'_', P + 1) != String::npos) continue;
    Cardinal A, B;
    if (!LireEntierPositif(LBase.substr(0, P), A) || !LireEntierPositif(LBase.substr(P + 1), B)) continue;
    const TypeVersion LCandidat{A, B};
    if (TypeVersion::Comparer(LCandidat, LMeilleure) > 0 && TypeVersion::Comparer(LCandidat, LReference) < 0) {
      LMeilleure = LCandidat;
      ANomFichier = LDossier + E.Nom;
      LResultat = true;
    }
  }
  return LResultat;
}

void TRecuperateurConfiguration::EnregistrerConfiguration(const String& ADocumentXml) {
  const String LNom = GetNomFichierConfiguration();
  if (GetRepertoireModeles().empty()) throw EFCreateError(SFCreateErrorEx, LNom, String());
  TDirectory::CreateDirectory(TPath::GetDirectoryName(LNom), 0700);
  const std::string L = UTF8Encode(ADocumentXml);
  TFile::EcrireAtomique(LNom, L.data(), L.size(), 0600);
}

String TRecuperateurConfiguration::LireConfiguration() {
  try {
    String LNom;
    if (!ChercherFichierConfiguration(LNom)) return String();
    TBytes LOctets;
    if (!TFile::TryLireTout(LNom, LOctets)) return String();
    const std::string L(LOctets.begin(), LOctets.end());
    if (!EstDocumentConfiguration(L)) return String();
    return UTF8ToString(L);
  } catch (...) {
    return String();
  }
}

// ---- Customisation streams ----------------------------------------------------

String TGestionnaireFluxPersonnalisationsUtilisateur::NomFichier(const String& ANomBase, Byte AGenreUtilisateur,
                                                                 Cardinal AIdentUtilisateur, Byte AGenreClient,
                                                                 const String& AExtension) {
  String LNomSeul = ANomBase.substr(TPath::GetDirectoryName(ANomBase).size());
  const auto P = LNomSeul.rfind(u'.');
  if (P != String::npos) LNomSeul.resize(P);
  const String LDossierBase = TPath::GetDirectoryName(ANomBase) + Trim(LNomSeul);
  // The numbers are written in lower-case hexadecimal ("01_0000002a_03.util"):
  // files already stored by the other programs of the product are named so.
  const String LNumeros = LowerCase(Format(u"%.2x_%.8x_%.2x", AGenreUtilisateur, AIdentUtilisateur, AGenreClient));
  return Format(u"%s/%s/%s.%s", LDossierBase, u"UTILISATEURS", LNumeros, AExtension);
}

TBytes TGestionnaireFluxPersonnalisationsUtilisateur::RecupererFlux(const String& ANomBase, Byte AGenreUtilisateur,
                                                                    Cardinal AIdentUtilisateur, Byte AGenreClient) {
  const String LUtil = NomFichier(ANomBase, AGenreUtilisateur, AIdentUtilisateur, AGenreClient, u"util");
  TBytes R;
  if (!TFile::Exists(LUtil)) return R;
  if (!TFile::TryLireTout(LUtil, R)) throw EFOpenError(SFOpenErrorEx, LUtil, String());
  const String LImp = NomFichier(ANomBase, AGenreUtilisateur, AIdentUtilisateur, AGenreClient, u"imp");
  TBytes LCompagnon;
  if (TFile::TryLireTout(LImp, LCompagnon)) {
    const Byte LMarque[] = {0x46, 0x69, 0x6D, 0x50};
    R.insert(R.end(), LMarque, LMarque + 4);
    AjouterLE<Cardinal>(R, static_cast<Cardinal>(LCompagnon.size()));
    R.insert(R.end(), LCompagnon.begin(), LCompagnon.end());
  }
  return R;
}

void TGestionnaireFluxPersonnalisationsUtilisateur::SauverFlux(const TBytes& AFlux, const String& ANomBase,
                                                               Byte AGenreUtilisateur, Cardinal AIdentUtilisateur,
                                                               Byte AGenreClient) {
  const String LUtil = NomFichier(ANomBase, AGenreUtilisateur, AIdentUtilisateur, AGenreClient, u"util");
  TDirectory::CreateDirectory(TPath::GetDirectoryName(LUtil), 0700);
  TFile::EcrireAtomique(LUtil, AFlux.data(), AFlux.size(), 0600);
  const String LImp = NomFichier(ANomBase, AGenreUtilisateur, AIdentUtilisateur, AGenreClient, u"imp");
  TFile::Delete(LImp);
}

void TGestionnaireFluxPersonnalisationsUtilisateur::EffacerFlux(const String& ANomBase, Byte AGenreUtilisateur,
                                                                Cardinal AIdentUtilisateur, Byte AGenreClient,
                                                                bool& AFluxInexistant) {
  const String LUtil = NomFichier(ANomBase, AGenreUtilisateur, AIdentUtilisateur, AGenreClient, u"util");
  AFluxInexistant = !TFile::Exists(LUtil);
  if (!AFluxInexistant) TFile::Delete(LUtil);
}

String RepertoireDuGestionnaire(IGestionnaireRepertoire* AGestionnaire, const String& ACle) {
  return AGestionnaire ? AGestionnaire->GetRepertoire(ACle) : String();
}

}  // namespace cy

#include "foundation/runtime/ImplDossiersProgramme.h"

#include <cstdlib>
#include <filesystem>

#include "foundation/base/Chaine.h"
#include "foundation/base/Format.h"
#include "foundation/system/LigneDeCommande.h"
#include "foundation/system/Version.h"

namespace cy {

namespace {

const char16_t* const kCodesPays[] = {u"FR", u"IT", u"BE", u"CH", u"NL", u"DE", u"GB", u"MA", u"CA", u"US"};

String Joindre(const String& ADossier, const String& ANom) { return TPath::Make(ADossier, ANom, true); }

void CreerArborescence(const String& ADossier) {
  std::error_code E;
  std::filesystem::create_directories(std::filesystem::path(UTF8Encode(ADossier)), E);
}

String AvecSeparateurFinal(const String& S) {
  return !S.empty() && S.back() == TPath::Separateur ? S : S + TPath::Separateur;
}

Byte GenreContexte(IContexteExecution* AContexte) {
  IPtr<IGenreContexteExecution> G;
  if (Supports<IGenreContexteExecution>(AContexte, G)) return G->GetGenreContexte();
  return AContexte->EstServeur() ? 0 : 3;
}

}  // namespace

TDossierSpecial::TDossierSpecial(IInformationApplication* AInformationApplication,
                                 IContexteExecution* AContexteExecution, ISurchargeRepertoiresWindows* ASurcharges)
    : FInformationApplication(AInformationApplication) {
  if (ASurcharges) {
    try {
      EnregistrerSurchargesRepertoiresWindows(ASurcharges);
    } catch (const Exception&) {
      // Without the right to write the settings store nothing is written.
    }
  }
  FRacines = LireRacinesDossiers();
  if (AContexteExecution) FDossierTravail = GetDossierContexteExecution(AContexteExecution);
}

namespace {
// One folder name: no separator, not "." or "..", no control character.
bool NomDossierValide(const String& V) {
  if (V.empty() || V == u"." || V == u"..") return false;
  for (Char C : V)
    if (C < 0x20 || C == 0x7F || C == u'/' || C == u'\\') return false;
  return true;
}
}  // namespace

String TDossierSpecial::Instance() {
  String V;
  if (!TLigneDeCommande::ValeurParam(u"instance", V) || V.empty()) return String();
  if (!NomDossierValide(V)) throw ECheminRefuse(SInstanceRefusee, V);
  return V;
}

String TDossierSpecial::GetDossier(Byte ABase, TypeNiveauDossierSpecial ANiveau, Byte AOptions,
                                   const String& ASousDossier) {
  const String A = FInformationApplication ? FInformationApplication->GetNomApplication() : String();
  return GetDossierApplication(A, ABase, ANiveau, AOptions, ASousDossier);
}

String TDossierSpecial::GetDossierApplication(const String& ADossierApplication, Byte ABase,
                                              TypeNiveauDossierSpecial ANiveau, Byte AOptions,
                                              const String& ASousDossier) {
  String R;
  switch (ABase) {
    case cBaseDonneesCommunes:
      R = FRacines.Donnees;
      break;
    case cBaseDocuments:
      R = FRacines.Documents;
      break;
    case cBaseTemporaire: {
      const char* T = std::getenv("TEMP");
      if (!T || !*T) T = std::getenv("TMPDIR");
      R = (T && *T) ? UTF8ToString(T) : String(u"/tmp");
      break;
    }
    case cBaseConfiguration:
      R = FRacines.Configuration;
      break;
    case cBaseExecution:
      R = FRacines.Execution;
      break;
    default:
      throw EArgumentException(SArgumentInvalid);
  }
  if (!R.empty()) {
    R = Joindre(R, u"Brenva");
    if (ANiveau > NDS_Societe && FInformationApplication) R = Joindre(R, FInformationApplication->GetNomProduit());
    if (ANiveau > NDS_Produit) R = Joindre(R, ADossierApplication);
    if (ANiveau == NDS_ApplicationCommun) R = Joindre(R, u"TOUTES VERSIONS");
    if (ANiveau == NDS_AppliVersionnee) {
      TypeVersion V;
      String LLibelle;
      if (FInformationApplication) {
        V = TypeVersion(FInformationApplication->GetVersion());
        LLibelle = FInformationApplication->GetVersionCommerciale();
      }
      const String LCompatibilite = VersionDeCompatibilite(V).EnChaine(u"-");
      if (!LLibelle.empty() && LLibelle != UIntToStr(V.VersionMajeure()))
        R = Joindre(R, Format(u"VERSION %s (%s)", LCompatibilite, LLibelle));
      else
        R = Joindre(R, Format(u"VERSION %s", LCompatibilite));
    }
  } else {
    R = GetDossierBin(1);
  }
  if ((AOptions & cOptionDossierAvecPays) && FInformationApplication) {
    const auto P = static_cast<std::size_t>(FInformationApplication->GetPaysDistribution());
    if (P < std::size(kCodesPays)) R = Joindre(R, kCodesPays[P]);
  }
  if (!ASousDossier.empty()) R = Joindre(R, ASousDossier);
  const String LInstance = Instance();
  if (!LInstance.empty()) R = Joindre(R, LInstance);
  R = AvecSeparateurFinal(R);
  if (AOptions & cOptionDossierCreer) CreerArborescence(R);
  return R;
}

String TDossierSpecial::GetDossierContexteExecution(IContexteExecution* AContexte) {
  if (!AContexte) throw EArgumentException(SArgumentInvalid);
  const Byte G = GenreContexte(AContexte);
  if (G == 3) return GetDossier(cBaseDonneesCommunes, NDS_AppliVersionnee, cOptionDossierCreer, String());
  String R = GetDossier(cBaseDonneesCommunes, NDS_AppliVersionnee, cOptionDossierCreer | cOptionDossierAvecPays,
                        String());
  if (G == 0) R = Joindre(R, u"Serveurs");
  if (G == 1) R = Joindre(R, u"Plannings");
  if (G == 2) R = Joindre(R, u"Installations");
  // The context's name is one folder: a name from outside cannot climb out.
  const String N = AContexte->GetNom();
  if (N.empty()) return AvecSeparateurFinal(R);
  if (!NomDossierValide(N)) throw ECheminRefuse(SInstanceRefusee, N);
  return AvecSeparateurFinal(Joindre(R, N));
}

String TDossierSpecial::GetDossierTravail() {
  if (FDossierTravail.empty()) {
    if (FInformationApplication && FInformationApplication->GetGenre() != GAI_AdminRelais)
      FDossierTravail = GetDossier(cBaseDonneesCommunes, NDS_AppliVersionnee,
                                   cOptionDossierCreer | cOptionDossierAvecPays, String());
    else
      FDossierTravail = GetDossier(cBaseDonneesCommunes, NDS_Application, cOptionDossierCreer, String());
  }
  return FDossierTravail;
}

bool TDossierSpecial::SetDossierTravail(const String& ADossier) {
  FDossierTravail = ADossier;
  CreerArborescence(ADossier);
  std::error_code E;
  return std::filesystem::is_directory(std::filesystem::path(UTF8Encode(ADossier)), E);
}

}  // namespace cy

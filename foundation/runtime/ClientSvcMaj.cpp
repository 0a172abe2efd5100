#include "foundation/runtime/ClientSvcMaj.h"

#include <cstdlib>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/serialisation/ExpansionServiceInvocable.h"

namespace cy {

CY_DEFINIR_RECORD(TypeInfoMajSvcMaj)
CY_DEFINIR_RECORD(TypeParamClientSvcMaj)
CY_IMPLEMENTER_SERVICE(INotifClientSvcMaj)
CY_IMPLEMENTER_SERVICE(IServiceClientSvcMaj)
CY_IMPLEMENTER_SERVICE(IServiceSvcMaj)
CY_IMPLEMENTER_SERVICE(IServiceSvcMajMajeure)
CY_IMPLEMENTER_SERVICE(IAbonneClientSvcMaj)

// ---- Parameters ------------------------------------------------------------------------------

namespace {
constexpr const char16_t* cElementParametres = u"TypeParamClientSvcMajV1";
const char16_t* TexteBooleenSvcMaj(bool AValeur) { return AValeur ? u"-1" : u"0"; }
}  // namespace

TypeParamClientSvcMaj TypeParamClientSvcMaj::ParDefaut() {
  TypeParamClientSvcMaj P;
  P.OptionsMaj = {osmMajAutomatique, osmMajHeureFixe};
  P.HeureMaj = 120;
  P.MajDemarrage = true;
  return P;
}

TypeOptionsSvcMaj TypeParamClientSvcMaj::OptionsEnVigueur() const {
  return OptionsMaj.Contains(osmMajAutomatique) ? OptionsMaj : TypeOptionsSvcMaj();
}

Integer TypeParamClientSvcMaj::HeureEnVigueur() const { return OptionsMaj.Contains(osmMajAutomatique) ? HeureMaj : 0; }

void TypeParamClientSvcMaj::SerialiserDansXml(TNoeudXml ANoeud) const {
  TNoeudXml LElement = ANoeud.SelectSingleNode(cElementParametres);
  if (!LElement) LElement = ANoeud.AppendChild(ANoeud.OwnerDocument().CreateElement(cElementParametres));
  LElement.SetAttribute(u"MajAutomatique", TexteBooleenSvcMaj(OptionsMaj.Contains(osmMajAutomatique)));
  LElement.SetAttribute(u"MajHeureFixe", TexteBooleenSvcMaj(OptionsMaj.Contains(osmMajHeureFixe)));
  LElement.SetAttribute(u"MajDerniereVersion", TexteBooleenSvcMaj(OptionsMaj.Contains(osmDerniereVersion)));
  LElement.SetAttribute(u"HeureMaj", IntToStr(HeureMaj));
  LElement.SetAttribute(u"MajDemarrage", TexteBooleenSvcMaj(MajDemarrage));
}

bool TypeParamClientSvcMaj::DeserialiserDepuisXml(const TNoeudXml& ANoeud) {
  const TNoeudXml LElement = ANoeud.SelectSingleNode(cElementParametres);
  if (!LElement) return false;
  // Everything is read before anything changes: a bad attribute leaves the parameters as they were.
  TypeParamClientSvcMaj P;
  if (StrToBool(LElement.GetAttribute(u"MajAutomatique"))) P.OptionsMaj.Include(osmMajAutomatique);
  if (StrToBool(LElement.GetAttribute(u"MajHeureFixe"))) P.OptionsMaj.Include(osmMajHeureFixe);
  if (StrToBool(LElement.GetAttribute(u"MajDerniereVersion"))) P.OptionsMaj.Include(osmDerniereVersion);
  P.HeureMaj = StrToInt(LElement.GetAttribute(u"HeureMaj"));
  P.MajDemarrage = StrToBool(LElement.GetAttribute(u"MajDemarrage"));
  *this = P;
  return true;
}

// ---- TClientSvcMaj ---------------------------------------------------------------------------

TClientSvcMaj::TClientSvcMaj(IClientBasNiveauSvcMaj* AClientBasNiveau) : FClientBasNiveau(AClientBasNiveau) {}

TDocumentXml TClientSvcMaj::GetDocumentJournal(const String& ACategories, Integer AIndiceJournal) {
  TDocumentXml LDocument = TDocumentXml::Creer();
  LDocument.LoadXml(FClientBasNiveau->GetJournal(ACategories, AIndiceJournal));
  return LDocument;
}

String TClientSvcMaj::ExtraireJournal(const String&) { throw Exception(SExtractionNonImplementee); }
bool TClientSvcMaj::EstConnecteAuService() { return FClientBasNiveau->EstConnecte(); }
bool TClientSvcMaj::ServiceTelechargementAccessible() { return FClientBasNiveau->ServiceTelechargementAccessible(); }
TypeParamClientSvcMaj TClientSvcMaj::GetParametres() { return FClientBasNiveau->GetParametres(); }
void TClientSvcMaj::SetParametres(const TypeParamClientSvcMaj& AParametres) { FClientBasNiveau->SetParametres(AParametres); }
IPtr<IInformationApplication> TClientSvcMaj::GetInformationApplication() {
  return FClientBasNiveau->GetInformationApplication();
}
TypeVersion TClientSvcMaj::GetVersionDisponible() { return FClientBasNiveau->GetVersionDisponible(); }
void TClientSvcMaj::SetVersionDisponible(const TypeVersion& AVersion) { FClientBasNiveau->SetVersionDisponible(AVersion); }
void TClientSvcMaj::Demarrer() { FClientBasNiveau->Demarrer(); }
void TClientSvcMaj::Arreter() { FClientBasNiveau->Arreter(); }
void TClientSvcMaj::Connecter() { FClientBasNiveau->Connecter(); }

bool TClientSvcMaj::MajProgrammee(TypeProduitBrenva& AProduit, TypeGenreApplicationBrenva& AGenreApp,
                                  TypeVersion& AVersion, Integer& ANbSecondesAvantMaj,
                                  TypeNatureDelaiAvantMaj& ANatureDelai) {
  return FClientBasNiveau->MajProgrammee(AProduit, AGenreApp, AVersion, ANbSecondesAvantMaj, ANatureDelai);
}

void TClientSvcMaj::Abonner(IAbonneClientSvcMaj* AAbonne) { FClientBasNiveau->GetAbonnes()->Abonner(AAbonne, false); }
void TClientSvcMaj::Desabonner(IAbonneClientSvcMaj* AAbonne) { FClientBasNiveau->GetAbonnes()->Desabonner(AAbonne); }

bool TClientSvcMaj::MettreAJour() {
  // Not automatic: errors reach the caller, and a newer version is fetched
  // if needed and installed at once.
  if (GetParametres().OptionsMaj.Contains(osmDerniereVersion)) return VerifierMiseAJour(false);
  return TelechargerVersion(GetVersionDisponible(), true, false);
}

TypeVersion TClientSvcMaj::VersionCible(const TypeVersion& AVersion, bool AAutomatique) {
  TypeVersion LCible;
  if (EstVersionSpeciale(AVersion)) {
    LCible = AVersion;
  } else {
    const TypeVersion LDemandee = TypeVersion::Create(AVersion, 3, true);
    TypeVersion LDerniere;
    FClientBasNiveau->ChercherDerniereVersion(LDerniere, !AAutomatique);
    LCible = TypeVersion::Create(LDerniere, 3, true) == LDemandee ? LDerniere : LDemandee;
  }
  FClientBasNiveau->SetVersionDisponible(LCible);
  return LCible;
}

bool TClientSvcMaj::ResultatFinal() {
  const bool LArretDemande = FClientBasNiveau->ArretPourMajDemande();
  if (!LArretDemande) FClientBasNiveau->SetMajProgrammeeAutorisee(true);
  return LArretDemande;
}

// ---- TClientSvcMajNonGraphique ----------------------------------------------------------------

namespace {
void VerifierArretPossibleSvcMaj(IClientBasNiveauSvcMaj* AClient) {
  String LRaison;
  if (!AClient->ArretPossible(LRaison)) throw Exception(LRaison);
}
}  // namespace

bool TClientSvcMajNonGraphique::VerifierMiseAJour(bool AAutomatique) {
  try {
    const TypeVersion LCourante = FClientBasNiveau->GetInformationApplication()->GetVersion();
    TypeVersion LDerniere;
    FClientBasNiveau->ChercherDerniereVersion(LDerniere, !AAutomatique);
    FClientBasNiveau->SetVersionDisponible(LDerniere);
    if (LDerniere > LCourante) {
      const bool LInstaller = FClientBasNiveau->LanceParMaj() || !AAutomatique ||
                              (FClientBasNiveau->GetParametres().MajDemarrage &&
                               !FClientBasNiveau->InstallerVersionAEchoue(LDerniere));
      if (LInstaller) {
        VerifierArretPossibleSvcMaj(FClientBasNiveau.get());
        if (!FClientBasNiveau->VersionDisponible(LDerniere)) FClientBasNiveau->TelechargerVersion(LDerniere);
        FClientBasNiveau->InstallerVersion(LDerniere);
      }
    }
  } catch (...) {
    if (!AAutomatique) throw;
  }
  return ResultatFinal();
}

bool TClientSvcMajNonGraphique::TelechargerVersion(const TypeVersion& AVersion, bool AUniquementSiTelechargee,
                                                   bool AAutomatique) {
  // Errors while the target is computed always reach the caller.
  const TypeVersion LCible = VersionCible(AVersion, AAutomatique);
  const TypeVersion LCourante = FClientBasNiveau->GetInformationApplication()->GetVersion();
  if (!(LCible > LCourante) || EstVersionSpeciale(LCourante) != EstVersionSpeciale(AVersion)) {
    FClientBasNiveau->SetMajProgrammeeAutorisee(false);
    return false;
  }
  try {
    const bool LPrete = FClientBasNiveau->VersionDisponible(LCible);
    VerifierArretPossibleSvcMaj(FClientBasNiveau.get());
    const bool LInstallerDeSuite = FClientBasNiveau->LanceParMaj() || !AAutomatique;
    if (LInstallerDeSuite ||
        (FClientBasNiveau->GetParametres().MajDemarrage && (LPrete || !AUniquementSiTelechargee) &&
         !FClientBasNiveau->InstallerVersionAEchoue(LCible))) {
      if (!LPrete) FClientBasNiveau->TelechargerVersion(LCible);
      FClientBasNiveau->InstallerVersion(LCible);
    }
  } catch (...) {
    if (!AAutomatique) throw;
  }
  return ResultatFinal();
}

void EffacerIndicateurRelanceParSvcMaj() { ::setenv("RelanceParSvcMaj", "", 1); }

}  // namespace cy

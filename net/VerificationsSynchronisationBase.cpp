#include "net/VerificationsSynchronisationBase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "dataengine/BaseXi.h"
#include "dataengine/EmpreinteBaseXi.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/Format.h"
#include "foundation/runtime/EtatModeExclusif.h"
#include "foundation/serialisation/GestionGlobaleEvenements.h"
#include "foundation/serialisation/Resultat.h"
#include "dataengine/FournisseurInterlocuteurPublic.h"
#include "net/NomPoste.h"

namespace cy {

namespace detail_VerificationsSynchronisationBase {

namespace fs = std::filesystem;

Boolean AvecCaractereControle(const String& A) {
  for (Char C : A)
    if (C < 0x20 || C == 0x7F) return true;
  return false;
}

// True when APath (normalised) is AFolder or lies under it.
Boolean EstDans(const fs::path& AChemin, const fs::path& ADossier) {
  const fs::path R = AChemin.lexically_relative(ADossier);
  if (R.empty()) return false;
  for (const fs::path& P : R)
    if (P == "..") return false;
  return true;
}

Boolean AvecComposantParent(const fs::path& AChemin) {
  for (const fs::path& P : AChemin)
    if (P == "..") return true;
  return false;
}

// Creates the folder (owner-only for what is created) and checks that a file
// can be created in it, by creating and deleting the test file.
Boolean DossierUtilisable(const fs::path& ADossier, const String& AIdentiteMachine) {
  std::error_code E;
  if (!fs::is_directory(ADossier, E)) {
    fs::create_directories(ADossier, E);
    if (E) return false;
    fs::permissions(ADossier, fs::perms::owner_all, fs::perm_options::replace, E);
  }
  if (!fs::is_directory(ADossier, E)) return false;
  const fs::path LTest = ADossier / UTF8Encode(Format(u"fichierTest_%s.txt", AIdentiteMachine));
  const int D = ::open(LTest.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (D < 0) return false;
  ::close(D);
  ::unlink(LTest.c_str());
  return true;
}

String SansDossierNiExtension(const String& ANom) {
  return UTF8ToString(fs::path(UTF8Encode(ANom)).stem().string());
}

}  // namespace detail_VerificationsSynchronisationBase

Boolean SuffixeCopieAcceptable(const String& ASuffixe) {
  if (detail_VerificationsSynchronisationBase::AvecCaractereControle(ASuffixe)) return false;
  if (ASuffixe.find(u'/') != String::npos || ASuffixe.find(u'\\') != String::npos) return false;
  return ASuffixe.find(u"..") == String::npos;
}

// ---- Relay ---------------------------------------------------------------------------------------

void TRelaisVerificationsSynchronisationBase::SurDemandeSauvegardeBaseClient(const String& ARepertoire,
                                                                             const String& ASuffixe) {
  if (FProprietaire) FProprietaire->SurDemandeSauvegardeBaseClient(ARepertoire, ASuffixe);
}

void TRelaisVerificationsSynchronisationBase::SurDemandeEmpreinteBase(const String& ADateAppel) {
  if (FProprietaire) FProprietaire->SurDemandeEmpreinteBase(ADateAppel);
}

void TRelaisVerificationsSynchronisationBase::SurDemandeDetailIdentsBase(const String& ADateAppel) {
  if (FProprietaire) FProprietaire->SurDemandeDetailIdentsBase(ADateAppel);
}

// ---- Subscriber ----------------------------------------------------------------------------------

TAbonneVerificationsSynchronisationBase::TAbonneVerificationsSynchronisationBase(
    TNetBase* ANetBase, Boolean AEnregistrer, IConsultationEtatModeExclusif* AEtatModeExclusif,
    const String& ADossierCopies)
    : TObjetInterfacable(!AEnregistrer),
      FNetBase(ANetBase),
      FBaseXi(ANetBase ? ANetBase->GetBaseXi() : nullptr),
      FEtatModeExclusif(AEtatModeExclusif),
      FDossierCopies(ADossierCopies) {
  if (!FBaseXi) throw EInvalidOperation(SBaseSansBaseEnMemoire);
  if (const IPtr<IInterlocuteur> I = TryGetInterlocuteurDeRoleViaRelais(2, 1)) FIdInstance = I->GetIdentifiant();
  FRelais = IPtr<TRelaisVerificationsSynchronisationBase>(Construire<TRelaisVerificationsSynchronisationBase>(this));
  if (TGestionnaireInvocateursMultiplesCS* G = FBaseXi->GetInvocateurs())
    FInvocateur = G->GetInvocateur<INotifieurVerificationsSynchronisationBase>();
  // Registered before listening: a refused registration leaves nothing subscribed.
  if (AEnregistrer) FBaseXi->EnregistrerObjet(&ClassInfo(), this, true);
  if (FInvocateur) {
    INotifieurVerificationsSynchronisationBase* LRelais = FRelais.get();
    FInvocateur->Abonner(LRelais, false);
  }
  FNetBase->AjouterEvenement(TEvenementNetBase::De<TAbonneVerificationsSynchronisationBase, &TAbonneVerificationsSynchronisationBase::SurEvenementNetBase>(this));
}

TAbonneVerificationsSynchronisationBase::~TAbonneVerificationsSynchronisationBase() {
  OublierNetBase();
  if (FInvocateur && FRelais) {
    INotifieurVerificationsSynchronisationBase* LRelais = FRelais.get();
    FInvocateur->Desabonner(LRelais);
  }
  if (FRelais) FRelais->Oublier();
}


void TAbonneVerificationsSynchronisationBase::SurEvenementNetBase(TNetBase*, TypeEvenementNetBase AEvenement) {
  if (AEvenement == evt_DestructionBase) OublierNetBase();
}

void TAbonneVerificationsSynchronisationBase::OublierNetBase() {
  if (FNetBase) FNetBase->EnleverEvenement(TEvenementNetBase::De<TAbonneVerificationsSynchronisationBase, &TAbonneVerificationsSynchronisationBase::SurEvenementNetBase>(this));
  FNetBase = nullptr;
}

String TAbonneVerificationsSynchronisationBase::IdentiteMachine() const {
  const String LNom = GetNomCompletPoste();
  if (FIdInstance == TGUID{}) return LNom;
  return Format(u"%s_%s", LNom, GUIDToString(FIdInstance));
}

Boolean TAbonneVerificationsSynchronisationBase::EnModeExclusif() const {
  return FEtatModeExclusif &&
         (FEtatModeExclusif->GetModeExclusifClient() || FEtatModeExclusif->GetVerrouModeExclusifClient());
}

IPtr<IServiceVerificationsSynchronisationBaseAsync> TAbonneVerificationsSynchronisationBase::Service() const {
  return FBaseXi->GetService<IServiceVerificationsSynchronisationBaseAsync>();
}

void TAbonneVerificationsSynchronisationBase::SurDemandeEmpreinteBase(const String& ADateAppel) {
  if (EnModeExclusif()) return;
  const TBytes LEmpreinte = CalculerEmpreinteBaseXiMinimale(*FBaseXi);
  Service()->EnvoyerEmpreinteBase(FIdInstance == TGUID{}, ADateAppel, LEmpreinte, String());
}

void TAbonneVerificationsSynchronisationBase::SurDemandeDetailIdentsBase(const String& ADateAppel) {
  if (EnModeExclusif()) return;
  const String LDetails = DecrireContenuBaseXi(*FBaseXi);
  Service()->EnvoyerDetailsIdentsBase(FIdInstance == TGUID{}, ADateAppel, LDetails);
}

String TAbonneVerificationsSynchronisationBase::DossierCopie(const String& ARepertoire) const {
  namespace fs = std::filesystem;
  using namespace detail_VerificationsSynchronisationBase;
  if (FDossierCopies.empty()) throw Exception(SDossierCopiesNonConfigure);
  const String LMachine = IdentiteMachine();
  std::error_code E;
  const fs::path LRacineDonnee = fs::path(UTF8Encode(FDossierCopies)).lexically_normal();
  if (!DossierUtilisable(LRacineDonnee, LMachine)) throw Exception(SDossierCopiesInutilisable, FDossierCopies);
  const fs::path LRacine = fs::canonical(LRacineDonnee, E);
  if (E) throw Exception(SDossierCopiesInutilisable, FDossierCopies);
  // The server's folder: relative to the configured one, or absolute inside it.
  if (!ARepertoire.empty() && !AvecCaractereControle(ARepertoire)) {
    const fs::path LDemande(UTF8Encode(ARepertoire));
    if (!AvecComposantParent(LDemande)) {
      const fs::path LChemin = (LDemande.is_absolute() ? LDemande : LRacine / LDemande).lexically_normal();
      // Checked with the links of its existing part resolved before anything
      // is created, then again once it exists.
      const fs::path LPrevu = fs::weakly_canonical(LChemin, E);
      if (!E && (LPrevu == LRacine || EstDans(LPrevu, LRacine)) && DossierUtilisable(LPrevu, LMachine)) {
        const fs::path LReel = fs::canonical(LPrevu, E);
        if (!E && (LReel == LRacine || EstDans(LReel, LRacine))) return UTF8ToString(LReel.string());
      }
    }
  }
  return UTF8ToString(LRacine.string());
}

IPtr<IResultat> TAbonneVerificationsSynchronisationBase::EnregistrerCopie(const String& ANomFichier) {
  return FNetBase->EnregistrerSous(ANomFichier, 2, 0);
}

void TAbonneVerificationsSynchronisationBase::SurDemandeSauvegardeBaseClient(const String& ARepertoire,
                                                                             const String& ASuffixe) {
  if (!FNetBase) return;
  if (!SuffixeCopieAcceptable(ASuffixe)) throw Exception(SSuffixeCopieRefuse);
  const String LDossier = DossierCopie(ARepertoire);
  const String LNom =
      Format(u"%s_%s_%s.arch", detail_VerificationsSynchronisationBase::SansDossierNiExtension(FNetBase->GetNomFichier()),
             IdentiteMachine(), ASuffixe);
  const String LFichier =
      UTF8ToString((std::filesystem::path(UTF8Encode(LDossier)) / UTF8Encode(LNom)).string());
  FNetBase->AjouterEtat(cEtatNetBaseCopieClient);
  IPtr<IResultat> R;
  try {
    R = EnregistrerCopie(LFichier);
  } catch (...) {
    if (FNetBase) FNetBase->RetirerEtat(cEtatNetBaseCopieClient);
    throw;
  }
  if (FNetBase) FNetBase->RetirerEtat(cEtatNetBaseCopieClient);
  if (R && R->EstErreur()) throw Exception(R->GetMessage());
}

}  // namespace cy

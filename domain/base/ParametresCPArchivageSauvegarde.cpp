#include "domain/base/ParametresCPArchivageSauvegarde.h"

#include <cmath>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "domain/base/ParametresObjetsBaseImpl.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/runtime/ConfigurationModeles.h"

namespace cy {

CY_RESOURCESTRING(ParametresCPArchivageSauvegarde, SOptionsArchivageHorsType,
                  u"Options d'archivage %d hors du type TypeOptionsArchivage");

namespace detail_parametres {

// The archiving options: a 32-bit value whose low byte is the set. A value
// naming options the type does not have is refused, so that no invalid member
// reaches the field.
template <>
struct TTraits<TypeOptionsArchivage> {
  static TypeOptionsArchivage Verifier(Cardinal AValeur) {
    const TypeOptionsArchivage R = TMethodesOptionsArchivage::CardinalEnEnsemble(AValeur);
    constexpr Cardinal cMasque = (1u << (static_cast<int>(oaAPremiereOuverture) + 1)) - 1;
    if ((AValeur & 0xFFu & ~cMasque) != 0)
      throw EConvertError(SOptionsArchivageHorsType, static_cast<Integer>(AValeur));
    return R;
  }
  static Boolean Egal(const TypeOptionsArchivage& A, const TypeOptionsArchivage& B) { return A == B; }
  static void Ecrire(IFormatter* F, const TypeOptionsArchivage& V) {
    F->WriteCardinal(TMethodesOptionsArchivage::EnsembleEnCardinal(V));
  }
  static TypeOptionsArchivage Lire(IFormatter* F, const char16_t*) { return Verifier(F->ReadCardinal()); }
  static IPtr<ICustomParametre> Creer(const TypeOptionsArchivage& V, const String& N) {
    return CreerParametreCardinal(TMethodesOptionsArchivage::EnsembleEnCardinal(V), N);
  }
  static TypeOptionsArchivage Argument(const TDictionnaireParametres& P, const String& N) {
    return Verifier(P.GetCardinal(N));
  }
};

// An enciphered folder: its enciphered bytes, recorded as a bytes parameter.
// Equal here means the same bytes; the blocks compare clear texts first when
// the base has a cipher.
template <>
struct TTraits<TypeChaineChiffree> {
  static Boolean Egal(const TypeChaineChiffree& A, const TypeChaineChiffree& B) { return A == B; }
  static void Ecrire(IFormatter* F, const TypeChaineChiffree& V) { F->WriteBytes(V.FValeurChiffree); }
  static TypeChaineChiffree Lire(IFormatter* F, const char16_t*) {
    return TypeChaineChiffree::CreateValChiffree(F->ReadBytes());
  }
  static IPtr<ICustomParametre> Creer(const TypeChaineChiffree& V, const String& N) {
    return CreerParametreBytes(V.FValeurChiffree, N);
  }
  static TypeChaineChiffree Argument(const TDictionnaireParametres& P, const String& N) {
    return TypeChaineChiffree::CreateValChiffree(P.GetBytes(N));
  }
};

}  // namespace detail_parametres

CY_DEFINIR_PARAMETRES(Archivage)
CY_DEFINIR_PARAMETRES(Sauvegarde)

namespace detail_ParametresCPArchivageSauvegarde {

namespace fs = std::filesystem;

fs::path Chemin(const String& ATexte) { return fs::path(UTF8Encode(ATexte)); }
String Texte(const fs::path& AChemin) { return UTF8ToString(AChemin.string()); }

Boolean AvecCaractereControle(const String& ATexte) {
  for (char16_t C : ATexte)
    if (C < 0x20 || C == 0x7F) return true;
  return false;
}

String JoindreChemin(const String& ARepertoire, const String& ANom) {
  if (ARepertoire.empty()) return ANom;
  return Texte(Chemin(ARepertoire) / Chemin(ANom));
}

// The folder of the base file; empty without a stored form or file name.
String RepertoireFichierBase(const TParametresBase& ABloc) {
  const IPtr<IPersistanceParametresBase>& P = ABloc.GetPersistance();
  if (!P) return String();
  const String N = P->GetNomFichierBase();
  if (N.empty()) return String();
  return Texte(Chemin(N).parent_path());
}

String RepertoireDuGestionnairePour(const TParametresBase& ABloc, const String& AClef) {
  TDictionnaireExtensions* E = ABloc.GetExtensions();
  IPtr<IGestionnaireRepertoire> G = E ? E->Get<IGestionnaireRepertoire>(true) : nullptr;
  return RepertoireDuGestionnaire(G.get(), AClef);
}

String TRepertoireBloc::RepertoireParDefautPour(const TParametresBase& ABloc, const String& AClef) const {
  const String G = RepertoireDuGestionnairePour(ABloc, AClef);
  if (G.empty()) return JoindreChemin(RepertoireFichierBase(ABloc), FNomRepertoire);
  return FAjouterNomRepertoire ? JoindreChemin(G, FNomRepertoire) : G;
}

String TRepertoireBloc::RacinePour(const TParametresBase& ABloc, const String& AClef) const {
  const String G = RepertoireDuGestionnairePour(ABloc, AClef);
  return G.empty() ? RepertoireFichierBase(ABloc) : G;
}

void TRepertoireBloc::CreerRepertoire(const String& ARepertoire, const String& ARacine) {
  // The folder comes from the stored base: it may only name a folder inside
  // the root the default is built from.
  Boolean Accepte = !ARacine.empty() && !AvecCaractereControle(ARepertoire);
  const fs::path R = Chemin(ARepertoire);
  for (const fs::path& Partie : R)
    if (Partie == "..") Accepte = false;
  if (Accepte) {
    const fs::path Racine = fs::weakly_canonical(fs::absolute(Chemin(ARacine)));
    const fs::path Cible = fs::weakly_canonical(fs::absolute(R));
    auto I = Racine.begin();
    auto J = Cible.begin();
    for (; I != Racine.end() && !I->empty(); ++I, ++J)
      if (J == Cible.end() || *I != *J) {
        Accepte = false;
        break;
      }
  }
  if (!Accepte) throw Exception(SRepertoireRefuse, ARepertoire, ARacine);
  std::error_code Erreur;
  fs::create_directories(R, Erreur);
  if (Erreur) throw EInOutError(UTF8ToString(Erreur.message()) + u" : " + ARepertoire);
}

// The deciphered folder; empty while the base has no cipher and the folder is empty.
String EnClair(const TParametresBase& ABloc, const TypeChaineChiffree& AValeur) {
  if (AValeur.IsEmpty()) return String();
  return ABloc.DechiffrerChaine(AValeur);
}

// The clear folder enciphered with the base's cipher; nothing without one.
TypeChaineChiffree Chiffrer(const TParametresBase& ABloc, const String& ARepertoire) {
  if (!ABloc.GetFournisseurChiffreurs()) return TypeChaineChiffree();
  return ABloc.ChiffrerChaine(ARepertoire);
}

// The same for a reset, which writes defaults and never fails: while the
// base's cipher has no secret yet the folder stays empty, and
// InitialiserRepertoire stores the default once the cipher is ready.
TypeChaineChiffree ChiffrerSiPret(const TParametresBase& ABloc, const String& ARepertoire) {
  try {
    return Chiffrer(ABloc, ARepertoire);
  } catch (const Exception&) {
    return TypeChaineChiffree();
  }
}

// Whether two enciphered folders hold the same clear text under the base's cipher.
Boolean MemeRepertoire(const TParametresBase& ABloc, const TypeChaineChiffree& A, const TypeChaineChiffree& B) {
  if (A == B) return true;
  IPtr<IFournisseurChiffreurs> F = ABloc.GetFournisseurChiffreurs();
  if (!F) return false;
  try {
    return TypeChaineChiffree::Egal(A, B, *F);
  } catch (const Exception&) {
    // A value that does not decipher is compared by its bytes.
    return false;
  }
}

// Stored bytes brought to the base's current cipher, when the base has one.
TypeChaineChiffree Convertir(const TParametresBase& ABloc, const TypeChaineChiffree& AValeur) {
  if (!ABloc.GetChiffreurBase() || AValeur.IsEmpty()) return AValeur;
  return ABloc.LireChaineChiffree(AValeur.FValeurChiffree);
}

// Local time now.
TDateTime MaintenantLocal() {
  std::timespec T{};
  std::timespec_get(&T, TIME_UTC);
  std::tm L{};
  localtime_r(&T.tv_sec, &L);
  return TDateTime(EncodeDate(static_cast<Word>(L.tm_year + 1900), static_cast<Word>(L.tm_mon + 1),
                              static_cast<Word>(L.tm_mday))
                       .Valeur +
                   (L.tm_hour * 3600.0 + L.tm_min * 60.0 + L.tm_sec) / 86400.0);
}

}  // namespace detail_ParametresCPArchivageSauvegarde

namespace D = detail_ParametresCPArchivageSauvegarde;

// ---- Archiving ---------------------------------------------------------------------------------

TParametresCPArchivage::TParametresCPArchivage(const String& ANomRepertoire, Boolean AAjouterNomRepertoire)
    : TRepertoireBloc(ANomRepertoire, AAjouterNomRepertoire) {
  MarquerInitialise();
}

TParametresCPArchivage* TParametresCPArchivage::CreerInstance() {
  return Construire<TParametresCPArchivage>(NomRepertoire(), AjouterNomRepertoire());
}

TParametresCPArchivage* TParametresCPArchivage::Copier() {
  TParametresCPArchivage* R = CreerInstance();
  R->FValeurs = FValeurs;
  return R;
}

void TParametresCPArchivage::Reinitialiser(Boolean ADemainSiPasse) {
  ReinitialiserA(D::MaintenantLocal(), ADemainSiPasse);
}

void TParametresCPArchivage::ReinitialiserA(TDateTime AMaintenant, Boolean ADemainSiPasse) {
  constexpr Double cHuitHeures = 1.0 / 3.0;
  FValeurs.ArchivageActif = true;
  FValeurs.OptionsArchivage = TypeOptionsArchivage{oaQuotidien};
  FValeurs.HeureArchivage = TDateTime(cHuitHeures);
  FValeurs.NombreArchivesMax = 15;
  FValeurs.RepertoireArchivage = D::ChiffrerSiPret(*this, RepertoireParDefaut());
  Double Prochain = std::floor(AMaintenant.Valeur) + cHuitHeures;
  if (ADemainSiPasse && Prochain < AMaintenant.Valeur) Prochain += 1;
  FValeurs.DateProchainArchivage = TDateTime(Prochain);
  FValeurs.AvecPhoto = false;
  FValeurs.AvecDocJoint = false;
  FValeurs.AvecLettreEnvoyee = false;
}

String TParametresCPArchivage::RepertoireParDefaut() const { return RepertoireParDefautPour(*this, u"ARCHIVAGE"); }

String TParametresCPArchivage::RepertoireEnClair() const { return D::EnClair(*this, FValeurs.RepertoireArchivage); }

void TParametresCPArchivage::InitialiserRepertoire(Boolean AForcer) {
  // Asked for explicitly: a base without cipher is refused, not left without folder.
  if (AForcer || FValeurs.RepertoireArchivage.IsEmpty()) FValeurs.RepertoireArchivage = ChiffrerChaine(RepertoireParDefaut());
  const String R = RepertoireEnClair();
  if (!R.empty()) CreerRepertoire(R, RacinePour(*this, u"ARCHIVAGE"));
}

void TParametresCPArchivage::SetRepertoireArchivage(const TypeChaineChiffree& A) {
  if (D::MemeRepertoire(*this, FValeurs.RepertoireArchivage, A)) return;
  _TParametresArchivage::SetRepertoireArchivage(A);
}

void TParametresCPArchivage::LireValeurs(IFormatter* AFormateur) {
  _TParametresArchivage::LireValeurs(AFormateur);
  FValeurs.RepertoireArchivage = D::Convertir(*this, FValeurs.RepertoireArchivage);
}

// ---- Backup ------------------------------------------------------------------------------------

TParametresCPSauvegarde::TParametresCPSauvegarde(const String& ANomRepertoire, Boolean AAjouterNomRepertoire)
    : TRepertoireBloc(ANomRepertoire, AAjouterNomRepertoire) {
  MarquerInitialise();
}

TParametresCPSauvegarde* TParametresCPSauvegarde::CreerInstance() {
  return Construire<TParametresCPSauvegarde>(NomRepertoire(), AjouterNomRepertoire());
}

TParametresCPSauvegarde* TParametresCPSauvegarde::Copier() {
  TParametresCPSauvegarde* R = CreerInstance();
  R->FValeurs = FValeurs;
  return R;
}

void TParametresCPSauvegarde::Reinitialiser() {
  FValeurs.SauvegardeActive = true;
  FValeurs.FrequenceSauvegarde = 24;
  FValeurs.RepertoireSauvegarde = D::ChiffrerSiPret(*this, RepertoireParDefaut());
  FValeurs.CompteurDerniereSauvegarde = 0;
  FValeurs.DateDerniereSauvegarde = TDateTime();
}

String TParametresCPSauvegarde::RepertoireParDefaut() const { return RepertoireParDefautPour(*this, u"SAUVEGARDE"); }

String TParametresCPSauvegarde::RepertoireEnClair() const { return D::EnClair(*this, FValeurs.RepertoireSauvegarde); }

void TParametresCPSauvegarde::InitialiserRepertoire(Boolean AForcer) {
  if (AForcer || FValeurs.RepertoireSauvegarde.IsEmpty()) FValeurs.RepertoireSauvegarde = ChiffrerChaine(RepertoireParDefaut());
  const String R = RepertoireEnClair();
  std::error_code Erreur;
  if (!R.empty() && !std::filesystem::exists(D::Chemin(R), Erreur)) CreerRepertoire(R, RacinePour(*this, u"SAUVEGARDE"));
}

void TParametresCPSauvegarde::SetRepertoireSauvegarde(const TypeChaineChiffree& A) {
  if (D::MemeRepertoire(*this, FValeurs.RepertoireSauvegarde, A)) return;
  _TParametresSauvegarde::SetRepertoireSauvegarde(A);
}

void TParametresCPSauvegarde::LireValeurs(IFormatter* AFormateur) {
  _TParametresSauvegarde::LireValeurs(AFormateur);
  FValeurs.RepertoireSauvegarde = D::Convertir(*this, FValeurs.RepertoireSauvegarde);
}

}  // namespace cy

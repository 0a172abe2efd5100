// Settings store over two INI-like files.
#include "foundation/system/VCLRegis.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "foundation/base/Chaine.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Format.h"
#include "foundation/system/BVDirectory.h"
#include "foundation/system/BVFile.h"
#include "foundation/system/BVPath.h"
#include "foundation/system/UtilitairesChaines.h"

namespace cy {

namespace {

CY_RESOURCESTRING(VCLRegis, SEchecOuvertureCle, u"Échec à l'ouverture de la clé de registre \"%s\". Erreur #%d");
CY_RESOURCESTRING(VCLRegis, SEchecLectureChaine, u"Impossible de lire la valeur chaîne de la clé \"%s\\%s\". Erreur #%d");
CY_RESOURCESTRING(VCLRegis, SCleIntrouvable, u"Key \"%s\" not found in path \"%s\"");
CY_RESOURCESTRING(VCLRegis, SEchecLectureListe,
                  u"Erreur en lisant la valeur (multi-chaînes) de la clé \"%s/%s\". Erreur #%d : %s");
CY_RESOURCESTRING(VCLRegis, SFichierIntrouvable, u"Le fichier spécifié est introuvable.");
CY_RESOURCESTRING(VCLRegis, SDonneesEnPlus, u"Plus de données sont disponibles.");
CY_RESOURCESTRING(VCLRegis, STypeIncorrect, u"Le type de la valeur ne convient pas.");

constexpr Integer ERROR_FILE_NOT_FOUND = 2;
constexpr Integer ERROR_MORE_DATA = 234;
constexpr Integer ERROR_DATATYPE_MISMATCH = 1629;
constexpr std::size_t cLongueurMaxChaine = 255;
const char16_t* const cDossierProduit = u"cyserviceweb";
const char16_t* const cNomFichier = u"registre.conf";

std::mutex gRacinesVerrou;
String gRacineMachine, gRacineUtilisateur;

enum class TGenreValeur { Chaine, Entier, Liste };
struct TValeur {
  String Nom;
  TGenreValeur Genre = TGenreValeur::Chaine;
  String Texte;
};
struct TSection {
  String Chemin;
  TArray<TValeur> Valeurs;
};
struct TFichier {
  TArray<String> Entete;  // comments before the first section, kept on rewrite
  TArray<TSection> Sections;
};

String Echapper(const String& S) {
  String R;
  for (Char C : S) {
    if (C == u'\\')
      R += u"\\\\";
    else if (C == u'\n')
      R += u"\\n";
    else if (C == u'\r')
      R += u"\\r";
    else
      R += C;
  }
  return R;
}

String Desechapper(const String& S) {
  String R;
  for (std::size_t I = 0; I < S.size(); ++I) {
    if (S[I] == u'\\' && I + 1 < S.size()) {
      const Char N = S[++I];
      R += N == u'n' ? u'\n' : N == u'r' ? u'\r' : N;
    } else {
      R += S[I];
    }
  }
  return R;
}

String NormaliserChemin(const String& S) {
  String R = Trim(S);
  while (!R.empty() && R.back() == u'\\') R.pop_back();
  while (!R.empty() && R.front() == u'\\') R.erase(0, 1);
  return R;
}

bool LireFichier(const String& AChemin, TFichier& AFichier) {
  TBytes B;
  try {
    B = TFile::LireTout(AChemin);
  } catch (const Exception&) {
    return false;
  }
  std::size_t LDebut = B.size() >= 3 && B[0] == 0xEF && B[1] == 0xBB && B[2] == 0xBF ? 3 : 0;
  const String T = UTF8ToString(B.data() + LDebut, B.size() - LDebut);
  TSection* LCourante = nullptr;
  for (const String& LBrute : DecouperChaine(T, u"\n")) {
    String L = LBrute;
    if (!L.empty() && L.back() == u'\r') L.pop_back();
    const String LT = Trim(L);
    if (LT.empty() || LT[0] == u';' || LT[0] == u'#') {
      if (!LCourante) AFichier.Entete.push_back(L);
      continue;
    }
    if (LT[0] == u'[' && LT.back() == u']') {
      AFichier.Sections.push_back({NormaliserChemin(LT.substr(1, LT.size() - 2)), {}});
      LCourante = &AFichier.Sections.back();
      continue;
    }
    const auto P = L.find(u'=');
    if (!LCourante || P == String::npos) continue;  // lines outside a section or without "=" are ignored
    TValeur V;
    V.Nom = Trim(L.substr(0, P));
    String LValeur = L.substr(P + 1);
    if (StartsText(u"dword:", LValeur)) {
      V.Genre = TGenreValeur::Entier;
      V.Texte = Trim(LValeur.substr(6));
    } else if (StartsText(u"multi:", LValeur)) {
      V.Genre = TGenreValeur::Liste;
      V.Texte = LValeur.substr(6);
    } else {
      if (StartsText(u"sz:", LValeur)) LValeur.erase(0, 3);
      V.Texte = Desechapper(LValeur);
    }
    LCourante->Valeurs.push_back(std::move(V));
  }
  return true;
}

String EcrireTexteFichier(const TFichier& F) {
  String R;
  for (const String& L : F.Entete) R += L + u"\n";
  for (const TSection& S : F.Sections) {
    R += u"[" + S.Chemin + u"]\n";
    for (const TValeur& V : S.Valeurs) {
      R += V.Nom + u"=";
      switch (V.Genre) {
        case TGenreValeur::Entier: R += u"dword:" + V.Texte; break;
        case TGenreValeur::Liste: R += u"multi:" + V.Texte; break;
        case TGenreValeur::Chaine: R += u"sz:" + Echapper(V.Texte); break;
      }
      R += u"\n";
    }
  }
  return R;
}

const TSection* ChercherSection(const TFichier& F, const String& AChemin) {
  const String C = NormaliserChemin(AChemin);
  for (const TSection& S : F.Sections)
    if (SameText(S.Chemin, C)) return &S;
  return nullptr;
}

const TValeur* ChercherValeur(const TSection& S, const String& ANom) {
  for (const TValeur& V : S.Valeurs)
    if (SameText(V.Nom, ANom)) return &V;
  return nullptr;
}

String RacineParDefautUtilisateur() {
  if (const char* X = std::getenv("XDG_CONFIG_HOME"); X && *X == '/') return UTF8ToString(X);
  if (const char* H = std::getenv("HOME"); H && *H) return UTF8ToString(H) + u"/.config";
  return u"/nonexistent";
}

String TexteErreurSysteme(Integer ACode) {
  switch (ACode) {
    case ERROR_FILE_NOT_FOUND: return LoadResString(SFichierIntrouvable);
    case ERROR_MORE_DATA: return LoadResString(SDonneesEnPlus);
    default: return LoadResString(STypeIncorrect);
  }
}

bool LireEntierTexte(const String& ATexte, Integer& AValeur) {
  Int64 V;
  if (!TryStrToInt64(ATexte, V) || V < INT32_MIN || V > static_cast<Int64>(UINT32_MAX)) return false;
  AValeur = static_cast<Integer>(static_cast<Cardinal>(V));
  return true;
}

// d/M/yyyy [h:m[:s]]; 0 when the text does not convert.
Double DateDepuisTexte(const String& ATexte) {
  int J, M, A, H = 0, Mi = 0, S = 0;
  const std::string U = UTF8Encode(Trim(ATexte));
  char LReste = 0;
  const int N = std::sscanf(U.c_str(), "%d/%d/%d %d:%d:%d%c", &J, &M, &A, &H, &Mi, &S, &LReste);
  if (N < 3 || N == 7 || A < 1 || A > 9999 || M < 1 || M > 12 || J < 1 ||
      J > DaysInAMonth(static_cast<Word>(A), static_cast<Word>(M)) || H < 0 || H > 23 || Mi < 0 || Mi > 59 || S < 0 ||
      S > 59)
    return 0;
  return EncodeDateTime(static_cast<Word>(A), static_cast<Word>(M), static_cast<Word>(J), static_cast<Word>(H),
                        static_cast<Word>(Mi), static_cast<Word>(S), 0)
      .Valeur;
}

}  // namespace

void TRegistre::DefinirRacineMachine(const String& ADossier) {
  std::lock_guard<std::mutex> G(gRacinesVerrou);
  gRacineMachine = ADossier;
}

void TRegistre::DefinirRacineUtilisateur(const String& ADossier) {
  std::lock_guard<std::mutex> G(gRacinesVerrou);
  gRacineUtilisateur = ADossier;
}

String TRegistre::FichierMachine() {
  std::lock_guard<std::mutex> G(gRacinesVerrou);
  const String R = gRacineMachine.empty() ? String(u"/etc") : gRacineMachine;
  return TPath::Combine({R, cDossierProduit, cNomFichier});
}

String TRegistre::FichierUtilisateur() {
  std::lock_guard<std::mutex> G(gRacinesVerrou);
  const String R = gRacineUtilisateur.empty() ? RacineParDefautUtilisateur() : gRacineUtilisateur;
  return TPath::Combine({R, cDossierProduit, cNomFichier});
}

namespace {
// Opens the key of the file: the section, or none with the open-failure message.
bool OuvrirCle(const String& AFichier, const String& ARacine, TFichier& F, const TSection*& S, String& AErreur) {
  if (!LireFichier(AFichier, F) || !(S = ChercherSection(F, ARacine))) {
    AErreur = Format(LoadResString(SEchecOuvertureCle), ARacine, ERROR_FILE_NOT_FOUND);
    return false;
  }
  return true;
}

String LireChaine(const String& AFichier, const String& ARacine, const String& ANom, const String& ADefaut,
                  String& AErreur) {
  AErreur.clear();
  TFichier F;
  const TSection* S = nullptr;
  if (!OuvrirCle(AFichier, ARacine, F, S, AErreur)) return ADefaut;
  const TValeur* V = ChercherValeur(*S, ANom);
  Integer LCode = 0;
  if (!V)
    LCode = ERROR_FILE_NOT_FOUND;
  else if (V->Genre != TGenreValeur::Chaine)
    LCode = ERROR_DATATYPE_MISMATCH;
  else if (V->Texte.size() > cLongueurMaxChaine)
    LCode = ERROR_MORE_DATA;
  if (LCode != 0) {
    AErreur = Format(LoadResString(SEchecLectureChaine), ARacine, ANom, LCode);
    return ADefaut;
  }
  // The text up to the first character 0, as the system reads it.
  const auto Z = V->Texte.find(u'\0');
  return Z == String::npos ? V->Texte : V->Texte.substr(0, Z);
}

Integer LireEntier(const String& AFichier, const String& ARacine, const String& ANom, Integer ADefaut, String& AErreur) {
  AErreur.clear();
  TFichier F;
  const TSection* S = nullptr;
  if (!OuvrirCle(AFichier, ARacine, F, S, AErreur)) return ADefaut;
  const TValeur* V = ChercherValeur(*S, ANom);
  Integer R = 0;
  if (!V || V->Genre != TGenreValeur::Entier || !LireEntierTexte(V->Texte, R)) {
    AErreur = Format(LoadResString(SCleIntrouvable), ANom, ARacine);
    return ADefaut;
  }
  return R;
}

void Ecrire(const String& AFichier, const String& ARacine, const String& ANom, TGenreValeur AGenre,
            const String& ATexte) {
  TFichier F;
  LireFichier(AFichier, F);
  TSection* S = const_cast<TSection*>(ChercherSection(F, ARacine));
  if (!S) {
    F.Sections.push_back({NormaliserChemin(ARacine), {}});
    S = &F.Sections.back();
  }
  TValeur* V = const_cast<TValeur*>(ChercherValeur(*S, ANom));
  if (!V) {
    S->Valeurs.push_back({Trim(ANom), AGenre, String()});
    V = &S->Valeurs.back();
  }
  V->Genre = AGenre;
  V->Texte = ATexte;
  TDirectory::CreateDirectory(TPath::GetDirectoryName(AFichier));
  TFile::EcrireAtomique(AFichier, [&] {
    const std::string U = UTF8Encode(EcrireTexteFichier(F));
    return TBytes(U.begin(), U.end());
  }(), 0600);
}
}  // namespace

String TRegistre::LireChaineMachine(const String& ANom, const String& ADefaut, Integer) {
  return LireChaine(FichierMachine(), Racine, ANom, ADefaut, FMessageErreur);
}

String TRegistre::LireChaineUtilisateur(const String& ANom, const String& ADefaut, Integer) {
  return LireChaine(FichierUtilisateur(), Racine, ANom, ADefaut, FMessageErreur);
}

Integer TRegistre::LireEntierMachine(const String& ANom, Integer ADefaut, Integer) {
  return LireEntier(FichierMachine(), Racine, ANom, ADefaut, FMessageErreur);
}

Integer TRegistre::LireEntierUtilisateur(const String& ANom, Integer ADefaut, Integer) {
  return LireEntier(FichierUtilisateur(), Racine, ANom, ADefaut, FMessageErreur);
}

void TRegistre::LireListeMachine(const String& ANom, TArray<String>& AListe, Integer) {
  FMessageErreur.clear();
  TFichier F;
  const TSection* S = nullptr;
  if (!OuvrirCle(FichierMachine(), Racine, F, S, FMessageErreur)) return;
  const TValeur* V = ChercherValeur(*S, ANom);
  Integer LCode = !V ? ERROR_FILE_NOT_FOUND : V->Genre != TGenreValeur::Liste ? ERROR_DATATYPE_MISMATCH : 0;
  TArray<String> LItems;
  if (LCode == 0) {
    try {
      LItems = DecoderListeEchappee(V->Texte, u';', u'\\');
    } catch (const Exception&) {
      LCode = ERROR_DATATYPE_MISMATCH;
    }
  }
  if (LCode != 0) {
    FMessageErreur = Format(LoadResString(SEchecLectureListe), Racine, ANom, LCode, TexteErreurSysteme(LCode));
    return;
  }
  AListe.clear();
  for (String& L : LItems)
    if (!L.empty()) AListe.push_back(std::move(L));
}

bool TRegistre::MachinePlusRecente(const String& ANom) {
  const String cDefaut = u"5/2/2007 00:00:00";
  const Double LUtilisateur = DateDepuisTexte(LireChaineUtilisateur(ANom, cDefaut));
  const Double LMachine = DateDepuisTexte(LireChaineMachine(ANom, cDefaut));
  return LUtilisateur <= LMachine;
}

Integer TRegistre::LireEntierSelonPriorite(const String& ANom, Integer ADefaut, Integer APriorite) {
  switch (APriorite) {
    case 0: return LireEntierUtilisateur(ANom, LireEntierMachine(ANom, ADefaut));
    case 1: return LireEntierMachine(ANom, LireEntierUtilisateur(ANom, ADefaut));
    default: return ADefaut;
  }
}

void TRegistre::EcrireChaine(bool AMachine, const String& ANom, const String& AValeur) {
  Ecrire(AMachine ? FichierMachine() : FichierUtilisateur(), Racine, ANom, TGenreValeur::Chaine, AValeur);
}

void TRegistre::EcrireEntier(bool AMachine, const String& ANom, Integer AValeur) {
  Ecrire(AMachine ? FichierMachine() : FichierUtilisateur(), Racine, ANom, TGenreValeur::Entier, IntToStr(AValeur));
}

void TRegistre::EcrireListe(bool AMachine, const String& ANom, const TArray<String>& AValeurs) {
  Ecrire(AMachine ? FichierMachine() : FichierUtilisateur(), Racine, ANom, TGenreValeur::Liste,
         EncoderListeEchappee(AValeurs, static_cast<Integer>(AValeurs.size()) - 1, u';', u'\\'));
}

}  // namespace cy

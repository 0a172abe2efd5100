#include "foundation/runtime/InformationApplication.h"

#include <openssl/evp.h>
#include <unicode/ustring.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>

#include "foundation/base/Chaine.h"
#include "foundation/base/Encodage.h"
#include "foundation/base/Exception.h"
#include "foundation/system/BVPath.h"
#include "foundation/system/LigneDeCommande.h"
#include "foundation/system/VCLRegis.h"

namespace cy {

namespace {

// Where the deployment environment is kept in the user's settings (mode 1),
// under a value named after the program file.
constexpr const Char* cCleEnvironnementDeploiement = u"\\Software\\Brenva\\EnvironnementDeploiement";

String NomValeurEnvironnement() { return TPath::GetFileName(CheminProgramme()); }

String MajusculesLocale(const String& S) {
  if (S.empty()) return S;
  UErrorCode LErreur = U_ZERO_ERROR;
  std::u16string R(S.size() * 2 + 4, u'\0');
  int32_t N = u_strToUpper(reinterpret_cast<UChar*>(R.data()), static_cast<int32_t>(R.size()),
                           reinterpret_cast<const UChar*>(S.data()), static_cast<int32_t>(S.size()), "", &LErreur);
  if (U_FAILURE(LErreur)) return UpperCase(S);
  R.resize(static_cast<std::size_t>(N));
  return R;
}

TBytes MD5(const std::string& AOctets) {
  TBytes R(16);
  unsigned int N = 0;
  EVP_Digest(AOctets.data(), AOctets.size(), R.data(), &N, EVP_md5(), nullptr);
  R.resize(N);
  return R;
}

// Whole text of a file: UTF-8 unless a byte-order mark says UTF-16.
bool LireTexteFichier(const String& ANom, String& ATexte) {
  std::ifstream F(UTF8Encode(ANom), std::ios::binary);
  if (!F) return false;
  std::string L((std::istreambuf_iterator<char>(F)), std::istreambuf_iterator<char>());
  if (F.bad()) return false;
  if (L.size() >= 2 && static_cast<Byte>(L[0]) == 0xFF && static_cast<Byte>(L[1]) == 0xFE) {
    ATexte = TEncoding::Unicode()->GetString(reinterpret_cast<const Byte*>(L.data()) + 2, L.size() - 2);
    return true;
  }
  if (L.size() >= 3 && L.compare(0, 3, "\xEF\xBB\xBF") == 0) L.erase(0, 3);
  ATexte = UTF8ToString(L);
  return true;
}

}  // namespace

String CheminProgramme() {
  char LTampon[4096];
  const ssize_t N = readlink("/proc/self/exe", LTampon, sizeof LTampon - 1);
  if (N <= 0) return String();
  return UTF8ToString(std::string_view(LTampon, static_cast<std::size_t>(N)));
}

IPtr<IContexteExecution> CreerContexteExecution(const String& ACommutateur, bool AEstServeur,
                                                const String& AValeurForcee, bool ANomParDefautDepuisExe,
                                                bool AAutoriserAbsence) {
  String LNom = AValeurForcee;
  if (LNom.empty() && !ACommutateur.empty()) {
    String LValeur;
    if (TLigneDeCommande::ValeurParam(ACommutateur, LValeur)) LNom = LValeur;
  }
  if (LNom.empty()) {
    if (ANomParDefautDepuisExe) {
      const TBytes LEmpreinte = MD5(UTF8Encode(MajusculesLocale(CheminProgramme())));
      TGUID G;
      std::memcpy(&G, LEmpreinte.data(), sizeof G);
      LNom = GUIDToString(G);
    } else if (AAutoriserAbsence) {
      return nullptr;
    } else {
      throw Exception(SLanceSansParametres);
    }
  }
  return IPtr<IContexteExecution>(Construire<TContexteExecution>(LNom, AEstServeur));
}

TypeEnvironnementDeploiement EnvironnementDeNom(const String& ANom) {
  if (SameText(ANom, u"staging")) return cEnvStaging;
  if (SameText(ANom, u"development")) return cEnvDeveloppement;
  return cEnvProduction;
}

String NomEnvironnement(TypeEnvironnementDeploiement AEnvironnement) {
  switch (AEnvironnement) {
    case cEnvStaging: return u"staging";
    case cEnvDeveloppement: return u"development";
    default: return u"production";
  }
}

Integer AnneeVersionProduit(TypeProduitBrenva P, Integer N) {
  auto Commune = [](Integer X) { return (X >= 24 && X <= 28) ? X + 1989 : X; };
  switch (P) {
    case PBV_MERIDA:
      if (N == 20 || N == 21) return 2011;
      if (N == 22 || N == 23) return 2012;
      return Commune(N);
    case PBV_HORALIS:
      if (N >= 11 && N <= 16) return N + 1994;
      if (N == 20) return 2011;
      if (N == 22) return 2012;
      return Commune(N);
    case PBV_TABULA:
      if (N < 13) return N + 1998;
      if (N == 21) return 2011;
      if (N == 23) return 2012;
      return Commune(N);
    case PBV_CY:
      return (N >= 4 && N <= 15) ? N + 2002 : N;
    default:
      return N;
  }
}

TInformationApplication::TInformationApplication(const String& ANom, TypeProduitBrenva AProduit,
                                                 TypeGenreApplicationBrenva AGenre, const TypeVersion& AVersion,
                                                 TypePlateforme APlateforme, TypePaysDistribution APaysDistribution,
                                                 Byte AModeEnvironnement)
    : FNom(ANom),
      FProduit(AProduit),
      FGenre(AGenre),
      FVersion(AVersion),
      FPlateforme(APlateforme),
      FPaysDistribution(APaysDistribution) {
  if (AGenre == GAI_Indefini) {
    FNomProduit = ANom;
    FNomApplication = ANom;
  } else {
    FNomProduit = NomAffichageProduitBrenva(AProduit);
    FNomApplication = LibelleGenreApplicationBrenva(AGenre, FNomProduit);
    FCodeGenre = CodeGenreApplicationBrenva(AGenre);
  }
  FNomProduitVersion = FNomProduit;
  if (!FVersion.EstVide()) {
    FVersionCommerciale = GetTexteAnneeVersion(static_cast<Integer>(FVersion.VersionMajeure()));
    FNomProduitVersion += u" " + FVersionCommerciale;
  }
  FEnvironnement = cEnvProduction;
  FModeEnvironnement = AModeEnvironnement;
  String LValeur;
  if (TLigneDeCommande::ValeurParam(u"env", LValeur)) {
    FEnvironnement = EnvironnementDeNom(LValeur);
  } else if (AModeEnvironnement == 1) {
    // A failed read leaves the default, production.
    TRegistre R;
    R.Racine = cCleEnvironnementDeploiement;
    FEnvironnement = EnvironnementDeNom(R.LireChaineUtilisateur(NomValeurEnvironnement(), String()));
  } else if (AModeEnvironnement == 2) {
    if (const char* E = std::getenv("BV_ENVIRONNEMENT")) FEnvironnement = EnvironnementDeNom(UTF8ToString(E));
  }
}

void TInformationApplication::SetEnvironnement(TypeEnvironnementDeploiement AEnvironnement) {
  if (AEnvironnement == FEnvironnement) return;
  FEnvironnement = AEnvironnement;
  if (FModeEnvironnement == 1) {
    // The user's settings keep the choice for the next runs (the key is created when missing).
    TRegistre R;
    R.Racine = cCleEnvironnementDeploiement;
    R.EcrireChaine(false, NomValeurEnvironnement(), NomEnvironnement(AEnvironnement));
  }
}

Integer TInformationApplication::GetAnneeVersionProduit(TypeProduitBrenva AProduit, Integer ANumero,
                                                        Integer ADecalage) {
  return ADecalage + AnneeVersionProduit(AProduit, ANumero);
}

Integer TInformationApplication::GetAnneeVersion(Integer ANumero) { return AnneeVersionProduit(FProduit, ANumero); }

String TInformationApplication::GetTexteAnneeVersion(Integer ANumero) { return IntToStr(GetAnneeVersion(ANumero)); }

String TInformationApplication::GetLibelle(Integer ANbNumeros, Byte AOptions) {
  return GetLibelleComplet(FVersion, ANbNumeros, AOptions, FProduit, FGenre);
}

String TInformationApplication::GetLibelleVersion(const TypeVersion& AVersion, Integer ANbNumeros, Byte AOptions) {
  return GetLibelleComplet(AVersion, ANbNumeros, AOptions, FProduit, FGenre);
}

String TInformationApplication::GetLibelleComplet(const TypeVersion& V, Integer K, Byte AOptions,
                                                  TypeProduitBrenva P, TypeGenreApplicationBrenva G) {
  if (P == PBV_MERIDA) {
    const Cardinal LPremier = V.VersionMajeure();
    if (LPremier == 22) P = PBV_HORALIS;
    else if (LPremier == 23) P = PBV_TABULA;
    else if (FProduit == PBV_HORALIS || FProduit == PBV_TABULA || FProduit == PBV_TABULAPRIM) P = FProduit;
  }
  String R;
  if (!(AOptions & cLibelleSansNom)) {
    if (AOptions & cLibelleAvecGenre) {
      if (P != FProduit) R = LibelleGenreApplicationBrenva(G, NomAffichageProduitBrenva(P));
      else if (G == FGenre) R = FNomApplication;
      else R = LibelleGenreApplicationBrenva(G, FNomProduit);
    } else {
      R = (P == FProduit) ? FNomProduit : NomAffichageProduitBrenva(P);
    }
  }
  if (K > 0) {
    const Integer LAnnee = AnneeVersionProduit(P, static_cast<Integer>(V.VersionMajeure()));
    auto Joindre = [&](std::size_t ADebut, std::size_t AFin) {
      String S;
      for (std::size_t I = ADebut; I < AFin; ++I) {
        if (I > ADebut) S += u".";
        S += UIntToStr(V.GetNumeroOuZero(static_cast<Integer>(I)));
      }
      return S;
    };
    const std::size_t LK = static_cast<std::size_t>(K);
    if (LAnnee <= 2000) {
      R += u" - " + Joindre(0, LK);
    } else {
      R += u" " + IntToStr(LAnnee);
      if (K > 1) R += u"." + Joindre(1, LK);
    }
  }
  if (AOptions & cLibelleAvecPlateforme) R += u" (" + MotPlateforme(FPlateforme) + u")";
  return R;
}

bool TInformationApplicationCommuneBrenva::LirePaysDistribution(const String& ATexte, TypePaysDistribution& APays) {
  const String LTexte = UpperCase(Trim(ATexte));
  const PTypeInfo LInfo = TypeInfo<TypePaysDistribution>();
  for (int I = 0; I <= MaxEnumeration(static_cast<const TypePaysDistribution*>(nullptr)); ++I)
    if (LTexte == u"PAYSDISTRIBUTION=" + LInfo->NomValeur(I)) {
      APays = static_cast<TypePaysDistribution>(I);
      return true;
    }
  return false;
}

TInformationApplicationCommuneBrenva::TPaysLu TInformationApplicationCommuneBrenva::PaysDistribution(bool ALire, TypePaysDistribution APaysParDefaut) {
  if (!ALire) return {APaysParDefaut, false};
  String LTexte;
  TypePaysDistribution LPays;
  const String LProgramme = CheminProgramme();
  String LNom = TPath::GetFileName(LProgramme);
  const String LExtension = TPath::GetExtension(LNom);
  LNom = LNom.substr(0, LNom.size() - LExtension.size());
  try {
    if (LireTexteFichier(GetDossierBin() + LNom + u".distrib", LTexte) &&
        TInformationApplicationCommuneBrenva::LirePaysDistribution(LTexte, LPays))
      return {LPays, false};
  } catch (const Exception&) {
  }
  return {APaysParDefaut, true};
}

TInformationApplicationCommuneBrenva::TInformationApplicationCommuneBrenva(TypeProduitBrenva AProduit,
                                                                           TypeGenreApplicationBrenva AGenre,
                                                                           bool ALirePaysDistribution,
                                                                           TypePaysDistribution APaysParDefaut,
                                                                           Byte AModeEnvironnement)
    : TInformationApplicationCommuneBrenva(AProduit, AGenre, PaysDistribution(ALirePaysDistribution, APaysParDefaut),
                                           AModeEnvironnement) {}

TInformationApplicationCommuneBrenva::TInformationApplicationCommuneBrenva(TypeProduitBrenva AProduit,
                                                                           TypeGenreApplicationBrenva AGenre,
                                                                           TPaysLu APays, Byte AModeEnvironnement)
    : TInformationApplication(CodeProduitBrenva(AProduit), AProduit, AGenre, VersionExecutable(),
                              PlateformeProgramme(), APays.Pays, AModeEnvironnement) {
  FPaysDistributionParDefaut = APays.ParDefaut;
}

}  // namespace cy

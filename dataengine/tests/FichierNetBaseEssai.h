// What the tests of the base-file formatters, skeletons and base file share:
// a stand-in NetBase, a fixed secret server, a netdonnee of raw bytes, the
// product-like formatter classes, a base file that writes a small parameters
// section, and a hand-assembled base file of the current header variant.
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "dataengine/CommandeModification.h"
#include "dataengine/tests/ServeurSecretFixeEssai.h"
#include "dataengine/FichierNetBase.h"
#include "dataengine/NetDatabaseFormatter.h"
#include "dataengine/SqueletteNetFichier.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/Encodage.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/base/Stream.h"
#include "foundation/security/Chiffreur.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/FichierReseau.h"
#include "foundation/system/BVPath.h"
#include "foundation/system/Hachage.h"

namespace cy::test_FichierNetBaseEssai {

using test_ServeurSecretFixeEssai::TServeurFixeFichierEssai;

// The secret block of that server, by hand: version 1, support flag 0, client
// block C1 C2 C3, empty support block, SHA-256 of those 16 bytes, filler of 0xEE.
inline TBytes BlocSecretFixe() {
  TBytes R = HexaEnOctets(u"01000000" u"00" u"03000000C1C2C3" u"00000000");
  const TBytes H = CalculerSHA256(R.data(), static_cast<Cardinal>(R.size()));
  R.insert(R.end(), H.begin(), H.end());
  R.resize(1024, 0xEE);
  return R;
}

// A netdonnee whose data is a byte array (Int32 count, then the bytes).
class TNetDonneeOctetsEssai : public TCustomNetDonnee {
  CY_CLASSE(TNetDonneeOctetsEssai, TCustomNetDonnee)
 public:
  using TCustomNetDonnee::TCustomNetDonnee;
  TBytes Octets;
  Integer Lectures = 0;
  // A data step that reports an error when writing.
  Boolean EchecEcriture = false;
  // Reads one byte fewer than it wrote (a broken reader).
  Boolean LectureCourte = false;
  IPtr<IResultat> LireEntete(IFormatter*) override { return nullptr; }
  IPtr<IResultat> LireDonnee(IFormatter* F, IContexteSerialisation*) override {
    ++Lectures;
    if (LectureCourte) {
      const Integer N = F->ReadInteger();
      Octets.assign(static_cast<std::size_t>(N > 0 ? N - 1 : 0), 0);
      if (!Octets.empty()) F->ReadBuffer(Octets.data(), static_cast<Integer>(Octets.size()));
      return nullptr;
    }
    Octets = F->ReadBytes();
    return nullptr;
  }
  IPtr<IResultat> EcrireEntete(IFormatter*) override { return nullptr; }
  IPtr<IResultat> EcrireDonnee(IFormatter* F, IContexteSerialisation*) override {
    F->WriteBytes(Octets);
    return EchecEcriture ? CreerErreur(u"écriture refusée") : nullptr;
  }
  String GetNomClasseXi() override { return u"TXi" + GetNom(); }
};

// The stand-in NetBase.
class TNetBaseFichierEssai : public TObjetInterfacable, public virtual INetBaseFichier {
  CY_CLASSE(TNetBaseFichierEssai, TObjetInterfacable)
  CY_INTERFACES(INetBaseFichier)
 public:
  IPtr<IListeNetFormatterClass> Liste;
  IPtr<TContexteSerialisation> Contexte{Construire<TContexteSerialisation>()};
  std::vector<TNetDonneeOctetsEssai*> NetDonnees;
  std::map<String, String> AnciensNoms;  // old name -> current name
  TNetFormatter* Traducteur = nullptr;
  String Identifiant;
  Cardinal Options = 0;
  TypeProduitBrenva Produit = PBV_CY;
  TypeGenreApplicationBrenva Genre = GAI_ServiceWeb;
  TypePaysDistribution Pays = FRANCE;
  TypeVersion VersionApplication{2024, 1, 0};
  TypeVersion VersionPreparee;
  IPtr<IGestionSecretChiffrementSymetrique> Secret;
  Cardinal Etats = 0;
  Boolean CommandesSurConversion = false;
  Integer FinsParametres = 0;
  Byte Mode = cModeOuvertureLectureEcriture;
  std::vector<String> CommandesExecutees;  // "alias:netdonnee:method"

  ~TNetBaseFichierEssai() override {
    for (TNetDonneeOctetsEssai* N : NetDonnees) N->Free();
  }
  TNetDonneeOctetsEssai* Ajouter(const String& ANom, TBytes AOctets) {
    TNetDonneeOctetsEssai* N = Construire<TNetDonneeOctetsEssai>(nullptr, ANom);
    N->Octets = std::move(AOctets);
    NetDonnees.push_back(N);
    Contexte->SetValeur(ANom, N);
    return N;
  }

  IPtr<IListeNetFormatterClass> GetListeFormateurs() override { return Liste; }
  IPtr<IContexteSerialisation> GetContexteSerialisation() override {
    return IPtr<IContexteSerialisation>(Contexte.get());
  }
  TCustomNetDonnee* ChercherNetDonneeFichier(const String& ANom) override {
    String N = ANom;
    if (Traducteur) N = Traducteur->TraduireNomNetDonnee(ANom, VersionPreparee);
    auto It = AnciensNoms.find(N);
    if (It != AnciensNoms.end()) N = It->second;
    for (TNetDonneeOctetsEssai* D : NetDonnees)
      if (D->GetNom() == N) return D;
    return nullptr;
  }
  void SetFormateurTraduction(TNetFormatter* AFormateur) override { Traducteur = AFormateur; }
  Integer GetNombreNetDonnees() override { return static_cast<Integer>(NetDonnees.size()); }
  String GetIdentifiantBase() override { return Identifiant; }
  void SetIdentifiantBase(const String& A) override { Identifiant = A; }
  Cardinal GetOptionsBase() override { return Options; }
  void SetOptionsBase(Cardinal A) override { Options = A; }
  TypeProduitBrenva GetProduit() override { return Produit; }
  void SetProduit(TypeProduitBrenva A) override { Produit = A; }
  TypeGenreApplicationBrenva GetGenreApplication() override { return Genre; }
  TypePaysDistribution GetPaysDistribution() override { return Pays; }
  void SetPaysDistribution(TypePaysDistribution A) override { Pays = A; }
  TypeVersion GetVersionApplication() override { return VersionApplication; }
  IPtr<IGestionSecretChiffrementSymetrique> GetGestionSecret() override { return Secret; }
  void SetGestionSecret(IGestionSecretChiffrementSymetrique* A) override { Secret = A; }
  Cardinal GetEtats() override { return Etats; }
  void AjouterEtat(Byte A) override { Etats |= 1u << A; }
  void PreparerConversion(const TypeVersion& AVersion, Boolean) override { VersionPreparee = AVersion; }
  void ApresLectureEntete() override {}
  Boolean CommandesSurConversionPermises() override { return CommandesSurConversion; }
  void FinLectureParametresBase() override { ++FinsParametres; }
  Byte GetModeOuverture() override { return Mode; }
  IPtr<IResultat> ExecuterCommandeLue(TCommandeModification* C) override {
    String L = C->GetAlias() + u":" + C->GetNomNetDonnee();
    if (auto* N = dynamic_cast<TCommandeNotification*>(C)) L += u":" + IntToStr(N->FNumeroMethode);
    CommandesExecutees.push_back(L);
    return nullptr;
  }
};

// The product-like formatter classes: the current file (2120) and an older
// layout (3342) whose texts use the ANSI code page and whose "SMS" table is
// now "SMSENVOYE".
class TFormateurBaseEssai : public TNetDatabaseFormatter {
  CY_CLASSE(TFormateurBaseEssai, TNetDatabaseFormatter)
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static Word GetSignatureFichier() { return 2120; }
  static TypeProduitBrenva GetProduitFichier() { return PBV_CY; }
  static Integer GetDrapeauxFichier() { return 7; }
};
class TFormateurAncienEssai : public TNetDatabaseFormatter {
  CY_CLASSE(TFormateurAncienEssai, TNetDatabaseFormatter)
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static Word GetSignatureFichier() { return 3342; }
  static TypeProduitBrenva GetProduitFichier() { return PBV_CY; }
  static const TEncoding* GetEncodingBase() { return TEncoding::ANSI(); }
  String TraduireNomNetDonnee(const String& ANom, const TypeVersion&) override {
    return ANom == u"SMS" ? String(u"SMSENVOYE") : ANom;
  }
};
// A writer that writes nothing at all.
class TFormateurMuetEssai : public TNetFormatter {
  CY_CLASSE(TFormateurMuetEssai, TNetFormatter)
 public:
  using TNetFormatter::TNetFormatter;
  Integer LireInfosEntete(Byte, TypeVersion&, TypeProduitBrenva&, IPtr<IGestionSecretChiffrementSymetrique>&) override {
    return -1;
  }
};

class TListeFormateursEssai : public TListeNetFormatterClass {
  CY_CLASSE(TListeFormateursEssai, TListeNetFormatterClass)
 public:
  using TListeNetFormatterClass::TListeNetFormatterClass;
  Boolean Muet = false;
  TListeFormateursEssai(IInterface* ASource, Boolean AMuet) : TListeNetFormatterClass(ASource), Muet(AMuet) {}

 protected:
  void DeclarerClasses() override {
    FClasseEcriture = Muet ? ClasseNetFormatter<TFormateurMuetEssai>() : ClasseNetFormatter<TFormateurBaseEssai>();
    FClassesLecture = {ClasseNetFormatter<TFormateurBaseEssai>(), ClasseNetFormatter<TFormateurAncienEssai>()};
  }
};

// The base file of the tests: its parameters section is the String
// "PARAMS" and the Integer 2026.
class TFichierBaseEssai : public TFichierNetBase {
  CY_CLASSE(TFichierBaseEssai, TFichierNetBase)
 public:
  using TFichierNetBase::TFichierNetBase;
  String ParametresLus;
  IPtr<IResultat> LireParametres(IFormatter* F) override {
    ParametresLus = F->ReadString();
    ParametresLus.append(u"/").append(IntToStr(F->ReadInteger()));
    return nullptr;
  }
  IPtr<IResultat> EcrireParametres(IFormatter* F) override {
    F->WriteString(u"PARAMS");
    F->WriteInteger(2026);
    return nullptr;
  }
};

// A NetBase with two tables, its secret server, its list and its file.
struct TBaseEssai {
  IPtr<TServeurFixeFichierEssai> Serveur{Construire<TServeurFixeFichierEssai>()};
  IPtr<TNetBaseFichierEssai> NetBase{Construire<TNetBaseFichierEssai>()};
  IPtr<TFichierBaseEssai> Fichier;

  explicit TBaseEssai(const String& ANomFichier = String(), Boolean AWriterMuet = false) {
    NetBase->Liste = IPtr<IListeNetFormatterClass>(
        Construire<TListeFormateursEssai>(static_cast<IInterface*>(static_cast<IGestionChiffrementAsymSecretChiffrementSymetrique*>(Serveur.get())), AWriterMuet));
    NetBase->Ajouter(u"MATIERES", {0x4D, 0x41});
    NetBase->Ajouter(u"SALLES", {0x53, 0x41, 0x4C});
    Fichier = IPtr<TFichierBaseEssai>(Construire<TFichierBaseEssai>(NetBase.get(), u".xnet"));
    for (TNetDonneeOctetsEssai* N : NetBase->NetDonnees) Fichier->AjouterNetDonnee(N);
    if (!ANomFichier.empty()) Fichier->DefinirNomFichier(ANomFichier, false);
  }
  TNetDonneeOctetsEssai* Table(int I) { return NetBase->NetDonnees[static_cast<std::size_t>(I)]; }
  // The secret read from the fixed block.
  void SecretFixe() {
    const TBytes B = BlocSecretFixe();
    NetBase->Secret = TGestionSecretChiffrementSymetrique::CreateDepuisBloc(Serveur, &B, cRenouvellementJamais, nullptr);
  }
  // Works on an in-memory image instead of a file on disk.
  TBytesStream* SurMemoire(const TBytes& AOctets) {
    TBytesStream* S = Construire<TBytesStream>(AOctets);
    Fichier->SetFichierOuvert(Construire<TFichierReseau>(S, true));
    return S;
  }
};

// ---- Hand-assembled byte forms -----------------------------------------------------------------

struct TOctetsEssai {
  TBytes O;
  TOctetsEssai& Hexa(const String& H) {
    const TBytes B = HexaEnOctets(H);
    O.insert(O.end(), B.begin(), B.end());
    return *this;
  }
  TOctetsEssai& Int32(Integer V) {
    Byte B[4];
    EcrireLE<Integer>(B, V);
    O.insert(O.end(), B, B + 4);
    return *this;
  }
  TOctetsEssai& Mot(Word V) {
    Byte B[2];
    EcrireLE<Word>(B, V);
    O.insert(O.end(), B, B + 2);
    return *this;
  }
  TOctetsEssai& Octet(Byte V) {
    O.push_back(V);
    return *this;
  }
  TOctetsEssai& Texte(const std::string& T) {
    Int32(static_cast<Integer>(T.size()));
    O.insert(O.end(), T.begin(), T.end());
    return *this;
  }
  TOctetsEssai& Octets(const TBytes& B) {
    Int32(static_cast<Integer>(B.size()));
    O.insert(O.end(), B.begin(), B.end());
    return *this;
  }
  TOctetsEssai& Brut(const TBytes& B) {
    O.insert(O.end(), B.begin(), B.end());
    return *this;
  }
  // A sized section: the Int32 count of the body's bytes, then the body.
  TOctetsEssai& Section(const TOctetsEssai& ACorps) { return Octets(ACorps.O); }
};

// The 48-byte NetBase header.
inline TBytes EnteteNetBase(Integer ANombre, Cardinal AFlags, const std::string& AIdentifiant) {
  TOctetsEssai E;
  E.Int32(ANombre).Int32(static_cast<Integer>(AFlags)).Octet(static_cast<Byte>(AIdentifiant.size()));
  E.O.insert(E.O.end(), AIdentifiant.begin(), AIdentifiant.end());
  E.O.resize(48, 0);
  return E.O;
}

// A "NO" command section body: alias, netdonnee name, interface GUID, method,
// two byte arrays, flags, recipients, notified number.
inline TOctetsEssai CorpsCommandeNotification(const std::string& ANetDonnee, Integer AMethode) {
  TOctetsEssai C;
  C.Texte("NO").Texte(ANetDonnee);
  C.Hexa(u"00112233445566778899AABBCCDDEEFF").Int32(AMethode).Int32(2).Hexa(u"0A0B").Int32(0).Int32(5).Int32(0).Int32(9);
  return C;
}

// The current-variant file: header of this product (2120, 1, 6; product 4,
// kind 6, country 0, version 2024.1.0), NetBase header (2 tables, options 1,
// "BASE-ESSAI"), canary, secret block, "PARAM" ("PARAMS", 2026), the two
// tables, then (when asked) two "NO" command sections.
inline TBytes FichierCourantFixe(Boolean AAvecCommandes) {
  TOctetsEssai F;
  F.Mot(2120).Octet(1).Octet(6).Int32(4).Int32(6).Int32(0).Int32(3).Int32(2024).Int32(1).Int32(0);
  F.Brut(EnteteNetBase(2, 1, "BASE-ESSAI"));
  F.Hexa(u"91D2AFF4A53A924CBC3FCC16F3529D72");
  F.Octets(BlocSecretFixe());
  F.Texte("PARAM").Section(TOctetsEssai().Texte("PARAMS").Int32(2026));
  F.Texte("DATA").Texte("MATIERES").Texte("TNetDonneeOctetsEssai").Section(TOctetsEssai().Octets({0x4D, 0x41}));
  F.Texte("DATA").Texte("SALLES").Texte("TNetDonneeOctetsEssai").Section(TOctetsEssai().Octets({0x53, 0x41, 0x4C}));
  if (AAvecCommandes) {
    F.Texte("CMD").Section(CorpsCommandeNotification("SALLES", 41));
    F.Texte("CMD").Section(CorpsCommandeNotification("MATIERES", 42));
  }
  return F.O;
}

// A temporary folder removed with the object.
struct TDossierEssai {
  std::filesystem::path Chemin;
  TDossierEssai() {
    char M[] = "/tmp/cy-fichierbase-XXXXXX";
    Chemin = mkdtemp(M);
  }
  ~TDossierEssai() { std::filesystem::remove_all(Chemin); }
  String Nom(const std::string& AFichier) const { return UTF8ToString((Chemin / AFichier).string()); }
};

inline TBytes LireFichier(const String& ANom) {
  std::ifstream F(UTF8Encode(ANom), std::ios::binary);
  return TBytes(std::istreambuf_iterator<char>(F), std::istreambuf_iterator<char>());
}
inline void EcrireFichier(const String& ANom, const TBytes& AOctets) {
  std::ofstream F(UTF8Encode(ANom), std::ios::binary | std::ios::trunc);
  F.write(reinterpret_cast<const char*>(AOctets.data()), static_cast<std::streamsize>(AOctets.size()));
}

template <class... T>
TBytes Concatener(const TBytes& A, const T&... AAutres) {
  TBytes R = A;
  (R.insert(R.end(), AAutres.begin(), AAutres.end()), ...);
  return R;
}

// The message of the result carried by an exception of the storage engine, with its details.
inline String TexteEchec(const std::exception& E) {
  if (auto* R = dynamic_cast<const EResultat*>(&E)) {
    IPtr<IResultat> L = const_cast<EResultat*>(R)->GetResultat();
    if (L) return TexteResultat(L.get(), true, u" | ");
  }
  return TexteException(E);
}

}  // namespace cy::test_FichierNetBaseEssai

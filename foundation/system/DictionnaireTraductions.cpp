#include "foundation/system/DictionnaireTraductions.h"

#include <sys/syscall.h>
#include <unistd.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "foundation/base/Chaine.h"
#include "foundation/base/Encodage.h"
#include "foundation/base/Exception.h"
#include "foundation/base/RoutinesDemarrage.h"
#include "foundation/system/ChangementDeLangue.h"
#include "foundation/system/EntitesSgml.h"
#include "foundation/system/GestionIcu.h"
#include "foundation/system/LigneDeCommande.h"

namespace cy {

namespace {

const String kChaines = u"CHAINES";

struct TEtatModules {
  std::mutex Verrou;
  IPtr<IRessourcesModule> ModuleAttache;
  TArray<std::pair<UInt64, TBytes>> Definitions;
};
TEtatModules& EtatModules() {
  static TEtatModules* s = new TEtatModules;  // read until the very end of the process
  return *s;
}

// Linguistic lower case in the user's locale.
String MinusculesLocale(const String& ATexte) {
  if (ATexte.empty()) return ATexte;
  static const std::string sLocale = UTF8Encode(NomLocaleUtilisateur());
  String R(ATexte.size() + 8, u'\0');
  for (int LEssai = 0; LEssai < 2; ++LEssai) {
    UErrorCode LStatut = U_ZERO_ERROR;
    const int32_t N = u_strToLower(reinterpret_cast<UChar*>(R.data()), static_cast<int32_t>(R.size()),
                                   reinterpret_cast<const UChar*>(ATexte.data()), static_cast<int32_t>(ATexte.size()),
                                   sLocale.c_str(), &LStatut);
    if (LStatut == U_BUFFER_OVERFLOW_ERROR) {
      R.assign(static_cast<std::size_t>(N), u'\0');
      continue;
    }
    if (U_FAILURE(LStatut)) return LowerCase(ATexte);
    R.resize(static_cast<std::size_t>(N));
    return R;
  }
  return LowerCase(ATexte);
}

// Every line break (CR LF, lone CR, lone LF) made CR LF.
String SautsDeLigneCRLF(const String& ATexte) {
  String R;
  R.reserve(ATexte.size());
  for (std::size_t I = 0; I < ATexte.size(); ++I) {
    const Char C = ATexte[I];
    if (C == u'\r') {
      if (I + 1 < ATexte.size() && ATexte[I + 1] == u'\n') ++I;
      R += u"\r\n";
    } else if (C == u'\n') {
      R += u"\r\n";
    } else {
      R += C;
    }
  }
  return R;
}

const TEntitesXml& TableEntitesXml() {
  static const TEntitesXml* s = new TEntitesXml;
  return *s;
}

// Entities decoded; a text with a malformed reference is kept as it is, so
// that one bad text does not cost the whole base.
String DecoderEntitesBase(const String& ATexte) {
  if (ATexte.find(u'&') == String::npos) return ATexte;
  try {
    return DecoderEntites(ATexte, TableEntitesXml());
  } catch (const Exception&) {
    return ATexte;
  }
}

// The value between the quotes that follow "attribut=" found at or after
// APosition (0-based); APosition receives the position of the closing quote.
bool LireAttribut(const String& ATexte, const String& AAttribut, std::size_t& APosition, std::size_t& ADebutNom,
                  String& AValeur) {
  const String LMotif = AAttribut + u"=";
  const std::size_t P = ATexte.find(LMotif, APosition);
  if (P == String::npos) return false;
  std::size_t Q = P + LMotif.size();
  if (Q >= ATexte.size() || (ATexte[Q] != u'"' && ATexte[Q] != u'\'')) return false;
  const Char LGuillemet = ATexte[Q];
  const std::size_t F = ATexte.find(LGuillemet, Q + 1);
  if (F == String::npos) return false;
  ADebutNom = P;
  AValeur = ATexte.substr(Q + 1, F - Q - 1);
  APosition = F;
  return true;
}

bool EstThreadPrincipal() { return static_cast<pid_t>(::syscall(SYS_gettid)) == ::getpid(); }

// The string-table text of a key in a definitions text, from APosition
// (0-based; moved past the text when found).
bool ValeurDuDrc(const String& ATexte, const String& ACle, std::size_t& APosition, String& AValeur) {
  const String LMotif = u"\t" + ACle + u",\tL\"";
  std::size_t P = ATexte.find(LMotif, APosition);
  if (P == String::npos) P = ATexte.find(LMotif);  // definitions out of order
  if (P == String::npos) return false;
  std::size_t I = P + LMotif.size();
  String R;
  while (I < ATexte.size() && ATexte[I] != u'"') {
    Char C = ATexte[I++];
    if (C == u'\\' && I < ATexte.size()) {
      const Char E = ATexte[I++];
      switch (E) {
        case u'r': R += u'\r'; break;
        case u'n': R += u'\n'; break;
        case u't': R += u'\t'; break;
        case u'x': {
          Integer V = 0;
          if (I + 4 <= ATexte.size() && TryStrToInt(u"$" + ATexte.substr(I, 4), V)) {
            R += static_cast<Char>(V);
            I += 4;
          } else {
            R += E;
          }
          break;
        }
        default: R += E; break;
      }
    } else {
      R += C;
    }
  }
  APosition = I;
  AValeur = Trim(SautsDeLigneCRLF(R));
  return true;
}

struct TDefinition {
  String Cle;
  Integer Id;
};

// The "#define K NNNNN" lines of a definitions text, in order.
TArray<TDefinition> LireDefines(const String& ATexte) {
  TArray<TDefinition> R;
  const String LMotif = u"#define ";
  std::size_t P = 0;
  while ((P = ATexte.find(LMotif, P)) != String::npos) {
    P += LMotif.size();
    const std::size_t E = ATexte.find(u' ', P);
    if (E == String::npos) break;
    const String LCle = ATexte.substr(P, E - P);
    Integer LId = 0;
    if (LCle.empty() || LCle.find_first_of(u"\r\n\t") != String::npos || E + 6 > ATexte.size() ||
        !TryStrToInt(ATexte.substr(E + 1, 5), LId) || LId < 0) {
      continue;
    }
    R.push_back({LCle, LId});
    P = E + 6;
  }
  return R;
}

// The creation state of the process-wide dictionary.
struct TEtatSingleton {
  // Recursive: texts loaded while the dictionary is being built come back here
  // on the same thread and get none.
  std::recursive_mutex Verrou;
  bool Tentee = false;
  IPtr<IDictionnaireTraductions> Dictionnaire;
  TDictionnaireTraductions* Objet = nullptr;
  std::atomic<bool> Existe{false};
};
TEtatSingleton& EtatSingleton() {
  static TEtatSingleton* s = new TEtatSingleton;
  return *s;
}

// The dictionary object behind the process-wide reference, held by the caller.
IPtr<IDictionnaireTraductions> DictionnaireEtObjet(TDictionnaireTraductions*& AObjet) {
  IPtr<IDictionnaireTraductions> R = TSingletonDictionnaireTraductions::GetDictionnaire();
  TEtatSingleton& E = EtatSingleton();
  std::lock_guard<std::recursive_mutex> G(E.Verrou);
  AObjet = R ? E.Objet : nullptr;
  return R;
}

}  // namespace

// ---- Resources in memory --------------------------------------------------------------------

void TRessourcesEnMemoire::AjouterRessource(const String& ANom, Word ALangue, TBytes AOctets) {
  for (auto& R : FRessources)
    if (R.Nom == ANom && R.Langue == ALangue) {
      R.Octets = std::move(AOctets);
      return;
    }
  FRessources.push_back({ANom, ALangue, std::move(AOctets)});
}

TArray<Word> TRessourcesEnMemoire::LanguesRessource(const String& ANom) {
  TArray<Word> R;
  for (const auto& L : FRessources)
    if (L.Nom == ANom) R.push_back(L.Langue);
  return R;
}

bool TRessourcesEnMemoire::LireRessource(const String& ANom, Word ALangue, TBytes& AOctets) {
  for (const auto& R : FRessources)
    if (R.Nom == ANom && R.Langue == ALangue) {
      AOctets = R.Octets;
      return true;
    }
  return false;
}

void AttacherModuleDeRessources(IPtr<IRessourcesModule> AModule) {
  TEtatModules& E = EtatModules();
  std::lock_guard<std::mutex> G(E.Verrou);
  E.ModuleAttache = std::move(AModule);
}

IPtr<IRessourcesModule> ModuleDeRessourcesAttache() {
  TEtatModules& E = EtatModules();
  std::lock_guard<std::mutex> G(E.Verrou);
  return E.ModuleAttache;
}

void EnregistrerDefinitionsModule(UInt64 AModule, TBytes ADefinitions) {
  TEtatModules& E = EtatModules();
  std::lock_guard<std::mutex> G(E.Verrou);
  E.Definitions.emplace_back(AModule, std::move(ADefinitions));
}

void OublierDefinitionsModules() {
  TEtatModules& E = EtatModules();
  std::lock_guard<std::mutex> G(E.Verrou);
  E.Definitions.clear();
}

// ---- One translatable text -----------------------------------------------------------------

TChaineMultilingue::TChaineMultilingue(std::size_t N)
    : FTraductions(N), FDefinies(N, false), FTraductionsInit(N), FPersonnalisees(N, false) {}

bool TChaineMultilingue::GetTraductionDeLangue(Integer I, String& ATexte) const {
  if (I >= 0 && static_cast<std::size_t>(I) < FDefinies.size() && FDefinies[static_cast<std::size_t>(I)]) {
    ATexte = FTraductions[static_cast<std::size_t>(I)];
    return true;
  }
  ATexte.clear();
  return false;
}

void TChaineMultilingue::SetTraductionDeLangue(Integer I, const String& ATexte) {
  if (I < 0 || static_cast<std::size_t>(I) >= FTraductions.size()) throw ERangeError(SRangeError);
  FTraductions[static_cast<std::size_t>(I)] = ATexte;
  FDefinies[static_cast<std::size_t>(I)] = true;
}

bool TChaineMultilingue::Referencer() {
  if (FDejaReferencee) return false;
  FDejaReferencee = true;
  return true;
}

bool TChaineMultilingue::GetTraduction(const TArray<Word>& ALangues, Integer AIndiceDefaut, bool AAjouterPrefixe,
                                       String& ATexte) const {
  if (ALangues.size() == 1) return GetTraductionDeLangue(0, ATexte);
  bool LTrouve = false;
  for (Word L : LanguesPrefereesThread()) {
    const auto P = std::find(ALangues.begin(), ALangues.end(), L);
    if (P != ALangues.end() && GetTraductionDeLangue(static_cast<Integer>(P - ALangues.begin()), ATexte)) {
      LTrouve = true;
      break;
    }
  }
  if (!LTrouve) LTrouve = GetTraductionDeLangue(AIndiceDefaut, ATexte);
  if (AAjouterPrefixe && LTrouve) ATexte = FPrefixe + ATexte;
  return LTrouve;
}

TArray<Word> TChaineMultilingue::LanguesEvaluees(const TArray<Word>& ALangues, Integer AIndiceDefaut) {
  if (ALangues.size() == 1) return ALangues;
  TArray<Word> R;
  for (Word L : LanguesPrefereesThread())
    if (std::find(ALangues.begin(), ALangues.end(), L) != ALangues.end() &&
        std::find(R.begin(), R.end(), L) == R.end())
      R.push_back(L);
  if (R.empty() && AIndiceDefaut >= 0 && static_cast<std::size_t>(AIndiceDefaut) < ALangues.size())
    R.push_back(ALangues[static_cast<std::size_t>(AIndiceDefaut)]);
  return R;
}

void TChaineMultilingue::Personnaliser(Integer AIndice, IPersonnalisationTraductions* APersonnalisation,
                                       Word AIdLangue) {
  const std::size_t I = static_cast<std::size_t>(AIndice);
  if (AIndice < 0 || I >= FDefinies.size() || !FDefinies[I]) return;
  if (FPersonnalisees[I]) {
    FTraductions[I] = FTraductionsInit[I];
  } else {
    FTraductionsInit[I] = FTraductions[I];
    FPersonnalisees[I] = true;
  }
  APersonnalisation->ModifierTraduction(FTraductions[I], AIdLangue);
}

// ---- The dictionary ----------------------------------------------------------------------------

// A named namespace, since the dictionary's state (a named class) holds a map
// hashed by it.
namespace detail_DictionnaireTraductions {
struct THacheurModuleEtId {
  std::size_t operator()(const TypeModuleEtIdRessource& A) const noexcept {
    return std::hash<UInt64>()(A.Module * 0x9E3779B97F4A7C15ull ^ A.IdRessource);
  }
};
}  // namespace detail_DictionnaireTraductions

struct TDictionnaireTraductions::TEtat {
  std::recursive_mutex SectionCritique;
  TArray<Word> Langues;
  bool LangueDevAjoutee = false;
  Integer IndiceLangueParDefaut = -1;
  std::unordered_map<String, std::unique_ptr<TChaineMultilingue>> DictParCle;
  std::unordered_map<TypeModuleEtIdRessource, TChaineMultilingue*,
                     detail_DictionnaireTraductions::THacheurModuleEtId> DictParModuleEtIdRessource;
  bool AjouterPrefixe = false;
  bool DefinitionsLues = false;  // some module registered resource-string definitions
  bool TextesCharges = false;    // the base or the definitions gave at least one text
};

TDictionnaireTraductions::TDictionnaireTraductions() : FEtat(std::make_unique<TEtat>()) {
  IPtr<IRessourcesModule> LModule = ModuleDeRessourcesAttache();
  Construire(LModule.get());
}

TDictionnaireTraductions::TDictionnaireTraductions(IRessourcesModule* AModule) : FEtat(std::make_unique<TEtat>()) {
  Construire(AModule);
}

TDictionnaireTraductions::~TDictionnaireTraductions() = default;

bool TDictionnaireTraductions::LangueDevAjoutee() const { return FEtat->LangueDevAjoutee; }

void TDictionnaireTraductions::Construire(IRessourcesModule* AModule) {
  for (Integer I = 0; I <= TLigneDeCommande::ParamCount(); ++I)
    if (TLigneDeCommande::ParamStr(I).find(u"-NumerosClesTraduction") != String::npos) FEtat->AjouterPrefixe = true;
  if (!AModule) throw Exception(SInstallationIncorrecte);
  ChargerLangues(AModule);
  for (std::size_t I = 0; I < FEtat->Langues.size(); ++I) ChargerChaines(AModule, static_cast<Integer>(I));
  TArray<std::pair<UInt64, TBytes>> LDefinitions;
  {
    TEtatModules& E = EtatModules();
    std::lock_guard<std::mutex> G(E.Verrou);
    LDefinitions = E.Definitions;
  }
  FEtat->DefinitionsLues = !LDefinitions.empty();
  for (const auto& [LModule, LOctets] : LDefinitions) AnalyserDrc(LModule, TEncoding::ANSI()->GetString(LOctets));
}

void TDictionnaireTraductions::ChargerLangues(IRessourcesModule* AModule) {
  for (Word L : AModule->LanguesRessource(kChaines))
    if (std::find(FEtat->Langues.begin(), FEtat->Langues.end(), L) == FEtat->Langues.end()) FEtat->Langues.push_back(L);
  auto P = std::find(FEtat->Langues.begin(), FEtat->Langues.end(), cIdLangueFrancais);
  if (P == FEtat->Langues.end()) {
    FEtat->Langues.push_back(cIdLangueFrancais);
    FEtat->LangueDevAjoutee = true;
    P = FEtat->Langues.end() - 1;
  }
  FEtat->IndiceLangueParDefaut = static_cast<Integer>(P - FEtat->Langues.begin());
}

TChaineMultilingue& TDictionnaireTraductions::ChaineParCle(const String& ACle) {
  auto& LEntree = FEtat->DictParCle[MinusculesLocale(ACle)];
  if (!LEntree) LEntree = std::make_unique<TChaineMultilingue>(FEtat->Langues.size());
  return *LEntree;
}

void TDictionnaireTraductions::ChargerChaines(IRessourcesModule* AModule, Integer AIndiceLangue) {
  TBytes LOctets;
  if (!AModule->LireRessource(kChaines, FEtat->Langues[static_cast<std::size_t>(AIndiceLangue)], LOctets)) return;
  const String T = UTF8ToString(std::string_view(reinterpret_cast<const char*>(LOctets.data()), LOctets.size()));
  const String LFin = u"</chaine>";
  std::size_t P = 0;
  for (;;) {
    // The key first: a number found after it belongs to a later element.
    std::size_t LPosCle = P, LDebutCle = 0;
    String LCle;
    if (!LireAttribut(T, u"cle", LPosCle, LDebutCle, LCle)) break;
    std::size_t LPosNumero = P, LDebutNumero = 0;
    String LNumero;
    if (LireAttribut(T, u"numero", LPosNumero, LDebutNumero, LNumero) && LDebutNumero < LDebutCle)
      LNumero += u' ';
    else
      LNumero.clear();
    LCle = DecoderEntitesBase(LCle);
    String LTexte;
    std::size_t LSuivant;
    if (LPosCle + 1 < T.size() && T[LPosCle + 1] == u'/') {
      LSuivant = LPosCle + 3;  // past "/>"
    } else {
      const std::size_t LDebut = LPosCle + 2;  // past the quote and ">"
      std::size_t LFermeture = T.find(LFin, std::min(LDebut, T.size()));
      if (LFermeture == String::npos) LFermeture = T.size();
      if (LDebut < LFermeture) LTexte = T.substr(LDebut, LFermeture - LDebut);
      LTexte = Trim(DecoderEntitesBase(SautsDeLigneCRLF(LTexte)));
      LSuivant = LFermeture + LFin.size();
    }
    TChaineMultilingue& LEntree = ChaineParCle(LCle);
    if (LCle.find(u"_RS_SP_") == String::npos) LEntree.SetPrefixe(LNumero);
    LEntree.SetTraductionDeLangue(AIndiceLangue, LTexte);
    FEtat->TextesCharges = true;
    if (LSuivant >= T.size()) break;
    P = LSuivant;
  }
}

void TDictionnaireTraductions::AnalyserDrc(UInt64 AModule, const String& ATexte) {
  std::lock_guard<std::recursive_mutex> G(FEtat->SectionCritique);
  std::size_t LPosition = 0;
  for (const TDefinition& D : LireDefines(ATexte)) {
    TChaineMultilingue& LEntree = ChaineParCle(D.Cle);
    if (!LEntree.Referencer()) throw Exception(SCleTraductionEnDoublon, D.Cle);
    const TypeModuleEtIdRessource LCle{AModule, static_cast<UInt64>(D.Id)};
    if (!FEtat->DictParModuleEtIdRessource.emplace(LCle, &LEntree).second) throw EListError(SDuplicateItem);
    FEtat->TextesCharges = true;
    String LTexte;
    if (!LEntree.GetTraductionDeLangue(FEtat->IndiceLangueParDefaut, LTexte) && ValeurDuDrc(ATexte, D.Cle, LPosition, LTexte))
      LEntree.SetTraductionDeLangue(FEtat->IndiceLangueParDefaut, LTexte);
  }
}

TArray<Word> TDictionnaireTraductions::GetLangues() {
  std::lock_guard<std::recursive_mutex> G(FEtat->SectionCritique);
  return FEtat->Langues;
}

TArray<Word> TDictionnaireTraductions::GetLanguesEvaluees() {
  std::lock_guard<std::recursive_mutex> G(FEtat->SectionCritique);
  return TChaineMultilingue::LanguesEvaluees(FEtat->Langues, FEtat->IndiceLangueParDefaut);
}

bool TDictionnaireTraductions::ChercherTraduction(const String& ACle, String& ATexte) {
  std::lock_guard<std::recursive_mutex> G(FEtat->SectionCritique);
  return ChaineParCle(ACle).GetTraduction(FEtat->Langues, FEtat->IndiceLangueParDefaut, FEtat->AjouterPrefixe, ATexte);
}

String TDictionnaireTraductions::GetTraduction(const String& ACle) {
  String R;
  ChercherTraduction(ACle, R);
  return R;
}

String TDictionnaireTraductions::GetTraductionRessource(UInt64 AModule, UInt64 AIdRessource) {
  std::lock_guard<std::recursive_mutex> G(FEtat->SectionCritique);
  const auto P = FEtat->DictParModuleEtIdRessource.find({AModule, AIdRessource});
  String R;
  if (P != FEtat->DictParModuleEtIdRessource.end()) P->second->GetTraduction(FEtat->Langues, FEtat->IndiceLangueParDefaut, FEtat->AjouterPrefixe, R);
  return R;
}

void TDictionnaireTraductions::PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation,
                                                        Word AIdLangue) {
  if (!APersonnalisation) return;
  std::lock_guard<std::recursive_mutex> G(FEtat->SectionCritique);
  const auto LPos = std::find(FEtat->Langues.begin(), FEtat->Langues.end(), AIdLangue);
  const Integer I = LPos == FEtat->Langues.end() ? -1 : static_cast<Integer>(LPos - FEtat->Langues.begin());
  if (I >= 0)
    for (auto& [LCle, LEntree] : FEtat->DictParCle) LEntree->Personnaliser(I, APersonnalisation, AIdLangue);
  const auto LPosNeutre = std::find(FEtat->Langues.begin(), FEtat->Langues.end(), LanguePrimaire(AIdLangue));
  const Integer N = LPosNeutre == FEtat->Langues.end() ? -1 : static_cast<Integer>(LPosNeutre - FEtat->Langues.begin());
  if (N >= 0 && N != I)
    for (auto& [LCle, LEntree] : FEtat->DictParCle) LEntree->Personnaliser(N, APersonnalisation, AIdLangue);
}

bool TDictionnaireTraductions::EstValide() {
  std::lock_guard<std::recursive_mutex> G(FEtat->SectionCritique);
  // The program's texts are found by key; the identifiers of modules only
  // count when some module brought definitions.
  return FEtat->TextesCharges && (!FEtat->DefinitionsLues || !FEtat->DictParModuleEtIdRessource.empty());
}

// ---- The process-wide dictionary ---------------------------------------------------------------

IPtr<IDictionnaireTraductions> TSingletonDictionnaireTraductions::GetDictionnaire() {
  TEtatSingleton& E = EtatSingleton();
  std::lock_guard<std::recursive_mutex> G(E.Verrou);
  if (E.Dictionnaire || E.Tentee || !EstThreadPrincipal()) return E.Dictionnaire;
  E.Tentee = true;
  try {
    TDictionnaireTraductions* LObjet = Construire<TDictionnaireTraductions>();
    E.Dictionnaire = IPtr<IDictionnaireTraductions>(LObjet);
    E.Objet = LObjet;
    E.Existe.store(true, std::memory_order_release);
    Enregistrer(ClasseFinalisable(), cfFinalisationTardive);
  } catch (...) {
    // A failed creation leaves the program with its own French texts.
  }
  return E.Dictionnaire;
}

void TSingletonDictionnaireTraductions::Finaliser() {
  IPtr<IDictionnaireTraductions> LAncien;
  TEtatSingleton& E = EtatSingleton();
  {
    std::lock_guard<std::recursive_mutex> G(E.Verrou);
    LAncien = std::move(E.Dictionnaire);
    E.Dictionnaire = nullptr;
    E.Objet = nullptr;
    E.Tentee = false;
    E.Existe.store(false, std::memory_order_release);
  }
  // The dictionary goes first, then the language configuration it was
  // built from (resource module, language choice).
  LAncien = nullptr;
  LibererChangementDeLangue();
}

// ---- Resource strings ---------------------------------------------------------------------------

String ChargerChaineRessourceRec(const TResourceString& ARes) {
  if (!ARes.Cle) return ARes.Texte ? String(ARes.Texte) : String();
  TDictionnaireTraductions* LObjet = nullptr;
  IPtr<IDictionnaireTraductions> LDict = DictionnaireEtObjet(LObjet);
  String R;
  if (LObjet && LObjet->ChercherTraduction(ARes.Cle, R)) return R;
  return ARes.Texte ? String(ARes.Texte) : String();
}

String ChargerChaineModule(UInt64 AModule, UInt64 AIdRessource) {
  TArray<std::pair<UInt64, TBytes>> LDefinitions;
  {
    TEtatModules& E = EtatModules();
    std::lock_guard<std::mutex> G(E.Verrou);
    LDefinitions = E.Definitions;
  }
  for (const auto& [LModule, LOctets] : LDefinitions) {
    if (LModule != AModule) continue;
    const String T = TEncoding::ANSI()->GetString(LOctets);
    for (const TDefinition& D : LireDefines(T)) {
      if (static_cast<UInt64>(D.Id) != AIdRessource) continue;
      std::size_t P = 0;
      String R;
      if (ValeurDuDrc(T, D.Cle, P, R)) return R.substr(0, 4096);
    }
  }
  return String();
}

String ChargerChaineRessource(UInt64 AModule, UInt64 AIdRessource) {
  if (IPtr<IDictionnaireTraductions> D = TSingletonDictionnaireTraductions::GetDictionnaire())
    return D->GetTraductionRessource(AModule, AIdRessource);
  return ChargerChaineModule(AModule, AIdRessource);
}

void InstallerTraductions() { InstallerChargeurChaineRessource(&ChargerChaineRessourceRec); }

void PersonnaliserToutesTraductions(IPersonnalisationTraductions* APersonnalisation, Word AIdLangue) {
  if (IPtr<IDictionnaireTraductions> D = TSingletonDictionnaireTraductions::GetDictionnaire())
    D->PersonnaliserTraductions(APersonnalisation, AIdLangue);
}

void VerifierTraductionsAuDemarrage() {
  IPtr<IDictionnaireTraductions> D = TSingletonDictionnaireTraductions::GetDictionnaire();
  if (!D || !D->EstValide()) throw Exception(SInstallationIncorrecte);
}

void InstallerVerificationTraductions() {
  if (!TRoutinesDemarrage::Contient(&VerifierTraductionsAuDemarrage))
    TRoutinesDemarrage::Enregistrer(&VerifierTraductionsAuDemarrage);
}

}  // namespace cy

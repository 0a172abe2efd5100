#include "foundation/base/MetaInfo.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <atomic>
#include <mutex>

namespace cy {

namespace {

CY_RESOURCESTRING(MetaInfo, SInterfaceNonSupportee, u"Interface non supportée");

// The process registry and its critical section, created together on first
// use. The pointer is atomic because any thread may be the first; creation is
// serialised by a lock that lives to the end of the process.
struct TEtatRegistreMetaInfo {
  std::recursive_mutex Section;
  TListeMetaInfo* Liste = nullptr;
};
std::atomic<TEtatRegistreMetaInfo*> sEtatRegistreMetaInfo{nullptr};

std::mutex& VerrouCreationMetaInfo() {
  static std::mutex* sVerrou = new std::mutex;  // never destroyed: used up to the process's end
  return *sVerrou;
}

}  // namespace

// ---- TCustomInstanciateur ----------------------------------------------------

IPtr<IInterface> TCustomInstanciateur::InstancierInterface() {
  TObject* LObjet = Instancier();
  if (!LObjet) return nullptr;
  IInterface* LInterface = dynamic_cast<IInterface*>(LObjet);
  if (!LInterface) {
    LObjet->Free();
    throw Exception(SInterfaceNonSupportee);
  }
  return IPtr<IInterface>(LInterface);
}

// ---- TMetaInfo ---------------------------------------------------------------

IPtr<IMetaInfoClasse> TMetaInfo::GetMetaInfoClasse() { return TSingletonMetaInfo::GetMetaInfoClasse(ClassType()); }

// ---- TListeMetaInfo ----------------------------------------------------------

TListeMetaInfo::~TListeMetaInfo() = default;

String TListeMetaInfo::NormaliserNom(const String& ANom) {
  String R(ANom);
  bool LAscii = true;
  for (Char& C : R) {
    if (C >= u'a' && C <= u'z') C = static_cast<Char>(C - (u'a' - u'A'));
    else if (C >= 0x80) LAscii = false;
  }
  if (LAscii) return R;
  // The invariant culture maps each character to its simple upper case form.
  String LResultat;
  LResultat.reserve(ANom.size());
  const int32_t N = static_cast<int32_t>(ANom.size());
  for (int32_t I = 0; I < N;) {
    UChar32 LCar;
    U16_NEXT(ANom.data(), I, N, LCar);
    const UChar32 LMaj = u_toupper(LCar);
    if (U_IS_BMP(LMaj)) {
      LResultat.push_back(static_cast<Char>(LMaj));
    } else {
      LResultat.push_back(static_cast<Char>(U16_LEAD(LMaj)));
      LResultat.push_back(static_cast<Char>(U16_TRAIL(LMaj)));
    }
  }
  return LResultat;
}

IPtr<IMetaInfo> TListeMetaInfo::GetMetaInfo(const TGUID& AGuid, const String& ANom, const TArray<String>& AAutresNoms) {
  if (const auto It = FAssocGuidInterface.find(AGuid); It != FAssocGuidInterface.end()) return It->second;
  IPtr<IMetaInfo> R(Construire<TMetaInfo>(AGuid, true, ANom));
  FAssocGuidInterface.emplace(AGuid, R);
  FAssocStringInterface[NormaliserNom(ANom)].push_back(R);
  for (const String& LNom : AAutresNoms) FAssocStringInterface[NormaliserNom(LNom)].push_back(R);
  return R;
}

IPtr<IMetaInfo> TListeMetaInfo::GetMetaInfoParNom(const String& ANom) {
  const auto It = FAssocStringInterface.find(NormaliserNom(ANom));
  if (It == FAssocStringInterface.end() || It->second.size() != 1) return nullptr;
  return It->second.front();
}

IPtr<IMetaInfoClasse> TListeMetaInfo::GetMetaInfoClasse(TClass AClasse) {
  if (!AClasse) return nullptr;
  const String LNom = NormaliserNom(AClasse->ClassName());
  for (const IPtr<IMetaInfo>& LMetaInfo : FAssocStringInterface[LNom]) {
    IPtr<IMetaInfoClasse> LMetaInfoClasse;
    if (Supports<IMetaInfoClasse>(LMetaInfo, LMetaInfoClasse) && LMetaInfoClasse->GetClasse() == AClasse)
      return LMetaInfoClasse;
  }
  // The parent's meta-information first; the recursion may add lists, so the
  // list of this name is looked up again afterwards.
  IPtr<IMetaInfoClasse> LParent = GetMetaInfoClasse(AClasse->Parent);
  IPtr<IMetaInfoClasse> R(Construire<TMetaInfoClasse>(LNom, AClasse, std::move(LParent)));
  FAssocStringInterface[LNom].push_back(IPtr<IMetaInfo>(R));
  return R;
}

// ---- TSingletonMetaInfo ------------------------------------------------------

namespace {
TEtatRegistreMetaInfo& EtatRegistreMetaInfo() {
  if (TEtatRegistreMetaInfo* E = sEtatRegistreMetaInfo.load(std::memory_order_acquire)) return *E;
  std::lock_guard<std::mutex> L(VerrouCreationMetaInfo());
  if (TEtatRegistreMetaInfo* E = sEtatRegistreMetaInfo.load(std::memory_order_acquire)) return *E;
  auto* E = new TEtatRegistreMetaInfo;
  E->Liste = Construire<TListeMetaInfo>();
  TClasseFinalisable::Enregistrer(TSingletonMetaInfo::ClasseFinalisable(), cfFinalisationPrecoce);
  sEtatRegistreMetaInfo.store(E, std::memory_order_release);
  return *E;
}
}  // namespace

IPtr<IMetaInfo> TSingletonMetaInfo::GetMetaInfo(const TGUID& AGuid, const String& ANom,
                                                const TArray<String>& AAutresNoms) {
  return EtatRegistreMetaInfo().Liste->GetMetaInfo(AGuid, ANom, AAutresNoms);
}

IPtr<IMetaInfoClasse> TSingletonMetaInfo::GetMetaInfoClasse(TClass AClasse) {
  return EtatRegistreMetaInfo().Liste->GetMetaInfoClasse(AClasse);
}

IPtr<IMetaInfo> TSingletonMetaInfo::GetMetaInfoParNom(const String& ANom) {
  return EtatRegistreMetaInfo().Liste->GetMetaInfoParNom(ANom);
}

void TSingletonMetaInfo::EntrerSectionCritique() { EtatRegistreMetaInfo().Section.lock(); }

void TSingletonMetaInfo::SortirSectionCritique() {
  if (TEtatRegistreMetaInfo* E = sEtatRegistreMetaInfo.load(std::memory_order_acquire)) E->Section.unlock();
}

void TSingletonMetaInfo::Finaliser() {
  TEtatRegistreMetaInfo* E;
  {
    std::lock_guard<std::mutex> L(VerrouCreationMetaInfo());
    E = sEtatRegistreMetaInfo.exchange(nullptr, std::memory_order_acq_rel);
  }
  if (!E) return;
  // The registry is freed last: the meta-information objects it releases may
  // come back to the registry (which is then built afresh).
  TListeMetaInfo* LListe = E->Liste;
  delete E;
  if (LListe) LListe->Free();
}

}  // namespace cy

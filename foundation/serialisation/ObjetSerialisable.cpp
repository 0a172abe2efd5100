#include "foundation/serialisation/ObjetSerialisable.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace cy {

namespace {

struct TTableDeclarations {
  std::mutex Verrou;
  std::unordered_map<TClass, TFonctionDeclarerMetaInfo> ParClasse;
  // Classes declared before any function of their chain was registered: the
  // static initialisers of the libraries run in link order, so a layer may
  // declare its classes before the foundation has registered the functions
  // they inherit. They are declared again when such a function arrives.
  std::vector<TClass> EnAttente;
};
TTableDeclarations& Table() {
  static TTableDeclarations* s = new TTableDeclarations;  // lives to the end of the process
  return *s;
}

// The flag the next serialisable object built on this thread takes from its
// default constructor (the virtual constructor's argument).
thread_local bool tLibererAZero = true;

}  // namespace

bool TDeclarationsMetaInfo::Enregistrer(TClass AClasse, TFonctionDeclarerMetaInfo AFonction) {
  auto& T = Table();
  std::vector<TClass> LADeclarer;
  {
    std::lock_guard<std::mutex> L(T.Verrou);
    T.ParClasse[AClasse] = AFonction;
    std::erase_if(T.EnAttente, [&](TClass C) {
      if (!C->HeriteDe(AClasse)) return false;
      LADeclarer.push_back(C);
      return true;
    });
  }
  if (!LADeclarer.empty()) {
    TSectionCritiqueMetaInfo LSection;
    for (TClass C : LADeclarer) DeclarerMetaInfoClasse(C);
  }
  return true;
}

TFonctionDeclarerMetaInfo TDeclarationsMetaInfo::Chercher(TClass AClasse) {
  auto& T = Table();
  std::lock_guard<std::mutex> L(T.Verrou);
  for (TClass C = AClasse; C; C = C->Parent) {
    const auto It = T.ParClasse.find(C);
    if (It != T.ParClasse.end()) return It->second;
  }
  return nullptr;
}

IPtr<IMetaInfoClasse> TDeclarationsMetaInfo::DeclarerMetaInfoClasse(TClass AClasse) {
  IPtr<IMetaInfoClasse> M = TSingletonMetaInfo::GetMetaInfoClasse(AClasse);
  if (M && !Supports<IInstanciateur>(static_cast<IInterface*>(M.get()))) {
    if (TFonctionDeclarerMetaInfo F = Chercher(AClasse)) {
      F(AClasse, M.get());
    } else {
      auto& T = Table();
      std::lock_guard<std::mutex> L(T.Verrou);
      if (std::find(T.EnAttente.begin(), T.EnAttente.end(), AClasse) == T.EnAttente.end()) T.EnAttente.push_back(AClasse);
    }
  }
  return M;
}

bool AttacherInstanciateur(IMetaInfoClasse* AMetaInfo, const TGUID& AGuid, TCustomInstanciateur* AInstanciateur) {
  // The reference keeps the instantiator alive while it is attached; when the
  // GUID is taken, dropping it frees the instantiator.
  IPtr<IAvecConteneur> L(static_cast<IAvecConteneur*>(AInstanciateur));
  return AMetaInfo->AjouterExtension(AGuid, L.get());
}

// ---- TObjetSerialisable ----

bool TObjetSerialisable::ConsommerLibererAZero() {
  const bool R = tLibererAZero;
  tLibererAZero = true;
  return R;
}

TObject* TObjetSerialisable::CreerObjet(TClass AClasse, bool ALibererAZero) {
  tLibererAZero = ALibererAZero;
  try {
    TObject* R = AClasse->Creer();
    tLibererAZero = true;
    return R;
  } catch (...) {
    tLibererAZero = true;
    throw;
  }
}

void TObjetSerialisable::Serialiser(IFormatter*, TypeClasseFormatSerialisation) {}
void TObjetSerialisable::Deserialiser(IFormatter*, TypeClasseFormatSerialisation) {}

IPtr<IMetaInfoClasse> TObjetSerialisable::GetMetaInfoClasse() {
  return TDeclarationsMetaInfo::DeclarerMetaInfoClasse(ClassType());
}

void TObjetSerialisable::DeclarerMetaInfo(TClass AClasse, IMetaInfoClasse* AMetaInfo) {
  AttacherInstanciateur(AMetaInfo, IInstanciateur::IID, Construire<TInstanciateurObjetSerialisable>(AClasse));
  AttacherInstanciateur(AMetaInfo, IInstanciateurObjetSerialisable::IID,
                        Construire<TInstanciateurObjetSerialisable>(AClasse));
}

CY_DECLARER_META_INFO(TObjetSerialisable);

TObject* TInstanciateurObjetSerialisable::InstancierObjet(bool ALibererAZero) {
  return TObjetSerialisable::CreerObjet(FClasse, ALibererAZero);
}

namespace {
const bool sEnregistrementInterface =
    (TSingletonMetaInfo::GetMetaInfo(IInstanciateurObjetSerialisable::IID, u"IInstanciateurObjetSerialisable"), true);
}  // namespace

}  // namespace cy

// Publish and subscribe inside one process: an event is a path of words; a
// callback subscribed on a path prefix is called for every event under it,
// the most specific subscribers first. Parts of the tree can be switched off.
#pragma once

#include <memory>
#include <vector>

#include "foundation/base/TypeInfo.h"
#include "foundation/base/Types.h"

namespace cy {

class TPublisher;

// A method (object and code). Two callbacks are equal when both are equal.
struct TypeCallbackNotification {
  using TCode = void (*)(void* AObjet, TPublisher* ASender, const TArray<String>& AEvenement, void* AArg);
  TCode Code = nullptr;
  void* Objet = nullptr;

  // The callback of a method of an object.
  template <class T, void (T::*Methode)(TPublisher*, const TArray<String>&, void*)>
  static TypeCallbackNotification De(T* AObjet) {
    return {[](void* O, TPublisher* S, const TArray<String>& E, void* A) { (static_cast<T*>(O)->*Methode)(S, E, A); },
            AObjet};
  }
  void operator()(TPublisher* ASender, const TArray<String>& AEvenement, void* AArg) const {
    Code(Objet, ASender, AEvenement, AArg);
  }
  friend bool operator==(const TypeCallbackNotification&, const TypeCallbackNotification&) = default;
};

// One node of the event tree.
class TNoeudEvenement {
 public:
  TNoeudEvenement(String AContenu, TNoeudEvenement* AParent, Integer ANiveau);
  ~TNoeudEvenement();
  TNoeudEvenement(const TNoeudEvenement&) = delete;
  TNoeudEvenement& operator=(const TNoeudEvenement&) = delete;

  static Integer HashMot(const String& AMot) noexcept;

  String FContenu;
  Integer FNbDesactivations = 0;
  TNoeudEvenement* FParent;
  Integer FNiveau;
  Integer FHashContenu;
  std::vector<TNoeudEvenement*> FSuffixes;  // owned, in creation order
  std::vector<TypeCallbackNotification> FCallbacks;
  std::vector<TypeCallbackNotification> FCallbacksUneFois;

  TNoeudEvenement* Enfant(const String& AMot, Integer AHash) const noexcept;
  Boolean Vide() const noexcept {
    return FNbDesactivations == 0 && FCallbacks.empty() && FCallbacksUneFois.empty() && FSuffixes.empty();
  }
};

class TPublisher {
 public:
  TPublisher();
  virtual ~TPublisher();
  TPublisher(const TPublisher&) = delete;
  TPublisher& operator=(const TPublisher&) = delete;

  // True when appended, False when this callback is already subscribed there.
  Boolean Abonner(const TypeCallbackNotification& ACallback, const TArray<String>& AEvenement);
  Boolean AbonnerATout(const TypeCallbackNotification& ACallback) { return Abonner(ACallback, {}); }
  Boolean AbonnerUneFois(const TypeCallbackNotification& ACallback, const TArray<String>& AEvenement);
  Boolean Desabonner(const TypeCallbackNotification& ACallback, const TArray<String>& AEvenement);
  void Notifier(const TArray<String>& AEvenement, void* AArg = nullptr);
  // AVal False switches the path (and every longer path through it) off;
  // True switches it on again.
  void ActivationEvenement(const TArray<String>& AEvenement, Boolean AVal);

  const TNoeudEvenement* Racine() const noexcept { return FRacine.get(); }

 private:
  TNoeudEvenement* ChercherNoeud(const TArray<String>& AEvenement, Boolean ANotification) const;
  TNoeudEvenement* ObtenirNoeud(const TArray<String>& AEvenement);
  void Nettoyer(TNoeudEvenement* ANoeud);
  void NettoyerTout(TNoeudEvenement* ANoeud);

  std::unique_ptr<TNoeudEvenement> FRacine;
  Integer FNotificationsEnCours = 0;
  Boolean FNettoyageDiffere = false;
};

// The standard event words, shared with the base's publishers.
inline constexpr const Char* CEvenementsXICS = u"XICS";
inline constexpr const Char* CEvenementsParamBase = u"PARAMBASE";
inline constexpr const Char* CEvenementsAPI = u"API";
inline constexpr const Char* CEvenementsParametreUtilisateur = u"ParametreUtilisateur";

CY_ENUM(TypeOperation, cNotifGenerique, cNotifAvantCreation, cNotifApresCreation, cNotifAvantModification,
        cNotifApresModification, cNotifAvantSuppression, cNotifApresSuppression);
// The operation word of an event.
inline constexpr const Char* CMotsOperations[] = {u"NotifGenerique",      u"AvantCreation",     u"ApresCreation",
                                                  u"AvantModification",   u"ApresModification", u"AvantSuppression",
                                                  u"ApresSuppression"};

class TPublisherStd : public TPublisher {
 public:
  virtual void RelayerEvenement(const TArray<String>& AEvenement, void* AArg) = 0;
  virtual void InhiberEvenementsBase() { ActivationEvenement({CEvenementsAPI}, false); }
  virtual void DesinhiberEvenementsBase() { ActivationEvenement({CEvenementsAPI}, true); }

  Boolean GetInhibitionAffichage() const noexcept { return FCompteurInhibationAffichage > 0; }
  Boolean GetBlocageApi() const noexcept { return FCompteurBlocageApi > 0; }

 protected:
  Integer FCompteurInhibationAffichage = 0;
  Integer FCompteurBlocageApi = 0;
};

}  // namespace cy

// Families of operation results declared as data: one list per unit, a line
// per class (class, parent, French message, error, cancellation), expanded
// once in the unit's header into the class declarations and once in its .cpp
// into the messages and the registration for the client-server channel, so
// that no class of a list can exist without being registered.
#pragma once

#include "foundation/serialisation/Resultat.h"

// A list is one macro taking four entry macros:
//
//   #define CY_RESULTATS_Exemple(R, X, E, H)
//     R(TResultatRefus, TResultatBase, u"Refus", Oui, Non)
//     R(TResultatDroits, TResultatBase, u"Droits", Oui, Oui, IResultatDroits)
//     X(TResultatLimite, TResultatBase, u"Limite à %d", Oui, Non)
//     E(EExceptionDoublon, EExceptionSerialisableAvecTitre)
//     H(TResultatTableau)
//
// R: a result class made whole by the list (an optional last argument names
//    one marker interface the class implements). Erreur and Annulation are
//    Oui, Non or Herite (the parent's answer).
// X: a result class whose body is written by hand after the list's expansion
//    in the header; the body declares GetMessage, EstErreur and EstAnnulation,
//    the list gives the answers (Oui or Non) and the message text, which the
//    hand-written GetMessage reads as detail_resultats::S<class>.
// E: a serialisable exception class with nothing added.
// H: a class written by hand elsewhere in the unit, registered with the others.
//
// Header:  CY_DECLARER_RESULTATS(CY_RESULTATS_Exemple, ClassesExemple);
// .cpp:    CY_DEFINIR_RESULTATS(CY_RESULTATS_Exemple, ClassesExemple)
// ClassesExemple() then gives every class of the list, in list order.

#define CY_RESULTAT_REPONSE_Oui(M) \
  bool M() override { return true; }
#define CY_RESULTAT_REPONSE_Non(M) \
  bool M() override { return false; }
#define CY_RESULTAT_REPONSE_Herite(M)

#define CY_RESULTAT_DEF_REPONSE_Oui(Classe, M) \
  bool Classe::M() { return true; }
#define CY_RESULTAT_DEF_REPONSE_Non(Classe, M) \
  bool Classe::M() { return false; }

#define CY_RESULTAT_RIEN(...)

#define CY_RESULTAT_DECLARER_R(Classe, Parent, Message, Erreur, Annulation, ...) \
  class Classe : public Parent __VA_OPT__(, public virtual __VA_ARGS__) {        \
    CY_CLASSE(Classe, Parent)                                                    \
    __VA_OPT__(CY_INTERFACES(__VA_ARGS__))                                       \
   public:                                                                       \
    using Parent::Parent;                                                        \
    Classe() = default;                                                          \
    ::cy::String GetMessage() override;                                          \
    CY_RESULTAT_REPONSE_##Erreur(EstErreur)                                      \
    CY_RESULTAT_REPONSE_##Annulation(EstAnnulation)                              \
  };

#define CY_RESULTAT_DECLARER_E(Classe, Parent) \
  class Classe : public Parent {               \
    CY_EXCEPTION(Classe, Parent)               \
  };

#define CY_DECLARER_RESULTATS(Liste, FonctionClasses)                                   \
  Liste(CY_RESULTAT_DECLARER_R, CY_RESULTAT_RIEN, CY_RESULTAT_DECLARER_E, CY_RESULTAT_RIEN) \
  /* Every class of the list, in list order (the classes registered). */                \
  ::cy::TArray<::cy::TClass> FonctionClasses()

// ---- .cpp expansion ----

#define CY_RESULTAT_TEXTE_R(Classe, Parent, Message, ...) \
  CY_RESOURCESTRING(Resultat, S##Classe, Message);
#define CY_RESULTAT_TEXTE_X(Classe, Parent, Message, ...) \
  CY_RESOURCESTRING(Resultat, S##Classe, Message);

#define CY_RESULTAT_DEFINIR_R(Classe, ...) \
  ::cy::String Classe::GetMessage() { return ::cy::LoadResString(detail_resultats::S##Classe); }
#define CY_RESULTAT_DEFINIR_X(Classe, Parent, Message, Erreur, Annulation) \
  CY_RESULTAT_DEF_REPONSE_##Erreur(Classe, EstErreur) CY_RESULTAT_DEF_REPONSE_##Annulation(Classe, EstAnnulation)

#define CY_RESULTAT_CLASSE_RX(Classe, ...) &Classe::ClassInfo(),
#define CY_RESULTAT_CLASSE_EH(Classe, ...) &Classe::ClassInfo(),

#define CY_DEFINIR_RESULTATS(Liste, FonctionClasses)                                                      \
  namespace detail_resultats {                                                                            \
  Liste(CY_RESULTAT_TEXTE_R, CY_RESULTAT_TEXTE_X, CY_RESULTAT_RIEN, CY_RESULTAT_RIEN)                     \
  }                                                                                                       \
  Liste(CY_RESULTAT_DEFINIR_R, CY_RESULTAT_DEFINIR_X, CY_RESULTAT_RIEN, CY_RESULTAT_RIEN)                 \
  ::cy::TArray<::cy::TClass> FonctionClasses() {                                                          \
    return {Liste(CY_RESULTAT_CLASSE_RX, CY_RESULTAT_CLASSE_RX, CY_RESULTAT_CLASSE_EH, CY_RESULTAT_CLASSE_EH)}; \
  }                                                                                                       \
  /* Registered when the unit starts: created by name and readable from the channel. */                  \
  static const bool CY_CONCAT(sEnregistrement, FonctionClasses) = [] {                                    \
    ::cy::TSectionCritiqueMetaInfo LSection;                                                              \
    for (::cy::TClass C : FonctionClasses()) {                                                            \
      ::cy::TRegistreClasses::Enregistrer(C);                                                             \
      ::cy::TDeclarationsMetaInfo::DeclarerMetaInfoClasse(C);                                             \
    }                                                                                                     \
    return true;                                                                                          \
  }()

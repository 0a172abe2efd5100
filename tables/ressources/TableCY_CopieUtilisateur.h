// The product base's copies of the user base's users. Every owner field of
// the product's tables holds the article number of one of them; the copy of
// the session's user is the owner of what that session creates, and the copy
// of the user base's initial user owns what the application does by itself.
#pragma once

#include "dataengine/DeclarationTableCY.h"
#include "domain/vocabulaire/EnumerationsApplication.h"
#include "foundation/base/Interfaces.h"

namespace cy {

struct IAccesseurLectureSessionCourante;
struct TypeModifiant;

// NoOriginal is run-time only (see the group copies); NoCopieGroupe is the
// number of the copy of the user's group, 0 for none, and is not declared as a
// reference: a copy stays when its group copy goes.
#define CY_CHAMPS_TypeCopieUtilisateur(C)                                                             \
  C(Cardinal, Ident) C(Cardinal, IdentOriginal) C(Cardinal, NoOriginal) C(String, Nom) C(String, Prenom) \
  C(Cardinal, NoCopieGroupe) C(TypeEspacePointNet, EspacePNet, AccesEspaceNet)
CY_DECLARER_LIGNE(TypeCopieUtilisateur);

#define CY_TABLE_TXiCopieUtilisateur_Base(I, R, G)     \
  I(IndexNomPrenom, NonUnique, "", "Nom", "Prenom")    \
  I(IndexNoOriginal, NonUnique, "", "NoOriginal")      \
  I(IndexIdentOriginal, NonUnique, "", "IdentOriginal") \
  I(IndexNoCopieGroupe, NonUnique, "", "NoCopieGroupe")
// The copies of a name and first name, and the members of a group copy, in
// index order (equal keys in article order).
#define CY_ACCES_TXiCopieUtilisateur_Base(N, L, V)                \
  L(NumerosArticlesDeNomEtPrenom, IndexNomPrenom, Nom, Prenom)     \
  L(NumerosArticlesDeCopieGroupe, IndexNoCopieGroupe, NoCopieGroupe) \
  V(NoCopieGroupe)                                                 \
  V(NoOriginal)
CY_DECLARER_TABLE_CY(TXiCopieUtilisateur_Base, TypeCopieUtilisateur);

class TXiCopieUtilisateur : public TXiCopieUtilisateur_Base {
  CY_CLASSE(TXiCopieUtilisateur, TXiCopieUtilisateur_Base)
 public:
  // The base's reader of the current user session, kept as long as the
  // table; without one, no copy is the connected one.
  explicit TXiCopieUtilisateur(IAccesseurLectureSessionCourante* AAccesseurSession = nullptr);
  ~TXiCopieUtilisateur() override;

  // The user table of the loaded user base ("Extension non recensée %s"
  // without user-base management, "Base utilisateurs non assignée" when no
  // user base is loaded).
  TXiClientServeur_& GetXiUtilisateurs() const;

  // The first copy of the user-base user of that number; 0 for 0 or none.
  Cardinal NumeroArticleDeNoOriginal(Cardinal ANoOriginal) const;
  // The first copy of the user-base user of that Ident; 0 for 0 or none.
  Cardinal NumeroArticleDeIdentOriginal(Cardinal AIdentOriginal) const;
  // Among the copies of that name and first name (case ignored), the first one still linked to the user base, else
  // the last one; 0 for an empty name or none.
  Cardinal NumeroArticleDeNomEtPrenom(const String& ANom, const String& APrenom) const;

  // The copy of the session's user; for the application itself (or a caller
  // that is no user of the user base) the copy of the user base's initial
  // user, which needs a loaded user base. 0 when that user has no copy.
  Cardinal GetNumeroCopieUtilisateurConnecte() const;
  // NoCopieGroupe of that copy; 0 when there is none.
  Cardinal GetNumeroCopieGroupeUtilisateurConnecte() const;
  // The author the base's trackers record for the connected user.
  TypeModifiant GetModifiantConnecte() const;

  // "Nom Prenom" without blanks or control characters at either end; empty
  // when the copy is absent or has no name.
  String GetNomPrenom(Cardinal ANumero) const;
  // The copied user's title (read in the loaded user base), then the name
  // and first name, trimmed the same way.
  String GetCiviliteNomPrenom(Cardinal ANumero) const;
  // The copies of the user base's initial user, in ascending number.
  TArray<Cardinal> NumerosCopiesDeLUtilisateurInitial() const;

  // Each copy's NoOriginal becomes the number its IdentOriginal has in the
  // loaded user base; only the rows whose number changed are written.
  void SynchroniserNumerosOriginaux();

 private:
  IPtr<IAccesseurLectureSessionCourante> FAccesseurSession;
};

}  // namespace cy

// What the tests of the user copies, the visibility options and the sender
// accounts share: a product base of the product's own registry with a cipher
// of fixed keys, the reader of the current session the test sets, callers of
// each kind, a stand-in user base (users and groups found by class name, as
// the product reads the real one), and a stored binding that notes every
// write the tables make.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "dataengine/BaseXi.h"
#include "dataengine/XiClientServeur.h"
#include "dataengine/session/QuiUTI.h"
#include "domain/base/CYBaseXi.h"
#include "domain/interfaces/I_ExtensionsBaseCY.h"
#include "foundation/runtime/InformationApplication.h"
#include "foundation/security/SessionUtilisateur.h"
#include "tables/communication/TableCY_CompteExpediteur.h"
#include "tables/ressources/TableCY_CopieGroupeUtilisateur.h"
#include "tables/ressources/TableCY_CopieUtilisateur.h"

namespace cy::test_BaseCopiesEssai {

// ---- Callers and sessions -------------------------------------------------------------------------

class TAccesseurSessionCopiesEssai : public TObjetInterfacable, public virtual IAccesseurLectureSessionCourante {
  CY_CLASSE(TAccesseurSessionCopiesEssai, TObjetInterfacable)
  CY_INTERFACES(IAccesseurLectureSessionCourante)
 public:
  void GetSessionCourante(IPtr<ISessionUtilisateur>& ASession) override { ASession = Session; }
  IPtr<ISessionUtilisateur> Session;
};

// A user of the user base, of that article number there.
class TQuiUTIEssai : public TQuiUTI {
  CY_CLASSE(TQuiUTIEssai, TQuiUTI)
 public:
  explicit TQuiUTIEssai(Cardinal ANumero = 0) : FNumero(ANumero) {}
  Integer GetNumero() override { return static_cast<Integer>(FNumero); }
  Cardinal GetNumeroArticle() override { return FNumero; }
  Byte GetGenre() override { return 0; }
  String GetLibelle() override { return u"Utilisateur"; }
  TypeLoginOffusque GetLogin() override { return TypeLoginOffusque::Create(String()); }
  TypeMotDePasseOffusque GetMotDePasse() override { return TypeMotDePasseOffusque::Create(String()); }

 private:
  Cardinal FNumero;
};

// A session of that caller (owned by the session).
IPtr<ISessionUtilisateur> SessionDe(TQui* AQui);
IPtr<IInformationApplication> InformationEssai();

// ---- The stand-in user base -----------------------------------------------------------------------

#define CY_CHAMPS_TypeUtilisateurBUEssai(C) C(Cardinal, Ident) C(String, Nom) C(String, Civilite)
CY_DECLARER_LIGNE(TypeUtilisateurBUEssai);
#define CY_CHAMPS_TypeGroupeBUEssai(C) C(Cardinal, Ident) C(String, Nom)
CY_DECLARER_LIGNE(TypeGroupeBUEssai);

// Named as the user base's user table, which the product finds by class name.
class TXiUtilisateur : public TXiClientServeur<TypeUtilisateurBUEssai>,
                       public virtual IAccesUtilisateursBaseUtilisateurs {
  CY_CLASSE(TXiUtilisateur, TXiClientServeur<TypeUtilisateurBUEssai>)
 public:
  Cardinal GetNumeroUtilisateurInitial() override { return NumeroInitial; }
  String GetCiviliteUtilisateur(Cardinal ANumero) override { return Ligne(ANumero).Civilite.EnChaine(); }
  // The row of that Ident, written as a read of the stored base does.
  Cardinal Placer(Cardinal AIdent, const String& ANom, const String& ACivilite = String());
  Cardinal NumeroInitial = 0;
};

class TXiGroupeUtilisateurs : public TXiClientServeur<TypeGroupeBUEssai> {
  CY_CLASSE(TXiGroupeUtilisateurs, TXiClientServeur<TypeGroupeBUEssai>)
 public:
  Cardinal Placer(Cardinal AIdent, const String& ANom);
};

class TBaseUtilisateursEssai : public TBaseXi {
  CY_CLASSE(TBaseUtilisateursEssai, TBaseXi)
 public:
  TBaseUtilisateursEssai() : TBaseXi(0) {}
  void CreerTables() override;
  TXiUtilisateur* Utilisateurs = nullptr;
  TXiGroupeUtilisateurs* Groupes = nullptr;
};

class TGestionBaseUtilisateursEssai : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs {
  CY_CLASSE(TGestionBaseUtilisateursEssai, TObjetInterfacable)
  CY_INTERFACES(IGestionBaseUtilisateurs)
 public:
  TBaseXi* GetBaseUtilisateurs() override { return Base; }
  TBaseXi* Base = nullptr;
};

// ---- Writes seen by a stored binding ---------------------------------------------------------------

// (table class, article number) of every modification, in order.
using TJournalEcritures = std::vector<std::pair<String, Cardinal>>;

class TPersistanceEnregistreuse : public TObjetInterfacable, public virtual IPersistanceXi {
  CY_CLASSE(TPersistanceEnregistreuse, TObjetInterfacable)
  CY_INTERFACES(IPersistanceXi)
 public:
  TPersistanceEnregistreuse(TXiClientServeur_* ATable, TJournalEcritures* AJournal)
      : FTable(ATable), FJournal(AJournal) {}
  Cardinal Creer(const void* ALigne) override;
  void Modifier(Cardinal ANumero, const void* ALigne) override;
  void Supprimer(const std::vector<Cardinal>& ANumeros) override { FTable->SupprimerArticles(ANumeros); }
  String GetNom() override { return FTable->ClassName(); }

 private:
  TXiClientServeur_* FTable;
  TJournalEcritures* FJournal;
};

// ---- The product base ------------------------------------------------------------------------------

// A product base of the product's registry: its parameter objects and the
// tables built so far, ours among them.
class TBaseProduitEssai {
 public:
  // AGestion: the user-base management the base registers (a stand-in by default).
  explicit TBaseProduitEssai(IGestionBaseUtilisateurs* AGestion = nullptr);
  ~TBaseProduitEssai();
  TBaseProduitEssai(const TBaseProduitEssai&) = delete;
  TBaseProduitEssai& operator=(const TBaseProduitEssai&) = delete;

  TXiCopieUtilisateur& Copies() const;
  TXiCopieGroupeUtilisateur& CopiesGroupes() const;
  TXiCompteExpediteur& Comptes() const;
  // Loads the stand-in user base (or unloads it with nil).
  void ChargerBaseUtilisateurs(TBaseUtilisateursEssai* ABase) { GestionEssai->Base = ABase; }

  IPtr<TAccesseurSessionCopiesEssai> Accesseur;
  IPtr<TGestionBaseUtilisateursEssai> GestionEssai;
  IPtr<IInformationApplication> Information;
  TBaseXiCY* Base = nullptr;

 private:
  struct TInterne;
  std::unique_ptr<TInterne> FInterne;
};

using TBaseUtilisateursTenue = TObjetPossede<TBaseUtilisateursEssai>;
inline TBaseUtilisateursTenue NouvelleBaseUtilisateurs() {
  return TBaseUtilisateursTenue(Construire<TBaseUtilisateursEssai>());
}

// A copy row.
TypeCopieUtilisateur Copie(Cardinal AIdentOriginal, const String& ANom, const String& APrenom = String(),
                           Cardinal ANoCopieGroupe = 0, Cardinal ANoOriginal = 0);
TypeCopieGroupeUtilisateur CopieGroupe(Cardinal AIdentOriginal, const String& ANom, Cardinal ANoOriginal = 0);

}  // namespace cy::test_BaseCopiesEssai

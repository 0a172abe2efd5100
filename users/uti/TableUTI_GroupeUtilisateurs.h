// The user groups of the user base (profiles): each gives its members an
// authorisation level, the kinds of business client they may connect with,
// the product's functional rights and the automatic-disconnection setting.
#pragma once

#include <set>

#include "dataengine/XiClientServeur.h"
#include "domain/EnumerationsApplication.h"
#include "foundation/base/ResourceString.h"
#include "foundation/serialisation/TableauStatique.h"

namespace cy {

CY_RESOURCESTRING(TableUTI_GroupeUtilisateurs, SAppelInterditDansCeContexte,
                  u"Appel de cette fonction interdite dans ce contexte");

// One flag per kind of business client (GCM_ZIR first), with its type
// information so that rows, stored layouts and service calls carry it.
using TypeConnexionAutoriseeClientMetier = TTableauStatique<TypeGenreClientMetier, Boolean>;
// The product's functional rights of a group.
using TypeDroitsGenreClientMetier = TBytes;

// The delay of the automatic disconnection of a new group.
inline constexpr Cardinal cDelaiDeconnexionParDefaut = 7200;

// Synchronise is a run-time field: the stored layouts leave it out. The
// defaults are those of a new group (and the answer for a missing one).
#define CY_CHAMPS_TypeGroupeUtilisateurs(C)                                                                   \
  C(Cardinal, Ident) C(String, Nom) C(TypeGenreAutorisation, Autorisations, GA_Modif)                       \
  C(TypeConnexionAutoriseeClientMetier, ConnexionAutorisee) C(TypeDroitsGenreClientMetier, Droits)            \
  C(Boolean, DeconnexionAuto, false) C(Cardinal, DelaiDeconnexion, cDelaiDeconnexionParDefaut)               \
  C(Boolean, Synchronise, true) C(TypeOrigineCreationGroupeUtilisateur, OrigineCreation, OCGU_Utilisateur)
CY_DECLARER_LIGNE(TypeGroupeUtilisateurs);

// The origin index holds only the rows its predicate EstIndexable accepts.
#define CY_TABLE_TXiGroupeUtilisateurs_Base(I, R, G)             \
  I(IndexNom, Unique, "", "Nom")                                 \
  I(IndexAutorisationNom, NonUnique, "", "Autorisations", "Nom") \
  I(IndexOrigineCreation, Predicat(EstIndexable), "", "OrigineCreation")
CY_DECLARER_TABLE_CS(TXiGroupeUtilisateurs_Base, TypeGroupeUtilisateurs);

class TXiGroupeUtilisateurs : public TXiGroupeUtilisateurs_Base {
  CY_CLASSE(TXiGroupeUtilisateurs, TXiGroupeUtilisateurs_Base)
 public:
  TXiGroupeUtilisateurs() = default;

  // A built-in origin (OCGU_Admin to OCGU_Mairie) is unique; a group made
  // by a user is not indexed, so any number of them may exist.
  Boolean EstIndexable(const TypeGroupeUtilisateurs& ALigne) const override;

  // The options the user base gives: bit 0 set when the administrator group
  // is one fixed group whose number this table records.
  Byte GetOptions() const noexcept { return FOptions; }
  void SetOptions(Byte AOptions) noexcept { FOptions = AOptions; }

  // The group of that name; 0 when none.
  Cardinal NumeroDeNom(const String& ANom) const;
  // The groups of that authorisation, in name order.
  TArray<Cardinal> GroupesDAutorisation(TypeGenreAutorisation AAutorisation) const;
  // GA_Consult for a missing group.
  TypeGenreAutorisation GetAutorisation(Cardinal ANumero) const;
  // The group's authorisation is GA_Admin (False for a missing group).
  Boolean EstGroupeAdministrateur(Cardinal ANumero) const;
  // The group of a built-in origin (1 to 9); 0 when none or for another origin.
  Cardinal NumeroGroupeDOrigine(TypeOrigineCreationGroupeUtilisateur AOrigine) const;
  // Only with bit 0 of the options: records the administrator group and
  // protects it; otherwise raises SAppelInterditDansCeContexte.
  void SetNumeroGroupeAdministration(Cardinal ANumero);
  // With bit 0 of the options the recorded group, otherwise the first group
  // of authorisation GA_Admin in name order; 0 when none.
  Cardinal GetNumeroGroupeAdministration() const;
  void AjouterGroupeProtege(Cardinal ANumero);
  Boolean EstGroupeProtege(Cardinal ANumero) const { return FProteges.count(ANumero) != 0; }

  // A protected group may be neither modified nor deleted.
  Boolean EstModifiable(Cardinal ANumero) const override;
  Boolean EstSupprimable(Cardinal ANumero) const override;
  // Emptying forgets the administrator group; the protected set stays.
  void Vider() override;
  // Takes the administrator group number of another groups table.
  void CopierEtat(const TXiGroupeUtilisateurs& ASource);

 private:
  std::set<Cardinal> FProteges;
  Cardinal FNumeroGroupeAdministration = 0;
  Byte FOptions = 0;
};

}  // namespace cy

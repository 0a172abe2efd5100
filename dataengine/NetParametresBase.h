// The stored side of the parameter blocks: the stored form of one block (its
// name checked when read back, the block's changes reported to its NetBase),
// the dictionary of stored forms by name, and the netdonnee "PARAMBASE" that
// holds them and applies the parameter modification commands.
#pragma once

#include <map>

#include "dataengine/NetDonnee.h"
#include "dataengine/ParametresBase.h"

namespace cy {

class TDictionnaireConvertisseurs;
struct IHoteNetBaseTrans;

CY_RESOURCESTRING(NetParametresBase, SNomParametresBaseIncorrect, u"Nom de paramètres de base incorrect (décalage ?)");
CY_RESOURCESTRING(NetParametresBase, SCanaryParametresNonVerifie, u"Canary non vérifié (décalage ?)");

// The canary a stored form may write after its content.
inline constexpr Cardinal cCanaryParametresBase = 0xFFEFCDABu;

// The name of the netdonnee of the stored blocks.
inline constexpr const Char* cNomNetDonneeParametresBase = u"PARAMBASE";

// The stored form of one block; product stored forms derive from it, call the
// inherited name operation first and then write or read the block's content.
class TNetParametresBase : public TObjetInterfacable, public virtual IPersistanceParametresBase {
  CY_CLASSE(TNetParametresBase, TObjetInterfacable)
  CY_INTERFACES(IPersistanceParametresBase)
 public:
  // Owned by the dictionary of its netdonnee. ANetBase may be nil. When a
  // block is given and the NetBase is not a detached copy, the block's stored
  // form becomes this one and its transaction door the NetBase's; destruction
  // undoes that wiring under the same condition.
  TNetParametresBase(IHoteNetBaseTrans* ANetBase, const String& ANom, TParametresBase* AParametres);
  ~TNetParametresBase() override;
  void BeforeDestruction() override;

  // The block name as a string.
  virtual void EcrireNom(IFormatter* AFormateur);
  // Reads a name and compares it with the expected one ignoring letter case;
  // another name raises EExceptionLectureFichier "Nom de paramètres de base
  // incorrect (décalage ?)".
  virtual void LireEtVerifierNom(IFormatter* AFormateur);
  // The canary 0xFFEFCDAB; another value read raises EExceptionLectureFichier
  // "Canary non vérifié (décalage ?)".
  static void EcrireCanary(IFormatter* AFormateur);
  static void LireEtVerifierCanary(IFormatter* AFormateur);

  // ---- IPersistanceParametresBase ---------------------------------------------------------------
  void ModifierParametre(Integer AIndice, const TDictionnaireParametres& AArguments, Integer AOption) override;
  Boolean EstModificationLocale() override;
  Integer GetRangBase() override;
  String GetNomFichierBase() override;
  Boolean EstBaseChargee() override;

  const String& GetNom() const noexcept { return FNom; }
  TParametresBase* GetParametres() const noexcept { return FParametres; }
  IHoteNetBaseTrans* GetNetBase() const noexcept { return FNetBase; }
  TDictionnaireConvertisseurs* GetConvertisseurs() const noexcept { return FConvertisseurs; }

 private:
  Boolean EstCablee() const;

  String FNom;
  IHoteNetBaseTrans* FNetBase;
  TParametresBase* FParametres;
  TDictionnaireConvertisseurs* FConvertisseurs = nullptr;
};

// Stored forms by exact (case-sensitive) name; the dictionary owns them.
class TDictionnaireNetParametresBase {
 public:
  TDictionnaireNetParametresBase() = default;
  TDictionnaireNetParametresBase(const TDictionnaireNetParametresBase&) = delete;
  TDictionnaireNetParametresBase& operator=(const TDictionnaireNetParametresBase&) = delete;
  ~TDictionnaireNetParametresBase();
  // A name already present raises "Doublons non autorisés" (the form is then not taken).
  void Ajouter(TNetParametresBase* ANetParametres);
  // Nil when absent.
  TNetParametresBase* Chercher(const String& ANom) const;
  Integer Nombre() const noexcept { return static_cast<Integer>(FElements.size()); }

 private:
  std::map<String, TNetParametresBase*> FElements;
};

// The netdonnee "PARAMBASE": it stores nothing of its own (the stored forms
// are written in the base file's parameter section) and applies parameter
// modification commands to the block registered under the command's name.
class TNetDonneeParametresBase : public TCustomNetDonnee {
  CY_CLASSE(TNetDonneeParametresBase, TCustomNetDonnee)
 public:
  explicit TNetDonneeParametresBase(TNetBase* ANetBase, IInfosNetBase* AInfosNetBase = nullptr);
  ~TNetDonneeParametresBase() override;

  // Registers the stored form under its name; nil is ignored; a second form of
  // the same name raises "Doublons non autorisés".
  void AjouterNetParametres(TNetParametresBase* ANetParametres);
  TDictionnaireNetParametresBase& NetParametres() noexcept { return FNetParametres; }

  IPtr<IResultat> LireEntete(IFormatter*) override { return nullptr; }
  IPtr<IResultat> LireDonnee(IFormatter*, IContexteSerialisation*) override { return nullptr; }
  IPtr<IResultat> EcrireEntete(IFormatter*) override { return nullptr; }
  IPtr<IResultat> EcrireDonnee(IFormatter*, IContexteSerialisation*) override { return nullptr; }
  // A parameter modification command runs AppliquerModification of the block
  // stored under its name; a name with no stored form (or a form without
  // block) is ignored. Another kind of command raises EInvalidCast.
  IPtr<IResultat> TraiterCommande(TCommandeModification* ACommande) override;

 private:
  TDictionnaireNetParametresBase FNetParametres;
};

}  // namespace cy

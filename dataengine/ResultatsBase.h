// Results of refused table operations: what the table binding and the services
// answer when a creation, modification or deletion of an article cannot be
// done. Serialisable, so that they cross the client-server channel; the
// receiving side rebuilds their messages from its own string table.
#pragma once

#include "foundation/serialisation/Resultat.h"

namespace cy {

struct IPersistanceXi;

CY_RESOURCESTRING(ResultatsBase, SResultatArticleInexistant, u"Article Inexistant");
CY_RESOURCESTRING(ResultatsBase, SResultatCreationImpossible, u"Cet article existe déjà");
CY_RESOURCESTRING(ResultatsBase, SResultatModificationImpossible, u"Modification impossible");
CY_RESOURCESTRING(ResultatsBase, SResultatSuppressionImpossible, u"Suppression impossible");
CY_RESOURCESTRING(ResultatsBase, SResultatArticleParDefaut, u"Le traitement n'est pas autorisé sur un article par défaut");
CY_RESOURCESTRING(ResultatsBase, SResultatDetailIndex, u": %s (%s)");

// Marks the result of an operation on an article that does not exist.
struct IBaseArticleInexistant : virtual IInterface {
  CY_INTERFACE(IBaseArticleInexistant, "{9FB55C4A-5A37-429F-B84B-40BDEACD8CC8}")
};

// An error result of the data engine; nothing added to an error.
class TResultatBase : public TErreur_ {
  CY_CLASSE(TResultatBase, TErreur_)
 public:
  TResultatBase() = default;
};

// A refused operation on one table, with the table binding concerned (may be none).
class TResultatBaseOperationTable : public TResultatBase {
  CY_CLASSE(TResultatBaseOperationTable, TResultatBase)
 public:
  TResultatBaseOperationTable() = default;
  explicit TResultatBaseOperationTable(IPersistanceXi* ANetXi);
  ~TResultatBaseOperationTable() override;

  IPtr<IPersistanceXi> GetNetXi() const;
  void SetNetXi(IPersistanceXi* ANetXi);

 protected:
  // The name under which the binding stores its table; "???" without binding.
  String NomNetDonnee() const;

  // Held as IInterface so that includers need not know the binding's interface.
  IPtr<IInterface> FNetXi;
};

class TResultatBaseArticleInexistant : public TResultatBaseOperationTable, public virtual IBaseArticleInexistant {
  CY_CLASSE(TResultatBaseArticleInexistant, TResultatBaseOperationTable)
  CY_INTERFACES(IBaseArticleInexistant)
 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  TResultatBaseArticleInexistant() = default;
  String GetMessage() override;
};

// A refusal by an index or a hook, with the text of the one that refused.
class TResultatBaseInfosIndex : public TResultatBaseOperationTable {
  CY_CLASSE(TResultatBaseInfosIndex, TResultatBaseOperationTable)
 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  TResultatBaseInfosIndex() = default;
  TResultatBaseInfosIndex(IPersistanceXi* ANetXi, String AInfosIndex);

  const String& GetInfosIndex() const noexcept { return FInfosIndex; }
  void SetInfosIndex(String AInfosIndex) { FInfosIndex = std::move(AInfosIndex); }

  // The sub-results, then the index text.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

 protected:
  // AMessage, followed with the library option debug by the index text and
  // the stored table's name when an index text is known.
  String MessageAvecDetail(const TResourceString& AMessage) const;

  String FInfosIndex;
};

// A creation refused by a unique index is a cancellation (the article is
// already there), not an error counted among the failures.
class TResultatBaseCreationImpossible : public TResultatBaseInfosIndex {
  CY_CLASSE(TResultatBaseCreationImpossible, TResultatBaseInfosIndex)
 public:
  using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
  TResultatBaseCreationImpossible() = default;
  String GetMessage() override;
  bool EstAnnulation() override { return !FInfosIndex.empty(); }
};

class TResultatBaseModificationImpossible : public TResultatBaseInfosIndex {
  CY_CLASSE(TResultatBaseModificationImpossible, TResultatBaseInfosIndex)
 public:
  using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
  TResultatBaseModificationImpossible() = default;
  String GetMessage() override;
  bool EstAnnulation() override { return !FInfosIndex.empty(); }
};

class TResultatBaseSuppressionImpossible : public TResultatBaseOperationTable {
  CY_CLASSE(TResultatBaseSuppressionImpossible, TResultatBaseOperationTable)
 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  TResultatBaseSuppressionImpossible() = default;
  String GetMessage() override;
};

// A built-in default article, which the services never change nor delete.
class TResultatBaseArticleParDefaut : public TResultatBaseOperationTable {
  CY_CLASSE(TResultatBaseArticleParDefaut, TResultatBaseOperationTable)
 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  TResultatBaseArticleParDefaut() = default;
  String GetMessage() override;
};

// Creates a result of class T as an IResultat (T a result class).
template <class T, class... A>
IPtr<IResultat> CreerResultat(A&&... AArgs) {
  return IPtr<IResultat>(static_cast<IResultat*>(Construire<T>(static_cast<A&&>(AArgs)...)));
}

}  // namespace cy

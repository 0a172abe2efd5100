// Article correctors: what a table verifier registers to repair an article
// whose reference field is wrong, by deleting the article or by writing a
// fixed value into the field. Each correction reports what it did as an error
// result carrying its text, successful corrections included.
#pragma once

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

class TBaseXi;
class TCustomXi;
class TInfoChamp;

CY_RESOURCESTRING(CorrecteurArticle, SCorrectionSuppressionEffectuee, u"Suppression article effectuée");
CY_RESOURCESTRING(CorrecteurArticle, SCorrectionSuppressionImpossible, u"Suppression article impossible (%s)");
CY_RESOURCESTRING(CorrecteurArticle, SCorrectionModificationEffectuee, u"Modification article effectuée");
CY_RESOURCESTRING(CorrecteurArticle, SCorrectionModificationImpossible, u"Modification article impossible (%s)");
CY_RESOURCESTRING(CorrecteurArticle, SCorrectionModificationNumeroInvalide,
                  u"Modification article impossible - Numero invalide");

struct ICorrecteurArticle : virtual IInterface {
  CY_INTERFACE(ICorrecteurArticle, "{1B70617B-2852-42DA-A995-C0658DFC5CBD}")
  // The description of the corrected field; none before Preparer found it.
  virtual const TInfoChamp* GetInfoChamp() = 0;
  // Binds the corrector to the base and table it repairs; False when the
  // table has no reference field of that name.
  virtual Boolean Preparer(TBaseXi* ABase, TCustomXi* ATable) = 0;
  virtual void Corriger(IPtr<IErreur>& AResultat, Cardinal ANumero) = 0;
};

// The corrector that does nothing (no result).
class TCorrecteurArticle : public TObjetInterfacable, public virtual ICorrecteurArticle {
  CY_CLASSE(TCorrecteurArticle, TObjetInterfacable)
  CY_INTERFACES(ICorrecteurArticle)
 public:
  explicit TCorrecteurArticle(String ANomChamp);

  const TInfoChamp* GetInfoChamp() override { return FInfoChamp; }
  Boolean Preparer(TBaseXi* ABase, TCustomXi* ATable) override;
  void Corriger(IPtr<IErreur>& AResultat, Cardinal ANumero) override;

  const String& GetNomChamp() const noexcept { return FNomChamp; }

 protected:
  TBaseXi* FBase = nullptr;
  TCustomXi* FTable = nullptr;
  const TInfoChamp* FInfoChamp = nullptr;
  String FNomChamp;
};

// Deletes the article through the table's guarded deletion.
class TCorrecteurSuppression : public TCorrecteurArticle {
  CY_CLASSE(TCorrecteurSuppression, TCorrecteurArticle)
 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(IPtr<IErreur>& AResultat, Cardinal ANumero) override;
};

// Writes a fixed value into the field through the table's guarded modification.
class TCorrecteurModification : public TCorrecteurArticle {
  CY_CLASSE(TCorrecteurModification, TCorrecteurArticle)
 public:
  TCorrecteurModification(String ANomChamp, Cardinal AValeur);
  void Corriger(IPtr<IErreur>& AResultat, Cardinal ANumero) override;

  Cardinal GetValeur() const noexcept { return FValeur; }

 protected:
  Cardinal FValeur;
};

}  // namespace cy

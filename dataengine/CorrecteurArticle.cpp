#include "dataengine/CorrecteurArticle.h"

#include "dataengine/ResultatsBase.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/base/Chaine.h"
#include "foundation/serialisation/InfosChamps.h"

namespace cy {

namespace detail_CorrecteurArticle {

IPtr<IErreur> Erreur(String AMessage) {
  return IPtr<IErreur>(static_cast<IErreur*>(Construire<TErreur>(std::move(AMessage))));
}

// The text a failed correction reports: the exception's message.
String MessageException(const std::exception& E) {
  if (const auto* X = dynamic_cast<const Exception*>(&E)) return X->Message();
  return UTF8ToString(E.what());
}

}  // namespace detail_CorrecteurArticle


TCorrecteurArticle::TCorrecteurArticle(String ANomChamp) : FNomChamp(std::move(ANomChamp)) {}

Boolean TCorrecteurArticle::Preparer(TBaseXi* ABase, TCustomXi* ATable) {
  FBase = ABase;
  FTable = ATable;
  if (FInfoChamp) return true;
  if (!ATable) return false;
  const TInfoChamp* C = ATable->GetInfosChamps()->GetInfoChamp(FNomChamp);
  // Only a reference field (an unsigned 32-bit number) can be corrected.
  if (!C || C->TypeKind() != tkInteger || !C->TypeInfo() || C->TypeInfo()->OrdType != otULong) return false;
  FInfoChamp = C;
  return true;
}

void TCorrecteurArticle::Corriger(IPtr<IErreur>& AResultat, Cardinal) { AResultat.reset(); }

void TCorrecteurSuppression::Corriger(IPtr<IErreur>& AResultat, Cardinal ANumero) {
  try {
    if (!FTable) throw EInvalidOperation(u"Correcteur non préparé");
    // A number that is no article is a failed correction, not a done one.
    FTable->VerifierExistenceArticle(ANumero, false);
    if (auto* CS = dynamic_cast<TXiClientServeur_*>(FTable)) {
      CS->Supprimer({ANumero});
    } else {
      if (!FTable->SupprimerArticle(ANumero)) throw EOperationImpossibleCS(SResultatSuppressionImpossible);
    }
    AResultat = detail_CorrecteurArticle::Erreur(LoadResString(SCorrectionSuppressionEffectuee));
  } catch (const std::exception& E) {
    AResultat = detail_CorrecteurArticle::Erreur(Format(LoadResString(SCorrectionSuppressionImpossible), detail_CorrecteurArticle::MessageException(E)));
  }
}

TCorrecteurModification::TCorrecteurModification(String ANomChamp, Cardinal AValeur)
    : TCorrecteurArticle(std::move(ANomChamp)), FValeur(AValeur) {}

void TCorrecteurModification::Corriger(IPtr<IErreur>& AResultat, Cardinal ANumero) {
  if (!FTable || !FTable->ExisteArticle(ANumero)) {
    AResultat = detail_CorrecteurArticle::Erreur(LoadResString(SCorrectionModificationNumeroInvalide));
    return;
  }
  try {
    if (!FInfoChamp) throw EInvalidOperation(u"Correcteur non préparé");
    TContenuTmpXi LLigne(*FTable);
    FTable->Lire(ANumero, LLigne.Ligne());
    *reinterpret_cast<Cardinal*>(static_cast<Byte*>(LLigne.Ligne()) + FInfoChamp->Offset()) = FValeur;
    if (auto* CS = dynamic_cast<TXiClientServeur_*>(FTable)) {
      CS->Modifier(ANumero, LLigne.Ligne());
    } else if (!FTable->ModifierArticle(ANumero, LLigne.Ligne())) {
      throw EOperationImpossibleCS(SResultatModificationImpossible);
    }
    AResultat = detail_CorrecteurArticle::Erreur(LoadResString(SCorrectionModificationEffectuee));
  } catch (const std::exception& E) {
    AResultat = detail_CorrecteurArticle::Erreur(Format(LoadResString(SCorrectionModificationImpossible), detail_CorrecteurArticle::MessageException(E)));
  }
}

}  // namespace cy

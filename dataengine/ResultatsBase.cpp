#include "dataengine/ResultatsBase.h"

#include "dataengine/XiClientServeur.h"
#include "foundation/base/OptionsLibrairies.h"

namespace cy {

// ---- TResultatBaseOperationTable ----

TResultatBaseOperationTable::TResultatBaseOperationTable(IPersistanceXi* ANetXi)
    : FNetXi(static_cast<IInterface*>(ANetXi)) {}

TResultatBaseOperationTable::~TResultatBaseOperationTable() = default;

void TResultatBaseOperationTable::SetNetXi(IPersistanceXi* ANetXi) {
  FNetXi = IPtr<IInterface>(static_cast<IInterface*>(ANetXi));
}

IPtr<IPersistanceXi> TResultatBaseOperationTable::GetNetXi() const { return InterfaceDe<IPersistanceXi>(FNetXi.get()); }

String TResultatBaseOperationTable::NomNetDonnee() const {
  const IPtr<IPersistanceXi> L = GetNetXi();
  return L ? L->GetNom() : String(u"?\?\?");
}

String TResultatBaseArticleInexistant::GetMessage() { return LoadResString(SResultatArticleInexistant); }

// ---- TResultatBaseInfosIndex ----

TResultatBaseInfosIndex::TResultatBaseInfosIndex(IPersistanceXi* ANetXi, String AInfosIndex)
    : TResultatBaseOperationTable(ANetXi), FInfosIndex(std::move(AInfosIndex)) {}

void TResultatBaseInfosIndex::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TResultatBaseOperationTable::Serialiser(AFormateur, AFormat);
  AFormateur->WriteString(FInfosIndex);
}

void TResultatBaseInfosIndex::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TResultatBaseOperationTable::Deserialiser(AFormateur, AFormat);
  FInfosIndex = AFormateur->ReadString();
}

String TResultatBaseInfosIndex::MessageAvecDetail(const TResourceString& AMessage) const {
  String R = LoadResString(AMessage);
  if (!FInfosIndex.empty() && OptionsLibrairies().debug)
    R += Format(LoadResString(SResultatDetailIndex), FInfosIndex, NomNetDonnee());
  return R;
}

String TResultatBaseCreationImpossible::GetMessage() { return MessageAvecDetail(SResultatCreationImpossible); }

String TResultatBaseModificationImpossible::GetMessage() { return MessageAvecDetail(SResultatModificationImpossible); }

String TResultatBaseSuppressionImpossible::GetMessage() { return LoadResString(SResultatSuppressionImpossible); }

String TResultatBaseArticleParDefaut::GetMessage() { return LoadResString(SResultatArticleParDefaut); }

// The results the other side of a call must be able to read back.
namespace {
const bool sDeclarationsResultatsBase = [] {
  TSectionCritiqueMetaInfo LSection;
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TResultatBaseArticleInexistant::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TResultatBaseSuppressionImpossible::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TResultatBaseCreationImpossible::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TResultatBaseModificationImpossible::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TResultatBaseArticleParDefaut::ClassInfo());
  return true;
}();
}  // namespace

}  // namespace cy

#include "TransactionsEssai.h"

#include "foundation/base/Chaine.h"
#include "foundation/serialisation/CustomFormateur.h"
#include "foundation/serialisation/InvocateurMultiple.h"

namespace cy {

IPtr<ITransactionBase> TPorteTransactionsEssai::DemarrerTransaction(Boolean ASimulation) {
  TTransactionBaseMemoire* L = Construire<TTransactionBaseMemoire>(this, FBase, ASimulation);
  IPtr<ITransactionBase> R(static_cast<ITransactionBase*>(L));
  L->Demarrer();
  return R;
}

IPtr<TPorteTransactionsEssai> InstallerPorte(TBaseXi& ABase) {
  IPtr<TPorteTransactionsEssai> L(Construire<TPorteTransactionsEssai>(&ABase));
  TSetupBaseXi::SetBaseTrans(ABase, IPtr<IBaseTrans>(static_cast<IBaseTrans*>(L.get())));
  for (TParametresBase* P : ABase.Parametres()) P->SetBaseTrans(IPtr<IBaseTrans>(static_cast<IBaseTrans*>(L.get())));
  return L;
}

void TParametresEssaiProtocole::Serialiser(IFormatter* F) {
  F->WriteBoolean(FActif);
  F->WriteInteger(FDuree);
  F->WriteString(FLibelle);
}

void TParametresEssaiProtocole::Deserialiser(IFormatter* F) {
  FActif = F->ReadBoolean();
  FDuree = F->ReadInteger();
  FLibelle = F->ReadString();
}

void TParametresEssaiProtocole::AppliquerModification(Integer AIndice, TDictionnaireParametres& AArguments) {
  switch (AIndice) {
    case 1: SetActif(AArguments.GetBooleen(u"AActif")); break;
    case 2: SetDuree(AArguments.GetInteger(u"ADuree")); break;
    case 3: SetLibelle(AArguments.GetString(u"ALibelle")); break;
    default: break;
  }
}

void TAbonneTransactionsEssai::SurEvenementTransaction(IPtr<ITransactionBase> ATrans,
                                                       TypeEvenementTransaction AEvenement) {
  static const Char* const LNoms[] = {u"debut", u"commit", u"rollback"};
  Journal.push_back(IntToStr(ATrans->GetNiveau()) + u" " + LNoms[static_cast<int>(AEvenement)]);
}

void TEcouteParametresEssai::Recevoir(TPublisher*, const TArray<String>& AEvenement, void*) {
  String L;
  for (const String& S : AEvenement) L += (L.empty() ? u"" : u"/") + S;
  Recus.push_back(L);
}

void THoteNetBaseEssai::ModifierParametre(const String& ANomParametres, Integer AIndice,
                                          const TDictionnaireParametres& AArguments, Integer) {
  String L = ANomParametres + u" " + IntToStr(AIndice);
  for (const auto& [N, P] : AArguments.Elements()) L += u" " + N;
  Modifications.push_back(L);
}

}  // namespace cy

#include "dataengine/Verification.h"

#include <algorithm>
#include <iostream>

#include "dataengine/BaseXi.h"
#include "dataengine/CorrecteurArticle.h"
#include "dataengine/ExceptionsNet.h"
#include "dataengine/TransactionBase.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/Format.h"
#include "foundation/base/Guid.h"
#include "foundation/base/OptionsLibrairies.h"
#include "foundation/serialisation/CustomFormateur.h"
#include "foundation/serialisation/InvocateurMultiple.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

CY_ENREGISTRER_CLASSE(TRapportVerification);
CY_ENREGISTRER_CLASSE(TRapportVerificationListeNumeros);

namespace detail_Verification {

const String cCRLF = u"\r\n";

// Appends "\r\n" when the text is not empty, then the line.
void Chainer(String& ATexte, const String& ALigne) {
  if (!ATexte.empty()) ATexte += cCRLF;
  ATexte += ALigne;
}

Boolean AvecCouts() { return OptionsLibrairies().database.coutVerificateurs; }

// The numbers to walk: the given ones, or every article of the table.
std::vector<Cardinal> NumerosAParcourir(TXiClientServeur_* ATable, const std::vector<Cardinal>* ANumeros) {
  return ANumeros ? *ANumeros : ATable->NumerosArticles();
}

// Told of the base's transaction events; each marks the base changed.
class TAbonneTransactionsVerificateur : public TObjetInterfacable, public virtual INotifEvenementTransaction {
  CY_CLASSE(TAbonneTransactionsVerificateur, TObjetInterfacable)
  CY_INTERFACES(INotifEvenementTransaction)
 public:
  explicit TAbonneTransactionsVerificateur(Boolean* ABaseModifiee) : FBaseModifiee(ABaseModifiee) {}
  void SurEvenementTransaction(IPtr<ITransactionBase>, TypeEvenementTransaction) override {
    if (FBaseModifiee) *FBaseModifiee = true;
  }

 private:
  Boolean* FBaseModifiee;
};

}  // namespace detail_Verification

using namespace detail_Verification;

// ---- Reports ---------------------------------------------------------------------------------------

void TRapportVerificationListeNumeros::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  IPtr<IPersistanceXi> P = FTable ? FTable->GetPersistance() : nullptr;
  AFormateur->WriteString(P ? P->GetNom() : String());
  AFormateur->WriteInteger(static_cast<Integer>(FNumeros.size()));
  for (Cardinal N : FNumeros) AFormateur->WriteCardinal(FTable ? FTable->NumeroEnIdent(N) : 0);
}

void TRapportVerificationListeNumeros::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  const String LNom = AFormateur->ReadString();
  const Integer LNombre = AFormateur->ReadInteger();
  TStream* LFlux = AFormateur->GetFlux();
  if (LNombre < 0 || (LFlux && static_cast<Int64>(LNombre) * 4 > LFlux->Restant()))
    throw EExceptionLectureStream(CreerErreur(u"Nombre de numéros invalide").get());
  FTable = nullptr;
  if (FBaseXi)
    for (TXiClientServeur_* T : FBaseXi->Tables()) {
      IPtr<IPersistanceXi> P = T->GetPersistance();
      if (P && P->GetNom() == LNom) {
        FTable = T;
        break;
      }
    }
  FNumeros.clear();
  FNumeros.reserve(static_cast<std::size_t>(LNombre));
  for (Integer I = 0; I < LNombre; ++I) {
    const Cardinal LIdent = AFormateur->ReadCardinal();
    FNumeros.push_back(FTable ? FTable->IdentEnNumero(LIdent) : 0);
  }
}

void TRapportVerificationListeNumeros::Nettoyer() {
  std::vector<Cardinal> L;
  for (Cardinal N : FNumeros)
    if (FTable && FTable->ExisteArticle(N)) L.push_back(N);
  std::sort(L.begin(), L.end());
  L.erase(std::unique(L.begin(), L.end()), L.end());
  FNumeros.swap(L);
}

// ---- Options -------------------------------------------------------------------------------------

TImplOptionsVerification::TImplOptionsVerification(Byte AOptions, std::vector<IPtr<TRapportVerification>> ARapports)
    : FOptions(ARapports.empty() ? AOptions : static_cast<Byte>(AOptions | cVerifAvecRapports)),
      FRapports(std::move(ARapports)) {
  for (const IPtr<TRapportVerification>& R : FRapports) FRapportsParNom[R->GetNom()] = R.get();
}

TRapportVerification* TImplOptionsVerification::GetRapport(const String& ANom) {
  auto It = FRapportsParNom.find(ANom);
  return It == FRapportsParNom.end() ? nullptr : It->second;
}

IPtr<IOptionsVerification> CreerOptionsVerification(Byte AOptions, std::vector<IPtr<TRapportVerification>> ARapports) {
  return IPtr<IOptionsVerification>(Construire<TImplOptionsVerification>(AOptions, std::move(ARapports)));
}

// ---- Verifiable ----------------------------------------------------------------------------------

void TCustomVerifiable::ApresVerification(IOptionsVerification*, IResultat*) { SetActif(false); }

void TCustomVerifiable::SetActif(Boolean AActif) {
  if (AActif == FActif) return;
  FActif = AActif;
  ActifChange();
}

// ---- Checks --------------------------------------------------------------------------------------

IPtr<IResultat> TVerificationUnitaire::GenerationErreurStandard(const String& ATexte) { return CreerErreur(ATexte); }

void TVerificationUnitaire::Init(TBaseXi* ABaseXi, TXiClientServeur_* ATable) {
  FBaseXi = ABaseXi;
  FXiObj = ATable;
}

IPtr<IResultat> TVerificationUnitaire::SuppressionArticle(Cardinal ANumero) {
  try {
    FXiObj->Supprimer({ANumero});
    return CreerErreur(LoadResString(SCorrectionSuppressionEffectuee));
  } catch (const std::exception& E) {
    return CreerErreur(Format(LoadResString(SCorrectionSuppressionImpossible), TexteException(E)));
  }
}

IPtr<IResultat> TVerificationUnitaire::ModificationArticle(Cardinal ANumero, const void* ALigne) {
  try {
    FXiObj->Modifier(ANumero, ALigne);
    return CreerErreur(LoadResString(SCorrectionModificationEffectuee));
  } catch (const std::exception& E) {
    return CreerErreur(Format(LoadResString(SCorrectionModificationImpossible), TexteException(E)));
  }
}

void TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(String& ATexte, IPtr<IResultat>& AErreur) {
  if (!AErreur) return;
  Chainer(ATexte, TexteResultat(AErreur.get(), false, cCRLF));
  AErreur = nullptr;
}

IPtr<IResultat> TVerificationArticle::Tester(Cardinal, TOptionsVerificationArticle*) { return nullptr; }

IPtr<IResultat> TVerificationArticle::Corriger(Cardinal, TOptionsVerificationArticle* AOptions) {
  if (AOptions) AOptions->FContinuer = false;
  return nullptr;
}

IPtr<IResultat> TVerificationArticle::GenerationErreurStandard(const String& ATexte, Cardinal ANumero) {
  return ANumero == 0 ? nullptr : CreerErreur(ATexte);
}

void TVerificationArticle::Init(TBaseXi* ABaseXi, TXiClientServeur_* ATable) {
  TVerificationUnitaire::Init(ABaseXi, ATable);
  FIgnorerSurServiceVerification = false;
}

IPtr<IResultat> TVerificationTable::Tester(TOptionsVerificationArticle*) { return nullptr; }

IPtr<IResultat> TVerificationTable::Corriger(TOptionsVerificationArticle* AOptions) {
  if (AOptions) AOptions->FContinuer = false;
  return nullptr;
}

namespace detail_Verification {

// Runs one article check on one article: test, and with bit 1 correct and
// test again, at most three corrections; the lines go to ATexte.
void VerifierLArticleNumero(TVerificationArticle* C, TXiClientServeur_* ATable, Cardinal N,
                            TOptionsVerificationArticle* O, String& ATexte) {
  const Byte LOptions = O->GetOptions();
  O->FCorrections = 0;
  O->FContinuer = true;
  String L;
  while (O->FContinuer && !O->GetArret() && ATable->ExisteArticle(N)) {
    if (O->FCorrections >= cMaxCorrections) break;
    IPtr<IResultat> E;
    Boolean LException = false;
    try {
      E = C->Tester(N, O);
    } catch (const std::exception& X) {
      E = CreerErreur(LoadResString(SExceptionSurTestVerificateur) + TexteException(X));
      LException = true;
    }
    if (!E) break;
    TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(L, E);
    if (LOptions & cVerifArretPremiereErreur) {
      O->SetArret(true);
      break;
    }
    if (LException) break;
    if ((LOptions & cVerifCorriger) == 0) {
      O->FContinuer = false;
      break;
    }
    ++O->FCorrections;
    try {
      E = C->Corriger(N, O);
    } catch (const std::exception& X) {
      E = CreerErreur(LoadResString(SExceptionSurCorrectionVerificateur) + TexteException(X));
      O->FContinuer = false;
    }
    TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(L, E);
  }
  if (!L.empty())
    Chainer(ATexte, Format(u"%s>%s>%d> %s¤", C->ClassName(), ATable->ClassName(), static_cast<Integer>(N), L));
}

}  // namespace detail_Verification

// ---- Table verifier ------------------------------------------------------------------------------

TVerificateurTable::TVerificateurTable(TBaseXi* ABaseXi, TXiClientServeur_* ATable, Boolean AInitialiser)
    : FBaseXi(ABaseXi), FXiObj(ATable), FInitialiser(AInitialiser) {}

void TVerificateurTable::AfterConstruction() {
  TObject::AfterConstruction();
  if (FInitialiser) Initialiser();
}

TVerificateurTable::~TVerificateurTable() { Liberer(); }

void TVerificateurTable::Liberer() {
  for (TVerificationArticle* V : FVerificateursArticles) V->Free();
  for (TVerificationTable* V : FVerificateursTable) V->Free();
  FVerificateursArticles.clear();
  FVerificateursTable.clear();
  FCorrecteursArticles.clear();
}

void TVerificateurTable::Initialiser() { Liberer(); }

void TVerificateurTable::AjouterVerificationArticle(TVerificationArticle* AVerification) {
  FVerificateursArticles.push_back(AVerification);
  AVerification->Init(FBaseXi, FXiObj);
}

void TVerificateurTable::AjouterVerificationArticleAIgnorerSurServiceVerif(TVerificationArticle* AVerification) {
  AjouterVerificationArticle(AVerification);
  AVerification->SetIgnorerSurServiceVerification(true);
}

void TVerificateurTable::AjouterVerificationTable(TVerificationTable* AVerification) {
  FVerificateursTable.push_back(AVerification);
  AVerification->Init(FBaseXi, FXiObj);
}

void TVerificateurTable::AjouterVerificationUnitaire(TVerificationUnitaire* AVerification) {
  if (auto* A = dynamic_cast<TVerificationArticle*>(AVerification)) AjouterVerificationArticle(A);
  else if (auto* T = dynamic_cast<TVerificationTable*>(AVerification)) AjouterVerificationTable(T);
  else AVerification->Free();
}

void TVerificateurTable::DeclarerCorrecteurReference(IPtr<ICorrecteurArticle> ACorrecteur) {
  if (!ACorrecteur || !ACorrecteur->Preparer(FBaseXi, FXiObj)) return;
  FCorrecteursArticles[ACorrecteur->GetInfoChamp()] = std::move(ACorrecteur);
}

String TVerificateurTable::GetClassXi() const { return FXiObj ? FXiObj->ClassName() : String(); }

IPtr<IResultat> TVerificateurTable::VerifierReferencements(IOptionsVerification* AOptions,
                                                           const std::vector<Cardinal>* ANumeros,
                                                           TArticlesEnErreur* AArticlesEnErreur) {
  const Byte LOptions = AOptions ? AOptions->GetOptions() : 0;
  const String LClasse = GetClassXi();
  String T;
  std::vector<Cardinal> LTrouves;
  for (Cardinal N : NumerosAParcourir(FXiObj, ANumeros)) {
    if (!FXiObj->ExisteArticle(N)) continue;
    std::vector<TReferencement*> LInvalides = FXiObj->ReferencesInvalides(FXiObj->GetPtrContenuNumero(N));
    if (LInvalides.empty()) continue;
    LTrouves.push_back(N);
    if (T.empty()) T = u"---------------------------\r\nTABLE " + LClasse + u"\r\n---------------------------\r\n";
    T += Format(LoadResString(SArticleNumero), static_cast<Integer>(N));
    if (OptionsLibrairies().debug)
      for (TReferencement* R : LInvalides) T += u" :" + R->ToString();
    T += cCRLF;
    if (LOptions & cVerifArretPremiereErreur) {
      if (AOptions) AOptions->SetArret(true);
      break;
    }
    if ((LOptions & cVerifCorriger) && !FCorrecteursArticles.empty()) {
      for (TReferencement* R : LInvalides) {
        auto It = FCorrecteursArticles.find(R->Champ());
        if (It == FCorrecteursArticles.end()) continue;
        try {
          IPtr<IErreur> LReponse;
          It->second->Corriger(LReponse, N);
          T += Format(u"   %s - %s", R->ToString(), LReponse ? LReponse->GetMessage() : String()) + cCRLF;
        } catch (const std::exception& E) {
          T += Format(LoadResString(SExceptionSurCorrection), R->ToString(), TexteException(E)) + cCRLF;
        }
        if (!FXiObj->ExisteArticle(N)) break;
      }
    }
  }
  if (AArticlesEnErreur) {
    std::sort(LTrouves.begin(), LTrouves.end());
    (*AArticlesEnErreur)[LClasse] = LTrouves;
  }
  return T.empty() ? nullptr : CreerErreur(T);
}

IPtr<IResultat> TVerificateurTable::VerifierSpecifiques(IOptionsVerification* AOptions,
                                                        const std::vector<Cardinal>* ANumeros,
                                                        const std::vector<Cardinal>* ANumerosEnErreur) {
  if ((FVerificateursArticles.empty() && FVerificateursTable.empty()) || !AOptions) return nullptr;
  const Byte LOptions = AOptions->GetOptions();
  IPtr<TOptionsVerificationArticle> O(Construire<TOptionsVerificationArticle>(LOptions, AOptions->GetRapports()));
  const Boolean LCouts = AvecCouts();
  if (LCouts)
    for (TVerificationArticle* V : FVerificateursArticles) V->FTickCount = 0;
  String T;
  Integer LCompte = 0;
  Boolean LFin = false;
  for (Cardinal N : NumerosAParcourir(FXiObj, ANumeros)) {
    if (LFin) break;
    if (!FXiObj->ExisteArticle(N)) continue;
    if (ANumerosEnErreur && std::binary_search(ANumerosEnErreur->begin(), ANumerosEnErreur->end(), N)) {
      T += Format(LoadResString(SArticleNonVerifieReferencements), ClassName(), static_cast<Integer>(N)) + cCRLF;
      continue;
    }
    O->SetArret(false);
    for (TVerificationArticle* C : FVerificateursArticles) {
      if ((LOptions & cVerifService) && C->GetIgnorerSurServiceVerification()) continue;
      const Int64 LDebut = LCouts ? TickCount64() : 0;
      VerifierLArticleNumero(C, FXiObj, N, O.get(), T);
      if (LCouts) C->FTickCount += TickCount64() - LDebut;
      ++LCompte;
      if (O->GetArret()) {
        if (LOptions & cVerifArretPremiereErreur) {
          AOptions->SetArret(true);
          LFin = true;
        }
        break;
      }
    }
    if (!O->FArticleSuivant) break;
    if (LCompte >= 151) LCompte = 0;
  }
  for (TVerificationTable* TC : FVerificateursTable) {
    if (AOptions->GetArret() && (LOptions & cVerifArretPremiereErreur)) break;
    Integer LCorrections = 0;
    O->FContinuer = true;
    while (O->FContinuer && !O->GetArret()) {
      IPtr<IResultat> E;
      try {
        E = TC->Tester(O.get());
      } catch (const std::exception& X) {
        Chainer(T, LoadResString(SErreurSurVerificationDeBase) + TexteException(X));
        break;
      }
      if (!E) break;
      TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(T, E);
      if (LOptions & cVerifArretPremiereErreur) {
        O->SetArret(true);
        AOptions->SetArret(true);
        break;
      }
      if ((LOptions & cVerifCorriger) == 0) break;
      // A correction that repairs nothing and never clears the continue flag
      // would be tested again without end: three corrections, as for articles.
      if (LCorrections >= cMaxCorrections) break;
      ++LCorrections;
      try {
        E = TC->Corriger(O.get());
      } catch (const std::exception& X) {
        Chainer(T, LoadResString(SErreurSurCorrectionDeBase) + TexteException(X));
        break;
      }
      TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(T, E);
    }
  }
  return T.empty() ? nullptr : CreerErreur(T);
}

void TVerificateurTable::CorrigerUnitaire(TBaseXi* ABaseXi, TXiClientServeur_* ATable,
                                          const std::vector<TVerificationUnitaire*>& AVerifications,
                                          IPtr<IResultat>& AParent, const std::vector<Cardinal>* ANumeros) {
  TVerificateurTable* V = Construire<TVerificateurTable>(ABaseXi, ATable, AVerifications.empty());
  try {
    for (TVerificationUnitaire* U : AVerifications) V->AjouterVerificationUnitaire(U);
    IPtr<IOptionsVerification> O = CreerOptionsVerification(cVerifCorriger | cVerifJusquAuBout);
    IPtr<IResultat> LErreurs = V->VerifierReferencements(O.get(), ANumeros, nullptr);
    if (LErreurs) {
      IPtr<IResultat> S = V->VerifierSpecifiques(O.get(), ANumeros, nullptr);
      AjouterErreur(S.get(), LErreurs, LoadResString(SCorrigerUnitaire) + V->ClassName());
    } else {
      LErreurs = V->VerifierSpecifiques(O.get(), ANumeros, nullptr);
    }
    AjouterErreur(LErreurs.get(), AParent, LoadResString(SResumeCorrections));
  } catch (...) {
    V->Free();
    throw;
  }
  V->Free();
}

void TVerificateurTable::ChercherCoutMaximum(TVerificationArticle*& AVerification, Int64& AMaximum, Integer& ARang) {
  for (std::size_t I = 0; I < FVerificateursArticles.size(); ++I) {
    TVerificationArticle* V = FVerificateursArticles[I];
    if (V->FTickCount > AMaximum) {
      AMaximum = V->FTickCount;
      AVerification = V;
      ARang = static_cast<Integer>(I);
    }
  }
}

// ---- Global verifier -----------------------------------------------------------------------------

IPtr<IResultat> TVerificateurGlobal::Verifier(IOptionsVerification* AOptions) {
  if (!AOptions || AOptions->GetOptions() == 0) return nullptr;
  const Byte LOptions = AOptions->GetOptions();
  String T;
  Integer LCorrections = 0;
  while (!AOptions->GetArret()) {
    IPtr<IResultat> E;
    try {
      E = Tester(AOptions);
    } catch (const std::exception& X) {
      Chainer(T, LoadResString(SErreurSurVerificationDeBase) + TexteException(X));
      break;
    }
    if (!E) break;
    TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(T, E);
    if (LOptions & cVerifArretPremiereErreur) {
      AOptions->SetArret(true);
      break;
    }
    if ((LOptions & cVerifCorriger) == 0 || LCorrections >= cMaxCorrections) break;
    ++LCorrections;
    try {
      E = Corriger(AOptions);
    } catch (const std::exception& X) {
      Chainer(T, LoadResString(SErreurSurCorrectionDeBase) + TexteException(X));
      break;
    }
    TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(T, E);
  }
  return T.empty() ? nullptr : CreerErreur(T);
}

// ---- Base verifier -------------------------------------------------------------------------------

bool TServiceBrenvaVerificateurBase::Executer() {
  if (FVerificateur) FVerificateur->Verifier(CreerOptionsVerification(cVerifService).get());
  return true;
}

TVerificateurBase::TVerificateurBase(TBaseXi* ABaseXi, Boolean AVerifierFinLecture,
                                     IPtr<IRapporteurErreursBase> ARapporteur)
    : TCustomVerifiable(false),
      FVerifierFinLecture(AVerifierFinLecture),
      FIdentifiant(GUIDToString(CreateGUID())),
      FRapporteur(std::move(ARapporteur)),
      FBaseXi(ABaseXi) {}

void TVerificateurBase::AfterConstruction() {
  TCustomVerifiable::AfterConstruction();
  DeclarerVerificateursTables();
  DeclarerVerificateursGlobaux();
  FService = IPtr<TServiceBrenvaVerificateurBase>(Construire<TServiceBrenvaVerificateurBase>(this));
  try {
    TServicesApplication::Ajouter(FService.get(), dsiBouclePrincApp, psiIndifferent, false);
  } catch (const std::exception&) {
    // The main loop is stopping: the verifier still runs when asked.
  }
  SetActif(false);
}

TVerificateurBase::~TVerificateurBase() {
  if (FAbonne) Abonner(false);
  if (FRapporteur) FRapporteur->OublierIdentifiant(FIdentifiant);
  if (FService) {
    FService->Oublier();
    TServicesApplication::Enlever(FService.get());
  }
  for (TVerificateurTable* V : FOrdreVerificateursTables) V->Free();
  for (TVerificateurGlobal* V : FVerificateursGlobaux) V->Free();
}

void TVerificateurBase::AjouterVerificateurTable(TVerificateurTable* AVerificateur) {
  const String LClasse = AVerificateur->GetClassXi();
  auto It = FVerificateursTables.find(LClasse);
  if (It != FVerificateursTables.end()) {
    FOrdreVerificateursTables.erase(
        std::find(FOrdreVerificateursTables.begin(), FOrdreVerificateursTables.end(), It->second));
    It->second->Free();
  }
  FVerificateursTables[LClasse] = AVerificateur;
  FOrdreVerificateursTables.push_back(AVerificateur);
}

TVerificateurTable* TVerificateurBase::GetVerificateurTable(const TXiClientServeur_* ATable) const {
  if (!ATable) return nullptr;
  auto It = FVerificateursTables.find(ATable->ClassName());
  return It == FVerificateursTables.end() ? nullptr : It->second;
}

void TVerificateurBase::AjouterVerificateurGlobal(TVerificateurGlobal* AVerificateur) {
  FVerificateursGlobaux.push_back(AVerificateur);
}

void TVerificateurBase::SurOperationXi(const TypeOperationXi&) { FBaseModifiee = true; }

void TVerificateurBase::SurEvenementParametres(TPublisher*, const TArray<String>&, void*) { FBaseModifiee = true; }

void TVerificateurBase::Abonner(Boolean AAbonner) {
  if (!FBaseXi || AAbonner == FAbonne) return;
  TPublisherBaseXi* P = FBaseXi->GetPublisher();
  const auto LOperation = TypeCallbackNotificationXi::De<TVerificateurBase, &TVerificateurBase::SurOperationXi>(this);
  const auto LParametres =
      TypeCallbackNotification::De<TVerificateurBase, &TVerificateurBase::SurEvenementParametres>(this);
  IPtr<IInvocateurMultiple> LInvocateur;
  if (const IPtr<IBaseTrans>& B = FBaseXi->GetBaseTrans())
    LInvocateur = B->GetGestionnaireEvenements().GetInvocateur<INotifEvenementTransaction>();
  if (AAbonner) {
    if (P) {
      P->Abonner(LOperation, nullptr);
      P->AbonnerATout(LParametres);
    }
    if (LInvocateur) {
      FAbonneTransactions = IPtr<IInterface>(
          static_cast<INotifEvenementTransaction*>(Construire<TAbonneTransactionsVerificateur>(&FBaseModifiee)));
      LInvocateur->Abonner(FAbonneTransactions.get(), false);
    }
  } else {
    if (P) {
      P->Desabonner(LOperation, nullptr);
      P->Desabonner(LParametres, {});
    }
    if (LInvocateur && FAbonneTransactions) LInvocateur->Desabonner(FAbonneTransactions.get());
    FAbonneTransactions = nullptr;
  }
  FAbonne = AAbonner;
}

void TVerificateurBase::ActifChange() {
  Abonner(GetActif());
  if (FService) FService->SetActif(GetActif());
}

IPtr<IResultat> TVerificateurBase::Verifier(IOptionsVerification* AOptions) {
  IPtr<IOptionsVerification> LOptionsZero;
  if (!AOptions) {
    LOptionsZero = CreerOptionsVerification(0);
    AOptions = LOptionsZero.get();
  }
  const Byte LOptions = AOptions->GetOptions();
  if (LOptions & cVerifService) {
    const Int64 LMaintenant = TickCount64();
    if (LMaintenant < FProchainPassage) return nullptr;
    FProchainPassage = LMaintenant + cDelaiServiceVerification;
    if (!FBaseModifiee) return nullptr;
  }
  if (!GetActif() && (LOptions & cVerifJusquAuBout) == 0) return nullptr;
  FInterrompu = false;
  const Boolean LPeutInterrompre = (LOptions & (cVerifCorriger | cVerifJusquAuBout)) == 0;
  TArticlesEnErreur LArticlesEnErreur;
  TArticlesEnErreur* A = (LOptions & cVerifCorriger) ? nullptr : &LArticlesEnErreur;
  const Boolean LArret = (LOptions & cVerifArretPremiereErreur) != 0;

  IPtr<IResultat> LReferences;
  for (TXiClientServeur_* T : FBaseXi ? FBaseXi->Tables() : std::vector<TXiClientServeur_*>()) {
    TVerificateurTable* V = GetVerificateurTable(T);
    if (!V) continue;
    IPtr<IResultat> E = V->VerifierReferencements(AOptions, nullptr, A);
    AjouterErreur(E.get(), LReferences, LoadResString(SDetectionReferencements));
    if (E && LArret) break;
    if (LPeutInterrompre && SaisieUtilisateurEnAttente()) {
      FInterrompu = true;
      break;
    }
  }
  IPtr<IResultat> R;
  if (LReferences && LArret) {
    R = LReferences;
  } else if (!FInterrompu) {
    IPtr<IResultat> LSpecifiques;
    Boolean LFin = false;
    for (TVerificateurGlobal* G : FVerificateursGlobaux) {
      IPtr<IResultat> E = G->Verifier(AOptions);
      AjouterErreur(E.get(), LSpecifiques, LoadResString(SDetectionMetiers));
      if (E && LArret) {
        LFin = true;
        break;
      }
    }
    for (TXiClientServeur_* T : FBaseXi ? FBaseXi->Tables() : std::vector<TXiClientServeur_*>()) {
      if (LFin) break;
      TVerificateurTable* V = GetVerificateurTable(T);
      if (!V) continue;
      const std::vector<Cardinal>* LEnErreur = nullptr;
      if (A) {
        auto It = A->find(T->ClassName());
        if (It != A->end()) LEnErreur = &It->second;
      }
      IPtr<IResultat> E = V->VerifierSpecifiques(AOptions, nullptr, LEnErreur);
      AjouterErreur(E.get(), LSpecifiques, LoadResString(SDetectionMetiers));
      if (E && LArret) break;
      if (LPeutInterrompre && SaisieUtilisateurEnAttente()) {
        FInterrompu = true;
        break;
      }
    }
    if (AvecCouts()) {
      Int64 LTotal = 0;
      for (TVerificateurTable* V : FOrdreVerificateursTables)
        for (TVerificationArticle* C : V->GetVerificationsArticles()) LTotal += C->FTickCount;
      String LTexte = Format(LoadResString(STopDurees), static_cast<Integer>(LTotal));
      for (Integer I = 1; I <= 10; ++I) {
        TVerificationArticle* LMax = nullptr;
        Int64 LCout = -1;
        Integer LRang = -1;
        TVerificateurTable* LTable = nullptr;
        for (TVerificateurTable* V : FOrdreVerificateursTables) {
          TVerificationArticle* C = LMax;
          const Int64 LAvant = LCout;
          V->ChercherCoutMaximum(C, LCout, LRang);
          if (LCout != LAvant) {
            LMax = C;
            LTable = V;
          }
        }
        if (!LMax || LCout <= 0) break;
        LTexte += cCRLF + Format(LoadResString(SLigneTopDurees), I, static_cast<Integer>(LCout), LRang + 1,
                                 LTable->GetClassXi());
        LMax->FTickCount = 0;
      }
      std::clog << UTF8Encode(LTexte) << std::endl;
    }
    if (LReferences && LSpecifiques) {
      R = CreerErreur(LoadResString(SDetectionProblemes));
      R->AjouterResultat(LReferences.get());
      R->AjouterResultat(LSpecifiques.get());
    } else {
      R = LReferences ? LReferences : LSpecifiques;
    }
  } else {
    R = LReferences;
  }
  if (R) {
    ApresVerification(AOptions, R.get());
    if (FRapporteur && !FInterrompu)
      FRapporteur->SignalerErreur(LoadResString(SErreurBaseDeDonnees), R.get(), FIdentifiant, true,
                                  (LOptions & cVerifService) != 0);
  }
  if ((LOptions & cVerifService) && !FInterrompu) FBaseModifiee = false;
  return R;
}

IPtr<IResultat> TVerificateurBase::VerifierFinLecture(Boolean ACorriger) {
  if (!FVerifierFinLecture) return nullptr;
  IPtr<IOptionsVerification> O =
      CreerOptionsVerification(static_cast<Byte>(cVerifFinLecture | cVerifJusquAuBout | (ACorriger ? cVerifCorriger : 0)));
  IPtr<IResultat> E = Verifier(O.get());
  IPtr<IResultat> R;
  AjouterErreur(E.get(), R, LoadResString(SErreursFinLecture));
  return R;
}

}  // namespace cy

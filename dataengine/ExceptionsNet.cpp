#include "dataengine/ExceptionsNet.h"

#include "dataengine/NetDonnee.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/Format.h"

namespace cy {

String TexteException(const std::exception& AException) {
  if (const auto* L = dynamic_cast<const Exception*>(&AException)) return L->Message();
  return UTF8ToString(AException.what());
}

bool EExceptionArretClientNecessaire::ChercherInterface(const TGUID& AIID, void** AObj) {
  if (AIID == IArretCommunicationNecessaire::IID) {
    *AObj = static_cast<IArretCommunicationNecessaire*>(this);
    return true;
  }
  return EExceptionNet::ChercherInterface(AIID, AObj);
}

bool EExceptionArretServeurNecessaire::ChercherInterface(const TGUID& AIID, void** AObj) {
  if (AIID == IArretCommunicationNecessaire::IID) {
    *AObj = static_cast<IArretCommunicationNecessaire*>(this);
    return true;
  }
  return EExceptionNet::ChercherInterface(AIID, AObj);
}

// ---- Abandoned readings ---------------------------------------------------------------------------

EExceptionAbandonLecture::EExceptionAbandonLecture(TypeCauseAbandonLecture ACause, IResultat* AErreur)
    : EExceptionNet(AErreur), FCause(ACause) {}

void EExceptionAbandonLecture::DeterminerMessageEtTitreSelonCause() {
  if (FCause == ResterSilencieux || (FCause == CausePreRenseignee && !Message().empty())) return;
  AffecterMessageEtTitre(LoadResString(SLectureFichierImpossible), LoadResString(SLectureBaseImpossible));
}

void EExceptionAbandonLecture::AffecterMessageEtTitre(const String& AMessage, const String& ATitre) {
  SetMessage(AMessage);
  FTitre = ATitre;
}

void EExceptionAbandonLecture::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionNet::Serialiser(AFormateur, AFormat);
  AFormateur->WriteByte(static_cast<Byte>(FCause));
  AFormateur->WriteString(FTitre);
}

void EExceptionAbandonLecture::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionNet::Deserialiser(AFormateur, AFormat);
  const Byte L = AFormateur->ReadByte();
  if (L > static_cast<Byte>(ErreurInconnue)) throw EReadError(SReadError);
  FCause = static_cast<TypeCauseAbandonLecture>(L);
  FTitre = AFormateur->ReadString();
}

EExceptionAbandonLectureVersionUlterieure::EExceptionAbandonLectureVersionUlterieure(
    const String& ANomProduit, const String& AVersionLue, const String& AURLSiteWeb, Boolean AEnConsult,
    Boolean ACommandeMAJ, IResultat* AErreur)
    : EExceptionAbandonLecture(VersionUlterieure, AErreur),
      FURLSiteWeb(AURLSiteWeb),
      FCommandeMAJ(ACommandeMAJ),
      FEnConsult(AEnConsult),
      FNomProduit(ANomProduit),
      FVersionLue(AVersionLue) {}

void EExceptionAbandonLectureVersionUlterieure::DeterminerMessageEtTitreSelonCause() {
  const String LTitre = Format(LoadResString(FEnConsult ? SMettezAJourConsultation : SMettezAJour), FNomProduit);
  String LMessage = LoadResString(SPourOuvrirInstallez) + u" " + FVersionLue;
  if (FCommandeMAJ)
    LMessage += Format(LoadResString(SCheminMenuMiseAJour), LoadResString(SAssistance), LoadResString(SMiseAJourMenu));
  else
    LMessage += Format(LoadResString(SLienSiteWeb), FURLSiteWeb);
  AffecterMessageEtTitre(LMessage, LTitre);
}

void EExceptionAbandonLectureVersionUlterieure::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionAbandonLecture::Serialiser(AFormateur, AFormat);
  AFormateur->WriteString(FURLSiteWeb);
  AFormateur->WriteBoolean(FCommandeMAJ);
  AFormateur->WriteBoolean(FEnConsult);
  AFormateur->WriteString(FNomProduit);
  AFormateur->WriteString(FVersionLue);
}

void EExceptionAbandonLectureVersionUlterieure::Deserialiser(IFormatter* AFormateur,
                                                             TypeClasseFormatSerialisation AFormat) {
  EExceptionAbandonLecture::Deserialiser(AFormateur, AFormat);
  FURLSiteWeb = AFormateur->ReadString();
  FCommandeMAJ = AFormateur->ReadBoolean();
  FEnConsult = AFormateur->ReadBoolean();
  FNomProduit = AFormateur->ReadString();
  FVersionLue = AFormateur->ReadString();
}

EExceptionAbandonPourRecuperationBackup::EExceptionAbandonPourRecuperationBackup(const String& ANomFichierBackup,
                                                                                 IResultat* AErreur)
    : EExceptionNet(AErreur), FNomFichierBackup(ANomFichierBackup) {}

// ---- Service refusals -----------------------------------------------------------------------------

void EContenuArticleAvecRefInvalide::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur->WriteClass(ClasseXi);
}

void EContenuArticleAvecRefInvalide::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
  ClasseXi = AFormateur->ReadClass();
}

void EAmenagementDomaineFerie::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  EOperationNonApplicable::Serialiser(AFormateur, AFormat);
  AFormateur->WriteUInt64(FCyclesConflit.Bits);
}

void EAmenagementDomaineFerie::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  EOperationNonApplicable::Deserialiser(AFormateur, AFormat);
  FCyclesConflit.Bits = AFormateur->ReadUInt64();
}

void EReferenceInvalide::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur->WriteClass(ClasseXi);
  AFormateur->WriteCardinal(Numero);
}

void EReferenceInvalide::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
  ClasseXi = AFormateur->ReadClass();
  Numero = AFormateur->ReadCardinal();
}

// ---- Conversions of stored references ---------------------------------------------------------------

namespace detail_ExceptionsNet {

void ErreurConversionReference(IPtr<IResultat>& AResultat, const TResourceString& AEntete, const TObject* AConverti,
                               TXiClientServeur_* ATable, const TResourceString& ADetail, Cardinal AValeur) {
  if (!AResultat)
    AResultat = CreerErreur(Format(LoadResString(AEntete), AConverti ? AConverti->ClassName()
                                                                     : LoadResString(STableObsoleteSupprimee)));
  const String LQuoi = ATable ? Format(LoadResString(SArticleInexistantTable), ATable->ClassName())
                              : LoadResString(STableInexistante);
  AResultat->AjouterResultat(CreerErreur(Format(LoadResString(ADetail), LQuoi, AValeur)).get());
}

}  // namespace detail_ExceptionsNet

Cardinal ConvertirIdentEnNumero(TXiClientServeur_* ATable, Cardinal AIdent, Boolean AZeroInterdit,
                                const TObject* AConverti, IPtr<IResultat>& AResultat, Boolean AAvecDefaut,
                                Cardinal ADefaut) {
  if (AIdent == 0 && !AZeroInterdit) return 0;
  if (AIdent != 0 && ATable)
    if (const Cardinal N = ATable->IdentEnNumero(AIdent)) return N;
  if (AAvecDefaut) return ADefaut;
  detail_ExceptionsNet::ErreurConversionReference(AResultat, SErreurConversionDeserialisationClasse, AConverti,
                                                  ATable, SIdentEgal, AIdent);
  return 0;
}

Cardinal ConvertirNumeroEnIdent(TXiClientServeur_* ATable, Cardinal ANumero, Boolean AZeroInterdit,
                                const TObject* AConverti, IPtr<IResultat>& AResultat, Boolean AAvecDefaut,
                                Cardinal ADefaut) {
  if (ANumero == 0 && !AZeroInterdit) return 0;
  if (ANumero != 0 && ATable && ATable->ExisteArticle(ANumero))
    if (const Cardinal I = ATable->NumeroEnIdent(ANumero)) return I;
  if (AAvecDefaut) return ADefaut;
  detail_ExceptionsNet::ErreurConversionReference(AResultat, SErreurConversionSerialisationClasse, AConverti, ATable,
                                                  SNumeroEgal, ANumero);
  return 0;
}

void VerifierValeurEnumeree(Byte AValeur, PTypeInfo ATypeInfo, IPtr<IResultat>& AResultat) {
  const TResourceString* L = nullptr;
  if (!ATypeInfo || ATypeInfo->Kind != tkEnumeration)
    L = &SDoitEtreEnumere;
  else if (ATypeInfo->OrdType != otUByte)
    L = &SValeurOrdTypeNonGeree;
  else if (AValeur < ATypeInfo->MinValue || AValeur > ATypeInfo->MaxValue)
    L = &SValeurHorsLimites;
  if (!L) return;
  // No netdonnee is known here: the header names the enumeration.
  if (!AResultat)
    AResultat = CreerErreur(Format(LoadResString(SErreurConversionSerialisationClasse),
                                   ATypeInfo ? String(ATypeInfo->Nom) : String()));
  AResultat->AjouterResultat(CreerErreur(LoadResString(*L)).get());
}

String TexteResultatAvecDetails(IResultat* AResultat, Integer AOptions) {
  if (!AResultat) return String();
  String R = AResultat->GetMessage();
  const TArray<IPtr<IResultat>> LDetails = AResultat->GetResultats();
  if (LDetails.empty()) return R;
  const bool LUneLigne = (AOptions & 1) != 0;
  R += LUneLigne ? u" (" : u"\r\n\r\n";
  R += LoadResString(SDetail);
  R += LUneLigne ? u" " : u"\r\n";
  for (std::size_t I = 0; I < LDetails.size(); ++I) {
    if (LUneLigne) {
      if (I) R += u" - ";
    } else {
      R += u"\r\n";
    }
    R += LDetails[I]->GetMessage();
  }
  if (LUneLigne) R += u")";
  return R;
}

// Re-created by class name when read back from the channel.
namespace {
const bool sDeclarationsExceptionsNet = [] {
  TSectionCritiqueMetaInfo LSection;
  for (TClass C : {&EExceptionNet::ClassInfo(), &EExceptionDeserializationNetDonnee::ClassInfo(),
                   &EExceptionSerializationNetDonnee::ClassInfo(), &EExceptionLectureFichier::ClassInfo(),
                   &EExceptionEcritureFichier::ClassInfo(), &EExceptionSerialisationArticle::ClassInfo(),
                   &EExceptionDeserialisationArticle::ClassInfo(),
                   &EExceptionLectureConflitCommandeCreationArticleInitial::ClassInfo(),
                   &EExceptionArretClientNecessaire::ClassInfo(), &EExceptionLectureStream::ClassInfo(),
#define CY_CLASSE_EXCEPTION_NET_SIMPLE(T, Parent) &T::ClassInfo(),
                   CY_EXCEPTIONS_NET_SIMPLES(CY_CLASSE_EXCEPTION_NET_SIMPLE)
#undef CY_CLASSE_EXCEPTION_NET_SIMPLE
                   &EExceptionArretServeurNecessaire::ClassInfo(), &EExceptionAbandonLecture::ClassInfo(),
                   &EExceptionAbandonLectureVersionUlterieure::ClassInfo(),
                   &EExceptionAbandonPourRecuperationBackup::ClassInfo(), &EArgumentInvalide::ClassInfo(),
                   &EOperationNonApplicable::ClassInfo(), &EEtapeRefusee::ClassInfo(), &EAmenagementDomaineFerie::ClassInfo(),
                   &EErreurAnormale::ClassInfo(),
                   &EContenuArticleAvecRefInvalide::ClassInfo(), &EReferenceInvalide::ClassInfo()}) {
    TRegistreClasses::Enregistrer(C);
    TDeclarationsMetaInfo::DeclarerMetaInfoClasse(C);
  }
  return true;
}();
}  // namespace

}  // namespace cy

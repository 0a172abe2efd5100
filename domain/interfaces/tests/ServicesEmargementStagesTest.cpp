// The service interfaces of attendance, digital sign-in, internships and
// settings: descriptions against the catalogue, and loopback calls of the
// asynchronous operations that report their end through a status callback
// and hand their data to a result callback.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "OutilsServicesTest.h"
#include "domain/interfaces/ServiceCY_AbsenceEleveAsync.h"
#include "domain/interfaces/ServiceCY_DemiPension.h"
#include "domain/interfaces/ServiceCY_Emargement.h"
#include "domain/interfaces/ServiceCY_LibelleHeure.h"
#include "domain/interfaces/ServiceCY_ParametresIndispoParDefaut.h"
#include "domain/interfaces/ServiceCY_RelationUtilisateurClientRestOAuth2.h"
#include "domain/interfaces/ServiceCY_RessourceHistorique.h"
#include "domain/interfaces/ServiceCY_RetardEleveAsync.h"
#include "domain/interfaces/ServiceCY_SaisieEleveEnEntreprise.h"
#include "domain/vocabulaire/EnumerationsPersonnes.h"

namespace cy::test_ServicesEmargementStages {

using namespace test_OutilsServices;

// Written from the catalogue: interface, GUID, parent, number of operations
// (the parent's included), first and last, then every operation in slot order.
const CasService kCatalogue[] = {
    CY_CAS_SERVICE(IServiceAbsenceEleveAsync, "{0F0BE5F1-7413-41F4-97D5-719D55B11AA8}", IInvokable, 9, "AjouterPeriodeAVECImpactEmargement", "SupprimerTableauAVECImpactEmargement",
                   u"AjouterPeriodeAVECImpactEmargement(ANumeroEleve,ASemaineDebut,APlaceDebut,ASemaineFin,APlaceFin,AReglee,ANumeroMotif,ANumeroMotifParent,AModifiant,ACallbackStatut) "
                   u"AjouterPeriodeDeclarationAbsenceAVECImpactEmargement(ANumeroEleve,ASemaineDebut,APlaceDebut,ASemaineFin,APlaceFin,ANumeroMotifParent,AJustification,AModifiant,ACallbackStatut) "
                   u"AjouterPeriodeDeclarationAbsenceTableauAVECImpactEmargement(ATableauEleves,ASemaineDebut,APlaceDebut,ASemaineFin,APlaceFin,ANumeroMotifParent,AJustification,AModifiant,ACallbackStatut) "
                   u"AjouterPeriodeTableauAVECImpactEmargement(ATableauEleves,ASemaineDebut,APlaceDebut,ASemaineFin,APlaceFin,AReglee,ANumeroMotif,AModifiant,ACallbackStatut) "
                   u"SupprimerPeriodeAVECImpactEmargement(ANumeroEleve,ASemaineDebut,APlaceDebut,ASemaineFin,APlaceFin,AModifiant,ACallbackStatut) "
                   u"SupprimerPeriodeTableauAVECImpactEmargement(ATableauEleves,ASemaineDebut,APlaceDebut,ASemaineFin,APlaceFin,AModifiant,ACallbackStatut) "
                   u"RecupererEtatsParticipantsDesAbsences(ATableauAbsences,ACallback,ACallbackStatut) "
                   u"SupprimerAVECImpactEmargement(ANumeroAbsenceEleve,ACallbackStatut) "
                   u"SupprimerTableauAVECImpactEmargement(ATableauAbsences,ACallbackStatut)"),
    CY_CAS_SERVICE(IServiceDemiPension, "{C2F123DC-D14F-4CBB-8F8C-38690E1C7882}", IInvokable, 10, "ModifierDebut", "ModifierPausePlace",
                   u"ModifierDebut(ADebut) "
                   u"ModifierFin(AFin) "
                   u"ModifierDureeService(ADureeService) "
                   u"ModifierGenresRessources(AGenresRessourcesDemiPension) "
                   u"ModifierRegroupementAutourDP(ARegroupement) "
                   u"ModifierEspacementMinimumClasse(AEspacementMinimum) "
                   u"ModifierEspacementMinimumProfesseur(AEspacementMinimum) "
                   u"ModifierPlaceDemiJournee(APlaceDemiJournee) "
                   u"ModifierPauseActive(APause,AActive) "
                   u"ModifierPausePlace(APause,APlace)"),
    CY_CAS_SERVICE(IServiceEmargement, "{482DCE8A-EA67-4C3F-BF58-053C06CAB198}", IInvokable, 30, "CreerNouvelEtablissement", "RecupererEtatsParticipantsEntreDeuxDates",
                   u"CreerNouvelEtablissement(ANouvelEtablissement,ACallback,ACallbackStatut) "
                   u"ModifierEtablissement(AIdEtablissement,ANomEtablissement,ACallback) "
                   u"RecupererEtablissements(ACallback,ACallbackStatut) "
                   u"CreerInstance(ANumeroCours,ASemaine,ADelaiSignatureEnJour,AJustification,AOuvertureParSecretariat,AAvecNotification,ACallback,ACallbackStatut) "
                   u"RecupererInstancesEntreDeuxDates(ADateDebut,ADateFin,ACallback,ACallbackStatut) "
                   u"RecupererInstancesDEleve(ANumeroEleve,ADateDebut,ADateFin,AAvecFluxSignatureParticipant,AAvecFluxSignatureIntervenant,AAvecPisteAudit,ACallback,ACallbackStatut) "
                   u"RecupererInstancesDeProfesseur(ANumeroProfesseur,ADateDebut,ADateFin,AAvecFluxSignatureIntervenant,ACallback,ACallbackStatut) "
                   u"RecupererEmargementInstances(AIdInstance,AAvecFluxSignatureIntervenant,AAvecFluxSignatureParticipant,AAvecPisteAudit,ACallback,ACallbackStatut) "
                   u"SupprimerInstances(AIdInstance,AJustification,ACallback) "
                   u"RecupererListeEleves(ACallback,ACallbackStatut) "
                   u"RecupererListeProfesseur(ACallback,ACallbackStatut) "
                   u"CreerSignatureProfesseur(AIdInstance,ANumeroProfesseur,AHash,AFluxSignature,ACallback,ACallbackStatut) "
                   u"InvaliderSignaturesProfesseur(AIdInstance,ANumeroProfesseur,AJustification,AAvecNotification,ACallback,ACallbackStatut) "
                   u"ChangerPresenceEleveCreerAbsencePourInstance(AIdInstance,ADateDebut,ADateFin,ANumeroEleve,AJustification,ACallback,ACallbackStatut) "
                   u"ChangerPresenceEleveSupprimerAbsencePourInstance(AIdInstance,ADateDebut,ADateFin,ANumeroEleve,ADateHeureFinSignature,AJustification,ACallback,ACallbackStatut) "
                   u"ChangerPresenceEleveCreerDispensePourInstance(AIdInstance,ADateDebut,ADateFin,ANomMatiere,ANumeroEleve,AJustification,ACallback,ACallbackStatut) "
                   u"ChangerPresenceEleveSupprimerDispensePourInstance(AIdInstance,ADateDebut,ADateFin,ANomMatiere,ANumeroEleve,AJustification,ACallback,ACallbackStatut) "
                   u"ChangerPresenceEleveCreerRetardPourInstance(AIdInstance,ADateDebut,ADateFin,ANumeroEleve,AJustification,ACallback,ACallbackStatut) "
                   u"ChangerPresenceEleveSupprimerRetardPourInstance(AIdInstance,ADateDebut,ADateFin,ANumeroEleve,AJustification,ACallback,ACallbackStatut) "
                   u"CreerSignatureEleve(AIdInstance,ANumeroEleve,AHash,AFluxSignature,ACallback,ACallbackStatut) "
                   u"ChangerVerificationInstance(AIdInstance,AStatutVerification,ACallback) "
                   u"InvaliderSignatureEleve(AIdInstance,ATableauNumeroEleve,ANombreDeJourProlongement,AJustification,AAvecNotification,ACallback,ACallbackStatut) "
                   u"RecupererHistoriqueEleve(AIdInstance,AIdEleve,ACallback,ACallbackStatut) "
                   u"ProlongerEleve(AIdInstance,ATableauNumeroEleve,ANombreDeJourProlongement,AJustification,AAvecNotification,ACallback,ACallbackStatut) "
                   u"ScannerQRCodeEleve(AIdInstance,ANumeroEleve,ACallback) "
                   u"RecupererPisteAudit(AIdPisteAudit,ACallback,ACallbackStatut) "
                   u"ReinitialiserLesIdentifiantsAPartirDuCoffre(ACallback,ACallbackStatut) "
                   u"GetIdInstanceDeSeance(ANumeroCours,ASemaine,ACallback,ACallbackStatut) "
                   u"DeclarerAbsenceAPartirScanDepasse(ACallback) "
                   u"RecupererEtatsParticipantsEntreDeuxDates(ATableauEleves,ASemaineDebut,APlaceDebut,ASemaineFin,APlaceFin,ACallback,ACallbackStatut)"),
    CY_CAS_SERVICE(IServiceLibelleHeure, "{CD0B359F-5476-4F45-80D4-4CC031882542}", IInvokable, 6, "ModifierHoraire", "ModifierTableauVisibleImpressionPlanning",
                   u"ModifierHoraire(APosition,APlace,AHoraire) "
                   u"ModifierTableauHoraire(ATableauPlaces,ATableauHorairesDebut,ATableauHorairesFin) "
                   u"ModifierTableauVisibleEcranZir(ATableauPlaces,ATableauVisiblesDebut,ATableauVisiblesFin) "
                   u"ModifierTableauVisibleImpressionZir(ATableauPlaces,ATableauVisiblesDebut,ATableauVisiblesFin) "
                   u"ModifierTableauVisibleEcranPlanning(ATableauPlaces,ATableauVisiblesDebut,ATableauVisiblesFin) "
                   u"ModifierTableauVisibleImpressionPlanning(ATableauPlaces,ATableauVisiblesDebut,ATableauVisiblesFin)"),
    CY_CAS_SERVICE(IServiceParametresIndispoParDefaut, "{7405C609-49C4-4F53-82E1-6B7FEF86CA6E}", IInvokable, 1, "ModifierIndispoParDefaut", "ModifierIndispoParDefaut",
                   u"ModifierIndispoParDefaut(AGenreRessourceEx,ATableauPlacesIndispo,ATableauPlacesVoeu)"),
    CY_CAS_SERVICE(IServiceRetardEleveAsync, "{518605A3-0311-4243-9EF0-7B004AA1BC2F}", IInvokable, 2, "CreerAVECImpactEmargement", "SupprimerTableauAVECImpactEmargement",
                   u"CreerAVECImpactEmargement(ATableauEleves,ASemaine,APlace,ANumeroMotif,AModifiant,ACallback,ACallbackStatut) "
                   u"SupprimerTableauAVECImpactEmargement(ATableauRetardEleve,ACallback,ACallbackStatut)"),
    CY_CAS_SERVICE(IServiceRelationUtilisateurClientRestOAuth2, "{BDC2DFF6-DDE8-4F26-BE38-15DB3AF533A3}", IServiceRelationUtilisateurClientRestOAuth2CP, 2, "Supprimer", "Creer",
                   u"Supprimer(ANumeroRelation) "
                   u"Creer(AGenreUtilisateur,ANumeroUtilisateur,AIdentClientRest,ANumeroOAuth2,>ANumeroCree)"),
    CY_CAS_SERVICE(IServiceRessourceHistorique, "{62A63675-C920-4127-AB91-37554482C3F4}", IInvokable, 6, "Creer", "RemplacerLaRessourceHistoriqueEquivalente",
                   u"Creer(AGenre,ANom,APrenom,ACode,>ANumeroCree) "
                   u"ModifierParametreNotationAnnuelDeLaRessource(ANumeroRessource,AGenreRessourceHistorique,ANumeroAnnee,AMethodeCalculMoyenneGenerale,AMethodeCalculMoyenneAnnuelle,AECTSValidationParMention,AECTSAttributionParModule,AECTSAvecRattrapage,AECTSNoteSeuilRattrapage,AFormation) "
                   u"AffecterEleveALaRessource(ANumeroRessource,AGenreRessourceHistorique,ANumeroRessourceMere,AGenreRessourceMereHistorique,ANumeroEleve,AGenreEleveHistorique,ANumeroAnnee,>ANumeroCree) "
                   u"EnleverLesElevesDeLaRessource(ANumeroRessource,AGenreRessourceHistorique) "
                   u"HistoriserLaRessource(ANumeroRessource,>ANumeroCree) "
                   u"RemplacerLaRessourceHistoriqueEquivalente(ANumeroRessource)"),
    CY_CAS_SERVICE(IServiceSaisieEleveEnEntreprise, "{19BAC5D1-1E27-4600-B3EF-03D0165CD1DF}", IInvokable, 28, "CreerContact", "ModifierEntrepriseUtilisationApi",
                   u"CreerContact(ASaisieEleveNom,ANumeroSaisieEleveEntreprise,>ANumeroCree) "
                   u"CreerContactAvecContactExistant(ANumeroSaisieEleveContactExistant,ANumeroSaisieEleveEntreprise,>ANumeroCree) "
                   u"SupprimerContact(>Result,ANumeroSaisieEleveContact) "
                   u"ModifierContactNumeroCivilite(ANumeroSaisieEleveContact,ANumeroSaisieEleveCivilite) "
                   u"ModifierContactTypeContact(ANumeroSaisieEleveContact,<>ATypeGenreSaisieEleveContact) "
                   u"ModifierContactNom(ANumeroSaisieEleveContact,ASaisieEleveNom) "
                   u"ModifierContactPrenoms(ANumeroSaisieEleveContact,ASaisieElevePrenoms) "
                   u"ModifierContactFonctionDansEntreprise(ANumeroSaisieEleveContact,AFonctionSaisieEleve) "
                   u"ModifierContactNumeroFonctionDansEntrepriseExistante(ANumeroSaisieEleveContact,ANumeroFonctionDansEntrepriseExistante) "
                   u"ModifierContactEmail(ANumeroSaisieEleveContact,ASaisieEleveEmail) "
                   u"ModifierContactTelephoneFixe(ANumeroSaisieEleveContact,ASaisieEleveTelephoneFixe) "
                   u"ModifierContactTelephonePortable(ANumeroSaisieEleveContact,ASaisieEleveTelephonePortable) "
                   u"ModifierContactNumeroContactExistant(ANumeroSaisieEleveContact,ANumeroContactExistant) "
                   u"CreerEntreprise(ASaisieEleveSIRET,ANumeroStage,>ANumeroCree) "
                   u"CreerEntrepriseExistante(ANumeroEntrepriseExistante,ANumeroStage,>ANumeroCree) "
                   u"SupprimerEntreprise(>Result,ANumeroSaisieEleveEntreprise) "
                   u"ModifierEntrepriseSIRET(ANumeroSaisieEleveEntreprise,ASaisieEleveSIRET) "
                   u"ModifierEntrepriseAPE(ANumeroSaisieEleveEntreprise,ASaisieEleveAPE) "
                   u"ModifierEntrepriseRaisonSociale(ANumeroSaisieEleveEntreprise,ASaisieEleveRaisonSociale) "
                   u"ModifierEntrepriseSigle(ANumeroSaisieEleveEntreprise,ASaisieEleveSigle) "
                   u"ModifierEntrepriseAdresse(ANumeroSaisieEleveEntreprise,ASaisieEleveAdresse) "
                   u"ModifierEntrepriseLieuInexistant(ANumeroSaisieEleveEntreprise,ASaisieEleveLieuInexistant) "
                   u"ModifierEntreprisePaysInexistant(ANumeroSaisieEleveEntreprise,ASaisieElevePaysInexistant) "
                   u"ModifierEntrepriseEstUnSiegeSocial(ANumeroSaisieEleveEntreprise,ASaisieEleveEstUnSiegeSocial) "
                   u"ModifierEntrepriseHoraires(ANumeroSaisieEleveEntreprise,ASaisieEleveHoraires) "
                   u"ModifierEntrepriseSujet(ANumeroSaisieEleveEntreprise,ASaisieEleveSujet) "
                   u"ModifierEntrepriseRefEtapeEcran(ANumeroSaisieEleveEntreprise,ASaisieEleveRefEtapeEcran) "
                   u"ModifierEntrepriseUtilisationApi(ANumeroSaisieEleveEntreprise,ASaisieEleveUtilisationApi)"),
};

TEST(ServicesEmargementStages, InterfacesDansLOrdreDuCatalogue) {
  VerifierCatalogue(kCatalogue, std::size(kCatalogue));
  // The asynchronous ones hold only procedures with inputs.
  EXPECT_TRUE(Desc<IServiceAbsenceEleveAsync>()->EstSansSortie(true));
  EXPECT_TRUE(Desc<IServiceRetardEleveAsync>()->EstSansSortie(true));
}

// ---- Status and result callbacks across the channel ---------------------------------------------

// A status callback that travels as a serialisable object: the serving side
// reports on the copy it receives, which keeps what it was told.
class TStatutEssai : public TObjetSerialisable, public virtual ICallbackStatutOperation {
  CY_CLASSE(TStatutEssai, TObjetSerialisable)
  CY_INTERFACES(ICallbackStatutOperation)
 public:
  using TObjetSerialisable::TObjetSerialisable;
  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation) override { F->WriteString(FNom); }
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation) override { FNom = F->ReadString(); }
  void SignalerSucces() override { FTrace += u"succes;"; }
  void SignalerEchec(const String& AErreur) override { FTrace += u"echec " + AErreur + u";"; }
  void SignalerCodeEchec(Cardinal ACode, const String& AErreur) override {
    FTrace += u"code " + UIntToStr(ACode) + u" " + AErreur + u";";
  }
  String FNom, FTrace;
};

class TEtatsParticipantsEssai : public TObjetSerialisable, public virtual ICallbackEmargement_RecupererEtatsParticipants {
  CY_CLASSE(TEtatsParticipantsEssai, TObjetSerialisable)
  CY_INTERFACES(ICallbackEmargement_RecupererEtatsParticipants)
 public:
  using TObjetSerialisable::TObjetSerialisable;
  void Serialiser(IFormatter*, TypeClasseFormatSerialisation) override {}
  void Deserialiser(IFormatter*, TypeClasseFormatSerialisation) override {}
  void Invoke(const TypeRetour_CallbackParticipants_RecupererEtatsParticipants& ARetour) override {
    FRecu.push_back(ARetour);
  }
  TArray<TypeRetour_CallbackParticipants_RecupererEtatsParticipants> FRecu;
};

String Nombres(const TTableauOuvert<Cardinal>& A) {
  String R;
  for (Cardinal N : A) R += UIntToStr(N) + u";";
  return R;
}

class TAbsenceEssai : public TServiceInvocable, public virtual IServiceAbsenceEleveAsync {
  CY_CLASSE(TAbsenceEssai, TServiceInvocable)
  CY_INTERFACES(IServiceAbsenceEleveAsync)
 public:
  using TServiceInvocable::TServiceInvocable;
  using PStatut = IPtr<ICallbackStatutOperation>;
  void AjouterPeriodeAVECImpactEmargement(Cardinal AEleve, Cardinal ASemaineDebut, TypePlace const& APlaceDebut,
                                          Cardinal ASemaineFin, TypePlace const& APlaceFin, Boolean AReglee,
                                          Cardinal AMotif, Cardinal AMotifParent, TypeModifiant const& AModifiant,
                                          PStatut const& AStatut) override {
    FTrace = UIntToStr(AEleve) + u" " + UIntToStr(ASemaineDebut) + u":" + IntToStr(APlaceDebut) + u"-" +
             UIntToStr(ASemaineFin) + u":" + IntToStr(APlaceFin) + (AReglee ? u" R " : u" - ") + UIntToStr(AMotif) +
             u"/" + UIntToStr(AMotifParent) + u" par " + IntToStr(static_cast<Integer>(AModifiant.Genre)) + u"/" +
             UIntToStr(AModifiant.Numero);
    FStatut = AStatut;
    if (AStatut) AStatut->SignalerSucces();
  }
  void AjouterPeriodeDeclarationAbsenceAVECImpactEmargement(Cardinal, Cardinal, TypePlace const&, Cardinal,
                                                            TypePlace const&, Cardinal, TypeChaineChiffree const&,
                                                            TypeModifiant const&, PStatut const&) override {}
  void AjouterPeriodeDeclarationAbsenceTableauAVECImpactEmargement(TTableauOuvert<Cardinal> const&, Cardinal,
                                                                   TypePlace const&, Cardinal, TypePlace const&,
                                                                   Cardinal, TypeChaineChiffree const&,
                                                                   TypeModifiant const&, PStatut const&) override {}
  void AjouterPeriodeTableauAVECImpactEmargement(TTableauOuvert<Cardinal> const& AEleves, Cardinal, TypePlace const&,
                                                 Cardinal, TypePlace const&, Boolean, Cardinal, TypeModifiant const&,
                                                 PStatut const& AStatut) override {
    FTrace = Nombres(AEleves);
    FStatut = AStatut;
    if (AStatut) AStatut->SignalerEchec(u"Élève inconnu");
  }
  void SupprimerPeriodeAVECImpactEmargement(Cardinal, Cardinal, TypePlace const&, Cardinal, TypePlace const&,
                                            TypeModifiant const&, PStatut const&) override {}
  void SupprimerPeriodeTableauAVECImpactEmargement(TTableauOuvert<Cardinal> const&, Cardinal, TypePlace const&,
                                                   Cardinal, TypePlace const&, TypeModifiant const&,
                                                   PStatut const&) override {}
  void RecupererEtatsParticipantsDesAbsences(TTableauOuvert<Cardinal> const& AAbsences,
                                             IPtr<ICallbackEmargement_RecupererEtatsParticipants> const& ACallback,
                                             PStatut const& AStatut) override {
    FTrace = Nombres(AAbsences);
    FResultat = ACallback;
    FStatut = AStatut;
    TypeRetour_CallbackParticipants_RecupererEtatsParticipants R;
    for (Cardinal N : AAbsences) R.listeparticipant.push_back({N, {1, -2}});
    if (ACallback) ACallback->Invoke(R);
    if (AStatut) AStatut->SignalerSucces();
  }
  void SupprimerAVECImpactEmargement(Cardinal ANumero, PStatut const& AStatut) override {
    FStatut = AStatut;
    if (AStatut) AStatut->SignalerCodeEchec(ANumero, u"Absence verrouillée");
  }
  void SupprimerTableauAVECImpactEmargement(TTableauOuvert<Cardinal> const&, PStatut const&) override {}
  String FTrace;
  PStatut FStatut;
  IPtr<ICallbackEmargement_RecupererEtatsParticipants> FResultat;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceAbsenceEleveAsync>(); }
};

TEST(BoucleServicesEmargementStages, AbsenceAsynchroneRapporteParSonStatut) {
  TObjetSerialisable::DeclarerMetaInfoClasse<TStatutEssai>();
  TObjetSerialisable::DeclarerMetaInfoClasse<TEtatsParticipantsEssai>();
  TListeProxiesServicesInvocables LServeur;
  auto* S = Construire<TAbsenceEssai>(&LServeur);
  Boucle<IServiceAbsenceEleveAsync> B(&LServeur);
  auto LStatut = [] {
    auto* L = Construire<TStatutEssai>();
    L->FNom = u"appelant";
    return IPtr<ICallbackStatutOperation>(L);
  };
  auto Recu = [&]() -> TStatutEssai* {
    auto* R = dynamic_cast<TStatutEssai*>(S->FStatut.get());
    EXPECT_NE(R, nullptr);
    if (R) {
      EXPECT_EQ(R->FNom, u"appelant");
    }
    return R;
  };

  // SignalerSucces, with a place argument, a record and the other plain values.
  B.Client->AjouterPeriodeAVECImpactEmargement(15, 3, 0, 4, -1, true, 7, 8,
                                               TypeModifiant::Create(static_cast<TypeGenreModifiant>(1), 99),
                                               LStatut());
  EXPECT_EQ(S->FTrace, u"15 3:0-4:-1 R 7/8 par 1/99");
  ASSERT_TRUE(Recu());
  EXPECT_EQ(Recu()->FTrace, u"succes;");

  // SignalerEchec, after an open array of Cardinal.
  const TArray<Cardinal> LEleves{2, 0xFFFFFFFFu};
  B.Client->AjouterPeriodeTableauAVECImpactEmargement(LEleves, 1, 2, 3, 4, false, 0, TypeModifiant(), LStatut());
  EXPECT_EQ(S->FTrace, u"2;4294967295;");
  ASSERT_TRUE(Recu());
  EXPECT_EQ(Recu()->FTrace, u"echec Élève inconnu;");

  // SignalerCodeEchec.
  B.Client->SupprimerAVECImpactEmargement(404, LStatut());
  ASSERT_TRUE(Recu());
  EXPECT_EQ(Recu()->FTrace, u"code 404 Absence verrouillée;");

  // A result callback receives its record, then the status reports the end.
  const TArray<Cardinal> LAbsences{11, 12};
  B.Client->RecupererEtatsParticipantsDesAbsences(
      LAbsences, IPtr<ICallbackEmargement_RecupererEtatsParticipants>(Construire<TEtatsParticipantsEssai>()),
      LStatut());
  auto* LResultat = dynamic_cast<TEtatsParticipantsEssai*>(S->FResultat.get());
  ASSERT_NE(LResultat, nullptr);
  ASSERT_EQ(LResultat->FRecu.size(), 1u);
  ASSERT_EQ(LResultat->FRecu[0].listeparticipant.size(), 2u);
  EXPECT_EQ(LResultat->FRecu[0].listeparticipant[1].ident, 12u);
  EXPECT_EQ(LResultat->FRecu[0].listeparticipant[1].etat, (TArray<Integer>{1, -2}));
  ASSERT_TRUE(Recu());
  EXPECT_EQ(Recu()->FTrace, u"succes;");
}

// A lunch-break number (TypePause, 1 to 4) and a place.
class TDemiPensionEssai : public TServiceInvocable, public virtual IServiceDemiPension {
  CY_CLASSE(TDemiPensionEssai, TServiceInvocable)
  CY_INTERFACES(IServiceDemiPension)
 public:
  using TServiceInvocable::TServiceInvocable;
  void ModifierDebut(Integer) override {}
  void ModifierFin(Integer) override {}
  void ModifierDureeService(Integer) override {}
  void ModifierGenresRessources(TypeGenresRessourcesEx const&) override {}
  void ModifierRegroupementAutourDP(Boolean) override {}
  void ModifierEspacementMinimumClasse(Integer) override {}
  void ModifierEspacementMinimumProfesseur(Integer) override {}
  void ModifierPlaceDemiJournee(TypePlace const& APlace) override { FTrace = u"demi " + IntToStr(APlace); }
  void ModifierPauseActive(TypePause APause, Boolean AActive) override {
    FTrace = u"pause " + IntToStr(APause) + (AActive ? u" active" : u" inactive");
  }
  void ModifierPausePlace(TypePause APause, TypePlace const& APlace) override {
    FTrace = u"pause " + IntToStr(APause) + u" place " + IntToStr(APlace);
  }
  String FTrace;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceDemiPension>(); }
};

TEST(BoucleServicesEmargementStages, NumeroDePauseEtPlace) {
  TListeProxiesServicesInvocables LServeur;
  auto* S = Construire<TDemiPensionEssai>(&LServeur);
  Boucle<IServiceDemiPension> B(&LServeur);
  B.Client->ModifierPausePlace(4, 57);
  EXPECT_EQ(S->FTrace, u"pause 4 place 57");
  B.Client->ModifierPauseActive(1, false);
  EXPECT_EQ(S->FTrace, u"pause 1 inactive");
  B.Client->ModifierPlaceDemiJournee(-1);
  EXPECT_EQ(S->FTrace, u"demi -1");
  static_assert(sizeof(TypePause) == 1);
}

// The shared interface's one operation holds position 1; the product's Creer
// comes after it, at position 2 (slot 4), through the same proxy.
class TRelationOAuth2Essai : public TServiceInvocable, public virtual IServiceRelationUtilisateurClientRestOAuth2 {
  CY_CLASSE(TRelationOAuth2Essai, TServiceInvocable)
  CY_INTERFACES(IServiceRelationUtilisateurClientRestOAuth2CP, IServiceRelationUtilisateurClientRestOAuth2)
 public:
  using TServiceInvocable::TServiceInvocable;
  void Supprimer(Cardinal ANumero) override { FTrace = u"supprimer " + UIntToStr(ANumero); }
  void Creer(TypeGenreIndividuAuteur AGenre, Cardinal AUtilisateur, Cardinal AClient, Cardinal AOAuth2,
             Cardinal& ANumeroCree) override {
    FTrace = u"creer " + IntToStr(static_cast<Integer>(AGenre)) + u" " + UIntToStr(AUtilisateur) + u" " +
             UIntToStr(AClient) + u" " + UIntToStr(AOAuth2);
    ANumeroCree = 77;
  }
  String FTrace;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceRelationUtilisateurClientRestOAuth2>(); }
};

TEST(BoucleServicesEmargementStages, CreerDeLaRelationOAuth2EnPositionDeux) {
  const IPtr<IInfoServiceInvocable> D = Desc<IServiceRelationUtilisateurClientRestOAuth2>();
  ASSERT_EQ(D->GetNombreMethodes(), 5);
  EXPECT_EQ(D->GetMethode(3)->Nom, u"Supprimer");  // position 1
  EXPECT_EQ(D->GetMethode(4)->Nom, u"Creer");      // position 2
  TListeProxiesServicesInvocables LServeur;
  auto* S = Construire<TRelationOAuth2Essai>(&LServeur);
  Boucle<IServiceRelationUtilisateurClientRestOAuth2> B(&LServeur);
  Cardinal LNumero = 5;
  B.Client->Creer(GIA_MaitreDeStage, 10, 20, 30, LNumero);
  EXPECT_EQ(LNumero, 77u);
  EXPECT_EQ(S->FTrace, u"creer 5 10 20 30");
  B.Client->Supprimer(8);
  EXPECT_EQ(S->FTrace, u"supprimer 8");
  // By slot, as a peer numbers them: slot 3 is Supprimer, whatever the product adds.
  IPtr<IContexteSerialisation> C(Construire<TContexteSerialisation>());
  EXPECT_ANY_THROW(LServeur.InvoquerService(IServiceRelationUtilisateurClientRestOAuth2::IID, 5, {}, {}, nullptr,
                                            C.get(), 0));
}

// ---- GUIDs ------------------------------------------------------------------------------------------

TEST(GuidsServicesEmargementStages, UniquesEtEnregistresSousLeurNom) {
  std::map<TGUID, String> LNoms;
  for (const CasService& C : kCatalogue) EXPECT_TRUE(LNoms.emplace(C.Guid, C.Nom).second) << UTF8Encode(C.Nom);
  std::map<TGUID, std::set<String>> LRegistre;
  for (const auto& E : TRegistreInterfaces::Entrees()) LRegistre[E.Guid].insert(E.Nom);
  for (const auto& [G, N] : LNoms) {
    EXPECT_EQ(LRegistre[G], std::set<String>{N}) << UTF8Encode(N);
    EXPECT_NE(TRegistreInterfacesService::Chercher(G), nullptr) << UTF8Encode(N);
  }
  // The result callbacks are method references: the null GUID, never registered for proxies.
  EXPECT_TRUE(ICallbackEmargement_RecupererEtatsParticipants::IID.IsEmpty());
}

}  // namespace cy::test_ServicesEmargementStages

namespace cy::test_ServicesEmargementStages {

// The student's entry of a company: the week of half-days (a two-dimension
// array of records), the enciphered telephone and address, a var enumeration
// and the results cross the channel intact.
class TSaisieEleveEssai : public TServiceInvocable, public virtual IServiceSaisieEleveEnEntreprise {
  CY_CLASSE(TSaisieEleveEssai, TServiceInvocable)
  CY_INTERFACES(IServiceSaisieEleveEnEntreprise)
 public:
  using TServiceInvocable::TServiceInvocable;
  void CreerContact(String const& ANom, Cardinal AEntreprise, Cardinal& ANumeroCree) override {
    FTrace = u"contact " + ANom + u" " + UIntToStr(AEntreprise);
    ANumeroCree = 31;
  }
  void CreerContactAvecContactExistant(Cardinal, Cardinal, Cardinal&) override {}
  IPtr<IResultat> SupprimerContact(Cardinal) override { return nullptr; }
  void ModifierContactNumeroCivilite(Cardinal, Cardinal) override {}
  void ModifierContactTypeContact(Cardinal AContact, TypeGenreContact& AGenre) override {
    FTrace = u"genre " + UIntToStr(AContact) + u" " + IntToStr(static_cast<Integer>(AGenre));
    AGenre = TGC_ChargeContrat;
  }
  void ModifierContactNom(Cardinal, String const&) override {}
  void ModifierContactPrenoms(Cardinal, String const&) override {}
  void ModifierContactFonctionDansEntreprise(Cardinal, String const&) override {}
  void ModifierContactNumeroFonctionDansEntrepriseExistante(Cardinal, Cardinal) override {}
  void ModifierContactEmail(Cardinal, TypeChaineChiffreeSensible const& AEmail) override {
    FOctets = AEmail.FValeurChiffree;
  }
  void ModifierContactTelephoneFixe(Cardinal, TypeTelephoneChiffre const& ATelephone) override { FTelephone = ATelephone; }
  void ModifierContactTelephonePortable(Cardinal, TypeTelephoneChiffre const&) override {}
  void ModifierContactNumeroContactExistant(Cardinal, Cardinal) override {}
  void CreerEntreprise(String const&, Cardinal, Cardinal&) override {}
  void CreerEntrepriseExistante(Cardinal, Cardinal, Cardinal&) override {}
  IPtr<IResultat> SupprimerEntreprise(Cardinal) override { return nullptr; }
  void ModifierEntrepriseSIRET(Cardinal, String const&) override {}
  void ModifierEntrepriseAPE(Cardinal, String const&) override {}
  void ModifierEntrepriseRaisonSociale(Cardinal, String const&) override {}
  void ModifierEntrepriseSigle(Cardinal, String const&) override {}
  void ModifierEntrepriseAdresse(Cardinal, TypeAdresse const& AAdresse) override { FAdresse = AAdresse; }
  void ModifierEntrepriseLieuInexistant(Cardinal, String const&) override {}
  void ModifierEntreprisePaysInexistant(Cardinal, String const&) override {}
  void ModifierEntrepriseEstUnSiegeSocial(Cardinal, Boolean) override {}
  void ModifierEntrepriseHoraires(Cardinal AEntreprise, TypeHorairesDeStage const& AHoraires) override {
    FTrace = u"horaires " + UIntToStr(AEntreprise);
    FHoraires = AHoraires;
  }
  void ModifierEntrepriseSujet(Cardinal, String const&) override {}
  void ModifierEntrepriseRefEtapeEcran(Cardinal, TypeSaisieEleveEnEntrepriseRefEtapeEcran AEtape) override {
    FTrace = u"etape " + IntToStr(static_cast<Integer>(AEtape));
  }
  void ModifierEntrepriseUtilisationApi(Cardinal, TypeEntrepriseUtilisationApi AUtilisation) override {
    FTrace = u"api " + IntToStr(static_cast<Integer>(AUtilisation));
  }
  String FTrace;
  TBytes FOctets;
  TypeTelephoneChiffre FTelephone;
  TypeAdresse FAdresse;
  TypeHorairesDeStage FHoraires;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceSaisieEleveEnEntreprise>(); }
};

TEST(ServicesEmargementStages, HorairesDeStageDecritsCommeTableauDeuxDimensions) {
  const PTypeInfo T = TypeInfo<TypeHorairesDeStage>();
  ASSERT_EQ(T->Champs.size(), 1u);
  const PTypeInfo LTableau = T->Champs[0].Type;
  ASSERT_EQ(LTableau->Kind, tkArray);
  ASSERT_EQ(LTableau->Champs.size(), 2u);
  EXPECT_EQ(LTableau->Champs[0].Offset, 7u);  // days 1 to 7
  EXPECT_EQ(LTableau->Champs[1].Offset, 3u);  // morning, afternoon, evening
  EXPECT_EQ(LTableau->TypeElement, TypeInfo<TypeHorairesDemiJournee>());
  EXPECT_EQ(LTableau->Taille, sizeof(TypeHorairesDemiJournee) * 21);
}

TEST(BoucleServicesEmargementStages, SaisieEleveEnEntrepriseTraverseLeCanal) {
  TListeProxiesServicesInvocables LServeur;
  auto* S = Construire<TSaisieEleveEssai>(&LServeur);
  Boucle<IServiceSaisieEleveEnEntreprise> B(&LServeur);

  Cardinal LCree = 0;
  B.Client->CreerContact(u"Durand", 5, LCree);
  EXPECT_EQ(S->FTrace, u"contact Durand 5");
  EXPECT_EQ(LCree, 31u);

  TypeGenreContact LGenre = TGC_MaitreTuteur;
  B.Client->ModifierContactTypeContact(9, LGenre);
  EXPECT_EQ(S->FTrace, u"genre 9 1");
  EXPECT_EQ(LGenre, TGC_ChargeContrat);

  // Every half-day distinct, so that a transposed or shifted array shows.
  TypeHorairesDeStage H;
  for (int J = 1; J <= 7; ++J)
    for (int P = 0; P < 3; ++P) {
      const auto LPeriode = static_cast<TypePeriodeJournee>(P);
      H.SetPlageHoraire(TypeJourCY(static_cast<TypeJourCY_Base>(J)), LPeriode,
                        TypeIntervalDateTime::Create(TDateTime(J + P / 10.0), TDateTime(J + P / 10.0 + 0.05)));
      H.ActiverDemiJournee(TypeJourCY(static_cast<TypeJourCY_Base>(J)), LPeriode, (J + P) % 2 == 0);
    }
  B.Client->ModifierEntrepriseHoraires(12, H);
  EXPECT_EQ(S->FTrace, u"horaires 12");
  for (int J = 0; J < 7; ++J)
    for (int P = 0; P < 3; ++P) {
      EXPECT_EQ(static_cast<Double>(S->FHoraires.FHoraires[J][P].FPlageHoraire.DateDebut),
                static_cast<Double>(H.FHoraires[J][P].FPlageHoraire.DateDebut))
          << J << "," << P;
      EXPECT_EQ(S->FHoraires.FHoraires[J][P].EstActive, H.FHoraires[J][P].EstActive) << J << "," << P;
    }

  const TBytes LChiffre{0x01, 0x00, 0xFF, 0x7F};
  B.Client->ModifierContactEmail(1, TypeChaineChiffreeSensible::CreateValChiffree(LChiffre));
  EXPECT_EQ(S->FOctets, LChiffre);
  TypeTelephoneChiffre LTel;
  LTel.FIndicatif = TypeChaineChiffreeSensible::CreateValChiffree({0x33});
  LTel.FNumero = TypeChaineChiffreeSensible::CreateValChiffree({0x06, 0x12});
  B.Client->ModifierContactTelephoneFixe(1, LTel);
  EXPECT_EQ(S->FTelephone.FIndicatif, LTel.FIndicatif);
  EXPECT_EQ(S->FTelephone.FNumero, LTel.FNumero);
  TypeAdresse LAdresse;
  LAdresse.CodePostal = TypeChaineChiffree::CreateValChiffree({0x75, 0x00});
  LAdresse.Ville = 4;
  B.Client->ModifierEntrepriseAdresse(2, LAdresse);
  EXPECT_EQ(S->FAdresse.CodePostal, LAdresse.CodePostal);
  EXPECT_EQ(S->FAdresse.Ville, 4u);

  B.Client->ModifierEntrepriseRefEtapeEcran(2, FormulaireValide);
  EXPECT_EQ(S->FTrace, u"etape 7");
  B.Client->ModifierEntrepriseUtilisationApi(2, EUA_Non);
  EXPECT_EQ(S->FTrace, u"api 2");
}

}  // namespace cy::test_ServicesEmargementStages

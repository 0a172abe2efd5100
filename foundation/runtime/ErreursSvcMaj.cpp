#include "foundation/runtime/ErreursSvcMaj.h"

#include "foundation/base/Format.h"
#include "foundation/base/MetaInfo.h"
#include "foundation/base/ResourceString.h"
#include "foundation/runtime/EvenementsSvcMaj.h"
#include "foundation/serialisation/CustomFormateur.h"

namespace cy {

CY_RESOURCESTRING(ErreursSvcMaj, SErrSvcMajVersionInexistante, u"La version %s n'est pas disponible.");
CY_RESOURCESTRING(ErreursSvcMaj, SErrSvcMajVersionEnCours, u"La version %s est déjà en cours de téléchargement.");
CY_RESOURCESTRING(ErreursSvcMaj, SErrSvcMajPlaceDisqueInsuffisante,
                  u"Le téléchargement a été annulé. La place disponible sur le lecteur %s est insuffisante (%d Mo "
                  u"restants).");
CY_RESOURCESTRING(ErreursSvcMaj, SErrSvcMajTypeMimeNonValide, u"Le Type Mime n'est pas valide : %s");
CY_RESOURCESTRING(ErreursSvcMaj, SErrSvcMajFichierNonSigne, u"Le fichier reçu n'est pas correctement signé. Code Erreur : %s");
CY_RESOURCESTRING(ErreursSvcMaj, SErrSvcMajInstallation,
                  u"Au moins un processus en exécution empêche le lancement de l'installation. %s");
CY_RESOURCESTRING(ErreursSvcMaj, SErrSvcMajSignature,
                  u"Le service de mise à jour ne peut pas vérifier les signatures numériques des exécutables qu'il "
                  u"télécharge sur ce poste. Veuillez effectuer les mises à jour Windows.");

// Each error writes the inherited fields first, then its own in order.

void TSvcMajErreurVersionInexistante::Serialiser(IFormatter* F, TypeClasseFormatSerialisation A) {
  TErreur::Serialiser(F, A);
  F->WriteString(FVersion);
}
void TSvcMajErreurVersionInexistante::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation A) {
  TErreur::Deserialiser(F, A);
  FVersion = F->ReadString();
}
String TSvcMajErreurVersionInexistante::GetMessage() { return Format(LoadResString(SErrSvcMajVersionInexistante), FVersion); }

void TSvcMajErreurVersionEnCours::Serialiser(IFormatter* F, TypeClasseFormatSerialisation A) {
  TErreur::Serialiser(F, A);
  F->WriteString(FVersion);
}
void TSvcMajErreurVersionEnCours::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation A) {
  TErreur::Deserialiser(F, A);
  FVersion = F->ReadString();
}
String TSvcMajErreurVersionEnCours::GetMessage() { return Format(LoadResString(SErrSvcMajVersionEnCours), FVersion); }

void TSvcMajErreurConnecWinHttp::Serialiser(IFormatter* F, TypeClasseFormatSerialisation A) {
  TErreur::Serialiser(F, A);
  F->WriteInteger(FCodeErreur);
}
void TSvcMajErreurConnecWinHttp::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation A) {
  TErreur::Deserialiser(F, A);
  FCodeErreur = F->ReadInteger();
}
// The text of the journal event for the same code.
String TSvcMajErreurConnecWinHttp::GetMessage() {
  const IPtr<IEvenementJournal> LEvenement(Construire<TEvenementErrConnecWinHttp>(FCodeErreur));
  return LEvenement->GetMessage();
}

void TSvcMajErreurPlaceDisqueInsuffisante::Serialiser(IFormatter* F, TypeClasseFormatSerialisation A) {
  TErreur::Serialiser(F, A);
  F->WriteInteger(FPlaceLibreMo);
  F->WriteString(FLecteur);
}
void TSvcMajErreurPlaceDisqueInsuffisante::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation A) {
  TErreur::Deserialiser(F, A);
  FPlaceLibreMo = F->ReadInteger();
  FLecteur = F->ReadString();
}
String TSvcMajErreurPlaceDisqueInsuffisante::GetMessage() {
  return Format(LoadResString(SErrSvcMajPlaceDisqueInsuffisante), FLecteur, FPlaceLibreMo);
}

void TSvcMajErreurTypeMimeNonValide::Serialiser(IFormatter* F, TypeClasseFormatSerialisation A) {
  TErreur::Serialiser(F, A);
  F->WriteString(FTypeMime);
  F->WriteString(FContenuReponse);
}
void TSvcMajErreurTypeMimeNonValide::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation A) {
  TErreur::Deserialiser(F, A);
  FTypeMime = F->ReadString();
  FContenuReponse = F->ReadString();
}
String TSvcMajErreurTypeMimeNonValide::GetMessage() { return Format(LoadResString(SErrSvcMajTypeMimeNonValide), FTypeMime); }

void TSvcMajErreurFichierNonSigne::Serialiser(IFormatter* F, TypeClasseFormatSerialisation A) {
  TErreur::Serialiser(F, A);
  F->WriteString(FCodeErreur);
}
void TSvcMajErreurFichierNonSigne::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation A) {
  TErreur::Deserialiser(F, A);
  FCodeErreur = F->ReadString();
}
String TSvcMajErreurFichierNonSigne::GetMessage() { return Format(LoadResString(SErrSvcMajFichierNonSigne), FCodeErreur); }

void TSvcMajErreurInstallation::Serialiser(IFormatter* F, TypeClasseFormatSerialisation A) {
  TErreur::Serialiser(F, A);
  F->WriteString(FProcessus);
}
void TSvcMajErreurInstallation::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation A) {
  TErreur::Deserialiser(F, A);
  FProcessus = F->ReadString();
}
String TSvcMajErreurInstallation::GetMessage() { return Format(LoadResString(SErrSvcMajInstallation), FProcessus); }

String TSvcMajErreurSignature::GetMessage() { return LoadResString(SErrSvcMajSignature); }

#define CY_ERREURS_SVCMAJ(E)                                                                                       \
  E(TSvcMajErreurVersionInexistante) E(TSvcMajErreurConnecWinHttp) E(TSvcMajErreurInstallation)                    \
  E(TSvcMajErreurVersionEnCours) E(TSvcMajErreurTypeMimeNonValide) E(TSvcMajErreurFichierNonSigne)                 \
  E(TSvcMajErreurPlaceDisqueInsuffisante) E(TSvcMajErreurSignature)

TArray<String> NomsClassesErreursSvcMaj() {
#define CY_NOM_ERREUR(N) u"" #N,
  return {CY_ERREURS_SVCMAJ(CY_NOM_ERREUR)};
#undef CY_NOM_ERREUR
}

// Registered at start-up, in this order, so that the receiving side re-creates
// each error from its class name.
namespace {
#define CY_ENREGISTRER_ERREUR(N)                     \
  TRegistreClasses::Enregistrer(&N::ClassInfo()); \
  TObjetSerialisable::DeclarerMetaInfoClasse<N>();
const bool sEnregistrementErreursSvcMaj = [] {
  TSectionCritiqueMetaInfo LSection;
  CY_ERREURS_SVCMAJ(CY_ENREGISTRER_ERREUR)
  return true;
}();
#undef CY_ENREGISTRER_ERREUR
}  // namespace

}  // namespace cy

#include "foundation/runtime/EvenementsSvcMaj.h"

#include <algorithm>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Format.h"
#include "foundation/base/MetaInfo.h"
#include "foundation/base/ResourceString.h"

namespace cy {

// ---- Messages -------------------------------------------------------------------------------

CY_RESOURCESTRING(EvenementsSvcMaj, SEvtNouvelleVersion, u"%1:s – La nouvelle version %0:s est disponible.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtServeurOccupe,
                  u"%s : Serveur surchargé - Le téléchargement a été différé car il n'est pas prioritaire.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtPlaceDisponibleInsuffisante,
                  u"%s : Téléchargement annulé - La place disponible sur le lecteur %s est insuffisante (%d Mo restant)");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtFichierNonSigne, u"%s : Le fichier reçu n'est pas correctement signé.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtFinInstallation, u"%0:s – Mise à jour réussie dans : %1:s.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtDemInst, u"%0:s – Demande d'installation via le produit %1:s.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtDemInstReEntrante,
                  u"%0:s – Annulation demande d'installation via le produit %1:s (installation déjà en cours).");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtStopNT, u"Arrêt du service Windows : %s.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtRelanProc, u"Relancement du processus %s.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtEffacTele, u"Le fichier d'installation suivant a été supprimé : %s.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtInstChang,
                  u"%s – Installation annulée : lors de la demande d'installation le produit n'était pas dans la "
                  u"version actuelle.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtPathProcessus, u"%s – Impossible de faire un open process.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtKillProc, u"%s – Arrêt du processus suite à un échec de fermeture.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtEchecKillProc, u"%s – L'arrêt du processus a échoué : %d.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtDebutInst, u"%s – Installation de la mise à jour dans : %s.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtArretApp, u"%s – Demande d'arrêt de l'application.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtErrImp, u"Erreur lors de l'installation : Erreur %d.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtErrPre, u"Erreur du programme d'installation : %s.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtErrInstCreatProc, u"Erreur lors de la création du processus de l'installation : %d.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtErreurTeleIna,
                  u"Erreur inattendue lors du téléchargement de %s. Message d'erreur : %s");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtTimeOut, u"L'installation a échoué : délai dépassé.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtEnreProd, u"%s – Mise à jour automatique : premier référencement.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtEnreNouvInstProd, u"%s – Mise à jour automatique : nouveau référencement.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtEnreMajProd, u"%s – Mise à jour automatique : mise à jour du référencement.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtErrConnex, u"%s – Impossible de communiquer avec la mise à jour automatique.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtErrNamedPipeMess, u"Erreur de communication : %s.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtErrNamedPipe, u"%0:s - processus : %1:s.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtMeillVers, u"%s – Vérification de la version disponible : version %s.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtTraceInfo,
                  u"Le produit %s a interrogé le serveur de téléchargement. La réponse est : %s.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtDossierInaccessible,
                  u"Le produit %0:s ne peut pas être mis à jour car le service de mise à jour ne parvient pas à écrire "
                  u"dans le dossier %1:s.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtRefusArret,
                  u"%s - Refus d'installation pour raisons produits : %s dans le chemin %s");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtVersionExacte, u"%s – La version %s a été trouvée.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtFinTele, u"%s – Téléchargement de la mise à jour réussi.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtDebTel, u"%0:s – Démarrage du téléchargement de la mise à jour (%1:s).");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtClean, u"Suppression de l'installation : %s.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtPertInter, u"Pas de connexion internet.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtFermeture, u"Fermeture du service de mise à jour.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtInterOK, u"Connexion internet établie.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtDegradationProtocole, u"Échec de la communication en HTTPS, repli vers HTTP.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtDemarrage, u"Démarrage de Mise à jour automatique.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtChangProx, u"Modification des paramètres de proxy http.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtErrTele, u"%s – Echec du téléchargement de la mise à jour : %s.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtTypeMimeInvalid, u"%s – Type MIME Invalide : %s  - Contenu de la réponse : %s");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtErrHttp, u"Erreur Téléchargement. Erreur http %s.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtErrConnecWinHttp, u"Connexion internet impossible. Erreur http %d.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtErrConnecWinHttpV2, u"Connexion internet impossible. Erreur http ");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtErrSoapServeur, u"%s – Erreur SOAP : %s.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtRangeAbsent,
                  u"Téléchargement par range impossible, le header Content-Range est absent");
// Messages chosen by the event's values.
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtRelServNT, u"Relancement du service Windows %s : %s");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtRelServNTRaison, u"Relancement du service Windows %s impossible (raison %d)");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtEchecRelServNT, u"Echec du relancement du service Windows %s (%s)");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtOperationReussie, u"Opération effectuée avec succès");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtRaisonInconnue, u"raison inconnue");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtOperationTarde, u"L'opération tarde à être effectuée.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtEchecServiceNT, u"Echec de l'arrêt du service Windows %s : %s");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtDesactivationMaj, u"%s – Désactivation de la mise à jour automatique.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtActivationMajSilencieuse, u"%s – Activation de la mise à jour silencieuse à %d:%s.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtActivationMaj, u"%s – Activation de la mise à jour automatique.");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtLangueReussi, u"Téléchargement réussi de %s vers %s");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtLangueEchecCode, u"Echec téléchargement de %s. Message d'erreur : %s (code %s)");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtLangueEchec, u"Echec téléchargement de %s. Message d'erreur : %s");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtLangueInattendue,
                  u"Erreur inattendue lors du téléchargement de langues supplémentaires. Message d'erreur : %s");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtCacheEchec, u"Echec étape %0:d utilisation du cache téléchargement de %1:s (%2:s)");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtCacheReussi, u"Réussite utilisation du cache téléchargement de %0:s");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtMajeureEchec, u"Echec installation %0:s (%1:s)");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtMajeureSucces, u"Succès installation de %0:s (%1:s)");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtMajeureDemande, u"Demande d'installation de la nouvelle version majeure %0:s");
CY_RESOURCESTRING(EvenementsSvcMaj, SEvtAttributInconnu, u"L'événement %s n'a pas d'attribut \"%s\"");

namespace detail_EvenementsSvcMaj {

// Attribute kinds: text, integer, Boolean, and the two status enumerations
// (written as the names of their values).
enum TGenreAttribut : Byte { gaTexte, gaEntier, gaBooleen, gaStatutRelancement, gaStatutEchecArret };

struct TDescAttribut {
  const char16_t* Nom;
  TGenreAttribut Genre;
};

using TMessageSpecial = String (*)(const TEvenementSvcMaj&);

struct TDescEvenement {
  const char16_t* Classe;
  TDescAttribut Attributs[5];
  std::size_t NombreAttributs;
  // A fixed pattern and the attributes that fill it, in argument order;
  // or a rule that chooses the message from the values.
  const TResourceString* Message;
  const char16_t* Arguments[3];
  TMessageSpecial Special;
};

namespace {

String MessageRelServNT(const TEvenementSvcMaj& E) {
  const String LService = E.GetTexte(u"servNT");
  switch (E.GetEntier(u"statut")) {
    case SRSW_Succes: return Format(LoadResString(SEvtRelServNT), LService, LoadResString(SEvtOperationReussie));
    case SRSW_Echec:
      if (E.GetEntier(u"raisonarret") != 0)
        return Format(LoadResString(SEvtRelServNTRaison), LService, E.GetEntier(u"raisonarret"));
      return Format(LoadResString(SEvtEchecRelServNT), LService, LoadResString(SEvtRaisonInconnue));
    case SRSW_Exception: return Format(LoadResString(SEvtEchecRelServNT), LService, E.GetTexte(u"message"));
    case SRSW_DemarrageLongEnCours: return Format(LoadResString(SEvtRelServNT), LService, LoadResString(SEvtOperationTarde));
    default: return {};
  }
}

String MessageEchecServiceNT(const TEvenementSvcMaj& E) {
  String LRaison;
  switch (E.GetEntier(u"statut")) {
    case SEASW_Echec: LRaison = LoadResString(SEvtRaisonInconnue); break;
    case SEASW_Exception: LRaison = E.GetTexte(u"message"); break;
    case SEASW_ArretLongEnCours: LRaison = LoadResString(SEvtOperationTarde); break;
    default: return {};
  }
  return Format(LoadResString(SEvtEchecServiceNT), E.GetTexte(u"servNT"), LRaison);
}

String MessageChangOpt(const TEvenementSvcMaj& E) {
  const String LProduit = E.GetTexte(u"produit");
  if (!E.GetBooleen(u"majAuto")) return Format(LoadResString(SEvtDesactivationMaj), LProduit);
  if (!E.GetBooleen(u"heureFixe")) return Format(LoadResString(SEvtActivationMaj), LProduit);
  const Integer LHoraire = E.GetEntier(u"horaire");
  const Integer LMinutes = LHoraire % 60;
  // Appended rather than "x" + ...: the insertion at the front goes through
  // the overlap branch of basic_string::replace, whose length g++ -O3 cannot
  // bound (-Wstringop-overflow).
  String LTexteMinutes(LMinutes >= 0 && LMinutes < 10 ? u"0" : u"");
  LTexteMinutes += IntToStr(LMinutes);
  return Format(LoadResString(SEvtActivationMajSilencieuse), LProduit, LHoraire / 60, LTexteMinutes);
}

String MessageErrConnecWinHttpV2(const TEvenementSvcMaj& E) {
  return LoadResString(SEvtErrConnecWinHttpV2) + u"\"" + E.GetTexte(u"messageerreurhttp") + u"\"";
}

String MessageTelechargementLangue(const TEvenementSvcMaj& E) {
  switch (E.GetEntier(u"natureevenement")) {
    case 0: return Format(LoadResString(SEvtLangueReussi), E.GetTexte(u"url"), E.GetTexte(u"fichier"));
    case 1:
      if (!E.GetTexte(u"codehttp").empty())
        return Format(LoadResString(SEvtLangueEchecCode), E.GetTexte(u"url"), E.GetTexte(u"chaineerreur"),
                      E.GetTexte(u"codehttp"));
      return Format(LoadResString(SEvtLangueEchec), E.GetTexte(u"url"), E.GetTexte(u"chaineerreur"));
    case 2: return Format(LoadResString(SEvtLangueInattendue), E.GetTexte(u"chaineerreur"));
    default: return {};
  }
}

String MessageCacheTelechargement(const TEvenementSvcMaj& E) {
  if (!E.GetTexte(u"erreur").empty())
    return Format(LoadResString(SEvtCacheEchec), E.GetEntier(u"etape"), E.GetTexte(u"exeinstallation"), E.GetTexte(u"erreur"));
  return Format(LoadResString(SEvtCacheReussi), E.GetTexte(u"exeinstallation"));
}

String MessageInstallationMajeure(const TEvenementSvcMaj& E) {
  if (!E.GetTexte(u"erreur").empty())
    return Format(LoadResString(SEvtMajeureEchec), E.GetTexte(u"produitmajeur"), E.GetTexte(u"erreur"));
  if (!E.GetTexte(u"chemininstall").empty())
    return Format(LoadResString(SEvtMajeureSucces), E.GetTexte(u"produitmajeur"), E.GetTexte(u"chemininstall"));
  return Format(LoadResString(SEvtMajeureDemande), E.GetTexte(u"produitmajeur"));
}

constexpr TGenreAttribut s = gaTexte, i = gaEntier, b = gaBooleen;

}  // namespace

// The 54 classes, in declaration order: attributes in writing order, then the
// message pattern with the attributes of its arguments, or the rule.
// clang-format off
const TDescEvenement sEvenements[] = {
  {u"TEvenementNouvelleVersion", {{u"produit", s}, {u"version", s}}, 2, &SEvtNouvelleVersion, {u"version", u"produit"}, nullptr},
  {u"TEvenementServeurOccupe", {{u"produit", s}}, 1, &SEvtServeurOccupe, {u"produit"}, nullptr},
  {u"TEvenementPlaceDisponibleInsuffisante", {{u"produit", s}, {u"placelibre", i}, {u"lecteur", s}}, 3, &SEvtPlaceDisponibleInsuffisante, {u"produit", u"lecteur", u"placelibre"}, nullptr},
  {u"TEvenementFichierNonSigne", {{u"produit", s}}, 1, &SEvtFichierNonSigne, {u"produit"}, nullptr},
  {u"TEvenementFinInstallation", {{u"produit", s}, {u"chemin", s}}, 2, &SEvtFinInstallation, {u"produit", u"chemin"}, nullptr},
  {u"TEvenementDemInst", {{u"produit", s}, {u"chemin", s}}, 2, &SEvtDemInst, {u"produit", u"chemin"}, nullptr},
  {u"TEvenementDemInstReEntrante", {{u"produit", s}, {u"chemin", s}}, 2, &SEvtDemInstReEntrante, {u"produit", u"chemin"}, nullptr},
  {u"TEvenementRelServNT", {{u"servNT", s}, {u"message", s}, {u"statut", gaStatutRelancement}, {u"raisonarret", i}}, 4, nullptr, {}, &MessageRelServNT},
  {u"TEvenementStopNT", {{u"servNT", s}}, 1, &SEvtStopNT, {u"servNT"}, nullptr},
  {u"TEvenementEchecServiceNT", {{u"servNT", s}, {u"message", s}, {u"statut", gaStatutEchecArret}}, 3, nullptr, {}, &MessageEchecServiceNT},
  {u"TEvenementRelanProc", {{u"processus", s}}, 1, &SEvtRelanProc, {u"processus"}, nullptr},
  {u"TEvenementEffacTele", {{u"chemin", s}}, 1, &SEvtEffacTele, {u"chemin"}, nullptr},
  {u"TEvenementInstChang", {{u"produit", s}}, 1, &SEvtInstChang, {u"produit"}, nullptr},
  {u"TEvenementPathProcessus", {{u"processus", s}}, 1, &SEvtPathProcessus, {u"processus"}, nullptr},
  {u"TEvenementKillProc", {{u"processus", s}}, 1, &SEvtKillProc, {u"processus"}, nullptr},
  {u"TEvenementEchecKillProc", {{u"processus", s}, {u"exitCode", i}}, 2, &SEvtEchecKillProc, {u"processus", u"exitCode"}, nullptr},
  {u"TEvenementDebutInst", {{u"produitTelecharge", s}, {u"cheminInstalle", s}, {u"param", s}}, 3, &SEvtDebutInst, {u"produitTelecharge", u"cheminInstalle"}, nullptr},
  {u"TEvenementArretApp", {{u"nomApplication", s}}, 1, &SEvtArretApp, {u"nomApplication"}, nullptr},
  {u"TEvenementErrImp", {{u"erreurProc", i}}, 1, &SEvtErrImp, {u"erreurProc"}, nullptr},
  {u"TEvenementErrPre", {{u"stringErreur", s}}, 1, &SEvtErrPre, {u"stringErreur"}, nullptr},
  {u"TEvenementErrInstCreatProc", {{u"cardinalErreur", i}}, 1, &SEvtErrInstCreatProc, {u"cardinalErreur"}, nullptr},
  {u"TEvenementErreurTeleIna", {{u"StringErreur", s}, {u"CheminExe", s}}, 2, &SEvtErreurTeleIna, {u"CheminExe", u"StringErreur"}, nullptr},
  {u"TEvenementTimeOut", {{u"timeOut", i}}, 1, &SEvtTimeOut, {}, nullptr},
  {u"TEvenementEnreProd", {{u"produit", s}}, 1, &SEvtEnreProd, {u"produit"}, nullptr},
  {u"TEvenementEnreNouvInstProd", {{u"produit", s}}, 1, &SEvtEnreNouvInstProd, {u"produit"}, nullptr},
  {u"TEvenementEnreMajProd", {{u"produit", s}}, 1, &SEvtEnreMajProd, {u"produit"}, nullptr},
  {u"TEvenementErrConnex", {{u"produit", s}}, 1, &SEvtErrConnex, {u"produit"}, nullptr},
  {u"TEvenementErrNamedPipeMess", {{u"message", s}}, 1, &SEvtErrNamedPipeMess, {u"message"}, nullptr},
  {u"TEvenementErrNamedPipe", {{u"produit", s}, {u"processInfo", s}}, 2, &SEvtErrNamedPipe, {u"produit", u"processInfo"}, nullptr},
  {u"TEvenementChangOpt", {{u"produit", s}, {u"majAuto", b}, {u"heureFixe", b}, {u"horaire", i}}, 4, nullptr, {}, &MessageChangOpt},
  {u"TEvenementMeillVers", {{u"version", s}, {u"produit", s}}, 2, &SEvtMeillVers, {u"produit", u"version"}, nullptr},
  {u"TEvenementTraceInfo", {{u"produit", s}, {u"version", s}}, 2, &SEvtTraceInfo, {u"produit", u"version"}, nullptr},
  {u"TEvenementDossierInaccessible", {{u"produit", s}, {u"dossier", s}}, 2, &SEvtDossierInaccessible, {u"produit", u"dossier"}, nullptr},
  {u"TEvenementRefusArret", {{u"produit", s}, {u"message", s}, {u"chemin", s}}, 3, &SEvtRefusArret, {u"produit", u"message", u"chemin"}, nullptr},
  {u"TEvenementVersionExacte", {{u"version", s}, {u"produit", s}}, 2, &SEvtVersionExacte, {u"produit", u"version"}, nullptr},
  {u"TEvenementFinTele", {{u"produit", s}}, 1, &SEvtFinTele, {u"produit"}, nullptr},
  {u"TEvenementDebTel", {{u"produit", s}, {u"url", s}}, 2, &SEvtDebTel, {u"produit", u"url"}, nullptr},
  {u"TEvenementClean", {{u"produit", s}}, 1, &SEvtClean, {u"produit"}, nullptr},
  {u"TEvenementPertInter", {}, 0, &SEvtPertInter, {}, nullptr},
  {u"TEvenementFermeture", {}, 0, &SEvtFermeture, {}, nullptr},
  {u"TEvenementInterOK", {}, 0, &SEvtInterOK, {}, nullptr},
  {u"TEvenementDegradationProtocole", {}, 0, &SEvtDegradationProtocole, {}, nullptr},
  {u"TEvenementDemarrage", {}, 0, &SEvtDemarrage, {}, nullptr},
  {u"TEvenementChangProx", {}, 0, &SEvtChangProx, {}, nullptr},
  {u"TEvenementErrTele", {{u"produit", s}, {u"message", s}}, 2, &SEvtErrTele, {u"produit", u"message"}, nullptr},
  {u"TEvenementTypeMimeInvalid", {{u"produit", s}, {u"typeMime", s}, {u"message", s}}, 3, &SEvtTypeMimeInvalid, {u"produit", u"typeMime", u"message"}, nullptr},
  {u"TEvenementErrHttp", {{u"status", s}}, 1, &SEvtErrHttp, {u"status"}, nullptr},
  {u"TEvenementErrConnecWinHttp", {{u"codeErreur", i}}, 1, &SEvtErrConnecWinHttp, {u"codeErreur"}, nullptr},
  {u"TEvenementErrConnecWinHttpV2", {{u"messageerreurhttp", s}}, 1, nullptr, {}, &MessageErrConnecWinHttpV2},
  {u"TEvenementErrSoapServeur", {{u"message", s}, {u"produit", s}}, 2, &SEvtErrSoapServeur, {u"produit", u"message"}, nullptr},
  {u"TEvenementTelechargementLangue", {{u"natureevenement", i}, {u"codehttp", s}, {u"chaineerreur", s}, {u"url", s}, {u"fichier", s}}, 5, nullptr, {}, &MessageTelechargementLangue},
  {u"TEvenementRangeAbsent", {}, 0, &SEvtRangeAbsent, {}, nullptr},
  {u"TEvenementUtilisationCacheTelechargement", {{u"exeinstallation", s}, {u"erreur", s}, {u"etape", i}}, 3, nullptr, {}, &MessageCacheTelechargement},
  {u"TEvenementInstallationMajeure", {{u"produitmajeur", s}, {u"erreur", s}, {u"chemininstall", s}}, 3, nullptr, {}, &MessageInstallationMajeure},
};
// clang-format on
static_assert(std::size(sEvenements) == 54);

const TDescEvenement* Description(std::u16string_view AClasse) {
  for (const TDescEvenement& D : sEvenements)
    if (AClasse == D.Classe) return &D;
  return nullptr;
}

}  // namespace detail_EvenementsSvcMaj

using namespace detail_EvenementsSvcMaj;

// ---- TEvenementSvcMaj -----------------------------------------------------------------------

TEvenementSvcMaj::TEvenementSvcMaj(const TDescEvenement* ADescription)
    : FDescription(ADescription), FValeurs(ADescription ? ADescription->NombreAttributs : 0) {}

std::size_t TEvenementSvcMaj::Indice(const String& AAttribut) const {
  for (std::size_t I = 0; I < FValeurs.size(); ++I)
    if (AAttribut == FDescription->Attributs[I].Nom) return I;
  throw EArgumentException(SEvtAttributInconnu, ClassName(), AAttribut);
}

String TEvenementSvcMaj::GetTexte(const String& AAttribut) const { return FValeurs[Indice(AAttribut)].Texte; }
Integer TEvenementSvcMaj::GetEntier(const String& AAttribut) const { return FValeurs[Indice(AAttribut)].Entier; }
bool TEvenementSvcMaj::GetBooleen(const String& AAttribut) const { return FValeurs[Indice(AAttribut)].Booleen; }
void TEvenementSvcMaj::SetTexte(const String& AAttribut, const String& AValeur) { FValeurs[Indice(AAttribut)].Texte = AValeur; }
void TEvenementSvcMaj::SetEntier(const String& AAttribut, Integer AValeur) { FValeurs[Indice(AAttribut)].Entier = AValeur; }
void TEvenementSvcMaj::SetBooleen(const String& AAttribut, bool AValeur) { FValeurs[Indice(AAttribut)].Booleen = AValeur; }

TArray<String> TEvenementSvcMaj::NomsAttributs() const {
  TArray<String> L;
  for (std::size_t I = 0; I < FValeurs.size(); ++I) L.push_back(FDescription->Attributs[I].Nom);
  return L;
}

namespace {
PTypeInfo TypeStatutEvenementSvcMaj(TGenreAttribut AGenre) {
  return AGenre == gaStatutRelancement ? TypeInfo<TypeStatutRelancementServiceWindows>()
                                       : TypeInfo<TypeStatutEchecArretServiceWindows>();
}
}  // namespace

void TEvenementSvcMaj::SerialiserDansXml(TNoeudXml AElement) {
  for (std::size_t I = 0; I < FValeurs.size(); ++I) {
    const TDescAttribut& A = FDescription->Attributs[I];
    const TValeur& V = FValeurs[I];
    switch (A.Genre) {
      case gaTexte: AElement.SetAttribute(A.Nom, V.Texte); break;
      case gaEntier: AElement.SetAttribute(A.Nom, IntToStr(V.Entier)); break;
      case gaBooleen: AElement.SetAttribute(A.Nom, V.Booleen ? u"True" : u"False"); break;
      case gaStatutRelancement:
      case gaStatutEchecArret: AElement.SetAttribute(A.Nom, TypeStatutEvenementSvcMaj(A.Genre)->NomValeur(V.Entier)); break;
    }
  }
}

void TEvenementSvcMaj::DeserialiserDepuisXml(TNoeudXml AElement) {
  const bool LCodeSortie = ClassName() == u"TEvenementEchecKillProc";
  for (std::size_t I = 0; I < FValeurs.size(); ++I) {
    const TDescAttribut& A = FDescription->Attributs[I];
    TValeur& V = FValeurs[I];
    const String LTexte = AElement.GetAttribute(A.Nom);
    switch (A.Genre) {
      case gaTexte: V.Texte = LTexte; break;
      case gaEntier:
        // The exit code of a failed stop may be missing: it then reads as 0.
        V.Entier = LCodeSortie ? StrToIntDef(LTexte, 0) : StrToInt(LTexte);
        break;
      case gaBooleen: V.Booleen = StrToBool(LTexte); break;
      case gaStatutRelancement:
      case gaStatutEchecArret: {
        // An unknown name stands outside the enumeration: its message is empty.
        Int64 LValeur = -1;
        if (!TypeStatutEvenementSvcMaj(A.Genre)->ValeurDeNom(LTexte, LValeur)) LValeur = -1;
        V.Entier = static_cast<Integer>(LValeur);
        break;
      }
    }
  }
}

String TEvenementSvcMaj::GetMessage() {
  if (!FDescription) return {};
  if (FDescription->Special) return FDescription->Special(*this);
  TVarRec LArguments[3] = {TVarRec(0), TVarRec(0), TVarRec(0)};
  std::size_t N = 0;
  for (const char16_t* LNom : FDescription->Arguments) {
    if (!LNom) break;
    const std::size_t I = Indice(LNom);
    LArguments[N++] = FDescription->Attributs[I].Genre == gaTexte ? TVarRec(FValeurs[I].Texte) : TVarRec(FValeurs[I].Entier);
  }
  return FormatTableau(LoadResString(*FDescription->Message), LArguments, N, FormatSettings());
}

// ---- The classes ----------------------------------------------------------------------------

#define CY_CLASSE_EVENEMENT(N)                                                \
  class N final : public TEvenementSvcMaj {                                   \
    CY_CLASSE(N, TEvenementSvcMaj)                                            \
   public:                                                                    \
    N() : TEvenementSvcMaj(DescriptionDe()) {}                                \
    static const TDescEvenement* DescriptionDe() {                            \
      static const TDescEvenement* const sDescription = Description(u"" #N); \
      return sDescription;                                                    \
    }                                                                         \
  };

#define CY_EVENEMENTS_SVCMAJ(E, X)                                                                             \
  E(TEvenementNouvelleVersion) E(TEvenementServeurOccupe) E(TEvenementPlaceDisponibleInsuffisante)           \
  E(TEvenementFichierNonSigne) E(TEvenementFinInstallation) E(TEvenementDemInst) E(TEvenementDemInstReEntrante) \
  E(TEvenementRelServNT) E(TEvenementStopNT) E(TEvenementEchecServiceNT) E(TEvenementRelanProc)              \
  E(TEvenementEffacTele) E(TEvenementInstChang) E(TEvenementPathProcessus) E(TEvenementKillProc)             \
  E(TEvenementEchecKillProc) E(TEvenementDebutInst) E(TEvenementArretApp) E(TEvenementErrImp)                \
  E(TEvenementErrPre) E(TEvenementErrInstCreatProc) E(TEvenementErreurTeleIna) E(TEvenementTimeOut)          \
  E(TEvenementEnreProd) E(TEvenementEnreNouvInstProd) E(TEvenementEnreMajProd) E(TEvenementErrConnex)        \
  E(TEvenementErrNamedPipeMess) E(TEvenementErrNamedPipe) E(TEvenementChangOpt) E(TEvenementMeillVers)       \
  E(TEvenementTraceInfo) E(TEvenementDossierInaccessible) E(TEvenementRefusArret) E(TEvenementVersionExacte) \
  E(TEvenementFinTele) E(TEvenementDebTel) E(TEvenementClean) E(TEvenementPertInter) E(TEvenementFermeture)  \
  E(TEvenementInterOK) E(TEvenementDegradationProtocole) E(TEvenementDemarrage) E(TEvenementChangProx)       \
  E(TEvenementErrTele) E(TEvenementTypeMimeInvalid) E(TEvenementErrHttp) X(TEvenementErrConnecWinHttp)       \
  E(TEvenementErrConnecWinHttpV2)                                                                              \
  E(TEvenementErrSoapServeur) E(TEvenementTelechargementLangue) E(TEvenementRangeAbsent)                     \
  E(TEvenementUtilisationCacheTelechargement) E(TEvenementInstallationMajeure)

// The one class written by hand (it has a second constructor) is declared in
// the header.
#define CY_RIEN(N)
namespace detail_EvenementsSvcMaj {
CY_EVENEMENTS_SVCMAJ(CY_CLASSE_EVENEMENT, CY_RIEN)
using ::cy::TEvenementErrConnecWinHttp;
}  // namespace detail_EvenementsSvcMaj
#undef CY_RIEN

TEvenementErrConnecWinHttp::TEvenementErrConnecWinHttp() : TEvenementSvcMaj(Description(u"TEvenementErrConnecWinHttp")) {}
TEvenementErrConnecWinHttp::TEvenementErrConnecWinHttp(Integer ACodeErreur) : TEvenementErrConnecWinHttp() {
  SetEntier(u"codeErreur", ACodeErreur);
}

IPtr<IEvenementJournal> CreerEvenementSvcMaj(const String& ANomClasse) {
  if (!Description(ANomClasse)) return nullptr;
  TClass LClasse = TRegistreClasses::Chercher(ANomClasse);
  if (!LClasse) return nullptr;
  return IPtr<IEvenementJournal>(dynamic_cast<TEvenementSvcMaj*>(LClasse->Creer()));
}

TArray<String> NomsClassesEvenementsSvcMaj() {
  TArray<String> L;
  for (const TDescEvenement& D : sEvenements) L.push_back(D.Classe);
  return L;
}

// Every event class can be created by name and read back from the journal:
// registered with the classes and the meta-information at start-up, in
// declaration order.
namespace {
#define CY_ENREGISTRER_EVENEMENT(N)                                        \
  TRegistreClasses::Enregistrer(&detail_EvenementsSvcMaj::N::ClassInfo()); \
  TObjetSerialisable::DeclarerMetaInfoClasse<detail_EvenementsSvcMaj::N>();
const bool sEnregistrementEvenementsSvcMaj = [] {
  TSectionCritiqueMetaInfo LSection;
  CY_EVENEMENTS_SVCMAJ(CY_ENREGISTRER_EVENEMENT, CY_ENREGISTRER_EVENEMENT)
  return true;
}();
#undef CY_ENREGISTRER_EVENEMENT
}  // namespace

}  // namespace cy

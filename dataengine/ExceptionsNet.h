// The failures of the storage engine: each carries a result whose message and
// child results explain it, and crosses the client-server channel as itself.
#pragma once

#include "dataengine/Interlocuteur.h"
#include "foundation/base/Domaine.h"
#include "foundation/base/TypeInfo.h"
#include "foundation/serialisation/ExceptionSerialisable.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

// Any failure of a NetBase not covered by a more precise class.
class EExceptionNet : public EResultat {
  CY_EXCEPTION(EExceptionNet, EResultat)
};

// A persistent data item that cannot be read.
class EExceptionDeserializationNetDonnee : public EExceptionNet {
  CY_EXCEPTION(EExceptionDeserializationNetDonnee, EExceptionNet)
};

// A persistent data item that cannot be written.
class EExceptionSerializationNetDonnee : public EExceptionNet {
  CY_EXCEPTION(EExceptionSerializationNetDonnee, EExceptionNet)
};

// A stream that cannot be read (header signature, version, command, cipher-block canary).
class EExceptionLectureStream : public EExceptionNet {
  CY_EXCEPTION(EExceptionLectureStream, EExceptionNet)
};

// A file content that cannot be read.
class EExceptionLectureFichier : public EExceptionNet {
  CY_EXCEPTION(EExceptionLectureFichier, EExceptionNet)
};

// A failed file write.
class EExceptionEcritureFichier : public EExceptionNet {
  CY_EXCEPTION(EExceptionEcritureFichier, EExceptionNet)
};

// An article that cannot be written.
class EExceptionSerialisationArticle : public EExceptionNet {
  CY_EXCEPTION(EExceptionSerialisationArticle, EExceptionNet)
};

// An article that cannot be read.
class EExceptionDeserialisationArticle : public EExceptionNet {
  CY_EXCEPTION(EExceptionDeserialisationArticle, EExceptionNet)
};

// A creation command in conflict with an initial article created during the same read.
class EExceptionLectureConflitCommandeCreationArticleInitial : public EExceptionNet {
  CY_EXCEPTION(EExceptionLectureConflitCommandeCreationArticleInitial, EExceptionNet)
};

// A failure after which the client must stop: the link recognises it.
class EExceptionArretClientNecessaire : public EExceptionNet, public virtual IArretCommunicationNecessaire {
  CY_EXCEPTION(EExceptionArretClientNecessaire, EExceptionNet)

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

// The further failures of a NetBase, each with nothing added to its result.
#define CY_EXCEPTIONS_NET_SIMPLES(E)                                        \
  E(EExceptionAbandonUtilisateur, EExceptionNet)                            \
  E(EExceptionFormatFichierInconnu, EExceptionNet)                          \
  E(EExceptionFichierManquant, EExceptionNet)                               \
  E(EExceptionLectureCommandesSurConversion, EExceptionNet)                 \
  E(EExceptionAbandonEcriture, EExceptionNet)                               \
  E(EExceptionEcritureFichierPhysique, EExceptionEcritureFichier)           \
  E(EExceptionEcritureDisqueNonPret, EExceptionEcritureFichier)             \
  E(EExceptionEcritureCommande, EExceptionNet)                              \
  E(EExceptionVerrouillageFichier, EExceptionNet)                           \
  E(EExceptionControlePostLecture, EExceptionNet)                           \
  E(EExceptionControlePreEcriture, EExceptionNet)
#define CY_DECLARER_EXCEPTION_NET_SIMPLE(T, Parent) \
  class T : public Parent {                         \
    CY_EXCEPTION(T, Parent)                         \
  };
CY_EXCEPTIONS_NET_SIMPLES(CY_DECLARER_EXCEPTION_NET_SIMPLE)

// A failure after which the server must stop (a failed flush of the base file).
class EExceptionArretServeurNecessaire : public EExceptionNet, public virtual IArretCommunicationNecessaire {
  CY_EXCEPTION(EExceptionArretServeurNecessaire, EExceptionNet)

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

CY_ENUM(TypeCauseAbandonLecture, PasDErreur, CauseReservee1, CauseReservee2, VersionUlterieure, CauseReservee4,
        CauseReservee5, CauseReservee6, CauseReservee7, CauseReservee8, ResterSilencieux, CausePreRenseignee,
        CauseReservee11, CauseReservee12, ErreurInconnue);

CY_RESOURCESTRING(ExceptionsNet, SLectureBaseImpossible, u"Lecture de la base impossible");
CY_RESOURCESTRING(ExceptionsNet, SLectureFichierImpossible, u"Lecture de ce fichier de données impossible !");
CY_RESOURCESTRING(ExceptionsNet, SMettezAJourConsultation, u"Mettez à jour votre version de consultation de %s !");
CY_RESOURCESTRING(ExceptionsNet, SMettezAJour, u"Mettez à jour %s !");
CY_RESOURCESTRING(ExceptionsNet, SPourOuvrirInstallez,
                  u"Pour pouvoir ouvrir cette base, vous devez installer la dernière version de");
CY_RESOURCESTRING(ExceptionsNet, SCheminMenuMiseAJour, u" (%s > %s)");
CY_RESOURCESTRING(ExceptionsNet, SAssistance, u"Assistance");
CY_RESOURCESTRING(ExceptionsNet, SMiseAJourMenu, u"Mise à jour...");
CY_RESOURCESTRING(ExceptionsNet, SLienSiteWeb, u" (<a href=\"%0:s\">%0:s</a>)");

// A reading abandoned for a stated cause, with a title and a message for the user.
class EExceptionAbandonLecture : public EExceptionNet {
  CY_EXCEPTION(EExceptionAbandonLecture, EExceptionNet)
 public:
  EExceptionAbandonLecture(TypeCauseAbandonLecture ACause, IResultat* AErreur);
  // Title and message from the cause, unless the cause is to stay silent or
  // was given with its message.
  virtual void DeterminerMessageEtTitreSelonCause();
  void AffecterMessageEtTitre(const String& AMessage, const String& ATitre);
  TypeCauseAbandonLecture GetCause() const noexcept { return FCause; }
  const String& GetTitre() const noexcept { return FTitre; }
  // After the result: the cause (one byte), then the title.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

 protected:
  TypeCauseAbandonLecture FCause = PasDErreur;
  String FTitre;
};

// A base written by a later version of the product. The product's name and
// the label of the version read come from the application information.
class EExceptionAbandonLectureVersionUlterieure : public EExceptionAbandonLecture {
  CY_EXCEPTION(EExceptionAbandonLectureVersionUlterieure, EExceptionAbandonLecture)
 public:
  EExceptionAbandonLectureVersionUlterieure(const String& ANomProduit, const String& AVersionLue,
                                            const String& AURLSiteWeb, Boolean AEnConsult, Boolean ACommandeMAJ,
                                            IResultat* AErreur);
  void DeterminerMessageEtTitreSelonCause() override;
  // Then the address, the two flags, the product name and the version read.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

 private:
  String FURLSiteWeb;
  Boolean FCommandeMAJ = false;
  Boolean FEnConsult = false;
  String FNomProduit;
  String FVersionLue;
};

// A reading abandoned so that a backup file is used instead.
class EExceptionAbandonPourRecuperationBackup : public EExceptionNet {
  CY_EXCEPTION(EExceptionAbandonPourRecuperationBackup, EExceptionNet)
 public:
  EExceptionAbandonPourRecuperationBackup(const String& ANomFichierBackup, IResultat* AErreur);
  const String& GetNomFichierBackup() const noexcept { return FNomFichierBackup; }

 private:
  String FNomFichierBackup;
};

// ---- Refusals of service operations ------------------------------------------------------------

class EArgumentInvalide : public EExceptionSerialisable {
  CY_EXCEPTION(EArgumentInvalide, EExceptionSerialisable)
};
class EOperationNonApplicable : public EExceptionSerialisable {
  CY_EXCEPTION(EOperationNonApplicable, EExceptionSerialisable)
};
class EEtapeRefusee : public EOperationNonApplicable {
  CY_EXCEPTION(EEtapeRefusee, EOperationNonApplicable)
};
// An arrangement conflicts with public holidays in the weeks FCyclesConflit.
class EAmenagementDomaineFerie : public EOperationNonApplicable {
  CY_EXCEPTION(EAmenagementDomaineFerie, EOperationNonApplicable)
 public:
  EAmenagementDomaineFerie(const String& AMessage, TypeNumerosCycles ACyclesConflit)
      : EOperationNonApplicable(AMessage), FCyclesConflit(ACyclesConflit) {}
  // After the message: the weeks as the week-set serialiser writes them (8 bytes).
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  TypeNumerosCycles FCyclesConflit;
};
class EErreurAnormale : public EExceptionSerialisable {
  CY_EXCEPTION(EErreurAnormale, EExceptionSerialisable)
};

// An article's content holds an invalid reference into the table class ClasseXi.
class EContenuArticleAvecRefInvalide : public EExceptionSerialisable {
  CY_EXCEPTION(EContenuArticleAvecRefInvalide, EExceptionSerialisable)
 public:
  EContenuArticleAvecRefInvalide(const String& AMessage, TClass AClasseXi)
      : EExceptionSerialisable(AMessage), ClasseXi(AClasseXi) {}
  // After the message: the class.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  TClass ClasseXi = nullptr;
};

// A reference to article Numero of the table class ClasseXi is invalid.
class EReferenceInvalide : public EExceptionSerialisable {
  CY_EXCEPTION(EReferenceInvalide, EExceptionSerialisable)
 public:
  EReferenceInvalide(const String& AMessage, TClass AClasseXi, Cardinal ANumero = 0)
      : EExceptionSerialisable(AMessage), ClasseXi(AClasseXi), Numero(ANumero) {}
  // After the message: the class, then the number.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  TClass ClasseXi = nullptr;
  Cardinal Numero = 0;
};

// ---- Idents and article numbers of stored references -------------------------------------------

class TXiClientServeur_;
class TCustomNetDonnee;

CY_RESOURCESTRING(ExceptionsNet, SErreurConversionDeserialisationClasse, u"Erreur conversion désérialisation %s");
CY_RESOURCESTRING(ExceptionsNet, SErreurConversionSerialisationClasse, u"Erreur conversion sérialisation %s");
CY_RESOURCESTRING(ExceptionsNet, STableObsoleteSupprimee, u"Table obsolète et supprimée");
CY_RESOURCESTRING(ExceptionsNet, SArticleInexistantTable, u"Article inexistant %s");
CY_RESOURCESTRING(ExceptionsNet, STableInexistante, u"Table inexistante");
CY_RESOURCESTRING(ExceptionsNet, SIdentEgal, u"%s - IDENT = %d");
CY_RESOURCESTRING(ExceptionsNet, SNumeroEgal, u"%s - Numero = %d");
CY_RESOURCESTRING(ExceptionsNet, SValeurHorsLimites, u"Valeur hors limites");
CY_RESOURCESTRING(ExceptionsNet, SValeurOrdTypeNonGeree, u"Valeur de TOrdType non gérée");
CY_RESOURCESTRING(ExceptionsNet, SDoitEtreEnumere, u"AValeur doit être un énuméré ou un ensemble");
CY_RESOURCESTRING(ExceptionsNet, SDetail, u"Détail :");

// The article number of a stored Ident. 0 passes when allowed; a failure
// gives ADefaut when asked, else 0 with an error recorded in AResultat
// (created on the first failure, one child per failure). AConverti is what
// is being converted, whose class the error's header names: the stored table
// (a netdonnee), or the in-memory table when a layer names that one; nil
// gives "Table obsolète et supprimée".
Cardinal ConvertirIdentEnNumero(TXiClientServeur_* ATable, Cardinal AIdent, Boolean AZeroInterdit,
                                const TObject* AConverti, IPtr<IResultat>& AResultat, Boolean AAvecDefaut = false,
                                Cardinal ADefaut = 0);
// The mirror, when a reference is written.
Cardinal ConvertirNumeroEnIdent(TXiClientServeur_* ATable, Cardinal ANumero, Boolean AZeroInterdit,
                                const TObject* AConverti, IPtr<IResultat>& AResultat, Boolean AAvecDefaut = false,
                                Cardinal ADefaut = 0);
// Records an error when the byte is no value of the one-byte enumeration.
void VerifierValeurEnumeree(Byte AValeur, PTypeInfo ATypeInfo, IPtr<IResultat>& AResultat);
// The result's message, then its details: on one line (bit 0 of AOptions) as
// " (Détail : a - b)", otherwise after a blank line, one per line.
String TexteResultatAvecDetails(IResultat* AResultat, Integer AOptions = 0);

// The message of any exception (the system's own, or the standard what()).
String TexteException(const std::exception& AException);

// The exception of that class carrying a new error of the message.
template <class E>
E ExceptionNetAvecErreur(const String& AMessage) {
  return E(CreerErreur(AMessage).get());
}

}  // namespace cy

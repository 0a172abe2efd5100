// The verification framework: table verifiers holding per-article checks,
// per-table checks and correctors of broken references, global verifiers for
// what spans tables, and the base verifier that runs them all, once after a
// base is read and as a service of the main loop while the base changes. Each
// check only tests, or tests and corrects; results are error texts gathered
// under titles. The product declares the concrete checks.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "foundation/base/ResourceString.h"
#include "foundation/runtime/ServicesApplication.h"
#include "foundation/serialisation/ObjetSerialisable.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

class TBaseXi;
class TPublisher;
class TXiClientServeur_;
class TVerificateurBase;
struct ICorrecteurArticle;
struct TypeOperationXi;

CY_RESOURCESTRING(Verification, SExceptionSurTestVerificateur, u"EXCEPTION SUR TEST VÉRIFICATEUR : ");
CY_RESOURCESTRING(Verification, SExceptionSurCorrectionVerificateur, u"EXCEPTION SUR CORRECTION VÉRIFICATEUR : ");
CY_RESOURCESTRING(Verification, SErreurSurVerificationDeBase, u"Erreur sur vérification de base : ");
CY_RESOURCESTRING(Verification, SErreurSurCorrectionDeBase, u"Erreur sur correction de base : ");
CY_RESOURCESTRING(Verification, SArticleNonVerifieReferencements,
                  u"%s - Article n°%d non vérifié à cause d'erreurs de référencements");
CY_RESOURCESTRING(Verification, SArticleNumero, u"Article numéro %d : ");
CY_RESOURCESTRING(Verification, SExceptionSurCorrection, u"   %s - Exception sur correction = %s");
CY_RESOURCESTRING(Verification, SCorrigerUnitaire, u"CORRIGER UNITAIRE : ");
CY_RESOURCESTRING(Verification, SResumeCorrections, u"RÉSUMÉ CORRECTIONS");
CY_RESOURCESTRING(Verification, SDetectionReferencements, u"DETECTION DE PROBLEMES DE REFERENCEMENTS");
CY_RESOURCESTRING(Verification, SDetectionMetiers, u"DETECTION PROBLEMES VERIFICATIONS METIERS");
CY_RESOURCESTRING(Verification, SDetectionProblemes, u"DETECTION PROBLEMES !!");
CY_RESOURCESTRING(Verification, SErreursFinLecture,
                  u"---------------------------------------\r\nERREURS VERIFICATIONS FIN LECTURE");
CY_RESOURCESTRING(Verification, SErreurBaseDeDonnees, u"Erreur Base de données");
CY_RESOURCESTRING(Verification, STopDurees, u"TOP 10 des durées de vérificateurs (total = %d ms) :");
CY_RESOURCESTRING(Verification, SLigneTopDurees, u"  %2d : %d ms pour le vérificateur n°%d de la table %s");

// Bits of the options byte.
inline constexpr Byte cVerifCorriger = 1;            // after a failed test, correct and test again
inline constexpr Byte cVerifArretPremiereErreur = 2;  // stop at the first error found
inline constexpr Byte cVerifJusquAuBout = 4;          // never interrupt; run even when inactive
inline constexpr Byte cVerifAvecRapports = 8;         // reports are given
inline constexpr Byte cVerifFinLecture = 32;          // the verification after a base is read
inline constexpr Byte cVerifService = 64;             // the main-loop service's runs
// The service runs at most this often, in milliseconds.
inline constexpr Int64 cDelaiServiceVerification = 2000;
// An article check stops after this many corrections of the same article; so
// do table and global checks (whose correction might otherwise never end).
inline constexpr Integer cMaxCorrections = 3;

// A report of a verification, known by its name.
class TRapportVerification : public TObjetSerialisable {
  CY_CLASSE(TRapportVerification, TObjetSerialisable)
 public:
  TRapportVerification() = default;
  explicit TRapportVerification(const String& ANom) : FNom(ANom) {}
  const String& GetNom() const noexcept { return FNom; }

 protected:
  String FNom;
};

// A table and article numbers: written as the table's stored name, the count
// and the numbers as Idents; read back by finding the table of that stored
// name in the base and turning the Idents into numbers.
class TRapportVerificationListeNumeros : public TRapportVerification {
  CY_CLASSE(TRapportVerificationListeNumeros, TRapportVerification)
 public:
  TRapportVerificationListeNumeros() = default;
  TRapportVerificationListeNumeros(const String& ANom, TBaseXi* ABaseXi, TXiClientServeur_* ATable)
      : TRapportVerification(ANom), FBaseXi(ABaseXi), FTable(ATable) {}
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  // The base in which the table is looked for must be set first (SetBaseXi).
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  // Keeps the numbers whose articles exist, sorted without duplicates.
  void Nettoyer();
  void Ajouter(Cardinal ANumero) { FNumeros.push_back(ANumero); }
  void SetBaseXi(TBaseXi* ABaseXi) noexcept { FBaseXi = ABaseXi; }
  TXiClientServeur_* GetTable() const noexcept { return FTable; }
  const std::vector<Cardinal>& GetNumeros() const noexcept { return FNumeros; }

 private:
  TBaseXi* FBaseXi = nullptr;
  TXiClientServeur_* FTable = nullptr;
  std::vector<Cardinal> FNumeros;
};

struct IOptionsVerification : virtual IInterface {
  CY_INTERFACE(IOptionsVerification, "{D5A093F5-A527-5322-BCCF-0A207072C40E}")
  virtual Byte GetOptions() = 0;
  virtual Boolean GetArret() = 0;
  virtual void SetArret(Boolean AArret) = 0;
  virtual const std::vector<IPtr<TRapportVerification>>& GetRapports() = 0;
  // Nil without reports or without one of that name.
  virtual TRapportVerification* GetRapport(const String& ANom) = 0;
};

class TImplOptionsVerification : public TObjetInterfacable, public virtual IOptionsVerification {
  CY_CLASSE(TImplOptionsVerification, TObjetInterfacable)
  CY_INTERFACES(IOptionsVerification)
 public:
  // With reports, the options carry bit 8.
  TImplOptionsVerification(Byte AOptions, std::vector<IPtr<TRapportVerification>> ARapports);
  Byte GetOptions() override { return FOptions; }
  Boolean GetArret() override { return FArret; }
  void SetArret(Boolean AArret) override { FArret = AArret; }
  const std::vector<IPtr<TRapportVerification>>& GetRapports() override { return FRapports; }
  TRapportVerification* GetRapport(const String& ANom) override;

 private:
  Byte FOptions;
  Boolean FArret = false;
  std::map<String, TRapportVerification*> FRapportsParNom;
  std::vector<IPtr<TRapportVerification>> FRapports;
};

IPtr<IOptionsVerification> CreerOptionsVerification(Byte AOptions,
                                                    std::vector<IPtr<TRapportVerification>> ARapports = {});

// The options of a run over a table's articles.
class TOptionsVerificationArticle : public TImplOptionsVerification {
  CY_CLASSE(TOptionsVerificationArticle, TImplOptionsVerification)
 public:
  using TImplOptionsVerification::TImplOptionsVerification;
  Integer FCorrections = 0;
  // Cleared by a correction that can do nothing more.
  Boolean FContinuer = true;
  // Cleared to stop the run over the table's articles.
  Boolean FArticleSuivant = true;
};

struct IVerifiable : virtual IInterface {
  CY_INTERFACE(IVerifiable, "{B89D1B3B-C0D8-5E72-B98A-9AEA2DC9E0B4}")
  virtual void ApresVerification(IOptionsVerification* AOptions, IResultat* AResultat) = 0;
  virtual Boolean GetActif() = 0;
  virtual void SetActif(Boolean AActif) = 0;
  virtual IPtr<IResultat> Verifier(IOptionsVerification* AOptions) = 0;
};

class TCustomVerifiable : public TObjetInterfacable, public virtual IVerifiable {
  CY_CLASSE(TCustomVerifiable, TObjetInterfacable)
  CY_INTERFACES(IVerifiable)
 public:
  explicit TCustomVerifiable(Boolean ALiberationAuto = true) : TObjetInterfacable(ALiberationAuto) {}
  // Makes the object inactive.
  void ApresVerification(IOptionsVerification* AOptions, IResultat* AResultat) override;
  Boolean GetActif() override { return FActif; }
  // Tells ActifChange each time the flag changes.
  void SetActif(Boolean AActif) override;
  IPtr<IResultat> Verifier(IOptionsVerification*) override { return nullptr; }

 protected:
  virtual void ActifChange() {}

 private:
  Boolean FActif = true;
};

// ---- Checks ----------------------------------------------------------------------------------------

class TVerificationUnitaire : public TObject {
  CY_CLASSE(TVerificationUnitaire, TObject)
 public:
  TVerificationUnitaire() = default;
  // An error result carrying the text.
  virtual IPtr<IResultat> GenerationErreurStandard(const String& ATexte);
  virtual void Init(TBaseXi* ABaseXi, TXiClientServeur_* ATable);

  // Deletes or modifies through the table's guarded operations, answering
  // what was done ("Suppression article effectuée" ...).
  IPtr<IResultat> SuppressionArticle(Cardinal ANumero);
  IPtr<IResultat> ModificationArticle(Cardinal ANumero, const void* ALigne);
  // Appends "\r\n" when the text is not empty, then the error's lines; the
  // error is let go.
  static void ChainerErreurEtDetruireErreurFille(String& ATexte, IPtr<IResultat>& AErreur);

  TBaseXi* FBaseXi = nullptr;
  TXiClientServeur_* FXiObj = nullptr;
  // Milliseconds spent in this check (measured with the option coutVerificateurs).
  Int64 FTickCount = 0;
};

class TVerificationArticle : public TVerificationUnitaire {
  CY_CLASSE(TVerificationArticle, TVerificationUnitaire)
 public:
  TVerificationArticle() = default;
  // Nil: the article is fine.
  virtual IPtr<IResultat> Tester(Cardinal ANumero, TOptionsVerificationArticle* AOptions);
  // Here: clears the continue flag.
  virtual IPtr<IResultat> Corriger(Cardinal ANumero, TOptionsVerificationArticle* AOptions);
  using TVerificationUnitaire::GenerationErreurStandard;
  // An error only for an article number other than 0.
  IPtr<IResultat> GenerationErreurStandard(const String& ATexte, Cardinal ANumero);
  void Init(TBaseXi* ABaseXi, TXiClientServeur_* ATable) override;
  void SetIgnorerSurServiceVerification(Boolean AValeur) noexcept { FIgnorerSurServiceVerification = AValeur; }
  Boolean GetIgnorerSurServiceVerification() const noexcept { return FIgnorerSurServiceVerification; }

 protected:
  Boolean FIgnorerSurServiceVerification = false;
};

class TVerificationTable : public TVerificationUnitaire {
  CY_CLASSE(TVerificationTable, TVerificationUnitaire)
 public:
  TVerificationTable() = default;
  virtual IPtr<IResultat> Tester(TOptionsVerificationArticle* AOptions);
  virtual IPtr<IResultat> Corriger(TOptionsVerificationArticle* AOptions);
};

// The articles found with broken references, by table class name.
using TArticlesEnErreur = std::map<String, std::vector<Cardinal>>;

// The checks of one table.
class TVerificateurTable : public TObject {
  CY_CLASSE(TVerificateurTable, TObject)
 public:
  // With AInitialiser, Initialiser declares the checks at once.
  TVerificateurTable(TBaseXi* ABaseXi, TXiClientServeur_* ATable, Boolean AInitialiser = true);
  ~TVerificateurTable() override;
  void AfterConstruction() override;

  // Frees the checks and correctors; table verifiers override it to declare theirs.
  virtual void Initialiser();

  // Each takes the check (owned from then on) and calls its Init.
  void AjouterVerificationArticle(TVerificationArticle* AVerification);
  void AjouterVerificationArticleAIgnorerSurServiceVerif(TVerificationArticle* AVerification);
  void AjouterVerificationTable(TVerificationTable* AVerification);
  void AjouterVerificationUnitaire(TVerificationUnitaire* AVerification);
  // Registered under the field it repairs when it applies to this table.
  void DeclarerCorrecteurReference(IPtr<ICorrecteurArticle> ACorrecteur);

  // ANumeros nil: every article. AArticlesEnErreur receives under the table's
  // class name the sorted numbers found.
  IPtr<IResultat> VerifierReferencements(IOptionsVerification* AOptions, const std::vector<Cardinal>* ANumeros,
                                         TArticlesEnErreur* AArticlesEnErreur);
  // ANumerosEnErreur: the numbers in reference error (not checked again).
  IPtr<IResultat> VerifierSpecifiques(IOptionsVerification* AOptions, const std::vector<Cardinal>* ANumeros,
                                      const std::vector<Cardinal>* ANumerosEnErreur);
  static void CorrigerUnitaire(TBaseXi* ABaseXi, TXiClientServeur_* ATable,
                               const std::vector<TVerificationUnitaire*>& AVerifications, IPtr<IResultat>& AParent,
                               const std::vector<Cardinal>* ANumeros);
  void ChercherCoutMaximum(TVerificationArticle*& AVerification, Int64& AMaximum, Integer& ARang);
  String GetClassXi() const;

  TXiClientServeur_* GetTable() const noexcept { return FXiObj; }
  const std::vector<TVerificationArticle*>& GetVerificationsArticles() const noexcept { return FVerificateursArticles; }
  const std::vector<TVerificationTable*>& GetVerificationsTable() const noexcept { return FVerificateursTable; }

 protected:
  TBaseXi* FBaseXi;
  TXiClientServeur_* FXiObj;
  std::map<const void*, IPtr<ICorrecteurArticle>> FCorrecteursArticles;
  std::vector<TVerificationArticle*> FVerificateursArticles;
  std::vector<TVerificationTable*> FVerificateursTable;

 private:
  void Liberer();
  Boolean FInitialiser;
};

// A check spanning tables.
class TVerificateurGlobal : public TObject {
  CY_CLASSE(TVerificateurGlobal, TObject)
 public:
  explicit TVerificateurGlobal(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}
  virtual IPtr<IResultat> Tester(IOptionsVerification*) { return nullptr; }
  virtual IPtr<IResultat> Corriger(IOptionsVerification*) { return nullptr; }
  // Nothing with options 0; otherwise test, and correct with bit 1.
  IPtr<IResultat> Verifier(IOptionsVerification* AOptions);

 protected:
  TBaseXi* FBaseXi;
};

// Told of the errors of the base verifier's runs. No GUID is given for it by
// the system: the name-based (version 5) GUID of "cy:IRapporteurErreursBase".
struct IRapporteurErreursBase : virtual IInterface {
  CY_INTERFACE(IRapporteurErreursBase, "{963B4652-1FFE-5691-9AC6-FBEE53F7CF1B}")
  virtual void SignalerErreur(const String& ATitre, IResultat* AResultat, const String& AIdentifiant,
                              Boolean AAvecDetail, Boolean AParService) = 0;
  // The verifier of that identifier goes.
  virtual void OublierIdentifiant(const String& AIdentifiant) = 0;
};

// The main-loop service of a base verifier.
class TServiceBrenvaVerificateurBase : public TServiceBrenvaNonReentrant {
  CY_CLASSE(TServiceBrenvaVerificateurBase, TServiceBrenvaNonReentrant)
 public:
  explicit TServiceBrenvaVerificateurBase(TVerificateurBase* AVerificateur) : FVerificateur(AVerificateur) {}
  // One run of the verifier with the service's options; always True.
  bool Executer() override;
  void Oublier() noexcept { FVerificateur = nullptr; }

 private:
  TVerificateurBase* FVerificateur;
};

class TVerificateurBase : public TCustomVerifiable {
  CY_CLASSE(TVerificateurBase, TCustomVerifiable)
 public:
  // Owned by its creator (the NetBase that installs it). Created through
  // Construire: the declarations run once the object is complete, then the
  // service joins the main loop and the verifier is made inactive.
  TVerificateurBase(TBaseXi* ABaseXi, Boolean AVerifierFinLecture, IPtr<IRapporteurErreursBase> ARapporteur);
  ~TVerificateurBase() override;
  void AfterConstruction() override;

  virtual void DeclarerVerificateursTables() {}
  virtual void DeclarerVerificateursGlobaux() {}
  void ApresVerification(IOptionsVerification*, IResultat*) override {}
  // The whole verification (nil options: 0).
  IPtr<IResultat> Verifier(IOptionsVerification* AOptions) override;
  // With the flag: options 32 + 4 (+ 1 when asked to correct), the result
  // under its title; nil without the flag.
  IPtr<IResultat> VerifierFinLecture(Boolean ACorriger = false);

  // Owned from then on, registered under its table's class name.
  void AjouterVerificateurTable(TVerificateurTable* AVerificateur);
  TVerificateurTable* GetVerificateurTable(const TXiClientServeur_* ATable) const;
  // Owned from then on.
  void AjouterVerificateurGlobal(TVerificateurGlobal* AVerificateur);

  const String& GetIdentifiant() const noexcept { return FIdentifiant; }
  TBaseXi* GetBaseXi() const noexcept { return FBaseXi; }
  Boolean GetBaseModifiee() const noexcept { return FBaseModifiee; }
  IServiceBrenva* GetService() const noexcept { return FService.get(); }
  // Whether the last run was interrupted.
  Boolean GetInterrompu() const noexcept { return FInterrompu; }

 protected:
  void ActifChange() override;
  // A pending user input interrupts a run (never in this server program).
  virtual Boolean SaisieUtilisateurEnAttente() { return false; }

 private:
  void SurOperationXi(const TypeOperationXi& AOperation);
  void SurEvenementParametres(TPublisher*, const TArray<String>&, void*);
  void Abonner(Boolean AAbonner);

  std::map<String, TVerificateurTable*> FVerificateursTables;
  std::vector<TVerificateurTable*> FOrdreVerificateursTables;
  std::vector<TVerificateurGlobal*> FVerificateursGlobaux;
  Boolean FVerifierFinLecture;
  IPtr<TServiceBrenvaVerificateurBase> FService;
  Int64 FProchainPassage = 0;
  Boolean FBaseModifiee = false;
  Boolean FAbonne = false;
  Boolean FInterrompu = false;
  String FIdentifiant;
  IPtr<IRapporteurErreursBase> FRapporteur;
  TBaseXi* FBaseXi;
  IPtr<IInterface> FAbonneTransactions;
};

}  // namespace cy

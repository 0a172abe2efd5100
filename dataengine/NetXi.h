// The stored binding of a client-server table: it writes the table's articles
// into the table's data section and reads them back (the table content format:
// Ident counter, article count, then one entry per article behind its canary),
// it is the table's persistence (Idents handed out, changes made at once), and
// it applies the modification commands that arrive for the table.
#pragma once

#include <set>
#include <vector>

#include "dataengine/NetDonnee.h"
#include "dataengine/NetSessionDeTravail.h"
#include "dataengine/XiClientServeur.h"

namespace cy {

class TBaseXi;
class TXiClientServeur_;
class TDictionnaireConvertisseurs;
struct IGestionDefinitionsBlocsNetXi;
struct IPersistanceXi;
struct TypeNetChaineChiffree;
struct TypeNetChaineChiffreeSensible;

CY_RESOURCESTRING(NetXi, SArticleInexistantNetXi, u"Article inexistant %s (%s)");
CY_RESOURCESTRING(NetXi, SErreurNombreArticlesEcrits, u"Erreur nombre articles écrits");
CY_RESOURCESTRING(NetXi, SErreurEcritureDonneesTable, u"Erreur écriture données de la table %s");
CY_RESOURCESTRING(NetXi, SDemandeEcritureArticleInexistant, u"Demande écriture article inexistant");
CY_RESOURCESTRING(NetXi, SArticleLocalPour, u"Article local pour ");
CY_RESOURCESTRING(NetXi, SExceptionEgal, u"Exception = ");
CY_RESOURCESTRING(NetXi, SLectureTableContenantArticles, u"Lecture table contenant des articles %s");
CY_RESOURCESTRING(NetXi, SLireDonneeErreurChargement, u"LireDonnee %s : Erreur chargement");
CY_RESOURCESTRING(NetXi, SArticleNonEcrit, u"%s - Article non écrit");
CY_RESOURCESTRING(NetXi, SCanaryArticleNonVerifie, u"%s - Canary article non vérifié (décalage ?)");
CY_RESOURCESTRING(NetXi, SLireArticleErreurConversion, u"LireArticle %s : Erreur de convertion");
CY_RESOURCESTRING(NetXi, SLireArticleIdentZero, u"LireArticle %s : Ident = 0");
CY_RESOURCESTRING(NetXi, SLireArticleErreurCreation, u"LireArticle %s : Erreur de création - %s");
CY_RESOURCESTRING(NetXi, SErreurConvertisseursPostTable, u"Erreur convertisseurs PostTable %s");
CY_RESOURCESTRING(NetXi, SErreurConversionDeserialisation, u"Erreur conversion désérialisation %s (%s)");
CY_RESOURCESTRING(NetXi, SErreurConversionSerialisation, u"Erreur conversion sérialisation %s");
CY_RESOURCESTRING(NetXi, SImpossibleCreerArticle, u"Impossible de créer un article (%s) - Erreur = %d");
CY_RESOURCESTRING(NetXi, SImpossibleModifierArticle, u"Impossible de modifier un article (%s) - Erreur = %d");
CY_RESOURCESTRING(NetXi, SImpossibleSupprimerArticle, u"Impossible de supprimer un article (%s) - Erreur = %d");
CY_RESOURCESTRING(NetXi, SImpossibleSupprimerArticles, u"Impossible de supprimer des articles (%s) - Erreur = %d");
CY_RESOURCESTRING(NetXi, SExceptionActionPostLecture, u"Exception TActionPostLectureArticle.DoExecuter");

// Canaries of an article entry.
inline constexpr Cardinal cCanaryArticleEcrit = 0x69547241u;     // "ArTi": a stored record follows
inline constexpr Cardinal cCanaryArticleNonEcrit = 0x63456E41u;  // "AnEc": nothing follows

// Told of each article a section could not write. GUID given by the system.
struct ITraceurArticleNonEcrit : virtual IInterface {
  CY_INTERFACE(ITraceurArticleNonEcrit, "{57353713-A0EE-43CC-AB5C-6BA7CD3A0E0D}")
  virtual void TracerArticleNonEcrit(TXiClientServeur_* ATable, Cardinal ANumero) = 0;
};

// A conversion error meaning that the article is to be left out.
struct IAbandonLectureArticle : virtual IErreur {
  CY_INTERFACE(IAbandonLectureArticle, "{4400596D-8305-4A5E-9609-E67E28546F7B}")
};

// An action run on every article read from a base file.
class TActionPostLectureArticle : public TObject {
  CY_CLASSE(TActionPostLectureArticle, TObject)
 public:
  explicit TActionPostLectureArticle(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}
  // Decides whether the action acts (not here).
  virtual void Init() { FActif = false; }
  virtual void Executer(IPtr<IErreur>& AErreur, Cardinal ANumeroArticle) = 0;
  // Nil when inactive; an exception of Executer becomes an error.
  IPtr<IErreur> DoExecuter(Cardinal ANumeroArticle);

 protected:
  Boolean FActif = false;
  TBaseXi* FBaseXi;
};

class TNetXi : public TCustomNetTable, public virtual IPersistanceXi {
  CY_CLASSE(TNetXi, TCustomNetTable)
  CY_INTERFACES(IPersistanceXi)
 public:
  // Created through Construire. Unless the NetBase is a detached copy, the
  // binding becomes the table's persistence.
  // ASignalModification: the base's work session, started by every change
  // made through the binding (nil: none).
  TNetXi(TNetBase* ANetBase, IInfosNetBase* AInfosNetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi,
         const String& ANom, IPtr<ISessionDeTravail> ASignalModification, const TArray<Cardinal>& AVersion, Integer ATailleMoyenne, Integer ACacheServeur,
         IPtr<IChiffreurBase> AChiffreurBase, Boolean APersistanceChiffree, TypeSensibiliteDonnees ASensibilite);
  ~TNetXi() override;
  void AfterConstruction() override;
  // The table lets go of its persistence before the binding goes.
  void BeforeDestruction() override;

  // ---- Hooks of the stored layouts (empty here) -----------------------------------------------
  virtual void AvantCreation(void*, Cardinal) {}
  virtual void ApresCreation(Cardinal) {}
  virtual void AvantModification(Cardinal, const void*) {}
  virtual void ApresModification(Cardinal) {}
  virtual void AvantSuppression(const std::vector<Cardinal>&) {}
  virtual void ApresSuppression(const std::vector<Cardinal>&) {}
  virtual void EnregistrerCreation(Cardinal ANumero) = 0;
  virtual void EnregistrerModification(Cardinal ANumero) = 0;
  virtual void EnregistrerSuppression(const std::vector<Cardinal>& ANumeros) = 0;
  // "Article inexistant <name> (<class>)".
  virtual String MessageArticleInexistant();

  // ---- Netdonnee -------------------------------------------------------------------------------
  void DebuterEnvoiPartiel() override { FIdentsEnvoiPartiel.clear(); }
  void TerminerEnvoiPartiel() override { FIdentsEnvoiPartiel.clear(); }
  IPtr<IResultat> LireEntete(IFormatter* AFormateur) override;
  IPtr<IResultat> LireDonnee(IFormatter* AFormateur, IContexteSerialisation* AContexte) override;
  IPtr<IResultat> ApresLecture() override;
  IPtr<IResultat> EcrireEntete(IFormatter* AFormateur) override;
  IPtr<IResultat> EcrireDonnee(IFormatter* AFormateur, IContexteSerialisation* AContexte) override;
  String GetNomClasseXi() override;
  Integer GetNombreArticles() override;
  // The article count of the header is set first.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

  // ---- Entries of the content format ------------------------------------------------------------
  IPtr<IResultat> EcrireArticle(IFormatter* AFormateur, IContexteSerialisation* AContexte, Cardinal ANumero,
                                Integer AIndice);
  IPtr<IResultat> LireArticle(IFormatter* AFormateur, IContexteSerialisation* AContexte, Integer AIndice);

  // ---- Persistence of the table ----------------------------------------------------------------
  Cardinal Creer(const void* ALigne) override;
  void Modifier(Cardinal ANumero, const void* ALigne) override;
  void Supprimer(const std::vector<Cardinal>& ANumeros) override;
  String GetNom() override { return TCustomNetDonnee::GetNom(); }
  // The row receives its Ident and, on success, the created row.
  IPtr<IResultat> CreerArticle(void* AContenu, Cardinal& ANumero);
  IPtr<IResultat> ModifierArticle(Cardinal ANumero, void* AContenu);
  IPtr<IResultat> SupprimerArticles(const std::vector<Cardinal>& ANumeros);

  // ---- Commands --------------------------------------------------------------------------------
  // AGenre 0: creation, 1: modification; the stored record is in the container.
  IPtr<IResultat> AppliquerCommandeArticle(TConteneurParametre* AConteneur, Byte AGenre, Cardinal AIdent);
  // A number given twice is deleted once.
  IPtr<IResultat> AppliquerCommandeSuppression(const std::vector<Cardinal>& ANumeros);

  // ---- Helpers of the stored layouts' conversions -------------------------------------------------
  TypeChaineChiffree ConvertirEnChaineChiffree(const TypeNetChaineChiffree& AValeurStockee);
  TypeChaineChiffreeSensible ConvertirEnChaineChiffreeSensible(const TypeNetChaineChiffreeSensible& AValeurStockee,
                                                               Boolean AOption);
  void ErreurConversionDeserialisation(IPtr<IResultat>& AResultat, const String& ATexte);
  void ErreurConversionSerialisation(IPtr<IResultat>& AResultat, const String& ATexte);

  // ---- State -------------------------------------------------------------------------------------
  TXiClientServeur_* GetXi() const noexcept { return FXi; }
  TBaseXi* GetBaseXi() const noexcept { return FBaseXi; }
  Integer GetNombreArticlesEntete() const noexcept { return FNombreArticles; }
  Integer GetNombreArticlesParBloc() const noexcept { return FNombreArticlesParBloc; }
  Integer GetCacheServeur() const noexcept { return FCacheServeur; }
  void SetGestionDefinitionsBlocs(IPtr<IGestionDefinitionsBlocsNetXi> AGestion);
  void SetConvertisseurs(TDictionnaireConvertisseurs* AConvertisseurs) noexcept { FConvertisseurs = AConvertisseurs; }
  // The Idents to write in partial-sending mode.
  std::set<Cardinal>& IdentsEnvoiPartiel() noexcept { return FIdentsEnvoiPartiel; }
  // The binding owns the action from then on.
  void AjouterActionPostLecture(TActionPostLectureArticle* AAction);

 private:
  void SignalerModification();
  Boolean LectureFichierEnCours();
  Boolean EstCopieDetachee();
  // The number of entries the data part will hold.
  Integer CompterArticlesAEcrire();

  std::set<Cardinal> FIdentsEnvoiPartiel;
  IPtr<IGestionDefinitionsBlocsNetXi> FGestionDefinitionsBlocs;
  Integer FNombreArticles = 0;
  // The table's Ident counter before the header of the section being read set it.
  Cardinal FCompteurAvantLecture = 0;
  // The scratch row shared by the articles of the section being read (none outside LireDonnee).
  void* FLigneLecture = nullptr;
  TXiClientServeur_* FXi;
  TBaseXi* FBaseXi;
  IPtr<ISessionDeTravail> FSignalModification;
  TDictionnaireConvertisseurs* FConvertisseurs = nullptr;
  std::vector<TActionPostLectureArticle*> FActionsPostLecture;
  Integer FNombreArticlesParBloc;
  Integer FTailleMoyenne;
  Integer FCacheServeur;
};

// The persistence given to a table that has no netdonnee in the base's
// version, so that its creations still receive Idents.
class TPersistanceBidonPourIdentsAuto : public TObjetInterfacable, public virtual IPersistanceXi {
  CY_CLASSE(TPersistanceBidonPourIdentsAuto, TObjetInterfacable)
  CY_INTERFACES(IPersistanceXi)
 public:
  explicit TPersistanceBidonPourIdentsAuto(TXiClientServeur_* ATable) : FTable(ATable) {}
  Cardinal Creer(const void* ALigne) override;
  void Modifier(Cardinal ANumero, const void* ALigne) override;
  void Supprimer(const std::vector<Cardinal>& ANumeros) override;
  String GetNom() override;

 private:
  TXiClientServeur_* FTable;
};

}  // namespace cy

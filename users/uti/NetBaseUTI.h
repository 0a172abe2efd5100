// The stored side of the user base: its NetBase (format version, product and
// accepted products, refusal of too old a base, its stored tables, the places
// of its built-in-article managers, the run-time block of its servers), the
// binding shared by every stored table of the user base, the formatter of
// user-base files with its class list, and the file object with the reader
// of the password-entry parameters that files held before version 10.
#pragma once

#include "dataengine/FichierNetBase.h"
#include "dataengine/GestionnaireArticlesInitiaux.h"
#include "dataengine/NetBase.h"
#include "dataengine/NetDatabaseFormatter.h"
#include "dataengine/NetParametresBase.h"
#include "dataengine/NetXiTrans.h"
#include "domain/vocabulaire/EnumerationsApplication.h"
// Stored tables are created from a TypeCreationNetXi, which holds the base cipher.
#include "foundation/security/ChiffreurBase.h"

namespace cy {

class TBaseXiUTI;

CY_RESOURCESTRING(NetBaseUTI, SBaseUtilisateursTropAncienne, u"La version de la base utilisateurs est trop ancienne.");
CY_RESOURCESTRING(NetBaseUTI, SFichierProfilsMauvaisProduit, u"Fichier profils avec mauvais nom de produit");
CY_RESOURCESTRING(NetBaseUTI, SDecalageBlocExecution, u"décalage");
CY_RESOURCESTRING(NetBaseUTI, SDecalageNombreArticles, u"décalage entre nombre d'articles");
CY_RESOURCESTRING(NetBaseUTI, SEcritureAncienneDisposition,
                  u"Une ancienne disposition de la table %s ne s'écrit pas");

// The product kind of user-base files (value 5 of TypeProduitBrenva, which
// the runtime's enumeration names PBV_BASECOMPTES).
inline constexpr TypeProduitBrenva PBV_BASEUTILISATEUR = PBV_BASECOMPTES;

// The marker that opens each run-time block.
inline constexpr Cardinal cMarqueurBlocExecution = 0x01020304u;
// The user-base format this program writes.
inline constexpr Cardinal cVersionFormatBaseUtilisateurs = 13;
// The role of the user base's own local interlocutor.
inline constexpr Integer cRoleInterlocuteurBaseUtilisateurs = 8192;

// The base class of every stored table of the user base.
class TNetXiBaseUtilisateurs : public TNetXiTrans {
  CY_CLASSE(TNetXiBaseUtilisateurs, TNetXiTrans)
 public:
  explicit TNetXiBaseUtilisateurs(const TypeCreationNetXi& ACreation);
  // The user base; nil when the binding was made for another kind of base.
  TBaseXiUTI* GetBaseUTI() const noexcept { return FBaseUTI; }

  // The head of the table's run-time block: the marker 0x01020304, then the
  // table's number of articles. Tables with run-time state write their
  // entries after it.
  virtual void EcrireBlocExecution(IFormatter* AFormateur);
  // Reads the head: "décalage" for another marker, "décalage entre nombre
  // d'articles" for a count other than the table's; answers the count.
  virtual Integer LireBlocExecution(IFormatter* AFormateur);

 private:
  TBaseXiUTI* FBaseUTI;
};

// The binding of the rows T to the stored record TNet of one layout, current
// or older. An older layout implements ConvertirDepuisNet only: it is read,
// never written.
template <class T, class TNet>
class TNetXiBaseUtilisateursType : public TNetXiBaseUtilisateurs {
 public:
  using TNetXiBaseUtilisateurs::TNetXiBaseUtilisateurs;

  IPtr<ISerialisateurParametre> GetSerialisateur(const TypeInfosArticle&) override {
    return CreerSerialisateurEnregistrement(TypeInfo<TNet>(), static_cast<Integer>(sizeof(TNet)));
  }
  IPtr<IResultat> ConvertirEnregistrementEnArticle(TConteneurParametre* AConteneur, void* AArticle, Integer) override {
    return ConvertirDepuisNet(*static_cast<const TNet*>(AConteneur->AdresseValeur()), *static_cast<T*>(AArticle));
  }
  // The stored record is emptied first.
  IPtr<IResultat> ConvertirArticleEnEnregistrement(const void* AArticle, TConteneurParametre* AConteneur, Integer,
                                                   Cardinal) override {
    TNet& E = *static_cast<TNet*>(AConteneur->AdresseValeur());
    E = TNet{};
    return ConvertirVersNet(*static_cast<const T*>(AArticle), E);
  }
  // Nil for success.
  virtual IPtr<IResultat> ConvertirDepuisNet(const TNet& AEnregistrement, T& AArticle) = 0;
  // An older layout refuses.
  virtual IPtr<IResultat> ConvertirVersNet(const T& AArticle, TNet& AEnregistrement) {
    (void)AArticle;
    (void)AEnregistrement;
    throw EInvalidOperation(SEcritureAncienneDisposition, GetNom());
  }
};

// The formatter of user-base files: signature 341, product PBV_BASEUTILISATEUR.
// Reading a header, the product it records must be accepted by the user
// base's NetBase.
class TNetFormatterBaseUtilisateurs : public TNetDatabaseFormatter {
  CY_CLASSE(TNetFormatterBaseUtilisateurs, TNetDatabaseFormatter)
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static Word GetSignatureFichier() { return 341; }
  static TypeProduitBrenva GetProduitFichier() { return PBV_BASEUTILISATEUR; }
  // EExceptionLectureStream "Fichier profils avec mauvais nom de produit"
  // when the NetBase does not accept the product of the header.
  IPtr<IResultat> LireEnteteEtParametresSquelette(Byte AModeSecret, TConstructeurSquelette* ASquelette,
                                                  Boolean AEnteteSeule) override;
};

// The formatter classes of user-base files: the one formatter, for writing
// and as the only class tried for reading. ASource: the asymmetric-secret
// manager of stored bases.
class TListeNetFormatterClassBaseUtilisateurs : public TListeNetFormatterClass {
  CY_CLASSE(TListeNetFormatterClassBaseUtilisateurs, TListeNetFormatterClass)
 public:
  explicit TListeNetFormatterClassBaseUtilisateurs(IInterface* ASource = nullptr) : TListeNetFormatterClass(ASource) {}

 protected:
  void DeclarerClasses() override;
};

// The reader of the block "PSM": the password-entry parameters that files
// held before version 10. Every value is read and dropped.
class TNetParametresSaisieMotsDePasseAvantV10 : public TNetParametresBase {
  CY_CLASSE(TNetParametresSaisieMotsDePasseAvantV10, TNetParametresBase)
 public:
  explicit TNetParametresSaisieMotsDePasseAvantV10(IHoteNetBaseTrans* ANetBase = nullptr)
      : TNetParametresBase(ANetBase, u"PSM", nullptr) {}
  // The name check, then the values the base version AVersion held.
  void Lire(IFormatter* AFormateur, const TypeVersion& AVersion);
};

// The file object of a user base (extension ".profils").
class TNetFichierParametresUtilisateurs : public TFichierNetBase {
  CY_CLASSE(TNetFichierParametresUtilisateurs, TFichierNetBase)
 public:
  explicit TNetFichierParametresUtilisateurs(INetBaseFichier* ANetBase) : TFichierNetBase(ANetBase, u".profils") {}
  // A file read below version 10 holds the "PSM" block, read and dropped; a
  // later one holds nothing this program reads there.
  IPtr<IResultat> LireParametres(IFormatter* AFormateur) override;
};

// The NetBase of the user base.
class TNetBaseUTI : public TNetBase {
  CY_CLASSE(TNetBaseUTI, TNetBase)
 public:
  // The engine's NetBase arguments; ALocal: the NetBase's own local
  // interlocutor (role cRoleInterlocuteurBaseUtilisateurs), set when given.
  TNetBaseUTI(Integer AParametreCreation, TBaseXi* ABaseXi, Byte AOptions,
              IInformationApplication* AInformationApplication, IPersonnalisationNetBase* APersonnalisation = nullptr,
              IPtr<IInterlocuteur> ALocal = nullptr);
  ~TNetBaseUTI() override;

  // Format version 13; the product and the further accepted products.
  void DefinirProduitBaseUtilisateurs(TypeProduitBrenva AProduit, TypeProduitsBrenva AProduitsAcceptes);
  // The NetBase's product or one of the accepted products.
  Boolean ProduitAccepte(TypeProduitBrenva AProduit) const;
  const TypeVersion& GetVersionFormat() const noexcept { return FVersionFormat; }
  TypeProduitBrenva GetProduitBaseUtilisateurs() const noexcept { return FProduitBaseUtilisateurs; }
  TypeProduitsBrenva GetProduitsAcceptes() const noexcept { return FProduitsAcceptes; }
  // Read by the user-base file manager to choose how the file is opened.
  Byte GetOptionsOuverture() const noexcept { return FOptionsOuverture; }
  void SetOptionsOuverture(Byte AOptions) noexcept { FOptionsOuverture = AOptions; }

  // ---- Places of the built-in-article managers (each may stay empty) --------------------------
  void SetGestionnaireServeursDonnees(IPtr<IGestionnaireArticlesInitiaux> A) { FGestionnaireServeursDonnees = std::move(A); }
  void SetGestionnaireServeursSecondaires(IPtr<IGestionnaireArticlesInitiaux> A) {
    FGestionnaireServeursSecondaires = std::move(A);
  }
  void SetGestionnaireUtilisateurs(IPtr<IGestionnaireArticlesInitiaux> A) { FGestionnaireUtilisateurs = std::move(A); }
  void SetGestionnaireGroupes(IPtr<IGestionnaireArticlesInitiaux> A) { FGestionnaireGroupes = std::move(A); }
  void SetGestionnaireAffectations(IPtr<IGestionnaireArticlesInitiaux> A) { FGestionnaireAffectations = std::move(A); }
  void SetGestionnairePolitiqueSecurite(IPtr<IGestionnaireArticlesInitiaux> A) {
    FGestionnairePolitiqueSecurite = std::move(A);
  }

  // ---- Run-time block: the data servers' one, then the secondary servers' --------------------
  void EcrireBlocsExecution(IFormatter* AFormateur);
  void LireBlocsExecution(IFormatter* AFormateur);

  // ---- Engine operations --------------------------------------------------------------------
  // Also keeps the base typed as the user base (nil for another kind).
  void SetBaseXi(TBaseXi* ABaseXi) override;
  TBaseXiUTI* GetBaseUTI() const noexcept { return FBaseUTI; }
  // "La version de la base utilisateurs est trop ancienne." below version 6;
  // otherwise the stored tables, the notification data and the managers.
  void CreerNetDonnees() override;
  // The inherited answer, an inherited 0 becoming 1 for a header that was
  // read (ACode 1).
  Integer VerifierVersionOuverture(Integer ACode, const TypeVersion& AVersion, TypeProduitBrenva AProduit,
                                   IPtr<IResultat>& AResultat) override;
  // The user-base product once set (the engine's otherwise): the product a
  // file header records when this NetBase writes it.
  TypeProduitBrenva GetProduit() override;
  // The user-base format version once the product is set (the program's
  // version before): the version a new base is written with and against
  // which a newer file is refused.
  TypeVersion GetVersionApplication() override;
  // Also the format version of a user base's NetBase.
  void CopierEtat(TNetBase* ASource) override;

 protected:
  // A user base's NetBase with the same product and accepted products: a
  // copy saved under another name writes the header this NetBase writes.
  TNetBase* NouvelleInstance(Integer AParametreCreation, TBaseXi* ABaseXi, Byte AOptions,
                             IInformationApplication* AInformationApplication,
                             IPersonnalisationNetBase* APersonnalisation) override;

 private:
  TNetXiBaseUtilisateurs* NetXiDeTable(TClass AClasse) const;

  TypeVersion FVersionFormat;
  TypeProduitBrenva FProduitBaseUtilisateurs = PBV_NONASSIGNE;
  TypeProduitsBrenva FProduitsAcceptes;
  IPtr<IGestionnaireArticlesInitiaux> FGestionnaireServeursDonnees, FGestionnaireServeursSecondaires,
      FGestionnaireUtilisateurs, FGestionnaireGroupes, FGestionnaireAffectations, FGestionnairePolitiqueSecurite;
  Byte FOptionsOuverture = 1;
  TBaseXiUTI* FBaseUTI = nullptr;
};

}  // namespace cy

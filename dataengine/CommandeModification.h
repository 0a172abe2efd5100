// Modification commands: one change of a base in serialised form (an article
// created or modified, a batch of articles deleted, a base parameter changed,
// a notification for the clients of the base), each naming the netdonnee it
// concerns. A command is written as its two-letter alias followed by its body.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "dataengine/NetDonnee.h"
#include "foundation/serialisation/FiltresSerialisationComplementaires.h"

namespace cy {

class TNetXi;
class TBytesStream;
struct ICustomParametre;

CY_RESOURCESTRING(CommandeModification, SCommandeInconnue, u"Commande de modification inconnue : %s");
CY_RESOURCESTRING(CommandeModification, SCommandeIllisible, u"Commande de modification illisible (%s)");
CY_RESOURCESTRING(CommandeModification, SNetDonneeCommandeAbsente, u"NetDonnee de la commande absente : %s");
CY_RESOURCESTRING(CommandeModification, SNomParametresInconnu, u"Nom de paramètres inconnu");

// Marks the notification commands.
struct ICommandeNotification : virtual IInterface {
  CY_INTERFACE(ICommandeNotification, "{CE4B2A32-5860-4353-BA07-A85862CD9B63}")
};

class TCommandeModification : public TObjetSerialisable, public virtual IFSFichierCommandes {
  CY_CLASSE(TCommandeModification, TObjetSerialisable)
  CY_INTERFACES(IFSFichierCommandes)
 public:
  // Freed by whoever reads or builds it.
  explicit TCommandeModification(TCustomNetDonnee* ANetDonnee = nullptr)
      : TObjetSerialisable(false), FNetDonnee(ANetDonnee) {}

  // The netdonnee's name.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  // The name, resolved through the formatter's serialisation context; a name
  // the context does not know (or an object that is no netdonnee) leaves none.
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserFichierCommandes(IFormatter* F, TypeClasseFormatSerialisation A) override { Serialiser(F, A); }
  void DeserialiserFichierCommandes(IFormatter* F, TypeClasseFormatSerialisation A) override { Deserialiser(F, A); }

  // The alias the command is written under, and its GUID.
  virtual String GetAlias() const = 0;
  virtual TGUID GetGuidAlias() const = 0;

  TCustomNetDonnee* GetNetDonnee() const noexcept { return FNetDonnee; }
  const String& GetNomNetDonnee() const noexcept { return FNomNetDonnee; }

 protected:
  // The netdonnee as a table binding; EInvalidCast when it is none.
  TNetXi* NetXi() const;

  TCustomNetDonnee* FNetDonnee;
  String FNomNetDonnee;
};

class TCommandeModificationArticle : public TCommandeModification {
  CY_CLASSE(TCommandeModificationArticle, TCommandeModification)
 public:
  using TCommandeModification::TCommandeModification;
  virtual IPtr<IResultat> Executer(TNetXi* ANetXi) = 0;
};

// One article as a stored record: its Ident, then the record.
class TArticleNetXiSerialise : public TObjetSerialisable, public virtual IFSFichierCommandes {
  CY_CLASSE(TArticleNetXiSerialise, TObjetSerialisable)
  CY_INTERFACES(IFSFichierCommandes)
 public:
  // With a number, the article's Ident and its row converted into the stored record.
  TArticleNetXiSerialise(TNetXi* ANetXi, Cardinal ANumero);
  ~TArticleNetXiSerialise() override;
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserFichierCommandes(IFormatter* F, TypeClasseFormatSerialisation A) override { Serialiser(F, A); }
  void DeserialiserFichierCommandes(IFormatter* F, TypeClasseFormatSerialisation A) override { Deserialiser(F, A); }
  TConteneurParametre* GetConteneur() const noexcept { return FConteneur; }
  Cardinal GetIdent() const noexcept { return FIdent; }

 private:
  TNetXi* FNetXi;
  TConteneurParametre* FConteneur;
  Cardinal FIdent = 0;
};

// "MA": the creation (0) or modification (1) of one article.
class TCommandeModificationArticleElementaire : public TCommandeModificationArticle {
  CY_CLASSE(TCommandeModificationArticleElementaire, TCommandeModificationArticle)
 public:
  TCommandeModificationArticleElementaire() = default;
  // The command of article ANumero of the binding.
  TCommandeModificationArticleElementaire(TNetXi* ANetXi, Integer AGenre, Cardinal ANumero);
  ~TCommandeModificationArticleElementaire() override;

  String GetAlias() const override { return u"MA"; }
  TGUID GetGuidAlias() const override;
  // Name, genre, then the article written apart and framed by its Cardinal size.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  // The article's bytes are kept undecoded until the command is applied.
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

  Byte GetGenre() const noexcept { return static_cast<Byte>(FGenre & 0xFF); }
  TConteneurParametre* GetConteneur();
  Cardinal GetIdent();
  IPtr<IResultat> Executer(TNetXi* ANetXi) override;

 private:
  void Decoder();

  Integer FGenre = 0;
  TArticleNetXiSerialise* FArticle = nullptr;
  IPtr<IFormatter> FFormateurDiffere;
  TypeClasseFormatSerialisation FFiltreDiffere = nullptr;
};

// "SB": a batch of articles deleted; they travel as Idents.
class TCommandeSuppressionArticles : public TCommandeModificationArticle {
  CY_CLASSE(TCommandeSuppressionArticles, TCommandeModificationArticle)
 public:
  TCommandeSuppressionArticles() = default;
  TCommandeSuppressionArticles(TNetXi* ANetXi, std::vector<Cardinal> ANumeros);

  String GetAlias() const override { return u"SB"; }
  TGUID GetGuidAlias() const override;
  // A number without article raises EExceptionArticleInexistant.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  // Idents without article are dropped.
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  IPtr<IResultat> Executer(TNetXi* ANetXi) override;
  const std::vector<Cardinal>& GetNumeros() const noexcept { return FNumeros; }

 private:
  std::vector<Cardinal> FNumeros;
};

// The named arguments of one parameter modification, in the order given.
class TDictionnaireParametres {
 public:
  // A name already present raises "Doublons non autorisés".
  void Ajouter(const String& ANom, IPtr<ICustomParametre> AParametre);
  // Nil when absent.
  IPtr<ICustomParametre> GetParametre(const String& ANom) const;
  const std::vector<std::pair<String, IPtr<ICustomParametre>>>& Elements() const noexcept { return FElements; }
  Integer Nombre() const noexcept { return static_cast<Integer>(FElements.size()); }

  // Typed values: an absent name raises EExceptionLectureFichier "Nom de
  // paramètres inconnu", a value of another type EInvalidCast. Each TryGet
  // twin answers False for an absent name instead.
  Boolean GetBooleen(const String& ANom) const;
  Integer GetInteger(const String& ANom) const;
  Cardinal GetCardinal(const String& ANom) const;
  String GetString(const String& ANom) const;
  Double GetDouble(const String& ANom) const;
  TDateTime GetDateTime(const String& ANom) const;
  Int64 GetInt64(const String& ANom) const;
  TArray<Integer> GetIntegerDynArray(const String& ANom) const;
  TBytes GetBytes(const String& ANom) const;
  Boolean TryGetBooleen(const String& ANom, Boolean& AValeur) const;
  Boolean TryGetInteger(const String& ANom, Integer& AValeur) const;
  Boolean TryGetCardinal(const String& ANom, Cardinal& AValeur) const;
  Boolean TryGetString(const String& ANom, String& AValeur) const;
  Boolean TryGetDouble(const String& ANom, Double& AValeur) const;
  Boolean TryGetDateTime(const String& ANom, TDateTime& AValeur) const;
  Boolean TryGetInt64(const String& ANom, Int64& AValeur) const;
  Boolean TryGetIntegerDynArray(const String& ANom, TArray<Integer>& AValeur) const;
  Boolean TryGetBytes(const String& ANom, TBytes& AValeur) const;

 private:
  std::vector<std::pair<String, IPtr<ICustomParametre>>> FElements;
};

// "MP": a change of a base parameter block.
class TCommandeModificationParametreBase : public TCommandeModification {
  CY_CLASSE(TCommandeModificationParametreBase, TCommandeModification)
 public:
  TCommandeModificationParametreBase() = default;
  TCommandeModificationParametreBase(TCustomNetDonnee* ANetDonnee, String ANomParametres, Integer ANumeroModification);
  ~TCommandeModificationParametreBase() override;

  String GetAlias() const override { return u"MP"; }
  TGUID GetGuidAlias() const override;
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

  const String& GetNomParametres() const noexcept { return FNomParametres; }
  Integer GetNumeroModification() const noexcept { return FNumeroModification; }
  TDictionnaireParametres& GetArguments();

 private:
  String FNomParametres;
  Integer FNumeroModification = 0;
  std::unique_ptr<TDictionnaireParametres> FArguments;
};

// "NO": a notification to deliver to some clients of the base.
class TCommandeNotification : public TCommandeModification, public virtual ICommandeNotification {
  CY_CLASSE(TCommandeNotification, TCommandeModification)
  CY_INTERFACES(ICommandeNotification)
 public:
  using TCommandeModification::TCommandeModification;
  TCommandeNotification() = default;

  String GetAlias() const override { return u"NO"; }
  TGUID GetGuidAlias() const override;
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

  TGUID FInterface{};
  Integer FNumeroMethode = -1;
  TBytes FParametres;
  TBytes FDonneesAnnexes;
  Integer FFlags = 0;
  TArray<TGUID> FDestinataires;
  Integer FNumeroNotifie = 0;
};

// A command as a command section holds it: its alias, then its body.
void EcrireCommande(IFormatter* AFormateur, TCommandeModification* ACommande);
// The command of the alias read, with its body. An unknown alias, or a body
// that cannot be read, raises EExceptionLectureStream; nothing is left behind.
std::unique_ptr<TCommandeModification, void (*)(TCommandeModification*)> LireCommande(IFormatter* AFormateur);

// Class of a command alias; nil for an unknown alias.
TClass ClasseDAliasCommande(const String& AAlias);

}  // namespace cy

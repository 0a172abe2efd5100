// The persistent data items of a NetBase (the netdonnees): the common base
// that writes and reads an item as header then data, each step framed by
// before and after hooks, every failure of the steps gathered under one
// result; and the common base of the persisted tables, with the serialiser of
// their stored record type, the reusable container of one stored record and,
// for tables whose records are stored enciphered, the private stream in which
// a record is held in clear.
#pragma once

#include <functional>
#include <vector>

#include "dataengine/ExceptionsNet.h"
#include "dataengine/InfosNetBase.h"
#include "foundation/base/ResourceString.h"
#include "foundation/security/ChaineChiffree.h"
#include "foundation/system/Version.h"

namespace cy {

class TNetBase;
class TStream;
class TEncoding;
class TCommandeModification;
class TConteneurParametre;
class TBytesStream;
class TMemoryStream;
class TFluxFenetreLecture;
struct IChiffreurBase;
struct IContexteSerialisation;
struct ISerialisateurParametre;

CY_RESOURCESTRING(NetDonnee, SErreurSerialisationNetDonnee, u"Erreur de sérialisation NetDonnee %s");
CY_RESOURCESTRING(NetDonnee, SErreurDeserialisationNetDonnee, u"Erreur de désérialisation NetDonnee %s");

// A binary formatter (UTF-8 without encoding) over the stream, freed with its
// last reference; with AProprietaireFlux it frees the stream too.
IPtr<IFormatter> CreerFormateurBinaire(TStream* AFlux, Boolean AProprietaireFlux, const TEncoding* AEncodage = nullptr);

// Partial sending of a netdonnee.
struct INetEnvoiPartiel : virtual IInterface {
  CY_INTERFACE(INetEnvoiPartiel, "{79809FF8-A5A9-47E5-A885-26BF29C359D1}")
  virtual void DebuterEnvoiPartiel() = 0;
  virtual void TerminerEnvoiPartiel() = 0;
  virtual Boolean GetEnvoiPartiel() = 0;
  virtual void SetEnvoiPartiel(Boolean AValeur) = 0;
};

class TCustomNetDonnee : public TObjetSerialisable, public virtual INetEnvoiPartiel {
  CY_CLASSE(TCustomNetDonnee, TObjetSerialisable)
  CY_INTERFACES(INetEnvoiPartiel)
 public:
  using TOnDelete = std::function<void(TCustomNetDonnee*)>;

  // Owned by its NetBase (not freed at zero), which gives its information
  // interface with itself (nil when it offers none).
  TCustomNetDonnee(TNetBase* ANetBase, const String& ANom, IInfosNetBase* AInfosNetBase = nullptr);
  ~TCustomNetDonnee() override;
  void BeforeDestruction() override;

  const String& GetNom() const noexcept { return FNom; }
  TNetBase* GetNetBase() const noexcept { return FNetBase; }
  const IPtr<IInfosNetBase>& GetInfosNetBase() const noexcept { return FInfosNetBase; }
  const TypeVersion& GetVersion() const noexcept { return FVersion; }
  void SetVersion(const TArray<Cardinal>& ANumeros) { FVersion = TypeVersion(ANumeros); }
  // Told, with the netdonnee, at the start of its destruction.
  void AjouterOnDelete(TOnDelete AEvenement) { FOnDelete.push_back(std::move(AEvenement)); }

  // ---- Partial sending -------------------------------------------------------------------------
  void DebuterEnvoiPartiel() override {}
  void TerminerEnvoiPartiel() override {}
  Boolean GetEnvoiPartiel() override { return FEnvoiPartiel; }
  // Tells the start or the end of the mode only when the value changes.
  void SetEnvoiPartiel(Boolean AValeur) override;

  // ---- Steps of a write and of a read (nil: success) -------------------------------------------
  virtual IPtr<IResultat> LireEntete(IFormatter* AFormateur) = 0;
  virtual IPtr<IResultat> LireDonnee(IFormatter* AFormateur, IContexteSerialisation* AContexte) = 0;
  virtual IPtr<IResultat> AvantLecture() { return nullptr; }
  virtual IPtr<IResultat> ApresLecture() { return nullptr; }
  virtual IPtr<IResultat> EcrireEntete(IFormatter* AFormateur) = 0;
  virtual IPtr<IResultat> EcrireDonnee(IFormatter* AFormateur, IContexteSerialisation* AContexte) = 0;
  virtual IPtr<IResultat> AvantEcriture() { return nullptr; }
  virtual IPtr<IResultat> ApresEcriture() { return nullptr; }
  virtual IPtr<IInterface> GetInterfaceAnnexe1() { return nullptr; }
  virtual IPtr<IInterface> GetInterfaceAnnexe2() { return nullptr; }
  // The class name of the bound in-memory table, for messages.
  virtual String GetNomClasseXi() { return String(); }
  // Applies one modification command addressed to this item.
  virtual IPtr<IResultat> TraiterCommande(TCommandeModification* ACommande);

  // Every step runs, also after a failed one; the failures are gathered under
  // "Erreur de sérialisation NetDonnee <name>" and raised at the end as
  // EExceptionSerializationNetDonnee. An exception raised inside a step
  // leaves at once, unchanged.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  // The mirror, under "Erreur de désérialisation NetDonnee <name>",
  // EExceptionDeserializationNetDonnee.
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

 private:
  std::vector<TOnDelete> FOnDelete;
  String FNom;
  Boolean FEnvoiPartiel = false;
  TNetBase* FNetBase;
  IPtr<IInfosNetBase> FInfosNetBase;
  TypeVersion FVersion;
};

// How a table's stored records are kept.
struct TypeInfosArticle {
  IPtr<IChiffreurBase> ChiffreurBase;
  // The records are stored enciphered as a whole.
  Boolean PersistanceChiffree = false;
  // Chooses the cipher.
  TypeSensibiliteDonnees SensibiliteDonnees = SD_Normale;
};

// The common base of the persisted tables. Created through Construire: the
// serialiser and the container come from the stored layout class once the
// object is complete.
class TCustomNetTable : public TCustomNetDonnee {
  CY_CLASSE(TCustomNetTable, TCustomNetDonnee)
 public:
  TCustomNetTable(TNetBase* ANetBase, const String& ANom, const TArray<Cardinal>& AVersion,
                  IPtr<IChiffreurBase> AChiffreurBase, Boolean APersistanceChiffree,
                  TypeSensibiliteDonnees ASensibilite, IInfosNetBase* AInfosNetBase = nullptr);
  ~TCustomNetTable() override;
  void AfterConstruction() override;

  // ---- What each stored layout gives ----------------------------------------------------------
  // The serialiser of the stored record type (through CreerSerialisateurEnregistrement).
  virtual IPtr<ISerialisateurParametre> GetSerialisateur(const TypeInfosArticle& AInfosArticle) = 0;
  // Types a stored record may not contain: the enciphered texts, which are
  // stored through their own stored forms.
  virtual TArray<PTypeInfo> GetTypesInterdits();
  virtual IPtr<IInterface> GetInterfaceAnnexe3() { return nullptr; }
  // Fills the row from the stored record of the container. AMode 0: a base
  // read, a creation or a call parameter; 1: a modification.
  virtual IPtr<IResultat> ConvertirEnregistrementEnArticle(TConteneurParametre* AConteneur, void* AArticle,
                                                           Integer AMode) = 0;
  // Fills the stored record from the row. AMode 1 with the article's number:
  // an article of the table; 0 with number 0: a row that is no article.
  virtual IPtr<IResultat> ConvertirArticleEnEnregistrement(const void* AArticle, TConteneurParametre* AConteneur,
                                                           Integer AMode, Cardinal ANumero) = 0;
  // The number of articles the data part will hold.
  virtual Integer GetNombreArticles() = 0;
  virtual void EtatNetBaseAjoute(Byte) {}
  virtual Boolean EtatNetBaseRetire(Byte) { return false; }
  virtual void CrochetVide() {}
  virtual IPtr<IResultat> ApresLectureArticle(TConteneurParametre*, Cardinal, void*) { return nullptr; }

  // ---- Stored records -------------------------------------------------------------------------
  // Writes the container's record to the section: directly, or, for a table
  // whose records are stored enciphered, serialised in clear with the
  // section's text encoding, enciphered by the base cipher with the table's
  // sensitivity and written as Bytes. Any failure raises
  // EExceptionEcritureFichier carrying an error with its message.
  virtual void EcrireEnregistrement(IFormatter* AFormateur, IContexteSerialisation* AContexte,
                                    TConteneurParametre* AConteneur);
  // The mirror; any failure raises EExceptionLectureFichier.
  virtual void LireEnregistrement(IFormatter* AFormateur, IContexteSerialisation* AContexte,
                                  TConteneurParametre* AConteneur);

  // The serialiser of the record type, with GetTypesInterdits forbidden:
  // a record holding one is refused ("Type interdit dans une structure de ce genre").
  IPtr<ISerialisateurParametre> CreerSerialisateurEnregistrement(PTypeInfo ATypeInfo, Integer ATaille);
  IPtr<IResultat> Convertir(void* AArticle, Integer AMode);
  // Empties the container, then fills it from the row.
  IPtr<IResultat> ConvertirVersConteneur(const void* AArticle, Integer AMode, Cardinal ANumero);
  // Empties a stored record of the per-field path as the record serialiser
  // does (0, empty strings and arrays), keeping the memory of its strings and
  // arrays for the next article.
  void ViderChampsDirects(void* AEnregistrement) const;
  TConteneurParametre* CreerConteneur();
  void LibererConteneur(TConteneurParametre* AConteneur);

  const TypeInfosArticle& GetInfosArticle() const noexcept { return FInfosArticle; }
  // True when the stored record's fields are all of the simple kinds written
  // field by field without the generic record serialiser (same bytes):
  // ordinals, floats, strings, byte arrays, and records of those.
  Boolean AvecEcritureDirecte() const noexcept { return !FChampsDirects.empty(); }
  const IPtr<ISerialisateurParametre>& GetSerialisateurEnregistrement() const noexcept { return FSerialisateur; }
  TConteneurParametre* GetConteneur() const noexcept { return FConteneur; }

  // While a section is read through one binary formatter over a memory
  // stream (or the window over a base file), the simple fields of its records are taken from the stream's
  // bytes at once rather than value by value through the formatter (same
  // bytes, same checks, same errors). Without effect for other formatters
  // or streams. The formatter stays alive until TerminerLectureDirecte.
  void DebuterLectureDirecte(IFormatter* AFormateur);
  void TerminerLectureDirecte() noexcept {
    FFormateurDirect = nullptr;
    FFluxDirect = nullptr;
    FFenetreDirecte = nullptr;
  }

 private:
  // One field of the stored record written directly: its offset, its byte
  // count (0: a String, -1: a byte array), and whether it is a Boolean (read
  // back as 0 or 1). Nested records are flattened into their fields.
  struct TChampDirect {
    std::size_t Offset;
    Integer Taille;
    Boolean Booleen;
  };
  static constexpr Integer cTailleChaine = 0;
  static constexpr Integer cTailleTableauOctets = -1;
  static Boolean AjouterChampsDirects(PTypeInfo ARecord, std::size_t AOffset, std::vector<TChampDirect>& AChamps);
  void EcrireChampsDirects(IFormatter* AFormateur, const void* AEnregistrement);
  void LireChampsDirects(IFormatter* AFormateur, void* AEnregistrement);
  // The fields read from the bytes of a memory stream, or of the window over
  // a base file (see DebuterLectureDirecte), through an accessor of those bytes.
  template <class TOctets>
  void LireChampsDirectsOctets(TOctets& AOctets, const TEncoding& AEncodage, void* AEnregistrement);

  TypeInfosArticle FInfosArticle;
  std::vector<TChampDirect> FChampsDirects;
  IPtr<ISerialisateurParametre> FSerialisateur;
  TConteneurParametre* FConteneur = nullptr;
  IPtr<IFormatter> FFormateurPrive;
  TBytesStream* FFluxPrive = nullptr;  // owned by the private formatter
  // The formatter of the section being read and its memory stream (none outside).
  IFormatter* FFormateurDirect = nullptr;
  TMemoryStream* FFluxDirect = nullptr;
  TFluxFenetreLecture* FFenetreDirecte = nullptr;
};

}  // namespace cy

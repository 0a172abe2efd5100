// Descriptions of invocable services: one service interface (GUID, name,
// methods), its methods with the layout figures of their call frames, and
// their parameters with direction and serialiser. The proxies marshal calls
// with them and they travel themselves in the forms of the filter classes.
#pragma once

#include <vector>

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/TypeInfo.h"
#include "foundation/serialisation/FormatSerialisation.h"

namespace cy {

// Direction and passing of a parameter; stored as a set in one byte (bit n for value n).
CY_ENUM(TypeModeParametre, mpEntrant, mpSortant, mpParReference, mpRegles32En64);
using TypeModesParametre = TSet<TypeModeParametre>;
static_assert(sizeof(TypeModesParametre) == 1);

// A size rounded up to a multiple (a multiple of 0 or 1 leaves it as it is).
Integer Arrondir(Integer AValeur, Integer AMultiple);

class TConteneurParametre;
class TInfoParametreServiceInvocable;
class TInfoMethodeServiceInvocable;
struct ISerialisateurParametre;

// The call of one method as the proxies and the dispatch see it: one address
// per parameter description of the method, in list order (the result first
// when there is one). Each address designates the value in its in-memory
// representation (String, IPtr<IInterface>, TObject*, TArray<T>...). The
// figures Offset / TaillePile / MasqueSse are the layout of the same call on
// the historical 64-bit calling convention: they are computed and travel in
// the descriptions, but no machine-level frame is ever built from them.
using TypeCadreAppel = void* const*;

// ---- Parameter lists -----------------------------------------------------------------------------

// A list of parameter descriptions. The owner (a method, a record or array
// serialiser) destroys the descriptions with Vider; a copy shares them
// without owning them.
class TypeListeInfoParametresServiceInvocable {
 public:
  // Appends n new descriptions; returns the former count.
  Integer CreerInfoParametres(Integer N);
  void Vider();
  Integer GetNombre() const { return static_cast<Integer>(FInfoParametres.size()); }
  // Raises ERangeError outside 0..count-1.
  TInfoParametreServiceInvocable* GetInfoParametre(Integer I) const;
  // "Nom.Sous.Nom" as indices; "X.Elements.@Indice" reaches the index of an array.
  TArray<Integer> GetCheminParametre(const String& AStrChemin) const;
  // The descriptions along a path; a path naming nothing raises a clear error.
  std::vector<TInfoParametreServiceInvocable*> GetTabInfoParametresTraverses(const TArray<Integer>& AChemin) const;

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) const;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) const;

  std::vector<TInfoParametreServiceInvocable*> FInfoParametres;
};

// "User" parameter seeing the container of the "used" one during a call.
struct TypeInfoCouplageParametresServiceInvocable {
  TArray<Integer> CheminParamUtilisateur;
  TArray<Integer> CheminParamUtilise;

  void CouplerConteneurs(const std::vector<TConteneurParametre*>& AConteneurs) const;
  void SerialiserTout(IFormatter* AFormateur) const;
  void DeserialiserTout(IFormatter* AFormateur);
  void SerialiserPourTrace(IFormatter* AFormateur) const;
};
using TypeInfoCouplagesParametresServiceInvocable = std::vector<TypeInfoCouplageParametresServiceInvocable>;

// The container reached by a path of indices from the top-level containers of a call.
TConteneurParametre* GetConteneurParChemin(const std::vector<TConteneurParametre*>& AConteneurs,
                                           const TArray<Integer>& AChemin);

// ---- Value container ---------------------------------------------------------------------------

// One value during marshalling: storage in the value's in-memory form,
// sub-containers of record fields or array element and index, and the
// containers it is coupled with. Created and destroyed by its serialiser.
class TConteneurParametre {
 public:
  TConteneurParametre(String ANom, void* AAdresseValeur) : FNom(std::move(ANom)), FAdresseValeur(AAdresseValeur) {}
  virtual ~TConteneurParametre();
  TConteneurParametre(const TConteneurParametre&) = delete;
  TConteneurParametre& operator=(const TConteneurParametre&) = delete;

  const String& Nom() const { return FNom; }
  void* AdresseValeur() const { return FAdresseValeur; }
  Integer NombreSousConteneurs() const { return static_cast<Integer>(FSousConteneurs.size()); }
  void SetNombreSousConteneurs(Integer N) { FSousConteneurs.resize(static_cast<std::size_t>(N), nullptr); }
  TConteneurParametre*& SousConteneurs(Integer I);
  Integer NombreConteneursCouples() const { return static_cast<Integer>(FConteneursCouples.size()); }
  TConteneurParametre* ConteneursCouples(Integer I) const;
  void CouplerAvec(TConteneurParametre* AConteneur) { FConteneursCouples.push_back(AConteneur); }

 protected:
  String FNom;
  void* FAdresseValeur;
  std::vector<TConteneurParametre*> FSousConteneurs;     // destroyed by the serialiser that made them
  std::vector<TConteneurParametre*> FConteneursCouples;  // not owned
};

// ---- Serialiser interface --------------------------------------------------------------------

// A serialiser knows one kind of value: its layout figures, its in-memory
// representation, how to copy and empty it, how to write and read it.
struct ISerialisateurParametre : virtual IInterface {
  CY_INTERFACE(ISerialisateurParametre, "{BAC53061-D6D5-4963-857D-48129418906F}")
  virtual TConteneurParametre* CreerConteneur(const String& ANom) = 0;
  virtual void DetruireConteneur(TConteneurParametre* AConteneur, bool ALiberer) = 0;
  virtual void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) = 0;
  virtual void ViderValeur(void* AValeur, bool ALiberer) = 0;
  virtual void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                TypeClasseFormatSerialisation AFormat, bool AEnPlace) = 0;
  virtual void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                  TypeClasseFormatSerialisation AFormat, bool AEnPlace) = 0;
  // Layout figures (the historical representation): bytes of the value and its alignment in a record.
  virtual Integer GetTailleValeur() = 0;
  virtual Integer GetTaillePassage() = 0;
  virtual bool NecessiteFinalisation() = 0;
  virtual bool EstFlottant() = 0;
  virtual Integer NombreArguments() = 0;
  virtual void Preparer() = 0;
  virtual bool EstCompatibleAvec(ISerialisateurParametre* AAutre) = 0;
  // In-memory representation of the value in this program.
  virtual Integer GetTailleMemoire() = 0;
  virtual Integer GetAlignementMemoire() = 0;
  virtual void InitialiserValeur(void* AValeur) = 0;  // constructs the empty value in raw storage
  virtual void FinaliserValeur(void* AValeur) = 0;    // ends its life (after ViderValeur)
};

struct ISerialisateurAvecSousParametres : virtual IInterface {
  CY_INTERFACE(ISerialisateurAvecSousParametres, "{1813DCA9-0DCF-4B26-9565-28A6EE57BDB8}")
  virtual TypeListeInfoParametresServiceInvocable GetSousParametres() = 0;
};

// ---- Parameter description ---------------------------------------------------------------------

class TInfoParametreServiceInvocable : public TObjetInterfacable,
                                       public virtual IFSTout,
                                       public virtual IFSSerialisationGeneriqueV1,
                                       public virtual IFSSerialisationGeneriqueV1SousParametre,
                                       public virtual IFSPourTrace {
  CY_CLASSE(TInfoParametreServiceInvocable, TObjetInterfacable)
  CY_INTERFACES(IFSTout, IFSSerialisationGeneriqueV1, IFSSerialisationGeneriqueV1SousParametre, IFSPourTrace)
 public:
  // Owned by its list (not freed at zero).
  TInfoParametreServiceInvocable() : TObjetInterfacable(false) {}

  String Nom;
  Integer Offset = 0;
  TypeModesParametre ModesAPriori;
  TypeModesParametre Modes;
  IPtr<ISerialisateurParametre> Serialisateur;
  bool NePasLibererLaValeur = false;
  bool PlusieursParametres = false;
  bool EstIndiceElement = false;
  // For a field of a record: its byte offset in the in-memory record.
  Integer OffsetMemoire = 0;

  // Raises "Les types sérialisateurs de paramètres sont incompatibles." when
  // the new serialiser is not compatible with the one already set.
  void SetSerialisateur(ISerialisateurParametre* ASerialisateur);

  TConteneurParametre* CreerConteneur();
  void SerialiserValeur(TConteneurParametre* C, IFormatter* F, TypeClasseFormatSerialisation AFormat, bool AEnPlace);
  void DeserialiserValeur(TConteneurParametre* C, IFormatter* F, TypeClasseFormatSerialisation AFormat, bool AEnPlace);
  Integer GetTailleValeur();
  Integer GetTaillePassage();
  bool NecessiteFinalisation();
  bool EstFlottant();
  Integer NombreArguments();
  void CopierValeur(const void* ASource, void* ADestination, bool ALiberer);
  void ViderValeur(void* AValeur, bool ALiberer);
  void DetruireConteneur(TConteneurParametre* C, bool ALiberer);

  bool EstEntrantSortant() const;
  Integer GetTailleAlignee();
  bool EstTailleRegistre();
  bool EstTailleRegistre32();
  bool EstRetourEnRegistre();

  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserGeneriqueV1(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserGeneriqueV1(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserGeneriqueV1SousParametre(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserGeneriqueV1SousParametre(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserPourTrace(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;

 private:
  ISerialisateurParametre* SerialisateurRequis();
  void EcrireV1(IFormatter* F, TypeClasseFormatSerialisation AFormat, Integer AOffset);
};

// ---- Method description ------------------------------------------------------------------------

class TInfoMethodeServiceInvocable : public TObjetInterfacable,
                                     public virtual IFSTout,
                                     public virtual IFSSerialisationGeneriqueV1,
                                     public virtual IFSPourTrace {
  CY_CLASSE(TInfoMethodeServiceInvocable, TObjetInterfacable)
  CY_INTERFACES(IFSTout, IFSSerialisationGeneriqueV1, IFSPourTrace)
 public:
  // Owned by its service description.
  TInfoMethodeServiceInvocable() : TObjetInterfacable(false) {}
  ~TInfoMethodeServiceInvocable() override;

  String Nom;
  Integer TaillePile = 0;
  bool AvecValeurRetour = false;
  Integer AutorisationsSpeciales = 0;
  Integer OffsetInterface = 0;
  Byte MasqueSse = 0;
  TypeListeInfoParametresServiceInvocable InfoParametres;
  TypeInfoCouplagesParametresServiceInvocable InfoCouplages;

  Integer GetNombreParametres() const { return InfoParametres.GetNombre(); }
  TInfoParametreServiceInvocable* GetInfoParametre(Integer I) const { return InfoParametres.GetInfoParametre(I); }
  Integer CreerInfoParametres(Integer N) { return InfoParametres.CreerInfoParametres(N); }
  bool EstRetourEnRegistre();
  // Effective modes, parameter offsets, TaillePile and MasqueSse.
  void CalculerDisposition();
  void DefinirSerialisateurParametre(const String& AChemin, ISerialisateurParametre* ASerialisateur);
  void CouplerParametres(const String& ACheminUtilisateur, const String& ACheminUtilise);
  TInfoParametreServiceInvocable* GetInfoParametreParChemin(const String& AChemin) const;

  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserGeneriqueV1(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserGeneriqueV1(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserPourTrace(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
};

// ---- Service description -----------------------------------------------------------------------

struct IInfoServiceInvocable : virtual IInterface {
  CY_INTERFACE(IInfoServiceInvocable, "{9CD0A60C-5742-45A3-9147-B151E1CAF5DB}")
  virtual TGUID GetGuid() = 0;
  // Raises ERangeError outside 0..count-1 (indices may come from a peer).
  virtual TInfoMethodeServiceInvocable* GetMethode(Integer AIndice) = 0;
  // Letter case ignored; none when absent.
  virtual TInfoMethodeServiceInvocable* ChercherMethode(const String& ANom) = 0;
  virtual Integer GetNombreMethodes() = 0;
  virtual String GetNom() = 0;
  virtual Integer GetAutorisationsSpeciales() = 0;
  virtual bool EstSansSortie(bool AStrict) = 0;
};

struct IAvecInfoServiceInvocable : virtual IInterface {
  CY_INTERFACE(IAvecInfoServiceInvocable, "{AFF270EC-4244-46DB-965F-6E11AC8CDDD3}")
  virtual IPtr<IInfoServiceInvocable> GetInfoServiceInvocable() = 0;
};

class TInfoServiceInvocable : public TObjetInterfacable,
                              public virtual IInfoServiceInvocable,
                              public virtual IFSTout,
                              public virtual IFSSerialisationGeneriqueV1,
                              public virtual IFSPourTrace {
  CY_CLASSE(TInfoServiceInvocable, TObjetInterfacable)
  CY_INTERFACES(IInfoServiceInvocable, IFSTout, IFSSerialisationGeneriqueV1, IFSPourTrace)
 public:
  // Freed at zero.
  explicit TInfoServiceInvocable(Integer AAutorisationsSpeciales = 0)
      : TObjetInterfacable(true), AutorisationsSpeciales(AAutorisationsSpeciales) {}
  ~TInfoServiceInvocable() override;

  TGUID GuidService;
  std::vector<TInfoMethodeServiceInvocable*> Methodes;  // owned, index = interface slot
  String NomService;
  Integer AutorisationsSpeciales = 0;

  void SetNombreMethodes(Integer N);

  TGUID GetGuid() override { return GuidService; }
  TInfoMethodeServiceInvocable* GetMethode(Integer AIndice) override;
  TInfoMethodeServiceInvocable* ChercherMethode(const String& ANom) override;
  Integer GetNombreMethodes() override { return static_cast<Integer>(Methodes.size()); }
  String GetNom() override { return NomService; }
  Integer GetAutorisationsSpeciales() override { return AutorisationsSpeciales; }
  bool EstSansSortie(bool AStrict) override;

  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserGeneriqueV1(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserGeneriqueV1(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserPourTrace(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
};

CY_RESOURCESTRING(InfoServiceInvocable, SSerialisateursIncompatibles,
                  u"Les types sérialisateurs de paramètres sont incompatibles.");
CY_RESOURCESTRING(InfoServiceInvocable, SCheminParametreInconnu, u"Le chemin de paramètre « %s » ne désigne aucun paramètre.");
CY_RESOURCESTRING(InfoServiceInvocable, SParametreSansSerialisateur, u"Le paramètre « %s » n'a pas de sérialisateur.");
CY_RESOURCESTRING(InfoServiceInvocable, SPasDeSousParametres, u"Le paramètre « %s » n'a pas de sous-paramètres.");

}  // namespace cy

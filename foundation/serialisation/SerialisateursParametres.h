// Parameter serialisers: for each kind of value (interface, object, raw
// bytes, floating, record, string, dynamic / open / fixed-size arrays) its
// layout figures, its in-memory representation, copying and emptying, and its
// wire form through a formatter. What they write is the wire form of calls.
#pragma once

#include "foundation/base/ChainePartagee.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/serialisation/InfoServiceInvocable.h"
#include "foundation/serialisation/ObjetSerialisable.h"

namespace cy {

struct ISerialisateurParametreInterface : virtual IInterface {
  CY_INTERFACE(ISerialisateurParametreInterface, "{19FC36D6-8795-4997-961C-42103E004649}")
  virtual TGUID GetGuid() = 0;
};

// ---- Base --------------------------------------------------------------------------------------

// The four value operations every kind of serialiser gives.
#define CY_OPERATIONS_VALEUR_SERIALISATEUR                                                          \
  void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;               \
  void ViderValeur(void* AValeur, bool ALiberer) override;                                          \
  void SerialiserValeur(TConteneurParametre* C, IFormatter* F, TypeClasseFormatSerialisation AFormat, \
                        bool AEnPlace) override;                                                    \
  void DeserialiserValeur(TConteneurParametre* C, IFormatter* F, TypeClasseFormatSerialisation AFormat, \
                          bool AEnPlace) override;

// The in-memory size and alignment of a serialiser whose values are held as a T.
#define CY_MEMOIRE_SERIALISATEUR(T)                                  \
  Integer GetTailleMemoire() override { return sizeof(T); }          \
  Integer GetAlignementMemoire() override { return alignof(T); }

class TSerialisateurParametre : public TObjetSerialisable,
                                public virtual ISerialisateurParametre,
                                public virtual IFSPourTrace {
  CY_CLASSE(TSerialisateurParametre, TObjetSerialisable)
  CY_INTERFACES(ISerialisateurParametre, IFSPourTrace)
 public:
  // Always freed at zero, whatever the virtual constructor was asked.
  TSerialisateurParametre() : TObjetSerialisable(true) {}

  TConteneurParametre* CreerConteneur(const String& ANom) override;
  void DetruireConteneur(TConteneurParametre* AConteneur, bool ALiberer) override;
  Integer GetTaillePassage() override { return 8; }
  bool NecessiteFinalisation() override { return false; }
  bool EstFlottant() override { return false; }
  Integer NombreArguments() override { return 1; }
  void Preparer() override {}
  bool EstCompatibleAvec(ISerialisateurParametre* AAutre) override;
  void InitialiserValeur(void* AValeur) override;
  void FinaliserValeur(void*) override {}

  virtual void SerialiserDescription(IFormatter* F, TypeClasseFormatSerialisation AFormat);
  void SerialiserPourTrace(IFormatter* F, TypeClasseFormatSerialisation AFormat) final {
    SerialiserDescription(F, AFormat);
  }
};

// ---- Interface ---------------------------------------------------------------------------------

// Value: IPtr<IInterface> holding the interface of GUID Guid (or none).
class TSerialisateurParametreInterface : public TSerialisateurParametre, public virtual ISerialisateurParametreInterface {
  CY_CLASSE(TSerialisateurParametreInterface, TSerialisateurParametre)
  CY_INTERFACES(ISerialisateurParametreInterface)
 public:
  TSerialisateurParametreInterface() = default;
  explicit TSerialisateurParametreInterface(const TGUID& AGuid) : Guid(AGuid) {}
  TGUID Guid;

  TGUID GetGuid() override { return Guid; }
  IPtr<IInterface> GetValeurConteneur(TConteneurParametre* C);
  void SetValeurConteneur(TConteneurParametre* C, IInterface* AValeur);

  CY_OPERATIONS_VALEUR_SERIALISATEUR
  Integer GetTailleValeur() override { return 8; }
  bool NecessiteFinalisation() override { return true; }
  bool EstCompatibleAvec(ISerialisateurParametre* AAutre) override;
  CY_MEMOIRE_SERIALISATEUR(IPtr<IInterface>)
  void InitialiserValeur(void* AValeur) override;
  void FinaliserValeur(void* AValeur) override;

  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override { F->WriteGUID(Guid); }
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation) override { Guid = F->ReadGUID(); }
  void SerialiserDescription(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
};

// ---- Object --------------------------------------------------------------------------------------

// Value: TObject* (none at first); ALiberer destroys the object it drops.
class TSerialisateurParametreObject : public TSerialisateurParametre {
  CY_CLASSE(TSerialisateurParametreObject, TSerialisateurParametre)
 public:
  CY_OPERATIONS_VALEUR_SERIALISATEUR
  Integer GetTailleValeur() override { return 8; }
  CY_MEMOIRE_SERIALISATEUR(TObject*)
};

// ---- Raw bytes and floating values -----------------------------------------------------------------

class TSerialisateurParametreRaw : public TSerialisateurParametre, public virtual IFSSerialisationGeneriqueV1 {
  CY_CLASSE(TSerialisateurParametreRaw, TSerialisateurParametre)
  CY_INTERFACES(IFSSerialisationGeneriqueV1)
 public:
  TSerialisateurParametreRaw() = default;
  // AAlignement -1: ATailleUtile.
  explicit TSerialisateurParametreRaw(Integer ATailleUtile, Integer AAlignement = -1);
  Integer TailleUtile = 0;
  Integer Taille = 0;
  Integer Alignement = 0;
  // A Boolean value: a received byte other than 0 reads as 1, so that no
  // invalid bool reaches the caller's variable. Local to this side (the
  // description's form is a 1-byte raw value either way).
  bool Booleen = false;

  CY_OPERATIONS_VALEUR_SERIALISATEUR
  Integer GetTailleValeur() override { return Taille; }
  Integer GetTaillePassage() override { return Alignement; }
  Integer GetTailleMemoire() override { return Taille; }
  Integer GetAlignementMemoire() override;

  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserGeneriqueV1(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserGeneriqueV1(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserDescription(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
};

class TSerialisateurParametreFlottant : public TSerialisateurParametreRaw {
  CY_CLASSE(TSerialisateurParametreFlottant, TSerialisateurParametreRaw)
 public:
  using TSerialisateurParametreRaw::TSerialisateurParametreRaw;
  TSerialisateurParametreFlottant() = default;
  bool EstFlottant() override { return true; }
};

// ---- String --------------------------------------------------------------------------------------

class TSerialisateurParametreString : public TSerialisateurParametre {
  CY_CLASSE(TSerialisateurParametreString, TSerialisateurParametre)
 public:
  CY_OPERATIONS_VALEUR_SERIALISATEUR
  Integer GetTailleValeur() override { return 8; }
  bool NecessiteFinalisation() override { return true; }
  CY_MEMOIRE_SERIALISATEUR(String)
  void InitialiserValeur(void* AValeur) override;
  void FinaliserValeur(void* AValeur) override;
};

// Value: TChainePartagee (the compact text of row fields); on the wire, the
// same form as a String.
class TSerialisateurParametreChainePartagee : public TSerialisateurParametre {
  CY_CLASSE(TSerialisateurParametreChainePartagee, TSerialisateurParametre)
 public:
  CY_OPERATIONS_VALEUR_SERIALISATEUR
  Integer GetTailleValeur() override { return sizeof(TChainePartagee); }
  bool NecessiteFinalisation() override { return true; }
  Integer GetTailleMemoire() override { return sizeof(TChainePartagee); }
  Integer GetAlignementMemoire() override { return alignof(TChainePartagee); }
  void InitialiserValeur(void* AValeur) override;
  void FinaliserValeur(void* AValeur) override;
};

// ---- Record -------------------------------------------------------------------------------------

class TSerialisateurParametreRecord : public TSerialisateurParametre,
                                      public virtual ISerialisateurAvecSousParametres,
                                      public virtual IFSSerialisationGeneriqueV1 {
  CY_CLASSE(TSerialisateurParametreRecord, TSerialisateurParametre)
  CY_INTERFACES(ISerialisateurAvecSousParametres, IFSSerialisationGeneriqueV1)
 public:
  TSerialisateurParametreRecord() = default;
  ~TSerialisateurParametreRecord() override;
  bool Compacte = false;
  TypeListeInfoParametresServiceInvocable InfoChamps;
  Integer Taille = 0;
  Integer Alignement = 0;

  Integer CreerInfoChamps(Integer N) { return InfoChamps.CreerInfoParametres(N); }
  TInfoParametreServiceInvocable* GetInfoChamp(Integer I) { return InfoChamps.GetInfoParametre(I); }
  // Layout figures of the fields and of the record; the in-memory offsets
  // follow the C++ rules unless they were set from the type's own description
  // (AOffsetsMemoireConnus).
  void CalculerDisposition(bool AOffsetsMemoireConnus = false);

  TypeListeInfoParametresServiceInvocable GetSousParametres() override { return InfoChamps; }
  TConteneurParametre* CreerConteneur(const String& ANom) override;
  void DetruireConteneur(TConteneurParametre* C, bool ALiberer) override;
  CY_OPERATIONS_VALEUR_SERIALISATEUR
  Integer GetTailleValeur() override { return Taille; }
  Integer GetTaillePassage() override { return Alignement; }
  bool NecessiteFinalisation() override;
  Integer GetTailleMemoire() override { return FTailleMemoire; }
  Integer GetAlignementMemoire() override { return FAlignementMemoire; }
  void InitialiserValeur(void* AValeur) override;
  void FinaliserValeur(void* AValeur) override;

  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserGeneriqueV1(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserGeneriqueV1(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserDescription(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;

  // Set by the builder from the type's description: C++ size and alignment.
  Integer FTailleMemoire = 0;
  Integer FAlignementMemoire = 1;
};

// ---- Arrays -------------------------------------------------------------------------------------

class TSerialisateurParametreTableau : public TSerialisateurParametre,
                                      public virtual ISerialisateurAvecSousParametres,
                                      public virtual IFSSerialisationGeneriqueV1 {
  CY_CLASSE(TSerialisateurParametreTableau, TSerialisateurParametre)
  CY_INTERFACES(ISerialisateurAvecSousParametres, IFSSerialisationGeneriqueV1)
 public:
  TSerialisateurParametreTableau();
  ~TSerialisateurParametreTableau() override;

  TInfoParametreServiceInvocable* InfoElements() { return FSousParametres.GetInfoParametre(0); }
  TInfoParametreServiceInvocable* InfoIndices() { return FSousParametres.GetInfoParametre(1); }
  void SetSerialisateurElements(ISerialisateurParametre* ASerialisateur);

  TypeListeInfoParametresServiceInvocable GetSousParametres() override { return FSousParametres; }
  TConteneurParametre* CreerConteneur(const String& ANom) override;
  void DetruireConteneur(TConteneurParametre* C, bool ALiberer) override;
  Integer GetTailleValeur() override { return 8; }
  bool NecessiteFinalisation() override { return true; }

  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserGeneriqueV1(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserGeneriqueV1(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserDescription(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;

 protected:
  // The element at position i of the array value being handled.
  using TypeAdresseElement = void* (*)(void* AContexte, Integer I);
  void SerialiserElements(TConteneurParametre* C, IFormatter* F, TypeClasseFormatSerialisation AFormat, bool AEnPlace,
                          void* AContexte, TypeAdresseElement AElement, Integer N);
  void DeserialiserElements(TConteneurParametre* C, IFormatter* F, TypeClasseFormatSerialisation AFormat,
                            bool AEnPlace, void* AContexte, TypeAdresseElement AElement, Integer N);
  // Raises "Erreur de lecture du flux" when n elements cannot come from the stream.
  void VerifierNombreElements(IFormatter* F, Int64 N);
  ISerialisateurParametre* SerialisateurElements();
  Integer TailleElementMemoire();

  TypeListeInfoParametresServiceInvocable FSousParametres;
};

// Value: TArray<E> (std::vector) of the element's in-memory type. Built from
// the array's type description; a description read from a stream knows the
// vectors of the simple element kinds only.
class TSerialisateurParametreTableauDynamique : public TSerialisateurParametreTableau {
  CY_CLASSE(TSerialisateurParametreTableauDynamique, TSerialisateurParametreTableau)
 public:
  TSerialisateurParametreTableauDynamique() = default;
  explicit TSerialisateurParametreTableauDynamique(PTypeInfo ATypeTableau) : FTypeTableau(ATypeTableau) {}

  CY_OPERATIONS_VALEUR_SERIALISATEUR
  Integer GetTailleMemoire() override;
  Integer GetAlignementMemoire() override;
  void InitialiserValeur(void* AValeur) override;
  void FinaliserValeur(void* AValeur) override;

 private:
  PTypeInfo TypeTableau();
  PTypeInfo FTypeTableau = nullptr;
};

// Value: TypeTableauOuvertBrut; what is read is kept by the container.
class TSerialisateurParametreTableauOuvert : public TSerialisateurParametreTableau {
  CY_CLASSE(TSerialisateurParametreTableauOuvert, TSerialisateurParametreTableau)
 public:
  TConteneurParametre* CreerConteneur(const String& ANom) override;
  CY_OPERATIONS_VALEUR_SERIALISATEUR
  Integer GetTailleValeur() override { return 16; }
  bool NecessiteFinalisation() override { return false; }
  Integer NombreArguments() override { return 2; }
  CY_MEMOIRE_SERIALISATEUR(TypeTableauOuvertBrut)
};

// Value: NombreElements elements laid end to end.
class TSerialisateurParametreTableauTailleFixe : public TSerialisateurParametreTableau {
  CY_CLASSE(TSerialisateurParametreTableauTailleFixe, TSerialisateurParametreTableau)
 public:
  TSerialisateurParametreTableauTailleFixe() = default;
  explicit TSerialisateurParametreTableauTailleFixe(Integer ANombreElements) : NombreElements(ANombreElements) {}
  Integer NombreElements = 0;

  CY_OPERATIONS_VALEUR_SERIALISATEUR
  Integer GetTailleValeur() override;
  Integer GetTaillePassage() override;
  bool NecessiteFinalisation() override { return false; }
  Integer GetTailleMemoire() override;
  Integer GetAlignementMemoire() override;
  void InitialiserValeur(void* AValeur) override;
  void FinaliserValeur(void* AValeur) override;

  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserDescription(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
};

// True when values of both serialisers lie in memory the same way (same kind
// of storage, same sizes, recursively for records and arrays), so that one may
// stand for the other on the same variables.
bool RepresentationsCompatibles(ISerialisateurParametre* A, ISerialisateurParametre* B);

CY_RESOURCESTRING(SerialisateursParametres, SValeurSansRepresentation,
                  u"Les valeurs de type %s n'ont pas de représentation en mémoire connue.");

}  // namespace cy

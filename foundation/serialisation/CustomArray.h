// Serialisable arrays: a growable array of values of one element type with
// settings for sorting, duplicates and element release, a serialised and a
// trace form, and the exchange of elements with parameter objects so that
// generic code can fill or search an array whose element type it only knows
// at run time. TArrayOfString is the array of strings.
#pragma once

#include "foundation/serialisation/CustomParametre.h"

namespace cy {

class TCustomArray;

struct IInstanciateurArray : virtual IInterface {
  CY_INTERFACE(IInstanciateurArray, "{B9AD983F-083C-4B52-9A4A-45B3A69D1595}")
  virtual TCustomArray* InstancierArray(Integer ACapacite, Integer AIncrement) = 0;
};

struct IAvecMetaInfoTypeElements : virtual IInterface {
  CY_INTERFACE(IAvecMetaInfoTypeElements, "{34FF173C-9476-45CB-9B80-4FC4BFC1BC8F}")
  virtual IPtr<IMetaInfo> GetMetaInfoTypeElements() = 0;
  virtual void SetMetaInfoTypeElements(IMetaInfo* AMetaInfo) = 0;
};

struct IAvecClasseArray : virtual IInterface {
  CY_INTERFACE(IAvecClasseArray, "{E00FA0F8-A1A0-4D1A-BE95-3F803C92F015}")
  virtual IPtr<IMetaInfoClasse> GetMetaInfoClasseArray() = 0;
  virtual void SetMetaInfoClasseArray(IMetaInfoClasse* AMetaInfo) = 0;
  virtual void LierClasse(TClass AClasse) = 0;  // does nothing: the first class linked stays
};

class TAvecClasseArray : public TObjetInterfacable, public virtual IAvecClasseArray {
  CY_CLASSE(TAvecClasseArray, TObjetInterfacable)
  CY_INTERFACES(IAvecClasseArray)
 public:
  explicit TAvecClasseArray(IMetaInfoClasse* AMetaInfo = nullptr) : FMetaInfo(AMetaInfo) {}
  IPtr<IMetaInfoClasse> GetMetaInfoClasseArray() override { return IPtr<IMetaInfoClasse>(FMetaInfo); }
  void SetMetaInfoClasseArray(IMetaInfoClasse* AMetaInfo) override { FMetaInfo = AMetaInfo; }
  void LierClasse(TClass) override {}
  IMetaInfoClasse* MetaInfo() const { return FMetaInfo; }

 private:
  IMetaInfoClasse* FMetaInfo;  // not counted
};

class TAvecMetaInfoTypeElements : public TObjetInterfacable, public virtual IAvecMetaInfoTypeElements {
  CY_CLASSE(TAvecMetaInfoTypeElements, TObjetInterfacable)
  CY_INTERFACES(IAvecMetaInfoTypeElements)
 public:
  TAvecMetaInfoTypeElements(IMetaInfo* AType = nullptr, IMetaInfoClasse* AProprietaire = nullptr)
      : FType(AType), FProprietaire(AProprietaire) {}
  ~TAvecMetaInfoTypeElements() override;
  IPtr<IMetaInfo> GetMetaInfoTypeElements() override { return FType; }
  void SetMetaInfoTypeElements(IMetaInfo* AMetaInfo) override { FType = IPtr<IMetaInfo>(AMetaInfo); }

 private:
  IPtr<IMetaInfo> FType;
  IMetaInfoClasse* FProprietaire;
};

// Base of the arrays; owned by its creator (not freed at zero).
class TCustomArray : public TObjetSerialisable, public virtual IFSPourTrace {
  CY_CLASSE(TCustomArray, TObjetSerialisable)
  CY_INTERFACES(IFSPourTrace)
 public:
  explicit TCustomArray(Integer AIncrement = 100);
  ~TCustomArray() override = default;
  void BeforeDestruction() override;

  virtual Integer GetCount() = 0;
  virtual void SetCount(Integer N) = 0;
  virtual Integer GetCapacite() = 0;
  virtual void SetCapacite(Integer N) = 0;
  virtual void ViderElement(Integer AIndice) = 0;
  virtual Integer ComparerElements(Integer I, Integer J, Integer AMode) = 0;
  virtual void SerialiserElement(Integer AIndice, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserElement(Integer AIndice, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void Supprimer(Integer AIndice) = 0;
  virtual bool EstValeurNulle(Integer AIndice) = 0;
  // Copies the settings (nothing when AArray is this array).
  virtual void Assign(TCustomArray* AArray);
  // A new array of the same class, owned by the caller.
  virtual TCustomArray* Cloner();
  virtual void AjouterTout(TCustomArray* AArray) = 0;
  virtual void EnleverTout(TCustomArray* AArray) = 0;
  virtual void Echanger(Integer I, Integer J) = 0;
  virtual void Deplacer(Integer ADe, Integer AVers) = 0;
  virtual void EcrireDansValeur(Integer AIndice, ICustomParametre* AParametre) = 0;
  virtual void AffecterDepuisValeur(Integer AIndice, ICustomParametre* AParametre) = 0;
  virtual void InsererDepuisValeur(ICustomParametre* AParametre, Integer AIndice) = 0;
  virtual Integer AjouterDepuisValeur(ICustomParametre* AParametre) = 0;
  virtual Integer EnleverDepuisValeur(ICustomParametre* AParametre, Integer AMaximum) = 0;
  virtual bool ChercherValeur(ICustomParametre* AParametre, Integer AMode, IInterface* AParam, Integer& AIndice,
                              Integer ADebut, bool AAvant) = 0;

  void Vider();
  void InvaliderTri() { FTrie = false; }

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

  // Attaches the two array instantiators and links the element type.
  static void DeclarerMetaInfo(TClass AClasse, IMetaInfoClasse* AMetaInfo);
  static void LierTypeElements(IMetaInfoClasse* AMetaInfo, IMetaInfo* AType);

  Integer FIncrementTaille;
  bool FLibererElements = false;
  bool FTrie = true;
  Integer FModeComparaison = 0;
  IPtr<IInterface> FParamComparaison;
  bool FToujoursTrie = false;
  bool FDoublonsAutorises = true;

  // Extra places kept beyond the count when a capacity is read from a stream.
  static constexpr Integer kMargeCapaciteLue = 4096;
};

class TInstanciateurArray : public TCustomInstanciateur, public virtual IInstanciateurArray {
  CY_CLASSE(TInstanciateurArray, TCustomInstanciateur)
  CY_INTERFACES(IInstanciateurArray)
 public:
  using TCustomInstanciateur::TCustomInstanciateur;
  TInstanciateurArray() : TCustomInstanciateur(nullptr) {}
  TObject* Instancier() override { return InstancierArray(0, 100); }
  TCustomArray* InstancierArray(Integer ACapacite, Integer AIncrement) override;
};

class TArrayOfString : public TCustomArray {
  CY_CLASSE(TArrayOfString, TCustomArray)
 public:
  explicit TArrayOfString(Integer ACapacite = 0, Integer AIncrement = 100);

  Integer GetCount() override { return FNombreElements; }
  void SetCount(Integer N) override;
  Integer GetCapacite() override { return static_cast<Integer>(FElements.size()); }
  // Never drops elements in use.
  void SetCapacite(Integer N) override;
  void ViderElement(Integer AIndice) override { FElements[static_cast<std::size_t>(AIndice)].clear(); }
  Integer ComparerElements(Integer I, Integer J, Integer AMode) override;
  void SerialiserElement(Integer AIndice, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserElement(Integer AIndice, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Supprimer(Integer AIndice) override;
  bool EstValeurNulle(Integer AIndice) override;
  void Assign(TCustomArray* AArray) override;
  void AjouterTout(TCustomArray* AArray) override;
  void EnleverTout(TCustomArray* AArray) override;
  void Echanger(Integer I, Integer J) override;
  void Deplacer(Integer ADe, Integer AVers) override;
  void EcrireDansValeur(Integer AIndice, ICustomParametre* AParametre) override;
  void AffecterDepuisValeur(Integer AIndice, ICustomParametre* AParametre) override;
  void InsererDepuisValeur(ICustomParametre* AParametre, Integer AIndice) override;
  Integer AjouterDepuisValeur(ICustomParametre* AParametre) override;
  Integer EnleverDepuisValeur(ICustomParametre* AParametre, Integer AMaximum) override;
  bool ChercherValeur(ICustomParametre* AParametre, Integer AMode, IInterface* AParam, Integer& AIndice,
                      Integer ADebut, bool AAvant) override;

  static IPtr<IMetaInfo> DeclarerMetaInfoElement() { return TMethodesString::DeclarerMetaInfo(); }
  static void DeclarerMetaInfo(TClass AClasse, IMetaInfoClasse* AMetaInfo);

  String GetElement(Integer AIndice) const;
  void SetElement(Integer AIndice, const String& AValeur);
  void Inserer(const String& AValeur, Integer AIndice);
  Integer Ajouter(const String& AValeur);
  Integer EnleverOccurrences(const String& AValeur, Integer AMaximum);
  bool Enlever(const String& AValeur) { return EnleverOccurrences(AValeur, -1) > 0; }
  bool ChercherAvecMode(const String& AValeur, Integer AMode, IInterface* AParam, Integer& AIndice, Integer ADebut,
                        bool AAvant);
  bool Chercher(const String& AValeur, Integer& AIndice, Integer ADebut = 0, bool AAvant = true) {
    return ChercherAvecMode(AValeur, FModeComparaison, FParamComparaison.get(), AIndice, ADebut, AAvant);
  }

  // for (const String& S : LTableau) walks the elements in order.
  class TIterateur {
   public:
    explicit TIterateur(const TArrayOfString* ATableau, Integer AIndice) : FTableau(ATableau), FIndiceCourant(AIndice) {}
    bool MoveNext() { return ++FIndiceCourant < FTableau->FNombreElements; }
    String Current() const { return FTableau->GetElement(FIndiceCourant); }
    String operator*() const { return Current(); }
    TIterateur& operator++() {
      ++FIndiceCourant;
      return *this;
    }
    bool operator!=(const TIterateur& A) const { return FIndiceCourant != A.FIndiceCourant; }

   private:
    const TArrayOfString* FTableau;
    Integer FIndiceCourant;
  };
  TIterateur GetEnumerator() const { return TIterateur(this, -1); }
  TIterateur begin() const { return TIterateur(this, 0); }
  TIterateur end() const { return TIterateur(this, FNombreElements); }

 private:
  void InsererA(const String& AValeur, Integer AIndice);
  TArray<String> FElements;
  Integer FNombreElements = 0;
};

}  // namespace cy

// Parameter objects: a named value of one simple type that can be written,
// read, copied and traced on its own, and the filter TFSElements that writes
// only the value. The parameter classes and their value types are linked in
// the meta-information registry both ways.
#pragma once

#include "foundation/serialisation/ExceptionSerialisable.h"
#include "foundation/serialisation/MethodesTypesSimples.h"
#include "foundation/serialisation/ObjetSerialisable.h"

namespace cy {

struct ICustomParametre : virtual IInterface {
  CY_INTERFACE(ICustomParametre, "{1E1B3732-7B06-4F59-AEFD-42FB1C176AE6}")
  virtual String GetNom() = 0;
  virtual void SetNom(const String& ANom) = 0;
  virtual bool GetLibererValeur() = 0;
  virtual void SetLibererValeur(bool ALibererValeur) = 0;
  virtual void AffecterDepuis(ICustomParametre* AAutre) = 0;
};

struct IFSElements : virtual IInterface {
  CY_INTERFACE(IFSElements, "{AAFF827C-3801-422D-9B48-C8EE525F3E50}")
  virtual void SerialiserValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

// Writes only the values of the objects that give IFSElements.
struct TFSElements {
  static TypeClasseFormatSerialisation Classe();
  static void Serialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur);
  static void Deserialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur);
};

// Meta-information links between a parameter class and its value type.
struct IAvecMetaInfoTypeDonnee : virtual IInterface {
  CY_INTERFACE(IAvecMetaInfoTypeDonnee, "{562E19EB-E9DE-4043-8C4C-C79148289B61}")
  virtual IPtr<IMetaInfo> GetMetaInfoTypeDonnee() = 0;
  virtual void SetMetaInfoTypeDonnee(IMetaInfo* AMetaInfo) = 0;
};

struct IAvecClasseParametre : virtual IInterface {
  CY_INTERFACE(IAvecClasseParametre, "{C4474EA3-44F0-4A50-B99A-5DFF3744F4F9}")
  virtual IPtr<IMetaInfoClasse> GetMetaInfoClasseParametre() = 0;
  virtual void SetMetaInfoClasseParametre(IMetaInfoClasse* AMetaInfo) = 0;
  virtual void LierClasse(TClass AClasse) = 0;  // does nothing: the first class linked stays
};

class TAvecClasseParametre : public TObjetInterfacable, public virtual IAvecClasseParametre {
  CY_CLASSE(TAvecClasseParametre, TObjetInterfacable)
  CY_INTERFACES(IAvecClasseParametre)
 public:
  explicit TAvecClasseParametre(IMetaInfoClasse* AMetaInfo = nullptr) : FMetaInfo(AMetaInfo) {}
  IPtr<IMetaInfoClasse> GetMetaInfoClasseParametre() override { return IPtr<IMetaInfoClasse>(FMetaInfo); }
  void SetMetaInfoClasseParametre(IMetaInfoClasse* AMetaInfo) override { FMetaInfo = AMetaInfo; }
  void LierClasse(TClass) override {}
  IMetaInfoClasse* MetaInfo() const { return FMetaInfo; }

 private:
  IMetaInfoClasse* FMetaInfo;  // not counted: the class meta-information outlives the link
};

class TAvecMetaInfoTypeDonnee : public TObjetInterfacable, public virtual IAvecMetaInfoTypeDonnee {
  CY_CLASSE(TAvecMetaInfoTypeDonnee, TObjetInterfacable)
  CY_INTERFACES(IAvecMetaInfoTypeDonnee)
 public:
  TAvecMetaInfoTypeDonnee(IMetaInfo* AType = nullptr, IMetaInfoClasse* AProprietaire = nullptr)
      : FType(AType), FProprietaire(AProprietaire) {}
  // Clears the value type's back-link when it still points at its owner.
  ~TAvecMetaInfoTypeDonnee() override;
  IPtr<IMetaInfo> GetMetaInfoTypeDonnee() override { return FType; }
  void SetMetaInfoTypeDonnee(IMetaInfo* AMetaInfo) override { FType = IPtr<IMetaInfo>(AMetaInfo); }

 private:
  IPtr<IMetaInfo> FType;
  IMetaInfoClasse* FProprietaire;
};

// Base of the parameter objects; always freed at zero.
class TCustomParametre : public TObjetSerialisable,
                         public virtual IFSPourTrace,
                         public virtual IFSElements,
                         public virtual ICustomParametre {
  CY_CLASSE(TCustomParametre, TObjetSerialisable)
  CY_INTERFACES(IFSPourTrace, IFSElements, ICustomParametre)
 public:
  TCustomParametre() : TObjetSerialisable(true) {}

  String GetNom() override { return FNom; }
  void SetNom(const String& ANom) override { FNom = ANom; }
  bool GetLibererValeur() override { return FLibererValeur; }
  void SetLibererValeur(bool ALibererValeur) override { FLibererValeur = ALibererValeur; }
  void AffecterDepuis(ICustomParametre* AAutre) override;

  // Name, flag, then the value.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  // Fields "Nom", "LibererValeur" and "Valeur".
  void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

  // Declares the class and links it with its value type's meta-information.
  static void LierTypeDonnee(IMetaInfoClasse* AMetaInfo, IMetaInfo* AType);

 protected:
  String FNom;
  bool FLibererValeur = false;
};

// A parameter of the value type of family F, exposed as interface I.
template <class I, class F>
class TParametreValeur : public TCustomParametre, public virtual I {
 public:
  using T = typename F::TypeValeur;
  ~TParametreValeur() override { F::Vider(FValeur, FLibererValeur); }

  T GetValeur() override { return FValeur; }
  void SetValeur(const T& AValeur) override {
    F::Vider(FValeur, FLibererValeur);
    FValeur = AValeur;
  }
  void AffecterDepuis(ICustomParametre* AAutre) override {
    TCustomParametre::AffecterDepuis(AAutre);
    IPtr<I> L;
    if (!Supports<I>(AAutre, L)) throw EInvalidCast(SInvalidCast);
    SetValeur(L->GetValeur());
  }
  void SerialiserValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
    F::Serialiser(FValeur, AFormateur, AFormat);
  }
  void DeserialiserValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
    FValeur = F::Deserialiser(AFormateur, AFormat);
  }
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    if (AIID == I::IID) {
      static_cast<I*>(this)->_AddRef();
      *AObj = static_cast<I*>(this);
      return true;
    }
    return TCustomParametre::ChercherInterface(AIID, AObj);
  }
  static void DeclarerMetaInfo(TClass AClasse, IMetaInfoClasse* AMetaInfo) {
    TObjetSerialisable::DeclarerMetaInfo(AClasse, AMetaInfo);
    LierTypeDonnee(AMetaInfo, F::DeclarerMetaInfo().get());
  }

 protected:
  T FValeur{};
};

#define CY_PARAMETRE(Classe, Interface, Famille, Guid, Creation)                      \
  struct Interface : virtual ICustomParametre {                                       \
    CY_INTERFACE(Interface, Guid)                                                     \
    virtual Famille::TypeValeur GetValeur() = 0;                                      \
    virtual void SetValeur(const Famille::TypeValeur& AValeur) = 0;                   \
  };                                                                                  \
  class Classe : public TParametreValeur<Interface, Famille> {                        \
    CY_CLASSE(Classe, TCustomParametre)                                               \
  };                                                                                  \
  IPtr<Interface> Creation(const Famille::TypeValeur& AValeur, const String& ANom)

CY_PARAMETRE(TParametreBooleen, IParametreBooleen, TMethodesBooleen, "{BB724B66-4DB2-412F-97E0-C83D40888493}",
             CreerParametreBooleen);
CY_PARAMETRE(TParametreByte, IParametreByte, TMethodesByte, "{E4119604-CC4E-43F0-B233-9416EAFD138F}",
             CreerParametreByte);
CY_PARAMETRE(TParametreBytes, IParametreBytes, TMethodesBytes, "{60F1DA2A-91F1-40FF-AB3C-C28EB53E8267}",
             CreerParametreBytes);
CY_PARAMETRE(TParametreCardinal, IParametreCardinal, TMethodesCardinal, "{3876637E-0BD0-4A5F-89D1-E4C5525CB419}",
             CreerParametreCardinal);
CY_PARAMETRE(TParametreDateTime, IParametreDateTime, TMethodesDateTime, "{4BE75FF8-C12C-42F6-83D8-71A45509477F}",
             CreerParametreDateTime);
CY_PARAMETRE(TParametreDouble, IParametreDouble, TMethodesDouble, "{5D8B95CA-9F89-477D-84F2-416E4BBA9F0E}",
             CreerParametreDouble);
CY_PARAMETRE(TParametreInt64, IParametreInt64, TMethodesInt64, "{5B2A8738-BB69-4192-A5CF-2179D99F5F71}",
             CreerParametreInt64);
CY_PARAMETRE(TParametreInteger, IParametreInteger, TMethodesInteger, "{F90C7656-A512-40A2-928E-3ECD57D22DBF}",
             CreerParametreInteger);
CY_PARAMETRE(TParametreIntegerDynArray, IParametreIntegerDynArray, TMethodesIntegerDynArray,
             "{B932B854-AE5E-47B2-90A3-0EE48ED04DD3}", CreerParametreIntegerDynArray);
CY_PARAMETRE(TParametreString, IParametreString, TMethodesString, "{6D8697E6-0023-4FFE-B7F1-DEFE28B0A871}",
             CreerParametreString);

#undef CY_PARAMETRE

}  // namespace cy

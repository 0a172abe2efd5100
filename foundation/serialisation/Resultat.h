// Results and errors: how an operation reports how it went (message, error,
// cancellation) with a tree of sub-results; serialisable, and carried by the
// serialisable exception EResultat when a result must be raised.
#pragma once

#include <memory>

#include "foundation/serialisation/ExceptionSerialisable.h"
#include "foundation/serialisation/ObjetSerialisable.h"

namespace cy {

class EResultat;

struct IResultat : virtual IInterface {
  CY_INTERFACE(IResultat, "{AC15BF1D-9D54-4066-8558-52E28EF62EC8}")
  virtual String GetMessage() = 0;
  virtual bool EstErreur() = 0;
  virtual bool EstAnnulation() = 0;
  virtual Integer GetNombreResultats() = 0;
  // The direct sub-results, in insertion order.
  virtual TArray<IPtr<IResultat>> GetResultats() = 0;
  // Every descendant, depth first, parents before their descendants.
  virtual TArray<IPtr<IResultat>> GetTousLesResultats() = 0;
  // A new exception carrying this result (not raised).
  virtual std::unique_ptr<EResultat> CreerException() = 0;
  virtual void AjouterResultat(IResultat* AResultat) = 0;
  virtual void AjouterDans(IResultat* AParent) = 0;
};

struct IErreur : virtual IResultat {
  CY_INTERFACE(IErreur, "{7EDE7C0D-59E9-48A2-9F86-DB5750D81117}")
  // Appends this error to the parent, first created as a TErreur carrying
  // AMessage when there is none.
  virtual void AjouterDansErreur(IPtr<IResultat>& AParent, const String& AMessage) = 0;
};

struct IExceptionAvecResultat : virtual IInterface {
  CY_INTERFACE(IExceptionAvecResultat, "{C275F90D-68F5-418E-82DF-A3280560C496}")
  virtual IPtr<IResultat> GetResultat() = 0;
};

// A result: no message, not an error. Always freed at zero.
class TResultat : public TObjetSerialisable, public virtual IResultat {
  CY_CLASSE(TResultat, TObjetSerialisable)
  CY_INTERFACES(IResultat)
 public:
  TResultat() : TObjetSerialisable(true) {}

  String GetMessage() override { return String(); }
  bool EstErreur() override { return false; }
  bool EstAnnulation() override { return false; }
  Integer GetNombreResultats() override { return static_cast<Integer>(FResultats.size()); }
  TArray<IPtr<IResultat>> GetResultats() override { return FResultats; }
  TArray<IPtr<IResultat>> GetTousLesResultats() override;
  std::unique_ptr<EResultat> CreerException() override;
  void AjouterResultat(IResultat* AResultat) override;
  void AjouterDans(IResultat* AParent) override;

  // Count of sub-results, then each with WriteObjet.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

 private:
  void AjouterDescendants(TArray<IPtr<IResultat>>& AResultat);
  TArray<IPtr<IResultat>> FResultats;
};

class TErreur_ : public TResultat, public virtual IErreur {
  CY_CLASSE(TErreur_, TResultat)
  CY_INTERFACES(IErreur)
 public:
  bool EstErreur() override { return true; }
  void AjouterDansErreur(IPtr<IResultat>& AParent, const String& AMessage) override;
};

class TErreur : public TErreur_ {
  CY_CLASSE(TErreur, TErreur_)
 public:
  TErreur() = default;
  explicit TErreur(String AMessage) : FMessage(std::move(AMessage)) {}
  String GetMessage() override { return FMessage; }
  // The sub-results, then the message.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

 protected:
  String FMessage;
};

// A cancelled operation, told apart from a failure.
class TErreurAnnulation : public TErreur {
  CY_CLASSE(TErreurAnnulation, TErreur)
 public:
  using TErreur::TErreur;
  TErreurAnnulation() = default;
  bool EstAnnulation() override { return true; }
};

// Creates a TErreur (or derived class) as an IResultat.
template <class T = TErreur>
IPtr<IResultat> CreerErreur(const String& AMessage) {
  return IPtr<IResultat>(static_cast<IResultat*>(Construire<T>(AMessage)));
}

// The exception that carries a result; its message is the result's.
class EResultat : public EExceptionSerialisable, public virtual IExceptionAvecResultat {
  CY_EXCEPTION(EResultat, EExceptionSerialisable)
 public:
  explicit EResultat(IResultat* AResultat);
  IPtr<IResultat> GetResultat() override { return FResultat; }
  // Wraps the carried result under AResultat, which becomes the carried one.
  void AjouterResultatParent(IResultat* AResultat);

  // The message, then the result with WriteObjet ("NIL" for none).
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  static void DeclarerMetaInfo(TClass AClasse, IMetaInfoClasse* AMetaInfo);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  IPtr<IResultat> FResultat;
};

class EResultatAnnulation : public EResultat {
  CY_EXCEPTION(EResultatAnnulation, EResultat)
};

class TInstanciateurEResultat : public TCustomInstanciateur {
  CY_CLASSE(TInstanciateurEResultat, TCustomInstanciateur)
 public:
  using TCustomInstanciateur::TCustomInstanciateur;
  TInstanciateurEResultat() : TCustomInstanciateur(nullptr) {}
  // An exception of its class with no result.
  TObject* Instancier() override;
};

// Gathers a sub-error under a parent error created on demand with the message;
// nothing for no sub-error. The IInterface forms require IResultat
// (EInvalidCast otherwise).
void AjouterErreur(IInterface* ASousErreur, IPtr<IResultat>& AParent, const String& AMessage);
void AjouterErreur(IResultat* ASousErreur, IPtr<IResultat>& AParent, const String& AMessage);
template <class... A>
void AjouterErreurFmt(IResultat* ASousErreur, IPtr<IResultat>& AParent, std::u16string_view AFormat, const A&... AArgs) {
  if (ASousErreur && !AParent) AParent = CreerErreur(Format(AFormat, AArgs...));
  AjouterErreur(ASousErreur, AParent, String());
}
template <class... A>
void AjouterErreurFmt(IInterface* ASousErreur, IPtr<IResultat>& AParent, std::u16string_view AFormat, const A&... AArgs) {
  if (!ASousErreur) return;
  IPtr<IResultat> R;
  if (!Supports<IResultat>(ASousErreur, R)) throw EInvalidCast(SInvalidCast);
  AjouterErreurFmt(R.get(), AParent, AFormat, AArgs...);
}

// The result's message, then for every descendant the separator and its message.
String TexteResultat(IResultat* AResultat, bool ADetails = false, const String& ASeparateur = u"\r\n");

}  // namespace cy

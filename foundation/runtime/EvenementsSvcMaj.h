// The events of the update service's journal. Each event writes itself as
// attributes of one XML element (after the "metainfo" attribute that names
// its class) and reads itself back from them; each has a French message.
//
// The 54 event classes are declared once, as data, in EvenementsSvcMaj.cpp:
// every class is a TEvenementSvcMaj with its own class name, attribute list
// and message rule. They are created by class name (TRegistreClasses, the
// meta-information registry) or with CreerEvenementSvcMaj.
#pragma once

#include "foundation/base/TypeInfo.h"
#include "foundation/serialisation/FiltresSerialisationComplementaires.h"
#include "foundation/serialisation/ObjetSerialisable.h"

namespace cy {

struct IEvenementJournal : virtual IFSSerialisableXml {
  CY_INTERFACE(IEvenementJournal, "{E6FE1ADB-25DB-58C4-B9B2-F7DB754D202E}")
  virtual String GetMessage() = 0;
};

CY_ENUM(TypeStatutRelancementServiceWindows, SRSW_Succes, SRSW_Echec, SRSW_Exception, SRSW_DemarrageLongEnCours);
CY_ENUM(TypeStatutEchecArretServiceWindows, SEASW_Echec, SEASW_Exception, SEASW_ArretLongEnCours);

namespace detail_EvenementsSvcMaj {
struct TDescEvenement;
}

// One event: its class's attributes, each held as text, integer or Boolean
// according to the class's description.
class TEvenementSvcMaj : public TObjetSerialisable, public virtual IEvenementJournal {
  CY_CLASSE(TEvenementSvcMaj, TObjetSerialisable)
  CY_INTERFACES(IEvenementJournal, IFSSerialisableXml)
 public:
  void SerialiserDansXml(TNoeudXml AElement) override;
  // Raises EConvertError for an integer or Boolean attribute that is missing
  // or not readable (the exit code of a failed process stop reads as 0).
  void DeserialiserDepuisXml(TNoeudXml AElement) override;
  String GetMessage() override;

  // The attributes by their names, as the class declares them; an unknown
  // name raises EArgumentException.
  String GetTexte(const String& AAttribut) const;
  Integer GetEntier(const String& AAttribut) const;
  bool GetBooleen(const String& AAttribut) const;
  void SetTexte(const String& AAttribut, const String& AValeur);
  // Integers, and the ordinal of a status attribute.
  void SetEntier(const String& AAttribut, Integer AValeur);
  void SetBooleen(const String& AAttribut, bool AValeur);
  // The attribute names of the class, in order.
  TArray<String> NomsAttributs() const;

 protected:
  explicit TEvenementSvcMaj(const detail_EvenementsSvcMaj::TDescEvenement* ADescription);
  TEvenementSvcMaj() = default;

 private:
  struct TValeur {
    String Texte;
    Integer Entier = 0;
    bool Booleen = false;
  };
  std::size_t Indice(const String& AAttribut) const;
  const detail_EvenementsSvcMaj::TDescEvenement* FDescription = nullptr;
  TArray<TValeur> FValeurs;
};

// A failure to reach the Internet, with its HTTP error code.
class TEvenementErrConnecWinHttp final : public TEvenementSvcMaj {
  CY_CLASSE(TEvenementErrConnecWinHttp, TEvenementSvcMaj)
 public:
  TEvenementErrConnecWinHttp();
  explicit TEvenementErrConnecWinHttp(Integer ACodeErreur);
};

// An event of the class of that name (one of the 54); none for another name.
IPtr<IEvenementJournal> CreerEvenementSvcMaj(const String& ANomClasse);
// The 54 class names, in declaration order.
TArray<String> NomsClassesEvenementsSvcMaj();

}  // namespace cy

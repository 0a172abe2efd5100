// The errors of the update service's operations: results that cross the
// channel, re-created on the receiving side by their class names, each with
// its French message.
#pragma once

#include "foundation/serialisation/Resultat.h"

namespace cy {

struct IErreurTypeMimeNonValide : virtual IInterface {
  CY_INTERFACE(IErreurTypeMimeNonValide, "{78D86EC1-8609-4030-9B20-338C6A8262D1}")
  // The content of the response, which the message does not show.
  virtual String GetContenuReponse() = 0;
};

// The version asked for is not available.
class TSvcMajErreurVersionInexistante : public TErreur {
  CY_CLASSE(TSvcMajErreurVersionInexistante, TErreur)
 public:
  TSvcMajErreurVersionInexistante() = default;
  explicit TSvcMajErreurVersionInexistante(String AVersion) : FVersion(std::move(AVersion)) {}
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  String GetMessage() override;
  String FVersion;
};

// The version asked for is already being downloaded.
class TSvcMajErreurVersionEnCours : public TErreur {
  CY_CLASSE(TSvcMajErreurVersionEnCours, TErreur)
 public:
  TSvcMajErreurVersionEnCours() = default;
  explicit TSvcMajErreurVersionEnCours(String AVersion) : FVersion(std::move(AVersion)) {}
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  String GetMessage() override;
  String FVersion;
};

// The download server could not be reached.
class TSvcMajErreurConnecWinHttp : public TErreur {
  CY_CLASSE(TSvcMajErreurConnecWinHttp, TErreur)
 public:
  TSvcMajErreurConnecWinHttp() = default;
  explicit TSvcMajErreurConnecWinHttp(Integer ACodeErreur) : FCodeErreur(ACodeErreur) {}
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  String GetMessage() override;
  Integer FCodeErreur = 0;
};

// Not enough free space on the drive for the download.
class TSvcMajErreurPlaceDisqueInsuffisante : public TErreur {
  CY_CLASSE(TSvcMajErreurPlaceDisqueInsuffisante, TErreur)
 public:
  TSvcMajErreurPlaceDisqueInsuffisante() = default;
  TSvcMajErreurPlaceDisqueInsuffisante(Integer APlaceLibreMo, String ALecteur)
      : FPlaceLibreMo(APlaceLibreMo), FLecteur(std::move(ALecteur)) {}
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  String GetMessage() override;
  Integer FPlaceLibreMo = 0;
  String FLecteur;
};

// The download answered with an unexpected MIME type.
class TSvcMajErreurTypeMimeNonValide : public TErreur, public virtual IErreurTypeMimeNonValide {
  CY_CLASSE(TSvcMajErreurTypeMimeNonValide, TErreur)
  CY_INTERFACES(IErreurTypeMimeNonValide)
 public:
  TSvcMajErreurTypeMimeNonValide() = default;
  TSvcMajErreurTypeMimeNonValide(String ATypeMime, String AContenuReponse)
      : FTypeMime(std::move(ATypeMime)), FContenuReponse(std::move(AContenuReponse)) {}
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  String GetMessage() override;
  String GetContenuReponse() override { return FContenuReponse; }
  String FTypeMime;
  String FContenuReponse;
};

// The downloaded file is not correctly signed.
class TSvcMajErreurFichierNonSigne : public TErreur {
  CY_CLASSE(TSvcMajErreurFichierNonSigne, TErreur)
 public:
  TSvcMajErreurFichierNonSigne() = default;
  explicit TSvcMajErreurFichierNonSigne(String ACodeErreur) : FCodeErreur(std::move(ACodeErreur)) {}
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  String GetMessage() override;
  String FCodeErreur;
};

// Running processes prevent the installation.
class TSvcMajErreurInstallation : public TErreur {
  CY_CLASSE(TSvcMajErreurInstallation, TErreur)
 public:
  TSvcMajErreurInstallation() = default;
  explicit TSvcMajErreurInstallation(String AProcessus) : FProcessus(std::move(AProcessus)) {}
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  String GetMessage() override;
  String FProcessus;
};

// The service cannot check the signatures of what it downloads.
class TSvcMajErreurSignature : public TErreur {
  CY_CLASSE(TSvcMajErreurSignature, TErreur)
 public:
  String GetMessage() override;
};

// The eight class names, in registration order.
TArray<String> NomsClassesErreursSvcMaj();

}  // namespace cy

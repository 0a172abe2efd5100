// The system-service parameters of a secondary server of the product (the
// web service among them): the multi-server service parameters, with the
// server's name part of the title and the unit dependencies this platform
// gives for the system's own.
#pragma once

#include "foundation/runtime/ServiceNT.h"

namespace cy {

// The unit dependencies of a service's declared dependencies: "HTTP" (the
// system's kernel HTTP driver, which this platform does not have: the HTTP
// layer runs inside the process) stands for the network, which every unit
// already waits for (network-online.target), so it adds nothing; any other
// name is kept.
TArray<String> DependancesUniteSysteme(const TArray<String>& ADependances);

class TParametresServicesNTServeurSecondaire : public TParametresServicesNTMultiServeur {
  CY_CLASSE(TParametresServicesNTServeurSecondaire, TParametresServicesNTMultiServeur)
 public:
  // ANomServeur is the server's key; ANomExplicite (may be empty) its name
  // in the title; AAccesBaseUtilisateurs (the user-base manager) is kept;
  // ANombre is kept. The login and the password stay obfuscated.
  TParametresServicesNTServeurSecondaire(IInformationApplication* AInformation, IGestionArretApp* AGestionArret,
                                         IInterface* AAccesBaseUtilisateurs, const String& ANomServeur,
                                         const String& APrefixe, const String& ATitreProduit,
                                         const String& ADescription, const String& AExecutable,
                                         const TArray<String>& ADependances, Integer ANombre,
                                         const TypeLoginOffusque& ALogin, const TypeMotDePasseOffusque& AMotDePasse,
                                         const String& ANomExplicite);

  // The explicit name when one was given, otherwise the server's key.
  String GetLibelleServeur() override;
  // The dependencies as declared (GetDependances gives those of the unit).
  const TArray<String>& GetDependancesDeclarees() const noexcept { return FDependancesDeclarees; }
  const IPtr<IInterface>& GetAccesBaseUtilisateurs() const noexcept { return FAccesBaseUtilisateurs; }
  Integer GetNombre() const noexcept { return FNombre; }

 private:
  IPtr<IInterface> FAccesBaseUtilisateurs;
  String FNomServeur;
  String FNomExplicite;
  TArray<String> FDependancesDeclarees;
  Integer FNombre;
};

}  // namespace cy

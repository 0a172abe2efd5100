// The two interfaces through which the program writes ZIP archives (IZipper)
// and reads them (IUnZipper); TBVZipper and TBVUnZipper implement them.
#pragma once

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/system/BVZipFile.h"

namespace cy {

struct IZipper : virtual IInterface {
  CY_INTERFACE(IZipper, "{9BE01F22-A9A7-477D-8AA8-9DC121BBBF3E}")
  // Opens the file for adding when it exists, else creates it.
  virtual void Ouvrir(const String& AFichier) = 0;
  virtual void OuvrirFlux(TStream* AFlux) = 0;
  virtual void OuvrirFluxEcriture(TStream* AFlux) = 0;
  virtual void Fermer() = 0;
  virtual void AjouterOctets(const String& ANom, const TBytes& AOctets) = 0;
  // Rewinds the stream and adds its whole content.
  virtual void AjouterFlux(const String& ANom, TStream* AFlux) = 0;
  virtual void AjouterFichierDisque(const String& AFichier, const String& ANom) = 0;
  virtual void PreAllouer(Int64 ATailleAttendue) = 0;
  virtual void AjouterFluxCompresse(const String& ANom, TStream* AFlux) = 0;
  virtual void SansEffet1() = 0;
  // The entry in the compressed exchange form, owned by the caller.
  virtual TMemoryStream* RecupererFluxCompresse(Integer AIndex) = 0;
  virtual Int64 Taille() = 0;
  virtual Integer NombreFichiers() = 0;
  virtual Integer IndexOf(const String& ANom) = 0;
  virtual Cardinal CRC32Fichier(Integer AIndex) = 0;
  virtual Cardinal DecalageEnTeteLocal(Integer AIndex) = 0;
  virtual bool ToujoursVrai() = 0;
  virtual bool EstOuvert() = 0;
  virtual void ChangerDateDerniereModification(Integer AIndex, Cardinal ADateDos) = 0;
  virtual void ChangerExternalAttributes(Integer AIndex, Cardinal AValeur) = 0;
  virtual void SansEffet2() = 0;
};

// Options of the reader.
inline constexpr Byte cOptionUnZipAvecRepertoires = 0x01;    // masks also take directory entries
inline constexpr Byte cOptionUnZipRecreerArborescence = 0x02;  // re-create the entries' sub-folders

struct IUnZipper : virtual IInterface {
  CY_INTERFACE(IUnZipper, "{6BF9E323-231A-4BE4-B8D1-46CE0DC76560}")
  virtual void Ouvrir(const String& AFichier) = 0;
  // The stream stays the caller's.
  virtual void OuvrirFlux(TStream* AFlux) = 0;
  virtual void OuvrirFluxLecture(TStream* AFlux) = 0;
  virtual void Fermer() = 0;
  virtual void ExtraireTout() = 0;
  virtual void ExtraireMasques(const String& AMasques) = 0;
  virtual void ExtraireFichier(const String& ANom) = 0;
  virtual void ExtraireIndice(Integer AIndex) = 0;
  virtual void ExtraireVersFlux(const String& ANom, TStream* AFlux) = 0;
  virtual void ExtraireIndiceVersFlux(Integer AIndex, TStream* AFlux) = 0;
  virtual void ExtraireIndiceSousNom(Integer AIndex, const String& ANomImpose) = 0;
  virtual TMemoryStream* RecupererFluxCompresse(Integer AIndex) = 0;
  virtual void Selectionner(const String& AMasques, bool AMasqueUnique) = 0;
  virtual void ViderSelection() = 0;
  virtual Integer NombreFichiers() = 0;
  virtual Integer IndexOf(const String& ANom) = 0;
  virtual String NomFichier(Integer AIndex) = 0;
  virtual String NomFichierWindows(Integer AIndex) = 0;
  virtual bool EstSelectionne(Integer AIndex) = 0;
  virtual bool EstOuvert() = 0;
  virtual TArray<Integer> IndicesSelectionnes() = 0;
  virtual String GetRepertoireDestination() = 0;
  virtual void SetRepertoireDestination(const String& ADossier) = 0;
  virtual void SetOptions(Byte AOptions) = 0;
  virtual TEvenementProgressionZip GetOnProgression() = 0;
  virtual void SetOnProgression(const TEvenementProgressionZip& AEvenement) = 0;
  virtual TEvenementProgressionZip GetEvenement2() = 0;
  virtual void SetEvenement2(const TEvenementProgressionZip& AEvenement) = 0;
  virtual TEvenementProgressionZip GetEvenement3() = 0;
  virtual void SetEvenement3(const TEvenementProgressionZip& AEvenement) = 0;
};

// Creation of the implementations.
IPtr<IZipper> CreerZipper();
IPtr<IUnZipper> CreerUnZipper();

}  // namespace cy

// TBVZipper: the archive writer behind IZipper, over its own TBVZipFile.
#pragma once

#include "foundation/system/I_Zipper.h"

namespace cy {

class TBVZipper : public TObjetInterfacable, public virtual IZipper {
  CY_CLASSE(TBVZipper, TObjetInterfacable)
  CY_INTERFACES(IZipper)
 public:
  TBVZipper();
  ~TBVZipper() override;

  void Ouvrir(const String& AFichier) override;
  void OuvrirFlux(TStream* AFlux) override { FZip->Open(AFlux, zmWrite); }
  void OuvrirFluxEcriture(TStream* AFlux) override { FZip->Open(AFlux, zmWrite); }
  void Fermer() override { FZip->Close(); }
  void AjouterOctets(const String& ANom, const TBytes& AOctets) override { FZip->Add(AOctets, ANom); }
  void AjouterFlux(const String& ANom, TStream* AFlux) override;
  void AjouterFichierDisque(const String& AFichier, const String& ANom) override { FZip->AddFile(AFichier, ANom); }
  void PreAllouer(Int64 ATailleAttendue) override { FZip->GererPreAllocation(ATailleAttendue); }
  void AjouterFluxCompresse(const String& ANom, TStream* AFlux) override;
  void SansEffet1() override {}
  TMemoryStream* RecupererFluxCompresse(Integer AIndex) override { return FZip->RecupererFluxCompresse(AIndex); }
  Int64 Taille() override { return FZip->Size(); }
  Integer NombreFichiers() override { return FZip->FileCount(); }
  Integer IndexOf(const String& ANom) override { return FZip->IndexOf(ANom); }
  Cardinal CRC32Fichier(Integer AIndex) override { return FZip->FileInfo(AIndex).CRC32; }
  Cardinal DecalageEnTeteLocal(Integer AIndex) override { return FZip->FileInfo(AIndex).LocalHeaderOffset; }
  bool ToujoursVrai() override { return true; }
  bool EstOuvert() override { return FZip->Mode() != zmClosed; }
  void ChangerDateDerniereModification(Integer AIndex, Cardinal ADateDos) override {
    FZip->ChangerDateDerniereModification(AIndex, ADateDos);
  }
  void ChangerExternalAttributes(Integer AIndex, Cardinal AValeur) override {
    FZip->ChangerExternalAttributes(AIndex, AValeur);
  }
  void SansEffet2() override {}

  TBVZipFile* Archive() { return FZip; }

 private:
  TBVZipFile* FZip;
};

}  // namespace cy

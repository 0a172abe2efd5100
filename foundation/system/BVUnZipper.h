// TBVUnZipper: the archive reader behind IUnZipper. Extraction never writes
// outside the destination folder: absolute names, drive names, ".."
// components, control characters and symbolic-link entries are refused, and
// every file is written to a temporary name and renamed once its size and CRC
// have been checked.
#pragma once

#include "foundation/system/I_Zipper.h"

namespace cy {

class TBVUnZipper : public TObjetInterfacable, public virtual IUnZipper {
  CY_CLASSE(TBVUnZipper, TObjetInterfacable)
  CY_INTERFACES(IUnZipper)
 public:
  TBVUnZipper();
  ~TBVUnZipper() override;

  void Ouvrir(const String& AFichier) override;
  void OuvrirFlux(TStream* AFlux) override;
  void OuvrirFluxLecture(TStream* AFlux) override { OuvrirFlux(AFlux); }
  void Fermer() override;
  // Checks every name first: a hostile archive writes nothing.
  void ExtraireTout() override;
  void ExtraireMasques(const String& AMasques) override;
  void ExtraireFichier(const String& ANom) override { ExtraireIndice(FZip->IndexOf(ANom)); }
  void ExtraireIndice(Integer AIndex) override;
  void ExtraireVersFlux(const String& ANom, TStream* AFlux) override;
  void ExtraireIndiceVersFlux(Integer AIndex, TStream* AFlux) override;
  void ExtraireIndiceSousNom(Integer AIndex, const String& ANomImpose) override;
  TMemoryStream* RecupererFluxCompresse(Integer AIndex) override { return FZip->RecupererFluxCompresse(AIndex); }
  void Selectionner(const String& AMasques, bool AMasqueUnique) override;
  void ViderSelection() override { FSelection.clear(); }
  Integer NombreFichiers() override { return FZip->FileCount(); }
  Integer IndexOf(const String& ANom) override { return FZip->IndexOf(ANom); }
  String NomFichier(Integer AIndex) override;
  String NomFichierWindows(Integer AIndex) override { return NomFichier(AIndex); }
  bool EstSelectionne(Integer AIndex) override;
  bool EstOuvert() override { return FZip->Mode() != zmClosed; }
  TArray<Integer> IndicesSelectionnes() override { return FSelection; }
  String GetRepertoireDestination() override { return FDestination; }
  void SetRepertoireDestination(const String& ADossier) override { FDestination = ADossier; }
  void SetOptions(Byte AOptions) override { FOptions = AOptions; }
  TEvenementProgressionZip GetOnProgression() override { return FOnProgression; }
  void SetOnProgression(const TEvenementProgressionZip& AEvenement) override;
  TEvenementProgressionZip GetEvenement2() override { return {}; }
  void SetEvenement2(const TEvenementProgressionZip&) override {}
  TEvenementProgressionZip GetEvenement3() override { return {}; }
  void SetEvenement3(const TEvenementProgressionZip&) override {}

  // Whether an entry name matches one mask ("*", "?", folder part, drive or
  // share part of the mask ignored, case ignored), or a ";"-separated list.
  static bool CorrespondMasque(const String& AMasque, const String& ANomEntree, bool AEstRepertoire);
  static bool CorrespondListeMasques(const String& AMasques, const String& ANomEntree, bool AEstRepertoire);
  // Pattern matching of a text ("*" any run, "?" one character).
  static bool CorrespondMotif(const String& AMotif, const String& ATexte);
  // The checked relative path of an entry name ("/" separators); raises
  // EZipException when it would lead outside the destination.
  static String NomRelatifSur(const String& ANom);

  TBVZipFile* Archive() { return FZip; }

 private:
  bool EstRepertoire(Integer AIndex);
  void VerifierLecture();
  // The checked target of an entry, its folders created.
  String Cible(const String& ARelatif);
  void ExtraireVers(Integer AIndex, const String& ARelatif);
  // The relative target of an entry with the current options.
  String Relatif(Integer AIndex);
  // Raises when the entry could not be extracted safely (checked before any write).
  void VerifierEntree(Integer AIndex, const String& ARelatif);

  TBVZipFile* FZip;
  String FDestination;
  Byte FOptions = 0;
  bool FFluxAppelant = false;
  TArray<Integer> FSelection;
  TEvenementProgressionZip FOnProgression;
};

CY_RESOURCESTRING(BVUnZipper, SZipNomRefuse, u"Nom d'entrée refusé dans l'archive zip : %s");

}  // namespace cy

#include "domain/vocabulaire/ExtracteurArchive.h"

#include <algorithm>

#include "domain/vocabulaire/I_AdminJournalEvenement.h"
#include "domain/vocabulaire/UtilitairesZLib.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/base/Format.h"
#include "foundation/system/BVUnZipper.h"

namespace cy {

namespace detail_ExtracteurArchive {

// The descriptor is a few kilobytes; anything much larger is not one. Its
// bound does not follow the entries' setting, which callers may narrow to the
// size of the one file they expect.
constexpr Int64 cTailleMaxDescriptif = Int64(16) << 20;

// The processing code of an extraction, as the reader's callback reports it.
constexpr Integer cZipProcessExtraction = 2;

// The reader's options: 2 re-creates the entries' folders, 3 also takes the
// folder entries (before an extraction to files).
constexpr Byte cOptionsLecteurStandard = cOptionUnZipRecreerArborescence;
constexpr Byte cOptionsExtractionPhysique = cOptionUnZipAvecRepertoires | cOptionUnZipRecreerArborescence;

bool EstNomDossier(const String& ANom) { return !ANom.empty() && (ANom.back() == u'\\' || ANom.back() == u'/'); }

// Writes through to a stream and refuses to go past a number of bytes: an
// entry inflating beyond the limit stops there, whatever its header says.
class TFluxBorne : public TStream {
  CY_CLASSE(TFluxBorne, TStream)
 public:
  TFluxBorne(TStream& ACible, Int64 AMaximum, const String& ANomEntree)
      : FCible(ACible), FMaximum(AMaximum), FNomEntree(ANomEntree) {}
  Int64 Read(void*, Int64) override { return 0; }
  Int64 Write(const void* ABuffer, Int64 ANombre) override {
    if (ANombre > FMaximum - FEcrits) throw EZipException(SEntreeArchiveTropGrande, FMaximum, FNomEntree);
    const Int64 N = FCible.Write(ABuffer, ANombre);
    FEcrits += N;
    return N;
  }
  Int64 Seek(Int64 ADecalage, TSeekOrigin AOrigine) override { return FCible.Seek(ADecalage, AOrigine); }
  Int64 GetSize() override { return FCible.GetSize(); }
  void SetSize(Int64 ATaille) override { FCible.SetSize(ATaille); }

 private:
  TStream& FCible;
  Int64 FMaximum;
  Int64 FEcrits = 0;
  String FNomEntree;
};

// Entry AIndice written to AFlux, never more than AMaximum bytes. Our own
// reader tells the declared size first, so a bomb is refused before inflating.
void LireEntreeBornee(IUnZipper& AUnZipper, Integer AIndice, TStream& AFlux, Int64 AMaximum, const String& ANom) {
  if (auto* LLecteur = dynamic_cast<TBVUnZipper*>(&AUnZipper)) {
    if (AIndice >= 0 && AIndice < LLecteur->NombreFichiers() &&
        static_cast<Int64>(LLecteur->Archive()->FileInfo(AIndice).UncompressedSize) > AMaximum)
      throw EZipException(SEntreeArchiveTropGrande, AMaximum, ANom);
  }
  TFluxBorne LFlux(AFlux, AMaximum, ANom);
  AUnZipper.ExtraireIndiceVersFlux(AIndice, &LFlux);
}

}  // namespace detail_ExtracteurArchive

using namespace detail_ExtracteurArchive;

// ---- TEmplacementAArchiver ---------------------------------------------------------------------

TEmplacementAArchiver::TEmplacementAArchiver() : FStreamExtrait(Construire<TMemoryStream>()) {}

TEmplacementAArchiver::~TEmplacementAArchiver() {
  if (FGestionMemoire && FStreamExtrait) FStreamExtrait->Free();
}

TStream* TEmplacementAArchiver::StreamExtrait() const {
  return FExtracteurItemVersFichierPhysique ? nullptr : FStreamExtrait;
}

String TEmplacementAArchiver::NomFichierExtrait() const {
  return FExtracteurItemVersFichierPhysique ? String() : FNomFichierExtrait;
}

void TEmplacementAArchiver::SetStreamExtrait(TStream* AFlux) {
  if (AFlux && AFlux == FStreamExtrait) return;
  if (FGestionMemoire && FStreamExtrait) FStreamExtrait->Free();
  FStreamExtrait = nullptr;
  // None given: the location goes back to a stream of its own.
  FGestionMemoire = !AFlux;
  FStreamExtrait = AFlux ? AFlux : Construire<TMemoryStream>();
}

Int64 TEmplacementAArchiver::TailleMaxEntree() const {
  return FExtracteur ? FExtracteur->TailleMaxEntree() : static_cast<Int64>(TailleMaxDecompression());
}

void TEmplacementAArchiver::ExecuteExtraction(IUnZipper& AUnZipper, const TNoeudXml& ANoeudRacine,
                                              TypeParcoursExtraction AType) {
  if (AType == TPE_PourAnalyseCoherence) return;
  FExtractionEffectuee = false;
  // The location's element: the first child of the root named after the
  // location (walked rather than selected, so that no name ever becomes part
  // of an XPath expression).
  const String LNom = GetNomNoeud();
  TNoeudXml LEmplacement;
  for (TNoeudXml N = ANoeudRacine ? ANoeudRacine.FirstChild() : TNoeudXml(); N; N = N.NextSibling())
    if (N.NodeType() == TypeNoeudXml::Element && N.NodeName() == LNom) {
      LEmplacement = N;
      break;
    }
  if (!LEmplacement) return;
  const String LNomNoeud = LEmplacement.NodeName();
  const TListeNoeudsXml L = LEmplacement.SelectNodes(Format(u"descendant-or-self::*[@%s]", String(u"Emplacement")));
  for (Integer I = 0; I < L.Length(); ++I) {
    const TNoeudXml E = L.Item(I);
    const String LValeur = E.GetAttribute(u"Emplacement");
    switch (AType) {
      case TPE_PourExtraction:
        ExtraireFichiers(AUnZipper, LNomNoeud, E, LValeur);
        break;
      case TPE_PourMiseTags:
        SelectionnerFichiers(AUnZipper, LNomNoeud, E, LValeur);
        break;
      case TPE_PourSimulation:
        SimulerExtractionFichiers(AUnZipper, LNomNoeud, E, LValeur);
        break;
      default:
        break;
    }
    // One file in memory: the first element that gave it ends the walk.
    if (!FExtracteurItemVersFichierPhysique && FExtractionEffectuee) return;
  }
  FinParcours(AType, LEmplacement);
}

void TEmplacementAArchiver::ExtraireFichiers(IUnZipper& AUnZipper, const String&, const TNoeudXml&,
                                             const String& AEmplacement) {
  SelectionnerEtTraiter(AUnZipper, AEmplacement, GetFiltres(), GetModificateursNomFichier(), TPE_PourExtraction);
}

void TEmplacementAArchiver::SelectionnerFichiers(IUnZipper&, const String&, const TNoeudXml&, const String&) {}

void TEmplacementAArchiver::SimulerExtractionFichiers(IUnZipper& AUnZipper, const String&, const TNoeudXml&,
                                                      const String& AEmplacement) {
  if (!FExtracteurItemVersFichierPhysique) return;
  SelectionnerEtTraiter(AUnZipper, AEmplacement, GetFiltres(), GetModificateursNomFichier(), TPE_PourSimulation);
}

TArray<IPtr<IModificateurNomFichier>> TEmplacementAArchiver::GetModificateursNomFichier() { return {}; }

void TEmplacementAArchiver::FinParcours(TypeParcoursExtraction, const TNoeudXml&) {}

TArray<String> TEmplacementAArchiver::GetFiltres() { return {u"**.*", u"*.*"}; }

void TEmplacementAArchiver::Initialiser(IZipper&) {}

TNoeudXml TEmplacementAArchiver::AjouterAuDescriptif(TNoeudXml ANoeud) {
  return ANoeud.AppendChild(ANoeud.OwnerDocument().CreateElement(GetNomNoeud()));
}

void TEmplacementAArchiver::SelectionnerEtTraiter(IUnZipper& AUnZipper, const String& ACheminBase,
                                                  const TArray<String>& AFiltres,
                                                  const TArray<IPtr<IModificateurNomFichier>>& AModificateurs,
                                                  TypeParcoursExtraction AType) {
  if (AType == TPE_PourSimulation && !FExtracteurItemVersFichierPhysique) return;
  AUnZipper.ViderSelection();
  if (FExtracteurItemVersFichierPhysique) {
    AUnZipper.SetOptions(cOptionsExtractionPhysique);
  } else if (FGestionMemoire) {
    if (FStreamExtrait) FStreamExtrait->Free();
    FStreamExtrait = nullptr;
    FStreamExtrait = Construire<TMemoryStream>();
  }
  for (String LFiltre : AFiltres) {
    if (EndsStr(u"\\", ACheminBase) && StartsStr(u"\\", LFiltre)) LFiltre.erase(0, 1);
    String LMasque = ACheminBase + LFiltre;
    // Entry names are relative: a mask starting at the archive's root loses its separator.
    if (StartsStr(u"\\", LMasque) && !StartsStr(u"\\\\", LMasque)) LMasque.erase(0, 1);
    AUnZipper.Selectionner(LMasque, true);
  }
  if (AType == TPE_PourMiseTags) return;
  for (const Integer I : AUnZipper.IndicesSelectionnes()) {
    const String LNomZip = AUnZipper.NomFichier(I);
    if (AType == TPE_PourExtraction && !FExtracteurItemVersFichierPhysique) {
      // Folder entries hold no file to take.
      if (EstNomDossier(LNomZip)) continue;
      if (ExtraireEnMemoire(AUnZipper, I, LNomZip)) return;
      continue;
    }
    String LNom = LNomZip;
    for (const auto& M : AModificateurs)
      if (M) LNom = M->ModifierNomFichier(LNom);
    if (AType == TPE_PourSimulation) {
      // The dry run raises on the first name that could not be written.
      String LRelatif = TBVUnZipper::NomRelatifSur(LNom);
      if (EstNomDossier(LNom)) LRelatif += u'/';
      FExtracteurItemVersFichierPhysique->SimulerExtraction(LRelatif);
      continue;
    }
    if (EstNomDossier(LNomZip)) continue;  // the files' folders are created with them
    ExtraireVersFichier(AUnZipper, I, LNomZip, LNom);
  }
}

bool TEmplacementAArchiver::ExtraireEnMemoire(IUnZipper& AUnZipper, Integer AIndice, const String& ANomZip) {
  const Int64 LDebut = FStreamExtrait->GetPosition();
  try {
    LireEntreeBornee(AUnZipper, AIndice, *FStreamExtrait, TailleMaxEntree(), ANomZip);
  } catch (const Exception&) {
    // Nothing of a failed entry stays in the stream.
    FStreamExtrait->SetSize(LDebut);
    FStreamExtrait->SetPosition(LDebut);
    if (!FExtracteur || !FExtracteur->SurErreurEntree(ANomZip)) throw;
    return false;
  }
  if (FGestionMemoire) FStreamExtrait->SetPosition(0);
  FNomFichierExtrait = ANomZip;
  FExtractionEffectuee = true;
  if (FExtracteur) FExtracteur->ApresTraitementEntree(ANomZip, cZipProcessExtraction);
  return true;
}

void TEmplacementAArchiver::ExtraireVersFichier(IUnZipper& AUnZipper, Integer AIndice, const String& ANomZip,
                                                const String& ANom) {
  try {
    // The name comes from the archive: relative, no "..", no control
    // character; the physical extractor checks again that the file stays
    // inside its folder once links are resolved.
    const String LRelatif = TBVUnZipper::NomRelatifSur(ANom);
    TBytesStream LContenu;
    Int64 LBorne = TailleMaxEntree();
    if (FExtracteur) LBorne = std::min(LBorne, FExtracteur->TailleMaxTotale() - FExtracteur->FTailleEcrite);
    LireEntreeBornee(AUnZipper, AIndice, LContenu, std::max<Int64>(LBorne, 0), ANomZip);
    const Int64 LTaille = LContenu.GetSize();
    FExtracteurItemVersFichierPhysique->ExtraireOctets(LContenu.Extraire(), LRelatif);
    if (FExtracteur) FExtracteur->FTailleEcrite += LTaille;
  } catch (const Exception&) {
    if (!FExtracteur || !FExtracteur->SurErreurEntree(ANomZip)) throw;
    return;
  }
  FExtractionEffectuee = true;
  if (FExtracteur) FExtracteur->ApresTraitementEntree(ANomZip, cZipProcessExtraction);
}

// ---- TEmplacementAArchiverUnFichier ------------------------------------------------------------

TEmplacementAArchiverUnFichier::TEmplacementAArchiverUnFichier(const String& ANomNoeud) : FNomNoeud(ANomNoeud) {
  FExtracteurItemVersFichierPhysique = nullptr;
}

TEmplacementAArchiverUnFichier* TEmplacementAArchiverUnFichier::CreateForExtraction(const String& ANomNoeud) {
  return Construire<TEmplacementAArchiverUnFichier>(ANomNoeud);
}

TStream* TEmplacementAArchiverUnFichier::GetStreamExtrait() const {
  return FExtractionEffectuee ? StreamExtrait() : nullptr;
}

void TEmplacementAArchiverUnFichier::ExtraireFichiers(IUnZipper& AUnZipper, const String& ANomNoeud, const TNoeudXml&,
                                                      const String& AEmplacement) {
  if (!FSousRepertoireEmplacement.empty() && !EndsStr(FSousRepertoireEmplacement, AEmplacement)) return;
  String LBase = AEmplacement;
  if (EndsStr(u"\\", LBase)) LBase.pop_back();
  if (ANomNoeud == u"Photos") {
    // A file named with its folder ("\Photos\x.jpg") under the folder itself
    // ("...\Photos\") is looked for from the parent folder.
    const std::size_t P = LBase.rfind(u'\\');
    const String LDernier = P == String::npos ? LBase : LBase.substr(P + 1);
    if (!LDernier.empty() && Pos(LDernier, FNomFichierAExtraire) == 2)
      LBase = P == String::npos ? String() : LBase.substr(0, P);
  }
  SelectionnerEtTraiter(AUnZipper, LBase, {FNomFichierAExtraire}, {}, TPE_PourExtraction);
}

// ---- TExtracteurArchive ------------------------------------------------------------------------

TExtracteurArchive::TExtracteurArchive(IPtr<IUnZipper> AUnZipper, TConstructeurDescriptif* AConstructeurDescriptif,
                                       TLecteurDescriptif* ALecteurDescriptifArchive)
    : FUnZipper(std::move(AUnZipper)),
      FConstructeurDescriptifAbsent(AConstructeurDescriptif),
      FLecteurDescriptif(ALecteurDescriptifArchive),
      FDescriptif(TDocumentXml::Creer()) {
  if (!FUnZipper) InstancierZipperParDefaut();
}

TExtracteurArchive::~TExtracteurArchive() {
  for (TEmplacementAArchiver* E : FListeEmplacements) E->Free();
  if (FLecteurDescriptif) FLecteurDescriptif->Free();
}

void TExtracteurArchive::InstancierZipperParDefaut() {
  FUnZipper = CreerUnZipper();
  FUnZipper->SetOptions(cOptionsLecteurStandard);
  // Our reader reports entries through the extraction code itself, which
  // calls these callbacks when they are attached.
  FCallbacksAttaches = true;
}

Int64 TExtracteurArchive::TailleMaxEntree() const {
  return FTailleMaxEntree > 0 ? FTailleMaxEntree : static_cast<Int64>(TailleMaxDecompression());
}

void TExtracteurArchive::AjouterEmplacement(TEmplacementAArchiver* AEmplacementAArchiver) {
  if (!AEmplacementAArchiver) throw EArgumentException(SArgumentInvalid);
  FListeEmplacements.push_back(AEmplacementAArchiver);
  AEmplacementAArchiver->FExtracteur = this;
  AEmplacementAArchiver->SetLecteurDescriptif(FLecteurDescriptif);
}

void TExtracteurArchive::OuvrirZipperSurFlux(TStream* AStreamArchive) { FUnZipper->OuvrirFlux(AStreamArchive); }

void TExtracteurArchive::FermerZipper() { FUnZipper->Fermer(); }

void TExtracteurArchive::Extraire(bool AnalyserCoherenceSeulement) {
  ExecuterParcours(AnalyserCoherenceSeulement ? TPE_PourAnalyseCoherence : TPE_PourExtraction);
}

void TExtracteurArchive::ExecuterParcours(TypeParcoursExtraction AType) {
  FTailleEcrite = 0;
  if (AType == TPE_PourMiseTags) FUnZipper->ViderSelection();
  LireDescriptif();
  if (!FDescriptifValide) {
    SignalerArchiveInvalide(AType == TPE_PourSimulation);
    return;
  }
  const TNoeudXml LRacine = FDescriptif.DocumentElement();
  VerifierDescriptif(LRacine);
  if (FLecteurDescriptif) FLecteurDescriptif->LireDescriptif(LRacine);
  if (AType == TPE_PourAnalyseCoherence) return;
  for (TEmplacementAArchiver* E : FListeEmplacements) E->ExecuteExtraction(*FUnZipper, LRacine, AType);
}

void TExtracteurArchive::LireDescriptif() {
  FDescriptif = TDocumentXml::Creer();
  FDescriptifValide = false;
  FVersionLogicielEcrivain = TypeVersion();
  TBytesStream LTexte;
  bool LExtrait = false;
  const Integer I = FUnZipper->EstOuvert() ? FUnZipper->IndexOf(cNomDescriptifArchive) : -1;
  if (I >= 0) {
    const String LNom = FUnZipper->NomFichier(I);
    try {
      LireEntreeBornee(*FUnZipper, I, LTexte, cTailleMaxDescriptif, LNom);
      LExtrait = true;
    } catch (const Exception&) {
      // An unreadable descriptor is one that cannot be extracted.
      SurErreurEntree(LNom);
    }
    if (LExtrait) ApresTraitementEntree(LNom, cZipProcessExtraction);
  }
  if (LExtrait) {
    try {
      LTexte.SetPosition(0);
      FDescriptif.LoadFromStream(LTexte);
      const TNoeudXml LRacine = FDescriptif.DocumentElement();
      FDescriptifValide = LRacine && LRacine.NodeName() == cRacineDescriptifArchive;
      if (FDescriptifValide) {
        const TNoeudXml LVersion = LRacine.SelectSingleNode(u"VersionLogicielEcrivain");
        if (LVersion) FVersionLogicielEcrivain.DeserialiserDepuisXml(LVersion);
      }
    } catch (const Exception&) {
      // Not well-formed, refused (DTD, entities) or a version that is not one.
      FDescriptifValide = false;
      FVersionLogicielEcrivain = TypeVersion();
    }
  } else if (FConstructeurDescriptifAbsent) {
    FDescriptifValide = FConstructeurDescriptifAbsent->ConstruireDescriptif(*FUnZipper, FDescriptif);
  }
  // A descriptor without root describes nothing.
  if (FDescriptifValide && !FDescriptif.DocumentElement()) FDescriptifValide = false;
}

void TExtracteurArchive::VerifierDescriptif(const TNoeudXml&) {}

void TExtracteurArchive::SignalerArchiveInvalide(bool) { throw EExtractionArchive(SArchiveInvalide); }

void TExtracteurArchive::ApresTraitementEntree(const String& ANomEntree, Integer AZipProcess) {
  if (!FCallbacksAttaches) return;
  if (!SameText(ANomEntree, cNomDescriptifArchive)) ++FNombreExtraits;
  if (AZipProcess != cZipProcessExtraction) Journaliser(Format(LoadResString(SExtractionAttendue), AZipProcess));
}

bool TExtracteurArchive::SurErreurEntree(const String& ANomEntree) {
  if (!FCallbacksAttaches) return false;
  // A failed entry is not counted: the count is only bumped once an entry is taken.
  Journaliser(Format(LoadResString(SEchecExtractionArchive), ANomEntree, FUnZipper->GetRepertoireDestination()));
  return true;
}

void TExtracteurArchive::Journaliser(const String& AMessage) {
  try {
    const IPtr<IAdminJournalEvenement> J = TSingletonDictionnaireExtensions::Get<IAdminJournalEvenement>(true);
    if (J) J->AjouterEvenement({u"BASE"}, 2, LoadResString(SExtractionArchive) + u": " + AMessage);
  } catch (const Exception&) {
    // The journal is a report: failing to write it never stops an extraction.
  }
}

// ---- Extraction of one file ---------------------------------------------------------------------

TBytes ExtraireFichierDeLArchive(TExtracteurArchive& AExtracteur, TEmplacementAArchiverUnFichier& AEmplacement,
                                 TStream& AFluxArchive, const String& ANomNoeud, const String& ANomFichier) {
  AEmplacement.SetNomNoeud(ANomNoeud);
  AEmplacement.SetSousRepertoireEmplacement(String());
  // Appended rather than "x" + ...: the insertion at the front goes through
  // the overlap branch of basic_string::replace, whose length g++ -O3 cannot
  // bound (-Wstringop-overflow).
  String LNomFichier(u"\\");
  LNomFichier += StringReplace(ANomFichier, u"/", u"\\", true);
  AEmplacement.SetNomFichierAExtraire(LNomFichier);
  AExtracteur.OuvrirZipperSurFlux(&AFluxArchive);
  try {
    AExtracteur.Extraire(false);
  } catch (...) {
    AExtracteur.FermerZipper();
    throw;
  }
  AExtracteur.FermerZipper();
  TStream* LFlux = AEmplacement.GetStreamExtrait();
  if (!LFlux) throw EExtractionArchive(SFichierNonPresentDansZip);
  TBytes R(static_cast<std::size_t>(LFlux->GetSize()));
  LFlux->SetPosition(0);
  if (!R.empty()) LFlux->ReadBuffer(R.data(), static_cast<Int64>(R.size()));
  return R;
}

}  // namespace cy

// Extraction of stored items (files kept by a physical persistence) into a
// target folder: the extractor interface, the plain extractor and the check
// that a file could be written there. Names come from stored rows, so each
// one must be relative, without "..", without control characters, and stay
// inside the target folder once resolved.
#pragma once

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/Stream.h"

namespace cy {

// The physical persistence of stored files, as the extractors use it: it
// writes an item itself, into a file of its extraction folder or into a stream.
struct IPersistancePhysique : virtual IInterface {
  CY_INTERFACE(IPersistancePhysique, "{0A7CBA4C-F682-4AE6-815A-4E7825159030}")
  virtual void DefinirRepertoireExtraction(const String& ARepertoire) = 0;
  virtual void ExtraireItemVersFichier(Cardinal ANumero, const String& ANomFichier) = 0;
  virtual void ExtraireItemVersFlux(Cardinal ANumero, TStream& AFlux) = 0;
};

struct IExtracteurItemPersistancePhysique : virtual IInterface {
  CY_INTERFACE(IExtracteurItemPersistancePhysique, "{3E579983-9404-4F99-95E8-6D732D4FF5A9}")
  virtual void ExtraireItem(IPersistancePhysique& APersistance, Cardinal ANumero, const String& ANomFichier) = 0;
  virtual void ExtraireOctets(const TBytes& AOctets, const String& ANomFichier) = 0;
  virtual void SimulerExtraction(const String& ANomFichier) = 0;
};

CY_RESOURCESTRING(ExtracteurItemPersistancePhysique, SRepertoireExtractionNonCree,
                  u"Le répertoire d'extraction n'a pu être créé");
CY_RESOURCESTRING(ExtracteurItemPersistancePhysique, SNomFichierTropLong,
                  u"Le nom de fichier est trop long. Veuillez le renommer.");

// The checked full name of ANomFichier under ARepertoire, the folder being
// created when missing (raises ECheminRefuse
// for an absolute name, "..", a control character, a backslash inside the
// name or a path leaving the folder).
String CheminExtraction(const String& ARepertoire, const String& ANomFichier);

// Writes plain files.
class TExtracteurItemPersistancePhysiqueStd : public TObjetInterfacable,
                                              public virtual IExtracteurItemPersistancePhysique {
  CY_CLASSE(TExtracteurItemPersistancePhysiqueStd, TObjetInterfacable)
  CY_INTERFACES(IExtracteurItemPersistancePhysique)
 public:
  explicit TExtracteurItemPersistancePhysiqueStd(String ARepertoire) : FRepertoire(std::move(ARepertoire)) {}
  void ExtraireItem(IPersistancePhysique& APersistance, Cardinal ANumero, const String& ANomFichier) override;
  // Creates the missing folders and replaces any file of that name.
  void ExtraireOctets(const TBytes& AOctets, const String& ANomFichier) override;
  void SimulerExtraction(const String& ANomFichier) override;

 private:
  String FRepertoire;
};

class TSimulateurExtraction {
 public:
  TSimulateurExtraction() = delete;
  // Makes sure the folder exists (created with its parents, else "Le
  // répertoire d'extraction n'a pu être créé"); a name ending with "/" or "\"
  // stops there. Otherwise checks that the file can be written without
  // harming an existing one (a new file is created then deleted, an existing
  // one opened for writing without truncation) and raises when it cannot.
  static void SimulerExtractionFichier(const String& ARepertoireDestination, const String& ANomFichier);
};

}  // namespace cy

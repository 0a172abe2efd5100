// Readiness of a volume: whether the folder at the root of a mount (or any
// folder) can be listed, and why not.
#pragma once

#include "foundation/base/Classe.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

CY_ENUM(EDiskStatus, DS_UnKnown, DS_Success, DS_FileNotFound, DS_PathNotFound, DS_DriveIsInvalid, DS_DiskHasFiles,
        DS_DiskIsEmpty, DS_NoDiskInDrive, DS_DiskIsUnAccessible, DS_DiskIsFull, DS_DiskIsCorrupted,
        DS_DiskIsUnFormatted, DS_DiskIsWriteProtected, DS_NetworkUnReachable);

class TDisqueInfos : public TObject {
  CY_CLASSE(TDisqueInfos, TObject)
 public:
  TDisqueInfos() = default;
  explicit TDisqueInfos(const String& AStrLecteur) : FStrLecteur(AStrLecteur) {}

  // The volume of a path: the mount point that holds it ("/" at least).
  static String LecteurDuChemin(const String& AChemin);
  // The status of the volume (AEstUnLecteur) or of the volume of a path.
  // Never raises; when AMessage is given and the volume cannot be listed, it
  // receives the reason followed by " (" + the volume with a trailing "/" + ")".
  static EDiskStatus GetStatutDisque(const String& AStrLecteur, String* AMessage, bool AEstUnLecteur);
  // True for DS_Success, DS_FileNotFound, DS_DiskHasFiles, DS_DiskIsEmpty and DS_DiskIsFull.
  static bool LeDisqueEstPret(const String& AStrLecteur, String* AMessage, bool AEstUnLecteur);
  static bool EstPret(EDiskStatus AStatut);
  // The status of an error number of the system.
  static EDiskStatus StatutDErreur(int AErreur);

  const String& StrLecteur() const { return FStrLecteur; }

 private:
  String FStrLecteur;
};

}  // namespace cy

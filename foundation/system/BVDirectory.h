// TDirectory: creating, copying, listing, counting and deleting directory
// trees. Symbolic links are never followed into: deleting removes the link
// itself, copying and counting do not descend through it (no endless loops).
#pragma once

#include <functional>

#include "foundation/base/Types.h"

namespace cy {

// One entry of a folder, with what purges by age and size need.
struct TEntreeDossier {
  String Nom;             // without folder
  Int64 Taille = 0;
  Int64 DateModifNs = 0;  // modification time, nanoseconds since 1970
  bool EstDossier = false;
};

class TDirectory {
 public:
  TDirectory() = delete;

  // Creates the folder and its missing parents (mode ADroits, less the
  // umask, for those it creates); true when it exists afterwards. Never raises.
  static bool CreateDirectory(const String& APath, unsigned ADroits = 0777);
  // Copies the tree's files (existing destination files are kept); folders
  // whose name starts with "." are skipped; AProgression is called once per file.
  static void CopyDirectory(const String& APath, const String& APathDest, bool AAvecRecopieDesRepertoireVide,
                            const std::function<void()>& AProgression = nullptr);
  // Deletes the entries matching AFiltre (folders recursively); true when every deletion succeeded.
  static bool DeleteContent(const String& APath, const String& AFiltre);
  static bool Delete(const String& APath, bool ARecursive);
  static bool Exists(const String& APath);
  // Entry names (not paths), sorted: files, plus sub-folders unless AUniquementLesFichiers.
  static TArray<String> GetFiles(const String& APath, const String& AMasque, bool AUniquementLesFichiers);
  static Integer FilesCount(const String& APath);
  // The entries whose names end with ASuffixe (case-sensitive; "" for all),
  // links followed, in the folder's order; none when it cannot be read.
  static TArray<TEntreeDossier> GetEntrees(const String& APath, const String& ASuffixe);
  static Integer AllFilesCount(const String& APath, const String& AFiltre, bool AvecSousRepertoire);
};

}  // namespace cy

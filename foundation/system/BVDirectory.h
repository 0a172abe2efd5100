// TDirectory: creating, copying, listing, counting and deleting directory
// trees. Symbolic links are never followed into: deleting removes the link
// itself, copying and counting do not descend through it (no endless loops).
#pragma once

#include <functional>

#include "foundation/base/Types.h"

namespace cy {

class TDirectory {
 public:
  TDirectory() = delete;

  // Creates the folder and its missing parents; true when it exists afterwards. Never raises.
  static bool CreateDirectory(const String& APath);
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
  static Integer AllFilesCount(const String& APath, const String& AFiltre, bool AvecSousRepertoire);
};

}  // namespace cy

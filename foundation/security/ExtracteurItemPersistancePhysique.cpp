#include "foundation/security/ExtracteurItemPersistancePhysique.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include "foundation/base/Chaine.h"
#include "foundation/base/ErreurSysteme.h"
#include "foundation/system/BVPath.h"

namespace cy {

namespace {

bool EstDossier(const String& ANom) { return !ANom.empty() && (ANom.back() == u'/' || ANom.back() == u'\\'); }

void CreerDossier(const String& ADossier) {
  std::error_code E;
  const std::filesystem::path LChemin(UTF8Encode(ADossier));
  std::filesystem::create_directories(LChemin, E);
  if (E || !std::filesystem::is_directory(LChemin)) throw Exception(SRepertoireExtractionNonCree);
}

[[noreturn]] void ErreurCreation(const String& ANom, int AErreur) {
  if (AErreur == ENAMETOOLONG) throw EFCreateError(SNomFichierTropLong);
  throw EFCreateError(SFCreateErrorEx, ANom, MessageErreurSysteme(static_cast<Cardinal>(AErreur)));
}

}  // namespace

String CheminExtraction(const String& ARepertoire, const String& ANomFichier) {
  // The target folder is created first: the check resolves paths inside it.
  CreerDossier(ARepertoire);
  // A component longer than the file system allows is named as such.
  std::size_t LDebut = 0;
  while (LDebut <= ANomFichier.size()) {
    std::size_t LFin = ANomFichier.find(u'/', LDebut);
    if (LFin == String::npos) LFin = ANomFichier.size();
    if (UTF8Encode(std::u16string_view(ANomFichier).substr(LDebut, LFin - LDebut)).size() > NAME_MAX)
      throw EFCreateError(SNomFichierTropLong);
    LDebut = LFin + 1;
  }
  return TPath::JoindreSousRacine(ARepertoire, ANomFichier);
}

void TExtracteurItemPersistancePhysiqueStd::ExtraireItem(IPersistancePhysique& APersistance, Cardinal ANumero,
                                                         const String& ANomFichier) {
  CheminExtraction(FRepertoire, ANomFichier);  // refuses a name that would leave the folder
  APersistance.DefinirRepertoireExtraction(FRepertoire);
  APersistance.ExtraireItemVersFichier(ANumero, ANomFichier);
}

void TExtracteurItemPersistancePhysiqueStd::ExtraireOctets(const TBytes& AOctets, const String& ANomFichier) {
  const String LChemin = CheminExtraction(FRepertoire, ANomFichier);
  CreerDossier(TPath::GetDirectoryName(LChemin));
  TFileStream LFichier(LChemin, fmCreate);
  if (!AOctets.empty()) LFichier.WriteBuffer(AOctets.data(), static_cast<Int64>(AOctets.size()));
}

void TExtracteurItemPersistancePhysiqueStd::SimulerExtraction(const String& ANomFichier) {
  TSimulateurExtraction::SimulerExtractionFichier(FRepertoire, ANomFichier);
}

void TSimulateurExtraction::SimulerExtractionFichier(const String& ARepertoireDestination, const String& ANomFichier) {
  if (EstDossier(ANomFichier)) {
    CreerDossier(CheminExtraction(ARepertoireDestination, ANomFichier.substr(0, ANomFichier.size() - 1)));
    return;
  }
  const String LChemin = CheminExtraction(ARepertoireDestination, ANomFichier);
  CreerDossier(TPath::GetDirectoryName(LChemin));
  const std::string LNom = UTF8Encode(LChemin);
  int F = ::open(LNom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (F >= 0) {
    ::close(F);
    ::unlink(LNom.c_str());
    return;
  }
  if (errno != EEXIST) ErreurCreation(LChemin, errno);
  F = ::open(LNom.c_str(), O_WRONLY | O_CLOEXEC);
  if (F < 0) ErreurCreation(LChemin, errno);
  ::close(F);
}

}  // namespace cy

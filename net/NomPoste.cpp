#include "net/NomPoste.h"

#include <netdb.h>
#include <unistd.h>

#include <cstring>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/system/ErreursWindows.h"

namespace cy {

void GetNomPosteEtDomaine(String& ANomPoste, String& ADomaine) {
  ANomPoste.clear();
  ADomaine.clear();
  char LNom[256] = {};
  if (::gethostname(LNom, sizeof LNom - 1) != 0) {
    const Cardinal LCode = DerniereErreurWindows();
    throw Exception(SParametresReseauInaccessibles, LCode, MessageErreurSysteme(LCode));
  }
  std::string LComplet = LNom;
  // A host name without a dot: the domain comes from the resolver's canonical
  // name of the host (the hosts file or DNS), when it extends the host name.
  if (LComplet.find('.') == std::string::npos) {
    addrinfo LIndices{};
    LIndices.ai_flags = AI_CANONNAME;
    addrinfo* LReponse = nullptr;
    if (::getaddrinfo(LNom, nullptr, &LIndices, &LReponse) == 0) {
      if (LReponse && LReponse->ai_canonname) {
        const std::string LCanonique = LReponse->ai_canonname;
        if (LCanonique.size() > LComplet.size() + 1 && LCanonique.compare(0, LComplet.size(), LComplet) == 0 &&
            LCanonique[LComplet.size()] == '.')
          LComplet = LCanonique;
      }
      ::freeaddrinfo(LReponse);
    }
  }
  const std::size_t LPoint = LComplet.find('.');
  ANomPoste = UTF8ToString(LComplet.substr(0, LPoint));
  if (LPoint != std::string::npos) ADomaine = UTF8ToString(LComplet.substr(LPoint + 1));
}

String NomCompletPoste(const String& ANomPoste, const String& ADomaine) {
  return ADomaine.empty() ? ANomPoste : ANomPoste + u"." + ADomaine;
}

String GetNomCompletPoste() {
  String LNom, LDomaine;
  GetNomPosteEtDomaine(LNom, LDomaine);
  return NomCompletPoste(LNom, LDomaine);
}

}  // namespace cy

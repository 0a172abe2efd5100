#include "foundation/runtime/GestionInstancesApplication.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>

#include "foundation/base/Chaine.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/base/Format.h"

namespace cy {

namespace {

std::mutex gVerrouDossier;
String gDossierVerrous;

String DossierVerrous(bool AGlobal) {
  {
    std::lock_guard<std::mutex> L(gVerrouDossier);
    if (!gDossierVerrous.empty()) return gDossierVerrous;
  }
  if (AGlobal) return u"/run/lock";
  if (const char* E = std::getenv("XDG_RUNTIME_DIR"); E && *E) return UTF8ToString(E);
  return u"/tmp";
}

// A file name that stands for the name without ambiguity: letters, digits,
// "." and "-" kept, every other byte of its UTF-8 form written %XX.
std::string NomFichierSur(const String& ANom) {
  std::string R = "cy-";
  for (unsigned char C : UTF8Encode(ANom)) {
    if ((C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '.' || C == '-') {
      R += static_cast<char>(C);
    } else {
      R += '%';
      R += ChiffreHexa(C >> 4);
      R += ChiffreHexa(C);
    }
  }
  if (R.size() > 240) {
    // Too long for one component: a digest of the full name keeps it unique.
    std::size_t H = std::hash<std::string>{}(R);
    std::string LCourt = R.substr(0, 200) + "~";
    for (int I = 0; I < 16; ++I, H >>= 4) LCourt += ChiffreHexa(H);
    R = LCourt;
  }
  return R + ".lock";
}

String JoindreVersion(const TypeVersion& V, Cardinal N) {
  String R;
  for (Cardinal I = 0; I < N; ++I) {
    if (I) R += u".";
    R += UIntToStr(V.GetNumeroOuZero(static_cast<Integer>(I)));
  }
  return R;
}

}  // namespace

void TGestionInstancesApplication::DefinirDossierVerrous(const String& ADossier) {
  std::lock_guard<std::mutex> L(gVerrouDossier);
  gDossierVerrous = ADossier;
}

TGestionInstancesApplication::TGestionInstancesApplication(IInformationApplication* AInformationApplication,
                                                           IContexteExecution* AContexteExecution, bool AGlobal,
                                                           Cardinal ANbNumerosVersion, const String& ASuffixe)
    : FGlobal(AGlobal) {
  const String LNom = Format(u"%s %s %s", AInformationApplication->GetNomApplication(),
                             JoindreVersion(AInformationApplication->GetVersion(), ANbNumerosVersion),
                             AContexteExecution ? AContexteExecution->GetNom() : String());
  FNom = Format(u"%s\\%s%s", AGlobal ? u"Global" : u"Local", LNom, ASuffixe);
}

TGestionInstancesApplication::~TGestionInstancesApplication() {
  if (FVerrou >= 0) close(FVerrou);
}

String TGestionInstancesApplication::CheminVerrou(const String& ANom) const {
  return DossierVerrous(FGlobal) + u"/" + UTF8ToString(NomFichierSur(ANom));
}

bool TGestionInstancesApplication::EssayerNom(const String& ANom, bool AFermer) {
  const std::string LChemin = UTF8Encode(CheminVerrou(ANom));
  // Never through a link planted in a shared folder; a file that another user
  // made can still be locked (a stale one does not block), and a lock held by
  // any process refuses the name.
  const int D = open(LChemin.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, FGlobal ? 0644 : 0600);
  if (D < 0) return false;
  if (flock(D, LOCK_EX | LOCK_NB) != 0) {
    close(D);
    return false;
  }
  if (AFermer) {
    close(D);
  } else {
    if (FVerrou >= 0) close(FVerrou);
    FVerrou = D;
  }
  return true;
}

bool TGestionInstancesApplication::EssayerPrendreInstance(Integer ANbInstances) {
  for (Integer I = 1; I <= ANbInstances; ++I)
    if (EssayerNom(I > 1 ? FNom + IntToStr(I) : FNom, false)) return true;
  return false;
}

bool TGestionInstancesApplication::InstanceLancee(Integer ANbInstances) {
  for (Integer I = 1; I <= ANbInstances; ++I)
    if (!EssayerNom(I > 1 ? FNom + IntToStr(I) : FNom, true)) return true;
  return false;
}

bool TGestionInstancesApplication::VerifierInstanceUnique(Integer ANbInstances, String& AMessage, bool) {
  AMessage.clear();
  if (EssayerPrendreInstance(ANbInstances)) return true;
  AMessage = ANbInstances == 1 ? LoadResString(SInstanceUnique) : Format(LoadResString(SInstancesMax), ANbInstances);
  // No broadcast: a server has no window to show (GetMessageDiffusion is 0).
  return false;
}

}  // namespace cy

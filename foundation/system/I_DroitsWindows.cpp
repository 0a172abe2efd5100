#include "foundation/system/I_DroitsWindows.h"

#include <sys/socket.h>
#include <unistd.h>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/system/RestrictionsApiWindows.h"

namespace cy {

namespace {

CY_RESOURCESTRING(I_DroitsWindows, SDescripteurNonCree, u"Le descripteur de sécurité n'a pas pu être créé [0x%0:.8x] : %1:s");
CY_RESOURCESTRING(I_DroitsWindows, SSddlIncorrect, u"Le paramètre est incorrect");
CY_RESOURCESTRING(I_DroitsWindows, SSddlSidInconnu, u"Le SID est incorrect ou n'est pas reconnu");

constexpr Cardinal cErreurParametreSddl = 87;   // the platform's "invalid parameter"
constexpr Cardinal cErreurSidSddl = 1337;        // the platform's "invalid SID"

[[noreturn]] void RefuserSddl(Cardinal ACode, const TResourceString& ATexte) {
  EOSError E(SDescripteurNonCree, ACode, LoadResString(ATexte));
  E.ErrorCode = ACode;
  throw E;
}

bool SidSddlEstUnCompte(std::u16string_view S) {
  return S.size() > 4 && S.substr(0, 4) == u"S-1-";
}

// Reads the DACL part of the text into the descriptor.
TypeDescripteurSecurite AnalyserSddl(const String& ASddl) {
  TypeDescripteurSecurite R;
  const String LTexte = Trim(ASddl);
  const std::size_t LDacl = LTexte.find(u"D:");
  if (LDacl == String::npos) RefuserSddl(cErreurParametreSddl, SSddlIncorrect);
  std::u16string_view V = std::u16string_view(LTexte).substr(LDacl + 2);
  if (V.starts_with(u"NO_ACCESS_CONTROL")) {
    // Open to everyone on the platform; here the creator's group at most.
    R.Groupe = true;
    return R;
  }
  // DACL flags (P, AI, AR...) before the first ACE.
  while (!V.empty() && V.front() != u'(' && V.front() != u'S') {
    const Char C = V.front();
    if (!(C == u'P' || C == u'A' || C == u'I' || C == u'R')) RefuserSddl(cErreurParametreSddl, SSddlIncorrect);
    V.remove_prefix(1);
  }
  while (!V.empty() && V.front() == u'(') {
    const std::size_t LFin = V.find(u')');
    if (LFin == std::u16string_view::npos) RefuserSddl(cErreurParametreSddl, SSddlIncorrect);
    const std::u16string_view LAce = V.substr(1, LFin - 1);
    V.remove_prefix(LFin + 1);
    std::u16string_view LChamps[6];
    std::size_t N = 0, LDebut = 0;
    for (std::size_t I = 0; I <= LAce.size(); ++I)
      if (I == LAce.size() || LAce[I] == u';') {
        if (N >= 6) RefuserSddl(cErreurParametreSddl, SSddlIncorrect);
        LChamps[N++] = LAce.substr(LDebut, I - LDebut);
        LDebut = I + 1;
      }
    if (N != 6 || LChamps[0].empty() || LChamps[2].empty() || LChamps[5].empty())
      RefuserSddl(cErreurParametreSddl, SSddlIncorrect);
    const std::u16string_view LType = LChamps[0], LSid = LChamps[5];
    if (LType != u"A" && LType != u"D" && LType != u"OA" && LType != u"OD" && LType != u"AU" && LType != u"ML")
      RefuserSddl(cErreurParametreSddl, SSddlIncorrect);
    const bool LAutorise = LType == u"A" || LType == u"OA";
    if (LSid == u"OW" || LSid == u"CO" || LSid == u"CU") {
      // the creator keeps its access in every case
    } else if (LSid == u"SY" || LSid == u"BA" || LSid == u"LS" || LSid == u"NS" || LSid == u"S-1-5-18" ||
               LSid == u"S-1-5-32-544") {
      if (LAutorise) R.Administrateur = true;
    } else if (LSid == u"WD" || LSid == u"AU" || LSid == u"IU" || LSid == u"BU" || LSid == u"NU" ||
               LSid == u"S-1-1-0" || LSid == u"S-1-5-11" || LSid == u"S-1-5-4" || LSid == u"S-1-5-32-545") {
      if (LAutorise) R.Groupe = true;
    } else if (!SidSddlEstUnCompte(LSid) && LSid.size() != 2) {
      RefuserSddl(cErreurSidSddl, SSddlSidInconnu);
    }
    // Other accounts are not mapped: they get nothing.
  }
  if (!V.empty() && !V.starts_with(u"S:")) RefuserSddl(cErreurParametreSddl, SSddlIncorrect);
  return R;
}

class TDroitsWindows : public TObjetInterfacable, public virtual IDroitsWindows {
  CY_CLASSE(TDroitsWindows, TObjetInterfacable)
  CY_INTERFACES(IDroitsWindows)
 public:
  TDroitsWindows() = default;
  TDroitsWindows(const String& ASddl, bool AHeritageHandle) : FDescripteur(AnalyserSddl(ASddl)) {
    FAttributs.HeritageHandle = AHeritageHandle;
    FAttributs.Descripteur = &FDescripteur;
  }
  const TypeAttributsSecurite* GetAttributsSecurite() override { return &FAttributs; }
  const TypeDescripteurSecurite* GetDescripteurSecurite() override { return &FDescripteur; }
  Cardinal GetTailleDescripteurSecurite() override { return sizeof FDescripteur; }
  bool AccepterPair(int ADescripteurSocket) override {
    ucred LPair{};
    socklen_t LTaille = sizeof LPair;
    if (getsockopt(ADescripteurSocket, SOL_SOCKET, SO_PEERCRED, &LPair, &LTaille) != 0 || LTaille != sizeof LPair)
      return false;
    if (LPair.uid == geteuid()) return true;
    if (FDescripteur.Administrateur && LPair.uid == 0) return true;
    if (FDescripteur.Groupe && LPair.gid == getegid()) return true;
    return false;
  }

 private:
  TypeAttributsSecurite FAttributs;
  TypeDescripteurSecurite FDescripteur;
};

}  // namespace

IPtr<IDroitsWindows> CreerDroitsWindows(const String& ASddl, bool AHeritageHandle) {
  return IPtr<IDroitsWindows>(Construire<TDroitsWindows>(ASddl, AHeritageHandle));
}

String DiagnosticControleurDomaineEnLectureSeule() {
  // Linux has no data-protection master key nor domain controller locator;
  // the restrictions record says so (SansMasterkeyDPAPI).
  return String();
}

}  // namespace cy

// Text streams and resources.
#include "foundation/system/FichiersTexte.h"

#include <cstring>
#include <map>
#include <mutex>

#include "foundation/base/Chaine.h"
#include "foundation/system/BVFile.h"
#include "foundation/system/BVPath.h"
#include "foundation/system/EncodagesSysteme.h"
#include "foundation/system/UtilitairesChaines.h"

namespace cy {

namespace {

CY_RESOURCESTRING(FichiersTexte, SRessourceIntrouvable, u"Ressource %s introuvable");

std::mutex gRessourcesVerrou;
std::map<String, TBytes>& Ressources() {
  static std::map<String, TBytes> s;
  return s;
}

String CleRessource(const String& ANom, const String& AType) { return UpperCase(AType) + u"/" + UpperCase(ANom); }

String DecoderOctets(const Byte* P, std::size_t N, String& ATexte, const TEncoding* ADefaut) {
  const TEncoding* E = nullptr;
  const Integer LMarque = DetecterEncodage(P, N, E, ADefaut);
  ATexte = E->GetString(P + LMarque, N - static_cast<std::size_t>(LMarque));
  if (E != ADefaut) LibererEncodage(E);
  return ATexte;
}

}  // namespace

Int64 LireTexte(TStream& AFlux, String& ATexte, const TEncoding* AEncodageParDefaut) {
  ATexte.clear();
  AFlux.Seek(0, soBeginning);
  const Int64 LTaille = AFlux.GetSize();
  if (LTaille <= 0) return 0;
  TBytes LOctets(static_cast<std::size_t>(LTaille));
  AFlux.ReadBuffer(LOctets.data(), LTaille);
  DecoderOctets(LOctets.data(), LOctets.size(), ATexte, AEncodageParDefaut);
  return LTaille;
}

TBytes OctetsTexte(const String& ATexte, const TEncoding* AEncodage) {
  if (ATexte.empty()) return {};
  if (!AEncodage) AEncodage = TEncoding::ANSI();
  TBytes R = Preambule(AEncodage);
  std::string LCorps;
  AEncodage->AjouterOctets(ATexte, LCorps);
  R.insert(R.end(), LCorps.begin(), LCorps.end());
  return R;
}

Int64 EcrireTexte(TStream& AFlux, const String& ATexte, const TEncoding* AEncodage) {
  AFlux.SetSize(0);
  AFlux.Seek(0, soBeginning);
  const TBytes R = OctetsTexte(ATexte, AEncodage);
  if (R.empty()) return 0;
  AFlux.WriteBuffer(R.data(), static_cast<Int64>(R.size()));
  return static_cast<Int64>(R.size());
}

void EcrireFichierTexte(const String& AChemin, const String& ATexte, const TEncoding* AEncodage, unsigned ADroits) {
  TFile::EcrireAtomique(AChemin, OctetsTexte(ATexte, AEncodage), ADroits);
}

Int64 LireFichierTexte(const String& AChemin, String& ATexte, const TEncoding* AEncodageParDefaut) {
  ATexte.clear();
  const TBytes B = TFile::LireTout(AChemin);
  if (B.empty()) return 0;
  DecoderOctets(B.data(), B.size(), ATexte, AEncodageParDefaut);
  return static_cast<Int64>(B.size());
}

void EnregistrerRessource(const String& ANom, const String& AType, TBytes AContenu) {
  std::lock_guard<std::mutex> G(gRessourcesVerrou);
  Ressources()[CleRessource(ANom, AType)] = std::move(AContenu);
}

TRessourceTexte::TRessourceTexte(const String& ANom, const String& AType) {
  {
    std::lock_guard<std::mutex> G(gRessourcesVerrou);
    auto I = Ressources().find(CleRessource(ANom, AType));
    if (I != Ressources().end()) {
      FDonnees = I->second;
      return;
    }
  }
  // Resource names are names, not paths: anything that could leave the folder is refused.
  String LChemin;
  if (!AType.empty() &&
      TPath::TryJoindreSousRacine(GetDossierBin() + u"ressources", AType + u"/" + ANom, LChemin) &&
      ANom.find(u'/') == String::npos && AType.find(u'/') == String::npos && TPath::Exists(LChemin)) {
    try {
      FDonnees = TFile::LireTout(LChemin);
      return;
    } catch (const Exception&) {
    }
  }
  throw EResNotFound(SRessourceIntrouvable, ANom);
}

Int64 TRessourceTexte::Read(void* ABuffer, Int64 ANombre) {
  const Int64 LReste = GetSize() - FPosition;
  const Int64 N = ANombre < LReste ? ANombre : LReste;
  if (N <= 0) return 0;
  std::memcpy(ABuffer, FDonnees.data() + FPosition, static_cast<std::size_t>(N));
  FPosition += N;
  return N;
}

Int64 TRessourceTexte::Write(const void*, Int64) { throw EWriteError(SWriteError); }

void TRessourceTexte::SetSize(Int64) { throw EWriteError(SWriteError); }

Int64 TRessourceTexte::Seek(Int64 ADecalage, TSeekOrigin AOrigine) {
  Int64 P = AOrigine == soBeginning ? ADecalage : AOrigine == soCurrent ? FPosition + ADecalage : GetSize() + ADecalage;
  if (P < 0) P = 0;
  FPosition = P;
  return FPosition;
}

}  // namespace cy

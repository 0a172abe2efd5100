// The console trace display: framed blocks with a title and a text, shown
// only on change for a key when asked, and suspendable; plus the debugging
// lists of the pictures, icon characters and raw texts the program used.
#pragma once

#include <map>
#include <set>

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

struct IResultat;

struct IAfficheurTrace : virtual IInterface {
  CY_INTERFACE(IAfficheurTrace, "{F2314BA8-EEE5-485B-B741-1BA2DE84246A}")
  virtual void AfficherTexte(const String& ATitre, const String& ATexte, const String& ACle,
                             bool AChangementSeulement, Integer AParametre) = 0;
  virtual void AfficherResultat(const String& ATitre, IResultat* AResultat, const String& ACle,
                                bool AChangementSeulement, Integer AParametre) = 0;
  virtual void Oublier(const String& ACle) = 0;
  virtual void Suspendre() = 0;
  virtual void Reprendre() = 0;
};

class TAfficheurTrace : public TObjetInterfacable, public virtual IAfficheurTrace {
  CY_CLASSE(TAfficheurTrace, TObjetInterfacable)
  CY_INTERFACES(IAfficheurTrace)
 public:
  TAfficheurTrace() = default;
  void AfficherTexte(const String& ATitre, const String& ATexte, const String& ACle, bool AChangementSeulement,
                     Integer AParametre) override;
  void AfficherResultat(const String& ATitre, IResultat* AResultat, const String& ACle, bool AChangementSeulement,
                        Integer AParametre) override;
  void Oublier(const String& ACle) override { FDerniersTextes.erase(ACle); }
  void Suspendre() override { ++FSuspensions; }
  void Reprendre() override { --FSuspensions; }

  // The result's text on several lines: message, then its details.
  static String TexteResultat(IResultat* AResultat);

 protected:
  virtual void Afficher(const String& ATitre, const String& ATexte, const String& AAncienTexte,
                        Integer AParametre) = 0;

 private:
  std::map<String, String> FDerniersTextes;
  Integer FSuspensions = 0;
};

// Writes the block on the standard output.
class TAfficheurTraceServeur : public TAfficheurTrace {
  CY_CLASSE(TAfficheurTraceServeur, TAfficheurTrace)
 public:
  TAfficheurTraceServeur() = default;
  static String TexteBloc(const String& ATitre, const String& ATexte);

 protected:
  void Afficher(const String& ATitre, const String& ATexte, const String& AAncienTexte, Integer AParametre) override;
};

CY_ENUM(TDebugType, dtLumoChar, dtPng, dtTextBrut);

// Debugging lists (kept only while the library's debugging switch is on).
class TDebuggerListeImage {
 public:
  TDebuggerListeImage() = delete;
  static void TraceLumoFontChar(const String& AChars);
  static void TraceImgRessource(const String& AImgRes);
  static void TraceTexteBrut(const String& ATexte);
  static TArray<String> Liste(TDebugType AType);
};

CY_RESOURCESTRING(AfficheurTrace, SDetailAffichage, u"Détail :");

}  // namespace cy

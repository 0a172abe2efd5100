// The process-wide record of system features that the subsystems must not use
// on this machine, filled once at start-up. On Linux it says which of the
// features the program knows from other platforms have no counterpart here.
#pragma once

#include "foundation/base/TypeInfo.h"
#include "foundation/base/Types.h"

namespace cy {

struct TypeRestrictionsApiWindows {
  Boolean Definies = false;
  Boolean UrlEscapeAnsi = false;
  Boolean SansPreferencesLinguistiquesSysteme = false;
  Boolean SansPreferencesLinguistiquesUtilisateur = false;
  Boolean SansPreferencesLinguistiquesProcessus = false;
  Boolean UtiliserVersionsTLSDuSysteme = false;
  Boolean WinhttpSansSupportTls1_3 = false;
  String InformationsComplementairesUserAgent;
  Boolean SansThemeZoneNCFenetres = false;
  Boolean SansSupportITaskBarList234 = false;
  Boolean SansSupportHttpApi = false;
  Boolean SansSupportSni = false;
  Boolean SansSupportDragImageList = false;
  Boolean ServicesSansConsole = false;
  Boolean TactilePartiel = false;
  Boolean BitmapScalerNonSupporte = false;
  Boolean SpellCheckerFactoryNonRecense = false;
  Boolean SpellCheckerFactoryErreurCOM = false;
  Boolean SansSupportPseudoHandlesBCrypt = false;
  Boolean SansBCryptHash = false;
  Boolean SansSupportChaCha20 = false;
  Boolean SansSupportCngOuverturePfx = false;
  Boolean SansSupportPropEtenduesOuverturePfx = false;
  Boolean SansSupportCertificatEcc = false;
  Boolean SansSupportCertificatClientHttp = false;
  Boolean PeutCorrigerVersionWindows = false;
  Boolean SansGDIPlus = false;
  Boolean WpPDFInhiberFiltrageEncadre = false;
  Boolean OuvertureFichierAvecWineBrowser = false;
  Boolean SansMasterkeyDPAPI = false;
};
CY_RECORD(TypeRestrictionsApiWindows, Definies, UrlEscapeAnsi, SansPreferencesLinguistiquesSysteme,
          SansPreferencesLinguistiquesUtilisateur, SansPreferencesLinguistiquesProcessus, UtiliserVersionsTLSDuSysteme,
          WinhttpSansSupportTls1_3, InformationsComplementairesUserAgent, SansThemeZoneNCFenetres,
          SansSupportITaskBarList234, SansSupportHttpApi, SansSupportSni, SansSupportDragImageList,
          ServicesSansConsole, TactilePartiel, BitmapScalerNonSupporte, SpellCheckerFactoryNonRecense,
          SpellCheckerFactoryErreurCOM, SansSupportPseudoHandlesBCrypt, SansBCryptHash, SansSupportChaCha20,
          SansSupportCngOuverturePfx, SansSupportPropEtenduesOuverturePfx, SansSupportCertificatEcc,
          SansSupportCertificatClientHttp, PeutCorrigerVersionWindows, SansGDIPlus, WpPDFInhiberFiltrageEncadre,
          OuvertureFichierAvecWineBrowser, SansMasterkeyDPAPI);

// The process's record. Written at start-up (InitialiserRestrictionsApiWindows,
// or a test) before other threads start; only read afterwards.
TypeRestrictionsApiWindows& RestrictionsApiWindows();

// Fills the record unless it is already filled; never raises.
void InitialiserRestrictionsApiWindows();

}  // namespace cy

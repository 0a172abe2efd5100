// The process-wide record of system features that the subsystems must not use
// on this machine, filled once at start-up. On Linux it says which of the
// features the program knows from other platforms have no counterpart here.
#pragma once

#include "foundation/base/TypeInfo.h"
#include "foundation/base/Types.h"

namespace cy {

#define CY_CHAMPS_TypeRestrictionsApiWindows(C)               \
  C(Boolean, Definies, false)                                 \
  C(Boolean, UrlEscapeAnsi, false)                            \
  C(Boolean, SansPreferencesLinguistiquesSysteme, false)      \
  C(Boolean, SansPreferencesLinguistiquesUtilisateur, false)  \
  C(Boolean, SansPreferencesLinguistiquesProcessus, false)    \
  C(Boolean, UtiliserVersionsTLSDuSysteme, false)             \
  C(Boolean, WinhttpSansSupportTls1_3, false)                 \
  C(String, InformationsComplementairesUserAgent)             \
  C(Boolean, SansThemeZoneNCFenetres, false)                  \
  C(Boolean, SansSupportITaskBarList234, false)               \
  C(Boolean, SansSupportHttpApi, false)                       \
  C(Boolean, SansSupportSni, false)                           \
  C(Boolean, SansSupportDragImageList, false)                 \
  C(Boolean, ServicesSansConsole, false)                      \
  C(Boolean, TactilePartiel, false)                           \
  C(Boolean, BitmapScalerNonSupporte, false)                  \
  C(Boolean, SpellCheckerFactoryNonRecense, false)            \
  C(Boolean, SpellCheckerFactoryErreurCOM, false)             \
  C(Boolean, SansSupportPseudoHandlesBCrypt, false)           \
  C(Boolean, SansBCryptHash, false)                           \
  C(Boolean, SansSupportChaCha20, false)                      \
  C(Boolean, SansSupportCngOuverturePfx, false)               \
  C(Boolean, SansSupportPropEtenduesOuverturePfx, false)      \
  C(Boolean, SansSupportCertificatEcc, false)                 \
  C(Boolean, SansSupportCertificatClientHttp, false)          \
  C(Boolean, PeutCorrigerVersionWindows, false)               \
  C(Boolean, SansGDIPlus, false)                              \
  C(Boolean, WpPDFInhiberFiltrageEncadre, false)              \
  C(Boolean, OuvertureFichierAvecWineBrowser, false)          \
  C(Boolean, SansMasterkeyDPAPI, false)
CY_DECLARER_RECORD(TypeRestrictionsApiWindows);

// The process's record. Written at start-up (InitialiserRestrictionsApiWindows,
// or a test) before other threads start; only read afterwards.
TypeRestrictionsApiWindows& RestrictionsApiWindows();

// Fills the record unless it is already filled; never raises.
void InitialiserRestrictionsApiWindows();

}  // namespace cy

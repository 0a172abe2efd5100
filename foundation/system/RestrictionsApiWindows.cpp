#include "foundation/system/RestrictionsApiWindows.h"

namespace cy {

CY_DEFINIR_RECORD(TypeRestrictionsApiWindows)

TypeRestrictionsApiWindows& RestrictionsApiWindows() {
  static TypeRestrictionsApiWindows sRestrictions;
  return sRestrictions;
}

void InitialiserRestrictionsApiWindows() {
  TypeRestrictionsApiWindows& R = RestrictionsApiWindows();
  if (R.Definies) return;
  R.Definies = true;
  // What Linux lacks among the features the record names. Digests, TLS 1.3,
  // SNI, ChaCha20, PFX and elliptic-curve certificates, client certificates,
  // the HTTP server and drawing all have their Linux layers (OpenSSL,
  // libcurl, our HTTP layer, cairo) and stay allowed. The language
  // preferences of the system come from our own settings, not from the
  // system. There is no desktop shell (task bar, themed frames, drag images,
  // touch, spell checker, bitmap scaler), services run under systemd without
  // a console, and there is no data-protection master key (so no read-only
  // domain controller diagnostic).
  R.SansPreferencesLinguistiquesSysteme = true;
  R.SansPreferencesLinguistiquesUtilisateur = true;
  R.SansPreferencesLinguistiquesProcessus = true;
  R.SansThemeZoneNCFenetres = true;
  R.SansSupportITaskBarList234 = true;
  R.SansSupportDragImageList = true;
  R.ServicesSansConsole = true;
  R.TactilePartiel = true;
  R.BitmapScalerNonSupporte = true;
  R.SpellCheckerFactoryNonRecense = true;
  R.SansMasterkeyDPAPI = true;
}

}  // namespace cy

#include "foundation/runtime/ParamInstallationHebergee.h"

#include "foundation/base/Chaine.h"

namespace cy {

namespace {

String Echapper(const String& S) {
  String R;
  for (Char C : S) {
    if (C == u';' || C == u'\\') R += u'\\';
    R += C;
  }
  return R + u";";
}

bool LireBooleen(const String& S, bool& AValeur) {
  Integer N = 0;
  if (TryStrToInt(S, N)) {
    AValeur = N != 0;
    return true;
  }
  if (SameText(Trim(S), u"true")) {
    AValeur = true;
    return true;
  }
  if (SameText(Trim(S), u"false")) {
    AValeur = false;
    return true;
  }
  return false;
}

}  // namespace

String TypeParamInstallationHebergee::EnTexte() const {
  const auto& I = ConfigInstallationServiceNT;
  const auto& A = ConfigAdministrationDistance;
  String R = Echapper(u"CIHB3");
  R += Echapper(TypeInfo<TypeGenreActionInstallationHebergee>()->NomValeur(I.Action));
  R += Echapper(I.GUID);
  R += Echapper(I.Libelle);
  R += Echapper(I.NomCompte);
  R += Echapper(String());
  R += Echapper(A.EstSecurise ? u"-1" : u"0");
  R += Echapper(String());
  R += Echapper(IntToStr(A.PortEcoute));
  R += Echapper(A.RacineUrl);
  R += Echapper(ConfigDivers.SurchargeProgramData);
  return R;
}

TypeParamInstallationHebergee TypeParamInstallationHebergee::DepuisTexte(const String& ATexte) {
  TArray<String> LChamps;
  String C;
  bool LEchappe = false;
  for (Char X : ATexte) {
    if (LEchappe) {
      C += X;
      LEchappe = false;
    } else if (X == u'\\') {
      LEchappe = true;
    } else if (X == u';') {
      LChamps.push_back(C);
      C.clear();
    } else {
      C += X;
    }
  }
  if (LEchappe || !C.empty()) throw EConvertError(SChaineTronquee);
  if (LChamps.size() != 11 || LChamps[0] != u"CIHB3") throw EConvertError(SParametreIncorrect);
  TypeParamInstallationHebergee R;
  Int64 LAction = 0;
  if (!TypeInfo<TypeGenreActionInstallationHebergee>()->ValeurDeNom(LChamps[1], LAction))
    throw EConvertError(SParametreIncorrect);
  auto& I = R.ConfigInstallationServiceNT;
  I.Action = static_cast<TypeGenreActionInstallationHebergee>(LAction);
  I.GUID = LChamps[2];
  I.Libelle = LChamps[3];
  I.NomCompte = LChamps[4];
  I.MotDePasse = TypeMotDePasseOffusque::Create(LChamps[5]);
  EffacerTexte(LChamps[5]);
  bool LSecurise = false;
  if (!LireBooleen(LChamps[6], LSecurise)) throw EConvertError(SValeurNonBooleenne, LChamps[6]);
  R.ConfigAdministrationDistance.EstSecurise = LSecurise;
  const Integer LPort = StrToInt(LChamps[8]);
  if (LPort < 0 || LPort > 65535) throw EConvertError(SInvalidInteger, LChamps[8]);
  R.ConfigAdministrationDistance.PortEcoute = static_cast<Word>(LPort);
  R.ConfigAdministrationDistance.RacineUrl = LChamps[9];
  R.ConfigDivers.SurchargeProgramData = LChamps[10];
  return R;
}

}  // namespace cy

#include "domain/vocabulaire/Type_GestionFichiersExternes.h"

#include <cstdlib>

#include "foundation/base/Format.h"
#include "foundation/base/MetaInfo.h"
#include "foundation/serialisation/CustomFormateur.h"

namespace cy {

CY_RESOURCESTRING(Type_GestionFichiersExternes, SFichierExterneSucces, u"Succès");
CY_RESOURCESTRING(Type_GestionFichiersExternes, SFichierExterneErreurIndeterminee, u"Erreur indéterminée");
CY_RESOURCESTRING(Type_GestionFichiersExternes, SFichierExterneInexistant, u"Le fichier externe n'existe pas dans la base");
CY_RESOURCESTRING(Type_GestionFichiersExternes, SFichierExterneUtilise,
                  u"Le fichier externe est utilisé par un autre processus");
CY_RESOURCESTRING(Type_GestionFichiersExternes, SFichierExterneDesynchronise,
                  u"Le fichier physique est desynchronisé des informations de la base");
CY_RESOURCESTRING(Type_GestionFichiersExternes, SFichierExterneCopieFlux, u"Erreur de copie de flux");
CY_RESOURCESTRING(Type_GestionFichiersExternes, SFichierExterneArticleInexistant, u"L'article n'existe pas dans la base");
CY_RESOURCESTRING(Type_GestionFichiersExternes, SFichierExterneCreationRepertoires,
                  u"Erreur lors de la création des répertoires");
CY_RESOURCESTRING(Type_GestionFichiersExternes, SFichierExterneRenommage,
                  u"Erreur lors du renommage du fichier physique");
CY_RESOURCESTRING(Type_GestionFichiersExternes, SFichierExterneSuppression,
                  u"Erreur lors de la suppression du fichier physique");

String TResultatFichierExterne::GetMessage() {
  static const TResourceString* const cMessages[] = {
      &SFichierExterneSucces,           &SFichierExterneErreurIndeterminee, &SFichierExterneInexistant,
      &SFichierExterneUtilise,          &SFichierExterneDesynchronise,      &SFichierExterneCopieFlux,
      &SFichierExterneArticleInexistant, &SFichierExterneCreationRepertoires, &SFichierExterneRenommage,
      &SFichierExterneSuppression};
  const String LMessage =
      LoadResString(FCode < std::size(cMessages) ? *cMessages[FCode] : SFichierExterneErreurIndeterminee);
  return FDetail.empty() ? LMessage : Format(u"%s (%s)", LMessage, FDetail);
}

void TResultatFichierExterne::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TResultat::Serialiser(AFormateur, AFormat);
  AFormateur->WriteCardinal(FCode);
  AFormateur->WriteString(FDetail);
}

void TResultatFichierExterne::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TResultat::Deserialiser(AFormateur, AFormat);
  // Read in the width it is written in, kept in one byte (codes are below 256).
  FCode = static_cast<Byte>(AFormateur->ReadCardinal());
  FDetail = AFormateur->ReadString();
}

void LeverErreurFichierExterne(Byte ACode, const String& ADetail) {
  const IPtr<IResultat> R(Construire<TResultatFichierExterne>(ACode, ADetail));
  const std::unique_ptr<EResultat> E = R->CreerException();
  E->Relancer();
  std::abort();  // not reached: Relancer always throws (the compiler cannot see it through the virtual call)
}

namespace {
const bool sDeclarationResultatFichierExterne = [] {
  TSectionCritiqueMetaInfo L;
  TRegistreClasses::Enregistrer(&TResultatFichierExterne::ClassInfo());
  TObjetSerialisable::DeclarerMetaInfoClasse<TResultatFichierExterne>();
  return true;
}();
}  // namespace

}  // namespace cy

#include "foundation/base/OptionsLibrairies.h"

#include "foundation/base/Exception.h"

namespace cy {

CY_DEFINIR_RECORD(TypeOptionsTrace)
CY_DEFINIR_RECORD(TypeOptionsXi)
CY_DEFINIR_RECORD(TypeOptionsAssertions)
CY_DEFINIR_RECORD(TypeOptionsNetbase)
CY_DEFINIR_RECORD(TypeOptionsDatabase)
CY_DEFINIR_RECORD(TypeOptionsResultatBase)
CY_DEFINIR_RECORD(TypeOptionsServeurHttp)
CY_DEFINIR_RECORD(TypeOptionsReseau)
CY_DEFINIR_RECORD(TypeOptionsInterlocuteur)
CY_DEFINIR_RECORD(TypeOptionsGestionTransfertFlux)
CY_DEFINIR_RECORD(TypeOptionsGuiBrenva)
CY_DEFINIR_RECORD(TypeOptionsServiceWeb)
CY_DEFINIR_RECORD(TypeOptionsGestionThemesVCL)
CY_DEFINIR_RECORD(TypeOptionsSuggestionSaisieFormatRNVP)
CY_DEFINIR_RECORD(TypeOptionsGestionDeconnexions)
CY_DEFINIR_RECORD(TypeOptionsLibrairies)

TypeOptionsLibrairies& OptionsLibrairies() {
  // Built on first use, so that readers in other units' static
  // initialisation see the defaults.
  static TypeOptionsLibrairies sOptions;
  return sOptions;
}

void DeclarerNomOptions(PTypeInfo ARecord, const String& ANom) {
  if (!ARecord) throw EArgumentException(SArgumentInvalid);
  ARecord->AjouterAttribut(Construire<DeclNomOptions>(ANom));
}

void DeclarerOption(PTypeInfo ARecord, std::u16string_view AChamp, const String& ADescription) {
  if (!ARecord || !ARecord->ChercherChamp(AChamp)) throw EArgumentException(SArgumentInvalid);
  ARecord->AjouterAttributChamp(AChamp, Construire<DeclOption>(ADescription));
}

String NomOptions(PTypeInfo ARecord) {
  if (ARecord)
    for (const TObject* A : ARecord->Attributs())
      if (A && A->InheritsFrom(&DeclNomOptions::ClassInfo())) return static_cast<const DeclNomOptions*>(A)->Nom();
  return String();
}

const DeclOption* OptionDuChamp(PTypeInfo ARecord, std::u16string_view AChamp) {
  if (ARecord)
    for (const TObject* A : ARecord->AttributsChamp(AChamp))
      if (A && A->InheritsFrom(&DeclOption::ClassInfo())) return static_cast<const DeclOption*>(A);
  return nullptr;
}

}  // namespace cy

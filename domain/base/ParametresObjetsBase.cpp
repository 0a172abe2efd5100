#include "domain/base/ParametresObjetsBase.h"

#include "domain/base/ParametresObjetsBaseImpl.h"

namespace cy {

TTableauIntegerParametre::TTableauIntegerParametre(TArray<Integer> AElements)
    : FElements(std::make_shared<const TArray<Integer>>(std::move(AElements))) {}

const TArray<Integer>& TTableauIntegerParametre::Elements() const noexcept {
  static const TArray<Integer> sVide;
  return FElements ? *FElements : sVide;
}

String TDescriptionProprieteParametre::NomArgument() const { return String(u"A") + Nom; }

const TDescriptionProprieteParametre* TDescriptionParametres::ParNumero(Integer ANumero) const noexcept {
  if (ANumero == CY_PARAM_LOCAL) return nullptr;
  for (Integer I = 0; I < Nombre; ++I)
    if (Proprietes[I].Numero == ANumero) return &Proprietes[I];
  return nullptr;
}

const TDescriptionProprieteParametre* TDescriptionParametres::ParNom(const String& ANom) const noexcept {
  for (Integer I = 0; I < Nombre; ++I)
    if (ANom == Proprietes[I].Nom) return &Proprietes[I];
  return nullptr;
}

namespace detail_parametres {

// Reaches the protected services of the common base of the blocks.
struct TAccesParametresBase : TParametresBase {
  static void Annoncer(TParametresBase* ABloc, const String& ACle, void* AChamp) {
    (ABloc->*(&TAccesParametresBase::Notifier))(cNotifApresModification, ACle, AChamp);
  }
};

void ModifierPropriete(TParametresBase* ABloc, const TDescriptionProprieteParametre& ADescription, void* AChamp,
                       const void* AValeur) {
  if (ADescription.Egal(AChamp, AValeur)) return;
  ABloc->AvantModification();
  ADescription.Affecter(AChamp, AValeur);
  if (ADescription.EstLocale()) return;
  if (!ABloc->EstModificationLocale()) {
    TDictionnaireParametres L;
    const String N = ADescription.NomArgument();
    L.Ajouter(N, ADescription.CreerParametre(AChamp, N));
    ABloc->ModifierParametre(ADescription.Numero, L);
  }
  // Announced whether or not the change was recorded.
  if (ADescription.AvecCle()) TAccesParametresBase::Annoncer(ABloc, ADescription.Cle, AChamp);
}

void VerifierOrdinal(Integer AOrdinal, Integer ANombre, const char16_t* AType, const String& ANom) {
  if (AOrdinal < 0 || AOrdinal >= ANombre) throw EConvertError(SValeurEnumerationHorsType, AOrdinal, String(AType), ANom);
}

}  // namespace detail_parametres

}  // namespace cy

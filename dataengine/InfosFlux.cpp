#include "dataengine/InfosFlux.h"

#include "foundation/serialisation/CustomFormateur.h"

namespace cy {

namespace detail_InfosFlux {

// An enumeration travels as one byte; a value beyond its names is refused.
template <class T>
T LireEnumeration(IFormatter* AFormateur) {
  const Byte LValeur = AFormateur->ReadByte();
  if (LValeur > MaxEnumeration(static_cast<const T*>(nullptr)))
    throw EConvertError(u"Valeur d'énumération hors limites");
  return static_cast<T>(LValeur);
}

}  // namespace detail_InfosFlux


CY_ENREGISTRER_CLASSE(TInfosFlux);
CY_ENREGISTRER_CLASSE(TInfosExploitationFluxNetBase);
CY_ENREGISTRER_CLASSE(TInfosFluxNetBaseProduit);
CY_ENREGISTRER_CLASSE(TInfosFluxParametresUtilisateur);

TInfosFlux::TInfosFlux(Boolean AIndicateurFlux, IPtr<TCallbackFinFabricationFluxNetBase> ACallbackFinFabrication)
    : FIndicateurFlux(AIndicateurFlux), FCallbackFinFabrication(std::move(ACallbackFinFabrication)) {}

void TInfosFlux::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  AFormateur->WriteBoolean(FIndicateurFlux);
}

void TInfosFlux::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  FIndicateurFlux = AFormateur->ReadBoolean();
}

String TInfosFlux::GetTexteInitialisation() { return LoadResString(SInitialisationTransfert); }
String TInfosFlux::GetTexteTransfert() { return LoadResString(STransfertEnCours); }

void TInfosExploitationFluxNetBase::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TInfosFlux::Serialiser(AFormateur, AFormat);
  AFormateur->WriteInteger(static_cast<Integer>(FNoms.size()));
  for (const String& N : FNoms) AFormateur->WriteString(N);
  AFormateur->WriteBoolean(FOptionA);
  AFormateur->WriteBoolean(FOptionB);
  AFormateur->WriteBoolean(FOptionC);
  AFormateur->WriteString(FTexte);
}

void TInfosExploitationFluxNetBase::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TInfosFlux::Deserialiser(AFormateur, AFormat);
  const Integer LNombre = AFormateur->ReadInteger();
  if (LNombre < 0) throw EConvertError(u"Nombre de noms invalide");
  // Every string takes at least its 4-byte length: a count beyond the bytes
  // left cannot be honest, and is refused before anything is reserved.
  TStream* LFlux = AFormateur->GetFlux();
  if (LFlux && static_cast<Int64>(LNombre) * 4 > LFlux->Restant())
    throw EConvertError(u"Nombre de noms invalide");
  TArray<String> LNoms;
  LNoms.reserve(static_cast<std::size_t>(LNombre));
  for (Integer I = 0; I < LNombre; ++I) LNoms.push_back(AFormateur->ReadString());
  FNoms = std::move(LNoms);
  FOptionA = AFormateur->ReadBoolean();
  FOptionB = AFormateur->ReadBoolean();
  FOptionC = AFormateur->ReadBoolean();
  FTexte = AFormateur->ReadString();
}

String TInfosExploitationFluxNetBase::GetTexteTransfert() { return LoadResString(STransfertBaseEnCours); }

void TInfosFluxNetBaseProduit::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TInfosFlux::Serialiser(AFormateur, AFormat);
  AFormateur->WriteString(FTexte);
  AFormateur->WriteBoolean(FOption);
}

void TInfosFluxNetBaseProduit::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TInfosFlux::Deserialiser(AFormateur, AFormat);
  FTexte = AFormateur->ReadString();
  FOption = AFormateur->ReadBoolean();
}

TInfosFluxParametresUtilisateur::TInfosFluxParametresUtilisateur(Byte AGenreUtilisateur, Cardinal AIdentUtilisateur,
                                                                 TypeProduitBrenva AGenreClient,
                                                                 TypeGenreBaseDemandee AGenreBaseDemandee,
                                                                 const String& AIdentifiantBase,
                                                                 const String& AGuidServeurInstanceFrere)
    : TInfosFlux(false, nullptr),
      GenreUtilisateur(AGenreUtilisateur),
      IdentUtilisateur(AIdentUtilisateur),
      GenreClient(AGenreClient),
      GenreBaseDemandee(AGenreBaseDemandee),
      IdentifiantBase(AIdentifiantBase),
      GuidServeurInstanceFrere(AGuidServeurInstanceFrere) {}

void TInfosFluxParametresUtilisateur::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  AFormateur->WriteByte(GenreUtilisateur);
  AFormateur->WriteCardinal(IdentUtilisateur);
  AFormateur->WriteByte(static_cast<Byte>(GenreClient));
  AFormateur->WriteByte(static_cast<Byte>(GenreBaseDemandee));
  AFormateur->WriteString(IdentifiantBase);
  AFormateur->WriteString(GuidServeurInstanceFrere);
}

void TInfosFluxParametresUtilisateur::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  GenreUtilisateur = AFormateur->ReadByte();
  IdentUtilisateur = AFormateur->ReadCardinal();
  GenreClient = detail_InfosFlux::LireEnumeration<TypeProduitBrenva>(AFormateur);
  GenreBaseDemandee = detail_InfosFlux::LireEnumeration<TypeGenreBaseDemandee>(AFormateur);
  IdentifiantBase = AFormateur->ReadString();
  GuidServeurInstanceFrere = AFormateur->ReadString();
  FIndicateurFlux = false;
}

String TInfosFluxParametresUtilisateur::GetTexteTransfert() { return LoadResString(STransfertParametresUtilisateurEnCours); }

}  // namespace cy

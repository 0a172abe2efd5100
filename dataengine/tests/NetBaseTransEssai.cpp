#include "NetBaseTransEssai.h"

#include <algorithm>

#include "foundation/base/Stream.h"

namespace cy {

void TListeFormateursFluxEssai::DeclarerClasses() {
  FClasseEcriture = ClasseNetFormatter<TFormateurFluxEssai>();
  FClassesLecture = {FClasseEcriture};
}

TNetMatieresTransEssai::TNetMatieresTransEssai(TBaseXiEssai* ABase, IInfosNetBase* AInfos)
    : TNetXiTransType(nullptr, AInfos, ABase, ABase->Matieres, u"Matieres", nullptr, {1, 0}, 60, 0,
                      ABase->GetChiffreurBase(), false, SD_Normale) {}

IPtr<IResultat> TNetMatieresTransEssai::ConvertirNetEnXi(const TypeNetMatiereXiEssai& E, TypeMatiereEssaiCS& A) {
  A.Ident = E.Ident;
  A.Nom = E.Nom;
  return nullptr;
}

IPtr<IResultat> TNetMatieresTransEssai::ConvertirXiEnNet(const TypeMatiereEssaiCS& A, TypeNetMatiereXiEssai& E) {
  E.Ident = A.Ident;
  E.Nom = A.Nom;
  return nullptr;
}

TNetSallesTransEssai::TNetSallesTransEssai(TBaseXiEssai* ABase, IInfosNetBase* AInfos)
    : TNetXiTransType(nullptr, AInfos, ABase, ABase->Salles, u"Salles", nullptr, {1, 0}, 60, 0,
                      ABase->GetChiffreurBase(), false, SD_Normale) {}

IPtr<IResultat> TNetSallesTransEssai::ConvertirNetEnXi(const TypeNetSalleXiEssai& E, TypeSalleEssaiCS& A) {
  A.Ident = E.Ident;
  A.Nom = E.Nom;
  A.Active = E.Active;
  return nullptr;
}

IPtr<IResultat> TNetSallesTransEssai::ConvertirXiEnNet(const TypeSalleEssaiCS& A, TypeNetSalleXiEssai& E) {
  E.Ident = A.Ident;
  E.Nom = A.Nom;
  E.Active = A.Active;
  return nullptr;
}

void THoteInterlocuteursEssai::SurChangementSimulation(Integer ACompteur) {
  THoteNetBaseEssai::SurChangementSimulation(ACompteur);
  ChoisirInterlocuteur(ACompteur);
}

void THoteInterlocuteursEssai::ChoisirInterlocuteur(Integer ACompteur) {
  if (!BaseXi) return;
  TSetupBaseXi::SetInterlocuteur(*BaseXi, ACompteur > 0 || !Secondaire ? Premier : Secondaire, nullptr);
}

TNetBaseTransEssai::TNetBaseTransEssai()
    : Base(NouvelleBaseEssai()),
      Hote(Construire<THoteInterlocuteursEssai>()),
      Invocateurs(std::make_unique<TGestionnaireInvocateursMultiples>(geiPoursuivre)) {
  Bloc = Construire<TParametresEssaiProtocole>();
  Base->AjouterParametres(Bloc);
  Hote->BaseXi = Base.get();
  Porte = IPtr<TNetBaseTrans>(Construire<TNetBaseTrans>(Hote.get()));
  Hote->Porte = IPtr<IBaseTrans>(static_cast<IBaseTrans*>(Porte.get()));
  Porte->AttacherBaseXi(Base.get());
  NetMatieres = Construire<TNetMatieresTransEssai>(Base.get(), nullptr);
  NetSalles = Construire<TNetSallesTransEssai>(Base.get(), nullptr);
  NetParametres = Construire<TNetDonneeParametresBase>(nullptr);
  NetParametres->AjouterNetParametres(Construire<TNetParametresBase>(Hote.get(), u"PARAMESSAI", Bloc));
  Contexte = IPtr<TContexteSerialisation>(Construire<TContexteSerialisation>());
  for (TCustomNetDonnee* N : std::initializer_list<TCustomNetDonnee*>{NetMatieres, NetSalles, NetParametres})
    Contexte->SetValeur(N->GetNom(), N);
  IPtr<TListeFormateursFluxEssai> L(Construire<TListeFormateursFluxEssai>(nullptr));
  Lecteur = std::make_unique<TLectureEcritureCommandesModifications>(
      IPtr<IListeNetFormatterClass>(static_cast<IListeNetFormatterClass*>(L.get())),
      IPtr<IContexteSerialisation>(static_cast<IContexteSerialisation*>(Contexte.get())));
  Lecteur->SetGardeTransactions(Porte.get());
  Hote->Lecteur = Lecteur.get();
}

TNetBaseTransEssai::~TNetBaseTransEssai() {
  Porte->TerminerEcriture();
  Hote->Lecteur = nullptr;
  Lecteur.reset();
  NetParametres->Free();  // unwires the block
  NetMatieres->Free();
  NetSalles->Free();
  Porte->DetacherBaseXi(Base.get());
  Hote->Porte = nullptr;
  Porte = nullptr;
  Base.reset();
}

TBytes TNetBaseTransEssai::Flux(const std::vector<TCommandeModification*>& ACommandes) {
  TBytesStream LFlux;
  IPtr<IFormatter> F = CreerFormateurBinaire(&LFlux, false);
  TNetFormatter* W = ClasseNetFormatter<TFormateurFluxEssai>()->CreerSurFormateur(F.get(), nullptr);
  for (TCommandeModification* C : ACommandes) {
    W->EcrireCommande(C);
    C->Free();
  }
  W->Free();
  return LFlux.Bytes();
}

TBytes TNetBaseTransEssai::FluxMatiere(Cardinal ANumero, Integer AGenre) {
  return Flux({Construire<TCommandeModificationArticleElementaire>(NetMatieres, AGenre, ANumero)});
}

TBytes TNetBaseTransEssai::FluxSuppressionMatieres(const std::vector<Cardinal>& ANumeros) {
  return Flux({Construire<TCommandeSuppressionArticles>(NetMatieres, ANumeros)});
}

TBytes TNetBaseTransEssai::FluxParametre(Integer AIndice, const String& ANom, IPtr<ICustomParametre> AValeur) {
  auto* C = Construire<TCommandeModificationParametreBase>(NetParametres, u"PARAMESSAI", AIndice);
  C->GetArguments().Ajouter(ANom, std::move(AValeur));
  return Flux({C});
}

Cardinal TNetBaseTransEssai::CreerMatiere(const String& ANom) {
  TypeMatiereEssaiCS M;
  M.Nom = ANom;
  return Base->Matieres->Creer(M);
}

Cardinal TNetBaseTransEssai::CreerSalle(const String& ANom) {
  TypeSalleEssaiCS S;
  S.Nom = ANom;
  return Base->Salles->Creer(S);
}

std::vector<String> TNetBaseTransEssai::Matieres() {
  std::vector<String> R;
  for (Cardinal N : Base->Matieres->NumerosArticles()) R.push_back(Base->Matieres->Ligne(N).Nom);
  std::sort(R.begin(), R.end());
  return R;
}

}  // namespace cy

#include "BaseCopiesEssai.h"

#include "domain/interfaces/I_InfosPublicationEnCours.h"
#include "foundation/security/Chiffreur.h"
#include "foundation/security/ChiffreurBase.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"

namespace cy::test_BaseCopiesEssai {

CY_DEFINIR_RECORD(TypeUtilisateurBUEssai)
CY_DEFINIR_RECORD(TypeGroupeBUEssai)

IPtr<ISessionUtilisateur> SessionDe(TQui* AQui) {
  return IPtr<ISessionUtilisateur>(Construire<TSessionUtilisateur>(
      gsApi, CreateGUID(), CreateGUID(), TArray<IPtr<IInterface>>{}, TGUID(), AQui, TypeInfosConnexionSession(),
      TArray<IPtr<IRemplisseurSessionUtilisateur>>{}, 0));
}

IPtr<IInformationApplication> InformationEssai() {
  return IPtr<IInformationApplication>(Construire<TInformationApplication>(
      String(u"Essai"), PBV_CY, GAI_ServiceWeb, TypeVersion{2026, 0, 0, 0}, linux64, FRANCE, Byte(0)));
}

namespace {
template <class TLigne>
Cardinal PlacerLigne(TXiClientServeur<TLigne>& ATable, TLigne& ALigne) {
  // As a read of the stored base: the row keeps its Ident and takes the
  // first free number.
  const Cardinal N = ATable.CreerArticle(&ALigne);
  if (ATable.CompteurIdent() < ALigne.Ident) ATable.SetCompteurIdent(ALigne.Ident);
  return N;
}
}  // namespace

Cardinal TXiUtilisateur::Placer(Cardinal AIdent, const String& ANom, const String& ACivilite) {
  TypeUtilisateurBUEssai L;
  L.Ident = AIdent;
  L.Nom = TChainePartagee(ANom);
  L.Civilite = TChainePartagee(ACivilite);
  return PlacerLigne(*this, L);
}

Cardinal TXiGroupeUtilisateurs::Placer(Cardinal AIdent, const String& ANom) {
  TypeGroupeBUEssai L;
  L.Ident = AIdent;
  L.Nom = TChainePartagee(ANom);
  return PlacerLigne(*this, L);
}

void TBaseUtilisateursEssai::CreerTables() {
  Utilisateurs = Construire<TXiUtilisateur>();
  AjouterTable(Utilisateurs);
  Groupes = Construire<TXiGroupeUtilisateurs>();
  AjouterTable(Groupes);
}

Cardinal TPersistanceEnregistreuse::Creer(const void* ALigne) {
  void* LCopie = FTable->AllouerContenuTmp();
  FTable->CopierContenu(ALigne, LCopie);
  FTable->SetIdentContenu(LCopie, FTable->ProchainIdent());
  const Cardinal N = FTable->CreerArticle(LCopie);
  FTable->LibererContenuTmp(LCopie);
  return N;
}

void TPersistanceEnregistreuse::Modifier(Cardinal ANumero, const void* ALigne) {
  FJournal->emplace_back(FTable->ClassName(), ANumero);
  if (!FTable->ModifierArticleControle(ANumero, ALigne, 1))
    throw EExceptionModificationImpossible(SModificationArticleImpossible);
}

// ---- The product base ------------------------------------------------------------------------------

namespace {

class TSecretCopiesEssai : public TObjetInterfacable, public virtual IGestionSecretChiffrementSymetrique {
  CY_CLASSE(TSecretCopiesEssai, TObjetInterfacable)
  CY_INTERFACES(IGestionSecretChiffrementSymetrique)
 public:
  TSecretCopiesEssai()
      : FNormal(CreerChiffreurAES(TBytes(32, 3), TBytes(16, 4))),
        FSensible(CreerChiffreurAES(TBytes(32, 5), TBytes(16, 6))) {}
  TBytes EcrireBlocSecret(TDateTime, TypeStrategieCertificatChiffrement, Integer) override { return {}; }
  TBytes GetEmpreinteSecret() override { return TBytes(32, 0); }
  IPtr<IChiffreur> GetChiffreurLecture(TypeSensibiliteDonnees) override { return nullptr; }
  IPtr<IChiffreur> GetChiffreurEcriture(TypeSensibiliteDonnees S) override {
    return S == SD_Sensible ? FSensible : FNormal;
  }
  bool NecessiteRechiffrement() override { return false; }
  void OublierAnciensChiffreurs() override {}
  void GetBlocs(TBytes&, TBytes&, TBytes&, TBytes&) override {}
  bool StrategieNecessiteRechiffrement(TypeStrategieCertificatChiffrement) override { return false; }
  void RemplacerBlocDansFlux(TStream&, TStream&, TypeStrategieCertificatChiffrement, TDateTime) override {}
  bool MettreAJourBlocDansFlux(TStream&, TypeStrategieCertificatChiffrement, TDateTime, bool, bool) override {
    return false;
  }

 private:
  IPtr<IChiffreur> FNormal, FSensible;
};

// The product's factory, but for the week-and-place factory, not built yet
// (nothing here needs it).
class TFabriqueCopiesEssai : public TFabriqueBaseCY {
 public:
  TObject* CreerUsineSemaineEtPlace(TParametresBase*, TParametresBase*) override { return nullptr; }
};

struct TDroitsCopiesEssai : TObjetInterfacable, IGestionDroitsFonctionnelsBase {
  CY_CLASSE(TDroitsCopiesEssai, TObjetInterfacable)
  CY_INTERFACES(IGestionDroitsFonctionnelsBase)
};
struct TInfosPublicationCopiesEssai : TObjetInterfacable, IInfosPublicationEnCours {
  CY_CLASSE(TInfosPublicationCopiesEssai, TObjetInterfacable)
  CY_INTERFACES(IInfosPublicationEnCours)
};

}  // namespace

struct TBaseProduitEssai::TInterne {
  IPtr<IGestionDroitsFonctionnelsBase> Droits{Construire<TDroitsCopiesEssai>()};
  IPtr<IInfosPublicationEnCours> InfosPublication{Construire<TInfosPublicationCopiesEssai>()};
};

TBaseProduitEssai::TBaseProduitEssai(IGestionBaseUtilisateurs* AGestion)
    : Accesseur(Construire<TAccesseurSessionCopiesEssai>()),
      GestionEssai(Construire<TGestionBaseUtilisateursEssai>()),
      Information(InformationEssai()),
      FInterne(std::make_unique<TInterne>()) {
  Base = Construire<TBaseXiCY>(0, Accesseur.get(), nullptr, Information.get(), FInterne->Droits.get(),
                               AGestion ? AGestion : static_cast<IGestionBaseUtilisateurs*>(GestionEssai.get()),
                               FInterne->InfosPublication.get(), nullptr,
                               std::make_shared<TFabriqueCopiesEssai>());
  Base->GetChiffreurBase()->SetGestionSecret(
      IPtr<IGestionSecretChiffrementSymetrique>(Construire<TSecretCopiesEssai>()));
}

TBaseProduitEssai::~TBaseProduitEssai() { Base->Free(); }

TXiCopieUtilisateur& TBaseProduitEssai::Copies() const {
  return dynamic_cast<TXiCopieUtilisateur&>(*Base->TableNom(u"TXiCopieUtilisateur"));
}
TXiCopieGroupeUtilisateur& TBaseProduitEssai::CopiesGroupes() const {
  return dynamic_cast<TXiCopieGroupeUtilisateur&>(*Base->TableNom(u"TXiCopieGroupeUtilisateur"));
}
TXiCompteExpediteur& TBaseProduitEssai::Comptes() const {
  return dynamic_cast<TXiCompteExpediteur&>(*Base->TableNom(u"TXiCompteExpediteur"));
}

TypeCopieUtilisateur Copie(Cardinal AIdentOriginal, const String& ANom, const String& APrenom, Cardinal ANoCopieGroupe,
                           Cardinal ANoOriginal) {
  TypeCopieUtilisateur L;
  L.IdentOriginal = AIdentOriginal;
  L.NoOriginal = ANoOriginal;
  L.Nom = TChainePartagee(ANom);
  L.Prenom = TChainePartagee(APrenom);
  L.NoCopieGroupe = ANoCopieGroupe;
  return L;
}

TypeCopieGroupeUtilisateur CopieGroupe(Cardinal AIdentOriginal, const String& ANom, Cardinal ANoOriginal) {
  TypeCopieGroupeUtilisateur L;
  L.IdentOriginal = AIdentOriginal;
  L.NoOriginal = ANoOriginal;
  L.Nom = TChainePartagee(ANom);
  return L;
}

}  // namespace cy::test_BaseCopiesEssai

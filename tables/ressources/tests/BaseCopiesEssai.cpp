#include "BaseCopiesEssai.h"

#include "domain/base/essai/BaseCYEssai.h"
#include "foundation/security/essai/SecretFixeEssai.h"

namespace cy::test_BaseCopiesEssai {

CY_DEFINIR_RECORD(TypeUtilisateurBUEssai)
CY_DEFINIR_RECORD(TypeGroupeBUEssai)

IPtr<ISessionUtilisateur> SessionDe(TQui* AQui) {
  return IPtr<ISessionUtilisateur>(Construire<TSessionUtilisateur>(
      gsApi, CreateGUID(), CreateGUID(), TArray<IPtr<IInterface>>{}, TGUID(), AQui, TypeInfosConnexionSession(),
      TArray<IPtr<IRemplisseurSessionUtilisateur>>{}, 0));
}

IPtr<IInformationApplication> InformationEssai() { return InformationApplicationEssai(); }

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

// The base's cipher keeps the keys these tests were written with.
struct TBaseProduitEssai::TInterne {
  explicit TInterne(TOptionsBaseCYEssai AOptions) : Base(std::move(AOptions)) {}
  TBaseCYEssai Base;
};

TBaseProduitEssai::TBaseProduitEssai(IGestionBaseUtilisateurs* AGestion)
    : Accesseur(Construire<TAccesseurSessionCopiesEssai>()),
      GestionEssai(Construire<TGestionBaseUtilisateursEssai>()),
      Information(InformationEssai()),
      FInterne(std::make_unique<TInterne>(TOptionsBaseCYEssai{
          .Information = Information.get(),
          .Accesseur = Accesseur.get(),
          .GestionBaseUtilisateurs = AGestion ? AGestion : static_cast<IGestionBaseUtilisateurs*>(GestionEssai.get()),
          .Secret = IPtr<IGestionSecretChiffrementSymetrique>(Construire<TSecretFixeEssai>(3, 4, 5, 6))})) {
  Base = FInterne->Base.Base();
}

TBaseProduitEssai::~TBaseProduitEssai() = default;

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

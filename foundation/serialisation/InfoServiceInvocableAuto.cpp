#include "foundation/serialisation/InfoServiceInvocableAuto.h"

#include <algorithm>
#include <cstdint>

#include "foundation/base/Exception.h"

namespace cy {

namespace {

IPtr<ISerialisateurParametre> Serialisateur(TSerialisateurParametre* S) {
  return IPtr<ISerialisateurParametre>(static_cast<ISerialisateurParametre*>(S));
}

IPtr<ISerialisateurParametre> Creer(PTypeInfo T, const TArray<PTypeInfo>& AInterdits, bool ADansStructure);

// Inside a record or an array the value lies in the type's own in-memory form.
void VerifierDansStructure(PTypeInfo T) {
  if (T->Kind == tkInterface && !(T->Guid == IInterface::IID)) throw Exception(STypeInterdit);
  if (T->Kind == tkClass && T->Classe && T->Classe != &TObject::ClassInfo()) throw Exception(STypeInterdit);
}

IPtr<ISerialisateurParametre> CreerRecord(PTypeInfo T, const TArray<PTypeInfo>& AInterdits) {
  auto* R = Construire<TSerialisateurParametreRecord>();
  IPtr<ISerialisateurParametre> LResultat = Serialisateur(R);
  R->CreerInfoChamps(static_cast<Integer>(T->Champs.size()));
  for (std::size_t I = 0; I < T->Champs.size(); ++I) {
    const TChampInfo& C = T->Champs[I];
    auto* P = R->GetInfoChamp(static_cast<Integer>(I));
    P->Nom = C.Nom;
    P->SetSerialisateur(Creer(C.Type, AInterdits, true).get());
    if (!P->Serialisateur) throw Exception(STypeInterdit);
  }
  R->CalculerDisposition();
  // The in-memory layout the serialisers compute must be the record's own.
  if (R->GetTailleMemoire() != static_cast<Integer>(T->Taille)) throw Exception(STailleEnregistrement, T->Nom);
  for (std::size_t I = 0; I < T->Champs.size(); ++I)
    if (R->GetInfoChamp(static_cast<Integer>(I))->OffsetMemoire != static_cast<Integer>(T->Champs[I].Offset))
      throw Exception(SDecalageChamp, T->Nom, T->Champs[I].Nom);
  return LResultat;
}

// A static array: its elements one after the other, as many as the product of
// its dimensions (each entry of Champs holds one dimension's element count).
IPtr<ISerialisateurParametre> CreerTableauTailleFixe(PTypeInfo T, const TArray<PTypeInfo>& AInterdits) {
  if (!T->TypeElement) return Serialisateur(Construire<TSerialisateurParametreRaw>(static_cast<Integer>(T->Taille)));
  std::size_t LNombre = T->Champs.empty() ? 0 : 1;
  for (const TChampInfo& D : T->Champs) LNombre *= D.Offset;
  IPtr<ISerialisateurParametre> E = Creer(T->TypeElement, AInterdits, true);
  if (!E) throw Exception(STypeInterdit);
  if (LNombre > static_cast<std::size_t>(INT32_MAX)) throw Exception(STailleTableauFixe);
  auto* A = Construire<TSerialisateurParametreTableauTailleFixe>(static_cast<Integer>(LNombre));
  IPtr<ISerialisateurParametre> R = Serialisateur(A);
  A->SetSerialisateurElements(E.get());
  // The elements' in-memory layout must cover the array exactly.
  if (static_cast<std::size_t>(A->GetTailleMemoire()) != T->Taille) throw Exception(STailleTableauFixe);
  return R;
}

IPtr<ISerialisateurParametre> Creer(PTypeInfo T, const TArray<PTypeInfo>& AInterdits, bool ADansStructure) {
  if (!T) return nullptr;
  if (std::find(AInterdits.begin(), AInterdits.end(), T) != AInterdits.end()) throw Exception(STypeInterdit);
  if (ADansStructure) VerifierDansStructure(T);
  switch (T->Kind) {
    case tkInteger:
    case tkChar:
    case tkEnumeration:
    case tkWChar: {
      const Integer N = T->OrdType <= otUByte ? 1 : T->OrdType <= otUWord ? 2 : 4;
      auto* R = Construire<TSerialisateurParametreRaw>(N);
      R->Booleen = T == TypeInfo<bool>();
      return Serialisateur(R);
    }
    case tkFloat:
      if (T->FloatType == ftSingle) return Serialisateur(Construire<TSerialisateurParametreFlottant>(4));
      if (T->FloatType == ftDouble) return Serialisateur(Construire<TSerialisateurParametreFlottant>(8));
      return Serialisateur(Construire<TSerialisateurParametreRaw>(8));
    case tkInt64: return Serialisateur(Construire<TSerialisateurParametreRaw>(8));
    case tkSet: return Serialisateur(Construire<TSerialisateurParametreRaw>(static_cast<Integer>(T->Taille), 1));
    case tkClass:
      if (!T->Classe) return nullptr;  // a class reference does not travel
      return Serialisateur(Construire<TSerialisateurParametreObject>());
    case tkInterface: return Serialisateur(Construire<TSerialisateurParametreInterface>(T->Guid));
    case tkUString: return Serialisateur(Construire<TSerialisateurParametreString>());
    case tkChainePartagee: return Serialisateur(Construire<TSerialisateurParametreChainePartagee>());
    case tkDynArray: {
      if (!T->TypeElement || !T->OperationsTableau.Element) throw Exception(STypeInterdit);
      IPtr<ISerialisateurParametre> E = Creer(T->TypeElement, AInterdits, true);
      if (!E) throw Exception(STypeInterdit);
      auto* A = Construire<TSerialisateurParametreTableauDynamique>(T);
      IPtr<ISerialisateurParametre> R = Serialisateur(A);
      A->SetSerialisateurElements(E.get());
      return R;
    }
    case tkArray: return CreerTableauTailleFixe(T, AInterdits);
    case tkRecord:
      if (T == TypeInfo<TGUID>()) return Serialisateur(Construire<TSerialisateurParametreRaw>(16, 4));
      return CreerRecord(T, AInterdits);
    default: return nullptr;
  }
}

}  // namespace

IPtr<ISerialisateurParametre> CreerSerialisateurParametre(PTypeInfo ATypeInfo, const TArray<PTypeInfo>& AInterdits) {
  return Creer(ATypeInfo, AInterdits, false);
}

IPtr<ISerialisateurParametre> CreerSerialisateurTableauOuvert(PTypeInfo ATypeElement) {
  IPtr<ISerialisateurParametre> E = Creer(ATypeElement, {}, true);
  if (!E) throw Exception(STypeInterdit);
  auto* A = Construire<TSerialisateurParametreTableauOuvert>();
  IPtr<ISerialisateurParametre> R = Serialisateur(A);
  A->SetSerialisateurElements(E.get());
  return R;
}

void TInfoServiceInvocableAuto::DeclarerParametre(TInfoParametreServiceInvocable* P, const String& ANom,
                                                  Byte ADrapeaux, PTypeInfo ATypeInfo) {
  P->Nom = ANom;
  const bool LOuvert = (ADrapeaux & CY_DRAPEAU_TABLEAU_OUVERT) != 0;
  P->SetSerialisateur(LOuvert ? CreerSerialisateurTableauOuvert(ATypeInfo).get()
                              : CreerSerialisateurParametre(ATypeInfo).get());
  const bool LFlottant = ATypeInfo && ATypeInfo->Kind == tkFloat;
  // The open-array flag says how the value is passed, not its direction: an
  // open array by value is an in-parameter like any value.
  const Byte F = static_cast<Byte>(ADrapeaux & ~CY_DRAPEAU_TABLEAU_OUVERT);
  TypeModesParametre M;
  if (F == 0)
    M = {mpEntrant};
  else if (F == CY_DRAPEAU_ADRESSE)
    M = {mpEntrant, mpSortant};
  else if (F & CY_DRAPEAU_VAR)
    M = {mpEntrant, mpSortant, mpParReference};
  else if ((F & CY_DRAPEAU_CONST) && (F & CY_DRAPEAU_REFERENCE))
    M = {mpEntrant, mpParReference};  // "const ref": by reference whatever the type
  else if ((F & CY_DRAPEAU_CONST) && (LOuvert || LFlottant))
    M = {mpEntrant};
  else if (F & CY_DRAPEAU_CONST)
    M = {mpEntrant, mpParReference};
  else if (F & CY_DRAPEAU_OUT)
    M = {mpSortant, mpParReference};
  if (!LOuvert && ATypeInfo && ATypeInfo->Kind == tkSet) M.Include(mpRegles32En64);
  P->ModesAPriori = M;
}

TInfoServiceInvocableAuto::TInfoServiceInvocableAuto(const TDescriptionInterfaceService& D,
                                                     Integer AAutorisationsSpeciales)
    : TInfoServiceInvocable(AAutorisationsSpeciales) {
  GuidService = D.Guid;
  NomService = D.Nom;
  SetNombreMethodes(static_cast<Integer>(D.Methodes.size()) + 3);
  Methodes[0]->Nom = u"QueryInterface";
  Methodes[1]->Nom = u"_AddRef";
  Methodes[2]->Nom = u"_Release";
  for (std::size_t K = 0; K < D.Methodes.size(); ++K) {
    const TDescriptionMethodeService& DM = D.Methodes[K];
    TInfoMethodeServiceInvocable* M = Methodes[K + 3];
    M->Nom = DM.Nom;
    M->AvecValeurRetour = DM.TypeResultat != nullptr;
    Integer I = M->CreerInfoParametres(static_cast<Integer>(DM.Parametres.size()) + (M->AvecValeurRetour ? 1 : 0));
    if (M->AvecValeurRetour) DeclarerParametre(M->GetInfoParametre(I++), u"Result", CY_DRAPEAU_OUT, DM.TypeResultat);
    for (const auto& P : DM.Parametres) DeclarerParametre(M->GetInfoParametre(I++), P.Nom, P.Drapeaux, P.Type);
    M->CalculerDisposition();
  }
}

}  // namespace cy

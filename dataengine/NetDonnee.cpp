#include "dataengine/NetDonnee.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <typeinfo>

#include "dataengine/FournisseurFluxLecture.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/Encodage.h"
#include "foundation/base/Format.h"
#include "foundation/base/Stream.h"
#include "foundation/security/ChiffreurBase.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/InfoServiceInvocableAuto.h"

namespace cy {

namespace detail_NetDonnee {

// Adds a step's failure to the gathering error, created on the first one.
void RassemblerEtape(const IPtr<IResultat>& AResultat, IPtr<IResultat>& AErreur, const TResourceString& ATexte,
                const String& ANom) {
  if (!AResultat) return;
  if (!AErreur) AErreur = CreerErreur(Format(LoadResString(ATexte), ANom));
  AErreur->AjouterResultat(AResultat.get());
}

}  // namespace detail_NetDonnee

IPtr<IFormatter> CreerFormateurBinaire(TStream* AFlux, Boolean AProprietaireFlux, const TEncoding* AEncodage) {
  // Formatters are owned by their creator: this one goes with its last reference.
  TBinaryFormatter* L = Construire<TBinaryFormatter>(AEncodage, AFlux, AProprietaireFlux);
  IPtr<IFormatter> R(static_cast<IFormatter*>(L));
  L->Liberer();
  return R;
}

// ---- Netdonnee --------------------------------------------------------------------------------

TCustomNetDonnee::TCustomNetDonnee(TNetBase* ANetBase, const String& ANom, IInfosNetBase* AInfosNetBase)
    : TObjetSerialisable(false), FNom(ANom), FNetBase(ANetBase), FInfosNetBase(AInfosNetBase) {}

TCustomNetDonnee::~TCustomNetDonnee() { FInfosNetBase = nullptr; }

void TCustomNetDonnee::BeforeDestruction() {
  TObjetSerialisable::BeforeDestruction();
  for (const TOnDelete& E : FOnDelete)
    if (E) E(this);
}

void TCustomNetDonnee::SetEnvoiPartiel(Boolean AValeur) {
  if (AValeur == FEnvoiPartiel) return;
  FEnvoiPartiel = AValeur;
  if (AValeur) DebuterEnvoiPartiel();
  else TerminerEnvoiPartiel();
}

IPtr<IResultat> TCustomNetDonnee::TraiterCommande(TCommandeModification*) { return nullptr; }

void TCustomNetDonnee::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  IPtr<IContexteSerialisation> LContexte = AFormateur->GetContexteSerialisation();
  IPtr<IResultat> LErreur;
  detail_NetDonnee::RassemblerEtape(AvantEcriture(), LErreur, SErreurSerialisationNetDonnee, FNom);
  detail_NetDonnee::RassemblerEtape(EcrireEntete(AFormateur), LErreur, SErreurSerialisationNetDonnee, FNom);
  detail_NetDonnee::RassemblerEtape(EcrireDonnee(AFormateur, LContexte.get()), LErreur, SErreurSerialisationNetDonnee, FNom);
  detail_NetDonnee::RassemblerEtape(ApresEcriture(), LErreur, SErreurSerialisationNetDonnee, FNom);
  if (LErreur) throw EExceptionSerializationNetDonnee(LErreur.get());
}

void TCustomNetDonnee::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  IPtr<IContexteSerialisation> LContexte = AFormateur->GetContexteSerialisation();
  IPtr<IResultat> LErreur;
  detail_NetDonnee::RassemblerEtape(AvantLecture(), LErreur, SErreurDeserialisationNetDonnee, FNom);
  detail_NetDonnee::RassemblerEtape(LireEntete(AFormateur), LErreur, SErreurDeserialisationNetDonnee, FNom);
  detail_NetDonnee::RassemblerEtape(LireDonnee(AFormateur, LContexte.get()), LErreur, SErreurDeserialisationNetDonnee, FNom);
  detail_NetDonnee::RassemblerEtape(ApresLecture(), LErreur, SErreurDeserialisationNetDonnee, FNom);
  if (LErreur) throw EExceptionDeserializationNetDonnee(LErreur.get());
}

// ---- Persisted table --------------------------------------------------------------------------

TCustomNetTable::TCustomNetTable(TNetBase* ANetBase, const String& ANom, const TArray<Cardinal>& AVersion,
                                 IPtr<IChiffreurBase> AChiffreurBase, Boolean APersistanceChiffree,
                                 TypeSensibiliteDonnees ASensibilite, IInfosNetBase* AInfosNetBase)
    : TCustomNetDonnee(ANetBase, ANom, AInfosNetBase) {
  SetVersion(AVersion);
  FInfosArticle.ChiffreurBase = std::move(AChiffreurBase);
  FInfosArticle.PersistanceChiffree = APersistanceChiffree;
  FInfosArticle.SensibiliteDonnees = ASensibilite;
}

void TCustomNetTable::AfterConstruction() {
  TCustomNetDonnee::AfterConstruction();
  FSerialisateur = GetSerialisateur(FInfosArticle);
  FConteneur = CreerConteneur();
  if (FInfosArticle.PersistanceChiffree) {
    FFluxPrive = new TBytesStream();
    FFormateurPrive = CreerFormateurBinaire(FFluxPrive, true);
  }
}

TCustomNetTable::~TCustomNetTable() {
  FFormateurPrive = nullptr;  // frees the private stream with it
  FFluxPrive = nullptr;
  if (FConteneur) LibererConteneur(FConteneur);
  FConteneur = nullptr;
}

TArray<PTypeInfo> TCustomNetTable::GetTypesInterdits() {
  return {TypeInfo<TypeChaineChiffree>(), TypeInfo<TypeChaineChiffreeSensible>()};
}

IPtr<ISerialisateurParametre> TCustomNetTable::CreerSerialisateurEnregistrement(PTypeInfo ATypeInfo, Integer) {
  IPtr<ISerialisateurParametre> R = CreerSerialisateurParametre(ATypeInfo, GetTypesInterdits());
  // The record's fields of simple kinds (nested records flattened) are
  // written field by field, in the byte forms the record serialiser gives
  // them, without its per-field copies; any other kind keeps the whole
  // record on the serialiser.
  FChampsDirects.clear();
  if (ATypeInfo && ATypeInfo->Kind == tkRecord && !ATypeInfo->Champs.empty()) {
    std::vector<TChampDirect> L;
    if (AjouterChampsDirects(ATypeInfo, 0, L)) FChampsDirects = std::move(L);
  }
  return R;
}

Boolean TCustomNetTable::AjouterChampsDirects(PTypeInfo ARecord, std::size_t AOffset, std::vector<TChampDirect>& L) {
  for (const TChampInfo& C : ARecord->Champs) {
    const PTypeInfo T = C.Type;
    Integer N = -2;
    switch (T ? T->Kind : tkUnknown) {
      case tkInteger:
      case tkChar:
      case tkEnumeration:
      case tkWChar: N = T->OrdType <= otUByte ? 1 : T->OrdType <= otUWord ? 2 : 4; break;
      case tkInt64: N = 8; break;
      case tkFloat: N = T->FloatType == ftSingle ? 4 : 8; break;
      case tkUString: N = cTailleChaine; break;
      // A byte array: its count, then its bytes (the serialiser's array form).
      case tkDynArray:
        if (T->TypeElement == TypeInfo<Byte>()) N = cTailleTableauOctets;
        break;
      case tkRecord:
        if (T->Champs.empty() || T == TypeInfo<TGUID>() || !AjouterChampsDirects(T, AOffset + C.Offset, L)) return false;
        continue;
      default: break;
    }
    if (N < -1) return false;
    L.push_back({AOffset + C.Offset, N, T == TypeInfo<Boolean>()});
  }
  return true;
}

void TCustomNetTable::EcrireChampsDirects(IFormatter* AFormateur, const void* AEnregistrement) {
  const Byte* P = static_cast<const Byte*>(AEnregistrement);
  for (const TChampDirect& C : FChampsDirects) {
    if (C.Taille == cTailleChaine) {
      AFormateur->WriteString(*reinterpret_cast<const String*>(P + C.Offset));
    } else if (C.Taille == cTailleTableauOctets) {
      const TBytes& O = *reinterpret_cast<const TBytes*>(P + C.Offset);
      if (O.size() > static_cast<std::size_t>(INT32_MAX)) throw ERangeError(SRangeError);
      AFormateur->WriteNombre(static_cast<Integer>(O.size()));
      if (O.empty()) continue;
      // The serialiser writes each element by itself: one buffer for a
      // binary formatter (the same bytes), the same calls for another.
      if (AFormateur == FFormateurPrive.get() || dynamic_cast<TBinaryFormatter*>(AFormateur))
        AFormateur->WriteBuffer(O.data(), static_cast<Integer>(O.size()));
      else
        for (const Byte& B : O) AFormateur->WriteBuffer(&B, 1);
    } else {
      AFormateur->WriteBuffer(P + C.Offset, C.Taille);
    }
  }
}

void TCustomNetTable::DebuterLectureDirecte(IFormatter* AFormateur) {
  TerminerLectureDirecte();
  if (!AFormateur || !dynamic_cast<TBinaryFormatter*>(AFormateur)) return;
  // Only the streams whose reading is the plain copy taken here: memory
  // streams, and the window over a base file.
  TStream* F = AFormateur->GetFlux();
  if (!F) return;
  if (typeid(*F) == typeid(TFluxFenetreLecture)) {
    FFormateurDirect = AFormateur;
    FFenetreDirecte = static_cast<TFluxFenetreLecture*>(F);
    return;
  }
  if (typeid(*F) != typeid(TBytesStream) && typeid(*F) != typeid(TMemoryStream)) return;
  FFormateurDirect = AFormateur;
  FFluxDirect = static_cast<TMemoryStream*>(F);
}

namespace detail_NetDonnee {

// The bytes of a memory stream, all in its buffer.
struct TOctetsMemoire {
  TMemoryStream& Flux;
  Int64 Taille() { return Flux.GetSize(); }
  Int64 Position() { return Flux.GetPosition(); }
  void Placer(Int64 APosition) { Flux.SetPosition(APosition); }
  const Byte* Octets(Int64 APosition, Int64) { return Flux.Memory() + APosition; }
};

// The bytes of a base file, through the window that holds them.
struct TOctetsFenetre {
  TFluxFenetreLecture& Flux;
  Int64 Taille() { return Flux.GetSize(); }
  Int64 Position() { return Flux.GetPosition(); }
  void Placer(Int64 APosition) { Flux.SetPosition(APosition); }
  const Byte* Octets(Int64 APosition, Int64 ANombre) { return Flux.Octets(APosition, ANombre); }
};

}  // namespace detail_NetDonnee

// The pointer a value's bytes come at is used before the next value is taken
// (taking one may move the window).
template <class TOctets>
void TCustomNetTable::LireChampsDirectsOctets(TOctets& AOctets, const TEncoding& AEncodage, void* AEnregistrement) {
  Byte* P = static_cast<Byte*>(AEnregistrement);
  const Int64 LTaille = AOctets.Taille();
  Int64 LPosition = AOctets.Position();
  // As the formatter does: a value cut by the end of the stream consumes
  // what is left and raises the read error.
  auto Prendre = [&](Int64 N) {
    if (LTaille - LPosition < N) {
      AOctets.Placer(std::max(LPosition, LTaille));
      throw EReadError(SErreurLectureFlux);
    }
    const Byte* R = AOctets.Octets(LPosition, N);
    LPosition += N;
    return R;
  };
  for (const TChampDirect& C : FChampsDirects) {
    if (C.Taille == cTailleTableauOctets) {
      const Integer N = LireLE<Integer>(Prendre(4));
      // The count is checked against the bytes left before anything is allocated.
      if (N < 0 || N > LTaille - LPosition) {
        AOctets.Placer(LPosition);
        throw EReadError(SErreurLectureFlux);
      }
      TBytes& O = *reinterpret_cast<TBytes*>(P + C.Offset);
      if (N == 0) {
        O.clear();
        continue;
      }
      const Byte* D = Prendre(N);
      O.assign(D, D + N);
    } else if (C.Taille == cTailleChaine) {
      const Integer N = LireLE<Integer>(Prendre(4));
      if (N < 0) {
        AOctets.Placer(LPosition);
        throw EReadError(SErreurLectureFlux);
      }
      // A long string the stream cannot hold is refused before any read.
      if (N > 65536 && N > LTaille - LPosition) {
        AOctets.Placer(LPosition);
        throw EReadError(SErreurLectureFlux);
      }
      String& S = *reinterpret_cast<String*>(P + C.Offset);
      if (N == 0) {
        S.clear();
        continue;
      }
      const Byte* D = Prendre(N);
      if (&AEncodage == TEncoding::UTF8()) UTF8DansChaine(D, static_cast<std::size_t>(N), S);
      else S = AEncodage.GetString(D, static_cast<std::size_t>(N));
    } else {
      const Byte* D = Prendre(C.Taille);
      if (C.Booleen) *reinterpret_cast<Boolean*>(P + C.Offset) = D[0] != 0;
      else std::memcpy(P + C.Offset, D, static_cast<std::size_t>(C.Taille));
    }
  }
  AOctets.Placer(LPosition);
}

void TCustomNetTable::LireChampsDirects(IFormatter* AFormateur, void* AEnregistrement) {
  if (AFormateur == FFormateurDirect && FFluxDirect && AFormateur->GetFlux() == FFluxDirect) {
    detail_NetDonnee::TOctetsMemoire O{*FFluxDirect};
    return LireChampsDirectsOctets(O, *AFormateur->GetEncodage(), AEnregistrement);
  }
  if (AFormateur == FFormateurDirect && FFenetreDirecte && AFormateur->GetFlux() == FFenetreDirecte) {
    detail_NetDonnee::TOctetsFenetre O{*FFenetreDirecte};
    return LireChampsDirectsOctets(O, *AFormateur->GetEncodage(), AEnregistrement);
  }
  if (AFormateur == FFormateurPrive.get() && FFluxPrive) {
    detail_NetDonnee::TOctetsMemoire O{*FFluxPrive};
    return LireChampsDirectsOctets(O, *AFormateur->GetEncodage(), AEnregistrement);
  }
  Byte* P = static_cast<Byte*>(AEnregistrement);
  for (const TChampDirect& C : FChampsDirects) {
    if (C.Taille == cTailleChaine) {
      *reinterpret_cast<String*>(P + C.Offset) = AFormateur->ReadString();
    } else if (C.Taille == cTailleTableauOctets) {
      TBytes& O = *reinterpret_cast<TBytes*>(P + C.Offset);
      const Integer N = AFormateur->ReadNombre();
      // Checked against the bytes the stream has left before allocating.
      TStream* S = AFormateur->GetFlux();
      if (N < 0 || N > (S ? S->GetSize() - S->GetPosition() : 0)) throw EReadError(SErreurLectureFlux);
      O.resize(static_cast<std::size_t>(N));
      for (Byte& B : O) AFormateur->ReadBuffer(&B, 1);
    } else if (C.Booleen) {
      // Any non-zero byte is True: a stored byte never becomes an invalid bool.
      *reinterpret_cast<Boolean*>(P + C.Offset) = AFormateur->ReadByte() != 0;
    } else {
      AFormateur->ReadBuffer(P + C.Offset, C.Taille);
    }
  }
}

IPtr<IResultat> TCustomNetTable::Convertir(void* AArticle, Integer AMode) {
  return ConvertirEnregistrementEnArticle(FConteneur, AArticle, AMode);
}

void TCustomNetTable::ViderChampsDirects(void* AEnregistrement) const {
  Byte* P = static_cast<Byte*>(AEnregistrement);
  for (const TChampDirect& C : FChampsDirects) {
    if (C.Taille == cTailleChaine)
      reinterpret_cast<String*>(P + C.Offset)->clear();
    else if (C.Taille == cTailleTableauOctets)
      reinterpret_cast<TBytes*>(P + C.Offset)->clear();
    else
      std::memset(P + C.Offset, 0, static_cast<std::size_t>(C.Taille));
  }
}

IPtr<IResultat> TCustomNetTable::ConvertirVersConteneur(const void* AArticle, Integer AMode, Cardinal ANumero) {
  // The serialiser empties a byte array element by element: the per-field
  // path empties its fields at once.
  if (AvecEcritureDirecte())
    ViderChampsDirects(FConteneur->AdresseValeur());
  else
    FSerialisateur->ViderValeur(FConteneur->AdresseValeur(), true);
  return ConvertirArticleEnEnregistrement(AArticle, FConteneur, AMode, ANumero);
}

TConteneurParametre* TCustomNetTable::CreerConteneur() { return FSerialisateur->CreerConteneur(ClassName()); }

void TCustomNetTable::LibererConteneur(TConteneurParametre* AConteneur) {
  if (AConteneur && FSerialisateur) FSerialisateur->DetruireConteneur(AConteneur, true);
}

void TCustomNetTable::EcrireEnregistrement(IFormatter* AFormateur, IContexteSerialisation*,
                                           TConteneurParametre* AConteneur) {
  try {
    if (!FInfosArticle.PersistanceChiffree) {
      if (AvecEcritureDirecte()) EcrireChampsDirects(AFormateur, AConteneur->AdresseValeur());
      else FSerialisateur->SerialiserValeur(AConteneur, AFormateur, TFSTout::Classe(), false);
      return;
    }
    // The clear record never stays in the private stream, also on failure.
    struct TVidage {
      TBytesStream* Flux;
      ~TVidage() {
        if (Flux->GetSize() > 0) std::fill_n(Flux->Memory(), static_cast<std::size_t>(Flux->GetSize()), Byte(0));
        Flux->SetSize(0);
      }
    } LVidage{FFluxPrive};
    FFormateurPrive->SetEncodage(AFormateur->GetEncodage());
    if (AvecEcritureDirecte()) EcrireChampsDirects(FFormateurPrive.get(), AConteneur->AdresseValeur());
    else FSerialisateur->SerialiserValeur(AConteneur, FFormateurPrive.get(), TFSTout::Classe(), false);
    const TBytes LClair(FFluxPrive->Memory(), FFluxPrive->Memory() + FFluxPrive->GetSize());
    TBytes LChiffre = FInfosArticle.ChiffreurBase->Chiffrer(LClair, FInfosArticle.SensibiliteDonnees);
    AFormateur->WriteBytes(LChiffre);
  } catch (const EExceptionEcritureFichier&) {
    throw;
  } catch (const std::exception& E) {
    throw ExceptionNetAvecErreur<EExceptionEcritureFichier>(TexteException(E));
  }
}

void TCustomNetTable::LireEnregistrement(IFormatter* AFormateur, IContexteSerialisation*,
                                         TConteneurParametre* AConteneur) {
  try {
    if (!FInfosArticle.PersistanceChiffree) {
      if (AvecEcritureDirecte()) LireChampsDirects(AFormateur, AConteneur->AdresseValeur());
      else FSerialisateur->DeserialiserValeur(AConteneur, AFormateur, TFSTout::Classe(), false);
      return;
    }
    struct TVidage {
      TBytesStream* Flux;
      ~TVidage() {
        if (Flux->GetSize() > 0) std::fill_n(Flux->Memory(), static_cast<std::size_t>(Flux->GetSize()), Byte(0));
        Flux->SetSize(0);
      }
    } LVidage{FFluxPrive};
    const TBytes LChiffre = AFormateur->ReadBytes();
    TBytes LClair = FInfosArticle.ChiffreurBase->Dechiffrer(LChiffre, cUsageChiffreurLecture,
                                                            FInfosArticle.SensibiliteDonnees);
    FFluxPrive->SetSize(0);
    if (!LClair.empty()) FFluxPrive->Write(LClair.data(), static_cast<Int64>(LClair.size()));
    std::fill(LClair.begin(), LClair.end(), Byte(0));
    FFluxPrive->Seek(0, soBeginning);
    FFormateurPrive->SetEncodage(AFormateur->GetEncodage());
    if (AvecEcritureDirecte()) LireChampsDirects(FFormateurPrive.get(), AConteneur->AdresseValeur());
    else FSerialisateur->DeserialiserValeur(AConteneur, FFormateurPrive.get(), TFSTout::Classe(), false);
  } catch (const std::exception&) {
    throw EExceptionLectureFichier(static_cast<IResultat*>(nullptr));
  }
}

}  // namespace cy

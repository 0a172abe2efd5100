#include "storage/commun/NetXiCY.h"

#include <cstring>

#include "dataengine/BaseXi.h"
#include "dataengine/ExceptionsNet.h"
#include "dataengine/NetBase.h"
#include "dataengine/Referencement.h"
#include "domain/base/CYBaseXi.h"
#include "domain/vocabulaire/Type_Adresse.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/UtilitairesBase.h"
// A stored table is created from a TypeCreationNetXi, which holds the base cipher.
#include "foundation/security/ChiffreurBase.h"
#include "storage/commun/NetHelperCY_Adresse.h"
#include "storage/commun/NetTypesCY.h"

namespace cy {

namespace detail_NetXiCY {

TBaseXiCY* BaseProduit(TBaseXi* ABaseXi) {
  auto* B = dynamic_cast<TBaseXiCY*>(ABaseXi);
  if (!B) throw EInvalidCast(SBaseNonProduit);
  return B;
}

}  // namespace detail_NetXiCY

TNetXiCY::TNetXiCY(const TypeCreationNetXi& C)
    : TNetXiTrans(C.NetBase, C.InfosNetBase, C.BaseXi, C.Xi, C.Nom, C.SignalModification, C.PremiereVersion,
                  C.TailleMoyenne, C.CacheServeur, C.ChiffreurBase, C.PersistanceChiffree, C.Sensibilite),
      FBaseXiCY(detail_NetXiCY::BaseProduit(C.BaseXi)) {}

TXiClientServeur_* TNetXiCY::TableReferencee(TClass AClasse) {
  // A layout names a handful of tables: a short list searched by pointer
  // costs less per article than any map.
  for (const auto& P : FTablesReferencees)
    if (P.first == AClasse) return P.second;
  TXiClientServeur_* T = FBaseXiCY->ChercherTable(AClasse);
  FTablesReferencees.emplace_back(AClasse, T);
  return T;
}

const std::vector<TXiClientServeur_*>& TNetXiCY::TablesGenre(PTypeInfo ATypeGenre) {
  for (const auto& P : FTablesGenres)
    if (P.first == ATypeGenre) return P.second;
  FTablesGenres.emplace_back(ATypeGenre, FBaseXiCY->AssocGenres().Tables(ATypeGenre));
  return FTablesGenres.back().second;
}

TXiClientServeur_* TNetXiCY::TableGenre(PTypeInfo ATypeGenre, Integer AGenre) {
  // A value read from a file may lie outside its type: never an index unchecked.
  const std::vector<TXiClientServeur_*>& L = TablesGenre(ATypeGenre);
  if (AGenre < 0 || static_cast<std::size_t>(AGenre) >= L.size()) return nullptr;
  return L[static_cast<std::size_t>(AGenre)];
}

Cardinal TNetXiCY::GenreIdentEnNumero(const TypeReferenceGenreCY& G, Integer AGenre, Cardinal AIdent,
                                      IPtr<IResultat>& AResultat, const TypeManquantCY& AManquant) {
  if (AIdent == 0 && G.Zero == ZGenre_AucunToutGenre) return 0;
  if (!G.Admis.Contient(AGenre)) {
    ErreurConversionDeserialisation(AResultat, Format(LoadResString(SArticleInexistantPourGenre), String(G.Mot)));
    return 0;
  }
  if (AIdent == 0 && G.Zero != ZGenre_Resolu) return 0;
  return ConvertirIdentEnNumero(TableGenre(G.TypeGenre(), AGenre), AIdent, G.Zero == ZGenre_Resolu, GetXi(),
                                AResultat, AManquant.AvecDefaut, AManquant.AvecDefaut ? Defaut(AManquant) : 0);
}

Cardinal TNetXiCY::GenreNumeroEnIdent(const TypeReferenceGenreCY& G, Integer AGenre, Cardinal ANumero,
                                      IPtr<IResultat>& AResultat, const TypeManquantCY& AManquant) {
  if (ANumero == 0 && G.Zero == ZGenre_AucunToutGenre) return 0;
  if (!G.Admis.Contient(AGenre)) {
    ErreurConversionSerialisation(AResultat, Format(LoadResString(SArticleInexistantPourGenre), String(G.Mot)));
    return 0;
  }
  if (ANumero == 0 && G.Zero != ZGenre_Resolu) return 0;
  return ConvertirNumeroEnIdent(TableGenre(G.TypeGenre(), AGenre), ANumero, G.Zero == ZGenre_Resolu, GetXi(),
                                AResultat, AManquant.AvecDefaut, AManquant.AvecDefaut ? Defaut(AManquant) : 0);
}

void RefuserEcritureAncienneDisposition(TNetXiCY& ANetXi) {
  throw ExceptionNetAvecErreur<EExceptionEcritureFichier>(
      Format(LoadResString(SAncienneDispositionNonEcrite), ANetXi.GetNom(), ANetXi.ClassName()));
}

// ---- Layouts as data ---------------------------------------------------------------------------------

const TClassInfo& TNetXiCYLecture::ClassInfo() noexcept {
  static const TClassInfo sInfo{u"TNetXiCYLecture", &TNetXiCY::ClassInfo(), nullptr, sizeof(TNetXiCYLecture)};
  return sInfo;
}
const TClassInfo& TNetXiCYType::ClassInfo() noexcept {
  static const TClassInfo sInfo{u"TNetXiCYType", &TNetXiCYLecture::ClassInfo(), nullptr, sizeof(TNetXiCYType)};
  return sInfo;
}
const TClassInfo& TNetXiCYTypeAncien::ClassInfo() noexcept {
  static const TClassInfo sInfo{u"TNetXiCYTypeAncien", &TNetXiCYLecture::ClassInfo(), nullptr,
                                sizeof(TNetXiCYTypeAncien)};
  return sInfo;
}

TNetXiCYLecture::TNetXiCYLecture(const TypeCreationNetXi& ACreation, const TypeDispositionCY& ADisposition)
    : TNetXiCY(ACreation), FDisposition(ADisposition), FTables(ADisposition.NombreConversions, nullptr) {
  // A layout names a handful of tables, found once for the table's life.
  for (std::size_t I = 0; I < FDisposition.NombreConversions; ++I)
    if (const TypeConversionChampCY& C = FDisposition.Conversions[I]; C.Table) FTables[I] = TableReferencee(&C.Table());
}

IPtr<ISerialisateurParametre> TNetXiCYLecture::GetSerialisateur(const TypeInfosArticle&) {
  return CreerSerialisateurEnregistrement(FDisposition.TypeNet(), static_cast<Integer>(FDisposition.TailleNet));
}

IPtr<IResultat> TNetXiCYLecture::ConvertirEnregistrementEnArticle(TConteneurParametre* AConteneur, void* AArticle,
                                                                  Integer AMode) {
  return ConvertirDepuisNet(AConteneur->AdresseValeur(), AArticle, AMode != 0);
}

namespace detail_NetXiCY {

inline Cardinal Lire32(const Byte* P) noexcept {
  Cardinal V;
  std::memcpy(&V, P, sizeof V);
  return V;
}
inline void Ecrire32(Byte* P, Cardinal V) noexcept { std::memcpy(P, &V, sizeof V); }

// The ordinal of a genre field: an enumeration's value, or the low byte of an
// Integer that holds it.
inline Integer OrdinalGenre(const Byte* P, Byte ATaille, Boolean AEntier) noexcept {
  Cardinal V = 0;
  std::memcpy(&V, P, ATaille);
  return static_cast<Integer>(AEntier ? V & 0xFFu : V);
}

void Cumuler(IPtr<IResultat>& AResultat, IPtr<IResultat> AAutre) {
  if (!AAutre) return;
  if (!AResultat)
    AResultat = std::move(AAutre);
  else
    AResultat->AjouterResultat(AAutre.get());
}

template <class T>
inline T& Champ(Byte* P, std::uint32_t AOffset) noexcept {
  return *reinterpret_cast<T*>(P + AOffset);
}
template <class T>
inline const T& Champ(const Byte* P, std::uint32_t AOffset) noexcept {
  return *reinterpret_cast<const T*>(P + AOffset);
}

}  // namespace detail_NetXiCY

IPtr<IResultat> TNetXiCYLecture::ConvertirDepuisNet(const void* ANet, void* AArticle, Boolean ALecture) {
  using namespace detail_NetXiCY;
  IPtr<IResultat> R;
  const Byte* E = static_cast<const Byte*>(ANet);
  Byte* A = static_cast<Byte*>(AArticle);
  for (std::size_t I = 0; I < FDisposition.NombreConversions; ++I) {
    const TypeConversionChampCY& C = FDisposition.Conversions[I];
    switch (C.Conversion) {
      case GConv_Copie:
        if (C.Taille)
          std::memcpy(A + C.Ligne, E + C.Net, C.Taille);
        else
          C.Lire(A + C.Ligne, E + C.Net);
        break;
      case GConv_Chiffree:
        Champ<TypeChaineChiffree>(A, C.Ligne) = ConvertirEnChaineChiffree(Champ<TypeNetChaineChiffree>(E, C.Net));
        break;
      case GConv_Sensible:
        Champ<TypeChaineChiffreeSensible>(A, C.Ligne) =
            ConvertirEnChaineChiffreeSensible(Champ<TypeNetChaineChiffreeSensible>(E, C.Net), C.DejaSensible);
        break;
      case GConv_Reference:
        Ecrire32(A + C.Ligne,
                 ConvertirIdentEnNumero(FTables[I], Lire32(E + C.Net), C.ZeroResolu, GetXi(), R,
                                        C.ManquantLecture.AvecDefaut,
                                        C.ManquantLecture.AvecDefaut ? Defaut(C.ManquantLecture) : 0));
        break;
      case GConv_ReferenceGenre:
        Ecrire32(A + C.Ligne, GenreIdentEnNumero(C.Genre, OrdinalGenre(E + C.GenreNet, C.TailleGenreNet, C.GenreEntierNet),
                                                 Lire32(E + C.Net), R, C.ManquantLecture));
        break;
      case GConv_Adresse:
        Cumuler(R, TAdresseNetHelper::NetAdresseToAdresse(GetBaseXiCY(), GetXi(), Champ<TypeNetAdresse>(E, C.Net),
                                                          Champ<TypeAdresse>(A, C.Ligne)));
        break;
      case GConv_AdresseAvant2025:
        Cumuler(R, TAdresseNetHelper::NetAdresse_Avant2025ToAdresse(
                       GetBaseXiCY(), GetXi(), Champ<TypeNetAdresse_Avant2025>(E, C.Net), Champ<TypeAdresse>(A, C.Ligne)));
        break;
      case GConv_Telephone:
        Champ<TypeTelephoneChiffre>(A, C.Ligne) = Champ<TypeNetTelephoneChiffreSensible>(E, C.Net).EnTelephoneChiffre(
            *GetInfosArticle().ChiffreurBase, C.DejaSensible ? SD_Sensible : SD_Normale);
        break;
      case GConv_Constante: C.Lire(A + C.Ligne, nullptr); break;
      case GConv_NonStocke: break;
      case GConv_Crochet: C.CrochetLire(*this, E, A, ALecture, R); break;
    }
  }
  return R;
}

IPtr<IResultat> TNetXiCYType::ConvertirArticleEnEnregistrement(const void* AArticle, TConteneurParametre* AConteneur,
                                                               Integer, Cardinal) {
  void* E = AConteneur->AdresseValeur();
  // Emptied in place when the record takes the per-field path (its strings
  // and arrays keep their memory), else made anew.
  if (AvecEcritureDirecte()) {
    ViderChampsDirects(E);
  } else {
    const TOperationsValeur& O = FDisposition.TypeNet()->Operations;
    O.Detruire(E);
    O.Construire(E);
  }
  return ConvertirVersNet(AArticle, E);
}

IPtr<IResultat> TNetXiCYType::ConvertirVersNet(const void* AArticle, void* ANet) {
  using namespace detail_NetXiCY;
  IPtr<IResultat> R;
  const Byte* A = static_cast<const Byte*>(AArticle);
  Byte* E = static_cast<Byte*>(ANet);
  for (std::size_t I = 0; I < FDisposition.NombreConversions; ++I) {
    const TypeConversionChampCY& C = FDisposition.Conversions[I];
    switch (C.Conversion) {
      case GConv_Copie:
        if (C.Taille)
          std::memcpy(E + C.Net, A + C.Ligne, C.Taille);
        else
          C.Ecrire(E + C.Net, A + C.Ligne);
        break;
      case GConv_Chiffree:
        Champ<TypeNetChaineChiffree>(E, C.Net) =
            TypeNetChaineChiffree::DepuisChaineChiffree(Champ<TypeChaineChiffree>(A, C.Ligne));
        break;
      case GConv_Sensible:
        Champ<TypeNetChaineChiffreeSensible>(E, C.Net) =
            TypeNetChaineChiffreeSensible::DepuisChaineChiffree(Champ<TypeChaineChiffreeSensible>(A, C.Ligne));
        break;
      case GConv_Reference:
        Ecrire32(E + C.Net,
                 ConvertirNumeroEnIdent(FTables[I], Lire32(A + C.Ligne), C.ZeroResolu, GetXi(), R,
                                        C.ManquantEcriture.AvecDefaut,
                                        C.ManquantEcriture.AvecDefaut ? Defaut(C.ManquantEcriture) : 0));
        break;
      case GConv_ReferenceGenre:
        Ecrire32(E + C.Net,
                 GenreNumeroEnIdent(C.Genre, OrdinalGenre(A + C.GenreLigne, C.TailleGenreLigne, C.GenreEntierLigne),
                                    Lire32(A + C.Ligne), R, C.ManquantEcriture));
        break;
      case GConv_Adresse:
        Cumuler(R, TAdresseNetHelper::AdresseToNetAdresse(GetBaseXiCY(), GetXi(), Champ<TypeAdresse>(A, C.Ligne),
                                                          Champ<TypeNetAdresse>(E, C.Net)));
        break;
      case GConv_Telephone:
        Champ<TypeNetTelephoneChiffreSensible>(E, C.Net) =
            TypeNetTelephoneChiffreSensible::DepuisTelephoneChiffre(Champ<TypeTelephoneChiffre>(A, C.Ligne));
        break;
      case GConv_AdresseAvant2025:  // read only: its layouts are older ones
      case GConv_Constante:
      case GConv_NonStocke: break;
      case GConv_Crochet: C.CrochetEcrire(*this, A, E, R); break;
    }
  }
  return R;
}

TNetXi* CreerNetXiCY(const TypeCreationNetXi& ACreation, const TypeDispositionCY& ADisposition) {
  if (ADisposition.Ancienne) return Construire<TNetXiCYTypeAncien>(ACreation, ADisposition);
  return Construire<TNetXiCYType>(ACreation, ADisposition);
}

}  // namespace cy

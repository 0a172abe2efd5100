// The conversion of each row field of a stored layout, one word per field,
// and the expansion of a layout's conversion list into its layout class.
// Included only by the .cpp of a table unit, which declares for each layout
//
//   #define CY_CONVERSIONS_TNetX(V)  V(Copie, Ident, Ident)  V(Chiffree, Nom, Nom)
//     V(Reference, IdentMatiere, NumeroMatiere, TXiMatiere, ZeroAucun, Erreur)
//   (a long list continues its #define over several lines with backslashes)
//   CY_DEFINIR_NET_CY(TNetX, TypeX, TypeNetX);
//
// The kinds (stored field first, then row field):
//   Copie(Net, Ligne)                                  the value as it is
//   Chiffree(Net, Ligne)                               enciphered text, bytes as they are
//   Sensible(Net, Ligne, DejaSensible)                 sensitive text; DejaSensible: stored as sensitive
//   Reference(Net, Ligne, TXi, Zero, Manquant)         Ident <-> article number of TXi; Zero: ZeroAucun
//                                                      (0 means none) or ZeroResolu (0 is a missing article);
//                                                      Manquant on reading: Erreur or Defaut(N) (N: an
//                                                      expression of the layout); writing reports the error
//   ReferenceSens(Net, Ligne, TXi, Zero, ManquantLecture, ManquantEcriture)
//                                                      the same with a rule for each direction
//   ReferenceGenre(Net, Ligne, Genre, TypeGenre, Manquant)
//                                                      Ident <-> number in the table the base associates
//                                                      with the value of the field Genre (same name in
//                                                      both records) of the genre type TypeGenre
//   Adresse(Net, Ligne)                                TypeNetAdresse <-> TypeAdresse
//   AdresseAvant2025(Net, Ligne)                       TypeNetAdresse_Avant2025 -> TypeAdresse (reading only)
//   Telephone(Net, Ligne, DejaSensible)                TypeNetTelephoneChiffreSensible <-> TypeTelephoneChiffre
//   Constante(Ligne, Valeur)                           reading sets the value; nothing stored
//   NonStocke(Ligne)                                   kept in memory only
//   Crochet(Nom)                                       a conversion written by hand in the unit:
//                                                      Nom(ANetXi, E, A, ALecture, R) on reading and
//                                                      Nom(ANetXi, A, E, R) on writing
#pragma once

#include <type_traits>

#include "dataengine/XiClientServeur.h"
#include "domain/base/CYBaseXi.h"
#include "storage/commun/DeclarationNetTableCY.h"
#include "storage/commun/NetHelperCY_Adresse.h"
#include "storage/commun/NetTypesCY.h"
#include "storage/commun/NetXiCY.h"

namespace cy {

template <class TNet>
TNetXi* FabriqueNetCY(const TypeCreationNetXi& ACreation) {
  return Construire<TNet>(ACreation);
}

namespace detail_ConversionsNetCY {

// A plain copy; a row text held in another form than the stored String
// converts explicitly.
template <class D, class S>
inline void Copier(D& ADestination, const S& ASource) {
  if constexpr (std::is_assignable_v<D&, const S&>)
    ADestination = ASource;
  else if constexpr (requires { ASource.EnChaine(); })
    ADestination = ASource.EnChaine();
  else
    ADestination = D(ASource);
}

// The ordinal of a genre field: an enumeration's value, or the low byte of an
// Integer that holds it.
template <class G>
inline Integer OrdinalGenre(const G& AValeur) {
  if constexpr (std::is_enum_v<G>)
    return static_cast<Integer>(static_cast<std::underlying_type_t<G>>(AValeur));
  else
    return static_cast<Integer>(AValeur) & 0xFF;
}

inline void Cumuler(IPtr<IResultat>& AResultat, IPtr<IResultat> AAutre) {
  if (!AAutre) return;
  if (!AResultat)
    AResultat = std::move(AAutre);
  else
    AResultat->AjouterResultat(AAutre.get());
}

}  // namespace detail_ConversionsNetCY

// ---- Reference rules ------------------------------------------------------------------------------

#define CY_NETCY_ZERO_ZeroAucun false
#define CY_NETCY_ZERO_ZeroResolu true
#define CY_NETCY_MANQUANT_Erreur false, 0u
#define CY_NETCY_MANQUANT_Defaut(N) true, static_cast<::cy::Cardinal>(N)

// ---- Reading (E: stored record, A: row, R: result, ALecture: the reading flag) ----------------------

#define CY_NETCY_LIRE(Genre, ...) CY_NETCY_LIRE_##Genre(__VA_ARGS__)
#define CY_NETCY_LIRE_Copie(Net, Ligne) ::cy::detail_ConversionsNetCY::Copier(A.Ligne, E.Net);
#define CY_NETCY_LIRE_Chiffree(Net, Ligne) A.Ligne = this->ConvertirEnChaineChiffree(E.Net);
#define CY_NETCY_LIRE_Sensible(Net, Ligne, DejaSensible) \
  A.Ligne = this->ConvertirEnChaineChiffreeSensible(E.Net, DejaSensible);
#define CY_NETCY_LIRE_Reference(Net, Ligne, TXi, Zero, Manquant)                                          \
  A.Ligne = ::cy::ConvertirIdentEnNumeroCY(this->TableReferencee(&TXi::ClassInfo()), E.Net,               \
                                           CY_NETCY_ZERO_##Zero, this->GetXi(), R, CY_NETCY_MANQUANT_##Manquant);
#define CY_NETCY_LIRE_ReferenceSens(Net, Ligne, TXi, Zero, ManquantLecture, ManquantEcriture) \
  CY_NETCY_LIRE_Reference(Net, Ligne, TXi, Zero, ManquantLecture)
#define CY_NETCY_LIRE_ReferenceGenre(Net, Ligne, Genre, TypeGenre, Manquant)                                 \
  A.Ligne = this->GenreIdentEnNumero(::cy::TypeInfo<TypeGenre>(),                                          \
                                     ::cy::detail_ConversionsNetCY::OrdinalGenre(E.Genre), E.Net, R,       \
                                     CY_NETCY_MANQUANT_##Manquant);
#define CY_NETCY_LIRE_Adresse(Net, Ligne)                                                                      \
  ::cy::detail_ConversionsNetCY::Cumuler(                                                                      \
      R, ::cy::TAdresseNetHelper::NetAdresseToAdresse(this->GetBaseXiCY(), this->GetXi(), E.Net, A.Ligne));
#define CY_NETCY_LIRE_AdresseAvant2025(Net, Ligne)                                                           \
  ::cy::detail_ConversionsNetCY::Cumuler(R, ::cy::TAdresseNetHelper::NetAdresse_Avant2025ToAdresse(          \
                                                this->GetBaseXiCY(), this->GetXi(), E.Net, A.Ligne));
#define CY_NETCY_LIRE_Telephone(Net, Ligne, DejaSensible) \
  A.Ligne = E.Net.EnTelephoneChiffre(*this->GetInfosArticle().ChiffreurBase, (DejaSensible) ? SD_Sensible : SD_Normale);
#define CY_NETCY_LIRE_Constante(Ligne, Valeur) A.Ligne = (Valeur);
#define CY_NETCY_LIRE_NonStocke(Ligne)
#define CY_NETCY_LIRE_Crochet(Nom) Nom(*this, E, A, ALecture, R);

// ---- Writing (A: row, E: the emptied stored record, R: result) ---------------------------------------

#define CY_NETCY_ECRIRE(Genre, ...) CY_NETCY_ECRIRE_##Genre(__VA_ARGS__)
#define CY_NETCY_ECRIRE_Copie(Net, Ligne) ::cy::detail_ConversionsNetCY::Copier(E.Net, A.Ligne);
#define CY_NETCY_ECRIRE_Chiffree(Net, Ligne) E.Net = ::cy::TypeNetChaineChiffree::DepuisChaineChiffree(A.Ligne);
#define CY_NETCY_ECRIRE_Sensible(Net, Ligne, DejaSensible) \
  E.Net = ::cy::TypeNetChaineChiffreeSensible::DepuisChaineChiffree(A.Ligne);
#define CY_NETCY_ECRIRE_Reference(Net, Ligne, TXi, Zero, Manquant)                                        \
  E.Net = ::cy::ConvertirNumeroEnIdentCY(this->TableReferencee(&TXi::ClassInfo()), A.Ligne,               \
                                         CY_NETCY_ZERO_##Zero, this->GetXi(), R, CY_NETCY_MANQUANT_Erreur);
#define CY_NETCY_ECRIRE_ReferenceSens(Net, Ligne, TXi, Zero, ManquantLecture, ManquantEcriture)             \
  E.Net = ::cy::ConvertirNumeroEnIdentCY(this->TableReferencee(&TXi::ClassInfo()), A.Ligne,               \
                                         CY_NETCY_ZERO_##Zero, this->GetXi(), R, CY_NETCY_MANQUANT_##ManquantEcriture);
#define CY_NETCY_ECRIRE_ReferenceGenre(Net, Ligne, Genre, TypeGenre, Manquant)                       \
  E.Net = this->GenreNumeroEnIdent(::cy::TypeInfo<TypeGenre>(),                                    \
                                   ::cy::detail_ConversionsNetCY::OrdinalGenre(A.Genre), A.Ligne, R);
#define CY_NETCY_ECRIRE_Adresse(Net, Ligne)                                                                    \
  ::cy::detail_ConversionsNetCY::Cumuler(                                                                      \
      R, ::cy::TAdresseNetHelper::AdresseToNetAdresse(this->GetBaseXiCY(), this->GetXi(), A.Ligne, E.Net));
#define CY_NETCY_ECRIRE_AdresseAvant2025(Net, Ligne) \
  static_assert(false, "an address before 2025 is read only: its layout is an older one");
#define CY_NETCY_ECRIRE_Telephone(Net, Ligne, DejaSensible) \
  E.Net = ::cy::TypeNetTelephoneChiffreSensible::DepuisTelephoneChiffre(A.Ligne);
#define CY_NETCY_ECRIRE_Constante(Ligne, Valeur)
#define CY_NETCY_ECRIRE_NonStocke(Ligne)
#define CY_NETCY_ECRIRE_Crochet(Nom) Nom(*this, A, E, R);

// ---- Layout classes ----------------------------------------------------------------------------------

// The reading half of a layout class: the row conversions of the list
// CY_CONVERSIONS_TNetX applied from a stored record.
#define CY_NETCY_CONVERTIR_DEPUIS_NET(TNetX, TypeX, TypeNetX)                                          \
  ::cy::IPtr<::cy::IResultat> ConvertirDepuisNet(const TypeNetX& E, TypeX& A,                            \
                                                 ::cy::Boolean ALecture) override {                     \
    ::cy::IPtr<::cy::IResultat> R;                                                                      \
    (void)ALecture;                                                                                     \
    CY_CONVERSIONS_##TNetX(CY_NETCY_LIRE) return R;                                                     \
  }

// The current layout TNetX of the rows TypeX in the stored records TypeNetX,
// from the list CY_CONVERSIONS_TNetX.
#define CY_DEFINIR_NET_CY(TNetX, TypeX, TypeNetX)                                                       \
  class TNetX final : public ::cy::TNetXiCYType<TypeX, TypeNetX> {                                      \
    CY_CLASSE(TNetX, ::cy::TNetXiCY)                                                                    \
   public:                                                                                              \
    using ::cy::TNetXiCYType<TypeX, TypeNetX>::TNetXiCYType;                                            \
    CY_NETCY_CONVERTIR_DEPUIS_NET(TNetX, TypeX, TypeNetX)                                               \
    ::cy::IPtr<::cy::IResultat> ConvertirVersNet(const TypeX& A, TypeNetX& E) override {                \
      ::cy::IPtr<::cy::IResultat> R;                                                                    \
      CY_CONVERSIONS_##TNetX(CY_NETCY_ECRIRE) return R;                                                 \
    }                                                                                                   \
  }

// An older layout: reading only.
#define CY_DEFINIR_NET_CY_ANCIEN(TNetX, TypeX, TypeNetX)                                                \
  class TNetX final : public ::cy::TNetXiCYTypeAncien<TypeX, TypeNetX> {                                \
    CY_CLASSE(TNetX, ::cy::TNetXiCY)                                                                    \
   public:                                                                                              \
    using ::cy::TNetXiCYTypeAncien<TypeX, TypeNetX>::TNetXiCYTypeAncien;                                \
    CY_NETCY_CONVERTIR_DEPUIS_NET(TNetX, TypeX, TypeNetX)                                               \
  }

}  // namespace cy

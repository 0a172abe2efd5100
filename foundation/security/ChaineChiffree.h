// Enciphered field values: personal texts of row records held as the
// enciphered bytes of a random 4-byte prefix followed by the UTF-8 text, and
// the cipher provider (ordinary and sensitive ciphers) that turns them back.
#pragma once

#include "foundation/base/TypeInfo.h"
#include "foundation/base/Type_Telephone.h"
#include "foundation/security/Chiffreur.h"
#include "foundation/serialisation/AttributsTypes.h"

namespace cy {

CY_ENUM(TypeSensibiliteDonnees, SD_Normale, SD_Sensible);

// The ciphers of a table or a base. APrecedent asks for the cipher the stored
// values were written with just after the base's secret was renewed.
struct IFournisseurChiffreurs : virtual IInterface {
  CY_INTERFACE(IFournisseurChiffreurs, "{721658EA-D3EE-40C4-AFBF-AF89CE610F62}")
  virtual IPtr<IChiffreur> GetChiffreurNormal(bool APrecedent) = 0;
  virtual IPtr<IChiffreur> GetChiffreurSensible(bool APrecedent) = 0;
};

CY_RESOURCESTRING(ChaineChiffree, SAppelHorsDePropos, u"Appel hors de propos");
CY_RESOURCESTRING(ChaineChiffree, SChiffreurNonAssigne, u"Chiffreur non assigné");

namespace detail_chainechiffree {

// Trims the text; empty gives no bytes; otherwise enciphers prefix + UTF-8.
TBytes ChiffrerTexte(const String& ATexte, IChiffreur& AChiffreur);
// No bytes give an empty text; a failure raises "Échec de l'opération de chiffrement".
String DechiffrerTexte(const TBytes& AValeur, IChiffreur& AChiffreur);
// 0 at once for identical arrays; otherwise the clear texts in the French
// collation, ignoring case or not.
Integer ComparerValeurs(const TBytes& AGauche, const TBytes& ADroite, IChiffreur& AChiffreur, bool ASansCasse);
IPtr<IChiffreur> Verifier(IPtr<IChiffreur> AChiffreur);
// Deciphers with the old cipher and enciphers again (new prefix) with the new
// one; the clear text in between is wiped.
TBytes RechiffrerTexte(const TBytes& AValeur, IChiffreur& AAncien, IChiffreur& ANouveau);

// The layout and record methods shared by the three enciphered string types.
template <class T>
struct TChaineChiffreeBase {
  TBytes FValeurChiffree;

  static T CreateValChiffree(const TBytes& AValeurChiffree) {
    T R;
    R.FValeurChiffree = AValeurChiffree;
    return R;
  }
  bool IsEmpty() const { return FValeurChiffree.empty(); }
  // Deciphers with the old cipher and enciphers again (new prefix) with the new one.
  void ModifierChiffrement(IChiffreur& AAncien, IChiffreur& ANouveau) {
    FValeurChiffree = RechiffrerTexte(FValeurChiffree, AAncien, ANouveau);
  }
  friend bool operator==(const T& A, const T& B) { return A.FValeurChiffree == B.FValeurChiffree; }
};

}  // namespace detail_chainechiffree

struct TypeChaineChiffree_ : detail_chainechiffree::TChaineChiffreeBase<TypeChaineChiffree_> {};

// An ordinary personal text.
struct TypeChaineChiffree : detail_chainechiffree::TChaineChiffreeBase<TypeChaineChiffree> {
  static TypeChaineChiffree DepuisClairAvecChiffreur(const String& ATexte, IChiffreur& AChiffreur);
  static String EnClairAvecChiffreur(const TypeChaineChiffree& AValeur, IChiffreur& AChiffreur);
  static Integer Comparer(const TypeChaineChiffree& AGauche, const TypeChaineChiffree& ADroite, IChiffreur& AChiffreur);
  static Integer ComparerSansCasse(const TypeChaineChiffree& AGauche, const TypeChaineChiffree& ADroite,
                                   IChiffreur& AChiffreur);

  static TypeChaineChiffree DepuisClair(const String& ATexte, IFournisseurChiffreurs& AFournisseur,
                                        bool APrecedent = false);
  static String EnClair(const TypeChaineChiffree& AValeur, IFournisseurChiffreurs& AFournisseur,
                        bool APrecedent = false);
  static bool Egal(const TypeChaineChiffree& AGauche, const TypeChaineChiffree& ADroite,
                   IFournisseurChiffreurs& AFournisseur);
  static bool EgalSansCasse(const TypeChaineChiffree& AGauche, const TypeChaineChiffree& ADroite,
                            IFournisseurChiffreurs& AFournisseur);
  // The clear value equals the trimmed text, ignoring case.
  static bool EgalTexteSansCasse(const TypeChaineChiffree& AValeur, const String& ATexte,
                                 IFournisseurChiffreurs& AFournisseur);
};
// A record of one field (FValeurChiffree, the bytes), so that row records can
// hold it; its fields get no comparer of their own type: tables give them one
// that deciphers through their cipher provider.
CY_DECLARER_TYPEINFO_RECORD(TypeChaineChiffree);

// A sensitive personal text, enciphered with the provider's second key.
struct TypeChaineChiffreeSensible : detail_chainechiffree::TChaineChiffreeBase<TypeChaineChiffreeSensible> {
  static TypeChaineChiffreeSensible DepuisClair(const String& ATexte, IFournisseurChiffreurs& AFournisseur,
                                                bool APrecedent = false);
  static String EnClair(const TypeChaineChiffreeSensible& AValeur, IFournisseurChiffreurs& AFournisseur,
                        bool APrecedent = false);
  // Ignoring case, with the sensitive cipher.
  static Integer Comparer(const TypeChaineChiffreeSensible& AGauche, const TypeChaineChiffreeSensible& ADroite,
                          IFournisseurChiffreurs& AFournisseur);
  // Stores Comparer in AResultat; True when it is not 0.
  static bool ComparerPourTri(const TypeChaineChiffreeSensible& AGauche, const TypeChaineChiffreeSensible& ADroite,
                              IFournisseurChiffreurs& AFournisseur, Integer& AResultat);
};
CY_DECLARER_TYPEINFO_RECORD(TypeChaineChiffreeSensible);

// A telephone number as two sensitive fields, digits only; every operation
// uses the provider's current sensitive cipher.
struct TypeTelephoneChiffre {
  TypeChaineChiffreeSensible FIndicatif;
  TypeChaineChiffreeSensible FNumero;

  // Both parts of the clear telephone enciphered.
  static TypeTelephoneChiffre CreateDepuisTypeTelephone(const TypeTelephone& ATelephone,
                                                        IFournisseurChiffreurs& AFournisseur);
  // The clear telephone of the deciphered parts.
  TypeTelephone EnTypeTelephone(IFournisseurChiffreurs& AFournisseur) const;
  // The display forms of the clear telephone.
  String IndicatifFormate(IFournisseurChiffreurs& AFournisseur) const;
  String NumeroFormate(IFournisseurChiffreurs& AFournisseur) const;

  // The country calling code: its digits.
  void SetIndicatif(const String& ATexte, IFournisseurChiffreurs& AFournisseur);
  String GetIndicatif(IFournisseurChiffreurs& AFournisseur) const;
  // The subscriber number: its digits, at most the last 12.
  void SetNumero(const String& ATexte, IFournisseurChiffreurs& AFournisseur);
  String GetNumero(IFournisseurChiffreurs& AFournisseur) const;
};
CY_DECLARER_TYPEINFO_RECORD(TypeTelephoneChiffre);

// The untyped comparer of ordinary enciphered fields (values of
// TypeChaineChiffree given by address): their clear texts compared ignoring
// case, with the cipher that the subclass supplies (a table's cipher).
class TComparateurChaineChiffree_ : public TObjetInterfacable, public virtual IComparateurNonType {
  CY_CLASSE(TComparateurChaineChiffree_, TObjetInterfacable)
  CY_INTERFACES(IComparateurNonType)
 public:
  // Raises "Chiffreur non assigné" when the subclass has no cipher.
  Integer Comparer(const void* A, const void* B) override;

 protected:
  virtual IPtr<IChiffreur> GetChiffreur() = 0;
};

// A provider over one plain cipher: the normal cipher whatever the Boolean;
// the sensitive one raises "Appel hors de propos".
class TFournisseurChiffreurNormale : public TObjetInterfacable, public virtual IFournisseurChiffreurs {
  CY_CLASSE(TFournisseurChiffreurNormale, TObjetInterfacable)
  CY_INTERFACES(IFournisseurChiffreurs)
 public:
  explicit TFournisseurChiffreurNormale(IPtr<IChiffreur> AChiffreur) : FChiffreur(std::move(AChiffreur)) {}
  IPtr<IChiffreur> GetChiffreurNormal(bool APrecedent) override;
  IPtr<IChiffreur> GetChiffreurSensible(bool APrecedent) override;

 private:
  IPtr<IChiffreur> FChiffreur;
};

}  // namespace cy

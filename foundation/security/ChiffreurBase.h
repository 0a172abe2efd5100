// The base cipher: the cipher provider of every table of one base, drawing
// its ciphers from the base's secret (reading ciphers for the data as stored,
// writing ciphers for the data as it will be stored), and the stored forms of
// the enciphered fields, enciphered again as they are read after a renewal.
#pragma once

#include "foundation/security/ChaineChiffree.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"

namespace cy {

// Usages of GetChiffreur and Dechiffrer.
inline constexpr Integer cUsageChiffreurLecture = 0;
inline constexpr Integer cUsageChiffreurEcriture = 1;

struct IChiffreurBase : virtual IInterface {
  CY_INTERFACE(IChiffreurBase, "{7A03F32B-2A39-4D84-8131-69D7181C6A79}")
  virtual void SetGestionSecret(IPtr<IGestionSecretChiffrementSymetrique> AGestionSecret) = 0;
  virtual IPtr<IGestionSecretChiffrementSymetrique> GetGestionSecret() = 0;
  // A secret is set and its reading and writing ciphers differ.
  virtual bool NecessiteRechiffrement() = 0;
  // The reading (0) or writing (1) cipher of that sensitivity; none for any
  // other usage and while no secret is set.
  virtual IPtr<IChiffreur> GetChiffreur(Integer AUsage, TypeSensibiliteDonnees ASensibilite) = 0;
  virtual void OublierAnciensChiffreurs() = 0;
  // Usage 0: the reading cipher, or the writing one when the secret has no
  // reading cipher; usage 1: the writing cipher. "Chiffreur non assigné"
  // when there is none; a value that does not decipher raises.
  virtual TBytes Dechiffrer(const TBytes& AOctets, Integer AUsage, TypeSensibiliteDonnees ASensibilite) = 0;
  virtual TBytes Chiffrer(const TBytes& AOctets, TypeSensibiliteDonnees ASensibilite) = 0;
};

class TChiffreurBase : public TObjetInterfacable, public virtual IFournisseurChiffreurs, public virtual IChiffreurBase {
  CY_CLASSE(TChiffreurBase, TObjetInterfacable)
  CY_INTERFACES(IFournisseurChiffreurs, IChiffreurBase)
 public:
  TChiffreurBase() = default;

  // As a provider: APrecedent asks for the reading cipher, otherwise the
  // writing one; "Chiffreur non assigné" when the base cannot supply it.
  IPtr<IChiffreur> GetChiffreurNormal(bool APrecedent) override;
  IPtr<IChiffreur> GetChiffreurSensible(bool APrecedent) override;

  void SetGestionSecret(IPtr<IGestionSecretChiffrementSymetrique> AGestionSecret) override {
    FGestionSecret = std::move(AGestionSecret);
  }
  IPtr<IGestionSecretChiffrementSymetrique> GetGestionSecret() override { return FGestionSecret; }
  bool NecessiteRechiffrement() override;
  IPtr<IChiffreur> GetChiffreur(Integer AUsage, TypeSensibiliteDonnees ASensibilite) override;
  void OublierAnciensChiffreurs() override;
  TBytes Dechiffrer(const TBytes& AOctets, Integer AUsage, TypeSensibiliteDonnees ASensibilite) override;
  TBytes Chiffrer(const TBytes& AOctets, TypeSensibiliteDonnees ASensibilite) override;

 private:
  IPtr<IGestionSecretChiffrementSymetrique> FGestionSecret;
};

// Stored form of an ordinary enciphered text: the bytes of the in-memory value.
struct TypeNetChaineChiffree {
  TBytes FValeurChiffree;

  static TypeNetChaineChiffree DepuisChaineChiffree(const TypeChaineChiffree& AValeur);
  // The in-memory value: enciphered again with the writing cipher when the
  // base's secret was renewed, else the stored bytes.
  TypeChaineChiffree EnChaineChiffree(IChiffreurBase& AChiffreurBase) const;
  String EnChaineEnClair(IChiffreurBase& AChiffreurBase) const;
};

// Stored form of a sensitive enciphered text.
struct TypeNetChaineChiffreeSensible {
  TBytes FValeurChiffree;

  static TypeNetChaineChiffreeSensible DepuisChaineChiffree(const TypeChaineChiffreeSensible& AValeur);
  // AEcriteComme: the sensitivity the field had when it was written; a field
  // written as ordinary data is enciphered again with the sensitive cipher.
  TypeChaineChiffreeSensible EnChaineChiffreeSensible(IChiffreurBase& AChiffreurBase,
                                                      TypeSensibiliteDonnees AEcriteComme) const;
};

struct TypeNetTelephoneChiffreSensible {
  TypeNetChaineChiffreeSensible Indicatif;
  TypeNetChaineChiffreeSensible Numero;

  static TypeNetTelephoneChiffreSensible DepuisTelephoneChiffre(const TypeTelephoneChiffre& AValeur);
  TypeTelephoneChiffre EnTelephoneChiffre(IChiffreurBase& AChiffreurBase, TypeSensibiliteDonnees AEcriteComme) const;
};

}  // namespace cy

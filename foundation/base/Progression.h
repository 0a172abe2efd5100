// Progress objects: a long operation drives a progress display, possibly in
// another process, through an asynchronous display factory; positions are
// sent at most four times a second, bounds always. Kept in the base library
// so that the utilities of every layer (archives, copies) can report progress.
#pragma once

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

CY_ENUM(TBVPatienceOption, BVPOAvecInterruption, BVPOInfinie, BVPODecroissant, BVPOInfoSecondaire,
        BVPOPourcentageProgression, BVPOChiffreProgression, BVPOAfficherRestant, BVPOForcerProcessMessage);
using TBVPatienceOptions = TSet<TBVPatienceOption>;

struct TRectEcran {
  Integer Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct IFabriqueProgressionAsync : virtual IInterface {
  CY_INTERFACE(IFabriqueProgressionAsync, "{61C78626-BEA4-4FA2-A7E7-C9A5E8EA3ECF}")
  virtual void Instancier(const TGUID& AIdentifiant, TBVPatienceOptions AOptions, const String& ACaption) = 0;
  virtual void Liberer(const TGUID& AIdentifiant) = 0;
  virtual void Afficher(const TGUID& AIdentifiant) = 0;
  virtual void Masquer(const TGUID& AIdentifiant) = 0;
  virtual void SetChangeTitre(const TGUID& AIdentifiant, const String& ATexte) = 0;
  virtual void SetTexteInfo(const TGUID& AIdentifiant, const String& ATexte) = 0;
  virtual void SetValeur(const TGUID& AIdentifiant, Integer AValeur) = 0;
  virtual void SetValeurMin(const TGUID& AIdentifiant, Integer AValeurMin) = 0;
  virtual void SetValeurMax(const TGUID& AIdentifiant, Integer AValeurMax) = 0;
  virtual void SetOptions(const TGUID& AIdentifiant, TBVPatienceOptions AOptions) = 0;
};

// A display in the same process, which the user can interrupt.
struct IFabriqueProgressionAsyncLocale : virtual IFabriqueProgressionAsync {
  CY_INTERFACE(IFabriqueProgressionAsyncLocale, "{41BEA9D1-A158-49A5-A416-1A36C527B878}")
  virtual bool Interruption(const TGUID& AIdentifiant) = 0;
  virtual void NettoyerInterruption(const TGUID& AIdentifiant) = 0;
  virtual TRectEcran GetScreenRect(const TGUID& AIdentifiant) = 0;
};

struct IProgression : virtual IInterface {
  CY_INTERFACE(IProgression, "{1E476EA0-F869-4F09-B13E-5B4DD64CCDDC}")
  virtual bool EstInterrompu() = 0;
  virtual void NettoyerInterruption() = 0;
  virtual void SetTitre(const String& ATexte) = 0;
  virtual void SetTexteInfo(const String& ATexte) = 0;
  virtual Integer GetValeur() = 0;
  virtual void SetValeur(Integer AValeur) = 0;
  virtual Integer GetValeurMin() = 0;
  virtual void SetValeurMin(Integer AValeur) = 0;
  virtual Integer GetValeurMax() = 0;
  virtual void SetValeurMax(Integer AValeur) = 0;
  virtual void Avancer(Integer APas) = 0;
  virtual TBVPatienceOptions GetOptions() = 0;
  virtual void SetOptions(TBVPatienceOptions AOptions) = 0;
  virtual bool EstVisible() = 0;
  virtual TRectEcran GetScreenRect() = 0;
  virtual void Afficher() = 0;
  virtual void Masquer() = 0;
};

class TProgressionFabriqueAsync : public TObjetInterfacable, public virtual IProgression {
  CY_CLASSE(TProgressionFabriqueAsync, TObjetInterfacable)
  CY_INTERFACES(IProgression)
 public:
  TProgressionFabriqueAsync() = default;
  TProgressionFabriqueAsync(IFabriqueProgressionAsync* AFabrique, TBVPatienceOptions AOptions,
                            const String& ACaption);
  ~TProgressionFabriqueAsync() override;

  bool EstInterrompu() override;
  void NettoyerInterruption() override;
  void SetTitre(const String& ATexte) override;
  void SetTexteInfo(const String& ATexte) override;
  Integer GetValeur() override { return FValeur; }
  void SetValeur(Integer AValeur) override;
  Integer GetValeurMin() override;
  void SetValeurMin(Integer AValeur) override;
  Integer GetValeurMax() override;
  void SetValeurMax(Integer AValeur) override;
  void Avancer(Integer APas) override;
  TBVPatienceOptions GetOptions() override { return FOptions; }
  void SetOptions(TBVPatienceOptions AOptions) override;
  bool EstVisible() override { return FVisible; }
  TRectEcran GetScreenRect() override;
  void Afficher() override;
  void Masquer() override;
  const TGUID& Identifiant() const { return FIdentifiant; }

 private:
  void Envoyer(Integer AValeur);

  TGUID FIdentifiant;
  IPtr<IFabriqueProgressionAsync> FFabrique;
  IPtr<IFabriqueProgressionAsyncLocale> FFabriqueLocale;
  Int64 FProchainEnvoi = 0;
  Integer FValeur = 0, FDerniereValeurEnvoyee = 0, FValeurMin = 0, FValeurMax = 100;
  TBVPatienceOptions FOptions;
  bool FVisible = false;
};

struct IFabriqueProgression : virtual IInterface {
  CY_INTERFACE(IFabriqueProgression, "{8EFCF8EE-D628-44BB-AAFF-73018235727A}")
  virtual IPtr<IFabriqueProgressionAsync> GetFabriqueAsync() = 0;
  virtual IPtr<IProgression> CreerProgression(TBVPatienceOptions AOptions, const String& ACaption) = 0;
};

class TFabriqueProgression : public TObjetInterfacable, public virtual IFabriqueProgression {
  CY_CLASSE(TFabriqueProgression, TObjetInterfacable)
  CY_INTERFACES(IFabriqueProgression)
 public:
  TFabriqueProgression() = default;
  explicit TFabriqueProgression(IFabriqueProgressionAsync* AFabrique) : FFabrique(AFabrique) {}
  IPtr<IFabriqueProgressionAsync> GetFabriqueAsync() override { return FFabrique; }
  IPtr<IProgression> CreerProgression(TBVPatienceOptions AOptions, const String& ACaption) override;

 private:
  IPtr<IFabriqueProgressionAsync> FFabrique;
};

IPtr<IFabriqueProgression> CreerFabriqueProgression(IFabriqueProgressionAsync* AFabrique);

}  // namespace cy

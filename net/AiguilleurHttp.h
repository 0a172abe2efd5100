// The router of the web server: it chooses the handler of an exchange from
// the kind of request (from the verb) and the URL relative to the
// publication root. Each kind has exact URL links kept sorted, filters asked
// in registration order, and one default handler. TTraitementRequeteHttp is
// the base of every handler: it checks the client's address, runs the work
// under the caller's impersonation when one is given, and carries the
// handler's settings (allowed addresses, largest body).
#pragma once

#include <memory>
#include <vector>

#include "foundation/base/ObjetInterfacable.h"
#include "net/AdressesIp.h"

namespace cy {

class TEchangeConnexionHttp;

CY_ENUM(TypeGenreRequeteHttp, GRH_Get, GRH_Post, GRH_Put, GRH_Delete, GRH_Head);

// HEAD, POST, PUT and DELETE have their own kind; every other verb is GET's.
TypeGenreRequeteHttp GenreRequeteHttpDeEchange(const TEchangeConnexionHttp& AEchange);

// Runs a request as the calling user: a context for the duration of the
// request (or none), released afterwards.
struct IImpersonnalisationUtilisateur : virtual IInterface {
  CY_INTERFACE(IImpersonnalisationUtilisateur, "{7F09A539-F31B-5D42-AC03-D9CE1813B3C9}")
  virtual IPtr<IInterface> Impersonnaliser(TEchangeConnexionHttp& AEchange) = 0;
  virtual void LibererImpersonnalisation(IPtr<IInterface>& AContexte) = 0;
};

struct ITraitementRequeteHttp : virtual IInterface {
  CY_INTERFACE(ITraitementRequeteHttp, "{36A06633-0FF4-5E76-A777-56A189001F6A}")
  // Asked before a POST or PUT body is read.
  virtual bool VerifierPost(TEchangeConnexionHttp& AEchange) = 0;
  virtual void ExecuterTraitement(TEchangeConnexionHttp& AEchange, IImpersonnalisationUtilisateur* AImpersonnalisation) = 0;
  // The largest declared body accepted for POST and PUT.
  virtual Int64 GetTailleMaxContenu() = 0;
  virtual void SetTailleMaxContenu(Int64 ATaille) = 0;
  virtual void SetBlocsIpAutorises(const TypeBlocsIp& ABlocs) = 0;
  virtual void SetVerifierAdresseIp(bool AVerifier) = 0;
};

class TTraitementRequeteHttp : public TObjetInterfacable, public virtual ITraitementRequeteHttp {
  CY_CLASSE(TTraitementRequeteHttp, TObjetInterfacable)
  CY_INTERFACES(ITraitementRequeteHttp)
 public:
  static constexpr Int64 CTailleMaxContenuParDefaut = 10485760;  // 10 MiB

  explicit TTraitementRequeteHttp(IImpersonnalisationUtilisateur* AImpersonnalisation = nullptr);

  bool VerifierPost(TEchangeConnexionHttp& AEchange) override;
  // A refused client address answers 404 (it looks like a missing page) and
  // the work does not run; the impersonation context is released also when
  // the work raises.
  void ExecuterTraitement(TEchangeConnexionHttp& AEchange, IImpersonnalisationUtilisateur* AImpersonnalisation) override;
  Int64 GetTailleMaxContenu() override { return FTailleMaxContenu; }
  void SetTailleMaxContenu(Int64 ATaille) override { FTailleMaxContenu = ATaille; }
  void SetBlocsIpAutorises(const TypeBlocsIp& ABlocs) override { FBlocsIpAutorises = ABlocs; }
  void SetVerifierAdresseIp(bool AVerifier) override { FVerifierAdresseIp = AVerifier; }
  // The proxies whose "x-forwarded-for" is believed (none by default).
  void SetBlocsProxysDeConfiance(const TypeBlocsIp& ABlocs) { FBlocsProxysDeConfiance = ABlocs; }

 protected:
  virtual bool VerifierAdresseIp(TEchangeConnexionHttp& AEchange);
  virtual void TraiterRequete(TEchangeConnexionHttp& AEchange) = 0;

 private:
  TypeBlocsIp FBlocsIpAutorises;
  TypeBlocsIp FBlocsProxysDeConfiance;
  Int64 FTailleMaxContenu = CTailleMaxContenuParDefaut;
  IPtr<IImpersonnalisationUtilisateur> FImpersonnalisation;
  bool FVerifierAdresseIp = true;
};

// A handler whose answer is one prepared text (a WSDL document, for example).
class TTraitementRequeteHttpAvecReponsePrechargee : public TTraitementRequeteHttp {
  CY_CLASSE(TTraitementRequeteHttpAvecReponsePrechargee, TTraitementRequeteHttp)
 public:
  using TTraitementRequeteHttp::TTraitementRequeteHttp;
  void SetReponse(const String& AReponse) { FReponse = AReponse; }

 protected:
  void TraiterRequete(TEchangeConnexionHttp& AEchange) override;

 private:
  String FReponse;
};

// One route: a kind of request and its handler.
class TAiguillageTraitementRequeteHttp : public TObject {
  CY_CLASSE(TAiguillageTraitementRequeteHttp, TObject)
 public:
  explicit TAiguillageTraitementRequeteHttp(TypeGenreRequeteHttp AGenre) : FGenreRequete(AGenre) {}
  TypeGenreRequeteHttp GenreRequete() const { return FGenreRequete; }
  const IPtr<ITraitementRequeteHttp>& TraitementRequeteHttp() const { return FTraitementRequeteHttp; }
  void SetTraitementRequeteHttp(ITraitementRequeteHttp* ATraitement) {
    FTraitementRequeteHttp = IPtr<ITraitementRequeteHttp>(ATraitement);
  }

 private:
  TypeGenreRequeteHttp FGenreRequete;
  IPtr<ITraitementRequeteHttp> FTraitementRequeteHttp;
};

// An exact URL, kept in its normal form.
class TLienUrlTraitementRequeteHttp : public TAiguillageTraitementRequeteHttp {
  CY_CLASSE(TLienUrlTraitementRequeteHttp, TAiguillageTraitementRequeteHttp)
 public:
  TLienUrlTraitementRequeteHttp(TypeGenreRequeteHttp AGenre, const String& AUrl, ITraitementRequeteHttp* ATraitement);
  const String& Url() const { return FUrl; }
  // "\" becomes "/", lower case, "/" in front.
  static String TransformerUrl(const String& AUrl);

 private:
  String FUrl;
};

// A route that decides by code.
class TFiltreTraitementRequeteHttp : public TAiguillageTraitementRequeteHttp {
  CY_CLASSE(TFiltreTraitementRequeteHttp, TAiguillageTraitementRequeteHttp)
 public:
  using TAiguillageTraitementRequeteHttp::TAiguillageTraitementRequeteHttp;
  // AUrl: the URL relative to the root, not decoded.
  virtual bool EstConcernePar(TEchangeConnexionHttp& AEchange, const String& AUrl) = 0;
};

class TAiguilleurHttp : public TObjetInterfacable {
  CY_CLASSE(TAiguilleurHttp, TObjetInterfacable)
 public:
  TAiguilleurHttp();
  ~TAiguilleurHttp() override;

  void AjouterLienUrl(TypeGenreRequeteHttp AGenre, const String& AUrl, ITraitementRequeteHttp* ATraitement);
  // The router owns the filter from now on.
  void AjouterFiltre(TFiltreTraitementRequeteHttp* AFiltre, ITraitementRequeteHttp* ATraitement);
  // A URL link joins its kind's sorted links (a URL already there keeps its
  // first handler), any other route its kind's filters. The router owns it.
  void AjouterAiguillage(TAiguillageTraitementRequeteHttp* AAiguillage);
  void AffecterTraitementParDefaut(TypeGenreRequeteHttp AGenre, ITraitementRequeteHttp* ATraitement);
  void Vider();
  // The handler of the exchange; false when nothing matches and the kind has
  // no default handler, and also, with the exchange answered 400, when the
  // URL once normalised holds a "." or ".." segment.
  bool TrouverTraitement(TEchangeConnexionHttp& AEchange, IPtr<ITraitementRequeteHttp>& ATraitement);

 private:
  struct TGenre;
  std::vector<std::unique_ptr<TGenre>> FGenres;
};

}  // namespace cy

// What happens to each exchange, as event objects handed to the journal set,
// which offers each one to its HTTP journals and then frees it; and the
// follow-up record each exchange carries for the journals.
#pragma once

#include "foundation/base/TypeInfo.h"
#include "foundation/runtime/Journal.h"

namespace cy {

class TEchangeConnexionHttp;

CY_ENUM(TypeGenreEvenementHttp, GEH_Activation, GEH_ErreurActivation, GEH_Desativation, GEH_LigneEnteteLue,
        GEH_EnteteRequete, GEH_DonneesRequete, GEH_Reponse);

class TEvenementHttp : public TObject {
  CY_CLASSE(TEvenementHttp, TObject)
 public:
  explicit TEvenementHttp(TypeGenreEvenementHttp AGenre) : FGenre(AGenre) {}
  TypeGenreEvenementHttp Genre() const { return FGenre; }

 private:
  TypeGenreEvenementHttp FGenre;
};

class TEvenementConnexion : public TEvenementHttp {
  CY_CLASSE(TEvenementConnexion, TEvenementHttp)
 public:
  TEvenementConnexion(TypeGenreEvenementHttp AGenre, TEchangeConnexionHttp* AConnexion)
      : TEvenementHttp(AGenre), FConnexion(AConnexion) {}
  // Not owned.
  TEchangeConnexionHttp* Connexion() const { return FConnexion; }

 private:
  TEchangeConnexionHttp* FConnexion;
};

class TReceptionEnteteRequeteHttp : public TEvenementConnexion {
  CY_CLASSE(TReceptionEnteteRequeteHttp, TEvenementConnexion)
 public:
  explicit TReceptionEnteteRequeteHttp(TEchangeConnexionHttp* AConnexion)
      : TEvenementConnexion(GEH_EnteteRequete, AConnexion) {}
};

class TReceptionDonneesRequeteHttp : public TEvenementConnexion {
  CY_CLASSE(TReceptionDonneesRequeteHttp, TEvenementConnexion)
 public:
  // Keeps its own copy of the exchange's request body.
  explicit TReceptionDonneesRequeteHttp(TEchangeConnexionHttp* AConnexion);
  const TBytes& PostedDataBuffer() const { return FPostedDataBuffer; }

 private:
  TBytes FPostedDataBuffer;
};

class TEnvoiReponseHttp : public TEvenementConnexion {
  CY_CLASSE(TEnvoiReponseHttp, TEvenementConnexion)
 public:
  TEnvoiReponseHttp(TEchangeConnexionHttp* AConnexion, const String& AEntete)
      : TEvenementConnexion(GEH_Reponse, AConnexion), FEntete(AEntete) {}
  const String& Entete() const { return FEntete; }

 private:
  String FEntete;
};

// The follow-up of one exchange, filled by the request handling.
class TSuiviConnexionHttp : public TObject {
  CY_CLASSE(TSuiviConnexionHttp, TObject)
 public:
  Cardinal NumeroSession = 0;
  Integer NumeroOrdre = 0;
  String NomAppel;
  String Erreur;
  String MessageException;
  bool IgnorerSuivi = false;
  void Init() { *this = TSuiviConnexionHttp(); }
};

// The follow-up of an exchange, created on first use and owned by the exchange.
TSuiviConnexionHttp& SuiviConnexionHttp(TEchangeConnexionHttp& AEchange);

struct IJournalHttp : virtual ICustomJournal {
  CY_INTERFACE(IJournalHttp, "{DDA0351D-D042-5921-9BA8-5CBD88F95E23}")
  virtual bool AccepteEvenement(const TEvenementHttp& AEvenement) = 0;
  virtual void EnregistrerEvenement(const TEvenementHttp& AEvenement) = 0;
};

class TGestionnaireJournauxHttp {
 public:
  ~TGestionnaireJournauxHttp() { Vider(); }
  // The same journal added twice records twice.
  void AjouterJournal(IJournalHttp* AJournal) { FJournaux.push_back(IPtr<IJournalHttp>(AJournal)); }
  void Vider() { FJournaux.clear(); }
  // Each active journal that accepts the event records it, in registration
  // order; a journal that raises is passed over. The event is freed.
  void EnregistrerPuisLibererEvenement(TEvenementHttp* AEvenement);

 private:
  TArray<IPtr<IJournalHttp>> FJournaux;
};

}  // namespace cy

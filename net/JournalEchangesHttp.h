// Journals of exchanges: one record per received request head, in the daily
// or monthly files of a periodic journal, as a text line or a JSON object.
// Credentials never reach a journal: the values of Authorization,
// Proxy-Authorization and Cookie, of other headers whose names tell a
// secret, and of query parameters named like a password or a token are
// written as "***".
#pragma once

#include "net/EvenementsHttp.h"

namespace cy {

// The masked text of a header value, or of a query parameter's value.
String ValeurEnteteJournalisable(const String& ANom, const String& AValeur);
String UrlJournalisable(const String& AChemin, const String& AParametres);

class TJournalEchangesHttp : public TJournalHttpPeriodiqueSimple, public virtual IJournalHttp {
  CY_CLASSE(TJournalEchangesHttp, TJournalHttpPeriodiqueSimple)
  CY_INTERFACES(IJournalHttp)
 public:
  using TJournalHttpPeriodiqueSimple::TJournalHttpPeriodiqueSimple;
  // The request heads, unless the exchange's follow-up says to skip it.
  bool AccepteEvenement(const TEvenementHttp& AEvenement) override;
  // "<verb> <url> <client address>" then " | name: value" per header.
  void EnregistrerEvenement(const TEvenementHttp& AEvenement) override;
};

class TJournalEchangesHttpJSON : public TJournalHttpPeriodiqueSimpleJSON, public virtual IJournalHttp {
  CY_CLASSE(TJournalEchangesHttpJSON, TJournalHttpPeriodiqueSimpleJSON)
  CY_INTERFACES(IJournalHttp)
 public:
  using TJournalHttpPeriodiqueSimpleJSON::TJournalHttpPeriodiqueSimpleJSON;
  bool AccepteEvenement(const TEvenementHttp& AEvenement) override;
  // {"date", "verbe", "url", "client", "entetes": {name: value}}
  void EnregistrerEvenement(const TEvenementHttp& AEvenement) override;
};

}  // namespace cy

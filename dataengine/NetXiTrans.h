// The stored binding of a table in a base with transactions: every creation,
// modification and deletion is published to the base's subscribers before and
// after it happens, a local change is never turned into a command, and a
// command from the main server is refused while a base transaction is open.
// TNetXiTransType and TNetXiTransTypeAncien bind a row record type to its
// current stored record type, or to the record type of an older layout.
#pragma once

#include "dataengine/NetXi.h"
#include "foundation/base/Publisher.h"
#include "foundation/serialisation/CustomParametre.h"
#include "foundation/serialisation/SerialisateursParametres.h"

namespace cy {

class TNetXiTrans : public TNetXi {
  CY_CLASSE(TNetXiTrans, TNetXi)
 public:
  using TNetXi::TNetXi;

  // Refused while a base transaction is open: the outermost open transaction
  // is marked and EExceptionTraitementCommandeSousTransaction raised (the
  // command player keeps the stream for later). Otherwise the article
  // command executes itself on this binding. A nil result.
  IPtr<IResultat> TraiterCommande(TCommandeModification* ACommande) override;

  // Published through the publisher of the in-memory base.
  void AvantCreation(void* AContenu, Cardinal AIdent) override;
  void ApresCreation(Cardinal ANumero) override;
  void AvantModification(Cardinal ANumero, const void* AContenu) override;
  void ApresModification(Cardinal ANumero) override;
  void AvantSuppression(const std::vector<Cardinal>& ANumeros) override;
  void ApresSuppression(const std::vector<Cardinal>& ANumeros) override;
  // A local change stays in this process.
  void EnregistrerCreation(Cardinal) override {}
  void EnregistrerModification(Cardinal) override {}
  void EnregistrerSuppression(const std::vector<Cardinal>&) override {}

 private:
  void Publier(TypeOperation AOperation, const std::vector<Cardinal>& ANumeros, const std::vector<const void*>& AValeurs);
};

// The current stored layout TNet of the rows T.
template <class T, class TNet>
class TNetXiTransType : public TNetXiTrans {
 public:
  using TNetXiTrans::TNetXiTrans;

  IPtr<ISerialisateurParametre> GetSerialisateur(const TypeInfosArticle&) override {
    return CreerSerialisateurEnregistrement(TypeInfo<TNet>(), static_cast<Integer>(sizeof(TNet)));
  }
  IPtr<IResultat> ConvertirEnregistrementEnArticle(TConteneurParametre* AConteneur, void* AArticle, Integer) override {
    return ConvertirNetEnXi(*static_cast<const TNet*>(AConteneur->AdresseValeur()), *static_cast<T*>(AArticle));
  }
  // The stored record is emptied first.
  IPtr<IResultat> ConvertirArticleEnEnregistrement(const void* AArticle, TConteneurParametre* AConteneur, Integer,
                                                   Cardinal) override {
    TNet& E = *static_cast<TNet*>(AConteneur->AdresseValeur());
    E = TNet{};
    return ConvertirXiEnNet(*static_cast<const T*>(AArticle), E);
  }
  // Nil for success.
  virtual IPtr<IResultat> ConvertirNetEnXi(const TNet& AEnregistrement, T& AArticle) = 0;
  virtual IPtr<IResultat> ConvertirXiEnNet(const T& AArticle, TNet& AEnregistrement) = 0;
};

// An older stored layout TNetAncien, only ever read.
template <class T, class TNetAncien>
class TNetXiTransTypeAncien : public TNetXiTrans {
 public:
  using TNetXiTrans::TNetXiTrans;

  IPtr<ISerialisateurParametre> GetSerialisateur(const TypeInfosArticle&) override {
    return CreerSerialisateurEnregistrement(TypeInfo<TNetAncien>(), static_cast<Integer>(sizeof(TNetAncien)));
  }
  IPtr<IResultat> ConvertirEnregistrementEnArticle(TConteneurParametre* AConteneur, void* AArticle, Integer) override {
    return ConvertirNetEnXi(*static_cast<const TNetAncien*>(AConteneur->AdresseValeur()), *static_cast<T*>(AArticle));
  }
  virtual IPtr<IResultat> ConvertirNetEnXi(const TNetAncien& AEnregistrement, T& AArticle) = 0;
};

}  // namespace cy

// The standard merge editors of the history tables (former years, students,
// partitions and resources): a merged article is created through the target
// base's service of its table, with the fields of the translated row, and
// the number the service gives is the target number. A service refusal is a
// refused creation; a base without the service raises ("Service non recensé").
// Each editor is written over its table class, whose rows carry the fields named below.
#pragma once

#include "dataengine/BaseXi.h"
#include "dataengine/EditeursFusion.h"
#include "domain/interfaces/ServiceCY_AnneeHistorique.h"
#include "domain/interfaces/ServiceCY_EleveHistorique.h"
#include "domain/interfaces/ServiceCY_PartitionHistorique.h"
#include "domain/interfaces/ServiceCY_RessourceHistorique.h"

namespace cy {

namespace detail_EditeursStdHistorique {
// A text field of a row, held as a String or as a shared text.
template <class T>
String Texte(const T& AValeur) {
  return String(AValeur);
}
}  // namespace detail_EditeursStdHistorique

// The editor of the table class TXi; comparison by fields, only "Ident" left out.
template <class TXi>
class TEditeurStdHistorique_ : public TEditeurXi<typename TXi::TLigne> {
 public:
  explicit TEditeurStdHistorique_(TBaseXi* ABase)
      : TEditeurXi<typename TXi::TLigne>(&TXi::ClassInfo(), ABase, false, {}) {}

 protected:
  template <class I>
  IPtr<I> Service() const {
    return this->FBase->template GetService<I>();
  }
};

// Rows: DateDebut, DateFin.
template <class TXi>
class TEditeurStd_AnneeHistorique : public TEditeurStdHistorique_<TXi> {
 public:
  using TEditeurStdHistorique_<TXi>::TEditeurStdHistorique_;

 protected:
  Cardinal CreerArticleType(Cardinal, const typename TXi::TLigne& R) override {
    Cardinal N = 0;
    this->template Service<IServiceAnneeHistorique>()->Creer(R.DateDebut, R.DateFin, N);
    return N;
  }
};

// Rows: Nom, Prenom, DateNaissance, NumeroNational (the maiden name is not passed).
template <class TXi>
class TEditeurStd_EleveHistorique : public TEditeurStdHistorique_<TXi> {
 public:
  using TEditeurStdHistorique_<TXi>::TEditeurStdHistorique_;

 protected:
  Cardinal CreerArticleType(Cardinal, const typename TXi::TLigne& R) override {
    using detail_EditeursStdHistorique::Texte;
    Cardinal N = 0;
    this->template Service<IServiceEleveHistorique>()->Creer(Texte(R.Nom), Texte(R.Prenom), R.DateNaissance,
                                                             R.NumeroNational, N);
    return N;
  }
};

// Rows: NumeroAnnee, Nom, NumeroPromotion, GenrePromotionHistorique.
template <class TXi>
class TEditeurStd_PartitionHistorique : public TEditeurStdHistorique_<TXi> {
 public:
  using TEditeurStdHistorique_<TXi>::TEditeurStdHistorique_;

 protected:
  Cardinal CreerArticleType(Cardinal, const typename TXi::TLigne& R) override {
    using detail_EditeursStdHistorique::Texte;
    Cardinal N = 0;
    this->template Service<IServicePartitionHistorique>()->Creer(R.NumeroAnnee, Texte(R.Nom), R.NumeroPromotion,
                                                                 R.GenrePromotionHistorique, N);
    return N;
  }
};

// Rows: Genre, Nom, Prenom, Code.
template <class TXi>
class TEditeurStd_RessourceHistorique : public TEditeurStdHistorique_<TXi> {
 public:
  using TEditeurStdHistorique_<TXi>::TEditeurStdHistorique_;

 protected:
  Cardinal CreerArticleType(Cardinal, const typename TXi::TLigne& R) override {
    using detail_EditeursStdHistorique::Texte;
    Cardinal N = 0;
    this->template Service<IServiceRessourceHistorique>()->Creer(R.Genre, Texte(R.Nom), Texte(R.Prenom),
                                                                 Texte(R.Code), N);
    return N;
  }
};

}  // namespace cy

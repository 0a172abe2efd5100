#include "foundation/security/BlacklistageParLogin.h"

#include <mutex>
#include <vector>

#include "foundation/base/DateUtils.h"
#include "foundation/base/Format.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/security/SecretAuthentification.h"

namespace cy {

Integer TComparateurElementsBlacklistage::Comparer(const TypeElementBlacklistage& AGauche,
                                                   const TypeElementBlacklistage& ADroite) {
  const TBytes& A = AGauche.EmpreinteEmpreinteLogin;
  const TBytes& B = ADroite.EmpreinteEmpreinteLogin;
  if (&A == &B) return 0;
  if (A.size() != B.size()) return static_cast<Integer>(A.size()) - static_cast<Integer>(B.size());
  for (std::size_t I = 0; I < A.size(); ++I)
    if (A[I] != B[I]) return static_cast<Integer>(A[I]) - static_cast<Integer>(B[I]);
  return 0;
}

String EchapperPourJournal(const String& ATexte) {
  String R;
  R.reserve(ATexte.size());
  for (Char C : ATexte) {
    if (C == u'\\') {
      R += u"\\\\";
    } else if (C < 0x20 || C == 0x7F) {
      R += u"\\x";
      R += static_cast<Char>(ChiffreHexa(C >> 4));
      R += static_cast<Char>(ChiffreHexa(C & 15));
    } else if ((C >= 0x80 && C < 0xA0) || C == 0x2028 || C == 0x2029) {
      // C1 controls and the Unicode line separators end lines in some viewers.
      R += u"\\u";
      for (int I = 12; I >= 0; I -= 4) R += static_cast<Char>(ChiffreHexa((C >> I) & 15));
    } else {
      R += C;
    }
  }
  return R;
}

struct TBlacklistageParLogin::TEtat {
  IPtr<IJournalEvenements> Journal;
  Integer NombreTentatives;
  Int64 DelaiAmnistie;
  Int64 DureeBlacklistage;
  TFonctionTickCount Horloge;
  // Sorted by digest. Reports may come from several request threads at once:
  // every operation runs under this lock, so that no failure is lost.
  std::vector<TypeElementBlacklistage> Elements;
  mutable std::mutex Verrou;

  Int64 Maintenant() const { return Horloge ? Horloge() : TickCount64(); }

  void Purger() {
    if (Elements.empty()) return;
    const Int64 LMaintenant = Maintenant();
    for (std::size_t I = Elements.size(); I-- > 0;)
      if (Elements[I].TickCountAmnistie < LMaintenant) Elements.erase(Elements.begin() + static_cast<std::ptrdiff_t>(I));
  }

  // Dichotomic search; AIndice: the element or where it would be inserted.
  bool Chercher(const TypeElementBlacklistage& ACle, std::size_t& AIndice) const {
    std::size_t LBas = 0, LHaut = Elements.size();
    while (LBas < LHaut) {
      const std::size_t LMilieu = LBas + (LHaut - LBas) / 2;
      const Integer R = TComparateurElementsBlacklistage::Comparer(Elements[LMilieu], ACle);
      if (R == 0) {
        AIndice = LMilieu;
        return true;
      }
      if (R < 0)
        LBas = LMilieu + 1;
      else
        LHaut = LMilieu;
    }
    AIndice = LBas;
    return false;
  }

  void Journaliser(Integer AStatut, const String& ATexte) {
    if (!Journal) return;
    try {
      Journal->EcrireEvenement({u"SECURITE"}, AStatut, ATexte);
    } catch (...) {
      // Recording never stops an authentication.
    }
  }

  // The identifier in clear for the journal only, its controls escaped.
  String IdentifiantPourJournal(const TypeLoginOffusque& ALogin) const {
    String LClair = ALogin.EnClair();
    String R = EchapperPourJournal(LClair);
    EffacerTexte(LClair);
    return R;
  }
};

TBlacklistageParLogin::TBlacklistageParLogin(IJournalEvenements* AJournal, Integer ANombreTentatives,
                                             Int64 ADelaiAmnistie, Int64 ADureeBlacklistage,
                                             TFonctionTickCount AHorloge)
    : FEtat(new TEtat{AJournal, ANombreTentatives, ADelaiAmnistie, ADureeBlacklistage, AHorloge, {}, {}}) {}

TBlacklistageParLogin::~TBlacklistageParLogin() = default;

IPtr<IBlacklistageParLogin> TBlacklistageParLogin::CreerPourServiceWeb() {
  return IPtr<IBlacklistageParLogin>(Construire<TBlacklistageParLogin>(nullptr, 3, 900000, 900000));
}

bool TBlacklistageParLogin::EstAutorise(const TypeLoginOffusque& ALogin) {
  std::lock_guard LVerrou(FEtat->Verrou);
  FEtat->Purger();
  if (FEtat->Elements.empty()) return true;
  TypeElementBlacklistage LCle;
  LCle.EmpreinteEmpreinteLogin = CalculerEmpreinteEmpreinteLogin(ALogin);
  std::size_t I = 0;
  if (!FEtat->Chercher(LCle, I)) return true;
  return FEtat->Elements[I].Points > 0;
}

void TBlacklistageParLogin::SignalerReussite(const TypeLoginOffusque& ALogin) {
  std::lock_guard LVerrou(FEtat->Verrou);
  FEtat->Purger();
  if (FEtat->Journal)
    FEtat->Journaliser(0, Format(LoadResString(SReussiteAuthentification), FEtat->IdentifiantPourJournal(ALogin)));
  if (FEtat->Elements.empty()) return;
  TypeElementBlacklistage LCle;
  LCle.EmpreinteEmpreinteLogin = CalculerEmpreinteEmpreinteLogin(ALogin);
  std::size_t I = 0;
  if (FEtat->Chercher(LCle, I)) FEtat->Elements.erase(FEtat->Elements.begin() + static_cast<std::ptrdiff_t>(I));
}

void TBlacklistageParLogin::SignalerEchec(const TypeLoginOffusque& ALogin, Int64& ADureeBlacklistage) {
  ADureeBlacklistage = 0;
  std::lock_guard LVerrou(FEtat->Verrou);
  FEtat->Purger();
  if (FEtat->Journal)
    FEtat->Journaliser(1, Format(LoadResString(SEchecAuthentification), FEtat->IdentifiantPourJournal(ALogin)));
  TypeElementBlacklistage LCle;
  LCle.EmpreinteEmpreinteLogin = CalculerEmpreinteEmpreinteLogin(ALogin);
  std::size_t I = 0;
  if (FEtat->Chercher(LCle, I)) {
    TypeElementBlacklistage& E = FEtat->Elements[I];
    --E.Points;
    if (E.Points != 0) {
      E.TickCountAmnistie = FEtat->Maintenant() + FEtat->DelaiAmnistie;
    } else {
      if (FEtat->Journal)
        FEtat->Journaliser(2, Format(LoadResString(SBlacklistage), FEtat->IdentifiantPourJournal(ALogin),
                                     static_cast<Integer>(FEtat->DureeBlacklistage / 60000)));
      E.TickCountAmnistie = FEtat->Maintenant() + FEtat->DureeBlacklistage;
      ADureeBlacklistage = FEtat->DureeBlacklistage;
    }
  } else {
    LCle.Points = FEtat->NombreTentatives - 1;
    LCle.TickCountAmnistie = FEtat->Maintenant() + FEtat->DelaiAmnistie;
    FEtat->Elements.insert(FEtat->Elements.begin() + static_cast<std::ptrdiff_t>(I), std::move(LCle));
  }
}

Integer TBlacklistageParLogin::NombreElements() const {
  std::lock_guard LVerrou(FEtat->Verrou);
  return static_cast<Integer>(FEtat->Elements.size());
}

}  // namespace cy

#include "tables/ressources/TableCY_CopieUtilisateur.h"

#include "dataengine/session/QuiUTI.h"
#include "domain/vocabulaire/EnumerationsCours.h"
#include "domain/interfaces/I_ExtensionsBaseCY.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/Format.h"
#include "foundation/security/SessionUtilisateur.h"
#include "tables/ressources/AccesBaseUtilisateurs.h"
#include "tables/ressources/SynchronisationCopies.h"

namespace cy {

CY_DEFINIR_RECORD(TypeCopieUtilisateur)
CY_DEFINIR_TABLE_CY(TXiCopieUtilisateur_Base)

TXiCopieUtilisateur::TXiCopieUtilisateur(IAccesseurLectureSessionCourante* AAccesseurSession)
    : FAccesseurSession(AAccesseurSession) {}

TXiCopieUtilisateur::~TXiCopieUtilisateur() = default;

TXiClientServeur_& TXiCopieUtilisateur::GetXiUtilisateurs() const {
  return TableBaseUtilisateurs(GetExtensions(), u"TXiUtilisateur");
}

Cardinal TXiCopieUtilisateur::NumeroArticleDeNoOriginal(Cardinal ANoOriginal) const {
  if (ANoOriginal == 0) return 0;
  TypeCopieUtilisateur L;
  L.NoOriginal = ANoOriginal;
  return IndexNoOriginal->GetPremierNumero(L);
}

Cardinal TXiCopieUtilisateur::NumeroArticleDeIdentOriginal(Cardinal AIdentOriginal) const {
  if (AIdentOriginal == 0) return 0;
  TypeCopieUtilisateur L;
  L.IdentOriginal = AIdentOriginal;
  return IndexIdentOriginal->GetPremierNumero(L);
}

Cardinal TXiCopieUtilisateur::NumeroArticleDeNomEtPrenom(const String& ANom, const String& APrenom) const {
  if (ANom.empty()) return 0;
  return PremiereCopieLiee(*this, NumerosArticlesDeNomEtPrenom(ANom, APrenom));
}

Cardinal TXiCopieUtilisateur::GetNumeroCopieUtilisateurConnecte() const {
  if (!FAccesseurSession) return 0;
  IPtr<ISessionUtilisateur> LSession;
  FAccesseurSession->GetSessionCourante(LSession);
  // A user of the user base is answered from its own number, without the
  // user base. The application itself, a caller of another kind, and work
  // done outside any session belong to the initial user.
  if (auto* LQui = dynamic_cast<TQuiUTI*>(LSession ? LSession->GetQui() : nullptr))
    return NumeroArticleDeNoOriginal(LQui->GetNumeroArticle());
  return NumeroArticleDeNoOriginal(AccesUtilisateurs(GetXiUtilisateurs()).GetNumeroUtilisateurInitial());
}

Cardinal TXiCopieUtilisateur::GetNumeroCopieGroupeUtilisateurConnecte() const {
  return GetNoCopieGroupe(GetNumeroCopieUtilisateurConnecte());
}

TypeModifiant TXiCopieUtilisateur::GetModifiantConnecte() const {
  return TypeModifiant::Create(dmUtilisateur, GetNumeroCopieUtilisateurConnecte());
}

String TXiCopieUtilisateur::GetNomPrenom(Cardinal ANumero) const {
  TypeCopieUtilisateur L;
  if (!Lire(ANumero, L) || L.Nom.Vue().empty()) return String();
  return Trim(Format(u"%s %s", L.Nom.EnChaine(), L.Prenom.EnChaine()));
}

String TXiCopieUtilisateur::GetCiviliteNomPrenom(Cardinal ANumero) const {
  TypeCopieUtilisateur L;
  if (!Lire(ANumero, L) || L.Nom.Vue().empty()) return String();
  TXiClientServeur_& LUtilisateurs = GetXiUtilisateurs();
  // A user the user base no longer has gives no title, and no leading blank.
  const String LCivilite = L.NoOriginal && LUtilisateurs.ExisteArticle(L.NoOriginal)
                               ? AccesUtilisateurs(LUtilisateurs).GetCiviliteUtilisateur(L.NoOriginal)
                               : String();
  return Trim(LCivilite + Format(u" %s %s", L.Nom.EnChaine(), L.Prenom.EnChaine()));
}

TArray<Cardinal> TXiCopieUtilisateur::NumerosCopiesDeLUtilisateurInitial() const {
  const Cardinal LInitial = AccesUtilisateurs(GetXiUtilisateurs()).GetNumeroUtilisateurInitial();
  if (LInitial == 0) return {};
  TypeCopieUtilisateur L;
  L.NoOriginal = LInitial;
  // Equal keys follow ascending article number.
  const std::vector<Cardinal> N = IndexNoOriginal->GetNumeros(L);
  return TArray<Cardinal>(N.begin(), N.end());
}

void TXiCopieUtilisateur::SynchroniserNumerosOriginaux() { SynchroniserCopies(*this, GetXiUtilisateurs()); }

}  // namespace cy

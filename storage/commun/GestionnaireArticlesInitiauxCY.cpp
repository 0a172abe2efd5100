#include "storage/commun/GestionnaireArticlesInitiauxCY.h"

#include "dataengine/ExceptionsNet.h"
#include "domain/base/CYBaseXi.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/UtilitairesBase.h"
#include "foundation/runtime/TraceSimple.h"
#include "storage/commun/NetXiCY.h"

namespace cy {

namespace detail_GestionnaireArticlesInitiauxCY {

std::function<void(const String&)>& Traceur() {
  static std::function<void(const String&)> sTraceur;
  return sTraceur;
}

void Tracer(const String& ATexte) {
  if (const auto& T = Traceur())
    T(ATexte);
  else
    TTraceSimple::Tracer(u"ArticlesInitiaux", ATexte);
}

}  // namespace detail_GestionnaireArticlesInitiauxCY

TGestionnaireArticlesInitiauxCY::TGestionnaireArticlesInitiauxCY(TBaseXi* ABaseXi, TClass AClasseXi)
    : FBaseXiCY(dynamic_cast<TBaseXiCY*>(ABaseXi)), FClasseXi(AClasseXi) {
  if (!FBaseXiCY) throw EInvalidCast(SBaseNonProduit);
}

void TGestionnaireArticlesInitiauxCY::SetTraceurEchecs(std::function<void(const String&)> ATraceur) {
  detail_GestionnaireArticlesInitiauxCY::Traceur() = std::move(ATraceur);
}

template <class F>
void TGestionnaireArticlesInitiauxCY::Executer(const char16_t* AEtape, F&& AEtapeAFaire) {
  try {
    AEtapeAFaire();
  } catch (const std::exception& E) {
    const String LTable = FClasseXi ? String(FClasseXi->Nom) : String(u"?");
    detail_GestionnaireArticlesInitiauxCY::Tracer(
        Format(LoadResString(SEchecGestionnaireArticlesInitiaux), LTable, ClassName() + u"." + AEtape,
               TexteException(E)));
    throw;
  }
}

void TGestionnaireArticlesInitiauxCY::CreerArticlesInitiaux(Boolean) {
  Executer(u"AvantArticlesInitiaux", [this] { AvantArticlesInitiaux(FFlag); });
  Executer(u"CreerArticlesPermanents", [this] { CreerArticlesPermanents(FFlag); });
}

void TGestionnaireArticlesInitiauxCY::CompleterArticlesInitiaux(Boolean ANouvelleBase) {
  if (ANouvelleBase && !FFlag) Executer(u"CreerArticlesParDefaut", [this] { CreerArticlesParDefaut(0); });
}

void TGestionnaireArticlesInitiauxCY::ApresArticlesInitiaux(Cardinal ANombreAvant) {
  if (!FFlag) Executer(u"CreerArticlesParDefaut", [this, ANombreAvant] { CreerArticlesParDefaut(ANombreAvant); });
}

}  // namespace cy

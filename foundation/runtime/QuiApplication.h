// The application itself as the caller of a session: its label is the
// running program's name and version.
#pragma once

#include "foundation/runtime/InformationApplication.h"
#include "foundation/security/Qui.h"

namespace cy {

class TQuiApplication : public TQui {
  CY_CLASSE(TQuiApplication, TQui)
 public:
  explicit TQuiApplication(IInformationApplication* AInformationApplication)
      : FInformationApplication(AInformationApplication) {}
  Integer GetNumero() override { return 0; }
  Cardinal GetNumeroArticle() override { return 0; }
  Byte GetGenre() override { return 255; }
  // The application's label with four version numbers and the options 18.
  String GetLibelle() override;
  TypeLoginOffusque GetLogin() override;
  TypeMotDePasseOffusque GetMotDePasse() override;

 private:
  IPtr<IInformationApplication> FInformationApplication;
};

}  // namespace cy

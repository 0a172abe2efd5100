#include "foundation/runtime/QuiApplication.h"

namespace cy {

String TQuiApplication::GetLibelle() {
  return FInformationApplication ? FInformationApplication->GetLibelle(4, 18) : String();
}

TypeLoginOffusque TQuiApplication::GetLogin() { return TypeLoginOffusque::Create(String()); }

TypeMotDePasseOffusque TQuiApplication::GetMotDePasse() { return TypeMotDePasseOffusque::Create(String()); }

}  // namespace cy

// The spaces of the web client, desktop and mobile.
#pragma once

#include "foundation/base/TypeInfo.h"

namespace cy {

CY_ENUM(TypeHttpEspace, HttpEspace_Enseignants, HttpEspace_Etudiants, HttpEspace_Invites, HttpEspace_Accueil,
        HttpEspace_ZIR, HttpMobile_Enseignants, HttpMobile_Etudiants, HttpEspace_Secretariat, HttpEspace_Appariteur,
        HttpMobile_Appariteur, HttpMobile_ZIR, HttpEspace_PanneauInformations, HttpMobile_Accueil, HttpEspace_Parents,
        HttpEspace_Entreprise, HttpMobile_Parents, HttpMobile_Entreprise);

class THttpEspace {
 public:
  THttpEspace() = delete;
  static constexpr Cardinal CMasqueEspacesMobiles = 0x19660;
  static constexpr bool EstUnEspaceMobile(TypeHttpEspace AHttpEspace) noexcept {
    return ((CMasqueEspacesMobiles >> AHttpEspace) & 1) != 0;
  }
  // The desktop space of a mobile space; any other space unchanged.
  static TypeHttpEspace EspaceMobileToEspace(TypeHttpEspace AHttpEspace) noexcept;
};

}  // namespace cy

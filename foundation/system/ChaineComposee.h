// Composed strings: a French message naming one, two or any number of items
// with the right grammar ("La clé $1...", "Les clés $1 et $2...", "Les clés
// $1, $2 et $3..."), built item by item while a batch is worked through.
#pragma once

#include "foundation/base/ResourceString.h"
#include "foundation/base/Types.h"

namespace cy {

// A value: copying it copies its state.
struct TypeChaineComposee {
  Cardinal FNombreDeFragments = 0;
  // From the fourth fragment on: FChaine1 holds all fragments but the last
  // two, joined with the repeated separator; FChaine2 the next-to-last one;
  // FChaine3 the last one.
  String FChaine1;
  String FChaine2;
  String FChaine3;
  String FPrefixeUnFragment;
  String FSuffixeUnFragment;
  String FPrefixeDeuxFragments;
  String FSeparateurDeuxFragments;
  String FSuffixeDeuxFragments;
  String FPrefixeNFragments;
  String FSeparateurRepeteNFragments;
  String FSeparateurFinalNFragments;
  String FSuffixeNFragments;

  TypeChaineComposee() = default;
  // The one-item pattern holds "$1", the two-item pattern "$1" then "$2", the
  // several-item pattern "$1", "$2" then "$3". A marker missing or out of
  // order raises Exception "Erreur de format de chaine composée "<pattern>"".
  TypeChaineComposee(const String& AFormatUneChaine, const String& AFormatDeuxChaines,
                     const String& AFormatTroisChaines);
  // The same with the three patterns taken from the program's texts.
  TypeChaineComposee(const TResourceString& AFormatUneChaine, const TResourceString& AFormatDeuxChaines,
                     const TResourceString& AFormatTroisChaines);

  void AjouterFragment(const String& AFragment);
  // The composed text; empty when no fragment was added.
  String EnChaine() const;
  // Raises Exception with EnChaine when at least one fragment was added.
  void DeclencherExceptionSiNecessaire() const;
};

}  // namespace cy

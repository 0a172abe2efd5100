#include "domain/vocabulaire/Type_Administre.h"

namespace cy {

CY_DEFINIR_RECORD(TypeAdministre)

const IComparer<TypeAdministre>& TComparerAdministre::GetComparateur() {
  static const TComparerAdministre sComparateur;
  return sComparateur;
}

void SeparerAdministres(std::span<const TypeAdministre> AAdministres, TypeEnsemble<Cardinal>& AUtilisateurs,
                        TypeEnsemble<Cardinal>& AGroupes) {
  AUtilisateurs.Clear();
  AGroupes.Clear();
  for (const TypeAdministre& A : AAdministres) {
    if (A.Genre == User)
      AUtilisateurs.Add(A.NumeroAdministre);
    else
      AGroupes.Add(A.NumeroAdministre);
  }
}

TArray<TypeAdministre> ConstruireAdministres(std::span<const Cardinal> AUtilisateurs,
                                             std::span<const Cardinal> AGroupes) {
  TypeEnsembleAdministre LEnsemble;
  for (const Cardinal N : AUtilisateurs) LEnsemble.Add(TypeAdministre::Create(User, N));
  for (const Cardinal N : AGroupes) LEnsemble.Add(TypeAdministre::Create(Grp, N));
  return LEnsemble.Items();
}

}  // namespace cy

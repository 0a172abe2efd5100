#include "users/uti/NetTableUTI_GroupeUtilisateurs.h"

#include "foundation/base/Chaine.h"

namespace cy {

CY_DEFINIR_RECORD(TypeNetGroupeUtilisateurs)
CY_DEFINIR_RECORD(TypeNetGroupeUtilisateursAvant_9_0_0)
CY_DEFINIR_RECORD(TypeNetGroupeUtilisateursAvant_8_0_4)
CY_DEFINIR_RECORD(TypeNetPolitiqueSecurite)

namespace detail_NetTableUTI_GroupeUtilisateurs {

// The stored authorisation is 32 bits wide; a value beyond the enumeration
// is read as the most restricted one rather than left out of range.
TypeGenreAutorisation AutorisationDeNet(Cardinal AValeur) {
  return AValeur <= static_cast<Cardinal>(GA_Consult) ? static_cast<TypeGenreAutorisation>(AValeur) : GA_Consult;
}

// Likewise a stored origin beyond the enumeration reads as a user-made group.
TypeOrigineCreationGroupeUtilisateur OrigineDeNet(TypeOrigineCreationGroupeUtilisateur AValeur) {
  return static_cast<Integer>(AValeur) <= static_cast<Integer>(OCGU_Mairie) ? AValeur : OCGU_Utilisateur;
}

template <class TNet>
void CopierGroupeDepuisNet(const TNet& E, TypeGroupeUtilisateurs& A) {
  A.Ident = E.Ident;
  A.Nom = TChainePartagee(E.Nom);
  A.Autorisations = AutorisationDeNet(E.Autorisations);
  A.ConnexionAutorisee = E.ConnexionAutorisee;
  A.DeconnexionAuto = E.DeconnexionAuto;
  A.DelaiDeconnexion = E.DelaiDeconnexion;
  A.Synchronise = true;
  A.OrigineCreation = OrigineDeNet(E.OrigineCreation);
}

template <class TNet>
void CopierDroitsAvant_9_0_0(const TNet& E, TNetBase* ANetBase, TypeGroupeUtilisateurs& A) {
  if (ANetBase && ANetBase->GetProduitFichier() == PBV_CY)
    A.Droits = E.Droits[GCM_ZIR];
  else
    A.Droits = TBytes();
}

}  // namespace detail_NetTableUTI_GroupeUtilisateurs

using namespace detail_NetTableUTI_GroupeUtilisateurs;

IPtr<IResultat> TNetGroupeUtilisateurs::ConvertirDepuisNet(const TypeNetGroupeUtilisateurs& E,
                                                           TypeGroupeUtilisateurs& A) {
  CopierGroupeDepuisNet(E, A);
  A.Droits = E.Droits;
  return nullptr;
}

IPtr<IResultat> TNetGroupeUtilisateurs::ConvertirVersNet(const TypeGroupeUtilisateurs& A,
                                                         TypeNetGroupeUtilisateurs& E) {
  E.Ident = A.Ident;
  E.Nom = A.Nom.EnChaine();
  E.Autorisations = static_cast<Cardinal>(static_cast<TypeGenreAutorisation>(A.Autorisations));
  E.ConnexionAutorisee = A.ConnexionAutorisee;
  E.Droits = A.Droits;
  E.DeconnexionAuto = A.DeconnexionAuto;
  E.DelaiDeconnexion = A.DelaiDeconnexion;
  E.OrigineCreation = A.OrigineCreation;
  return nullptr;
}

IPtr<IResultat> TNetGroupeUtilisateursAvant_9_0_0::ConvertirDepuisNet(const TypeNetGroupeUtilisateursAvant_9_0_0& E,
                                                                      TypeGroupeUtilisateurs& A) {
  CopierGroupeDepuisNet(E, A);
  CopierDroitsAvant_9_0_0(E, FNetBase, A);
  return nullptr;
}

IPtr<IResultat> TNetGroupeUtilisateursAvant_8_0_4::ConvertirDepuisNet(const TypeNetGroupeUtilisateursAvant_8_0_4& E,
                                                                      TypeGroupeUtilisateurs& A) {
  CopierGroupeDepuisNet(E, A);
  CopierDroitsAvant_9_0_0(E, FNetBase, A);
  return nullptr;
}

IPtr<IResultat> TNetPolitiqueSecurite::ConvertirDepuisNet(const TypeNetPolitiqueSecurite& E, TypePolitiqueSecurite& A) {
  A.Ident = E.Ident;
  A.GenreIndividuAuthentifiable = E.GenreIndividuAuthentifiable;
  A.TailleMinMotDePasse = E.TailleMinMotDePasse;
  A.OptionsGenerationMotDePasse = E.OptionsGenerationMotDePasse;
  A.DateModificationComplexiteMotDePasse = E.DateModificationComplexiteMotDePasse;
  A.AutoriserReInitialisationMotDePasse = E.AutoriserReInitialisationMotDePasse;
  A.DureeMaximumMotDePasse = E.DureeMaximumMotDePasse == 365 ? 372 : E.DureeMaximumMotDePasse;
  A.PolitiqueChangementMotDePassePerime = E.PolitiqueChangementMotDePassePerime;
  A.ActiverEnvoiCodePINParSMS = E.ActiverEnvoiCodePINParSMS;
  A.AutoriseChoixStrategieDoubleAuth = E.AutoriseChoixStrategieDoubleAuth;
  A.ModesDoubleAuthentification = E.ModesDoubleAuthentification;
  A.AutoriserReInitialisationCodePIN = E.AutoriserReInitialisationCodePIN;
  return nullptr;
}

IPtr<IResultat> TNetPolitiqueSecurite::ConvertirVersNet(const TypePolitiqueSecurite& A, TypeNetPolitiqueSecurite& E) {
  E.Ident = A.Ident;
  E.GenreIndividuAuthentifiable = A.GenreIndividuAuthentifiable;
  E.TailleMinMotDePasse = A.TailleMinMotDePasse;
  E.OptionsGenerationMotDePasse = A.OptionsGenerationMotDePasse;
  E.DateModificationComplexiteMotDePasse = A.DateModificationComplexiteMotDePasse;
  E.AutoriserReInitialisationMotDePasse = A.AutoriserReInitialisationMotDePasse;
  E.DureeMaximumMotDePasse = A.DureeMaximumMotDePasse;
  E.PolitiqueChangementMotDePassePerime = A.PolitiqueChangementMotDePassePerime;
  E.ActiverEnvoiCodePINParSMS = A.ActiverEnvoiCodePINParSMS;
  E.AutoriseChoixStrategieDoubleAuth = A.AutoriseChoixStrategieDoubleAuth;
  E.ModesDoubleAuthentification = A.ModesDoubleAuthentification;
  E.AutoriserReInitialisationCodePIN = A.AutoriserReInitialisationCodePIN;
  return nullptr;
}

TNetXi* FabriqueNetGroupeUtilisateurs(const TypeCreationNetXi& C) {
  if (C.NetBase && C.NetBase->GetVersionBase() < TypeVersion{8, 0, 4})
    return Construire<TNetGroupeUtilisateursAvant_8_0_4>(C);
  if (C.NetBase && C.NetBase->GetVersionBase() < TypeVersion{9, 0, 0})
    return Construire<TNetGroupeUtilisateursAvant_9_0_0>(C);
  return Construire<TNetGroupeUtilisateurs>(C);
}

TNetXi* FabriqueNetPolitiqueSecurite(const TypeCreationNetXi& C) { return Construire<TNetPolitiqueSecurite>(C); }

}  // namespace cy

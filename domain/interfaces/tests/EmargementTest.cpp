// The attendance-signing vocabulary: name forms exchanged with the outside
// service, records with their fields, callbacks.
#include <gtest/gtest.h>

#include "domain/interfaces/I_AccesProduitEmargement.h"
#include "domain/interfaces/I_CallBackEmargement.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/ObjetInterfacable.h"

using namespace cy;

TEST(Emargement, FormesNomDesEnumerations) {
  EXPECT_EQ(TexteFormeNom(sp_EnRetard), u"EnRetard");
  EXPECT_EQ(ValeurFormeNom<TypeStatutPresence>(u"Dispense"), sp_Dispense);
  EXPECT_EQ(TexteFormeNom(ds_DoitFlasher), u"DoitFlasher");
  EXPECT_EQ(ValeurFormeNom<TypeDroitSignature>(u"PeutSigner"), ds_PeutSigner);
  EXPECT_EQ(ValeurFormeNom<TypeEtatInstance>(u"OuvertParSecretariat"), ei_OuvertParSecretariat);
  EXPECT_EQ(ValeurFormeNom<TypeEtatParticipant>(u"EnRetard"), ep_EnRetard);
  EXPECT_EQ(ValeurFormeNom<TypeEtatIntervenant>(u"NeDoitPlusSigner"), ein_NeDoitPlusSigner);
  EXPECT_EQ(ValeurFormeNom<TypeEvenement>(u"ModificiationInstance"), evt_ModificiationInstance);
  // A name the service does not send, or a value written with its prefix: none.
  EXPECT_FALSE(ValeurFormeNom<TypeEvenement>(u"evt_Signe"));
  EXPECT_FALSE(ValeurFormeNom<TypeStatutPresence>(u"absent"));
  EXPECT_EQ(NombreValeurs<TypeEtatParticipant>(), 12);
  EXPECT_EQ(NombreValeurs<TypeEvenement>(), 16);
  EXPECT_EQ(ChercherInfoEnumeration(TypeInfo<TypeStatutPresence>())->Module, std::u16string_view(u"Types_EmargementCP"));
  EXPECT_EQ(ChercherInfoEnumeration(TypeInfo<TypeResultatRapprochementIdentite>())->Module,
            std::u16string_view(u"I_CallBackEmargement"));
}

TEST(Emargement, EnregistrementsEtRappels) {
  const PTypeInfo T = TypeInfo<TypeRetour_CallbackInstances_RecupererEmargements>();
  ASSERT_NE(T, nullptr);
  for (const char16_t* N : {u"instance", u"listeEmargementsParticipant", u"listeEmargementsIntervenant", u"pisteAudit"})
    EXPECT_NE(T->ChercherChamp(N), nullptr) << UTF8Encode(N);
  EXPECT_EQ(TypeInfo<TypeEleveEMARG>()->ChercherChamp(u"IdEmargement")->Type, TypeInfo<String>());
  // A callback is called directly with its answer.
  struct TRappel : TObjetInterfacable, ICallbackEmargement_ChangerPresenceParticipant {
    CY_CLASSE(TRappel, TObjetInterfacable)
    CY_INTERFACES(ICallbackEmargement_ChangerPresenceParticipant)
   public:
    void Invoke(const TypeRetour_CallbackParticipants_ChangerPresenceParticipant& R) override {
      Echecs = R.IdentEnEchec.size();
    }
    std::size_t Echecs = 0;
  };
  auto* R = Construire<TRappel>();
  IPtr<ICallbackEmargement_ChangerPresenceParticipant> I(R);
  TypeRetour_CallbackParticipants_ChangerPresenceParticipant A;
  A.IdentEnEchec = {3, 4};
  I->Invoke(A);
  EXPECT_EQ(R->Echecs, 2u);
  // Method references: the null GUID.
  EXPECT_EQ(ICallbackEmargement_RecupererPisteAudit::IID, TGUID{});
  EXPECT_EQ(IAccesProduitEmargement::IID, GUID("{2708A9F6-3EBC-4DFA-8E5A-F9CE6CAAC385}"));
}

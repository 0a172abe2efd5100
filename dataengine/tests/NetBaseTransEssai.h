// A small NetBase of the command and base transaction tests: an in-memory
// base (subjects, rooms, courses and a block following the modification
// protocol), the transactional bindings of subjects and rooms, the netdonnee
// "PARAMBASE", the transaction door over a host that stands for the NetBase,
// and the command player with a formatter class list of its own. Streams are
// built by a second such base standing for the main server.
#pragma once

#include <memory>

#include "TransactionsEssai.h"
#include "dataengine/LectureEcritureCommandesModifications.h"
#include "dataengine/NetBaseTrans.h"
#include "dataengine/NetDatabaseFormatter.h"
#include "dataengine/NetParametresBase.h"
#include "dataengine/NetXiTrans.h"
#include "foundation/serialisation/ContexteSerialisation.h"

namespace cy {

class TFormateurFluxEssai : public TNetDatabaseFormatter {
  CY_CLASSE(TFormateurFluxEssai, TNetDatabaseFormatter)
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static Word GetSignatureFichier() { return 7777; }
  static TypeProduitBrenva GetProduitFichier() { return PBV_CY; }
};

class TListeFormateursFluxEssai : public TListeNetFormatterClass {
  CY_CLASSE(TListeFormateursFluxEssai, TListeNetFormatterClass)
 public:
  using TListeNetFormatterClass::TListeNetFormatterClass;

 protected:
  void DeclarerClasses() override;
};

class TNetMatieresTransEssai : public TNetXiTransType<TypeMatiereEssaiCS, TypeNetMatiereXiEssai> {
  CY_CLASSE(TNetMatieresTransEssai, TNetXiTrans)
 public:
  TNetMatieresTransEssai(TBaseXiEssai* ABase, IInfosNetBase* AInfos);
  IPtr<IResultat> ConvertirNetEnXi(const TypeNetMatiereXiEssai& E, TypeMatiereEssaiCS& A) override;
  IPtr<IResultat> ConvertirXiEnNet(const TypeMatiereEssaiCS& A, TypeNetMatiereXiEssai& E) override;
};

class TNetSallesTransEssai : public TNetXiTransType<TypeSalleEssaiCS, TypeNetSalleXiEssai> {
  CY_CLASSE(TNetSallesTransEssai, TNetXiTrans)
 public:
  TNetSallesTransEssai(TBaseXiEssai* ABase, IInfosNetBase* AInfos);
  IPtr<IResultat> ConvertirNetEnXi(const TypeNetSalleXiEssai& E, TypeSalleEssaiCS& A) override;
  IPtr<IResultat> ConvertirXiEnNet(const TypeSalleEssaiCS& A, TypeNetSalleXiEssai& E) override;
};

// The host of the test NetBase: while simulations are open the in-memory base
// has Premier as its interlocutor, otherwise Secondaire when one is set.
class THoteInterlocuteursEssai : public THoteNetBaseEssai {
  CY_CLASSE(THoteInterlocuteursEssai, THoteNetBaseEssai)
 public:
  void SurChangementSimulation(Integer ACompteur) override;
  void ChoisirInterlocuteur(Integer ACompteur);
  IPtr<IInterlocuteur> Premier, Secondaire;
};

class TNetBaseTransEssai {
 public:
  TNetBaseTransEssai();
  ~TNetBaseTransEssai();
  TNetBaseTransEssai(const TNetBaseTransEssai&) = delete;
  TNetBaseTransEssai& operator=(const TNetBaseTransEssai&) = delete;

  // The commands written as a stream of "CMD" sections; the commands are freed.
  static TBytes Flux(const std::vector<TCommandeModification*>& ACommandes);
  // A stream creating the subject (or modifying it when it exists here) as it stands in this base.
  TBytes FluxMatiere(Cardinal ANumero, Integer AGenre = 0);
  TBytes FluxSuppressionMatieres(const std::vector<Cardinal>& ANumeros);
  TBytes FluxParametre(Integer AIndice, const String& ANom, IPtr<ICustomParametre> AValeur);
  Cardinal CreerMatiere(const String& ANom);
  Cardinal CreerSalle(const String& ANom);
  // The names of the subjects, in name order.
  std::vector<String> Matieres();
  // Plays a stream as the main server's notification does.
  void Recevoir(const TBytes& AFlux) { Lecteur->LireCommandes(AFlux, Invocateurs.get(), false); }

  TBaseXiEssaiTenue Base;
  TParametresEssaiProtocole* Bloc;
  IPtr<THoteInterlocuteursEssai> Hote;
  IPtr<TNetBaseTrans> Porte;
  TNetMatieresTransEssai* NetMatieres;
  TNetSallesTransEssai* NetSalles;
  TNetDonneeParametresBase* NetParametres;
  IPtr<TContexteSerialisation> Contexte;
  std::unique_ptr<TLectureEcritureCommandesModifications> Lecteur;
  std::unique_ptr<TGestionnaireInvocateursMultiples> Invocateurs;
};

}  // namespace cy

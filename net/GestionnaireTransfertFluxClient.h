// The client side of the main data server's packet transfer of large
// streams (a whole base, user parameters): receiving into memory, into a file
// or into nothing, and sending. The server is not trusted: the announced size
// is capped, a packet of another length than asked is refused and inflation
// is bounded, each failure ending the transfer as failed.
#pragma once

#include <memory>

#include "dataengine/InfosFlux.h"
#include "foundation/base/Progression.h"
#include "foundation/base/Stream.h"

namespace cy {

using TInfosFluxPossede = TObjetPossede<TInfosFlux>;

// A stream that keeps no data: the size is only recorded, reads and writes
// move the position (capped at the size) and copy nothing.
class TFluxTrouNoir : public TStream {
  CY_CLASSE(TFluxTrouNoir, TStream)
 public:
  TFluxTrouNoir() = default;
  Int64 Read(void* ABuffer, Int64 ANombre) override;
  Int64 Write(const void* ABuffer, Int64 ANombre) override;
  Int64 Seek(Int64 ADecalage, TSeekOrigin AOrigine) override;
  Int64 GetSize() override { return FTaille; }
  void SetSize(Int64 ATaille) override { FTaille = ATaille; }
  // The content read back: as many zeros as the size.
  TBytes Contenu() const;

 private:
  Int64 FTaille = 0;
  Int64 FPosition = 0;
};

// The composition root registers one under this interface. No GUID is given
// for it by the system: the name-based (version 5) GUID of
// "cy:IGestionnaireTransfertFluxClient".
// The description given (AInfos) stays its caller's: a plain object the caller
// frees, or one freed at zero that the caller holds a reference to. What
// comes back from the server is the caller's to free.
struct IGestionnaireTransfertFluxClient : virtual IInterface {
  CY_INTERFACE(IGestionnaireTransfertFluxClient, "{A0E7B6CE-7B1E-55D2-AB6A-78619EE5C0FB}")
  // Receives a stream into memory; with ANePasMemoriser every packet is
  // fetched but dropped, the transfer is ended as failed and the result is
  // as many zeros as the stream's size. ATaillePaquet 0: the default size.
  // AInfosProduit receives the server's own description.
  virtual TBytes RecevoirFlux(TInfosFlux* AInfos, Integer ARole, Integer ARoleSecours, IProgression* AProgression,
                              TInfosFluxPossede& AInfosProduit, Boolean ANePasMemoriser, Integer ATaillePaquet) = 0;
  // Receives a stream into a file, created or emptied first (mode 0600).
  virtual void RecevoirFluxDansFichier(TInfosFlux* AInfos, Integer ARole, Integer ARoleSecours,
                                       IProgression* AProgression, TInfosFluxPossede& AInfosProduit,
                                       const String& AFileName, Integer ATaillePaquet) = 0;
  // Sends a stream (deflated unless the description marks it uncompressed)
  // and returns the server's answer to the end of the transfer.
  virtual TInfosFluxPossede TransmettreFlux(TInfosFlux* AInfos, Integer ARole, Integer ARoleSecours,
                                            IProgression* AProgression, TStream& AFlux) = 0;
};

class TGestionnaireTransfertFluxClient : public TObjetInterfacable, public virtual IGestionnaireTransfertFluxClient {
  CY_CLASSE(TGestionnaireTransfertFluxClient, TObjetInterfacable)
  CY_INTERFACES(IGestionnaireTransfertFluxClient)
 public:
  // The largest stream accepted by default, as announced and once inflated.
  static constexpr Int64 CTailleMaxFluxParDefaut = Int64(2) << 30;
  static constexpr Int64 CTailleMaxDecompresseeParDefaut = Int64(4) << 30;

  // The default packet size is the library option TaillePaquetsFlux (KiB) of
  // the group reseau, in bytes; the limits are settings of the composition root.
  TGestionnaireTransfertFluxClient();
  TGestionnaireTransfertFluxClient(Int64 ATailleMaxFlux, Int64 ATailleMaxDecompressee);

  TBytes RecevoirFlux(TInfosFlux* AInfos, Integer ARole, Integer ARoleSecours, IProgression* AProgression,
                      TInfosFluxPossede& AInfosProduit, Boolean ANePasMemoriser, Integer ATaillePaquet) override;
  void RecevoirFluxDansFichier(TInfosFlux* AInfos, Integer ARole, Integer ARoleSecours, IProgression* AProgression,
                               TInfosFluxPossede& AInfosProduit, const String& AFileName,
                               Integer ATaillePaquet) override;
  TInfosFluxPossede TransmettreFlux(TInfosFlux* AInfos, Integer ARole, Integer ARoleSecours,
                                    IProgression* AProgression, TStream& AFlux) override;

  Integer GetTaillePaquetParDefaut() const noexcept { return FTaillePaquetParDefaut; }
  Int64 GetTailleMaxFlux() const noexcept { return FTailleMaxFlux; }
  Int64 GetTailleMaxDecompressee() const noexcept { return FTailleMaxDecompressee; }

 private:
  enum class TCible { Memoire, TrouNoir, Fichier };
  void Recevoir(TInfosFlux* AInfos, Integer ARole, Integer ARoleSecours, IProgression* AProgression,
                TInfosFluxPossede& AInfosProduit, TStream& ACible, bool ADonneesIgnorees, Integer ATaillePaquet);

  Integer FTaillePaquetParDefaut;
  Int64 FTailleMaxFlux;
  Int64 FTailleMaxDecompressee;
};

CY_RESOURCESTRING(GestionnaireTransfertFluxClient, STailleFluxRefusee,
                  u"Le serveur annonce un flux de %d octets, hors des limites acceptées (0 à %d octets).");
CY_RESOURCESTRING(GestionnaireTransfertFluxClient, SPaquetIncorrect,
                  u"Le serveur a envoyé un paquet de %d octets au lieu des %d demandés (position %d).");
CY_RESOURCESTRING(GestionnaireTransfertFluxClient, SFluxDecompresseTropGrand,
                  u"Le flux décompressé dépasse la taille maximale acceptée (%d octets).");
CY_RESOURCESTRING(GestionnaireTransfertFluxClient, SErreurDecompressionFlux, u"Erreur de décompression du flux : %s");
CY_RESOURCESTRING(GestionnaireTransfertFluxClient, SFluxCompresseTronque, u"Le flux compressé reçu est tronqué.");
CY_RESOURCESTRING(GestionnaireTransfertFluxClient, SDonneesApresFluxCompresse,
                  u"Le flux compressé reçu est suivi de données inattendues.");
CY_RESOURCESTRING(GestionnaireTransfertFluxClient, SErreurCompressionFlux, u"Erreur de compression du flux : %s");
CY_RESOURCESTRING(GestionnaireTransfertFluxClient, SDescriptionFluxNonTenue,
                  u"La description de flux %s doit être tenue par son appelant pendant le transfert.");
CY_RESOURCESTRING(GestionnaireTransfertFluxClient, SDescriptionFluxAbsente,
                  u"Un transfert de flux demande la description du flux.");

}  // namespace cy

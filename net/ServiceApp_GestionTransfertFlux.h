// The main data server's transfer of large streams in packets: it produces a
// stream and keeps it under a transfer number while the client fetches it, or
// receives one that the client announces and sends.
#pragma once

#include "dataengine/InfosFlux.h"
#include "domain/interfaces/I_CallbackFinFabricationFlux.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

// The number under which the server keeps a stream being transferred.
using TypeIdentTransfert = Integer;

// Descriptions travel as objects: the receiving side owns what it is given
// back (the out description and the result of SignalerTransfertFluxTermine).
#define CY_SERVICE_IServiceGestionTransfertFlux(M)                                                             \
  M(3, DemanderInfosFlux, void, (val, TInfosFlux*, AInfosProductionFlux),                                      \
    (const, IPtr<ICallbackFinFabricationFlux>, ACallback), (out, TypeIdentTransfert, AIdentTransfert),         \
    (out, Int64, ATailleFlux), (out, TInfosFlux*, AInfosFluxProduit))                                          \
  M(4, DemanderFlux, TBytes, (val, TypeIdentTransfert, AIdentTransfert), (val, Int64, ADebutPaquet),           \
    (val, Int64, ATaillePaquet))                                                                               \
  M(5, SignalerTransfertFluxTermine, TInfosFlux*, (val, TypeIdentTransfert, AIdentTransfert),                  \
    (val, Boolean, ATransfertReussi))                                                                          \
  M(6, EnvoyerInfosFlux, TypeIdentTransfert, (val, TInfosFlux*, AInfosFluxProduit), (val, Int64, ATaille))     \
  M(7, EnvoyerFlux, void, (val, TypeIdentTransfert, AIdentTransfert), (val, Int64, ADebutPaquet),              \
    (val, Int64, ATaillePaquet), (const, TBytes, AFlux))
CY_DECLARER_SERVICE(IServiceGestionTransfertFlux, "{A8563EC3-9EE7-40E3-AD86-EF7C67A16CB5}");

}  // namespace cy

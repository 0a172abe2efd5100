#include "net/GestionnaireTransfertFluxClient.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/base/Chaine.h"
#include "foundation/base/OptionsLibrairies.h"
#include "dataengine/FournisseurInterlocuteurPublic.h"
#include "net/ServiceApp_GestionTransfertFlux.h"

namespace cy {

// ---- Stream that keeps nothing ---------------------------------------------------------------

Int64 TFluxTrouNoir::Read(void*, Int64 ANombre) {
  FPosition = std::min(FPosition + std::max<Int64>(ANombre, 0), FTaille);
  return ANombre;
}

Int64 TFluxTrouNoir::Write(const void*, Int64 ANombre) {
  FPosition = std::min(FPosition + std::max<Int64>(ANombre, 0), FTaille);
  return ANombre;
}

Int64 TFluxTrouNoir::Seek(Int64 ADecalage, TSeekOrigin AOrigine) {
  switch (AOrigine) {
    case soBeginning: FPosition = ADecalage; break;
    case soCurrent: FPosition += ADecalage; break;
    case soEnd: FPosition = FTaille + ADecalage; break;
  }
  FPosition = std::min(FPosition, FTaille);
  return FPosition;
}

TBytes TFluxTrouNoir::Contenu() const { return TBytes(static_cast<std::size_t>(std::max<Int64>(FTaille, 0)), 0); }

// ---- Transfer client ------------------------------------------------------------------------

namespace detail_GestionnaireTransfertFluxClient {

constexpr std::size_t CBlocInflation = 1u << 20;

// Inflates a zlib stream, refusing a result longer than AMaximum, a stream
// cut short and bytes after its end.
TBytes Inflater(const Byte* ADonnees, std::size_t ATaille, Int64 AMaximum) {
  z_stream Z{};
  if (inflateInit(&Z) != Z_OK) throw Exception(SErreurDecompressionFlux, String(u"inflateInit"));
  TBytes R;
  Z.next_in = const_cast<Byte*>(ADonnees);
  std::size_t LRestant = ATaille;
  try {
    for (;;) {
      if (Z.avail_in == 0 && LRestant > 0) {
        const uInt LPris = static_cast<uInt>(std::min<std::size_t>(LRestant, std::numeric_limits<uInt>::max()));
        Z.avail_in = LPris;
        LRestant -= LPris;
      }
      const std::size_t LDebut = R.size();
      // One byte beyond the maximum is room enough to see it passed.
      const std::size_t LBloc = static_cast<std::size_t>(
          std::min<Int64>(static_cast<Int64>(CBlocInflation), AMaximum + 1 - static_cast<Int64>(LDebut)));
      R.resize(LDebut + LBloc);
      Z.next_out = R.data() + LDebut;
      Z.avail_out = static_cast<uInt>(LBloc);
      const int LCode = inflate(&Z, Z_NO_FLUSH);
      R.resize(LDebut + (LBloc - Z.avail_out));
      if (static_cast<Int64>(R.size()) > AMaximum) throw Exception(SFluxDecompresseTropGrand, AMaximum);
      if (LCode == Z_STREAM_END) break;
      if (LCode == Z_OK) continue;
      if (LCode == Z_BUF_ERROR && Z.avail_in == 0 && LRestant == 0) throw Exception(SFluxCompresseTronque);
      if (LCode == Z_BUF_ERROR) continue;
      throw Exception(SErreurDecompressionFlux, Z.msg ? UTF8ToString(Z.msg) : UTF8ToString(zError(LCode)));
    }
    if (Z.avail_in != 0 || LRestant != 0) throw Exception(SDonneesApresFluxCompresse);
  } catch (...) {
    inflateEnd(&Z);
    throw;
  }
  inflateEnd(&Z);
  return R;
}

TBytes Deflater(const TBytes& A) {
  uLongf LTaille = compressBound(static_cast<uLong>(A.size()));
  TBytes R(LTaille);
  const int LCode = compress2(R.data(), &LTaille, A.data(), static_cast<uLong>(A.size()), Z_DEFAULT_COMPRESSION);
  if (LCode != Z_OK) throw Exception(SErreurCompressionFlux, UTF8ToString(zError(LCode)));
  R.resize(LTaille);
  return R;
}

TBytes LireTout(TStream& AFlux) {
  AFlux.SetPosition(0);
  const Int64 N = AFlux.GetSize();
  TBytes R(static_cast<std::size_t>(std::max<Int64>(N, 0)));
  if (N > 0) AFlux.ReadBuffer(R.data(), N);
  return R;
}

IPtr<IServiceGestionTransfertFlux> Service(Integer ARole, Integer ARoleSecours) {
  const IPtr<IInterlocuteur> I = GetInterlocuteurDeRoleViaRelais(ARole, ARoleSecours);
  return ServiceDeInterlocuteur<IServiceGestionTransfertFlux>(*I);
}

TInfosFluxPossede Posseder(TInfosFlux* A) { return TInfosFluxPossede(A); }

// A description freed at zero that nobody references would die when the
// formatter writing it takes and drops its reference: it is refused before
// anything is asked. One that is referenced gets one more reference for the
// length of the transfer.
IPtr<IInterface> Garder(TInfosFlux* A) {
  if (!A) throw Exception(SDescriptionFluxAbsente);
  if (A->LiberationAuto() && A->RefCount() == 0) throw Exception(SDescriptionFluxNonTenue, A->ClassName());
  return A->LiberationAuto() ? IPtr<IInterface>(static_cast<IFSTout*>(A)) : nullptr;
}

// Ends a transfer as failed while another failure is on its way: a failure
// of this call must not hide the first one.
void SignalerEchec(IServiceGestionTransfertFlux& AService, TypeIdentTransfert AIdent) {
  try {
    Posseder(AService.SignalerTransfertFluxTermine(AIdent, false));
  } catch (...) {
  }
}

}  // namespace detail_GestionnaireTransfertFluxClient

TGestionnaireTransfertFluxClient::TGestionnaireTransfertFluxClient()
    : TGestionnaireTransfertFluxClient(CTailleMaxFluxParDefaut, CTailleMaxDecompresseeParDefaut) {}

TGestionnaireTransfertFluxClient::TGestionnaireTransfertFluxClient(Int64 ATailleMaxFlux, Int64 ATailleMaxDecompressee)
    : FTailleMaxFlux(ATailleMaxFlux), FTailleMaxDecompressee(ATailleMaxDecompressee) {
  // An option beyond what a packet size can hold falls back to the largest one.
  const UInt64 LOctets = UInt64(OptionsLibrairies().reseau.TaillePaquetsFlux) * 1024u;
  FTaillePaquetParDefaut = LOctets == 0 ? 65536
                           : LOctets > UInt64(std::numeric_limits<Integer>::max())
                               ? std::numeric_limits<Integer>::max()
                               : static_cast<Integer>(LOctets);
}

void TGestionnaireTransfertFluxClient::Recevoir(TInfosFlux* AInfos, Integer ARole, Integer ARoleSecours,
                                                IProgression* AProgression, TInfosFluxPossede& AInfosProduit,
                                                TStream& ACible, bool ADonneesIgnorees, Integer ATaillePaquet) {
  namespace D = detail_GestionnaireTransfertFluxClient;
  const IPtr<IInterface> LGarde = D::Garder(AInfos);
  const IPtr<IServiceGestionTransfertFlux> S = D::Service(ARole, ARoleSecours);
  const Int64 LTaillePaquet = ATaillePaquet > 0 ? ATaillePaquet : FTaillePaquetParDefaut;
  if (AProgression) AProgression->SetTexteInfo(AInfos->GetTexteInitialisation());

  TypeIdentTransfert LIdent = 0;
  Int64 LTaille = 0;
  TInfosFlux* LProduit = nullptr;
  const IPtr<ICallbackFinFabricationFlux> LCallback =
      InterfaceDe<ICallbackFinFabricationFlux>(AInfos->GetCallbackFinFabrication());
  S->DemanderInfosFlux(AInfos, LCallback, LIdent, LTaille, LProduit);
  TInfosFluxPossede LInfosProduit = D::Posseder(LProduit);

  bool LSignale = false;
  try {
    if (LTaille < 0 || LTaille > FTailleMaxFlux) throw Exception(STailleFluxRefusee, LTaille, FTailleMaxFlux);
    ACible.SetSize(LTaille);
    ACible.SetPosition(0);
    if (AProgression) {
      AProgression->SetOptions(TBVPatienceOptions{BVPOPourcentageProgression});
      AProgression->SetValeurMax(100);
      AProgression->SetValeur(0);
      AProgression->SetTexteInfo(AInfos->GetTexteTransfert());
    }
    TBytes LPaquet;
    while (ACible.GetPosition() < LTaille) {
      const Int64 LPosition = ACible.GetPosition();
      const Int64 LNombre = std::min(LTaillePaquet, LTaille - LPosition);
      LPaquet = S->DemanderFlux(LIdent, LPosition, LNombre);
      if (static_cast<Int64>(LPaquet.size()) != LNombre)
        throw Exception(SPaquetIncorrect, static_cast<Int64>(LPaquet.size()), LNombre, LPosition);
      ACible.WriteBuffer(LPaquet.data(), LNombre);
      if (AProgression)
        AProgression->SetValeur(static_cast<Integer>(
            std::trunc(static_cast<double>(ACible.GetPosition()) / static_cast<double>(LTaille) * 100.0)));
    }
    if (ADonneesIgnorees) {
      LSignale = true;
      D::Posseder(S->SignalerTransfertFluxTermine(LIdent, false));
      AInfosProduit = std::move(LInfosProduit);
      return;
    }
    ACible.SetPosition(0);
    // An empty stream stays empty: there is nothing to inflate.
    if (!AInfos->GetIndicateurFlux() && LTaille > 0) {
      const TBytes LCompresse = D::LireTout(ACible);
      const TBytes LInflate = D::Inflater(LCompresse.data(), LCompresse.size(), FTailleMaxDecompressee);
      ACible.SetSize(0);
      ACible.SetPosition(0);
      if (!LInflate.empty()) ACible.WriteBuffer(LInflate.data(), static_cast<Int64>(LInflate.size()));
      ACible.SetPosition(0);
    }
    LSignale = true;
    D::Posseder(S->SignalerTransfertFluxTermine(LIdent, true));
  } catch (...) {
    if (!LSignale) D::SignalerEchec(*S, LIdent);
    throw;
  }
  AInfosProduit = std::move(LInfosProduit);
}

TBytes TGestionnaireTransfertFluxClient::RecevoirFlux(TInfosFlux* AInfos, Integer ARole, Integer ARoleSecours,
                                                      IProgression* AProgression, TInfosFluxPossede& AInfosProduit,
                                                      Boolean ANePasMemoriser, Integer ATaillePaquet) {
  if (ANePasMemoriser) {
    TFluxTrouNoir LCible;
    Recevoir(AInfos, ARole, ARoleSecours, AProgression, AInfosProduit, LCible, true, ATaillePaquet);
    return LCible.Contenu();
  }
  TBytesStream LCible;
  Recevoir(AInfos, ARole, ARoleSecours, AProgression, AInfosProduit, LCible, false, ATaillePaquet);
  return LCible.Extraire();
}

void TGestionnaireTransfertFluxClient::RecevoirFluxDansFichier(TInfosFlux* AInfos, Integer ARole,
                                                               Integer ARoleSecours, IProgression* AProgression,
                                                               TInfosFluxPossede& AInfosProduit,
                                                               const String& AFileName, Integer ATaillePaquet) {
  TFileStream LCible(AFileName, fmCreate);
  try {
    Recevoir(AInfos, ARole, ARoleSecours, AProgression, AInfosProduit, LCible, false, ATaillePaquet);
  } catch (...) {
    // A failed transfer leaves no part of a stream that could pass for a whole one.
    try {
      LCible.SetSize(0);
    } catch (...) {
    }
    throw;
  }
}

TInfosFluxPossede TGestionnaireTransfertFluxClient::TransmettreFlux(TInfosFlux* AInfos, Integer ARole,
                                                                    Integer ARoleSecours, IProgression* AProgression,
                                                                    TStream& AFlux) {
  namespace D = detail_GestionnaireTransfertFluxClient;
  const IPtr<IInterface> LGarde = D::Garder(AInfos);
  const IPtr<IServiceGestionTransfertFlux> S = D::Service(ARole, ARoleSecours);
  const Int64 LTaillePaquet = FTaillePaquetParDefaut;
  std::unique_ptr<TBytesStream> LCompresse;
  TStream* LEnvoye = &AFlux;
  if (!AInfos->GetIndicateurFlux()) {
    LCompresse = std::make_unique<TBytesStream>(D::Deflater(D::LireTout(AFlux)));
    LEnvoye = LCompresse.get();
  }
  LEnvoye->SetPosition(0);
  const Int64 LTaille = LEnvoye->GetSize();
  if (AProgression) {
    AProgression->SetValeurMax(100);
    AProgression->SetValeur(0);
    AProgression->SetTexteInfo(AInfos->GetTexteTransfert());
  }
  const TypeIdentTransfert LIdent = S->EnvoyerInfosFlux(AInfos, LTaille);
  try {
    TBytes LPaquet;
    while (LEnvoye->GetPosition() < LTaille) {
      const Int64 LPosition = LEnvoye->GetPosition();
      const Int64 LNombre = std::min(LTaillePaquet, LTaille - LPosition);
      LPaquet.resize(static_cast<std::size_t>(LNombre));
      LEnvoye->ReadBuffer(LPaquet.data(), LNombre);
      S->EnvoyerFlux(LIdent, LPosition, LNombre, LPaquet);
      if (AProgression) AProgression->SetValeur(static_cast<Integer>(LEnvoye->GetPosition() * 100 / LTaille));
    }
    return D::Posseder(S->SignalerTransfertFluxTermine(LIdent, true));
  } catch (...) {
    D::SignalerEchec(*S, LIdent);
    throw;
  }
}

}  // namespace cy

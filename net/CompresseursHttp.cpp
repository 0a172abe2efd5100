#include "net/CompresseursHttp.h"

#include "domain/vocabulaire/UtilitairesZLib.h"
#include "foundation/base/Chaine.h"
#include "net/EchangeServeurHttp.h"
#include "net/UtilitaireConnexionHttp.h"

namespace cy {

bool TCompresseurHttp::AccepteTout(const TListeFormatsCompressionHttp& AFormats) {
  for (Integer I = 0; I < AFormats.Count(); ++I) {
    const String& N = AFormats.Items(I).Nom();
    if (N != u"*" && Accepte(N)) return false;
  }
  return true;
}

bool TCompresseurGZip::Accepte(const String& ANom) { return SameText(ANom, u"gzip") || ANom == u"*"; }
void TCompresseurGZip::Compresser(TBytes& AOctets) { CompresserOctets(AOctets, 2); }

bool TCompresseurDeflate::Accepte(const String& ANom) { return SameText(ANom, u"deflate") || ANom == u"*"; }
void TCompresseurDeflate::Compresser(TBytes& AOctets) { CompresserOctets(AOctets, 0); }

void TGestionnaireCompresseursHttp::AjouterCompresseur(TCompresseurHttp* ACompresseur) {
  FCompresseurs.push_back(IPtr<TCompresseurHttp>(ACompresseur));
}

namespace {

TBytes LireToutCompresseurHttp(TStream& AEntree) {
  AEntree.SetPosition(0);
  TBytes R(static_cast<std::size_t>(AEntree.GetSize()));
  if (!R.empty()) AEntree.ReadBuffer(R.data(), static_cast<Int64>(R.size()));
  return R;
}

void CopierCompresseurHttp(TStream& AEntree, TBytesStream& ASortie) {
  AEntree.SetPosition(0);
  // By blocks of 1 MiB.
  TBytes LBloc(1048576);
  for (;;) {
    const Int64 N = AEntree.Read(LBloc.data(), static_cast<Int64>(LBloc.size()));
    if (N <= 0) break;
    ASortie.WriteBuffer(LBloc.data(), N);
  }
}

}  // namespace

bool TGestionnaireCompresseursHttp::CompresserStream(TStream& AEntree, std::unique_ptr<TBytesStream>& ASortie,
                                                     const TEchangeConnexionHttp& AEchange, String& ACodage,
                                                     bool& ACompresse) {
  ASortie = std::make_unique<TBytesStream>();
  ACodage.clear();
  ACompresse = false;
  if (AEntree.GetSize() == 0) return true;
  return CompresserStream(AEntree, ASortie, *AEchange.GetFormatsCompressionAcceptes(), ACodage, ACompresse);
}

bool TGestionnaireCompresseursHttp::CompresserStream(TStream& AEntree, std::unique_ptr<TBytesStream>& ASortie,
                                                     const TListeFormatsCompressionHttp& AFormats, String& ACodage,
                                                     bool& ACompresse) {
  if (!ASortie) ASortie = std::make_unique<TBytesStream>();
  ACodage.clear();
  ACompresse = false;
  if (AEntree.GetSize() == 0) return true;
  for (Integer I = 0; I < AFormats.Count(); ++I) {
    const TFormatCompressionHttp& F = AFormats.Items(I);
    if (F.Poids() <= 0) continue;
    if (SameText(F.Nom(), u"identity")) {
      CopierCompresseurHttp(AEntree, *ASortie);
      return true;
    }
    const bool LEtoile = F.Nom() == u"*";
    for (const IPtr<TCompresseurHttp>& C : FCompresseurs) {
      if (Actif && (LEtoile ? C->AccepteTout(AFormats) : C->Accepte(F.Nom()))) {
        TBytes LOctets = LireToutCompresseurHttp(AEntree);
        C->Compresser(LOctets);
        if (!LOctets.empty()) ASortie->WriteBuffer(LOctets.data(), static_cast<Int64>(LOctets.size()));
        ACompresse = true;
        ACodage = LEtoile ? C->Codage() : F.Nom();
        return true;
      }
      // "*" without "identity" named: the body goes as it is.
      if (LEtoile && !AFormats.Contient(u"identity")) {
        CopierCompresseurHttp(AEntree, *ASortie);
        return true;
      }
    }
  }
  return false;
}

}  // namespace cy

// The product's base-file formatter classes: the legacy multi-file format
// (recognised by its header, read only through conversion), the current
// one-file format and the generation-7 format, each a variant of the storage
// layer's formatters; and the product's list of them.
#pragma once

#include "dataengine/NetDatabaseFormatter.h"

namespace cy {

// The legacy multi-file base: its 24-byte header of little-endian words gives
// the version; nothing of its layout is read here.
class TSupFormatterSMPMultiFichier : public TNetFormatter {
  CY_CLASSE(TSupFormatterSMPMultiFichier, TNetFormatter)
 public:
  using TNetFormatter::TNetFormatter;
  static constexpr Integer CTailleEntete = 24;

  // No result: the data of such a base is read only through a conversion.
  IPtr<IResultat> LireEnteteEtParametres(Byte) override { return nullptr; }
  // Version (H[0], H[1], H[2], 0), the fourth number H[11] from 3.1 on;
  // product 4. -1 (and an empty version) when the header cannot be read.
  Integer LireInfosEntete(Byte AModeSecret, TypeVersion& AVersion, TypeProduitBrenva& AProduit,
                          IPtr<IGestionSecretChiffrementSymetrique>& AGestionSecret) override;

  // H[0] <= 7, H[1] <= 1, H[2] < 100 and H[11] < 100 on a stream of at least
  // 24 bytes; the stream's position is put back.
  static Boolean EstSignatureAcceptee(TNetFormatterClass AClasse, Word ASignature, const String& ANomFichier,
                                      IFormatter* AFormateur);
  static TypeProduitBrenva GetProduitFichier() { return PBV_CY; }
  static const TEncoding* GetEncodingBase();
};

// The current one-file base (first word 2120).
class TSupFormatterClyMonoFichier : public TNetDatabaseFormatter {
  CY_CLASSE(TSupFormatterClyMonoFichier, TNetDatabaseFormatter)
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  // Below 2024, "CLIENTSRESTOAUTH2" becomes "JETONOAUTH2" (case ignored).
  String TraduireNomNetDonnee(const String& ANom, const TypeVersion& AVersion) override;
  static Word GetSignatureFichier() { return 2120; }
  static TypeProduitBrenva GetProduitFichier() { return PBV_CY; }
};

// Base files of generation 7 (first word 3342), texts in ANSI.
class TNetDataBaseFormatterCY7 : public TNetDatabaseFormatter {
  CY_CLASSE(TNetDataBaseFormatterCY7, TNetDatabaseFormatter)
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  // Below 8.0.0, "COURRIERENVOYE" becomes "LETTREENVOYEE" and "SMS"
  // becomes "SMSENVOYE" (case ignored).
  String TraduireNomNetDonnee(const String& ANom, const TypeVersion& AVersion) override;
  static Word GetSignatureFichier() { return 3342; }
  static TypeProduitBrenva GetProduitFichier() { return PBV_CY; }
  static const TEncoding* GetEncodingBase();
};

// Writes with the current format; reads the legacy, current and generation-7
// formats, tried in that order.
class TListeNetFormatterClassCY : public TListeNetFormatterClass {
  CY_CLASSE(TListeNetFormatterClassCY, TListeNetFormatterClass)
 public:
  explicit TListeNetFormatterClassCY(IInterface* ASource = nullptr) : TListeNetFormatterClass(ASource) {}

 protected:
  void DeclarerClasses() override;
};

}  // namespace cy

// The result of the services of external files (documents and pictures kept
// as files beside the base): a code and a detail, a French message, read
// back by its class name on the other side of the channel.
#pragma once

#include "foundation/base/TypeInfo.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

CY_ENUM(TypeOptionGenreFichierExterne, OGFEX_ASynchroniser, OGFEX_SuppressionFichiersObsoletes, OGFEX_APublier,
        OGFEX_AChiffrer, OGFEX_ACompresser);
using TypeOptionsGenreFichierExterne = TSet<TypeOptionGenreFichierExterne>;

struct IResultatFichierExterne : virtual IInterface {
  CY_INTERFACE(IResultatFichierExterne, "{707DD6AE-5280-4A3D-B3D1-197CB0909B91}")
  virtual Byte GetCode() = 0;
};

class TResultatFichierExterne : public TResultat, public virtual IResultatFichierExterne {
  CY_CLASSE(TResultatFichierExterne, TResultat)
  CY_INTERFACES(IResultatFichierExterne)
 public:
  TResultatFichierExterne() = default;
  TResultatFichierExterne(Byte ACode, String ADetail) : FDetail(std::move(ADetail)), FCode(ACode) {}
  Byte GetCode() override { return FCode; }
  const String& GetDetail() const { return FDetail; }
  // The code's message, then " (detail)" when there is one; a code above 9
  // is "Erreur indéterminée".
  String GetMessage() override;
  bool EstErreur() override { return FCode != 0; }
  // The base's fields, the code as an unsigned 32-bit value, the detail.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

 private:
  String FDetail;
  Byte FCode = 0;
};

// Raises the exception of a result with that code and detail.
[[noreturn]] void LeverErreurFichierExterne(Byte ACode, const String& ADetail);

}  // namespace cy

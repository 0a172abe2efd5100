// Reals without digits (NaN and the infinities) in the text and XML forms:
// what the writer gives, the reader takes back.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <string>

#include "foundation/base/Chaine.h"
#include "foundation/base/Encodage.h"
#include "foundation/serialisation/FormateurTexte.h"
#include "foundation/serialisation/FormateurXml.h"

namespace test_ReelsNonFinis {

using namespace cy;

constexpr Double kInf = std::numeric_limits<Double>::infinity();
constexpr Double kNaN = std::numeric_limits<Double>::quiet_NaN();

// A text form whose pieces go to a list and are read back from it.
class TFormateurTexteEnBoucle : public TCustomFormateurTexte {
  CY_CLASSE(TFormateurTexteEnBoucle, TCustomFormateurTexte)
 public:
  TFormateurTexteEnBoucle() : TCustomFormateurTexte(nullptr, nullptr, true) {}
  void WriteText(const String& ATexte) override { FPieces.push_back(ATexte); }
  String ReadText() override {
    String R = FPieces.front();
    FPieces.pop_front();
    return R;
  }
  void BeginWriteField(const String&) override {}
  void BeginReadField(const String&) override {}
  void EndWriteField() override {}
  void EndReadField() override {}
  std::deque<String> FPieces;
};

// The same value, bit for bit, or both NaN.
bool Pareils(Double A, Double B) { return std::isnan(A) ? std::isnan(B) : A == B; }

const Double kValeurs[] = {kNaN, kInf, -kInf, -kNaN, 2.5, -1e-300, 0.0};

TEST(ReelsNonFinis, FormeTexteRelue) {
  TFormateurTexteEnBoucle* F = Construire<TFormateurTexteEnBoucle>();
  for (const Double V : kValeurs) {
    F->WriteDouble(V);
    F->WriteSingle(static_cast<Single>(V));
  }
  EXPECT_EQ(F->FPieces[0], u"NAN");
  EXPECT_EQ(F->FPieces[2], u"INF");
  EXPECT_EQ(F->FPieces[4], u"-INF");
  for (const Double V : kValeurs) {
    SCOPED_TRACE(std::to_string(V));
    EXPECT_TRUE(Pareils(F->ReadDouble(), V));
    EXPECT_TRUE(Pareils(F->ReadSingle(), static_cast<Single>(V)));
  }
  // The written forms alone; anything else stays a conversion error.
  F->FPieces = {u"nan", u"inf", u"+INF", u"-inf", u"NANA", u"INFINI", u"-NAN", u"IN F"};
  EXPECT_TRUE(std::isnan(F->ReadDouble()));
  EXPECT_EQ(F->ReadDouble(), kInf);
  EXPECT_EQ(F->ReadDouble(), kInf);
  EXPECT_EQ(F->ReadDouble(), -kInf);
  for (int I = 0; I < 4; ++I) EXPECT_THROW(F->ReadDouble(), EConvertError);
  F->Free();
}

TEST(ReelsNonFinis, LignesDuFormateurTexte) {
  TBytesStream LFlux;
  TFormateurTexte* T = Construire<TFormateurTexte>(TEncoding::UTF8(), &LFlux, false, String(), u"  ");
  T->WriteDouble(kNaN);
  T->WriteDouble(-kInf);
  T->Free();
  EXPECT_EQ(UTF8ToString(LFlux.Memory(), static_cast<std::size_t>(LFlux.GetSize())), u"NAN\r\n-INF\r\n");
}

TEST(ReelsNonFinis, FormeXmlRelue) {
  TBytesStream LFlux;
  TFormateurXml* F = Construire<TFormateurXml>(&LFlux, false);
  F->BeginWriteField(u"R");
  for (const Double V : kValeurs) {
    F->BeginWriteField(u"D");
    F->WriteDouble(V);
    F->EndWriteField();
    F->BeginWriteField(u"S");
    F->WriteSingle(static_cast<Single>(V));
    F->EndWriteField();
  }
  F->EndWriteField();
  F->Free();
  const std::string X(reinterpret_cast<const char*>(LFlux.Memory()), static_cast<std::size_t>(LFlux.GetSize()));
  EXPECT_NE(X.find("<D>NAN</D><S>NAN</S><D>INF</D><S>INF</S><D>-INF</D><S>-INF</S>"), std::string::npos) << X;
  F = Construire<TFormateurXml>(&LFlux, false);
  F->BeginReadField(u"R");
  for (const Double V : kValeurs) {
    SCOPED_TRACE(std::to_string(V));
    F->BeginReadField(u"D");
    EXPECT_TRUE(Pareils(F->ReadDouble(), V));
    F->EndReadField();
    F->BeginReadField(u"S");
    EXPECT_TRUE(Pareils(F->ReadSingle(), static_cast<Single>(V)));
    F->EndReadField();
  }
  F->Free();
}

}  // namespace test_ReelsNonFinis

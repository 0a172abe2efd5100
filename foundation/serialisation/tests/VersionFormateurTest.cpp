#include <gtest/gtest.h>

#include "OutilsTest.h"
#include "foundation/serialisation/FormateurXml.h"
#include "foundation/system/Version.h"

using namespace cy;
using namespace cy::test;

namespace {

TEST(VersionFormateur, FormesBinaireEtXml) {
  const TypeVersion V{2024, 0, 0xFFFFFFFFu};
  const TBytes B = EcrireBinaire([&](TBinaryFormatter& F) { V.Serialiser(static_cast<IFormatter*>(&F)); });
  EXPECT_EQ(Hexa(B), Hexa(Octets().Int32(3).Int32(2024).Int32(0).Int32(-1)));
  TypeVersion L{9};
  LireBinaire(B, [&](TBinaryFormatter& F) { L.Deserialiser(static_cast<IFormatter*>(&F)); });
  EXPECT_EQ(L, V);
  // A negative count is refused before anything is read.
  EXPECT_THROW(LireBinaire(Octets().Int32(-1).V, [&](TBinaryFormatter& F) { L.Deserialiser(&F); }), EReadError);
  // A count larger than the stream fails at the end of the stream, without a huge allocation.
  EXPECT_THROW(LireBinaire(Octets().Int32(0x7FFFFFFF).V, [&](TBinaryFormatter& F) { L.Deserialiser(&F); }),
               Exception);

  TBytesStream S;
  TFormateurXml* X = Construire<TFormateurXml>(&S, false);
  X->BeginWriteField(u"V");
  X->BeginWriteField(u"N");
  V.Serialiser(X);
  X->EndWriteField();
  X->EndWriteField();
  X->Free();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(S.Memory()), static_cast<std::size_t>(S.GetSize())),
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><V><N>320240" "4294967295</N></V>");
}

}  // namespace

// libFuzzer target: any bytes given to the XML document model must give a
// document or an error (malformed, DTD or entity refused), never a crash, a
// leak or an entity expansion; the formatter's reader walks what it parsed.
#include <cstdint>

#include "foundation/system/DocumentXml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATaille) {
  using namespace cy;
  for (bool LDtd : {false, true}) {
    TDocumentXml D = TDocumentXml::Creer();
    D.SetProhibitDTD(!LDtd);
    try {
      D.LoadFromBytes(AData, ATaille);
      const TListeNoeudsXml L = D.AsNode().SelectNodes(u"//*|//text()");
      for (Integer I = 0; I < L.Length(); ++I) {
        L.Item(I).NodeName();
        L.Item(I).NodeValue();
      }
      D.SaveToUtf8();
    } catch (const Exception&) {
    }
  }
  return 0;
}

#include <gtest/gtest.h>

#include "foundation/base/UtilitairesBase.h"
#include "foundation/system/JSON.h"
#include "foundation/system/RefJsonObject.h"

using namespace cy;

namespace {

TEST(RefJsonObject, LectureEtEcriture) {
  EXPECT_FALSE(RefJsonDepuisOctets({}));
  IPtr<IRefJsonObject> R = RefJsonDepuisTexte(u"{\"a\":1}");
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetJsonObject()->Count(), 1);
  EXPECT_EQ(RefJsonEnTexte(R.get()), u"{\"a\":1}");
  EXPECT_EQ(RefJsonEnOctets(nullptr), TBytes());
  // Unparsable input: an empty object; a value that is not an object: refused.
  IPtr<IRefJsonObject> V = RefJsonDepuisTexte(u"{oups");
  EXPECT_EQ(V->GetJsonObject()->Count(), 0);
  EXPECT_THROW(RefJsonDepuisTexte(u"[1, 2]"), EInvalidCast);
  // An object not owned stays with its owner.
  TJSONObject* O = Construire<TJSONObject>();
  CreerRefJson(O, false).reset();
  EXPECT_EQ(O->Count(), 0);
  O->Free();
}

}  // namespace

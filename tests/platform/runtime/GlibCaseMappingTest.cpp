#include "platform/posix/GlibCaseMapping.h"
#include "platform/runtime/Text.h"

#include <gtest/gtest.h>

namespace tarnwick::posix {
namespace {

class GlibCaseMappingTest : public ::testing::Test {
protected:
    void SetUp() override { rt::installCaseMapping(&m_mapping); }
    void TearDown() override { rt::installCaseMapping(nullptr); }

    GlibCaseMapping m_mapping;
};

TEST_F(GlibCaseMappingTest, NonAsciiLettersMapOneForOne)
{
    // a-umlaut, o-umlaut, y-diaeresis (upper case outside Latin-1), Greek sigma in
    // both forms, Cyrillic, and the fullwidth letter a.
    EXPECT_EQ(rt::upper(u"a\u00e4\u00f6\u00ff\u03c3\u03c2\u0436\uff41"),
        u"A\u00c4\u00d6\u0178\u03a3\u03a3\u0416\uff21");
    EXPECT_EQ(rt::lower(u"A\u00c4\u00d6\u0178\u03a3\u0416\uff21"),
        u"a\u00e4\u00f6\u00ff\u03c3\u0436\uff41");
}

TEST_F(GlibCaseMappingTest, LettersWithoutASingleCharacterMappingStay)
{
    // Sharp s and the n preceded by an apostrophe upper-case to two letters; the ligature
    // fi to two as well.
    EXPECT_EQ(rt::upper(u"\u00df\u0149\ufb01"), u"\u00df\u0149\ufb01");
    EXPECT_EQ(rt::lower(u"\u1e9e"), u"\u00df"); // capital sharp s has a simple lower case
}

TEST_F(GlibCaseMappingTest, SurrogatesAndOtherUnitsStay)
{
    // Deseret letters have case, but their units are surrogates: one-for-one leaves them.
    const std::u16string deseret = u"\U00010428\U00010400";
    EXPECT_EQ(rt::upper(deseret), deseret);
    EXPECT_EQ(rt::lower(deseret), deseret);
    EXPECT_EQ(rt::upper(u"1 +\u20ac"), u"1 +\u20ac");
}

} // namespace
} // namespace tarnwick::posix

/*
 * Checks how toQFont builds a QFont from a control's font design and the form's font design. Point
 * sizes become pixel sizes, empty fields take the form's values, and a list of fallback families
 * stands behind the named face.
 */
#include "platform/qt/QtFont.h"

#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <QFontInfo>

namespace tarnwick::qt::testing {
namespace {

const forms::FontDesign kFormFont { u"MS Sans Serif", 8.25, false, false };

class QtFontTest : public ::testing::Test {
protected:
    // Building the fixture creates the shared QApplication, which must exist before any font is
    // resolved.
    QtFontTest() { qtApp(); }
};

TEST_F(QtFontTest, PointsBecomePixelsAtNinetySixDotsPerInch)
{
    // 8.25 pt x 96 / 72 = 11 px, and 14.25 pt x 96 / 72 = 19 px.
    EXPECT_EQ(toQFont({}, kFormFont).pixelSize(), 11);
    EXPECT_EQ(toQFont({ u"Arial Narrow", 14.25, true, false }, kFormFont).pixelSize(), 19);
}

TEST_F(QtFontTest, ControlWithoutAFontOfItsOwnTakesTheFormsWhole)
{
    // An empty control font takes the form's face, its 9.75 pt (13 px) size and its bold setting
    // together.
    const QFont inherited = toQFont({}, { u"MS Sans Serif", 9.75, true, false });
    EXPECT_EQ(inherited.families().front(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(inherited.pixelSize(), 13);
    EXPECT_TRUE(inherited.bold());

    // An empty face and a zero size still come from the form, but bold and underline are the
    // control's own, so the form's bold is dropped.
    const QFont own = toQFont({ u"", 0, false, true }, { u"MS Sans Serif", 9.75, true, false });
    EXPECT_EQ(own.families().front(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(own.pixelSize(), 13);
    EXPECT_FALSE(own.bold());
    EXPECT_TRUE(own.underline());
}

TEST_F(QtFontTest, MissingWindowsFacesFallBackToASansSerifFace)
{
    const QFont font = toQFont({}, kFormFont);
    // More than one family means fallbacks follow the named face. QFontInfo then reports whichever
    // face the system resolved, still at 11 px.
    EXPECT_GT(font.families().size(), 1);
    const QFontInfo resolved(font);
    EXPECT_FALSE(resolved.family().isEmpty());
    EXPECT_EQ(resolved.pixelSize(), 11);
}

} // namespace
} // namespace tarnwick::qt::testing

/*
 * Tests QtGdi's Win32-style brush and FillRect calls, first against a QImage registered in an
 * ImageRegistry and then against the image behind a loaded form. The registry hands out a
 * device-context handle for the image and calls back on each repaint. QtGdi looks up both brush
 * and DC handles, and the tests expect 0 from calls with unknown or deleted ones.
 */
#include "platform/qt/QtGdi.h"

#include "TestForm.h"
#include "platform/qt/ImageRegistry.h"

#include <gtest/gtest.h>

namespace tarnwick::qt::testing {
namespace {

class QtGdiTest : public ::testing::Test {
protected:
    QtGdiTest()
    {
        m_image.fill(Qt::white);
        // add returns the handle for the image and stores the callback that counts repaints.
        m_dc = m_images.add(m_image, [this] { ++m_repaints; });
    }

    // Drops the alpha byte so that pixels compare as 0xRRGGBB.
    QRgb at(int x, int y) const { return m_image.pixel(x, y) & 0xFFFFFF; }

    ImageRegistry m_images;
    QtGdi m_gdi { m_images };
    QImage m_image { 10, 6, QImage::Format_RGB32 };
    win::HDC m_dc = 0;
    int m_repaints = 0;
};

TEST_F(QtGdiTest, FillsTheRectangleWithoutItsRightAndBottomEdges)
{
    const win::HBRUSH brush = m_gdi.CreateSolidBrush(0x00332211); // red 0x11, blue 0x33
    const win::RECT rect { 2, 1, 5, 3 };
    EXPECT_NE(m_gdi.FillRect(m_dc, &rect, brush), 0);
    // The brush's 0x00332211 reads back as 0x112233 in the image.
    EXPECT_EQ(at(2, 1), 0x112233u);
    EXPECT_EQ(at(4, 2), 0x112233u);
    // x 5 and y 3 are the rectangle's right and bottom edges, so those pixels stay white.
    EXPECT_EQ(at(5, 2), 0xFFFFFFu);
    EXPECT_EQ(at(4, 3), 0xFFFFFFu);
    EXPECT_EQ(at(1, 1), 0xFFFFFFu);
    EXPECT_EQ(m_repaints, 1);
}

TEST_F(QtGdiTest, ClipsToTheImageAndFillsNothingForAnEmptyRectangle)
{
    const win::HBRUSH brush = m_gdi.CreateSolidBrush(0);
    const win::RECT beyond { -5, 4, 400, 90 };
    EXPECT_NE(m_gdi.FillRect(m_dc, &beyond, brush), 0);
    // The rectangle is clipped to the 10 x 6 image, so rows 4 and 5 fill across every column while
    // row 3 stays white.
    EXPECT_EQ(at(0, 5), 0u);
    EXPECT_EQ(at(9, 4), 0u);
    EXPECT_EQ(at(9, 3), 0xFFFFFFu);
    // With right below left and bottom above top, nothing is painted, yet FillRect still reports
    // success.
    const win::RECT inverted { 6, 2, 3, 0 };
    EXPECT_NE(m_gdi.FillRect(m_dc, &inverted, brush), 0);
    EXPECT_EQ(at(4, 1), 0xFFFFFFu);
}

TEST_F(QtGdiTest, RefusesUnknownHandlesAndDeletedBrushes)
{
    const win::HBRUSH brush = m_gdi.CreateSolidBrush(0x00FF00);
    const win::RECT rect { 0, 0, 2, 2 };
    // An unregistered DC handle fails without painting anything.
    EXPECT_EQ(m_gdi.FillRect(m_dc + 99, &rect, brush), 0);
    EXPECT_EQ(m_gdi.liveBrushes(), 1u);
    EXPECT_NE(m_gdi.DeleteObject(brush), 0);
    // A second DeleteObject on the same brush fails, and the deleted handle no longer paints.
    EXPECT_EQ(m_gdi.DeleteObject(brush), 0);
    EXPECT_EQ(m_gdi.liveBrushes(), 0u);
    EXPECT_EQ(m_gdi.FillRect(m_dc, &rect, brush), 0);
    // Once the image is removed, its handle fails too, so (0, 0) stays white through every refused
    // call.
    m_images.remove(m_dc);
    EXPECT_EQ(m_gdi.FillRect(m_dc, &rect, m_gdi.CreateSolidBrush(0)), 0);
    EXPECT_EQ(at(0, 0), 0xFFFFFFu);
}

class FormImageTest : public TestForm { };

TEST_F(FormImageTest, PointReadsWhatFillRectPaintedOnTheFormsImage)
{
    load();
    QtGdi gdi(m_host.images());
    const win::HBRUSH brush = gdi.CreateSolidBrush(0xC4C4C4);
    // A band from y 56 up to, but not including, 58 covers rows 56 and 57 across the whole 137 px
    // client.
    const win::RECT band { 0, 56, 137, 58 };
    ASSERT_NE(gdi.FillRect(m_form->hDC(), &band, brush), 0);
    gdi.DeleteObject(brush);
    m_form->setScaleMode(forms::ScaleMode::Pixels);
    // In Pixels, Point reads (x, y) directly; in Twips, row 56 is 56 x 15 = 840.
    EXPECT_EQ(m_form->Point(0, 56), 0xC4C4C4u);
    EXPECT_EQ(m_form->Point(136, 57), 0xC4C4C4u);
    EXPECT_NE(m_form->Point(0, 58), 0xC4C4C4u);
    m_form->setScaleMode(forms::ScaleMode::Twips);
    EXPECT_EQ(m_form->Point(0, 56 * 15), 0xC4C4C4u);

    m_form->Show();
    const QImage shot = view().grab().toImage();
    EXPECT_EQ(shot.pixelColor(3, 57), QColor(0xC4, 0xC4, 0xC4))
        << "the image is what the form shows";

    const forms::TwipsSize frame = view().frameAllowance();
    // Height includes the frame, so this asks for a 3000 twip (200 px) client.
    m_form->setHeight(3000 + frame.height);
    EXPECT_EQ(m_form->Point(0, 57 * 15), 0xC4C4C4u) << "a larger form keeps its picture";
}

} // namespace
} // namespace tarnwick::qt::testing

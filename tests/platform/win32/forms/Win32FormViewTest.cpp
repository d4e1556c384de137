/*
 * Checks that forms built from a design become native windows whose size, styles, icon, drawing
 * and timers match the design and the Form calls made on them. Each test loads a design through
 * FormsFixture, takes the native handle with window(), and compares what Windows reports with the
 * form's own answers. The DPI test runs once per GeometryCase row, with the fixture built at that
 * row's dots per inch. The helpers read a window's text, style and big icon straight from Windows,
 * so those checks never go through the form's code.
 */
#include "platform/win32/forms/FormsFixture.h"

#include "platform/win32/forms/Win32FormsGdi.h"
#include "resources/MainWindowDesign.h"
#include "resources/ResourceIds.h"

#include <string>

namespace tarnwick::win32 {
namespace {

using forms::ControlDesign;

// Long enough for a 10 ms timer to have ticked several times.
constexpr std::chrono::milliseconds kQuiet { 200 };
using forms::ControlKind;

// Reads at most 127 characters plus the closing null, so a longer text is cut; that is enough for
// the captions compared here.
std::wstring windowText(HWND window)
{
    wchar_t text[128] {};
    ::GetWindowTextW(window, text, 128);
    return text;
}

LONG_PTR style(HWND window) { return ::GetWindowLongPtrW(window, GWL_STYLE); }

// One DPI row: the client size in pixels the main window must get, and the stop button's rectangle
// in its parent, both at that DPI.
struct GeometryCase {
    int dotsPerInch;
    SIZE inside;
    RECT stopButton;
};

class MainWindowGeometry : public FormsFixture, public ::testing::WithParamInterface<GeometryCase> {
protected:
    // The fixture's constructor takes the DPI, so the parameter has to be read here, before the
    // test body runs.
    MainWindowGeometry()
        : FormsFixture(GetParam().dotsPerInch)
    {
    }
};

TEST_P(MainWindowGeometry, FollowsTheDesignAtTheScreensDpi)
{
    const GeometryCase& row = GetParam();
    forms::Form& form = load(resources::mainWindowDesign());
    RECT inside {};
    ::GetClientRect(window(form), &inside);
    EXPECT_EQ(inside.right, row.inside.cx);
    EXPECT_EQ(inside.bottom, row.inside.cy);
    // The program's pixels are the screen's: a gradient drawn row by row fills the inside.
    form.setScaleMode(forms::ScaleMode::Pixels);
    // In Pixels mode ScaleWidth and ScaleHeight must equal the client size exactly, so one unit is
    // one screen pixel at either DPI.
    EXPECT_FLOAT_EQ(form.ScaleWidth(), static_cast<float>(row.inside.cx));
    EXPECT_FLOAT_EQ(form.ScaleHeight(), static_cast<float>(row.inside.cy));

    const HWND stop = window(form, form.control(u"comStopAudio"));
    const RECT place = placeInParent(stop);
    EXPECT_EQ(place.left, row.stopButton.left);
    EXPECT_EQ(place.top, row.stopButton.top);
    EXPECT_EQ(place.right, row.stopButton.right);
    EXPECT_EQ(place.bottom, row.stopButton.bottom);
}

// The 144 row is the 96 row times 1.5 with halves rounded up: 137 gives 205.5, then 206, and the
// button's right edge 129 gives 193.5, then 194.
INSTANTIATE_TEST_SUITE_P(Dpi, MainWindowGeometry,
    ::testing::Values(GeometryCase { 96, { 137, 169 }, { 8, 8, 129, 33 } },
        GeometryCase { 144, { 206, 254 }, { 12, 12, 194, 50 } }));

using Win32FormView = FormsFixture;

TEST_F(Win32FormView, MakesTheMainWindowAsDesigned)
{
    forms::Form& form = load(resources::mainWindowDesign());
    EXPECT_EQ(windowText(window(form)), L"Tarnwick");
    // A fixed single border with neither box: no sizing, no minimising, no maximising.
    const LONG_PTR frame = style(window(form));
    EXPECT_TRUE(frame & WS_CAPTION);
    // One AND with all three bits fails if any one of them is set.
    EXPECT_FALSE(frame & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));

    const HWND stop = window(form, form.control(u"comStopAudio"));
    wchar_t className[16] {};
    ::GetClassNameW(stop, className, 16);
    EXPECT_STREQ(className, L"Button");
    EXPECT_EQ(windowText(stop), L"Sto&p audio");
    EXPECT_EQ(style(stop) & BS_TYPEMASK, BS_PUSHBUTTON);
    EXPECT_TRUE(style(stop) & WS_TABSTOP);

    // The form's outer size is the inside plus the frame Windows puts around it.
    RECT outer {};
    ::GetWindowRect(window(form), &outer);
    // Width and Height are compared at 15 form units per screen pixel, and they cover the whole
    // window rectangle, frame and caption included.
    EXPECT_FLOAT_EQ(form.Width(), static_cast<float>((outer.right - outer.left) * 15));
    EXPECT_FLOAT_EQ(form.Height(), static_cast<float>((outer.bottom - outer.top) * 15));
}

// The width of the window's icon, 0 for none.
int iconWidth(HWND window)
{
    // WM_GETICON with ICON_BIG asks for the large icon set on the window; a window without one
    // answers null, which gives 0.
    const auto icon = reinterpret_cast<HICON>(::SendMessageW(window, WM_GETICON, ICON_BIG, 0));
    ICONINFO info {};
    if (!icon || !::GetIconInfo(icon, &info))
        return 0;
    // GetIconInfo hands back copies of the colour and mask bitmaps that the caller owns, hence the
    // two DeleteObject calls once the width is read.
    BITMAP colour {};
    ::GetObjectW(info.hbmColor, sizeof(colour), &colour);
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    return colour.bmWidth;
}

TEST_F(Win32FormView, TakesItsIconFromPixelsOrFromTheProgramFilesResource)
{
    struct Row {
        const char* name;
        forms::Picture picture;
        int width;
    };
    // The rows run in order on one form, and each replaces the icon the one before it set; the
    // last row must end with width 0, not keep the 16-pixel icon.
    const Row rows[] = {
        { "pixels", { 2, 2, { 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF } }, 2 },
        { "the program's icon", { 32, 32, {}, IDI_TARNWICK }, 32 },
        { "the program's icon, smaller", { 16, 16, {}, IDI_TARNWICK }, 16 },
        { "a resource the file lacks", { 32, 32, {}, 999 }, 0 },
    };
    forms::Form& form = load(optionsDialogDesign({}, 0));
    for (const Row& row : rows) {
        form.setIcon(std::make_shared<const forms::Picture>(row.picture));
        EXPECT_EQ(iconWidth(window(form)), row.width) << row.name;
    }
    // The main window's design names the program's icon.
    EXPECT_EQ(iconWidth(window(load(resources::mainWindowDesign()))), 32);
}

TEST_F(Win32FormView, MakesTheOptionsOneGroup)
{
    const forms::FormDesign design = optionsDialogDesign({ u"One", u"Two", u"Three" }, 2);
    forms::Form& form = load(design);
    HWND options[3];
    for (std::int16_t index = 0; index < 3; ++index)
        options[index] = window(form, form.control(u"optChoice", index));
    const HWND ok = window(form, form.control(u"comOK"));

    // WS_GROUP on the first option starts the group and on comOK starts the next one, so the group
    // is exactly the three options.
    EXPECT_EQ(style(options[0]) & BS_TYPEMASK, BS_AUTORADIOBUTTON);
    EXPECT_TRUE(style(options[0]) & WS_GROUP);
    EXPECT_FALSE(style(options[1]) & WS_GROUP);
    EXPECT_FALSE(style(options[2]) & WS_GROUP);
    EXPECT_TRUE(style(ok) & WS_GROUP);

    // The design's second argument, 2, shows up as the check on the third option.
    EXPECT_EQ(::SendMessageW(options[2], BM_GETCHECK, 0, 0), BST_CHECKED);

    // Setting one option through the form clears the others in its group.
    form.control(u"optChoice", 0).setValue(true);
    EXPECT_EQ(::SendMessageW(options[0], BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(::SendMessageW(options[2], BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(Win32FormView, KeepsWhatIsDrawnOnThePersistentImage)
{
    forms::FormDesign design;
    design.name = u"frmImage";
    design.clientWidth = 1500;
    design.clientHeight = 1500;
    design.autoRedraw = true;
    // With autoRedraw the form keeps a persistent image that Point reads back; 1500 units at 15
    // per pixel make a 100-pixel square.
    forms::Form& form = load(design);
    form.setScaleMode(forms::ScaleMode::Pixels);

    Win32FormsGdi gdi(host());
    const win::HBRUSH red = gdi.CreateSolidBrush(0x0000FF);
    const win::RECT corner { 0, 0, 4, 4 };
    // A nonzero FillRect result means the fill was done on form.hDC().
    EXPECT_NE(gdi.FillRect(form.hDC(), &corner, red), 0);
    gdi.DeleteObject(red);

    // 0x0000FF is red as a COLORREF. The pixel at 6,6 lies outside the 4 by 4 square and keeps the
    // form's background, and a point off the image answers CLR_INVALID.
    EXPECT_EQ(form.Point(2, 2), 0x0000FFu);
    EXPECT_EQ(form.Point(6, 6), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(form.Point(-1, 0), CLR_INVALID);

    // Growing the form keeps the drawing and adds new area in the form's colour.
    form.setWidth(form.Width() + 30 * 15);
    EXPECT_EQ(form.Point(2, 2), 0x0000FFu);
    EXPECT_EQ(form.Point(105, 2), ::GetSysColor(COLOR_BTNFACE));
}

TEST_F(Win32FormView, TicksTheTimerWhileItIsEnabledWithAnInterval)
{
    forms::FormDesign design;
    design.name = u"frmTimer";
    design.clientWidth = 1500;
    design.clientHeight = 1500;
    ControlDesign timer;
    timer.kind = ControlKind::Timer;
    timer.name = u"timTick";
    design.controls.push_back(timer);
    int ticks = 0;
    forms::FormEvents events;
    events.bind(u"timTick", forms::Event::Timer, [&](forms::EventArgs&) { ++ticks; });
    forms::Form& form = load(design, std::move(events));

    // runUntil returns false when the condition stays unmet for the whole kQuiet wait, so a timer
    // with no interval must never fire.
    EXPECT_FALSE(runUntil([&] { return ticks > 0; }, kQuiet)) << "no interval, no ticks";
    form.control(u"timTick").setInterval(10);
    EXPECT_TRUE(runUntil([&] { return ticks >= 2; }));
    form.control(u"timTick").setEnabled(false);
    // The pump lets any tick queued before the disable be handled first, so stoppedAt includes it
    // and only a later tick can fail the check.
    pump();
    const int stoppedAt = ticks;
    EXPECT_FALSE(runUntil([&] { return ticks > stoppedAt; }, kQuiet));
}

} // namespace
} // namespace tarnwick::win32

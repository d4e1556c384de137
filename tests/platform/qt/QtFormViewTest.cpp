/*
 * Drives a loaded test form through QTest mouse, key and timer input. It checks both the widgets
 * QtFormView builds and the event lines TestForm logs. Widget geometry is compared in pixels
 * against the design's twips at 15 twips per pixel, while logged MouseDown coordinates come back
 * in the form's scale mode. Each test reads and clears the log with takeEvents. A test that binds
 * its own handler in m_events must call load again, because load copies the bindings when it makes
 * the form.
 */
#include "TestForm.h"

#include "platform/forms/Units.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace tarnwick::qt::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class QtFormViewTest : public TestForm {
protected:
    // Every test starts with the form loaded but not shown; tests that need a visible window call
    // Show themselves.
    void SetUp() override { load(); }
};

TEST_F(QtFormViewTest, WindowAndButtonsTakeTheirSizesFromTwips)
{
    // The 2055 x 2535 twip client is 137 x 169 px. Buttons at 120 twips left and 1815 x 375 twips
    // become 8 px left and 121 x 25 px, and cmdSecond's 600 twip top is 40 px.
    EXPECT_EQ(view().size(), QSize(137, 169));
    EXPECT_EQ(view().minimumSize(), view().maximumSize()) << "the user must not resize it";
    EXPECT_EQ(widget(u"cmdFirst").geometry(), QRect(8, 8, 121, 25));
    EXPECT_EQ(widget(u"cmdSecond").geometry(), QRect(8, 40, 121, 25));
    const Qt::WindowFlags flags = view().windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(view().windowTitle(), QStringLiteral("Test form"));
    EXPECT_EQ(static_cast<QPushButton&>(widget(u"cmdFirst")).text(), QStringLiteral("&First"));
    EXPECT_FALSE(static_cast<QPushButton&>(widget(u"cmdFirst")).autoDefault());
}

TEST_F(QtFormViewTest, LeftClickOnAButtonRaisesMouseDownThenClick)
{
    QTest::mouseClick(&widget(u"cmdSecond"), Qt::LeftButton, {}, QPoint(4, 3));
    // The press at (4, 3) px inside cmdSecond is logged relative to the button in twips: 4 x 15 =
    // 60 and 3 x 15 = 45. It reports button 1 with no shift keys, and index -1 marks a control
    // outside any array.
    EXPECT_THAT(
        takeEvents(), ElementsAre("MouseDown cmdSecond -1 1 0 60 45", "Click cmdSecond -1"));
    EXPECT_EQ(view().focusWidget(), &widget(u"cmdSecond")) << "the left button gives the focus";
}

TEST_F(QtFormViewTest, EnterOnAFocusedCommandButtonClicksIt)
{
    // Both the main Return key and keypad Enter are reported as key code 13, and both click the
    // button.
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter }) {
        widget(u"cmdSecond").setFocus();
        QTest::keyClick(&widget(u"cmdSecond"), key);
        EXPECT_THAT(takeEvents(), ElementsAre("KeyDown cmdSecond -1 13 0", "Click cmdSecond -1"))
            << "key " << key;
    }
    // This handler is bound after the first load, so the form is loaded again to pick it up.
    // Because the test now serves cmdFirst's KeyDown itself, TestForm logs no KeyDown line for it
    // either.
    m_events.bind(
        u"cmdFirst", forms::Event::KeyDown, [](forms::EventArgs& key) { key.keyCode = 0; });
    load();
    widget(u"cmdFirst").setFocus();
    QTest::keyClick(&widget(u"cmdFirst"), Qt::Key_Return);
    EXPECT_THAT(takeEvents(), IsEmpty()) << "a handler that eats Enter keeps the click away";
}

TEST_F(QtFormViewTest, RightPressOnAButtonRaisesMouseDownOnlyAndLeavesTheButtonUp)
{
    auto& button = static_cast<QPushButton&>(widget(u"cmdFirst"));
    widget(u"cmdSecond").setFocus();
    // The right button logs as 2 and Shift as 1, and the point (10, 5) px becomes 150, 75 in
    // twips.
    QTest::mousePress(&button, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 5));
    EXPECT_FALSE(button.isDown());
    EXPECT_EQ(view().focusWidget(), &widget(u"cmdSecond"))
        << "a right press must not give the button the focus, or Space would press it";
    QTest::mouseRelease(&button, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 5));
    EXPECT_THAT(takeEvents(), ElementsAre("MouseDown cmdFirst -1 2 1 150 75"))
        << "no Click, and no second MouseDown for the form beneath";
}

TEST_F(QtFormViewTest, PressesOnTheBackgroundAreTheFormsInItsScale)
{
    // Ctrl plus Alt give shift state 2 + 4 = 6, and (50, 160) px becomes 750, 2400 in twips. After
    // the switch to Pixels, the middle-button (4) press is logged as 50, 160 unchanged.
    QTest::mousePress(
        &view(), Qt::RightButton, Qt::ControlModifier | Qt::AltModifier, QPoint(50, 160));
    m_form->setScaleMode(forms::ScaleMode::Pixels);
    QTest::mousePress(&view(), Qt::MiddleButton, {}, QPoint(50, 160));
    EXPECT_THAT(takeEvents(),
        ElementsAre("MouseDown Form -1 2 6 750 2400", "MouseDown Form -1 4 0 50 160"));
}

TEST_F(QtFormViewTest, PressesOnADisabledControlAreTheForms)
{
    // With cmdSecond disabled, its press goes to the form. The point (4, 3) inside the button at
    // (8, 40) is (12, 43) on the form, which is 180, 645 in twips.
    control(u"cmdSecond").setEnabled(false);
    QTest::mousePress(&widget(u"cmdSecond"), Qt::RightButton, {}, QPoint(4, 3));
    EXPECT_THAT(takeEvents(), ElementsAre("MouseDown Form -1 2 0 180 645"));
}

TEST_F(QtFormViewTest, ClickOnAnOptionSelectsItAloneAndRaisesClick)
{
    // The click at (100, 8) px on option 0 logs as 1500, 120 in twips. Selecting option 0 clears
    // option 2, which the design had selected.
    QTest::mouseClick(&widget(u"optChoice", 0), Qt::LeftButton, {}, QPoint(100, 8));
    EXPECT_TRUE(control(u"optChoice", 0).Value());
    EXPECT_FALSE(control(u"optChoice", 2).Value());
    EXPECT_FALSE(static_cast<QRadioButton&>(widget(u"optChoice", 2)).isChecked());
    EXPECT_THAT(
        takeEvents(), ElementsAre("MouseDown optChoice 0 1 0 1500 120", "Click optChoice 0"));

    // Setting Value from the model moves the check between the options in both directions.
    control(u"optChoice", 1).setValue(true);
    EXPECT_TRUE(static_cast<QRadioButton&>(widget(u"optChoice", 1)).isChecked());
    EXPECT_FALSE(static_cast<QRadioButton&>(widget(u"optChoice", 0)).isChecked());
    control(u"optChoice", 1).setValue(false);
    EXPECT_FALSE(static_cast<QRadioButton&>(widget(u"optChoice", 1)).isChecked())
        << "the model may clear the selected option";
}

TEST_F(QtFormViewTest, OptionBackgroundShowsItsBackColor)
{
    control(u"optChoice", 1).setBackColor(0xC4C4C4);
    m_form->Show();
    const QImage shot = widget(u"optChoice", 1).grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() - 2, shot.height() / 2), QColor(0xC4, 0xC4, 0xC4));
}

TEST_F(QtFormViewTest, LinkLabelSizesToItsTextAndRaisesClick)
{
    auto& label = static_cast<QLabel&>(widget(u"labLink"));
    const QFontMetrics metrics(label.font());
    // AutoSize replaces the design's 300 x 195 twips with the text's own width and one line's
    // height. Width reads back in twips at 15 per pixel.
    EXPECT_EQ(label.size(),
        QSize(metrics.horizontalAdvance(QStringLiteral("www.example.org")), metrics.height()));
    EXPECT_FLOAT_EQ(control(u"labLink").Width(), label.width() * 15.0f);
    EXPECT_TRUE(label.font().underline());
    // The design's foreColour 0xFF0000 shows as blue here, because colours are stored as 0xBBGGRR.
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(label.autoFillBackground());

    // A CR LF pair in a caption becomes a single line break, and the auto-sized label grows to two
    // lines.
    control(u"labLink").setCaption(u"one\r\nline two");
    EXPECT_EQ(label.text(), QStringLiteral("one\nline two"));
    EXPECT_EQ(label.height(), 2 * metrics.height());

    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(2, 2));
    // The click at (2, 2) px logs as 30, 30 in twips.
    EXPECT_THAT(takeEvents(), ElementsAre("MouseDown labLink -1 1 0 30 30", "Click labLink -1"));
}

TEST_F(QtFormViewTest, TimerTicksWhileEnabledWithAnInterval)
{
    forms::Control& timer = control(u"timTick");
    QTest::qWait(30);
    EXPECT_THAT(takeEvents(), IsEmpty()) << "an interval of 0 never ticks";
    timer.setInterval(5);
    QTest::qWait(60);
    EXPECT_FALSE(takeEvents().empty());
    // takeEvents cleared the log and no events ran in between, so an immediate second call comes
    // back empty.
    EXPECT_THAT(takeEvents(), IsEmpty());
    timer.setEnabled(false);
    QTest::qWait(30);
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(QtFormViewTest, TimerTicksAreNeverEarly)
{
    constexpr int kInterval = 40;
    QElapsedTimer clock;
    std::vector<qint64> ticks;
    m_events.bind(u"timTick", forms::Event::Timer,
        [&](forms::EventArgs&) { ticks.push_back(clock.nsecsElapsed()); });
    load();
    clock.start();
    control(u"timTick").setInterval(kInterval);
    QTest::qWait(kInterval * 6);
    ASSERT_GE(ticks.size(), 3u);
    for (std::size_t n = 0; n < ticks.size(); ++n)
        EXPECT_GE(ticks[n], static_cast<qint64>(n + 1) * kInterval * 1'000'000) << "tick " << n;
}

TEST_F(QtFormViewTest, KeysReachTheFocusedControlAsVirtualKeyCodes)
{
    widget(u"cmdFirst").setFocus();
    QTest::keyClick(&widget(u"cmdFirst"), Qt::Key_Escape);
    QTest::keyClick(&widget(u"cmdFirst"), Qt::Key_A, Qt::ShiftModifier);
    // Escape is 27. Shift+A first yields a KeyDown for the Shift key itself (16, shift 1), because
    // QTest presses the modifier first, and then 65 with shift 1.
    EXPECT_THAT(takeEvents(),
        ElementsAre(
            "KeyDown cmdFirst -1 27 0", "KeyDown cmdFirst -1 16 1", "KeyDown cmdFirst -1 65 1"))
        << "a key the button leaves alone is not reported again for the form";
}

TEST_F(QtFormViewTest, KeyClearedByItsHandlerIsSwallowed)
{
    // The test's own KeyDown handler takes Space away from cmdFirst, so cmdFirst neither clicks
    // nor logs. cmdSecond keeps TestForm's logging handler.
    m_events.bind(u"cmdFirst", forms::Event::KeyDown, [](forms::EventArgs& key) {
        if (key.keyCode == forms::kKeySpace)
            key.keyCode = 0;
    });
    load();
    QTest::keyClick(&widget(u"cmdFirst"), Qt::Key_Space);
    QTest::keyClick(&widget(u"cmdSecond"), Qt::Key_Space);
    EXPECT_THAT(takeEvents(), ElementsAre("KeyDown cmdSecond -1 32 0", "Click cmdSecond -1"))
        << "Space still presses a button whose handler leaves the key alone";
}

TEST_F(QtFormViewTest, TabFollowsTheTabIndexes)
{
    forms::FormDesign design = testDesign();
    // Swapping the two buttons' tab indexes puts cmdSecond first, so it takes the focus on Show.
    design.controls[0].tabIndex = 1;
    design.controls[1].tabIndex = 0;
    load(design);
    m_form->Show();
    EXPECT_EQ(view().focusWidget(), &widget(u"cmdSecond"));
    QTest::keyClick(view().focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(view().focusWidget(), &widget(u"cmdFirst"));
    QTest::keyClick(view().focusWidget(), Qt::Key_Tab);
    // The options come next in tab order, and Tab lands on option 2, the one the design selects.
    EXPECT_EQ(view().focusWidget(), &widget(u"optChoice", 2)) << "the group's selected option";
    EXPECT_EQ(widget(u"labLink").focusPolicy(), Qt::NoFocus);
    // Processing pending events lets the posted activation arrive. The log then holds only
    // Activate, so neither Tab press reached a KeyDown handler.
    QCoreApplication::processEvents();
    EXPECT_THAT(takeEvents(), ElementsAre("Activate")) << "no handler sees Tab";
}

TEST_F(QtFormViewTest, ShowingFocusesTheSelectedOptionAndArrowsMoveTheSelection)
{
    forms::FormDesign design = testDesign();
    for (auto& control : design.controls)
        control.tabIndex = control.kind == forms::ControlKind::OptionButton ? control.index
                                                                            : control.tabIndex + 3;
    load(design);
    m_form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view()));
    EXPECT_EQ(QApplication::focusWidget(), &widget(u"optChoice", 2))
        << "the focus enters the group on its selected option, not on the first";
    // Drops the Activate line so that only the arrow key's events remain.
    takeEvents();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_TRUE(control(u"optChoice", 1).Value());
    EXPECT_FALSE(control(u"optChoice", 2).Value());
    EXPECT_EQ(QApplication::focusWidget(), &widget(u"optChoice", 1));
    // Up (38) is reported on option 2, which had the focus. The selection and the focus then move
    // to option 1, which raises Click.
    EXPECT_THAT(takeEvents(), ElementsAre("KeyDown optChoice 2 38 0", "Click optChoice 1"));
}

TEST_F(QtFormViewTest, FormGetsKeysWhenNoControlHasTheFocus)
{
    forms::FormDesign design = testDesign();
    for (forms::ControlDesign& control : design.controls)
        control.tabIndex = -1;
    load(design);
    QTest::keyClick(&view(), Qt::Key_Pause);
    EXPECT_THAT(takeEvents(), ElementsAre("KeyDown Form -1 19 0"));
}

TEST_F(QtFormViewTest, ClosingTheWindowUnloadsTheForm)
{
    m_form->Show();
    // The QPointer turns null once the widget is deleted, which lets the test observe the deferred
    // delete.
    QPointer<QtFormView> window(&view());
    window->close();
    EXPECT_FALSE(m_form->isLoaded());
    EXPECT_FALSE(window->isVisible());
    EXPECT_THAT(takeEvents(), ElementsAre("Unload"));
    // The window is still alive after close; delivering the posted deferred deletes is what
    // destroys it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "the window goes once the form has let it go";
}

TEST_F(QtFormViewTest, ActivateIsRaisedOncePerShow)
{
    m_form->Show();
    QCoreApplication::processEvents();
    // A second activation, sent by hand while the form is still shown, must not raise Activate
    // again.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&view(), &activate);
    QCoreApplication::processEvents();
    EXPECT_THAT(takeEvents(), ElementsAre("Activate"));
}

TEST_F(QtFormViewTest, FormPropertiesReachTheWindow)
{
    m_form->setCaption(u"Renamed");
    EXPECT_EQ(view().windowTitle(), QStringLiteral("Renamed"));

    // Width and Height include the frame, so adding frameAllowance leaves a 3000 x 1500 twip
    // client, which is 200 x 100 px. The backing image follows that size, and ScaleWidth reports
    // the client's 3000 twips.
    const forms::TwipsSize frame = view().frameAllowance();
    m_form->setWidth(3000 + frame.width);
    m_form->setHeight(1500 + frame.height);
    EXPECT_EQ(view().size(), QSize(200, 100));
    EXPECT_EQ(view().image().size(), QSize(200, 100));
    EXPECT_FLOAT_EQ(m_form->ScaleWidth(), 3000);

    auto icon = std::make_shared<forms::Picture>(
        forms::Picture { 2, 2, { 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF } });
    m_form->setIcon(icon);
    EXPECT_FALSE(view().windowIcon().isNull());

    m_form->Show();
    // Left and Top place the outer frame: 1500 and 750 twips are 100 and 50 px.
    m_form->setLeft(1500);
    m_form->setTop(750);
    EXPECT_EQ(view().frameGeometry().topLeft(), QPoint(100, 50));
    EXPECT_FLOAT_EQ(m_form->Left(), 1500);
}

TEST_F(QtFormViewTest, ModelChangesReachTheControls)
{
    forms::Control& first = control(u"cmdFirst");
    first.setCaption(u"Count &4");
    // 240 twips is 16 px.
    first.setTop(240);
    first.setEnabled(false);
    first.setVisible(false);
    auto& button = static_cast<QPushButton&>(widget(u"cmdFirst"));
    EXPECT_EQ(button.text(), QStringLiteral("Count &4"));
    EXPECT_EQ(button.y(), 16);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_TRUE(button.isHidden());
}

} // namespace
} // namespace tarnwick::qt::testing

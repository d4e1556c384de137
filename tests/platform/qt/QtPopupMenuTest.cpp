/*
 * Tests QtPopupMenu, which builds a QMenu from a form's menu tree, and Form::PopupMenu, which
 * shows that menu and raises the chosen item's Click. PopupMenu blocks in the menu's own loop, so
 * each test queues its steps with whenOpen before calling it. Each step finds the open menu as the
 * active pop-up and acts on it. It must end by choosing an item or dismissing the menu, or the
 * call would not return.
 */
#include "platform/qt/QtPopupMenu.h"

#include "TestForm.h"

#include <QMenu>
#include <QTest>
#include <QTimer>

#include <functional>

namespace tarnwick::qt::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

QStringList texts(const QMenu& menu)
{
    // Lists each action's text, with "-" for a separator, so that a whole menu compares as one
    // list.
    QStringList result;
    for (const QAction* action : menu.actions())
        result << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

class QtPopupMenuTest : public TestForm {
protected:
    void SetUp() override
    {
        // Before each test the form is shown at a known place and activated. The resulting
        // Activate line is discarded so that only menu clicks remain in the log.
        load();
        view().move(200, 150);
        m_form->Show();
        QCoreApplication::processEvents();
        takeEvents();
    }

    // Runs `step` on the open pop-up once it shows; the pop-up must close in the end.
    void whenOpen(std::function<void(QMenu&)> step)
    {
        // The single shot runs from the event loop, so it fires once PopupMenu has opened the menu
        // and is waiting in it.
        QTimer::singleShot(0, &view(), [step = std::move(step)] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            step(*menu);
        });
    }

    forms::Menu& menu(std::u16string_view name, std::int16_t index = -1)
    {
        return m_form->menu(name, index);
    }
};

TEST_F(QtPopupMenuTest, ShowsTheVisibleItemsWithChecksAndTheDefaultInBold)
{
    // The invisible Hidden item is left out, and the caption "-" becomes a separator. The item
    // passed as the default is shown bold, and item maps each action back to its menu model.
    QtPopupMenu popup(menu(u"menu"), &menu(u"menu_About"), 4);
    EXPECT_EQ(texts(popup.menu()),
        (QStringList { QStringLiteral("&About"), QStringLiteral("-"), QStringLiteral("&List") }));
    const QList<QAction*> actions = popup.menu().actions();
    EXPECT_TRUE(actions[0]->font().bold());
    EXPECT_FALSE(actions[2]->font().bold());
    EXPECT_EQ(popup.item(actions[0]), &menu(u"menu_About"));

    QMenu* list = actions[2]->menu();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(texts(*list),
        (QStringList {
            QStringLiteral("Type &0"), QStringLiteral("Type &1"), QStringLiteral("Type &2") }));
    // Check marks follow the Checked state of each element of the menu array.
    EXPECT_TRUE(list->actions()[0]->isChecked());
    EXPECT_FALSE(list->actions()[1]->isChecked());
    EXPECT_EQ(popup.item(list->actions()[2]), &menu(u"menu_Type", 2));
}

TEST_F(QtPopupMenuTest, FollowsTheMenuItemsAtEachPopUp)
{
    menu(u"menu_About").setCaption(u"&About Tarnwick");
    menu(u"menu_Hidden").setVisible(true);
    menu(u"menu_Type", 0).setChecked(false);
    menu(u"menu_Type", 1).setChecked(true);
    // Changes made before the build all appear: the renamed caption, the now visible Hidden item
    // and the moved check. With no default item, nothing is bold.
    QtPopupMenu popup(menu(u"menu"), nullptr, 4);
    EXPECT_EQ(texts(popup.menu()),
        (QStringList { QStringLiteral("&About Tarnwick"), QStringLiteral("-"),
            QStringLiteral("&List"), QStringLiteral("Hidden") }));
    EXPECT_FALSE(popup.menu().actions()[0]->font().bold());
    const QList<QAction*> types = popup.menu().actions()[2]->menu()->actions();
    EXPECT_FALSE(types[0]->isChecked());
    EXPECT_TRUE(types[1]->isChecked());
}

TEST_F(QtPopupMenuTest, OpensCentredOnXWithItsTopAtYAndRaisesTheChosenItemsClick)
{
    QRect opened;
    whenOpen([&opened](QMenu& popup) {
        opened = popup.geometry();
        QAction* about = popup.actions()[0];
        QTest::mouseClick(&popup, Qt::LeftButton, {}, popup.actionGeometry(about).center());
    });
    // In Twips, the point 900, 600 is 60, 40 px from the client's corner. Flag 4 centres the menu
    // on that x while its top sits on that y.
    m_form->PopupMenu(menu(u"menu"), 4, 900, 600, &menu(u"menu_About"));

    const QPoint anchor = view().mapToGlobal(QPoint(60, 40));
    EXPECT_EQ(opened.top(), anchor.y());
    EXPECT_EQ(opened.left(), anchor.x() - opened.width() / 2);
    EXPECT_THAT(takeEvents(), ElementsAre("Click menu_About -1"));
}

TEST_F(QtPopupMenuTest, AnchorsAtThePointInTheFormsScaleMode)
{
    // Each call queues a step that records where the menu opened and dismisses it with Escape, and
    // then returns that top-left corner; with flags 0 the corner is the point itself.
    const auto openedAt = [this](float x, float y) {
        QPoint topLeft;
        whenOpen([&topLeft](QMenu& popup) {
            topLeft = popup.geometry().topLeft();
            QTest::keyClick(&popup, Qt::Key_Escape);
        });
        m_form->PopupMenu(menu(u"menu"), 0, x, y, nullptr);
        return topLeft;
    };
    // A press at row 150 less 128 twips: 141.47 px rounds to 141.
    EXPECT_EQ(openedAt(1500, 150 * 15 - 128.0f), view().mapToGlobal(QPoint(100, 141)));
    // In Pixels, the point is used as given.
    m_form->setScaleMode(forms::ScaleMode::Pixels);
    EXPECT_EQ(openedAt(100, 50), view().mapToGlobal(QPoint(100, 50)));
}

TEST_F(QtPopupMenuTest, OnlyTheLeftButtonChoosesWithoutFlag2)
{
    bool openAfterRightClick = false;
    // Without flag 2, a right click on About leaves the menu open and chooses nothing, so Escape
    // closes it and the log stays empty.
    whenOpen([&openAfterRightClick](QMenu& popup) {
        const QPoint about = popup.actionGeometry(popup.actions()[0]).center();
        QTest::mouseClick(&popup, Qt::RightButton, {}, about);
        openAfterRightClick = popup.isVisible();
        QTest::keyClick(&popup, Qt::Key_Escape);
    });
    m_form->PopupMenu(menu(u"menu"), 4, 900, 600, nullptr);
    EXPECT_TRUE(openAfterRightClick);
    EXPECT_THAT(takeEvents(), IsEmpty());

    whenOpen([](QMenu& popup) {
        QTest::mouseClick(
            &popup, Qt::RightButton, {}, popup.actionGeometry(popup.actions()[0]).center());
    });
    // With 2 added to the flags, the same right click chooses About.
    m_form->PopupMenu(menu(u"menu"), 4 | 2, 900, 600, nullptr);
    EXPECT_THAT(takeEvents(), ElementsAre("Click menu_About -1"));
}

TEST_F(QtPopupMenuTest, ItemsOfASubmenuRaiseTheirArraysClick)
{
    whenOpen([](QMenu& popup) {
        // L is the mnemonic of the List item and opens its submenu. The second single shot waits
        // for that submenu to become the active pop-up, then presses 2, the mnemonic of "Type &2".
        QTest::keyClick(&popup, Qt::Key_L);
        QTimer::singleShot(0, [] {
            auto* list = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(list, nullptr);
            QTest::keyClick(list, Qt::Key_2);
        });
    });
    m_form->PopupMenu(menu(u"menu"), 4, 900, 600, nullptr);
    // The array element's index travels with its Click, giving menu_Type 2.
    EXPECT_THAT(takeEvents(), ElementsAre("Click menu_Type 2"));
}

} // namespace
} // namespace tarnwick::qt::testing

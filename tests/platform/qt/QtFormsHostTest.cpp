/*
 * Runs a second form as a modal dialog over the loaded test form and checks its placement,
 * ownership and window type. ShowModal blocks until the dialog unloads, so a single-shot timer or
 * an Activate handler does the checks and the unload from inside its loop. m_log gathers the
 * events of both forms in the order they happen.
 */
#include "TestForm.h"

#include <QTimer>

namespace tarnwick::qt::testing {
namespace {

using ::testing::ElementsAre;

class QtFormsHostTest : public TestForm {
protected:
    QtFormsHostTest()
    {
        // The dialog reuses the test design under another name, with a 1500 x 900 twip client (100
        // x 60 px). It is centred on its owner and kept off the taskbar.
        m_dialogDesign = testDesign();
        m_dialogDesign.name = u"frmDialog";
        m_dialogDesign.clientWidth = 1500;
        m_dialogDesign.clientHeight = 900;
        m_dialogDesign.startUpPosition = forms::StartUpPosition::CenterOwner;
        m_dialogDesign.showInTaskbar = false;
        m_dialogEvents.bind(forms::kFormEvents, forms::Event::Activate,
            [this](forms::EventArgs&) { m_log.push_back("Dialog Activate"); });
        m_dialogEvents.bind(forms::kFormEvents, forms::Event::Unload,
            [this](forms::EventArgs&) { m_log.push_back("Dialog Unload"); });
    }

    forms::FormDesign m_dialogDesign;
    forms::FormEvents m_dialogEvents;
};

TEST_F(QtFormsHostTest, ModalShowCentresOnTheOwnerAndReturnsOnceTheFormUnloads)
{
    load();
    view().move(120, 90);
    m_form->Show();
    forms::Form dialog(m_dialogDesign, m_host, m_dialogEvents);
    dialog.load();

    QRect dialogFrame;
    bool windowModal = false;
    bool ownedByTheMain = false;
    // This fires inside ShowModal's loop. Reading the window there and then unloading the dialog
    // is what lets ShowModal return.
    QTimer::singleShot(50, [&] {
        auto* window = dynamic_cast<QtFormView*>(dialog.view());
        ASSERT_NE(window, nullptr);
        dialogFrame = window->frameGeometry();
        windowModal = window->isModal() && window->windowModality() == Qt::WindowModal;
        ownedByTheMain = window->parentWidget() == &view() && window->windowType() == Qt::Dialog
            && window->isVisible();
        dialog.Unload();
    });
    dialog.ShowModal(*m_form);

    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_TRUE(windowModal);
    EXPECT_TRUE(ownedByTheMain);
    // Subtracting the 100 x 60 px client leaves the dialog's frame margins, which must match the
    // main window's.
    EXPECT_EQ(dialogFrame.size() - QSize(100, 60), view().frameGeometry().size() - view().size())
        << "the inside is 1500 x 900 twips";
    const QPoint offset = dialogFrame.center() - view().frameGeometry().center();
    // Allows 2 px of rounding in the centring.
    EXPECT_LE(offset.manhattanLength(), 2) << "centred on the owner";
    EXPECT_THAT(takeEvents(), ElementsAre("Activate", "Dialog Activate", "Dialog Unload"));
}

TEST_F(QtFormsHostTest, ModalShowOfAFormThatUnloadsOnActivateReturns)
{
    load();
    m_form->Show();
    forms::Form* dialogForm = nullptr;
    // The handler needs the form it unloads, but the form can only be built once the handlers
    // exist, so the pointer is filled in afterwards.
    m_dialogEvents.bind(forms::kFormEvents, forms::Event::Activate,
        [&dialogForm](forms::EventArgs&) { dialogForm->Unload(); });
    forms::Form dialog(m_dialogDesign, m_host, m_dialogEvents);
    dialogForm = &dialog;
    dialog.ShowModal(*m_form);
    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_THAT(takeEvents(), ElementsAre("Activate", "Dialog Unload"));
}

TEST_F(QtFormsHostTest, ToolWindowWithoutATaskbarEntry)
{
    m_dialogDesign.startUpPosition = forms::StartUpPosition::WindowsDefault;
    load(m_dialogDesign);
    // A form that has no taskbar entry and is not placed on an owner gets a Qt::Tool window.
    EXPECT_EQ(view().windowType(), Qt::Tool);
}

} // namespace
} // namespace tarnwick::qt::testing

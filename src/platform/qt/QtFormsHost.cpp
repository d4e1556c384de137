/*
 * Creates and tracks the forms' windows, runs modal shows in a nested event loop and shows pop-up
 * menus at form coordinates. Views are held through QPointer, so a window that deleted itself
 * reads as null; the destructor deletes whatever remains.
 */
#include "platform/qt/QtFormsHost.h"

#include "platform/forms/Form.h"
#include "platform/qt/PopupPlacement.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtPopupMenu.h"

#include <QEventLoop>
#include <QMenu>

#include <algorithm>

namespace tarnwick::qt {

namespace {

QtFormView* qtView(const forms::Form* form)
{
    // Null when there is no form, no view, or a view that is not a QtFormView.
    return form ? dynamic_cast<QtFormView*>(form->view()) : nullptr;
}

} // namespace

QtFormsHost::QtFormsHost() = default;

QtFormsHost::~QtFormsHost()
{
    // Deleting a null pointer does nothing, so windows already gone are skipped.
    for (const QPointer<QtFormView>& view : m_views)
        delete view.data();
}

forms::FormView* QtFormsHost::createView(forms::Form& form)
{
    // Windows of unloaded forms delete themselves; forget them.
    std::erase_if(m_views, [](const QPointer<QtFormView>& view) { return view.isNull(); });
    auto* view = new QtFormView(form, *this);
    m_views.emplace_back(view);
    return view;
}

void QtFormsHost::showModal(forms::Form& form, forms::Form* owner)
{
    QtFormView* view = qtView(&form);
    if (!view)
        return;
    QEventLoop loop;
    // Detects the window deleting itself during showWindow; the window's destroy quits this
    // stack-owned loop.
    QPointer<QtFormView> guard(view);
    view->prepareModal(qtView(owner), &loop);
    form.showWindow();
    // The form may have unloaded already, and a loop that is quit before it runs would
    // never return.
    if (guard && guard->form())
        loop.exec(QEventLoop::DialogExec);
}

void QtFormsHost::popupMenu(forms::Form& form, forms::Menu& menu, std::int32_t flags, float x,
    float y, forms::Menu* defaultItem)
{
    QtPopupMenu popup(menu, defaultItem, flags);
    // Form units become twips, then pixels, then screen coordinates when the form has a Qt window.
    QPoint anchor(scale().pixels(form.toTwips(x)), scale().pixels(form.toTwips(y)));
    if (QtFormView* view = qtView(&form))
        anchor = view->mapToGlobal(anchor);
    forms::Menu* chosen = popup.exec(popupTopLeft(anchor, popup.menu().sizeHint(), flags));
    // The form may unload while the menu is open, so the click is raised only if it is still
    // loaded.
    if (chosen && form.isLoaded())
        form.raiseClick(chosen->name(), chosen->index());
}

} // namespace tarnwick::qt

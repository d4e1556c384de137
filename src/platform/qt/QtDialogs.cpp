/*
 * Qt versions of the forms' message box, input box and beep. Both boxes are modal over the active
 * window and run through exec. The input box is placed by the forms' own rule.
 */
#include "platform/qt/QtDialogs.h"

#include "platform/forms/Units.h"
#include "platform/forms/WindowPlacement.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowFrame.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace tarnwick::qt {

QtDialogs::QtDialogs(const forms::FormsHost& forms, Bell bell)
    : m_forms(forms)
    , m_bell(std::move(bell))
{
}

std::int32_t QtDialogs::MsgBox(
    const std::u16string& prompt, std::int32_t style, const std::u16string& title)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(toQString(title));
    box.setText(toQString(prompt));
    // The warning icon shows only when every bit of kMsgExclamation is set in the style.
    box.setIcon((style & forms::kMsgExclamation) == forms::kMsgExclamation ? QMessageBox::Warning
                                                                           : QMessageBox::NoIcon);
    // The low three bits choose the buttons. Only Yes/No is recognised; any other choice shows OK
    // alone and answers kAnswerOk.
    const bool yesNo = (style & 7) == forms::kMsgYesNo;
    if (yesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int pressed = box.exec();
    if (!yesNo)
        return forms::kAnswerOk;
    return pressed == QMessageBox::Yes ? forms::kAnswerYes : forms::kAnswerNo;
}

std::u16string QtDialogs::InputBox(const std::u16string& prompt, const std::u16string& title,
    const std::u16string& defaultText, std::optional<float> x, std::optional<float> y)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(toQString(title));
    dialog.setLabelText(toQString(prompt));
    dialog.setTextValue(toQString(defaultText));
    place(dialog, x, y);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return fromQString(dialog.textValue());
}

// Qt would centre the box on the window it is modal over; the forms' rule puts it where the
// caller says, or in the middle of the screen.
void QtDialogs::place(QDialog& dialog, std::optional<float> x, std::optional<float> y) const
{
    // adjustSize fixes the dialog's size before it is shown, so the outer size used for placement
    // is final.
    dialog.adjustSize();
    const QSize outer = dialog.size() + frameBeforeShowing(dialog);
    const forms::ScreenPoint topLeft = forms::inputBoxTopLeft(
        x, y, m_forms.scale(), { outer.width(), outer.height() }, freeArea(dialog.screen()));
    dialog.move(topLeft.x, topLeft.y);
}

void QtDialogs::Beep()
{
    // Qt's system beep sounds when no bell is set or when the bell reports failure.
    if (!m_bell || !m_bell())
        QApplication::beep();
}

} // namespace tarnwick::qt

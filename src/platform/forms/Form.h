#pragma once

#include "platform/forms/Control.h"
#include "platform/forms/FormDesign.h"
#include "platform/forms/FormEvents.h"
#include "platform/forms/FormView.h"
#include "platform/forms/Input.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TabOrder.h"
#include "platform/forms/Units.h"
#include "platform/forms/UserInput.h"
#include "platform/forms/WindowPlacement.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::forms {

class FormsHost;

/// A loaded form: its properties, controls and menus, and the events its view raises.
/// Program forms reach it through a FormHolder, which loads it on first access.
class Form {
public:
    Form(const FormDesign& design, FormsHost& host, FormEvents events);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const FormDesign& design() const { return m_design; }
    FormsHost& host() const { return m_host; }
    FormView* view() const { return m_view; }
    bool isLoaded() const { return m_loaded; }

    // Lifecycle.
    void load(); // creates the window and raises Load
    void Show(); // modeless
    void ShowModal(Form& owner);
    void Unload(); // raises Unload and closes the window
    /// Shows the window, the first time since the load or again: for the hosts' modal shows.
    void showWindow();

    // Children.
    Control& control(std::u16string_view name, std::int16_t index = -1);
    Menu& menu(std::u16string_view name, std::int16_t index = -1);
    const std::vector<std::unique_ptr<Control>>& controls() const { return m_controls; }
    const std::vector<std::unique_ptr<Menu>>& menus() const { return m_menus; }
    // All option buttons of the form form one group.
    void selectOption(Control& selected);

    // Properties. Left, Top, Width and Height are the outer window in twips; the
    // Scale values are the inner area in the form's scale.
    const std::u16string& Caption() const { return m_caption; }
    void setCaption(std::u16string caption);
    PicturePtr Icon() const { return m_icon; }
    void setIcon(PicturePtr icon);
    float Left() const { return m_left; }
    float Top() const { return m_top; }
    float Width() const;
    float Height() const;
    void setLeft(float left);
    void setTop(float top);
    void setWidth(float width);
    void setHeight(float height);
    float ScaleWidth() const { return fromTwips(m_clientWidth); }
    float ScaleHeight() const { return fromTwips(m_clientHeight); }
    ScaleMode scaleMode() const { return m_scaleMode; }
    void setScaleMode(ScaleMode mode) { m_scaleMode = mode; }
    bool AutoRedraw() const { return m_design.autoRedraw; }
    win::HDC hDC() const;
    win::COLORREF Point(float x, float y) const;
    float clientWidthTwips() const { return m_clientWidth; }
    float clientHeightTwips() const { return m_clientHeight; }

    void PopupMenu(Menu& menu, std::int32_t flags, float x, float y, Menu* defaultItem);

    // Scale conversion for geometry the program reads and writes.
    float fromTwips(float twips) const;
    float toTwips(float value) const;

    // What the user did, as the view reports it: each call decides what the input means,
    // raises the events, and answers what the view does with the native input.
    /// A key went down while `focus` had the focus (null: the form itself). Key preview
    /// first, then the control; a key code a handler sets to 0 is used up, and Enter clicks
    /// a focused command button. Tab is not reported while a control has the focus.
    InputOutcome keyDown(Control* focus, std::int16_t keyCode, std::int16_t shift);
    /// A mouse button went down on `control` (null: the form's background), x and y pixels
    /// from its top-left corner. A disabled control's presses are the form's; only the left
    /// button presses a command or option button.
    InputOutcome mouseDown(Control* control, std::int16_t button, std::int16_t shift, float x,
        float y, Press press = Press::Single);
    /// A mouse button came up on `control`; `over` tells whether the pointer is still on it.
    /// A label or image is clicked by the left button going down and up on it.
    InputOutcome mouseUp(Control& control, std::int16_t button, bool over);
    /// The toolkit clicked a command or option button (a left press released on it, Space,
    /// an access key, an arrow key in the option group): an option is selected first.
    void click(Control& control);
    /// The window system activated the window: Activate is raised once per show.
    void windowActivated();

    // The focus, for the views.
    /// Every control that takes the focus, in tab order.
    const std::vector<Control*>& focusOrder() const { return m_tabOrder.controls(); }
    Control* firstFocus() const { return m_tabOrder.first(); }
    Control* nextFocus(const Control* from, FocusStep step) const
    {
        return m_tabOrder.next(from, step);
    }
    /// Where the window of `outer` size goes when it first shows (see forms::startUpTopLeft).
    std::optional<ScreenPoint> startUpTopLeft(
        ScreenSize outer, const std::optional<ScreenRect>& owner, const ScreenRect& screen) const;
    ScreenScale scale() const;

    // Events, raised through the calls above (and by a pop-up menu's choice).
    void raiseActivate();
    void raiseClick(std::u16string_view source, std::int16_t index = -1);
    void raiseKeyDown(
        std::u16string_view source, std::int16_t index, std::int16_t& keyCode, std::int16_t shift);
    void raiseMouseDown(std::u16string_view source, std::int16_t index, std::int16_t button,
        std::int16_t shift, float x, float y);
    void raiseTimer(std::u16string_view source);
    // The close box: the form unloads.
    void requestClose();
    // The window manager placed or moved the window (twips).
    void windowMoved(float left, float top);

private:
    void addMenus(std::span<const MenuDesign> designs, Menu* parent,
        std::vector<std::unique_ptr<Menu>>& into);
    void notify(FormProperty property);
    void raise(std::u16string_view source, Event event, EventArgs& args);
    void checkBindings() const;
    void checkSource(std::u16string_view source, Event event) const;

    const FormDesign& m_design;
    FormsHost& m_host;
    FormEvents m_events;
    FormView* m_view = nullptr;
    bool m_loaded = false;
    bool m_shown = false;
    bool m_activatePending = false;
    std::u16string m_caption;
    PicturePtr m_icon;
    float m_left = 0;
    float m_top = 0;
    float m_clientWidth;
    float m_clientHeight;
    ScaleMode m_scaleMode = ScaleMode::Twips;
    std::vector<std::unique_ptr<Control>> m_controls;
    std::vector<std::unique_ptr<Menu>> m_menus;
    TabOrder m_tabOrder;
    UserInput m_input;
};

} // namespace tarnwick::forms

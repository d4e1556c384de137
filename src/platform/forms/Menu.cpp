/*
 * Builds a loaded form's menu tree from its design and keeps the form's view in step with it. Each
 * setter stores the new value, then passes the item to the view through changed().
 */
#include "platform/forms/Menu.h"

#include "platform/forms/Form.h"

namespace tarnwick::forms {

Menu::Menu(Form& form, const MenuDesign& design, Menu* parent)
    : m_form(form)
    , m_parent(parent)
    , m_name(design.name)
    , m_index(design.index)
    , m_caption(design.caption)
    , m_checked(design.checked)
    , m_visible(design.visible)
{
    // Each child builds its own children in turn and points back to this item as its parent.
    for (const MenuDesign& child : design.children)
        m_children.push_back(std::make_unique<Menu>(form, child, this));
}

void Menu::setCaption(std::u16string caption)
{
    m_caption = std::move(caption);
    changed();
}

void Menu::setChecked(bool checked)
{
    m_checked = checked;
    changed();
}

void Menu::setVisible(bool visible)
{
    m_visible = visible;
    changed();
}

void Menu::changed()
{
    // With no view, the new value is only stored.
    if (FormView* view = m_form.view())
        view->menuChanged(*this);
}

} // namespace tarnwick::forms

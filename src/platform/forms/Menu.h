/*
 * Declares one item of a loaded form's menu tree, with its fields copied from a MenuDesign. The
 * item owns its children and points to its parent and form. Its setters report each change to the
 * form's view.
 */
#pragma once

#include "platform/forms/FormDesign.h"

#include <memory>
#include <string>
#include <vector>

namespace tarnwick::forms {

class Form;

/// A menu item of a loaded form.
class Menu {
public:
    Menu(Form& form, const MenuDesign& design, Menu* parent);

    const std::u16string& name() const { return m_name; }
    std::int16_t index() const { return m_index; }
    Menu* parent() const { return m_parent; }
    const std::vector<std::unique_ptr<Menu>>& children() const { return m_children; }
    // Depends on the caption alone, so setCaption can turn an item into a separator or back.
    bool isSeparator() const { return m_caption == u"-"; }

    const std::u16string& Caption() const { return m_caption; }
    void setCaption(std::u16string caption);
    bool Checked() const { return m_checked; }
    void setChecked(bool checked);
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);

private:
    void changed();

    // Used by changed() to reach the view, so the form must outlive its menus.
    Form& m_form;
    Menu* m_parent;
    std::u16string m_name;
    std::int16_t m_index;
    std::u16string m_caption;
    bool m_checked;
    bool m_visible;
    std::vector<std::unique_ptr<Menu>> m_children;
};

} // namespace tarnwick::forms

#pragma once

#include "QtTestApp.h"
#include "platform/forms/Form.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtFormsHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarnwick::qt::testing {

/// A small form: the main window's size with two buttons, a label, an option array, a
/// timer and a menu tree.
forms::FormDesign testDesign();

/// Loads a form from a design on the Qt host and writes down every event it raises.
class TestForm : public ::testing::Test {
protected:
    TestForm();
    ~TestForm() override;

    /// Loads the form. Handlers already in m_events take the place of the recording ones.
    void load(const forms::FormDesign& design = testDesign());
    QtFormView& view() const;
    QWidget& widget(std::u16string_view name, std::int16_t index = -1) const;
    forms::Control& control(std::u16string_view name, std::int16_t index = -1) const;
    /// The events raised so far, one line each, e.g. "MouseDown cmdFirst -1 2 0 150 75".
    std::vector<std::string> takeEvents();

    QtFormsHost m_host;
    forms::FormDesign m_design;
    forms::FormEvents m_events;
    std::unique_ptr<forms::Form> m_form;
    std::vector<std::string> m_log;
};

} // namespace tarnwick::qt::testing

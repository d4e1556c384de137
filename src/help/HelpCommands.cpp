#include "main_window/frmMainWindow.h"

namespace tarnwick {

void frmMainWindow::menu_Help_Click() {}

void frmMainWindow::menu_HelpFilePathSet_Click() {}

} // namespace tarnwick

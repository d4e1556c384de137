#include "main_window/frmMainWindow.h"

namespace tarnwick {

void frmMainWindow::menu_About_Click() { ShowAbout(); }

void frmMainWindow::ShowAbout() {}

} // namespace tarnwick

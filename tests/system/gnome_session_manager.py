"""The GNOME session manager's end-of-session requests, as a python3-dbusmock template."""

BUS_NAME = 'org.gnome.SessionManager'
MAIN_OBJ = '/org/gnome/SessionManager'
MAIN_IFACE = 'org.gnome.SessionManager'
SYSTEM_BUS = False


def load(mock, _parameters):
    mock.AddMethods(MAIN_IFACE, [
        ('Logout', 'u', '', ''),
        ('Shutdown', '', '', ''),
        ('Reboot', '', '', ''),
    ])

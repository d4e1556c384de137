"""A private session bus and a private system bus, each a dbus-daemon of our own in a temporary
folder, with python3-dbusmock services on them. Nothing here can reach the machine's own buses:
the addresses handed to programs are checked to lead into the temporary folder."""

import os
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import dbus

PYTHON = '/usr/bin/python3'
MOCK_INTERFACE = 'org.freedesktop.DBus.Mock'
HERE = os.path.dirname(os.path.abspath(__file__))

BUS_CONFIG = '''<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>{kind}</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
'''

# Where D-Bus clients would otherwise look; none of these may survive into a test's environment.
CLIENT_VARIABLES = ('DBUS_SESSION_BUS_ADDRESS', 'DBUS_SYSTEM_BUS_ADDRESS',
                    'DBUS_STARTER_ADDRESS', 'DBUS_STARTER_BUS_TYPE')


class PrivateBuses:
    def __init__(self, folder=None):
        if folder:
            os.makedirs(folder)
        self.folder = folder or tempfile.mkdtemp(prefix='tarnwick-buses-')
        self._daemons = {}
        self._mocks = {}
        try:
            self.address = {kind: self._start_bus(kind) for kind in ('session', 'system')}
        except BaseException:
            self.close()
            raise
        self.env = {key: value for key, value in os.environ.items() if key not in CLIENT_VARIABLES}
        self.env['DBUS_SESSION_BUS_ADDRESS'] = self.address['session']
        self.env['DBUS_SYSTEM_BUS_ADDRESS'] = self.address['system']
        # Without a runtime folder of its own a client could find the user's real bus there.
        self.env['XDG_RUNTIME_DIR'] = self.folder
        self.assert_private(self.env)

    def assert_private(self, env):
        """Fails unless both bus addresses in env lead to this fixture's own daemons."""
        for kind in ('session', 'system'):
            address = env.get(f'DBUS_{kind.upper()}_BUS_ADDRESS', '')
            expected = f'unix:path={os.path.join(self.folder, kind)}'
            if not address.startswith(expected):
                raise AssertionError(f'the {kind} bus is {address!r}, not the private one')

    def _start_bus(self, kind, socket_name=None):
        config = os.path.join(self.folder, f'{kind}.conf')
        socket = os.path.join(self.folder, socket_name or kind)
        with open(config, 'w', encoding='utf-8') as file:
            file.write(BUS_CONFIG.format(kind='session' if kind == 'user' else kind,
                                         socket=socket))
        daemon = subprocess.Popen(['dbus-daemon', '--nofork', '--nopidfile', '--print-address=1',
                                   f'--config-file={config}'],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self._daemons[kind] = daemon
        address = daemon.stdout.readline().strip()
        if not address:
            raise AssertionError(f'the private {kind} bus did not start')
        return address

    def start_user_bus(self):
        """A third bus where the user's bus lives, $XDG_RUNTIME_DIR/bus, apart from the session
        bus, as under dbus-run-session. Mocks of kind 'user' go there."""
        self.address['user'] = self._start_bus('user', 'bus')

    def freeze_bus(self, kind):
        """Stops the bus's daemon: it still takes connections, and never answers on them."""
        os.kill(self._daemons[kind].pid, signal.SIGSTOP)

    def freeze_mock(self, name):
        """Stops a mock: it keeps its name on the bus, and never answers."""
        os.kill(self._mocks[name].pid, signal.SIGSTOP)

    def connection(self, kind):
        return dbus.bus.BusConnection(self.address[kind])

    def start_mock(self, kind, name, path, interface=None, template=None):
        """Runs dbusmock on the bus of that kind; returns its main object once it answers."""
        command = [PYTHON, '-m', 'dbusmock', '--system' if kind == 'system' else '--session']
        command += ['--template', template] if template else [name, path, interface]
        env = dict(self.env, DBUS_SESSION_BUS_ADDRESS=self.address[kind]) if kind == 'user' \
            else self.env
        self._mocks[name] = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL)
        bus = self.connection(kind)
        for _ in range(200):
            if bus.name_has_owner(name):
                return dbus.Interface(bus.get_object(name, path), MOCK_INTERFACE)
            time.sleep(0.025)
        raise AssertionError(f'{name} never appeared on the {kind} bus')

    def start_user_manager(self, units, kind='session'):
        """The user's service manager with the units given, each a name (an enabled unit that
        is not running) or a (name, file state, active state) triple."""
        manager = self.start_mock(kind, 'org.freedesktop.systemd1', '/org/freedesktop/systemd1',
                                  template=os.path.join(HERE, 'user_manager.py'))
        for unit in units:
            manager.AddUnit(*((unit, 'enabled', 'inactive') if isinstance(unit, str) else unit))
        manager.ClearCalls()
        return manager

    def start_notification_daemon(self):
        return self.start_mock('session', 'org.freedesktop.Notifications',
                               '/org/freedesktop/Notifications', template='notification_daemon')

    def start_login_manager(self):
        return self.start_mock('system', 'org.freedesktop.login1', '/org/freedesktop/login1',
                               template='logind')

    def start_gnome_session_manager(self):
        return self.start_mock('session', 'org.gnome.SessionManager', '/org/gnome/SessionManager',
                               template=os.path.join(HERE, 'gnome_session_manager.py'))

    def start_kde_logout_prompt(self):
        prompt = self.start_mock('session', 'org.kde.LogoutPrompt', '/LogoutPrompt',
                                 'org.kde.LogoutPrompt')
        for method in ('promptLogout', 'promptShutDown', 'promptReboot'):
            prompt.AddMethod('', method, '', '', '')
        return prompt

    def stop_mocks(self):
        for mock in self._mocks.values():
            mock.send_signal(signal.SIGCONT)
            mock.terminate()
            mock.wait()
        self._mocks = {}

    def close(self):
        self.stop_mocks()
        for daemon in self._daemons.values():
            daemon.send_signal(signal.SIGCONT)
            daemon.terminate()
            daemon.wait()
            daemon.stdout.close()
        self._daemons = {}
        shutil.rmtree(self.folder, ignore_errors=True)


def method_calls(mock):
    """The calls a mock received, in order, as (method, arguments) with plain Python values."""
    return [(str(method), [unwrap(argument) for argument in arguments])
            for _, method, arguments in mock.GetCalls()]


def unwrap(value):
    if isinstance(value, dbus.Boolean):
        return bool(value)
    if isinstance(value, (dbus.String, dbus.ObjectPath)):
        return str(value)
    return value


PIPEWIRE_UNITS = ['pipewire.socket', 'pipewire.service', 'pipewire-pulse.socket',
                  'pipewire-pulse.service', 'wireplumber.service']


def serve(folder, env_file):
    """For shell scripts: a PipeWire desktop with GNOME's session manager and logind on buses in
    folder, until SIGTERM. The buses' addresses are written to env_file, ready to source."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    buses = PrivateBuses(folder)
    try:
        buses.start_user_manager(PIPEWIRE_UNITS)
        buses.start_gnome_session_manager()
        buses.start_login_manager()
        with open(env_file + '.tmp', 'w', encoding='utf-8') as file:
            for kind in ('session', 'system'):
                variable = f'DBUS_{kind.upper()}_BUS_ADDRESS'
                file.write(f'export {variable}={shlex.quote(buses.env[variable])}\n')
        os.rename(env_file + '.tmp', env_file)
        while True:
            signal.pause()
    finally:
        buses.close()


def print_calls(kind, name, path):
    """For shell scripts: a mock's calls so far, one a line, as the method and its arguments."""
    bus = dbus.bus.BusConnection(os.environ[f'DBUS_{kind.upper()}_BUS_ADDRESS'])
    mock = dbus.Interface(bus.get_object(name, path), MOCK_INTERFACE)
    for method, arguments in method_calls(mock):
        print(' '.join([method, *map(str, arguments)]))


if __name__ == '__main__':
    if sys.argv[1:2] == ['serve'] and len(sys.argv) == 4:
        serve(*sys.argv[2:])
    elif sys.argv[1:2] == ['calls'] and len(sys.argv) == 5:
        print_calls(*sys.argv[2:])
    else:
        sys.exit('usage: private_buses.py serve FOLDER ENV_FILE | calls session|system NAME PATH')

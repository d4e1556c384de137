"""`net stop|start audiosrv` against a mocked systemd user manager on a private session bus."""

import subprocess
import sys
import unittest

from private_buses import PrivateBuses, method_calls

NET = None

PIPEWIRE = ['pipewire.socket', 'pipewire.service', 'pipewire-pulse.socket',
            'pipewire-pulse.service', 'wireplumber.service']
PULSEAUDIO = ['pulseaudio.socket', 'pulseaudio.service']


class NetTest(unittest.TestCase):
    def setUp(self):
        self.buses = PrivateBuses()
        self.addCleanup(self.buses.close)

    def net(self, *arguments, env=None):
        if env is None:
            env = self.buses.env
            self.buses.assert_private(env)
        return subprocess.run([NET, *arguments], env=env, capture_output=True, text=True,
                              timeout=60, check=False)

    def unit_jobs(self, manager):
        return [(method, arguments[0]) for method, arguments in method_calls(manager)
                if method in ('StopUnit', 'StartUnit')]

    def test_stops_and_starts_the_installed_sound_server_in_order(self):
        cases = [
            ('PipeWire', PIPEWIRE,
             ['pipewire.socket', 'pipewire-pulse.socket', 'pipewire-pulse.service',
              'wireplumber.service', 'pipewire.service'],
             ['pipewire.socket', 'pipewire-pulse.socket', 'pipewire.service',
              'wireplumber.service', 'pipewire-pulse.service']),
            ('PipeWire', ['pipewire.socket', 'pipewire.service', 'pipewire-media-session.service'],
             ['pipewire.socket', 'pipewire-media-session.service', 'pipewire.service'],
             ['pipewire.socket', 'pipewire.service', 'pipewire-media-session.service']),
            ('PulseAudio', PULSEAUDIO, PULSEAUDIO, PULSEAUDIO),
            # PipeWire only for screen sharing: PulseAudio is still the sound server.
            ('PulseAudio', ['pipewire.socket', 'pipewire.service', 'wireplumber.service',
                            *PULSEAUDIO], PULSEAUDIO, PULSEAUDIO),
        ]
        for server, units, stop_order, start_order in cases:
            with self.subTest(units=units):
                manager = self.buses.start_user_manager(units)

                stopped = self.net('stop', 'audiosrv')
                self.assertEqual(stopped.returncode, 0, stopped.stderr)
                self.assertEqual(stopped.stdout,
                                 f'The {server} sound service is stopping.\n'
                                 f'The {server} sound service was stopped successfully.\n\n')
                started = self.net('START', 'AudioSrv')
                self.assertEqual(started.returncode, 0, started.stderr)
                self.assertEqual(started.stdout,
                                 f'The {server} sound service is starting.\n'
                                 f'The {server} sound service was started successfully.\n\n')

                self.assertEqual(self.unit_jobs(manager),
                                 [('StopUnit', unit) for unit in stop_order]
                                 + [('StartUnit', unit) for unit in start_order])
                self.buses.stop_mocks()

    def test_fails_with_2_when_there_is_nothing_to_control(self):
        # No session bus named, and none in the private runtime folder: a bus launched on the
        # spot would have no manager on it either.
        without_session = {key: value for key, value in self.buses.env.items()
                           if key != 'DBUS_SESSION_BUS_ADDRESS'}
        result = self.net('stop', 'audiosrv', env=without_session)
        self.assertEqual(result.returncode, 2)
        self.assertIn('No session bus answers', result.stderr)
        for verb in ('stop', 'start'):
            with self.subTest(verb=verb, manager='none'):
                result = self.net(verb, 'audiosrv')
                self.assertEqual(result.returncode, 2)
                self.assertIn('No systemd user manager', result.stderr)
                self.assertEqual(result.stdout, '')
        manager = self.buses.start_user_manager(['dbus.service', 'pipewire-media-session.service'])
        for verb in ('stop', 'start'):
            with self.subTest(verb=verb, manager='no sound server'):
                result = self.net(verb, 'audiosrv')
                self.assertEqual(result.returncode, 2)
                self.assertIn('Neither PipeWire nor PulseAudio', result.stderr)
        self.assertEqual(self.unit_jobs(manager), [])

    def test_a_refused_job_fails_with_2_and_stops_there(self):
        manager = self.buses.start_user_manager(PULSEAUDIO)
        manager.AddMethod('org.freedesktop.systemd1.Manager', 'StopUnit', 'ss', 'o',
                          'raise dbus.exceptions.DBusException("Access denied", '
                          'name="org.freedesktop.DBus.Error.AccessDenied")')
        result = self.net('stop', 'audiosrv')
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stdout, 'The PulseAudio sound service is stopping.\n')
        self.assertIn('The PulseAudio sound service could not be stopped.\n'
                      'pulseaudio.socket: Access denied', result.stderr)
        self.assertEqual(self.unit_jobs(manager), [('StopUnit', 'pulseaudio.socket')])

    def test_other_uses_are_refused_before_the_bus_is_touched(self):
        manager = self.buses.start_user_manager(PULSEAUDIO)
        cases = [
            ([], 1, 'The syntax of this command is:'),
            (['stop'], 1, 'The syntax of this command is:'),
            (['pause', 'audiosrv'], 1, 'The syntax of this command is:'),
            (['stop', 'audiosrv', 'now'], 1, 'The syntax of this command is:'),
            (['stop', 'spooler'], 2, 'The service name is invalid.'),
            (['start', 'Windows Audio'], 2, 'The service name is invalid.'),
        ]
        for arguments, status, message in cases:
            with self.subTest(arguments=arguments):
                result = self.net(*arguments)
                self.assertEqual(result.returncode, status)
                self.assertTrue(result.stderr.startswith(message), result.stderr)
        self.assertEqual(method_calls(manager), [])


if __name__ == '__main__':
    NET = sys.argv.pop(1)
    unittest.main()

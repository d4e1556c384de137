"""`net stop|start audiosrv` against a mocked systemd user manager on a private session bus."""

import json
import os
import subprocess
import sys
import tempfile
import time
import unittest

from private_buses import PrivateBuses, method_calls

NET = None

PIPEWIRE = ['pipewire.socket', 'pipewire.service', 'pipewire-pulse.socket',
            'pipewire-pulse.service', 'wireplumber.service']
PULSEAUDIO = ['pulseaudio.socket', 'pulseaudio.service']
SHARING = ['pipewire.socket', 'pipewire.service', 'wireplumber.service']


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

    def timed_net(self, *arguments, env=None):
        start = time.monotonic()
        result = self.net(*arguments, env=env)
        return result, time.monotonic() - start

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

    def test_acts_on_the_server_that_runs(self):
        # The server whose units are active wins, else the one whose units are enabled, else
        # the installed one; stop and start then touch its units alone.
        def units(pipewire, pulse, sharing=None):
            states = [(unit, *(sharing if sharing and unit in SHARING else pipewire))
                      for unit in PIPEWIRE]
            return states + [(unit, *pulse) for unit in PULSEAUDIO]
        on, off = ('enabled', 'active'), ('disabled', 'inactive')
        cases = [
            # A PulseAudio desktop with pipewire-pulse installed but disabled, running or not.
            ('PulseAudio', units(off, on)),
            ('PulseAudio', units(off, ('enabled', 'inactive'))),
            # PipeWire beside it for screen sharing only: its own units run, but it is not the
            # sound server.
            ('PulseAudio', units(off, on, sharing=on)),
            ('PipeWire', units(on, off)),
            ('PipeWire', units(off, off)),
        ]
        for server, unit_states in cases:
            with self.subTest(server=server, units=unit_states):
                manager = self.buses.start_user_manager(unit_states)
                try:
                    for verb, past in (('stop', 'stopped'), ('start', 'started')):
                        result = self.net(verb, 'audiosrv')
                        self.assertEqual(result.returncode, 0, result.stderr)
                        self.assertIn(f'The {server} sound service was {past} successfully.',
                                      result.stdout)
                    own = PULSEAUDIO if server == 'PulseAudio' else PIPEWIRE
                    jobs = self.unit_jobs(manager)
                    self.assertEqual({unit for _, unit in jobs}, set(own))
                finally:
                    self.buses.stop_mocks()

    def test_start_resets_a_crash_loop_and_tells_the_truth(self):
        with self.subTest(case='start limit hit'):
            manager = self.buses.start_user_manager(
                [(unit, 'enabled', 'failed') for unit in PULSEAUDIO])
            for unit in PULSEAUDIO:
                manager.SetBehaviour('StartUnit', unit, 'limit')
            result = self.net('start', 'audiosrv')
            calls = [(method, arguments[0]) for method, arguments in method_calls(manager)
                     if method in ('ResetFailedUnit', 'StartUnit')]
            self.buses.stop_mocks()
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(calls, [('ResetFailedUnit', unit) for unit in PULSEAUDIO]
                             + [('StartUnit', unit) for unit in PULSEAUDIO])
        cases = [
            # The unit fails its start job, or starts and fails a moment later.
            ('fail core-dump', 'pipewire.service', 'core-dump'),
            ('fail-after 300 exit-code', 'pipewire.service', 'exit-code'),
            ('fail-after 100 signal', 'pipewire-pulse.service', 'signal'),
        ]
        for behaviour, unit, result_name in cases:
            with self.subTest(behaviour=behaviour, unit=unit):
                manager = self.buses.start_user_manager(PIPEWIRE)
                manager.SetBehaviour('StartUnit', unit, behaviour)
                result = self.net('start', 'audiosrv')
                self.buses.stop_mocks()
                self.assertEqual(result.returncode, 2, result.stdout)
                self.assertNotIn('successfully', result.stdout)
                self.assertIn('The PipeWire sound service could not be started.', result.stderr)
                self.assertIn(unit, result.stderr)
                self.assertIn(result_name, result.stderr)

    def test_every_wait_is_bounded_and_says_who_did_not_answer(self):
        bound = 1.5
        cases = [
            ('manager never answers', 'freeze manager', 'The service manager did not answer.'),
            ('manager quits during a job', 'StopUnit quit', 'The service manager quit'),
            ('job never ends', 'StopUnit hang', 'did not finish with pulseaudio.socket in time'),
            ('session bus never answers', 'freeze bus', 'The session bus did not answer.'),
        ]
        for case, fault, message in cases:
            with self.subTest(case=case):
                buses = PrivateBuses()
                try:
                    env = dict(buses.env, TARNWICK_SYSTEM_DEADLINE_MS=str(int(bound * 1000)))
                    manager = buses.start_user_manager(PULSEAUDIO)
                    if fault == 'freeze manager':
                        buses.freeze_mock('org.freedesktop.systemd1')
                    elif fault == 'freeze bus':
                        buses.freeze_bus('session')
                    else:
                        method, behaviour = fault.split(' ')
                        manager.SetBehaviour(method, 'pulseaudio.socket', behaviour)
                    result, elapsed = self.timed_net('stop', 'audiosrv', env=env)
                finally:
                    buses.close()
                self.assertEqual(result.returncode, 2, result.stdout)
                self.assertIn(message, result.stderr)
                self.assertNotIn('does not exist', result.stderr)
                # The run's bound, and the short one a notice may add.
                self.assertLess(elapsed, bound + 2.5)

    def test_no_bus_is_launched_and_the_user_bus_is_tried(self):
        # With X11 and no session bus named, GLib would start a bus through dbus-launch.
        launcher = tempfile.mkdtemp(dir=self.buses.folder)
        marker = os.path.join(launcher, 'launched')
        with open(os.path.join(launcher, 'dbus-launch'), 'w', encoding='utf-8') as file:
            file.write(f'#!/bin/sh\ntouch {marker}\nexit 1\n')
        os.chmod(os.path.join(launcher, 'dbus-launch'), 0o755)
        env = {key: value for key, value in self.buses.env.items()
               if key != 'DBUS_SESSION_BUS_ADDRESS'}
        env.update(DISPLAY=':0', PATH=launcher + ':' + env.get('PATH', '/usr/bin:/bin'))
        result = self.net('stop', 'audiosrv', env=env)
        self.assertEqual(result.returncode, 2)
        self.assertFalse(os.path.exists(marker), 'a session bus was launched')

        # A session of its own (dbus-run-session) has no user manager; the user bus has.
        self.buses.start_user_bus()
        manager = self.buses.start_user_manager(PULSEAUDIO, kind='user')
        result = self.net('stop', 'audiosrv')
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(self.unit_jobs(manager), [('StopUnit', unit) for unit in PULSEAUDIO])

    def test_the_outcome_is_shown_as_one_notification(self):
        daemon = self.buses.start_notification_daemon()
        manager = self.buses.start_user_manager(PIPEWIRE)
        self.net('stop', 'audiosrv')
        manager.SetBehaviour('StartUnit', 'pipewire.service', 'fail exit-code')
        self.net('start', 'audiosrv')
        notices = [arguments for method, arguments in method_calls(daemon) if method == 'Notify']
        self.assertEqual(len(notices), 2)
        (name, replaces, icon, summary, body, _, hints, _), second = notices
        self.assertEqual((name, replaces, icon), ('Tarnwick', 0, hints['desktop-entry']))
        self.assertEqual(summary, 'The PipeWire sound service was stopped successfully.')
        self.assertEqual(body, '')
        self.assertEqual(second[1], 1, 'the second notice must replace the first')
        self.assertEqual(second[3], 'The PipeWire sound service could not be started.')
        self.assertIn('pipewire.service', second[4])
        self.assertIn('exit-code', second[4])
        self.assertEqual(second[6]['urgency'], 2)


class RealServerTest(unittest.TestCase):
    """Stop and Start against a real PulseAudio, run by the mocked manager as the real one runs
    pulseaudio.service: the speed a user sees on a healthy server."""

    def setUp(self):
        self.buses = PrivateBuses()
        self.addCleanup(self.buses.close)

    def test_stop_and_start_take_under_half_a_second(self):
        folder = self.buses.folder
        config = os.path.join(folder, 'server.pa')
        socket = os.path.join(folder, 'pulse', 'native')
        os.makedirs(os.path.dirname(socket))
        with open(config, 'w', encoding='utf-8') as file:
            file.write('load-module module-null-sink\n'
                       f'load-module module-native-protocol-unix auth-anonymous=1 socket={socket}\n')
        program = {
            'command': ['pulseaudio', '-n', '-F', config, '--daemonize=no', '--exit-idle-time=-1',
                        '--use-pid-file=no', '--log-level=error'],
            'socket': socket,
            'env': {'HOME': folder, 'XDG_RUNTIME_DIR': folder, 'PATH': '/usr/bin:/bin',
                    'DBUS_SESSION_BUS_ADDRESS': 'unix:path=' + os.path.join(folder, 'no-bus')},
        }
        manager = self.buses.start_user_manager([
            ('pulseaudio.socket', 'enabled', 'active'), ('pulseaudio.service', 'enabled', 'inactive')])
        manager.SetBehaviour('StartUnit', 'pulseaudio.service', 'run ' + json.dumps(program))
        manager.SetBehaviour('StopUnit', 'pulseaudio.service', 'run')
        times = {}
        for verb in ('start', 'stop', 'start', 'stop'):
            start = time.monotonic()
            result = subprocess.run([NET, verb, 'audiosrv'], env=self.buses.env,
                                    capture_output=True, text=True, timeout=60, check=False)
            elapsed = time.monotonic() - start
            self.assertEqual(result.returncode, 0, result.stderr)
            times[verb] = max(times.get(verb, 0), elapsed)
        print(f'\nnet start: {times["start"]:.3f} s, net stop: {times["stop"]:.3f} s '
              'against a real PulseAudio', file=sys.stderr)
        self.assertLess(times['start'], 0.5)
        self.assertLess(times['stop'], 0.5)


if __name__ == '__main__':
    NET = sys.argv.pop(1)
    unittest.main()

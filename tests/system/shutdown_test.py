"""`shutdown` against a mocked GNOME session manager, KDE logout prompt and logind on private
buses: each request must reach exactly one of them, and the expected one."""

import subprocess
import sys
import time
import unittest

from private_buses import PrivateBuses, method_calls

SHUTDOWN = None

GNOME_REBOOT = ('gnome', 'Reboot', [])
KDE_REBOOT = ('kde', 'promptReboot', [])
LOGIND_REBOOT = ('logind', 'Reboot', [True])


class ShutdownTest(unittest.TestCase):
    def setUp(self):
        self.buses = PrivateBuses()
        self.addCleanup(lambda: self.buses.close())

    def start_desktop(self, services):
        starters = {'gnome': self.buses.start_gnome_session_manager,
                    'kde': self.buses.start_kde_logout_prompt,
                    'logind': self.buses.start_login_manager}
        return {service: starters[service]() for service in services}

    def shutdown(self, *arguments, env=None):
        env = env or self.buses.env
        self.buses.assert_private(env)
        return subprocess.run([SHUTDOWN, *arguments], env=env, capture_output=True,
                              text=True, timeout=60, check=False)

    def calls(self, mocks):
        return [(service, method, arguments) for service, mock in mocks.items()
                for method, arguments in method_calls(mock)]

    def test_each_request_reaches_exactly_the_expected_service(self):
        cases = [
            (['/r', '/t', '0'], ['gnome', 'kde', 'logind'], GNOME_REBOOT),
            (['/r', '/t', '0'], ['kde', 'logind'], KDE_REBOOT),
            (['/r', '/t', '0'], ['logind'], LOGIND_REBOOT),
            (['/t', '00', '-R'], ['gnome', 'logind'], GNOME_REBOOT),
            (['/r', '/t', '0', '/f'], ['gnome', 'kde', 'logind'], LOGIND_REBOOT),
            (['-F', '-r', '-T', '0'], ['gnome', 'logind'], LOGIND_REBOOT),
        ]
        for arguments, services, expected in cases:
            with self.subTest(arguments=arguments, services=services):
                mocks = self.start_desktop(services)
                result = self.shutdown(*arguments)
                self.assertEqual((result.returncode, result.stdout, result.stderr), (0, '', ''))
                self.assertEqual(self.calls(mocks), [expected])
                self.buses.stop_mocks()

    def test_a_session_that_refuses_is_not_routed_around(self):
        mocks = self.start_desktop(['gnome', 'logind'])
        mocks['gnome'].AddMethod('', 'Reboot', '', '',
                                 'raise dbus.exceptions.DBusException("Not now", '
                                 'name="org.gnome.SessionManager.NotInRunning")')
        result = self.shutdown('/r', '/t', '0')
        self.assertEqual(result.returncode, 2)
        self.assertIn('Not now', result.stderr)
        self.assertEqual(self.calls(mocks), [GNOME_REBOOT])

    def test_without_a_login_manager_it_fails_with_2(self):
        for arguments in (['/r', '/t', '0'], ['/r', '/t', '0', '/f']):
            with self.subTest(arguments=arguments):
                result = self.shutdown(*arguments)
                self.assertEqual(result.returncode, 2)
                self.assertIn('could not be restarted', result.stderr)

    def test_a_service_that_never_answers_is_passed_over_in_time(self):
        bound = 1.5
        cases = [
            # The session manager, or the whole session bus, never answers: the login manager
            # is asked in time.
            ('gnome', ['/r', '/t', '0'], 0, [LOGIND_REBOOT], ''),
            ('session', ['/r', '/t', '0'], 0, [LOGIND_REBOOT], ''),
            ('logind', ['/r', '/t', '0', '/f'], 2, None, 'the login manager did not answer'),
            ('system', ['/r', '/t', '0', '/f'], 2, None, 'the system bus did not answer'),
        ]
        frozen_mocks = {'gnome': 'org.gnome.SessionManager', 'logind': 'org.freedesktop.login1'}
        for frozen, arguments, status, logind_calls, message in cases:
            with self.subTest(frozen=frozen):
                self.buses.close()
                self.buses = PrivateBuses()
                mocks = self.start_desktop(['gnome', 'logind'])
                if frozen in frozen_mocks:
                    self.buses.freeze_mock(frozen_mocks[frozen])
                else:
                    self.buses.freeze_bus(frozen)
                start = time.monotonic()
                result = self.shutdown(*arguments, env=dict(
                    self.buses.env, TARNWICK_SYSTEM_DEADLINE_MS=str(int(bound * 1000))))
                elapsed = time.monotonic() - start
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertIn(message, result.stderr)
                if frozen in ('gnome', 'session'):
                    self.assertEqual(self.calls({'logind': mocks['logind']}), logind_calls)
                # The run's bound, and the short one a notice may add.
                self.assertLess(elapsed, bound + 2.5)

    def test_the_outcome_is_shown_as_a_notification(self):
        daemon = self.buses.start_notification_daemon()
        self.start_desktop(['gnome'])
        self.assertEqual(self.shutdown('/r', '/t', '0').returncode, 0)
        self.assertEqual(self.shutdown('/r', '/t', '0', '/f').returncode, 2)
        notices = [arguments for method, arguments in method_calls(daemon) if method == 'Notify']
        self.assertEqual([notice[0] for notice in notices], ['Tarnwick', 'Tarnwick'])
        self.assertEqual(notices[0][3], 'The desktop was asked to restart the computer.')
        self.assertEqual(notices[1][1], notices[0][1] or 1)
        self.assertEqual(notices[1][3], 'The computer could not be restarted.')
        self.assertNotEqual(notices[1][4], '')

    def test_anything_else_prints_the_usage_and_calls_nobody(self):
        mocks = self.start_desktop(['gnome', 'kde', 'logind'])
        for arguments in ([], ['/r'], ['/r', '/t'], ['/r', '/t', '30'], ['/s', '/t', '0'],
                          ['/r', '/t', '0', '/x'], ['/r', '/r', '/t', '0'], ['r', '/t', '0'],
                          ['/rt', '0'], ['/?']):
            with self.subTest(arguments=arguments):
                result = self.shutdown(*arguments)
                self.assertEqual(result.returncode, 1)
                self.assertTrue(result.stderr.startswith('Usage: shutdown /r /t 0 [/f]'))
        self.assertEqual(self.calls(mocks), [])


if __name__ == '__main__':
    SHUTDOWN = sys.argv.pop(1)
    unittest.main()

"""`shutdown` against a mocked GNOME session manager, KDE logout prompt and logind on private
buses: each request must reach exactly one of them, and the expected one."""

import subprocess
import sys
import unittest

from private_buses import PrivateBuses, method_calls

SHUTDOWN = None

GNOME_REBOOT = ('gnome', 'Reboot', [])
KDE_REBOOT = ('kde', 'promptReboot', [])
LOGIND_REBOOT = ('logind', 'Reboot', [True])


class ShutdownTest(unittest.TestCase):
    def setUp(self):
        self.buses = PrivateBuses()
        self.addCleanup(self.buses.close)

    def start_desktop(self, services):
        starters = {'gnome': self.buses.start_gnome_session_manager,
                    'kde': self.buses.start_kde_logout_prompt,
                    'logind': self.buses.start_login_manager}
        return {service: starters[service]() for service in services}

    def shutdown(self, *arguments):
        self.buses.assert_private(self.buses.env)
        return subprocess.run([SHUTDOWN, *arguments], env=self.buses.env, capture_output=True,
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

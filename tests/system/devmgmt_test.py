"""`devmgmt.msc` with a PATH of stub programs: it opens the first sound device view it finds."""

import os
import subprocess
import sys
import tempfile
import time
import unittest

from private_buses import PrivateBuses, method_calls

DEVMGMT = None
VIEWS = ['pavucontrol', 'gnome-control-center', 'kcmshell6', 'kcmshell5', 'systemsettings']

STUB = '''#!/bin/sh
for argument in "$@"; do printf '%s\\n' "$argument"; done > "{log}.tmp"
/bin/mv "{log}.tmp" "{log}"
'''


class DevmgmtTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory(prefix='tarnwick-devmgmt-')
        self.addCleanup(folder.cleanup)
        self.folder = folder.name
        # Its notices go to a private session bus, never to the machine's.
        self.buses = PrivateBuses()
        self.addCleanup(self.buses.close)

    def install(self, programs):
        """A folder of stubs for PATH; each stub leaves its arguments in self.logs."""
        bin_folder = tempfile.mkdtemp(dir=self.folder)
        self.logs = tempfile.mkdtemp(dir=self.folder)
        for program in programs:
            stub = os.path.join(bin_folder, program)
            with open(stub, 'w', encoding='utf-8') as file:
                file.write(STUB.format(log=os.path.join(self.logs, program)))
            os.chmod(stub, 0o755)
        return bin_folder

    def devmgmt(self, path, cwd=None):
        env = dict(self.buses.env)
        if path is None:
            env.pop('PATH', None)
        else:
            env['PATH'] = path
        return subprocess.run([DEVMGMT], env=env, capture_output=True, text=True, timeout=30,
                              check=False, cwd=cwd)

    def wait_for_log(self, program):
        log = os.path.join(self.logs, program)
        for _ in range(200):
            if os.path.exists(log):
                with open(log, encoding='utf-8') as file:
                    return file.read().splitlines()
            time.sleep(0.025)
        self.fail(f'{program} was never started')

    def test_opens_the_first_view_found(self):
        cases = [
            (['pavucontrol', 'gnome-control-center', 'kcmshell6'], 'pavucontrol', []),
            (['gnome-control-center', 'kcmshell6', 'systemsettings'], 'gnome-control-center',
             ['sound']),
            (['kcmshell6', 'kcmshell5', 'systemsettings'], 'kcmshell6', ['kcm_pulseaudio']),
            (['kcmshell5', 'systemsettings'], 'kcmshell5', ['kcm_pulseaudio']),
            (['systemsettings'], 'systemsettings', ['kcm_pulseaudio']),
        ]
        for installed, opened, arguments in cases:
            with self.subTest(installed=installed):
                result = self.devmgmt(self.install(installed))
                self.assertEqual((result.returncode, result.stderr), (0, ''))
                self.assertEqual(self.wait_for_log(opened), arguments)
                self.assertEqual(os.listdir(self.logs), [opened])

    def test_without_any_view_it_says_so_and_fails_with_2(self):
        daemon = self.buses.start_notification_daemon()
        result = self.devmgmt(self.install(['pulseaudio', 'gnome-shell']))
        self.assertEqual(result.returncode, 2)
        self.assertIn('pavucontrol', result.stderr)
        notices = [arguments for method, arguments in method_calls(daemon) if method == 'Notify']
        self.assertEqual([(notice[0], notice[3]) for notice in notices],
                         [('Tarnwick', 'No view of the sound devices is installed.')])
        self.assertIn('pavucontrol', notices[0][4])

    def test_a_view_in_the_current_folder_is_never_run(self):
        # PATH unset, empty, with an empty entry or a relative one: each names the current
        # folder to a PATH search, where a planted view waits.
        planted = self.install(['pavucontrol'])
        # Unset PATH means the system's folders, which must hold no view of their own here.
        system_has_view = any(os.path.exists(os.path.join(folder, view))
                              for folder in ('/bin', '/usr/bin') for view in VIEWS)
        for path in ([] if system_has_view else [None]) + ['', ':/nonexistent', '/nonexistent::',
                                                            '.']:
            with self.subTest(path=path):
                result = self.devmgmt(path, cwd=planted)
                self.assertEqual(result.returncode, 2, result.stderr)
                time.sleep(0.1)
                self.assertEqual(os.listdir(self.logs), [])


if __name__ == '__main__':
    DEVMGMT = os.path.abspath(sys.argv.pop(1))
    unittest.main()

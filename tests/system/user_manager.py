"""A systemd user manager as a python3-dbusmock template: units with their file state, active
state and last result, jobs reported by JobRemoved, ResetFailedUnit, and per unit and job a way
to misbehave. A unit may also stand for a real program, started and stopped by its jobs."""

import json
import os
import socket
import subprocess

import dbus
from gi.repository import GLib

from dbusmock import MOCK_IFACE, mockobject

BUS_NAME = 'org.freedesktop.systemd1'
MAIN_OBJ = '/org/freedesktop/systemd1'
MAIN_IFACE = 'org.freedesktop.systemd1.Manager'
UNIT_IFACE = 'org.freedesktop.systemd1.Unit'
SYSTEM_BUS = False

NO_SUCH_UNIT = 'org.freedesktop.systemd1.NoSuchUnit'


def load(mock, _parameters):
    mock.next_job_id = 1
    mock.units = {}
    mock.behaviours = {}
    mock.programs = {}
    mock.AddProperties(MAIN_IFACE, {'Version': 'v252'})


def result_interface(name):
    return 'org.freedesktop.systemd1.' + ('Socket' if name.endswith('.socket') else 'Service')


def unit_object(manager, name):
    if str(name) not in manager.units:
        raise dbus.exceptions.DBusException(f'Unit {name} not loaded.', name=NO_SUCH_UNIT)
    return mockobject.objects[manager.units[str(name)]]


def set_state(manager, name, active, result=None):
    unit = unit_object(manager, name)
    unit.UpdateProperties(UNIT_IFACE, {'ActiveState': active})
    if result is not None:
        unit.UpdateProperties(result_interface(name), {'Result': result})


def state_of(manager, name):
    return unit_object(manager, name).Get(UNIT_IFACE, 'ActiveState')


def new_job(manager):
    job_id = manager.next_job_id
    manager.next_job_id += 1
    return job_id, f'{MAIN_OBJ}/job/{job_id}'


def finish_job(manager, job, name, result):
    manager.EmitSignal(MAIN_IFACE, 'JobRemoved', 'uoss', [job[0], job[1], name, result])
    return False


def finish_later(manager, job, name, result):
    GLib.timeout_add(0, finish_job, manager, job, name, result)


def accepts(path):
    try:
        with socket.socket(socket.AF_UNIX) as client:
            client.connect(path)
        return True
    except OSError:
        return False


def start_program(manager, job, name, program):
    """The unit's job ends once the program takes connections on its socket, as a service that
    tells the manager it is ready does."""
    manager.programs[name] = subprocess.Popen(program['command'], env=program.get('env'),
                                              stdout=subprocess.DEVNULL,
                                              stderr=subprocess.DEVNULL)
    deadline = GLib.get_monotonic_time() + 10_000_000

    def poll():
        if accepts(program['socket']) or GLib.get_monotonic_time() > deadline:
            set_state(manager, name, 'active', 'success')
            finish_job(manager, job, name, 'done')
            return False
        return True
    GLib.timeout_add(5, poll)


def stop_program(manager, name):
    process = manager.programs.pop(name, None)
    if process:
        process.terminate()
        process.wait()


def run_job(manager, method, name):
    unit_object(manager, name)
    job = new_job(manager)
    behaviour, argument = manager.behaviours.get((str(method), str(name)), ('ok', ''))
    starting = method == 'StartUnit'
    if behaviour == 'hang':
        return job[1]
    if behaviour == 'quit':
        GLib.timeout_add(50, os._exit, 0)
        return job[1]
    if behaviour == 'limit' and state_of(manager, name) == 'failed':
        set_state(manager, name, 'failed', 'start-limit-hit')
        finish_later(manager, job, name, 'failed')
    elif behaviour == 'fail':
        set_state(manager, name, 'failed', argument)
        finish_later(manager, job, name, 'failed')
    elif behaviour == 'run' and starting:
        start_program(manager, job, name, json.loads(argument))
    else:
        if behaviour == 'run':
            stop_program(manager, name)
        set_state(manager, name, 'active' if starting else 'inactive', 'success')
        finish_later(manager, job, name, 'done')
        if behaviour == 'fail-after':
            delay, result = argument.split(' ')
            GLib.timeout_add(int(delay), set_state, manager, name, 'failed', result)
    return job[1]


@dbus.service.method(MAIN_IFACE, in_signature='ss', out_signature='o')
def StartUnit(self, name, _mode):
    return run_job(self, 'StartUnit', name)


@dbus.service.method(MAIN_IFACE, in_signature='ss', out_signature='o')
def StopUnit(self, name, _mode):
    return run_job(self, 'StopUnit', name)


@dbus.service.method(MAIN_IFACE, in_signature='s', out_signature='')
def ResetFailedUnit(self, name):
    if state_of(self, name) == 'failed':
        set_state(self, name, 'inactive', 'success')


@dbus.service.method(MAIN_IFACE, in_signature='s', out_signature='o')
def GetUnit(self, name):
    unit_object(self, name)
    return self.units[str(name)]


@dbus.service.method(MAIN_IFACE, in_signature='s', out_signature='o')
def LoadUnit(self, name):
    return GetUnit(self, name)


@dbus.service.method(MAIN_IFACE, in_signature='', out_signature='')
def Subscribe(self):
    pass


@dbus.service.method(MOCK_IFACE, in_signature='sss')
def AddUnit(self, name, file_state, active_state):
    """A unit whose file is there, enabled or not, and active or not."""
    path = f'{MAIN_OBJ}/unit/' + ''.join(c if c.isalnum() else '_' for c in name)
    self.units[str(name)] = path
    self.AddObject(path, UNIT_IFACE, {
        'Id': name, 'Names': [name], 'LoadState': 'loaded', 'ActiveState': active_state,
        'UnitFileState': file_state,
    }, [])
    mockobject.objects[path].AddProperties(result_interface(name), {'Result': 'success'})


@dbus.service.method(MOCK_IFACE, in_signature='sss')
def SetBehaviour(self, method, name, behaviour):
    """How the job of `method` on the unit goes: 'ok'; 'fail RESULT'; 'fail-after MS RESULT'
    (it starts, then fails); 'limit' (a failed unit stays refused until reset); 'hang' (never
    ends); 'quit' (the manager exits); 'run JSON' (a real program, {command, socket, env})."""
    kind, _, argument = str(behaviour).partition(' ')
    self.behaviours[(str(method), str(name))] = (kind, argument)

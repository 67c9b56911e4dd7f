"""Runs the screen reader with every line of its debug file written out at once, so that
a test sees each utterance as it is spoken rather than when a buffer fills; and alone in
its private desktop session.

    orca_flushing.py SCREEN_READER [ARGUMENTS...]

The screen reader looks for other copies of itself among all the user's processes: it
refuses to start beside one, or with --replace ends every one, the user's own reader and
the reader of a test running in another session included. Here it only ever meets the
session it was started in, so it is told that there are none.
"""

import sys

from orca import debug

_println = debug.println


def println(*args, **kwargs):
    _println(*args, **kwargs)
    if debug.debugFile:
        debug.debugFile.flush()


debug.println = println
sys.argv = sys.argv[1:]
with open(sys.argv[0]) as launcher:
    code = compile(launcher.read(), sys.argv[0], "exec")
launcher_globals = {"__name__": "orca_launcher", "__file__": sys.argv[0]}
exec(code, launcher_globals)
launcher_globals["otherOrcas"] = lambda: []
sys.exit(launcher_globals["main"]())

"""Runs the screen reader with every line of its debug file written out at once, so that
a test sees each utterance as it is spoken rather than when a buffer fills.

    orca_flushing.py SCREEN_READER [ARGUMENTS...]
"""

import runpy
import sys

from orca import debug

_println = debug.println


def println(*args, **kwargs):
    _println(*args, **kwargs)
    if debug.debugFile:
        debug.debugFile.flush()


debug.println = println
sys.argv = sys.argv[1:]
runpy.run_path(sys.argv[0], run_name="__main__")

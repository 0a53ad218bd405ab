"""Starts Debian's Orca for a test, as `orca --debug-file FILE` does, with
two differences. It leaves every other Orca of the user alone: /usr/bin/orca
refuses to start beside one, and with --replace it kills it, and a
developer's own screen reader must not fall silent because a test ran. And
it writes its record line by line, so that the test reads each utterance
when it is spoken.

usage: start_orca.py SETTINGS_DIR RECORD_FILE
"""

import sys

from orca import debug

debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[2], "w", buffering=1)

from orca import orca  # noqa: E402  (after the record is set up)

manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())

"""Starts Orca with the preferences folder given, as /usr/bin/orca does.

/usr/bin/orca refuses to start while any process of the same user is called "orca", whatever
display it serves, so a test run could not start beside another one or a developer's own screen
reader. This starts Orca's main loop directly, under its own process name.

    startorca.py <preferences folder>
"""
import sys

from orca import orca

manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {})
sys.path.insert(0, manager.getPrefsDir())  # where orca-customizations.py finds its module
sys.exit(orca.main())

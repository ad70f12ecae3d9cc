# Orca's customizations for the tests: speech goes to capturespeech.py, which lies beside this
# file in the preferences folder, instead of to speech-dispatcher.
import orca.settings

orca.settings.speechServerFactory = "capturespeech"
orca.settings.speechFactoryModules = ["capturespeech"]

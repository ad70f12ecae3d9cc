"""A speech server for Orca that writes what Orca says to a file instead of a synthesiser.

Each utterance is appended as one line, "<kind>\t<text>", to the file named by
$QUARNIX_SPEECH_FILE: kind "say" for speech, "char" for a character spoken alone, "echo" for a
key echoed. Nothing is cut short when the next key interrupts: what a synthesiser would drop is
still written. Selected by orca-customizations.py in Orca's preferences folder.
"""
import os

from orca import chnames, speechserver

_OUT = open(os.environ["QUARNIX_SPEECH_FILE"], "a", buffering=1, encoding="utf-8")


def _write(kind, text):
    text = " ".join(str(text).split())
    if text:
        _OUT.write("%s\t%s\n" % (kind, text))


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "Capture to file"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        pass

    def getInfo(self):
        return ["Capture to file", "capture"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            _write("say", text)

    def speakCharacter(self, character, acss=None):
        _write("char", chnames.getCharacterName(character) or character)

    def speakKeyEvent(self, event, acss=None):
        _write("echo", event.getKeyName())

    def sayAll(self, utteranceIterator, progressCallback):
        for context, _ in utteranceIterator:
            _write("say", context.utterance)
            context.currentOffset = context.endOffset
            progressCallback(context.copy(), speechserver.SayAllContext.COMPLETED)

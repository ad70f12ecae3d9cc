// Qt's messages as the game reads them: its fatal messages turned into one line on standard error
// that names what went wrong (a platform that cannot load, no display or Wayland socket to reach,
// memory that ran short), a thread Qt cannot start ended the same way rather than waited on for
// ever, and the platform's own warnings kept for the line that follows them. Every other message
// goes on to Qt's own handler.
#include "qtmessages.h"

#include "fatalinternal.h"
#include "fatalreport.h"

#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <pthread.h>
#include <string>

namespace quarnix {

namespace {
QtMessageHandler qtdefaulthandler = nullptr;

// Qt's warnings about its platform plugin, which its fatal message does not repeat.
QStringList& platformnotes() {
    static QStringList notes;
    return notes;
}

// What the Wayland platform says, with no category, when it cannot reach the compositor:
// "Failed to create wl_display (Connection refused)".
const QString waylandfailure = QStringLiteral("^Failed to create wl_display(?: \\((.*)\\))?");

// The socket the Wayland client library tries: WAYLAND_DISPLAY (wayland-0 if unset), in
// XDG_RUNTIME_DIR unless it is a path of its own.
QString waylandsocket() {
    QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty()) {
        name = QStringLiteral("wayland-0");
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (name.startsWith(QLatin1Char('/')) || runtime.isEmpty()) {
        return name;
    }
    return runtime + QLatin1Char('/') + name;
}

std::string qtfatalline(const QString& message, bool nomemory) {
    const QString first = message.section(QLatin1Char('\n'), 0, 0);
    if (!message.contains(QStringLiteral("platform plugin"))) {
        return "Qt cannot go on: " + first.toStdString();
    }
    static const QRegularExpression named(QStringLiteral("platform plugin \"([^\"]*)\""));
    static const QRegularExpression nodisplay(QStringLiteral("could not connect to display ?(.*)"));
    static const QRegularExpression nowayland(waylandfailure);
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    QString reason = first;
    for (const QString& note : platformnotes()) {
        if (const QRegularExpressionMatch wayland = nowayland.match(note); wayland.hasMatch()) {
            const QString cause = wayland.captured(1);
            return "no Wayland display could be opened at " + waylandsocket().toStdString() +
                   (cause.isEmpty() ? std::string() : " (" + cause.toStdString() + ")") +
                   ": is WAYLAND_DISPLAY set to a running one?";
        }
        if (const QRegularExpressionMatch display = nodisplay.match(note); display.hasMatch()) {
            const QString where = display.captured(1).trimmed();
            return "no display could be opened" +
                   (where.isEmpty() ? std::string() : " at " + where.toStdString()) +
                   ": is DISPLAY or WAYLAND_DISPLAY set to a running one?";
        }
        if (const QRegularExpressionMatch plugin = named.match(note); plugin.hasMatch()) {
            platform = plugin.captured(1);
            reason = note;
        }
    }
    if (nomemory) {
        // Qt says only that the plugin it found could not be loaded.
        return "not enough memory to load the platform \"" + platform.toStdString() + '"';
    }
    for (const QString& line : message.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QStringLiteral("Available platform plugins"))) {
            reason += QStringLiteral(" (") + line.trimmed() + QLatin1Char(')');
        }
    }
    return "the platform \"" + platform.toStdString() +
           "\" cannot be loaded: " + reason.toStdString();
}

// Writes the line that ends the game for Qt, unless a report is under way and has written its
// own, and ends it.
[[noreturn]] void endforqt(const std::string& line) {
    fatal::endifreporting();
    fatal::nocorefile();
    std::fflush(stderr);
    writeerrorline("Quarnix: " + line);
    std::fflush(nullptr);
    std::_Exit(1);
}

// The address space a new thread takes: its stack, as the C library sizes it for threads
// started without a size of their own, as Qt's are.
std::size_t threadstackbytes() {
    std::size_t bytes = std::size_t{8} << 20;
    pthread_attr_t attributes;
    if (::pthread_getattr_default_np(&attributes) == 0) {
        ::pthread_attr_getstacksize(&attributes, &bytes);
        ::pthread_attr_destroy(&attributes);
    }
    return bytes;
}

// Qt's word that a thread could not be started ("QThread::start: Thread creation error
// (Resource temporarily unavailable)"): the line that ends the game, or nothing for any other
// message. Qt goes on without the thread, and what waits for it (the desktop bus, a picture
// scaled in parts) would wait for ever.
std::optional<std::string> threadfailure(const QString& message) {
    static const QRegularExpression failed(
        QStringLiteral("^QThread::start: Thread creation error(?: \\((.*)\\))?"));
    const QRegularExpressionMatch match = failed.match(message);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // What ran short is read before the reserve is given back, which would hide it.
    if (fatal::memoryshort(threadstackbytes())) {
        return "not enough memory to start a thread";
    }
    const QString cause = match.captured(1);
    return "a thread cannot be started" +
           (cause.isEmpty() ? std::string() : ": " + cause.toStdString());
}

void qtmessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (const std::optional<std::string> failure = threadfailure(message)) {
        fatal::givebackreserve();
        endforqt(*failure);
    }
    if (type != QtFatalMsg) {
        static const QRegularExpression nowayland(waylandfailure);
        if ((context.category != nullptr &&
             QLatin1String(context.category).startsWith(QLatin1String("qt.qpa"))) ||
            nowayland.match(message).hasMatch()) {
            // The last few are enough: the platform's failure comes right after them.
            QStringList& notes = platformnotes();
            notes.append(message.section(QLatin1Char('\n'), 0, 0));
            if (notes.size() > 16) {
                notes.removeFirst();
            }
        }
        qtdefaulthandler(type, context, message);
        return;
    }
    endforqt(qtfatalline(message, fatal::memoryshort()));
}
} // namespace

void installqtfatalhandler() {
    qtdefaulthandler = qInstallMessageHandler(qtmessage);
}

} // namespace quarnix

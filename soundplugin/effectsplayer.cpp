// The sound player: every sound file as one of Qt's sound effects, in a thread of its own, so
// that no frame ever waits for the sound server. A server that is slow to answer, or never
// does, holds up only this thread; until it has answered and every file is loaded, sounds are
// dropped. What goes wrong costs only the sound, and is said in one line on standard error,
// the first time: no server, one that never answers, one that goes away, a file missing or
// broken (named; the other sounds still play). Built as a plugin of its own, loaded once the
// window shows, so that Qt's multimedia library is never on the way to the first frame.
#include "files/regularfile.h"
#include "health/fatalreport.h"
#include "sound/soundout.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <cstring>
#include <map>
#include <string>

namespace quarnix {

namespace {

constexpr std::int64_t largestsoundfile = std::int64_t{1} << 20;
constexpr std::chrono::seconds serverpatience{4};

// One line on standard error, the first time sound fails.
class soundtrouble {
  public:
    void report(const std::string& problem) {
        if (!reported_.exchange(true)) {
            writeerrorline("Quarnix: no sound: " + problem + "; playing on silently");
        }
    }

  private:
    std::atomic<bool> reported_{false};
};

soundtrouble trouble;
QtMessageHandler earlier = nullptr;

// Qt's multimedia library says what goes wrong with the sound server in warnings of its own,
// a line for each failed connection or stream: they are the one line above, said once.
void soundwarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool multimedia = QByteArray(context.category).startsWith("qt.multimedia") ||
                            message.startsWith(QLatin1String("PulseAudioService")) ||
                            message.startsWith(QLatin1String("QPulseAudio")) ||
                            message.startsWith(QLatin1String("QAudioSink")) ||
                            message.startsWith(QLatin1String("QSoundEffect"));
    if (type == QtWarningMsg && multimedia) {
        trouble.report(message.toStdString());
        return;
    }
    earlier(type, context, message);
}

// What is wrong with a sound file, or nothing: a regular file of a sensible size that says it
// is a WAV.
std::string fileproblem(const std::string& path) {
    std::string problem;
    std::optional<regularfile> file = regularfile::open(path, problem);
    if (!file) {
        return problem;
    }
    if (file->size() > largestsoundfile) {
        return "is larger than any of the game's sounds";
    }
    char header[12] = {};
    if (file->read(header, sizeof header, problem) != static_cast<std::int64_t>(sizeof header)) {
        return problem.empty() ? "is cut short" : problem;
    }
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) {
        return "is not a WAV sound";
    }
    return {};
}

// Lives in the player's thread: everything that may wait for the sound server waits there.
class effects final : public QObject {
  public:
    effects(std::string folder, std::atomic<bool>& ready)
        : folder_(std::move(folder)), ready_(ready) {}

    void load() {
        if (QMediaDevices::defaultAudioOutput().isNull()) {
            trouble.report("no sound server answers");
            return;
        }
        bool named = false;
        for (const sounds::soundcall& call : sounds::allsounds()) {
            const std::string file = sounds::soundfile(call);
            const std::string path = folder_ + "/" + file;
            if (const std::string problem = fileproblem(path); !problem.empty()) {
                if (!named) {
                    writeerrorline("Quarnix: " + file + ": " + problem + "; not played");
                    named = true;
                }
                continue;
            }
            auto* effect = new QSoundEffect(this);
            QObject::connect(effect, &QSoundEffect::statusChanged, this, [effect, file] {
                if (effect->status() == QSoundEffect::Error) {
                    trouble.report(file + " cannot be played");
                }
            });
            effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
            effects_[file] = effect;
        }
        ready_ = true;
    }

    void play(const sounds::soundcall& call) {
        const auto found = effects_.find(sounds::soundfile(call));
        if (found != effects_.end()) {
            found->second->play();
        }
    }

    // The effects go before Qt's multimedia library does, then the thread ends.
    void unload() {
        ready_ = false;
        for (auto& [file, effect] : effects_) {
            delete effect;
        }
        effects_.clear();
        QThread::currentThread()->quit();
    }

  private:
    std::string folder_;
    std::atomic<bool>& ready_;
    std::map<std::string, QSoundEffect*> effects_;
};

class effectsplayer final : public soundout {
  public:
    explicit effectsplayer(const std::string& folder) : effects_(folder, ready_) {
        earlier = qInstallMessageHandler(soundwarnings);
        thread_.setObjectName(QStringLiteral("sound"));
        effects_.moveToThread(&thread_);
        thread_.start();
        QMetaObject::invokeMethod(
            &effects_, [this] { effects_.load(); }, Qt::QueuedConnection);
        // A server that takes the connection and never answers holds the thread for good.
        QTimer::singleShot(serverpatience, qApp, [this] {
            if (!ready_) {
                trouble.report("the sound server does not answer");
            }
        });
    }

    void play(const sounds::soundcall& call) override {
        if (!ready_) {
            return;
        }
        QMetaObject::invokeMethod(
            &effects_, [this, call] { effects_.play(call); }, Qt::QueuedConnection);
    }

    // Unloaded in its own thread, if the thread answers in time.
    bool stop() override {
        ready_ = false;
        QMetaObject::invokeMethod(
            &effects_, [this] { effects_.unload(); }, Qt::QueuedConnection);
        return thread_.wait(std::chrono::milliseconds(250));
    }

  private:
    std::atomic<bool> ready_{false};
    effects effects_;
    QThread thread_;
};

} // namespace

} // namespace quarnix

// Made once and kept for the life of the program: its thread may be held by a server that never
// answers, and a running thread is never destroyed.
extern "C" Q_DECL_EXPORT quarnix::soundout* quarnix_makesoundout(const char* gamefolder) {
    static quarnix::soundout* const player = new quarnix::effectsplayer(gamefolder);
    return player;
}

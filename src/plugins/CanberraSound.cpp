// Sound output through the desktop's event-sound library: the sound server
// (PulseAudio, PipeWire) when there is one, ALSA otherwise. A sound is read
// from its file by the library when it plays.
//
// The library is called on a thread of its own. Starting a sound asks the sound
// server for a stream and waits for its answer: a millisecond or more at each
// click, which the window would otherwise spend before it draws the new photo.
#include "app/SoundOutput.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QThreadPool>

#include <canberra.h>

#include <atomic>
#include <future>
#include <type_traits>
#include <utility>

namespace {

class CanberraSound;

// How a play that did not start ended.
enum class PlayFailure { NoOutput, Unreadable, Other };

// The library's context, opened on the library's thread at the first need. The
// plays and their ends are told to the sounds on the thread the output lives in.
class CanberraOutput final : public QObject, public Kaminor::SoundOutput {
public:
    CanberraOutput()
        : m_name(QCoreApplication::applicationName().toUtf8())
    {
        // One thread, kept while the program runs: the calls in the order given.
        m_library.setMaxThreadCount(1);
        m_library.setExpiryTimeout(-1);
    }
    ~CanberraOutput() override
    {
        // Ends reported while the context goes are not passed on; plays not
        // started yet are dropped.
        m_closing = true;
        m_library.clear();
        m_library.start([this] { closeContext(); });
        m_library.waitForDone();
    }

    bool hasOutput() const override;
    Kaminor::SoundClip* load(const QString& path, QObject* parent) override;

    // Starts the file under a new play id. The sound hears of its end, or of
    // its failure to start, later, from the event loop.
    uint32_t play(const QByteArray& file, CanberraSound* sound);
    void cancel(uint32_t id)
    {
        m_playing.remove(id);
        m_library.start([this, id] {
            if (m_context)
                ca_context_cancel(m_context, id);
        });
    }

private:
    enum class Output { Unknown, Open, Missing };

    // On the library's thread.
    bool openContext() const;
    void closeContext();
    void start(uint32_t id, const QByteArray& file);
    static void onFinished(ca_context*, uint32_t id, int, void* output);

    // On the output's thread.
    void finished(uint32_t id);
    void failed(uint32_t id, PlayFailure why);
    void opened(bool open) const;

    const QByteArray m_name; // the application's, as the sound server lists it
    // Touched only on the library's thread; opened at the first need, which may be a question.
    mutable ca_context* m_context = nullptr;

    // Touched only on the output's thread.
    mutable Output m_output = Output::Unknown;
    // After a failed open, the next try waits: a sound server may come up later.
    mutable QDeadlineTimer m_retry;
    mutable bool m_reopening = false;
    uint32_t m_lastId = 0;
    QHash<uint32_t, QPointer<CanberraSound>> m_playing;

    std::atomic<bool> m_closing{false};
    mutable QThreadPool m_library;
};

class CanberraSound final : public Kaminor::SoundClip {
public:
    CanberraSound(CanberraOutput& output, const QString& path, QObject* parent)
        : SoundClip(parent)
        , m_output(output)
    {
        if (!path.isEmpty() && QFileInfo(path).isFile())
            m_file = path;
    }
    QString file() const override { return m_file; }
    State state() const override
    {
        if (m_file.isEmpty())
            return State::Empty;
        return m_unreadable ? State::Failed : State::Ready;
    }
    bool isPlaying() const override { return m_id != 0; }

    // Again from the start when it is still playing.
    void play() override
    {
        if (m_file.isEmpty() || m_unreadable)
            return;
        if (m_id)
            m_output.cancel(m_id);
        m_id = m_output.play(QFile::encodeName(m_file), this);
    }

    SoundClip* playCopy() override
    {
        auto* copy = new CanberraSound(m_output, m_file, this);
        copy->m_deleteWhenDone = true;
        copy->play();
        if (!copy->isPlaying()) {
            delete copy;
            return nullptr;
        }
        return copy;
    }

    void finished(bool unreadable)
    {
        m_id = 0;
        m_unreadable = m_unreadable || unreadable;
        if (m_deleteWhenDone)
            deleteLater();
    }

private:
    CanberraOutput& m_output;
    QString m_file;
    uint32_t m_id = 0;
    bool m_unreadable = false;
    bool m_deleteWhenDone = false;
};

Kaminor::SoundClip* CanberraOutput::load(const QString& path, QObject* parent)
{
    return new CanberraSound(*this, path, parent);
}

bool CanberraOutput::hasOutput() const
{
    switch (m_output) {
    case Output::Open:
        return true;
    case Output::Unknown: {
        // The first time, the answer waits for the opening, which connects to
        // the sound server.
        std::promise<bool> answer;
        std::future<bool> open = answer.get_future();
        m_library.start([this, &answer] { answer.set_value(openContext()); });
        opened(open.get());
        return m_output == Output::Open;
    }
    case Output::Missing:
        // Tried again in the background once the wait is over; sounds stay
        // silent meanwhile.
        if (m_retry.hasExpired() && !m_reopening) {
            m_reopening = true;
            m_library.start([this] {
                const bool open = openContext();
                QMetaObject::invokeMethod(
                    const_cast<CanberraOutput*>(this), [this, open] { opened(open); }, Qt::QueuedConnection);
            });
        }
        return false;
    }
    return false;
}

void CanberraOutput::opened(bool open) const
{
    m_reopening = false;
    m_output = open ? Output::Open : Output::Missing;
    if (!open)
        m_retry.setRemainingTime(10000);
}

uint32_t CanberraOutput::play(const QByteArray& file, CanberraSound* sound)
{
    if (++m_lastId == 0) // 0 is no play
        ++m_lastId;
    const uint32_t id = m_lastId;
    m_playing.insert(id, sound);
    m_library.start([this, id, file] { start(id, file); });
    return id;
}

bool CanberraOutput::openContext() const
{
    if (m_context)
        return true;
    ca_context* c = nullptr;
    if (ca_context_create(&c) != CA_SUCCESS)
        return false;
    ca_context_change_props(c, CA_PROP_APPLICATION_NAME, m_name.constData(), CA_PROP_MEDIA_ROLE, "event", nullptr);
    if (ca_context_open(c) != CA_SUCCESS) {
        ca_context_destroy(c);
        return false;
    }
    m_context = c;
    return true;
}

void CanberraOutput::closeContext()
{
    if (!m_context)
        return;
    ca_context_destroy(m_context);
    m_context = nullptr;
}

void CanberraOutput::start(uint32_t id, const QByteArray& file)
{
    const auto fail = [this, id](PlayFailure why) {
        QMetaObject::invokeMethod(this, [this, id, why] { failed(id, why); }, Qt::QueuedConnection);
    };
    if (!openContext()) {
        fail(PlayFailure::NoOutput);
        return;
    }
    ca_proplist* props = nullptr;
    if (ca_proplist_create(&props) != CA_SUCCESS) {
        fail(PlayFailure::Other);
        return;
    }
    ca_proplist_sets(props, CA_PROP_MEDIA_FILENAME, file.constData());
    // Played again and again: the sound server may keep it.
    ca_proplist_sets(props, CA_PROP_CANBERRA_CACHE_CONTROL, "volatile");
    const int result = ca_context_play_full(m_context, id, props, &CanberraOutput::onFinished, this);
    ca_proplist_destroy(props);
    switch (result) {
    case CA_SUCCESS:
        return;
    case CA_ERROR_NOTFOUND:
    case CA_ERROR_CORRUPT:
    case CA_ERROR_NOTSUPPORTED:
    case CA_ERROR_TOOBIG:
    case CA_ERROR_ACCESS:
        fail(PlayFailure::Unreadable);
        return;
    case CA_ERROR_DISCONNECTED:
    case CA_ERROR_STATE:
    case CA_ERROR_FORKED:
        // The sound server went away: the next sound opens anew.
        closeContext();
        fail(PlayFailure::Other);
        return;
    default:
        fail(PlayFailure::Other);
        return;
    }
}

void CanberraOutput::onFinished(ca_context*, uint32_t id, int, void* output)
{
    auto* self = static_cast<CanberraOutput*>(output);
    if (self->m_closing)
        return;
    // Called on one of the library's threads, or within its call, where
    // nothing of ours may be touched.
    QMetaObject::invokeMethod(self, [self, id] { self->finished(id); }, Qt::QueuedConnection);
}

void CanberraOutput::finished(uint32_t id)
{
    if (const QPointer<CanberraSound> sound = m_playing.take(id))
        sound->finished(false);
}

void CanberraOutput::failed(uint32_t id, PlayFailure why)
{
    if (why == PlayFailure::NoOutput)
        opened(false);
    if (const QPointer<CanberraSound> sound = m_playing.take(id))
        sound->finished(why == PlayFailure::Unreadable);
}

} // namespace

extern "C" Q_DECL_EXPORT Kaminor::SoundOutput* kaminor_sound_output_v1()
{
    static CanberraOutput output;
    return &output;
}
static_assert(std::is_same_v<decltype(&kaminor_sound_output_v1), KaminorSoundEntry>);

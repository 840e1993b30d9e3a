// Sound output through the desktop's event-sound library: the sound server
// (PulseAudio, PipeWire) when there is one, ALSA otherwise. A sound is read
// from its file by the library when it plays.
#include "app/SoundOutput.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>

#include <canberra.h>

#include <atomic>
#include <type_traits>
#include <utility>

namespace {

class CanberraSound;

// The library's context, opened at the first need. Ends of plays come back on
// the library's own thread and are handed to the sounds on this one.
class CanberraOutput final : public QObject, public Kaminor::SoundOutput {
public:
    ~CanberraOutput() override { close(); }

    bool hasOutput() const override { return context() != nullptr; }
    Kaminor::SoundClip* load(const QString& path, QObject* parent) override;

    // Starts the file under a new play id; 0 when it could not start.
    uint32_t play(const QByteArray& file, CanberraSound* sound, bool* unreadable);
    void cancel(uint32_t id)
    {
        m_playing.remove(id);
        if (m_context)
            ca_context_cancel(m_context, id);
    }

private:
    ca_context* context() const;
    void close();
    static void onFinished(ca_context*, uint32_t id, int, void* output);
    void finished(uint32_t id);

    // Opened at the first need, which may be a question.
    mutable ca_context* m_context = nullptr;
    // After a failed open, the next try waits: a sound server may come up later.
    mutable QDeadlineTimer m_retry;
    uint32_t m_lastId = 0;
    QHash<uint32_t, QPointer<CanberraSound>> m_playing;
    std::atomic<bool> m_closing{false};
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
        m_id = m_output.play(QFile::encodeName(m_file), this, &m_unreadable);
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

    void finished()
    {
        m_id = 0;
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

ca_context* CanberraOutput::context() const
{
    if (m_context || !m_retry.hasExpired())
        return m_context;
    ca_context* c = nullptr;
    if (ca_context_create(&c) != CA_SUCCESS)
        return nullptr;
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    ca_context_change_props(c, CA_PROP_APPLICATION_NAME, name.constData(), CA_PROP_MEDIA_ROLE, "event", nullptr);
    if (ca_context_open(c) != CA_SUCCESS) {
        ca_context_destroy(c);
        m_retry.setRemainingTime(10000);
        return nullptr;
    }
    m_context = c;
    return m_context;
}

void CanberraOutput::close()
{
    if (!m_context)
        return;
    // Ends reported while the context goes are not passed on: every sound
    // under way ends here.
    m_closing = true;
    ca_context_destroy(m_context);
    m_context = nullptr;
    m_closing = false;
    const QHash<uint32_t, QPointer<CanberraSound>> playing = std::exchange(m_playing, {});
    for (const QPointer<CanberraSound>& sound : playing)
        if (sound)
            sound->finished();
}

uint32_t CanberraOutput::play(const QByteArray& file, CanberraSound* sound, bool* unreadable)
{
    ca_context* c = context();
    if (!c)
        return 0;
    ca_proplist* props = nullptr;
    if (ca_proplist_create(&props) != CA_SUCCESS)
        return 0;
    ca_proplist_sets(props, CA_PROP_MEDIA_FILENAME, file.constData());
    // Played again and again: the sound server may keep it.
    ca_proplist_sets(props, CA_PROP_CANBERRA_CACHE_CONTROL, "volatile");
    if (++m_lastId == 0) // 0 is no play
        ++m_lastId;
    const uint32_t id = m_lastId;
    m_playing.insert(id, sound);
    const int result = ca_context_play_full(c, id, props, &CanberraOutput::onFinished, this);
    ca_proplist_destroy(props);
    if (result == CA_SUCCESS)
        return id;
    m_playing.remove(id);
    switch (result) {
    case CA_ERROR_NOTFOUND:
    case CA_ERROR_CORRUPT:
    case CA_ERROR_NOTSUPPORTED:
    case CA_ERROR_TOOBIG:
    case CA_ERROR_ACCESS:
        *unreadable = true;
        break;
    case CA_ERROR_DISCONNECTED:
    case CA_ERROR_STATE:
    case CA_ERROR_FORKED:
        // The sound server went away: the next sound opens anew.
        close();
        break;
    default:
        break;
    }
    return 0;
}

void CanberraOutput::onFinished(ca_context*, uint32_t id, int, void* output)
{
    auto* self = static_cast<CanberraOutput*>(output);
    if (self->m_closing)
        return;
    // Called on the library's thread, where nothing of ours may be touched.
    QMetaObject::invokeMethod(self, [self, id] { self->finished(id); }, Qt::QueuedConnection);
}

void CanberraOutput::finished(uint32_t id)
{
    if (const QPointer<CanberraSound> sound = m_playing.take(id))
        sound->finished();
}

} // namespace

extern "C" Q_DECL_EXPORT Kaminor::SoundOutput* kaminor_sound_output_v1()
{
    static CanberraOutput output;
    return &output;
}
static_assert(std::is_same_v<decltype(&kaminor_sound_output_v1), KaminorSoundEntry>);

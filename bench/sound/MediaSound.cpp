// Sound output through Qt Multimedia: the program's earlier sound library, kept
// so that the benchmarks can compare its memory with the one the program loads.
#include "app/SoundOutput.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <type_traits>

namespace {

class MediaSound final : public Kaminor::SoundClip {
public:
    MediaSound(const QString& path, QObject* parent)
        : SoundClip(parent)
        , m_effect(new QSoundEffect(this))
    {
        if (!path.isEmpty() && QFileInfo(path).isFile()) {
            m_file = path;
            m_effect->setSource(QUrl::fromLocalFile(path));
        }
    }

    // A copy on the same device, with the same settings.
    MediaSound(const MediaSound& original, QObject* parent)
        : SoundClip(parent)
        , m_file(original.m_file)
        , m_effect(new QSoundEffect(original.m_effect->audioDevice(), this))
    {
        m_effect->setVolume(original.m_effect->volume());
        m_effect->setMuted(original.m_effect->isMuted());
        m_effect->setLoopCount(original.m_effect->loopCount());
        m_effect->setSource(original.m_effect->source());
    }

    QString file() const override { return m_file; }

    State state() const override
    {
        if (m_file.isEmpty())
            return State::Empty;
        switch (m_effect->status()) {
        case QSoundEffect::Ready:
            return State::Ready;
        case QSoundEffect::Error:
            return State::Failed;
        default:
            return State::Loading;
        }
    }

    bool isPlaying() const override { return m_effect->isPlaying(); }
    void play() override { m_effect->play(); }

    SoundClip* playCopy() override
    {
        auto* copy = new MediaSound(*this, this);
        QSoundEffect* effect = copy->m_effect;
        QObject::connect(effect, &QSoundEffect::playingChanged, copy, [copy, effect]() {
            if (!effect->isPlaying() && effect->status() == QSoundEffect::Ready)
                copy->deleteLater();
        });
        QObject::connect(effect, &QSoundEffect::statusChanged, copy, [copy, effect]() {
            if (effect->status() == QSoundEffect::Error)
                copy->deleteLater();
        });
        effect->play();
        return copy;
    }

private:
    QString m_file;
    QSoundEffect* m_effect;
};

class MediaOutput final : public Kaminor::SoundOutput {
public:
    bool hasOutput() const override { return !QMediaDevices::audioOutputs().isEmpty(); }
    Kaminor::SoundClip* load(const QString& path, QObject* parent) override { return new MediaSound(path, parent); }
};

} // namespace

extern "C" Q_DECL_EXPORT Kaminor::SoundOutput* kaminor_sound_output_v1()
{
    static MediaOutput output;
    return &output;
}
static_assert(std::is_same_v<decltype(&kaminor_sound_output_v1), KaminorSoundEntry>);

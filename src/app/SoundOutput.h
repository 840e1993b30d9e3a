// Sound output, provided by a library that the program loads when it needs it
// (see Plugins.h), so that the start-up does not pay for the audio system.
#pragma once

#include <QObject>
#include <QString>

namespace Kaminor {

// One sound of the resources folder.
class SoundClip : public QObject {
public:
    enum class State { Empty, Loading, Ready, Failed };

    using QObject::QObject;

    // The file it plays; empty when there was none to read.
    virtual QString file() const = 0;
    virtual State state() const = 0;
    virtual bool isPlaying() const = 0;
    virtual void play() = 0;
    // Starts an independent copy over the sound, so that the sound itself is not
    // cut off. The copy is a child of the sound and deletes itself when it is done.
    virtual SoundClip* playCopy() = 0;
};

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Whether the system has an audio output at all. Without one a sound never
    // reports its end, so nothing should be started.
    virtual bool hasOutput() const = 0;
    // A sound that reads the file in the background; owned by parent.
    virtual SoundClip* load(const QString& path, QObject* parent) = 0;
};

} // namespace Kaminor

// What the sound library exports, under this name: its one output, which lives
// as long as the library.
inline constexpr char KaminorSoundEntryName[] = "kaminor_sound_output_v1";
using KaminorSoundEntry = Kaminor::SoundOutput* (*)();
